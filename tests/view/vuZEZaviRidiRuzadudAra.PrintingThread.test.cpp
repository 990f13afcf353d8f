// Printing while the report is built: a thread of its own draws each page as soon as its
// layout is final. What reaches the printer is what printing the finished report gives.
#include "view/vuZEZaviRidiRuzadudAra.PrintingThread.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/rtf/RtfModelLoad.h"
#include "platform/Platform.Canvas.h"
#include "platform/Platform.Unicode.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
#include "view/zaDiveDizu.View.DocumentPrinter.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Every page and the text of each glyph run drawn on it, with the run's origin.
class TRecordingPrinter : public IdxPrinter {
public:
  struct TPage {
    TdxPrinterPageSettings Settings;
    std::vector<std::string> Runs;
  };

  TdxGPCanvas& NewPage(const TdxPrinterPageSettings& ASettings) override {
    if (static_cast<int32_t>(Pages.size()) == FailingPage) throw EPlatformGraphicsError(u"The paper ran out");
    Pages.push_back({ASettings, {}});
    FCanvas.emplace(std::make_shared<TDevice>(Pages.back()));
    return *FCanvas;
  }
  void EndDocument() override { ++Ends; }

  std::deque<TPage> Pages;  // a page stays where it is while later ones come
  int32_t Ends = 0;
  int32_t FailingPage = -1;

private:
  class TDevice : public IdxCanvasDevice {
  public:
    explicit TDevice(TPage& APage) : FPage(APage) {}
    float DpiX() const override { return 96; }
    float DpiY() const override { return 96; }
    void DrawLines(const TdxMatrix&, const TdxRegion&, const TdxPenData&, const std::vector<TdxPointF>&, bool) override {}
    void FillPolygons(const TdxMatrix&, const TdxRegion&, const TdxBrushData&, const std::vector<std::vector<TdxPointF>>&,
                      TdxFillMode) override {}
    void DrawEllipse(const TdxMatrix&, const TdxRegion&, const TdxPenData*, const TdxBrushData*, const TdxRectF&) override {}
    void DrawBitmap(const TdxMatrix&, const TdxRegion&, const TdxBitmap&, const TdxRectF&, const TdxRectF&, float) override {}
    void DrawString(const TdxMatrix&, const TdxRegion&, const std::u16string&, const TdxFontData&, const TdxBrushData&,
                    const TdxRectF&, const TdxStringFormatData&) override {}
    TdxSizeF MeasureString(const std::u16string&, const TdxFontData&, const TdxStringFormatData&, float) override {
      return {};
    }
    void DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion&, const TdxGlyphRunData& ARun) override {
      const TdxPointF origin = ATransform.Map(ARun.Origin);
      FPage.Runs.push_back(Utf16ToUtf8(ARun.Text) + " @" + std::to_string(origin.X) + "," + std::to_string(origin.Y));
    }

  private:
    TPage& FPage;
  };

  std::optional<TdxGPCanvas> FCanvas;
};

