/*
 * Carries out find, replace and replace all as sequences of small steps that share one search
 * context and one set of parameters, both held by the document model. An outer command opens the
 * search on the context, lists its steps with the end-of-search step last, and closes the search
 * when they are done. Providers look for matches in the active piece table, and the place to go on
 * from lives in the context, so a step that replaces or skips a match has to move it. When a
 * stretch has no further match, the search-complete event decides whether the loops carry on.
 */
#include "commands/zaDiveDizu.Commands.Search.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Search.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Dialogs.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <array>

namespace {

TdxSearchContext& SearchContextOf(const TzaDiveDizuCommand& ACommand) {
  return *ACommand.GetDocumentModel()->SearchContext();
}

TdxSearchParameters& SearchParametersOf(const TzaDiveDizuCommand& ACommand) {
  return ACommand.GetDocumentModel()->SearchParameters();
}

// The provider's direction over the active story.
std::unique_ptr<TdxTextSearchProvider> CreateProvider(const TzaDiveDizuCommand& ACommand,
                                                      TzaDiveDizuSearchDirection ADirection) {
  TdxPieceTable* pieceTable = ACommand.GetActivePieceTable();
  TdxSearchParameters& parameters = SearchParametersOf(ACommand);
  TdxSearchContext& context = SearchContextOf(ACommand);
  return ADirection == TzaDiveDizuSearchDirection::Forward
             ? TdxTextSearchProvider::CreateForwardProvider(pieceTable, parameters, context)
             : TdxTextSearchProvider::CreateBackwardProvider(pieceTable, parameters, context);
}

// The next step goes on from APosition rather than from the start of the stretch.
void ContinueAt(TdxSearchContext& AContext, int32_t APosition) {
  AContext.SetStartOfIntervalSearch(false);
  AContext.SetStartAt(APosition);
}

// Where the search goes on past a match left in place: behind it, or one visible
// character on from an empty one.
int32_t PastMatch(const TdxTextSearchProvider& AProvider, int32_t AStart, int32_t AEnd) {
  // A forward match from 10 to 14 goes on at 14, a backward one at 10. An empty match needs the
  // extra visible character, or the same place would match again without end. The casts are
  // unchecked, so the context's direction must be the one the provider was created for.
  if (AProvider.Context().Direction() == TzaDiveDizuSearchDirection::Forward)
    return AStart < AEnd ? AEnd : static_cast<const TdxTextSearchForwardProvider&>(AProvider).GetNextVisiblePosition(AEnd);
  return AStart < AEnd ? AStart
                       : static_cast<const TdxTextSearchBackwardProvider&>(AProvider).GetPrevVisiblePosition(AStart);
}

std::unique_ptr<TdxSearchCompleteEventArgs> CreateSearchCompleteArgs(const TzaDiveDizuCommand& ACommand) {
  const TdxSearchParameters& parameters = SearchParametersOf(ACommand);
  return SearchContextOf(ACommand).CreateEventArgs(parameters.SearchString(), parameters.ReplaceString());
}

// Reports the stretch just finished; whether the handler asks for the next one.
bool ReportStretchAndContinue(const TzaDiveDizuCommand& ACommand) {
  const std::unique_ptr<TdxSearchCompleteEventArgs> args = CreateSearchCompleteArgs(ACommand);
  ACommand.GetInnerControl()->DoSearchComplete(*args);
  // A search of the entire document ends here even if the handler asks to continue; this is what
  // stops the callers' loops when nothing is left to look through.
  return args->FContinue && !args->FEntireDocument;
}

}  // namespace

// ---- the steps ----

void TdxSearchCommandBase::ForceExecute(IdxCommandUIState* AState) {
  TdxSearchContext& context = SearchContextOf(*this);
  context.BeginSearch(GetAction(), GetDirection());
  // Closes the search on each way out, including a rethrown pattern error, so that BeginSearch
  // stays paired. The message below is shown while the search is still open.
  TdxFinally endSearch([&] { context.EndSearch(); });
  try {
    TdxMultiCommand::ForceExecute(AState);
  } catch (const EIncorrectRegularExpressionException& E) {
    // With FPassIncorrectPattern set, the caller gets the exception and reports it itself;
    // otherwise the user sees a message and the command ends normally.
    if (FPassIncorrectPattern) throw;
    GetMessageBox().ShowInformation(GetApplicationTitle(), E.Message(), nullptr);
  }
}

std::unique_ptr<TdxCommand> TdxSearchCommandBase::CreateEndSearchCommand() {
  return std::make_unique<TdxEndSearchCoreCommand>(DiveDizuControl());
}

