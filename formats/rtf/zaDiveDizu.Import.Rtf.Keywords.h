#pragma once

// The keyword banks of the RTF text destinations: character, paragraph, tab, list,
// border and frame keywords (shared by every destination that reads text or style
// definitions) and the keywords only the document body knows.

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

#include <cstddef>
#include <cstdint>

// "plain", "cs", then the character-property keywords.
void AddCommonCharacterKeywords(TdxKeywordTranslatorTable& ATable);
void AddCharacterPropertiesKeywords(TdxKeywordTranslatorTable& ATable);
// "par", "pard", "s", "yts", then the paragraph-property keywords.
void AddCommonParagraphKeywords(TdxKeywordTranslatorTable& ATable);
void AddParagraphPropertiesKeywords(TdxKeywordTranslatorTable& ATable);
// A carriage return or a line feed after a backslash: a paragraph mark.
void AddParagraphControlChars(TdxControlCharTranslatorTable& ATable);
void AddCommonTabKeywords(TdxKeywordTranslatorTable& ATable);
// "ls" and "ilvl".
void AddCommonNumberingListsKeywords(TdxKeywordTranslatorTable& ATable);

// The body's own: "rtf", "deff", the group openers, "page", "column", "deftab".
void AddDocumentKeywords(TdxKeywordTranslatorTable& ATable);
void AddDocumentProtectionKeywords(TdxKeywordTranslatorTable& ATable);
// Page size, margins, gutter and page-number start, written to the document
// defaults and the current section alike; "facingp", "viewbksp".
void AddDocumentPropertiesKeywords(TdxKeywordTranslatorTable& ATable);
// Comments are not imported: their groups are skipped.
void AddCommentKeywords(TdxKeywordTranslatorTable& ATable);
// Section breaks and settings of the section being read, with the header, footer and
// section note keywords.
void AddSectionKeywords(TdxKeywordTranslatorTable& ATable);
// The document-wide note settings and "footnote", which opens a note.
void AddDocumentNoteKeywords(TdxKeywordTranslatorTable& ATable);
// A keyword that opens a story of its own (a note, a header, a footer) needs a group
// of its own: at the document level it would take the rest of the body with it.
bool IsInsideGroup(const TdxRtfImporter& AImporter);

// Table structure ("intbl", "itap", "cell", "row" and their nested forms), then the
// table, row, cell and border properties.
void AddTableKeywords(TdxKeywordTranslatorTable& ATable);
// The properties alone, as a table style's definition reads them; the border
// attribute keywords also change a selected paragraph border.
void AddTablePropertiesKeywords(TdxKeywordTranslatorTable& ATable);
// The style of art border AIndex (from 1); None outside the table.
TdxBorderLineStyle RtfArtBorderStyle(int32_t AIndex);

template <size_t N>
void AddKeywordEntries(TdxKeywordTranslatorTable& ATable, const TdxKeywordTranslatorTable::TEntry (&AEntries)[N]) {
  for (const auto& [keyword, handler] : AEntries) ATable.Add(keyword, handler);
}

// The toggle rules of the keyword parameters.
namespace RtfToggle {
// On without a parameter or with one other than 0.
constexpr bool OnUnlessZero(int32_t AValue, bool AHasParameter) { return !AHasParameter || AValue != 0; }
// On without a parameter or with a positive one.
constexpr bool OnUnlessZeroOrNegative(int32_t AValue, bool AHasParameter) { return !AHasParameter || AValue > 0; }
}  // namespace RtfToggle

// The magnitude of a parameter; the most negative one gives the largest positive value
// instead of overflowing.
constexpr int32_t RtfMagnitude(int32_t AValue) {
  return AValue >= 0 ? AValue : AValue == INT32_MIN ? INT32_MAX : -AValue;
}
