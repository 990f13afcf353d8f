/*
 * Checks three parts of the DOC format against bytes built by hand: the document properties
 * record, DTTM dates and font name entries. Records go through FromStream, and their fields are
 * compared with bits placed at known offsets. Writing then runs the other way, so a field that is
 * read from one place and written to another shows up as a byte difference. Damaged input has two
 * outcomes here: a record cut early raises the invalid file message, while a slightly short one
 * falls back to defaults.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"

#include "DocTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;
using TRestart = TzaDiveDizuLineNumberingRestart;

// The stream ends with this call, so the record it returns must already hold whatever the tests
// ask of it later.
std::unique_ptr<TdxDocDocumentProperties> ReadDop(const TBytes& ABytes, int32_t AOffset = 0) {
  TReaderOf stream(ABytes);
  return TdxDocDocumentProperties::FromStream(stream.Reader, AOffset);
}

TBytes WrittenDop(const TdxDocDocumentProperties& ADop) {
  return Written([&](const TdxBinaryWriter& W) { ADop.Write(W); });
}

// 0x22 is binary 0010 0010. Bit 0 is clear, so odd and even pages do not differ, and bits 5-6 hold
// 1, the bottom of the page. Widow control keeps its bit in place, which is why it reads as 2 and
// not as 1.
TEST(DocDocumentProperties, TheFirstByteHoldsPagesWidowsAndFootnotePosition) {
  TBytes bytes(616);
  bytes[0] = 0x22;
  const auto dop = ReadDop(bytes);
  EXPECT_FALSE(dop->GetDifferentOddAndEvenPage());
  EXPECT_EQ(dop->FWidowControl, 2);
  EXPECT_EQ(dop->FFootNotePosition, TdxFootNotePosition::BottomOfPage);
}

TEST(DocDocumentProperties, NotePositionAndRestartCodes) {
  struct TCase {
    uint8_t Code;
    TdxFootNotePosition Position;
    TRestart Restart;
  };
  // Position and restart share the codes 0 to 3, but restart has no meaning for 3 and falls back
  // to Continuous.
  const TCase cases[] = {{0, TdxFootNotePosition::EndOfSection, TRestart::Continuous},
                         {1, TdxFootNotePosition::BottomOfPage, TRestart::NewSection},
                         {2, TdxFootNotePosition::BelowText, TRestart::NewPage},
                         {3, TdxFootNotePosition::EndOfDocument, TRestart::Continuous}};
  for (const TCase& c : cases) {
    TBytes bytes(616);
    // The footnote position sits in bits 5-6 of the first byte, the endnote position in bits 0-1
    // of the word at 54. The words at 2 and 52 hold the restart code in bits 0-1 and the first
    // number above it. Code 2 thus gives 0x40, 2 + 20 = 22, 2 + 28 = 30 and 0x8002.
    bytes[0] = static_cast<uint8_t>(c.Code << 5);
    Put16(bytes, 2, static_cast<uint16_t>(c.Code | (5 << 2)));
    Put16(bytes, 52, static_cast<uint16_t>(c.Code | (7 << 2)));
    Put16(bytes, 54, static_cast<uint16_t>(c.Code | 0x8000));
    const auto dop = ReadDop(bytes);
    EXPECT_EQ(dop->FFootNotePosition, c.Position) << int(c.Code);
    EXPECT_EQ(dop->FEndNotePosition, c.Position) << int(c.Code);
    EXPECT_EQ(dop->FFootNoteNumberingRestartType, c.Restart) << int(c.Code);
    EXPECT_EQ(dop->FEndNoteNumberingRestartType, c.Restart) << int(c.Code);
    EXPECT_EQ(dop->FFootnoteInitialNumber, 5);
    EXPECT_EQ(dop->FEndnoteInitialNumber, 7);
    EXPECT_EQ(dop->FIncludeFootnotesAndEndNotesInWordsCount, 0x8000);
    EXPECT_EQ(dop->FShadeFormFields, 0);
  }
}

TEST(DocDocumentProperties, TheDefaultRecordIsWrittenAs616BytesAndReadsBack) {
  const auto dop = TdxDocDocumentProperties::CreateDefault();
  const TBytes written = WrittenDop(*dop);
  // An assertion that stops the test, since the checks below index the bytes up to offset 599.
  ASSERT_EQ(written.size(), 616u);
  EXPECT_EQ(written[0], 0x02 | (2 << 5));            // widow control, footnotes below text
  EXPECT_EQ(Get16(written, 2), 1 << 2);             // continuous, starting at 1
  EXPECT_EQ(Get16(written, 4), 0x0801);             // outline dirty save, hyphenate capitals
  EXPECT_EQ(Get16(written, 6), 0x1888);             // field results, TrueType, revision marks shown and printed
  EXPECT_EQ(Get16(written, 8), 0xF000);
  EXPECT_EQ(Get16(written, 14), 360);
  EXPECT_EQ(Get32(written, 28), 0u);                // never printed
  EXPECT_EQ(Get16(written, 52), 1);                 // endnotes restart each page
  EXPECT_EQ(Get16(written, 54), 0x9000);            // end of section, shading, notes counted
  EXPECT_EQ(Get16(written, 82), 1 | (100 << 3));    // outline view at 100 %
  EXPECT_EQ(Get32(written, 84), 0x0010F000u);
  EXPECT_EQ(Get32(written, 508), 0x0010F000u);
  EXPECT_EQ(Get16(written, 598), 3 << 4);           // read-only, not enforced
  const auto read = ReadDop(written);
  EXPECT_EQ(read->FFootNotePosition, TdxFootNotePosition::BelowText);
  EXPECT_EQ(read->FFootNoteNumberingRestartType, TRestart::Continuous);
  EXPECT_EQ(read->FWidowControl, 2);
  EXPECT_EQ(read->FProtectionType, TdxDocumentProtectionType::ReadOnly);
  // Comparing the whole record also covers the fields that have no check of their own above.
  EXPECT_EQ(WrittenDop(*read), written);
}

TEST(DocDocumentProperties, ProtectionIsReadOnlyFromALongRecord) {
  // 600 bytes is the shortest length that still contains the whole protection word at 598.
  TBytes bytes(600);
  Put32(bytes, 78, 0x11223344);
  Put16(bytes, 598, 0x0008 | (3 << 4) | 0x0080);
  const auto dop = ReadDop(bytes);
  // The hash lists the 32-bit value from its highest byte to its lowest.
  EXPECT_EQ(dop->FPasswordHash, (TBytes{0x11, 0x22, 0x33, 0x44}));
  EXPECT_TRUE(dop->GetEnforceProtection());
  EXPECT_EQ(dop->FProtectionType, TdxDocumentProtectionType::ReadOnly);
  EXPECT_TRUE(dop->GetDisplayBackgroundShape());
  const TBytes written = WrittenDop(*dop);
  EXPECT_EQ(Get32(written, 78), 0x11223344u);  // the key as it was read
  // The word at 6 was zero in the input, so this bit is derived from the enforced protection while
  // writing.
  EXPECT_EQ(Get16(written, 6) & 0x0010, 0x0010);  // enforced protection locks annotations
  EXPECT_EQ(Get16(written, 598), 0x0008 | (3 << 4) | 0x0080);

  // One byte less splits the word at 598. The record still reads, but without protection, and the
  // hash stays empty although its bytes at 78 are present.
  bytes.resize(599);
  const auto shortDop = ReadDop(bytes);
  EXPECT_TRUE(shortDop->FPasswordHash.empty());
  EXPECT_FALSE(shortDop->GetEnforceProtection());
  EXPECT_EQ(shortDop->FProtectionType, TdxDocumentProtectionType::None);
}

TEST(DocDocumentProperties, ARecordCutBeforeItsTypographyIsInvalid) {
  EXPECT_EQ(MessageOf([] { ReadDop(TBytes(300)); }), u"Invalid Doc file");
  // Here the record is complete, but the offset 700 lies past its 616 bytes.
  EXPECT_EQ(MessageOf([] { ReadDop(TBytes(616), 700); }), u"Invalid Doc file");
}

TEST(DocDateTime, DTTMsReadAndWrite) {
  // 1 January 1601 stands for "no date": zero and impossible dates read as this value, and it is
  // written back as zero.
  const TdxDateTime minDate = EncodeDateTime(1601, 1, 1);
  // Packs the minute in bits 0-5, the hour in 6-10, the day in 11-15, the month in 16-19 and the
  // years since 1900 from bit 20. 29 February 2024, 23:59 becomes 0x07C2EDFB, with 124 (0x7C) as
  // its year. Parts are not checked, so impossible dates can be built as long as each part fits
  // its bits, as hour 24 and month 13 do.
  const auto dttm = [](int32_t AYear, int32_t AMonth, int32_t ADay, int32_t AHour, int32_t AMinute) {
    return static_cast<uint32_t>(AMinute | (AHour << 6) | (ADay << 11) | (AMonth << 16) | ((AYear - 1900) << 20));
  };
  struct TCase {
    uint32_t Value;
    TdxDateTime Date;
  };
  // The last case also fills bits 29-31, the day of the week, which must not leak into the year or
  // change the date.
  const TCase cases[] = {
      {0, minDate},
      {dttm(2024, 0, 5, 1, 1), minDate},   // month 0
      {dttm(2024, 3, 0, 1, 1), minDate},   // day 0
      {dttm(2023, 2, 31, 10, 0), minDate},  // 31 February
      {dttm(2023, 2, 29, 10, 0), minDate},  // no leap day in 2023
      {dttm(2023, 5, 2, 24, 0), minDate},   // hour 24
      {dttm(2023, 5, 2, 10, 60), minDate},  // minute 60
      {dttm(2023, 13, 2, 10, 0), minDate},  // month 13
      {dttm(2024, 2, 29, 23, 59), EncodeDateTime(2024, 2, 29, 23, 59)},
      {dttm(1999, 12, 31, 8, 30) | (5u << 29), EncodeDateTime(1999, 12, 31, 8, 30)},
  };
  for (const TCase& c : cases) EXPECT_EQ(TdxDateTimeHelper::FromDTTM(c.Value), c.Date) << c.Value;
  EXPECT_EQ(TdxDateTimeHelper::ToDTTM(minDate), 0u);
  // The 30 seconds are dropped without rounding up, and the weekday bits are written as zero.
  EXPECT_EQ(TdxDateTimeHelper::ToDTTM(EncodeDateTime(2024, 2, 29, 23, 59, 30)), dttm(2024, 2, 29, 23, 59));
}

TEST(DocFontFamilyName, LongNamesAreCutBeforeTheirFirstComma) {
  struct TCase {
    std::u16string Name;
    std::u16string Expected;
  };
  // Fifty characters are too long to keep, so the name is cut at its first comma or, without one,
  // to 42 characters. A comma at index 19 leaves 19 letters. A comma at index 0 would leave
  // nothing, so that name is cut to 42 as well. U+0001 and U+FFFF are dropped even from short
  // names.
  const std::u16string fifty(50, u'a');
  std::u16string comma = fifty;
  comma[19] = u',';
  std::u16string leadingComma = fifty;
  leadingComma[0] = u',';
  const TCase cases[] = {
      {comma, std::u16string(19, u'a')},
      {leadingComma, leadingComma.substr(0, 42)},
      {fifty, fifty.substr(0, 42)},
      {u"Arial, Helvetica", u"Arial, Helvetica"},  // short names keep their commas
      {u"Ti\u0001mes\uFFFF", u"Times"},
  };
  for (const TCase& c : cases) {
    TdxDocFontFamilyName ffn;
    ffn.SetFontName(c.Name);
    EXPECT_EQ(ffn.FontName(), c.Expected);
  }
}

TEST(DocFontFamilyName, EntriesReadWithAndWithoutAnAlternativeName) {
  // The length byte does not count itself: 39 bytes of fixed fields, two per character and two for
  // the closing zero, so 51 for "Arial" in an entry of 52 bytes. It has to fit in one byte, which
  // limits the names to 107 characters together.
  const auto entry = [](uint8_t AIndex, const std::u16string& ANames) {
    return TByteBuilder()
        .U8({static_cast<uint8_t>(39 + 2 * ANames.size() + 2), 0x26})
        .U16(700)
        .U8({238, AIndex})
        .Zeros(34)
        .Chars(ANames)
        .U16(0)
        .Take();
  };
  TReaderOf plain(entry(0, u"Arial"));
  const auto arial = TdxDocFontFamilyName::FromStream(plain.Reader);
  EXPECT_EQ(arial->FontName(), u"Arial");
  EXPECT_TRUE(arial->AlternateFontName().empty());
  EXPECT_EQ(arial->FBaseWeight, 700);
  EXPECT_EQ(arial->FCharsetIdentifier, 238);
  // Reading must stop exactly at the end of the entry, because in a font table the next one would
  // begin there.
  EXPECT_EQ(plain.Reader.Position(), static_cast<int64_t>(plain.Stream.Size()));

  // The index 6 counts characters: "Arial" and its zero take 0 to 5, and "Helv" starts at 6. The
  // explicit length 10 is needed because the string would otherwise end at the inner zero.
  TReaderOf alternative(entry(6, std::u16string(u"Arial\0Helv", 10)));
  const auto both = TdxDocFontFamilyName::FromStream(alternative.Reader);
  EXPECT_EQ(both->FontName(), u"Arial");
  EXPECT_EQ(both->AlternateFontName(), u"Helv");
  EXPECT_EQ(alternative.Reader.Position(), static_cast<int64_t>(alternative.Stream.Size()));

  // Written back as read, the alternative name and its index included.
  const TBytes written = Written([&](const TdxBinaryWriter& W) { both->Write(W); });
  EXPECT_EQ(written, entry(6, std::u16string(u"Arial\0Helv", 10)));
}

// The family byte holds the pitch (bits 0-1) and the family (bits 4-6); the PANOSE
// number leads the 34 bytes after the header.
TEST(DocFontFamilyName, FamilyPitchAndPanoseReachTheDocumentFontTableAndAreWrittenBack) {
  const TdxPanose panose = {2, 11, 6, 3, 2, 2, 2, 2, 2, 4};
  const auto entry = [&](uint8_t AFamilyId) {
    return TByteBuilder()
        .U8({39 + 2 * 11 + 2, AFamilyId})
        .U16(400)
        .U8({0, 0})
        .Bytes(TBytes(panose.begin(), panose.end()))
        .Zeros(24)
        .Chars(u"TradeGothic")
        .U16(0)
        .Take();
  };
  // In 0x26 the low bits give pitch 2 and bits 4-6 give family 2. Bit 2 is set in these bytes too
  // but has no counterpart in the document font, so the writer has to supply it.
  const struct {
    uint8_t FamilyId;
    TdxFontFamilyKind Family;
    TdxFontPitchKind Pitch;
  } cases[] = {{0x26, TdxFontFamilyKind::Swiss, TdxFontPitchKind::Variable},
               {0x35, TdxFontFamilyKind::Modern, TdxFontPitchKind::Fixed},
               {0x16, TdxFontFamilyKind::Roman, TdxFontPitchKind::Variable},
               {0x74, TdxFontFamilyKind::Auto, TdxFontPitchKind::Default}};  // family 7 is none
  for (const auto& test : cases) {
    TReaderOf stream(entry(test.FamilyId));
    const TdxDocumentFont font = TdxDocFontFamilyName::FromStream(stream.Reader)->DocumentFont();
    EXPECT_EQ(font, (TdxDocumentFont{u"TradeGothic", {}, test.Family, test.Pitch, panose, 0})) << int(test.FamilyId);
    // The font now says Auto and no longer holds the 7, so this byte is not compared after
    // writing.
    if (test.FamilyId == 0x74) continue;
    // Starts from a new entry, so the weight 400, the zero character set and the zero padding must
    // come from its defaults or from SetDocumentFont.
    TdxDocFontFamilyName written;
    written.SetDocumentFont(font);
    EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { written.Write(W); }), entry(test.FamilyId)) << int(test.FamilyId);
  }
}

TEST(DocFontFamilyName, ALengthByteTooSmallForTheHeaderGivesAnEmptyName) {
  // A length of 10 is below the 39 bytes that precede the name, which leaves a negative room for
  // characters. This must give an empty name, not an exception or a huge count.
  TReaderOf stream(TByteBuilder().U8({10, 0}).U16(400).U8({0, 0}).Zeros(40).Take());
  EXPECT_TRUE(TdxDocFontFamilyName::FromStream(stream.Reader)->FontName().empty());
}

}  // namespace
