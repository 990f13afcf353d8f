#include "app/ui/Unit1.h"

#include "app/VelmoEditor.IniFile.h"
#include "app/ui/Unit1.RibbonTable.h"
#include "app/ui/VelmoEditor.KeyboardStatePanel.h"
#include "app/ui/VelmoEditor.Ribbon.h"
#include "app/ui/VelmoEditor.RibbonGallery.h"
#include "app/ui/VelmoEditor.RibbonValueBoxes.h"
#include "app/ui/fDatumACas.h"
#include "control/ui/zaDiveDizu.Control.Actions.h"
#include "control/ui/zaDiveDizu.Control.Gallery.h"
#include "control/ui/zaDiveDizu.Control.GalleryActions.h"
#include "control/ui/zaDiveDizu.Control.Ruler.Controls.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.DateTimeFields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Shell.h"
#include "platform/Platform.Stream.h"
#include "spelling/dxHunspellDictionary.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellChecker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

const QString Title = QStringLiteral("VELMO Editor");
constexpr int32_t LocaleCzech = 1029;
constexpr int32_t LocaleEnglish = 1033;

std::filesystem::path& DataFolderOverride() {
  static std::filesystem::path folder;
  return folder;
}

QString Q(std::string_view AText) { return QString::fromUtf8(AText.data(), static_cast<qsizetype>(AText.size())); }

// The desktop theme's icon of a ribbon name; none where the table has no name or the theme no icon.
QIcon RibbonThemeIcon(std::string_view AName) {
  const std::string_view icon = RibbonIcon(AName);
  return icon.empty() ? QIcon() : QIcon::fromTheme(Q(icon));
}

template <class TAction>
TzaDiveDizuBasicAction* MakeAction(QObject* AOwner) {
  return new TAction(AOwner);
}

}  // namespace

std::function<TdxDateTime()> TForm1::Clock = [] { return LocalNow(); };

// ---- files ----

std::filesystem::path TForm1::DataFolder() {
  if (!DataFolderOverride().empty()) return DataFolderOverride();
  const std::filesystem::path executable = QCoreApplication::applicationDirPath().toStdString();
  // Installed, the data sits in share/velmo-editor beside bin/; built, next to the program.
  const std::filesystem::path installed = executable.parent_path() / "share" / "velmo-editor";
  return std::filesystem::exists(installed / "Lang") ? installed : executable;
}

void TForm1::SetDataFolder(const std::filesystem::path& AValue) { DataFolderOverride() = AValue; }

std::filesystem::path TForm1::UserDictionaryFileName() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return std::filesystem::path(folder.toStdString()) / "velmo-editor" / "Dictionaries" / "Custom.txt";
}

std::filesystem::path TForm1::DictionaryFolder(const std::string& ALanguage) {
  const std::filesystem::path own = DataFolder() / "Dictionaries";
  return std::filesystem::exists(own / (ALanguage + ".dic")) ? own : std::filesystem::path("/usr/share/hunspell");
}

// ---- the window ----

