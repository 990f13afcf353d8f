#include "dialogs/ui/zaDiveDizu.Dialogs.FontDialog.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct TCheckBoxRow {
  const char* Name;
  const TdxResourceString* Caption;
};

// The effects in their layout order.
constexpr TCheckBoxRow GCheckBoxes[] = {
    {"cbStrikethrough", &szaDiveDizuFontDialogStrikeout},
    {"cbDoubleStrikethrough", &szaDiveDizuFontDialogDoubleStrikeout},
    {"cbUnderlineWordsOnly", &szaDiveDizuFontDialogUnderlineWordsOnly},
    {"cbSuperscript", &szaDiveDizuFontDialogSuperscript},
    {"cbSubscript", &szaDiveDizuFontDialogSubscript},
    {"cbAllCaps", &szaDiveDizuFontDialogAllCaps},
    {"cbHidden", &szaDiveDizuFontDialogHidden},
};

struct TLabelRow {
  const char* Name;
  const TdxResourceString* Caption;
};

constexpr TLabelRow GLabels[] = {
    {"lciFontName", &szaDiveDizuFontDialogFontName},       {"lciFontStyle", &szaDiveDizuFontDialogFontStyle},
    {"lciFontSize", &szaDiveDizuFontDialogFontSize},       {"lciFontColor", &szaDiveDizuFontDialogFontColor},
    {"lciUnderlineStyle", &szaDiveDizuFontDialogUnderlineStyle},
    {"lciUnderlineColor", &szaDiveDizuFontDialogUnderlineColor},
    {"lblEffects", &szaDiveDizuFontDialogEffects},        {"lblPreview", &szaDiveDizuFontDialogPreview},
};

QString Text(const TdxResourceString& AString) { return DialogText(AString); }

TdxAlphaColor ToAlphaColor(const QColor& AColor) {
  return AColor.isValid() ? static_cast<TdxAlphaColor>(AColor.rgba()) : TdxAlphaColors::Empty;
}

QColor ToQColor(TdxAlphaColor AColor) {
  return AColor == TdxAlphaColors::Empty ? QColor() : QColor::fromRgba(static_cast<QRgb>(AColor));
}

template <class T>
T* Named(T* AWidget, const char* AName) {
  AWidget->setObjectName(QString::fromLatin1(AName));
  return AWidget;
}

}  // namespace

TzaDiveDizuFontDialogForm::TzaDiveDizuFontDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      FFontNameEdit(Named(new TdxTextEdit(), "cmbFontName")),
      FFontNameList(Named(new TdxFontItemsListBox(), "lbFontName")),
      FFontStyleEdit(Named(new TdxValidatedTextEdit(), "cmbFontStyle")),
      FFontStyleList(Named(new TdxFontItemsListBox(), "lbFontStyle")),
      FFontSizeEdit(Named(new TdxValidatedTextEdit(), "cmbFontSize")),
      FFontSizeList(Named(new TdxFontItemsListBox(), "lbFontSize")),
      FFontColor(Named(new TdxColorEdit(), "cmbFontColor")),
      FUnderlineStyle(Named(new TdxUnderlineComboBox(), "cmbUnderlineStyle")),
      FUnderlineColor(Named(new TdxColorEdit(), "cmbUnderlineColor")),
      FForeColorValue{FFontColor},
      FUnderlineColorValue{FUnderlineColor},
      FPreview(Named(new TdxSimpleDiveDizuControl(), "srePreview")),
      FFontNameWarning(Named(new QLabel(), "liFontNameWarning")),
      FOk(Named(new QPushButton(), "btnOk")),
      FCancel(Named(new QPushButton(), "btnCancel")) {
  for (const TCheckBoxRow& row : GCheckBoxes) FCheckBoxes[row.Name] = Named(new TdxFontCheckBox(), row.Name);
  for (const TLabelRow& row : GLabels) FLabels[row.Name] = Named(new QLabel(), row.Name);
  FFontSizeEdit->SetNumbersOnly(true);
  for (int32_t size : TdxPredefinedFontSizeCollection::DefaultSizes)
    FFontSizeList->AddItem(QString::number(size).toStdU16String(), size);
  FUnderlineColor->setEnabled(false);
  FPreview->setEnabled(false);
  FPreview->setFixedHeight(60);
  FFontNameWarning->setWordWrap(true);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, [this] {
    if (FormCloseQuery()) accept();
  });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FUnderlineStyle, &QComboBox::currentIndexChanged, this, [this] { ChildControlChanged(); });
  BuildLayout();
}

