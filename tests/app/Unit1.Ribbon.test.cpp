// The main window's ribbon boxes, galleries and status bar driven on the real window:
// they follow the selection and a choice is one undoable change.

#include "MainWindowTest.h"
#include "app/ui/Unit1.RibbonTable.h"
#include "app/ui/VelmoEditor.KeyboardStatePanel.h"
#include "app/ui/VelmoEditor.Ribbon.h"
#include "app/ui/VelmoEditor.RibbonGallery.h"
#include "app/ui/VelmoEditor.RibbonValueBoxes.h"
#include "dialogs/ui/ModalDialogTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontDialog.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/qt/Qt.Cursor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using velmo::test::MainWindowTest;

// Drives the ribbon's boxes, colour buttons, galleries and the keyboard panel on a started window
// whose document reads "abc def". Select() marks part of the text and lets the actions update,
// Box() finds the control under test, and the tests read the result from the model through RunAt()
// and take it back with UndoOnce(). Positions 0 to 3 cover "abc" and 4 to 7 cover "def", so a
// change to the first word is checked at position 0 and its absence from the second at position 5.
class RibbonBoxesTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Start();
    Type(u"abc def");
  }

  TdxPieceTable& Story() const { return *Model().GetPieceTable(); }
  // The run holding the character at APosition.
  TdxTextRunBase& RunAt(int32_t APosition) const {
    // The lookup returns the run's index through this argument, and only the index is used. A
    // change to part of a run can split it, so the tests call RunAt() again after each step
    // instead of keeping the reference.
    int32_t run = -1;
    Story().FindRunStartLogPosition(Story().FindParagraph(APosition), APosition, run);
    return *Story().GetRuns()->GetItem(run);
  }
  // AEnd is the position after the last selected character, and equal arguments place a bare
  // caret. Both ends are set within one update, so they count as a single change of selection.
  void Select(int32_t AStart, int32_t AEnd) {
    Model().BeginUpdate();
    Model().GetSelection()->SetStart(AStart);
    Model().GetSelection()->SetEnd(AEnd);
    Model().EndUpdate();
    // The ribbon takes over the new selection when the actions are updated. Without this call the
    // tests would read what the boxes showed for the previous selection.
    Form->UpdateActions();
  }
  template <class T>
  T& Box(const char* ACommand) const {
    // Controls are found by object name, which is the common prefix plus the command:
    // "ChangeFontSize" gives "TzaDiveDizuControlChangeFontSize". T must match the widget's class
    // as well.
    T* result = Form->dxRibbon()->findChild<T*>(QStringLiteral("TzaDiveDizuControl") + ACommand);
    EXPECT_NE(result, nullptr) << ACommand;
    return *result;
  }
  // Undoes the last step and gives the text's first run.
  TdxTextRunBase& UndoOnce() {
    Model().History()->Undo();
    Process();
    return RunAt(0);
  }
};

// ---- the font boxes ----

