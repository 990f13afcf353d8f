#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

TdxRtfDestinationPtr TdxStringValueDestination::CreateClone() {
  std::shared_ptr<TdxStringValueDestination> clone = CreateEmptyClone();
  clone->FValue = FValue;
  clone->FValueLength = FValueLength;
  return clone;
}

bool TdxStringValueDestination::ProcessLiteralCharCore(char AChar) {
  if (AChar != ';') return false;
  // Characters still in the decoder come before the delimiter.
  Importer().FlushDecoder();
  if (FValueLength == TdxString::npos) FValueLength = FValue.size();
  FValue.push_back(u';');
  return true;
}

const TdxControlCharTranslatorTable& TdxStringValueDestination::StringValueControlCharHT() {
  // Writers escape braces in names and values as they do in text: they are the value's own.
  static const TdxControlCharTranslatorTable table = {
      {'\\', EscapedCharHandler}, {';', EscapedCharHandler}, {'{', EscapedCharHandler}, {'}', EscapedCharHandler}};
  return table;
}

const TdxKeywordTranslatorTable& TdxStringValueDestination::StringValueKeywordHT() {
  static const TdxKeywordTranslatorTable table = {{"u", UnicodeKeywordHandler}};
  return table;
}

TdxString TrimRtfValue(const TdxString& AValue) {
  size_t first = 0;
  size_t last = AValue.size();
  while (first < last && AValue[first] <= u' ') ++first;
  while (last > first && AValue[last - 1] <= u' ') --last;
  return AValue.substr(first, last - first);
}
