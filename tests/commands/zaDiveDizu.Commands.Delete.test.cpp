/*
 * Runs the deletion commands against a small document: the Delete and Backspace keys, their word
 * variants, tab stop removal and the deletion of a selection. A test fills the story, places the
 * caret or a selection by log position, performs a command and compares the resulting text, in
 * which \r is a paragraph mark. Direct changes to the model are wrapped in InModelUpdate, and
 * later steps of a test build on the state left by earlier ones. The derived table fixture also
 * checks that the page layout follows a deletion and that undo restores the table.
 */
#include "commands/zaDiveDizu.Commands.Delete.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace velmo::test {
namespace {

class TDeleteCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  TDeleteCommandTest() : TEditingCommandTestBase(TCommandControl::Inner) { RegisterDeleteCommands(Control); }

  void Backspace() { Perform<TdxBackSpaceKeyCommand>(); }
  void Delete() { Perform<TdxDeleteCommand>(); }
  // Number refers to a list by index 0, so the lists have to be put into the model by this call
  // first.
  void Lists() {
    InModelUpdate(Model(), [&] {
      TdxDefaultNumberingListHelper::InsertNumberingLists(Model(), Model().UnitConverter(), 720);
    });
  }
  void Number(int32_t AParagraph) {
    InModelUpdate(Model(), [&] { Story().AddNumberingListToParagraph(ParagraphAt(AParagraph), 0, 0); });
  }
};

TEST_F(TDeleteCommandTest, TheTableHoldsTheKeyCommandsUnderTheirIdentifiers) {
  // Going through CreateCommand tests the registration as well as the class: a class registered
  // under another's identifier would answer with the wrong one.
  for (const TdxControlCommandClass* commandClass : DeleteCommandClasses())
    EXPECT_EQ(Control.CreateCommand(commandClass->Id())->GetId(), commandClass->Id());
  // The numeric values are pinned too, so renumbering the enumeration fails here even when the
  // names still match.
  EXPECT_EQ(static_cast<int>(TdxDeleteCommand::Id()), 67);
  EXPECT_EQ(static_cast<int>(TdxBackSpaceKeyCommand::Id()), 68);
  EXPECT_EQ(static_cast<int>(TdxDeleteWordCommand::Id()), 69);
  EXPECT_EQ(static_cast<int>(TdxDeleteWordBackCommand::Id()), 70);
}

TEST_F(TDeleteCommandTest, DeleteTakesTheCharacterAfterTheCaretAndNeverTheFinalMark) {
  SetParagraphs({u"abc"});
  Caret(1);
  Delete();
  EXPECT_EQ(Text(), u"ac\r");
  // The text is now "ac\r", so position 2 lies between "c" and the closing paragraph mark. That
  // mark must survive, which is why the text stays as it is.
  Caret(2);
  Delete();
  EXPECT_EQ(Text(), u"ac\r");
}

// A deletion that raises halfway.
class TRaisingDeleteSelectionCommand : public TdxDeleteNonEmptySelectionCommand {
public:
  using TdxDeleteNonEmptySelectionCommand::TdxDeleteNonEmptySelectionCommand;
  using TdxDeleteNonEmptySelectionCommand::DeleteContentCore;
  // The exception takes the place of the removal, so no text has gone when it is raised. The
  // using-declaration above keeps the base overloads of this name visible, which the override
  // would otherwise hide.
  void DeleteContentCore(int32_t, int32_t, bool) override { throw std::runtime_error("disk on fire"); }
};

TEST_F(TDeleteCommandTest, ASelectionDeletionThatRaisesLeavesTheModelUnlocked) {
  SetParagraphs({u"abc"});
  Select(0, 2);
  // Built directly because this class is not among the registered commands.
  TRaisingDeleteSelectionCommand command(&Control);
  EXPECT_THROW(command.Execute(), std::runtime_error);
  // The update lock has to be released while the exception unwinds; a model left locked would hold
  // up later edits.
  EXPECT_FALSE(Model().GetIsUpdateLocked());
  EXPECT_EQ(Text(), u"abc\r");
}

