/*
 * Feeds ruler view infos and painters with fixed answers: the hosts return public fields that a
 * test can change, and record the ruler size they are told. MakeA4SectionProperties supplies page,
 * margins and columns. TBandViewInfo takes both and lays out one line of numbers with its ticks,
 * whose heights follow from the measured text height.
 */
#pragma once

// Ruler hosts over a real document model, and a one-area view info with the
// horizontal ruler's number and tick geometry, so tick marks can be checked alone.
#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"
#include "control/zaDiveDizu.Control.Ruler.Painters.h"
#include "control/zaDiveDizu.Control.Ruler.VerticalViewInfo.h"
#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace velmo::test {

template <class TBase, class TPainter = TdxHorizontalRulerPainter>
class TRulerHostT : public TBase {
public:
  const TdxRulerPainterBase& GetPainter() const override { return Painter; }
  TzaDiveDizuViewType GetViewType() const override { return ViewType; }
  bool TryGetCaretPageClientBounds(TdxRect& ABounds) const override {
    // The bounds are written even when there is no page, so a caller has to go by the return
    // value. By default the page runs from 40 to 2520.
    ABounds = PageClientBounds;
    return HasPage;
  }
  const TdxOrientation& GetOrientation() const override { return *Orientation; }
  TdxDocumentModel& GetDocumentModel() const override { return Model; }
  TzaDiveDizuDocumentUnit GetMeasurementUnit() const override { return Unit; }
  float GetZoomFactor() const override { return Zoom; }
  float GetScaleFactor() const override { return ScaleFactor; }
  float GetDpiX() const override { return 96; }
  float GetDpiY() const override { return 96; }
  float GetCurrentDpiX() const override { return 96; }
  float GetCurrentDpiY() const override { return 96; }
  TdxRect GetBoundsInPixels() const override { return {0, 0, 800, 24}; }

  mutable TdxDocumentModel Model;
  const TdxOrientation* Orientation = &Horizontal;
  TzaDiveDizuDocumentUnit Unit = TzaDiveDizuDocumentUnit::Centimeter;
  float Zoom = 1;
  float ScaleFactor = 1;
  TdxHorizontalOrientation Horizontal;
  // Gets the host while it is still being built; the fields declared above are already set at that
  // point, those below are not.
  TPainter Painter{*this};
  TzaDiveDizuViewType ViewType = TzaDiveDizuViewType::PrintLayout;
  // A4 at 300 layout units an inch, 40 from the ruler's origin.
  TdxRect PageClientBounds{40, 0, 40 + 2480, 3508};
  bool HasPage = true;
};

using TRulerHost = TRulerHostT<IdxRulerViewInfoHost>;

class THorizontalRulerHost : public TRulerHostT<IdxHorizontalRulerViewInfoHost> {
public:
  int32_t GetFirstPageClientWidth() const override { return PageClientBounds.Width(); }
  void SetRulerHeightInPixels(int32_t AValue) override { RulerHeight = AValue; }

  int32_t RulerHeight = 0;
};

class TVerticalRulerHost : public TRulerHostT<IdxVerticalRulerViewInfoHost, TdxVerticalRulerPainter> {
public:
  // The base starts with its own Horizontal, so the pointer is moved here to make GetOrientation
  // answer vertical.
  TVerticalRulerHost() { Orientation = &Vertical; }
  bool TryGetEditedHeaderFooterBounds(TdxRect& ABounds) const override {
    ABounds = HeaderFooterBounds;
    return InHeaderFooter;
  }
  void SetRulerWidthInPixels(int32_t AValue) override { RulerWidth = AValue; }

  TdxVerticalOrientation Vertical;
  TdxRect HeaderFooterBounds{0, 100, 2480, 250};
  bool InHeaderFooter = false;
  int32_t RulerWidth = 0;
};

// The first section's properties as an A4 page with 2.5 cm margins and AColumns equal columns.
inline std::unique_ptr<TdxSectionProperties> MakeA4SectionProperties(TdxDocumentModel& AModel, int32_t AColumns = 1) {
  // The lengths are in twips, 1440 an inch: 11906 is 210 mm and 1417 is 2.5 cm. With two columns,
  // the 9072 between the margins less the 720 gap leaves 4176 for each.
  auto properties = std::make_unique<TdxSectionProperties>(*AModel.GetSections()->First());
  properties->FPageWidth = 11906;
  properties->FPageHeight = 16838;
  properties->FLeftMargin = properties->FRightMargin = 1417;
  properties->FTopMargin = properties->FBottomMargin = 1417;
  properties->FEqualWidthColumns = true;
  properties->FColumnCount = AColumns;
  properties->FSpace = 720;
  return properties;
}

// One active area starting AAreaStart layout units into a band AClientWidth long.
class TBandViewInfo : public TdxRulerViewInfoBase {
public:
  static constexpr int32_t ClientTop = 5;
  static constexpr int32_t TextPadding = 2;

  TBandViewInfo(IdxRulerViewInfoHost& AHost, float AAreaStart, int32_t AClientWidth)
      : TdxRulerViewInfoBase(AHost, true, MakeA4SectionProperties(AHost.GetDocumentModel())),
        FAreaStart(AAreaStart), FClientWidth(AClientWidth) {
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // the overrides below. FClientWidth has to be set by then too.
    CalculateClientAndTickBounds();
  }

protected:
  void AddTickNumber(int32_t ANumber, float APos) override {
    const std::string digits = std::to_string(ANumber);
    const std::u16string text(digits.begin(), digits.end());
    const TdxSize size = MeasureString(text);
    // Centres the number on the tick position: text 10 wide at 100 starts at 95, with its top at
    // 7.
    const TdxRectF bounds = TdxRectF::CreateSize(APos - size.cx / 2.0f, ClientTop + TextPadding,
                                                 static_cast<float>(size.cx), static_cast<float>(size.cy));
    AddTickmark(std::make_unique<TdxRulerTickmarkNumber>(bounds, ToDisplayTickBounds(bounds), text));
  }
  void CalculateSpaceAreaCollection() override {}
  void CalculateActiveAreaCollection() override {
    // The rectangle takes edges, not a size, so an area starting at 100 in a band of 600 is 500
    // wide.
    FActiveAreaCollection.push_back(TdxRectF{FAreaStart, 0, static_cast<float>(FClientWidth), 10});
  }
  TdxRectF CalculateHalfTickBounds() override {
    // Half the text height, centred on the text line: text 16 high spans 7 to 23, and the tick 11
    // to 19.
    const float h = TextSize().cy / 2.0f;
    return TdxRectF::CreateSize(0, ClientTop + TextPadding + h / 2, 1, h);
  }
  TdxRectF CalculateQuarterTickBounds() override {
    const float h = TextSize().cy / 2.0f;
    // Half as high as the half tick and centred on it: for text 16 high, 13 to 17.
    return TdxRectF::CreateSize(0, HalfTickBounds().Top + h / 4, 1, h / 2);
  }
  TdxRect CalculateClientBounds() override {
    SetIsReady(true);
    return TdxRect::CreateSize(0, ClientTop, FClientWidth, TextSize().cy + 2 * TextPadding);
  }

private:
  float FAreaStart;
  int32_t FClientWidth;
};

}  // namespace velmo::test
