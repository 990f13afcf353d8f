// The rulers and the scrolling of the main window follow what the user did at once: a margin
// set in Page Setup shows on the ruler without the caret moving, and Ctrl+Home after edits
// shows the first page from its top edge.

#include "DesktopWindowTest.h"
#include "control/ui/zaDiveDizu.Control.Ruler.Controls.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupForm.h"
#include "support/TestSupport.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class RulersAndScrollingTest : public DesktopWindowTest {
protected:
  QImage HorizontalRuler() const {
    QWidget* ruler = dynamic_cast<TdxHorizontalRulerControl*>(Control().GetHorizontalRuler());
    EXPECT_NE(ruler, nullptr);
    return ruler ? ruler->grab().toImage() : QImage();
  }
  // Page Setup's left margin typed as keys, then its OK.
  void SetLeftMarginInPageSetup(const QString& AText) {
    using TForm = TzaDiveDizuPageSetupDialogForm;
    WhenModal<TForm>([&](TForm& AForm) {
      QLineEdit* line = AForm.MarginEdit(TForm::TMargin::Left)->findChild<QLineEdit*>();
      line->setFocus();
      line->selectAll();
      QTest::keyClicks(line, AText);
      for (QPushButton* button : AForm.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
    });
    Click("TzaDiveDizuControlShowPageSetupForm");
    ASSERT_TRUE(ModalShown);
    QApplication::setActiveWindow(Form.get());
    Control().setFocus();
    Process();
  }
};

// Page Setup lays the pages out anew: the ruler, reset while the caret's page had no layout,
// kept the old margin until the caret moved.
TEST_F(RulersAndScrollingTest, ALeftMarginSetInPageSetupShowsOnTheRulerWithoutTheCaretMoving) {
  Form->OpenFile(QString::fromStdString((DataPath() / "app" / "working-group-report.docx").string()));
  LetTheFormatterFinish();
  for (int i = 0; i < 8; ++i) Key(Qt::Key_PageDown);
  const QImage before = HorizontalRuler();
  SetLeftMarginInPageSetup("4 cm");
  LetTheFormatterFinish();
  const QImage shown = HorizontalRuler();
  EXPECT_NE(shown, before);
  // The caret moved away and back rebuilds the ruler from the caret's page as it is now.
  Key(Qt::Key_Left);
  Key(Qt::Key_Right);
  LetTheFormatterFinish();
  EXPECT_EQ(shown, HorizontalRuler());
}

struct TEditsBeforeHome {
  const char* Name;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> Keys;
  QString Typed;
};

void PrintTo(const TEditsBeforeHome& AEdits, std::ostream* AStream) { *AStream << AEdits.Name; }

class HomeAfterEditsTest : public RulersAndScrollingTest, public ::testing::WithParamInterface<TEditsBeforeHome> {
protected:
  // Where the first page's top edge is in the view; none when it is not the first page shown.
  int32_t FirstPageTop() const {
    const TdxPageViewInfo& first = *View().GetPageViewInfos().GetItem(0);
    if (first.Index() != 0) return -1;
    return View().CreatePhysicalRectangle(first, TdxRect{0, 0, 1, 1}).Top - View().GetBounds().Top;
  }
};

TEST_P(HomeAfterEditsTest, CtrlHomeShowsTheFirstPageFromItsTopEdge) {
  Form->OpenFile(QString::fromStdString((DataPath() / "app" / "working-group-report.docx").string()));
  LetTheFormatterFinish();
  const int32_t opened = FirstPageTop();
  for (const auto& [key, modifiers] : GetParam().Keys) Key(key, modifiers);
  TypeKeys(GetParam().Typed);
  Key(Qt::Key_Return);
  TypeKeys(GetParam().Typed);
  Key(Qt::Key_Backspace);
  LetTheFormatterFinish();
  Key(Qt::Key_Home, Qt::ControlModifier);
  LetTheFormatterFinish();
  EXPECT_EQ(Caret(), 0);
  EXPECT_EQ(FirstPageTop(), opened);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, HomeAfterEditsTest,
    ::testing::Values(TEditsBeforeHome{"AtTheEnd", {{Qt::Key_End, Qt::ControlModifier}}, "konec"},
                      TEditsBeforeHome{"PagesDown", {{Qt::Key_PageDown, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_PageDown, {}}}, "uprostred"},
                      TEditsBeforeHome{"AtTheStart", {}, "zacatek"},
                      TEditsBeforeHome{"OneRowDown", {{Qt::Key_Down, {}}}, "druhy"}));

}  // namespace
}  // namespace velmo::test
