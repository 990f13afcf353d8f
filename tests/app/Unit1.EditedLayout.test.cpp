// After edits, undo, redo and saves the pages the editor shows are those of the same
// document laid out whole: real files edited through the keyboard of the editor's window,
// spell checker on, beside a second window that takes the same edits and lays out from the
// start.

#include "EditedControl.h"
#include "LayoutDescription.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellChecker.h"
#include "support/TestSupport.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;

// One walk: a file, the edits made to it and the behaviour the walk guards. The tables below fill
// the fields by position, so their order must stay. All three are pointers to string literals,
// which live as long as the program, so a case can be copied without leaving anything dangling.
struct TEditedCase {
  const char* File;
  // The edits, one a line.
  const char* Edits;
  // Printed with a failed comparison, in front of the edit after which the pages differed.
  const char* Shows;
};

// Googletest finds this function by the type of its argument, so it has to stay in the namespace
// of TEditedCase. Without it a failing case would be shown as the raw bytes of three pointers
// instead of its file.
void PrintTo(const TEditedCase& ACase, std::ostream* AStream) { *AStream << ACase.File; }

// Fixture of the tests on single windows and of the walks. It replaces the message boxes with
// scripted ones, so that an error is recorded in Messages and can be checked, and gives a test a
// folder to save in that is gone when the test ends.
class EditedWindowTest : public ::testing::Test {
protected:
  // Googletest calls this once for each test suite, and the two instantiations of EditedLayoutTest
  // are suites of their own beside EditedWindowTest. Both calls therefore have to bear being
  // repeated in one process.
  static void SetUpTestSuite() {
    WidgetTestApplication();
    InitializeApplication();
  }
  void SetUp() override {
    Messages = std::make_shared<TdxScriptedDialogs>();
    SetMessageBox(Messages);
    fs::create_directories(Folder);
  }
  void TearDown() override {
    // The scripted box is taken out before Messages is destroyed with the fixture, so no later
    // failure is recorded in the script of a finished test.
    SetMessageBox(nullptr);
    fs::remove_all(Folder);
  }

  std::shared_ptr<TdxScriptedDialogs> Messages;
  // The process number keeps test programs that run side by side out of each other's files. Within
  // one process the path is the same for each test, and TearDown clears it between them.
  fs::path Folder = fs::temp_directory_path() / ("velmo-edited-layout-" + std::to_string(::getpid()));
  // Built from Folder, and members are initialised in the order they are declared, so it must stay
  // below it. Its constructor runs before SetUp creates the folder.
  TEditorData EditorData{Folder / "user"};
};

// The parameter comes in through WithParamInterface because TestWithParam would bring a second
// ::testing::Test beside the one EditedWindowTest already derives from.
class EditedLayoutTest : public EditedWindowTest, public ::testing::WithParamInterface<TEditedCase> {};

// Old edits files stay readable, and each edit is written back as it was read.
TEST(EditsFile, EachLineIsReadAndWrittenBackAsItWas) {
  // In "type 27  gjdqhq" the first space ends the position and the second is part of the typed
  // text, so a reader or writer that trimmed spaces would change the edit.
  for (const char* line : {"type 27  gjdqhq", "bs 146", "del 9", "enter 120", "bold 20 26", "undo", "redo", "undo all",
                           "redo all", "select-all delete", "select-all copy ctrl+end paste", "key pgdn",
                           "key ctrl+shift+end", "key delete", "key backspace", "save"}) {
    const std::vector<TEdit> edits = ParseEdits(line);
    ASSERT_EQ(edits.size(), 1u) << line;
    EXPECT_EQ(edits.front().Describe(), line);
  }
  // A line that does not parse gives no edit and no exception: here a word too many, an unknown
  // key, a missing text and a missing end position. The same holds for the tables below, where a
  // misspelt edit would be left out of the walk without a failure, so compare a new case's edits
  // with the samples above.
  EXPECT_TRUE(ParseEdits("undo twice\nkey f13\ntype 5\nbold 3").empty());
}

