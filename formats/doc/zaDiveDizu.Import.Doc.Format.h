#pragma once

#include "foundation/zaDiveDizu.Options.Import.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The DOC import entry of the format registry and its probe.

// Detects DOC files and names them for the file dialogs.
class TdxDocDocumentImporter {
public:
  // What a compound file rates; anything else rates 0.
  static constexpr int32_t CompoundFileRate = 0x7FFF;
  static constexpr std::u16string_view FilterDescription = u"Word 97-2003 Document";
  static constexpr std::u16string_view FilterExtension = u"doc";

  // Looks at the first 8 bytes and leaves the stream where it was. Every compound
  // file passes: one without a Word document fails later, when it is read.
  int32_t Calculate(TdxStream& AStream) const;
  TzaDiveDizuDocumentFormat Format() const { return TzaDiveDizuDocumentFormat::Doc; }
};

class TdxImportDocFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const { return TzaDiveDizuDocumentFormat::Doc; }
  std::unique_ptr<TdxDocDocumentImporter> GetDocumentImporter() const { return std::make_unique<TdxDocDocumentImporter>(); }
};
