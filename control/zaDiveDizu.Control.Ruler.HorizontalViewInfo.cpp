/*
 * Lays out the horizontal ruler for one paragraph: text areas, gaps, tick numbers, tab stops,
 * indent markers and the hot zones that are dragged. The constructor settles the client band and
 * the default tab geometry, and Initialize then runs the remaining passes in a fixed order, since
 * later ones read what earlier ones stored. Model offsets are converted to layout units,
 * multiplied by the zoom and added to the left edge of the current area, so nearly every position
 * depends on FActiveAreaCollection being filled. Results that are drawn are often kept twice, in
 * ruler layout units and in display pixels. Markers that can be dragged are added only when the
 * control supplies a hot zone host.
 */
#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"

#include "control/zaDiveDizu.Control.Ruler.HotZones.h"
#include "control/zaDiveDizu.Control.Ruler.Painters.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A right indent left of the left one shows this many pixels right of it.
constexpr int32_t CrossedRightIndentOffsetInPixels = 10;

// The text columns of detached section properties, which the column resizers change.
class TdxRulerColumnsBoundsCalculator : public TdxColumnsBoundsCalculator {
public:
  using TdxColumnsBoundsCalculator::TdxColumnsBoundsCalculator;
  // ABounds is in layout units without zoom, and so is the result; AddActiveArea applies the zoom
  // later. Equal columns are derived from the spacing and count, others from their stored column
  // infos.
  TdxRectList Calculate(const TdxSectionProperties& AProperties, const TdxRect& ABounds) const {
    TdxRectList result;
    if (AProperties.FEqualWidthColumns)
      PopulateEqualWidthColumnsBounds(result, ABounds, UnitConverter().ToLayoutUnits(AProperties.FSpace),
                                      AProperties.FColumnCount);
    else
      PopulateColumnsBounds(result, ABounds, AProperties.FColumnInfoCollection);
    return result;
  }
};

int32_t Ceil(float AValue) { return static_cast<int32_t>(std::ceil(AValue)); }

// Walks outwards from the cell through each enclosing cell and adds up their text starts. A cell
// starting at 30 inside one starting at 100 gives 130, and a null cell gives 0.
int32_t SumOfCellTextStarts(const TdxTableCellViewInfo* ACell) {
  int32_t result = 0;
  for (; ACell; ACell = ACell->TableViewInfo().ParentTableCellViewInfo())
    result += ACell->TextLeft() - ACell->TextOffset();
  return result;
}

}  // namespace

TdxRulerTableCellIndents TdxRulerTableCellIndents::Of(const TdxTableCellViewInfo* ACell) {
  // Outside a table the defaults stay: InCell is false and the indents are 0, so callers can add
  // them without a check.
  if (!ACell) return {};
  // The second sum starts one level further out, so it is 0 for a table that is not nested. The
  // two sums differ by the text start of the cell itself.
  return {true, SumOfCellTextStarts(ACell), SumOfCellTextStarts(ACell->TableViewInfo().ParentTableCellViewInfo()),
          ACell->TextWidth(), ACell};
}

TdxHorizontalRulerViewInfo::TdxHorizontalRulerViewInfo(IdxHorizontalRulerViewInfoHost& AControl,
                                                       bool AIsMainPieceTable, int32_t AColumnIndex,
                                                       const TdxSimpleParagraph& AParagraph,
                                                       std::unique_ptr<TdxSectionProperties> ASectionProperties,
                                                       const TdxRulerTableCellIndents& ACellIndents)
    : TdxRulerViewInfoBase(AControl, AIsMainPieceTable, std::move(ASectionProperties)), FControl(AControl),
      FParagraph(AParagraph), FCurrentActiveAreaIndex(AIsMainPieceTable ? std::max(AColumnIndex, 0) : 0),
      FCellIndents(ACellIndents), FHotZoneHost(AControl.GetHotZoneHost()) {
  // Virtual calls made from this body reach the overrides of this class, not those of a class
  // derived from it. The tab bounds below read FClientBounds, so they come after this call.
  CalculateClientAndTickBounds();
  FDefaultTabBounds = CalculateDefaultTabBounds();
  FDisplayDefaultTabBounds = ToDisplay(FDefaultTabBounds);
  // Still in model units although the zoom is already in it: a width of 720 at zoom 1.5 is stored
  // as 1080. AddIndentHotZones therefore converts it to layout units without zooming again.
  FDefaultTabWidth = static_cast<int32_t>(
      FControl.GetDocumentModel().DocumentProperties().GetDefaultTabWidth() * FControl.GetZoomFactor());
}

