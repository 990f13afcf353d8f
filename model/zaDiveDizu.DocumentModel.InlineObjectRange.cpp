/*
 * Keeps a picture run's size in step with its image. The constructor clones the image into the
 * model's cache and takes the original size from it; AfterRunInserted and BeforeRunRemoved then
 * switch the two image event handlers on and off. A changing event opens a model update, and the
 * changed event works out the new size, hands it to the run, reports the change and closes that
 * update. The functions at the end convert between actual sizes and percent scales.
 */
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <algorithm>
#include <cmath>

// ---- TdxCustomObjectContent ----

TdxCustomDocumentModel* TdxCustomObjectContent::GetDocumentModel() const {
  return GetRunPieceTable()->DocumentModel();
}

TdxParagraphBase* TdxCustomObjectContent::GetParagraph() const { return FRun->Paragraph(); }

TdxCustomPieceTable* TdxCustomObjectContent::GetRunPieceTable() const { return FRun->GetPieceTable(); }

// ---- TdxPictureFloatingObjectContent ----

TdxPictureFloatingObjectContent::TdxPictureFloatingObjectContent(IdxPictureContainerRun& ARun,
                                                                 const TdxOfficeImageReference& AImage)
    : TdxCustomObjectContent(ARun.GetRun()), FPictureContainerRun(&ARun) {
  auto& model = static_cast<TdxSimpleDocumentModel&>(*ARun.GetDocumentModel());
  FImage = AImage.Clone(&model.ImageCache());
  // Needs both FImage and the container run, so it comes last. EnsureNonZeroSize lifts an empty
  // side first; a 0 would make SetOriginalSize throw out of the constructor.
  SetOriginalSize(CalculateOriginalSize());
}

TdxPictureFloatingObjectContent::~TdxPictureFloatingObjectContent() { UnsubscribePicturePropertiesEvents(); }

TdxSize TdxPictureFloatingObjectContent::CalculateOriginalSize() const {
  return TdxOfficeImage::EnsureNonZeroSize(
      FImage->CalculateImageSizeInModelUnits(FPictureContainerRun->GetDocumentModel()->UnitConverter()));
}

void TdxPictureFloatingObjectContent::SetOriginalSize(const TdxSize& AValue) {
  if (AValue.cx <= 0 || AValue.cy <= 0) TzaDiveDizuExceptions::ThrowArgumentException(u"OriginalSize", AValue);
  FOriginalSize = AValue;
}

std::unique_ptr<TdxCustomObjectContent> TdxPictureFloatingObjectContent::Clone(
    TdxTextRunBase& ARun, TdxCustomDocumentModelCopyManager&) {
  auto* container = dynamic_cast<IdxPictureContainerRun*>(&ARun);
  if (!container) TzaDiveDizuExceptions::ThrowInternalException();
  // Going through the constructor puts the image into the cache of ARun's model and works out the
  // original size anew. Events stay off until AfterRunInserted.
  return std::make_unique<TdxPictureFloatingObjectContent>(*container, *FImage);
}

void TdxPictureFloatingObjectContent::AfterRunInserted() {
  // Drops earlier handlers first: a second call would otherwise overwrite the tokens and leave
  // handlers that hold this and can no longer be removed.
  UnsubscribePicturePropertiesEvents();
  SubscribePicturePropertiesEvents();
}

void TdxPictureFloatingObjectContent::BeforeRunRemoved() { UnsubscribePicturePropertiesEvents(); }

void TdxPictureFloatingObjectContent::SubscribePicturePropertiesEvents() {
  FChangingToken = FImage->OnNativeImageChanging().Add([this](void*) { OnImageChanging(); });
  FChangedToken = FImage->OnNativeImageChanged().Add(
      [this](void*, const TdxNativeImageChangedEventArgs& AArgs) { OnImageChanged(AArgs); });
  FSubscribed = true;
}

void TdxPictureFloatingObjectContent::UnsubscribePicturePropertiesEvents() {
  if (!FSubscribed) return;
  FImage->OnNativeImageChanging().Remove(FChangingToken);
  FImage->OnNativeImageChanged().Remove(FChangedToken);
  FSubscribed = false;
}

void TdxPictureFloatingObjectContent::OnImageChanging() {
  TdxCustomDocumentModel& model = *GetDocumentModel();
  if (model.IsDestroying()) return;
  model.BeginUpdate();
  // A count, not a flag: two changing events open two updates and need two changed events to close
  // them.
  ++FOpenUpdateCount;
}