TEST_F(RibbonBoxesTest, TheFontNameBoxFollowsTheSelectionAndAppliesANameAsOneUndoStep) {
  auto& box = Box<TdxRibbonFontNameBox>("ChangeFontName");
  const TdxString original = RunAt(0).GetFontName();
  Select(0, 3);
  EXPECT_EQ(box.currentText().toStdU16String(), original);
  // The box takes the focus first, so that the later check can show that Return hands it back to
  // the document.
  box.setFocus();
  // Setting the edit text alone applies nothing; the Return key commits it.
  box.setEditText("Liberation Mono");
  QTest::keyClick(box.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(RunAt(0).GetFontName(), u"Liberation Mono");
  EXPECT_EQ(RunAt(5).GetFontName(), original);
  EXPECT_EQ(QApplication::focusWidget(), &Control());  // back to the document
  Select(4, 7);
  EXPECT_EQ(box.currentText().toStdU16String(), original);
  Select(0, 3);
  EXPECT_EQ(box.currentText(), "Liberation Mono");
  EXPECT_EQ(UndoOnce().GetFontName(), original);
  // A name picked from the list, as the drop-down reports it, goes on top of the list.
  Select(4, 7);
  const int serif = box.findText("Liberation Serif");
  ASSERT_GE(serif, 0);
  // Selecting an index from code does not emit the signals that Qt sends for a user's pick, so the
  // test emits both by hand, first with the index and then with the text.
  box.setCurrentIndex(serif);
  emit box.activated(serif);
  emit box.textActivated("Liberation Serif");
  EXPECT_EQ(RunAt(5).GetFontName(), u"Liberation Serif");
  EXPECT_EQ(box.itemText(0), "Liberation Serif");
}

TEST_F(RibbonBoxesTest, TheFontSizeBoxListsTheSizesAndTakesWholeAndHalfPoints) {
  auto& box = Box<TdxRibbonFontSizeBox>("ChangeFontSize");
  ASSERT_EQ(box.count(), 16);
  EXPECT_EQ(box.itemText(0), "8");
  EXPECT_EQ(box.itemText(15), "72");
  Select(0, 3);
  // The model keeps the size doubled, so that half points stay whole numbers: 10,5 points are
  // stored as 21, and halving the stored value gives the number the box shows.
  const int32_t original = RunAt(0).GetDoubleFontSize();
  EXPECT_EQ(box.currentText(), QString::number(original / 2));
  box.setEditText(QString::fromUtf8("10,5"));
  box.ApplyText();
  EXPECT_EQ(RunAt(0).GetDoubleFontSize(), 21);
  // Moving the selection away and back makes the box show the size read from the model, not the
  // text just typed into it.
  Select(4, 4);
  Select(0, 3);
  EXPECT_EQ(box.currentText(), QString::fromUtf8("10,5"));
  Select(0, 7);  // two sizes: no size to show
  EXPECT_EQ(box.currentText(), "");
  // One undo restores the size although the selection moved three times after the edit, so those
  // moves add no undo step of their own.
  EXPECT_EQ(UndoOnce().GetDoubleFontSize(), original);
}

TEST_F(RibbonBoxesTest, ATypedSizeTheFontDialogRejectsIsReportedAndChangesNothing) {
  auto& box = Box<TdxRibbonFontSizeBox>("ChangeFontSize");
  Select(0, 3);
  const int32_t original = RunAt(0).GetDoubleFontSize();
  const QString shown = box.currentText();
  // One text for each kind of refusal: not a number, neither a whole nor a half size, too small,
  // and too large.
  for (const char* text : {"abc", "10,3", "0", "2000"}) {
    // Cleared on each pass, so that a count of one means exactly one message for this text.
    Messages.clear();
    box.setEditText(text);
    box.ApplyText();
    EXPECT_EQ(Messages.size(), 1u) << text;
    // Nothing is selected again before this check, so the box itself has to put the former size
    // back.
    EXPECT_EQ(box.currentText(), shown) << text;
    EXPECT_EQ(RunAt(0).GetDoubleFontSize(), original) << text;
  }
}

// Typed with the keys, and no idle update in between, as a user does it quickly: the box
// shows the size the selection has, in Czech numbers, after a refused size and after the
// Font dialog changed it.
TEST_F(RibbonBoxesTest, TheFontSizeBoxShowsTheSelectionsSizeAfterARefusalOrADialog) {
  auto& box = Box<TdxRibbonFontSizeBox>("ChangeFontSize");
  Select(0, 3);
  const auto enter = [&](const char* AText) {
    box.setEditText(QString::fromUtf8(AText));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
  };
  // A dot is accepted as the decimal separator too. 11.5 points are stored as 23, and the box
  // rewrites the text with a comma.
  enter("11.5");
  EXPECT_EQ(RunAt(0).GetDoubleFontSize(), 23);
  EXPECT_EQ(box.currentText(), QString::fromUtf8("11,5"));
  enter("abc");
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(box.currentText(), QString::fromUtf8("11,5"));
  // The handler is set up before the click, because the modal dialog runs inside Click() and
  // nothing after that call happens until it is closed.
  velmo::test::WhenModalShown<TzaDiveDizuFontDialogForm>([](TzaDiveDizuFontDialogForm& AForm) {
    AForm.FontSizeEdit()->selectAll();
    AForm.FontSizeEdit()->insert("10,5");
    AForm.OkButton()->click();
  });
  Click("TzaDiveDizuControlShowFontForm");
  ASSERT_EQ(RunAt(0).GetDoubleFontSize(), 21);
  // The box last applied 11,5 itself, but the dialog has since set 10,5. A refusal must therefore
  // fall back on the selection's present size and not on a value the box remembered.
  enter("0");
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(box.currentText(), QString::fromUtf8("10,5"));
  EXPECT_EQ(RunAt(0).GetDoubleFontSize(), 21);
}

// ---- the colour buttons ----

TEST_F(RibbonBoxesTest, TheFontColourButtonShowsTheSelectionsColourAndAppliesAPick) {
  auto& button = Box<TdxRibbonColorButton>("ChangeFontColor");
  Select(0, 3);
  // An invalid QColor stands for a run without a colour of its own.
  EXPECT_FALSE(button.ShownColor().isValid());  // automatic
  // The palette's buttons carry their colour in lower-case hex as object name, which is how a
  // single swatch is found.
  auto* red = button.menu()->findChild<QToolButton*>("#ff0000");
  ASSERT_NE(red, nullptr);
  red->click();
  // The model stores alpha in the top byte, so opaque red is FF for alpha followed by FF0000.
  EXPECT_EQ(RunAt(0).GetForeColor(), 0xFFFF0000u);
  EXPECT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(RunAt(5).GetForeColor()));
  Select(4, 7);
  EXPECT_FALSE(button.ShownColor().isValid());
  Select(0, 3);
  EXPECT_EQ(button.ShownColor(), QColor(Qt::red));
  // Choosing an invalid colour removes the colour. This is an undo step of its own, so the undo
  // below returns to red and not to the state before both picks.
  button.Choose(QColor());
  EXPECT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(RunAt(0).GetForeColor()));
  EXPECT_EQ(UndoOnce().GetForeColor(), 0xFFFF0000u);
}

