#pragma once

// Auto-correct as you type in Qt's one-line edit boxes. The edit-box auto-correct
// manager works on IdxUnknown controls found in the adapter registry, asks a focus
// provider which control has the focus and is told of every typed key before the
// control takes it. Here a QLineEdit gets a handle (an IdxUnknown child of the box,
// gone with it), an adapter over its text and caret, and an application event filter
// that reports focus changes and typed keys of the boxes a host accepts.

#include "spelling/dxSpellCheckerManagers.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QLineEdit;

// The spell checker's handle of one edit box. A correction that wrote the key which
// ended the word marks the key taken, so the box does not type it again.
class TdxSpellCheckerLineEdit : public QObject, public IdxUnknown {
public:
  // The box's handle, made on first use.
  static TdxSpellCheckerLineEdit* Of(QLineEdit* AEdit);
  ~TdxSpellCheckerLineEdit() override;

  QLineEdit* Edit() const;
  void SetKeyTaken() { FKeyTaken = true; }
  // Whether the last key was taken, forgetting it.
  bool TakeKey();

private:
  explicit TdxSpellCheckerLineEdit(QLineEdit* AEdit);
  bool FKeyTaken = false;
};

// A QLineEdit for the spell checker: positions are offsets into its text (UTF-16, as
// the box keeps it), the caret is the box's cursor, and a carriage return is never
// written into it.
class TdxSpellCheckerLineEditAdapter : public IdxSpellCheckerAdapter, public IdxSpellCheckerAutoCorrectAdapter {
public:
  explicit TdxSpellCheckerLineEditAdapter(TdxSpellCheckerLineEdit& AHandle);

  std::shared_ptr<IdxSpellCheckTextController> CreateController() override;
  IdxUnknown* GetEdit() override;
  uintptr_t GetEditorHandle() override { return 0; }
  bool GetHideSelection() override { return FHideSelection; }
  bool GetReadOnly() override;
  void GetSelection(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  void GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  void Post(bool) override {}
  void Replace(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish, const std::u16string& AWord,
               IdxSpellCheckerPositionPtr& ASpellingStart, IdxSpellCheckerPositionPtr& ASpellingFinish) override;
  void SetHideSelection(bool AValue) override { FHideSelection = AValue; }
  void SetSelection(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  void UpdateController(IdxSpellCheckTextController& AController) override;

  int32_t GetCursorLogPosition() override;
  bool GetIgnoreCaretReturn() override { return true; }
  void AutoCorrect(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;

private:
  std::u16string Text() const;

  QPointer<TdxSpellCheckerLineEdit> FHandle;
  bool FHideSelection = true;
};

// Which edit boxes are corrected as the user types; the host decides (its dialogs' boxes,
// say). Boxes that hold no prose never are: read-only and password boxes, boxes with a
// validator or an input mask, the editors inside spin and combo boxes, and boxes under a
// widget marked by DisableSpellCheckerAutoCorrect.
using TdxSpellCheckerLineEditFilter = std::function<bool(QLineEdit&)>;

// Registers the adapter, the focus provider and the key hook on the application (which
// must exist); a second call replaces the filter.
void InstallSpellCheckerLineEdits(TdxSpellCheckerLineEditFilter AAccepts);
void UninstallSpellCheckerLineEdits();
// AWidget and every box inside it are left alone (an address, a file name).
void DisableSpellCheckerAutoCorrect(QWidget& AWidget);
// Whether the installed hook corrects AEdit now.
bool IsSpellCheckerLineEdit(QLineEdit& AEdit);