void TdxSearchCommandBase::CreateCommands() {
  TdxCommandCollection& commands = Commands();
  PopulateCommands(commands);
  // Has to come last: whether it is enabled depends on the end-of-search flag, which is only
  // settled once the steps before it have searched.
  commands.push_back(CreateEndSearchCommand());
}

void TdxReplaceCommandBase::PopulateCommands(TdxCommandCollection& ACommands) {
  // Replace comes before find: the match selected by the previous run is replaced first, then the
  // next one is selected for the user to judge. If the selection can't be replaced, this step is
  // disabled and the run only finds.
  ACommands.push_back(std::make_unique<TdxReplaceCoreCommand>(DiveDizuControl()));
  ACommands.push_back(CreateFindCommand());
}

void TdxReplaceAllCommandBase::PopulateCommands(TdxCommandCollection& ACommands) {
  // Collapses the selection before the replacing starts, so the order of these two steps matters.
  ACommands.push_back(std::make_unique<TdxBeginReplaceAllCoreCommand>(DiveDizuControl()));
  ACommands.push_back(CreateReplaceAllCommand());
}

std::unique_ptr<TdxCommand> TdxFindAndSelectForwardCommand::CreateFindCommand() {
  return std::make_unique<TdxFindAndSelectForwardCoreCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxFindAndSelectBackwardCommand::CreateFindCommand() {
  return std::make_unique<TdxFindAndSelectBackwardCoreCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxReplaceForwardCommand::CreateFindCommand() {
  return std::make_unique<TdxFindAndSelectForwardCoreCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxReplaceBackwardCommand::CreateFindCommand() {
  return std::make_unique<TdxFindAndSelectBackwardCoreCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxReplaceAllForwardCommand::CreateReplaceAllCommand() {
  return std::make_unique<TdxReplaceAllForwardCoreCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxReplaceAllBackwardCommand::CreateReplaceAllCommand() {
  return std::make_unique<TdxReplaceAllBackwardCoreCommand>(DiveDizuControl());
}

// ---- find and select ----

TdxSearchContext& TdxSearchSelectionCoreCommandBase::Context() const { return SearchContextOf(*this); }

TdxSearchParameters& TdxSearchSelectionCoreCommandBase::Parameters() const { return SearchParametersOf(*this); }

void TdxFindAndSelectCoreCommandBase::ChangeSelection(TdxSelection& ASelection) {
  // Leaves before the base call too, so an empty search string changes nothing at all.
  if (Parameters().SearchString().empty()) return;
  for (;;) {
    if (const std::unique_ptr<TdxRunInfo> match = FindNextPosition()) {
      // Extra selected ranges go first, so that the match is the only selection; a following
      // replace step takes its position and length from there.
      ASelection.ClearMultiSelection();
      ASelection.SetStart(match->Start().LogPosition());
      ASelection.SetEnd(match->End().LogPosition());
      break;
    }
    // The provider has moved the context on to the next stretch.
    if (!ReportStretchAndContinue(*this)) break;
  }
  // Reached with or without a match; without one, the loop has left the selection as it was.
  TdxSearchSelectionCoreCommandBase::ChangeSelection(ASelection);
}

void TdxFindAndSelectCoreCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(!Parameters().SearchString().empty());
  AState->SetVisible(true);
  AState->SetChecked(false);
}

std::unique_ptr<TdxRunInfo> TdxFindAndSelectCoreCommandBase::FindNextPosition() {
  // A new provider for each call loses nothing, because the place to go on from is kept in the
  // context and not in the provider.
  const std::unique_ptr<TdxTextSearchProvider> provider = CreateTextSearchProvider();
  std::unique_ptr<TdxRunInfo> match = provider->FindNextPosition();
  // A replace step's provider goes on behind the replacement it expects, but the match
  // is only replaced by the next replace step, which says where to go on itself; a find
  // in between would skip the text behind the match.
  if (match && Context().Action() == TdxSearchAction::Replace)
    ContinueAt(Context(), PastMatch(*provider, match->Start().LogPosition(), match->End().LogPosition()));
  return match;
}

std::unique_ptr<TdxTextSearchProvider> TdxFindAndSelectForwardCoreCommand::CreateTextSearchProvider() {
  return CreateProvider(*this, TzaDiveDizuSearchDirection::Forward);
}

std::unique_ptr<TdxTextSearchProvider> TdxFindAndSelectBackwardCoreCommand::CreateTextSearchProvider() {
  return CreateProvider(*this, TzaDiveDizuSearchDirection::Backward);
}

// ---- end of search, start of replace all ----

void TdxEndSearchCoreCommand::ChangeSelection(TdxSelection& ASelection) {
  // Replaces whatever is selected by the range the context holds for the end of the search.
  ASelection.ClearMultiSelection();
  ASelection.SetStart(Context().GetStartSelection());
  ASelection.SetEnd(Context().GetEndSelection());
  TdxSearchSelectionCoreCommandBase::ChangeSelection(ASelection);
}

void TdxEndSearchCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // While the search has not ended this step stays disabled, which leaves the match just found
  // selected.
  AState->SetEnabled(Context().GetEndOfSearch());
  AState->SetVisible(true);
}

void TdxBeginReplaceAllCoreCommand::ChangeSelection(TdxSelection& ASelection) {
  // Only the start moves, onto the end, so a selection from 5 to 9 becomes an empty one at 9.
  ASelection.SetStart(ASelection.GetEnd());
  TdxSearchSelectionCoreCommandBase::ChangeSelection(ASelection);
}

void TdxBeginReplaceAllCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(Context().GetStartOfSearch());
  AState->SetVisible(true);
}

// ---- replace ----

void TdxReplaceCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable() && CanReplaceSelectedText());
  AState->SetVisible(true);
}

