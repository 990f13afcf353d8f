/*
 * Runs the commands that open, leave and step between page headers and footers against a small
 * laid-out document, and checks where each one leaves the caret. The fixture builds sections of
 * one-paragraph pages, places the caret on a page and creates commands by identifier. A handler
 * lays the document out again after each update, so a test can read the active story, the caret's
 * page and the undo index straight after a command. CaretOnPage reads its position from the
 * laid-out pages, so the tests call FormatAndShow before it.
 */
#include "commands/zaDiveDizu.Commands.HeaderFooter.h"

#include "commands/zaDiveDizu.Commands.Fields.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "view/PrintLayoutViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using H = TzaDiveDizuHeaderFooterType;
using I = TzaDiveDizuCommandId;

// The print layout view laid out again after every change, told of the active story as
// the control tells it.
class THeaderFooterCommandTest : public TPrintLayoutViewTest {
protected:
  // Runs once before the first fixture of the suite is built, so the field calculator is ready
  // when a test inserts a page number field.
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  THeaderFooterCommandTest() {
    // Run creates commands by identifier, so they must be registered with the control first. The
    // field commands are needed for the page number test only.
    RegisterHeaderFooterCommands(Control);
    RegisterFieldCommands(Control);
    // The token is kept so that the destructor can take this handler off again.
    FToken = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      const TdxDocumentModelDeferredChanges& changes =
          *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      // Order matters here: the view hears of a new active story before the pages are formatted,
      // and of the selection only after that, when the new layout exists to place the caret in.
      if (changes.ChangeActions().Contains(TdxDocumentModelChangeAction::ActivePieceTableChanged))
        View.OnActivePieceTableChanged();
      FormatAndShow(10000);
      View.OnSelectionChanged();
    });
  }
  // The handler captures this, so it must be removed before the fixture goes; an update after that
  // would call into a destroyed object.
  ~THeaderFooterCommandTest() override { Model().OnEndDocumentUpdate().Remove(FToken); }

  // Sections of the given page counts, each page one paragraph "p<page>".
  void SetSections(const std::vector<int32_t>& APageCounts) {
    // Page texts are numbered through all sections: {2, 1} gives "p0", "p1" and "p2". The number
    // is a single character counted up from '0', so it stays a digit for at most ten pages.
    int32_t total = 0;
    for (const int32_t count : APageCounts) total += count;
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < total; ++i) texts.push_back(u"p" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
    FillWithParagraphs(Story(), texts);
    std::vector<int32_t> sectionStarts;
    // Running sums of the page counts, leaving out the last: {1, 1, 1} gives starts 1 and 2, {3,
    // 1} gives 3, and a single section gives none.
    for (int32_t i = 0, first = 0; i + 1 < static_cast<int32_t>(APageCounts.size()); ++i)
      sectionStarts.push_back(first += APageCounts[i]);
    Update([&] {
      for (int32_t i = 1; i < total; ++i) {
        // Paragraph 0 is skipped because it begins the first page anyway. A paragraph that starts
        // a section gets no page break of its own, since the section already begins on a new page.
        const bool sectionStart = std::find(sectionStarts.begin(), sectionStarts.end(), i) != sectionStarts.end();
        Story().GetParagraphs()->GetItem(i)->SetPageBreakBefore(!sectionStart);
      }
    });
    // Goes from the last start to the first, so that an inserted section can't shift the paragraph
    // indexes still to be used.
    for (auto it = sectionStarts.rbegin(); it != sectionStarts.rend(); ++it)
      Model().InsertSection(Story().GetParagraphs()->GetItem(*it)->GetLogPosition());
  }
  // The caret at the start of the main text's paragraph that begins page APage.
  void CaretOnPage(int32_t APage) {
    // APage is the zero-based page index: index 1 is the page numbered 2, which matters wherever
    // odd and even pages differ.
    const TdxPage& page = *View.DocumentLayout().Pages().GetItem(APage);
    Select(page.GetFirstPosition(Story()).LogPosition());
  }
  void Run(I AId) {
    // Drops the caret position worked out earlier, so the command starts from the current
    // selection and layout.
    View.CaretPosition().Invalidate();
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    command->Execute();
  }
  // Asks a command for its state without executing it: a default state is created, filled in by
  // UpdateUIState and handed back for the enabled and checked tests.
  TdxCommandUIStateReference StateOf(I AId) {
    View.CaretPosition().Invalidate();
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
    command->UpdateUIState(state.Get());
    return state;
  }
  bool Enabled(I AId) { return StateOf(AId)->GetEnabled(); }
  TdxPieceTable& Active() { return *Model().GetActivePieceTable(); }
  // Null while the main text is active, so tests assert that it is not null before reading the
  // type.
  const TdxSectionHeaderFooterBase* ActiveStory() {
    return Active().GetIsHeaderFooter() ? &StoryOf(Active()) : nullptr;
  }
  // The section must already have a header of this type, its own or a linked one, because the
  // result is dereferenced unchecked.
  TdxPieceTable& HeaderStory(int32_t ASection, H AType) {
    return *static_cast<TdxPieceTable*>(Section(ASection).Headers().GetObject(AType)->PieceTable());
  }
  // Counts the headers held by the model, not the sections' references to them: one header shared
  // by three sections counts once.
  int32_t HeaderCount() { return Model().GetHeaders().GetCount(); }
  int32_t CaretPage() {
    View.CaretPosition().Invalidate();
    // After the invalidation the position has to be computed down to page level before its page
    // can be read.
    View.CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Page);
    return View.CaretPosition().LayoutPosition().Page()->PageIndex();
  }
  int32_t UndoIndex() { return Model().History()->CurrentIndex(); }
  void Undo() {
    TdxUndoCommand command(&Control);
    command.Execute();
  }

