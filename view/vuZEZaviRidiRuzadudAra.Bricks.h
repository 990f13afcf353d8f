#pragma once

// The bricks a printed document is made of: page and cell-row containers, filled
// rectangles, pictures, glyph runs and character lines, each drawing itself on the
// report's render canvas.

#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "view/zaDiveDizu.View.Report.h"

#include <string>
#include <vector>

// A container: one per layout page and one per exported table-cell row.
class TdxOfficeBrick : public TdxReportCell {
public:
  explicit TdxOfficeBrick(TdxReportCell* AParent);
  const char* ClassName() const override { return "TdxOfficeBrick"; }
  // Every data item, in order, draws its content for the stage.
  void DrawNestedDataItems(IdxReportRenderCanvas& ACanvas, const TdxRect& AOriginRect,
                           TdxReportRenderStages AStages) override;
};

class TdxOfficeRectBrick : public TAbstractdxReportCellData {
public:
  explicit TdxOfficeRectBrick(TdxReportCell* AParent);
  const char* ClassName() const override { return "TdxOfficeRectBrick"; }
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
};

class TdxOfficeImageBrick : public TdxReportCellGraphic {
public:
  explicit TdxOfficeImageBrick(TdxReportCell* AParent);
  const char* ClassName() const override { return "TdxOfficeImageBrick"; }
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
};

// A glyph run of the print layout's measurer: drawn as it was measured, never shaped again.
class TdxOfficeTextBrick : public TAbstractdxReportCellData {
public:
  static constexpr uint32_t DefaultDTFormat = 0x9000;

  explicit TdxOfficeTextBrick(TdxReportCell* AParent);
  const char* ClassName() const override { return "TdxOfficeTextBrick"; }
  const std::vector<uint16_t>& Glyphs() const { return FGlyphs; }
  const std::vector<int32_t>& GlyphWidths() const { return FGlyphWidths; }
  const std::u16string& Text() const { return FText; }
  const std::vector<int32_t>& Clusters() const { return FClusters; }
  // The glyphs with their advances and the first code unit in AText of each one's cluster.
  void SetText(std::u16string AText, std::vector<uint16_t> AGlyphs, std::vector<int32_t> AWidths,
               std::vector<int32_t> AClusters);
  void ClearText();
  bool HasText() const { return !FGlyphs.empty(); }
  uint32_t GetDefaultDTFormat() const { return DefaultDTFormat; }

  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
  void DrawText(IdxReportRenderCanvas& ACanvas);
  void ConvertCoords(int32_t ANumerator, int32_t ADenominator) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

private:
  std::vector<uint16_t> FGlyphs;
  std::vector<int32_t> FGlyphWidths;
  std::vector<int32_t> FClusters;
  std::u16string FText;
};

// A turn of text about a point, clockwise in degrees; none at 0.
struct TdxTextRotation {
  TdxPoint Centre;
  float Angle = 0;
};

// A glyph run turned about a point, as a chart's slanted labels are.
class TdxOfficeRotatedTextBrick final : public TdxOfficeTextBrick {
public:
  explicit TdxOfficeRotatedTextBrick(TdxReportCell* AParent);
  const char* ClassName() const override { return "TdxOfficeRotatedTextBrick"; }
  const TdxTextRotation& Rotation() const { return FRotation; }
  void SetRotation(const TdxTextRotation& ARotation) { FRotation = ARotation; }

  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
  void ConvertCoords(int32_t ANumerator, int32_t ADenominator) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

private:
  TdxTextRotation FRotation;
};

// A character line; this class draws nothing.
class TdxLineBrick : public TAbstractdxReportCellData {
public:
  explicit TdxLineBrick(TdxReportCell* AParent);
  const char* ClassName() const override { return "TdxLineBrick"; }
  // The line's least height in screen pixels.
  virtual int32_t GetPatternSize() const { return 0; }
  bool IsDrawn(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages, const TdxRect& ARect) const override;
  void DrawContent(IdxReportRenderCanvas&, TdxReportRenderStages) override {}