TzaDiveDizuFontDialogForm::~TzaDiveDizuFontDialogForm() = default;

void TzaDiveDizuFontDialogForm::BuildLayout() {
  auto* lists = new QGridLayout();
  const std::pair<QLabel*, std::pair<QWidget*, QWidget*>> columns[] = {
      {FLabels["lciFontName"], {FFontNameEdit, FFontNameList}},
      {FLabels["lciFontStyle"], {FFontStyleEdit, FFontStyleList}},
      {FLabels["lciFontSize"], {FFontSizeEdit, FFontSizeList}}};
  int column = 0;
  for (const auto& [label, controls] : columns) {
    label->setBuddy(controls.first);
    lists->addWidget(label, 0, column);
    lists->addWidget(controls.first, 1, column);
    lists->addWidget(controls.second, 2, column);
    controls.second->setFixedHeight(110);
    ++column;
  }
  lists->setColumnMinimumWidth(0, 170);
  const std::pair<QLabel*, QWidget*> pickers[] = {{FLabels["lciFontColor"], FFontColor},
                                                   {FLabels["lciUnderlineStyle"], FUnderlineStyle},
                                                   {FLabels["lciUnderlineColor"], FUnderlineColor}};
  column = 0;
  for (const auto& [label, control] : pickers) {
    label->setBuddy(control);
    lists->addWidget(label, 3, column);
    lists->addWidget(control, 4, column);
    ++column;
  }
  LayoutRoot()->addLayout(lists);
  LayoutRoot()->addWidget(FLabels["lblEffects"]);
  auto* effects = new QGridLayout();
  int index = 0;
  for (const TCheckBoxRow& row : GCheckBoxes) {
    effects->addWidget(FCheckBoxes[row.Name], index % 3, index / 3);
    ++index;
  }
  LayoutRoot()->addLayout(effects);
  LayoutRoot()->addWidget(FLabels["lblPreview"]);
  LayoutRoot()->addWidget(FPreview);
  LayoutRoot()->addWidget(FFontNameWarning);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  LayoutRoot()->addLayout(buttons);
}

TdxFontCheckBox* TzaDiveDizuFontDialogForm::CheckBox(const char* AName) const { return FCheckBoxes.at(AName); }

// ---- IdxDiveDizuDialogForm ----

const TdxFormControllerParameters& TzaDiveDizuFontDialogForm::GetControllerParameters() const {
  return GetController()->Parameters();
}

std::unique_ptr<TdxFormController> TzaDiveDizuFontDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  const auto* parameters = dynamic_cast<const TdxFontFormControllerParameters*>(&AParameters);
  if (!parameters) TzaDiveDizuExceptions::ThrowInternalException();
  return std::make_unique<TdxFontFormController>(*parameters);
}

void TzaDiveDizuFontDialogForm::ApplyLocalization() {
  setWindowTitle(Text(szaDiveDizuFontDialogForm));
  for (const TLabelRow& row : GLabels) FLabels[row.Name]->setText(Text(*row.Caption));
  for (const TCheckBoxRow& row : GCheckBoxes) FCheckBoxes[row.Name]->setText(Text(*row.Caption));
  FOk->setText(Text(szaDiveDizuDialogButtonOK));
  FCancel->setText(Text(szaDiveDizuDialogButtonCancel));
}

void TzaDiveDizuFontDialogForm::InitializeColorEdit(TColorValue& AColor) {
  InitializeColorButtons(AColor.Edit);
  AColor.Edit->SetOnButtonClick([this, &AColor](int32_t AIndex) {
    const QColor before = AColor.Edit->Color();
    ColorButtonClick(AColor.Edit, AIndex);
    if (AIndex != 2 && AColor.Edit->Color() == before && AColor.Edit->Color().isValid()) return;
    AColor.Empty = false;
    ChildControlChanged();
  });
}

