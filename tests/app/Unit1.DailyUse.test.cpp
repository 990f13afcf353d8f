// The main window in daily use, through its keys and dialogs: unsaved work is asked about
// whichever way a document is replaced, the caption follows the document shown, dead keys
// type their letters, a new document is on A4, a PDF printed to a file reads as its words,
// and the preview and the file dialog have what a Czech user needs.

#include "DesktopWindowTest.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.Password.h"
#include "app/ui/VelmoEditor.RibbonGallery.h"
#include "control/ui/zaDiveDizu.Control.Ruler.Controls.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/qt/Qt.Dialogs.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QImage>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolBar>

#include <string>

namespace {

namespace fs = std::filesystem;
using velmo::test::DataPath;
using velmo::test::DesktopWindowTest;
using velmo::test::Output;

class DailyUseTest : public DesktopWindowTest {
protected:
  // What an input method hands over once a dead key or a compose sequence is complete.
  void Commit(const QString& AText) {
    QInputMethodEvent event;
    event.setCommitString(AText);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    Control().FlushPendingTextInput();
    Process();
  }
  void TypeText(const QString& AText) {
    for (const QChar ch : AText) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    Control().FlushPendingTextInput();
    Process();
  }
  // Undo steps until the document is empty again.
  int UndoStepsToEmpty() {
    int steps = 0;
    while (!Text().empty() && Model().History()->GetCanUndo() && steps < 100) {
      Model().History()->Undo();
      ++steps;
    }
    return steps;
  }
  fs::path Sample(const char* AName) const { return DataPath() / "app" / AName; }
  // Runs AScript on the next modal window of its kind once it shows, then closes it.
  template <class TWindow>
  void WhenShown(std::function<void(TWindow&)> AScript, int ATries = 1000) {
    QTimer::singleShot(0, [this, AScript, ATries] {
      auto* window = dynamic_cast<TWindow*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) {
        if (ATries > 0) WhenShown(AScript, ATries - 1);
        return;
      }
      AScript(*window);
      if (window->isVisible()) window->close();
    });
  }
};

// ---- unsaved work and the caption ----

// A password the user does not give ends the opening without a word, by Ctrl+O as by a file
// opened by name: the reader knew the file as its own, and no other format is tried (they
// answered "Neplatný soubor Doc"). The unsaved text shown stays, unsaved.
TEST_F(DailyUseTest, APasswordNotGivenLeavesTheUnsavedTextWithoutAMessage) {
  const fs::path file = Data / "sifrovany.docx";
  fs::copy_file(DataPath() / "encrypted" / "standard-solrcell.docx", file);
  int asked = 0;
  QTimer canceller;
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    auto* form = dynamic_cast<TdxQueryPasswordForm*>(QApplication::activeModalWidget());
    if (!form) return;
    ++asked;
    form->CancelButton()->click();
  });
  canceller.start(0);
  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "Ctrl+O" : "by name");
    // The password window had the focus; the desktop gives it back to the window.
    QApplication::setActiveWindow(Form.get());
    Control().setFocus();
    TypeKeys("abc");
    const std::u16string typed = Text();
    Answers = {QMessageBox::No};
    if (byKeys) {
      Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
      Key(Qt::Key_O, Qt::ControlModifier);
    } else {
      Form->OpenFile(QString::fromStdString(file.string()));
    }
    Process();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();
    EXPECT_EQ(Text(), typed);
    EXPECT_TRUE(Control().GetModified());
    Messages.clear();
    asked = 0;
  }
  canceller.stop();
}

// Saved as RTF, a document with a password loses its protection: the question declined ends
// the save without a word and without a file.
TEST_F(DailyUseTest, ADeclinedQuestionOnSavingAPasswordProtectedDocumentElsewhereIsSilent) {
  Model().GetEncryptionProperties()->SetPassword(u"heslo");
  TypeKeys("abc");
  const fs::path target = Data / "bez-hesla.rtf";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{target, 1});
  Dialogs->YesNoAnswers.push_back(false);
  Click("BSouborUlozitJako");
  EXPECT_EQ(Dialogs->Asked.size(), 1u);
  EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(Control().GetModified());
}

