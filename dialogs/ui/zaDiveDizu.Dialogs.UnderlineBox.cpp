/*
 * Fills a combo box with underline styles and paints each row as a line sample instead of text.
 * TdxUnderlinePainterHelper owns the items: a repository must be set first to build them, and
 * Subscribe then copies them into a control and installs the drawing delegate. The delegate for
 * the drop-down rows and TdxUnderlineComboBox for the closed field both call DrawUnderlineItem,
 * which looks items up by row number. The helper must outlive the painting of the control, since
 * both keep only a reference or pointer to it.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.UnderlineBox.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <array>

namespace {

using U = TzaDiveDizuUnderlineType;

// By the enumeration's values.
constexpr std::array<const char16_t*, 18> GUnderlineTypeNames{
    u"None", u"Single", u"Dotted", u"Dashed", u"DashDotted", u"DashDotDotted", u"Double", u"HeavyWave", u"LongDashed",
    u"ThickSingle", u"ThickDotted", u"ThickDashed", u"ThickDashDotted", u"ThickDashDotDotted", u"ThickLongDashed",
    u"DoubleWave", u"Wave", u"DashSmallGap"};

// The offered styles in list order; DashSmallGap is not among them.
constexpr std::array<U, 16> GOfferedUnderlines{
    U::Single, U::ThickSingle, U::Double, U::Dotted, U::ThickDotted, U::Dashed, U::ThickDashed, U::LongDashed,
    U::ThickLongDashed, U::DashDotted, U::ThickDashDotted, U::DashDotDotted, U::ThickDashDotDotted, U::Wave,
    U::HeavyWave, U::DoubleWave};

// QComboBox::addItem stores its user data under Qt::UserRole, so the type written in Subscribe is
// read back under this role.
constexpr int UnderlineTypeRole = Qt::UserRole;

// QColor::rgba packs the colour as AARRGGBB, so opaque red arrives as FFFF0000; the cast keeps the
// bits.
TdxAlphaColor ToAlphaColor(const QColor& AColor) { return static_cast<TdxAlphaColor>(AColor.rgba()); }

class TdxUnderlineItemDelegate : public QStyledItemDelegate {
public:
  TdxUnderlineItemDelegate(const TdxUnderlinePainterHelper& AHelper, QObject* AParent)
      : QStyledItemDelegate(AParent), FHelper(AHelper) {}
  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    FHelper.DrawUnderlineItem(*APainter, AOption.rect, AIndex.row(), AOption.state & QStyle::State_Selected);
  }
  // The larger value wins in each direction: a hint of 60 by 15 becomes 100 by 18, while 140 by 22
  // stays.
  QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    return QStyledItemDelegate::sizeHint(AOption, AIndex).expandedTo(QSize(100, 18));
  }

private:
  const TdxUnderlinePainterHelper& FHelper;
};

}  // namespace

// Created at the first call and shared by all painters of this class, so the parameters outlive
// the short-lived painter made for each sample.
TdxPatternLinePainterParametersTable& TdxScreenCharacterLinePainter::GetParametersTable() {
  static TdxPatternLinePainterParametersTable table;
  return table;
}

TdxString GetUnderlineTypeName(TzaDiveDizuUnderlineType AType) {
  // The enumeration value is the index; at() throws for a value beyond the table.
  return GUnderlineTypeNames.at(static_cast<size_t>(AType));
}

// The pointer is kept without ownership, and the items hold pointers obtained from it. Null leaves
// the present items as they are. A control filled earlier is not refilled, so Subscribe has to
// follow a change for its rows to match the items.
void TdxUnderlinePainterHelper::SetUnderlineRepository(const TdxUnderlineRepository* AValue) {
  FUnderlineRepository = AValue;
  if (AValue) InitItems();
}

void TdxUnderlinePainterHelper::InitItems() {
  FItems.clear();
  PopulateItems();
}

// Gives seventeen items, with None at row 0 and each offered style one row after its place in the
// array: Double, at index 2, is row 3.
void TdxUnderlinePainterHelper::PopulateItems() {
  AddItem(U::None, GetResString(szaDiveDizuFontDialogUnderlineStyleNone));
  for (U type : GOfferedUnderlines) AddItem(type);
}

// Needs a repository, which is used here without a check.
void TdxUnderlinePainterHelper::AddItem(TzaDiveDizuUnderlineType AType, const TdxString& AText) {
  FItems.push_back({AText.empty() ? GetUnderlineTypeName(AType) : AText,
                    FUnderlineRepository->GetPatternLineByType(AType)});
}

void TdxUnderlinePainterHelper::Subscribe(QComboBox* AControl) {
  FControl = AControl;
  AControl->clear();
  for (const TItem& item : FItems)
    AControl->addItem(ToDialogText(item.Text), static_cast<int>(item.Underline->GetId()));
  // setItemDelegate does not take ownership; the control is passed as parent so that the delegate
  // is destroyed with it.
  AControl->setItemDelegate(new TdxUnderlineItemDelegate(*this, AControl));
  // A plain QComboBox gets samples in its drop-down only; this class also paints its closed field
  // with the helper.
  if (auto* box = dynamic_cast<TdxUnderlineComboBox*>(AControl)) box->SetPainterHelper(this);
}

TdxNullableValue<TzaDiveDizuUnderlineType> TdxUnderlinePainterHelper::GetUnderlineType() const {
  if (!FControl || FControl->currentIndex() < 0) return std::nullopt;
  return static_cast<U>(FControl->currentData(UnderlineTypeRole).toInt());
}

// The search runs from the end and stops at the first match. A type that is not in the list, such
// as DashSmallGap, leaves the index at -1, and GetUnderlineType then returns no value.
void TdxUnderlinePainterHelper::SetUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue) {
  if (!FControl) return;
  int32_t index = -1;
  if (AValue)
    for (int32_t i = FControl->count() - 1; i >= 0 && index < 0; --i)
      if (FControl->itemData(i, UnderlineTypeRole).toInt() == static_cast<int>(*AValue)) index = i;
  FControl->setCurrentIndex(index);
}

int32_t TdxUnderlinePainterHelper::GetUnderlineThickness(const TdxUnderline& AUnderline) {
  return dynamic_cast<const TdxUnderlineThickSize*>(&AUnderline) ? 2 : 1;
}

TdxRect TdxUnderlinePainterHelper::CalculateCenteredUnderlineBounds(const TdxUnderline& AUnderline,
                                                                    const TdxRect& AItemBounds, int32_t AThickness) {
  TdxRect line = AUnderline.CalcLineBounds(
      TdxRect::CreateSize(AItemBounds.Left, AItemBounds.Top, AItemBounds.Width(), AThickness), AThickness);
  // A thick line's own bounds leave half its thickness out of a box this low, so
  // the band keeps at least the thickness: thick samples are two pixels high.
  if (line.Height() < AThickness) line.Bottom = line.Top + AThickness;
  // The first term centres the line and the second cancels the top that CalcLineBounds chose. For
  // an item at top 10 with height 18 and a line two pixels high at top 11, the offset is 8 - 1 =
  // 7, giving 18 to 20 with 8 pixels free on either side. An odd remainder leaves the extra pixel
  // below.
  const int32_t offset = (AItemBounds.Height() - line.Height()) / 2 + (AItemBounds.Top - line.Top);
  line.Top += offset;
  line.Bottom += offset;
  return line;
}

void TdxUnderlinePainterHelper::DrawUnderlineItem(QPainter& APainter, const QRect& ABounds, int32_t AIndex,
                                                  bool ASelected) const {
  // Row -1, a combo box without a choice, ends here and draws nothing, not even the background.
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FItems.size())) return;
  const QPalette palette = FControl ? FControl->palette() : QPalette();
  const QColor background = palette.color(ASelected ? QPalette::Highlight : QPalette::Base);
  const QColor text = palette.color(ASelected ? QPalette::HighlightedText : QPalette::Text);
  APainter.fillRect(ABounds, background);
  const TItem& item = FItems[AIndex];
  // None has no line to show, so it is the one item drawn as text.
  if (item.Underline->GetId() != U::None) return DrawUnderlineItemCore(APainter, ABounds, *item.Underline, ToAlphaColor(text));
  APainter.save();
  APainter.setPen(text);
  APainter.drawText(ABounds.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, ToDialogText(item.Text));
  APainter.restore();
}

// The inner block destroys the painter objects before restore(), so what they leave set on
// APainter is undone. The converter is declared before linePainter and so outlives it.
void TdxUnderlinePainterHelper::DrawUnderlineItemCore(QPainter& APainter, const QRect& ABounds,
                                                      const TdxUnderline& AUnderline, TdxAlphaColor AColor) const {
  APainter.save();
  {
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(APainter));
    TdxGdiPlusPainter painter(graphics);
    const TdxRect item = TdxRect::CreateSize(ABounds.x(), ABounds.y(), ABounds.width(), ABounds.height());
    // Two pixels are kept free on each side: a 100 by 18 item leaves 96 by 14 for the sample.
    const TdxRectF clip{float(item.Left + 2), float(item.Top + 2), float(item.Right - 2), float(item.Bottom - 2)};
    const TdxRectF oldClip = painter.ApplyClipBounds(clip);
    const std::unique_ptr<TdxDocumentLayoutUnitConverter> converter =
        TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Pixel, 96);
    TdxScreenCharacterLinePainter linePainter(painter, *converter);
    const TdxRect line = CalculateCenteredUnderlineBounds(AUnderline, item, GetUnderlineThickness(AUnderline));
    AUnderline.Draw(linePainter, TdxRectF{float(line.Left), float(line.Top), float(line.Right), float(line.Bottom)},
                    AColor);
    painter.RestoreClipBounds(oldClip);
  }
  APainter.restore();
}

void TdxUnderlineComboBox::paintEvent(QPaintEvent* AEvent) {
  if (!FHelper) return QComboBox::paintEvent(AEvent);
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  // Draws the frame and arrow only; the label is a separate style element that is not requested,
  // which leaves the edit field free for the sample.
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  FHelper->DrawUnderlineItem(painter, field, currentIndex(), false);
}
