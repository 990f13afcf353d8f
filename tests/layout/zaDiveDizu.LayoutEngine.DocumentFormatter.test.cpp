#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"

#include "layout/TestDocumentFormatting.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PageFields.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/docx/OpenXmlPackageSupport.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Stream.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using TProcess = TdxFormattingProcess;

std::vector<std::u16string> Lines(int32_t ACount, const std::u16string& AText = u"line") {
  return std::vector<std::u16string>(static_cast<size_t>(ACount), AText);
}

class DocumentFormatterTest : public TDocumentFormattingTest {
protected:
  // The pages' completion events, with the document-complete flag.
  void RecordCompletion() {
    Controller().OnPageFormattingComplete().Add([this](const TdxPageFormattingCompleteEventArgs& AArgs) {
      Completed.emplace_back(AArgs.Page->PageIndex(), AArgs.DocumentFormattingComplete);
    });
  }
  // The first paragraph of the page.
  int32_t FirstParagraphIndex(TdxPage& APage) {
    return FirstColumnRows(APage).First()->GetFirstPosition(Story()).ParagraphIndex();
  }

  std::vector<std::pair<int32_t, bool>> Completed;
};

}  // namespace

TEST_F(DocumentFormatterTest, AnEmptyDocumentIsOnePageOfOneRowCompletedWithTheDocument) {
  RecordCompletion();
  EXPECT_EQ(Formatter().FormatNextRow().FormattingProcess, TProcess::Finish);
  ASSERT_EQ(Pages().GetCount(), 1);
  EXPECT_EQ(RowCount(*Pages().First()), 1);
  EXPECT_EQ(Completed, (std::vector<std::pair<int32_t, bool>>{{0, true}}));
  EXPECT_TRUE(Pages().First()->PrimaryFormattingComplete());
  EXPECT_EQ(Model.ExtendedDocumentProperties().FPages, 1);
}

TEST_F(DocumentFormatterTest, AHiddenParagraphGivesNoRowAndTheCallContinues) {
  SetParagraphs({u"first", u"hidden", u"last"});
  Update([&] {
    const TdxSimpleParagraph& hidden = Paragraph(1);
    for (int32_t run = hidden.GetFirstRunIndex(); run <= hidden.GetLastRunIndex(); ++run)
      Story().GetRuns()->GetItem(run)->GetCharacterProperties()->SetHidden(true);
  });
  EXPECT_EQ(Formatter().FormatNextRow().FormattingProcess, TProcess::Continue);
  EXPECT_EQ(RowCount(*Pages().First()), 1);
  EXPECT_EQ(Formatter().FormatNextRow().FormattingProcess, TProcess::Continue);
  EXPECT_EQ(RowCount(*Pages().First()), 1);
  EXPECT_EQ(Formatter().FormatNextRow().FormattingProcess, TProcess::Finish);
  EXPECT_EQ(RowCount(*Pages().First()), 2);
}

// 1000 one-line paragraphs 12 pt apart on 9 in of text height.
TEST_F(DocumentFormatterTest, OneThousandLinesGiveNineteenPagesOfFiftyFourRows) {
  SetParagraphs(Lines(1000));
  SetExactly12pt();
  EXPECT_EQ(FormatAll(), 1000);
  ASSERT_EQ(Pages().GetCount(), 19);
  for (int32_t i = 0; i < 18; ++i) EXPECT_EQ(RowCount(*Pages().GetItem(i)), 54) << i;
  EXPECT_EQ(RowCount(*Pages().Last()), 1000 - 18 * 54);
  EXPECT_EQ(Model.ExtendedDocumentProperties().FPages, 19);
}

