/*
 * Presents the tables, rows and cells of a document as API objects that look up their model
 * counterparts on every use. A table wrapper keeps a model pointer and a validity state, while
 * rows and cells keep their parent and an index, so a call on a cell passes through row and table
 * and is checked at each level. Structural edits go to the piece table. When the model's table
 * collection changes, its event rebuilds the list of wrappers and marks those of removed tables
 * invalid, and code that inserts a table finds its wrapper in that list afterwards.
 */
#include "api/zaDiveDizu.NativeTables.h"

#include "api/zaDiveDizu.NativeDocumentPosition.h"
#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeStyles.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "api/zaDiveDizu.NativeTableBorders.h"
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.TableColumnWidths.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace {

// Fixed widths: model units shown in the API's unit, any other kind as 0.
float GetFixedValue(const TdxNativeSubDocument& ADocument, const TdxWidthUnit& AUnit) {
  // A result of 0 can mean a zero length or a width of another kind; callers cannot tell the two
  // apart from this value.
  return AUnit.GetType() == TdxWidthUnitType::ModelUnits ? ADocument.ModelUnitsToUnits(AUnit.GetValue()) : 0.0f;
}

// Forces the kind to model units, so that GetFixedValue later shows the written length and not 0.
void SetFixedValue(const TdxNativeSubDocument& ADocument, TdxWidthUnit& AUnit, float AValue) {
  AUnit.SetType(TdxWidthUnitType::ModelUnits);
  AUnit.SetValue(ADocument.UnitsToModelUnits(AValue));
}

// Preferred widths keep their kind: model units convert, other kinds store the number.
float GetWidthValue(const TdxNativeSubDocument& ADocument, const TdxWidthUnit& AUnit) {
  // A number of another kind comes back as it is: a stored 50 reads as 50.0 whatever unit the API
  // uses.
  if (AUnit.GetType() == TdxWidthUnitType::ModelUnits) return ADocument.ModelUnitsToUnits(AUnit.GetValue());
  return static_cast<float>(AUnit.GetValue());
}

// The kind the unit has at this moment decides how the number is stored, so a caller changing both
// must set the kind first. Other kinds are rounded with halves away from zero: 12.5 is stored as
// 13.
void SetWidthValue(const TdxNativeSubDocument& ADocument, TdxWidthUnit& AUnit, float AValue) {
  if (AUnit.GetType() == TdxWidthUnitType::ModelUnits)
    AUnit.SetValue(ADocument.UnitsToModelUnits(AValue));
  else
    AUnit.SetValue(static_cast<int32_t>(std::lround(AValue)));
}

// Covers the paragraphs AFirst to ALast, both included. With the first paragraph at position 10
// and the last at 25 with length 6, the end is 31 and the range is 21 long; ALengthCut of 1 makes
// it 20.
TdxApiRef<IzaDiveDizuDocumentRange> ParagraphsRange(TdxNativeSubDocument& ADocument, int32_t AFirst, int32_t ALast,
                                                    int32_t ALengthCut) {
  const TdxSimpleParagraphCollection& paragraphs = *ADocument.GetPieceTable()->GetParagraphs();
  const int32_t start = paragraphs.GetItem(AFirst)->GetLogPosition();
  const TdxSimpleParagraph& last = *paragraphs.GetItem(ALast);
  return ADocument.CreateRange(start, last.GetLogPosition() + last.Length() - start - ALengthCut);
}

// The structure commands measure cells with the layout: the server's measurer does it,
// whatever owns the server.
class TdxServerTableWidthsOwner final : public IdxInnerDiveDizuDocumentServerOwner {
public:
  // A missing measurer raises here, so an owner built before a model update stops the command
  // while the model is still unchanged.
  explicit TdxServerTableWidthsOwner(TdxNativeSubDocument& ADocument) : FMeasurer(ADocument.GetServer()->GetMeasurer()) {
    if (!FMeasurer) TzaDiveDizuExceptions::ThrowInternalException();
  }
  // Makes a new calculator per call, owned by the caller; they share the one measurer, which must
  // outlive them.
  std::unique_ptr<TdxTableWidthsCalculatorBase> CreateTableWidthsCalculator(TdxSimplePieceTable& APieceTable,
                                                                            int32_t APercentBaseWidth) override {
    return std::make_unique<TdxTableWidthsCalculator>(APieceTable, *FMeasurer, APercentBaseWidth);
  }

private:
  TdxBoxMeasurer* FMeasurer;  // the server's
};

// Index -1 is no style the model can hold: none and a foreign or deleted style are
// refused before anything changes.
template <class TModelStyle, class TCollection>
int32_t StyleIndexOrRaise(const TModelStyle* AStyle, const TCollection& AStyles) {
  // The pointer and the deleted state are tested before IndexOf, and a style from another document
  // is not found in this collection. The three cases end in the same exception.
  const int32_t index = AStyle && !AStyle->Deleted() ? AStyles.IndexOf(AStyle) : -1;
  if (index < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"TableStyleIndex", -1);
  return index;
}

// Hands the body to InUpdate on the document's model, so that steps belonging together run within
// one update.
template <class TBody>
void InModelUpdate(TdxNativeSubDocument& ADocument, TBody&& ABody) {
  InUpdate(*ADocument.GetDocumentModel(), ABody);
}

}  // namespace

// ---- the table ----

TdxNativeTable::TdxNativeTable(TdxNativeSubDocument& ADocument, TdxTable& ATable)
    : TdxNativeObjectWrapper(szaDiveDizuExceptionUseDeletedTableError), FDocument(&ADocument), FTable(&ATable) {}

// Every member checks: a removed model table may already be freed.
TdxTable& TdxNativeTable::ModelTable() const {
  // The check must precede the dereference. Row and cell lookups come through here too, so a
  // removed table stops them as well.
  CheckValid();
  return *FTable;
}

