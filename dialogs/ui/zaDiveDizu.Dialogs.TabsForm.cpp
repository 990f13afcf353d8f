/*
 * Builds the tab-stop dialog from Qt widgets and keeps it in step with the controller's tab list.
 * Set, Clear and Clear All change that list and then call UpdateForm; UpdateFormCore does the
 * refilling of list box, buttons, radio groups and labels. The text of the position box ties these
 * together: it is read back to model units and matched to a list row, and the row number is then
 * used as an index into the controller's list. Rows and controller entries must therefore stay in
 * the same order. OK runs the Set step first and applies the changes only when both the default
 * width and the position validate.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TabsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Both limits are in model units, 1440 to the inch: 22 * 1440 = 31680. The limit holds on both
// sides of zero, since the position box also takes negative values.
constexpr int32_t GMaxTabPosition = 31680;  // 22 inches
constexpr int32_t GMinDefaultTabWidth = 20;  // one point

using A = TzaDiveDizuTabAlignmentType;
using L = TzaDiveDizuTabLeaderType;

// Indexed by the button's place in the group, which is also the enumeration value that the getters
// and setters below cast to and from. A caption, its button and its enumerator must move together.
const TdxResourceString* const GAlignmentCaptions[] = {&szaDiveDizuTabsDialogLeft, &szaDiveDizuTabsDialogCenter,
                                                       &szaDiveDizuTabsDialogRight, &szaDiveDizuTabsDialogDecimal};
const TdxResourceString* const GLeaderCaptions[] = {
    &szaDiveDizuTabsDialogNone,      &szaDiveDizuTabsDialogDots,      &szaDiveDizuTabsDialogMiddleDots,
    &szaDiveDizuTabsDialogHyphens,   &szaDiveDizuTabsDialogUnderline, &szaDiveDizuTabsDialogThickLine,
    &szaDiveDizuTabsDialogEqualSign};


TdxString Trimmed(const QString& AText) { return FromDialogText(AText.trimmed()); }

// The culture's list separator: a semicolon where the comma is the decimal separator.
TdxString ListSeparator() { return GetFormatSettings().DecimalSeparator == u',' ? u"; " : u", "; }

// AGroup is the parent of the buttons, and Qt makes radio buttons with the same parent exclusive,
// so each group box keeps its own single choice. The group boxes must exist before this runs; the
// class declares them ahead of the two arrays, and that declaration order decides the order of
// initialization.
template <size_t N>
std::array<QRadioButton*, N> CreateRadioGroup(QGroupBox* AGroup) {
  std::array<QRadioButton*, N> result{};
  auto* layout = new QVBoxLayout(AGroup);
  for (QRadioButton*& button : result) {
    button = new QRadioButton(AGroup);
    layout->addWidget(button);
  }
  return result;
}

}  // namespace

TzaDiveDizuTabsDialogForm::TzaDiveDizuTabsDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm(AOwner),
      teTabStopPosition(new QLineEdit(this)),
      lbTabStopPosition(new QListWidget(this)),
      seDefaultTabStops(new TdxMeasurementUnitEdit(this)),
      lblTabStopsToBeCleared(new QLabel(this)),
      lblRemoveTabStops(new QLabel(this)),
      gbAlignment(new QGroupBox(this)),
      gbLeader(new QGroupBox(this)),
      rbAlignment(CreateRadioGroup<4>(gbAlignment)),
      rbLeader(CreateRadioGroup<7>(gbLeader)),
      btnSet(new QPushButton(this)),
      btnClear(new QPushButton(this)),
      btnClearAll(new QPushButton(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)) {
  auto* grid = new QGridLayout();
  LayoutRoot()->addLayout(grid);
  auto* positionLabel = new QLabel(this);
  // This label and the default-width label have no member; ApplyLocalization finds them by object
  // name, so the names here and there must be identical.
  positionLabel->setObjectName(QStringLiteral("lblTabStopPosition"));
  positionLabel->setBuddy(teTabStopPosition);
  auto* defaultLabel = new QLabel(this);
  defaultLabel->setObjectName(QStringLiteral("lblDefaultTabStops"));
  defaultLabel->setBuddy(seDefaultTabStops);
  grid->addWidget(positionLabel, 0, 0);
  grid->addWidget(teTabStopPosition, 1, 0);
  grid->addWidget(lbTabStopPosition, 2, 0, 3, 1);
  grid->addWidget(defaultLabel, 0, 1);
  grid->addWidget(seDefaultTabStops, 1, 1);
  grid->addWidget(lblTabStopsToBeCleared, 2, 1);
  grid->addWidget(lblRemoveTabStops, 3, 1);
  lblRemoveTabStops->setWordWrap(true);
  lbTabStopPosition->setFixedHeight(90);
  auto* groups = new QHBoxLayout();
  groups->addWidget(gbAlignment);
  groups->addWidget(gbLeader);
  LayoutRoot()->addLayout(groups);
  auto* buttons = new QHBoxLayout();
  for (QPushButton* button : {btnSet, btnClear, btnClearAll, btnOk, btnCancel}) buttons->addWidget(button);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  FErrorIcon = teTabStopPosition->addAction(style()->standardIcon(QStyle::SP_MessageBoxCritical),
                                            QLineEdit::TrailingPosition);
  FErrorIcon->setVisible(false);

  // These connections last for the life of the form. UnsubscribeControlsEvents does not touch
  // them, because it removes other signals or other senders.
  connect(btnSet, &QPushButton::clicked, this, [this] { BtnSetClick(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { BtnClearClick(); });
  connect(btnClearAll, &QPushButton::clicked, this, [this] { BtnClearAllClick(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A mouse click raises itemClicked while setCurrentRow does not, so the row chosen in
  // UpdateTabStopPositions does not come back here as a user's choice.
  connect(lbTabStopPosition, &QListWidget::itemClicked, this, [this] { TabStopPositionsClick(); });
  // The text is judged when editing ends, not at each keystroke, so a half-typed number shows no
  // error. An emptied box drops the error.
  connect(teTabStopPosition, &QLineEdit::editingFinished, this, [this] {
    const TdxString text = Trimmed(teTabStopPosition->text());
    ShowPositionError(text.empty() ? std::nullopt : ValidatePositionText(text));
  });
}

TzaDiveDizuTabsDialogForm::~TzaDiveDizuTabsDialogForm() = default;

// TabsController() casts the controller statically to TdxTabsFormController, so the object made
// here must be of that class or derived from it. It is built from the form's own typed
// Parameters(), not from the argument.
std::unique_ptr<TdxFormController> TzaDiveDizuTabsDialogForm::CreateController(const TdxFormControllerParameters&) {
  return std::make_unique<TdxTabsFormController>(Parameters());
}

void TzaDiveDizuTabsDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuTabsDialogForm));
  findChild<QLabel*>(QStringLiteral("lblTabStopPosition"))->setText(DialogText(szaDiveDizuTabsDialogTabStopPosition));
  findChild<QLabel*>(QStringLiteral("lblDefaultTabStops"))->setText(DialogText(szaDiveDizuTabsDialogDefaultTabStops));
  lblTabStopsToBeCleared->setText(DialogText(szaDiveDizuTabsDialogTabStopsToBeCleared));
  gbAlignment->setTitle(DialogText(szaDiveDizuTabsDialogAlignment));
  gbLeader->setTitle(DialogText(szaDiveDizuTabsDialogLeader));
  for (size_t i = 0; i < rbAlignment.size(); ++i) rbAlignment[i]->setText(DialogText(*GAlignmentCaptions[i]));
  for (size_t i = 0; i < rbLeader.size(); ++i) rbLeader[i]->setText(DialogText(*GLeaderCaptions[i]));
  btnSet->setText(DialogText(szaDiveDizuTabsDialogButtonSet));
  btnClear->setText(DialogText(szaDiveDizuTabsDialogButtonClear));
  btnClearAll->setText(DialogText(szaDiveDizuTabsDialogButtonClearAll));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

// The two editors get different ranges: the default width runs from 20 to 31680 model units, the
// position from -31680 to 31680. FTabStopPositionMeasurementUnit must exist before any position is
// formatted or read, since PositionToText and GetTabStopPosition use it without a check.
void TzaDiveDizuTabsDialogForm::InitializeForm() {
  FTabsFormOwner = TabsController().GetFormOwner();
  const TdxMeasurementType type = ToMeasurementType(UnitType());
  InitializeMeasurementUnitEdit(seDefaultTabStops, type,
                                std::make_unique<TdxMeasurementUnitEditHelper>(
                                    UnitTypeDescription(), 0.1, 2, ModelUnitsToUIUnit(GMinDefaultTabWidth),
                                    ModelUnitsToUIUnit(GMaxTabPosition)));
  FTabStopPositionMeasurementUnit = std::make_unique<TdxMeasurementUnitEditHelper>(
      UnitTypeDescription(), 0.1, 2, ModelUnitsToUIUnit(-GMaxTabPosition), ModelUnitsToUIUnit(GMaxTabPosition));
  SetTabAlignmentType(A::Left);
  SetTabLeaderType(L::None);
}

// The order matters. UpdateTabStopPositions may fill or clear the position box, and the button and
// radio updates after it read that box and the new rows. FTabFormattingInfo is the snapshot the
// rows are built from; only its count and positions are used, so a later change of alignment or
// leader does not make it misleading.
void TzaDiveDizuTabsDialogForm::UpdateFormCore() {
  FTabFormattingInfo.CopyFrom(TabsController().TabFormattingInfo());
  UpdateTabStopPositions();
  UpdateSetAndClearButtons();
  UpdateRadioGroupAlignment();
  UpdateRadioGroupLeader();
  UpdateLabelRemoteTabs();
  SetValueToEditor(seDefaultTabStops, TdxNullableValue<int32_t>(TabsController().DefaultTabWidth()));
}

void TzaDiveDizuTabsDialogForm::SubscribeControlsEvents() {
  connect(teTabStopPosition, &QLineEdit::textChanged, this, [this] { TabStopPositionChanged(); });
  connect(seDefaultTabStops->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
          [this] { DefaultTabStopsChanged(); });
  // Radio buttons are watched through clicked, which setChecked does not emit. SetTabAlignmentType
  // and SetTabLeaderType can thus show a tab's values without writing them back to the list.
  for (QRadioButton* button : rbAlignment)
    connect(button, &QRadioButton::clicked, this, [this] { AlignmentOrLeaderSelected(); });
  for (QRadioButton* button : rbLeader)
    connect(button, &QRadioButton::clicked, this, [this] { AlignmentOrLeaderSelected(); });
}

// Must name the same senders and signals as SubscribeControlsEvents. The null slot removes every
// connection of that signal to this form, so a lasting handler should not be attached to one of
// these signals.
void TzaDiveDizuTabsDialogForm::UnsubscribeControlsEvents() {
  disconnect(teTabStopPosition, &QLineEdit::textChanged, this, nullptr);
  disconnect(seDefaultTabStops->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, nullptr);
  for (QRadioButton* button : rbAlignment) disconnect(button, &QRadioButton::clicked, this, nullptr);
  for (QRadioButton* button : rbLeader) disconnect(button, &QRadioButton::clicked, this, nullptr);
}

// FTabsFormOwner is null when no owner was given, and then nothing is hidden.
void TzaDiveDizuTabsDialogForm::showEvent(QShowEvent* AEvent) {
  TzaDiveDizuCustomDialogForm::showEvent(AEvent);
  if (FTabsFormOwner) FTabsFormOwner->Hide();
}

// ---- positions ----

TdxString TzaDiveDizuTabsDialogForm::PositionToText(int32_t APosition) const {
  return FTabStopPositionMeasurementUnit->FormatValue(ModelUnitsToUIUnit(static_cast<float>(APosition)));
}

// The cast drops the fraction towards zero, so 719.9 becomes 719. The limits are not applied here;
// ValidatePositionText does that.
TdxNullableValue<int32_t> TzaDiveDizuTabsDialogForm::GetTabStopPosition() const {
  const TdxString text = Trimmed(teTabStopPosition->text());
  if (text.empty()) return std::nullopt;
  const std::optional<double> value =
      ReadMeasurement(*FTabStopPositionMeasurementUnit, ToMeasurementType(UnitType()), GetUnitConverter(), text, false);
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// The text is read to a position and formatted again before the search, so a different spelling of
// the same position still finds its row. Gives -1 for empty or unreadable text and for a position
// without a row.
int32_t TzaDiveDizuTabsDialogForm::GetTabStopPositionIndex() const {
  const TdxNullableValue<int32_t> position = GetTabStopPosition();
  if (!position) return -1;
  const QList<QListWidgetItem*> found =
      lbTabStopPosition->findItems(ToDialogText(PositionToText(*position)), Qt::MatchExactly);
  return found.isEmpty() ? -1 : lbTabStopPosition->row(found.front());
}

// Callers block the box's signals around this and refresh the form afterwards. Text that already
// stands for the position is left alone, because setText would move the cursor and clear the undo
// history.
void TzaDiveDizuTabsDialogForm::SetTabStopPosition(TdxNullableValue<int32_t> APosition) {
  if (!APosition) return teTabStopPosition->clear();
  const QString text = ToDialogText(PositionToText(*APosition));
  if (teTabStopPosition->text() == text && GetTabStopPosition() == APosition) return;
  teTabStopPosition->setText(text);
}

// The row comes from the list box but the tab from the controller, so the result is right only
// while the rows match the controller's list. The range check covers a list that has become
// shorter than the rows.
std::optional<TdxTabInfo> TzaDiveDizuTabsDialogForm::GetEditedTabInfo() const {
  const TdxTabFormattingInfo& tabs = TabsController().TabFormattingInfo();
  const int32_t index = GetTabStopPositionIndex();
  if (tabs.GetCount() == 0 || index < 0 || index >= tabs.GetCount()) return std::nullopt;
  return tabs.GetItem(index);
}

TzaDiveDizuTabAlignmentType TzaDiveDizuTabsDialogForm::GetTabAlignmentType() const {
  for (size_t i = 0; i < rbAlignment.size(); ++i)
    if (rbAlignment[i]->isChecked()) return static_cast<A>(i);
  return A::Left;
}

// The value is used as an unchecked array index, so it must be one of the four the group has
// buttons for. Checking one button unchecks the others of the group.
void TzaDiveDizuTabsDialogForm::SetTabAlignmentType(TzaDiveDizuTabAlignmentType AValue) {
  rbAlignment[static_cast<size_t>(AValue)]->setChecked(true);
}

TzaDiveDizuTabLeaderType TzaDiveDizuTabsDialogForm::GetTabLeaderType() const {
  for (size_t i = 0; i < rbLeader.size(); ++i)
    if (rbLeader[i]->isChecked()) return static_cast<L>(i);
  return L::None;
}

void TzaDiveDizuTabsDialogForm::SetTabLeaderType(TzaDiveDizuTabLeaderType AValue) {
  rbLeader[static_cast<size_t>(AValue)]->setChecked(true);
}

// The tab is copied first because its position is needed after the entry has left the list.
// Positions go into a set, so clearing the same one twice records it once.
void TzaDiveDizuTabsDialogForm::RemoveTabStop(int32_t AIndex, TdxTabFormattingInfo& AList) {
  const TdxTabInfo tab = AList.GetItem(AIndex);
  AList.Remove(tab);
  FRemovedTabStops.insert(tab.Position());
}

// ---- validation ----

std::optional<TdxString> TzaDiveDizuTabsDialogForm::ValidatePositionText(const TdxString& AText) const {
  const std::optional<double> value =
      ReadMeasurement(*FTabStopPositionMeasurementUnit, ToMeasurementType(UnitType()), GetUnitConverter(), AText, false);
  if (!value) return GetResString(szaDiveDizuExceptionInvalidTabStop);
  // Both ends are allowed, and the fractional value is tested before GetTabStopPosition cuts it:
  // 31680 passes, 31680.5 is refused although it would be cut to 31680. The message gives the
  // limits in the unit the user sees.
  if (*value >= -GMaxTabPosition && *value <= GMaxTabPosition) return std::nullopt;
  return Format(GetResString(szaDiveDizuExceptionInvalidValueRange),
                {PositionToText(-GMaxTabPosition), PositionToText(GMaxTabPosition)});
}

// No value means valid: the icon is hidden and both tooltips become empty. FPositionError keeps
// the text for ConfirmStopPosition's message box.
void TzaDiveDizuTabsDialogForm::ShowPositionError(const std::optional<TdxString>& AError) {
  FPositionError = AError.value_or(TdxString());
  FErrorIcon->setVisible(AError.has_value());
  FErrorIcon->setToolTip(ToDialogText(FPositionError));
  teTabStopPosition->setToolTip(ToDialogText(FPositionError));
}

bool TzaDiveDizuTabsDialogForm::DoValidateStopPosition() {
  const TdxString text = Trimmed(teTabStopPosition->text());
  if (text.empty()) return true;
  const std::optional<TdxString> error = ValidatePositionText(text);
  ShowPositionError(error);
  return !error;
}

// Set and OK, pressed on a position that is refused, say why, as the dialogs' measurement
// boxes do, and put the focus back for a correction.
bool TzaDiveDizuTabsDialogForm::ConfirmStopPosition() {
  if (DoValidateStopPosition()) return true;
  // FPositionError was filled by the validation just above, so this shows the reason for the
  // current text.
  GetMessageBox().ShowError(GetApplicationTitle(), FPositionError, this);
  teTabStopPosition->setFocus();
  return false;
}

// ---- refilling ----

void TzaDiveDizuTabsDialogForm::UpdateTabStopPositions() {
  lbTabStopPosition->clear();
  // Without tabs the box is emptied too; otherwise its text is kept, and only an empty box takes
  // the first tab's text.
  if (FTabFormattingInfo.GetCount() == 0) return teTabStopPosition->clear();
  for (const TdxTabInfo& tab : FTabFormattingInfo.Items())
    lbTabStopPosition->addItem(ToDialogText(PositionToText(tab.Position())));
  if (teTabStopPosition->text().isEmpty()) teTabStopPosition->setText(lbTabStopPosition->item(0)->text());
  const QList<QListWidgetItem*> found = lbTabStopPosition->findItems(teTabStopPosition->text(), Qt::MatchExactly);
  // Row -1 leaves no current row when the text equals none of the items, and BtnClearClick then
  // has nothing to remove.
  lbTabStopPosition->setCurrentRow(found.isEmpty() ? -1 : lbTabStopPosition->row(found.front()));
}

void TzaDiveDizuTabsDialogForm::UpdateSetAndClearButtons() {
  const bool typed = !Trimmed(teTabStopPosition->text()).empty();
  btnSet->setEnabled(typed);
  btnClear->setEnabled(typed);
}

void TzaDiveDizuTabsDialogForm::UpdateRadioGroupAlignment() {
  const std::optional<TdxTabInfo> tab = GetEditedTabInfo();
  SetTabAlignmentType(tab ? tab->Alignment() : A::Left);
}

void TzaDiveDizuTabsDialogForm::UpdateRadioGroupLeader() {
  const std::optional<TdxTabInfo> tab = GetEditedTabInfo();
  SetTabLeaderType(tab ? tab->Leader() : L::None);
}

// Clear All takes precedence over the single positions. The set yields them in ascending order
// whatever the order of clearing: removing 1440 and then 720 lists 720 first.
void TzaDiveDizuTabsDialogForm::UpdateLabelRemoteTabs() {
  if (FIsClearAllTabStopPositions) return lblRemoveTabStops->setText(DialogText(szaDiveDizuTabForm_All));
  TdxString text;
  for (int32_t position : FRemovedTabStops) {
    if (!text.empty()) text += ListSeparator();
    text += PositionToText(position);
  }
  lblRemoveTabStops->setText(ToDialogText(text));
}

// ---- handlers ----

void TzaDiveDizuTabsDialogForm::TabStopPositionChanged() { UpdateSetAndClearButtons(); }

void TzaDiveDizuTabsDialogForm::AlignmentOrLeaderSelected() {
  const std::optional<TdxTabInfo> tab = GetEditedTabInfo();
  // With no tab at the typed position the choice just stays in the radio buttons, and BtnSetClick
  // uses it when the tab is added.
  if (!tab) return;
  TdxTabFormattingInfo& tabs = TabsController().TabFormattingInfo();
  // The tab is replaced as a whole, with the same position and the values of both groups. The
  // list's own Remove is called instead of RemoveTabStop, so the tab is not reported as cleared.
  tabs.Remove(*tab);
  tabs.Add(TdxTabInfo(tab->Position(), GetTabAlignmentType(), GetTabLeaderType()));
}

void TzaDiveDizuTabsDialogForm::BtnSetClick() {
  if (!ConfirmStopPosition()) return;
  const TdxNullableValue<int32_t> position = GetTabStopPosition();
  // Empty text passes the confirmation but gives no position, so Set, and OK through it, adds
  // nothing.
  if (!position) return;
  TdxTabFormattingInfo& tabs = TabsController().TabFormattingInfo();
  // A tab close enough to the typed position counts as the same one: no second tab is added, and
  // the box moves to the existing position.
  if (const TdxTabInfo* existing = FindTabStopWithClosePosition(tabs, *position)) {
    const QSignalBlocker blocker(teTabStopPosition);
    SetTabStopPosition(existing->Position());
  } else {
    tabs.Add(TdxTabInfo(*position, GetTabAlignmentType(), GetTabLeaderType()));
  }
  UpdateForm();
}

// The box then shows the stop that took the cleared one's place, else the new last one.
void TzaDiveDizuTabsDialogForm::BtnClearClick() {
  const int32_t index = lbTabStopPosition->currentRow();
  if (index < 0) return;
  TdxTabFormattingInfo& tabs = TabsController().TabFormattingInfo();
  RemoveTabStop(index, tabs);
  {
    const QSignalBlocker blocker(teTabStopPosition);
    // The empty list is handled apart because min(index, count - 1) would give -1. With three
    // tabs, clearing row 2 leaves two and min(2, 1) picks row 1; clearing row 0 picks the new row
    // 0.
    if (tabs.GetCount() == 0)
      SetTabStopPosition(std::nullopt);
    else
      SetTabStopPosition(tabs.GetItem(std::min(index, tabs.GetCount() - 1)).Position());
  }
  UpdateForm();
}

void TzaDiveDizuTabsDialogForm::BtnClearAllClick() {
  TabsController().TabFormattingInfo().Clear();
  FIsClearAllTabStopPositions = true;
  UpdateForm();
}

void TzaDiveDizuTabsDialogForm::TabStopPositionsClick() {
  const int32_t index = lbTabStopPosition->currentRow();
  // The position is taken from the snapshot the rows were built from, so row and entry agree.
  if (index < 0 || index >= FTabFormattingInfo.GetCount()) return;
  {
    const QSignalBlocker blocker(teTabStopPosition);
    SetTabStopPosition(FTabFormattingInfo.GetItem(index).Position());
  }
  UpdateForm();
}

void TzaDiveDizuTabsDialogForm::DefaultTabStopsChanged() {
  int32_t value = 0;
  // Text that cannot be read while typing leaves the controller's last width in place; BtnOkClick
  // checks the final text.
  if (TryGetValueFromEditor(seDefaultTabStops, value)) TabsController().SetDefaultTabWidth(value);
}

void TzaDiveDizuTabsDialogForm::BtnOkClick() {
  if (!seDefaultTabStops->ValidateEdit()) return;
  BtnSetClick();
  // BtnSetClick returns nothing, so the text is validated again to learn whether it was refused.
  // This check opens no second message box, and the dialog stays open.
  if (!DoValidateStopPosition()) return;
  TabsController().ApplyChanges();
  accept();
}

void RegisterTabsDialogForm() {
  RegisterDialogForm<TzaDiveDizuTabsDialogForm>(TdxDiveDizuDialog::Tabs);
}

namespace {
// Initializing this constant registers the form during static initialization; the comma operator
// turns the void call into a value.
const bool GTabsFormRegistered = (RegisterTabsDialogForm(), true);
}  // namespace