void TdxHorizontalRulerViewInfo::Initialize() {
  // The returned rectangle is dropped here; the call matters for the ready flag it sets.
  CalculateClientBounds();
  // The passes below go through CurrentArea, which indexes FActiveAreaCollection without a check,
  // so the areas must exist once this returns.
  TdxRulerViewInfoBase::Initialize();
  CalculateTabsBounds();
  CalculateIndentElementsBounds();
  CalculateSectionSeparator();
  CalculateRulerHeight();
  CalculateTabTypeToggle();
  CalculateTableHotZone();
  // Runs last so that the zones added by the tab, indent, column and table passes are all sorted
  // in.
  SortHotZones();
}

TdxRect TdxHorizontalRulerViewInfo::CalculateClientBounds() {
  const float zoom = FControl.GetZoomFactor();
  TdxRect page{};
  SetIsReady(FControl.TryGetCaretPageClientBounds(page));
  // Without a caret page there is nothing to measure. The fixed 100 by 100 rectangle keeps later
  // arithmetic on a non-empty band while IsReady reports false.
  if (!IsReady()) return {0, 0, 100, 100};
  const TdxSectionProperties& properties = SectionProperties();
  // The cap is applied in model units, before conversion and zoom, so a very wide page gives the
  // same ruler width as one exactly at the limit.
  const auto zoomedWidth = [&](int32_t AModelWidth) {
    return static_cast<int32_t>(std::round(zoom * ToLayout(std::min(AModelWidth, GetMaxRulerDimensionInModelUnits()))));
  };
  switch (FControl.GetViewType()) {
    case TzaDiveDizuViewType::PrintLayout: page.Right = page.Left + zoomedWidth(properties.FPageWidth); break;
    case TzaDiveDizuViewType::Draft:
      // Draft leaves the left margin out but keeps the right one: a page 12240 wide with a left
      // margin of 1440 gives 10800.
      page.Right = page.Left + zoomedWidth(properties.FPageWidth - properties.FLeftMargin);
      break;
    case TzaDiveDizuViewType::Simple: break;
  }
  const TdxRulerPainterBase& painter = FControl.GetPainter();
  // The band is one text line high plus the bottom text padding counted twice, and starts below
  // the painter's top padding.
  return TdxRect::CreateSize(page.Left, painter.GetPaddingTop(), page.Width(),
                             2 * painter.GetVerticalTextPaddingBottom() + TextSize().cy);
}

// Mixes two scales on purpose: left and width are layout units without zoom, while top and height
// come from the finished client band. AddActiveArea zooms just the horizontal pair.
TdxRect TdxHorizontalRulerViewInfo::GetActiveAreaBounds() const {
  const TdxRect text = CalculatePageClientBounds();
  const int32_t width =
      FControl.GetViewType() == TzaDiveDizuViewType::Simple ? FControl.GetFirstPageClientWidth() : text.Width();
  return TdxRect::CreateSize(text.Left, FClientBounds.Top, width, FClientBounds.Height());
}

void TdxHorizontalRulerViewInfo::CalculateActiveAreaCollection() {
  const TdxRect text = GetActiveAreaBounds();
  if (IsMainPieceTable()) {
    for (const TdxRect& column :
         TdxRulerColumnsBoundsCalculator(GetToDocumentLayoutUnitConverter()).Calculate(SectionProperties(), text))
      AddActiveArea(column);
  } else {
    AddActiveArea(text);
  }
  // Guarantees at least one area, which CurrentArea and the clamp below rely on.
  if (FActiveAreaCollection.empty()) AddActiveArea(text);
  // The constructor could only rule out negative indexes, as the number of columns was unknown
  // then. Index 3 with two areas becomes 1.
  FCurrentActiveAreaIndex = std::min(FCurrentActiveAreaIndex, static_cast<int32_t>(FActiveAreaCollection.size()) - 1);
}

