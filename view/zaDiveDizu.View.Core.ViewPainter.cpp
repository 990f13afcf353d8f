/*
 * Paints a view's visible pages: paper, page content, selection, non-printing marks, carets and
 * decorators. The paint pass brackets the whole paint with the inner control's rendering calls,
 * moves the origin to the view's bounds and updates the selection layout before the pages are
 * drawn. The view painter then works in two phases, first in layout units and then in pixels. Both
 * phases share the current graphics and the horizontal scroll offset, which the first phase stores
 * and the second reads. Each page gets its own world transform and clip, and both are put back
 * before the painter moves on.
 */
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.Api.Layout.Painters.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include <algorithm>
#include <cmath>

namespace {

// A float holds whole numbers exactly up to 16,777,216. Beyond that a coordinate may shift:
// 16,777,217 becomes 16,777,216.
TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

TdxRectF IntersectRect(const TdxRectF& A, const TdxRectF& B) {
  return TdxDocumentLayoutExporter::Intersect(A, B);
}

// The world transform in force when it starts comes back when it ends, also on failure.
class TdxWorldTransformScope {
public:
  // The matrix is copied here, so later changes to the graphics' transform do not touch the saved
  // one.
  explicit TdxWorldTransformScope(TdxGraphics& AGraphics) : FGraphics(AGraphics), FSaved(AGraphics.WorldTransform()) {}
  ~TdxWorldTransformScope() { FGraphics.SetWorldTransform(FSaved); }
  // A copy would put the same matrix back a second time, at the end of its own lifetime, and could
  // undo a transform set in between.
  TdxWorldTransformScope(const TdxWorldTransformScope&) = delete;
  TdxWorldTransformScope& operator=(const TdxWorldTransformScope&) = delete;
  // Lets a caller build a page transform on top of the matrix that was in force at the start, as
  // DrawAtPageCore does.
  const TdxMatrix& Saved() const { return FSaved; }

private:
  TdxGraphics& FGraphics;
  TdxMatrix FSaved;
};

// The rows a page paint may skip lie wholly outside the clip, widened up and down by half
// an inch: ink that leaves its row (tall glyphs under exact line spacing, waves, raised
// text) still reaches the repainted area from a row just outside it.
TdxRect VisibleRowBounds(const TdxRectF& AClip, const TdxDocumentLayoutUnitConverter& AConverter) {
  // The margin is added only above and below; left and right are just rounded outwards. With a
  // margin of 150, a clip from 1000.5 to 2000.2 gives floor(850.5) = 850 and ceil(2150.2) = 2151,
  // so rounding never cuts off part of the widened area.
  const auto margin = static_cast<float>(AConverter.DocumentsToLayoutUnits(150));
  return {static_cast<int32_t>(std::floor(AClip.Left)), static_cast<int32_t>(std::floor(AClip.Top - margin)),
          static_cast<int32_t>(std::ceil(AClip.Right)), static_cast<int32_t>(std::ceil(AClip.Bottom + margin))};
}

}  // namespace

// ---- TzaDiveDizuViewBackgroundPainter ----------------------------------------------------

TdxAlphaColor TzaDiveDizuViewBackgroundPainter::GetActualPageBackColor() const {
  // The document's own colour wins only when the document both displays its background and has a
  // colour set. If either is lacking, the view's back colour is the paper colour. DrawEmptyPage
  // and DrawPageContent both ask here, so the paper and the text colours chosen against it agree.
  const TdxDocumentProperties& properties = FView.DocumentModel().DocumentProperties();
  if (properties.GetDisplayBackgroundShape() && properties.GetPageBackColor() != TdxAlphaColors::Empty)
    return properties.GetPageBackColor();
  return FView.BackColor();
}

const TdxLookAndFeelPainter* TzaDiveDizuViewBackgroundPainter::GetLookAndFeel() const {
  return FView.Control().GetLookAndFeel();
}

