/*
 * Runs the table of contents, table of figures and caption commands through a control and checks
 * the fields, text, styles and undo steps they leave behind. In the first fixture a test sets up
 * paragraphs, places the caret and runs a command by identifier, then reads the field's code and
 * result back as run text. The second fixture works on a print layout view, where headers, footers
 * and text boxes can be activated as the current story. Both register the commands in their
 * constructor, before a test creates one, and both invalidate the caret position before they query
 * or execute it.
 */
#include "commands/zaDiveDizu.Commands.TableOfContents.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "view/PrintLayoutViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

using I = TzaDiveDizuCommandId;

class TTableOfContentsCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // Runs once, before the first fixture object is built, so the field calculator is initialised by
  // the time a command inserts a field and calculates it.
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  TTableOfContentsCommandTest() {
    RegisterTableOfContentsCommands(Control);
    RegisterInsertTextCommands(Control);
  }

  // Invalidating first makes the command work from the caret the test has just placed, not from a
  // position worked out before the selection or the text changed.
  void Run(I AId) {
    View->CaretPosition().Invalidate();
    Control.CreateCommand(AId)->Execute();
  }
  bool Enabled(I AId) {
    View->CaretPosition().Invalidate();
    return Control.CreateCommand(AId)->CanExecute();
  }
  // Both bounds are inclusive run indexes. When ALast is below AFirst the loop does not run and
  // the result is empty.
  std::u16string RunsText(int32_t AFirst, int32_t ALast) {
    std::u16string result;
    for (int32_t i = AFirst; i <= ALast; ++i) result += Story().GetRunNonEmptyText(i);
    return result;
  }
  // The first and last runs of the code range hold the field marks, so both are cut off: for a
  // range of 4 to 8, runs 5 to 7 are read.
  std::u16string CodeText(const TdxField& AField) { return RunsText(AField.Code().Start() + 1, AField.Code().End() - 1); }
  // The result range has no opening mark of its own, so reading starts at its first run and just
  // the closing run is dropped: for 9 to 12, runs 9 to 11 are read.
  std::u16string ResultText(const TdxField& AField) {
    return RunsText(AField.Result().Start(), AField.Result().End() - 1);
  }
  TdxField& FieldAt(int32_t AIndex) { return *Story().Fields().GetItem(AIndex); }
  // The text before the field, back to its paragraph's start.
  std::u16string TextBefore(const TdxField& AField) {
    // Turns the run index into a log position, which then serves as an offset into Text(). This
    // relies on offsets and log positions agreeing up to the field, as they do for plain text with
    // no earlier field. A field after "Figure " at the paragraph start gives a length of 7.
    const TdxDocumentModelPosition code = TdxDocumentModelPosition::FromRunStart(&Story(), AField.Code().Start());
    const int32_t start = ParagraphStart(code.ParagraphIndex());
    return Text().substr(static_cast<size_t>(start), static_cast<size_t>(code.LogPosition() - start));
  }
  // Tests compare this index before and after a command; a rise of one means that everything the
  // command did is a single undo step.
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
  TdxString StyleOf(int32_t AParagraph) { return ParagraphAt(AParagraph).GetParagraphStyle()->StyleName(); }
  void SetStyle(int32_t AParagraph, int32_t AStyleIndex) {
    InModelUpdate(Model(), [&] { ParagraphAt(AParagraph).SetParagraphStyleIndex(AStyleIndex); });
  }
  // The lookup runs inside a model update because a heading style need not exist yet: a new
  // document has no "Heading 3" until something asks for it. When the result is passed to
  // SetStyle, this update has ended before the one in SetStyle begins.
  int32_t Heading(int32_t ALevel) {
    int32_t index = -1;
    InModelUpdate(Model(), [&] { index = Model().GetParagraphStyles()->GetHeadingParagraphStyle(ALevel); });
    return index;
  }
};