// Left and width are rounded up separately. At zoom 1.5 with the band starting at 20, a column at
// 101 that is 201 wide becomes 152 + 20 = 172 with width 302, so it ends at 474.
void TdxHorizontalRulerViewInfo::AddActiveArea(const TdxRect& ABounds) {
  const float zoom = FControl.GetZoomFactor();
  const TdxRectF area =
      TdxRectF::CreateSize(static_cast<float>(Ceil(zoom * ABounds.Left) + FClientBounds.Left),
                           static_cast<float>(ABounds.Top), static_cast<float>(Ceil(zoom * ABounds.Width())),
                           static_cast<float>(ABounds.Height()));
  FActiveAreaCollection.push_back(area);
  FDisplayActiveAreaCollection.push_back(ToDisplay(area));
}

void TdxHorizontalRulerViewInfo::CalculateSpaceAreaCollection() {
  if (!IsMainPieceTable()) return;
  // Starting at 1 pairs each area with the one before it, so n areas give n - 1 gaps and a single
  // column gives none.
  for (size_t i = 1; i < FActiveAreaCollection.size(); ++i) {
    const TdxRectF& left = FActiveAreaCollection[i - 1];
    const TdxRectF& right = FActiveAreaCollection[i];
    const TdxRectF space{left.Right, right.Top, right.Left, right.Bottom};
    FSpaceAreaCollection.push_back(space);
    // The ruler copy keeps its fractions, while the display copy has each edge rounded before
    // conversion.
    FDisplaySpaceAreaCollection.push_back(ToDisplay(TdxRectF{std::round(space.Left), std::round(space.Top),
                                                             std::round(space.Right), std::round(space.Bottom)}));
  }
}

void TdxHorizontalRulerViewInfo::AddTickNumber(int32_t ANumber, float APos) {
  const std::string digits = std::to_string(ANumber);
  // std::to_string yields ASCII digits and perhaps a minus sign, so widening char by char gives
  // valid UTF-16.
  std::u16string text(digits.begin(), digits.end());
  const TdxSize size = MeasureString(text);
  // Centres the number on its tick: a text 15 wide at position 300 starts at 292.5.
  const TdxRectF bounds = TdxRectF::CreateSize(
      APos - size.cx / 2.0f, static_cast<float>(FClientBounds.Top + FControl.GetPainter().GetVerticalTextPaddingTop()),
      static_cast<float>(size.cx), static_cast<float>(size.cy));
  AddTickmark(std::make_unique<TdxRulerTickmarkNumber>(bounds, ToDisplayTickBounds(bounds), std::move(text)));
}

// Half the text height, centred on the text line: with a height of 20 the tick covers 5 to 15
// below the line's top. X is 0 because this is a template without a position.
TdxRectF TdxHorizontalRulerViewInfo::CalculateHalfTickBounds() {
  const float h = TextSize().cy / 2.0f;
  return TdxRectF::CreateSize(0, FClientBounds.Top + FControl.GetPainter().GetVerticalTextPaddingTop() + h / 2, 1, h);
}

TdxRectF TdxHorizontalRulerViewInfo::CalculateQuarterTickBounds() {
  const float h = TextSize().cy / 2.0f;
  // Half as tall as the half tick and on the same centre, 7.5 to 12.5 in that example, so the half
  // tick bounds must be known first.
  return TdxRectF::CreateSize(0, HalfTickBounds().Top + h / 4, 1, h / 2);
}

// The mark lies in the padding under the band, a quarter of the way down and half the padding
// tall. With the band ending at 40 and a padding of 8 it covers 42 to 46; AddDefaultTab fills in
// the x.
TdxRect TdxHorizontalRulerViewInfo::CalculateDefaultTabBounds() const {
  const int32_t padding = FControl.GetPainter().GetPaddingBottom();
  return TdxRect::CreateSize(0, static_cast<int32_t>(FClientBounds.Bottom + padding / 4.0f), 1, padding / 2);
}

