/*
 * Exercises typing, overtyping and the Enter key through real command objects on a test control,
 * and compares the whole text afterwards. The plain cases cover carets, selections, styles and
 * read-only state. The later ones cover positions where the caret's place and the insertion place
 * differ: the start of a table, text after a hidden run, and the visible start of a field. Those
 * tests format the document after building it, before they place the caret. Undo is checked along
 * the way, since one step has to bring back the earlier text.
 */
#include "commands/zaDiveDizu.Commands.Insert.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {
namespace {

class TInsertTextCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // The text commands are registered on the inner control, which is also where the identifier test
  // creates them.
  TInsertTextCommandTest() : TEditingCommandTestBase(TCommandControl::Inner) {
    RegisterInsertTextCommands(*Control.GetInnerControl());
  }

  // Presses Enter by running the paragraph command as if it came from the keyboard, after
  // invalidating the caret position left from an earlier selection.
  void Enter() {
    View->CaretPosition().Invalidate();
    TdxInsertParagraphCommand command(&Control);
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }
  // Adds the style inside a model update and returns its index, which is what the paragraphs
  // store.
  int32_t AddParagraphStyle(const std::u16string& AName) {
    int32_t result = 0;
    InModelUpdate(Model(), [&] {
      result = Model().GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model(), AName));
    });
    return result;
  }
  TdxParagraphStyle& ParagraphStyle(int32_t AIndex) { return *Model().GetParagraphStyles()->GetItem(AIndex); }
};

TEST_F(TInsertTextCommandTest, TheTableHoldsTheCommandsUnderTheirIdentifiers) {
  // Creates a command from each registered identifier and checks that it reports the same one, so
  // a class registered under a wrong number shows up.
  for (const TdxControlCommandClass* commandClass : InsertTextCommandClasses())
    EXPECT_EQ(Control.GetInnerControl()->CreateCommand(commandClass->Id())->GetId(), commandClass->Id());
  EXPECT_EQ(static_cast<int>(TdxInsertParagraphCommand::Id()), 37);
  EXPECT_EQ(static_cast<int>(TdxInsertTextCommand::Id()), 324);
  EXPECT_EQ(static_cast<int>(TdxOvertypeTextCommand::Id()), 325);
}

TEST_F(TInsertTextCommandTest, TypingInsertsAtTheCaretAndTheCaretFollows) {
  SetParagraphs({u"ac"});
  Caret(1);
  Type<TdxInsertTextCommand>(u"b");
  // The second letter is typed without moving the caret, so it lands at 2 only if the first one
  // advanced it. The caret ends at 3.
  Type<TdxInsertTextCommand>(u"b");
  EXPECT_EQ(Text(), u"abbc\r");
  EXPECT_EQ(Selection().GetStart(), 3);
}

TEST_F(TInsertTextCommandTest, TypingOverASelectionIsOneUndoStepKeepingTheMarkAndTheFirstFormatting) {
  SetParagraphs({u"abc", u"def"});
  Format<TdxRunFontBoldModifier>(1, 1, true);
  // The selection runs from 1 to 4 and so takes in "bc" and the paragraph mark. The mark survives,
  // and "X" is bold like the "b" it replaces.
  Select(1, ParagraphStart(1));
  Type<TdxInsertTextCommand>(u"X");
  EXPECT_EQ(Text(), u"aX\rdef\r");
  EXPECT_TRUE(CharacterAt(1).GetFontBold());
  EXPECT_FALSE(CharacterAt(0).GetFontBold());
  Undo();
  EXPECT_EQ(Text(), u"abc\rdef\r");
}

TEST_F(TInsertTextCommandTest, TypingOverOnePictureInsertsBeforeIt) {
  SetParagraphs({u"ab"});
  InModelUpdate(Model(), [&] {
    auto image = std::make_unique<TdxOfficeImage>();
    image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
    TdxOfficeImageReference picture(&Model().ImageCache(), Model().ImageCache().FindOrAdd(std::move(image)));
    Story().InsertInlinePicture(1, picture, 100, 100);
  });
  const std::u16string before = Text();
  // Selects the picture alone, which takes one position. It is not replaced: "X" goes in front and
  // the picture moves along by one.
  Select(1, 2);
  Type<TdxInsertTextCommand>(u"X");
  EXPECT_EQ(Text(), before.substr(0, 1) + u"X" + before.substr(1));
}

TEST_F(TInsertTextCommandTest, EnterAtAParagraphEndGivesTheNextStyleAndInsideKeepsTheStyle) {
  SetParagraphs({u"head", u"body"});
  const int32_t heading = AddParagraphStyle(u"Heading");
  const int32_t text = AddParagraphStyle(u"Text");
  InModelUpdate(Model(), [&] {
    ParagraphStyle(heading).SetNextParagraphStyle(&ParagraphStyle(text));
    ParagraphAt(0).SetParagraphStyleIndex(heading);
    ParagraphAt(0).SetLeftIndent(200);
  });
  // Position 4 is the end of "head", so Enter opens a new paragraph there. It takes the next style
  // and does not carry over the left indent of 200.
  Caret(4);
  Enter();
  ASSERT_EQ(Story().GetParagraphCount(), 3);
  EXPECT_EQ(ParagraphAt(0).ParagraphStyleIndex(), heading);
  EXPECT_EQ(ParagraphAt(1).ParagraphStyleIndex(), text);
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), 0);
  // Position 2 is inside "head". Both halves keep the heading style, as "ad" at index 1 shows.
  Caret(2);
  Enter();
  EXPECT_EQ(Text(), u"he\rad\r\rbody\r");
  EXPECT_EQ(ParagraphAt(1).ParagraphStyleIndex(), heading);
}

