// The window started in Czech with the installed localisation file: a dialog opened
// through its command, the engine's and the readers' messages and the context menu show
// the Czech texts, and on a Czech desktop's locale the length dialogs show and read Czech
// numbers.

#include "MainWindowTest.h"
#include "app/VelmoEditor.Localizer.h"
#include "app/ui/Unit1.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "dialogs/ui/ModalDialogTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.BorderPickers.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontDialog.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.HyperlinkForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.Password.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesForm.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"
#include "view/ui/WidgetTestApplication.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The access key of a menu entry: the letter after a single "&", lower-cased; none for "&&".
QChar AccessKey(const QString& AText) {
  for (qsizetype i = 0; i + 1 < AText.size(); ++i) {
    if (AText[i] != '&') continue;
    if (AText[i + 1] != '&') return AText[i + 1].toLower();
    ++i;
  }
  return {};
}

// Entries of one menu sharing an access key, as "key: first entry / second entry", submenus included.
void CollectClashes(const QMenu& AMenu, QString& AClashes) {
  std::map<QChar, QString> owners;
  for (QAction* action : AMenu.actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    if (action->menu()) CollectClashes(*action->menu(), AClashes);
    const QChar key = AccessKey(action->text());
    if (key.isNull()) continue;
    const auto [owner, added] = owners.emplace(key, action->text());
    if (!added) AClashes += QString("\n  %1: %2 / %3").arg(key, owner->second, action->text());
  }
}

// The texts of AWindow that show an access key's "&" as a character: a label without a
// buddy (a label with one underlines the letter), the entries of a list or a combo box,
// and the window's title; each as "widget: text".
QStringList ShownAmpersands(const QWidget& AWindow) {
  QStringList found;
  const auto check = [&found](const QObject& AWidget, const QString& AText) {
    if (!AccessKey(AText).isNull()) found << AWidget.objectName() + ": " + AText;
  };
  check(AWindow, AWindow.windowTitle());
  for (const QLabel* label : AWindow.findChildren<QLabel*>())
    if (!label->buddy() && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
      check(*label, label->text());
  for (const QComboBox* box : AWindow.findChildren<QComboBox*>())
    for (int i = 0; i < box->count(); ++i) check(*box, box->itemText(i));
  for (const QAbstractItemView* view : AWindow.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; model && row < model->rowCount(); ++row) check(*view, model->index(row, 0).data().toString());
  }
  return found;
}

// Every dialog of the program shown while it lives: each is looked at once, on every page of
// its tabs the dialogs its buttons ending in "..." and the entries of its menu buttons open
// are looked at in turn, and then it is cancelled. The toolkit's own dialogs (a colour
// dialog) are only cancelled.
class TDialogTour : public QObject {
public:
  TDialogTour() { qApp->installEventFilter(this); }
  ~TDialogTour() override { qApp->removeEventFilter(this); }

  int Seen = 0;
  QStringList Found;  // "dialog title | widget: text"

protected:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override {
    auto* dialog = qobject_cast<QDialog*>(AObject);
    if (AEvent->type() == QEvent::Show && dialog && dialog->isWindow())
      QTimer::singleShot(0, dialog, [this, dialog] { Visit(*dialog); });
    return false;
  }

private:
  // Forms without a meta-object of their own are ours as well.
  static bool IsOurs(const QDialog& ADialog) {
    const QString name = QString::fromLatin1(ADialog.metaObject()->className());
    return name == "QDialog" || !name.startsWith('Q');
  }
  void Visit(QDialog& ADialog) {
    // Marked on the dialog itself: a new dialog may take a freed one's address.
    if (ADialog.property("toured").toBool() || !ADialog.isVisible()) return;
    ADialog.setProperty("toured", true);
    const QPointer<QDialog> dialog(&ADialog);
    if (IsOurs(ADialog)) {
      ++Seen;
      for (const QString& text : ShownAmpersands(ADialog)) Found << ADialog.windowTitle() + " | " + text;
      const QList<QTabWidget*> tabs = ADialog.findChildren<QTabWidget*>();
      OpenWhatItsButtonsOpen(dialog);
      for (QTabWidget* tab : tabs)
        for (int page = 0; dialog && page < tab->count(); ++page) {
          tab->setCurrentIndex(page);
          OpenWhatItsButtonsOpen(dialog);
        }
    }
    if (dialog) dialog->reject();
  }
  static QMenu* MenuOf(QAbstractButton& AButton) {
    if (auto* push = qobject_cast<QPushButton*>(&AButton)) return push->menu();
    if (auto* tool = qobject_cast<QToolButton*>(&AButton)) return tool->menu();
    return nullptr;
  }
  static void OpenWhatItsButtonsOpen(const QPointer<QDialog>& ADialog) {
    for (QAbstractButton* button : ADialog->findChildren<QAbstractButton*>()) {
      if (!ADialog || !button->isVisible() || !button->isEnabled()) continue;
      QMenu* menu = MenuOf(*button);
      if (!menu) {
        if (qobject_cast<QPushButton*>(button) && button->text().endsWith("...")) button->click();
        continue;
      }
      for (QAction* action : menu->actions())
        if (ADialog && action->isEnabled() && !action->isSeparator()) action->trigger();
    }
  }
};

class CzechWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    velmo::test::WidgetTestApplication();
    InitializeApplication();
  }

  void SetUp() override {
    Data = fs::temp_directory_path() / ("velmo-czech-" + std::to_string(::getpid()));
    fs::remove_all(Data);
    fs::create_directories(Data / "Lang");
    fs::copy_file(fs::path(VELMO_APP_DATA) / "Lang" / "lang_cz.ini", Data / "Lang" / "lang_cz.ini");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((Data / "xdg").string()));
    TForm1::SetDataFolder(Data);
    Dialogs = std::make_shared<TdxScriptedDialogs>();
    SetFileDialogs(Dialogs);
    SetMessageBox(Dialogs);
    Form = std::make_unique<TForm1>();
    Form->OnShowMessage = [this](const QString& AText) { Messages.push_back(AText); };
    Form->resize(900, 700);
    Form->show();
    Process();
  }
  void TearDown() override {
    Form.reset();
    TForm1::SetDataFolder({});
    SetFileDialogs(nullptr);
    SetMessageBox(nullptr);
    // The window leaves its locale's texts in the repository; the other suites expect the built-in ones.
    for (const std::string_view product : TdxLocalizer::Products())
      TdxResourceStringsRepository::Instance().ResetTexts(product);
    fs::remove_all(Data);
  }

  TzaDiveDizuControl& Control() const { return *Form->zaDiveDizuControl1(); }
  static void Process() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void Click(const char* AName) {
    QAction* action = Form->Action(AName);
    ASSERT_NE(action, nullptr) << AName;
    action->trigger();
    Process();
  }

  // A line, a 2 x 2 table and a line; the caret in the table's first cell.
  void PutTheCaretIntoATable() {
    Control().InnerControl()->SetText(u"a\r\nb");
    TdxDocumentModel& model = *Control().GetDocumentModel();
    TdxPieceTable& story = *model.GetPieceTable();
    model.BeginUpdate();
    story.InsertTable(story.GetParagraphs()->GetItem(1)->GetLogPosition(), 2, 2);
    model.EndUpdate();
    Control().WaitForPrimaryLayoutComplete();
    const int32_t cell = story.GetParagraphs()->GetItem(1)->GetLogPosition();
    model.BeginUpdate();
    model.GetSelection()->SetStart(cell);
    model.GetSelection()->SetEnd(cell);
    model.GetSelection()->SetStartCell(cell);  // as a caret move into a cell does
    model.EndUpdate();
    Process();
  }

  fs::path Data;
  std::shared_ptr<TdxScriptedDialogs> Dialogs;
  std::unique_ptr<TForm1> Form;
  std::vector<QString> Messages;
};

TEST_F(CzechWindowTest, TheHyperlinkDialogOpenedByItsCommandHasTheCzechCaptionAndButtons) {
  QString caption;
  QString cancel;
  velmo::test::WhenModalShown<TzaDiveDizuHyperlinkDialogForm>([&](TzaDiveDizuHyperlinkDialogForm& AForm) {
    caption = AForm.windowTitle();
    cancel = AForm.findChild<QPushButton*>("btnCancel")->text();
    AForm.reject();
  });
  Click("TzaDiveDizuControlShowHyperlinkForm");
  EXPECT_EQ(caption, QString::fromUtf8("Vložit hypertextový odkaz"));
  EXPECT_EQ(cancel, "Storno");
}