// A line grid of 18 pt on 9 in of text height: single-spaced lines of ordinary text take one
// grid line each.
TEST_F(DocumentFormatterTest, ALineGridGivesEachRowOneGridLine) {
  SetParagraphs(Lines(100));
  ForEachParagraph([](TdxSimpleParagraph& AParagraph) {
    AParagraph.SetSpacingBefore(0);
    AParagraph.SetSpacingAfter(0);
    AParagraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Single);
  });
  Update([&] { Section().GeneralSettings().SetLineGridPitch(360); });
  FormatAll();
  ASSERT_GE(Pages().GetCount(), 3);
  EXPECT_EQ(RowCount(*Pages().First()), 36);
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  EXPECT_EQ(rows.GetItem(1)->Bounds().Top - rows.GetItem(0)->Bounds().Top,
            Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(360));
}

// A page break just before the end of a section whose next one starts a page leaves that end
// on the break's page: alone on a page of its own, it printed an empty page after each month
// of a calendar template. Elsewhere a page break still starts a page.
TEST_F(DocumentFormatterTest, APageBreakJustBeforeASectionEndThatStartsAPageAddsNoPageOfItsOwn) {
  const std::string breaks = "<w:br w:type=\"page\"/>";
  const auto sectionEnd = [](const std::string& ARun) {
    return "<w:p><w:pPr><w:sectPr/></w:pPr><w:r>" + ARun + "</w:r></w:p>";
  };
  const std::string continuous = "<w:sectPr><w:type w:val=\"continuous\"/></w:sectPr>";
  const struct {
    const char* Name;
    std::string Middle;  // between the paragraphs "first" and "second"
    std::string LastSection;
    int32_t Pages;
  } cases[] = {
      {"the break before the end", sectionEnd(breaks), "", 2},
      {"text and the break before the end", sectionEnd("<w:t>x</w:t>" + breaks), "", 2},
      {"two breaks before the end", sectionEnd(breaks + breaks), "", 3},
      {"the break before text before the end", sectionEnd(breaks + "<w:t>x</w:t>"), "", 3},
      {"the break before a continuous section", sectionEnd(breaks), continuous, 2},
      {"the break before a paragraph's end", "<w:p><w:r>" + breaks + "</w:r></w:p>", "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string body = velmo::test::Paragraph("first") + c.Middle + velmo::test::Paragraph("second");
    TdxMemoryStream stream(Package(UsualParts(body + c.LastSection)));
    TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
    EXPECT_EQ(InFreshLayout([](const TdxPageCollection& APages) { return APages.GetCount(); }), c.Pages);
  }
}

// Lines that fill the first page, then a paragraph that opens with a page break: the break's
// row, with no room left, went to the next page and broke that one too, which then held
// nothing but its header.
TEST_F(DocumentFormatterTest, APageBreakOpeningAParagraphOnAFullPageBreaksThatPageOnly) {
  const auto load = [this](int32_t ALines, const std::string& ALast) {
    std::string body;
    for (int32_t i = 0; i < ALines; ++i) body += velmo::test::Paragraph("line");
    TdxMemoryStream stream(Package(UsualParts(body + ALast)));
    TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  };
  load(100, "");
  const int32_t full = InFreshLayout([](const TdxPageCollection& APages) { return RowCount(*APages.First()); });
  load(full, "<w:p><w:r><w:br w:type=\"page\"/><w:t>next</w:t></w:r></w:p>");
  InFreshLayout([&](const TdxPageCollection& APages) {
    ASSERT_EQ(APages.GetCount(), 2);
    const TdxRow& next = *FirstColumnRows(*APages.GetItem(1)).First();
    EXPECT_EQ(next.GetFirstPosition(Story()).ParagraphIndex(), full);
    EXPECT_EQ(next.Bounds().Top, FirstColumnRows(*APages.GetItem(0)).First()->Bounds().Top);
  });
}

// line-grid.docx: a page of 44 grid lines of 15.6 pt and 12 pt to spare, and single paragraphs of East Asian
// text at 10.5, 12 and 14 pt, Latin text at 10 pt and East Asian text at 10.5 pt one and a half lines apart.
// The grid starts 6 pt below the top margin; East Asian rows take the lines 1.3 em of their size needs,
// whatever the height of the face standing in for the document's.
TEST_F(DocumentFormatterTest, RowsOfADocxLineGridTakeTheGridLinesTheirFontSizeNeeds) {
  TdxMemoryStream stream(ReadFileContents(DataPath() / "docx" / "line-grid.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  FormatAll();
  const auto layout = [this](int32_t ATwips) { return Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(ATwips); };
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  ASSERT_EQ(rows.GetCount(), 6);
  EXPECT_EQ(rows.GetItem(0)->Bounds().Top, layout(1440 + 120));
  const int32_t pitch = layout(312);
  const int32_t heights[] = {pitch, pitch, 2 * pitch, pitch, pitch * 3 / 2};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(rows.GetItem(i)->Bounds().Height(), heights[i]) << i;
}

TEST_F(DocumentFormatterTest, AnEditResumesAtTheEditedParagraphAndKeepsThePagesBeforeIt) {
  // 54 rows a page: page 50 (index 49) starts at paragraph 49 * 54.
  SetParagraphs(Lines(3000));
  SetExactly12pt();
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 56);
  std::vector<TdxPage*> before;
  for (int32_t i = 0; i < 49; ++i) before.push_back(Pages().GetItem(i));
  const int32_t edited = 49 * 54 + 10;
  TdxParagraphBoxCollection& editedBoxes = TdxParagraphBoxCollection::Of(Paragraph(edited));
  // The model's change range ends in the paragraph after the edit.
  const TdxParagraphBoxCollection& previousBoxes = TdxParagraphBoxCollection::Of(Paragraph(edited - 1));
  const TdxParagraphBoxCollection& laterBoxes = TdxParagraphBoxCollection::Of(Paragraph(edited + 2));
  const TdxBox* previousFirstBox = previousBoxes.GetItem(0);
  const TdxBox* laterFirstBox = laterBoxes.GetItem(0);

  TdxDocumentModelPosition from = EditParagraph(edited);
  Formatter().ResetFrom(from);
  EXPECT_EQ(from.ParagraphIndex(), edited);
  EXPECT_EQ(Formatter().ParagraphIndex(), edited);
  ASSERT_EQ(Pages().GetCount(), 50);
  for (int32_t i = 0; i < 49; ++i) {
    EXPECT_EQ(Pages().GetItem(i), before[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(Pages().GetItem(i)->PrimaryFormattingComplete()) << i;
  }
  EXPECT_FALSE(Pages().GetItem(49)->PrimaryFormattingComplete());
  EXPECT_EQ(RowCount(*Pages().GetItem(49)), 10);
  EXPECT_FALSE(editedBoxes.GetIsValid());
  EXPECT_TRUE(laterBoxes.GetIsValid());

  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 56);
  EXPECT_EQ(RowCount(*Pages().GetItem(49)), 54);
  EXPECT_EQ(FirstParagraphIndex(*Pages().GetItem(50)), 50 * 54);
  // Paragraphs outside the change keep their boxes.
  EXPECT_EQ(previousBoxes.GetItem(0), previousFirstBox);
  EXPECT_EQ(laterBoxes.GetItem(0), laterFirstBox);
}

TEST_F(DocumentFormatterTest, AChangeInTheFirstParagraphResetsTheWholeLayout) {
  SetParagraphs(Lines(100));
  SetExactly12pt();
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 2);
  TdxDocumentModelPosition from = EditParagraph(0);
  Formatter().ResetFrom(from);
  ASSERT_EQ(Pages().GetCount(), 1);
  EXPECT_EQ(RowCount(*Pages().First()), 0);
  EXPECT_EQ(Formatter().ParagraphIndex(), 0);
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 2);
}

TEST_F(DocumentFormatterTest, AChangeOnePastTheFormattedPagesClearsNothing) {
  SetParagraphs(Lines(100));
  SetExactly12pt();
  for (int32_t i = 0; i < 54; ++i) Formatter().FormatNextRow();
  ASSERT_EQ(Pages().GetCount(), 1);
  ASSERT_EQ(RowCount(*Pages().First()), 54);
  ASSERT_TRUE(Controller().RowsController().CurrentRow().Boxes().IsEmpty());
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), 54);
  const TdxDocumentModelPosition stale = Controller().ResetFrom(from, false);
  EXPECT_EQ(stale.ParagraphIndex(), 54);
  EXPECT_EQ(Pages().GetCount(), 1);
  EXPECT_EQ(RowCount(*Pages().First()), 54);
}

