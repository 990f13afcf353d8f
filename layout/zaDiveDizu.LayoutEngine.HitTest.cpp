/*
 * Finds what lies under a point by alternating between one calculator and short-lived managers.
 * The calculator has a box make its manager, the manager tests the box, and if more detail is
 * wanted it hands the box's children back to the calculator, which picks one child and starts
 * again. Everything found goes into a single result object that the caller owns and that all
 * managers of the calculator share. Parents are registered before their children are searched, and
 * the page area test depends on that order. Columns leave the plain scheme: they look for a table
 * first and go through its rows and cells.
 */
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

// Left and top inclusive, right and bottom exclusive.
bool RectHoldsPoint(const TdxRect& ARect, const TdxPoint& APoint) {
  // Two boxes that share an edge never both hold a point: with one ending at 10 and the next
  // starting at 10, X = 10 belongs to the second. An empty rectangle holds no point.
  return APoint.X >= ARect.Left && APoint.X < ARect.Right && APoint.Y >= ARect.Top && APoint.Y < ARect.Bottom;
}

}  // namespace

// ---- request and result ----

TzaDiveDizuHitTestRequest TzaDiveDizuHitTestRequest::Create(TdxCustomPieceTable* APieceTable) {
  // Apart from the piece table the defaults stay: page level only, and no accuracy bits, so the
  // nearest item is accepted.
  TzaDiveDizuHitTestRequest result;
  result.PieceTable = APieceTable;
  return result;
}

TzaDiveDizuHitTestRequest TzaDiveDizuHitTestRequest::Clone() const {
  TzaDiveDizuHitTestRequest result = *this;
  // A plain copy, such as the one the calculator's constructor takes, keeps the flag.
  result.IgnoreInvalidAreas = false;
  return result;
}

void TzaDiveDizuHitTestResult::CopyFrom(const TdxDocumentLayoutPosition& ASource) {
  TdxDocumentLayoutPosition::CopyFrom(ASource);
  const auto* source = dynamic_cast<const TzaDiveDizuHitTestResult*>(&ASource);
  // A source that is only a layout position has no accuracy or points, so those of this result
  // keep their old values.
  if (!source) return;
  FAccuracy = source->FAccuracy;
  FLogicalPoint = source->FLogicalPoint;
  FPhysicalPoint = source->FPhysicalPoint;
}

// The casts are unchecked, so ABox must really be of the type that belongs to ALevel. Null is
// allowed and clears the level. Table rows and cells are not handled here; the column manager sets
// them directly.
void TzaDiveDizuHitTestResult::SetLevelItem(TLevel ALevel, TdxBoxBase* ABox) {
  switch (ALevel) {
    case TLevel::Page: SetPage(static_cast<TdxPage*>(ABox)); break;
    case TLevel::PageArea: SetPageArea(static_cast<TdxPageArea*>(ABox)); break;
    case TLevel::Column: SetColumn(static_cast<TdxColumn*>(ABox)); break;
    case TLevel::Row: SetRow(static_cast<TdxRow*>(ABox)); break;
    case TLevel::Box: SetBox(static_cast<TdxBox*>(ABox)); break;
    case TLevel::Character: SetCharacter(static_cast<TdxCharacterBox*>(ABox)); break;
    default: break;
  }
}

// ---- managers ----

const TzaDiveDizuHitTestRequest& TdxBoxHitTestManager::Request() const { return FCalculator.HitTestRequest(); }

TzaDiveDizuHitTestResult& TdxBoxHitTestManager::Result() const { return FCalculator.HitTestResult(); }

// Only the full calculator makes the managers of pages, areas and columns.
TdxBoxHitTestCalculator& TdxBoxHitTestManager::FullCalculator() const {
  return static_cast<TdxBoxHitTestCalculator&>(FCalculator);
}

bool TdxBoxHitTestManager::HoldsPoint() const { return RectHoldsPoint(FBox->Bounds(), Request().LogicalPoint); }

