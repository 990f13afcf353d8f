#pragma once

// Pictures of a story as the document API sees them: inline pictures and floating
// objects whose content is a picture. The collection keeps no list; it walks the
// story's runs on every call, so it is never out of step.

#include "api/zaDiveDizu.NativeCollections.h"

#include <functional>
#include <memory>

class IdxPictureContainerRun;
class TdxDocumentModel;
class TdxOfficeImageReference;
class TdxNativeSubDocument;
class TdxTextRunBase;

class TdxNativeDocumentImage : public IzaDiveDizuDocumentImage {
public:
  // A one-character range over the run at ARunIndex of ADocument's story.
  TdxNativeDocumentImage(TdxNativeSubDocument* ADocument, int32_t ARunIndex);

  // None for a run that holds no picture.
  static TdxApiRef<IzaDiveDizuDocumentImage> TryCreate(TdxNativeSubDocument* ADocument, TdxTextRunBase* ARun,
                                                       int32_t ARunIndex);
  static bool CanCreateImage(TdxTextRunBase* ARun);
  // AImage read into the document's image cache (an equal cached image is shared).
  static std::unique_ptr<TdxOfficeImageReference> CreateImage(TdxDocumentModel& AModel, const TdxSmartImage& AImage);

  TdxSmartImage* GetImage() const override;
  bool GetLockAspectRatio() const override;
  TdxSizeF GetOriginalSize() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override { return FRange; }
  float GetScaleX() const override;
  float GetScaleY() const override;
  TdxSizeF GetSize() const override;
  std::u16string GetUri() const override;
  void SetLockAspectRatio(bool AValue) override;
  void SetScaleX(float AValue) override;
  void SetScaleY(float AValue) override;
  void SetSize(const TdxSizeF& AValue) override;
  void SetUri(const std::u16string& AValue) override;

private:
  IdxPictureContainerRun& Run() const;
  // The percent scales of an inline picture or of a floating object.
  void SetScale(float AValue, bool AHorizontal);

  TdxNativeSubDocument* FDocument;  // not owned
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
};

class TdxNativeDocumentImageCollection : public IzaDiveDizuDocumentImageCollection {
public:
  // No filter range: every picture of the story.
  TdxNativeDocumentImageCollection(TdxNativeSubDocument* ADocument, TdxApiRef<IzaDiveDizuDocumentRange> ARange = {})
      : FDocument(ADocument), FRange(std::move(ARange)) {}

  TdxApiRef<IzaDiveDizuDocumentImage> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  TdxApiRef<IzaDiveDizuReadOnlyDocumentImageCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  TdxApiRef<IzaDiveDizuDocumentImage> Append(const TdxSmartImage* AImage) override;
  TdxApiRef<IzaDiveDizuDocumentImage> Insert(const IzaDiveDizuDocumentPosition* APos,
                                             const TdxSmartImage* AImage) override;

private:
  using TVisitor = std::function<bool(const TdxApiRef<IzaDiveDizuDocumentImage>&)>;
  // AVisitor sees each picture that passes the filter until it answers false.
  void ProcessImages(const TVisitor& AVisitor) const;
  bool CanProcessImage(const IzaDiveDizuDocumentImage* AImage) const;

  TdxNativeSubDocument* FDocument;  // not owned
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
};