private:
  TdxDocumentModelEvent::TToken FToken = 0;
};

TEST_F(THeaderFooterCommandTest, TheCommandsAnswerTheirIdentifiersAndCaptions) {
  struct TCase {
    I Id;
    int Number;
    const char16_t* Caption;
  };
  // The rows must stand in the order of HeaderFooterCommandClasses, since the loop pairs both by
  // index. The doubled ampersand is the menu notation for showing a single one.
  const TCase cases[] = {{I::EditPageHeader, 120, u"Header"},
                         {I::EditPageFooter, 121, u"Footer"},
                         {I::ClosePageHeaderFooter, 122, u"Close Header and Footer"},
                         {I::GoToPageHeader, 123, u"Go to Header"},
                         {I::GoToPageFooter, 124, u"Go to Footer"},
                         {I::ToggleHeaderFooterLinkToPrevious, 125, u"Link to Previous"},
                         {I::GoToPreviousHeaderFooter, 126, u"Show Previous"},
                         {I::GoToNextHeaderFooter, 127, u"Show Next"},
                         {I::ToggleDifferentFirstPage, 128, u"Different First Page"},
                         {I::ToggleDifferentOddAndEvenPages, 129, u"Different Odd && Even Pages"}};
  // Stops the test if the sizes differ, so the loop can't index past the end of the shorter list.
  ASSERT_EQ(HeaderFooterCommandClasses().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(static_cast<int>(HeaderFooterCommandClasses()[i]->Id()), cases[i].Number);
    EXPECT_EQ(Control.CreateCommand(cases[i].Id)->GetObjectMenuCaption(), cases[i].Caption) << cases[i].Number;
  }
}

