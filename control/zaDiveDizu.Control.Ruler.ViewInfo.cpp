#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"

#include "control/zaDiveDizu.Control.Ruler.HotZones.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t TickFontName[] = u"Arial";
constexpr float TickFontSize = 7;
// Numbers stay while the band is at least this many times as long as they are.
constexpr float MinBandToNumbersRatio = 1.65f;
constexpr int32_t MaxRulerDimensionInDocuments = 15000;

float BaseTickValue(TzaDiveDizuDocumentUnit AUnit) {
  switch (AUnit) {
    case TzaDiveDizuDocumentUnit::Millimeter: return 20;
    case TzaDiveDizuDocumentUnit::Point: return 72;
    default: return 1;
  }
}

} // namespace

TdxRulerViewInfoBase::TdxRulerViewInfoBase(IdxRulerViewInfoHost& AControl, bool AIsMainPieceTable,
                                           std::unique_ptr<TdxSectionProperties> ASectionProperties)
    : FControl(AControl), FSectionProperties(std::move(ASectionProperties)), FIsMainPieceTable(AIsMainPieceTable) {
  FBounds = LayoutUnitConverter().PixelsToLayoutUnits(AControl.GetBoundsInPixels(), AControl.GetCurrentDpiX(),
                                                      AControl.GetCurrentDpiY());
  FTextSize = MeasureString(u"yW");
}

TdxRulerViewInfoBase::~TdxRulerViewInfoBase() = default;

int32_t TdxRulerViewInfoBase::ToLayout(int32_t AModel) const {
  return GetToDocumentLayoutUnitConverter().ToLayoutUnits(AModel);
}

int32_t TdxRulerViewInfoBase::ToModel(int32_t ALayout) const {
  return GetToDocumentLayoutUnitConverter().ToModelUnits(ALayout);
}

TdxRect TdxRulerViewInfoBase::CalculatePageClientBounds() const {
  const TdxSectionProperties& p = *FSectionProperties;
  return {ToLayout(p.FLeftMargin), ToLayout(std::abs(p.FTopMargin)), ToLayout(p.FPageWidth - p.FRightMargin),
          ToLayout(p.FPageHeight - std::abs(p.FBottomMargin))};
}

void TdxRulerViewInfoBase::CalculateClientAndTickBounds() {
  FClientBounds = CalculateClientBounds();
  CalculateBounds();
}

void TdxRulerViewInfoBase::CalculateBounds() {
  FDisplayClientBounds = ToDisplay(FClientBounds);
  FHalfTickBounds = CalculateHalfTickBounds();
  const auto rounded = [](const TdxRectF& ABounds) {
    return TdxRect{static_cast<int32_t>(std::round(ABounds.Left)), static_cast<int32_t>(std::round(ABounds.Top)),
                   static_cast<int32_t>(std::round(ABounds.Right)), static_cast<int32_t>(std::round(ABounds.Bottom))};
  };
  FDisplayHalfTickBounds = ToDisplay(rounded(FHalfTickBounds));
  FQuarterTickBounds = CalculateQuarterTickBounds();
  FDisplayQuarterTickBounds = ToDisplay(rounded(FQuarterTickBounds));
}

void TdxRulerViewInfoBase::Initialize() {
  CalculateActiveAreaCollection();
  CalculateSpaceAreaCollection();
  CalculateRulerSeparators();
}

const TdxDocumentLayoutUnitConverter& TdxRulerViewInfoBase::LayoutUnitConverter() const {
  return FControl.GetDocumentModel().LayoutUnitConverter();
}

const TdxDocumentModelUnitToLayoutUnitConverter& TdxRulerViewInfoBase::GetToDocumentLayoutUnitConverter() const {
  return FControl.GetDocumentModel().ToDocumentLayoutUnitConverter();
}

int32_t TdxRulerViewInfoBase::GetMaxRulerDimensionInModelUnits() const {
  return FControl.GetDocumentModel().UnitConverter().DocumentsToModelUnits(MaxRulerDimensionInDocuments);
}

TzaDiveDizuDocumentUnit TdxRulerViewInfoBase::GetUIUnit() const {
  const TzaDiveDizuDocumentUnit unit = FControl.GetMeasurementUnit();
  return unit == TzaDiveDizuDocumentUnit::Document ? TzaDiveDizuDocumentUnit::Inch : unit;
}