// A page break's row ends page 1 and begins page 2, empty until the paragraph's last row goes on
// it. A change after that row, there, clears nothing either: the layout has not reached it, the
// layout's own step goes on (as the background formatter's does) and the row stays on page 2.
TEST_F(DocumentFormatterTest, AChangePastAPageBreakBeforePage2HasARowClearsNothing) {
  SetParagraphs({u"one", u"two\f", u"three"});
  SetExactly12pt();
  const auto page2Begun = [&] { return Pages().GetCount() == 2 && RowCount(*Pages().Last()) == 0; };
  while (!page2Begun()) ASSERT_NE(Formatter().FormatNextRow().FormattingProcess, TdxFormattingProcess::Finish);
  ASSERT_EQ(Formatter().ParagraphIndex(), 1);

  TdxDocumentModelPosition from = EditParagraph(2);
  Controller().ResetFrom(from, false);
  EXPECT_EQ(Pages().GetCount(), 2);
  FormatAll();
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(1));
}

// The count reaches the pages at the 101st and 202nd change while formatting runs, and at the end.
TEST_F(DocumentFormatterTest, ThePageCountReachesThePagesOncePerHundredAndOneChanges) {
  SetParagraphs(Lines(54 * 300));
  SetExactly12pt();
  std::vector<int32_t> seen;
  Controller().OnPageFormattingComplete().Add([&](const TdxPageFormattingCompleteEventArgs&) {
    const int32_t count = Pages().First()->NumPages();
    if (seen.empty() || seen.back() != count) seen.push_back(count);
  });
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 300);
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 101, 202, 300}));
  for (int32_t i = 0; i < Pages().GetCount(); ++i) EXPECT_EQ(Pages().GetItem(i)->NumPages(), 300) << i;
}

