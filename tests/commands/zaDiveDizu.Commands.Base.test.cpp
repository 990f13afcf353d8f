/*
 * Drives the command base classes through small test commands and the model's selection, and
 * checks the rules that concrete commands inherit. A move command gets its current position from
 * the base class, answers with a new one, and the base class clamps it, fits it to fields and
 * updates selection and caret. Further groups cover selected table cells, the offsets for merged
 * cells, the history commands and property changes over several ranges. Tests that depend on the
 * layout format the document again after changing fields or tables.
 */
#include "commands/zaDiveDizu.Commands.Base.h"

#include "CommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// ---- menu-item command ----

class TRaisingMenuItemCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  TRaisingMenuItemCommand(IzaDiveDizuControl* AControl, TRecordingListener& AListener)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FListener(AListener) {}
  IdxCommandExecutionListenerService* GetCommandExecutionListener() const override { return &FListener; }
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  // The call is noted before the throw, so the list shows where the work stood between the two
  // notifications.
  void ExecuteCore() override {
    FListener.Calls.emplace_back("execute");
    throw std::runtime_error("failed");
  }

private:
  TRecordingListener& FListener;
};

class MenuItemCommandTest : public ::testing::Test, protected TCommandTestBase {};

// The error still reaches the caller of Execute, but not before the listener has had its end call;
// otherwise a listener that pairs the two would stay in the begun state.
TEST_F(MenuItemCommandTest, TheEndNotificationRunsAlsoWhenTheWorkRaises) {
  TRecordingListener listener;
  TRaisingMenuItemCommand command(&Control, listener);
  EXPECT_THROW(command.Execute(), std::runtime_error);
  EXPECT_EQ(listener.Calls, (std::vector<std::string>{"begin", "execute", "end"}));
}

// Answers what the protected queries give.
class TQueryCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  // The two overrides are empty because the tests do not execute this command. It exists to be
  // created and to make protected queries public.
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  void ExecuteCore() override {}
  using TzaDiveDizuMenuItemSimpleCommand::GetForceVisible;
  using TzaDiveDizuMenuItemSimpleCommand::GetSelectedCellsCollection;
};

// The two answers differ and callers must tell them apart: a single range in plain text gives a
// collection with no rows, two such ranges give null.
TEST_F(MenuItemCommandTest, SeveralRangesOutsideTablesGiveNoCellsAndOneRangeGivesAnEmptyCollection) {
  SetText(u"0123456789");
  Select(1, 3);
  TQueryCommand command(&Control);
  const std::unique_ptr<TdxSelectedCellsCollection> single = command.GetSelectedCellsCollection();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetRowsCount(), 0);
  auto second = std::make_unique<TdxSelectionItem>(&Story());
  second->SetStart(5);
  second->SetEnd(7);
  Selection().AddSelection(std::move(second));
  EXPECT_EQ(command.GetSelectedCellsCollection(), nullptr);
}

// Both conditions have to hold: the command comes from menu, keyboard or mouse, and hidden text is
// not shown. An unknown source fails the first, and the last case fails the second.
TEST_F(MenuItemCommandTest, InsertionsAreForcedVisibleFromTheUserWhileHiddenTextIsNotShown) {
  struct TCase {
    TdxCommandSourceType Source;
    bool ShowHiddenText;
    bool Expected;
  };
  const TCase cases[] = {
      {TdxCommandSourceType::Menu, false, true},     {TdxCommandSourceType::Keyboard, false, true},
      {TdxCommandSourceType::Mouse, false, true},    {TdxCommandSourceType::Unknown, false, false},
      {TdxCommandSourceType::Keyboard, true, false},
  };
  TQueryCommand command(&Control);
  for (const TCase& c : cases) {
    command.SetCommandSourceType(c.Source);
    Model().FormattingMarkVisibilityOptions().SetShowHiddenText(c.ShowHiddenText);
    EXPECT_EQ(command.GetForceVisible(), c.Expected) << static_cast<int>(c.Source) << " " << c.ShowHiddenText;
  }
}

// ---- selection protocol ----

