/*
 * Runs find and replace from a window with two pages in front of one controller. Each page has its
 * own editors, while the options and buttons hang on shared QAction objects, so a state set on one
 * page shows on the other. Typed text flows through the change handlers into the controller, and
 * the buttons then tell it to work with what it holds. Remembered texts and the window position
 * sit in static members, so the next form picks them up until ResetSession() clears them.
 * CreateControls() has to make the actions first, since the pages and buttons bind to them.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.FindAndReplace.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

// ---- TdxMRUEdit ----

TdxMRUEdit::TdxMRUEdit(QWidget* AParent)
    : QWidget(AParent), FComboBox(new QComboBox(this)), FEllipsisButton(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  FComboBox->setEditable(true);
  // The list follows the confirmations below, not the combo box's own insertion.
  FComboBox->setInsertPolicy(QComboBox::NoInsert);
  FComboBox->setMinimumWidth(240);
  FComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FEllipsisButton->setText(QStringLiteral("..."));
  layout->addWidget(FComboBox);
  layout->addWidget(FEllipsisButton);
  // Focus given to the whole widget lands in the combo box; UpdateActivePage() counts on this when
  // it calls setFocus().
  setFocusProxy(FComboBox);
  // Fires for typed text and for text set by code, so SetText() reaches the change handler too.
  QObject::connect(FComboBox, &QComboBox::editTextChanged, this, [this] {
    if (FOnChange) FOnChange();
  });
  // textEdited comes from the user's typing alone, so text put in by code does not count as an
  // entry to confirm.
  QObject::connect(FComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] { FEdited = true; });
  // editingFinished comes on Enter and on loss of focus, the two ways of confirming an entry.
  QObject::connect(FComboBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { Confirm(); });
  QObject::connect(FEllipsisButton, &QToolButton::clicked, this, [this] {
    if (FOnButtonClick) FOnButtonClick();
  });
}

TdxString TdxMRUEdit::Text() const { return FromDialogText(FComboBox->currentText()); }

void TdxMRUEdit::SetText(const TdxString& AText) { FComboBox->setEditText(ToDialogText(AText)); }

QStringList TdxMRUEdit::Items() const {
  QStringList items;
  for (int i = 0; i < FComboBox->count(); ++i) items << FComboBox->itemText(i);
  return items;
}

// Puts a text first in the drop-down list, whether it was there or not. With the list c, b, a and
// the text a, the index is 2: that row is removed and the list becomes a, c, b. An index of -1
// means a new text, which is just inserted.
void TdxMRUEdit::MoveToTop(const QString& AText) {
  // Case matters here, so "Word" and "word" are two entries.
  const int index = FComboBox->findText(AText, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index == 0) return;
  // Changing the list must not change the text being edited.
  const QString text = FComboBox->currentText();
  // The edit text changes for a moment below; the blocker keeps FOnChange from hearing of it.
  const QSignalBlocker blocker(FComboBox);
  if (index > 0) FComboBox->removeItem(index);
  FComboBox->insertItem(0, AText);
  // Dropping the current row empties the edit field, which is why the saved text is put back
  // afterwards.
  FComboBox->setCurrentIndex(-1);
  FComboBox->setEditText(text);
}

// The argument false moves the cursor without selecting the text.
void TdxMRUEdit::SetCaretAtEnd() { FComboBox->lineEdit()->end(false); }

void TdxMRUEdit::Confirm() {
  if (!FEdited) return;
  // Cleared at once, so that Enter followed by a loss of focus handles the same entry only once.
  FEdited = false;
  const QString text = FComboBox->currentText();
  if (text.isEmpty()) return;
  // Has to be found out before MoveToTop(), which inserts the text and would make every entry look
  // known. A known text just moves up; the handler hears of new ones alone.
  const bool isNew = FComboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
  MoveToTop(text);
  if (isNew && FOnAddingMRUItem) FOnAddingMRUItem(FromDialogText(text));
}

// ---- the expression menus ----

void TdxInsertRegexItemCommand::ForceExecute(IdxCommandUIState*) {
  // The commands of the search menu are built without an editor and receive one before the menu
  // opens.
  if (!FEditor) return;
  // The piece goes to the end of the text, wherever the cursor stands. Setting the text runs the
  // change handler, so the controller gets the new expression as well.
  FEditor->SetText(FEditor->Text() + FInsertStr);
  FEditor->SetCaretAtEnd();
}

// The base class is initialized before the member, so the caption is read from ACommand before the
// move empties it.
TInsertRegexMenuItem::TInsertRegexMenuItem(std::unique_ptr<TdxInsertRegexItemCommand> ACommand, QObject* AParent)
    : QAction(ToDialogText(ACommand->MenuCaption()), AParent), FItemCommand(std::move(ACommand)) {
  QObject::connect(this, &QAction::triggered, this, [this] { Click(); });
}

void TInsertRegexMenuItem::Click() {
  if (isEnabled()) FItemCommand->Execute();
}

// The menu becomes the parent of the item, and the item owns its command, so both go when the menu
// does.
TInsertRegexMenuItem* TSearchTextDialogPopupMenuHelper::AddMenuItem(QMenu& AMenu, TdxMRUEdit* AEditor,
                                                                    const TdxString& ACaption,
                                                                    const TdxString& AInsertStr, bool AShowInsertStr) {
  // QMenu draws what follows a tab in its shortcut column, which puts the inserted piece in line
  // to the right of the caption.
  const TdxString caption = AShowInsertStr ? Format(u"%s\t%s", {ACaption, AInsertStr}) : ACaption;
  auto command = std::make_unique<TdxInsertRegexItemCommand>(caption, AInsertStr);
  command->SetEditor(AEditor);
  auto* item = new TInsertRegexMenuItem(std::move(command), &AMenu);
  AMenu.addAction(item);
  return item;
}

void TSearchTextDialogPopupMenuHelper::AddMenuSeparator(QMenu& AMenu) { AMenu.addSeparator(); }

void TSearchTextDialogPopupMenuHelper::Popup(QMenu& AMenu, QWidget& AControl) {
  // popup() returns at once and does not wait for a choice; the chosen item acts later through its
  // triggered signal.
  AMenu.popup(AControl.mapToGlobal(AControl.rect().topRight()));
}

// ---- TzaDiveDizuSearchTextDialogForm ----

std::vector<TdxString> TzaDiveDizuSearchTextDialogForm::FSearchStrings;
// Like the search strings, these grow at the back: the last element is the newest, and the combo
// boxes are filled from the back.
std::vector<TdxString> TzaDiveDizuSearchTextDialogForm::FReplaceStrings;
// INT_MIN in both coordinates stands for no position yet; (0, 0) or a negative value would not do,
// as these are real positions on some screens.
QPoint TzaDiveDizuSearchTextDialogForm::FFormPreviousLocation(INT_MIN, INT_MIN);

namespace {

using P = TdxSearchFormActivePage;

// One row of the search menu. Caption points to the resource, so its text is looked up when the
// menu is built and not when this table is initialized.
struct TRegexPiece {
  const TdxResourceString* Caption;
  const char16_t* InsertStr;
  bool SeparatorBefore;
};

// The search menu's pieces in their order.
const TRegexPiece GSearchPieces[] = {
    {&szaDiveDizuSearchTextDialogAnySingleCharacter, u".", false},
    {&szaDiveDizuSearchTextDialogZeroOrMore, u"*", false},
    {&szaDiveDizuSearchTextDialogOneOrMore, u"+", false},
    {&szaDiveDizuSearchTextDialogBeginningOfLine, u"^", false},
    {&szaDiveDizuSearchTextDialogEndOfLine, u"$", true},
    {&szaDiveDizuSearchTextDialogBeginningOfWord, u"\\b", false},
    {&szaDiveDizuSearchTextDialogAnyOneCharacterInTheSet, u"[ ]", false},
    {&szaDiveDizuSearchTextDialogAnyOneCharacterNotInTheSet, u"[^]", true},
    {&szaDiveDizuSearchTextDialogOr, u"|", false},
    {&szaDiveDizuSearchTextDialogEscapeSpecialCharacter, u"\\", false},
    {&szaDiveDizuSearchTextDialogTagExpression, u"( )", false},
    {&szaDiveDizuSearchTextDialogWordCharacter, u"\\w", false},
    {&szaDiveDizuSearchTextDialogSpaceOrTab, u"\\s", true},
    {&szaDiveDizuSearchTextDialogInteger, u"\\d", false},
};

// The replace menu offers $1 to $9.
constexpr int32_t GTaggedExpressionCount = 9;


}  // namespace

TzaDiveDizuSearchTextDialogForm::TzaDiveDizuSearchTextDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner) {
  CreateControls();
}

TzaDiveDizuSearchTextDialogForm::~TzaDiveDizuSearchTextDialogForm() = default;

// Turns the INT_MIN mark into nullopt, so that callers need not know about it.
std::optional<QPoint> TzaDiveDizuSearchTextDialogForm::FormPreviousLocation() {
  if (FFormPreviousLocation == QPoint(INT_MIN, INT_MIN)) return std::nullopt;
  return FFormPreviousLocation;
}

void TzaDiveDizuSearchTextDialogForm::ResetSession() {
  FSearchStrings.clear();
  FReplaceStrings.clear();
  FFormPreviousLocation = QPoint(INT_MIN, INT_MIN);
}

// ---- the controls ----

QAction* TzaDiveDizuSearchTextDialogForm::CreateAction(bool ACheckable, std::function<void()> AHandler) {
  auto* action = new QAction(this);
  action->setCheckable(ACheckable);
  // A checkable action has switched by the time triggered arrives, so a handler reads the new
  // state. setChecked() emits toggled but not triggered, which lets UpdateActivePage() set the
  // options without writing them back to the controller.
  connect(action, &QAction::triggered, this, [AHandler] { AHandler(); });
  return action;
}

// The box runs its action, which toggles itself; the action's state shows in every
// box bound to it.
QCheckBox* TzaDiveDizuSearchTextDialogForm::CreateOptionBox(QAction* AAction) {
  auto* box = new QCheckBox(this);
  // The click has already switched this box; trigger() then switches the action, and its toggled
  // signal brings the box on the other page to the same state.
  connect(box, &QCheckBox::clicked, AAction, [AAction] { AAction->trigger(); });
  connect(AAction, &QAction::toggled, box, [box](bool AChecked) {
    const QSignalBlocker blocker(box);
    box->setChecked(AChecked);
  });
  // The boxes are created without text and receive it when ApplyLocalization() sets the action's.
  connect(AAction, &QAction::changed, box, [box, AAction] { box->setText(AAction->text()); });
  return box;
}

// The button copies enabled state and text from the action on each change. Nothing is copied at
// the time of binding, so the button keeps Qt's defaults until the action first changes.
void TzaDiveDizuSearchTextDialogForm::BindButton(QPushButton* AButton, QAction* AAction) {
  connect(AButton, &QPushButton::clicked, AAction, [AAction] { AAction->trigger(); });
  connect(AAction, &QAction::changed, AButton, [AButton, AAction] {
    AButton->setEnabled(AAction->isEnabled());
    AButton->setText(AAction->text());
  });
}

void TzaDiveDizuSearchTextDialogForm::CreateControls() {
  // The lambda captures the form and not the action, so aMatchCase is read on a click, long after
  // this assignment is done.
  aMatchCase = CreateAction(true, [this] { Controller()->SetCaseSensitive(aMatchCase->isChecked()); });
  aFindWholeWord = CreateAction(true, [this] { Controller()->SetFindWholeWord(aFindWholeWord->isChecked()); });
  // Besides telling the controller, this switches the "..." buttons, whose menus insert pieces of
  // expressions.
  aRegex = CreateAction(true, [this] {
    Controller()->SetRegularExpression(aRegex->isChecked());
    RegExButtonsEnabled(aRegex->isChecked());
  });
  aFindNext = CreateAction(false, [this] { FindNext(); });
  aReplaceNext = CreateAction(false, [this] { ReplaceNext(); });
  aReplaceAll = CreateAction(false, [this] { ReplaceAll(); });
  pmSearchRegex = new QMenu(this);
  pmReplaceRegex = new QMenu(this);

  lcgTabControl = new QTabWidget(this);
  lcgFind = CreateFindPage();
  lcgReplace = CreateReplacePage();
  // Tab indexes are cast to TdxSearchFormActivePage and back, so the order of these two calls must
  // agree with the enum's values.
  lcgTabControl->addTab(lcgFind, QString());
  lcgTabControl->addTab(lcgReplace, QString());
  LayoutRoot()->addWidget(lcgTabControl);
  LayoutRoot()->addWidget(CreateButtons());
  // Connected after the tabs and buttons exist: adding the first tab already changes the current
  // index, and TabChanged() would then touch buttons not yet created. The first state is set by
  // the direct call at the end instead.
  connect(lcgTabControl, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
  SubscribeEditors();
  RefreshReplaceButtons();
}

QWidget* TzaDiveDizuSearchTextDialogForm::CreateFindPage() {
  auto* page = new QWidget(this);
  auto* layout = new QFormLayout(page);
  edFndSearchString = new TdxMRUEdit(page);
  cmbFndFindDirection = new QComboBox(page);
  cbFndMatchCase = CreateOptionBox(aMatchCase);
  cbFndFindWholeWord = CreateOptionBox(aFindWholeWord);
  chbFndRegex = CreateOptionBox(aRegex);
  layout->addRow(DialogText(szaDiveDizuSearchTextDialogSearchString), edFndSearchString);
  layout->addRow(DialogText(szaDiveDizuSearchTextDialogDirection), cmbFndFindDirection);
  for (QCheckBox* box : {cbFndMatchCase, cbFndFindWholeWord, chbFndRegex}) layout->addRow(box);
  return page;
}

QWidget* TzaDiveDizuSearchTextDialogForm::CreateReplacePage() {
  auto* page = new QWidget(this);
  auto* layout = new QFormLayout(page);
  edRplSearchString = new TdxMRUEdit(page);
  edRplReplaceString = new TdxMRUEdit(page);
  cmbRplFindDirection = new QComboBox(page);
  cbRplMatchCase = CreateOptionBox(aMatchCase);
  cbRplFindWholeWord = CreateOptionBox(aFindWholeWord);
  cbRplRegex = CreateOptionBox(aRegex);
  layout->addRow(DialogText(szaDiveDizuSearchTextDialogSearchString), edRplSearchString);
  layout->addRow(DialogText(szaDiveDizuSearchTextDialogRplReplaceString), edRplReplaceString);
  layout->addRow(DialogText(szaDiveDizuSearchTextDialogDirection), cmbRplFindDirection);
  for (QCheckBox* box : {cbRplMatchCase, cbRplFindWholeWord, cbRplRegex}) layout->addRow(box);
  return page;
}

QWidget* TzaDiveDizuSearchTextDialogForm::CreateButtons() {
  auto* buttons = new QWidget(this);
  auto* layout = new QHBoxLayout(buttons);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch();
  btnReplaceNext = new QPushButton(buttons);
  btnReplaceAll = new QPushButton(buttons);
  btnFindNext = new QPushButton(buttons);
  btnCancel = new QPushButton(buttons);
  BindButton(btnReplaceNext, aReplaceNext);
  BindButton(btnReplaceAll, aReplaceAll);
  BindButton(btnFindNext, aFindNext);
  btnFindNext->setDefault(true);
  // reject() leads to done(), so Cancel stores the position and runs OnClose like any other way of
  // closing the dialog.
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
  for (QPushButton* button : {btnReplaceNext, btnReplaceAll, btnFindNext, btnCancel}) {
    // The dialog keeps its size on both pages.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    // An auto-default button takes over the default role when it has the focus; switched off, the
    // role stays with btnFindNext.
    button->setAutoDefault(false);
    layout->addWidget(button);
  }
  return buttons;
}

// The connections stay for the form's life: filling the form runs the change handlers,
// which is how the controller receives the texts.
void TzaDiveDizuSearchTextDialogForm::SubscribeEditors() {
  // Each lambda captures its own editor, so both pages share the handlers and these still know
  // which editor called.
  for (TdxMRUEdit* edit : {edFndSearchString, edRplSearchString}) {
    edit->SetOnChange([this, edit] { SearchStringChanged(*edit); });
    edit->SetOnAddingMRUItem([this](const TdxString& AText) { SearchStringAddingMRUItem(AText); });
    edit->SetOnButtonClick([this, edit] { SearchStringButtonClick(*edit); });
  }
  edRplReplaceString->SetOnChange([this] { ReplaceStringChanged(); });
  edRplReplaceString->SetOnAddingMRUItem([this](const TdxString& AText) { ReplaceStringAddingMRUItem(AText); });
  edRplReplaceString->SetOnButtonClick([this] { ReplaceStringButtonClick(); });
  for (QComboBox* combo : {cmbFndFindDirection, cmbRplFindDirection})
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
      // The index is -1 while a combo box is empty, and the signal may come before there is a
      // controller. The row number is used as the enum value, so PopulateDirection() must add the
      // directions in the enum's order.
      if (AIndex >= 0 && Controller()) Controller()->SetDirection(static_cast<TdxTextSearchDirection>(AIndex));
    });
}

// ---- as the control sees it ----

void TzaDiveDizuSearchTextDialogForm::Initialize(const TdxFormControllerParameters& AParameters) {
  // Filled before the base class runs, because GetControllerParameters() dereferences it. The
  // static_cast makes no check: the caller has to pass TdxSearchFormControllerParameters.
  FParameters.emplace(static_cast<const TdxSearchFormControllerParameters&>(AParameters));
  TzaDiveDizuCustomDialogForm::Initialize(AParameters);
}

const TdxFormControllerParameters& TzaDiveDizuSearchTextDialogForm::GetControllerParameters() const {
  return *FParameters;
}

// show() does nothing for a window that is already open; raising and activating it brings it back
// to the front.
void TzaDiveDizuSearchTextDialogForm::Show() {
  show();
  raise();
  activateWindow();
}

void TzaDiveDizuSearchTextDialogForm::SetActivePage(TdxSearchFormActivePage AValue) {
  // The page is stored in the parameters as well as shown, so GetControllerParameters() reports
  // the same page as the tab set here.
  FParameters->Values = AValue;
  lcgTabControl->setCurrentIndex(static_cast<int>(AValue));
}

TdxSearchFormActivePage TzaDiveDizuSearchTextDialogForm::GetActivePage() const {
  // currentIndex() is -1 when there is no current tab; the first page stands in for it.
  return static_cast<TdxSearchFormActivePage>(std::max(lcgTabControl->currentIndex(), 0));
}

TdxFindAndReplaceFormController* TzaDiveDizuSearchTextDialogForm::Controller() const {
  return static_cast<TdxFindAndReplaceFormController*>(TzaDiveDizuCustomDialogForm::Controller());
}

std::unique_ptr<TdxFormController> TzaDiveDizuSearchTextDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // A wrong parameter type ends in std::bad_cast here.
  return std::make_unique<TdxFindAndReplaceFormController>(
      dynamic_cast<const TdxSearchFormControllerParameters&>(AParameters));
}

// ---- texts and first filling ----

void TzaDiveDizuSearchTextDialogForm::ApplyLocalization() {
  setWindowTitle(DialogText(szaDiveDizuSearchTextDialogForm));
  lcgTabControl->setTabText(0, DialogText(szaDiveDizuSearchTextDialogFind));
  lcgTabControl->setTabText(1, DialogText(szaDiveDizuSearchTextDialogReplace));
  aMatchCase->setText(DialogText(szaDiveDizuSearchTextDialogMatchCase));
  aFindWholeWord->setText(DialogText(szaDiveDizuSearchTextDialogFindWholeWord));
  aRegex->setText(DialogText(szaDiveDizuSearchTextDialogRegex));
  aFindNext->setText(DialogText(szaDiveDizuSearchTextDialogButtonFindNext));
  aReplaceNext->setText(DialogText(szaDiveDizuSearchTextDialogButtonReplaceNext));
  aReplaceAll->setText(DialogText(szaDiveDizuSearchTextDialogButtonReplaceAll));
  btnCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
  PopulateDirection();
}

void TzaDiveDizuSearchTextDialogForm::PopulateDirection() {
  Populate(cmbFndFindDirection, [](QComboBox& ACombo) {
    for (const TdxResourceString* name : {&szaDiveDizuSearchTextDialogDirectionAll,
                                          &szaDiveDizuSearchTextDialogDirectionDown,
                                          &szaDiveDizuSearchTextDialogDirectionUp})
      ACombo.addItem(DialogText(*name));
  });
  // Copies the rows of the first combo box, so that one must be filled before this.
  Populate(cmbRplFindDirection, [this](QComboBox& ACombo) {
    for (int i = 0; i < cmbFndFindDirection->count(); ++i) ACombo.addItem(cmbFndFindDirection->itemText(i));
  });
  cmbFndFindDirection->setCurrentIndex(0);
  cmbRplFindDirection->setCurrentIndex(0);
}

void TzaDiveDizuSearchTextDialogForm::InitializeForm() {
  // From here on DoClose() records the position; a form that never came this far leaves the stored
  // one alone.
  FKeepLocation = true;
  // The size has to be settled before the centring below, which uses width() and height().
  adjustSize();
  if (const std::optional<QPoint> location = FormPreviousLocation()) {
    move(*location);
  } else if (const QWidget* mainForm = parentWidget() ? parentWidget()->window() : nullptr) {
    // With the main window's centre at (800, 500) and a form of 400 by 200, the corner goes to
    // (600, 400). Without a stored position or a parent, the form is not moved at all.
    move(mainForm->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  // The two builders append without clearing, so a second call would double the entries.
  SearchRegexPopupMenuBuild();
  ReplaceRegexPopupMenuBuild();
  PopulateSearchStringComboBox();
  PopulateReplaceStringComboBox();
}

void TzaDiveDizuSearchTextDialogForm::SearchRegexPopupMenuBuild() {
  for (const TRegexPiece& piece : GSearchPieces) {
    if (piece.SeparatorBefore) TSearchTextDialogPopupMenuHelper::AddMenuSeparator(*pmSearchRegex);
    // One menu serves both pages, so no editor is bound yet; UpdateSearchRegexPopupMenu() does it
    // before each popup.
    TSearchTextDialogPopupMenuHelper::AddMenuItem(*pmSearchRegex, nullptr, GetResString(*piece.Caption),
                                                  piece.InsertStr, true);
  }
}

void TzaDiveDizuSearchTextDialogForm::ReplaceRegexPopupMenuBuild() {
  const TdxString caption = GetResString(szaDiveDizuSearchTextDialogTaggedExpression);
  // For i = 3 the caption ends in " 3" and the item inserts "$3". These items are bound for good,
  // since there is just one replacement editor.
  for (int32_t i = 1; i <= GTaggedExpressionCount; ++i)
    TSearchTextDialogPopupMenuHelper::AddMenuItem(*pmReplaceRegex, edRplReplaceString, Format(u"%s %d", {caption, i}),
                                                  Format(u"$%d", {i}), false);
}

void TzaDiveDizuSearchTextDialogForm::UpdateSearchRegexPopupMenu() {
  // The commands append to the editor they hold, so they must point to the one on the visible
  // page.
  TdxMRUEdit* editor = lcgTabControl->currentIndex() == 0 ? edFndSearchString : edRplSearchString;
  // Separators are plain QAction objects; the cast on the next line gives null for them and skips
  // them.
  for (QAction* action : pmSearchRegex->actions())
    if (auto* item = dynamic_cast<TInsertRegexMenuItem*>(action)) item->ItemCommand().SetEditor(editor);
}

void TzaDiveDizuSearchTextDialogForm::PopulateSearchStringComboBox() {
  for (TdxMRUEdit* edit : {edFndSearchString, edRplSearchString}) CopyToMRUList(FSearchStrings, *edit);
}

void TzaDiveDizuSearchTextDialogForm::PopulateReplaceStringComboBox() {
  CopyToMRUList(FReplaceStrings, *edRplReplaceString);
}

// Newest first. The edit text stays empty: the form's update fills it.
void TzaDiveDizuSearchTextDialogForm::CopyToMRUList(const std::vector<TdxString>& ASource, TdxMRUEdit& ATarget) {
  QComboBox& combo = *ATarget.ComboBox();
  // Clearing the box also empties its edit field; unblocked, that would reach the controller as an
  // empty search text.
  const QSignalBlocker blocker(&combo);
  combo.clear();
  for (auto it = ASource.rbegin(); it != ASource.rend(); ++it) combo.addItem(ToDialogText(*it));
  // Adding to an empty combo box makes the first row current and shows its text; -1 takes that
  // back.
  combo.setCurrentIndex(-1);
}

void TzaDiveDizuSearchTextDialogForm::UpdateMRUList(TdxMRUEdit& AEdit, const TdxString& AText) {
  AEdit.MoveToTop(ToDialogText(AText));
}

// Ignores case, unlike the editors' own lists: with "word" stored, "Word" counts as present and
// the buttons do not record it again.
bool TzaDiveDizuSearchTextDialogForm::Contains(const std::vector<TdxString>& AList, const TdxString& AText) {
  const QString text = ToDialogText(AText);
  return std::any_of(AList.begin(), AList.end(), [&text](const TdxString& AItem) {
    return ToDialogText(AItem).compare(text, Qt::CaseInsensitive) == 0;
  });
}

// The newest string stands at the back; before the first search the result is empty.
TdxString TzaDiveDizuSearchTextDialogForm::GetLastSearchString() {
  return FSearchStrings.empty() ? TdxString() : FSearchStrings.back();
}

TdxString TzaDiveDizuSearchTextDialogForm::GetLastReplaceString() {
  return FReplaceStrings.empty() ? TdxString() : FReplaceStrings.back();
}

void TzaDiveDizuSearchTextDialogForm::UpdateFormCore() {
  TdxString text;
  // Text taken from the selection goes into both pages. Otherwise the last search string is used,
  // and a selection that gave no search text turns the direction to Down.
  if (Controller()->TryGetSearchStringFromSelection(text)) {
    // Setting the text runs SearchStringChanged(), which is how the controller learns of it; the
    // same text set on the second page is then recognized as no change.
    edFndSearchString->SetText(text);
    edRplSearchString->SetText(text);
  } else {
    edFndSearchString->SetText(GetLastSearchString());
    edRplSearchString->SetText(GetLastSearchString());
    if (Controller()->GetDocumentModel()->GetSelection()->GetLength() > 0) {
      cmbFndFindDirection->setCurrentIndex(static_cast<int>(TdxTextSearchDirection::Down));
      cmbRplFindDirection->setCurrentIndex(static_cast<int>(TdxTextSearchDirection::Down));
    }
  }
  edRplReplaceString->SetText(GetLastReplaceString());
  // Needed even though the change handlers call it: setting an empty field to an empty text raises
  // no signal, and the buttons still have to be disabled.
  CheckStateButtons();
}

// ---- showing and closing ----

void TzaDiveDizuSearchTextDialogForm::showEvent(QShowEvent* AEvent) {
  TzaDiveDizuCustomDialogForm::showEvent(AEvent);
  DoShow();
}

void TzaDiveDizuSearchTextDialogForm::DoShow() {
  // In a read-only control nothing can be replaced, so the Replace page is hidden.
  if (Control() && Control()->GetReadOnly()) lcgTabControl->setTabVisible(1, false);
  UpdateActivePage();
}

void TzaDiveDizuSearchTextDialogForm::done(int AResult) {
  // The base class closes the window first; the OnClose handler therefore sees a dialog that is
  // already finished.
  TzaDiveDizuCustomDialogForm::done(AResult);
  DoClose();
}

void TzaDiveDizuSearchTextDialogForm::DoClose() {
  if (FKeepLocation) FFormPreviousLocation = pos();
  if (!OnClose) return;
  // Hiding is the default; the handler receives the value by reference and may choose another.
  TCloseAction action = TCloseAction::caHide;
  // The handler may clear OnClose while it runs.
  const std::function<void(TCloseAction&)> onClose = OnClose;
  onClose(action);
  // Freed by whoever took it; no window may free it a second time as its child.
  if (action == TCloseAction::caFree) setParent(nullptr);
}

// ---- the buttons ----

void TzaDiveDizuSearchTextDialogForm::RegExButtonsEnabled(bool AValue) {
  for (TdxMRUEdit* edit : {edFndSearchString, edRplSearchString, edRplReplaceString})
    edit->EllipsisButton()->setEnabled(AValue);
}

void TzaDiveDizuSearchTextDialogForm::SetActionButtonsEnabled(bool AValue) {
  for (QAction* action : {aFindNext, aReplaceNext, aReplaceAll}) action->setEnabled(AValue);
}

void TzaDiveDizuSearchTextDialogForm::CheckStateButtons() {
  // Goes by the controller's text and not by an editor's, so the answer is the same on both pages.
  if (Controller()->SearchString().empty())
    DisableButtons();
  else
    EnableButtons();
}

void TzaDiveDizuSearchTextDialogForm::RefreshReplaceButtons() {
  const bool replacePage = lcgTabControl->currentIndex() == static_cast<int>(P::Replace);
  btnReplaceNext->setVisible(replacePage);
  btnReplaceAll->setVisible(replacePage);
}

TdxMRUEdit* TzaDiveDizuSearchTextDialogForm::ActiveSearchEdit() const {
  return GetActivePage() == P::Find ? edFndSearchString : edRplSearchString;
}

// Brings the page just shown in line with the controller, so that a text typed on one page appears
// on the other.
void TzaDiveDizuSearchTextDialogForm::UpdateActivePage() {
  TdxFindAndReplaceFormController& controller = *Controller();
  TdxMRUEdit* searchEdit = ActiveSearchEdit();
  searchEdit->setFocus();
  // The controller already holds this text, so SearchStringChanged() returns early and the refresh
  // is not taken for a change by the user.
  searchEdit->SetText(controller.SearchString());
  if (GetActivePage() == P::Replace) edRplReplaceString->SetText(controller.ReplaceString());
  const QComboBox* direction = GetActivePage() == P::Find ? cmbFndFindDirection : cmbRplFindDirection;
  // The direction goes the other way: each page has its own combo box, and the one now visible
  // decides what the controller uses.
  controller.SetDirection(static_cast<TdxTextSearchDirection>(std::max(direction->currentIndex(), 0)));
  aMatchCase->setChecked(controller.CaseSensitive());
  aFindWholeWord->setChecked(controller.FindWholeWord());
  aRegex->setChecked(controller.RegularExpression());
  // Called directly because setChecked() does not run the handler of aRegex, which would otherwise
  // do it.
  RegExButtonsEnabled(controller.RegularExpression());
}

// ---- handlers ----

void TzaDiveDizuSearchTextDialogForm::SearchStringChanged(TdxMRUEdit& AEdit) {
  // The editors are connected in the constructor, before a controller is there, so a change can
  // arrive too early.
  if (!Controller()) return;
  const TdxString text = AEdit.Text();
  if (text == Controller()->SearchString()) return;
  Controller()->SetSearchString(text);
  CheckStateButtons();
  // Marks the text as not yet checked against the remembered ones; CheckSearchStringMRUList()
  // looks at the mark and clears it.
  FIsSearchStringChange = true;
}

void TzaDiveDizuSearchTextDialogForm::ReplaceStringChanged() {
  if (!Controller()) return;
  Controller()->SetReplaceString(edRplReplaceString->Text());
  FIsReplaceStringChange = true;
}

void TzaDiveDizuSearchTextDialogForm::SearchStringAddingMRUItem(const TdxString& AText) {
  FSearchStrings.push_back(AText);
  // An editor that confirmed an entry has already put it into its own list, so the one on the
  // other page is brought up to date here.
  UpdateMRUList(GetActivePage() == P::Find ? *edRplSearchString : *edFndSearchString, AText);
}

void TzaDiveDizuSearchTextDialogForm::ReplaceStringAddingMRUItem(const TdxString& AText) {
  FReplaceStrings.push_back(AText);
  // After a confirmation in the editor the text is on top already and nothing happens; coming from
  // CheckReplaceStringMRUList(), this is what adds it.
  UpdateMRUList(*edRplReplaceString, AText);
}

// Catches texts that were never confirmed in an editor, such as one from the selection or one
// completed through the expression menu. The flag keeps an unchanged text from being looked up on
// every click.
void TzaDiveDizuSearchTextDialogForm::CheckSearchStringMRUList() {
  const TdxString& text = Controller()->SearchString();
  if (FIsSearchStringChange && !Contains(FSearchStrings, text)) SearchStringAddingMRUItem(text);
  FIsSearchStringChange = false;
}

void TzaDiveDizuSearchTextDialogForm::CheckReplaceStringMRUList() {
  const TdxString& text = Controller()->ReplaceString();
  // An empty replacement is allowed, as it deletes what was found, but it is not worth
  // remembering. The search counterpart has no such test because its button is disabled while the
  // search text is empty.
  if (FIsReplaceStringChange && !text.empty() && !Contains(FReplaceStrings, text)) ReplaceStringAddingMRUItem(text);
  FIsReplaceStringChange = false;
}

void TzaDiveDizuSearchTextDialogForm::SearchStringButtonClick(TdxMRUEdit& AEdit) {
  if (!aRegex->isChecked()) return;
  // The page may have changed since the menu was last open, so its items are pointed to the
  // current editor first.
  UpdateSearchRegexPopupMenu();
  TSearchTextDialogPopupMenuHelper::Popup(*pmSearchRegex, AEdit);
}

void TzaDiveDizuSearchTextDialogForm::ReplaceStringButtonClick() {
  if (!aRegex->isChecked()) return;
  TSearchTextDialogPopupMenuHelper::Popup(*pmReplaceRegex, *edRplReplaceString);
}

// The text is recorded before the search runs, so it is remembered whatever the search finds.
void TzaDiveDizuSearchTextDialogForm::FindNext() {
  CheckSearchStringMRUList();
  Controller()->Find();
}

void TzaDiveDizuSearchTextDialogForm::ReplaceNext() {
  CheckReplaceStringMRUList();
  Controller()->Replace();
  // With the focus here, Space or Enter goes on to the next match.
  btnFindNext->setFocus();
}

void TzaDiveDizuSearchTextDialogForm::ReplaceAll() {
  CheckReplaceStringMRUList();
  Controller()->ReplaceAll();
}

void TzaDiveDizuSearchTextDialogForm::TabChanged() {
  RefreshReplaceButtons();
  // A tab may be switched before the form is shown, as SetActivePage() can do. The buttons follow
  // at once, while the rest waits for DoShow(), which calls UpdateActivePage() itself.
  if (isVisible()) UpdateActivePage();
}

// ---- registration ----

void RegisterFindAndReplaceForm() {
  // Stores a factory, so no form is built until one is asked for. Without an owner the form gets
  // no parent, and InitializeForm() then has no window to centre it on.
  TdxDiveDizuDialogForms::Instance().Register(TdxDiveDizuDialog::Search, [](QWidget* AOwner) {
    // Parented to the window holding the control, so it stays above it.
    return std::make_unique<TzaDiveDizuSearchTextDialogForm>(AOwner ? AOwner->window() : nullptr);
  });
}

void UnregisterFindAndReplaceForm() { TdxDiveDizuDialogForms::Instance().Unregister(TdxDiveDizuDialog::Search); }
