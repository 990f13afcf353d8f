/*
 * Turns a laid-out document into report bricks, page by page. BeginExport has to run before pages
 * are exported, because it sets the report, the measurer and the optional page sink that the other
 * methods read. Each page then makes its brick the current container, and texts, fills, pictures
 * and lines are added to whatever container is current. Rows in table cells and table shading put
 * a brick of their own in that place for a while. Text is matched with the layout's glyph
 * measurements and pooled fonts, whereas turned shapes and chart shapes are first painted into a
 * picture.
 */
#include "view/vuZEZaviRidiRuzadudAra.DocumentExporter.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Screen.h"
#include "view/zaDiveDizu.View.ChartPainter.h"
#include "view/zaDiveDizu.View.DrawnPicture.h"
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"

#include <utility>

namespace {

// Built at the first call and then shared by all exporters, which only read it.
const TdxUnderlineRepository& Underlines() {
  static const TdxUnderlineRepository repository;
  return repository;
}

const TdxStrikeoutRepository& Strikeouts() {
  static const TdxStrikeoutRepository repository;
  return repository;
}

// Each edge is rounded by itself, not the width. Two rectangles that share an edge therefore still
// share it after rounding.
TdxRect RoundRect(const TdxRectF& ABounds) {
  return {TdxRounding::Round(ABounds.Left), TdxRounding::Round(ABounds.Top), TdxRounding::Round(ABounds.Right),
          TdxRounding::Round(ABounds.Bottom)};
}

// True only for a real overlap: a rectangle from 0 to 10 and one from 10 to 20 do not meet.
bool Meets(const TdxRect& A, const TdxRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

uint8_t StyleBits(const TFontStyles& AStyles) {
  uint8_t bits = 0;
  // The bit is the enum value of the style, so a style with the value 2 sets the bit 4. Styles
  // outside this list are dropped.
  for (const TFontStyle style : {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut})
    if (AStyles.Contains(style)) bits |= static_cast<uint8_t>(1u << static_cast<uint8_t>(style));
  return bits;
}

// The container brick is put back when the row's export ends, also on failure.
class TContainerScope {
public:
  // Holds a reference to the exporter's own pointer, since the destructor has to write the old
  // container back into it. Scopes may nest, as they end in reverse order.
  TContainerScope(TdxOfficeBrick*& AContainer, TdxOfficeBrick& ANew) : FContainer(AContainer), FOld(AContainer) {
    FContainer = &ANew;
  }
  ~TContainerScope() { FContainer = FOld; }
  TContainerScope(const TContainerScope&) = delete;
  TContainerScope& operator=(const TContainerScope&) = delete;

private:
  TdxOfficeBrick*& FContainer;
  TdxOfficeBrick* FOld;
};

// Paints a box's turned shape and picture into a picture: the graphics exporter's own
// turned walk. A text box's text is left to text bricks, which keep it text in print.
class TRotatedContentExporter final : public TdxGraphicsDocumentLayoutExporter {
public:
  using TdxGraphicsDocumentLayoutExporter::TdxGraphicsDocumentLayoutExporter;
  using TdxGraphicsDocumentLayoutExporter::ExportRotatedContent;
  using TdxGraphicsDocumentLayoutExporter::SetPieceTable;
  // Left empty on purpose of the division of work: the picture gets shape and image, while
  // ExportRotatedTextBoxText adds the words as bricks.
  void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent&,
                                   TdxDocumentLayout&) override {}
};

// The mapping is done in floating point and rounded once at the end, so no error builds up between
// the corners.
TdxRect BoundingRect(const TdxMatrix& ATransform, const TdxRect& ABounds) {
  const TdxRectF r = ATransform.MapRect({static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top),
                                         static_cast<float>(ABounds.Right), static_cast<float>(ABounds.Bottom)});
  return RoundRect(r);
}

}  // namespace

// ---- line painting without a painter ---------------------------------------------------

std::unique_ptr<TdxGPPen> TdxEmptyPatternLinePaintingSupport::GetPen(TdxAlphaColor AColor) {
  // A new pen at each call, owned by the caller; nothing is cached here that would have to be
  // given back.
  return std::make_unique<TdxGPColorPen>(AColor);
}

std::unique_ptr<TdxGPPen> TdxEmptyPatternLinePaintingSupport::GetPen(TdxAlphaColor AColor, float AThickness) {
  return std::make_unique<TdxGPColorPen>(AColor, AThickness);
}

std::unique_ptr<TdxGPBrush> TdxEmptyPatternLinePaintingSupport::GetBrush(TdxAlphaColor AColor) {
  return std::make_unique<TdxGPSolidBrush>(AColor);
}

void TdxHorizontalPrinterCharacterLinePainter::DrawLine(TzaDiveDizuUnderlineType AType, const TdxRectF& ABounds,
                                                        TdxAlphaColor AColor) {
  // The brick goes into the container that is current at the time of the call, so one painter
  // object serves pages, rows and layers alike.
  TdxLineBrick& brick = TdxLineBrick::CreateUnderlineBrick(FExporter.ContainerCell(), AType, IsHorizontal());
  brick.SetBoundsRect(RoundRect(ABounds));
  brick.SetColor(TdxReportColors::FromAlphaColor(AColor));
}

