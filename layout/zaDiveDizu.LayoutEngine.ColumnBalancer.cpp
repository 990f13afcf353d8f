/*
 * Evens out the columns of a section's last area by laying the same text out again under a raised
 * bottom edge. Each call of Balance decides whether a trial begins, goes on or is over, and a true
 * result asks the caller to reset the layout to the position handed back and then call
 * ContinueInBalancedArea. Between those calls the trial lives in the fields: FKey and FAreaIndex
 * name the area, FBottom is the edge being tried and FFrom the text to go back to. FSettled
 * remembers the areas that are done, so that the same area is not balanced over and over.
 */
#include "layout/zaDiveDizu.LayoutEngine.ColumnBalancer.h"

#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>

namespace {

// Tables and frames are laid out again only from their start: their areas keep their height.
bool HoldsTablesOrFrames(const TdxColumn& AColumn) {
  const TdxTableViewInfoCollection* tables = AColumn.GetInnerTables();
  const TdxParagraphFrameBoxCollection* frames = AColumn.GetInnerParagraphFrames();
  return (tables && tables->Count() > 0) || (frames && frames->GetCount() > 0);
}

}  // namespace

bool TdxColumnBalancer::Balance(TdxDocumentFormattingController& AController, int32_t ASectionIndex,
                                TdxDocumentModelPosition& AFrom) {
  const TdxSectionCollection& sections = *AController.GetDocumentModel().GetSections();
  if (ASectionIndex + 1 >= sections.GetCount()) return false;
  TdxSection& section = *sections.GetItem(ASectionIndex);
  const TdxSection& next = *sections.GetItem(ASectionIndex + 1);
  if (next.GeneralSettings().GetStartType() != TzaDiveDizuSectionStartType::Continuous ||
      section.GetActualColumnsCount() < 2)
    return false;
  TdxPageCollection& pages = AController.PageController().GetPages();
  TdxPage* page = pages.Last();
  TdxPageArea* area = page ? page->Areas().Last() : nullptr;
  if (!area || area->Section() != &section) return false;
  // The area's top is part of the key, so an area that lands at another height on the page counts
  // as a new one.
  const TKey key{ASectionIndex, pages.GetCount() - 1, area->Bounds().Top};
  if (FActive && std::get<0>(FKey) == ASectionIndex) {
    // The text fits when it ends in the area balanced.
    if (key == FKey && page->Areas().GetCount() - 1 == FAreaIndex) {
      FSettled.insert(FKey);
      FActive = false;
      return false;
    }
    // The text ran on past the area on trial, so the height was too low for it.
    return Retry(AController, AFrom);
  }
  return !FSettled.contains(key) && Start(AController, key, *area, AFrom);
}

