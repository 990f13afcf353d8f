#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.DataObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using TdxBytes = std::vector<uint8_t>;

// One format's value held by an in-memory data object.
class TdxDataObjectItem {
public:
  using TCreate = std::unique_ptr<TdxDataObjectItem> (*)();

  virtual ~TdxDataObjectItem() = default;
  // A new item of the class registered for the format name.
  static std::unique_ptr<TdxDataObjectItem> CreateDataObjectItem(const TdxString& AFormat);

  // Takes as many bytes of AData as make up the value.
  void SetData(const TdxBytes& AData) { CopyData(AData.data(), GetSize(AData)); }
  void CopyData(const uint8_t* P, size_t ASize) { FData.assign(P, P + ASize); }
  void GetData(TdxBytes& ADest) const { ADest = FData; }
  const TdxBytes& Data() const { return FData; }
  TdxString AsString() const { return GetAsString(); }

protected:
  virtual size_t GetSize(const TdxBytes& AData) const = 0;
  virtual TdxString GetAsString() const = 0;

private:
  TdxBytes FData;
};

// 8-bit text in the ANSI code page, up to the first zero byte.
class TdxDataObjectAnsiItem : public TdxDataObjectItem {
public:
  static std::unique_ptr<TdxDataObjectItem> Create() { return std::make_unique<TdxDataObjectAnsiItem>(); }

protected:
  size_t GetSize(const TdxBytes& AData) const override;
  TdxString GetAsString() const override;
};

// UTF-16LE text, up to the first zero unit.
class TdxDataObjectUnicodeItem : public TdxDataObjectItem {
public:
  static std::unique_ptr<TdxDataObjectItem> Create() { return std::make_unique<TdxDataObjectUnicodeItem>(); }

protected:
  size_t GetSize(const TdxBytes& AData) const override;
  TdxString GetAsString() const override;
};

using TdxDataObjectItemClass = TdxDataObjectItem::TCreate;

// The process-wide table of format names, their clipboard identifiers and item
// classes, built on first use: the five named formats are registered in their
// fixed order then.
class TdxClipboardFormats {
public:
  static TdxClipboardFormats& Instance();

  uint16_t CF_RTF = 0;
  uint16_t CF_XMLSpreadsheet = 0;
  uint16_t CF_SuppressStoreImageSize = 0;
  uint16_t CF_RTFWithoutObjects = 0;
  uint16_t CF_MsSourceUrl = 0;
  uint16_t CF_HTML = 255;  // the HTML reader registers "HTML Format" and sets it

