/*
 * Draws the marks that exist only on screen by walking a laid-out page and turning borders, rows
 * and boxes into pen strokes on a borrowed painter. Layout rectangles pass through
 * GetActualBounds, and lengths meant in pixels through PixelsToDrawingUnits; both are supplied by
 * the concrete subclass. Clip rectangles are converted in both directions, because callers work in
 * layout units while the painter holds zoomed pixels. Dot lines share the FLineWidth and FDotStep
 * fields, so SetDotSettings has to run before the first of them. In the WinForms class ExportPage
 * starts the walk and keeps the page's view info current while it lasts.
 */
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

// A missing border counts as invisible, so a cell side that has no border object still gets its
// grid line.
bool IsInvisibleBorder(const TdxBorderInfo* ABorder) {
  if (!ABorder) return true;
  const TdxBorderLineStyle style = ABorder->GetStyle();
  return style == TdxBorderLineStyle::Nil || style == TdxBorderLineStyle::None || style == TdxBorderLineStyle::Disabled;
}

// Gives the pen back also when drawing raises.
class TPenScope {
public:
  // The scope owns the pen but only refers to the painter, which must outlive it because the
  // destructor hands the pen back there.
  TPenScope(TdxPainter& APainter, std::unique_ptr<TdxGPPen> APen) : FPainter(APainter), FPen(std::move(APen)) {}
  ~TPenScope() { FPainter.ReleasePen(std::move(FPen)); }
  TPenScope(const TPenScope&) = delete;
  TPenScope& operator=(const TPenScope&) = delete;
  TdxGPPen& Pen() const { return *FPen; }

private:
  TdxPainter& FPainter;
  std::unique_ptr<TdxGPPen> FPen;
};

}  // namespace

// ---- bookmarks ---------------------------------------------------------------------------

std::vector<TdxPointF> TdxBookmarkBoxExporter::BracketPoints(float AX, float AY, float AHeight, bool AStart) const {
  // Insetting by half the pen keeps the stroke inside the text height and puts its outer edge on
  // AX. With pixels as units, AX 100, AY 20 and height 16, a start bracket runs (103,21), (99,21),
  // (99,35), (103,35); an end bracket has the same upright with its arms reaching left to 95.
  const float h = FExporter.PixelsToDrawingUnits(PenWidth) / 2;
  const float w = FExporter.PixelsToDrawingUnits(BookmarkBoxWidth) * (AStart ? 1 : -1);
  return {{AX - h + w, AY + h}, {AX - h, AY + h}, {AX - h, AY + AHeight - h}, {AX - h + w, AY + AHeight - h}};
}

void TdxBookmarkBoxExporter::Export(const TdxVisitableDocumentIntervalBox& ABox, bool AStart) {
  // The interval may be of another kind; those boxes leave no bracket.
  if (!dynamic_cast<const TdxBookmark*>(ABox.Interval())) return;
  TdxRow* row = FExporter.CurrentRow();
  if (!row || row->Boxes().IsEmpty()) return;
  // The bracket starts below the paragraph spacing kept in the row and ends at the first box's
  // bottom, which is why a row without boxes was turned away above. Left and right are equal since
  // only the position and the height matter.
  const int32_t top = row->Bounds().Top + row->SpaceBefore();
  const int32_t bottom = row->Boxes().First()->Bounds().Bottom;
  const TdxRectF line = FExporter.GetActualBounds({ABox.HorizontalPosition(), top, ABox.HorizontalPosition(), bottom});
  TdxPainter& painter = FExporter.Painter();
  const TPenScope pen(painter, painter.GetPen(ABox.Color(), PenWidth));
  painter.DrawLines(pen.Pen(), BracketPoints(line.Left, line.Top, line.Height(), AStart));
}

// ---- table grid lines ----------------------------------------------------------------------

