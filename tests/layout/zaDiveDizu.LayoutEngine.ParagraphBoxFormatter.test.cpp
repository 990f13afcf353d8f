#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxFormatter.h"

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/TestDocumentFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

using namespace velmo::test;

namespace {

using TProcess = TdxFormattingProcess;

class ParagraphBoxFormatterTest : public TDocumentFormattingTest {
protected:
  // The width of AText in the font of a run, in layout units.
  int32_t TextWidth(const std::u16string& AText, int32_t ARunIndex = 0) {
    TdxBoxInfo info({ARunIndex, 0, 0}, {ARunIndex, 0, 0});
    Measurer.MeasureText(info, AText, Measurer.GetFontInfo({ARunIndex, 0, 0}));
    return info.Size().cx;
  }
  // One column of AWidth layout units (at least; twips round up).
  void SetColumnWidth(int32_t AWidth) { SetPage((AWidth * 48 + 9) / 10 + 2 * 1440, 15840, 1440); }
  void Hyphenate() {
    auto hyphenator = std::make_unique<TdxHyphenator>(nullptr);
    // hy-phen-ation
    hyphenator->AddPattern(u"y1p");
    hyphenator->AddPattern(u"n1a");
    Model.RemoveService(typeid(IdxHyphenationService));
    Model.AddService<IdxHyphenationService>(std::make_shared<TdxHyphenationService>(std::move(hyphenator)));
    Update([&] { Model.DocumentProperties().SetHyphenateDocument(true); });
  }
  // The first paragraph placed by a box formatter of its own: the answer of each call.
  std::vector<TProcess> FormatFirstParagraph() {
    TdxSimpleParagraph& paragraph = Paragraph(0);
    TdxParagraphCharacterFormatter(Story(), Measurer)
        .Format(std::make_unique<TdxParagraphCharacterIterator>(paragraph, Story(), *Story().VisibleTextFilter()));
    TdxParagraphBoxCollection::Of(paragraph).SetParagraphStartRunIndex(paragraph.GetFirstRunIndex());
    BoxFormatter = std::make_unique<TdxParagraphBoxFormatter>(Story(), &Controller().RowsController(), Measurer);
    BoxFormatter->BeginParagraphFormatting(
        std::make_unique<TdxParagraphBoxIterator>(paragraph, Story(), *Story().VisibleTextFilter()), true, false);
    std::vector<TProcess> answers;
    while (answers.size() < 200) {
      answers.push_back(BoxFormatter->FormatNextRow().FormattingProcess);
      if (answers.back() == TProcess::Finish) break;
    }
    return answers;
  }
  std::vector<TdxRow*> Rows() {
    std::vector<TdxRow*> rows;
    for (int32_t p = 0; p < Pages().GetCount(); ++p)
      for (int32_t a = 0; a < Pages().GetItem(p)->Areas().GetCount(); ++a) {
        TdxPageArea& area = *Pages().GetItem(p)->Areas().GetItem(a);
        for (int32_t c = 0; c < area.Columns().GetCount(); ++c) {
          TdxRowCollection& columnRows = area.Columns().GetItem(c)->GetRows();
          for (int32_t r = 0; r < columnRows.GetCount(); ++r) rows.push_back(columnRows.GetItem(r));
        }
      }
    return rows;
  }
  // The text of a row's boxes, marks and breaks left out.
  std::u16string Text(const TdxRow& ARow) {
    std::u16string text;
    for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) {
      const TdxBox& box = *ARow.Boxes().GetItem(i);
      if (!box.IsLineBreak()) text += box.GetText(Story());
    }
    return text;
  }
  std::vector<std::u16string> RowTexts() {
    std::vector<std::u16string> texts;
    for (const TdxRow* row : Rows()) texts.push_back(Text(*row));
    return texts;
  }
  static int32_t TextRight(const TdxRow& ARow) {
    int32_t right = ARow.Bounds().Left;
    for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) {
      const TdxBox& box = *ARow.Boxes().GetItem(i);
      if (!box.IsSpaceBox() && !box.IsLineBreak()) right = std::max(right, box.Bounds().Right);
    }
    return right;
  }

  std::unique_ptr<TdxParagraphBoxFormatter> BoxFormatter;
};

}  // namespace