TForm1::TForm1(QWidget* AParent) : QMainWindow(AParent) {
  setObjectName("Form1");
  setWindowTitle(Title);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FRibbon = new TdxRibbon(central);
  // Laid out in the print's 1/300 inch, not in whole screen pixels, whose rounded row heights
  // add up to other page breaks: the pages shown are the pages printed, at any zoom.
  FControl = new TzaDiveDizuControl(central, TdxDocumentLayoutUnit::Document);
  FControl->setObjectName("zaDiveDizuControl1");
  // Times New Roman of 16 pixels at 96 dpi; a character set has no meaning for Qt's fonts.
  FControl->setFont(QFont("Times New Roman", 12));
  layout->addWidget(FRibbon);
  layout->addWidget(FControl, 1);
  setCentralWidget(central);
  AttachRulers(*FControl);

  TdxDocumentSaveOptions& saveOptions = FControl->GetDocumentModel()->DocumentSaveOptions();
  saveOptions.SetDefaultFormat(TzaDiveDizuDocumentFormat::OpenXml);
  saveOptions.SetCurrentFormat(TzaDiveDizuDocumentFormat::OpenXml);
  FollowTheCultureInDates(*FControl->GetDocumentModel());
  FControl->GetViews()->GetPrintLayoutView()->SetZoomFactor(1.1f);
  FControl->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Centimeter);
  // The caption follows a save however it ran (the window's keys, or the control's own when the
  // window is not active and its shortcuts sleep): a save clears the modified mark, and one of an
  // unmodified document renames it. A modified document's name is left to the window's own
  // commands, so the save question names the document being replaced, not the one being opened.
  FControl->OnModifiedChanged = [this](void*) {
    FNazevSouboru = CurrentFileName();
    UpdateCaption();
  };
  FFileNameSubscription = saveOptions.Changed().Add([this](auto*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
    if (!AArgs.Actions().Contains(TzaDiveDizuOptionsAction::CurrentFileName) || FControl->GetModified()) return;
    FNazevSouboru = CurrentFileName();
    UpdateCaption();
  });
  FControl->OnSelectionChanged = [this](void*) { zaDiveDizuControl1SelectionChanged(); };
  // The control replaces the document on its own too (a file dropped on it): the same question first.
  FControl->OnDocumentClosing = [this](void*, bool& ACanClose) { ACanClose = QuerySaveChanges(); };
  FControl->OnDocumentLoaded = [this](void*) { DocumentLoaded(); };
  // A new document from the control's own key (the window's sleeps while another is active) is
  // on the window's paper and margins as well.
  FControl->OnEmptyDocumentCreated = [this](void*) { SetNewDocumentDefaults(); };

  // Failures no caller can take (a background thread's, a ribbon command's) show in the window.
  SetApplicationExceptionHandler([this](std::exception_ptr AFailure) { ShowFailure(AFailure); });
  CreateStatusBar();
  CreateSpellChecker();
  CreateOwnActions();
  BuildRibbon();
  setFocusProxy(FControl);
  FDateTimeDialog = std::make_unique<TfDatumCas>(*this);
}

TForm1::~TForm1() {
  FControl->GetDocumentModel()->DocumentSaveOptions().Changed().Remove(FFileNameSubscription);
  SetApplicationExceptionHandler(nullptr);
  FDateTimeDialog.reset();
  FActionList.reset();
  // The control's background thread checks spelling with the window's checker until the
  // control ends it: the control goes first.
  delete FControl;
}

void TForm1::CreateStatusBar() {
  FStatusPanel = new QLabel(this);
  FStatusPanel->setObjectName("StatusPanel");
  FStatusPanel->setFixedWidth(100);
  FStatusPanel->setStyleSheet("color: red;");
  statusBar()->addWidget(FStatusPanel);
  FKeyboardStatePanel = new TdxKeyboardStatePanel(*FControl, this);
  statusBar()->addPermanentWidget(FKeyboardStatePanel);
}

// The dictionaries never come from the current folder: a planted file there would be
// read as the program's own.
void TForm1::CreateSpellChecker() {
  FSpellChecker = std::make_unique<TdxSpellChecker>();
  FSpellChecker->SetAutoLoadDictionaries(true);
  FSpellChecker->SetSpellingFormType(TdxSpellCheckerSpellingFormType::sftWord);
  const auto addHunspell = [this](const std::string& ALanguage, TdxLanguageId ALanguageId) {
    TdxSpellCheckerDictionaryItem* item = FSpellChecker->DictionaryItems().Add();
    item->SetDictionaryTypeClassName(u"TdxHunspellDictionary");
    auto& dictionary = static_cast<TdxHunspellDictionary&>(*item->DictionaryType());
    const std::filesystem::path folder = DictionaryFolder(ALanguage);
    dictionary.SetDictionaryPath(folder / (ALanguage + ".dic"));
    dictionary.SetGrammarPath(folder / (ALanguage + ".aff"));
    dictionary.SetLanguage(ALanguageId);
  };
  addHunspell("cs_CZ", 1029);
  TdxSpellCheckerDictionaryItem* user = FSpellChecker->DictionaryItems().Add();
  user->SetDictionaryTypeClassName(u"TdxUserSpellCheckerDictionary");
  auto& words = static_cast<TdxUserSpellCheckerDictionary&>(*user->DictionaryType());
  std::error_code ignored;
  std::filesystem::create_directories(UserDictionaryFileName().parent_path(), ignored);
  words.SetDictionaryPath(UserDictionaryFileName());
  words.SetCodePage(1250);
  addHunspell("en_US", 1033);
  FSpellChecker->CheckAsYouTypeOptions().SetActive(true);
  FSpellChecker->Loaded();
}

