#pragma once

// The exporter that prints: every layout page becomes a page brick of a report, every
// glyph run a text brick with the print measurer's glyphs and advances, filled areas
// rectangle bricks, pictures image bricks and character lines line bricks. Everything
// is in the layout's units; the bricks of a page are in page coordinates.

#include "view/vuZEZaviRidiRuzadudAra.Bricks.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"
#include "view/zaDiveDizu.View.DocumentLayoutExporter.h"
#include "view/zaDiveDizu.View.TableBorderPainters.h"

#include <memory>
#include <optional>
#include <string>

class TdxBoxMeasurer;
struct TdxChart;
class TdxDocumentLayout;
class TdxPage;
class TdxPrintingDocumentExporter;

// Where each layout page's brick goes: the print link stacks the pages and keeps their paper.
class IdxPrintingPageSink {
public:
  virtual ~IdxPrintingPageSink() = default;
  virtual TdxOfficeBrick& AddPage(TdxPage& APage) = 0;
};

// Hands out pens and brushes and draws nothing: printed lines are bricks.
class TdxEmptyPatternLinePaintingSupport final : public IdxPatternLinePaintingSupport {
public:
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor) override;
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor, float AThickness) override;
  void ReleasePen(std::unique_ptr<TdxGPPen>) override {}
  std::unique_ptr<TdxGPBrush> GetBrush(TdxAlphaColor AColor) override;
  void ReleaseBrush(std::unique_ptr<TdxGPBrush>) override {}
  void DrawLine(const TdxGPPen&, float, float, float, float) override {}
  void DrawLines(const TdxGPPen&, const std::vector<TdxPointF>&) override {}
};

// Every underline becomes a line brick in the exporter's container; strikeouts come as
// boxes of their own, never through here.
class TdxHorizontalPrinterCharacterLinePainter : public IdxCharacterLinePainter {
public:
  explicit TdxHorizontalPrinterCharacterLinePainter(TdxPrintingDocumentExporter& AExporter) : FExporter(AExporter) {}
  virtual bool IsHorizontal() const { return true; }

#define ZADIVEDIZU_PRINT_UNDERLINE(AKind)                                                          \
  void DrawUnderline(const AKind& ALine, const TdxRectF& ABounds, TdxAlphaColor AColor) override { \
    DrawLine(ALine.GetId(), ABounds, AColor);                                                      \
  }
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineSingle)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDotted)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDashed)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDashSmallGap)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDashDotted)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDashDotDotted)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDouble)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineHeavyWave)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineLongDashed)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineThickSingle)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineThickDotted)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineThickDashed)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineThickDashDotted)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineThickDashDotDotted)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineThickLongDashed)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineDoubleWave)
  ZADIVEDIZU_PRINT_UNDERLINE(TdxUnderlineWave)
#undef ZADIVEDIZU_PRINT_UNDERLINE
  void DrawStrikeout(const TdxStrikeoutSingle&, const TdxRectF&, TdxAlphaColor) override {}
  void DrawStrikeout(const TdxStrikeoutDouble&, const TdxRectF&, TdxAlphaColor) override {}

private:
  void DrawLine(TzaDiveDizuUnderlineType AType, const TdxRectF& ABounds, TdxAlphaColor AColor);

  TdxPrintingDocumentExporter& FExporter;
};

class TdxVerticalPrinterCharacterLinePainter final : public TdxHorizontalPrinterCharacterLinePainter {
public:
  using TdxHorizontalPrinterCharacterLinePainter::TdxHorizontalPrinterCharacterLinePainter;
  bool IsHorizontal() const override { return false; }
};

// What the table border and corner painters draw through: rectangle bricks and the
// printer line painters; no snapping to device pixels in print.
class TdxPrinterPainterWrapper final : public IdxPainterWrapper {
public:
  explicit TdxPrinterPainterWrapper(TdxPrintingDocumentExporter& AExporter) : FExporter(AExporter) {}
  void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) override;
  TdxPointF GetSnappedPoint(const TdxPointF& APoint) override;
  void SnapWidths(std::vector<float>&) override {}
  void SnapHeights(std::vector<float>&) override {}
  IdxCharacterLinePainter& GetHorizontalLinePainter() override;
  IdxCharacterLinePainter& GetVerticalLinePainter() override;