void TzaDiveDizuFontDialogForm::InitializeForm() {
  InitializeColorEdit(FForeColorValue);
  InitializeColorEdit(FUnderlineColorValue);
  FUnderlineStyleHelper.SetUnderlineRepository(&FUnderlineRepository);
  FUnderlineStyleHelper.Subscribe(FUnderlineStyle);
  // Typing a name updates the note at once, not only when the box is left.
  FFontNameEdit->SetOnChange([this] { ChildControlChanged(); });
  FFontNameHelper = std::make_unique<TzaDiveDizuFontNameHelper>(FFontNameEdit, FFontNameList);
  FFontNameHelper->PopulateItems();
  FFontStyleEditHelper = std::make_unique<TdxFontStyleEditHelper>(FFontStyleEdit, FFontStyleList);
  FFontStyleEditHelper->SubscribeControlsEvents();
  FFontEffectsHelper = std::make_unique<TzaDiveDizuFontEffectsHelper>(TdxFontEffectsCheckBoxes{
      CheckBox("cbAllCaps"), CheckBox("cbDoubleStrikethrough"), CheckBox("cbHidden"), CheckBox("cbStrikethrough"),
      CheckBox("cbSubscript"), CheckBox("cbSuperscript"), CheckBox("cbUnderlineWordsOnly")});
  FFontSizeHelper = std::make_unique<TzaDiveDizuFontSizeHelper>(FFontSizeEdit, FFontSizeList);
  FFontSizeHelper->SubscribeControlsEvents();
  FDiveDizuFontHelper = std::make_unique<TzaDiveDizuFontHelper>(*this);
  InitializePreview();
}

// The preview's text takes the dialog's values through a character style of its own.
void TzaDiveDizuFontDialogForm::InitializePreview() {
  TdxDocumentModel& model = *FPreview->GetDocumentModel();
  auto style = std::make_unique<TdxCharacterStyle>(&model, u"DXCustomStyle");
  FStyle = style.get();
  model.GetCharacterStyles()->AddNewStyle(std::move(style));
}

// ---- the values ----

void TzaDiveDizuFontDialogForm::SetFontNameText(const TdxString& AValue) {
  if (FFontNameEdit->GetText() != AValue) FFontNameEdit->SetText(AValue);
}

void TzaDiveDizuFontDialogForm::SetFontSizeText(const TdxString& AValue) {
  if (FFontSizeEdit->GetText() != AValue) FFontSizeEdit->SetText(AValue);
}

TdxNullableValue<TdxAlphaColor> TzaDiveDizuFontDialogForm::GetColor(const TColorValue& AColor) {
  if (AColor.Empty) return std::nullopt;
  return ToAlphaColor(AColor.Edit->Color());
}

void TzaDiveDizuFontDialogForm::SetColor(TColorValue& AColor, TdxNullableValue<TdxAlphaColor> AValue) {
  AColor.Empty = !AValue;
  AColor.Edit->SetColor(AValue ? ToQColor(*AValue) : QColor());
}

TdxNullableValue<TdxAlphaColor> TzaDiveDizuFontDialogForm::GetForeColor() const { return GetColor(FForeColorValue); }
void TzaDiveDizuFontDialogForm::SetForeColor(TdxNullableValue<TdxAlphaColor> AValue) {
  SetColor(FForeColorValue, AValue);
}
TdxNullableValue<TdxAlphaColor> TzaDiveDizuFontDialogForm::GetUnderlineColor() const {
  return GetColor(FUnderlineColorValue);
}
void TzaDiveDizuFontDialogForm::SetUnderlineColor(TdxNullableValue<TdxAlphaColor> AValue) {
  SetColor(FUnderlineColorValue, AValue);
}
TdxNullableValue<TzaDiveDizuUnderlineType> TzaDiveDizuFontDialogForm::GetUnderlineType() const {
  return FUnderlineStyleHelper.GetUnderlineType();
}
void TzaDiveDizuFontDialogForm::SetUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue) {
  FUnderlineStyleHelper.SetUnderlineType(AValue);
}
void TzaDiveDizuFontDialogForm::SetFontNameAllowed(bool AValue) {
  FFontNameEdit->setEnabled(AValue);
  FFontNameList->setEnabled(AValue);
}

void TzaDiveDizuFontDialogForm::SetChildControlChangeHandler(TdxHelperNotifyEvent AHandler) {
  FChildControlChange = AHandler;
  FFontNameHelper->SetOnChange(AHandler);
  FFontStyleEditHelper->SetOnChange(AHandler);
  FFontSizeHelper->SetOnChange(AHandler);
  FFontEffectsHelper->SetOnEffectsChanged(AHandler);
}

void TzaDiveDizuFontDialogForm::ChildControlChanged() {
  if (FChildControlChange) FChildControlChange();
}

