#include "foundation/zaDiveDizu.Utils.DataObject.h"

#include "platform/Platform.Clipboard.h"
#include "platform/Platform.Encoding.h"

#include <algorithm>
#include <array>

namespace {

const TdxEncoding& AnsiEncoding() {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(GetAnsiCodePage());
  return encoding ? *encoding : TdxEncoding::UTF8();
}

TdxBytes AnsiBytes(const TdxString& AText) {
  const std::string bytes = AnsiEncoding().GetBytes(AText);
  return {bytes.begin(), bytes.end()};
}

TdxString FromAnsi(const TdxBytes& ABytes) {
  return AnsiEncoding().GetString(std::string(ABytes.begin(), ABytes.end()));
}

TdxBytes Utf16Bytes(const TdxString& AText) {
  const std::string bytes = TdxEncoding::Unicode().GetBytes(AText);
  return {bytes.begin(), bytes.end()};
}

// The clipboard stays open between the calls that read one format.
template <class TAction>
auto WithClipboardOpen(TAction AAction) {
  struct TScope {
    TScope() { GetClipboard().Open(); }
    ~TScope() { GetClipboard().Close(); }
  } scope;
  return AAction(GetClipboard());
}

TdxBytes ReadBlock(uint16_t AId) {
  return WithClipboardOpen([AId](IdxClipboard& AClipboard) { return AClipboard.GetData(AId); });
}

// "FileDrop": zero-separated paths, so the whole block is the value.
class TdxDataObjectFileDropItem : public TdxDataObjectUnicodeItem {
public:
  static std::unique_ptr<TdxDataObjectItem> Create() { return std::make_unique<TdxDataObjectFileDropItem>(); }

protected:
  size_t GetSize(const TdxBytes& AData) const override { return AData.size(); }
};

}  // namespace

size_t TdxDataObjectAnsiItem::GetSize(const TdxBytes& AData) const {
  return static_cast<size_t>(std::find(AData.begin(), AData.end(), 0) - AData.begin());
}

TdxString TdxDataObjectAnsiItem::GetAsString() const {
  return FromAnsi(Data());
}

size_t TdxDataObjectUnicodeItem::GetSize(const TdxBytes& AData) const {
  size_t size = 0;
  while (size + 1 < AData.size() && (AData[size] != 0 || AData[size + 1] != 0)) size += 2;
  return size;
}

TdxString TdxDataObjectUnicodeItem::GetAsString() const {
  return TdxEncoding::Unicode().GetString(std::string(Data().begin(), Data().end()));
}

std::unique_ptr<TdxDataObjectItem> TdxDataObjectItem::CreateDataObjectItem(const TdxString& AFormat) {
  return TdxClipboardFormats::Instance().ItemClass(AFormat)();
}

TdxClipboardFormats& TdxClipboardFormats::Instance() {
  static TdxClipboardFormats instance;
  return instance;
}

TdxClipboardFormats::TdxClipboardFormats() {
  const auto registered = [](const char16_t* AName) { return static_cast<uint16_t>(RegisterClipboardFormat(AName)); };
  CF_RTF = registered(u"Rich Text Format");
  CF_XMLSpreadsheet = registered(u"XML Spreadsheet");
  CF_SuppressStoreImageSize = registered(u"SuppressStoreImageSize");
  CF_RTFWithoutObjects = registered(u"Rich Text Format Without Objects");
  CF_MsSourceUrl = registered(u"msSourceUrl");
  FFormats = {
      {u"Text", 1},
      {u"UnicodeText", 13},
      {u"DeviceIndependentBitmap", 8},
      {u"Bitmap", 2},
      {u"EnhancedMetafile", 14},
      {u"MetaFilePict", 3},
      {u"SuppressStoreImageSize", CF_SuppressStoreImageSize},
      {u"DataInterchangeFormat", 5},
      {u"TaggedImageFileFormat", 6},
      {u"OEMText", 7},
      {u"Palette", 9},
      {u"PenData", 10},
      {u"RiffAudio", 11},
      {u"WaveAudio", 12},
      {u"FileDrop", 15},
      {u"Locale", 16},
      {u"HTML Format", CF_HTML},
      {u"Rich Text Format", CF_RTF},
      {u"Rich Text Format Without Objects", CF_RTFWithoutObjects},
      {u"XML Spreadsheet", CF_XMLSpreadsheet},
      {u"msSourceUrl", CF_MsSourceUrl},
  };
  FFormatDataObjectItems = {
      {u"Text", TdxDataObjectAnsiItem::Create},
      {u"SuppressStoreImageSize", TdxDataObjectAnsiItem::Create},
      {u"Rich Text Format", TdxDataObjectAnsiItem::Create},
      {u"Rich Text Format Without Objects", TdxDataObjectAnsiItem::Create},
      {u"UnicodeText", TdxDataObjectUnicodeItem::Create},
      {u"FileDrop", TdxDataObjectFileDropItem::Create},
  };
}

std::optional<uint16_t> TdxClipboardFormats::FormatId(const TdxString& AName) const {
  for (const auto& [name, id] : FFormats)
    if (name == AName) return id;
  return std::nullopt;
}

