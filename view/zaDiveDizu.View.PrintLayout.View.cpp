/*
 * Sets up the print layout view: its factory methods supply the page generator, formatting
 * controller, hit tester, painters, caret and selection that fit printed pages. The generator
 * decides how many pages share a row and where the row starts; the view's setters pass it new
 * values and then have the rows laid out again. While a header or footer is active, caret and
 * selection are tied to FHeaderFooterPageIndex, which OnActivePieceTableChanged must set before
 * they are made.
 */
#include "view/zaDiveDizu.View.PrintLayout.View.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.RulerControl.h"
#include "view/zaDiveDizu.View.PrintLayout.Formatting.h"
#include "view/zaDiveDizu.View.PrintLayout.Painters.h"

#include <algorithm>

// ---- TdxPrintLayoutViewPageViewInfoGenerator ------------------------------------------

TdxPrintLayoutViewPageViewInfoGenerator::TdxPrintLayoutViewPageViewInfoGenerator(
    IdxPageViewInfoGeneratorOwner& AOwner, const TdxDocumentLayoutUnitConverter& AConverter)
    : TdxPageViewInfoGenerator(AOwner, AConverter) {}

std::unique_ptr<TdxPageGeneratorLayoutManager> TdxPrintLayoutViewPageViewInfoGenerator::CreateEmptyClone() const {
  // These settings are copied by hand; a new field that affects how rows are formed has to be
  // added here too.
  auto result = std::make_unique<TdxPrintLayoutViewPageViewInfoGenerator>(Owner(), Owner().GetLayoutUnitConverter());
  result->FPageHorizontalAlignment = FPageHorizontalAlignment;
  result->FMaxHorizontalPageCount = FMaxHorizontalPageCount;
  return result;
}

int32_t TdxPrintLayoutViewPageViewInfoGenerator::CalculateFirstPageLeftOffset(int32_t ATotalWidth) const {
  // Pages 600 wide in a view port of 1000 start at 0, 400 or 200 for left, right and centre. At
  // 1200 wide they start at 0, -200 or -100.
  const int32_t room = ViewPortBounds().Width() - ATotalWidth;
  switch (FPageHorizontalAlignment) {
    case TAlignment::LeftJustify:
      return 0;
    case TAlignment::RightJustify:
      return room;
    case TAlignment::Center:
      break;
  }
  return room / 2;
}

bool TdxPrintLayoutViewPageViewInfoGenerator::CanFitPageToPageRow(const TdxPage& APage,
                                                                  const TdxPageViewInfoRow& ARow) const {
  // The limit is tested before the base's own check: with a limit of 2, a row holding two pages
  // refuses a third even if there is room.
  if (FMaxHorizontalPageCount > 0 && ARow.GetCount() >= FMaxHorizontalPageCount) return false;
  return TdxPageViewInfoGenerator::CanFitPageToPageRow(APage, ARow);
}

// ---- TdxHeaderFooterSelectionLayout -----------------------------------------------------

std::unique_ptr<TdxDocumentLayoutPosition> TdxHeaderFooterSelectionLayout::CreateDocumentLayoutPosition(
    int32_t ALogPosition) const {
  // One header story can show on many pages, so a log position alone does not name a place; the
  // preferred page settles which one is meant.
  TzaDiveDizuView& view = View();
  return std::make_unique<TdxHeaderFooterDocumentLayoutPosition>(
      &view.DocumentLayout(), PreferredPageIndex(), ALogPosition, view.DocumentModel().GetActivePieceTable());
}

// ---- TdxPrintLayoutView -----------------------------------------------------------------

void TdxPrintLayoutView::Initialize() {
  TdxPageBasedDiveDizuView::Initialize();
  // Applied after the base's initialisation, so this default has the last word.
  SetAllowDisplayLineNumbers(GetDefaultAllowDisplayLineNumbers());
}

bool TdxPrintLayoutView::GetMatchHorizontalTableIndentsToTextEdge() const {
  return DocumentModel().LayoutOptions().PrintLayoutView().MatchHorizontalTableIndentsToTextEdge();
}