void TdxPictureFloatingObjectContent::OnImageChanged(const TdxNativeImageChangedEventArgs& AArgs) {
  TdxCustomDocumentModel& model = *GetDocumentModel();
  if (model.IsDestroying()) return;
  TryFinally(
      [&] {
        if (FImage->Image()) model.WithoutHistory([&] { HandleImageChanged(AArgs); });
      },
      [&] {
        // A changed event without a counted changing event, for example when the handlers were
        // added between the two, has no update to close.
        if (FOpenUpdateCount == 0) return;
        --FOpenUpdateCount;
        model.EndUpdate();
      });
}

void TdxPictureFloatingObjectContent::HandleImageChanged(const TdxNativeImageChangedEventArgs& AArgs) {
  TdxTextRunBase* run = FPictureContainerRun->GetRun();
  TdxCustomPieceTable* pieceTable = run->GetPieceTable();
  const int32_t runIndex = pieceTable ? pieceTable->Runs()->IndexOf(run) : -1;
  // A run that is not in its piece table has no index to report, so its sizes stay as they are.
  if (runIndex < 0) return;
  FOriginalSize = CalculateOriginalSize();
  const TdxSize actualSize = CalculateActualSize(AArgs.DesiredImageSizeInTwips());
  if (!(actualSize == FPictureContainerRun->GetActualSize())) FPictureContainerRun->SetActualSizeInternal(actualSize);
  // Comes second, so the size wanted after loading wins over the size from the event.
  if (FImage->GetIsLoaded() && FImage->GetShouldSetDesiredSizeAfterLoad())
    FPictureContainerRun->SetActualSize(FImage->GetDesiredSizeAfterLoad());
  pieceTable->ApplyChangesCore(FPictureContainerRun->GetBatchUpdateChangeActions(), runIndex, runIndex);
}

TdxSize TdxPictureFloatingObjectContent::CalculateActualSize(const TdxSize& ASize) const {
  TdxCustomDocumentModel& model = *FPictureContainerRun->GetDocumentModel();
  // With no side given, the scales apply: 50 percent of 300 gives 150, while 0.1 percent of 300
  // rounds to 0 and is raised to 1. A scale of 0 or less leaves the natural side unchanged.
  if (ASize.cx <= 0 && ASize.cy <= 0) {
    const TdxSize natural =
        FIsScreenDpiUsed
            ? model.UnitConverter().PixelsToModelUnits(FImage->GetSizeInPixels(), model.ScreenDpiX(), model.ScreenDpiY())
            : FImage->CalculateImageSizeInModelUnits(model.UnitConverter());
    const auto scaled = [](float AScale, int32_t ASide) {
      if (AScale > 0 || std::isnan(AScale))
        return std::max(TdxRounding::Round(AScale * static_cast<float>(ASide) / 100), 1);
      return ASide;
    };
    return {scaled(FPictureContainerRun->GetScaleX(), natural.cx), scaled(FPictureContainerRun->GetScaleY(), natural.cy)};
  }
  TdxSize result = model.UnitConverter().TwipsToModelUnits(ASize);
  const TdxSize imageSize = FImage->GetSizeInOriginalUnits();
  // For an image of 400 x 200 the ratio is 2, so a given width of 300 model units gets a height of
  // 150. An image without height counts as square.
  const double ratio = imageSize.cy > 0 ? static_cast<double>(imageSize.cx) / imageSize.cy : 1.0;
  if (result.cx <= 0) result.cx = TdxRounding::Round(result.cy * ratio);
  if (result.cy <= 0) result.cy = TdxRounding::Round(result.cx / ratio);
  return result;
}

// ---- TdxImageScaleCalculator ----

float TdxImageScaleCalculator::GetScale(int32_t AActual, int32_t AOriginal, float ADefault) {
  if (AActual <= 0) return std::max(ADefault, 1.0f);
  // An actual side of 150 for an original of 300 gives 50; 1 for 300 gives 0.33 and is raised to
  // 1.
  return std::max(100.0f * static_cast<float>(AActual) / static_cast<float>(std::max(1, AOriginal)), 1.0f);
}

TdxSizeF TdxImageScaleCalculator::GetScale(const TdxSize& AActualSize, const TdxSize& AOriginalSize, float ADefault) {
  return {GetScale(AActualSize.cx, AOriginalSize.cx, ADefault), GetScale(AActualSize.cy, AOriginalSize.cy, ADefault)};
}

TdxSizeF ScaledSize(const TdxSize& AOriginalSize, float AScaleX, float AScaleY) {
  return {AScaleX * static_cast<float>(AOriginalSize.cx) / 100, AScaleY * static_cast<float>(AOriginalSize.cy) / 100};
}

// No lower limit here: 0.3 becomes 0, whereas the scaled sides in CalculateActualSize stay at 1 or
// more.
TdxSize RoundedSize(const TdxSizeF& ASize) { return {TdxRounding::Round(ASize.cx), TdxRounding::Round(ASize.cy)}; }
