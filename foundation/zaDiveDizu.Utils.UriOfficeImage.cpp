/*
 * Shows a picture known by its address: a view starts with a placeholder from the cache and swaps
 * in the real picture once the data is there. StartLoading either reads on the calling thread or
 * queues a loading task, which decodes on a pool thread and passes the result to the
 * user-interface thread. Views of one picture share an updater, which spreads the arrived picture
 * and the end of loading to them. The loading event joins the two threads: the task queues the
 * picture first and signals second, and EnsureLoadComplete relies on that order.
 */
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "foundation/zaDiveDizu.Utils.ThreadPoolService.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.UIThreadSync.h"

#include <algorithm>
#include <chrono>

namespace {

// Time beyond the loading's own limits that a waiter allows for the task to get a
// pool thread and to decode.
constexpr int64_t LoadingMargin = 2000;
// Opaque black, with the alpha in the top byte.
constexpr TdxAlphaColor FrameColor = 0xFF000000;

// Nearest-neighbour scaling, enough for a placeholder.
TdxBitmap Stretched(const TdxBitmap& ASource, int32_t AWidth, int32_t AHeight) {
  // An empty source leaves the new bitmap as Create made it; the divisions below scale by the
  // target size and are not reached.
  TdxBitmap result = TdxBitmap::Create(AWidth, AHeight);
  if (ASource.Empty()) return result;
  std::vector<int32_t> columns(static_cast<size_t>(AWidth));
  // The column map is worked out once and reused for each row. Going from 28 to 56 pixels, x = 55
  // gives 55 * 28 / 56 = 27, the last source column, so the index stays inside the source. The
  // product is taken in 64 bits because two large sizes would overflow 32.
  for (int32_t x = 0; x < AWidth; ++x) columns[x] = static_cast<int32_t>(int64_t{x} * ASource.Width / AWidth);
  for (int32_t y = 0; y < AHeight; ++y) {
    const int32_t row = static_cast<int32_t>(int64_t{y} * ASource.Height / AHeight);
    for (int32_t x = 0; x < AWidth; ++x) result.Pixel(x, y) = ASource.Pixel(columns[x], row);
  }
  return result;
}

// A picture of the pixels stored as PNG; an in-memory bitmap when no codec writes PNG.
std::unique_ptr<TdxOfficeImage> PngPicture(TdxBitmap APixels) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->SetBitmap(std::move(APixels));
  try {
    // Encodes the bitmap the image already holds and loads the result back into the same image. A
    // platform image error is swallowed so that a placeholder is still returned; other exceptions
    // pass through.
    image->LoadFromBytes(image->Encode(TdxImageDataFormat::dxImagePng));
  } catch (const EPlatformImageError&) {
  }
  return image;
}

// Draws a border one pixel wide over the outermost pixels, so the bitmap must be at least 1 x 1.
// The corners are written by both loops, with the same colour.
void Frame(TdxBitmap& ABitmap) {
  for (int32_t x = 0; x < ABitmap.Width; ++x) ABitmap.Pixel(x, 0) = ABitmap.Pixel(x, ABitmap.Height - 1) = FrameColor;
  for (int32_t y = 0; y < ABitmap.Height; ++y) ABitmap.Pixel(0, y) = ABitmap.Pixel(ABitmap.Width - 1, y) = FrameColor;
}

// A twip is 1/1440 inch: 28 pixels at 96 dpi give 28 * 1440 / 96 = 420. A resolution of zero
// yields 0 instead of a division by zero.
int32_t PixelsToTwips(int32_t AValue, float ADpi) {
  return ADpi == 0 ? 0 : TdxRounding::Trunc(AValue * 1440.0L / ADpi);
}

}  // namespace

void TdxLoadingEvent::Set() {
  {
    // The flag changes under the lock so that a waiter cannot test it, miss the notification and
    // then sleep. The notification comes after the unlock, so a woken thread does not run straight
    // into a held mutex.
    std::lock_guard lock(FLock);
    FSet = true;
  }
  FSignalled.notify_all();
}