TEST_F(DocumentFormatterTest, APageWhoseCountChangedIsFormattedAgain) {
  SetParagraphs(Lines(54 * 3));
  SetExactly12pt();
  std::vector<int32_t> reset;
  Controller().OnResetSecondaryFormattingForPage().Add(
      [&](const TdxResetSecondaryFormattingForPageArgs& AArgs) { reset.push_back(AArgs.PageIndex); });
  // The first page finished its secondary pass before the count was known.
  Controller().OnPageFormattingComplete().Add([](const TdxPageFormattingCompleteEventArgs& AArgs) {
    if (AArgs.Page->PageIndex() == 0) AArgs.Page->SetSecondaryFormattingComplete(true);
  });
  FormatAll();
  EXPECT_EQ(reset, std::vector<int32_t>{0});
  EXPECT_FALSE(Pages().First()->SecondaryFormattingComplete());
}

// The benchmark's case: of 500 pages, an edit on page 250 lays out only the pages from there on.
TEST_F(DocumentFormatterTest, AnEditOnPage250LaysOutOnlyThePagesFromThereOn) {
  SetParagraphs(Lines(54 * 500));
  SetExactly12pt();
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 500);
  const TdxPage* kept = Pages().GetItem(248);
  TdxDocumentModelPosition from = EditParagraph(249 * 54);
  Formatter().ResetFrom(from);
  std::vector<int32_t> started;
  Controller().OnPageFormattingStarted().Add(
      [&](const TdxPageFormattingCompleteEventArgs& AArgs) { started.push_back(AArgs.Page->PageIndex()); });
  FormatAll();
  // Page 250 begins with the edited paragraph: it is made again; pages 1 to 249 are kept.
  EXPECT_EQ(Pages().GetItem(248), kept);
  ASSERT_EQ(started.size(), 251u);
  EXPECT_EQ(started.front(), 249);
  EXPECT_EQ(started.back(), 499);
}

