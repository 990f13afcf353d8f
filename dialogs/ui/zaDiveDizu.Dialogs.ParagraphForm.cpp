/*
 * Loads paragraph settings from a controller into a two-tab form, keeps dependent controls in step
 * while the user edits, and writes the result back. Initialize sets up the units first and then
 * loads the values. Loading, reading and most handlers run inside InUpdate, a counted bracket that
 * disconnects the change signals so that changes made by code do not set off further handlers. OK
 * and Tabs both validate, read the controls into the controller, call ApplyChanges and accept;
 * Tabs opens another dialog in between. An empty value stands for a setting without a common value
 * throughout.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "platform/Platform.Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using L = TzaDiveDizuParagraphLineSpacing;
using F = TzaDiveDizuParagraphFirstLineIndent;

constexpr float GMaxIndentInches = 22;
constexpr int32_t GHalfInch = 720;

// PopulateList stores each text's index as its item value, and GetItemValue casts that number
// straight back to the enum. The order of this table and the ones below must therefore follow the
// numeric values of their enums; for outline levels the index is the level itself.
const TdxResourceString* const GAlignments[] = {&sdxParagraphAlignmentLeft, &sdxParagraphAlignmentRight,
                                                &sdxParagraphAlignmentCenter, &sdxParagraphAlignmentJustify};
const TdxResourceString* const GFirstLineIndents[] = {&sdxParagraphFirstLineIndentNone,
                                                      &sdxParagraphFirstLineIndentIndented,
                                                      &sdxParagraphFirstLineIndentHanging};
const TdxResourceString* const GLineSpacings[] = {
    &sdxParagraphLineSpacingSingle,   &sdxParagraphLineSpacingSesquialteral, &sdxParagraphLineSpacingDouble,
    &sdxParagraphLineSpacingMultiple, &sdxParagraphLineSpacingExactly,       &sdxParagraphLineSpacingAtLeast};
const TdxResourceString* const GOutlineLevels[] = {
    &sdxParagraphOutlineLeve0, &sdxParagraphOutlineLeve1, &sdxParagraphOutlineLeve2, &sdxParagraphOutlineLeve3,
    &sdxParagraphOutlineLeve4, &sdxParagraphOutlineLeve5, &sdxParagraphOutlineLeve6, &sdxParagraphOutlineLeve7,
    &sdxParagraphOutlineLeve8, &sdxParagraphOutlineLeve9};


template <size_t N>
void PopulateList(QComboBox* ACombo, const TdxResourceString* const (&ATexts)[N]) {
  TzaDiveDizuCustomDialogForm::Populate(ACombo, [&](QComboBox& ACombo) {
    for (size_t i = 0; i < N; ++i)
      TzaDiveDizuCustomDialogForm::AddItemValue(&ACombo, GetResString(*ATexts[i]), static_cast<int32_t>(i));
  });
}

template <class E>
void SelectItem(QComboBox* ACombo, TdxNullableValue<E> AValue) {
  // An empty value is passed as -1, a number PopulateList gives to no item, since its values start
  // at 0.
  TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(ACombo, AValue ? static_cast<int32_t>(*AValue) : -1);
}

// A mixed value greys the box; only a box allowed that state reads as no value.
void LoadCheckBox(QCheckBox* ABox, TdxNullableValue<bool> AValue) {
  // With a known value the box has two states, so the user cannot click it into the mixed one. A
  // mixed box keeps three, so the user can return to leaving the setting alone.
  ABox->setTristate(!AValue);
  ABox->setCheckState(!AValue ? Qt::PartiallyChecked : *AValue ? Qt::Checked : Qt::Unchecked);
}
TdxNullableValue<bool> ReadCheckBox(const QCheckBox* ABox) {
  // The mixed state is tested first because isChecked() is also true for a partially checked box.
  if (ABox->isTristate() && ABox->checkState() == Qt::PartiallyChecked) return std::nullopt;
  return ABox->isChecked();
}

bool IsEmpty(const TdxMeasurementUnitEdit* AEdit) { return AEdit->text().trimmed().isEmpty(); }

bool IsSignificantNonMultiple(TdxNullableValue<L> AType) { return AType == L::Exactly || AType == L::AtLeast; }
// These three types take an amount in the At edit, and LineSpacingTypeChanged remembers it when
// the user leaves them.
bool HasRememberedAt(TdxNullableValue<L> AType) { return AType == L::Multiple || IsSignificantNonMultiple(AType); }

QWidget* AddPage(QTabWidget* ATabs) {
  auto* page = new QWidget(ATabs);
  ATabs->addTab(page, QString());
  return page;
}

}  // namespace

// Controls take their page as parent, so tabs and the two pages must be initialised first. Members
// are initialised in declaration order, not in the order written here, so the class has to declare
// them in this sequence. ValidateEditor also relies on each edit's direct parent being its tab
// page.
TzaDiveDizuParagraphDialogForm::TzaDiveDizuParagraphDialogForm(QWidget* AOwner)
    : TzaDiveDizuParametersDialogForm(AOwner),
      tabs(new QTabWidget(this)),
      lcgIndentsAndSpacing(AddPage(tabs)),
      lcgLineAndPageBreaks(AddPage(tabs)),
      edtAlignment(new QComboBox(lcgIndentsAndSpacing)),
      ccbOutlineLevel(new QComboBox(lcgIndentsAndSpacing)),
      seLeftIndent(new TdxMeasurementUnitEdit(lcgIndentsAndSpacing)),
      seRightIndent(new TdxMeasurementUnitEdit(lcgIndentsAndSpacing)),
      ccbFirstLineIndentType(new QComboBox(lcgIndentsAndSpacing)),
      seFirstLineIndent(new TdxMeasurementUnitEdit(lcgIndentsAndSpacing)),
      seSpacingBefore(new TdxMeasurementUnitEdit(lcgIndentsAndSpacing)),
      seSpacingAfter(new TdxMeasurementUnitEdit(lcgIndentsAndSpacing)),
      ccbLineSpacing(new QComboBox(lcgIndentsAndSpacing)),
      seAtSpacing(new TdxMeasurementUnitEdit(lcgIndentsAndSpacing)),
      cbContextualSpacing(new QCheckBox(lcgIndentsAndSpacing)),
      cbKeepLinesTogether(new QCheckBox(lcgLineAndPageBreaks)),
      cbPageBreakBefore(new QCheckBox(lcgLineAndPageBreaks)),
      btnTabs(new QPushButton(this)),
      btnOK(new QPushButton(this)),
      btnCancel(new QPushButton(this)) {
  LayoutRoot()->addWidget(tabs);
  auto* indents = new QFormLayout(lcgIndentsAndSpacing);
  // A null editor makes the row a heading. The object names are the link to ApplyLocalization,
  // which looks the labels up by name to set their texts, so a name has to be changed in both
  // tables.
  const std::pair<const char*, QWidget*> rows[] = {
      {"lblGeneral", nullptr},          {"lblAlignment", edtAlignment},
      {"lblOutlineLevel", ccbOutlineLevel}, {"lblIndentation", nullptr},
      {"lblLeft", seLeftIndent},        {"lblRight", seRightIndent},
      {"lblSpecial", ccbFirstLineIndentType}, {"lblBy", seFirstLineIndent},
      {"lblSpacing", nullptr},          {"lblBefore", seSpacingBefore},
      {"lblAfter", seSpacingAfter},     {"lblLineSpacing", ccbLineSpacing},
      {"lblAt", seAtSpacing}};
  for (const auto& [name, editor] : rows) {
    auto* label = new QLabel(lcgIndentsAndSpacing);
    label->setObjectName(QString::fromLatin1(name));
    if (!editor) {
      indents->addRow(label);
      continue;
    }
    label->setBuddy(editor);
    indents->addRow(label, editor);
  }
  indents->addRow(cbContextualSpacing);
  auto* breaks = new QFormLayout(lcgLineAndPageBreaks);
  auto* pagination = new QLabel(lcgLineAndPageBreaks);
  pagination->setObjectName(QStringLiteral("lblPagination"));
  breaks->addRow(pagination);
  breaks->addRow(cbKeepLinesTogether);
  breaks->addRow(cbPageBreakBefore);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(btnTabs);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOK->setDefault(true);
  // OK goes through BtnOKClick rather than straight to accept, so that invalid input can keep the
  // form open.
  connect(btnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnTabs, &QPushButton::clicked, this, [this] { BtnTabsClick(); });
}

TzaDiveDizuParagraphDialogForm::~TzaDiveDizuParagraphDialogForm() = default;

void TzaDiveDizuParagraphDialogForm::Initialize(const TdxFormControllerParameters& AParameters) {
  // The base call comes first, as the lines below already use the controller. The editors need
  // their units before values are loaded. The forced refresh gives the At edit its first unit
  // setup; recording the type afterwards makes the unforced refresh during loading find no change
  // and do nothing.
  TzaDiveDizuParametersDialogForm::Initialize(AParameters);
  SetUpUnitEditors();
  RefreshLineSpacingMeasurementUnit(ParagraphController().LineSpacingType, true);
  FLastLineSpacingType = ParagraphController().LineSpacingType;
  // The bracket of loading attaches the change handlers when it ends.
  LoadParagraphPropertiesIntoControls();
}

const IdxDocumentModelUnitConverter& TzaDiveDizuParagraphDialogForm::GetUnitConverter() const {
  return ParagraphController().UnitConverter();
}

std::unique_ptr<TdxFormController> TzaDiveDizuParagraphDialogForm::CreateController(
    const TdxFormControllerParameters&) {
  // Uses the form's own Parameters() instead of the argument, so those must be in place before
  // this is called.
  return std::make_unique<TdxParagraphFormController>(Parameters());
}

void TzaDiveDizuParagraphDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuParagraphDialogForm));
  tabs->setTabText(0, DialogText(szaDiveDizuParagraphDialogIndentsAndSpacing));
  tabs->setTabText(1, DialogText(szaDiveDizuParagraphDialogLineAndPageBreaks));
  const std::pair<const char*, const TdxResourceString*> labels[] = {
      {"lblGeneral", &szaDiveDizuParagraphDialogGeneral},       {"lblAlignment", &szaDiveDizuParagraphDialogAlignment},
      {"lblOutlineLevel", &szaDiveDizuParagraphDialogOutlinelevel},
      {"lblIndentation", &szaDiveDizuParagraphDialogIndentation}, {"lblLeft", &szaDiveDizuParagraphDialogLeft},
      {"lblRight", &szaDiveDizuParagraphDialogRight},           {"lblSpecial", &szaDiveDizuParagraphDialogSpecial},
      {"lblBy", &szaDiveDizuParagraphDialogBy},                 {"lblSpacing", &szaDiveDizuParagraphDialogSpacing},
      {"lblBefore", &szaDiveDizuParagraphDialogBefore},         {"lblAfter", &szaDiveDizuParagraphDialogAfter},
      {"lblLineSpacing", &szaDiveDizuParagraphDialogLineSpacing}, {"lblAt", &szaDiveDizuParagraphDialogAt},
      {"lblPagination", &szaDiveDizuParagraphDialogPagination}};
  // The result of findChild is used unchecked, so each name in the table needs a label created in
  // the constructor.
  for (const auto& [name, key] : labels) findChild<QLabel*>(QString::fromLatin1(name))->setText(DialogText(*key));
  cbContextualSpacing->setText(DialogText(szaDiveDizuParagraphDialogDontAddSpace));
  cbKeepLinesTogether->setText(DialogText(szaDiveDizuParagraphDialogKeepLinesTogether));
  cbPageBreakBefore->setText(DialogText(szaDiveDizuParagraphDialogPageBreakBefore));
  btnTabs->setText(DialogText(szaDiveDizuParagraphDialogButtonTabs));
  btnOK->setText(DialogText(szaDiveDizuDialogButtonOK));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
  // The lists are filled here because their items are localized texts. Items must exist before
  // loading can select one.
  PopulateList(edtAlignment, GAlignments);
  PopulateList(ccbFirstLineIndentType, GFirstLineIndents);
  PopulateList(ccbLineSpacing, GLineSpacings);
  PopulateList(ccbOutlineLevel, GOutlineLevels);
}

void TzaDiveDizuParagraphDialogForm::InitializeForm() {
  // Starting amounts for the At edit, used until the user leaves a line spacing type that has an
  // amount of its own. The first is in model units, the second a plain factor.
  FLastAtValueExactly = 240;
  FLastAtValueMultiple = 3;
  btnTabs->setVisible(ParagraphController().CanEditTabs());
}

void TzaDiveDizuParagraphDialogForm::SetUpUnitEditors() {
  const TdxMeasurementType type = ToMeasurementType(UnitType());
  // Builds a helper with limits converted from inches to the user's unit. Left and right indents
  // run from -22 to 22 inches; the first line indent starts at 0, since Hanging expresses the
  // opposite direction.
  auto indentHelper = [&](float AMinInches) {
    return std::make_unique<TdxMeasurementUnitEditHelper>(UnitTypeDescription(), 0.1, 2, InchesToUIUnit(AMinInches),
                                                          InchesToUIUnit(GMaxIndentInches));
  };
  // Paragraph spacing is edited in points, from 0 to 1584, whatever unit the user has chosen for
  // indents.
  auto pointHelper = [] {
    return std::make_unique<TdxMeasurementUnitEditHelper>(GetUnitTypeDescription(TzaDiveDizuDocumentUnit::Point), 6, 2,
                                                          0, 1584);
  };
  InitializeMeasurementUnitEdit(seLeftIndent, type, indentHelper(-GMaxIndentInches));
  InitializeMeasurementUnitEdit(seRightIndent, type, indentHelper(-GMaxIndentInches));
  InitializeMeasurementUnitEdit(seFirstLineIndent, type, indentHelper(0));
  InitializeMeasurementUnitEdit(seSpacingBefore, TdxMeasurementType::mtPoint, pointHelper());
  InitializeMeasurementUnitEdit(seSpacingAfter, TdxMeasurementType::mtPoint, pointHelper());
  // By is checked only while an indent type that needs it is chosen.
  seFirstLineIndent->SetOnValidate([this, helper = GetMeasurementUnitEditHelper(seFirstLineIndent),
                                    type](const TdxString& AText) -> std::optional<TdxString> {
    const TdxNullableValue<F> kind = GetItemValue<F>(ccbFirstLineIndentType);
    // An empty kind differs from both values as well, so it also returns without an error.
    if (kind != F::Indented && kind != F::Hanging) return std::nullopt;
    return ValidateMeasurement(*helper, type, GetUnitConverter(), AText);
  });
}

void TzaDiveDizuParagraphDialogForm::RefreshLineSpacingMeasurementUnit(TdxNullableValue<TLineSpacingType> AType,
                                                                      bool AForce) {
  // The same type needs no new setup. Callers update FLastLineSpacingType themselves, and only
  // after this call, or the comparison would hide the change.
  if (!AForce && AType == FLastLineSpacingType) return;
  if (IsSignificantNonMultiple(AType)) {
    InitializeMeasurementUnitEdit(
        seAtSpacing, TdxMeasurementType::mtPoint,
        std::make_unique<TdxMeasurementUnitEditHelper>(GetUnitTypeDescription(TzaDiveDizuDocumentUnit::Point), 1, 2, 1,
                                                       1584));
    return;
  }
  // Types other than Exactly and At least get a plain number without a unit, from 0.06 to 132.
  InitializeMeasurementUnitEdit(seAtSpacing, TdxMeasurementType::mtCustom,
                                std::make_unique<TdxMeasurementUnitEditHelper>(TdxString(), 0.5, 2, 0.06, 132));
}

// ---- the update bracket ----

void TzaDiveDizuParagraphDialogForm::BeginUpdate() {
  // Brackets can nest: only the step from 0 to 1 disconnects, and only the step back to 0 in
  // EndUpdate reconnects. Calls must be paired, or the handlers stay detached.
  if (FLockCount++ == 0) UnsubscribeEvents();
}

void TzaDiveDizuParagraphDialogForm::EndUpdate() {
  if (--FLockCount == 0) SubscribeEvents();
}

void TzaDiveDizuParagraphDialogForm::SubscribeEvents() {
  // Must run only while disconnected, because connecting a lambda twice would run its handler
  // twice. A handler's own bracket reconnects during the signal it is handling; Qt does not call
  // such new connections until the next emission.
  connect(ccbFirstLineIndentType, &QComboBox::currentIndexChanged, this, [this] { FirstLineIndentTypeChanged(); });
  connect(seFirstLineIndent->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
          [this] { FirstLineIndentChanged(); });
  connect(ccbLineSpacing, &QComboBox::currentIndexChanged, this, [this] { LineSpacingTypeChanged(); });
  connect(seAtSpacing->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this] { AtSpacingChanged(); });
}

void TzaDiveDizuParagraphDialogForm::UnsubscribeEvents() {
  // Lambdas cannot be named for disconnecting, so a null slot removes every connection from this
  // signal to the form.
  disconnect(ccbFirstLineIndentType, &QComboBox::currentIndexChanged, this, nullptr);
  disconnect(seFirstLineIndent->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, nullptr);
  disconnect(ccbLineSpacing, &QComboBox::currentIndexChanged, this, nullptr);
  disconnect(seAtSpacing->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, nullptr);
}

// ---- values of the controls ----

template <class E>
TdxNullableValue<E> TzaDiveDizuParagraphDialogForm::GetItemValue(QComboBox* ACombo) const {
  int32_t value = -1;
  if (!TryGetItemValue(ACombo, value)) return std::nullopt;
  return static_cast<E>(value);
}

TdxNullableValue<int32_t> TzaDiveDizuParagraphDialogForm::GetIntegerValue(TdxMeasurementUnitEdit* AEdit) const {
  int32_t value = 0;
  // Blank and unreadable text both come back as an empty value. ValidateFromControls has to run
  // beforehand to stop the unreadable kind.
  if (!TryGetValueFromEditor(AEdit, value)) return std::nullopt;
  return value;
}

// Exactly and At least hold model units, Multiple a plain number.
void TzaDiveDizuParagraphDialogForm::SetAtValue(const std::variant<int32_t, float>& AValue) {
  // Both alternatives are widened to double, and the edit's current setup determines how the
  // number is shown. RefreshLineSpacingMeasurementUnit therefore has to run before this.
  SetValueToEditor(seAtSpacing,
                   std::visit([](auto AValue) { return std::optional<double>(static_cast<double>(AValue)); }, AValue));
}

// ---- loading ----

void TzaDiveDizuParagraphDialogForm::LoadParagraphPropertiesIntoControls() {
  InUpdate([&] {
    const TdxParagraphFormController& values = ParagraphController();
    LoadParagraphIndentation();
    LoadParagraphSpacing();
    SelectItem(edtAlignment, values.Alignment);
    TdxNullableValue<int32_t> level = values.OutlineLevel;
    // The list holds levels 0 to 9, so a level such as 12 is shown as 0. An empty level stays
    // empty.
    if (level && (*level < 0 || *level > 9)) level = 0;
    SelectItem(ccbOutlineLevel, level);
    LoadCheckBox(cbContextualSpacing, values.ContextualSpacing);
    LoadCheckBox(cbKeepLinesTogether, values.KeepLinesTogether);
    LoadCheckBox(cbPageBreakBefore, values.PageBreakBefore);
  });
}

void TzaDiveDizuParagraphDialogForm::LoadParagraphIndentation() {
  const TdxParagraphFormController& values = ParagraphController();
  TdxNullableValue<int32_t> left = values.LeftIndent;
  // The controller's left indent includes the hanging amount, while the form shows it without:
  // 1440 with a hanging 720 appears as 720. UpdateParagraphIndentation adds it back, so the two
  // must change together.
  if (left && values.FirstLineIndent && values.FirstLineIndentType == F::Hanging) *left -= *values.FirstLineIndent;
  SetValueToEditor(seLeftIndent, left);
  SetValueToEditor(seRightIndent, values.RightIndent);
  // An amount whose type is empty is still shown; only a missing amount or the type None blanks
  // the edit.
  const bool noAmount = !values.FirstLineIndent || values.FirstLineIndentType == F::None;
  SetValueToEditor(seFirstLineIndent, noAmount ? std::nullopt : values.FirstLineIndent);
  SelectItem(ccbFirstLineIndentType, values.FirstLineIndentType);
}

void TzaDiveDizuParagraphDialogForm::LoadParagraphSpacing() {
  const TdxParagraphFormController& values = ParagraphController();
  SetValueToEditor(seSpacingBefore, values.SpacingBefore);
  SetValueToEditor(seSpacingAfter, values.SpacingAfter);
  SelectItem(ccbLineSpacing, values.LineSpacingType);
  // The unit has to match the type before the amount is written into the At edit.
  RefreshLineSpacingMeasurementUnit(values.LineSpacingType, false);
  if (!values.LineSpacing || IsLineSpacingInsignificant(values.LineSpacingType))
    SetValueToEditor(seAtSpacing, std::optional<double>());
  else
    SetAtValue(*values.LineSpacing);
}

// ---- reading ----

void TzaDiveDizuParagraphDialogForm::UpdateParagraphPropertiesFromControls() {
  InUpdate([&] {
    TdxParagraphFormController& values = ParagraphController();
    values.Alignment = GetItemValue<TzaDiveDizuParagraphAlignment>(edtAlignment);
    values.ContextualSpacing = ReadCheckBox(cbContextualSpacing);
    values.KeepLinesTogether = ReadCheckBox(cbKeepLinesTogether);
    values.PageBreakBefore = ReadCheckBox(cbPageBreakBefore);
    values.OutlineLevel = GetItemValue<int32_t>(ccbOutlineLevel);
    UpdateParagraphIndentation();
    UpdateParagraphSpacing();
  });
}

void TzaDiveDizuParagraphDialogForm::UpdateParagraphIndentation() {
  TdxParagraphFormController& values = ParagraphController();
  values.LeftIndent = GetIntegerValue(seLeftIndent);
  values.RightIndent = GetIntegerValue(seRightIndent);
  values.FirstLineIndentType = GetItemValue<F>(ccbFirstLineIndentType);
  // A blank edit, an empty type and the type None all lead to no amount, so leftover text is
  // ignored for them.
  const bool hasAmount = !IsEmpty(seFirstLineIndent) && values.FirstLineIndentType &&
                         *values.FirstLineIndentType != F::None;
  values.FirstLineIndent = hasAmount ? GetIntegerValue(seFirstLineIndent) : std::nullopt;
  // An amount of 0 is the same as no special indent, so Hanging with 0 becomes None. Doing this
  // first keeps the type correct for the hanging test below.
  if (values.FirstLineIndent == 0) values.FirstLineIndentType = F::None;
  // Reverses the subtraction made on loading: a shown 720 with a hanging 720 is stored as 1440. If
  // either amount is missing, the left indent stays as read.
  if (values.FirstLineIndentType == F::Hanging && values.FirstLineIndent && values.LeftIndent)
    *values.LeftIndent += *values.FirstLineIndent;
}

void TzaDiveDizuParagraphDialogForm::UpdateParagraphSpacing() {
  TdxParagraphFormController& values = ParagraphController();
  values.SpacingBefore = GetIntegerValue(seSpacingBefore);
  values.SpacingAfter = GetIntegerValue(seSpacingAfter);
  values.LineSpacingType = GetItemValue<L>(ccbLineSpacing);
  // Read as a double rather than through GetIntegerValue, because a multiple such as 1.25 would
  // lose its fraction.
  const std::optional<double> amount = GetValueFromEditor(seAtSpacing);
  values.LineSpacing = amount ? TdxNullableValue<float>(static_cast<float>(*amount)) : std::nullopt;
  // Multiples that have a type of their own are stored as that type: 1 becomes Single, 1.5
  // Sesquialteral and 2 Double. Another factor, such as 3, stays Multiple.
  if (values.LineSpacingType == L::Multiple && values.LineSpacing) {
    if (SameValue(*values.LineSpacing, 1.0f))
      values.LineSpacingType = L::Single;
    else if (SameValue(*values.LineSpacing, 1.5f))
      values.LineSpacingType = L::Sesquialteral;
    else if (SameValue(*values.LineSpacing, 2.0f))
      values.LineSpacingType = L::Double;
  }
  // Comes after the mapping above so that a type changed there is judged as well. Types that take
  // no amount must not carry one.
  if (values.LineSpacingType && IsLineSpacingInsignificant(values.LineSpacingType)) values.LineSpacing.reset();
}

// ---- validation ----

bool TzaDiveDizuParagraphDialogForm::ValidateEditor(TdxMeasurementUnitEdit* AEdit) {
  const TdxString text = FromDialogText(AEdit->text().trimmed());
  if (text.empty()) return true;
  const TdxMeasurementUnitEditHelper& helper = *GetMeasurementUnitEditHelper(AEdit);
  std::optional<TdxString> error;
  // Text that does not parse gets the general message. Text that parses but yields no value is
  // reported with the helper's limits, for example 0 and 1584 for the spacing before. Blank text
  // has already passed as a missing value.
  if (!helper.TryParse(text))
    error = GetResString(szaDiveDizuInvalidMeasurement);
  else if (!GetValueFromEditor(AEdit))
    error = Format(GetResString(szaDiveDizuInvalidMeasurementValue),
                   {helper.FormatValue(helper.MinValue()), helper.FormatValue(helper.MaxValue())});
  if (!error) return true;
  GetMessageBox().ShowWarning(GetApplicationTitle(), *error, this);
  // Brings the tab holding the edit to the front, so that the focus lands where the user can see
  // it.
  tabs->setCurrentWidget(AEdit->parentWidget());
  AEdit->setFocus();
  return false;
}

bool TzaDiveDizuParagraphDialogForm::ValidateFromControls() {
  // Stops at the first bad edit, so the user gets one warning at a time.
  for (TdxMeasurementUnitEdit* edit :
       {seLeftIndent, seRightIndent, seFirstLineIndent, seSpacingBefore, seSpacingAfter, seAtSpacing})
    if (!ValidateEditor(edit)) return false;
  return true;
}

// ---- handlers ----

void TzaDiveDizuParagraphDialogForm::FirstLineIndentTypeChanged() {
  InUpdate([&] {
    const TdxNullableValue<F> type = GetItemValue<F>(ccbFirstLineIndentType);
    if (type == F::Indented || type == F::Hanging) {
      // Fills in 720 model units only when the edit is blank; switching between Indented and
      // Hanging keeps the amount already there.
      if (IsEmpty(seFirstLineIndent)) SetValueToEditor(seFirstLineIndent, TdxNullableValue<int32_t>(GHalfInch));
      return;
    }
    SetValueToEditor(seFirstLineIndent, std::optional<double>());
  });
}

void TzaDiveDizuParagraphDialogForm::FirstLineIndentChanged() {
  InUpdate([&] {
    const TdxNullableValue<F> type = GetItemValue<F>(ccbFirstLineIndentType);
    // The amount drives the type here: clearing it selects None, and typing one under None or an
    // empty type selects Indented. Hanging stays as it is while the edit has text.
    if (IsEmpty(seFirstLineIndent))
      SelectItem(ccbFirstLineIndentType, TdxNullableValue<F>(F::None));
    else if (!type || *type == F::None)
      SelectItem(ccbFirstLineIndentType, TdxNullableValue<F>(F::Indented));
  });
}

void TzaDiveDizuParagraphDialogForm::LineSpacingTypeChanged() {
  InUpdate([&] {
    const TdxNullableValue<L> type = GetItemValue<L>(ccbLineSpacing);
    const TdxNullableValue<L> previous = FLastLineSpacingType;
    // Saves the amount of the type being left, read before the refresh below changes the edit's
    // unit. Leaving Multiple at 1.25 for Exactly stores 1.25 and shows the last exact amount, 240
    // model units at first; going back shows 1.25 again.
    if (HasRememberedAt(previous)) {
      if (const std::optional<double> value = GetValueFromEditor(seAtSpacing)) {
        if (previous == L::Multiple)
          FLastAtValueMultiple = static_cast<float>(*value);
        else
          FLastAtValueExactly = static_cast<int32_t>(*value);
      }
    }
    RefreshLineSpacingMeasurementUnit(type, false);
    // A type without an amount blanks the edit. Otherwise the remembered amount is restored if the
    // edit is blank or the previous type had an amount. The remaining case is text the user has
    // just typed under a type without one: AtSpacingChanged then selects Multiple, and the typed
    // text is kept.
    if (IsLineSpacingInsignificant(type)) {
      SetValueToEditor(seAtSpacing, std::optional<double>());
    } else if (IsEmpty(seAtSpacing) || HasRememberedAt(previous)) {
      if (type == L::Multiple)
        SetAtValue(FLastAtValueMultiple);
      else
        SetAtValue(FLastAtValueExactly);
    }
    // Set last, because RefreshLineSpacingMeasurementUnit compares the new type with the old
    // value.
    FLastLineSpacingType = type;
  });
}

void TzaDiveDizuParagraphDialogForm::AtSpacingChanged() {
  // Typing an amount under a type that takes none switches to Multiple. This handler is
  // deliberately not bracketed by InUpdate: the selection has to trigger LineSpacingTypeChanged,
  // which changes the unit and records the new type.
  if (IsLineSpacingInsignificant(GetItemValue<L>(ccbLineSpacing)))
    SelectItem(ccbLineSpacing, TdxNullableValue<L>(L::Multiple));
}

void TzaDiveDizuParagraphDialogForm::BtnOKClick() {
  // Validation comes first because reading turns bad text silently into empty values. On failure
  // the form stays open and the controller is unchanged.
  if (!ValidateFromControls()) return;
  UpdateParagraphPropertiesFromControls();
  ParagraphController().ApplyChanges();
  accept();
}

// What was typed here counts as on OK: checked and read before the Tabs dialog opens.
void TzaDiveDizuParagraphDialogForm::BtnTabsClick() {
  if (!ValidateFromControls()) return;
  UpdateParagraphPropertiesFromControls();
  {
    // The owner scope covers just the Tabs dialog and ends with this block, before the form itself
    // closes.
    const TdxTabsFormOwnerScope owner(this);
    TdxShowTabsFormCommand(Control()).Execute();
  }
  // Runs however the Tabs dialog was closed, since its outcome is not looked at here; the
  // paragraph form then closes too.
  ParagraphController().ApplyChanges();
  accept();
}

void RegisterParagraphDialogForm() {
  RegisterDialogForm<TzaDiveDizuParagraphDialogForm>(TdxDiveDizuDialog::Paragraph);
}

namespace {
// The comma expression registers the form during static initialisation and yields true for the
// constant. The order of such initialisers across source files is not fixed, so the registration
// must not depend on a global of another file being constructed already.
const bool GParagraphFormRegistered = (RegisterParagraphDialogForm(), true);
}  // namespace
