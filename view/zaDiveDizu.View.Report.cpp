/*
 * Draws, measures out and rescales reports: a tree of cells and data items in report units,
 * painted on a platform canvas. DrawPage wraps that canvas in a render canvas that scales units to
 * pixels, then walks the page's cells twice, backgrounds first and content second. Each cell moves
 * the origin to its own corner, so its children are drawn in coordinates relative to it. Text
 * takes its fonts from a shared pool by index. Saves and restores must pair up along the walk, and
 * destroying the render canvas undoes those still open.
 */
#include "view/zaDiveDizu.View.Report.h"

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Canvas.h"

#include <algorithm>
#include <atomic>

namespace {

// The comparisons are strict, so rectangles that only share an edge do not meet: 0 to 10 and 10 to
// 20 fail on 10 < 10.
bool Meets(const TdxRect& A, const TdxRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

// Edges are converted one by one rather than as a position and a size, so two rectangles sharing
// an edge still share it afterwards. From 300 to 96 units per inch, an edge at 150 goes to 150 ×
// 96 ÷ 300 = 48.
TdxRect ConvertRect(const TdxRect& ARect, int32_t ANumerator, int32_t ADenominator) {
  const auto convert = [&](int32_t AValue) { return TdxRounding::MulDiv(AValue, ANumerator, ADenominator); };
  return {convert(ARect.Left), convert(ARect.Top), convert(ARect.Right), convert(ARect.Bottom)};
}

// One value for the whole process; it is atomic so that it can be switched while another thread
// draws.
std::atomic<bool> GSmoothlyStretchImages{false};

}  // namespace

// ---- colours and fonts ---------------------------------------------------------------

TdxReportColor TdxReportColors::FromAlphaColor(uint32_t AColor) {
  if (AColor == 0) return None;
  return ((AColor >> 16) & 0xFF) | (AColor & 0xFF00) | ((AColor & 0xFF) << 16);
}

// Alpha is set to 0xFF for each real colour, which keeps Black (0) apart from None: the first
// gives 0xFF000000, the second 0.
uint32_t TdxReportColors::ToAlphaColor(TdxReportColor AColor) {
  if (AColor == None) return 0;
  return 0xFF000000 | ((AColor & 0xFF) << 16) | (AColor & 0xFF00) | ((AColor >> 16) & 0xFF);
}

int32_t TdxReportFontPool::Add(const TdxReportFont& AFont) {
  // Neighbouring texts mostly share their font: the last one is looked at before the others.
  if (FLast < FFonts.size() && FFonts[FLast] == AFont) return static_cast<int32_t>(FLast);
  const auto found = std::find(FFonts.begin(), FFonts.end(), AFont);
  // When nothing is found the distance equals the current size, which is just the index push_back
  // is about to give the new font.
  FLast = static_cast<size_t>(found - FFonts.begin());
  if (found == FFonts.end()) FFonts.push_back(AFont);
  return static_cast<int32_t>(FLast);
}

// ---- the render canvas over the platform canvas --------------------------------------

TdxReportGraphicsCanvas::TdxReportGraphicsCanvas(TdxGPCanvas& ACanvas, const TdxReportFontPool& AFonts,
                                                 int32_t AUnitsPerInch)
    : FCanvas(ACanvas), FFonts(AFonts), FUnitsPerInch(AUnitsPerInch), FOldPageUnit(ACanvas.PageUnit()),
      FOldPageScale(ACanvas.PageScale()) {
  // With pixels as the page unit and a scale of 1, the world transform alone decides the size of a
  // report unit.
  FCanvas.SetPageUnit(TdxGraphicUnit::guPixel);
  FCanvas.SetPageScale(1);
  // This save comes before the scaling, so the destructor's last Restore takes the scaling away as
  // well. At 96 dpi and 300 units per inch the factor is 0.32, and 300 units cover 96 pixels.
  Save();
  FCanvas.MultiplyWorldTransform(
      TdxMatrix::Scaling(FCanvas.DpiX() / static_cast<float>(AUnitsPerInch), FCanvas.DpiY() / static_cast<float>(AUnitsPerInch)));
}

// Restores each level still open, including the constructor's own, and only then the page unit and
// scale.
TdxReportGraphicsCanvas::~TdxReportGraphicsCanvas() {
  while (FDepth > 0) Restore();
  FCanvas.SetPageUnit(FOldPageUnit);
  FCanvas.SetPageScale(FOldPageScale);
}

void TdxReportGraphicsCanvas::FillRect(const TdxRect& ABounds, TdxReportColor AColor) {
  if (AColor == TdxReportColors::None) return;
  const TdxGPSolidBrush brush(TdxReportColors::ToAlphaColor(AColor));
  FCanvas.FillRectangle(&brush, ToRectF(ABounds));
}

void TdxReportGraphicsCanvas::Polyline(const std::vector<TdxPoint>& APoints, TdxReportColor AColor, int32_t AWidth) {
  if (APoints.empty() || AColor == TdxReportColors::None) return;
  std::vector<TdxPointF> points;
  points.reserve(APoints.size());
  for (const TdxPoint& point : APoints) points.push_back({static_cast<float>(point.X), static_cast<float>(point.Y)});
  // A width of zero or less is drawn one report unit wide.
  const TdxGPPen pen(TdxReportColors::ToAlphaColor(AColor), static_cast<float>(std::max(AWidth, 1)));
  FCanvas.DrawLines(&pen, points);
}

void TdxReportGraphicsCanvas::ExtTextOut(const TdxRect& ABounds, const TdxReportFont& AFont,
                                         const std::vector<int32_t>& AWidths, const std::vector<uint16_t>& AGlyphs,
                                         const std::u16string& AText, const std::vector<int32_t>& AClusters) {
  // Glyphs and advances are used in pairs; the longer list is cut to the shorter, and with no
  // pairs nothing is drawn.
  const size_t count = std::min(AGlyphs.size(), AWidths.size());
  if (count == 0 || AFont.Color == TdxReportColors::None) return;
  TdxGlyphRunData run;
  run.FontFile = AFont.FontFile;
  // Points become report units at 72 to the inch: 12 points at 300 units per inch are 12 × 300 ÷
  // 72 = 50.
  run.Size = AFont.Size * static_cast<float>(FUnitsPerInch) / 72;
  run.Color = TdxReportColors::ToAlphaColor(AFont.Color);
  // The run starts on the baseline, not at the top of the text. With a size of 50 and an ascent of
  // 0.8, bounds whose top is 100 put the baseline at 140.
  run.Origin = {static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top) + AFont.Ascent * run.Size};
  run.Glyphs.assign(AGlyphs.begin(), AGlyphs.begin() + static_cast<std::ptrdiff_t>(count));
  run.Advances.assign(AWidths.begin(), AWidths.begin() + static_cast<std::ptrdiff_t>(count));
  // The text goes along only when each glyph drawn has its cluster; otherwise the run carries
  // glyphs alone.
  if (AClusters.size() >= count) {
    run.Text = AText;
    run.Clusters.assign(AClusters.begin(), AClusters.begin() + static_cast<std::ptrdiff_t>(count));
  }
  FCanvas.DrawGlyphRun(run);
}