// A page count shown on the first page is laid out before the pages are counted; the
// page's second pass shows the final count, in a box as wide as its text.
TEST_F(DocumentFormatterTest, ThePageCountIsFormattedAgainWithTheNewCount) {
  SetParagraphs(Lines(54 * 12 + 1));
  SetExactly12pt();
  Update([&] { Story().InsertLayoutDependentTextRun(0, 0, TdxNumPagesFieldResultFormatting({}, {})); });
  std::vector<int32_t> reset;
  Controller().OnResetSecondaryFormattingForPage().Add(
      [&](const TdxResetSecondaryFormattingForPageArgs& AArgs) { reset.push_back(AArgs.PageIndex); });
  TdxParagraphFinalFormatter finalFormatter(Layout);
  finalFormatter.SetPieceTable(Story());
  Controller().OnPageFormattingComplete().Add([&](const TdxPageFormattingCompleteEventArgs& AArgs) {
    if (AArgs.DocumentFormattingComplete) return;
    finalFormatter.FormatPage(*AArgs.Page);
    AArgs.Page->SetSecondaryFormattingComplete(true);
  });
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 13);
  TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  auto& box = dynamic_cast<TdxLayoutDependentTextBox&>(*row.Boxes().First());
  EXPECT_NE(box.CalculatedText(), u"13");
  // Every page formatted before the count was final is formatted again.
  EXPECT_EQ(reset.size(), 12u);
  EXPECT_FALSE(Pages().First()->SecondaryFormattingComplete());
  const int32_t oneDigit = box.Bounds().Width();
  finalFormatter.FormatPage(*Pages().First());
  EXPECT_EQ(box.CalculatedText(), u"13");
  EXPECT_GT(box.Bounds().Width(), oneDigit);
}

namespace {

struct TDisposalCase {
  int32_t EditedParagraph;
  bool Defer;
  int32_t PagesLeft;
  int32_t Discarded;
};

class DeferredPageDisposalTest : public DocumentFormatterTest, public ::testing::WithParamInterface<TDisposalCase> {};

}  // namespace

// Deferred disposal: the pages a reset takes out leave the collection at once and stay
// alive, out of every page list, until disposed one at a time.
TEST_P(DeferredPageDisposalTest, PagesAResetTakesOutWaitForDisposalOutsideThePageCollection) {
  const TDisposalCase& c = GetParam();
  // 54 rows a page, 300 paragraphs: six pages.
  SetParagraphs(Lines(300));
  SetExactly12pt();
  Controller().SetDeferPageDisposal(c.Defer);
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 6);
  const TdxReference<TdxPage> last(Pages().GetItem(5));
  TdxDocumentModelPosition from = EditParagraph(c.EditedParagraph);
  Formatter().ResetFrom(from);
  EXPECT_EQ(Pages().GetCount(), c.PagesLeft);
  EXPECT_EQ(Controller().DiscardedPageCount(), c.Discarded);
  for (int32_t i = 0; i < Pages().GetCount(); ++i) EXPECT_NE(Pages().GetItem(i), last.Get()) << i;
  EXPECT_EQ(last->ReferenceCount(), c.Defer ? 2 : 1);
  for (int32_t i = 0; i < c.Discarded; ++i) EXPECT_TRUE(Controller().DisposeDiscardedPage()) << i;
  EXPECT_FALSE(Controller().DisposeDiscardedPage());
  EXPECT_EQ(last->ReferenceCount(), 1);
}

// An edit on page 2 keeps two pages; one in the first paragraph resets the whole layout.
INSTANTIATE_TEST_SUITE_P(Edits, DeferredPageDisposalTest,
                         ::testing::Values(TDisposalCase{60, true, 2, 4}, TDisposalCase{0, true, 1, 6},
                                           TDisposalCase{60, false, 2, 0}));

