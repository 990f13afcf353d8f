/*
 * Runs the caret movement commands through the control and checks the selection they leave. The
 * movement tests lay out a small document, place the selection, call Run with an identifier and
 * compare log positions. A plain command leaves start and end equal, while its extending variant
 * keeps the start and moves the end, which may then lie before the start. Horizontal cases use
 * fixed positions in short texts; many vertical, page and table cases take theirs from the layout
 * or from the cells' paragraphs. Layout therefore has to be built before a command runs.
 */
#include "commands/zaDiveDizu.Commands.Selection.h"

#include "CommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/support/RecordingScrollBar.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

class TCaretMovementTest : public ::testing::Test, public TCommandTestBase {
protected:
  // Registering here lets Run create a command from its identifier alone, as the control does.
  TCaretMovementTest() { velmo::test::RegisterEveryClass(Control, CaretMovementCommandClasses()); }

  void SetParagraphs(const std::vector<std::u16string>& ATexts) {
    FillWithParagraphs(Story(), ATexts);
    // Rows and pages exist after this call; the tests that read RowsOfPage or Pages depend on it.
    FormatAndShow();
  }
  void Run(TzaDiveDizuCommandId AId) {
    const std::unique_ptr<TdxControlCommand> command = Control.CreateCommand(AId);
    // This ASSERT leaves Run and not the calling test, which goes on to its own checks after the
    // failure is recorded.
    ASSERT_TRUE(command);
    // Drops the caret position known so far, so the command works from the selection just set and
    // the present layout.
    View->CaretPosition().Invalidate();
    command->Execute();
  }
  void ExpectSelection(int32_t AStart, int32_t AEnd) {
    // Start and end are compared in order and not as a lower and upper bound: a backward selection
    // from 3 to 2 is expected as 3, 2.
    EXPECT_EQ(Selection().GetStart(), AStart);
    EXPECT_EQ(Selection().GetEnd(), AEnd);
  }
  const TdxPageCollection& Pages() { return View->DocumentLayout().Pages(); }
  const TdxRowCollection& RowsOfPage(int32_t AIndex) {
    // Looks at the first column of the first area, which is enough for the single-column documents
    // laid out here.
    return Pages().GetItem(AIndex)->Areas().First()->Columns().First()->GetRows();
  }
  int32_t FirstPosition(const TdxRow& ARow) { return ARow.GetFirstPosition(Story()).LogPosition(); }
};

using Id = TzaDiveDizuCommandId;

TEST_F(TCaretMovementTest, TheTableHoldsTheThirtyTwoCommandsInIdentifierOrder) {
  const auto classes = CaretMovementCommandClasses();
  ASSERT_EQ(classes.size(), 32u);
  for (size_t i = 0; i < classes.size(); ++i) {
    // Identifiers must follow one another without gaps from 2, so the 32 commands end at 33. The
    // table's order is checked by the same comparison.
    EXPECT_EQ(static_cast<int>(classes[i]->Id()), static_cast<int>(i) + 2);
    EXPECT_EQ(Control.CreateCommand(classes[i]->Id())->GetId(), classes[i]->Id());
  }
}

TEST_F(TCaretMovementTest, ExtendVariantsShareThePlainCommandsTexts) {
  const auto& plain = TdxControlCommandClass::Of<TdxNextLineCommand>();
  const auto& extend = TdxControlCommandClass::Of<TdxExtendNextLineCommand>();
  // The texts are shared, so telling a command from its extending variant takes the identifier,
  // not the caption.
  EXPECT_EQ(plain.GetMenuCaption(), u"MoveLineDown");
  EXPECT_EQ(extend.GetMenuCaption(), plain.GetMenuCaption());
  EXPECT_EQ(extend.GetDescription(), plain.GetDescription());
  EXPECT_EQ(TdxControlCommandClass::Of<TdxPreviousCharacterCommand>().GetMenuCaption(), u"MoveBackward");
}

