#pragma once

// The simple test model with numbering lists: the collections, the identifier
// providers and the numbering notifications a document with lists has.

#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "TestFullCacheSimpleDocumentModel.h"

#include <memory>

namespace velmo::test {

class TTestNumberingDocumentModel : public TTestFullCacheSimpleDocumentModel, public IdxNumberingListsContainer {
public:
  TdxAbstractNumberingListCollection& GetAbstractNumberingLists() const override { return *FAbstractNumberingLists; }
  TdxNumberingListCollection& GetNumberingLists() const override { return *FNumberingLists; }
  TdxNumberingListStyleCollection& GetNumberingListStyles() const override { return *FNumberingListStyles; }
  TdxAbstractNumberingListIdProvider& GetAbstractNumberingListIdProvider() const override {
    return *FAbstractNumberingListIdProvider;
  }
  TdxNumberingListIdProvider& GetNumberingListIdProvider() const override { return *FNumberingListIdProvider; }

  void NotifyNumberingListParagraphAdded(int32_t AIndex) override {
    TdxNumberingListNotifier::NotifyParagraphAdded(*this, AIndex);
  }
  void NotifyNumberingListParagraphRemoved(int32_t AIndex) override {
    TdxNumberingListNotifier::NotifyParagraphRemoved(*this, AIndex);
  }

  TdxAbstractNumberingList& AbstractList(int32_t AIndex) const { return *FAbstractNumberingLists->GetItem(AIndex); }
  TdxNumberingList& List(int32_t AIndex) const { return *FNumberingLists->GetItem(AIndex); }
  // A new abstract list with its numbering list, both through history; the list's index.
  int32_t AddList() {
    AddAbstractNumberingListUsingHistory(std::make_unique<TdxAbstractNumberingList>(this));
    return AddListOn(FAbstractNumberingLists->Count() - 1);
  }
  int32_t AddListOn(int32_t AAbstractIndex) {
    AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(this, AAbstractIndex));
    return FNumberingLists->Count() - 1;
  }
  // The three default lists with a default tab width of 720 twips.
  void InsertDefaultLists() { TdxDefaultNumberingListHelper::InsertNumberingLists(*this, UnitConverter(), 720); }

  // The history goes first: its items point into the lists.
  ~TTestNumberingDocumentModel() override { History()->Clear(); }

private:
  std::unique_ptr<TdxAbstractNumberingListCollection> FAbstractNumberingLists =
      std::make_unique<TdxAbstractNumberingListCollection>();
  std::unique_ptr<TdxNumberingListCollection> FNumberingLists = std::make_unique<TdxNumberingListCollection>();
  std::unique_ptr<TdxNumberingListStyleCollection> FNumberingListStyles =
      std::make_unique<TdxNumberingListStyleCollection>(this);
  std::unique_ptr<TdxAbstractNumberingListIdProvider> FAbstractNumberingListIdProvider =
      std::make_unique<TdxAbstractNumberingListIdProvider>(this);
  std::unique_ptr<TdxNumberingListIdProvider> FNumberingListIdProvider =
      std::make_unique<TdxNumberingListIdProvider>(this);
};

}  // namespace velmo::test
