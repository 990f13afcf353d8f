/*
 * Checks how field codes are rewritten, at two levels. The table of contents controller reads a
 * field's switches into settings and writes changed settings back, while the instruction
 * controller beneath collects switch, argument and type changes and touches the code only in
 * ApplyDeferredActions. The tests build a field with MakeField, make edits, then compare the code
 * text, a fresh parse and the history count. The escaping functions, which decide when an argument
 * needs quotes, are tested without a document.
 */
#include "dialogs/zaDiveDizu.Dialogs.InstructionController.h"

#include "dialogs/ui/TocFieldTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.TableOfContents.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <functional>

namespace velmo::test {
namespace {

using TEdit = std::function<void(TdxTableOfContentsFormController&)>;

// Offers both routes to a field: ApplyDialog for the settings of the dialog, and Editor for single
// switches and arguments.
class InstructionControllerTest : public TTocFieldTest {
protected:
  // The controller reads the field when constructed, so each call starts from the current code and
  // keeps nothing from an earlier one.
  void ApplyDialog(const TEdit& AEdit) {
    TdxTableOfContentsFormController controller(TdxTOCFormControllerParameters(Control, &Field()));
    AEdit(controller);
    controller.ApplyChanges();
  }
  // Parses the field anew for each editor, so call it after the code has taken its final form;
  // pending changes belong to that one editor.
  TdxInstructionController Editor() { return TdxInstructionController(MainStory(), Field(), Parse()); }
};

TEST(FieldArgumentEscapingTest, QuotesOnlyWhatHoldsASpaceABackslashOrAQuote) {
  struct TCase {
    const char16_t* Argument;
    bool Trim;
    const char16_t* Expected;
  };
  // A space, backslash or quote left after trimming forces quotes, and inside them backslashes and
  // quotes get a backslash of their own. So " 1-3 " is trimmed to 1-3 and stays bare, while a\b
  // becomes "a\\b".
  const TCase cases[]{{u"1-3", true, u"1-3"},           {u" 1-3 ", true, u"1-3"},
                      {u" ", false, u"\" \""},          {u" ", true, u""},
                      {u"a b", true, u"\"a b\""},       {u"a\\b", true, u"\"a\\\\b\""},
                      {u"say \"x\"", true, u"\"say \\\"x\\\"\""}, {u"", true, u""}};
  for (const TCase& test : cases) EXPECT_EQ(EscapeFieldArgument(test.Argument, test.Trim), test.Expected);
  // The backslash put before a bracket is itself escaped by the argument rule.
  EXPECT_EQ(EscapeFieldName(u"A(1)"), u"\"A\\\\(1\\\\)\"");
  EXPECT_EQ(EscapeFieldName(u"PLAIN"), u"PLAIN");
}

// What the dialog writes: every code parses again into the switches it set.
TEST_F(InstructionControllerTest, TheDialogsChoicesRewriteTheSwitchesInPlace) {
  struct TCase {
    const char16_t* Code;
    TEdit Edit;
    const char16_t* Expected;
  };
  // A changed level count is written as a range from 1, so 4 becomes 1-4, without quotes because
  // it holds no space. Hiding page numbers adds \n, and giving up right alignment adds \p with a
  // quoted space. Switches already there keep their place and new ones go to the end, as \h does
  // after \z.
  const TCase cases[]{
      {u"TOC \\o \"1-3\" \\h \\z \\u", [](auto& AController) { AController.SetUseHyperlinks(false); },
       u"TOC \\o 1-3 \\z \\u"},
      {u"TOC \\o \"1-3\" \\h", [](auto& AController) { AController.SetShowPageNumbers(false); },
       u"TOC \\o 1-3 \\h \\n"},
      {u"TOC \\o \"1-3\" \\h", [](auto& AController) { AController.SetRightAlignPageNumbers(false); },
       u"TOC \\o 1-3 \\h \\p \" \""},
      {u"TOC \\o \"1-3\" \\h", [](auto& AController) { AController.SetShowLevels(4); }, u"TOC \\o 1-4 \\h"},
      {u"TOC \\o \"1-3\" \\h", [](auto& AController) { AController.SetShowLevels(9); }, u"TOC \\o 1-9 \\h"},
      {u"TOC \\h \\n \\p \"-\"",
       [](auto& AController) {
         // Both settings are stored as switches that turn something off, so setting them to true
         // removes \n and \p instead of adding anything.
         AController.SetShowPageNumbers(true);
         AController.SetRightAlignPageNumbers(true);
       },
       u"TOC \\h"},
      {u"TOC \\z", [](auto& AController) { AController.SetUseHyperlinks(true); }, u"TOC \\z \\h"},
      // Ranges the user did not touch stay as they are.
      {u"TOC \\h", [](auto&) {}, u"TOC \\h"},
      {u"TOC \\o \"2-4\" \\h", [](auto&) {}, u"TOC \\o \"2-4\" \\h"},
      {u"TOC \\o \"2-4\" \\h", [](auto& AController) { AController.SetShowLevels(5); }, u"TOC \\o 1-5 \\h"},
  };
  for (const TCase& test : cases) {
    MakeField(test.Code);
    const TdxString before = CodeText();
    ASSERT_EQ(before, test.Code);
    // Built from the old code and edited but never applied, it serves as the reference for the
    // settings that must be read back from the new code.
    TdxTableOfContentsFormController expected(TdxTOCFormControllerParameters(Control, &Field()));
    test.Edit(expected);
    ApplyDialog(test.Edit);
    EXPECT_EQ(CodeText(), test.Expected) << std::u16string(test.Code).size();
    const TdxTableOfContentsFormController reread(TdxTOCFormControllerParameters(Control, &Field()));
    EXPECT_EQ(reread.ShowPageNumbers(), expected.ShowPageNumbers());
    EXPECT_EQ(reread.RightAlignPageNumbers(), expected.RightAlignPageNumbers());
    EXPECT_EQ(reread.UseHyperlinks(), expected.UseHyperlinks());
    // Zero levels means there is no \o switch to compare. Unchanged codes are left out because
    // "2-4" counts as 3 levels, and the line below would then expect 1-3 where 2-4 rightly stays.
    if (expected.ShowLevels() != 0 && test.Expected != before) {
      // Builds the digit by adding to the character 0, which works for levels 1 to 9 only.
      EXPECT_EQ(Parse()->Switches().GetString(u"o").value_or(u""), u"1-" + std::u16string(1, u'0' + expected.ShowLevels()));
    }
  }
}

TEST_F(InstructionControllerTest, TheReadSettingsFollowTheSwitches) {
  struct TCase {
    const char16_t* Code;
    bool ShowPageNumbers;
    bool RightAlign;
    bool Hyperlinks;
    int32_t Levels;
  };
  // \n hides the page numbers, and \p with a separator such as "-" ends right alignment. The level
  // setting is a count, not the upper bound, so 2-4 gives 3.
  const TCase cases[]{{u"TOC \\o \"1-3\" \\h \\z \\u", true, true, true, 3},
                      {u"TOC \\n \\p \"-\"", false, false, false, 0},
                      {u"TOC \\o \"2-4\" \\p \"\"", true, true, false, 3}};
  for (const TCase& test : cases) {
    MakeField(test.Code);
    const TdxTableOfContentsFormController controller(TdxTOCFormControllerParameters(Control, &Field()));
    EXPECT_EQ(controller.ShowPageNumbers(), test.ShowPageNumbers) << test.Levels;
    EXPECT_EQ(controller.RightAlignPageNumbers(), test.RightAlign) << test.Levels;
    EXPECT_EQ(controller.UseHyperlinks(), test.Hyperlinks) << test.Levels;
    EXPECT_EQ(controller.ShowLevels(), test.Levels);
  }
}

TEST_F(InstructionControllerTest, ASwitchSetAndRemovedBeforeApplyingLeavesTheCodeAndTheHistoryAlone) {
  MakeField(u"TOC \\h");
  const int32_t steps = Model().History()->GetCount();
  TdxInstructionController editor = Editor();
  // The editor answers from its pending changes, so x counts as contained before anything is
  // written, and removing it again cancels the addition.
  editor.SetSwitch(u"x");
  EXPECT_TRUE(editor.ContainsSwitch(u"x"));
  editor.RemoveSwitch(u"x");
  EXPECT_FALSE(editor.ContainsSwitch(u"x"));
  // h is in the code already, so its removal is recorded as pending; setting it again withdraws
  // that. With nothing pending at the end, applying adds no history step.
  editor.RemoveSwitch(u"h");
  EXPECT_TRUE(editor.IsSwitchRemoving(u"h"));
  EXPECT_FALSE(editor.WillContainSwitch(u"h"));
  editor.SetSwitch(u"h");
  EXPECT_TRUE(editor.WillContainSwitch(u"h"));
  editor.ApplyDeferredActions();
  EXPECT_EQ(CodeText(), u"TOC \\h");
  EXPECT_EQ(Model().History()->GetCount(), steps);
}

TEST_F(InstructionControllerTest, TheLastChangeOfASwitchWins) {
  MakeField(u"TOC \\o \"1-3\"");
  TdxInstructionController editor = Editor();
  // Repeated changes replace the pending one. \o exists and is rewritten in place, while \b is new
  // and goes to the end, in quotes because of its space.
  editor.SetSwitch(u"o", u"1-5");
  editor.SetSwitch(u"o", u"2-6");
  editor.SetSwitch(u"b", u"first");
  editor.SetSwitch(u"b", u"My Mark");
  editor.ApplyDeferredActions();
  EXPECT_EQ(CodeText(), u"TOC \\o 2-6 \\b \"My Mark\"");
  EXPECT_EQ(Parse()->Switches().GetString(u"b").value_or(u""), u"My Mark");
}

TEST_F(InstructionControllerTest, ASecondChangeOfAnArgumentOrOfTheTypeFailsAndNothingIsApplied) {
  MakeField(u"TOC one \\h");
  {
    TdxInstructionController editor = Editor();
    EXPECT_EQ(editor.GetArgumentAsString(0), u"one");
    editor.SetArgument(0, u"two");
    // Unlike a switch, an argument may be changed once per editor. The first change is pending
    // too, so the code is still untouched when the editor goes out of scope.
    EXPECT_THROW(editor.SetArgument(0, u"three"), std::exception);
    EXPECT_EQ(CodeText(), u"TOC one \\h");
  }
  {
    TdxInstructionController editor = Editor();
    EXPECT_EQ(editor.GetFieldType(), u"TOC");
    // Setting the type to its current value still counts as the one permitted change, so the
    // second call throws.
    editor.UpdateFieldType(u"TOC");
    EXPECT_THROW(editor.UpdateFieldType(u"TOC"), std::exception);
    EXPECT_EQ(CodeText(), u"TOC one \\h");
  }
  TdxInstructionController editor = Editor();
  // Argument 0 exists and is replaced where it stands. Argument 1 does not, so it is appended
  // after the last switch.
  editor.SetArgument(0, u"two words");
  editor.SetArgument(1, u"extra");
  editor.ApplyDeferredActions();
  EXPECT_EQ(CodeText(), u"TOC \"two words\" \\h extra");
}

// Rich content as a switch's argument: as it is, or as the result of a field of its own
// that updates never touch.
TEST_F(InstructionControllerTest, ADocumentBecomesASwitchArgumentPlainOrWrappedIntoAField) {
  for (const bool wrap : {false, true}) {
    MakeField(u"TOC \\h");
    auto content = std::make_shared<TdxDocumentModel>();
    content->GetPieceTable()->InsertPlainText(0, u"Rich");
    TdxInstructionController editor = Editor();
    editor.SetSwitch(u"b", content, wrap);
    editor.SetSuppressFieldsUpdateAfterUpdateInstruction(true);
    editor.ApplyDeferredActions();
    // When wrapped, the nested field's own code stands between the switch and the text, so only
    // the two ends can be checked the same way for both cases.
    EXPECT_TRUE(CodeText().starts_with(u"TOC \\h \\b ")) << wrap;
    EXPECT_TRUE(CodeText().ends_with(u"Rich")) << wrap;
    EXPECT_EQ(Parse()->Switches().GetString(u"b").value_or(u""), u"Rich") << wrap;
    EXPECT_EQ(MainStory().Fields().GetCount(), wrap ? 2 : 1);
    if (!wrap) {
      EXPECT_EQ(CodeText(), u"TOC \\h \\b Rich");
    } else {
      // The test does not rely on the order of the field list: of the two fields, it takes the one
      // that is not the outer field.
      const TdxField* nested = MainStory().Fields().GetItem(0);
      if (nested == &Field()) nested = MainStory().Fields().GetItem(1);
      EXPECT_TRUE(nested->DisableUpdate());
      EXPECT_EQ(nested->GetParent(), &Field());
      // The result is the four characters of "Rich" and nothing else.
      EXPECT_EQ(nested->GetResultLength(MainStory()), 4);
    }
  }
}

TEST_F(InstructionControllerTest, ApplyingIsOneUndoStep) {
  MakeField(u"TOC \\o \"1-3\" \\h \\z \\u");
  const int32_t steps = Model().History()->GetCount();
  ApplyDialog([](auto& AController) {
    AController.SetUseHyperlinks(false);
    AController.SetShowPageNumbers(false);
    AController.SetShowLevels(2);
  });
  // Three settings change together: \h goes, \o is rewritten where it stands and \n is appended.
  // One undo must restore all of it, down to the quotes around 1-3.
  EXPECT_EQ(CodeText(), u"TOC \\o 1-2 \\z \\u \\n");
  EXPECT_EQ(Model().History()->GetCount(), steps + 1);
  Model().History()->Undo();
  EXPECT_EQ(CodeText(), u"TOC \\o \"1-3\" \\h \\z \\u");
}

}  // namespace
}  // namespace velmo::test
