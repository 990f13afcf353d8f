#pragma once

// What shows a picture in a story: the run that holds it (an inline picture or a
// floating object's anchor) seen through one interface, and the picture content
// that keeps the image, its original size in model units and follows the image when
// it changes or finishes loading.

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>

class IdxDocumentModelUnitConverter;
class TdxCustomDocumentModel;
class TdxCustomDocumentModelCopyManager;
class TdxPictureFloatingObjectContent;
class TdxTextRunBase;

// Sizes in model units, scales in percent.
class IdxPictureContainerRun {
public:
  virtual TdxTextRunBase* GetRun() = 0;
  virtual TdxSize GetActualSize() const = 0;
  virtual TdxSizeF GetActualSizeF() const = 0;
  virtual bool GetLockAspectRatio() const = 0;
  virtual float GetScaleX() const = 0;
  virtual float GetScaleY() const = 0;
  virtual TdxCustomDocumentModel* GetDocumentModel() const = 0;
  virtual TdxPictureFloatingObjectContent* GetPictureContent() const = 0;
  virtual void SetActualSize(const TdxSize& AValue) = 0;
  virtual void SetLockAspectRatio(bool AValue) = 0;
  virtual TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const = 0;
  virtual void SetActualSizeInternal(const TdxSize& AValue) = 0;

protected:
  ~IdxPictureContainerRun() = default;
};

// An object of the host that stands in the text like one character.
class IdxInlineCustomObject {
public:
  virtual ~IdxInlineCustomObject() = default;
  // Its own size in model units.
  virtual TdxSize GetOriginalSize(const IdxDocumentModelUnitConverter& AUnitConverter) const = 0;
  // An equal object for another run, in this or another document.
  virtual std::shared_ptr<IdxInlineCustomObject> Clone() const = 0;
};

// The content of an object run: what it shows and the size it has of its own.
class TdxCustomObjectContent {
public:
  explicit TdxCustomObjectContent(TdxTextRunBase* ARun) : FRun(ARun) {}
  TdxCustomObjectContent(const TdxCustomObjectContent&) = delete;
  TdxCustomObjectContent& operator=(const TdxCustomObjectContent&) = delete;
  virtual ~TdxCustomObjectContent() = default;

  virtual TdxSize GetOriginalSize() const = 0;
  virtual void SetOriginalSize(const TdxSize& AValue) = 0;
  // A content of the same kind for ARun, in ARun's document.
  virtual std::unique_ptr<TdxCustomObjectContent> Clone(TdxTextRunBase& ARun,
                                                        TdxCustomDocumentModelCopyManager& ACopyManager) = 0;

  TdxTextRunBase* Run() const { return FRun; }
  TdxCustomDocumentModel* GetDocumentModel() const;
  TdxParagraphBase* GetParagraph() const;
  TdxCustomPieceTable* GetRunPieceTable() const;

private:
  TdxTextRunBase* FRun;
};

// A picture of the document's image cache. While its run is in a story it follows
// the image's change events: each change resizes the run as one model update that
// is no undo step.
class TdxPictureFloatingObjectContent : public TdxCustomObjectContent {
public:
  // The image is cloned into the run's document's image cache; the original size is
  // the image's size in model units.
  TdxPictureFloatingObjectContent(IdxPictureContainerRun& ARun, const TdxOfficeImageReference& AImage);
  ~TdxPictureFloatingObjectContent() override;

  TdxSize GetOriginalSize() const override { return FOriginalSize; }
  // A side of 0 or less raises "'(cx: %d, cy: %d)' is not a valid value for 'OriginalSize'".
  void SetOriginalSize(const TdxSize& AValue) override;
  std::unique_ptr<TdxCustomObjectContent> Clone(TdxTextRunBase& ARun,
                                                TdxCustomDocumentModelCopyManager& ACopyManager) override;

  TdxOfficeImageReference& Image() const { return *FImage; }
  IdxPictureContainerRun& PictureContainerRun() const { return *FPictureContainerRun; }
  bool InvalidActualSize() const { return FInvalidActualSize; }
  void SetInvalidActualSize(bool AValue) { FInvalidActualSize = AValue; }
  bool IsScreenDpiUsed() const { return FIsScreenDpiUsed; }
  void EnsureActualSize(bool AUseScreenDpi) { FIsScreenDpiUsed = AUseScreenDpi; }

  virtual void AfterRunInserted();
  virtual void BeforeRunRemoved();
  // The run's original size again from the image, then the size the event asks for.
  virtual void HandleImageChanged(const TdxNativeImageChangedEventArgs& AArgs);
  virtual void OnImageChanging();
  virtual void OnImageChanged(const TdxNativeImageChangedEventArgs& AArgs);
  // The size an image event asks for: none given, the picture's natural size at the
  // run's scales; one side given (in twips), the other from the image's aspect ratio.
  TdxSize CalculateActualSize(const TdxSize& ASize) const;

private:
  void SubscribePicturePropertiesEvents();
  void UnsubscribePicturePropertiesEvents();
  TdxSize CalculateOriginalSize() const;

  std::unique_ptr<TdxOfficeImageReference> FImage;
  bool FInvalidActualSize = false;
  TdxSize FOriginalSize;
  IdxPictureContainerRun* FPictureContainerRun;
  bool FIsScreenDpiUsed = false;
  TdxNotifyEvent::TToken FChangingToken = 0;
  TdxNativeImageChangedEvent::TToken FChangedToken = 0;
  bool FSubscribed = false;
  // The model updates the changing events opened that the changed events close.
  int32_t FOpenUpdateCount = 0;
};

class TdxImageScaleCalculator {
public:
  // 100 x AActual / max(1, AOriginal), at least 1; ADefault for a non-positive AActual.
  static float GetScale(int32_t AActual, int32_t AOriginal, float ADefault);
  static TdxSizeF GetScale(const TdxSize& AActualSize, const TdxSize& AOriginalSize, float ADefault);
};

// An inline object's actual size: its original size times its scales (percent),
// exact and rounded.
TdxSizeF ScaledSize(const TdxSize& AOriginalSize, float AScaleX, float AScaleY);
TdxSize RoundedSize(const TdxSizeF& ASize);
