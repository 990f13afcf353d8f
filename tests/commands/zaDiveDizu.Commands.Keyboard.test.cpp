/*
 * Drives the Tab, Shift+Tab, Enter and overtype commands against a document and checks the
 * selection, text, indents and undo that result. The table tests start from a formatted
 * three-by-three table, the other Tab tests from paragraphs that each one sets, and the Enter
 * tests from one paragraph with a hyperlink over part of it. The key commands act on the current
 * selection, so a test places the caret or selection before it performs one. Where a test changes
 * the story directly in a model update, it formats again before going on.
 */
#include "TableCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Keyboard.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// ---- Tab in tables ----

class TabInTableTest : public ::testing::Test, public TTableCommandTestBase {
protected:
  TabInTableTest() {
    MakeTable(3, 3);
    FormatAndShow();
  }
  // The expected end is one past the cell's end position, so a selection that leaves out the
  // cell's last position fails. On failure, row and cell are printed as adjacent digits: 12 means
  // row 1, cell 2.
  void ExpectCellSelected(int32_t ARow, int32_t ACell) {
    const TdxTableCell& cell = *Cell(ARow, ACell);
    EXPECT_EQ(Selection().GetNormalizedStart(), GetCellStartLogPosition(cell)) << ARow << ACell;
    EXPECT_EQ(Selection().GetNormalizedEnd(), GetCellEndLogPosition(cell) + 1) << ARow << ACell;
  }
};

TEST_F(TabInTableTest, TabMovesToTheNextCellAndFromARowEndToTheNextRow) {
  struct TCase {
    int32_t Row, Cell, NextRow, NextCell;
  };
  // With three columns, cell 2 is the last of its row: (0, 2) goes on to (1, 0), while (0, 0) only
  // steps to (0, 1).
  for (const TCase& c : {TCase{0, 0, 0, 1}, TCase{0, 2, 1, 0}, TCase{1, 2, 2, 0}}) {
    CaretInCell(Cell(c.Row, c.Cell), 1);
    Perform<TdxTabKeyCommand>();
    ExpectCellSelected(c.NextRow, c.NextCell);
  }
}

