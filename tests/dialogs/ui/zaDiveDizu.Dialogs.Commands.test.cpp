#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "platform/Platform.Exceptions.h"

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using Id = TzaDiveDizuCommandId;
using O = TzaDiveDizuUsedParagraphFormattingOption;

class DialogCommandsTest : public TCustomControlTest {
protected:
  // Two paragraphs, both selected.
  void SetTwoParagraphs() {
    SetText(u"First\r\nSecond");
    ASSERT_EQ(MainStory().GetParagraphCount(), 2);
    Select(0, MainStory().GetParagraphs()->GetItem(1)->GetEndLogPosition());
  }
  TdxParagraph& ParagraphAt(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(AIndex));
  }
  template <class TCommand>
  TdxCommandUIStateReference StateOf() {
    TCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state;
  }
  int32_t Centimeters(float AValue) {
    return static_cast<int32_t>(Model().UnitConverter().CentimetersToModelUnitsF(AValue));
  }
};

// ---- the family ----

TEST(DialogCommandClassesTest, EachRowHasItsIdentifierTextsImageAndModality) {
  struct TRow {
    Id Identifier;
    const char16_t* Caption;
    const char16_t* Description;
    const char16_t* Image;
    bool Modal;
  };
  const TRow expected[]{
      {Id::ShowParagraphForm, u"P&aragraph...", u"Show the Paragraph dialog box.", u"Format\\LineSpacingOptions.png",
       true},
      {Id::Find, u"Find", u"Find text in the document.", u"Find\\Find.png", false},
      {Id::Replace, u"Replace", u"Replace text in the document.", u"Format\\Replace.png", false},
      {Id::ShowRangeEditingPermissionsForm, u"Range Editing Permissions",
       u"Grant user permissions to edit the selected part of the document.", u"DiveDizu\\EditRangePermission.png",
       true},
  };
  const std::span<const TdxControlCommandClass* const> classes = DialogCommandClasses();
  ASSERT_EQ(classes.size(), std::size(expected));
  for (size_t i = 0; i < classes.size(); ++i) {
    const TdxControlCommandClass& commandClass = *classes[i];
    const TRow& row = expected[i];
    EXPECT_EQ(commandClass.Id(), row.Identifier);
    EXPECT_EQ(commandClass.GetMenuCaption(), row.Caption);
    EXPECT_EQ(commandClass.GetDescription(), row.Description);
    EXPECT_EQ(commandClass.GetImageName(), row.Image);
    EXPECT_EQ(commandClass.Create(nullptr)->GetShowsModalDialog(), row.Modal)
        << std::string(row.Image, row.Image + 6);
  }
}

// ---- enabling ----

TEST_F(DialogCommandsTest, FindStaysEnabledInAReadOnlyControlAndReplaceDoesNot) {
  struct TCase {
    bool ReadOnly;
    bool Find;
    bool Replace;
  };
  for (const TCase test : {TCase{false, true, true}, TCase{true, true, false}}) {
    Control->SetReadOnly(test.ReadOnly);
    EXPECT_EQ(StateOf<TdxFindCommand>()->GetEnabled(), test.Find) << test.ReadOnly;
    EXPECT_EQ(StateOf<TdxReplaceCommand>()->GetEnabled(), test.Replace) << test.ReadOnly;
    EXPECT_TRUE(StateOf<TdxReplaceCommand>()->GetVisible());
  }
}

TEST_F(DialogCommandsTest, RangeEditingPermissionsOnlyWithoutEnforcedProtectionOnAnEditableControl) {
  EXPECT_TRUE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetEnabled());
  Control->SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetEnabled());
  Control->SetReadOnly(false);
  TdxDocumentProtection::EnforceDocumentProtection(Model(), u"");
  EXPECT_FALSE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetVisible());
}

TEST_F(DialogCommandsTest, TheParagraphCommandFollowsTheCapabilityAndTheReadOnlyState) {
  SetTwoParagraphs();
  EXPECT_TRUE(StateOf<TdxShowParagraphFormCommand>()->GetEnabled());
  Model().GetDocumentCapabilities()->SetParagraphFormatting(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxShowParagraphFormCommand>()->GetEnabled());
  Model().GetDocumentCapabilities()->SetParagraphFormatting(TdxDocumentCapability::Default);
  Control->SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxShowParagraphFormCommand>()->GetEnabled());
}

