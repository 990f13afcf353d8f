/*
 * Checks how a laid-out row is broken down into one box per character. The layout creates a detail
 * row from a whole row or from one of its boxes, and the tests compare the character boxes with
 * document positions, with the row's bounds and with what the measurer gives for the same text.
 * Spaces are not measured singly but share their box's width through the splitting helper, which
 * is tested by itself first. Most rows come from formatting real paragraphs; the header's row is
 * put together by hand.
 */
#include "layout/zaDiveDizu.LayoutEngine.CharacterBoxLevelDocumentLayoutExporter.h"

#include "layout/TestDocumentFormatting.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

TEST(CharacterBoxLevelExporterTest, SplittingGivesTheRemainderToTheLaterPieces) {
  struct TCase {
    TdxRect Bounds;
    int32_t Count;
    std::vector<int32_t> Widths;
  };
  // 10 / 3 is 3 with 1 left over, so the last piece is 4 wide; 11 / 4 is 2 with 3 left over, so
  // the last three get 3. An empty rectangle still gives the number of pieces asked for, each of
  // width 0.
  const TCase cases[] = {
      {{0, 0, 10, 5}, 3, {3, 3, 4}},
      {{20, 0, 30, 5}, 1, {10}},
      {{0, 0, 11, 5}, 4, {2, 3, 3, 3}},
      {{5, 0, 5, 5}, 2, {0, 0}},
  };
  for (const TCase& c : cases) {
    const std::vector<TdxRect> pieces = TdxCharacterBoxLevelDocumentLayoutExporter::RectSplitHorizontally(c.Bounds, c.Count);
    ASSERT_EQ(pieces.size(), c.Widths.size());
    // Follows the right edge of the previous piece, which proves that the pieces touch without
    // gaps or overlaps. The check after the loop shows that they use up the whole width.
    int32_t left = c.Bounds.Left;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].Left, left);
      EXPECT_EQ(pieces[i].Width(), c.Widths[i]);
      EXPECT_EQ(pieces[i].Top, c.Bounds.Top);
      EXPECT_EQ(pieces[i].Bottom, c.Bounds.Bottom);
      left = pieces[i].Right;
    }
    EXPECT_EQ(left, c.Bounds.Right);
  }
}

class CharacterBoxLevelExporterLayoutTest : public TDocumentFormattingTest {
protected:
  // Looks the row up afresh on each call, so the document must have been formatted first.
  TdxRow& FirstRow() { return *FirstColumnRows(*Pages().First()).First(); }
  // The box of FirstRow that holds ALogPosition.
  TdxBox& BoxAt(int32_t ALogPosition) { return *FirstRow().Boxes().BinarySearchBox(Story(), ALogPosition); }
};