void TzaDiveDizuViewBackgroundPainter::Draw(TdxGraphics& AGraphics, const TdxRect& ABounds) {
  Fill(AGraphics, ABounds, DarkShadowColor);
}

void TzaDiveDizuViewBackgroundPainter::Fill(TdxGraphics& AGraphics, const TdxRect& ABounds, TdxAlphaColor AColor) {
  const TdxGPSolidBrush brush(AColor);
  AGraphics.FillRectangle(&brush, ToRectF(ABounds));
}

// ---- selection painters --------------------------------------------------------------------

namespace {

void DrawSelectionRectangle(TdxGraphics& AGraphics, TdxAlphaColor AColor, float AWidth, const TdxRect& ABounds) {
  const TdxGPColorPen pen(AColor, AWidth);
  AGraphics.DrawRectangle(&pen, ToRectF(ABounds));
}

void DrawSelectionLine(TdxGraphics& AGraphics, TdxAlphaColor AColor, float AWidth, const TdxPoint& AFrom,
                       const TdxPoint& ATo) {
  const TdxGPColorPen pen(AColor, AWidth);
  AGraphics.DrawLines(&pen, {{static_cast<float>(AFrom.X), static_cast<float>(AFrom.Y)},
                             {static_cast<float>(ATo.X), static_cast<float>(ATo.Y)}});
}

// Both selection painters fill through this helper and so share one selection colour; they differ
// in the colour and width of their outlines and lines.
void FillSelectionRectangle(TdxGraphics& AGraphics, const TdxRect& ABounds) {
  const TdxGPSolidBrush brush(TzaDiveDizuSelectionPainter::SelectionColor);
  AGraphics.FillRectangle(&brush, ToRectF(ABounds));
}

}  // namespace

void TdxSemitransparentSelectionPainter::FillRectangle(const TdxRect& ABounds) {
  FillSelectionRectangle(Graphics(), ABounds);
}

void TdxSemitransparentSelectionPainter::DrawRectangle(const TdxRect& ABounds) {
  DrawSelectionRectangle(Graphics(), SelectionColor, 1, ABounds);
}

void TdxSemitransparentSelectionPainter::DrawLine(const TdxPoint& AFrom, const TdxPoint& ATo) {
  DrawSelectionLine(Graphics(), SelectionColor, 1, AFrom, ATo);
}

void TdxRectangularObjectSelectionPainter::FillRectangle(const TdxRect& ABounds) {
  FillSelectionRectangle(Graphics(), ABounds);
}

void TdxRectangularObjectSelectionPainter::DrawRectangle(const TdxRect& ABounds) {
  DrawSelectionRectangle(Graphics(), ShapeBorderColor, ShapeBorderWidth, ABounds);
}

void TdxRectangularObjectSelectionPainter::DrawLine(const TdxPoint& AFrom, const TdxPoint& ATo) {
  DrawSelectionLine(Graphics(), ShapeBorderColor, ShapeBorderWidth, AFrom, ATo);
}

// ---- TzaDiveDizuViewPainter --------------------------------------------------------------------

TzaDiveDizuViewPainter::TzaDiveDizuViewPainter(TzaDiveDizuView& AView) : FView(AView) {}

TzaDiveDizuViewPainter::~TzaDiveDizuViewPainter() = default;

IzaDiveDizuControl& TzaDiveDizuViewPainter::Control() const { return FView.Control(); }

