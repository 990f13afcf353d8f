/*
 * Checks the content popup menu of the editing control and the helpers around it: menu entries,
 * their images, spelling entries and the lookup of the field under the selection. A test sets up
 * text and a selection, opens the menu by a right click or the menu key, then compares the QMenu's
 * actions with expected lists of names or captions. The action's data holds the number that leads
 * back to its command, which is how entries are identified without their captions. The clipboard,
 * the spell checker instance and the suggestion command factory are shared by the process, so the
 * fixtures set or reset them around each test that uses them.
 */
#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/CustomControlTestSupport.h"
#include "tests/control/IdleSpellChecker.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "platform/qt/Qt.Clipboard.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerCore.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using Id = TzaDiveDizuCommandId;

// Looks the identifier up in the command table by linear search; an identifier not in the table
// becomes "?", so a comparison fails with a readable message.
std::string NameOf(Id AId) {
  for (const TzaDiveDizuCommandIdInfo& info : TzaDiveDizuCommandIds)
    if (info.Id == AId) return std::string(info.Name);
  return "?";
}

// One entry: its command's identifier name and whether it is enabled ("-" for a separator).
struct TEntry {
  std::string Name;
  // The default lets expected lists write {"IncreaseIndent"} or {"-"} for an enabled entry and
  // spell out the flag for disabled ones.
  bool Enabled = true;
  // Compares the name and the flag, so an entry in the right place with the wrong enabled state
  // still fails a list comparison.
  bool operator==(const TEntry&) const = default;
};

// GoogleTest finds this operator when it prints a failed comparison; without it the entries would
// show up as raw bytes.
std::ostream& operator<<(std::ostream& AStream, const TEntry& AEntry) {
  return AStream << AEntry.Name << (AEntry.Enabled ? "" : " (disabled)");
}

// Opens the menu as a user would and turns its actions into comparable lists. RightClick() and
// MenuKey() act on the current selection, so the text and the selection have to be set before
// them.
class ContentPopupMenuTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    // The clipboard outlives a test, and text left in it would enable the paste entry in tests
    // that expect it disabled.
    QGuiApplication::clipboard()->clear();
    InstallQtClipboard();
  }

  // A real right click, through the window as the desktop sends it, on the selection: at
  // its caret, or on its second character (a click outside it would move the caret there).
  void RightClick() {
    const int32_t from = Model().GetSelection()->GetStart();
    const int32_t to = Model().GetSelection()->GetEnd();
    // For the selection 0 to 5 the click goes to position 1. The smaller end is taken because the
    // start may lie behind the end when the selection was made backwards.
    const int32_t at = from == to ? from : std::min(from, to) + 1;
    // The pixel position is read from the caret, so the selection is collapsed to the target for a
    // moment and put back before the click.
    Select(at, at);
    Control->setFocus();
    Control->StartCaretBlinking();
    ASSERT_TRUE(Control->GetSystemCaretBounds());
    const TdxRect caret = *Control->GetSystemCaretBounds();
    Select(from, to);
    const QPoint point(caret.Left + 1, caret.Top + caret.Height() / 2);
    // The event goes to the top level window, not the widget, so Qt itself finds the control under
    // the point and makes the context menu event; the point must therefore be in Form coordinates.
    QTest::mouseClick(Form.windowHandle(), Qt::RightButton, Qt::NoModifier, Control->mapTo(&Form, point));
    ProcessEvents();
  }
  // The menu key: the menu of the caret where it stands.
  void MenuKey() {
    // The reason marks the event as coming from the keyboard, so the point it carries is not a
    // click position.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), Control->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(Control, &event);
    ProcessEvents();
  }
  // The control's own menu, also when a menu was assigned with SetPopupMenu; the entries of an
  // assigned one appear in here.
  QMenu& Menu() { return Control->GetContentPopupMenu().Adapter().Menu(); }
  std::vector<TEntry> Entries(QMenu& AMenu) {
    std::vector<TEntry> result;
    for (QAction* action : AMenu.actions()) {
      if (action->isSeparator()) {
        result.push_back({"-", true});
        continue;
      }
      // Entries taken over from an assigned menu have no command, so they are listed by their
      // text, such as "First".
      TdxControlCommand* command = Control->GetContentPopupMenu().GetCommand(action->data().toInt());
      result.push_back({command ? NameOf(command->GetId()) : action->text().toStdString(), action->isEnabled()});
    }
    return result;
  }
  std::vector<TEntry> Entries() { return Entries(Menu()); }
};