// A box can take the hit without holding the point. That happens when its level is not required to
// be exact and the request goes at least as deep as the box: it is then registered as the nearest
// item, without its accuracy bit. In the other cases the point must be inside.
bool TdxBoxHitTestManager::CalcHitTest(bool AForceStrictHitTest) {
  const bool strict = Request().Accuracy.Contains(FBox->GetHitTestAccuracy()) || AForceStrictHitTest;
  const bool inside = HoldsPoint();
  // The comparison is strict, so a request for rows registers the row and does not search its
  // boxes.
  const bool deeper = Request().DetailsLevel > FBox->GetDetailsLevel();
  if (!strict && Request().DetailsLevel >= FBox->GetDetailsLevel()) {
    // Must come before the nested search: TdxPageAreaHitTestManager::IsRejected reads the page
    // from the result.
    RegisterSuccessfulHitTest(inside);
    if (deeper) CalcHitTestAmongNestedBoxes();
    return true;
  }
  if (!inside) {
    RegisterFailedHitTest();
    return false;
  }
  RegisterSuccessfulHitTest(true);
  if (deeper) CalcHitTestAmongNestedBoxes();
  return true;
}

void TdxBoxHitTestManager::RegisterSuccessfulHitTest(bool AStrictMatch) {
  const TLevel level = FBox->GetDetailsLevel();
  Result().SetLevelItem(level, FBox.Get());
  Result().IncreaseDetailsLevel(level);
  // Bits are only added here; a nearest hit leaves the accuracy as it was.
  if (AStrictMatch) Result().Accuracy().Include(FBox->GetHitTestAccuracy());
}

void TdxBoxHitTestManager::RegisterFailedHitTest() { Result().SetLevelItem(FBox->GetDetailsLevel(), nullptr); }

void TdxPageHitTestManager::CalcHitTestAmongNestedBoxes() {
  FullCalculator().ProcessPageAreaCollection(static_cast<TdxPage&>(Box()).Areas());
}

void TdxPageAreaHitTestManager::CalcHitTestAmongNestedBoxes() {
  FullCalculator().ProcessColumnCollection(static_cast<TdxPageArea&>(Box()).Columns());
}

// The zone check comes before the ordinary test, because the ordinary test would accept a main
// area as the nearest item for a point in the header zone.
bool TdxPageAreaHitTestManager::CalcHitTest(bool AForceStrictHitTest) {
  if (ShouldCheckArea(AForceStrictHitTest)) {
    if (IsRejected(GetActualPageAreaKind())) {
      RegisterFailedHitTest();
      return false;
    }
    RegisterSuccessfulHitTest(true);
  }
  return TdxBoxHitTestManager::CalcHitTest(AForceStrictHitTest);
}

// The check is dropped when the floating object under the point belongs to the requested piece
// table. A forced strict test does without it too, since the base test then demands that the area
// hold the point.
bool TdxPageAreaHitTestManager::ShouldCheckArea(bool AForceStrictHitTest) const {
  if (AForceStrictHitTest || Request().IgnoreInvalidAreas) return false;
  const TdxFloatingObjectBox* floating = Result().FloatingObjectBox();
  return !floating || floating->PieceTable() != Request().PieceTable;
}

// Autodetect goes by the piece table of the request, not by the area being tested, so that pointer
// must be set whenever the zone check runs.
TPageAreaKind TdxPageAreaHitTestManager::GetActualPageAreaKind() const {
  if (FPageAreaKind != TPageAreaKind::Autodetect) return FPageAreaKind;
  const TdxContentTypeBase& content = *Request().PieceTable->ContentType();
  if (content.GetIsMain()) return TPageAreaKind::Main;
  if (content.GetIsHeader()) return TPageAreaKind::Header;
  if (content.GetIsFooter()) return TPageAreaKind::Footer;
  if (content.GetIsTextBox()) return TPageAreaKind::TextBox;
  TzaDiveDizuExceptions::ThrowInternalException();
}

bool TdxPageAreaHitTestManager::IsRejected(TPageAreaKind AKind) const {
  const TdxRect& bounds = Box().Bounds();
  const int32_t y = Request().LogicalPoint.Y;
  const TdxPage* page = Result().Page();
  switch (AKind) {
    case TPageAreaKind::Main:
      // With an area from 100 to 900 and a page that has a header, Y = 40 is rejected; without a
      // header the same point still goes to the main area as the nearest one. The footer works the
      // same way below 900.
      return (page && page->Header() && y < bounds.Top) || (page && page->Footer() && y > bounds.Bottom);
    // Only the side facing the main text is closed; a point above the header still counts as the
    // header's.
    case TPageAreaKind::Header: return y > bounds.Bottom;
    case TPageAreaKind::Footer: return y < bounds.Top;
    case TPageAreaKind::TextBox: return !HoldsPoint();
    default: return false;
  }
}

