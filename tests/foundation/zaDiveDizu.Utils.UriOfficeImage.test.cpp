/*
 * Runs office pictures that load from a list of addresses against a real stream service, thread
 * pool and image cache. A picture first shows a placeholder; a synchronous load replaces it inside
 * the constructor, while a background load runs in the pool and its result reaches the picture on
 * the test thread, through the queue of the UI thread sync service. The tests hold a load open
 * with a provider that blocks, and so can look at the state before, during and after a wait.
 * Pictures of one test share the fixture's cache, which is why two of them can be compared by
 * image pointer.
 */
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"

#include "foundation/zaDiveDizu.Utils.ThreadPoolService.h"
#include "platform/Platform.Metafile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The address carries the whole EMF as Base64, so a load succeeds without a file or network, and
// the bitmap size tells which address was used.
TdxString EmfDataUri(int32_t AWidth, int32_t AHeight) {
  return u"data:image/emf;base64," +
         Base64Encode(TdxMetafile::CreateEmf(TdxBitmap::Create(AWidth, AHeight, 0xFF336699)));
}

// Addresses starting "block:" hang until released, or until cancelled when it listens.
class TBlockingProvider : public TdxUriStreamProviderBase {
public:
  explicit TBlockingProvider(bool AListens) : FListens(AListens) {}
  std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t,
                                            const TdxTaskCancelStatus& ACancel) override {
    // Null for other addresses lets the service go on to the data URI provider registered by the
    // fixture.
    if (!AUri.starts_with(u"block:")) return nullptr;
    while (!Released && !(FListens && ACancel && ACancel())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return nullptr;
  }
  // Atomic because the test thread sets it while a pool thread polls it.
  std::atomic<bool> Released = false;

private:
  bool FListens;
};

class UriOfficeImageTest : public ::testing::Test {
protected:
  UriOfficeImageTest() {
    FUriService->RegisterProvider(std::make_shared<TdxDataStringUriStreamProvider>());
    FServices.AddService<IdxUriStreamService>(FUriService);
    FServices.AddService<IdxThreadPoolService>(FThreadPool);
  }
  // Release comes first: a provider that does not listen never sees the cancellation, so without
  // the flag its pool thread would stay in the loop.
  ~UriOfficeImageTest() override {
    FBlocking->Released = true;
    FThreadPool->CancelTasks();
  }
  // The picture keeps using the cache and services of the fixture, so it must be a local of the
  // test body, which is destroyed before the fixture.
  std::unique_ptr<TdxUriOfficeImage> Picture(std::vector<TdxString> AUris, int32_t AWidth, int32_t AHeight, bool AAsync,
                                             uint32_t ATimeout = 0) {
    return std::make_unique<TdxUriOfficeImage>(&FCache, &FServices, std::move(AUris), AWidth, AHeight, AAsync,
                                               ATimeout);
  }
  void AddBlocking(bool AListens) {
    // The new provider also replaces FBlocking, so that the destructor releases the one that is
    // registered.
    FBlocking = std::make_shared<TBlockingProvider>(AListens);
    FUriService->RegisterProvider(FBlocking);
  }
  // Delivers the completions that the pool queued for this thread.
  void Deliver() { TdxUIThreadSyncService::Instance().ProcessQueue(); }

  TdxImageCache FCache;
  TdxServiceManager FServices;
  std::shared_ptr<TdxUriStreamService> FUriService = std::make_shared<TdxUriStreamService>();
  TdxTaskDispatcher FDispatcher{2};
  // Members are initialized in declaration order, and this one takes FDispatcher, which therefore
  // has to stay above it.
  std::shared_ptr<TdxBackgroundTaskController> FThreadPool = std::make_shared<TdxBackgroundTaskController>(FDispatcher);
  // Not registered until AddBlocking puts a provider in its place; it exists so that the
  // destructor has an object to release in tests without blocking.
  std::shared_ptr<TBlockingProvider> FBlocking = std::make_shared<TBlockingProvider>(true);
};

TEST_F(UriOfficeImageTest, PlaceholdersOfTheRequestedSize) {
  const auto defaultSize = Picture({}, 0, 0, false);
  // A requested size of zero gives the default placeholder of 28 x 28, while the desired size
  // stays 0 x 0.
  EXPECT_EQ(defaultSize->GetSizeInPixels(), (TdxSize{28, 28}));
  EXPECT_FALSE(defaultSize->GetIsLoaded());
  EXPECT_EQ(defaultSize->GetUri(), u"");
  EXPECT_EQ(defaultSize->GetDesiredSizeInTwips(), (TdxSize{0, 0}));
  const auto sized = Picture({u"nowhere"}, 96, 48, false);
  EXPECT_EQ(sized->GetSizeInPixels(), (TdxSize{96, 48}));
  EXPECT_EQ(sized->Image()->Bitmap()->Pixel(0, 0), 0xFF000000u);
  // The last pixel of 96 x 48; with (0, 0) it shows that opposite corners are opaque black.
  EXPECT_EQ(sized->Image()->Bitmap()->Pixel(95, 47), 0xFF000000u);
  // One pixel is 15 twips here: 96 * 15 = 1440 and 48 * 15 = 720.
  EXPECT_EQ(sized->GetDesiredSizeInTwips(), (TdxSize{1440, 720}));
  EXPECT_EQ(sized->GetUri(), u"nowhere");
  const auto sameSize = Picture({u"elsewhere"}, 96, 48, false);
  EXPECT_EQ(sameSize->Image(), sized->Image());
  // Three pictures but two entries: 28 x 28 and 96 x 48. The address plays no part in sharing a
  // placeholder.
  EXPECT_EQ(FCache.Count(), 2);
  sized->SetSuppressStorePlaceholder(true);
  EXPECT_TRUE(sized->GetSuppressStore());
}