// Edits while the layout is partly done, each reset keeping its taken-out pages for later
// disposal, end in the pages a fresh layout of the edited document makes.
TEST_F(DocumentFormatterTest, AfterASeriesOfEditsThePagesAreThoseOfAFreshLayout) {
  std::vector<std::u16string> texts;
  for (int32_t i = 0; i < 400; ++i)
    texts.push_back(std::u16string(static_cast<size_t>(1 + i % 7), u'w') + u" " +
                    (i % 3 ? u"" : u"a longer paragraph that wraps over more than one row of the page when it grows"));
  SetParagraphs(texts);
  Controller().SetDeferPageDisposal(true);
  FormatAll();
  // Each edit: the paragraph, the text inserted at its start (or a new paragraph), and how
  // many rows are laid out before the next edit.
  struct TEdit {
    int32_t Paragraph;
    std::u16string Text;
    int32_t RowsBefore;
  };
  const std::vector<TEdit> edits = {{0, u"typed ", 30},          {0, u"x", 200},
                                    {120, u"more words here ", 5}, {3, u"", 400},
                                    {250, u"a very long insertion that makes the paragraph wrap again ", 0},
                                    {1, u"y", 1000}};
  for (const TEdit& edit : edits) {
    const int32_t start = Paragraph(edit.Paragraph).GetLogPosition() + 1;
    Update([&] {
      if (edit.Text.empty())
        Story().InsertParagraph(start);
      else
        Story().InsertText(start, edit.Text);
    });
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), edit.Paragraph);
    Formatter().ResetFrom(from);
    for (int32_t i = 0; i < edit.RowsBefore; ++i) Formatter().FormatNextRow();
    Controller().DisposeDiscardedPage();
  }
  FormatAll();
  const auto edited = Signature(Pages());

  EXPECT_EQ(edited, FreshLayoutSignature(3));
}

// Two hundred one-line paragraphs, 54 to a page, a run of them kept each with the next; a
// character typed at the end of one of them. The edited layout, resumed at that paragraph,
// gives the pages of a fresh one: a run kept from the top of a page is not moved on, and
// breaks where each page is full.
struct TKeptRunEditCase {
  const char* Name;
  int32_t FirstKept, LastKept, Edited;
  std::vector<int32_t> PageRows;
};

class KeptRunEditTest : public DocumentFormatterTest, public ::testing::WithParamInterface<TKeptRunEditCase> {};

TEST_P(KeptRunEditTest, TypingInAKeptRunGivesThePagesOfAFreshLayout) {
  const TKeptRunEditCase& c = GetParam();
  SetParagraphs(Lines(200));
  SetExactly12pt();
  Update([&] {
    for (int32_t i = c.FirstKept; i <= c.LastKept; ++i) Paragraph(i).SetKeepWithNext(true);
  });
  FormatAll();
  const auto pageRows = [&] {
    std::vector<int32_t> rows;
    for (int32_t p = 0; p < Pages().GetCount(); ++p) rows.push_back(RowCount(*Pages().GetItem(p)));
    return rows;
  };
  EXPECT_EQ(pageRows(), c.PageRows);
  const int32_t end = Paragraph(c.Edited).GetLogPosition() + Paragraph(c.Edited).Length() - 1;
  Update([&] { Story().InsertText(end, u"x"); });
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), c.Edited);
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_EQ(pageRows(), c.PageRows);
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(3));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptRunEditTest,
                         ::testing::Values(TKeptRunEditCase{"EditOnPage3", 0, 199, 130, {54, 54, 54, 38}},
                                           TKeptRunEditCase{"EditOnPage2", 0, 199, 60, {54, 54, 54, 38}},
                                           TKeptRunEditCase{"MovedOnceEditOnPage4", 20, 150, 130, {20, 54, 54, 54, 18}},
                                           TKeptRunEditCase{"MovedOnceEditOnPage3", 20, 140, 75, {20, 54, 54, 54, 18}}),
                         [](const ::testing::TestParamInfo<TKeptRunEditCase>& AInfo) { return AInfo.param.Name; });

