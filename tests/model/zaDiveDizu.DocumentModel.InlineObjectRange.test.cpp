/*
 * Tests inline pictures and custom objects in a story: their properties, scaling, copying, and a
 * picture that finishes loading after its insertion. The fixture puts one picture between two
 * letters and empties the undo history, so each test counts just its own steps. Setters go through
 * the run or its properties and should record one step for a real change and none for an equal
 * value. A size that arrives with the loaded image changes the run as well, but must leave the
 * history alone.
 */
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"

#include "foundation/zaDiveDizu.Utils.ThreadPoolService.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "model/TestCustomObject.h"
#include "model/TestFullDocumentModel.h"
#include "platform/Platform.Metafile.h"
#include "support/TestSupport.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace velmo::test;

namespace {

// Gives each test a story of the runs a, picture and b plus the closing paragraph mark, so the
// picture is run 1 and sits at position 1.
class InlinePicture : public ::testing::Test {
protected:
  void SetUp() override {
    auto image = std::make_unique<TdxOfficeImage>();
    // 20 by 10 pixels give the original size of 300 by 150 that the tests rely on, 15 twips a
    // pixel.
    image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
    TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(image)));
    Story().InsertText(0, u"ab");
    Run = Story().InsertInlinePicture(1, picture, 100, 100);
    // Drops the steps of the two insertions; without this every step count below would start at 2.
    Model.History()->Clear();
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxInlinePictureProperties& Properties() { return Run->GetPictureProperties(); }
  int32_t Steps() const { return Model.History()->GetCount(); }
  // The change actions the last step recorded.
  uint64_t LastActions() const {
    auto* item = dynamic_cast<TdxIndexChangedHistoryItemCore*>(Model.History()->GetCurrent());
    // Another kind of history item, or none, gives all bits set, which matches neither of the
    // action values expected below and so cannot pass for a change without actions.
    return item ? item->ChangeActions().ToBits() : ~0ull;
  }

  TdxDocumentModel Model;
  TdxInlinePictureRun* Run = nullptr;
};

}  // namespace

TEST_F(InlinePicture, ANewPictureHasTheDefaultProperties) {
  EXPECT_EQ(Run->GetScaleX(), 100);
  EXPECT_EQ(Run->GetScaleY(), 100);
  EXPECT_EQ(Run->GetFillColor(), 0u);
  EXPECT_TRUE(Run->GetLockAspectRatio());
  EXPECT_FALSE(Properties().GetPseudoInline());
  EXPECT_EQ(Run->GetResizingShadowDisplayMode(), TdxResizingShadowDisplayMode::Content);
  EXPECT_EQ(Run->GetSizing(), TdxImageSizeMode::StretchImage);
  // Index 0 stands for the default properties, and the undo checks below use it to tell that a
  // change is fully taken back.
  EXPECT_EQ(Properties().GetIndex(), 0);
  // Nothing of it in plain text, and no neighbour joins it.
  EXPECT_EQ(Run->GetPlainText(Story().TextBuffer()), u"");
  EXPECT_FALSE(Run->CanJoinWith(Story().GetRuns()->GetItem(2)));
}

// Each lambda sets the default for false and another value for true. The aspect lock passes !ANew
// because its default is true.
TEST_F(InlinePicture, EachChangeReportsItsActionsAndAnEqualValueRecordsNothing) {
  const struct {
    const char* Name;
    void (*Change)(TdxInlinePictureProperties&, bool);
    uint64_t Actions;
  } cases[] = {
      {"scale X", [](TdxInlinePictureProperties& P, bool ANew) { P.SetScaleX(ANew ? 50 : 100); }, 0x4003B},
      {"scale Y", [](TdxInlinePictureProperties& P, bool ANew) { P.SetScaleY(ANew ? 50 : 100); }, 0x4003B},
      {"sizing",
       [](TdxInlinePictureProperties& P, bool ANew) {
         P.SetSizing(ANew ? TdxImageSizeMode::Tile : TdxImageSizeMode::StretchImage);
       },
       0x4003B},
      {"fill", [](TdxInlinePictureProperties& P, bool ANew) { P.SetFillColor(ANew ? 0xFF00FF00 : 0); }, 0x4003B},
      {"aspect lock", [](TdxInlinePictureProperties& P, bool ANew) { P.SetLockAspectRatio(!ANew); }, 0},
      {"pseudo-inline", [](TdxInlinePictureProperties& P, bool ANew) { P.SetPseudoInline(ANew); }, 0},
      {"resize shadow",
       [](TdxInlinePictureProperties& P, bool ANew) {
         P.SetResizingShadowDisplayMode(ANew ? TdxResizingShadowDisplayMode::WireFrame
                                             : TdxResizingShadowDisplayMode::Content);
       },
       0},
  };
  for (const auto& c : cases) {
    // Undo moves back through the history without emptying it, so every case starts from a cleared
    // one.
    Model.History()->Clear();
    c.Change(Properties(), false);
    EXPECT_EQ(Steps(), 0) << c.Name;
    c.Change(Properties(), true);
    EXPECT_EQ(Steps(), 1) << c.Name;
    EXPECT_EQ(LastActions(), c.Actions) << c.Name;
    Model.Undo();
    EXPECT_EQ(Properties().GetIndex(), 0) << c.Name;
  }
}

