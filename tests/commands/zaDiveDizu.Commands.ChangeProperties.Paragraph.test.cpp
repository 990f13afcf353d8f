/*
 * Runs the paragraph formatting commands on short documents and reads the resulting alignment,
 * spacing, indents and styles back from the paragraphs. A typical test fills the story, places a
 * selection or caret, performs a command through the shared control and then compares properties
 * or a snapshot of the document. Starting states that a command should not produce itself are
 * written directly to the story by a helper of the fixture. Indent checks are expressed in the
 * model's default tab width, so they hold for whatever width the model reports. The later tests
 * cover undo, style changes and the conditions that disable commands.
 */
#include "commands/zaDiveDizu.Commands.ChangeProperties.h"

#include "FormattingCommandTestSupport.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmo::test {
namespace {

using A = TzaDiveDizuParagraphAlignment;
using F = TzaDiveDizuParagraphFirstLineIndent;

class TParagraphCommandTest : public ::testing::Test, public TFormattingCommandTestBase {
public:
  // The commands are registered on the fixture's own control, and gtest builds a new fixture for
  // each test, so a read-only flag or a disabled capability set in one test does not reach the
  // next.
  TParagraphCommandTest() { RegisterParagraphFormattingCommands(Control); }

  // Applies a modifier to the story without going through a command, so the setup does not depend
  // on the code being checked. Start and length are log positions, not paragraph indexes: a length
  // of 1 at a paragraph's start formats that paragraph alone. The change is wrapped in a model
  // update.
  template <class TModifier, class... TValues>
  void FormatParagraphs(int32_t AStart, int32_t ALength, TValues... AValues) {
    TModifier modifier(AValues...);
    InModelUpdate(Model(), [&] { Story().ApplyParagraphFormatting(AStart, ALength, modifier); });
  }
  int32_t TabWidth() { return Model().DocumentProperties().GetDefaultTabWidth(); }
  int32_t ParagraphStart(int32_t AIndex) { return ParagraphAt(AIndex).GetLogPosition(); }
  int32_t DocumentEnd() { return Story().GetDocumentEndLogPosition(); }
  void SelectAll() { Select(0, DocumentEnd()); }
};

TEST_F(TParagraphCommandTest, TheTableHoldsTheAlignmentAndSpacingCommandsInIdentifierOrder) {
  const auto classes = ParagraphFormattingCommandClasses();
  ASSERT_EQ(classes.size(), 7u);
  // Ties table position to identifier: the seven entries must carry 60 to 66 without a gap.
  // Creating each command from its identifier also proves that the registration in the fixture and
  // the table agree.
  for (size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(static_cast<int>(classes[i]->Id()), 60 + static_cast<int>(i));
    EXPECT_EQ(Control.CreateCommand(classes[i]->Id())->GetId(), classes[i]->Id());
  }
  EXPECT_EQ(TdxToggleParagraphAlignmentLeftCommand::GetMenuCaption(), u"Align Text &Left");
  EXPECT_EQ(TdxSetSesquialteralParagraphSpacingCommand::GetMenuCaption(), u"1.5");
}

TEST_F(TParagraphCommandTest, AlignLeftOnLeftParagraphsJustifiesThemAndOnMixedOnesLeftAligns) {
  SetParagraphs({u"one", u"two", u"three"});
  SelectAll();
  EXPECT_TRUE(StateOf<TdxToggleParagraphAlignmentLeftCommand>()->GetChecked());
  // Left alignment has no other state to fall back to, so toggling it off gives Justify, while the
  // other three alignments fall back to Left.
  Perform<TdxToggleParagraphAlignmentLeftCommand>();
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ParagraphAt(i).GetAlignment(), A::Justify);
  // Centres only the middle paragraph to make the selection mixed. The command then counts as
  // unchecked, so the next run aligns the three paragraphs left instead of justifying them.
  FormatParagraphs<TdxParagraphAlignmentModifier>(ParagraphStart(1), 1, A::Center);
  EXPECT_FALSE(StateOf<TdxToggleParagraphAlignmentLeftCommand>()->GetChecked());
  Perform<TdxToggleParagraphAlignmentLeftCommand>();
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ParagraphAt(i).GetAlignment(), A::Left);
}