// Runs the layout-unit phase and then the pixel phase. The order matters twice over: the marks of
// the second phase land on top of the page content, and that phase reads the scroll offset stored
// by BeginDraw. EndDraw clears the graphics pointer but leaves the offset in place.
void TzaDiveDizuViewPainter::Draw(TdxGraphics& AGraphics, IdxCustomMarkExporter* ACustomMarkExporter) {
  BeginDraw(AGraphics);
  TryFinally(
      [&] {
        // The paper is filled before the zoom modifier is set up because the pages' client bounds
        // are physical and already contain the zoom.
        DrawEmptyPages(AGraphics);
        // The pages' matrix: the view's scale, then the scroll offset, then what the graphics had.
        TdxWorldTransformScope pages(AGraphics);
        // Declared after the transform scope, so it is destroyed first and the scope has the last
        // word on the world transform.
        const TdxHdcZoomModifier zoom(AGraphics, FView.GetScaleFactor());
        // The matrix is read after the scale modifier has been applied and handed on by value of
        // the moment; each page then composes its transform with this one base instead of with the
        // previous page's.
        DrawPagesContent(AGraphics.WorldTransform());
      },
      [&] { EndDraw(); });
  BeginDrawInPixels(AGraphics);
  TryFinally([&] { DrawBoxesInPixels(ACustomMarkExporter); }, [&] { EndDrawInPixels(); });
}

// Prepares the state that the page methods read, so it must run before any of them. The selection
// painters are registered here because they are bound to the graphics of this paint.
void TzaDiveDizuViewPainter::BeginDraw(TdxGraphics& AGraphics) {
  FGraphics = &AGraphics;
  const TdxDocumentLayoutUnitConverter& converter = FView.GetLayoutUnitConverter();
  // Six device pixels, expressed in layout units and divided by the zoom, because the exporter
  // works in unzoomed page coordinates. At zoom 0.5 the threshold is twice that at 100 %, at zoom
  // 2 it is half.
  FMinReadableTextHeight =
      TdxRounding::Round(converter.PixelsToLayoutUnitsF(6, AGraphics.DpiY()) / FView.ZoomFactor());
  // Kept as 32 bits to match the rectangle coordinates it is subtracted from. It is physical, with
  // the zoom applied, like the pages' client bounds.
  FPhysicalLeftInvisibleWidth = static_cast<int32_t>(FView.GetPhysicalLeftInvisibleWidth());
  AddSelectionPainters(AGraphics);
  FOriginalTransform = AGraphics.WorldTransform();
}

// Puts back the transform saved by BeginDraw before dropping the pointer; after this the methods
// that use FGraphics need BeginDrawInPixels or another BeginDraw first.
void TzaDiveDizuViewPainter::EndDraw() {
  FGraphics->SetWorldTransform(FOriginalTransform);
  FGraphics = nullptr;
}

void TzaDiveDizuViewPainter::DrawEmptyPages(TdxGraphics& AGraphics) {
  TdxWorldTransformScope scope(AGraphics);
  // Scrolling to the right moves the pages to the left. A page whose client bounds start at 100 is
  // drawn at -200 when 300 units are hidden on the left.
  AGraphics.TranslateWorldTransform(static_cast<float>(-FPhysicalLeftInvisibleWidth), 0);
  TdxPageViewInfoCollection& infos = FView.GetPageViewInfos();
  for (int32_t i = 0; i < infos.GetCount(); ++i) DrawEmptyPage(AGraphics, *infos.GetItem(i));
}

void TzaDiveDizuViewPainter::DrawEmptyPage(TdxGraphics& AGraphics, TdxPageViewInfo& APageViewInfo) {
  TdxAlphaColor paper = FView.BackColor();
  // The control may have no background painter; the view's back colour then serves as paper.
  // DrawPageContent makes the same choice and has to stay in step with this one.
  if (TzaDiveDizuViewBackgroundPainter* background = Control().GetBackgroundPainter())
    paper = background->GetActualPageBackColor();
  const TdxGPSolidBrush brush(paper);
  AGraphics.FillRectangle(&brush, ToRectF(APageViewInfo.ClientBounds()));
}

std::unique_ptr<TdxPainter> TzaDiveDizuViewPainter::CreateDocumentPainter(TdxGraphics& AGraphics) const {
  // The painter is given the measurer's own text cache, so drawing and measuring work from the
  // same cached text information.
  TdxBoxMeasurer& measurer = Control().GetInnerControl()->GetMeasurer();
  return std::make_unique<TzaDiveDizuGdiPainter>(AGraphics, measurer.TextViewInfoCache(),
                                                 FView.GetLayoutUnitConverter());
}

