/*
 * Links the ribbon's font name box, font size box and colour buttons to their control actions. A
 * value travels from the action to a box through ActionValueChanged, which changes what the box
 * shows; a user's choice travels back through Apply, which sets the action's value and then runs
 * OnApplied. The shared link registers with the action while the base class is being built, so
 * each box finishes its own set-up and calls Bind last to show the first value. The link holds its
 * action weakly, and a choice made after the action is gone is ignored.
 */
#include "app/ui/VelmoEditor.RibbonValueBoxes.h"

#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "platform/Platform.Application.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include <array>
#include <cmath>

namespace {

// A VCL colour value (0x00BBGGRR), as the colour actions carry it, and back.
QColor FromVclColor(int32_t AValue) { return QColor(AValue & 0xFF, (AValue >> 8) & 0xFF, (AValue >> 16) & 0xFF); }
// Red goes to the lowest byte and alpha is dropped: red 255, green 192, blue 0 becomes 0x00C0FF,
// which FromVclColor splits back into the same three parts.
int32_t ToVclColor(const QColor& AColor) { return AColor.red() | (AColor.green() << 8) | (AColor.blue() << 16); }

// Written as 0xRRGGBB, red first, unlike the action's values; QColor's constructor ignores the
// alpha byte and makes them opaque.
constexpr std::array<QRgb, 20> TextColors{
    0x000000, 0x404040, 0x7F7F7F, 0xBFBFBF, 0xFFFFFF, 0x1F497D, 0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2,
    0xC00000, 0xFF0000, 0xFFC000, 0xFFFF00, 0x92D050, 0x00B050, 0x00B0F0, 0x0070C0, 0x002060, 0x7030A0,
};
constexpr std::array<QRgb, 15> HighlightColors{
    0xFFFF00, 0x00FF00, 0x00FFFF, 0xFF00FF, 0x0000FF, 0xFF0000, 0x000080, 0x008080,
    0x008000, 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0, 0x000000,
};
constexpr int PaletteColumns = 10;

// Whole or half points, as the Font dialog shows them.
QString SizeText(float APoints) {
  // FontSizeText takes half points, so the size is doubled and rounded: 10.5 becomes 21, while
  // 11.3 becomes 22.6, then 23, which is 11.5 points.
  return QString::fromStdU16String(FontSizeText(static_cast<int32_t>(std::lround(APoints * 2))));
}

QIcon Swatch(const QColor& AColor) {
  QPixmap pixmap(16, 16);
  pixmap.fill(AColor.isValid() ? AColor : QColor(Qt::white));
  QPainter painter(&pixmap);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, 15, 15);
  // The automatic or no colour: a crossed swatch.
  if (!AColor.isValid()) painter.drawLine(0, 15, 15, 0);
  return QIcon(pixmap);
}

}  // namespace

// ---- TdxRibbonActionValueLink ----

TdxRibbonActionValueLink::TdxRibbonActionValueLink(TzaDiveDizuControlAction& AAction) : FAction(&AAction) {
  AAction.AddValueClient(this);
}

TdxRibbonActionValueLink::~TdxRibbonActionValueLink() {
  // The pointer is null when the action was destroyed first; otherwise the action must forget this
  // client before it goes.
  if (FAction) FAction->RemoveValueClient(this);
}

void TdxRibbonActionValueLink::Bind(QWidget& ABox) {
  const auto follow = [this, &ABox] {
    if (FAction) ABox.setEnabled(FAction->isEnabled());
  };
  QObject::connect(FAction.data(), &QAction::changed, &ABox, follow);
  follow();
  ActionValueChanged(FAction->GetValueAsVariant());
}

// A command's failure must not unwind through the event loop: the application shows it.
void TdxRibbonActionValueLink::Apply(const QVariant& AValue) {
  if (!FAction) return;
  try {
    FAction->SetValueAsVariant(AValue);
  } catch (...) {
    HandleApplicationException(std::current_exception());
  }
  // Reached after a reported failure as well, but not when the action is gone.
  if (OnApplied) OnApplied();
}

// ---- TdxRibbonFontNameBox ----

TdxRibbonFontNameBox::TdxRibbonFontNameBox(TzaDiveDizuControlAction& AAction, QWidget* AParent)
    : TzaDiveDizuFontNameComboBox(AParent), TdxRibbonActionValueLink(AAction) {
  setObjectName(AAction.objectName());
  setMinimumContentsLength(12);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  connect(this, &QComboBox::textActivated, this, [this] { ApplyText(); });
  connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { ApplyText(); });
  Bind(*this);
}

void TdxRibbonFontNameBox::ActionValueChanged(const QVariant& AValue) { SetFontName(AValue.toString().toStdU16String()); }

void TdxRibbonFontNameBox::ApplyText() {
  const QString name = currentText().trimmed();
  if (!name.isEmpty()) Apply(name);
}

// ---- TdxRibbonFontSizeBox ----

TdxRibbonFontSizeBox::TdxRibbonFontSizeBox(TzaDiveDizuControlAction& AAction, QWidget* AParent)
    : QComboBox(AParent), TdxRibbonActionValueLink(AAction) {
  setObjectName(AAction.objectName());
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMinimumContentsLength(3);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  for (const int32_t size : TdxPredefinedFontSizeCollection::DefaultSizes) addItem(QString::number(size));
  // Adding the first item to an empty combo box makes it current; this clears that, so no size
  // shows before Bind brings the action's.
  setCurrentIndex(-1);
  connect(this, &QComboBox::textActivated, this, [this] { ApplyText(); });
  connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { ApplyText(); });
  Bind(*this);
}

