#include "layout/zaDiveDizu.LayoutEngine.ShapingLookahead.h"

#include "layout/TestParagraphFormatting.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

class TShapingLookaheadTest : public TParagraphFormattingTest {
protected:
  TShapingLookaheadTest() : Ahead(&Model, Graphics) { Ahead.SetPieceTable(&Story()); }

  // Runs the lookahead on its own measurer to the end.
  void LookAhead() {
    TdxShapingLookahead lookahead(Ahead, Story());
    lookahead.WaitUntilDone();
  }

  TdxGdiBoxMeasurer Ahead;
};

// "w0 w1 w2 ...": ACount words that differ.
std::u16string NumberedWords(int32_t ACount) {
  std::u16string text;
  for (int32_t i = 0; i < ACount; ++i) {
    const std::string word = "w" + std::to_string(i) + " ";
    text.append(word.begin(), word.end());
  }
  return text;
}

bool IsDashes(const std::u16string& AText) {
  return AText.find_first_not_of(u"-\u2013\u2014") == std::u16string::npos;
}

}  // namespace

// Every word the layout cuts, dashes aside, is found measured ahead, with the widths the
// layout measures: in its run's font, in capitals where the run is, cut where East Asian
// text may break or an auto-space gap may go.
TEST_F(TShapingLookaheadTest, TheWordsTheLayoutCutsAreMeasuredAhead) {
  SetText(u"caps Words, tabs\tand two-part words\u2014ab\u3005 \U00020000ab \u6F22\u5B57\u304B\u306A mixed\vend");
  InModelUpdate(Model, [&] {
    Story().SplitTextRun(0, 0, 4);
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetAllCaps(true);
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  });
  LookAhead();
  const int32_t measuredAhead = Ahead.TextViewInfoCache().Count();

  const TdxParagraphBoxCollection& boxes = Format();
  std::set<std::pair<std::u16string, const TdxFontInfo*>> words;
  for (int32_t i = 0; i < boxes.GetCount(); ++i) {
    const TdxBox& box = *boxes.GetItem(i);
    if (!Is<TdxTextBox>(box)) continue;
    const std::u16string text = box.GetText(Story());
    if (IsDashes(text)) continue;
    const TdxFontInfo* font = &box.GetFontInfo(Story());
    words.emplace(text, font);
    const TdxTextViewInfo* ahead = Ahead.TextViewInfoCache().TryGetTextViewInfo(text, font);
    const TdxTextViewInfo* layout = Measurer.TextViewInfoCache().TryGetTextViewInfo(text, font);
    ASSERT_TRUE(ahead) << i;
    ASSERT_TRUE(layout) << i;
    EXPECT_EQ(ahead->CharacterWidths(), layout->CharacterWidths()) << i;
  }
  EXPECT_TRUE(words.contains({u"CAPS", &boxes.GetItem(0)->GetFontInfo(Story())}));
  // Nothing but the words: the lookahead shapes no text the layout never measures.
  EXPECT_EQ(measuredAhead, static_cast<int32_t>(words.size()));
}

TEST_F(TShapingLookaheadTest, HiddenTextIsNotShaped) {
  SetText(u"shown hidden");
  InModelUpdate(Model, [&] {
    Story().SplitTextRun(0, 0, 6);
    Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);
  });
  LookAhead();
  EXPECT_EQ(Ahead.TextViewInfoCache().Count(), 1);
}

// The layout's measurer goes right after the layout: the lookahead stops where it is.
TEST_F(TShapingLookaheadTest, ItStopsWhenItGoesBeforeItHasShapedEverything) {
  SetText(NumberedWords(20000));
  { const TdxShapingLookahead lookahead(Ahead, Story()); }
  EXPECT_LT(Ahead.TextViewInfoCache().Count(), 20000);
}

// The layout measures with the measurer whose cache the lookahead fills at the same time,
// both going through the same words: every box comes out as wide as without it.
TEST_F(TShapingLookaheadTest, TheLayoutMeasuresConcurrentlyWithTheLookahead) {
  SetText(NumberedWords(5000));
  const auto widths = [&](TdxGdiBoxMeasurer& AMeasurer) {
    TdxParagraphCharacterFormatter(Story(), AMeasurer)
        .Format(std::make_unique<TdxParagraphCharacterIterator>(Paragraph(), Story(), *Story().VisibleTextFilter()));
    const TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(Paragraph());
    std::vector<int32_t> result;
    for (int32_t i = 0; i < boxes.GetCount(); ++i) result.push_back(boxes.GetItem(i)->Bounds().Width());
    return result;
  };
  const std::vector<int32_t> alone = widths(Ahead);
  const TdxShapingLookahead lookahead(Measurer, Story());
  EXPECT_EQ(widths(Measurer), alone);
}