// One movement: the selection before it and the one expected after it. Name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct THorizontalCase {
  const char* Name;
  Id Command;
  int32_t Start, End;
  int32_t ExpectedStart, ExpectedEnd;
};

class THorizontalMovementTest : public TCaretMovementTest, public ::testing::WithParamInterface<THorizontalCase> {};

// "abc def" ends at 7, where the final paragraph mark stands.
TEST_P(THorizontalMovementTest, MovesAsTheKeyMeans) {
  const THorizontalCase& c = GetParam();
  SetParagraphs({u"abc def"});
  Select(c.Start, c.End);
  Run(c.Command);
  ExpectSelection(c.ExpectedStart, c.ExpectedEnd);
}

// In "abc def" the second word starts at 4. A plain move over a selection first collapses it:
// Right goes to the higher end, whichever way the selection was made, while Ctrl+Right goes to the
// lower one. The final paragraph mark separates the two kinds at the end: Right stays at 7,
// Shift+Right reaches 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, THorizontalMovementTest,
    ::testing::Values(THorizontalCase{"RightCollapsesToTheHigherEnd", Id::NextCharacter, 1, 4, 4, 4},
                      THorizontalCase{"RightCollapsesABackwardSelectionToItsHigherEnd", Id::NextCharacter, 4, 1, 4, 4},
                      THorizontalCase{"LeftCollapsesToTheLowerEnd", Id::PreviousCharacter, 1, 4, 1, 1},
                      THorizontalCase{"CtrlRightCollapsesToTheLowerEnd", Id::NextWord, 1, 4, 1, 1},
                      THorizontalCase{"RightMovesOneCharacter", Id::NextCharacter, 0, 0, 1, 1},
                      THorizontalCase{"LeftAtTheStartStays", Id::PreviousCharacter, 0, 0, 0, 0},
                      THorizontalCase{"RightAtTheEndStays", Id::NextCharacter, 7, 7, 7, 7},
                      THorizontalCase{"ShiftRightAtTheEndTakesTheFinalMark", Id::ExtendNextCharacter, 7, 7, 7, 8},
                      THorizontalCase{"ShiftLeftExtendsBack", Id::ExtendPreviousCharacter, 3, 3, 3, 2},
                      THorizontalCase{"CtrlRightGoesToTheNextWord", Id::NextWord, 0, 0, 4, 4},
                      THorizontalCase{"CtrlLeftGoesToTheWordStart", Id::PreviousWord, 6, 6, 4, 4},
                      THorizontalCase{"HomeGoesToTheRowStart", Id::StartOfLine, 5, 5, 0, 0},
                      THorizontalCase{"ShiftHomeSelectsToTheRowStart", Id::ExtendStartOfLine, 5, 5, 5, 0},
                      THorizontalCase{"CtrlHomeGoesToTheStart", Id::StartOfDocument, 5, 5, 0, 0},
                      THorizontalCase{"CtrlEndGoesToTheEnd", Id::EndOfDocument, 2, 2, 7, 7},
                      THorizontalCase{"ShiftCtrlEndSelectsToTheEnd", Id::ExtendEndOfDocument, 2, 2, 2, 7},
                      THorizontalCase{"EndStaysBeforeTheParagraphMark", Id::EndOfLine, 2, 2, 7, 7}),
    [](const ::testing::TestParamInfo<THorizontalCase>& AInfo) { return std::string(AInfo.param.Name); });

// A move of a collapsed caret. From and Expected count UTF-16 units, not visible characters.
struct TClusterCase {
  const char* Name;
  const char16_t* Text;
  Id Command;
  int32_t From;
  int32_t Expected;
};

class TClusterMovementTest : public TCaretMovementTest, public ::testing::WithParamInterface<TClusterCase> {};

