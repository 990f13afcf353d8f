#pragma once

// A full model whose body holds one table of "ab" cells: cell (r, c) is paragraph
// r * columns + c, its text at 3 * that index and its end mark two further on.

#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

namespace velmo::test {

class TableSelectionFixture : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // AParagraphs "ab" paragraphs in front of the final empty one.
  void MakeParagraphs(int32_t AParagraphs) {
    InModelUpdate(Model, [&] {
      for (int32_t i = 0; i < AParagraphs; ++i) {
        Story().InsertText(0, u"ab");
        Story().InsertParagraph(2);
      }
    });
    Model.History()->Clear();
  }
  TdxTable& MakeTable(int32_t ARows, int32_t AColumns) {
    MakeParagraphs(ARows * AColumns);
    return *Story().ConvertParagraphsToTable(0, ARows, AColumns);
  }
  static TdxTableCell* Cell(TdxTable& ATable, int32_t ARow, int32_t AColumn) {
    return ATable.Rows().GetItem(ARow)->Cells().GetItem(AColumn);
  }

  TTestFullDocumentModel Model;
};

}  // namespace velmo::test