void TzaDiveDizuViewPainter::DrawPagesContent(const TdxMatrix& AMatrix) {
  // One painter serves all pages of this phase. Its clip bounds belong to a single page's
  // coordinates, which is why DrawPageContentAt sets them again for each page.
  const std::unique_ptr<TdxPainter> painter = CreateDocumentPainter(*FGraphics);
  TdxPageViewInfoCollection& infos = FView.GetPageViewInfos();
  for (int32_t i = 0; i < infos.GetCount(); ++i) DrawPageContentAt(*infos.GetItem(i), *painter, AMatrix);
}

void TzaDiveDizuViewPainter::DrawPageContentAt(TdxPageViewInfo& APageViewInfo, TdxPainter& APainter,
                                               const TdxMatrix& AMatrix) {
  TdxWorldTransformScope scope(*FGraphics);
  // The page's own transform comes first and the shared base second. The transform must be in
  // place before the clip is read below, since the clip bounds are expressed in the coordinates
  // then in force.
  FGraphics->SetWorldTransform(FView.CreateTransformMatrix(APageViewInfo.ClientBounds()).Then(AMatrix));
  const TdxRect& client = APageViewInfo.ClientBounds();
  // The origin carries the same scroll shift as the paper: a client left of 100 with 30 units
  // hidden gives 70. The vertical position needs no correction of this kind.
  const TdxHdcOriginModifier origin(*FGraphics, {client.Left - FPhysicalLeftInvisibleWidth, client.Top},
                                    FView.GetScaleFactor(), TdxHdcOriginModifier::TMode::Combine);
  // The clip in force is read in this page's coordinates; the painter's own copy was taken under another transform.
  FGraphics->SaveClipRegion();
  APainter.SetClipBounds(
      IntersectRect(ToRectF(FView.CalculatePageContentClipBounds(APageViewInfo)), FGraphics->ClipBounds()));
  TryFinally(
      [&] {
        // Content first, selection second: the semitransparent selection has to lie over the text.
        // Both run under this page's transform and clip.
        DrawPageContent(APageViewInfo, APainter);
        DrawPageSelection(APageViewInfo);
      },
      [&] { FGraphics->RestoreClipRegion(); });
}

TdxRect TzaDiveDizuViewPainter::GetPageBounds(const TdxPageViewInfo& APageViewInfo) const {
  return APageViewInfo.Page()->Bounds();
}

// Exports one page through a page painter that a handler of the before-paint event can replace.
// The painter's clip must already be set for this page, because the range of visible rows is
// derived from it.
void TzaDiveDizuViewPainter::DrawPageContent(TdxPageViewInfo& APageViewInfo, TdxPainter& APainter) {
  TdxDocumentModel& model = FView.DocumentModel();
  TzaDiveDizuViewBackgroundPainter* background = Control().GetBackgroundPainter();
  const TdxAlphaColor pageColor = background ? background->GetActualPageBackColor() : FView.BackColor();
  // The page colour is passed along so that text without a colour of its own can be matched to the
  // paper it is drawn on.
  TdxTextColors colors(pageColor, TdxAlphaColors::White, TdxAlphaColors::Black, TdxTextColors::DarkLimit);
  TdxScreenOptimizedGraphicsDocumentLayoutExporter exporter(
      &model, APainter, std::make_unique<TdxWinFormsGraphicsDocumentLayoutExporterAdapter>(),
      GetPageBounds(APageViewInfo), &colors, FView.GetScaleFactor());
  exporter.SetShowWhitespace(model.FormattingMarkVisibilityOptions().ShowHiddenText());
  exporter.SetMinReadableTextHeight(FMinReadableTextHeight);
  exporter.SetReadOnly(Control().GetReadOnly());
  exporter.SetVisibleBounds(VisibleRowBounds(APainter.GetRectangularClipBounds(), FView.GetLayoutUnitConverter()));

  TzaDiveDizuPagePainter pagePainter;
  const int32_t pageIndex = APageViewInfo.Page()->PageIndex();
  // The arguments start out with the local default painter. It is declared before them and so
  // lives as long as they refer to it.
  TzaDiveDizuBeforePagePaintEventArgs args(&pagePainter, pageIndex);
  Control().GetInnerControl()->RaiseBeforePagePaint(args);
  // Read only after the event has been raised, to pick up a handler's replacement. A null painter
  // leaves the page content undrawn, as does a missing document layout, but the export is still
  // finished below.
  TzaDiveDizuPagePainter* painter = args.Painter();
  TzaDiveDizuDocumentLayout* layout = Control().InternalGetDocumentLayout();
  if (painter && layout) DrawWithPagePainter(*painter, exporter, *APageViewInfo.Page(), *layout->GetPage(pageIndex));
  exporter.FinishExport();
}