std::vector<TdxPointF> TdxTableNotPrintableBorderExporter::BorderLine(uint8_t ABorderType, const TdxRectF& R) {
  // The sides are tested in a fixed order and the first match wins, so a type carrying both Left
  // and Top flags yields the left edge alone.
  if (ABorderType & TdxBorderTypes::Left) return {{R.Left, R.Top}, {R.Left, R.Bottom}};
  if (ABorderType & TdxBorderTypes::Right) return {{R.Right, R.Top}, {R.Right, R.Bottom}};
  if (ABorderType & TdxBorderTypes::Top) return {{R.Left, R.Top}, {R.Right, R.Top}};
  if (ABorderType & TdxBorderTypes::Bottom) return {{R.Left, R.Bottom}, {R.Right, R.Bottom}};
  return {};
}

void TdxTableNotPrintableBorderExporter::DrawBorder(const TdxTableBorderViewInfoBase& ABorder,
                                                    const TdxRect& ACellBounds) {
  const std::vector<TdxPointF> line = BorderLine(ABorder.GetBorderType(), FExporter.GetActualBounds(ACellBounds));
  if (line.empty()) return;
  TdxPainter& painter = FExporter.Painter();
  const TPenScope pen(painter, painter.GetPen(GridLineColor, FExporter.PixelsToDrawingUnits(PenWidth)));
  // Dash lengths count in pen widths; with a pen one pixel wide this gives dashes of 3 pixels and
  // gaps of 1.
  pen.Pen().SetDashPattern({FExporter.PixelsToDrawingUnits(3), FExporter.PixelsToDrawingUnits(1)});
  painter.DrawLines(pen.Pen(), line);
}

// ---- the exporter ---------------------------------------------------------------------------

TdxNotPrintableGraphicsBoxExporter::TdxNotPrintableGraphicsBoxExporter(TdxCustomDocumentModel* ADocumentModel,
                                                                       IdxCustomMarkExporter* ACustomMarkExporter,
                                                                       TzaDiveDizuView& AView, TdxPainter& APainter)
    : TdxDocumentLayoutExporter(ADocumentModel), FView(AView), FPainter(APainter),
      FCustomMarkExporter(ACustomMarkExporter),
      FTableBorderExporter(std::make_unique<TdxTableNotPrintableBorderExporter>(*this)) {
  FBookmarkExporter = CreateBookmarkBoxExporter();
}

TdxNotPrintableGraphicsBoxExporter::~TdxNotPrintableGraphicsBoxExporter() = default;

float TdxNotPrintableGraphicsBoxExporter::ScaleFactor() const { return FView.GetScaleFactor(); }

float TdxNotPrintableGraphicsBoxExporter::LayoutToPixels(float AValue, float ADpi) const {
  return DocumentModel()->LayoutUnitConverter().LayoutUnitsToPixelsF(AValue, ADpi) * ScaleFactor();
}

float TdxNotPrintableGraphicsBoxExporter::PixelsToLayout(float AValue, float ADpi) const {
  return DocumentModel()->LayoutUnitConverter().PixelsToLayoutUnitsF(AValue / ScaleFactor(), ADpi);
}

void TdxNotPrintableGraphicsBoxExporter::SetClipBounds(const TdxRectF& AValue) {
  // An infinite rectangle means no clipping. It goes through unconverted, as scaled edges might no
  // longer be recognised by IsInfinite.
  if (IsInfinite(AValue)) {
    FPainter.SetClipBounds(AValue);
    return;
  }
  const float dpiX = DocumentModel()->ScreenDpiX(), dpiY = DocumentModel()->ScreenDpiY();
  FPainter.SetClipBounds({LayoutToPixels(AValue.Left, dpiX), LayoutToPixels(AValue.Top, dpiY),
                          LayoutToPixels(AValue.Right, dpiX), LayoutToPixels(AValue.Bottom, dpiY)});
}

TdxRectF TdxNotPrintableGraphicsBoxExporter::GetClipBounds() const {
  const TdxRectF clip = FPainter.GetRectangularClipBounds();
  if (IsInfinite(clip)) return clip;
  const float dpiX = DocumentModel()->ScreenDpiX(), dpiY = DocumentModel()->ScreenDpiY();
  return {PixelsToLayout(clip.Left, dpiX), PixelsToLayout(clip.Top, dpiY), PixelsToLayout(clip.Right, dpiX),
          PixelsToLayout(clip.Bottom, dpiY)};
}