// While somebody holds a row wrapper, asking for the same index returns that object; once it is
// released the next request makes a new one.
TdxApiRef<IzaDiveDizuTableRow> TdxNativeTable::RowObject(int32_t AIndex) {
  const auto found = FRowObjects.find(AIndex);
  if (found != FRowObjects.end()) return TdxApiRef<IzaDiveDizuTableRow>(found->second);
  auto* row = new TdxNativeTableRow(*this, AIndex);
  // The map must not keep the row alive: the row's destructor removes this entry, and it would
  // never run if the entry itself held the row.
  FRowObjects[AIndex] = row;
  return TdxApiRef<IzaDiveDizuTableRow>(row);
}

TdxApiRef<IzaDiveDizuTableBorders> TdxNativeTable::GetBorders() {
  // Called for its validity check alone; the model table is looked up again when a border is used.
  ModelTable();
  return MakeApiRef<IzaDiveDizuTableBorders>(new TdxNativeTableBorders(*this));
}

// The getters of this group ask the table itself, while the setters write to the table's own
// Properties().
float TdxNativeTable::GetBottomPadding() { return GetFixedValue(*FDocument, ModelTable().GetBottomMargin()); }
float TdxNativeTable::GetLeftPadding() { return GetFixedValue(*FDocument, ModelTable().GetLeftMargin()); }
float TdxNativeTable::GetRightPadding() { return GetFixedValue(*FDocument, ModelTable().GetRightMargin()); }
float TdxNativeTable::GetTopPadding() { return GetFixedValue(*FDocument, ModelTable().GetTopMargin()); }
float TdxNativeTable::GetIndent() { return GetFixedValue(*FDocument, ModelTable().GetTableIndent()); }
float TdxNativeTable::GetTableCellSpacing() { return GetFixedValue(*FDocument, ModelTable().GetCellSpacing()); }
// The margin to write is a sub-object of the table's properties, so SetFixedValue changes it in
// place.
void TdxNativeTable::SetBottomPadding(float AValue) {
  SetFixedValue(*FDocument, ModelTable().Properties().CellMargins().Bottom(), AValue);
}
void TdxNativeTable::SetLeftPadding(float AValue) {
  SetFixedValue(*FDocument, ModelTable().Properties().CellMargins().Left(), AValue);
}
void TdxNativeTable::SetRightPadding(float AValue) {
  SetFixedValue(*FDocument, ModelTable().Properties().CellMargins().Right(), AValue);
}
void TdxNativeTable::SetTopPadding(float AValue) {
  SetFixedValue(*FDocument, ModelTable().Properties().CellMargins().Top(), AValue);
}
void TdxNativeTable::SetIndent(float AValue) {
  SetFixedValue(*FDocument, ModelTable().Properties().TableIndent(), AValue);
}
void TdxNativeTable::SetTableCellSpacing(float AValue) {
  SetFixedValue(*FDocument, ModelTable().Properties().CellSpacing(), AValue);
}

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTable::GetFirstRow() { return GetRows()->GetFirst(); }
TdxApiRef<IzaDiveDizuTableRow> TdxNativeTable::GetLastRow() { return GetRows()->GetLast(); }

// Goes through the row and cell collections, so a row or column out of range raises instead of
// giving an empty reference.
TdxApiRef<IzaDiveDizuTableCell> TdxNativeTable::GetItem(int32_t ARow, int32_t AColumn) {
  return GetRows()->GetItem(ARow)->GetCells()->GetItem(AColumn);
}

int32_t TdxNativeTable::GetNestingLevel() { return ModelTable().NestedLevel(); }

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTable::GetParentCell() {
  const TdxTableCell* parent = ModelTable().ParentCell();
  // A table that is not nested has no parent cell and gives an empty reference.
  if (!parent) return {};
  const TdxApiRef<IzaDiveDizuTableCollection> tables = FDocument->GetTables();
  // The parent's wrapper is taken from the story's list and not newly made, so the caller gets the
  // same object as elsewhere, and it goes invalid with its table.
  const TdxApiRef<IzaDiveDizuTable> table = ApiCast<TdxNativeTableCollection>(tables.Get()).Find(parent->GetTable());
  if (!table) return {};
  return table->GetItem(parent->GetRowIndex(), parent->GetIndexInRow());
}

