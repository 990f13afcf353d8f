#include "layout/zaDiveDizu.LayoutEngine.TablesController.h"

#include "formats/docx/OpenXmlPackageSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfoManager.h"
#include "platform/Platform.Stream.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TablesControllerTest = TTableFormattingTest;

TEST_F(TablesControllerTest, ThreeHundredExactHalfInchRowsFillEighteenRowsAPageOverSeventeenPages) {
  TdxTable& table = InsertTable(0, 300, 1);
  Update([&] {
    for (int32_t r = 0; r < 300; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
  });
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 17);
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 17u);
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->GetRowCount(), 18) << i;
    EXPECT_EQ(pieces[i]->NextTableViewInfo(), pieces[i + 1]) << i;
  }
  EXPECT_EQ(pieces.back()->GetRowCount(), 300 - 16 * 18);
}

}  // namespace

namespace {

// Layout units are 1/300 inch: 720 twips are 150 units.
TEST_F(TablesControllerTest, AnExactRowIsItsHeightWhateverItsTextAndAMinimumRowOnlyGrows) {
  TdxTable& table = InsertTable(0, 3, 1);
  Update([&] {
    SetRowHeight(*table.Rows().GetItem(0), TdxHeightUnitType::Exact, 720);
    SetRowHeight(*table.Rows().GetItem(1), TdxHeightUnitType::Minimum, 720);
    SetRowHeight(*table.Rows().GetItem(2), TdxHeightUnitType::Minimum, 720);
  });
  FillCell(Cell(table, 2, 0), 12);
  FillCell(Cell(table, 0, 0), 12);
  FormatAll();
  const TdxTableViewInfo& piece = *Pieces(table).at(0);
  ASSERT_EQ(piece.GetRowCount(), 3);
  const auto y = [&](int32_t AIndex) { return piece.Anchors().GetItem(AIndex)->VerticalPosition(); };
  EXPECT_EQ(y(1) - y(0), 150);
  EXPECT_EQ(y(2) - y(1), 150);
  EXPECT_GT(y(3) - y(2), 150);
  // The exact row's text runs on below its bottom; the next row starts at its height.
  EXPECT_GT(FirstColumnRows(*Pages().First()).GetItem(11)->Bounds().Bottom, y(1));
}

TEST_F(TablesControllerTest, AFirstRowThatDoesNotFitAnEmptyColumnStaysThere) {
  TdxTable& table = InsertTable(0, 1, 1);
  Update([&] {
    TdxMarginUnitBase& top = Cell(table, 0, 0).Properties().CellMargins().Top();
    top.SetType(TdxWidthUnitType::ModelUnits);
    top.SetValue(15000);
  });
  EXPECT_LT(FormatAll(), 20);
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(PageOf(*pieces[0]), 0);
  EXPECT_EQ(PageOfParagraph(Cell(table, 0, 0).StartParagraphIndex()), 0);
  // The paragraph after the table goes to the next page.
  EXPECT_EQ(PageOfParagraph(ParagraphCount() - 1), 1);
}

TEST_F(TablesControllerTest, ARowThatDoesNotFitBelowEarlierRowsMovesOnWhole) {
  TdxTable& table = InsertTable(0, 20, 2);
  Update([&] {
    for (int32_t r = 0; r < 20; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
  });
  FormatAll();
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->GetRowCount(), 18);
  EXPECT_EQ(pieces[1]->TopRowIndex(), 18);
  for (int32_t c = 0; c < 2; ++c) {
    EXPECT_EQ(PageOfParagraph(Cell(table, 17, c).StartParagraphIndex()), 0) << c;
    EXPECT_EQ(PageOfParagraph(Cell(table, 18, c).StartParagraphIndex()), 1) << c;
  }
  EXPECT_EQ(pieces[1]->Rows().First()->Cells().Count(), 2);
}

TEST_F(TablesControllerTest, TwoCellsOfOneRowMovingOnShareOneNewPiece) {
  TdxTable& table = InsertTable(0, 1, 2);
  FillCell(Cell(table, 0, 1), 40);
  FillCell(Cell(table, 0, 0), 40);
  FormatAll();
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->TopRowIndex(), 0);
  EXPECT_EQ(pieces[0]->NextTableViewInfo(), pieces[1]);
  ASSERT_EQ(pieces[1]->Rows().Count(), 1);
  EXPECT_EQ(pieces[1]->Rows().First()->Cells().Count(), 2);
  EXPECT_EQ(PageOfParagraph(Cell(table, 0, 1).GetEndParagraphIndexCore()), 1);
}

TEST_F(TablesControllerTest, AVerticalMergeAcrossColumnsHasACellInEachPieceTheMiddleOneWhole) {
  TdxTable& table = InsertTable(0, 40, 2);
  Update([&] {
    for (int32_t r = 0; r < 40; ++r) {
      SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
      Cell(table, r, 0).SetVerticalMerging(r == 0 ? TdxMergingState::Restart : TdxMergingState::Continue);
    }
  });
  FormatAll();
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 3u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TdxTableCellViewInfoCollection& cells = pieces[i]->Cells();
    int32_t merged = 0;
    for (int32_t c = 0; c < cells.Count(); ++c) {
      if (&cells.GetItem(c)->Cell() != &Cell(table, 0, 0)) continue;
      ++merged;
      if (i == 1) {
        EXPECT_EQ(cells.GetItem(c)->TopAnchorIndex(), 0);
        EXPECT_EQ(cells.GetItem(c)->BottomAnchorIndex(), pieces[i]->Anchors().Count() - 1);
      }
    }
    EXPECT_EQ(merged, 1) << i;
  }
}

TEST_F(TablesControllerTest, ANestedTableThatDoesNotFitAtItsCellsStartMovesOnWithTheOuterRow) {
  TdxTable& outer = InsertTable(0, 2, 1);
  Update([&] { SetRowHeight(*outer.Rows().GetItem(0), TdxHeightUnitType::Exact, 12800); });
  TdxTable* inner = nullptr;
  Update([&] {
    inner = Story().InsertTable(Paragraph(Cell(outer, 1, 0).StartParagraphIndex()).GetLogPosition(), 1, 1,
                                TdxTableAutoFitBehaviorType::FixedColumnWidth, 720);
    ClearBordersAndMargins(*inner);
  });
  ASSERT_EQ(inner->NestedLevel(), 1);
  FormatAll();
  EXPECT_EQ(PageOfParagraph(Cell(outer, 0, 0).StartParagraphIndex()), 0);
  EXPECT_EQ(PageOfParagraph(Cell(*inner, 0, 0).StartParagraphIndex()), 1);
  const std::vector<TdxTableViewInfo*> outerPieces = Pieces(outer);
  ASSERT_EQ(outerPieces.size(), 2u);
  EXPECT_EQ(outerPieces[1]->TopRowIndex(), 1);
}