  // The brick of a line kind as a new child of AParent; kinds without a line give a plain line brick.
  static TdxLineBrick& CreateUnderlineBrick(TdxReportCell& AParent, TzaDiveDizuUnderlineType ALineType,
                                            bool AHorizontal);
  static TdxLineBrick& CreateStrikeoutBrick(TdxReportCell& AParent, TzaDiveDizuStrikeoutType ALineType);

protected:
  // The pen of a line: one screen pixel in the canvas's units, at least one unit.
  static int32_t LineThickness(const IdxReportRenderCanvas& ACanvas);
  // Lines draw with the content, over the rectangles laid down before them.
  static bool IsContentStage(TdxReportRenderStages AStages) { return AStages.Contains(TdxReportRenderStage::Second); }
};

// One bar, or two bars a third of the height each at the top and at two thirds.
class TdxSolidLineBrick final : public TdxLineBrick {
public:
  explicit TdxSolidLineBrick(TdxReportCell* AParent) : TdxLineBrick(AParent) {}
  const char* ClassName() const override { return "TdxSolidLineBrick"; }
  int32_t LineCount() const { return FLineCount; }
  void SetLineCount(int32_t AValue) { FLineCount = AValue; }
  int32_t GetPatternSize() const override { return 2 * FLineCount - 1; }
  // The bars inside the bounds.
  std::vector<TdxRect> Bars() const;
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

private:
  int32_t FLineCount = 1;
};

// Dashes and gaps, lengths in pixels at 96 per inch.
class TdxPatternLineBrick final : public TdxLineBrick {
public:
  explicit TdxPatternLineBrick(TdxReportCell* AParent) : TdxLineBrick(AParent) {}
  const char* ClassName() const override { return "TdxPatternLineBrick"; }
  bool Horizontal() const { return FHorizontal; }
  void SetHorizontal(bool AValue) { FHorizontal = AValue; }
  const std::vector<uint16_t>& Pattern() const { return FPattern; }
  void SetPattern(std::vector<uint16_t> AValue) { FPattern = std::move(AValue); }
  int32_t Thickness() const { return FThickness; }
  void SetThickness(int32_t AValue) { FThickness = AValue; }
  int32_t GetPatternSize() const override { return FThickness; }
  // The dashes inside the bounds at AUnitsPerInch.
  std::vector<TdxRect> Dashes(int32_t AUnitsPerInch) const;
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

private:
  bool FHorizontal = true;
  std::vector<uint16_t> FPattern;
  int32_t FThickness = 1;
};

// A zigzag wave.
class TdxWavyLineBrick : public TdxLineBrick {
public:
  explicit TdxWavyLineBrick(TdxReportCell* AParent) : TdxLineBrick(AParent) {}
  const char* ClassName() const override { return "TdxWavyLineBrick"; }
  bool Horizontal() const { return FHorizontal; }
  void SetHorizontal(bool AValue) { FHorizontal = AValue; }
  int32_t LineWidth() const { return FLineWidth; }
  void SetLineWidth(int32_t AValue) { FLineWidth = AValue; }
  int32_t GetPatternSize() const override { return 3; }
  // Steps of the band's thickness along it, alternating between its two edges.
  std::vector<TdxPoint> CalculatePoints(const TdxRect& ABounds) const;
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

private:
  bool FHorizontal = true;
  int32_t FLineWidth = 1;
};

// Two waves in the first half of the band, the second moved by half the band less one.
class TdxDoubleWavyLineBrick final : public TdxWavyLineBrick {
public:
  explicit TdxDoubleWavyLineBrick(TdxReportCell* AParent) : TdxWavyLineBrick(AParent) {}
  const char* ClassName() const override { return "TdxDoubleWavyLineBrick"; }
  int32_t GetPatternSize() const override { return 5; }
  // The two bands the waves run in.
  std::vector<TdxRect> WaveBands() const;
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
};