// One row of the parameterized test. The command type is a template argument of Perform and cannot
// be stored as a value, so each row wraps its call in a function that receives the fixture.
struct TAlignmentCase {
  const char* Name;
  std::function<void(TParagraphCommandTest&)> Toggle;
  A Own;
};

class TAlignmentTest : public TParagraphCommandTest, public ::testing::WithParamInterface<TAlignmentCase> {};

// The caret's paragraph only: an empty selection names it.
TEST_P(TAlignmentTest, SetsItsAlignmentAndOnAnAlignedParagraphGoesBackToLeft) {
  const TAlignmentCase& c = GetParam();
  SetParagraphs({u"one", u"two"});
  // Position 1 lies inside "one", so paragraph 1 must stay left aligned while paragraph 0 changes.
  Select(1, 1);
  c.Toggle(*this);
  EXPECT_EQ(ParagraphAt(0).GetAlignment(), c.Own);
  EXPECT_EQ(ParagraphAt(1).GetAlignment(), A::Left);
  c.Toggle(*this);
  EXPECT_EQ(ParagraphAt(0).GetAlignment(), A::Left);
}

// The last argument turns each row's Name into the test's suffix. gtest requires these suffixes to
// be unique and made of letters and digits, so a new row needs a Name that follows this.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TAlignmentTest,
    ::testing::Values(
        TAlignmentCase{"Center", [](TParagraphCommandTest& T) { T.Perform<TdxToggleParagraphAlignmentCenterCommand>(); },
                       A::Center},
        TAlignmentCase{"Right", [](TParagraphCommandTest& T) { T.Perform<TdxToggleParagraphAlignmentRightCommand>(); },
                       A::Right},
        TAlignmentCase{"Justify",
                       [](TParagraphCommandTest& T) { T.Perform<TdxToggleParagraphAlignmentJustifyCommand>(); },
                       A::Justify}),
    [](const ::testing::TestParamInfo<TAlignmentCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(TParagraphCommandTest, LineSpacingShowsCheckedAndSetsItsSpacingAgain) {
  SetParagraphs({u"one", u"two"});
  SelectAll();
  Perform<TdxSetSesquialteralParagraphSpacingCommand>();
  EXPECT_TRUE(StateOf<TdxSetSesquialteralParagraphSpacingCommand>()->GetChecked());
  EXPECT_FALSE(StateOf<TdxSetDoubleParagraphSpacingCommand>()->GetChecked());
  // Repeating a spacing command must leave the spacing as it is. This differs from the alignment
  // commands, where a second run switches back.
  Perform<TdxSetSesquialteralParagraphSpacingCommand>();
  for (int32_t i = 0; i < 2; ++i)
    EXPECT_EQ(ParagraphAt(i).GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Sesquialteral);
  Perform<TdxSetDoubleParagraphSpacingCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Double);
  Perform<TdxSetSingleParagraphSpacingCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Single);
}

TEST_F(TParagraphCommandTest, TabAtAParagraphStartIndentsTheFirstLineByOneDefaultTab) {
  SetParagraphs({u"one", u"two words"});
  // The caret stands exactly at the paragraph's start, which makes the command move the first
  // line. One position further in, the same command moves the left indent instead.
  Select(ParagraphStart(1), ParagraphStart(1));
  Perform<TdxIncrementParagraphIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetFirstLineIndentType(), F::Indented);
  EXPECT_EQ(ParagraphAt(1).GetFirstLineIndent(), TabWidth());
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
  EXPECT_EQ(ParagraphAt(0).GetFirstLineIndent(), 0);
  // Indented by a whole tab already: the left indent moves instead.
  Perform<TdxIncrementParagraphIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), TabWidth());
  EXPECT_EQ(ParagraphAt(1).GetFirstLineIndent(), TabWidth());
}