// ---- find and replace ----

TEST_F(DialogCommandsTest, FindAndReplaceOpenTheirPagesOfTheSearchDialog) {
  std::vector<TdxSearchFormActivePage> pages;
  Control->OnSearchFormShowing = [&](void*, TdxSearchFormShowingEventArgs& AArgs) {
    pages.push_back(AArgs.ControllerParameters().Values);
    AArgs.SetHandled(true);
  };
  TdxFindCommand(Control).Execute();
  TdxReplaceCommand(Control).Execute();
  EXPECT_EQ(pages, (std::vector<TdxSearchFormActivePage>{TdxSearchFormActivePage::Find,
                                                          TdxSearchFormActivePage::Replace}));
}

// ---- paragraph ----

TEST_F(DialogCommandsTest, DifferentLeftIndentsReachTheDialogAsAClearedUseBit) {
  SetTwoParagraphs();
  InUpdate(Model(), [&] {
    ParagraphAt(0).SetLeftIndent(Centimeters(1));
    ParagraphAt(1).SetLeftIndent(Centimeters(2));
  });
  std::vector<bool> leftIndentUsed;
  std::vector<bool> rightIndentUsed;
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    const TdxMergedParagraphProperties& values = AArgs.ControllerParameters().Values;
    leftIndentUsed.push_back(values.Options().GetValue(O::UseLeftIndent));
    rightIndentUsed.push_back(values.Options().GetValue(O::UseRightIndent));
    AArgs.SetHandled(true);
  };
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_EQ(leftIndentUsed, std::vector<bool>{false});
  EXPECT_EQ(rightIndentUsed, std::vector<bool>{true});
}

// The host types 1 cm: both paragraphs take it in one step; the right indent, uniform
// and untouched, stays their style's.
TEST_F(DialogCommandsTest, AConfirmedIndentAppliesToBothParagraphsAsOneUndoStep) {
  SetTwoParagraphs();
  InUpdate(Model(), [&] {
    ParagraphAt(0).SetLeftIndent(Centimeters(2));
    ParagraphAt(1).SetLeftIndent(Centimeters(3));
  });
  const int32_t oneCentimeter = Centimeters(1);
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    TdxMergedParagraphProperties& values = AArgs.ControllerParameters().Values;
    values.Info().SetLeftIndent(oneCentimeter);
    values.Options().SetValue(O::UseLeftIndent, true);
    values.Options().SetValue(O::UseRightIndent, false);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TdxDocumentHistory& history = *Model().History();
  const int32_t steps = history.GetCount();
  TdxShowParagraphFormCommand(Control).Execute();
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ParagraphAt(i).GetLeftIndent(), oneCentimeter);
    EXPECT_FALSE(ParagraphAt(i).GetParagraphProperties()->GetUseRightIndent());
  }
  EXPECT_EQ(history.GetCount(), steps + 1);
  history.Undo();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), Centimeters(2));
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), Centimeters(3));
}

TEST_F(DialogCommandsTest, ACancelledParagraphDialogChangesNothing) {
  SetTwoParagraphs();
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    AArgs.ControllerParameters().Values.Info().SetLeftIndent(Centimeters(1));
    AArgs.SetHandled(true);
  };
  const int32_t steps = Model().History()->GetCount();
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), 0);
  EXPECT_EQ(Model().History()->GetCount(), steps);
}

TEST_F(DialogCommandsTest, ACallbackWithAForeignDatumRaisesTheInternalError) {
  SetTwoParagraphs();
  TdxShowParagraphFormCommand command(Control);
  TdxCommandUIStateReference foreign(new TdxDefaultCommandUIState());
  const TdxMergedParagraphProperties properties(TdxParagraphFormattingInfo{}, TdxParagraphFormattingOptions{});
  try {
    command.ShowParagraphFormCallback(properties, foreign.Get());
    ADD_FAILURE() << "no error";
  } catch (const EPlatformException& AError) {
    EXPECT_EQ(AError.Message(), u"An internal error occurred");
  }
}

}  // namespace
}  // namespace velmo::test
