/*
 * Covers replacing a document's whole content, the encryption password query, repair of
 * numbering-list style references and the copy made for export. Content is replaced between
 * BeginSetContent and EndSetContent: the first empties the model and puts an empty selection in
 * place, the second ends the update and reports the load. The export copy reports a load in the
 * same way, even when filling it fails. Handlers added beforehand catch what happens inside, since
 * the deferred changes are gone once the update ends.
 */
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"
#include "TestFullDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace velmo::test;

namespace {

using A = TdxDocumentModelChangeAction;

// Some content, an undo step and a selection away from the start.
void FillWithContent(TdxDocumentModel& AModel) {
  // Leaves "first\rsecond\r" with the selection from 3 to 8, across the paragraph mark at 5.
  TdxPieceTable& story = *AModel.GetPieceTable();
  story.InsertPlainText(0, u"first");
  story.InsertParagraph(5);
  story.InsertPlainText(6, u"second");
  AModel.GetSelection()->SetStart(3);
  AModel.GetSelection()->SetEnd(8);
}

TEST(SetContentMode, DoesNotNest) {
  TdxDocumentModel model;
  FillWithContent(model);
  model.BeginSetContent();
  model.GetPieceTable()->InsertPlainText(0, u"new");
  // The refused second call must not disturb the first: the text typed since then stays, the mode
  // is still on, and one EndSetContent is enough to release the update lock.
  EXPECT_EQ(MessageOf([&] { model.BeginSetContent(); }), u"An internal error occurred");
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"new\r");
  EXPECT_TRUE(model.DeferredChanges()->IsSetContentMode());
  model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"new\r");
  EXPECT_FALSE(model.GetIsUpdateLocked());
}

TEST(SetContentMode, LeavesAFreshDocumentAndReportsTheLoad) {
  TdxDocumentModel model;
  FillWithContent(model);
  ASSERT_TRUE(model.History()->GetCanUndo());
  TdxDocumentModelChangeActions actions;
  // The actions are copied out here because the model holds no deferred changes after the update,
  // as the last check confirms.
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    actions = static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions();
  });
  int32_t cleared = 0;
  model.OnDocumentCleared().Add([&](void*, const TdxEventArgs&) { ++cleared; });
  model.BeginSetContent();
  // While content is being set, the old selection could point at positions that no longer exist,
  // so an empty one stands in for it.
  EXPECT_NE(dynamic_cast<TdxEmptySelection*>(model.Selection()), nullptr);
  model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(model.GetSections()->GetCount(), 1);
  ASSERT_EQ(model.GetPieceTable()->GetParagraphCount(), 1);
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
  EXPECT_EQ(model.History()->GetCount(), 0);
  EXPECT_FALSE(model.History()->GetCanUndo());
  // An ordinary selection is back, collapsed at the start instead of the 3 to 8 set before.
  EXPECT_EQ(dynamic_cast<TdxEmptySelection*>(model.Selection()), nullptr);
  EXPECT_EQ(model.GetSelection()->GetStart(), 0);
  EXPECT_EQ(model.GetSelection()->GetEnd(), 0);
  for (A action : {A::ResetAllPrimaryLayout, A::RaiseDocumentLoaded, A::Fields})
    EXPECT_TRUE(actions.Contains(action)) << static_cast<int>(action);
  EXPECT_FALSE(model.DeferredChanges());
}

TEST(SetContentMode, DisabledFieldsLeaveTheirResultsAsText) {
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked);
    TdxDocumentModel model;
    model.GetDocumentCapabilities()->SetFields(TdxDocumentCapability::Disabled);
    model.BeginSetContent();
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertPlainText(0, u"a PAGE 7 b");
    // The code runs from 2 up to 7 and the result is the one character at 7. Without the field, "a
    // " + "7" + " b" remains.
    TdxField* field = story.CreateField(2, 7, 1);  // code "PAGE ", result "7"
    if (locked) field->ToggleDisableUpdate();
    model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
    // A field locked against updates survives even though fields are disabled.
    EXPECT_EQ(story.Fields().GetCount(), locked ? 1 : 0);
    if (!locked) {
      EXPECT_EQ(StoryText(story), u"a 7 b\r");
    }
  }
}

TEST(EncryptionPassword, WithoutAHandlerTheStoredOneGoesOn) {
  TdxDocumentModel model;
  model.GetEncryptionProperties()->SetPassword(u"secret");
  TdxString password = u"other";
  // The caller's "other" is overwritten by the stored password, and the answer is yes.
  EXPECT_TRUE(model.QueryEncryptionPassword(password));
  EXPECT_EQ(password, u"secret");
  // The handler sees the stored password, not what the caller passed in. Its edit and its return
  // value both reach the caller.
  model.SetOnEncryptionPasswordQuery([](void*, TdxString& APassword) {
    EXPECT_EQ(APassword, u"secret");
    APassword = u"typed";
    return false;
  });
  EXPECT_FALSE(model.QueryEncryptionPassword(password));
  EXPECT_EQ(password, u"typed");
}

// ---- numbering-list styles ----

