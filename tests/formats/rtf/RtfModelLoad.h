/*
 * Builds a TdxDocumentModel from RTF text held in memory, so a test can inspect the loaded
 * document itself.
 */
#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmo::test {

// A new document read from ARtf by the full reader.
inline std::unique_ptr<TdxDocumentModel> LoadRtfModel(std::string_view ARtf) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxRtfImporter importer(model.get(), TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>());
  // The bytes are copied into the stream one for one, without any character conversion ahead of
  // the reader.
  TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
  importer.Import(&stream);
  return model;
}

}  // namespace velmo::test
