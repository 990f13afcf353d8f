/*
 * Moves page settings between a three-tab form and its TdxPageSetupFormController. The constructor
 * creates and connects untitled widgets; ApplyLocalization supplies their texts, InitializeForm
 * the lists and ranges, and UpdateFormCore the controller's current values. Margins, paper and
 * orientation reach the controller as the user edits them, while the apply type, section start and
 * check boxes are read only in CommitControls. OK ends in CloseQuery, which validates, commits,
 * checks the margins and then calls ApplyChanges. Tab and margin positions double as array
 * indices, so their order must agree wherever they are used.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "platform/Platform.Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

using S = TzaDiveDizuSectionStartType;
using M = TzaDiveDizuPageSetupDialogForm::TMargin;

constexpr int32_t MaxLength = 31680;
constexpr int32_t MinPaperSide = 144;


struct TSectionStartItem {
  S Type;
  const TdxResourceString* Text;
};
const TSectionStartItem SectionStartItems[]{
    {S::Continuous, &szaDiveDizuPageSetupSectionStartContinuous},
    {S::Column, &szaDiveDizuPageSetupSectionStartColumn},
    {S::NextPage, &szaDiveDizuPageSetupSectionStartNextPage},
    {S::EvenPage, &szaDiveDizuPageSetupSectionStartEvenPage},
    {S::OddPage, &szaDiveDizuPageSetupSectionStartOddPage},
};

struct TMarginRow {
  M Margin;
  const TdxResourceString* Text;
  int32_t MinValue;
};
// Row order must equal the TMargin order: AddMarginsPage creates FMargins[i] for row i, while
// MarginEdit indexes that array by enum value. Swapping two rows would put one margin's label
// beside another's edit. Top and bottom accept negative lengths, left and right start at 0.
const TMarginRow MarginRows[]{
    {M::Top, &szaDiveDizuPageSetupDialogMarginTop, -MaxLength},
    {M::Bottom, &szaDiveDizuPageSetupDialogMarginBottom, -MaxLength},
    {M::Left, &szaDiveDizuPageSetupDialogMarginLeft, 0},
    {M::Right, &szaDiveDizuPageSetupDialogMarginRight, 0},
};

// The paper-kind texts follow the kinds' order in the dialog texts: Custom, then every
// named kind ascending.
std::vector<const TdxResourceString*> BuildPaperKindTexts() {
  // Filters the full list of dialog texts by name prefix and keeps its order, because
  // PaperKindText finds a text by position.
  static constexpr std::string_view Prefix = "szaDiveDizuPaperKind";
  const TdxResourceString* const all[] = {ZADIVEDIZU_DIALOG_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
  std::vector<const TdxResourceString*> result;
  for (const TdxResourceString* text : all)
    if (text->Name.starts_with(Prefix)) result.push_back(text);
  return result;
}

// Hands the new group back through AGroup so that ApplyLocalization can title it later. The
// returned grid is already installed as the group's layout.
QGridLayout* AddGroup(QGroupBox*& AGroup, QWidget* APage, QLayout* ALayout) {
  AGroup = new QGroupBox(APage);
  ALayout->addWidget(AGroup);
  return new QGridLayout(AGroup);
}

}  // namespace

const TdxResourceString& TzaDiveDizuPageSetupDialogForm::PaperKindText(TzaDiveDizuPaperKind AKind) {
  static const std::vector<const TdxResourceString*> Texts = BuildPaperKindTexts();
  if (AKind == TzaDiveDizuPaperKind::Custom) return *Texts.front();
  const TdxPaperKindList& kinds = TdxPageSetupFormController::GetFullPaperKindList();
  const auto found = std::find(kinds.begin(), kinds.end(), AKind);
  // Custom's text stands in front, so a kind at position 2 of the full list has its text at index
  // 3. A kind outside the list gets the Custom text, and at() throws if there are fewer texts than
  // kinds.
  return found == kinds.end() ? *Texts.front() : *Texts.at(1 + (found - kinds.begin()));
}

TzaDiveDizuPageSetupDialogForm::TzaDiveDizuPageSetupDialogForm(QWidget* AOwner)
    : TdxPageLayoutDialogForm(AOwner), FPages(new QTabWidget(this)) {
  // The tab order is shared by the titles in ApplyLocalization, the ATab slots of FApplyTo and the
  // initial page index in InitializeForm.
  FPages->addTab(AddMarginsPage(), QString());
  FPages->addTab(AddPaperPage(), QString());
  FPages->addTab(AddLayoutPage(), QString());
  LayoutRoot()->addWidget(FPages);
  // The OK button is connected to the virtual accept(), so a click goes through CloseQuery.
  AddButtons(szaDiveDizuDialogButtonOK, szaDiveDizuDialogButtonCancel);
  ConnectControls();
}

QWidget* TzaDiveDizuPageSetupDialogForm::AddMarginsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  QGridLayout* margins = AddGroup(FMarginsGroup, page, layout);
  // Two margins share a grid row, each with a label and an edit column: i = 3 gives row 1, label
  // in column 2, edit in column 3.
  for (size_t i = 0; i < std::size(MarginRows); ++i) {
    FMargins[i] = new TdxMeasurementUnitEdit(FMarginsGroup);
    FMarginLabels[i] = new QLabel(FMarginsGroup);
    FMarginLabels[i]->setBuddy(FMargins[i]);
    margins->addWidget(FMarginLabels[i], static_cast<int>(i / 2), static_cast<int>(i % 2) * 2);
    margins->addWidget(FMargins[i], static_cast<int>(i / 2), static_cast<int>(i % 2) * 2 + 1);
  }
  QGridLayout* orientation = AddGroup(FOrientationGroup, page, layout);
  FPortrait = new QRadioButton(FOrientationGroup);
  FLandscape = new QRadioButton(FOrientationGroup);
  // Neither is checked while the sections differ.
  FPortrait->setAutoExclusive(false);
  FLandscape->setAutoExclusive(false);
  orientation->addWidget(FPortrait, 0, 0);
  orientation->addWidget(FLandscape, 0, 1);
  AddApplyTo(page, 0);
  return page;
}

QWidget* TzaDiveDizuPageSetupDialogForm::AddPaperPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  QGridLayout* paper = AddGroup(FPaperGroup, page, layout);
  FPaperKind = new QComboBox(FPaperGroup);
  FPaperWidth = new TdxMeasurementUnitEdit(FPaperGroup);
  FPaperHeight = new TdxMeasurementUnitEdit(FPaperGroup);
  FPaperWidthLabel = new QLabel(FPaperGroup);
  FPaperHeightLabel = new QLabel(FPaperGroup);
  FPaperWidthLabel->setBuddy(FPaperWidth);
  FPaperHeightLabel->setBuddy(FPaperHeight);
  paper->addWidget(FPaperKind, 0, 0, 1, 2);
  paper->addWidget(FPaperWidthLabel, 1, 0);
  paper->addWidget(FPaperWidth, 1, 1);
  paper->addWidget(FPaperHeightLabel, 2, 0);
  paper->addWidget(FPaperHeight, 2, 1);
  AddApplyTo(page, 1);
  return page;
}

QWidget* TzaDiveDizuPageSetupDialogForm::AddLayoutPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  QGridLayout* section = AddGroup(FSectionGroup, page, layout);
  FSectionStartLabel = new QLabel(FSectionGroup);
  FSectionStart = new QComboBox(FSectionGroup);
  FSectionStartLabel->setBuddy(FSectionStart);
  section->addWidget(FSectionStartLabel, 0, 0);
  section->addWidget(FSectionStart, 0, 1);
  QGridLayout* headers = AddGroup(FHeadersGroup, page, layout);
  FDifferentOddAndEven = new QCheckBox(FHeadersGroup);
  FDifferentFirstPage = new QCheckBox(FHeadersGroup);
  headers->addWidget(FDifferentOddAndEven, 0, 0);
  headers->addWidget(FDifferentFirstPage, 1, 0);
  AddApplyTo(page, 2);
  return page;
}

void TzaDiveDizuPageSetupDialogForm::AddApplyTo(QWidget* APage, int32_t ATab) {
  auto* row = new QHBoxLayout();
  FApplyToLabels[ATab] = new QLabel(APage);
  FApplyTo[ATab] = new QComboBox(APage);
  FApplyToLabels[ATab]->setBuddy(FApplyTo[ATab]);
  row->addWidget(FApplyToLabels[ATab]);
  row->addWidget(FApplyTo[ATab], 1);
  // The cast relies on each page builder installing a QVBoxLayout before calling this. The row has
  // no parent of its own; addLayout gives it one.
  static_cast<QVBoxLayout*>(APage->layout())->addLayout(row);
}

// Qt emits textEdited and clicked for user input, not for setText or setChecked, so loading values
// does not call those handlers. currentIndexChanged also fires for changes made by code, which is
// why signals are blocked wherever these lists are filled or selected.
void TzaDiveDizuPageSetupDialogForm::ConnectControls() {
  for (const TMarginRow& row : MarginRows)
    connect(LineEditOf(MarginEdit(row.Margin)), &QLineEdit::textEdited, this,
            [this, margin = row.Margin] { MarginChanged(margin); });
  connect(LineEditOf(FPaperWidth), &QLineEdit::textEdited, this, [this] { PaperSizeChanged(true); });
  connect(LineEditOf(FPaperHeight), &QLineEdit::textEdited, this, [this] { PaperSizeChanged(false); });
  connect(FPaperKind, &QComboBox::currentIndexChanged, this, [this] { PaperKindChanged(); });
  connect(FPortrait, &QRadioButton::clicked, this, [this] { OrientationClicked(false); });
  connect(FLandscape, &QRadioButton::clicked, this, [this] { OrientationClicked(true); });
  for (QComboBox* list : FApplyTo)
    connect(list, &QComboBox::currentIndexChanged, this, [this](int AIndex) { ApplyToChanged(AIndex); });
}

// The downcast is unchecked, so the form has to be opened with page setup parameters.
std::unique_ptr<TdxFormController> TzaDiveDizuPageSetupDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  return std::make_unique<TdxPageSetupFormController>(
      static_cast<const TdxPageSetupFormControllerParameters&>(AParameters));
}

void TzaDiveDizuPageSetupDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuPageSetupDialogForm));
  FPages->setTabText(0, DialogText(szaDiveDizuPageSetupDialogPageMargins));
  FPages->setTabText(1, DialogText(szaDiveDizuPageSetupDialogPagePaper));
  FPages->setTabText(2, DialogText(szaDiveDizuPageSetupDialogPageLayout));
  FMarginsGroup->setTitle(DialogText(szaDiveDizuPageSetupDialogMargins));
  for (size_t i = 0; i < std::size(MarginRows); ++i) FMarginLabels[i]->setText(DialogText(*MarginRows[i].Text));
  FOrientationGroup->setTitle(DialogText(szaDiveDizuPageSetupDialogOrientation));
  FPortrait->setText(DialogText(szaDiveDizuPageSetupDialogPortrait));
  FLandscape->setText(DialogText(szaDiveDizuPageSetupDialogLandscape));
  FPaperGroup->setTitle(DialogText(szaDiveDizuPageSetupDialogPaperSize));
  FPaperWidthLabel->setText(DialogText(szaDiveDizuPageSetupDialogPaperWidth));
  FPaperHeightLabel->setText(DialogText(szaDiveDizuPageSetupDialogPaperHeight));
  FSectionGroup->setTitle(DialogText(szaDiveDizuPageSetupDialogSection));
  FSectionStartLabel->setText(DialogText(szaDiveDizuPageSetupDialogSectionStart));
  FHeadersGroup->setTitle(DialogText(szaDiveDizuPageSetupDialogHeadersAndFooters));
  FDifferentOddAndEven->setText(DialogText(szaDiveDizuPageSetupDialogDifferentOddAndEvenPage));
  FDifferentFirstPage->setText(DialogText(szaDiveDizuPageSetupDialogDifferentFirstPage));
  for (QLabel* label : FApplyToLabels) label->setText(DialogText(szaDiveDizuPageSetupDialogApplyTo));
}

void TzaDiveDizuPageSetupDialogForm::InitializeForm() {
  const TdxPageSetupFormController& controller = *GetController();
  for (QComboBox* list : FApplyTo) {
    const QSignalBlocker blocker(list);
    // The three lists get the same types in the same order, which lets ApplyToChanged copy a bare
    // index between them. The first item added to an empty combo box already changes its index,
    // hence the blocker.
    PopulateApplyTo(list, controller.GetApplyType(), &controller.GetAvailableApplyType());
  }
  {
    const QSignalBlocker blocker(FPaperKind);
    for (TzaDiveDizuPaperKind kind : TdxPageSetupFormController::GetFullPaperKindList())
      AddItemValue(FPaperKind, GetResString(PaperKindText(kind)), static_cast<int32_t>(kind));
    AddItemValue(FPaperKind, GetResString(PaperKindText(TzaDiveDizuPaperKind::Custom)),
                 static_cast<int32_t>(TzaDiveDizuPaperKind::Custom));
  }
  for (const TSectionStartItem& item : SectionStartItems)
    AddItemValue(FSectionStart, GetResString(*item.Text), static_cast<int32_t>(item.Type));
  const auto start = controller.GetSectionStartType();
  UpdateSelectedIndex(FSectionStart, start ? static_cast<int32_t>(*start) : -1);
  for (const TMarginRow& row : MarginRows) SetUpLengthEdit(MarginEdit(row.Margin), row.MinValue, MaxLength);
  SetUpLengthEdit(FPaperWidth, MinPaperSide, MaxLength);
  SetUpLengthEdit(FPaperHeight, MinPaperSide, MaxLength);
  // A mixed setting shows as an unticked box here; CheckedValue later tells it from a real false
  // by looking at the controller's value.
  FDifferentFirstPage->setChecked(controller.GetDifferentFirstPage().value_or(false));
  FDifferentOddAndEven->setChecked(controller.GetDifferentOddAndEvenPages().value_or(false));
  FPages->setCurrentIndex(static_cast<int>(controller.GetInitialTabPage()));
}

void TzaDiveDizuPageSetupDialogForm::UpdateFormCore() {
  const TdxPageSetupFormController& controller = *GetController();
  const auto landscape = controller.GetLandscape();
  // With no common orientation both comparisons are false, so neither button is checked.
  FPortrait->setChecked(landscape == false);
  FLandscape->setChecked(landscape == true);
  SetValueToEditor(MarginEdit(M::Top), controller.GetTopMargin());
  SetValueToEditor(MarginEdit(M::Bottom), controller.GetBottomMargin());
  SetValueToEditor(MarginEdit(M::Left), controller.GetLeftMargin());
  SetValueToEditor(MarginEdit(M::Right), controller.GetRightMargin());
  SetValueToEditor(FPaperWidth, controller.GetPaperWidth());
  SetValueToEditor(FPaperHeight, controller.GetPaperHeight());
  // Selecting the kind must not reach PaperKindChanged, which would write it back to the
  // controller and refresh the form again.
  const QSignalBlocker blocker(FPaperKind);
  const auto kind = controller.GetPaperKind();
  UpdateSelectedIndex(FPaperKind, kind ? static_cast<int32_t>(*kind) : -1);
}

void TzaDiveDizuPageSetupDialogForm::MarginChanged(TMargin AMargin) {
  if (!ControlsEventsAttached()) return;
  int32_t value = 0;
  // Text that gives no value yet, such as a half-typed number, leaves the controller's last margin
  // in place.
  if (!TryGetValueFromEditor(MarginEdit(AMargin), value)) return;
  TdxPageSetupFormController& controller = *GetController();
  switch (AMargin) {
    case M::Top: return controller.SetTopMargin(value);
    case M::Bottom: return controller.SetBottomMargin(value);
    case M::Left: return controller.SetLeftMargin(value);
    case M::Right: return controller.SetRightMargin(value);
  }
}

void TzaDiveDizuPageSetupDialogForm::PaperSizeChanged(bool AWidth) {
  if (!ControlsEventsAttached()) return;
  int32_t value = 0;
  if (!TryGetValueFromEditor(AWidth ? FPaperWidth : FPaperHeight, value)) return;
  TdxPageSetupFormController& controller = *GetController();
  if (AWidth) {
    controller.SetCustomWidth(value);
    controller.SetPaperWidth(value);
  } else {
    controller.SetCustomHeight(value);
    controller.SetPaperHeight(value);
  }
  // The kind is updated after the new side is stored. Only the list is refreshed, because
  // UpdateFormCore would also rewrite the edit the user is typing in.
  controller.UpdatePaperKind();
  const QSignalBlocker blocker(FPaperKind);
  const auto kind = controller.GetPaperKind();
  UpdateSelectedIndex(FPaperKind, kind ? static_cast<int32_t>(*kind) : -1);
}

void TzaDiveDizuPageSetupDialogForm::PaperKindChanged() {
  if (!ControlsEventsAttached()) return;
  int32_t value = 0;
  // Without a readable item the kind counts as Custom. The following UpdateForm shows the sides
  // the controller now holds.
  GetController()->SetPaperKind(TryGetItemValue(FPaperKind, value) ? static_cast<TzaDiveDizuPaperKind>(value)
                                                                   : TzaDiveDizuPaperKind::Custom);
  UpdateForm();
}

void TzaDiveDizuPageSetupDialogForm::OrientationClicked(bool ALandscape) {
  if (!ControlsEventsAttached()) return;
  GetController()->SetLandscape(ALandscape);
  // The buttons are not auto-exclusive: clicking Landscape leaves Portrait checked, and clicking a
  // checked button clears it. Reloading from the controller sets the pair right.
  UpdateForm();
}

// Mirrors a choice made on one tab to the others. The blockers keep setCurrentIndex from calling
// this method again.
void TzaDiveDizuPageSetupDialogForm::ApplyToChanged(int32_t AIndex) {
  for (QComboBox* list : FApplyTo) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(AIndex);
  }
}

// Keeps a mixed setting mixed unless the box is ticked: with ACurrent empty, unticked returns no
// value and ticked returns true; with ACurrent true, unticked returns false.
std::optional<bool> TzaDiveDizuPageSetupDialogForm::CheckedValue(const QCheckBox& ABox, std::optional<bool> ACurrent) {
  if (ABox.isChecked()) return true;
  return ACurrent ? std::optional<bool>(false) : std::nullopt;
}

// Reads the controls whose changes are not sent to the controller at once. List 0 is enough for
// the apply type, since ApplyToChanged keeps all three on one index.
void TzaDiveDizuPageSetupDialogForm::CommitControls() {
  TdxPageSetupFormController& controller = *GetController();
  int32_t value = 0;
  if (TryGetItemValue(FApplyTo[0], value)) controller.SetApplyType(static_cast<TdxSectionPropertiesApplyType>(value));
  if (TryGetItemValue(FSectionStart, value)) controller.SetSectionStartType(static_cast<S>(value));
  controller.SetDifferentFirstPage(CheckedValue(*FDifferentFirstPage, controller.GetDifferentFirstPage()));
  controller.SetDifferentOddAndEvenPages(
      CheckedValue(*FDifferentOddAndEven, controller.GetDifferentOddAndEvenPages()));
}

// Returns AValid so that checks can be chained; in CloseQuery the first failed check ends the
// chain, and the user sees one warning.
bool TzaDiveDizuPageSetupDialogForm::WarnUnless(bool AValid, const TdxResourceString& AMessage) {
  if (!AValid) GetMessageBox().ShowWarning(GetApplicationTitle(), GetResString(AMessage), this);
  return AValid;
}

bool TzaDiveDizuPageSetupDialogForm::CloseQuery() {
  // Blank edits are passed over, so a length without a value does not block OK. Nothing is
  // committed until this loop has passed.
  for (TdxMeasurementUnitEdit* edit : {FMargins[0], FMargins[1], FMargins[2], FMargins[3], FPaperWidth, FPaperHeight})
    if (!edit->text().trimmed().isEmpty() && !edit->ValidateEdit()) return false;
  // The apply type decides which sections the margin checks look at.
  CommitControls();
  const TdxPageSetupFormController& controller = *GetController();
  if (!WarnUnless(controller.IsTopBottomMarginsValid(), szaDiveDizuExceptionTopBottomSectionMarginsTooLarge) ||
      !WarnUnless(controller.IsLeftRightMarginsValid(), szaDiveDizuExceptionLeftRightSectionMarginsTooLarge))
    return false;
  // A failed margin check returns before this point, leaving the committed values in the
  // controller but unapplied.
  GetController()->ApplyChanges();
  return true;
}

void RegisterPageSetupDialogForm() {
  RegisterDialogForm<TzaDiveDizuPageSetupDialogForm>(TdxDiveDizuDialog::PageSetup);
}