TEST_F(DailyUseTest, CtrlNAndCtrlOOnAModifiedDocumentAskTheSaveQuestionAndCancelKeepsIt) {
  for (const int key : {Qt::Key_N, Qt::Key_O}) {
    SCOPED_TRACE(key == Qt::Key_N ? "Ctrl+N" : "Ctrl+O");
    TypeKeys("abc");
    Questions.clear();
    Answers = {QMessageBox::Cancel};
    Key(key, Qt::ControlModifier);
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], QString::fromUtf8("Chcete uložit změny v souboru?\r\r"));
    EXPECT_EQ(Text(), u"abc");
    EXPECT_TRUE(Control().GetModified());
    EXPECT_TRUE(Dialogs->Shown.empty());
    Model().History()->Undo();
    Control().SetModified(false);
  }
}

TEST_F(DailyUseTest, AfterCtrlOAndCtrlNTheCaptionNamesTheDocumentShownAndMarksAnEdit) {
  TypeKeys("abc");
  Answers = {QMessageBox::No};
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{Sample("simple-list.docx"), 1});
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_NE(Text().find(u"Banana"), std::u16string::npos);
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (simple-list.docx)");
  TypeKeys("x");
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (simple-list.docx) *");

  // Saved under a name of its own with the keys, then replaced by a new document.
  const fs::path copy = Data / "copy.docx";
  Key(Qt::Key_F12);
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (simple-list.docx) *");  // the dialog was cancelled
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{copy, 1});
  Key(Qt::Key_F12);
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (copy.docx)");
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Questions.size(), 1u);  // nothing to lose
  EXPECT_EQ(Text(), u"");
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
}

// While another window is active the window's shortcuts sleep and F12 reaches the control
// itself (so under a bare X server after the first file dialog); the caption still names the
// file saved.
TEST_F(DailyUseTest, TheCaptionNamesTheFileSavedByTheControlsOwnSaveAsKey) {
  Answers = {QMessageBox::No};
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{Sample("simple-list.docx"), 1});
  Key(Qt::Key_O, Qt::ControlModifier);
  QWidget* const editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  Process();
  for (const char* name : {"saved.rtf", "saved.doc"}) {
    SCOPED_TRACE(name);
    QTest::keyClicks(editor, "x");
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{Data / name, 1});
    QTest::keyClick(editor, Qt::Key_F12);
    Process();
    ASSERT_TRUE(fs::exists(Data / name));
    EXPECT_EQ(Form->windowTitle().toStdString(), std::string("VELMO Editor - (") + name + ")");
  }
  // Saved again unmodified, under another name.
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{Data / "again.rtf", 1});
  QTest::keyClick(editor, Qt::Key_F12);
  Process();
  ASSERT_TRUE(fs::exists(Data / "again.rtf"));
  EXPECT_EQ(Form->windowTitle().toStdString(), "VELMO Editor - (again.rtf)");
}

