/*
 * Exercises the commands that insert text, paragraphs, pictures, custom objects and fields into a
 * story, and those that delete text and fields. The tests on the shared fixture run a command
 * through ExecuteAsOneStep, which also undoes and redoes it, so what they check afterwards is the
 * redone state and not the first result. Refused calls go through FailureOf, which turns the
 * exception into its message. In the expected texts \r is a paragraph mark, and it takes one log
 * position like any character. The last test runs a chain of commands and compares snapshots of
 * the whole story.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "TestCustomObject.h"
#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace velmo::test;

namespace {

// Catches EPlatformException only; any other exception leaves this function and fails the test. An
// action that succeeds yields "no failure", so a comparison with an expected message then fails
// with a readable text.
std::u16string FailureOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EPlatformException& E) {
    return E.Message();
  }
  return u"no failure";
}

// GoogleTest builds a new fixture for each test, so each one starts with its own model and an
// empty history.
class PieceTableCommands : public ::testing::Test {
protected:
  TTestSimplePieceTable& Story() { return Model.Main(); }

  // Runs the command and checks that it was one update and one undo step, and that
  // undo takes the story back to what it was; AOutcome checks what the command left
  // before undo and redo replace the objects it made.
  void ExecuteAsOneStep(TdxCustomPieceTableCommand& ACommand, const std::function<void()>& AOutcome = [] {}) {
    const std::u16string before = StoryText(Story());
    // Both counters are compared as differences, because the test's setup may already have made
    // updates and undo steps.
    const int32_t steps = Model.History()->GetCount();
    const int updates = Model.UpdatesBegun;
    ACommand.Execute();
    EXPECT_FALSE(Model.GetIsUpdateLocked());
    EXPECT_EQ(Model.UpdatesBegun, updates + 1);
    EXPECT_EQ(Model.History()->GetCount(), steps + 1);
    ExpectConsistentStory(Story());
    // Runs before the undo, so pointers taken from the command can still be compared with the
    // objects in the story.
    AOutcome();
    const std::u16string after = StoryText(Story());
    Model.Undo();
    EXPECT_EQ(StoryText(Story()), before);
    ExpectConsistentStory(Story());
    Model.Redo();
    EXPECT_EQ(StoryText(Story()), after);
  }

  // Puts an empty image into the model's cache and returns a reference to it. This makes no undo
  // step: the test of bad arguments calls it and still expects an empty history.
  TdxOfficeImageReference Picture() {
    return TdxOfficeImageReference(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
  }

  // The index is the run's present place in the story; an insertion that splits or adds runs
  // shifts the ones behind it.
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }

  TTestSimpleDocumentModel Model;
};

TEST_F(PieceTableCommands, TextAtALogPositionIsOneStepAndReportsItsParagraph) {
  Story().InsertText(0, u"ad");
  // Drops the reports of the setup's insertion, so that the list begins with those of the command.
  Model.Changes.clear();
  TdxPieceTableInsertTextAtLogPositionCommand command(&Story(), 1, u"bc", false);
  ExecuteAsOneStep(command);
  EXPECT_EQ(StoryText(Story()), u"abcd\r");
  const std::vector<TReportedChangeType> expected{{TdxDocumentModelChangeType::InsertText, 0, 2},
                                                  {TdxDocumentModelChangeType::SplitRun, 0, 1},
                                                  {TdxDocumentModelChangeType::InsertText, 0, 3}};
  // Only the first three reports are compared, because the list is read after ExecuteAsOneStep has
  // undone and redone the command as well.
  EXPECT_EQ(std::vector(Model.Changes.begin(), Model.Changes.begin() + 3), expected);
}

// Paragraphs 0 and 1 in the first section, the rest in the second.
class TTwoSectionModel : public TTestSimpleDocumentModel {
public:
  // The document's one section becomes the first; a second one follows it.
  void SplitIntoTwoSections() {
    // Paragraph indices are inclusive at both ends, so the sections hold 0..1 and 2..2 without a
    // gap or an overlap.
    Sections()->GetItem(0)->SetLastParagraphIndex(1);
    TdxCustomSection* second = Sections()->Add(CreateSection());
    second->SetFirstParagraphIndex(2);
    second->SetLastParagraphIndex(2);
  }
};

TEST(PieceTableCommandSections, AnInsertionIntoALaterSectionsLastParagraphReportsFromTheParagraphBefore) {
  TTwoSectionModel model;
  model.Main().InsertPlainText(0, u"a\rb\rc");  // runs a ¶ b ¶ c ¶
  model.SplitIntoTwoSections();
  model.Changes.clear();
  model.Main().InsertText(4, u"x");
  // Position 4 is the start of c, so the runs become a ¶ b ¶ x c ¶. The report runs from 2, which
  // is b, the first run of the paragraph before, to the last mark at 6.
  EXPECT_EQ(model.Changes.front(), (TReportedChangeType{TdxDocumentModelChangeType::InsertText, 2, 6}));
  model.Changes.clear();
  model.Main().InsertText(2, u"y");
  // The runs are now a ¶ y b ¶ x c ¶. This paragraph also ends its section, but that is the first
  // section, so the report covers just its own runs 2..4.
  EXPECT_EQ(model.Changes.front(), (TReportedChangeType{TdxDocumentModelChangeType::InsertText, 2, 4}));
}

TEST_F(PieceTableCommands, TextAtALogPositionQueuesItsRunForTheCharsetSplit) {
  Story().InsertText(0, u"ab");
  Model.FontSubstitution = true;
  // An outer update is held open around the command's own one, so that the queue can be read
  // before the outermost update ends.
  Model.BeginUpdate();
  TdxPieceTableInsertTextAtLogPositionCommand(&Story(), 1, u"x", false).Execute();
  const TdxSortedRunIndexCollection& queue = Model.GetRunIndicesForSplit(&Story());
  ASSERT_EQ(queue.GetCount(), 1);
  // The x splits "ab" into a, x and b, which makes the new text run 1.
  EXPECT_EQ(queue.GetItem(0), 1);
  Model.EndUpdate();
}

TEST_F(PieceTableCommands, PlainTextCutsLinesAtEveryKindOfBreak) {
  struct TCase {
    std::u16string Text;
    std::u16string Story;
    int32_t Paragraphs;
    int32_t TextRuns;
  };
  // \r\n counts as one break but \n\r as two, hence the empty paragraph in the last case. A break
  // at the end of the text also opens a new paragraph: "ab\n" leaves two. Breaks alone make no
  // text run.
  const TCase cases[] = {
      {u"x\r\ny", u"x\ry\r", 2, 2},
      {u"\r\r", u"\r\r\r", 3, 0},
      {u"ab\n", u"ab\r\r", 2, 1},
      {u"a\n\rb", u"a\r\rb\r", 3, 2},
  };
  for (const TCase& c : cases) {
    // A fresh model for each case keeps the expected history count at 1.
    TTestSimpleDocumentModel model;
    TdxPieceTableInsertPlainTextAtLogPositionCommand command(&model.Main(), 0, c.Text, false);
    command.Execute();
    EXPECT_EQ(StoryText(model.Main()), c.Story);
    EXPECT_EQ(model.Main().GetParagraphCount(), c.Paragraphs);
    int32_t textRuns = 0;
    // Counts the text runs alone; paragraph marks are runs too, but of another type, as the case
    // with three marks and a count of 0 shows.
    for (int32_t i = 0; i < model.Main().Runs()->GetCount(); ++i)
      textRuns += dynamic_cast<const TdxTextRun*>(model.Main().GetRuns()->GetItem(i)) != nullptr;
    EXPECT_EQ(textRuns, c.TextRuns);
    EXPECT_EQ(model.History()->GetCount(), 1);
    ExpectConsistentStory(model.Main());
  }
}

TEST_F(PieceTableCommands, PlainTextGivesLaterLinesTheFirstLinesFormatting) {
  Story().InsertText(0, u"B");
  Model.BeginUpdate();
  Run(0).GetCharacterProperties()->SetFontBold(true);
  Model.EndUpdate();
  TdxPieceTableInsertPlainTextAtLogPositionCommand command(&Story(), 1, u"x\r\ny", false);
  ExecuteAsOneStep(command);
  ASSERT_EQ(StoryText(Story()), u"Bx\ry\r");
  EXPECT_TRUE(Run(0).GetFontBold());
  // The x extends the bold run of B, so the runs are Bx, ¶, y, ¶. Run 2 is the y of the second
  // line, and run 3 is the story's closing mark, which was there before and stays as it was.
  EXPECT_TRUE(Run(2).GetFontBold());
  EXPECT_FALSE(Run(3).GetFontBold());
}

TEST_F(PieceTableCommands, ParagraphAtALogPositionSplitsItsParagraph) {
  Story().InsertText(0, u"abc");
  TdxPieceTableInsertParagraphAtLogPositionCommand command(&Story(), 1, false);
  ExecuteAsOneStep(command);
  EXPECT_EQ(StoryText(Story()), u"a\rbc\r");
  EXPECT_EQ(Story().GetParagraphCount(), 2);
  // The index is that of the paragraph which was split, not of the new one behind it.
  EXPECT_EQ(command.ParagraphIndex(), 0);
}

TEST_F(PieceTableCommands, InputPositionCommandsUseItsFormattingAndAdvanceIt) {
  Story().InsertText(0, u"ab");
  TdxInputPosition position(&Story());
  position.SetLogPosition(1);
  // Changes only the formatting carried by the position; the text already in the story is not
  // touched.
  position.CharacterFormatting().SetFontBold(true);
  TdxPieceTableInsertTextAtInputPositionCommand text(&Story(), position, u"x", false);
  ExecuteAsOneStep(text);
  EXPECT_EQ(StoryText(Story()), u"axb\r");
  EXPECT_TRUE(Run(1).GetFontBold());
  // The position moves by the length of the text, from 1 to 2, and the undo and redo inside
  // ExecuteAsOneStep do not move it again.
  EXPECT_EQ(position.LogPosition(), 2);

  TdxPieceTableInsertPlainTextAtInputPositionCommand plain(&Story(), position, u"y\nz");
  ExecuteAsOneStep(plain);
  EXPECT_EQ(StoryText(Story()), u"axy\rzb\r");
  // "y\nz" takes three log positions, one of them the paragraph mark, so 2 becomes 5.
  EXPECT_EQ(position.LogPosition(), 5);
  EXPECT_EQ(position.ParagraphIndex(), 1);

  TdxPieceTableInsertParagraphAtInputPositionCommand paragraph(&Story(), position, 5, false);
  ExecuteAsOneStep(paragraph);
  EXPECT_EQ(StoryText(Story()), u"axy\rz\rb\r");
  // The second paragraph is "z" and its new mark. Both must be bold: the mark takes the formatting
  // of the input position just as the text does.
  const TdxSimpleParagraph& second = *Story().GetParagraphs()->GetItem(1);
  EXPECT_TRUE(Run(second.GetLastRunIndex()).GetFontBold());
  EXPECT_TRUE(Run(second.GetFirstRunIndex()).GetFontBold());
}

TEST_F(PieceTableCommands, PictureAtALogPositionIsTheCommandsResult) {
  Story().InsertText(0, u"ab");
  TdxOfficeImageReference picture = Picture();
  TdxPieceTableInsertInlinePictureAtLogPositionCommand command(&Story(), 1, picture, 50, 70, false);
  // The result is compared inside the outcome, while the run in the story is still the one that
  // the first execution made.
  ExecuteAsOneStep(command, [&] { EXPECT_EQ(command.Result(), Story().GetRuns()->GetItem(1)); });
  // The literal is cut in two because b is a hexadecimal digit and would otherwise be read as part
  // of the escape.
  EXPECT_EQ(StoryText(Story()), u"a\xFFFC" u"b\r");
  auto* run = dynamic_cast<TdxInlinePictureRun*>(Story().GetRuns()->GetItem(1));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetImage().Image(), picture.Image());
  // The two scales differ, so exchanging them would be noticed.
  EXPECT_EQ(run->GetScaleX(), 50);
  EXPECT_EQ(run->GetScaleY(), 70);
}

TEST_F(PieceTableCommands, AFieldsCodeIsTheTextAtTheLogPositionUpToTheStoryEnd) {
  struct TCase {
    int32_t LogPosition;
    int32_t Length;
    std::u16string Story;
  };
  // Each case gives a start and a length within "abc". The code goes between the braces and the
  // result, here empty, between } and \x203A. A length of 100 from position 1 is cut to "bc": the
  // closing paragraph mark stays outside the field.
  const TCase cases[] = {{0, 3, u"{abc}\x203A\r"}, {1, 1, u"a{b}\x203A" u"c\r"}, {1, 100, u"a{bc}\x203A\r"}};
  for (const TCase& c : cases) {
    TTestSimpleDocumentModel model;
    model.Main().InsertText(0, u"abc");
    TdxField* field = model.Main().CreateField(c.LogPosition, c.Length);
    EXPECT_EQ(StoryText(model.Main()), c.Story);
    ASSERT_EQ(model.Main().Fields().GetCount(), 1);
    EXPECT_EQ(field, model.Main().Fields().GetItem(0));
    EXPECT_EQ(field->GetResultLength(model.Main()), 0);
    // One step for the text and one for the field, so the single undo below removes the field and
    // keeps "abc".
    EXPECT_EQ(model.History()->GetCount(), 2);
    model.Undo();
    EXPECT_EQ(StoryText(model.Main()), u"abc\r");
    EXPECT_EQ(model.Main().Fields().GetCount(), 0);
  }
}

TEST_F(PieceTableCommands, AFieldWithResultDeletedWithoutItsResultLeavesTheResultText) {
  Story().InsertText(0, u"codres");
  // Starts at position 0 with three characters of code, "cod", followed by three of result, "res".
  TdxPieceTableCreateFieldWithResultCommand create(&Story(), 0, 3, 3, false);
  ExecuteAsOneStep(create, [&] { EXPECT_EQ(create.InsertedField(), Story().Fields().GetItem(0)); });
  ASSERT_EQ(StoryText(Story()), u"{cod}res\x203A\r");
  // Fetched only now, because ExecuteAsOneStep has undone and redone the creation in between.
  TdxField& field = *Story().Fields().GetItem(0);
  EXPECT_EQ(field.GetResultLength(Story()), 3);

  TdxPieceTableDeleteFieldWithoutResultCommand remove(&Story(), field);
  ExecuteAsOneStep(remove);
  EXPECT_EQ(StoryText(Story()), u"res\r");
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  // ExecuteAsOneStep left the deletion redone; this undo must bring back the field together with
  // the extent of its result.
  Model.Undo();
  EXPECT_EQ(Story().Fields().GetCount(), 1);
  EXPECT_EQ(Story().Fields().GetItem(0)->GetResultLength(Story()), 3);
}

TEST_F(PieceTableCommands, ACustomObjectIsOneObjectCharacterWithItsScalesInOneStep) {
  Story().InsertText(0, u"ab");
  const auto object = std::make_shared<TTestCustomObject>();
  TdxPieceTableInsertInlineCustomObjectAtLogPositionCommand command(&Story(), 1, object, 50, 200, false);
  ExecuteAsOneStep(command, [&] {
    EXPECT_EQ(StoryText(Story()), u"a\xFFFC" u"b\r");
    EXPECT_EQ(command.Result(), &Run(1));
  });
  auto* run = dynamic_cast<TdxInlineCustomObjectRun*>(&Run(1));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run, command.Result());  // the redo brought back the same run
  EXPECT_EQ(&run->CustomObject(), object.get());
  EXPECT_EQ(run->GetLength(), 1);
  EXPECT_EQ(run->GetScaleX(), 50);
  EXPECT_EQ(run->GetScaleY(), 200);
  EXPECT_EQ(run->GetOriginalSize(), (TdxSize{300, 200}));
  // The scales are percentages of the original size: 50 % of 300 is 150 and 200 % of 200 is 400.
  EXPECT_EQ(run->GetActualSize(), (TdxSize{150, 400}));
  // The object takes one character of the story but adds nothing to the plain text.
  EXPECT_EQ(run->GetPlainText(Story().TextBuffer()), u"");
  EXPECT_FALSE(run->CanJoinWith(&Run(0)));

  const int32_t steps = Model.History()->GetCount();
  // Works back from the size to the scales: 300 of 300 gives 100 %, 100 of 200 gives 50 %. Both
  // change in one undo step, so a single undo restores the pair.
  run->SetActualSize({300, 100});
  EXPECT_EQ(run->GetScaleX(), 100);
  EXPECT_EQ(run->GetScaleY(), 50);
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  Model.Undo();
  EXPECT_EQ(run->GetScaleX(), 50);
  EXPECT_EQ(run->GetScaleY(), 200);
}

TEST_F(PieceTableCommands, NoCustomObjectIsRefusedBeforeAnyChange) {
  Story().InsertText(0, u"ab");
  const int32_t length = Story().TextBuffer().Length();
  EXPECT_EQ(FailureOf([&] { Story().InsertInlineCustomObject(1, nullptr, 100, 100); }),
            u"'nil' is not a valid value for 'customObject'");
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  // The buffer is checked besides the story text, since a character appended to it without a run
  // would not show in the story.
  EXPECT_EQ(Story().TextBuffer().Length(), length);
  EXPECT_EQ(Model.History()->GetCount(), 1);
}

TEST_F(PieceTableCommands, BadArgumentsAreRefusedBeforeAnyChange) {
  TdxOfficeImageReference picture = Picture();
  // The lambdas only construct the commands and never execute them, so the refusal has to come
  // from the constructors.
  const std::function<void()> commands[] = {
      [&] { TdxPieceTableInsertTextAtLogPositionCommand(&Story(), -1, u"a", false); },
      [&] { TdxPieceTableInsertPlainTextAtLogPositionCommand(&Story(), -1, u"a", false); },
      [&] { TdxPieceTableInsertParagraphAtLogPositionCommand(&Story(), -1, false); },
      [&] { TdxPieceTableInsertInlinePictureAtLogPositionCommand(&Story(), -1, picture, 100, 100, false); },
      [&] { TdxPieceTableDeleteTextCommand(&Story(), -1, 1); },
  };
  for (const auto& command : commands) EXPECT_EQ(FailureOf(command), u"'-1' is not a valid value for 'logPosition'");
  TdxInputPosition position(&Story());
  EXPECT_EQ(FailureOf([&] { TdxPieceTableInsertTextAtLogPositionCommand(&Story(), 0, u"", false); }),
            u"'' is not a valid value for 'text'");
  EXPECT_EQ(FailureOf([&] { TdxPieceTableInsertPlainTextAtInputPositionCommand(&Story(), position, u""); }),
            u"'' is not a valid value for 'text'");
  EXPECT_EQ(Model.History()->GetCount(), 0);
}

// "ab" and its mark: log position 2 is the story's end, 3 lies past it.
TEST_F(PieceTableCommands, APositionPastTheStoryEndIsRefusedAndLeavesTheHistoryWhole) {
  Story().InsertText(0, u"ab");
  const int32_t buffer = Story().TextBuffer().Length();
  TdxOfficeImageReference picture = Picture();
  // A start of 3 is refused even where nothing would be deleted or inserted. In the last call the
  // start is valid, but the end, 1 + 2 = 3, is not, and the message names that end.
  const std::function<void()> calls[] = {
      [&] { Story().InsertText(3, u"x"); },
      [&] { Story().InsertPlainText(3, u"x"); },
      [&] { Story().InsertParagraph(3); },
      [&] { Story().InsertInlinePicture(3, picture, 100, 100); },
      [&] { Story().CreateField(3, 1); },
      [&] { Story().CreateField(3, 4, 1); },
      [&] { Story().ReplaceText(3, 1, u"x"); },
      [&] { Story().ReplaceText(3, 0, u""); },
      [&] { Story().ReplaceText(1, 2, u"x"); },
  };
  for (const auto& call : calls) {
    EXPECT_EQ(FailureOf(call), u"'3' is not a valid value for 'logPosition'");
    EXPECT_EQ(StoryText(Story()), u"ab\r");
    EXPECT_EQ(Story().TextBuffer().Length(), buffer);
    // The one step is the setup's insertion; a refused call must not leave an empty step behind.
    EXPECT_EQ(Model.History()->GetCount(), 1);
    EXPECT_FALSE(Model.GetIsUpdateLocked());
  }
  // The history must still work after the refusals: the undo takes back "ab", and a new insertion
  // is accepted.
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"\r");
  Story().InsertText(0, u"c");
  EXPECT_EQ(StoryText(Story()), u"c\r");
}

// An item that fails at its first execution has changed nothing that undo could take back.
TEST_F(PieceTableCommands, AnItemThatFailsAtItsFirstExecutionIsNotKept) {
  Story().InsertText(0, u"ab");
  Model.BeginUpdate();
  Story().InsertText(2, u"c");
  EXPECT_THROW(Story().SplitTextRun(0, 5, 1), EzaDiveDizuException);
  Model.EndUpdate();
  EXPECT_EQ(StoryText(Story()), u"abc\r");
  // The c was added to the step that already held "ab", and the failed split left nothing in it.
  // One undo therefore empties the story and one redo brings back all three letters.
  ASSERT_EQ(Model.History()->GetCount(), 1);
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"\r");
  Model.Redo();
  EXPECT_EQ(StoryText(Story()), u"abc\r");
}

// Inserts its text and then fails.
class TFailingCommand : public TdxPieceTableInsertTextAtLogPositionCommand {
public:
  using TdxPieceTableInsertTextAtLogPositionCommand::TdxPieceTableInsertTextAtLogPositionCommand;

protected:
  void ExecuteCore() override {
    // The real insertion comes first, so that there is a change to commit when the exception
    // passes through Execute.
    TdxPieceTableInsertTextAtLogPositionCommand::ExecuteCore();
    throw std::runtime_error("failed");
  }
};

TEST_F(PieceTableCommands, AFailingChangeStillEndsTheUpdateAndCommitsWhatItDid) {
  TFailingCommand command(&Story(), 0, u"ab", false);
  EXPECT_THROW(command.Execute(), std::runtime_error);
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  EXPECT_EQ(Model.History()->TransactionLevel(), 0);
  // The report still arrives although the command threw: it covers run 0, the text, and run 1, the
  // mark.
  EXPECT_EQ(Model.Changes.back(), (TReportedChangeType{TdxDocumentModelChangeType::InsertText, 0, 1}));
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"\r");
}

}  // namespace

namespace {

// The story as text with the runs' boldness and kinds, to compare whole states.
std::u16string Snapshot(const TdxSimplePieceTable& AStory) {
  std::u16string result;
  for (int32_t i = 0; i < AStory.Runs()->GetCount(); ++i) {
    const TdxTextRunBase& run = *AStory.GetRuns()->GetItem(i);
    result += (run.GetFontBold() ? u"[b]" : u"[]") + AStory.GetRunNonEmptyText(i);
  }
  // The paragraph count is written as a single character, which reads as a digit only up to 9.
  return result + u"/" + std::u16string(1, char16_t(u'0' + AStory.GetParagraphCount()));
}

TEST_F(PieceTableCommands, ADocumentBuiltByCommandsUndoesToEmptyAndRedoesToTheSameContent) {
  const std::u16string empty = Snapshot(Story());
  TdxInputPosition position(&Story());
  position.CharacterFormatting().SetFontBold(true);
  TdxOfficeImageReference picture = Picture();
  std::vector<std::unique_ptr<TdxCustomPieceTableCommand>> commands;
  commands.push_back(std::make_unique<TdxPieceTableInsertTextAtInputPositionCommand>(&Story(), position, u"Title", false));
  // All commands are built while the story is still empty. A constructor accepts a position past
  // the present end, as 5 is here; the end of the story matters only on execution.
  commands.push_back(std::make_unique<TdxPieceTableInsertParagraphAtLogPositionCommand>(&Story(), 5, false));
  commands.push_back(std::make_unique<TdxPieceTableInsertPlainTextAtLogPositionCommand>(&Story(), 6, u"one two\r\nthree", false));
  commands.push_back(std::make_unique<TdxPieceTableInsertInlinePictureAtLogPositionCommand>(&Story(), 10, picture, 50, 50, false));
  commands.push_back(std::make_unique<TdxPieceTableDeleteTextCommand>(&Story(), 6, 4));
  commands.push_back(std::make_unique<TdxPieceTableCreateFieldCommand>(&Story(), 7, 3, false));
  // The order matters, as each position counts on the commands before it. "Title" and its mark
  // fill 0..5, and "one two" starts at 6. The picture goes to 10, before "two"; deleting four
  // characters from 6 removes "one " and moves "two" to 7..9, which the field then encloses.
  for (auto& command : commands) command->Execute();
  const std::u16string built = Snapshot(Story());
  EXPECT_EQ(built, u"[b]Title[b]\r[]\xFFFC[]{[]two[]}[]\x203A[]\r[]three[]\r/3");
  EXPECT_EQ(Story().Fields().GetCount(), 1);
  // One undo for each command, so the history must be used up exactly when the loop ends.
  for (size_t i = 0; i < commands.size(); ++i) Model.Undo();
  EXPECT_FALSE(Model.History()->GetCanUndo());
  EXPECT_EQ(Snapshot(Story()), empty);
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  for (size_t i = 0; i < commands.size(); ++i) Model.Redo();
  EXPECT_EQ(Snapshot(Story()), built);
  ASSERT_EQ(Story().Fields().GetCount(), 1);
  // The code starts at a run index, not a log position: Title, its mark and the picture are runs 0
  // to 2, and the opening brace is run 3.
  EXPECT_EQ(Story().Fields().GetItem(0)->Code().Start(), 3);
  ExpectConsistentStory(Story());
}

}  // namespace