float TdxNativeTable::GetPreferredWidth() { return GetWidthValue(*FDocument, ModelTable().GetPreferredWidth()); }
TzaDiveDizuWidthType TdxNativeTable::GetPreferredWidthType() {
  // A plain cast, which needs both width enums to use the same numbers; the setter casts the other
  // way.
  return static_cast<TzaDiveDizuWidthType>(ModelTable().GetPreferredWidth().GetType());
}
// The value is read according to the kind already set on the table's own preferred width.
void TdxNativeTable::SetPreferredWidth(float AValue) {
  SetWidthValue(*FDocument, ModelTable().Properties().PreferredWidth(), AValue);
}
void TdxNativeTable::SetPreferredWidthType(TzaDiveDizuWidthType AValue) {
  ModelTable().Properties().PreferredWidth().SetType(static_cast<TdxWidthUnitType>(AValue));
}
// The type must go first. Changing from another kind to model units with the calls swapped would
// store the number unconverted and only then label it as model units.
void TdxNativeTable::SetPreferredWidth(float AWidth, TzaDiveDizuWidthType AWidthType) {
  SetPreferredWidthType(AWidthType);
  SetPreferredWidth(AWidth);
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeTable::GetRange() {
  const TdxTable& table = ModelTable();
  // No cut, so the last position of the table's last paragraph is included.
  return ParagraphsRange(*FDocument, table.GetStartParagraphIndex(), table.GetEndParagraphIndex(), 0);
}

TdxApiRef<IzaDiveDizuTableRowCollection> TdxNativeTable::GetRows() {
  ModelTable();
  // A new collection per call, but it stores no rows: count and items are read from the model each
  // time.
  return MakeApiRef<IzaDiveDizuTableRowCollection>(new TdxNativeTableRowCollection(*this));
}

TdxApiRef<IzaDiveDizuTableStyle> TdxNativeTable::GetStyle() {
  return TdxNativeTableStyle::Wrap(*FDocument, ModelTable().GetTableStyle());
}

void TdxNativeTable::SetStyle(const IzaDiveDizuTableStyle* AValue) {
  TdxTable& table = ModelTable();
  // The style is resolved before the update opens, so a null, deleted or foreign style raises with
  // the table unchanged. GetInnerStyle is reached only with a non-null style.
  const int32_t index = StyleIndexOrRaise(AValue ? &TdxNativeStyleCollections::GetInnerStyle(*AValue) : nullptr,
                                          *FDocument->GetDocumentModel()->GetTableStyles());
  InModelUpdate(*FDocument, [&] { table.SetStyleIndex(index); });
}

TzaDiveDizuTableRowAlignment TdxNativeTable::GetTableAlignment() { return ModelTable().GetTableAlignment(); }
void TdxNativeTable::SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) {
  ModelTable().Properties().SetTableAlignment(AValue);
}
TdxAlphaColor TdxNativeTable::GetTableBackgroundColor() { return ModelTable().GetBackgroundColor(); }

void TdxNativeTable::SetTableBackgroundColor(TdxAlphaColor AValue) {
  TdxTable& table = ModelTable();
  // Cells are coloured as well as the table, so a cell with a colour of its own takes the new one
  // too. A table of 3 rows and 4 columns without merged cells gets one table write and 12 cell
  // writes, kept together in a single update.
  InModelUpdate(*FDocument, [&] {
    table.Properties().SetBackgroundColor(AValue);
    ForEachCell([AValue](IzaDiveDizuTableCell& ACell, int32_t, int32_t) { ACell.SetBackgroundColor(AValue); });
  });
}

TzaDiveDizuTableLayoutType TdxNativeTable::GetTableLayout() { return ModelTable().GetTableLayout(); }
void TdxNativeTable::SetTableLayout(TzaDiveDizuTableLayoutType AValue) {
  ModelTable().Properties().InnerSetTableLayout(AValue);
}
TzaDiveDizuTableLookTypes TdxNativeTable::GetTableLook() { return ModelTable().GetTableLook(); }
void TdxNativeTable::SetTableLook(const TzaDiveDizuTableLookTypes& AValue) {
  ModelTable().Properties().SetTableLook(AValue);
}

// Nested calls are counted per wrapper, and only the step from 0 to 1 opens a model update.
void TdxNativeTable::BeginUpdate() {
  if (FUpdateCount++ == 0) FDocument->GetDocumentModel()->BeginUpdate();
}

void TdxNativeTable::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored. Begin, Begin, End, End takes the count
  // through 1, 2, 1, 0, and the model sees a single pair.
  if (FUpdateCount == 0 || --FUpdateCount > 0) return;
  // Uses the document and not the model table, so the model update is closed even if the table was
  // deleted in between. Validate comes after, once the model has finished.
  FDocument->GetDocumentModel()->EndUpdate();
  Validate();
}

void TdxNativeTable::MergeCells(const IzaDiveDizuTableCell* AMergeFrom, const IzaDiveDizuTableCell* AMergeTo) {
  // The cast is needed because ModelCell is not const: it records when the wrapper has become
  // invalid. Both cells are checked before anything is merged.
  TdxTableCell& from = const_cast<TdxNativeTableCell&>(ApiCast<const TdxNativeTableCell>(AMergeFrom)).ModelCell();
  TdxTableCell& to = const_cast<TdxNativeTableCell&>(ApiCast<const TdxNativeTableCell>(AMergeTo)).ModelCell();
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  // The two cells are the corners of a selection; the calculator turns them into the set of cells
  // to merge before the update starts.
  const auto cells = TdxTableStructureBySelectionCalculator(&pieceTable).Calculate(&from, &to);
  InModelUpdate(*FDocument, [&] { pieceTable.MergeCells(*cells); });
}

// Visits cells row by row and passes zero-based row and column indices. The column is the cell's
// index in its row, so rows with merged cells may have fewer.
void TdxNativeTable::ForEachCell(const TCellProcessor& ACellProcessor) {
  const TdxApiRef<IzaDiveDizuTableRowCollection> rows = GetRows();
  // The row count is read once, and the cell count once per row. A processor that removes rows or
  // cells makes a later GetItem raise, and rows added at the end are not visited.
  const int32_t rowCount = rows->GetCount();
  for (int32_t i = 0; i < rowCount; ++i) {
    const TdxApiRef<IzaDiveDizuTableCellCollection> cells = rows->GetItem(i)->GetCells();
    const int32_t cellCount = cells->GetCount();
    for (int32_t j = 0; j < cellCount; ++j) ACellProcessor(*cells->GetItem(j), i, j);
  }
}

void TdxNativeTable::ForEachRow(const TRowProcessor& ARowProcessor) {
  const TdxApiRef<IzaDiveDizuTableRowCollection> rows = GetRows();
  const int32_t count = rows->GetCount();
  // The row reference is held for the length of the call; a processor that wants to keep the row
  // needs a reference of its own.
  for (int32_t i = 0; i < count; ++i) ARowProcessor(*rows->GetItem(i), i);
}

