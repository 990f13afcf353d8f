#pragma once

// A test over the story of the tables test model, with its paragraphs made first.

#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "TestSimpleModelFixture.h"
#include "TestTablesDocumentModel.h"

namespace velmo::test {

class TTablesStoryTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  // The story holds AParagraphCount paragraphs (the final one included), with no undo step.
  void MakeParagraphs(int32_t AParagraphCount) {
    InUpdate([&] {
      while (Story().GetParagraphCount() < AParagraphCount) Story().InsertParagraph(0);
    });
    History().Clear();
  }
  TdxTableCollection& Tables() { return Story().GetTables(); }
  TdxTableCellsManager& Cells() { return Story().GetTableCellsManager(); }
  TdxDocumentHistory& History() { return *Model.History(); }
};

}  // namespace velmo::test
