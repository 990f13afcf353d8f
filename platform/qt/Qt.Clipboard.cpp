/*
 * Translates between the engine's numbered clipboard formats and Qt's MIME data, for the desktop
 * clipboard and for drag and drop. Text ids are read through QMimeData's own text calls, other ids
 * through the MIME types that ClipboardMimeTypes names. Reads from the clipboard and from a drop
 * share Offers and Read, so both accept the same formats. Two adapters cover drags: one presents a
 * data object to Qt as MIME data and fetches bytes when asked, the other presents a drop's MIME
 * data as a data object.
 */
#include "platform/qt/Qt.Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

bool IsText(uint32_t AId) {
  return AId == TdxClipboardFormat::Text || AId == TdxClipboardFormat::UnicodeText;
}

QByteArray ToQt(const std::string& AData) {
  return QByteArray(AData.data(), static_cast<qsizetype>(AData.size()));
}

// The first of the format's types that the MIME data offers, or empty.
QString OfferedType(const QMimeData& AMimeData, uint32_t AId) {
  // The order of ClipboardMimeTypes is the order of preference: with several types on offer, the
  // earliest listed is the one read.
  for (const std::string& type : ClipboardMimeTypes(AId))
    if (AMimeData.hasFormat(QString::fromStdString(type))) return QString::fromStdString(type);
  return {};
}

bool Offers(const QMimeData& AMimeData, uint32_t AId) {
  return IsText(AId) ? AMimeData.hasText() : !OfferedType(AMimeData, AId).isEmpty();
}

