#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Timer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Cursor.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "tests/control/IdleSpellChecker.h"
#include "view/ui/WidgetTestApplication.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class SimpleControlTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    velmo::test::WidgetTestApplication();
    InstallQtUIThreadSync();
    InstallQtCanvas();
    InstallQtTimers();
    InstallQtInputSettings();
    InstallQtKeyboardState();
  }
  static void TearDownTestSuite() {
    SetKeyboardStateBackend(nullptr);
    RegisterInputSettings(nullptr);
    SetTimerBackend(nullptr);
    SetCanvasFactory(nullptr);
    UninstallQtUIThreadSync();
  }

  void SetUp() override {
    auto* layout = new QVBoxLayout(&Form);
    Control = new TdxSimpleDiveDizuControl();
    layout->addWidget(Control);
    Form.resize(300, 80);
    Form.show();
    ProcessEvents();
  }
  void Enable() {
    Control->setEnabled(true);
    Control->SetFocus();
    ProcessEvents();
  }
  static void ProcessEvents() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void SetText(const TdxString& AText) {
    Control->SetText(AText);
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }
  TdxString Text() const { return Control->InnerControl()->GetText(); }
  TdxSelection& Selection() const { return *Control->GetDocumentModel()->GetSelection(); }
  TdxPieceTable& Story() const { return *Control->GetDocumentModel()->GetPieceTable(); }

  QWidget Form;
  TdxSimpleDiveDizuControl* Control = nullptr;
};

TEST_F(SimpleControlTest, ANewControlIsDisabledInTheSimpleViewWithoutRulersOrScrollBars) {
  EXPECT_FALSE(Control->isEnabled());
  EXPECT_TRUE(Control->GetEnableSelection());
  EXPECT_EQ(Control->GetActiveViewType(), TzaDiveDizuViewType::Simple);
  EXPECT_EQ(Control->GetOptions()->GetHorizontalRuler()->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
  EXPECT_EQ(Control->GetOptions()->GetVerticalRuler()->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
  EXPECT_EQ(Control->GetOptions()->HorizontalScrollbar()->Visibility(), TzaDiveDizuScrollbarVisibility::Hidden);
  EXPECT_EQ(Control->GetOptions()->VerticalScrollbar()->Visibility(), TzaDiveDizuScrollbarVisibility::Hidden);

  QTest::keyClicks(Control, "ab");
  ProcessEvents();
  EXPECT_EQ(Text(), u"");
}

TEST_F(SimpleControlTest, ALongLineStaysOnOneRow) {
  SetText(TdxString(2000, u'w'));
  TdxDocumentLayout* layout = Control->InnerControl()->GetModelDocumentLayout();
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->Pages().GetCount(), 1);
  TdxPage& page = *layout->Pages().GetItem(0);
  ASSERT_EQ(page.Areas().GetCount(), 1);
  ASSERT_EQ(page.Areas().First()->Columns().GetCount(), 1);
  EXPECT_EQ(page.Areas().First()->Columns().First()->GetRows().GetCount(), 1);
}

TEST_F(SimpleControlTest, AnInsertedParagraphHasNoSpacingAfterAndSingleLines) {
  SetText(u"one");
  Control->GetDocumentModel()->BeginUpdate();
  Story().InsertParagraph(0);
  Control->GetDocumentModel()->EndUpdate();
  ASSERT_EQ(Story().GetParagraphs()->GetCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const auto& paragraph = static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(i));
    EXPECT_EQ(paragraph.GetSpacingAfter(), 0) << i;
    EXPECT_EQ(paragraph.GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Single) << i;
  }
}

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
  QTest::keyClicks(Control, "ab");
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text() == u"ab"; }));
  QTest::keyClick(Control, GetParam().Key, GetParam().Modifiers);
  ProcessEvents();
  EXPECT_EQ(Text(), GetParam().Text);
  EXPECT_EQ(Selection().GetLength(), GetParam().SelectionLength);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SimpleControlKeyTest,
    ::testing::Values(TKeyCase{"CtrlASelectsAll", Qt::Key_A, Qt::ControlModifier, u"ab", 3},
                      TKeyCase{"CtrlAltCInsertsTheCopyrightSign", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier,
                               u"ab\u00A9", 0},
                      TKeyCase{"AltBackspaceUndoes", Qt::Key_Backspace, Qt::AltModifier, u"", 0},
                      TKeyCase{"CtrlBIsNotInTheTable", Qt::Key_B, Qt::ControlModifier, u"ab", 0},
                      TKeyCase{"EnterIsNotInTheTable", Qt::Key_Return, Qt::NoModifier, u"ab", 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(SimpleControlTest, CtrlBChangesNoFormatting) {
  Enable();
  SetText(u"ab");
  QTest::keyClick(Control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Control, Qt::Key_B, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_FALSE(Story().GetRuns()->GetItem(0)->GetMergedCharacterFormatting().GetFontBold());
}

TEST_F(SimpleControlTest, WithoutSelectionEnabledADragSelectsNothing) {
  Enable();
  SetText(u"some sample text");
  Control->SetEnableSelection(false);
  QTest::mousePress(Control, Qt::LeftButton, {}, QPoint(2, 8));
  QTest::mouseMove(Control, QPoint(120, 8));
  QTest::mouseRelease(Control, Qt::LeftButton, {}, QPoint(120, 8));
  ProcessEvents();
  EXPECT_EQ(Selection().GetLength(), 0);
}

TEST_F(SimpleControlTest, NothingIsCheckedAlthoughASpellCheckerIsRegistered) {
  velmo::test::TIdleSpellChecker checker;
  TdxSpellCheckerInstance::SetInstance(&checker);
  SetText(u"wrods");
  const bool empty = dynamic_cast<TdxEmptySpellCheckerManager*>(&Story().SpellCheckerManager()) != nullptr;
  TdxSpellCheckerInstance::SetInstance(nullptr);
  EXPECT_TRUE(empty);
}

}  // namespace
