/*
 * Carries out the table-of-contents, caption and heading-level commands and lists their classes
 * for registration. A table goes in as one TOC field, while a caption is a sequence of inner
 * commands into which the prefix text is slotted just ahead of the field. Updating gathers the TOC
 * fields of the main text first and then recalculates them one after another. Heading changes are
 * decided paragraph by paragraph: each one either receives a style or has its own outline level
 * moved. The state methods enable a command according to the active story and the document's
 * editing rights.
 */
#include "commands/zaDiveDizu.Commands.TableOfContents.h"

#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "foundation/zaDiveDizu.Fields.Tokens.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Format.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>
#include <array>

namespace {

// Looks at the piece table being edited, so the answer changes when the caret moves into another
// story of the same document.
bool IsMainPieceTable(const TzaDiveDizuCommand& ACommand) { return ACommand.GetActivePieceTable()->GetIsMain(); }

// The paragraph's properties have no const accessor; they are only read here.
int32_t OwnOutlineLevel(const TdxParagraph& AParagraph) {
  // Reads only what is set on the paragraph itself; the step commands take 0 to mean that nothing
  // is set and turn to the style instead.
  return const_cast<TdxParagraph&>(AParagraph).GetParagraphProperties()->GetOutlineLevel();
}

int32_t StyleOutlineLevel(const TdxParagraph& AParagraph) {
  return AParagraph.GetParagraphStyle()->ParagraphProperties().GetOutlineLevel();
}

}  // namespace

// ---- tables ----

void TdxInsertTableOfContentsCoreBaseCommand::UpdateField(TdxField& AField) {
  TdxInsertFieldCoreCommand::UpdateField(AField);
  TdxInsertFieldCoreCommand::UpdateField(AField);
}

void TdxInsertTableOfContentsCoreBaseCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertFieldCoreCommand::UpdateUIStateCore(AState);
  // Only narrows the base's answer: a command that the base has disabled stays disabled even in
  // the main text.
  if (AState->GetEnabled()) AState->SetEnabled(IsMainPieceTable(*this));
}

// ---- captions ----

TdxString EquationCaptionPrefix() { return GetResString(szaDiveDizuCommandCaptionPrefixEquation); }
TdxString FigureCaptionPrefix() { return GetResString(szaDiveDizuCommandCaptionPrefixFigure); }
TdxString TableCaptionPrefix() { return GetResString(szaDiveDizuCommandCaptionPrefixTable); }

// The base call must come first, because the prefix is inserted into the list it builds. That list
// has to hold at least one command, or position 1 would lie beyond its end.
void TdxInsertCaptionCommandBase::CreateCommands() {
  TdxTransactedInsertObjectCommand::CreateCommands();
  // Asking the control first lets a text command registered there under InsertText be used. The
  // cast below is unchecked, so that command must be a TdxInsertTextCommand or derive from it.
  std::unique_ptr<TdxCommand> prefix = GetInnerControl()->CreateCommand(TzaDiveDizuCommandId::InsertText);
  // A control without the text command registered still captions with the plain one.
  if (!prefix) prefix = std::make_unique<TdxInsertTextCommand>(DiveDizuControl());
  // The separating space is added here, so prefixes are stored without one: "Figure" becomes
  // "Figure " and the number follows it.
  static_cast<TdxInsertTextCommand&>(*prefix).SetText(GetPrefix() + u" ");
  // Position 1 lies after the deletion of the selection and before the field: delete, field
  // becomes delete, prefix, field.
  Commands().insert(Commands().begin() + 1, std::move(prefix));
}

TdxCommand* TdxInsertCaptionCommandBase::GetInsertObjectCommand() {
  // With the prefix in place the field command is at index 2. A shorter list means that the prefix
  // has not been inserted yet, and the answer is null.
  return Commands().size() >= 3 ? Commands()[2].get() : nullptr;
}

// ---- menu anchors ----

void TdxInsertTableOfFiguresPlaceholderCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Sets the state outright, whatever it held before, unlike the caption placeholder below, which
  // can only switch it off.
  AState->SetEnabled(IsMainPieceTable(*this));
}

void TdxInsertCaptionPlaceholderCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  if (AState->GetEnabled()) AState->SetEnabled(IsMainPieceTable(*this));
}

void TdxAddParagraphsToTableOfContentsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Leaves early with visibility untouched; the capability and protection checks are needed only
  // where the story could take the command at all.
  if (!GetActivePieceTable()->CanContainCompositeContent()) {
    AState->SetEnabled(false);
    return;
  }
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  // The order matters: editability gives the starting value, the paragraph style capability is
  // applied to it, and document protection of the selected paragraphs is applied last.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->ParagraphStyle(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

// ---- updating ----