TEST_F(ParagraphBoxFormatterTest, AParagraphOfOneRowIsDoneInOneCall) {
  SetParagraphs({u"word"});
  SetColumnWidth(TextWidth(u"word word") - 1);
  EXPECT_EQ(FormatFirstParagraph(), std::vector<TProcess>{TProcess::Finish});
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(ParagraphBoxFormatterTest, EachCallFillsOneRowAndTheLastAnswersFinish) {
  SetParagraphs({u"word word word"});
  // A row adds up its words and spaces, each measured on its own.
  SetColumnWidth(2 * TextWidth(u"word") + TextWidth(u" ") - 1);
  EXPECT_EQ(FormatFirstParagraph(), (std::vector<TProcess>{TProcess::Continue, TProcess::Continue, TProcess::Finish}));
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"word ", u"word ", u"word"}));
}

TEST_F(ParagraphBoxFormatterTest, AWordWiderThanTheColumnIsSplitByCharacters) {
  const std::u16string word(30, u'm');
  SetParagraphs({word});
  const int32_t width = TextWidth(u"mmmmmmmmmmm") - 1;
  SetColumnWidth(width);
  FormatFirstParagraph();
  const std::vector<std::u16string> texts = RowTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], std::u16string(10, u'm'));
  EXPECT_EQ(texts[1], std::u16string(10, u'm'));
  EXPECT_EQ(texts[2], std::u16string(10, u'm'));
}

// A digit of Carlito at an em of 46 units advances 1038 × 46 / 2048 = 23.31 units:
// 59 digits take 1375.6, 60 take 1398.9, so 59 fit 1380 units (rounding each digit
// to 23 would fit 60).
TEST_F(ParagraphBoxFormatterTest, ALongWordBreaksWhereItsExactWidthRunsOut) {
  SetParagraphs({std::u16string(100, u'0')});
  SetColumnWidth(1380);
  FormatFirstParagraph();
  ASSERT_FALSE(RowTexts().empty());
  EXPECT_EQ(RowTexts()[0], std::u16string(59, u'0'));
}

TEST_F(ParagraphBoxFormatterTest, OneCharacterIsForcedOntoARowThatHoldsNone) {
  SetParagraphs({u"mmm"});
  SetPage(2 * 1441 + 10, 15840, 1441);
  FormatFirstParagraph();
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"m", u"m", u"m"}));
}

TEST_F(ParagraphBoxFormatterTest, TrailingSpacesStayOnTheirRowHoweverWide) {
  SetParagraphs({u"word" + std::u16string(200, u' ') + u"next"});
  SetColumnWidth(TextWidth(u"word word"));
  FormatFirstParagraph();
  const std::vector<TdxRow*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Text(*rows[0]), u"word" + std::u16string(200, u' '));
  EXPECT_EQ(Text(*rows[1]), u"next");
  EXPECT_GT(rows[0]->Boxes().GetItem(1)->Bounds().Right, rows[0]->Bounds().Right);
}

TEST_F(ParagraphBoxFormatterTest, AWordBreaksAtASyllableWithAHyphen) {
  Hyphenate();
  SetParagraphs({u"a hyphenation"});
  SetColumnWidth(TextWidth(u"a hyphen-"));
  FormatFirstParagraph();
  const std::vector<TdxRow*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Text(*rows[0]), u"a hyphen-");
  EXPECT_EQ(typeid(*rows[0]->Boxes().Last()), typeid(TdxHyphenBox));
  EXPECT_EQ(Text(*rows[1]), u"ation");
}

// A forced last piece ends its row once: later hyphenated words end rows only where they wrap.
TEST_F(ParagraphBoxFormatterTest, AForcedPieceEndsOnlyItsOwnRow) {
  Hyphenate();
  SetParagraphs({u"W hyphenation x"});
  // The W is taller and wider than the column.
  Update([&] {
    Story().SplitTextRun(0, 0, 1);
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetDoubleFontSize(400);
  });
  SetColumnWidth(TextWidth(u"hyphen", 1) * 11 / 10);
  const std::vector<TProcess> answers = FormatFirstParagraph();
  const std::vector<std::u16string> texts = RowTexts();
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"W", u" hy-", u"phen-", u"ation x"}));
  // The W's word ends the W's row; the last syllable of the later word does not end its row:
  // its row is finished in the same call, with the text behind the word.
  EXPECT_EQ(answers, (std::vector<TProcess>{TProcess::Continue, TProcess::Continue, TProcess::Continue,
                                            TProcess::Continue, TProcess::Finish}));
}