TEST_F(RibbonBoxesTest, TheHighlightButtonOffersTheHighlightColoursAndAColourOfTheDialog) {
  auto& button = Box<TdxRibbonColorButton>("TextHighlight");
  EXPECT_EQ(button.PaletteColors().size(), 15u);
  Select(0, 3);
  // The dialog is called through a replaceable static function, so the test can answer for the
  // user without a modal window opening.
  TdxRibbonColorButton::ExecuteColorDialog = [](const QColor&, QWidget*) { return QColor(0x12, 0x34, 0x56); };
  button.menu()->findChild<QAction*>("MoreColors")->trigger();
  EXPECT_EQ(RunAt(0).GetBackColor(), 0xFF123456u);
  // An invalid colour from the dialog means that the user cancelled, whereas the same value passed
  // to Choose() removes the colour. The button has to tell the two apart, or a cancel would wipe
  // the highlight.
  TdxRibbonColorButton::ExecuteColorDialog = [](const QColor&, QWidget*) { return QColor(); };
  button.menu()->findChild<QAction*>("MoreColors")->trigger();  // cancelled
  EXPECT_EQ(RunAt(0).GetBackColor(), 0xFF123456u);
  button.menu()->findChild<QAction*>("NoColor")->trigger();
  EXPECT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(RunAt(0).GetBackColor()));
}

TEST_F(RibbonBoxesTest, EachColourButtonOffersItsPaletteAndItsOwnNoColourEntry) {
  struct TCase {
    const char* Command;
    size_t Colors;
    const char* NoColor;
  };
  // Only the font colour calls its empty choice automatic; highlight and page colour offer "no
  // colour". The highlight palette is also the smaller one, with 15 colours against 20.
  for (const TCase& test : {TCase{"ChangeFontColor", 20, "Automaticky"}, TCase{"TextHighlight", 15, "Bez barvy"},
                            TCase{"ChangePageColor", 20, "Bez barvy"}}) {
    auto& button = Box<TdxRibbonColorButton>(test.Command);
    EXPECT_EQ(button.PaletteColors().size(), test.Colors) << test.Command;
    EXPECT_EQ(button.menu()->findChild<QAction*>("NoColor")->text(), QString::fromUtf8(test.NoColor)) << test.Command;
    EXPECT_EQ(button.text(), Form->Action(QStringLiteral("TzaDiveDizuControl") + test.Command)->text()) << test.Command;
  }
}

TEST_F(RibbonBoxesTest, AReadOnlyDocumentDisablesTheBoxes) {
  Control().SetReadOnly(true);
  // The boxes learn of the read-only state through the action update, which is why it is called
  // after each switch, in both directions.
  Form->UpdateActions();
  EXPECT_FALSE(Box<TdxRibbonFontNameBox>("ChangeFontName").isEnabled());
  EXPECT_FALSE(Box<TdxRibbonFontSizeBox>("ChangeFontSize").isEnabled());
  EXPECT_FALSE(Box<TdxRibbonColorButton>("ChangeFontColor").isEnabled());
  Control().SetReadOnly(false);
  Form->UpdateActions();
  EXPECT_TRUE(Box<TdxRibbonFontNameBox>("ChangeFontName").isEnabled());
}

