/*
 * Insertion of breaks, tabs, symbols, paragraph tab stops and section breaks at the selection,
 * with the rules that enable each of these. An enabling method usually takes the base class's
 * answer first and then narrows it by document capabilities, protection and the place of the
 * selection's end. The edits work on the active piece table and the shared selection, whose end
 * serves as the insertion position. Captions and identifiers follow from one macro, and the
 * closing list supplies the command classes for registration.
 */
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <array>

// The base answer is combined with AND, so this step can only disable. A break needs the main
// piece table and a selection end outside table cells.
void TdxInsertBreakCoreCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertSpecialCharacterCommandBase::UpdateUIStateCore(AState);
  AState->SetEnabled(AState->GetEnabled() && GetActivePieceTable()->GetIsMain() && !IsSelectionEndInTableCell());
}

// Looks at the paragraph holding the selection's end. If it starts and ends at position 40 the
// command is disabled; if it runs from 40 to 45 the base answer stands.
void TdxInsertParagraphIntoNonEmptyParagraphCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertParagraphCoreCommand::UpdateUIStateCore(AState);
  const TdxSimpleParagraph& paragraph =
      *GetActivePieceTable()->FindParagraph(GetDocumentModel()->GetSelection()->GetEnd());
  AState->SetEnabled(AState->GetEnabled() && paragraph.GetEndLogPosition() > paragraph.GetLogPosition());
}

void TdxInsertBreakCommandBase::CreateInsertObjectCommands() {
  // Must be pushed before the base class adds its commands, because GetInsertObjectCommand finds
  // its result by position in this list.
  Commands().push_back(std::make_unique<TdxInsertParagraphIntoNonEmptyParagraphCoreCommand>(DiveDizuControl()));
  TdxTransactedInsertObjectCommand::CreateInsertObjectCommands();
}

TdxCommand* TdxInsertBreakCommandBase::GetInsertObjectCommand() {
  // The index is fixed: adding or reordering commands in CreateInsertObjectCommands changes which
  // one is returned. A list of fewer than three gives null.
  return Commands().size() >= 3 ? Commands()[2].get() : nullptr;
}

// ---- tab ----

std::u16string TdxInsertTabCoreCommand::GetInsertedText() const { return GetOptions()->GetBehavior()->TabMarker(); }

void TdxInsertTabCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertSpecialCharacterCommandBase::UpdateUIStateCore(AState);
  // The base call has to come first, since the enabled state it leaves is handed on here as the
  // third argument.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->TabSymbol(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- symbol ----

TdxCommandUIStateReference TdxInsertSymbolCoreCommand::CreateDefaultCommandUIState() {
  return TdxCommandUIStateReference(new TdxInsertSymbolCommandUIState());
}

void TdxInsertSymbolCoreCommand::ForceExecute(IdxCommandUIState* AState) {
  // A null state or one of another type fails the cast, and nothing is inserted. The symbol is
  // stored before the base call because ModifyModel reads its font name during execution.
  const auto* symbolState = dynamic_cast<const TdxInsertSymbolCommandUIState*>(AState);
  if (!symbolState) return;
  FSymbolInfo = symbolState->Value();
  TdxInsertTextCoreBaseCommand::ForceExecute(AState);
}

void TdxInsertSymbolCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertTextCoreBaseCommand::UpdateUIStateCore(AState);
  // Disables the command for the states that ForceExecute would ignore.
  if (!dynamic_cast<const TdxInsertSymbolCommandUIState*>(AState)) AState->SetEnabled(false);
}

void TdxInsertSymbolCoreCommand::ModifyModel() {
  // The end is remembered to detect whether anything was inserted. Moving from 12 to 13 means
  // there is a new character to format; an unchanged end means the character before the caret is
  // older text and must keep its font. An empty font name also skips the change.
  const int32_t before = GetDocumentModel()->GetSelection()->GetEnd();
  TdxInsertTextCoreBaseCommand::ModifyModel();
  if (GetDocumentModel()->GetSelection()->GetEnd() != before && !FSymbolInfo.FontName.empty()) ApplySymbolFont();
}