bool TdxLoadingEvent::IsSet() const {
  std::lock_guard lock(FLock);
  return FSet;
}

// The predicate guards against spurious wake-ups and makes an already set event return at once. A
// negative time-out is raised to 0 and so merely polls the flag.
bool TdxLoadingEvent::WaitFor(int64_t ATimeout) {
  std::unique_lock lock(FLock);
  return FSignalled.wait_for(lock, std::chrono::milliseconds(std::max<int64_t>(ATimeout, 0)), [this] { return FSet; });
}

void TdxUriOfficeImageUpdater::Add(TdxUriOfficeImage* AImage) {
  std::lock_guard lock(FLock);
  FList.push_back(AImage);
}

// Erases all entries equal to AImage; a view that is not in the list is no error.
void TdxUriOfficeImageUpdater::Remove(TdxUriOfficeImage* AImage) {
  std::lock_guard lock(FLock);
  std::erase(FList, AImage);
}

std::vector<TdxUriOfficeImage*> TdxUriOfficeImageUpdater::Views() const {
  std::lock_guard lock(FLock);
  return FList;
}

void TdxUriOfficeImageUpdater::Update(TdxOfficeImage* AImage) {
  // Works on a copy of the list, without the lock. Showing a picture raises change notifications,
  // and a handler that creates another view on this updater would call Add and block on the mutex,
  // which is not recursive.
  for (TdxUriOfficeImage* view : Views()) view->Update(AImage);
}

void TdxUriOfficeImageUpdater::TaskCompeted() {
  // Under the lock: a view cannot go away while it is being told.
  std::lock_guard lock(FLock);
  // Holding the lock is possible here because OnEndLoadingTask just sets an event and does not
  // call back into the updater.
  for (TdxUriOfficeImage* view : FList) view->OnEndLoadingTask();
}

TdxUriOfficeImageLoadingTask::TdxUriOfficeImageLoadingTask(std::shared_ptr<IdxUriStreamService> AUriService,
                                                           std::shared_ptr<TdxLoadingEvent> AEndTaskEvent,
                                                           uint32_t ATimeout, std::vector<TdxString> AUri,
                                                           std::shared_ptr<IdxUriOfficeImageUpdater> AUpdater)
    : FEndTaskEvent(std::move(AEndTaskEvent)),
      FTimeout(ATimeout),
      FUri(std::move(AUri)),
      FUriService(std::move(AUriService)),
      FUpdater(std::move(AUpdater)) {}

TdxUriOfficeImageLoadingTask::~TdxUriOfficeImageLoadingTask() = default;

// Tries the addresses in order and takes the first that gives a stream. If that stream is not an
// image the task fails without trying the remaining addresses. Cancellation is tested after an
// address that gave nothing, so a stream that did arrive is still decoded.
TdxTaskCompletedStatus TdxUriOfficeImageLoadingTask::Load(const TdxTaskCancelStatus& ACancelStatus) {
  const auto service2 = std::dynamic_pointer_cast<IdxUriStreamService2>(FUriService);
  std::unique_ptr<TdxStream> stream;
  for (const TdxString& uri : FUri) {
    // The newer service interface also receives the cancel status; the older one is given just the
    // address and the time-out.
    stream = service2 ? service2->AsyncGetStream(uri, FTimeout, ACancelStatus) : FUriService->GetStream(uri, FTimeout);
    if (stream) break;
    if (ACancelStatus && ACancelStatus()) return TdxTaskCompletedStatus::Cancelled;
  }
  if (!stream || !TdxImageLoaderHelper::IsImageStream(*stream)) return TdxTaskCompletedStatus::Fail;
  // Decoding starts at the first byte, wherever the format check left the position.
  stream->SetPosition(0);
  FImage = TdxImageLoaderHelper::ImageFromStream(*stream);
  return FImage ? TdxTaskCompletedStatus::Success : TdxTaskCompletedStatus::Fail;
}