TEST_F(TabInTableTest, ShiftTabMovesBackAndDoesNothingInTheFirstCell) {
  CaretInCell(Cell(1, 0), 1);
  Perform<TdxShiftTabKeyCommand>();
  ExpectCellSelected(0, 2);
  // The caret stands one position into the cell, so a command that wrongly jumped to the cell's
  // start would be noticed.
  CaretInCell(Cell(0, 0), 1);
  const std::string before = TableSnapshot();
  Perform<TdxShiftTabKeyCommand>();
  EXPECT_EQ(Selection().GetStart(), GetCellStartLogPosition(*Cell(0, 0)) + 1);
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(TabInTableTest, TabInTheLastCellAppendsARowAndMovesIntoItInOneUndoStep) {
  CaretInCell(Cell(2, 2), 1);
  const std::string before = TableSnapshot();
  Perform<TdxTabKeyCommand>();
  // Asserted because Cell(3, 0) below needs the fourth row to exist.
  ASSERT_EQ(Table().Rows().Count(), 4);
  // A newly added cell gets a bare caret, whereas a move to an existing cell selects that cell.
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_EQ(Selection().GetStart(), GetCellStartLogPosition(*Cell(3, 0)));
  EXPECT_TRUE(NothingUpdateLocked());
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(TabInTableTest, TabOntoAVerticalMergeGoesToTheGroupsFirstCell) {
  // Cells (0, 1) and (1, 1) become one group, so the right-hand neighbour of (1, 0) is a
  // continuation cell, and Tab has to resolve it upwards to (0, 1).
  InModelUpdate(Model(), [&] { Story().MergeTableCellsVertically(*Cell(0, 1), 2); });
  FormatAndShow();
  ASSERT_EQ(Cell(1, 1)->GetVerticalMerging(), TdxMergingState::Continue);
  CaretInCell(Cell(1, 0), 1);
  Perform<TdxTabKeyCommand>();
  ExpectCellSelected(0, 1);
}

TEST_F(TabInTableTest, TabOverASelectedRectangleStartsFromItsTopLeftCell) {
  // One step from the top left corner (1, 1) is (1, 2). A step from the opposite corner (2, 2)
  // would append a row instead.
  SelectCells(Cell(1, 1), Cell(2, 2));
  Perform<TdxTabKeyCommand>();
  ExpectCellSelected(1, 2);
}

// ---- Tab outside tables ----

class TabKeyTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  TabKeyTest() : TEditingCommandTestBase(TCommandControl::Inner) {}
  TdxCharacterFormattingInfo& Typing() { return View->CaretPosition().GetInputPosition().MergedCharacterFormatting(); }
};

TEST_F(TabKeyTest, AtTheStartOfANonEmptyParagraphItIndentsAndKeepsTheTypingFormatting) {
  SetParagraphs({u"abc", u"def"});
  Caret(ParagraphStart(1));
  // Nothing is selected, so the toggle changes the formatting for text still to be typed. The Tab
  // must leave that on although it changes the paragraph.
  Perform<TdxToggleFontBoldCommand>();
  ASSERT_TRUE(Typing().GetFontBold());
  Perform<TdxTabKeyCommand>();
  // A paragraph's first Tab indents its first line.
  EXPECT_GT(ParagraphAt(1).GetFirstLineIndent(), 0);
  EXPECT_EQ(Text(), u"abc\rdef\r");
  EXPECT_TRUE(Typing().GetFontBold());
}

TEST_F(TabKeyTest, TypesATabWhereNoIndentApplies) {
  struct TCase {
    const char* Name;
    int32_t Paragraph, Offset;
    bool OwnTabStop, CanFormatParagraphs;
    std::u16string Expected;
  };
  // Each row breaks one condition for indenting: text in the paragraph, no tab stops of its own,
  // paragraph formatting allowed, caret at the line's start. In the last row the caret is at
  // offset 1, so the tab lands between a and b.
  const TCase cases[] = {
      {"empty paragraph", 1, 0, false, true, u"abc\r\t\r"},
      {"own tab stops", 0, 0, true, true, u"\tabc\r\r"},
      {"paragraph formatting disabled", 0, 0, false, false, u"\tabc\r\r"},
      {"middle of a line", 0, 1, false, true, u"a\tbc\r\r"},
  };
  for (const TCase& c : cases) {
    Clear();
    SetParagraphs({u"abc", u""});
    if (c.OwnTabStop) {
      TdxTabFormattingInfo tabs;
      tabs.Add(TdxTabInfo(720));
      InModelUpdate(Model(), [&] { ParagraphAt(0).SetOwnTabs(tabs); });
      FormatAndShow();
    }
    // Set in every round, because the capability belongs to the model and a disabled one would
    // carry over into the next case.
    Model().GetDocumentCapabilities()->SetParagraphFormatting(c.CanFormatParagraphs ? TdxDocumentCapability::Default
                                                                                     : TdxDocumentCapability::Disabled);
    Caret(ParagraphStart(c.Paragraph) + c.Offset);
    Perform<TdxTabKeyCommand>();
    EXPECT_EQ(Text(), c.Expected) << c.Name;
    // A Tab that both typed and indented would pass the text comparison, so the indents are
    // checked as well.
    EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), 0) << c.Name;
    EXPECT_EQ(ParagraphAt(0).GetFirstLineIndent(), 0) << c.Name;
  }
}

TEST_F(TabKeyTest, TheTabMarkerOptionIsWhatIsTyped) {
  SetParagraphs({u"abc"});
  Model().BehaviorOptions().SetTabMarker(u"    ");
  Caret(1);
  Perform<TdxTabKeyCommand>();
  EXPECT_EQ(Text(), u"a    bc\r");
}