void TdxColumnHitTestManager::CalcHitTestAmongNestedBoxes() {
  TdxBoxHitTestCalculator& calculator = FullCalculator();
  // A table at the height of the point takes over the whole search, and the column's own rows are
  // not tried even if no cell is found.
  if (TdxTableViewInfo* table = FindActiveTable()) {
    const TdxHitTestAccuracies accuracy = Request().Accuracy;
    CalcHitTestAmongNestedBoxesCore(*table, true, accuracy.Contains(TdxHitTestAccuracy::ExactTableCell),
                                    accuracy.Contains(TdxHitTestAccuracy::ExactTableRow));
    return;
  }
  const TdxRowCollection& rows = Column().GetOwnRows();
  // Only the index is looked up, because the row may yet give way to a table cell. Nothing has
  // been registered, so a miss has to clear the row here.
  const int32_t index = calculator.FastHitTestRowIndex(rows);
  if (index < 0) {
    Result().SetRow(nullptr);
    return;
  }
  CalcHitTestRow(*rows.GetItem(index));
}

// A row of a cell that does not hold the point (it lies in the cell's padding) leaves
// the search to the cell's table.
void TdxColumnHitTestManager::CalcHitTestRow(TdxRow& ARow) {
  TdxBoxHitTestCalculator& calculator = FullCalculator();
  const TdxTableCellViewInfo* cell = ARow.GetCellViewInfo();
  if (!cell || RectHoldsPoint(ARow.Bounds(), Request().LogicalPoint)) {
    calculator.CalcHitTest(ARow);
    return;
  }
  const TdxHitTestAccuracies accuracy = Request().Accuracy;
  // The search starts again from the outermost table, so nested tables are considered from the
  // top. If it finds no cell, the row itself is tested after all.
  if (!CalcHitTestAmongNestedBoxesCore(cell->TableViewInfo().OutermostTableViewInfo(), false,
                                       accuracy.Contains(TdxHitTestAccuracy::ExactTableCell),
                                       accuracy.Contains(TdxHitTestAccuracy::ExactTableRow)))
    calculator.CalcHitTest(ARow);
}

// Only the height counts, and both ends are inclusive. With tables at 100 to 200 and 200 to 300, Y
// = 200 gives whichever comes first in the collection. A table without anchors is passed over, and
// a missing collection gives null.
TdxTableViewInfo* TdxColumnHitTestManager::FindActiveTable() const {
  const TdxTableViewInfoCollection* tables = Column().GetInnerTables();
  const int32_t y = Request().LogicalPoint.Y;
  for (int32_t i = 0; tables && i < tables->Count(); ++i) {
    TdxTableViewInfo& table = *tables->GetItem(i);
    const TdxTableCellVerticalAnchor* top = table.Anchors().First();
    if (top && top->VerticalPosition() <= y && table.GetActualBottomPosition() >= y) return &table;
  }
  return nullptr;
}