void TdxReportGraphicsCanvas::DrawPicture(TdxOfficeImage& AImage, const TdxRect& ABounds, bool ASmoothly) {
  // The smoothing mode belongs to the shared canvas, so it is put back on both ways out, the
  // exception included.
  const TdxSmoothingMode old = FCanvas.SmoothingMode();
  FCanvas.SetSmoothingMode(ASmoothly ? TdxSmoothingMode::AntiAlias : TdxSmoothingMode::None);
  try {
    FCanvas.DrawImage(AImage, ToRectF(ABounds));
  } catch (...) {
    FCanvas.SetSmoothingMode(old);
    throw;
  }
  FCanvas.SetSmoothingMode(old);
}

// Transform and clip are saved together and counted as one level; Restore takes them back in
// reverse order.
void TdxReportGraphicsCanvas::Save() {
  FCanvas.SaveWorldTransform();
  FCanvas.SaveClipRegion();
  ++FDepth;
}

void TdxReportGraphicsCanvas::Restore() {
  // A Restore with no level open does nothing, so the platform canvas's own saved states are not
  // touched.
  if (FDepth == 0) return;
  FCanvas.RestoreClipRegion();
  FCanvas.RestoreWorldTransform();
  --FDepth;
}

void TdxReportGraphicsCanvas::Translate(int32_t ADX, int32_t ADY) {
  FCanvas.TranslateWorldTransform(static_cast<float>(ADX), static_cast<float>(ADY));
}

