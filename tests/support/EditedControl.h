#pragma once

// An editing control in a window of its own, driven through its keyboard as a user drives
// it, and the edits it takes written one a line:
//
//   type POS TEXT   caret at POS, TEXT typed as keys     bs POS / del POS / enter POS
//   bold FROM TO    FROM..TO selected, Ctrl+B            undo / redo
//   select-all delete / select-all copy ctrl+end paste / key NAME (pgdn, ctrl+end, ...) / save
//
// POS is a log position in the main text.

#include "control/ui/zaDiveDizu.Control.h"

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TzaDiveDizuView;

namespace velmo::test {

enum class TEditKind { Type, Backspace, Delete, Enter, Bold, Undo, Redo, SelectAllDelete, PasteDocument, Key, Save };

struct TEdit {
  explicit TEdit(TEditKind AKind, int32_t AFrom = 0, int32_t ATo = 0, std::u16string AText = {})
      : Kind(AKind), From(AFrom), To(ATo), Text(std::move(AText)) {}

  TEditKind Kind;
  int32_t From = 0;
  int32_t To = 0;
  std::u16string Text;
  // Of a key: its name among KeyNames().
  std::string KeyName;

  std::string Describe() const;
  // The edit a line describes; none for a line it cannot read.
  static std::optional<TEdit> Parse(const std::string& ALine);
};

// The keys a "key" edit may name.
const std::vector<std::string>& KeyNames();

// The edits of a text or a file, one a line.
std::vector<TEdit> ParseEdits(const std::string& AText);
std::vector<TEdit> ReadEdits(const std::filesystem::path& AFile);

class TEditedControl {
public:
  explicit TEditedControl(const std::filesystem::path& AFile);

  TzaDiveDizuControl& Control() { return *FControl; }
  TdxDocumentModel& Model() { return *FControl->GetDocumentModel(); }
  TzaDiveDizuView& View();
  int32_t DocumentEnd();

  // ASaveAs names the file a save writes.
  void Apply(const TEdit& AEdit, const std::filesystem::path& ASaveAs);
  // The layout once the whole document is laid out and every page had its secondary
  // pass; AWhole lays it out again from the start first.
  std::vector<std::string> Layout(bool AWhole);

private:
  void Select(int32_t AFrom, int32_t ATo);
  void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier, const QString& AText = {});
  void Type(const std::u16string& AText);

  QWidget FWindow;
  TzaDiveDizuControl* FControl;
};

}  // namespace velmo::test