// Moves the current position by Delta; the test sets its answers.
class TMoveCommand : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  // With this false, a move sets a new horizontal caret position and does not keep the one from
  // before.
  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return TreatStartAsCurrent; }
  bool GetExtendSelection() const override { return Extend; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Character;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  // Notes the position the base class chose before it can throw, so a test can check the choice by
  // itself. A Target of zero or more wins over Delta: with Current at 6 and Delta 1 the answer is
  // 7, with Target 12 it is 12.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override {
    Current = APos.LogPosition();
    if (Raise) throw std::runtime_error("failed");
    return Target >= 0 ? Target : APos.LogPosition() + Delta;
  }

  bool TreatStartAsCurrent = false;
  bool Extend = false;
  bool Raise = false;
  int32_t Delta = 0;
  // Negative means unset. Zero is a real target, the start of the story.
  int32_t Target = -1;
  // Stays at -1 until the base class has asked for a move.
  int32_t Current = -1;
};

class SelectionCommandTest : public ::testing::Test, protected TCommandTestBase {
protected:
  SelectionCommandTest() { SetText(u"0123456789"); }
  TMoveCommand Command{&Control};
};

// The chosen end is the lower or the upper one, whichever way the selection was made: 2-6 and 6-2
// both start from 2 when the start counts as current, and from 6 when it does not. The selection
// then collapses one further on, at 3 or 7.
TEST_F(SelectionCommandTest, APlainMoveStartsFromTheChosenEndAndCollapses) {
  struct TCase {
    int32_t Start;
    int32_t End;
    bool TreatStartAsCurrent;
    int32_t ExpectedCurrent;
  };
  const TCase cases[] = {
      {2, 6, true, 2}, {6, 2, true, 2}, {2, 6, false, 6}, {6, 2, false, 6}, {4, 4, true, 4}, {4, 4, false, 4},
  };
  for (const TCase& c : cases) {
    Select(c.Start, c.End);
    Command.TreatStartAsCurrent = c.TreatStartAsCurrent;
    Command.Delta = 1;
    Command.Execute();
    EXPECT_EQ(Command.Current, c.ExpectedCurrent) << c.Start << "-" << c.End << " " << c.TreatStartAsCurrent;
    EXPECT_EQ(Selection().GetStart(), c.ExpectedCurrent + 1);
    EXPECT_EQ(Selection().GetEnd(), c.ExpectedCurrent + 1);
  }
}

// The selection runs backwards, so its end is 2. That end moves to 3 while the start stays at 6,
// and the selection keeps its direction.
TEST_F(SelectionCommandTest, AnExtendingMoveStartsFromTheEndAndKeepsTheStart) {
  Select(6, 2);
  Command.Extend = true;
  Command.TreatStartAsCurrent = true;
  Command.Delta = 1;
  Command.Execute();
  EXPECT_EQ(Command.Current, 2);
  EXPECT_EQ(Selection().GetStart(), 6);
  EXPECT_EQ(Selection().GetEnd(), 3);
}

// Ten digits and the final mark: the document end is log position 10.
TEST_F(SelectionCommandTest, TheNewEndStopsAtTheDocumentEndOrOnePastItWhenExtending) {
  // The target of 1000 lies far past the text. A plain move is held at 10, where the caret can
  // stand; an extending one may reach 11, so that the final mark can be part of the selection.
  for (const bool extend : {false, true}) {
    Select(3, 3);
    Command.Extend = extend;
    Command.Target = 1000;
    Command.Execute();
    EXPECT_EQ(Selection().GetEnd(), extend ? 11 : 10) << extend;
    EXPECT_EQ(Selection().GetStart(), extend ? 3 : 10) << extend;
  }
}

// Delta is zero, so the move shows where it starts: at 7, the upper end of the range added last.
// The range 1-2 is dropped.
TEST_F(SelectionCommandTest, APlainMoveLeavesOneRange) {
  Select(1, 2);
  auto second = std::make_unique<TdxSelectionItem>(&Story());
  second->SetStart(5);
  second->SetEnd(7);
  Selection().AddSelection(std::move(second));
  Command.Execute();
  EXPECT_EQ(Selection().GetItemCount(), 1);
  EXPECT_EQ(Selection().GetStart(), 7);
}