class NumberingListStyleCycle : public ::testing::Test {
protected:
  // An abstract list with one list on it and a style of that list; the style's index.
  int32_t AddStyledList(const TdxString& AName) {
    // Each step refers to the item added last by the one before, so the order is fixed: abstract
    // list, list on it, style of that list. Called once per name, it gives the abstract list, list
    // and style of a name the same index.
    Model.AddAbstractNumberingListUsingHistory(std::make_unique<TdxAbstractNumberingList>(&Model));
    Model.AddNumberingListUsingHistory(
        std::make_unique<TdxNumberingList>(&Model, Model.GetAbstractNumberingLists().Count() - 1));
    return Model.GetNumberingListStyles().AddNewStyle(
        std::make_unique<TdxNumberingListStyle>(&Model, AName, Model.GetNumberingLists().Count() - 1));
  }
  TdxAbstractNumberingList& Abstract(int32_t AIndex) { return *Model.GetAbstractNumberingLists().GetItem(AIndex); }

  TdxDocumentModel Model;
};

TEST_F(NumberingListStyleCycle, IsBrokenAtTheFirstAbstractListMetTwice) {
  for (const char16_t* name : {u"A", u"B", u"C", u"D"}) AddStyledList(name);
  Abstract(0).SetNumberingStyleReferenceIndex(1);  // A -> B -> A
  Abstract(1).SetNumberingStyleReferenceIndex(0);
  Abstract(2).SetNumberingStyleReferenceIndex(0);  // C leads into the cycle
  Abstract(3).SetNumberingStyleReferenceIndex(7);  // D refers to no style
  Model.RestoreInvalidNumberingListStyles();
  // A keeps its reference to B; B's reference back to A closes the loop and is the one dropped.
  EXPECT_EQ(Abstract(0).StyleLinkIndex(), 1);
  EXPECT_FALSE(Abstract(0).GetUseStyleLevels());
  EXPECT_EQ(Abstract(1).StyleLinkIndex(), -1);
  EXPECT_TRUE(Abstract(1).GetUseStyleLevels());
  // C is not part of the loop but loses its reference as well, because following it leads there.
  EXPECT_EQ(Abstract(2).StyleLinkIndex(), -1);
  // Only four styles exist, so index 7 cannot be resolved and is cleared.
  EXPECT_EQ(Abstract(3).StyleLinkIndex(), -1);
}

// ---- the export copy ----

TEST(ExportCopy, CarriesTextPropertiesAndVariablesAndEndsWithHistory) {
  TdxDocumentModel source;
  FillWithContent(source);
  source.Variables().Add(u"Name", u"Value");
  InModelUpdate(source, [&] { source.DocumentProperties().SetDefaultTabWidth(1234); });
  bool initialised = false;
  std::unique_ptr<TdxDocumentModel> copy = source.CreateDocumentModelForExport([&](TdxDocumentModel& AModel) {
    initialised = true;
    // The callback gets the copy while its history is off; by the time the copy is returned,
    // history is on again.
    EXPECT_TRUE(AModel.History()->GetIsHistoryDisabled());
  });
  EXPECT_TRUE(initialised);
  EXPECT_EQ(StoryText(*copy->GetPieceTable()), StoryText(*source.GetPieceTable()));
  EXPECT_EQ(copy->DocumentProperties().GetDefaultTabWidth(), 1234);
  EXPECT_EQ(copy->Variables().GetItem(u"Name"), TdxVariant(u"Value"));
  EXPECT_TRUE(copy->ModelForExport());
  EXPECT_FALSE(copy->History()->GetIsHistoryDisabled());
  EXPECT_FALSE(copy->GetIsUpdateLocked());
}

// Makes the copy fail partway, at the point where its fields are updated.
class TThrowingFieldUpdater : public TdxFieldUpdater {
public:
  using TdxFieldUpdater::TdxFieldUpdater;
  void UpdateFields(const TdxFieldList&, TdxField*, TdxUpdateFieldOperationType) override {
    throw std::runtime_error("copy failed");
  }
};

TEST(ExportCopy, AFailedCopyStillEndsSetContentModeAndReportsTheFailure) {
  TdxDocumentModel source;
  source.GetPieceTable()->InsertPlainText(0, u"a PAGE 7");
  // Gives the copy a field, so that there is something for the throwing updater to be called on.
  source.GetPieceTable()->CreateField(2, 7, 1);
  bool loadReported = false;
  EXPECT_THROW(source.CreateDocumentModelForExport([&](TdxDocumentModel& AModel) {
    // The callback is the one chance to install the updater, since the caller never receives a
    // copy that failed.
    AModel.GetPieceTable()->SetFieldUpdater(std::make_unique<TThrowingFieldUpdater>(AModel.GetPieceTable()));
    AModel.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
      const auto& args = static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs);
      loadReported = args.DeferredChanges()->ChangeActions().Contains(A::RaiseDocumentLoaded);
    });
  }),
               std::runtime_error);
  // The flag lives outside the copy because the copy does not outlast the exception. It is set
  // only if the update was ended with the load among its changes.
  EXPECT_TRUE(loadReported);
}

}  // namespace
