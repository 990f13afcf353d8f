/*
 * Drives the symbol dialog through its real widgets and checks what reaches the document, the undo
 * history or a callback. A test opens the form on a character and font, types a code or clicks a
 * cell, and presses a button; the code box, the grid and the font box have to agree along the way.
 * The fixture starts with the text "ab" and the caret between the letters, so an inserted
 * character is expected at index 1. One test goes through the command and its modal loop instead,
 * and a last one checks the recently used fonts of the font box by itself.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SymbolDialog.h"

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SymbolListBox.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "platform/Platform.Dialogs.h"
#include "view/TestDiveDizuViewFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace velmo::test {
namespace {

// Messages is shared with the message box hook, so a test can check afterwards that no warning,
// error or information was shown. TearDown takes the hook off again, which keeps later tests from
// writing into this fixture's record.
class SymbolDialogTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
    SetText(u"ab");
    // An empty selection at 1 puts the caret between "a" and "b", so one inserted character gives
    // "a?b" and leaves both neighbours to check.
    Select(1, 1);
  }
  void TearDown() override { SetMessageBox(nullptr); }

  // The dialog on AChar in AFont, shown, as the control would open it.
  std::unique_ptr<TzaDiveDizuSymbolDialogForm> Open(char16_t AChar, const TdxString& AFont,
                                                    TdxShowSymbolFormCallback ACallback = nullptr) {
    // The form is initialized before it is shown, and pending events are processed so that sizes
    // and cell positions are settled when a test reads them. The caller owns the form. Without a
    // callback, OK is expected to insert into the document.
    auto form = std::make_unique<TzaDiveDizuSymbolDialogForm>(Control);
    const TzaDiveDizuInsertSymbolControllerParameters parameters(
        Control, {TdxSymbolProperties(AChar, AFont), std::move(ACallback), nullptr});
    form->Initialize(parameters);
    form->show();
    ProcessEvents();
    return form;
  }
  static void TypeCode(TzaDiveDizuSymbolDialogForm& AForm, const char* AText) {
    QLineEdit& edit = *AForm.CharacterCodeEdit();
    edit.setFocus();
    // Selecting everything and pressing Backspace empties the box by keys the box accepts. The
    // selection in the grid therefore also lives through an empty code before the first digit
    // arrives.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QString::fromLatin1(AText));
  }
  // The character at APosition with its font.
  TdxSymbolProperties InsertedAt(int32_t APosition) {
    // The font is stored per run and not per character, so the position is first converted to find
    // its run. The merged formatting includes what the run inherits, so the name is right even if
    // the run sets no font itself.
    const TdxDocumentModelPosition at = TdxPositionConverter::ToDocumentModelPosition(&MainStory(), APosition);
    const TdxString text = Control->InnerControl()->GetText();
    return {text.at(APosition), MainStory().GetRuns()->GetItem(at.RunIndex())->GetMergedCharacterFormatting().GetFontName()};
  }
  TdxString Text() const { return Control->InnerControl()->GetText(); }
  static QString LabelOf(QWidget* AControl) {
    // A label belongs to a control through its buddy, which is also what makes the "&" shortcut in
    // its text work. A control without such a label gives an empty string, and the caption check
    // fails.
    for (QLabel* label : AControl->window()->findChildren<QLabel*>())
      if (label->buddy() == AControl) return label->text();
    return {};
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

TEST_F(SymbolDialogTest, ShowsItsCaptionsAndSizes) {
  const auto form = Open(u' ', u"Liberation Sans");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Symbol"));
  EXPECT_EQ(LabelOf(form->FontBox()), QStringLiteral("&Font:"));
  EXPECT_EQ(LabelOf(form->CharacterCodeEdit()), QStringLiteral("&Character code:"));
  EXPECT_EQ(form->OkButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(form->CancelButton()->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(form->size(), QSize(535, 316));
  EXPECT_EQ(form->minimumSize(), QSize(527, 261));
  EXPECT_EQ(form->SymbolList()->CellSize(), 33);
  EXPECT_EQ(form->FontBox()->width(), 165);
}

TEST_F(SymbolDialogTest, OpensOnTheSpaceWithItsCode) {
  const auto form = Open(u' ', u"Liberation Sans");
  EXPECT_EQ(form->FontBox()->currentText(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(form->SymbolList()->GetSelectedChar(), u' ');
  EXPECT_EQ(form->CharacterCodeEdit()->text(), QStringLiteral("32"));
}

TEST_F(SymbolDialogTest, TheGridLeavesOutControlCharactersAndKeepsCodeOrder) {
  const auto form = Open(u' ', u"Liberation Sans");
  const TdxSymbolListBox& list = *form->SymbolList();
  ASSERT_GT(list.Count(), 200);
  EXPECT_EQ(list.CharAt(0), u' ');
  // Strictly less, so the loop rules out duplicates as well as a wrong order.
  for (int32_t i = 1; i < list.Count(); ++i) EXPECT_LT(list.CharAt(i - 1), list.CharAt(i));
  for (char16_t code : {u'\t', u'\x7F', u'\x85'}) EXPECT_FALSE(list.IsCodeChar(code)) << int(code);
  EXPECT_TRUE(list.IsCodeChar(0xA9));
}

TEST_F(SymbolDialogTest, ATypedCodeSelectsItsCellAndOkInsertsItInTheFontAsOneStep) {
  const auto form = Open(u' ', u"Liberation Sans");
  TypeCode(*form, "169");
  EXPECT_EQ(form->SymbolList()->GetSelectedChar(), u'\u00A9');
  TdxDocumentHistory& history = *Model().History();
  // The count is taken after typing and just before OK, so the difference of one covers the
  // insertion with its font. A single Undo must then bring back "ab".
  const int32_t steps = history.GetCount();
  QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Text(), u"a\u00A9b");
  EXPECT_EQ(InsertedAt(1), TdxSymbolProperties(u'\u00A9', u"Liberation Sans"));
  EXPECT_EQ(history.GetCount(), steps + 1);
  history.Undo();
  EXPECT_EQ(Text(), u"ab");
}

TEST_F(SymbolDialogTest, TheCodeBoxTakesDigitsAndBackspaceOnly) {
  const auto form = Open(u' ', u"Liberation Sans");
  QLineEdit& edit = *form->CharacterCodeEdit();
  edit.setFocus();
  // The caret goes to the end without selecting, so that Backspace removes the 2 of "32" and
  // leaves "3".
  edit.end(false);
  QTest::keyClicks(&edit, QStringLiteral("ab.-x"));
  EXPECT_EQ(edit.text(), QStringLiteral("32"));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("3"));
  // The second 3 makes 33, the code of "!", and the grid follows. The 3 alone has no cell.
  QTest::keyClicks(&edit, QStringLiteral("3"));
  EXPECT_EQ(edit.text(), QStringLiteral("33"));
  EXPECT_EQ(form->SymbolList()->GetSelectedChar(), u'!');
}

TEST_F(SymbolDialogTest, ZeroOrACodeWithoutACellMovesNothing) {
  const auto form = Open(u'A', u"Liberation Sans");
  // These codes lie below 32, the first cell. The typed text stays in the box while the grid keeps
  // "A", so the two may disagree until a code with a cell is entered.
  for (const char* code : {"0", "7", "31"}) {
    TypeCode(*form, code);
    EXPECT_EQ(form->SymbolList()->GetSelectedChar(), u'A') << code;
    EXPECT_EQ(form->CharacterCodeEdit()->text(), QString::fromLatin1(code));
  }
}

TEST_F(SymbolDialogTest, AfterAnotherFontOkInsertsTheCharacterSelectedInItWithThatName) {
  const auto form = Open(u'A', u"Liberation Sans");
  TzaDiveDizuFontNameComboBox& box = *form->FontBox();
  const int32_t index = box.findText(QStringLiteral("DejaVu Sans"));
  // The test needs this font installed; stopping here keeps an index of -1 from reaching the box.
  ASSERT_GE(index, 0);
  box.setCurrentIndex(index);
  EXPECT_EQ(form->SymbolList()->FontName(), u"DejaVu Sans");
  // 9731 is hexadecimal 2603. On the way the box also holds 97, the code of "a", so the selection
  // may move before it settles on the snowman.
  TypeCode(*form, "9731");  // a snowman, which DejaVu Sans has
  QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  EXPECT_EQ(InsertedAt(1), TdxSymbolProperties(u'\u2603', u"DejaVu Sans"));
}

TEST_F(SymbolDialogTest, ACharacterTheFontLacksShowsTheFirstCellButIsKept) {
  const auto form = Open(u'\u2603', u"Liberation Sans");
  // The grid falls back to cell 0, the space, and the code box shows its 32. The controller still
  // holds the requested character, so showing the fallback must not count as a choice by the user.
  EXPECT_EQ(form->SymbolList()->SelectedIndex(), 0);
  EXPECT_EQ(form->CharacterCodeEdit()->text(), QStringLiteral("32"));
  EXPECT_EQ(form->GetController()->UnicodeChar(), u'\u2603');
}

TEST_F(SymbolDialogTest, ADoubleClickOnACellInsertsItAndCloses) {
  const auto form = Open(u' ', u"Liberation Sans");
  TdxSymbolListBox& list = *form->SymbolList();
  ASSERT_EQ(list.CharAt(1), u'!');
  // The click is sent to the viewport, since a scrolling widget receives mouse events there and
  // the cell's rectangle is measured in it.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(1).center());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(Text(), u"a!b");
}

TEST_F(SymbolDialogTest, WithACallbackOkHandsBackCharacterAndFontAndLeavesTheDocument) {
  // It starts empty, so the comparison below also fails if the callback never runs. It is declared
  // before the form because the callback holds a reference to it.
  std::optional<TdxSymbolProperties> chosen;
  const auto form =
      Open(u' ', u"Liberation Sans", [&](const TdxSymbolProperties& ASymbol, TdxFormCallbackData) { chosen = ASymbol; });
  TypeCode(*form, "65");
  QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  EXPECT_EQ(chosen, TdxSymbolProperties(u'A', u"Liberation Sans"));
  EXPECT_EQ(Text(), u"ab");
}

TEST_F(SymbolDialogTest, CancelInsertsNothing) {
  const auto form = Open(u' ', u"Liberation Sans");
  TypeCode(*form, "65");
  QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(Text(), u"ab");
}

TEST_F(SymbolDialogTest, OnAProtectedSelectionOkInsertsNothingAndSaysNothing) {
  TdxDocumentProtection::EnforceDocumentProtection(Model(), u"");
  const auto form = Open(u'A', u"Liberation Sans");
  QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  // Protection does not stop the dialog from closing as accepted; the insertion is dropped and the
  // text stays "ab".
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Text(), u"ab");
  EXPECT_TRUE(Messages->Warned.empty());
  EXPECT_TRUE(Messages->Errors.empty());
  EXPECT_TRUE(Messages->Informed.empty());
}

// Registered as the default form, it is what the Symbol command opens when no handler takes the request.
TEST_F(SymbolDialogTest, TheSymbolCommandOpensItWhenNoHandlerTakesTheRequest) {
  RegisterSymbolDialogForm();
  QString title;
  // The timer is set before Execute because Execute does not return while the modal dialog is
  // open. The zero timeout fires inside the dialog's own event loop, where the lambda can find the
  // form, type 66 for "B" and press OK. If another window is active, the title stays empty and the
  // test fails.
  QTimer::singleShot(0, [&] {
    auto* form = dynamic_cast<TzaDiveDizuSymbolDialogForm*>(QApplication::activeModalWidget());
    if (!form) return;
    title = form->windowTitle();
    TypeCode(*form, "66");
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  });
  TdxShowSymbolFormCommand(Control).Execute();
  // The registry is a single shared instance, so the form is taken out before the checks and
  // cannot leak into later tests.
  TdxDiveDizuDialogForms::Instance().Unregister(TdxDiveDizuDialog::Symbol);
  EXPECT_EQ(title, QStringLiteral("Symbol"));
  EXPECT_EQ(Text(), u"aBb");
}

}  // namespace
}  // namespace velmo::test

namespace velmo::test {
namespace {

// The limit is six. Adding Liberation Sans as the seventh name pushes out Carlito, the oldest;
// adding Caladea again moves it to the top without a second entry. That leaves Caladea first and
// DejaVu Sans last.
TEST(FontNameComboBox, ListsTheInstalledFontsAndKeepsTheSixChosenLastOnTop) {
  // Called before the box is built, since a Qt widget needs an application object and a plain TEST
  // has no fixture to prepare one.
  WidgetTestApplication();
  TzaDiveDizuFontNameComboBox box;
  EXPECT_TRUE(box.isEditable());
  ASSERT_GE(box.findText(QStringLiteral("Liberation Sans")), 0);
  EXPECT_LT(box.findText(QStringLiteral("Carlito")), box.findText(QStringLiteral("Liberation Sans")));
  const char16_t* chosen[] = {u"Carlito", u"Caladea", u"DejaVu Sans", u"DejaVu Serif", u"Liberation Mono",
                              u"Liberation Serif", u"Liberation Sans", u"Caladea"};
  for (const char16_t* name : chosen) box.AddMRUFont(name);
  ASSERT_EQ(box.MRUCount(), 6);
  const QStringList top{"Caladea", "Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Serif",
                        "DejaVu Sans"};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(box.itemText(i), top[i]) << i;
  // A name that is not installed is refused, so it neither joins the list nor pushes another name
  // out.
  box.AddMRUFont(u"No Such Font");
  EXPECT_EQ(box.MRUCount(), 6);
}

}  // namespace
}  // namespace velmo::test