void TdxNotPrintableGraphicsBoxExporter::ExportColumn(TdxColumn& AColumn) {
  // Rows come first, so whatever the tables draw lies over the row marks.
  ExportRows(AColumn);
  ExportTables(AColumn);
}

void TdxNotPrintableGraphicsBoxExporter::ExportRowCore(TdxRow& ARow) {
  ExportRowBookmarkBoxes(ARow);
  // Range permissions and IME boxes draw nothing in this class; the empty virtuals keep their
  // place in the drawing order for subclasses.
  ExportRangePermissionBoxes(ARow);
  ExportImeBoxes(ARow);
  ExportHiddenTextBoxes(ARow);
  ExportSpecialTextBoxes(ARow);
}

void TdxNotPrintableGraphicsBoxExporter::ExportTableBorder(TdxTableBorderViewInfoBase& ABorder,
                                                           const TdxRect& ACellBounds) {
  // Table options belong to TdxDocumentModel, so a document of another model type shows no grid
  // lines.
  auto* model = dynamic_cast<TdxDocumentModel*>(DocumentModel());
  if (!model || model->TableOptions().GridLines() != TzaDiveDizuTableGridLinesVisibility::Visible) return;
  if (IsInvisibleBorder(ABorder.GetBorder())) FTableBorderExporter->DrawBorder(ABorder, ACellBounds);
}

bool TdxNotPrintableGraphicsBoxExporter::ExportRotatedContent(TdxFloatingObjectBox& ABox) {
  // The rotation turns about the box's centre, cut to a whole pixel: edges at 10 and 25 give 17.5
  // and then 17. Both scopes must stay alive until the base call has drawn the content.
  const TdxRectF bounds = GetActualBounds(ABox.Bounds());
  const TdxRotationTransformScope rotation(
      FPainter, {static_cast<int32_t>(bounds.Left + bounds.Width() / 2), static_cast<int32_t>(bounds.Top + bounds.Height() / 2)},
      ABox.RotationAngle());
  const TdxSmoothingModeScope smoothing(FPainter, rotation.Pushed());
  return TdxDocumentLayoutExporter::ExportRotatedContent(ABox);
}

void TdxNotPrintableGraphicsBoxExporter::ExportFloatingObjectTextBox(TdxFloatingObjectBox& ABox,
                                                                     TdxTextBoxFloatingObjectContent& AContent,
                                                                     TdxDocumentLayout& ALayout) {
  const TdxRect& content = ABox.ContentBounds();
  // The intersection is taken in layout units, which is why GetClipBounds converts the painter's
  // clip back first. An empty result means that nothing of the text box can show.
  const TdxRectF clip = IntersectClipBounds(
      GetClipBounds(), {static_cast<float>(content.Left), static_cast<float>(content.Top),
                        static_cast<float>(content.Right), static_cast<float>(content.Bottom)});
  TdxPage* page = ALayout.Pages().First();
  if (!page || clip.Width() <= 0 || clip.Height() <= 0) return;
  TdxRectF oldClip;
  ApplyClipBounds(clip, oldClip);
  // The old clip must return even when drawing raises; otherwise everything drawn later would stay
  // confined to this text box.
  try {
    ExportTextBoxPage(*page, AContent.TextBox().PieceTable());
  } catch (...) {
    RestoreClipBounds(oldClip);
    throw;
  }
  RestoreClipBounds(oldClip);
}

void TdxNotPrintableGraphicsBoxExporter::SetDotSettings() {
  FLineWidth = PixelsToDrawingUnits(0.5f);
  FDotStep = PixelsToDrawingUnits(3);
}

void TdxNotPrintableGraphicsBoxExporter::ExportHiddenTextBoxes(TdxRow& ARow) {
  const TdxHiddenTextUnderlineBoxCollection* boxes = ARow.GetInnerHiddenTextBoxes();
  if (!boxes || boxes->empty()) return;
  // Both dot fields start at zero, and the dot loops return at once on a zero step, so they are
  // set before any line is drawn.
  SetDotSettings();
  const TPenScope pen(FPainter, FPainter.GetPen(TdxAlphaColors::Black, 1));
  for (const auto& box : *boxes) {
    // Offsets add up from the row's top: row top 1000, baseline 180 and box offset 30 put the dots
    // at 1210. The rectangle has no height, so its top alone places the line.
    const int32_t y = ARow.Bounds().Top + ARow.BaseLineOffset() + box->BottomOffset();
    const TdxRectF line = GetActualBounds({box->Start(), y, box->End(), y});
    DrawHorizontalDotLine(line.Left, line.Right, line.Top, pen.Pen());
  }
}

