#include "model/zaDiveDizu.DocumentModel.PatternLine.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <array>

namespace {

using TUnderlineClass = TdxPatternLineClass<TdxUnderline>;
using TStrikeoutClass = TdxPatternLineClass<TdxStrikeout>;

// By TzaDiveDizuUnderlineType.
constexpr std::array<TUnderlineClass, 18> UnderlineClasses = {
    TUnderlineClass::Of<TdxUnderlineNone>(),
    TUnderlineClass::Of<TdxUnderlineSingle>(),
    TUnderlineClass::Of<TdxUnderlineDotted>(),
    TUnderlineClass::Of<TdxUnderlineDashed>(),
    TUnderlineClass::Of<TdxUnderlineDashDotted>(),
    TUnderlineClass::Of<TdxUnderlineDashDotDotted>(),
    TUnderlineClass::Of<TdxUnderlineDouble>(),
    TUnderlineClass::Of<TdxUnderlineHeavyWave>(),
    TUnderlineClass::Of<TdxUnderlineLongDashed>(),
    TUnderlineClass::Of<TdxUnderlineThickSingle>(),
    TUnderlineClass::Of<TdxUnderlineThickDotted>(),
    TUnderlineClass::Of<TdxUnderlineThickDashed>(),
    TUnderlineClass::Of<TdxUnderlineThickDashDotted>(),
    TUnderlineClass::Of<TdxUnderlineThickDashDotDotted>(),
    TUnderlineClass::Of<TdxUnderlineThickLongDashed>(),
    TUnderlineClass::Of<TdxUnderlineDoubleWave>(),
    TUnderlineClass::Of<TdxUnderlineWave>(),
    TUnderlineClass::Of<TdxUnderlineDashSmallGap>(),
};

constexpr std::array<TStrikeoutClass, 2> StrikeoutClasses = {
    TStrikeoutClass::Of<TdxStrikeoutSingle>(),
    TStrikeoutClass::Of<TdxStrikeoutDouble>(),
};

}  // namespace

const TdxUnderline& TdxUnderline::GetUnderlineNone() {
  static const TdxNoneUnderline UnderlineNone;
  return UnderlineNone;
}

TdxRect TdxUnderlineThinSize::CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const {
  return TdxRect::CreateSize(ARect.Left, ARect.Bottom - AThickness, ARect.Width(), AThickness);
}

TdxRect TdxUnderlineFullSize::CalcLineBounds(const TdxRect& ARect, int32_t) const { return ARect; }

TdxRect TdxUnderlineThickSize::CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const {
  return TdxRect::CreateSize(ARect.Left, ARect.Top, ARect.Width(), ARect.Height() - AThickness / 2);
}

TdxRect TdxStrikeoutSingleSize::CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const {
  return TdxRect::CreateSize(ARect.Left, ARect.Top, ARect.Width(), AThickness);
}

TdxRect TdxStrikeoutDoubleSize::CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const {
  return TdxRect::CreateSize(ARect.Left, ARect.Top - 3 * AThickness / 2, ARect.Width(), 3 * AThickness);
}

// TdxUnderlineRepository

TdxUnderlineRepository::TdxUnderlineRepository() { RegisterClasses(UnderlineClasses.data(), UnderlineClasses.size()); }

const TdxUnderline* TdxUnderlineRepository::GetPatternLineByType(TzaDiveDizuUnderlineType AType) const {
  const auto index = static_cast<size_t>(AType);
  if (index >= UnderlineClasses.size())
    TzaDiveDizuExceptions::ThrowArgumentException(u"UnderlineType", static_cast<int32_t>(index));
  return GetPatternLineByTypeInternal(UnderlineClasses[index].Id());
}

// TdxStrikeoutRepository

TdxStrikeoutRepository::TdxStrikeoutRepository() { RegisterClasses(StrikeoutClasses.data(), StrikeoutClasses.size()); }

const TdxStrikeout* TdxStrikeoutRepository::GetPatternLineByType(TzaDiveDizuStrikeoutType AType) const {
  if (AType == TzaDiveDizuStrikeoutType::Single) return GetPatternLineByTypeInternal(typeid(TdxStrikeoutSingle));
  if (AType == TzaDiveDizuStrikeoutType::Double) return GetPatternLineByTypeInternal(typeid(TdxStrikeoutDouble));
  throw EzaDiveDizuException(u"Error StrikeoutType");
}
