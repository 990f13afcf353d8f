// The spelling commands on the error at the caret of a real editing control, with the
// Czech dictionary checking as the user types.
#include "control/zaDiveDizu.Control.SpellingCommands.h"

#include "SpellingControlTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using Id = TzaDiveDizuCommandId;
using E = TdxSpellingError;

// The helpers go through commands made by the control, as its own interface does. Enabled asks a
// command to update a fresh state and reads the flag, without executing anything. Run executes and
// then waits for the background check, so Marks() can be compared right afterwards. The overloads
// taking a command serve those that carry a suggestion, which an identifier alone can't express.
class SpellingCommandsTest : public TSpellingControlTest {
protected:
  std::unique_ptr<TdxControlCommand> Command(Id AId) { return Control->InnerControl()->CreateCommand(AId); }
  bool Enabled(TdxControlCommand& ACommand) {
    const TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
    ACommand.UpdateUIState(state.Get());
    return state->GetEnabled();
  }
  // The temporary command lives until the end of the full expression, so the reference stays valid
  // during the call.
  bool Enabled(Id AId) { return Enabled(*Command(AId)); }
  void Run(TdxControlCommand& ACommand) {
    ACommand.Execute();
    WaitForSpellCheck();
  }
  void Run(Id AId) { Run(*Command(AId)); }
};

// Number repeats the identifier as a plain value, so renumbering the enumeration makes the test
// fail.
struct TCommandRow {
  Id CommandId;
  int Number;
  const char16_t* Caption;
  const char16_t* Description;
};

// The captions are those of commands made without a suggestion, which is why the two replacing
// commands show the placeholder text.
constexpr TCommandRow CommandRows[] = {
    {Id::CheckSpelling, 154, u"Spelling", u"Check the spelling of text in the document."},
    {Id::ReplaceMisspelling, 328, u"(no spelling suggestions)", u"(no spelling suggestions)"},
    {Id::IgnoreMisspelling, 329, u"Ignore", u"Ignore"},
    {Id::IgnoreAllMisspellings, 330, u"Ignore All", u"Ignore All"},
    {Id::AddWordToDictionary, 331, u"Add to Dictionary", u"Add to Dictionary"},
    {Id::DeleteRepeatedWord, 332, u"Delete Repeated Word", u"Delete Repeated Word"},
    {Id::AutoCorrectMisspelling, 334, u"(no spelling suggestions)", u"(no spelling suggestions)"},
    {Id::AutoCorrectPlaceholder, 335, u"AutoCorrect", u"AutoCorrect"},
};

}  // namespace

TEST_F(SpellingCommandsTest, EveryCommandIsInTheControlsTableWithItsIdentifierAndTexts) {
  for (const TCommandRow& row : CommandRows) {
    std::unique_ptr<TdxControlCommand> command = Command(row.CommandId);
    // ASSERT, because the lines below use the command; the number tells which row failed.
    ASSERT_NE(command, nullptr) << row.Number;
    EXPECT_EQ(static_cast<int>(command->GetId()), row.Number);
    EXPECT_EQ(command->GetObjectMenuCaption(), row.Caption) << row.Number;
    EXPECT_EQ(command->GetObjectDescription(), row.Description) << row.Number;
  }
  EXPECT_EQ(TdxCheckSpellingCommand::GetImageName(), u"DiveDizu\\SpellCheck.png");
}

TEST_F(SpellingCommandsTest, WithNoSpellCheckerRegisteredEveryCommandIsDisabled) {
  Start(u"Tohle je chzba.");
  Select(11, 11);
  // With the same caret the command is enabled at first, so the missing checker is what disables
  // it below.
  ASSERT_TRUE(Enabled(Id::IgnoreMisspelling));
  TdxSpellCheckerInstance::SetInstance(nullptr);
  for (const TCommandRow& row : CommandRows)
    if (row.CommandId != Id::AutoCorrectPlaceholder) {
      EXPECT_FALSE(Enabled(row.CommandId)) << row.Number;
    }
  // Registers the fixture's checker again, so that the instance is not left null after the test.
  TdxSpellCheckerInstance::SetInstance(Checker.get());
}

TEST_F(SpellingCommandsTest, ASuggestionReplacesTheWholeWordAndLeavesTheCaretAfterIt) {
  Start(u"Tohle je chzba.");
  ASSERT_EQ(Marks(), (std::vector<TMark>{{9, 14, E::seMisspelling}}));
  // The caret stands inside "chzba", after "ch"; the command has to find the limits of the word, 9
  // and 14, itself.
  Select(11, 11);
  TdxReplaceMisspellingCommand command(Control, u"chyba");
  EXPECT_EQ(command.GetObjectMenuCaption(), u"chyba");
  ASSERT_TRUE(Enabled(command));
  Run(command);
  EXPECT_EQ(Text(), u"Tohle je chyba.");
  // The caret moves from 11 to the end of the new word: 9 + 5 = 14.
  EXPECT_EQ(Caret(), 14);
  EXPECT_TRUE(Marks().empty());
}