TEST_F(ParagraphBoxFormatterTest, APageBreakOpeningAParagraphMakesARowOfItsOwn) {
  SetParagraphs({u"first", u"\fsecond"});
  Update([&] { Paragraph(1).SetSpacingBefore(240); });
  EXPECT_EQ(Formatter().FormatNextRow().FormattingProcess, TProcess::Continue);
  // The break, and the rest of the paragraph on the next page, in one call.
  EXPECT_EQ(Formatter().FormatNextRow().FormattingProcess, TProcess::Finish);
  ASSERT_EQ(Pages().GetCount(), 2);
  TdxRowCollection& first = FirstColumnRows(*Pages().First());
  ASSERT_EQ(first.GetCount(), 2);
  ASSERT_EQ(first.Last()->Boxes().GetCount(), 1);
  EXPECT_EQ(typeid(*first.Last()->Boxes().First()), typeid(TdxPageBreakBox));
  EXPECT_EQ(first.Last()->SpaceBefore(), 0);
  EXPECT_EQ(Text(*FirstColumnRows(*Pages().GetItem(1)).First()), u"second");
}

TEST_F(ParagraphBoxFormatterTest, BreaksInATableCellAreSpaces) {
  SetParagraphs({u"a\fb\x000E" u"c", u""});
  Update([&] { Story().ConvertParagraphsToTable(0, 1, 1); });
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 1);
  const std::vector<TdxRow*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (int32_t i = 0; i < rows[0]->Boxes().GetCount(); ++i) {
    const TdxBox& box = *rows[0]->Boxes().GetItem(i);
    EXPECT_FALSE(box.IsPageBreakBox() || box.IsColumnBreakBox()) << i;
  }
}

TEST_F(ParagraphBoxFormatterTest, KeepLinesTogetherMovesAParagraphOnceToTheNextColumn) {
  const std::u16string tenLines = u"a\va\va\va\va\va\va\va\va\va";
  const std::u16string hundredLines = [] {
    std::u16string text = u"a";
    for (int32_t i = 1; i < 100; ++i) text += u"\va";
    return text;
  }();
  std::vector<std::u16string> texts(50, u"line");
  texts.push_back(tenLines);
  texts.push_back(hundredLines);
  SetParagraphs(texts);
  SetExactly12pt();
  Update([&] {
    Paragraph(50).SetKeepLinesTogether(true);
    Paragraph(51).SetKeepLinesTogether(true);
  });
  FormatAll();
  ASSERT_GE(Pages().GetCount(), 3);
  // The ten lines do not fit below the fifty: they move whole.
  EXPECT_EQ(RowCount(*Pages().GetItem(0)), 50);
  // The hundred lines move once more and are then broken.
  EXPECT_EQ(RowCount(*Pages().GetItem(1)), 10);
  EXPECT_EQ(RowCount(*Pages().GetItem(2)), 54);
  EXPECT_EQ(RowCount(*Pages().GetItem(3)), 46);
}

// Five inline pictures 2 in wide in one paragraph of a 6.3 in column: three fit a row, so
// they take two rows, whatever stands between them, and text after a picture may wrap alone.
struct TInlinePicturesCase {
  const char* Name;
  std::u16string Between;
  std::vector<int32_t> PicturesPerRow;
};

class InlinePicturesTest : public ParagraphBoxFormatterTest, public testing::WithParamInterface<TInlinePicturesCase> {};

