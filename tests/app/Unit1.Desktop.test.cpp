// The main window as a user meets it on the desktop: the keys stay with the document
// after a ribbon command, F7 and the right click, Qt's own dialogs in Czech, the
// ribbon's icons and width, and what a new document starts as.

#include "DesktopWindowTest.h"
#include "app/ui/Unit1.RibbonTable.h"
#include "app/ui/VelmoEditor.Ribbon.h"
#include "app/ui/VelmoEditor.RibbonGallery.h"
#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "platform/qt/Qt.Dialogs.h"
#include "support/TestSupport.h"
#include "spelling/ui/dxSpellCheckerWordForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using velmo::test::DataPath;
using velmo::test::DesktopWindowTest;
using velmo::test::MainWindowTest;

// ---- the keys after a ribbon command ----

TEST_F(DesktopWindowTest, AfterARibbonCommandTheKeysGoToTheDocument) {
  struct TCase {
    const char* Tab;
    const char* Action;
  };
  // In this order: the table goes into the body, the page number into the footer being edited.
  const TCase cases[]{
      {"ZalozkaDomu", "TzaDiveDizuControlToggleFontBold"},
      {"ZalozkaVlozit", "TzaDiveDizuControlShowInsertTableForm"},
      {"ZalozkaVlozit", "TzaDiveDizuControlEditPageFooter"},
      {"ZalozkaVlozit", "TzaDiveDizuControlInsertPageNumberField"},
  };
  // The turns build on one another: the same document and caret are carried from case to case, so
  // a table or field put in by one turn is still there in the next.
  TypeKeys("ab");
  ASSERT_EQ(Text(), u"ab");
  for (const TCase& test : cases) {
    Form->dxRibbon()->SetActiveTab(test.Tab);
    Process();
    QToolButton* button = ButtonOf(test.Action);
    ASSERT_NE(button, nullptr) << test.Action;
    // The script is armed before the click because a modal form keeps the click from returning
    // until it is closed. It is set in each turn, although it waits for the table form alone.
    WhenModal<TzaDiveDizuInsertTableForm>([](TzaDiveDizuInsertTableForm& AForm) { AForm.btnOk->click(); });
    QTest::mouseClick(button, Qt::LeftButton);
    Process();
    // As the desktop does when a dialog closes: the window is active again, its focus widget focused.
    QApplication::setActiveWindow(Form.get());
    EXPECT_EQ(QApplication::focusWidget(), &Control()) << test.Action;
    // The active story is asked for anew in each turn, since the footer command moves the editing
    // out of the body. The end position is taken after the command has run, so a table or field it
    // inserted is already counted and "xy" must add exactly 2; keys that stayed with the ribbon
    // button would add 0.
    const int32_t before = ActiveStory().GetDocumentEndLogPosition();
    TypeKeys("xy");
    EXPECT_EQ(ActiveStory().GetDocumentEndLogPosition(), before + 2) << test.Action;
  }
  // Tells that the last turns really worked in the footer; without it the keys could have gone to
  // the body and still have added their 2.
  EXPECT_TRUE(ActiveStory().GetIsHeaderFooter());
}

// ---- spelling ----

TEST_F(DesktopWindowTest, F7StartsTheSpellingCheck) {
  TypeKeys("Toto je chybaa slovo.");
  WhenModal<TfmSpellCheckerWordForm>([](TfmSpellCheckerWordForm&) {});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
  EXPECT_TRUE(ModalShown);
}

