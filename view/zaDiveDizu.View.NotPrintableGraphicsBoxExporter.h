#pragma once

// Marks shown on screen and never printed, drawn over the page content in device
// pixels: dotted grid lines on a table's invisible borders, brackets at bookmark ends,
// dotted lines under hidden text and dotted frames around special text.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <memory>
#include <vector>

class TdxNotPrintableGraphicsBoxExporter;
class TdxPageViewInfo;
class TzaDiveDizuView;

// Collects where custom marks lie, for the view painter to read after the paint.
class IdxCustomMarkExporter {
public:
  virtual ~IdxCustomMarkExporter() = default;
  virtual void ExportCustomMarkBox(void* ACustomMark, const TdxRect& ABounds) = 0;
};

struct TdxCustomMarkVisualInfo {
  TdxRect FBounds;
  void* FCustomMark = nullptr;
  void* GetUserData() const { return FCustomMark; }
};

class TdxCustomMarkExporter final : public IdxCustomMarkExporter {
public:
  void ExportCustomMarkBox(void* ACustomMark, const TdxRect& ABounds) override {
    FVisualInfoCollection.push_back({ABounds, ACustomMark});
  }
  const std::vector<TdxCustomMarkVisualInfo>& VisualInfoCollection() const { return FVisualInfoCollection; }

private:
  std::vector<TdxCustomMarkVisualInfo> FVisualInfoCollection;
};

// The bracket at a bookmark's start or end, as tall as the row's text.
class TdxBookmarkBoxExporter {
public:
  static constexpr int32_t BookmarkBoxWidth = 4;
  static constexpr int32_t PenWidth = 2;
  explicit TdxBookmarkBoxExporter(TdxNotPrintableGraphicsBoxExporter& AExporter) : FExporter(AExporter) {}
  virtual ~TdxBookmarkBoxExporter() = default;
  void ExportBookmarkStartBox(const TdxVisitableDocumentIntervalBox& ABox) { Export(ABox, true); }
  void ExportBookmarkEndBox(const TdxVisitableDocumentIntervalBox& ABox) { Export(ABox, false); }
  // The polyline of a bracket on the line at AX from AY, AHeight high.
  std::vector<TdxPointF> BracketPoints(float AX, float AY, float AHeight, bool AStart) const;

private:
  void Export(const TdxVisitableDocumentIntervalBox& ABox, bool AStart);
  TdxNotPrintableGraphicsBoxExporter& FExporter;
};

// Grid lines along the invisible borders of tables.
class TdxTableNotPrintableBorderExporter {
public:
  static constexpr int32_t PenWidth = 1;
  static constexpr TdxAlphaColor GridLineColor = 0xFF1E90FF;
  explicit TdxTableNotPrintableBorderExporter(TdxNotPrintableGraphicsBoxExporter& AExporter) : FExporter(AExporter) {}
  void DrawBorder(const TdxTableBorderViewInfoBase& ABorder, const TdxRect& ACellBounds);
  // The edge of ABounds on the first side ABorderType names; none without a side.
  static std::vector<TdxPointF> BorderLine(uint8_t ABorderType, const TdxRectF& ABounds);

private:
  TdxNotPrintableGraphicsBoxExporter& FExporter;
};

class TdxNotPrintableGraphicsBoxExporter : public TdxDocumentLayoutExporter {
public:
  // All stay the caller's; the painter is the view's and draws in device pixels.
  TdxNotPrintableGraphicsBoxExporter(TdxCustomDocumentModel* ADocumentModel, IdxCustomMarkExporter* ACustomMarkExporter,
                                     TzaDiveDizuView& AView, TdxPainter& APainter);
  ~TdxNotPrintableGraphicsBoxExporter() override;

  TdxPainter& Painter() const { return FPainter; }
  TzaDiveDizuView& View() const { return FView; }
  // The view's zoom times the control's scale factor, read as the marks are drawn.
  float ScaleFactor() const;
  // Where the view painter collects custom marks.
  IdxCustomMarkExporter* CustomMarkExporter() const { return FCustomMarkExporter; }
  // A layout rectangle as a drawing rectangle.
  virtual TdxRectF GetActualBounds(const TdxRect& ABounds) const = 0;
  virtual float PixelsToDrawingUnits(float AValue) const = 0;
  TdxRectF GetClipBounds() const override;
  void SetClipBounds(const TdxRectF& AValue) override;