TEST_P(InlinePicturesTest, PicturesThatFitARowStandSideBySide) {
  const TInlinePicturesCase& c = GetParam();
  SetPage(9072 + 2 * 1440, 15840, 1440);
  SetParagraphs({u""});
  Update([&] {
    auto image = std::make_unique<TdxOfficeImage>();
    image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
    TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(image)));
    // 20 pixels at 96 per inch, scaled to 2 in.
    for (int32_t i = 0; i < 5; ++i) {
      if (i > 0 && !c.Between.empty()) Story().InsertText(0, c.Between);
      Story().InsertInlinePicture(0, picture, 960, 960);
    }
  });
  FormatAll();
  std::vector<int32_t> perRow;
  for (const TdxRow* row : Rows()) {
    int32_t pictures = 0;
    for (int32_t i = 0; i < row->Boxes().GetCount(); ++i) pictures += row->Boxes().GetItem(i)->IsInlinePicture();
    perRow.push_back(pictures);
  }
  EXPECT_EQ(perRow, c.PicturesPerRow);
}

INSTANTIATE_TEST_SUITE_P(Cases, InlinePicturesTest,
                         testing::Values(TInlinePicturesCase{"Adjacent", u"", {3, 2}},
                                         TInlinePicturesCase{"SpaceBetween", u" ", {3, 2}},
                                         TInlinePicturesCase{"WordBetween", u"abc", {2, 2, 1}}),
                         [](const testing::TestParamInfo<TInlinePicturesCase>& AInfo) { return AInfo.param.Name; });

// Sixty one-line paragraphs, 54 to a page: paragraphs kept with the next one go to the next page
// with the first line that does not fit, unless the first of them opens the page.
struct TKeepWithNextCase {
  const char* Name;
  int32_t FirstKept, LastKept, KeepLinesParagraph, LineCount;
  int32_t FirstPageRows;
};

class KeepWithNextTest : public ParagraphBoxFormatterTest, public testing::WithParamInterface<TKeepWithNextCase> {};

TEST_P(KeepWithNextTest, KeptParagraphsMoveWithTheFirstLineOfTheNext) {
  const TKeepWithNextCase& c = GetParam();
  std::u16string lines = u"a";
  for (int32_t i = 1; i < c.LineCount; ++i) lines += u"\va";
  std::vector<std::u16string> texts(60, u"line");
  if (c.KeepLinesParagraph >= 0) texts[size_t(c.KeepLinesParagraph)] = lines;
  SetParagraphs(texts);
  SetExactly12pt();
  Update([&] {
    for (int32_t i = c.FirstKept; i <= c.LastKept; ++i) Paragraph(i).SetKeepWithNext(true);
    if (c.KeepLinesParagraph >= 0) Paragraph(c.KeepLinesParagraph).SetKeepLinesTogether(true);
  });
  FormatAll();
  ASSERT_GE(Pages().GetCount(), 2);
  EXPECT_EQ(RowCount(*Pages().GetItem(0)), c.FirstPageRows);
  const TdxRowCollection& second = FirstColumnRows(*Pages().GetItem(1));
  EXPECT_EQ(second.First()->Paragraph(), &Paragraph(c.FirstPageRows));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepWithNextTest,
                         testing::Values(TKeepWithNextCase{"LastLineOfAPage", 53, 53, -1, 1, 53},
                                         TKeepWithNextCase{"ThreeBeforeTheBreak", 51, 53, -1, 1, 51},
                                         TKeepWithNextCase{"NextKeepsItsLines", 50, 50, 51, 5, 50},
                                         TKeepWithNextCase{"ChainFromThePageTop", 0, 59, -1, 1, 54},
                                         TKeepWithNextCase{"AfterAParagraphNotKept", 54, 56, -1, 1, 54}),
                         [](const testing::TestParamInfo<TKeepWithNextCase>& AInfo) { return AInfo.param.Name; });

// Ten lines kept together move to page 2, and the paragraphs kept with them follow them there:
// from the page's top they do not move again, and page 2 is filled.
TEST_F(ParagraphBoxFormatterTest, ParagraphsKeptWithOneThatOpensThePageStayOnIt) {
  std::vector<std::u16string> texts(100, u"line");
  texts[50] = u"a\va\va\va\va\va\va\va\va\va";
  SetParagraphs(texts);
  SetExactly12pt();
  Update([&] {
    Paragraph(50).SetKeepLinesTogether(true);
    for (int32_t i = 50; i < 100; ++i) Paragraph(i).SetKeepWithNext(true);
  });
  FormatAll();
  ASSERT_GE(Pages().GetCount(), 3);
  EXPECT_EQ(RowCount(*Pages().GetItem(0)), 50);
  EXPECT_EQ(RowCount(*Pages().GetItem(1)), 54);
}

