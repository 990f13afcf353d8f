#include "commands/zaDiveDizu.Commands.Insert.Objects.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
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
#undef ZADIVEDIZU_INSERT_CHARACTER_TEXTS

std::span<const TdxControlCommandClass* const> InsertObjectCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 10> Result{
      &C::Of<TdxInsertLineBreakCommand>(),       &C::Of<TdxInsertPageBreakCommand>(),
      &C::Of<TdxInsertColumnBreakCommand>(),     &C::Of<TdxInsertNonBreakingSpaceCommand>(),
      &C::Of<TdxInsertEnDashCommand>(),          &C::Of<TdxInsertEmDashCommand>(),
      &C::Of<TdxInsertCopyrightSymbolCommand>(), &C::Of<TdxInsertRegisteredTrademarkSymbolCommand>(),
      &C::Of<TdxInsertTrademarkSymbolCommand>(), &C::Of<TdxInsertEllipsisCommand>()};
  return Result;
}

void RegisterInsertObjectCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : InsertObjectCommandClasses()) AControl.RegisterCommand(*commandClass);
}
