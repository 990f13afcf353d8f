/*
 * Remembers the indexes a ruler last described and picks a selection's paragraph, stepping back
 * when the selection merely touches the next one's start.
 */
#include "control/zaDiveDizu.Control.Ruler.CaretContext.h"

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>

namespace {

bool StartsParagraph(const TdxCustomPieceTable& APieceTable, int32_t AParagraphIndex, int32_t APosition) {
  return APieceTable.Paragraphs()->GetItemBase(AParagraphIndex)->GetLogPosition() == APosition;
}

}  // namespace

bool TdxRulerCaretIndexes::Update(int32_t& AField, int32_t AValue) {
  const bool changed = AField != AValue;
  AField = AValue;
  return changed;
}

// A change short-circuits the rest: from 1, 0, 4 a call with 2, 1, 5 stores only page 2, so
// repeating it returns true again for the column.
bool TdxRulerCaretIndexes::CanUpdateHorizontal(int32_t APageIndex, int32_t AColumnIndex, int32_t AParagraphIndex) {
  return UpdatePageIndex(APageIndex) || UpdateColumnIndex(AColumnIndex) || UpdateParagraphIndex(AParagraphIndex);
}

int32_t CalculateRulerParagraphIndex(const TdxSelection& ASelection, const TdxCustomPieceTable& APieceTable) {
  const int32_t end = ASelection.GetVirtualEnd();
  const int32_t index = APieceTable.FindParagraphIndex(end);
  // With paragraphs starting at 0 and 10, start 3 and end 10 find index 1 and give 0; start 10
  // keeps 1.
  if (ASelection.GetStart() < end && StartsParagraph(APieceTable, index, end)) return std::max(index - 1, 0);
  return index;
}

int32_t FindRulerEndParagraphIndex(const TdxSelection& ASelection, const TdxCustomPieceTable& APieceTable) {
  const int32_t end = ASelection.GetEnd();
  const int32_t index = APieceTable.FindParagraphIndex(end);
  // Length decides here, not the order of start and end; the clamp keeps index 0 from becoming -1.
  if (ASelection.GetLength() > 0 && StartsParagraph(APieceTable, index, end)) return std::max(index - 1, 0);
  return index;
}
