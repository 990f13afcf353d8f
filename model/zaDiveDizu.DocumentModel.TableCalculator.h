#pragma once

// The column grid of a table: the columns, each with a width in layout units, such
// that every cell covers whole columns. It is built from the rows' column spans, the
// preferred widths of cells, rows and table, the widths of the cells' content (from a
// widths calculator), the widest the table may be and its layout type.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.WidthsInfo.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

// Which of two borders meeting between cells is drawn, and its width in model units.
class IdxTableBorderCalculator {
public:
  // None when both are none.
  virtual const TdxBorderInfo* GetVerticalBorderSource(const TdxTable& ATable, const TdxBorderInfo* AFirst,
                                                       const TdxBorderInfo* ASecond) const = 0;
  virtual int32_t GetActualWidth(const TdxBorderInfo& ABorder) const = 0;

protected:
  ~IdxTableBorderCalculator() = default;
};
const IdxTableBorderCalculator& GetTableBorderCalculator();

// The border line-style table and the border calculator over it live with the table
// model, so that the grid calculation, the readers and the layout all reach them.

// The bands of one line style across its thickness, in units of which the multiplier
// is the whole thickness.
struct TdxTableBorderInfo {
  int32_t FWidthDivider = 1;
  int32_t FWidthMultiplier = 1;
  std::vector<int32_t> CompoundArray;
  // The same edges as fractions 0 .. 1 of the thickness.
  std::vector<float> DrawingCompoundArray;
  int32_t LineCount = 0;

  static TdxTableBorderInfo Create(std::span<const int32_t> ACompoundArray, int32_t AWidthDivider);
  // The drawn thickness of a border of width AWidth (model units).
  int32_t GetActualWidth(int32_t AWidth) const {
    return static_cast<int32_t>(static_cast<int64_t>(AWidth) * FWidthMultiplier / FWidthDivider);
  }
};

// Stateless; the line-style table is built once and only read afterwards.
class TdxTableBorderCalculator final : public IdxTableBorderCalculator {
public:
  // Nil, None and Disabled stay; a style without its own info (an art border) is drawn Single.
  static TdxBorderLineStyle GetActualBorderLineStyle(TdxBorderLineStyle AStyle);
  static bool LineStyleInfosContainsKey(TdxBorderLineStyle AStyle);
  // None for a style without an info.
  static const TdxTableBorderInfo* LineStyleInfosTryGetValue(TdxBorderLineStyle AStyle);

  // Model units; 0 for a style drawn as nothing.
  int32_t GetActualWidth(const TdxBorderInfo& ABorder) const override;
  static int32_t GetActualWidth(const TdxBorderBase& ABorder) { return GetActualWidth(ABorder.GetStyle(), ABorder.GetWidth()); }
  static int32_t GetActualWidth(TdxBorderLineStyle AStyle, int32_t AWidth);
  static int32_t GetLineCount(const TdxBorderInfo& ABorder);
  static std::span<const float> GetDrawingCompoundArray(TdxBorderLineStyle AStyle);
  static std::span<const float> GetDrawingCompoundArray(const TdxBorderInfo& ABorder) {
    return GetDrawingCompoundArray(ABorder.GetStyle());
  }
  // The style's ordinal times its line count; Disabled outweighs everything.
  static int32_t CalculateWeight(const TdxBorderInfo& ABorder);
  static bool IsVisuallyAdjacentBorder(const TdxBorderInfo* ABorder1, const TdxBorderInfo* ABorder2,
                                       bool ASameDirection);
  // The heavier border, then the larger style, then the darker colour; the first on a tie.
  const TdxBorderInfo* GetVerticalBorderSource(const TdxTable& ATable, const TdxBorderInfo* AFirst,
                                               const TdxBorderInfo* ASecond) const override;
  // The same rule for callers without a table (corners): the table is never consulted.
  static const TdxBorderInfo* GetWinningBorder(const TdxBorderInfo* AFirst, const TdxBorderInfo* ASecond);
};

// The number of intervals an old span uses up, the iterator moved past them.
int32_t CalculateNewSpan(int32_t AOldSpan, TdxTableGridIntervalIterator& AIterator);

// Measures cells and tables for the grid.
class TdxTableWidthsCalculatorBase {
public:
  TdxTableWidthsCalculatorBase(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, int32_t APercentBaseWidth)
      : FConverter(&AConverter), FPercentBaseWidth(APercentBaseWidth) {}
  virtual ~TdxTableWidthsCalculatorBase() = default;