// The centre is moved to the origin, the plane turned, and the centre moved back, so the centre
// itself stays in place. The result acts on top of the transform in force and lasts until the
// enclosing Restore.
void TdxReportGraphicsCanvas::Rotate(const TdxPoint& ACentre, float AAngleInDegrees) {
  const auto x = static_cast<float>(ACentre.X), y = static_cast<float>(ACentre.Y);
  FCanvas.MultiplyWorldTransform(
      TdxMatrix::Translation(-x, -y).Then(TdxMatrix::Rotation(AAngleInDegrees)).Then(TdxMatrix::Translation(x, y)));
}

void TdxReportGraphicsCanvas::IntersectClip(const TdxRect& ABounds) { FCanvas.IntersectClipRect(ToRectF(ABounds)); }

// ---- items -------------------------------------------------------------------------

void TAbstractdxReportItem::ConvertCoords(int32_t ANumerator, int32_t ADenominator) {
  FBoundsRect = ConvertRect(FBoundsRect, ANumerator, ADenominator);
}

TAbstractdxReportCellData::TAbstractdxReportCellData(TdxReportCell* AParent) : TAbstractdxReportItem(AParent) {}

// ARect and the item's bounds are both in the parent cell's coordinates, so they compare directly.
bool TAbstractdxReportCellData::IsDrawn(IdxReportRenderCanvas&, TdxReportRenderStages AStages,
                                        const TdxRect& ARect) const {
  return !AStages.Empty() && Meets(BoundsRect(), ARect);
}

// The base class paints only the background, and only in the first stage; derived classes add
// their content in the second.
void TAbstractdxReportCellData::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (AStages.Contains(TdxReportRenderStage::First) && !Transparent()) ACanvas.FillRect(BoundsRect(), Color());
}

TdxReportCellGraphic::TdxReportCellGraphic(TdxReportCell* AParent) : TAbstractdxReportCellData(AParent) {}
// Defined here because destroying the unique_ptr needs the complete TdxOfficeImage, which the
// header only declares.
TdxReportCellGraphic::~TdxReportCellGraphic() = default;

// Takes ownership and destroys the previous picture; null leaves the item without one.
void TdxReportCellGraphic::SetImage(std::unique_ptr<TdxOfficeImage> AImage) { FImage = std::move(AImage); }

// A background appears only when neither the picture nor the item is transparent. The picture
// waits for the second stage, so that later backgrounds cannot cover it.
void TdxReportCellGraphic::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (!FImageTransparent) TAbstractdxReportCellData::DrawContent(ACanvas, AStages);
  if (FImage && AStages.Contains(TdxReportRenderStage::Second))
    ACanvas.DrawPicture(*FImage, BoundsRect(), SmoothlyStretchImages());
}

bool TdxReportCellGraphic::SmoothlyStretchImages() { return GSmoothlyStretchImages; }
void TdxReportCellGraphic::SetSmoothlyStretchImages(bool AValue) { GSmoothlyStretchImages = AValue; }

// ---- cells ---------------------------------------------------------------------------

TdxReportCell::TdxReportCell(TdxReportCell* AParent) : TAbstractdxReportItem(AParent) {}
TdxReportCell::~TdxReportCell() = default;

// Sorts a read item into the list of its kind and takes ownership. An item of neither kind is
// destroyed on return.
void TdxReportCell::Adopt(std::unique_ptr<TAbstractdxReportItem> AItem) {
  if (auto* cell = dynamic_cast<TdxReportCell*>(AItem.get())) {
    AItem.release();
    FCells.emplace_back(cell);
  } else if (auto* data = dynamic_cast<TAbstractdxReportCellData*>(AItem.get())) {
    AItem.release();
    FDataItems.emplace_back(data);
  }
}

// Only direct children are moved; what lies deeper is placed relative to them and follows by
// itself.
void TdxReportCell::OffsetContent(int32_t ADX, int32_t ADY) {
  const auto move = [&](TAbstractdxReportItem& AItem) {
    const TdxRect r = AItem.BoundsRect();
    AItem.SetBoundsRect({r.Left + ADX, r.Top + ADY, r.Right + ADX, r.Bottom + ADY});
  };
  for (const auto& cell : FCells) move(*cell);
  for (const auto& item : FDataItems) move(*item);
}

