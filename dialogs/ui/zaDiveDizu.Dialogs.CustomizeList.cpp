/*
 * Implements the dialogs that customize bulleted, simple numbered and multi-level lists, stacked
 * on a common form with position edits and OK, Cancel and Font buttons. Change handlers write each
 * edit into the controller as it happens, and OK checks the edits, has the controller apply its
 * changes and then closes the dialog. Refills go the other way, from controller to controls, with
 * the handlers detached. Fonts and bullet font names skip the controller's own fields and go
 * straight to the level being edited. The multi-level form also applies the controller's changes
 * whenever another level is picked.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomizeList.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.NumberFormatEditor.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberFormat.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "platform/Platform.Format.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace {

// Used for both the style captions and the number converters, so these don't vary with the
// language of the document or the interface.
constexpr TdxLanguageId English = 9;
constexpr double PositionRangeInches = 4.5;

QString Text(const TdxResourceString& AString) { return DialogText(AString); }

// The text part of a spin edit, whose changes the dialogs follow.
QLineEdit* EditOf(QAbstractSpinBox* AEdit) { return AEdit->findChild<QLineEdit*>(); }

// The edit's label and the edit in one row of AGrid.
void AddRow(QGridLayout* AGrid, int32_t ARow, QLabel* ALabel, QWidget* AEdit) {
  // With a buddy set, the mnemonic in the label's text moves the focus to the edit.
  ALabel->setBuddy(AEdit);
  AGrid->addWidget(ALabel, ARow, 0);
  AGrid->addWidget(AEdit, ARow, 1);
}

// The group is created without a parent. Installing the layout moves its widgets into the group,
// and adding the group to a layout of the form hands it to the form.
QGroupBox* AddGroup(QBoxLayout* ALayout, QLayout* AContent) {
  auto* group = new QGroupBox();
  group->setLayout(AContent);
  ALayout->addWidget(group);
  return group;
}

}  // namespace

// ---- the base form ----

TzaDiveDizuCustomNumberingListForm::TzaDiveDizuCustomNumberingListForm(QWidget* AOwner)
    : TzaDiveDizuCustomDialogForm(AOwner),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      btnFont(new QPushButton(this)),
      edtAligned(new TdxMeasurementUnitEdit(this)),
      edtIndent(new TdxMeasurementUnitEdit(this)),
      FContent(new QHBoxLayout()),
      FAlignedAtLabel(new QLabel(this)),
      FIndentAtLabel(new QLabel(this)) {
  // Added first and left empty, so what derived forms put in ContentLayout() appears above the
  // position groups.
  LayoutRoot()->addLayout(FContent);
  auto* positions = new QHBoxLayout();
  auto* numberGrid = new QGridLayout();
  AddRow(numberGrid, 0, FAlignedAtLabel, edtAligned);
  auto* textGrid = new QGridLayout();
  AddRow(textGrid, 0, FIndentAtLabel, edtIndent);
  FNumberPosition = new QGroupBox(this);
  FNumberPosition->setLayout(numberGrid);
  FTextPosition = new QGroupBox(this);
  FTextPosition->setLayout(textGrid);
  positions->addWidget(FNumberPosition);
  positions->addWidget(FTextPosition);
  LayoutRoot()->addLayout(positions);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(btnFont);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);
  btnOk->setDefault(true);
  btnOk->setText(Text(szaDiveDizuDialogButtonOK));
  btnCancel->setText(Text(szaDiveDizuDialogButtonCancel));
  btnFont->setText(Text(szaDiveDizuCustomNumberingListButtonFont));
  connect(btnOk, &QPushButton::clicked, this, [this] { TryClose(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnFont, &QPushButton::clicked, this, [this] { ShowFontForm(); });
}

void TzaDiveDizuCustomNumberingListForm::SetPositionCaptions(const TdxString& ANumberPosition,
                                                             const TdxString& AAlignedAt,
                                                             const TdxString& ATextPosition,
                                                             const TdxString& AIndentAt) {
  FNumberPosition->setTitle(ToDialogText(ANumberPosition));
  FAlignedAtLabel->setText(ToDialogText(AAlignedAt));
  FTextPosition->setTitle(ToDialogText(ATextPosition));
  FIndentAtLabel->setText(ToDialogText(AIndentAt));
}

std::unique_ptr<TdxFormController> TzaDiveDizuCustomNumberingListForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast is to a reference, so parameters of another type throw std::bad_cast. The numbered
  // forms override this with controllers of their own.
  return std::make_unique<TdxBulletedListFormController>(
      dynamic_cast<const TdxBaseNumberingListFormControllerParameters&>(AParameters));
}

void TzaDiveDizuCustomNumberingListForm::Initialize(const TdxFormControllerParameters& AParameters) {
  // Must come first: the unit, its description and the inch conversion used below are all set up
  // by the base.
  TzaDiveDizuCustomDialogForm::Initialize(AParameters);
  for (TdxMeasurementUnitEdit* edit : {edtAligned, edtIndent})
    InitializeMeasurementUnitEdit(edit, ToMeasurementType(UnitType()),
                                  std::make_unique<TdxMeasurementUnitEditHelper>(
                                      UnitTypeDescription(), 0.1, 2, InchesToUIUnit(-PositionRangeInches),
                                      InchesToUIUnit(PositionRangeInches)));
  // The base has already run one refill, but the two edits had no helper then and were left empty.
  // Now that they are registered, a second refill shows their values.
  UpdateForm();
}

int32_t TzaDiveDizuCustomNumberingListForm::CalculateFirstLineIndent() const {
  const TdxBulletedListFormController& controller = GetController();
  // The first-line indent is an amount whose direction lies in its type, so a hanging one is
  // subtracted. With a left indent of 720 and a first-line indent of 360, the number sits at 360
  // when hanging and at 1080 otherwise.
  if (controller.FirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Hanging)
    return controller.LeftIndent() - controller.FirstLineIndent();
  return controller.LeftIndent() + controller.FirstLineIndent();
}

void TzaDiveDizuCustomNumberingListForm::UpdateFormCore() {
  SetValueToEditor(edtAligned, TdxNullableValue<int32_t>(CalculateFirstLineIndent()));
  SetValueToEditor(edtIndent, TdxNullableValue<int32_t>(GetController().LeftIndent()));
}

void TzaDiveDizuCustomNumberingListForm::SubscribeControlsEvents() {
  // textChanged fires while the user types, so the controller follows each keystroke and OK has
  // nothing left to collect from the edits.
  for (TdxMeasurementUnitEdit* edit : {edtAligned, edtIndent})
    connect(EditOf(edit), &QLineEdit::textChanged, this, [this] { AlignedIndentPropertiesChange(); });
}

void TzaDiveDizuCustomNumberingListForm::UnsubscribeControlsEvents() {
  // Removes every connection from the text part to this form, the lambdas included. A connection
  // meant to last must therefore be made again in SubscribeControlsEvents.
  for (TdxMeasurementUnitEdit* edit : {edtAligned, edtIndent}) disconnect(EditOf(edit), nullptr, this, nullptr);
}

void TzaDiveDizuCustomNumberingListForm::AlignedIndentPropertiesChange() {
  int32_t aligned = 0, indent = 0;
  const bool hasAligned = TryGetValueFromEditor(edtAligned, aligned);
  const bool hasIndent = TryGetValueFromEditor(edtIndent, indent);
  // An edit that can't be read is passed as null, not as the 0 that TryGetValueFromEditor leaves
  // behind, so the controller can tell a missing value from a real zero.
  GetController().AssignControllerIndentValues(hasAligned ? TdxNullableValue<int32_t>(aligned) : std::nullopt,
                                               hasIndent ? TdxNullableValue<int32_t>(indent) : std::nullopt);
}

void TzaDiveDizuCustomNumberingListForm::ShowFontForm() {
  const auto& info = GetController().CharacterProperties().GetInfo();
  // Passes the options along with the values, so the font dialog receives which properties are set
  // as well as what they hold.
  Control()->ShowFontForm(TdxMergedCharacterProperties(info.Info(), info.Options()),
                          [this](const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData) {
                            // The level is looked up when the callback runs, not when the font
                            // dialog opens. The callback captures the form, which must still exist
                            // by then.
                            TdxListLevel& level = GetController().GetEditedLevel();
                            InListModelUpdate(*level.GetDocumentModel(), [&] {
                              TdxFontPropertiesModifier(AProperties).ApplyCharacterProperties(level.GetCharacterProperties());
                            });
                          },
                          nullptr);
}

bool TzaDiveDizuCustomNumberingListForm::IsValid() {
  for (TdxMeasurementUnitEdit* edit : {edtAligned, edtIndent})
    if (edit->isEnabled() && !edit->ValidateEdit()) return false;
  return true;
}

void TzaDiveDizuCustomNumberingListForm::ApplyChanges() {
  // The controller applies its values before accept() ends the dialog, so code acting on an
  // accepted result finds them in place.
  GetController().ApplyChanges();
  accept();
}

void TzaDiveDizuCustomNumberingListForm::TryClose() {
  if (IsValid()) ApplyChanges();
}

// ---- the bullet boxes ----

TdxBulletSymbolBox::TdxBulletSymbolBox(QWidget* AParent) : QFrame(AParent) {
  setFrameShape(QFrame::Box);
  setFixedSize(38, 38);
  setFont(QFont(QStringLiteral("Tahoma")));
  // Boxes can't take the focus until SetActive makes one of them active, so Tab stops at the
  // chosen box alone instead of at each in turn.
  setFocusPolicy(Qt::NoFocus);
}

void TdxBulletSymbolBox::SetSymbol(const TdxSymbolProperties& AValue) {
  FSymbol = AValue;
  // The character has its intended look only in its own font, so the box takes that font; painting
  // picks it up from the widget. The 24 pixel size leaves a margin inside the 38 pixel box.
  QFont font(ToDialogText(AValue.FontName));
  font.setPixelSize(24);
  setFont(font);
  update();
}

void TdxBulletSymbolBox::SetActive(bool AValue) {
  FActive = AValue;
  // Focus policy and frame change together: the active box has a border of 3 and accepts the
  // focus, the others a border of 1 and no focus.
  setFocusPolicy(AValue ? Qt::StrongFocus : Qt::NoFocus);
  setLineWidth(AValue ? 3 : 1);
  update();
}

void TdxBulletSymbolBox::paintEvent(QPaintEvent* AEvent) {
  // Draws the frame whose width marks the active box; the symbol is painted over it afterwards.
  QFrame::paintEvent(AEvent);
  QPainter painter(this);
  painter.drawText(rect(), Qt::AlignCenter, QString(QChar(FSymbol.UnicodeChar)));
}

void TdxBulletSymbolBox::keyPressEvent(QKeyEvent* AEvent) {
  // Arrow keys end here and don't reach the dialog. Other keys go to the base, which ignores them,
  // so they pass up to the form, where digits, Enter and Escape are handled.
  switch (AEvent->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (OnMove) OnMove(-1);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (OnMove) OnMove(1);
      return;
    default:
      QFrame::keyPressEvent(AEvent);
  }
}

void TdxBulletSymbolBox::mousePressEvent(QMouseEvent*) {
  if (OnActivate) OnActivate();
}

void TdxBulletSymbolBox::mouseDoubleClickEvent(QMouseEvent*) {
  // Qt delivers a press before the double click, so OnActivate has already run for this box.
  if (OnDoubleClick) OnDoubleClick();
}

std::array<TdxSymbolProperties, TdxBulletedListFormHelper::SlotCount>& TdxBulletedListFormHelper::SymbolsProperties() {
  // A function-local static, shared by all the bullet dialogs and alive until the program ends. A
  // symbol put into a slot is therefore still there when the dialog is opened again.
  static std::array<TdxSymbolProperties, SlotCount> symbols{{
      {u'\u00B7', u"Symbol"},
      {u'\u00FC', u"Wingdings"},
      {u'\u0158', u"Wingdings"},
      {u'\u0076', u"Wingdings"},
      {u'\u006F', u"Courier New"},
      {u'\u00A7', u"Wingdings"},
  }};
  return symbols;
}

int32_t TdxBulletedListFormHelper::GetActiveSymbolIndex(const TdxSymbolProperties& ASymbol) {
  const auto& symbols = SymbolsProperties();
  // Searches from the end, so of equal slots the last wins: with the same symbol in slots 0 and 3
  // the result is 3. The result is -1 when no slot matches.
  for (int32_t i = SlotCount - 1; i >= 0; --i)
    if (symbols[i] == ASymbol) return i;
  return -1;
}

int32_t TdxBulletedListFormHelper::CreateBulletCharacters(const TdxBulletedListFormController& AController) {
  const TdxString& format = AController.DisplayFormat();
  // A bullet is a character together with a font name. Just the first character of the format
  // counts, and an empty format gives the null character.
  const TdxSymbolProperties bullet(format.empty() ? u'\0' : format[0],
                                   AController.CharacterProperties().GetInfo().Info().GetFontName());
  const int32_t slot = GetActiveSymbolIndex(bullet);
  if (slot >= 0) return slot;
  // A bullet that no slot holds takes over slot 0, so the list's current bullet can always be
  // shown as selected. The symbol that was there is lost.
  SymbolsProperties()[0] = bullet;
  return 0;
}

// ---- Customize Bulleted List ----

TzaDiveDizuBulletedListDialogForm::TzaDiveDizuBulletedListDialogForm(QWidget* AOwner)
    : TzaDiveDizuCustomNumberingListForm(AOwner), btnCharacter(new QPushButton(this)) {
  auto* boxes = new QHBoxLayout();
  for (int32_t i = 0; i < TdxBulletedListFormHelper::SlotCount; ++i) {
    auto* box = new TdxBulletSymbolBox(this);
    box->setObjectName(QStringLiteral("lbSimpleSymbol%1").arg(i + 1));
    // Boxes are added in slot order, so one index serves the box, its symbol in the shared table
    // and FSelectedIndex.
    FSymbolListBoxes.push_back(box);
    boxes->addWidget(box);
    box->OnActivate = [this, i] { ExchangeSelectedListBox(i); };
    box->OnDoubleClick = [this, i] {
      ExchangeSelectedListBox(i);
      TryClose();
    };
    box->OnMove = [this](int32_t ADelta) {
      const int32_t count = TdxBulletedListFormHelper::SlotCount;
      // Adding count keeps the left operand from going negative, as % in C++ would then give a
      // negative result. With six slots, left from 0 is (0 - 1 + 6) % 6 = 5, and right from 5 is
      // (5 + 1 + 6) % 6 = 0.
      ExchangeSelectedListBox((FSelectedIndex + ADelta + count) % count);
    };
  }
  boxes->addWidget(btnCharacter);
  FBulletCharacter = AddGroup(ContentLayout(), boxes);
  connect(btnCharacter, &QPushButton::clicked, this, [this] {
    Control()->ShowSymbolForm(
        FSymbolListBoxes[FSelectedIndex]->Symbol(),
        [this](const TdxSymbolProperties& ASymbol, TdxFormCallbackData) { ApplySymbolProperties(ASymbol); }, nullptr);
  });
}

void TzaDiveDizuBulletedListDialogForm::ApplyLocalization() {
  setWindowTitle(Text(szaDiveDizuBulletedListDialogForm));
  FBulletCharacter->setTitle(Text(szaDiveDizuBulletedListDialogBulletCharacter));
  btnCharacter->setText(Text(szaDiveDizuBulletedListDialogButtonCharacter));
  SetPositionCaptions(GetResString(szaDiveDizuBulletedListDialogBulletPosition),
                      GetResString(szaDiveDizuBulletedListDialogAlignedAt),
                      GetResString(szaDiveDizuBulletedListDialogTextPosition),
                      GetResString(szaDiveDizuBulletedListDialogIndentAt));
}

void TzaDiveDizuBulletedListDialogForm::InitializeForm() {
  // Must run before the boxes are filled, since it may replace the symbol in slot 0.
  const int32_t slot = TdxBulletedListFormHelper::CreateBulletCharacters(GetController());
  const auto& symbols = TdxBulletedListFormHelper::SymbolsProperties();
  for (int32_t i = 0; i < TdxBulletedListFormHelper::SlotCount; ++i) FSymbolListBoxes[i]->SetSymbol(symbols[i]);
  SetSelectedIndex(slot);
}

void TzaDiveDizuBulletedListDialogForm::SetSelectedIndex(int32_t AIndex) { ExchangeSelectedListBox(AIndex); }

void TzaDiveDizuBulletedListDialogForm::ExchangeSelectedListBox(int32_t AIndex) {
  for (TdxBulletSymbolBox* box : FSymbolListBoxes) box->SetActive(false);
  TdxBulletSymbolBox* box = FSymbolListBoxes.at(AIndex);
  box->SetActive(true);
  box->setFocus();
  // Set before the call below, which reads the chosen symbol through FSelectedIndex.
  FSelectedIndex = AIndex;
  BulletCharacterControlSelectedIndexChanged();
}

void TzaDiveDizuBulletedListDialogForm::BulletCharacterControlSelectedIndexChanged() {
  const TdxSymbolProperties& symbol = FSymbolListBoxes[FSelectedIndex]->Symbol();
  TdxBulletedListFormController& controller = GetController();
  // The character goes to the controller as the whole display format, while its font name goes to
  // the edited level. Both are needed, because the same character looks different in another font.
  controller.SetDisplayFormat(TdxString(1, symbol.UnicodeChar));
  TdxListLevel& level = controller.GetEditedLevel();
  InListModelUpdate(*level.GetDocumentModel(), [&] { level.GetCharacterProperties().SetFontName(symbol.FontName); });
}

void TzaDiveDizuBulletedListDialogForm::ApplySymbolProperties(const TdxSymbolProperties& ASymbol) {
  // Writes the shared table as well as the box, so the symbol is offered the next time too.
  TdxBulletedListFormHelper::SymbolsProperties()[FSelectedIndex] = ASymbol;
  FSymbolListBoxes[FSelectedIndex]->SetSymbol(ASymbol);
  // Selecting the same box again is what sends its new symbol to the controller and the level.
  ExchangeSelectedListBox(FSelectedIndex);
}

// Digits choose a box wherever the focus is, unless an edit takes them first.
void TzaDiveDizuBulletedListDialogForm::keyPressEvent(QKeyEvent* AEvent) {
  const int key = AEvent->key();
  // Masking the keypad flag lets digits from the numeric pad count as well. With Shift, Ctrl or
  // Alt held the key goes on to the base. Key_1 gives index 0 and Key_6 index 5.
  if (key >= Qt::Key_1 && key <= Qt::Key_6 &&
      (AEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    ExchangeSelectedListBox(key - Qt::Key_1);
    return;
  }
  TzaDiveDizuCustomNumberingListForm::keyPressEvent(AEvent);
}

// ---- the numbered forms ----

TzaDiveDizuCustomSimpleNumberingListForm::TzaDiveDizuCustomSimpleNumberingListForm(QWidget* AOwner)
    : TzaDiveDizuCustomNumberingListForm(AOwner),
      edtNumberFormat(new TdxNumberFormatEditor(this)),
      lblNumberFormat(new QLabel(this)),
      lblNumberStyle(new QLabel(this)),
      cmbDisplayFormat(new QComboBox(this)),
      edStart(new TdxSpinEdit(this)),
      cmbNumberingAlignment(new QComboBox(this)),
      FNumberFormatGrid(new QGridLayout()),
      FStartAtLabel(new QLabel(this)) {
  AddRow(FNumberFormatGrid, 0, lblNumberFormat, edtNumberFormat);
  AddRow(FNumberFormatGrid, 1, lblNumberStyle, cmbDisplayFormat);
  AddRow(FNumberFormatGrid, 2, FStartAtLabel, edStart);
  // Takes row 3 of the grid; the multi-level form continues with row 4.
  FNumberFormatGrid->addWidget(cmbNumberingAlignment, 3, 1);
  FNumberFormat = AddGroup(ContentLayout(), FNumberFormatGrid);
  // The handler sees keys before the editor acts on them, and its true result marks a key as dealt
  // with.
  edtNumberFormat->SetOnKeyDown([this](QKeyEvent& AEvent) { return NumberFormatKeyDown(AEvent); });
}

TzaDiveDizuCustomSimpleNumberingListForm::~TzaDiveDizuCustomSimpleNumberingListForm() {
  // The helper was built on a reference to the number format editor, so it is released while that
  // editor still exists; Qt deletes child widgets later, in the base destructors.
  FDisplayFormatHelper.reset();
}

TdxString TzaDiveDizuCustomSimpleNumberingListForm::GetNumberStyleCaption(TzaDiveDizuNumberingFormat AFormat) {
  const auto converter = TdxOrdinalBasedNumberConverter::CreateConverter(AFormat, English);
  // Shows the first three numbers of the style as its caption, for example "1,2,3..." for decimal.
  return Format(u"%s,%s,%s...", {converter->ConvertNumber(1), converter->ConvertNumber(2), converter->ConvertNumber(3)});
}

void TzaDiveDizuCustomSimpleNumberingListForm::ApplyLocalization() {
  FNumberFormat->setTitle(Text(szaDiveDizuCustomNumberingListNumberFormat));
  lblNumberFormat->setText(Text(szaDiveDizuCustomNumberingListNumberFormat) + QStringLiteral(":"));
  lblNumberStyle->setText(Text(szaDiveDizuCustomNumberingListNumberStyle));
  FStartAtLabel->setText(Text(szaDiveDizuCustomNumberingListStartAt));
  SetPositionCaptions(GetResString(szaDiveDizuCustomNumberingListNumberPosition),
                      GetResString(szaDiveDizuCustomNumberingListAlignedAt),
                      GetResString(szaDiveDizuCustomNumberingListTextPosition),
                      GetResString(szaDiveDizuCustomNumberingListIndentAt));
  // Items carry the enum value, and selection goes by that value, so their order can change
  // without touching the handlers.
  Populate(cmbNumberingAlignment, [](QComboBox& ACombo) {
    AddItemValue(&ACombo, GetResString(sdxParagraphAlignmentLeft), static_cast<int32_t>(TdxListNumberAlignment::Left));
    AddItemValue(&ACombo, GetResString(sdxParagraphAlignmentCenter),
                 static_cast<int32_t>(TdxListNumberAlignment::Center));
    AddItemValue(&ACombo, GetResString(sdxParagraphAlignmentRight), static_cast<int32_t>(TdxListNumberAlignment::Right));
  });
  Populate(cmbDisplayFormat, [](QComboBox& ACombo) {
    for (TzaDiveDizuNumberingFormat format : TdxOrdinalBasedNumberConverter::GetSupportNumberingFormat())
      AddItemValue(&ACombo, GetNumberStyleCaption(format), static_cast<int32_t>(format));
  });
}

void TzaDiveDizuCustomSimpleNumberingListForm::InitializeForm() {
  FIsCloseForm = true;
  // Needs the controller, which Initialize has created by now, and has to exist before the first
  // refill puts a format into the editor.
  FDisplayFormatHelper = std::make_unique<TdxDisplayFormatHelper>(*edtNumberFormat, GetController().EditedLevels());
}

void TzaDiveDizuCustomSimpleNumberingListForm::UpdateFormCore() {
  TzaDiveDizuCustomNumberingListForm::UpdateFormCore();
  TdxSimpleNumberingListController& controller = GetController();
  // Has to come before FormatValueChanged, which reads the chosen style back from this combo box.
  UpdateSelectedIndex(cmbDisplayFormat, static_cast<int32_t>(controller.Format()));
  UpdateSelectedIndex(cmbNumberingAlignment, static_cast<int32_t>(controller.Alignment()));
  edStart->SetValue(controller.Start());
  UpdateNumberFormat();
  // Handlers are detached during a refill, so this is called by hand to set the start bounds and
  // the validity flag for the style shown.
  FormatValueChanged();
}

void TzaDiveDizuCustomSimpleNumberingListForm::SubscribeControlsEvents() {
  TzaDiveDizuCustomNumberingListForm::SubscribeControlsEvents();
  connect(cmbDisplayFormat, &QComboBox::currentIndexChanged, this, [this] { FormatValueChanged(); });
  connect(cmbNumberingAlignment, &QComboBox::currentIndexChanged, this, [this] { AlignmentValueChanged(); });
  connect(EditOf(edStart), &QLineEdit::textChanged, this, [this] { StartValueChanged(); });
  edtNumberFormat->SetOnContentChanged([this] { DisplayFormatChanged(); });
}

void TzaDiveDizuCustomSimpleNumberingListForm::UnsubscribeControlsEvents() {
  TzaDiveDizuCustomNumberingListForm::UnsubscribeControlsEvents();
  disconnect(cmbDisplayFormat, nullptr, this, nullptr);
  disconnect(cmbNumberingAlignment, nullptr, this, nullptr);
  disconnect(EditOf(edStart), nullptr, this, nullptr);
  edtNumberFormat->SetOnContentChanged(nullptr);
}

void TzaDiveDizuCustomSimpleNumberingListForm::UpdateNumberFormat() {
  // Skipped until InitializeForm has made the helper.
  if (FDisplayFormatHelper) FDisplayFormatHelper->SetDisplayFormat(GetController().DisplayFormat());
}

std::unique_ptr<TdxOrdinalBasedNumberConverter> TzaDiveDizuCustomSimpleNumberingListForm::GetOrdinalNumberConverter(
    TzaDiveDizuNumberingFormat AFormat) {
  return TdxOrdinalBasedNumberConverter::CreateConverter(AFormat, English);
}

bool TzaDiveDizuCustomSimpleNumberingListForm::StartIsValid() const {
  return CheckIntegerText(FromDialogText(edStart->text()), edStart->MinValue(), edStart->MaxValue()).Valid;
}

void TzaDiveDizuCustomSimpleNumberingListForm::FormatValueChanged() {
  int32_t value = 0;
  // With no style selected, decimal is used.
  const auto format =
      TryGetItemValue(cmbDisplayFormat, value) ? static_cast<TzaDiveDizuNumberingFormat>(value) : TzaDiveDizuNumberingFormat::Decimal;
  // The controller gets the new style before UpdateNumberFormat runs below, so the editor is
  // refilled from current data.
  GetController().SetFormat(format);
  const auto converter = GetOrdinalNumberConverter(format);
  // The start number is a 32-bit integer, so wider converter limits are cut to that range: an
  // upper limit of 5000000000 would become 2147483647.
  edStart->SetBounds(static_cast<double>(std::max<int64_t>(converter->GetMinValue(), std::numeric_limits<int32_t>::min())),
                     static_cast<double>(std::min<int64_t>(converter->GetMaxValue(), std::numeric_limits<int32_t>::max())));
  {
    const QSignalBlocker blocker(EditOf(edStart));
    // Writes the text again now that the bounds have changed. The blocker keeps StartValueChanged
    // from running in the middle; validity is worked out once, below.
    edStart->SetText(edStart->text());
  }
  FIsCloseForm = StartIsValid();
  UpdateNumberFormat();
}

void TzaDiveDizuCustomSimpleNumberingListForm::StartValueChanged() {
  FIsCloseForm = StartIsValid();
  // While the text fails the check, the controller keeps its last valid start and FIsCloseForm
  // holds the dialog open. It also means toInt() is reached only with text that passed.
  if (!FIsCloseForm) return;
  GetController().SetStart(edStart->text().toInt());
  UpdateNumberFormat();
}

void TzaDiveDizuCustomSimpleNumberingListForm::AlignmentValueChanged() {
  int32_t value = 0;
  GetController().SetAlignment(TryGetItemValue(cmbNumberingAlignment, value) ? static_cast<TdxListNumberAlignment>(value)
                                                                             : TdxListNumberAlignment::Left);
}

void TzaDiveDizuCustomSimpleNumberingListForm::DisplayFormatChanged() {
  // The helper isn't tested for null because this handler is attached by the first refill, which
  // comes after InitializeForm has created it.
  GetController().SetDisplayFormat(FDisplayFormatHelper->GetDisplayFormatString());
}

bool TzaDiveDizuCustomSimpleNumberingListForm::NumberFormatKeyDown(QKeyEvent& AEvent) {
  // The keypad's Enter key carries the keypad flag, so it is masked out to let that key work like
  // Return.
  const Qt::KeyboardModifiers modifiers = AEvent.modifiers() & ~Qt::KeypadModifier;
  const int key = AEvent.key();
  // Qt reports Shift+Tab as Key_Backtab, so both keys are accepted with or without Shift. Ctrl+Tab
  // fails this test and the next one, and is left to the editor.
  if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    // Only a plain Tab goes forward; Backtab, or Tab with Shift, goes back.
    ChangeFocus(key == Qt::Key_Tab && modifiers == Qt::NoModifier);
    return true;
  }
  if (modifiers != Qt::NoModifier) return false;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ApplyChanges();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    default:
      return false;
  }
}

// The editor's key handler takes Tab for itself, so Qt's own tab order doesn't apply there and the
// next control is named by hand.
void TzaDiveDizuCustomSimpleNumberingListForm::ChangeFocus(bool AForward) {
  (AForward ? btnFont : btnCancel)->setFocus();
}

// Enter in the number-format editor: nothing while the start number is out of range.
void TzaDiveDizuCustomSimpleNumberingListForm::ApplyChanges() {
  if (FIsCloseForm) TzaDiveDizuCustomNumberingListForm::ApplyChanges();
}

// OK with an invalid start number reports its range and keeps the dialog open.
void TzaDiveDizuCustomSimpleNumberingListForm::TryClose() {
  if (!FIsCloseForm) {
    DoValidate(edStart);
    return;
  }
  // Reached with a valid start number, so the position edits are checked second and then the
  // dialog closes.
  TzaDiveDizuCustomNumberingListForm::TryClose();
}

std::unique_ptr<TdxFormController> TzaDiveDizuSimpleNumberingListDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // Throws std::bad_cast when the parameters aren't of the numbered kind.
  return std::make_unique<TdxSimpleNumberingListController>(
      dynamic_cast<const TdxSimpleNumberingListFormControllerParameters&>(AParameters));
}

void TzaDiveDizuSimpleNumberingListDialogForm::ApplyLocalization() {
  TzaDiveDizuCustomSimpleNumberingListForm::ApplyLocalization();
  setWindowTitle(Text(szaDiveDizuSimpleNumberingListDialogForm));
}

// ---- Customize Outline Numbered List ----

TzaDiveDizuMultiLevelNumberingListDialogForm::TzaDiveDizuMultiLevelNumberingListDialogForm(QWidget* AOwner)
    : TzaDiveDizuCustomSimpleNumberingListForm(AOwner),
      lbBoxLevel(new QListWidget(this)),
      cmbFollowNumber(new QComboBox(this)),
      FLevelLabel(new QLabel(this)),
      FFollowNumberLabel(new QLabel(this)) {
  // Items read 1 upwards, but the row number is what the controller gets as level index: the item
  // "1" is row 0 and level 0.
  for (int32_t i = 1; i <= TdxAbstractNumberingList::LevelCount; ++i) {
    auto* item = new QListWidgetItem(QString::number(i), lbBoxLevel);
    item->setSizeHint(QSize(24, 15));
  }
  auto* levels = new QVBoxLayout();
  FLevelLabel->setBuddy(lbBoxLevel);
  levels->addWidget(FLevelLabel);
  levels->addWidget(lbBoxLevel);
  lbBoxLevel->setFixedWidth(48);
  // The base constructor has already added the number format group, so inserting at 0 places the
  // level list to its left.
  ContentLayout()->insertLayout(0, levels);
  NumberFormatGrid()->addWidget(FFollowNumberLabel, 4, 0);
  NumberFormatGrid()->addWidget(cmbFollowNumber, 4, 1);
  FFollowNumberLabel->setBuddy(cmbFollowNumber);
}

std::unique_ptr<TdxFormController> TzaDiveDizuMultiLevelNumberingListDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // Accepts the same parameter type as the simple numbered form but builds the controller that can
  // switch between levels.
  return std::make_unique<TdxMultiLevelNumberingListFormController>(
      dynamic_cast<const TdxSimpleNumberingListFormControllerParameters&>(AParameters));
}

void TzaDiveDizuMultiLevelNumberingListDialogForm::ApplyLocalization() {
  // The base sets its own captions first; the group title and the format label are then replaced
  // below.
  TzaDiveDizuCustomSimpleNumberingListForm::ApplyLocalization();
  setWindowTitle(Text(szaDiveDizuMultiLevelNumberingListDialogForm));
  // The ampersand is removed so that the group title doesn't claim a keyboard mnemonic.
  NumberFormatGroup()->setTitle(Text(szaDiveDizuCustomNumberingListNumberFormat).remove(QLatin1Char('&')));
  lblNumberFormat->setText(Text(szaDiveDizuCustomNumberingListDisplayFormat));
  FLevelLabel->setText(Text(szaDiveDizuMultiLevelNumberingListDialogLevel));
  FFollowNumberLabel->setText(Text(szaDiveDizuMultiLevelNumberingListDialogFollowNumberWith));
  // Clearing the items loses the selection, so the index is kept, with -1 turned into 0 for the
  // first fill.
  const int32_t index = std::max(cmbFollowNumber->currentIndex(), 0);
  // Stays in force to the end of the method, so restoring the index is silent too and the
  // separator in the controller isn't written.
  const QSignalBlocker blocker(cmbFollowNumber);
  cmbFollowNumber->clear();
  cmbFollowNumber->addItem(Text(szaDiveDizuMultiLevelNumberingListFollowNumberTabCharacter));
  cmbFollowNumber->addItem(Text(szaDiveDizuMultiLevelNumberingListFollowNumberSpace));
  cmbFollowNumber->addItem(Text(szaDiveDizuMultiLevelNumberingListFollowNumberNothing));
  cmbFollowNumber->setCurrentIndex(index);
}

void TzaDiveDizuMultiLevelNumberingListDialogForm::UpdateFormCore() {
  TzaDiveDizuCustomSimpleNumberingListForm::UpdateFormCore();
  // Relies on the handlers being detached. Otherwise moving the row would start
  // LevelSelectedIndexChanged, which refills the form again.
  lbBoxLevel->setCurrentRow(GetController().EditedLevelIndex());
  const char16_t separator = GetController().Separator();
  // A separator that is neither a tab nor a space shows as the third item.
  cmbFollowNumber->setCurrentIndex(separator == u'\t' ? 0 : separator == u' ' ? 1 : 2);
}

void TzaDiveDizuMultiLevelNumberingListDialogForm::SubscribeControlsEvents() {
  TzaDiveDizuCustomSimpleNumberingListForm::SubscribeControlsEvents();
  connect(lbBoxLevel, &QListWidget::currentRowChanged, this, [this] { LevelSelectedIndexChanged(); });
  connect(cmbFollowNumber, &QComboBox::currentIndexChanged, this, [this] { FollowNumberChanged(); });
}

void TzaDiveDizuMultiLevelNumberingListDialogForm::UnsubscribeControlsEvents() {
  TzaDiveDizuCustomSimpleNumberingListForm::UnsubscribeControlsEvents();
  disconnect(lbBoxLevel, nullptr, this, nullptr);
  disconnect(cmbFollowNumber, nullptr, this, nullptr);
}

// The edits of the level left go into the private list before the next is shown.
void TzaDiveDizuMultiLevelNumberingListDialogForm::LevelSelectedIndexChanged() {
  const int32_t level = lbBoxLevel->currentRow();
  // The list reports -1 when it has no current row, and that is no valid level.
  if (level < 0) return;
  // Calls the controller's method, not the form's, so the values are applied without closing the
  // dialog. It must precede SetEditedLevelIndex, or they would go to the wrong level.
  GetController().ApplyChanges();
  GetController().SetEditedLevelIndex(level);
  // Refills the controls for the new level. A start number that failed its check was not passed to
  // the controller, so its text is simply replaced.
  UpdateForm();
}

void TzaDiveDizuMultiLevelNumberingListDialogForm::FollowNumberChanged() {
  // The order must match the items added in ApplyLocalization and the mapping in UpdateFormCore.
  // The null character stands for no separator.
  static constexpr char16_t Separators[] = {u'\t', u' ', u'\0'};
  const int32_t index = cmbFollowNumber->currentIndex();
  if (index >= 0 && index < 3) GetController().SetSeparator(Separators[index]);
}

void TzaDiveDizuMultiLevelNumberingListDialogForm::ChangeFocus(bool AForward) {
  // Replaces the base's targets: forward leads to the number style and back to the level list.
  if (AForward)
    cmbDisplayFormat->setFocus();
  else
    lbBoxLevel->setFocus();
}
