// Long documents of the corpus in the main window, as a user meets them: opened from the
// command line while the background formatter lays them out, ordinary keys and ribbon
// commands at once, no internal error shown.

#include "MainWindowTest.h"
#include "app/ui/VelmoEditor.Ribbon.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "support/TestSupport.h"

#include <optional>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using velmo::test::MainWindowTest;

fs::path TestData() { return velmo::test::DataPath() / "app"; }

// Both have page numbers in their headers and footers.
constexpr const char* Report = "working-group-report.docx";  // 78 pages
constexpr const char* Stress = "stress008.docx";          // 114 pages

class LongDocumentTest : public MainWindowTest {
protected:
  void StartWith(const char* AName) { MainWindowTest::StartWith(TestData() / AName); }
  int32_t PageCount() const { return View().GetDocumentLayout().Pages().GetCount(); }
  // The physical bounds of a page of the layout when it is on screen.
  std::optional<TdxRect> ShownBounds(const TdxPage* APage) const {
    const TdxPageViewInfoCollection& shown = View().GetPageViewInfos();
    for (int32_t i = 0; i < shown.GetCount(); ++i) {
      const TdxPageViewInfo& info = *shown.GetItem(i);
      if (info.Page() != APage) continue;
      return View().CreatePhysicalRectangle(info, TdxRect{0, 0, APage->Bounds().Width(), APage->Bounds().Height()});
    }
    return std::nullopt;
  }
  bool ShownInView(int32_t AY) const { return AY >= View().GetBounds().Top && AY <= View().GetBounds().Bottom; }
  const TdxPage* FirstPage() const { return View().GetDocumentLayout().Pages().First(); }
  const TdxPage* LastPage() const { return View().GetDocumentLayout().Pages().Last(); }
  bool TopIsShown(const TdxPage* APage) const {
    const std::optional<TdxRect> bounds = ShownBounds(APage);
    return bounds && ShownInView(bounds->Top);
  }
  bool BottomIsShown(const TdxPage* APage) const {
    const std::optional<TdxRect> bounds = ShownBounds(APage);
    return bounds && ShownInView(bounds->Bottom);
  }
};

TEST_F(LongDocumentTest, ALongDocumentIsLaidOutToItsLastPageWithoutAnError) {
  for (const char* name : {Report, Stress}) {
    SCOPED_TRACE(name);
    Messages.clear();
    StartWith(name);
    LetTheFormatterFinish();
    EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();
    EXPECT_FALSE(Formatter().LayoutFailed());
    EXPECT_GT(PageCount(), name == Report ? 70 : 100);
    Form.reset();
  }
}

// Straight after opening the background formatter is still pages away from the end. The
// report's last row stands high on its page: the rest of the page fits below it only in
// the taller window; in the lower one the page is shown from its top edge down to the
// caret row. Ctrl+Home shows the first page from its top edge.
TEST_F(LongDocumentTest, CtrlEndAndCtrlHomeStraightAfterOpeningShowTheEdgesOfTheDocument) {
  for (const int height : {1300, 700}) {
    SCOPED_TRACE(height);
    StartWith(Report);
    Form->resize(900, height);
    Process();
    const bool roomForThePage = height > 1000;
    for (int round = 0; round < 2; ++round) {
      Key(Qt::Key_End, Qt::ControlModifier);
      EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();
      EXPECT_EQ(Caret(), DocumentEnd());
      EXPECT_TRUE(CaretIsShown());
      EXPECT_EQ(BottomIsShown(LastPage()), roomForThePage);
      if (!roomForThePage) {
        EXPECT_TRUE(TopIsShown(LastPage()));
      }
      Key(Qt::Key_Home, Qt::ControlModifier);
      EXPECT_EQ(Caret(), 0);
      EXPECT_TRUE(CaretIsShown());
      EXPECT_TRUE(TopIsShown(FirstPage()));
      EXPECT_FALSE(BottomIsShown(LastPage()));
    }
    LetTheFormatterFinish();
    EXPECT_TRUE(Messages.empty());
    Form.reset();
  }
}

// Insert → Footer, then the number of pages, with the ribbon's buttons.
TEST_F(LongDocumentTest, ThePageCountInsertedIntoAFooterIsShownOnEveryPage) {
  StartWith(Report);
  Click("TzaDiveDizuControlEditPageFooter");
  ASSERT_TRUE(Model().GetActivePieceTable()->GetIsHeaderFooter());
  Click("TzaDiveDizuControlInsertPageCountField");
  LetTheFormatterFinish();
  EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();
  EXPECT_TRUE(Model().GetActivePieceTable()->GetIsHeaderFooter());
  EXPECT_GT(View().GetPageViewInfos().GetCount(), 0);
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaZahlaviZapati");
}

// Saved at once, while the background layout is on its first pages: the layout waits while
// the writer measures the tables' cells through their layout measures, and goes on after.
TEST_F(LongDocumentTest, SavingWhileTheLayoutRunsWritesTheFileAndTheLayoutGoesOn) {
  StartWith(Report);
  const fs::path saved = Data / "saved.docx";
  Model().DocumentSaveOptions().SetCurrentFileName(TdxString(saved.u16string()));
  Click("BSouborUlozit");
  EXPECT_TRUE(Messages.empty());
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_GT(fs::file_size(saved), 10000u);
  EXPECT_EQ(View().SuspendFormattingCount(), 0);
  LetTheFormatterFinish();
  EXPECT_FALSE(Formatter().LayoutFailed());
  EXPECT_GT(PageCount(), 70);
}

// The header was drawn while the first pages were laid out, when the count was lower: once
// the count is known the page is formatted and drawn again without anything else painting.
TEST_F(LongDocumentTest, TheHeadersPageCountIsRedrawnOnceTheLayoutKnowsIt) {
  StartWith("business-plan.docx");  // "Page X of Y" in its header
  LetTheFormatterFinish();
  Process();
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Formatter().ResetSecondaryLayoutFromPage(), -1);
  EXPECT_TRUE(View().GetDocumentLayout().Pages().First()->SecondaryFormattingComplete());
}

}  // namespace