// A document may ask for any size; the placeholder is drawn no larger than 16
// megapixels, while the picture keeps the size that was asked for.
TEST_F(UriOfficeImageTest, PlaceholderOfAHugeRequestedSizeIsDrawnAtMostSixteenMegapixels) {
  const auto huge = Picture({u"nowhere"}, 100000, 100000, false);
  const TdxSize pixels = huge->GetSizeInPixels();
  EXPECT_EQ(pixels.cx, pixels.cy);
  // Widened before multiplying, as 100000 * 100000 would not fit 32 bits if the size were not
  // reduced.
  EXPECT_LE(int64_t{pixels.cx} * pixels.cy, 16 * 1024 * 1024);
  EXPECT_EQ(huge->GetDesiredSizeInTwips(), (TdxSize{1500000, 1500000}));
}

TEST_F(UriOfficeImageTest, SynchronousLoadTriesTheAddressesInOrder) {
  // No provider answers the first address, so the second gives the 4 x 2 picture; 8 x 8 would mean
  // that the order was not kept.
  const auto picture = Picture({u"unreachable", EmfDataUri(4, 2), EmfDataUri(8, 8)}, 0, 0, false);
  EXPECT_TRUE(picture->GetIsLoaded());
  EXPECT_EQ(picture->GetSizeInPixels(), (TdxSize{4, 2}));
  // The image is known by the first address of the list, even though the second supplied the data.
  EXPECT_EQ(picture->Image()->GetUri(), u"unreachable");
  EXPECT_TRUE(picture->EnsureLoadComplete(0));
  EXPECT_FALSE(picture->GetSuppressStore());
}

TEST_F(UriOfficeImageTest, SameAddressAndSizeShareThePlaceholderAndThePicture) {
  const TdxString uri = EmfDataUri(3, 3);
  const auto first = Picture({uri}, 20, 10, true), second = Picture({uri}, 20, 10, true);
  EXPECT_EQ(first->Image(), second->Image());
  EXPECT_TRUE(first->EnsureLoadComplete(-1));
  EXPECT_TRUE(second->EnsureLoadComplete(-1));
  ASSERT_TRUE(first->GetIsLoaded() && second->GetIsLoaded());
  EXPECT_EQ(first->Image(), second->Image());
  EXPECT_EQ(FCache.Count(), 2);  // the placeholder and the picture
}

TEST_F(UriOfficeImageTest, BackgroundLoadReplacesThePlaceholderWithTheDesiredSize) {
  const auto picture = Picture({EmfDataUri(5, 5)}, 0, 0, true);
  std::vector<TdxSize> desired;
  picture->OnNativeImageChanged().Add(
      [&](void*, const TdxNativeImageChangedEventArgs& AArgs) { desired.push_back(AArgs.DesiredImageSizeInTwips()); });
  const auto view = std::make_unique<TdxUriOfficeImage>(*picture, 48, 48);
  EXPECT_EQ(view->GetSizeInPixels(), (TdxSize{48, 48}));
  // The completion waits for this thread to take it, so the picture is still a placeholder however
  // fast the pool was.
  EXPECT_FALSE(picture->GetIsLoaded());
  EXPECT_TRUE(picture->EnsureLoadComplete(-1));
  EXPECT_TRUE(picture->GetIsLoaded());
  EXPECT_EQ(picture->GetSizeInPixels(), (TdxSize{5, 5}));
  // Exactly one notification, with the size the picture itself was asked for and not the 48 x 48
  // of the view.
  EXPECT_EQ(desired, (std::vector<TdxSize>{TdxSize{0, 0}}));
  // The view was made from the picture before the load ended, yet it follows to the loaded image.
  EXPECT_EQ(view->Image(), picture->Image());
  const auto later = std::make_unique<TdxUriOfficeImage>(*picture, 10, 10);
  EXPECT_EQ(later->Image(), picture->Image());
  TdxImageCache other;
  const auto clone = picture->Clone(&other);
  EXPECT_EQ(clone->GetSizeInPixels(), (TdxSize{5, 5}));
}

TEST_F(UriOfficeImageTest, CancelledLoadKeepsThePlaceholderAndReleasesWaiters) {
  AddBlocking(true);
  const auto picture = Picture({u"block:1", EmfDataUri(2, 2)}, 0, 0, true);
  EXPECT_TRUE(picture->IsLoadingPending());
  EXPECT_FALSE(picture->EnsureLoadComplete(10));
  FThreadPool->CancelTasks();
  // True means that the load is over, not that it succeeded: the cancelled load leaves the
  // placeholder, and the second address is not used.
  EXPECT_TRUE(picture->EnsureLoadComplete(-1));
  // Takes whatever is still queued, so that a late completion would show in the checks below.
  Deliver();
  EXPECT_FALSE(picture->GetIsLoaded());
  EXPECT_EQ(picture->GetSizeInPixels(), (TdxSize{28, 28}));
}

TEST_F(UriOfficeImageTest, WaitingWithoutLimitStillEndsWhenTheLoadNeverDoes) {
  AddBlocking(false);
  const auto picture = Picture({u"block:forever"}, 0, 0, true, 50);
  // The provider ignores cancellation and still hangs, so the wait of -1 has to give up by itself
  // and answers false.
  EXPECT_FALSE(picture->EnsureLoadComplete(-1));
  FBlocking->Released = true;
  EXPECT_TRUE(picture->EnsureLoadComplete(-1));
  Deliver();
  EXPECT_FALSE(picture->GetIsLoaded());
}

}  // namespace