// The control's own open and new keys (those that fire while another window is active) ask
// about a modified document as the window's do, once.
TEST_F(DailyUseTest, TheControlsOwnOpenAndNewKeysAskTheSaveQuestionOnce) {
  Form->OpenFile(QString::fromStdString(Sample("simple-list.docx").string()));
  QWidget* const editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  Process();
  for (const Qt::Key key : {Qt::Key_O, Qt::Key_N}) {
    SCOPED_TRACE(key == Qt::Key_N ? "Ctrl+N" : "Ctrl+O");
    QTest::keyClicks(editor, "x");
    Questions.clear();
    Answers = {QMessageBox::Cancel};
    QTest::keyClick(editor, key, Qt::ControlModifier);
    Process();
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0].toStdString(), "Chcete uložit změny v souboru?\r\r" + Sample("simple-list.docx").string());
    EXPECT_NE(Text().find(u"Banana"), std::u16string::npos);
    EXPECT_TRUE(Control().GetModified());
    EXPECT_TRUE(Dialogs->Shown.empty());
  }
  // Not saved: the document is replaced, and the caption and the page follow.
  Answers = {QMessageBox::No};
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{Sample("footnote.doc"), 1});
  QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
  Process();
  EXPECT_EQ(Questions.size(), 2u);
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (footnote.doc)");
  QTest::keyClicks(editor, "y");
  Answers = {QMessageBox::No};
  QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
  Process();
  EXPECT_EQ(Questions.size(), 3u);
  EXPECT_EQ(Text(), u"");
  EXPECT_FALSE(Control().GetModified());
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
  EXPECT_EQ(Control().GetApiDocument()->GetSections()->GetItem(0)->GetPage()->GetPaperKind(), TzaDiveDizuPaperKind::A4);
}

TEST_F(DailyUseTest, AFileOpenedIntoAModifiedDocumentAsksFirst) {
  TypeKeys("abc");
  Answers = {QMessageBox::Cancel};
  Form->OpenFile(QString::fromStdString(Sample("simple-list.docx").string()));
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Text(), u"abc");
  Answers = {QMessageBox::No};
  Form->OpenFile(QString::fromStdString(Sample("simple-list.docx").string()));
  EXPECT_NE(Text().find(u"Banana"), std::u16string::npos);
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (simple-list.docx)");
}

// The saved file holds the page in twips: A4 is 11907 x 16839, Letter 12240 x 15840.
TEST_F(DailyUseTest, CtrlNMakesANewDocumentOnA4AsTheStartUpDocument) {
  Form->OpenFile(QString::fromStdString(Sample("simple-list.docx").string()));
  ASSERT_NE(Text().find(u"Banana"), std::u16string::npos);
  Key(Qt::Key_N, Qt::ControlModifier);
  TypeKeys("a4");
  const fs::path file = Data / "new.docx";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (new.docx)");
  const std::string xml = Output("unzip -p '" + file.string() + "' word/document.xml");
  EXPECT_NE(xml.find("<w:pgSz w:w=\"11907\" w:h=\"16839\""), std::string::npos) << xml;
}

// ---- dead keys and compose sequences ----

TEST_F(DailyUseTest, DeadKeysTypeTheirLettersOneUndoStepACharacterAsTypedKeys) {
  ASSERT_TRUE(Control().testAttribute(Qt::WA_InputMethodEnabled));
  ASSERT_TRUE(static_cast<QWidget&>(Control()).inputMethodQuery(Qt::ImEnabled).toBool());
  for (const char* key : {"d", "o", "T"}) TypeKeys(key);
  ASSERT_EQ(Text(), u"doT");
  const int typedSteps = UndoStepsToEmpty();
  Control().SetModified(false);
  for (const char* composed : {"ď", "ó", "Ť"}) Commit(QString::fromUtf8(composed));
  EXPECT_EQ(Text(), u"ďóŤ");
  EXPECT_TRUE(Control().GetModified());
  EXPECT_EQ(UndoStepsToEmpty(), typedSteps);
}

// ---- printing ----

// Calibri (Carlito here) joins "fi", "ti" and "tt": the text layer must still read as the words.
TEST_F(DailyUseTest, APdfPrintedToAFileFromThePrintDialogReadsAsThePrintedWords) {
  InstallQtDialogs();
  const std::string words = "notifikace, platit, attention, efficient";
  const fs::path source = Data / "ligatures.rtf";
  Write("ligatures.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}}\\f0\\fs24 " + words + "\\par}");
  Form->OpenFile(QString::fromStdString(source.string()));
  ASSERT_TRUE(Messages.empty());
  const fs::path pdf = Data / "printed.pdf";
  WhenModal<QPrintDialog>([&](QPrintDialog& ADialog) {
    auto* fileName = ADialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(fileName, nullptr);
    fileName->setText(QString::fromStdString(pdf.string()));
    ADialog.accept();
  });
  Click("TzaDiveDizuControlShowPrintForm");
  ASSERT_TRUE(ModalShown);
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
  EXPECT_NE(text.find(words), std::string::npos) << text;
}