  const TdxDocumentModelUnitToLayoutUnitConverter& Converter() const { return *FConverter; }
  virtual int32_t GetPercentBaseWidth() const { return FPercentBaseWidth; }
  // The content's width plus margins, spacing and borders (model units) in layout units.
  virtual int32_t GetMaxWidth(const TdxWidthsContentInfo& AContent, int32_t AMargins, int32_t ASpacing,
                              int32_t ABorders) const;
  virtual int32_t GetMinWidth(const TdxWidthsContentInfo& AContent, int32_t AMargins, int32_t ASpacing,
                              int32_t ABorders) const;
  // Its own paragraphs and the tables nested directly in it.
  virtual TdxWidthsContentInfo CalculateCellContentWidthsCore(TdxTableCell& ACell, int32_t APercentBaseWidth,
                                                              bool ASimpleView);
  virtual TdxWidthsContentInfo CalculateParagraphWidths(TdxSimpleParagraph& AParagraph) = 0;
  virtual bool CanUseCachedTableLayoutInfo(const TdxTableLayoutInfo& ATableLayoutInfo) const = 0;
  // None when this calculator does not cache grids.
  virtual std::unique_ptr<TdxTableLayoutInfo> CreateTableLayoutInfo(const TdxTableGrid& ATableGrid,
                                                                    int32_t AMaxTableWidth, int32_t APercentBaseWidth,
                                                                    bool ASimpleView,
                                                                    bool AAllowTablesToExtendIntoMargins) = 0;

  // A continued cell is measured as the first cell of its merge group. Writes the
  // cell's layout content and container widths; widths are capped at 32767.
  TdxWidthsInfo CalculateCellWidths(TdxTableCell& ACell, int32_t APercentBaseWidth, bool ASimpleView);
  TdxWidthsContentInfo CalculateTableWidths(TdxTable& ATable, int32_t APercentBaseWidth, bool ASimpleView);
  // Model units converted, fiftieths of a percent of the base, otherwise 0.
  int32_t GetActualWidth(const TdxWidthUnit& AWidth, int32_t APercentBaseWidth) const;

  static constexpr int32_t MaxContentWidth = 0x7FFF;

private:
  int32_t CalculateBordersWidth(const TdxTableCell& ACell) const;

  const TdxDocumentModelUnitToLayoutUnitConverter* FConverter;
  int32_t FPercentBaseWidth;
};

// Measures nothing: a cell without measured content is as wide as its preferred width
// in model units, or 120 model units per column.
class TdxRtfTableWidthsCalculator : public TdxTableWidthsCalculatorBase {
public:
  // 100 % stands for 7200 model units.
  explicit TdxRtfTableWidthsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter)
      : TdxTableWidthsCalculatorBase(AConverter, AConverter.ToLayoutUnits(7200)) {}

  TdxWidthsContentInfo CalculateCellContentWidthsCore(TdxTableCell& ACell, int32_t APercentBaseWidth,
                                                      bool ASimpleView) override;
  // The model holds no layout boxes to measure a paragraph by.
  TdxWidthsContentInfo CalculateParagraphWidths(TdxSimpleParagraph&) override { return {}; }
  bool CanUseCachedTableLayoutInfo(const TdxTableLayoutInfo&) const override { return false; }
  std::unique_ptr<TdxTableLayoutInfo> CreateTableLayoutInfo(const TdxTableGrid&, int32_t, int32_t, bool,
                                                            bool) override {
    return nullptr;
  }

protected:
  TdxRtfTableWidthsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, int32_t APercentBaseWidth)
      : TdxTableWidthsCalculatorBase(AConverter, APercentBaseWidth) {}
};

// For joining tables: the content alone, without margins, spacing or borders.
class TdxJoinTableWidthsCalculator final : public TdxRtfTableWidthsCalculator {
public:
  TdxJoinTableWidthsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, int32_t APercentBaseWidth)
      : TdxRtfTableWidthsCalculator(AConverter, APercentBaseWidth) {}
  int32_t GetMaxWidth(const TdxWidthsContentInfo& AContent, int32_t, int32_t, int32_t) const override {
    return AContent.MaxWidth();
  }
  int32_t GetMinWidth(const TdxWidthsContentInfo& AContent, int32_t, int32_t, int32_t) const override {
    return AContent.MinWidth();
  }
};

// Operations on a grid of a fixed-layout table.
class TdxAutofitTableLayoutCalculator {
public:
  // Columns AFirstColumn..ALastColumn made ANewWidth wide together: first down to their
  // minimums in proportion to what each can give, then proportionally.
  static void CompressTableGrid(TdxTableGrid& AGrid, int32_t AFirstColumn, int32_t ALastColumn, int32_t ANewWidth);
};

// A row's place in the grid: its grid before and each cell's span, counted in grid
// columns (model spans realigned to the grid's intervals).
struct TdxRowGridSpans {
  int32_t GridBefore = 0;
  std::vector<int32_t> CellSpans;
};

class TdxTableGridCalculator {
public:
  TdxTableGridCalculator(TdxTableWidthsCalculatorBase& AWidthsCalculator, bool ASimpleView,
                         bool AAllowTablesToExtendIntoMargins, int32_t AMaxTableWidth)
      : FConverter(&AWidthsCalculator.Converter()), FMaxTableWidth(AMaxTableWidth),
        FTableWidthsCalculator(&AWidthsCalculator), FAllowTablesToExtendIntoMargins(AAllowTablesToExtendIntoMargins),
        FSimpleView(ASimpleView) {}