TEST_F(TTableOfContentsCommandTest, EachCommandAnswersItsIdentifierAndCaption) {
  struct TCase {
    I Id;
    int Number;
    const char16_t* Caption;
  };
  // The numbers are written out so that renumbering the identifiers fails here. They run from 247
  // to 269 without a gap and end with 321.
  const TCase cases[] = {{I::IncrementParagraphOutlineLevel, 247, u"Increment outline level"},
                         {I::DecrementParagraphOutlineLevel, 248, u"Decrement outline level"},
                         {I::SetParagraphBodyTextLevel, 249, u"Do Not Show in Table of Contents"},
                         {I::SetParagraphHeading1Level, 250, u"Level 1"},
                         {I::SetParagraphHeading2Level, 251, u"Level 2"},
                         {I::SetParagraphHeading3Level, 252, u"Level 3"},
                         {I::SetParagraphHeading4Level, 253, u"Level 4"},
                         {I::SetParagraphHeading5Level, 254, u"Level 5"},
                         {I::SetParagraphHeading6Level, 255, u"Level 6"},
                         {I::SetParagraphHeading7Level, 256, u"Level 7"},
                         {I::SetParagraphHeading8Level, 257, u"Level 8"},
                         {I::SetParagraphHeading9Level, 258, u"Level 9"},
                         {I::AddParagraphsToTableOfContents, 259, u"Add Text"},
                         {I::InsertTableOfContents, 260, u"Table of Contents"},
                         {I::InsertTableOfEquations, 261, u"Table of Equations"},
                         {I::InsertTableOfFigures, 262, u"Table of Figures"},
                         {I::InsertTableOfTables, 263, u"Table of Tables"},
                         {I::InsertTableOfFiguresPlaceholder, 264, u"Insert Table of Figures"},
                         {I::InsertEquationCaption, 265, u"Equations Caption"},
                         {I::InsertFigureCaption, 266, u"Figures Caption"},
                         {I::InsertTableCaption, 267, u"Tables Caption"},
                         {I::InsertCaptionPlaceholder, 268, u"Insert Caption"},
                         {I::UpdateTableOfContents, 269, u"Update Table"},
                         {I::UpdateTableOfFigures, 321, u"Update Table"}};
  // The loop pairs rows with registered classes by index, so a new command needs its row at the
  // same place. This is an ASSERT because with unequal sizes the indexing below could run past the
  // end of the class list.
  ASSERT_EQ(TableOfContentsCommandClasses().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The number is checked on the class found by position, the caption on a command created by
    // identifier, so both the list order and the registration are covered.
    EXPECT_EQ(static_cast<int>(TableOfContentsCommandClasses()[i]->Id()), cases[i].Number);
    EXPECT_EQ(Control.CreateCommand(cases[i].Id)->GetObjectMenuCaption(), cases[i].Caption) << cases[i].Number;
  }
  EXPECT_EQ(TdxInsertTableOfTablesCommand::GetImageName(), u"DiveDizu\\InsertTableCaption.png");
}

TEST_F(TTableOfContentsCommandTest, EachTableAndCaptionInsertsItsFixedCode) {
  // Code includes the blanks just inside the field marks, and Before is the plain text the command
  // puts in front of the field.
  struct TCase {
    I Id;
    const char16_t* Code;
    const char16_t* Before;
  };
  const TCase cases[] = {{I::InsertTableOfContents, u" TOC \\h ", u""},
                         {I::InsertTableOfEquations, u" TOC \\h \\c \"Equation\" ", u""},
                         {I::InsertTableOfFigures, u" TOC \\h \\c \"Figure\" ", u""},
                         {I::InsertTableOfTables, u" TOC \\h \\c \"Table\" ", u""},
                         {I::InsertEquationCaption, u" SEQ Equation \\* ARABIC ", u"Equation "},
                         {I::InsertFigureCaption, u" SEQ Figure \\* ARABIC ", u"Figure "},
                         {I::InsertTableCaption, u" SEQ Table \\* ARABIC ", u"Table "}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Id));
    // Each case starts from an empty document, so the count of one and FieldAt(0) refer to the
    // field of this round.
    Clear();
    SetParagraphs({u"text"});
    Caret(0);
    Run(c.Id);
    ASSERT_EQ(Story().Fields().GetCount(), 1);
    EXPECT_EQ(CodeText(FieldAt(0)), c.Code);
    EXPECT_EQ(TextBefore(FieldAt(0)), c.Before);
  }
}

TEST_F(TTableOfContentsCommandTest, ATableOfContentsReplacesTheSelectionAndOneUndoRemovesIt) {
  SetParagraphs({u"Intro", u"replace me"});
  // The heading style gives the table an entry to list; without it "Intro" could not be expected
  // in the result.
  SetStyle(0, Heading(1));
  const int32_t steps = UndoSteps();
  // 10 is the length of "replace me", so the selection stops before the paragraph mark.
  Select(ParagraphStart(1), ParagraphStart(1) + 10);
  Run(I::InsertTableOfContents);
  ASSERT_EQ(GetTocFields(Story()).size(), 1u);
  EXPECT_EQ(Text().find(u"replace me"), std::u16string::npos);
  EXPECT_NE(ResultText(*GetTocFields(Story())[0]).find(u"Intro"), std::u16string::npos) << "calculated at once";
  // Deleting the selection, inserting the field and calculating it share one step, which is why
  // the single Undo below brings the old text back as well.
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  EXPECT_EQ(Text(), u"Intro\rreplace me\r");
}