  void ExportColumn(TdxColumn& AColumn) override;
  void ExportTableBorder(TdxTableBorderViewInfoBase& ABorder, const TdxRect& ACellBounds) override;
  void ExportBookmarkStartBox(TdxBookmarkStartBox& ABox) override { FBookmarkExporter->ExportBookmarkStartBox(ABox); }
  void ExportBookmarkEndBox(TdxBookmarkEndBox& ABox) override { FBookmarkExporter->ExportBookmarkEndBox(ABox); }
  void ExportFloatingObjectTextBox(TdxFloatingObjectBox& ABox, TdxTextBoxFloatingObjectContent& AContent,
                                   TdxDocumentLayout& ALayout) override;

  // Dashes FLineWidth long every FDotStep from AFrom up to ATo.
  void DrawHorizontalDotLine(float AFrom, float ATo, float AY, const TdxGPPen& APen);
  void DrawVerticalDotLine(float AFrom, float ATo, float AX, const TdxGPPen& APen);
  float LineWidth() const { return FLineWidth; }
  float DotStep() const { return FDotStep; }

protected:
  virtual std::unique_ptr<TdxBookmarkBoxExporter> CreateBookmarkBoxExporter() {
    return std::make_unique<TdxBookmarkBoxExporter>(*this);
  }
  void ExportRowCore(TdxRow& ARow) override;
  bool ExportRotatedContent(TdxFloatingObjectBox& ABox) override;
  using TdxDocumentLayoutExporter::ExportRotatedContent;
  void ExportParagraphFrames(TdxColumn&, const std::function<bool(const TdxParagraphFrameBox&)>&) override {}
  void ExportTablesBackground(TdxColumn&) override {}
  virtual void ExportImeBoxes(TdxRow&) {}
  virtual void ExportRangePermissionBoxes(TdxRow&) {}
  virtual void ExportHiddenTextBoxes(TdxRow& ARow);
  virtual void ExportSpecialTextBoxes(TdxRow& ARow);
  virtual void ExportSpecialTextBox(TdxSpecialTextBox& ABox, const TdxGPPen& APen);
  using TdxDocumentLayoutExporter::ExportSpecialTextBox;

private:
  // The dots of hidden text and special text frames: half a pixel every 3 pixels.
  void SetDotSettings();
  float LayoutToPixels(float AValue, float ADpi) const;
  float PixelsToLayout(float AValue, float ADpi) const;

  TzaDiveDizuView& FView;
  TdxPainter& FPainter;
  IdxCustomMarkExporter* FCustomMarkExporter;
  std::unique_ptr<TdxBookmarkBoxExporter> FBookmarkExporter;
  std::unique_ptr<TdxTableNotPrintableBorderExporter> FTableBorderExporter;
  float FLineWidth = 0;
  float FDotStep = 0;
};

// Drawing units are device pixels at the painter's resolution, the view's zoom applied.
class TdxWinFormsNotPrintableGraphicsBoxExporter final : public TdxNotPrintableGraphicsBoxExporter {
public:
  using TdxNotPrintableGraphicsBoxExporter::TdxNotPrintableGraphicsBoxExporter;
  TdxRectF GetActualBounds(const TdxRect& ABounds) const override;
  float PixelsToDrawingUnits(float AValue) const override { return AValue; }
  // The page of APageViewInfo exports itself; the info is current meanwhile.
  void ExportPage(TdxPageViewInfo& APageViewInfo);
  using TdxNotPrintableGraphicsBoxExporter::ExportPage;
  // None outside ExportPage.
  TdxPageViewInfo* CurrentPageInfo() const { return FCurrentPageInfo; }

private:
  TdxPageViewInfo* FCurrentPageInfo = nullptr;
};