// The inserted character is selected for the font change, then the caret goes back after it.
void TdxInsertSymbolCoreCommand::ApplySymbolFont() {
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // Read before the selection is touched and put back last, so the temporary selection does not
  // alter it.
  const bool usePreviousBoxBounds = selection.GetUsePreviousBoxBounds();
  const int32_t end = selection.GetEnd();
  // With the end at 13 the start becomes 12, which selects exactly one position. Afterwards both
  // ends return to 13.
  selection.SetStart(end - 1);
  TdxChangeFontNameCommand command(DiveDizuControl());
  // If the font command is not available the symbol keeps its font, but the caret is still
  // restored below.
  if (command.CanExecute()) {
    auto* state = new TdxDefaultValueBasedCommandUIState<TdxString>();
    // Holds the state for the length of this block, while the raw pointer gives access to the
    // typed SetValue.
    const TdxCommandUIStateReference reference(state);
    state->SetValue(FSymbolInfo.FontName);
    command.ModifyDocumentModelCore(state);
  }
  // Start and end change inside one update, which the guard closes when the method is left, even
  // by an exception.
  selection.BeginUpdate();
  TdxFinally endUpdate([&] { selection.EndUpdate(); });
  selection.SetStart(end);
  selection.SetEnd(end);
  selection.SetUsePreviousBoxBounds(usePreviousBoxBounds);
}

TdxCommandUIStateReference TdxInsertSymbolCommand::CreateDefaultCommandUIState() {
  // The same state type as the core command creates, whose ForceExecute ignores other types.
  return TdxCommandUIStateReference(new TdxInsertSymbolCommandUIState());
}

// ---- tab stops ----

TdxDocumentModelChangeActions TdxInsertTabToParagraphCommand::ChangeProperty(const TdxDocumentModelPosition& AStart,
                                                                             const TdxDocumentModelPosition& AEnd,
                                                                             IdxCommandUIState*) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxParagraphIndexRange range = ParagraphsOfRange(pieceTable, AStart.LogPosition(), AEnd.LogPosition());
  // Both bounds are inclusive, so a range within one paragraph still handles that paragraph.
  for (int32_t i = range.First; i <= range.Last; ++i) {
    TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(i);
    // The tab set is owned by this loop, so the added tab takes effect through SetOwnTabs; without
    // that call it would be lost with the pointer.
    const std::unique_ptr<TdxTabFormattingInfo> tabs = paragraph.GetOwnTabs();
    tabs->Add(FTab);
    paragraph.SetOwnTabs(*tabs);
  }
  return {};
}

void TdxInsertTabToParagraphCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // No base call here: editability of the content is the starting answer, then the paragraph tabs
  // capability and paragraph protection are applied.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->ParagraphTabs(),
                                           IsContentEditable());
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

// ---- the breaks drop-down ----

void TdxInsertBreakCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Tests only the sections capability and protection. The piece table and table cell conditions
  // are checked by the individual break commands.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Sections());
  ApplyDocumentProtectionToSelectedSections(AState);
}

// ---- section breaks ----

void TdxInsertSectionBreakCoreCommand::ModifyModel() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t position = GetDocumentModel()->GetSelection()->GetEnd();
  const TdxParagraph* paragraph = pieceTable.FindParagraph(position);
  // Repeats the table cell condition at execution time, before the model is changed; a position
  // without a paragraph is ignored too.
  if (!paragraph || paragraph->IsInCell()) return;
  TdxDocumentModel& model = *GetDocumentModel();
  model.InsertSection(position, false);
  // Looks one position behind the insertion point to reach the section that follows the break. For
  // a break at 20 it asks for 21, and that section receives the start type. If none is found, the
  // break remains with the start type it was given.
  const int32_t section = model.FindSectionIndex(position + 1);
  if (section >= 0) model.GetSections()->GetItem(section)->GeneralSettings().SetStartType(GetStartType());
}

void TdxInsertSectionBreakCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertParagraphCoreCommand::UpdateUIStateCore(AState);
  // The third argument carries the base answer on, narrowed to the main piece table outside cells,
  // in line with the check in ModifyModel.
  ApplyCommandRestrictionOnEditableControl(
      AState, GetDocumentModel()->GetDocumentCapabilities()->Sections(),
      AState->GetEnabled() && GetActivePieceTable()->GetIsMain() && !IsSelectionEndInTableCell());
  ApplyDocumentProtectionToSelectedSections(AState);
}

// ---- class-level answers ----

#define ZADIVEDIZU_INSERT_CHARACTER_TEXTS(AName)                                                                        \
  TdxString TdxInsert##AName##CoreCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsert##AName##MenuCaption); } \
  TdxString TdxInsert##AName##CoreCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsert##AName##Description); } \
  TzaDiveDizuCommandId TdxInsert##AName##Command::Id() { return TzaDiveDizuCommandId::Insert##AName; }
// Each name must exist in the class names, the resource strings and the identifier enumeration
// alike. EnDash, for example, gives TdxInsertEnDashCoreCommand its caption and description and
// TdxInsertEnDashCommand the identifier InsertEnDash.
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(LineBreak)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(PageBreak)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(ColumnBreak)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(NonBreakingSpace)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(EnDash)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(EmDash)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(CopyrightSymbol)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(RegisteredTrademarkSymbol)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(TrademarkSymbol)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(Ellipsis)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(Tab)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakNextPage)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakOddPage)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakEvenPage)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakContinuous)
#undef ZADIVEDIZU_INSERT_CHARACTER_TEXTS

TdxString TdxInsertSymbolCoreCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertSymbolMenuCaption); }
TdxString TdxInsertSymbolCoreCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertSymbolDescription); }
TdxString TdxInsertTabToParagraphCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTabToParagraphMenuCaption);
}
TdxString TdxInsertTabToParagraphCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTabToParagraphDescription);
}
// Written out because here the caption and description belong to the command itself and not to a
// core class.
TzaDiveDizuCommandId TdxInsertBreakCommand::Id() { return TzaDiveDizuCommandId::InsertBreak; }
TdxString TdxInsertBreakCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertBreakMenuCaption); }
TdxString TdxInsertBreakCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertBreakDescription); }

std::span<const TdxControlCommandClass* const> InsertObjectCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, so the returned span stays valid after the call. Keep the size in step with the
  // entries: too many do not compile, too few leave null pointers at the end. The symbol and
  // paragraph tab commands are not listed, so RegisterInsertObjectCommands does not pass them on.
  static const std::array<const C*, 16> Result{
      &C::Of<TdxInsertLineBreakCommand>(),       &C::Of<TdxInsertPageBreakCommand>(),
      &C::Of<TdxInsertColumnBreakCommand>(),     &C::Of<TdxInsertNonBreakingSpaceCommand>(),
      &C::Of<TdxInsertEnDashCommand>(),          &C::Of<TdxInsertEmDashCommand>(),
      &C::Of<TdxInsertCopyrightSymbolCommand>(), &C::Of<TdxInsertRegisteredTrademarkSymbolCommand>(),
      &C::Of<TdxInsertTrademarkSymbolCommand>(), &C::Of<TdxInsertEllipsisCommand>(),
      &C::Of<TdxInsertTabCommand>(),             &C::Of<TdxInsertBreakCommand>(),
      &C::Of<TdxInsertSectionBreakNextPageCommand>(), &C::Of<TdxInsertSectionBreakOddPageCommand>(),
      &C::Of<TdxInsertSectionBreakEvenPageCommand>(), &C::Of<TdxInsertSectionBreakContinuousCommand>()};
  return Result;
}

void RegisterInsertObjectCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, InsertObjectCommandClasses());
}
