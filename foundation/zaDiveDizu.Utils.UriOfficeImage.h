#pragma once

#include "foundation/zaDiveDizu.ServiceManager.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "platform/Platform.Tasks.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class TdxUriOfficeImage;

// A manual-reset event, shared by whoever signals or waits on it.
class TdxLoadingEvent {
public:
  void Set();
  bool IsSet() const;
  // Whether it was set within ATimeout milliseconds.
  bool WaitFor(int64_t ATimeout);

private:
  mutable std::mutex FLock;
  std::condition_variable FSignalled;
  bool FSet = false;
};

class IdxUriOfficeImageUpdater {
public:
  virtual ~IdxUriOfficeImageUpdater() = default;
  virtual void Add(TdxUriOfficeImage* AImage) = 0;
  virtual void Remove(TdxUriOfficeImage* AImage) = 0;
  virtual void Update(TdxOfficeImage* AImage) = 0;
  virtual void TaskCompeted() = 0;
};

// The views that show one picture. The loading task reports the end of loading
// from its pool thread while views come and go on the user-interface thread, so
// the list is locked.
class TdxUriOfficeImageUpdater : public IdxUriOfficeImageUpdater {
public:
  void Add(TdxUriOfficeImage* AImage) override;
  void Remove(TdxUriOfficeImage* AImage) override;
  void Update(TdxOfficeImage* AImage) override;
  void TaskCompeted() override;

private:
  std::vector<TdxUriOfficeImage*> Views() const;

  mutable std::mutex FLock;
  std::vector<TdxUriOfficeImage*> FList;
};

// Fetches a picture referenced by address on a pool thread.
class TdxUriOfficeImageLoadingTask : public IdxTask {
public:
  TdxUriOfficeImageLoadingTask(std::shared_ptr<IdxUriStreamService> AUriService,
                               std::shared_ptr<TdxLoadingEvent> AEndTaskEvent, uint32_t ATimeout,
                               std::vector<TdxString> AUri, std::shared_ptr<IdxUriOfficeImageUpdater> AUpdater);
  ~TdxUriOfficeImageLoadingTask() override;
  // Loads the picture and hands it to the views on the user-interface thread.
  TdxTaskCompletedStatus Run(const TdxTaskCancelStatus& ACancelStatus) override;
  void OnComplete(TdxTaskCompletedStatus AStatus) override;

private:
  TdxTaskCompletedStatus Load(const TdxTaskCancelStatus& ACancelStatus);

  std::shared_ptr<TdxLoadingEvent> FEndTaskEvent;
  std::unique_ptr<TdxOfficeImage> FImage;
  uint32_t FTimeout;
  std::vector<TdxString> FUri;
  std::shared_ptr<IdxUriStreamService> FUriService;
  std::shared_ptr<IdxUriOfficeImageUpdater> FUpdater;
};

// A picture named by address: a placeholder of the asked size at once, the real
// picture when its data has arrived, synchronously or from a background task.
class TdxUriOfficeImage : public TdxOfficeImageReference {
public:
  TdxUriOfficeImage(TdxImageCache* AOwner, IdxServiceProvider* AServiceProvider, std::vector<TdxString> AUriList,
                    int32_t APixelTargetWidth, int32_t APixelTargetHeight, bool AAsyncImageLoading,
                    uint32_t ALoadingTimeout);
  // Another view of the same picture at another size.
  TdxUriOfficeImage(TdxUriOfficeImage& AImage, int32_t APixelTargetWidth, int32_t APixelTargetHeight);
  // A clone into AOwner's cache showing AImage; only the class makes the key.
  class TCloneKey {
    friend class TdxUriOfficeImage;
    TCloneKey() = default;
  };
  TdxUriOfficeImage(TCloneKey, const TdxUriOfficeImage& ASource, TdxImageCache* AOwner, TdxOfficeImage* AImage);
  ~TdxUriOfficeImage() override;

  // Waits at most ATimeout milliseconds; a negative time-out waits as long as the
  // loading itself may take (its time-out per address), never without limit. On
  // the user-interface thread the picture that arrived is shown before it returns.
  bool EnsureLoadComplete(int64_t ATimeout) override;
  std::unique_ptr<TdxOfficeImageReference> CreateClone(TdxImageCache* AOwner, TdxOfficeImage* AImage) const override;
  void ReplaceImage(TdxOfficeImage* AImage) override;
  TdxString GetUri() override { return FViewUri; }
  bool GetSuppressStore() override;
  void SetSuppressStorePlaceholder(bool AValue) { FSuppressStorePlaceholder = AValue; }

  // The requested pixel size at the screen's resolution, in twips.
  TdxSize GetDesiredSizeInTwips() const;
  // Shows AImage, kept once in the cache, as this view's loaded picture.
  void Update(TdxOfficeImage* AImage);
  void OnEndLoadingTask();
  bool IsLoadingPending() const;

  // The 28 x 28 picture symbol shown while a picture has not arrived.
  static TdxOfficeImage& PlaceHolder();
  static std::unique_ptr<TdxOfficeImage> CreateDefaultPlaceHolder();
  // The placeholder stretched to a size (non-positive: the default's), framed in black; not loaded.
  static std::unique_ptr<TdxOfficeImage> CreatePlaceHolder(int32_t AWidth, int32_t AHeight);
  static TdxOfficeImage* GetTargetPlaceHolder(TdxImageCache* AOwner, int32_t AWidth, int32_t AHeight);

private:
  void StartLoading(IdxServiceProvider* AServiceProvider, bool AAsyncImageLoading);
  int64_t LoadingTimeLimit() const;

  std::shared_ptr<TdxLoadingEvent> FEndLoadingTaskEvent;
  int32_t FPixelTargetHeight = 0;
  int32_t FPixelTargetWidth = 0;
  bool FSuppressStorePlaceholder = false;
  std::vector<TdxString> FUriList;
  std::shared_ptr<IdxUriOfficeImageUpdater> FUpdater;
  TdxString FViewUri;
  uint32_t FLoadingTimeout = 0;
};
