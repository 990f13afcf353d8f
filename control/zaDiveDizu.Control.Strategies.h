#pragma once

// How a document server measures text and which painter draws its document. Our font
// layer measures on font contexts (TdxMeasureGraphics), so each graphics object the
// strategy keeps in layout units has such a context beside it for the measurer.

#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"

#include <memory>

class TdxDocumentModel;
class TdxPainter;

class TdxMeasurementAndDrawingStrategy {
public:
  explicit TdxMeasurementAndDrawingStrategy(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  virtual ~TdxMeasurementAndDrawingStrategy();
  TdxMeasurementAndDrawingStrategy(const TdxMeasurementAndDrawingStrategy&) = delete;
  TdxMeasurementAndDrawingStrategy& operator=(const TdxMeasurementAndDrawingStrategy&) = delete;

  virtual void Initialize();
  virtual std::unique_ptr<TdxBoxMeasurer> CreateBoxMeasurer() = 0;
  // The graphics stays the caller's.
  virtual std::unique_ptr<TdxPainter> CreateDocumentPainter(TdxGraphics& AGraphics) = 0;
  virtual void OnLayoutUnitChanged();

  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }
  // None before Initialize.
  TdxBoxMeasurer* GetMeasurer() const { return FMeasurer.get(); }

protected:
  // The measurer refers to the contexts of the derived classes: those free it first.
  void ReleaseMeasurer() { FMeasurer.reset(); }

private:
  TdxDocumentModel* FDocumentModel;
  std::unique_ptr<TdxBoxMeasurer> FMeasurer;
};

class TdxGdiPlusMeasurementAndDrawingStrategyBase : public TdxMeasurementAndDrawingStrategy {
public:
  using TdxMeasurementAndDrawingStrategy::TdxMeasurementAndDrawingStrategy;
  ~TdxGdiPlusMeasurementAndDrawingStrategyBase() override;

  void Initialize() override;
  void OnLayoutUnitChanged() override;
  virtual std::unique_ptr<TdxGraphics> CreateMeasureGraphics();

  // None without a window system.
  TdxGraphics* MeasureGraphics() const { return FMeasureGraphics.get(); }

protected:
  TdxMeasureGraphics& MeasureContext() { return FMeasureContext; }
  // A modifier for AGraphics in the model's current layout unit.
  std::unique_ptr<TdxGraphicsToLayoutUnitsModifier> CreateModifier(TdxGraphics& AGraphics) const;

private:
  std::unique_ptr<TdxGraphicsToLayoutUnitsModifier> FGraphicsModifier;
  std::unique_ptr<TdxGraphics> FMeasureGraphics;
  TdxMeasureGraphics FMeasureContext;
};

class TdxGdiMeasurementAndDrawingStrategyBase : public TdxGdiPlusMeasurementAndDrawingStrategyBase {
public:
  using TdxGdiPlusMeasurementAndDrawingStrategyBase::TdxGdiPlusMeasurementAndDrawingStrategyBase;
  ~TdxGdiMeasurementAndDrawingStrategyBase() override;

  void Initialize() override;
  // A measurer that keeps one font context of the device side for its whole life.
  std::unique_ptr<TdxBoxMeasurer> CreateBoxMeasurer() override;
  void OnLayoutUnitChanged() override;

  TdxGraphics* HdcMeasureGraphics() const { return FHdcMeasureGraphics.get(); }

private:
  std::unique_ptr<TdxGraphicsToLayoutUnitsModifier> FHdcGraphicsModifier;
  std::unique_ptr<TdxGraphics> FHdcMeasureGraphics;
  TdxMeasureGraphics FHdcMeasureContext;
};

// The non-visual server's: it lays documents out but paints nothing.
class TdxServerGdiMeasurementAndDrawingStrategy : public TdxGdiMeasurementAndDrawingStrategyBase {
public:
  using TdxGdiMeasurementAndDrawingStrategyBase::TdxGdiMeasurementAndDrawingStrategyBase;
  std::unique_ptr<TdxPainter> CreateDocumentPainter(TdxGraphics& AGraphics) override;
};

// The editing control's: glyph runs from the measurer's cache.
class TdxGdiMeasurementAndDrawingStrategy : public TdxGdiMeasurementAndDrawingStrategyBase {
public:
  using TdxGdiMeasurementAndDrawingStrategyBase::TdxGdiMeasurementAndDrawingStrategyBase;
  std::unique_ptr<TdxPainter> CreateDocumentPainter(TdxGraphics& AGraphics) override;
};
