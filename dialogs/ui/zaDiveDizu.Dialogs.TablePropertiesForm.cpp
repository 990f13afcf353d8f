/*
 * Edits the size, alignment and indent of a table and the sizes of its rows, columns and cells on
 * four tab pages. The controller holds the working values: the Update methods push them into the
 * controls, and the change handlers copy edits back. Each check box, length and unit combo is run
 * by a helper object that reports through OnControlChanged, while radios and the indent editor are
 * connected once and gated by FEventsAttached. Column and cell widths are tied together, so a
 * change of unit on one page rewrites the other. OK validates the enabled editors before the
 * controller applies anything, whereas the nested dialogs do their work on their own.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.BordersAndShading.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.CellOptionsForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using A = TzaDiveDizuTableRowAlignment;
using V = TdxVerticalAlignment;

// Used with both signs: the indent may run from -21600 to 21600 model units.
constexpr int32_t GMaxIndent = 21600;
// Entry i belongs to radio button i of TableAlignmentRadios(), and GCellAlignments pairs with
// CellAlignmentRadios() in the same way. Reordering one side alone would store the wrong
// alignment.
constexpr std::array<A, 3> GTableAlignments{A::Left, A::Center, A::Right};
constexpr std::array<V, 3> GCellAlignments{V::Top, V::Center, V::Bottom};

// The Borders and Shading dialog, owned by the Table Properties form; OK applies its changes.
void ShowBorderShadingForm(QWidget* AOwner, IzaDiveDizuControl* AControl, TdxSelectedCellsCollection& ACells,
                           TdxDocumentModel& AModel) {
  // The parameters carry plain pointers to the cells and the model. That works because the form is
  // modal and local: it is gone before the caller can release either of them.
  TzaDiveDizuBorderShadingDialogForm form(AOwner);
  form.Initialize(TdxBorderShadingFormControllerParameters(AControl, &ACells, &AModel));
  form.ShowModal();
}

// A function-local static is built on first use, so the handler can be replaced even from another
// module's static initializer. The returned reference is the storage itself, which the setter
// below assigns to.
TdxShowBorderShadingFormHandler& BorderShadingFormHandler() {
  static TdxShowBorderShadingFormHandler handler = ShowBorderShadingForm;
  return handler;
}


template <class T, size_t N>
void CheckRadio(const std::array<QRadioButton*, N>& ARadios, const std::array<T, N>& AValues,
                TdxNullableValue<T> AValue) {
  for (size_t i = 0; i < N; ++i) {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted around each change. A null value then clears all the buttons, and Center gives off,
    // on, off. setChecked emits no clicked signal, so no change handler runs.
    ARadios[i]->setAutoExclusive(false);
    ARadios[i]->setChecked(AValue == AValues[i]);
    ARadios[i]->setAutoExclusive(true);
  }
}

template <class T, size_t N>
TdxNullableValue<T> CheckedRadio(const std::array<QRadioButton*, N>& ARadios, const std::array<T, N>& AValues) {
  // The reverse of CheckRadio: with no button checked the result is null, which stands for a mixed
  // value.
  for (size_t i = 0; i < N; ++i)
    if (ARadios[i]->isChecked()) return AValues[i];
  return std::nullopt;
}

// A check box grey for null; cleared or checked otherwise.
void ShowNullable(QCheckBox* ACheckBox, TdxNullableValue<bool> AValue) {
  // Once a value is known the grey state is switched off, so clicking cannot bring it back.
  ACheckBox->setTristate(!AValue);
  ACheckBox->setCheckState(!AValue ? Qt::PartiallyChecked : *AValue ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

// Replaces the handler for all Table Properties forms at once. An empty function turns the border
// button into a no-op, as btnBorderClick tests for it.
void SetShowBorderShadingFormHandler(TdxShowBorderShadingFormHandler AValue) {
  BorderShadingFormHandler() = std::move(AValue);
}

// Remembers each label with the address of its resource string, so that ApplyLocalization can set
// the captions later. Only the address is kept, so a key must outlive the form; a temporary would
// not do.
struct TzaDiveDizuTablePropertiesDialogForm::TLabels {
  std::vector<std::pair<QLabel*, const TdxResourceString*>> Items;
  // A label with an access key needs the editor it focuses, or it shows the "&".
  QLabel* Add(QWidget* AParent, const TdxResourceString& AKey, QWidget* ABuddy = nullptr) {
    auto* label = new QLabel(AParent);
    label->setBuddy(ABuddy);
    Items.emplace_back(label, &AKey);
    return label;
  }
};

TzaDiveDizuTablePropertiesDialogForm::TzaDiveDizuTablePropertiesDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm<TdxTablePropertiesFormControllerParameters>(AOwner), Pages(new QTabWidget(this)), FLabels(std::make_unique<TLabels>()) {
  // The pages come first because they create the buttons, radios and editors connected further
  // down. Tabs start without titles, and ApplyLocalization names them by index, so this order and
  // the indexes there must change together.
  Pages->addTab(CreateTablePage(), QString());
  Pages->addTab(CreateRowPage(), QString());
  Pages->addTab(CreateColumnPage(), QString());
  Pages->addTab(CreateCellPage(), QString());
  LayoutRoot()->addWidget(Pages);
  btnOk = new QPushButton(this);
  btnCancel = new QPushButton(this);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBorder, &QPushButton::clicked, this, [this] { btnBorderClick(); });
  connect(btnTableOptions, &QPushButton::clicked, this, [this] { btnTableOptionsClick(); });
  connect(btnCellOptions, &QPushButton::clicked, this, [this] { btnCellOptionsClick(); });
  // Connected for the life of the form; the flag, not a disconnect, silences these handlers.
  for (QRadioButton* radio : TableAlignmentRadios())
    connect(radio, &QRadioButton::clicked, this, [this] {
      if (FEventsAttached) TableAlignmentSelectedIndexChanged();
    });
  for (QRadioButton* radio : CellAlignmentRadios())
    connect(radio, &QRadioButton::clicked, this, [this] {
      if (FEventsAttached) CellVerticalAlignmentSelectedIndexChanged();
    });
  // Unlike clicked, textChanged also fires when code sets the text. The flag keeps a fill made
  // while events are detached from being written back as if the user had typed it.
  connect(seIndentFromLeft->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this] {
    if (FEventsAttached) IndentFromLeftValueChanged();
  });
}

// Defined here because destroying the unique_ptr to TLabels needs the complete type, which the
// header does not have.
TzaDiveDizuTablePropertiesDialogForm::~TzaDiveDizuTablePropertiesDialogForm() = default;

// A size row: the check box, the length, the unit label and the unit box.
void TzaDiveDizuTablePropertiesDialogForm::AddSizeRow(QGridLayout& AGrid, int ARow, QCheckBox*& ACheck,
                                                      TdxMeasurementUnitEdit*& AEdit,
                                                      const TdxResourceString& AUnitLabel, QComboBox*& AUnit) {
  // The grid must already be installed on its page, since the page is found through it and becomes
  // the parent of the new controls. ACheck, AEdit and AUnit are references to the form's members,
  // which are assigned here.
  QWidget* page = AGrid.parentWidget();
  ACheck = new QCheckBox(page);
  AEdit = new TdxMeasurementUnitEdit(page);
  AUnit = new QComboBox(page);
  AGrid.addWidget(ACheck, ARow, 0);
  AGrid.addWidget(AEdit, ARow, 1);
  // The label precedes the unit combo, so the combo is its buddy, not the length editor.
  AGrid.addWidget(FLabels->Add(page, AUnitLabel, AUnit), ARow, 2);
  AGrid.addWidget(AUnit, ARow, 3);
}

QWidget* TzaDiveDizuTablePropertiesDialogForm::CreateTablePage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogSize), 0, 0, 1, 4);
  AddSizeRow(*grid, 1, cbTablePreferredWidth, seTablePreferredWidth, szaDiveDizuTablePropertiesDialogWidthType, cmbTableWidthType);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogTableAlignment), 2, 0, 1, 4);
  rgTableAlignmentLeft = new QRadioButton(page);
  rgTableAlignmenCenter = new QRadioButton(page);
  rgTableAlignmenRight = new QRadioButton(page);
  grid->addWidget(rgTableAlignmentLeft, 3, 0);
  grid->addWidget(rgTableAlignmenCenter, 3, 1);
  grid->addWidget(rgTableAlignmenRight, 3, 2);
  // Created before its label, which takes the pointer as its buddy.
  seIndentFromLeft = new TdxMeasurementUnitEdit(page);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogIndentFromLeft, seIndentFromLeft), 4, 0);
  grid->addWidget(seIndentFromLeft, 4, 1);
  btnBorder = new QPushButton(page);
  btnTableOptions = new QPushButton(page);
  grid->addWidget(btnBorder, 5, 2);
  grid->addWidget(btnTableOptions, 5, 3);
  return page;
}

// The row options and the previous and next buttons stay hidden.
QWidget* TzaDiveDizuTablePropertiesDialogForm::CreateRowPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogSize), 0, 0, 1, 4);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogRowNumber), 1, 0, 1, 4);
  AddSizeRow(*grid, 2, cbSpecifyHeight, seHeight, szaDiveDizuTablePropertiesDialogRowHeightType, cmbRowHeightType);
  cbCantSplit = new QCheckBox(page);
  cbHeader = new QCheckBox(page);
  // Hidden explicitly because showing the page would otherwise show its children too, and no
  // layout gives these two a place. They are still created, as ApplyLocalization and UpdateRowTab
  // use them.
  cbCantSplit->setVisible(false);
  cbHeader->setVisible(false);
  return page;
}

QWidget* TzaDiveDizuTablePropertiesDialogForm::CreateColumnPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogSize), 0, 0, 1, 4);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogColumnNumber), 1, 0, 1, 4);
  AddSizeRow(*grid, 2, cbColumnPreferredWidth, seColumnPreferredWidth, szaDiveDizuTablePropertiesDialogWidthType, cmbColumnWidthType);
  return page;
}

QWidget* TzaDiveDizuTablePropertiesDialogForm::CreateCellPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogSize), 0, 0, 1, 4);
  AddSizeRow(*grid, 1, cbCellPreferredWidth, seCellPreferredWidth, szaDiveDizuTablePropertiesDialogWidthType, cmbCellWidthType);
  grid->addWidget(FLabels->Add(page, szaDiveDizuTablePropertiesDialogCellVerticalAlighment), 2, 0, 1, 4);
  rbCellVerticalAlignmentTop = new QRadioButton(page);
  rbCellVerticalAlignmentCenter = new QRadioButton(page);
  rbCellVerticalAlignmentBottom = new QRadioButton(page);
  grid->addWidget(rbCellVerticalAlignmentTop, 3, 0);
  grid->addWidget(rbCellVerticalAlignmentCenter, 3, 1);
  grid->addWidget(rbCellVerticalAlignmentBottom, 3, 2);
  btnCellOptions = new QPushButton(page);
  grid->addWidget(btnCellOptions, 4, 3);
  return page;
}

std::unique_ptr<TdxFormController> TzaDiveDizuTablePropertiesDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  return std::make_unique<TdxTablePropertiesFormController>(Parameters());
}

void TzaDiveDizuTablePropertiesDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuTablePropertiesDialogForm));
  // The indexes follow the addTab calls in the constructor.
  Pages->setTabText(0, DialogText(szaDiveDizuTablePropertiesDialogTable));
  Pages->setTabText(1, DialogText(szaDiveDizuTablePropertiesDialogRow));
  Pages->setTabText(2, DialogText(szaDiveDizuTablePropertiesDialogColumn));
  Pages->setTabText(3, DialogText(szaDiveDizuTablePropertiesDialogCell));
  // Covers every label made through FLabels->Add, so a new one needs no line of its own here.
  for (const auto& [label, key] : FLabels->Items) label->setText(DialogText(*key));
  for (QCheckBox* box : {cbTablePreferredWidth, cbColumnPreferredWidth, cbCellPreferredWidth})
    box->setText(DialogText(szaDiveDizuTablePropertiesDialogPreferredWidth));
  rgTableAlignmentLeft->setText(DialogText(szaDiveDizuTablePropertiesDialogTableAlignmentLeft));
  rgTableAlignmenCenter->setText(DialogText(szaDiveDizuTablePropertiesDialogTableAlignmenCenter));
  rgTableAlignmenRight->setText(DialogText(szaDiveDizuTablePropertiesDialogTableAlignmenRight));
  btnBorder->setText(DialogText(szaDiveDizuTablePropertiesDialogButtonBorder));
  btnTableOptions->setText(DialogText(szaDiveDizuTablePropertiesDialogButtonTableOptions));
  cbSpecifyHeight->setText(DialogText(szaDiveDizuTablePropertiesDialogSpecifyHeight));
  cbCantSplit->setText(DialogText(szaDiveDizuTablePropertiesDialogCantSplit));
  cbHeader->setText(DialogText(szaDiveDizuTablePropertiesDialogHeader));
  rbCellVerticalAlignmentTop->setText(DialogText(szaDiveDizuTablePropertiesDialogCellVerticalAlignmentTop));
  rbCellVerticalAlignmentCenter->setText(DialogText(szaDiveDizuTablePropertiesDialogCellVerticalAlignmentCenter));
  rbCellVerticalAlignmentBottom->setText(DialogText(szaDiveDizuTablePropertiesDialogCellVerticalAlignmentBottom));
  btnCellOptions->setText(DialogText(szaDiveDizuTablePropertiesDialogButtonCellOptions));
  btnOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

// A template because the width and height helpers are separate types that offer the same members.
template <class THelper>
void TzaDiveDizuTablePropertiesDialogForm::InitializeHelper(THelper& AHelper) {
  // The helper reads and writes its editor through the form's own conversion functions. The
  // callbacks are set before Initialize and RefreshMeasurementUnit, so they are in place for
  // whatever those two do.
  AHelper.OnGetValueFromEditor = [this](TdxMeasurementUnitEdit* AEdit) { return GetValueFromEditor(AEdit); };
  AHelper.OnSetValueToEditor = [this](TdxMeasurementUnitEdit* AEdit, TdxNullableValue<int32_t> AValue) {
    SetValueToEditor(AEdit, AValue);
  };
  // A starting limit. The three width helpers get one that suits their unit in the Update methods,
  // while the row height helper keeps this one.
  AHelper.SetMaxValue(TdxTablePropertiesFormController::MaxWidth);
  AHelper.SetUnitType(UnitType());
  AHelper.Initialize();
  AHelper.RefreshMeasurementUnit();
}

std::unique_ptr<TdxTableSizeHelper> TzaDiveDizuTablePropertiesDialogForm::CreateSizeHelper(
    QComboBox* ACombo, TdxMeasurementUnitEdit* AEditor, QCheckBox* ACheckBox, int32_t AMaxPercent) {
  auto helper = std::make_unique<TdxTableSizeHelper>(
      *this, ACombo, AEditor, ACheckBox,
      [this](TdxNullableValue<int32_t> AWidth, TdxNullableValue<TdxWidthUnitType> AType) {
        return TablePropertiesController().CalculateValue(AWidth, AType);
      });
  helper->SetMaxPercentValue(AMaxPercent);
  InitializeHelper(*helper);
  return helper;
}

void TzaDiveDizuTablePropertiesDialogForm::InitializeForm() {
  // The lower bound is negative, so the table may be moved out to the left as well.
  InitializeMeasurementUnitEdit(seIndentFromLeft, ToMeasurementType(UnitType()),
                                std::make_unique<TdxMeasurementUnitEditHelper>(
                                    UnitTypeDescription(), 0.1, 2, ModelUnitsToUIUnit(-GMaxIndent),
                                    ModelUnitsToUIUnit(GMaxIndent)));
  using C = TdxTablePropertiesFormController;
  // The table has its own percentage limit; columns and cells share MaxPercent.
  FTableSizeHelper = CreateSizeHelper(cmbTableWidthType, seTablePreferredWidth, cbTablePreferredWidth, C::MaxTablePercent);
  FRowHeightHelper = std::make_unique<TdxTableRowHeightHelper>(*this, cmbRowHeightType, seHeight, cbSpecifyHeight);
  InitializeHelper(*FRowHeightHelper);
  FColumnSizeHelper = CreateSizeHelper(cmbColumnWidthType, seColumnPreferredWidth, cbColumnPreferredWidth, C::MaxPercent);
  FCellSizeHelper = CreateSizeHelper(cmbCellWidthType, seCellPreferredWidth, cbCellPreferredWidth, C::MaxPercent);
}

// ---- filling the pages ----

void TzaDiveDizuTablePropertiesDialogForm::UpdateFormCore() {
  // Relies on the four helpers made in InitializeForm.
  UpdateTableTab();
  UpdateRowTab();
  UpdateColumnTab();
  UpdateCellTab();
}

void TzaDiveDizuTablePropertiesDialogForm::UpdateTableTab() {
  const TdxTablePropertiesFormController& c = TablePropertiesController();
  // The setters between BeginUpdate and EndUpdate belong together. Part way through, the helper
  // may hold a new width beside the old unit or limit, a state that should not be treated as a
  // change.
  FTableSizeHelper->BeginUpdate();
  FTableSizeHelper->SetUseDefaultValue(c.UseDefaultTableWidth);
  FTableSizeHelper->SetWidth(c.TableWidth);
  FTableSizeHelper->SetWidthType(c.TableWidthUnitType);
  FTableSizeHelper->SetMaxValue(c.GetTableWidthMaxValueConsiderWidthUnitType());
  FTableSizeHelper->EndUpdate();
  // Also run on filling, so that the indent editor starts in the state that suits the stored
  // alignment.
  UpdateEnabledControls();
  SetValueToEditor(seIndentFromLeft, TdxNullableValue<int32_t>(c.TableIndent));
  CheckRadio(TableAlignmentRadios(), GTableAlignments, c.TableAlignment);
}

void TzaDiveDizuTablePropertiesDialogForm::UpdateRowTab() {
  const TdxTablePropertiesFormController& c = TablePropertiesController();
  FRowHeightHelper->BeginUpdate();
  FRowHeightHelper->SetUseDefaultValue(c.UseDefaultRowHeight);
  FRowHeightHelper->SetHeight(c.RowHeight);
  FRowHeightHelper->SetValueType(c.RowHeightType);
  FRowHeightHelper->EndUpdate();
  // The box shows the opposite of the field: RowCantSplit true clears it, false checks it and null
  // makes it grey. The test for a value comes first because the negation has to read it.
  ShowNullable(cbCantSplit, c.RowCantSplit ? TdxNullableValue<bool>(!*c.RowCantSplit) : std::nullopt);
  ShowNullable(cbHeader, c.RowHeader);
  cbHeader->setEnabled(c.IsSelectedFirstRowInTable());
}

void TzaDiveDizuTablePropertiesDialogForm::UpdateColumnTab() {
  const TdxTablePropertiesFormController& c = TablePropertiesController();
  // Also reached from CellSizeControlChanged, when a new unit on the cell page has changed the
  // column width as well.
  FColumnSizeHelper->BeginUpdate();
  FColumnSizeHelper->SetUseDefaultValue(c.UseDefaultColumnWidth);
  FColumnSizeHelper->SetWidth(c.ColumnWidth);
  FColumnSizeHelper->SetWidthType(c.ColumnWidthUnitType);
  FColumnSizeHelper->SetMaxValue(c.GetColumnWidthMaxValueConsiderWidthUnitType());
  FColumnSizeHelper->EndUpdate();
}

void TzaDiveDizuTablePropertiesDialogForm::UpdateCellTab() {
  const TdxTablePropertiesFormController& c = TablePropertiesController();
  // Also reached from ColumnSizeControlChanged, after a new column unit has been carried over to
  // the cells.
  FCellSizeHelper->BeginUpdate();
  FCellSizeHelper->SetUseDefaultValue(c.UseDefaultCellWidth);
  FCellSizeHelper->SetWidth(c.CellWidth);
  FCellSizeHelper->SetWidthType(c.CellWidthUnitType);
  FCellSizeHelper->SetMaxValue(c.GetCellWidthMaxValueConsiderWidthUnitType());
  FCellSizeHelper->EndUpdate();
  CheckRadio(CellAlignmentRadios(), GCellAlignments, c.CellVerticalAlignment);
}

void TzaDiveDizuTablePropertiesDialogForm::UpdateEnabledControls() {
  // The indent is open only for left alignment. Center, right and no alignment at all disable it,
  // which also takes it out of the check made by OK.
  seIndentFromLeft->setEnabled(TablePropertiesController().TableAlignment == A::Left);
}

void TzaDiveDizuTablePropertiesDialogForm::SubscribeControlsEvents() {
  // Helpers are silenced by removing their callback, the directly connected controls by the flag;
  // both halves must be kept in step with UnsubscribeControlsEvents.
  FTableSizeHelper->OnControlChanged = [this] { TableSizeControlChanged(); };
  FRowHeightHelper->OnControlChanged = [this] { TableRowHeightControlChanged(); };
  FColumnSizeHelper->OnControlChanged = [this] { ColumnSizeControlChanged(); };
  FCellSizeHelper->OnControlChanged = [this] { CellSizeControlChanged(); };
  FEventsAttached = true;
}

void TzaDiveDizuTablePropertiesDialogForm::UnsubscribeControlsEvents() {
  FEventsAttached = false;
  // The helpers may not exist yet, since they are made in InitializeForm, hence the null tests.
  // The row height helper has another type and cannot join this list.
  for (TdxTableSizeHelper* helper : {FTableSizeHelper.get(), FColumnSizeHelper.get(), FCellSizeHelper.get()})
    if (helper) helper->OnControlChanged = nullptr;
  if (FRowHeightHelper) FRowHeightHelper->OnControlChanged = nullptr;
}

// ---- change handlers ----

void TzaDiveDizuTablePropertiesDialogForm::TableSizeControlChanged() {
  TdxTablePropertiesFormController& c = TablePropertiesController();
  // A null from the helper means it has nothing definite to say, so the controller keeps what it
  // had. For example, with no width in the helper, TableWidth stays as it was while the unit may
  // still change.
  c.UseDefaultTableWidth = FTableSizeHelper->UseDefaultValue().value_or(c.UseDefaultTableWidth);
  if (FTableSizeHelper->Width()) c.TableWidth = *FTableSizeHelper->Width();
  c.TableWidthUnitType = FTableSizeHelper->WidthType().value_or(c.TableWidthUnitType);
  // The limit depends on the unit, so it is taken only after the unit has been stored.
  FTableSizeHelper->SetMaxValue(c.GetTableWidthMaxValueConsiderWidthUnitType());
}

void TzaDiveDizuTablePropertiesDialogForm::IndentFromLeftValueChanged() {
  // Text that gives no value leaves the previous indent in place. Fractions are cut off: 283.9 is
  // stored as 283.
  if (const std::optional<double> value = GetValueFromEditor(seIndentFromLeft))
    TablePropertiesController().TableIndent = TdxRounding::Trunc<int32_t>(*value);
}

void TzaDiveDizuTablePropertiesDialogForm::TableAlignmentSelectedIndexChanged() {
  TablePropertiesController().TableAlignment = CheckedRadio(TableAlignmentRadios(), GTableAlignments);
  // Reads the alignment back from the controller, so it must follow the assignment.
  UpdateEnabledControls();
}

void TzaDiveDizuTablePropertiesDialogForm::TableRowHeightControlChanged() {
  TdxTablePropertiesFormController& c = TablePropertiesController();
  c.UseDefaultRowHeight = FRowHeightHelper->UseDefaultValue();
  // Height and type keep their former values when the helper has none, as on the table page.
  if (FRowHeightHelper->Height()) c.RowHeight = *FRowHeightHelper->Height();
  c.RowHeightType = FRowHeightHelper->ValueType().value_or(c.RowHeightType);
}

// The column and cell pages always show the same kind of unit.
void TzaDiveDizuTablePropertiesDialogForm::ColumnSizeControlChanged() {
  TdxTablePropertiesFormController& c = TablePropertiesController();
  // Stored as it comes, null included, unlike on the table page where null keeps the old flag. An
  // undecided check box thus stays undecided in the controller.
  c.UseDefaultColumnWidth = FColumnSizeHelper->UseDefaultValue();
  if (FColumnSizeHelper->Width()) c.ColumnWidth = *FColumnSizeHelper->Width();
  c.ColumnWidthUnitType = FColumnSizeHelper->WidthType().value_or(c.ColumnWidthUnitType);
  FColumnSizeHelper->SetMaxValue(c.GetColumnWidthMaxValueConsiderWidthUnitType());
  // This test also ends the exchange between the two pages. If refreshing the cell page calls
  // CellSizeControlChanged, the units already match there and it returns at its own test.
  if (FCellSizeHelper->WidthType() == FColumnSizeHelper->WidthType()) return;
  // Example: the column unit is switched to percent while the cell page still shows a length. The
  // cell takes the new unit first, then its old number is passed to CalculateValue together with
  // that unit; no result is stored as 0. Only then is the cell page redrawn.
  c.CellWidthUnitType = c.ColumnWidthUnitType;
  c.CellWidth = c.CalculateValue(c.CellWidth, c.CellWidthUnitType).value_or(0);
  UpdateCellTab();
}

void TzaDiveDizuTablePropertiesDialogForm::CellSizeControlChanged() {
  TdxTablePropertiesFormController& c = TablePropertiesController();
  c.UseDefaultCellWidth = FCellSizeHelper->UseDefaultValue();
  if (FCellSizeHelper->Width()) c.CellWidth = *FCellSizeHelper->Width();
  c.CellWidthUnitType = FCellSizeHelper->WidthType().value_or(c.CellWidthUnitType);
  FCellSizeHelper->SetMaxValue(c.GetCellWidthMaxValueConsiderWidthUnitType());
  // The mirror of the step in ColumnSizeControlChanged: equal units stop here, otherwise the
  // column takes over the cell's unit and its width is recalculated.
  if (FColumnSizeHelper->WidthType() == FCellSizeHelper->WidthType()) return;
  c.ColumnWidthUnitType = c.CellWidthUnitType;
  c.ColumnWidth = c.CalculateValue(c.ColumnWidth, c.ColumnWidthUnitType).value_or(0);
  UpdateColumnTab();
}

void TzaDiveDizuTablePropertiesDialogForm::CellVerticalAlignmentSelectedIndexChanged() {
  // No other control depends on this value, so nothing is refreshed.
  TablePropertiesController().CellVerticalAlignment = CheckedRadio(CellAlignmentRadios(), GCellAlignments);
}

// ---- the nested dialogs ----

// With only a caret the whole table is edited, and the caret comes back afterwards.
void TzaDiveDizuTablePropertiesDialogForm::btnBorderClick() {
  const TdxShowBorderShadingFormHandler& show = BorderShadingFormHandler();
  // An empty handler ends the click before the selection is touched.
  if (!show) return;
  TdxTablePropertiesFormController& c = TablePropertiesController();
  TdxTable& table = *c.GetTable();
  auto& model = static_cast<TdxDocumentModel&>(*table.GetDocumentModel());
  TdxSelection& selection = *model.GetSelection();
  const int32_t start = selection.GetStart();
  // A real selection is used as it stands, with the cells the controller was given; no temporary
  // selection is needed.
  if (start != selection.GetEnd()) return show(this, Control(), *c.SourceSelectedCells(), model);
  // Opened before the temporary selection and closed after the caret is back, so both changes fall
  // within one update.
  model.BeginUpdate();
  TryFinally(
      [&] {
        // From the first cell of the first row to the last cell of the last row, which spans the
        // whole table.
        selection.ManuallySetTableSelectionStructureAndChangeSelection(table.GetFirstRow()->GetFirstCell(),
                                                                       table.GetLastRow()->GetLastCell());
        // The cast gives null if the selection structure is of another kind. The dialog is then
        // not shown, but the clean-up below still runs.
        const auto cells = std::dynamic_pointer_cast<TdxSelectedCellsCollection>(selection.TableSelectionStructure());
        if (cells) show(this, Control(), *cells, model);
      },
      [&] {
        // Kept in the final block so that the caret returns and BeginUpdate is matched even if the
        // dialog throws. The table selection is cleared first, then the interval is set; start
        // serves for both ends because they were equal, so a caret at 57 becomes 57 to 57 again.
        selection.ClearSelectionInTable();
        selection.SetInterval(start, start);
        model.EndUpdate();
      });
}

void TzaDiveDizuTablePropertiesDialogForm::btnTableOptionsClick() {
  // Opened through the control, unlike Cell Options, which is constructed directly below.
  Control()->ShowTableOptionsForm(TablePropertiesController().GetTable(), nullptr);
}

void TzaDiveDizuTablePropertiesDialogForm::btnCellOptionsClick() {
  TzaDiveDizuTableCellOptionsDialogForm form(this);
  form.Initialize(TdxTableCellOptionsFormControllerParameters(Control(), TablePropertiesController().SelectedCells()));
  // The result is not needed: that form writes its changes itself on its own OK, without waiting
  // for OK in this one.
  form.exec();
}

void TzaDiveDizuTablePropertiesDialogForm::btnOkClick() {
  // Stops at the first editor that fails and keeps the dialog open with nothing applied. Disabled
  // editors are passed over, for example the indent of a centered table.
  for (TdxMeasurementUnitEdit* edit :
       {seTablePreferredWidth, seIndentFromLeft, seHeight, seColumnPreferredWidth, seCellPreferredWidth})
    if (edit->isEnabled() && !edit->ValidateEdit()) return;
  TablePropertiesController().ApplyChanges();
  accept();
}

void RegisterTablePropertiesForm() {
  RegisterDialogForm<TzaDiveDizuTablePropertiesDialogForm>(TdxDiveDizuDialog::TableProperties);
}

namespace {
// Runs the registration during static initialization; the constant itself carries no information.
const bool GTablePropertiesFormRegistered = (RegisterTablePropertiesForm(), true);
}  // namespace
