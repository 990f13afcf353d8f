/*
 * Inserts, edits, removes and follows hyperlinks, and checks the resulting fields, selection, undo
 * index and requests to open something. The first fixture installs a recording shell opener and
 * scripted message boxes and answers the hyperlink dialog through the control's form hook, so a
 * test decides each reply in advance and reads back what was asked or opened. A test sets the
 * text, may make a link, runs a command and compares. The second fixture uses a print layout view,
 * laid out again after each update, for anchors that lead from the main text to a header or back.
 */
#include "commands/zaDiveDizu.Commands.Hyperlink.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Shell.h"
#include "platform/Platform.Unicode.h"
#include "view/PrintLayoutViewTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace velmo::test {
namespace {

using I = TzaDiveDizuCommandId;
using S = TdxTextToDisplaySource;

// Link(uri) leaves the anchor empty, and Link({}, anchor) makes a link that leads only to a place
// inside the document.
TdxHyperlinkInfo Link(const std::u16string& AUri, const std::u16string& AAnchor = {}) {
  TdxHyperlinkInfo info;
  info.SetNavigateUri(AUri);
  info.SetAnchor(AAnchor);
  return info;
}

// The shell and the question box are the test's while it runs.
class THyperlinkCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  THyperlinkCommandTest() {
    RegisterHyperlinkCommands(Control);
    SetShellOpener(Shell);
    SetMessageBox(Dialogs);
  }
  // The opener and the message box are set for the whole program, so they are reset here;
  // otherwise later tests would still reach this fixture's recorders.
  ~THyperlinkCommandTest() override {
    SetShellOpener(nullptr);
    SetMessageBox(nullptr);
  }

  void Run(I AId) {
    View->CaretPosition().Invalidate();
    Control.CreateCommand(AId)->Execute();
  }
  bool Enabled(I AId) {
    View->CaretPosition().Invalidate();
    return Control.CreateCommand(AId)->CanExecute();
  }
  // The dialog answers OK with these values, or is cancelled when none are given.
  void AnswerDialog(std::optional<TdxHyperlinkInfo> AInfo, S ASource = S::ExistingText, std::u16string AText = {}) {
    // The values are captured by copy because the handler runs later, when a command shows the
    // form and the arguments of AnswerDialog are gone.
    Control.OnFormShowing = [this, AInfo, ASource, AText](const TFormRequest& ARequest) {
      // Recorded before the answer is given, so a test can tell what was selected while the dialog
      // was open from what the command selects afterwards.
      ShownSelection = {Selection().GetNormalizedStart(), Selection().GetNormalizedEnd()};
      // Without values the callback is never called, which is how a cancelled dialog looks to the
      // command.
      if (AInfo)
        ARequest.Answer<TdxShowHyperlinkFormCallback>(*AInfo, ASource, AText,
                                                      *ARequest.Argument<const TdxRunInfo*>(1));
    };
  }
  const TFormRequest& OnlyRequest() {
    EXPECT_EQ(Control.FormRequests.size(), 1u);
    // If no form was shown, at() throws, so the test fails instead of reading beyond the list.
    return Control.FormRequests.at(0);
  }
  TdxField* MakeLink(int32_t APosition, int32_t ALength, const TdxHyperlinkInfo& AInfo) {
    InModelUpdate(Model(), [&] { Story().CreateHyperlink(APosition, ALength, AInfo); });
    // Making the link puts the field's own runs around the text, so the field is looked up
    // afterwards through the run that now stands at APosition.
    return Story().FindFieldByRunIndex(TdxPositionConverter::ToDocumentModelPosition(&Story(), APosition).RunIndex());
  }
  // ALast is included here, unlike the end of a field's result, so callers pass the end less one.
  std::u16string RunsText(int32_t AFirst, int32_t ALast) {
    std::u16string result;
    for (int32_t i = AFirst; i <= ALast; ++i) result += Story().GetRunNonEmptyText(i);
    return result;
  }
  std::u16string ResultText(const TdxField& AField) {
    return RunsText(AField.Result().Start(), AField.Result().End() - 1);
  }
  // Skips the opening mark at the start of the code and the mark at its end, which leaves the
  // instruction text.
  std::u16string CodeText(const TdxField& AField) { return RunsText(AField.Code().Start() + 1, AField.Code().End() - 1); }
  TdxField& OnlyField() {
    EXPECT_EQ(Story().Fields().GetCount(), 1);
    return *Story().Fields().GetItem(0);
  }
  int32_t FieldEnd(const TdxField& AField) {
    // The run at the end of the result closes the field, so its end is the first position behind
    // the whole link. The caret is expected there after the dialog.
    return TdxDocumentModelPosition::FromRunEnd(&Story(), AField.Result().End()).LogPosition();
  }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
  // As a click does: the caret in the link's result first.
  void Follow(TdxField* AField) {
    Caret(TdxDocumentModelPosition::FromRunStart(&Story(), AField->Result().Start()).LogPosition() + 1);
    Perform<TdxFollowHyperlinkCommand>(AField);
  }

