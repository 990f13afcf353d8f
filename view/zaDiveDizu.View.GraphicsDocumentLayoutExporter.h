#pragma once

// The exporter that paints: every layout element becomes drawing on a painter.
// Formatting marks are the whitespace strategy's choice, single-character marks,
// pictures, tab leaders and character lines the adapter's, break marks the mark box
// exporters'. The screen exporter of the views draws text too small to read as
// hatch bars and draws spelling errors.

#include "view/zaDiveDizu.Platform.Win.Painter.h"
#include "view/zaDiveDizu.View.DocumentLayoutExporter.h"
#include "view/zaDiveDizu.View.TableBorderPainters.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TdxGraphicsDocumentLayoutExporter;
class TdxNumberingListBoxWithSeparator;
class TdxSimpleParagraph;
class TdxOfficeImage;

// Which formatting marks show: spaces, paragraph marks, tabs, separators, line breaks
// and break marks.
class TdxGraphicsDocumentLayoutExporterWhitespaceStrategy {
public:
  explicit TdxGraphicsDocumentLayoutExporterWhitespaceStrategy(TdxGraphicsDocumentLayoutExporter& AExporter)
      : FExporter(AExporter) {}
  virtual ~TdxGraphicsDocumentLayoutExporterWhitespaceStrategy() = default;

  virtual void ExportSpaceBox(TdxBox& ABox) = 0;
  virtual void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) = 0;
  virtual void ExportSectionMarkBox(TdxSectionMarkBox& ABox) = 0;
  virtual void ExportColumnBreakBox(TdxColumnBreakBox& ABox) = 0;
  virtual void ExportPageBreakBox(TdxPageBreakBox& ABox) = 0;
  virtual void ExportTabSpaceBox(TdxTabSpaceBox& ABox) = 0;
  virtual void ExportLineBreakBox(TdxLineBreakBox& ABox) = 0;
  virtual void ExportSeparatorBox(TdxSeparatorBox& ABox) = 0;
  virtual void ExportNumberingListBoxSeparator(TdxNumberingListBoxWithSeparator& ABox) = 0;

protected:
  TdxGraphicsDocumentLayoutExporter& Exporter() const { return FExporter; }

private:
  TdxGraphicsDocumentLayoutExporter& FExporter;
};

// Every mark.
class TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy
    : public TdxGraphicsDocumentLayoutExporterWhitespaceStrategy {
public:
  using TdxGraphicsDocumentLayoutExporterWhitespaceStrategy::TdxGraphicsDocumentLayoutExporterWhitespaceStrategy;
  void ExportSpaceBox(TdxBox& ABox) override;
  void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) override;
  void ExportSectionMarkBox(TdxSectionMarkBox& ABox) override;
  void ExportColumnBreakBox(TdxColumnBreakBox& ABox) override;
  void ExportPageBreakBox(TdxPageBreakBox& ABox) override;
  void ExportTabSpaceBox(TdxTabSpaceBox& ABox) override;
  void ExportLineBreakBox(TdxLineBreakBox& ABox) override;
  void ExportSeparatorBox(TdxSeparatorBox& ABox) override;
  void ExportNumberingListBoxSeparator(TdxNumberingListBoxWithSeparator& ABox) override;
};

// Only the marks the document's formatting-mark options make Visible; never line
// breaks or break marks.
class TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy final
    : public TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy {
public:
  using TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy;
  void ExportSpaceBox(TdxBox& ABox) override;
  void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) override;
  void ExportSectionMarkBox(TdxSectionMarkBox&) override {}
  void ExportColumnBreakBox(TdxColumnBreakBox&) override {}
  void ExportPageBreakBox(TdxPageBreakBox&) override {}
  void ExportTabSpaceBox(TdxTabSpaceBox& ABox) override;
  void ExportLineBreakBox(TdxLineBreakBox&) override {}
  void ExportSeparatorBox(TdxSeparatorBox& ABox) override;
  void ExportNumberingListBoxSeparator(TdxNumberingListBoxWithSeparator& ABox) override;

private:
  bool IsVisible(TzaDiveDizuFormattingMarkVisibility AValue) const {
    return AValue == TzaDiveDizuFormattingMarkVisibility::Visible;
  }
  const TdxSimpleFormattingMarkVisibilityOptions* Options() const;
  const TdxFormattingMarkVisibilityOptions* FullOptions() const;
};