std::vector<TdxField*> GetTocFields(TdxPieceTable& APieceTable) {
  TdxFieldCalculatorService calculator;
  std::vector<TdxField*> result;
  const TdxFieldCollectionBase& fields = APieceTable.Fields();
  for (int32_t i = 0; i < fields.GetCount(); ++i) {
    // The first token of the field code tells the kind of field: "TOC \h" gives "TOC" and is kept,
    // "SEQ Figure" gives "SEQ" and is passed over. A field without a first token is skipped too.
    const std::shared_ptr<IdxToken> token = calculator.GetFirstToken(APieceTable, *fields.GetItem(i));
    if (token && token->GetTokenValue() == u"TOC") result.push_back(fields.GetItem(i));
  }
  return result;
}

void TdxUpdateTableOfContentsCommand::ExecuteCore() {
  TdxPieceTable& mainPieceTable = *GetDocumentModel()->GetPieceTable();
  // The list is complete before the first update, so the loop does not walk the field collection
  // while updates may be changing it.
  for (TdxField* field : GetTocFields(mainPieceTable)) mainPieceTable.FieldUpdater().UpdateFieldAndNestedFields(*field);
}

void TdxUpdateTableOfContentsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  AState->SetEnabled(IsContentEditable() && GetActivePieceTable()->CanContainCompositeContent());
  AState->SetVisible(true);
}

// ---- heading levels ----

void TdxChangeHeadingLevelCommandBase::ChangeParagraphProperty(TdxParagraph& AParagraph) {
  // A level of 0 or more takes the style route, where CalculateParagraphStyleIndex supplies the
  // style. A negative one leaves the style alone and sets the outline level, provided that it lies
  // within 0 to 9.
  if (CalculateHeadingLevel(AParagraph) >= 0) {
    TdxChangeParagraphStyleCommandBase::ChangeParagraphProperty(AParagraph);
    return;
  }
  const int32_t level = CalculateOutlineLevel(AParagraph);
  if (level >= 0 && level <= 9) AParagraph.SetOutlineLevel(level);
}

int32_t TdxChangeHeadingLevelCommandBase::CalculateParagraphStyleIndex(const TdxParagraph& AParagraph) {
  const int32_t level = CalculateHeadingLevel(AParagraph);
  // A negative level means no style change, so the paragraph's present style index is handed back.
  if (level < 0) return AParagraph.ParagraphStyleIndex();
  TdxParagraphStyleCollection& styles = *GetDocumentModel()->GetParagraphStyles();
  return level == 0 ? styles.DefaultItemIndex() : styles.GetHeadingParagraphStyle(level);
}

template <int32_t AStep, TzaDiveDizuCommandId AId>
int32_t TdxStepParagraphOutlineLevelCommand<AStep, AId>::CalculateHeadingLevel(const TdxParagraph& AParagraph) {
  // A level set on the paragraph itself takes precedence over its style: -1 sends the change to
  // CalculateOutlineLevel.
  if (OwnOutlineLevel(AParagraph) != 0) return -1;
  const int32_t styleLevel = StyleOutlineLevel(AParagraph);
  // A style without an outline level leads to "Heading 1" whichever way the step goes. Otherwise
  // the result stays within the headings: 2 + 1 gives 3, 9 + 1 stays 9, and 1 - 1 stays 1 rather
  // than falling back to body text.
  return styleLevel == 0 ? 1 : std::clamp(styleLevel + AStep, 1, 9);
}

template <int32_t AStep, TzaDiveDizuCommandId AId>
int32_t TdxStepParagraphOutlineLevelCommand<AStep, AId>::CalculateOutlineLevel(const TdxParagraph& AParagraph) {
  // Here 0 can be reached: an own level of 1 stepped by -1 becomes 0, and the next step then works
  // from the style.
  return std::clamp(OwnOutlineLevel(AParagraph) + AStep, 0, 9);
}

// The template has no general body for its texts, so each step command specialises both, and has
// to do so ahead of the explicit instantiations below.
template <>
TdxString TdxIncrementParagraphOutlineLevelCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandIncrementParagraphOutlineLevelMenuCaption);
}
template <>
TdxString TdxIncrementParagraphOutlineLevelCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandIncrementParagraphOutlineLevelDescription);
}
template <>
TdxString TdxDecrementParagraphOutlineLevelCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandDecrementParagraphOutlineLevelMenuCaption);
}
template <>
TdxString TdxDecrementParagraphOutlineLevelCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandDecrementParagraphOutlineLevelDescription);
}
// The member bodies are in this source file only, so other files link against these
// instantiations; a further step command needs its own line here.
template class TdxStepParagraphOutlineLevelCommand<1, TzaDiveDizuCommandId::IncrementParagraphOutlineLevel>;
template class TdxStepParagraphOutlineLevelCommand<-1, TzaDiveDizuCommandId::DecrementParagraphOutlineLevel>;