bool TdxColumnBalancer::Start(TdxDocumentFormattingController& AController, const TKey& AKey, TdxPageArea& AArea,
                              TdxDocumentModelPosition& AFrom) {
  // Settled up front, so that each early return below leaves the area as it is; the entry is taken
  // back once a trial really begins.
  FSettled.insert(AKey);
  const int32_t top = AArea.Bounds().Top;
  // Text fills columns by their width: the balanced height is the text's area over the columns' width.
  const TdxColumnsBoundsCalculator calculator(AController.GetDocumentModel().ToDocumentLayoutUnitConverter());
  int64_t width = 0;
  for (const TdxRect& bounds : calculator.Calculate(*AArea.Section(), AArea.Bounds())) width += bounds.Width();
  int64_t area = 0;
  int32_t tallest = 0;
  int32_t tallestRow = 1;
  const TdxColumnCollection& columns = AArea.Columns();
  for (int32_t i = 0; i < columns.GetCount(); ++i) {
    const TdxColumn& column = *columns.GetItem(i);
    if (HoldsTablesOrFrames(column)) return false;
    const TdxRowCollection& rows = column.GetRows();
    if (rows.IsEmpty()) continue;
    const int32_t height = rows.Last()->Bounds().Bottom - top;
    area += int64_t(height) * column.Bounds().Width();
    tallest = std::max(tallest, height);
    for (int32_t j = 0; j < rows.GetCount(); ++j) tallestRow = std::max(tallestRow, rows.GetItem(j)->Bounds().Height());
  }
  if (width <= 0) return false;
  // Rounded up, and at least the tallest row, which a lower area could not hold. Two columns 200
  // wide, filled to 300 and 100, give 80000 over 400, so the target is 200.
  const int32_t target = std::max(static_cast<int32_t>((area + width - 1) / width), tallestRow);
  // Columns no higher than the target gain nothing, and without a row in the first column there is
  // no position to restart from.
  if (columns.IsEmpty() || columns.First()->GetRows().IsEmpty() || tallest <= target) return false;
  FSettled.erase(AKey);
  FActive = true;
  FKey = AKey;
  FAreaIndex = AController.PageController().GetPages().Last()->Areas().GetCount() - 1;
  FFrom = columns.First()->GetRows().First()->GetFirstPosition(AController.PieceTable());
  FFullBottom = AArea.Bounds().Bottom;
  FBottom = top + target;
  FStep = tallestRow;
  FTries = 1;
  SetAreaBottom(AController, FBottom);
  AFrom = FFrom;
  return true;
}

bool TdxColumnBalancer::Retry(TdxDocumentFormattingController& AController, TdxDocumentModelPosition& AFrom) {
  if (FBottom >= FFullBottom) {
    FSettled.insert(FKey);
    FActive = false;
    return false;
  }
  ++FTries;
  // With a first bottom of 300 and a step of 20 the tries go 300, 320, 340, 360, 380, and the
  // sixth takes the full bottom, whatever is left.
  FBottom = FTries >= MaxTries ? FFullBottom : std::min(FFullBottom, FBottom + FStep);
  SetAreaBottom(AController, FBottom);
  AFrom = FFrom;
  return true;
}

TdxPageArea* TdxColumnBalancer::BalancedArea(TdxDocumentFormattingController& AController) const {
  TdxPageCollection& pages = AController.PageController().GetPages();
  const int32_t pageIndex = std::get<1>(FKey);
  // Before the first trial FKey holds page -1, and a reset may have dropped pages, so the indexes
  // are checked anew each time.
  if (pageIndex < 0 || pageIndex >= pages.GetCount()) return nullptr;
  TdxPageAreaCollection& areas = pages.GetItem(pageIndex)->Areas();
  return FAreaIndex < areas.GetCount() ? areas.GetItem(FAreaIndex) : nullptr;
}

void TdxColumnBalancer::SetAreaBottom(TdxDocumentFormattingController& AController, int32_t ABottom) const {
  TdxPageArea* area = BalancedArea(AController);
  if (!area) return;
  TdxRect bounds = area->Bounds();
  bounds.Bottom = ABottom;
  area->SetBounds(bounds);
  // The columns already made keep rectangles of their own, so they have to follow the area's
  // bottom.
  TdxColumnCollection& columns = area->Columns();
  for (int32_t i = 0; i < columns.GetCount(); ++i) {
    TdxRect column = columns.GetItem(i)->Bounds();
    column.Bottom = ABottom;
    columns.GetItem(i)->SetBounds(column);
  }
}

void TdxColumnBalancer::ContinueInBalancedArea(TdxDocumentFormattingController& AController) const {
  const TdxPageArea* area = BalancedArea(AController);
  if (!area) return;
  // The area bounds are restored first, because the column rectangles are cut from them.
  AController.PageAreaController().GetState().RestoreCurrentAreaBounds(area->Bounds());
  // The text goes on from the area's first column into the next ones of the same area.
  AController.ColumnController().RestartFormattingFromTheMiddleOfSection(*area->Section(), 0);
}

void TdxColumnBalancer::Clear() {
  FSettled.clear();
  FActive = false;
}