// Typing between the halves of a surrogate pair or between a letter and its accent
// would break the character: a step covers the whole of it.
TEST_P(TClusterMovementTest, StepsOverWholeCharacters) {
  const TClusterCase& c = GetParam();
  SetParagraphs({c.Text});
  Select(c.From, c.From);
  Run(c.Command);
  ExpectSelection(c.Expected, c.Expected);
}

// U+1F600 takes two UTF-16 units, so in the first text "b" stands at 3 and a step from 1 must skip
// 2. An "e" with U+0301 is likewise two units. A surrogate without its partner counts as one
// character of one unit. Its literal is split in two because "b" is a hexadecimal digit and would
// be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TClusterMovementTest,
    ::testing::Values(TClusterCase{"RightOverAnEmoji", u"a\U0001F600b", Id::NextCharacter, 1, 3},
                      TClusterCase{"LeftOverAnEmoji", u"a\U0001F600b", Id::PreviousCharacter, 3, 1},
                      TClusterCase{"RightOverACombiningAccent", u"e\u0301x", Id::NextCharacter, 0, 2},
                      TClusterCase{"LeftOverACombiningAccent", u"e\u0301x", Id::PreviousCharacter, 2, 0},
                      TClusterCase{"RightOverALoneSurrogate", u"a\xD83D" u"b", Id::NextCharacter, 1, 2},
                      TClusterCase{"LeftOverALoneSurrogate", u"a\xD83D" u"b", Id::PreviousCharacter, 2, 1}),
    [](const ::testing::TestParamInfo<TClusterCase>& AInfo) { return std::string(AInfo.param.Name); });

// The same far into a long paragraph, past what is read around the caret.
TEST_F(TCaretMovementTest, StepsOverWholeCharactersFarIntoAParagraph) {
  // After 1000 letters the "e" stands at 1000, its accent at 1001, "x" at 1002, and the emoji
  // takes 1003 and 1004, so "y" is at 1005.
  SetParagraphs({std::u16string(1000, u'z') + u"e\u0301x\U0001F600y"});
  struct TCase {
    Id Command;
    int32_t From;
    int32_t Expected;
  };
  // Both clusters are crossed in both directions, and a stop at 1001 or 1004 would be inside one.
  for (const TCase& c : {TCase{Id::NextCharacter, 1000, 1002}, TCase{Id::PreviousCharacter, 1002, 1000},
                         TCase{Id::NextCharacter, 1003, 1005}, TCase{Id::PreviousCharacter, 1005, 1003}}) {
    Select(c.From, c.From);
    Run(c.Command);
    ExpectSelection(c.Expected, c.Expected);
  }
}

TEST_F(TCaretMovementTest, ShiftRightOverAnEmojiSelectsItWhole) {
  SetParagraphs({u"a\U0001F600b"});
  Select(1, 1);
  Run(Id::ExtendNextCharacter);
  ExpectSelection(1, 3);
}

TEST_F(TCaretMovementTest, LeftCrossesARunBoundary) {
  SetParagraphs({u"abcd"});
  // Splits "abcd" into the runs "ab" and "cd", so position 2 is where they meet.
  InModelUpdate(Model(), [&] { Story().SplitTextRun(0, 0, 2); });
  // The split changed the runs, so the layout is built again before the caret moves over them.
  FormatAndShow();
  Select(2, 2);
  Run(Id::PreviousCharacter);
  ExpectSelection(1, 1);
  Run(Id::NextCharacter);
  // The second step goes from 2 to 3 and so leaves the first run behind.
  Run(Id::NextCharacter);
  ExpectSelection(3, 3);
}

TEST_F(TCaretMovementTest, EndStaysBeforeALineBreak) {
  // The \v is the line break. It sits at 3, and End has to stop in front of it, not behind it as
  // on a wrapped row.
  SetParagraphs({u"abc\vdef"});
  Select(1, 1);
  Run(Id::EndOfLine);
  ExpectSelection(3, 3);
}

