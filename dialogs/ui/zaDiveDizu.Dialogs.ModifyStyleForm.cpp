/*
 * Edits a paragraph or character style through a working copy in the document of an embedded
 * preview control. Handlers pass each edit to the controller, which is built on that preview;
 * UpdateFormCore and UpdateDiveDizuBars carry values back to the widgets. ApplyChanges is called
 * from BtnOkClick alone, after the name has been checked. The preview must exist before the
 * controller and outlive it, so choosing another current style drops the controller, replaces the
 * preview and builds a new controller, in that order. The style lists hold raw pointers to styles
 * the form does not own.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.ModifyStyleForm.h"

#include "control/ui/zaDiveDizu.Control.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.StyleFormEditors.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <utility>

namespace {

using A = TzaDiveDizuParagraphAlignment;
using L = TzaDiveDizuParagraphLineSpacing;


// Falls back to the internal name when a style has no localized one, so a list entry is not left
// blank for lack of a translation.
TdxString DisplayName(const TdxStyleBase& AStyle) {
  return AStyle.LocalizedStyleName().empty() ? AStyle.StyleName() : AStyle.LocalizedStyleName();
}

// The item carries the style's address as an integer, which SelectedStyle turns back into a
// pointer and SelectStyle searches for. The list does not keep the style alive, so the style must
// outlast the entry.
void AddStyleItem(QComboBox* ACombo, const TdxStyleBase* AStyle) {
  ACombo->addItem(ToDialogText(DisplayName(*AStyle)), QVariant::fromValue(reinterpret_cast<quintptr>(AStyle)));
}

// Deleted styles can still sit in the collection and would otherwise be offered to the user. The
// action gets the collection's own pointer, in collection order.
template <class TCollection, class F>
void ForEachLiveStyle(const TCollection& AStyles, F AAction) {
  for (int32_t i = 0; i < AStyles.Count(); ++i)
    if (!AStyles.GetItem(i)->Deleted()) AAction(AStyles.GetItem(i));
}

// A transparent or empty colour becomes an invalid QColor, which stands for "no colour" and
// differs from black. For other colours the alpha part is dropped.
QColor ToQColor(TdxAlphaColor AColor) {
  if (TdxAlphaColors::IsTransparentOrEmpty(AColor)) return QColor();
  return QColor(TdxAlphaColors::Red(AColor), TdxAlphaColors::Green(AColor), TdxAlphaColors::Blue(AColor));
}
}  // namespace

TzaDiveDizuEditStyleDialogForm::TzaDiveDizuEditStyleDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm<TdxEditStyleFormControllerParameters>(AOwner),
      cmbCurrentStyle(new QComboBox(this)),
      edtName(new QLineEdit(this)),
      cmbParent(new QComboBox(this)),
      cmbNextStyle(new QComboBox(this)),
      cmbFontEdit(new TzaDiveDizuFontNameComboBox(this)),
      cmbFontSize(new QComboBox(this)),
      cmbFontColor(new TdxColorEdit(this)),
      btnFormat(new QToolButton(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FAlignmentGroup(new QActionGroup(this)),
      FLineSpacingGroup(new QActionGroup(this)) {
  aToggleFontBold = AddAction(QStringLiteral("aToggleFontBold"), true);
  aToggleFontItalic = AddAction(QStringLiteral("aToggleFontItalic"), true);
  aToggleFontUnderline = AddAction(QStringLiteral("aToggleFontUnderline"), true);
  // The last argument is the numeric value of the alignment. UpdateDiveDizuBars compares it with
  // the style's value and AlignmentSelected casts it back, so the numbers must follow the
  // enumeration and not the button order: center is 2 and right is 1, though center stands first.
  aToggleParagraphAlignmentLeft = AddAction(QStringLiteral("aToggleParagraphAlignmentLeft"), true, FAlignmentGroup, 0);
  aToggleParagraphAlignmentCenter =
      AddAction(QStringLiteral("aToggleParagraphAlignmentCenter"), true, FAlignmentGroup, 2);
  aToggleParagraphAlignmentRight = AddAction(QStringLiteral("aToggleParagraphAlignmentRight"), true, FAlignmentGroup, 1);
  aToggleParagraphAlignmentJustify =
      AddAction(QStringLiteral("aToggleParagraphAlignmentJustify"), true, FAlignmentGroup, 3);
  aSetSingleParagraphSpacing = AddAction(QStringLiteral("aSetSingleParagraphSpacing"), true, FLineSpacingGroup, 0);
  aSetSesquialteralParagraphSpacing =
      AddAction(QStringLiteral("aSetSesquialteralParagraphSpacing"), true, FLineSpacingGroup, 1);
  aSetDoubleParagraphSpacing = AddAction(QStringLiteral("aSetDoubleParagraphSpacing"), true, FLineSpacingGroup, 2);
  // Allows the group to have nothing checked. A line spacing type other than 0, 1 or 2 matches
  // none of these three actions, and then none may look pressed.
  FLineSpacingGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  aSpacingIncrease = AddAction(QStringLiteral("aSpacingIncrease"), false);
  aSpacingDecrease = AddAction(QStringLiteral("aSpacingDecrease"), false);
  aIncrementIndent = AddAction(QStringLiteral("aIncrementIndent"), false);
  aDecrementIndent = AddAction(QStringLiteral("aDecrementIndent"), false);
  aFontDialog = new QAction(this);
  aParagraphDialog = new QAction(this);
  aTabsDialog = new QAction(this);

  auto* properties = new QFormLayout();
  LayoutRoot()->addLayout(properties);
  // Rows without an editor are the group separators.
  for (const auto& [name, editor] : {std::pair<const char*, QWidget*>{"lblSelectedStyle", nullptr},
                                     {"lblCurrentStyle", cmbCurrentStyle},
                                     {"lblProperties", nullptr},
                                     {"lblName", edtName},
                                     {"lblParent", cmbParent},
                                     {"lblNextStyle", cmbNextStyle},
                                     {"lblFormatting", nullptr}}) {
    // The labels are not kept in fields. Their object names are the only way ApplyLocalization
    // finds them again.
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    if (!editor) {
      properties->addRow(label);
      continue;
    }
    label->setBuddy(editor);
    properties->addRow(label, editor);
  }
  auto* fontBar = new QHBoxLayout();
  cmbFontEdit->Properties().FontPreviewVisible = false;
  cmbFontSize->setEditable(true);
  // A typed size must not become a new entry in the list of predefined sizes.
  cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
  fontBar->addWidget(cmbFontEdit, 2);
  fontBar->addWidget(cmbFontSize, 1);
  fontBar->addWidget(cmbFontColor, 1);
  LayoutRoot()->addLayout(fontBar);
  auto* actionBar = new QHBoxLayout();
  // A tool button takes its text, checked state and enabled state from its default action, so the
  // rest of the form works on the actions and never on these buttons.
  for (QAction* action : BarActions()) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    actionBar->addWidget(button);
  }
  for (QAction* action : {aSpacingIncrease, aSpacingDecrease}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    actionBar->addWidget(button);
  }
  actionBar->addStretch();
  LayoutRoot()->addLayout(actionBar);
  // The first call appends the preview to the root layout, so its place here, after the bars and
  // before the bottom buttons, decides where it appears.
  CreatePreview();
  auto* buttons = new QHBoxLayout();
  auto* menu = new QMenu(btnFormat);
  menu->addAction(aFontDialog);
  menu->addAction(aParagraphDialog);
  menu->addAction(aTabsDialog);
  btnFormat->setMenu(menu);
  btnFormat->setPopupMode(QToolButton::InstantPopup);
  buttons->addWidget(btnFormat);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);

  // Once: initialising again for another current style must not add its buttons twice.
  InitializeColorButtons(cmbFontColor);
  cmbFontColor->SetOnButtonClick([this](int32_t AIndex) { FontColorButtonClick(AIndex); });

  connect(btnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(aFontDialog, &QAction::triggered, this, [this] { ShowFontDialog(); });
  connect(aParagraphDialog, &QAction::triggered, this, [this] { ShowParagraphDialog(); });
  connect(aTabsDialog, &QAction::triggered, this, [this] { ShowTabsDialog(); });
  // The handlers listen to triggered, not toggled. setChecked emits only toggled, so
  // UpdateDiveDizuBars can set the actions from the style without writing the same values back to
  // it.
  for (QAction* action : {aToggleFontBold, aToggleFontItalic, aToggleFontUnderline})
    connect(action, &QAction::triggered, this, [this, action] { ToggleCharacterAction(action); });
  for (QAction* action : FAlignmentGroup->actions())
    connect(action, &QAction::triggered, this, [this, action] { AlignmentSelected(action); });
  for (QAction* action : FLineSpacingGroup->actions())
    connect(action, &QAction::triggered, this, [this, action] { LineSpacingSelected(action); });
  connect(aSpacingIncrease, &QAction::triggered, this, [this] { EditStyleController().IncreaseSpacing(); });
  connect(aSpacingDecrease, &QAction::triggered, this, [this] { EditStyleController().DecreaseSpacing(); });
  connect(aIncrementIndent, &QAction::triggered, this, [this] { EditStyleController().IncreaseIndent(); });
  connect(aDecrementIndent, &QAction::triggered, this, [this] { EditStyleController().DecreaseIndent(); });
}

TzaDiveDizuEditStyleDialogForm::~TzaDiveDizuEditStyleDialogForm() {
  // The controller refers to the preview; it goes first.
  SetController(nullptr);
}

// A negative tag means the action stands for no enumeration value and carries no data. The form
// owns the action, whether or not it joins a group.
QAction* TzaDiveDizuEditStyleDialogForm::AddAction(const QString& AName, bool ACheckable, QActionGroup* AGroup,
                                                   int32_t ATag) {
  auto* action = new QAction(this);
  action->setObjectName(AName);
  action->setCheckable(ACheckable);
  if (AGroup) AGroup->addAction(action);
  if (ATag >= 0) action->setData(ATag);
  return action;
}

// The style's copy lives in this control's document: a page-less simple view the user
// cannot type into.
void TzaDiveDizuEditStyleDialogForm::CreatePreview() {
  auto* preview = new TzaDiveDizuControl(this);
  TzaDiveDizuControlOptions& options = *preview->GetOptions();
  options.GetHorizontalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
  options.GetVerticalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
  options.HorizontalScrollbar()->SetVisibility(TzaDiveDizuScrollbarVisibility::Hidden);
  options.VerticalScrollbar()->SetVisibility(TzaDiveDizuScrollbarVisibility::Hidden);
  preview->SetActiveViewType(TzaDiveDizuViewType::Simple);
  // The fixed height keeps the dialog's size the same when one preview takes the place of another.
  preview->setFixedHeight(140);
  preview->setEnabled(false);
  if (PreviewDiveDizuControl) {
    // The layout hands back the old preview's item, which is ours to free.
    delete LayoutRoot()->replaceWidget(PreviewDiveDizuControl, preview);
    // Deleted only after the layout has let go of it. A controller built on the old preview must
    // be gone by now, which is why CurrentStyleChanged resets the controller first.
    delete PreviewDiveDizuControl;
  } else {
    LayoutRoot()->addWidget(preview);
  }
  PreviewDiveDizuControl = preview;
}

// Serves two purposes: the order is the button order on the bar, and the set is what BarEnabled
// switches. The spacing increase and decrease actions are not in it, so both places handle them
// separately.
std::vector<QAction*> TzaDiveDizuEditStyleDialogForm::BarActions() const {
  return {aToggleFontBold,
          aToggleFontItalic,
          aToggleFontUnderline,
          aToggleParagraphAlignmentLeft,
          aToggleParagraphAlignmentCenter,
          aToggleParagraphAlignmentRight,
          aToggleParagraphAlignmentJustify,
          aSetSingleParagraphSpacing,
          aSetSesquialteralParagraphSpacing,
          aSetDoubleParagraphSpacing,
          aIncrementIndent,
          aDecrementIndent};
}

void TzaDiveDizuEditStyleDialogForm::BarEnabled(bool AValue) {
  for (QAction* action : BarActions()) action->setEnabled(AValue);
  aSpacingIncrease->setEnabled(AValue);
  aSpacingDecrease->setEnabled(AValue);
}

// Uses the form's own Parameters() and not the argument. The constructor has already made the
// preview, so the reference is valid on the first call too.
std::unique_ptr<TdxFormController> TzaDiveDizuEditStyleDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  return std::make_unique<TdxEditStyleFormController>(*PreviewDiveDizuControl, Parameters());
}

void TzaDiveDizuEditStyleDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuEditStyleDialogForm));
  const std::pair<const char*, const TdxResourceString*> labels[] = {
      {"lblSelectedStyle", &szaDiveDizuEditStyleDialogSelectedStyle},
      {"lblProperties", &szaDiveDizuEditStyleDialogProperties},
      {"lblFormatting", &szaDiveDizuEditStyleDialogFormatting},
      {"lblCurrentStyle", &szaDiveDizuEditStyleDialogCurrentStyle},
      {"lblName", &szaDiveDizuEditStyleDialogName},
      {"lblParent", &szaDiveDizuEditStyleDialogStyleBasedOn},
      {"lblNextStyle", &szaDiveDizuEditStyleDialogStyleForFollowingParagraph}};
  // The names must match those given in the constructor exactly; findChild returns null for an
  // unknown name and the result is used without a check.
  for (const auto& [name, key] : labels) findChild<QLabel*>(QString::fromLatin1(name))->setText(DialogText(*key));
  const std::tuple<QAction*, const TdxResourceString*, const TdxResourceString*> actions[] = {
      {aToggleFontBold, &szaDiveDizuEditStyleDialogToggleFontBold, &szaDiveDizuEditStyleDialogToggleFontBoldHint},
      {aToggleFontItalic, &szaDiveDizuEditStyleDialogToggleFontItalic, &szaDiveDizuEditStyleDialogToggleFontItalicHint},
      {aToggleFontUnderline, &szaDiveDizuEditStyleDialogToggleFontUnderline,
       &szaDiveDizuEditStyleDialogToggleFontUnderlineHint},
      {aToggleParagraphAlignmentLeft, &szaDiveDizuEditStyleDialogToggleParagraphAlignmentLeft,
       &szaDiveDizuEditStyleDialogToggleParagraphAlignmentLeftHint},
      {aToggleParagraphAlignmentCenter, &szaDiveDizuEditStyleDialogToggleParagraphAlignmentCenter,
       &szaDiveDizuEditStyleDialogToggleParagraphAlignmentCenterHint},
      {aToggleParagraphAlignmentRight, &szaDiveDizuEditStyleDialogToggleParagraphAlignmentRight,
       &szaDiveDizuEditStyleDialogToggleParagraphAlignmentRightHint},
      {aToggleParagraphAlignmentJustify, &szaDiveDizuEditStyleDialogToggleParagraphAlignmentJustify,
       &szaDiveDizuEditStyleDialogToggleParagraphAlignmentJustifyHint},
      {aIncrementIndent, &szaDiveDizuEditStyleDialogIncrementIndent, &szaDiveDizuEditStyleDialogIncrementIndentHint},
      {aDecrementIndent, &szaDiveDizuEditStyleDialogDecrementIndent, &szaDiveDizuEditStyleDialogDecrementIndentHint}};
  for (const auto& [action, caption, hint] : actions) {
    action->setText(DialogText(*caption));
    action->setToolTip(DialogText(*hint));
  }
  // These three share their captions with the general line spacing strings and get no hint of
  // their own.
  aSetSingleParagraphSpacing->setText(DialogText(sdxParagraphLineSpacingSingle));
  aSetSesquialteralParagraphSpacing->setText(DialogText(sdxParagraphLineSpacingSesquialteral));
  aSetDoubleParagraphSpacing->setText(DialogText(sdxParagraphLineSpacingDouble));
  aSpacingIncrease->setText(QStringLiteral("+"));
  aSpacingDecrease->setText(QStringLiteral("-"));
  aFontDialog->setText(DialogText(szaDiveDizuEditStyleDialogFontDialog));
  aParagraphDialog->setText(DialogText(szaDiveDizuEditStyleDialogParagraphDialog));
  aTabsDialog->setText(DialogText(szaDiveDizuEditStyleDialogTabsDialog));
  btnFormat->setText(DialogText(szaDiveDizuEditStyleDialogButtonFormat));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

// Runs at the start and again after each change of the current style, so it has to cope with
// widgets that are already filled. It empties the size list itself, but PopulateStyleLists only
// appends, and CurrentStyleChanged clears the style lists beforehand.
void TzaDiveDizuEditStyleDialogForm::InitializeForm() {
  TdxEditStyleFormController& controller = EditStyleController();
  PreviewDiveDizuControl->setEnabled(false);
  controller.FillTempDiveDizu();
  controller.ChangePreviewControlCurrentStyle();
  // The preview opens its own Paragraph dialog, so it takes over the measurement unit of the
  // control being edited. Without an inner control it keeps its own.
  if (IdxInnerControl* inner = Control()->GetInnerControl())
    PreviewDiveDizuControl->InnerControl()->SetMeasurementUnit(inner->GetUIUnit());
  edtName->setText(ToDialogText(controller.GetStyleName()));
  cmbFontSize->clear();
  for (int32_t size : TdxPredefinedFontSizeCollection::DefaultSizes) cmbFontSize->addItem(QString::number(size));
  PopulateStyleLists();
  const bool paragraphMode = controller.GetIsParagraphStyle();
  // A next style, paragraph settings and tabs exist for paragraph styles only. Disabling these
  // entries also protects their handlers, which rely on a paragraph style being there.
  cmbNextStyle->setEnabled(paragraphMode);
  aParagraphDialog->setEnabled(paragraphMode);
  aTabsDialog->setEnabled(paragraphMode);
  UpdateDiveDizuBars();
}

// Lists the live paragraph styles and then the character styles as possible current styles; the
// other two lists depend on the kind of the source style. For a character style the list of next
// styles stays empty.
void TzaDiveDizuEditStyleDialogForm::PopulateStyleLists() {
  const TdxEditStyleFormController& controller = EditStyleController();
  const TdxDocumentModel& model = controller.Model();
  ForEachLiveStyle(*model.GetParagraphStyles(), [&](const TdxStyleBase* AStyle) { AddStyleItem(cmbCurrentStyle, AStyle); });
  ForEachLiveStyle(*model.GetCharacterStyles(), [&](const TdxStyleBase* AStyle) { AddStyleItem(cmbCurrentStyle, AStyle); });
  const TdxStyleBase& source = controller.GetSourceStyle();
  if (controller.GetIsParagraphStyle()) {
    ForEachLiveStyle(*model.GetParagraphStyles(), [&](const TdxStyleBase* AStyle) {
      // Only parents the source style accepts are offered, while any live paragraph style may
      // follow, the style itself included.
      if (source.IsParentValid(AStyle)) AddStyleItem(cmbParent, AStyle);
      AddStyleItem(cmbNextStyle, AStyle);
    });
    return;
  }
  // The entry for "no parent" carries address 0, so SelectedStyle returns null for it and
  // SelectStyle finds it for a style without a parent.
  cmbParent->addItem(DialogText(szaDiveDizuEditStyleDialogEmptyParentStyle), QVariant::fromValue(quintptr{0}));
  ForEachLiveStyle(*model.GetCharacterStyles(), [&](const TdxStyleBase* AStyle) {
    if (source.IsParentValid(AStyle)) AddStyleItem(cmbParent, AStyle);
  });
}

void TzaDiveDizuEditStyleDialogForm::UpdateFormCore() {
  const TdxEditStyleFormController& controller = EditStyleController();
  const TdxStyleBase& source = controller.GetSourceStyle();
  edtName->setText(ToDialogText(controller.GetStyleName()));
  SelectStyle(cmbCurrentStyle, &source);
  // A paragraph style without a parent has no matching entry, because only the character list
  // contains one for address 0; the box then shows no selection.
  SelectStyle(cmbParent, source.Parent());
  if (controller.GetIsParagraphStyle()) SelectStyle(cmbNextStyle, controller.GetParagraphSourceStyle()->NextParagraphStyle());
}

void TzaDiveDizuEditStyleDialogForm::SubscribeControlsEvents() {
  connect(cmbCurrentStyle, &QComboBox::currentIndexChanged, this, [this] { CurrentStyleChanged(); });
  connect(edtName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
  connect(cmbParent, &QComboBox::currentIndexChanged, this, [this] { ParentChanged(); });
  connect(cmbNextStyle, &QComboBox::currentIndexChanged, this, [this] { NextStyleChanged(); });
  cmbFontEdit->OnChange = [this] { FontNameChanged(); };
  // editingFinished covers Return and loss of focus after typing, activated covers a pick from the
  // list. Both end in the same handler.
  connect(cmbFontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { FontSizeEdited(); });
  connect(cmbFontSize, &QComboBox::activated, this, [this] { FontSizeEdited(); });
}

// Removes every connection from these widgets to the form, whatever the signal. Buttons and
// actions are connected once in the constructor and are left alone here. The font box reports
// through a callback instead of a signal, so it is reset by hand.
void TzaDiveDizuEditStyleDialogForm::UnsubscribeControlsEvents() {
  for (QObject* sender : std::initializer_list<QObject*>{cmbCurrentStyle, edtName, cmbParent, cmbNextStyle, cmbFontSize,
                                                         cmbFontSize->lineEdit()})
    disconnect(sender, nullptr, this, nullptr);
  cmbFontEdit->OnChange = nullptr;
}

// ---- the bars ----

void TzaDiveDizuEditStyleDialogForm::UpdateDiveDizuBars() {
  TdxEditStyleFormController& controller = EditStyleController();
  // The merged properties are a temporary that lives until the end of this statement. The call may
  // read Info() but must not keep a reference to it.
  UpdateCharacterBars(controller.GetIntermediateMergedCharacterProperties()->Info());
  if (!controller.GetIsParagraphStyle()) return BarEnabled(false);
  BarEnabled(true);
  const auto alignment = static_cast<int32_t>(controller.GetIntermediateMergedParagraphProperties()->Info().GetAlignment());
  // Compares the tag from the constructor with the style's value: for alignment 2 only the center
  // action is checked.
  for (QAction* action : FAlignmentGroup->actions()) action->setChecked(action->data().toInt() == alignment);
  const auto lineSpacing = static_cast<int32_t>(controller.GetParagraphProperties().GetLineSpacingType());
  for (QAction* action : FLineSpacingGroup->actions()) action->setChecked(action->data().toInt() == lineSpacing);
}

void TzaDiveDizuEditStyleDialogForm::UpdateCharacterBars(const TdxCharacterFormattingInfo& AValues) {
  aToggleFontBold->setChecked(AValues.GetFontBold());
  aToggleFontItalic->setChecked(AValues.GetFontItalic());
  // The button stands for a single underline only. A style with a double underline shows it
  // unpressed, and pressing it then sets a single one.
  aToggleFontUnderline->setChecked(AValues.GetFontUnderlineType() == TzaDiveDizuUnderlineType::Single);
  // The size box and the font box must stay silent while they are filled, or showing a value would
  // count as an edit of the style. The blocker covers the size box until the function ends; the
  // font box has its callback taken away and put back around the change.
  const QSignalBlocker sizeBlocker(cmbFontSize);
  const std::function<void()> onChange = std::exchange(cmbFontEdit->OnChange, nullptr);
  cmbFontEdit->SetFontName(AValues.GetFontName());
  cmbFontEdit->OnChange = onChange;
  cmbFontColor->SetColor(ToQColor(AValues.GetForeColor()));
  cmbFontSize->setEditText(HalfPointsText(AValues.GetDoubleFontSize()));
}

// ---- style lists ----

TdxStyleBase* TzaDiveDizuEditStyleDialogForm::SelectedStyle(QComboBox* ACombo) const {
  // Null has two sources: nothing is selected, or the entry for "no parent" is. ParentChanged
  // treats both as no parent.
  if (ACombo->currentIndex() < 0) return nullptr;
  return reinterpret_cast<TdxStyleBase*>(ACombo->currentData().value<quintptr>());
}

// findData returns -1 for a style that is not in the list, and setting index -1 clears the
// selection.
void TzaDiveDizuEditStyleDialogForm::SelectStyle(QComboBox* ACombo, const TdxStyleBase* AStyle) {
  ACombo->setCurrentIndex(ACombo->findData(QVariant::fromValue(reinterpret_cast<quintptr>(AStyle))));
}

// ---- handlers ----

// Switching drops what was edited so far and starts again on a fresh preview.
void TzaDiveDizuEditStyleDialogForm::CurrentStyleChanged() {
  TdxStyleBase* style = SelectedStyle(cmbCurrentStyle);
  // An empty selection, as after clearing the list, is no request to switch.
  if (!style) return;
  // From here on lists are cleared and fields refilled. With the handlers still connected, each of
  // these steps would be taken for user input and reach a controller that is missing or only just
  // built.
  UnsubscribeControlsEvents();
  // The new source must be in the parameters before CreateController reads them below. The type
  // check is what makes the static casts valid.
  if (style->GetType() == TdxStyleType::ParagraphStyle)
    SetParagraphSourceStyle(Parameters(), static_cast<TdxParagraphStyle*>(style));
  else
    SetCharacterSourceStyle(Parameters(), static_cast<TdxCharacterStyle*>(style));
  // The controller refers to the old preview, which CreatePreview deletes, so it has to go first;
  // the new one needs the new preview and comes after it.
  SetController(nullptr);
  CreatePreview();
  SetController(CreateController(Parameters()));
  // Clears what PopulateStyleLists is about to append to. Otherwise each switch would add the same
  // styles again, and the parent list would keep entries that suit only the previous style.
  for (QComboBox* list : {cmbCurrentStyle, cmbParent, cmbNextStyle}) list->clear();
  InitializeForm();
  UpdateForm();
}

void TzaDiveDizuEditStyleDialogForm::NameChanged() { EditStyleController().SetStyleName(FromDialogText(edtName->text())); }

void TzaDiveDizuEditStyleDialogForm::ParentChanged() {
  EditStyleController().SetParent(SelectedStyle(cmbParent));
  // A new parent can change the inherited values, so the bars are read again.
  UpdateDiveDizuBars();
}

void TzaDiveDizuEditStyleDialogForm::NextStyleChanged() {
  // The cast holds because PopulateStyleLists puts only paragraph styles into this list.
  EditStyleController().SetNextParagraphStyle(static_cast<const TdxParagraphStyle*>(SelectedStyle(cmbNextStyle)));
}

void TzaDiveDizuEditStyleDialogForm::FontNameChanged() {
  EditStyleController().GetCharacterPropertyAccessor()->ChangeFontName(cmbFontEdit->GetFontName());
}

void TzaDiveDizuEditStyleDialogForm::FontColorButtonClick(int32_t AIndex) {
  ColorButtonClick(cmbFontColor, AIndex);
  // Takes the colour from the box after the click has been handled, so the style follows whatever
  // the box now shows.
  EditStyleController().GetCharacterPropertyAccessor()->ChangeForeColor(StyleColorFromQColor(cmbFontColor->Color()));
}

// An empty result leaves the style's size as it is. The size in force is passed along with the
// box, and the form serves as the parent for the helper.
void TzaDiveDizuEditStyleDialogForm::FontSizeEdited() {
  TdxEditStyleFormController& controller = EditStyleController();
  if (const auto size = TakeTypedFontSize(*cmbFontSize, controller.GetCharacterProperties().GetDoubleFontSize(), this))
    controller.GetCharacterPropertyAccessor()->ChangeDoubleFontSize(*size);
}

void TzaDiveDizuEditStyleDialogForm::ToggleCharacterAction(QAction* AAction) {
  const std::unique_ptr<TdxCharacterPropertyAccessor> accessor = EditStyleController().GetCharacterPropertyAccessor();
  // The action has already toggled when triggered arrives, so this is the new state and not the
  // old one.
  const bool checked = AAction->isChecked();
  if (AAction == aToggleFontBold) return accessor->ChangeFontBold(checked);
  if (AAction == aToggleFontItalic) return accessor->ChangeFontItalic(checked);
  // What is neither bold nor italic is the underline action; another action sent here would change
  // the underline too.
  accessor->ChangeFontUnderlineType(checked ? TzaDiveDizuUnderlineType::Single : TzaDiveDizuUnderlineType::None);
}

void TzaDiveDizuEditStyleDialogForm::AlignmentSelected(QAction* AAction) {
  AAction->setChecked(true);
  EditStyleController().GetParagraphProperties().SetAlignment(static_cast<A>(AAction->data().toInt()));
}

void TzaDiveDizuEditStyleDialogForm::LineSpacingSelected(QAction* AAction) {
  // The group may have nothing checked, so clicking the active spacing unchecks it. Checking it
  // again keeps the button in line with the value set below: a second click on double spacing
  // leaves 2 in force and the button pressed.
  AAction->setChecked(true);
  EditStyleController().GetParagraphProperties().SetLineSpacingType(static_cast<L>(AAction->data().toInt()));
}

// Opens the font dialog on the control being edited, not on the preview. The callback copies the
// result into the working copy and then refreshes the bars, so the dialog's changes still wait for
// OK in this form.
void TzaDiveDizuEditStyleDialogForm::ShowFontDialog() {
  const std::unique_ptr<TdxMergedCharacterProperties> merged =
      EditStyleController().GetIntermediateMergedCharacterProperties();
  Control()->ShowFontForm(
      *merged,
      [this](const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData) {
        EditStyleController().CopyCharacterPropertiesFromMerged(AProperties);
        UpdateDiveDizuBars();
      },
      nullptr);
}

// The preview runs its own Paragraph dialog, whose Tabs button lands on the preview's
// first paragraph; the preview takes input only meanwhile.
void TzaDiveDizuEditStyleDialogForm::ShowParagraphDialog() {
  TdxEditStyleFormController& controller = EditStyleController();
  const std::unique_ptr<TdxMergedParagraphProperties> merged = controller.GetIntermediateMergedParagraphProperties();
  // Read before the dialog opens, because its Tabs button can change the tabs of this very
  // paragraph. The callback needs the earlier state, which could not be recovered afterwards.
  const std::unique_ptr<TdxTabFormattingInfo> tabsBefore = controller.GetPreviewFirstParagraphOwnTabs();
  PreviewDiveDizuControl->setEnabled(true);
  TryFinally(
      [&] {
        // The callback refers to local variables of this function, so it must run before
        // ShowParagraphForm returns and must not be stored for later.
        PreviewDiveDizuControl->ShowParagraphForm(
            *merged,
            [&](const TdxMergedParagraphProperties& AProperties, TdxFormCallbackData) {
              controller.CopyParagraphPropertiesFromMerged(AProperties);
              controller.ApplyTabsProperties(*tabsBefore);
              UpdateDiveDizuBars();
            },
            nullptr);
      },
      [&] { PreviewDiveDizuControl->setEnabled(false); });
}

void TzaDiveDizuEditStyleDialogForm::ShowTabsDialog() {
  TdxEditStyleFormController& controller = EditStyleController();
  // The copy exists for paragraph styles only and is dereferenced at once; InitializeForm keeps
  // the Tabs entry disabled for character styles.
  TdxParagraphStyle& copy = *controller.IntermediateParagraphStyle();
  const std::unique_ptr<TdxTabFormattingInfo> tabs = copy.GetTabs();
  Control()->ShowTabsForm(
      *tabs, controller.Model().DocumentProperties().GetDefaultTabWidth(),
      [&](const TdxTabFormattingInfo& ATabs, int32_t, TdxFormCallbackData) {
        // The dialog starts from the tabs the copy reports, and its result becomes the copy's own
        // tabs. The default tab width it hands back is ignored, as that belongs to the document
        // and not to a style.
        copy.OwnTabs().SetTabs(ATabs);
        UpdateDiveDizuBars();
      },
      nullptr);
}

// Checks the text as it stands in the name box. A rejected name shows the warning and keeps the
// dialog open with nothing applied, so the user can correct it. Changes are applied before
// accept(), so they are in place once the dialog has closed.
void TzaDiveDizuEditStyleDialogForm::BtnOkClick() {
  if (!EditStyleController().IsValidName(FromDialogText(edtName->text()))) {
    GetMessageBox().ShowWarning(GetApplicationTitle(), GetResString(szaDiveDizuExceptionParagraphStyleNameAlreadyExists),
                                this);
    return;
  }
  EditStyleController().ApplyChanges();
  accept();
}

void RegisterModifyStyleDialogForm() {
  RegisterDialogForm<TzaDiveDizuEditStyleDialogForm>(TdxDiveDizuDialog::EditStyle);
}

namespace {
// The comma expression runs the registration for its effect and gives the constant its value,
// true. It happens during static initialisation, so the form is known before main starts its work,
// without an explicit call.
const bool GModifyStyleFormRegistered = (RegisterModifyStyleDialogForm(), true);
}  // namespace
