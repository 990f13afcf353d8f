// The print link: a print copy laid out on pages, one stacked page brick per page, the
// paper of every printed page from its section, and the print dialog's page choices.
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include "view/TestDiveDizuViewFixture.h"
#include "view/vuZEZaviRidiRuzadudAra.Printing.h"

#include "formats/rtf/RtfModelLoad.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Builds documents whose page breaks can be worked out by hand, then lets the link print them.
// Lengths go in as twips (1440 to the inch) and come out of the link at 300 dots per inch, so a
// test can derive each expected number from the paper size.
class ReportLinkTest : public TViewTest {
protected:
  // ACount paragraphs of rows exactly 12 pt high: 54 fill the 9 in of a letter page.
  void SetRows(int32_t ACount) {
    SetParagraphs(std::vector<std::u16string>(static_cast<size_t>(ACount), u"row"));
    Update([&] {
      for (int32_t i = 0; i < ACount; ++i) {
        TdxSimpleParagraph& paragraph = Paragraph(i);
        paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
        // 240 twips are 12 pt. A letter page with margins of one inch leaves 15840 - 2880 = 12960
        // twips, which is 54 rows, so 150 rows fill pages of 54, 54 and 42.
        paragraph.SetLineSpacing(240);
        // Spacing around a paragraph would add to the row height and spoil the count of 54 rows.
        paragraph.SetSpacingBefore(0);
        paragraph.SetSpacingAfter(0);
      }
    });
  }
  // A letter page with margins of AMargin twips, turned when ALandscape.
  void SetPage(TdxSection& ASection, bool ALandscape, int32_t AMargin) {
    Update([&] {
      // The flag does not swap the sides by itself here: width and height are exchanged together
      // with it, so that the section describes paper already turned.
      ASection.Page().SetWidth(ALandscape ? 15840 : 12240);
      ASection.Page().SetHeight(ALandscape ? 12240 : 15840);
      ASection.Page().SetLandscape(ALandscape);
      // The four setters share one signature, which lets the list hold them as member pointers and
      // give each side the same margin.
      for (auto setter : {&TdxSectionMargins::SetLeft, &TdxSectionMargins::SetRight, &TdxSectionMargins::SetTop,
                          &TdxSectionMargins::SetBottom})
        (ASection.Margins().*setter)(AMargin);
    });
  }
  // Returns a reference without a range check, so the section must exist before a test asks for
  // it.
  TdxSection& Section(int32_t AIndex) { return *Model().GetSections()->GetItem(AIndex); }

  // Declared in the derived class, so it is built after the Control it refers to and destroyed
  // before it.
  TzaDiveDizuControlReportLink Link{Control};
};

TEST_F(ReportLinkTest, ThreePagesGiveThreeStackedBricksAndSixDelimiters) {
  SetPage(Section(0), false, 1440);
  SetRows(150);
  Link.ConstructReport();
  EXPECT_EQ(Link.DocumentPageCount(), 3);
  EXPECT_EQ(Link.DocumentDPI(), 300);
  ASSERT_EQ(Link.Report().PageCount(), 3);
  // Each page adds its top and its bottom, so an edge shared by two pages appears twice. Letter
  // paper is 11 in high, and 11 * 300 = 3300.
  EXPECT_EQ(Link.VerticalDelimiters(), (std::vector<int32_t>{0, 3300, 3300, 6600, 6600, 9900}));
  for (int32_t i = 0; i < 3; ++i) {
    const TdxReportCell& page = Link.Report().Page(i);
    EXPECT_NE(dynamic_cast<const TdxOfficeBrick*>(&page), nullptr);
    EXPECT_EQ(page.BoundsRect(), (TdxRect{0, 3300 * i, 2550, 3300 * (i + 1)}));
    EXPECT_TRUE(page.Transparent());
    EXPECT_FALSE(page.ClipChildren());
  }
  EXPECT_EQ(Link.Report().RootCell().BoundsRect(), (TdxRect{0, 0, 2550, 9900}));
  // Equal to the bottom of the last page, 3 * 3300.
  EXPECT_EQ(Link.GetCriticalSize(), 9900);
  const TcxDiveDizuControlReportLinkRenderInfo info = Link.GetRenderInfo();
  EXPECT_EQ(info.PageColCount(), 1);
  EXPECT_EQ(info.PageRowCount(), 3);
  EXPECT_EQ(info.ScaleFactor(), 100);
  EXPECT_EQ(info.PageContentSize(2), (TdxSize{2550, 3300}));
  // The print copy and its layout are gone; the report stays.
  EXPECT_EQ(Link.Printable(), nullptr);
}