TEST_F(DesktopWindowTest, ARightClickOnAMisspelledWordOutsideTheSelectionOffersItsSuggestions) {
  const std::u16string text = u"Toto je chybaa slovo.";
  TypeKeys(QString::fromStdU16String(text));
  // The text is one paragraph from position 0, so an index in the string is also a document
  // position: "Toto je " takes 0 to 7, the word 8 to 13, and word + 2 is 10, well inside it.
  const int32_t word = static_cast<int32_t>(text.find(u"chybaa"));
  // Checking as one types marks the word in the background.
  TzaDiveDizuSpellCheckerManager& spelling = ActiveStory().SpellCheckerManager();
  // qWait runs the event loop for 10 ms a turn, which lets the background check proceed. The loop
  // gives up after 500 turns, about 5 seconds, and the assertion after it reports a word that was
  // not marked.
  for (int i = 0; i < 500 && !spelling.MisspelledIntervals().FindInterval(word + 2); ++i) QTest::qWait(10);
  ASSERT_NE(spelling.MisspelledIntervals().FindInterval(word + 2), nullptr);
  const QPoint point = PointAt(word + 2);
  Select(0, 4);  // "Toto"

  // The click goes to the native window rather than to the control, so Qt finds the widget under
  // the pointer and raises the context menu event as for a real mouse. That is why the point is
  // mapped from the control's coordinates to the form's.
  QTest::mouseClick(Form->windowHandle(), Qt::RightButton, Qt::NoModifier, Control().mapTo(Form.get(), point));
  Process();
  QMenu& menu = Control().GetContentPopupMenu().Adapter().Menu();
  ASSERT_TRUE(menu.isVisible());
  const TdxSelection& selection = *Model().GetSelection();
  EXPECT_EQ(selection.GetStart(), selection.GetEnd());
  // The click may settle on either side of a letter, so the caret is accepted from 9 to 14: past
  // the word's first edge and up to its end.
  EXPECT_GT(selection.GetStart(), word);
  EXPECT_LE(selection.GetStart(), word + 6);
  QStringList captions;
  for (const QAction* action : menu.actions()) captions.push_back(action->text());
  EXPECT_TRUE(captions.contains("chyba")) << captions.join(" | ").toStdString();
  menu.hide();
}

// ---- Qt's own dialogs in Czech ----

TEST_F(DesktopWindowTest, TheSaveQuestionAnswersInCzech) {
  TypeKeys("abc");
  // Without the hook the window puts its question in a real QMessageBox, whose button captions the
  // script can read. The script presses Cancel, which is why "abc" must still be there at the end.
  Form->OnAskSaveChanges = nullptr;
  QStringList buttons;
  WhenModal<QMessageBox>([&](QMessageBox& ABox) {
    buttons = ButtonTexts(ABox);
    ABox.button(QMessageBox::Cancel)->click();
  });
  Click("BSouborNovy");
  ASSERT_TRUE(ModalShown);
  const QStringList expected{QString::fromUtf8("&Ano"), QString::fromUtf8("&Ne"), QString::fromUtf8("Zrušit")};
  for (const QString& text : expected) EXPECT_TRUE(buttons.contains(text)) << buttons.join(" | ").toStdString();
  EXPECT_EQ(Text(), u"abc");
}

TEST_F(DesktopWindowTest, TheFileAndPrintDialogsSpeakCzech) {
  InstallQtDialogs();
  QString fileName;
  QString lookIn;
  // The captions are copied out while the dialog is open, since Click returns after it has closed.
  // The labels are found by the object names Qt gives them in its own widget dialog; a dialog
  // drawn by the platform has no such children.
  WhenModal<QFileDialog>([&](QFileDialog& ADialog) {
    fileName = ADialog.findChild<QLabel*>("fileNameLabel")->text();
    lookIn = ADialog.findChild<QLabel*>("lookInLabel")->text();
  });
  Click("BSouborOtevrit");
  ASSERT_TRUE(ModalShown);
  EXPECT_EQ(fileName, QString::fromUtf8("Název &souboru:"));
  EXPECT_EQ(lookIn, QString::fromUtf8("Hledat v:"));

  QString title;
  QStringList buttons;
  WhenModal<QPrintDialog>([&](QPrintDialog& ADialog) {
    title = ADialog.windowTitle();
    buttons = ButtonTexts(ADialog);
  });
  Click("TzaDiveDizuControlShowPrintForm");
  ASSERT_TRUE(ModalShown);
  EXPECT_EQ(title, QString::fromUtf8("Tisk"));
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("&Tisk"))) << buttons.join(" | ").toStdString();
}

