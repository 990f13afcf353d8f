/*
 * Runs the view commands against a control and checks what they leave behind in the zoom, the
 * ruler options, the active view, the selection and the document properties. The fixture registers
 * the commands, and its helpers then create a fresh command by identifier for each call, so one
 * step reaches the next only through the control, its view and its model. Run executes without a
 * value, RunWithValue carries one in through a UI state, and StateOf and ValueOf read a state back
 * out. Rows of a table share one fixture, so a row starts from whatever the row before left and
 * did not reset.
 */
#include "commands/zaDiveDizu.Commands.View.h"

#include "FormattingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class TViewCommandTest : public ::testing::Test, public TFormattingCommandTestBase {
protected:
  // The base classes are constructed before this body runs, so Control can already be used here.
  TViewCommandTest() { RegisterViewCommands(Control); }

  TzaDiveDizuBehaviorOptions& Behavior() { return *Control.GetOptions()->GetBehavior(); }
  float Zoom() { return View->ZoomFactor(); }
  void SetZoom(float AValue) { View->SetZoomFactor(AValue); }
  // Returns whether the command was enabled before it ran, as running it may change that. Execute
  // is called even when it was not, which lets a test check that a disabled command changes
  // nothing.
  bool Run(TzaDiveDizuCommandId AId) {
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    const bool enabled = command->CanExecute();
    command->Execute();
    return enabled;
  }
  template <class TValue>
  void RunWithValue(TzaDiveDizuCommandId AId, TValue AValue) {
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    // The typed pointer is kept beside the reference because SetValue is called through the
    // concrete state type.
    auto* valueState = new TdxDefaultValueBasedCommandUIState<TValue>();
    TdxCommandUIStateReference state(valueState);
    valueState->SetValue(AValue);
    command->ForceExecute(state.Get());
  }
  // The state is filled once and the command is gone on return, so a test calls this again after
  // each change it wants to see.
  TdxCommandUIStateReference StateOf(TzaDiveDizuCommandId AId) {
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
    command->UpdateUIState(state.Get());
    return state;
  }
  template <class TValue>
  TValue ValueOf(TzaDiveDizuCommandId AId) {
    // TValue must match the value type of the command's state: a cast to a reference throws
    // std::bad_cast on a mismatch. The temporary state lives until the end of the full expression,
    // so GetValue still reads a live object.
    return dynamic_cast<IdxValueBasedCommandUIState<TValue>&>(*StateOf(AId)).GetValue();
  }
  TdxRulerOptions& HorizontalRuler() { return *Control.GetOptions()->GetHorizontalRuler(); }
  TdxRulerOptions& VerticalRuler() { return *Control.GetOptions()->GetVerticalRuler(); }
  void Show(TzaDiveDizuViewType AType) { Control.ActivateView(AType, TdxRect::CreateSize(0, 0, 3000, 3000)); }
};

TEST_F(TViewCommandTest, CommandsAnswerToTheirIdentifiers) {
  using I = TzaDiveDizuCommandId;
  struct TCase {
    I Id;
    int Number;
    const char16_t* Caption;
  };
  for (const TCase& c : {TCase{I::ToggleShowWhitespace, 1, u"Show/Hide \u00B6"}, TCase{I::ZoomIn, 88, u"Zoom In"},
                         TCase{I::ZoomOut, 89, u"Zoom Out"}, TCase{I::SwitchToDraftView, 114, u"Draft View"},
                         TCase{I::SwitchToPrintLayoutView, 115, u"Print Layout"},
                         TCase{I::SwitchToSimpleView, 116, u"Simple View"}, TCase{I::Zoom, 180, u"Zoom"},
                         TCase{I::ZoomPercent, 196, u"Zoom"}, TCase{I::ToggleShowHorizontalRuler, 224, u"Horizontal Ruler"},
                         TCase{I::ToggleShowVerticalRuler, 225, u"Vertical Ruler"},
                         TCase{I::ChangePageColor, 318, u"Page Color"}}) {
    EXPECT_EQ(static_cast<int>(c.Id), c.Number);
    // Zoom and ZoomPercent share the caption "Zoom", so the number is printed to tell which row
    // failed.
    EXPECT_EQ(Control.CreateCommand(c.Id)->GetObjectMenuCaption(), c.Caption) << c.Number;
  }
  EXPECT_EQ(TdxSwitchToSimpleViewCommand::GetDescription(),
            u"View the document as a simple memo.\r\n\r\nThis view ignores the page layout to draw attention to text "
            u"editing.");
  EXPECT_EQ(TdxZoomInCommand::GetImageName(), u"Zoom\\ZoomIn.png");
}