// With the area at 172 and zoom 1.5, an offset of 100 layout units lands at 322. Cell indents are
// not included; callers add GetAdditionalCellIndent(true).
int32_t TdxHorizontalRulerViewInfo::GetRulerLayoutPosition(int32_t AModelOffset) const {
  return static_cast<int32_t>(std::round(FControl.GetZoomFactor() * ToLayout(AModelOffset) + CurrentArea().Left));
}

// Truncates where the forward conversion rounds, so a round trip can be off: at zoom 0.5 with the
// area at 0, layout offset 1 goes to ruler x 1 and comes back as 2.
int32_t TdxHorizontalRulerViewInfo::GetRulerModelPosition(int32_t ARulerX) const {
  return ToModel(static_cast<int32_t>((ARulerX - CurrentArea().Left) / FControl.GetZoomFactor()));
}

int32_t TdxHorizontalRulerViewInfo::GetRulerModelPositionRelativeToTableCellViewInfo(int32_t ARulerX) const {
  // The zoom is divided out before the cell indent is taken off, because that indent is stored
  // without zoom. Ruler x 322 in the area at 172 gives 100, and a cell indent of 30 leaves 70
  // layout units.
  return ToModel(static_cast<int32_t>((ARulerX - CurrentArea().Left) / FControl.GetZoomFactor()) -
                 FCellIndents.CellIndent);
}

int32_t TdxHorizontalRulerViewInfo::GetAdditionalCellIndent(bool AWithZoom) const {
  if (!AWithZoom) return FCellIndents.CellIndent;
  return static_cast<int32_t>(std::round(FControl.GetZoomFactor() * FCellIndents.CellIndent));
}

int32_t TdxHorizontalRulerViewInfo::GetRightIndentBasePosition() const {
  if (!FCellIndents.InCell) return static_cast<int32_t>(CurrentArea().Right);
  // With the area at 172, zoom 1.5, a cell indent of 30 and a text width of 200, the base is 172 +
  // 345 = 517.
  return static_cast<int32_t>(CurrentArea().Left) +
         static_cast<int32_t>(FControl.GetZoomFactor() * (FCellIndents.CellIndent + FCellIndents.CellTextWidth));
}

int32_t TdxHorizontalRulerViewInfo::GetRightIndentLayoutPosition(int32_t ARightIndent) const {
  // Right indents grow to the left: from base 517 at zoom 1.5, an indent of 20 layout units lands
  // at 487. A negative indent lies right of the base.
  return static_cast<int32_t>(GetRightIndentBasePosition() - FControl.GetZoomFactor() * ToLayout(ARightIndent));
}

int32_t TdxHorizontalRulerViewInfo::GetRightIndentModelPosition(int32_t ARulerX) const {
  return ToModel(static_cast<int32_t>((GetRightIndentBasePosition() - ARulerX) / FControl.GetZoomFactor()));
}

// The indent type carries the sign and the stored value is a distance. Left 720 with 360 gives
// 1080 when indented, 360 when hanging, and 720 for None whatever the value.
int32_t TdxHorizontalRulerViewInfo::GetIndentInModelUnits(const TdxSimpleParagraph& AParagraph) {
  switch (AParagraph.GetFirstLineIndentType()) {
    case TzaDiveDizuParagraphFirstLineIndent::Indented:
      return AParagraph.GetLeftIndent() + AParagraph.GetFirstLineIndent();
    case TzaDiveDizuParagraphFirstLineIndent::Hanging:
      return AParagraph.GetLeftIndent() - AParagraph.GetFirstLineIndent();
    case TzaDiveDizuParagraphFirstLineIndent::None: break;
  }
  return AParagraph.GetLeftIndent();
}

void TdxHorizontalRulerViewInfo::CalculateTabsBounds() {
  TdxTabsController tabs;
  tabs.BeginParagraph(FParagraph);
  const float zoom = FControl.GetZoomFactor();
  const int32_t cellIndent = GetAdditionalCellIndent(true);
  // The search starts at the band's left edge measured from the current area, which is negative
  // when the area begins further right, so stops left of the area are found too.
  TdxTabInfo tab = tabs.GetNextTab(
      ToModel(static_cast<int32_t>(std::round((FClientBounds.Left - CurrentArea().Left) / zoom))));
  // Both comparisons are strict, so the first stop on or beyond either edge ends the walk.
  for (int32_t x = GetRulerLayoutPosition(tab.Position()) + cellIndent;
       FClientBounds.Left < x && x < FClientBounds.Right; x = GetRulerLayoutPosition(tab.Position()) + cellIndent) {
    if (tab.IsDefault()) AddDefaultTab(x);
    else AddTab(tab, x);
    const TdxTabInfo next = tabs.GetNextTab(tab.Position());
    // Without a default tab width the next stop is the same one.
    if (next.Position() <= tab.Position()) break;
    tab = next;
  }
}

