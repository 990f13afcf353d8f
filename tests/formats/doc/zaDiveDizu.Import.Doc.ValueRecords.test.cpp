/*
 * Checks how the small binary records of a DOC file turn into model values and back: colours,
 * shadings, borders, character formatting and the code tables behind the calculators. The tests
 * spell out the bytes of a record, read them with FromByteArray and compare the fields; where
 * writing matters, a writer collects the bytes again. Tests that apply a record to a model border
 * or convert widths use the fixture, which supplies a model and its unit converter. Several cases
 * are one-way on purpose, since different codes can read as the same value.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ValueRecords.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "DocCommandTestSupport.h"

#include <gtest/gtest.h>

using velmo::test::TBytes;

namespace {

// Records applied to model borders, in model units.
class DocValueRecordsInAModel : public velmo::test::TDocCommandTest {};

// Holds everything written so far, so two records written in a row come back as one joined array.
TBytes BytesOf(const TdxDocBinaryWriter& AWriter) { return AWriter.Bytes(); }

}  // namespace

TEST(DocValueRecords, ColorReferenceReadsAutomaticAsEmptyAndWritesEmptyAndTransparentAsAutomatic) {
  // The fourth byte decides: 0xFF means automatic, whatever the first three hold, and gives the
  // empty colour 0. With 0x00 the first three are red, green and blue, and the result is opaque.
  const struct {
    TBytes Bytes;
    TdxAlphaColor Color;
  } cases[] = {{{0x12, 0x34, 0x56, 0xFF}, 0}, {{0x12, 0x34, 0x56, 0x00}, 0xFF123456}};
  for (const auto& c : cases) EXPECT_EQ(TdxDocColorReference::FromByteArray(c.Bytes, 0).GetColor(), c.Color);

  // Empty and transparent white have no visible colour to store, so both go out with the automatic
  // mark in the fourth byte.
  for (TdxAlphaColor color : {TdxAlphaColor{0}, TdxAlphaColor{0x00FFFFFF}})
    EXPECT_EQ(TdxDocColorReference::BytesOf(color)[3], 0xFF) << color;
  EXPECT_EQ(TdxDocColorReference::BytesOf(0xFF123456), (std::array<uint8_t, 4>{0x12, 0x34, 0x56, 0x00}));
}

TEST(DocValueRecords, TableBorderColorIsEmptyOnlyWhenAllFourBytesAreFF) {
  EXPECT_EQ(TdxDocTableBorderColorReference::FromByteArray(TBytes{0xFF, 0xFF, 0xFF, 0xFF}, 0).GetColor(), 0u);
  // The plain colour reference would read these bytes as automatic; in a table border they are
  // opaque black, because only four bytes of 0xFF mean empty.
  EXPECT_EQ(TdxDocTableBorderColorReference::FromByteArray(TBytes{0x00, 0x00, 0x00, 0xFF}, 0).GetColor(), 0xFF000000);
}

TEST(DocValueRecords, Shading80ReadsIcoColoursAndPatternAndWritesIcoZeroForOtherColours) {
  // The low byte comes first. The foreground takes the lowest five bits, the background the next
  // five and the pattern the bits from 10 up, so 0x0401 splits into 1, 0 and 1.
  const TBytes word{0x01, 0x04};  // 0x0401: foreground ico 1, background ico 0, pattern 1
  const auto shading = TdxDocShadingDescriptor80::FromByteArray(word);
  EXPECT_EQ(shading.GetForeColor(), 0xFF000000);
  EXPECT_EQ(shading.GetBackgroundColor(), 0u);
  EXPECT_EQ(shading.GetShadingPattern(), 1);

  // Two bytes have room for an index but not for a free colour. 0xFF123456 is not among the
  // indexed colours, so it is written as index 0 and would read back as empty.
  TdxDocShadingDescriptor80 other;
  other.SetForeColor(0xFF123456);
  TdxDocBinaryWriter writer;
  other.Write(writer);
  EXPECT_EQ(BytesOf(writer), (TBytes{0x00, 0x00}));
}

TEST(DocValueRecords, ShadingReadsBothColourReferencesAndThePattern) {
  // Four bytes of foreground, four of background with the automatic mark, then the pattern with
  // its low byte first.
  const TBytes bytes{0x11, 0x22, 0x33, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x05, 0x00};
  const auto shading = TdxDocShadingDescriptor::FromByteArray(bytes);
  EXPECT_EQ(shading.GetForeColor(), 0xFF112233);
  EXPECT_EQ(shading.GetBackgroundColor(), 0u);
  EXPECT_EQ(shading.GetShadingPattern(), 5);
  TdxDocBinaryWriter writer;
  shading.Write(writer);
  EXPECT_EQ(BytesOf(writer), bytes);
}

// A percentage pattern shows its share of the foreground over the background (cut to whole
// steps), automatic colours as black over white; clear, solid and the drawn patterns show
// what the caller says.
TEST(DocValueRecords, APercentagePatternShowsItsShareOfTheForegroundOverTheBackground) {
  // Worked through: 10 percent black leaves 229.5 of 255 in each channel, cut to 229 or E5. Half
  // of 255 is 127.5, cut to 7F. 90 percent red over blue gives 229.5 red and 25.5 blue, cut to E5
  // and 19.
  const struct {
    TdxAlphaColor Fore, Back;
    int16_t Pattern;
    TdxAlphaColor Shown;
  } cases[] = {
      {0xFF000000, 0xFFFFFFFF, 3, 0xFFE5E5E5},                                    // 10 percent black over white
      {TdxDocConstants::EmptyColor, TdxDocConstants::EmptyColor, 8, 0xFF7F7F7F},  // 50 percent, automatic
      {0xFFFF0000, 0xFF0000FF, 13, 0xFFE50019},                                   // 90 percent red over blue
      {0xFF000000, 0xFFFFFFFF, 0, 0x12345678},                                    // clear
      {0xFF000000, 0xFFFFFFFF, 1, 0x12345678},                                    // solid
      {0xFF000000, 0xFFFFFFFF, 14, 0x12345678},                                   // a drawn pattern
  };
  for (const auto& c : cases) {
    TdxDocShadingDescriptor shading;
    shading.SetForeColor(c.Fore);
    shading.SetBackgroundColor(c.Back);
    shading.SetShadingPattern(c.Pattern);
    // The argument is a made-up colour that no blend here produces, so getting it back shows that
    // nothing was computed.
    EXPECT_EQ(shading.GetShownColor(0x12345678), c.Shown) << c.Pattern;
  }
}

TEST_F(DocValueRecordsInAModel, Border80ReadsRaisedWidthTypeColourAndSpaceDroppingTheShadow) {
  // Width 1 is raised to 2. The third byte is colour index 6, red. In 0x24 the low five bits are
  // the distance, 4, and the bit 0x20 is the shadow, which must not leak into the distance.
  const auto border = TdxBorderDescriptor97::FromByteArray(TBytes{0x01, 0x01, 0x06, 0x24});
  EXPECT_EQ(border.FWidth, 2);
  EXPECT_EQ(TdxDocBorderCalculator::MapToBorderLineStyle(border.FStyle), TdxBorderLineStyle::Single);
  EXPECT_EQ(border.FBorderColor, 0xFFFF0000);
  EXPECT_EQ(border.FDistance, 4);
  EXPECT_FALSE(border.FNotUseBorder);
}

TEST_F(DocValueRecordsInAModel, Border80OfZerosIsNotUsedAndLeavesTheDestinationUntouched) {
  TdxTableProperties properties(Model.GetMainPart());
  auto& top = properties.Borders().GetTopBorder();
  // The values set here differ from those of an empty border, so a border left alone can be told
  // from one that was reset.
  top.SetWidth(40);
  top.SetStyle(TdxBorderLineStyle::Double);

  const auto notUsed = TdxBorderDescriptor97::FromByteArray(TBytes{0, 0, 0, 0});
  EXPECT_TRUE(notUsed.FNotUseBorder);
  notUsed.ApplyProperties(top, Units());
  EXPECT_EQ(top.GetWidth(), 40);
  EXPECT_EQ(top.GetStyle(), TdxBorderLineStyle::Double);

  // All ones is the opposite of all zeros: zeros mean that the record says nothing, ones mean an
  // explicit empty border that clears style, width and colour.
  TdxBorderDescriptor97::FromByteArray(TBytes{0xFF, 0xFF, 0xFF, 0xFF}).ApplyProperties(top, Units());
  EXPECT_EQ(top.GetStyle(), TdxBorderLineStyle::None);
  EXPECT_EQ(top.GetWidth(), 0);
  EXPECT_EQ(top.GetColor(), 0u);
}

TEST_F(DocValueRecordsInAModel, BorderWidthsGoInEighthsOfAPointAndClampAtOneByte) {
  // A point is 20 twips, so twips times 8 divided by 20 gives eighths: 15 becomes 6. 637 gives
  // 254.8 and is cut to 254, 638 gives 255.2 and is cut to 255, and 5000 would give 2000, which
  // does not fit in the byte and stops at 255.
  const struct {
    int32_t Twips;
    uint8_t Eighths;
  } cases[] = {{15, 6}, {637, 254}, {638, 255}, {5000, 255}};
  for (const auto& c : cases) {
    TdxBorderInfo info;
    info.SetStyle(TdxBorderLineStyle::Single);
    info.SetWidth(Twips(c.Twips));
    TdxBorderDescriptor97 border;
    border.ConvertFromBorderInfo(info, Units());
    EXPECT_EQ(border.FWidth, c.Eighths) << c.Twips;
  }
  EXPECT_EQ(DocBorderWidthToModelUnits(6, Units()), Twips(15));

  TdxBorderInfo wide;
  wide.SetWidth(Twips(5000));
  TdxBorderDescriptor descriptor;
  descriptor.ConvertFromBorderInfo(wide, Units());
  EXPECT_EQ(descriptor.FWidth, 255);
}

// The 8-byte border has no line and no space rather than the all-ones mark.
TEST(DocValueRecords, BorderWritesTheEmptyBorderWithoutTypeAndWidth) {
  TdxDocBinaryWriter writer;
  TdxBorderDescriptor97{}.Write(writer);
  TdxBorderDescriptor{}.Write(writer);
  EXPECT_EQ(BytesOf(writer), (TBytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}));
  // Offset 4 skips the four-byte record and reads the eight-byte one behind it.
  const auto read = TdxBorderDescriptor::FromByteArray(BytesOf(writer), 4);
  EXPECT_EQ(read.FStyle, 0);
  EXPECT_EQ(read.FOffset, 0);
}

TEST(DocValueRecords, BorderOf8BytesReadsWidthTypeAndFlags) {
  // Colour in four bytes, then width 8 and type 3. 0x65 packs three things: the low five bits are
  // the offset 5, 0x20 is the shadow and 0x40 the frame.
  const TBytes bytes{0x00, 0x00, 0xFF, 0x00, 0x08, 0x03, 0x65, 0x00};
  const auto border = TdxBorderDescriptor::FromByteArray(bytes);
  EXPECT_EQ(border.GetColor(), 0xFF0000FF);
  EXPECT_EQ(border.FWidth, 8);
  EXPECT_EQ(border.FStyle, 3);
  EXPECT_EQ(border.FOffset, 5);
  EXPECT_TRUE(border.FShadow);
  EXPECT_TRUE(border.FFrame);
  TdxDocBinaryWriter writer;
  border.Write(writer);
  EXPECT_EQ(BytesOf(writer), bytes);
}

TEST(DocValueRecords, StrikeoutTypeFollowsTheTogglesInOrder) {
  using S = TzaDiveDizuStrikeoutType;
  // The single toggle is resolved first and the double one works on its result. With 0x81 for
  // double, a strike of 1 stays Single, but a strike of 0 turns into Double. A double toggle of 0
  // does not remove a Double that 0x80 has kept from the base.
  const struct {
    uint8_t Strike, DoubleStrike;
    S Base, Result;
  } cases[] = {{0x81, 0, S::Single, S::None}, {0x81, 0, S::None, S::Single}, {0, 1, S::None, S::Double},
               {1, 0x81, S::None, S::Single},  {0x80, 0, S::Double, S::Double}, {0, 0x81, S::None, S::Double},
               {0, 0, S::Single, S::None}};
  for (const auto& c : cases)
    EXPECT_EQ(TdxDocCharacterFormattingHelper::CalcStriceoutType(c.Strike, c.DoubleStrike, c.Base), c.Result)
        << int(c.Strike) << " " << int(c.DoubleStrike);
}

TEST(DocValueRecords, TogglesResolveAgainstTheBaseValue) {
  // 0 is off, 1 is on, 0x80 takes the base value and 0x81 its opposite. Another value such as 2
  // counts as off, even over a base that is on.
  const struct {
    bool Base;
    uint8_t Toggle;
    bool Result;
  } cases[] = {{true, 0, false}, {false, 1, true}, {true, 0x80, true}, {true, 0x81, false}, {true, 2, false}};
  for (const auto& c : cases)
    EXPECT_EQ(TdxDocCharacterFormattingHelper::ConvertFromDocBoolWrapper(c.Base, c.Toggle), c.Result) << int(c.Toggle);
}

TEST(DocValueRecords, CharacterRecordDefaultsAndSizeCheck) {
  const auto record = TdxDocCharacterFormattingInfo::CreateDefault();
  EXPECT_EQ(record.FFontName, u"Times New Roman");
  // The size is kept in half points, so 24 is 12 points.
  EXPECT_EQ(record.GetDoubleFontSize(), 24);
  EXPECT_EQ(record.FBackColor, 0x00FFFFFFu);
  EXPECT_EQ(record.FStyleIndex, 10);
  TdxDocCharacterFormattingInfo copy = record;
  // Font names compare without regard to case, so records that differ only in this are still
  // equal.
  copy.FFontName = u"TIMES NEW ROMAN";
  EXPECT_TRUE(record.Equals(copy));
  EXPECT_THROW(copy.SetDoubleFontSize(0), EzaDiveDizuException);
  // 0x81 has no meaning without a base value, which is why such a record must be recognisable.
  copy.FHidden = 0x81;
  EXPECT_TRUE(copy.ContainsInvertedProperties());
}

TEST(DocValueRecords, MergedCharacterFormattingResolvesTogglesAndTakesTheRecordsValues) {
  TdxCharacterFormattingInfo base;
  // Bold and a single strikeout are on in the base so that the two 0x81 toggles have something to
  // turn off. Font name, size and colour carry no toggle and come from the record.
  base.SetFontBold(true);
  base.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single);
  auto record = TdxDocCharacterFormattingInfo::CreateDefault();
  record.FFontBold = 0x81;
  record.FStrike = 0x81;
  record.FForeColor = 0xFF00FF00;
  const auto merged = TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(record, base);
  EXPECT_FALSE(merged.GetFontBold());
  EXPECT_EQ(merged.GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::None);
  EXPECT_EQ(merged.GetFontName(), u"Times New Roman");
  EXPECT_EQ(merged.GetDoubleFontSize(), 24);
  EXPECT_EQ(merged.GetForeColor(), 0xFF00FF00);
}

// Every calculator both ways: each listed file code reads as its value, each listed
// value writes as its code, and the defaults stand for everything else.
template <class T>
void ExpectRoundTrips(const TdxDocCodeMap<T>& AMap, const char* AName) {
  // Reading and writing have separate lists because several codes may read as one value: border
  // codes 1 and 2 are both Single, yet Single can be written as just one code.
  for (const auto& pair : AMap.ReadPairs) EXPECT_EQ(AMap.ToValue(pair.Code), pair.Value) << AName << " " << pair.Code;
  for (const auto& pair : AMap.WritePairs) EXPECT_EQ(AMap.ToCode(pair.Value), pair.Code) << AName << " " << pair.Code;
}

TEST(DocCalculators, EveryCalculatorReadsAndWritesItsTable) {
  using T = TdxDocCalculatorTables;
  ExpectRoundTrips(T::ParagraphAlignment(), "alignment");
  ExpectRoundTrips(T::ListNumberAlignment(), "list alignment");
  ExpectRoundTrips(T::VerticalAlignment(), "vertical alignment");
  ExpectRoundTrips(T::WidthUnitType(), "width unit");
  ExpectRoundTrips(T::VerticalMergingState(), "vertical merging");
  ExpectRoundTrips(T::FootNotePosition(), "footnote position");
  ExpectRoundTrips(T::FootNoteNumberingRestart(), "footnote restart");
  ExpectRoundTrips(T::DocumentProtectionType(), "protection");
  ExpectRoundTrips(T::RangePermissionProtectionType(), "range permission");
  ExpectRoundTrips(T::NumberingFormat(), "numbering format");
  ExpectRoundTrips(T::BorderLineStyle(), "border style");
  ExpectRoundTrips(T::FrameWrapType(), "wrap type");
  // The loops above compare a table with its own pairs, so a pair that got lost would go
  // unnoticed; the count catches that here.
  EXPECT_EQ(T::NumberingFormat().ReadPairs.size(), 60u);
}

// Borders a DOC file holds beyond the double wave keep their kind both ways.
TEST(DocCalculators, DashedAndThreeDimensionalBordersKeepTheirCodes) {
  using BS = TdxBorderLineStyle;
  const std::pair<uint8_t, BS> borders[] = {{22, BS::DashSmallGap}, {23, BS::DashDotStroked}, {24, BS::ThreeDEmboss},
                                            {25, BS::ThreeDEngrave}, {26, BS::Outset},      {27, BS::Inset}};
  // The pairs are spelled out in the test, so a wrong entry in the calculator's own table fails
  // here although it would pass the round trip above.
  for (const auto& [code, style] : borders) {
    EXPECT_EQ(TdxDocBorderCalculator::MapToBorderLineStyle(code), style) << int(code);
    EXPECT_EQ(TdxDocBorderCalculator::MapToDocBorderLineStyle(style), code) << int(code);
  }
}

TEST(DocCalculators, CodesOutsideTheTablesTakeTheDefaults) {
  using NF = TzaDiveDizuNumberingFormat;
  using BS = TdxBorderLineStyle;
  EXPECT_EQ(TdxNumberingFormatCalculator::CalcNumberingFormat(40), NF::Decimal);
  EXPECT_EQ(TdxNumberingFormatCalculator::CalcNumberingFormat(200), NF::Decimal);
  EXPECT_EQ(TdxNumberingFormatCalculator::CalcNumberingFormatCode(NF::None), 255);
  EXPECT_EQ(TdxDocBorderCalculator::MapToBorderLineStyle(1), BS::Single);
  EXPECT_EQ(TdxDocBorderCalculator::MapToBorderLineStyle(2), BS::Single);
  EXPECT_EQ(TdxDocBorderCalculator::MapToBorderLineStyle(0x83), BS::Double);
  EXPECT_EQ(TdxDocBorderCalculator::MapToDocBorderLineStyle(BS::Thick), 0);
  EXPECT_EQ(TdxAlignmentCalculator::CalcParagraphAlignment(7), TzaDiveDizuParagraphAlignment::Justify);
  // Not a round trip: an unknown code reads as Both, but Both is written as 0.
  EXPECT_EQ(TdxAlignmentCalculator::CalcVerticalAlignment(9), TdxVerticalAlignment::Both);
  EXPECT_EQ(TdxAlignmentCalculator::CalcVerticalAlignmentTypeCode(TdxVerticalAlignment::Both), 0);
  EXPECT_EQ(TdxWidthUnitCalculator::CalcWidthUnitType(19), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(TdxMergingStateCalculator::CalcHorizontalMergingState(3), TdxMergingState::Continue);
  EXPECT_EQ(TdxMergingStateCalculator::CalcVerticalMergingState(2), TdxMergingState::Restart);
  EXPECT_EQ(TdxTextDirectionCalculator::CalcTextDirection(4), TdxTextDirection::LeftToRightTopToBottomRotated);
  EXPECT_EQ(TdxTextDirectionCalculator::CalcTextDirection(1), TdxTextDirection::TopToBottomRightToLeftRotated);
  EXPECT_EQ(TdxFootNotePositionCalculator::CalcFootNotePosition(9), TdxFootNotePosition::BottomOfPage);
  EXPECT_EQ(TdxFootNotePositionCalculator::CalcFootNotePositionTypeCodeForDocumentProperties(
                TdxFootNotePosition::EndOfDocument),
            0);
  EXPECT_EQ(TdxDocumentProtectionTypeCalculator::CalcDocumentProtectionTypeCode(TdxDocumentProtectionType::None), 7);
  EXPECT_EQ(TdxDocWrapTypeCalculator::MapToParagraphFrameWrapTypeStyle(3), TdxParagraphFrameTextWrapType::None);
}

TEST(DocValueRecords, IcoIndexOfTableColours) {
  EXPECT_EQ(TdxDocConstants::GetColorIndex(0xFFFF0000), 6);
  EXPECT_EQ(TdxDocConstants::GetColorIndex(0xFF0000FF), 2);
  // No index for this colour: -1 is what separates it from the table colours, and Shading80 writes
  // index 0 for it.
  EXPECT_EQ(TdxDocConstants::GetColorIndex(0xFF123456), -1);
  // 17 lies past the last indexed colour and gives the empty colour instead of failing.
  EXPECT_EQ(TdxDocConstants::ColorOfIco(17), 0u);
}
