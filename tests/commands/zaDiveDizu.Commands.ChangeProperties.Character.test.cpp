/*
 * Checks the character formatting and text case commands on an inner control: which characters
 * they change, what value or checked state they show, and how they undo. A test sets paragraphs,
 * optionally formats runs, selects a range or places the caret, performs a command, then reads the
 * formatting back by position or compares whole-document snapshots. With only a caret, the outcome
 * depends on where it stands: inside a word the word changes, at a word start just the typing
 * formatting does. Commands that carry a value exchange it through a UI state object, which the
 * fixture's helpers create, fill and read. Toggles and size steps run from parameter tables.
 */
#include "commands/zaDiveDizu.Commands.ChangeProperties.h"

#include "FormattingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmo::test {
namespace {

class TCharacterCommandTest : public ::testing::Test, public TFormattingCommandTestBase {
protected:
  TCharacterCommandTest() : TFormattingCommandTestBase(TCommandControl::Inner) {
    velmo::test::RegisterEveryClass(*Control.GetInnerControl(), CharacterFormattingCommandClasses());
  }

  bool BoldAt(int32_t APos) { return CharacterAt(APos).GetFontBold(); }
  // One letter per position, so a failed comparison shows where the bold runs differ:
  // "....BBBBB..." means positions 4 to 8 are bold.
  std::string BoldMap(int32_t ACount) {
    std::string result;
    for (int32_t i = 0; i < ACount; ++i) result += BoldAt(i) ? 'B' : '.';
    return result;
  }
  // The formatting held at the caret's input position, separate from the runs stored in the
  // document.
  TdxCharacterFormattingInfo& Typing() { return View->CaretPosition().GetInputPosition().MergedCharacterFormatting(); }
  // Returns what a command would display for the current selection. T has to match the value type
  // of the state the command creates, otherwise the reference cast throws std::bad_cast.
  template <class TCommand, class T>
  T ShownValue() {
    TCommand command(&Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return dynamic_cast<IdxValueBasedCommandUIState<T>&>(*state).GetValue();
  }
  // The value type is deduced from the argument, so callers write 15.5f or TdxString(u"Arial"); a
  // double or a bare literal would ask for a different state interface and the cast would throw.
  template <class TCommand, class T>
  void SetValue(const T& AValue) {
    TCommand command(&Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    dynamic_cast<IdxValueBasedCommandUIState<T>&>(*state).SetValue(AValue);
    command.ForceExecute(state.Get());
  }
};

TEST_F(TCharacterCommandTest, TheTableHoldsTheCommandsUnderTheirIdentifiers) {
  int previous = 0;
  for (const TdxControlCommandClass* commandClass : CharacterFormattingCommandClasses()) {
    EXPECT_EQ(Control.GetInnerControl()->CreateCommand(commandClass->Id())->GetId(), commandClass->Id());
    // Strictly rising identifiers rule out duplicates in the table as well as disorder.
    EXPECT_GT(static_cast<int>(commandClass->Id()), previous);
    previous = static_cast<int>(commandClass->Id());
  }
  EXPECT_EQ(static_cast<int>(TdxToggleFontBoldCommand::Id()), 48);
  EXPECT_EQ(static_cast<int>(TdxChangeFontBackColorCommand::Id()), 175);
  EXPECT_EQ(TdxIncreaseFontSizeCommand::GetMenuCaption(), u"Grow Font");
  EXPECT_EQ(TdxDecreaseFontSizeCommand::GetMenuCaption(), u"Shrink Font");
}

TEST_F(TCharacterCommandTest, BoldOnAPartlyBoldSelectionMakesAllBoldThenNone) {
  SetParagraphs({u"abc def"});
  // Format takes a start and a length, whereas Select takes a start and an end. This bolds
  // positions 0 to 2 and leaves the rest of the selection plain, a mix that shows as unchecked.
  Format<TdxRunFontBoldModifier>(0, 3, true);
  Select(0, 7);
  EXPECT_FALSE(StateOf<TdxToggleFontBoldCommand>()->GetChecked());
  Perform<TdxToggleFontBoldCommand>();
  EXPECT_EQ(BoldMap(7), "BBBBBBB");
  EXPECT_TRUE(StateOf<TdxToggleFontBoldCommand>()->GetChecked());
  Perform<TdxToggleFontBoldCommand>();
  EXPECT_EQ(BoldMap(7), ".......");
}

TEST_F(TCharacterCommandTest, TheCaretInsideAWordBoldsTheWordAndTheSpacesAfterIt) {
  SetParagraphs({u"abc def  ghi"});
  // Position 5 is between "d" and "e". The word takes 4 to 6 and the two spaces 7 and 8, so bold
  // stops before "ghi" at 9.
  Select(5, 5);
  Perform<TdxToggleFontBoldCommand>();
  EXPECT_EQ(BoldMap(12), "....BBBBB...");
}

TEST_F(TCharacterCommandTest, TheCaretAtAWordStartChangesOnlyTheTypingFormatting) {
  SetParagraphs({u"abc def"});
  const std::string before = Snapshot();
  // Position 4 is directly before "def". The document stays identical, and the checked state
  // afterwards follows the typing formatting.
  Select(4, 4);
  Perform<TdxToggleFontBoldCommand>();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Typing().GetFontBold());
  EXPECT_TRUE(StateOf<TdxToggleFontBoldCommand>()->GetChecked());
}

// The view drops the typing formatting when an update asks for it, as the control has it do.
TEST_F(TCharacterCommandTest, TheCaretAtAParagraphEndAlsoBoldsTheMarkAndKeepsTheTypingFormatting) {
  SetParagraphs({u"abc def", u"xyz"});
  // Passes the deferred change actions of each finished update to the view, so the typing
  // formatting goes through the same reset it would meet in the control. The token is needed to
  // detach the handler, which captures this test, once the command has run.
  const auto token = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
    View->ProcessSelectionChanges(
        static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions());
  });
  Select(7, 7);
  Perform<TdxToggleFontBoldCommand>();
  Model().OnEndDocumentUpdate().Remove(token);
  // The text occupies 0 to 6, the paragraph mark is at 7, and 8 is already the "x" of the next
  // paragraph.
  EXPECT_EQ(BoldMap(7), ".......");
  EXPECT_TRUE(BoldAt(7));
  EXPECT_FALSE(BoldAt(8));
  EXPECT_TRUE(Typing().GetFontBold());
}