void TdxHorizontalRulerViewInfo::AddTab(const TdxTabInfo& ATab, int32_t AX) {
  // Only default tabs right of the last explicit stop stay marked.
  FDefaultTabsCollection.clear();
  // Cleared together with the ruler list so that both keep matching indexes.
  FDisplayDefaultTabsCollection.clear();
  FTabs.emplace_back(ATab, AX);
  AddTabHotZone(ATab, AX);
}

void TdxHorizontalRulerViewInfo::AddTabHotZone(const TdxTabInfo& ATab, int32_t AX) {
  // FTabs has the stop by now, so it is still drawn when no marker may be dragged.
  if (!FHotZoneHost || !FControl.GetDocumentModel().DocumentCapabilities()->ParagraphTabsAllowed() ||
      !FHotZoneHost->ShowTabs())
    return;
  const int32_t half = FClientBounds.Height() / 2;
  HotZones().push_back(
      CreateTabHotZone(*FHotZoneHost, TdxRect::CreateSize(AX, FClientBounds.Top + half, 10, half), ATab));
}

void TdxHorizontalRulerViewInfo::AddDefaultTab(int32_t AX) {
  // Default marks must lie strictly inside the current column, whereas explicit stops are accepted
  // anywhere in the band.
  if (!(CurrentArea().Left < AX && AX < CurrentArea().Right)) return;
  const TdxRect mark =
      TdxRect::CreateSize(AX, FDefaultTabBounds.Top, FDefaultTabBounds.Width(), FDefaultTabBounds.Height());
  FDefaultTabsCollection.push_back(mark);
  FDisplayDefaultTabsCollection.push_back(ToDisplay(mark));
}

void TdxHorizontalRulerViewInfo::CalculateIndentElementsBounds() {
  const int32_t cellIndent = GetAdditionalCellIndent(true);
  FIndentPositions.FirstLine = GetRulerLayoutPosition(GetIndentInModelUnits(FParagraph)) + cellIndent;
  FIndentPositions.Left = GetRulerLayoutPosition(FParagraph.GetLeftIndent()) + cellIndent;
  // No cell indent is added here, because the base that right indents are measured from already
  // contains it.
  FIndentPositions.Right = GetRightIndentLayoutPosition(FParagraph.GetRightIndent());
  if (FIndentPositions.Left > FIndentPositions.Right)
    FIndentPositions.Right =
        FIndentPositions.Left + LayoutUnitConverter().PixelsToLayoutUnits(CrossedRightIndentOffsetInPixels,
                                                                          FControl.GetCurrentDpiX());
  AddIndentHotZones();
}