TEST_F(ReportLinkTest, APageWithoutHeaderAndFooterHasDistancesZero) {
  SetPage(Section(0), false, 1440);
  SetRows(1);
  Link.ConstructReport();
  ASSERT_EQ(Link.Pages().size(), 1u);
  const TzaDiveDizuControlReportLinkPageInfo& page = Link.Pages()[0];
  EXPECT_EQ(page.Header, 0);
  EXPECT_EQ(page.Footer, 0);
  EXPECT_EQ(page.Width, 2550);
  EXPECT_EQ(page.Height, 3300);
  // The margins stay even though the header and footer distances drop to zero: 1440 twips are one
  // inch, or 300 dots.
  EXPECT_EQ(page.Margins, (TdxRect{300, 300, 300, 300}));
  const TdxPrinterPageSettings settings = Link.GetPageSettings(0, TdxPrinterMeasurementUnits::Inches);
  EXPECT_EQ(settings.Header, 0);
  EXPECT_EQ(settings.Footer, 0);
}

TEST_F(ReportLinkTest, ALandscapeSecondSectionPrintsLandscapeWithItsOwnMargins) {
  SetParagraphs({u"first", u"second", u"third"});
  Update([&] {
    // The later break goes in first, so it cannot shift the earlier position. "first" and its mark
    // take 0 to 5, so "second" starts at 6; with its own mark it ends at 12, and "third" starts at
    // 13.
    Model().InsertSection(13);  // before "third"
    Model().InsertSection(6);   // before "second"
  });
  ASSERT_EQ(Model().GetSections()->GetCount(), 3);
  SetPage(Section(0), false, 1440);
  SetPage(Section(1), true, 720);
  SetPage(Section(2), false, 1440);
  Link.ConstructReport();
  ASSERT_EQ(Link.Pages().size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    const TzaDiveDizuControlReportLinkPageInfo& page = Link.Pages()[static_cast<size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(page.Landscape, i == 1);
    // The paper is named upright; the orientation turns it.
    EXPECT_EQ(page.Width, 2550);
    EXPECT_EQ(page.Height, 3300);
    // 720 twips are half an inch: 150 dots at 300 dpi here, and 500 thousandths of an inch in the
    // printer settings below.
    const int32_t margin = i == 1 ? 150 : 300;
    EXPECT_EQ(page.Margins, (TdxRect{margin, margin, margin, margin}));
    const TdxPrinterPageSettings settings = Link.GetPageSettings(i, TdxPrinterMeasurementUnits::Inches);
    EXPECT_EQ(settings.Landscape, i == 1);
    EXPECT_EQ(settings.Margins.Left, i == 1 ? 500 : 1000);
  }
  // The landscape page's brick is as wide as the turned paper.
  EXPECT_EQ(Link.Report().Page(1).Width(), 3300);
  EXPECT_EQ(Link.Report().Page(1).BoundsRect().Top, 3300);
  // The turned page is only 2550 high, so the third page starts at 5850 and not at twice 3300.
  EXPECT_EQ(Link.Report().Page(2).BoundsRect().Top, 3300 + 2550);
}

struct TConversionCase {
  TdxPrinterMeasurementUnits Units;
  TdxSize PageSize;
  int32_t Margin;
};

class PageSettingsConversionTest : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(PageSettingsConversionTest, DocumentsAt300DpiBecomeThousandthsOfThePrinterUnit) {
  TzaDiveDizuControlReportLinkPageInfo page;
  page.Width = 2550;
  page.Height = 3300;
  page.Margins = TdxRect{300, 300, 300, 300};
  page.Header = 150;
  page.DPI = 300;
  TdxPrinterPageSettings settings;
  // The unit has to be set before ApplyTo, which takes the unit to convert to from the settings it
  // fills.
  settings.Units = GetParam().Units;
  TcxDiveDizuControlReportLinkPageRenderInfo::ApplyTo(page, settings);
  EXPECT_EQ(settings.PageSize, GetParam().PageSize);
  EXPECT_EQ(settings.Margins, (TdxRect{GetParam().Margin, GetParam().Margin, GetParam().Margin, GetParam().Margin}));
  // The header distance of 150 dots is half the margin of 300, so each case needs no number of its
  // own: 500 or 12700.
  EXPECT_EQ(settings.Header, GetParam().Margin / 2);
  EXPECT_FALSE(settings.Landscape);
}

INSTANTIATE_TEST_SUITE_P(Units, PageSettingsConversionTest,
                         ::testing::Values(TConversionCase{TdxPrinterMeasurementUnits::Inches, {8500, 11000}, 1000},
                                           TConversionCase{TdxPrinterMeasurementUnits::Millimeters,
                                                           {215900, 279400},
                                                           25400}));

TEST(ReportLinkPageSettingsTest, MarginsOutsideThePaperComeBackInside) {
  TzaDiveDizuControlReportLinkPageInfo page;
  page.Width = 300;
  page.Height = 300;
  page.Margins = TdxRect{200, -10, 200, 400};
  TdxPrinterPageSettings settings;
  TcxDiveDizuControlReportLinkPageRenderInfo::ApplyTo(page, settings);
  // On this paper 300 dots come out as 1000. Left 200 is cut to 666, and right gets what is left,
  // 1000 - 666 = 334; top -10 rises to 0, and bottom 400 is held at 1000. The limit applies after
  // the conversion, since 100 dots would have given 333.
  EXPECT_EQ(settings.Margins, (TdxRect{666, 0, 334, 1000}));
}

TEST(ReportLinkPrinterTest, AnEmptyLayoutReportsOnePageAndARenderInfoWithoutLinkOneRow) {
  TTestFullDocumentModel model;
  TzaDiveDizuPrinter printer(model);
  EXPECT_EQ(printer.GetPageCount(), 1);
  EXPECT_EQ(TcxDiveDizuControlReportLinkRenderInfo(nullptr).PageRowCount(), 1);
}

TEST_F(ReportLinkTest, PrintingLeavesTheDocumentItsHistoryAndTheScreenLayoutUnchanged) {
  SetRows(60);
  FormatAndShow();
  // An edit before printing puts something into the history, so an undo state lost by printing
  // would show.
  Update([&] { Story().InsertText(0, u"x"); });
  FormatAndShow();
  const int32_t historyCount = Model().History()->GetCount();
  const bool canUndo = Model().History()->GetCanUndo();
  const bool modified = Model().GetModified();
  const int32_t paragraphs = Story().GetParagraphs()->GetCount();
  const int32_t runs = Story().GetRuns()->GetCount();
  TdxPageCollection& screenPages = View->DocumentLayout().Pages();
  const int32_t screenPageCount = screenPages.GetCount();
  // The address is kept as well as the count: a screen layout built anew could have as many pages,
  // but would not be the same object.
  const TdxPage* firstScreenPage = screenPages.First();
  Link.ConstructReport();
  // 60 rows are 54 on the first page and 6 on the second.
  EXPECT_EQ(Link.DocumentPageCount(), 2);
  EXPECT_EQ(Model().History()->GetCount(), historyCount);
  EXPECT_EQ(Model().History()->GetCanUndo(), canUndo);
  EXPECT_EQ(Model().GetModified(), modified);
  EXPECT_EQ(Story().GetParagraphs()->GetCount(), paragraphs);
  EXPECT_EQ(Story().GetRuns()->GetCount(), runs);
  EXPECT_EQ(screenPages.GetCount(), screenPageCount);
  EXPECT_EQ(screenPages.First(), firstScreenPage);
}

// Records the rendering calls and whether the link's print copy existed at the end.
class TRenderingRecordingView : public TTestDiveDizuView {
public:
  using TTestDiveDizuView::TTestDiveDizuView;
  void BeginDocumentRendering() override {
    ++Begins;
    TTestDiveDizuView::BeginDocumentRendering();
  }
  void EndDocumentRendering() override {
    ++Ends;
    // Read before the base class ends the rendering. The chain gives false when no link is set or
    // the link has no print copy, so true means that the copy still existed at this moment.
    CopyWhileRendering = Link && Link->Printable() && Link->Printable()->ExportDocumentModel();
    TTestDiveDizuView::EndDocumentRendering();
  }
  int32_t Begins = 0;
  int32_t Ends = 0;
  bool CopyWhileRendering = false;
  // Not owned; the test sets it after creating the view, and it must outlive the rendering calls.
  const TzaDiveDizuControlReportLink* Link = nullptr;
};

TEST_F(ReportLinkTest, TheScreenFormatterIsHeldOnlyWhileThePrintCopyIsLaidOut) {
  SetRows(3);
  auto view = TzaDiveDizuView::Create<TRenderingRecordingView>(Control);
  view->Link = &Link;
  Control.SetActiveView(view.get());
  Link.ConstructReport();
  // The fixture's view goes back in before the local one is destroyed at the end of the test;
  // otherwise the control would be left with a dangling pointer.
  Control.SetActiveView(View.get());
  EXPECT_EQ(view->Begins, 1);
  EXPECT_EQ(view->Ends, 1);
  EXPECT_TRUE(view->CopyWhileRendering);
  EXPECT_EQ(Link.Report().PageCount(), 1);
}

TEST_F(ReportLinkTest, ThePrintDialogOfAPageBasedViewOffersTheRangeOfItsPages) {
  SetRows(150);
  FormatAndShow();
  const int32_t count = View->GetPageCount();
  // With a single page the range would be "1-1", and a wrong upper bound could go unnoticed.
  ASSERT_GT(count, 1);
  TdxScriptedPrintDialog dialog;
  // The scripted dialog takes its answers from this list; true stands for the user accepting, and
  // PrintDialog returns it.
  dialog.Answers.push_back(true);
  TdxPrintDialogData data;
  EXPECT_TRUE(Link.PrintDialog(dialog, data));
  ASSERT_EQ(dialog.Shown.size(), 1u);
  const TdxPrintDialogData& shown = dialog.Shown[0];
  EXPECT_EQ(shown.MinRange, 1);
  EXPECT_EQ(shown.MaxRange, count);
  EXPECT_EQ(shown.PageCount, count);
  EXPECT_EQ(shown.PageRange, u"1-" + Utf8ToUtf16(std::to_string(count)));
  EXPECT_EQ(shown.CurrentPage, 1);
  EXPECT_TRUE(shown.PageRangeEnabled);
  EXPECT_EQ(Link.Report().PageCount(), 3);
}

// The draft and simple views are not page based: the control without a page-based view
// stands for them.
TEST_F(ReportLinkTest, ThePrintDialogWithoutAPageBasedViewDisablesCurrentPageSelectionAndRange) {
  SetRows(3);
  Control.SetActiveView(nullptr);
  TdxScriptedPrintDialog dialog;
  TdxPrintDialogData data;
  // Values left from an earlier use, which must not reach the dialog: the range is expected empty
  // and the current page back at 1.
  data.PageRange = u"2-3";
  data.CurrentPage = 2;
  // No answer was scripted, so the dialog counts as cancelled, yet the data it was shown can still
  // be examined.
  EXPECT_FALSE(Link.PrintDialog(dialog, data));
  ASSERT_EQ(dialog.Shown.size(), 1u);
  const TdxPrintDialogData& shown = dialog.Shown[0];
  EXPECT_TRUE(shown.PageRange.empty());
  EXPECT_FALSE(shown.CurrentPageEnabled);
  EXPECT_FALSE(shown.SelectionEnabled);
  EXPECT_FALSE(shown.PageRangeEnabled);
  EXPECT_EQ(shown.CurrentPage, 1);
}

// The words of a printed page, nested bricks included, in brick order (a frame after the rows).
void CollectWords(const TdxReportCell& ACell, std::u16string& AWords) {
  // A brick's own words come before those of its children, and each word is followed by a space,
  // which is why the expected strings end in one.
  for (int32_t i = 0; i < ACell.DataItemCount(); ++i)
    if (auto* text = dynamic_cast<const TdxOfficeTextBrick*>(&ACell.DataItem(i))) AWords += text->Text() + u" ";
  for (int32_t i = 0; i < ACell.CellCount(); ++i) CollectWords(ACell.Cell(i), AWords);
}

TEST(ReportLinkFramesTest, ParagraphFramesPrintTheirTextInTheBodyAndInTheHeader) {
  const struct {
    const char* Story;
    const char16_t* Words;
  } cases[] = {
      {"\\pard\\absw2000 Framed\\par\\pard Body\\par", u"Body Framed "},
      {"{\\header \\pard\\absw1000\\qc Head\\par\\pard\\par}\\pard Body\\par", u"Head Body "},
  };
  for (const auto& test : cases) {
    const std::unique_ptr<TdxDocumentModel> model =
        LoadRtfModel(std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}") + test.Story + "}");
    // Here the link is built on a model alone, without a control or a view.
    TzaDiveDizuControlReportLink link(*model);
    link.ConstructReport();
    ASSERT_EQ(link.Report().PageCount(), 1);
    std::u16string words;
    CollectWords(link.Report().Page(0), words);
    // In the first case the frame comes after the body's rows although it stands first in the
    // text; in the second the header's words come before the body's. The RTF source is added to
    // the message to tell the cases apart.
    EXPECT_EQ(words, test.Words) << test.Story;
  }
}

}  // namespace
}  // namespace velmo::test