TEST_F(THeaderFooterCommandTest, EditHeaderWhereNoSectionHasOneCreatesOneOddHeaderAllSectionsShare) {
  SetSections({1, 1, 1});
  FormatAndShow(10000);
  CaretOnPage(1);
  const int32_t undo = UndoIndex();
  ASSERT_TRUE(Enabled(I::EditPageHeader));
  Run(I::EditPageHeader);
  ASSERT_EQ(HeaderCount(), 1);
  for (int32_t i = 0; i < 3; ++i) {
    // These are indexes into the model's headers: 0 is the one just created and -1 means none.
    // Although the caret was in section 1, sections 0 and 2 refer to the same header.
    EXPECT_EQ(Section(i).Headers().GetObjectIndex(H::Odd), 0) << i;
    EXPECT_EQ(Section(i).Headers().GetObjectIndex(H::First), -1) << i;
    EXPECT_EQ(Section(i).Headers().GetObjectIndex(H::Even), -1) << i;
  }
  ASSERT_NE(ActiveStory(), nullptr);
  EXPECT_EQ(ActiveStory()->Type(), H::Odd);
  EXPECT_EQ(Model().GetActiveSection(), &Section(1));
  EXPECT_EQ(CaretPage(), 1);
  EXPECT_EQ(UndoIndex(), undo + 1) << "one undo step";
  EXPECT_FALSE(Enabled(I::EditPageHeader)) << "only from the main text";
}

TEST_F(THeaderFooterCommandTest, EditHeaderOnAFirstPageOpensTheFirstHeaderAndOnTheSecondTheOddOne) {
  SetSections({2});
  AddHeader(H::Odd, {u"odd"});
  // With this setting page 0 asks for a first-page header, which doesn't exist yet; only the odd
  // one was added.
  Update([&] { Section().GeneralSettings().SetDifferentFirstPage(true); });
  FormatAndShow(10000);
  CaretOnPage(0);
  Run(I::EditPageHeader);
  ASSERT_NE(ActiveStory(), nullptr);
  EXPECT_EQ(ActiveStory()->Type(), H::First);
  EXPECT_EQ(HeaderCount(), 2) << "the first-page header was created";
  Run(I::ClosePageHeaderFooter);
  EXPECT_TRUE(Active().GetIsMain());
  CaretOnPage(1);
  Run(I::EditPageHeader);
  ASSERT_NE(ActiveStory(), nullptr);
  // Page 1 shows the odd header that is already there, so it is opened and the count stays at two.
  EXPECT_EQ(&Active(), &HeaderStory(0, H::Odd));
  EXPECT_EQ(HeaderCount(), 2);
}

TEST_F(THeaderFooterCommandTest, ShowNextWalksFirstEvenOddAndOnToTheNextSectionsFirstPage) {
  // Pages 0 to 2 belong to section 0 and page 3 to section 1.
  SetSections({3, 1});
  Update([&] {
    Model().DocumentProperties().SetDifferentOddAndEvenPages(true);
    for (int32_t i = 0; i < 2; ++i) Section(i).GeneralSettings().SetDifferentFirstPage(true);
  });
  FormatAndShow(10000);
  CaretOnPage(0);
  Run(I::EditPageHeader);
  ASSERT_NE(ActiveStory(), nullptr);
  EXPECT_EQ(ActiveStory()->Type(), H::First);
  struct TStep {
    H Type;
    int32_t Page;
    TdxSection* Section;
  };
  // Index 1 is page 2, so even; index 2 is page 3, so odd; index 3 would be even, but it is the
  // first page of section 1, and there the first-page header wins.
  const TStep steps[] = {{H::Even, 1, &Section(0)}, {H::Odd, 2, &Section(0)}, {H::First, 3, &Section(1)}};
  for (const TStep& step : steps) {
    Run(I::GoToNextHeaderFooter);
    ASSERT_NE(ActiveStory(), nullptr);
    EXPECT_EQ(ActiveStory()->Type(), step.Type) << step.Page;
    EXPECT_EQ(Model().GetActiveSection(), step.Section) << step.Page;
    EXPECT_EQ(CaretPage(), step.Page);
  }
  // Counted after the walk, which may itself have created headers; only the step beyond the last
  // page must add none.
  const int32_t headers = HeaderCount();
  Run(I::GoToNextHeaderFooter);
  EXPECT_EQ(CaretPage(), 3) << "no page after the last";
  EXPECT_EQ(HeaderCount(), headers);
}