TEST_F(CzechWindowTest, AFileThatIsNoPictureIsRefusedWithTheCzechWarning) {
  const fs::path file = Data / "obrazek.png";
  std::ofstream(file, std::ios::binary) << "toto není obrázek";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Click("TzaDiveDizuControlInsertPicture");
  ASSERT_EQ(Dialogs->Warned.size(), 1u);
  EXPECT_EQ(Dialogs->Warned[0].second, u"Zadaný obrázek není platný.");
  EXPECT_TRUE(Messages.empty());
}

TEST_F(CzechWindowTest, AWrongPasswordForAnEncryptedFileIsReportedInCzech) {
  const fs::path file = Data / "sifrovany.docx";
  fs::copy_file(velmo::test::DataPath() / "encrypted" / "standard-solrcell.docx", file);
  int asked = 0;
  // Every password query of the real dialog gets a wrong password, however often the reader asks.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* form = dynamic_cast<TdxQueryPasswordForm*>(QApplication::activeModalWidget());
    if (!form) return;
    ++asked;
    form->PasswordEdit()->setText("spatne");
    form->OkButton()->click();
  });
  answerer.start(0);
  Form->OpenFile(QString::fromStdString(file.string()));
  answerer.stop();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], QString::fromUtf8("Zadané heslo není správné."));
}

TEST_F(CzechWindowTest, EachReadersRefusalOfAFileIsShownInCzech) {
  const struct {
    const char* File;
    const char* Message;
  } cases[] = {
      {"doc/word6.doc", "Podporovány jsou pouze verze MS Word 97 a novější"},
      {"refused/encrypted.doc", "Šifrované soubory zatím nejsou podporovány"},
      {"refused/cut-file-information-block.doc", "Neplatný soubor Doc"},
      {"refused/damaged-compound-file.doc", "Datový proud není platný dokument OLE."},
      {"refused/negative-unicode-skip-count.rtf", "Neplatný soubor RTF"},
      {"refused/bold-written-as-True.docx", "Neplatný soubor OpenXml"},
      {"refused/encryption-not-supported.docx", "Šifrované soubory zatím nejsou podporovány"},
      {"refused/damaged-deflate-data.docx",
       "Neplatný soubor OpenXml. Komprimovaná data položky „word/document.xml“ jsou poškozená."},
  };
  for (const auto& c : cases) {
    Messages.clear();
    Form->OpenFile(QString::fromStdString((velmo::test::DataPath() / c.File).string()));
    ASSERT_EQ(Messages.size(), 1u) << c.File;
    EXPECT_EQ(Messages[0], QString::fromUtf8(c.Message)) << c.File;
  }
}

// The editor is Czech whatever the system's locale: a date without a picture reads as a Czech
// reader writes it, 2 January as 02.01.2027, not 1.2.2027; a picture of its own stays.
TEST_F(CzechWindowTest, ADateWithoutAPictureIsWrittenAsACzechReaderWritesIt) {
  class TFixedClock : public IdxDateTimeService {
  public:
    TdxDateTime GetCurrentDateTime() override { return EncodeDateTime(2027, 1, 2, 16, 38, 0); }
  };
  Control().GetDocumentModel()->AddService<IdxDateTimeService>(std::make_shared<TFixedClock>());
  const fs::path file = Data / "datum.rtf";
  std::ofstream(file, std::ios::binary) << "{\\rtf1\\ansi {\\field{\\*\\fldinst DATE}{\\fldrslt x}} "
                                           "{\\field{\\*\\fldinst DATE \\\\@ \"d. M. yyyy\"}{\\fldrslt x}}\\par}";
  Form->OpenFile(QString::fromStdString(file.string()));
  Process();
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Control().GetApiDocument()->GetText(), u"02.01.2027 2. 1. 2027");
}

// As the program starts with a file named on its command line: opened before the window is shown.
TEST_F(CzechWindowTest, AMissingFileNamedAtStartIsReportedInCzechOverAnEmptyDocument) {
  Form.reset();
  Form = std::make_unique<TForm1>();
  Form->OnShowMessage = [this](const QString& AText) { Messages.push_back(AText); };
  const fs::path file = Data / "chybi.docx";
  Form->OpenFile(QString::fromStdString(file.string()));
  Form->show();
  Process();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], QString::fromUtf8("Soubor „%1“ nelze otevřít. Soubor nebo složka neexistuje.")
                             .arg(QString::fromStdString(file.string())));
  EXPECT_EQ(Control().GetApiDocument()->GetText(), u"");
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
  EXPECT_TRUE(Form->isVisible());
}

