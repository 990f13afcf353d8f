/*
 * Exercises a document model as the owner of its history, caches, sections, content types,
 * services and layout unit. Updates are opened and closed in pairs, and what was recorded between
 * them becomes one undo step when the outermost pair closes. Other tests replace a part, such as
 * the history, the cache set or the unit converters, and check that the model hands out the new
 * part and that notifications still arrive. Each test builds its own model, so counters and
 * registered items start afresh.
 */
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

// A step that changes nothing but is recorded.
class TNoteItem : public TdxHistoryItem {
public:
  using TdxHistoryItem::TdxHistoryItem;

protected:
  void UndoCore() override {}
  void RedoCore() override {}
};

// Gives an update something to commit without touching the document, since an update with no
// recorded item leaves the history empty. Outside an update the note becomes an undo step by
// itself.
void AddNote(TTestDocumentModel& AModel) {
  AModel.AddHistoryItem(std::make_unique<TNoteItem>(AModel.GetMainPart()));
}

// The deferred changes exist from the first BeginUpdate to the matching EndUpdate: one is created,
// and none is alive afterwards. Since no item was recorded, the history stays at 0.
TEST(CustomDocumentModel, AnUpdateWithoutChangeMakesAndDropsTheDeferredChangesAndCommitsNothing) {
  TTestDocumentModel model;
  model.BeginUpdate();
  EXPECT_EQ(model.DeferredChangesAlive, 1);
  EXPECT_NE(model.DeferredChanges(), nullptr);
  EXPECT_TRUE(model.GetIsUpdateLocked());
  EXPECT_TRUE(model.OverlappedInFirstBegin);  // created inside the first-begin notification
  model.EndUpdate();
  EXPECT_EQ(model.DeferredChangesCreated, 1);
  EXPECT_EQ(model.DeferredChangesAlive, 0);
  EXPECT_EQ(model.DeferredChanges(), nullptr);
  EXPECT_EQ(model.History()->GetCount(), 0);
  EXPECT_FALSE(model.GetIsUpdateLockedOrOverlapped());
}

TEST(CustomDocumentModel, NestedUpdatesCommitOneUndoStepAtTheOutermostEnd) {
  TTestDocumentModel model;
  model.BeginUpdate();
  AddNote(model);
  model.BeginUpdate();
  AddNote(model);
  model.EndUpdate();
  EXPECT_EQ(model.History()->GetCount(), 0);
  // The level is still 2 although one update is left open, so it does not tell how many updates
  // are open. It returns to 0 at the outermost end, when both notes become a single step.
  EXPECT_EQ(model.History()->TransactionLevel(), 2);
  model.EndUpdate();
  EXPECT_EQ(model.History()->GetCount(), 1);
  EXPECT_EQ(model.History()->TransactionLevel(), 0);
  EXPECT_EQ(model.DeferredChangesCreated, 1);
}

// Cancelling rolls nothing back: both notes are kept and become one step that can be undone, and
// the deferred changes are dropped as usual.
TEST(CustomDocumentModel, CancelUpdateCommitsLikeEndUpdate) {
  TTestDocumentModel model;
  model.BeginUpdate();
  AddNote(model);
  model.BeginUpdate();
  AddNote(model);
  model.CancelUpdate();
  model.CancelUpdate();
  EXPECT_EQ(model.History()->GetCount(), 1);
  EXPECT_TRUE(model.History()->GetCanUndo());
  EXPECT_EQ(model.DeferredChangesAlive, 0);
}

TEST(CustomDocumentModel, ClearingTheDocumentMakesANewCacheSet) {
  TTestDocumentModel model;
  model.MainPieceTable().AddParagraph({1});
  model.RunProperties(0).SetFontBold(true);
  // Setting bold has to add a third item first; without that, finding 2 after the clear would
  // prove nothing.
  ASSERT_EQ(model.DocumentCache().CharacterFormattingCache().GetCount(), 3);
  model.ClearDocument();
  EXPECT_EQ(model.DocumentCache().CharacterFormattingCache().GetCount(), 2);
  EXPECT_EQ(model.DocumentCache().CharacterFormattingInfoCache().GetCount(), 1);
}

