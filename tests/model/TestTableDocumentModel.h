#pragma once

// The test document with what the full model gives table formatting: the document's
// default table, row and cell properties, and plain undo items for cell properties.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "TestDocumentModel.h"

#include <memory>

namespace velmo::test {

class TTestTableDocumentModel : public TTestDocumentModel,
                                public IdxDefaultTablePropertiesContainer,
                                public IdxCellPropertiesOwner {
public:
  TTestTableDocumentModel()
      : FDefaultTableProperties(std::make_unique<TdxTableProperties>(GetMainPart())),
        FDefaultTableCellProperties(std::make_unique<TdxTableCellProperties>(GetMainPart(), *this)),
        FDefaultTableRowProperties(std::make_unique<TdxTableRowProperties>(GetMainPart())) {}

  TdxTableProperties& GetDefaultTableProperties() const override { return *FDefaultTableProperties; }
  TdxTableCellProperties& GetDefaultTableCellProperties() const override { return *FDefaultTableCellProperties; }
  TdxTableRowProperties& GetDefaultTableRowProperties() const override { return *FDefaultTableRowProperties; }

  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override {
    ++CellHistoryItemsCreated;
    return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
  }

  int CellHistoryItemsCreated = 0;

private:
  std::unique_ptr<TdxTableProperties> FDefaultTableProperties;
  std::unique_ptr<TdxTableCellProperties> FDefaultTableCellProperties;
  std::unique_ptr<TdxTableRowProperties> FDefaultTableRowProperties;
};

// Properties whose changes the owner reports for run 0, as a table reports its runs.
template <class TProperties>
void ReportForRunZero(TProperties& AProperties) {
  AProperties.OnObtainAffectedRange().Add([](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
    E.SetStart(0);
    E.SetEnd(0);
  });
}

}  // namespace velmo::test