// The widening of an extended end to a paragraph mark: the caret then uses the previous box.
class TWideningMoveCommand : public TMoveCommand {
public:
  using TMoveCommand::TMoveCommand;
  // Answers one more than it is given, which stands for an end that grew over a paragraph mark.
  int32_t ExtendSelectionEndToParagraphMark(TdxSelection&, int32_t ALogPosition) override { return ALogPosition + 1; }
};

TEST_F(SelectionCommandTest, AWidenedExtendedEndMakesTheCaretUseThePreviousBox) {
  TWideningMoveCommand command(&Control);
  command.Extend = true;
  command.Delta = 2;
  Select(1, 1);
  command.Execute();
  EXPECT_EQ(Selection().GetEnd(), 3);
  EXPECT_TRUE(Selection().GetUsePreviousBoxBounds());
  // The fixture's own command does not override the widening, so this move has to clear the flag
  // that the one before it set.
  Command.Extend = true;
  Command.Delta = 1;
  Command.Execute();
  EXPECT_FALSE(Selection().GetUsePreviousBoxBounds());
}

TEST_F(SelectionCommandTest, TheLeftVisiblePositionOfPlainTextIsThePositionItself) {
  for (const int32_t logPosition : {0, 4, 10}) {
    TdxDocumentModelPosition position(&Story());
    position.SetLogPosition(logPosition);
    // Setting the log position alone leaves the paragraph and run of the position behind; Update
    // brings them into line.
    position.Update();
    EXPECT_EQ(Command.GetLeftVisibleLogPosition(position), logPosition);
  }
}

// The throw comes from inside the move, after the command has begun its work. The locks must be
// released on the way out, or later changes would stay held back; the selection keeps its old
// place.
TEST_F(SelectionCommandTest, ARaisingChangeLeavesNothingUpdateLocked) {
  Select(3, 3);
  Command.Raise = true;
  EXPECT_THROW(Command.Execute(), std::runtime_error);
  EXPECT_TRUE(NothingUpdateLocked());
  EXPECT_EQ(Selection().GetStart(), 3);
}

TEST_F(SelectionCommandTest, AMoveTheCommandAllowsIsEnabledAndVisibleButNotChecked) {
  const TdxCommandUIStateReference state = Command.CreateDefaultCommandUIState();
  // Checked is set beforehand, so the false at the end is the command's own answer and not the
  // default.
  state->SetChecked(true);
  Command.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled());
  EXPECT_TRUE(state->GetVisible());
  EXPECT_FALSE(state->GetChecked());
}

TEST_F(SelectionCommandTest, APlainMoveRedefinesTheCaretXAndLeavesNoTableAnchor) {
  Select(0, 0);
  // Values that a correct move cannot leave behind: a negative X, and a table anchor although the
  // text has no table.
  View->CaretPosition().SetX(-5);
  View->CaretPosition().SetTableCellTopAnchorIndex(3);
  Command.Delta = 4;
  Command.Execute();
  // The new X is compared after the caret has been laid out again, as the move changes the
  // position and the caret's bounds follow from the layout.
  View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Character);
  EXPECT_EQ(View->CaretPosition().X(), View->CaretPosition().CalculateCaretBounds().Left);
  EXPECT_GT(View->CaretPosition().X(), 0);
  EXPECT_EQ(View->CaretPosition().TableCellTopAnchorIndex(), -1);
}

TEST_F(SelectionCommandTest, APreferredPageIndexReachesTheCaretUnlessItIsNegative) {
  Command.ApplyLayoutPreferredPageIndex(2);
  EXPECT_EQ(View->CaretPosition().PreferredPageIndex(), 2);
  EXPECT_EQ(View->SelectionLayout().PreferredPageIndex(), 2);
  // A negative index means no preference, so both the caret and the selection layout keep the 2.
  Command.ApplyLayoutPreferredPageIndex(-1);
  EXPECT_EQ(View->CaretPosition().PreferredPageIndex(), 2);
  EXPECT_EQ(View->SelectionLayout().PreferredPageIndex(), 2);
}

// ---- fields ----