// ---- the ribbon ----

TEST_F(DesktopWindowTest, ButtonsAndMenuItemsShowTheirThemesIcons) {
  struct TCase {
    const char* Action;
    const char* Tab;
    const char* Icon;
  };
  const TCase cases[]{
      {"BSouborOtevrit", "ZalozkaSoubor", "document-open"},
      {"TzaDiveDizuControlUndo", "ZalozkaDomu", "edit-undo"},
      {"TzaDiveDizuControlToggleFontBold", "ZalozkaDomu", "format-text-bold"},
      {"TzaDiveDizuControlPasteSelection", "ZalozkaDomu", "edit-paste"},
      {"TzaDiveDizuControlToggleParagraphAlignmentCenter", "ZalozkaDomu", "format-justify-center"},
  };
  for (const TCase& test : cases) {
    const QAction& action = *Form->Action(test.Action);
    // The name tells which icon the action asks for, the null check that the theme can supply it.
    // Either alone would let a wrong or a blank icon pass.
    EXPECT_EQ(action.icon().name(), test.Icon) << test.Action;
    EXPECT_FALSE(action.icon().isNull()) << test.Action << ": the theme has no " << test.Icon;
    Form->dxRibbon()->SetActiveTab(test.Tab);
    Process();
    const QToolButton* button = ButtonOf(test.Action);
    ASSERT_NE(button, nullptr) << test.Action;
    EXPECT_NE(button->toolButtonStyle(), Qt::ToolButtonTextOnly) << test.Action;
  }
  // A drop-down's items show theirs too.
  const auto* bringForward = Form->dxRibbon()->findChild<QToolButton*>(QString::fromUtf8("bRozlozeníStrankyPrenestBliz"));
  ASSERT_NE(bringForward, nullptr);
  const QAction* toFront = Form->Action("TzaDiveDizuControlFloatingObjectBringToFront");
  ASSERT_TRUE(bringForward->menu()->actions().contains(const_cast<QAction*>(toFront)));
  EXPECT_FALSE(toFront->icon().isNull());
}

