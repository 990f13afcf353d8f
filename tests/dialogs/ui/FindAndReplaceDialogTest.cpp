/*
 * Drives the find and replace dialog through its widgets, over a control with a real document. A
 * test puts text and a selection into the document, opens the dialog through the control, types
 * and clicks, then reads the outcome from the model's selection, the story's text and the scripted
 * message box, which answers questions and records what was said. Recent texts and the last
 * position outlive a dialog, so the session is reset before each test. The selection has to be set
 * before the dialog opens, because opening reads it to choose the search text and direction.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.FindAndReplace.h"

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/TestStoryText.h"
#include "platform/Platform.Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using TForm = TzaDiveDizuSearchTextDialogForm;
using TRange = std::pair<int32_t, int32_t>;
using P = TdxSearchFormActivePage;
using Dir = TdxTextSearchDirection;

class FindAndReplaceTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
    // Drops what earlier dialogs left behind; otherwise the recent texts of one test would turn up
    // in the boxes of the next.
    TForm::ResetSession();
    RegisterFindAndReplaceForm();
  }
  // A test may end with its dialog open. It is rejected first and events are run, so that the
  // pending deletion can finish while the form is still registered and the message box is in
  // place.
  void TearDown() override {
    if (TForm* dialog = Dialog()) dialog->reject();
    ProcessEvents();
    UnregisterFindAndReplaceForm();
    SetMessageBox(nullptr);
  }

  // Null when no dialog is open: the cast passes a null pointer through, and it also gives null
  // for a form of another class.
  TForm* Dialog() const { return dynamic_cast<TForm*>(Control->GetSearchForm()); }
  // Needs the form class registered, as SetUp does, since the control's form is dereferenced. The
  // reference dies with the dialog, so it is not to be used after Close.
  TForm& Open(P APage = P::Find) {
    if (APage == P::Find)
      Control->ShowSearchForm();
    else
      Control->ShowReplaceForm();
    ProcessEvents();
    return *Dialog();
  }
  void Close() {
    // Goes through the Cancel button as a user would, and needs an open dialog.
    QTest::mouseClick(Dialog()->btnCancel, Qt::LeftButton);
    ProcessEvents();
  }
  // Replaces the content key by key, so the dialog sees the same edits as from a user. An empty
  // AText sends no keys and leaves the box cleared.
  static void Type(TdxMRUEdit& AEdit, const QString& AText) {
    AEdit.ComboBox()->lineEdit()->clear();
    QTest::keyClicks(AEdit.ComboBox(), AText);
  }
  static void Click(QPushButton* AButton) { QTest::mouseClick(AButton, Qt::LeftButton); }
  // A check box takes clicks on its indicator and text only.
  static void Click(QCheckBox* ABox) { ABox->click(); }
  // Normalised, so a selection made backward still reads as start before end.
  TRange Selected() const {
    const TdxSelection& selection = *Model().GetSelection();
    return {selection.GetNormalizedStart(), selection.GetNormalizedEnd()};
  }
  // The story's text without its final paragraph mark.
  std::u16string Body() const {
    // Relies on StoryText giving at least the final mark, since pop_back needs a string that is
    // not empty.
    std::u16string text = StoryText(MainStory());
    text.pop_back();
    return text;
  }
  static std::vector<std::u16string> Texts(const std::vector<std::pair<std::u16string, std::u16string>>& AMessages) {
    std::vector<std::u16string> texts;
    for (const auto& message : AMessages) texts.push_back(message.second);
    return texts;
  }
  static QStringList MenuTexts(const QMenu& AMenu) {
    QStringList texts;
    for (const QAction* action : AMenu.actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
  }
  // Matches the whole item text with its tab and shortcut column, as in "End of paragraph\t$".
  // Gives null when nothing matches, while callers trigger the result at once, so the text has to
  // be exact.
  static QAction* MenuItem(const QMenu& AMenu, const QString& AText) {
    for (QAction* action : AMenu.actions())
      if (action->text() == AText) return action;
    return nullptr;
  }
  static QStringList Items(const QComboBox& ACombo) {
    QStringList items;
    for (int i = 0; i < ACombo.count(); ++i) items << ACombo.itemText(i);
    return items;
  }
  static bool ActionButtonsEnabled(const TForm& AForm) {
    return AForm.btnFindNext->isEnabled() && AForm.btnReplaceNext->isEnabled() && AForm.btnReplaceAll->isEnabled();
  }
  // Not the negation of ActionButtonsEnabled: that one is false as soon as a single button is
  // disabled, whereas this asks for all three.
  static bool ActionButtonsDisabled(const TForm& AForm) {
    return !AForm.btnFindNext->isEnabled() && !AForm.btnReplaceNext->isEnabled() && !AForm.btnReplaceAll->isEnabled();
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

// ---- the form ----

TEST_F(FindAndReplaceTest, TheDialogShowsItsCaptionPagesOptionsAndDirections) {
  SetText(u"text");
  TForm& dialog = Open();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find and Replace"));
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.lcgTabControl->tabText(0), QStringLiteral("Fin&d"));
  EXPECT_EQ(dialog.lcgTabControl->tabText(1), QStringLiteral("Re&place"));
  // The order matters beyond the looks: the search table below passes a Dir value as the list
  // index, so All, Down and Up have to stay at 0, 1 and 2.
  const QStringList directions{"All", "Down", "Up"};
  for (const QComboBox* combo : {dialog.cmbFndFindDirection, dialog.cmbRplFindDirection}) {
    EXPECT_EQ(Items(*combo), directions);
    EXPECT_EQ(combo->currentIndex(), 0);
  }
  const std::pair<QCheckBox*, const char*> options[]{
      {dialog.cbFndMatchCase, "Matc&h case"},        {dialog.cbRplMatchCase, "Matc&h case"},
      {dialog.cbFndFindWholeWord, "Find whole words onl&y"}, {dialog.cbRplFindWholeWord, "Find whole words onl&y"},
      {dialog.chbFndRegex, "Re&gular expression"},   {dialog.cbRplRegex, "Re&gular expression"}};
  for (const auto& [box, caption] : options) EXPECT_EQ(box->text(), QString::fromUtf8(caption));
  EXPECT_EQ(dialog.btnFindNext->text(), QStringLiteral("&Find Next"));
  EXPECT_EQ(dialog.btnReplaceNext->text(), QStringLiteral("&Replace"));
  EXPECT_EQ(dialog.btnReplaceAll->text(), QStringLiteral("Replace &All"));
  EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("Cancel"));
  // The default button is the one QDialog clicks on Enter.
  EXPECT_TRUE(dialog.btnFindNext->isDefault());
}

TEST_F(FindAndReplaceTest, ReplaceButtonsShowOnlyOnTheReplacePageAndTheTypedTextFollowsThePage) {
  SetText(u"text");
  TForm& dialog = Open();
  EXPECT_FALSE(dialog.btnReplaceNext->isVisible());
  EXPECT_FALSE(dialog.btnReplaceAll->isVisible());
  EXPECT_TRUE(dialog.btnFindNext->isVisible());
  Type(*dialog.edFndSearchString, "typed");
  Click(dialog.chbFndRegex);
  // The page switch carries the typed text and the expression flag across, so both pages describe
  // one search.
  dialog.lcgTabControl->setCurrentIndex(1);
  EXPECT_EQ(dialog.GetActivePage(), P::Replace);
  EXPECT_TRUE(dialog.btnReplaceNext->isVisible());
  EXPECT_TRUE(dialog.btnReplaceAll->isVisible());
  EXPECT_EQ(dialog.edRplSearchString->Text(), u"typed");
  EXPECT_TRUE(dialog.cbRplRegex->isChecked());
  // Each page keeps its own direction.
  dialog.cmbRplFindDirection->setCurrentIndex(2);
  dialog.lcgTabControl->setCurrentIndex(0);
  EXPECT_EQ(dialog.cmbFndFindDirection->currentIndex(), 0);
  // Back on Find, the controller goes by that page's All, although Up is still chosen on the
  // Replace page.
  EXPECT_EQ(dialog.Controller()->GetDirection(), Dir::All);
}

TEST_F(FindAndReplaceTest, TheFirstDialogIsCentredAndTheNextOpensWhereTheLastWasClosed) {
  SetText(u"text");
  TForm& first = Open();
  // Within the window frame, which is known only once the dialog is shown.
  EXPECT_LE((first.frameGeometry().center() - Form.frameGeometry().center()).manhattanLength(), 4);
  // Moved before closing, because the position remembered is the one the dialog has when it
  // closes.
  first.move(37, 45);
  Close();
  // Confirms that the old dialog is gone, so the position below is that of a new one and not of
  // the same window shown again.
  ASSERT_EQ(Control->GetSearchForm(), nullptr);
  TForm& second = Open();
  EXPECT_EQ(second.pos(), QPoint(37, 45));
}

TEST_F(FindAndReplaceTest, ClosingFreesTheDialogAndTheControlForgetsIt) {
  SetText(u"text");
  // QPointer turns null by itself when the dialog is destroyed, so it can still be asked after the
  // deletion, unlike the reference from Open.
  QPointer<TForm> dialog = &Open();
  ASSERT_TRUE(Control->InnerControl()->GetOnSearchComplete());
  Close();
  EXPECT_EQ(Control->GetSearchForm(), nullptr);
  ProcessEvents();
  EXPECT_TRUE(dialog.isNull());
  // The completion handler belongs to the open dialog. Left set, it would be called for a dialog
  // that no longer exists.
  EXPECT_FALSE(Control->InnerControl()->GetOnSearchComplete());
}

TEST_F(FindAndReplaceTest, TheFindAndReplaceCommandsOpenTheirPagesOfOneDialog) {
  SetText(u"text");
  TdxReplaceCommand(Control).Execute();
  ProcessEvents();
  TForm* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->GetActivePage(), P::Replace);
  // With a dialog open, the command turns its page and makes no second one, so the pointer stays
  // the same.
  TdxFindCommand(Control).Execute();
  EXPECT_EQ(Dialog(), dialog);
  EXPECT_EQ(dialog->GetActivePage(), P::Find);
}

TEST_F(FindAndReplaceTest, AReadOnlyControlShowsNoReplacePage) {
  SetText(u"text");
  Control->SetReadOnly(true);
  TForm& dialog = Open();
  EXPECT_TRUE(dialog.lcgTabControl->isTabVisible(0));
  // The page is hidden, not removed, so the tab indexes stay 0 and 1.
  EXPECT_FALSE(dialog.lcgTabControl->isTabVisible(1));
}

// ---- what the boxes offer ----

TEST_F(FindAndReplaceTest, AOneWordSelectionFillsBothSearchBoxes) {
  SetText(u"one alpha two");
  Select(3, 10);  // " alpha " trims to one word
  TForm& dialog = Open();
  EXPECT_EQ(dialog.edFndSearchString->Text(), u"alpha");
  EXPECT_EQ(dialog.edRplSearchString->Text(), u"alpha");
  EXPECT_EQ(dialog.cmbFndFindDirection->currentIndex(), 0);
  EXPECT_TRUE(ActionButtonsEnabled(dialog));
}

TEST_F(FindAndReplaceTest, ASelectionOfSeveralWordsKeepsTheLastTextAndSearchesDown) {
  SetText(u"one two three");
  TForm& first = Open();
  Type(*first.edFndSearchString, "three");
  // Find Next puts "three" into the recent texts. The next dialog takes it from there, because the
  // selection "one two" serves as a range to search in and not as a search text.
  Click(first.btnFindNext);
  Close();
  Select(0, 7);
  TForm& dialog = Open();
  EXPECT_EQ(dialog.edFndSearchString->Text(), u"three");
  EXPECT_EQ(dialog.edRplSearchString->Text(), u"three");
  EXPECT_EQ(dialog.cmbFndFindDirection->currentIndex(), 1);
  EXPECT_EQ(dialog.cmbRplFindDirection->currentIndex(), 1);
  EXPECT_EQ(dialog.Controller()->GetDirection(), Dir::Down);
}

TEST_F(FindAndReplaceTest, WithNothingToOfferTheBoxesAreEmptyAndTheActionsDisabled) {
  SetText(u"text");
  TForm& dialog = Open();
  EXPECT_TRUE(dialog.edFndSearchString->Text().empty());
  EXPECT_TRUE(dialog.edRplReplaceString->Text().empty());
  EXPECT_TRUE(ActionButtonsDisabled(dialog));
  Type(*dialog.edFndSearchString, "x");
  // The replacement box is still empty here: the search text alone decides whether the buttons are
  // enabled. The two replace buttons are hidden on this page, but their enabled state is kept up
  // to date.
  EXPECT_TRUE(ActionButtonsEnabled(dialog));
  Type(*dialog.edFndSearchString, "");
  EXPECT_TRUE(ActionButtonsDisabled(dialog));
}

TEST_F(FindAndReplaceTest, ATextSearchedOnTheFindPageTopsTheReplacePagesList) {
  SetText(u"one two");
  TForm& dialog = Open();
  Type(*dialog.edFndSearchString, "one");
  Click(dialog.btnFindNext);
  Type(*dialog.edFndSearchString, "two");
  Click(dialog.btnFindNext);
  // The session keeps the texts oldest first and the boxes list them newest first, so the two
  // orders are opposite.
  EXPECT_EQ(TForm::SearchStrings(), (std::vector<TdxString>{u"one", u"two"}));
  EXPECT_EQ(Items(*dialog.edRplSearchString->ComboBox()), (QStringList{"two", "one"}));
  Close();
  // A new dialog offers the texts newest first in both boxes.
  TForm& next = Open();
  EXPECT_EQ(Items(*next.edFndSearchString->ComboBox()), (QStringList{"two", "one"}));
  EXPECT_EQ(Items(*next.edRplSearchString->ComboBox()), (QStringList{"two", "one"}));
  EXPECT_EQ(next.edFndSearchString->Text(), u"two");
}

TEST_F(FindAndReplaceTest, AReplacementIsRecordedOnce) {
  SetText(u"a a a");
  TForm& dialog = Open(P::Replace);
  Type(*dialog.edRplSearchString, "a");
  Type(*dialog.edRplReplaceString, "b");
  // Three clicks make two replacements. The first finds an "a" and selects it; each later one
  // replaces the selected "a" and moves on to the next, so the last "a" is reached but not
  // changed.
  Click(dialog.btnReplaceNext);
  Click(dialog.btnReplaceNext);
  Click(dialog.btnReplaceNext);
  EXPECT_EQ(TForm::ReplaceStrings(), (std::vector<TdxString>{u"b"}));
  EXPECT_EQ(Items(*dialog.edRplReplaceString->ComboBox()), (QStringList{"b"}));
  EXPECT_EQ(Body(), u"b b a");
}

TEST_F(FindAndReplaceTest, WhiteSpaceOfAnyKindMakesASelectionASearchScope) {
  SetText(u"text");
  TForm& dialog = Open();
  const std::pair<const char16_t*, bool> rows[] = {
      {u"ab", false}, {u"a b", true}, {u"a\tb", true}, {u"a\vb", true}, {u"a\rb", true}, {u"a\u00A0b", true}};
  // The code of the second character tells the rows apart in a failure, where blanks and marks
  // would be unreadable.
  for (const auto& [text, inSelection] : rows)
    EXPECT_EQ(dialog.Controller()->ShouldSearchInSelection(text), inSelection) << static_cast<int>(text[1]);
}

TEST_F(FindAndReplaceTest, WhileOpenTheDialogAnswersTheControlsOwnSearches) {
  SetText(u"abc");
  Open();
  // The search is started by a command, not by a dialog button. Its message still reaches the
  // scripted box, through the completion handler that is set while the dialog is open.
  Model().SearchParameters().SetSearchString(u"zzz");
  TdxFindAndSelectForwardCommand(Control).Execute();
  EXPECT_EQ(Texts(Messages->Informed),
            (std::vector<std::u16string>{u"The search is complete. The search item was not found."}));
}

// ---- the expression menus ----

TEST_F(FindAndReplaceTest, ThePiecesMenuOpensOnlyInRegularExpressionModeAndAppendsAtTheEnd) {
  SetText(u"text");
  TForm& dialog = Open();
  QToolButton* ellipsis = dialog.edFndSearchString->EllipsisButton();
  EXPECT_FALSE(ellipsis->isEnabled());
  // Clicking a disabled button has no effect in Qt, so the menu has to stay closed.
  ellipsis->click();
  EXPECT_FALSE(dialog.pmSearchRegex->isVisible());

  Click(dialog.chbFndRegex);
  EXPECT_TRUE(ellipsis->isEnabled());
  Type(*dialog.edFndSearchString, "ab");
  // Puts the caret in front of the text to show that the piece is added at the end, giving "ab."
  // and not ".ab", with the caret moved behind it to 3.
  dialog.edFndSearchString->ComboBox()->lineEdit()->setCursorPosition(0);
  ellipsis->click();
  EXPECT_TRUE(dialog.pmSearchRegex->isVisible());
  MenuItem(*dialog.pmSearchRegex, "Any single character\t.")->trigger();
  dialog.pmSearchRegex->close();
  EXPECT_EQ(dialog.edFndSearchString->Text(), u"ab.");
  EXPECT_EQ(dialog.edFndSearchString->ComboBox()->lineEdit()->cursorPosition(), 3);
  EXPECT_EQ(dialog.Controller()->SearchString(), u"ab.");

  // On the Replace page the piece goes to that page's box.
  dialog.lcgTabControl->setCurrentIndex(1);
  // One menu serves both pages. The Replace box starts with "ab.", carried over by the page
  // switch, so the piece makes "ab.$" there.
  dialog.edRplSearchString->EllipsisButton()->click();
  MenuItem(*dialog.pmSearchRegex, "End of paragraph\t$")->trigger();
  dialog.pmSearchRegex->close();
  EXPECT_EQ(dialog.edRplSearchString->Text(), u"ab.$");
  EXPECT_EQ(dialog.edFndSearchString->Text(), u"ab.");
}

TEST_F(FindAndReplaceTest, ThePiecesMenuListsEachPieceWithItsTextInTheShortcutColumn) {
  SetText(u"text");
  TForm& dialog = Open();
  // Separators count too. A changed caption or tab column also breaks the tests that look an item
  // up by its full text.
  const QStringList expected{"Any single character\t.",
                             "Zero or more\t*",
                             "One or more\t+",
                             "Beginning of paragraph\t^",
                             "-",
                             "End of paragraph\t$",
                             "Beginning of word\t\\b",
                             "Any one character in the set\t[ ]",
                             "-",
                             "Any one character not in the set\t[^]",
                             "Or\t|",
                             "Escape special character\t\\",
                             "Tag expression\t( )",
                             "Word character\t\\w",
                             "-",
                             "Space or tab\t\\s",
                             "Integer\t\\d"};
  EXPECT_EQ(MenuTexts(*dialog.pmSearchRegex), expected);
}

TEST_F(FindAndReplaceTest, TheGroupMenuAppendsTaggedExpressionReferences) {
  SetText(u"text");
  TForm& dialog = Open(P::Replace);
  QStringList expected;
  for (int i = 1; i <= 9; ++i) expected << QStringLiteral("Tagged expression %1").arg(i);
  EXPECT_EQ(MenuTexts(*dialog.pmReplaceRegex), expected);

  QToolButton* ellipsis = dialog.edRplReplaceString->EllipsisButton();
  ellipsis->click();
  EXPECT_FALSE(dialog.pmReplaceRegex->isVisible());
  Click(dialog.cbRplRegex);
  Type(*dialog.edRplReplaceString, "x");
  ellipsis->click();
  EXPECT_TRUE(dialog.pmReplaceRegex->isVisible());
  // Item n appends "$n", the reference to the nth group in a replacement, so "x" becomes "x$1" and
  // then "x$1$9".
  MenuItem(*dialog.pmReplaceRegex, "Tagged expression 1")->trigger();
  MenuItem(*dialog.pmReplaceRegex, "Tagged expression 9")->trigger();
  dialog.pmReplaceRegex->close();
  EXPECT_EQ(dialog.edRplReplaceString->Text(), u"x$1$9");
  EXPECT_EQ(dialog.Controller()->ReplaceString(), u"x$1$9");
}

// ---- searching ----

TEST_F(FindAndReplaceTest, TypingATextAndEnterSelectsTheMatchAndTheDocumentStaysEditable) {
  SetText(u"one two");
  TForm& dialog = Open();
  Type(*dialog.edFndSearchString, "two");
  QTest::keyClick(dialog.edFndSearchString->ComboBox(), Qt::Key_Return);
  EXPECT_EQ(Selected(), TRange(4, 7));
  EXPECT_EQ(TForm::SearchStrings(), (std::vector<TdxString>{u"two"}));
  EXPECT_EQ(Items(*dialog.edFndSearchString->ComboBox()), (QStringList{"two"}));

  // Modeless: the document takes edits while the dialog stays open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  Model().BeginUpdate();
  MainStory().InsertText(0, u"Z");
  Model().EndUpdate();
  // The caret goes back to the start, from where the next search runs. The inserted "Z" has moved
  // "two" from 4 to 7 on to 5 to 8.
  Select(0, 0);
  EXPECT_EQ(Body(), u"Zone two");
  EXPECT_TRUE(dialog.isVisible());
  Click(dialog.btnFindNext);
  EXPECT_EQ(Selected(), TRange(5, 8));
}

struct TSearchRun {
  const char* Name;
  const char16_t* Text;
  // Made before the dialog opens, since it decides how the search begins; equal ends mean a caret.
  TRange Selection;
  const char16_t* Search;
  // Replace All with it; Find Next without.
  const char16_t* Replacement;
  bool Regex;
  std::optional<Dir> Direction;  // none: as the dialog chose
  int Clicks;
  // Replies to the yes-no questions, used in the order in which they are asked.
  std::vector<bool> Answers;
  // Expected texts, complete and in order, as in the next two lists. An empty list means that no
  // such message may appear.
  std::vector<std::u16string> Asked;
  std::vector<std::u16string> Informed;
  std::vector<std::u16string> Errors;
  TRange SelectedAfter;
  const char16_t* BodyAfter;
};

TEST_F(FindAndReplaceTest, EachStretchOfASearchEndsWithItsQuestionOrMessage) {
  // The trailing blank is the template's own, left when no result text follows.
  const std::u16string complete = u"The search is complete. ";
  // A finished search puts the starting selection back. With Down from 4, the first click selects
  // 6 to 9 and the second asks at the end; No restores 4, Yes goes on to 0 to 3. With several
  // words, "one two one" fills 7 to 18, so two clicks find 7 to 10 and 15 to 18 and the third
  // asks. Up from 7 finds 4 to 7 and 0 to 3; as that covers the whole text, the third click
  // reports completion without a question.
  const TSearchRun runs[] = {
      {"All wraps to the beginning without asking", u"one two one", {5, 5}, u"one", nullptr, false, Dir::All, 2,
       {}, {}, {}, {}, {0, 3}, u"one two one"},
      {"Down asks at the end and No closes the search", u"abc x abc", {4, 4}, u"abc", nullptr, false, Dir::Down, 2,
       {false},
       {u"The end of the document has been reached.  Do you want to start the search from the beginning of the "
        u"document?"},
       {complete}, {}, {4, 4}, u"abc x abc"},
      {"Down goes on from the beginning on Yes", u"abc x abc", {4, 4}, u"abc", nullptr, false, Dir::Down, 2,
       {true},
       {u"The end of the document has been reached.  Do you want to start the search from the beginning of the "
        u"document?"},
       {}, {}, {0, 3}, u"abc x abc"},
      {"no match at all", u"abc", {0, 0}, u"zzz", nullptr, false, Dir::All, 1, {}, {},
       {u"The search is complete. The search item was not found."}, {}, {0, 0}, u"abc"},
      {"Replace All counts its replacements", u"a b a b a", {0, 0}, u"a", u"c", false, Dir::All, 1, {}, {},
       {u"The search is complete. 3 replacements were made."}, {}, {0, 0}, u"c b c b c"},
      {"a selection of several words is searched first", u"one zz one two one", {7, 18}, u"one", nullptr, false,
       std::nullopt, 3, {false},
       {u"The search in the selection is finished.  Do you want to search the remainder of the document?"},
       {complete}, {}, {7, 18}, u"one zz one two one"},
      {"Up searches backward and asks about the end", u"abc x abc", {5, 5}, u"abc", nullptr, false, Dir::Up, 2,
       {false},
       {u"The beginning of the document has been reached.  Do you want to start the search from the end of the "
        u"document?"},
       {complete}, {}, {5, 5}, u"abc x abc"},
      {"Up from the end has searched everything when it reaches the beginning", u"abc abc", {7, 7}, u"abc", nullptr,
       false, Dir::Up, 3, {}, {}, {complete}, {}, {7, 7}, u"abc abc"},
      {"a bad pattern is told as such and changes nothing", u"a(b", {0, 0}, u"(", nullptr, true, Dir::All, 1, {},
       {}, {}, {u"Incorrect pattern."}, {0, 0}, u"a(b"},
      {"a bad pattern replaces nothing", u"a(b", {0, 0}, u"(", u"x", true, Dir::All, 1, {}, {}, {},
       {u"Incorrect pattern."}, {0, 0}, u"a(b"},
      {"the same text without expressions is literal", u"a(b", {0, 0}, u"(", nullptr, false, Dir::All, 1, {}, {},
       {}, {}, {1, 2}, u"a(b"},
  };
  for (const TSearchRun& run : runs) {
    SCOPED_TRACE(run.Name);
    // Replacing the text leaves the last search's memory behind.
    Model().SearchContext()->Clear();
    // A new recorder for each run, so that its lists hold this run's messages alone and no unused
    // answer is left from the run before.
    Messages = std::make_shared<TdxScriptedDialogs>();
    SetMessageBox(Messages);
    Messages->YesNoAnswers.assign(run.Answers.begin(), run.Answers.end());
    SetText(run.Text);
    Select(run.Selection.first, run.Selection.second);
    TForm& dialog = Open(run.Replacement ? P::Replace : P::Find);
    const bool replace = run.Replacement != nullptr;
    TdxMRUEdit& search = replace ? *dialog.edRplSearchString : *dialog.edFndSearchString;
    search.SetText(run.Search);
    if (replace) dialog.edRplReplaceString->SetText(run.Replacement);
    // The click toggles the box, so a new dialog has to start with it unchecked. The last run
    // follows two with expressions on and counts on that to search for "(" as plain text.
    if (run.Regex) Click(replace ? dialog.cbRplRegex : dialog.chbFndRegex);
    // Set after opening, since the dialog picks a direction of its own from the selection.
    if (run.Direction)
      (replace ? dialog.cmbRplFindDirection : dialog.cmbFndFindDirection)->setCurrentIndex(static_cast<int>(*run.Direction));
    for (int i = 0; i < run.Clicks; ++i) Click(replace ? dialog.btnReplaceAll : dialog.btnFindNext);
    EXPECT_EQ(Texts(Messages->Asked), run.Asked);
    EXPECT_EQ(Texts(Messages->Informed), run.Informed);
    EXPECT_EQ(Texts(Messages->Errors), run.Errors);
    EXPECT_EQ(Selected(), run.SelectedAfter);
    EXPECT_EQ(Body(), run.BodyAfter);
    // Messages, refused questions and bad patterns end the search but leave the dialog open.
    EXPECT_TRUE(Dialog() && Dialog()->isVisible());
    Close();
  }
}

TEST_F(FindAndReplaceTest, ReplaceAllFindsProtectedOccurrencesButDoesNotCountThem) {
  SetText(u"cat cat cat");
  TdxRangePermissionInfo everyone;
  everyone.SetGroup(u"Everyone");
  // Everyone may edit 0 to 4 and 8 to 11, which hold the first and third "cat". The middle one, 4
  // to 7, lies in neither range and is protected once protection is enforced, so it stays as it is
  // and is left out of the count of 2.
  MainStory().ApplyDocumentPermission(0, 4, everyone);
  MainStory().ApplyDocumentPermission(8, 11, everyone);
  Model().EnforceDocumentProtection(u"");
  Select(0, 0);
  TForm& dialog = Open(P::Replace);
  dialog.edRplSearchString->SetText(u"cat");
  dialog.edRplReplaceString->SetText(u"mouse");
  Click(dialog.btnReplaceAll);
  EXPECT_EQ(Body(), u"mouse cat mouse");
  EXPECT_EQ(Texts(Messages->Informed), (std::vector<std::u16string>{u"The search is complete. 2 replacements were made."}));
}

struct TExpressionRun {
  const char* Name;
  // An owned string, unlike Search, because one row is put together at run time.
  std::u16string Text;
  const char16_t* Search;
  const char16_t* Replacement;  // Replace All with it; Find Next without
  TRange SelectedAfter;         // after a find
  std::u16string BodyAfter;
};

TEST_F(FindAndReplaceTest, ParagraphAnchorsOfExpressionsSearchAndReplaceSoundly) {
  // One long paragraph with a "T" at each offset. Of its 100000 letters the first alone stands at
  // a paragraph start, and one more does after the mark, which makes two replacements.
  const std::u16string longParagraph(100000, u'T');
  // The control turns each "\r\n" into a single paragraph mark, so the expected texts have "\r"
  // and offsets count it once: "a\r\n\r\nb" becomes "a\r\rb", with the empty paragraph's mark at 2
  // to 3.
  const TExpressionRun runs[] = {
      {"a replaced end keeps the paragraph", u"xa\r\ny", u"a$", u"b", {}, u"xb\ry"},
      {"a rewritten start leaves the user's first group first", u"ab", u"^(a)b", u"$1", {}, u"a"},
      {"an escaped dollar is searched as a dollar", u"cost $5", u"\\$5", nullptr, {5, 7}, u"cost $5"},
      {"a dollar in a set is a dollar", u"a$b", u"[$]", nullptr, {1, 2}, u"a$b"},
      {"a negated set keeps its negation", u"xxy", u"[^x]", nullptr, {2, 3}, u"xxy"},
      {"an empty paragraph is found with its mark", u"a\r\n\r\nb", u"^$", nullptr, {2, 3}, u"a\r\rb"},
      {"the start holds at the document start and after a mark, never inside a long paragraph",
       longParagraph + u"\r\nTT", u"^T", u"X", {}, u"X" + longParagraph.substr(1) + u"\rXT"},
  };
  for (const TExpressionRun& run : runs) {
    SCOPED_TRACE(run.Name);
    Model().SearchContext()->Clear();
    SetText(run.Text);
    Select(0, 0);
    const bool replace = run.Replacement != nullptr;
    TForm& dialog = Open(replace ? P::Replace : P::Find);
    Click(replace ? dialog.cbRplRegex : dialog.chbFndRegex);
    (replace ? dialog.edRplSearchString : dialog.edFndSearchString)->SetText(run.Search);
    if (replace) dialog.edRplReplaceString->SetText(run.Replacement);
    Click(replace ? dialog.btnReplaceAll : dialog.btnFindNext);
    // One recorder serves all the runs here, so an error from an earlier run would show up as
    // well.
    EXPECT_TRUE(Messages->Errors.empty());
    // Replacing rows leave SelectedAfter at its default, so it is compared for finds alone.
    if (!replace) {
      EXPECT_EQ(Selected(), run.SelectedAfter);
    }
    // Compared as a flag: a failure would print the long paragraph.
    EXPECT_TRUE(Body() == run.BodyAfter);
    Close();
  }
  // The last entry belongs to the long-paragraph run, which comes last in the table.
  EXPECT_EQ(Texts(Messages->Informed).back(), u"The search is complete. 2 replacements were made.");
}

}  // namespace
}  // namespace velmo::test
