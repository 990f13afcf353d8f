#pragma once

// Inserters: the strategy through which a story inserts one kind of object. The story
// has already appended the object's characters to its text buffer; the inserter
// merges them into the run typed last or records and executes the undo item that
// makes a new run over them.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <memory>

class TdxObjectInserter {
public:
  explicit TdxObjectInserter(TdxSimplePieceTable* APieceTable)
      : FDocumentModel(APieceTable->DocumentModel()), FPieceTable(APieceTable) {}
  virtual ~TdxObjectInserter() = default;

  virtual bool CanMerge(int32_t ALogPosition) { (void)ALogPosition; return false; }
  // Only the text inserter merges; the rest raise the internal error.
  virtual void Merge(int32_t ALogPosition, int32_t AParagraphIndex);
  virtual void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                             bool AForceVisible) = 0;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  int32_t TextLength() const { return FTextLength; }
  void SetTextLength(int32_t AValue) { FTextLength = AValue; }

protected:
  // Fills the fields every run-inserting item shares and adds and executes it.
  void AddInsertedItem(std::unique_ptr<TdxTextRunInsertedBaseHistoryItem> AItem, TdxSimpleParagraph& AParagraph,
                       int32_t ARunIndex, bool AForceVisible, int32_t ALength);

  TdxCustomDocumentModel* FDocumentModel;
  TdxSimplePieceTable* FPieceTable;
  int32_t FTextLength = 0;
};