  // Member initializers run before the constructor's body, so both recorders exist when they are
  // installed there.
  std::shared_ptr<TdxRecordingShellOpener> Shell = std::make_shared<TdxRecordingShellOpener>();
  std::shared_ptr<TdxScriptedDialogs> Dialogs = std::make_shared<TdxScriptedDialogs>();
  // Stays at -1 if no form was ever shown.
  std::pair<int32_t, int32_t> ShownSelection{-1, -1};
};

TEST_F(THyperlinkCommandTest, EachCommandAnswersItsIdentifierAndCaption) {
  struct TCase {
    I Id;
    int Number;
    const char16_t* Caption;
  };
  // The rows follow the order of HyperlinkCommandClasses, since the loop reads both by the same
  // index.
  const TCase cases[] = {{I::ShowHyperlinkForm, 118, u"Hyperlink"},
                         {I::CreateHyperlink, 242, u"Hyperlink..."},
                         {I::EditHyperlink, 243, u"Edit hyperlink..."},
                         {I::OpenHyperlink, 326, u"Open hyperlink"},
                         {I::RemoveHyperlink, 327, u"Remove hyperlink"}};
  ASSERT_EQ(HyperlinkCommandClasses().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(static_cast<int>(HyperlinkCommandClasses()[i]->Id()), cases[i].Number);
    EXPECT_EQ(Control.CreateCommand(cases[i].Id)->GetObjectMenuCaption(), cases[i].Caption) << cases[i].Number;
  }
  EXPECT_EQ(TdxShowHyperlinkFormCommand::GetDescription(),
            u"Create a link to a Web page, a picture, an e-mail address, or a program.");
  EXPECT_TRUE(TdxShowHyperlinkFormCommand(&Control).GetShowsModalDialog());
}

TEST_F(THyperlinkCommandTest, TheCaretInAWordSelectsTheWordBeforeTheDialogAndCancelKeepsIt) {
  SetParagraphs({u"one two three"});
  // Position 5 lies inside "two", which covers 4 to 7, because "one " takes the first four
  // positions.
  Caret(5);
  AnswerDialog(std::nullopt);
  Run(I::ShowHyperlinkForm);
  EXPECT_EQ(OnlyRequest().Argument<TdxString>(2), u"Insert Hyperlink");
  EXPECT_EQ(ShownSelection, (std::pair<int32_t, int32_t>{4, 7}));
  // Cancelling doesn't put the bare caret back: the word stays selected, and no field is made.
  EXPECT_EQ(Selection().GetNormalizedStart(), 4);
  EXPECT_EQ(Selection().GetNormalizedEnd(), 7);
  EXPECT_EQ(Story().Fields().GetCount(), 0);
}

TEST_F(THyperlinkCommandTest, UnchangedTextMakesTheSelectionTheLinkAndTheCaretEndsAfterIt) {
  SetParagraphs({u"one two three"});
  Caret(5);
  // The source defaults to ExistingText, so the selected word itself becomes the link's visible
  // text.
  AnswerDialog(Link(u"http://example.org"));
  Run(I::ShowHyperlinkForm);
  const TdxField& field = OnlyField();
  EXPECT_EQ(ResultText(field), u"two");
  EXPECT_TRUE(Story().IsHyperlinkField(field));
  EXPECT_EQ(Story().GetHyperlinkInfo(field).NavigateUri(), u"http://example.org");
  EXPECT_NE(CodeText(field).find(u"HYPERLINK"), std::u16string::npos);
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_EQ(Selection().GetStart(), FieldEnd(field));
}