void TzaDiveDizuFontDialogForm::SetValidators(TValidator AFontSize, TValidator AFontStyle) {
  FFontSizeEdit->SetValidator(std::move(AFontSize));
  FFontStyleEdit->SetValidator(std::move(AFontStyle));
}

void TzaDiveDizuFontDialogForm::UpdateControlStates() {
  const TdxNullableValue<TzaDiveDizuUnderlineType> underline = GetUnderlineType();
  FUnderlineColor->setEnabled(FUnderlineColorAllowed && underline && *underline != TzaDiveDizuUnderlineType::None);
}

// ---- the flow ----

const TdxCharacterFormattingDetailedOptions* TzaDiveDizuFontDialogForm::CapabilityOptions() const {
  TdxDocumentModel* model = Control() ? Control()->GetInnerControl()->GetDocumentModel() : nullptr;
  return model ? &model->GetDocumentCapabilities()->CharacterFormattingDetailed() : nullptr;
}

void TzaDiveDizuFontDialogForm::UpdateDiveDizuFontControl() {
  if (const TdxCharacterFormattingDetailedOptions* options = CapabilityOptions()) {
    if (!std::exchange(FCapabilitiesTaken, true)) FFontEffectsHelper->SetCharacterFormattingDetailedOptions(options);
    FFontColor->setEnabled(options->ForeColorAllowed());
    FFontSizeEdit->setEnabled(options->FontSizeAllowed());
    FFontSizeList->setEnabled(options->FontSizeAllowed());
    FDiveDizuFontHelper->SetFontNameAllowed(options->FontNameAllowed());
    FUnderlineStyle->setEnabled(options->FontUnderlineAllowed());
    FUnderlineColorAllowed = options->UnderlineColorAllowed();
  }
  FDiveDizuFontHelper->SetDiveDizuControl(Control());
  FFontStyleEditHelper->SetFontFamilyName(FFontNameEdit->GetText());
  UpdateControlStates();
}

void TzaDiveDizuFontDialogForm::UpdateFormCore() {
  TdxFontFormController& controller = *GetController();
  TzaDiveDizuFontHelper& helper = *FDiveDizuFontHelper;
  helper.BeginUpdate();
  try {
    UpdateDiveDizuFontControl();
    helper.SetAllCaps(controller.AllCaps());
    helper.SetScript(controller.Script());
    helper.SetStrikeout(controller.FontStrikeoutType());
    helper.SetFontName(controller.FontName());
    helper.SetFontBold(controller.FontBold());
    helper.SetFontItalic(controller.FontItalic());
    const TdxNullableValue<int32_t> size = controller.DoubleFontSize();
    helper.SetFontSize(size ? TdxNullableValue<float>(*size / 2.0f) : std::nullopt);
    helper.SetFontForeColor(controller.ForeColor());
    helper.SetFontUnderlineColor(controller.UnderlineColor());
    helper.SetFontUnderlineType(controller.FontUnderlineType());
    helper.SetHidden(controller.Hidden());
    helper.SetUnderlineWordsOnly(controller.UnderlineWordsOnly());
    UpdateControlStates();
  } catch (...) {
    helper.EndUpdate();
    throw;
  }
  helper.EndUpdate();
  UpdatePreviewControl();
  UpdateFontNameWarning();
}

void TzaDiveDizuFontDialogForm::SubscribeControlsEvents() {
  if (FDiveDizuFontHelper) FDiveDizuFontHelper->SetOnFontControlChanged([this] { FontControlChanged(); });
}

void TzaDiveDizuFontDialogForm::UnsubscribeControlsEvents() {
  if (FDiveDizuFontHelper) FDiveDizuFontHelper->SetOnFontControlChanged(nullptr);
}

void TzaDiveDizuFontDialogForm::FontControlChanged() {
  TdxFontFormController& controller = *GetController();
  const TzaDiveDizuFontHelper& helper = *FDiveDizuFontHelper;
  controller.SetAllCaps(helper.GetAllCaps());
  controller.SetScript(helper.GetScript());
  controller.SetFontStrikeoutType(helper.GetStrikeout());
  controller.SetFontName(helper.GetFontName());
  controller.SetFontBold(helper.GetFontBold());
  controller.SetFontItalic(helper.GetFontItalic());
  controller.SetDoubleFontSize(helper.GetDoubleFontSize());
  controller.SetForeColor(helper.GetFontForeColor());
  const TdxNullableValue<TzaDiveDizuUnderlineType> underline = helper.GetFontUnderlineType();
  if (underline == controller.FontUnderlineType() && underline && *underline != TzaDiveDizuUnderlineType::None)
    controller.SetUnderlineColor(helper.GetFontUnderlineColor());
  controller.SetHidden(helper.GetHidden());
  controller.SetFontUnderline(underline, helper.GetUnderlineWordsOnly());
  UpdateForm();
}

