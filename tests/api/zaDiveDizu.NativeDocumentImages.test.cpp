/*
 * Tests pictures placed in the text through the image collection: insertion, undo, filtering by
 * range, scale, size and address. The fixture fills the story with "abcd" and prepares one
 * metafile picture; InsertAt puts it into the text, and RunAt finds the model's run behind the
 * returned image. Values are set through the API image and read back from the run, which keeps
 * them in other units.
 */
#include "ApiTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "platform/Platform.Image.h"
#include "platform/Platform.Metafile.h"

using namespace velmo::test;

namespace {

class NativeDocumentImages : public TApiTest {
protected:
  NativeDocumentImages() {
    SetText(u"abcd");
    // A metafile needs no raster codec.
    FPicture.LoadFromBytes(TdxMetafile::CreateEmptyEmf(TdxSize{40, 20}));
  }

  IzaDiveDizuDocumentImageCollection& Images() { return *Document()->GetImages(); }
  TdxApiRef<IzaDiveDizuDocumentImage> InsertAt(int32_t APosition) {
    return Images().Insert(Document()->CreatePosition(APosition).Get(), &FPicture);
  }
  TdxInlinePictureRun& RunAt(const IzaDiveDizuDocumentImage& AImage) {
    // The run is looked up from the start of the image's range at each call, so it is right even
    // after earlier text has moved it. The cast below is unchecked and relies on a picture
    // standing there.
    const int32_t runIndex =
        ApiCast<TdxNativeDocumentPosition>(AImage.GetRange()->GetStart().Get()).GetPosition().RunIndex();
    return static_cast<TdxInlinePictureRun&>(*MainStory().GetRuns()->GetItem(runIndex));
  }

  TdxSmartImage FPicture;
};

TEST_F(NativeDocumentImages, AnInsertedPictureIsOneCharacterOfTheStoryAndOneUndoStep) {
  const TdxApiRef<IzaDiveDizuDocumentImage> image = InsertAt(2);
  ASSERT_TRUE(image);
  EXPECT_EQ(Bounds(*image->GetRange()), std::make_pair(2, 3));
  EXPECT_EQ(Images().GetCount(), 1);
  EXPECT_NE(image->GetImage(), nullptr);
  // The first picture turns the text into "ab", picture, "cd", so the final mark stands at 5, and
  // the appended picture takes that place.
  EXPECT_EQ(Images().Append(&FPicture)->GetRange()->GetStart()->GetLogPosition(), 5);
  EXPECT_EQ(Images().GetCount(), 2);
  Model().History()->Undo();
  Model().History()->Undo();
  EXPECT_EQ(Images().GetCount(), 0);
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(NativeDocumentImages, NoPictureInsertsNothing) {
  // A null picture gives an empty reference, not an error, and the text stays as it was.
  EXPECT_FALSE(Images().Insert(Document()->CreatePosition(1).Get(), nullptr));
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(NativeDocumentImages, AFilteredCollectionCountsAPictureAtTheRangesEndAsOutside) {
  InsertAt(2);
  // The picture takes 2 to 3. A range from 0 to 2 ends just before it, and one from 0 to 3
  // contains it.
  EXPECT_EQ(Images().Get(Document()->CreateRange(0, 2).Get())->GetCount(), 0);
  EXPECT_EQ(Images().Get(Document()->CreateRange(0, 3).Get())->GetCount(), 1);
  EXPECT_EQ(Images().Get(Document()->CreateRange(2, 1).Get())->GetCount(), 1);
  // Asking an empty collection for an item gives an empty reference instead of raising.
  EXPECT_FALSE(Images().Get(Document()->CreateRange(0, 2).Get())->GetItem(0));
}

TEST_F(NativeDocumentImages, ScalesAreFactorsOverThePercentScale) {
  const TdxApiRef<IzaDiveDizuDocumentImage> image = InsertAt(1);
  image->SetScaleX(0.5f);
  image->SetScaleY(2.0f);
  // The API takes factors and the run holds percent: 0.5 becomes 50, and 2.0 becomes 200.
  EXPECT_FLOAT_EQ(RunAt(*image).GetScaleX(), 50.0f);
  EXPECT_FLOAT_EQ(RunAt(*image).GetScaleY(), 200.0f);
  EXPECT_FLOAT_EQ(image->GetScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(image->GetScaleY(), 2.0f);
}

// The run turns the size into its scales; a size of no model units is asked as one.
TEST_F(NativeDocumentImages, ASizeThatConvertsToNothingIsAskedAsOneModelUnit) {
  const TdxApiRef<IzaDiveDizuDocumentImage> image = InsertAt(1);
  image->SetLockAspectRatio(false);
  EXPECT_FALSE(image->GetLockAspectRatio());
  const float oneUnit = Document()->ModelUnitsToUnitsF(1.0f);
  image->SetSize(TdxSizeF{oneUnit, oneUnit});
  const TdxSize ofOneUnit = RunAt(*image).GetActualSize();
  // A different size in between makes the next call prove itself; if it were ignored, the picture
  // would keep this size and the comparison would fail.
  image->SetSize(TdxSizeF{200, 100});
  image->SetSize(TdxSizeF{0.0001f, 0.0001f});
  EXPECT_EQ(RunAt(*image).GetActualSize(), ofOneUnit);
  EXPECT_FLOAT_EQ(image->GetSize().cx, Document()->ModelUnitsToUnitsF(RunAt(*image).GetActualSizeF().cx));
}

TEST_F(NativeDocumentImages, TheUriIsThePicturesOwn) {
  const TdxApiRef<IzaDiveDizuDocumentImage> image = InsertAt(0);
  image->SetUri(u"https://example.com/window.emf");
  EXPECT_EQ(image->GetUri(), u"https://example.com/window.emf");
  EXPECT_GT(image->GetOriginalSize().cx, 0.0f);
}

}  // namespace
