#pragma once

// The editor's main window, its editing control driven through its keyboard as a user
// drives it, and the edits it takes written one a line:
//
//   type POS TEXT   caret at POS, TEXT typed as keys     bs POS / del POS / enter POS
//   bold FROM TO    FROM..TO selected, Ctrl+B            undo / redo
//   undo all / redo all   Ctrl+Z (Ctrl+Y) until nothing is left to undo (redo)
//   select-all delete / select-all copy ctrl+end paste / key NAME (pgdn, ctrl+end, delete, ...) / save
//
// POS is a log position in the main text. After each key the window's idle work runs, the
// ribbon's action update among it, as it does in the editor once a key is handled.

#include "app/ui/Unit1.h"
#include "control/ui/zaDiveDizu.Control.h"

#include <QByteArray>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IdxDateTimeService;
class TzaDiveDizuView;

namespace velmo::test {

enum class TEditKind {
  Type,
  Backspace,
  Delete,
  Enter,
  Bold,
  Undo,
  Redo,
  UndoAll,
  RedoAll,
  SelectAllDelete,
  PasteDocument,
  Key,
  Save
};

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

// The clock of every model a test compares with another, stopped when first asked for: date
// fields, seconds and all, show one time in each however long their loads take.
std::shared_ptr<IdxDateTimeService> StoppedClock();

// The key a typed character comes with: its letter's for a to z, Space, else none (the text alone).
int KeyOfCharacter(char16_t ACharacter);

// The keys a "key" edit may name.
const std::vector<std::string>& KeyNames();

// The edits of a text or a file, one a line.
std::vector<TEdit> ParseEdits(const std::string& AText);
std::vector<TEdit> ReadEdits(const std::filesystem::path& AFile);

// While it lives, the windows made take the editor's data (its translations and Czech texts)
// and a user word list of their own in AUserFolder: what the spell checker marks and the
// window says is then the same on every machine.
class TEditorData {
public:
  explicit TEditorData(const std::filesystem::path& AUserFolder);
  ~TEditorData();
  TEditorData(const TEditorData&) = delete;
  TEditorData& operator=(const TEditorData&) = delete;

private:
  QByteArray FUserFolder;
};

// The window set up as the editor starts it: spell checker with its dictionaries and
// check as you type, rulers, zoom, measurement unit, ribbon and its action updates. What
// the window shows in its own box (a failure the application handler took among it) goes
// to the program's message box as an error, where a test or the walk finds it.
class TEditedControl {
public:
  // Raises the reader's error for a file the editor refuses to open.
  explicit TEditedControl(const std::filesystem::path& AFile);

  TForm1& Form() { return FForm; }
  TzaDiveDizuControl& Control() { return *FForm.zaDiveDizuControl1(); }
  TdxDocumentModel& Model() { return *Control().GetDocumentModel(); }
  TzaDiveDizuView& View();
  int32_t DocumentEnd();

  // ASaveAs names the file a save writes, in the format the document was opened in.
  void Apply(const TEdit& AEdit, const std::filesystem::path& ASaveAs);
  // The layout once the whole document is laid out and every page had its secondary
  // pass; AWhole lays it out again from the start first.
  std::vector<std::string> Layout(bool AWhole);

private:
  void Select(int32_t AFrom, int32_t ATo);
  void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier, const QString& AText = {});
  // A key and the idle work after it.
  void Press(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier, const QString& AText = {});
  // Presses AKey until AMore says there is nothing left, at most once for each undo step.
  void PressWhile(int AKey, bool (TdxDocumentHistory::*AMore)() const);
  void Type(const std::u16string& AText);
  // The events waiting, then the actions' update the event loop runs before it waits.
  void Idle();

  TForm1 FForm;
};

}  // namespace velmo::test