TEST_F(TDeleteCommandTest, DeletingTheWholeDocumentLeavesOneDefaultParagraph) {
  SetParagraphs({u"one", u"two"});
  Lists();
  Number(1);
  // "one\rtwo\r" has 8 characters, so the bold formatting covers both paragraph marks, including
  // the one that remains after the deletion.
  Format<TdxRunFontBoldModifier>(0, 8, true);
  InModelUpdate(Model(), [&] {
    TdxParagraph& last = ParagraphAt(1);
    // The last paragraph gets a non-default value for style, indent and tabs, on top of its
    // numbering. The checks at the end then prove a reset, not values that were at their defaults
    // all along.
    last.SetParagraphStyleIndex(Model().GetParagraphStyles()->Count() - 1);
    last.SetLeftIndent(300);
    TdxTabFormattingInfo tabs;
    tabs.Add(TdxTabInfo(1000));
    last.SetOwnTabs(tabs);
  });
  ASSERT_TRUE(ParagraphAt(1).IsInList());
  // The end position of the last paragraph is that of its mark, 7 here. Adding 1 takes the mark
  // into the selection, which makes it the whole document, 0 to 8.
  Select(0, ParagraphAt(1).GetEndLogPosition() + 1);
  Delete();
  ASSERT_EQ(Story().GetParagraphCount(), 1);
  EXPECT_EQ(Text(), u"\r");
  const TdxParagraph& paragraph = ParagraphAt(0);
  EXPECT_EQ(paragraph.ParagraphStyleIndex(), 0);
  EXPECT_EQ(paragraph.GetLeftIndent(), 0);
  EXPECT_EQ(paragraph.GetOwnTabs()->GetCount(), 0);
  EXPECT_FALSE(paragraph.IsInList());
  // Character 0 is now the surviving paragraph mark, so its own character formatting must have
  // been reset too.
  EXPECT_FALSE(CharacterAt(0).GetFontBold());
}

TEST_F(TDeleteCommandTest, BackspaceJoinsParagraphsAndDoesNothingAtTheDocumentStart) {
  SetParagraphs({u"ab", u"cd"});
  // Paragraph 1 starts at 3, right after the first mark, so Backspace removes that mark and the
  // two texts run together.
  Caret(ParagraphStart(1));
  Backspace();
  EXPECT_EQ(Text(), u"abcd\r");
  Caret(0);
  Backspace();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TDeleteCommandTest, BackspaceAtANumberedParagraphRemovesTheNumberingThenJoins) {
  SetParagraphs({u"ab", u"cd"});
  Lists();
  Number(1);
  // The text is kept to show that the first press takes away only the numbering and leaves the
  // paragraph break alone.
  const std::u16string text = Text();
  Caret(ParagraphStart(1));
  Backspace();
  EXPECT_EQ(Text(), text);
  EXPECT_FALSE(ParagraphAt(1).IsInList());
  // The numbering's indent went with it, so the next press joins.
  if (ParagraphAt(1).GetLeftIndent() != 0 || ParagraphAt(1).GetFirstLineIndent() != 0) Backspace();
  Caret(ParagraphStart(1));
  Backspace();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TDeleteCommandTest, BackspaceAtAnIndentedParagraphReducesTheIndentFirst) {
  SetParagraphs({u"ab", u"cd"});
  // The indent is exactly one default tab width, so a single press brings it down to 0 and the
  // next one is free to join the paragraphs.
  InModelUpdate(Model(), [&] { ParagraphAt(1).SetLeftIndent(Model().DocumentProperties().GetDefaultTabWidth()); });
  Caret(ParagraphStart(1));
  Backspace();
  EXPECT_EQ(Text(), u"ab\rcd\r");
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
  Caret(ParagraphStart(1));
  Backspace();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TDeleteCommandTest, BackspaceAtACellStartOrAfterATableDoesNothing) {
  SetParagraphs({u"ab", u"z"});
  // One row of two cells goes in before "z". Paragraph 0 is then "ab", 1 and 2 are the cells, and
  // 3 is "z" after the table.
  InModelUpdate(Model(), [&] { Story().InsertTable(ParagraphStart(1), 1, 2); });
  FormatAndShow();
  const std::u16string text = Text();
  const TdxParagraph& cell = ParagraphAt(1);
  ASSERT_TRUE(cell.IsInCell());
  // The three carets are the start of each cell and the start of the paragraph after the table.
  // Joining backwards from any of them would damage the table structure, so the text must stay the
  // same.
  for (const int32_t caret : {cell.GetLogPosition(), ParagraphAt(2).GetLogPosition(), ParagraphAt(3).GetLogPosition()}) {
    Caret(caret);
    Backspace();
    EXPECT_EQ(Text(), text) << caret;
  }
}