void TdxPrinterPainterWrapper::FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) {
  // Border painters work in fractions of a unit. The edges are rounded here, and the fill becomes
  // a rectangle brick.
  FExporter.PrintRectangle(RoundRect(ABounds), AColor);
}

TdxPointF TdxPrinterPainterWrapper::GetSnappedPoint(const TdxPointF& APoint) {
  // Cuts the fraction off towards zero, so 10.7 becomes 10, where rounding would give 11.
  return {std::trunc(APoint.X), std::trunc(APoint.Y)};
}

IdxCharacterLinePainter& TdxPrinterPainterWrapper::GetHorizontalLinePainter() {
  // The exporter owns the painter and lends it out, so the wrapper itself can be a short-lived
  // local object.
  return FExporter.HorizontalPrinterLinePainter();
}

IdxCharacterLinePainter& TdxPrinterPainterWrapper::GetVerticalLinePainter() {
  return FExporter.VerticalPrinterLinePainter();
}

// ---- the exporter ------------------------------------------------------------------------

TdxPrintingDocumentExporter::TdxPrintingDocumentExporter(TdxCustomDocumentModel* ADocumentModel,
                                                         TdxTextColors* ATextColors)
    : TdxBoundedDocumentLayoutExporter(ADocumentModel, {}, TdxLinePaintingSupportHolder::FLinePaintingSupport, ATextColors),
      FHorizontalPrinterLinePainter(std::make_unique<TdxHorizontalPrinterCharacterLinePainter>(*this)),
      FVerticalPrinterLinePainter(std::make_unique<TdxVerticalPrinterCharacterLinePainter>(*this)) {}

TdxPrintingDocumentExporter::~TdxPrintingDocumentExporter() = default;

float TdxPrintingDocumentExporter::GetFontSize(float ASizeInPoints) {
  // Rounds to the nearest half point: 10.3 doubles to 20.6, rounds to 21 and gives 10.5.
  return static_cast<float>(TdxRounding::Round(ASizeInPoints * 2)) / 2;
}

// Bricks use the layout's coordinates as they are. The calls to this method keep the places marked
// where a position passes from layout to output.
TdxRect TdxPrintingDocumentExporter::GetDrawingBounds(const TdxRect& ABounds) const { return ABounds; }

void TdxPrintingDocumentExporter::Export(TdxDocumentLayout& ADocumentLayout, TdxReport& AReport,
                                         IdxPrintingPageSink* APageSink) {
  BeginExport(ADocumentLayout, AReport, APageSink);
  const int32_t count = ADocumentLayout.Pages().GetCount();
  for (int32_t i = 0; i < count; ++i) {
    ADocumentLayout.Pages().GetItem(i)->ExportTo(*this);
    // Percent done after each page: with three pages 33, 66 and 100. An empty document does not
    // enter the loop, so there is no division by zero.
    AReport.ReportProgress((i + 1) * 100 / count);
  }
}

void TdxPrintingDocumentExporter::BeginExport(TdxDocumentLayout& ADocumentLayout, TdxReport& AReport,
                                              IdxPrintingPageSink* APageSink) {
  FReport = &AReport;
  // The remembered font holds an index into the pool of a report and the address of a font info.
  // Both may be stale in a new run, so it is dropped.
  FLastPooledFont = {};
  FPageSink = APageSink;
  // Borrowed from the layout, which must therefore outlive the export.
  FMeasurer = &ADocumentLayout.GetMeasurer();
  SetPageBackColor(AReport);
}

void TdxPrintingDocumentExporter::SetPageBackColor(TdxReport& AReport) const {
  auto* model = dynamic_cast<TdxDocumentModel*>(DocumentModel());
  TdxReportPageBackground& background = AReport.PageBackground();
  // The brush is on only if the model could be cast, which is what allows the dereference of model
  // below. In the other case the page is plain white.
  background.Brush = FApplyBackgroundToEntirePage && model;
  background.Color = background.Brush
                         ? TdxReportColors::FromAlphaColor(model->DocumentProperties().GetPageBackColor())
                         : TdxReportColors::White;
}

void TdxPrintingDocumentExporter::ExportPage(TdxPage& APage) {
  if (FPageSink) {
    // With a sink the page brick comes from outside, and paper size and orientation are not set
    // here. Either way the page brick becomes the container, and that must happen before the
    // inherited walk prints into it.
    FPageCell = FContainerCell = &FPageSink->AddPage(APage);
    return TdxBoundedDocumentLayoutExporter::ExportPage(APage);
  }
  const TdxRect bounds = APage.Bounds();
  TdxReportPageSettings settings;
  settings.PaperSize = {bounds.Width(), bounds.Height()};
  // A square page counts as portrait.
  settings.Orientation =
      bounds.Width() > bounds.Height() ? TdxReportOrientation::Landscape : TdxReportOrientation::Portrait;
  FPageCell = FContainerCell = &FReport->AddPage<TdxOfficeBrick>({bounds.Width(), bounds.Height()}, settings);
  TdxBoundedDocumentLayoutExporter::ExportPage(APage);
}