TEST_F(TTableOfContentsCommandTest, AFigureCaptionIsThePrefixAndANumberedFieldInOneUndoStep) {
  SetParagraphs({u"a", u"b"});
  Caret(0);
  const int32_t steps = UndoSteps();
  Run(I::InsertFigureCaption);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // The start of the second paragraph is asked for again here, since the first caption has moved
  // it.
  Caret(ParagraphStart(1));
  Run(I::InsertFigureCaption);
  ASSERT_EQ(Story().Fields().GetCount(), 2);
  EXPECT_EQ(ResultText(FieldAt(0)), u"1");
  EXPECT_EQ(ResultText(FieldAt(1)), u"2");
  Undo();
  Undo();
  EXPECT_EQ(Text(), u"a\rb\r");
}

TEST_F(TTableOfContentsCommandTest, UpdateTableDoesNothingOutsideFieldsAndEveryTableFromInsideAny) {
  SetParagraphs({u"One", u"body", u"x"});
  SetStyle(0, Heading(1));
  // The table goes into the last paragraph first, so the paragraphs it adds do not shift indexes 0
  // and 1 used below.
  Caret(ParagraphStart(2));
  Run(I::InsertTableOfContents);
  Caret(ParagraphStart(1));
  Run(I::InsertFigureCaption);
  SetStyle(1, Heading(2));  // a new entry the tables do not show yet
  TdxField* toc = GetTocFields(Story()).at(0);
  EXPECT_EQ(ResultText(*toc).find(u"Figure"), std::u16string::npos);

  // The paragraph now begins with "Figure ", so offset 1 lies in that plain prefix, ahead of the
  // caption's field.
  Caret(ParagraphStart(1) + 1);
  Run(I::UpdateTableOfContents);
  EXPECT_EQ(ResultText(*toc).find(u"Figure"), std::u16string::npos) << "the caret is in no field";

  const TdxField* seq = nullptr;
  // Picks the caption's field: it is not the table itself, and fields nested inside the table are
  // passed over because they have a parent.
  for (int32_t i = 0; i < Story().Fields().GetCount(); ++i)
    if (&FieldAt(i) != toc && !FieldAt(i).GetParent()) seq = &FieldAt(i);
  ASSERT_NE(seq, nullptr);
  // The caret sits in the result of the caption's field, not in the table, yet the table must be
  // refreshed. The check reads through the same toc pointer, so the update has to keep that field
  // object.
  Caret(TdxDocumentModelPosition::FromRunStart(&Story(), seq->Result().Start()).LogPosition());
  Run(I::UpdateTableOfContents);
  EXPECT_NE(ResultText(*toc).find(u"Figure"), std::u16string::npos);
}

TEST_F(TTableOfContentsCommandTest, LevelThreeGivesHeadingThreeCreatedWhenMissingAndDropsDirectFormatting) {
  SetParagraphs({u"title", u"rest"});
  // Centring is set directly on the paragraph, so the return to Left below shows that applying the
  // heading level clears such formatting.
  InModelUpdate(Model(), [&] { ParagraphAt(0).SetAlignment(TzaDiveDizuParagraphAlignment::Center); });
  ASSERT_LT(Model().GetParagraphStyles()->GetStyleIndexByName(u"Heading 3"), 0);
  // A bare caret inside "title" is enough to choose the paragraph; nothing is selected.
  Caret(2);
  Run(I::SetParagraphHeading3Level);
  EXPECT_EQ(StyleOf(0), u"Heading 3");
  EXPECT_EQ(ParagraphAt(0).GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_EQ(StyleOf(1), u"Normal") << "only the selected paragraph";
  Run(I::SetParagraphBodyTextLevel);
  EXPECT_EQ(StyleOf(0), u"Normal");
}

TEST_F(TTableOfContentsCommandTest, IncrementAndDecrementStepTheHeadingStyleWithinOneToNine) {
  struct TCase {
    int32_t From;  // heading level of the style, 0 for the body text
    I Id;
    const char16_t* Style;
  };
  // The ends hold: 9 stays 9 on increment and 1 stays 1 on decrement. Body text goes to "Heading
  // 1" with either command, so decrement does not lead back to it.
  const TCase cases[] = {{9, I::IncrementParagraphOutlineLevel, u"Heading 9"},
                         {1, I::DecrementParagraphOutlineLevel, u"Heading 1"},
                         {0, I::IncrementParagraphOutlineLevel, u"Heading 1"},
                         {0, I::DecrementParagraphOutlineLevel, u"Heading 1"},
                         {4, I::IncrementParagraphOutlineLevel, u"Heading 5"},
                         {4, I::DecrementParagraphOutlineLevel, u"Heading 3"}};
  SetParagraphs({u"heading"});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.From);
    // Level 0 stands for the style at index 0 and bypasses Heading, which is called here with
    // levels 1 to 9.
    SetStyle(0, c.From == 0 ? 0 : Heading(c.From));
    Caret(1);
    Run(c.Id);
    EXPECT_EQ(StyleOf(0), c.Style);
  }
}