TEST_F(TDeleteCommandTest, NextToAFieldTheFirstPressSelectsItAndTheSecondDeletesIt) {
  TdxField* field = nullptr;
  InModelUpdate(Model(), [&] {
    Story().InsertText(0, u"abCRSyz");
    // The arguments are the start of the code, its end and the length of the result. Here the code
    // is "C" (2 to 3) and the result is the next two characters, "RS", which leaves "yz" outside
    // the field.
    field = Story().CreateField(2, 3, 2);
    field->SetIsCodeView(false);
  });
  FormatAndShow();
  // Each field mark takes a position of its own, so the field {C|RS} runs from 2 to 8. The bounds
  // are taken from the first and last runs so that the marks are included.
  const int32_t first = TdxDocumentModelPosition::FromRunStart(&Story(), field->GetFirstRunIndex()).LogPosition();
  const int32_t last = TdxDocumentModelPosition::FromRunEnd(&Story(), field->GetLastRunIndex()).LogPosition();
  Caret(first);
  Delete();
  // The first press only selects, so the user sees what is about to go; the text is removed by the
  // second press.
  EXPECT_EQ(Selection().GetNormalizedStart(), first);
  EXPECT_EQ(Selection().GetNormalizedEnd(), last);
  Delete();
  EXPECT_EQ(Text(), u"abyz\r");
  EXPECT_EQ(Story().Fields().GetCount(), 0);
}

TEST_F(TDeleteCommandTest, CtrlDeleteStopsAtTheWordEndOrTakesTheSpacesAndTheNextWord) {
  struct TCase {
    int32_t Caret;
    std::u16string Result;
  };
  // From 1, inside "alpha", the deletion stops at the end of the word. From 5, at that end, it
  // takes both spaces and "third". From 7 it takes "third" alone, and from 0 the whole of "alpha"
  // together with the spaces after it.
  for (const TCase& c : {TCase{1, u"a  third\r"}, TCase{5, u"alpha\r"}, TCase{7, u"alpha  \r"}, TCase{0, u"third\r"}}) {
    SetParagraphs({u"alpha  third"});
    Caret(c.Caret);
    Perform<TdxDeleteWordCommand>();
    EXPECT_EQ(Text(), c.Result) << c.Caret;
    Clear();
  }
}

TEST_F(TDeleteCommandTest, CtrlBackspaceTakesTheWordBeforeTheCaret) {
  SetParagraphs({u"alpha beta"});
  // Position 10 is the end of the text. The word "beta" goes, while the space before it stays.
  Caret(10);
  Perform<TdxDeleteWordBackCommand>();
  EXPECT_EQ(Text(), u"alpha \r");
}

