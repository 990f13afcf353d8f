/*
 * Runs the bookmark dialog over a real editing control and compares what the form shows with the
 * bookmarks the document holds. The fixture swaps the message box for a scripted one, so questions
 * are answered from a prepared list and can be read back afterwards. Most tests add bookmarks and
 * place the selection first and open the form last, since its list, its preselected row and its
 * enabled buttons come from that state. Changes are made through real clicks and key presses where
 * possible, then checked in the document and in its undo history.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BookmarkForm.h"

#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Culture.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Test failure messages are narrow streams, so UTF-16 names are converted before they are printed.
std::string Utf8(const char16_t* AText) { return QString::fromStdU16String(AText).toStdString(); }

class BookmarkDialogTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    // Installed before a form exists, so that a yes/no question takes its answer from YesNoAnswers
    // instead of waiting for a user.
    SetMessageBox(Messages);
    // The words start at 0, 5, 10 and 15 and are four characters long; the positions used in the
    // tests rely on these offsets.
    SetText(u"aaaa bbbb cccc dddd");
  }
  void TearDown() override {
    SetMessageBox(nullptr);
    RegisterBookmarkDialogForm();  // the default form again
  }
  TdxBookmark* Add(int32_t AStart, int32_t ALength, const TdxString& AName) {
    TdxBookmark* result = MainStory().CreateBookmark(AStart, ALength, AName);
    ProcessEvents();
    return result;
  }
  // A dialog over the control, shown without entering its modal loop.
  std::unique_ptr<TzaDiveDizuBookmarkDialogForm> OpenForm() {
    // The caller owns the form, so it closes at the end of the test or of the loop pass that
    // opened it.
    auto form = std::make_unique<TzaDiveDizuBookmarkDialogForm>(Control);
    form->Initialize(TdxBookmarkFormControllerParameters(Control));
    form->show();
    ProcessEvents();
    return form;
  }
  // Reads the rows in display order, so comparing the result checks the sorting as well as the
  // content.
  static std::vector<std::u16string> Items(const TzaDiveDizuBookmarkDialogForm& AForm) {
    std::vector<std::u16string> result;
    for (int32_t i = 0; i < AForm.lbBookmarkName->count(); ++i) result.push_back(AForm.lbBookmarkName->Item(i));
    return result;
  }
  static void Type(TzaDiveDizuBookmarkDialogForm& AForm, const char16_t* AText) {
    // Key clicks insert into what is already there, so the old name has to go first. With an empty
    // AText the clearing alone is the edit.
    AForm.edtBookmarkName->clear();
    QTest::keyClicks(AForm.edtBookmarkName, QString::fromStdU16String(AText));
  }
  std::vector<const TdxBookmark*> Named(const TdxString& AName) {
    std::vector<const TdxBookmark*> result;
    // The true argument brings in hidden names too: the test with "_hidden" finds its bookmark
    // through this call.
    for (const TdxBookmark* bookmark : MainStory().GetBookmarks(true))
      if (bookmark->Name() == AName) result.push_back(bookmark);
    return result;
  }

  // Shared with the message box hook, so a test can still queue answers and read the questions
  // after SetUp.
  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

// The document has no bookmarks here, so Delete and Go To have nothing to act on and must start
// disabled.
TEST_F(BookmarkDialogTest, TheFormShowsItsTextsAndSortsByNameAtFirst) {
  const auto form = OpenForm();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Bookmark"));
  EXPECT_EQ(form->btnAdd->text(), QStringLiteral("&Add"));
  EXPECT_EQ(form->btnDelete->text(), QStringLiteral("&Delete"));
  EXPECT_EQ(form->btnGoTo->text(), QStringLiteral("&Go To"));
  EXPECT_EQ(form->btnCancel->text(), QStringLiteral("Close"));
  EXPECT_EQ(form->rbSortByName->text(), QStringLiteral("&Name"));
  EXPECT_EQ(form->rbSortByLocation->text(), QStringLiteral("&Location"));
  EXPECT_TRUE(form->rbSortByName->isChecked());
  EXPECT_TRUE(form->btnAdd->isDefault());
  EXPECT_FALSE(form->btnDelete->isEnabled());
  EXPECT_FALSE(form->btnGoTo->isEnabled());
}

TEST_F(BookmarkDialogTest, HiddenBookmarksAreNotListedButAddFindsThemAndAsksToReplace) {
  Add(0, 4, u"_hidden");
  Add(5, 4, u"shown");
  const auto form = OpenForm();
  EXPECT_EQ(Items(*form), std::vector<std::u16string>{u"shown"});

  // One No is queued, so the existing bookmark has to stay where it was, at 0. The controller is
  // called directly because the name box does not enable Add for a name that starts with an
  // underscore.
  Messages->YesNoAnswers = {false};
  form->Controller()->CreateBookmark(u"_hidden", true);
  ASSERT_EQ(Messages->Asked.size(), 1u);
  EXPECT_EQ(Messages->Asked[0].first, GetApplicationTitle());
  EXPECT_EQ(Messages->Asked[0].second, u"Bookmark with the same name already exists. Replace?");
  ASSERT_EQ(Named(u"_hidden").size(), 1u);
  EXPECT_EQ(Named(u"_hidden")[0]->GetStart(), 0);
}

// The name is searched trimmed, as it is created: " abc " meets "abc".
TEST_F(BookmarkDialogTest, AddingANameThatExistsAsksAndYesLeavesOneBookmarkOverTheSelection) {
  struct TCase {
    const char16_t* Typed;
    bool Answer;
    int32_t ExpectedStart;
  };
  // ExpectedStart tells which bookmark survives: 0 is the old one over "aaaa", kept after No, and
  // 10 is the new one over the selected "cccc", made after Yes.
  for (const TCase test : {TCase{u"abc", false, 0}, TCase{u" abc ", false, 0}, TCase{u" abc ", true, 10},
                           TCase{u"abc", true, 10}}) {
    // The cases share one document, so the bookmark of the case before is removed first. Its index
    // is looked up for each deletion because earlier deletions shift the later ones.
    for (TdxBookmark* bookmark : MainStory().GetBookmarks(true))
      MainStory().DeleteBookmark(MainStory().Bookmarks().IndexOf(bookmark));
    Add(0, 4, u"abc");
    Select(10, 14);
    Messages->Asked.clear();
    Messages->YesNoAnswers = {test.Answer};
    auto form = OpenForm();
    Type(*form, test.Typed);
    QTest::mouseClick(form->btnAdd, Qt::LeftButton);
    EXPECT_EQ(Messages->Asked.size(), 1u) << Utf8(test.Typed);
    // The dialog is accepted after either answer; No only keeps the old bookmark, it does not keep
    // the dialog open.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const std::vector<const TdxBookmark*> named = Named(u"abc");
    ASSERT_EQ(named.size(), 1u) << Utf8(test.Typed) << test.Answer;
    EXPECT_EQ(named[0]->GetStart(), test.ExpectedStart) << Utf8(test.Typed) << test.Answer;
  }
}

// Outer blanks are trimmed before the check, so " abc " passes while "a b" fails on its inner
// blank. "1abc" and "_x" fail on their first character, although digits and underscores are fine
// later, as in "a_1". Blanks alone count as empty.
TEST_F(BookmarkDialogTest, OnlyAValidNameEnablesAdd) {
  const auto form = OpenForm();
  struct TCase {
    const char16_t* Name;
    bool Enabled;
  };
  for (const TCase test : {TCase{u"abc", true}, TCase{u"1abc", false}, TCase{u"a b", false}, TCase{u"", false},
                           TCase{u"  ", false}, TCase{u"a_1", true}, TCase{u" abc ", true}, TCase{u"_x", false}}) {
    Type(*form, test.Name);
    EXPECT_EQ(form->btnAdd->isEnabled(), test.Enabled) << std::u16string(test.Name).size();
  }
}

TEST_F(BookmarkDialogTest, SortingByNameFollowsTheCollationAndByLocationTheDocument) {
  const char16_t* names[]{u"beta", u"Alpha", u"gamma", u"alpha", u"Beta"};
  // The bookmarks start at 0, 3, 6, 9 and 12, so the order of the array is also the order in the
  // document.
  for (int32_t i = 0; i < 5; ++i) Add(i * 3, 2, names[i]);
  for (const char* locale : {"cs_CZ", "en_US"}) {
    // The culture is shared by the whole process, so it is put back at the end of each pass. The
    // checks between are non-fatal, so a mismatch does not skip the restore.
    const TdxCultureRef saved = TdxCultureController::CurrentCulture();
    TdxCultureController::SetCurrentLocale(locale);
    const auto form = OpenForm();
    // Names differing only in case stand together with the lower case first. A plain comparison of
    // character codes would put "Alpha" and "Beta" before "alpha".
    EXPECT_EQ(Items(*form), (std::vector<std::u16string>{u"alpha", u"Alpha", u"beta", u"Beta", u"gamma"})) << locale;
    QTest::mouseClick(form->rbSortByLocation, Qt::LeftButton);
    EXPECT_EQ(Items(*form), (std::vector<std::u16string>{u"beta", u"Alpha", u"gamma", u"alpha", u"Beta"})) << locale;
    TdxCultureController::SetCurrentCulture(*saved);
  }
}

// "aaaa bbbb cccc dddd": First over "bb" of the second word, Second over "cccc".
TEST_F(BookmarkDialogTest, TheCaretPreselectsTheBookmarkItIsInOrTheOneBeforeAndBeforeAllTheLast) {
  Add(5, 2, u"First");
  Add(10, 4, u"Second");
  struct TCase {
    int32_t Caret;
    const char16_t* Expected;
  };
  // First covers 5 to 7 and Second 10 to 14. Carets 6 and 12 are inside one of them, 8 and 17 fall
  // back to the nearest one before, and 0 has none before it, so the last one is taken.
  for (const TCase test : {TCase{0, u"Second"}, TCase{6, u"First"}, TCase{8, u"First"}, TCase{12, u"Second"},
                           TCase{17, u"Second"}}) {
    Select(test.Caret, test.Caret);
    const auto form = OpenForm();
    // Fatal, because the row is used as an index next and is -1 when nothing is selected.
    ASSERT_GE(form->lbBookmarkName->currentRow(), 0) << test.Caret;
    EXPECT_EQ(form->lbBookmarkName->Item(form->lbBookmarkName->currentRow()), test.Expected) << test.Caret;
    EXPECT_EQ(form->edtBookmarkName->GetText(), test.Expected) << test.Caret;
    EXPECT_TRUE(form->btnDelete->isEnabled());
    EXPECT_TRUE(form->btnGoTo->isEnabled());
  }
}

TEST_F(BookmarkDialogTest, GoToIsDisabledForAHeadersBookmarkWhileTheSelectionIsInTheBody) {
  TdxSection& section = *Model().GetSections()->GetItem(0);
  InUpdate(Model(), [&] { section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd); });
  auto& header = static_cast<TdxPieceTable&>(*section.Headers().GetObjectCore(TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  // The header needs its text before a bookmark of four characters can cover it.
  header.InsertPlainText(0, u"Head");
  header.CreateBookmark(0, 4, u"InHeader");
  Add(0, 4, u"InBody");
  const auto form = OpenForm();
  ASSERT_EQ(Items(*form), (std::vector<std::u16string>{u"InBody", u"InHeader"}));
  // Row 0 is the body's bookmark and row 1 the header's, as the check above has made sure. Both
  // can be deleted, but only the one in the body can be reached from a selection in the body.
  for (const auto& [row, enabled] : {std::pair{0, true}, std::pair{1, false}}) {
    // A list view takes its mouse events in the viewport, and visualItemRect is given in viewport
    // coordinates too.
    QTest::mouseClick(form->lbBookmarkName->viewport(), Qt::LeftButton, {},
                      form->lbBookmarkName->visualItemRect(form->lbBookmarkName->item(row)).center());
    EXPECT_EQ(form->edtBookmarkName->text(), form->lbBookmarkName->item(row)->text());
    EXPECT_TRUE(form->btnDelete->isEnabled());
    EXPECT_EQ(form->btnGoTo->isEnabled(), enabled) << row;
  }
}

TEST_F(BookmarkDialogTest, TheWheelScrollsTheListByOneEntryAndADoubleClickGoesToIt) {
  // The numbers run from 10 to 21, all of two digits, so sorting by name gives the document order
  // and row n holds the bookmark that starts at n.
  for (int32_t i = 0; i < 12; ++i) Add(i, 1, Format(u"Mark%d", {10 + i}));
  Select(0, 0);
  const auto form = OpenForm();
  // Room for about three of the twelve rows, so that the list has something to scroll.
  form->lbBookmarkName->setFixedHeight(3 * form->lbBookmarkName->sizeHintForRow(0));
  form->lbBookmarkName->SetTopIndex(0);
  ProcessEvents();
  const int32_t top = form->lbBookmarkName->TopIndex();
  // An angle of -120 is one wheel notch downwards. It goes to the form, not to the list, so the
  // form has to pass it on, and it must move by a single entry.
  QWheelEvent down(QPointF(5, 5), form->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.get(), &down);
  EXPECT_EQ(form->lbBookmarkName->TopIndex(), top + 1);
  QListWidgetItem* item = form->lbBookmarkName->item(form->lbBookmarkName->TopIndex());
  form->lbBookmarkName->setCurrentItem(item);
  // The signal is raised directly, which spares the test a double click at an exact pixel. With
  // one-character bookmarks, row top + 1 must select from top + 1 to top + 2.
  emit form->lbBookmarkName->itemDoubleClicked(item);
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), top + 1);
  EXPECT_EQ(Model().GetSelection()->GetNormalizedEnd(), top + 2);
}

TEST_F(BookmarkDialogTest, GoToSelectsTheBookmarkAndTheDialogStaysOpen) {
  Add(10, 4, u"Target");
  // The caret stands before the only bookmark, which is therefore preselected, and Go To has a
  // target without a click in the list.
  Select(0, 0);
  const auto form = OpenForm();
  QTest::mouseClick(form->btnGoTo, Qt::LeftButton);
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), 10);
  EXPECT_EQ(Model().GetSelection()->GetNormalizedEnd(), 14);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(BookmarkDialogTest, AddingOverANamesakeIsOneUndoStep) {
  Add(0, 4, u"Old");
  TdxDocumentHistory& history = *Model().History();
  Select(5, 9);
  Messages->YesNoAnswers = {true};
  const auto form = OpenForm();
  Type(*form, u"Old");
  // Counted after opening and typing, so the difference of one belongs to the click on Add alone.
  const int32_t steps = history.GetCount();
  QTest::mouseClick(form->btnAdd, Qt::LeftButton);
  EXPECT_EQ(history.GetCount(), steps + 1);
  ASSERT_EQ(Named(u"Old").size(), 1u);
  EXPECT_EQ(Named(u"Old")[0]->GetStart(), 5);
  // Replacing removes the bookmark at 0 and makes one at 5. A single undo must take back both,
  // leaving one "Old" at 0 again.
  history.Undo();
  ASSERT_EQ(Named(u"Old").size(), 1u);
  EXPECT_EQ(Named(u"Old")[0]->GetStart(), 0);
}

TEST_F(BookmarkDialogTest, DeleteIsOneUndoStepAndRefillsTheList) {
  Add(0, 4, u"Old");
  TdxDocumentHistory& history = *Model().History();
  const auto form = OpenForm();
  ASSERT_EQ(Items(*form), std::vector<std::u16string>{u"Old"});
  const int32_t steps = history.GetCount();
  // The only bookmark is preselected, so Delete is enabled at once. Afterwards the list is empty
  // and the button has to go grey.
  QTest::mouseClick(form->btnDelete, Qt::LeftButton);
  EXPECT_EQ(history.GetCount(), steps + 1);
  EXPECT_TRUE(Items(*form).empty());
  EXPECT_TRUE(Named(u"Old").empty());
  EXPECT_FALSE(form->btnDelete->isEnabled());
  history.Undo();
  EXPECT_EQ(Named(u"Old").size(), 1u);
}

// The command opens the registered dialog when no host handles the event.
TEST_F(BookmarkDialogTest, TheBookmarkCommandOpensTheDialogThatAddsTheBookmark) {
  Select(0, 4);
  QString title;
  // Queued before the command, because ShowBookmarkForm does not return until the dialog closes;
  // the timer fires inside the modal loop. The captured locals outlive that loop.
  QTimer::singleShot(0, [&] {
    auto* form = dynamic_cast<TzaDiveDizuBookmarkDialogForm*>(QApplication::activeModalWidget());
    if (!form) return;
    title = form->windowTitle();
    QTest::keyClicks(form->edtBookmarkName, QStringLiteral("Made"));
    // Add accepts the form, and this ends the modal loop and lets the command return.
    QTest::mouseClick(form->btnAdd, Qt::LeftButton);
  });
  Control->ShowBookmarkForm();
  EXPECT_EQ(title, QStringLiteral("Bookmark"));
  ASSERT_EQ(Named(u"Made").size(), 1u);
  EXPECT_EQ(Named(u"Made")[0]->GetEnd(), 4);
}

}  // namespace
}  // namespace velmo::test