// 53 one-line paragraphs, 54 rows to a page, then three lines: under widow and orphan control
// their first line does not stay alone at the foot of page 1.
class WidowOrphanControlTest : public ParagraphBoxFormatterTest, public testing::WithParamInterface<bool> {};

TEST_P(WidowOrphanControlTest, TakesALoneFirstLineToTheNextPage) {
  std::vector<std::u16string> texts(53, u"line");
  texts.push_back(u"a\va\va");
  SetParagraphs(texts);
  SetExactly12pt();
  ForEachParagraph([this](TdxSimpleParagraph& AParagraph) { AParagraph.SetWidowOrphanControl(GetParam()); });
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(RowCount(*Pages().GetItem(0)), GetParam() ? 53 : 54);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, WidowOrphanControlTest, testing::Bool());

// Letter spacing follows every character, but nothing follows a row's last one: that
// spacing may reach past the column, and no more than that.
class RowEndLetterSpacingTest : public ParagraphBoxFormatterTest, public testing::WithParamInterface<bool> {};

TEST_P(RowEndLetterSpacingTest, MayReachPastTheColumn) {
  SetParagraphs({u"word word"});
  Update([&] { Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetSpacing(60); });
  const int32_t spacing = Measurer.GetFontInfo({0, 0, 0}).LetterSpacing();
  ASSERT_GE(spacing, 10);
  const bool fits = GetParam();
  // A row adds up its words and spaces, each measured on its own.
  SetColumnWidth(2 * TextWidth(u"word") + TextWidth(u" ") - spacing - (fits ? 0 : 3));
  FormatFirstParagraph();
  EXPECT_EQ(RowTexts().size(), fits ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(FitsOrNot, RowEndLetterSpacingTest, testing::Bool());

TEST_F(ParagraphBoxFormatterTest, CreatingItWithoutARowsControllerNamesTheArgument) {
  try {
    TdxParagraphBoxFormatter(Story(), nullptr, Measurer);
    FAIL();
  } catch (const EPlatformException& E) {
    EXPECT_NE(E.Message().find(u"rowsController"), std::u16string::npos);
  }
}

// A row taller than a whole column still goes onto a page: formatting always ends.
TEST_F(ParagraphBoxFormatterTest, ARowTallerThanTheColumnIsPlacedOnAPageOfItsOwn) {
  SetParagraphs({u"before", u"W", u"after"});
  Update([&] { Story().GetRuns()->GetItem(Paragraph(1).GetFirstRunIndex())->GetCharacterProperties()->SetDoubleFontSize(3000); });
  FormatAll();
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"before", u"W", u"after"}));
  EXPECT_EQ(Pages().GetCount(), 3);
}

// Chinese and Japanese lines break between their characters, by the Unicode rules
// (no break before closing punctuation), Latin words only at spaces: a Latin word
// followed by East Asian text shares its row, however long the text.
TEST_F(ParagraphBoxFormatterTest, EastAsianTextBreaksBetweenItsCharacters) {
  const std::u16string text = u"alpha \u4E2D\u6587\u5B57\u4E2D\u6587\u5B57\u4E2D\u6587\u5B57\u3002beta \u304B\u306A\u30AB\u30CA gamma";
  SetParagraphs({text});
  SetColumnWidth(TextWidth(u"alpha \u4E2D\u6587\u5B57\u4E2D\u6587") - 1);
  FormatFirstParagraph();
  const std::vector<std::u16string> texts = RowTexts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], u"alpha \u4E2D\u6587\u5B57\u4E2D");
  std::u16string joined;
  for (const std::u16string& row : texts) {
    EXPECT_FALSE(row.starts_with(u"\u3002"));
    EXPECT_FALSE(row.starts_with(u"eta") || row.starts_with(u"amma")) << "Latin words stay whole";
    joined += row;
  }
  EXPECT_EQ(joined, text);
}