std::vector<uint8_t> Read(const QMimeData& AMimeData, uint32_t AId) {
  // QMimeData has already decoded the text, so toStdString hands the converter UTF-8 whatever type
  // the source offered.
  if (IsText(AId))
    return AMimeData.hasText() ? ClipboardDataFromMime(AId, AMimeData.text().toStdString()) : std::vector<uint8_t>();
  const QString type = OfferedType(AMimeData, AId);
  if (type.isEmpty()) return {};
  const QByteArray data = AMimeData.data(type);
  // The view borrows the bytes of data, which therefore has to stay a named local until the
  // conversion returns.
  return ClipboardDataFromMime(AId, std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

void Write(QMimeData& AMimeData, uint32_t AId, const std::vector<uint8_t>& AData) {
  const QByteArray data = ToQt(ClipboardDataToMime(AId, AData));
  // The same bytes go under each type of the format; a format with no types adds nothing.
  for (const std::string& type : ClipboardMimeTypes(AId)) AMimeData.setData(QString::fromStdString(type), data);
}

// Offers what the data object holds, converted when a target asks.
class TDataObjectMimeData : public QMimeData {
public:
  explicit TDataObjectMimeData(std::shared_ptr<IDataObject> ADataObject) : FDataObject(std::move(ADataObject)) {}
  const std::shared_ptr<IDataObject>& DataObject() const { return FDataObject; }

  QStringList formats() const override {
    QStringList types;
    for (uint32_t id : Ids())
      for (const std::string& type : ClipboardMimeTypes(id)) types << QString::fromStdString(type);
    return types;
  }
  // Answered from formats(), so each query enumerates the data object again and follows what it
  // offers at that moment.
  bool hasFormat(const QString& AMimeType) const override { return formats().contains(AMimeType); }

protected:
  QVariant retrieveData(const QString& AMimeType, QMetaType) const override {
    // Id 0 means that no format belongs to the type; it yields an invalid QVariant, as does a data
    // object that refuses the format.
    const uint32_t id = ClipboardFormatOfMimeType(AMimeType.toStdString());
    TStgMedium medium;
    if (id == 0 || FDataObject->GetData(FormatEtc(id), medium) != S_OK) return {};
    const QByteArray data = ToQt(ClipboardDataToMime(id, medium.hGlobal));
    // Text goes back as a string decoded from UTF-8, everything else as raw bytes; the type Qt
    // asks for is not consulted.
    return IsText(id) ? QVariant(QString::fromUtf8(data)) : QVariant(data);
  }

private:
  static TFormatEtc FormatEtc(uint32_t AId) { return TFormatEtc{static_cast<uint16_t>(AId)}; }
  std::vector<uint32_t> Ids() const {
    std::vector<uint32_t> ids;
    std::shared_ptr<IEnumFORMATETC> enumerator;
    if (FDataObject->EnumFormatEtc(DATADIR_GET, enumerator) != S_OK || !enumerator) return ids;
    TFormatEtc format;
    // Fetches one format at a time until the enumerator stops returning S_OK, and drops those
    // without a MIME type, since Qt could not name them.
    while (enumerator->Next(1, &format, nullptr) == S_OK)
      if (!ClipboardMimeTypes(format.cfFormat).empty()) ids.push_back(format.cfFormat);
    return ids;
  }
  std::shared_ptr<IDataObject> FDataObject;
};

// The formats a drop offers, read from its MIME data.
class TMimeDataObject : public IDataObject {
public:
  explicit TMimeDataObject(const QMimeData* AMimeData) : FMimeData(AMimeData) {}

  THResult GetData(const TFormatEtc& AFormat, TStgMedium& AMedium) override {
    // A format not on offer gives S_FALSE and leaves AMedium untouched. Callers must compare with
    // S_OK, because S_FALSE is not a failure code.
    if (QueryGetData(AFormat) != S_OK) return S_FALSE;
    AMedium = TStgMedium{TYMED_HGLOBAL, Read(*FMimeData, AFormat.cfFormat), nullptr};
    return S_OK;
  }
  THResult GetDataHere(const TFormatEtc&, TStgMedium&) override { return E_NOTIMPL; }
  THResult QueryGetData(const TFormatEtc& AFormat) override {
    return FMimeData && Offers(*FMimeData, AFormat.cfFormat) ? S_OK : S_FALSE;
  }
  THResult GetCanonicalFormatEtc(const TFormatEtc&, TFormatEtc&) override { return E_NOTIMPL; }
  THResult SetData(const TFormatEtc&, TStgMedium&, bool) override { return E_NOTIMPL; }
  THResult EnumFormatEtc(uint32_t ADirection, std::shared_ptr<IEnumFORMATETC>& AEnum) override {
    if (ADirection != DATADIR_GET || !FMimeData) return E_NOTIMPL;
    std::vector<TFormatEtc> formats;
    for (const QString& type : FMimeData->formats()) {
      const uint32_t id = ClipboardFormatOfMimeType(type.toStdString());
      const TFormatEtc format{static_cast<uint16_t>(id)};
      // Several MIME types can map to one id; the id is listed once, at the place of its first
      // type.
      if (id != 0 && std::ranges::find(formats, format) == formats.end()) formats.push_back(format);
    }
    AEnum = std::make_shared<TdxFormatEtcEnumerator>(std::move(formats));
    return S_OK;
  }
  THResult DAdvise(const TFormatEtc&, uint32_t, std::shared_ptr<void>, uint32_t&) override { return E_NOTIMPL; }
  THResult DUnadvise(uint32_t) override { return E_NOTIMPL; }
  THResult EnumDAdvise(std::shared_ptr<void>&) override { return E_NOTIMPL; }

private:
  // Borrowed, not owned: a shared pointer to this object does not keep the MIME data alive. Null
  // is allowed and makes the object offer nothing.
  const QMimeData* FMimeData;
};

}  // namespace

void TdxQtClipboard::Publish(const TFormats& AFormats) {
  // QClipboard takes ownership of the object, so it must not be deleted or reused here.
  QGuiApplication::clipboard()->setMimeData(CreateMimeData(AFormats));
}

bool TdxQtClipboard::HasSystemFormat(uint32_t AId) {
  // The clipboard owns this object and may replace it when its contents change, so it is fetched
  // at each call and not kept.
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData();
  return mimeData && Offers(*mimeData, AId);
}

std::vector<uint8_t> TdxQtClipboard::GetSystemData(uint32_t AId) {
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData();
  return mimeData ? Read(*mimeData, AId) : std::vector<uint8_t>();
}

void InstallQtClipboard() {
  SetClipboard(std::make_shared<TdxQtClipboard>());
}

QMimeData* CreateMimeData(const TdxCustomClipboard::TFormats& AFormats) {
  auto mimeData = std::make_unique<QMimeData>();
  for (const auto& [id, data] : AFormats) {
    // Text is written only when it comes alone. Given {Text, UnicodeText}, just the Unicode data
    // is written, so the narrower text cannot replace it under a type both use.
    const bool textGivenAsUnicode =
        id == TdxClipboardFormat::Text && AFormats.contains(TdxClipboardFormat::UnicodeText);
    if (!textGivenAsUnicode) Write(*mimeData, id, data);
  }
  return mimeData.release();
}

QMimeData* CreateMimeData(std::shared_ptr<IDataObject> ADataObject) {
  return std::make_unique<TDataObjectMimeData>(std::move(ADataObject)).release();
}

std::shared_ptr<IDataObject> SourceDataObject(const QMimeData* AMimeData) {
  // The cast succeeds only for MIME data made by the overload above in this process; data from
  // another process, or a null pointer, gives null.
  const auto* own = dynamic_cast<const TDataObjectMimeData*>(AMimeData);
  return own ? own->DataObject() : nullptr;
}

std::shared_ptr<IDataObject> CreateDataObject(const QMimeData* AMimeData) {
  return std::make_shared<TMimeDataObject>(AMimeData);
}
