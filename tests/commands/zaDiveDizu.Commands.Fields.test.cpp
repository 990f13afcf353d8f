/*
 * Tests the commands that create, insert, update and toggle fields, and those that depend on mail
 * merge data. Stories are written and compared in a compact markup, in which a field is
 * {code|result}; BuildFields turns it into runs and Markup turns the runs back into it. Run and
 * Enabled create a fresh command from its identifier, while commands that need a field code or a
 * name are constructed directly. Undo steps are counted through the history index, so a test can
 * tell one step from several or from none.
 */
#include "commands/zaDiveDizu.Commands.Fields.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "fields/TestFieldStory.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.MergeField.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

using I = TzaDiveDizuCommandId;

class TFieldCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // The field calculator is set up once for the suite, before any test parses or updates a field.
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  TFieldCommandTest() { RegisterFieldCommands(Control); }

  // The command is made by the control from its identifier, so the registration in the constructor
  // is tested along the way. The caret position is invalidated first because tests move the
  // selection between calls.
  void Run(I AId) {
    View->CaretPosition().Invalidate();
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    command->SetCommandSourceType(TdxCommandSourceType::Menu);
    command->Execute();
  }
  bool Enabled(I AId) {
    View->CaretPosition().Invalidate();
    return Control.CreateCommand(AId)->CanExecute();
  }
  // The story with field marks written as "{", "|" and "}".
  std::u16string Markup() {
    // Each field mark becomes one character, just as it takes one position in the story. Offsets
    // in this string can therefore be used as log positions, and some tests do so.
    std::u16string result;
    for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i) {
      const TdxRunBase* run = Story().GetRuns()->GetItem(i);
      if (dynamic_cast<const TdxFieldCodeStartRun*>(run))
        result += u'{';
      else if (dynamic_cast<const TdxFieldCodeEndRun*>(run))
        result += u'|';
      else if (dynamic_cast<const TdxFieldResultEndRun*>(run))
        result += u'}';
      else
        result += Story().GetRunNonEmptyText(i);
    }
    return result;
  }
  TdxField& FieldAt(int32_t AIndex) { return *Story().Fields().GetItem(AIndex); }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
};

TEST_F(TFieldCommandTest, EachCommandAnswersItsIdentifierAndCaption) {
  struct TCase {
    I Id;
    int Number;
    const char16_t* Caption;
  };
  // Rows are compared with the command table by index, so their order has to match the order of
  // FieldCommandClasses.
  const TCase cases[] = {{I::CreateField, 101, u"Create Field"},
                         {I::UpdateField, 102, u"Update Field"},
                         {I::ToggleFieldCodes, 103, u"Toggle Field Codes"},
                         {I::ShowInsertMergeFieldForm, 104, u"Insert Merge Field"},
                         {I::ToggleViewMergedData, 105, u"View Merged Data"},
                         {I::ShowAllFieldCodes, 106, u"Show All Field Codes"},
                         {I::ShowAllFieldResults, 107, u"Show All Field Results"},
                         {I::InsertPageNumberField, 150, u"Page Number"},
                         {I::InsertPageCountField, 151, u"Page Count"},
                         {I::InsertMailMergeField, 158, u"Insert Merge Field"},
                         {I::UpdateFields, 279, u"Update Fields"}};
  // An assertion that stops the test, because the loop below indexes both arrays with the same
  // counter.
  ASSERT_EQ(FieldCommandClasses().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(static_cast<int>(FieldCommandClasses()[i]->Id()), cases[i].Number);
    EXPECT_EQ(Control.CreateCommand(cases[i].Id)->GetObjectMenuCaption(), cases[i].Caption) << cases[i].Number;
  }
  // This command has no row in the table, so its caption is checked on a directly built object.
  EXPECT_EQ(TdxInsertFieldCommand(&Control).GetObjectMenuCaption(), u"InsertField");
}

