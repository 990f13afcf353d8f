/*
 * Moves, exports and prunes the boxes of framed paragraphs. A box moves with the text only when
 * its frame properties tie it to its paragraph, and the collection hands moves and exports to its
 * boxes in list order. The properties are fetched through the piece table and paragraph index at
 * each question, so the answer follows the model as it is then. Clearing relies on the list being
 * sorted by paragraph index.
 */
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <limits>

namespace {

void MoveRect(TdxRect& ARect, int32_t ADeltaY) {
  ARect.Top += ADeltaY;
  ARect.Bottom += ADeltaY;
}

}  // namespace

std::unique_ptr<TdxParagraphFrameBox> TdxParagraphFrameBox::CreateFrameBox() const {
  return std::make_unique<TdxParagraphFrameBox>(FPieceTable, FParagraphIndex);
}

void TdxParagraphFrameBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportParagraphFrameBox(*this);
}

TdxHitTestManagerPtr TdxParagraphFrameBox::CreateHitTestManager(IdxBoxHitTestCustomCalculator&) {
  throw TdxNotImplementedException();
}

void TdxParagraphFrameBox::MoveVertically(int32_t ADeltaY) {
  if (!HasFrameProperties()) {
    TdxBoxBase::MoveVertically(ADeltaY);
    return;
  }
  if (!ShouldMoveVertically()) return;
  TdxBoxBase::MoveVertically(ADeltaY);
  // The frame's own rectangles and the first page of its nested layout take the same delta as the
  // base bounds, or the frame would part from its contents.
  for (TdxRect* rect : {&FExtendedBounds, &FContentBounds, &FActualSizeBounds}) MoveRect(*rect, ADeltaY);
  if (FDocumentLayout && !FDocumentLayout->Pages().IsEmpty()) FDocumentLayout->Pages().First()->MoveVertically(ADeltaY);
}

// Only a frame placed relative to its paragraph can move. An offset of 20 follows the text; a zero
// offset with an alignment other than None or Inline stays put.
bool TdxParagraphFrameBox::ShouldMoveVertically() const {
  const std::unique_ptr<TdxMergedFrameProperties> properties = GetFrameProperties();
  if (!properties) return false;
  const auto& info = properties->Info();
  if (info.GetVerticalPositionType() != TdxParagraphFrameVerticalPositionType::Paragraph) return false;
  const TdxParagraphFrameVerticalPositionAlignment alignment = info.GetVerticalPositionAlignment();
  return info.GetY() != 0 || alignment == TdxParagraphFrameVerticalPositionAlignment::None ||
         alignment == TdxParagraphFrameVerticalPositionAlignment::Inline;
}

TdxSimpleParagraph& TdxParagraphFrameBox::GetParagraph() const {
  return *FPieceTable->GetParagraphs()->GetItem(FParagraphIndex);
}

bool TdxParagraphFrameBox::IsInCell() const { return GetParagraph().IsInCell(); }

std::unique_ptr<TdxMergedFrameProperties> TdxParagraphFrameBox::GetFrameProperties() const {
  return GetParagraph().GetMergedFrameProperties();
}

bool TdxParagraphFrameBox::HasFrameProperties() const { return GetParagraph().HasMergedFrameProperties(); }

// ---- the column's frames ----

void TdxParagraphFrameBoxCollection::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) const {
  for (int32_t i = 0; i < GetCount(); ++i) GetItem(i)->ExportTo(AExporter);
}

void TdxParagraphFrameBoxCollection::MoveVertically(int32_t ADeltaY) const {
  for (int32_t i = 0; i < GetCount(); ++i) GetItem(i)->MoveVertically(ADeltaY);
}

void TdxParagraphFrameBoxCollection::ClearInvalidatedParagraphFrames(int32_t AFrom, int32_t ATo) {
  bool found = false;
  // Without a frame at AFrom, index is that of the next later frame. Frames at 2, 5 and 9 with
  // AFrom 3 and ATo 6 give index 1: 9 is kept and 5 deleted.
  const int32_t index = BinarySearchBoxes(*this, TdxParagraphFrameBoxAndParagraphIndexComparable(AFrom), &found);
  if (!found && (index >= GetCount() || ATo < GetItem(index)->ParagraphIndex())) return;
  if (ATo == std::numeric_limits<int32_t>::max()) {
    DeleteRange(index, GetCount() - index);
    return;
  }
  // Going from the back, a deletion does not shift the frames still to be tested.
  for (int32_t i = GetCount() - 1; i >= index; --i)
    if (GetItem(i)->ParagraphIndex() <= ATo) Delete(i);
}