// One row of the toggle table: Prepare sets the starting formatting, Toggle performs the command,
// and Read turns the property under test into an int so that different enums and a bool share one
// table.
struct TToggleTypeCase {
  const char* Name;
  std::function<void(TCharacterCommandTest&)> Prepare;
  std::function<void(TCharacterCommandTest&)> Toggle;
  std::function<int(const TdxCharacterFormattingInfo&)> Read;
  std::vector<int> Expected;  // after each toggle
};

class TToggleTypeTest : public TCharacterCommandTest, public ::testing::WithParamInterface<TToggleTypeCase> {};

TEST_P(TToggleTypeTest, StepsAsTheCommandMeans) {
  const TToggleTypeCase& c = GetParam();
  SetParagraphs({u"abc"});
  c.Prepare(*this);
  for (const int expected : c.Expected) {
    // Selected anew before each toggle, so every step works on the same three characters whatever
    // the previous one did to the selection.
    Select(0, 3);
    c.Toggle(*this);
    EXPECT_EQ(c.Read(CharacterAt(1)), expected);
  }
}

const auto Underline = [](const TdxCharacterFormattingInfo& F) { return static_cast<int>(F.GetFontUnderlineType()); };
const auto Strikeout = [](const TdxCharacterFormattingInfo& F) { return static_cast<int>(F.GetFontStrikeoutType()); };
const auto Script = [](const TdxCharacterFormattingInfo& F) { return static_cast<int>(F.GetScript()); };

