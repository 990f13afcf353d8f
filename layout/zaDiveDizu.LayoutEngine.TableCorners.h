#pragma once

// How the junction of table borders is drawn: the winning border's line count picks a
// none, single, double or triple corner, and a multi-line corner paints the bands of
// its pattern where the lines of the borders that meet there run.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class IdxDocumentLayoutExporter;
class TdxBorderInfo;
class TdxDocumentModelUnitToLayoutUnitConverter;

// Rows of cells, true where painted; rows follow the corner's heights, columns its widths.
using TdxCornerPattern = std::vector<std::vector<bool>>;

class TdxCornerViewInfoBase {
public:
  TdxCornerViewInfoBase(const TdxCornerViewInfoBase&) = delete;
  TdxCornerViewInfoBase& operator=(const TdxCornerViewInfoBase&) = delete;
  virtual ~TdxCornerViewInfoBase() = default;

  // The borders at left and right are the horizontal lines ending in the corner, those
  // at top and bottom the vertical ones; any may be missing. Sizes in model units.
  static std::unique_ptr<TdxCornerViewInfoBase> CreateCorner(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
                                                             const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                                             const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom,
                                                             int32_t ACellSpacing) {
    return CreateCorner(TdxCornerViewInfoType::Normal, AConverter, ALeft, ATop, ARight, ABottom, ACellSpacing);
  }
  static std::unique_ptr<TdxCornerViewInfoBase> CreateCorner(TdxCornerViewInfoType ACornerType,
                                                             const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
                                                             const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                                             const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom,
                                                             int32_t ACellSpacing);

  virtual TdxAlphaColor GetColor() const = 0;
  virtual void Export(IdxDocumentLayoutExporter& AExporter, int32_t AX, int32_t AY);

  // Layout units.
  float WidthF() const { return FWidthF; }
  float HeightF() const { return FHeightF; }
  int32_t GetWidth() const { return static_cast<int32_t>(FWidthF); }
  int32_t GetHeight() const { return static_cast<int32_t>(FHeightF); }
  TdxCornerViewInfoType CornerType() const { return FCornerType; }
  const TdxCornerPattern& Pattern() const { return FPattern; }
  // The band edges of the pattern's columns and rows, as fractions 0 .. 1.
  const std::vector<float>& Widths() const { return FWidths; }
  const std::vector<float>& Heights() const { return FHeights; }

protected:
  TdxCornerViewInfoBase(TdxCornerViewInfoType ACornerType, float AWidth, float AHeight)
      : FWidthF(AWidth), FHeightF(AHeight), FCornerType(ACornerType) {}

  float FWidthF;
  float FHeightF;
  TdxCornerViewInfoType FCornerType;
  TdxCornerPattern FPattern;
  std::vector<float> FWidths;
  std::vector<float> FHeights;
};

// Where no line meets: nothing is drawn.
class TdxNoneLineCornerViewInfo final : public TdxCornerViewInfoBase {
public:
  TdxNoneLineCornerViewInfo() : TdxCornerViewInfoBase(TdxCornerViewInfoType::Normal, 0, 0) {}
  TdxAlphaColor GetColor() const override { return 0; }
  void Export(IdxDocumentLayoutExporter&, int32_t, int32_t) override {}
};

class TdxSingleLineCornerViewInfo final : public TdxCornerViewInfoBase {
public:
  // The colour is the first present border's; none present is the internal error.
  TdxSingleLineCornerViewInfo(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight,
                              const TdxBorderInfo* ABottom, float AWidth, float AHeight,
                              TdxCornerViewInfoType ACornerType);
  TdxAlphaColor GetColor() const override { return FColor; }

private:
  TdxAlphaColor FColor;
};

// The masks of one line count, built once.
struct TdxCornerMasks {
  TdxCornerPattern Vertical, Horizontal, Common, Left, Right, Top, Bottom;
};

class TdxMultiLineCornerViewInfoBase : public TdxCornerViewInfoBase {
public:
  TdxMultiLineCornerViewInfoBase(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight,
                                 const TdxBorderInfo* ABottom, float AWidth, float AHeight,
                                 TdxCornerViewInfoType ACornerType);

  TdxAlphaColor GetColor() const override { return FColor; }
  // Fills the pattern and its band edges from the borders that meet.
  virtual void CreatePattern(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight,
                             const TdxBorderInfo* ABottom);
  virtual const TdxCornerMasks& Masks() const = 0;
  const TdxCornerPattern& GetVerticalBordersMask() const { return Masks().Vertical; }
  const TdxCornerPattern& GetHorizontalBordersMask() const { return Masks().Horizontal; }
  const TdxCornerPattern& GetCommonBorderMask() const { return Masks().Common; }
  const TdxCornerPattern& GetLeftBorderMask() const { return Masks().Left; }
  const TdxCornerPattern& GetRightBorderMask() const { return Masks().Right; }
  const TdxCornerPattern& GetTopBorderMask() const { return Masks().Top; }
  const TdxCornerPattern& GetBottomBorderMask() const { return Masks().Bottom; }

protected:
  // Cell by cell AND over the pattern's square.
  void Intersect(const TdxCornerPattern& AMask);

private:
  TdxAlphaColor FColor;
};

class TdxDoubleLineCornerViewInfo final : public TdxMultiLineCornerViewInfoBase {
public:
  using TdxMultiLineCornerViewInfoBase::TdxMultiLineCornerViewInfoBase;
  const TdxCornerMasks& Masks() const override;
};

class TdxTripleLineCornerViewInfo final : public TdxMultiLineCornerViewInfoBase {
public:
  using TdxMultiLineCornerViewInfoBase::TdxMultiLineCornerViewInfoBase;
  // Where a line meets the others from one side only, the middle band of the missing
  // side stays open.
  void CreatePattern(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop, const TdxBorderInfo* ARight,
                     const TdxBorderInfo* ABottom) override;
  const TdxCornerMasks& Masks() const override;
};