TEST_F(SpellingCommandsTest, WithoutASuggestionTheCheckersFirstOneIsTaken) {
  Start(u"Tohle je chzba.");
  Select(11, 11);
  // Asked before the command runs, so the test follows the checker's ranking instead of fixing a
  // word.
  const std::u16string first = Checker->GetSuggestionsEx(u"chzba").at(0);
  Run(Id::ReplaceMisspelling);
  EXPECT_EQ(Text(), u"Tohle je " + first + u".");
}

TEST_F(SpellingCommandsTest, IgnoreLeavesTheOtherOccurrencesMarkedAndIgnoreAllRemovesThemAll) {
  Start(u"Tohle chzba je chzba a zase chzba.");
  ASSERT_EQ(Marks().size(), 3u);
  Select(7, 7);
  Run(Id::IgnoreMisspelling);
  // The occurrence at 6 to 11, where the caret was, loses its mark. Ignoring changes no text, so
  // the other two keep their positions.
  EXPECT_EQ(Marks(), (std::vector<TMark>{{15, 20, E::seMisspelling}, {28, 33, E::seMisspelling}}));
  Select(16, 16);
  Run(Id::IgnoreAllMisspellings);
  EXPECT_TRUE(Marks().empty());
}

TEST_F(SpellingCommandsTest, AddToDictionaryNeedsAnEnabledUserDictionaryAndAddsTheWord) {
  Start(u"Tohle je chzba.");
  Select(11, 11);
  EXPECT_TRUE(Enabled(Id::AddWordToDictionary));
  // The same caret and error with the user dictionary off, then on again: its state alone decides.
  User->SetEnabled(false);
  EXPECT_FALSE(Enabled(Id::AddWordToDictionary));
  User->SetEnabled(true);
  Run(Id::AddWordToDictionary);
  EXPECT_TRUE(User->HasWord(u"chzba"));
}

TEST_F(SpellingCommandsTest, DeleteRepeatedWordLeavesOneWordAndOneSpace) {
  Start(u"Tohle je je dobré.");
  // The second "je" is the one marked, not the first at 6 to 8.
  ASSERT_EQ(Marks(), (std::vector<TMark>{{9, 11, E::seRepeating}}));
  Select(10, 10);
  // A repetition is no misspelling, so replacing and ignoring everywhere are off, while ignoring
  // this one and deleting it are on.
  EXPECT_FALSE(Enabled(Id::ReplaceMisspelling));
  EXPECT_FALSE(Enabled(Id::IgnoreAllMisspellings));
  EXPECT_TRUE(Enabled(Id::IgnoreMisspelling));
  ASSERT_TRUE(Enabled(Id::DeleteRepeatedWord));
  Run(Id::DeleteRepeatedWord);
  EXPECT_EQ(Text(), u"Tohle je dobré.");
  EXPECT_TRUE(Marks().empty());
}

TEST_F(SpellingCommandsTest, OutsideAnErrorTheIntervalCommandsAreDisabledButSpellingIsNot) {
  Start(u"Tohle je chzba.");
  // Position 2 is inside "Tohle", which is spelled correctly.
  Select(2, 2);
  for (Id id : {Id::ReplaceMisspelling, Id::IgnoreMisspelling, Id::IgnoreAllMisspellings, Id::AddWordToDictionary,
                Id::DeleteRepeatedWord})
    EXPECT_FALSE(Enabled(id)) << static_cast<int>(id);
  // The dialog command checks the document and needs no error at the caret.
  EXPECT_TRUE(Enabled(Id::CheckSpelling));
}

TEST_F(SpellingCommandsTest, AReadOnlyControlRefusesTheReplacementButTheCaretStillMoves) {
  Start(u"Tohle je chzba.");
  Select(11, 11);
  TdxReplaceMisspellingCommand command(Control, u"chyba");
  // Switched on only after Start has set the text and the caret.
  Control->InnerControl()->SetReadOnly(true);
  // A read-only control is not checked; the mark stands for one made before.
  if (Marks().empty()) MainStory().SpellCheckerManager().CreateMisspelledInterval(9, 14, E::seMisspelling);
  command.ForceExecute(command.CreateDefaultCommandUIState().Get());
  EXPECT_EQ(Text(), u"Tohle je chzba.");
  // The text is unchanged, yet the caret has gone from 11 to the end of the word.
  EXPECT_EQ(Caret(), 14);
}

// The fixture already derives from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class AutoCorrectMisspellingTest : public SpellingCommandsTest,
                                   public ::testing::WithParamInterface<bool> {};