TdxTaskCompletedStatus TdxUriOfficeImageLoadingTask::Run(const TdxTaskCancelStatus& ACancelStatus) {
  TdxTaskCompletedStatus status = TdxTaskCompletedStatus::Fail;
  try {
    // Any exception becomes a failed load, so control still reaches the signalling below;
    // otherwise a waiter would sleep until its time-out.
    status = Load(ACancelStatus);
  } catch (...) {
    FImage.reset();
  }
  // The picture goes to the user-interface thread, which owns the cache and the
  // views, before the end of loading is signalled: a waiter on that thread can
  // then take it over at once instead of finding it still on its way.
  if (status == TdxTaskCompletedStatus::Success && FImage)
    TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(
        FUpdater.get(), [updater = FUpdater, image = std::shared_ptr<TdxOfficeImage>(std::move(FImage))] {
          // The closure owns the picture and shares the updater, so both outlive the task if the
          // queue is slow. The views keep a cached clone, not this object.
          updater->Update(image.get());
        });
  // Reached on success, failure and cancellation alike. The event is set again below through the
  // task's own pointer, which works even when the view that started the loading is gone; setting
  // it twice does no harm.
  FUpdater->TaskCompeted();
  if (FEndTaskEvent) FEndTaskEvent->Set();
  return status;
}

void TdxUriOfficeImageLoadingTask::OnComplete(TdxTaskCompletedStatus) {
  // The picture was handed over when Run ended; nothing is left to free.
  FImage.reset();
}

TdxOfficeImage& TdxUriOfficeImage::PlaceHolder() {
  // Built on first use and kept for the life of the program; the language makes this
  // initialisation thread-safe. Callers share the one object, so CreatePlaceHolder clones it
  // before changing anything.
  static const std::unique_ptr<TdxOfficeImage> placeHolder = CreateDefaultPlaceHolder();
  return *placeHolder;
}

std::unique_ptr<TdxOfficeImage> TdxUriOfficeImage::CreateDefaultPlaceHolder() {
  auto image = std::make_unique<TdxOfficeImage>();
  image->Assign(*CreateImageFromResource(u"ZADIVEDIZUIMAGEPLACEHOLDER"));
  return image;
}

std::unique_ptr<TdxOfficeImage> TdxUriOfficeImage::CreatePlaceHolder(int32_t AWidth, int32_t AHeight) {
  TdxOfficeImage& placeHolder = PlaceHolder();
  const TdxSize size = placeHolder.GetSizeInPixels();
  // Each side falls back on its own: with a 28 x 28 default, a request for 100 x 0 becomes 100 x
  // 28.
  const int32_t width = AWidth > 0 ? AWidth : size.cx, height = AHeight > 0 ? AHeight : size.cy;
  std::unique_ptr<TdxOfficeImage> image;
  if (width == size.cx && height == size.cy) {
    image = placeHolder.Clone();
  } else {
    // A document may ask for any size; the placeholder is drawn no larger than MaxDrawnPixels.
    const TdxSize fitted = FitBitmapSize({width, height});
    TdxBitmap pixels = Stretched(*placeHolder.Bitmap(), fitted.cx, fitted.cy);
    Frame(pixels);
    image = PngPicture(std::move(pixels));
  }
  image->SetIsLoaded(false);
  return image;
}

TdxOfficeImage* TdxUriOfficeImage::GetTargetPlaceHolder(TdxImageCache* AOwner, int32_t AWidth, int32_t AHeight) {
  // The cache takes the placeholder over; the returned pointer does not own it.
  return AOwner->FindOrAdd(CreatePlaceHolder(AWidth, AHeight));
}