void TdxPrintingDocumentExporter::ExportRow(TdxRow& ARow) {
  // Set only while a text box is being exported. A row that merely touches the edge of the box is
  // left out as well.
  if (FTextBoxBounds && !Meets(GetDrawingBounds(ARow.Bounds()), *FTextBoxBounds)) return;
  TdxTableCellViewInfo* cell = ARow.GetCellViewInfo();
  if (!cell) return TdxBoundedDocumentLayoutExporter::ExportRow(ARow);
  TdxOfficeBrick& rowBrick = FContainerCell->Add<TdxOfficeBrick>();
  // While the row is exported its brick covers the whole container from 0,0, so the contents can
  // keep the container's coordinates. PrintTableShading also reads the size of the current
  // container.
  rowBrick.SetBoundsRect({0, 0, FContainerCell->Width(), FContainerCell->Height()});
  {
    const TContainerScope scope(FContainerCell, rowBrick);
    TdxBoundedDocumentLayoutExporter::ExportRow(ARow);
  }
  // Nothing was printed, so there is nothing to move or clip.
  if (rowBrick.DataItemCount() == 0) return;
  // The row's bricks move into the cell, which clips them on paper.
  const TdxRect cellBounds = cell->TableViewInfo().GetCellBounds(*cell);
  // Makes the contents relative to the cell. With the cell at 100,200, a text at 120,210 moves to
  // 20,10, and as the brick itself then moves to 100,200 the text stays where it was on paper.
  rowBrick.OffsetContent(-cellBounds.Left, -cellBounds.Top);
  rowBrick.SetBoundsRect(cellBounds);
  rowBrick.SetClipChildren(true);
}

// ---- text --------------------------------------------------------------------------------

int32_t TdxPrintingDocumentExporter::AddFontToPool(const TdxFontInfo& AFontInfo, TdxReportColor AColor,
                                                   const std::string& AFontFile) {
  TPooledFont& last = FLastPooledFont;
  // Neighbouring texts often share a font, so the last one is compared before a new entry is
  // built. The font info is compared by address, not by content. The check against the pool's size
  // refuses an index that the pool no longer has.
  if (last.Report == FReport && last.FontInfo == &AFontInfo && last.Color == AColor && last.FontFile == AFontFile &&
      last.Index < FReport->Fonts().Count())
    return last.Index;
  TdxReportFont font;
  font.FamilyName = AFontInfo.FamilyName();
  font.Color = AColor;
  font.Style = StyleBits(AFontInfo.Style());
  // Without a platform font the entry keeps just family, colour and style.
  if (const IdxPlatformFont* platformFont = AFontInfo.GdiFontHandle().get()) {
    // An empty file name means the font's own file; a substitute face brings its own.
    font.FontFile = AFontFile.empty() ? platformFont->GetFontFile().Path : AFontFile;
    // The face's em in layout units is the size the glyph advances were measured at.
    const float em = platformFont->GetEmHeight();
    font.Size = GetFontSize(DocumentModel()->LayoutUnitConverter().LayoutUnitsToPointsF(em));
    // The glyphs' baseline where the screen painter puts it: ascent and free space below the box top.
    if (em > 0) font.Ascent = static_cast<float>(AFontInfo.Ascent() + AFontInfo.DrawingOffset()) / em;
  }
  last = {FReport, &AFontInfo, AColor, AFontFile, FReport->Fonts().Add(font)};
  return last.Index;
}

void TdxPrintingDocumentExporter::ExportBoxCore(TdxBox& ABox, const std::u16string& AText) {
  const TdxRect& box = ABox.Bounds();
  // The text colour is worked out against the background behind the box. FTextRotation has the
  // angle 0 outside a turned text box, and then plain bricks result.
  ExportTextCore(AText, ABox.GetFontInfo(*PieceTable()), box,
                 TdxReportColors::FromAlphaColor(
                     ABox.GetActualForeColor(*PieceTable(), *TextColors(), GetActualBackColor(box))),
                 FTextRotation);
}

