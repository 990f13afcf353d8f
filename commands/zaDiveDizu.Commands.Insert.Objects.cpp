#include "commands/zaDiveDizu.Commands.Insert.Objects.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <array>

void TdxInsertBreakCoreCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertSpecialCharacterCommandBase::UpdateUIStateCore(AState);
  AState->SetEnabled(AState->GetEnabled() && GetActivePieceTable()->GetIsMain() && !IsSelectionEndInTableCell());
}

void TdxInsertParagraphIntoNonEmptyParagraphCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertParagraphCoreCommand::UpdateUIStateCore(AState);
  const TdxSimpleParagraph& paragraph =
      *GetActivePieceTable()->FindParagraph(GetDocumentModel()->GetSelection()->GetEnd());
  AState->SetEnabled(AState->GetEnabled() && paragraph.GetEndLogPosition() > paragraph.GetLogPosition());
}

void TdxInsertBreakCommandBase::CreateInsertObjectCommands() {
  Commands().push_back(std::make_unique<TdxInsertParagraphIntoNonEmptyParagraphCoreCommand>(DiveDizuControl()));
  TdxTransactedInsertObjectCommand::CreateInsertObjectCommands();
}

TdxCommand* TdxInsertBreakCommandBase::GetInsertObjectCommand() {
  return Commands().size() >= 3 ? Commands()[2].get() : nullptr;
}

// ---- section breaks ----

void TdxInsertSectionBreakCoreCommand::ModifyModel() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t position = GetDocumentModel()->GetSelection()->GetEnd();
  const TdxParagraph* paragraph = pieceTable.FindParagraph(position);
  if (!paragraph || paragraph->IsInCell()) return;
  TdxDocumentModel& model = *GetDocumentModel();
  model.InsertSection(position, false);
  const int32_t section = model.FindSectionIndex(position + 1);
  if (section >= 0) model.GetSections()->GetItem(section)->GeneralSettings().SetStartType(GetStartType());
}

void TdxInsertSectionBreakCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertParagraphCoreCommand::UpdateUIStateCore(AState);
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
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakNextPage)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakOddPage)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakEvenPage)
ZADIVEDIZU_INSERT_CHARACTER_TEXTS(SectionBreakContinuous)
#undef ZADIVEDIZU_INSERT_CHARACTER_TEXTS

std::span<const TdxControlCommandClass* const> InsertObjectCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 14> Result{
      &C::Of<TdxInsertLineBreakCommand>(),       &C::Of<TdxInsertPageBreakCommand>(),
      &C::Of<TdxInsertColumnBreakCommand>(),     &C::Of<TdxInsertNonBreakingSpaceCommand>(),
      &C::Of<TdxInsertEnDashCommand>(),          &C::Of<TdxInsertEmDashCommand>(),
      &C::Of<TdxInsertCopyrightSymbolCommand>(), &C::Of<TdxInsertRegisteredTrademarkSymbolCommand>(),
      &C::Of<TdxInsertTrademarkSymbolCommand>(), &C::Of<TdxInsertEllipsisCommand>(),
      &C::Of<TdxInsertSectionBreakNextPageCommand>(), &C::Of<TdxInsertSectionBreakOddPageCommand>(),
      &C::Of<TdxInsertSectionBreakEvenPageCommand>(), &C::Of<TdxInsertSectionBreakContinuousCommand>()};
  return Result;
}

void RegisterInsertObjectCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : InsertObjectCommandClasses()) AControl.RegisterCommand(*commandClass);
}