TEST_F(TCaretMovementTest, EndOnAWrappedRowGoesAfterItsLastCharacter) {
  std::u16string text;
  for (int i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  const TdxRowCollection& rows = RowsOfPage(0);
  // Without wrapping there would be no second row and the position after the last character would
  // not be shared with one.
  ASSERT_GT(rows.GetCount(), 1);
  const int32_t last = rows.First()->GetLastPosition(Story()).LogPosition();
  Select(0, 0);
  Run(Id::EndOfLine);
  ExpectSelection(last + 1, last + 1);
  // The position last + 1 is also the start of the second row. This flag tells the two apart and
  // keeps the caret at the end of the first row.
  EXPECT_TRUE(Selection().GetUsePreviousBoxBounds());
}

TEST_F(TCaretMovementTest, ParagraphCommandsGoToParagraphStarts) {
  // The paragraphs start at 0, 4 and 8, each being its text plus one mark. From 5, inside "two",
  // the previous start would be 4, but the test goes forward first and then back from 8.
  SetParagraphs({u"one", u"two", u"three"});
  Select(5, 5);
  Run(Id::NextParagraph);
  ExpectSelection(8, 8);
  Run(Id::PreviousParagraph);
  ExpectSelection(4, 4);
  Run(Id::PreviousParagraph);
  ExpectSelection(0, 0);
}

// ---- vertical movement ----

class TVerticalMovementTest : public TCaretMovementTest {
protected:
  // The view's scroll controllers take the control's bar when they are made.
  TVerticalMovementTest() {
    // The base fixture already has an active view without this bar. The control lets go of it
    // first, since the assignment to View below destroys it.
    Control.SetActiveView(nullptr);
    Control.SetScrollBars(nullptr, &FVerticalBar);
    View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
    Control.SetActiveView(View.get());
  }
  // The view goes before the bar its controller holds.
  ~TVerticalMovementTest() override {
    // The bar is a member of this class and would be destroyed before the base class's view, so
    // the view is taken down by hand here.
    Control.SetActiveView(nullptr);
    View.reset();
    Control.SetScrollBars(nullptr, nullptr);
  }

  // Enough equal paragraphs for several pages, shown one page per page row with only
  // the first row on screen: the next page's row has to be generated.
  void SetManyParagraphs(int32_t AViewHeight = 3500) {
    std::vector<std::u16string> texts;
    for (int i = 0; i < 150; ++i) texts.push_back(u"Line text");
    SetParagraphs(texts);
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, AViewHeight));
    View->ActivateScrollBars();
    View->UpdateVerticalScrollBar();
    ASSERT_GE(Pages().GetCount(), 3);
    // One page in a page row puts the second page below the first, as the movements from page to
    // page need.
    ASSERT_EQ(View->PageViewInfoGenerator().ActiveGenerator().PageRows().First()->GetCount(), 1);
  }
  // "Line text" has 9 characters and one mark, so paragraph n starts at 10 * n and the remainder
  // of a position by 10 is its column.
  static constexpr int32_t ParagraphLength = 10;
  TRecordingScrollBar FVerticalBar;
};

TEST_F(TVerticalMovementTest, DownFromAPagesLastRowReachesTheNextPagesFirstRowAtTheSameX) {
  SetManyParagraphs();
  const int32_t lastOnFirstPage = FirstPosition(*RowsOfPage(0).Last());
  // Position 4 within the row is checked again on the next page; equal texts turn an equal x into
  // an equal offset.
  Select(lastOnFirstPage + 4, lastOnFirstPage + 4);
  Run(Id::NextLine);
  const int32_t firstOnSecondPage = FirstPosition(*RowsOfPage(1).First());
  ExpectSelection(firstOnSecondPage + 4, firstOnSecondPage + 4);
}

