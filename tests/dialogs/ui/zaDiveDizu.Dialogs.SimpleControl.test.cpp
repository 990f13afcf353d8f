/*
 * Tests a small editing control meant for previews: it starts disabled, keeps its text on one row
 * and answers only a short list of keys. The fixture puts it into the window of the
 * editing-control tests, and most tests enable it before sending input. Text and layout are
 * updated with some delay, so the helpers wait for the layout or process pending events before
 * anything is checked.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/qt/Qt.Cursor.h"
#include "tests/control/IdleSpellChecker.h"
#include "tests/control/ui/CustomControlTestSupport.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The window and Qt backends of the editing-control tests, with a preview control in it.
class SimpleControlTest : public velmo::test::TCustomControlTest {
protected:
  // The keyboard backend is installed after the base has been set up and removed before the base
  // is torn down, the reverse order.
  static void SetUpTestSuite() {
    TCustomControlTest::SetUpTestSuite();
    InstallQtKeyboardState();
  }
  static void TearDownTestSuite() {
    SetKeyboardStateBackend(nullptr);
    TCustomControlTest::TearDownTestSuite();
  }

  // Builds its own content in the window instead of calling the base SetUp, so these tests work
  // with Simple.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Form);
    Simple = new TdxSimpleDiveDizuControl();
    // Adding the control to the layout makes the window its Qt parent and owner; Simple is just a
    // pointer to it and must not be deleted.
    layout->addWidget(Simple);
    Form.resize(300, 80);
    Form.show();
    ProcessEvents();
  }
  // The control starts disabled and would take no keys, so tests with input call this first; the
  // focus can be set only once it is enabled.
  void Enable() {
    Simple->setEnabled(true);
    Simple->SetFocus();
    ProcessEvents();
  }
  void SetText(const TdxString& AText) {
    Simple->SetText(AText);
    // The layout has to be finished before a test counts rows or aims the mouse at the text.
    Simple->WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }
  TdxString Text() const { return Simple->InnerControl()->GetText(); }
  TdxSelection& Selection() const { return *Simple->GetDocumentModel()->GetSelection(); }
  TdxPieceTable& Story() const { return *Simple->GetDocumentModel()->GetPieceTable(); }

  TdxSimpleDiveDizuControl* Simple = nullptr;
};

TEST_F(SimpleControlTest, ANewControlIsDisabledInTheSimpleViewWithoutRulersOrScrollBars) {
  EXPECT_FALSE(Simple->isEnabled());
  EXPECT_TRUE(Simple->GetEnableSelection());
  EXPECT_EQ(Simple->GetActiveViewType(), TzaDiveDizuViewType::Simple);
  EXPECT_EQ(Simple->GetOptions()->GetHorizontalRuler()->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
  EXPECT_EQ(Simple->GetOptions()->GetVerticalRuler()->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
  EXPECT_EQ(Simple->GetOptions()->HorizontalScrollbar()->Visibility(), TzaDiveDizuScrollbarVisibility::Hidden);
  EXPECT_EQ(Simple->GetOptions()->VerticalScrollbar()->Visibility(), TzaDiveDizuScrollbarVisibility::Hidden);

  // The keys go to the disabled control, and the text must stay empty.
  QTest::keyClicks(Simple, "ab");
  ProcessEvents();
  EXPECT_EQ(Text(), u"");
}

// 2000 letters are far wider than the 300 pixel window. A single page, area, column and row show
// that the text is not wrapped.
TEST_F(SimpleControlTest, ALongLineStaysOnOneRow) {
  SetText(TdxString(2000, u'w'));
  TdxDocumentLayout* layout = Simple->InnerControl()->GetModelDocumentLayout();
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->Pages().GetCount(), 1);
  TdxPage& page = *layout->Pages().GetItem(0);
  ASSERT_EQ(page.Areas().GetCount(), 1);
  ASSERT_EQ(page.Areas().First()->Columns().GetCount(), 1);
  EXPECT_EQ(page.Areas().First()->Columns().First()->GetRows().GetCount(), 1);
}

// Both halves are checked, so the values must hold for the paragraph already there and for the one
// created by the split.
TEST_F(SimpleControlTest, AnInsertedParagraphHasNoSpacingAfterAndSingleLines) {
  SetText(u"one");
  Simple->GetDocumentModel()->BeginUpdate();
  Story().InsertParagraph(0);
  Simple->GetDocumentModel()->EndUpdate();
  ASSERT_EQ(Story().GetParagraphs()->GetCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const auto& paragraph = static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(i));
    EXPECT_EQ(paragraph.GetSpacingAfter(), 0) << i;
    EXPECT_EQ(paragraph.GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Single) << i;
  }
}

// Name becomes part of the test's name, so it may hold only letters and digits. SelectionLength is
// in characters of the document and includes a selected paragraph mark.
struct TKeyCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  const char16_t* Text;
  int32_t SelectionLength;
};

class SimpleControlKeyTest : public SimpleControlTest, public ::testing::WithParamInterface<TKeyCase> {};

// "ab" typed and flushed, then the key; select all takes the final paragraph mark too.
TEST_P(SimpleControlKeyTest, OnlyTheKeysOfItsTableRunCommands) {
  Enable();
  QTest::keyClicks(Simple, "ab");
  // Typed characters do not reach the document at once. Without this wait the key under test could
  // act on an empty text.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text() == u"ab"; }));
  QTest::keyClick(Simple, GetParam().Key, GetParam().Modifiers);
  ProcessEvents();
  EXPECT_EQ(Text(), GetParam().Text);
  EXPECT_EQ(Selection().GetLength(), GetParam().SelectionLength);
}

// Select all gives 3 for "ab": two letters and the final paragraph mark. Alt+Backspace leaves
// nothing, so both letters are undone in one step. The last two keys must change neither text nor
// selection.
INSTANTIATE_TEST_SUITE_P(
    Keys, SimpleControlKeyTest,
    ::testing::Values(TKeyCase{"CtrlASelectsAll", Qt::Key_A, Qt::ControlModifier, u"ab", 3},
                      TKeyCase{"CtrlAltCInsertsTheCopyrightSign", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier,
                               u"ab\u00A9", 0},
                      TKeyCase{"AltBackspaceUndoes", Qt::Key_Backspace, Qt::AltModifier, u"", 0},
                      TKeyCase{"CtrlBIsNotInTheTable", Qt::Key_B, Qt::ControlModifier, u"ab", 0},
                      TKeyCase{"EnterIsNotInTheTable", Qt::Key_Return, Qt::NoModifier, u"ab", 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// The text is selected first, so a bold command would have something to act on; an unchanged run
// then shows that no such command ran.
TEST_F(SimpleControlTest, CtrlBChangesNoFormatting) {
  Enable();
  SetText(u"ab");
  QTest::keyClick(Simple, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Simple, Qt::Key_B, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_FALSE(Story().GetRuns()->GetItem(0)->GetMergedCharacterFormatting().GetFontBold());
}

TEST_F(SimpleControlTest, WithoutSelectionEnabledADragSelectsNothing) {
  Enable();
  SetText(u"some sample text");
  // Switched off after the text is in place; the drag then runs along the row for 118 pixels,
  // which would otherwise cover several letters.
  Simple->SetEnableSelection(false);
  QTest::mousePress(Simple, Qt::LeftButton, {}, QPoint(2, 8));
  QTest::mouseMove(Simple, QPoint(120, 8));
  QTest::mouseRelease(Simple, Qt::LeftButton, {}, QPoint(120, 8));
  ProcessEvents();
  EXPECT_EQ(Selection().GetLength(), 0);
}

TEST_F(SimpleControlTest, NothingIsCheckedAlthoughASpellCheckerIsRegistered) {
  velmo::test::TIdleSpellChecker checker;
  TdxSpellCheckerInstance::SetInstance(&checker);
  // The text is set while the checker is registered, so there is a word that could have been
  // checked.
  SetText(u"wrods");
  // The answer is kept in a variable so that the checker can be unregistered before the
  // expectation; the global pointer must not outlive the local object.
  const bool empty = dynamic_cast<TdxEmptySpellCheckerManager*>(&Story().SpellCheckerManager()) != nullptr;
  TdxSpellCheckerInstance::SetInstance(nullptr);
  EXPECT_TRUE(empty);
}

}  // namespace
