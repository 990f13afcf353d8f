/*
 * Runs the search commands and decides what follows when the control reports a finished stretch.
 * ExecuteCommand owns the command for one run and sends platform exceptions to OnExceptionsOccurs.
 * The report arrives separately, through the handler that TdxSearchHelper registers with the inner
 * control, and the answer goes back in the event arguments. The base class holds the decisions,
 * while the subclass supplies the message boxes.
 */
#include "dialogs/zaDiveDizu.Dialogs.SearchHelper.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "view/zaDiveDizu.View.Core.Control.h"

// ---- TdxSearchHelperBase ----

TdxDocumentModel* TdxSearchHelperBase::GetDocumentModel() const {
  // Without an inner control the result is null, which callers here test for.
  IdxInnerControl* innerControl = FControl->GetInnerControl();
  return innerControl ? innerControl->GetDocumentModel() : nullptr;
}

void TdxSearchHelperBase::OnExceptionsOccurs(const EPlatformException&) {
  const TdxDocumentModel* model = GetDocumentModel();
  // Called inside the handler of AException: a plain throw keeps its class.
  if (!model || !model->SearchParameters().UseRegularExpression()) throw;
  // The overload without a text fills in the standard message and passes it on to the virtual one
  // that shows it.
  OnInvalidRegExp();
}

std::unique_ptr<TdxSearchCommandBase> TdxSearchHelperBase::CreateFindCommand() {
  if (IsBackward()) return std::make_unique<TdxFindAndSelectBackwardCommand>(FControl);
  return std::make_unique<TdxFindAndSelectForwardCommand>(FControl);
}

std::unique_ptr<TdxSearchCommandBase> TdxSearchHelperBase::CreateReplaceCommand() {
  if (IsBackward()) return std::make_unique<TdxReplaceBackwardCommand>(FControl);
  return std::make_unique<TdxReplaceForwardCommand>(FControl);
}

std::unique_ptr<TdxSearchCommandBase> TdxSearchHelperBase::CreateReplaceAllCommand() {
  if (IsBackward()) return std::make_unique<TdxReplaceAllBackwardCommand>(FControl);
  return std::make_unique<TdxReplaceAllForwardCommand>(FControl);
}

void TdxSearchHelperBase::ExecuteCommand(std::unique_ptr<TdxSearchCommandBase> ACommand) {
  // A bad pattern comes here to be told as such, not as the engine's reason.
  ACommand->SetPassIncorrectPattern(true);
  try {
    // Exceptions of other types pass through to the caller. The command is destroyed when this
    // method returns, whether it succeeded or not.
    ACommand->Execute();
  } catch (const EPlatformException& E) {
    OnExceptionsOccurs(E);
  }
}

void TdxSearchHelperBase::OnSearchComplete(TdxSearchCompleteEventArgs& AArgs) {
  // A cancelled search gets neither a question nor a closing message, and its context is left as
  // it is.
  if (AArgs.Cancel()) return;
  using M = TdxSearchCompleteMessageHelper;
  if (AArgs.FAction == TdxSearchAction::ReplaceAll)
    OnStretchComplete(AArgs, M::GetReplaceAllResultText(AArgs.FReplaceCount));
  else
    OnStretchComplete(AArgs, M::GetFindResultText(AArgs.FMatchCount));
}

void TdxSearchHelperBase::OnStretchComplete(TdxSearchCompleteEventArgs& AArgs, const TdxString& AResultText) {
  using M = TdxSearchCompleteMessageHelper;
  // The result text goes into the middle of the question. After a selection without a match the
  // user reads that the selection is done, that nothing was found, and then whether to go on.
  const TdxString question =
      M::FillTemplate(M::GetCommonMessageTemplate(AArgs.FSearchScope, AArgs.FDirection), AResultText);
  // The order of the tests matters: once the entire document is covered, no question may appear.
  if (!AArgs.FEntireDocument && ShouldContinueSearch(AArgs.FSearchScope, question)) {
    // This flag is the whole answer to the control. Returning here keeps the search context
    // running for the next stretch.
    AArgs.FContinue = true;
    return;
  }
  OnStopSearching(M::FillTemplate(M::GetCompleteMessageTemplate(), AResultText));
  if (TdxDocumentModel* model = GetDocumentModel()) model->SearchContext()->StopSearching();
}

bool TdxSearchHelperBase::ShouldContinueSearch(TdxSearchScope AScope, const TdxString& AMessage) {
  // With All, the selection and the part below it lead on silently, and the part above it still
  // asks. Down and Up ask at each of these edges.
  if (FSearchDirection == TdxTextSearchDirection::All && AScope != TdxSearchScope::AboveSelectedText) return true;
  return ShouldContinueSearch(AMessage);
}

// ---- TdxSearchHelper ----

TdxSearchHelper::TdxSearchHelper(IzaDiveDizuControl* AControl) : TdxSearchHelperBase(AControl) {
  // The handler captures this, so the destructor has to take it back before the helper is gone.
  if (IdxInnerControl* innerControl = AControl->GetInnerControl())
    innerControl->SetOnSearchComplete([this](void*, TdxSearchCompleteEventArgs& AArgs) { OnSearchComplete(AArgs); });
}

TdxSearchHelper::~TdxSearchHelper() {
  // The control is used here once more and must therefore outlive the helper.
  if (IdxInnerControl* innerControl = Control()->GetInnerControl()) innerControl->SetOnSearchComplete(nullptr);
}

void TdxSearchHelper::OnStopSearching(const TdxString& AMessage) {
  GetMessageBox().ShowInformation(GetApplicationTitle(), AMessage, Control()->GetControl());
}

bool TdxSearchHelper::ShouldContinueSearch(const TdxString& AMessage) {
  return GetMessageBox().AskYesNo(GetApplicationTitle(), AMessage, Control()->GetControl());
}

void TdxSearchHelper::OnInvalidRegExp(const TdxString& AMessage) {
  GetMessageBox().ShowError(GetApplicationTitle(), AMessage, Control()->GetControl());
}
