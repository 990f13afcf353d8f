/*
 * Asks ICU for a character's East Asian width, accepting only wide and fullwidth.
 */
#include "platform/Platform.EastAsianWidth.h"

#include <unicode/uchar.h>

bool IsFullWidthCharacter(char32_t ACh) {
  const int32_t width = u_getIntPropertyValue(static_cast<UChar32>(ACh), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}