void TForm1::CreateOwnActions() {
  const std::map<std::string_view, void (TForm1::*)()> handlers{
      {"BSouborNovy", &TForm1::BSouborNovyClick},
      {"BSouborOtevrit", &TForm1::acOtevritExecute},
      {"BSouborUlozit", &TForm1::BSouborUlozitClick},
      {"BSouborUlozitJako", &TForm1::BSouborUlozitJakoClick},
      {"bVlozitDatum", &TForm1::bVlozitDatumClick},
      {"bVlozitCas", &TForm1::bVlozitCasClick},
      {"bVlozitDatumCas", &TForm1::bVlozitDatumCasClick},
      {"bZobrazeniPravopis", &TForm1::bZobrazeniPravopisClick},
      {"bZobrazeni1", &TForm1::bZobrazeni1Click},
      {"bNapovedaPrejitNaWeb", &TForm1::bNapovedaPrejitNaWebClick},
      {"BNapovedaCoJeNoveho", &TForm1::BNapovedaCoJeNovehoClick},
  };
  for (const TdxRibbonMenuEntry& button : RibbonOwnButtons()) {
    auto* action = new QAction(RibbonThemeIcon(button.Name), Q(button.Caption), this);
    action->setObjectName(Q(button.Name));
    connect(action, &QAction::triggered, this, handlers.at(button.Name));
    FActions[Q(button.Name)] = action;
  }
  // The control's file keys run the window's file commands, which ask about unsaved changes
  // and keep the caption: a window shortcut comes before the control's own keys.
  const std::map<std::string_view, QKeySequence> fileKeys{
      {"BSouborNovy", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"BSouborOtevrit", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"BSouborUlozit", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"BSouborUlozitJako", QKeySequence(Qt::Key_F12)},
  };
  for (const auto& [name, keys] : fileKeys) {
    QAction* action = FActions.at(Q(name));
    action->setShortcut(keys);
    addAction(action);
  }
  QAction* liveSpelling = FActions.at("bZobrazeniPravopis");
  liveSpelling->setCheckable(true);
  liveSpelling->setChecked(true);
}

QAction* TForm1::Action(const QString& AName) const {
  const auto found = FActions.find(AName);
  return found == FActions.end() ? nullptr : found->second;
}

// One action per command class, shared by every button that runs it.
QAction* TForm1::RibbonAction(std::string_view ACommand) {
  if (QAction* own = Action(Q(ACommand))) return own;
  const std::string className = std::string(ControlActionPrefix) + std::string(ACommand);
  const QString key = Q(className);
  if (QAction* existing = Action(key)) return existing;
  // The actions of their own classes; the others are the table's plain and value actions.
  using TFactory = TzaDiveDizuBasicAction* (*)(QObject*);
  static const std::map<std::string_view, TFactory> factories{
      {"ShowPrintForm", &MakeAction<TzaDiveDizuControlShowPrintForm>},
      {"ShowPrintPreviewForm", &MakeAction<TzaDiveDizuControlShowPrintPreviewForm>},
      {"PaperSizeGallery", &MakeAction<TzaDiveDizuControlPaperSizeGallery>},
      {"PageMarginsGallery", &MakeAction<TzaDiveDizuControlPageMarginsGallery>},
      {"QuickStylesGallery", &MakeAction<TzaDiveDizuControlQuickStylesGallery>},
      {"TableStylesGallery", &MakeAction<TzaDiveDizuControlTableStylesGallery>},
  };
  const auto factory = factories.find(ACommand);
  TzaDiveDizuBasicAction* action =
      factory != factories.end() ? factory->second(this) : new TzaDiveDizuControlAction(className, this);
  action->setIcon(RibbonThemeIcon(ACommand));
  // Binding the control through the update lets a gallery make its commands for it.
  action->UpdateTarget(FControl);
  FActionList->Add(action);
  FActions[key] = action;
  return action;
}

