#pragma once

// The undo items of numbering: adding an abstract or a numbering list to the
// document, and putting a paragraph into a list or taking it out. A list is the
// item's while it is out of the document and the document's while it is in.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <memory>

// Appends one list to its collection of the document; undo takes it out again.
template <class TList, class TCollection, TCollection& (IdxNumberingListsContainer::*AGetCollection)() const>
class TdxAddListHistoryItemBase : public TzaDiveDizuHistoryItem {
public:
  TdxAddListHistoryItemBase(TdxSimplePieceTable* APieceTable, std::unique_ptr<TList> AList)
      : TzaDiveDizuHistoryItem(APieceTable), FList(AList.get()), FOwnedList(std::move(AList)) {}

  TList* List() const { return FList; }
  bool OwnsList() const { return FOwnedList != nullptr; }

protected:
  void RedoCore() override {
    OnRedo(*FList);
    Collection().Add(std::move(FOwnedList));
  }
  void UndoCore() override {
    OnUndo(*FList);
    FOwnedList = Collection().ExtractLast();
  }
  virtual void OnRedo(TList&) {}
  virtual void OnUndo(TList&) {}

private:
  TCollection& Collection() const { return (NumberingListsOf(*GetDocumentModel()).*AGetCollection)(); }

  TList* FList;
  std::unique_ptr<TList> FOwnedList;
};

// The list counts as deleted while it is out of the document.
class TdxAddAbstractNumberingListHistoryItem
    : public TdxAddListHistoryItemBase<TdxAbstractNumberingList, TdxAbstractNumberingListCollection,
                                       &IdxNumberingListsContainer::GetAbstractNumberingLists> {
public:
  using TdxAddListHistoryItemBase::TdxAddListHistoryItemBase;
  TdxAbstractNumberingList* AbstractList() const { return List(); }

protected:
  void OnRedo(TdxAbstractNumberingList& AList) override { AList.SetDeleted(false); }
  void OnUndo(TdxAbstractNumberingList& AList) override { AList.SetDeleted(true); }
};

class TdxAddNumberingListHistoryItem
    : public TdxAddListHistoryItemBase<TdxNumberingList, TdxNumberingListCollection,
                                       &IdxNumberingListsContainer::GetNumberingLists> {
public:
  using TdxAddListHistoryItemBase::TdxAddListHistoryItemBase;
  TdxNumberingList* NumberingList() const { return List(); }
};

class TdxParagraphListHistoryItemBase : public TdxParagraphBaseHistoryItem {
public:
  using TdxParagraphBaseHistoryItem::TdxParagraphBaseHistoryItem;
  int32_t FListLevelIndex = 0;
  int32_t FNumberingListIndex = -1;

protected:
  TdxSimpleParagraph& Paragraph() const { return *GetPieceTable()->GetParagraphs()->GetItem(FParagraphIndex); }
  void NotifyAdded(int32_t AListIndex) const;
  void NotifyRemoved(int32_t AListIndex) const;
};

// The paragraph joins list FNumberingListIndex at level FListLevelIndex and leaves its
// own list; undo puts it back into that list at its old level.
class TdxAddParagraphToListHistoryItem : public TdxParagraphListHistoryItemBase {
public:
  using TdxParagraphListHistoryItemBase::TdxParagraphListHistoryItemBase;
  int32_t FOldOwnNumberingListIndex = -1;
  int32_t FOldOwnListLevelIndex = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;
};

// The paragraph leaves its own list (then -1) or the list of its style (then -2,
// which overrides the style; no list hears of it).
class TdxRemoveParagraphFromListHistoryItem : public TdxParagraphListHistoryItemBase {
public:
  using TdxParagraphListHistoryItemBase::TdxParagraphListHistoryItemBase;

protected:
  void RedoCore() override;
  void UndoCore() override;
};
