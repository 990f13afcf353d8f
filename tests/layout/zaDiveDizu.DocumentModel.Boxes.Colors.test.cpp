/*
 * Checks how a box answers questions about colour, underline, strikeout and font. A box here is
 * built from two positions and each query is handed the story, so an answer follows the run's
 * properties of that moment: tests edit them inside InModelUpdate and ask the same box again. A
 * text box prefers the run's own colours, then contrasts with the back behind it. A numbering box
 * answers from its paragraph's numeration once the paragraph is in a list.
 */
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include "LayoutTestBoxes.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::InModelUpdate;

constexpr TdxAlphaColor Red = 0xFFFF0000;
constexpr TdxAlphaColor Blue = 0xFF0000FF;
constexpr TdxAlphaColor White = 0xFFFFFFFF;
constexpr TdxAlphaColor Black = 0xFF000000;

class BoxColorsTest : public ::testing::Test {
protected:
  // The lists go in before the text, so that list 0 exists when a test puts the paragraph into it.
  void SetUp() override {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().InsertPlainText(0, u"word");
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxParagraph& Paragraph() { return *static_cast<TdxParagraph*>(Story().GetParagraphs()->GetItem(0)); }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }
  TdxCharacterProperties& Properties(int32_t AIndex) { return *Run(AIndex).GetCharacterProperties(); }
  template <class TBox>
  std::unique_ptr<TBox> BoxOverWord() {
    // Both ends are included: offsets 0 to 3 of run 0 are the four letters of "word".
    return NewBox<TBox>(TdxFormatterPosition(0, 0, 0), TdxFormatterPosition(0, 3, 0));
  }

  TdxDocumentModel Model;
  const TdxTextColors Colors{White, White, Black, TdxTextColors::DarkLimit};
};

TEST_F(BoxColorsTest, TheForeColorResolvesAgainstTheRunsBackOrThePainters) {
  struct TCase {
    TdxAlphaColor Fore, RunBack, PainterBack, Expected;
  };
  // In order: an own fore colour wins over any back; a Black run back beats the painter's White
  // one; a transparent or an empty run back lets the painter's back decide.
  for (const TCase& c : {TCase{Red, Black, Black, Red}, TCase{TdxAlphaColors::Empty, Black, White, White},
                         TCase{TdxAlphaColors::Empty, TdxAlphaColors::Transparent, Black, White},
                         TCase{TdxAlphaColors::Empty, TdxAlphaColors::Empty, White, Black}}) {
    // Each case sets both colours, so nothing carries over from the case before.
    InModelUpdate(Model, [&] {
      Properties(0).SetForeColor(c.Fore);
      Properties(0).SetBackColor(c.RunBack);
    });
    const auto box = BoxOverWord<TdxTextBox>();
    EXPECT_EQ(box->GetActualForeColor(Story(), Colors, c.PainterBack), c.Expected) << std::hex << c.Fore << " " << c.RunBack;
  }
}

TEST_F(BoxColorsTest, LinesTakeTheirOwnColorElseTheTexts) {
  const auto box = BoxOverWord<TdxTextBox>();
  InModelUpdate(Model, [&] {
    Properties(0).SetFontUnderlineType(TzaDiveDizuUnderlineType::Double);
    Properties(0).SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single);
  });
  EXPECT_EQ(box->GetFontUnderlineType(Story()), TzaDiveDizuUnderlineType::Double);
  EXPECT_EQ(box->GetFontStrikeoutType(Story()), TzaDiveDizuStrikeoutType::Single);
  // The Core query gives the stored value, here empty. The Actual one below turns empty into the
  // text's colour, White over Black.
  EXPECT_EQ(box->GetUnderlineColorCore(Story()), TdxAlphaColors::Empty);
  EXPECT_EQ(box->GetActualUnderlineColor(Story(), Colors, Black), White);
  EXPECT_EQ(box->GetActualStrikeoutColor(Story(), Colors, White), Black);
  InModelUpdate(Model, [&] {
    Properties(0).SetUnderlineColor(Blue);
    Properties(0).SetStrikeoutColor(Red);
  });
  EXPECT_EQ(box->GetActualUnderlineColor(Story(), Colors, Black), Blue);
  EXPECT_EQ(box->GetActualStrikeoutColor(Story(), Colors, Black), Red);
}

TEST_F(BoxColorsTest, TheNumberLooksAsTheNumerationPropertiesNotAsTheRun) {
  const int32_t mark = Paragraph().GetLastRunIndex();
  InModelUpdate(Model, [&] {
    Properties(0).SetBackColor(Black);
    Properties(0).SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Double);
    Properties(mark).SetFontBold(true);
    Properties(mark).SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    Properties(mark).SetStrikeoutColor(Blue);
  });
  // Made before the paragraph joins the list and kept, so the changed answers below come from the
  // model alone.
  const auto number = BoxOverWord<TdxNumberingListBox>();
  // Outside a list the number has no properties of its own and looks as its run.
  EXPECT_EQ(&number->GetFontInfo(Story()), &BoxOverWord<TdxTextBox>()->GetFontInfo(Story()));
  EXPECT_EQ(number->GetActualForeColor(Story(), Colors, White), White);

  Story().AddNumberingListToParagraph(Paragraph(), 0, 0);
  ASSERT_NE(Paragraph().GetNumerationFontInfo(), nullptr);
  EXPECT_EQ(&number->GetFontInfo(Story()), Paragraph().GetNumerationFontInfo());
  EXPECT_NE(&number->GetFontInfo(Story()), &BoxOverWord<TdxTextBox>()->GetFontInfo(Story()));
  // Run 0 still has a Black back, which gave White above. Black over the painter's White shows
  // that the run's back no longer counts.
  EXPECT_EQ(number->GetActualForeColor(Story(), Colors, White), Black);
  EXPECT_EQ(number->GetActualForeColor(Story(), Colors, Black), White);
  EXPECT_EQ(number->GetFontUnderlineType(Story()), TzaDiveDizuUnderlineType::None);
  EXPECT_EQ(number->GetFontStrikeoutType(Story()), TzaDiveDizuStrikeoutType::None);
  // The mark's strikeout colour reaches the number, although its underline type does not.
  EXPECT_EQ(number->GetStrikeoutColorCore(Story()), Blue);
  EXPECT_EQ(number->GetActualStrikeoutColor(Story(), Colors, White), Blue);
  EXPECT_EQ(number->GetActualUnderlineColor(Story(), Colors, White), Black);
}

}  // namespace
