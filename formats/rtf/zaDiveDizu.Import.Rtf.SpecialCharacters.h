#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

// The text destinations' special characters: the dashes, quotes, bullet and spaces,
// "tab", "line" (by the line-break substitute; as a paragraph it runs the current
// destination's "par"), and the Unicode words "u" and "uc".
void AddSpecialCharacterKeywords(TdxKeywordTranslatorTable& ATable);
// The text destinations' control symbols: the escaped "\", "{" and "}", "~" (no-break
// space), "_" (hyphen-minus) and "-" (an optional hyphen, dropped).
void AddSpecialControlChars(TdxControlCharTranslatorTable& ATable);

// "uc": the count of fallback characters after each "u" (0 without a parameter).
void UnicodeCountKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