std::optional<TdxString> TdxClipboardFormats::CFToFormat(uint16_t AId) const {
  for (const auto& [name, id] : FFormats)
    if (id == AId) return name;
  return std::nullopt;
}

TdxDataObjectItemClass TdxClipboardFormats::ItemClass(const TdxString& AName) const {
  for (const auto& [name, itemClass] : FFormatDataObjectItems)
    if (name == AName) return itemClass;
  return TdxDataObjectUnicodeItem::Create;
}

void TdxClipboardFormats::SetFormat(const TdxString& AName, uint16_t AId) {
  for (auto& [name, id] : FFormats)
    if (name == AName) {
      id = AId;
      return;
    }
  FFormats.emplace_back(AName, AId);
}

void TdxClipboardFormats::SetItemClass(const TdxString& AName, TdxDataObjectItemClass AItemClass) {
  for (auto& [name, itemClass] : FFormatDataObjectItems)
    if (name == AName) {
      itemClass = AItemClass;
      return;
    }
  FFormatDataObjectItems.emplace_back(AName, AItemClass);
}

uint32_t TdxClipboard::RegisterFormat(const TdxString& AName, TdxDataObjectItemClass AItemClass) {
  const uint32_t id = RegisterClipboardFormat(AName);
  if ((id & 0xFFFF) == 0) return id;
  TdxClipboardFormats& formats = TdxClipboardFormats::Instance();
  formats.SetFormat(AName, static_cast<uint16_t>(id));
  if (AItemClass) formats.SetItemClass(AName, AItemClass);
  return id;
}

bool TdxClipboard::ContainsData(const TdxString& AName) {
  const std::optional<uint16_t> id = TdxClipboardFormats::Instance().FormatId(AName);
  return id && ContainsData(*id);
}

bool TdxClipboard::ContainsData(uint16_t AId) {
  return GetClipboard().HasFormat(AId);
}

bool TdxClipboard::CanGetDataAsText(const TdxString& AName) {
  static constexpr std::array<std::u16string_view, 5> TextFormats = {u"Text", u"UnicodeText", u"Rich Text Format",
                                                                     u"HTML Format", u"SuppressStoreImageSize"};
  return std::ranges::find(TextFormats, AName) != TextFormats.end();
}

TdxString TdxClipboard::GetDataAsText(const TdxString& AName) {
  if (AName == u"Text") return GetClipboard().GetText();
  if (AName == u"UnicodeText") return GetUnicodeText();
  if (AName == u"Rich Text Format") return FromAnsi(GetRtf());
  if (AName == u"SuppressStoreImageSize") {
    const std::string text = GetSuppressStoreImageSize();
    return FromAnsi(TdxBytes(text.begin(), text.end()));
  }
  return {};
}

TdxBytes TdxClipboard::GetData(const TdxString& AName) {
  if (!ContainsData(AName)) return {};
  // "HTML Format" counts its offsets in the bytes of its block: it comes as it is.
  if (CanGetDataAsText(AName) && AName != u"HTML Format") return AnsiBytes(GetDataAsText(AName));
  return ReadBlock(*TdxClipboardFormats::Instance().FormatId(AName));
}

TdxBytes TdxClipboard::GetRtf() {
  return ReadBlock(TdxClipboardFormats::Instance().CF_RTF);
}

std::string TdxClipboard::GetSuppressStoreImageSize() {
  const TdxBytes block = ReadBlock(TdxClipboardFormats::Instance().CF_SuppressStoreImageSize);
  return {block.begin(), block.end()};
}

TdxString TdxClipboard::GetUnicodeText() {
  const TdxBytes block = ReadBlock(TdxClipboardFormat::UnicodeText);
  TdxString text = TdxEncoding::Unicode().GetString(std::string(block.begin(), block.end()));
  if (const size_t zero = text.find(u'\0'); zero != TdxString::npos) text.resize(zero);
  return text;
}

void TdxClipboard::SetRtf(const TdxBytes& ABytes) {
  GetClipboard().SetData(TdxClipboardFormats::Instance().CF_RTF, ABytes);
}

void TdxClipboard::SetRtfWithoutObjects(const TdxBytes& ABytes) {
  GetClipboard().SetData(TdxClipboardFormats::Instance().CF_RTFWithoutObjects, ABytes);
}

void TdxClipboard::SetUnicodeText(const TdxString& AText) {
  TdxBytes bytes = Utf16Bytes(AText);
  bytes.push_back(0);
  bytes.push_back(0);
  GetClipboard().SetData(TdxClipboardFormat::UnicodeText, std::move(bytes));
}

void TdxClipboard::Open() {
  GetClipboard().Open();
}

void TdxClipboard::Close() {
  GetClipboard().Close();
}

bool TdxDataStore::ContainsData(const TdxString& AFormat, bool) {
  return TdxClipboard::ContainsData(AFormat);
}