// 51 lines, three paragraphs kept each with the next and a last line: the four do not fit below
// the 51 and go to page 2 together. One of the three let go of the next (as a paste makes the
// last heading a paragraph of text) lets the ones before it fit on page 1 again: the layout,
// restarted at it, starts again at the first of them, as a whole one lays them out.
struct TKeptRunLetGoCase {
  const char* Name;
  int32_t LetGo;
  int32_t Page1Rows;
};

class KeptRunLetGoTest : public DocumentFormatterTest, public ::testing::WithParamInterface<TKeptRunLetGoCase> {};

TEST_P(KeptRunLetGoTest, TheParagraphsKeptBeforeItComeBackToThePageBefore) {
  SetParagraphs(Lines(55));
  SetExactly12pt();
  Update([&] {
    for (int32_t i = 51; i <= 53; ++i) Paragraph(i).SetKeepWithNext(true);
  });
  FormatAll();
  ASSERT_EQ(RowCount(*Pages().First()), 51);
  Update([&] { Paragraph(GetParam().LetGo).SetKeepWithNext(false); });
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), GetParam().LetGo);
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_EQ(RowCount(*Pages().First()), GetParam().Page1Rows);
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(1));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptRunLetGoTest,
                         ::testing::Values(TKeptRunLetGoCase{"TheLast", 53, 54},
                                           TKeptRunLetGoCase{"TheMiddle", 52, 53}),
                         [](const ::testing::TestParamInfo<TKeptRunLetGoCase>& AInfo) { return AInfo.param.Name; });

// Three one-line paragraphs, Exactly 12 pt, each 12 pt of contextual spacing after: the first and
// the last of a style "Listed", the middle one of the default style, so the first keeps its
// spacing. The middle one made "Listed" too (as a Delete joins an empty paragraph between two
// list items to the second) takes it away: the layout, restarted at the middle one, lays the
// first one out again, as a whole layout does.
TEST_F(DocumentFormatterTest, AStyleChangeAtAParagraphsStartLaysOutAgainTheSpacingAfterTheOneBefore) {
  SetParagraphs({u"first", u"middle", u"last"});
  SetExactly12pt();
  const int32_t listed =
      Model.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, u"Listed"));
  ForEachParagraph([](TdxSimpleParagraph& AParagraph) {
    AParagraph.SetSpacingAfter(240);
    AParagraph.SetContextualSpacing(true);
  });
  Update([&] {
    Paragraph(0).SetParagraphStyleIndex(listed);
    Paragraph(2).SetParagraphStyleIndex(listed);
  });
  FormatAll();
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  ASSERT_EQ(rows.GetItem(1)->Bounds().Top - rows.GetItem(0)->Bounds().Top,
            2 * rows.GetItem(0)->LastParagraphRowOriginalHeight());

  Update([&] { Paragraph(1).SetParagraphStyleIndex(listed); });
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), 1);
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(0));
}

