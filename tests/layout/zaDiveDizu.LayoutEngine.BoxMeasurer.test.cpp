// The layout's measurer on the fixed test fonts.
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A stand-alone object of a given size in model units; the measurer converts that size to layout
// units.
class TObject : public IdxRectangularObject {
public:
  explicit TObject(TdxSize ASize) : FSize(ASize) {}
  TdxSize GetActualSize() const override { return FSize; }

private:
  TdxSize FSize;
};

// All tests measure one run, "word   more\tend": the words lie at offsets 0 to 3, 7 to 10 and 12
// to 14, the spaces at 4 to 6 and the tab at 11. Measurer comes last because it is built from
// Model and Graphics.
class BoxMeasurerTest : public ::testing::Test {
protected:
  void SetUp() override { Story.InsertText(0, u"word   more\tend"); }
  // Both offsets are inclusive and refer to run 0; the size is filled in by the measuring call.
  TdxBoxInfo Info(int32_t AFirst, int32_t ALast) const { return TdxBoxInfo({0, AFirst, 0}, {0, ALast, 0}); }

  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxMeasureGraphics Graphics;
  TdxGdiBoxMeasurer Measurer{&Model, Graphics};
};

}  // namespace

TEST_F(BoxMeasurerTest, ObjectsAreAtLeastOneUnitEachWay) {
  // An object without extent still gets 1 x 1, so its box never has a zero side.
  EXPECT_EQ(Measurer.MeasureRectangularObject(TObject({0, 0})), (TdxSize{1, 1}));
  const TdxSize size = Measurer.MeasureRectangularObject(TObject({300, 600}));
  EXPECT_EQ(size, (TdxSize{Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(300),
                           Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(600)}));
}

TEST_F(BoxMeasurerTest, MarksTakeTheirWidthsFromTheFont) {
  TdxBoxInfo single = Info(4, 4);
  Measurer.MeasureSingleSpace(single);
  TdxBoxInfo spaces = Info(4, 6);
  Measurer.MeasureSpaces(spaces);
  EXPECT_GT(single.Size().cx, 0);
  // Three spaces are exactly three times one space wide, and equally high.
  EXPECT_EQ(spaces.Size().cx, 3 * single.Size().cx);
  EXPECT_EQ(spaces.Size().cy, single.Size().cy);
  TdxBoxInfo tab = Info(11, 11);
  Measurer.MeasureTab(tab);
  // A tab measures zero wide but takes the font's height, the same as a space.
  EXPECT_EQ(tab.Size().cx, 0);
  EXPECT_EQ(tab.Size().cy, single.Size().cy);
  TdxBoxInfo pageBreak = Info(11, 11);
  Measurer.MeasurePageBreakMark(pageBreak);
  EXPECT_EQ(pageBreak.Size().cx, 1);
}

TEST_F(BoxMeasurerTest, TextIsMeasuredOnceUntilTheLayoutUnitChanges) {
  TdxBoxInfo word = Info(0, 3);
  Measurer.MeasureText(word);
  EXPECT_GT(word.Size().cx, 0);
  EXPECT_EQ(Measurer.TextViewInfoCache().Count(), 1);
  TdxBoxInfo again = Info(0, 3);
  Measurer.MeasureText(again);
  EXPECT_EQ(again.Size(), word.Size());
  // The second measurement of the same text adds no entry, so it was found in the cache.
  EXPECT_EQ(Measurer.TextViewInfoCache().Count(), 1);
  // Cached sizes are in layout units and would be wrong after a change of unit, so the cache is
  // emptied.
  Measurer.OnLayoutUnitChanged();
  EXPECT_EQ(Measurer.TextViewInfoCache().Count(), 0);
  // The hyphen is measured apart: it never enters the cache.
  EXPECT_GT(Measurer.MeasureHyphen({0, 3, 0}, Info(3, 3)).cx, 0);
  EXPECT_EQ(Measurer.TextViewInfoCache().Count(), 0);
}

TEST_F(BoxMeasurerTest, ShorteningABoxToAWidth) {
  TdxBoxInfo word = Info(0, 3);
  Measurer.MeasureText(word);
  TdxBoxInfo none = Info(0, 3);
  // Not even one character fits in a width of 1: the call returns false and leaves the end
  // position alone.
  EXPECT_FALSE(Measurer.TryAdjustEndPositionToFit(none, 1));
  EXPECT_EQ(none.EndPos(), TdxFormatterPosition(0, 3, 0));
  TdxBoxInfo all = Info(0, 3);
  EXPECT_TRUE(Measurer.TryAdjustEndPositionToFit(all, word.Size().cx));
  EXPECT_EQ(all.EndPos(), TdxFormatterPosition(0, 3, 0));
  TdxBoxInfo some = Info(0, 3);
  // One unit short of the full width costs the last character, so the end moves from offset 3 to
  // 2.
  EXPECT_TRUE(Measurer.TryAdjustEndPositionToFit(some, word.Size().cx - 1));
  EXPECT_EQ(some.EndPos(), TdxFormatterPosition(0, 2, 0));
}