TEST_F(THeaderFooterCommandTest, ShowPreviousGoesToThePreviousSectionsLastPageAndDoesNothingInTheFirst) {
  // Section 0 has pages 0 and 1, section 1 has page 2. Going back from page 2 therefore lands on
  // page 1, the nearer page, and not on page 0.
  SetSections({2, 1});
  FormatAndShow(10000);
  CaretOnPage(2);
  Run(I::EditPageHeader);
  Run(I::GoToPreviousHeaderFooter);
  EXPECT_EQ(Model().GetActiveSection(), &Section(0));
  EXPECT_EQ(CaretPage(), 1);
  // The command is enabled in the first section too, though running it there changes nothing, as
  // the second half of the test shows.
  ASSERT_TRUE(Enabled(I::GoToPreviousHeaderFooter));
  CaretOnPage(0);
  Run(I::ClosePageHeaderFooter);
  CaretOnPage(0);
  Run(I::EditPageHeader);
  TdxPieceTable* before = &Active();
  const int32_t undo = UndoIndex();
  Run(I::GoToPreviousHeaderFooter);
  EXPECT_EQ(&Active(), before);
  EXPECT_EQ(CaretPage(), 0);
  // An unchanged index shows that a step with nowhere to go leaves no empty entry in the undo
  // history.
  EXPECT_EQ(UndoIndex(), undo);
}

TEST_F(THeaderFooterCommandTest, LinkToPreviousIsCheckedWhileSharedAndUnlinkingGivesAnEditableCopy) {
  SetSections({1, 1});
  AddHeader(H::Odd, {u"shared"});
  // Makes both sections refer to one odd header, the state in which the toggle is checked.
  Update([&] { Section(1).Headers().LinkToPrevious(H::Odd); });
  FormatAndShow(10000);
  CaretOnPage(0);
  Run(I::EditPageHeader);
  EXPECT_FALSE(Enabled(I::ToggleHeaderFooterLinkToPrevious)) << "the first section has no previous one";
  Run(I::GoToNextHeaderFooter);
  ASSERT_EQ(Model().GetActiveSection(), &Section(1));
  TdxCommandUIStateReference state = StateOf(I::ToggleHeaderFooterLinkToPrevious);
  EXPECT_TRUE(state->GetEnabled());
  EXPECT_TRUE(state->GetChecked());

  const int32_t undo = UndoIndex();
  Run(I::ToggleHeaderFooterLinkToPrevious);
  EXPECT_EQ(UndoIndex(), undo + 1);
  // Unlinking copies the shared header for section 1, so the model now holds two and section 0
  // keeps the first.
  ASSERT_EQ(HeaderCount(), 2);
  EXPECT_NE(Section(1).Headers().GetObjectIndex(H::Odd), Section(0).Headers().GetObjectIndex(H::Odd));
  EXPECT_EQ(&Active(), &HeaderStory(1, H::Odd)) << "the copy is edited";
  EXPECT_EQ(StoryText(Active()), u"shared\r");
  EXPECT_FALSE(StateOf(I::ToggleHeaderFooterLinkToPrevious)->GetChecked());

  Run(I::ToggleHeaderFooterLinkToPrevious);
  EXPECT_EQ(Section(1).Headers().GetObjectIndex(H::Odd), Section(0).Headers().GetObjectIndex(H::Odd));
  // Linking again moves the caret's story to section 0's header, since that is what section 1 now
  // shows, while the active section stays section 1.
  EXPECT_EQ(&Active(), &HeaderStory(0, H::Odd));
  EXPECT_EQ(Model().GetActiveSection(), &Section(1));
  EXPECT_TRUE(StateOf(I::ToggleHeaderFooterLinkToPrevious)->GetChecked());
}