TEST_F(InlinePicture, ScalesSetInOneBatchAreOneIndexChange) {
  // Between BeginUpdate and EndUpdate the two setters are gathered, so one undo step covers both
  // scales.
  Properties().BeginUpdate();
  Properties().SetScaleX(40);
  Properties().SetScaleY(60);
  Properties().EndUpdate();
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Run->GetScaleX(), 40);
  EXPECT_EQ(Run->GetScaleY(), 60);
}

TEST(InlinePictureInfo, EqualityHashAndTheCustomObjectState) {
  TdxInlinePictureInfo first = *TdxInlinePictureInfo::CreateDefault();
  TdxInlinePictureInfo second = *first.Clone();
  EXPECT_TRUE(first.Equals(second));
  EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
  // The clone is changed, not the original, so the hash checked next is still that of the default
  // values.
  second.SetFillColor(1);
  EXPECT_FALSE(first.Equals(second));
  // 100 | 100 << 12 | StretchImage << 24 | locked << 29.
  EXPECT_EQ(first.GetHashCode(), 100u | (100u << 12) | (1u << 24) | (1u << 29));
  TdxInlineCustomObjectInfo empty = *TdxInlineCustomObjectInfo::CreateDefault();
  TdxInlineCustomObjectInfo other = *empty.Clone();
  EXPECT_TRUE(empty.Equals(other));
  other.SetState({1});
  EXPECT_FALSE(empty.Equals(other));
}

TEST_F(InlinePicture, TheActualSizeSetsTheScalesAndTheSameScaleRecordsNothing) {
  Run->SetOriginalSize({10000, 200});
  // A zero size does not give a zero scale; both scales read 100 afterwards.
  Run->SetActualSize({0, 0});
  EXPECT_EQ(Run->GetScaleX(), 100);
  EXPECT_EQ(Run->GetScaleY(), 100);
  // The width would be 1 / 10000 = 0.01 percent and is raised to 1; the height is 100 / 200 = 50
  // percent. The actual size is worked out from the scales, so it reads 10000 * 1% = 100 wide, not
  // the 1 that was set.
  Run->SetActualSize({1, 100});
  EXPECT_EQ(Run->GetScaleX(), 1);
  EXPECT_EQ(Run->GetScaleY(), 50);
  EXPECT_EQ(Run->GetActualSize(), (TdxSize{100, 100}));
  EXPECT_EQ(Run->GetOriginalSize(), (TdxSize{10000, 200}));
  Model.History()->Clear();
  Run->SetScaleX(1);
  EXPECT_EQ(Steps(), 0);
  Run->SetScaleX(2);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(InlinePicture, ANonPositiveOriginalSizeIsRefused) {
  EXPECT_EQ(MessageOf([&] { Run->SetOriginalSize({0, 5}); }),
            u"'(cx: 0, cy: 5)' is not a valid value for 'OriginalSize'");
  // The refused value must leave the size from the bitmap in place.
  EXPECT_EQ(Run->GetOriginalSize(), (TdxSize{300, 150}));
}

TEST_F(InlinePicture, ACopyIntoADocumentWithoutInlinePicturesLeavesASpace) {
  TdxDocumentModel target;
  // Has to be set before the copy, which looks at the target's capabilities: the picture's
  // position is then filled with a space, so b keeps position 2.
  target.GetDocumentCapabilities()->SetInlinePictures(TdxDocumentCapability::Disabled);
  TdxCopyHelper::CopyCore(Story(), *target.GetPieceTable(), {0, 3}, 0);
  EXPECT_EQ(StoryText(*target.GetPieceTable()), u"a b\r");
  TdxDocumentModel allowed;
  // A scale other than the default shows that the copy takes over the properties and does not just
  // insert a fresh picture.
  Run->SetScaleX(30);
  TdxCopyHelper::CopyCore(Story(), *allowed.GetPieceTable(), {0, 3}, 0);
  auto* copy = dynamic_cast<TdxInlinePictureRun*>(allowed.GetPieceTable()->GetRuns()->GetItem(1));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetScaleX(), 30);
  EXPECT_EQ(copy->GetOriginalSize(), Run->GetOriginalSize());
}