// "ab", then a field whose code is "C" and whose result "RS" it shows, then "yz".
class FieldSelectionTest : public SelectionCommandTest {
protected:
  FieldSelectionTest() {
    InModelUpdate(Model(), [&] {
      Story().InsertText(0, u"abCRSyz");
      Field = Story().CreateField(2, 3, 2);
      Field->SetIsCodeView(false);
    });
    FormatAndShow();
    // The field adds marks of its own to the text, so the positions are read from its runs and not
    // counted in the inserted string. The run that ends the code is followed by the result, so its
    // end is where the result starts.
    FieldStart = TdxDocumentModelPosition::FromRunStart(&Story(), Field->GetFirstRunIndex()).LogPosition();
    FieldEnd = TdxDocumentModelPosition::FromRunEnd(&Story(), Field->GetLastRunIndex()).LogPosition();
    ResultStart = TdxDocumentModelPosition::FromRunEnd(&Story(), Field->Code().End()).LogPosition();
  }
  TdxField* Field = nullptr;
  int32_t FieldStart = 0;
  int32_t FieldEnd = 0;
  int32_t ResultStart = 0;
};

// Guards the tests below: they aim at one past the result's start, which must lie inside the field
// for them to mean anything.
TEST_F(FieldSelectionTest, TheFieldLiesWhereTheTestExpects) {
  EXPECT_EQ(FieldStart, 2);
  EXPECT_LT(ResultStart + 1, FieldEnd);
}

// A selection that enters a field from outside may not stop within it, as that would cut the field
// in two. Moving forward, the end goes on to the field's end.
TEST_F(FieldSelectionTest, ExtendingFromBeforeAFieldIntoItsResultGrowsToTheFieldsEnd) {
  Select(1, 1);
  Command.Extend = true;
  Command.Target = ResultStart + 1;
  Command.Execute();
  EXPECT_EQ(Selection().GetStart(), 1);
  EXPECT_EQ(Selection().GetEnd(), FieldEnd);
}

// The same target as in the test above, but reached from behind the field. The direction of the
// move decides: going back, the end jumps to the field's start and the whole field leaves the
// selection.
TEST_F(FieldSelectionTest, ShrinkingIntoAFieldMovesTheEndToItsStart) {
  Select(1, FieldEnd + 1);
  Command.Extend = true;
  Command.Target = ResultStart + 1;
  Command.Execute();
  EXPECT_EQ(Selection().GetStart(), 1);
  EXPECT_EQ(Selection().GetEnd(), FieldStart);
}

TEST_F(FieldSelectionTest, AFieldShowingItsCodeIsTakenInWhenTheSelectionEndsInTheCode) {
  InModelUpdate(Model(), [&] { Field->SetIsCodeView(true); });
  FormatAndShow();
  Select(1, 1);
  Command.Extend = true;
  // Two past the field's start is still before its end, in the part that shows while the code is
  // displayed.
  Command.Target = FieldStart + 2;
  Command.Execute();
  EXPECT_EQ(Selection().GetEnd(), FieldEnd);
}

TEST_F(FieldSelectionTest, NestedFieldsAreTakenInFromTheInnermostOutwards) {
  // A second field around the first one's whole extent and a character either side.
  TdxField* outer = nullptr;
  InModelUpdate(Model(), [&] {
    // The character after the field goes in first. Inserting at 0 moves everything by one, after
    // which FieldEnd would no longer name the place behind the field.
    Story().InsertText(FieldEnd, u"Q");
    Story().InsertText(0, u"P");
    outer = Story().CreateField(0, 1, FieldEnd + 2);
    outer->SetIsCodeView(false);
  });
  FormatAndShow();
  ASSERT_EQ(Field->GetParent(), outer);
  const int32_t outerEnd = TdxDocumentModelPosition::FromRunEnd(&Story(), outer->GetLastRunIndex()).LogPosition();
  // Worked out again, since the new text and the outer field have moved the inner one and the
  // values from the fixture are out of date.
  const int32_t innerResult = TdxDocumentModelPosition::FromRunEnd(&Story(), Field->Code().End()).LogPosition();
  Select(0, 0);
  Command.Extend = true;
  Command.Target = innerResult + 1;
  Command.Execute();
  // The target lies in both fields. Growing to the inner field's end alone would still leave the
  // selection's end inside the outer one.
  EXPECT_EQ(Selection().GetEnd(), outerEnd);
}

