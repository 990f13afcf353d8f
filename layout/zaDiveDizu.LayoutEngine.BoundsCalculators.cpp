/*
 * Converts a section's page settings from model units to layout-unit rectangles, going from the
 * page to its text area to the text columns. The text area is worked out first and passed in as
 * the bounds the columns divide; CalculateFirstColumnWidth runs that chain for callers who need
 * just one width. The calculators keep only a pointer to the unit converter, which has to outlive
 * them.
 */
#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"

#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"

#include <cstdlib>

TdxRect TdxPageBoundsCalculator::CalculatePageBounds(const TdxSection& ASection) const {
  const TdxSectionPage& page = ASection.Page();
  return {0, 0, FUnitConverter->ToLayoutUnits(page.GetWidth()), FUnitConverter->ToLayoutUnits(page.GetHeight())};
}

TdxRect TdxPageBoundsCalculator::CalculatePageClientBounds(const TdxSection& ASection) const {
  const TdxSectionPage& page = ASection.Page();
  const TdxSectionMargins& margins = ASection.Margins();
  const auto layout = [this](int32_t AValue) { return FUnitConverter->ToLayoutUnits(AValue); };
  TdxRect bounds{layout(margins.GetLeft()), layout(std::abs(margins.GetTop())), layout(page.GetWidth() - margins.GetRight()),
                 layout(page.GetHeight() - std::abs(margins.GetBottom()))};
  // A page with a line grid holds whole grid lines, centred in the text area.
  const int32_t pitch = layout(ASection.GeneralSettings().GetLineGridPitch());
  // An area no taller than one pitch is left alone: at height 20 and pitch 30 the remainder would
  // be the whole 20 and the area would shrink to nothing.
  if (pitch > 0 && bounds.Height() > pitch) {
    const int32_t rest = bounds.Height() % pitch;
    // With height 1001 and pitch 30 the remainder is 11: 5 goes to the top, 6 to the bottom, and
    // 990 units, 33 lines, stay.
    bounds.Top += rest / 2;
    bounds.Bottom -= rest - rest / 2;
  }
  return bounds;
}

TdxRectList TdxColumnsBoundsCalculator::Calculate(const TdxSection& ASection, const TdxRect& ABounds) const {
  const TdxSectionColumns& columns = ASection.Columns();
  TdxRectList result;
  if (columns.GetEqualWidthColumns())
    PopulateEqualWidthColumnsBounds(result, ABounds, FUnitConverter->ToLayoutUnits(columns.GetSpace()),
                                    columns.GetColumnCount());
  else
    PopulateColumnsBounds(result, ABounds, columns.GetColumns());
  return result;
}

void TdxColumnsBoundsCalculator::PopulateEqualWidthColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds,
                                                                 int32_t ASpace, int32_t ACount) const {
  if (ACount <= 0) {
    AResult.push_back(ABounds);
    return;
  }
  const int32_t width = ABounds.Width() - ASpace * (ACount - 1);
  int32_t left = ABounds.Left;
  for (int32_t i = 0; i < ACount; ++i) {
    // The first columns take the remainder one unit each, so the last one ends on the area's right
    // edge. Width 1001 with three columns and spacing 20 leaves 961: widths 321, 320, 320 at lefts
    // 0, 341, 681.
    const int32_t partWidth = width / ACount + (i < width % ACount ? 1 : 0);
    AResult.push_back({left, ABounds.Top, left + partWidth, ABounds.Bottom});
    left += partWidth + ASpace;
  }
}

void TdxColumnsBoundsCalculator::PopulateColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds,
                                                       const TdxColumnInfoCollection& AColumns) const {
  if (AColumns.empty()) {
    AResult.push_back(ABounds);
    return;
  }
  int32_t left = ABounds.Left;
  for (const TdxColumnInfo& column : AColumns) {
    const int32_t width = FUnitConverter->ToLayoutUnits(column.GetWidth());
    AResult.push_back({left, ABounds.Top, left + width, ABounds.Bottom});
    left += FUnitConverter->ToLayoutUnits(column.GetSpace()) + width;
  }
}

int32_t CalculateFirstColumnWidth(const TdxSection& ASection,
                                  const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter) {
  const TdxRect client = TdxPageBoundsCalculator(AUnitConverter).CalculatePageClientBounds(ASection);
  // Taking front() is sound because both ways of filling the list add the whole area when no
  // columns are set.
  return TdxColumnsBoundsCalculator(AUnitConverter).Calculate(ASection, client).front().Width();
}