void TdxNativeTable::Reset() { ModelTable().Properties().ResetAllUse(); }
void TdxNativeTable::Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) {
  // The public options have their own numbering and must be translated to the model's mask.
  ModelTable().Properties().ResetUse(TdxNativeProperties::ApiMaskToModelMask(AMask));
}

// ---- rows ----

TdxNativeTableRow::TdxNativeTableRow(TdxNativeTable& ATable, int32_t ARowIndex)
    : FTable(&ATable), FRowIndex(ARowIndex) {}

// Takes the wrapper out of the table's map. Without this, RowObject would hand out a pointer to a
// destroyed row the next time this index is asked for.
TdxNativeTableRow::~TdxNativeTableRow() { FTable->ForgetRow(FRowIndex); }

// The wrapper stands for a position, not for a particular model row: after row 0 is deleted, a
// wrapper with index 1 shows the row that used to be at 2.
TdxTableRow& TdxNativeTableRow::ModelRow() {
  TdxTable& table = FTable->ModelTable();
  // Once false, validity never returns here. A wrapper for index 2 used while the table has 2 rows
  // fails the test and stays invalid, even if a row is added later.
  if (FIsValid) FIsValid = FRowIndex < table.Rows().Count();
  if (!FIsValid)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionUseDeletedTableRowError));
  return *table.Rows().GetItem(FRowIndex);
}

// Same scheme as RowObject: one wrapper per index while it is held, removed from the map by the
// cell's destructor.
TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableRow::CellObject(int32_t AIndex) {
  const auto found = FCellObjects.find(AIndex);
  if (found != FCellObjects.end()) return TdxApiRef<IzaDiveDizuTableCell>(found->second);
  auto* cell = new TdxNativeTableCell(*this, AIndex);
  FCellObjects[AIndex] = cell;
  return TdxApiRef<IzaDiveDizuTableCell>(cell);
}

TdxApiRef<IzaDiveDizuTableCellCollection> TdxNativeTableRow::GetCells() {
  // Only the check is wanted, so a deleted row raises here and not at the first use of the
  // collection.
  ModelRow();
  return MakeApiRef<IzaDiveDizuTableCellCollection>(new TdxNativeTableCellCollection(*this));
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableRow::GetFirstCell() { return GetCells()->GetFirst(); }
TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableRow::GetLastCell() { return GetCells()->GetLast(); }
TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableRow::GetItem(int32_t AColumn) { return GetCells()->GetItem(AColumn); }
int32_t TdxNativeTableRow::GetGridAfter() { return ModelRow().GetGridAfter(); }
int32_t TdxNativeTableRow::GetGridBefore() { return ModelRow().GetGridBefore(); }

float TdxNativeTableRow::GetHeight() {
  return FTable->Document().ModelUnitsToUnits(ModelRow().Properties().Height().GetValue());
}
TzaDiveDizuHeightType TdxNativeTableRow::GetHeightType() {
  // Minimum is called AtLeast in the API; what is neither Minimum nor Exact reads as Auto.
  switch (ModelRow().GetHeight().GetType()) {
    case TdxHeightUnitType::Minimum: return TzaDiveDizuHeightType::AtLeast;
    case TdxHeightUnitType::Exact: return TzaDiveDizuHeightType::Exact;
    default: return TzaDiveDizuHeightType::Auto;
  }
}
void TdxNativeTableRow::SetHeight(float AValue) {
  ModelRow().Properties().Height().SetValue(FTable->Document().UnitsToModelUnits(AValue));
}
void TdxNativeTableRow::SetHeightType(TzaDiveDizuHeightType AValue) {
  // Indexed by the API value: 0 writes Minimum, 1 Auto, 2 Exact. The order must follow the
  // declaration of the API enum.
  static constexpr TdxHeightUnitType Types[] = {TdxHeightUnitType::Minimum, TdxHeightUnitType::Auto,
                                                TdxHeightUnitType::Exact};
  ModelRow().Properties().Height().SetType(Types[static_cast<size_t>(AValue)]);
}

bool TdxNativeTableRow::GetIsFirst() {
  ModelRow();
  return FRowIndex == 0;
}
bool TdxNativeTableRow::GetIsLast() {
  ModelRow();
  // In a table of 4 rows this holds for index 3. The count is read anew, so the answer changes
  // when rows are added below.
  return FRowIndex + 1 == FTable->ModelTable().Rows().Count();
}
int32_t TdxNativeTableRow::GetNestingLevel() {
  ModelRow();
  return FTable->GetNestingLevel();
}

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRow::GetNext() {
  ModelRow();
  const TdxApiRef<IzaDiveDizuTableRowCollection> rows = FTable->GetRows();
  // The index is compared before GetItem, which would raise past the end; the last row has no next
  // one and gives an empty reference.
  return FRowIndex + 1 < rows->GetCount() ? rows->GetItem(FRowIndex + 1) : TdxApiRef<IzaDiveDizuTableRow>();
}

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRow::GetPrevious() {
  ModelRow();
  return FRowIndex > 0 ? FTable->GetRows()->GetItem(FRowIndex - 1) : TdxApiRef<IzaDiveDizuTableRow>();
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeTableRow::GetRange() {
  const TdxTableRow& row = ModelRow();
  // Runs from the start of the first cell to the end of the last cell of this row.
  return ParagraphsRange(FTable->Document(), row.GetFirstCell()->StartParagraphIndex(),
                         row.GetLastCell()->EndParagraphIndex(), 0);
}

TdxApiRef<IzaDiveDizuTable> TdxNativeTableRow::GetTable() {
  ModelRow();
  // Returns the wrapper this row was made from, not a new one.
  return TdxApiRef<IzaDiveDizuTable>(FTable.Get());
}

TzaDiveDizuTableRowAlignment TdxNativeTableRow::GetTableRowAlignment() { return ModelRow().GetTableRowAlignment(); }
void TdxNativeTableRow::SetTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) {
  ModelRow().Properties().SetTableRowAlignment(AValue);
}

void TdxNativeTableRow::Delete() {
  ModelRow();
  // Goes through the collection, so deleting the only row removes the whole table.
  FTable->GetRows()->Delete(FRowIndex);
}

// ---- cells ----

TdxNativeTableCell::TdxNativeTableCell(TdxNativeTableRow& ARow, int32_t AColumnIndex)
    : FRow(&ARow), FColumnIndex(AColumnIndex) {}

// Removes the entry in the row's map, which would otherwise point at a destroyed cell.
TdxNativeTableCell::~TdxNativeTableCell() { FRow->ForgetCell(FColumnIndex); }

TdxTableCell& TdxNativeTableCell::ModelCell() {
  // The row is asked first, so a removed table or row is reported with its own error before the
  // cell index is tested.
  TdxTableRow& row = FRow->ModelRow();
  // Works as for rows: the index is a position in the row, and a wrapper found out of range once
  // stays invalid.
  if (FIsValid) FIsValid = FColumnIndex < row.Cells().Count();
  if (!FIsValid)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionUseDeletedTableCellError));
  return *row.Cells().GetItem(FColumnIndex);
}