TEST_F(TFieldCommandTest, CreateFieldWithAnEmptySelectionMakesTwoSpacesTheCodeWithTheCaretBetween) {
  SetParagraphs({u"ab"});
  Caret(1);
  Run(I::CreateField);
  EXPECT_EQ(Markup(), u"a{  |}b\r");
  // In "a{  |}b" the brace is at 1 and the two spaces at 2 and 3, so caret position 3 lies between
  // the spaces, ready for typing the code.
  EXPECT_EQ(Selection().GetStart(), 3);
  EXPECT_EQ(Selection().GetEnd(), 3);
  Undo();
  EXPECT_EQ(Markup(), u"ab\r") << "one undo step";
}

TEST_F(TFieldCommandTest, CreateFieldMakesTheSelectedWordTheCodeWithTheCaretBeforeItsFirstLetter) {
  SetParagraphs({u"x PAGE y"});
  Select(6, 2);  // a backward selection of "PAGE"
  Run(I::CreateField);
  EXPECT_EQ(Markup(), u"x {PAGE|} y\r");
  // The opening mark takes position 2, which moves "P" to 3. The caret goes there whichever way
  // the word was selected.
  EXPECT_EQ(Selection().GetStart(), 3);
  EXPECT_EQ(Selection().GetEnd(), 3);
}

TEST_F(TFieldCommandTest, PageNumberAndPageCountAreDisabledInTheMainText) {
  SetParagraphs({u"text"});
  Caret(0);
  EXPECT_FALSE(Enabled(I::InsertPageNumberField));
  EXPECT_FALSE(Enabled(I::InsertPageCountField));
}

TEST_F(TFieldCommandTest, MergeFieldCodesQuoteNamesThatWouldNotReadBackAsOneWord) {
  struct TCase {
    std::u16string Name, Code;
  };
  // A plain word stays bare. A space, tab, quote or backslash calls for quotation marks, and a
  // quote inside them is escaped with a backslash. A backslash at the end is doubled, or it would
  // escape the closing quote, while one in the middle stays single. The name \b is quoted because
  // it would otherwise read as a switch.
  const TCase cases[] = {{u"Name", u"MERGEFIELD Name"},
                         {u"First Name", u"MERGEFIELD \"First Name\""},
                         {u"Tab\tName", u"MERGEFIELD \"Tab\tName\""},
                         {u"Say \"Hi\"", u"MERGEFIELD \"Say \\\"Hi\\\"\""},
                         {u"C:\\dir\\", u"MERGEFIELD \"C:\\dir\\\\\""},
                         {u"\\b", u"MERGEFIELD \"\\b\""}};
  for (const TCase& c : cases) EXPECT_EQ(MergeFieldCode(c.Name), c.Code);
}

TEST_F(TFieldCommandTest, AMergeFieldIsInsertedWithSpacesAroundItsCodeAndReadsBackAsItsOneName) {
  for (const std::u16string name : {u"Name", u"First Name", u"Say \"Hi\"", u"back\\slash\\", u"\\f x"}) {
    SetParagraphs({u""});
    Caret(0);
    TdxInsertMergeFieldCommand command(&Control, name);
    command.Execute();
    ASSERT_EQ(Story().Fields().GetCount(), 1);
    // The compared length is the code plus two characters on each side: the opening mark and a
    // space before it, a space and the separator after it.
    EXPECT_EQ(Markup().substr(0, 2 + MergeFieldCode(name).size() + 2), u"{ " + MergeFieldCode(name) + u" |");
    TdxFieldCalculatorService service;
    // Parsing the inserted field again closes the circle: whatever quoting was applied, the parser
    // must return the name unchanged.
    const TdxCalculatedFieldPtr parsed = service.ParseField(Story(), FieldAt(0));
    const auto* mergeField = dynamic_cast<const TdxMergefieldField*>(parsed.get());
    ASSERT_NE(mergeField, nullptr);
    EXPECT_EQ(mergeField->GetDataFieldName(), name);
    Clear();
  }
}

// Not into the result, which the field's next update would replace.
TEST_F(TFieldCommandTest, AFieldInsertedAtTheVisibleStartOfAnotherGoesBeforeIt) {
  InModelUpdate(Model(), [&] {
    // The code runs from 0 to 4 and the result takes the next 3 characters, which gives
    // {CODE|res}.
    Story().InsertText(0, u"CODEres");
    Story().CreateField(0, 4, 3)->SetIsCodeView(false);
  });
  FormatAndShow();
  // With the marks counted, "r" is at position 6, the first visible character because the code is
  // hidden.
  Caret(6);
  TdxInsertFieldCommand command(&Control);
  command.SetFieldCode(u"= 2+3");
  command.Execute();
  EXPECT_EQ(Markup(), u"{ = 2+3 |}{CODE|res}\r");
}