TEST_F(TViewCommandTest, ZoomInAndOutStepAndStopAtTheBehaviourLimits) {
  // One step is 0.1, cut off at the limit: 1.95 would become 2.05 and ends at 2.0, while 0.55
  // would become 0.45 and ends at 0.5. A row that starts on its limit stays there.
  struct TCase {
    TzaDiveDizuCommandId Id;
    float MinZoom, MaxZoom, From, Expected;
  };
  using I = TzaDiveDizuCommandId;
  for (const TCase& c : {TCase{I::ZoomIn, 0.09f, 5.0f, 1.0f, 1.1f}, TCase{I::ZoomIn, 0.09f, 2.0f, 1.95f, 2.0f},
                         // The default maximum limits like any other.
                         TCase{I::ZoomIn, 0.09f, 5.0f, 4.95f, 5.0f}, TCase{I::ZoomIn, 0.09f, 5.0f, 5.0f, 5.0f},
                         TCase{I::ZoomOut, 0.09f, 5.0f, 1.0f, 0.9f}, TCase{I::ZoomOut, 0.5f, 5.0f, 0.55f, 0.5f},
                         TCase{I::ZoomOut, 0.5f, 5.0f, 0.5f, 0.5f}}) {
    // The limits go in before the starting zoom, so a row's start never meets the limits of the
    // row before: 4.95 follows a row whose maximum is 2.0.
    Behavior().SetMinZoomFactor(c.MinZoom);
    Behavior().SetMaxZoomFactor(c.MaxZoom);
    SetZoom(c.From);
    Run(c.Id);
    EXPECT_FLOAT_EQ(Zoom(), c.Expected) << static_cast<int>(c.Id) << " from " << c.From;
  }
}

TEST_F(TViewCommandTest, RepeatedZoomInNeverPassesTheDefaultMaximum) {
  EXPECT_FLOAT_EQ(Behavior().MaxZoomFactor(), 5.0f);
  // From 1.0, a hundred steps of 0.1 would reach 11.0 without the limit; about forty are enough to
  // arrive at 5.0.
  for (int i = 0; i < 100; ++i) Run(TzaDiveDizuCommandId::ZoomIn);
  EXPECT_FLOAT_EQ(Zoom(), 5.0f);
}

TEST_F(TViewCommandTest, ZoomInTakesTheDeltaItIsGiven) {
  // Built directly, since CreateCommand returns the base type and SetDelta is called on the
  // concrete one. The delta replaces the usual step of 0.1, giving 1.0 + 0.25.
  TdxZoomInCommand command(&Control);
  command.SetDelta(0.25f);
  command.Execute();
  EXPECT_FLOAT_EQ(Zoom(), 1.25f);
}

TEST_F(TViewCommandTest, ZoomingIsOfferedAsTheBehaviourOptionsAllow) {
  Behavior().SetZooming(TdxDocumentCapability::Disabled);
  // Run still calls Execute here, so the unchanged zoom below shows that the disabled command did
  // nothing.
  EXPECT_FALSE(Run(TzaDiveDizuCommandId::ZoomIn));
  EXPECT_FLOAT_EQ(Zoom(), 1.0f);
  Behavior().SetZooming(TdxDocumentCapability::Hidden);
  EXPECT_FALSE(StateOf(TzaDiveDizuCommandId::ZoomOut)->GetVisible());
  Behavior().SetZooming(TdxDocumentCapability::Enabled);
  EXPECT_TRUE(Run(TzaDiveDizuCommandId::ZoomIn));
}