TEST_F(THyperlinkCommandTest, NewTextReplacesTheSelectionInOneUndoStep) {
  SetParagraphs({u"one two three"});
  Select(4, 7);
  const int32_t steps = UndoSteps();
  AnswerDialog(Link(u"http://example.org"), S::NewText, u"site");
  Run(I::ShowHyperlinkForm);
  EXPECT_EQ(ResultText(OnlyField()), u"site");
  EXPECT_EQ(Selection().GetStart(), FieldEnd(OnlyField()));
  // Replacing "two" and making the link form a single step, so one Undo brings back the old text
  // and removes the field together.
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  EXPECT_EQ(Text(), u"one two three\r");
}

TEST_F(THyperlinkCommandTest, InALinksResultTheDialogOpensInEditModeWithoutWideningToAWord) {
  SetParagraphs({u"one two three"});
  TdxField* field = MakeLink(4, 3, Link(u"http://old.example"));
  // The field's code now stands before the visible text, so the caret position is worked out from
  // the result's first run and not from the old text offset.
  const int32_t inside = TdxDocumentModelPosition::FromRunStart(&Story(), field->Result().Start()).LogPosition() + 1;
  Caret(inside);
  AnswerDialog(Link(u"http://new.example"), S::NewText, u"2");
  // Wraps the scripted answer: the handler set by AnswerDialog is copied into show before this
  // assignment replaces it. The checks must come before show, because the answer changes the link
  // they look at.
  Control.OnFormShowing = [this, inside, show = Control.OnFormShowing](const TFormRequest& ARequest) {
    EXPECT_EQ(Selection().GetNormalizedEnd(), inside) << "no word selected";
    EXPECT_EQ(ARequest.Argument<const TdxHyperlinkInfo*>(0)->NavigateUri(), u"http://old.example");
    const TdxRunInfo& run = *ARequest.Argument<const TdxRunInfo*>(1);
    // The dialog is given the whole visible text of the link, the three characters of "two",
    // although only a caret stands in it.
    EXPECT_EQ(run.GetNormalizedEnd().LogPosition() - run.GetNormalizedStart().LogPosition(), 3);
    show(ARequest);
  };
  Run(I::ShowHyperlinkForm);
  EXPECT_EQ(OnlyRequest().Argument<TdxString>(2), u"Edit Hyperlink");
  EXPECT_EQ(ResultText(OnlyField()), u"2");
  EXPECT_EQ(Story().GetHyperlinkInfo(OnlyField()).NavigateUri(), u"http://new.example");
  EXPECT_EQ(Selection().GetStart(), FieldEnd(OnlyField()));
}

TEST_F(THyperlinkCommandTest, ASelectionTouchingTwoLinksEditsTheFirst) {
  SetParagraphs({u"one two three"});
  // The later link is made first. Making the one at 0 first would insert field runs before
  // "three", and position 8 would no longer be its start.
  TdxField* second = MakeLink(8, 5, Link(u"http://second.example"));
  TdxField* first = MakeLink(0, 3, Link(u"http://first.example"));
  // Runs from behind the first character of one link to behind the second character of the other,
  // so both are only partly selected.
  Select(TdxDocumentModelPosition::FromRunStart(&Story(), first->Result().Start()).LogPosition() + 1,
         TdxDocumentModelPosition::FromRunStart(&Story(), second->Result().Start()).LogPosition() + 2);
  std::u16string shownUri;
  // This handler only looks and gives no answer, so the dialog counts as cancelled and neither
  // link changes.
  Control.OnFormShowing = [&](const TFormRequest& ARequest) {
    shownUri = ARequest.Argument<const TdxHyperlinkInfo*>(0)->NavigateUri();
  };
  ASSERT_TRUE(Enabled(I::ShowHyperlinkForm));
  Run(I::ShowHyperlinkForm);
  EXPECT_EQ(OnlyRequest().Argument<TdxString>(2), u"Edit Hyperlink");
  EXPECT_EQ(shownUri, u"http://first.example");
}

