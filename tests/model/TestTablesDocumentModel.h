/*
 * Builds a document that supplies its own table formatting. The constructor makes the default
 * properties and both style collections once, and the getters hand out those same objects while
 * the model keeps ownership. The model also passes itself to the cell properties as the owner that
 * makes their undo items. The base model must exist before these objects and the history must be
 * emptied before they go, which the constructor and destructor see to.
 */
#pragma once

// The simple document model with the full cache set and the document's default
// table, row and cell properties and the table and table-cell styles: what a story's
// tables need of their document.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "TestFullCacheSimpleDocumentModel.h"

#include <memory>

namespace velmo::test {

class TTestTablesDocumentModel : public TTestFullCacheSimpleDocumentModel,
                                 public IdxDefaultTablePropertiesContainer,
                                 public IdxCellPropertiesOwner,
                                 public IdxTableStylesContainer {
public:
  // The base is built before the members, so GetMainPart() can be used here. The cell properties
  // receive the model while its own constructor is still running.
  TTestTablesDocumentModel()
      : FDefaultTableProperties(std::make_unique<TdxTableProperties>(GetMainPart())),
        FDefaultTableCellProperties(std::make_unique<TdxTableCellProperties>(GetMainPart(), *this)),
        FDefaultTableRowProperties(std::make_unique<TdxTableRowProperties>(GetMainPart())),
        FTableStyles(std::make_unique<TdxTableStyleCollection>(this, true)),
        FTableCellStyles(std::make_unique<TdxTableCellStyleCollection>(this, true)) {}
  // This body runs before the members are destroyed, so undo items are released while the
  // properties and styles they may refer to still exist.
  ~TTestTablesDocumentModel() override { History()->Clear(); }

  TdxTableStyleCollection* GetTableStyles() const override { return FTableStyles.get(); }
  TdxTableCellStyleCollection* GetTableCellStyles() const override { return FTableCellStyles.get(); }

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
  std::unique_ptr<TdxTableStyleCollection> FTableStyles;
  std::unique_ptr<TdxTableCellStyleCollection> FTableCellStyles;
};

}  // namespace velmo::test