// ---- tables ----

// A 2 x 2 table of "ab" cells: cell (r, c) is paragraph 2r + c at log position 3 times
// that; the final paragraph after it starts at 12.
class TableCommandTest : public ::testing::Test, protected TCommandTestBase {
protected:
  TableCommandTest() {
    InModelUpdate(Model(), [&] {
      // Each pass puts a new "ab" paragraph in front of the others, so the cell paragraphs start
      // at 0, 3, 6 and 9. The story's own last paragraph is pushed to 12 and stays outside the
      // table.
      for (int32_t i = 0; i < 4; ++i) {
        Story().InsertText(0, u"ab");
        Story().InsertParagraph(2);
      }
      Table = Story().ConvertParagraphsToTable(0, 2, 2);
    });
    FormatAndShow();
  }
  TdxTableCell* Cell(int32_t ARow, int32_t AColumn) { return Table->Rows().GetItem(ARow)->Cells().GetItem(AColumn); }
  // Adds a further range beside the one that Select made, without touching the table selection
  // structure.
  void AddRange(int32_t AStart, int32_t AEnd) {
    auto item = std::make_unique<TdxSelectionItem>(&Story());
    item->SetStart(AStart);
    item->SetEnd(AEnd);
    Selection().AddSelection(std::move(item));
  }

  TdxTable* Table = nullptr;
  TMoveCommand Command{&Control};
};

TEST_F(TableCommandTest, TheCaretTakesTheCellsTopAnchorAndLosesItOutsideTheTable) {
  Select(0, 0);
  // Position 7 is in the paragraph that starts at 6, the first cell of the second row.
  Command.Target = 7;
  Command.Execute();
  const TdxTableCellViewInfo* cell = View->CaretPosition().LayoutPosition().TableCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(View->CaretPosition().TableCellTopAnchorIndex(), cell->TopAnchorIndex());
  Command.Target = 12;
  Command.Execute();
  EXPECT_EQ(View->CaretPosition().TableCellTopAnchorIndex(), -1);
}

// The selection's end decides and its start does not: 0-12 begins in a cell but ends right after
// the table, so it is answered like the caret at 12. The cell query must give a cell exactly when
// the end is in one.
TEST_F(TableCommandTest, TheSelectionEndIsFoundInACellOrJustAfterTheTable) {
  struct TCase {
    int32_t Start;
    int32_t End;
    bool InCell;
    bool AfterCell;
  };
  for (const TCase& c : {TCase{0, 1, true, false}, TCase{4, 10, true, false}, TCase{12, 12, false, true},
                         TCase{0, 12, false, true}}) {
    Select(c.Start, c.End);
    EXPECT_EQ(Command.IsSelectionEndInTableCell(), c.InCell) << c.Start << "-" << c.End;
    EXPECT_EQ(Command.IsSelectionEndAfterTableCell(), c.AfterCell) << c.Start << "-" << c.End;
    EXPECT_EQ(Command.GetSelectionEndTableCell() != nullptr, c.InCell) << c.Start << "-" << c.End;
  }
}