void TdxRibbonFontSizeBox::ActionValueChanged(const QVariant& AValue) {
  // A null value empties the box. Setting the text from code does not emit textActivated, so
  // showing a value does not apply it again.
  setEditText(AValue.isNull() ? QString() : SizeText(AValue.toFloat()));
}

// The action holds what was applied last, which a dialog may have changed since: the state
// is taken afresh.
void TdxRibbonFontSizeBox::ShowSelectionSize() {
  if (!Action()) return;
  Action()->UpdateState();
  ActionValueChanged(Action()->GetValueAsVariant());
}

void TdxRibbonFontSizeBox::ApplyText() {
  const TdxString text = currentText().trimmed().toStdU16String();
  // Counted in half points: a typed 10.5 is held as 21 and goes to the action as 21 / 2.0f = 10.5.
  // An integer divisor would lose the half.
  int32_t halfSize = 0;
  if (const std::optional<TdxString> error = ValidateFontSizeText(text)) {
    // The wrong text is replaced before the complaint, so the box already shows the selection's
    // size while OnInvalidSize runs.
    ShowSelectionSize();
    if (OnInvalidSize) OnInvalidSize(QString::fromStdU16String(*error));
    return;
  }
  // An empty box (a mixed selection left as it was) changes nothing.
  if (TzaDiveDizuFontSizeHelper::TryGetHalfSizeValue(text, halfSize)) Apply(halfSize / 2.0f);
  // As the selection has it now, in the culture's numbers ("11,5" for a typed "11.5").
  ShowSelectionSize();
}

// ---- TdxRibbonColorButton ----

std::function<QColor(const QColor&, QWidget*)> TdxRibbonColorButton::ExecuteColorDialog =
    [](const QColor& ACurrent, QWidget* AParent) {
      return QColorDialog::getColor(ACurrent.isValid() ? ACurrent : QColor(Qt::black), AParent);
    };

TdxRibbonColorButton::TdxRibbonColorButton(TzaDiveDizuControlAction& AAction, TdxRibbonColorPalette APalette,
                                           QWidget* AParent)
    : QToolButton(AParent), TdxRibbonActionValueLink(AAction), FPalette(APalette) {
  setObjectName(AAction.objectName());
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
  setPopupMode(QToolButton::InstantPopup);
  setMenu(CreatePopup());
  // The caption is the action's.
  const auto follow = [this] {
    if (!Action()) return;
    setText(Action()->text());
    setToolTip(Action()->toolTip());
  };
  connect(&AAction, &QAction::changed, this, follow);
  follow();
  Bind(*this);
}

std::span<const QRgb> TdxRibbonColorButton::PaletteColors() const {
  // Page shares the text colours; it differs from Text in the name of the no-colour entry.
  if (FPalette == TdxRibbonColorPalette::Highlight) return HighlightColors;
  return TextColors;
}

QMenu* TdxRibbonColorButton::CreatePopup() {
  auto* menu = new QMenu(this);
  const QString noColor = FPalette == TdxRibbonColorPalette::Text ? QString::fromUtf8("Automaticky")
                                                                 : QString::fromUtf8("Bez barvy");
  menu->addAction(Swatch(QColor()), noColor, this, [this] { Choose(QColor()); })->setObjectName("NoColor");
  auto* grid = new QWidget(menu);
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  const std::span<const QRgb> colors = PaletteColors();
  for (size_t i = 0; i < colors.size(); ++i) {
    const QColor color(colors[i]);
    auto* swatch = new QToolButton(grid);
    swatch->setObjectName(color.name());
    swatch->setAutoRaise(true);
    swatch->setIcon(Swatch(color));
    swatch->setToolTip(color.name());
    // A click on a widget inside a QWidgetAction leaves the menu open, so it is hidden by hand.
    // The colour is captured by value, as the loop's variable is gone by then.
    connect(swatch, &QToolButton::clicked, this, [this, menu, color] {
      menu->hide();
      Choose(color);
    });
    // Index 13 lands in row 1, column 3.
    layout->addWidget(swatch, static_cast<int>(i) / PaletteColumns, static_cast<int>(i) % PaletteColumns);
  }
  auto* palette = new QWidgetAction(menu);
  palette->setDefaultWidget(grid);
  menu->addAction(palette);
  menu->addAction(QString::fromUtf8("Další barvy..."), this, [this] {
        const QColor color = ExecuteColorDialog(FShownColor, this);
        // A cancelled dialog gives an invalid colour, which Choose would take for the automatic or
        // no colour, so it stops here.
        if (color.isValid()) Choose(color);
      })->setObjectName("MoreColors");
  return menu;
}

void TdxRibbonColorButton::ActionValueChanged(const QVariant& AValue) {
  const int32_t value = AValue.toInt();
  // clDefault is tested before the conversion, since FromVclColor keeps just three bytes and would
  // make an ordinary valid colour of it.
  FShownColor = value == TzaDiveDizuControlAction::clDefault ? QColor() : FromVclColor(value);
  setIcon(Swatch(FShownColor));
}

// Does not touch the swatch: FShownColor changes when the action's value reaches
// ActionValueChanged.
void TdxRibbonColorButton::Choose(const QColor& AColor) {
  Apply(AColor.isValid() ? ToVclColor(AColor) : TzaDiveDizuControlAction::clDefault);
}