// A toggle clears its own type but replaces a different one. Starting from a double underline, the
// single underline command first gives 1 and only then 0; starting from superscript, the subscript
// command gives 1 before 0. The names become test name suffixes, so they must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, TToggleTypeTest,
    ::testing::Values(
        TToggleTypeCase{"UnderlineDoubleToSingleToNone",
                        [](TCharacterCommandTest& T) {
                          T.Format<TdxRunFontUnderlineTypeModifier>(0, 3, TzaDiveDizuUnderlineType::Double);
                        },
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontUnderlineCommand>(); }, Underline,
                        {1, 0}},
        TToggleTypeCase{"DoubleUnderlineOnAndOff", [](TCharacterCommandTest&) {},
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontDoubleUnderlineCommand>(); }, Underline,
                        {6, 0}},
        TToggleTypeCase{"StrikeoutOnAndOff", [](TCharacterCommandTest&) {},
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontStrikeoutCommand>(); }, Strikeout, {1, 0}},
        TToggleTypeCase{"DoubleStrikeoutOnAndOff", [](TCharacterCommandTest&) {},
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontDoubleStrikeoutCommand>(); }, Strikeout,
                        {2, 0}},
        TToggleTypeCase{"SubscriptOnSuperscriptSetsSubscript",
                        [](TCharacterCommandTest& T) {
                          T.Format<TdxRunScriptModifier>(0, 3, TdxCharacterFormattingScript::Superscript);
                        },
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontSubscriptCommand>(); }, Script, {1, 0}},
        TToggleTypeCase{"SuperscriptOnAndOff", [](TCharacterCommandTest&) {},
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontSuperscriptCommand>(); }, Script, {2, 0}},
        TToggleTypeCase{"ItalicOnAndOff", [](TCharacterCommandTest&) {},
                        [](TCharacterCommandTest& T) { T.Perform<TdxToggleFontItalicCommand>(); },
                        [](const TdxCharacterFormattingInfo& F) { return static_cast<int>(F.GetFontItalic()); },
                        {1, 0}}),
    [](const ::testing::TestParamInfo<TToggleTypeCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(TCharacterCommandTest, AMixedSelectionShowsNoSizeNoNameAndTheFirstRunsColours) {
  SetParagraphs({u"abc def"});
  Format<TdxRunFontSizePropertyModifier>(0, 4, 10.0f);
  Format<TdxRunFontSizePropertyModifier>(4, 3, 12.0f);
  Format<TdxRunFontNamePropertyModifier>(0, 4, TdxString(u"Arial"));
  Format<TdxRunFontNamePropertyModifier>(4, 3, TdxString(u"Courier New"));
  Format<TdxRunForeColorModifier>(0, 4, TdxAlphaColor{0xFFFF0000});
  Format<TdxRunForeColorModifier>(4, 3, TdxAlphaColor{0xFF0000FF});
  // Only the first run gets a background, so the selection is mixed in this property too and the
  // first run's colour is expected.
  Format<TdxRunBackColorModifier>(0, 4, TdxAlphaColor{0xFFFFFF00});
  Select(0, 7);
  // The call is wrapped in parentheses because the preprocessor would otherwise split the macro
  // argument at the comma between the template arguments.
  EXPECT_EQ((ShownValue<TdxChangeFontSizeCommand, float>()), -1.0f);
  EXPECT_EQ((ShownValue<TdxChangeFontNameCommand, TdxString>()), u"");
  EXPECT_EQ((ShownValue<TdxChangeFontColorCommand, TdxAlphaColor>()), 0xFFFF0000u);
  EXPECT_EQ((ShownValue<TdxChangeFontBackColorCommand, TdxAlphaColor>()), 0xFFFFFF00u);
  // Covers just the second run, which is uniform, so size and name are shown again.
  Select(4, 7);
  EXPECT_EQ((ShownValue<TdxChangeFontSizeCommand, float>()), 12.0f);
  EXPECT_EQ((ShownValue<TdxChangeFontNameCommand, TdxString>()), u"Courier New");
}

TEST_F(TCharacterCommandTest, ValueCommandsSetTheStatesValue) {
  SetParagraphs({u"abc def"});
  Select(0, 3);
  SetValue<TdxChangeFontNameCommand>(TdxString(u"Arial"));
  SetValue<TdxChangeFontSizeCommand>(15.5f);
  SetValue<TdxChangeFontColorCommand>(TdxAlphaColor{0xFF00FF00});
  EXPECT_EQ(CharacterAt(1).GetFontName(), u"Arial");
  // Sizes are stored doubled to keep halves whole: 15.5 becomes 31.
  EXPECT_EQ(CharacterAt(1).GetDoubleFontSize(), 31);
  EXPECT_EQ(CharacterAt(1).GetForeColor(), 0xFF00FF00u);
  // Position 5 lies outside the selection 0 to 3 and must keep its font.
  EXPECT_NE(CharacterAt(5).GetFontName(), u"Arial");
  // The blank size box (-1) gives the smallest size.
  SetValue<TdxChangeFontSizeCommand>(-1.0f);
  EXPECT_EQ(CharacterAt(1).GetDoubleFontSize(), 2);
}

TEST_F(TCharacterCommandTest, AValueCommandGivenAPlainStateRaisesTheInternalError) {
  SetParagraphs({u"abc"});
  Select(0, 3);
  const std::string before = Snapshot();
  TdxChangeFontSizeCommand command(&Control);
  // This state carries no font size, so the command cannot obtain its value and has to raise.
  TdxCommandUIStateReference plain(new TdxDefaultCommandUIState());
  try {
    command.ForceExecute(plain.Get());
    ADD_FAILURE() << "no error raised";
  } catch (const EzaDiveDizuException& AError) {
    EXPECT_EQ(AError.Message(), u"An internal error occurred");
  }
  // The failure must leave no trace: the document is unchanged and no update lock stays open after
  // the exception.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(NothingUpdateLocked());
}

// One row of the size table. From is a plain size, while the expected result is doubled, so 28
// stands for size 14.
struct TSizeStepCase {
  const char* Name;
  std::function<void(TCharacterCommandTest&)> Step;
  float From;
  int32_t ExpectedDoubleSize;
};

class TSizeStepTest : public TCharacterCommandTest, public ::testing::WithParamInterface<TSizeStepCase> {};

TEST_P(TSizeStepTest, GivesTheNextSize) {
  const TSizeStepCase& c = GetParam();
  SetParagraphs({u"abc"});
  Format<TdxRunFontSizePropertyModifier>(0, 3, c.From);
  Select(0, 3);
  c.Step(*this);
  EXPECT_EQ(CharacterAt(1).GetDoubleFontSize(), c.ExpectedDoubleSize);
}

const auto Grow = [](TCharacterCommandTest& T) { T.Perform<TdxIncreaseFontSizeCommand>(); };
const auto Shrink = [](TCharacterCommandTest& T) { T.Perform<TdxDecreaseFontSizeCommand>(); };
const auto Increment = [](TCharacterCommandTest& T) { T.Perform<TdxIncrementFontSizeCommand>(); };
const auto Decrement = [](TCharacterCommandTest& T) { T.Perform<TdxDecrementFontSizeCommand>(); };

// Grow and Shrink move between preset sizes: 12 goes to 14 and 72 to 80, while 81 and 90 both drop
// to 80 and 1 stays at 1. Increment and Decrement move by half a size instead: 10.5 gives 11 (22
// doubled) and 10 gives 9.5 (19 doubled).
INSTANTIATE_TEST_SUITE_P(Sizes, TSizeStepTest,
                         ::testing::Values(TSizeStepCase{"Grow12", Grow, 12, 28}, TSizeStepCase{"Grow72", Grow, 72, 160},
                                           TSizeStepCase{"Grow7", Grow, 7, 16}, TSizeStepCase{"Shrink8", Shrink, 8, 14},
                                           TSizeStepCase{"Shrink1", Shrink, 1, 2},
                                           TSizeStepCase{"Shrink81", Shrink, 81, 160},
                                           TSizeStepCase{"Shrink90", Shrink, 90, 160},
                                           TSizeStepCase{"Increment10Half", Increment, 10.5f, 22},
                                           TSizeStepCase{"Decrement10", Decrement, 10, 19}),
                         [](const ::testing::TestParamInfo<TSizeStepCase>& AInfo) {
                           return std::string(AInfo.param.Name);
                         });

TEST_F(TCharacterCommandTest, UpperCaseChangesTheWordAroundTheCaretButNothingAtAWordStart) {
  SetParagraphs({u"abc def"});
  // The caret is directly before "def", so no word is taken and the text stays as it is; one
  // position further on, the whole word changes.
  Select(4, 4);
  Perform<TdxMakeTextUpperCaseCommand>();
  EXPECT_EQ(Text(), u"abc def\r");
  Select(5, 5);
  Perform<TdxMakeTextUpperCaseCommand>();
  EXPECT_EQ(Text(), u"abc DEF\r");
  // This selection also serves the commands below, each of which works on the text left by the one
  // before. Toggling inverts each letter, so "abc DEF" becomes "ABC def".
  Select(0, 7);
  Perform<TdxToggleTextCaseCommand>();
  EXPECT_EQ(Text(), u"ABC def\r");
  Perform<TdxMakeTextLowerCaseCommand>();
  EXPECT_EQ(Text(), u"abc def\r");
  // The placeholder command can be performed but must leave the text alone.
  Perform<TdxChangeTextCasePlaceholderCommand>();
  EXPECT_EQ(Text(), u"abc def\r");
}

TEST_F(TCharacterCommandTest, EachCommandIsOneUndoStepThatRestoresTextAndRuns) {
  SetParagraphs({u"abc def ghi", u"second"});
  // Makes "def" bold so that the selection below spans several runs, and undo has to bring back
  // their differences and not one uniform format.
  Format<TdxRunFontBoldModifier>(4, 3, true);
  const std::vector<std::function<void()>> commands{
      [&] { Perform<TdxToggleFontBoldCommand>(); },
      [&] { Perform<TdxToggleFontDoubleUnderlineCommand>(); },
      [&] { Perform<TdxIncreaseFontSizeCommand>(); },
      [&] { Perform<TdxDecrementFontSizeCommand>(); },
      [&] { SetValue<TdxChangeFontNameCommand>(TdxString(u"Arial")); },
      [&] { SetValue<TdxChangeFontBackColorCommand>(TdxAlphaColor{0xFF00FF00}); },
      [&] { Perform<TdxMakeTextUpperCaseCommand>(); },
      [&] { Perform<TdxToggleFontSuperscriptCommand>(); }};
  for (size_t i = 0; i < commands.size(); ++i) {
    // Runs from the "c" of the first paragraph, across its mark at 11, to the "se" of "second", so
    // each command crosses a paragraph boundary.
    Select(2, 14);
    const std::string before = Snapshot();
    commands[i]();
    // Without this check a command that did nothing would pass the undo comparison. The single
    // Undo below then proves that the command recorded exactly one step's worth of change.
    EXPECT_NE(Snapshot(), before) << "command " << i;
    Undo();
    EXPECT_EQ(Snapshot(), before) << "command " << i;
  }
}

TEST_F(TCharacterCommandTest, TheCapabilityAndReadOnlyDisableTheCommands) {
  SetParagraphs({u"abc"});
  Select(0, 3);
  EXPECT_TRUE(StateOf<TdxToggleFontBoldCommand>()->GetEnabled());
  Model().GetDocumentCapabilities()->SetCharacterFormatting(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxToggleFontBoldCommand>()->GetEnabled());
  const std::string before = Snapshot();
  // Performing the command while it is disabled must not get past the capability, so the snapshot
  // has to match.
  Perform<TdxToggleFontBoldCommand>();
  EXPECT_EQ(Snapshot(), before);
  // Restored first, so that the disabled state below is due to read-only mode alone.
  Model().GetDocumentCapabilities()->SetCharacterFormatting(TdxDocumentCapability::Enabled);
  Control.SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxIncreaseFontSizeCommand>()->GetEnabled());
}

TEST_F(TCharacterCommandTest, TheHighlightByMouseShowsTheHighlightAndChangesNothing) {
  SetParagraphs({u"abc"});
  Format<TdxRunBackColorModifier>(0, 3, TdxAlphaColor{0xFFFFFF00});
  Select(0, 3);
  const std::string before = Snapshot();
  // The state is enabled and shows the highlight of the selected text, yet executing the command
  // leaves the document untouched and the change-by-mouse flag off.
  TdxChangeFontBackColorByMouseCommand command(&Control);
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled());
  EXPECT_EQ(dynamic_cast<IdxValueBasedCommandUIState<TdxAlphaColor>&>(*state).GetValue(), 0xFFFFFF00u);
  command.Execute();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(TdxChangeFontBackColorByMouseCommand::IsChangeByMouse());
}

}  // namespace
}  // namespace velmo::test
