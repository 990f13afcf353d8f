#include "control/zaDiveDizu.Control.SpellCheckerAdapter.h"

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>

TdxSpellCheckerDiveDizuControlAdapter::TdxSpellCheckerDiveDizuControlAdapter(IdxUnknown* AEdit,
                                                                             IzaDiveDizuControl& AControl)
    : FEdit(AEdit), FControl(AControl), FSpellCheckedControl(*AControl.GetInnerControl()),
      FController(std::make_shared<TdxSpellCheckerDiveDizuControlTextController>(FSpellCheckedControl)) {}

bool TdxSpellCheckerDiveDizuControlAdapter::GetReadOnly() { return FControl.GetReadOnly(); }

TdxPieceTable* TdxSpellCheckerDiveDizuControlAdapter::ActivePieceTable() const {
  return FControl.GetDocumentModel()->GetActivePieceTable();
}

IdxSpellCheckerPositionPtr TdxSpellCheckerDiveDizuControlAdapter::PositionAt(int32_t ALogPosition) const {
  return TdxDocumentPosition::Create(ActivePieceTable(), ALogPosition);
}

void TdxSpellCheckerDiveDizuControlAdapter::GetSelection(IdxSpellCheckerPositionPtr& AStart,
                                                         IdxSpellCheckerPositionPtr& AFinish) {
  const TdxSelection& selection = *FControl.GetDocumentModel()->GetSelection();
  const int32_t end = ActivePieceTable()->GetDocumentEndLogPosition();
  AStart = PositionAt(std::clamp(selection.GetStart(), 0, end));
  AFinish = PositionAt(std::clamp(selection.GetEnd(), 0, end));
}

void TdxSpellCheckerDiveDizuControlAdapter::GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart,
                                                              IdxSpellCheckerPositionPtr& AFinish) {
  AStart = PositionAt(0);
  AFinish = PositionAt(ActivePieceTable()->GetDocumentEndLogPosition());
}

// The rest of the check range follows the change of length, so the check still
// reaches the story's end.
void TdxSpellCheckerDiveDizuControlAdapter::Replace(IdxSpellCheckerPositionPtr& AStart,
                                                    IdxSpellCheckerPositionPtr& AFinish, const std::u16string& AWord,
                                                    IdxSpellCheckerPositionPtr& ASpellingStart,
                                                    IdxSpellCheckerPositionPtr& ASpellingFinish) {
  const int32_t start = AStart->ToInteger();
  int32_t spellingStart = ASpellingStart->ToInteger();
  int32_t spellingFinish = ASpellingFinish->ToInteger();
  const int32_t length = static_cast<int32_t>(AWord.size());
  const int32_t delta = length + start - AFinish->ToInteger();
  if (!FController->ReplaceWord(AStart, AFinish, AWord)) return;
  if (start < spellingStart) spellingStart += delta;
  if (start < spellingFinish) spellingFinish += delta;
  ASpellingStart = PositionAt(spellingStart);
  ASpellingFinish = PositionAt(spellingFinish);
  AFinish = PositionAt(start + length);
  FController->Reset();
}

void TdxSpellCheckerDiveDizuControlAdapter::SetSelection(const IdxSpellCheckerPositionPtr& AStart,
                                                         const IdxSpellCheckerPositionPtr& AFinish) {
  TdxDocumentModel& model = *FControl.GetDocumentModel();
  InUpdate(model, [&] {
    TdxSelection& selection = *model.GetSelection();
    selection.BeginUpdate();
    try {
      selection.ClearMultiSelection();
      selection.SetStartCell(AStart->ToInteger());
      selection.SetStart(AStart->ToInteger());
      selection.SetEnd(AFinish->ToInteger());
      selection.UpdateTableSelectionEnd(AFinish->ToInteger(), false);
    } catch (...) {
      selection.CancelUpdate();
      throw;
    }
    selection.EndUpdate();
  });
  FControl.EnsureCaretVisible(true);
}