TEST_F(ParagraphBoxFormatterTest, AClosingFullStopTakesTheIdeographBeforeItToTheNextRow) {
  SetParagraphs({u"\u4E2D\u6587\u5B57\u4E2D\u3002\u6587\u5B57"});
  // Room for four characters, each in a box of its own rounded width, not for five.
  SetColumnWidth(std::max(TextWidth(u"\u4E2D\u6587\u5B57\u4E2D"), TextWidth(u"\u4E2D\u3002\u6587\u5B57")) + 4);
  FormatFirstParagraph();
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"\u4E2D\u6587\u5B57", u"\u4E2D\u3002\u6587\u5B57"}));
}

// At 10.5 pt an ideograph advances 43.75 layout units: each in a box of its own, a row of
// forty still takes their exact 1750 units, not 44 units each.
TEST_F(ParagraphBoxFormatterTest, ARowOfIdeographsTakesTheirExactWidth) {
  const std::u16string text(40, u'\u4E2D');
  SetParagraphs({text + u"\u4E2D"});
  Update([&] { Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetDoubleFontSize(21); });
  ASSERT_EQ(TextWidth(text), 1750);
  SetColumnWidth(1750);
  FormatFirstParagraph();
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{text, u"\u4E2D"}));
}

// A fifth of the font size goes between East Asian characters and Latin letters or
// digits beside them, after the character before the boundary, unless the paragraph's
// switch for letters or for digits is off; not across a space, not beside punctuation.
// The box before the boundary is as much wider than its text, and the next box starts
// at its end.
TEST_F(ParagraphBoxFormatterTest, AutoSpaceSetsLatinLettersAndDigitsOffEastAsianText) {
  const struct {
    const char* Name;
    std::u16string Text;
    std::u16string Before;  // the box before the boundary
    bool Latin;
    bool Digits;
    int32_t Gap;
  } cases[] = {
      // 12 pt: a fifth is 2.4 pt, 10 layout units.
      {"letters after ideographs", u"\u4E2D\u6587ab", u"\u6587", true, true, 10},
      {"the letters' switch off", u"\u4E2D\u6587ab", u"\u6587", false, true, 0},
      {"the digits' switch leaves letters", u"\u4E2D\u6587ab", u"\u6587", true, false, 10},
      {"ideographs after letters", u"ab\u4E2D", u"ab", true, true, 10},
      {"kana after digits", u"2007\u304B", u"2007", true, true, 10},
      {"the digits' switch off", u"2007\u304B", u"2007", true, false, 0},
      {"a space between", u"\u4E2D\u6587 ab", u"\u6587", true, true, 0},
      {"punctuation between", u"\u4E2D\u3001ab", u"\u4E2D\u3001", true, true, 0},
  };
  // One paragraph a case, each of one row.
  std::vector<std::u16string> texts;
  for (const auto& c : cases) texts.push_back(c.Text);
  SetParagraphs(texts);
  Update([&] {
    for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i)
      Story().GetRuns()->GetItem(i)->GetCharacterProperties()->SetDoubleFontSize(24);
    for (int32_t i = 0; i < ParagraphCount(); ++i) {
      Paragraph(i).SetAutoSpaceAsianLatin(cases[i].Latin);
      Paragraph(i).SetAutoSpaceAsianDigits(cases[i].Digits);
    }
  });
  FormatAll();
  const std::vector<TdxRow*> rows = Rows();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& c = cases[r];
    SCOPED_TRACE(c.Name);
    const TdxBoxCollection& boxes = rows[r]->Boxes();
    int32_t index = 0;
    while (index + 1 < boxes.GetCount() && boxes.GetItem(index)->GetText(Story()) != c.Before) ++index;
    ASSERT_LT(index + 1, boxes.GetCount());
    const TdxRect& before = boxes.GetItem(index)->Bounds();
    EXPECT_EQ(before.Width(), TextWidth(c.Before, Paragraph(int32_t(r)).GetFirstRunIndex()) + c.Gap);
    EXPECT_EQ(boxes.GetItem(index + 1)->Bounds().Left, before.Right);
  }
}