TEST_F(TParagraphCommandTest, TheTabKeysStepAParagraphOutsideAListAndBack) {
  SetParagraphs({u"one", u"two"});
  // The offset of 1 keeps the caret off the paragraph's start, so the Tab key changes the left
  // indent and the first line stays out of this test.
  Select(ParagraphStart(1) + 1, ParagraphStart(1) + 1);
  Perform<TdxIncrementIndentByTheTabCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), TabWidth());
  Perform<TdxDecrementIndentByTheTabCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
  // The left indent is back at 0 here, so a command that ignored the read-only state would show up
  // as one tab width.
  Control.SetReadOnly(true);
  Perform<TdxIncrementIndentByTheTabCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
}

TEST_F(TParagraphCommandTest, TabInsideAParagraphMovesTheLeftIndentToTheNextStop) {
  SetParagraphs({u"one", u"two words"});
  Select(ParagraphStart(1) + 2, ParagraphStart(1) + 2);
  Perform<TdxIncrementParagraphIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), TabWidth());
  EXPECT_EQ(ParagraphAt(1).GetFirstLineIndent(), 0);
}

// The neighbour's indent is a stop nearer than the next default one.
TEST_F(TParagraphCommandTest, IncreaseIndentStopsAtANeighboursIndent) {
  SetParagraphs({u"one", u"two"});
  // Gives paragraph 0 an indent of half a tab. Paragraph 1 then climbs from 0 to w/2, the
  // neighbour's stop, and from there to w, the next default stop.
  FormatParagraphs<TdxParagraphLeftIndentModifier>(0, 1, TabWidth() / 2);
  Select(ParagraphStart(1) + 1, ParagraphStart(1) + 1);
  Perform<TdxIncrementParagraphLeftIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), TabWidth() / 2);
  Perform<TdxIncrementParagraphLeftIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), TabWidth());
}

TEST_F(TParagraphCommandTest, ALeftIndentNeverPassesTheCaretsColumnWidth) {
  SetParagraphs({u"one"});
  Select(1, 1);
  // The caret's layout position is brought up to date down to column level first, because the
  // column is read from it on the next line.
  View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Column);
  const TdxColumn* column = View->CaretPosition().LayoutPosition().Column();
  ASSERT_NE(column, nullptr);
  // Column bounds are in layout units and paragraph indents in model units, so the width has to be
  // converted before the two can be compared.
  const int32_t columnWidth = Model().ToDocumentLayoutUnitConverter().ToModelUnits(column->Bounds().Width());
  // A column wider than two tabs makes sure that the loop passes through ordinary stops before it
  // meets the limit.
  ASSERT_GT(columnWidth, 2 * TabWidth());
  // The bound of 100 ends the loop if the indent stops growing too early, so a failure shows in
  // the check below instead of hanging the test. The last step must land exactly on the column
  // width, even where that is not a multiple of the tab width.
  for (int32_t i = 0; i < 100 && ParagraphAt(0).GetLeftIndent() < columnWidth; ++i)
    Perform<TdxIncrementParagraphLeftIndentCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), columnWidth);
  Perform<TdxIncrementParagraphLeftIndentCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), columnWidth);
}

TEST_F(TParagraphCommandTest, DecreaseIndentFromOneTabGivesZeroAndZeroStays) {
  SetParagraphs({u"one", u"two"});
  FormatParagraphs<TdxParagraphLeftIndentModifier>(ParagraphStart(1), 1, TabWidth());
  Select(ParagraphStart(1) + 1, ParagraphStart(1) + 1);
  Perform<TdxDecrementParagraphIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
  Perform<TdxDecrementParagraphIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
}

TEST_F(TParagraphCommandTest, DecreaseIndentFromTwoAndAHalfTabsGoesToTheStopBelow) {
  SetParagraphs({u"one"});
  // Two and a half tabs lie between two stops. The first step only drops to the stop below, 2
  // tabs, and the second takes a whole tab off, leaving 1.
  FormatParagraphs<TdxParagraphLeftIndentModifier>(0, 1, TabWidth() * 5 / 2);
  Select(1, 1);
  Perform<TdxDecrementParagraphLeftIndentCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), 2 * TabWidth());
  Perform<TdxDecrementParagraphLeftIndentCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), TabWidth());
}

