#pragma once

// Character references of HTML text: the named entities and "&#…;" numbers.

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <string_view>
#include <unordered_map>

using TdxHtmlSpecialSymbolTable = std::unordered_map<TdxString, char16_t>;

class TdxHtmlSpecialSymbols {
public:
  TdxHtmlSpecialSymbols() = delete;

  // Never reaches the document, however the text is decoded.
  static constexpr char16_t SoftHyphen = 0x00AD;

  // The 250 entity names (case-sensitive) to their characters.
  static const TdxHtmlSpecialSymbolTable& GetSpecialSymbolTable();
  // The characters of one entity name (without "&", "#" and ";"), empty when it names
  // none. A number from 0 to 255 is a byte of code page 1252; a greater one a code
  // point, given as a surrogate pair beyond U+FFFF; surrogates and numbers past
  // U+10FFFF name nothing.
  static TdxString GetSpecialValue(std::u16string_view AName, bool AIsNumeric);
  // Every reference that resolves replaced by its character, the others kept as
  // written; soft hyphens removed.
  static TdxString ReplaceSpecialSymbols(std::u16string_view AText);
};
