#pragma once

// The simple document model with the full cache set and the document's default
// table, row and cell properties: what a story's tables need of their document.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "TestFullCacheSimpleDocumentModel.h"

#include <memory>

namespace velmo::test {

class TTestTablesDocumentModel : public TTestFullCacheSimpleDocumentModel,
                                 public IdxDefaultTablePropertiesContainer,
                                 public IdxCellPropertiesOwner {
public:
  TTestTablesDocumentModel()
      : FDefaultTableProperties(std::make_unique<TdxTableProperties>(GetMainPart())),
        FDefaultTableCellProperties(std::make_unique<TdxTableCellProperties>(GetMainPart(), *this)),
        FDefaultTableRowProperties(std::make_unique<TdxTableRowProperties>(GetMainPart())) {}

  TdxTableProperties& GetDefaultTableProperties() const override { return *FDefaultTableProperties; }
  TdxTableCellProperties& GetDefaultTableCellProperties() const override { return *FDefaultTableCellProperties; }
  TdxTableRowProperties& GetDefaultTableRowProperties() const override { return *FDefaultTableRowProperties; }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override {
    return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
  }

private:
  std::unique_ptr<TdxTableProperties> FDefaultTableProperties;
  std::unique_ptr<TdxTableCellProperties> FDefaultTableCellProperties;
  std::unique_ptr<TdxTableRowProperties> FDefaultTableRowProperties;
};

}  // namespace velmo::test