// The faults the editor meets through its spell checker show in the window tests and the walk.
TEST_F(EditedWindowTest, TheWindowChecksSpellingAsYouTypeWithTheEditorsDictionaries) {
  TEditedControl control(DataPath() / "layout-edits/f4-delete-line-break.rtf");
  TdxSpellChecker& checker = *control.Form().SPPravopis();
  EXPECT_TRUE(checker.CheckAsYouTypeOptions().Active());
  EXPECT_EQ(checker.ActiveDictionaryCount(), 3);
  // The spell checker reached through the global instance has to be this window's. The cast turns
  // the object's address into that of its interface part, which may differ from the object's own
  // address, so that like is compared with like.
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker3(), static_cast<IdxSpellChecker3*>(&checker));
}

// A date field that shows seconds shows one time in both windows, however long their loads take.
TEST_F(EditedWindowTest, TheWindowsComparedSeeOneClock) {
  const fs::path file = DataPath() / "layout-edits/f4-delete-line-break.rtf";
  TEditedControl edited(file), whole(file);
  const auto clock = edited.Model().GetService<IdxDateTimeService>();
  // Two missing services would compare equal, so the first is checked for null. The comparison
  // after it asks for the same object, not just for one of the same type.
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock, whole.Model().GetService<IdxDateTimeService>());
}

// In the editor a failure that no caller takes (the background layout's, a ribbon command's)
// is shown in its box: a test or the walk that misses it would pass a failing edit.
TEST_F(EditedWindowTest, AFailureNoCallerTakesIsAMessageOfTheWindow) {
  const fs::path file = DataPath() / "layout-edits/f4-delete-line-break.rtf";
  // Two windows are open, as in the walks, and the count of one below says that a failure is
  // reported once for the program and not once for each window.
  TEditedControl edited(file), whole(file);
  HandleApplicationException(std::make_exception_ptr(std::runtime_error("selhání na pozadí")));
  ASSERT_EQ(Messages->Errors.size(), 1u);
  EXPECT_EQ(Messages->Errors.front().second, u"selhání na pozadí");
}

// The key sequences of the editor's users, undo to the start and redo to the end among them.
TEST_F(EditedWindowTest, UndoAllTakesTheDocumentBackToItsTextAsOpenedAndRedoAllToItsEditedText) {
  TEditedControl control(DataPath() / "layout-edits/f4-delete-line-break.rtf");
  const fs::path saveAs = Folder / "saved.rtf";
  // Traced on the first word: "Prvni" becomes "Prvabcni" by typing at 3, "Prvabni" by the
  // Backspace after the typed c, then "Pr" and "vabni" by the Enter at 2. The bold changes no
  // text, yet "undo all" has to go back over it as well to reach the typing before it.
  for (const TEdit& edit : ParseEdits("type 3 abc\nkey backspace\nenter 2\nbold 0 4\nundo all")) control.Apply(edit, saveAs);
  EXPECT_EQ(control.Control().GetApiDocument()->GetText(), u"Prvni\r\n\r\n\r\n\r\nKonec");
  control.Apply(*TEdit::Parse("redo all"), saveAs);
  EXPECT_EQ(control.Control().GetApiDocument()->GetText(), u"Pr\r\nvabni\r\n\r\n\r\n\r\nKonec");
  EXPECT_TRUE(Messages->Errors.empty());
}

// What a Shift and page key selects depends on how the window is scrolled, which the two
// windows of the walk need not share; in tables it may be several ranges. An edit at a position
// puts the caret there as a click does, leaving none of them selected.
TEST_F(EditedWindowTest, AnEditAtAPositionLeavesNoOtherRangeSelected) {
  TEditedControl control(DataPath() / "layout-edits/f4-delete-line-break.rtf");
  const std::u16string text = control.Control().GetApiDocument()->GetText();
  TdxSelection& selection = *control.Model().GetSelection();
  control.Model().BeginUpdate();
  selection.SetInterval(4, 6);
  selection.BeginMultiSelection(control.Model().GetPieceTable());
  selection.SetInterval(8, 10);
  control.Model().EndUpdate();
  // Without two ranges to begin with, the count of one after the edit would prove nothing.
  ASSERT_EQ(selection.GetItemCount(), 2);

  control.Apply(*TEdit::Parse("del 1"), Folder / "saved.rtf");
  EXPECT_EQ(selection.GetItemCount(), 1);
  // "Prvni" must become "Pvni": the single character at 1 is gone. Had the ranges from 4 to 6 and
  // from 8 to 10 stayed selected, the Delete would have taken them instead. String index and
  // document position agree here because 1 lies before the first paragraph end, which is two
  // characters in the text but one position.
  EXPECT_EQ(control.Control().GetApiDocument()->GetText(), text.substr(0, 1) + text.substr(2));
}