TEST_F(ContentPopupMenuTest, PlainTextListsClipboardIndentAndInsertEntriesInOrder) {
  SetText(u"Plain words here");
  Select(2, 2);
  RightClick();

  ASSERT_TRUE(Menu().isVisible());
  // Cut and copy are disabled because the selection is a bare caret, and paste because SetUp()
  // emptied the clipboard.
  const std::vector<TEntry> expected{{"CutSelection", false},   {"CopySelection", false}, {"PasteSelection", false},
                                     {"-"},                     {"IncreaseIndent"},       {"DecreaseIndent"},
                                     {"-"},                     {"CreateBookmark"},       {"CreateHyperlink"}};
  EXPECT_EQ(Entries(), expected);
  // The ampersand marks the mnemonic in Qt. SpellingCaptions() looks for exactly this caption to
  // find where the clipboard entries begin.
  EXPECT_EQ(Menu().actions().front()->text(), QString("Cu&t"));
}

TEST_F(ContentPopupMenuTest, ASelectionEnablesCutAndCopyAndClipboardTextEnablesPaste) {
  SetText(u"Plain words here");
  QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
  QGuiApplication::clipboard()->setText("pasted");
  // The change may be announced during setText() or later from the event loop. Waiting without the
  // check would run into the timeout when the signal has already come.
  if (changed.isEmpty()) changed.wait(1000);
  Select(0, 5);
  RightClick();

  const std::vector<TEntry> entries = Entries();
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0], (TEntry{"CutSelection", true}));
  EXPECT_EQ(entries[1], (TEntry{"CopySelection", true}));
  EXPECT_EQ(entries[2], (TEntry{"PasteSelection", true}));
}

TEST_F(ContentPopupMenuTest, AHyperlinkStartsWithItsOwnEntriesAndOffersNoCreateHyperlink) {
  SetText(u"See the link now");
  // Position 8 with length 4 covers the word "link".
  AddHyperlink(8, 4, u"https://example.com/");
  const TdxField& field = *MainStory().Fields().GetItem(0);
  // One character into the result: the field's code lies before it in the document, so positions
  // in the original text no longer apply.
  Select(ResultStart(field) + 1, ResultStart(field) + 1);
  RightClick();

  const std::vector<TEntry> entries = Entries();
  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(entries[0].Name, "EditHyperlink");
  EXPECT_EQ(entries[1].Name, "OpenHyperlink");
  EXPECT_EQ(entries[2].Name, "RemoveHyperlink");
  EXPECT_EQ(entries[3].Name, "-");
  for (const TEntry& entry : entries) EXPECT_NE(entry.Name, "CreateHyperlink");
  // The last entry is checked by name, so anything added behind it, visible or disabled, fails
  // here.
  EXPECT_EQ(entries.back().Name, "CreateBookmark") << "the contents entry is not visible outside a contents field";
}

TEST_F(ContentPopupMenuTest, AnotherFieldStartsWithUpdateAndToggleCodes) {
  SetText(u"Page PAGE here");
  // Position 5 with length 4 turns the word "PAGE" into the code of a field.
  MainStory().CreateField(5, 4);
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  const TdxField& field = *MainStory().Fields().GetItem(0);
  // Right behind the hidden code of a field with no result: no click reaches there.
  Select(ResultStart(field), ResultStart(field));
  MenuKey();

  const std::vector<TEntry> entries = Entries();
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "UpdateField");
  EXPECT_EQ(entries[1].Name, "ToggleFieldCodes");
  EXPECT_EQ(entries[2].Name, "-");
  for (const TEntry& entry : entries) EXPECT_NE(entry.Name, "CreateHyperlink");
}