private:
  TdxPrintingDocumentExporter& FExporter;
};

namespace vuZEZaviRidiRuzadudAra {
// The bounded exporter takes its line painting support by reference: it is made first.
struct TdxLinePaintingSupportHolder {
  TdxEmptyPatternLinePaintingSupport FLinePaintingSupport;
};
}  // namespace vuZEZaviRidiRuzadudAra

class TdxPrintingDocumentExporter : private vuZEZaviRidiRuzadudAra::TdxLinePaintingSupportHolder,
                                    public TdxBoundedDocumentLayoutExporter {
public:
  TdxPrintingDocumentExporter(TdxCustomDocumentModel* ADocumentModel, TdxTextColors* ATextColors);
  ~TdxPrintingDocumentExporter() override;

  // Every page of the layout into AReport, the progress reported after each page; the
  // page bricks come from APageSink when there is one.
  void Export(TdxDocumentLayout& ADocumentLayout, TdxReport& AReport, IdxPrintingPageSink* APageSink = nullptr);
  // Export in steps: the layout's pages go into AReport one by one, each by its ExportTo.
  void BeginExport(TdxDocumentLayout& ADocumentLayout, TdxReport& AReport, IdxPrintingPageSink* APageSink = nullptr);

  TdxReport* Report() const { return FReport; }
  // Whether the document's page colour fills whole printer pages; white and no brush otherwise.
  bool IsApplyBackgroundToEntirePage() const { return FApplyBackgroundToEntirePage; }
  void SetApplyBackgroundToEntirePage(bool AValue) { FApplyBackgroundToEntirePage = AValue; }
  TdxOfficeBrick* PageCell() const { return FPageCell; }
  TdxOfficeBrick& ContainerCell() const { return *FContainerCell; }
  TdxHorizontalPrinterCharacterLinePainter& HorizontalPrinterLinePainter() const { return *FHorizontalPrinterLinePainter; }
  TdxVerticalPrinterCharacterLinePainter& VerticalPrinterLinePainter() const { return *FVerticalPrinterLinePainter; }
  // A size in points as the font pool keeps it: to the half point character sizes come
  // in (halves to even), which undoes the layout unit's rounding of the font's em.
  static float GetFontSize(float ASizeInPoints);

  TdxRect GetDrawingBounds(const TdxRect& ABounds) const override;
  // Rectangle bricks of an alpha colour; the empty colour becomes no colour.
  TdxOfficeRectBrick& PrintRectangle(const TdxRect& ABounds, TdxAlphaColor AColor);
  // A table's shading, in a brick of its own made before the rows of its cells.
  void PrintTableShading(const TdxRect& ABounds, TdxAlphaColor AColor);

  void ExportPage(TdxPage& APage) override;
  void ExportRow(TdxRow& ARow) override;
  void ExportTextBox(TdxTextBox& ABox) override { ExportTextLikeBox(ABox); }
  void ExportSpecialTextBox(TdxSpecialTextBox& ABox) override { ExportTextLikeBox(ABox); }
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox& ABox) override { ExportTextLikeBox(ABox); }
  void ExportHyphenBox(TdxHyphenBox& ABox) override { ExportTextLikeBox(ABox); }
  void ExportNumberingListBox(TdxNumberingListBox& ABox) override { ExportTextLikeBox(ABox); }
  void ExportLineNumberBox(TdxLineNumberBox& ABox) override { ExportTextLikeBox(ABox); }
  void ExportTabSpaceBox(TdxTabSpaceBox& ABox) override;
  // Turned content becomes one picture of its turned bounds, but for its text: a text
  // box's text is printed as text bricks turned with it, upright text as upright bricks.
  void ExportFloatingObjectBox(TdxFloatingObjectBox& ABox) override;
  void ExportInlinePictureBox(TdxInlinePictureBox& ABox) override;
  void ExportFloatingObjectPicture(TdxFloatingObjectBox& ABox, TdxPictureFloatingObjectContent& AContent) override;
  void ExportFloatingObjectShape(TdxFloatingObjectBox& ABox, TdxShape& AShape) override;
  void ExportFloatingObjectTextBox(TdxFloatingObjectBox& ABox, TdxTextBoxFloatingObjectContent& AContent,
                                   TdxDocumentLayout& ALayout) override;
  // A paragraph frame prints its shading and the text of its own layout.
  void ExportParagraphFrameShape(TdxParagraphFrameBox& AFrame) override;
  void ExportParagraphFrameTextBox(TdxParagraphFrameBox& AFrame, TdxDocumentLayout& ALayout) override;
  void ExportHighlightArea(const TdxHighlightArea& AArea) override;
  void ExportNoteSeparator(const TdxRect& ABounds) override;
  void ExportUnderlineBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) override;
  void ExportStrikeoutBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) override;
  void ExportTableRow(TdxTableRowViewInfoBase& ARow) override;
  void ExportTableCell(TdxTableCellViewInfo& ACell) override;
  // Solid parts become rectangle bricks, patterned and wavy lines line bricks.
  void ExportTableBorder(TdxTableBorderViewInfoBase& ABorder, const TdxRect& ACellBounds) override;
  void ExportTableBorderCorner(TdxCornerViewInfoBase& ACorner, int32_t AX, int32_t AY) override;

  // A text brick of AText in ABox's font and colour.
  void ExportBoxCore(TdxBox& ABox, const std::u16string& AText);
  // Text bricks of AText in AFontInfo, ABox placed as a row's text box, turned by ARotation.
  void ExportTextCore(const std::u16string& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABox,
                      TdxReportColor AColor, const TdxTextRotation& ARotation = {});
  // ABounds of a line moved below its pen offset and made at least the brick's least height.
  static TdxRect LineBrickBounds(TdxRect ALine, const TdxRect& AClip, int32_t APenOffset, int32_t APixel,
                                 int32_t APatternSize);