TdxAlphaColor TdxNativeTableCell::GetBackgroundColor() { return ModelCell().GetBackgroundColor(); }
void TdxNativeTableCell::SetBackgroundColor(TdxAlphaColor AValue) { ModelCell().Properties().SetBackgroundColor(AValue); }

TdxApiRef<IzaDiveDizuTableCellBorders> TdxNativeTableCell::GetBorders() {
  ModelCell();
  // The borders keep the cell wrapper, not the model cell, and so find the current model cell on
  // each use.
  return MakeApiRef<IzaDiveDizuTableCellBorders>(new TdxNativeTableCellBorders(*this));
}

// Reads the cell's Actual margins, whereas the setters below write to the cell's own CellMargins.
float TdxNativeTableCell::GetBottomPadding() { return GetFixedValue(Document(), ModelCell().GetActualBottomMargin()); }
float TdxNativeTableCell::GetLeftPadding() { return GetFixedValue(Document(), ModelCell().GetActualLeftMargin()); }
float TdxNativeTableCell::GetRightPadding() { return GetFixedValue(Document(), ModelCell().GetActualRightMargin()); }
float TdxNativeTableCell::GetTopPadding() { return GetFixedValue(Document(), ModelCell().GetActualTopMargin()); }
void TdxNativeTableCell::SetBottomPadding(float AValue) {
  SetFixedValue(Document(), ModelCell().Properties().CellMargins().Bottom(), AValue);
}
void TdxNativeTableCell::SetLeftPadding(float AValue) {
  SetFixedValue(Document(), ModelCell().Properties().CellMargins().Left(), AValue);
}
void TdxNativeTableCell::SetRightPadding(float AValue) {
  SetFixedValue(Document(), ModelCell().Properties().CellMargins().Right(), AValue);
}
void TdxNativeTableCell::SetTopPadding(float AValue) {
  SetFixedValue(Document(), ModelCell().Properties().CellMargins().Top(), AValue);
}

int32_t TdxNativeTableCell::GetColumnSpan() { return ModelCell().GetColumnSpan(); }