TEST_F(ContentPopupMenuTest, ClickingAnEntryRunsItsCommand) {
  SetText(u"Plain words here");
  Select(0, 5);
  RightClick();
  // Index 1 is the copy entry behind cut; the selection 0 to 5 is the word "Plain".
  QAction* copy = Menu().actions().at(1);
  copy->trigger();
  ProcessEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("Plain"));
}

TEST_F(ContentPopupMenuTest, AnAssignedMenuShowsOnlyItsOwnEntriesWhichTriggerTheOriginals) {
  SetText(u"Plain words here");
  QMenu own;
  QAction* first = own.addAction("First");
  own.addSeparator();
  own.addAction("Second")->setEnabled(false);
  int triggered = 0;
  // The handler is on the assigned menu's own action, while the trigger below is on the entry in
  // the control's menu, so the count proves that the one forwards to the other.
  QObject::connect(first, &QAction::triggered, [&triggered] { ++triggered; });
  Control->SetPopupMenu(&own);
  RightClick();

  const std::vector<TEntry> expected{{"First"}, {"-"}, {"Second", false}};
  EXPECT_EQ(Entries(), expected);
  Menu().actions().front()->trigger();
  EXPECT_EQ(triggered, 1);
}

TEST_F(ContentPopupMenuTest, TheImageTableGivesEachIdentifierItsPosition) {
  const auto& table = TzaDiveDizuPopupMenuImagesManager::ImageCommands();
  // The round trip also rules out duplicates: an identifier listed twice would need two different
  // indexes from one lookup.
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(table[i]), static_cast<int32_t>(i)) << NameOf(table[i]);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::CutSelection), 2);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::FloatingObjectSendBehindText), 46);
  // Commands without a picture give -1, which EntriesShowTheImageOfTheirIdentifierAndOthersNone
  // reads as no icon.
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::OpenHyperlink), -1);
  EXPECT_EQ(TzaDiveDizuPopupMenuImagesManager::GetImageIndex(Id::ShowTOCForm), -1);
}

TEST_F(ContentPopupMenuTest, TheImageStripIsOnePngOfFortySevenPicturesCutIntoTheSharedList) {
  using M = TzaDiveDizuPopupMenuImagesManager;
  const QByteArray& resource = M::GetImagesResource();
  ASSERT_TRUE(resource.startsWith("\x89PNG"));
  const QImage strip = QImage::fromData(resource, "PNG");
  // 47 pictures of 16 pixels side by side make 752.
  EXPECT_EQ(strip.size(), QSize(752, 16));
  const std::vector<QImage>& images = M::GetImages();
  ASSERT_EQ(images.size(), 47u);
  // The same address on a second call shows that the list is shared and not cut again.
  EXPECT_EQ(&images, &M::GetImages());
  for (size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(images[i].size(), QSize(16, 16)) << i;
    // Each pair is compared once, so a picture cut from the wrong offset that repeats another one
    // is found.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(images[i], images[j]) << i << " and " << j;
  }
  // Picture 2 starts at 2 × 16 = 32 pixels. The conversion gives both sides the same pixel format,
  // so the comparison is about the pixels.
  EXPECT_EQ(images[2], strip.copy(32, 0, 16, 16).convertToFormat(QImage::Format_ARGB32));
}