TEST_F(TViewCommandTest, ZoomValuesComeFromAndGoIntoTheValueState) {
  SetZoom(1.25f);
  EXPECT_FLOAT_EQ(ValueOf<float>(TzaDiveDizuCommandId::Zoom), 1.25f);
  // The same zoom on another scale: the factor 1.25 reads as 125 percent, and 150 percent written
  // below becomes the factor 1.5.
  EXPECT_FLOAT_EQ(ValueOf<float>(TzaDiveDizuCommandId::ZoomPercent), 125.0f);
  RunWithValue(TzaDiveDizuCommandId::ZoomPercent, 150.0f);
  EXPECT_FLOAT_EQ(Zoom(), 1.5f);
  RunWithValue(TzaDiveDizuCommandId::Zoom, 0.75f);
  EXPECT_FLOAT_EQ(Zoom(), 0.75f);
}

TEST_F(TViewCommandTest, TheRulerToggleIsDisabledWhereTheViewNeverShowsTheRuler) {
  struct TCase {
    TzaDiveDizuViewType View;
    bool Horizontal, Vertical;
  };
  for (const TCase& c : {TCase{TzaDiveDizuViewType::Simple, false, false}, TCase{TzaDiveDizuViewType::Draft, true, false},
                         TCase{TzaDiveDizuViewType::PrintLayout, true, true}}) {
    Show(c.View);
    const TdxCommandUIStateReference horizontal = StateOf(TzaDiveDizuCommandId::ToggleShowHorizontalRuler);
    const TdxCommandUIStateReference vertical = StateOf(TzaDiveDizuCommandId::ToggleShowVerticalRuler);
    EXPECT_EQ(horizontal->GetEnabled(), c.Horizontal) << static_cast<int>(c.View);
    // With the visibility at Auto, the horizontal toggle is checked in just those views where it
    // is enabled.
    EXPECT_EQ(horizontal->GetChecked(), c.Horizontal) << static_cast<int>(c.View);
    EXPECT_EQ(vertical->GetEnabled(), c.Vertical) << static_cast<int>(c.View);
    // A view without the ruler disables the toggle but does not hide it.
    EXPECT_TRUE(horizontal->GetVisible());
  }
  // The loop ends in the print layout, so the simple view has to be shown again before trying the
  // disabled toggle.
  Show(TzaDiveDizuViewType::Simple);
  EXPECT_FALSE(Run(TzaDiveDizuCommandId::ToggleShowHorizontalRuler));
  EXPECT_EQ(HorizontalRuler().Visibility(), TzaDiveDizuRulerVisibility::Auto);
}