void TdxHorizontalRulerViewInfo::AddIndentHotZones() {
  if (!FHotZoneHost || !FControl.GetDocumentModel().DocumentCapabilities()->ParagraphFormattingAllowed()) return;
  const TdxRulerIndentPositions& at = FIndentPositions;
  // The gap of one default tab that dragging keeps between the left and right markers. The stored
  // width is zoomed already, so converting the unit is enough.
  const int32_t tab = ToLayout(FDefaultTabWidth);
  const int32_t half = FClientBounds.Height() / 2;
  // The indent markers take just the x from this rectangle and work out their own top and size.
  const auto proposed = [&](int32_t AX, int32_t ATop) { return TdxRect::CreateSize(AX, ATop, 10, half); };
  if (FHotZoneHost->ShowLeftIndent()) {
    const int32_t rightBorder = at.Right - tab;
    // Made first because the bottom marker receives a plain pointer to it and derives the first
    // line offset from its indent. Both end up in the same hot zone list.
    auto firstLine = std::make_shared<TdxFirstLineIndentHotZone>(
        *FHotZoneHost, proposed(at.FirstLine, FClientBounds.Top), GetIndentInModelUnits(FParagraph),
        FParagraph.GetLeftIndent());
    auto leftBottom = std::make_shared<TdxLeftBottomHotZone>(
        *FHotZoneHost, proposed(at.Left, FClientBounds.Top + half), FParagraph.GetLeftIndent(), firstLine.get());
    // The constructors allow the whole band, so the narrower range is set here, also for the left
    // indent marker that the bottom marker created for itself.
    for (TdxIndentHotZone* zone : {static_cast<TdxIndentHotZone*>(firstLine.get()),
                                   static_cast<TdxIndentHotZone*>(leftBottom.get()),
                                   static_cast<TdxIndentHotZone*>(leftBottom->LeftIndentHotZone())})
      zone->SetBorders(FClientBounds.Left, rightBorder);
    HotZones().push_back(firstLine);
    HotZones().push_back(leftBottom->LeftIndentHotZoneRef());
    HotZones().push_back(leftBottom);
  }
  if (FHotZoneHost->ShowRightIndent()) {
    auto right = std::make_shared<TdxRightIndentHotZone>(*FHotZoneHost, proposed(at.Right, FClientBounds.Top + half),
                                                         FParagraph.GetRightIndent());
    right->CalculateBounds(proposed(at.Right, FClientBounds.Top + half));
    // The limit is not allowed to pass the marker's present place. With the right marker at 500,
    // the left one at 470 and a tab of 50, it is 500 and not 520.
    right->SetBorders(std::min(at.Right, tab + std::max(at.Left, at.FirstLine)), FClientBounds.Right);
    HotZones().push_back(right);
  }
}

void TdxHorizontalRulerViewInfo::CalculateSectionSeparator() {
  if (!FHotZoneHost || !IsMainPieceTable() || !FControl.GetDocumentModel().DocumentCapabilities()->SectionsAllowed())
    return;
  const bool draft = FControl.GetViewType() == TzaDiveDizuViewType::Draft;
  const auto count = static_cast<int32_t>(FActiveAreaCollection.size());
  // Column resizers compute their own top and size, so x alone is handed over.
  const auto add = [&](std::shared_ptr<TdxHorizontalRulerHotZone> AZone, float AX, bool AVisible) {
    AZone->CalculateBounds(TdxRect::CreateSize(static_cast<int32_t>(AX), 0, 0, 0));
    AZone->SetVisible(AVisible);
    HotZones().push_back(std::move(AZone));
  };
  for (int32_t i = 0; i < count; ++i) {
    const TdxRectF& area = FActiveAreaCollection[i];
    const bool first = i == 0;
    const bool last = i == count - 1;
    // In draft the outer edges get no resizer; elsewhere they get one that is marked not visible.
    // Two columns in draft give the right edge of column 0 and the left edge of column 1.
    if (!draft || !last) add(std::make_shared<TdxRightColumnResizerHotZone>(*FHotZoneHost, TdxRect{}, i), area.Right, !last);
    if (!draft || !first) add(std::make_shared<TdxLeftColumnResizerHotZone>(*FHotZoneHost, TdxRect{}, i), area.Left, !first);
    // The test for the last area also protects the access to area i + 1. The marker sits midway in
    // the gap: edges at 300 and 330 give 315.
    if (!SectionProperties().FEqualWidthColumns && !last)
      add(std::make_shared<TdxMiddleColumnResizerHotZone>(*FHotZoneHost, TdxRect{}, i),
          area.Right + (FActiveAreaCollection[i + 1].Left - area.Right) / 2, true);
  }
}

