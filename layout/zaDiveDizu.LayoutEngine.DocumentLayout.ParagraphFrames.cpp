/*
 * Keeps the paragraph frames of a column in a collection made on first use. AddParagraphFrame
 * makes it through GetParagraphFrames, while the test, the clearing and the move look at the
 * pointer and leave a column without frames as it is.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <limits>

TdxParagraphFrameBoxCollection& TdxColumn::GetParagraphFrames() {
  if (!FParagraphFrames) FParagraphFrames = std::make_unique<TdxParagraphFrameBoxCollection>();
  return *FParagraphFrames;
}

bool TdxColumn::GetShouldProcessParagraphFrames() const { return FParagraphFrames && !FParagraphFrames->IsEmpty(); }

void TdxColumn::AddParagraphFrame(TdxSimpleParagraph& AParagraph) {
  TdxSimplePieceTable* pieceTable = AParagraph.GetSimplePieceTable();
  const int32_t index = AParagraph.GetIndex();
  TdxParagraphFrameBoxCollection& frames = GetParagraphFrames();
  // The index alone does not tell a paragraph, as two piece tables can both have an index 3. A
  // second call for the same paragraph adds nothing.
  for (int32_t i = 0; i < frames.GetCount(); ++i) {
    const TdxParagraphFrameBox& frame = *frames.GetItem(i);
    if (frame.ParagraphIndex() == index && frame.PieceTable() == pieceTable) return;
  }
  frames.Add(std::make_unique<TdxParagraphFrameBox>(pieceTable, index));
}

void TdxColumn::ClearInvalidatedParagraphFrames(int32_t AFrom) {
  ClearInvalidatedParagraphFramesCore(AFrom, std::numeric_limits<int32_t>::max());
}

void TdxColumn::ClearInvalidatedParagraphFramesCore(int32_t AFrom, int32_t ATo) {
  if (FParagraphFrames) FParagraphFrames->ClearInvalidatedParagraphFrames(AFrom, ATo);
}

void TdxColumn::MoveParagraphFramesVertically(int32_t ADeltaY) const {
  if (FParagraphFrames) FParagraphFrames->MoveVertically(ADeltaY);
}
