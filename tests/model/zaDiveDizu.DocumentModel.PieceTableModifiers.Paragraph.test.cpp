/*
 * Checks paragraph modifiers on three one-letter paragraphs: indents and their limits, plain
 * values, merged values and tab stops. Start values are set directly inside a model update, a
 * modifier is applied to a range of log positions, and the paragraphs are read back. For merged
 * values a modifier serves as a reader that gathers what the paragraphs touched by a range have in
 * common. The letters stand at 0, 2 and 4 and their marks at 1, 3 and 5, which decides the
 * paragraphs a range picks.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velmo::test;
using FirstLine = TzaDiveDizuParagraphFirstLineIndent;
using UP = TzaDiveDizuUsedParagraphFormattingOption;

namespace {

// Three paragraphs "a", "b", "c".
class ParagraphModifiers : public ::testing::Test {
protected:
  void SetUp() override {
    Story().InsertPlainText(0, u"abc");
    // The later break goes in first, so that it does not shift the position of the earlier one.
    Story().InsertParagraph(2);
    Story().InsertParagraph(1);
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxParagraph& Paragraph(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(AIndex));
  }
  template <class F>
  void Edit(F&& AAction) {
    InModelUpdate(Model, AAction);
  }
  void ApplyToAll(TdxParagraphPropertyModifierBase& AModifier) {
    Story().ApplyParagraphFormatting(0, Story().GetDocumentEndLogPosition(), AModifier);
  }
  static TdxTabFormattingInfo Tabs(std::vector<TdxTabInfo> AStops) { return TdxTabFormattingInfo(std::move(AStops)); }

  TTestFullDocumentModel Model;
};

}  // namespace

TEST_F(ParagraphModifiers, DecreasingTheLeftIndentNeverGoesBelowZeroOrIntoAHangingLine) {
  ASSERT_EQ(Story().GetParagraphs()->GetCount(), 3);
  Edit([&] {
    Paragraph(0).SetLeftIndent(360);
    Paragraph(1).SetLeftIndent(1440);
    Paragraph(2).SetLeftIndent(1440);
    Paragraph(2).SetFirstLineIndentType(FirstLine::Hanging);
    Paragraph(2).SetFirstLineIndent(720);
  });
  // The step is -720. Paragraph 0 would get 360 - 720 = -360 and is left as it is, while paragraph
  // 2 may go down to 720, exactly its hanging amount.
  ApplyToAll(*TdxPieceTableModifiers::CreateAssignParagraphLeftIndentModifier(-720, 10000));
  EXPECT_EQ(Paragraph(0).GetLeftIndent(), 360) << "would become negative";
  EXPECT_EQ(Paragraph(1).GetLeftIndent(), 720);
  EXPECT_EQ(Paragraph(2).GetLeftIndent(), 720);
  Edit([&] { Paragraph(2).SetLeftIndent(1440); });
  // 1440 - 1440 gives 0, which would put the hanging first line left of zero, so the indent stops
  // at 720.
  Story().ApplyParagraphFormatting(4, 1, *TdxPieceTableModifiers::CreateAssignParagraphLeftIndentModifier(-1440, 10000));
  EXPECT_EQ(Paragraph(2).GetLeftIndent(), 720) << "the hanging amount, not 0";

  // Growing an indented paragraph near the limit shortens its first line.
  Edit([&] {
    Paragraph(1).SetFirstLineIndentType(FirstLine::Indented);
    Paragraph(1).SetFirstLineIndent(500);
  });
  // The left indent grows from 720 to 1440. With the first line's 500 that makes 1940, over the
  // limit of 1800, so the first line keeps 1800 - 1440 = 360.
  Story().ApplyParagraphFormatting(2, 1, *TdxPieceTableModifiers::CreateAssignParagraphLeftIndentModifier(720, 1800));
  EXPECT_EQ(Paragraph(1).GetLeftIndent(), 1440);
  EXPECT_EQ(Paragraph(1).GetFirstLineIndent(), 360);
}

TEST_F(ParagraphModifiers, TheFirstLineIndentsOrHangsBySign) {
  struct TCase {
    int32_t Value;
    int32_t Max;
    FirstLine Type;
    int32_t Amount;
  };
  Edit([&] { Paragraph(0).SetLeftIndent(1000); });
  // The sign picks the type and the amount is stored without it; 0 counts as hanging. The limit
  // covers left indent and first line together, so with a limit of 1200 and a left indent of 1000
  // just 200 of the 360 remain.
  for (const TCase& c : {TCase{0, 0x1FFFFFFF, FirstLine::Hanging, 0}, TCase{-360, 0x1FFFFFFF, FirstLine::Hanging, 360},
                         TCase{360, 0x1FFFFFFF, FirstLine::Indented, 360}, TCase{360, 1200, FirstLine::Indented, 200}}) {
    SCOPED_TRACE(c.Value);
    Story().ApplyParagraphFormatting(0, 1, *TdxPieceTableModifiers::CreateParagraphFirstLineIndentModifier(c.Value, c.Max));
    EXPECT_EQ(Paragraph(0).GetFirstLineIndentType(), c.Type);
    EXPECT_EQ(Paragraph(0).GetFirstLineIndent(), c.Amount);
  }
}

TEST_F(ParagraphModifiers, SimpleValuesAreSetAndRangesAreChecked) {
  ApplyToAll(*TdxPieceTableModifiers::CreateParagraphAlignmentModifier(TzaDiveDizuParagraphAlignment::Center));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Paragraph(i).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  Edit([&] { Paragraph(0).SetLineSpacing(2.5f); });
  Story().ApplyParagraphFormatting(
      0, 1, *TdxPieceTableModifiers::CreateParagraphSpacingModifier(TzaDiveDizuParagraphLineSpacing::Multiple));
  EXPECT_EQ(Paragraph(0).GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Multiple);
  EXPECT_EQ(Paragraph(0).GetLineSpacing(), 2.5f) << "the amount stays";
  TdxParagraphRightIndentModifier right(300);
  // Both bad ranges must be refused before anything is recorded, so the history index is taken
  // first and compared after them.
  const int32_t steps = Model.History()->CurrentIndex();
  EXPECT_THROW(Story().ApplyParagraphFormatting(-1, 1, right), EzaDiveDizuException);
  EXPECT_THROW(Story().ApplyParagraphFormatting(0, 0, right), EzaDiveDizuException);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps);
  ApplyToAll(right);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1) << "one step for the range";
  EXPECT_TRUE(right.IsValueEquals(right.GetParagraphPropertyValue(Paragraph(2)), 300));
}

TEST_F(ParagraphModifiers, TheParagraphDialogValueKeepsWhatAllParagraphsShare) {
  Edit([&] {
    Paragraph(0).SetAlignment(TzaDiveDizuParagraphAlignment::Right);
    for (int32_t i = 0; i < 3; ++i) {
      Paragraph(i).SetLineSpacing(12);
      Paragraph(i).SetSpacingAfter(120);
    }
    Paragraph(2).SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
  });
  TdxParagraphPropertiesModifier reader{TdxMergedParagraphProperties()};
  // Start 0 with length 4 touches paragraphs 0 and 1, start 2 touches 1 and 2. A cleared option
  // means the values differ, and the line spacing option covers type and amount together.
  auto merged = Story().ObtainMergedParagraphsProperties(0, 4, reader);
  EXPECT_FALSE(merged->Options().GetValue(UP::UseAlignment));
  EXPECT_TRUE(merged->Options().GetValue(UP::UseLineSpacing));
  EXPECT_TRUE(merged->Options().GetValue(UP::UseSpacingAfter));
  merged = Story().ObtainMergedParagraphsProperties(2, 4, reader);
  EXPECT_FALSE(merged->Options().GetValue(UP::UseLineSpacing)) << "equal amounts, different types";
  EXPECT_TRUE(merged->Options().GetValue(UP::UseAlignment));

  // Applying sets the flagged values only.
  TdxMergedParagraphProperties value;
  value.Info().SetSpacingBefore(240);
  // Set without its flag, so applying must leave the right indent at 0.
  value.Info().SetRightIndent(99);
  value.Options().SetValue(UP::UseSpacingBefore, true);
  TdxParagraphPropertiesModifier apply(value);
  ApplyToAll(apply);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Paragraph(i).GetSpacingBefore(), 240);
  EXPECT_EQ(Paragraph(0).GetRightIndent(), 0);
}

TEST_F(ParagraphModifiers, TabListsMergeOnlyWhenEqual) {
  using L = TzaDiveDizuTabLeaderType;
  Edit([&] {
    Paragraph(0).SetOwnTabs(Tabs({TdxTabInfo(720), TdxTabInfo(1440, L::Dots)}));
    Paragraph(1).SetOwnTabs(Tabs({TdxTabInfo(720), TdxTabInfo(1440, L::Hyphens)}));
    Paragraph(2).SetOwnTabs(Tabs({TdxTabInfo(720), TdxTabInfo(1440, L::Hyphens)}));
  });
  const auto reader = TdxPieceTableModifiers::CreateOwnTabFormattingInfoModifier(TdxTabFormattingInfo(), 720);
  // The 720 stop is the same in both paragraphs, yet it is dropped too: the lists are compared as
  // a whole.
  EXPECT_EQ(Story().ObtainMergedParagraphsTabFormattingInfo(0, 4, *reader)->GetCount(), 0) << "one leader differs";
  EXPECT_EQ(Story().ObtainMergedParagraphsTabFormattingInfo(2, 4, *reader)->GetCount(), 2);
}

// Each paragraph cancels only the stops its own style would add; the given list stays
// as it was.
TEST_F(ParagraphModifiers, CancellingStopsAreComputedPerParagraph) {
  auto& styles = *Model.GetParagraphStyles();
  std::vector<int32_t> style;
  for (int32_t position : {720, 1440}) {
    // The collection takes over the style and returns its index, which is how the paragraphs refer
    // to it below.
    style.push_back(styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, position == 720 ? u"A" : u"B")));
    Edit([&] { styles.GetItem(style.back())->OwnTabs().CopyFrom(Tabs({TdxTabInfo(position)})); });
  }
  Edit([&] {
    Paragraph(0).SetParagraphStyleIndex(style[0]);
    Paragraph(1).SetParagraphStyleIndex(style[1]);
    Paragraph(2).SetParagraphStyleIndex(style[0]);
    // Paragraph 2 has 720 both from style A and as its own stop, which sets it apart from
    // paragraph 0, where 720 comes from the style alone.
    Paragraph(2).SetOwnTabs(Tabs({TdxTabInfo(720)}));
  });
  const TdxTabFormattingInfo given = Tabs({TdxTabInfo(2160)});
  ApplyToAll(*TdxPieceTableModifiers::CreateTabFormattingInfoModifier(given, 567));
  const auto deleted = [](int32_t APosition) {
    // The last argument marks the entry as a deleted stop: it cancels a style's stop at that
    // position instead of adding one.
    return TdxTabInfo(APosition, TzaDiveDizuTabAlignmentType::Left, TzaDiveDizuTabLeaderType::None, true);
  };
  EXPECT_TRUE(Paragraph(0).GetOwnTabs()->Equals(Tabs({deleted(720), TdxTabInfo(2160)})));
  EXPECT_TRUE(Paragraph(1).GetOwnTabs()->Equals(Tabs({deleted(1440), TdxTabInfo(2160)})))
      << "no stop computed for the first paragraph";
  EXPECT_TRUE(Paragraph(2).GetOwnTabs()->Equals(Tabs({TdxTabInfo(2160)}))) << "its own stop is not cancelled";
  EXPECT_TRUE(given.Equals(Tabs({TdxTabInfo(2160)}))) << "the caller's list is untouched";
  EXPECT_EQ(Model.DocumentProperties().GetDefaultTabWidth(), 567);
  // Style B gives 1440 and the deleted entry removes it, so just 2160 is left among the effective
  // stops.
  EXPECT_EQ(Paragraph(1).GetTabs()->GetCount(), 1) << "the style's stop is gone";
}