// 60 lines, then a continuous section of 20: page 1 holds 54, page 2 the first section's last 6
// and the second's 20; the first section's pages are numbered from 5. The layout stands where it
// has begun the second section on page 2 when a table of 60 rows goes before the first section's
// last line: laid out again from there, the first section runs on to page 3 inside the table
// (whose pages are completed only at its end), and page 3 is not its first page: numbered 7 as
// in a whole layout, not 5 again.
TEST_F(DocumentFormatterTest, ALayoutBackInTheSectionBeforeOnItsPageGoesOnWithThatSectionsNextPage) {
  SetParagraphs(Lines(80));
  SetExactly12pt();
  Update([&] {
    Model.InsertSection(Paragraph(59).GetLogPosition() + Paragraph(59).Length() - 1);
    Model.GetSections()->Last()->GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::Continuous);
    Section().PageNumbering().SetContinueNumbering(false);
    Section().PageNumbering().SetFirstPageNumber(5);
  });
  const TdxSection& second = *Model.GetSections()->Last();
  while (Pages().GetCount() < 2 || Pages().Last()->Areas().Last()->Section() != &second)
    ASSERT_NE(Formatter().FormatNextRow().FormattingProcess, TProcess::Finish);

  Update([&] {
    Story().InsertTable(Paragraph(59).GetLogPosition(), 60, 1, TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880);
  });
  SetExactly12pt();
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), 59);
  Formatter().ResetFrom(from);
  FormatAll();
  const auto ordinals = [](const TdxPageCollection& APages) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < APages.GetCount(); ++i) result.push_back(APages.GetItem(i)->PageOrdinal());
    return result;
  };
  EXPECT_EQ(ordinals(Pages()), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(ordinals(Pages()), InFreshLayout(ordinals));
}

// An edit meets the layout where a section has just begun: its area is there, with no row
// yet, and the formatter, not past the edit, goes on as it was. The restart keeps the
// section out of the area of the section before, on its page or on the page before.
namespace {

class SectionBegunWithoutRowTest : public DocumentFormatterTest,
                                   public ::testing::WithParamInterface<TzaDiveDizuSectionStartType> {
protected:
  // Each page's areas: top, height and rows.
  std::string Areas() {
    std::string result;
    for (int32_t p = 0; p < Pages().GetCount(); ++p) {
      result += (p > 0 ? "; page " : "page ") + std::to_string(p + 1) + ":";
      const TdxPageAreaCollection& areas = Pages().GetItem(p)->Areas();
      for (int32_t a = 0; a < areas.GetCount(); ++a) {
        const TdxPageArea& area = *areas.GetItem(a);
        result += " " + std::to_string(area.Bounds().Top) + "+" + std::to_string(area.Bounds().Height()) + " (" +
                  std::to_string(area.Columns().First()->GetRows().GetCount()) + " rows)";
      }
    }
    return result;
  }
};

}  // namespace

TEST_P(SectionBegunWithoutRowTest, AChangeThereLaysTheSectionOutInAnAreaOfItsOwn) {
  SetParagraphs({u"one", u"two", u"three", u"four"});
  SetExactly12pt();
  // Sections of "one", "two" and "three four", the later two starting as the parameter says.
  for (const int32_t after : {1, 0}) {
    const TdxSimpleParagraph& last = Paragraph(after);
    Update([&] { Model.InsertSection(last.GetLogPosition() + last.Length() - 1); });
  }
  Update([&] {
    for (int32_t i = 1; i < Model.GetSections()->GetCount(); ++i)
      Model.GetSections()->GetItem(i)->GeneralSettings().SetStartType(GetParam());
  });
  const TdxSection& last = *Model.GetSections()->Last();
  FormatAll();
  const std::string whole = Areas();
  TdxDocumentModelPosition from = EditParagraph(1);
  Formatter().ResetFrom(from);
  const auto begunWithoutRow = [&] {
    const TdxPageArea& area = *Pages().Last()->Areas().Last();
    return area.Section() == &last && area.Columns().Last()->GetRows().IsEmpty();
  };
  while (!begunWithoutRow()) ASSERT_NE(Formatter().FormatNextRow().FormattingProcess, TProcess::Finish);
  TdxDocumentModelPosition later = EditParagraph(last.FirstParagraphIndex() + 1);
  Controller().ResetFrom(later, false);
  EXPECT_EQ(later.ParagraphIndex(), last.FirstParagraphIndex());
  FormatAll();
  EXPECT_EQ(Areas(), whole);
}

INSTANTIATE_TEST_SUITE_P(Starts, SectionBegunWithoutRowTest,
                         ::testing::Values(TzaDiveDizuSectionStartType::Continuous,
                                           TzaDiveDizuSectionStartType::NextPage));