TdxUriOfficeImage::TdxUriOfficeImage(TdxImageCache* AOwner, IdxServiceProvider* AServiceProvider,
                                     std::vector<TdxString> AUriList, int32_t APixelTargetWidth,
                                     int32_t APixelTargetHeight, bool AAsyncImageLoading, uint32_t ALoadingTimeout)
    : TdxOfficeImageReference(AOwner, GetTargetPlaceHolder(AOwner, APixelTargetWidth, APixelTargetHeight)),
      FPixelTargetHeight(APixelTargetHeight),
      FPixelTargetWidth(APixelTargetWidth),
      FUriList(std::move(AUriList)),
      FUpdater(std::make_shared<TdxUriOfficeImageUpdater>()),
      FLoadingTimeout(ALoadingTimeout) {
  // The view must be registered and have its address before loading starts: the synchronous path
  // calls Update before this constructor returns, and Update reaches registered views and stamps
  // FViewUri on the picture. FViewUri remains the first address even if a later one delivers.
  FUpdater->Add(this);
  if (!FUriList.empty()) FViewUri = FUriList.front();
  StartLoading(AServiceProvider, AAsyncImageLoading);
}

TdxUriOfficeImage::TdxUriOfficeImage(TdxUriOfficeImage& AImage, int32_t APixelTargetWidth, int32_t APixelTargetHeight)
    : TdxOfficeImageReference(AImage.Owner(),
                              AImage.GetIsLoaded()
                                  ? AImage.Image()
                                  : GetTargetPlaceHolder(AImage.Owner(), APixelTargetWidth, APixelTargetHeight)),
      FPixelTargetHeight(APixelTargetHeight),
      FPixelTargetWidth(APixelTargetWidth),
      FUriList(AImage.FUriList),
      FUpdater(AImage.FUpdater),
      FViewUri(AImage.FViewUri),
      FLoadingTimeout(AImage.FLoadingTimeout) {
  // Sharing the source's updater lets a picture that is still on its way reach this view too.
  FUpdater->Add(this);
  if (AImage.GetIsLoaded()) Update(AImage.Image());
}

TdxUriOfficeImage::TdxUriOfficeImage(TCloneKey, const TdxUriOfficeImage& ASource, TdxImageCache* AOwner,
                                     TdxOfficeImage* AImage)
    : TdxOfficeImageReference(AOwner, AImage),
      FEndLoadingTaskEvent(ASource.FEndLoadingTaskEvent),
      FPixelTargetHeight(ASource.FPixelTargetHeight),
      FPixelTargetWidth(ASource.FPixelTargetWidth),
      FSuppressStorePlaceholder(ASource.FSuppressStorePlaceholder),
      FUriList(ASource.FUriList),
      FUpdater(ASource.FUpdater),
      FViewUri(ASource.FViewUri),
      FLoadingTimeout(ASource.FLoadingTimeout) {
  // The clone shares the event as well as the updater, so it can wait for the same loading; the
  // arriving picture goes into the clone's own cache.
  FUpdater->Add(this);
}

TdxUriOfficeImage::~TdxUriOfficeImage() {
  // Takes the lock that TaskCompeted holds while it calls the views, so destruction waits until
  // the pool thread has finished with this one.
  FUpdater->Remove(this);
}

void TdxUriOfficeImage::StartLoading(IdxServiceProvider* AServiceProvider, bool AAsyncImageLoading) {
  // Without a provider, an address or a stream service nothing is loaded and the placeholder
  // stays.
  if (!AServiceProvider || FUriList.empty()) return;
  const auto uriService = AServiceProvider->GetService<IdxUriStreamService>();
  if (!uriService) return;
  const auto threadPool = AServiceProvider->GetService<IdxThreadPoolService>();
  // The first address alone decides for the whole list whether loading runs in the background.
  if (AAsyncImageLoading && threadPool && uriService->IsAsyncLoadingSupported(FUriList.front())) {
    // The event must exist before the task is queued, since the task may run at once on another
    // thread.
    FEndLoadingTaskEvent = std::make_shared<TdxLoadingEvent>();
    threadPool->AddTask(std::make_shared<TdxUriOfficeImageLoadingTask>(uriService, FEndLoadingTaskEvent,
                                                                       FLoadingTimeout, FUriList, FUpdater));
    return;
  }
  // Same rule as in the task: the first address with a stream settles the result, image or not.
  // Each GetStream call here holds up the caller.
  for (const TdxString& uri : FUriList) {
    std::unique_ptr<TdxStream> stream = uriService->GetStream(uri, FLoadingTimeout);
    if (!stream) continue;
    if (!TdxImageLoaderHelper::IsImageStream(*stream)) return;
    stream->SetPosition(0);
    if (const std::unique_ptr<TdxOfficeImage> image = TdxImageLoaderHelper::ImageFromStream(*stream))
      FUpdater->Update(image.get());
    return;
  }
}