void TForm1::UpdateActions() { FActionList->UpdateActions(); }

QWidget* TForm1::CreateValueBox(std::string_view ACommand, QAction& AAction, TdxRibbonGroup& AGroup) {
  auto* action = dynamic_cast<TzaDiveDizuControlAction*>(&AAction);
  if (!action) return nullptr;
  const auto focusDocument = [this] { FControl->setFocus(); };
  if (ACommand == "ChangeFontName") {
    auto* box = new TdxRibbonFontNameBox(*action, &AGroup);
    box->OnApplied = focusDocument;
    return box;
  }
  if (ACommand == "ChangeFontSize") {
    auto* box = new TdxRibbonFontSizeBox(*action, &AGroup);
    box->OnApplied = focusDocument;
    box->OnInvalidSize = [this](const QString& AText) { ShowMessage(AText); };
    return box;
  }
  if (action->ActionClass().ValueType != TzaDiveDizuControlActionValueType::AlphaColor) return nullptr;
  const TdxRibbonColorPalette palette = ACommand == "TextHighlight"     ? TdxRibbonColorPalette::Highlight
                                        : ACommand == "ChangePageColor" ? TdxRibbonColorPalette::Page
                                                                        : TdxRibbonColorPalette::Text;
  auto* button = new TdxRibbonColorButton(*action, palette, &AGroup);
  button->OnApplied = focusDocument;
  return button;
}

void TForm1::AddGallery(TdxRibbonGroup& AGroup, std::string_view AGallery, QAction* AFooter) {
  auto& action = dynamic_cast<TzaDiveDizuControlCustomGalleryAction&>(*RibbonAction(AGallery));
  auto* gallery = new TdxRibbonGallery(action, AFooter, &AGroup);
  gallery->OnApplied = [this] { FControl->setFocus(); };
  AGroup.AddWidget(gallery);
}

void TForm1::AddRibbonCommand(TdxRibbonGroup& AGroup, std::string_view AGroupName, std::string_view ACommand) {
  QAction* action = RibbonAction(ACommand);
  for (const TdxRibbonGalleryEntry& gallery : RibbonGalleries())
    if (gallery.Group == AGroupName && gallery.Footer == ACommand) AddGallery(AGroup, gallery.Gallery, action);
  if (dynamic_cast<TzaDiveDizuControlCustomGalleryAction*>(action)) return AddGallery(AGroup, ACommand, nullptr);
  if (QWidget* box = CreateValueBox(ACommand, *action, AGroup)) return AGroup.AddWidget(box);
  QToolButton* button = AGroup.AddButton(action);
  if (Action(Q(ACommand))) button->setObjectName(Q(ACommand));
}