// Measures the cell by its first and last paragraph and shortens the range at the end by
// ALengthCut.
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeTableCell::RangeCore(int32_t ALengthCut) {
  const TdxTableCell& cell = ModelCell();
  return ParagraphsRange(Document(), cell.StartParagraphIndex(), cell.EndParagraphIndex(), ALengthCut);
}
// Leaves out the last position of the cell's last paragraph: for a cell of 12 positions this range
// is 11 long and GetRange 12.
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeTableCell::GetContentRange() { return RangeCore(1); }
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeTableCell::GetRange() { return RangeCore(0); }

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCell::GetNext() {
  ModelCell();
  const TdxApiRef<IzaDiveDizuTableCellCollection> cells = FRow->GetCells();
  // Stays within the row: the last cell gives an empty reference and does not go on to the next
  // row.
  return FColumnIndex + 1 < cells->GetCount() ? cells->GetItem(FColumnIndex + 1) : TdxApiRef<IzaDiveDizuTableCell>();
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCell::GetPrevious() {
  ModelCell();
  // Tested before GetItem so that the first cell gives an empty reference and no exception.
  return FColumnIndex > 0 ? FRow->GetCells()->GetItem(FColumnIndex - 1) : TdxApiRef<IzaDiveDizuTableCell>();
}

float TdxNativeTableCell::GetPreferredWidth() { return GetWidthValue(Document(), ModelCell().GetPreferredWidth()); }
TzaDiveDizuWidthType TdxNativeTableCell::GetPreferredWidthType() {
  return static_cast<TzaDiveDizuWidthType>(ModelCell().GetPreferredWidth().GetType());
}
// Stored according to the current kind, so when both change, SetPreferredWidthType has to be
// called before this.
void TdxNativeTableCell::SetPreferredWidth(float AValue) {
  SetWidthValue(Document(), ModelCell().Properties().PreferredWidth(), AValue);
}
void TdxNativeTableCell::SetPreferredWidthType(TzaDiveDizuWidthType AValue) {
  ModelCell().Properties().PreferredWidth().SetType(static_cast<TdxWidthUnitType>(AValue));
}

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableCell::GetRow() {
  ModelCell();
  // Hands out the row wrapper the cell already holds.
  return TdxApiRef<IzaDiveDizuTableRow>(FRow.Get());
}

TdxApiRef<IzaDiveDizuTableCellStyle> TdxNativeTableCell::GetStyle() {
  return TdxNativeTableCellStyle::Wrap(Document(), ModelCell().GetTableCellStyle());
}

void TdxNativeTableCell::SetStyle(const IzaDiveDizuTableCellStyle* AValue) {
  // The cell is checked before the style, so an invalid cell is reported first; the update opens
  // only when both are usable.
  TdxTableCell& cell = ModelCell();
  TdxNativeSubDocument& document = Document();
  const int32_t index = StyleIndexOrRaise(AValue ? &TdxNativeStyleCollections::GetInnerStyle(*AValue) : nullptr,
                                          *document.GetDocumentModel()->GetTableCellStyles());
  InModelUpdate(document, [&] { cell.SetStyleIndex(index); });
}

TzaDiveDizuTableCellVerticalAlignment TdxNativeTableCell::GetVerticalAlignment() {
  switch (ModelCell().GetVerticalAlignment()) {
    case TdxVerticalAlignment::Center: return TzaDiveDizuTableCellVerticalAlignment::Center;
    case TdxVerticalAlignment::Bottom: return TzaDiveDizuTableCellVerticalAlignment::Bottom;
    // Top and any model alignment without an API counterpart read as Top.
    default: return TzaDiveDizuTableCellVerticalAlignment::Top;
  }
}

void TdxNativeTableCell::SetVerticalAlignment(TzaDiveDizuTableCellVerticalAlignment AValue) {
  // The position in the array is the API value, so Bottom, which is 2, picks the third entry.
  static constexpr TdxVerticalAlignment Alignments[] = {TdxVerticalAlignment::Top, TdxVerticalAlignment::Center,
                                                        TdxVerticalAlignment::Bottom};
  ModelCell().Properties().SetVerticalAlignment(Alignments[static_cast<size_t>(AValue)]);
}

// The model stores the opposite fact, so both directions negate: SetWordWrap(true) writes NoWrap
// as false.
bool TdxNativeTableCell::GetWordWrap() { return !ModelCell().GetNoWrap(); }
void TdxNativeTableCell::SetWordWrap(bool AValue) { ModelCell().Properties().SetNoWrap(!AValue); }

void TdxNativeTableCell::Split(int32_t ARowCount, int32_t AColumnCount) {
  TdxTableCell& cell = ModelCell();
  TdxNativeSubDocument& document = Document();
  TdxPieceTable& pieceTable = *document.GetPieceTable();
  // Built before the update opens, so a missing measurer raises while the cell is still whole.
  TdxServerTableWidthsOwner owner(document);
  InModelUpdate(document, [&] {
    // The columns are made first, and the row split is then told how many there are. The owner is
    // needed here for measuring widths.
    pieceTable.SplitTableCellsHorizontally(cell, AColumnCount, owner);
    // The cell is looked up again by its index, because the first split has changed the row; the
    // earlier reference is not reused.
    pieceTable.SplitTableCellsVertically(ModelCell(), ARowCount, AColumnCount);
  });
}

void TdxNativeTableCell::Delete() {
  ModelCell();
  // Deletes by index through the row's collection, which also supplies the width measuring the
  // command needs.
  FRow->GetCells()->Delete(FColumnIndex);
}

// ---- row and cell collections ----

int32_t TdxNativeTableRowCollection::GetCount() const { return FTable->ModelTable().Rows().Count(); }

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRowCollection::GetItem(int32_t AIndex) const {
  // Reading with a bad index raises, unlike the insert and delete methods below, which treat it as
  // nothing to do.
  if (!Contains(AIndex)) ThrowArgumentOutOfRange();
  return FTable->RowObject(AIndex);
}

// An empty collection gives an empty reference here, so callers must test the result.
TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRowCollection::GetFirst() {
  return GetCount() == 0 ? TdxApiRef<IzaDiveDizuTableRow>() : GetItem(0);
}
TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRowCollection::GetLast() {
  return GetCount() == 0 ? TdxApiRef<IzaDiveDizuTableRow>() : GetItem(GetCount() - 1);
}

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRowCollection::Append() {
  if (GetCount() == 0) return {};
  // The new row goes below the last one and therefore is the last afterwards, which is why GetLast
  // finds it.
  FTable->Document().GetPieceTable()->InsertTableRowBelow(*FTable->ModelTable().GetLastRow());
  return GetLast();
}

// The new row takes over ARowIndex and the old one moves down: InsertBefore(2) returns row 2, and
// the former row 2 is now 3.
TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRowCollection::InsertBefore(int32_t ARowIndex) {
  if (!Contains(ARowIndex)) return {};
  FTable->Document().GetPieceTable()->InsertTableRowAbove(*FTable->ModelTable().Rows().GetItem(ARowIndex));
  return GetItem(ARowIndex);
}

TdxApiRef<IzaDiveDizuTableRow> TdxNativeTableRowCollection::InsertAfter(int32_t ARowIndex) {
  if (!Contains(ARowIndex)) return {};
  FTable->Document().GetPieceTable()->InsertTableRowBelow(*FTable->ModelTable().Rows().GetItem(ARowIndex));
  // InsertAfter(2) puts the new row at 3. The index is always in range here, since the table has
  // just grown by one.
  return GetItem(ARowIndex + 1);
}

void TdxNativeTableRowCollection::Delete(int32_t ARowIndex) {
  if (!Contains(ARowIndex)) return;
  // Taken before the update so that the body works on one model table throughout.
  TdxTable& table = FTable->ModelTable();
  TdxPieceTable& pieceTable = *FTable->Document().GetPieceTable();
  InModelUpdate(FTable->Document(), [&] {
    // A table cannot be left without rows, so removing the only one deletes the table with its
    // content.
    if (table.Rows().Count() == 1) {
      pieceTable.DeleteTableWithContent(table);
      // Leaves just the body of the update. The row steps below must not run, as the table they
      // refer to has been deleted.
      return;
    }
    pieceTable.DeleteTableRowWithContent(*table.Rows().GetItem(ARowIndex));
    // Runs after the row is gone, because the spans are normalised over the rows that remain, and
    // within the same update as the deletion.
    table.NormalizeCellColumnSpans();
  });
}

int32_t TdxNativeTableCellCollection::GetCount() const { return FRow->ModelRow().Cells().Count(); }

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCellCollection::GetItem(int32_t AIndex) const {
  if (!Contains(AIndex)) ThrowArgumentOutOfRange();
  // The cell comes from the row's map, so repeated reads of one index share a wrapper while it is
  // held.
  return FRow->CellObject(AIndex);
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCellCollection::GetFirst() {
  return GetCount() == 0 ? TdxApiRef<IzaDiveDizuTableCell>() : GetItem(0);
}
TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCellCollection::GetLast() {
  return GetCount() == 0 ? TdxApiRef<IzaDiveDizuTableCell>() : GetItem(GetCount() - 1);
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCellCollection::Append() {
  if (GetCount() == 0) return {};
  // Asks the piece table for a whole column beside this row's last cell, not for a single cell in
  // this row.
  FRow->Table().Document().GetPieceTable()->InsertColumnToTheRight(*FRow->ModelRow().GetLastCell());
  return GetLast();
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCellCollection::InsertBefore(int32_t AColumnIndex) {
  if (!Contains(AColumnIndex)) return {};
  FRow->Table().Document().GetPieceTable()->InsertColumnToTheLeft(*FRow->ModelRow().Cells().GetItem(AColumnIndex));
  // The inserted column pushes the old cell to the right, so the new cell is found at the index
  // that was asked for.
  return GetItem(AColumnIndex);
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCellCollection::InsertAfter(int32_t AColumnIndex) {
  if (!Contains(AColumnIndex)) return {};
  FRow->Table().Document().GetPieceTable()->InsertColumnToTheRight(*FRow->ModelRow().Cells().GetItem(AColumnIndex));
  // The new cell lies one to the right of the given one: InsertAfter(0) returns cell 1.
  return GetItem(AColumnIndex + 1);
}

void TdxNativeTableCellCollection::Delete(int32_t AColumnIndex) {
  if (!Contains(AColumnIndex)) return;
  TdxNativeSubDocument& document = FRow->Table().Document();
  // Deleting a cell needs widths to be measured again; if the server has no measurer this raises
  // before the deletion.
  TdxServerTableWidthsOwner owner(document);
  document.GetPieceTable()->DeleteTableCellWithContent(*FRow->ModelRow().Cells().GetItem(AColumnIndex), owner);
}

// ---- the story's tables ----

void TdxNativeTableCollection::PopulateTables() {
  // Wrappers handed out earlier are made invalid before the list lets go of them, otherwise
  // callers could go on using their model pointers. With the list empty, the last call makes new
  // wrappers for the tables present.
  InvalidateAll();
  Clear();
  TablesCollectionChanged();
}

void TdxNativeTableCollection::SubscribeEvents() {
  // The handler captures this object, so UnsubscribeEvents has to run before the collection is
  // destroyed.
  FSubscription = FDocument->GetPieceTable()->GetTables().OnCollectionChanged().Add(
      [this](void*) { TablesCollectionChanged(); });
  FSubscribed = true;
}

void TdxNativeTableCollection::UnsubscribeEvents() {
  // The flag makes a repeated call harmless and keeps Remove from being called with a subscription
  // that was never made.
  if (FSubscribed) FDocument->GetPieceTable()->GetTables().OnCollectionChanged().Remove(FSubscription);
  FSubscribed = false;
}

// The model raises one event per change without saying which: the list follows the
// model's whole collection, in its order, and wrappers of tables that left are deleted.
// A reader adds tables one by one, so a change costs time in proportion to the tables.
void TdxNativeTableCollection::TablesCollectionChanged() {
  const TdxTableCollection& tables = FDocument->GetPieceTable()->GetTables();
  std::unordered_set<const TdxTable*> present;
  // Holds addresses only, to test quickly whether a wrapper's table is still in the model.
  for (int32_t i = 0; i < tables.GetCount(); ++i) present.insert(tables.GetTable(i));
  // The list's own Delete is the API's table deletion: the list is rebuilt instead.
  std::unordered_map<const TdxTable*, TdxApiRef<IzaDiveDizuTable>> wrappers;
  for (int32_t i = 0; i < GetCount(); ++i) {
    auto& table = ApiCast<TdxNativeTable>(GetItem(i).Get());
    // The stored pointer is compared and not followed, because a table that left the model may
    // already be freed. A wrapper that was invalid before is not carried over, even if a table now
    // sits at the same address.
    if (!present.contains(table.ModelTablePointer()))
      table.SetIsValid(false);
    else if (table.IsValid())
      wrappers.try_emplace(table.ModelTablePointer(), GetItem(i));
  }
  // Built in the model's order. With wrappers for A and B and a model holding A, C, B, the result
  // is the old A, a new wrapper for C and the old B.
  std::vector<TdxApiRef<IzaDiveDizuTable>> ordered;
  for (int32_t i = 0; i < tables.GetCount(); ++i) {
    const auto found = wrappers.find(tables.GetTable(i));
    ordered.push_back(found != wrappers.end()
                          ? found->second
                          : MakeApiRef<IzaDiveDizuTable>(new TdxNativeTable(*FDocument, *tables.GetTable(i))));
  }
  // Cleared only now that ordered holds references; clearing earlier could destroy wrappers that
  // are to be kept.
  Clear();
  for (const TdxApiRef<IzaDiveDizuTable>& wrapper : ordered) Add(wrapper);
}

TdxApiRef<IzaDiveDizuTable> TdxNativeTableCollection::Find(const TdxTable* ATable) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    const auto& table = ApiCast<TdxNativeTable>(GetItem(i).Get());
    // Validity is required besides the address, since a new table could occupy the memory of a
    // freed one.
    if (table.IsValid() && table.ModelTablePointer() == ATable) return GetItem(i);
  }
  return {};
}

// The story's own wrappers, so that they go invalid with their tables.
TdxApiRef<IzaDiveDizuReadOnlyTableCollection> TdxNativeTableCollection::Get(const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentRange& range = FDocument->CheckDocumentRange(ARange);
  // The range is compared by paragraphs, not by positions; the normalised ends make sure first is
  // not after last.
  const int32_t first = range.NativeNormalizedStart().GetPosition().ParagraphIndex();
  const int32_t last = range.NativeNormalizedEnd().GetPosition().ParagraphIndex();
  TdxReference<TdxNativeReadOnlyTableCollection> result(new TdxNativeReadOnlyTableCollection(*this));
  for (int32_t i = 0; i < GetCount(); ++i) {
    const TdxTable& table = ApiCast<TdxNativeTable>(GetItem(i).Get()).ModelTable();
    // A table must lie wholly inside: one with paragraphs 4 to 9 is returned for a range over 2 to
    // 12, but not for one over 5 to 12.
    if (table.GetStartParagraphIndex() >= first && table.GetEndParagraphIndex() <= last) result->Add(GetItem(i));
  }
  return TdxApiRef<IzaDiveDizuReadOnlyTableCollection>(result.Get());
}

TdxApiRef<IzaDiveDizuTableCell> TdxNativeTableCollection::GetTableCell(const IzaDiveDizuDocumentPosition* APos) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentPosition& position = FDocument->CheckDocumentPosition(APos);
  const int32_t index = FDocument->GetPieceTable()->FindParagraphIndex(position.GetLogPosition());
  // A position with no paragraph, a paragraph outside a table and a table without a wrapper each
  // give an empty reference.
  if (index < 0) return {};
  const TdxTableCell* cell = static_cast<TdxParagraph*>(FDocument->GetPieceTable()->GetParagraphs()->GetItem(index))
                                 ->GetCell();
  if (!cell) return {};
  const TdxApiRef<IzaDiveDizuTable> table = Find(cell->GetTable());
  return table ? table->GetItem(cell->GetRowIndex(), cell->GetIndexInRow()) : TdxApiRef<IzaDiveDizuTableCell>();
}

TdxApiRef<IzaDiveDizuTable> TdxNativeTableCollection::GetFirst() {
  // An empty list raises here, whereas the row and cell collections return an empty reference.
  if (GetCount() == 0) ThrowArgumentOutOfRange();
  return GetItem(0);
}

TdxApiRef<IzaDiveDizuTable> TdxNativeTableCollection::GetLast() {
  if (GetCount() == 0) ThrowArgumentOutOfRange();
  return GetItem(GetCount() - 1);
}

TdxApiRef<IzaDiveDizuTable> TdxNativeTableCollection::Add(const IzaDiveDizuDocumentPosition* APos, int32_t ARowCount,
                                                          int32_t AColumnCount,
                                                          TzaDiveDizuAutoFitBehaviorType AAutoFitBehavior,
                                                          int32_t AFixedColumnWidths) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentPosition& position = FDocument->CheckDocumentPosition(APos);
  const int32_t logPosition = FDocument->NormalizeLogPosition(position.GetLogPosition());
  // INT32_MIN marks a width that was not given and must pass through untouched; converting it
  // would lose the marker. Other values are lengths in the API's unit.
  const int32_t widths =
      AFixedColumnWidths == INT32_MIN ? INT32_MIN : FDocument->UnitsToModelUnits(static_cast<float>(AFixedColumnWidths));
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  TdxTable* result = nullptr;
  InModelUpdate(*FDocument, [&] {
    TdxTable* table = pieceTable.InsertTable(logPosition, ARowCount, AColumnCount,
                                             static_cast<TdxTableAutoFitBehaviorType>(AAutoFitBehavior), widths);
    const int32_t style = FDocument->GetDocumentModel()->GetTableStyles()->GetStyleIndexByName(u"Table Simple 1");
    // The named style may be missing from the document; the table then keeps the style InsertTable
    // gave it.
    if (style >= 0) table->SetStyleIndex(style);
    // Joining may leave the rows in a different table object than the one inserted, so the result
    // is taken from what the call returns and table is not used afterwards.
    result = &pieceTable.JoinTableWithPrevious(*table);
  });
  // Runs after the update because the wrapper is made by the handler of the collection event, not
  // by this method.
  return Find(result);
}

void TdxNativeTableCollection::Delete(int32_t ATableIndex) {
  // An index out of range is ignored; Remove relies on this for tables that are not in the list.
  if (ATableIndex < 0 || ATableIndex >= GetCount()) return;
  TdxTable& table = ApiCast<TdxNativeTable>(GetItem(ATableIndex).Get()).ModelTable();
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  // The wrapper is not taken out of the list here: the change event does that and marks it
  // invalid.
  InModelUpdate(*FDocument, [&] { pieceTable.DeleteTableWithContent(table); });
}

// An unknown table gives -1 from IndexOf, and Delete then does nothing.
void TdxNativeTableCollection::Remove(const IzaDiveDizuTable* ATable) { Delete(IndexOf(ATable)); }

// Compares wrapper objects by identity. That suffices because the list keeps the same wrapper for
// a table as long as the table stays in the model and the list is not repopulated.
int32_t TdxNativeTableCollection::IndexOf(const IzaDiveDizuTable* ATable) {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (GetItem(i).Get() == ATable) return i;
  return -1;
}