int32_t TdxPrintLayoutView::GetFixedLeftTextBorderOffset() const {
  IdxInnerControl* inner = Control().GetInnerControl();
  if (!inner) return 0;
  IdxRulerControl* horizontal = inner->GetHorizontalRuler();
  IdxRulerControl* vertical = inner->GetVerticalRuler();
  // The larger ruler counts, and the 0 covers missing ones. Rulers of 25 and 20 pixels give 25, or
  // 50 when the vertical one is hidden.
  int32_t width = std::max(
      {0, horizontal ? horizontal->GetRulerSizeInPixels() : 0, vertical ? vertical->GetRulerSizeInPixels() : 0});
  // A hidden vertical ruler still keeps its place, beside the horizontal one's.
  if (vertical && !vertical->GetIsVisible()) width *= 2;
  const float units = GetLayoutUnitConverter().PixelsToLayoutUnitsF(static_cast<float>(width), Control().GetDpiY());
  // The rulers keep their pixel size at any zoom, so at a scale of 2 they take half as many layout
  // units.
  return TdxRounding::Round(units / GetScaleFactor());
}

TdxPrintLayoutViewPageViewInfoGenerator& TdxPrintLayoutView::Generator() const {
  // The unchecked cast relies on CreatePageViewInfoGenerator; an override of it must still make
  // this class or one derived from it.
  return static_cast<TdxPrintLayoutViewPageViewInfoGenerator&>(PageViewInfoGenerator());
}

void TdxPrintLayoutView::SetPageHorizontalAlignment(TAlignment AValue) {
  if (PageHorizontalAlignment() == AValue) return;
  // The generator gets the value first, because the new layout of the rows reads it from there.
  Generator().SetPageHorizontalAlignment(AValue);
  OnZoomFactorChanged();
}

void TdxPrintLayoutView::SetMaxHorizontalPageCount(int32_t AValue) {
  if (MaxHorizontalPageCount() == AValue) return;
  Generator().SetMaxHorizontalPageCount(AValue);
  OnZoomFactorChanged();
}

bool TdxPrintLayoutView::ActiveStoryIsHeaderFooter() const { return ActivePieceTable().GetIsHeaderFooter(); }

// Gives -1 when there is no current page, no text box page and no page laid out yet.
int32_t TdxPrintLayoutView::CalculateHeaderFooterPageIndex() {
  const int32_t current = GetCurrentPageIndex();
  if (current >= 0) return current;
  if (FTextBoxPageIndex >= 0) return FTextBoxPageIndex;
  return GetPageCount() - 1;
}

void TdxPrintLayoutView::OnActivePieceTableChanged() {
  // Read before the base replaces the caret: the page is the one the old story's caret is on.
  if (ActiveStoryIsHeaderFooter()) FHeaderFooterPageIndex = CalculateHeaderFooterPageIndex();
  TdxPageBasedDiveDizuView::OnActivePieceTableChanged();
  // Updated last: a header opened from a text box still needs the old index above, while a text
  // box being entered needs the page after the base's change.
  FTextBoxPageIndex = ActivePieceTable().GetIsTextBox() ? GetCurrentPageIndex() : -1;
}

std::unique_ptr<TdxCaretPosition> TdxPrintLayoutView::CreateCaretPosition() {
  if (ActiveStoryIsHeaderFooter()) return std::make_unique<TdxHeaderFooterCaretPosition>(*this, FHeaderFooterPageIndex);
  return TdxPageBasedDiveDizuView::CreateCaretPosition();
}

std::unique_ptr<TdxSelectionLayout> TdxPrintLayoutView::CreateSelectionLayout() {
  if (ActiveStoryIsHeaderFooter())
    return std::make_unique<TdxHeaderFooterSelectionLayout>(*this, FHeaderFooterPageIndex);
  return TdxPageBasedDiveDizuView::CreateSelectionLayout();
}

std::unique_ptr<TdxDocumentFormattingController> TdxPrintLayoutView::CreateDocumentFormattingController() {
  // Formatting runs over the main story, whichever story is being edited.
  return std::make_unique<TdxPrintLayoutViewDocumentFormattingController>(DocumentLayout(), MainPieceTable());
}

std::unique_ptr<TdxPageViewInfoGenerator> TdxPrintLayoutView::CreatePageViewInfoGenerator() {
  return std::make_unique<TdxPrintLayoutViewPageViewInfoGenerator>(*this, GetLayoutUnitConverter());
}

std::unique_ptr<TdxBoxHitTestCalculator> TdxPrintLayoutView::CreateHitTestCalculator(
    const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult) {
  return std::make_unique<TdxPrintLayoutViewBoxHitTestCalculator>(ARequest, AResult);
}

std::unique_ptr<TzaDiveDizuViewPainter> TdxPrintLayoutView::CreatePainter() {
  return std::make_unique<TdxPrintLayoutViewPainter>(*this);
}

std::unique_ptr<TzaDiveDizuViewBackgroundPainter> TdxPrintLayoutView::CreateBackgroundPainter() {
  return std::make_unique<TdxPrintLayoutViewBackgroundPainter>(*this);
}