// Below zero the stop to the left is a grid position too, not a count of tabs.
TEST_F(TParagraphCommandTest, TheDefaultStopsLieOnTheTabGrid) {
  SetParagraphs({u"one"});
  TdxDecrementParagraphLeftIndentCommand command(&Control);
  const int32_t w = TabWidth();
  // Each pair is a start position and the stop expected to its left. A position on a positive stop
  // moves a whole tab, so w gives 0 and 2w gives w, while w + 1 drops only to w. Zero stays zero,
  // and -w moves on to -2w.
  const std::vector<std::pair<int32_t, int32_t>> left{{0, 0},         {w / 2, 0},        {w, 0},
                                                      {w + 1, w},     {2 * w, w},        {-w / 2, 0},
                                                      {-w, -2 * w},   {-w - 1, -2 * w},  {-2 * w, -3 * w}};
  for (const auto& [from, to] : left) EXPECT_EQ(command.GetNearLeftDefaultTab(from), to) << from;
  // To the right the stop must be strictly greater than the start: w/2 gives w, but w itself gives
  // 2w.
  EXPECT_EQ(command.GetNearRightDefaultTab(0), w);
  EXPECT_EQ(command.GetNearRightDefaultTab(w), 2 * w);
  EXPECT_EQ(command.GetNearRightDefaultTab(w / 2), w);
}

TEST_F(TParagraphCommandTest, ShiftTabAtTheStartTakesBackTheFirstLineIndentInOneUndoStep) {
  SetParagraphs({u"one", u"two"});
  FormatParagraphs<TdxParagraphFirstLineIndentModifier>(ParagraphStart(1), 1, TabWidth());
  Select(ParagraphStart(1), ParagraphStart(1));
  // Taken after the setup formatting, so the single Undo below has to remove the command's change
  // and keep the first line indent that was set up.
  const std::string before = Snapshot();
  Perform<TdxDecrementParagraphIndentCommand>();
  EXPECT_EQ(ParagraphAt(1).GetFirstLineIndent(), 0);
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
  Undo();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TParagraphCommandTest, TheRulerSetsIndentsOnEverySelectedParagraph) {
  SetParagraphs({u"one", u"two", u"three"});
  // The selection runs from inside paragraph 0 to inside paragraph 1. Both are only partly
  // selected, yet both must change, and paragraph 2 must not.
  Select(1, ParagraphStart(1) + 1);
  Perform<TdxChangeParagraphLeftIndentCommand>(1000);
  Perform<TdxChangeParagraphRightIndentCommand>(500);
  // The sign selects the indent type and the stored value is the magnitude: -300 becomes Hanging
  // with 300.
  Perform<TdxChangeParagraphFirstLineIndentCommand>(-300);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ParagraphAt(i).GetLeftIndent(), 1000);
    EXPECT_EQ(ParagraphAt(i).GetRightIndent(), 500);
    EXPECT_EQ(ParagraphAt(i).GetFirstLineIndentType(), F::Hanging);
    EXPECT_EQ(ParagraphAt(i).GetFirstLineIndent(), 300);
  }
  EXPECT_EQ(ParagraphAt(2).GetLeftIndent(), 0);
}

// The heading commands are built on the style base; this one always picks one style.
class TFixedStyleCommand : public TdxChangeParagraphStyleCommandBase {
public:
  TFixedStyleCommand(IzaDiveDizuControl* AControl, int32_t AStyleIndex)
      : TdxChangeParagraphStyleCommandBase(AControl), FStyleIndex(AStyleIndex) {}
  int32_t CalculateParagraphStyleIndex(const TdxParagraph&) override { return FStyleIndex; }

private:
  int32_t FStyleIndex;
};

