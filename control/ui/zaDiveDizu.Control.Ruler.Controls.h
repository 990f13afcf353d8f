#pragma once

// The ruler windows of the editing control: the horizontal one above the text area
// and the vertical one at its left. Each keeps a view info of the paragraph, column
// and page at the caret, rebuilt whenever the caret moves where the ruler shows
// something else, and paints it through its painter.

#include "control/ui/zaDiveDizu.Control.h"
#include "control/zaDiveDizu.Control.Ruler.CaretContext.h"
#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"
#include "control/zaDiveDizu.Control.Ruler.MouseHandler.h"
#include "control/zaDiveDizu.Control.Ruler.Painters.h"
#include "control/zaDiveDizu.Control.Ruler.VerticalViewInfo.h"
#include "control/zaDiveDizu.Utils.Mouse.h"

#include <memory>
#include <string>
#include <vector>

class TdxCaretPosition;
class TdxPageViewInfo;
class TdxSection;
class TdxSimpleParagraph;
class TdxTableCellViewInfo;
class TzaDiveDizuView;

// What both rulers share: the caret context, the view info's life, units, painting
// and the mouse routing. Never takes the focus and shows no context menu.
class TdxRulerControlBase : public TdxCustomDiveDizuRulerControl, public IdxRulerMouseHost {
public:
  static constexpr int32_t MinSize = 5;

  explicit TdxRulerControlBase(TdxCustomDiveDizuControl& AControl);
  ~TdxRulerControlBase() override;

  // ---- IdxRulerControl ----
  IzaDiveDizuControl* GetDiveDizuControl() override;

  void OnLookAndFeelChanged() override;
  void RecreatePainter() override;
  // Keeps the old view info while the caret has no layout, and rebuilds it at the first
  // update once the caret has one.
  void Reset() override { InvalidateRulerViewInfo(); }
  void UpdateIfDrawingChanged() override;

  TdxCustomDiveDizuControl& Control() const { return FControl; }
  TdxRulerViewInfoBase* ViewInfo() const { return FViewInfo.get(); }
  TdxRulerPainterBase* Painter() const { return FPainter.get(); }
  TdxRulerMouseController& MouseController() const { return *FMouseController; }
  const TdxRulerCaretIndexes& CaretIndexes() const { return FCaretIndexes; }
  bool CanFocusOnClick() const override { return false; }

  // ---- document context ----
  TdxDocumentModel& DocumentModel() const;
  // The paragraph of the selection's virtual end in the active story.
  int32_t CalculateParagraphIndex() const;
  int32_t FindEndParagraphIndex() const;
  TdxSection* GetSection(const TdxCustomPieceTable& APieceTable) const;
  // The caret's table cell; none outside tables or without a caret layout.
  TdxTableCellViewInfo* GetTableCellViewInfo() const;
  // The active view's caret resolved to its column; false while it has no layout.
  bool TryResolveCaret() const;
  bool CanHandleMouseEvent() const { return TryResolveCaret(); }

  // ---- units ----
  int32_t LayoutUnitsToPixelsH(int32_t AValue) const;
  int32_t LayoutUnitsToPixelsV(int32_t AValue) const;
  int32_t PixelsToLayoutUnitsH(int32_t AValue) const;
  int32_t PixelsToLayoutUnitsV(int32_t AValue) const;
  // The ruler's pixel point in the view's layout units.
  virtual TdxPoint GetPhysicalPoint(const TdxPoint& APoint) const = 0;