TEST(CustomDocumentModel, FindSectionIndexPlacesPositionsAgainstTheSections) {
  TTestDocumentModel model;
  auto& story = model.MainPieceTable();
  story.AddParagraph({4, 1});  // 0..4
  story.AddParagraph({2, 1});  // 5..7
  story.AddParagraph({1});     // 8
  // Sections are given by paragraph indexes with both ends included. Paragraphs 0 and 1 put
  // positions 0 to 7 into section 0, and paragraph 2 puts position 8 into section 1.
  for (auto [first, last] : {std::pair{0, 1}, std::pair{2, 2}}) {
    TdxCustomSection* section = model.Sections()->Add(model.CreateSection());
    section->SetFirstParagraphIndex(first);
    section->SetLastParagraphIndex(last);
  }
  const struct {
    int32_t LogPosition;
    int32_t Expected;
  } cases[] = {{-1, -1}, {0, 0}, {7, 0}, {8, 1}, {9, 1}, {1000, 1}};
  for (const auto& c : cases) EXPECT_EQ(model.FindSectionIndex(c.LogPosition), c.Expected) << c.LogPosition;
}

TEST(CustomDocumentModel, FindSectionIndexWithoutSectionsIsMinusOne) {
  TTestDocumentModel model;
  EXPECT_EQ(model.FindSectionIndex(0), -1);
}

TEST(CustomDocumentModel, AContentTypeOverAGivenPieceTableLeavesItToItsCreator) {
  TTestDocumentModel model;
  auto pieceTable = TdxCustomPieceTable::Create<velmo::test::TTestTextPieceTable>(&model, nullptr);
  {
    // The inner block destroys the content type before the checks that follow. The piece table
    // must outlive it, because its creator still holds it in a unique_ptr.
    velmo::test::TTestMainContentType contentType(pieceTable.get());
    EXPECT_FALSE(contentType.OwnPieceTable());
    EXPECT_EQ(contentType.GetDocumentModel(), &model);
  }
  EXPECT_EQ(model.ContentTypes().size(), 1u);  // only the main one is registered
  EXPECT_EQ(pieceTable->DocumentModel(), &model);
}

TEST(CustomDocumentModel, AStoryReportsItsChangesThroughItsContentType) {
  TTestDocumentModel model;
  TdxCustomPieceTable& story = *model.GetMainPart();
  EXPECT_TRUE(model.ContentTypes().front()->OwnPieceTable());
  EXPECT_TRUE(story.GetIsMain());
  const TdxDocumentModelChangeActions actions{TdxDocumentModelChangeAction::Redraw};
  // The call passes from the story through its content type to the model, which records it; the
  // actions and the two indexes must arrive unchanged.
  story.ApplyChangesCore(actions, 2, 5);
  // An ASSERT, because the next line reads element 0 and must not run on an empty vector.
  ASSERT_EQ(model.Reported.size(), 1u);
  EXPECT_EQ(model.Reported[0], (TReportedChange{actions, 2, 5}));
}

TEST(CustomDocumentModel, TheChangeActionsAreTwentyEightBits) {
  // The ordinal is also the bit number: values 0 to 27 make 28 bits, and 1 << 27 still fits into
  // 32 bits unsigned.
  EXPECT_EQ(static_cast<int>(TdxDocumentModelChangeAction::Fields), 27);
  EXPECT_EQ(TdxDocumentModelChangeActions{TdxDocumentModelChangeAction::Fields}.ToBits(), 1u << 27);
}

TEST(CustomDocumentModel, SwitchingHistoriesReplacesTheHistoryAndItsSubscription) {
  TTestDocumentModel model;
  model.SwitchToEmptyHistory(true);
  EXPECT_NE(dynamic_cast<TdxEmptyHistory*>(model.History()), nullptr);
  model.SwitchToNormalHistory(false);
  EXPECT_EQ(dynamic_cast<TdxEmptyHistory*>(model.History()), nullptr);
  // Read after both switches, so that what they may have added does not count. One update must
  // then add exactly one: a lost subscription would add none, and one made twice would add two.
  const int completed = model.OperationsCompleted;
  model.BeginUpdate();
  AddNote(model);
  model.EndUpdate();
  EXPECT_EQ(model.OperationsCompleted, completed + 1);
}

TEST(CustomDocumentModel, ChangingTheUndoCapabilityStartsANewHistory) {
  TTestDocumentModel model;
  AddNote(model);
  ASSERT_EQ(model.History()->GetCount(), 1);
  // Changing this capability discards the recorded steps, so the count drops from 1 to 0. The
  // later change to character formatting leaves the newly added note in place.
  model.Capabilities().SetUndo(TdxDocumentCapability::Disabled);
  EXPECT_EQ(model.History()->GetCount(), 0);
  AddNote(model);
  model.Capabilities().SetCharacterFormatting(TdxDocumentCapability::Disabled);  // not the undo capability
  EXPECT_EQ(model.History()->GetCount(), 1);
}