// A run's letter spacing widens its word by the spacing once per character, its spaces
// likewise, and the shortened box gives up the spacing of the characters it drops.
TEST_F(BoxMeasurerTest, LetterSpacingWidensARunByItsSpacingPerCharacter) {
  // Taken before the spacing changes, as the plain sizes to compare with.
  TdxBoxInfo word = Info(0, 3);
  Measurer.MeasureText(word);
  TdxBoxInfo spaces = Info(4, 6);
  Measurer.MeasureSpaces(spaces);
  Model.BeginUpdate();
  Story.GetRuns()->GetItem(0)->GetCharacterProperties()->SetSpacing(96);
  Model.EndUpdate();
  const int32_t spacing = Model.LayoutUnitConverter().TwipsToLayoutUnits(96);
  // With a spacing of zero the comparisons below would hold without showing anything.
  ASSERT_GT(spacing, 0);
  EXPECT_EQ(Measurer.GetFontInfo({0, 0, 0}).LetterSpacing(), spacing);
  TdxBoxInfo spacedWord = Info(0, 3);
  Measurer.MeasureText(spacedWord);
  // Four characters add four spacings, so the last character carries one too. The same text was
  // measured above without spacing, and that earlier result must not be reused here.
  EXPECT_EQ(spacedWord.Size().cx, word.Size().cx + 4 * spacing);
  EXPECT_EQ(spacedWord.Size().cy, word.Size().cy);
  TdxBoxInfo spacedSpaces = Info(4, 6);
  Measurer.MeasureSpaces(spacedSpaces);
  EXPECT_EQ(spacedSpaces.Size().cx, spaces.Size().cx + 3 * spacing);
  TdxBoxInfo three = Info(0, 3);
  EXPECT_TRUE(Measurer.TryAdjustEndPositionToFit(three, spacedWord.Size().cx - 1));
  EXPECT_EQ(three.EndPos(), TdxFormatterPosition(0, 2, 0));
}

TEST_F(BoxMeasurerTest, TheLockingVariantKeepsItsContextUntilDestroyed) {
  TdxMeasureGraphics hdcGraphics;
  // Declared after hdcGraphics and so destroyed before it, which keeps the graphics alive for as
  // long as the measurer holds its context.
  auto measurer = std::make_unique<TdxGdiBoxMeasurerLockHdc>(&Model, hdcGraphics, Graphics);
  EXPECT_TRUE(measurer->HoldsHdc());
  TdxBoxInfo word = Info(0, 3);
  measurer->MeasureText(word);
  TdxBoxInfo expected = Info(0, 3);
  Measurer.MeasureText(expected);
  // Holding the context must not change the result: both measurers agree on the word's size.
  EXPECT_EQ(word.Size(), expected.Size());
}

TEST_F(BoxMeasurerTest, CharacterBoundsOnAnotherThreadWhileParagraphsAreMeasured) {
  const TdxFontInfo& font = Measurer.GetFontInfo({0, 0, 0});
  // Measured before the second thread starts, as the value that each of its rounds must reproduce.
  const std::vector<TdxRect> expected = Measurer.MeasureCharactersBounds(u"word", font, {0, 0, 100, 10});
  ASSERT_EQ(expected.size(), 4u);
  std::atomic<bool> same{true};
  // The thread only records a difference in an atomic flag; the flag is checked after the join,
  // when all its rounds are done.
  std::thread views([&] {
    for (int32_t i = 0; i < 200; ++i)
      if (Measurer.MeasureCharactersBounds(u"word", font, {0, 0, 100, 10}) != expected) same = false;
  });
  for (int32_t i = 0; i < 200; ++i) {
    // Emptying the cache in each round forces the words to be measured anew, so real measuring
    // runs beside the other thread and not mere lookups.
    Measurer.OnLayoutUnitChanged();
    for (const auto& [first, last] : {std::pair{0, 3}, std::pair{7, 10}, std::pair{12, 14}}) {
      TdxBoxInfo info = Info(first, last);
      Measurer.MeasureText(info);
      TdxBoxInfo fit = Info(first, last);
      // Half the width makes the measurer look for a shorter end, a further path to run at the
      // same time.
      Measurer.TryAdjustEndPositionToFit(fit, info.Size().cx / 2);
    }
  }
  views.join();
  EXPECT_TRUE(same);
}