bool TdxReplaceCoreCommand::CanReplaceSelectedText() {
  const TdxSearchParameters& parameters = SearchParametersOf(*this);
  if (GetDocumentModel()->GetSelection()->GetLength() == 0 || parameters.SearchString().empty()) return false;
  if (!CanEditSelection()) return false;
  // During a search the selection is the last match.
  if (!SearchContextOf(*this).GetStartOfSearch()) return true;
  // At the start of a search the selection is the user's own, so it must spell out the search
  // string. A regular expression can't be compared character by character, so its first run only
  // finds.
  return !parameters.UseRegularExpression() && CompareStringWithSelectedText(parameters.SearchString());
}

bool TdxReplaceCoreCommand::CompareStringWithSelectedText(const TdxString& AText) {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const auto length = static_cast<int32_t>(AText.size());
  TdxBufferedDocumentCharacterIteratorForward iterator(
      TdxPositionConverter::ToDocumentModelPosition(pieceTable, selection.GetNormalizedStart()));
  iterator.AppendBuffer(length);
  // The caller has ruled out an empty string, so length - 1 is a valid index. Near the end of the
  // text fewer characters may be left than the string has, and the comparison below must not run
  // past them.
  if (!iterator.IsCharacterExist(length - 1)) return false;
  // The selection has to end exactly where the string would. For a three-character string, a
  // longer selection that merely begins with it is refused here.
  if (iterator.GetPosition(length).LogPosition() != selection.GetNormalizedEnd()) return false;
  for (int32_t i = 0; i < length; ++i)
    if (!iterator.Compare(i, AText[static_cast<size_t>(i)], true)) return false;
  return true;
}

void TdxReplaceCoreCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // The normalized start is the lower end, whichever way the selection was made. Replace all calls
  // ReplaceText directly and so skips the caret scrolling done here for a single replacement.
  ReplaceText(selection.GetNormalizedStart(), selection.GetLength());
  DiveDizuControl()->EnsureCaretVisible(true);
}

void TdxReplaceCoreCommand::ReplaceText(int32_t APosition, int32_t ALength) {
  const TdxSearchParameters& parameters = SearchParametersOf(*this);
  TdxSearchContext& context = SearchContextOf(*this);
  // A copy, because a regular expression overwrites it with the result for this one match, while
  // the parameters must keep the pattern for the next.
  TdxString text = parameters.ReplaceString();
  if (parameters.UseRegularExpression())
    if (const auto* match = dynamic_cast<const TdxBufferedRegexSearchMatch*>(context.MatchInfo()))
      text = match->Result(text);
  GetActivePieceTable()->ReplaceText(APosition, ALength, text);
  context.SetReplaceCount(context.GetReplaceCount() + 1);
  // Behind the new text: a find's restart point may lie inside it, and the search would
  // go on replacing its own replacement.
  const bool forward = context.Direction() == TzaDiveDizuSearchDirection::Forward;
  // Uses the length of the text really inserted, after any expansion. If four characters at 10
  // become six, a forward search goes on at 16 and a backward one at 10.
  ContinueAt(context, forward ? APosition + static_cast<int32_t>(text.size()) : APosition);
}

// ---- replace all ----

void TdxReplaceAllCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
}

void TdxReplaceAllCoreCommand::ExecuteCore() {
  if (SearchParametersOf(*this).SearchString().empty()) return;
  // Opened outside the loop, so the replacements of all stretches belong to one history
  // transaction.
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  do {
    // Both updates opened inside are closed again on return, so the search-complete handler runs
    // outside them, though still within the transaction.
    DoReplaceAll();
  } while (ReportStretchAndContinue(*this));
}