TEST_F(DailyUseTest, ThePreviewPagesThroughZoomsClosesAndPrintsInCzech) {
  InstallQtDialogs();
  Form->OpenFile(QString::fromStdString(Sample("footnote.doc").string()));
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Return, Qt::ControlModifier);  // three more pages
  QStringList texts;
  QString firstPage, lastPage;
  bool printed = false;
  const fs::path pdf = Data / "from-preview.pdf";
  WhenModal<QDialog>([&](QDialog& AWindow) {
    auto* tools = AWindow.findChild<QToolBar*>();
    ASSERT_NE(tools, nullptr);
    for (const QAction* action : tools->actions())
      if (!action->isSeparator() && !action->text().isEmpty()) texts.push_back(action->text());
    auto* page = AWindow.findChild<QLabel*>("PreviewPage");
    firstPage = page->text();
    for (const char* name : {"zoom-in", "zoom-out", "zoom-fit-width", "go-next", "go-last"})
      AWindow.findChild<QAction*>(name)->trigger();
    lastPage = page->text();
    const auto* buttons = AWindow.findChild<QDialogButtonBox*>();
    texts.push_back(buttons->button(QDialogButtonBox::Close)->text());
    WhenShown<QPrintDialog>([&](QPrintDialog& ADialog) {
      ADialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf.string()));
      ADialog.accept();
      printed = true;
    });
    AWindow.findChild<QAction*>("document-print")->trigger();
  });
  Click("TzaDiveDizuControlShowPrintPreviewForm");
  for (const char* text : {"Tisk", "Zvětšit", "Zmenšit", "Přizpůsobit šířku", "První strana", "Předchozí strana",
                           "Další strana", "Poslední strana", "Zavřít"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(" | ").toStdString();
  EXPECT_TRUE(firstPage.startsWith("1 / ")) << firstPage.toStdString();
  const QString count = firstPage.mid(4);
  EXPECT_GE(count.toInt(), 4);
  EXPECT_EQ(lastPage, count + " / " + count);
  EXPECT_TRUE(printed);
  EXPECT_TRUE(fs::exists(pdf));
}

// ---- the file dialog ----

TEST_F(DailyUseTest, TheFileDialogsTypeColumnReadsInCzech) {
  fs::create_directories(Data / "folder");
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(QString::fromStdString((Data / "folder").string()))),
            QString::fromUtf8("Složka"));
}

// ---- opening and tables ----

// The report is 78 pages long: Ctrl+End scrolls it far down before the next file comes.
TEST_F(DailyUseTest, AnOpenedDocumentStartsAtTheTopOfItsFirstPageWithItsRulersDrawn) {
  Form->OpenFile(QString::fromStdString(Sample("working-group-report.docx").string()));
  Key(Qt::Key_End, Qt::ControlModifier);
  TzaDiveDizuView& view = *Control().InnerControl()->GetActiveView();
  ASSERT_GT(view.GetPageViewInfos().GetItem(0)->Index(), 0);
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{Sample("footnote.doc"), 1});
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Form->windowTitle(), "VELMO Editor - (footnote.doc)");
  const TdxPageViewInfo& first = *view.GetPageViewInfos().GetItem(0);
  EXPECT_EQ(first.Index(), 0);
  const TdxRect bounds = view.CreatePhysicalRectangle(first, TdxRect{0, 0, 1, 1});
  EXPECT_GE(bounds.Top, view.GetBounds().Top);
  EXPECT_LT(bounds.Top, view.GetBounds().Top + 100);
  // Asked of the control: the ruler classes have no meta-object of their own for findChild to tell them by.
  QWidget* horizontal = dynamic_cast<TdxHorizontalRulerControl*>(Control().GetHorizontalRuler());
  QWidget* vertical = dynamic_cast<TdxVerticalRulerControl*>(Control().GetVerticalRuler());
  for (QWidget* ruler : {horizontal, vertical}) {
    ASSERT_NE(ruler, nullptr);
    EXPECT_TRUE(ruler->isVisible());
    const QImage painted = ruler->grab().toImage();
    int dark = 0;
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x) dark += qGray(painted.pixel(x, y)) < 96;
    EXPECT_GT(dark, 50) << "the ruler's marks";
  }
}