// Each dialog, with those its buttons open, in the context it is for: a selected word, a
// text box, a table of contents, a table.
TEST_F(CzechWindowTest, NoDialogShowsAnAccessKeysAmpersandAsText) {
  using Id = TzaDiveDizuCommandId;
  TDialogTour tour;
  const auto run = [&](Id ACommand) {
    const std::unique_ptr<TdxControlCommand> command = Control().InnerControl()->CreateCommand(ACommand);
    ASSERT_NE(command, nullptr) << "command " << static_cast<int>(ACommand);
    command->Execute();
    Process();
  };
  const auto show = [&](Id ACommand) {
    const int seen = tour.Seen;
    run(ACommand);
    EXPECT_GT(tour.Seen, seen) << "command " << static_cast<int>(ACommand);
  };
  // In the main story: an inserted text box takes the caret into its own.
  const auto select = [&](int32_t AStart, int32_t AEnd) {
    TdxDocumentModel& model = *Control().GetDocumentModel();
    model.BeginUpdate();
    model.SetActivePieceTable(model.GetPieceTable());
    model.GetSelection()->SetStart(AStart);
    model.GetSelection()->SetEnd(AEnd);
    model.EndUpdate();
    Process();
  };
  Control().InnerControl()->SetText(u"ahoj světe xqzwk");
  select(0, 0);
  show(Id::CheckSpelling);
  select(0, 4);
  run(Id::ToggleBulletedListItem);
  for (const Id command :
       {Id::ShowFontForm, Id::ShowParagraphForm, Id::ShowSymbolForm, Id::ShowBookmarkForm, Id::ShowHyperlinkForm,
        Id::ShowEditStyleForm, Id::ShowNumberingListForm, Id::ShowColumnsSetupForm, Id::ShowLineNumberingForm,
        Id::ShowPageSetupForm, Id::InsertTable, Id::ShowRangeEditingPermissionsForm, Id::Find, Id::Replace,
        Id::ProtectDocument, Id::EncryptDocument})
    show(command);
  // The text box's anchor, which its paragraph's start takes, selected as a click on the box selects it.
  select(0, 0);
  run(Id::InsertTextBox);
  select(0, 1);
  show(Id::ShowFloatingObjectLayoutOptionsForm);
  select(0, 0);
  run(Id::InsertTableOfContents);
  select(0, 0);
  show(Id::ShowTOCForm);
  PutTheCaretIntoATable();
  for (const Id command : {Id::ShowTablePropertiesForm, Id::ShowSplitTableCellsForm, Id::ShowInsertTableCellsForm,
                           Id::ShowDeleteTableCellsForm})
    show(command);
  EXPECT_TRUE(tour.Found.isEmpty()) << tour.Found.join("\n").toStdString();
}

TEST_F(CzechWindowTest, TheContextMenuInATableGivesEachEntryItsOwnAccessKey) {
  PutTheCaretIntoATable();
  TzaDiveDizuContentPopupMenu& menu = Control().GetContentPopupMenu();
  menu.Initialize();
  const QMenu& shown = menu.Adapter().Menu();
  ASSERT_FALSE(shown.actions().isEmpty());
  EXPECT_EQ(shown.actions().front()->text(), "Vyjmou&t");
  QString clashes;
  CollectClashes(shown, clashes);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.toStdString();
}

// ---- lengths on a Czech desktop ----

// A desktop started with LANG=cs_CZ.UTF-8 gives the C library a decimal comma too; the
// length dialogs show their numbers as the program's culture writes them ("2,5 cm") and
// read them back, and a typed comma or point alike.
class CzechLocaleWindowTest : public CzechWindowTest {
protected:
  // What a dialog showed and whether its OK closed it.
  struct TAnswer {
    bool Shown = false;
    QStringList Texts;  // of its length and border width boxes
    bool Closed = false;
  };