TEST_F(TabKeyTest, ASelectionFromALineStartIntoTheNextLineIsIndentedAndShiftTabTakesItBack) {
  SetParagraphs({u"abc", u"def"});
  // The second paragraph starts at 4, so the selection runs from 0 to 5, across the paragraph
  // mark. Tab then indents and does not replace the selected text.
  Select(0, ParagraphStart(1) + 1);
  Perform<TdxTabKeyCommand>();
  EXPECT_GT(ParagraphAt(0).GetLeftIndent(), 0);
  EXPECT_EQ(Text(), u"abc\rdef\r");
  Perform<TdxShiftTabKeyCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), 0);
}

// ---- Enter and Insert ----

class EnterKeyTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  EnterKeyTest() {
    SetParagraphs({u"ab link cd"});
    TdxHyperlinkInfo info;
    info.SetNavigateUri(u"http://example.com/");
    // Start 3 and length 4 cover the word "link" in "ab link cd".
    InModelUpdate(Model(), [&] { Story().CreateHyperlink(3, 4, info); });
    FormatAndShow();
  }
  int32_t LinkText() { return static_cast<int32_t>(Text().find(u"link")); }
};

TEST_F(EnterKeyTest, InsideTheLinkTextItOpensTheLinkAndInsertsNothing) {
  const std::u16string before = Text();
  Caret(LinkText() + 2);
  Perform<TdxEnterKeyCommand>();
  ASSERT_EQ(Control.HyperlinkClicks.size(), 1u);
  EXPECT_EQ(Control.HyperlinkClicks[0], Story().Fields().GetItem(0));
  EXPECT_EQ(Text(), before);
}

TEST_F(EnterKeyTest, JustBeforeTheFieldItInsertsAParagraph) {
  // The hyperlink was created at 3, so this is the field's left edge and does not yet count as
  // inside the link.
  Caret(3);
  Perform<TdxEnterKeyCommand>();
  EXPECT_TRUE(Control.HyperlinkClicks.empty());
  EXPECT_EQ(Story().GetParagraphCount(), 2);
}

TEST_F(EnterKeyTest, AFieldShownAsCodeGetsAParagraph) {
  InModelUpdate(Model(), [&] { Story().Fields().GetItem(0)->SetIsCodeView(true); });
  FormatAndShow();
  Caret(5);
  Perform<TdxEnterKeyCommand>();
  EXPECT_TRUE(Control.HyperlinkClicks.empty());
  EXPECT_EQ(Story().GetParagraphCount(), 2);
}

TEST_F(TabKeyTest, OvertypeFollowsTheControlAndTheBehaviourOption) {
  TdxToggleOvertypeCommand command(&Control);
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled());
  EXPECT_FALSE(state->GetChecked());
  command.Execute();
  EXPECT_TRUE(Control.GetOvertype());
  command.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetChecked());
  // Forbidding overtype disables the command but leaves the control's mode on, so the state ends
  // up disabled and still checked.
  Model().BehaviorOptions().SetOvertypeAllowed(false);
  command.UpdateUIState(state.Get());
  EXPECT_FALSE(state->GetEnabled());
  EXPECT_TRUE(state->GetChecked());
}

TEST(KeyboardCommandClasses, AreListedInIdentifierOrder) {
  // Starting at -1 lets an identifier of 0 pass, and the strict comparison also rejects
  // duplicates.
  int previous = -1;
  for (const TdxControlCommandClass* commandClass : KeyboardCommandClasses()) {
    EXPECT_GT(static_cast<int>(commandClass->Id()), previous);
    previous = static_cast<int>(commandClass->Id());
  }
  EXPECT_EQ(TdxEnterKeyCommand::GetDescription(), u"EnterKeyDescription");
  EXPECT_EQ(TdxToggleOvertypeCommand::GetMenuCaption(), u"Overtype");
  EXPECT_EQ(TdxShiftTabKeyCommand::GetMenuCaption(), u"TabKey");
}

}  // namespace
}  // namespace velmo::test