// Lends the painter the exporter and the two forms of the page for one call of Draw. The exporter
// is a local of DrawPageContent, so these pointers are valid only until this method returns.
void TzaDiveDizuViewPainter::DrawWithPagePainter(TzaDiveDizuPagePainter& APainter, TdxDocumentLayoutExporter& AExporter,
                                                 TdxPage& AModelPage, TzaDiveDizuLayoutPage& APage) {
  APainter.SetExporter(&AExporter);
  APainter.SetModelPage(&AModelPage);
  APainter.SetPage(&APage);
  TryFinally([&] { APainter.Draw(); },
              [&] {
                // A handler's painter outlives this page: it must not keep this page's exporter.
                APainter.SetExporter(nullptr);
                APainter.SetModelPage(nullptr);
                APainter.SetPage(nullptr);
              });
}

// The semitransparent painter is the default; rectangular objects get one of their own with a
// distinct border. Both keep drawing on the graphics passed here.
void TzaDiveDizuViewPainter::AddSelectionPainters(TdxGraphics& AGraphics) {
  FSelectionPainters.AddDefault(std::make_unique<TdxSemitransparentSelectionPainter>(AGraphics));
  FSelectionPainters.Add<TdxRectangularObjectSelectionLayout>(
      std::make_unique<TdxRectangularObjectSelectionPainter>(AGraphics));
}

void TzaDiveDizuViewPainter::DrawPageSelection(TdxPageViewInfo& APageViewInfo) {
  // An invalid selection layout is skipped, not rebuilt: the paint pass updates it before any page
  // is drawn.
  if (!FView.HasSelection() || !FView.SelectionLayout().IsValid()) return;
  const std::unique_ptr<TdxSelectionLayoutItemList> items =
      FView.SelectionLayout().GetPageSelection(APageViewInfo.Page());
  // A page may have no selection items at all.
  if (!items) return;
  for (int32_t i = 0; i < items->Count(); ++i) {
    IdxSelectionLayoutItem& item = *items->GetItem(i);
    // The item decides what to draw and the painter how it looks; an item for which no painter is
    // found is left out.
    if (TzaDiveDizuSelectionPainter* painter = FSelectionPainters.Get(item)) item.Draw(*painter);
  }
}

// Starts the pixel phase. The transform is pushed here and popped by EndDrawInPixels, so the page
// loop in between may replace it freely without restoring it after each page.
void TzaDiveDizuViewPainter::BeginDrawInPixels(TdxGraphics& AGraphics) {
  FGraphics = &AGraphics;
  FGraphics->SaveWorldTransform();
  const float converterDpi = FView.GetLayoutUnitConverter().GetDpi();
  TdxMatrix transform = AGraphics.WorldTransform();
  // Only the offsets are converted, as they were set in layout units and will now be read as
  // pixels. With a converter at 300 dpi and a graphics at 96 dpi, an offset of 600 becomes 600 *
  // 96 / 300 = 192.
  transform.DX *= AGraphics.DpiX() / converterDpi;
  transform.DY *= AGraphics.DpiY() / converterDpi;
  FPixelsTransform = transform;
}