void TForm1::BuildRibbon() {
  FActionList = std::make_unique<TzaDiveDizuControlActionList>();
  FActionList->SetTarget(FControl);
  for (const TdxRibbonTabEntry& tab : RibbonTabs()) FRibbon->AddTab(Q(tab.Name), Q(tab.Caption));
  std::map<std::string_view, TdxRibbonGroup*> groups;
  for (const TdxRibbonGroupEntry& group : RibbonGroups())
    groups[group.Name] = FRibbon->AddGroup(Q(group.Tab), Q(group.Name), Q(group.Caption));
  std::map<std::string_view, std::string_view> menuCaptions;
  for (const TdxRibbonMenuEntry& menu : RibbonMenus()) menuCaptions[menu.Name] = menu.Caption;

  // Consecutive entries of one menu or column make one button or one column.
  const std::span<const TdxRibbonCommandEntry> commands = RibbonCommands();
  for (size_t i = 0; i < commands.size();) {
    const TdxRibbonCommandEntry& first = commands[i];
    TdxRibbonGroup* group = groups.at(first.Group);
    if (first.Menu.empty()) {
      AddRibbonCommand(*group, first.Group, first.Command);
      ++i;
      continue;
    }
    std::vector<QAction*> actions;
    size_t next = i;
    for (; next < commands.size() && commands[next].Group == first.Group && commands[next].Menu == first.Menu; ++next)
      actions.push_back(RibbonAction(commands[next].Command));
    if (first.Menu.starts_with("column"))
      group->AddColumn(actions);
    else
      group->AddMenu(Q(first.Menu), Q(menuCaptions.at(first.Menu)), RibbonThemeIcon(first.Menu), actions);
    i = next;
  }
  for (const TdxRibbonTabEntry& tab : RibbonTabs())
    if (tab.Contextual) FRibbon->SetTabVisible(Q(tab.Name), false);
  FRibbon->SetActiveTab("ZalozkaSoubor");
  // F7 checks the spelling from anywhere in the window, whichever tab shows.
  QAction* spelling = RibbonAction("CheckSpelling");
  spelling->setShortcut(QKeySequence(Qt::Key_F7));
  addAction(spelling);
}

// ---- languages ----

void TForm1::showEvent(QShowEvent* AEvent) {
  QMainWindow::showEvent(AEvent);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TForm1::FormShow() {
  PrelozDoCestiny();
  // The new document takes the defaults; a file named at start comes after, with its own page.
  SetNewDocumentDefaults();
  FRibbon->SetActiveTab("ZalozkaDomu");
  for (const char* tab : {"ZalozkaNavrhTabulky", "ZalozkaRozlozeniTabulky", "ZalozkaZahlaviZapati"})
    FRibbon->SetTabVisible(tab, false);
  FControl->setFocus();
  if (!FFileAtStart.isEmpty()) QTimer::singleShot(0, this, [this] { OpenFile(std::exchange(FFileAtStart, {})); });
}

void TForm1::PrelozDoCestiny() {
  FControl->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Centimeter);
  if (FNazevSouboru.isEmpty()) nastavitokraje();
  LoadTranslations("cs");
  FLocalizer.SetFileName(LocalizationFileName());
  FLocalizer.SetActive(true);
  FLocalizer.SetLocale(LocaleCzech);
  TranslationChanged();
}

// The control's actions take their captions anew from the replaced texts.
void TForm1::TranslationChanged() {
  TdxLocalizerListeners::NotifyTranslationChanged();
  for (const auto& [name, action] : FActions)
    if (auto* controlAction = dynamic_cast<TzaDiveDizuBasicAction*>(action)) controlAction->UpdateTarget(FControl);
}

void TForm1::PrelozDoAnglictiny() {
  FControl->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Inch);
  LoadTranslations("en");
  FLocalizer.SetFileName(LocalizationFileName());
  FLocalizer.SetActive(true);
  FLocalizer.SetLocale(LocaleEnglish);
  TranslationChanged();
}

std::string TForm1::BuiltInCaption(std::string_view AName) {
  if (AName == "fDatumCas") return "Datum a čas";
  for (const TdxRibbonTabEntry& tab : RibbonTabs())
    if (tab.Name == AName) return std::string(tab.Caption);
  for (const TdxRibbonGroupEntry& group : RibbonGroups())
    if (group.Name == AName) return std::string(group.Caption);
  for (const auto table : {RibbonMenus(), RibbonOwnButtons()})
    for (const TdxRibbonMenuEntry& entry : table)
      if (entry.Name == AName) return std::string(entry.Caption);
  return {};
}

QString TForm1::ComponentCaption(const QString& AName) const {
  if (AName == "fDatumCas") return FDateTimeDialog ? FDateTimeDialog->windowTitle() : QString::fromUtf8("Datum a čas");
  if (QAction* own = Action(AName); own && !AName.startsWith(Q(ControlActionPrefix))) return own->text();
  return FRibbon->Caption(AName);
}