TEST_F(CharacterBoxLevelExporterLayoutTest, EveryCharacterOfARowGetsItsOwnBoxAsTallAsTheRow) {
  // The tab is at position 3, the spaces at 9 to 11 and the paragraph mark at 15, which makes the
  // 16 characters expected below.
  SetParagraphs({u"Big\tsmall   end"});
  FormatAll();
  const std::unique_ptr<TdxDetailRow> detail = Layout.CreateDetailRow(FirstRow());
  const TdxCharacterBoxCollection& characters = detail->Characters();
  // The text, its three spaces one by one, and the paragraph mark.
  ASSERT_EQ(characters.GetCount(), 16);
  const TdxRect row = FirstRow().Bounds();
  for (int32_t i = 0; i < characters.GetCount(); ++i) {
    SCOPED_TRACE(i);
    const TdxCharacterBox& character = *characters.GetItem(i);
    // First and last position are both i: the boxes follow the text in order, skip nothing and
    // hold a single character each.
    EXPECT_EQ(character.GetFirstPosition(Story()).LogPosition(), i);
    EXPECT_EQ(character.GetLastPosition(Story()).LogPosition(), i);
    // Bounds reaches over the full height of the row, while TightBounds keeps to the character's
    // own area; from left to right the two agree.
    EXPECT_EQ(character.Bounds().Top, row.Top);
    EXPECT_EQ(character.Bounds().Bottom, row.Bottom);
    EXPECT_EQ(character.Bounds().Left, character.TightBounds().Left);
    EXPECT_EQ(character.Bounds().Right, character.TightBounds().Right);
  }
  // The tab is one character over the whole tab.
  EXPECT_EQ(characters.GetItem(3)->TightBounds(), BoxAt(3).Bounds());
  // The spaces share their box's width.
  const TdxRect spaces = BoxAt(9).Bounds();
  // Three spaces in one box, so the expected places come from the same splitting helper that the
  // first test checks.
  const std::vector<TdxRect> pieces = TdxCharacterBoxLevelDocumentLayoutExporter::RectSplitHorizontally(spaces, 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(characters.GetItem(9 + i)->TightBounds(), pieces[static_cast<size_t>(i)]);
}

TEST_F(CharacterBoxLevelExporterLayoutTest, OneBoxGivesOnlyItsCharactersAndTheEventsGoOutUnlessSuppressed) {
  SetParagraphs({u"one two"});
  FormatAll();
  int32_t before = 0;
  int32_t after = 0;
  Layout.OnBeforeCreateDetailRow().Add([&](void*) { ++before; });
  Layout.OnAfterCreateDetailRow().Add([&](void*) { ++after; });
  struct TCase {
    bool Suppress;
    int32_t Events;
  };
  for (const TCase c : {TCase{false, 1}, TCase{true, 0}}) {
    // The handlers stay attached through both cases, so the counters start again from zero for
    // each.
    before = after = 0;
    // Position 5 is the "w" of "two", but the whole box is broken down: three characters, the
    // first at position 4. Suppressing stops both events and not the work itself.
    const std::unique_ptr<TdxDetailRow> detail = Layout.CreateDetailRowForBox(FirstRow(), BoxAt(5), c.Suppress);
    ASSERT_EQ(detail->Characters().GetCount(), 3);
    EXPECT_EQ(detail->Characters().First()->GetFirstPosition(Story()).LogPosition(), 4);
    EXPECT_EQ(before, c.Events);
    EXPECT_EQ(after, c.Events);
  }
}

TEST_F(CharacterBoxLevelExporterLayoutTest, CharactersOfAHeaderRowAreMeasuredInTheHeadersText) {
  // The main text and the header both have four characters at the same run and offsets. Measuring
  // in the wrong one would still succeed, and only the widths would tell.
  SetParagraphs({u"iiii"});
  FormatAll();
  TdxPieceTable& header =
      static_cast<TdxPieceTable&>(*Model.GetHeaders().Add(Model, TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  Update([&] { header.InsertText(0, u"WWWW"); });
  // A row of the header with one text box over the header's first run.
  const TdxReference<TdxRow> row(new TdxRow);
  // Nothing else set on the row or its box names the header; the paragraph is what links them to
  // its text.
  row->SetParagraph(header.GetParagraphs()->GetItem(0));
  row->SetBounds({100, 50, 5000, 300});
  auto* box = row->Boxes().Add(std::make_unique<TdxTextBox>());
  box->SetStartPos({0, 0, 0});
  box->SetEndPos({0, 3, 0});
  // The box is lower than its row, 60 to 290 inside 50 to 300, and the tight bounds must follow
  // the box.
  box->SetBounds({100, 60, 4000, 290});
  const std::unique_ptr<TdxDetailRow> detail = Layout.CreateDetailRow(*row);
  ASSERT_EQ(detail->Characters().GetCount(), 4);
  const std::vector<TdxRect> expected =
      Measurer.MeasureCharactersBounds(u"WWWW", box->GetFontInfo(header), box->Bounds());
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(detail->Characters().GetItem(i)->TightBounds(), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(detail->Characters().GetItem(i)->GetFirstPosition(header).LogPosition(), i);
  }
  // Makes sure the test can fail: if "W" and "i" were equally wide, the comparison above would
  // pass with the main text too.
  EXPECT_NE(expected[1].Width(), Measurer.MeasureCharactersBounds(u"iiii", box->GetFontInfo(Story()), box->Bounds())[1].Width());
}

}  // namespace
}  // namespace velmo::test