// Typed keys of the desktop, one character each, whatever the letter.
TEST_F(DailyUseTest, ATableInsertedFromTheRibbonTakesTheCaretIntoItsFirstCell) {
  Form->dxRibbon()->SetActiveTab("ZalozkaVlozit");
  Process();
  WhenModal<TzaDiveDizuInsertTableForm>([](TzaDiveDizuInsertTableForm& AForm) { AForm.btnOk->click(); });
  QTest::mouseClick(ButtonOf("TzaDiveDizuControlShowInsertTableForm"), Qt::LeftButton);
  Process();
  ASSERT_TRUE(ModalShown);
  QApplication::setActiveWindow(Form.get());
  TypeText(QString::fromUtf8("Jméno"));
  Key(Qt::Key_Tab);
  TypeText(QString::fromUtf8("Příjmení"));
  TdxPieceTable& story = *Model().GetPieceTable();
  const TdxTableCell* first = story.FindParagraph(0)->GetCell();
  EXPECT_NE(first, nullptr);
  EXPECT_NE(story.FindParagraph(6)->GetCell(), first);  // after "Jméno" and its cell's mark
  EXPECT_TRUE(Text().starts_with(u"Jméno\r\nPříjmení\r\n")) << QString::fromStdU16String(Text()).toStdString();
}

// ---- the quick styles ----

// A text cut at a picture's edge leaves its ink in the edge column.
bool InkAtASideEdge(const QImage& APicture) {
  for (int y = 0; y < APicture.height(); ++y)
    if (qAlpha(APicture.pixel(0, y)) != 0 || qAlpha(APicture.pixel(APicture.width() - 1, y)) != 0) return true;
  return false;
}

TEST_F(DailyUseTest, TheQuickStylesFitTheScreenWithNoEmptyRowAndWholePreviews) {
  auto* gallery = Form->dxRibbon()->findChild<TdxRibbonGallery*>("TzaDiveDizuControlQuickStylesGallery");
  ASSERT_NE(gallery, nullptr);
  for (const char* file : {"", "poi-document_comment.docx", "working-group-report.docx"}) {
    SCOPED_TRACE(file);
    if (*file) Form->OpenFile(QString::fromStdString(Sample(file).string()));
    Form->UpdateActions();
    gallery->Popup()->popup(gallery->mapToGlobal(QPoint(0, gallery->height())));
    Process();
    QListWidget& items = *gallery->Items();
    ASSERT_GE(items.count(), 4);
    const QRect screen = gallery->screen()->availableGeometry();
    EXPECT_LE(gallery->Popup()->height(), screen.height());
    EXPECT_LE(gallery->Popup()->width(), screen.width());
    const QRect last = items.visualRect(items.model()->index(items.count() - 1, 0));
    if (items.verticalScrollBar()->maximum() == 0) {
      EXPECT_LE(last.bottom(), items.viewport()->height());
      EXPECT_LT(items.viewport()->height() - last.bottom(), last.height() / 2) << "a blank row below the last";
    }
    for (int i = 0; i < items.count(); ++i) {
      const QImage preview = items.item(i)->icon().pixmap(items.iconSize()).toImage();
      EXPECT_EQ(preview.size(), items.iconSize());
      EXPECT_FALSE(InkAtASideEdge(preview)) << items.item(i)->text().toStdString();
    }
    gallery->Popup()->hide();
  }
}

}  // namespace
