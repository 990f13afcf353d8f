/*
 * Exercises tables, rows, cells and their borders and styles through the API, with the model
 * consulted for details such as stored indexes and merge states. AddTable makes the table, a test
 * edits it through wrappers or straight on the model, and wrappers held from before must then
 * follow the change or raise. Undo steps are counted around compound operations, which have to be
 * one step, and around refused ones, which have to leave no step and no open update. Lookups hand
 * out the same wrapper again, so many checks compare pointers.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeStyles.h"
#include "api/zaDiveDizu.NativeTables.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <functional>
#include <string>

using namespace velmo::test;

namespace {

class NativeTables : public TApiTest {
protected:
  // Created on first use and then kept, so the wrappers a test compares come from one document
  // object.
  TdxNativeDocument& Doc() {
    if (!FDoc) FDoc = TdxNativeDocument::Create(&FServer);
    return *FDoc;
  }
  TdxApiRef<IzaDiveDizuTableCollection> Tables() { return Doc().GetTables(); }
  TdxTableCollection& ModelTables() { return MainStory().GetTables(); }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
  TdxApiRef<IzaDiveDizuTable> AddTable(int32_t ARows, int32_t AColumns, int32_t APos = 0) {
    return Tables()->Add(Doc().CreatePosition(APos).Get(), ARows, AColumns,
                         TzaDiveDizuAutoFitBehaviorType::FixedColumnWidth, 100);
  }
  // Gives the message of a platform exception, or an empty string when nothing is raised, so
  // comparing with a non-empty message also checks that the call failed. Exceptions of other types
  // pass through and fail the test.
  static std::u16string ErrorOf(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const EPlatformException& e) {
      return e.Message();
    }
    return {};
  }
  static bool IsValid(const TdxApiRef<IzaDiveDizuTable>& ATable) {
    return ApiCast<TdxNativeTable>(ATable.Get()).IsValid();
  }

  TdxReference<TdxNativeDocument> FDoc;
  const std::u16string FDeletedTable = u"Error: using deleted table";
  const std::u16string FDeletedRow = u"Error: using deleted table row";
};

TEST_F(NativeTables, AddListsTheTableInOneUndoStep) {
  const int32_t steps = UndoSteps();
  auto table = AddTable(2, 3);
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(Tables()->GetCount(), 1);
  EXPECT_EQ(Tables()->GetItem(0).Get(), table.Get());
  EXPECT_EQ(table->GetRows()->GetCount(), 2);
  EXPECT_EQ(table->GetRows()->GetItem(0)->GetCells()->GetCount(), 3);
  EXPECT_EQ(Tables()->IndexOf(table.Get()), 0);
  EXPECT_EQ(table->GetNestingLevel(), 0);
  EXPECT_FALSE(table->GetParentCell());
  Model().History()->Undo();
  EXPECT_EQ(Tables()->GetCount(), 0);
  EXPECT_FALSE(IsValid(table));
}

TEST_F(NativeTables, AddRightAfterATableJoinsThemAndTakesTheSimpleStyle) {
  auto styles = Doc().GetTableStyles();
  auto simple = styles->CreateNew();
  // A table added while a style of this name exists takes it, so the style has to be in the
  // collection before AddTable.
  simple->SetName(u"Table Simple 1");
  styles->Add(simple.Get());
  auto first = AddTable(2, 3);
  EXPECT_EQ(first->GetStyle()->GetName(), u"Table Simple 1");
  // The end of the table's range is the position directly behind it; adding there appends 2 new
  // rows to the 2 present ones and returns the existing wrapper.
  const int32_t after = first->GetRange()->GetEnd()->GetLogPosition();
  auto joined = AddTable(2, 3, after);
  EXPECT_EQ(joined.Get(), first.Get());
  EXPECT_EQ(Tables()->GetCount(), 1);
  EXPECT_EQ(first->GetRows()->GetCount(), 4);
}

TEST_F(NativeTables, ARowCountOfZeroRaisesAndInsertsNothing) {
  SetText(u"ab");
  const int32_t steps = UndoSteps();
  // After the refusal the text, the undo index and the update lock must be as they were; ab\r is
  // the text with its closing paragraph mark.
  const std::u16string error = ErrorOf([&] { AddTable(0, 2); });
  EXPECT_NE(error.find(u"ARowCount"), std::u16string::npos) << std::string(error.begin(), error.end());
  EXPECT_EQ(Tables()->GetCount(), 0);
  EXPECT_EQ(Text(), u"ab\r");
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
}

TEST_F(NativeTables, DeletingTheOnlyRowDeletesTheTable) {
  auto table = AddTable(1, 2);
  table->GetRows()->Delete(0);
  EXPECT_EQ(Tables()->GetCount(), 0);
  EXPECT_FALSE(IsValid(table));
  // The wrapper is still referenced here, so calls reach it and raise; getters, setters, borders
  // and Validate give the same message.
  EXPECT_EQ(ErrorOf([&] { table->GetRows(); }), FDeletedTable);
  EXPECT_EQ(ErrorOf([&] { table->GetTableBackgroundColor(); }), FDeletedTable);
  EXPECT_EQ(ErrorOf([&] { table->SetLeftPadding(1.0f); }), FDeletedTable);
  EXPECT_EQ(ErrorOf([&] { table->GetBorders()->GetTop()->GetLineStyle(); }), FDeletedTable);
  EXPECT_EQ(ErrorOf([&] { table->Validate(); }), FDeletedTable);
}

TEST_F(NativeTables, ARowFollowsItsIndexUntilItFallsOutForGood) {
  auto table = AddTable(3, 2);
  auto rows = table->GetRows();
  auto row = rows->GetItem(1);
  EXPECT_EQ(rows->GetItem(1).Get(), row.Get());
  // Marks the third row on the model so that it can be recognised after the rows shift.
  ModelTables().GetTable(0)->Rows().GetItem(2)->Properties().SetTableRowAlignment(TzaDiveDizuTableRowAlignment::Right);
  // The row wrapper stands for index 1, not for a certain row: with row 0 gone, index 1 is the
  // former third row and also the last.
  rows->Delete(0);
  EXPECT_EQ(row->GetTableRowAlignment(), TzaDiveDizuTableRowAlignment::Right);  // the former third row
  EXPECT_TRUE(row->GetIsLast());
  row->Delete();  // its own Delete deletes its row
  EXPECT_EQ(rows->GetCount(), 1);
  EXPECT_EQ(ErrorOf([&] { row->GetRange(); }), FDeletedRow);
  // Two appends bring the count to 3 and fill index 1 again, but the wrapper that once fell
  // outside the rows stays dead.
  rows->Append();
  rows->Append();
  EXPECT_EQ(ErrorOf([&] { row->GetHeight(); }), FDeletedRow);
  // For an index outside the rows GetItem raises, while InsertBefore returns null and Delete does
  // nothing, so the count stays 3.
  EXPECT_EQ(ErrorOf([&] { rows->GetItem(5); }), u"Argument out of range");
  EXPECT_FALSE(rows->InsertBefore(7));
  rows->Delete(7);
  EXPECT_EQ(rows->GetCount(), 3);
}

TEST_F(NativeTables, TheBackgroundColourColoursEveryCellInOneStep) {
  auto table = AddTable(2, 2);
  const int32_t steps = UndoSteps();
  table->SetTableBackgroundColor(0xFF00FF00);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(table->GetTableBackgroundColor(), 0xFF00FF00u);
  // Counted because the checks inside the callback would pass unnoticed if it never ran.
  int32_t cells = 0;
  table->ForEachCell([&](IzaDiveDizuTableCell& ACell, int32_t, int32_t) {
    EXPECT_EQ(ACell.GetBackgroundColor(), 0xFF00FF00u);
    ++cells;
  });
  EXPECT_EQ(cells, 4);
}

TEST_F(NativeTables, ACellsContentRangeLeavesItsMarkOut) {
  auto table = AddTable(1, 2);
  auto cell = table->Cell(0, 0);
  Doc().InsertText(cell->GetRange()->GetStart().Get(), u"ab");
  // The cell holds a, b and its end mark, so its range is 3 long and its content range 2. Position
  // 1 lies inside it, which is why GetTableCell finds this cell.
  EXPECT_EQ(cell->GetContentRange()->GetLength(), 2);
  EXPECT_EQ(cell->GetRange()->GetLength(), 3);
  EXPECT_EQ(Doc().GetText(cell->GetContentRange().Get()), u"ab");
  EXPECT_EQ(Tables()->GetTableCell(Doc().CreatePosition(1).Get()).Get(), cell.Get());
  EXPECT_EQ(cell->GetNext().Get(), table->Cell(0, 1).Get());
  EXPECT_FALSE(cell->GetPrevious());
  EXPECT_EQ(cell->GetVerticalAlignment(), TzaDiveDizuTableCellVerticalAlignment::Top);
}

TEST_F(NativeTables, AppendingACellAddsAColumnToEveryRow) {
  auto table = AddTable(2, 2);
  // Appending through one row widens the whole table, unlike deleting a cell, which shortens one
  // row.
  auto added = table->GetRows()->GetItem(0)->GetCells()->Append();
  EXPECT_EQ(added->GetIndex(), 2);
  EXPECT_EQ(table->GetRows()->GetItem(0)->GetCells()->GetCount(), 3);
  EXPECT_EQ(table->GetRows()->GetItem(1)->GetCells()->GetCount(), 3);
}

TEST_F(NativeTables, APreferredWidthInFiftiethsReadsTheNumberInAnyUnit) {
  auto table = AddTable(1, 1);
  // 5000 fiftieths of a percent are 100 percent, a ratio and not a length, so the document unit
  // must not affect it. The fixed width below is a length and is converted: 36 points * 20 = 720.
  table->SetPreferredWidth(5000.0f, TzaDiveDizuWidthType::FiftiethsOfPercent);
  for (const TzaDiveDizuDocumentUnit unit : {TzaDiveDizuDocumentUnit::Inch, TzaDiveDizuDocumentUnit::Point,
                                             TzaDiveDizuDocumentUnit::Millimeter}) {
    Doc().SetUnit(unit);
    EXPECT_FLOAT_EQ(table->GetPreferredWidth(), 5000.0f);
  }
  Doc().SetUnit(TzaDiveDizuDocumentUnit::Point);
  table->SetPreferredWidth(36.0f, TzaDiveDizuWidthType::Fixed);
  EXPECT_EQ(ModelTables().GetTable(0)->Properties().PreferredWidth().GetValue(), 720);
  EXPECT_FLOAT_EQ(table->GetPreferredWidth(), 36.0f);
}

TEST_F(NativeTables, TheLastEndUpdateOfADeletedTableClosesTheUpdateThenRaises) {
  auto table = AddTable(1, 1);
  table->BeginUpdate();
  table->BeginUpdate();
  Tables()->Delete(0);
  // Two updates are open, so this call just lowers the nesting. The next is the last: it has to
  // close the model's update before it raises, or the model would stay locked.
  table->EndUpdate();
  EXPECT_EQ(ErrorOf([&] { table->EndUpdate(); }), FDeletedTable);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
}

TEST_F(NativeTables, GetOfARangeHandsOutTheStorysOwnTables) {
  auto table = AddTable(1, 1);
  auto found = Tables()->Get(Doc().GetRange().Get());
  ASSERT_EQ(found->GetCount(), 1);
  EXPECT_EQ(found->GetItem(0).Get(), table.Get());
  // The found list still refers to the removed table, so using its item raises in the same way as
  // the wrapper held directly.
  Tables()->Remove(table.Get());
  EXPECT_EQ(ErrorOf([&] { found->GetItem(0)->GetRange(); }), FDeletedTable);
}

TEST_F(NativeTables, AStyleOfNoneRaisesAndChangesNothing) {
  auto table = AddTable(1, 1);
  const int32_t style = ModelTables().GetTable(0)->StyleIndex();
  // No style is looked up as index -1, which is refused before the table's own index changes.
  EXPECT_EQ(ErrorOf([&] { table->SetStyle(nullptr); }), u"'-1' is not a valid value for 'TableStyleIndex'");
  EXPECT_EQ(ModelTables().GetTable(0)->StyleIndex(), style);
}

TEST_F(NativeTables, SettingOneBorderValueFixesTheStylesBorderOnTheTable) {
  auto styles = Doc().GetTableStyles();
  auto bordered = styles->CreateNew();
  bordered->SetName(u"Bordered");
  auto styleTop = bordered->GetTableProperties()->GetTableBorders()->GetTop();
  styleTop->SetLineStyle(TzaDiveDizuTableBorderLineStyle::Single);
  styleTop->SetLineColor(0xFFFF0000);
  styles->Add(bordered.Get());
  auto table = AddTable(1, 1);
  table->SetStyle(bordered.Get());
  auto top = table->GetBorders()->GetTop();
  ASSERT_EQ(top->GetLineStyle(), TzaDiveDizuTableBorderLineStyle::Single);
  // Only the thickness is written, yet the table's own border must also receive the style's line
  // kind and colour. The model is read below because the API would show the same values if they
  // still came from the style.
  top->SetLineThickness(3.0f);
  const TdxBorderBase& own = ModelTables().GetTable(0)->Properties().Borders().Border(TdxTableBorderSide::Top);
  EXPECT_EQ(own.GetStyle(), TdxBorderLineStyle::Single);
  EXPECT_EQ(own.GetColor(), 0xFFFF0000u);
  EXPECT_FLOAT_EQ(top->GetLineThickness(), 3.0f);
}

TEST_F(NativeTables, ACellBorderOfADeletedCellRaises) {
  auto table = AddTable(1, 2);
  auto border = table->Cell(0, 1)->GetBorders()->GetLeft();
  border->SetLineStyle(TzaDiveDizuTableBorderLineStyle::Double);
  EXPECT_EQ(border->GetLineStyle(), TzaDiveDizuTableBorderLineStyle::Double);
  // Merging the two cells of the row on the model removes the second one, whose border wrapper is
  // still held.
  MainStory().MergeTableCellsHorizontally(*ModelTables().GetTable(0)->Rows().GetItem(0)->Cells().GetItem(0), 2);
  EXPECT_EQ(ErrorOf([&] { border->GetLineStyle(); }), u"Error: using deleted table cell");
}

TEST_F(NativeTables, ACellTakesADocumentCellStyleInOneUndoStep) {
  auto styles = Doc().GetTableCellStyles();
  auto shaded = styles->CreateNew();
  shaded->SetName(u"Shaded");
  shaded->SetParent(styles->GetItem(u"Normal Table Cell").Get());
  styles->Add(shaded.Get());
  auto table = AddTable(1, 2);
  auto cell = table->Cell(0, 1);
  EXPECT_EQ(cell->GetStyle()->GetName(), u"Normal Table Cell");
  const int32_t steps = UndoSteps();
  cell->SetStyle(shaded.Get());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(cell->GetStyle()->GetName(), u"Shaded");
  EXPECT_EQ(cell->GetStyle()->GetParent()->GetName(), u"Normal Table Cell");
  const TdxTableCell& modelCell = *ModelTables().GetTable(0)->Rows().GetItem(0)->Cells().GetItem(1);
  // A cell stores its style as an index into the model's collection, so the inner style is
  // unwrapped and looked up there.
  EXPECT_EQ(modelCell.StyleIndex(), Model().GetTableCellStyles()->IndexOf(&TdxNativeStyleCollections::GetInnerStyle(*shaded)));
  EXPECT_EQ(table->Cell(0, 0)->GetStyle()->GetName(), u"Normal Table Cell");
}

TEST_F(NativeTables, ACellStyleOfNoneOrNotInTheDocumentRaisesAndChangesNothing) {
  auto table = AddTable(1, 1);
  auto cell = table->Cell(0, 0);
  // Created but not passed to Add, so the collection does not know it and the lookup gives -1, the
  // same as for nullptr.
  auto loose = Doc().GetTableCellStyles()->CreateNew();
  const int32_t steps = UndoSteps();
  for (const IzaDiveDizuTableCellStyle* style : {static_cast<const IzaDiveDizuTableCellStyle*>(nullptr),
                                                 static_cast<const IzaDiveDizuTableCellStyle*>(loose.Get())}) {
    EXPECT_EQ(ErrorOf([&] { cell->SetStyle(style); }), u"'-1' is not a valid value for 'TableStyleIndex'");
    EXPECT_EQ(ModelTables().GetTable(0)->Rows().GetItem(0)->Cells().GetItem(0)->StyleIndex(), 0);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(Model().GetIsUpdateLocked());
  }
}

TEST_F(NativeTables, SplittingACellMakesItsRowsAndColumnsInOneUndoStep) {
  auto table = AddTable(1, 2);
  const int32_t steps = UndoSteps();
  // Two rows and three columns: the first cell becomes three across, and its neighbour still
  // counts in both rows, so each row has 3 + 1 = 4 cells.
  table->Cell(0, 0)->Split(2, 3);
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(table->GetRows()->GetCount(), 2);
  EXPECT_EQ(table->GetRows()->GetItem(0)->GetCells()->GetCount(), 4);
  EXPECT_EQ(table->GetRows()->GetItem(1)->GetCells()->GetCount(), 4);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
}

TEST_F(NativeTables, DeletingACellRemovesItFromItsRowOnly) {
  auto table = AddTable(2, 3);
  // The z marks the last cell: once cell 1 is deleted it is found at index 1, which shows that the
  // middle cell went.
  Doc().InsertText(table->Cell(0, 2)->GetRange()->GetStart().Get(), u"z");
  auto cell = table->Cell(0, 1);
  cell->Delete();
  EXPECT_EQ(table->GetRows()->GetItem(0)->GetCells()->GetCount(), 2);
  EXPECT_EQ(table->GetRows()->GetItem(1)->GetCells()->GetCount(), 3);
  EXPECT_EQ(Doc().GetText(table->Cell(0, 1)->GetContentRange().Get()), u"z");
  table->GetRows()->GetItem(1)->GetCells()->Delete(2);
  EXPECT_EQ(table->GetRows()->GetItem(1)->GetCells()->GetCount(), 2);
}

TEST_F(NativeTables, MergingCellsJoinsTheRectangleBetweenThem) {
  auto table = AddTable(3, 3);
  const int32_t steps = UndoSteps();
  // The two corners span rows 0 and 1 and columns 0 and 1. Across, the cells become one with a
  // span of 2; down, row 1 keeps a model cell marked Continue. Row 2 lies outside and keeps its 3
  // cells.
  table->MergeCells(table->Cell(0, 0).Get(), table->Cell(1, 1).Get());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(table->GetRows()->GetItem(0)->GetCells()->GetCount(), 2);
  EXPECT_EQ(table->Cell(0, 0)->GetColumnSpan(), 2);
  EXPECT_EQ(ModelTables().GetTable(0)->Rows().GetItem(1)->Cells().GetItem(0)->GetVerticalMerging(),
            TdxMergingState::Continue);
  EXPECT_EQ(table->GetRows()->GetItem(2)->GetCells()->GetCount(), 3);
}

TEST_F(NativeTables, ANestedTablesParentCellIsTheCellHoldingIt) {
  auto outer = AddTable(2, 2);
  auto holder = outer->Cell(1, 1);
  // The start of the cell's range is a position inside the cell, so the new table is nested one
  // level down instead of joining the outer one.
  auto nested = Tables()->Add(holder->GetRange()->GetStart().Get(), 1, 1,
                              TzaDiveDizuAutoFitBehaviorType::FixedColumnWidth, 50);
  EXPECT_EQ(nested->GetNestingLevel(), 1);
  EXPECT_FALSE(outer->GetParentCell());
  auto parent = nested->GetParentCell();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetIndex(), 1);
  EXPECT_EQ(parent->GetRow()->GetIndex(), 1);
  EXPECT_EQ(parent->GetTable().Get(), outer.Get());
}

}  // namespace