TEST_F(TViewCommandTest, TheRulerToggleHidesAVisibleRulerAndBringsBackTheDefault) {
  // The print layout is the view in which both toggles are enabled, so one loop can serve both
  // rulers.
  Show(TzaDiveDizuViewType::PrintLayout);
  for (TdxRulerOptions* options : {&HorizontalRuler(), &VerticalRuler()}) {
    // The identifier is chosen by comparing addresses, which relies on HorizontalRuler returning
    // the same object at each call.
    const TzaDiveDizuCommandId id = options == &HorizontalRuler() ? TzaDiveDizuCommandId::ToggleShowHorizontalRuler
                                                                  : TzaDiveDizuCommandId::ToggleShowVerticalRuler;
    options->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
    EXPECT_FALSE(StateOf(id)->GetChecked());
    Run(id);
    // Showing a hidden ruler gives Auto, not Visible, so a ruler set to Visible by hand does not
    // get that value back after being toggled off and on.
    EXPECT_EQ(options->Visibility(), TzaDiveDizuRulerVisibility::Auto);
    EXPECT_TRUE(StateOf(id)->GetChecked());
    Run(id);
    EXPECT_EQ(options->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
    // A ruler set visible by hand is hidden too.
    options->SetVisibility(TzaDiveDizuRulerVisibility::Visible);
    Run(id);
    EXPECT_EQ(options->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
  }
}

TEST_F(TViewCommandTest, TheViewCommandsSwitchTheActiveViewAndShowWhichIsActive) {
  using I = TzaDiveDizuCommandId;
  using V = TzaDiveDizuViewType;
  struct TCase {
    I Id;
    V View;
  };
  for (const TCase& c : {TCase{I::SwitchToSimpleView, V::Simple}, TCase{I::SwitchToDraftView, V::Draft},
                         TCase{I::SwitchToPrintLayoutView, V::PrintLayout}}) {
    // Each row needs a view that is not active yet. The first therefore relies on the fixture not
    // starting in the simple view, and the later ones on the row before having switched elsewhere.
    EXPECT_FALSE(StateOf(c.Id)->GetChecked());
    EXPECT_TRUE(Run(c.Id));
    EXPECT_EQ(Control.GetActiveViewType(), c.View);
    EXPECT_TRUE(StateOf(c.Id)->GetChecked());
  }
  EXPECT_FALSE(StateOf(I::SwitchToSimpleView)->GetChecked());
}

TEST_F(TViewCommandTest, HidingHiddenTextMovesTheCaretOutOfIt) {
  SetParagraphs({u"abcdef"});
  // Bold splits "cd" off into a run of its own, so that the hidden property set below covers
  // positions 2 and 3 and nothing else.
  Format<TdxRunFontBoldModifier>(2, 2, true);
  InModelUpdate(Model(), [&] {
    // Looked up after the split, because formatting changes the run indexes.
    const int32_t run = TdxPositionConverter::ToDocumentModelPosition(&Story(), 2).RunIndex();
    Story().GetRuns()->GetItem(run)->GetCharacterProperties()->SetHidden(true);
  });
  Model().FormattingMarkVisibilityOptions().SetShowHiddenText(true);
  EXPECT_TRUE(StateOf(TzaDiveDizuCommandId::ToggleShowWhitespace)->GetChecked());
  // The caret stands between "c" and "d", inside the hidden run, and is expected at 4, the first
  // position after it.
  Select(3, 3);
  Run(TzaDiveDizuCommandId::ToggleShowWhitespace);
  EXPECT_FALSE(Model().FormattingMarkVisibilityOptions().ShowHiddenText());
  EXPECT_FALSE(StateOf(TzaDiveDizuCommandId::ToggleShowWhitespace)->GetChecked());
  EXPECT_EQ(Selection().GetStart(), 4);
  EXPECT_EQ(Selection().GetEnd(), 4);
  // Showing it again leaves the caret where it is; a caret in visible text stays too.
  Run(TzaDiveDizuCommandId::ToggleShowWhitespace);
  EXPECT_TRUE(Model().FormattingMarkVisibilityOptions().ShowHiddenText());
  EXPECT_EQ(Selection().GetStart(), 4);
  // This selection spans the hidden run, but both its ends lie in visible text, so neither moves.
  Select(1, 5);
  Run(TzaDiveDizuCommandId::ToggleShowWhitespace);
  EXPECT_EQ(Selection().GetStart(), 1);
  EXPECT_EQ(Selection().GetEnd(), 5);
}

TEST_F(TViewCommandTest, PageColourComesOnlyThroughAValueStateAndIsOneUndoStep) {
  constexpr TdxAlphaColor red = 0xFFFF0000;
  TdxChangePageColorCommand plain(&Control);
  TdxCommandUIStateReference plainState(new TdxDefaultCommandUIState());
  // A state without a value gives the command no colour to apply, so even a forced call leaves the
  // document as it was.
  plain.ForceExecute(plainState.Get());
  EXPECT_FALSE(Model().DocumentProperties().GetDisplayBackgroundShape());
  EXPECT_EQ(Model().DocumentProperties().GetPageBackColor(), TdxAlphaColor{0});

  RunWithValue(TzaDiveDizuCommandId::ChangePageColor, red);
  EXPECT_TRUE(Model().DocumentProperties().GetDisplayBackgroundShape());
  EXPECT_EQ(Model().DocumentProperties().GetPageBackColor(), red);
  EXPECT_EQ(ValueOf<TdxAlphaColor>(TzaDiveDizuCommandId::ChangePageColor), red);
  // The command sets both the colour and the flag that shows the background; a single undo has to
  // take back the two together.
  Undo();
  EXPECT_EQ(Model().DocumentProperties().GetPageBackColor(), TdxAlphaColor{0});
  EXPECT_FALSE(Model().DocumentProperties().GetDisplayBackgroundShape());
}

TEST_F(TViewCommandTest, PageColourIsDisabledInAReadOnlyControl) {
  Control.SetReadOnly(true);
  EXPECT_FALSE(StateOf(TzaDiveDizuCommandId::ChangePageColor)->GetEnabled());
}

}  // namespace
}  // namespace velmo::test