bool TzaDiveDizuFontDialogForm::FormCloseQuery() {
  if (!FFontStyleEditHelper->Validate() || !FFontSizeHelper->Validate()) return false;
  FDiveDizuFontHelper->FontControlChanged();
  GetController()->ApplyChanges();
  return true;
}

void TzaDiveDizuFontDialogForm::SetPreviewStyleValues(const TdxString& AFontName) {
  const TdxFontFormController& controller = *GetController();
  TdxCharacterProperties& properties = FStyle->CharacterProperties();
  properties.BeginUpdate();
  if (const auto value = controller.AllCaps()) properties.SetAllCaps(*value);
  if (const auto value = controller.Script()) properties.SetScript(*value);
  if (const auto value = controller.FontStrikeoutType()) properties.SetFontStrikeoutType(*value);
  if (const auto value = controller.FontBold()) properties.SetFontBold(*value);
  if (const auto value = controller.FontItalic()) properties.SetFontItalic(*value);
  if (const auto value = controller.DoubleFontSize()) properties.SetDoubleFontSize(std::max(*value, 1));
  if (const auto value = controller.ForeColor()) properties.SetForeColor(*value);
  if (const auto value = controller.UnderlineColor()) properties.SetUnderlineColor(*value);
  if (const auto value = controller.FontUnderlineType()) properties.SetFontUnderlineType(*value);
  if (const auto value = controller.UnderlineWordsOnly()) properties.SetUnderlineWordsOnly(*value);
  properties.SetFontName(AFontName);
  properties.EndUpdate();
}

void TzaDiveDizuFontDialogForm::UpdatePreviewControl() {
  TdxDocumentModel& model = *FPreview->GetDocumentModel();
  TdxPieceTable& story = *model.GetPieceTable();
  model.BeginUpdate();
  try {
    const int32_t length = story.GetDocumentEndLogPosition();
    if (length > 0) story.DeleteContent(0, length, false);
    const TdxString name = FFontNameEdit->GetText();
    if (!name.empty()) {
      SetPreviewStyleValues(name);
      story.InsertPlainText(0, name);
      story.ApplyCharacterStyle(0, static_cast<int32_t>(name.size()), model.GetCharacterStyles()->IndexOf(FStyle));
    }
  } catch (...) {
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

TdxString TzaDiveDizuFontDialogForm::PreviewText() const { return FPreview->InnerControl()->GetText(); }

const TdxCharacterFormattingInfo& TzaDiveDizuFontDialogForm::PreviewFormatting() const {
  TdxPieceTable& story = *FPreview->GetDocumentModel()->GetPieceTable();
  return story.GetRuns()->GetItem(0)->GetMergedCharacterFormatting();
}

QString TzaDiveDizuFontDialogForm::FontNameWarning() const { return FFontNameWarning->text(); }

void TzaDiveDizuFontDialogForm::UpdateFontNameWarning() {
  const TdxResourceString* note = &szaDiveDizuFontDialogPrintNotes;
  const std::optional<TdxSupportedFontStyles> faces = FFontStyleEditHelper->GetFontFaces();
  // The name box may change before its list follows it, so the list is searched here.
  const QList<QListWidgetItem*> listed = FFontNameList->findItems(FFontNameEdit->text(), Qt::MatchFixedString);
  if (listed.isEmpty() || !faces) {
    note = &szaDiveDizuFontDialogFontNotInstalled;
  } else if (FFontStyleEditHelper->GetFontStyles()) {
    const TdxFontFormController& controller = *GetController();
    const TdxSupportedFontStyle face = TdxFontStyleEditHelper::ToSupportedFontStyle(
        controller.FontBold().value_or(false), controller.FontItalic().value_or(false));
    if (!faces->Contains(face)) note = &szaDiveDizuFontDialogFontStyleImitated;
  }
  FFontNameWarning->setText(Text(*note));
}

void RegisterFontDialogForm() {
  RegisterDialogForm<TzaDiveDizuFontDialogForm>(TdxDiveDizuDialog::Font);
}
