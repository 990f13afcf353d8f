/*
 * Edits a section's columns through presets, a column count, an equal-width box and one row of
 * editors per column. The controller's ColumnsInfo is the single source: handlers change it, let
 * it recalculate, and then refill the controls from it. Refilling runs with control events
 * detached, so values written by code are not taken for user input. Rows are added and removed to
 * match the number of columns. CloseQuery checks the editors, stores the apply type and applies
 * the changes.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.ColumnsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {


// The order must match that of FPresets in the constructor, since button i takes its text from
// here and its preset from there.
const TdxResourceString* const PresetTexts[]{
    &szaDiveDizuColumnsSetupDialogColumnsPresetOne, &szaDiveDizuColumnsSetupDialogColumnsPresetTwo,
    &szaDiveDizuColumnsSetupDialogColumnsPresetThree, &szaDiveDizuColumnsSetupDialogColumnsPresetLeft,
    &szaDiveDizuColumnsSetupDialogColumnsPresetRight};


constexpr int32_t MaxColumnCount = 64;

}  // namespace

// ---- TdxColumnInfoEditHelper ----

TdxColumnInfoEditHelper::TdxColumnInfoEditHelper(TzaDiveDizuColumnsSetupDialogForm& AOwner, QWidget* AParent,
                                                 QGridLayout& ALayout, int32_t ARow)
    : FOwner(AOwner),
      FEditIndex(new QLabel(AParent)),
      FEditWidth(new TdxMeasurementUnitEdit(AParent)),
      FEditSpacing(new TdxMeasurementUnitEdit(AParent)) {
  FEditIndex->setAlignment(Qt::AlignCenter);
  FEditIndex->setFrameShape(QFrame::Box);
  FEditIndex->setFixedWidth(34);
  FEditIndex->setFixedHeight(FEditWidth->sizeHint().height());
  FEditWidth->setFixedWidth(80);
  FEditSpacing->setFixedWidth(80);
  // The set-up reads the page width from the controller, so a row can be created only after the
  // form has its controller.
  for (TdxMeasurementUnitEdit* edit : {FEditWidth, FEditSpacing}) FOwner.InitializeRowEdit(edit);
  ALayout.addWidget(FEditIndex, ARow, 0);
  ALayout.addWidget(FEditWidth, ARow, 1);
  ALayout.addWidget(FEditSpacing, ARow, 2);
  // Rows come and go while the form is shown.
  for (QWidget* widget : {static_cast<QWidget*>(FEditIndex), static_cast<QWidget*>(FEditWidth),
                          static_cast<QWidget*>(FEditSpacing)})
    widget->show();
  // With the edit itself as context, the connection ends when the edit is deleted. The destructor
  // deletes both edits, so the captured row is never used after its life.
  QObject::connect(FEditWidth, &QAbstractSpinBox::editingFinished, FEditWidth, [this] {
    if (FOnWidthChanged) FOnWidthChanged();
  });
  QObject::connect(FEditSpacing, &QAbstractSpinBox::editingFinished, FEditSpacing, [this] {
    if (FOnSpacingChanged) FOnSpacingChanged();
  });
}

TdxColumnInfoEditHelper::~TdxColumnInfoEditHelper() {
  // The form must let go of the edits while they still exist; only then are they deleted.
  for (TdxMeasurementUnitEdit* edit : {FEditWidth, FEditSpacing}) FOwner.FinalizeRowEdit(edit);
  // The widgets have a Qt parent but are deleted here, because a row can go while that parent
  // lives on. Deleting a child also takes it out of its parent, so it is not deleted twice.
  delete FEditIndex;
  delete FEditWidth;
  delete FEditSpacing;
}

void TdxColumnInfoEditHelper::SetColumnInfo(TdxColumnInfoUI* AValue) {
  // The row only points at the column and does not own it. It must be bound again whenever the
  // columns may have been rebuilt, which RefreshEditors does for every row. The pointer must not
  // be null, as the next line uses it.
  FColumnInfo = AValue;
  FEditIndex->setText(QStringLiteral("%1:").arg(AValue->Number()));
  FOwner.SetValueToEditor(FEditWidth, AValue->Width());
  FOwner.SetValueToEditor(FEditSpacing, AValue->Spacing());
}

void TdxColumnInfoEditHelper::SetAllowed(TdxMeasurementUnitEdit* AEdit, bool AAllowed) {
  AEdit->setReadOnly(!AAllowed);
  // Starts from the parent's palette each time, so a row that becomes editable again loses the
  // grey background. A locked edit takes the window colour but stays read-only, not disabled, so
  // its text can still be selected.
  QPalette palette = AEdit->parentWidget()->palette();
  if (!AAllowed) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  AEdit->setPalette(palette);
}

// ---- TzaDiveDizuColumnsSetupDialogForm ----

TzaDiveDizuColumnsSetupDialogForm::TzaDiveDizuColumnsSetupDialogForm(QWidget* AOwner)
    : TdxPageLayoutDialogForm(AOwner),
      FPresets{TdxColumnsInfoPreset::CreateSingleColumnsInfoPreset(),
               TdxColumnsInfoPreset::CreateTwoUniformColumnsInfoPreset(),
               TdxColumnsInfoPreset::CreateThreeUniformColumnsInfoPreset(),
               TdxColumnsInfoPreset::CreateLeftNarrowColumnsInfoPreset(),
               TdxColumnsInfoPreset::CreateRightNarrowColumnsInfoPreset()},
      FPresetsGroup(new QGroupBox(this)),
      FColumnCountLabel(new QLabel(this)),
      FColumnCount(new TdxSpinEdit(this)),
      FWidthSpacingGroup(new QGroupBox(this)),
      FRowsHost(new QWidget()),
      FRowsLayout(new QGridLayout(FRowsHost)),
      FEqualColumnWidth(new QCheckBox(this)),
      FApplyToLabel(new QLabel(this)),
      FApplyTo(new QComboBox(this)),
      FLineBetween(new QCheckBox(this)),
      FStartNewColumn(new QCheckBox(this)) {
  auto* presets = new QHBoxLayout(FPresetsGroup);
  for (int32_t i = 0; i < PresetCount; ++i) {
    FPresetControls[i] = new QPushButton(FPresetsGroup);
    FPresetControls[i]->setCheckable(true);
    presets->addWidget(FPresetControls[i]);
    // The index is captured by value, since i is gone by the time a button is clicked.
    connect(FPresetControls[i], &QPushButton::clicked, this, [this, i] { PresetClicked(i); });
  }
  LayoutRoot()->addWidget(FPresetsGroup);
  auto* count = new QHBoxLayout();
  // The lower bound is 0 because UpdateFormCore shows 0 when the count is unknown.
  FColumnCount->SetBounds(0, MaxColumnCount);
  // The key filter has to sit on the inner line edit, which receives the typing, and not on the
  // spin box around it.
  LineEditOf(FColumnCount)->installEventFilter(this);
  FColumnCountLabel->setBuddy(FColumnCount);
  count->addWidget(FColumnCountLabel);
  count->addWidget(FColumnCount);
  LayoutRoot()->addLayout(count);
  auto* widthSpacing = new QGridLayout(FWidthSpacingGroup);
  for (int column = 0; column < 3; ++column) {
    FHeaders[column] = new QLabel(FWidthSpacingGroup);
    widthSpacing->addWidget(FHeaders[column], 0, column);
  }
  auto* scroll = new QScrollArea(FWidthSpacingGroup);
  scroll->setWidget(FRowsHost);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FRowsLayout->setAlignment(Qt::AlignTop);
  // The rows keep their height; more than fit scroll.
  FRowsLayout->setSizeConstraint(QLayout::SetMinimumSize);
  // Room for four rows with their gaps, plus the frame above and below. With a 22 pixel edit, 6
  // pixel spacing and a 1 pixel frame that is 4 * 28 + 2 = 114. The temporary edit is created only
  // to be measured.
  scroll->setMinimumHeight(4 * (TdxMeasurementUnitEdit().sizeHint().height() + FRowsLayout->spacing()) +
                           2 * scroll->frameWidth());
  widthSpacing->addWidget(scroll, 1, 0, 1, 3);
  LayoutRoot()->addWidget(FWidthSpacingGroup);
  // The third state stands for an unknown setting, when EqualColumnWidth holds no value.
  FEqualColumnWidth->setTristate(true);
  LayoutRoot()->addWidget(FEqualColumnWidth);
  auto* applyTo = new QHBoxLayout();
  FApplyToLabel->setBuddy(FApplyTo);
  applyTo->addWidget(FApplyToLabel);
  applyTo->addWidget(FApplyTo, 1);
  LayoutRoot()->addLayout(applyTo);
  // On the form but not offered.
  FLineBetween->hide();
  FStartNewColumn->hide();
  AddButtons(szaDiveDizuDialogButtonOK, szaDiveDizuDialogButtonCancel);
  // The count is followed while the user types and once more when editing ends. The second call
  // does nothing if the number has not changed since.
  connect(LineEditOf(FColumnCount), &QLineEdit::textEdited, this, [this] { ColumnCountChanged(); });
  connect(FColumnCount, &QAbstractSpinBox::editingFinished, this, [this] { ColumnCountChanged(); });
  connect(FEqualColumnWidth, &QCheckBox::clicked, this, [this] { EqualColumnWidthClicked(); });
}

// The rows go first: their clean-up uses the form's editor registry.
TzaDiveDizuColumnsSetupDialogForm::~TzaDiveDizuColumnsSetupDialogForm() { FEditors.clear(); }

std::unique_ptr<TdxFormController> TzaDiveDizuColumnsSetupDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast is unchecked, so the caller must pass column set-up parameters.
  return std::make_unique<TdxColumnsSetupFormController>(
      static_cast<const TdxColumnsSetupFormControllerParameters&>(AParameters));
}

void TzaDiveDizuColumnsSetupDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuColumnsSetupDialogForm));
  FPresetsGroup->setTitle(DialogText(szaDiveDizuColumnsSetupDialogPresets));
  for (int32_t i = 0; i < PresetCount; ++i) FPresetControls[i]->setText(DialogText(*PresetTexts[i]));
  FColumnCountLabel->setText(DialogText(szaDiveDizuColumnsSetupDialogColumnCount));
  FWidthSpacingGroup->setTitle(DialogText(szaDiveDizuColumnsSetupDialogWidthSpacing));
  FHeaders[0]->setText(DialogText(szaDiveDizuColumnsSetupDialogColumnNumber));
  FHeaders[1]->setText(DialogText(szaDiveDizuColumnsSetupDialogWidth));
  FHeaders[2]->setText(DialogText(szaDiveDizuColumnsSetupDialogSpacing));
  FEqualColumnWidth->setText(DialogText(szaDiveDizuColumnsSetupDialogEqualColumnWidth));
  FApplyToLabel->setText(DialogText(szaDiveDizuColumnsSetupDialogApplyTo));
  FLineBetween->setText(DialogText(szaDiveDizuColumnsSetupDialogLineBetween));
  FStartNewColumn->setText(DialogText(szaDiveDizuColumnsSetupDialogStartNewColumn));
}

// Every apply type is offered, whatever the command allows.
void TzaDiveDizuColumnsSetupDialogForm::InitializeForm() {
  PopulateApplyTo(FApplyTo, GetController()->GetApplyType());
}

void TzaDiveDizuColumnsSetupDialogForm::InitializeRowEdit(TdxMeasurementUnitEdit* AEdit) {
  // A width or spacing may run from 0 to the full page width.
  SetUpLengthEdit(AEdit, 0, GetController()->ColumnsInfo().PageWidth());
}

void TzaDiveDizuColumnsSetupDialogForm::UpdateFormCore() {
  const TdxColumnsInfoUI& info = GetController()->ColumnsInfo();
  const auto equal = info.EqualColumnWidth();
  // No value shows the partial state, true a tick and false an empty box.
  FEqualColumnWidth->setCheckState(!equal ? Qt::PartiallyChecked : *equal ? Qt::Checked : Qt::Unchecked);
  FColumnCount->SetValue(info.ColumnCount().value_or(0));
  RefreshEditors();
  for (int32_t i = 0; i < PresetCount; ++i) {
    const bool matches = FPresets[i]->MatchTo(info);
    // Set from the data and not from the click. A click on a button that is already checked would
    // toggle it off; this puts it back as long as its preset still matches.
    FPresetControls[i]->setChecked(matches);
    // Only matching presets take keyboard focus, so Tab does not stop at the others.
    FPresetControls[i]->setFocusPolicy(matches ? Qt::StrongFocus : Qt::NoFocus);
  }
}

void TzaDiveDizuColumnsSetupDialogForm::RefreshEditors() {
  // Writing the values would otherwise set off the width and spacing handlers, which change the
  // data that is being shown.
  WithControlsEventsDetached([this] {
    TdxColumnsInfoUI& info = GetController()->ColumnsInfo();
    // The rows must match the columns before the loop below pairs them by index.
    ResizeRows(static_cast<int32_t>(info.Columns().size()));
    ApplyAvailability();
    for (int32_t i = 0; i < RowCount(); ++i) Row(i).SetColumnInfo(info.Columns()[i].get());
    // Row 0 may have been created just now, so the header labels are tied to its controls again.
    // With no columns there is nothing to tie them to.
    if (RowCount() > 0) {
      FHeaders[0]->setBuddy(Row(0).EditIndex());
      FHeaders[1]->setBuddy(Row(0).EditWidth());
      FHeaders[2]->setBuddy(Row(0).EditSpacing());
    }
  });
}

void TzaDiveDizuColumnsSetupDialogForm::ResizeRows(int32_t ACount) {
  while (RowCount() > ACount) FEditors.pop_back();
  // Going from three rows to five adds indexes 3 and 4. Rows are added and removed only at the
  // end, so the index captured by a row's handlers stays its true position.
  while (RowCount() < ACount) {
    const int32_t index = RowCount();
    auto row = std::make_unique<TdxColumnInfoEditHelper>(*this, FRowsHost, *FRowsLayout, index);
    row->SetOnWidthChanged([this, index] { WidthChanged(index); });
    row->SetOnSpacingChanged([this, index] { SpacingChanged(index); });
    FEditors.push_back(std::move(row));
  }
}

void TzaDiveDizuColumnsSetupDialogForm::ApplyAvailability() {
  const TdxColumnsInfoUI& info = GetController()->ColumnsInfo();
  // With an unknown column count the rows keep the state they have.
  if (!info.ColumnCount()) return;
  // Everything is locked first, so each row's final state depends only on the rules below and not
  // on what it allowed before.
  for (auto& row : FEditors) {
    row->SetAllowWidth(false);
    row->SetAllowSpacing(false);
  }
  // When it is unknown whether the widths are equal, all rows stay locked.
  if (!info.EqualColumnWidth()) return;
  // Equal columns are edited through the first row alone: with three of them, only row 0 is open.
  // Unequal columns open every row. The min covers an empty list, where 0 rows are opened.
  const int32_t editable = *info.EqualColumnWidth() ? std::min(RowCount(), 1) : RowCount();
  for (int32_t i = 0; i < editable; ++i) {
    Row(i).SetAllowWidth(true);
    // The last column has no gap after it, so its spacing stays locked. A single column therefore
    // allows a width but no spacing.
    Row(i).SetAllowSpacing(i < RowCount() - 1);
  }
}

void TzaDiveDizuColumnsSetupDialogForm::PresetClicked(int32_t AIndex) {
  WithControlsEventsDetached([&] {
    // The data changes first, since UpdateFormCore reads the rows and the checked buttons back
    // from it.
    GetController()->ApplyPreset(*FPresets[AIndex]);
    UpdateFormCore();
  });
}

// A first spacing of 0 would glue the new columns together.
void TzaDiveDizuColumnsSetupDialogForm::ColumnCountChanged() {
  if (!ControlsEventsAttached()) return;
  bool ok = false;
  // Empty text or text that is not a whole number gives ok = false, so a half-typed count leaves
  // the columns alone.
  const int count = FColumnCount->text().trimmed().toInt(&ok);
  TdxColumnsInfoUI& info = GetController()->ColumnsInfo();
  // An unknown count never equals a number, so for mixed columns the first valid entry goes
  // through.
  if (!ok || count == info.ColumnCount()) return;
  if (!info.Columns().empty() && info.Columns()[0]->Spacing() == 0)
    info.Columns()[0]->SetSpacing(TdxColumnsInfoPreset::PresetSpacing);
  GetController()->ChangeColumnCount(count);
  UpdateForm();
}

void TzaDiveDizuColumnsSetupDialogForm::EqualColumnWidthClicked() {
  if (!ControlsEventsAttached()) return;
  // A three-state box steps from empty to partial on a click. Counting everything but empty as
  // true makes that one click switch equal widths on, and UpdateForm then shows the state the
  // controller holds.
  GetController()->SetEqualColumnWidth(FEqualColumnWidth->checkState() != Qt::Unchecked);
  UpdateForm();
}

void TzaDiveDizuColumnsSetupDialogForm::WidthChanged(int32_t AIndex) {
  // An edit reports the end of editing when it loses focus, even if it is read-only, so a locked
  // row has to be turned away here.
  if (!ControlsEventsAttached() || !Row(AIndex).AllowWidth()) return;
  int32_t value = 0;
  // Text that gives no value leaves the column as it was.
  if (!TryGetValueFromEditor(Row(AIndex).EditWidth(), value)) return;
  // The new width must be stored before the recalculation, which works from the data and not from
  // the editor.
  Row(AIndex).ColumnInfo()->SetWidth(value);
  GetController()->ColumnsInfo().RecalculateColumnsByWidthAfterIndex(AIndex);
  // Rebinds and refills all rows, because the recalculation may have changed other columns too.
  RefreshEditors();
}

void TzaDiveDizuColumnsSetupDialogForm::SpacingChanged(int32_t AIndex) {
  // The last row never gets past this test, as ApplyAvailability does not open its spacing.
  if (!ControlsEventsAttached() || !Row(AIndex).AllowSpacing()) return;
  int32_t value = 0;
  if (!TryGetValueFromEditor(Row(AIndex).EditSpacing(), value)) return;
  Row(AIndex).ColumnInfo()->SetSpacing(value);
  GetController()->ColumnsInfo().RecalculateColumnsBySpacingAfterIndex(AIndex);
  RefreshEditors();
}

// The count takes digits only: no sign, no exponent.
bool TzaDiveDizuColumnsSetupDialogForm::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == LineEditOf(FColumnCount) && AEvent->type() == QEvent::KeyPress) {
    // The test is on the character produced, not on the key code, so it holds for any keyboard
    // layout. Returning true ends the event before the line edit sees it.
    const QString text = static_cast<QKeyEvent*>(AEvent)->text();
    if (text == QStringLiteral("-") || text == QStringLiteral("E") || text == QStringLiteral("e")) return true;
  }
  return TdxPageLayoutDialogForm::eventFilter(AWatched, AEvent);
}

bool TzaDiveDizuColumnsSetupDialogForm::CloseQuery() {
  // Empty editors are skipped. Any other text that fails its check returns false before the
  // controller is touched.
  for (auto& row : FEditors)
    for (TdxMeasurementUnitEdit* edit : {row->EditWidth(), row->EditSpacing()})
      if (!edit->text().trimmed().isEmpty() && !edit->ValidateEdit()) return false;
  int32_t value = 0;
  // The apply type must reach the controller before ApplyChanges runs. If the list yields no
  // value, the type the controller already holds is kept.
  if (TryGetItemValue(FApplyTo, value)) GetController()->SetApplyType(static_cast<TdxSectionPropertiesApplyType>(value));
  GetController()->ApplyChanges();
  return true;
}

void RegisterColumnsSetupDialogForm() {
  // The form type is registered directly, without an adapter, and this takes effect only once the
  // function has been called.
  RegisterDialogForm<TzaDiveDizuColumnsSetupDialogForm>(TdxDiveDizuDialog::ColumnsSetup);
}