TEST_F(TableCommandTest, TheSelectedCellsComeFromEachRangesEndsOrFromTheTableStructure) {
  TQueryCommand command(&Control);
  // The range 0-2 stays in the first cell and gives row 0 with cells 0 to 0. The range 6-11 runs
  // from the third cell into the fourth and gives row 1 with cells 0 to 1.
  Select(0, 2);
  AddRange(6, 11);
  const std::unique_ptr<TdxSelectedCellsCollection> byRanges = command.GetSelectedCellsCollection();
  ASSERT_NE(byRanges, nullptr);
  ASSERT_EQ(byRanges->GetRowsCount(), 2);
  EXPECT_EQ(byRanges->GetItem(0)->Row(), Cell(0, 0)->Row());
  EXPECT_EQ(byRanges->GetItem(0)->EndCellIndex(), 0);
  EXPECT_EQ(byRanges->GetItem(1)->Row(), Cell(1, 0)->Row());
  EXPECT_EQ(byRanges->GetItem(1)->StartCellIndex(), 0);
  EXPECT_EQ(byRanges->GetItem(1)->EndCellIndex(), 1);

  Select(0, 0);
  InModelUpdate(Model(), [&] {
    Selection().SetStartCell(0);
    // The structure is set from right to left, yet the collection gives the lower cell index as
    // its start. Where the selection began is kept apart, in the original start position, and must
    // survive the copying.
    Selection().ManuallySetTableSelectionStructureAndChangeSelection(Cell(0, 1), Cell(0, 0));
  });
  ASSERT_EQ(Selection().GetItemCount(), 1);
  const std::unique_ptr<TdxSelectedCellsCollection> copied = command.GetSelectedCellsCollection();
  ASSERT_EQ(copied->GetRowsCount(), 1);
  EXPECT_EQ(copied->GetItem(0)->StartCellIndex(), 0);
  EXPECT_EQ(copied->GetItem(0)->EndCellIndex(), 1);
  EXPECT_EQ(copied->OriginalStartLogPosition(), Selection().TableSelectionStructure()->OriginalStartLogPosition());
}

TEST_F(TableCommandTest, AnEmptyRangeAtTheStoryStartHasNoCellBeforeItsEnd) {
  TQueryCommand command(&Control);
  Select(6, 8);
  // The cell of a range's end is looked for just before that end, and nothing lies before position
  // 0. One range without a cell makes the whole answer null, even though 6-8 lies in a cell.
  AddRange(0, 0);
  EXPECT_EQ(command.GetSelectedCellsCollection(), nullptr);
}

TEST_F(TableCommandTest, TheValidatorCountsParagraphsInContinuedMergeCells) {
  // After this the paragraphs 2 and 3, the whole second row, are in cells that continue a merge.
  InModelUpdate(Model(), [&] {
    Cell(0, 0)->SetVerticalMerging(TdxMergingState::Restart);
    Cell(1, 0)->SetVerticalMerging(TdxMergingState::Continue);
    Cell(1, 1)->SetVerticalMerging(TdxMergingState::Continue);
  });
  TdxFieldIsSelectValidator validator(&Story());
  struct TCase {
    int32_t Paragraph;
    bool Forward;
    int32_t Expected;
  };
  // The count starts at the given paragraph and runs on while the cells continue a merge. From 2
  // forward it takes 2 and 3, from 3 backward 3 and 2. From 2 backward it stops at paragraph 1
  // after one. Paragraph 0 is in a cell that starts a merge and 4 is outside the table, so both
  // give 0.
  for (const TCase& c : {TCase{2, true, 2}, TCase{3, false, 2}, TCase{2, false, 1}, TCase{0, true, 0},
                         TCase{4, false, 0}})
    EXPECT_EQ(validator.CalculateOffset(c.Paragraph, c.Forward), c.Expected) << c.Paragraph << " " << c.Forward;

  // A range inside the continued cells is covered; one from the first row is not.
  Select(0, 4);
  // Positions 6 to 8 are all in paragraph 2, inside a continued cell.
  AddRange(6, 8);
  InModelUpdate(Model(), [&] { validator.ValidateSelection(Selection()); });
  const TdxSelectionItem& first = *Selection().GetItem(0);
  const TdxSelectionItem& second = *Selection().GetItem(1);
  EXPECT_FALSE(first.IsCovered());
  EXPECT_EQ(first.LeftOffset(), 0);
  EXPECT_EQ(first.RightOffset(), 0);
  EXPECT_TRUE(second.IsCovered());

  // An empty selection in a continued cell gets the offsets of the cells that follow.
  InModelUpdate(Model(), [&] { Selection().ClearMultiSelection(); });
  Select(6, 6);
  InModelUpdate(Model(), [&] { validator.ValidateSelection(Selection()); });
  // Paragraph 2 forward counts two paragraphs, as above. The right offset is the same count with
  // the opposite sign.
  EXPECT_EQ(Selection().GetActiveSelection()->LeftOffset(), 2);
  EXPECT_EQ(Selection().GetActiveSelection()->RightOffset(), -2);
}