// ---- the galleries ----

TEST_F(RibbonBoxesTest, TheMarginsGalleryDescribesItsPresetsInCentimetresAndAppliesAClick) {
  auto& gallery = Box<TdxRibbonGallery>("PageMarginsGallery");
  // The items and the current row date from the last refresh, so the list is refreshed before it
  // is read and again after a choice.
  gallery.RefreshItems();
  QListWidget& items = *gallery.Items();
  ASSERT_EQ(items.count(), 4);
  // Narrow: half an inch on every side.
  EXPECT_NE(items.item(1)->text().indexOf(QString::fromUtf8("1,27  cm")), -1) << items.item(1)->text().toStdString();
  // The margins are 1417 twips, about 2.5 cm (1417 / 1440 * 2.54). With no equal preset the
  // gallery marks no row at all, not the nearest one.
  EXPECT_EQ(items.currentRow(), -1);  // 2.5 cm matches no preset
  gallery.ChooseItem(1);
  const TdxSection& section = *Model().GetSections()->GetItem(0);
  // Half an inch is 720 twips, the same length the item describes as 1,27 cm.
  EXPECT_EQ(section.Margins().GetLeft(), 720);
  EXPECT_EQ(section.Margins().GetTop(), 720);
  gallery.RefreshItems();
  EXPECT_EQ(items.currentRow(), 1);
  UndoOnce();
  EXPECT_EQ(section.Margins().GetLeft(), 1417);
}

// Uses the base fixture because the language file must exist before Start(), which RibbonBoxesTest
// already calls in its SetUp().
TEST_F(MainWindowTest, AGallerySpeaksTheInterfaceLanguageAndFollowsTheControlsUnit) {
  Write("Lang/lang_cz.ini",
        "[1029]\n"
        "ZevarovAvirIdirArivadu.szaDiveDizuCommandPageMarginsGalleryCaption=Okraje\n"
        "ZevarovAvirIdirArivadu.szaDiveDizuCommandPageMarginsGalleryNarrowMarginsCaption=Úzké\n"
        "ZevarovAvirIdirArivadu.szaDiveDizuCommandPageMarginsGalleryTopPartCaption=Nahoře\n");
  Start();
  auto* gallery = Form->dxRibbon()->findChild<TdxRibbonGallery*>("TzaDiveDizuControlPageMarginsGallery");
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(gallery->text(), "Okraje");
  gallery->RefreshItems();
  EXPECT_TRUE(gallery->Items()->item(1)->text().startsWith(QString::fromUtf8("Úzké\nNahoře:\t1,27  cm"))) << gallery->Items()->item(1)->text().toStdString();
  // The unit is changed while the window is open. The next refresh must describe the same margin
  // anew, 1,27 cm becoming 0,50 inch, with the caption and the decimal comma unchanged.
  Form->zaDiveDizuControl1()->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Inch);
  gallery->RefreshItems();
  EXPECT_TRUE(gallery->Items()->item(1)->text().startsWith(QString::fromUtf8("Úzké\nNahoře:\t0,50 \""))) << gallery->Items()->item(1)->text().toStdString();
}

TEST_F(RibbonBoxesTest, ThePaperGalleryHighlightsTheSectionsKindAndAppliesAClick) {
  auto& gallery = Box<TdxRibbonGallery>("PaperSizeGallery");
  gallery.RefreshItems();
  QListWidget& items = *gallery.Items();
  ASSERT_EQ(items.count(), 10);
  EXPECT_TRUE(items.item(6)->text().startsWith("A4"));
  EXPECT_NE(items.item(6)->text().indexOf(QString::fromUtf8("21,00  cm x 29,70  cm")), -1);
  gallery.ChooseItem(7);  // A5
  EXPECT_EQ(Model().GetSections()->GetItem(0)->Page().GetPaperKind(), TzaDiveDizuPaperKind::A5);
  gallery.RefreshItems();
  EXPECT_EQ(items.currentRow(), 7);
}