void TdxHorizontalRulerViewInfo::CalculateTabTypeToggle() {
  if (!FHotZoneHost) return;
  const TdxRulerPainterBase& painter = FControl.GetPainter();
  // Same sum as in CalculateRulerHeight, so the corner square is as wide as the ruler is high. The
  // paddings are layout units and need converting; the display bounds are pixels already.
  const int32_t height =
      LayoutUnitConverter().LayoutUnitsToPixels(painter.GetPaddingTop() + painter.GetPaddingBottom(),
                                                FControl.GetCurrentDpiY()) +
      DisplayClientBounds().Height();
  FTabTypeToggleBackground = std::make_shared<TdxTabTypeToggleBackgroundHotZone>(*FHotZoneHost);
  FTabTypeToggleBackground->CalculateBounds(TdxRect{0, 0, FHotZoneHost->RulerPixelsToLayoutUnits(height),
                                                    FHotZoneHost->RulerPixelsToLayoutUnits(height)});
  const auto scale = FControl.GetScaleFactor();
  const int32_t side = static_cast<int32_t>(14 * scale);
  // Stays in pixels, since the toggle converts its bounds itself. With a height of 30 and scale 1
  // the 14 pixel square starts at 8.
  const TdxRect toggle = TdxRect::CreateSize((height - side) / 2, (height - side) / 2, side, side);
  const TdxCustomDocumentCapabilitiesOptions& capabilities = *FControl.GetDocumentModel().DocumentCapabilities();
  FTabTypeToggle = std::make_shared<TdxTabTypeToggleHotZone>(
      *FHotZoneHost, toggle, capabilities.ParagraphTabsAllowed() && FHotZoneHost->ShowTabs(),
      capabilities.ParagraphFormattingAllowed() && FHotZoneHost->ShowLeftIndent());
}

int32_t TdxHorizontalRulerViewInfo::GetTableHotZoneLeft(int32_t ABorderIndex) const {
  // The ruler's area starts where the table's layout column does: positions relative to that column.
  const TdxTableViewInfo& table = FCellIndents.Cell->TableViewInfo();
  // Requires a caret cell, which CalculateTableHotZone checks beforehand. Border position 200 with
  // a parent indent of 30, zoom 1.5 and the area at 172 gives 517.
  const int32_t position = table.VerticalBorderPositions()->AlignedPosition()[static_cast<size_t>(ABorderIndex)];
  return static_cast<int32_t>((position + FCellIndents.ParentCellIndent) *
                                  FControl.GetZoomFactor() +
                              CurrentArea().Left);
}

void TdxHorizontalRulerViewInfo::CalculateTableHotZone() {
  if (!FHotZoneHost || !FCellIndents.Cell || !FControl.GetDocumentModel().DocumentCapabilities()->TablesAllowed())
    return;
  TdxTableViewInfo& table = FCellIndents.Cell->TableViewInfo();
  TdxTableRow& row = *FCellIndents.Cell->Cell().Row();
  const auto top = static_cast<int32_t>(CurrentArea().Top);
  const auto height = static_cast<int32_t>(CurrentArea().Height());
  // Border 0 belongs to the row's first cell, whichever cell holds the caret. The zero width is
  // fine because the marker centres itself on the x.
  HotZones().push_back(std::make_shared<TdxTableLeftBorderHotZone>(
      *FHotZoneHost, TdxRect::CreateSize(GetTableHotZoneLeft(0), top, 0, height), table, *row.GetFirstCell(), 0));
  // Each cell's right border column, counted along the row: asking each cell its start
  // column walks the cells before it, and the ruler does this at every update.
  int32_t border = row.LayoutProperties().FGridBefore;
  for (int32_t i = 0; i < row.Cells().Count(); ++i) {
    TdxTableCell& cell = *row.Cells().GetItem(i);
    // Spans are added before the marker is made, so each index names the cell's right border: a
    // grid start of 1 with spans 2 and 1 gives borders 3 and 4.
    border += cell.LayoutProperties().FColumnSpan;
    HotZones().push_back(std::make_shared<TdxTableHotZone>(
        *FHotZoneHost, TdxRect::CreateSize(GetTableHotZoneLeft(border), top, 0, height), table, cell, border));
  }
}

void TdxHorizontalRulerViewInfo::CalculateRulerHeight() {
  const TdxRulerPainterBase& painter = FControl.GetPainter();
  FControl.SetRulerHeightInPixels(
      LayoutUnitConverter().LayoutUnitsToPixels(painter.GetPaddingTop() + painter.GetPaddingBottom(),
                                                FControl.GetCurrentDpiY()) +
      DisplayClientBounds().Height());
}
