/*
 * Reads the borders of a paragraph: the table ties each side's element to a handler with the
 * matching setter, and the destination this handler makes reads one border and passes it to that
 * setter.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

namespace {

template <TdxParagraphBorderDestination::TSetter Setter>
TdxDestinationPtr Border(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  // The cast relies on the borders destination being on top of the importer's stack while a
  // handler from its table runs.
  auto& borders = static_cast<TdxParagraphBordersDestination&>(*AImporter.PeekDestination());
  return std::make_shared<TdxParagraphBorderDestination>(AImporter, borders.ParagraphProperties(), Setter);
}

}  // namespace

const TdxElementHandlerTable& TdxParagraphBordersDestination::GetElementHandlerTable() const {
  // Built once, on the first call, and shared by all later ones.
  static const TdxElementHandlerTable table{{"top", Border<&IdxParagraphProperties::SetTopBorder>},
                                            {"left", Border<&IdxParagraphProperties::SetLeftBorder>},
                                            {"bottom", Border<&IdxParagraphProperties::SetBottomBorder>},
                                            {"right", Border<&IdxParagraphProperties::SetRightBorder>}};
  return table;
}

void TdxParagraphBorderDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxBorderInfo border;
  ReadBorder(AReader, border);
  (FParagraphProperties->*FSetter)(border);
}