  // Replaces a length box's text as typed keys do.
  static void Type(QAbstractSpinBox& AEdit, const QString& AText) {
    QLineEdit* line = AEdit.findChild<QLineEdit*>();
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, AText);
  }
  // Once the next modal dialog shows: notes its length boxes' texts, lets AEdit change it,
  // clicks its OK (its default button) and cancels it when it stays open.
  template <class TForm>
  static void WhenShown(TAnswer& AAnswer, std::function<void(TForm&)> AEdit = nullptr) {
    QTimer::singleShot(0, [&AAnswer, AEdit] {
      auto* form = dynamic_cast<TForm*>(QApplication::activeModalWidget());
      if (!form) return;
      AAnswer.Shown = true;
      // The editors have no meta-object of their own: findChildren finds every spin box and combo box.
      for (const QAbstractSpinBox* box : form->template findChildren<QAbstractSpinBox*>())
        if (dynamic_cast<const TdxMeasurementUnitEdit*>(box)) AAnswer.Texts.push_back(box->text());
      for (const QComboBox* box : form->template findChildren<QComboBox*>())
        if (dynamic_cast<const TdxCustomBorderLineWeightComboBox*>(box)) AAnswer.Texts.push_back(box->currentText());
      if (AEdit) AEdit(*form);
      for (QPushButton* button : form->template findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
      AAnswer.Closed = !form->isVisible();
      if (!AAnswer.Closed) form->reject();
    });
  }
  template <class TForm>
  TAnswer RunDialog(const char* ACommand, std::function<void(TForm&)> AEdit = nullptr) {
    TAnswer answer;
    WhenShown<TForm>(answer, AEdit);
    Click(ACommand);
    return answer;
  }
  std::string Refusals() const {
    std::string result;
    for (const auto& [caption, text] : Dialogs->Warned) result += " " + Utf16ToUtf8(text);
    for (const auto& [caption, text] : Dialogs->Errors) result += " " + Utf16ToUtf8(text);
    return result;
  }
  // The w:pgMar element of the saved document.
  std::string SavedPageMargins(const fs::path& AFile) {
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{AFile, 1});
    Click("BSouborUlozitJako");
    const std::string xml = velmo::test::Output("unzip -p '" + AFile.string() + "' word/document.xml");
    const size_t start = xml.find("<w:pgMar ");
    if (start == std::string::npos) return xml;
    return xml.substr(start, xml.find("/>", start) - start);
  }

  velmo::test::TScopedProcessLocale Locale{"cs_CZ.UTF-8"};
};

// The folder would let the file be replaced, but the file may not be written: Save As refuses in
// Czech and leaves it as it was (as root too, since no one may write it).
TEST_F(CzechLocaleWindowTest, ASaveOverAFileThatMayNotBeWrittenIsRefusedInCzechAndLeavesItAsItWas) {
  const fs::path file = Data / "jen-pro-cteni.docx";
  std::ofstream(file, std::ios::binary) << "starý obsah";
  fs::permissions(file, fs::perms(0444));
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Click("BSouborUlozitJako");
  const std::string refused = Utf16ToUtf8(u"Soubor „" + file.u16string() + u"“ nelze vytvořit. Přístup byl odepřen.");
  EXPECT_EQ(Refusals() + (Messages.empty() ? "" : " " + Messages[0].toStdString()), " " + refused);
  EXPECT_EQ(velmo::test::Output("cat '" + file.string() + "'"), "starý obsah");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
}

TEST_F(CzechLocaleWindowTest, ALeftMarginTypedWithACommaOrAPointIsAppliedAndSavedInTwips) {
  using TForm = TzaDiveDizuPageSetupDialogForm;
  for (const char* typed : {"3,5 cm", "3.5 cm"}) {
    Dialogs->Warned.clear();
    const TAnswer answer = RunDialog<TForm>("TzaDiveDizuControlShowPageSetupForm", [&](TForm& AForm) {
      EXPECT_EQ(AForm.windowTitle(), QString::fromUtf8("Vzhled stránky"));
      Type(*AForm.MarginEdit(TForm::TMargin::Left), typed);
    });
    ASSERT_TRUE(answer.Shown);
    EXPECT_TRUE(answer.Closed) << typed << ":" << Refusals();
    // 3.5 cm is 1984.25 twips.
    EXPECT_NE(SavedPageMargins(Data / "okraje.docx").find(" w:left=\"1984\""), std::string::npos) << typed;
  }
}