// The hyperlink menu serves both branches, as it holds entries with a picture and OpenHyperlink,
// which has none.
TEST_F(ContentPopupMenuTest, EntriesShowTheImageOfTheirIdentifierAndOthersNone) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  Select(ResultStart(*MainStory().Fields().GetItem(0)) + 1, ResultStart(*MainStory().Fields().GetItem(0)) + 1);
  RightClick();
  for (QAction* action : Menu().actions()) {
    if (action->isSeparator()) continue;
    const Id id = Control->GetContentPopupMenu().GetCommand(action->data().toInt())->GetId();
    const int32_t index = TzaDiveDizuPopupMenuImagesManager::GetImageIndex(id);
    EXPECT_EQ(!action->icon().isNull(), index >= 0) << NameOf(id);
    if (index < 0) continue;
    EXPECT_EQ(action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              TzaDiveDizuPopupMenuImagesManager::GetImages()[static_cast<size_t>(index)])
        << NameOf(id);
  }
}

// ---- spelling ----

class TTestCheckAsYouTypeOptions : public TdxSpellCheckerCustomCheckAsYouTypeOptions {
public:
  TTestCheckAsYouTypeOptions() : TdxSpellCheckerCustomCheckAsYouTypeOptions(nullptr) {}

protected:
  void DoActiveChanged() override {}
};

// Registered for the process: its options and fixed suggestions for any word.
class TTestSpellChecker : public TIdleSpellChecker {
public:
  // Points into this object, so the checker has to stay alive for as long as it is the registered
  // instance.
  TdxSpellCheckerCustomCheckAsYouTypeOptions* GetCheckAsYouTypeOptions() override { return &Options; }
  std::vector<std::u16string> GetSuggestionsEx(const std::u16string& AWord) override {
    // Keeps each request in order, so tests can tell how often suggestions were asked for and for
    // which word.
    Asked.push_back(AWord);
    return Suggestions;
  }

  TTestCheckAsYouTypeOptions Options;
  std::vector<std::u16string> Suggestions;
  std::vector<std::u16string> Asked;
};

// A suggestion command made through the factory: its caption is the suggestion.
class TSuggestionCommand : public TdxControlCommand {
public:
  TSuggestionCommand(IzaDiveDizuControl* AControl, std::optional<TdxString> ASuggestion)
      : TdxControlCommand(AControl), FSuggestion(std::move(ASuggestion)) {}
  TdxString GetObjectMenuCaption() const override {
    return FSuggestion ? *FSuggestion : TdxString(u"(no spelling suggestions)");
  }
  // Leaves the state as the menu hands it in, so the entry's enabled state does not depend on the
  // document.
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  void ForceExecute(IdxCommandUIState*) override { Ran.push_back(FSuggestion.value_or(u"none")); }
  // Static because the factory gives the command away to the menu and the test keeps no pointer to
  // it. It lasts across tests, so it is cleared before a run is checked.
  static inline std::vector<TdxString> Ran;

private:
  std::optional<TdxString> FSuggestion;
};

// Adds a registered spell checker to the menu fixture. The checker's options and suggestions are
// set first, then MarkMisspelledWord() prepares the document and RightClick() builds the menu from
// both.
class SpellingPopupMenuTest : public ContentPopupMenuTest {
protected:
  void SetUp() override {
    ContentPopupMenuTest::SetUp();
    // Registered after the base SetUp(), when the control exists; the events are then processed
    // before the test changes the text.
    TdxSpellCheckerInstance::SetInstance(&Checker);
    ProcessEvents();
  }
  void TearDown() override {
    // A factory set by a test may capture that test's locals by reference, so it must not stay in
    // place once the test has ended.
    TzaDiveDizuContentPopupMenu::SetSpellingSuggestionCommandFactory({});
    // Checker is a member of the fixture and is destroyed with it, so the process must let go of
    // it here.
    TdxSpellCheckerInstance::SetInstance(nullptr);
    ContentPopupMenuTest::TearDown();
  }
  // "Plain wrods here" with the second word marked, the caret inside it.
  void MarkMisspelledWord(TdxSpellingError AError = TdxSpellingError::seMisspelling) {
    SetText(u"Plain wrods here");
    // The word takes positions 6 to 10, and 11 is the end behind it. The interval is set by hand,
    // so the result does not wait for a checking pass.
    MainStory().SpellCheckerManager().CreateMisspelledInterval(6, 11, AError);
    Select(7, 7);
  }
  std::vector<std::string> Captions(QMenu& AMenu) {
    std::vector<std::string> result;
    for (QAction* action : AMenu.actions())
      result.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return result;
  }
  // The entries before the clipboard's.
  std::vector<std::string> SpellingCaptions() {
    std::vector<std::string> result = Captions(Menu());
    // Cuts the list from the clipboard entries on. In a menu without "Cu&t" the search gives the
    // end and the whole list stays.
    result.erase(std::find(result.begin(), result.end(), "Cu&t"), result.end());
    return result;
  }
  TTestSpellChecker Checker;
};