TEST_F(RibbonBoxesTest, TheQuickStylesGalleryListsANewPrimaryStyleAndAppliesIt) {
  auto style = std::make_unique<TdxParagraphStyle>(&Model(), u"Nadpis velký");
  style->SetPrimary(true);
  // The collection takes ownership of the style and returns its index, which is the value the
  // paragraph holds once the style is applied.
  const int32_t heading = Model().GetParagraphStyles()->AddNewStyle(std::move(style));
  auto& gallery = Box<TdxRibbonGallery>("QuickStylesGallery");
  gallery.RefreshItems();
  const QList<QListWidgetItem*> found = gallery.Items()->findItems(QString::fromUtf8("Nadpis velký"), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // The first paragraph does not use the new style yet, so its row must not be the current one
  // before the click.
  EXPECT_NE(gallery.Items()->currentRow(), gallery.Items()->row(found[0]));
  gallery.ChooseItem(gallery.Items()->row(found[0]));
  EXPECT_EQ(Story().GetParagraphs()->GetItem(0)->ParagraphStyleIndex(), heading);
  gallery.RefreshItems();
  EXPECT_EQ(gallery.Items()->currentItem()->text(), QString::fromUtf8("Nadpis velký"));
  UndoOnce();
  EXPECT_NE(Story().GetParagraphs()->GetItem(0)->ParagraphStyleIndex(), heading);
}

TEST_F(RibbonBoxesTest, TheTableStylesGalleryStylesTheTableAroundTheCaret) {
  const int32_t blue = Model().GetTableStyles()->AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), u"Blue Grid"));
  Model().BeginUpdate();
  TdxTable* table = Story().InsertTable(Story().GetDocumentEndLogPosition(), 1, 2);
  Model().EndUpdate();
  Control().WaitForPrimaryLayoutComplete();
  // Walks from the table's first row and first cell to that cell's first paragraph, whose position
  // puts the caret inside the table.
  const int32_t inTable = Story().GetParagraphs()->GetItem(table->Rows().GetItem(0)->Cells().GetItem(0)->StartParagraphIndex())->GetLogPosition();
  // A bare caret is enough: the gallery styles the table around it without any cell being
  // selected.
  Select(inTable, inTable);
  auto& gallery = Box<TdxRibbonGallery>("TableStylesGallery");
  gallery.RefreshItems();
  const QList<QListWidgetItem*> found = gallery.Items()->findItems("Blue Grid", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  EXPECT_FALSE(found[0]->icon().isNull());
  gallery.ChooseItem(gallery.Items()->row(found[0]));
  EXPECT_EQ(table->StyleIndex(), blue);
  // A style gone since the list was shown: the setter's failure is shown, not thrown.
  ASSERT_TRUE(Messages.empty());
  // The list is deliberately not refreshed after this, so its item still refers to the deleted
  // style when it is chosen below.
  Model().GetTableStyles()->GetItem(blue)->SetDeleted(true);
  Model().BeginUpdate();
  // Back to style 0 first, since the table already has the blue style and a refused choice could
  // not be told from an applied one.
  table->SetStyleIndex(0);
  Model().EndUpdate();
  gallery.ChooseItem(gallery.Items()->row(found[0]));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(table->StyleIndex(), 0);
}

// Every command of the ribbon's table is reachable in its group: as a button, an item of a
// drop-down, a value box or a gallery, and each gallery's closing command in its drop-down.
TEST_F(RibbonBoxesTest, EveryCommandOfTheTableHasItsPlaceInItsGroup) {
  const auto reachable = [&](const QWidget& AGroup, const QString& AName) {
    // Tables may name an action in full or without the common prefix, so the name is tried as it
    // stands and then with the prefix.
    const QAction* action = Form->Action(AName);
    if (!action) action = Form->Action(QStringLiteral("TzaDiveDizuControl") + AName);
    if (!action) return false;
    // Value boxes and galleries are widgets that bear their action's object name; buttons and
    // drop-down items are matched by the action itself below.
    if (AGroup.findChild<QWidget*>(action->objectName())) return true;
    for (const QToolButton* button : AGroup.findChildren<QToolButton*>()) {
      if (button->defaultAction() == action) return true;
      if (button->menu() && button->menu()->actions().contains(action)) return true;
    }
    return false;
  };
  for (const TdxRibbonCommandEntry& entry : RibbonCommands()) {
    // The table's strings are converted with their explicit length, so they need no terminating
    // zero.
    const auto* group = Form->dxRibbon()->findChild<QWidget*>(QString::fromUtf8(entry.Group.data(), entry.Group.size()));
    ASSERT_NE(group, nullptr) << entry.Group;
    EXPECT_TRUE(reachable(*group, QString::fromUtf8(entry.Command.data(), entry.Command.size()))) << entry.Command;
  }
  for (const TdxRibbonGalleryEntry& entry : RibbonGalleries()) {
    const auto* group = Form->dxRibbon()->findChild<QWidget*>(QString::fromUtf8(entry.Group.data(), entry.Group.size()));
    const QString name = QString::fromUtf8(entry.Gallery.data(), entry.Gallery.size());
    const auto* gallery = group->findChild<TdxRibbonGallery*>(QStringLiteral("TzaDiveDizuControl") + name);
    ASSERT_NE(gallery, nullptr) << entry.Gallery;
    const QAction* footer =
        Form->Action(QStringLiteral("TzaDiveDizuControl") + QString::fromUtf8(entry.Footer.data(), entry.Footer.size()));
    // A footer that names no action yields null, which the popup's actions do not contain, so a
    // misspelt entry fails here as well.
    EXPECT_TRUE(gallery->Popup()->actions().contains(footer)) << entry.Footer;
  }
}

