/*
 * Draws pages for the screen, replacing boxes that ShouldOptimizeBox picks out with a hatched band
 * in the text's colour, which spares drawing their text. Most overrides make that one choice and
 * otherwise leave the box to the base exporter. Spelling errors are drawn here as well, with a pen
 * taken from the painter at construction and given back at destruction, so the painter must
 * outlive the exporter.
 */
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"

#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerCore.h"

#include <algorithm>
#include <cmath>

namespace {

// The check-as-you-type options of the registered spell checker; none without one.
TdxSpellCheckerCustomCheckAsYouTypeOptions* CheckAsYouTypeOptions() {
  // Null both when no checker is registered and when the checker gives no options; callers have a
  // default for that.
  IdxSpellChecker3* checker = TdxSpellCheckerInstance::ISpellChecker3();
  return checker ? checker->GetCheckAsYouTypeOptions() : nullptr;
}

// A BGR colour as opaque ARGB.
TdxAlphaColor OpaqueOf(uint32_t AColor) {
  // Swaps the outer bytes, keeps the middle one and sets alpha to full: 0x112233 becomes
  // 0xFF332211.
  return 0xFF000000 | ((AColor & 0xFF) << 16) | (AColor & 0xFF00) | ((AColor >> 16) & 0xFF);
}

// The spelling wave's pen: one layout unit wide, as many whole device pixels as that
// comes to at the view's scale (width 0 is one pixel). A fractional width would take the
// raster engine off its one-pixel line path, for most of the cost of painting a page.
float ErrorWavePenWidth(const TdxCustomDocumentModel& AModel, const TdxPainter& APainter, float AScaleFactor) {
  // How many device pixels one layout unit covers at the current scale.
  const float unit = AModel.LayoutUnitConverter().LayoutUnitsToPixelsF(1, static_cast<float>(APainter.GetDpiY())) *
                     AScaleFactor;
  const float pixels = std::round(unit);
  // Converts whole pixels back to layout units. At 2.6 pixels a unit, 3 pixels come to about 1.15
  // units, which the scale turns into 3 again; at 1.4 the result is 0, the one-pixel pen. The test
  // also keeps the division away from a unit of 0.
  return pixels <= 1 || unit <= 0 ? 0 : pixels / unit;
}

}  // namespace

// FPixel holds two pixels in layout units, rounded up, so 2.3 becomes 3. The pen's colour and
// width are fixed here for the exporter's whole life; a change of the checker's colour shows with
// the next exporter.
TdxScreenOptimizedGraphicsDocumentLayoutExporter::TdxScreenOptimizedGraphicsDocumentLayoutExporter(
    TdxCustomDocumentModel* ADocumentModel, TdxPainter& APainter,
    std::unique_ptr<TdxGraphicsDocumentLayoutExporterAdapter> AAdapter, const TdxRect& ABounds,
    TdxTextColors* ATextColors, float AScaleFactor)
    : TdxGraphicsDocumentLayoutExporter(ADocumentModel, APainter, std::move(AAdapter), ABounds, ATextColors),
      FPixel(static_cast<int32_t>(std::ceil(ADocumentModel->LayoutUnitConverter().PixelsToLayoutUnitsF(
          2, static_cast<float>(APainter.GetDpiY()))))),
      FErrorWavyLinePen(
          APainter.GetPen(ErrorUnderlineColor(), ErrorWavePenWidth(*ADocumentModel, APainter, AScaleFactor))),
      FScaleFactor(AScaleFactor) {}

TdxScreenOptimizedGraphicsDocumentLayoutExporter::~TdxScreenOptimizedGraphicsDocumentLayoutExporter() {
  GetPainter().ReleasePen(std::move(FErrorWavyLinePen));
}

// Runs while the constructor is still setting up members, so it must not read any. Opaque red
// serves when there are no options.
TdxAlphaColor TdxScreenOptimizedGraphicsDocumentLayoutExporter::ErrorUnderlineColor() {
  const TdxSpellCheckerCustomCheckAsYouTypeOptions* options = CheckAsYouTypeOptions();
  return options ? OpaqueOf(options->UnderlineColor()) : 0xFFFF0000;
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportBoxOptimized(const TdxBox& ABox) {
  TdxRect bounds = ABox.Bounds();
  bounds.Top += FPixel;
  // Trims the band at top and bottom so that neighbouring lines stay apart, but keeps it at least
  // 1 high. With FPixel 3, a box from 10 to 30 gives 13 to 27; one from 10 to 14 would turn inside
  // out and gives 13 to 14.
  bounds.Bottom = std::max(bounds.Top + 1, bounds.Bottom - FPixel);
  const TdxAlphaColor color =
      GetActualColor(ABox.GetActualForeColor(*PieceTable(), *TextColors(), TdxAlphaColors::Empty));
  // The transparent second colour lets the background show between the hatch lines, which makes
  // the band lighter than a solid bar.
  GetPainter().FillRectangle(TdxGPHatchBrush(color, TdxAlphaColors::Transparent), bounds);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportTextBoxCore(TdxBox& ABox) {
  if (ShouldOptimizeBox(ABox))
    ExportBoxOptimized(ABox);
  else
    TdxGraphicsDocumentLayoutExporter::ExportTextBoxCore(ABox);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportHyphenBox(TdxHyphenBox& ABox) {
  if (ShouldOptimizeBox(ABox)) ExportBoxOptimized(ABox);
}

// A list number follows the same choice as the text beside it, so the two switch to bands by the
// same test.
void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportNumberingListBox(TdxNumberingListBox& ABox) {
  if (ShouldOptimizeBox(ABox))
    ExportBoxOptimized(ABox);
  else
    TdxGraphicsDocumentLayoutExporter::ExportNumberingListBox(ABox);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportLineNumberBox(TdxLineNumberBox& ABox) {
  if (ShouldOptimizeBox(ABox))
    ExportBoxOptimized(ABox);
  else
    TdxGraphicsDocumentLayoutExporter::ExportLineNumberBox(ABox);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportSeparatorBox(TdxSeparatorBox& ABox) {
  if (ShouldOptimizeBox(ABox))
    ExportBoxOptimized(ABox);
  else
    TdxGraphicsDocumentLayoutExporter::ExportSeparatorBox(ABox);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportSpaceBox(TdxBox& ABox) {
  // An optimized space is left blank: it has no glyphs for a band to stand in for, and the gaps
  // keep words apart.
  if (!ShouldOptimizeBox(ABox)) TdxGraphicsDocumentLayoutExporter::ExportSpaceBox(ABox);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) {
  // Left out when optimized, as a band here would look like one more word at the end of the
  // paragraph.
  if (!ShouldOptimizeBox(ABox)) TdxGraphicsDocumentLayoutExporter::ExportParagraphMarkBox(ABox);
}

void TdxScreenOptimizedGraphicsDocumentLayoutExporter::ExportErrorBox(TdxErrorBox& AErrorBox) {
  const TdxRectF bounds = ToRectF(AErrorBox.ClipBounds());
  const TdxSpellCheckerCustomCheckAsYouTypeOptions* options = CheckAsYouTypeOptions();
  // The style is read for each error, unlike the pen. A straight line needs options that ask for
  // it; any other style, or no options at all, gives the wave, whose height is that of the error's
  // clip bounds.
  if (options && options->UnderlineStyle() == TdxSpellCheckerUnderlineStyle::usLine)
    HorizontalLinePainter().DrawLine(*FErrorWavyLinePen, bounds);
  else
    HorizontalLinePainter().DrawWaveUnderline(bounds, *FErrorWavyLinePen, bounds.Height());
}