TdxSize TdxRulerViewInfoBase::MeasureString(const std::u16string& AText) const {
  TdxDocumentModel& model = FControl.GetDocumentModel();
  TdxFontCache& cache = *model.GetFontCache();
  const auto doubleSize = static_cast<int32_t>(std::round(2 * TickFontSize * FControl.GetScaleFactor()));
  const TdxFontInfo& font =
      *cache.GetItem(cache.CalcFontIndex(TickFontName, doubleSize, {}, TdxCharacterFormattingScript::Normal));
  return TdxFontInfoMeasurer(&model.LayoutUnitConverter()).MeasureString(AText, font);
}

float TdxRulerViewInfoBase::CalculateTickStep(const TdxUnitConverter& AUnitConverter) const {
  const auto modelStep = static_cast<int32_t>(AUnitConverter.ToUnits(BaseTickValue(GetUIUnit())));
  return GetToDocumentLayoutUnitConverter().ToLayoutUnits(static_cast<float>(modelStep)) * FControl.GetZoomFactor();
}

void TdxRulerViewInfoBase::CalculateRulerSeparators() {
  const TdxOrientation& orientation = FControl.GetOrientation();
  const TdxUnitConverter& unitConverter = FControl.GetDocumentModel().InternalAPI()->GetConverter(GetUIUnit());
  const float step = CalculateTickStep(unitConverter);
  if (step <= 0 || FActiveAreaCollection.empty()) return;
  const float areaNear = orientation.GetNearPrimaryCoordinate(FActiveAreaCollection[GetCurrentActiveAreaIndex()]);
  const auto clientNear = static_cast<float>(orientation.GetNearPrimaryCoordinate(FClientBounds));
  const auto clientFar = static_cast<float>(orientation.GetFarPrimaryCoordinate(FClientBounds));
  const float distance = std::abs(clientNear - areaNear);
  const float start = clientNear + (distance - std::trunc(distance / step) * step);
  AddTicks(start - step, step);
  const float zoom = FControl.GetZoomFactor();
  for (float pos = start; pos < clientFar; pos += step) {
    const float model = GetToDocumentLayoutUnitConverter().ToModelUnits((pos - areaNear) / zoom);
    AddTickNumber(std::abs(static_cast<int32_t>(std::round(unitConverter.FromUnits(model)))), pos);
    AddTicks(pos, step);
  }
  ResampleDownRulerTickmarks();
}

void TdxRulerViewInfoBase::AddTicks(float APos, float AStep) {
  const float half = AStep / 2;
  AddQuarterTicks(APos, half);
  AddHalfTick(APos + half);
  AddQuarterTicks(APos + half, half);
}

void TdxRulerViewInfoBase::AddQuarterTicks(float APos, float AHalfStep) {
  if (GetUIUnit() == TzaDiveDizuDocumentUnit::Centimeter) {
    AddQuarterTick(APos + AHalfStep / 2);
    return;
  }
  for (int32_t quarter = 1; quarter <= 3; ++quarter) AddQuarterTick(APos + AHalfStep * quarter / 4);
}

bool TdxRulerViewInfoBase::IsInsideClient(float APos) const {
  const TdxOrientation& orientation = FControl.GetOrientation();
  return orientation.GetNearPrimaryCoordinate(FClientBounds) < APos &&
         APos < orientation.GetFarPrimaryCoordinate(FClientBounds);
}

TdxRectF TdxRulerViewInfoBase::TickAt(const TdxRectF& ATemplate, float APos) const {
  return FControl.GetOrientation().SetNearPrimaryCoordinate(ATemplate, APos);
}

void TdxRulerViewInfoBase::AddHalfTick(float APos) {
  if (!IsInsideClient(APos)) return;
  const TdxRectF bounds = TickAt(FHalfTickBounds, APos);
  AddTickmark(std::make_unique<TdxRulerTickmarkHalf>(bounds, ToDisplayTickBounds(bounds)));
}

void TdxRulerViewInfoBase::AddQuarterTick(float APos) {
  if (!IsInsideClient(APos)) return;
  const TdxRectF bounds = TickAt(FQuarterTickBounds, APos);
  AddTickmark(std::make_unique<TdxRulerTickmarkQuarter>(bounds, ToDisplayTickBounds(bounds)));
}

