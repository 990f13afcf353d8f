#pragma once

// A section's page, text area and text columns as rectangles in layout units.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Geometry.h"

#include <vector>

using TdxRectList = std::vector<TdxRect>;

class TdxPageBoundsCalculator {
public:
  explicit TdxPageBoundsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}
  virtual ~TdxPageBoundsCalculator() = default;

  // From (0, 0), the page's size.
  virtual TdxRect CalculatePageBounds(const TdxSection& ASection) const;
  // Inside the margins; the top and bottom margins count by their absolute values.
  virtual TdxRect CalculatePageClientBounds(const TdxSection& ASection) const;

protected:
  const TdxDocumentModelUnitToLayoutUnitConverter& UnitConverter() const { return *FUnitConverter; }

private:
  const TdxDocumentModelUnitToLayoutUnitConverter* FUnitConverter;
};

class TdxColumnsBoundsCalculator {
public:
  explicit TdxColumnsBoundsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}
  virtual ~TdxColumnsBoundsCalculator() = default;

  // The section's text columns within ABounds, left to right. Custom widths that add up
  // to more than the area run past its right edge.
  virtual TdxRectList Calculate(const TdxSection& ASection, const TdxRect& ABounds) const;

protected:
  // ACount equal columns with ASpace between them; a count below 1 gives the whole area.
  virtual void PopulateEqualWidthColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds, int32_t ASpace,
                                               int32_t ACount) const;
  virtual void PopulateColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds,
                                     const TdxColumnInfoCollection& AColumns) const;
  const TdxDocumentModelUnitToLayoutUnitConverter& UnitConverter() const { return *FUnitConverter; }

private:
  const TdxDocumentModelUnitToLayoutUnitConverter* FUnitConverter;
};