TEST_P(EditedLayoutTest, ThePagesAfterEachEditAreThoseOfAWholeLayout) {
  const TEditedCase& test = GetParam();
  // weakly_canonical resolves the ".." steps of the reported cases and, unlike canonical, accepts
  // a path that does not exist. The check that follows needs this, as it skips such a case instead
  // of failing it. The skip applies to both tables, so a misspelt file name shows up as a skipped
  // test.
  const fs::path file = fs::weakly_canonical(DataPath() / test.File);
  if (!fs::exists(file)) GTEST_SKIP() << file << " is not beside the checkout";
  TEditedControl edited(file), whole(file);
  // Comparing before any edit separates a difference made on opening from one made by editing.
  // FirstDifference gives an empty string for equal layouts, so a failure prints what it found.
  ASSERT_EQ(FirstDifference(edited.Layout(false), whole.Layout(true)), "") << "as opened";
  // The extension is kept so that a save goes to a name of the document's own format:
  // "testWORD_macros.docm" gives "saved.docm". Both windows are handed the same path, one after
  // the other, so nothing may rely on the first window's file still being there after the second
  // has saved.
  const fs::path saveAs = Folder / ("saved" + file.extension().string());
  for (const TEdit& edit : ParseEdits(test.Edits)) {
    // An edit is applied in one window before the other starts on it. A line such as "select-all
    // copy ctrl+end paste" holds copy and paste together, so a window pastes what it has just
    // copied itself; split over two lines, the second window's copy would come in between.
    edited.Apply(edit, saveAs);
    whole.Apply(edit, saveAs);
    // The comparison is repeated after each edit and stops at the first difference, so the message
    // names the edit that brought it about. One comparison at the end would miss a difference that
    // a later edit evens out.
    ASSERT_EQ(FirstDifference(edited.Layout(false), whole.Layout(true)), "")
        << test.Shows << ": after " << edit.Describe();
  }
  // A failure shown in a message box does not end the walk, so the recorded errors are checked
  // here. front() is evaluated just when the list is not empty, because Googletest builds the
  // message after the expectation has failed.
  EXPECT_TRUE(Messages->Errors.empty()) << Utf16ToUtf8(Messages->Errors.front().second);
}