// Pictures, tab leaders, the marks of tabs, separators and line breaks, and character lines.
class TdxGraphicsDocumentLayoutExporterAdapter {
public:
  virtual ~TdxGraphicsDocumentLayoutExporterAdapter() = default;
  virtual void ExportInlinePictureBox(TdxGraphicsDocumentLayoutExporter& AExporter, TdxInlinePictureBox& ABox) = 0;
  virtual void ExportTabSpaceBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxTabSpaceBox& ABox) = 0;
  virtual void ExportSeparatorBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxSeparatorBox& ABox) = 0;
  virtual void ExportLineBreakBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxLineBreakBox& ABox) = 0;
  virtual void ExportTabLeader(TdxGraphicsDocumentLayoutExporter& AExporter, TdxTabSpaceBox& ABox) = 0;
  virtual void ExportFloatingObjectPicture(TdxGraphicsDocumentLayoutExporter& AExporter, TdxFloatingObjectBox& ABox,
                                           TdxPictureFloatingObjectContent& AContent) = 0;
  virtual void ExportUnderlineBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, const TdxUnderline& AUnderline,
                                      const TdxUnderlineBox& ABox, TdxAlphaColor AColor) = 0;
  virtual void ExportStrikeoutBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, const TdxStrikeout& AStrikeout,
                                      const TdxUnderlineBox& ABox, TdxAlphaColor AColor) = 0;
};

class TdxWinFormsGraphicsDocumentLayoutExporterAdapter final : public TdxGraphicsDocumentLayoutExporterAdapter {
public:
  // The line-break arrow: fractions of the glyph square's width and height.
  static constexpr std::array<TdxPointF, 9> ArrowPointsTemplate{{{0, 0.6f},
                                                                 {0.35f, 0.35f},
                                                                 {0.3f, 0.55f},
                                                                 {0.8f, 0.55f},
                                                                 {0.8f, 0.1f},
                                                                 {0.9f, 0.1f},
                                                                 {0.9f, 0.65f},
                                                                 {0.3f, 0.65f},
                                                                 {0.35f, 0.85f}}};

  void ExportInlinePictureBox(TdxGraphicsDocumentLayoutExporter& AExporter, TdxInlinePictureBox& ABox) override;
  void ExportTabSpaceBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxTabSpaceBox& ABox) override {
    ExportSingleCharacterMarkBoxCore(AExporter, ABox);
  }
  void ExportSeparatorBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxSeparatorBox& ABox) override {
    ExportSingleCharacterMarkBoxCore(AExporter, ABox);
  }
  void ExportLineBreakBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxLineBreakBox& ABox) override;
  void ExportTabLeader(TdxGraphicsDocumentLayoutExporter& AExporter, TdxTabSpaceBox& ABox) override;
  void ExportFloatingObjectPicture(TdxGraphicsDocumentLayoutExporter& AExporter, TdxFloatingObjectBox& ABox,
                                   TdxPictureFloatingObjectContent& AContent) override;
  void ExportUnderlineBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, const TdxUnderline& AUnderline,
                              const TdxUnderlineBox& ABox, TdxAlphaColor AColor) override;
  void ExportStrikeoutBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, const TdxStrikeout& AStrikeout,
                              const TdxUnderlineBox& ABox, TdxAlphaColor AColor) override;

  // The arrow scaled into AGlyph.
  static std::vector<TdxPointF> ArrowPoints(const TdxRect& AGlyph);
  // AText's rectangle of ATextSize centred in ABox (integer halves).
  static TdxRect CenteredTextBounds(const TdxRect& ABox, const TdxSize& ATextSize);

private:
  void ExportSingleCharacterMarkBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxSingleCharacterMarkBox& ABox);
  void ExportInlinePictureBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, TdxInlinePictureBox& ABox,
                                  TdxOfficeImage& AImage, const TdxRect& ABounds, const TdxSize& AActualSize,
                                  TdxImageSizeMode ASizing);
  // Draws ALine of AKind (an underline or strikeout) into the box's bounds.
  template <class TLine>
  void ExportLineBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter, const TLine& ALine, const TdxUnderlineBox& ABox,
                         TdxAlphaColor AColor);
};

// A column, page or section break's text centred on its row with a dotted line to each side.
class TdxMarkBoxExporterBase {
public:
  explicit TdxMarkBoxExporterBase(TdxGraphicsDocumentLayoutExporter& AExporter) : FExporter(AExporter) {}
  virtual ~TdxMarkBoxExporterBase() = default;
  void Export(TdxBox& ABox, const TdxRect& ABounds);
  virtual std::u16string GetText() const = 0;
  virtual void DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) = 0;

  // The mark line: AHeight high from the middle of ABounds.
  static TdxRectF MarkLine(const TdxRect& ABounds, float ALeft, float ARight, float AHeight);