// One brick a face: glyphs the font lacks come from the faces standing in for it.
void TdxPrintingDocumentExporter::ExportTextCore(const std::u16string& AText, const TdxFontInfo& AFontInfo,
                                                 const TdxRect& ABox, TdxReportColor AColor,
                                                 const TdxTextRotation& ARotation) {
  // Shifts top and bottom alike, so the height stays. AddFontToPool counts DrawingOffset into the
  // ascent, so it cancels out: with ascent 80, free space 12 and offset 4 the brick moves down 8,
  // the baseline lies 84 below its top, and the sum is the wanted 92.
  const int32_t dy = AFontInfo.Free() - AFontInfo.DrawingOffset();
  // Makes a brick with position, colour and font but no text, and returns it so that the caller
  // can add the glyphs.
  auto addBrick = [&](int32_t ALeft, int32_t ARight, const std::string& AFontFile) -> TdxOfficeTextBrick& {
    TdxOfficeTextBrick* added = nullptr;
    if (ARotation.Angle == 0) {
      added = &FContainerCell->Add<TdxOfficeTextBrick>();
    } else {
      auto& rotated = FContainerCell->Add<TdxOfficeRotatedTextBrick>();
      rotated.SetRotation(ARotation);
      added = &rotated;
    }
    TdxOfficeTextBrick& brick = *added;
    brick.SetBoundsRect({ALeft, ABox.Top + dy, ARight, ABox.Bottom + dy});
    brick.SetColor(AColor);
    brick.SetTransparent(true);
    brick.SetFontIndex(AddFontToPool(AFontInfo, AColor, AFontFile));
    return brick;
  };
  const TdxTextViewInfo* info = AText.empty() ? nullptr : MeasuredText(AText, AFontInfo);
  const IdxPlatformFont* font = AFontInfo.GdiFontHandle().get();
  // Without a measurement or a platform font the brick is still added over the full box, but it
  // has no glyphs and HasText is false.
  if (!info || !font) {
    addBrick(ABox.Left, ABox.Right, {});
    return;
  }
  const TdxPlacedGlyphs& glyphs = info->Glyphs();
  const std::vector<TdxGlyphFaceSpan> spans = SplitGlyphsByFace(glyphs, font->GetFontFile(), AText.size());
  int32_t left = ABox.Left;
  for (const TdxGlyphFaceSpan& span : spans) {
    // First and End are glyph positions, End exclusive, and cut the same slice from advances,
    // clusters and indices.
    const auto first = static_cast<std::ptrdiff_t>(span.First), end = static_cast<std::ptrdiff_t>(span.End);
    std::vector<int32_t> widths(glyphs.Advances.begin() + first, glyphs.Advances.begin() + end);
    std::vector<int32_t> clusters(glyphs.Clusters.begin() + first, glyphs.Clusters.begin() + end);
    // Clusters count from the start of the whole text, but the brick gets only its own part. With
    // the span starting at 5, cluster 7 becomes 2.
    for (int32_t& cluster : clusters) cluster -= span.TextStart;
    int32_t right = left;
    for (const int32_t width : widths) right += width;
    // The last brick reaches at least to the edge of the box. From left 100 with advances of 40
    // and 30 and a box ending at 180, the bricks cover 100 to 140 and 140 to 180. The comparison
    // by address works because span refers to the element itself.
    if (&span == &spans.back()) right = std::max(right, ABox.Right);
    // All bricks of a text get the same centre and angle, so the faces turn together as one line.
    addBrick(left, right, span.File.Path)
        .SetText(font->GetShownText(std::u16string_view(AText).substr(size_t(span.TextStart),
                                                                      size_t(span.TextEnd - span.TextStart))),
                 std::vector<uint16_t>(glyphs.Indices.begin() + first, glyphs.Indices.begin() + end), std::move(widths),
                 std::move(clusters));
    // The next face starts where this one ended, which keeps the pen position across a change of
    // face.
    left = right;
  }
}

// The layout's measurement of the text; a text the layout never measured (a tab leader)
// is shaped once by the print measurer.
const TdxTextViewInfo* TdxPrintingDocumentExporter::MeasuredText(const std::u16string& AText,
                                                                 const TdxFontInfo& AFontInfo) {
  // Before BeginExport there is no measurer; ExportTextCore then takes its way for unmeasured
  // text.
  if (!FMeasurer) return nullptr;
  // The lookup uses the text and the address of the font info, so the same object has to be passed
  // as during layout. The result is the cache's and is not to be freed.
  if (const TdxTextViewInfo* info = FMeasurer->TextViewInfoCache().TryGetTextViewInfo(AText, &AFontInfo)) return info;
  FMeasurer->MeasureText(AText, AFontInfo);
  // Measuring is done for its effect on the cache, so the result is fetched from there. This may
  // still be null, and the caller checks for it.
  return FMeasurer->TextViewInfoCache().TryGetTextViewInfo(AText, &AFontInfo);
}

void TdxPrintingDocumentExporter::ExportTabSpaceBox(TdxTabSpaceBox& ABox) {
  const std::u16string leader = GetTabLeaderText(ABox);
  // A tab without a leader adds no brick.
  if (!leader.empty()) ExportBoxCore(ABox, leader);
}

// ---- pictures and shapes ---------------------------------------------------------------------

// The brick owns a copy of the picture itself: a copied reference would point into the
// image cache of the printed document, which is gone when the report is drawn.
void TdxPrintingDocumentExporter::ExportPictureCore(std::unique_ptr<TdxOfficeImage> AImage, const TdxRect& ABounds) {
  auto& brick = FContainerCell->Add<TdxOfficeImageBrick>();
  // The brick was built with stretching on, so a picture of any pixel size fills these bounds.
  brick.SetBoundsRect(ABounds);
  brick.SetColor(TdxReportColors::White);
  brick.SetImage(std::move(AImage));
}

