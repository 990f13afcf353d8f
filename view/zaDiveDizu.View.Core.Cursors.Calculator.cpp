/*
 * Chooses the mouse pointer for a point in the view from its hit test result. Hot zones come
 * first, then the selection rules for comments, tables, floating objects and rows, and last the
 * character under the pointer. The default cursor doubles as "no decision" between the first two
 * stages, so the order of the tests decides which pointer wins.
 */
#include "view/zaDiveDizu.View.Core.Cursors.h"

#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.SelectionPainters.h"
#include "view/zaDiveDizu.View.Core.View.h"

TCursor TdxMouseCursorCalculator::Calculate(const TzaDiveDizuHitTestResult* AHitTestResult,
                                            const TdxPoint& APhysicalPoint) {
  // Without a direct hit the nearest page is tried, but just for hot zones, comments and floating
  // objects; table, row and character pointers need a real hit.
  if (AHitTestResult) return CalculateCore(*AHitTestResult);
  const std::unique_ptr<TzaDiveDizuHitTestResult> pageResult = FView.CalculateNearestPageHitTest(APhysicalPoint, false);
  return pageResult ? CalculateHotZoneCursor(*pageResult) : TzaDiveDizuCursors::Default();
}

// Builds new rules for the piece table active at this moment. The factory is optional, so callers
// must handle null.
std::unique_ptr<IdxMouseCursorSelectionRules> TdxMouseCursorCalculator::CreateRules() const {
  return FRulesFactory ? FRulesFactory(*FView.DocumentModel().GetActivePieceTable()) : nullptr;
}

bool TdxMouseCursorCalculator::IsEditable() const {
  IdxInnerControl* control = FView.Control().GetInnerControl();
  // A view without an inner control counts as read-only.
  return control && control->GetIsEditable();
}

TCursor TdxMouseCursorCalculator::CalculateHotZoneCursorCore(TdxHotZone* AHotZone) {
  // A read-only control shows no resize or rotate pointers over hot zones.
  if (!AHotZone || !IsEditable()) return TzaDiveDizuCursors::Default();
  return GetHotZoneCursor(*AHotZone);
}

TCursor TdxMouseCursorCalculator::CalculateHotZoneCursor(const TzaDiveDizuHitTestResult& AHitTestResult) {
  // A hot zone ends the search in this method, even if it yields the default cursor.
  if (TdxHotZone* hotZone = FView.SelectionLayout().CalculateHotZone(AHitTestResult, FView))
    return CalculateHotZoneCursorCore(hotZone);
  const auto rules = CreateRules();
  if (!rules) return TzaDiveDizuCursors::Default();
  // Tested before the comment itself, so the button keeps its hand where both rules match.
  if (rules->ShouldSelectCommentMoreButton(AHitTestResult)) return TzaDiveDizuCursors::Hand();
  if (rules->ShouldSelectComment(AHitTestResult)) return TzaDiveDizuCursors::IBeam();
  if (rules->ShouldSelectFloatingObject(AHitTestResult) && IsEditable()) return TzaDiveDizuCursors::SizeAll();
  return TzaDiveDizuCursors::Default();
}

TCursor TdxMouseCursorCalculator::CalculateCore(const TzaDiveDizuHitTestResult& AHitTestResult) {
  const TCursor hotZoneCursor = CalculateHotZoneCursor(AHitTestResult);
  // The default cursor means undecided here, so a hot zone in a read-only control falls through to
  // the rules below.
  if (hotZoneCursor != TzaDiveDizuCursors::Default()) return hotZoneCursor;
  const auto rules = CreateRules();
  if (!rules) return CalculateCharacterMouseCursor(AHitTestResult);
  IdxInnerControl* control = FView.Control().GetInnerControl();
  // The resize rules need the control and are skipped without one; the selection rules below do
  // not.
  if (control && rules->ShouldResizeTableRow(*control, AHitTestResult)) return TzaDiveDizuCursors::ResizeTableRow();
  if (control && rules->ShouldResizeTableCellsHorizontally(*control, AHitTestResult))
    return TzaDiveDizuCursors::ResizeTableColumn();
  if (rules->ShouldSelectEntireTableRow(AHitTestResult)) return TzaDiveDizuCursors::SelectRow();
  if (rules->ShouldSelectEntireTableCell(AHitTestResult)) return TzaDiveDizuCursors::SelectTableCell();
  if (rules->ShouldSelectEntireTableColumn(AHitTestResult)) return TzaDiveDizuCursors::SelectTableColumn();
  // A read-only control can't move the object, so the pointer follows the character beneath it.
  if (rules->ShouldSelectFloatingObject(AHitTestResult))
    return IsEditable() ? TzaDiveDizuCursors::SizeAll() : CalculateCharacterMouseCursor(AHitTestResult);
  if (rules->ShouldSelectEntireRow(AHitTestResult)) return TzaDiveDizuCursors::SelectRow();
  return CalculateCharacterMouseCursor(AHitTestResult);
}

TCursor TdxMouseCursorCalculator::CalculateCharacterMouseCursor(const TzaDiveDizuHitTestResult& AHitTestResult) {
  // No box at all gives the default cursor, while a box without a character still gives the text
  // beam.
  if (!AHitTestResult.Box()) return TzaDiveDizuCursors::Default();
  TdxCharacterBox* character = AHitTestResult.Character();
  if (!character) return TzaDiveDizuCursors::IBeam();
  TdxCustomPieceTable& pieceTable = *AHitTestResult.GetPieceTable();
  const TdxDocumentModelPosition position = character->GetFirstPosition(pieceTable);
  // The position must be valid before it is used; a point inside the selection gets the default
  // cursor instead of the beam.
  const bool inside = position.GetIsValid() &&
                      FView.SelectionLayout().HitTest(position.LogPosition(), AHitTestResult.LogicalPoint());
  if (inside) return TzaDiveDizuCursors::Default();
  // A run that is not a text run fails the cast and gets the upright beam.
  const auto* run = dynamic_cast<const TdxTextRunBase*>(character->GetRun(pieceTable));
  return run && run->GetFontItalic() ? TzaDiveDizuCursors::IBeamItalic() : TzaDiveDizuCursors::IBeam();
}