TEST_F(TTableOfContentsCommandTest, AnOwnOutlineLevelMovesWithinZeroToNineAndKeepsTheStyle) {
  struct TCase {
    I Id;
    int32_t Expected;
  };
  const TCase cases[] = {{I::IncrementParagraphOutlineLevel, 9}, {I::DecrementParagraphOutlineLevel, 8}};
  SetParagraphs({u"own level"});
  for (const TCase& c : cases) {
    // A level set on the paragraph itself takes another path than a heading style: the number
    // moves and the style stays "Normal". It is put back to 9 for each case, so increment stays at
    // 9 and decrement gives 8.
    InModelUpdate(Model(), [&] { ParagraphAt(0).SetOutlineLevel(9); });
    Caret(1);
    Run(c.Id);
    EXPECT_EQ(ParagraphAt(0).GetParagraphProperties()->GetOutlineLevel(), c.Expected);
    EXPECT_EQ(StyleOf(0), u"Normal");
  }
}

TEST_F(TTableOfContentsCommandTest, ThePlaceholdersAreEnabledInTheMainTextAndDoNothing) {
  SetParagraphs({u"text"});
  Caret(0);
  for (const I id : {I::InsertTableOfFiguresPlaceholder, I::InsertCaptionPlaceholder, I::AddParagraphsToTableOfContents}) {
    EXPECT_TRUE(Enabled(id));
    Run(id);
  }
  EXPECT_EQ(Text(), u"text\r");
  // Switched on last, because it disables commands that the loop above needs enabled.
  Control.SetReadOnly(true);
  EXPECT_FALSE(Enabled(I::AddParagraphsToTableOfContents));
  EXPECT_FALSE(Enabled(I::UpdateTableOfContents));
}

// Tables need the main text: they are disabled in headers, footers and text boxes;
// captions are not.
class TTableOfContentsStoryTest : public TPrintLayoutViewTest {
protected:
  TTableOfContentsStoryTest() { RegisterTableOfContentsCommands(Control); }
  bool Enabled(I AId) {
    View.CaretPosition().Invalidate();
    return Control.CreateCommand(AId)->CanExecute();
  }
};

TEST_F(TTableOfContentsStoryTest, TablesAreDisabledInHeadersFootersAndTextBoxes) {
  FillWithParagraphs(Story(), {u"main"});
  TdxPieceTable& header = AddHeader(TzaDiveDizuHeaderFooterType::Odd, {u"header"});
  TdxPieceTable& footer = AddFooter(TzaDiveDizuHeaderFooterType::Odd, {u"footer"});
  TdxPieceTable& textBox = AddTextBox(u"box");
  FormatAndShow(10000);
  // Querying the main text first shows that the command can be enabled in this setup, so the
  // refusals below come from the active story.
  EXPECT_TRUE(Enabled(I::InsertTableOfContents));
  for (TdxPieceTable* story : {&header, &footer, &textBox}) {
    // The story has to be active before Select, so that position 0 is taken in it and not in the
    // previous story.
    Activate(*story);
    Select(0);
    for (const I id : {I::InsertTableOfContents, I::InsertTableOfFigures, I::InsertTableOfFiguresPlaceholder,
                       I::InsertCaptionPlaceholder})
      EXPECT_FALSE(Enabled(id)) << static_cast<int>(id);
    // The figure caption command stays enabled in the same story in which the caption placeholder
    // is disabled.
    EXPECT_TRUE(Enabled(I::InsertFigureCaption));
  }
}

}  // namespace
}  // namespace velmo::test