void TForm1::SetComponentCaption(const QString& AName, const QString& AValue) {
  if (AName == "fDatumCas") {
    if (FDateTimeDialog) FDateTimeDialog->setWindowTitle(AValue);
    return;
  }
  if (QAction* own = Action(AName); own && !AName.startsWith(Q(ControlActionPrefix))) return own->setText(AValue);
  FRibbon->SetCaption(AName, AValue);
}

void TForm1::LoadTranslations(const QString& ALanguage) {
  const TdxIniFile file(DataFolder() / "translations.ini");
  const std::string section = ALanguage.toStdString();
  std::vector<QString> keys;
  for (const TdxRibbonTabEntry& tab : RibbonTabs()) keys.push_back(Q(tab.Name));
  for (const TdxRibbonGroupEntry& group : RibbonGroups())
    if (group.Name != "ZalozkaRozlozeniStrankyBarva") keys.push_back(Q(group.Name));
  for (const TdxRibbonMenuEntry& menu : RibbonMenus())
    if (menu.Name != "bDomuRadkovani" && menu.Name != "bDomuPrevodVelikosti") keys.push_back(Q(menu.Name));
  for (const TdxRibbonMenuEntry& button : RibbonOwnButtons())
    if (button.Name != "bZobrazeni1") keys.push_back(Q(button.Name));
  keys.push_back("fDatumCas");
  // Each language starts from the built-in captions, so that a language the file lacks
  // leaves no captions of the language applied before it.
  for (const QString& key : keys) {
    const std::string name = key.toStdString();
    SetComponentCaption(key, QString::fromStdString(file.ReadString(section, name, BuiltInCaption(name))));
  }
  FSaveChangesText = QString::fromStdString(file.ReadString(section, "SaveChanges", "Chcete uložit změny v souboru?"));
}

void TForm1::nastavitokraje() {
  float value = 0;
  switch (FControl->InnerControl()->GetMeasurementUnit()) {
    case TzaDiveDizuDocumentUnit::Centimeter: value = 2.5f; break;
    case TzaDiveDizuDocumentUnit::Inch: value = 1.0f; break;
    default: return;
  }
  const auto margins = FControl->GetApiDocument()->GetSections()->GetItem(0)->GetMargins();
  margins->SetLeft(value);
  margins->SetRight(value);
  margins->SetTop(value);
  margins->SetBottom(value);
}

// The Czech program's paper is A4, as its print link's. The quick styles list the primary
// styles: a new document offers its normal style and three headings. The defaults are
// no edit of the user's: nothing to undo, no question on closing.
void TForm1::SetNewDocumentDefaults() {
  FControl->GetApiDocument()->GetSections()->GetItem(0)->GetPage()->SetPaperKind(TzaDiveDizuPaperKind::A4);
  nastavitokraje();
  TdxDocumentModel& model = *FControl->GetDocumentModel();
  TdxParagraphStyleCollection& styles = *model.GetParagraphStyles();
  styles.DefaultItem()->SetPrimary(true);
  for (int32_t level = 1; level <= 3; ++level) styles.GetItem(styles.GetHeadingParagraphStyle(level))->SetPrimary(true);
  model.History()->Clear();
  FControl->SetModified(false);
}

// ---- file commands ----

QString TForm1::CurrentFileName() const {
  return QString::fromStdU16String(FControl->GetDocumentModel()->DocumentSaveOptions().CurrentFileName());
}

void TForm1::ShowMessage(const QString& AText) {
  if (OnShowMessage) return OnShowMessage(AText);
  QMessageBox::information(this, Title, AText);
}

// A silent abort (a password or a question the user declined) ends what it ended without a word.
void TForm1::ShowFailure(const std::exception_ptr& AFailure) {
  try {
    std::rethrow_exception(AFailure);
  } catch (const EPlatformAbort&) {
  } catch (const std::exception& AError) {
    ShowMessage(QString::fromStdU16String(ExceptionMessage(AError)));
  } catch (...) {
    ShowMessage(QStringLiteral("?"));
  }
}

