#include "formats/zaDiveDizu.DocumentFormats.h"

#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"

void RegisterDocumentFormats() {
  // Plain text first: it gives the document models their way to the formats.
  RegisterPlainTextFormats();
  RegisterRtfFormats();
  RegisterOpenXmlFormats();
  RegisterDocFormats();
  RegisterHtmlFormats();
}
