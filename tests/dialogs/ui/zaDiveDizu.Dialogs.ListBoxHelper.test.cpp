/*
 * Exercises the helper that keeps a text edit and a list in step, using key and mouse events on a
 * shown window. Keys go to the edit, and the helper turns them into scrolling or selection in the
 * list; a click goes the other way, from list to edit. Two results are kept apart: the nearest
 * entry, found by prefix, and the selected row, set by a whole match or a navigation key. Changes
 * counts the helper's change callback.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"

#include "dialogs/ui/DialogTestSupport.h"

#include <QTest>
#include <QVBoxLayout>

namespace velmo::test {
namespace {

// A font picker: a text edit over a list, coupled by the helper.
class TListBoxHelperUiTest : public TDialogTest {
protected:
  TListBoxHelperUiTest() {
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(Edit);
    layout->addWidget(List);
    // The tests use fixed indexes into this order, such as Arial 2, Calibri 5, Gabriola 13 and
    // Verdana 18, so adding or moving a name shifts them.
    for (const char* name : {"Aharoni", "Algerian", "Arial", "Arial Black", "Bahnschrift", "Calibri", "Cambria",
                             "Candara", "Consolas", "Constantia", "Corbel", "Courier New", "Ebrima", "Gabriola",
                             "Gadugi", "Georgia", "Impact", "Tahoma", "Verdana"})
      List->addItem(QString::fromUtf8(name));
    // Exactly five rows fit, which fixes the page size. The entries must be there first, since an
    // empty list has no row height to report.
    List->setFixedHeight(5 * List->sizeHintForRow(0) + 2 * List->frameWidth());
    Window.show();
    Edit->setFocus();
    Helper.SetOnChange([this] { ++Changes; });
    Helper.SubscribeControlsEvents();
  }
  void Type(const char* AText) {
    Edit->clear();
    QTest::keyClicks(Edit, QString::fromUtf8(AText));
  }
  void Key(Qt::Key AKey) { QTest::keyClick(Edit, AKey); }

  QWidget Window;
  // Window owns the edit and the list as their parent. It is declared first and so destroyed last,
  // which keeps both alive until Helper is gone.
  TdxTextEdit* Edit = new TdxTextEdit(&Window);
  TdxListBox* List = new TdxListBox(&Window);
  TdxCustomListBoxHelper Helper{Edit, List};
  int32_t Changes = 0;
};

TEST_F(TListBoxHelperUiTest, TypingAPrefixScrollsToTheEntryWithoutSelectingIt) {
  Type("ar");
  EXPECT_EQ(List->TopIndex(), 2);
  EXPECT_EQ(List->currentRow(), -1);
  EXPECT_EQ(Helper.NearestIndex(), 2);
}

TEST_F(TListBoxHelperUiTest, TypingAWholeEntryInAnyCaseSelectsIt) {
  for (const char* text : {"ARIAL", "arial", "Arial"}) {
    Type(text);
    EXPECT_EQ(List->currentRow(), 2) << text;
  }
  // The text outgrew Arial and is now a prefix of Arial Black, so the selection is dropped and the
  // nearest entry moves to 3.
  Type("arial b");
  EXPECT_EQ(List->currentRow(), -1);
  EXPECT_EQ(Helper.NearestIndex(), 3);
}

TEST_F(TListBoxHelperUiTest, DownWithNothingSelectedTakesTheNearestEntry) {
  Type("ca");
  ASSERT_EQ(List->currentRow(), -1);
  // Down takes the nearest entry itself, Calibri at 5, instead of moving one past it. The typing
  // before it raised no change, so the count is 1.
  Key(Qt::Key_Down);
  EXPECT_EQ(List->currentRow(), 5);
  EXPECT_EQ(Edit->text(), QStringLiteral("Calibri"));
  EXPECT_EQ(Changes, 1);
  Key(Qt::Key_Down);
  EXPECT_EQ(Edit->text(), QStringLiteral("Cambria"));
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit->text(), QStringLiteral("Calibri"));
}

TEST_F(TListBoxHelperUiTest, DownWithNothingTypedTakesTheFirstEntry) {
  Key(Qt::Key_Down);
  EXPECT_EQ(List->currentRow(), 0);
  EXPECT_EQ(Edit->text(), QStringLiteral("Aharoni"));
}

TEST_F(TListBoxHelperUiTest, PageKeysMoveByAPageAndStopAtTheEnds) {
  // Five rows shown: a page is four entries.
  Type("Gabriola");
  ASSERT_EQ(List->currentRow(), 13);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(List->currentRow(), 17);
  // 17 + 4 would be 21, so the move stops at the last entry, 18.
  Key(Qt::Key_PageDown);
  EXPECT_EQ(List->currentRow(), 18);
  EXPECT_EQ(Edit->text(), QStringLiteral("Verdana"));
  Key(Qt::Key_PageDown);
  EXPECT_EQ(List->currentRow(), 18);
  Type("Arial");
  // 2 - 4 would be -2, so the move stops at 0.
  Key(Qt::Key_PageUp);
  EXPECT_EQ(List->currentRow(), 0);
}

TEST_F(TListBoxHelperUiTest, AnItemHeightOfZeroMovesByOneEntry) {
  // A height of zero gives no rows per page to work with, so a page shrinks to one entry: 2 to 3
  // and back.
  List->SetItemHeight(0);
  Type("Arial");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(List->currentRow(), 3);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(List->currentRow(), 2);
}

TEST_F(TListBoxHelperUiTest, ClickingAnEntryCopiesItIntoTheEditor) {
  QListWidgetItem* item = List->item(4);
  // Item rectangles are in viewport coordinates, so the click goes to the viewport. Row 4 is the
  // last of the five visible rows and needs no scrolling.
  QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(item).center());
  EXPECT_EQ(Edit->text(), QStringLiteral("Bahnschrift"));
  EXPECT_EQ(List->currentRow(), 4);
  EXPECT_EQ(Changes, 1);
}

TEST_F(TListBoxHelperUiTest, OtherKeysReachTheEditor) {
  Type("Ari");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Edit->text(), QStringLiteral("Ar"));
  EXPECT_EQ(Changes, 0);
}

}  // namespace
}  // namespace velmo::test