bool TForm1::RunSave(bool AAs) {
  try {
    const bool saved = AAs ? FControl->InnerControl()->SaveDocumentAs(static_cast<QWidget*>(this))
                           : FControl->InnerControl()->SaveDocument(static_cast<QWidget*>(this));
    if (saved) FControl->SetModified(false);
    return saved;
  } catch (...) {
    ShowFailure(std::current_exception());
    return false;
  }
}

bool TForm1::QuerySaveChanges() {
  if (!FControl->GetModified()) return true;
  const QString text = FSaveChangesText + "\r\r" + FNazevSouboru;
  const QMessageBox::StandardButton answer =
      OnAskSaveChanges ? OnAskSaveChanges(text)
                       : QMessageBox::warning(this, Title, text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::No) return true;
  if (answer != QMessageBox::Yes) return false;
  const bool saved = RunSave(false);
  if (saved) {
    FNazevSouboru = CurrentFileName();
    UpdateCaption();
  }
  return saved;
}

void TForm1::BSouborNovyClick() {
  if (!QuerySaveChanges()) return;
  FControl->CreateNewDocument(false);
  FNazevSouboru.clear();
  setWindowTitle(Title);
}

void TForm1::acOtevritExecute() {
  if (!QuerySaveChanges()) return;
  try {
    FControl->InnerControl()->LoadDocument(static_cast<QWidget*>(this));
  } catch (...) {
    ShowFailure(std::current_exception());
  }
  FNazevSouboru = CurrentFileName();
  UpdateCaption();
}

void TForm1::BSouborUlozitClick() {
  RunSave(false);
  FNazevSouboru = CurrentFileName();
  UpdateCaption();
}

void TForm1::BSouborUlozitJakoClick() {
  RunSave(true);
  FNazevSouboru = CurrentFileName();
  UpdateCaption();
}

namespace {

// A file that cannot be opened leaves the document shown as it was: work not saved yet
// comes back from a copy kept in memory, a saved one from its file.
class TShownDocument {
public:
  explicit TShownDocument(TzaDiveDizuControl& AControl)
      : FControl(AControl),
        FFileName(AControl.GetDocumentModel()->DocumentSaveOptions().CurrentFileName()),
        FFormat(AControl.GetDocumentModel()->DocumentSaveOptions().CurrentFormat()),
        FModified(AControl.GetModified()) {
    if (FModified) FControl.SaveDocument(FCopy, TzaDiveDizuDocumentFormat::OpenXml);
  }

  void Restore() {
    try {
      if (FModified) {
        FCopy.SetPosition(0);
        FControl.LoadDocument(FCopy, TzaDiveDizuDocumentFormat::OpenXml);
        TdxDocumentSaveOptions& options = FControl.GetDocumentModel()->DocumentSaveOptions();
        options.SetCurrentFileName(FFileName);
        options.SetCurrentFormat(FFormat);
        FControl.SetModified(true);
      } else if (!FFileName.empty()) {
        FControl.LoadDocument(FFileName, FFormat);
      } else {
        FControl.CreateNewDocument(false);
      }
    } catch (...) {
      FControl.CreateNewDocument(false);
    }
  }

private:
  TzaDiveDizuControl& FControl;
  const TdxString FFileName;
  const TzaDiveDizuDocumentFormat FFormat;
  const bool FModified;
  TdxMemoryStream FCopy;
};

}  // namespace

void TForm1::OpenFile(const QString& AFileName) {
  if (!FShown) {
    FFileAtStart = AFileName;
    return;
  }
  if (!QuerySaveChanges()) return;
  const QString path = QFileInfo(AFileName).absoluteFilePath();
  TShownDocument shown(*FControl);
  try {
    FControl->LoadDocument(path.toStdU16String());
  } catch (...) {
    ShowFailure(std::current_exception());
    shown.Restore();
  }
  FNazevSouboru = CurrentFileName();
  UpdateCaption();
}


void TForm1::DocumentLoaded() {
  FNazevSouboru = CurrentFileName();
  UpdateCaption();
}