TEST_F(THeaderFooterCommandTest, DifferentOddAndEvenPagesChangesEverySectionAndKeepsTheCaretInWhatThePageShows) {
  SetSections({2, 2});
  FormatAndShow(10000);
  // Index 1 is page 2, which shows the odd header only as long as odd and even pages don't differ.
  CaretOnPage(1);
  Run(I::EditPageHeader);
  ASSERT_EQ(ActiveStory()->Type(), H::Odd);
  EXPECT_FALSE(StateOf(I::ToggleDifferentOddAndEvenPages)->GetChecked());
  const int32_t undo = UndoIndex();
  Run(I::ToggleDifferentOddAndEvenPages);
  EXPECT_EQ(UndoIndex(), undo + 1) << "the setting and the new header in one step";
  EXPECT_TRUE(Model().DocumentProperties().GetDifferentOddAndEvenPages());
  ASSERT_NE(ActiveStory(), nullptr);
  EXPECT_EQ(ActiveStory()->Type(), H::Even) << "page 2 is even: its new header is edited";
  EXPECT_EQ(CaretPage(), 1);
  EXPECT_TRUE(StateOf(I::ToggleDifferentOddAndEvenPages)->GetChecked());
  // Every section's even pages now show the even header the first section got.
  EXPECT_EQ(View.DocumentLayout().Pages().GetItem(3)->Header()->GetPieceTable(), &Active());
  // Switching back makes page 2 show the odd header again, so editing moves there from the even
  // one.
  Run(I::ToggleDifferentOddAndEvenPages);
  EXPECT_EQ(ActiveStory()->Type(), H::Odd);
}

TEST_F(THeaderFooterCommandTest, DifferentFirstPageOpensTheFirstHeaderOnTheFirstPage) {
  SetSections({2});
  FormatAndShow(10000);
  CaretOnPage(0);
  Run(I::EditPageHeader);
  // The odd header is being edited on page 0; after the toggle that page shows a first-page
  // header, so editing moves to it.
  Run(I::ToggleDifferentFirstPage);
  EXPECT_TRUE(Section().GeneralSettings().GetDifferentFirstPage());
  ASSERT_NE(ActiveStory(), nullptr);
  EXPECT_EQ(ActiveStory()->Type(), H::First);
}

TEST_F(THeaderFooterCommandTest, GoToFooterCreatesAMissingFooterAndIsDisabledInAFooter) {
  SetSections({1});
  AddHeader(H::Odd, {u"head"});
  FormatAndShow(10000);
  CaretOnPage(0);
  EXPECT_FALSE(Enabled(I::GoToPageFooter)) << "not from the main text";
  Run(I::EditPageHeader);
  EXPECT_FALSE(Enabled(I::GoToPageHeader));
  ASSERT_TRUE(Enabled(I::GoToPageFooter));
  const int32_t undo = UndoIndex();
  Run(I::GoToPageFooter);
  ASSERT_TRUE(Active().GetIsFooter());
  EXPECT_EQ(StoryOf(Active()).Type(), H::Odd);
  EXPECT_EQ(Section().Footers().GetObject(H::Odd)->PieceTable(), &Active());
  // Creating the footer and moving into it count as one step for the user.
  EXPECT_EQ(UndoIndex(), undo + 1);
  EXPECT_FALSE(Enabled(I::GoToPageFooter));
  Run(I::GoToPageHeader);
  EXPECT_EQ(&Active(), &HeaderStory(0, H::Odd));
}