void TdxRulerViewInfoBase::ResampleDownRulerTickmarks() {
  while (ShouldResampleDownTicks()) RemoveEverySecondNumberFromTheEnd();
  if (AreRulerTickmarksOverlapped()) DeleteRulerTickmarks(TdxRulerTickmarkType::QuarterTick);
  if (AreRulerTickmarksOverlapped()) DeleteRulerTickmarks(TdxRulerTickmarkType::HalfTick);
}

void TdxRulerViewInfoBase::RemoveEverySecondNumberFromTheEnd() {
  bool remove = true;
  for (auto it = FRulerTickmarks.end(); it != FRulerTickmarks.begin();) {
    --it;
    if ((*it)->GetRulerTickmarkType() != TdxRulerTickmarkType::Tick) continue;
    if (remove) it = FRulerTickmarks.erase(it);
    remove = !remove;
  }
}

bool TdxRulerViewInfoBase::ShouldResampleDownTicks() const {
  const TdxOrientation& orientation = FControl.GetOrientation();
  float numbersExtent = 0;
  for (const auto& tickmark : FRulerTickmarks)
    if (tickmark->GetRulerTickmarkType() == TdxRulerTickmarkType::Tick)
      numbersExtent += orientation.GetPrimaryCoordinateExtent(tickmark->Bounds());
  if (numbersExtent <= 0) return false;
  const auto clientExtent = static_cast<float>(orientation.GetFarPrimaryCoordinate(FClientBounds) -
                                               orientation.GetNearPrimaryCoordinate(FClientBounds));
  return clientExtent / numbersExtent < MinBandToNumbersRatio;
}

bool TdxRulerViewInfoBase::AreRulerTickmarksOverlapped() const {
  const TdxOrientation& orientation = FControl.GetOrientation();
  for (size_t i = 1; i < FRulerTickmarks.size(); ++i)
    if (orientation.GetNearPrimaryCoordinate(FRulerTickmarks[i]->Bounds()) <=
        orientation.GetFarPrimaryCoordinate(FRulerTickmarks[i - 1]->Bounds()))
      return true;
  return false;
}

void TdxRulerViewInfoBase::DeleteRulerTickmarks(TdxRulerTickmarkType AType) {
  std::erase_if(FRulerTickmarks, [AType](const auto& ATickmark) { return ATickmark->GetRulerTickmarkType() == AType; });
}

TdxRectF TdxRulerViewInfoBase::ToDisplayTickBounds(const TdxRectF& ABounds) const {
  const TdxDocumentLayoutUnitConverter& converter = LayoutUnitConverter();
  const float dpiX = FControl.GetCurrentDpiX();
  const float dpiY = FControl.GetCurrentDpiY();
  return {converter.LayoutUnitsToPixelsF(std::round(ABounds.Left), dpiX),
          converter.LayoutUnitsToPixelsF(std::round(ABounds.Top), dpiY),
          converter.LayoutUnitsToPixelsF(std::round(ABounds.Right), dpiX),
          converter.LayoutUnitsToPixelsF(std::round(ABounds.Bottom), dpiY)};
}

TdxRectF TdxRulerViewInfoBase::ToDisplay(const TdxRectF& ABounds) const {
  const TdxDocumentLayoutUnitConverter& converter = LayoutUnitConverter();
  const float dpiX = FControl.GetDpiX();
  const float dpiY = FControl.GetDpiY();
  return {converter.LayoutUnitsToPixelsF(ABounds.Left, dpiX), converter.LayoutUnitsToPixelsF(ABounds.Top, dpiY),
          converter.LayoutUnitsToPixelsF(ABounds.Right, dpiX), converter.LayoutUnitsToPixelsF(ABounds.Bottom, dpiY)};
}

TdxRect TdxRulerViewInfoBase::ToDisplay(const TdxRect& ABounds) const {
  return LayoutUnitConverter().LayoutUnitsToPixels(ABounds, FControl.GetDpiX(), FControl.GetDpiY());
}

void TdxRulerViewInfoBase::SortHotZones() {
  std::stable_sort(FHotZones.begin(), FHotZones.end(),
                   [](const auto& ALeft, const auto& ARight) { return ALeft->GetWeight() > ARight->GetWeight(); });
}
