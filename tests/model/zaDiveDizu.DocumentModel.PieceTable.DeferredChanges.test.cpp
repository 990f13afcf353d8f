/*
 * Drives a document model through updates and checks what comes out of them: the action bits, the
 * run range and the other stories collected while an update is open, and the structure
 * notifications that edits send to listeners. In the DeferredChanges tests a TEndOfUpdate,
 * attached before the edits under test, copies the collected result as the outermost update ends.
 * The StructureFanOut tests read the log written by the listeners of a TTestFullDocumentModel and
 * clear it before each step they check. Setup edits come before the recorder or the clearing, so
 * their effects do not mix with the result.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;
using A = TdxDocumentModelChangeAction;
using T = TdxDocumentModelChangeType;

namespace {

unsigned long long Bits(const TdxDocumentModelChangeActions& AActions) { return AActions.ToBits(); }

// What the outermost end of an update hands the control.
struct TEndOfUpdate {
  // The handlers capture this, so a recorder must stay at its address and outlive every update it
  // watches. A later update overwrites the values of an earlier one.
  explicit TEndOfUpdate(TdxDocumentModel& AModel) {
    AModel.OnBeforeEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      BeforeCommit =
          Bits(static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions());
    });
    AModel.OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      // GetDeferredChanges() returns null once the update is over, so the values are copied out
      // here instead of keeping a pointer to the object.
      const TdxDocumentModelDeferredChanges& changes =
          *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      Actions = Bits(changes.ChangeActions());
      StartRun = changes.ChangeStart().RunIndex();
      EndLogPosition = changes.ChangeEnd().LogPosition();
      Additional = changes.AdditionalChangedPieceTables();
      ++Count;
    });
  }
  unsigned long long BeforeCommit = 0;  // before the undo step is committed
  unsigned long long Actions = 0;
  // Minus one shows that no update has ended yet, since 0 is a valid run index and log position.
  int32_t StartRun = -1;
  int32_t EndLogPosition = -1;
  std::vector<TdxCustomPieceTable*> Additional;
  int Count = 0;
};

const TdxDocumentModelChangeActions PrimaryReset{A::ResetPrimaryLayout};

// Log entries have the form "listener kind", so with the kind "run" the entry "spelling run"
// yields "spelling". The character before the kind is dropped unchecked, and the size test keeps
// both subtractions from wrapping. Log order is kept, which the order checks rely on.
std::vector<std::string> Filtered(const TLog& ALog, const std::string& AKind) {
  std::vector<std::string> result;
  for (const std::string& entry : ALog)
    if (entry.size() > AKind.size() && entry.compare(entry.size() - AKind.size(), AKind.size(), AKind) == 0)
      result.push_back(entry.substr(0, entry.size() - AKind.size() - 1));
  return result;
}

// "Nothing to correct" is an object whose IsNull() is true, not a null pointer, so the model has
// to ask before it applies the info.
class TAutoCorrectInfo : public TdxAutoCorrectInfo {
public:
  explicit TAutoCorrectInfo(bool AIsNull) : FIsNull(AIsNull) {}
  bool IsNull() const override { return FIsNull; }

private:
  bool FIsNull;
};

// Counts calculating and applying apart, because an info can be calculated and then dropped as
// null. NothingToDo is read at each calculation, so a test can switch it between updates.
class TAutoCorrectService : public IdxAutoCorrectService {
public:
  std::unique_ptr<TdxAutoCorrectInfo> CalculateAutoCorrectInfo() override {
    ++Calculated;
    return std::make_unique<TAutoCorrectInfo>(NothingToDo);
  }
  void ApplyAutoCorrectInfo(TdxAutoCorrectInfo&) override { ++Applied; }
  bool NothingToDo = false;
  int Calculated = 0;
  int Applied = 0;
};

}  // namespace

// Compares whole masks, so an action added to a type or a renumbered action fails here. An
// insertion's 0x4203B is the 0x3B of a run split plus 0x42000; creating and loading a document
// differ only in that the first sets bit 9 and the second bit 10.
TEST(ChangeActionsCalculator, EachChangeTypeHasItsFixedActions) {
  const std::pair<T, unsigned long long> cases[] = {
      {T::None, 0x0},
      {T::InsertParagraph, 0x4203B},
      {T::InsertText, 0x4203B},
      {T::InsertInlinePicture, 0x4203B},
      {T::InsertInlineCustomObject, 0x4203B},
      {T::InsertFloatingObjectAnchor, 0x4203B},
      {T::InsertSection, 0x4203B},
      {T::ModifySection, 0xC0209B},
      {T::CreateEmptyDocument, 0x8C023F5},
      {T::LoadNewDocument, 0x8C025F5},
      {T::DeleteContent, 0xC020FB},
      {T::JoinRun, 0x3B},
      {T::SplitRun, 0x3B},
      {T::ToggleFieldCodes, 0xA03B},
      {T::ToggleFieldLocked, 0x31},
      {T::Fields, 0x8000000},
  };
  for (const auto& [type, mask] : cases)
    EXPECT_EQ(Bits(TdxDocumentModelChangeActionsCalculator::CalculateChangeActions(type)), mask)
        << static_cast<int>(type);
}

// ApplyChanges takes a change type and translates it, while ApplyChangesCore, used by most tests
// below, takes the actions themselves. The expected mask is the DeleteContent row of the table
// above.
TEST(DeferredChanges, AChangeTypeReportedByAStoryIsCollectedAsItsActions) {
  TdxDocumentModel model;
  TEndOfUpdate end(model);
  InModelUpdate(model, [&] { model.GetPieceTable()->ApplyChanges(T::DeleteContent, 0, 0); });
  EXPECT_EQ(end.Actions, 0xC020FBu);
}

TEST(DeferredChanges, InvalidatingTheLayoutReportsItsActionsOverTheRuns) {
  TdxDocumentModel model;
  FillWithRuns(*model.GetPieceTable(), u"ab|cd");
  TEndOfUpdate end(model);
  model.InvalidateDocumentLayout();
  EXPECT_EQ(end.Actions, 0xC0003Du);
  EXPECT_EQ(end.StartRun, 0);
  EXPECT_EQ(end.EndLogPosition, 5);  // after the final mark
  // Starting at a run other than the first swaps bit 2 for bit 1: 0x3D becomes 0x3B in the low
  // byte, and the upper bits stay the same.
  model.InvalidateDocumentLayoutFrom(1);
  EXPECT_EQ(end.Actions, 0xC0003Bu);
  EXPECT_EQ(end.StartRun, 1);
}

TEST(DeferredChanges, TwoEditsMakeOneRangeFromTheFirstRunToTheLast) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  FillWithRuns(story, u"a|b|c|d|e|f|g|h|i|j|k|l|m");
  TEndOfUpdate end(model);
  InModelUpdate(model, [&] {
    story.ApplyChangesCore(PrimaryReset, 10, 12);
    // The second report lies before the first, so the start has to move back from run 10 to run 3
    // while the end stays at run 12. Each run holds one character, so the end of run 12 is log
    // position 13.
    story.ApplyChangesCore(PrimaryReset, 3, 4);
  });
  EXPECT_EQ(end.StartRun, 3);
  EXPECT_EQ(end.EndLogPosition, TdxDocumentModelPosition::FromRunEnd(&story, 12).LogPosition());
  EXPECT_EQ(end.EndLogPosition, 13);
}

// Contextual spacing makes the spacing after a paragraph depend on the next one's formatting.
TEST(DeferredChanges, AParagraphFormattingChangeStartsAtTheMarkOfTheParagraphBefore) {
  const std::pair<const char*, std::function<void(TdxParagraph&)>> changes[] = {
      {"contextual spacing", [](TdxParagraph& AParagraph) { AParagraph.SetContextualSpacing(true); }},
      {"spacing before", [](TdxParagraph& AParagraph) { AParagraph.SetSpacingBefore(240); }},
  };
  for (const auto& [name, change] : changes) {
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    InModelUpdate(model, [&] {
      story.InsertText(0, u"zero");
      story.InsertParagraph(story.GetDocumentEndLogPosition());
      story.InsertText(story.GetDocumentEndLogPosition(), u"one");
    });
    // The runs are "zero", its mark, "one" and the final mark. A change to the second paragraph
    // therefore starts at run 1, not at run 2 where its own text begins.
    auto& first = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(0));
    auto& second = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(1));
    TEndOfUpdate end(model);
    InModelUpdate(model, [&] { change(second); });
    EXPECT_EQ(end.StartRun, first.GetLastRunIndex()) << name;
    // No paragraph precedes the first one, so the start falls back to its own first run.
    InModelUpdate(model, [&] { change(first); });
    EXPECT_EQ(end.StartRun, 0) << name << " of the first paragraph";
  }
}

TEST(DeferredChanges, TheChangeStartFollowsStructureChangesOfTheMainStory) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  FillWithRuns(story, u"a|b|c");
  InModelUpdate(model, [&] {
    story.ApplyChangesCore(PrimaryReset, 2, 2);
    // The insertion's own report would widen the range.
    model.BeginSuppressPerformLayout();
    // A mark inserted at the front pushes everything back by one: log position and run go from 2
    // to 3, the paragraph from 0 to 1. The start is read inside the update because the deferred
    // changes exist only there.
    story.InsertParagraph(0);
    model.EndSuppressPerformLayout();
    const TdxDocumentModelPosition& start = model.GetDeferredChanges()->ChangeStart();
    EXPECT_EQ(start.LogPosition(), 3);
    EXPECT_EQ(start.RunIndex(), 3);  // "c" behind the new mark
    EXPECT_EQ(start.ParagraphIndex(), 1);
  });
}

TEST(DeferredChanges, AnotherStoryIsListedOnceHoweverOftenItChanges) {
  TdxDocumentModel model;
  TdxPieceTable& header =
      static_cast<TdxPieceTable&>(*model.GetHeaders().Add(model, TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  TEndOfUpdate end(model);
  InModelUpdate(model, [&] {
    header.ApplyChangesCore({A::Redraw}, 0, 0);
    // The main story's report sits between the two from the header, so the list has to find the
    // header again although it was not the last to report. The main story itself is not listed.
    model.GetPieceTable()->ApplyChangesCore({A::Redraw}, 0, 0);
    header.ApplyChangesCore({A::Redraw}, 0, 0);
  });
  EXPECT_EQ(end.Additional, (std::vector<TdxCustomPieceTable*>{&header}));
}

// Of the six low bits in 0x3F, bits 1 to 3 (0x0E) are removed, which leaves 0x31. The suppression
// must still be on when the change is reported, so it encloses the whole update.
TEST(DeferredChanges, SuppressedLayoutStripsTheLayoutResets) {
  TdxDocumentModel model;
  TEndOfUpdate end(model);
  model.BeginSuppressPerformLayout();
  InModelUpdate(model,
                [&] { model.GetPieceTable()->ApplyChangesCore(TdxDocumentModelChangeActions::FromBits(0x3F), 0, 0); });
  model.EndSuppressPerformLayout();
  EXPECT_EQ(end.Actions, 0x31u);
}

TEST(DeferredChanges, ContentChangedIsAddedOnlyWhenTheUndoStepHoldsChangesAndNotSuppressed) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"abc");
  TEndOfUpdate end(model);
  constexpr unsigned long long ContentChanged = 1u << 7;
  // Only an action is reported here and the undo step stays empty, so bit 7 must be missing both
  // before and after the commit.
  InModelUpdate(model, [&] { story.ApplyChangesCore({A::Redraw}, 0, 0); });
  EXPECT_EQ(end.BeforeCommit & ContentChanged, 0u);
  EXPECT_EQ(end.Actions & ContentChanged, 0u);
  // A split reports no content change of its own.
  InModelUpdate(model, [&] { story.SplitTextRun(0, 0, 1); });
  EXPECT_EQ(end.BeforeCommit & ContentChanged, ContentChanged);
  InModelUpdate(model, [&] {
    model.ForceSyntaxHighlight();
    // The first split left "a" and "bc", so run 1 can still be split at offset 1. This step holds
    // a change as well, yet the forced highlight keeps bit 7 out and sets bit 24 instead.
    story.SplitTextRun(0, 1, 1);
  });
  EXPECT_EQ(end.BeforeCommit & ContentChanged, 0u);
  EXPECT_EQ(end.BeforeCommit & (1u << 24), 1u << 24);
}

TEST(DeferredChanges, ABeginUpdateFromTheEndOfAnUpdateIsIgnored) {
  TdxDocumentModel model;
  int begun = 0;
  model.OnBeginDocumentUpdate().Add([&](void*, const TdxEventArgs&) { ++begun; });
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs&) {
    // No EndUpdate follows. If this call counted, the model would stay locked, the deferred
    // changes would live on and the begin event would fire a second time.
    model.BeginUpdate();
    model.GetPieceTable()->InsertText(0, u"a");
  });
  InModelUpdate(model, [] {});
  EXPECT_FALSE(model.GetIsUpdateLocked());
  EXPECT_EQ(model.GetDeferredChanges(), nullptr);
  EXPECT_EQ(begun, 1);
}

TEST(DeferredChanges, TheOutermostEndResetsTheParagraphsTheLayoutResetsName) {
  TdxDocumentModel model;
  TdxPieceTable& main = *model.GetPieceTable();
  main.InsertPlainText(0, u"a\rb\rc");
  TdxPieceTable& header =
      static_cast<TdxPieceTable&>(*model.GetHeaders().Add(model, TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  // Ties the header to the first section. Without this the header would exist in the model but no
  // section would use it.
  model.GetSections()->First()->Headers().SetObjectIndex(TzaDiveDizuHeaderFooterType::Odd, 0);
  auto validate = [&] {
    for (TdxPieceTable* story : {&main, &header})
      for (int32_t i = 0; i < story->GetParagraphCount(); ++i)
        story->GetParagraphs()->GetItem(i)->BoxCollection().SetParagraphStartRunIndex(0);
  };
  auto valid = [](const TdxPieceTable& AStory) {
    std::vector<bool> result;
    for (int32_t i = 0; i < AStory.GetParagraphCount(); ++i)
      result.push_back(AStory.GetParagraphs()->GetItem(i)->BoxCollection().GetIsValid());
    return result;
  };
  validate();
  InModelUpdate(model, [&] {
    // The runs are "a", mark, "b", mark, "c", mark, so run 2 belongs to paragraph 1 alone and its
    // neighbours stay valid.
    main.ApplyChangesCore({A::ResetSecondaryLayout}, 2, 2);  // "b"
    // A redraw is enough to reset the whole header, because being listed as another changed story
    // counts, not the action. The same action on the main story resets nothing, as the next update
    // shows.
    header.ApplyChangesCore({A::Redraw}, 0, 0);
  });
  EXPECT_EQ(valid(main), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(valid(header), (std::vector<bool>{false}));
  validate();
  InModelUpdate(model, [&] { main.ApplyChangesCore({A::Redraw}, 2, 2); });
  EXPECT_EQ(valid(main), (std::vector<bool>{true, true, true}));
  // The report names only run 0 of the main story, but this action reaches every paragraph of both
  // stories.
  InModelUpdate(model, [&] { model.GetPieceTable()->ApplyChangesCore({A::ResetAllPrimaryLayout}, 0, 0); });
  EXPECT_EQ(valid(main), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(valid(header), (std::vector<bool>{false}));
}

TEST(DeferredChanges, AutoCorrectRunsAfterTheUndoStepWhenAsked) {
  TdxDocumentModel model;
  auto service = std::make_shared<TAutoCorrectService>();
  model.AddService<IdxAutoCorrectService>(service);
  // Without the ApplyAutoCorrect action the service is not even asked to calculate.
  InModelUpdate(model, [&] { model.GetPieceTable()->ApplyChangesCore({A::Redraw}, 0, 0); });
  EXPECT_EQ(service->Calculated, 0);
  InModelUpdate(model, [&] { model.GetPieceTable()->ApplyChangesCore({A::ApplyAutoCorrect}, 0, 0); });
  EXPECT_EQ(service->Applied, 1);
  // The model asks again, which raises Calculated to 2, but the null info is not applied and
  // Applied stays at 1.
  service->NothingToDo = true;
  InModelUpdate(model, [&] { model.GetPieceTable()->ApplyChangesCore({A::ApplyAutoCorrect}, 0, 0); });
  EXPECT_EQ(service->Calculated, 2);
  EXPECT_EQ(service->Applied, 1);
}

TEST(DeferredChanges, TheSelectionCountsAsChangedWhenRegisteredOrWhenItsCaretSideChanged) {
  TdxDocumentModel model;
  InModelUpdate(model, [&] {
    TdxDocumentModelDeferredChanges& changes = *model.GetDeferredChanges();
    EXPECT_FALSE(changes.SelectionChanged());
    model.GetSelection()->SetUsePreviousBoxBounds(true);
    EXPECT_TRUE(changes.SelectionChanged());
    // The caret flag set above is still true, yet the selection no longer counts as changed. The
    // reset therefore has to take the current flag as its new starting point besides clearing the
    // registration.
    changes.ResetSelectionChanged();
    EXPECT_FALSE(changes.SelectionChanged());
    changes.RegisterSelectionChanged();
    EXPECT_TRUE(changes.SelectionChanged());
  });
}

TEST(DeferredChanges, HistoryEventsAreRaisedAtOnceOnlyOutsideAnUpdate) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"ab");
  int inner = 0, content = 0, modified = 0;
  model.OnInnerContentChanged().Add([&](void*, const TdxEventArgs&) { ++inner; });
  model.OnContentChanged().Add([&](void*, const TdxEventArgs&) { ++content; });
  model.OnModifiedChanged().Add([&](void*, const TdxEventArgs&) { ++modified; });
  model.SetModified(false);
  TEndOfUpdate end(model);
  // Keeps the next insertion from being merged into the undo item of "ab", so it makes a history
  // change of its own.
  model.ResetMerging();
  story.InsertText(0, u"c");
  // The insertion runs in an update of its own. The inner event is raised at once, while the
  // content change is held back and travels as an action bit to the end of that update.
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(content, 0);
  EXPECT_EQ(end.Actions & ((1u << 7) | (1u << 11)), (1u << 7) | (1u << 11));
  story.SplitTextRun(0, 0, 1);  // its own undo step, outside an update
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(content, 1);
  // The insertion turned the modified state on inside its update without raising this event, so
  // only the two resets made outside an update are counted.
  model.SetModified(false);
  EXPECT_EQ(modified, 1 + 1);  // the reset above outside an update, then this one
}

// ---- the fan-out ----

TEST(StructureFanOut, AChangeReachesTheStorysIntervalsThenTheModelsListenersInOrder) {
  TTestFullDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  model.LogSelection();
  story.Bookmarks().Add(std::make_unique<TLogging<TdxBookmark>>(model.Log, "bookmark", &story, 0, 0));
  story.RangePermissions().Add(std::make_unique<TLogging<TdxRangePermission>>(model.Log, "permission", &story, 0, 0));
  // Drops what adding the bookmark and the permission may have logged, so the log starts with the
  // insertion.
  model.Log.clear();
  story.InsertText(0, u"ab");
  const std::vector<std::string> order{"bookmark", "permission", "spelling", "changes", "api", "selection", "search"};
  // The permission collection moves its ranges' ends over an inserted run itself.
  EXPECT_EQ(Filtered(model.Log, "run"),
            (std::vector<std::string>{"bookmark", "spelling", "changes", "api", "selection", "search"}));
  model.Log.clear();
  story.InsertParagraph(1);
  EXPECT_EQ(Filtered(model.Log, "paragraph"), order);
  model.Log.clear();
  story.CreateField(0, 1);
  EXPECT_EQ(Filtered(model.Log, "field"), (std::vector<std::string>{"api"}));
  model.Log.clear();
  story.BeginMultipleRunSplit();
  story.EndMultipleRunSplit();
  // The whole log is compared here, so a multiple run split must reach the selection once and no
  // other logging listener.
  EXPECT_EQ(model.Log, (std::vector<std::string>{"selection split"}));
}

// Creating the field inserts code runs as well, so the number of run notifications is left open
// and only has to be above zero.
TEST(StructureFanOut, DuringAFieldsUpdateTheInternalApiHearsRunsButNotParagraphsOrFields) {
  TTestFullDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"ab");
  model.BeginFieldsUpdate();
  model.Log.clear();
  story.InsertParagraph(1);
  story.CreateField(0, 1);
  model.EndFieldsUpdate();
  const std::vector<std::string> paragraphs = Filtered(model.Log, "paragraph");
  const std::vector<std::string> runs = Filtered(model.Log, "run");
  EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "api"), 0);
  EXPECT_GT(std::count(runs.begin(), runs.end(), "api"), 0);
  EXPECT_TRUE(Filtered(model.Log, "field").empty());
}

TEST(StructureFanOut, WhileContentIsSetNobodyHearsUnlessTheStorysHooksAreForced) {
  TTestFullDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  for (const bool forced : {false, true}) {
    model.SetForceNotifyStructureChanged(forced);
    model.Log.clear();
    InModelUpdate(model, [&] {
      // The mode belongs to the deferred changes, so it can be set only inside an update, and it
      // must come before the insertion it is meant to silence. Forcing brings back the spelling
      // hook alone; the model's own listeners stay silent.
      model.GetDeferredChanges()->SetIsSetContentMode(true);
      story.InsertText(0, u"ab");
    });
    EXPECT_EQ(model.Log, forced ? std::vector<std::string>{"spelling run"} : std::vector<std::string>{}) << forced;
  }
}