TEST_F(TDeleteCommandTest, DeleteAndBackspaceTakeWholeUserPerceivedCharacters) {
  // A surrogate pair, then "e" with a combining acute accent; also far into a paragraph,
  // past what is read around the caret.
  const std::u16string text = u"a\U0001F600e\u0301b";
  // Carets count UTF-16 units: "a" is 0, the surrogate pair 1 and 2, "e" 3, its accent 4 and "b"
  // 5. Delete at 1 and Backspace at 3 must therefore both remove two units, as must Delete at 3
  // and Backspace at 5. Removing one would leave half a pair or a lone accent.
  struct TCase {
    bool Back;
    int32_t Caret;
    std::u16string Result;
  };
  for (const std::u16string& before : {std::u16string(), std::u16string(1000, u'z')})
    for (const TCase& c : {TCase{false, 1, u"ae\u0301b\r"}, TCase{true, 3, u"ae\u0301b\r"},
                           TCase{false, 3, u"a\U0001F600b\r"}, TCase{true, 5, u"a\U0001F600b\r"}}) {
      SetParagraphs({before + text});
      Caret(static_cast<int32_t>(before.size()) + c.Caret);
      if (c.Back)
        Backspace();
      else
        Delete();
      EXPECT_EQ(Text(), before + c.Result) << c.Back << ' ' << c.Caret;
      Clear();
    }
}

TEST_F(TDeleteCommandTest, NothingIsDeletedInAReadOnlyControl) {
  SetParagraphs({u"abc"});
  Control.SetReadOnly(true);
  Caret(1);
  Delete();
  Caret(2);
  Backspace();
  EXPECT_EQ(Text(), u"abc\r");
}

TEST_F(TDeleteCommandTest, ASelectionIsOneUndoStep) {
  SetParagraphs({u"abc def"});
  // The range 1 to 5 covers "bc d", spanning two words, and one Undo must bring all four
  // characters back.
  Select(1, 5);
  Delete();
  EXPECT_EQ(Text(), u"aef\r");
  Undo();
  EXPECT_EQ(Text(), u"abc def\r");
}

TEST_F(TDeleteCommandTest, DeletingATabStopHidesTheStylesStopWithAMarker) {
  SetParagraphs({u"a", u"b"});
  const TdxTabInfo own(720);
  const TdxTabInfo fromStyle(1440);
  InModelUpdate(Model(), [&] {
    TdxTabFormattingInfo tabs;
    tabs.Add(fromStyle);
    // Both paragraphs use style 0, so they inherit its stop at 1440 in addition to their own at
    // 720.
    Model().GetParagraphStyles()->GetItem(0)->OwnTabs().SetTabs(tabs);
    tabs.Clear();
    tabs.Add(own);
    ParagraphAt(0).SetOwnTabs(tabs);
    ParagraphAt(1).SetOwnTabs(tabs);
  });
  Caret(0);
  // The stop at 720 belongs to the paragraph itself, so removing it needs no marker and its own
  // list ends up empty. Paragraph 1 is outside the caret's paragraph and keeps its stop.
  Perform<TdxDeleteTabAtParagraphCommand>(own);
  EXPECT_EQ(ParagraphAt(0).GetOwnTabs()->GetCount(), 0);
  EXPECT_TRUE(ParagraphAt(1).GetOwnTabs()->Contains(own));
  // Ending one character into the second paragraph brings both paragraphs into the selection.
  Select(0, ParagraphStart(1) + 1);
  Perform<TdxDeleteTabAtParagraphCommand>(fromStyle);
  for (int32_t i = 0; i < 2; ++i) {
    // A paragraph cannot remove a stop from its style, so it stores an entry at the same position
    // with the deleted flag set. GetOwnTabs shows this marker, while GetTabs, which combines style
    // and paragraph, no longer reports the stop.
    EXPECT_TRUE(ParagraphAt(i).GetOwnTabs()->Contains(TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Left,
                                                                  TzaDiveDizuTabLeaderType::None, true, false)))
        << i;
    EXPECT_FALSE(ParagraphAt(i).GetTabs()->Contains(fromStyle)) << i;
  }
  EXPECT_TRUE(ParagraphAt(1).GetOwnTabs()->Contains(own));
  Undo();
  EXPECT_TRUE(ParagraphAt(0).GetTabs()->Contains(fromStyle));
  EXPECT_TRUE(ParagraphAt(1).GetTabs()->Contains(fromStyle));
}