TEST_F(TFieldCommandTest, TheInsertMergeFieldDialogsValueNamesTheField) {
  SetParagraphs({u""});
  Caret(0);
  // The name given here must lose to the value in the state; finding "Ignored" in the story would
  // mean that the dialog's answer was dropped.
  TdxInsertMergeFieldCommand command(&Control, u"Ignored");
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  // The cast to a reference throws if the command's default state cannot carry a string.
  dynamic_cast<IdxValueBasedCommandUIState<std::u16string>&>(*state).SetValue(u"City");
  command.UpdateUIState(state.Get());
  ASSERT_TRUE(state->GetEnabled());
  command.ForceExecute(state.Get());
  EXPECT_EQ(Markup().substr(0, 19), u"{ MERGEFIELD City |");
}

TEST_F(TFieldCommandTest, UpdateFieldsOverThreeTopLevelFieldsUpdatesAllThreeInOnePass) {
  SetParagraphs({u""});
  BuildFields(Story(), u"a{ SEQ a |x}b{ IF {SEQ b|y} = 1 \"one\" \"two\" |z}c{ SEQ a |w}d");
  FormatAndShow();
  const int32_t steps = UndoSteps();
  Select(0, Story().GetDocumentEndLogPosition());
  Run(I::UpdateFields);
  const std::u16string updated = Markup();
  // The first SEQ a gives 1 and the last one 2, so the counter runs through the document in order.
  // The inner SEQ b becomes 1 before its IF is evaluated, which makes the condition 1 = 1 true and
  // picks "one".
  EXPECT_EQ(updated, u"a{ SEQ a |1}b{ IF {SEQ b|1} = 1 \"one\" \"two\" |one}c{ SEQ a |2}d\r")
      << "the nested field through its holder, the numbering in document order";
  // Three top-level fields and a nested one are updated, yet the history grows by one step, so a
  // single Undo restores all the old results.
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  EXPECT_EQ(Markup(), u"a{ SEQ a |x}b{ IF {SEQ b|y} = 1 \"one\" \"two\" |z}c{ SEQ a |w}d\r");
}

TEST_F(TFieldCommandTest, UpdateFieldsTakesTheFieldsEndingInTheSelection) {
  SetParagraphs({u""});
  BuildFields(Story(), u"a{ SEQ a |x}b{ SEQ a |y}c{ SEQ a |z}d");
  FormatAndShow();
  // From inside the first field's result to just after the second field.
  const int32_t secondEnd = Markup().find(u"y}") + 2;
  // The selection runs from 10, at "x", to 24, just after the second closing mark. The first field
  // begins before the selection but ends inside it, and that is enough for it to be updated.
  Select(Markup().find(u"x"), secondEnd);
  Run(I::UpdateFields);
  EXPECT_EQ(Markup(), u"a{ SEQ a |1}b{ SEQ a |2}c{ SEQ a |z}d\r") << "the third is beyond the selection";
}

TEST_F(TFieldCommandTest, UpdateFieldsWithoutAFieldDoesNothing) {
  SetParagraphs({u"plain"});
  const int32_t steps = UndoSteps();
  Select(0, 3);
  Run(I::UpdateFields);
  // An update that finds no field must not leave an empty step in the history.
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Markup(), u"plain\r");
}

TEST_F(TFieldCommandTest, UpdateFieldAndToggleFieldCodesWorkOnTheFieldAtTheCaret) {
  SetParagraphs({u""});
  BuildFields(Story(), u"a{ SEQ a |x}b");
  FormatAndShow();
  Caret(10);  // in the result
  Run(I::UpdateField);
  EXPECT_EQ(Markup(), u"a{ SEQ a |1}b\r");
  EXPECT_FALSE(FieldAt(0).GetIsCodeView());
  Run(I::ToggleFieldCodes);
  EXPECT_TRUE(FieldAt(0).GetIsCodeView());
  // Outside any field both are enabled and do nothing.
  Caret(0);
  EXPECT_TRUE(Enabled(I::ToggleFieldCodes));
  Run(I::ToggleFieldCodes);
  EXPECT_TRUE(FieldAt(0).GetIsCodeView());
}

