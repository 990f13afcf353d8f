/*
 * Copies a log interval of one story into another at a given log position, either directly or into
 * a field created there. The shorter CopyCore overloads fill in defaults and end in the longest
 * one, which opens an update on the target, places a new copy manager at the position and runs a
 * section copy through it. The position must be set first, because that step splits the run where
 * the content goes in.
 */
#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"

void TdxCopyHelper::CopyCore(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                             const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition) {
  // Tables may be joined by default.
  CopyCore(ASourcePieceTable, ATargetPieceTable, ASourceInterval, ALogPosition, false);
}

void TdxCopyHelper::CopyCore(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                             const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition,
                             bool ASuppressJoinTables) {
  // Fields are not updated on this path; a caller that wants them updated uses the longest
  // overload.
  CopyCore(ASourcePieceTable, ATargetPieceTable, ASourceInterval, ALogPosition, ASuppressJoinTables, true,
           TdxUpdateFieldOperationType::Copy);
}

// Finds the paragraph first, since the split needs its index.
void TdxCopyHelper::SetTargetPosition(TdxDocumentModelCopyManager& ACopyManager, int32_t ALogPosition) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  const int32_t paragraphIndex = target.FindParagraphIndex(ALogPosition);
  position.SetLogPosition(ALogPosition);
  position.SetParagraphIndex(paragraphIndex);
  // True once the split below is done, as a run then begins exactly here.
  position.SetRunStartLogPosition(ALogPosition);
  position.SetRunIndex(target.SplitRunAtLogPosition(paragraphIndex, ALogPosition));
}

void TdxCopyHelper::CopyCore(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                             const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition,
                             bool ASuppressJoinTables, bool ASuppressFieldsUpdate,
                             TdxUpdateFieldOperationType AUpdateFieldOperationType) {
  TdxCustomDocumentModel& target = *ATargetPieceTable.DocumentModel();
  // The split at the target belongs to the copy's undo step.
  InUpdate(target, [&] {
    // Paragraph numbering is always carried over, while styles follow the target.
    TdxDocumentModelCopyManager copyManager(&ASourcePieceTable, &ATargetPieceTable,
                                            TdxParagraphNumerationCopyOptions::CopyAlways,
                                            TdxFormattingCopyOptions::UseDestinationStyles);
    SetTargetPosition(copyManager, ALogPosition);
    TdxCopySectionOperation operation(&copyManager);
    operation.FSuppressFieldsUpdate = ASuppressFieldsUpdate;
    operation.FSuppressJoinTables = ASuppressJoinTables;
    operation.FUpdateFieldOperationType = AUpdateFieldOperationType;
    // Set explicitly, so this copy does not fix up the last paragraph.
    operation.FFixLastParagraph = false;
    operation.Execute(ASourceInterval.FStart, ASourceInterval.FLength, false);
  });
}

// The outer update joins creating the field and filling it into one step; the update inside
// CopyCore nests in it.
TdxField* TdxCopyHelper::CopyAndWrapToField(TdxSimplePieceTable& ASourcePieceTable,
                                            TdxSimplePieceTable& ATargetPieceTable,
                                            const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition) {
  TdxCustomDocumentModel& target = *ATargetPieceTable.DocumentModel();
  TdxField* result = nullptr;
  InUpdate(target, [&] {
    // Length 0 means that no existing text is wrapped. With a position of 20 the start mark stands
    // at 20 and the content goes in at 21, inside the field's code.
    result = ATargetPieceTable.CreateField(ALogPosition, 0, false);
    // Just behind the code start mark.
    CopyCore(ASourcePieceTable, ATargetPieceTable, ASourceInterval, ALogPosition + 1);
  });
  return result;
}
