/*
 * Lays out the vertical ruler: its band, the active area on it, the tick and label rectangles, and
 * the hot zones for section margins and table rows. Geometry is kept in zoomed layout units, with
 * display copies made for painting. The first active area is the origin that ruler positions are
 * measured from, and Initialize runs its steps in an order that has this area in place before they
 * read it. The painter supplies the paddings, so layout and drawing agree.
 */
#include "control/zaDiveDizu.Control.Ruler.VerticalViewInfo.h"

#include "control/zaDiveDizu.Control.Ruler.HotZones.h"
#include "control/zaDiveDizu.Control.Ruler.Painters.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Converted to layout units by DPI but not by zoom, so row markers keep their height on screen at
// each zoom level.
constexpr int32_t RowBorderMarkerHeightInPixels = 9;

}  // namespace

TdxVerticalRulerViewInfo::TdxVerticalRulerViewInfo(IdxVerticalRulerViewInfoHost& AControl,
                                                   std::vector<int32_t> ATableVerticalPositions,
                                                   bool AIsMainPieceTable,
                                                   std::unique_ptr<TdxSectionProperties> ASectionProperties,
                                                   TdxTableViewInfo* ATableViewInfo)
    : TdxRulerViewInfoBase(AControl, AIsMainPieceTable, std::move(ASectionProperties)), FControl(AControl),
      FTableVerticalPositions(std::move(ATableVerticalPositions)), FTableViewInfo(ATableViewInfo) {
  // Sorting makes a row border's index follow its place from top to bottom; CalculateTableHotZone
  // hands that index to the zone. Equal positions are kept, and each gets its own marker.
  std::sort(FTableVerticalPositions.begin(), FTableVerticalPositions.end());
  CalculateClientAndTickBounds();
}

void TdxVerticalRulerViewInfo::Initialize() {
  CalculateClientBounds();
  // The steps below read FActiveAreaCollection[0], so that entry has to exist once this call
  // returns.
  TdxRulerViewInfoBase::Initialize();
  CalculateRulerWidth();
  CalculateTableRowBorders();
  CalculateSectionSeparator();
  // Needs the borders from CalculateTableRowBorders. Without them the loop finds nothing and no
  // row zone is added.
  CalculateTableHotZone();
}

void TdxVerticalRulerViewInfo::CalculateSectionSeparator() {
  IdxRulerHotZoneHost* host = FControl.GetHotZoneHost();
  // No resizers without a host, outside the main text, or when the document does not allow
  // sections.
  if (!host || !IsMainPieceTable() || !FControl.GetDocumentModel().DocumentCapabilities()->SectionsAllowed()) return;
  const TdxRectF& area = FActiveAreaCollection[0];
  const int32_t side = FClientBounds.Width();
  // Both zones are squares as wide as the band. One starts at the active area's top edge, the
  // other at its bottom edge and extends below it.
  HotZones().push_back(std::make_shared<TdxSectionTopResizerHotZone>(
      *host, TdxRect::CreateSize(FClientBounds.Left, static_cast<int32_t>(area.Top), side, side), 0));
  HotZones().push_back(std::make_shared<TdxSectionBottomResizerHotZone>(
      *host, TdxRect::CreateSize(FClientBounds.Left, static_cast<int32_t>(area.Bottom), side, side), 0));
}

void TdxVerticalRulerViewInfo::CalculateTableHotZone() {
  IdxRulerHotZoneHost* host = FControl.GetHotZoneHost();
  // FTableViewInfo is a plain pointer that this class does not own, and it may be null; then no
  // row zones are made.
  if (!host || !FTableViewInfo || !FControl.GetDocumentModel().DocumentCapabilities()->TablesAllowed()) return;
  for (size_t i = 0; i < FTableRowBorders.size(); ++i)
    HotZones().push_back(
        std::make_shared<TdxVerticalTableHotZone>(*host, FTableRowBorders[i], *FTableViewInfo, static_cast<int32_t>(i)));
}

TdxRect TdxVerticalRulerViewInfo::CalculateClientBounds() {
  TdxRect page{};
  // The page rectangle itself is not used; the call tells whether the caret's page is available.
  // If not, a 100 by 100 placeholder is returned.
  SetIsReady(FControl.TryGetCaretPageClientBounds(page));
  if (!IsReady()) return {0, 0, 100, 100};
  const TdxSectionProperties& properties = SectionProperties();
  // Outside print layout the top margin is left out: a page height of 1000 with a top margin of
  // 100 gives 900. The length is capped in model units before conversion and zoom.
  const int32_t pageHeight = FControl.GetViewType() == TzaDiveDizuViewType::PrintLayout
                                 ? properties.FPageHeight
                                 : properties.FPageHeight - properties.FTopMargin;
  const auto height = static_cast<int32_t>(
      std::round(FControl.GetZoomFactor() * ToLayout(std::min(pageHeight, GetMaxRulerDimensionInModelUnits()))));
  const TdxRulerPainterBase& painter = FControl.GetPainter();
  // The ruler is turned, so the painter's top padding becomes the band's left edge, and the text
  // height plus its paddings becomes the width.
  return TdxRect::CreateSize(painter.GetPaddingTop(), 0, 2 * painter.GetVerticalTextPaddingBottom() + TextSize().cy,
                             height);
}