TEST(CustomDocumentModel, SetDocumentCapabilitiesCopiesTheValues) {
  TTestDocumentModel model;
  auto options = TzaDiveDizuNotificationOptions::Create<TdxSimpleDocumentCapabilitiesOptions>();
  options->SetCharacterFormatting(TdxDocumentCapability::Hidden);
  model.SetDocumentCapabilities(*options);
  // The model keeps an options object of its own and takes over the values, so the caller's object
  // is not the one it hands out.
  EXPECT_NE(model.DocumentCapabilities(), options.get());
  EXPECT_EQ(model.Capabilities().CharacterFormatting(), TdxDocumentCapability::Hidden);
}

TEST(CustomDocumentModel, OnlyANewLayoutUnitRebuildsTheConvertersAndTellsSubscribers) {
  TTestDocumentModel model;
  int raised = 0;
  model.LayoutUnitChanged().Add([&](void* ASender, const TdxEventArgs&) {
    EXPECT_EQ(ASender, &model);
    ++raised;
  });
  EXPECT_EQ(model.LayoutUnit(), TdxDocumentLayoutUnit::Document);
  // An inch is 1440 twips and comes out as 300 units here; with the Twip unit below, the same
  // input stays 1440.
  EXPECT_EQ(model.ToDocumentLayoutUnitConverter().ToLayoutUnits(1440), 300);
  const TdxDocumentLayoutUnitConverter* converter = &model.LayoutUnitConverter();
  // Setting the unit already in use must raise no event and keep the very same converter object,
  // which the address comparison shows.
  model.SetLayoutUnit(TdxDocumentLayoutUnit::Document);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(&model.LayoutUnitConverter(), converter);
  model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(model.ToDocumentLayoutUnitConverter().ToLayoutUnits(1440), 1440);
  EXPECT_EQ(model.LayoutUnitConverter().GetDpi(), 1440);
}

TEST(CustomDocumentModel, FontCacheFollowsTheLayoutUnit) {
  TTestDocumentModel model;
  TdxFontCache* documents = model.GetFontCache();
  // The manager gives one shared cache for a pair of unit and DPI, so equal pairs can be compared
  // by pointer.
  EXPECT_EQ(documents, TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, model.ScreenDpi()));
  model.SetLayoutUnit(TdxDocumentLayoutUnit::Document);
  EXPECT_EQ(model.GetFontCache(), documents);
  model.SetLayoutUnit(TdxDocumentLayoutUnit::Pixel);
  EXPECT_EQ(model.GetFontCache(), TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Pixel, model.ScreenDpi()));
  EXPECT_NE(model.GetFontCache(), documents);
}

TEST(CustomDocumentModel, ServicesGoToTheRegistry) {
  struct IService {
    virtual ~IService() = default;
  };
  TTestDocumentModel model;
  auto service = std::make_shared<IService>();
  model.AddService<IService>(service);
  EXPECT_EQ(model.GetService<IService>(), service);
  // The test still holds the service through its own shared_ptr, so the null result comes from the
  // registry having let go, not from the object being gone.
  model.RemoveService<IService>();
  EXPECT_EQ(model.GetService<IService>(), nullptr);
}

TEST(CustomDocumentModel, SuppressPerformLayoutCounts) {
  TTestDocumentModel model;
  // Begin calls are counted, so after two of them one End still leaves layout suppressed.
  model.BeginSuppressPerformLayout();
  model.BeginSuppressPerformLayout();
  model.EndSuppressPerformLayout();
  EXPECT_TRUE(model.SuppressPerformLayout());
  model.EndSuppressPerformLayout();
  EXPECT_FALSE(model.SuppressPerformLayout());
}

TEST(WebSettings, BodyMarginsAreSetWhenAnyIsNotZero) {
  TdxWebSettings settings;
  EXPECT_FALSE(settings.IsBodyMarginsSet());
  // One margin is enough, and a negative one counts too, since the test is for not zero rather
  // than for greater than zero.
  settings.SetBottomMargin(-1);
  EXPECT_TRUE(settings.IsBodyMarginsSet());
}

}  // namespace
