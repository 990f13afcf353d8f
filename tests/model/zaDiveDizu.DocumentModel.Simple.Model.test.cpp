/*
 * Exercises the simple document model as a whole: its state when new or cleared, its defaults and
 * cache indexes, the reports it makes on changes, selection events, the filter for hidden text,
 * and the low-level editor that swaps, deletes and merges runs, paragraphs and sections. The test
 * model records reported changes and notifications in lists, which tests clear just before the
 * step they measure. Edits mostly run inside InUpdate, so that they form one undo step, and many
 * tests end by undoing them and comparing object addresses, indexes and lengths.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"
#include "TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velmo::test;
using A = TdxDocumentModelChangeAction;

namespace {

// A selection with a length, as the full model's is.
class TTestSelection : public TdxSimpleSelection {
public:
  using TdxSimpleSelection::TdxSimpleSelection;
  int32_t GetLength() const override { return Length; }
  // Lets a test raise the change notification without altering the selection itself.
  void Change() { RaiseChanged(); }
  int32_t Length = 0;
};

class SimpleDocumentModel : public TSimpleModelTest<> {
protected:
  // Returns the raw buffer, which keeps characters in the order they were added and not in
  // document order. "ab" typed into a new document therefore reads "\rab" here, behind the first
  // paragraph mark.
  std::u16string Text() const { return Model.Main().TextBuffer().ToString(); }
};

TEST_F(SimpleDocumentModel, ANewDocumentIsOneSectionWithOneEmptyParagraph) {
  TdxSimplePieceTable& main = *Model.GetMainPieceTable();
  ASSERT_EQ(Model.GetSections()->GetCount(), 1);
  EXPECT_EQ(Model.GetSections()->GetItem(0)->FirstParagraphIndex(), 0);
  // Both bounds are inclusive, so equal values mean a section of one paragraph.
  EXPECT_EQ(Model.GetSections()->GetItem(0)->LastParagraphIndex(), 0);
  ASSERT_EQ(main.GetParagraphCount(), 1);
  EXPECT_TRUE(main.GetIsEmpty());
  ASSERT_EQ(main.Runs()->GetCount(), 1);
  EXPECT_NE(dynamic_cast<TdxParagraphRun*>(main.Runs()->GetItem(0)), nullptr);
  EXPECT_EQ(Text(), u"\r");
  EXPECT_TRUE(main.ContentType()->GetIsMain());
  EXPECT_EQ(Model.Selection()->GetLength(), 0);
  EXPECT_EQ(Model.Selection()->PieceTable(), &main);
  EXPECT_EQ(Model.ImageCache().Count(), 0);
  EXPECT_EQ(&Model.GetCache(), Model.Cache());
  EXPECT_TRUE(Model.ValidateActivePieceTable());
}

TEST_F(SimpleDocumentModel, AnUpdateCollectsInTheSimpleDeferredChanges) {
  InUpdate([&] {
    ASSERT_NE(Model.GetDeferredChanges(), nullptr);
    EXPECT_EQ(&Model.GetRunIndicesForSplit(&Model.Main()), &Model.GetRunIndicesForSplit(&Model.Main()));
  });
  // The collected changes live only as long as the update, so references into them must not be
  // kept beyond it.
  EXPECT_EQ(Model.DeferredChanges(), nullptr);
}

TEST_F(SimpleDocumentModel, ClearingPutsTheDefaultsBackAtCacheIndexOne) {
  EXPECT_EQ(Model.GetDefaultCharacterProperties()->GetIndex(), 1);
  EXPECT_EQ(Model.GetDefaultParagraphProperties()->GetIndex(), 1);
  InUpdate([&] {
    Model.GetDefaultCharacterProperties()->SetFontBold(true);
    Model.GetDefaultParagraphProperties()->SetLeftIndent(100);
  });
  // Guards the test itself: had the defaults stayed at index 1, the checks after clearing would
  // prove nothing.
  ASSERT_NE(Model.GetDefaultCharacterProperties()->GetIndex(), 1);
  ASSERT_NE(Model.GetDefaultParagraphProperties()->GetIndex(), 1);
  Insert(0, u"abc");
  const TdxParagraphStyleCollection* oldStyles = Model.GetParagraphStyles();

  Model.ClearDocument();

  EXPECT_EQ(Model.GetDefaultCharacterProperties()->GetIndex(), 1);
  EXPECT_EQ(Model.GetDefaultParagraphProperties()->GetIndex(), 1);
  EXPECT_FALSE(Model.GetDefaultCharacterProperties()->GetFontBold());
  // Clearing puts a different collection in place, so pointers to styles must be fetched again
  // afterwards. The old pointer is only compared, never followed.
  EXPECT_NE(Model.GetParagraphStyles(), oldStyles);
  EXPECT_EQ(Model.GetParagraphStyles()->Count(), 1);
  EXPECT_EQ(Model.GetCharacterStyles()->Count(), 3);
  EXPECT_EQ(Text(), u"\r");
  EXPECT_EQ(Model.GetSections()->GetCount(), 1);
}

TEST_F(SimpleDocumentModel, AClearedDocumentHasNothingToUndo) {
  Insert(0, u"abc");
  const int32_t style = Model.GetCharacterStyleIndexByName(u"Hyperlink");
  InUpdate([&] {
    Model.Main().GetRuns()->GetItem(0)->SetCharacterStyleIndex(style);
    Model.Main().GetParagraphs()->First()->SetLeftIndent(720);
    // Text, run style, paragraph indent and defaults are all changed, so that each kind of edit
    // has something in the history that clearing must drop.
    Model.GetDefaultCharacterProperties()->SetFontBold(true);
  });
  ASSERT_TRUE(Model.History()->GetCanUndo());

  Model.ClearDocument();

  EXPECT_FALSE(Model.History()->GetCanUndo());
  EXPECT_FALSE(Model.History()->GetCanRedo());
  EXPECT_FALSE(Model.History()->GetModified());
  // With an empty history this has to do nothing; in particular it must not bring back text or
  // defaults from before the clearing.
  Model.Undo();
  EXPECT_EQ(Text(), u"\r");
  EXPECT_EQ(Model.GetDefaultCharacterProperties()->GetIndex(), 1);
  Insert(0, u"x");
  Model.Undo();
  EXPECT_EQ(Text(), u"\rx") << "the buffer only grows; the run is gone";
  EXPECT_TRUE(Model.Main().GetIsEmpty());
}

TEST_F(SimpleDocumentModel, ADefaultPropertyChangeIsOneUndoStepOverTheWholeStory) {
  Model.Reported.clear();
  InUpdate([&] { Model.GetDefaultCharacterProperties()->SetFontItalic(true); });
  // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(Model.Reported.empty());
  EXPECT_EQ(Model.Reported.back().Start, 0);
  // The largest int32_t as the end stands for "to the end of the story", whatever its number of
  // runs.
  EXPECT_EQ(Model.Reported.back().End, std::numeric_limits<int32_t>::max());
  Model.Undo();
  EXPECT_EQ(Model.GetDefaultCharacterProperties()->GetIndex(), 1);
}

TEST_F(SimpleDocumentModel, TypedTextCanBeEditedAndUndone) {
  Insert(0, u"ab");
  Insert(2, u"c");
  EXPECT_EQ(Model.Main().GetRunText(0), u"abc");
  // The second insertion extended the run of the first and shares its undo step, so one undo
  // removes all three letters and leaves the paragraph mark.
  Model.Undo();
  EXPECT_EQ(Model.Main().Runs()->GetCount(), 1);
  EXPECT_TRUE(Model.Main().GetIsEmpty());
}

TEST_F(SimpleDocumentModel, EmptyFormattingSetsNothingAndResetsToTheDefault) {
  auto character = Model.CreateEmptyCharacterFormatting();
  auto paragraph = Model.CreateEmptyParagraphFormatting();
  EXPECT_FALSE(character->Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
  EXPECT_FALSE(paragraph->Options().GetValue(TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent));
  // Setting a value also marks its option as used. The reset has to clear both, since a value at
  // its default with the option still on would count as set.
  character->SetFontBold(true);
  paragraph->SetLeftIndent(200);
  Model.ResetCharacterFormatting(*character);
  Model.ResetParagraphFormatting(*paragraph);
  EXPECT_FALSE(character->GetFontBold());
  EXPECT_FALSE(character->Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
  EXPECT_EQ(paragraph->GetLeftIndent(), 0);
  EXPECT_FALSE(paragraph->Options().GetValue(TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent));
}

TEST_F(SimpleDocumentModel, ResettingTheSpellCheckReportsTheRunRange) {
  for (const bool flag : {false, true}) {
    Model.Reported.clear();
    Model.ResetSpellCheck(2, 4, flag);
    TdxDocumentModelChangeActions expected{A::Redraw, A::ResetSecondaryLayout, A::ResetSelectionLayout};
    // Only a false flag adds the reset of unchecked intervals; the other three actions and the run
    // range are the same in both cases.
    if (!flag) expected.Include(A::ResetUncheckedIntervals);
    EXPECT_EQ(Model.Reported, (std::vector<TReportedChange>{{expected, 2, 4}}));
  }
}

TEST_F(SimpleDocumentModel, TwoEqualPicturesShareOneCachedImage) {
  auto first = Model.CreateImage(std::make_unique<TdxOfficeImage>());
  auto second = Model.CreateImage(std::make_unique<TdxOfficeImage>());
  // The two images are separate objects of equal content, so the match is made by comparing
  // content and not addresses.
  EXPECT_EQ(first->Image(), second->Image());
  EXPECT_EQ(first->Owner(), &Model.ImageCache());
  EXPECT_EQ(Model.ImageCache().Count(), 1);
  Model.ClearDocument();
  // The cache is emptied although first and second are still held, and the test uses neither of
  // them after the clearing.
  EXPECT_EQ(Model.ImageCache().Count(), 0);
}

TEST_F(SimpleDocumentModel, SwitchingTheHiddenTextOptionRefiltersEveryStoryAndRelaysOutOnce) {
  Insert(0, u"ab");
  InUpdate([&] { Model.Main().GetRuns()->GetItem(0)->GetCharacterProperties()->SetHidden(true); });
  Model.Reported.clear();

  // Set outside any update. The stories both get a new filter, yet exactly one change may be
  // reported, covering the full run range.
  Model.FormattingMarkVisibilityOptions().SetShowHiddenText(true);
  for (TdxSimplePieceTable* story : {&Model.Main(), &Model.Header()})
    EXPECT_NE(dynamic_cast<TdxEmptyTextFilter*>(story->VisibleTextFilter()), nullptr);
  EXPECT_TRUE(Model.Main().VisibleTextFilter()->IsRunVisible(0));
  const TReportedChange expected{{A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout,
                                  A::ResetCaretInputPositionFormatting, A::ForceResetHorizontalRuler,
                                  A::ForceResetVerticalRuler},
                                 0, std::numeric_limits<int32_t>::max()};
  EXPECT_EQ(Model.Reported, std::vector<TReportedChange>{expected});

  Model.FormattingMarkVisibilityOptions().SetShowHiddenText(false);
  for (TdxSimplePieceTable* story : {&Model.Main(), &Model.Header()})
    EXPECT_NE(dynamic_cast<TdxVisibleTextFilter*>(story->VisibleTextFilter()), nullptr);
  // Run 0 is the hidden "ab"; run 1 is the paragraph mark, which carries no hidden formatting and
  // stays visible.
  EXPECT_FALSE(Model.Main().VisibleTextFilter()->IsRunVisible(0));
  EXPECT_TRUE(Model.Main().VisibleTextFilter()->IsRunVisible(1));
}

TEST_F(SimpleDocumentModel, OtherFormattingMarkOptionsLeaveTheFilterAlone) {
  Model.FormattingMarkVisibilityOptions().SetParagraphMark(TzaDiveDizuFormattingMarkVisibility::Visible);
  // No filter has been set at this point, and an option that does not concern hidden text must not
  // cause one to be made.
  EXPECT_EQ(Model.Main().VisibleTextFilter(), nullptr);
}

// Length is what the selection object returns, while ReportedLength is the selection length the
// model itself gives. Either one can call for a redraw on its own.
struct TSelectionCase {
  const char* Name;
  int32_t Length;
  int32_t ReportedLength;
  bool Redraw;
};

TEST_F(SimpleDocumentModel, ASelectionChangeInsideAnUpdateRedrawsOnlyForALengthOrAChangedLength) {
  const TSelectionCase cases[] = {
      {"empty and unchanged", 0, 0, false},
      {"not empty", 3, 0, true},
      {"length changed", 0, 2, true},
  };
  for (const TSelectionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto owned = std::make_unique<TTestSelection>(&Model.Main());
    // The reference is taken before ownership moves to the model, since the test still needs to
    // steer the selection.
    TTestSelection& selection = *owned;
    Model.SwitchToSelectionCore(std::move(owned));
    selection.Length = c.Length;
    int inner = 0;
    int outer = 0;
    Model.OnInnerSelectionChanged().Add([&](void*) { ++inner; });
    Model.OnSelectionChanged().Add([&](void*) { ++outer; });
    InUpdate([&] {
      // Set after the update has begun, so a value of 2 differs from the 0 that held at its start
      // and counts as a changed length.
      Model.SelectionLength = c.ReportedLength;
      Model.Reported.clear();
      selection.Change();
      ASSERT_EQ(Model.Reported.size(), 1u);
      EXPECT_EQ(Model.Reported[0].Actions.Contains(A::Redraw), c.Redraw);
      EXPECT_TRUE(Model.Reported[0].Actions.Contains(A::RaiseSelectionChanged));
      // A start and end of -1 mean that the report names no run range.
      EXPECT_EQ(Model.Reported[0].Start, -1);
      EXPECT_EQ(Model.Reported[0].End, -1);
    });
    EXPECT_EQ(inner, 1);
    // Inside a model update only the inner event fires; the outer one has not been raised even
    // once InUpdate has returned.
    EXPECT_EQ(outer, 0);
    Model.SelectionLength = 0;
    // The handlers capture inner and outer by reference, and those end with this pass, so they
    // must be gone before the next selection change.
    Model.OnInnerSelectionChanged().Clear();
    Model.OnSelectionChanged().Clear();
  }
}

TEST_F(SimpleDocumentModel, ASelectionChangeOutsideAnUpdateRaisesTheEventAndReportsNothing) {
  auto owned = std::make_unique<TTestSelection>(&Model.Main());
  TTestSelection& selection = *owned;
  Model.SwitchToSelectionCore(std::move(owned));
  int raised = 0;
  Model.OnSelectionChanged().Add([&](void* ASender) {
    EXPECT_EQ(ASender, &Model);
    ++raised;
  });
  Model.Reported.clear();
  // This is the selection's own update, not the model's. It holds the event back and folds the two
  // changes into one.
  selection.BeginUpdate();
  selection.Change();
  selection.Change();
  EXPECT_EQ(raised, 0);
  selection.EndUpdate();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Model.Reported.empty());
}

TEST_F(SimpleDocumentModel, ReplacingARunThatIsNoParagraphMarkWithASectionMarkChangesNothing) {
  Insert(0, u"ab");
  TdxSimplePieceTable& main = Model.Main();
  TdxRunBase* textRun = main.Runs()->GetItem(0);
  auto sectionRun = std::make_unique<TdxSectionRun>(main.GetParagraphs()->GetItem(0), 0, 1);
  Model.UnsafeEditor().ReplaceParagraphRunWithSectionRun(main, std::move(sectionRun), 0);
  EXPECT_EQ(main.Runs()->GetItem(0), textRun);
  // The buffer is compared too, because a successful swap would have overwritten the mark's
  // character in it.
  EXPECT_EQ(Text(), u"\rab");
}

TEST_F(SimpleDocumentModel, AParagraphMarkBecomesASectionMarkAndBack) {
  TdxSimplePieceTable& main = Model.Main();
  TdxSimpleParagraph* paragraph = main.GetParagraphs()->GetItem(0);
  Model.UnsafeEditor().ReplaceParagraphRunWithSectionRun(main, std::make_unique<TdxSectionRun>(paragraph, 0, 1), 0);
  auto* sectionRun = dynamic_cast<TdxSectionRun*>(main.Runs()->GetItem(0));
  ASSERT_NE(sectionRun, nullptr);
  // The swap changes the mark's character in the buffer in place, so the text keeps its length.
  EXPECT_EQ(Text(), u"\x001D");

  Model.UnsafeEditor().ReplaceSectionRunWithParagraphRun(main, *sectionRun, 0);
  TdxRunBase* run = main.Runs()->GetItem(0);
  // Checks the exact type; a dynamic_cast would also accept a run of a derived type.
  EXPECT_EQ(typeid(*run), typeid(TdxParagraphRun));
  EXPECT_EQ(run->Paragraph(), paragraph);
  EXPECT_EQ(Text(), u"\r");
}

// A run outside the story, such as the mark made to replace a section mark, names run 0.
TEST_F(SimpleDocumentModel, AFormattedSectionMarkBecomesAParagraphMarkWithItsFormatting) {
  TdxSimplePieceTable& main = Model.Main();
  TdxSimpleParagraph* paragraph = main.GetParagraphs()->GetItem(0);
  TdxTextRun loose(paragraph, 0, 1);
  TdxObtainAffectedRangeEventArgs range;
  loose.NotifyObtainAffectedRange(range);
  EXPECT_EQ(range.Start(), 0);
  EXPECT_EQ(range.End(), 0);

  Model.UnsafeEditor().ReplaceParagraphRunWithSectionRun(main, std::make_unique<TdxSectionRun>(paragraph, 0, 1), 0);
  auto& sectionRun = dynamic_cast<TdxSectionRun&>(*main.Runs()->GetItem(0));
  InUpdate([&] { sectionRun.GetCharacterProperties()->SetFontItalic(true); });
  // Made on its own first, so the copied paragraph, buffer start and formatting can be checked
  // before the real swap below. Equal cache indexes mean equal formatting.
  const std::unique_ptr<TdxParagraphRun> mark = sectionRun.CreateParagraphRun();
  EXPECT_EQ(mark->Paragraph(), paragraph);
  EXPECT_EQ(mark->StartIndex(), sectionRun.StartIndex());
  EXPECT_EQ(mark->CharacterProperties().GetIndex(), sectionRun.CharacterProperties().GetIndex());

  Model.UnsafeEditor().ReplaceSectionRunWithParagraphRun(main, sectionRun, 0);
  auto* run = dynamic_cast<TdxTextRunBase*>(main.Runs()->GetItem(0));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(typeid(*run), typeid(TdxParagraphRun));
  EXPECT_TRUE(run->GetFontItalic());
  EXPECT_EQ(Text(), u"\r");
}

TEST_F(SimpleDocumentModel, DeletedParagraphsComeBackWithUndo) {
  TdxSimplePieceTable& main = Model.Main();
  Insert(0, u"ab");
  InUpdate([&] { main.InsertParagraphCore(0, 2, false); });
  TdxSimpleParagraph* first = main.GetParagraphs()->GetItem(0);
  Model.Notifications.clear();
  InUpdate([&] {
    // The runs go first and the paragraph after them, within one update, so a single undo brings
    // both back.
    Model.UnsafeEditor().DeleteAllRunsInParagraph(main, 0);
    Model.UnsafeEditor().DeleteParagraphs(main, 0, 1, nullptr);
  });
  EXPECT_EQ(main.GetParagraphCount(), 1);
  EXPECT_EQ(main.Runs()->GetCount(), 1);
  EXPECT_EQ(Model.Notifications.back(), "ParagraphRemoved 0 0 0");

  Model.Undo();
  ASSERT_EQ(main.GetParagraphCount(), 2);
  EXPECT_EQ(main.GetParagraphs()->GetItem(0), first);
  EXPECT_EQ(first->GetFirstRunIndex(), 0);
  EXPECT_EQ(first->GetLastRunIndex(), 1);
  EXPECT_EQ(main.GetRunText(0), u"ab");
  // The second paragraph starts at 3 again, behind "ab" and the first paragraph mark.
  EXPECT_EQ(main.GetParagraphs()->GetItem(1)->GetLogPosition(), 3);
}

TEST_F(SimpleDocumentModel, MergedParagraphsTakeTheSecondStyleUnlessTheFirstIsKept) {
  for (const bool useFirstStyle : {false, true}) {
    SCOPED_TRACE(useFirstStyle);
    Model.ClearDocument();
    // Fetched after the clearing in each pass, so nothing from the earlier document is used.
    TdxSimplePieceTable& main = Model.Main();
    Insert(0, u"ab");
    InUpdate([&] { main.InsertParagraphCore(0, 2, false); });
    Insert(3, u"cd");
    TdxSimpleParagraph* first = main.GetParagraphs()->GetItem(0);
    TdxSimpleParagraph* second = main.GetParagraphs()->GetItem(1);
    // The number only has to differ from the first paragraph's 0, so that the merged paragraph
    // shows whose style won.
    second->SetParagraphStyleIndexCore(5);
    InUpdate([&] {
      // The runs are "ab", ¶, "cd", ¶. Removing the first mark, run 1, joins the texts; the merge
      // then makes the first paragraph own runs 0 to 2, with a length of 2 + 2 + 1 = 5.
      Model.UnsafeEditor().DeleteRuns(main, 1, 1);
      Model.UnsafeEditor().MergeParagraphs(main, *first, *second, useFirstStyle, nullptr);
    });
    ASSERT_EQ(main.GetParagraphCount(), 1);
    EXPECT_EQ(first->GetLastRunIndex(), 2);
    EXPECT_EQ(first->Length(), 5);
    EXPECT_EQ(main.GetRuns()->GetItem(1)->Paragraph(), first);
    EXPECT_EQ(first->ParagraphStyleIndex(), useFirstStyle ? 0 : 5);

    Model.Undo();
    ASSERT_EQ(main.GetParagraphCount(), 2);
    EXPECT_EQ(main.GetParagraphs()->GetItem(1), second);
    EXPECT_EQ(first->ParagraphStyleIndex(), 0);
    EXPECT_EQ(second->ParagraphStyleIndex(), 5);
    EXPECT_EQ(second->GetFirstRunIndex(), 2);
    // Undo must also hand the runs back to the second paragraph, not just put the paragraph into
    // the list again.
    EXPECT_EQ(main.GetRuns()->GetItem(2)->Paragraph(), second);
    EXPECT_EQ(second->GetLogPosition(), 3);
    EXPECT_EQ(first->Length(), 3);
  }
}

TEST_F(SimpleDocumentModel, DeletedSectionsComeBackWithUndo) {
  Model.UnsafeEditor().InsertFirstSection();
  // The document already has a section, so the inserted one is found at index 1.
  TdxCustomSection* second = Model.GetSections()->GetItem(1);
  InUpdate([&] { Model.UnsafeEditor().DeleteSections(1, 1); });
  EXPECT_EQ(Model.GetSections()->GetCount(), 1);
  Model.Undo();
  ASSERT_EQ(Model.GetSections()->GetCount(), 2);
  EXPECT_EQ(Model.GetSections()->GetItem(1), second);
}

TEST_F(SimpleDocumentModel, TheStoriesFindCharacterStylesByExactName) {
  TdxSimpleDocumentModel& simple = Model;
  // The qualified call reaches the base version and not an override in the test model. The match
  // is case-sensitive, and a miss gives -1.
  EXPECT_EQ(simple.TdxSimpleDocumentModel::GetCharacterStyleIndexByName(u"Hyperlink"), 2);
  EXPECT_EQ(simple.TdxSimpleDocumentModel::GetCharacterStyleIndexByName(u"hyperlink"), -1);
}

// The model's own fan-out (the test model records notifications instead).
TEST_F(SimpleDocumentModel, StructureNotificationsMoveQueuedRunsAndSectionsButOnlySectionsWhileContentIsSet) {
  TdxSimpleDocumentModel& simple = Model;
  Model.Sections()->Add(Model.CreateSection());
  // Set by hand to paragraph 1 alone, right behind section 0, so that a shift caused by section 0
  // growing can be seen.
  Model.Sections()->GetItem(1)->SetFirstParagraphIndex(1);
  Model.Sections()->GetItem(1)->SetLastParagraphIndex(1);
  for (const bool setContent : {false, true}) {
    InUpdate([&] {
      Model.DeferredChanges()->SetIsSetContentMode(setContent);
      TdxSortedRunIndexCollection& queue = Model.GetRunIndicesForSplit(&Model.Main());
      queue.Add(2);
      // A run inserted at index 1 pushes the queued index 2 to 3, but while content is being set
      // the queue keeps its 2. Each update starts with a fresh queue, so the second pass does not
      // see the first one's entry.
      simple.TdxSimpleDocumentModel::OnRunInserted(&Model.Main(), 0, 1, 3, 0);
      EXPECT_EQ(queue.GetItem(0), setContent ? 2 : 3);
      simple.TdxSimpleDocumentModel::OnParagraphInserted(&Model.Main(), 0, 0, 1, nullptr, false, 0, 0);
    });
  }
  // Section 0 grew twice; section 1 moved along.
  EXPECT_EQ(Model.Sections()->GetItem(0)->LastParagraphIndex(), 2);
  EXPECT_EQ(Model.Sections()->GetItem(1)->FirstParagraphIndex(), 3);
  EXPECT_EQ(Model.Sections()->GetItem(1)->LastParagraphIndex(), 3);
  // Another story's paragraphs leave the sections alone.
  simple.TdxSimpleDocumentModel::OnParagraphRemoved(&Model.Header(), 0, 0, 0, 0);
  EXPECT_EQ(Model.Sections()->GetItem(0)->LastParagraphIndex(), 2);
}

}  // namespace
