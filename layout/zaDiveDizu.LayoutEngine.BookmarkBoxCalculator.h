#pragma once

// Turns the ends of bookmarks and range permissions into the bracket boxes of each
// formatted row, walking each story's boundaries once from row to row.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"

#include <memory>
#include <unordered_map>

class TdxBookmarkBoxCalculator {
public:
  TdxBookmarkBoxCalculator(TdxPieceTable* APieceTable, IdxBoxMeasurerProvider& AMeasurerProvider)
      : FMeasurerProvider(AMeasurerProvider), FPieceTable(APieceTable) {}
  TdxBookmarkBoxCalculator(const TdxBookmarkBoxCalculator&) = delete;
  TdxBookmarkBoxCalculator& operator=(const TdxBookmarkBoxCalculator&) = delete;
  virtual ~TdxBookmarkBoxCalculator() = default;

  // Before a row of another story: each story's walk goes on where it stopped.
  void SetPieceTable(TdxPieceTable* APieceTable);
  TdxPieceTable* PieceTable() const { return FPieceTable; }
  // Rows in order; the row's boxes are replaced only when it has any.
  void Calculate(TdxRow& ARow);
  // Whenever layout starts again.
  void Reset();
  void ResetFrom(const TdxDocumentModelPosition&) { Reset(); }
  bool ExportToPdf() const { return FExportToPdf; }
  void SetExportToPdf(bool AValue) { FExportToPdf = AValue; }

protected:
  virtual TdxBookmarkBoxCollection& GetBookmarkBoxCollection(TdxRow& ARow) const {
    return ARow.GetBookmarkBoxes();
  }
  virtual void ClearBookmarkBoxCollection(TdxRow& ARow) const { ARow.ClearBookmarkBoxes(); }
  // Bookmarks shown, or a PDF being written.
  virtual bool ShouldCalculate() const;
  // Bookmarks only; hidden ones for a PDF.
  virtual std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateBookmarkBoundaryIterator() const;
  virtual TdxAlphaColor GetBoxColor() const;

private:
  TdxBookmarkBoxCollection CalculateBoxes(const TdxRow& ARow);
  // The box a boundary falls in; none past the row's last box.
  const TdxBox* FindBox(const TdxRow& ARow, const TdxFormatterPosition& APosition) const;
  int32_t CalculateHorizontalPosition(const TdxBox& ABox, const TdxFormatterPosition& APosition) const;

  IdxBoxMeasurerProvider& FMeasurerProvider;
  TdxPieceTable* FPieceTable;
  std::unordered_map<TdxPieceTable*, std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator>>
      FBookmarkIteratorCache;
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> FBookmarkIterator;
  bool FExportToPdf = false;
};

// The permissions' brackets, in the row's permission boxes.
class TdxRangePermissionBoxCalculator : public TdxBookmarkBoxCalculator {
public:
  using TdxBookmarkBoxCalculator::TdxBookmarkBoxCalculator;

protected:
  TdxBookmarkBoxCollection& GetBookmarkBoxCollection(TdxRow& ARow) const override {
    return ARow.GetRangePermissionBoxes();
  }
  void ClearBookmarkBoxCollection(TdxRow& ARow) const override { ARow.ClearRangePermissionBoxes(); }
  // Unless permissions are hidden.
  bool ShouldCalculate() const override;
  // The permissions the user may see.
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateBookmarkBoundaryIterator() const override;
  // The highlight brackets' colour under protection, else the brackets'.
  TdxAlphaColor GetBoxColor() const override;
};
