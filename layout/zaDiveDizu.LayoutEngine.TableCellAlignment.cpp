/*
 * Shifts the rows and nested tables of each table cell in a column to their centred or bottom
 * position. The content's height is measured from the laid-out rows and nested tables, the room
 * from the cell's two anchors, and everything in the cell then moves by one common distance. That
 * distance is counted from the content top stored in the cell, so a repeated call on unchanged
 * content moves nothing.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableCellAlignment.h"

#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

#include <algorithm>
#include <optional>

namespace {

struct TdxContentSpan {
  int32_t Top;
  int32_t Bottom;
};

// Measures from the first table's first anchor to the last table's last anchor plus its bottom
// text indent. The result is empty without nested tables or when either anchor is missing.
std::optional<TdxContentSpan> InnerTablesSpan(const TdxTableCellViewInfo& ACell) {
  const TdxTableViewInfoCollection& tables = ACell.InnerTables();
  if (tables.Count() == 0) return std::nullopt;
  const TdxTableCellVerticalAnchor* top = tables.First()->Anchors().First();
  const TdxTableCellVerticalAnchor* bottom = tables.Last()->Anchors().Last();
  if (!top || !bottom) return std::nullopt;
  return TdxContentSpan{top->VerticalPosition(), bottom->VerticalPosition() + bottom->BottomTextIndent()};
}

int32_t AlignmentOffset(TdxVerticalAlignment AAlignment, int32_t AAvailable, int32_t AContentHeight) {
  switch (AAlignment) {
    case TdxVerticalAlignment::Center:
      // Content taller than the room gives a negative difference, and the clamp keeps it at the
      // top instead of pushing it above the cell.
      return std::max(0, (AAvailable - AContentHeight) / 2);
    case TdxVerticalAlignment::Bottom:
      return std::max(0, AAvailable - AContentHeight);
    default:
      return 0;
  }
}

}  // namespace

void AlignTableCellVertically(TdxColumn& AColumn, TdxTableCellViewInfo& ACell) {
  // A cell continued from an earlier table piece is left where it is.
  if (ACell.IsStartOnPreviousTableViewInfo()) return;
  const TdxTableCellVerticalAnchor* topAnchor = ACell.TopAnchor();
  const TdxTableCellVerticalAnchor* bottomAnchor = ACell.BottomAnchor();
  const TdxRow* first = ACell.GetFirstRow(AColumn);
  const TdxRow* last = ACell.GetLastRow(AColumn);
  if (!first || !last || !topAnchor || !bottomAnchor) return;
  TdxContentSpan content{first->Bounds().Top, last->Bounds().Bottom};
  if (const std::optional<TdxContentSpan> inner = InnerTablesSpan(ACell))
    content = {std::min(content.Top, inner->Top), std::max(content.Bottom, inner->Bottom)};
  if (content.Bottom <= content.Top) return;
  // INT32_MIN marks a top not stored yet. It has to be stored before the rows move below.
  if (ACell.InitialContentTop() == INT32_MIN) ACell.SetInitialContentTop(content.Top);
  const int32_t available = bottomAnchor->VerticalPosition() - bottomAnchor->TopTextIndent() -
                            topAnchor->VerticalPosition() - topAnchor->BottomTextIndent();
  const int32_t offset = AlignmentOffset(ACell.Cell().GetVerticalAlignment(), available, content.Bottom - content.Top);
  // With room 100, centred content of height 40 and a stored top of 200, the offset is 30 and the
  // first pass moves by 30. On the next pass the content top is 230, so the distance is 30 + 200 -
  // 230 = 0.
  const int32_t delta = offset + ACell.InitialContentTop() - content.Top;
  if (delta == 0) return;
  for (TdxRow* row : ACell.GetRows(AColumn)) row->MoveVertically(delta);
  const TdxTableViewInfoCollection& tables = ACell.InnerTables();
  for (int32_t i = 0; i < tables.Count(); ++i) tables.GetItem(i)->MoveVerticallyRecursive(delta);
}

void AlignTableCellsVertically(TdxColumn& AColumn) {
  TdxTableViewInfoCollection* tables = AColumn.GetInnerTables();
  for (int32_t t = 0; tables && t < tables->Count(); ++t) {
    TdxTableViewInfo& piece = *tables->GetItem(t);
    for (int32_t c = 0; c < piece.Cells().Count(); ++c) AlignTableCellVertically(AColumn, *piece.Cells().GetItem(c));
  }
}
