#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"

const TdxElementHandlerTable& TdxDocumentDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table;
  return table;
}