protected:
  TdxGraphicsDocumentLayoutExporter& Exporter() const { return FExporter; }

private:
  TdxGraphicsDocumentLayoutExporter& FExporter;
};

class TdxColumnBreakMarkBoxExporter final : public TdxMarkBoxExporterBase {
public:
  using TdxMarkBoxExporterBase::TdxMarkBoxExporterBase;
  std::u16string GetText() const override { return u"Column Break"; }
  void DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) override;
};

class TdxPageBreakMarkBoxExporter final : public TdxMarkBoxExporterBase {
public:
  using TdxMarkBoxExporterBase::TdxMarkBoxExporterBase;
  std::u16string GetText() const override { return u"Page Break"; }
  void DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) override;
};

// A double dotted line: 3 units above and 3 below the middle.
class TdxSectionBreakMarkBoxExporter final : public TdxMarkBoxExporterBase {
public:
  using TdxMarkBoxExporterBase::TdxMarkBoxExporterBase;
  std::u16string GetText() const override { return u"Section Break"; }
  void DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) override;
};

class TdxGraphicsDocumentLayoutExporter : public TdxBoundedDocumentLayoutExporter {
public:
  // The painter stays the caller's; the adapter becomes the exporter's.
  TdxGraphicsDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel, TdxPainter& APainter,
                                    std::unique_ptr<TdxGraphicsDocumentLayoutExporterAdapter> AAdapter,
                                    const TdxRect& ABounds, TdxTextColors* ATextColors);
  ~TdxGraphicsDocumentLayoutExporter() override;

  TdxPainter& GetPainter() const { return FPainter; }
  static TdxRectF ToRectF(const TdxRect& ABounds) {
    return {static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top), static_cast<float>(ABounds.Right),
            static_cast<float>(ABounds.Bottom)};
  }
  template <class T>
  static bool IsEmptyRect(const TdxRectT<T>& ABounds) {
    return ABounds.Width() <= 0 || ABounds.Height() <= 0;
  }
  void SetShowWhitespace(bool AValue) override;
  bool HidePartiallyVisibleRow() const { return FHidePartiallyVisibleRow; }
  void SetHidePartiallyVisibleRow(bool AValue) { FHidePartiallyVisibleRow = AValue; }
  bool DrawInactivePieceTableWithDifferentColor() const { return FDrawInactivePieceTableWithDifferentColor; }
  void SetDrawInactivePieceTableWithDifferentColor(bool AValue) { FDrawInactivePieceTableWithDifferentColor = AValue; }
  const TdxDocumentLayoutUnitConverter& UnitConverter() const;

  // ---- the clip is the painter's ------------------------------------------------
  TdxRectF GetClipBounds() const override { return FPainter.GetRectangularClipBounds(); }
  void SetClipBounds(const TdxRectF& AValue) override { FPainter.SetClipBounds(AValue); }
  bool IsValidBounds(const TdxRect& ABounds) const override;

  // ---- colours -------------------------------------------------------------------
  void FillRectangle(TdxAlphaColor AFillColor, const TdxRect& AActualContentBounds);
  TdxAlphaColor GetActualColor(TdxAlphaColor AColor) const;
  // True while another story than the one being exported is edited.
  bool ShouldGrayContent() const;
  TdxAlphaColor GetActualForeColor(const TdxBox& ABox, const TdxRect& ABounds) const;
  // The font cache's font for AName at ADoubleFontSize, regular.
  TdxFontInfo& GetFontInfo(const TdxString& AName, int32_t ADoubleFontSize) const;
  TdxSize MeasureString(const std::u16string& AText, const TdxFontInfo& AFontInfo) const;

  // ---- the walk's elements -------------------------------------------------------
  void ExportTextBox(TdxTextBox& ABox) override { ExportTextBoxCore(ABox); }
  void ExportSpecialTextBox(TdxSpecialTextBox& ABox) override { ExportTextBoxCore(ABox); }
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox& ABox) override { ExportTextBoxCore(ABox); }
  void ExportHyphenBox(TdxHyphenBox&) override {}
  void ExportNumberingListBox(TdxNumberingListBox& ABox) override;
  void ExportLineNumberBox(TdxLineNumberBox& ABox) override;
  void ExportInlinePictureBox(TdxInlinePictureBox& ABox) override { FAdapter->ExportInlinePictureBox(*this, ABox); }
  void ExportSpaceBox(TdxBox& ABox) override { FWhitespaceStrategy->ExportSpaceBox(ABox); }
  void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) override { FWhitespaceStrategy->ExportParagraphMarkBox(ABox); }
  void ExportSectionMarkBox(TdxSectionMarkBox& ABox) override { FWhitespaceStrategy->ExportSectionMarkBox(ABox); }
  void ExportColumnBreakBox(TdxColumnBreakBox& ABox) override { FWhitespaceStrategy->ExportColumnBreakBox(ABox); }
  void ExportPageBreakBox(TdxPageBreakBox& ABox) override { FWhitespaceStrategy->ExportPageBreakBox(ABox); }
  void ExportTabSpaceBox(TdxTabSpaceBox& ABox) override;
  void ExportLineBreakBox(TdxLineBreakBox& ABox) override { FWhitespaceStrategy->ExportLineBreakBox(ABox); }
  void ExportSeparatorBox(TdxSeparatorBox& ABox) override { FWhitespaceStrategy->ExportSeparatorBox(ABox); }
  void ExportUnderlineBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) override;
  void ExportStrikeoutBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) override;
  void ExportHighlightArea(const TdxHighlightArea& AArea) override;
  void ExportNoteSeparator(const TdxRect& ABounds) override;
  void ExportTableRow(TdxTableRowViewInfoBase& ARow) override;
  void ExportTableCell(TdxTableCellViewInfo& ACell) override;
  void ExportTableBorder(TdxTableBorderViewInfoBase& ABorder, const TdxRect& ACellBounds) override;
  void ExportTableBorderCorner(TdxCornerViewInfoBase& ACorner, int32_t AX, int32_t AY) override;
  void ExportFloatingObjectShape(TdxFloatingObjectBox& ABox, TdxShape& AShape) override;
  void ExportFloatingObjectPicture(TdxFloatingObjectBox& ABox, TdxPictureFloatingObjectContent& AContent) override {
    FAdapter->ExportFloatingObjectPicture(*this, ABox, AContent);
  }
  void ExportFloatingObjectTextBox(TdxFloatingObjectBox& ABox, TdxTextBoxFloatingObjectContent& AContent,
                                   TdxDocumentLayout& ALayout) override;
  void ExportParagraphFrameShape(TdxParagraphFrameBox& AFrame) override;
  void ExportParagraphFrameTextBox(TdxParagraphFrameBox& AFrame, TdxDocumentLayout& ALayout) override;
  bool IsAnchorVisible(const TdxTableCellVerticalAnchor& AAnchor) override;
  bool IsTableRowVisible(const TdxTableRowViewInfoBase& ARow) override;
  void FinishExport() override { FPainter.FinishPaint(); }

  // ---- what the strategies and the adapter call ------------------------------------
  void ExportSpaceBoxCore(TdxBox& ABox);
  void ExportParagraphMarkBoxCore(TdxParagraphMarkBox& ABox);
  void ExportSectionMarkBoxCore(TdxSectionMarkBox& ABox);
  void ExportColumnBreakBoxCore(TdxColumnBreakBox& ABox);
  void ExportPageBreakBoxCore(TdxPageBreakBox& ABox);
  TdxGraphicsDocumentLayoutExporterAdapter& Adapter() const { return *FAdapter; }
  using TdxBoundedDocumentLayoutExporter::HorizontalLinePainter;
  using TdxBoundedDocumentLayoutExporter::VerticalLinePainter;

  // A border painter for ABorder's style over AWrapper; none for invisible styles.
  static std::unique_ptr<TdxTableBorderPainter> CreateBorderPainter(IdxPainterWrapper& AWrapper,
                                                                    const TdxTableBorderViewInfoBase& ABorder);
  // AMarks repeated as many times as ABox's text has characters.
  std::u16string MarksOf(const TdxBox& ABox, char16_t AMark) const;
  // The paragraph of ABox ends a table cell.
  bool IsEndOfCellMark(const TdxParagraphMarkBox& ABox) const;

