/*
 * Maps the elements of w:document and w:body to the destinations that read them. The document
 * hands its content to the body, which combines a table of elements common to block containers
 * with the blocks it reads itself. Paragraphs and the version come from factory methods of the
 * importer, so the importer in use decides on their class.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Bookmarks.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Sections.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Xml.h"

// ---- w:document ----

const TdxElementHandlerTable& TdxDocumentDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"body", CreateDestination<TdxBodyDestination>},
      {"background", CreateDestination<TdxDocumentBackgroundDestination>},
      {"version", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
         return AImporter.CreateVersionDestination();
       }}};
  return table;
}

void TdxDocumentBackgroundDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const TdxAlphaColor color = GetImporter().GetWpSTColorValue(AReader, "color");
  // Empty means that no colour was read; the page colour then stays as it is.
  if (color != TdxAlphaColors::Empty) GetDocumentModel().DocumentProperties().SetPageBackColor(color);
}

// ---- w:body ----

TdxElementHandlerTable TdxBodyDestinationBase::CreateElementHandlerTable() {
  // Each call builds a new table, so a caller can add its own elements without changing another's.
  return {{"bookmarkStart", CreateDestination<TdxBookmarkStartElementDestination>},
          {"bookmarkEnd", CreateDestination<TdxBookmarkEndElementDestination>},
          {"permStart", CreateDestination<TdxRangePermissionStartElementDestination>},
          {"permEnd", CreateDestination<TdxRangePermissionEndElementDestination>},
          // Comments are not imported.
          {"commentRangeStart", CreateDestination<TdxEmptyDestination>},
          {"commentRangeEnd", CreateDestination<TdxEmptyDestination>},
          {"sdt", CreateDestination<TdxStructuredDocumentDestination>},
          {"customXml", CreateDestination<TdxCustomXmlDestination>},
          {"ins", CreateDestination<TdxInsertedContentDestination>},
          {"moveTo", CreateDestination<TdxInsertedContentDestination>}};
}

const TdxElementHandlerTable& TdxBodyDestination::GetElementHandlerTable() const {
  // The lambda runs once, on the first call, so the common entries and the additions below are in
  // place before the table can be used.
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    result.Add("p", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
      return AImporter.CreateParagraphDestination();
    });
    result.Add("altChunk", CreateDestination<TdxAltChunkDestination>);
    result.Add("tbl", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
      return TdxTableDestination::Create(AImporter);
    });
    // A w:sectPr standing directly in the body describes the last section; those of earlier
    // sections stand in the properties of a paragraph.
    result.Add("sectPr", CreateDestination<TdxLastSectionDestination>);
    return result;
  }();
  return table;
}
