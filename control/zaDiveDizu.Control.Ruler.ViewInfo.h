#pragma once

#include "control/zaDiveDizu.Control.Ruler.Orientation.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxDocumentModel;
class TdxDocumentLayoutUnitConverter;
class TdxDocumentModelUnitToLayoutUnitConverter;
class TdxRulerPainterBase;
class TdxRulerHotZone;
class TdxSectionProperties;
class IdxRulerHotZoneHost;

// What a ruler view info reads from its ruler; the ruler window implements it.
class IdxRulerViewInfoHost {
public:
  virtual ~IdxRulerViewInfoHost() = default;
  virtual const TdxOrientation& GetOrientation() const = 0;
  virtual TdxDocumentModel& GetDocumentModel() const = 0;
  // The control's measurement unit.
  virtual TzaDiveDizuDocumentUnit GetMeasurementUnit() const = 0;
  // Scale-factor numerator times the active view's zoom over the denominator.
  virtual float GetZoomFactor() const = 0;
  // The control's DPI scale factor; the tick font grows with it.
  virtual float GetScaleFactor() const = 0;
  // The resolution taken when the ruler was made, and the control's current one.
  virtual float GetDpiX() const = 0;
  virtual float GetDpiY() const = 0;
  virtual float GetCurrentDpiX() const = 0;
  virtual float GetCurrentDpiY() const = 0;
  // The ruler window's bounds in pixels.
  virtual TdxRect GetBoundsInPixels() const = 0;
  virtual const TdxRulerPainterBase& GetPainter() const = 0;
  virtual TzaDiveDizuViewType GetViewType() const = 0;
  // The client bounds of the caret's page view info; false when the caret has no page.
  virtual bool TryGetCaretPageClientBounds(TdxRect& ABounds) const = 0;
  // Where the markers live; without one a view info makes no markers.
  virtual IdxRulerHotZoneHost* GetHotZoneHost() const { return nullptr; }
};

enum class TdxRulerTickmarkType : uint8_t { Tick = 0, HalfTick = 1, QuarterTick = 2 };

class TdxRulerTickmark {
public:
  TdxRulerTickmark(const TdxRectF& ABounds, const TdxRectF& ADisplayBounds)
      : FBounds(ABounds), FDisplayBounds(ADisplayBounds) {}
  virtual ~TdxRulerTickmark() = default;
  virtual TdxRulerTickmarkType GetRulerTickmarkType() const = 0;

  const TdxRectF& Bounds() const { return FBounds; }
  const TdxRectF& DisplayBounds() const { return FDisplayBounds; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue) { FVisible = AValue; }

private:
  TdxRectF FBounds;
  TdxRectF FDisplayBounds;
  bool FVisible = true;
};

class TdxRulerTickmarkNumber : public TdxRulerTickmark {
public:
  TdxRulerTickmarkNumber(const TdxRectF& ABounds, const TdxRectF& ADisplayBounds, std::u16string ANumber)
      : TdxRulerTickmark(ABounds, ADisplayBounds), FNumber(std::move(ANumber)) {}
  TdxRulerTickmarkType GetRulerTickmarkType() const override { return TdxRulerTickmarkType::Tick; }
  const std::u16string& Number() const { return FNumber; }

private:
  std::u16string FNumber;
};

class TdxRulerTickmarkHalf : public TdxRulerTickmark {
public:
  using TdxRulerTickmark::TdxRulerTickmark;
  TdxRulerTickmarkType GetRulerTickmarkType() const override { return TdxRulerTickmarkType::HalfTick; }
};

class TdxRulerTickmarkQuarter : public TdxRulerTickmark {
public:
  using TdxRulerTickmark::TdxRulerTickmark;
  TdxRulerTickmarkType GetRulerTickmarkType() const override { return TdxRulerTickmarkType::QuarterTick; }
};

using TdxRulerTickmarks = std::vector<std::unique_ptr<TdxRulerTickmark>>;
using TdxRectFList = std::vector<TdxRectF>;

// A snapshot of what one ruler shows: its band, active areas (text area or
// columns), the gaps between them and the tick marks. Geometry is in layout
// units times the zoom, from the ruler's origin; the Display twins are pixels.
class TdxRulerViewInfoBase {
public:
  // Owns the section properties: a copy would read the columns back from the section.
  TdxRulerViewInfoBase(IdxRulerViewInfoHost& AControl, bool AIsMainPieceTable,
                       std::unique_ptr<TdxSectionProperties> ASectionProperties);
  virtual ~TdxRulerViewInfoBase();
  TdxRulerViewInfoBase(const TdxRulerViewInfoBase&) = delete;
  TdxRulerViewInfoBase& operator=(const TdxRulerViewInfoBase&) = delete;

  virtual void Initialize();
  virtual int32_t GetCurrentActiveAreaIndex() const { return 0; }
  // In the tick font, layout units, both sides rounded up.
  virtual TdxSize MeasureString(const std::u16string& AText) const;
  virtual float CalculateTickStep(const TdxUnitConverter& AUnitConverter) const;

