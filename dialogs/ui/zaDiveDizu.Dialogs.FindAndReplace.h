#pragma once

// The modeless Find and Replace dialog: two pages sharing the options, each with its
// own direction list, edit boxes that keep their own recent texts, and in
// regular-expression mode menus that append expression pieces and group references.
// The texts searched for and replaced with and the place the dialog was last closed
// are remembered for the whole run of the program.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.SearchController.h"

#include <QAction>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

// An edit box with a drop-down list of recent texts and an ellipsis button. A text
// the user confirms (Enter, or leaving the box after editing) goes to the top of the
// list; one that was not in it is reported as new.
class TdxMRUEdit : public QWidget {
public:
  explicit TdxMRUEdit(QWidget* AParent = nullptr);

  TdxString Text() const;
  // Runs the change handler like typing does.
  void SetText(const TdxString& AText);
  QComboBox* ComboBox() const { return FComboBox; }
  QToolButton* EllipsisButton() const { return FEllipsisButton; }
  QStringList Items() const;
  // The text moves to the top of the list, inserted there when missing.
  void MoveToTop(const QString& AText);
  void SetCaretAtEnd();

  void SetOnChange(std::function<void()> AValue) { FOnChange = std::move(AValue); }
  void SetOnAddingMRUItem(std::function<void(const TdxString&)> AValue) { FOnAddingMRUItem = std::move(AValue); }
  void SetOnButtonClick(std::function<void()> AValue) { FOnButtonClick = std::move(AValue); }

private:
  void Confirm();

  QComboBox* FComboBox;
  QToolButton* FEllipsisButton;
  bool FEdited = false;
  std::function<void()> FOnChange;
  std::function<void(const TdxString&)> FOnAddingMRUItem;
  std::function<void()> FOnButtonClick;
};

// Appends its piece to the edit box it points at; made without a control and always
// enabled.
class TdxInsertRegexItemCommand : public TdxControlCommand {
public:
  TdxInsertRegexItemCommand(TdxString AMenuCaption, TdxString AInsertStr)
      : TdxControlCommand(nullptr), FMenuCaption(std::move(AMenuCaption)), FInsertStr(std::move(AInsertStr)) {}

  TdxString GetObjectMenuCaption() const override { return {}; }
  TdxString GetObjectDescription() const override { return {}; }
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  // Appends at the end, whatever the caret, and puts the caret behind it.
  void ForceExecute(IdxCommandUIState* AState) override;

  const TdxString& MenuCaption() const { return FMenuCaption; }
  const TdxString& InsertStr() const { return FInsertStr; }
  TdxMRUEdit* Editor() const { return FEditor; }
  void SetEditor(TdxMRUEdit* AValue) { FEditor = AValue; }

private:
  TdxString FMenuCaption;
  TdxString FInsertStr;
  TdxMRUEdit* FEditor = nullptr;
};

class TInsertRegexMenuItem : public QAction {
public:
  TInsertRegexMenuItem(std::unique_ptr<TdxInsertRegexItemCommand> ACommand, QObject* AParent);
  TdxInsertRegexItemCommand& ItemCommand() const { return *FItemCommand; }

private:
  void Click();

  std::unique_ptr<TdxInsertRegexItemCommand> FItemCommand;
};

// Building and showing the two pop-up menus.
class TSearchTextDialogPopupMenuHelper {
public:
  // With AShowInsertStr the inserted text stands in the menu's shortcut column.
  static TInsertRegexMenuItem* AddMenuItem(QMenu& AMenu, TdxMRUEdit* AEditor, const TdxString& ACaption,
                                           const TdxString& AInsertStr, bool AShowInsertStr);
  static void AddMenuSeparator(QMenu& AMenu);
  // At the top-right corner of the widget.
  static void Popup(QMenu& AMenu, QWidget& AControl);
};

class TzaDiveDizuSearchTextDialogForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuSearchTextDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuSearchTextDialogForm() override;

  // ---- as the control sees it ----
  void Initialize(const TdxFormControllerParameters& AParameters) override;
  const TdxFormControllerParameters& GetControllerParameters() const override;
  // Brings an open dialog forward.
  void Show() override;
  void SetActivePage(TdxSearchFormActivePage AValue) override;
  TdxSearchFormActivePage GetActivePage() const;

  TdxFindAndReplaceFormController* Controller() const;

  // ---- the program-wide memory ----
  static const std::vector<TdxString>& SearchStrings() { return FSearchStrings; }
  static const std::vector<TdxString>& ReplaceStrings() { return FReplaceStrings; }
  // None until a dialog was closed in this run.
  static std::optional<QPoint> FormPreviousLocation();
  // Forgets the texts and the place, as at the start of the program.
  static void ResetSession();

  // ---- the controls ----
  QTabWidget* lcgTabControl = nullptr;
  QWidget* lcgFind = nullptr;
  QWidget* lcgReplace = nullptr;
  TdxMRUEdit* edFndSearchString = nullptr;
  QComboBox* cmbFndFindDirection = nullptr;
  QCheckBox* cbFndMatchCase = nullptr;
  QCheckBox* cbFndFindWholeWord = nullptr;
  QCheckBox* chbFndRegex = nullptr;
  TdxMRUEdit* edRplSearchString = nullptr;
  TdxMRUEdit* edRplReplaceString = nullptr;
  QComboBox* cmbRplFindDirection = nullptr;
  QCheckBox* cbRplMatchCase = nullptr;
  QCheckBox* cbRplFindWholeWord = nullptr;
  QCheckBox* cbRplRegex = nullptr;
  QPushButton* btnReplaceNext = nullptr;
  QPushButton* btnReplaceAll = nullptr;
  QPushButton* btnFindNext = nullptr;
  QPushButton* btnCancel = nullptr;
  QAction* aMatchCase = nullptr;
  QAction* aFindWholeWord = nullptr;
  QAction* aRegex = nullptr;
  QAction* aFindNext = nullptr;
  QAction* aReplaceNext = nullptr;
  QAction* aReplaceAll = nullptr;
  QMenu* pmSearchRegex = nullptr;
  QMenu* pmReplaceRegex = nullptr;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void showEvent(QShowEvent* AEvent) override;
  void done(int AResult) override;

private:
  void CreateControls();
  QWidget* CreateFindPage();
  QWidget* CreateReplacePage();
  QWidget* CreateButtons();
  QCheckBox* CreateOptionBox(QAction* AAction);
  QAction* CreateAction(bool ACheckable, std::function<void()> AHandler);
  void BindButton(QPushButton* AButton, QAction* AAction);
  void SubscribeEditors();

  void DoShow();
  void DoClose();
  void PopulateDirection();
  void SearchRegexPopupMenuBuild();
  void ReplaceRegexPopupMenuBuild();
  void UpdateSearchRegexPopupMenu();
  void PopulateSearchStringComboBox();
  void PopulateReplaceStringComboBox();
  static void CopyToMRUList(const std::vector<TdxString>& ASource, TdxMRUEdit& ATarget);
  static void UpdateMRUList(TdxMRUEdit& AEdit, const TdxString& AText);
  static bool Contains(const std::vector<TdxString>& AList, const TdxString& AText);
  static TdxString GetLastSearchString();
  static TdxString GetLastReplaceString();

  void RegExButtonsEnabled(bool AValue);
  void EnableButtons() { SetActionButtonsEnabled(true); }
  void DisableButtons() { SetActionButtonsEnabled(false); }
  void SetActionButtonsEnabled(bool AValue);
  void CheckStateButtons();
  void RefreshReplaceButtons();
  void UpdateActivePage();
  TdxMRUEdit* ActiveSearchEdit() const;

  // ---- handlers ----
  void SearchStringChanged(TdxMRUEdit& AEdit);
  void ReplaceStringChanged();
  void SearchStringAddingMRUItem(const TdxString& AText);
  void ReplaceStringAddingMRUItem(const TdxString& AText);
  void CheckSearchStringMRUList();
  void CheckReplaceStringMRUList();
  void SearchStringButtonClick(TdxMRUEdit& AEdit);
  void ReplaceStringButtonClick();
  void FindNext();
  void ReplaceNext();
  void ReplaceAll();
  void TabChanged();

  std::optional<TdxSearchFormControllerParameters> FParameters;
  bool FKeepLocation = false;
  bool FIsSearchStringChange = false;
  bool FIsReplaceStringChange = false;

  static std::vector<TdxString> FSearchStrings;
  static std::vector<TdxString> FReplaceStrings;
  static QPoint FFormPreviousLocation;
};

// The dialog becomes the form the control opens for Find and Replace.
void RegisterFindAndReplaceForm();
void UnregisterFindAndReplaceForm();
