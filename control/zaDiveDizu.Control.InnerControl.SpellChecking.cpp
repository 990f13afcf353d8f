// The inner control's spell checking: which controller the worker checks with and which
// manager each story keeps.

#include "control/zaDiveDizu.Control.InnerControl.h"

#include "model/zaDiveDizu.DocumentModel.History.h"

#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "spelling/dxSpellCheckerCore.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"
#include "view/zaDiveDizu.View.Core.SpellChecking.h"

#include <climits>

// Both conditions count: with a checker registered but a document that can't be edited,
// CreateSpellCheckerManager hands out the empty manager.
bool TdxInnerDiveDizuControl::CanSpelling() {
  return TdxSpellCheckerInstance::ISpellChecker() != nullptr && GetIsEditable();
}

std::unique_ptr<TdxSpellCheckerControllerBase> TdxInnerDiveDizuControl::CreateSpellCheckerController() {
  // The result is never null: lacking the checker interface or an active view, the formatter gets
  // the empty controller. SetActiveViewCore sets FActiveView before ActivateView calls this, so a
  // first activation can already get the real one.
  if (TdxSpellCheckerInstance::ISpellChecker3() && GetActiveView()) return std::make_unique<TdxSpellCheckerController>(*this);
  return std::make_unique<TdxEmptySpellCheckerController>();
}

std::unique_ptr<TzaDiveDizuSpellCheckerManager> TdxInnerDiveDizuControl::CreateSpellCheckerManager(
    TdxPieceTable* APieceTable) {
  if (CanSpelling()) return std::make_unique<TzaDiveDizuSpellCheckerManager>(APieceTable);
  return std::make_unique<TdxEmptySpellCheckerManager>(APieceTable);
}

// The worker checks with the formatter's controller and each story's manager: it waits while
// either is replaced.
void TdxInnerDiveDizuControl::RecreateSpellCheckerController() {
  TdxBackgroundFormatter* formatter = GetFormatter();
  if (!formatter) return;
  // The scope lasts to the end of the method, so the new controller is both built and installed
  // while the worker waits.
  const TdxBackgroundFormatter::TDocumentUpdateScope update(formatter);
  formatter->SetSpellCheckerController(CreateSpellCheckerController());
}

void TdxInnerDiveDizuControl::RecreateSpellCheckerManager() {
  const TdxBackgroundFormatter::TDocumentUpdateScope update(GetFormatter());
  for (TdxCustomPieceTable* story : GetDocumentModel()->GetPieceTables(false)) {
    auto& pieceTable = static_cast<TdxPieceTable&>(*story);
    // The story takes ownership of its manager, and Initialize runs only once the manager is in
    // place.
    pieceTable.SetSpellCheckerManager(CreateSpellCheckerManager(&pieceTable));
    pieceTable.SpellCheckerManager().Initialize();
  }
}

void TdxInnerDiveDizuControl::ResetSpellChecker() {
  TdxDocumentModel* model = GetDocumentModel();
  if (!model) return;
  // One model update covers the controller, the managers and the reset of the main story from run
  // 0 to INT_MAX, which stands for its end. The bracket closes even when a step raises, and the
  // redraw below waits until it has closed.
  model->BeginUpdate();
  TryFinally(
      [&] {
        RecreateSpellCheckerController();
        RecreateSpellCheckerManager();
        model->GetMainPieceTable()->ApplyChangesCore({TdxDocumentModelChangeAction::ResetSecondaryLayout}, 0, INT_MAX);
      },
      [model] { model->EndUpdate(); });
  FOwner->RedrawEnsureSecondaryFormattingComplete();
}
