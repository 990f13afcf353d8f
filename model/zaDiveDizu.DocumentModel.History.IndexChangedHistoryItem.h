#pragma once

// The undo items of a formatting index change: the property object moves between two
// cache indexes, and undo and redo report the same change actions again.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <cstdint>

// The object to act on is found at undo or redo time (GetObject), so an item may
// outlive the object it was made for as long as it can find its successor.
class TdxIndexChangedHistoryItemCore : public TdxHistoryItem {
public:
  using TdxHistoryItem::TdxHistoryItem;

  bool NeedStoreSelection() const override { return false; }
  virtual TdxIndexBasedObject& GetObject() = 0;

  int32_t OldIndex() const { return FOldIndex; }
  void SetOldIndex(int32_t AValue) { FOldIndex = AValue; }
  int32_t NewIndex() const { return FNewIndex; }
  void SetNewIndex(int32_t AValue) { FNewIndex = AValue; }
  const TdxDocumentModelChangeActions& ChangeActions() const { return FChangeActions; }
  void SetChangeActions(const TdxDocumentModelChangeActions& AValue) { FChangeActions = AValue; }

protected:
  void UndoCore() override;
  void RedoCore() override;

private:
  int32_t FOldIndex = 0;
  int32_t FNewIndex = 0;
  TdxDocumentModelChangeActions FChangeActions;
};

// Holds its object (not owned): styles, list levels, the document defaults.
class TdxIndexChangedHistoryItem : public TdxIndexChangedHistoryItemCore {
public:
  TdxIndexChangedHistoryItem(TdxCustomPieceTable* ADocumentModelPart, TdxIndexBasedObject& AObj)
      : TdxIndexChangedHistoryItemCore(ADocumentModelPart), FObj(&AObj) {}
  TdxIndexBasedObject& GetObject() override { return *FObj; }

private:
  TdxIndexBasedObject* FObj;
};

// Finds the properties of the run at its index, since runs are replaced by undo.
class TdxRunPropertiesChangedHistoryItemBase : public TdxIndexChangedHistoryItemCore {
public:
  TdxRunPropertiesChangedHistoryItemBase(TdxCustomPieceTable* APieceTable, int32_t ARunIndex)
      : TdxIndexChangedHistoryItemCore(APieceTable), FRunIndex(ARunIndex) {}
  TdxIndexBasedObject& GetObject() override;
  int32_t RunIndex() const { return FRunIndex; }

protected:
  // Null when the run has no such properties.
  virtual TdxIndexBasedObject* GetProperties(TdxRunBase& ARun) = 0;

private:
  int32_t FRunIndex;
};

class TdxRunCharacterPropertiesChangedHistoryItem : public TdxRunPropertiesChangedHistoryItemBase {
public:
  using TdxRunPropertiesChangedHistoryItemBase::TdxRunPropertiesChangedHistoryItemBase;

protected:
  TdxIndexBasedObject* GetProperties(TdxRunBase& ARun) override { return ARun.GetCharacterProperties(); }
};

// Finds the paragraph properties of the paragraph at its index.
class TdxParagraphParagraphPropertiesChangedHistoryItem : public TdxIndexChangedHistoryItemCore {
public:
  TdxParagraphParagraphPropertiesChangedHistoryItem(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex)
      : TdxIndexChangedHistoryItemCore(APieceTable), FParagraphIndex(AParagraphIndex) {}
  TdxIndexBasedObject& GetObject() override;
  int32_t ParagraphIndex() const { return FParagraphIndex; }

private:
  int32_t FParagraphIndex;
};
