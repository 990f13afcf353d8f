/*
 * Prepares the process for the editor: Qt's Czech texts, icon themes, the Qt-backed platform
 * services, document formats, commands and dialog forms. InitializeApplication runs the whole
 * sequence once, with the other functions as its steps, and later calls return at once. The Qt
 * application object must exist first, because the translators are installed into it and the
 * catalogue takes it as parent. A missing catalogue does not stop the start-up.
 */
#include "app/ui/VelmoEditor.Startup.h"

#include "commands/zaDiveDizu.Commands.Clipboard.Html.h"
#include "control/ui/zaDiveDizu.Control.SpellCheckerAdapter.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.BookmarkForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.BulletsAndNumbering.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ColumnsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.EditingPermissions.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FindAndReplace.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontDialog.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.HyperlinkForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertDeleteCellsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.LayoutOptionsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.LineNumbersForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.MailMerge.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ModifyStyleForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.Password.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SpellCheckerEditBoxes.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SplitCellsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SymbolDialog.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOfContentsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOptionsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TableStyleForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TabsForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "platform/Platform.Culture.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Clipboard.h"
#include "platform/qt/Qt.Cursor.h"
#include "platform/qt/Qt.Dialogs.h"
#include "platform/qt/Qt.DragLoop.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/Qt.Shell.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "spelling/ui/dxSpellCheckerDialogs.h"
#include "view/zaDiveDizu.View.ChartPainter.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <array>
#include <utility>

namespace {

// Debian's theme that still has full-colour icons of the freedesktop names.
constexpr const char* FallbackIconTheme = "Adwaita";

// Qt 6 moved texts to contexts that an older catalogue does not have; the catalogue still
// holds them under their former context. The file dialog's type column ("Folder", "Drive")
// is one of them.
class TMovedContextTranslator final : public QTranslator {
public:
  // ACatalogue is kept by reference, so it must live as long as this translator is in use;
  // InstallQtTranslations also passes it as the parent, which ties the two together.
  TMovedContextTranslator(const QTranslator& ACatalogue, QObject* AParent)
      : QTranslator(AParent), FCatalogue(ACatalogue) {}

  // For a listed context the catalogue is asked under that context first, and under the former one
  // when that gives nothing. "Folder" in QAbstractFileIconProvider is looked up there, then in
  // QFileDialog.
  QString translate(const char* AContext, const char* ASourceText, const char* ADisambiguation,
                    int AN) const override {
    for (const auto& [moved, former] : MovedContexts) {
      if (qstrcmp(AContext, moved) != 0) continue;
      const QString own = FCatalogue.translate(AContext, ASourceText, ADisambiguation, AN);
      return own.isEmpty() ? FCatalogue.translate(former, ASourceText, ADisambiguation, AN) : own;
    }
    // A null string tells Qt that there is no translation here, and it goes on to the translators
    // installed earlier.
    return {};
  }
  // No file is loaded into this object, so the base class would report it as empty although
  // translate gives texts.
  bool isEmpty() const override { return false; }

private:
  // A pair holds the new context, then the former one; the array's size has to grow with a new
  // pair.
  static constexpr std::array<std::pair<const char*, const char*>, 1> MovedContexts{
      {{"QAbstractFileIconProvider", "QFileDialog"}}};
  const QTranslator& FCatalogue;
};

}  // namespace

// A new dialog form needs its own call here to be registered at start-up. The spelling dialogs are
// installed apart from these, in InitializeApplication.
void RegisterDialogForms() {
  InstallQueryPasswordDialog();
  RegisterBookmarkDialogForm();
  RegisterColumnsSetupDialogForm();
  RegisterFindAndReplaceForm();
  RegisterFloatingObjectLayoutDialogForm();
  RegisterFontDialogForm();
  RegisterHyperlinkDialogForm();
  RegisterInsertDeleteTableCellsForms();
  RegisterInsertTableForm();
  RegisterLineNumberingDialogForm();
  RegisterMailMergeForms();
  RegisterModifyStyleDialogForm();
  RegisterNumberingListDialogForm();
  RegisterPageSetupDialogForm();
  RegisterParagraphDialogForm();
  RegisterRangeEditingPermissionsForm();
  RegisterSplitTableCellsForm();
  RegisterSymbolDialogForm();
  RegisterTableOfContentsForm();
  RegisterTableOptionsForm();
  RegisterTableStyleDialogForm();
  RegisterTablePropertiesForm();
  RegisterTabsDialogForm();
}

void InstallQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Looks for the Czech catalogue under names such as qtbase_cs_CZ, then the shorter qtbase_cs.
  if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Without a catalogue the moved-context translator has nothing to read, so neither is
    // installed.
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  // Qt asks the translator installed last first, so this one sees the moved contexts before the
  // plain catalogue does.
  QCoreApplication::installTranslator(new TMovedContextTranslator(*translator, translator));
}

// Without a desktop session Qt names no theme (or only the bare "hicolor"); a theme
// that lacks an icon lends it from the fallback.
void InstallIconTheme() {
  // The desktop's icon folders, which Qt searches only with a desktop session's theme.
  QStringList paths = QIcon::themeSearchPaths();
  // Folders are appended, so those Qt already searches keep their priority.
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
    if (!paths.contains(folder)) paths.push_back(folder);
  // Set before the theme is chosen, so that the theme can be found in the added folders.
  QIcon::setThemeSearchPaths(paths);
  const QString theme = QIcon::themeName();
  if (theme.isEmpty() || theme == "hicolor") QIcon::setThemeName(FallbackIconTheme);
  QIcon::setFallbackThemeName(FallbackIconTheme);
}

void InitializeApplication() {
  static bool initialized = false;
  if (initialized) return;
  // Set before the steps run, so a call made from within one of them returns instead of starting
  // the sequence again; a sequence cut short by an exception is not rerun either.
  initialized = true;
  InstallQtTranslations();
  InstallIconTheme();
  InstallQtUIThreadSync();
  // The editor is Czech: fields without a language of their own write Czech dates and
  // numbers whatever the system's locale.
  TdxCultureController::SetCurrentLocale("cs_CZ");
  // The Qt-backed services go in ahead of the formats, commands and dialogs registered below.
  InstallQtCanvas();
  InstallChartPictures();
  InstallQtTimers();
  InstallQtInputSettings();
  InstallQtKeyboardState();
  InstallQtClipboard();
  InstallQtDragLoop();
  InstallQtImageCodec();
  InstallQtDialogs();
  InstallQtShellOpener();
  RegisterDocumentFormats();
  InstallHtmlPasteCommand();
  TdxFieldCalculatorService::InitializeClass();
  InstallDialogCommands();
  RegisterDiveDizuControlSpellCheckerAdapter();
  InstallSpellCheckerDialogs();
  InstallDialogEditBoxesAutoCorrect();
  RegisterDialogForms();
}