// ---- the status bar ----

class TScriptedLocks final : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return {}; }
  TdxLockKeyState GetCapsLockState() override { return {Caps, false}; }
  TdxLockKeyState GetNumLockState() override { return {Num, false}; }
  TdxLockKeyState GetScrollLockState() override { return {Scroll, false}; }
  // The test sets these flags directly, and each query reads their current value, so a lock can
  // change without any key being involved.
  bool Caps = false;
  bool Num = false;
  bool Scroll = false;
};

TEST_F(RibbonBoxesTest, TheLockIndicatorsFollowTheLocksAfterAKeyOrAFocusChange) {
  auto locks = std::make_shared<TScriptedLocks>();
  // The pointer is shared, so the test can go on changing the locks after handing them over.
  SetKeyboardStateBackend(locks);
  TdxKeyboardStatePanel& panel = *Form->KeyboardStatePanel();
  QLabel& caps = *panel.Indicator("CAPS");
  QLabel& num = *panel.Indicator("NUM");
  QLabel& scroll = *panel.Indicator("SCRL");
  EXPECT_EQ(caps.text(), "CAPS");
  EXPECT_EQ(num.text(), "NUM");
  EXPECT_EQ(scroll.text(), "SCRL");
  // The window started before the scripted locks were installed, so the panel is made to read them
  // once for a known starting state.
  panel.Refresh();
  EXPECT_FALSE(caps.isEnabled());
  locks->Caps = true;
  locks->Num = true;
  // The key press does not change the scripted locks; it only makes the panel read them again.
  // That is why NUM lights up too, although its key was not pressed.
  QTest::keyClick(&Control(), Qt::Key_CapsLock);
  Process();
  EXPECT_TRUE(caps.isEnabled());
  EXPECT_TRUE(num.isEnabled());
  EXPECT_FALSE(scroll.isEnabled());
  locks->Caps = false;
  // Stands for a lock switched off while another window was active: no key reaches the control,
  // only the focus coming back.
  QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(&Control(), &focus);
  Process();
  EXPECT_FALSE(caps.isEnabled());
  locks->Scroll = true;
  QTest::keyClick(&Control(), Qt::Key_ScrollLock);
  Process();
  EXPECT_TRUE(scroll.isEnabled());
  // This indicator follows the editor's own insert mode, which the Insert key toggles, and not one
  // of the scripted locks.
  EXPECT_EQ(panel.OvertypeIndicator()->text(), "INS");
  QTest::keyClick(&Control(), Qt::Key_Insert);
  Process();
  EXPECT_EQ(panel.OvertypeIndicator()->text(), "OVR");
  // The backend is set by a free function and not on the window, so the test itself puts Qt's back
  // at the end.
  InstallQtKeyboardState();
}

// ---- start-up settings ----

TEST_F(RibbonBoxesTest, TheControlWritesInTimesNewRomanOfTwelvePoints) {
  // Checks the font of the control widget, not that of a run in the document, so the size is in
  // plain points and not doubled.
  EXPECT_EQ(Control().font().family(), "Times New Roman");
  EXPECT_EQ(Control().font().pointSize(), 12);
}

}  // namespace