bool TdxReplaceAllCoreCommand::CanEdit(int32_t AStart, int32_t ALength) {
  // Without document protection each range may be edited; the piece table is asked only when
  // protection is on.
  if (!GetDocumentModel()->GetIsDocumentProtectionEnabled()) return true;
  return GetActivePieceTable()->CanEditRangeLength(AStart, ALength);
}

std::unique_ptr<TdxReplaceCoreCommand> TdxReplaceAllCoreCommand::CreateReplaceCommand() {
  return std::make_unique<TdxReplaceCoreCommand>(DiveDizuControl());
}

TdxReplaceCoreCommand& TdxReplaceAllCoreCommand::InnerReplaceCommand() {
  // Made at the first replacement and then reused for the later matches.
  if (!FInnerReplaceCommand) FInnerReplaceCommand = CreateReplaceCommand();
  return *FInnerReplaceCommand;
}

void TdxReplaceAllCoreCommand::DoReplaceAll() {
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  TdxFinally endControlUpdate([&] { control.EndUpdate(); });
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  // Scope guards unwind in reverse order, so the model's update ends before the control's, also
  // when the search throws.
  TdxFinally endModelUpdate([&] { model.EndUpdate(); });
  const std::unique_ptr<TdxTextSearchProvider> provider = CreateTextSearchProvider();
  while (const std::unique_ptr<TdxRunInfo> match = provider->FindNextPosition()) {
    const int32_t start = match->Start().LogPosition();
    const int32_t end = match->End().LogPosition();
    // Both branches must move the context on, or the provider would return the same match again:
    // ReplaceText does so itself, and the other branch steps past an empty or protected match and
    // leaves it unchanged.
    if (start != end && CanEdit(start, end - start))
      InnerReplaceCommand().ReplaceText(start, end - start);
    else
      ContinueAt(SearchContextOf(*this), PastMatch(*provider, start, end));
  }
}

std::unique_ptr<TdxTextSearchProvider> TdxReplaceAllForwardCoreCommand::CreateTextSearchProvider() {
  return CreateProvider(*this, TzaDiveDizuSearchDirection::Forward);
}

std::unique_ptr<TdxTextSearchProvider> TdxReplaceAllBackwardCoreCommand::CreateTextSearchProvider() {
  return CreateProvider(*this, TzaDiveDizuSearchDirection::Backward);
}

// ---- class-level answers ----

TzaDiveDizuCommandId TdxFindAndSelectForwardCommand::Id() { return TzaDiveDizuCommandId::FindForward; }
TzaDiveDizuCommandId TdxFindAndSelectBackwardCommand::Id() { return TzaDiveDizuCommandId::FindBackward; }
TzaDiveDizuCommandId TdxReplaceForwardCommand::Id() { return TzaDiveDizuCommandId::ReplaceForward; }
TzaDiveDizuCommandId TdxReplaceAllForwardCommand::Id() { return TzaDiveDizuCommandId::ReplaceAllForward; }
// Shares its identifier with the outer command. Only the outer one is in the table below, so
// looking the identifier up there leads to the full sequence of steps.
TzaDiveDizuCommandId TdxReplaceAllForwardCoreCommand::Id() { return TzaDiveDizuCommandId::ReplaceAllForward; }

ZADIVEDIZU_COMMAND_TEXTS(TdxFindAndSelectForwardCommand, FindAndSelectForward)
ZADIVEDIZU_COMMAND_TEXTS(TdxFindAndSelectBackwardCommand, FindAndSelectBackward)
ZADIVEDIZU_COMMAND_TEXTS(TdxReplaceForwardCommand, ReplaceForward)
ZADIVEDIZU_COMMAND_TEXTS(TdxReplaceBackwardCommand, ReplaceBackward)
ZADIVEDIZU_COMMAND_TEXTS(TdxReplaceAllBackwardCommand, ReplaceAllBackward)
// Replace All Forward has one text for its caption and its description.
TdxString TdxReplaceAllForwardCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandReplaceAllForwardDescription); }
TdxString TdxReplaceAllForwardCommand::GetDescription() { return GetResString(szaDiveDizuCommandReplaceAllForwardDescription); }

// ---- the command table ----

std::span<const TdxControlCommandClass* const> SearchCommandClasses() {
  using C = TdxControlCommandClass;
  // Static because the returned span only points at the array, which must outlive the call.
  static const std::array<const C*, 2> Result{&C::Of<TdxReplaceForwardCommand>(),
                                              &C::Of<TdxReplaceAllForwardCommand>()};
  return Result;
}

void RegisterSearchCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, SearchCommandClasses());
}