int64_t TdxUriOfficeImage::LoadingTimeLimit() const {
  // Three addresses at 5000 ms each give 3 * 5000 + 2000 = 17000 ms. A time-out of 0 takes the one
  // from the external content policy, and an empty list counts as one address.
  const int64_t perAddress = FLoadingTimeout != 0 ? FLoadingTimeout : GetExternalContentPolicy().Timeout;
  return perAddress * static_cast<int64_t>(std::max<size_t>(FUriList.size(), 1)) + LoadingMargin;
}

bool TdxUriOfficeImage::IsLoadingPending() const {
  // False means that no background loading is running, not that a picture arrived: the event is
  // set after a failure too.
  return FEndLoadingTaskEvent && !FEndLoadingTaskEvent->IsSet();
}

bool TdxUriOfficeImage::EnsureLoadComplete(int64_t ATimeout) {
  const std::shared_ptr<TdxLoadingEvent> event = FEndLoadingTaskEvent;  // stays valid while this waits
  const std::shared_ptr<IdxUriOfficeImageUpdater> updater = FUpdater;
  if (Image()->GetIsLoaded() || !event) return Image()->GetIsLoaded();
  if (!event->WaitFor(ATimeout < 0 ? LoadingTimeLimit() : ATimeout)) return false;
  TdxUIThreadSyncService& sync = TdxUIThreadSyncService::Instance();
  // The updater is the key under which Run queued the picture. On another thread the queue is left
  // alone, so true says that loading has ended, not that the picture is already shown or that
  // loading succeeded.
  if (sync.IsUIThread()) sync.ProcessQueue(updater.get());
  return true;
}

void TdxUriOfficeImage::OnEndLoadingTask() {
  if (FEndLoadingTaskEvent) FEndLoadingTaskEvent->Set();
}

std::unique_ptr<TdxOfficeImageReference> TdxUriOfficeImage::CreateClone(TdxImageCache* AOwner, TdxOfficeImage* AImage) const {
  return std::make_unique<TdxUriOfficeImage>(TCloneKey(), *this, AOwner, AImage);
}

void TdxUriOfficeImage::ReplaceImage(TdxOfficeImage* AImage) {
  // Listeners are told before and after the swap, and the second call carries the size asked for,
  // not the picture's own.
  RaiseNativeImageChanging();
  TdxOfficeImageReference::ReplaceImage(AImage);
  RaiseNativeImageChanged(GetDesiredSizeInTwips());
}

bool TdxUriOfficeImage::GetSuppressStore() {
  // A placeholder lives in the cache and may serve several views, so the choice for it is kept in
  // the view.
  return Image()->GetIsLoaded() ? Image()->GetSuppressStore() : FSuppressStorePlaceholder;
}

TdxSize TdxUriOfficeImage::GetDesiredSizeInTwips() const {
  return {PixelsToTwips(FPixelTargetWidth, TdxDocumentModelDpi::DpiX()),
          PixelsToTwips(FPixelTargetHeight, TdxDocumentModelDpi::DpiY())};
}

void TdxUriOfficeImage::Update(TdxOfficeImage* AImage) {
  // Without a cache there is nowhere to keep the picture, so the view stays as it is.
  if (!AImage || !Owner()) return;
  const int32_t crc = AImage->CalculateCrc32();
  TdxOfficeImage* cached = Owner()->GetImage(crc, *AImage);
  // AImage belongs to the caller and may be freed after this call, so the cache gets a clone. The
  // checksum is computed once and serves both the lookup and the insertion.
  if (!cached) cached = Owner()->AddImage(AImage->Clone(), crc);
  cached->SetIsLoaded(true);
  cached->SetUri(FViewUri);
  ReplaceImage(cached);
}
