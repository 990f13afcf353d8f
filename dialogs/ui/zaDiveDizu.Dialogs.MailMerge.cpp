/*
 * Builds both mail-merge dialogs in code and connects them to the data behind them. In Merge
 * Options the controller holds the choice: UpdateFormCore copies it to the radio buttons, clicks
 * copy it back, and GetControllerParameters packs it for the caller. Insert Merge Field has no
 * controller; it lists the data source's names, which a handler on the control may replace, and
 * inserts the picked one through a command of the control. Its rows refer to the name vector by
 * index, so list and vector must be refilled together. Both forms are registered as factories
 * during static initialisation.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.MailMerge.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The group is what keeps the two questions apart. Radio buttons under one parent exclude each
// other by default, so without separate groups choosing "to file" would clear the choice between
// all and selected records.
QRadioButton* CreateRadio(QWidget* AParent, const char* AName, QButtonGroup* AGroup) {
  auto* radio = new QRadioButton(AParent);
  radio->setObjectName(QString::fromLatin1(AName));
  // As wide as its text: a click beside the text is no click on the button.
  radio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  AGroup->addButton(radio);
  return radio;
}

// The button has no caption yet; ApplyLocalization supplies it.
QPushButton* CreateButton(QWidget* AParent, const char* AName) {
  auto* button = new QPushButton(AParent);
  button->setObjectName(QString::fromLatin1(AName));
  return button;
}

// The stretch comes first and pushes both buttons to the right edge. The row has no parent until
// the caller hands it to addLayout, which takes ownership.
QHBoxLayout* CreateButtonRow(QPushButton* AFirst, QPushButton* ASecond) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(AFirst);
  row->addWidget(ASecond);
  return row;
}

}  // namespace

// ---- Merge Options ----

TzaDiveDizuMergeOptionsDialogForm::TzaDiveDizuMergeOptionsDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      FMergeRecordsLabel(new QLabel(this)),
      FMergeToLabel(new QLabel(this)),
      FRecordsGroup(new QButtonGroup(this)),
      FDestinationGroup(new QButtonGroup(this)),
      FOk(CreateButton(this, "btnOk")),
      FCancel(CreateButton(this, "btnCancel")) {
  FMergeRecordsLabel->setObjectName(QStringLiteral("liMergeRecords"));
  FMergeToLabel->setObjectName(QStringLiteral("liMergeTo"));
  // Created here and not in the initialiser list because members are initialised in declaration
  // order, and the radio buttons are declared before the groups they are added to.
  FMergeAllRecords = CreateRadio(this, "rbMergeAllRecords", FRecordsGroup);
  FMergeSelectedRecords = CreateRadio(this, "rbMergeSelectedRecords", FRecordsGroup);
  FMergeToWindow = CreateRadio(this, "rbMergeToWindow", FDestinationGroup);
  FMergeToFile = CreateRadio(this, "rbMergeToFile", FDestinationGroup);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  for (QWidget* widget : std::initializer_list<QWidget*>{FMergeRecordsLabel, FMergeAllRecords, FMergeSelectedRecords,
                                                         FMergeToLabel, FMergeToWindow, FMergeToFile})
    LayoutRoot()->addWidget(widget);
  LayoutRoot()->addLayout(CreateButtonRow(FOk, FCancel));
}

std::unique_ptr<TdxFormController> TzaDiveDizuMergeOptionsDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast is to a reference, so parameters of another type throw std::bad_cast instead of
  // giving a half-built controller.
  return std::make_unique<TdxMergeOptionsFormController>(
      dynamic_cast<const TdxMergeOptionsFormControllerParameters&>(AParameters));
}

void TzaDiveDizuMergeOptionsDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuMergeOptionsDialogForm));
  FMergeRecordsLabel->setText(DialogText(szaDiveDizuMergeOptionsDialogMergeRecords));
  FMergeAllRecords->setText(DialogText(szaDiveDizuMergeOptionsDialogMergeAllRecords));
  FMergeSelectedRecords->setText(DialogText(szaDiveDizuMergeOptionsDialogMergeSelectedRecords));
  FMergeToLabel->setText(DialogText(szaDiveDizuMergeOptionsDialogMergeTo));
  FMergeToWindow->setText(DialogText(szaDiveDizuMergeOptionsDialogMergeToWindow));
  FMergeToFile->setText(DialogText(szaDiveDizuMergeOptionsDialogMergeToFile));
  FOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  FCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

// Checking a button from code emits no buttonClicked, so these values do not travel back to the
// controller.
void TzaDiveDizuMergeOptionsDialogForm::UpdateFormCore() {
  SetMergeRecords(Controller()->MergeRecords());
  SetMergeDestination(Controller()->MergeDestination());
}

// Listens to the groups, not the buttons, so one slot serves both answers to a question. The
// button is already checked when the signal arrives, so the slots can read the new state from the
// widgets.
void TzaDiveDizuMergeOptionsDialogForm::SubscribeControlsEvents() {
  connect(FRecordsGroup, &QButtonGroup::buttonClicked, this, &TzaDiveDizuMergeOptionsDialogForm::rbMergeRecordsClick);
  connect(FDestinationGroup, &QButtonGroup::buttonClicked, this, &TzaDiveDizuMergeOptionsDialogForm::rbMergeToClick);
}

// The null slot removes whatever this form has connected to that signal of the group; other
// receivers stay connected.
void TzaDiveDizuMergeOptionsDialogForm::UnsubscribeControlsEvents() {
  disconnect(FRecordsGroup, &QButtonGroup::buttonClicked, this, nullptr);
  disconnect(FDestinationGroup, &QButtonGroup::buttonClicked, this, nullptr);
}

// Only the window button is looked at: if it is not checked the answer is File, even when neither
// button is checked.
TdxMergeDestination TzaDiveDizuMergeOptionsDialogForm::GetMergeDestination() const {
  return FMergeToWindow->isChecked() ? TdxMergeDestination::NewTab : TdxMergeDestination::File;
}

// Selected is the fallback here, so with neither button checked the answer is Selected, not All.
TzaDiveDizuMergeRecords TzaDiveDizuMergeOptionsDialogForm::GetMergeRecords() const {
  return FMergeAllRecords->isChecked() ? TzaDiveDizuMergeRecords::All : TzaDiveDizuMergeRecords::Selected;
}

// Any value other than File checks the window button, and GetMergeDestination then reads it back
// as NewTab.
void TzaDiveDizuMergeOptionsDialogForm::SetMergeDestination(TdxMergeDestination AValue) {
  (AValue == TdxMergeDestination::File ? FMergeToFile : FMergeToWindow)->setChecked(true);
}

// Mirrors SetMergeDestination: everything but Selected falls to the button for all records.
void TzaDiveDizuMergeOptionsDialogForm::SetMergeRecords(TzaDiveDizuMergeRecords AValue) {
  (AValue == TzaDiveDizuMergeRecords::Selected ? FMergeSelectedRecords : FMergeAllRecords)->setChecked(true);
}

void TzaDiveDizuMergeOptionsDialogForm::rbMergeRecordsClick() { Controller()->SetMergeRecords(GetMergeRecords()); }

void TzaDiveDizuMergeOptionsDialogForm::rbMergeToClick() { Controller()->SetMergeDestination(GetMergeDestination()); }

// Builds a new result from the controller, not from the buttons, so a click counts once its slot
// has run. The returned reference is valid until the next call replaces FResult or the form is
// destroyed; the controller must exist.
const TdxFormControllerParameters& TzaDiveDizuMergeOptionsDialogForm::GetControllerParameters() const {
  FResult = std::make_unique<TdxMergeOptionsFormControllerParameters>(Controller()->Control(),
                                                                      Controller()->GetMergeRecordsParameters());
  return *FResult;
}

// ---- Insert Merge Field ----

std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>> GetDatabaseFieldNames(TdxDocumentModel& ADocumentModel) {
  std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>> result;
  // A missing source and a source of another type both end as null here and give an empty list.
  const auto* source = dynamic_cast<const TdxMailMergeDataSource*>(ADocumentModel.MailMergeOptions().DataSource());
  if (!source) return result;
  for (int32_t i = 0; i < source->FieldCount(); ++i) {
    const TdxMailMergeDataField& field = source->Field(i);
    // A field without a display label shows its own name: FName "CITY" with an empty label is
    // listed as "CITY", while a label "City" is shown in its place and the name stays "CITY".
    result.push_back(std::make_shared<TdxMergeFieldName>(
        field.FName, field.FDisplayLabel.empty() ? field.FName : field.FDisplayLabel));
  }
  return result;
}

TzaDiveDizuInsertMergeFieldForm::TzaDiveDizuInsertMergeFieldForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      FFieldsLabel(new QLabel(this)),
      FMergeFields(new QListWidget(this)),
      FInsert(CreateButton(this, "btnInsert")),
      FCancel(CreateButton(this, "btnCancel")) {
  // A sizeable tool window of the control's window, with only the system menu.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Lets the user resize the window; the list, added with stretch 1 below, takes the extra height.
  LayoutRoot()->setSizeConstraint(QLayout::SetDefaultConstraint);
  FFieldsLabel->setObjectName(QStringLiteral("lblFields"));
  FMergeFields->setObjectName(QStringLiteral("lbMergeFields"));
  FFieldsLabel->setBuddy(FMergeFields);
  FInsert->setDefault(true);
  connect(FInsert, &QPushButton::clicked, this, &TzaDiveDizuInsertMergeFieldForm::InsertMergeField);
  // close() raises closeEvent, where OnClose is called, so this button and the one in the title
  // bar leave by the same path.
  connect(FCancel, &QPushButton::clicked, this, &QWidget::close);
  // The lambda drops the clicked item, because InsertMergeField works from the current row, which
  // the double click has already set.
  connect(FMergeFields, &QListWidget::itemDoubleClicked, this, [this] { InsertMergeField(); });
  LayoutRoot()->addWidget(FFieldsLabel);
  LayoutRoot()->addWidget(FMergeFields, 1);
  LayoutRoot()->addLayout(CreateButtonRow(FInsert, FCancel));
  resize(260, 300);
}

TzaDiveDizuInsertMergeFieldForm::~TzaDiveDizuInsertMergeFieldForm() { ClearFieldsNames(); }

void TzaDiveDizuInsertMergeFieldForm::Initialize(const TdxFormControllerParameters& AControllerParameters) {
  // Must come before the base initialisation: GetControllerParameters dereferences FParameters, so
  // nothing may ask for the parameters while it is null.
  FParameters = std::make_unique<TdxInsertMergeFieldFormControllerParameters>(AControllerParameters.Control());
  TzaDiveDizuCustomDialogForm::Initialize(AControllerParameters);
}

void TzaDiveDizuInsertMergeFieldForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuInsertMergeFieldForm));
  FFieldsLabel->setText(DialogText(szaDiveDizuInsertMergeFieldFields));
  FInsert->setText(DialogText(szaDiveDizuInsertMergeFieldButtonInsert));
  FCancel->setText(DialogText(szaDiveDizuInsertMergeFieldButtonCancel));
}

void TzaDiveDizuInsertMergeFieldForm::InitializeForm() { UpdateMergeFieldList(); }

// The data's names, as a customize-merge-fields handler may replace them.
std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>> TzaDiveDizuInsertMergeFieldForm::GetFieldNames() {
  ClearFieldsNames();
  FDatabaseFieldsNames = GetDatabaseFieldNames(*Control()->GetDocumentModel());
  // Without names from the data the handler is not asked at all, so it can replace or drop names
  // but cannot fill the list of a document that has none.
  if (FDatabaseFieldsNames.empty()) return {};
  TdxCustomizeMergeFieldsEventArgs args(FDatabaseFieldsNames);
  // A control of another class has no such event; the names from the data are then used as they
  // are.
  if (auto* control = dynamic_cast<TdxCustomDiveDizuControl*>(Control())) control->DoCustomizeMergeFields(args);
  return args.MergeFieldsNames();
}

void TzaDiveDizuInsertMergeFieldForm::UpdateMergeFieldList() {
  // Clearing and refilling change the current row several times; the list's signals stay off until
  // rows and names match again.
  const QSignalBlocker blocker(FMergeFields);
  FMergeFields->clear();
  // Stores the names as the handler left them, since these are what the row indexes below refer
  // to.
  FDatabaseFieldsNames = GetFieldNames();
  for (size_t i = 0; i < FDatabaseFieldsNames.size(); ++i) {
    auto* item = new QListWidgetItem(ToDialogText(FDatabaseFieldsNames[i]->GetDisplayName()), FMergeFields);
    // The row keeps the index, not the name, so InsertMergeField can find the real field name
    // behind the displayed text.
    item->setData(Qt::UserRole, static_cast<qulonglong>(i));
  }
  // Selecting the first row lets Insert work at once. With an empty list there is no current row
  // and the button is disabled.
  if (FMergeFields->count() > 0) FMergeFields->setCurrentRow(0);
  FInsert->setEnabled(FMergeFields->count() > 0);
}

// The dialog stays open for the next field.
void TzaDiveDizuInsertMergeFieldForm::InsertMergeField() {
  const QListWidgetItem* item = FMergeFields->currentItem();
  if (!item) return;
  // at() throws if an index no longer fits the vector.
  const IzaDiveDizuMergeFieldName& name = *FDatabaseFieldsNames.at(item->data(Qt::UserRole).toULongLong());
  std::unique_ptr<TdxControlCommand> command =
      Control()->GetInnerControl()->CreateCommand(TzaDiveDizuCommandId::InsertMailMergeField);
  // The command is used only if it carries the requested id, since its state is expected to take a
  // field name below.
  if (!command || command->GetId() != TzaDiveDizuCommandId::InsertMailMergeField) return;
  TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
  auto* value = dynamic_cast<IdxValueBasedCommandUIState<std::u16string>*>(state.Get());
  if (!value) return;
  // The state is refreshed before the name is set, so the refresh cannot overwrite the name, and a
  // disabled command ends here without touching the document.
  command->UpdateUIState(state.Get());
  if (!state->GetEnabled()) return;
  // The field name goes into the document; the display name is only for the list.
  value->SetValue(name.GetName());
  command->ForceExecute(state.Get());
}

// Raising and activating bring a form that is already open, but behind other windows, back to the
// user.
void TzaDiveDizuInsertMergeFieldForm::Show() {
  show();
  raise();
  activateWindow();
}

// The control forgets the form when it lets it go.
void TzaDiveDizuInsertMergeFieldForm::closeEvent(QCloseEvent* AEvent) {
  // OnClose may be unset. After it has run only the event is used, no member of the form.
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(action);
  AEvent->accept();
}

// Only factories are stored, so no widget is created at registration. That matters because it runs
// during static initialisation, when no QApplication exists yet and Qt widgets cannot be built.
void RegisterMailMergeForms() {
  TdxDiveDizuDialogForms& forms = TdxDiveDizuDialogForms::Instance();
  forms.Register(TdxDiveDizuDialog::MergeDatabaseRecords,
                 [](QWidget* AOwner) { return std::make_unique<TzaDiveDizuMergeOptionsDialogForm>(AOwner); });
  forms.Register(TdxDiveDizuDialog::InsertMergeField,
                 [](QWidget* AOwner) { return std::make_unique<TzaDiveDizuInsertMergeFieldForm>(AOwner); });
}

namespace {
// Registered whenever the dialogs' forms are part of the program.
const bool GMailMergeFormsRegistered = (RegisterMailMergeForms(), true);
}  // namespace