TEST_F(TVerticalMovementTest, DownToAPageRowOnScreenReachesItsFirstRow) {
  // The taller view already shows the next page's row, so this takes the other path from the test
  // above, where the row is still to be generated.
  SetManyParagraphs(8000);
  const int32_t lastOnFirstPage = FirstPosition(*RowsOfPage(0).Last());
  Select(lastOnFirstPage + 4, lastOnFirstPage + 4);
  Run(Id::NextLine);
  const int32_t firstOnSecondPage = FirstPosition(*RowsOfPage(1).First());
  ExpectSelection(firstOnSecondPage + 4, firstOnSecondPage + 4);
}

TEST_F(TVerticalMovementTest, UpFromAPagesFirstRowReachesThePreviousPagesLastRow) {
  SetManyParagraphs(8000);
  const int32_t firstOnSecondPage = FirstPosition(*RowsOfPage(1).First());
  Select(firstOnSecondPage + 3, firstOnSecondPage + 3);
  Run(Id::PreviousLine);
  const int32_t lastOnFirstPage = FirstPosition(*RowsOfPage(0).Last());
  ExpectSelection(lastOnFirstPage + 3, lastOnFirstPage + 3);
}

TEST_F(TVerticalMovementTest, DownOnTheSamePageKeepsTheColumn) {
  SetManyParagraphs();
  Select(6, 6);
  Run(Id::NextLine);
  ExpectSelection(ParagraphLength + 6, ParagraphLength + 6);
}

TEST_F(TVerticalMovementTest, DownFromTheLastRowDoesNothingAndShiftDownSelectsToTheEnd) {
  SetParagraphs({u"first", u"last"});
  // "last" starts at 6, after five letters and a mark, so 7 is behind its "l". Shift+Down reaches
  // 10, the end of the text, and does not take the final mark.
  Select(7, 7);
  Run(Id::NextLine);
  ExpectSelection(7, 7);
  Run(Id::ExtendNextLine);
  ExpectSelection(7, 10);
}

TEST_F(TVerticalMovementTest, ShiftUpFromTheFirstRowSelectsToTheStart) {
  SetParagraphs({u"first", u"last"});
  Select(3, 3);
  Run(Id::PreviousLine);
  ExpectSelection(3, 3);
  // The plain command left the caret at 3, so this one shows the difference: with no row above,
  // the extension goes to the start of the text.
  Run(Id::ExtendPreviousLine);
  ExpectSelection(3, 0);
}

// Shift+End on a wrapped row leaves the end at the next row's start, drawn at the end of
// the row; Shift+Down then goes from that row, not from the one below it.
TEST_F(TVerticalMovementTest, ShiftDownAfterShiftEndStartsFromTheRowTheCaretIsDrawnOn) {
  std::u16string text;
  for (int i = 0; i < 90; ++i) text += u"word ";
  SetParagraphs({text});
  const TdxRowCollection& rows = RowsOfPage(0);
  ASSERT_GT(rows.GetCount(), 3);
  const int32_t secondRowStart = FirstPosition(*rows.GetItem(1));
  const int32_t thirdRowStart = FirstPosition(*rows.GetItem(2));
  const int32_t fourthRowStart = FirstPosition(*rows.GetItem(3));
  Select(secondRowStart, secondRowStart);
  Run(Id::ExtendEndOfLine);
  ExpectSelection(secondRowStart, thirdRowStart);
  Run(Id::ExtendNextLine);
  // The end has to be on the third row. Had the command started from the row whose first position
  // it shares, it would have gone on to the fourth. The upper bound includes the fourth row's
  // start, which is also the position behind the third row's last character.
  EXPECT_GT(Selection().GetEnd(), thirdRowStart);
  EXPECT_LE(Selection().GetEnd(), fourthRowStart);
}

struct TMiddleCase {
  const char* Name;
  int32_t From;
  int32_t Expected;
};

class TCharacterMiddleTest : public TCaretMovementTest, public ::testing::WithParamInterface<TMiddleCase> {};

