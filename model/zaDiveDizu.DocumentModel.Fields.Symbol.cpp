// The character of a SYMBOL field: its run, its insertion into a story and its copy.

#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"

// Makes the copy by inserting a new symbol into the target story, then formats the run that
// insertion made. The last inserted run must be fetched before anything else is inserted there.
TdxTextRunBase* TdxFieldSymbolRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  target.InsertFieldSymbolResult(ACopyManager.TargetPosition().LogPosition(),
                                 GetTextFast(GetSimplePieceTable()->TextBuffer()).front());
  TdxTextRunBase* result = target.GetLastInsertedRunInfo().Run();
  CopyFormattingTo(*result, ACopyManager);
  return result;
}

void TdxSimplePieceTable::InsertFieldSymbolResult(int32_t ALogPosition, char16_t ASymbol) {
  TdxPieceTableInsertFieldSymbolResultAtInputPositionCommand(this, ALogPosition, ASymbol).Execute();
}

int32_t TdxSimplePieceTable::InsertInsertFieldSymbolResultCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                               bool AForceVisible, char16_t ASymbol) {
  // A symbol run reads its character from the story's text buffer, as Copy does, so the character
  // is appended before the run that stands for it is inserted.
  FTextBuffer->Append(ASymbol);
  TdxFieldSymbolResultInserter inserter(this);
  return InsertObjectCore(inserter, AParagraphIndex, ALogPosition, AForceVisible);
}