protected:
  std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateHorizontalLinePainter() override;
  std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateVerticalLinePainter() override;
  bool HasRotationTransform() const override { return FPainter.GetHasTransform(); }
  bool ShouldExportRow(TdxRow& ARow) override;
  bool ShouldExportRowBackground(TdxRow& ARow) const override;
  void ExportBackground(TdxRow& ARow) override;
  bool ExportRotatedContent(TdxFloatingObjectBox& ABox) override;
  using TdxBoundedDocumentLayoutExporter::ExportRotatedContent;

  virtual void ExportTextBoxCore(TdxBox& ABox);
  // The text of ABox in its font and actual fore colour within ABounds.
  void DrawBoxText(const TdxBox& ABox, const std::u16string& AText, const TdxRect& ABounds);
  void ExportMarkBoxCore(TdxBox& ABox, TdxMarkBoxExporterBase& AExporter);
  // Runs AExport under the clip narrowed to ABounds with APieceTable current; nothing
  // when the narrowed clip is empty.
  void ExportCompositeObject(const TdxRect& ABounds, TdxCustomPieceTable* APieceTable,
                             const std::function<void(const TdxRectF&)>& AExport);
  // A text box's story stands for the story its outermost box is anchored in, boxes nested in
  // boxes too.
  static const TdxCustomPieceTable* EffectivePieceTable(const TdxCustomPieceTable* APieceTable);