  // 50 inches in model units; longer pages are clipped to it.
  int32_t GetMaxRulerDimensionInModelUnits() const;
  const TdxDocumentModelUnitToLayoutUnitConverter& GetToDocumentLayoutUnitConverter() const;
  // Document reads as inches on the ruler.
  TzaDiveDizuDocumentUnit GetUIUnit() const;

  IdxRulerViewInfoHost& Control() const { return FControl; }
  const TdxRect& Bounds() const { return FBounds; }
  const TdxSize& TextSize() const { return FTextSize; }
  const TdxRulerTickmarks& RulerTickmarks() const { return FRulerTickmarks; }
  const TdxRectFList& ActiveAreaCollection() const { return FActiveAreaCollection; }
  const TdxRectFList& DisplayActiveAreaCollection() const { return FDisplayActiveAreaCollection; }
  const TdxRectFList& SpaceAreaCollection() const { return FSpaceAreaCollection; }
  const TdxRectFList& DisplaySpaceAreaCollection() const { return FDisplaySpaceAreaCollection; }
  const TdxRect& ClientBounds() const { return FClientBounds; }
  const TdxRectF& HalfTickBounds() const { return FHalfTickBounds; }
  const TdxRectF& QuarterTickBounds() const { return FQuarterTickBounds; }
  const TdxRect& DisplayClientBounds() const { return FDisplayClientBounds; }
  const TdxRect& DisplayHalfTickBounds() const { return FDisplayHalfTickBounds; }
  const TdxRect& DisplayQuarterTickBounds() const { return FDisplayQuarterTickBounds; }
  bool IsMainPieceTable() const { return FIsMainPieceTable; }
  bool IsReady() const { return FIsReady; }
  const TdxSectionProperties& SectionProperties() const { return *FSectionProperties; }
  // Sorted by descending weight: the hit test scans from the end, so the lowest weight wins.
  std::vector<std::shared_ptr<TdxRulerHotZone>>& HotZones() { return FHotZones; }
  const std::vector<std::shared_ptr<TdxRulerHotZone>>& HotZones() const { return FHotZones; }
  void SortHotZones();

protected:
  // The subclass constructor's first step: the band and tick templates need
  // its overrides, so they cannot run in this constructor.
  void CalculateClientAndTickBounds();
  void CalculateBounds();

  virtual void ResampleDownRulerTickmarks();
  virtual bool ShouldResampleDownTicks() const;
  virtual bool AreRulerTickmarksOverlapped() const;
  virtual void DeleteRulerTickmarks(TdxRulerTickmarkType AType);
  virtual void CalculateRulerSeparators();
  virtual void AddQuarterTicks(float APos, float AHalfStep);
  virtual void AddTickNumber(int32_t ANumber, float APos) = 0;
  virtual void CalculateSpaceAreaCollection() = 0;
  virtual void CalculateActiveAreaCollection() = 0;
  virtual TdxRectF CalculateQuarterTickBounds() = 0;
  virtual TdxRectF CalculateHalfTickBounds() = 0;
  virtual TdxRect CalculateClientBounds() = 0;

  void AddTickmark(std::unique_ptr<TdxRulerTickmark> ATickmark) { FRulerTickmarks.push_back(std::move(ATickmark)); }
  // Rounded to whole layout units, then in pixels at the control's current DPI.
  TdxRectF ToDisplayTickBounds(const TdxRectF& ABounds) const;
  // In pixels at the DPI the ruler was made with.
  TdxRectF ToDisplay(const TdxRectF& ABounds) const;
  TdxRect ToDisplay(const TdxRect& ABounds) const;
  const TdxDocumentLayoutUnitConverter& LayoutUnitConverter() const;
  void SetIsReady(bool AValue) { FIsReady = AValue; }
  // The text area inside the section's margins, layout units before zoom.
  TdxRect CalculatePageClientBounds() const;
  int32_t ToLayout(int32_t AModel) const;
  int32_t ToModel(int32_t ALayout) const;

  TdxRectFList FActiveAreaCollection;
  TdxRectFList FDisplayActiveAreaCollection;
  TdxRectFList FSpaceAreaCollection;
  TdxRectFList FDisplaySpaceAreaCollection;
  TdxRect FClientBounds{};

private:
  void AddTicks(float APos, float AStep);
  void AddHalfTick(float APos);
  void AddQuarterTick(float APos);
  bool IsInsideClient(float APos) const;
  TdxRectF TickAt(const TdxRectF& ATemplate, float APos) const;
  void RemoveEverySecondNumberFromTheEnd();

  IdxRulerViewInfoHost& FControl;
  std::unique_ptr<TdxSectionProperties> FSectionProperties;
  TdxRect FBounds{};
  TdxRulerTickmarks FRulerTickmarks;
  TdxSize FTextSize{};
  TdxRectF FHalfTickBounds{};
  TdxRectF FQuarterTickBounds{};
  TdxRect FDisplayClientBounds{};
  TdxRect FDisplayHalfTickBounds{};
  TdxRect FDisplayQuarterTickBounds{};
  bool FIsMainPieceTable;
  bool FIsReady = false;
  std::vector<std::shared_ptr<TdxRulerHotZone>> FHotZones;
};
