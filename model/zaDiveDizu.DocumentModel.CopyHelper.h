#pragma once

// Copies an interval of one story into another at a log position, optionally as the
// code of a new field (the table of contents puts in a generated document this way).

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.Fields.Calculation.h"

#include <cstdint>

class TdxField;

class TdxCopyHelper {
public:
  static void CopyCore(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                       const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition);
  static void CopyCore(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                       const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition, bool ASuppressJoinTables);
  // A position inside a run splits that run once; the whole copy is one undo step of
  // the target.
  static void CopyCore(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                       const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition, bool ASuppressJoinTables,
                       bool ASuppressFieldsUpdate, TdxUpdateFieldOperationType AUpdateFieldOperationType);
  // The copied content becomes the code of a new field at ALogPosition.
  static TdxField* CopyAndWrapToField(TdxSimplePieceTable& ASourcePieceTable, TdxSimplePieceTable& ATargetPieceTable,
                                      const TdxDocumentLogInterval& ASourceInterval, int32_t ALogPosition);

private:
  static void SetTargetPosition(TdxDocumentModelCopyManager& ACopyManager, int32_t ALogPosition);
};
