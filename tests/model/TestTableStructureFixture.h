#pragma once

// A full document with a table whose cells hold their own names ("r0c1"), for the
// table structure commands; the widths of cells come from their preferred widths.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableColumnWidths.h"
#include "TestFullDocumentModel.h"
#include "TestTablesSnapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// Measures nothing: a cell is as wide as its preferred width.
class TTestServerOwner : public IdxInnerDiveDizuDocumentServerOwner {
public:
  std::unique_ptr<TdxTableWidthsCalculatorBase> CreateTableWidthsCalculator(TdxSimplePieceTable& APieceTable,
                                                                            int32_t) override {
    ++Created;
    return std::make_unique<TdxRtfTableWidthsCalculator>(APieceTable.DocumentModel()->ToDocumentLayoutUnitConverter());
  }
  int Created = 0;
};

class TTableStructureTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  TdxDocumentHistory& History() { return *Model().History(); }
  TTestFullDocumentModel& Model() { return *FModel; }
  // A new empty document, for the next case of a table of cases.
  void ResetModel() { FModel = std::make_unique<TTestFullDocumentModel>(); }

  // ARows x ACells cells named by row and cell, each ACellWidth model units wide, before
  // the story's final paragraph; no undo step.
  TdxTable& MakeTable(int32_t ARows, int32_t ACells, int32_t ACellWidth = 1000) {
    TdxTable* table = nullptr;
    InModelUpdate(Model(), [&] {
      for (int32_t i = ARows * ACells - 1; i >= 0; --i) {
        Story().InsertParagraph(0);
        Story().InsertText(0, Name(i / ACells, i % ACells));
      }
      table = Story().ConvertParagraphsToTable(0, ARows, ACells);
      table->ForEachCell([&](TdxTableCell& ACell) {
        ACell.Properties().PreferredWidth().SetType(TdxWidthUnitType::ModelUnits);
        ACell.Properties().PreferredWidth().SetValue(ACellWidth);
      });
    });
    History().Clear();
    return *table;
  }
  static std::u16string Name(int32_t ARow, int32_t ACell) {
    return u"r" + std::u16string(1, static_cast<char16_t>(u'0' + ARow)) + u"c" +
           std::u16string(1, static_cast<char16_t>(u'0' + ACell));
  }
  TdxTable& Table(int32_t AIndex = 0) { return *Story().GetTables().GetTable(AIndex); }
  TdxTableCell& Cell(int32_t ARow, int32_t ACell) { return *Table().Rows().GetItem(ARow)->Cells().GetItem(ACell); }
  void SetMerging(int32_t ACell, const std::vector<TdxMergingState>& AStates) {
    InModelUpdate(Model(), [&] {
      for (size_t r = 0; r < AStates.size(); ++r) Cell(static_cast<int32_t>(r), ACell).SetVerticalMerging(AStates[r]);
    });
    History().Clear();
  }

  // A paragraph's text without its mark.
  std::string ParagraphText(int32_t AIndex) {
    const TdxSimpleParagraph& paragraph = *Story().GetParagraphs()->GetItem(AIndex);
    std::u16string text;
    for (int32_t r = paragraph.GetFirstRunIndex(); r < paragraph.GetLastRunIndex(); ++r)
      text += Story().GetRunNonEmptyText(r);
    return std::string(text.begin(), text.end());
  }
  // Per row its cells' texts, a cell's paragraphs joined by "/".
  std::vector<std::string> CellTexts(const TdxTable& ATable) {
    std::vector<std::string> result;
    ATable.ForEachRow([&](TdxTableRow& ARow) {
      std::string row;
      ARow.Cells().ForEach([&](TdxTableCell& ACell) {
        if (!ACell.GetIsFirstCellInRow()) row += "|";
        for (int32_t p = ACell.StartParagraphIndex(); p <= ACell.EndParagraphIndex(); ++p)
          row += (p == ACell.StartParagraphIndex() ? "" : "/") + ParagraphText(p);
      });
      result.push_back(row);
    });
    return result;
  }
  // Per row its cells' vertical merges.
  std::vector<std::string> Merging(const TdxTable& ATable) {
    std::vector<std::string> result;
    ATable.ForEachRow([&](TdxTableRow& ARow) {
      std::string row;
      ARow.Cells().ForEach([&](TdxTableCell& ACell) {
        row += (row.empty() ? "" : " ") + std::string(MergingName(ACell.GetVerticalMerging()));
      });
      result.push_back(row);
    });
    return result;
  }
  // The story, its tables and every cell's preferred width.
  std::vector<std::string> State() {
    std::vector<std::string> result = StoryAndTables(Story());
    Story().GetTables().ForEach([&](TdxTable& ATable) {
      ATable.ForEachCell([&](TdxTableCell& ACell) {
        const TdxPreferredWidth& width = ACell.Properties().PreferredWidth();
        result.push_back("W " + std::to_string(static_cast<int>(width.GetType())) + " " +
                         std::to_string(width.GetValue()));
      });
    });
    return result;
  }
  // The command took one undo step: undo gives the state back, redo the changed one.
  void ExpectOneUndoStep(const std::vector<std::string>& ABefore) {
    const std::vector<std::string> after = State();
    History().Undo();
    EXPECT_EQ(State(), ABefore);
    EXPECT_FALSE(History().GetCanUndo());
    History().Redo();
    EXPECT_EQ(State(), after);
  }

  std::unique_ptr<TTestFullDocumentModel> FModel = std::make_unique<TTestFullDocumentModel>();
  TTestServerOwner Server;
};

}  // namespace velmo::test
