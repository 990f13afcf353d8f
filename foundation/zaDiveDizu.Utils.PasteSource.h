/*
 * Gives paste code one interface over the clipboard, a data object or no source. The base class
 * builds the text read on the virtual byte read: it calls the derived GetData and decodes the
 * result, so a new source has to supply just GetData and ContainsData. The clipboard source also
 * overrides the text read.
 */
#pragma once

#include "foundation/zaDiveDizu.Utils.DataObject.h"

#include <memory>

// The read side of a paste: the clipboard, a dropped data object, or nothing.
class IdxPasteSource {
public:
  virtual ~IdxPasteSource() = default;
  virtual TdxBytes GetData(const TdxString& AFormat, bool AutoConvert) = 0;
  virtual TdxString GetDataAsText(const TdxString& AFormat, bool AutoConvert) = 0;
  virtual bool ContainsData(const TdxString& AFormat, bool AutoConvert) = 0;
};

class TdxPasteSource : public IdxPasteSource {
public:
  // The bytes read as the item class registered for the format reads them.
  TdxString GetDataAsText(const TdxString& AFormat, bool AutoConvert) override;
};

class TdxClipboardPasteSource : public TdxPasteSource {
public:
  // The conversion flag is dropped: the clipboard is asked by format alone.
  TdxBytes GetData(const TdxString& AFormat, bool) override { return TdxClipboard::GetData(AFormat); }
  TdxString GetDataAsText(const TdxString& AFormat, bool AutoConvert) override;
  bool ContainsData(const TdxString& AFormat, bool) override { return TdxClipboard::ContainsData(AFormat); }
};

// Stands in for a missing source, so callers need no null check; its empty bytes make the
// inherited text read return an empty string before an item is created.
class TdxEmptyPasteSource : public TdxPasteSource {
public:
  TdxBytes GetData(const TdxString&, bool) override { return {}; }
  bool ContainsData(const TdxString&, bool) override { return false; }
};

// Shares ownership of the data object, which may be null or replaced between reads. While it is
// null, reads give the same results as the empty source.
class TdxDataObjectPasteSource : public TdxPasteSource {
public:
  explicit TdxDataObjectPasteSource(std::shared_ptr<IdxDataObject> ADataObject = nullptr)
      : FDataObject(std::move(ADataObject)) {}

  const std::shared_ptr<IdxDataObject>& DataObject() const { return FDataObject; }
  void SetDataObject(std::shared_ptr<IdxDataObject> AValue) { FDataObject = std::move(AValue); }

  TdxBytes GetData(const TdxString& AFormat, bool AutoConvert) override {
    return FDataObject ? FDataObject->GetData(AFormat, AutoConvert) : TdxBytes();
  }
  bool ContainsData(const TdxString& AFormat, bool AutoConvert) override {
    return FDataObject && FDataObject->ContainsData(AFormat, AutoConvert);
  }

private:
  std::shared_ptr<IdxDataObject> FDataObject;
};

// Clipboard text as the paste commands carry it; the HTML reader derives its own.
class TdxClipboardStringContent {
public:
  explicit TdxClipboardStringContent(TdxString AContent) : FStringContent(std::move(AContent)) {}
  virtual ~TdxClipboardStringContent() = default;
  const TdxString& StringContent() const { return FStringContent; }
  void SetStringContent(TdxString AValue) { FStringContent = std::move(AValue); }

private:
  TdxString FStringContent;
};
