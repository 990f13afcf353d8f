// The bricks' line kinds, geometry and stored form.
#include "view/vuZEZaviRidiRuzadudAra.h"

#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo::test {
namespace {

using U = TzaDiveDizuUnderlineType;

// What a kind of underline must produce. Size is checked against a different getter for each
// class, and for a plain TdxLineBrick it is not checked at all.
struct TUnderlineCase {
  U Type;
  const char* Class;
  int32_t Size;  // line count, thickness or line width
  // Dash and gap lengths in turn, starting with a dash, in pixels at 96 per inch. Thick kinds keep
  // the lengths of their thin counterparts and differ in thickness.
  std::vector<uint16_t> Pattern;
  // The least height in screen pixels. It can exceed Size: two solid lines need 3, one for each
  // line and one for the gap between them.
  int32_t PatternSize;
};

// The last row casts 200 to the enumeration and expects the same plain brick as None, so an
// unmatched kind yields a brick that draws no pattern instead of an error.
const std::vector<TUnderlineCase> UnderlineCases{
    {U::None, "TdxLineBrick", 0, {}, 0},
    {U::Single, "TdxSolidLineBrick", 1, {}, 1},
    {U::Dotted, "TdxPatternLineBrick", 1, {2, 2}, 1},
    {U::Dashed, "TdxPatternLineBrick", 1, {8, 4}, 1},
    {U::DashDotted, "TdxPatternLineBrick", 1, {8, 2, 3, 2}, 1},
    {U::DashDotDotted, "TdxPatternLineBrick", 1, {6, 2, 2, 2, 2, 2}, 1},
    {U::Double, "TdxSolidLineBrick", 2, {}, 3},
    {U::HeavyWave, "TdxWavyLineBrick", 2, {}, 3},
    {U::LongDashed, "TdxPatternLineBrick", 1, {16, 8}, 1},
    {U::ThickSingle, "TdxSolidLineBrick", 2, {}, 3},
    {U::ThickDotted, "TdxPatternLineBrick", 2, {2, 2}, 2},
    {U::ThickDashed, "TdxPatternLineBrick", 2, {8, 4}, 2},
    {U::ThickDashDotted, "TdxPatternLineBrick", 2, {8, 2, 3, 2}, 2},
    {U::ThickDashDotDotted, "TdxPatternLineBrick", 2, {6, 2, 2, 2, 2, 2}, 2},
    {U::ThickLongDashed, "TdxPatternLineBrick", 2, {16, 8}, 2},
    {U::DoubleWave, "TdxDoubleWavyLineBrick", 1, {}, 5},
    {U::Wave, "TdxWavyLineBrick", 1, {}, 3},
    {U::DashSmallGap, "TdxPatternLineBrick", 1, {8, 2}, 1},
    {static_cast<U>(200), "TdxLineBrick", 0, {}, 0},
};

TEST(OfficeBricks, EachUnderlineKindMakesItsBrick) {
  for (const TUnderlineCase& c : UnderlineCases) {
    // A new page for each case, so that the item count of 1 shows that the factory itself added
    // the brick to the page.
    TdxOfficeBrick page(nullptr);
    const TdxLineBrick& brick = TdxLineBrick::CreateUnderlineBrick(page, c.Type, false);
    SCOPED_TRACE(static_cast<int>(c.Type));
    EXPECT_STREQ(brick.ClassName(), c.Class);
    EXPECT_EQ(brick.GetPatternSize(), c.PatternSize);
    EXPECT_EQ(page.DataItemCount(), 1);
    // The casts select the checks that fit the brick's class. The class name was compared first,
    // so a wrong class cannot pass by skipping them.
    if (auto* solid = dynamic_cast<const TdxSolidLineBrick*>(&brick)) {
      EXPECT_EQ(solid->LineCount(), c.Size);
    }
    if (auto* pattern = dynamic_cast<const TdxPatternLineBrick*>(&brick)) {
      EXPECT_EQ(pattern->Thickness(), c.Size);
      EXPECT_EQ(pattern->Pattern(), c.Pattern);
      // The factory's last argument sets the direction, and false was passed above.
      EXPECT_FALSE(pattern->Horizontal());
    }
    if (auto* wavy = dynamic_cast<const TdxWavyLineBrick*>(&brick)) {
      EXPECT_EQ(wavy->LineWidth(), c.Size);
    }
  }
}

TEST(OfficeBricks, StrikeoutsAreSolidBarsOrNothing) {
  TdxOfficeBrick page(nullptr);
  // A cast to a reference throws std::bad_cast on a mismatch, so the cast itself checks that the
  // brick is solid.
  EXPECT_EQ(dynamic_cast<TdxSolidLineBrick&>(TdxLineBrick::CreateStrikeoutBrick(page, TzaDiveDizuStrikeoutType::Single))
                .LineCount(),
            1);
  EXPECT_EQ(dynamic_cast<TdxSolidLineBrick&>(TdxLineBrick::CreateStrikeoutBrick(page, TzaDiveDizuStrikeoutType::Double))
                .LineCount(),
            2);
  EXPECT_STREQ(TdxLineBrick::CreateStrikeoutBrick(page, TzaDiveDizuStrikeoutType::None).ClassName(), "TdxLineBrick");
}

TEST(OfficeBricks, TwoBarsAreAThirdOfTheHeightAtTheTopAndAtTwoThirds) {
  TdxOfficeBrick page(nullptr);
  auto& brick = dynamic_cast<TdxSolidLineBrick&>(TdxLineBrick::CreateUnderlineBrick(page, U::ThickSingle, true));
  // The height is 29 - 20 = 9, a third of it 3: one bar from 20 to 23, a gap to 26 and the other
  // bar from 26 to 29.
  brick.SetBoundsRect({10, 20, 110, 29});
  EXPECT_EQ(brick.Bars(), (std::vector<TdxRect>{{10, 20, 110, 23}, {10, 26, 110, 29}}));
}

TEST(OfficeBricks, DashDottedDashesAreEightTwoThreeTwoPixelsScaledToTheCanvas) {
  TdxOfficeBrick page(nullptr);
  auto& brick = dynamic_cast<TdxPatternLineBrick&>(TdxLineBrick::CreateUnderlineBrick(page, U::DashDotted, true));
  brick.SetBoundsRect({0, 0, 20, 2});
  // A dash of 8, a gap to 10, a dash of 3 to 13 and a gap to 15. The pattern then starts again,
  // and its dash of 8 would end at 23 but is cut at the brick's right edge, 20.
  EXPECT_EQ(brick.Dashes(96), (std::vector<TdxRect>{{0, 0, 8, 2}, {10, 0, 13, 2}, {15, 0, 20, 2}}));
  // At 192 per inch every length doubles.
  EXPECT_EQ(brick.Dashes(192).front(), (TdxRect{0, 0, 16, 2}));
}

TEST(OfficeBricks, AWaveTenHighAndThirtyFiveWideHasFourPoints) {
  TdxOfficeBrick page(nullptr);
  auto& brick = dynamic_cast<TdxWavyLineBrick&>(TdxLineBrick::CreateUnderlineBrick(page, U::Wave, true));
  // The step along the line equals the height, 10, and the points alternate between top and
  // bottom. The next one would lie at x = 40, past the right edge at 35, so the wave stops at 30.
  EXPECT_EQ(brick.CalculatePoints({0, 0, 35, 10}),
            (std::vector<TdxPoint>{{0, 0}, {10, 10}, {20, 0}, {30, 10}}));
  brick.SetHorizontal(false);
  // Turned upright, the width of 10 is the step and the points alternate between left and right.
  // The next would be at y = 30, past 25.
  EXPECT_EQ(brick.CalculatePoints({0, 0, 10, 25}), (std::vector<TdxPoint>{{0, 0}, {10, 10}, {0, 20}}));
  // The brick is still upright, so the height of 0 is the wave's length. It yields no points, not
  // even a starting one.
  EXPECT_TRUE(brick.CalculatePoints({0, 0, 35, 0}).empty());
}

TEST(OfficeBricks, TheLineBricksLeastHeightIsItsPatternSizeInScreenPixels) {
  // 300 units to the inch: a screen pixel is 3 units.
  const TdxRect single = TdxPrintingDocumentExporter::LineBrickBounds({0, 100, 50, 101}, {5, 0, 45, 0}, 0, 3, 1);
  EXPECT_EQ(single, (TdxRect{5, 100, 45, 103}));
  // The third argument, now 1, moves the top down one pixel to 103, and a pattern size of 3 makes
  // the height 3 * 3 = 9, down to 112.
  const TdxRect twice = TdxPrintingDocumentExporter::LineBrickBounds({0, 100, 50, 101}, {5, 0, 45, 0}, 1, 3, 3);
  EXPECT_EQ(twice, (TdxRect{5, 103, 45, 112}));
  EXPECT_GE(twice.Height(), 3 * 3);
}

TEST(OfficeBricks, ConvertingCoordinatesScalesTheAdvanceWidths) {
  TdxOfficeBrick page(nullptr);
  auto& text = page.Add<TdxOfficeTextBrick>();
  text.SetText(u"ab", {3, 4}, {30, 45}, {0, 1});
  text.SetBoundsRect({0, 0, 75, 30});
  page.ConvertCoords(96, 300);
  // The factor is 96 / 300, and fractions are dropped: 30 gives 9.6, so 9, and 45 gives 14.4, so
  // 14. Widths are cut one by one, so their sum, 23, can fall short of the box's 24.
  EXPECT_EQ(text.GlyphWidths(), (std::vector<int32_t>{9, 14}));
  EXPECT_EQ(text.BoundsRect(), (TdxRect{0, 0, 24, 9}));
}

// The turn's centre scales with the brick, and the stored form keeps the turn.
TEST(OfficeBricks, ATurnedTextBrickKeepsItsTurnScaledAndStored) {
  TdxReport report;
  auto& page = report.AddPage<TdxOfficeBrick>({1000, 1000}, {});
  auto& text = page.Add<TdxOfficeRotatedTextBrick>();
  text.SetText(u"ab", {3, 4}, {30, 45}, {0, 1});
  text.SetBoundsRect({0, 0, 75, 30});
  text.SetRotation({{300, 600}, -45});
  page.ConvertCoords(96, 300);
  // 300 * 96 / 300 = 96 and 600 * 96 / 300 = 192. The angle is no length and stays at -45.
  EXPECT_EQ(text.Rotation().Centre, (TdxPoint{96, 192}));
  TdxMemoryStream stream;
  report.SaveToStream(stream);
  // Saving leaves the position at the end, so the stream is rewound before it is read.
  stream.SetPosition(0);
  TdxReport loaded;
  loaded.LoadFromStream(stream);
  const auto& back = dynamic_cast<const TdxOfficeRotatedTextBrick&>(loaded.Page(0).DataItem(0));
  EXPECT_EQ(back.Rotation().Centre, (TdxPoint{96, 192}));
  EXPECT_FLOAT_EQ(back.Rotation().Angle, -45);
  EXPECT_EQ(back.Text(), u"ab");
}

// A stored report of one page whose text brick claims AGlyphCount glyphs.
std::vector<uint8_t> StoredReport(int32_t AGlyphCount) {
  TdxReport report;
  auto& page = report.AddPage<TdxOfficeBrick>({100, 100}, {});
  page.Add<TdxOfficeTextBrick>().SetText(u"x", {7}, {12}, {0});
  TdxMemoryStream stream;
  report.SaveToStream(stream);
  std::vector<uint8_t> bytes = stream.TakeData();
  // The glyph count sits after the class name, the bounds and the data item's fields,
  // three integers before the text's length and units: find the count 1 before glyph 7.
  for (size_t i = 0; i + 8 <= bytes.size(); ++i)
    if (bytes[i] == 1 && bytes[i + 1] == 0 && bytes[i + 4] == 7 && bytes[i + 5] == 0 && bytes[i + 8] == 12) {
      // The count is written low byte first: 1000 becomes E8 03 00 00 and -1 four bytes of FF. The
      // rest of the report stays as it was saved.
      for (int b = 0; b < 4; ++b) bytes[i + b] = static_cast<uint8_t>(static_cast<uint32_t>(AGlyphCount) >> (8 * b));
      break;
    }
  return bytes;
}

TEST(OfficeBricks, ACountLargerThanTheBytesLeftIsAReaderErrorAndLeavesTheReport) {
  TdxReport report;
  report.AddPage<TdxOfficeBrick>({10, 10}, {});
  // A huge count, a moderate one beyond the data and a negative one. The stored page is 100 wide
  // and the present one 10, so a width of 10 afterwards shows that the failed load replaced
  // nothing.
  for (const int32_t count : {0x7FFFFFFF, 1000, -1}) {
    TdxMemoryStream stream(StoredReport(count));
    EXPECT_THROW(report.LoadFromStream(stream), EdxReportReadError) << count;
    EXPECT_EQ(report.PageCount(), 1);
    EXPECT_EQ(report.Page(0).Width(), 10);
  }
  // With the true count the same bytes load and replace the page, so the errors above come from
  // the count alone.
  TdxMemoryStream good(StoredReport(1));
  report.LoadFromStream(good);
  EXPECT_EQ(report.Page(0).Width(), 100);
}

}  // namespace
}  // namespace velmo::test