// Files are relative to DataPath(). A position counts in the document as it is when its edit runs,
// so an earlier edit shifts the later ones. In the first f4 case "del 6" removes the character at
// 6, "undo" puts it back and "bs 7" removes the same one from its other side. Googletest numbers
// the cases by their place in the table; a new case added at the end leaves the other numbers, and
// the filters that use them, as they are.
const TEditedCase Cases[] = {
    {"layout-edits/f1-bold-next-section-landscape.docx", "bold 700 709",
     "a bold word on page 1 keeps the next portrait page at the portrait width"},
    {"layout-edits/f2-type-last-row-new-page.docx", "type 579 x",
     "a letter typed does not move a paragraph's last row alone onto a new page"},
    {"layout-edits/f3-type-next-page-portrait.docx", "type 513 x",
     "a letter typed into a landscape section keeps its next page landscape"},
    {"layout-edits/f4-delete-line-break.rtf", "del 6\nundo\nbs 7", "a deleted line break takes its row along"},
    {"layout-edits/old1-table-in-continuous-landscape-section.rtf", "type 4440 x",
     "a landscape section that begins with a table keeps its own width and margin"},
    {"docx/db001.docx", "del 210\nredo\ntype 27  gjdqhq\nbs 146",
     "a section that starts a page, laid out again from its start, starts the next page"},
    {"layout-edits/f4-delete-line-break.rtf", "select-all delete\nundo\nredo\nundo",
     "undoing the deletion of everything keeps a selection the text holds"},
    {"layout-edits/endnote.rtf", "select-all delete\nundo\nredo",
     "an end note whose reference was deleted with everything else is not laid out"},
    {"layout-edits/balanced-columns.rtf", "type 100 x\nundo",
     "the columns of a section a continuous one ends stay balanced, as when it was opened"},
    {"layout-edits/balanced-columns.rtf", "select-all copy ctrl+end paste",
     "columns balanced at the document's end stop balancing once a paste after them makes the section not the last"},
    {"docx/sidebar-text.docx", "select-all copy ctrl+end paste\nselect-all copy ctrl+end paste\nselect-all delete\nundo\nsave",
     "a save that splits a word's box keeps the word whole on screen"},
    {"docx/footnote.docx", "save\ntype 10 x\nsave", "after a save the rows show their own text"},
    {"layout-edits/footnote-numbers.rtf", "type 236 x",
     "a letter typed between two notes keeps the second note's number"},
    {"layout-edits/footnote-numbers-each-page.rtf", "type 250 x",
     "notes numbered by page start again on a page whose first rows are kept"},
    {"layout-edits/contextual-spacing.rtf", "select-all copy ctrl+end paste",
     "a paste that gives the last paragraph another style brings back the spacing after the one before"},
    {"layout-edits/columns-before-pasted-section.rtf", "select-all copy ctrl+end paste",
     "a paste that makes the last section start a new page stops balancing the columns before it"},
    {"layout-edits/section-start-spacing.rtf", "bs 120",
     "a section laid out again from its start keeps its first paragraph's spacing before"},
    {"layout-edits/unequal-balanced-columns.rtf", "enter 1020\nenter 1069",
     "paragraphs split inside balanced columns give the columns the height of a fresh balance"},
    {"layout-edits/continuous-section-bottom.rtf", "type 300 x",
     "a continuous section laid out again keeps its own bottom margin on the page it shares"},
    {"layout-edits/table-across-columns-continuous.rtf", "type 5 x\nenter 120",
     "a continuous section after columns that end in a table starts below the table, whether or not the "
     "page's cells were aligned while it was laid out"},
    {"layout-edits/header-frame.rtf", "type 400 a b c d e f g h",
     "words typed on the first page, which has no header, while later pages are laid out leave none of their "
     "headers' frames to narrow its rows laid out again"},
    {"layout-edits/header-picture.rtf", "type 1200 x\nselect-all copy ctrl+end paste",
     "the rows beside a header's picture that wraps text end before it on each page that header is on, on pages "
     "laid out again as on pages laid out whole"},
    {"layout-edits/frame-at-page-end.rtf", "type 416  dlouhe slovo\ntype 429  a jeste dalsi dlouha slova",
     "a frame that grows while its paragraph ends a page, or after it moved on to the next, pushes the rows of the "
     "page it was placed on down as in a fresh layout"},
    {"layout-edits/frame-fills-page.rtf", "type 30 word word word",
     "words typed into a frame whose page ends with it grow the frame, and the text it no longer leaves room for "
     "stays at the top of the page, over it"},
    {"layout-edits/frame-page-count.rtf", "type 5 x\nenter 30\nundo",
     "the headers' page count stays the document's while a frame on the first page is laid out apart, on pages laid "
     "out again as on pages laid out whole"},
    {"layout-edits/pageref-next-page.rtf", "enter 1596\nundo\nredo\nselect-all copy ctrl+end paste\nundo",
     "a page reference, a page count in the text and the footer's page numbers and count show what a whole layout "
     "shows when an Enter sends the bookmark to the next page, a paste doubles the pages and undo takes both back"},
    {"layout-edits/lists-restart-legal.docx", "del 196\nundo\nenter 100\nundo\nredo\nbs 649\nundo\nenter 1126\nundo\nredo",
     "items joined, split and taken out of their list renumber what follows as a whole layout does: a list that "
     "starts again at one, a second instance that starts at five and headings numbered as laws are"},
    {"layout-edits/section-break-in-field.rtf", "del 878\nundo\nredo",
     "a Delete of the section break inside an index field's result lays the pages before it out again in the "
     "columns of the section they now belong to"},
    {"layout-edits/picture-before-section.rtf", "select-all copy ctrl+end paste\nselect-all copy ctrl+end paste",
     "a paste into the paragraph that anchors a picture reaching up beside the row before it lays that row out "
     "again, pushed below the picture as in a whole layout"},
};