TEST_F(TablesControllerTest, ATableNestedInACellRunsAcrossAPageBreak) {
  TdxTable& outer = InsertTable(0, 1, 1);
  TdxTable* inner = nullptr;
  Update([&] {
    inner = Story().InsertTable(Paragraph(Cell(outer, 0, 0).StartParagraphIndex()).GetLogPosition(), 30, 1,
                                TdxTableAutoFitBehaviorType::FixedColumnWidth, 720);
    ClearBordersAndMargins(*inner);
    for (int32_t r = 0; r < 30; ++r) SetRowHeight(*inner->Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
  });
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 2);
  const std::vector<TdxTableViewInfo*> innerPieces = Pieces(*inner);
  ASSERT_EQ(innerPieces.size(), 2u);
  EXPECT_EQ(innerPieces[0]->GetRowCount(), 18);
  EXPECT_EQ(innerPieces[1]->TopRowIndex(), 18);
  EXPECT_EQ(innerPieces[0]->NextTableViewInfo(), innerPieces[1]);
  EXPECT_EQ(PageOfParagraph(Cell(*inner, 29, 0).StartParagraphIndex()), 1);
  const std::vector<TdxTableViewInfo*> outerPieces = Pieces(outer);
  ASSERT_EQ(outerPieces.size(), 2u);
  // Each inner piece lies in the outer cell's part on its own page, and both outer parts
  // span their whole piece.
  for (size_t i = 0; i < 2; ++i) {
    TdxTableCellViewInfo* parent = innerPieces[i]->ParentTableCellViewInfo();
    ASSERT_NE(parent, nullptr) << i;
    EXPECT_EQ(&parent->TableViewInfo(), outerPieces[i]) << i;
    EXPECT_EQ(parent->InnerTables().IndexOf(innerPieces[i]), 0) << i;
    EXPECT_EQ(PageOf(*innerPieces[i]), static_cast<int32_t>(i));
    EXPECT_EQ(parent->TopAnchorIndex(), 0) << i;
    EXPECT_EQ(parent->BottomAnchorIndex(), 1) << i;
  }
  // The outer row ends below the inner table's last row on the second page.
  EXPECT_GE(outerPieces[1]->Anchors().Last()->VerticalPosition(), innerPieces[1]->GetTableBottom());
}

TEST_F(TablesControllerTest, ATablesSecondColumnControllerIsRefused) {
  TdxTable& table = InsertTable(0, 1, 1);
  FormatAll();
  TdxDocumentFormattingController& controller = Formatter().Controller();
  TdxTableViewInfoManager manager(nullptr, controller.PageController(), controller.RowsController());
  TdxColumn& column = *Pages().First()->Areas().First()->Columns().First();
  TdxReference<TdxTableViewInfo> piece(new TdxTableViewInfo(table, &column, &column, nullptr, 0, nullptr, true));
  const auto make = [&] {
    return TdxReference<TdxTableCellColumnController>(new TdxTableCellColumnController(
        controller.ColumnController(), Cell(table, 0, 0), *piece, 100, 0, 0, column));
  };
  const TdxReference<TdxTableCellColumnController> first = make();
  const TdxReference<TdxTableCellColumnController> second = make();
  manager.SetColumnController(*first);
  try {
    manager.SetColumnController(*second);
    FAIL() << "no exception";
  } catch (const EPlatformException& E) {
    EXPECT_STREQ(E.what(), "Can't change ColumnController");
  }
}

}  // namespace

namespace {

TEST_F(TablesControllerTest, AnEditInsideATableLaysOutAgainFromTheTablesFirstPieceOn) {
  std::vector<std::u16string> texts(120, u"Some words to fill the page with rows of text.");
  SetParagraphs(texts);
  TdxTable& table = InsertTable(Paragraph(60).GetLogPosition(), 40, 2);
  FormatAll();
  const std::vector<TdxTableViewInfo*> before = Pieces(table);
  ASSERT_GE(before.size(), 2u);
  const int32_t firstPage = PageOf(*before[0]);
  const int32_t pageCount = Pages().GetCount();
  TdxPage* keptPage = Pages().GetItem(firstPage - 1);
  // The pieces after the edit are laid out anew: what they held is read before it.
  const size_t pieceCount = before.size();
  const int32_t secondTop = before[1]->TopRowIndex();

  // A character typed in a cell of the table's second piece.
  const int32_t paragraph = Cell(table, secondTop + 1, 1).StartParagraphIndex();
  Update([&] { Story().InsertText(Paragraph(paragraph).GetLogPosition(), u"x"); });
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), paragraph);
  Formatter().ResetFrom(from);
  EXPECT_EQ(from.ParagraphIndex(), table.GetStartParagraphIndex());
  EXPECT_EQ(Pages().GetCount(), firstPage + 1);
  EXPECT_EQ(Pages().GetItem(firstPage - 1), keptPage);
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), pageCount);
  const std::vector<TdxTableViewInfo*> after = Pieces(table);
  ASSERT_EQ(after.size(), pieceCount);
  EXPECT_EQ(PageOf(*after[0]), firstPage);
  EXPECT_EQ(after[1]->TopRowIndex(), secondTop);
}

// Per page, the table pieces of its column: for each, its cells' tops and heights.
std::vector<std::vector<int32_t>> PieceCells(const TdxPageCollection& APages) {
  std::vector<std::vector<int32_t>> result;
  for (int32_t p = 0; p < APages.GetCount(); ++p) {
    std::vector<int32_t> page;
    const TdxTableViewInfoCollection* tables = APages.GetItem(p)->Areas().First()->Columns().First()->GetInnerTables();
    for (int32_t t = 0; tables && t < tables->Count(); ++t) {
      const TdxTableCellViewInfoCollection& cells = tables->GetItem(t)->Cells();
      page.push_back(-cells.Count());
      for (int32_t c = 0; c < cells.Count(); ++c)
        page.insert(page.end(), {cells.GetItem(c)->GetBounds().Top, cells.GetItem(c)->GetBounds().Height()});
    }
    result.push_back(page);
  }
  return result;
}

// Edits that reach the layout while it is still laying a table out.
class TablesControllerEditTest : public TTableFormattingTest {
protected:
  // Lays the document out row by row until the layout stands on page 2 past paragraph AParagraph.
  void FormatIntoSecondPagePast(int32_t AParagraph) {
    while (Pages().GetCount() < 2 || Formatter().ParagraphIndex() <= AParagraph)
      ASSERT_NE(Formatter().FormatNextRow().FormattingProcess, TdxFormattingProcess::Finish);
  }
};

// A table met at the foot of a full page is tried there, given up and begun on the next page.
// An edit reaching the layout while it lays out that table's rows on the next page lays the
// table out again from its start as a whole layout does: nothing of it stays on the full page.
TEST_F(TablesControllerEditTest, AnEditWhileATableFromAFullPageIsLaidOutLeavesNoneOfItOnThatPage) {
  SetParagraphs(std::vector<std::u16string>(55, u"A row"));
  SetExactly12pt();
  TdxTable& table = InsertTable(Paragraph(54).GetLogPosition(), 30, 2);
  FormatIntoSecondPagePast(table.GetStartParagraphIndex() + 2);

  TdxDocumentModelPosition from = EditParagraph(Cell(table, 20, 1).StartParagraphIndex());
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_EQ(PieceCells(Pages()), InFreshLayout(PieceCells));
  EXPECT_EQ(PageOf(*Pieces(table).at(0)), 1);
}

