#pragma once

// How much room a line between rows takes below itself before the text of the row below
// starts: the borders that run along it and the top margins of the cells under it.

#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"

#include <cstdint>
#include <memory>

class TdxDocumentModelUnitToLayoutUnitConverter;

class TdxBottomTextIndentCalculatorBase {
public:
  TdxBottomTextIndentCalculatorBase(const TdxBottomTextIndentCalculatorBase&) = delete;
  TdxBottomTextIndentCalculatorBase& operator=(const TdxBottomTextIndentCalculatorBase&) = delete;
  virtual ~TdxBottomTextIndentCalculatorBase() = default;

  // The spacing kind when the row at the line is spaced, else the kind for a line above a
  // row or the one for the line under the last row.
  static std::unique_ptr<TdxBottomTextIndentCalculatorBase> CreateCalculator(
      const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, TdxTable& ATable, int32_t ARowSeparatorIndex);

  // Layout units; ABorders receives the line's resolved segments (none for spaced rows),
  // which the caller keeps in the new anchor.
  int32_t CalculateBottomTextIndent(std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders);

  int32_t RowIndex() const { return FRowIndex; }
  int32_t RowSeparatorIndex() const { return FRowSeparatorIndex; }

protected:
  TdxBottomTextIndentCalculatorBase(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, TdxTable& ATable,
                                    int32_t ARowSeparatorIndex);

  // Model units.
  virtual int32_t CalculateBottomTextIndentCore(std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) = 0;
  TdxTable& Table() const { return *FTable; }

private:
  int32_t FRowIndex;
  int32_t FRowSeparatorIndex;
  const TdxDocumentModelUnitToLayoutUnitConverter* FConverter;
  TdxTable* FTable;
};

// The line above a row of cells sharing borders: the widest border plus the top margin
// of the cell below it.
class TdxNoSpacingBottomTextIndentCalculator : public TdxBottomTextIndentCalculatorBase {
public:
  TdxNoSpacingBottomTextIndentCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, TdxTable& ATable,
                                         int32_t ARowSeparatorIndex)
      : TdxBottomTextIndentCalculatorBase(AConverter, ATable, ARowSeparatorIndex) {}

protected:
  int32_t CalculateBottomTextIndentCore(std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) override;
  virtual TdxHorizontalCellBordersInfoList GetBordersInfo() const;
  // Model units; only segments that carry a border are asked.
  virtual int32_t GetBottomTextIndentForCell(const TdxHorizontalCellBordersInfo& ASegment) const;
};

// The line under the last row: the widest bottom border of the cells above it.
class TdxNoSpacingLastAnchorBottomTextIndentCalculator final : public TdxNoSpacingBottomTextIndentCalculator {
public:
  using TdxNoSpacingBottomTextIndentCalculator::TdxNoSpacingBottomTextIndentCalculator;

protected:
  TdxHorizontalCellBordersInfoList GetBordersInfo() const override;
  int32_t GetBottomTextIndentForCell(const TdxHorizontalCellBordersInfo& ASegment) const override;
};

// Spaced rows: the bottom borders above, the top borders and margins below and the spacing.
class TdxSpacingBottomTextIndentCalculator final : public TdxBottomTextIndentCalculatorBase {
public:
  TdxSpacingBottomTextIndentCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, TdxTable& ATable,
                                       int32_t ARowSeparatorIndex)
      : TdxBottomTextIndentCalculatorBase(AConverter, ATable, ARowSeparatorIndex) {}

protected:
  int32_t CalculateBottomTextIndentCore(std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) override;
  // Above the first row the table's top border.
  int32_t GetMaxBottomBorderCell(int32_t ARowIndex) const;
  // Below the last row the table's bottom border.
  int32_t GetMaxTopBorderCell(int32_t ARowIndex) const;
};