void TdxPrintingDocumentExporter::ExportFloatingObjectBox(TdxFloatingObjectBox& ABox) {
  const std::shared_ptr<TdxMatrix> transform = ABox.CreateBackwardTransformUnsafe();
  // No transform means the box is not turned, and the inherited export handles it with ordinary
  // bricks.
  if (!transform) return TdxBoundedDocumentLayoutExporter::ExportFloatingObjectBox(ABox);
  const TdxRect rotated = GetDrawingBounds(BoundingRect(*transform, ABox.Bounds()));
  // The picture goes in first and the text after it, so the words lie over the shape. Its bounds
  // are the upright rectangle around the turned box, larger than the box itself.
  ExportPictureCore(CreateRotatedFloatingObjectBoxImage(ABox, rotated), rotated);
  ExportRotatedTextBoxText(ABox);
  ExportNotRotatedContent(ABox);
}

void TdxPrintingDocumentExporter::ExportRotatedTextBoxText(TdxFloatingObjectBox& ABox) {
  auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  auto* textBox = run ? dynamic_cast<TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
  // Upright text does not turn with its box and is left out here, as are boxes without a text box
  // or a layout.
  if (!textBox || !ABox.DocumentLayout() || textBox->TextBoxProperties().GetUpright()) return;
  const TdxRect& b = ABox.Bounds();
  // The turn is about the middle of the box: for a box at 100,200 that is 80 wide and 40 high,
  // about 140,220. The earlier value is kept because it has to be back in force when this box is
  // done.
  const TdxTextRotation outer =
      std::exchange(FTextRotation, {{b.Left + b.Width() / 2, b.Top + b.Height() / 2}, ABox.RotationAngle()});
  try {
    // Rows are exported at their straight positions. ExportBoxCore hands the turn on to each text
    // brick.
    ExportFloatingObjectTextBox(ABox, *textBox, *ABox.DocumentLayout());
  } catch (...) {
    FTextRotation = outer;
    throw;
  }
  FTextRotation = outer;
}

std::unique_ptr<TdxOfficeImage> TdxPrintingDocumentExporter::CreateRotatedFloatingObjectBoxImage(
    TdxFloatingObjectBox& ABox, const TdxRect& ARotatedBounds) {
  auto image = std::make_unique<TdxOfficeImage>();
  // One pixel for each layout unit, and at least one each way, so that an empty box still gives a
  // valid bitmap.
  TdxBitmap bitmap = TdxBitmap::Create(std::max(ARotatedBounds.Width(), 1), std::max(ARotatedBounds.Height(), 1));
  bitmap.DpiX = bitmap.DpiY = 300;
  image->CreateHandleFromBitmap(bitmap);
  {
    // The block ends the life of the exporter, painter and graphics before the image is returned,
    // so nothing is still drawing on it.
    TdxGraphics graphics(*image);
    const TdxDocumentLayoutUnitConverter& converter = DocumentModel()->LayoutUnitConverter();
    const TdxGraphicsToLayoutUnitsModifier modifier(graphics, converter);
    TzaDiveDizuGdiPainter painter(graphics, FMeasurer->TextViewInfoCache(), converter);
    TRotatedContentExporter exporter(DocumentModel(), painter,
                                     std::make_unique<TdxWinFormsGraphicsDocumentLayoutExporterAdapter>(), Bounds(),
                                     TextColors());
    // The inner exporter has its own state and needs the current piece table before it can look up
    // runs.
    exporter.SetPieceTable(PieceTable());
    // A box 80 by 40 at 200,300 in a picture of 100 by 60 is shifted by (100 - 80) / 2 - 200 =
    // -190 and by -290. It then covers 10 to 90 across and 10 to 50 down, which leaves equal
    // margins for the turned corners.
    const TdxRect b = exporter.GetDrawingBounds(ABox.Bounds());
    // The box's centre on the picture's centre.
    graphics.TranslateWorldTransform(
        static_cast<float>((ARotatedBounds.Width() - b.Width()) / 2 - b.Left),
        static_cast<float>((ARotatedBounds.Height() - b.Height()) / 2 - b.Top));
    exporter.ExportRotatedContent(ABox);
    // Comes after the last drawing call and while the graphics object still exists.
    exporter.FinishExport();
  }
  return image;
}

void TdxPrintingDocumentExporter::ExportInlinePictureBox(TdxInlinePictureBox& ABox) {
  auto* run = dynamic_cast<TdxInlinePictureRun*>(ABox.GetRun(*PieceTable()));
  // A box whose run is not an inline picture prints nothing.
  if (run) ExportPicture(run->GetImage(), ABox.Bounds());
}

void TdxPrintingDocumentExporter::ExportFloatingObjectPicture(TdxFloatingObjectBox& ABox,
                                                              TdxPictureFloatingObjectContent& AContent) {
  ExportPicture(AContent.Image(), GetDrawingBounds(ABox.Bounds()));
}

void TdxPrintingDocumentExporter::ExportPicture(TdxOfficeImage& AImage, const TdxRect& ABounds) {
  // An image that stands for a chart is laid out afresh at its printed size. Other images are
  // cloned, because the brick takes ownership of what it is given.
  if (const TdxChart* chart = ChartOf(AImage))
    ExportChart(*chart, ABounds);
  else
    ExportPictureCore(DrawnPicture(AImage).Clone(), ABounds);
}