// A table, lines Exactly 12 pt (50 units; the column ends at 3000), its row 1 Exact 25 units: the
// row ending at 2975 is the last on page 1, the next broken off there. Row 1 made 50 units, while
// the rows after are being laid out on page 2, brings that row to the page's foot, where it fits:
// the break found before is not kept, whether the layout begins again from the table's start
// (at the document's start, or after a paragraph) or is thrown away whole.
struct TBrokenTableEditCase {
  const char* Name;
  int32_t ParagraphsBefore;
  int32_t FirstRowOnPage2;
  bool Whole;
};

class TablesControllerBreakEditTest : public TablesControllerEditTest,
                                      public ::testing::WithParamInterface<TBrokenTableEditCase> {};

TEST_P(TablesControllerBreakEditTest, AnEditWhileATableRunsOnToTheNextPageForgetsWhereItBrokeBefore) {
  SetParagraphs(std::vector<std::u16string>(GetParam().ParagraphsBefore + 1, u"text"));
  TdxTable& table = InsertTable(Paragraph(GetParam().ParagraphsBefore).GetLogPosition(), 80, 1);
  SetExactly12pt();
  TdxTableRow& row = *table.Rows().GetItem(1);
  Update([&] { SetRowHeight(row, TdxHeightUnitType::Exact, 120); });
  FormatIntoSecondPagePast(Cell(table, 56, 0).StartParagraphIndex());
  ASSERT_EQ(Pieces(table).at(1)->TopRowIndex(), GetParam().FirstRowOnPage2);

  Update([&] { SetRowHeight(row, TdxHeightUnitType::Exact, 240); });
  if (GetParam().Whole) {
    Controller().Reset(false);
    Formatter().SetParagraphIndex(-1);
    Formatter().ChangeState(TdxDocumentFormatterStateType::BeginParagraphFormatting);
  } else {
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), table.GetStartParagraphIndex());
    Formatter().ResetFrom(from);
  }
  FormatAll();
  EXPECT_EQ(PieceCells(Pages()), InFreshLayout(PieceCells));
  EXPECT_EQ(Pieces(table).at(1)->TopRowIndex(), GetParam().FirstRowOnPage2);
}

const TBrokenTableEditCase BrokenTableEditCases[] = {
    {"AtTheDocumentStart", 0, 54, false}, {"AfterAParagraph", 1, 53, false}, {"LaidOutWholeAgain", 1, 53, true}};

