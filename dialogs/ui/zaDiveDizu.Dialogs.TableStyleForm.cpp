/*
 * Edits a table style while a sample table in a preview control shows the result. The editors pass
 * their changes to the controller, which is built over the preview, and UpdateDiveDizuBars reads
 * the merged properties back into the bars. Line style, weight and colour work differently: they
 * change just the pen in FBorderInfo, which a border action then hands to a command run on the
 * preview. Choosing another style replaces the controller and fills the form again. OK checks the
 * name, applies the changes and closes.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TableStyleForm.h"

#include "control/ui/zaDiveDizu.Control.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.StyleFormEditors.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "dialogs/zaDiveDizu.Dialogs.TableStyleBorders.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <utility>

namespace {

using V = TdxVerticalAlignment;
using A = TzaDiveDizuParagraphAlignment;

// A transparent or empty colour becomes an invalid QColor. Any other colour keeps red, green and
// blue but loses its alpha, so it comes out opaque.
QColor ToQColor(TdxAlphaColor AColor) {
  if (TdxAlphaColors::IsTransparentOrEmpty(AColor)) return QColor();
  return QColor(TdxAlphaColors::Red(AColor), TdxAlphaColors::Green(AColor), TdxAlphaColors::Blue(AColor));
}

// The address is stored as an integer, so findData can look a style up by identity. A null style
// becomes 0. The combo box does not keep the style alive.
QVariant StyleData(const TdxTableStyle* AStyle) { return QVariant::fromValue(reinterpret_cast<quintptr>(AStyle)); }

// The reverse of StyleData. Null comes back both for a negative index, when nothing is selected,
// and for the empty parent entry, whose data is 0.
TdxTableStyle* ItemStyle(const QComboBox* ACombo, int32_t AIndex) {
  if (AIndex < 0) return nullptr;
  return reinterpret_cast<TdxTableStyle*>(ACombo->itemData(AIndex).value<quintptr>());
}

// Falls back to the plain style name when there is no localized one.
TdxString DisplayName(const TdxStyleBase& AStyle) {
  return AStyle.LocalizedStyleName().empty() ? AStyle.StyleName() : AStyle.LocalizedStyleName();
}

// Shared by the drawing of the samples, the combo box's icon size and the delegate, so that a
// sample is shown at the size it was made for.
constexpr QSize LineStyleSampleSize(116, 16);

// The drop-down draws each line style as its sample; the chosen one keeps a focus
// rectangle while the list itself is not focused.
class TLineStyleDelegate : public QStyledItemDelegate {
public:
  // The combo box is also the parent, so the delegate is deleted with it and FCombo stays valid.
  // setItemDelegate by itself would not take ownership.
  explicit TLineStyleDelegate(QComboBox* ACombo) : QStyledItemDelegate(ACombo), FCombo(ACombo) {}
  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const bool current = AIndex.row() == FCombo->currentIndex() && !FCombo->hasFocus();
    // Expects the QIcon that PopulateLineStyles puts in place of each item's image.
    const QImage sample = AIndex.data(Qt::DecorationRole).value<QIcon>().pixmap(LineStyleSampleSize).toImage();
    DrawBorderLineStyleItem(*APainter, AOption.rect, sample, AOption.state.testFlag(QStyle::State_Selected) || current);
  }
  // Leaves 4 pixels over the 116 by 16 sample in both directions.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {120, 20}; }

private:
  QComboBox* FCombo;
};

// Gives each command class a plain function of the same type, so that a table can list them and a
// command can be made when it is needed.
template <class TCommand>
std::unique_ptr<TdxToggleConditionalTableCellsBordersCommandBase> MakeBorderCommand(
    IzaDiveDizuControl* AControl, TdxTableStyleFormController& AController) {
  return std::make_unique<TCommand>(AControl, AController);
}

}  // namespace

// Builds the widgets, actions and layout and nothing else. The captions come from
// ApplyLocalization, and the lists and values from InitializeForm, which needs a controller.
// PreviewDiveDizuControl stays null until CreatePreview runs.
TzaDiveDizuTableStyleDialogForm::TzaDiveDizuTableStyleDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm<TdxTableStyleFormControllerParameters>(AOwner),
      PreviewDiveDizuControl(nullptr),
      cmbCurrentStyle(new QComboBox(this)),
      edtName(new QLineEdit(this)),
      cmbParent(new QComboBox(this)),
      cmbApplyTo(new QComboBox(this)),
      cmbFontEdit(new TzaDiveDizuFontNameComboBox(this)),
      cmbFontSize(new QComboBox(this)),
      cmbFontColor(new TdxColorEdit(this)),
      cmbLineStyle(new QComboBox(this)),
      cmbLineWeight(new TdxBorderLineWeightComboBox(this)),
      cmbLineColor(new TdxColorEdit(this)),
      btnBorders(new QToolButton(this)),
      cmbShadingColor(new TdxColorEdit(this)),
      btnAlignment(new QToolButton(this)),
      btnFormat(new QToolButton(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FBorderShadingDialogHelper(std::make_unique<TzaDiveDizuBorderShadingDialogHelper>()),
      FLineStyles(new QStandardItemModel(this)) {
  // These six are made first because CreateCharacterBar and the Format menu below use them. The
  // border and alignment actions are made in CreateTableBar.
  aToggleFontBold = AddAction("aToggleFontBold", true);
  aToggleFontItalic = AddAction("aToggleFontItalic", true);
  aToggleFontUnderline = AddAction("aToggleFontUnderline", true);
  aFontDialog = AddAction("aFontDialog");
  aParagraphDialog = AddAction("aParagraphDialog");
  aTabsDialog = AddAction("aTabsDialog");

  auto* properties = new QFormLayout();
  LayoutRoot()->addLayout(properties);
  // Rows without an editor are the group captions.
  for (const auto& [name, editor] : {std::pair<const char*, QWidget*>{"lblSelectedStyle", nullptr},
                                     {"lblCurrentStyle", cmbCurrentStyle},
                                     {"lblProperties", nullptr},
                                     {"lblName", edtName},
                                     {"lblParent", cmbParent},
                                     {"lblApplyTo", cmbApplyTo},
                                     {"lblFormatting", nullptr}}) {
    auto* label = new QLabel(this);
    // ApplyLocalization finds the label by this name and uses the result without a test, so the
    // names here and there must agree.
    label->setObjectName(QString::fromLatin1(name));
    if (!editor) {
      properties->addRow(label);
      continue;
    }
    label->setBuddy(editor);
    properties->addRow(label, editor);
  }
  CreateCharacterBar();
  CreateTableBar();
  CreatePreview();

  auto* buttons = new QHBoxLayout();
  auto* menu = new QMenu(btnFormat);
  menu->addAction(aFontDialog);
  menu->addAction(aParagraphDialog);
  menu->addAction(aTabsDialog);
  btnFormat->setMenu(menu);
  // The button has no action of its own, so a click opens the menu straight away.
  btnFormat->setPopupMode(QToolButton::InstantPopup);
  buttons->addWidget(btnFormat);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);

  // Once: initialising again for another current style must not add their buttons twice.
  InitializeColorButtons(cmbFontColor);
  cmbFontColor->SetOnButtonClick([this](int32_t AIndex) { FontColorButtonClick(AIndex); });
  InitializeColorButtons(cmbLineColor);
  cmbLineColor->SetOnButtonClick([this](int32_t AIndex) { LineColorButtonClick(AIndex); });
  InitializeColorButtons(cmbShadingColor);
  cmbShadingColor->SetOnButtonClick([this](int32_t AIndex) { ShadingColorButtonClick(AIndex); });
  // The main part of each split button repeats the last action, so it needs one before the user
  // has picked any. This must follow CreateTableBar, which makes the actions, and match the
  // captions ApplyLocalization gives the two buttons.
  FLastBorderAction = aToggleTableCellsAllBorders;
  FLastAlignmentAction = aToggleTableCellsTopLeftAlignment;

  // These connections last as long as the form; UnsubscribeControlsEvents does not touch the
  // buttons or the actions. OK goes through BtnOkClick, which may refuse to close.
  connect(btnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(aFontDialog, &QAction::triggered, this, [this] { ShowFontDialog(); });
  connect(aParagraphDialog, &QAction::triggered, this, [this] { ShowParagraphDialog(); });
  connect(aTabsDialog, &QAction::triggered, this, [this] { ShowTabsDialog(); });
}

// The controller refers to the preview; it goes first.
TzaDiveDizuTableStyleDialogForm::~TzaDiveDizuTableStyleDialogForm() { SetController(nullptr); }

// The dialog is the parent and owns the action. It has no text until ApplyLocalization runs.
QAction* TzaDiveDizuTableStyleDialogForm::AddAction(const char* AName, bool ACheckable) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(AName));
  action->setCheckable(ACheckable);
  return action;
}

void TzaDiveDizuTableStyleDialogForm::CreateCharacterBar() {
  auto* bar = new QHBoxLayout();
  cmbFontEdit->Properties().FontPreviewVisible = false;
  cmbFontSize->setEditable(true);
  // A typed size is not added to the list; FontSizeEdited deals with it.
  cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
  bar->addWidget(cmbFontEdit, 2);
  bar->addWidget(cmbFontSize, 1);
  bar->addWidget(cmbFontColor, 1);
  for (QAction* action : {aToggleFontBold, aToggleFontItalic, aToggleFontUnderline}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    bar->addWidget(button);
    // The signal comes after the action has switched, so the handler can read the new state.
    // setChecked does not send it, so refreshing the bar does not change the style.
    connect(action, &QAction::triggered, this, [this, action] { ToggleCharacterAction(action); });
  }
  bar->addStretch();
  LayoutRoot()->addLayout(bar);
}

void TzaDiveDizuTableStyleDialogForm::CreateTableBar() {
  auto* bar = new QHBoxLayout();
  cmbLineStyle->setModel(FLineStyles);
  cmbLineStyle->setItemDelegate(new TLineStyleDelegate(cmbLineStyle));
  cmbLineStyle->setIconSize(LineStyleSampleSize);
  auto* bordersMenu = new QMenu(btnBorders);
  CreateBorderActions(*bordersMenu);
  btnBorders->setMenu(bordersMenu);
  btnBorders->setPopupMode(QToolButton::MenuButtonPopup);
  // The check marks are worked out when the menu opens, since they depend on the area, the sample
  // and the current pen, all of which may have changed since the last time.
  connect(bordersMenu, &QMenu::aboutToShow, this, [this] { UpdateBorderChecks(); });
  // The field is read at the click, not when connecting, so the button follows the latest choice.
  connect(btnBorders, &QToolButton::clicked, this, [this] { FLastBorderAction->trigger(); });
  auto* alignmentMenu = new QMenu(btnAlignment);
  CreateAlignmentActions(*alignmentMenu);
  btnAlignment->setMenu(alignmentMenu);
  btnAlignment->setPopupMode(QToolButton::MenuButtonPopup);
  connect(btnAlignment, &QToolButton::clicked, this, [this] { FLastAlignmentAction->trigger(); });
  for (QWidget* widget : std::initializer_list<QWidget*>{cmbLineStyle, cmbLineWeight, cmbLineColor, btnBorders,
                                                         cmbShadingColor, btnAlignment})
    bar->addWidget(widget);
  bar->addStretch();
  LayoutRoot()->addLayout(bar);
}

void TzaDiveDizuTableStyleDialogForm::CreateBorderActions(QMenu& AMenu) {
  // Each row names the field to fill, the object name, whether the action shows a check mark, and
  // the function that makes its command. The row order is the menu order. With separators before
  // the top border and the inside horizontal border, the ten entries fall into groups of four,
  // four and two.
  const std::tuple<QAction**, const char*, bool, TBorderCommandFactory> actions[] = {
      {&aToggleTableCellsAllBorders, "aToggleTableCellsAllBorders", false,
       MakeBorderCommand<TdxToggleConditionalTableCellsAllBordersBorderCommand>},
      {&aResetTableCellsBorders, "aResetTableCellsBorders", false,
       MakeBorderCommand<TdxResetConditionalTableCellsBordersCommand>},
      {&aToggleTableCellsOutsideBorder, "aToggleTableCellsOutsideBorder", false,
       MakeBorderCommand<TdxToggleConditionalTableCellsOutsideBorderCommand>},
      {&aToggleTableCellsInsideBorder, "aToggleTableCellsInsideBorder", false,
       MakeBorderCommand<TdxToggleConditionalTableCellsInsideBorderCommand>},
      {&aToggleTableCellsTopBorder, "aToggleTableCellsTopBorder", true,
       MakeBorderCommand<TdxToggleConditionalTableCellsTopBorderCommand>},
      {&aToggleTableCellsBottomBorder, "aToggleTableCellsBottomBorder", true,
       MakeBorderCommand<TdxToggleConditionalTableCellsBottomBorderCommand>},
      {&aToggleTableCellsLeftBorder, "aToggleTableCellsLeftBorder", true,
       MakeBorderCommand<TdxToggleConditionalTableCellsLeftBorderCommand>},
      {&aToggleTableCellsRightBorder, "aToggleTableCellsRightBorder", true,
       MakeBorderCommand<TdxToggleConditionalTableCellsRightBorderCommand>},
      {&aToggleTableCellsInsideHorizontalBorder, "aToggleTableCellsInsideHorizontalBorder", false,
       MakeBorderCommand<TdxToggleConditionalTableCellsInsideHorizontalBorderCommand>},
      {&aToggleTableCellsInsideVerticalBorder, "aToggleTableCellsInsideVerticalBorder", false,
       MakeBorderCommand<TdxToggleConditionalTableCellsInsideVerticalBorderCommand>}};
  for (const auto& [field, name, checkable, factory] : actions) {
    QAction* action = AddAction(name, checkable);
    *field = action;
    // The function is kept, not a command, because CurrentStyleChanged replaces the controller
    // that a command is built with.
    FBorderCommands.emplace(action, factory);
    // The groups of the menu: the presets, the four sides, the inside lines (by the field, as
    // the later ones are not made yet).
    if (field == &aToggleTableCellsTopBorder || field == &aToggleTableCellsInsideHorizontalBorder)
      AMenu.addSeparator();
    AMenu.addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { BorderActionTriggered(action); });
  }
}

void TzaDiveDizuTableStyleDialogForm::CreateAlignmentActions(QMenu& AMenu) {
  // The rows run through top, middle and bottom for the left side, then for the centre and the
  // right. The pair in each row is what AlignmentActionTriggered later looks up by action.
  const std::tuple<QAction**, const char*, TCellAlignment> actions[] = {
      {&aToggleTableCellsTopLeftAlignment, "aToggleTableCellsTopLeftAlignment", {V::Top, A::Left}},
      {&aToggleTableCellsMiddleLeftAlignment, "aToggleTableCellsMiddleLeftAlignment", {V::Center, A::Left}},
      {&aToggleTableCellsBottomLeftAlignment, "aToggleTableCellsBottomLeftAlignment", {V::Bottom, A::Left}},
      {&aToggleTableCellsTopCenterAlignment, "aToggleTableCellsTopCenterAlignment", {V::Top, A::Center}},
      {&aToggleTableCellsMiddleCenterAlignment, "aToggleTableCellsMiddleCenterAlignment", {V::Center, A::Center}},
      {&aToggleTableCellsBottomCenterAlignment, "aToggleTableCellsBottomCenterAlignment", {V::Bottom, A::Center}},
      {&aToggleTableCellsTopRightAlignment, "aToggleTableCellsTopRightAlignment", {V::Top, A::Right}},
      {&aToggleTableCellsMiddleRightAlignment, "aToggleTableCellsMiddleRightAlignment", {V::Center, A::Right}},
      {&aToggleTableCellsBottomRightAlignment, "aToggleTableCellsBottomRightAlignment", {V::Bottom, A::Right}}};
  for (const auto& [field, name, alignment] : actions) {
    QAction* action = AddAction(name);
    *field = action;
    FAlignments.emplace(action, alignment);
    AMenu.addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { AlignmentActionTriggered(action); });
  }
}

// The sample lives in this control's document: a simple view the user cannot type into.
void TzaDiveDizuTableStyleDialogForm::CreatePreview() {
  PreviewDiveDizuControl = new TdxSimpleDiveDizuControl(this);
  PreviewDiveDizuControl->SetActiveViewType(TzaDiveDizuViewType::Simple);
  PreviewDiveDizuControl->setFixedHeight(160);
  PreviewDiveDizuControl->setEnabled(false);
  LayoutRoot()->addWidget(PreviewDiveDizuControl);
}

// Ignores the argument and reads Parameters(), which CurrentStyleChanged changes before it calls
// this. The preview must exist by then; the constructor makes it.
std::unique_ptr<TdxFormController> TzaDiveDizuTableStyleDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  return std::make_unique<TdxTableStyleFormController>(*PreviewDiveDizuControl, Parameters());
}

void TzaDiveDizuTableStyleDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuTableStyleDialogForm));
  const std::pair<const char*, const TdxResourceString*> labels[] = {
      {"lblSelectedStyle", &szaDiveDizuTableStyleDialogSelectedStyle},
      {"lblProperties", &szaDiveDizuTableStyleDialogProperties},
      {"lblFormatting", &szaDiveDizuTableStyleDialogFormatting},
      {"lblCurrentStyle", &szaDiveDizuTableStyleDialogCurrentStyle},
      {"lblName", &szaDiveDizuTableStyleDialogName},
      {"lblParent", &szaDiveDizuTableStyleDialogStyleBasedOn},
      {"lblApplyTo", &szaDiveDizuTableStyleDialogApplyFormattingTo}};
  // The names must be those the constructor gave the labels, as a label that is not found would be
  // a null pointer here.
  for (const auto& [name, key] : labels) findChild<QLabel*>(QString::fromLatin1(name))->setText(DialogText(*key));
  const std::pair<QAction*, const TdxResourceString*> hints[] = {
      {aToggleFontBold, &szaDiveDizuTableStyleDialogToggleFontBoldHint},
      {aToggleFontItalic, &szaDiveDizuTableStyleDialogToggleFontItalicHint},
      {aToggleFontUnderline, &szaDiveDizuTableStyleDialogToggleFontUnderlineHint}};
  // The text doubles as the tool tip for these three, while the actions in the next table get just
  // a text.
  for (const auto& [action, hint] : hints) {
    action->setText(DialogText(*hint));
    action->setToolTip(DialogText(*hint));
  }
  const std::pair<QAction*, const TdxResourceString*> captions[] = {
      {aToggleTableCellsAllBorders, &szaDiveDizuTableStyleDialogToggleTableCellsAllBorders},
      {aResetTableCellsBorders, &szaDiveDizuTableStyleDialogResetTableCellsBorders},
      {aToggleTableCellsOutsideBorder, &szaDiveDizuTableStyleDialogToggleTableCellsOutsideBorder},
      {aToggleTableCellsInsideBorder, &szaDiveDizuTableStyleDialogToggleTableCellsInsideBorder},
      {aToggleTableCellsTopBorder, &szaDiveDizuTableStyleDialogToggleTableCellsTopBorder},
      {aToggleTableCellsBottomBorder, &szaDiveDizuTableStyleDialogToggleTableCellsBottomBorder},
      {aToggleTableCellsLeftBorder, &szaDiveDizuTableStyleDialogToggleTableCellsLeftBorder},
      {aToggleTableCellsRightBorder, &szaDiveDizuTableStyleDialogToggleTableCellsRightBorder},
      {aToggleTableCellsInsideHorizontalBorder, &szaDiveDizuTableStyleDialogToggleTableCellsInsideHorizontalBorder},
      {aToggleTableCellsInsideVerticalBorder, &szaDiveDizuTableStyleDialogToggleTableCellsInsideVerticalBorder},
      {aToggleTableCellsTopLeftAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsTopLeftAlignment},
      {aToggleTableCellsMiddleLeftAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsMiddleLeftAlignment},
      {aToggleTableCellsBottomLeftAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsBottomLeftAlignment},
      {aToggleTableCellsTopCenterAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsTopCenterAlignment},
      {aToggleTableCellsMiddleCenterAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsMiddleCenterAlignment},
      {aToggleTableCellsBottomCenterAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsBottomCenterAlignment},
      {aToggleTableCellsTopRightAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsTopRightAlignment},
      {aToggleTableCellsMiddleRightAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsMiddleRightAlignment},
      {aToggleTableCellsBottomRightAlignment, &szaDiveDizuTableStyleDialogToggleTableCellsBottomRightAlignment},
      {aFontDialog, &szaDiveDizuTableStyleDialogFontDialog},
      {aParagraphDialog, &szaDiveDizuTableStyleDialogParagraphDialog},
      {aTabsDialog, &szaDiveDizuTableStyleDialogTabsDialog}};
  for (const auto& [action, caption] : captions) action->setText(DialogText(*caption));
  // Both buttons start with the captions of the actions the constructor chose as their last ones.
  // If those defaults change, these two lines must change too.
  btnBorders->setText(aToggleTableCellsAllBorders->text());
  btnAlignment->setText(aToggleTableCellsTopLeftAlignment->text());
  btnFormat->setText(DialogText(szaDiveDizuTableStyleDialogButtonFormat));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

// Runs for the first style and again for each newly chosen one. The events must be detached,
// because setting the name and filling the lists would call their handlers. The area and font size
// lists are emptied here, but the two style lists are not, so a caller that runs this again has to
// clear them first.
void TzaDiveDizuTableStyleDialogForm::InitializeForm() {
  TdxTableStyleFormController& controller = TableStyleController();
  FBorderInfo = std::make_unique<TdxBorderInfo>();
  // Starting values to fill the lists with; UpdateTableBar at the end replaces style, width and
  // colour with those of the area.
  FBorderInfo->SetStyle(TdxBorderLineStyle::Single);
  FBorderInfo->SetWidth(10);
  // The helper needs its control and border before the line lists are filled through it.
  FBorderShadingDialogHelper->SetControl(Control());
  FBorderShadingDialogHelper->SetBorder(*FBorderInfo);
  PopulateLineStyles();
  PreviewDiveDizuControl->setEnabled(false);
  controller.FillTempDiveDizu();
  // Without an inner control the preview keeps its own unit.
  if (IdxInnerControl* inner = Control()->GetInnerControl())
    PreviewDiveDizuControl->InnerControl()->SetMeasurementUnit(inner->GetUIUnit());
  PopulateApplyTo();
  cmbFontSize->clear();
  for (int32_t size : TdxPredefinedFontSizeCollection::DefaultSizes) cmbFontSize->addItem(QString::number(size));
  // The area must be set before UpdateDiveDizuBars, which reads the properties of the current
  // area. The Apply To box is set to the same area below.
  controller.SetConditionalStyleType(TdxConditionalTableArea::WholeTable);
  edtName->setText(ToDialogText(controller.GetStyleName()));
  PopulateStyleLists();
  cmbApplyTo->setCurrentIndex(cmbApplyTo->findData(static_cast<int>(TdxConditionalTableArea::WholeTable)));
  cmbLineWeight->PopulateBorderLineWeight(TdxBorderLineStyle::Single, 0, FBorderShadingDialogHelper->GetUnitConverter());
  UpdateDiveDizuBars();
}

void TzaDiveDizuTableStyleDialogForm::PopulateApplyTo() {
  cmbApplyTo->clear();
  // The area is stored as an int, the same type that InitializeForm searches for and
  // ApplyToChanged reads back.
  for (TdxConditionalTableArea area : TableStyleDialogAreas)
    cmbApplyTo->addItem(ToDialogText(GetConditionalTableAreaName(area)), static_cast<int>(area));
}

void TzaDiveDizuTableStyleDialogForm::PopulateStyleLists() {
  const TdxTableStyleFormController& controller = TableStyleController();
  const TdxTableStyleCollection& styles = *controller.DocumentModel().GetTableStyles();
  const TdxTableStyle& source = *controller.GetTableSourceStyle();
  // The empty entry has to stay in row 0: ParentChanged reads that row as no parent, and
  // UpdateFormCore selects it when there is none.
  cmbParent->addItem(DialogText(szaDiveDizuEditStyleDialogEmptyParentStyle), StyleData(nullptr));
  for (int32_t i = 0; i < styles.Count(); ++i) {
    const TdxTableStyle* style = styles.GetItem(i);
    // Deleted styles appear in neither list. The default style cannot be chosen for editing but
    // may be a parent, provided the source style accepts it. Items are appended, so both lists
    // must be empty beforehand.
    if (style->Deleted()) continue;
    if (style != styles.DefaultItem()) cmbCurrentStyle->addItem(ToDialogText(DisplayName(*style)), StyleData(style));
    if (source.IsParentValid(style)) cmbParent->addItem(ToDialogText(DisplayName(*style)), StyleData(style));
  }
}

void TzaDiveDizuTableStyleDialogForm::PopulateLineStyles() {
  // Refilling the model can move the selection, which must not count as a choice by the user. Only
  // the combo box's own signals are blocked; it still hears from the model. Callers select the
  // line style again afterwards.
  const QSignalBlocker blocker(cmbLineStyle);
  FBorderShadingDialogHelper->PopulateBorderLineStyle(*FLineStyles, LineStyleSampleSize, true);
  // The closed box shows the chosen line too: a combo box draws icons, not images.
  for (int32_t row = 0; row < FLineStyles->rowCount(); ++row) {
    QStandardItem& item = *FLineStyles->item(row);
    item.setIcon(QIcon(QPixmap::fromImage(item.data(Qt::DecorationRole).value<QImage>())));
  }
}

void TzaDiveDizuTableStyleDialogForm::PopulateLineWeights() {
  // The blocker covers both the refill and SetValue, either of which could otherwise call
  // LineWeightChanged. The weights are those for the pen's current style and colour.
  const QSignalBlocker blocker(cmbLineWeight);
  cmbLineWeight->PopulateBorderLineWeight(FBorderInfo->GetStyle(), FBorderInfo->GetColor(),
                                          FBorderShadingDialogHelper->GetUnitConverter());
  cmbLineWeight->SetValue(FBorderInfo->GetWidth());
}

// The item of that style, else the last Single one; none in an empty list.
void TzaDiveDizuTableStyleDialogForm::SelectLineStyle(TdxBorderLineStyle AStyle) {
  const TdxBorderInfoList& infos = FBorderShadingDialogHelper->BorderInfos();
  int32_t found = -1;
  int32_t lastSingle = -1;
  for (int32_t row = 0; row < FLineStyles->rowCount(); ++row) {
    // The item holds an index into BorderInfos, which need not equal its row.
    const TdxBorderLineStyle style = infos[FLineStyles->item(row)->data(BorderLineStyleItemRole).toInt()]->GetStyle();
    // The first match wins. With rows Nil, Single and Double, asking for Double gives row 2, and
    // asking for a style that is not listed gives row 1, the Single one.
    if (style == AStyle && found < 0) found = row;
    if (style == TdxBorderLineStyle::Single) lastSingle = row;
  }
  const QSignalBlocker blocker(cmbLineStyle);
  cmbLineStyle->setCurrentIndex(found >= 0 ? found : lastSingle);
}

void TzaDiveDizuTableStyleDialogForm::UpdateFormCore() {
  const TdxTableStyleFormController& controller = TableStyleController();
  const TdxTableStyle* source = controller.GetTableSourceStyle();
  // A source style that is not in the list, such as the default style, gives -1 and leaves the box
  // without a selection.
  cmbCurrentStyle->setCurrentIndex(cmbCurrentStyle->findData(StyleData(source)));
  const int32_t parent = cmbParent->findData(StyleData(source->Parent()));
  // Row 0, the empty entry, serves both for a style without a parent and for a parent that is not
  // in the list.
  cmbParent->setCurrentIndex(source->Parent() && parent >= 0 ? parent : 0);
}

void TzaDiveDizuTableStyleDialogForm::SubscribeControlsEvents() {
  connect(cmbCurrentStyle, &QComboBox::currentIndexChanged, this, [this] { CurrentStyleChanged(); });
  connect(edtName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
  connect(cmbParent, &QComboBox::currentIndexChanged, this, [this] { ParentChanged(); });
  connect(cmbApplyTo, &QComboBox::currentIndexChanged, this, [this] { ApplyToChanged(); });
  // A plain callback and not a signal, so it is set and cleared by assignment, and a signal
  // blocker has no effect on it.
  cmbFontEdit->OnChange = [this] { FontNameChanged(); };
  // Typing ends with editingFinished and picking from the list sends activated, so both are
  // needed.
  connect(cmbFontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { FontSizeEdited(); });
  connect(cmbFontSize, &QComboBox::activated, this, [this] { FontSizeEdited(); });
  connect(cmbLineStyle, &QComboBox::currentIndexChanged, this, [this] { LineStyleChanged(); });
  connect(cmbLineWeight, &QComboBox::currentIndexChanged, this, [this] { LineWeightChanged(); });
}

void TzaDiveDizuTableStyleDialogForm::UnsubscribeControlsEvents() {
  // Each call removes all connections from that sender to this form. A connection that should last
  // must therefore not start from one of these widgets.
  for (QObject* sender : std::initializer_list<QObject*>{cmbCurrentStyle, edtName, cmbParent, cmbApplyTo, cmbFontSize,
                                                         cmbFontSize->lineEdit(), cmbLineStyle, cmbLineWeight})
    disconnect(sender, nullptr, this, nullptr);
  cmbFontEdit->OnChange = nullptr;
}

// ---- the bars ----

void TzaDiveDizuTableStyleDialogForm::UpdateDiveDizuBars() {
  UpdateCharacterBar();
  UpdateTableBar();
}

void TzaDiveDizuTableStyleDialogForm::UpdateCharacterBar() {
  const std::unique_ptr<TdxMergedCharacterProperties> merged =
      TableStyleController().GetMergedWithDefaultCharacterProperties();
  // A reference into the merged object, so merged has to stay alive until the last value is read.
  const TdxCharacterFormattingInfo& values = merged->Info();
  const QSignalBlocker boldBlocker(aToggleFontBold);
  const QSignalBlocker italicBlocker(aToggleFontItalic);
  const QSignalBlocker underlineBlocker(aToggleFontUnderline);
  const QSignalBlocker sizeBlocker(cmbFontSize);
  aToggleFontBold->setChecked(values.GetFontBold());
  aToggleFontItalic->setChecked(values.GetFontItalic());
  // Just the single underline shows as pressed; a style with another kind of underline leaves the
  // button up.
  aToggleFontUnderline->setChecked(values.GetFontUnderlineType() == TzaDiveDizuUnderlineType::Single);
  // The callback is taken off while the name is set. Otherwise showing an inherited font would
  // write it into the style as if the user had chosen it.
  const std::function<void()> onChange = std::exchange(cmbFontEdit->OnChange, nullptr);
  cmbFontEdit->SetFontName(values.GetFontName());
  cmbFontEdit->OnChange = onChange;
  cmbFontColor->SetColor(ToQColor(values.GetForeColor()));
  // The size is held as twice its value in points, so 21 stands for 10.5.
  cmbFontSize->setEditText(HalfPointsText(values.GetDoubleFontSize()));
}

// The left border of the area's cells stands for its lines: no width shows as half a
// point, no style as Single.
void TzaDiveDizuTableStyleDialogForm::UpdateTableBar() {
  const std::unique_ptr<TdxMergedTableCellProperties> merged = TableStyleController().GetMergedTableCellProperties();
  const TdxBorderInfo& left = merged->Info().Borders().Border(TdxTableBorderSide::Left);
  const IdxDocumentModelUnitConverter& converter = FBorderShadingDialogHelper->GetUnitConverter();
  FBorderInfo->SetColor(left.GetColor());
  // A width of 0 becomes half a point converted to model units; any other width is taken as it is.
  FBorderInfo->SetWidth(left.GetWidth() != 0 ? left.GetWidth() : BorderLineWeightToModelUnits(0.5f, converter));
  FBorderInfo->SetStyle(left.GetStyle() != TdxBorderLineStyle::Nil ? left.GetStyle() : TdxBorderLineStyle::Single);
  // The helper gets the new border before the lists are filled, because the line samples are drawn
  // through it. SelectLineStyle comes after PopulateLineStyles, which renews the rows it searches.
  FBorderShadingDialogHelper->SetBorder(*FBorderInfo);
  PopulateLineStyles();
  PopulateLineWeights();
  SelectLineStyle(FBorderInfo->GetStyle());
  cmbLineColor->SetColor(ToQColor(FBorderInfo->GetColor()));
}

// Makes a command for each checkable action, asks it for its state and drops it without executing
// it. The other actions carry no check mark and are skipped. setChecked does not send triggered,
// so no border changes here.
void TzaDiveDizuTableStyleDialogForm::UpdateBorderChecks() {
  for (const auto& [action, factory] : FBorderCommands) {
    if (!action->isCheckable()) continue;
    const std::unique_ptr<TdxToggleConditionalTableCellsBordersCommandBase> command = CreateBorderCommand(action);
    action->setChecked(command->CalculateIsChecked({}));
  }
}

// ---- handlers ----

// Another style drops what was edited so far and starts again from the document.
void TzaDiveDizuTableStyleDialogForm::CurrentStyleChanged() {
  TdxTableStyle* style = ItemStyle(cmbCurrentStyle, cmbCurrentStyle->currentIndex());
  if (!style) return;
  // Detached first, because clearing and filling the lists below would call this handler and
  // others again.
  UnsubscribeControlsEvents();
  // CreateController reads the style from the parameters, so this has to come before it.
  Parameters().Values = style;
  // The old controller is released before the next one is made, so that two controllers never
  // share the preview.
  SetController(nullptr);
  SetController(CreateController(Parameters()));
  // PopulateStyleLists only appends, so without this the styles would be listed twice.
  for (QComboBox* list : {cmbCurrentStyle, cmbParent}) list->clear();
  InitializeForm();
  UpdateForm();
}

void TzaDiveDizuTableStyleDialogForm::NameChanged() {
  // Each keystroke goes to the controller unchecked; whether the name is allowed is tested in
  // BtnOkClick.
  TableStyleController().SetStyleName(FromDialogText(edtName->text()));
}

void TzaDiveDizuTableStyleDialogForm::ParentChanged() {
  TdxTableStyleFormController& controller = TableStyleController();
  controller.ChangeConditionalType();
  const int32_t index = cmbParent->currentIndex();
  // Row 0 is the empty entry and -1 means no selection; both remove the parent. The bars are then
  // read again, as inherited values may differ under the new parent.
  controller.SetParent(index > 0 ? ItemStyle(cmbParent, index) : nullptr);
  UpdateDiveDizuBars();
}

void TzaDiveDizuTableStyleDialogForm::ApplyToChanged() {
  TdxTableStyleFormController& controller = TableStyleController();
  const QVariant area = cmbApplyTo->currentData();
  // The data is invalid when nothing is selected, and the area then stays as it was. Otherwise the
  // new area must be set before ChangeConditionalType and the bars, which depend on it.
  if (area.isValid()) controller.SetConditionalStyleType(static_cast<TdxConditionalTableArea>(area.toInt()));
  controller.ChangeConditionalType();
  UpdateDiveDizuBars();
}

void TzaDiveDizuTableStyleDialogForm::FontNameChanged() {
  TableStyleController().ChangeConditionalCurrentFontNameValue(cmbFontEdit->GetFontName());
}

void TzaDiveDizuTableStyleDialogForm::FontColorButtonClick(int32_t AIndex) {
  // The click is carried out in the editor first, and the colour is then read back from it. It is
  // sent on even if unchanged, unlike the line colour.
  ColorButtonClick(cmbFontColor, AIndex);
  TableStyleController().ChangeConditionalCurrentForeColorValue(StyleColorFromQColor(cmbFontColor->Color()));
}

void TzaDiveDizuTableStyleDialogForm::FontSizeEdited() {
  TdxTableStyleFormController& controller = TableStyleController();
  // The current size is taken with the defaults merged in, as shown in the box. If
  // TakeTypedFontSize gives no value, the style is left alone; this matters because
  // editingFinished also comes when the box merely loses the focus.
  const int32_t current = controller.GetMergedWithDefaultCharacterProperties()->Info().GetDoubleFontSize();
  if (const auto size = TakeTypedFontSize(*cmbFontSize, current, this))
    controller.ChangeConditionalCurrentDoubleFontSizeValue(*size);
}

void TzaDiveDizuTableStyleDialogForm::ToggleCharacterAction(QAction* AAction) {
  TdxTableStyleFormController& controller = TableStyleController();
  const bool checked = AAction->isChecked();
  if (AAction == aToggleFontBold) return controller.ChangeConditionalCurrentFontBoldValue(checked);
  if (AAction == aToggleFontItalic) return controller.ChangeConditionalCurrentFontItalicValue(checked);
  // Reached by any action that is neither bold nor italic, so a further character action would
  // need its own test above.
  controller.ChangeConditionalCurrentFontUnderlineTypeValue(checked ? TzaDiveDizuUnderlineType::Single
                                                                    : TzaDiveDizuUnderlineType::None);
}

void TzaDiveDizuTableStyleDialogForm::LineStyleChanged() {
  const int32_t row = cmbLineStyle->currentIndex();
  // There is no row to read when the list has no selection.
  if (row < 0) return;
  const int32_t index = FLineStyles->item(row)->data(BorderLineStyleItemRole).toInt();
  // Changes the pen alone; borders already in the sample stay until a border action runs. The
  // weights are then filled again because they depend on the line style.
  FBorderInfo->SetStyle(FBorderShadingDialogHelper->BorderInfos()[index]->GetStyle());
  PopulateLineWeights();
}

void TzaDiveDizuTableStyleDialogForm::LineColorButtonClick(int32_t AIndex) {
  ColorButtonClick(cmbLineColor, AIndex);
  const TdxAlphaColor color = StyleColorFromQColor(cmbLineColor->Color());
  // The same colour as before needs no new samples.
  if (color == FBorderShadingDialogHelper->Color()) return;
  // The colour goes to two places: the helper draws the samples with it, and FBorderInfo takes it
  // to the border commands. The samples are then made again, which is why the style has to be
  // selected anew.
  FBorderShadingDialogHelper->SetColor(color);
  FBorderInfo->SetColor(color);
  PopulateLineStyles();
  SelectLineStyle(FBorderInfo->GetStyle());
  PopulateLineWeights();
}

void TzaDiveDizuTableStyleDialogForm::LineWeightChanged() {
  const int32_t width = cmbLineWeight->Value();
  // A negative value is no usable weight, and an unchanged one needs no new samples.
  if (width < 0 || width == FBorderShadingDialogHelper->Width()) return;
  FBorderShadingDialogHelper->SetWidth(width);
  FBorderInfo->SetWidth(width);
  // The line samples depend on the width and are drawn again. The weight list is left as it is,
  // since it is the list that sent this change.
  PopulateLineStyles();
  SelectLineStyle(FBorderInfo->GetStyle());
}

void TzaDiveDizuTableStyleDialogForm::ShadingColorButtonClick(int32_t AIndex) {
  ColorButtonClick(cmbShadingColor, AIndex);
  // Goes straight to the style as its background and, unlike the line settings, does not wait for
  // a border action.
  TableStyleController().ChangeConditionalCurrentBackgroundColorValue(StyleColorFromQColor(cmbShadingColor->Color()));
}

std::unique_ptr<TdxToggleConditionalTableCellsBordersCommandBase> TzaDiveDizuTableStyleDialogForm::CreateBorderCommand(
    QAction* AAction) {
  // The map knows just the actions from CreateBorderActions; at throws for any other. The command
  // is built on the present controller and gets the present pen, so it should be used at once and
  // not kept.
  std::unique_ptr<TdxToggleConditionalTableCellsBordersCommandBase> command =
      FBorderCommands.at(AAction)(PreviewDiveDizuControl, TableStyleController());
  command->SetNewBorder(*FBorderInfo);
  return command;
}

// The preview takes input only while the command runs.
void TzaDiveDizuTableStyleDialogForm::BorderActionTriggered(QAction* AAction) {
  TdxTableStyleFormController& controller = TableStyleController();
  // The style and its area are made ready before the command is built, since the command gets this
  // controller.
  controller.AddStyle();
  controller.ChangeConditionalType();
  PreviewDiveDizuControl->setEnabled(true);
  // The second function switches the preview off again even if the command throws.
  TryFinally([&] { CreateBorderCommand(AAction)->Execute(); }, [&] { PreviewDiveDizuControl->setEnabled(false); });
  // From now on a click on the button itself repeats this action. The bars are not read again, so
  // the pen the user set up stays for the next border.
  FLastBorderAction = AAction;
  btnBorders->setText(AAction->text());
}

void TzaDiveDizuTableStyleDialogForm::AlignmentActionTriggered(QAction* AAction) {
  TdxTableStyleFormController& controller = TableStyleController();
  // Called before the alignment is written, as in the other handlers, so that the change goes to
  // the area chosen in the Apply To box.
  controller.ChangeConditionalType();
  FLastAlignmentAction = AAction;
  btnAlignment->setText(AAction->text());
  const auto& [vertical, paragraph] = FAlignments.at(AAction);
  controller.ChangeConditionalCurrentAlignmentValue(vertical, paragraph);
}

// An area without its conditional style starts from nothing, every property offered.
void TzaDiveDizuTableStyleDialogForm::ShowFontDialog() {
  TdxTableStyleFormController& controller = TableStyleController();
  controller.ChangeConditionalType();
  // The branch with default values passes the root option along with an empty info; the other
  // passes what the area's style already has.
  const std::unique_ptr<TdxMergedCharacterProperties> merged =
      controller.GetCurrentConditionalStyle()
          ? controller.GetMergedCharacterProperties()
          : std::make_unique<TdxMergedCharacterProperties>(
                TdxCharacterFormattingInfo(),
                TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()));
  Control()->ShowFontForm(
      *merged,
      [this](const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData) {
        TableStyleController().CopyCharacterPropertiesFromMerged(AProperties);
        // Read back at once so that a font, size or colour confirmed in the dialog shows in the
        // bars.
        UpdateDiveDizuBars();
      },
      nullptr);
}

// Follows the same steps as ShowFontDialog, with paragraph properties: prepare the area, take its
// merged values or a default set, and copy the confirmed ones back through the controller.
void TzaDiveDizuTableStyleDialogForm::ShowParagraphDialog() {
  TdxTableStyleFormController& controller = TableStyleController();
  controller.ChangeConditionalType();
  const std::unique_ptr<TdxMergedParagraphProperties> merged =
      controller.GetCurrentConditionalStyle()
          ? controller.GetMergedParagraphProperties()
          : std::make_unique<TdxMergedParagraphProperties>(
                TdxParagraphFormattingInfo(),
                TdxParagraphFormattingOptions(TdxParagraphFormattingOptions::RootParagraphFormattingOption()));
  Control()->ShowParagraphForm(
      *merged,
      [this](const TdxMergedParagraphProperties& AProperties, TdxFormCallbackData) {
        TableStyleController().CopyParagraphPropertiesFromMerged(AProperties);
        UpdateDiveDizuBars();
      },
      nullptr);
}

void TzaDiveDizuTableStyleDialogForm::ShowTabsDialog() {
  TdxTableStyleFormController& controller = TableStyleController();
  controller.ChangeConditionalType();
  const std::unique_ptr<TdxTabFormattingInfo> tabs = controller.GetTabInfo();
  Control()->ShowTabsForm(
      *tabs, controller.DocumentModel().DocumentProperties().GetDefaultTabWidth(),
      [&](const TdxTabFormattingInfo& ATabs, int32_t, TdxFormCallbackData) {
        // The style is added here and not before the dialog opens, so merely looking at the tabs
        // does not call AddStyle. It must come before GetTabs, whose result receives the new tabs.
        // The callback's second argument, an integer, is ignored.
        controller.AddStyle();
        controller.GetTabs().SetTabs(ATabs);
        UpdateDiveDizuBars();
      },
      nullptr);
}

void TzaDiveDizuTableStyleDialogForm::BtnOkClick() {
  // The text is taken from the edit box itself. A refused name leaves the dialog open with the
  // edits intact, so the user can type another.
  if (!TableStyleController().IsValidName(FromDialogText(edtName->text()))) {
    GetMessageBox().ShowWarning(GetApplicationTitle(), GetResString(szaDiveDizuExceptionParagraphStyleNameAlreadyExists),
                                this);
    return;
  }
  // Applied before the dialog is accepted, so a caller that sees it accepted finds the style
  // already changed.
  TableStyleController().ApplyChanges();
  accept();
}

void RegisterTableStyleDialogForm() {
  RegisterDialogForm<TzaDiveDizuTableStyleDialogForm>(TdxDiveDizuDialog::TableStyle);
}

namespace {
// Registers the dialog while static objects are initialised; the comma expression exists to give
// the constant a value. In a static library this works only if the linker keeps this object file.
const bool GTableStyleFormRegistered = (RegisterTableStyleDialogForm(), true);
}  // namespace
