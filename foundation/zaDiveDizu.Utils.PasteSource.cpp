/*
 * Reads pasted data as text: the clipboard's own text conversion comes first, and decoding the raw
 * bytes through the format's data object item is the fallback.
 */
#include "foundation/zaDiveDizu.Utils.PasteSource.h"

TdxString TdxPasteSource::GetDataAsText(const TdxString& AFormat, bool) {
  const TdxBytes bytes = GetData(AFormat, false);
  if (bytes.empty()) return {};
  const std::unique_ptr<TdxDataObjectItem> item = TdxDataObjectItem::CreateDataObjectItem(AFormat);
  item->SetData(bytes);
  return item->AsString();
}

TdxString TdxClipboardPasteSource::GetDataAsText(const TdxString& AFormat, bool AutoConvert) {
  if (TdxClipboard::CanGetDataAsText(AFormat)) return TdxClipboard::GetDataAsText(AFormat);
  return TdxPasteSource::GetDataAsText(AFormat, AutoConvert);
}