void TdxDataStore::SetData(const TdxString& AFormat, bool, const TdxBytes& AData) {
  if (AFormat == u"Rich Text Format") return TdxClipboard::SetRtf(AData);
  if (AFormat == u"UnicodeText") {
    TdxDataObjectUnicodeItem text;
    text.SetData(AData);
    return TdxClipboard::SetUnicodeText(text.AsString());
  }
  if (AFormat == u"Rich Text Format Without Objects") return TdxClipboard::SetRtfWithoutObjects(AData);
}

THResult TdxDataStore::EnumFormatEtc(uint32_t, std::shared_ptr<IEnumFORMATETC>& AEnum) {
  AEnum.reset();
  return S_FALSE;
}

THResult TdxDataStore::EnumDAdvise(std::shared_ptr<void>& AEnum) {
  AEnum.reset();
  return S_FALSE;
}

const TdxDataObjectItem* TdxDragAndDropDataObject::Find(const TdxString& AFormat) const {
  for (const auto& [name, item] : FDataObjects)
    if (name == AFormat) return item.get();
  return nullptr;
}

bool TdxDragAndDropDataObject::ContainsData(const TdxString& AFormat, bool) {
  return Find(AFormat) != nullptr;
}

TdxBytes TdxDragAndDropDataObject::GetData(const TdxString& AFormat, bool) {
  const TdxDataObjectItem* item = Find(AFormat);
  return item ? item->Data() : TdxBytes();
}

void TdxDragAndDropDataObject::Check() {
  if (FLockCount == 0) FDataObjects.clear();
}

void TdxDragAndDropDataObject::SetData(const TdxString& AKey, bool, const TdxBytes& AData) {
  if (AData.empty()) return;
  Check();
  std::unique_ptr<TdxDataObjectItem> item = TdxDataObjectItem::CreateDataObjectItem(AKey);
  item->SetData(AData);
  std::erase_if(FDataObjects, [&AKey](const auto& AEntry) { return AEntry.first == AKey; });
  FDataObjects.emplace_back(AKey, std::move(item));
}

std::vector<TdxString> TdxDragAndDropDataObject::GetFormats(bool) {
  std::vector<TdxString> formats;
  for (const auto& entry : FDataObjects) formats.push_back(entry.first);
  return formats;
}

THResult TdxDragAndDropDataObject::QueryGetData(const TFormatEtc& AFormat) {
  const std::optional<TdxString> name = TdxClipboardFormats::Instance().CFToFormat(AFormat.cfFormat);
  if (!name) return S_FALSE;
  return Find(*name) ? S_OK : S_FALSE;
}

THResult TdxDragAndDropDataObject::GetData(const TFormatEtc& AFormat, TStgMedium& AMedium) {
  if (QueryGetData(AFormat) != S_OK) return S_FALSE;
  const TdxDataObjectItem* item = Find(*TdxClipboardFormats::Instance().CFToFormat(AFormat.cfFormat));
  AMedium = TStgMedium{TYMED_HGLOBAL, item->Data(), nullptr};
  return S_OK;
}

THResult TdxDragAndDropDataObject::SetData(const TFormatEtc& AFormat, TStgMedium&, bool) {
  return TdxClipboardFormats::Instance().CFToFormat(AFormat.cfFormat) ? S_OK : E_UNEXPECTED;
}

THResult TdxDragAndDropDataObject::EnumFormatEtc(uint32_t ADirection, std::shared_ptr<IEnumFORMATETC>& AEnum) {
  if (ADirection != DATADIR_GET) {
    AEnum.reset();
    return E_NOTIMPL;
  }
  AEnum = std::make_shared<TdxEnumFormatEtc>(shared_from_this());
  return S_OK;
}

THResult TdxDragAndDropDataObject::EnumDAdvise(std::shared_ptr<void>& AEnum) {
  AEnum.reset();
  return E_NOTIMPL;
}

bool TdxDragAndDropExternalDataObject::ContainsData(const TdxString& AFormat, bool) {
  const std::optional<uint16_t> id = TdxClipboardFormats::Instance().FormatId(AFormat);
  return id && Target().QueryGetData(TdxClipboardFormats::FormatEtc(*id)) == S_OK;
}

TdxBytes TdxDragAndDropExternalDataObject::GetData(const TdxString& AFormat, bool AutoConvert) {
  if (!ContainsData(AFormat, AutoConvert)) return {};
  TStgMedium medium;
  const THResult result =
      Target().GetData(TdxClipboardFormats::FormatEtc(*TdxClipboardFormats::Instance().FormatId(AFormat)), medium);
  return result == S_OK ? std::move(medium.hGlobal) : TdxBytes();
}

TdxEnumFormatEtc::TdxEnumFormatEtc(std::shared_ptr<IdxDataObject> ADataObject) : FDataObject(std::move(ADataObject)) {
  for (const TdxString& name : FDataObject->GetFormats(true))
    if (const std::optional<uint16_t> id = TdxClipboardFormats::Instance().FormatId(name))
      FFormats.push_back(TdxClipboardFormats::FormatEtc(*id));
}

THResult TdxEnumFormatEtc::Clone(std::shared_ptr<IEnumFORMATETC>& ppenum) {
  ppenum = std::make_shared<TdxEnumFormatEtc>(FDataObject);
  return S_OK;
}