// ---- history commands ----

class HistoryCommandTest : public ::testing::Test, protected TCommandTestBase {
protected:
  // Builds a new command and a new default state for each question, so no answer is left over from
  // an earlier one. The state is returned by reference and is used after the command is gone.
  template <class T>
  TdxCommandUIStateReference StateOf() {
    T command(&Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state;
  }
  template <class T>
  void Run() {
    T(&Control).Execute();
  }
};

// Clearing is offered even when there is nothing to clear, unlike undo and redo, which need a step
// to work on. A disabled undo stays visible.
TEST_F(HistoryCommandTest, UndoAndRedoAreDisabledWithAnEmptyHistoryAndClearUndoIsNot) {
  EXPECT_FALSE(StateOf<TdxUndoCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxRedoCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxClearUndoCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxUndoCommand>()->GetVisible());
}

TEST_F(HistoryCommandTest, UndoRedoAndClearUndoWorkTheHistory) {
  SetText(u"abc");
  ASSERT_TRUE(StateOf<TdxUndoCommand>()->GetEnabled());
  Run<TdxUndoCommand>();
  // The story keeps its final paragraph mark when all of its text is undone.
  EXPECT_EQ(StoryText(Story()), u"\r");
  EXPECT_TRUE(StateOf<TdxRedoCommand>()->GetEnabled());
  Run<TdxRedoCommand>();
  EXPECT_EQ(StoryText(Story()), u"abc\r");
  Run<TdxClearUndoCommand>();
  // The text is still there, but the step that made it is gone, so it can no longer be undone.
  EXPECT_FALSE(StateOf<TdxUndoCommand>()->GetEnabled());
  EXPECT_TRUE(NothingUpdateLocked());
  EXPECT_GT(Control.EnsureCaretVisibleCount, 0);
}

TEST_F(HistoryCommandTest, TheUndoCapabilityAndTheEditableStateGovernAllThree) {
  SetText(u"abc");
  Model().GetDocumentCapabilities()->SetUndo(TdxDocumentCapability::Hidden);
  EXPECT_FALSE(StateOf<TdxClearUndoCommand>()->GetVisible());
  EXPECT_FALSE(StateOf<TdxUndoCommand>()->GetEnabled());
  // The capability is given back first, so what follows is due to the read-only state alone.
  // Hiding the capability removes the command from view, while read-only disables it and leaves it
  // visible.
  Model().GetDocumentCapabilities()->SetUndo(TdxDocumentCapability::Enabled);
  Control.SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxClearUndoCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxUndoCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxUndoCommand>()->GetVisible());
}

TEST_F(HistoryCommandTest, TheClassesAnswerTheirIdentifiersTextsAndImages) {
  EXPECT_EQ(TdxUndoCommand(&Control).GetId(), TzaDiveDizuCommandId::Undo);
  EXPECT_EQ(TdxRedoCommand(&Control).GetId(), TzaDiveDizuCommandId::Redo);
  EXPECT_EQ(TdxClearUndoCommand(&Control).GetId(), TzaDiveDizuCommandId::ClearUndo);
  EXPECT_EQ(TdxUndoCommand(&Control).GetObjectMenuCaption(), u"&Undo");
  EXPECT_EQ(TdxRedoCommand(&Control).GetObjectDescription(), u"Redo the last operation.");
  EXPECT_EQ(TdxClearUndoCommand(&Control).GetObjectDescription(), u"Clear Undo Buffer");
  EXPECT_EQ(TdxUndoCommand::GetImageName(), u"History\\Undo.png");
  EXPECT_EQ(TdxClearUndoCommand::GetImageName(), u"");
}

// ---- property changes ----

