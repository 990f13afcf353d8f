/*
 * Holds the class-wide default font; a size of 11 gives 22 half points, 10.7 gives 21.
 */
#include "model/zaDiveDizu.Platform.Font.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

TdxString TzaDiveDizuControlCompatibility::FDefaultFontName = u"Calibri";
float TzaDiveDizuControlCompatibility::FDefaultFontSize = 11.0f;

int32_t TzaDiveDizuControlCompatibility::DefaultDoubleFontSize() {
  return TdxRounding::Trunc(FDefaultFontSize * 2.0f);
}
