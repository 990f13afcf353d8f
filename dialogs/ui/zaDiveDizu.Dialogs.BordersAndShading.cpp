/*
 * Runs the Borders and Shading dialog: a page for line borders, a page for the fill colour, and a
 * live preview on both. The controller supplies the starting lines, colour and preset. The line
 * helper copies them to its six toggle buttons and to the preview, which both paint boxes share. A
 * click on a line or preset button stores a new border in the helper, updates the preview and
 * passes the line back to the controller. Changes collect in the controller until OK calls
 * ApplyChanges, and Cancel closes the dialog without that call. Setup order matters: controls are
 * built in the constructor, InitializeForm then fills them, and the change signals of the style
 * list and width box are connected last.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BordersAndShading.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using B = TdxTableCellBorderLine;
using M = TdxSetMode;

// A line whose border is not known is drawn as a wide grey band with these two values instead of a
// real border.
constexpr TdxAlphaColor UnknownLineColor = 0xFFC0C0C0;
constexpr int32_t UnknownLineWidth = 10;
constexpr TdxAlphaColor TextBarColor = 0xFFD3D3D3;
// The same order as the button array in Initialize and as BorderIconLines, both of which are
// indexed by the enum value.
constexpr std::array<B, TableCellBorderLineCount> AllLines{B::Up, B::Down, B::HorizontalIn, B::Left, B::Right, B::VerticalIn};

// Zero stands for "no colour" in the model and an invalid QColor stands for it in the colour
// edits. Without the isValid test, an empty edit would come back as opaque black, because that is
// what rgba() gives for an invalid colour.
TdxAlphaColor FromQColor(const QColor& AColor) { return AColor.isValid() ? static_cast<TdxAlphaColor>(AColor.rgba()) : 0; }
// fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would drop.
QColor ToQColor(TdxAlphaColor AColor) { return AColor == 0 ? QColor() : QColor::fromRgba(AColor); }

// The picture of a line's button: the preview's outline and inside lines, faint, and the
// button's own line in full, in the order of TdxTableCellBorderLine.
constexpr int BorderIconSize = 16;
constexpr std::array<QLine, TableCellBorderLineCount> BorderIconLines{
    QLine(1, 1, 14, 1), QLine(1, 14, 14, 14), QLine(1, 8, 14, 8),
    QLine(1, 1, 1, 14), QLine(14, 1, 14, 14), QLine(8, 1, 8, 14)};

QIcon BorderLineIcon(B ALine) {
  QPixmap pixmap(BorderIconSize, BorderIconSize);
  // A new pixmap holds undefined pixels, so it must be cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine));
  // The button's own line is among these dotted ones as well; the solid stroke drawn afterwards
  // covers it.
  for (const QLine& line : BorderIconLines) painter.drawLine(line);
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(BorderIconLines[static_cast<size_t>(ALine)]);
  return QIcon(pixmap);
}

// The style list draws each entry as its sample.
class TBorderLineStyleDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base paint is not called, so the item's text (a style number) never shows in the list.
  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    DrawBorderLineStyleItem(*APainter, AOption.rect, AIndex.data(Qt::DecorationRole).value<QImage>(),
                            AOption.state.testFlag(QStyle::State_Selected));
  }
  // Four pixels more in each direction than the 116 x 16 samples InitializeForm asks for, which
  // leaves room for the selection highlight.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {120, 20}; }
};

}  // namespace

// ---- TdxBorderShadingPaintBox ----

void TdxBorderShadingPaintBox::paintEvent(QPaintEvent*) {
  // Until InitializeForm installs the callback the box paints nothing. The painter lives for this
  // one call, so a callback must not keep it.
  if (!FOnPaint) return;
  QPainter painter(this);
  FOnPaint(painter);
}

// ---- TdxPreviewBorderShadingControlHelper ----

void TdxPreviewBorderShadingControlHelper::Changed() const {
  if (FOnChange) FOnChange();
}

// Notifies even when the value is unchanged, as do the other setters that call Changed. The dialog
// answers with QWidget::update, which merges several requests into one repaint, so a run of setter
// calls stays cheap.
void TdxPreviewBorderShadingControlHelper::SetBorderLineState(TdxTableCellBorderLine ALine, TdxBorderLineState AValue) {
  FBorderLineStates[static_cast<size_t>(ALine)] = AValue;
  Changed();
}

void TdxPreviewBorderShadingControlHelper::SetFillColor(TdxAlphaColor AValue) {
  FFillColor = AValue;
  Changed();
}

void TdxPreviewBorderShadingControlHelper::SetDrawColumns(bool AValue) {
  FDrawColumns = AValue;
  Changed();
}

void TdxPreviewBorderShadingControlHelper::SetDrawParagraph(bool AValue) {
  FDrawParagraph = AValue;
  Changed();
}

// Does not call Changed, on purpose of order: the paint callbacks call this while painting, and a
// notification here would request another repaint from every repaint.
void TdxPreviewBorderShadingControlHelper::SetBounds(const QRect& AValue) {
  FWidth = AValue.width();
  FHeight = AValue.height();
}

// Draws one line according to its state and returns the width in pixels it takes up, 0 when
// nothing is drawn. Draw uses the result to keep the text bars clear of the line.
int32_t TdxPreviewBorderShadingControlHelper::DrawLine(QPainter& ACanvas, TdxTableCellBorderLine ALine) const {
  using H = TzaDiveDizuBorderShadingDialogHelper;
  switch (BorderLineState(ALine)) {
    case TdxBorderLineState::No: return 0;
    // The pen is centred on its coordinates, so at an outer edge about half of the ten pixels fall
    // outside the box. The full ten are still returned as the inset for the text.
    case TdxBorderLineState::Unknown: {
      const int32_t W = FWidth, Ht = FHeight;
      ACanvas.save();
      ACanvas.setPen(QPen(QColor::fromRgba(UnknownLineColor), UnknownLineWidth));
      switch (ALine) {
        case B::Right: ACanvas.drawLine(W - 1, 0, W - 1, Ht); break;
        case B::Left: ACanvas.drawLine(0, 0, 0, Ht); break;
        case B::VerticalIn: ACanvas.drawLine(W / 2, 0, W / 2, Ht); break;
        case B::HorizontalIn: ACanvas.drawLine(0, Ht / 2, W, Ht / 2); break;
        case B::Up: ACanvas.drawLine(0, 0, W, 0); break;
        case B::Down: ACanvas.drawLine(0, Ht - 1, W, Ht - 1); break;
      }
      // Restores the pen, since the same painter goes on to draw the remaining lines.
      ACanvas.restore();
      return UnknownLineWidth;
    }
    case TdxBorderLineState::Known: break;
  }
  // The border comes from the source set by the line helper's constructor, so that helper must
  // exist whenever a Known line is drawn. An empty entry draws nothing and takes no width.
  const TdxBorderLine& line = FBorderInfoSource->BorderLineInfo(ALine);
  if (!line) return 0;
  switch (ALine) {
    case B::Up: return H::DrawHorizontalLineUp(*line, *FDocumentModel, FHeight, FWidth, ACanvas);
    case B::Down: return H::DrawHorizontalLineDown(*line, *FDocumentModel, FHeight, FWidth, ACanvas);
    case B::HorizontalIn: return H::DrawHorizontalLineIn(*line, *FDocumentModel, FHeight, FWidth, ACanvas);
    case B::Left: return H::DrawVerticalLineLeft(*line, *FDocumentModel, FHeight, FWidth, ACanvas);
    case B::Right: return H::DrawVerticalLineRight(*line, *FDocumentModel, FHeight, FWidth, ACanvas);
    case B::VerticalIn: return H::DrawVerticalLineIn(*line, *FDocumentModel, FHeight, FWidth, ACanvas);
  }
  return 0;
}

// Imitates text with grey bars 3 pixels high, one every 6 pixels, inset by a pixel on the left and
// right. A height of 57 gives (57 - 2) / 6 = 9 bars, the last starting 49 pixels below ATop.
// Heights below 8, negative ones included, give no bars. Mind the parameter order: width, top,
// left, height.
void TdxPreviewBorderShadingControlHelper::DrawTextArea(QPainter& ACanvas, int32_t AWidth, int32_t ATop, int32_t ALeft,
                                                        int32_t AHeight) const {
  const int32_t bars = (AHeight - 2) / 6;
  for (int32_t k = 0; k < bars; ++k)
    ACanvas.fillRect(QRect(ALeft + 1, ATop + 6 * k + 1, AWidth - 2, 3), QColor::fromRgba(TextBarColor));
}

void TdxPreviewBorderShadingControlHelper::Draw(QPainter& ACanvas) const {
  // The line painters dereference the model, so nothing can be drawn before SetDocumentModel.
  if (!FDocumentModel) return;
  const int32_t W = FWidth, H = FHeight;
  // A QRect built from two points includes both corners, hence the - 1. A fill of 0 means no
  // shading and leaves the background as it is.
  if (FFillColor != 0) ACanvas.fillRect(QRect(QPoint(0, 0), QPoint(W - 1, H - 1)), QColor::fromRgba(FFillColor));
  const int32_t r = DrawLine(ACanvas, B::Right);
  const int32_t l = DrawLine(ACanvas, B::Left);
  const int32_t v = DrawLine(ACanvas, B::VerticalIn);
  // The horizontal inside line lies across the middle, so each half of the box gives up half its
  // width. The vertical one is kept whole in v and halved where it is used.
  const int32_t h = DrawLine(ACanvas, B::HorizontalIn) / 2;
  const int32_t u = DrawLine(ACanvas, B::Up);
  const int32_t d = DrawLine(ACanvas, B::Down);
  if (FDrawColumns) {
    const int32_t leftWidth = (W - r) / 2 - l - v / 2, rightWidth = (W - r) / 2 - v / 2 - r;
    DrawTextArea(ACanvas, leftWidth, u, l, H / 2 - u - h);
    DrawTextArea(ACanvas, leftWidth, H / 2 + h, l, H / 2 - d - h);
    DrawTextArea(ACanvas, rightWidth, u, W / 2 + v / 2, H / 2 - u - h);
    DrawTextArea(ACanvas, rightWidth, H / 2 + h, W / 2 + v / 2, H / 2 - d - h);
  } else if (FDrawParagraph) {
    DrawTextArea(ACanvas, W - l - r, u, l, H / 2 - u - h);
    DrawTextArea(ACanvas, W - l - r, H / 2 + h, l, H / 2 - d - h);
  } else {
    DrawTextArea(ACanvas, W - l - r, u, l, H - u - d);
  }
}

// ---- TdxBorderShadingUserControlHelper ----

TdxBorderShadingUserControlHelper::TdxBorderShadingUserControlHelper(TdxPreviewBorderShadingControlHelper& APreviewControl)
    : FPreviewBSUserControl(APreviewControl) {
  // A line switched off holds a border of style None rather than an empty entry, because empty
  // means "unknown" in SetBorderLineInfo.
  FInactiveBorderInfo.SetStyle(TdxBorderLineStyle::None);
  FPreviewBSUserControl.SetBorderInfoSource(this);
}

// The button array is indexed by line, so the arguments must keep the enum's order: up, down,
// horizontal inside, left, right, vertical inside.
void TdxBorderShadingUserControlHelper::Initialize(QToolButton* ABtnLineUp, QToolButton* ABtnLineDown,
                                                   QToolButton* ABtnLineHorizontalIn, QToolButton* ABtnLineLeft,
                                                   QToolButton* ABtnLineRight, QToolButton* ABtnLineVerticalIn) {
  FBorderLineBtns = {ABtnLineUp, ABtnLineDown, ABtnLineHorizontalIn, ABtnLineLeft, ABtnLineRight, ABtnLineVerticalIn};
  for (const B line : AllLines) {
    QToolButton* button = FBorderLineBtns[Index(line)];
    button->setCheckable(true);
    button->setIcon(BorderLineIcon(line));
    button->setIconSize({BorderIconSize, BorderIconSize});
    // Uses clicked because setChecked does not emit it. SetButtonDown can therefore change a
    // button from code and call the handler itself exactly once. The handler holds a bare pointer
    // to this helper, which must outlive any click.
    QObject::connect(button, &QToolButton::clicked, button, [this, line] { BorderLineButtonChecked(line); });
  }
}

void TdxBorderShadingUserControlHelper::SetDocumentModel(TdxDocumentModel* AValue) {
  FDocumentModel = AValue;
  FPreviewBSUserControl.SetDocumentModel(AValue);
}

// The four outer lines can't be hidden; the inside lines depend on what the dialog is editing.
bool TdxBorderShadingUserControlHelper::IsVisible(TdxTableCellBorderLine ALine) const {
  if (ALine == B::HorizontalIn) return FBorderLineHorizontalInVisible;
  if (ALine == B::VerticalIn) return FBorderLineVerticalInVisible;
  return true;
}

// Turns the button's state into the line's border, the preview's state and a change notice.
// Between BeginUpdate and EndUpdate it does nothing, so buttons can be set to match existing lines
// without replacing them.
void TdxBorderShadingUserControlHelper::BorderLineButtonChecked(TdxTableCellBorderLine ALine) {
  if (FUpdateCount > 0) return;
  TdxBorderLine& line = FBorderLines[Index(ALine)];
  if (FBorderLineBtns[Index(ALine)]->isChecked() && IsVisible(ALine)) {
    line = FCurrentBorderInfo;
    // In Grid mode the inside lines stay thin and plain whatever the current style: 15 twips are
    // 0.75 point. The other attributes, such as the colour, still come from the current border.
    if (IsInside(ALine) && FSetMode == M::Grid) {
      line->SetStyle(TdxBorderLineStyle::Single);
      line->SetWidth(FDocumentModel->UnitConverter().TwipsToModelUnits(15));
    }
    FPreviewBSUserControl.SetBorderLineState(ALine, TdxBorderLineState::Known);
  } else {
    line = FInactiveBorderInfo;
    FPreviewBSUserControl.SetBorderLineState(ALine, TdxBorderLineState::No);
  }
  // Must come after the line is stored, because the dialog's callback reads it back through
  // BorderLineInfo.
  if (const auto& changed = FBorderLineBtnOnChanges[Index(ALine)]) changed();
}

void TdxBorderShadingUserControlHelper::SetButtonDown(TdxTableCellBorderLine ALine, bool ADown) {
  QToolButton* button = FBorderLineBtns[Index(ALine)];
  // A button already in the wanted state is left alone, and so is its line's border. Callers that
  // need a new border applied to a pressed button have to release it first, as
  // SetCurrentBorderInfo and PresetClicked do.
  if (button->isChecked() == ADown) return;
  button->setChecked(ADown);
  BorderLineButtonChecked(ALine);
}

void TdxBorderShadingUserControlHelper::SetButtonsDown(std::initializer_list<TdxTableCellBorderLine> ALines,
                                                       bool ADown) {
  for (const B line : ALines) SetButtonDown(line, ADown);
}

// Shows an existing border: an empty one becomes Unknown with its button up, style None becomes
// No, and any other style Known with its button down. Call it between BeginUpdate and EndUpdate;
// otherwise a button that changes would overwrite the border just stored with the current or the
// inactive one.
void TdxBorderShadingUserControlHelper::SetBorderLineInfo(TdxTableCellBorderLine ALine, const TdxBorderLine& AInfo) {
  FBorderLines[Index(ALine)] = AInfo;
  SetButtonDown(ALine, AInfo && AInfo->GetStyle() != TdxBorderLineStyle::None);
  const TdxBorderLineState state = !AInfo                                            ? TdxBorderLineState::Unknown
                                   : AInfo->GetStyle() == TdxBorderLineStyle::None ? TdxBorderLineState::No
                                                                                     : TdxBorderLineState::Known;
  FPreviewBSUserControl.SetBorderLineState(ALine, state);
}

void TdxBorderShadingUserControlHelper::SetMode(TdxSetMode AMode) {
  // Stored before any button moves, because BorderLineButtonChecked reads it to decide on the thin
  // grid lines.
  FSetMode = AMode;
  switch (AMode) {
    case M::None: return SetButtonsDown({B::Up, B::Down, B::HorizontalIn, B::Left, B::Right, B::VerticalIn}, false);
    case M::Box:
      SetButtonsDown({B::Up, B::Down, B::Left, B::Right}, true);
      return SetButtonsDown({B::HorizontalIn, B::VerticalIn}, false);
    case M::All:
    case M::Grid:
    // Custom presses the same buttons as All. The difference shows later: in Custom mode a new
    // style, colour or width leaves existing lines alone.
    case M::Custom: return SetButtonsDown({B::Up, B::Down, B::HorizontalIn, B::Left, B::Right, B::VerticalIn}, true);
  }
}

// Sets the border that the next pressed line receives. In Custom mode lines already drawn keep
// theirs until their button is clicked. In the other modes all buttons are released and the mode
// is applied again, since pressed buttons would otherwise keep the old border. Each affected line
// may then report two changes, first None and then the new border.
void TdxBorderShadingUserControlHelper::SetCurrentBorderInfo(const TdxBorderInfo& AValue) {
  FCurrentBorderInfo = AValue;
  if (FSetMode == M::Custom) return;
  const TdxSetMode mode = FSetMode;
  SetButtonsDown({B::Up, B::Down, B::HorizontalIn, B::Left, B::Right, B::VerticalIn}, false);
  if (mode != M::None) SetMode(mode);
}

void TdxBorderShadingUserControlHelper::SetBorderLineHorizontalInVisible(bool AValue) {
  FBorderLineHorizontalInVisible = AValue;
  // Hiding clears the preview's state but not the stored border, and showing the line again does
  // not bring the state back. Call this after SetBorderLineInfo, which would otherwise set the
  // state anew.
  if (!AValue) FPreviewBSUserControl.SetBorderLineState(B::HorizontalIn, TdxBorderLineState::No);
  UpdateButtonVisibility();
}

void TdxBorderShadingUserControlHelper::SetBorderLineVerticalInVisible(bool AValue) {
  FBorderLineVerticalInVisible = AValue;
  if (!AValue) FPreviewBSUserControl.SetBorderLineState(B::VerticalIn, TdxBorderLineState::No);
  UpdateButtonVisibility();
}

void TdxBorderShadingUserControlHelper::SetButtonsVisible(bool AValue) {
  FButtonsVisible = AValue;
  UpdateButtonVisibility();
}

void TdxBorderShadingUserControlHelper::UpdateButtonVisibility() {
  // Slots without a button are skipped, and an inside line needs both its own flag and the common
  // one to be shown.
  for (const B line : AllLines)
    if (QToolButton* button = FBorderLineBtns[Index(line)]) button->setVisible(FButtonsVisible && IsVisible(line));
}

// ---- TzaDiveDizuBorderShadingDialogForm ----

TzaDiveDizuBorderShadingDialogForm::TzaDiveDizuBorderShadingDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm<TdxBorderShadingFormControllerParameters>(AOwner) {
  // Captions and data are not set here; they follow in ApplyLocalization and InitializeForm.
  setObjectName(QStringLiteral("TzaDiveDizuBorderShadingDialogForm"));
  CreateControls();
}

TzaDiveDizuBorderShadingDialogForm::~TzaDiveDizuBorderShadingDialogForm() = default;

void TzaDiveDizuBorderShadingDialogForm::CreateControls() {
  lcgTabControl = new QTabWidget(this);
  // The page order is fixed: ApplyLocalization and RepaintPreview take index 0 for borders and 1
  // for shading.
  lcgTabControl->addTab(CreateBordersPage(), QString());
  lcgTabControl->addTab(CreateShadingPage(), QString());
  LayoutRoot()->addWidget(lcgTabControl);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  btnOk = new QPushButton(this);
  btnOk->setDefault(true);
  btnCancel = new QPushButton(this);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // RepaintPreview updates just the visible page's box, so a page that comes to the front needs a
  // repaint of its own.
  connect(lcgTabControl, &QTabWidget::currentChanged, this, [this] { RepaintPreview(); });
}

QWidget* TzaDiveDizuBorderShadingDialogForm::CreateBordersPage() {
  auto* page = new QWidget();
  auto* layout = new QHBoxLayout(page);
  auto* presets = new QVBoxLayout();
  FPresetGroup = new QButtonGroup(this);
  // Pressing one preset releases the others.
  FPresetGroup->setExclusive(true);
  for (QToolButton** button : {&btnNone, &btnBox, &btnAll, &btnGrid, &btnCustom}) {
    *button = new QToolButton(page);
    (*button)->setCheckable(true);
    (*button)->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FPresetGroup->addButton(*button);
    presets->addWidget(*button);
  }
  const std::pair<QToolButton*, M> modes[] = {
      {btnNone, M::None}, {btnBox, M::Box}, {btnAll, M::All}, {btnGrid, M::Grid}, {btnCustom, M::Custom}};
  // Connected to clicked, so the setChecked call in InitializePreviewControl selects a preset
  // without applying it to the lines.
  for (const auto& [button, mode] : modes)
    connect(button, &QToolButton::clicked, this, [this, preset = mode] { PresetClicked(preset); });
  presets->addStretch();
  layout->addLayout(presets);

  auto* line = new QVBoxLayout();
  auto* styleLabel = new QLabel(page);
  // The three labels on this part of the page have no members. ApplyLocalization finds them by
  // these object names and uses the result without a null test, so the names must match in both
  // places.
  styleLabel->setObjectName(QStringLiteral("lblBorderLineStyle"));
  lbBorderLineStyle = new QListView(page);
  FBorderLineStyles = new QStandardItemModel(this);
  lbBorderLineStyle->setModel(FBorderLineStyles);
  lbBorderLineStyle->setItemDelegate(new TBorderLineStyleDelegate(lbBorderLineStyle));
  styleLabel->setBuddy(lbBorderLineStyle);
  auto* colorLabel = new QLabel(page);
  colorLabel->setObjectName(QStringLiteral("lblBorderLineColor"));
  cmbBorderLineColor = new TdxColorEdit(page);
  colorLabel->setBuddy(cmbBorderLineColor);
  auto* weightLabel = new QLabel(page);
  weightLabel->setObjectName(QStringLiteral("lblBorderLineWeight"));
  cmbBorderLineWeight = new TdxBorderLineWeightComboBox(page);
  weightLabel->setBuddy(cmbBorderLineWeight);
  for (QWidget* widget : std::initializer_list<QWidget*>{styleLabel, lbBorderLineStyle, colorLabel, cmbBorderLineColor,
                                                         weightLabel, cmbBorderLineWeight})
    line->addWidget(widget);
  layout->addLayout(line);

  auto* preview = new QGridLayout();
  lblBordersPreview = new QLabel(page);
  lblBordersPreviewTxt = new QLabel(page);
  lblBordersPreviewTxt->setWordWrap(true);
  preview->addWidget(lblBordersPreview, 0, 0, 1, 3);
  preview->addWidget(lblBordersPreviewTxt, 1, 0, 1, 3);
  // The helper's Initialize makes these buttons checkable and draws their icons.
  for (QToolButton** button : {&btnHorizontBorderUp, &btnHorizontBorderIn, &btnHorizontBorderDown,
                               &btnVerticalBorderLeft, &btnVerticalBorderIn, &btnVerticalBorderRight}) {
    *button = new QToolButton(page);
    (*button)->setFixedSize(24, 24);
  }
  auto* horizontal = new QVBoxLayout();
  horizontal->addWidget(btnHorizontBorderUp);
  horizontal->addWidget(btnHorizontBorderIn);
  horizontal->addWidget(btnHorizontBorderDown);
  preview->addLayout(horizontal, 2, 0);
  pbBordersPreview = new TdxBorderShadingPaintBox(page);
  pbBordersPreview->setMinimumSize(120, 120);
  preview->addWidget(pbBordersPreview, 2, 1, 1, 2);
  auto* vertical = new QHBoxLayout();
  vertical->addWidget(btnVerticalBorderLeft);
  vertical->addWidget(btnVerticalBorderIn);
  vertical->addWidget(btnVerticalBorderRight);
  preview->addLayout(vertical, 3, 1, 1, 2);
  lblApplyTo = new QLabel(page);
  cmbApplyTo = new QComboBox(page);
  lblApplyTo->setBuddy(cmbApplyTo);
  btnOptions = new QPushButton(page);
  // The apply-to controls and the options button are hidden, but ApplyLocalization still sets
  // their texts, so they have to be created.
  for (QWidget* hidden : std::initializer_list<QWidget*>{lblApplyTo, cmbApplyTo, btnOptions}) hidden->setVisible(false);
  preview->addWidget(lblApplyTo, 4, 0);
  preview->addWidget(cmbApplyTo, 4, 1);
  preview->addWidget(btnOptions, 4, 2);
  layout->addLayout(preview);
  return page;
}

QWidget* TzaDiveDizuBorderShadingDialogForm::CreateShadingPage() {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  lblShadingFill = new QLabel(page);
  cmbShadingColor = new TdxColorEdit(page);
  lblShadingPreview = new QLabel(page);
  // Shows the same preview object as the borders page, with its lines as well as the fill.
  pbShadingPreview = new TdxBorderShadingPaintBox(page);
  pbShadingPreview->setMinimumSize(120, 120);
  for (QWidget* widget : std::initializer_list<QWidget*>{lblShadingFill, cmbShadingColor, lblShadingPreview,
                                                         pbShadingPreview})
    layout->addWidget(widget);
  return page;
}

std::unique_ptr<TdxFormController> TzaDiveDizuBorderShadingDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  // Uses the form's typed parameters and ignores the base-class argument.
  return std::make_unique<TdxBorderShadingFormController>(Parameters());
}

void TzaDiveDizuBorderShadingDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuBorderShadingDialogForm));
  lcgTabControl->setTabText(0, DialogText(szaDiveDizuBorderShadingDialogBorders));
  lcgTabControl->setTabText(1, DialogText(szaDiveDizuBorderShadingDialogShading));
  const std::pair<QToolButton*, const TdxResourceString*> presets[] = {
      {btnNone, &szaDiveDizuBorderShadingDialogNone}, {btnBox, &szaDiveDizuBorderShadingDialogBox},
      {btnAll, &szaDiveDizuBorderShadingDialogAll}, {btnGrid, &szaDiveDizuBorderShadingDialogGrid},
      {btnCustom, &szaDiveDizuBorderShadingDialogCustom}};
  for (const auto& [button, key] : presets) button->setText(DialogText(*key));
  findChild<QLabel*>(QStringLiteral("lblBorderLineStyle"))->setText(DialogText(szaDiveDizuBorderShadingDialogBorderLineStyle));
  findChild<QLabel*>(QStringLiteral("lblBorderLineColor"))->setText(DialogText(szaDiveDizuBorderShadingDialogBorderLineColor));
  findChild<QLabel*>(QStringLiteral("lblBorderLineWeight"))->setText(DialogText(szaDiveDizuBorderShadingDialogBorderLineWeight));
  lblBordersPreview->setText(DialogText(szaDiveDizuBorderShadingDialogPreview));
  lblBordersPreviewTxt->setText(DialogText(szaDiveDizuBorderShadingDialogPreviewTxt));
  lblApplyTo->setText(DialogText(szaDiveDizuBorderShadingDialogApplyTo));
  // Cleared first so that applying the texts again does not add the two entries twice.
  cmbApplyTo->clear();
  cmbApplyTo->addItem(DialogText(szaDiveDizuBorderShadingDialogApplyToCell));
  cmbApplyTo->addItem(DialogText(szaDiveDizuBorderShadingDialogApplyToTable));
  btnOptions->setText(DialogText(szaDiveDizuBorderShadingDialogButtonOptions));
  lblShadingFill->setText(DialogText(szaDiveDizuBorderShadingDialogShadingFill));
  lblShadingPreview->setText(DialogText(szaDiveDizuBorderShadingDialogPreview));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

void TzaDiveDizuBorderShadingDialogForm::InitializeForm() {
  TdxBorderShadingFormController& controller = BorderShadingController();
  InitializeColorButtons(cmbBorderLineColor);
  cmbBorderLineColor->SetOnButtonClick([this](int32_t AIndex) { BorderLineColorButtonClick(AIndex); });
  InitializeColorButtons(cmbShadingColor, &szaDiveDizuBorderShadingDialogNoColor);
  cmbShadingColor->SetOnButtonClick([this](int32_t AIndex) { ShadingColorButtonClick(AIndex); });
  FBorderShadingDialogHelper.SetControl(Control());
  // The list leaves out the None style, so a None border has no row of its own; SetInitialBorder
  // selects Single for it.
  FBorderShadingDialogHelper.PopulateBorderLineStyle(*FBorderLineStyles, QSize(116, 16), true);
  FBorderUserControl = std::make_unique<TdxBorderShadingUserControlHelper>(FPreviewBorderControl);
  FBorderUserControl->Initialize(btnHorizontBorderUp, btnHorizontBorderDown, btnHorizontBorderIn, btnVerticalBorderLeft,
                                 btnVerticalBorderRight, btnVerticalBorderIn);
  FBorderUserControl->SetDocumentModel(controller.DocumentModel());
  for (const B line : AllLines)
    FBorderUserControl->SetOnBorderLineChanged(line, [this, line] {
      // Keeps the controller's copy of the line up to date, so btnOkClick has nothing left to
      // collect from the buttons.
      BorderShadingController().SetBorderLine(line, FBorderUserControl->BorderLineInfo(line));
    });
  FPreviewBorderControl.SetOnChange([this] { RepaintPreview(); });
  pbBordersPreview->SetOnPaint([this](QPainter& APainter) {
    // Both boxes share one preview object, so its size must be set again before each drawing.
    FPreviewBorderControl.SetBounds(pbBordersPreview->rect());
    FPreviewBorderControl.Draw(APainter);
  });
  pbShadingPreview->SetOnPaint([this](QPainter& APainter) {
    FPreviewBorderControl.SetBounds(pbShadingPreview->rect());
    FPreviewBorderControl.Draw(APainter);
  });
  // Runs before the two connections below, so filling the style list's selection and the width box
  // does not count as a change by the user.
  SetInitialBorder(controller.GetInitialBorder());
  InitializePreviewControl();
  connect(lbBorderLineStyle->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { BorderLineStyleChange(); });
  connect(cmbBorderLineWeight, &QComboBox::currentIndexChanged, this, [this] { BorderLineWeightChange(); });
}

// Loads the controller's lines, visibility and fill into the helper and preview. The update lock
// keeps the buttons from replacing those borders with the current one or reporting them back to
// the controller. EndUpdate must be reached, because a lock count left above zero would make the
// line buttons ignore clicks.
void TzaDiveDizuBorderShadingDialogForm::InitializePreviewControl() {
  const TdxBorderShadingFormController& controller = BorderShadingController();
  TdxBorderShadingUserControlHelper& helper = *FBorderUserControl;
  helper.BeginUpdate();
  TryFinally(
      [&] {
        for (const B line : AllLines) helper.SetBorderLineInfo(line, controller.BorderLine(line));
        helper.SetBorderLineHorizontalInVisible(controller.BorderLineHorizontalInVisible());
        helper.SetBorderLineVerticalInVisible(controller.BorderLineVerticalInVisible());
        FPreviewBorderControl.SetFillColor(controller.GetActiveColor());
        FPreviewBorderControl.SetDrawColumns(controller.BorderLineVerticalInVisible());
        if (!controller.BorderLineVerticalInVisible())
          FPreviewBorderControl.SetDrawParagraph(controller.BorderLineHorizontalInVisible());
      },
      [&] { helper.EndUpdate(); });
  helper.SetButtonsVisible(true);
  cmbShadingColor->SetColor(ToQColor(controller.GetActiveColor()));
  PresetButton(controller.SetModeButton())->setChecked(true);
  // Records the preset without moving any button. SetMode here would press or release buttons and
  // so replace borders just loaded.
  helper.StoreMode(controller.SetModeButton());
}

QToolButton* TzaDiveDizuBorderShadingDialogForm::PresetButton(TdxSetMode AMode) const {
  // Indexed by the enum value, so the order must stay None, Box, All, Grid, Custom.
  const std::array<QToolButton*, 5> buttons{btnNone, btnBox, btnAll, btnGrid, btnCustom};
  return buttons[static_cast<size_t>(AMode)];
}

// Searches by catalogue index from the item data, because the row number differs from it once a
// style has been left out of the list. Returns -1 if the style is not listed.
int32_t TzaDiveDizuBorderShadingDialogForm::BorderLineStyleRow(TdxBorderLineStyle AStyle) const {
  for (int32_t row = 0; row < FBorderLineStyles->rowCount(); ++row) {
    const int32_t index = FBorderLineStyles->item(row)->data(BorderLineStyleItemRole).toInt();
    if (FBorderShadingDialogHelper.BorderInfos()[index]->GetStyle() == AStyle) return row;
  }
  return -1;
}

// Makes a border the current one and shows it in the style list, colour edit and width box. The
// width box is refilled before SetValue, since its items depend on the style and colour and carry
// the widths to choose from.
void TzaDiveDizuBorderShadingDialogForm::SetInitialBorder(const TdxBorderInfo& ABorder) {
  FBorderShadingDialogHelper.SetBorder(ABorder);
  cmbBorderLineWeight->PopulateBorderLineWeight(ABorder.GetStyle(), ABorder.GetColor(),
                                                FBorderShadingDialogHelper.GetUnitConverter());
  FBorderUserControl->SetCurrentBorderInfo(ABorder);
  int32_t row = BorderLineStyleRow(ABorder.GetStyle());
  if (row < 0) row = BorderLineStyleRow(TdxBorderLineStyle::Single);
  {
    // BorderLineStyleChange calls this method, so without the blocker a selection changed here, as
    // with the fallback to Single, would call it again.
    const QSignalBlocker blocker(lbBorderLineStyle->selectionModel());
    lbBorderLineStyle->setCurrentIndex(row < 0 ? QModelIndex() : FBorderLineStyles->index(row, 0));
  }
  cmbBorderLineColor->SetColor(ToQColor(ABorder.GetColor()));
  cmbBorderLineWeight->SetValue(ABorder.GetWidth());
}

// Applies a preset to every line, although SetButtonDown skips buttons already in the wanted
// state. The opposite state is set first to force each button to move. For Box, All and then None
// also clears an unknown inside line, whose button is already up and would be skipped by None
// alone. Custom needs no such step, because pressed lines are meant to keep their borders.
void TzaDiveDizuBorderShadingDialogForm::PresetClicked(TdxSetMode AMode) {
  if (!PresetButton(AMode)->isChecked()) return;
  TdxBorderShadingUserControlHelper& helper = *FBorderUserControl;
  switch (AMode) {
    case M::None: helper.SetMode(M::All); break;
    case M::Box:
      helper.SetMode(M::All);
      helper.SetMode(M::None);
      break;
    case M::All:
    case M::Grid: helper.SetMode(M::None); break;
    case M::Custom: break;
  }
  helper.SetMode(AMode);
}

void TzaDiveDizuBorderShadingDialogForm::BorderLineStyleChange() {
  const QModelIndex current = lbBorderLineStyle->currentIndex();
  if (!current.isValid()) return;
  // Works on a copy, so the catalogue entry stays unchanged while the chosen colour and width
  // replace its own.
  TdxBorderInfo border = *FBorderShadingDialogHelper.BorderInfos()[current.data(BorderLineStyleItemRole).toInt()];
  border.SetColor(FBorderShadingDialogHelper.Color());
  border.SetWidth(FBorderShadingDialogHelper.Width());
  SetInitialBorder(border);
  DoBorderChange();
}

void TzaDiveDizuBorderShadingDialogForm::BorderLineColorButtonClick(int32_t AIndex) {
  ColorButtonClick(cmbBorderLineColor, AIndex);
  // Read after ColorButtonClick has handled the button; an edit without a colour gives 0.
  FBorderShadingDialogHelper.SetColor(FromQColor(cmbBorderLineColor->Color()));
  DoBorderChange();
}

void TzaDiveDizuBorderShadingDialogForm::BorderLineWeightChange() {
  // The box's items carry their widths in model units, so no conversion is needed.
  FBorderShadingDialogHelper.SetWidth(cmbBorderLineWeight->Value());
  DoBorderChange();
}

void TzaDiveDizuBorderShadingDialogForm::DoBorderChange() {
  FBorderUserControl->SetCurrentBorderInfo(FBorderShadingDialogHelper.Border());
  // Covers Custom mode too, where SetCurrentBorderInfo returns early and reports no change to the
  // preview.
  RepaintPreview();
}

void TzaDiveDizuBorderShadingDialogForm::ShadingColorButtonClick(int32_t AIndex) {
  ColorButtonClick(cmbShadingColor, AIndex);
  const TdxAlphaColor color = FromQColor(cmbShadingColor->Color());
  BorderShadingController().SetFillColor(color);
  // The setter reports the change, which repaints the visible preview, so no separate call is
  // needed. Choosing no colour passes 0, and Draw then paints no fill.
  FPreviewBorderControl.SetFillColor(color);
}

void TzaDiveDizuBorderShadingDialogForm::RepaintPreview() {
  (lcgTabControl->currentIndex() == 0 ? pbBordersPreview : pbShadingPreview)->update();
}

void TzaDiveDizuBorderShadingDialogForm::btnOkClick() {
  // Changes are applied before accept() closes the dialog and reports success to its caller.
  BorderShadingController().ApplyChanges();
  accept();
}
