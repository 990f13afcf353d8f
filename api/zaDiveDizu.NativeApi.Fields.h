#pragma once

// The public objects of a story's fields, pictures and range permissions, and the
// options of a mail merge (included by zaDiveDizu.NativeApi.h).

#include "api/zaDiveDizu.NativeApi.h"
#include "platform/Platform.Geometry.h"

#include <memory>
#include <string>

class TdxMailMergeDataSource;
class TdxMailMergeOptions;
class TdxSmartImage;

class IzaDiveDizuField : public virtual IzaDiveDizuInterface {
public:
  // The code text, without the field's marks.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetCodeRange() const = 0;
  virtual bool GetLocked() const = 0;
  // Empty for a field at the top level.
  virtual TdxApiRef<IzaDiveDizuField> GetParent() const = 0;
  // The whole field with its marks.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
  // The result text, without the end mark.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetResultRange() const = 0;
  virtual bool GetShowCodes() const = 0;
  virtual void SetLocked(bool AValue) = 0;
  virtual void SetShowCodes(bool AValue) = 0;
  virtual void Update() = 0;
};

class IzaDiveDizuReadOnlyFieldCollection : public virtual IdxReadOnlyList<IzaDiveDizuField> {
public:
  // The fields lying wholly in ARange, as new wrappers that do not follow the story.
  virtual TdxApiRef<IzaDiveDizuReadOnlyFieldCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
};

class IzaDiveDizuFieldCollection : public virtual IzaDiveDizuReadOnlyFieldCollection {
public:
  // The range's text becomes the code of a new field.
  virtual TdxApiRef<IzaDiveDizuField> CreateField(const IzaDiveDizuDocumentRange* ACodeRange) = 0;
  // ACode goes in at AStart and becomes a field's code; one undo step.
  virtual TdxApiRef<IzaDiveDizuField> CreateField(const IzaDiveDizuDocumentPosition* AStart,
                                                  const std::u16string& ACode) = 0;
  virtual void Update() = 0;
};

// Sizes are (width, height) in the API's unit; scales are factors, 1 for 100 %.
class IzaDiveDizuDocumentImage : public virtual IzaDiveDizuInterface {
public:
  // The model's picture, loaded to the end.
  virtual TdxSmartImage* GetImage() const = 0;
  virtual bool GetLockAspectRatio() const = 0;
  virtual TdxSizeF GetOriginalSize() const = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
  virtual float GetScaleX() const = 0;
  virtual float GetScaleY() const = 0;
  virtual TdxSizeF GetSize() const = 0;
  virtual std::u16string GetUri() const = 0;
  virtual void SetLockAspectRatio(bool AValue) = 0;
  virtual void SetScaleX(float AValue) = 0;
  virtual void SetScaleY(float AValue) = 0;
  virtual void SetSize(const TdxSizeF& AValue) = 0;
  virtual void SetUri(const std::u16string& AValue) = 0;
};

class IzaDiveDizuReadOnlyDocumentImageCollection : public virtual IdxReadOnlyList<IzaDiveDizuDocumentImage> {
public:
  // The pictures whose run starts inside ARange.
  virtual TdxApiRef<IzaDiveDizuReadOnlyDocumentImageCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
};

class IzaDiveDizuDocumentImageCollection : public virtual IzaDiveDizuReadOnlyDocumentImageCollection {
public:
  // Empty for no picture; a picture the reader cannot take raises before anything changes.
  virtual TdxApiRef<IzaDiveDizuDocumentImage> Append(const TdxSmartImage* AImage) = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentImage> Insert(const IzaDiveDizuDocumentPosition* APos,
                                                     const TdxSmartImage* AImage) = 0;
};

class IzaDiveDizuRangePermission : public virtual IzaDiveDizuInterface {
public:
  virtual std::u16string GetGroup() const = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
  virtual std::u16string GetUserName() const = 0;
  virtual void SetGroup(const std::u16string& AValue) = 0;
  virtual void SetUserName(const std::u16string& AValue) = 0;
};

class IzaDiveDizuRangePermissionCollection : public virtual IzaDiveDizuList<IzaDiveDizuRangePermission> {
public:
  // A new permission over ARange, not added to the collection.
  virtual TdxApiRef<IzaDiveDizuRangePermission> CreateRangePermission(const IzaDiveDizuDocumentRange* ARange) = 0;
};

// Held by the servers through a shared pointer, so not reference-counted.
class IzaDiveDizuMailMergeOptions {
public:
  virtual ~IzaDiveDizuMailMergeOptions() = default;
  virtual bool GetCopyTemplateStyles() const = 0;
  virtual TdxMailMergeDataSource* GetDataSource() const = 0;
  virtual bool GetHeaderFooterLinkToPrevious() const = 0;
  virtual TzaDiveDizuMergeMode GetMergeMode() const = 0;
  virtual TzaDiveDizuMergeRecords GetMergeRecords() const = 0;
  virtual void SetCopyTemplateStyles(bool AValue) = 0;
  virtual void SetDataSource(TdxMailMergeDataSource* AValue) = 0;
  virtual void SetHeaderFooterLinkToPrevious(bool AValue) = 0;
  virtual void SetMergeMode(TzaDiveDizuMergeMode AValue) = 0;
  virtual void SetMergeRecords(TzaDiveDizuMergeRecords AValue) = 0;
};