  // From the table's cached layout info when it was made for these parameters; a
  // caching widths calculator stores the new grid there.
  TdxTableGrid CalculateTableGrid(TdxTable& ATable, int32_t APercentBaseWidth);
  TdxTableGridIntervalList CalculateGridIntervals(const TdxTable& ATable, int32_t APercentBaseWidth) const;

  // The steps of a calculation.
  // Percentages and unset intervals become widths in layout units of APercentBaseWidth.
  void ApplyPercentWidth(TdxTableGridIntervalList& AIntervals, int32_t APercentBaseWidth);
  // The width an automatic table takes, at most APercentBaseWidth.
  int32_t CalculateEstimatedTableWidth(TdxTable& ATable, const TdxTableGridIntervalList& AIntervals,
                                       int32_t APercentBaseWidth);
  // AWidth is the grid's current width. A step whose pool of what columns can give or
  // take runs out hands the rest to the column at hand (never below its minimum).
  void EnlargeTableGridToPreferredWidth(TdxTableGrid& AGrid, int32_t AWidth, int32_t APreferredWidth) const;
  void CompressTableGridToColumnWidth(TdxTableGrid& AGrid, int32_t AWidth, int32_t ATarget) const;
  void CompressTableGridToPreferredWidth(TdxTableGrid& AGrid, int32_t AWidth, int32_t ATarget) const;
  bool Flex() const { return FFlex; }

private:
  void ApplyCellContentWidth(TdxTableGrid& AGrid, TdxTable& ATable, int32_t APercentBaseWidth);
  void AutofitTable(TdxTableGrid& AGrid, const TdxTable& ATable, int32_t APercentBaseWidth);
  TdxTableGridIntervalList CreateIntervals(const TdxTableRow& ARow) const;
  TdxTableGridInterval CreateTableGridInterval(const TdxWidthUnit& AWidth, int32_t AColumnSpan) const;
  std::vector<TdxRowGridSpans> RealignSpans(const TdxTable& ATable, const TdxTableGridIntervalList& AIntervals) const;
  void ApplyCellContentWidthWithoutSpan(TdxTableGrid& AGrid, TdxTableCell& ACell, int32_t AColumn,
                                        int32_t APercentBaseWidth);
  void ApplyCellContentWidthWithSpan(TdxTableGrid& AGrid, TdxTableCell& ACell, int32_t AStart, int32_t AEnd,
                                     int32_t APercentBaseWidth);
  void CompressRelativelySizedTable(TdxTableGrid& AGrid, const TdxTable& ATable) const;
  void ApplyMinimumWidthsOfCoveredColumns(TdxTableGrid& AGrid) const;
  void ReplaceCachedTableLayoutInfoIfNeeded(TdxTable& ATable, const TdxTableGrid& AGrid, int32_t APercentBaseWidth);

  const TdxDocumentModelUnitToLayoutUnitConverter* FConverter;
  int32_t FMaxTableWidth;
  TdxTableWidthsCalculatorBase* FTableWidthsCalculator;
  bool FAllowTablesToExtendIntoMargins;
  bool FSimpleView;
  bool FFlex = false;
  std::vector<TdxRowGridSpans> FSpans;
};

// Widths remembered around a structural change: per cell the sum of its columns, per
// row the width before its first cell.
using TdxCellWidths = std::map<const TdxTableCell*, int32_t>;
using TdxGridBeforeWidths = std::map<const TdxTableRow*, int32_t>;
struct TdxTableWidthsContainer {
  TdxCellWidths FCellWidths;
  TdxGridBeforeWidths FGridBeforeWidths;
  void Clear() {
    FCellWidths.clear();
    FGridBeforeWidths.clear();
  }
};

class TdxCustomTableColumnWidthCalculator {
public:
  virtual ~TdxCustomTableColumnWidthCalculator() = default;
  virtual std::vector<TdxTableGridColumn> GetTableGridColumns() = 0;
};

// The grid that remembered widths make: one column between each two neighbouring
// boundaries of any row (its grid before, then the end of each cell).
class TdxTableColumnKnownWidthCalculator final : public TdxCustomTableColumnWidthCalculator {
public:
  TdxTableColumnKnownWidthCalculator(const TdxTable& ATable, const TdxTableWidthsContainer& AContainer)
      : FTable(&ATable), FCellWidths(AContainer.FCellWidths), FGridBeforeWidths(AContainer.FGridBeforeWidths) {}
  std::vector<TdxTableGridColumn> GetTableGridColumns() override;

private:
  const TdxTable* FTable;
  TdxCellWidths FCellWidths;
  TdxGridBeforeWidths FGridBeforeWidths;
};
