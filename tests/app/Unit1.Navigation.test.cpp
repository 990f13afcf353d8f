// The navigation keys in the main window on documents that begin at a floating object's
// anchor (a title page's text box or shapes): there the caret's layout position has the
// anchor's box but no character, as the layout resolves an anchor. The keys go in straight
// after opening, while the background formatter may still be laying the document out, and
// again once it has finished.

#include "MainWindowTest.h"
#include "support/TestSupport.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fs = std::filesystem;
using velmo::test::DataPath;
using velmo::test::MainWindowTest;

enum class TMove { Forward, Back, ToEnd, ToStart };

struct TStep {
  int Key;
  Qt::KeyboardModifiers Modifiers;
  TMove Move;
};

// From the document's start back to it; Page Down three times stays short of the end in each file.
constexpr TStep Steps[] = {
    {Qt::Key_PageDown, Qt::NoModifier, TMove::Forward},  {Qt::Key_PageDown, Qt::NoModifier, TMove::Forward},
    {Qt::Key_PageDown, Qt::NoModifier, TMove::Forward},  {Qt::Key_PageUp, Qt::NoModifier, TMove::Back},
    {Qt::Key_End, Qt::ControlModifier, TMove::ToEnd},    {Qt::Key_PageUp, Qt::NoModifier, TMove::Back},
    {Qt::Key_Up, Qt::NoModifier, TMove::Back},           {Qt::Key_Left, Qt::NoModifier, TMove::Back},
    {Qt::Key_Home, Qt::ControlModifier, TMove::ToStart}, {Qt::Key_Down, Qt::NoModifier, TMove::Forward},
    {Qt::Key_Home, Qt::ControlModifier, TMove::ToStart}, {Qt::Key_Right, Qt::NoModifier, TMove::Forward},
    {Qt::Key_Left, Qt::NoModifier, TMove::ToStart},
};

class NavigationTest : public MainWindowTest {
protected:
  bool CaretStandsAtAnAnchor() const {
    TdxCaretPosition& caret = View().CaretPosition();
    caret.Update(TdxDocumentLayoutDetailsLevel::Character);
    return dynamic_cast<const TdxFloatingObjectAnchorBox*>(caret.LayoutPosition().Box()) &&
           !caret.LayoutPosition().IsValid(TdxDocumentLayoutDetailsLevel::Character);
  }
  // The steps, with Shift or without: a plain key moves the caret and shows it, with Shift
  // the selection grows from the start.
  void ExpectStepsFromTheStart(Qt::KeyboardModifiers AShift) {
    ASSERT_EQ(Caret(), 0);
    for (const TStep& step : Steps) {
      const Qt::KeyboardModifiers modifiers = step.Modifiers | AShift;
      SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(step.Key))).toString().toStdString());
      const int32_t before = Caret();
      Key(step.Key, modifiers);
      ExpectMoved(step.Move, before);
      const TdxSelection& selection = *Model().GetSelection();
      EXPECT_EQ(selection.GetStart(), AShift ? 0 : Caret());
      if (!AShift) {
        EXPECT_TRUE(CaretIsShown());
      }
    }
    EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();
  }
  void ExpectMoved(TMove AMove, int32_t ABefore) const {
    switch (AMove) {
      case TMove::Forward:
        EXPECT_GT(Caret(), ABefore);
        break;
      case TMove::Back:
        EXPECT_LT(Caret(), ABefore);
        break;
      case TMove::ToEnd:
        EXPECT_EQ(Caret(), DocumentEnd());
        break;
      case TMove::ToStart:
        EXPECT_EQ(Caret(), 0);
        break;
    }
  }
};

TEST_F(NavigationTest, TheNavigationKeysMoveTheCaretFromAnAnchorAtTheDocumentsStart) {
  std::vector<fs::path> files{DataPath() / "app/title-page-text-box.docx"};
  // The file of the first report, where the shared test files lie beside the checkout.
  const fs::path reported = fs::weakly_canonical(DataPath() / "../../../shared/testdata/editor-finds/bookmark.docx");
  if (fs::exists(reported)) files.push_back(reported);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    StartWith(file);
    ASSERT_TRUE(Messages.empty()) << Messages.front().toStdString();
    ASSERT_TRUE(CaretStandsAtAnAnchor());
    EXPECT_TRUE(CaretIsShown());
    for (const bool laidOut : {false, true}) {
      SCOPED_TRACE(laidOut ? "laid out" : "while the layout runs");
      if (laidOut) LetTheFormatterFinish();
      for (const Qt::KeyboardModifiers shift : {Qt::NoModifier, Qt::ShiftModifier}) ExpectStepsFromTheStart(shift);
    }
    Form.reset();
  }
}

}  // namespace