// The chart's shapes become one picture, its words text bricks on it.
void TdxPrintingDocumentExporter::ExportChart(const TdxChart& AChart, const TdxRect& ABounds) {
  const TdxChartScene scene = LayOutChart(AChart, ABounds, *DocumentModel()->GetFontCache());
  // Without shapes the words are left out too.
  if (scene.Shapes.empty()) return;
  const TdxDocumentLayoutUnitConverter& converter = DocumentModel()->LayoutUnitConverter();
  // At least 1 each way, as the width is a divisor below.
  const TdxSize size{std::max(ABounds.Width(), 1), std::max(ABounds.Height(), 1)};
  const TdxSize fitted = FitBitmapSize(size);
  auto image = std::make_unique<TdxOfficeImage>();
  TdxBitmap bitmap = TdxBitmap::Create(fitted.cx, fitted.cy);
  // The resolution shrinks with the bitmap, so it covers the same length on paper. With 300 units
  // per inch, a width of 4000 fitted to 2000 gives 300 * 2000 / 4000 = 150. The product comes
  // first to keep the precision.
  bitmap.DpiX = bitmap.DpiY = static_cast<float>(converter.GetDpi() * fitted.cx / size.cx);
  image->CreateHandleFromBitmap(bitmap);
  {
    TdxGraphics graphics(*image);
    const TdxGraphicsToLayoutUnitsModifier modifier(graphics, converter);
    TzaDiveDizuGdiPainter painter(graphics, FMeasurer->TextViewInfoCache(), converter);
    // The scene is laid out in page coordinates; this brings its top left corner to 0,0 of the
    // picture.
    graphics.TranslateWorldTransform(static_cast<float>(-ABounds.Left), static_cast<float>(-ABounds.Top));
    PaintChartShapes(painter, scene);
    painter.FinishPaint();
  }
  // The image is given away only after the block above has closed the graphics object that draws
  // on it.
  ExportPictureCore(std::move(image), ABounds);
  // Added after the picture, so the words lie over the shapes. Each text turns about its own
  // middle, and at angle 0 it becomes a plain brick.
  for (const TdxChartText& text : scene.Texts)
    ExportTextCore(text.Text, *text.Font, text.Bounds, TdxReportColors::FromAlphaColor(text.Color),
                   {text.Middle(), text.Angle});
}

// The bounds are in the coordinates of the current container, which also owns the returned brick.
TdxOfficeRectBrick& TdxPrintingDocumentExporter::PrintRectangle(const TdxRect& ABounds, TdxAlphaColor AColor) {
  auto& brick = FContainerCell->Add<TdxOfficeRectBrick>();
  brick.SetBoundsRect(ABounds);
  brick.SetColor(TdxReportColors::FromAlphaColor(AColor));
  return brick;
}

void TdxPrintingDocumentExporter::ExportFloatingObjectShape(TdxFloatingObjectBox& ABox, TdxShape& AShape) {
  const TdxRect c = GetDrawingBounds(ABox.ContentBounds());
  const TdxRect b = GetDrawingBounds(ABox.Bounds());
  // The fill covers the content area only; the outline is printed separately around it.
  if (!TdxAlphaColors::IsTransparentOrEmpty(AShape.GetFillColor())) PrintRectangle(c, AShape.GetFillColor());
  auto* run = static_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  // A negative pen width means there is no outline. Zero goes on and gives strips one unit thick.
  if (GetShapeOutlinePenWidth(*run, ABox) < 0) return;
  // A strip of no thickness is printed one unit thick.
  const auto strip = [&](int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight, bool AVertical) {
    if (AVertical && AWidth == 0) AWidth = 1;
    if (!AVertical && AHeight == 0) AHeight = 1;
    PrintRectangle(TdxRect::CreateSize(ALeft, ATop, AWidth, AHeight), AShape.GetOutlineColor());
  };
  // The left and right strips take the full height, the upper and lower ones only the width
  // between them, so no corner is painted twice. With the box 0 to 100 and the content 5 to 95,
  // the left strip covers 0 to 5 and the upper one 5 to 95.
  strip(b.Left, b.Top, c.Left - b.Left, b.Height(), true);
  strip(c.Left, b.Top, c.Width(), c.Top - b.Top, false);
  strip(c.Right, b.Top, b.Right - c.Right, b.Height(), true);
  strip(c.Left, c.Bottom, c.Width(), b.Bottom - c.Bottom, false);
}

