/*
 * Draws the boxes that need more than plain text: marks, line break arrows, tab leaders, pictures,
 * charts and the lines under or through text. The exporter calls in with a box; the methods here
 * turn its layout bounds into drawing bounds, the box methods give up if those are not valid, and
 * the drawing goes to the exporter's painter. Clip bounds are state shared with everything drawn
 * later, so a method that narrows them restores them even when drawing throws. Brushes taken from
 * the painter go back to it after use.
 */
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "foundation/dxFontHelpers.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "view/zaDiveDizu.View.ChartPainter.h"

#include <algorithm>

namespace {

// A chart draws itself into its box; false for any other picture.
bool PaintIfChart(TdxGraphicsDocumentLayoutExporter& AExporter, TdxOfficeImage& AImage, const TdxRect& ABounds) {
  // ChartOf gives null for a picture that is no chart. Nothing has been drawn then, and the caller
  // must draw the image itself.
  const TdxChart* chart = ChartOf(AImage);
  if (chart) PaintChart(AExporter.GetPainter(), *chart, ABounds, *AExporter.DocumentModel()->GetFontCache());
  return chart;
}

}  // namespace

// The template holds fractions of the glyph's size. In a glyph from (10, 20) to (30, 40), the
// point (0.5, 0.25) lands on (20, 25), so one template serves any size.
std::vector<TdxPointF> TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ArrowPoints(const TdxRect& AGlyph) {
  std::vector<TdxPointF> points;
  points.reserve(ArrowPointsTemplate.size());
  for (const TdxPointF& point : ArrowPointsTemplate)
    points.push_back({AGlyph.Left + AGlyph.Width() * point.X, AGlyph.Top + AGlyph.Height() * point.Y});
  return points;
}