TEST(InlineCustomObject, ACopyHoldsACloneOfTheObjectWithTheSameScalesAndSize) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxInlineCustomObjectRun& run = *story.InsertInlineCustomObject(1, std::make_shared<TTestCustomObject>(), 50, 200);
  run.SetOriginalSize({30, 20});
  TdxDocumentModel target;
  TdxCopyHelper::CopyCore(story, *target.GetPieceTable(), {0, 3}, 0);
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape. U+FFFC marks the object's place in the text.
  EXPECT_EQ(StoryText(*target.GetPieceTable()), u"a\xFFFC" u"b\r");
  auto* copy = dynamic_cast<TdxInlineCustomObjectRun*>(target.GetPieceTable()->GetRuns()->GetItem(1));
  ASSERT_NE(copy, nullptr);
  // Different addresses show that the two documents do not share one object.
  EXPECT_NE(&copy->CustomObject(), &run.CustomObject());
  EXPECT_EQ(copy->GetScaleX(), 50);
  EXPECT_EQ(copy->GetScaleY(), 200);
  // 50 percent of 30 and 200 percent of 20.
  EXPECT_EQ(copy->GetActualSize(), (TdxSize{15, 40}));
}

// A picture that finishes loading resizes its run outside the undo history, and the
// steps made before stay undoable.
TEST_F(InlinePicture, APictureThatFinishesLoadingKeepsTheUndoHistory) {
  Story().InsertText(0, u"x");
  Run->SetScaleX(50);
  // The inserted x and the scale are the two steps that the load must neither add to nor make
  // unusable.
  ASSERT_EQ(Steps(), 2);
  TdxOfficeImageReference& image = Run->GetImage();
  // The two notifications come as a pair around the change; the check of the update lock below
  // shows that nothing stays locked after them.
  image.RaiseNativeImageChanging();
  image.RaiseNativeImageChanged({600, 0});  // 600 twips wide, the height from the aspect ratio
  // The height follows from the original 300 by 150: 600 * 150 / 300 = 300. The 50 percent set
  // before no longer counts.
  EXPECT_EQ(Run->GetActualSize(), (TdxSize{600, 300}));
  EXPECT_EQ(Steps(), 2);
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"a\xFFFC" u"b\r");
  EXPECT_FALSE(Model.History()->GetCanUndo());
}

TEST_F(InlinePicture, AnImageChangeOfARemovedRunChangesNothing) {
  TdxInlinePictureRun* removed = Run;  // the deletion's undo item keeps it
  TdxPieceTableDeleteTextCommand(&Story(), 1, 1).Execute();
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  removed->GetImage().RaiseNativeImageChanging();
  removed->GetImage().RaiseNativeImageChanged({600, 0});
  EXPECT_EQ(removed->GetScaleX(), 100);
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  // The one step is the deletion itself. The notifications add none, even though the run still
  // exists outside the story.
  EXPECT_EQ(Steps(), 1);
}

// The same through a real picture by address that arrives from a background task.
TEST(InlinePictureByAddress, ALoadedPictureResizesItsRunWithoutAnUndoStep) {
  // The services are declared before the model and so outlive it, since locals are destroyed in
  // reverse order; the picture is given a pointer to them.
  TdxServiceManager services;
  auto uriService = std::make_shared<TdxUriStreamService>();
  uriService->RegisterProvider(std::make_shared<TdxDataStringUriStreamProvider>());
  services.AddService<IdxUriStreamService>(uriService);
  TdxTaskDispatcher dispatcher{1};
  services.AddService<IdxThreadPoolService>(std::make_shared<TdxBackgroundTaskController>(dispatcher));
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"ab");
  // The address carries the picture within itself, so loading needs neither a file nor a network.
  const TdxString uri =
      u"data:image/emf;base64," + Base64Encode(TdxMetafile::CreateEmf(TdxBitmap::Create(8, 4, 0xFF336699)));
  TdxUriOfficeImage picture(&model.ImageCache(), &services, {uri}, 0, 0, true, 0);
  TdxInlinePictureRun* run = story.InsertInlinePicture(1, picture, 100, 100);
  ASSERT_NE(dynamic_cast<TdxUriOfficeImage*>(&run->GetImage()), nullptr);
  // Waits for the background load; only after it are the loaded state and the step count
  // meaningful.
  ASSERT_TRUE(run->GetImage().EnsureLoadComplete(-1));
  EXPECT_TRUE(run->GetImage().GetIsLoaded());
  // The text and the picture insertion; a resize recorded by the load would make it three.
  EXPECT_EQ(model.History()->GetCount(), 2);
  model.Undo();
  model.Undo();
  EXPECT_EQ(StoryText(story), u"\r");
}