bool TForm1::FormCloseQuery() { return QuerySaveChanges(); }

void TForm1::closeEvent(QCloseEvent* AEvent) {
  if (!FormCloseQuery()) return AEvent->ignore();
  AEvent->accept();
}

void TForm1::UpdateCaption() {
  if (FNazevSouboru.isEmpty()) return setWindowTitle(Title);
  QString caption = Title + " - (" + QFileInfo(FNazevSouboru).fileName() + ")";
  if (FControl->GetModified()) caption += " *";
  setWindowTitle(caption);
}

// ---- own commands ----

void TForm1::InsertAtCaret(const std::u16string& AText) {
  IzaDiveDizuApiDocument* document = FControl->GetApiDocument();
  const auto caret = document->GetCaretPosition();
  // A transaction of its own: the insertion never merges with typing or an earlier one.
  const TdxHistoryTransaction transaction(FControl->GetDocumentModel()->History());
  document->GetActiveSubDocument()->InsertText(caret.Get(), AText);
}

void TForm1::bVlozitDatumClick() {
  InsertAtCaret(FormatDateTime(u"dd.mm.yyyy", Clock(), TdxCultureInfo::FromLocale("cs_CZ")));
  FControl->setFocus();
}

void TForm1::bVlozitCasClick() {
  InsertAtCaret(FormatDateTime(u"hh:nn:ss", Clock(), TdxCultureInfo::FromLocale("cs_CZ")));
  FControl->setFocus();
}

void TForm1::bVlozitDatumCasClick() { FDateTimeDialog->exec(); }

void TForm1::bZobrazeni1Click() { FControl->InnerControl()->GetActiveView()->SetZoomFactor(1.0f); }

void TForm1::bZobrazeniPravopisClick() {
  FSpellChecker->CheckAsYouTypeOptions().SetActive(Action("bZobrazeniPravopis")->isChecked());
}

void TForm1::BNapovedaCoJeNovehoClick() {
  const std::filesystem::path file = DataFolder() / "novinky.txt";
  if (!std::filesystem::exists(file)) return ShowMessage(QString::fromUtf8("Soubor novinky.txt nebyl nalezen!"));
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

// Only a web address goes to the desktop: a setting naming anything else opens nothing.
void TForm1::bNapovedaPrejitNaWebClick() {
  const QUrl address(QString::fromUtf8(HomePage));
  if (address.scheme() != "http" && address.scheme() != "https") return;
  QDesktopServices::openUrl(address);
}

bool TForm1::IsContextualTab(const QString& AName) {
  for (const TdxRibbonTabEntry& tab : RibbonTabs())
    if (Q(tab.Name) == AName) return tab.Contextual;
  return false;
}

// A contextual tab that goes while it is shown gives the ribbon back to the tab the user
// was on before it came (the tab bar would move on to its neighbour).
void TForm1::zaDiveDizuControl1SelectionChanged() {
  const QString active = FRibbon->ActiveTab();
  if (!IsContextualTab(active)) FTabBeforeContextual = active;
  ShowContextualTabs();
  if (!FRibbon->IsTabVisible(active)) FRibbon->SetActiveTab(FTabBeforeContextual);
}

void TForm1::ShowContextualTabs() {
  TdxDocumentModel& model = *FControl->GetDocumentModel();
  TdxPieceTable* story = model.GetActivePieceTable();
  const bool inHeaderFooter = story->GetIsHeaderFooter();
  FRibbon->SetTabVisible("ZalozkaZahlaviZapati", inHeaderFooter);
  if (inHeaderFooter) FRibbon->SetActiveTab("ZalozkaZahlaviZapati");
  const TdxParagraph* paragraph = story->FindParagraph(model.GetSelection()->GetStart());
  const bool inTable = paragraph && paragraph->GetCell();
  FRibbon->SetTabVisible("ZalozkaNavrhTabulky", inTable);
  FRibbon->SetTabVisible("ZalozkaRozlozeniTabulky", inTable);
  if (inTable) FRibbon->SetActiveTab("ZalozkaRozlozeniTabulky");
}