void TzaDiveDizuViewPainter::EndDrawInPixels() {
  FGraphics->RestoreWorldTransform();
  FGraphics = nullptr;
}

// Gives the page's top left corner in pixels, followed by the transform passed in. It holds no
// zoom: the client bounds are physical already, and anything given in page coordinates must be
// scaled by the caller.
TdxMatrix TzaDiveDizuViewPainter::PixelPageTransform(const TdxPageViewInfo& APageViewInfo,
                                                     const TdxMatrix& ASaved) const {
  const TdxDocumentLayoutUnitConverter& converter = FView.GetLayoutUnitConverter();
  const TdxRect& client = APageViewInfo.ClientBounds();
  const float dpiX = FGraphics->DpiX(), dpiY = FGraphics->DpiY();
  // Rounded once, after the subtraction, so that the page starts on a whole pixel and rounding
  // errors do not add up. From 300 to 96 dpi, a left of 100 with 30 hidden gives 32 - 9.6 = 22.4,
  // hence 22.
  const float x = std::round(converter.LayoutUnitsToPixelsF(static_cast<float>(client.Left), dpiX) -
                             converter.LayoutUnitsToPixelsF(static_cast<float>(FPhysicalLeftInvisibleWidth), dpiX));
  const float y = std::round(converter.LayoutUnitsToPixelsF(static_cast<float>(client.Top), dpiY));
  return TdxMatrix::Translation(x, y).Then(ASaved);
}

void TzaDiveDizuViewPainter::DrawBoxesInPixels(IdxCustomMarkExporter* ACustomMarkExporter) {
  const TdxGraphicUnit oldUnit = FGraphics->PageUnit();
  const float oldScale = FGraphics->PageScale();
  // Unit and scale are switched before the painter is created and any clip is read, so that all of
  // them work in pixels. The old values are put back at the end because the graphics belongs to
  // the caller.
  FGraphics->SetPageUnit(TdxGraphicUnit::guPixel);
  FGraphics->SetPageScale(1);
  TryFinally(
      [&] {
        const TdxDocumentLayoutUnitConverter& converter = FView.GetLayoutUnitConverter();
        TdxGdiPlusPainter painter(*FGraphics);
        TdxWinFormsNotPrintableGraphicsBoxExporter exporter(&FView.DocumentModel(), ACustomMarkExporter, FView, painter);
        TdxPageViewInfoCollection& infos = FView.GetPageViewInfos();
        for (int32_t i = 0; i < infos.GetCount(); ++i) {
          TdxPageViewInfo& info = *infos.GetItem(i);
          // Set from the same base for every page, so the offsets of earlier pages do not
          // accumulate.
          FGraphics->SetWorldTransform(PixelPageTransform(info, FPixelsTransform));
          const TdxRect clip = FView.CalculatePageContentClipBounds(info);
          const float scale = FView.GetScaleFactor();
          // The clip comes in unzoomed page coordinates while the transform holds no zoom, so the
          // scale factor is applied here. At 300 to 96 dpi and a scale of 0.5, 300 units become 96
          // * 0.5 = 48 pixels.
          const auto pixels = [&](int32_t AValue, float ADpi) {
            return converter.LayoutUnitsToPixelsF(static_cast<float>(AValue), ADpi) * scale;
          };
          const TdxRectF pixelClip{pixels(clip.Left, FGraphics->DpiX()), pixels(clip.Top, FGraphics->DpiY()),
                                   pixels(clip.Right, FGraphics->DpiX()), pixels(clip.Bottom, FGraphics->DpiY())};
          FGraphics->SaveClipRegion();
          // Both rectangles are in this page's pixels by now: the clip in force is read after the
          // page transform was set.
          painter.SetClipBounds(IntersectRect(pixelClip, FGraphics->ClipBounds()));
          TryFinally([&] { exporter.ExportPage(info); }, [&] { FGraphics->RestoreClipRegion(); });
        }
      },
      [&] {
        FGraphics->SetPageUnit(oldUnit);
        FGraphics->SetPageScale(oldScale);
      });
}