class TDeleteTableCommandTest : public TDeleteCommandTest {
protected:
  // "a", a table of two rows by two cells, "z".
  TdxTable& MakeTable() {
    SetParagraphs({u"a", u"z"});
    TdxTable* table = nullptr;
    // The table goes in front of "z", giving six paragraphs: "a", four cells and "z".
    InModelUpdate(Model(), [&] { table = Story().InsertTable(ParagraphStart(1), 2, 2); });
    FormatAndShow();
    return *table;
  }
  void SelectCells(TdxTableCell* AFrom, TdxTableCell* ATo) {
    InModelUpdate(Model(), [&] { Selection().ManuallySetTableSelectionStructureAndChangeSelection(AFrom, ATo); });
  }
  // Where the laid-out pages end: the last paragraph mark once the layout caught up with an edit.
  int32_t LaidOutEnd() {
    FormatAndShow();
    const TdxPageCollection& pages = View->FormattingController().PageController().GetPages();
    return pages.Last()->GetLastPosition(Story()).LogPosition();
  }
  void SelectWholeTable(TdxTable& ATable) {
    SelectCells(ATable.GetFirstRow()->GetFirstCell(), ATable.GetLastRow()->GetLastCell());
  }
  // Runs the command as it is used before new content replaces a selection, with the input
  // formatting to be restored, instead of going through a key command.
  void DeleteSelectionBeforeInsertion() {
    View->CaretPosition().Invalidate();
    TdxDeleteNonEmptySelectionCommand command(&Control);
    command.SetRestoreInputPositionFormatting(true);
    command.Execute();
  }
  int32_t TableCount() { return Story().GetTables().GetCount(); }
};

TEST_F(TDeleteTableCommandTest, AWhollySelectedTableGoesWithItsRowsBeforeAnInsertion) {
  SelectWholeTable(MakeTable());
  DeleteSelectionBeforeInsertion();
  EXPECT_EQ(Text(), u"a\rz\r");
  EXPECT_EQ(TableCount(), 0);
  // "a\rz\r" has its last mark at position 3. A layout that still held the removed rows would end
  // further on.
  EXPECT_EQ(LaidOutEnd(), 3);
  EXPECT_FALSE(ParagraphAt(1).IsInCell());
  Undo();
  EXPECT_EQ(TableCount(), 1);
  EXPECT_TRUE(ParagraphAt(1).IsInCell());
  EXPECT_EQ(Story().GetParagraphCount(), 6);
}

TEST_F(TDeleteTableCommandTest, APartlySelectedTableKeepsItsStructure) {
  TdxTable& table = MakeTable();
  // Just the first of the two rows is selected, so the cells may be emptied but the table has to
  // keep both rows.
  SelectCells(table.GetFirstRow()->GetFirstCell(), table.GetFirstRow()->GetLastCell());
  DeleteSelectionBeforeInsertion();
  EXPECT_EQ(TableCount(), 1);
  EXPECT_EQ(table.Rows().Count(), 2);
}

TEST_F(TDeleteTableCommandTest, BackspaceOverAWhollySelectedTableRemovesTheTable) {
  SelectWholeTable(MakeTable());
  Backspace();
  EXPECT_EQ(Text(), u"a\rz\r");
  EXPECT_EQ(TableCount(), 0);
  EXPECT_EQ(LaidOutEnd(), 3);
  Undo();
  EXPECT_EQ(TableCount(), 1);
}

}  // namespace
}  // namespace velmo::test
