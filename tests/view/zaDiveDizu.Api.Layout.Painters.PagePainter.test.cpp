// The page painter walks a page's layout API elements and hands each to the exporter.
#include "view/zaDiveDizu.Api.Layout.Painters.PagePainter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "view/TestLayoutApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Records what the page painter asks of an exporter.
class TRecordingExporter : public TdxDocumentLayoutExporter {
public:
  using TdxDocumentLayoutExporter::TdxDocumentLayoutExporter;
  // One short word per exporter call, in call order; Joined puts single spaces between them, so a
  // whole drawing compares as one string.
  std::vector<std::string> Log;

  // The base call stands between the two entries, so whatever AAction logs lands inside the
  // braces. An element drawn outside the page step would show up before "page{" or after "}page".
  void ExportPage(TdxPage& APage, const std::function<void()>& AAction) override {
    Log.push_back("page{");
    TdxDocumentLayoutExporter::ExportPage(APage, AAction);
    Log.push_back("}page");
  }
  void ExportTextBox(TdxTextBox&) override { Log.push_back("text"); }
  void ExportSpaceBox(TdxBox&) override { Log.push_back("space"); }
  void ExportParagraphMarkBox(TdxParagraphMarkBox&) override { Log.push_back("mark"); }
  void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override { Log.push_back("underline"); }
  void ExportHighlightArea(const TdxHighlightArea&) override { Log.push_back("highlight"); }
  std::string Joined() const {
    std::string result;
    for (const std::string& item : Log) result += (result.empty() ? "" : " ") + item;
    return result;
  }

protected:
  void AfterExportPageArea(TdxPageArea&) override { Log.push_back("area-end"); }
  // A null row is passed on to the base but not logged, so "row" marks the start of a row and
  // clearing the current row leaves no trace in the log.
  void SetCurrentRow(TdxRow* ARow) override {
    if (ARow) Log.push_back("row");
    TdxDocumentLayoutExporter::SetCurrentRow(ARow);
  }
};

class PagePainterTest : public TLayoutApiTest {
protected:
  // Lays out and finishes every page, and drops the layout API's pages read before.
  void Format() {
    // The order matters: the final formatter needs the pages that FormatAll has laid out, and the
    // invalidation comes last so that the next Page() call reads the finished layout instead of
    // elements built earlier.
    FormatAll();
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
    Provider.RaiseDocumentLayoutInvalidated(0);
  }
  // Builds a new exporter and painter per call, so a test can draw the same page several times
  // with different heights without the logs running together. The default height of 0 lets
  // underlines of rows of any height through.
  std::string DrawFirstPage(int32_t AMinReadableTextHeight = 0) {
    TRecordingExporter exporter(&Model);
    exporter.SetMinReadableTextHeight(AMinReadableTextHeight);
    TzaDiveDizuPagePainter painter;
    painter.SetExporter(&exporter);
    // The painter gets the model page and the layout API page separately; both must come from the
    // same page, or the page step and the walked elements would belong to different pages.
    painter.SetModelPage(&Page().ModelPage());
    painter.SetPage(&Page());
    painter.Draw();
    return exporter.Joined();
  }
  // Call it before Format: the change goes through Update on the model and reaches the drawing
  // through the next layout.
  void UnderlineFirstRun() {
    Update([&] {
      Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    });
  }
  void HighlightFirstRun() {
    Update([&] { Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetBackColor(0xFFFFFF00); });
  }
};

TEST_F(PagePainterTest, APageIsDrawnInsideTheExportersPageStepRowByRowBoxByBox) {
  SetParagraphs({u"ab cd"});
  Format();
  // "ab cd" splits into text "ab", a space box, text "cd" and the paragraph mark. The area end
  // follows the last row and still lies inside the page step.
  EXPECT_EQ(DrawFirstPage(), "page{ row text space text mark area-end }page");
}

TEST_F(PagePainterTest, UnderlinesOfARowBelowTheReadableHeightAreSkippedWhileItsTextIsDrawn) {
  SetParagraphs({u"ab"});
  UnderlineFirstRun();
  Format();
  EXPECT_EQ(DrawFirstPage(), "page{ row text mark underline area-end }page");
  // The limit is inclusive: with a minimum equal to the row height the underline is still drawn,
  // and one unit more drops it. The text and mark stay in both cases.
  const int32_t rowHeight = FirstRow().GetBounds().Height();
  EXPECT_EQ(DrawFirstPage(rowHeight), "page{ row text mark underline area-end }page");
  EXPECT_EQ(DrawFirstPage(rowHeight + 1), "page{ row text mark area-end }page");
}

TEST_F(PagePainterTest, ARowWithoutHighlightAreasSkipsTheBackgroundStep) {
  SetParagraphs({u"ab"});
  Format();
  EXPECT_EQ(DrawFirstPage(), "page{ row text mark area-end }page");
}

// Highlight must come before text within the row, because later drawing covers earlier drawing and
// the background would otherwise hide the letters.
TEST_F(PagePainterTest, ARowsHighlightAreasLieUnderItsText) {
  SetParagraphs({u"ab"});
  HighlightFirstRun();
  Format();
  EXPECT_EQ(DrawFirstPage(), "page{ row highlight text mark area-end }page");
}

// Checks the two missing halves in turn: first a page without an exporter, then an exporter
// without a page. The second Draw is the one that could write to the log, since the exporter is
// attached by then.
TEST_F(PagePainterTest, WithoutAPageOrAnExporterNothingIsDrawn) {
  SetParagraphs({u"ab"});
  Format();
  TRecordingExporter exporter(&Model);
  TzaDiveDizuPagePainter painter;
  painter.SetPage(&Page());
  painter.Draw();
  painter.SetPage(nullptr);
  painter.SetExporter(&exporter);
  painter.Draw();
  EXPECT_TRUE(exporter.Log.empty());
}

TEST_F(PagePainterTest, DrawingBoundsMoveByThePagesTopLeftCorner) {
  SetParagraphs({u"ab"});
  Format();
  TzaDiveDizuPagePainter painter;
  painter.SetPage(&Page());
  const TdxRect page = Page().GetBounds();
  // Left and right both move by the page's left edge, top and bottom both by its top edge, so the
  // 20 by 20 size is kept.
  EXPECT_EQ(painter.GetDrawingBounds({10, 20, 30, 40}),
            (TdxRect{10 + page.Left, 20 + page.Top, 30 + page.Left, 40 + page.Top}));
}

TEST(BeforePagePaintEventArgs, PageAndCanvasStayEmptyUntilThePainterIsGivenThePage) {
  TzaDiveDizuPagePainter painter;
  TzaDiveDizuBeforePagePaintEventArgs args(&painter, 3);
  EXPECT_EQ(args.Painter(), &painter);
  EXPECT_EQ(args.PageIndex(), 3);
  EXPECT_EQ(args.Page(), nullptr);
  EXPECT_EQ(args.Canvas(), nullptr);
  args.SetPainter(nullptr);
  EXPECT_EQ(args.Painter(), nullptr);
  EXPECT_EQ(args.Page(), nullptr);
}

}  // namespace
}  // namespace velmo::test