void TzaDiveDizuViewPainter::DrawDecorators(TdxGraphics& AGraphics) {
  // Spares the cost of a painter when there are no decorators.
  if (FDecoratorPainters.empty()) return;
  TdxGdiPlusPainter painter(AGraphics);
  for (IdxDecoratorPainter* decorator : FDecoratorPainters) decorator->DrawDecorators(painter, FView.GetPageViewInfos());
}

// Runs ADraw in the coordinates of one page, for things drawn apart from the page content such as
// carets and drag lines. It uses the graphics passed in and asks the view for the scroll offset
// afresh, so it does not depend on BeginDraw and can be called outside Draw.
void TzaDiveDizuViewPainter::DrawAtPageCore(TdxGraphics& AGraphics, const TdxPageViewInfo& APageViewInfo,
                                            const std::function<void(TdxGraphics&)>& ADraw) {
  TdxWorldTransformScope scope(AGraphics);
  // Composed with the saved matrix, so whatever the caller had set up, such as the offset of the
  // view's bounds, still applies.
  AGraphics.SetWorldTransform(FView.CreateTransformMatrix(APageViewInfo.ClientBounds()).Then(scope.Saved()));
  const TdxRect& client = APageViewInfo.ClientBounds();
  const TdxHdcZoomModifier zoom(AGraphics, FView.GetScaleFactor());
  const TdxHdcOriginModifier origin(
      AGraphics, {client.Left - static_cast<int32_t>(FView.GetPhysicalLeftInvisibleWidth()), client.Top},
      FView.GetScaleFactor(), TdxHdcOriginModifier::TMode::Combine);
  ADraw(AGraphics);
}

void TzaDiveDizuViewPainter::DrawCaretAtPage(TdxGraphics& AGraphics, const TdxCaret& ACaret,
                                             const TdxPageViewInfo& APageViewInfo) {
  DrawAtPageCore(AGraphics, APageViewInfo, [&](TdxGraphics& AOn) { ACaret.Draw(AOn); });
}

// Draws so that a second call with the same points, under the same transform, erases the first. A
// caller that moves a line must therefore repeat the old position before drawing the new one.
void TzaDiveDizuViewPainter::DrawReversible(TdxGraphics& AGraphics, const std::vector<TdxPointF>& APoints) {
  // The previous raster operation is restored afterwards; otherwise later ordinary drawing would
  // be combined with the pixels beneath it.
  const TdxRasterOperation previous = AGraphics.RasterOperation();
  AGraphics.SetRasterOperation(TdxRasterOperation::NotXorPen);
  TryFinally(
      [&] {
        // A dotted pen one device pixel wide. The canvas's reversible mode is a plain XOR, under
        // which white inverts what lies beneath as not-XOR with black does.
        TdxGPColorPen pen(TdxAlphaColors::White, 0);
        pen.SetDashPattern({1, 1});
        AGraphics.DrawLines(&pen, APoints);
      },
      [&] { AGraphics.SetRasterOperation(previous); });
}

// AY is in page coordinates; the line spans the full width of the page's bounds. Calling again
// with the same AY removes it.
void TzaDiveDizuViewPainter::DrawReversibleHorizontalLineAtPage(TdxGraphics& AGraphics, int32_t AY,
                                                                const TdxPageViewInfo& APageViewInfo) {
  const TdxRect bounds = APageViewInfo.Page()->Bounds();
  const auto y = static_cast<float>(AY);
  DrawAtPageCore(AGraphics, APageViewInfo, [&](TdxGraphics& AOn) {
    DrawReversible(AOn, {{static_cast<float>(bounds.Left), y}, {static_cast<float>(bounds.Right), y}});
  });
}