void TdxNotPrintableGraphicsBoxExporter::ExportSpecialTextBoxes(TdxRow& ARow) {
  // The frames depend on the option for showing hidden text, and on a model that has that option
  // at all.
  auto* model = dynamic_cast<TdxSimpleDocumentModel*>(DocumentModel());
  if (!model || !model->FormattingMarkVisibilityOptions().ShowHiddenText()) return;
  TdxSpecialTextBoxCollection* boxes = ARow.GetInnerSpecialTextBoxes();
  if (!boxes || boxes->IsEmpty()) return;
  SetDotSettings();
  const TPenScope pen(FPainter, FPainter.GetPen(TdxAlphaColors::Black, 1));
  for (int32_t i = 0; i < boxes->GetCount(); ++i) ExportSpecialTextBox(*boxes->GetItem(i), pen.Pen());
}

void TdxNotPrintableGraphicsBoxExporter::ExportSpecialTextBox(TdxSpecialTextBox& ABox, const TdxGPPen& APen) {
  const TdxRectF r = GetActualBounds(ABox.Bounds());
  DrawHorizontalDotLine(r.Left, r.Right, r.Top, APen);
  DrawVerticalDotLine(r.Top, r.Bottom, r.Right, APen);
  DrawHorizontalDotLine(r.Left, r.Right, r.Bottom, APen);
  DrawVerticalDotLine(r.Top, r.Bottom, r.Left, APen);
}

void TdxNotPrintableGraphicsBoxExporter::DrawHorizontalDotLine(float AFrom, float ATo, float AY, const TdxGPPen& APen) {
  // A step under a hundredth of a unit would never end.
  if (FDotStep < 0.01f) return;
  // From 10 to 20 with step 3, dots start at 10, 13, 16 and 19. ATo itself is excluded, though the
  // last dot may reach slightly past it; an empty or reversed range draws nothing.
  for (float x = AFrom; x < ATo; x += FDotStep) FPainter.DrawLine(APen, x, AY, x + FLineWidth, AY);
}

void TdxNotPrintableGraphicsBoxExporter::DrawVerticalDotLine(float AFrom, float ATo, float AX, const TdxGPPen& APen) {
  if (FDotStep < 0.01f) return;
  for (float y = AFrom; y < ATo; y += FDotStep) FPainter.DrawLine(APen, AX, y, AX, y + FLineWidth);
}

// Zoom is applied before the conversion, and both axes use the painter's vertical resolution.
// Right and bottom are the converted width and height added to the converted corner, so a mark's
// size does not depend on its position.
TdxRectF TdxWinFormsNotPrintableGraphicsBoxExporter::GetActualBounds(const TdxRect& ABounds) const {
  const TdxDocumentLayoutUnitConverter& converter = DocumentModel()->LayoutUnitConverter();
  const float dpi = static_cast<float>(Painter().GetDpiY());
  const auto pixels = [&](int32_t AValue) { return converter.LayoutUnitsToPixelsF(AValue * ScaleFactor(), dpi); };
  const float left = pixels(ABounds.Left), top = pixels(ABounds.Top);
  return {left, top, left + pixels(ABounds.Width()), top + pixels(ABounds.Height())};
}

void TdxWinFormsNotPrintableGraphicsBoxExporter::ExportPage(TdxPageViewInfo& APageViewInfo) {
  // The pointer is cleared on both ways out, so CurrentPageInfo cannot refer to a page info whose
  // export has ended.
  FCurrentPageInfo = &APageViewInfo;
  try {
    APageViewInfo.Page()->ExportTo(*this);
  } catch (...) {
    FCurrentPageInfo = nullptr;
    throw;
  }
  FCurrentPageInfo = nullptr;
}