// Records the ranges it is given and what the model had collected before each call.
class TPropertyCommand : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  // Each call uses the next entry of Actions, and at() throws when there is none, so a test must
  // supply one action for each range that is not skipped. The model's collected actions are noted
  // before this call's own action is returned.
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd, IdxCommandUIState*) override {
    Ranges.push_back({AStart.LogPosition(), AEnd.LogPosition()});
    Collected.push_back(GetDocumentModel()->GetDeferredChanges()->ChangeActions());
    TdxDocumentModelChangeActions result;
    result.Include(Actions.at(Ranges.size() - 1));
    return result;
  }
  // Rejects the range that starts at SkipStart; the default of -1 matches no range, as positions
  // start at 0.
  bool ValidateSelectionInterval(const TdxSelectionItem& AItem) override { return AItem.GetStart() != SkipStart; }

  std::vector<TdxDocumentModelChangeAction> Actions;
  std::vector<std::pair<int32_t, int32_t>> Ranges;
  std::vector<TdxDocumentModelChangeActions> Collected;
  int32_t SkipStart = -1;
};

class PropertyChangeTest : public ::testing::Test, protected TCommandTestBase {
protected:
  PropertyChangeTest() { SetText(u"0123456789"); }
  // Leaves the ranges 0-2, 4-5 and 7-9, in the order in which a command is expected to visit them.
  void SelectThree() {
    Select(0, 2);
    for (const auto& [start, end] : {std::pair{4, 5}, std::pair{7, 9}}) {
      auto item = std::make_unique<TdxSelectionItem>(&Story());
      item->SetStart(start);
      item->SetEnd(end);
      Selection().AddSelection(std::move(item));
    }
  }
  TPropertyCommand Command{&Control};
};

TEST_F(PropertyChangeTest, ThreeRangesAreChangedOneByOneAndTheirActionsReportedTogether) {
  using A = TdxDocumentModelChangeAction;
  SelectThree();
  Command.Actions = {A::ForceResize, A::ResetRuler, A::ApplyAutoCorrect};
  TdxDocumentModelChangeActions reported;
  // The handler is added before the command runs because the actions are reported when its update
  // ends. It copies them, so that they can be checked after Execute has returned.
  Model().OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    reported = static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions();
  });
  Command.Execute();
  EXPECT_EQ(Command.Ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {4, 5}, {7, 9}}));
  // None of the three actions may be known to the model while ranges are still being changed. They
  // are gathered from all the calls and handed over together, so the document reacts once to the
  // whole change.
  for (const TdxDocumentModelChangeActions& collected : Command.Collected)
    for (const A action : Command.Actions) EXPECT_FALSE(collected.Contains(action));
  for (const A action : Command.Actions) EXPECT_TRUE(reported.Contains(action));
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(PropertyChangeTest, AnInvalidRangeIsSkipped) {
  SelectThree();
  // Two actions serve three ranges: 4-5 does not reach ChangeProperty, so 7-9 uses the second one.
  Command.Actions = {TdxDocumentModelChangeAction::Redraw, TdxDocumentModelChangeAction::Redraw};
  Command.SkipStart = 4;
  Command.Execute();
  EXPECT_EQ(Command.Ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {7, 9}}));
}

TEST_F(PropertyChangeTest, ProtectionRefusesTheSelectionWhenOneRangeCannotBeEdited) {
  SelectThree();
  EXPECT_TRUE(Command.CanEditSelection());
  TdxRangePermissionInfo everyone;
  everyone.SetGroup(u"Everyone");
  // The permission over 0-6 covers the ranges 0-2 and 4-5 but not 7-9. Under protection that one
  // range is enough to refuse the whole selection.
  Story().ApplyDocumentPermission(0, 6, everyone);
  Model().EnforceDocumentProtection(u"");
  EXPECT_FALSE(Command.CanEditSelection());
}

// ---- simple set-selection ----

TEST_F(PropertyChangeTest, TheSimpleSetSelectionCommandCollapsesTheSelectionAtItsPosition) {
  // The old selection lies on both sides of the target, so the collapse at 5 has to move its start
  // as well as its end.
  Select(1, 8);
  TdxDocumentModelPosition position(&Story());
  position.SetLogPosition(5);
  TdxSimpleSetSelectionCommand command(&Control, position);
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled() && state->GetVisible() && !state->GetChecked());
  command.Execute();
  EXPECT_EQ(Selection().GetStart(), 5);
  EXPECT_EQ(Selection().GetEnd(), 5);
  EXPECT_EQ(command.GetObjectMenuCaption(), u"An internal error occurred");
}

}  // namespace
}  // namespace velmo::test