TdxRect TdxWinFormsGraphicsDocumentLayoutExporterAdapter::CenteredTextBounds(const TdxRect& ABox,
                                                                             const TdxSize& ATextSize) {
  // Half the free space goes to the left and above, in whole units: text of 8 by 11 in a box of 20
  // by 30 at (0, 0) starts at (6, 9) and ends at (14, 20). For text larger than the box the free
  // space is negative, and the text sticks out on both sides instead.
  const int32_t left = ABox.Left + (ABox.Width() - ATextSize.cx) / 2;
  const int32_t top = ABox.Top + (ABox.Height() - ATextSize.cy) / 2;
  return {left, top, left + ATextSize.cx, top + ATextSize.cy};
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportSingleCharacterMarkBoxCore(
    TdxGraphicsDocumentLayoutExporter& AExporter, TdxSingleCharacterMarkBox& ABox) {
  const TdxRect bounds = AExporter.GetDrawingBounds(ABox.Bounds());
  if (!AExporter.IsValidBounds(bounds)) return;
  const TdxFontInfo& font = ABox.GetFontInfo(*AExporter.PieceTable());
  const std::u16string mark(1, ABox.GetMarkCharacter());
  // The mark is measured by itself because the box can be wider or taller than the character; its
  // bounds alone would not centre it.
  const TdxRect textBounds = CenteredTextBounds(bounds, AExporter.MeasureString(mark, font));
  AExporter.GetPainter().DrawString(mark, font, AExporter.GetActualForeColor(ABox, bounds), textBounds);
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportLineBreakBoxCore(
    TdxGraphicsDocumentLayoutExporter& AExporter, TdxLineBreakBox& ABox) {
  const TdxRect bounds = AExporter.GetDrawingBounds(ABox.Bounds());
  if (!AExporter.IsValidBounds(bounds)) return;
  // The arrow gets a square as wide as the box, centred in its height, so that a tall line does
  // not stretch it. A box 12 wide and 20 high has its glyph from 4 to 16 below the top.
  const int32_t top = bounds.Top + (bounds.Height() - bounds.Width()) / 2;
  const TdxRect glyph{bounds.Left, top, bounds.Right, top + bounds.Width()};
  TdxPainter& painter = AExporter.GetPainter();
  std::unique_ptr<TdxGPBrush> brush = painter.GetBrush(AExporter.GetActualForeColor(ABox, glyph));
  painter.FillPolygon(*brush, ArrowPoints(glyph));
  // The move leaves brush empty, so it must not be used after this.
  painter.ReleaseBrush(std::move(brush));
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportTabLeader(TdxGraphicsDocumentLayoutExporter& AExporter,
                                                                       TdxTabSpaceBox& ABox) {
  const TdxRect bounds = AExporter.GetDrawingBounds(ABox.Bounds());
  if (!AExporter.IsValidBounds(bounds)) return;
  // An empty text means the tab has no leader, and its space stays blank.
  const std::u16string text = TdxBoundedDocumentLayoutExporter::GetTabLeaderText(ABox);
  if (text.empty()) return;
  AExporter.GetPainter().DrawString(text, ABox.GetFontInfo(*AExporter.PieceTable()),
                                    AExporter.GetActualForeColor(ABox, bounds), bounds);
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportInlinePictureBox(
    TdxGraphicsDocumentLayoutExporter& AExporter, TdxInlinePictureBox& ABox) {
  // The checked cast is the guard for ExportInlinePictureBoxCore, which casts the same run without
  // a check.
  auto* run = dynamic_cast<TdxInlinePictureRun*>(ABox.GetRun(*AExporter.PieceTable()));
  if (!run) return;
  const TdxRect bounds = AExporter.GetDrawingBounds(ABox.Bounds());
  if (!AExporter.IsValidBounds(bounds)) return;
  const TdxDocumentModelUnitToLayoutUnitConverter& converter =
      AExporter.DocumentModel()->ToDocumentLayoutUnitConverter();
  const TdxSize modelSize = run->GetActualSize();
  // The run keeps its size in model units, while the painter works in layout units. This size
  // travels beside bounds because the sizing mode may place the picture in its box at another size
  // than the box has.
  const TdxSize actualSize{converter.ToLayoutUnits(modelSize.cx), converter.ToLayoutUnits(modelSize.cy)};
  TdxRow* row = AExporter.CurrentRow();
  // Without a row, or in a row at least as high as the picture, no clip is needed. A picture 240
  // high in a row of 200, as with an exact line height, goes on to the clipped path; at 240
  // against 240 it does not.
  if (!row || row->Bounds().Height() >= ABox.Bounds().Height()) {
    ExportInlinePictureBoxCore(AExporter, ABox, run->GetImage(), bounds, actualSize, run->GetSizing());
    return;
  }
  TdxPainter& painter = AExporter.GetPainter();
  // Intersecting with the current clip can narrow it but not widen it, so the picture stays inside
  // any outer limit, such as a table cell's. The old clip comes back for the restore.
  const TdxRectF oldClip = painter.ApplyClipBounds(
      TdxDocumentLayoutExporter::Intersect(painter.GetRectangularClipBounds(), TdxGraphicsDocumentLayoutExporter::ToRectF(AExporter.GetDrawingBounds(row->Bounds()))));
  try {
    ExportInlinePictureBoxCore(AExporter, ABox, run->GetImage(), bounds, actualSize, run->GetSizing());
  } catch (...) {
    // Restored on failure too; otherwise the boxes after this one would be cut to this row.
    painter.RestoreClipBounds(oldClip);
    throw;
  }
  painter.RestoreClipBounds(oldClip);
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportInlinePictureBoxCore(
    TdxGraphicsDocumentLayoutExporter& AExporter, TdxInlinePictureBox& ABox, TdxOfficeImage& AImage,
    const TdxRect& ABounds, const TdxSize& AActualSize, TdxImageSizeMode ASizing) {
  TdxPainter& painter = AExporter.GetPainter();
  // The unchecked cast holds only for a box whose run is a picture run; ExportInlinePictureBox
  // makes sure of that first.
  auto* run = static_cast<TdxInlinePictureRun*>(ABox.GetRun(*AExporter.PieceTable()));
  // The fill comes before the picture so that it shows through transparent parts and does not
  // cover the image. An Empty colour stands for no fill.
  if (run->GetFillColor() != TdxAlphaColors::Empty) painter.FillRectangle(run->GetFillColor(), ABounds);
  if (!PaintIfChart(AExporter, AImage, ABounds)) painter.DrawImage(AImage, ABounds, AActualSize, ASizing);
  // The picture's hot zones (its selection handles) come here once views draw them.
  if (AExporter.ShouldGrayContent()) painter.FillRectangle(0x80FFFFFF, ABounds);
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportFloatingObjectPicture(
    TdxGraphicsDocumentLayoutExporter& AExporter, TdxFloatingObjectBox& ABox, TdxPictureFloatingObjectContent& AContent) {
  const TdxRect bounds = AExporter.GetDrawingBounds(ABox.ContentBounds());
  // An object with no width or no height is skipped, as there is nothing to scale the picture
  // into.
  if (!AExporter.IsValidBounds(bounds) || bounds.Width() == 0 || bounds.Height() == 0) return;
  TdxPainter& painter = AExporter.GetPainter();
  if (!PaintIfChart(AExporter, AContent.Image(), bounds))
    painter.DrawImage(AContent.Image(), bounds, TdxImageSizeMode::Normal);
  // White at alpha 0x80, about half, laid over the finished picture: black turns to mid grey and
  // white stays white. Drawn before the picture it would have no such effect.
  if (AExporter.ShouldGrayContent()) painter.FillRectangle(0x80FFFFFF, bounds);
}

// Shared by underlines and strikeouts. TLine has to offer CalcLineBounds,
// CalcLinePenVerticalOffset and Draw; the template is instantiated by the two methods below it.
template <class TLine>
void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportLineBoxCore(TdxGraphicsDocumentLayoutExporter& AExporter,
                                                                         const TLine& ALine, const TdxUnderlineBox& ABox,
                                                                         TdxAlphaColor AColor) {
  TdxPainter& painter = AExporter.GetPainter();
  const TdxRect clipLine = AExporter.GetDrawingBounds(ALine.CalcLineBounds(ABox.ClipBounds(), ABox.UnderlineThickness()));
  const TdxRectF current = painter.GetRectangularClipBounds();
  // Just the left and right edges come from the box. Top and bottom stay those of the current
  // clip, so a thick or wavy line is not shaved off. With a clip of 0 to 600 across and a box from
  // 100 to 250, the line shows from 100 to 250.
  const TdxRectF narrowed = TdxDocumentLayoutExporter::Intersect(
      current, {static_cast<float>(clipLine.Left), current.Top, static_cast<float>(clipLine.Right), current.Bottom});
  TdxRect line = ALine.CalcLineBounds(ABox.UnderlineBounds(), ABox.UnderlineThickness());
  // The pen offset is worked out in layout coordinates, before the change to drawing bounds. The
  // cast drops the fraction, so 1.7 moves the line by 1. Top and bottom move together, which keeps
  // the height.
  const int32_t penOffset = static_cast<int32_t>(ALine.CalcLinePenVerticalOffset(TdxGraphicsDocumentLayoutExporter::ToRectF(line)));
  line.Top += penOffset;
  line.Bottom += penOffset;
  line = AExporter.GetDrawingBounds(line);
  const TdxRectF oldClip = painter.ApplyClipBounds(narrowed);
  try {
    ALine.Draw(AExporter, TdxGraphicsDocumentLayoutExporter::ToRectF(line), AColor);
  } catch (...) {
    // Puts the outer clip back before the error goes on, or later text would be limited to this
    // line's width.
    painter.RestoreClipBounds(oldClip);
    throw;
  }
  painter.RestoreClipBounds(oldClip);
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportUnderlineBoxCore(
    TdxGraphicsDocumentLayoutExporter& AExporter, const TdxUnderline& AUnderline, const TdxUnderlineBox& ABox,
    TdxAlphaColor AColor) {
  ExportLineBoxCore(AExporter, AUnderline, ABox, AColor);
}

void TdxWinFormsGraphicsDocumentLayoutExporterAdapter::ExportStrikeoutBoxCore(
    TdxGraphicsDocumentLayoutExporter& AExporter, const TdxStrikeout& AStrikeout, const TdxUnderlineBox& ABox,
    TdxAlphaColor AColor) {
  ExportLineBoxCore(AExporter, AStrikeout, ABox, AColor);
}