// The pair joins the list either way; only active auto-correct uses it while typing.
TEST_P(AutoCorrectMisspellingTest, ReplacesAddsThePairAndCorrectsLaterTypingOnlyWhenActive) {
  const bool active = GetParam();
  Checker->AutoCorrectOptions().SetActive(active);
  // There is no full stop here, so the caret ends up at the end of the text after the replacement
  // and the later typing is appended.
  Start(u"Tohle je chzba");
  Select(11, 11);
  std::unique_ptr<TdxControlCommand> command =
      CreateSpellingSuggestionCommand(Control, Id::AutoCorrectMisspelling, u"chyba");
  EXPECT_EQ(command->GetId(), Id::AutoCorrectMisspelling);
  EXPECT_EQ(command->GetObjectMenuCaption(), u"chyba");
  Run(*command);
  EXPECT_EQ(Text(), u"Tohle je chyba");
  // Looked up by the misspelt word, and expected with auto-correct on or off.
  const TdxSpellCheckerReplacement* pair = Checker->AutoCorrectOptions().Replacements().FindReplacement(u"chzba");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->Replacement(), u"chyba");

  Control->SetFocus();
  ProcessEvents();
  QTest::keyClicks(Control, " a chzba ");
  // 14 characters plus the 9 typed make 23. Both spellings have five letters, so the same length
  // serves both cases.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text().size() == 23; }));
  WaitForSpellCheck();
  if (active) {
    // The space typed after "chzba" ends the word and lets the correction happen.
    EXPECT_EQ(Text(), u"Tohle je chyba a chyba ");
    EXPECT_TRUE(Marks().empty());
  } else {
    EXPECT_EQ(Text(), u"Tohle je chyba a chzba ");
    // The typed word starts at 17, after the 14 old characters and " a ".
    EXPECT_EQ(Marks(), (std::vector<TMark>{{17, 22, E::seMisspelling}}));
  }
}

// Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(ActiveOrDefault, AutoCorrectMisspellingTest, ::testing::Bool());

TEST_F(SpellingCommandsTest, TheFactoryMakesASuggestionOrTheEntryWithoutOne) {
  Start(u"Tohle je chzba.");
  Select(11, 11);
  // An empty suggestion gives the placeholder entry in place of a word.
  std::unique_ptr<TdxControlCommand> none = CreateSpellingSuggestionCommand(Control, Id::ReplaceMisspelling, {});
  EXPECT_EQ(none->GetObjectMenuCaption(), u"(no spelling suggestions)");
  std::unique_ptr<TdxControlCommand> one = CreateSpellingSuggestionCommand(Control, Id::ReplaceMisspelling, u"chyba");
  EXPECT_EQ(one->GetId(), Id::ReplaceMisspelling);
  EXPECT_EQ(one->GetObjectMenuCaption(), u"chyba");
  EXPECT_TRUE(Enabled(*one));
}

TEST_F(SpellingCommandsTest, SpellingWithoutAnActiveDictionaryWarnsInsteadOfThrowing) {
  Start(u"Tohle je chzba.");
  // Both dictionaries have to be off; an enabled one would still be available for the check.
  Czech->SetEnabled(false);
  User->SetEnabled(false);
  EXPECT_NO_THROW(Run(Id::CheckSpelling));
  ASSERT_EQ(Dialogs->Warned.size(), 1u);
  EXPECT_EQ(Dialogs->Warned[0].second, u"Dictionaries are not available");
}

// A real right click over the misspelled word, as the desktop sends it.
TEST_F(SpellingCommandsTest, TheContextMenuOverAMisspellingOffersLiveSpellingEntries) {
  Start(u"Tohle je chzba.");
  Select(11, 11);
  // Sent to the native window, not to the control, so Qt itself finds the widget under the
  // pointer; the point is therefore converted to the form's coordinates.
  QTest::mouseClick(Form.windowHandle(), Qt::RightButton, Qt::NoModifier, Control->mapTo(&Form, QPoint(60, 60)));
  ProcessEvents();
  QMenu& menu = Control->GetContentPopupMenu().Adapter().Menu();
  std::vector<std::string> captions;
  // Separators become "-", so the layout of the menu can be compared as a plain list of strings.
  for (QAction* action : menu.actions()) captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  const auto firstSeparator = std::find(captions.begin(), captions.end(), "-");
  // The suggestions come first, so the index of the first separator is their number, here between
  // 1 and the configured 5.
  const auto suggestions = firstSeparator - captions.begin();
  EXPECT_GE(suggestions, 1);
  EXPECT_LE(suggestions, Checker->CheckAsYouTypeOptions().SuggestionCount());
  EXPECT_EQ(Checker->CheckAsYouTypeOptions().SuggestionCount(), 5);
  // Eight entries from the first separator on: the spelling block with the separator that closes
  // it.
  const std::vector<std::string> actions(firstSeparator, std::min(firstSeparator + 8, captions.end()));
  EXPECT_EQ(actions, (std::vector<std::string>{"-", "Ignore", "Ignore All", "Add to Dictionary", "-", "AutoCorrect",
                                               "Spelling", "-"}));
  for (QAction* action : menu.actions()) {
    // The entries from Cut on are not part of the spelling block, and their state is not tested
    // here.
    if (action->text() == "Cu&t") break;
    EXPECT_TRUE(action->isSeparator() || action->isEnabled()) << action->text().toStdString();
  }
  // Kept before the entry is triggered; the document is then expected to contain exactly this
  // word.
  const QString first = menu.actions().front()->text();
  menu.actions().front()->trigger();
  menu.close();
  WaitForSpellCheck();
  EXPECT_EQ(Text(), u"Tohle je " + first.toStdU16String() + u".");
}

}  // namespace velmo::test