TdxRect TdxVerticalRulerViewInfo::GetActiveBounds() const {
  TdxRect headerFooter{};
  if (!IsMainPieceTable() && FControl.TryGetEditedHeaderFooterBounds(headerFooter)) return headerFooter;
  const TdxRect text = CalculatePageClientBounds();
  // The band's top padding comes back when the area moves down by the band's left.
  const auto padding =
      static_cast<int32_t>(std::ceil(FControl.GetPainter().GetPaddingTop() / FControl.GetZoomFactor()));
  return TdxRect::CreateSize(text.Left, text.Top - padding, text.Width(), text.Height());
}

void TdxVerticalRulerViewInfo::CalculateActiveAreaCollection() {
  const TdxRect bounds = GetActiveBounds();
  const float zoom = FControl.GetZoomFactor();
  const TdxRectF area = TdxRectF::CreateSize(
      static_cast<float>(FClientBounds.Left), std::ceil(zoom * bounds.Top) + FClientBounds.Left,
      static_cast<float>(FClientBounds.Width()), std::ceil(zoom * bounds.Height()));
  FActiveAreaCollection.push_back(area);
  FDisplayActiveAreaCollection.push_back(ToDisplay(area));
}

void TdxVerticalRulerViewInfo::AddTickNumber(int32_t ANumber, float APos) {
  const std::string digits = std::to_string(ANumber);
  // Copying char by char is enough, as to_string yields just ASCII digits and a possible minus
  // sign.
  std::u16string text(digits.begin(), digits.end());
  const TdxSize size = MeasureString(text);
  // Turned, the label is as wide as the text is high; its top sits half a text height above the step.
  const TdxRectF bounds = TdxRectF::CreateSize(
      static_cast<float>(FClientBounds.Left + FControl.GetPainter().GetVerticalTextPaddingBottom()),
      APos - TextSize().cy / 2.0f, static_cast<float>(size.cy), static_cast<float>(size.cx));
  AddTickmark(std::make_unique<TdxRulerTickmarkNumber>(bounds, ToDisplayTickBounds(bounds), std::move(text)));
}

TdxRectF TdxVerticalRulerViewInfo::CalculateHalfTickBounds() {
  // Centres the tick in the text column: at text height 20 it starts 5 units in and is 10 wide.
  const float t = TextSize().cy / 2.0f;
  return TdxRectF::CreateSize(FClientBounds.Left + FControl.GetPainter().GetVerticalTextPaddingBottom() + t / 2, 0, t,
                              1);
}

// Reads the half tick's bounds, which have to be set first. At text height 20 it starts 7.5 units
// in and is 5 wide, centred on the half tick.
TdxRectF TdxVerticalRulerViewInfo::CalculateQuarterTickBounds() {
  const float t = TextSize().cy / 2.0f;
  return TdxRectF::CreateSize(HalfTickBounds().Left + t / 4, 0, t / 2, 1);
}

int32_t TdxVerticalRulerViewInfo::GetRulerSize() const {
  return FControl.GetPainter().CalculateTotalRulerSize(TextSize().cy);
}

int32_t TdxVerticalRulerViewInfo::GetRulerLayoutPosition(int32_t AModelOffset) const {
  return static_cast<int32_t>(FControl.GetZoomFactor() * ToLayout(AModelOffset) + FActiveAreaCollection[0].Top);
}

// Undoes GetRulerLayoutPosition apart from truncation: with zoom 2 and area top 40, a layout
// offset of 100 lies at 240, and (240 - 40) / 2 gives 100 again. Positions above the area give
// negative offsets.
int32_t TdxVerticalRulerViewInfo::GetRulerModelPosition(int32_t ARulerY) const {
  return ToModel(static_cast<int32_t>((ARulerY - FActiveAreaCollection[0].Top) / FControl.GetZoomFactor()));
}

void TdxVerticalRulerViewInfo::CalculateRulerWidth() {
  const TdxRulerPainterBase& painter = FControl.GetPainter();
  // The paddings lie across the screen here, hence the horizontal DPI; the display width added to
  // them is already in pixels.
  FControl.SetRulerWidthInPixels(
      LayoutUnitConverter().LayoutUnitsToPixels(painter.GetPaddingTop() + painter.GetPaddingBottom(),
                                                FControl.GetCurrentDpiX()) +
      DisplayClientBounds().Width());
}

void TdxVerticalRulerViewInfo::CalculateTableRowBorders() {
  const TdxRectF& area = FActiveAreaCollection[0];
  const int32_t height =
      LayoutUnitConverter().PixelsToLayoutUnits(RowBorderMarkerHeightInPixels, FControl.GetCurrentDpiY());
  // A position is the marker's top edge before zoom: 200 at zoom 1.5 is placed at 300.
  for (int32_t position : FTableVerticalPositions)
    FTableRowBorders.push_back(TdxRect::CreateSize(static_cast<int32_t>(area.Left),
                                                   static_cast<int32_t>(position * FControl.GetZoomFactor()),
                                                   static_cast<int32_t>(area.Width()), height));
}