// With a count of 3, the fourth suggestion, "woods", is left out. A separator closes the
// suggestions and another one the actions.
TEST_F(SpellingPopupMenuTest, AMisspeltWordListsAtMostSuggestionCountSuggestionsThenItsActions) {
  Checker.Suggestions = {u"words", u"rods", u"wards", u"woods"};
  Checker.Options.SetSuggestionCount(3);
  using M = TdxSpellCheckerPopupMenuItem;
  Checker.Options.SetPopupMenuItems(
      TdxSpellCheckerPopupMenuItems{M::scmiSuggestions, M::scmiIgnore, M::scmiIgnoreAll, M::scmiAddToDictionary});
  MarkMisspelledWord();
  RightClick();

  const std::vector<std::string> expected{"words", "rods", "wards", "-", "Ignore", "Ignore All", "Add to Dictionary", "-"};
  EXPECT_EQ(SpellingCaptions(), expected);
  // One request in all: the menu asks for the word once and not once for each entry.
  EXPECT_EQ(Checker.Asked, std::vector<std::u16string>{u"wrods"});
  // The control installs the spelling commands: a suggestion over a marked word is live.
  EXPECT_TRUE(Menu().actions().front()->isEnabled());
}

TEST_F(SpellingPopupMenuTest, WithoutSuggestionsOneEntrySaysSo) {
  using M = TdxSpellCheckerPopupMenuItem;
  Checker.Options.SetPopupMenuItems(TdxSpellCheckerPopupMenuItems{M::scmiSuggestions, M::scmiSpelling});
  MarkMisspelledWord();
  RightClick();
  const std::vector<std::string> expected{"(no spelling suggestions)", "-", "Spelling", "-"};
  EXPECT_EQ(SpellingCaptions(), expected);
}

// A suggestion is on hand but must not be fetched, since the word is spelt correctly and merely
// stands there twice.
TEST_F(SpellingPopupMenuTest, ARepeatedWordOffersDeleteAndIgnoreOnly) {
  Checker.Suggestions = {u"words"};
  MarkMisspelledWord(TdxSpellingError::seRepeating);
  RightClick();
  const std::vector<std::string> expected{"Delete Repeated Word", "Ignore", "-", "Spelling", "-"};
  EXPECT_EQ(SpellingCaptions(), expected);
  EXPECT_TRUE(Checker.Asked.empty());
}

TEST_F(SpellingPopupMenuTest, AutoCorrectSuggestionsGoUnderTheirSubmenu) {
  Checker.Suggestions = {u"words", u"rods"};
  using M = TdxSpellCheckerPopupMenuItem;
  Checker.Options.SetPopupMenuItems(TdxSpellCheckerPopupMenuItems{M::scmiAutoCorrect});
  MarkMisspelledWord();
  RightClick();
  // The submenu entry is followed directly by the clipboard entries, without a separator between
  // them.
  EXPECT_EQ(SpellingCaptions(), std::vector<std::string>{"AutoCorrect"});
  QMenu* subMenu = Menu().actions().front()->menu();
  ASSERT_NE(subMenu, nullptr);
  EXPECT_EQ(Captions(*subMenu), (std::vector<std::string>{"words", "rods"}));
}