TEST_F(TInsertTextCommandTest, OvertypeReplacesAsManyCharactersAndNeverAParagraphMark) {
  struct TCase {
    std::u16string Text;
    int32_t Caret;
    std::u16string Typed;
    std::u16string Result;
  };
  // In "abcdef" at 2, "xyz" replaces "cde" and leaves "abxyzf". At 5 only "f" is left to replace,
  // and at 6 nothing is, so the rest is simply inserted before the paragraph mark.
  for (const TCase& c : {TCase{u"abcdef", 2, u"xyz", u"abxyzf\r"}, TCase{u"abcdef", 6, u"xyz", u"abcdefxyz\r"},
                         TCase{u"abcdef", 5, u"xyz", u"abcdexyz\r"},
                         // Whole clusters go, however many code units they take.
                         TCase{u"a\U0001F600b", 1, u"x", u"axb\r"}, TCase{u"ae\u0301b", 1, u"\U0001F600", u"a\U0001F600b\r"},
                         // Far into a paragraph, past what is read around the caret.
                         TCase{std::u16string(1000, u'z') + u"ae\u0301b", 1001, u"x", std::u16string(1000, u'z') + u"axb\r"}}) {
    SetParagraphs({c.Text});
    Caret(c.Caret);
    Type<TdxOvertypeTextCommand>(c.Typed);
    EXPECT_EQ(Text(), c.Result) << c.Caret;
    Clear();
  }
}

TEST_F(TInsertTextCommandTest, EmptyTextAndAReadOnlyControlInsertNothing) {
  SetParagraphs({u"ab"});
  Caret(1);
  // No text has been given to this command, so it reports that it cannot run.
  TdxInsertTextCommand empty(&Control);
  EXPECT_FALSE(empty.CanExecute());
  Control.SetReadOnly(true);
  Type<TdxInsertTextCommand>(u"x");
  EXPECT_EQ(Text(), u"ab\r");
}

TEST_F(TInsertTextCommandTest, EnterAtTheStartOfATableThatBeginsTheStoryPutsAParagraphBeforeIt) {
  SetParagraphs({u"z"});
  // The table's two cells hold an empty paragraph each, so the text is "\r\rz\r" and no position
  // exists before the table where the caret could stand.
  InModelUpdate(Model(), [&] { Story().InsertTable(0, 1, 2); });
  FormatAndShow();
  ASSERT_TRUE(ParagraphAt(0).IsInCell());
  Caret(0);
  Enter();
  // The extra mark in front is the new paragraph outside the table. The first cell now starts at
  // paragraph 1, and the caret stays at 0, in the new paragraph.
  EXPECT_EQ(Text(), u"\r\r\rz\r");
  EXPECT_FALSE(ParagraphAt(0).IsInCell());
  EXPECT_TRUE(ParagraphAt(1).IsInCell());
  EXPECT_EQ(ParagraphAt(1).GetCell()->StartParagraphIndex(), 1);
  EXPECT_EQ(Selection().GetStart(), 0);
  EXPECT_EQ(Selection().GetEnd(), 0);
  Undo();
  EXPECT_EQ(Text(), u"\r\rz\r");
  EXPECT_TRUE(ParagraphAt(0).IsInCell());
}

TEST_F(TInsertTextCommandTest, EnterAtTheStartOfATableAfterTextStaysInTheCell) {
  SetParagraphs({u"a", u"z"});
  InModelUpdate(Model(), [&] { Story().InsertTable(ParagraphStart(1), 1, 1); });
  FormatAndShow();
  Caret(ParagraphStart(1));
  Enter();
  // With "a" before the table, Enter splits the cell's own paragraph, so both halves lie in the
  // cell and the caret moves to the second.
  EXPECT_TRUE(ParagraphAt(1).IsInCell());
  EXPECT_TRUE(ParagraphAt(2).IsInCell());
  EXPECT_EQ(Selection().GetStart(), ParagraphStart(2));
}

TEST_F(TInsertTextCommandTest, EnterAtTheFirstVisiblePositionGoesBeforeLeadingHiddenText) {
  SetParagraphs({u"abcd"});
  // Bold is only a means to split the run: "ab" becomes run 0 and can then be hidden without
  // hiding "cd".
  Format<TdxRunFontBoldModifier>(0, 2, true);
  InModelUpdate(Model(), [&] { Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetHidden(true); });
  FormatAndShow();
  // Position 2, before "c", is the first visible place. The new paragraph still goes before the
  // hidden "ab", at 0.
  Caret(2);
  Enter();
  EXPECT_EQ(Text(), u"\rabcd\r");
  // Further in, Enter splits where the caret stands.
  Caret(ParagraphStart(1) + 3);
  Enter();
  // Paragraph 1 starts at 1, so the caret stood at 4, between "c" and "d", and the split happens
  // there.
  EXPECT_EQ(Text(), u"\rabc\rd\r");
}