  std::optional<uint16_t> FormatId(const TdxString& AName) const;
  // The name of an identifier (each identifier stands under one name only).
  std::optional<TdxString> CFToFormat(uint16_t AId) const;
  TdxDataObjectItemClass ItemClass(const TdxString& AName) const;
  void SetFormat(const TdxString& AName, uint16_t AId);
  void SetItemClass(const TdxString& AName, TdxDataObjectItemClass AItemClass);
  // The descriptor of a format: content, all indexes, a memory block.
  static TFormatEtc FormatEtc(uint16_t AId) { return TFormatEtc{AId, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

private:
  TdxClipboardFormats();

  std::vector<std::pair<TdxString, uint16_t>> FFormats;
  std::vector<std::pair<TdxString, TdxDataObjectItemClass>> FFormatDataObjectItems;
};

// The engine's operations on the system clipboard.
class TdxClipboard {
public:
  static uint32_t RegisterFormat(const TdxString& AName, TdxDataObjectItemClass AItemClass = nullptr);
  static bool ContainsData(const TdxString& AName);
  static bool ContainsData(uint16_t AId);
  static bool CanGetDataAsText(const TdxString& AName);
  static TdxString GetDataAsText(const TdxString& AName);
  // A format that reads as text comes back as ANSI bytes; any other as its block.
  static TdxBytes GetData(const TdxString& AName);
  static TdxBytes GetRtf();
  static std::string GetSuppressStoreImageSize();
  static TdxString GetUnicodeText();
  static void SetRtf(const TdxBytes& ABytes);
  static void SetRtfWithoutObjects(const TdxBytes& ABytes);
  static void SetUnicodeText(const TdxString& AText);
  static void Open();
  static void Close();
};

// A data object of the engine: the platform's data exchange plus exchange by
// format name. Values are bytes; "UnicodeText" carries UTF-16 units.
class IdxDataObject : public IDataObject {
public:
  using IDataObject::GetData;
  using IDataObject::SetData;
  virtual bool ContainsData(const TdxString& AFormat, bool AutoConvert) = 0;
  virtual TdxBytes GetData(const TdxString& AFormat, bool AutoConvert) = 0;
  void SetData(const TdxString& AFormat, const TdxBytes& AData) { SetData(AFormat, true, AData); }
  virtual void SetData(const TdxString& AFormat, bool AutoConvert, const TdxBytes& AData) = 0;
  virtual std::vector<TdxString> GetFormats(bool AutoConvert) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

// The system clipboard behind the interface: it writes the two RTF formats and
// the Unicode text and ignores everything else.
class TdxDataStore : public IdxDataObject {
public:
  using IdxDataObject::GetData;
  using IdxDataObject::SetData;
  bool ContainsData(const TdxString& AFormat, bool AutoConvert) override;
  TdxBytes GetData(const TdxString&, bool) override { return {}; }
  void SetData(const TdxString& AFormat, bool AutoConvert, const TdxBytes& AData) override;
  std::vector<TdxString> GetFormats(bool) override { return {}; }
  void Open() override { TdxClipboard::Open(); }
  void Close() override { TdxClipboard::Close(); }

  THResult GetData(const TFormatEtc&, TStgMedium&) override { return S_FALSE; }
  THResult GetDataHere(const TFormatEtc&, TStgMedium&) override { return S_FALSE; }
  THResult QueryGetData(const TFormatEtc&) override { return S_FALSE; }
  THResult GetCanonicalFormatEtc(const TFormatEtc&, TFormatEtc&) override { return S_FALSE; }
  THResult SetData(const TFormatEtc&, TStgMedium&, bool) override { return S_FALSE; }
  THResult EnumFormatEtc(uint32_t, std::shared_ptr<IEnumFORMATETC>& AEnum) override;
  THResult DAdvise(const TFormatEtc&, uint32_t, std::shared_ptr<void>, uint32_t&) override { return S_FALSE; }
  THResult DUnadvise(uint32_t) override { return S_FALSE; }
  THResult EnumDAdvise(std::shared_ptr<void>& AEnum) override;
};

// Hands the platform's data exchange on to the object behind it. The enumerators
// start empty, so a target that fails without setting one leaves none behind.
template <class TTarget>
class TdxForwardingDataObject : public IdxDataObject {
public:
  using IdxDataObject::GetData;
  using IdxDataObject::SetData;

  THResult GetData(const TFormatEtc& AFormat, TStgMedium& AMedium) override {
    return FTarget->GetData(AFormat, AMedium);
  }
  THResult GetDataHere(const TFormatEtc& AFormat, TStgMedium& AMedium) override {
    return FTarget->GetDataHere(AFormat, AMedium);
  }
  THResult QueryGetData(const TFormatEtc& AFormat) override { return FTarget->QueryGetData(AFormat); }
  THResult GetCanonicalFormatEtc(const TFormatEtc& AFormat, TFormatEtc& AOut) override {
    return FTarget->GetCanonicalFormatEtc(AFormat, AOut);
  }
  THResult SetData(const TFormatEtc& AFormat, TStgMedium& AMedium, bool ARelease) override {
    return FTarget->SetData(AFormat, AMedium, ARelease);
  }
  THResult EnumFormatEtc(uint32_t ADirection, std::shared_ptr<IEnumFORMATETC>& AEnum) override {
    AEnum.reset();
    return FTarget->EnumFormatEtc(ADirection, AEnum);
  }
  THResult DAdvise(const TFormatEtc& AFormat, uint32_t AAdvf, std::shared_ptr<void> ASink,
                   uint32_t& AConnection) override {
    return FTarget->DAdvise(AFormat, AAdvf, std::move(ASink), AConnection);
  }
  THResult DUnadvise(uint32_t AConnection) override { return FTarget->DUnadvise(AConnection); }
  THResult EnumDAdvise(std::shared_ptr<void>& AEnum) override {
    AEnum.reset();
    return FTarget->EnumDAdvise(AEnum);
  }

protected:
  explicit TdxForwardingDataObject(std::shared_ptr<TTarget> ATarget) : FTarget(std::move(ATarget)) {}
  TTarget& Target() const { return *FTarget; }

private:
  std::shared_ptr<TTarget> FTarget;
};

// The data object of a copy: everything goes to the clipboard store.
class TdxDataObject : public TdxForwardingDataObject<IdxDataObject> {
public:
  using IdxDataObject::GetData;
  using IdxDataObject::SetData;
  TdxDataObject() : TdxForwardingDataObject(std::make_shared<TdxDataStore>()) {}

  bool ContainsData(const TdxString& AFormat, bool AutoConvert) override {
    return Target().ContainsData(AFormat, AutoConvert);
  }
  TdxBytes GetData(const TdxString&, bool) override { return {}; }
  void SetData(const TdxString& AFormat, bool AutoConvert, const TdxBytes& AData) override {
    Target().SetData(AFormat, AutoConvert, AData);
  }
  std::vector<TdxString> GetFormats(bool) override { return {}; }
  void Open() override { Target().Open(); }
  void Close() override { Target().Close(); }
};

// The in-memory object handed to drag and drop. Data set outside an Open ... Close
// bracket replaces everything held; inside, formats accumulate.
class TdxDragAndDropDataObject : public IdxDataObject, public std::enable_shared_from_this<TdxDragAndDropDataObject> {
public:
  using IdxDataObject::GetData;
  using IdxDataObject::SetData;
  bool ContainsData(const TdxString& AFormat, bool AutoConvert) override;
  TdxBytes GetData(const TdxString& AFormat, bool AutoConvert) override;
  void SetData(const TdxString& AKey, bool AutoConvert, const TdxBytes& AData) override;
  std::vector<TdxString> GetFormats(bool AutoConvert) override;
  void Open() override { ++FLockCount; }
  void Close() override { --FLockCount; }

  THResult GetData(const TFormatEtc& AFormat, TStgMedium& AMedium) override;
  THResult GetDataHere(const TFormatEtc&, TStgMedium&) override { return E_NOTIMPL; }
  THResult QueryGetData(const TFormatEtc& AFormat) override;
  THResult GetCanonicalFormatEtc(const TFormatEtc&, TFormatEtc&) override { return E_NOTIMPL; }
  THResult SetData(const TFormatEtc& AFormat, TStgMedium& AMedium, bool ARelease) override;
  THResult EnumFormatEtc(uint32_t ADirection, std::shared_ptr<IEnumFORMATETC>& AEnum) override;
  THResult DAdvise(const TFormatEtc&, uint32_t, std::shared_ptr<void>, uint32_t&) override { return E_NOTIMPL; }
  THResult DUnadvise(uint32_t) override { return E_NOTIMPL; }
  THResult EnumDAdvise(std::shared_ptr<void>& AEnum) override;

private:
  const TdxDataObjectItem* Find(const TdxString& AFormat) const;
  void Check();

  int32_t FLockCount = 0;
  std::vector<std::pair<TdxString, std::unique_ptr<TdxDataObjectItem>>> FDataObjects;
};

// A data object received from a drop source.
class TdxDragAndDropExternalDataObject : public TdxForwardingDataObject<IDataObject> {
public:
  using IdxDataObject::GetData;
  using IdxDataObject::SetData;
  explicit TdxDragAndDropExternalDataObject(std::shared_ptr<IDataObject> ADataObject)
      : TdxForwardingDataObject(std::move(ADataObject)) {}

  bool ContainsData(const TdxString& AFormat, bool AutoConvert) override;
  TdxBytes GetData(const TdxString& AFormat, bool AutoConvert) override;
  void SetData(const TdxString&, bool, const TdxBytes&) override {}
  std::vector<TdxString> GetFormats(bool) override { return {}; }
  void Open() override {}
  void Close() override {}
};

// The descriptors of the formats of an engine data object that have identifiers.
class TdxEnumFormatEtc : public TdxFormatEtcEnumerator {
public:
  explicit TdxEnumFormatEtc(std::shared_ptr<IdxDataObject> ADataObject);
  THResult Clone(std::shared_ptr<IEnumFORMATETC>& ppenum) override;

private:
  std::shared_ptr<IdxDataObject> FDataObject;
};