INSTANTIATE_TEST_SUITE_P(Tables, TablesControllerBreakEditTest, ::testing::ValuesIn(BrokenTableEditCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace

namespace {

// Vertical merges in the first column across a page break. The first ExactRows rows are
// Exact 720 twips (150 units: 18 fill the 9-inch column), the rest Auto; every line is
// Exactly 12 pt (50 units). The cells a merge continues in hold no text of their own.
struct TMergeSplitCase {
  const char* Name;
  int32_t Rows;
  int32_t Cells;
  int32_t ExactRows;
  int32_t MergeFirst;
  int32_t MergeLast;
  int32_t MergedParagraphs;  // in the merge's first cell
  int32_t BesideParagraphs;  // in the cell beside it, when there is one
  int32_t SecondPieceTopRow;
  bool MergeInFirstPiece;
};

class TablesControllerMergeTest : public TTableFormattingTest, public ::testing::WithParamInterface<TMergeSplitCase> {};

TEST_P(TablesControllerMergeTest, TheMergedCellHasAPartInEachPieceItReachesTheLastOneUpToTheMergesEnd) {
  const TMergeSplitCase& c = GetParam();
  TdxTable& table = InsertTable(0, c.Rows, c.Cells);
  Update([&] {
    for (int32_t r = 0; r < c.ExactRows; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
    for (int32_t r = c.MergeFirst; r <= c.MergeLast; ++r)
      Cell(table, r, 0).SetVerticalMerging(r == c.MergeFirst ? TdxMergingState::Restart : TdxMergingState::Continue);
  });
  if (c.Cells > 1) FillCell(Cell(table, c.MergeFirst, 1), c.BesideParagraphs);
  FillCell(Cell(table, c.MergeFirst, 0), c.MergedParagraphs);
  SetExactly12pt();
  FormatAll();

  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(PageOf(*pieces[1]), 1);
  EXPECT_EQ(pieces[0]->NextTableViewInfo(), pieces[1]);
  EXPECT_EQ(pieces[1]->TopRowIndex(), c.SecondPieceTopRow);
  const TdxTableCell& merged = Cell(table, c.MergeFirst, 0);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TdxTableCellViewInfoCollection& cells = pieces[i]->Cells();
    int32_t parts = 0;
    for (int32_t k = 0; k < cells.Count(); ++k) {
      const TdxTableCellViewInfo& cell = *cells.GetItem(k);
      if (&cell.Cell() != &merged) continue;
      ++parts;
      if (i == 0) continue;
      EXPECT_EQ(cell.TopAnchorIndex(), 0);
      EXPECT_EQ(cell.BottomAnchorIndex(), c.MergeLast + 1 - c.SecondPieceTopRow);
    }
    EXPECT_EQ(parts, i == 0 && !c.MergeInFirstPiece ? 0 : 1) << "piece " << i;
  }
}

const TMergeSplitCase MergeSplitCases[] = {
    // The merge's first row does not fit below 18 rows: the whole merge moves on.
    {"FirstRowDoesNotFit", 21, 2, 21, 18, 20, 1, 1, 18, false},
    // A row inside the merge does not fit: the merge splits there and runs on.
    {"InnerRowDoesNotFit", 20, 2, 20, 16, 19, 1, 1, 18, true},
    // The merged text runs over below 16 Exact rows: the merge's last row splits.
    {"MergedTextRunsOver", 19, 1, 16, 16, 18, 20, 0, 18, true},
    // The same, and then the cell beside the merge runs over too: its row moves in front
    // of the piece the merge opened.
    {"CellBesideARunningOverMergeRunsOver", 19, 2, 16, 16, 18, 20, 20, 16, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, TablesControllerMergeTest, ::testing::ValuesIn(MergeSplitCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// The line below a merge lies below the merged text, though the cells beside it hold less.
TEST_F(TablesControllerTest, AMergesLastLineLiesBelowTheMergedText) {
  TdxTable& table = InsertTable(0, 2, 2);
  Update([&] {
    Cell(table, 0, 0).SetVerticalMerging(TdxMergingState::Restart);
    Cell(table, 1, 0).SetVerticalMerging(TdxMergingState::Continue);
  });
  FillCell(Cell(table, 0, 0), 10);
  SetExactly12pt();
  FormatAll();
  const TdxTableViewInfo& piece = *Pieces(table).at(0);
  ASSERT_EQ(piece.Anchors().Count(), 3);
  const TdxTableCellVerticalAnchor& top = *piece.Anchors().GetItem(0);
  // Ten lines of the merged cell; the cells beside it hold one each.
  EXPECT_EQ(piece.Anchors().GetItem(1)->VerticalPosition() - top.VerticalPosition(), 50);
  EXPECT_EQ(piece.Anchors().GetItem(2)->VerticalPosition() - top.VerticalPosition(), 500);
}

}  // namespace

namespace {

// A row whose first cell ran over onto the next page, and whose second cell's first line
// does not fit: the row rolls back, the piece on the next page goes with its page column,
// and the row moves on whole into a piece in that same column.
TEST_F(TablesControllerTest, ARollbackDropsTheNextPieceAndGivesItsColumnBack) {
  TdxTable& table = InsertTable(0, 18, 2);
  Update([&] {
    for (int32_t r = 0; r < 17; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
  });
  FillCell(Cell(table, 17, 0), 10);
  SetExactly12pt();
  // 150 units are left below 17 Exact rows: three lines of the first cell, but not the
  // second cell's 72-point line.
  Update([&] { Paragraph(Cell(table, 17, 1).StartParagraphIndex()).SetLineSpacing(1440); });
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 2);
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->GetRowCount(), 17);
  EXPECT_EQ(pieces[0]->NextTableViewInfo(), pieces[1]);
  EXPECT_EQ(pieces[1]->TopRowIndex(), 17);
  EXPECT_EQ(PageOf(*pieces[1]), 1);
  EXPECT_EQ(PageOfParagraph(Cell(table, 17, 0).StartParagraphIndex()), 1);
  EXPECT_EQ(PageOfParagraph(Cell(table, 17, 1).StartParagraphIndex()), 1);
  EXPECT_EQ(pieces[1]->Rows().First()->Cells().Count(), 2);
}

// Spacing 19 twips and 20-twip side borders: twice the spacing plus half the border is
// 48 twips, 10 units, at the table's outer edges and 5 units at the inner ones.
TEST_F(TablesControllerTest, WithCellSpacingOuterCellEdgesMoveInBySpacingAndHalfTheBorderInnerOnesByHalfThat) {
  TdxTable& table = InsertTable(0, 1, 3);
  Update([&] {
    auto& spacing = table.Rows().First()->Properties().CellSpacing();
    spacing.SetType(TdxWidthUnitType::ModelUnits);
    spacing.SetValue(19);
    for (int32_t c = 0; c < 3; ++c)
      for (TdxBorderBase* border : {&Cell(table, 0, c).Properties().Borders().GetLeftBorder(),
                                    &Cell(table, 0, c).Properties().Borders().GetRightBorder()}) {
        border->SetStyle(TdxBorderLineStyle::Single);
        border->SetWidth(20);
      }
  });
  FormatAll();
  const TdxTableViewInfo& piece = *Pieces(table).at(0);
  const TdxTableCellViewInfoCollection& cells = piece.Rows().First()->Cells();
  ASSERT_EQ(cells.Count(), 3);
  struct TCase {
    int32_t Inset, Width;
  };
  const TCase cases[] = {{10, 300 - 10 - 5}, {5, 300 - 5 - 5}, {5, 300 - 5 - 10}};
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(cells.GetItem(c)->Left() - piece.GetColumnLeft(c), cases[c].Inset) << c;
    EXPECT_EQ(cells.GetItem(c)->Width(), cases[c].Width) << c;
  }
}

}  // namespace

namespace {

// 16 rows of 150 units and one of 275 leave 25 units, less than a line, above the column
// bottom. Lines are Exactly 12 pt (50 units).
class TablesControllerNearTheBottomTest : public TTableFormattingTest {
protected:
  TdxTable& InsertTableEndingNearTheBottom(int32_t ACells) {
    TdxTable& table = InsertTable(0, 18, ACells);
    Update([&] {
      for (int32_t r = 0; r < 16; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
      SetRowHeight(*table.Rows().GetItem(16), TdxHeightUnitType::Exact, 1320);
    });
    return table;
  }
};

// The nested table's first line does not fit, so the outer row moves on whole. The
// nested table's second cell starts in the piece its row started in; the outer table
// follows it there, so that moving on sends both to the pieces opened on the next page.
TEST_F(TablesControllerNearTheBottomTest, ANestedRowMovingOnTakesTheOuterTableAlongToItsNextPiece) {
  TdxTable& outer = InsertTableEndingNearTheBottom(2);
  TdxTable* inner = nullptr;
  Update([&] {
    inner = Story().InsertTable(Paragraph(Cell(outer, 17, 0).StartParagraphIndex()).GetLogPosition(), 1, 2,
                                TdxTableAutoFitBehaviorType::FixedColumnWidth, 600);
    ClearBordersAndMargins(*inner);
  });
  SetExactly12pt();
  FormatAll();
  EXPECT_EQ(CheckPieces({&outer, inner}), "");
  const std::vector<TdxTableViewInfo*> pieces = Pieces(outer);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->TopRowIndex(), 17);
  EXPECT_EQ(pieces[1]->Anchors().First()->VerticalPosition(), pieces[1]->Column()->Bounds().Top);
  const std::vector<TdxTableViewInfo*> innerPieces = Pieces(*inner);
  ASSERT_EQ(innerPieces.size(), 1u);
  EXPECT_EQ(PageOf(*innerPieces[0]), 1);
  EXPECT_EQ(PageOfParagraph(Cell(*inner, 0, 1).StartParagraphIndex()), 1);
  EXPECT_EQ(PageOfParagraph(Cell(outer, 17, 1).StartParagraphIndex()), 1);
}

// Row 16 is Exact and ends 50 units below the column; the row under it cannot start there
// and rolls back, with a break at that line. A merge beside the Exact row still runs over
// at the column's bottom, not at that line; a merge under it moves on whole.
struct TBelowTheColumnCase {
  const char* Name;
  int32_t Cells;
  int32_t MergeFirst;
  int32_t MergedParagraphs;
  int32_t MovedParagraph;  // of the merged cell, the first on the next page
};

class TablesControllerBelowTheColumnTest : public TTableFormattingTest,
                                           public ::testing::WithParamInterface<TBelowTheColumnCase> {};

TEST_P(TablesControllerBelowTheColumnTest, NoTextRowStartsBelowTheColumn) {
  const TBelowTheColumnCase& c = GetParam();
  TdxTable& table = InsertTable(0, 19, c.Cells);
  Update([&] {
    for (int32_t r = 0; r < 16; ++r) SetRowHeight(*table.Rows().GetItem(r), TdxHeightUnitType::Exact, 720);
    SetRowHeight(*table.Rows().GetItem(16), TdxHeightUnitType::Exact, 1680);
    Cell(table, c.MergeFirst, 0).SetVerticalMerging(TdxMergingState::Restart);
    Cell(table, c.MergeFirst + 1, 0).SetVerticalMerging(TdxMergingState::Continue);
  });
  FillCell(Cell(table, c.MergeFirst, 0), c.MergedParagraphs);
  SetExactly12pt();
  FormatAll();
  EXPECT_EQ(CheckPieces({&table}), "");
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->TopRowIndex(), 17);
  const int32_t first = Cell(table, c.MergeFirst, 0).StartParagraphIndex();
  if (c.MovedParagraph > 0) {
    EXPECT_EQ(PageOfParagraph(first + c.MovedParagraph - 1), 0);
  }
  EXPECT_EQ(PageOfParagraph(first + c.MovedParagraph), 1);
}

const TBelowTheColumnCase BelowTheColumnCases[] = {
    // Six of the eight lines fit between the Exact row's top and the column bottom.
    {"MergeBesideTheRow", 2, 16, 8, 6},
    // Alone in its row, the merge's first line would stay below the column.
    {"MergeUnderTheRow", 1, 17, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, TablesControllerBelowTheColumnTest, ::testing::ValuesIn(BelowTheColumnCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace

namespace {

// The plain formatting with the simple view's answer from the tables controller.
class TSimpleViewTablesController final : public TdxTablesController {
public:
  using TdxTablesController::TdxTablesController;
  bool GetSimpleView() const override { return true; }
};

class TSimpleViewRowsController final : public TdxRowsController {
public:
  using TdxRowsController::TdxRowsController;

protected:
  std::unique_ptr<TdxTablesController> CreateTablesController() override {
    return std::make_unique<TSimpleViewTablesController>(ColumnController().GetPageAreaController().GetPageController(),
                                                         *this);
  }
};

class TSimpleViewFormattingController final : public TdxDocumentFormattingController {
public:
  TSimpleViewFormattingController(TdxDocumentLayout& ALayout, TdxPieceTable& APieceTable)
      : TdxDocumentFormattingController(ALayout, APieceTable) {
    Initialize();
  }

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override {
    return std::make_unique<TdxPageController>(DocumentLayout());
  }
  TdxReference<TdxColumnController> CreateColumnController() override {
    return TdxReference<TdxColumnController>(new TdxColumnController(PageAreaController()));
  }
  std::unique_ptr<TdxRowsController> CreateRowController() override {
    return std::make_unique<TSimpleViewRowsController>(PieceTable(), ColumnController());
  }
};

class TablesControllerViewTest : public TTableFormattingTest, public ::testing::WithParamInterface<bool> {
protected:
  void FormatAllInView() {
    if (!GetParam()) {
      FormatAll();
      return;
    }
    TSimpleViewFormattingController controller(Layout, Story());
    TdxDocumentFormatter formatter(controller);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
  }
};

// Three 3-inch cells (2700 units) in a 6.5-inch column (1950 units), the row centred: it
// moves left by half of 750, except in the simple view.
TEST_P(TablesControllerViewTest, ACentredRowWiderThanTheColumnMovesLeftExceptInTheSimpleView) {
  TdxTable* table = nullptr;
  Update([&] {
    table = Story().InsertTable(0, 1, 3, TdxTableAutoFitBehaviorType::FixedColumnWidth, 4320);
    ClearBordersAndMargins(*table);
    // A fixed layout keeps the columns' widths rather than fitting them into the column.
    table->Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
    table->Rows().First()->Properties().SetTableRowAlignment(TzaDiveDizuTableRowAlignment::Center);
  });
  FormatAllInView();
  const TdxTableViewInfo& piece = *Pieces(*table).at(0);
  const TdxTableCellViewInfoCollection& cells = piece.Rows().First()->Cells();
  ASSERT_EQ(cells.Count(), 3);
  const int32_t shift = GetParam() ? 0 : -375;
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(cells.GetItem(c)->Left() - piece.Column()->Bounds().Left, shift + 900 * c) << c;
    EXPECT_EQ(cells.GetItem(c)->Width(), 900) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, TablesControllerViewTest, ::testing::Bool(),
                         [](const auto& AInfo) { return std::string(AInfo.param ? "Simple" : "PrintLayout"); });

}  // namespace

namespace {

enum class TSaved { No, Docx, Rtf };

// Floating tables read from DOCX onto a letter page with 1 in margins: one column of AWidth
// twips, rows of exact heights, "cell" in each, single borders and a distance from text of
// 187 twips left and right.
class PlacedTablesTest : public TTableFormattingTest {
protected:
  static std::string Table(const std::string& APosition, int32_t AWidth, const std::vector<int32_t>& AHeights) {
    std::string result = "<w:tbl><w:tblPr><w:tblpPr w:leftFromText=\"187\" w:rightFromText=\"187\" " + APosition +
                         "/><w:tblW w:w=\"" + std::to_string(AWidth) +
                         "\" w:type=\"dxa\"/><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:left "
                         "w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/><w:right "
                         "w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/></w:tblBorders>"
                         "</w:tblPr><w:tblGrid><w:gridCol w:w=\"" + std::to_string(AWidth) + "\"/></w:tblGrid>";
    for (const int32_t height : AHeights)
      result += "<w:tr><w:trPr><w:trHeight w:hRule=\"exact\" w:val=\"" + std::to_string(height) +
                "\"/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(AWidth) +
                "\" w:type=\"dxa\"/></w:tcPr>" + velmo::test::Paragraph("cell") + "</w:tc></w:tr>";
    return result + "</w:tbl>";
  }
  // A letter page with 1 in margins but the bottom one, ABottom twips, and AMore inside.
  static std::string Section(int32_t ABottom = 1440, const std::string& AMore = "") {
    return "<w:sectPr>" + AMore + "<w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
           "w:bottom=\"" + std::to_string(ABottom) + "\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\" "
           "w:gutter=\"0\"/></w:sectPr>";
  }
  void Load(const std::string& ABody, int32_t ABottomMargin = 1440) {
    TdxMemoryStream stream(Package(UsualParts(ABody + Section(ABottomMargin))));
    TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  }
  // The document saved by the writer of AFormat and read again.
  void SaveAndReload(TSaved AFormat) {
    if (AFormat == TSaved::No) return;
    if (AFormat == TSaved::Rtf) {
      const std::u16string rtf = TdxRtfExporter(&Model, nullptr).Export();
      TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
      TdxRtfImporter(&Model, TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>()).Import(&stream);
      return;
    }
    TdxMemoryStream saved;
    TdxOpenXmlExporter(&Model, nullptr).Export(saved);
    TdxMemoryStream stream(saved.Data());
    TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  }
  int32_t Layout(int32_t ATwips) const { return Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(ATwips); }
  TdxTable& TableAt(int32_t AIndex) { return *Story().GetTables().GetTable(AIndex); }
  // The table's one piece, on the first page.
  TdxTableViewInfo& OnlyPiece(const TdxTable& ATable) {
    const std::vector<TdxTableViewInfo*> pieces = Pieces(ATable);
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front()->TopLevelColumn(), Pages().First()->Areas().First()->Columns().First());
    return *pieces.front();
  }
};

std::string PagePosition(int32_t AX, int32_t AY) {
  return "w:vertAnchor=\"page\" w:horzAnchor=\"page\" w:tblpX=\"" + std::to_string(AX) + "\" w:tblpY=\"" +
         std::to_string(AY) + "\"";
}

// The two tables of a month of a calendar: laid out where the text flow reached them, the
// narrow one went below the other and its last rows onto a page of their own.
TEST_F(PlacedTablesTest, TwoTablesThePagePlacesSideBySideStandAtTheirPositionsOnOnePage) {
  std::vector<int32_t> side(13, 432);
  side.insert(side.begin(), 288);
  side.push_back(1483);
  Load(velmo::test::Paragraph("January") + Table(PagePosition(5040, 2880), 5760, std::vector<int32_t>(5, 1440)) +
       Table(PagePosition(1080, 2880), 2880, side) + "<w:p/>");
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 1);
  const struct {
    int32_t Left, Top, Bottom;
  } expected[] = {{5040, 2880, 2880 + 5 * 1440}, {1080, 2880, 2880 + 288 + 13 * 432 + 1483}};
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TdxTableViewInfo& piece = OnlyPiece(TableAt(i));
    EXPECT_EQ(piece.GetColumnLeft(0), Layout(expected[i].Left));
    EXPECT_EQ(piece.GetTableTop(), Layout(expected[i].Top));
    EXPECT_NEAR(piece.Anchors().Last()->VerticalPosition(), Layout(expected[i].Bottom), 1);
  }
  // The paragraph after the tables goes on below the first one, above the tables.
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  const TdxRow& last = *rows.Last();
  EXPECT_EQ(last.GetFirstPosition(Story()).ParagraphIndex(), ParagraphCount() - 1);
  EXPECT_EQ(last.Bounds().Top, rows.First()->Bounds().Bottom);
}

struct TPlacementCase {
  const char* Name;
  std::string Position;
  int32_t Left, Top;
};

// A table 2880 wide; the page is 12240 x 15840 with 1 in margins.
const TPlacementCase PlacementCases[] = {
    {"SetOnThePage", PagePosition(5040, 2880), 5040, 2880},
    {"SetOnTheMargins", "w:vertAnchor=\"margin\" w:horzAnchor=\"margin\" w:tblpX=\"720\" w:tblpY=\"360\"",
     1440 + 720, 1440 + 360},
    {"SetOnTheColumn", "w:vertAnchor=\"page\" w:horzAnchor=\"text\" w:tblpX=\"360\" w:tblpY=\"4320\"", 1440 + 360,
     4320},
    {"CentredOnTheMarginsAtThePagesTop",
     "w:vertAnchor=\"page\" w:horzAnchor=\"margin\" w:tblpXSpec=\"center\" w:tblpYSpec=\"top\"",
     1440 + (9360 - 2880) / 2, 0},
    {"RightOnThePage", "w:vertAnchor=\"page\" w:horzAnchor=\"page\" w:tblpXSpec=\"right\" w:tblpY=\"720\"",
     12240 - 2880, 720},
};

class PlacedTableAnchorTest : public PlacedTablesTest, public ::testing::WithParamInterface<TPlacementCase> {};

TEST_P(PlacedTableAnchorTest, APlacedTableTakesItsPlaceFromItsAnchorAndAlignment) {
  const TPlacementCase& c = GetParam();
  Load(velmo::test::Paragraph("before") + Table(c.Position, 2880, {720, 720}) + velmo::test::Paragraph("after"));
  FormatAll();
  const TdxTableViewInfo& piece = OnlyPiece(TableAt(0));
  EXPECT_NEAR(piece.GetColumnLeft(0), Layout(c.Left), 1);
  EXPECT_EQ(piece.GetTableTop(), Layout(c.Top));
}

INSTANTIATE_TEST_SUITE_P(Positions, PlacedTableAnchorTest, ::testing::ValuesIn(PlacementCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// Rows beside a placed table keep clear of it and its distances from text, on either side.
TEST_F(PlacedTablesTest, TheTextAfterAPlacedTableWrapsAroundIt) {
  std::string words;
  for (int32_t i = 0; i < 400; ++i) words += "word ";
  Load(velmo::test::Paragraph("before") + Table(PagePosition(5040, 2880), 2880, std::vector<int32_t>(5, 360)) +
       velmo::test::Paragraph(words));
  FormatAll();
  const TdxTableViewInfo& piece = OnlyPiece(TableAt(0));
  const int32_t left = piece.GetColumnLeft(0) - Layout(187);
  const int32_t right = piece.GetColumnLeft(1) + Layout(187);
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  int32_t beside = 0;
  for (int32_t r = 0; r < rows.GetCount(); ++r) {
    const TdxRow& row = *rows.GetItem(r);
    if (row.IsTableCellRow() || row.Bounds().Bottom <= piece.GetTableTop() || row.Bounds().Top >= piece.GetTableBottom())
      continue;
    ++beside;
    for (int32_t b = 0; b < row.Boxes().GetCount(); ++b) {
      const TdxRect& box = row.Boxes().GetItem(b)->Bounds();
      if (row.Boxes().GetItem(b)->IsSpaceBox()) continue;
      EXPECT_TRUE(box.Right <= left || box.Left >= right) << r << " " << b;
    }
  }
  EXPECT_GT(beside, 2);
}

// An edit before, inside, right after or well after placed tables: laid out again from
// there, the page is that of a whole layout, its text going on from where the tables began.
struct TPlacedEditCase {
  const char* Name;
  int32_t Paragraph;  // typed at; the tables' cells are paragraphs 2 and 3
};

class PlacedTableEditTest : public PlacedTablesTest, public ::testing::WithParamInterface<TPlacedEditCase> {};

TEST_P(PlacedTableEditTest, TheTextLaidOutAgainAroundPlacedTablesIsThatOfAWholeLayout) {
  std::string words;
  for (int32_t i = 0; i < 300; ++i) words += "word ";
  Load(velmo::test::Paragraph("first") + velmo::test::Paragraph("before") +
       Table(PagePosition(5040, 2880), 2880, {720}) + Table(PagePosition(1440, 5760), 2880, {720}) +
       velmo::test::Paragraph(words) + velmo::test::Paragraph("end"));
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 1);
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  TdxDocumentModelPosition from = EditParagraph(GetParam().Paragraph);
  Formatter().ResetFrom(from);
  FormatAll();
  // The words go on below "before", above both tables.
  ASSERT_GE(rows.GetCount(), 5);
  EXPECT_EQ(rows.GetItem(4)->Bounds().Top, rows.GetItem(1)->Bounds().Bottom);
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(0));
}

const TPlacedEditCase PlacedEditCases[] = {
    {"BeforeTheTables", 1}, {"InTheSecondTable", 3}, {"RightAfterTheTables", 4}, {"InTheLastParagraph", 5}};

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTableEditTest, ::testing::ValuesIn(PlacedEditCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// The document says it has 12 pages: a month a page, its two tables side by side.
TEST_F(PlacedTablesTest, TheBusinessCalendarPrintsAMonthAPage) {
  const std::filesystem::path file =
      std::filesystem::weakly_canonical(DataPath() / "../../../shared/testdata/save-finds/BusinessCalendar.dotx");
  if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not beside the checkout";
  TdxMemoryStream stream(ReadFileContents(file));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  FormatAll();
  EXPECT_EQ(Pages().GetCount(), 12);
}

// Saved as RTF, which has no mark between the two tables of a month, and read again: the
// tables come back apart, each at its place, and the calendar keeps its 12 pages.
TEST_F(PlacedTablesTest, TheBusinessCalendarThroughRtfKeepsItsPagesAndTablePlaces) {
  const std::filesystem::path file =
      std::filesystem::weakly_canonical(DataPath() / "../../../shared/testdata/save-finds/BusinessCalendar.dotx");
  if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not beside the checkout";
  TdxMemoryStream stream(ReadFileContents(file));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  const auto places = [](const TdxPageCollection& APages) {
    std::vector<std::vector<int32_t>> result;
    for (int32_t p = 0; p < APages.GetCount(); ++p) {
      const TdxTableViewInfoCollection* pieces = FirstColumnRows(*APages.GetItem(p)).GetCount() > 0
                                                     ? APages.GetItem(p)->Areas().First()->Columns().First()->GetInnerTables()
                                                     : nullptr;
      for (int32_t i = 0; pieces && i < pieces->Count(); ++i) {
        const TdxTableViewInfo& piece = *pieces->GetItem(i);
        result.push_back({p, piece.GetColumnLeft(0), piece.GetTableTop(), piece.GetTableBottom()});
      }
    }
    return result;
  };
  const auto original = InFreshLayout(places);
  const int32_t tables = Story().GetTables().GetCount();
  SaveAndReload(TSaved::Rtf);
  EXPECT_EQ(Story().GetTables().GetCount(), tables);
  EXPECT_EQ(InFreshLayout([](const TdxPageCollection& APages) { return APages.GetCount(); }), 12);
  EXPECT_EQ(InFreshLayout(places), original);
}

// Where a table is expected: an edge of it at a place on the page, or in the text flow.
enum class TEdge { Top, Centre, Bottom, InTheFlow };

struct TVerticalCase {
  const char* Name;
  const char* Position;
  TEdge Edge;
  int32_t Twips;  // from the page's top
};

// A letter page of 12240 x 15840 with 1 in margins but the bottom one of 2 in: the margins
// run from 1440 to 12960, their centre 7200, the page's 7920. "inside" and "outside" go to the
// top and the bottom, as for floating objects. An omitted vertical anchor is the margins.
// LibreOffice prints the same places, but puts "outside" at the top and aligns a table placed
// by its paragraph around the next paragraph; our such tables stay in the text flow.
const TVerticalCase VerticalCases[] = {
    {"PageTop", "w:vertAnchor=\"page\" w:tblpYSpec=\"top\"", TEdge::Top, 0},
    {"PageCentre", "w:vertAnchor=\"page\" w:tblpYSpec=\"center\"", TEdge::Centre, 7920},
    {"PageBottom", "w:vertAnchor=\"page\" w:tblpYSpec=\"bottom\"", TEdge::Bottom, 15840},
    {"PageInside", "w:vertAnchor=\"page\" w:tblpYSpec=\"inside\"", TEdge::Top, 0},
    {"PageOutside", "w:vertAnchor=\"page\" w:tblpYSpec=\"outside\"", TEdge::Bottom, 15840},
    {"MarginTop", "w:vertAnchor=\"margin\" w:tblpYSpec=\"top\"", TEdge::Top, 1440},
    {"MarginCentre", "w:vertAnchor=\"margin\" w:tblpYSpec=\"center\"", TEdge::Centre, 7200},
    {"MarginBottom", "w:vertAnchor=\"margin\" w:tblpYSpec=\"bottom\"", TEdge::Bottom, 12960},
    {"MarginInside", "w:vertAnchor=\"margin\" w:tblpYSpec=\"inside\"", TEdge::Top, 1440},
    {"MarginOutside", "w:vertAnchor=\"margin\" w:tblpYSpec=\"outside\"", TEdge::Bottom, 12960},
    {"OmittedTop", "w:tblpYSpec=\"top\"", TEdge::Top, 1440},
    {"OmittedCentre", "w:tblpYSpec=\"center\"", TEdge::Centre, 7200},
    {"OmittedBottom", "w:tblpYSpec=\"bottom\"", TEdge::Bottom, 12960},
    {"OmittedInside", "w:tblpYSpec=\"inside\"", TEdge::Top, 1440},
    {"OmittedOutside", "w:tblpYSpec=\"outside\"", TEdge::Bottom, 12960},
    {"ParagraphTop", "w:vertAnchor=\"text\" w:tblpYSpec=\"top\"", TEdge::InTheFlow, 0},
    {"ParagraphCentre", "w:vertAnchor=\"text\" w:tblpYSpec=\"center\"", TEdge::InTheFlow, 0},
    {"ParagraphBottom", "w:vertAnchor=\"text\" w:tblpYSpec=\"bottom\"", TEdge::InTheFlow, 0},
    {"ParagraphInside", "w:vertAnchor=\"text\" w:tblpYSpec=\"inside\"", TEdge::InTheFlow, 0},
    {"ParagraphOutside", "w:vertAnchor=\"text\" w:tblpYSpec=\"outside\"", TEdge::InTheFlow, 0},
};

struct TVerticalRun {
  TVerticalCase Case;
  TSaved Saved;
};

class PlacedTableVerticalTest : public PlacedTablesTest, public ::testing::WithParamInterface<TVerticalRun> {};

// Laid out whole, laid out again after an edit before it, and after a save and a new read.
TEST_P(PlacedTableVerticalTest, ATableAlignedVerticallyStandsWhereItsAnchorAndAlignmentPutIt) {
  const TVerticalCase& c = GetParam().Case;
  Load(velmo::test::Paragraph("before") +
           Table(std::string(c.Position) + " w:horzAnchor=\"margin\" w:tblpXSpec=\"center\"", 2880, {720, 720}) +
           velmo::test::Paragraph("after"),
       2880);
  SaveAndReload(GetParam().Saved);
  const auto check = [&](const char* AWhen) {
    SCOPED_TRACE(AWhen);
    ASSERT_EQ(Pages().GetCount(), 1);
    const TdxTableViewInfo& piece = OnlyPiece(TableAt(0));
    if (c.Edge != TEdge::InTheFlow) {
      EXPECT_NEAR(piece.GetColumnLeft(0), Layout(1440 + (9360 - 2880) / 2), 1);
    }
    const int32_t top = piece.GetTableTop();
    const int32_t bottom = piece.GetTableBottom();
    switch (c.Edge) {
      case TEdge::Top: EXPECT_EQ(top, Layout(c.Twips)); break;
      case TEdge::Centre: EXPECT_NEAR((top + bottom) / 2, Layout(c.Twips), 1); break;
      case TEdge::Bottom: EXPECT_EQ(bottom, Layout(c.Twips)); break;
      case TEdge::InTheFlow: EXPECT_EQ(top, FirstColumnRows(*Pages().First()).First()->Bounds().Bottom); break;
    }
  };
  FormatAll();
  check("whole");
  TdxDocumentModelPosition from = EditParagraph(0);
  Formatter().ResetFrom(from);
  FormatAll();
  check("after an edit");
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(0));
}

std::vector<TVerticalRun> VerticalRuns() {
  std::vector<TVerticalRun> result;
  for (const TVerticalCase& c : VerticalCases)
    for (const TSaved saved : {TSaved::No, TSaved::Docx, TSaved::Rtf}) result.push_back({c, saved});
  return result;
}

std::string SavedName(TSaved ASaved) {
  switch (ASaved) {
    case TSaved::Docx: return "ThroughDocx";
    case TSaved::Rtf: return "ThroughRtf";
    default: return "";
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, PlacedTableVerticalTest, ::testing::ValuesIn(VerticalRuns()),
                         [](const auto& AInfo) { return AInfo.param.Case.Name + SavedName(AInfo.param.Saved); });

int32_t RightOf(const TdxTableViewInfo& APiece) {
  return APiece.GetColumnLeft(static_cast<int32_t>(APiece.VerticalBorderPositions()->AlignedPosition().size()) - 1);
}

// Whether two pieces' rectangles share any point.
bool Overlap(const TdxTableViewInfo& A, const TdxTableViewInfo& B) {
  return A.GetColumnLeft(0) < RightOf(B) && B.GetColumnLeft(0) < RightOf(A) && A.GetTableTop() < B.GetTableBottom() &&
         B.GetTableTop() < A.GetTableBottom();
}

class CoverPageTest : public PlacedTablesTest, public ::testing::WithParamInterface<TSaved> {};

// coverpage2.docx: a year and a company name in a table placed at the page's top left, the
// title and abstract in a table of the margins' width centred at their bottom, its vertical
// anchor omitted. The title table stood where the text flow reached it, over the first table.
// An A4 page with margins of 1800 left and right and 1440 at the top and bottom, and a line
// grid of 312: the text area holds 44 lines, 13728 of its 13958, and starts 115 lower and
// ends 115 higher than the margins, at 15283 (LibreOffice, which ignores the grid there and
// keeps a table as wide as the text area in the text flow, draws the title table below the
// first one).
TEST_P(CoverPageTest, TheTitleTableStandsAtTheMarginsBottomClearOfTheYearTable) {
  TdxMemoryStream stream(ReadFileContents(DataPath() / "docx/coverpage2.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  SaveAndReload(GetParam());
  const auto check = [&](const char* AWhen) {
    SCOPED_TRACE(AWhen);
    ASSERT_EQ(Story().GetTables().GetCount(), 2);
    const TdxTableViewInfo& year = OnlyPiece(TableAt(0));
    const TdxTableViewInfo& title = OnlyPiece(TableAt(1));
    EXPECT_EQ(year.GetTableTop(), 0);
    EXPECT_NEAR(title.GetTableBottom(), Layout(15283), 1);
    EXPECT_NEAR((title.GetColumnLeft(0) + RightOf(title)) / 2, Layout(1800 + 8306 / 2), 1);
    EXPECT_FALSE(Overlap(year, title));
  };
  FormatAll();
  check("whole");
  // Typed into the empty paragraph between the tables.
  TdxDocumentModelPosition from = EditParagraph(TableAt(0).GetEndParagraphIndex() + 1);
  Formatter().ResetFrom(from);
  FormatAll();
  check("after an edit");
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(0));
}

INSTANTIATE_TEST_SUITE_P(Saves, CoverPageTest, ::testing::Values(TSaved::No, TSaved::Docx, TSaved::Rtf),
                         [](const auto& AInfo) { return "AsRead" + SavedName(AInfo.param); });

// A table in the text flow that would begin over a table placed on the page begins below it.
TEST_F(PlacedTablesTest, ATableInTheFlowBeginsBelowATablePlacedWhereItWouldStart) {
  Load(Table("w:vertAnchor=\"margin\" w:horzAnchor=\"margin\" w:tblpYSpec=\"top\"", 2880, {720, 720}) +
       Table("", 9360, {720}) + velmo::test::Paragraph("after"));
  FormatAll();
  const TdxTableViewInfo& placed = OnlyPiece(TableAt(0));
  const TdxTableViewInfo& flowing = OnlyPiece(TableAt(1));
  EXPECT_FALSE(TableAt(1).UseFloatingPosition());
  EXPECT_EQ(placed.GetTableTop(), Layout(1440));
  EXPECT_EQ(flowing.GetTableTop(), placed.GetTableBottom());
}

}  // namespace

namespace {

class PageFillingTableTest : public PlacedTablesTest {};

struct TSectionEndCase {
  const char* Name;
  std::string SectionEnd;  // the paragraph after a table of 18 rows of 720 that fill the first page
  int32_t Pages;
};

// An empty paragraph that ends a section whose next one starts a page holds nothing to print:
// where it does not fit below a table that fills the page, it stays at that page's foot
// rather than printing a page of its own. A paragraph with text, or one before a section
// that goes on on the same page, moves on as any other.
TEST_F(PageFillingTableTest, AnEmptySectionEndAfterAPageFillingTableAddsNoPageOfItsOwn) {
  const auto sectionEnd = [](const std::string& ARun, const std::string& AType) {
    return "<w:p><w:pPr>" + Section(1440, AType) + "</w:pPr>" + ARun + "</w:p>";
  };
  const std::string continuous = "<w:type w:val=\"continuous\"/>";
  const TSectionEndCase cases[] = {
      {"an empty end before a new page", sectionEnd("", ""), 2},
      {"an end holding text before a new page", sectionEnd("<w:r><w:t>x</w:t></w:r>", ""), 3},
      {"an empty end before a continuous section", sectionEnd("", continuous), 2},
      {"an empty paragraph that ends no section", "<w:p/>" + velmo::test::Paragraph("more") + sectionEnd("", ""), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Load(Table("", 9360, std::vector<int32_t>(18, 720)) + c.SectionEnd + velmo::test::Paragraph("second"));
    EXPECT_EQ(InFreshLayout([](const TdxPageCollection& APages) { return APages.GetCount(); }), c.Pages);
  }
}

// A real file (ProblemExtracting.doc): fee tables that fill their pages, each section ending in an empty
// paragraph. It printed 19 pages, three of them holding only the header's page number;
// LibreOffice prints 15, none of them empty.
TEST_F(PageFillingTableTest, ProblemExtractingPrintsNoPageWithoutBodyText) {
  TdxMemoryStream stream(ReadFileContents(DataPath() / "doc/fee-tables-filling-their-pages.doc"));
  TdxDocImporter(Model, nullptr).Import(&stream);
  FormatAll();
  EXPECT_NEAR(Pages().GetCount(), 15, 1);
  for (int32_t p = 0; p < Pages().GetCount(); ++p) {
    const TdxRowCollection& rows = FirstColumnRows(*Pages().GetItem(p));
    int32_t printed = 0;
    for (int32_t r = 0; r < rows.GetCount(); ++r) printed += rows.GetItem(r)->Boxes().GetCount() > 1;
    EXPECT_GT(printed, 0) << "page " << p + 1;
  }
}

}  // namespace