TEST_F(SpellingPopupMenuTest, TheFactoryMakesTheSuggestionCommandsAndAClickRunsOne) {
  Checker.Suggestions = {u"words", u"rods"};
  using M = TdxSpellCheckerPopupMenuItem;
  Checker.Options.SetPopupMenuItems(TdxSpellCheckerPopupMenuItems{M::scmiSuggestions});
  std::vector<Id> asked;
  TzaDiveDizuContentPopupMenu::SetSpellingSuggestionCommandFactory(
      [&asked](IzaDiveDizuControl* AControl, Id ACommandId, const std::optional<TdxString>& ASuggestion) {
        // Called once for each suggestion, and both calls carry the same identifier; the commands
        // differ in the suggestion they are given.
        asked.push_back(ACommandId);
        return std::make_unique<TSuggestionCommand>(AControl, ASuggestion);
      });
  MarkMisspelledWord();
  RightClick();
  EXPECT_EQ(SpellingCaptions(), (std::vector<std::string>{"words", "rods", "-"}));
  EXPECT_EQ(asked, (std::vector<Id>{Id::ReplaceMisspelling, Id::ReplaceMisspelling}));
  TSuggestionCommand::Ran.clear();
  // Index 1 is "rods", so running the wrong command or the first one would show in the record.
  Menu().actions().at(1)->trigger();
  EXPECT_EQ(TSuggestionCommand::Ran, std::vector<TdxString>{u"rods"});
}

TEST_F(SpellingPopupMenuTest, AnAssignedMenuStillShowsTheSpellingEntries) {
  Checker.Suggestions = {u"words"};
  using M = TdxSpellCheckerPopupMenuItem;
  Checker.Options.SetPopupMenuItems(TdxSpellCheckerPopupMenuItems{M::scmiSuggestions});
  QMenu own;
  own.addAction("Own");
  Control->SetPopupMenu(&own);
  MarkMisspelledWord();
  RightClick();
  // Reads the whole menu, because the assigned one has no cut entry for SpellingCaptions() to stop
  // at.
  EXPECT_EQ(Captions(Menu()), (std::vector<std::string>{"words", "-", "Own"}));
}

TEST_F(SpellingPopupMenuTest, OutsideAMisspellingNoSpellingEntryAppears) {
  Checker.Suggestions = {u"words"};
  MarkMisspelledWord();
  // Moves the caret into "Plain", outside the marked positions 6 to 11, while the mark itself
  // stays in the document.
  Select(1, 1);
  RightClick();
  EXPECT_TRUE(SpellingCaptions().empty());
}

// ---- the field under the selection ----

class SelectedFieldTest : public TCustomControlTest {
protected:
  // Needs nothing but the selection, so these tests open no menu.
  TdxField* Selected() { return TzaDiveDizuContentPopupMenu::GetSelectedField(*Model().GetSelection()); }
};

TEST_F(SelectedFieldTest, ACaretInsideAHyperlinkResultFindsTheField) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  TdxField* field = MainStory().Fields().GetItem(0);
  const int32_t resultStart = ResultStart(*field);
  Select(resultStart + 2, resultStart + 2);
  EXPECT_EQ(Selected(), field);
}

// The start of the result counts as inside the field, though no character of the result lies
// before the caret.
TEST_F(SelectedFieldTest, ACaretRightBehindTheHiddenCodeFindsTheField) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  TdxField* field = MainStory().Fields().GetItem(0);
  Select(ResultStart(*field), ResultStart(*field));
  EXPECT_EQ(Selected(), field);
}

TEST_F(SelectedFieldTest, PlainTextOutsideAnyFieldFindsNone) {
  SetText(u"See the link now");
  AddHyperlink(8, 4, u"https://example.com/");
  Select(1, 1);
  EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
}  // namespace velmo::test
