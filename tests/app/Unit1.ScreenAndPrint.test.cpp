// What the editor's window shows after opening a real file is what prints, page for page:
// the window as the program starts it (spell checker and background layout on), at other
// sizes and zooms, beside the file laid out for print and the PDF the window prints.

#include "EditedControl.h"
#include "LayoutDescription.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.DateTimeFields.h"
#include "MainWindowTest.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "support/TestSupport.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
#include "view/zaDiveDizu.View.DocumentPrinter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmo::test {
namespace {

struct TViewing {
  int Width;
  int Height;
  float Zoom;
};

void PrintTo(const TViewing& AViewing, std::ostream* AStream) {
  *AStream << AViewing.Width << "x" << AViewing.Height << " at " << AViewing.Zoom;
}

class ScreenAndPrintTest : public MainWindowTest, public ::testing::WithParamInterface<TViewing> {
protected:
  // The file laid out for print as the PDF prints it, its dates as the editor writes them, by
  // the clock the window sees.
  static std::vector<std::string> Printed(const fs::path& AFile) {
    TdxDocumentModel model;
    model.AddService<IdxDateTimeService>(StoppedClock());
    FollowTheCultureInDates(model);
    model.DocumentSaveOptions().SetCurrentFileName(AFile.u16string());
    GetDocumentFileService()->LoadDocumentFile(model, AFile);
    TdxBrickDocumentPrinter printer(model);
    printer.Format();
    return DescribeLayout(*printer.TakeDocumentLayout(), *model.GetPieceTable());
  }
  std::vector<std::string> Shown() {
    LetTheFormatterFinish();
    return DescribeCompleteLayout(Formatter(), View().DocumentLayout(), *Model().GetPieceTable());
  }
  // The text of each page of the PDF the window prints.
  std::vector<std::string> PrintedPdfPages() {
    const fs::path pdf = Data / "printed.pdf";
    TzaDiveDizuControlReportLink(*Control().InnerControl()).ConstructAndPrint(*CreatePdfPrinter(pdf.string()));
    std::vector<std::string> pages;
    std::istringstream text(Output("pdftotext -raw '" + pdf.string() + "' -"));
    for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
    return pages;
  }
};

// The first body row with text on each page of a described layout, without the spaces around it.
std::vector<std::string> FirstRows(const std::vector<std::string>& ALayout) {
  std::vector<std::string> rows;
  bool found = false;
  for (const std::string& line : ALayout) {
    std::istringstream words(line);
    std::string page, number, at;
    words >> page >> number >> at;
    if (at == "at") {
      rows.emplace_back();
      found = false;
    }
    const size_t quote = line.find(" \"");
    if (found || rows.empty() || at != "area" || line.find(" row ") == std::string::npos || quote == std::string::npos)
      continue;
    const std::string text = line.substr(quote + 2, line.size() - quote - 3);
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    rows.back() = text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
    found = true;
  }
  return rows;
}

// Two unequal columns at page 2's foot, balanced above a continuous section: rows laid out
// in whole screen pixels came to 2 a column there, where the print has 4, and every later
// page broke elsewhere.
TEST_P(ScreenAndPrintTest, TheWindowShowsThePagesThatPrint) {
  const fs::path file = fs::weakly_canonical(DataPath() / "../../../shared/testdata/undo-finds/complex1_NOR.docx");
  if (!fs::exists(file)) GTEST_SKIP() << file << " is not beside the checkout";
  const std::vector<std::string> printed = Printed(file);
  StartWith(file, StoppedClock());
  ASSERT_TRUE(Messages.empty());
  EXPECT_EQ(FirstDifference(Shown(), printed), "") << "as opened";
  // Resized and zoomed, the window keeps the printed pages, and prints them.
  Form->resize(GetParam().Width, GetParam().Height);
  View().SetZoomFactor(GetParam().Zoom);
  Process();
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(FirstDifference(shown, printed), "");
  const std::vector<std::string> firstRows = FirstRows(shown);
  const std::vector<std::string> pdf = PrintedPdfPages();
  ASSERT_EQ(pdf.size(), firstRows.size());
  for (size_t i = 0; i < pdf.size(); ++i)
    EXPECT_NE(pdf[i].find(firstRows[i]), std::string::npos) << "page " << i + 1 << ": " << firstRows[i];
}

// The layout unit changed on a window that shows a document: its views scroll and page with the
// new unit's converter, and the pages shown in the print's unit are again those printed.
TEST_F(ScreenAndPrintTest, AWindowLaysOutAgainInTheLayoutUnitItIsGiven) {
  const fs::path file = DataPath() / "app" / "working-group-report.docx";
  const std::vector<std::string> printed = Printed(file);
  StartWith(file, StoppedClock());
  for (const TdxDocumentLayoutUnit unit : {TdxDocumentLayoutUnit::Pixel, TdxDocumentLayoutUnit::Document}) {
    Control().SetLayoutUnit(unit);
    Process();
    for (const int key : {Qt::Key_End, Qt::Key_Home}) {
      Key(key, Qt::ControlModifier);
      EXPECT_EQ(Caret(), key == Qt::Key_End ? DocumentEnd() : 0);
    }
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageUp);
  }
  EXPECT_EQ(FirstDifference(Shown(), printed), "");
}

INSTANTIATE_TEST_SUITE_P(Viewings, ScreenAndPrintTest,
                         ::testing::Values(TViewing{900, 700, 1.1f}, TViewing{1280, 800, 1.0f},
                                           TViewing{640, 480, 2.0f}, TViewing{1600, 1000, 0.5f},
                                           TViewing{400, 900, 3.0f}));

}  // namespace
}  // namespace velmo::test