protected:
  // Lines never go through the bounded exporter's own pattern painters here.
  std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateHorizontalLinePainter() override { return nullptr; }
  std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateVerticalLinePainter() override { return nullptr; }

private:
  void ExportTextLikeBox(TdxBox& ABox) { ExportBoxCore(ABox, GetBoxText(ABox)); }
  // The text of a turned text box, turned with it.
  void ExportRotatedTextBoxText(TdxFloatingObjectBox& ABox);
  void ExportPictureCore(std::unique_ptr<TdxOfficeImage> AImage, const TdxRect& ABounds);
  void ExportPicture(TdxOfficeImage& AImage, const TdxRect& ABounds);
  void ExportChart(const TdxChart& AChart, const TdxRect& ABounds);
  // The box's turned shape and picture painted at 300 dots per inch, without the text.
  std::unique_ptr<TdxOfficeImage> CreateRotatedFloatingObjectBoxImage(TdxFloatingObjectBox& ABox,
                                                                      const TdxRect& ARotatedBounds);
  template <class TLine>
  void ExportLineBoxCore(TdxLineBrick& ABrick, const TLine& ALine, const TdxUnderlineBox& ABox, TdxAlphaColor AColor);
  // AFontFile: the face of the glyphs when it is not the font's own.
  int32_t AddFontToPool(const TdxFontInfo& AFontInfo, TdxReportColor AColor, const std::string& AFontFile = {});
  const TdxTextViewInfo* MeasuredText(const std::u16string& AText, const TdxFontInfo& AFontInfo);
  void SetPageBackColor(TdxReport& AReport) const;

  TdxOfficeBrick* FPageCell = nullptr;
  TdxOfficeBrick* FContainerCell = nullptr;
  TdxBoxMeasurer* FMeasurer = nullptr;
  std::unique_ptr<TdxHorizontalPrinterCharacterLinePainter> FHorizontalPrinterLinePainter;
  std::unique_ptr<TdxVerticalPrinterCharacterLinePainter> FVerticalPrinterLinePainter;
  TdxReport* FReport = nullptr;
  // The font last added to the pool, with its index: neighbouring texts mostly share it.
  struct TPooledFont {
    const TdxReport* Report = nullptr;
    const TdxFontInfo* FontInfo = nullptr;
    TdxReportColor Color = 0;
    std::string FontFile;
    int32_t Index = -1;
  };
  TPooledFont FLastPooledFont;
  IdxPrintingPageSink* FPageSink = nullptr;
  // The content bounds of the text box being printed, whose rows print only within them.
  std::optional<TdxRect> FTextBoxBounds;
  // How the text of the turned text box being printed turns: about the box's centre.
  TdxTextRotation FTextRotation;
  bool FApplyBackgroundToEntirePage = false;
};