TEST_F(DesktopWindowTest, TheHomeTabFitsA1400PixelWindowAndShowsCaptionsWhereThereIsRoom) {
  Form->dxRibbon()->SetActiveTab("ZalozkaDomu");
  QWidget* page = Form->dxRibbon()->TabPage("ZalozkaDomu");
  // The page sits in the scroll area's viewport, so the scroll area is two parents up. Another
  // widget put between them makes the cast give null, which the assertion reports.
  auto* scroller = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
  ASSERT_NE(scroller, nullptr);
  const QToolButton* bold = ButtonOf("TzaDiveDizuControlToggleFontBold");
  ASSERT_NE(bold, nullptr);

  Form->resize(2600, 900);
  Process();
  EXPECT_EQ(bold->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  Form->resize(1400, 900);
  Process();
  EXPECT_LE(page->layout()->sizeHint().width(), scroller->viewport()->width());
  EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
  // Hiding groups would also make the page narrow enough, so each group listed for this tab must
  // still be visible.
  for (const TdxRibbonGroupEntry& group : RibbonGroups()) {
    if (group.Tab != "ZalozkaDomu") continue;
    EXPECT_TRUE(page->findChild<QWidget*>(QString::fromUtf8(group.Name.data(), group.Name.size()))->isVisible());
  }
}

TEST_F(DesktopWindowTest, QuickStylesListANewDocumentsStylesAndThoseOfAnOpenedFile) {
  // The lambda uses EXPECT and not ASSERT, because a fatal assertion returns without a value and
  // would not compile where a QString is returned. The names come back as one string, so the
  // checks below look for a piece of text; "Heading 1" would also be found within "Heading 10".
  const auto listed = [this] {
    auto* gallery = Form->dxRibbon()->findChild<TdxRibbonGallery*>("TzaDiveDizuControlQuickStylesGallery");
    EXPECT_NE(gallery, nullptr);
    Form->UpdateActions();
    EXPECT_TRUE(gallery->isEnabled());
    gallery->RefreshItems();
    QStringList result;
    for (int i = 0; i < gallery->Items()->count(); ++i) result.push_back(gallery->Items()->item(i)->text());
    return result.join(" | ");
  };
  for (const char* style : {"Normal", "Heading 1", "Heading 2", "Heading 3"})
    EXPECT_TRUE(listed().contains(QString::fromUtf8(style))) << style << " in " << listed().toStdString();
  // A file's quick styles ("Überschrift" and "Verzeichnis" are its own).
  Form->OpenFile(QString::fromStdString((DataPath() / "app" / "poi-document_comment.docx").string()));
  Process();
  for (const char* style : {"Überschrift", "Verzeichnis"})
    EXPECT_TRUE(listed().contains(QString::fromUtf8(style))) << style << " in " << listed().toStdString();
}

// ---- a new document ----

TEST_F(DesktopWindowTest, ANewDocumentIsOnA4AndClosesWithoutAQuestion) {
  const auto isA4 = [this] {
    const TdxSectionPage& page = Model().GetSections()->GetItem(0)->Page();
    return page.GetPaperKind() == TzaDiveDizuPaperKind::A4 && page.GetWidth() == 11907 && page.GetHeight() == 16839;
  };
  EXPECT_TRUE(isA4());
  EXPECT_FALSE(Control().GetModified());
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(Questions.empty());

  Form->show();
  QApplication::setActiveWindow(Form.get());
  Control().setFocus();
  TypeKeys("abc");
  Answers = {QMessageBox::No};
  Click("BSouborNovy");
  EXPECT_TRUE(isA4());
  EXPECT_FALSE(Control().GetModified());
  // An undo history kept from the discarded document would let Undo change the new one.
  EXPECT_FALSE(Model().History()->GetCanUndo());
  Questions.clear();
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(Questions.empty());
}

// ---- the contextual tabs ----

TEST_F(DesktopWindowTest, LeavingATableOrAFooterGivesBackTheTabOfBefore) {
  Form->dxRibbon()->SetActiveTab("ZalozkaVlozit");
  Control().InnerControl()->SetText(u"a\r\nb");
  TdxPieceTable& story = *Model().GetPieceTable();
  Model().BeginUpdate();
  // With "a" at 0 and its mark at 1, paragraph 1 starts at position 2. The table of 1 row and 2
  // columns goes in there, so paragraph 1 becomes the first cell's and paragraph 0 stays outside
  // the table.
  story.InsertTable(story.GetParagraphs()->GetItem(1)->GetLogPosition(), 1, 2);
  Model().EndUpdate();
  Control().WaitForPrimaryLayoutComplete();
  const auto moveTo = [&](int32_t AParagraph) {
    const int32_t position = story.GetParagraphs()->GetItem(AParagraph)->GetLogPosition();
    Select(position, position);
  };
  moveTo(1);
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaRozlozeniTabulky");
  moveTo(0);
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaVlozit");

  // A different tab than the first time, so a ribbon that simply went back to ZalozkaVlozit would
  // fail.
  Form->dxRibbon()->SetActiveTab("ZalozkaDomu");
  Click("TzaDiveDizuControlEditPageFooter");
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaZahlaviZapati");
  Form->UpdateActions();
  Click("TzaDiveDizuControlClosePageHeaderFooter");
  EXPECT_FALSE(Form->dxRibbon()->IsTabVisible("ZalozkaZahlaviZapati"));
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaDomu");
}

}  // namespace