TEST_F(TParagraphCommandTest, AStyleChangeDropsDirectFormattingAndSparesAParagraphTheSelectionEndsAt) {
  SetParagraphs({u"one", u"two", u"three"});
  // The style collection takes ownership of the new style and returns the index by which
  // paragraphs refer to it.
  const int32_t style =
      Model().GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model(), u"Quote"));
  FormatParagraphs<TdxParagraphAlignmentModifier>(0, DocumentEnd(), A::Center);
  // The selection ends exactly at the start of paragraph 1 and contains none of its text, so that
  // paragraph must keep style 0 and its centring. Paragraph 0 loses its direct centring and shows
  // Left again.
  Select(1, ParagraphStart(1));
  const std::string before = Snapshot();
  Perform<TFixedStyleCommand>(style);
  EXPECT_EQ(ParagraphAt(0).ParagraphStyleIndex(), style);
  EXPECT_EQ(ParagraphAt(0).GetAlignment(), A::Left);
  EXPECT_EQ(ParagraphAt(1).ParagraphStyleIndex(), 0);
  EXPECT_EQ(ParagraphAt(1).GetAlignment(), A::Center);
  Select(ParagraphStart(1) + 1, DocumentEnd());
  Perform<TFixedStyleCommand>(style);
  EXPECT_EQ(ParagraphAt(1).ParagraphStyleIndex(), style);
  EXPECT_EQ(ParagraphAt(2).ParagraphStyleIndex(), style);
  // Two style commands ran since the snapshot, each one undo step, so two undos are needed to get
  // back to it.
  Undo();
  Undo();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TParagraphCommandTest, EachCommandIsOneUndoStepThatRestoresTheParagraphs) {
  SetParagraphs({u"one", u"two", u"three"});
  // Gives the last paragraph an indent of its own, so undo has to restore different values for the
  // two selected paragraphs rather than one common value.
  FormatParagraphs<TdxParagraphLeftIndentModifier>(ParagraphStart(2), 1, TabWidth());
  const std::vector<std::function<void()>> commands{
      [&] { Perform<TdxToggleParagraphAlignmentRightCommand>(); },
      [&] { Perform<TdxSetDoubleParagraphSpacingCommand>(); },
      [&] { Perform<TdxIncrementParagraphIndentCommand>(); },
      [&] { Perform<TdxIncrementParagraphFirstLineIndentCommand>(); },
      [&] { Perform<TdxChangeParagraphLeftIndentCommand>(200); }};
  for (size_t i = 0; i < commands.size(); ++i) {
    // The selection is set anew in each round, so every command starts from the same two
    // paragraphs whatever the round before did to it.
    Select(ParagraphStart(1) + 1, ParagraphStart(2) + 2);
    const std::string before = Snapshot();
    commands[i]();
    // Without this check a command that changed nothing would pass the undo comparison below.
    EXPECT_NE(Snapshot(), before) << "command " << i;
    Undo();
    EXPECT_EQ(Snapshot(), before) << "command " << i;
  }
}

TEST_F(TParagraphCommandTest, TheCapabilitiesDisableTheirCommands) {
  SetParagraphs({u"one"});
  Model().GetDocumentCapabilities()->SetParagraphFormatting(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxToggleParagraphAlignmentCenterCommand>()->GetEnabled());
  // Performing a disabled command must also leave the paragraph alone, so the capability is
  // checked on execution as well as in the reported state.
  Perform<TdxToggleParagraphAlignmentCenterCommand>();
  EXPECT_EQ(ParagraphAt(0).GetAlignment(), A::Left);
  Control.SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxIncrementParagraphIndentCommand>()->GetEnabled());
  // The style gallery must stay enabled although the control is read-only and paragraph formatting
  // is disabled at this point.
  TdxQuickStylesGalleryCommand gallery(&Control);
  TdxCommandUIStateReference state = gallery.CreateDefaultCommandUIState();
  gallery.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled());
}

}  // namespace
}  // namespace velmo::test
