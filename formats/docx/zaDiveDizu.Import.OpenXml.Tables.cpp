/*
 * Turns the table markup of a WordprocessingML document into model tables while the reader passes
 * over it. A destination's handler table picks the destination for each child element, and a
 * handler finds its parent on top of the importer's destinations. Creating a table, row or cell
 * destination already adds the object to the model; closing finishes it, so a cell gets its
 * paragraph range, and a table drops empty rows and may derive cell widths from its grid. Where
 * tables are refused, a parallel set of destinations walks the same markup for its paragraphs
 * alone.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.Properties.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <limits>

namespace {

TdxDestinationPtr OnParagraph(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return AImporter.CreateParagraphDestination();
}

// Tables nested in a refused table come here without a new check, so the whole subtree is read as
// paragraphs.
TdxDestinationPtr OnDisabledTable(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxTableDisabledDestination>(AImporter);
}

// The cast is unchecked: the caller must know that the destination on top is a TDestination or
// derives from it.
template <class TDestination>
TDestination& Top(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TDestination&>(*AImporter.PeekDestination());
}

bool TablesAllowed(const TdxDocumentModel& AModel) {
  const auto& capabilities = *AModel.GetDocumentCapabilities();
  // A cell needs paragraph marks to end at: without them its text goes on as plain text.
  return capabilities.TablesAllowed() && capabilities.ParagraphsAllowed();
}

}  // namespace

// ---- w:tbl ----

int32_t TdxTableDestination::MaxNestingLevel() { return TdxRtfTableReader::MaxNestingLevel; }

TdxTableDestination::TdxTableDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCell* AParentCell)
    : TdxElementDestination(AImporter) {
  TdxPieceTable& pieceTable = *AImporter.GetPieceTable();
  // The collection takes ownership and FTable only points into it. The table has to exist before
  // the first child is handled, since rows and properties are attached to it directly.
  FTable = pieceTable.GetTables().Add(std::make_unique<TdxTable>(&pieceTable, 0, 0, AParentCell));
}

TdxDestinationPtr TdxTableDestination::Create(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCell* AParentCell) {
  // The check comes before the table is constructed, because construction alone would already add
  // it to the piece table. A depth equal to the limit is refused too.
  if (!TablesAllowed(AImporter.GetDocumentModel()) || AImporter.TableDepth() >= MaxNestingLevel())
    return std::make_shared<TdxTableDisabledDestination>(AImporter);
  return std::make_shared<TdxTableDestination>(AImporter, AParentCell);
}

const TdxElementHandlerTable& TdxTableDestination::GetElementHandlerTable() const {
  // Built once and shared by all table destinations, so the handlers capture nothing and reach the
  // current table through Top.
  static const TdxElementHandlerTable table{
      {"tr", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxTableRowDestination>(AImporter, Top<TdxTableDestination>(AImporter).Table());
       }},
      {"tblPr", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxTablePropertiesDestination>(AImporter,
                                                                Top<TdxTableDestination>(AImporter).Table());
       }},
      {"tblGrid", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxTableGridDestination>(AImporter,
                                                          Top<TdxTableDestination>(AImporter).TableGrid());
       }},
      {"sdt", CreateDestination<TdxStructuredDocumentDestination>},
      {"customXml", CreateDestination<TdxCustomXmlDestination>}};
  return table;
}

void TdxTableDestination::ProcessElementOpen(TdxXmlReader&) { GetImporter().BeginTable(); }

void TdxTableDestination::ProcessElementClose(TdxXmlReader&) {
  TdxTable& table = *FTable;
  // A table or row without cells is no structure the model can hold.
  for (int32_t i = table.Rows().Count() - 1; i >= 0; --i)
    if (table.Rows().GetItem(i)->Cells().Count() == 0) table.Rows().Extract(i);
  if (table.Rows().Count() == 0) {
    TdxTableCollection& tables = GetPieceTable().GetTables();
    // Nothing after this uses the table; the width step sits in the other branch for that reason.
    tables.Remove(tables.IndexOf(&table));
  } else if (table.Properties().GetTableLayout() == TzaDiveDizuTableLayoutType::Fixed && !FTableGrid.empty()) {
    // Waits for the close because it needs the layout, the full grid and each cell's span, which
    // come from different child elements.
    EnsureTableCellsWidth(table, FTableGrid);
  }
  // Pairs with BeginTable in the open step, and so must run for a removed table as well.
  GetImporter().EndTable();
}

void TdxTableDestination::EnsureTableCellsWidth(TdxTable& ATable, const TdxTableGridWidths& AGrid) {
  ATable.Rows().ForEach([&](TdxTableRow& ARow) { EnsureRowCellsWidth(ARow, AGrid); });
}

// Each cell keeps at least one grid column for every cell after it; a cell left with
// none (more cells than columns) keeps its width as read.
void TdxTableDestination::EnsureRowCellsWidth(TdxTableRow& ARow, const TdxTableGridWidths& AGrid) {
  const int32_t gridCount = static_cast<int32_t>(std::min<size_t>(AGrid.size(), std::numeric_limits<int32_t>::max()));
  const int32_t cellCount = ARow.Cells().Count();
  int32_t column = 0;
  for (int32_t i = 0; i < cellCount; ++i) {
    TdxTableCell& cell = *ARow.Cells().GetItem(i);
    // The last term reserves one column for each cell still to come. With 3 grid columns and two
    // cells of span 3 and 1, the first gets min(3, 3 - 0 - 1) = 2 columns and the second min(1, 3
    // - 2 - 0) = 1.
    const int32_t span = std::min(cell.GetColumnSpan(), gridCount - column - (cellCount - i - 1));
    if (span < 1) continue;
    TdxPreferredWidth& width = cell.Properties().PreferredWidth();
    // A width given in the file in another unit type wins over the grid, but its cell still uses
    // up its columns below, so the next cell starts at the right one.
    if (width.GetType() == TdxWidthUnitType::Nil || width.GetType() == TdxWidthUnitType::Auto) {
      cell.Properties().BeginInit();
      width.SetType(TdxWidthUnitType::ModelUnits);
      width.SetValue(CalculateCellWidth(AGrid, column, span));
      cell.Properties().EndInit();
    }
    column += span;
  }
}

int32_t TdxTableDestination::CalculateCellWidth(const TdxTableGridWidths& AGrid, int32_t AFirstColumn, int32_t AColumnSpan) {
  int64_t sum = 0;
  // The end is cut to the grid, so a span reaching past it sums just the columns that exist. The
  // sum is 64-bit and capped at the int32_t maximum, so many wide columns cannot overflow it.
  const size_t last = std::min(AGrid.size(), static_cast<size_t>(AFirstColumn) + static_cast<size_t>(AColumnSpan));
  for (size_t i = static_cast<size_t>(AFirstColumn); i < last; ++i) sum += std::max(AGrid[i], 0);
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// ---- w:tblGrid ----

const TdxElementHandlerTable& TdxTableGridDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"gridCol", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxGridColumnDestination>(AImporter,
                                                           Top<TdxTableGridDestination>(AImporter).TableGrid());
       }}};
  return table;
}

// A column without a width enters as "no value"; the width sums count it 0.
void TdxGridColumnDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // The column is stored even without a width, since cells address the grid by position: for
  // widths 1000, none, 2000 a cell spanning the last two columns gets 0 + 2000. NoValue bypasses
  // the clamp to stay recognisable.
  constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;
  const int32_t width = GetImporter().GetWpSTIntegerValue(AReader, "w");
  FTableGrid->push_back(width == NoValue ? NoValue : TdxWidthUnitInfo::ClampLength(width));
}

// ---- w:tr ----

TdxTableRowDestination::TdxTableRowDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTable& ATable)
    : TdxElementDestination(AImporter) {
  // The collection takes ownership of the new row, so the pointer is fetched back from its end.
  ATable.Rows().AddInternal(std::make_unique<TdxTableRow>(&ATable, 0));
  FRow = ATable.Rows().Last();
}

const TdxElementHandlerTable& TdxTableRowDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"tc", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxTableCellDestination>(AImporter, Top<TdxTableRowDestination>(AImporter).Row());
       }},
      {"trPr", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxTableRowPropertiesDestination>(
             AImporter, Top<TdxTableRowDestination>(AImporter).Row().Properties());
       }},
      {"tblPrEx", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         // The exceptions go to the row's own property object and leave those of the table alone.
         return std::make_shared<TdxTablePropertiesDestinationCore>(
             AImporter, Top<TdxTableRowDestination>(AImporter).Row().TablePropertiesException());
       }},
      {"sdt", CreateDestination<TdxStructuredDocumentDestination>},
      {"customXml", CreateDestination<TdxCustomXmlDestination>}};
  return table;
}

// ---- w:tc ----

TdxTableCellDestination::TdxTableCellDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableRow& ARow)
    : TdxElementDestination(AImporter), FStartParagraphIndex(AImporter.GetPosition().ParagraphIndex()) {
  // The start index was taken in the initialiser list, before any content of the cell could move
  // the importer's position.
  ARow.Cells().AddInternal(std::make_unique<TdxTableCell>(&ARow));
  FCell = ARow.Cells().Last();
}

const TdxElementHandlerTable& TdxTableCellDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = TdxBodyDestinationBase::CreateElementHandlerTable();
    result.Add("p", OnParagraph);
    result.Add("tbl", OnTable);
    result.Add("tcPr", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
      return std::make_shared<TdxTableCellPropertiesDestination>(AImporter,
                                                                 Top<TdxTableCellDestination>(AImporter).Cell());
    });
    return result;
  }();
  return table;
}

TdxDestinationPtr TdxTableCellDestination::OnParagraph(TdxWordProcessingMLBaseImporter& AImporter,
                                                       TdxXmlReader& AReader) {
  // Noted before the paragraph is read, so this is the index the paragraph itself will have.
  // Paragraphs of a nested table do not pass through here, which lets the close step notice them.
  Top<TdxTableCellDestination>(AImporter).FEndParagraphIndex = AImporter.GetPosition().ParagraphIndex();
  // The qualified name reaches the free function above; without it the call would find this member
  // and recurse.
  return ::OnParagraph(AImporter, AReader);
}

TdxDestinationPtr TdxTableCellDestination::OnTable(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return TdxTableDestination::Create(AImporter, &Top<TdxTableCellDestination>(AImporter).Cell());
}

// A cell ends with a paragraph of its own: one without any, or whose nested table
// comes last, gets an empty one, so that no cell range is empty or ends inside a
// nested table.
void TdxTableCellDestination::ProcessElementClose(TdxXmlReader& AReader) {
  TdxImportInputPosition& position = GetImporter().GetPosition();
  // FEndParagraphIndex starts at -1, so a cell without paragraphs meets the first test. For a cell
  // starting at 5 with paragraphs 5 and 6, the position is 7 and 6 == 7 - 1 needs nothing. If a
  // nested table then adds paragraph 7, the position is 8, 6 != 7, and an empty paragraph 8
  // follows.
  if (FEndParagraphIndex < FStartParagraphIndex || FEndParagraphIndex != position.ParagraphIndex() - 1) {
    // The index must be taken before the paragraph is closed, as closing it moves the position on.
    FEndParagraphIndex = position.ParagraphIndex();
    GetImporter().CreateParagraphDestination()->ProcessElementClose(AReader);
  }
  GetPieceTable().GetTableCellsManager().InitializeTableCell(*FCell, FStartParagraphIndex, FEndParagraphIndex);
}

// ---- tables not allowed ----

const TdxElementHandlerTable& TdxTableDisabledDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"tr", CreateDestination<TdxTableRowDisabledDestination>},
                                            {"sdt", CreateDestination<TdxStructuredDocumentDestination>},
                                            {"customXml", CreateDestination<TdxCustomXmlDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxTableRowDisabledDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"tc", CreateDestination<TdxTableCellDisabledDestination>},
                                            {"sdt", CreateDestination<TdxStructuredDocumentDestination>},
                                            {"customXml", CreateDestination<TdxCustomXmlDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxTableCellDisabledDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = TdxBodyDestinationBase::CreateElementHandlerTable();
    // This class has no OnParagraph of its own, so the name means the free function, which records
    // no cell range.
    result.Add("p", OnParagraph);
    result.Add("tbl", OnDisabledTable);
    return result;
  }();
  return table;
}