  // ---- IdxRulerMouseHost ----
  IzaDiveDizuControl& GetEditingControl() override { return FControl; }
  TdxRulerViewInfoBase& GetRulerViewInfo() const override { return *FViewInfo; }
  TdxRect RulerLayoutUnitsToPixels(const TdxRect& ABounds) const override;
  int32_t RulerPixelsToLayoutUnits(int32_t APixels) const override { return PixelsToLayoutUnitsH(APixels); }
  void ResetRuler() override { Reset(); }
  int32_t GetTabTypeIndex() const override { return FTabTypeIndex; }
  void SetTabTypeIndex(int32_t AValue) override { FTabTypeIndex = AValue; }
  bool CanResolveCaretColumn() const override { return TryResolveCaret(); }
  bool ShowTabs() const override;
  bool ShowLeftIndent() const override;
  bool ShowRightIndent() const override;
  bool IsDocumentEditable() const override;
  void SetRulerCursor(TCursor ACursor) override;
  void RepaintRuler() override { update(); }
  void InvalidateEditingControl() override { FControl.update(); }
  TdxCustomKeyboardController* GetKeyboardController() override;
  bool TryGetGuidePage(TdxRect& APageClient) const override { return CaretPageClientBounds(APageClient); }
  void ShowDialog(TdxRulerDialog ADialog) override;
  bool IsAltDown() const override;
  int32_t GetStartDragDistance() const override;

protected:
  // The factories: the most derived constructor runs Initialize once they can be called.
  void Initialize();
  virtual std::unique_ptr<TdxRulerMouseController> CreateMouseController();
  virtual std::unique_ptr<TdxRulerPainterBase> CreatePainter() = 0;
  virtual std::unique_ptr<TdxOrientation> CreateOrientation() const = 0;
  virtual std::unique_ptr<TdxRulerViewInfoBase> CreateViewInfo() = 0;
  // The new view info's layout, then the painter's images of it. A view info is laid out
  // once: it reads the caret's paragraph, which a later load or edit may have freed.
  void InitializeViewInfo();
  virtual void InitializePainter() = 0;
  void InvalidateRulerViewInfo();
  // The replaced view info lives on until the current mouse handling ends.
  void SetViewInfo(std::unique_ptr<TdxRulerViewInfoBase> AValue);
  void CheckReleaseDirtyViewInfos() { FDirtyViewInfos.clear(); }
  virtual void DrawRuler(TdxGraphics& AGraphics);
  // What a paint would draw now, as its calls; empty when it draws nothing.
  std::string RecordDrawing();

  // For the host interfaces of the view infos.
  const TdxOrientation& Orientation() const { return *FOrientation; }
  TzaDiveDizuView* ActiveView() const;
  TdxCaretPosition* ActiveCaret() const;
  TdxPageViewInfo* CaretPageViewInfo() const;
  TzaDiveDizuDocumentUnit MeasurementUnit() const;
  float ZoomFactor() const;
  float CurrentDpiX() const;
  float CurrentDpiY() const;
  float CreationDpiX() const { return FDpiX; }
  float CreationDpiY() const { return FDpiY; }
  TdxRect BoundsInPixels() const { return {0, 0, width(), height()}; }
  bool CaretPageClientBounds(TdxRect& ABounds) const;
  TdxRulerCaretIndexes& MutableCaretIndexes() { return FCaretIndexes; }
  int32_t CaretPageIndex() const;
  int32_t CaretColumnIndex() const;

  void DoPaint() override;
  void CancelMouseOperations() override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
  TdxCustomDiveDizuControl& FControl;
  std::unique_ptr<TdxOrientation> FOrientation;
  std::unique_ptr<TdxRulerPainterBase> FPainter;
  float FDpiX;
  float FDpiY;
  std::unique_ptr<TdxRulerMouseController> FMouseController;
  TdxRulerCaretIndexes FCaretIndexes;
  std::unique_ptr<TdxRulerViewInfoBase> FViewInfo;
  std::vector<std::unique_ptr<TdxRulerViewInfoBase>> FDirtyViewInfos;
  int32_t FTabTypeIndex = 0;
  std::unique_ptr<IdxCanvasDevice> FMeasurer;  // for the recordings
  std::string FDrawn;                          // the last recording a repaint was asked for
  bool FResetPending = false;                  // a reset came while the caret had no layout
};

// The host interface of a view info over the ruler window's own answers.
template <class THost>
class TdxRulerControlHost : public TdxRulerControlBase, public THost {
public:
  using TdxRulerControlBase::TdxRulerControlBase;

  const TdxOrientation& GetOrientation() const override { return Orientation(); }
  TdxDocumentModel& GetDocumentModel() const override { return DocumentModel(); }
  TzaDiveDizuDocumentUnit GetMeasurementUnit() const override { return MeasurementUnit(); }
  float GetZoomFactor() const override { return ZoomFactor(); }
  float GetScaleFactor() const override { return TdxRulerControlBase::GetScaleFactor(); }
  float GetDpiX() const override { return CreationDpiX(); }
  float GetDpiY() const override { return CreationDpiY(); }
  float GetCurrentDpiX() const override { return CurrentDpiX(); }
  float GetCurrentDpiY() const override { return CurrentDpiY(); }
  TdxRect GetBoundsInPixels() const override { return BoundsInPixels(); }
  const TdxRulerPainterBase& GetPainter() const override { return *Painter(); }
  TzaDiveDizuViewType GetViewType() const override { return Control().GetActiveViewType(); }
  bool TryGetCaretPageClientBounds(TdxRect& ABounds) const override { return CaretPageClientBounds(ABounds); }
  IdxRulerHotZoneHost* GetHotZoneHost() const override {
    return const_cast<TdxRulerControlHost*>(this);
  }
};