TEST_F(TFieldCommandTest, ShowAllFieldCodesThenResultsSwitchesEveryFieldOfEveryStory) {
  SetParagraphs({u""});
  BuildFields(Story(), u"{ = 1 |1}{ = 2 |2}");
  // The header has to be added to the section before its piece table can be fetched. It provides a
  // second story, so the test can tell a switch of the whole document from one of the main text.
  TdxPieceTable& header = [&]() -> TdxPieceTable& {
    TdxSection& section = *Model().GetSections()->GetItem(0);
    InModelUpdate(Model(), [&] { section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd); });
    return *static_cast<TdxPieceTable*>(section.Headers().GetObjectCore(TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  }();
  BuildFields(header, u"{ PAGE |1}");
  FormatAndShow();
  // True when the header's field and all fields of the main text are in the requested view; one
  // field left behind makes it false.
  auto allShow = [&](bool ACodes) {
    bool result = header.Fields().GetItem(0)->GetIsCodeView() == ACodes;
    for (int32_t i = 0; i < Story().Fields().GetCount(); ++i) result &= FieldAt(i).GetIsCodeView() == ACodes;
    return result;
  };
  Run(I::ShowAllFieldCodes);
  EXPECT_TRUE(allShow(true));
  Run(I::ShowAllFieldResults);
  EXPECT_TRUE(allShow(false));
}

TEST_F(TFieldCommandTest, MergeDataCommandsWaitForReadyData) {
  SetParagraphs({u""});
  EXPECT_FALSE(Enabled(I::ShowInsertMergeFieldForm));
  EXPECT_FALSE(Enabled(I::ToggleViewMergedData));
  // Inserting a merge field does not depend on a data source, unlike the form and the merged data
  // view above.
  EXPECT_TRUE(Enabled(I::InsertMailMergeField));
  EXPECT_TRUE(Enabled(I::CreateField));
  Control.SetReadOnly(true);
  EXPECT_FALSE(Enabled(I::CreateField));
  EXPECT_FALSE(Enabled(I::UpdateFields));
  // Switching all fields to their results changes the view and not the text, so it stays available
  // in a read-only control.
  EXPECT_TRUE(Enabled(I::ShowAllFieldResults));
}

TEST_F(TFieldCommandTest, WithReadyDataTheFormOpensAndMergedDataIsShownAndHidden) {
  SetParagraphs({u""});
  TdxCsvMailMergeDataSource data;
  // The semicolon is the separator; the first line names the fields and the second is the one
  // record.
  data.OpenText(u"Name;City\r\nEva;Brno\r\n", u';');
  Model().MailMergeOptions().SetDataSource(&data);
  ASSERT_TRUE(Enabled(I::ShowInsertMergeFieldForm));
  Run(I::ShowInsertMergeFieldForm);
  // The test control records the request for a form, so there is no window to answer.
  ASSERT_EQ(Control.FormRequests.size(), 1u);
  EXPECT_EQ(Control.FormRequests[0].Form, TTestForm::InsertMergeField);
  // A new command and state are made for each query, so the answer comes from the control's
  // current option and not from an earlier state.
  auto checked = [&] {
    TdxToggleViewMergedDataCommand command(&Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    EXPECT_TRUE(state->GetEnabled());
    return state->GetChecked();
  };
  EXPECT_FALSE(checked());
  Run(I::ToggleViewMergedData);
  EXPECT_TRUE(Control.GetOptions()->GetMailMerge()->ViewMergedData());
  EXPECT_TRUE(checked());
  Run(I::ToggleViewMergedData);
  EXPECT_FALSE(checked());
  // The model was given the address of a local object, so it is detached before that object goes
  // out of scope.
  Model().MailMergeOptions().SetDataSource(nullptr);
}

}  // namespace
}  // namespace velmo::test