TEST_F(THyperlinkCommandTest, ASelectionFromACellToAfterTheTableSplitsItAndTheLinkGrowsByOne) {
  SetParagraphs({u"after"});
  InModelUpdate(Model(), [&] {
    // Two rows of one cell each. The first cell stays empty and takes position 0 for its paragraph
    // mark, so position 1 is the start of the second cell.
    Story().InsertTable(0, 2, 1);
    Story().InsertText(1, u"cell");  // the second row's cell
  });
  FormatAndShow();
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
  const int32_t after = Story().GetParagraphs()->GetItem(2)->GetLogPosition();
  Select(1, after + 3);
  // The cell's text takes 1 to 4 and its mark 5, so "after" starts at 6. The selection runs from 1
  // to 9, a length of 8, and the link's text must have 9 characters.
  const int32_t length = after + 3 - 1;
  AnswerDialog(Link(u"http://example.org"));
  Run(I::ShowHyperlinkForm);
  EXPECT_EQ(Story().GetTables().GetCount(), 2);
  EXPECT_EQ(ResultText(OnlyField()).size(), static_cast<size_t>(length + 1));
  // Skips all but the last three characters, 9 - 3 = 6, to show that the link still ends where the
  // selection did.
  EXPECT_EQ(ResultText(OnlyField()).substr(length + 1 - 3), u"aft");
}

TEST_F(THyperlinkCommandTest, TheDialogIsDisabledOverAMultiSelection) {
  SetParagraphs({u"one two three"});
  Select(0, 3);
  // Leaves two separate ranges selected, 0 to 3 and 8 to 13, which one link can't cover.
  InModelUpdate(Model(), [&] {
    Selection().BeginMultiSelection(&Story());
    Selection().SetInterval(8, 13);
  });
  EXPECT_FALSE(Enabled(I::ShowHyperlinkForm));
}

TEST_F(THyperlinkCommandTest, AnAnchorIsFoundInAnyLetterCaseAndAMissingOneMovesTheCaretToTheStart) {
  SetParagraphs({u"link", u"target here"});
  TdxBookmark* bookmark = nullptr;
  // The bookmark covers "target", and its name differs from the link's anchor only in letter case.
  InModelUpdate(Model(), [&] { bookmark = Story().CreateBookmark(ParagraphStart(1), 6, u"Chapter"); });
  TdxField* found = MakeLink(0, 4, Link({}, u"CHAPTER"));
  Follow(found);
  EXPECT_EQ(Selection().GetNormalizedStart(), ParagraphStart(1));
  EXPECT_EQ(Selection().GetNormalizedStart(), bookmark->GetStart());
  EXPECT_EQ(Selection().GetNormalizedEnd(), bookmark->GetEnd());
  // Following the link marks it as visited.
  EXPECT_TRUE(Story().GetHyperlinkInfo(*found).Visited());

  // The same link now names a bookmark that doesn't exist, so nothing is selected and the caret
  // goes to position 0.
  InModelUpdate(Model(), [&] { Story().ModifyHyperlinkCode(*found, Link({}, u"nowhere")); });
  Follow(found);
  EXPECT_EQ(Selection().GetStart(), 0);
  EXPECT_EQ(Selection().GetEnd(), 0);
}

TEST_F(THyperlinkCommandTest, ALinkWithoutAddressOrAnchorDoesNothing) {
  SetParagraphs({u"link"});
  TdxField* field = MakeLink(0, 4, Link({}));
  Follow(field);
  // With neither address nor anchor the link isn't even marked as visited, and the user gets no
  // message.
  EXPECT_FALSE(Story().GetHyperlinkInfo(*field).Visited());
  EXPECT_TRUE(Shell->Addresses.empty());
  EXPECT_TRUE(Control.Messages.empty());
}

