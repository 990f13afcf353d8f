#pragma once

// The body of a WordprocessingML story: w:document, w:body, paragraphs, runs and their
// text, read into the importer's current piece table at its input position.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"

// w:document: the root of the main part.
class TdxDocumentDestination : public TdxElementDestination {
public:
  explicit TdxDocumentDestination(TdxWordProcessingMLBaseImporter& AImporter) : TdxElementDestination(AImporter) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};
