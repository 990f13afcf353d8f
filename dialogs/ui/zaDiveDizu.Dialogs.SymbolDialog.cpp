/*
 * Lets the user pick a character by font, by cell or by decimal code, and keeps the three controls
 * and the controller in step. UpdateFormCore fills the controls from the controller; after that,
 * each user change goes through one handler that updates the other controls and the controller.
 * Since those updates raise change events of their own, the handlers run only while
 * FEventsAttached is set. ApplyChanges has the controller apply the choice and closes the dialog.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SymbolDialog.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.FontEditors.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SymbolListBox.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "commands/zaDiveDizu.Commands.Base.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void TdxCharacterCodeEdit::keyPressEvent(QKeyEvent* AEvent) {
  // Accepting the event without passing it on stops it here, so the character is neither typed nor
  // offered to the dialog.
  if (IsTypedNonDigit(*AEvent)) return AEvent->accept();
  QLineEdit::keyPressEvent(AEvent);
}

namespace {

// The caption stays blank until ApplyLocalization sets its text. A width of 0 leaves it at its
// natural size.
QLabel* AddCaptionedControl(QHBoxLayout& ARow, QWidget* AControl, int32_t ACaptionWidth) {
  auto* caption = new QLabel();
  caption->setBuddy(AControl);
  if (ACaptionWidth > 0) caption->setFixedWidth(ACaptionWidth);
  ARow.addWidget(caption);
  ARow.addWidget(AControl);
  return caption;
}

QPushButton* AddButton(QHBoxLayout& ARow, const char* AName) {
  auto* button = new QPushButton();
  button->setObjectName(QString::fromLatin1(AName));
  button->setFixedSize(75, 25);
  ARow.addWidget(button);
  return button;
}

}  // namespace

TzaDiveDizuSymbolDialogForm::TzaDiveDizuSymbolDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      FFont(new TzaDiveDizuFontNameComboBox()),
      FSymbolList(new TdxSymbolListBox()),
      FCharacterCode(new TdxCharacterCodeEdit()) {
  // This replaces the whole flag set, so hints that are not listed, such as the context help
  // button, are left out.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(QFont(QStringLiteral("Arial")));
  LayoutRoot()->setSizeConstraint(QLayout::SetDefaultConstraint);
  FFont->setObjectName(QStringLiteral("cmbFont"));
  FFont->setFixedWidth(165);
  FFont->Properties().FontPreviewVisible = false;
  FSymbolList->setObjectName(QStringLiteral("lbSymbolList"));
  FSymbolList->SetCellHeight(33);
  FCharacterCode->setObjectName(QStringLiteral("edtCharacterCode"));
  FCharacterCode->setFixedWidth(52);

  auto* top = new QHBoxLayout();
  FFontLabel = AddCaptionedControl(*top, FFont, 68);
  top->addStretch(1);
  LayoutRoot()->addLayout(top);
  // Stretch 1 gives the grid the extra height when the dialog is enlarged.
  LayoutRoot()->addWidget(FSymbolList, 1);
  auto* bottom = new QHBoxLayout();
  FCharacterCodeLabel = AddCaptionedControl(*bottom, FCharacterCode, 0);
  bottom->addStretch(1);
  FOk = AddButton(*bottom, "btnOk");
  FCancel = AddButton(*bottom, "btnCancel");
  LayoutRoot()->addLayout(bottom);
  FOk->setDefault(true);
  FOk->setAutoDefault(true);
  FCancel->setAutoDefault(false);

  connect(FOk, &QPushButton::clicked, this, [this] { ApplyChanges(); });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  // These connections last as long as the form; FEventsAttached decides whether an event is acted
  // on, so subscribing only flips a flag.
  connect(FCharacterCode, &QLineEdit::textChanged, this, [this] {
    if (FEventsAttached) CharacterCodeChanged();
  });
  FFont->OnChange = [this] {
    if (FEventsAttached) FontChanged();
  };
  FSymbolList->OnSelectedIndexSymbolChanged = [this] {
    if (FEventsAttached) SelectedIndexSymbolChanged();
  };
  FSymbolList->OnDblClick = [this] {
    if (FEventsAttached) ApplyChanges();
  };
  setMinimumSize(527, 261);
  resize(535, 316);
}

const TdxFormControllerParameters& TzaDiveDizuSymbolDialogForm::GetControllerParameters() const {
  return GetController()->Parameters();
}

TzaDiveDizuInsertSymbolController* TzaDiveDizuSymbolDialogForm::GetController() const {
  return static_cast<TzaDiveDizuInsertSymbolController*>(Controller());
}

std::unique_ptr<TdxFormController> TzaDiveDizuSymbolDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The parameters arrive as their base type, so a wrong kind is turned away here before it is
  // dereferenced.
  const auto* parameters = dynamic_cast<const TzaDiveDizuInsertSymbolControllerParameters*>(&AParameters);
  if (!parameters) TzaDiveDizuExceptions::ThrowInternalException();
  return std::make_unique<TzaDiveDizuInsertSymbolController>(*parameters);
}

void TzaDiveDizuSymbolDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuSymbolDialogForm));
  FFontLabel->setText(DialogText(szaDiveDizuSymbolDialogFont));
  FCharacterCodeLabel->setText(DialogText(szaDiveDizuSymbolDialogCharacterCode));
  FOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  FCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
}

void TzaDiveDizuSymbolDialogForm::UpdateFormCore() {
  TzaDiveDizuInsertSymbolController& controller = *GetController();
  FFont->SetFontName(controller.FontName());
  // The font must come first, because SetSelectedChar looks the character up among the current
  // font's cells and falls back to the first one. The code is then read back from the grid, so the
  // box shows what is really selected.
  FSymbolList->SetFontName(controller.FontName());
  FSymbolList->SetSelectedChar(controller.UnicodeChar());
  ChangeCharacterCode(FSymbolList->GetSelectedCharCode());
}

void TzaDiveDizuSymbolDialogForm::SubscribeControlsEvents() { FEventsAttached = true; }

// This is a flag and not a count, so a single SubscribeControlsEvents turns the events on again
// after any number of calls.
void TzaDiveDizuSymbolDialogForm::UnsubscribeControlsEvents() { FEventsAttached = false; }

void TzaDiveDizuSymbolDialogForm::ChangeCharacterCode(uint16_t ACode) {
  FCharacterCode->setText(QString::number(ACode));
}

void TzaDiveDizuSymbolDialogForm::ApplyChanges() {
  GetController()->ApplyChanges();
  accept();
}

void TzaDiveDizuSymbolDialogForm::FontChanged() {
  const TdxString name = FFont->GetFontName();
  // Refilling the grid raises SelectedIndexSymbolChanged when the font has characters, and that
  // updates the code box. For a font with none, GetSelectedChar gives 0.
  FSymbolList->SetFontName(name);
  GetController()->SetFontName(name);
  GetController()->SetUnicodeChar(FSymbolList->GetSelectedChar());
}

void TzaDiveDizuSymbolDialogForm::SelectedIndexSymbolChanged() {
  // Otherwise the new text in the code box would come back through CharacterCodeChanged.
  // TdxFinally attaches the events again on every way out, exceptions included.
  UnsubscribeControlsEvents();
  TdxFinally attach([this] { SubscribeControlsEvents(); });
  GetController()->SetUnicodeChar(FSymbolList->GetSelectedChar());
  ChangeCharacterCode(FSymbolList->GetSelectedCharCode());
}

void TzaDiveDizuSymbolDialogForm::CharacterCodeChanged() {
  bool ok = false;
  const int32_t code = FCharacterCode->text().toInt(&ok, 10);
  // Half-typed or unusable input leaves the selection alone: 65 selects "A" if the font has it,
  // while an empty box, 0 or 70000 changes nothing.
  if (!ok || code <= 0 || code > 0xFFFF || !FSymbolList->IsCodeChar(static_cast<uint16_t>(code))) return;
  // With events on, the grid's notification would rewrite the box during typing, turning "065"
  // into "65".
  UnsubscribeControlsEvents();
  TdxFinally attach([this] { SubscribeControlsEvents(); });
  FSymbolList->SetSelectedCharCode(static_cast<uint16_t>(code));
  GetController()->SetUnicodeChar(FSymbolList->GetSelectedChar());
}

void RegisterSymbolDialogForm() {
  RegisterDialogForm<TzaDiveDizuSymbolDialogForm>(TdxDiveDizuDialog::Symbol);
}