private:
  // A row of a frame's own layout outside table cells, as wide as the frame.
  struct TFrameRowBand {
    TdxRect Bounds;
    const TdxSimpleParagraph* Paragraph;
    int32_t RowIndex;
  };
  // The last column of a framed paragraph's own layout; none without one.
  static TdxColumn* FrameLayoutColumn(const TdxParagraphFrameBox& AFrame);
  // The first row reaches up to the frame's top, the last down to its bottom.
  static std::vector<TFrameRowBand> FrameRowBands(TdxColumn& AColumn, const TdxRect& AFrameBounds);
  void DrawParagraphBordersWithoutTableBounds(const TdxSimpleParagraph& AParagraph,
                                              const std::vector<TFrameRowBand>& ABands);
  // The paragraph's four borders around ABounds (layout units) and the joints between them.
  void DrawParagraphBordersWithCorners(const TdxSimpleParagraph& AParagraph, const TdxRect& ABounds);

  void ExportHighlightAreas(const TdxHighlightAreaCollection* AAreas);

  TdxPainter& FPainter;
  std::unique_ptr<TdxGraphicsDocumentLayoutExporterAdapter> FAdapter;
  std::unique_ptr<TdxGraphicsDocumentLayoutExporterWhitespaceStrategy> FWhitespaceStrategy;
  bool FHidePartiallyVisibleRow = false;
  bool FDrawInactivePieceTableWithDifferentColor = true;
};

// The views' exporter: text under the minimum readable height as hatch bars, spelling errors as waves.
class TdxScreenOptimizedGraphicsDocumentLayoutExporter : public TdxGraphicsDocumentLayoutExporter {
public:
  TdxScreenOptimizedGraphicsDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel, TdxPainter& APainter,
                                                   std::unique_ptr<TdxGraphicsDocumentLayoutExporterAdapter> AAdapter,
                                                   const TdxRect& ABounds, TdxTextColors* ATextColors,
                                                   float AScaleFactor);
  ~TdxScreenOptimizedGraphicsDocumentLayoutExporter() override;

  int32_t Pixel() const { return FPixel; }
  float ScaleFactor() const { return FScaleFactor; }
  const TdxGPPen& ErrorWavyLinePen() const { return *FErrorWavyLinePen; }
  // The underline colour of the registered spell checker, opaque red without one.
  static TdxAlphaColor ErrorUnderlineColor();

  bool ShouldOptimizeBox(const TdxBox& ABox) const { return ABox.Bounds().Height() < MinReadableTextHeight(); }
  void ExportBoxOptimized(const TdxBox& ABox);
  void ExportHyphenBox(TdxHyphenBox& ABox) override;
  void ExportNumberingListBox(TdxNumberingListBox& ABox) override;
  void ExportLineNumberBox(TdxLineNumberBox& ABox) override;
  void ExportSeparatorBox(TdxSeparatorBox& ABox) override;
  void ExportSpaceBox(TdxBox& ABox) override;
  void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) override;
  void ExportErrorBox(TdxErrorBox& AErrorBox) override;

protected:
  void ExportTextBoxCore(TdxBox& ABox) override;

private:
  int32_t FPixel;
  std::unique_ptr<TdxGPPen> FErrorWavyLinePen;
  float FScaleFactor;
};

// For views whose line numbers are not displayed.
class TdxScreenOptimizedGraphicsDocumentLayoutExporterNoLineNumbers final
    : public TdxScreenOptimizedGraphicsDocumentLayoutExporter {
public:
  using TdxScreenOptimizedGraphicsDocumentLayoutExporter::TdxScreenOptimizedGraphicsDocumentLayoutExporter;
  void ExportLineNumberBox(TdxLineNumberBox&) override {}
};
