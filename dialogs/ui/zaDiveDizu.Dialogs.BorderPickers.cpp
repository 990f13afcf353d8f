/*
 * Draws border lines as small samples for the width box and the style list, and as full-size edges
 * for a preview. The drawing paths turn a model width into screen pixels and, waves in the samples
 * aside, let the style's compound array choose a single, double or triple painter. The width box
 * redraws its samples for a given style and colour and keeps its value across the refill. The
 * dialog helper holds one current colour and width, which its setters push into the current border
 * and into a cached border per style, and the style list is drawn from that cache.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BorderPickers.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Screen.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.PatternLinePainters.h"
#include "view/zaDiveDizu.View.TableBorderPainters.h"

#include <QPainter>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

namespace {

using L = TdxBorderLineStyle;

// Samples are laid out this many times too large and scaled back while drawing, so that rounding
// to whole pixels costs little. A width of 1.25 pixels becomes 15 and is drawn as 15 / 12 = 1.25,
// where rounding it directly would give 1.
constexpr float SampleScale = 12;

QColor ToQColor(TdxAlphaColor AColor) { return QColor::fromRgba(AColor); }

// Rounds to the nearest pixel but gives at least 1, so that a hairline stays visible: 0.3 rounds
// to 0 and is raised to 1, and 2.6 gives 3.
int32_t ModelToScreenPixels(float AValue, const IdxDocumentModelUnitConverter& AUnitConverter) {
  return std::max(1, static_cast<int32_t>(std::lround(AUnitConverter.ModelUnitsToPixelsF(AValue, DefaultScreenDpi))));
}

// The compound array holds a start and an end for each stroke across the line's width, so 4 values
// mean two strokes and 6 mean three. Any other size gets the single painter, with the style's
// pattern or null for a plain line.
std::unique_ptr<TdxTableBorderPainter> CreateBorderPainter(IdxPainterWrapper& AWrapper, TdxBorderLineStyle AStyle,
                                                           float AWidth) {
  const std::span<const float> compound = TdxBorderLineWeightPainter::GetCompoundArray(AStyle);
  if (compound.size() == 4) return std::make_unique<TdxDoubleBorderPainter>(AWrapper, AWidth, compound);
  if (compound.size() == 6) return std::make_unique<TdxTripleBorderPainter>(AWrapper, AWidth, compound);
  return std::make_unique<TdxSingleBorderPainter>(AWrapper, AWidth, TdxBorderLineWeightPainter::GetTableBorderLine(AStyle));
}

// Waves are drawn by their underline pattern, at real pixel size and without SampleScale. The band
// is centred in the rectangle: a height of 20 and a line of 3 give an offset of 17 / 2 = 8, so it
// runs from 8 to 11.
void DrawWaveItem(const TdxBorderInfo& ABorder, QPainter& ACanvas, const QRect& ARect,
                  const IdxDocumentModelUnitConverter& AUnitConverter) {
  const TdxUnderline& underline = TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(ABorder.GetStyle());
  const int32_t height = ModelToScreenPixels(static_cast<float>(ABorder.GetWidth()), AUnitConverter);
  // The inner block ends the graphics and the painter before restore, so that whatever they change
  // on the canvas is undone with it.
  ACanvas.save();
  {
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(ACanvas));
    TdxGdiPlusPainter painter(graphics);
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 for the float edges: a
    // rectangle from 0 with width 80 has right() 79 and an edge at 80.
    const TdxRectF clip{float(ARect.left()), float(ARect.top()), float(ARect.right() + 1), float(ARect.bottom() + 1)};
    const TdxRectF oldClip = painter.ApplyClipBounds(clip);
    const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, DefaultScreenDpi);
    TzaDiveDizuHorizontalPatternLinePainter linePainter(painter, *converter);
    const float top = static_cast<float>(ARect.top() + (ARect.height() - height) / 2);
    underline.Draw(linePainter, TdxRectF{float(ARect.left()), top, float(ARect.right() + 1), top + height},
                   ABorder.GetColor());
    painter.RestoreClipBounds(oldClip);
  }
  ACanvas.restore();
}

}  // namespace

// ---- TdxBorderLineWeightPainter ----

const TdxUnderline* TdxBorderLineWeightPainter::GetTableBorderLine(TdxBorderLineStyle AStyle) {
  // Null tells the single painter that there is no pattern to draw. Otherwise the result points at
  // the repository's own object, which the caller must not delete.
  if (AStyle == L::Single) return nullptr;
  return &TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(AStyle);
}

std::span<const float> TdxBorderLineWeightPainter::GetCompoundArray(TdxBorderLineStyle AStyle) {
  // A style without an array of its own borrows the one of Single, so dashed and similar styles
  // end up with the single painter and differ by pattern.
  const std::span<const float> own = TdxTableBorderCalculator::GetDrawingCompoundArray(AStyle);
  return own.empty() ? TdxTableBorderCalculator::GetDrawingCompoundArray(L::Single) : own;
}

void TdxBorderLineWeightPainter::DrawBorderLineItem(const TdxBorderInfo& ABorder, QPainter& ACanvas, const QRect& ARect,
                                                    const IdxDocumentModelUnitConverter& AUnitConverter,
                                                    TdxAlphaColor ATextColor, TdxAlphaColor ABackgroundColor) {
  // Saving and restoring keeps the caller's pen and brush origin. The fill is essential for the
  // sample images, whose pixels are uninitialized when they are created. ATextColor goes into the
  // pen, while the line itself is drawn in the border's own colour.
  ACanvas.save();
  ACanvas.setBrushOrigin(0, 0);
  ACanvas.setPen(ToQColor(ATextColor));
  ACanvas.fillRect(ARect, ToQColor(ABackgroundColor));
  DrawBorderLineItem(ABorder, ACanvas, ARect, AUnitConverter);
  ACanvas.restore();
}

void TdxBorderLineWeightPainter::DrawBorderLineItem(const TdxBorderInfo& ABorder, QPainter& ACanvas, const QRect& ARect,
                                                    const IdxDocumentModelUnitConverter& AUnitConverter) {
  const TdxBorderLineStyle style = ABorder.GetStyle();
  // Tested before the compound array, because waves do not go through the table border painters at
  // all.
  if (style == L::Wave || style == L::DoubleWave) return DrawWaveItem(ABorder, ACanvas, ARect, AUnitConverter);
  if (GetCompoundArray(style).empty()) return;
  const int32_t width = ModelToScreenPixels(SampleScale * ABorder.GetWidth(), AUnitConverter);
  const float actual = static_cast<float>(TdxTableBorderCalculator::GetActualWidth(style, width));
  ACanvas.save();
  // Set on the canvas before the scaling transform, so the rectangle is still in the canvas's own
  // units. It cuts off a line thicker than the sample.
  ACanvas.setClipRect(ARect);
  {
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(ACanvas));
    // Scales down first, then moves the origin to the middle of the left edge. For a rectangle at
    // top 0 with height 20, a line of 36 drawn from -18 to 18 shrinks to -1.5 to 1.5 and lands
    // between 8.5 and 11.5.
    graphics.SetWorldTransform(TdxMatrix::Scaling(1 / SampleScale, 1 / SampleScale)
                                   .Then(TdxMatrix::Translation(float(ARect.left()), ARect.top() + ARect.height() / 2.0f)));
    TdxGdiPlusPainter painter(graphics);
    const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, DefaultScreenDpi);
    TzaDiveDizuHorizontalPatternLinePainter horizontal(painter, *converter);
    TzaDiveDizuVerticalPatternLinePainter vertical(painter, *converter);
    TdxGraphicsPainterWrapper wrapper(painter, horizontal, vertical);
    const std::unique_ptr<TdxTableBorderPainter> borderPainter = CreateBorderPainter(wrapper, style, actual);
    // The length is enlarged to offset the transform: a rectangle 80 wide asks for 960, which
    // comes out as 80 again.
    borderPainter->DrawHorizontalBorder(ABorder.GetColor(), TdxPointF{0, -actual / 2},
                                        static_cast<float>(ARect.width()) * SampleScale);
  }
  ACanvas.restore();
}

// ---- the width box ----

int32_t BorderLineWeightToModelUnits(float APoints, const IdxDocumentModelUnitConverter& AUnitConverter) {
  // Gives at least one unit, so that no weight collapses to zero: with 20 units to a point, 0.25
  // points give 5, and 0.01 points round to 0 and are raised to 1.
  return std::max(1, static_cast<int32_t>(std::lround(AUnitConverter.PointsToModelUnitsF(APoints))));
}

// Rebuilds the items, one per weight and in the given order. A single border record serves them
// all, with just its width changed for each sample.
void TdxCustomBorderLineWeightComboBoxProperties::PopulateBorderLineWeight(
    TdxBorderLineStyle AStyle, TdxAlphaColor AColor, std::span<const float> AWeights,
    const IdxDocumentModelUnitConverter& AUnitConverter) {
  FItems.clear();
  const QString unit = DialogText(szaDiveDizuUnitsPoints);
  TdxBorderInfo border;
  border.SetStyle(AStyle);
  border.SetColor(AColor);
  for (const float points : AWeights) {
    const int32_t width = BorderLineWeightToModelUnits(points, AUnitConverter);
    border.SetWidth(width);
    // The image starts with undefined pixels; the overload that takes a background colour fills
    // all of it. The block around the painter ends the painting before the image is copied into
    // the item.
    QImage image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&image);
      TdxBorderLineWeightPainter::DrawBorderLineItem(border, painter, image.rect(), AUnitConverter, 0xFF000000,
                                                     0xFFFFFFFF);
    }
    // The culture's decimal separator, as every other number of the dialogs.
    const QString number = ToDialogText(Format(u"%g", {static_cast<double>(points)}));
    FItems.push_back({image, width, number + QLatin1Char(' ') + unit});
  }
}

TdxCustomBorderLineWeightComboBox::TdxCustomBorderLineWeightComboBox(QWidget* AParent) : QComboBox(AParent) {
  // Without this the samples would be shrunk to the style's default icon size.
  setIconSize(QSize(TdxCustomBorderLineWeightComboBoxProperties::ImageWidth,
                    TdxCustomBorderLineWeightComboBoxProperties::ImageHeight));
  setLayoutDirection(Qt::RightToLeft);  // the sample stands right of the text
}

void TdxCustomBorderLineWeightComboBox::PopulateBorderLineWeight(TdxBorderLineStyle AStyle, TdxAlphaColor AColor,
                                                                 const IdxDocumentModelUnitConverter& AUnitConverter) {
  // Remembered by value and not by index, as clear() drops the selection.
  const int32_t value = Value();
  // Adding the first item to an empty combo box selects it, so without the blocker listeners would
  // see passing selections as if the user had made them. SetValue's own blocker puts back the
  // blocked state it found, so signals stay off until this one ends.
  const QSignalBlocker blocker(this);
  FProperties.PopulateBorderLineWeight(AStyle, AColor, BorderLineWeights, AUnitConverter);
  clear();
  for (const TdxBorderLineWeightItem& item : FProperties.Items())
    addItem(QIcon(QPixmap::fromImage(item.Image)), item.Description, item.Value);
  // A width that is not among the new items leaves the box without a selection, and so does the -1
  // of a box that had none.
  SetValue(value);
}

// -1 means no selection; it cannot be mistaken for an item, whose width is at least 1.
int32_t TdxCustomBorderLineWeightComboBox::Value() const {
  return currentIndex() < 0 ? -1 : currentData().toInt();
}

// Matches the width exactly and selects nothing if no item has it. No signal goes out, so a caller
// has to update dependent state itself.
void TdxCustomBorderLineWeightComboBox::SetValue(int32_t AValue) {
  const QSignalBlocker blocker(this);
  setCurrentIndex(findData(AValue));
}

// ---- TzaDiveDizuBorderShadingDialogHelper ----

TzaDiveDizuBorderShadingDialogHelper::TzaDiveDizuBorderShadingDialogHelper() = default;
TzaDiveDizuBorderShadingDialogHelper::~TzaDiveDizuBorderShadingDialogHelper() = default;

TdxDocumentModel* TzaDiveDizuBorderShadingDialogHelper::GetDocumentModel() const {
  return FControl ? FControl->GetDocumentModel() : nullptr;
}

// Requires a control with a document model: the null that GetDocumentModel returns without a
// control is not tested for here.
const IdxDocumentModelUnitConverter& TzaDiveDizuBorderShadingDialogHelper::GetUnitConverter() const {
  return GetDocumentModel()->UnitConverter();
}

// None and Nil are left out at the caller's request; the styles in the switch are left out in
// either case.
bool TzaDiveDizuBorderShadingDialogHelper::ShouldSkipBorderStyle(TdxBorderLineStyle AStyle, bool ASkipNone) {
  if (ASkipNone && (AStyle == L::None || AStyle == L::Nil)) return true;
  switch (AStyle) {
    case L::DashDotStroked:
    case L::ThreeDEmboss:
    case L::ThreeDEngrave:
    case L::Outset:
    case L::Inset:
    case L::Disabled: return true;
    default: return false;
  }
}

// Converts the width to whole pixels first and then lets the style adjust it, so the result can
// differ from the plain converted width.
int32_t TzaDiveDizuBorderShadingDialogHelper::GetActualBorderWidth(const TdxBorderInfo& ABorder,
                                                                   const TdxDocumentModel& ADocumentModel) {
  const int32_t width = ModelToScreenPixels(static_cast<float>(ABorder.GetWidth()), ADocumentModel.UnitConverter());
  return TdxTableBorderCalculator::GetActualWidth(ABorder.GetStyle(), width);
}

void TzaDiveDizuBorderShadingDialogHelper::PopulateBorderInfos() {
  // Filled once and then kept, so colours and widths set on the entries survive later calls. The
  // entries are copies, because the repository is a local object and its items must not be altered
  // through the cache.
  if (!FBorderInfos.empty()) return;
  const TdxBorderInfoRepository repository(GetUnitConverter());
  for (const auto& item : repository.Items()) FBorderInfos.push_back(std::make_unique<TdxBorderInfo>(*item));
}

// Redraws every sample from the cached borders, so it has to be called again before a new colour
// or width shows in the list.
void TzaDiveDizuBorderShadingDialogHelper::PopulateBorderLineStyle(QStandardItemModel& AItems, const QSize& AImageSize,
                                                                   bool ASkipNone) {
  PopulateBorderInfos();
  // Views already attached to the model hear nothing of the refill while its signals are blocked.
  const QSignalBlocker blocker(&AItems);
  AItems.clear();
  for (size_t i = 0; i < FBorderInfos.size(); ++i) {
    const TdxBorderInfo& border = *FBorderInfos[i];
    if (ShouldSkipBorderStyle(border.GetStyle(), ASkipNone)) continue;
    QImage image(AImageSize, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&image);
      TdxBorderLineWeightPainter::DrawBorderLineItem(border, painter, image.rect(), GetUnitConverter(), 0xFF000000,
                                                     0xFFFFFFFF);
    }
    // None is shown as a localized word; every other style carries its enum value as a number.
    const QString text = border.GetStyle() == L::None ? DialogText(szaDiveDizuBorderLineStyleNone)
                                                      : QString::number(static_cast<int>(border.GetStyle()));
    auto* item = new QStandardItem(text);
    item->setData(image, Qt::DecorationRole);
    // Stores the index in FBorderInfos and not the row, because skipped styles make the two
    // differ: if entry 0 is skipped, row 0 holds index 1.
    item->setData(static_cast<int>(i), BorderLineStyleItemRole);
    AItems.appendRow(item);
  }
}

// Takes over the border together with its colour and width, but leaves the cached style borders
// alone. The next SetColor or SetWidth pushes both values into them, including the one it did not
// change.
void TzaDiveDizuBorderShadingDialogHelper::SetBorder(const TdxBorderInfo& ABorder) {
  FBorder = ABorder;
  FColor = ABorder.GetColor();
  FWidth = ABorder.GetWidth();
}

void TzaDiveDizuBorderShadingDialogHelper::SetColor(TdxAlphaColor AColor) {
  FColor = AColor;
  UpdateBorderInfos();
}

void TzaDiveDizuBorderShadingDialogHelper::SetWidth(int32_t AWidth) {
  FWidth = AWidth;
  UpdateBorderInfos();
}

// Writes both values each time, so the current border and all cached styles agree in colour and
// width while each keeps its own style. Images already drawn do not change.
void TzaDiveDizuBorderShadingDialogHelper::UpdateBorderInfos() {
  FBorder.SetColor(FColor);
  FBorder.SetWidth(FWidth);
  for (const auto& item : FBorderInfos) {
    item->SetColor(FColor);
    item->SetWidth(FWidth);
  }
}

// AAlign places the line across its own width: 0 from AAcross on, 0.5 centred on it, 1 ending there.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawPreviewLine(const TdxBorderInfo& ABorder,
                                                              const TdxDocumentModel& ADocumentModel, QPainter& ACanvas,
                                                              bool AHorizontal, float AAcross, float ALength,
                                                              float AAlign) {
  // Drawn at full size, without SampleScale. The line starts at 0 along its length, so the caller
  // has to move the canvas origin to the corner of the preview area beforehand.
  const int32_t width = GetActualBorderWidth(ABorder, ADocumentModel);
  // With a width of 3 and AAcross 40, an alignment of 0 covers 40 to 43, 0.5 covers 38.5 to 41.5,
  // and 1 covers 37 to 40.
  const float start = AAcross - AAlign * static_cast<float>(width);
  TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(ACanvas));
  TdxGdiPlusPainter painter(graphics);
  const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, DefaultScreenDpi);
  TzaDiveDizuHorizontalPatternLinePainter horizontal(painter, *converter);
  TzaDiveDizuVerticalPatternLinePainter vertical(painter, *converter);
  TdxGraphicsPainterWrapper wrapper(painter, horizontal, vertical);
  const std::unique_ptr<TdxTableBorderPainter> borderPainter =
      CreateBorderPainter(wrapper, ABorder.GetStyle(), static_cast<float>(width));
  if (AHorizontal)
    borderPainter->DrawHorizontalBorder(ABorder.GetColor(), TdxPointF{0, start}, ALength);
  else
    borderPainter->DrawVerticalBorder(ABorder.GetColor(), TdxPointF{start, 0}, ALength);
  // The thickness in pixels, which tells the caller how much room the edge takes.
  return width;
}

// The top edge hangs down from 0 into the area, so its position needs no height and that parameter
// stays unnamed.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawHorizontalLineUp(const TdxBorderInfo& ABorder,
                                                                   const TdxDocumentModel& ADocumentModel, int32_t,
                                                                   int32_t AWidth, QPainter& ACanvas) {
  return DrawPreviewLine(ABorder, ADocumentModel, ACanvas, true, 0, static_cast<float>(AWidth), 0);
}

// Centred on the middle row, found by integer division: a height of 41 gives 20.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawHorizontalLineIn(const TdxBorderInfo& ABorder,
                                                                   const TdxDocumentModel& ADocumentModel,
                                                                   int32_t AHeight, int32_t AWidth, QPainter& ACanvas) {
  return DrawPreviewLine(ABorder, ADocumentModel, ACanvas, true, static_cast<float>(AHeight / 2),
                         static_cast<float>(AWidth), 0.5f);
}

// Ends at AHeight, so a thicker line grows upwards into the area instead of past its bottom.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawHorizontalLineDown(const TdxBorderInfo& ABorder,
                                                                     const TdxDocumentModel& ADocumentModel,
                                                                     int32_t AHeight, int32_t AWidth, QPainter& ACanvas) {
  return DrawPreviewLine(ABorder, ADocumentModel, ACanvas, true, static_cast<float>(AHeight),
                         static_cast<float>(AWidth), 1);
}

// Starts at 0 and grows to the right; the width is not needed.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawVerticalLineLeft(const TdxBorderInfo& ABorder,
                                                                   const TdxDocumentModel& ADocumentModel,
                                                                   int32_t AHeight, int32_t, QPainter& ACanvas) {
  return DrawPreviewLine(ABorder, ADocumentModel, ACanvas, false, 0, static_cast<float>(AHeight), 0);
}

// The vertical counterpart of DrawHorizontalLineIn, centred on AWidth / 2 and running the full
// height.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawVerticalLineIn(const TdxBorderInfo& ABorder,
                                                                 const TdxDocumentModel& ADocumentModel,
                                                                 int32_t AHeight, int32_t AWidth, QPainter& ACanvas) {
  return DrawPreviewLine(ABorder, ADocumentModel, ACanvas, false, static_cast<float>(AWidth / 2),
                         static_cast<float>(AHeight), 0.5f);
}

// Ends at AWidth: in an area 60 wide, a line of 3 covers 57 to 60.
int32_t TzaDiveDizuBorderShadingDialogHelper::DrawVerticalLineRight(const TdxBorderInfo& ABorder,
                                                                    const TdxDocumentModel& ADocumentModel,
                                                                    int32_t AHeight, int32_t AWidth, QPainter& ACanvas) {
  return DrawPreviewLine(ABorder, ADocumentModel, ACanvas, false, static_cast<float>(AWidth),
                         static_cast<float>(AHeight), 1);
}

void DrawBorderLineStyleItem(QPainter& APainter, const QRect& ARect, const QImage& ASample, bool ASelected) {
  APainter.fillRect(ARect, Qt::white);
  // Leaves a margin of 2 pixels, where the selection frame fits without touching the sample. The
  // image is stretched to the remaining rectangle if its size differs.
  APainter.drawImage(ARect.adjusted(2, 2, -2, -2), ASample);
  if (!ASelected) return;
  APainter.save();
  APainter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  // A one-pixel pen outlines one pixel more than the rectangle's width and height, hence the -1:
  // for an item 100 wide, the frame covers pixels 0 to 99 and stays inside.
  APainter.drawRect(ARect.adjusted(0, 0, -1, -1));
  APainter.restore();
}