void TdxPrintingDocumentExporter::ExportFloatingObjectTextBox(TdxFloatingObjectBox& ABox,
                                                              TdxTextBoxFloatingObjectContent& AContent,
                                                              TdxDocumentLayout& ALayout) {
  // Only the first page of the box's own layout is printed.
  TdxPage* page = ALayout.Pages().First();
  if (!page) return;
  // A box that does not grow with its text shows only the rows that reach into it, as on
  // screen; the rest of the story is not printed.
  const std::optional<TdxRect> outer = FTextBoxBounds;
  // ExportRow compares each row with these bounds. The outer value returns afterwards on both ways
  // out, so rows following the box are not measured against it.
  FTextBoxBounds = GetDrawingBounds(ABox.ContentBounds());
  try {
    ExportTextBoxPage(*page, AContent.TextBox().PieceTable());
  } catch (...) {
    FTextBoxBounds = outer;
    throw;
  }
  FTextBoxBounds = outer;
}

void TdxPrintingDocumentExporter::ExportParagraphFrameShape(TdxParagraphFrameBox& AFrame) {
  const TdxAlphaColor color = AFrame.GetParagraph().GetBackColor();
  // A paragraph without a background colour adds no brick.
  if (!TdxAlphaColors::IsTransparentOrEmpty(color)) PrintRectangle(GetDrawingBounds(AFrame.ContentBounds()), color);
}

void TdxPrintingDocumentExporter::ExportParagraphFrameTextBox(TdxParagraphFrameBox&, TdxDocumentLayout& ALayout) {
  // As with text boxes, the first page of the inner layout is the one printed; an empty layout
  // prints nothing.
  if (TdxPage* page = ALayout.Pages().First()) ExportParagraphFramePage(*page, GetClipBounds(), true);
}

void TdxPrintingDocumentExporter::ExportHighlightArea(const TdxHighlightArea& AArea) {
  PrintRectangle(GetDrawingBounds(AArea.FBounds), AArea.FColor);
}

void TdxPrintingDocumentExporter::ExportNoteSeparator(const TdxRect& ABounds) {
  // The separator is a filled bar and not a line brick, so its thickness is that of the bounds.
  PrintRectangle(GetDrawingBounds(ABounds), TdxAlphaColors::Black);
}

// ---- character lines ---------------------------------------------------------------------------

TdxRect TdxPrintingDocumentExporter::LineBrickBounds(TdxRect ALine, const TdxRect& AClip, int32_t APenOffset,
                                                     int32_t APixel, int32_t APatternSize) {
  // The length comes from the clip rectangle; only the position and height of the calculated line
  // are used.
  ALine.Left = AClip.Left;
  ALine.Right = AClip.Right;
  // Zero means the line stays where it is. Any other offset becomes at least one screen pixel, so
  // that the shift remains visible.
  const int32_t offset = APenOffset == 0 ? 0 : std::max(APenOffset, APixel);
  ALine.Top += offset;
  ALine.Bottom += offset;
  // Gives the brick room for its whole pattern. A line at 100 with height 2, pen offset 1, pixel 3
  // and pattern size 3 moves to 103 and grows from 2 to 9 units, ending at 112.
  ALine.Bottom = ALine.Top + std::max(ALine.Height(), APixel * APatternSize);
  return ALine;
}

template <class TLine>
void TdxPrintingDocumentExporter::ExportLineBoxCore(TdxLineBrick& ABrick, const TLine& ALine,
                                                    const TdxUnderlineBox& ABox, TdxAlphaColor AColor) {
  ABrick.SetTransparent(true);
  ABrick.SetColor(TdxReportColors::FromAlphaColor(AColor));
  const TdxRect line = ALine.CalcLineBounds(ABox.UnderlineBounds(), ABox.UnderlineThickness());
  // The size of one screen pixel in layout units, which sets the least offset and height in
  // LineBrickBounds.
  const int32_t pixel = DocumentModel()->LayoutUnitConverter().PixelsToLayoutUnits(1, GetScreenLogicalDpiY());
  // The fraction is cut off, so an offset of 0.6 counts as 0 and leaves the line in place.
  const auto offset = static_cast<int32_t>(ALine.CalcLinePenVerticalOffset(
      {static_cast<float>(line.Left), static_cast<float>(line.Top), static_cast<float>(line.Right),
       static_cast<float>(line.Bottom)}));
  ABrick.SetBoundsRect(
      GetDrawingBounds(LineBrickBounds(line, ABox.ClipBounds(), offset, pixel, ABrick.GetPatternSize())));
}

void TdxPrintingDocumentExporter::ExportUnderlineBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) {
  // The first box under the line decides its kind and colour for the whole length.
  TdxBox* box = GetCharacterLineBoxByIndex(static_cast<TdxRow&>(ARow), ABox.StartAnchorIndex());
  if (!box) return;
  const TzaDiveDizuUnderlineType type = box->GetFontUnderlineType(*PieceTable());
  const TdxUnderline* line = Underlines().GetPatternLineByType(type);
  // Checked before the brick is made, so a kind without a pattern leaves no brick behind.
  if (!line) return;
  TdxLineBrick& brick = TdxLineBrick::CreateUnderlineBrick(*FContainerCell, type, true);
  // The colour may depend on the background, so the one behind the box is passed along.
  const TdxAlphaColor color = box->GetActualUnderlineColor(*PieceTable(), *TextColors(),
                                                           GetBackColor(GetDrawingBounds(box->Bounds())));
  ExportLineBoxCore(brick, *line, ABox, color);
}

