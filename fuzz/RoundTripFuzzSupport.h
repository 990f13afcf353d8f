#pragma once

// The round-trip property the writer targets share: whatever the reader accepts is
// written as a file the reader accepts again, with the same text.

#include "FuzzSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"

#include <exception>
#include <string>
#include <vector>

inline std::u16string PlainTextOf(TdxDocumentModel& AModel) {
  return TdxPlainTextExporter(&AModel, nullptr).ExportSaveMemory()->ToString();
}

// The file a writer that exports into a stream makes of AModel.
template <class TExporter>
std::vector<uint8_t> WrittenBy(TdxDocumentModel& AModel) {
  TdxMemoryStream written;
  TExporter(&AModel, nullptr).Export(written);
  return written.TakeData();
}

// ARead(model, bytes) loads bytes into a model; AWrite(model) answers the written file;
// AText(model) the text the two models must agree on.
template <class TRead, class TWrite>
void RequireRoundTrip(std::vector<uint8_t> AInput, TRead ARead, TWrite AWrite, const char* AWhat,
                      std::u16string (*AText)(TdxDocumentModel&) = PlainTextOf) {
  TdxDocumentModel& model = FuzzModel();
  try {
    ARead(model, std::move(AInput));
  } catch (const std::exception&) {
    // Bad input is refused with an error; only what the reader accepts goes on.
    return;
  }
  const std::u16string text = AText(model);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  ARead(again, AWrite(model));
  Require(AText(again) == text, AWhat);
}