void TdxReportCell::Draw(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  ACanvas.Save();
  try {
    // The move comes first because the clip, the background and the children all use coordinates
    // counted from this cell's corner. From here on the cell's own rectangle starts at 0, 0.
    ACanvas.Translate(BoundsRect().Left, BoundsRect().Top);
    const TdxRect origin{0, 0, Width(), Height()};
    if (FClipChildren) ACanvas.IntersectClip(origin);
    if (!Transparent() && AStages.Contains(TdxReportRenderStage::First)) ACanvas.FillRect(origin, Color());
    for (const auto& cell : FCells) cell->Draw(ACanvas, AStages);
    DrawNestedDataItems(ACanvas, origin, AStages);
  } catch (...) {
    // The level is closed on failure too, so the caller's origin and clip are back in force before
    // the exception goes on.
    ACanvas.Restore();
    throw;
  }
  ACanvas.Restore();
}

// Items wholly outside the cell's rectangle are skipped even when the cell does not clip its
// children.
void TdxReportCell::DrawNestedDataItems(IdxReportRenderCanvas& ACanvas, const TdxRect& AOriginRect,
                                        TdxReportRenderStages AStages) {
  for (const auto& item : FDataItems)
    if (item->IsDrawn(ACanvas, AStages, AOriginRect)) item->DrawContent(ACanvas, AStages);
}

// Children hold relative coordinates, so the same ratio applies at each level with no offset to
// add.
void TdxReportCell::ConvertCoords(int32_t ANumerator, int32_t ADenominator) {
  TAbstractdxReportItem::ConvertCoords(ANumerator, ADenominator);
  for (const auto& cell : FCells) cell->ConvertCoords(ANumerator, ADenominator);
  for (const auto& item : FDataItems) item->ConvertCoords(ANumerator, ADenominator);
}

// ---- the report ----------------------------------------------------------------------

TdxReport::TdxReport(int32_t AUnitsPerInch)
    : FUnitsPerInch(AUnitsPerInch), FRootCell(std::make_unique<TdxReportCell>(nullptr)) {
  FRootCell->SetTransparent(true);
}

TdxReport::~TdxReport() = default;

void TdxReport::PlacePage(TdxReportCell& APage, const TdxSize& ASize, const TdxReportPageSettings& ASettings) {
  // AddPage has already put the new cell under the root, so PageCount includes it and the previous
  // page is at PageCount() - 2. With pages 1000 high the tops run 0, 1000, 2000.
  const int32_t top = PageCount() > 1 ? Page(PageCount() - 2).BoundsRect().Bottom : 0;
  APage.SetBoundsRect(TdxRect::CreateSize(0, top, ASize.cx, ASize.cy));
  // One entry per page cell, in the same order; LoadFromStream refuses a report where the two
  // counts differ.
  FPageSettings.push_back(ASettings);
}

void TdxReport::DrawPage(int32_t AIndex, TdxGPCanvas& ACanvas) const { DrawPage(Page(AIndex), FFonts, ACanvas); }

void TdxReport::DrawPage(TdxReportCell& APage, const TdxReportFontPool& AFonts, TdxGPCanvas& ACanvas) const {
  TdxReportGraphicsCanvas canvas(ACanvas, AFonts, FUnitsPerInch);
  // Pages lie stacked under the root, so the page's own offset is taken off first. A page with its
  // top at 3300 is shifted by -3300, and its background and cells then start at 0 on the canvas.
  canvas.Translate(-APage.BoundsRect().Left, -APage.BoundsRect().Top);
  if (FPageBackground.Brush) canvas.FillRect(APage.BoundsRect(), FPageBackground.Color);
  // The whole page is walked once for each stage, so no cell's background can paint over content
  // drawn by an earlier cell.
  for (const TdxReportRenderStage stage : {TdxReportRenderStage::First, TdxReportRenderStage::Second})
    APage.Draw(canvas, TdxReportRenderStages{stage});
}

void TdxReport::ConvertUnits(int32_t ANewUnitsPerInch) {
  // The old unit is the divisor throughout, so FUnitsPerInch changes only after all coordinates
  // are converted. Going from 300 to 600, an edge at 150 moves to 300. Fonts are left alone
  // because their sizes are in points.
  FRootCell->ConvertCoords(ANewUnitsPerInch, FUnitsPerInch);
  for (TdxReportPageSettings& settings : FPageSettings) {
    settings.PaperSize = {TdxRounding::MulDiv(settings.PaperSize.cx, ANewUnitsPerInch, FUnitsPerInch),
                          TdxRounding::MulDiv(settings.PaperSize.cy, ANewUnitsPerInch, FUnitsPerInch)};
    settings.Margins = ConvertRect(settings.Margins, ANewUnitsPerInch, FUnitsPerInch);
  }
  FUnitsPerInch = ANewUnitsPerInch;
}