class TdxHorizontalRulerControl : public TdxRulerControlHost<IdxHorizontalRulerViewInfoHost> {
public:
  explicit TdxHorizontalRulerControl(TdxCustomDiveDizuControl& AControl);
  ~TdxHorizontalRulerControl() override;

  bool GetIsVisible() override { return Control().CalculateHorizontalRulerVisibility(); }
  int32_t GetRulerSizeInPixels() override { return GetRulerHeightInPixels(); }
  int32_t GetRulerHeightInPixels() override;
  // Page, column or paragraph at the caret changed.
  bool CanUpdate() override;
  TdxPoint GetPhysicalPoint(const TdxPoint& APoint) const override;

  TdxHorizontalRulerViewInfo* HorizontalViewInfo() const;
  TdxHorizontalRulerPainter* HorizontalPainter() const;
  int32_t TabTypeIndex() const { return GetTabTypeIndex(); }
  // The paragraph the ruler describes, in the selection's story.
  const TdxSimpleParagraph& GetParagraph() const;
  int32_t GetColumnIndex(bool AIsMainPieceTable) const;

  // ---- IdxHorizontalRulerViewInfoHost ----
  int32_t GetFirstPageClientWidth() const override;
  void SetRulerHeightInPixels(int32_t AValue) override;

  // ---- IdxRulerMouseHost ----
  void SetPreviewViewInfo(const TdxSectionProperties& AProperties) override;
  TdxPoint ToRulerPoint(const TdxPoint& APixel) const override;
  void ToggleGuideLine(int32_t AValue) override;

protected:
  std::unique_ptr<TdxRulerPainterBase> CreatePainter() override;
  std::unique_ptr<TdxOrientation> CreateOrientation() const override;
  std::unique_ptr<TdxRulerViewInfoBase> CreateViewInfo() override;
  std::unique_ptr<TdxRulerViewInfoBase> CreateViewInfoCore(std::unique_ptr<TdxSectionProperties> AProperties);
  std::unique_ptr<TdxRulerMouseController> CreateMouseController() override;
  void InitializePainter() override;
  void DrawRuler(TdxGraphics& AGraphics) override;

private:
  // Where the view info's origin is in the window, pixels.
  int32_t OffsetInPixels() const;
};

class TdxVerticalRulerControl : public TdxRulerControlHost<IdxVerticalRulerViewInfoHost> {
public:
  explicit TdxVerticalRulerControl(TdxCustomDiveDizuControl& AControl);
  ~TdxVerticalRulerControl() override;

  bool GetIsVisible() override { return Control().CalculateVerticalRulerVisibility(); }
  int32_t GetRulerSizeInPixels() override { return GetRulerWidthInPixels(); }
  int32_t GetRulerWidthInPixels() override;
  // Only another page changes what the vertical ruler shows.
  bool CanUpdate() override;
  TdxPoint GetPhysicalPoint(const TdxPoint& APoint) const override;

  TdxVerticalRulerViewInfo* VerticalViewInfo() const;
  TdxVerticalRulerPainter* VerticalPainter() const;
  // The bottom borders of the caret table's rows, page-relative; the table's top is left out.
  std::vector<int32_t> GetTableVerticalPositions() const;

  // ---- IdxVerticalRulerViewInfoHost ----
  bool TryGetEditedHeaderFooterBounds(TdxRect& ABounds) const override;
  void SetRulerWidthInPixels(int32_t AValue) override;

  // ---- IdxRulerMouseHost ----
  void SetPreviewViewInfo(const TdxSectionProperties& AProperties) override;
  TdxPoint ToRulerPoint(const TdxPoint& APixel) const override;
  void ToggleGuideLine(int32_t AValue) override;

protected:
  std::unique_ptr<TdxRulerPainterBase> CreatePainter() override;
  std::unique_ptr<TdxOrientation> CreateOrientation() const override;
  std::unique_ptr<TdxRulerViewInfoBase> CreateViewInfo() override;
  std::unique_ptr<TdxRulerMouseController> CreateMouseController() override;
  // Where the view info's origin is in the window, pixels; false without a caret page.
  bool OffsetInPixels(int32_t& AOffset) const;
  void InitializePainter() override;
  void DrawRuler(TdxGraphics& AGraphics) override;
};

// Both ruler windows made for AControl and placed in its ruler slots.
void AttachRulers(TdxCustomDiveDizuControl& AControl);