// Web and mail addresses open at once; local files only after the user agreed to that
// full path; anything else is refused with a message.
TEST_F(THyperlinkCommandTest, FollowingALinkOpensOnlySafeAddressesAndAsksBeforeAFile) {
  struct TCase {
    const char16_t* Uri;
    const char16_t* Document;
    std::optional<bool> Answer;  // the user's answer when asked
    const char16_t* Address;     // opened without asking
    const char* File;            // opened after Yes
    bool Refused;
  };
  // A relative path starts from the folder of the current document: "../b.rtf" in
  // "/work/sub/x.rtf" means "/work/b.rtf". Backslashes count as separators too. Without a document
  // name there is no folder to start from, so "docs/a.rtf" is refused without a question.
  const TCase cases[] = {
      {u"http://example.org/a", u"", {}, u"http://example.org/a", nullptr, false},
      {u"https://example.org/a b", u"", {}, u"https://example.org/a%20b", nullptr, false},
      {u"mailto:ann@example.org", u"", {}, u"mailto:ann@example.org", nullptr, false},
      {u"docs/a.rtf", u"/work/x.rtf", true, nullptr, "/work/docs/a.rtf", false},
      {u"docs\\a.rtf", u"/work/x.rtf", false, nullptr, nullptr, false},
      {u"../b.rtf", u"/work/sub/x.rtf", true, nullptr, "/work/b.rtf", false},
      {u"file:///tmp/c%20d.txt", u"", true, nullptr, "/tmp/c d.txt", false},
      {u"/etc/passwd", u"", false, nullptr, nullptr, false},
      {u"docs/a.rtf", u"", {}, nullptr, nullptr, true},
      {u"file://server/share/x.exe", u"", {}, nullptr, nullptr, true},
      {u"javascript:alert(1)", u"", {}, nullptr, nullptr, true},
      {u"ftp://example.org/f", u"", {}, nullptr, nullptr, true},
      {u"C:\\Windows\\calc.exe", u"", {}, nullptr, nullptr, true},
  };
  SetParagraphs({u"link"});
  // The address is a placeholder: each case puts its own in place, so one field serves them all.
  TdxField* field = MakeLink(0, 4, Link(u"x"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Uri, c.Uri + std::char_traits<char16_t>::length(c.Uri)));
    *Shell = {};
    // All cases share one fixture, so the records of the case before are emptied first; otherwise
    // the counts below would add up.
    Dialogs->Asked.clear();
    Dialogs->YesNoAnswers.clear();
    // An answer is queued only where a question is expected.
    if (c.Answer) Dialogs->YesNoAnswers.push_back(*c.Answer);
    Control.Messages.clear();
    Model().DocumentSaveOptions().SetCurrentFileName(c.Document);
    InModelUpdate(Model(), [&] { Story().HyperlinkInfos().GetItem(field->Index())->SetNavigateUri(c.Uri); });
    Follow(field);
    EXPECT_EQ(Shell->Addresses, c.Address ? std::vector<std::u16string>{c.Address} : std::vector<std::u16string>{});
    // A file counts as opened only if the case names one and the user said Yes; after No the list
    // must stay empty.
    EXPECT_EQ(Shell->Files, c.File && c.Answer.value_or(false) ? std::vector<std::filesystem::path>{c.File}
                                                                 : std::vector<std::filesystem::path>{});
    // Ends the test on a mismatch, because the first question is read next and must exist.
    ASSERT_EQ(Dialogs->Asked.size(), c.Answer ? 1u : 0u);
    if (c.File) {
      // The question has to show the resolved path and not the text of the link: for "docs/a.rtf"
      // it must contain "/work/docs/a.rtf".
      EXPECT_NE(Dialogs->Asked[0].second.find(Utf8ToUtf16(c.File)), std::u16string::npos);
    }
    EXPECT_EQ(Control.Messages.size(), c.Refused ? 1u : 0u);
  }
}

TEST_F(THyperlinkCommandTest, ReadOnlyLinksCanBeOpenedButNotRemoved) {
  SetParagraphs({u"one two"});
  MakeLink(0, 3, Link(u"http://example.org"));
  Caret(2);
  // Opening a link doesn't change the document, so read-only mode leaves it enabled; removing one
  // does, so it is disabled until the mode ends.
  Control.SetReadOnly(true);
  EXPECT_TRUE(Enabled(I::OpenHyperlink));
  EXPECT_FALSE(Enabled(I::RemoveHyperlink));
  Control.SetReadOnly(false);
  EXPECT_TRUE(Enabled(I::RemoveHyperlink));
}

TEST_F(THyperlinkCommandTest, OutsideEveryLinkTheLinkCommandsAreDisabled) {
  SetParagraphs({u"one two"});
  MakeLink(0, 3, Link(u"http://example.org"));
  // The end of the document lies behind " two", outside the link.
  Caret(Story().GetDocumentEndLogPosition());
  EXPECT_FALSE(Enabled(I::OpenHyperlink));
  EXPECT_FALSE(Enabled(I::RemoveHyperlink));
}

TEST_F(THyperlinkCommandTest, RemoveKeepsTheTextAndDropsTheField) {
  SetParagraphs({u"one two"});
  MakeLink(0, 3, Link(u"http://example.org"));
  Caret(2);
  Run(I::RemoveHyperlink);
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  // Only the field around the text is gone; the words and the paragraph mark are as they were
  // before the link.
  EXPECT_EQ(Text(), u"one two\r");
}