TEST_F(CzechLocaleWindowTest, PageSetupAndParagraphShowCzechNumbersAndAcceptThemOnOk) {
  const std::string before = SavedPageMargins(Data / "pred.docx");
  const TAnswer pageSetup = RunDialog<TzaDiveDizuPageSetupDialogForm>("TzaDiveDizuControlShowPageSetupForm");
  ASSERT_TRUE(pageSetup.Shown);
  // A4 and its margins.
  EXPECT_EQ(pageSetup.Texts.join(" | ").toStdString(), "21 cm | 29,7 cm | 2,5 cm | 2,5 cm | 2,5 cm | 2,5 cm");
  EXPECT_TRUE(pageSetup.Closed) << Refusals();
  EXPECT_EQ(SavedPageMargins(Data / "po.docx"), before);

  QStringList shown;
  const TAnswer paragraph = RunDialog<TzaDiveDizuParagraphDialogForm>(
      "TzaDiveDizuControlShowParagraphForm", [&](TzaDiveDizuParagraphDialogForm& AForm) {
        shown = {AForm.seLeftIndent->text(), AForm.seSpacingAfter->text(), AForm.seAtSpacing->text()};
      });
  ASSERT_TRUE(paragraph.Shown);
  EXPECT_EQ(shown.join(" | ").toStdString(), "0 cm | 10 pt | 1,15");
  EXPECT_TRUE(paragraph.Closed) << Refusals();
}

// The other length dialogs, those opened from a dialog too, in a table cell: each shows its
// lengths as Czech numbers and takes them back on OK.
TEST_F(CzechLocaleWindowTest, EveryLengthDialogShowsCzechNumbersAndAcceptsThemOnOk) {
  PutTheCaretIntoATable();
  Form->UpdateActions();  // the table's commands, as the idle window does
  // Nothing, or a number with the decimal comma and its unit (a border width's after two blanks).
  const QRegularExpression czech(QStringLiteral(R"(^(-?\d+(,\d+)?( cm| {1,2}pt)?)?$)"));
  const auto check = [&](const char* AName, const TAnswer& AAnswer) {
    EXPECT_TRUE(AAnswer.Shown) << AName;
    EXPECT_TRUE(AAnswer.Closed) << AName << ":" << Refusals();
    for (const QString& text : AAnswer.Texts) EXPECT_TRUE(czech.match(text).hasMatch()) << AName << ": " << text.toStdString();
  };
  for (const char* command :
       {"TzaDiveDizuControlShowColumnsSetupForm", "TzaDiveDizuControlShowLineNumberingForm", "TzaDiveDizuControlShowFontForm"})
    check(command, RunDialog<QDialog>(command));

  TAnswer tabs;
  check("Paragraph", RunDialog<TzaDiveDizuParagraphDialogForm>("TzaDiveDizuControlShowParagraphForm",
                                                               [&](TzaDiveDizuParagraphDialogForm& AForm) {
                                                                 WhenShown<QDialog>(tabs);
                                                                 AForm.btnTabs->click();
                                                               }));
  check("Tabs", tabs);
  TAnswer borders;
  check("Table Properties", RunDialog<TzaDiveDizuTablePropertiesDialogForm>(
                                "TzaDiveDizuControlShowTablePropertiesForm", [&](TzaDiveDizuTablePropertiesDialogForm& AForm) {
                                  WhenShown<QDialog>(borders);
                                  AForm.btnBorder->click();
                                }));
  check("Borders and Shading", borders);
  EXPECT_EQ(tabs.Texts.join(" | ").toStdString(), "1,27 cm");
}

TEST_F(CzechLocaleWindowTest, TheFontDialogTakesAHalfPointSizeWithACommaAndShowsItSo) {
  Control().InnerControl()->SetText(u"ahoj");
  TdxDocumentModel& model = *Control().GetDocumentModel();
  model.BeginUpdate();
  model.GetSelection()->SetStart(0);
  model.GetSelection()->SetEnd(4);
  model.EndUpdate();
  Process();
  using TForm = TzaDiveDizuFontDialogForm;
  const TAnswer typed = RunDialog<TForm>("TzaDiveDizuControlShowFontForm", [](TForm& AForm) {
    AForm.FontSizeEdit()->setFocus();
    AForm.FontSizeEdit()->selectAll();
    QTest::keyClicks(AForm.FontSizeEdit(), "10,5");
  });
  EXPECT_TRUE(typed.Closed) << Refusals();
  QString shown;
  const TAnswer again = RunDialog<TForm>("TzaDiveDizuControlShowFontForm",
                                         [&](TForm& AForm) { shown = AForm.FontSizeEdit()->text(); });
  EXPECT_EQ(shown.toStdString(), "10,5");
  EXPECT_TRUE(again.Closed) << Refusals();
}

}  // namespace
