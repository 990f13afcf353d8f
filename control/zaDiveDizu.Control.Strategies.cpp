#include "control/zaDiveDizu.Control.Strategies.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

// ---- base ----

TdxMeasurementAndDrawingStrategy::~TdxMeasurementAndDrawingStrategy() = default;

void TdxMeasurementAndDrawingStrategy::Initialize() {
  FMeasurer = CreateBoxMeasurer();
  FMeasurer->SetPieceTable(FDocumentModel->GetPieceTable());
}

void TdxMeasurementAndDrawingStrategy::OnLayoutUnitChanged() {
  if (FMeasurer) FMeasurer->OnLayoutUnitChanged();
}

namespace {

// Our measurer needs no canvas; without a window system there is none, and the
// strategy keeps no graphics.
std::unique_ptr<TdxGraphics> CreateScreenGraphics() {
  return HasCanvasFactory() ? std::make_unique<TdxGraphics>() : nullptr;
}

}  // namespace

// ---- graphics in layout units ----

TdxGdiPlusMeasurementAndDrawingStrategyBase::~TdxGdiPlusMeasurementAndDrawingStrategyBase() {
  ReleaseMeasurer();
  FGraphicsModifier.reset();
  FMeasureGraphics.reset();
}

std::unique_ptr<TdxGraphicsToLayoutUnitsModifier> TdxGdiPlusMeasurementAndDrawingStrategyBase::CreateModifier(
    TdxGraphics& AGraphics) const {
  return std::make_unique<TdxGraphicsToLayoutUnitsModifier>(AGraphics, DocumentModel()->LayoutUnitConverter());
}

std::unique_ptr<TdxGraphics> TdxGdiPlusMeasurementAndDrawingStrategyBase::CreateMeasureGraphics() {
  std::unique_ptr<TdxGraphics> graphics = CreateScreenGraphics();
  FGraphicsModifier.reset();
  if (graphics) FGraphicsModifier = CreateModifier(*graphics);
  return graphics;
}

void TdxGdiPlusMeasurementAndDrawingStrategyBase::Initialize() {
  FMeasureGraphics = CreateMeasureGraphics();
  TdxMeasurementAndDrawingStrategy::Initialize();
}

void TdxGdiPlusMeasurementAndDrawingStrategyBase::OnLayoutUnitChanged() {
  // The old modifier puts the graphics back before the new one reads it.
  FGraphicsModifier.reset();
  if (FMeasureGraphics) FGraphicsModifier = CreateModifier(*FMeasureGraphics);
  TdxMeasurementAndDrawingStrategy::OnLayoutUnitChanged();
}

// ---- device side ----

TdxGdiMeasurementAndDrawingStrategyBase::~TdxGdiMeasurementAndDrawingStrategyBase() {
  // The measurer gives its cached context back before the context goes.
  ReleaseMeasurer();
  FHdcGraphicsModifier.reset();
  FHdcMeasureGraphics.reset();
}

void TdxGdiMeasurementAndDrawingStrategyBase::Initialize() {
  FHdcMeasureGraphics = CreateScreenGraphics();
  if (FHdcMeasureGraphics) FHdcGraphicsModifier = CreateModifier(*FHdcMeasureGraphics);
  TdxGdiPlusMeasurementAndDrawingStrategyBase::Initialize();
}

std::unique_ptr<TdxBoxMeasurer> TdxGdiMeasurementAndDrawingStrategyBase::CreateBoxMeasurer() {
  return std::make_unique<TdxGdiBoxMeasurerLockHdc>(DocumentModel(), FHdcMeasureContext, MeasureContext());
}

void TdxGdiMeasurementAndDrawingStrategyBase::OnLayoutUnitChanged() {
  // Our font contexts carry no mapping mode, so the cached one stays valid across the change.
  FHdcGraphicsModifier.reset();
  if (FHdcMeasureGraphics) FHdcGraphicsModifier = CreateModifier(*FHdcMeasureGraphics);
  TdxGdiPlusMeasurementAndDrawingStrategyBase::OnLayoutUnitChanged();
}

// ---- painters ----

std::unique_ptr<TdxPainter> TdxServerGdiMeasurementAndDrawingStrategy::CreateDocumentPainter(TdxGraphics& AGraphics) {
  return std::make_unique<TdxEmptyPainter>(AGraphics);
}

std::unique_ptr<TdxPainter> TdxGdiMeasurementAndDrawingStrategy::CreateDocumentPainter(TdxGraphics& AGraphics) {
  return std::make_unique<TzaDiveDizuGdiPainter>(AGraphics, GetMeasurer()->TextViewInfoCache(),
                                                 DocumentModel()->LayoutUnitConverter());
}