// A field over ACodeLength characters at APosition showing the AResultLength after them,
// its code hidden: "{CODE}res›".
TdxField* InsertField(TdxPieceTable& AStory, int32_t APosition, int32_t ACodeLength, int32_t AResultLength) {
  // Creating the field adds a brace on each side of the code and an end mark after the result. For
  // "CODEres" at 0 the result therefore starts at 6, past "{CODE}".
  TdxField* field = AStory.CreateField(APosition, APosition + ACodeLength, AResultLength);
  field->SetIsCodeView(false);
  return field;
}

TEST_F(TInsertTextCommandTest, TextTypedAtAFieldsVisibleStartGoesBeforeTheFieldAndItsResultStays) {
  struct TCase {
    const char* Where;
    std::u16string Text;
    bool CodeView;
    int32_t Caret;
    std::u16string Result;
  };
  for (const TCase& c : {// Where the document opens and a click before "r" put the caret.
                         TCase{"result start", u"CODEres tail", false, 6, u"XY{CODE}res\u203A tail\r"},
                         // Home and Ctrl+Home put it before the field.
                         TCase{"document start", u"CODEres tail", false, 0, u"XY{CODE}res\u203A tail\r"},
                         TCase{"after text", u"abCODEres tail", false, 8, u"abXY{CODE}res\u203A tail\r"},
                         // Inside the result, or with the code shown, typing goes where the caret is.
                         TCase{"in the result", u"CODEres tail", false, 7, u"{CODE}rXYes\u203A tail\r"},
                         TCase{"code shown", u"CODEres tail", true, 1, u"{XYCODE}res\u203A tail\r"},
                         TCase{"after the code shown", u"CODEres tail", true, 6, u"{CODE}XYres\u203A tail\r"}}) {
    SCOPED_TRACE(c.Where);
    InModelUpdate(Model(), [&] {
      Story().InsertText(0, c.Text);
      // Overrides the hidden code that InsertField sets, so the same helper serves the cases with
      // the code shown.
      InsertField(Story(), static_cast<int32_t>(c.Text.find(u"CODE")), 4, 3)->SetIsCodeView(c.CodeView);
    });
    FormatAndShow();
    const std::u16string opened = Text();
    Caret(c.Caret);
    Type<TdxInsertTextCommand>(u"X");
    // The second letter checks that the caret stays before the field after the first one. It must
    // follow "X" and not jump back to the result. The single undo below removes both letters.
    Type<TdxInsertTextCommand>(u"Y");
    EXPECT_EQ(Text(), c.Result);
    Undo();
    EXPECT_EQ(Text(), opened);
    Clear();
  }
}

TEST_F(TInsertTextCommandTest, EnterAtAFieldsVisibleStartPutsTheParagraphBeforeTheField) {
  struct TCase {
    const char* Where;
    int32_t Caret;
    std::u16string Result;
  };
  // With "ab" in front the result starts at 2 + 6 = 8. In the second expected text, "r\res" reads
  // as "r", a paragraph mark and "es".
  for (const TCase& c : {TCase{"result start", 8, u"ab\r{CODE}res\u203A tail\r"},
                         TCase{"in the result", 9, u"ab{CODE}r\res\u203A tail\r"}}) {
    SCOPED_TRACE(c.Where);
    InModelUpdate(Model(), [&] {
      Story().InsertText(0, u"abCODEres tail");
      InsertField(Story(), 2, 4, 3);
    });
    FormatAndShow();
    const std::u16string opened = Text();
    Caret(c.Caret);
    Enter();
    EXPECT_EQ(Text(), c.Result);
    Undo();
    EXPECT_EQ(Text(), opened);
    Clear();
  }
}

TEST_F(TInsertTextCommandTest, TextTypedAtTheResultStartOfAFieldThatBeginsAResultGoesBeforeBoth) {
  InModelUpdate(Model(), [&] {
    Story().InsertText(0, u"OUTinnres");
    // The inner field is made first, while "inn" is still at 3. It then reads "{inn}res›", 9
    // characters long, which is the result length passed for the outer field.
    InsertField(Story(), 3, 3, 3);
    InsertField(Story(), 0, 3, 9);
  });
  FormatAndShow();
  ASSERT_EQ(Text(), u"{OUT}{inn}res\u203A\u203A\r");
  // "{OUT}" and "{inn}" take five positions each, so 10 is the start of "res". Both fields begin
  // their visible part there, and the text goes before the outer one, leaving the caret at 1.
  Caret(10);
  Type<TdxInsertTextCommand>(u"X");
  EXPECT_EQ(Text(), u"X{OUT}{inn}res\u203A\u203A\r");
  EXPECT_EQ(Selection().GetEnd(), 1);
}

}  // namespace
}  // namespace velmo::test
