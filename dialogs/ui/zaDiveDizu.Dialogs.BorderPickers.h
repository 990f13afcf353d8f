#pragma once

// The table-border line pickers shared by the Borders and Shading and the table style
// dialogs: the catalogue of line styles drawn as samples, a width box whose items show
// the line at each width, and the painter of one sample.

#include "model/zaDiveDizu.DocumentModel.Borders.h"

#include <QComboBox>
#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <span>
#include <vector>

class IdxDocumentModelUnitConverter;
class IzaDiveDizuControl;
class QPainter;
class QStandardItemModel;
class TdxDocumentModel;

// The widths the dialogs offer, in points.
inline constexpr std::array<float, 9> BorderLineWeights{0.25f, 0.5f, 0.75f, 1, 1.5f, 2.25f, 3, 4.5f, 6};

// Draws one border line sample with the table-border painters.
class TdxBorderLineWeightPainter {
public:
  // Fills the rectangle with the background and draws the sample over it.
  static void DrawBorderLineItem(const TdxBorderInfo& ABorder, QPainter& ACanvas, const QRect& ARect,
                                 const IdxDocumentModelUnitConverter& AUnitConverter, TdxAlphaColor ATextColor,
                                 TdxAlphaColor ABackgroundColor);
  // Wave styles as underlines; every other style as one horizontal border line drawn
  // twelve times larger and scaled down, so thin compound lines keep their proportions.
  static void DrawBorderLineItem(const TdxBorderInfo& ABorder, QPainter& ACanvas, const QRect& ARect,
                                 const IdxDocumentModelUnitConverter& AUnitConverter);
  // The line pattern of a single-line style: none for Single.
  static const TdxUnderline* GetTableBorderLine(TdxBorderLineStyle AStyle);
  // The compound edges the style is drawn with; a style without its own draws as Single.
  static std::span<const float> GetCompoundArray(TdxBorderLineStyle AStyle);
};

// A border width in points as model units: rounded, at least 1.
int32_t BorderLineWeightToModelUnits(float APoints, const IdxDocumentModelUnitConverter& AUnitConverter);

// The item rows of the width box: the sample, the width in model units, the text.
struct TdxBorderLineWeightItem {
  QImage Image;
  int32_t Value;
  QString Description;
};

class TdxCustomBorderLineWeightComboBoxProperties {
public:
  static constexpr int32_t ImageWidth = 48;
  static constexpr int32_t ImageHeight = 16;

  // Refills the items for the style and colour, one per weight.
  void PopulateBorderLineWeight(TdxBorderLineStyle AStyle, TdxAlphaColor AColor, std::span<const float> AWeights,
                                const IdxDocumentModelUnitConverter& AUnitConverter);
  const std::vector<TdxBorderLineWeightItem>& Items() const { return FItems; }

private:
  std::vector<TdxBorderLineWeightItem> FItems;
};

class TdxBorderLineWeightComboBoxProperties : public TdxCustomBorderLineWeightComboBoxProperties {};

// A drop-down of widths; each item shows its sample right-aligned beside its text and
// carries its width in model units as item data.
class TdxCustomBorderLineWeightComboBox : public QComboBox {
public:
  explicit TdxCustomBorderLineWeightComboBox(QWidget* AParent = nullptr);
  TdxBorderLineWeightComboBoxProperties& Properties() { return FProperties; }
  // Refills the items and keeps the chosen width when it is still offered.
  void PopulateBorderLineWeight(TdxBorderLineStyle AStyle, TdxAlphaColor AColor,
                                const IdxDocumentModelUnitConverter& AUnitConverter);
  // -1 when nothing is chosen.
  int32_t Value() const;
  void SetValue(int32_t AValue);

private:
  TdxBorderLineWeightComboBoxProperties FProperties;
};

class TdxBorderLineWeightComboBox : public TdxCustomBorderLineWeightComboBox {
public:
  using TdxCustomBorderLineWeightComboBox::TdxCustomBorderLineWeightComboBox;
};

// The data role of a line-style item: its index in the helper's catalogue.
inline constexpr int BorderLineStyleItemRole = Qt::UserRole + 1;

// The catalogue of line styles and the border the dialog is building.
class TzaDiveDizuBorderShadingDialogHelper {
public:
  TzaDiveDizuBorderShadingDialogHelper();
  ~TzaDiveDizuBorderShadingDialogHelper();

  // Fills a style list: each item is a sample image (DecorationRole), the text "None"
  // or the style's number, and its catalogue index (BorderLineStyleItemRole).
  void PopulateBorderLineStyle(QStandardItemModel& AItems, const QSize& AImageSize, bool ASkipNone);
  static bool ShouldSkipBorderStyle(TdxBorderLineStyle AStyle, bool ASkipNone);
  // The full drawn width of a line in pixels.
  static int32_t GetActualBorderWidth(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel);

  const TdxBorderInfo& Border() const { return FBorder; }
  void SetBorder(const TdxBorderInfo& ABorder);
  TdxAlphaColor Color() const { return FColor; }
  void SetColor(TdxAlphaColor AColor);
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t AWidth);
  IzaDiveDizuControl* Control() const { return FControl; }
  void SetControl(IzaDiveDizuControl* AControl) { FControl = AControl; }
  TdxDocumentModel* GetDocumentModel() const;
  const IdxDocumentModelUnitConverter& GetUnitConverter() const;
  const TdxBorderInfoList& BorderInfos() const { return FBorderInfos; }

  // The preview's lines in a box of AWidth x AHeight pixels: each stays inside the box
  // and the result is its drawn width in pixels.
  static int32_t DrawHorizontalLineUp(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                      int32_t AHeight, int32_t AWidth, QPainter& ACanvas);
  static int32_t DrawHorizontalLineIn(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                      int32_t AHeight, int32_t AWidth, QPainter& ACanvas);
  static int32_t DrawHorizontalLineDown(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                        int32_t AHeight, int32_t AWidth, QPainter& ACanvas);
  static int32_t DrawVerticalLineLeft(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                      int32_t AHeight, int32_t AWidth, QPainter& ACanvas);
  static int32_t DrawVerticalLineIn(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                    int32_t AHeight, int32_t AWidth, QPainter& ACanvas);
  static int32_t DrawVerticalLineRight(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                       int32_t AHeight, int32_t AWidth, QPainter& ACanvas);

private:
  // One line of the preview: horizontal from AStart across ALength, or vertical down.
  static int32_t DrawPreviewLine(const TdxBorderInfo& ABorder, const TdxDocumentModel& ADocumentModel,
                                 QPainter& ACanvas, bool AHorizontal, float AAcross, float ALength, float AAlign);
  void PopulateBorderInfos();
  void UpdateBorderInfos();

  TdxBorderInfoList FBorderInfos;
  TdxBorderInfo FBorder;
  IzaDiveDizuControl* FControl = nullptr;
  TdxAlphaColor FColor = 0;
  int32_t FWidth = 0;
};

// Draws a list item as its sample and, while selected, a highlight around it.
void DrawBorderLineStyleItem(QPainter& APainter, const QRect& ARect, const QImage& ASample, bool ASelected);
