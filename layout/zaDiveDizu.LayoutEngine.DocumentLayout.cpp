#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

namespace {

// The run and offset of a log position of the story.
TdxFormatterPosition FormatterPositionOf(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) {
  const int32_t paragraphIndex = APieceTable.FindParagraphIndex(ALogPosition);
  int32_t runIndex = -1;
  const int32_t runStart =
      APieceTable.FindRunStartLogPosition(APieceTable.Paragraphs()->GetItemBase(paragraphIndex), ALogPosition, runIndex);
  return {runIndex, ALogPosition - runStart, 0};
}

}  // namespace

bool TdxDocumentLayoutPosition::Update(const TdxPageCollection& APages, TdxDocumentLayoutDetailsLevel ALevel) {
  using L = TdxDocumentLayoutDetailsLevel;
  *this = TdxDocumentLayoutPosition(FPieceTable, FLogPosition);
  const TdxBoxAndFormatterPositionComparable comparable(FormatterPositionOf(*FPieceTable, FLogPosition));
  for (int32_t p = 0; p < APages.Count(); ++p) {
    TdxPage* page = APages.GetItem(p);
    for (int32_t a = 0; a < page->Areas().Count(); ++a) {
      TdxPageArea* area = page->Areas().GetItem(a);
      if (area->GetPieceTable() != FPieceTable) continue;
      for (int32_t c = 0; c < area->Columns().Count(); ++c) {
        TdxColumn* column = area->Columns().GetItem(c);
        for (int32_t r = 0; r < column->Rows().Count(); ++r) {
          TdxRow* row = column->Rows().GetItem(r);
          const int32_t box = comparable.BinarySearch(row->Boxes());
          if (box < 0) continue;
          FPage = page;
          FPageArea = area;
          FColumn = column;
          FRow = row;
          FBox = row->Boxes().GetItem(box);
          // Table rows and cells are not laid out here: the row level is the deepest found.
          FDetailsLevel = std::min(ALevel, L::Box);
          return IsValid(ALevel);
        }
      }
    }
  }
  return false;
}

const TdxDocumentLayoutUnitConverter& TdxDocumentLayout::GetUnitConverter() const {
  return FDocumentModel->LayoutUnitConverter();
}