// Recursive: the innermost table with a cell under the point registers its row and cell, and the
// outer levels then return without registering theirs.
bool TdxColumnHitTestManager::CalcHitTestAmongNestedBoxesCore(TdxTableViewInfo& ATableViewInfo, bool AMarkExact,
                                                              bool AStrictCell, bool AStrictRow) {
  if (ATableViewInfo.Rows().Count() == 0) return false;
  const TdxPoint& point = Request().LogicalPoint;
  TzaDiveDizuHitTestResult& result = Result();
  const TdxTableRowAnchorComparable rowComparable(point.Y, ATableViewInfo.Table().GetLastRow());
  const int32_t rowIndex = FastHitTestIndexCore(ATableViewInfo.Rows(), rowComparable, AStrictRow);
  if (rowIndex < 0) {
    result.SetTableRow(nullptr);
    return false;
  }
  TdxTableRowViewInfoBase& row = *ATableViewInfo.Rows().GetItem(rowIndex);
  const int32_t cellIndex = FastHitTestIndexCore(row.Cells(), TdxTableCellAnchorComparable(point.X), AStrictCell);
  if (cellIndex < 0) {
    result.SetTableCell(nullptr);
    return false;
  }
  TdxTableCellViewInfo& cell = *row.Cells().GetItem(cellIndex);
  // Nested tables are searched strictly whatever the caller asked, so a point beside them falls
  // back to this cell. A failed nested search may have cleared the table row or cell, which is why
  // this table's own are set only afterwards. The cell can also be just the nearest one, with the
  // point to its left; its nested tables are then skipped.
  if (point.X >= cell.Left())
    for (int32_t i = 0; i < cell.InnerTables().Count(); ++i)
      if (CalcHitTestAmongNestedBoxesCore(*cell.InnerTables().GetItem(i), AMarkExact, true, true)) return true;
  result.IncreaseDetailsLevel(TLevel::TableRow);
  if (AMarkExact) result.Accuracy().Include(TdxHitTestAccuracy::ExactTableRow);
  result.SetTableRow(&row);
  result.IncreaseDetailsLevel(TLevel::TableCell);
  if (AMarkExact) result.Accuracy().Include(TdxHitTestAccuracy::ExactTableCell);
  result.SetTableCell(&cell);
  // Finding the cell is enough for success, even if none of its rows takes the hit.
  FullCalculator().ProcessRowCollection(ToRowCollection(cell.GetRows(Column())));
  return true;
}

void TdxRowHitTestManager::CalcHitTestAmongNestedBoxes() {
  // Needs only the base calculator's interface, so rows can also be tested by a calculator that is
  // not the full one.
  Calculator().ProcessBoxCollection(static_cast<TdxSimpleRow&>(Box()).Boxes());
}

// ---- calculators ----

TdxBoxHitTestCustomCalculator::TdxBoxHitTestCustomCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                             TzaDiveDizuHitTestResult& AResult)
    : FHitTestRequest(ARequest), FHitTestResult(AResult) {}

TdxBoxHitTestCalculator::TdxBoxHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                 TzaDiveDizuHitTestResult& AResult)
    : TdxBoxHitTestCustomCalculator(ARequest, AResult) {
  // Nothing else in the result is reset: a result used before keeps its items and accuracy bits.
  AResult.SetLogicalPoint(ARequest.LogicalPoint);
}

bool TdxBoxHitTestCalculator::CalcHitTest(TdxBox& ABox, bool AForceStrictHitTest) {
  // The manager lives for this one test. The cast below relies on every factory method returning a
  // TdxBoxHitTestManager or a class derived from it.
  const TdxHitTestManagerPtr manager = ABox.CreateHitTestManager(*this);
  return manager && static_cast<TdxBoxHitTestManager&>(*manager).CalcHitTest(AForceStrictHitTest);
}

TdxHitTestManagerPtr TdxBoxHitTestCalculator::CreateBoxManager(TdxBox& ABox) {
  // The base manager has an empty nested search, so the descent ends at boxes made this way.
  return std::make_unique<TdxBoxHitTestManager>(*this, ABox);
}

TdxHitTestManagerPtr TdxBoxHitTestCalculator::CreateCharacterBoxHitTestManager(TdxCharacterBox& ABox) {
  return std::make_unique<TdxCharacterBoxHitTestManager>(*this, ABox);
}

TdxHitTestManagerPtr TdxBoxHitTestCalculator::CreateRowHitTestManager(TdxSimpleRow& ARow) {
  return std::make_unique<TdxRowHitTestManager>(*this, ARow);
}

TdxHitTestManagerPtr TdxBoxHitTestCalculator::CreatePageHitTestManager(TdxPage& APage) {
  return std::make_unique<TdxPageHitTestManager>(*this, APage);
}

TdxHitTestManagerPtr TdxBoxHitTestCalculator::CreatePageAreaHitTestManager(TdxPageArea& AArea) {
  // The area kind is left at Autodetect.
  return std::make_unique<TdxPageAreaHitTestManager>(*this, AArea);
}

TdxHitTestManagerPtr TdxBoxHitTestCalculator::CreateColumnHitTestManager(TdxColumn& AColumn) {
  return std::make_unique<TdxColumnHitTestManager>(*this, AColumn);
}

