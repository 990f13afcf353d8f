#pragma once

// The table grid's widths calculator of the layout: a cell paragraph's widths come
// from its boxes (formatted first when they are not valid): the widest piece a row
// cannot break is the minimum, the widest line the maximum.

#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

class TdxBox;
class TdxBoxMeasurer;
class TdxParagraphBoxCollection;

class TdxTableWidthsCalculator : public TdxTableWidthsCalculatorBase {
public:
  TdxTableWidthsCalculator(TdxSimplePieceTable& APieceTable, TdxBoxMeasurer& AMeasurer, int32_t APercentBaseWidth);

  TdxWidthsContentInfo CalculateParagraphWidths(TdxSimpleParagraph& AParagraph) override;
  bool CanUseCachedTableLayoutInfo(const TdxTableLayoutInfo&) const override { return true; }
  std::unique_ptr<TdxTableLayoutInfo> CreateTableLayoutInfo(const TdxTableGrid& ATableGrid, int32_t AMaxTableWidth,
                                                            int32_t APercentBaseWidth, bool ASimpleView,
                                                            bool AAllowTablesToExtendIntoMargins) override;

  // Words and lines of formatted boxes: a word ends where a row may break.
  TdxWidthsContentInfo CalculateWidths(const TdxParagraphBoxCollection& ABoxes) const;

private:
  void EnsureBoxesValid(TdxSimpleParagraph& AParagraph);
  bool BreaksBetween(const TdxBox& ABox, const TdxBox& ANext, bool AAfterText) const;

  TdxSimplePieceTable* FPieceTable;
  TdxBoxMeasurer* FMeasurer;
};