TEST_F(THyperlinkCommandTest, EnsureFieldIsHyperlinkNamesTheField) {
  SetParagraphs({u"one"});
  TdxField* field = nullptr;
  // A plain field over the same text, without link information, is what the check has to reject.
  InModelUpdate(Model(), [&] { field = Story().CreateField(0, 3); });
  TdxFollowHyperlinkCommand command(&Control, field);
  try {
    command.EnsureFieldIsHyperlink(*field);
    // Reached only if nothing was thrown. FAIL records the failure and returns, so the catch below
    // doesn't take it for the expected error.
    FAIL() << "no error";
  } catch (const EPlatformException& AError) {
    EXPECT_NE(std::u16string(AError.Message()).find(u"field"), std::u16string::npos);
  }
}

// Links between the main text and a header, in the print layout view laid out again
// after every change.
class THyperlinkStoryTest : public TPrintLayoutViewTest {
protected:
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  THyperlinkStoryTest() {
    // Attached before the text, the header and the bookmarks are added, so those changes are laid
    // out as well.
    FToken = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      const TdxDocumentModelDeferredChanges& changes =
          *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      if (changes.ChangeActions().Contains(TdxDocumentModelChangeAction::ActivePieceTableChanged))
        View.OnActivePieceTableChanged();
      FormatAndShow(10000);
      View.OnSelectionChanged();
    });
    FillWithParagraphs(Story(), {u"link to the top"});
    Header = &AddHeader(TzaDiveDizuHeaderFooterType::Odd, {u"Top of page"});
    Update([&] {
      // The bookmarks cover "Top" in the header and, at 8 to 11, "the" in the main text. Each
      // counts positions in its own story.
      HeaderMark = Header->CreateBookmark(0, 3, u"Top");
      MainMark = Story().CreateBookmark(8, 3, u"Body");
    });
  }
  // Detaches the handler, which refers to this fixture, from the model's event.
  ~THyperlinkStoryTest() override { Model().OnEndDocumentUpdate().Remove(FToken); }

  TdxField* MakeLink(TdxPieceTable& AStory, int32_t APosition, const std::u16string& AAnchor) {
    TdxHyperlinkInfo info;
    info.SetAnchor(AAnchor);
    // The length is fixed at four characters: "link" in the main text and "Top " in the header.
    Update([&] { AStory.CreateHyperlink(APosition, 4, info); });
    // Takes the last field of the story, which is the new one as long as a test makes only one
    // link in it.
    return AStory.Fields().GetItem(AStory.Fields().GetCount() - 1);
  }
  void Follow(TdxPieceTable& AStory, TdxField* AField) {
    // The position belongs to AStory, so that story must be the active one when this is called.
    Select(TdxDocumentModelPosition::FromRunStart(&AStory, AField->Result().Start()).LogPosition() + 1);
    TdxFollowHyperlinkCommand command(&Control, AField);
    command.Execute();
  }
  TdxPieceTable& Active() { return *Model().GetActivePieceTable(); }

  TdxPieceTable* Header = nullptr;
  TdxBookmark* HeaderMark = nullptr;
  TdxBookmark* MainMark = nullptr;

private:
  TdxDocumentModelEvent::TToken FToken = 0;
};

TEST_F(THyperlinkStoryTest, AnAnchorNamingAHeadersBookmarkActivatesThatHeaderThenSelectsIt) {
  // Written in lower case, while the header's bookmark is "Top": the search ignores letter case
  // across stories as well.
  TdxField* link = MakeLink(Story(), 0, u"top");
  FormatAndShow(10000);
  Follow(Story(), link);
  // Checked first and fatal, because the positions below mean something only within the header's
  // own story.
  ASSERT_EQ(&Active(), Header);
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), HeaderMark->GetStart());
  EXPECT_EQ(Model().GetSelection()->GetNormalizedEnd(), HeaderMark->GetEnd());
}

TEST_F(THyperlinkStoryTest, AnAnchorInAHeaderNamingAMainTextBookmarkActivatesTheMainText) {
  TdxField* link = MakeLink(*Header, 0, u"BODY");
  FormatAndShow(10000);
  // The link sits in the header, so the header is made active and laid out before the caret can be
  // put into it.
  Activate(*Header);
  FormatAndShow(10000);
  Follow(*Header, link);
  // Following the link leaves the header by itself; no command to close it is run.
  ASSERT_EQ(&Active(), &Story());
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), MainMark->GetStart());
  EXPECT_EQ(Model().GetSelection()->GetNormalizedEnd(), MainMark->GetEnd());
}

}  // namespace
}  // namespace velmo::test