void TdxBoxHitTestCalculator::ProcessPageAreaCollection(const TdxPageAreaCollection& ACollection) {
  // Areas and rows are chosen by Y alone, columns, boxes and characters by X alone; the chosen
  // item's manager then looks at both coordinates. The accuracy bit decides whether a point
  // between items gives none or the nearest.
  FastHitTestAssumingArrangedVertically(ACollection, HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactPageArea));
}

void TdxBoxHitTestCalculator::ProcessColumnCollection(const TdxColumnCollection& ACollection) {
  FastHitTestAssumingArrangedHorizontally(ACollection, HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactColumn));
}

void TdxBoxHitTestCalculator::ProcessRowCollection(const TdxRowCollection& ACollection) {
  FastHitTestAssumingArrangedVertically(ACollection, HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactRow));
}

void TdxBoxHitTestCalculator::ProcessBoxCollection(const TdxBoxCollection& ACollection) {
  FastHitTestAssumingArrangedHorizontally(ACollection, HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactBox));
}

void TdxBoxHitTestCalculator::ProcessCharacterBoxCollection(const TdxCharacterBoxCollection& ACollection) {
  FastHitTestAssumingArrangedHorizontally(ACollection,
                                          HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactCharacter));
}

int32_t TdxBoxHitTestCalculator::FastHitTestRowIndex(const TdxRowCollection& ARows) const {
  // Uses the same comparison and strictness as ProcessRowCollection, so both choose the same row.
  return FastHitTestIndexCore(ARows, TdxBoxAndPointYComparable(HitTestRequest().LogicalPoint.Y),
                              HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactRow));
}

void TdxBoxHitTestCalculator::FastHitTestCharacter(const TdxCharacterBoxCollection& ACollection, bool AStrictHitTest) {
  const int32_t index = FastHitTestAssumingArrangedHorizontally(ACollection, AStrictHitTest);
  // The last character has no successor and keeps the hit even when the point is in its right
  // half.
  if (AStrictHitTest || index < 0 || index + 1 >= ACollection.GetCount()) return;
  const TdxRect& bounds = ACollection.GetItem(index)->Bounds();
  const int32_t x = HitTestRequest().LogicalPoint.X;
  // For a character from 10 to 20, X = 14 stays (6 > 4), while X = 15 moves on to the next one (5
  // > 5 is false). A point outside the character keeps the nearest hit already found.
  if (x < bounds.Left || x > bounds.Right || bounds.Right - x > x - bounds.Left) return;
  HitTestResult().SetCharacter(ACollection.GetItem(index + 1));
  // The search above may have marked the character under the point as exact, which does not hold
  // for its neighbour.
  HitTestResult().Accuracy().Exclude(TdxHitTestAccuracy::ExactCharacter);
}

void TdxBoxHitTestCalculator::RegisterBoxHitTest(TdxBox* ABox) { RegisterLevelItem(TLevel::Box, ABox); }

void TdxBoxHitTestCalculator::RegisterCharacterHitTest(TdxCharacterBox* ACharacter) {
  RegisterLevelItem(TLevel::Character, ACharacter);
}

// The overload follows from the collection's item type; on a miss FastHitTestCore passes a typed
// null so that the right level is cleared.
void TdxBoxHitTestCalculator::RegisterCollectionItem(TdxPage* APage) { RegisterLevelItem(TLevel::Page, APage); }

void TdxBoxHitTestCalculator::RegisterCollectionItem(TdxPageArea* AArea) { RegisterLevelItem(TLevel::PageArea, AArea); }

void TdxBoxHitTestCalculator::RegisterCollectionItem(TdxColumn* AColumn) { RegisterLevelItem(TLevel::Column, AColumn); }

void TdxBoxHitTestCalculator::RegisterCollectionItem(TdxRow* ARow) { RegisterLevelItem(TLevel::Row, ARow); }

void TdxBoxHitTestCalculator::RegisterLevelItem(TLevel ALevel, TdxBoxBase* ABox) {
  HitTestResult().SetLevelItem(ALevel, ABox);
  // A miss clears the item but leaves the details level alone.
  if (ABox) HitTestResult().IncreaseDetailsLevel(ALevel);
}