TEST_F(THeaderFooterCommandTest, CloseReturnsToTheMainTextAndTheCommandsNeedThePrintLayoutView) {
  SetSections({1});
  FormatAndShow(10000);
  CaretOnPage(0);
  EXPECT_FALSE(Enabled(I::ClosePageHeaderFooter));
  Run(I::EditPageHeader);
  ASSERT_TRUE(Active().GetIsHeader());
  ASSERT_TRUE(Enabled(I::ClosePageHeaderFooter));
  Run(I::ClosePageHeaderFooter);
  EXPECT_TRUE(Active().GetIsMain());
  // Edit Header worked from the main text above; with this capability disabled it is off in the
  // same place.
  Model().GetDocumentCapabilities()->SetHeadersFooters(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(Enabled(I::EditPageHeader));
}

TEST_F(THeaderFooterCommandTest, PageNumberInAFooterInsertsThePageFieldWithItsResultAtOnce) {
  SetSections({2});
  FormatAndShow(10000);
  CaretOnPage(1);
  EXPECT_FALSE(Enabled(I::InsertPageNumberField)) << "not in the main text";
  Run(I::EditPageFooter);
  ASSERT_TRUE(Active().GetIsFooter());
  ASSERT_TRUE(Enabled(I::InsertPageNumberField));
  const int32_t undo = UndoIndex();
  Run(I::InsertPageNumberField);
  ASSERT_EQ(Active().Fields().GetCount(), 1);
  const TdxField& field = *Active().Fields().GetItem(0);
  // Joins the texts of a half-open range of runs: AEndRun itself is left out.
  auto textOf = [&](int32_t AFirstRun, int32_t AEndRun) {
    std::u16string result;
    for (int32_t i = AFirstRun; i < AEndRun; ++i) result += Active().GetRunNonEmptyText(i);
    return result;
  };
  // The first run of the code is the field's opening mark, so reading starts one run later; the
  // run at End is left out as well.
  EXPECT_EQ(textOf(field.Code().Start() + 1, field.Code().End()), u" PAGE ");
  ASSERT_GT(field.Result().End(), field.Result().Start()) << "the result is calculated at once";
  // Each page shows its own number in place of the result.
  for (int32_t page = 0; page < 2; ++page) {
    // Both pages show the same footer story, so the number can't come from its text; it is taken
    // from the boxes laid out for each page.
    TdxPageArea& footer = *View.DocumentLayout().Pages().GetItem(page)->Footer();
    const TdxBoxCollection& boxes = footer.Columns().First()->GetRows().First()->Boxes();
    std::u16string number;
    for (int32_t b = 0; b < boxes.GetCount(); ++b)
      if (auto* box = dynamic_cast<const TdxLayoutDependentTextBox*>(boxes.GetItem(b))) number = box->CalculatedText();
    // Page index 0 must show "1" and index 1 must show "2". If no such box was found, the text is
    // empty and the comparison fails.
    EXPECT_EQ(number, std::u16string(1, static_cast<char16_t>(u'1' + page)));
  }
  EXPECT_EQ(UndoIndex(), undo + 1);
}

TEST_F(THeaderFooterCommandTest, AKnownHeaderIsOpenedOnTheCaretsPageOrTheNearestPageShowingIt) {
  SetSections({3});
  TdxPieceTable& odd = AddHeader(H::Odd, {u"odd"});
  TdxPieceTable& first = AddHeader(H::First, {u"first"});
  Update([&] { Section().GeneralSettings().SetDifferentFirstPage(true); });
  FormatAndShow(10000);
  struct TCase {
    TdxPieceTable* Story;
    int32_t CaretPage, ExpectedPage;
  };
  // The odd header is opened in place from page 1. The first-page header is shown on page 0 only,
  // so the caret goes there from page 2. Page 0 doesn't show the odd header, so the caret moves on
  // to page 1.
  const TCase cases[] = {{&odd, 1, 1}, {&first, 2, 0}, {&odd, 0, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.CaretPage);
    // Each case starts from the main text again, because CaretOnPage selects a position of that
    // story.
    Update([&] { Model().SetActivePieceTable(&Story(), nullptr); });
    CaretOnPage(c.CaretPage);
    View.CaretPosition().Invalidate();
    // This command takes the header to open, so it is built directly and not through Run; that is
    // why the caret position is invalidated by hand above.
    TdxMakeNearestHeaderActiveCommand command(&Control, static_cast<TdxSectionHeader*>(c.Story->ContentType()));
    command.Execute();
    EXPECT_EQ(&Active(), c.Story);
    EXPECT_EQ(CaretPage(), c.ExpectedPage);
  }
}

}  // namespace
}  // namespace velmo::test
