#pragma once

// The program's main window: the editing control under the ribbon, the status bar, the
// spell checker with its three dictionaries, the two interface languages, the file
// commands with the unsaved-changes question and the caption, and the window's own
// ribbon commands.

#include "app/VelmoEditor.Localizer.h"
#include "platform/Platform.DateTime.h"

#include <QMainWindow>
#include <QMessageBox>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class TdxKeyboardStatePanel;
class TdxRibbon;
class TdxRibbonGroup;
class TdxSpellChecker;
class TfDatumCas;
class TzaDiveDizuControl;
class TzaDiveDizuControlActionList;

class TForm1 : public QMainWindow {
public:
  explicit TForm1(QWidget* AParent = nullptr);
  ~TForm1() override;

  // ---- where the program's files are ----
  // The install data folder: translations.ini, Lang/, novinky.txt and Dictionaries/.
  static std::filesystem::path DataFolder();
  // Replaces the folder found from the executable (tests); empty restores it.
  static void SetDataFolder(const std::filesystem::path& AValue);
  static std::filesystem::path LocalizationFileName() { return DataFolder() / "Lang" / "lang_cz.ini"; }
  // The user's word list in the XDG data folder.
  static std::filesystem::path UserDictionaryFileName();
  // The folder of a Hunspell dictionary: the install folder's, else Debian's.
  static std::filesystem::path DictionaryFolder(const std::string& ALanguage);

  // ---- the components ----
  TzaDiveDizuControl* zaDiveDizuControl1() const { return FControl; }
  TdxRibbon* dxRibbon() const { return FRibbon; }
  TdxSpellChecker* SPPravopis() const { return FSpellChecker.get(); }
  TfDatumCas* fDatumCas() const { return FDateTimeDialog.get(); }
  // The window's own button actions and the control's ribbon actions, by ribbon name.
  QAction* Action(const QString& AName) const;
  const QString& NazevSouboru() const { return FNazevSouboru; }
  const QString& SaveChangesText() const { return FSaveChangesText; }
  QLabel* StatusPanel() const { return FStatusPanel; }
  TdxKeyboardStatePanel* KeyboardStatePanel() const { return FKeyboardStatePanel; }
  // The actions' idle update, run at once.
  void UpdateActions();

  // ---- languages and start-up ----
  void FormShow();
  void PrelozDoCestiny();
  void PrelozDoAnglictiny();
  void LoadTranslations(const QString& ALanguage);
  void nastavitokraje();
  // A4 and the default margins on a new document, which stays unmodified.
  void SetNewDocumentDefaults();
  // The caption a translations key has before any translation.
  static std::string BuiltInCaption(std::string_view AName);
  // The caption a translations key names; a null string for an unknown key.
  QString ComponentCaption(const QString& AName) const;
  void SetComponentCaption(const QString& AName, const QString& AValue);

  // ---- file commands and caption ----
  void BSouborNovyClick();
  void acOtevritExecute();
  void BSouborUlozitClick();
  void BSouborUlozitJakoClick();
  // True when the window may close.
  bool FormCloseQuery();
  void UpdateCaption();
  // Opens AFileName at start-up; a failure shows the reader's message over an empty document.
  // A modified document asks the unsaved-changes question first.
  // Named before the window is first shown, the file is opened once it is (in the window's
  // language, its empty document on screen).
  void OpenFile(const QString& AFileName);

  // The unsaved-changes question (Yes, No or Cancel); tests answer it themselves.
  std::function<QMessageBox::StandardButton(const QString& AText)> OnAskSaveChanges;
  // A plain message (errors of saving and loading, the missing what's-new file).
  std::function<void(const QString& AText)> OnShowMessage;

  // ---- own commands ----
  // The clock of the date and time commands; tests fix it.
  static std::function<TdxDateTime()> Clock;
  static inline const char* HomePage = "https://velmo-editor.example.org/";
  void bVlozitDatumClick();
  void bVlozitCasClick();
  void bVlozitDatumCasClick();
  void bZobrazeni1Click();
  void bZobrazeniPravopisClick();
  void BNapovedaCoJeNovehoClick();
  void bNapovedaPrejitNaWebClick();
  void zaDiveDizuControl1SelectionChanged();
  // Inserts AText at the caret as one undoable change; the selection stays.
  void InsertAtCaret(const std::u16string& AText);

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  void TranslationChanged();
  static bool IsContextualTab(const QString& AName);
  // The contextual tabs as the selection asks, the matching one active.
  void ShowContextualTabs();
  void CreateSpellChecker();
  void CreateStatusBar();
  void CreateOwnActions();
  void BuildRibbon();
  QAction* RibbonAction(std::string_view ACommand);
  // The command's button, value box or gallery, after the gallery that the command closes.
  void AddRibbonCommand(TdxRibbonGroup& AGroup, std::string_view AGroupName, std::string_view ACommand);
  // The box or colour button of a value action; none for the other actions.
  QWidget* CreateValueBox(std::string_view ACommand, QAction& AAction, TdxRibbonGroup& AGroup);
  void AddGallery(TdxRibbonGroup& AGroup, std::string_view AGallery, QAction* AFooter);
  // Yes saves first and goes on only when the save succeeded; No goes on; Cancel stops.
  bool QuerySaveChanges();
  // Whoever loaded it, the caption names the document shown.
  void DocumentLoaded();
  // The control's save, with its failure shown; true when the document was written.
  bool RunSave(bool AAs);
  QString CurrentFileName() const;
  void ShowMessage(const QString& AText);
  void ShowFailure(const std::exception_ptr& AFailure);

  TzaDiveDizuControl* FControl = nullptr;
  TdxRibbon* FRibbon = nullptr;
  QLabel* FStatusPanel = nullptr;
  TdxKeyboardStatePanel* FKeyboardStatePanel = nullptr;
  QMenu* FSpellingPopupMenu = nullptr;
  std::unique_ptr<TdxSpellChecker> FSpellChecker;
  std::unique_ptr<TzaDiveDizuControlActionList> FActionList;
  std::map<QString, QAction*> FActions;
  std::unique_ptr<TfDatumCas> FDateTimeDialog;
  TdxLocalizer FLocalizer;
  QString FNazevSouboru;
  uint64_t FFileNameSubscription = 0;
  QString FFileAtStart;
  QString FTabBeforeContextual = QStringLiteral("ZalozkaDomu");
  QString FSaveChangesText = QString::fromUtf8("Chcete uložit změny v souboru?");
  bool FShown = false;
};