void TdxPrintingDocumentExporter::ExportStrikeoutBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) {
  TdxBox* box = GetCharacterLineBoxByIndex(static_cast<TdxRow&>(ARow), ABox.StartAnchorIndex());
  if (!box) return;
  const TzaDiveDizuStrikeoutType type = box->GetFontStrikeoutType(*PieceTable());
  const TdxStrikeout* line = Strikeouts().GetPatternLineByType(type);
  // Returns ahead of CreateStrikeoutBrick, which would add a child even for a kind without a line.
  if (!line) return;
  TdxLineBrick& brick = TdxLineBrick::CreateStrikeoutBrick(*FContainerCell, type);
  const TdxAlphaColor color = box->GetActualStrikeoutColor(*PieceTable(), *TextColors(),
                                                           GetBackColor(GetDrawingBounds(box->Bounds())));
  // Shares the placement with underlines; the strikeout object supplies its own line bounds and
  // pen offset.
  ExportLineBoxCore(brick, *line, ABox, color);
}

// ---- tables --------------------------------------------------------------------------------------

void TdxPrintingDocumentExporter::ExportTableRow(TdxTableRowViewInfoBase& ARow) {
  const TdxTableRow& modelRow = ARow.Row();
  const TdxTableProperties& exception = modelRow.TablePropertiesException();
  // A row's own exception wins over the table's colour, but only when its use flag is set, since
  // the stored value alone does not tell whether it was given.
  const TdxAlphaColor color = exception.GetUse(TdxTablePropertiesOptions::MaskUseBackgroundColor)
                                  ? exception.GetBackgroundColor()
                                  : modelRow.Table()->GetBackgroundColor();
  PrintTableShading(GetDrawingBounds(ARow.GetBounds()), color);
}

// The rows of table cells are bricks of the container (see ExportRow), and a brick draws
// the bricks it holds before its own items: shading printed straight into the container
// would cover the cells' text.
void TdxPrintingDocumentExporter::PrintTableShading(const TdxRect& ABounds, TdxAlphaColor AColor) {
  TdxOfficeBrick& layer = FContainerCell->Add<TdxOfficeBrick>();
  // Covers the container from 0,0, so the bounds of the shading can be used without conversion.
  layer.SetBoundsRect({0, 0, FContainerCell->Width(), FContainerCell->Height()});
  const TContainerScope scope(FContainerCell, layer);
  PrintRectangle(ABounds, AColor);
}

void TdxPrintingDocumentExporter::ExportTableCell(TdxTableCellViewInfo& ACell) {
  TdxRect bounds = ACell.TableViewInfo().GetCellBounds(ACell);
  const TdxTableCellVerticalAnchor* top = ACell.TableViewInfo().Anchors().GetItem(ACell.TopAnchorIndex());
  const TdxTableCellVerticalAnchor* bottom = ACell.TableViewInfo().Anchors().GetItem(ACell.BottomAnchorIndex());
  // Takes the height from the anchors of the cell's upper and lower edge: at 100 and 160 the
  // shading is 60 high. If either anchor is missing, the height from GetCellBounds stays.
  if (top && bottom) bounds.Bottom = bounds.Top + bottom->VerticalPosition() - top->VerticalPosition();
  PrintTableShading(GetDrawingBounds(bounds), ACell.Cell().GetActualBackgroundColor());
  TdxTableCellViewInfo* old = CurrentCell();
  // Nested tables are exported with this cell as the current one. The former cell is put back on
  // failure too, so an outer cell goes on with its own state.
  SetCurrentCell(&ACell);
  try {
    // Runs after the cell's own shading has been added.
    for (int32_t i = 0; i < ACell.InnerTables().GetCount(); ++i) ACell.InnerTables().GetItem(i)->ExportBackground(*this);
  } catch (...) {
    SetCurrentCell(old);
    throw;
  }
  SetCurrentCell(old);
}

void TdxPrintingDocumentExporter::ExportTableBorder(TdxTableBorderViewInfoBase& ABorder, const TdxRect& ACellBounds) {
  TdxPrinterPainterWrapper wrapper(*this);
  // Uses the same choice of painter as the graphics exporter. The wrapper turns its fills and
  // lines into bricks, and a border that gets no painter prints nothing.
  if (const auto painter = TdxGraphicsDocumentLayoutExporter::CreateBorderPainter(wrapper, ABorder))
    painter->DrawBorder(ABorder, GetDrawingBounds(ACellBounds));
}

void TdxPrintingDocumentExporter::ExportTableBorderCorner(TdxCornerViewInfoBase& ACorner, int32_t AX, int32_t AY) {
  // A corner without lines is left out before a painter is set up for it.
  if (dynamic_cast<TdxNoneLineCornerViewInfo*>(&ACorner)) return;
  TdxPrinterPainterWrapper wrapper(*this);
  // The painter sees only the wrapper, so the corner's fills arrive in PrintRectangle like those
  // of the borders.
  TdxTableCornerPainter().DrawCorner(wrapper, static_cast<float>(AX), static_cast<float>(AY), ACorner);
}