INSTANTIATE_TEST_SUITE_P(RealFiles, EditedLayoutTest, ::testing::ValuesIn(Cases));

// The documents of the first reports, where the shared test files lie beside the checkout.
#define VELMO_REPORTED "../../../shared/testdata/editor-finds/"
// The ".." steps lead out of DataPath(), and where those folders are absent the walks are skipped,
// so a run without failures need not have walked them. VELMO_REPORTED is a macro because the
// compiler joins neighbouring literals, which it would not do with a constant. Where a case speaks
// of one run in two, four or forty, a single pass says little: repeat it, with the machine loaded,
// after a change to the layout.
const TEditedCase ReportedCases[] = {
    {VELMO_REPORTED "biosketch.doc", "select-all copy ctrl+end paste\ntype 2893 x",
     "the page after the one a continuous section begins on has the section's first-page header, also after "
     "the section is laid out again from its middle"},
    {VELMO_REPORTED "bookmark.docx", "select-all copy ctrl+end paste",
     "a heading that starts a section keeps its spacing before after a paste at the end"},
    {VELMO_REPORTED "complex2010.docx", "select-all copy ctrl+end paste",
     "the columns before a pasted section stop balancing"},
    {"../../../shared/corpus/docx/"
     "oxsdk-TestDataStorage_v2FxTestFiles_wordprocessing_page_layout_text_direction_textdirection-1.docx",
     "select-all copy ctrl+end paste",
     "a continuous section's area keeps its own bottom when the section after it comes to start a page"},
    {"../../../shared/corpus/dotx/oxsdk-TestDataStorage_v2FxTestFiles_wordprocessing_O12_templates_MedianLetter_TP10192744.dotx",
     "select-all copy ctrl+end paste",
     "a table in a frame is painted while its last row still lacks its bottom line"},
    {"../../../shared/corpus/doc/tika-tika-parsers_tika-parsers-standard_tika-parsers-standard-modules_tika-parser-"
     "microsoft-module_src_test_resources_test-documents_testException2.doc",
     "type 1145  gjdqhq", "the first page's header counts all nine pages, not the one page of a frame laid out apart"},
    {VELMO_REPORTED "testWORD_2006ml.docx", "del 1276",
     "the title page takes the two columns of the index section whose break a Delete inside the index took"},
    {"../../../shared/testdata/undo-finds/testWORD_macros.docm",
     "type 20  Jumps over the lazy dog while the quick brown fox runs away from the hunter and the dog sleeps on\n"
     "key ctrl+home\nkey down\nkey home\nkey backspace\nsave\nundo\nredo",
     "the word a Backspace joins across a row start goes where a whole layout puts it, and a save of the macro "
     "document keeps its format, so its margins"},
    {"../../../shared/corpus/doc/"
     "tika-tika-pipes_tika-pipes-integration-tests_src_test_resources_test-documents_testLargeOLEDoc.doc",
     "type 3 nekolik slov\nselect-all copy ctrl+end paste\nselect-all copy ctrl+end paste",
     "a section laid out again from its start keeps the picture the section before anchored on its page, and its "
     "text below it"},
    {"../../../shared/corpus/docx/"
     "oxsdk-TestDataStorage_O15Conformance_WD_CommentExTest_Comments-Sample-15-12-01_Comment014.docx",
     "del 329",
     "the caret's page stays alive while the worker lays it out anew after the Delete (it freed the page the caret "
     "went on reading: heap corruption in about one run of four)"},
    {"../../../shared/corpus/docx/pydocx-features_steps_test_files_doc-access-sections.docx",
     "enter 60\nbs 40\nbold 65 70\nundo\nundo\nredo\nredo",
     "a continuous section's second paragraph made bold while the layout, laid out again from the section before, "
     "has just begun the section's area: the section keeps that area, and the one before keeps its own height"},
    {"../../../shared/corpus/docx/poi-document_bib-chernigovka.netdo.ru_download_docs_17459.docx",
     "type 2438 jačkús ýaiyůp zgqzía\nbold 6670 6673",
     "a table tried at the foot of page 1 and begun on page 2 leaves nothing on page 1 when an edit reaches the "
     "layout while it lays the table's rows out (about one run in two with the machine loaded)"},
    {"../../../shared/corpus/docx/poi-document_SampleDoc.docx",
     "del 25\ntype 127 ťsurnngič f\nbs 71\ntype 93 íwšfuvyhřýkéw\nenter 65\ntype 28 ďv\nkey backspace\n"
     "key backspace\nundo all\nredo all\ntype 46 eehfuzxjj\ntype 130 yohtp\ntype 82 ěuávěqzá yfgg\nundo\n"
     "save\nenter 38\nkey end\nbs 99\ntype 74 soýtwlďáwídťpíévr\ntype 5 kscú ťďváčzčýuh\nsave\ndel 108\n"
     "bs 73\nredo\nkey shift+pgup\ndel 106\nenter 180\nbs 113\ntype 117 qíňřapřa\nbs 169\n"
     "type 56 yůbpěvqý\nenter 200\ndel 181\nbs 90\nbold 137 145",
     "the row after a page break stays on the page the break began when a change after it reaches the layout "
     "before that page has a row (about one run in four with the machine loaded)"},
    {"../../../shared/corpus/docx/oxsdk-TestFiles_Complex01.docx",
     "save\nenter 2083\nsave\nundo\nundo\ntype 1706 jačkús ýaiyůp zgqzía\nbold 4670 4673",
     "a word made bold on a page being laid out again around the shapes of the next page's first paragraph, "
     "or up to that paragraph once the page gave them up, leaves neither narrowed rows nor a page that ends "
     "early (about one run in forty with the machine loaded)"},
    {"../../../shared/testdata/save-finds/BusinessCalendar.dotx", "del 2485",
     "the text after a month's two tables the page places side by side goes on from where the tables began, laid "
     "out again as laid out whole"},
    {"../../../shared/testdata/layout-finds/WC049-Text-Box-in-Cell-Mod.docx",
     "key end\ntype 453 bp\ntype 545 ewzrwou ísžř\ndel 293\ntype 327 ěř ň\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "undo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "type 12269 gáořzčswyfdďjqj",
     "a row holding a text box fitted to its text, at a page's foot, goes to the next page after the pastes and the "
     "typing as in a whole layout: the box is tested at its fitted height, not its height in the file"},
    {"../../../shared/corpus/docx/oxsdk-TestDataStorage_v2FxTestFiles_wordprocessing_ParaPr_paraind.docx",
     "key end\ntype 7 bp\ntype 10 ewzrwou ísžř\ndel 11\ntype 12 ěř ň\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "undo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste",
     "headings kept with the next that went to page 3 together come back to page 2 when the paste makes the last of "
     "them a paragraph of text"},
    {"../../../shared/corpus/docx/tika-tika-parsers_tika-parsers-standard_tika-parsers-standard-modules_tika-parser-"
     "microsoft-module_src_test_resources_test-documents_testWORD_numbered_list.docx",
     "key end\ntype 491 bp\ntype 592 ewzrwou ísžř\ndel 317\ntype 354 ěř ň\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "undo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "type 13282 gáořzčswyfdďjqj\ntype 16286 t wkášžzřřáťúoí\ntype 6039 žžqřtrč p\ndel 18314",
     "a Delete that joins the empty paragraph after a list item to the next item takes the item's spacing after away, "
     "by contextual spacing, as in a whole layout"},
    {VELMO_REPORTED "biosketch.doc",
     "key backspace\ntype 7942 wíjrazsý\ndel 3676\nenter 7975\ndel 8473\nbold 1339 1344\nundo\ndel 6514\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "select-all copy ctrl+end paste\nundo\nundo\nredo\nredo\n"
     "del 25810\nbs 35269",
     "a page the layout reaches inside a table, after a restart back in the section before the one it had begun, "
     "has the header of that section's later pages, not of its first page"},
};
#undef VELMO_REPORTED

INSTANTIATE_TEST_SUITE_P(ReportedFiles, EditedLayoutTest, ::testing::ValuesIn(ReportedCases));

}  // namespace
}  // namespace velmo::test