// Body text is identifier 249, "Heading N" 249 + N.
template <int32_t ALevel>
TzaDiveDizuCommandId TdxSetParagraphLevelCommand<ALevel>::Id() {
  // Adding to the number relies on the ten identifiers being consecutive and in level order: level
  // 3 gives 249 + 3 = 252.
  return static_cast<TzaDiveDizuCommandId>(static_cast<uint16_t>(TzaDiveDizuCommandId::SetParagraphBodyTextLevel) +
                                           ALevel);
}

template <int32_t ALevel>
TdxString TdxSetParagraphLevelCommand<ALevel>::GetMenuCaption() {
  // Body text has a caption of its own; the headings share a pattern, so level 3 turns "Level %d"
  // into "Level 3".
  if (ALevel == 0) return GetResString(szaDiveDizuCommandSetParagraphBodyTextLevelMenuCaption);
  return Format(GetResString(szaDiveDizuCommandSetParagraphHeadingLevelMenuCaption), {ALevel});
}

// Levels 0 to 9 are the ones instantiated, matching the range that the heading commands accept.
template class TdxSetParagraphLevelCommand<0>;
template class TdxSetParagraphLevelCommand<1>;
template class TdxSetParagraphLevelCommand<2>;
template class TdxSetParagraphLevelCommand<3>;
template class TdxSetParagraphLevelCommand<4>;
template class TdxSetParagraphLevelCommand<5>;
template class TdxSetParagraphLevelCommand<6>;
template class TdxSetParagraphLevelCommand<7>;
template class TdxSetParagraphLevelCommand<8>;
template class TdxSetParagraphLevelCommand<9>;

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTableOfContentsCoreCommand, InsertTableOfContents)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTableOfEquationsCoreCommand, InsertTableOfEquations)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTableOfFiguresCoreCommand, InsertTableOfFigures)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTableOfTablesCoreCommand, InsertTableOfTables)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertEquationCaptionCoreCommand, InsertEquationCaption)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertFigureCaptionCoreCommand, InsertFigureCaption)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTableCaptionCoreCommand, InsertTableCaption)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTableOfFiguresPlaceholderCommand, InsertTableOfFiguresPlaceholder)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertCaptionPlaceholderCommand, InsertCaptionPlaceholder)
ZADIVEDIZU_COMMAND_TEXTS(TdxAddParagraphsToTableOfContentsCommand, AddParagraphsToTableOfContents)
ZADIVEDIZU_COMMAND_TEXTS(TdxUpdateTableOfContentsCommand, UpdateTableOfContents)
ZADIVEDIZU_COMMAND_TEXTS(TdxUpdateTableOfFiguresCommand, UpdateTableOfFigures)

std::span<const TdxControlCommandClass* const> TableOfContentsCommandClasses() {
  using C = TdxControlCommandClass;
  // The size is written out: an entry too many does not compile, but one too few leaves a null
  // pointer at the end, so change the count with the list. Static storage keeps the returned span
  // valid after the call.
  static const std::array<const C*, 24> Result{
      &C::Of<TdxIncrementParagraphOutlineLevelCommand>(), &C::Of<TdxDecrementParagraphOutlineLevelCommand>(),
      &C::Of<TdxSetParagraphBodyTextLevelCommand>(),      &C::Of<TdxSetParagraphHeading1LevelCommand>(),
      &C::Of<TdxSetParagraphHeading2LevelCommand>(),      &C::Of<TdxSetParagraphHeading3LevelCommand>(),
      &C::Of<TdxSetParagraphHeading4LevelCommand>(),      &C::Of<TdxSetParagraphHeading5LevelCommand>(),
      &C::Of<TdxSetParagraphHeading6LevelCommand>(),      &C::Of<TdxSetParagraphHeading7LevelCommand>(),
      &C::Of<TdxSetParagraphHeading8LevelCommand>(),      &C::Of<TdxSetParagraphHeading9LevelCommand>(),
      &C::Of<TdxAddParagraphsToTableOfContentsCommand>(), &C::Of<TdxInsertTableOfContentsCommand>(),
      &C::Of<TdxInsertTableOfEquationsCommand>(),         &C::Of<TdxInsertTableOfFiguresCommand>(),
      &C::Of<TdxInsertTableOfTablesCommand>(),            &C::Of<TdxInsertTableOfFiguresPlaceholderCommand>(),
      &C::Of<TdxInsertEquationCaptionCommand>(),          &C::Of<TdxInsertFigureCaptionCommand>(),
      &C::Of<TdxInsertTableCaptionCommand>(),             &C::Of<TdxInsertCaptionPlaceholderCommand>(),
      &C::Of<TdxUpdateTableOfContentsCommand>(),          &C::Of<TdxUpdateTableOfFiguresCommand>()};
  return Result;
}

void RegisterTableOfContentsCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, TableOfContentsCommandClasses());
}
