/*
 * Supplies the handlers behind the control words and symbols that stand for characters, and
 * registers them in a destination's lookup tables. Most handlers pass one character to
 * ParseCharWithoutDecoding, since it is already UTF-16 and needs no decoding. "tab" and "line"
 * choose their result when the word is read, from the document's capabilities and the import
 * options, so the tables hold no settings and can be shared.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.SpecialCharacters.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

// A handler inserting one fixed character, as the table's data.
template <char16_t Character>
void CharacterKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.ParseCharWithoutDecoding(Character);
}

template <char16_t Character>
void CharacterControlCharHandler(TdxRtfImporter& AImporter, char16_t) {
  AImporter.ParseCharWithoutDecoding(Character);
}

// An optional hyphen is dropped: printed where it stands, it would show in the middle of a line.
void OptionalHyphenCharHandler(TdxRtfImporter&, char16_t) {}

void TabKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.ParseCharWithoutDecoding(
      AImporter.GetDocumentModel()->GetDocumentCapabilities()->TabSymbolAllowed() ? u'\t' : u' ');
}

// The Paragraph case inserts no character but goes through the current destination's keyword
// dispatch, so that destination's "par" decides what a paragraph end means. The result is ignored.
void LineBreakKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  switch (AImporter.GetOptions().LineBreakSubstitute()) {
    case TdxLineBreakSubstitute::None: return AImporter.ParseCharWithoutDecoding(u'\v');
    case TdxLineBreakSubstitute::Space: return AImporter.ParseCharWithoutDecoding(u' ');
    case TdxLineBreakSubstitute::Paragraph: AImporter.GetDestination()->ProcessKeyword("par", 0, false); return;
  }
}

}  // namespace

void UnicodeCountKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter) {
  AImporter.GetPosition().RtfFormattingInfo().SetUnicodeCharacterByteCount(AHasParameter ? AParameterValue : 0);
}

// Add keeps the later handler of a repeated word, so a destination that needs its own version of
// one of these words must add it after this call.
void AddSpecialCharacterKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add({
      {"emdash", CharacterKeywordHandler<u'\u2014'>},
      {"endash", CharacterKeywordHandler<u'\u2013'>},
      {"lquote", CharacterKeywordHandler<u'\u2018'>},
      {"rquote", CharacterKeywordHandler<u'\u2019'>},
      {"ldblquote", CharacterKeywordHandler<u'\u201C'>},
      {"rdblquote", CharacterKeywordHandler<u'\u201D'>},
      {"bullet", CharacterKeywordHandler<u'\u2022'>},
      {"emspace", CharacterKeywordHandler<u'\u2003'>},
      {"enspace", CharacterKeywordHandler<u'\u2002'>},
      {"qmspace", CharacterKeywordHandler<u'\u2005'>},
      {"tab", TabKeywordHandler},
      {"line", LineBreakKeywordHandler},
      {"u", TzaDiveDizuRtfDestinationBase::UnicodeKeywordHandler},
      {"uc", UnicodeCountKeywordHandler},
  });
}

void AddSpecialControlChars(TdxControlCharTranslatorTable& ATable) {
  ATable.Add('\\', TzaDiveDizuRtfDestinationBase::EscapedCharHandler);
  ATable.Add('{', TzaDiveDizuRtfDestinationBase::EscapedCharHandler);
  ATable.Add('}', TzaDiveDizuRtfDestinationBase::EscapedCharHandler);
  ATable.Add('~', CharacterControlCharHandler<u'\u00A0'>);
  ATable.Add('_', CharacterControlCharHandler<u'-'>);
  // The empty handler still matters: the destination's own table is searched first, so a hit here
  // keeps the default table from being asked.
  ATable.Add('-', OptionalHyphenCharHandler);
}