// An "l" is under a third of a "W" wide, three of them well over half of it.
TEST_P(TCharacterMiddleTest, AnXPastTheMiddleLandsAfterTheCharacter) {
  // "W" stands at 5. One "l" puts x before its middle and the caret lands at 5; three put x past
  // it and the caret lands at 6. This relies on a proportional font.
  SetParagraphs({u"llll", u"W"});
  Select(GetParam().From, GetParam().From);
  Run(Id::NextLine);
  ExpectSelection(GetParam().Expected, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TCharacterMiddleTest,
                         ::testing::Values(TMiddleCase{"BeforeTheMiddle", 1, 5}, TMiddleCase{"PastTheMiddle", 3, 6}),
                         [](const ::testing::TestParamInfo<TMiddleCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(TVerticalMovementTest, PageCommands) {
  SetManyParagraphs();
  const int32_t lastPage = Pages().GetCount() - 1;
  const int32_t lastPageStart = Pages().GetItem(lastPage)->GetFirstPosition(Story()).LogPosition();
  const int32_t end = Story().GetDocumentEndLogPosition();
  // The start is on the last page. With no page after it, the plain command goes to the start of
  // this page, while the extending one selects up to the end of the document.
  Select(end - 2, end - 2);
  Run(Id::NextPage);
  ExpectSelection(lastPageStart, lastPageStart);
  Select(end - 2, end - 2);
  Run(Id::ExtendNextPage);
  ExpectSelection(end - 2, end);
  Select(3, 3);
  Run(Id::NextPage);
  const int32_t secondPageStart = Pages().GetItem(1)->GetFirstPosition(Story()).LogPosition();
  ExpectSelection(secondPageStart, secondPageStart);
  Run(Id::PreviousPage);
  ExpectSelection(0, 0);
}

// ---- screens ----

TEST_F(TVerticalMovementTest, PageDownWhereTheViewCannotScrollGoesToTheEnd) {
  // The two paragraphs fit on the screen, so there is nothing to scroll. The caret still moves, to
  // 7, just before the final mark.
  SetParagraphs({u"one", u"two"});
  Select(1, 1);
  Run(Id::NextScreen);
  ExpectSelection(7, 7);
  Select(1, 1);
  Run(Id::ExtendNextScreen);
  ExpectSelection(1, 7);
}

TEST_F(TVerticalMovementTest, PageUpAtTheTopGoesToTheStart) {
  SetManyParagraphs();
  // Position 25 is in the third paragraph. The view is already at its top, so the caret goes to
  // the start of the document and does not keep column 5.
  Select(25, 25);
  Run(Id::PreviousScreen);
  ExpectSelection(0, 0);
}

TEST_F(TVerticalMovementTest, PageDownMovesTheCaretOneScreenFurtherAndPageUpBack) {
  SetManyParagraphs();
  Select(3, 3);
  Run(Id::NextScreen);
  const int32_t down = Selection().GetEnd();
  EXPECT_EQ(Selection().GetStart(), down);
  // A screen is about a page: the caret lands near the same place one page further.
  const int32_t secondPageStart = FirstPosition(*RowsOfPage(1).First());
  // How far a screen reaches depends on measured heights, so the target may be off by five
  // paragraphs either way. The column is exact: the remainder by 10 must still be 3.
  EXPECT_GE(down, secondPageStart - 5 * ParagraphLength);
  EXPECT_LE(down, secondPageStart + 5 * ParagraphLength);
  EXPECT_EQ(down % ParagraphLength, 3);
  Run(Id::PreviousScreen);
  EXPECT_LT(Selection().GetEnd(), down);
}

TEST_F(TVerticalMovementTest, ScreenCommandsAreEnabledInTheMainStory) {
  SetParagraphs({u"one"});
  const std::unique_ptr<TdxControlCommand> command = Control.CreateCommand(Id::NextScreen);
  TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
  command->UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled());
}

// ---- tables ----

class TTableMovementTest : public TCaretMovementTest {
protected:
  // A paragraph, a 2 x 2 table of two-inch cells with "r<row>c<cell>" in each (the last
  // cell has a second paragraph, "second"), and a paragraph of 60 "x".
  void SetTable() {
    FillWithParagraphs(Story(), {u"before", std::u16string(60, u'x')});
    InModelUpdate(Model(), [&] {
      // The table goes in before the second paragraph, which leaves the 60 "x" behind it as the
      // last paragraph.
      FTable = Story().InsertTable(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), 2, 2,
                                   TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880);
    });
    InModelUpdate(Model(), [&] {
      const int32_t start = CellStart(1, 1);
      // The text goes in first and the paragraph break at the same position after it, which pushes
      // "second" into the cell's second paragraph and leaves the first one empty for the loop
      // below.
      Story().InsertText(start, u"second");
      Story().InsertParagraph(start);
    });
    for (int32_t row = 1; row >= 0; --row)
      for (int32_t cell = 1; cell >= 0; --cell) {
        // Adding to a character gives an int, and the casts are needed because a braced list does
        // not accept the narrowing.
        const std::u16string text = {u'r', char16_t(u'0' + row), u'c', char16_t(u'0' + cell)};
        // The position is looked up for each cell at this moment, as an insertion shifts the text
        // behind it.
        InModelUpdate(Model(), [&] { Story().InsertText(CellStart(row, cell), text); });
      }
    FormatAndShow();
  }
  int32_t CellStart(int32_t ARow, int32_t ACell) {
    // Goes from cell to paragraph index to log position on each call, so the result holds until
    // the text before it changes.
    return Story().GetParagraphs()->GetItem(FTable->GetCell(ARow, ACell)->StartParagraphIndex())->GetLogPosition();
  }
  int32_t CellEnd(int32_t ARow, int32_t ACell) {
    return Story().GetParagraphs()->GetItem(FTable->GetCell(ARow, ACell)->EndParagraphIndex())->GetEndLogPosition();
  }
  int32_t AfterStart() { return Story().GetParagraphs()->Last()->GetLogPosition(); }
  // Set by SetTable, which therefore has to run before CellStart and CellEnd.
  TdxTable* FTable = nullptr;
};

TEST_F(TTableMovementTest, UpIntoATableLandsInTheLastRowOfTheCellUnderX) {
  SetTable();
  // Forty "x" reach past the first two-inch cell; "second" is much shorter.
  Select(AfterStart() + 40, AfterStart() + 40);
  Run(Id::PreviousLine);
  // The x lies in the second column and past the end of "second", so the caret lands behind its
  // last letter.
  ExpectSelection(CellEnd(1, 1), CellEnd(1, 1));
}

TEST_F(TTableMovementTest, UpIntoATableAtTheLeftLandsInTheFirstCell) {
  SetTable();
  Select(AfterStart(), AfterStart());
  Run(Id::PreviousLine);
  ExpectSelection(CellStart(1, 0), CellStart(1, 0));
}

TEST_F(TTableMovementTest, DownOutOfTheLastTableRowLandsAfterTheTable) {
  SetTable();
  Select(CellEnd(1, 1), CellEnd(1, 1));
  Run(Id::NextLine);
  const int32_t position = Selection().GetEnd();
  // The second column begins two inches from the left, so x falls somewhere inside the row of 60
  // "x". The exact letter depends on the font, hence a range.
  EXPECT_GT(position, AfterStart() + 20);
  EXPECT_LT(position, AfterStart() + 60);
}

TEST_F(TTableMovementTest, UpAndDownInsideACellStepBetweenItsRows) {
  SetTable();
  Select(CellEnd(1, 1), CellEnd(1, 1));
  Run(Id::PreviousLine);
  // From behind the sixth letter of "second" x is past the end of the four-character "r1c1", so
  // the caret stops at its end. The next step leaves the cell and ends behind "r0c1" in the same
  // way.
  ExpectSelection(CellStart(1, 1) + 4, CellStart(1, 1) + 4);
  Run(Id::PreviousLine);
  ExpectSelection(CellStart(0, 1) + 4, CellStart(0, 1) + 4);
}

TEST_F(TTableMovementTest, ShiftDownFromACellLastRowExtendsIntoTheCellBelow) {
  SetTable();
  Select(CellStart(0, 0), CellStart(0, 0));
  Run(Id::ExtendNextLine);
  EXPECT_EQ(Selection().GetStart(), CellStart(0, 0));
  // The end may be anywhere in the cell below, but not in the cell to the right, which follows in
  // the text.
  EXPECT_GE(Selection().GetEnd(), CellStart(1, 0));
  EXPECT_LE(Selection().GetEnd(), CellEnd(1, 0));
}

TEST_F(TTableMovementTest, DownInsideATableGoesToTheCellBelow) {
  SetTable();
  Select(CellStart(0, 1), CellStart(0, 1));
  Run(Id::NextLine);
  ExpectSelection(CellStart(1, 1), CellStart(1, 1));
}

TEST_F(TTableMovementTest, DownIntoATableLandsInTheFirstRowsCell) {
  SetTable();
  Select(0, 0);
  Run(Id::NextLine);
  ExpectSelection(CellStart(0, 0), CellStart(0, 0));
}

// "before", an outer 1 x 1 table whose cell holds an inner 1 x 1 table ("in") and then
// "out", and "after".
TEST_F(TTableMovementTest, DownPassesIntoAndOutOfANestedTable) {
  FillWithParagraphs(Story(), {u"before", u"after"});
  TdxTable* outer = nullptr;
  InModelUpdate(Model(), [&] {
    outer = Story().InsertTable(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), 1, 1,
                                TdxTableAutoFitBehaviorType::FixedColumnWidth, 4320);
  });
  // Reads the start anew on each call. Once the inner table is in, the outer cell starts with the
  // inner cell's paragraph.
  const auto cellStart = [&](TdxTable& ATable) {
    return Story().GetParagraphs()->GetItem(ATable.GetCell(0, 0)->StartParagraphIndex())->GetLogPosition();
  };
  // "out" is inserted before the inner table exists; the table then goes in at the same position,
  // in front of it.
  InModelUpdate(Model(), [&] { Story().InsertText(cellStart(*outer), u"out"); });
  TdxTable* inner = nullptr;
  InModelUpdate(Model(), [&] {
    inner = Story().InsertTable(cellStart(*outer), 1, 1, TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880);
  });
  InModelUpdate(Model(), [&] { Story().InsertText(cellStart(*inner), u"in"); });
  FormatAndShow();
  const int32_t innerStart = cellStart(*inner);
  // The outer cell's last paragraph is used, since its first one now belongs to the inner table.
  const int32_t outStart = Story().GetParagraphs()->GetItem(outer->GetCell(0, 0)->EndParagraphIndex())->GetLogPosition();
  const int32_t afterStart = Story().GetParagraphs()->Last()->GetLogPosition();
  // The cells' margins move the text right: the caret may land one character further.
  const auto expectNear = [&](int32_t AStart) {
    EXPECT_EQ(Selection().GetStart(), Selection().GetEnd());
    EXPECT_GE(Selection().GetEnd(), AStart);
    EXPECT_LE(Selection().GetEnd(), AStart + 1);
  };
  Select(0, 0);
  Run(Id::NextLine);
  expectNear(innerStart);
  Run(Id::NextLine);
  expectNear(outStart);
  Run(Id::NextLine);
  expectNear(afterStart);
  // Starts again from an exact position, so the character of tolerance gained on the way down is
  // not carried into the way up.
  Select(afterStart, afterStart);
  Run(Id::PreviousLine);
  expectNear(outStart);
  Run(Id::PreviousLine);
  expectNear(innerStart);
  Run(Id::PreviousLine);
  expectNear(0);
}

}  // namespace
}  // namespace velmo::test