// Six pages or so: paragraphs, three columns balanced above a continuous section break, a
// table over a page break, a heading kept with the paragraph after it, and a footer with the
// page number; with ACountPages, also the page count.
std::string LongDocument(bool ACountPages) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}{\\footer\\pard Page {\\field{\\*\\fldinst PAGE}"
                    "{\\fldrslt 1}}";
  if (ACountPages) rtf += " of {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
  rtf += "\\par}";
  for (int i = 0; i < 30; ++i) rtf += "\\pard Paragraph " + std::to_string(i) + " of the text before the columns.\\par";
  rtf += "\\sect\\sectd\\sbknone\\cols3";
  for (int i = 0; i < 40; ++i) rtf += "\\pard Column text " + std::to_string(i) + " runs on in three columns.\\par";
  rtf += "\\sect\\sectd\\sbknone\\cols1";
  for (int i = 0; i < 30; ++i) rtf += "\\pard Paragraph " + std::to_string(i) + " of the text before the table.\\par";
  for (int i = 0; i < 90; ++i)
    rtf += "\\trowd\\cellx4000\\cellx8000\\pard\\intbl Row " + std::to_string(i) + "\\cell second cell\\cell\\row";
  for (int i = 0; i < 30; ++i)
    rtf += "\\pard\\keepn Heading " + std::to_string(i) + "\\par\\pard Text under heading " + std::to_string(i) +
           " that runs on over a line or two of the page to fill it up sooner.\\par";
  return rtf + "}";
}

// ARtf's document with its fields calculated, as a document is after it is opened: the
// page numbers in the footer are then worked out by the layout.
std::unique_ptr<TdxDocumentModel> Opened(const std::string& ARtf) {
  TdxFieldCalculatorService::InitializeClass();
  std::unique_ptr<TdxDocumentModel> model = LoadRtfModel(ARtf);
  model->UpdateFields(TdxUpdateFieldOperationType::Normal);
  return model;
}

// The pages printing ARtf's document gives, while the report is built or after; the document
// is ended once.
std::deque<TRecordingPrinter::TPage> Printed(const std::string& ARtf, bool AWhileBuilding) {
  const std::unique_ptr<TdxDocumentModel> model = Opened(ARtf);
  TzaDiveDizuControlReportLink link(*model);
  TRecordingPrinter printer;
  if (AWhileBuilding) {
    link.ConstructAndPrint(printer);
  } else {
    link.ConstructReport();
    link.Print(printer);
  }
  EXPECT_EQ(printer.Ends, 1);
  return printer.Pages;
}

TEST(PrintingWhileBuilding, ConcurrentDrawingPrintsWhatPrintingTheFinishedReportPrints) {
  for (const bool countsPages : {false, true}) {
    SCOPED_TRACE(countsPages ? "with the page count" : "without the page count");
    const auto after = Printed(LongDocument(countsPages), false);
    const auto meanwhile = Printed(LongDocument(countsPages), true);
    ASSERT_GE(after.size(), 4u);
    ASSERT_EQ(meanwhile.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(meanwhile[i].Settings, after[i].Settings) << "page " << i + 1;
      EXPECT_EQ(meanwhile[i].Runs, after[i].Runs) << "page " << i + 1;
    }
  }
}

TEST(PrintingWhileBuilding, ConcurrentDrawingThatFailsFailsThePrintAndTheLinkBuildsAgain) {
  const std::unique_ptr<TdxDocumentModel> model = Opened(LongDocument(false));
  TzaDiveDizuControlReportLink link(*model);
  TRecordingPrinter failing;
  failing.FailingPage = 2;
  try {
    link.ConstructAndPrint(failing);
    FAIL() << "no failure";
  } catch (const EPlatformGraphicsError& AError) {
    EXPECT_EQ(Utf16ToUtf8(AError.Message()), "The paper ran out");
  }
  EXPECT_EQ(failing.Pages.size(), 2u);
  EXPECT_EQ(failing.Ends, 0);
  EXPECT_FALSE(link.PrintsWhileBuilding());
  TRecordingPrinter printer;
  link.ConstructAndPrint(printer);
  EXPECT_GE(printer.Pages.size(), 4u);
  EXPECT_EQ(printer.Ends, 1);
}

// The printer hands pages over while it lays out the rest, in order, each once; a document
// that shows its page count has them all laid out first.
TEST(PrintingWhileBuilding, ThePrinterHandsPagesOverAsTheyAreLaidOutUnlessTheTextCountsThem) {
  for (const bool countsPages : {false, true}) {
    SCOPED_TRACE(countsPages ? "with the page count" : "without the page count");
    const std::unique_ptr<TdxDocumentModel> model = Opened(LongDocument(countsPages));
    TdxBrickDocumentPrinter printer(*model);
    std::vector<const TdxPage*> handed;
    std::vector<int32_t> laidOut;
    printer.SetOnPageFormatted([&](TdxDocumentLayout& ALayout, TdxPage& APage) {
      handed.push_back(&APage);
      laidOut.push_back(ALayout.Pages().GetCount());
    });
    printer.Format();
    const TdxPageCollection& pages = *printer.GetPages();
    ASSERT_EQ(handed.size(), static_cast<size_t>(pages.GetCount()));
    for (int32_t i = 0; i < pages.GetCount(); ++i) EXPECT_EQ(handed[static_cast<size_t>(i)], pages.GetItem(i));
    if (countsPages)
      EXPECT_EQ(laidOut.front(), pages.GetCount());
    else
      EXPECT_LT(laidOut.front(), pages.GetCount());
  }
}

}  // namespace
}  // namespace velmo::test
