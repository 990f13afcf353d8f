/*
 * Exercises the helpers that file readers and writers share: building tables from cells with row
 * and column spans, describing finished tables, assembling fields, replacing characters for XML,
 * and reading phonetic guides from EQ codes. The table tests drive one importer the way a reader
 * would: open a table, add a row, add its cells, repeat, then finalize. Between those calls a list
 * of row spans, one entry per grid column, carries what the first row declared to the rows below.
 * Finalizing repairs or removes what is left irregular, so several tests look at the table both
 * before and after it. The field tests pass one input position through begin, separator and end.
 */
#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"

#include "formats/core/zaDiveDizu.Import.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A reader that gives every cell a paragraph of its own, in order.
class TestTablesImporter : public TdxTablesImportHelper {
public:
  using TdxTablesImportHelper::TdxTablesImportHelper;

  // Leaves the span list alone, so a test can put a cell in the row and record different spans for
  // it. The two wrappers below pair it with the call that fits their row.
  TdxTableCell* AddCell(TdxTableRow& ARow, int32_t ARowSpan = 1, int32_t AColumnSpan = 1) {
    TdxTableCell* cell = NewCell(ARow);
    cell->SetColumnSpan(AColumnSpan);
    // The Restart mark is what lets a covered cell in a later row find the cell it continues; the
    // span list alone holds just numbers.
    if (ARowSpan > 1) cell->SetVerticalMerging(TdxMergingState::Restart);
    return cell;
  }
  // A cell of the first row.
  TdxTableCell* AddFirstRowCell(TdxTableRow& ARow, int32_t ARowSpan, int32_t AColumnSpan = 1) {
    TdxTableCell* cell = AddCell(ARow, ARowSpan, AColumnSpan);
    // The first row appends to the list: spans 1, 2, 1 give four columns. Later rows move along
    // the existing entries instead, so the two wrappers can't be swapped.
    AddCellToSpanCollection(ARowSpan, AColumnSpan);
    return cell;
  }
  // A cell of a later row.
  TdxTableCell* AddLaterRowCell(TdxTableRow& ARow, int32_t ARowSpan = 1, int32_t AColumnSpan = 1) {
    TdxTableCell* cell = AddCell(ARow, ARowSpan, AColumnSpan);
    UpdateFirstRowSpanCollection(ARowSpan, AColumnSpan);
    return cell;
  }
  // Returned by value, so a comparison sees the list as it stood at that moment, whatever later
  // rows do to it.
  std::vector<int32_t> Spans() const { return GetTableInfo()->CellsRowSpanCollection(); }

protected:
  std::unique_ptr<TdxImportedTableInfo> CreateTableInfo(TdxTable* ATable) override {
    return std::make_unique<TdxImportedTableInfo>(ATable);
  }
  // Covered cells draw from the same paragraph counter as ordinary ones. The importer creates them
  // by itself, which shifts the paragraph numbers of the cells added afterwards.
  TdxTableCell* CreateCoveredCellWithEmptyParagraph(TdxTableRow& ARow) override { return NewCell(ARow); }

private:
  TdxTableCell* NewCell(TdxTableRow& ARow) {
    ARow.Cells().AddInternal(std::make_unique<TdxTableCell>(&ARow));
    TdxTableCell* cell = ARow.GetLastCell();
    // Start and end are the same index, so the cell holds exactly one paragraph. The cell is
    // initialized after it has joined the row; a cell added without this step counts as unclosed.
    InitializeTableCell(cell, FNextParagraph, FNextParagraph);
    ++FNextParagraph;
    return cell;
  }

  // Runs on across rows and nested tables and is not reset, so no two cells of a test share a
  // paragraph.
  int32_t FNextParagraph = 0;
};

class TablesImportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Forty breaks in an empty story make 41 paragraphs, indexes 0 to 40. A test that creates more
    // cells than that, covered ones included, needs a higher count here.
    for (int32_t i = 0; i < 40; ++i) Story.InsertParagraph(0);
  }

  std::vector<int32_t> ColumnSpans(const TdxTableRow& ARow) const {
    std::vector<int32_t> result;
    ARow.Cells().ForEach([&](TdxTableCell& ACell) { result.push_back(ACell.GetColumnSpan()); });
    return result;
  }

  // The order of these members matters: Story binds to the model's piece table and Importer takes
  // the address of Story, and members are initialized in the order they are declared.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TestTablesImporter Importer{&Story};
};

TEST_F(TablesImportTest, RowSpansOfTheFirstRowCoverCellsOfTheNext) {
  ASSERT_TRUE(Importer.GetTablesAllowed());
  Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  TdxTableCell* spanning = Importer.AddFirstRowCell(first, 2);
  // Set before the next row exists, because CreateNewRow creates the covered cell at once and
  // gives it the properties of the cell above.
  spanning->Properties().SetBackgroundColor(0xFF112233);
  Importer.AddFirstRowCell(first, 1);
  Importer.AddFirstRowCell(first, 1);
  EXPECT_EQ(Importer.Spans(), (std::vector<int32_t>{2, 1, 1}));

  // Column 0 still has a span of 2, so the new row starts with a covered cell. That uses up one
  // row of the span, 2 to 1, and moves the column index to 1, where the first real cell goes.
  TdxTableRow& second = *Importer.CreateNewRow();
  ASSERT_EQ(second.Cells().Count(), 1);
  const TdxTableCell& covered = *second.GetFirstCell();
  EXPECT_EQ(covered.GetVerticalMerging(), TdxMergingState::Continue);
  EXPECT_EQ(covered.Properties().GetBackgroundColor(), 0xFF112233u);
  EXPECT_EQ(Importer.Spans(), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(Importer.GetTableInfo()->ColumnIndex(), 1);

  Importer.AddLaterRowCell(second);
  Importer.AddLaterRowCell(second);
  EXPECT_EQ(Importer.Spans(), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(Importer.GetTableInfo()->ColumnIndex(), 3);
}

TEST_F(TablesImportTest, ARowAndColumnSpanCoversBothColumnsBelow) {
  Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  Importer.AddFirstRowCell(first, 3, 2);
  // A cell two columns wide fills two entries: the first holds its row span, the second is 0 to
  // mark a column that belongs to the cell on its left.
  EXPECT_EQ(Importer.Spans(), (std::vector<int32_t>{3, 0}));

  TdxTableRow& second = *Importer.CreateNewRow();
  ASSERT_EQ(second.Cells().Count(), 1);
  EXPECT_EQ(second.GetFirstCell()->GetColumnSpan(), 2);
  EXPECT_EQ(second.GetFirstCell()->GetVerticalMerging(), TdxMergingState::Continue);
  // One covered cell of width 2 serves both columns: the row span drops from 3 to 2, the 0 stays,
  // and the index jumps by 2.
  EXPECT_EQ(Importer.Spans(), (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(Importer.GetTableInfo()->ColumnIndex(), 2);
}

TEST_F(TablesImportTest, ACoveredCellWithoutPatternIsFollowedByACellFillingTheSpan) {
  Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  // The list says 2 rows by 2 columns, yet the cell carries no Restart mark. The next row
  // therefore has no cell to copy the width from: its covered cell gets width 1 and a second cell
  // takes the remaining 2 - 1 = 1 column.
  Importer.AddCell(first, 1, 2);  // not marked as a merge start
  Importer.AddCellToSpanCollection(2, 2);
  Importer.AddFirstRowCell(first, 1);
  TdxTableRow& second = *Importer.CreateNewRow();
  EXPECT_EQ(ColumnSpans(second), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(second.GetFirstCell()->GetVerticalMerging(), TdxMergingState::Continue);
  EXPECT_EQ(Importer.Spans(), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(Importer.GetTableInfo()->ColumnIndex(), 2);
}

TEST_F(TablesImportTest, AShortRowIsWidenedToTheNextColumnBoundary) {
  TdxTable& table = *Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  for (int32_t span : {1, 2, 1}) Importer.AddFirstRowCell(first, 1, span);
  TdxTableRow& second = *Importer.CreateNewRow();
  Importer.AddLaterRowCell(second);
  Importer.AddLaterRowCell(second);
  // Spans 1, 2, 1 put the boundaries at 0, 1, 3 and 4. The second row's two single cells end at 2,
  // which is not among them.
  EXPECT_EQ(table.GetExistingValidColumnsPositions(), (std::vector<int32_t>{0, 1, 3, 4}));

  Importer.FinalizeTableCreation();
  // The last cell grows from 1 to 2 so that the row ends at 3. The one column left up to 4 is
  // recorded as grid after, not as another cell.
  EXPECT_EQ(ColumnSpans(second), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(second.Properties().GetGridAfter(), 1);
  EXPECT_EQ(first.Properties().GetGridAfter(), 0);
  EXPECT_FALSE(Importer.GetIsInTable());
  EXPECT_EQ(Importer.GetTopLevelTableInfo(), nullptr);
  EXPECT_EQ(Story.GetTables().GetCount(), 1);
}

TEST_F(TablesImportTest, ACoveredCellOfTheLastRowThatNoMergeReachesBecomesACellOfItsOwn) {
  Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  Importer.AddFirstRowCell(first, 1);
  Importer.AddFirstRowCell(first, 1);
  TdxTableCell& spanning = *Importer.AddFirstRowCell(first, 3);
  // The short row stops the merge; the last row still gets a covered cell in its column.
  Importer.AddLaterRowCell(*Importer.CreateNewRow());
  // The third column is reached only after two real cells, so the covered cell appears on the
  // second AddLaterRowCell and not in CreateNewRow.
  TdxTableRow& last = *Importer.CreateNewRow();
  Importer.AddLaterRowCell(last);
  Importer.AddLaterRowCell(last);
  ASSERT_EQ(last.Cells().Count(), 3);
  TdxTableCell& covered = *last.GetLastCell();
  ASSERT_EQ(covered.GetVerticalMerging(), TdxMergingState::Continue);

  Importer.FinalizeTableCreation();
  // The middle row has no cell in that column, so nothing connects the two ends. Both marks are
  // cleared, and the covered cell stays in the row as an ordinary one.
  EXPECT_EQ(spanning.GetVerticalMerging(), TdxMergingState::None);
  EXPECT_EQ(covered.GetVerticalMerging(), TdxMergingState::None);
}

TEST_F(TablesImportTest, ATableWhoseFirstRowHasNoCellIsRemoved) {
  Importer.CreateTable(nullptr);
  Importer.CreateNewRow();
  EXPECT_TRUE(Importer.IsEmptyLastRow());
  // An empty last row is handed out again, so a reader that asks twice does not pile up blank
  // rows.
  EXPECT_EQ(Importer.CreateNewRowOrGetLastEmpty(), Importer.GetTable()->GetLastRow());
  ASSERT_EQ(Story.GetTables().GetCount(), 1);
  Importer.FinalizeTableCreation();
  EXPECT_EQ(Story.GetTables().GetCount(), 0);
  EXPECT_EQ(Importer.GetTableStackCount(), 0);
}

TEST_F(TablesImportTest, EmptyRowsGoAndUnclosedCellsInEarlierRowsAreDropped) {
  TdxTable& table = *Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  Importer.AddFirstRowCell(first, 1);
  // Added directly to the row, bypassing InitializeTableCell, so it has no paragraph range.
  // Finalizing takes the first row from two cells to one and drops the empty third row.
  first.Cells().AddInternal(std::make_unique<TdxTableCell>(&first));  // never closed
  TdxTableRow& second = *Importer.CreateNewRow();
  Importer.AddLaterRowCell(second);
  Importer.CreateNewRow();
  Importer.FinalizeTableCreation();
  ASSERT_EQ(table.Rows().Count(), 2);
  EXPECT_EQ(first.Cells().Count(), 1);
}

TEST_F(TablesImportTest, HugeColumnSpansAreBoundedBeforeTheSpanListGrows) {
  Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  Importer.AddCell(first);
  // Without the bound the list would need two billion 32-bit entries, about 8 GB, for a number
  // that a file can simply state.
  Importer.AddCellToSpanCollection(1, 2000000000);
  EXPECT_EQ(Importer.Spans().size(), static_cast<size_t>(TdxImportedTableInfo::MaxColumnSpan));
  // Moves the index past the last recorded column so that the next call has to extend the list.
  // Each call adds at most MaxColumnSpan entries, hence twice that in total.
  Importer.GetTableInfo()->SetColumnIndex(Importer.GetTableInfo()->SpanCount());
  Importer.ExpandSpanCollection(1, 2000000000);
  EXPECT_EQ(Importer.Spans().size(), static_cast<size_t>(2 * TdxImportedTableInfo::MaxColumnSpan));
  EXPECT_EQ(TdxImportedTableInfo::BoundColumnSpan(-5), 1);
}

TEST_F(TablesImportTest, StartParagraphFollowsThePreviousCell) {
  Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  Importer.AddFirstRowCell(first, 1);  // paragraph 0
  EXPECT_EQ(Importer.FindStartParagraphIndexForCell(5), 5);  // no row before
  Importer.AddFirstRowCell(first, 1);                        // paragraph 1
  // The cell added last is the one being placed, and it starts one past the cell before it: 0 + 1
  // = 1. A smaller argument wins, so 0 stays 0.
  EXPECT_EQ(Importer.FindStartParagraphIndexForCell(5), 1);
  EXPECT_EQ(Importer.FindStartParagraphIndexForCell(0), 0);
  TdxTableRow& second = *Importer.CreateNewRow();
  Importer.AddLaterRowCell(second);  // paragraph 2
  // The cell before may be in the previous row: its last cell ends at paragraph 1, so this one
  // starts at 2.
  EXPECT_EQ(Importer.FindStartParagraphIndexForCell(7), 2);
}

TEST_F(TablesImportTest, ParentTablesAreFoundByNestingLevel) {
  TdxTable& outer = *Importer.CreateTable(nullptr);
  TdxTableCell* outerCell = Importer.AddFirstRowCell(*Importer.CreateNewRow(), 1);
  // Each table is opened inside a cell of the one before, and none is finalized, so all three stay
  // on the stack and the first remains the top level.
  TdxTable& middle = *Importer.CreateTable(outerCell);
  TdxTableCell* middleCell = Importer.AddFirstRowCell(*Importer.CreateNewRow(), 1);
  TdxTable& inner = *Importer.CreateTable(middleCell);
  EXPECT_EQ(Importer.GetTableStackCount(), 3);
  EXPECT_EQ(Importer.GetTopLevelTableInfo()->Table(), &outer);

  const TdxTableInfo info(&inner);
  EXPECT_EQ(info.NestedLevel(), 2);
  EXPECT_EQ(info.GetParentTable(0), &outer);
  EXPECT_EQ(info.GetParentTable(1), &middle);
  EXPECT_EQ(info.GetParentTable(2), &inner);
  // Levels count from 0 at the outermost table; a level deeper than the table itself yields the
  // table itself.
  EXPECT_EQ(info.GetParentTable(5), &inner);
  EXPECT_EQ(info.GetRootTable(), &outer);
}

TEST_F(TablesImportTest, WriterInfoRecordsVerticalMerges) {
  TdxTable& table = *Importer.CreateTable(nullptr);
  TdxTableRow& first = *Importer.CreateNewRow();
  TdxTableCell* merged = Importer.AddFirstRowCell(first, 3);
  TdxTableCell* plain = Importer.AddFirstRowCell(first, 1);
  Importer.AddLaterRowCell(*Importer.CreateNewRow());
  TdxTableRow& third = *Importer.CreateNewRow();
  Importer.AddLaterRowCell(third);
  Importer.FinalizeTableCreation();

  const TdxTableInfo info(&table);
  // The three answers a writer has to tell apart: 3 for the cell that starts the merge, 0 for one
  // it covers, 1 for a cell on its own. Only the first gets a separate bottom border, since its
  // lower edge lies in another row.
  EXPECT_EQ(info.VerticalMergedCellsInTable().GetRowSpan(merged), 3);
  EXPECT_TRUE(info.GetMergedCellProperties(merged).ActualBottomBorder.has_value());
  EXPECT_EQ(info.VerticalMergedCellsInTable().GetRowSpan(third.GetFirstCell()), 0);
  EXPECT_EQ(info.VerticalMergedCellsInTable().GetRowSpan(plain), 1);
  EXPECT_FALSE(info.GetMergedCellProperties(plain).ActualBottomBorder.has_value());
  // A continuing cell under a cell that starts no merge is a cell of its own.
  third.GetLastCell()->SetVerticalMerging(TdxMergingState::Continue);
  EXPECT_EQ(TdxTableInfo(&table).VerticalMergedCellsInTable().GetRowSpan(third.GetLastCell()), 1);
  EXPECT_EQ(info.GetTableGridIntervals().size(), 2u);
  EXPECT_EQ(info.GetTableGrid(10000).Columns().size(), 2u);
  const TdxSection& section = *Model.GetSections()->First();
  EXPECT_EQ(info.GetParentSectionWidth(),
            section.Page().GetWidth() - section.Margins().GetLeft() - section.Margins().GetRight());
}

// ---- fields ----

TEST(ImportFieldHelperTest, AFieldWithoutSeparatorGetsAnEmptyResult) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  TdxImportInputPosition position(&story);
  TdxImportFieldHelper helper(&story);
  TdxImportFieldInfo info(&story);
  // The lock is set on the info before the field exists and reaches the field when it is ended.
  info.SetLocked(true);

  helper.ProcessFieldBegin(info, position);
  story.InsertTextCore(position, u"PAGE", false);
  TdxField* field = helper.ProcessFieldEnd(info, position);

  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(info.IsFieldUsed());
  // With no separator call, ending the field also closes the code, so the two closing marks are
  // neighbours. The result starts and ends on the second of them, which makes it empty.
  EXPECT_EQ(info.CodeEndIndex() + 1, info.ResultEndIndex());
  EXPECT_EQ(field->Code().Start(), info.CodeStartIndex());
  EXPECT_EQ(field->Code().End(), info.CodeEndIndex());
  EXPECT_EQ(field->Result().Start(), field->Result().End());
  EXPECT_TRUE(field->GetLocked());
  EXPECT_EQ(field->Index(), 0);
  ASSERT_EQ(story.Fields().GetCount(), 1);
  EXPECT_EQ(story.Fields().GetItem(0), field);
}

TEST(ImportFieldHelperTest, AFieldWithSeparatorKeepsItsResult) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  TdxImportInputPosition position(&story);
  TdxImportFieldHelper helper(&story);
  TdxImportFieldInfo info(&story);
  helper.ProcessFieldBegin(info, position);
  story.InsertTextCore(position, u"PAGE", false);
  helper.ProcessFieldSeparator(info, position);
  story.InsertTextCore(position, u"1", false);
  const TdxField* field = helper.ProcessFieldEnd(info, position);
  // The end index is that of the closing mark, so the difference counts the runs between: one, the
  // text \"1\".
  EXPECT_EQ(field->Result().End() - field->Result().Start(), 1);
}

TEST(ImportFieldHelperTest, AHyperlinkInstructionBecomesTheFieldCode) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  TdxImportInputPosition position(&story);
  TdxImportFieldHelper helper(&story);
  TdxImportFieldInfo info(&story);
  TdxHyperlinkInfo hyperlink;
  hyperlink.SetNavigateUri(u"http://example.org");
  helper.ProcessFieldBegin(info, position);
  helper.InsertHyperlinkInstruction(hyperlink, position);
  helper.ProcessFieldSeparator(info, position);
  story.InsertTextCore(position, u"site", false);
  const TdxField* field = helper.ProcessFieldEnd(info, position);
  // The code range takes in its own marks, so its text begins with \x0013 and ends with \x0015.
  EXPECT_EQ(field->Code().GetText(story), u"\x0013" u"HYPERLINK \"http://example.org\"\x0015");
}

TEST(XmlTextHelperTest, CharactersBelowSpaceAndTheNonCharactersXmlForbidsBecomeTheStandIn) {
  struct TCase {
    std::u16string Text, Expected;
  };
  // Stricter than XML itself, which permits tab, line feed and carriage return. Each replacement
  // is one for one, so the length is kept, and the surrogate pair of the emoji passes unchanged.
  const TCase cases[] = {{u"a\tb\nc", u"a\uFFFDb\uFFFDc"},
                         {u"\r\x01 x", u"\uFFFD\uFFFD x"},
                         {u"d\uFFFFe\uFFFEf\uFFFDg", u"d\uFFFDe\uFFFDf\uFFFDg"},
                         {u"", u""},
                         {u"plain \U0001F600", u"plain \U0001F600"}};
  for (const auto& c : cases) EXPECT_EQ(TdxXmlTextHelper::ReplaceIllegalXmlCharacters(c.Text), c.Expected);
  EXPECT_TRUE(TdxXmlTextHelper::IsLegalXmlChar(u' '));
  EXPECT_FALSE(TdxXmlTextHelper::IsLegalXmlChar(u'\x1F'));
}

// Word and LibreOffice keep a phonetic guide as an EQ code with no result; its base
// text is read from the code, with the place where it starts.
TEST(EqPhoneticGuideTest, TheBaseAndTheGuideAreReadFromTheCode) {
  struct TCase {
    std::u16string Code, Guide, Base;
    size_t BaseStart;
  };
  // BaseStart indexes the raw code, while Guide and Base come trimmed and without escapes. In the
  // third case the bracket is at 8 and a blank at 9, so the base starts at 10; in the last, x\\)y
  // begins at 23 and is read as x)y. Either order of the operands works, as do a semicolon and
  // lower-case eq.
  const TCase cases[] = {
      {u" EQ \\* jc2 \\* \"Font:MS Mincho\" \\* hps10 \\o\\ad(\\s\\up 9(とうきょう),東京)", u"とうきょう", u"東京", 61},
      {u"eq \\o(\\s\\up 11(guide);base)", u"guide", u"base", 22},
      {u"EQ \\o\\al( base ,\\s\\up 8(g))", u"g", u"base", 10},
      {u"EQ \\o\\ac(\\s\\up 9(a\\,b),x\\)y)", u"a,b", u"x)y", 23},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    const std::optional<TdxEqPhoneticGuide> guide = ParseEqPhoneticGuide(c.Code);
    ASSERT_TRUE(guide.has_value());
    EXPECT_EQ(guide->Guide, c.Guide);
    EXPECT_EQ(guide->Base, c.Base);
    EXPECT_EQ(guide->BaseStart, c.BaseStart);
  }
}

// In turn: no overstrike, no raised part, no base, an unclosed bracket, another field, two raised
// parts, and a base that is blank once trimmed.
TEST(EqPhoneticGuideTest, OtherCodesHaveNoGuide) {
  for (const std::u16string_view code :
       {u"EQ \\f(1,2)", u"EQ \\o(=,/)", u"EQ \\o(\\s\\up 9(a))", u"EQ \\o(\\s\\up 9(a),b", u"REF x",
        u"EQ \\o(\\s\\up 9(a),\\s\\up 9(b))", u"EQ \\o(\\s\\up 9(a),  )"})
    EXPECT_FALSE(ParseEqPhoneticGuide(code).has_value()) << std::string(code.begin(), code.end());
}

}  // namespace