void TzaDiveDizuViewPainter::DrawReversibleVerticalLineAtPage(TdxGraphics& AGraphics, int32_t AX,
                                                              const TdxPageViewInfo& APageViewInfo) {
  const TdxRect bounds = APageViewInfo.Page()->Bounds();
  const auto x = static_cast<float>(AX);
  DrawAtPageCore(AGraphics, APageViewInfo, [&](TdxGraphics& AOn) {
    DrawReversible(AOn, {{x, static_cast<float>(bounds.Top)}, {x, static_cast<float>(bounds.Bottom)}});
  });
}

void TzaDiveDizuViewPainter::DrawReversibleFrameAtPage(TdxGraphics& AGraphics, const TdxRect& ABounds,
                                                       const TdxPageViewInfo& APageViewInfo) {
  const TdxRectF r = ToRectF(ABounds);
  DrawAtPageCore(AGraphics, APageViewInfo, [&](TdxGraphics& AOn) {
    // The first corner is repeated as the fifth point because a polyline does not close itself.
    // Bounds of 10, 20, 110, 70 give (10,20), (110,20), (110,70), (10,70), (10,20).
    DrawReversible(AOn, {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Top}});
  });
}

void TzaDiveDizuViewPainter::DrawPageComment(TdxGraphics&, TdxPageViewInfo&) { throw TdxNotImplementedException(); }

void TzaDiveDizuViewPainter::DrawCommentsBackground(TdxGraphics&, TdxPageViewInfo&) {
  throw TdxNotImplementedException();
}

// ---- TzaDiveDizuViewPaintPass ---------------------------------------------------------------

void TzaDiveDizuViewPaintPass::Draw(TdxGraphics& AGraphics, TzaDiveDizuViewPainter& APainter, const TdxCaret* ACaret,
                                     IdxCustomMarkExporter* ACustomMarkExporter) {
  IdxInnerControl& inner = *FControl.GetInnerControl();
  TzaDiveDizuView& view = APainter.View();
  // Called ahead of the guarded part, so the matching end call is made only for a rendering that
  // has begun.
  inner.BeginDocumentRendering();
  TryFinally(
      [&] {
        {
          // The inner block ends the layout-unit modifier before the decorators are drawn; they
          // run outside it.
          const TdxGraphicsToLayoutUnitsModifier modifier(AGraphics, view.GetLayoutUnitConverter());
          const TdxRect bounds = view.GetBounds();
          // From here on, coordinates count from the top left corner of the view, not of the
          // control.
          AGraphics.TranslateWorldTransform(static_cast<float>(bounds.Left), static_cast<float>(bounds.Top));
          // Must precede the drawing of the pages, which pass over the selection while its layout
          // is invalid.
          view.SelectionLayout().Update();
          APainter.Draw(AGraphics, ACustomMarkExporter);
          // Carets come after the pages so that neither paper nor text covers them. Either may be
          // absent: DrawCaret accepts null.
          DrawCaret(AGraphics, APainter, ACaret);
          DrawCaret(AGraphics, APainter, FControl.GetDragCaret());
        }
        APainter.DrawDecorators(AGraphics);
      },
      [&] { inner.EndDocumentRendering(); });
}

void TzaDiveDizuViewPaintPass::DrawCaret(TdxGraphics& AGraphics, TzaDiveDizuViewPainter& APainter,
                                          const TdxCaret* ACaret) {
  if (!ACaret || ACaret->Hidden()) return;
  TdxCaretPosition& position = ACaret->GetCaretPosition(APainter.View());
  // The caret is drawn only when its position has a page view info, since its transform is built
  // from that page's client bounds.
  if (TdxPageViewInfo* page = position.PageViewInfo()) APainter.DrawCaretAtPage(AGraphics, *ACaret, *page);
}
