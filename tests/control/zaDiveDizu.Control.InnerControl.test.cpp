/*
 * Tests the inner control against an owner that records its calls: which view becomes active, what
 * work an option change asks for, when a hyperlink click opens its address, and which events reach
 * subscribers. The views exist after EndInitialize, so tests that use the active view call it
 * first, and many then clear the owner's log so that start-up work does not count. Option
 * reactions and modifier matching are checked first as tables of cases against free functions,
 * then through the live control. The hyperlink tests swap the keyboard and the shell for fakes,
 * which their fixture must take out again.
 */
#include "control/zaDiveDizu.Control.InnerControl.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/zaDiveDizu.Control.InnerControl.Hyperlinks.h"
#include "control/zaDiveDizu.Control.InnerControl.Options.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Shell.h"
#include "tests/model/TestFullDocumentModel.h"
#include "tests/control/TestInnerControl.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.Api.Layout.Painters.PagePainter.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using A = TdxDocumentModelChangeAction;
using O = TzaDiveDizuOptionsAction;
using V = TzaDiveDizuViewType;

class TInnerControlTest : public ::testing::Test, public TInnerControlRig<> {
protected:
  TInnerControlTest() {
    // Written to the same log as the owner's calls, so a test can check where the event falls
    // between BeginUpdate and EndUpdate.
    Inner->Events.ActiveViewChanged.Add([this](void*) { Owner.Log.push_back("ActiveViewChanged"); });
  }

  TdxBackgroundFormatter& Formatter() { return *Inner->GetFormatter(); }
  // Needs EndInitialize to have run: until then GetActiveView returns null and this would
  // dereference it.
  TzaDiveDizuView& Active() { return *Inner->GetActiveView(); }
  // The owner's calls that bracket and activate a view.
  std::vector<std::string> Switching() {
    // Keeps the order of the log and drops other entries, so extra owner calls during a switch do
    // not break the comparisons. Repeated entries stay, which is how a second switch would show
    // up.
    std::vector<std::string> result;
    for (const std::string& entry : Owner.Log)
      if (entry == "BeginUpdate" || entry == "EndUpdate" || entry == "ActivateView" || entry == "ActiveViewChanged")
        result.push_back(entry);
    return result;
  }
};

}  // namespace

// ---- views ----

TEST_F(TInnerControlTest, ActivatesThePrintLayoutViewByDefault) {
  EXPECT_EQ(Inner->GetActiveViewType(), V::PrintLayout);
  Inner->EndInitialize();
  EXPECT_EQ(Active().GetType(), V::PrintLayout);
  // Compares addresses: the formatter must drive the very controller the active view owns, not an
  // equal one.
  EXPECT_EQ(&Formatter().Controller(), &Active().FormattingController());
}

TEST_F(TInnerControlTest, ActivatesFirstTheViewTypeSetBeforeTheViewsExist) {
  // With no view to switch yet, the control has to remember the type: GetActiveViewType already
  // answers Draft while GetActiveView is still null.
  Inner->SetActiveViewType(V::Draft);
  EXPECT_EQ(Inner->GetActiveView(), nullptr);
  EXPECT_EQ(Inner->GetActiveViewType(), V::Draft);
  Inner->EndInitialize();
  EXPECT_EQ(Active().GetType(), V::Draft);
  EXPECT_EQ(&Formatter().Controller(), &Active().FormattingController());
  // The log is not cleared here, so a single bracket with a single activation also proves that the
  // default print layout view was not activated on the way to Draft.
  EXPECT_EQ(Switching(), (std::vector<std::string>{"BeginUpdate", "ActivateView", "ActiveViewChanged", "EndUpdate"}));
}

TEST_F(TInnerControlTest, SwitchesViewsAndFormattersInsideOneUpdate) {
  Inner->EndInitialize();
  // Held by reference past the switch, since the old view has to stay alive for its formatter to
  // be checked below.
  TzaDiveDizuView& printLayout = Active();
  Owner.Log.clear();
  Inner->SetActiveViewType(V::Simple);
  EXPECT_EQ(Switching(), (std::vector<std::string>{"BeginUpdate", "ActivateView", "ActiveViewChanged", "EndUpdate"}));
  EXPECT_EQ(Active().GetType(), V::Simple);
  EXPECT_EQ(&Formatter().Controller(), &Active().FormattingController());
  // One formatter at a time: the old view finds none, the new one the control holds.
  EXPECT_EQ(printLayout.Formatter(), nullptr);
  EXPECT_EQ(Active().Formatter(), &Formatter());
  // The new view's bounds keep the owner's size, moved to the origin.
  EXPECT_EQ(Active().GetBounds().Left, 0);
  EXPECT_EQ(Active().GetBounds().Top, 0);
}

TEST_F(TInnerControlTest, KeepsTheViewWhenTheTypeIsTheCurrentOne) {
  Inner->EndInitialize();
  TdxBackgroundFormatter* formatter = Inner->GetFormatter();
  Owner.Log.clear();
  Inner->SetActiveViewType(V::PrintLayout);
  EXPECT_TRUE(Owner.Log.empty());
  // The same pointer shows that the formatter was not replaced; the empty log alone would show
  // just that the owner was not called.
  EXPECT_EQ(Inner->GetFormatter(), formatter);
}

TEST_F(TInnerControlTest, ClosesTheSwitchsUpdateWhenAStepRaises) {
  Inner->EndInitialize();
  Owner.Log.clear();
  // Makes the owner throw when it is asked for its bounds, which happens after BeginUpdate and
  // before ActivateView.
  Owner.FailBounds = true;
  EXPECT_THROW(Inner->SetActiveViewType(V::Draft), std::runtime_error);
  EXPECT_FALSE(Inner->GetIsUpdateLocked());
  // The whole log is compared, not the filtered one: the update is closed although the step threw,
  // and neither ActivateView nor ActiveViewChanged was reached.
  EXPECT_EQ(Owner.Log, (std::vector<std::string>{"BeginUpdate", "EndUpdate"}));
}

// ---- commands ----

TEST_F(TInnerControlTest, CreatesTableCommandsForTheOwnersControl) {
  Inner->EndInitialize();
  const std::unique_ptr<TdxControlCommand> command = Inner->CreateCommand(TzaDiveDizuCommandId::SelectAll);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->DiveDizuControl(), &Host);
  // An id for which the control makes no command gives null rather than an exception, so callers
  // have to test the result.
  EXPECT_EQ(Inner->CreateCommand(TzaDiveDizuCommandId::FindNext), nullptr);
}

// ---- option reactions ----

struct TOptionsReactionCase {
  const char* Name;
  O Changed;
  TdxOptionsReactionKind Kind;
  // Stays empty for the kinds other than ApplyChanges, whose work is not described by a set of
  // actions.
  TdxDocumentModelChangeActions Changes;
};

class TOptionsReactionTest : public ::testing::TestWithParam<TOptionsReactionCase> {};

TEST_P(TOptionsReactionTest, AsksForTheGroupsWork) {
  const TOptionsReactionCase& c = GetParam();
  const std::vector<const TdxOptionsReaction*> reactions = OptionsReactionsFor({c.Changed});
  // Must be an ASSERT: with an empty result the test has to stop before reactions[0] is read.
  ASSERT_EQ(reactions.size(), 1u);
  EXPECT_EQ(reactions[0]->Kind, c.Kind);
  EXPECT_EQ(reactions[0]->Changes, c.Changes);
}

// The sets are compared whole, so an action too many fails as well as one missing. HiddenText
// resets all primary layout, while ShowTabs gets by with a redraw and the ruler.
INSTANTIATE_TEST_SUITE_P(
    Options, TOptionsReactionTest,
    ::testing::Values(
        TOptionsReactionCase{"BookmarkColor", O::BookmarkColor, TdxOptionsReactionKind::ApplyChanges,
                             {A::Redraw, A::ResetSecondaryLayout}},
        TOptionsReactionCase{"HiddenText", O::HiddenText, TdxOptionsReactionKind::ApplyChanges,
                             {A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout,
                              A::ResetCaretInputPositionFormatting, A::ResetRuler}},
        TOptionsReactionCase{"ShowTabs", O::ShowTabs, TdxOptionsReactionKind::ApplyChanges, {A::Redraw, A::ResetRuler}},
        TOptionsReactionCase{"Tables", O::Tables, TdxOptionsReactionKind::ApplyChanges, {A::Redraw, A::ResetRuler}},
        TOptionsReactionCase{"TabCharacter", O::TabCharacter, TdxOptionsReactionKind::ApplyChanges, {A::Redraw}},
        TOptionsReactionCase{"AuthenticationGroup", O::AuthenticationGroup, TdxOptionsReactionKind::ApplyChanges,
                             {A::Redraw, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                              A::ResetCaretInputPositionFormatting, A::ResetUncheckedIntervals}},
        TOptionsReactionCase{"FontSource", O::FontSource, TdxOptionsReactionKind::ApplyFontAndForeColor, {}},
        TOptionsReactionCase{"AutoDetectDocumentCulture", O::AutoDetectDocumentCulture,
                             TdxOptionsReactionKind::ResetSpellCheck, {}}),
    [](const ::testing::TestParamInfo<TOptionsReactionCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST(OptionsReactions, NoneForOptionsWithoutWindowWork) {
  EXPECT_TRUE(OptionsReactionsFor({O::AllowCopy, O::ModifierKeys}).empty());
  // Reactions are not merged even where their actions overlap: all three ask for Redraw, and three
  // still come back.
  EXPECT_EQ(OptionsReactionsFor({O::BookmarkColor, O::ShowTabs, O::HiddenText}).size(), 3u);
}

TEST_F(TInnerControlTest, ABookmarkColourRedrawsWithoutPrimaryRelayout) {
  Inner->EndInitialize();
  Owner.AppliedActions.clear();
  Inner->GetOptions()->GetBookmarks()->SetColor(0xFF102030);
  ASSERT_EQ(Owner.AppliedActions.size(), 1u);
  const TdxDocumentModelChangeActions& actions = Owner.AppliedActions[0];
  EXPECT_TRUE(actions.Contains(A::Redraw));
  EXPECT_TRUE(actions.Contains(A::ResetSecondaryLayout));
  EXPECT_FALSE(actions.Contains(A::ResetAllPrimaryLayout));
  EXPECT_FALSE(actions.Contains(A::ResetPrimaryLayout));
}

TEST_F(TInnerControlTest, HiddenTextRelaysOutAllPrimaryLayoutWithTheRuler) {
  Inner->EndInitialize();
  Owner.AppliedActions.clear();
  Inner->GetOptions()->GetFormattingMarkVisibility()->SetHiddenText(TzaDiveDizuFormattingMarkVisibility::Visible);
  // The view relays itself out first; the control's own work follows.
  ASSERT_FALSE(Owner.AppliedActions.empty());
  // Looks at the last entry because the number of earlier ones, which come from the view, is left
  // open.
  EXPECT_TRUE(Owner.AppliedActions.back().Contains(A::ResetAllPrimaryLayout));
  EXPECT_TRUE(Owner.AppliedActions.back().Contains(A::ResetRuler));
}

TEST_F(TInnerControlTest, DocumentCultureDetectionRechecksEveryStory) {
  Inner->EndInitialize();
  TdxDocumentModel& model = *Host.GetDocumentModel();
  TdxSection& section = *model.GetSections()->GetItem(0);
  // Gives the document a second story, so that one update per story can be told from one update in
  // total.
  InModelUpdate(model, [&] { section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd); });
  ASSERT_EQ(model.GetPieceTables(false).size(), 2u);
  Owner.AppliedActions.clear();
  const bool detect = Inner->GetOptions()->GetSpellChecker()->AutoDetectDocumentCulture();
  // Flips the current value instead of setting a fixed one, so the option really changes whatever
  // its default is.
  Inner->GetOptions()->GetSpellChecker()->SetAutoDetectDocumentCulture(!detect);
  ASSERT_FALSE(Owner.AppliedActions.empty());
  for (const TdxDocumentModelChangeActions& actions : Owner.AppliedActions)
    EXPECT_TRUE(actions.Contains(A::ResetUncheckedIntervals));
  // One update per story.
  EXPECT_EQ(Owner.AppliedActions.size(), 2u);
}

// ---- hyperlinks ----

struct TModifierCase {
  const char* Name;
  // A shortcut holds modifier bits (0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt) and a key code in the
  // low byte.
  TShortCut Setting;
  TShortCut Pressed;
  bool Expected;
};

class THyperlinkModifierTest : public ::testing::TestWithParam<TModifierCase> {};

TEST_P(THyperlinkModifierTest, MatchesTheHeldModifiersExactly) {
  EXPECT_EQ(IsHyperlinkModifierKeysPressed(GetParam().Setting, GetParam().Pressed), GetParam().Expected);
}

// Key codes 16, 17 and 18 in the low byte count as Shift, Ctrl and Alt. So 0x4000 | 18 asks for
// Ctrl and Alt and matches 0xC000, while in 0x4000 | 65 the key 65 is dropped and 0x4000 is
// enough. Matching is exact: Ctrl with Shift, 0x6000, does not satisfy a setting of 0x4000.
INSTANTIATE_TEST_SUITE_P(
    Modifiers, THyperlinkModifierTest,
    ::testing::Values(TModifierCase{"CtrlHeld", 0x4000, 0x4000, true},
                      TModifierCase{"CtrlNotHeld", 0x4000, 0, false},
                      TModifierCase{"CtrlWithShift", 0x4000, 0x6000, false},
                      TModifierCase{"CtrlWithAlt", 0x4000, 0xC000, false},
                      TModifierCase{"ControlKeyCountsAsCtrl", 17, 0x4000, true},
                      TModifierCase{"ControlKeyAlone", 17, 0, false},
                      TModifierCase{"ShiftKeyCountsAsShift", 16, 0x2000, true},
                      TModifierCase{"AltKeyWithCtrl", 0x4000 | 18, 0xC000, true},
                      TModifierCase{"OtherKeyIgnored", 0x4000 | 65, 0x4000, true},
                      TModifierCase{"NoneNeedsNone", 0, 0, true},
                      TModifierCase{"NoneWithCtrl", 0, 0x4000, false}),
    [](const ::testing::TestParamInfo<TModifierCase>& AInfo) { return std::string(AInfo.param.Name); });

namespace {

class TKeyboardState : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return Held; }
  // Empty at first, which means no modifier is held; tests set it just before a click.
  TShiftState Held;
};

class THyperlinkClickTest : public TInnerControlTest {
protected:
  THyperlinkClickTest() {
    Inner->EndInitialize();
    // The members are initialised before this body runs, so both fakes exist when they are handed
    // over.
    SetShellOpener(Shell);
    SetKeyboardStateBackend(Keyboard);
    TdxPieceTable& story = *Host.GetDocumentModel()->GetPieceTable();
    InModelUpdate(*Host.GetDocumentModel(), [&] { story.InsertText(0, u"see the site"); });
    TdxHyperlinkInfo info;
    info.SetNavigateUri(u"https://example.com/");
    // Turns the three characters from position 4, "the", into the link's result.
    InModelUpdate(*Host.GetDocumentModel(), [&] { Link = story.CreateHyperlinkField(4, 3, info, false); });
    // As a click does: the caret inside the link's result.
    const int32_t inside = TdxDocumentModelPosition::FromRunStart(&story, Link->Result().Start()).LogPosition() + 1;
    InModelUpdate(*Host.GetDocumentModel(), [&] { Host.GetDocumentModel()->GetSelection()->SetInterval(inside, inside); });
    // HandleClicks is read at each click, so a test may set it after the fixture is built.
    Inner->OnHyperlinkClickEvent.Add([this](void*, TdxHyperlinkClickEventArgs& AArgs) {
      ++Clicks;
      AArgs.SetHandled(HandleClicks);
    });
  }
  // The fakes are installed through free functions, not in the control, so without this reset they
  // would stay in place for the tests that follow.
  ~THyperlinkClickTest() override {
    SetShellOpener(nullptr);
    SetKeyboardStateBackend(nullptr);
  }

  std::shared_ptr<TdxRecordingShellOpener> Shell = std::make_shared<TdxRecordingShellOpener>();
  std::shared_ptr<TKeyboardState> Keyboard = std::make_shared<TKeyboardState>();
  TdxField* Link = nullptr;
  int32_t Clicks = 0;
  bool HandleClicks = false;
};

}  // namespace

TEST_F(THyperlinkClickTest, OpensWithCtrlOnlyWhileCtrlAloneIsHeld) {
  Keyboard->Held = {};
  // The second argument asks for the modifier check. The test relies on the control's default
  // setting being Ctrl.
  EXPECT_FALSE(Inner->OnHyperlinkClick(Link, true));
  Keyboard->Held = {TShiftStateItem::Ctrl, TShiftStateItem::Shift};
  EXPECT_FALSE(Inner->OnHyperlinkClick(Link, true));
  EXPECT_TRUE(Shell->Addresses.empty());
  Keyboard->Held = {TShiftStateItem::Ctrl};
  EXPECT_TRUE(Inner->OnHyperlinkClick(Link, true));
  EXPECT_EQ(Shell->Addresses, (std::vector<TdxString>{u"https://example.com/"}));
  // The two refused clicks count too: the event is raised whether or not the modifiers match, so a
  // handler sees every one of the three.
  EXPECT_EQ(Clicks, 3);
}

TEST_F(THyperlinkClickTest, AControlKeySettingCountsAsCtrl) {
  // 17 is the key code of Ctrl without the Ctrl bit; it must work in the live option as it does in
  // the table above.
  Inner->GetOptions()->GetHyperlinks()->SetModifierKeys(17);
  Keyboard->Held = {TShiftStateItem::Ctrl};
  EXPECT_TRUE(Inner->IsHyperlinkModifierKeysPress());
  EXPECT_TRUE(Inner->OnHyperlinkClick(Link, true));
  EXPECT_EQ(Shell->Addresses.size(), 1u);
}

TEST_F(THyperlinkClickTest, OpensWithoutModifiersWhenNotAskedFor) {
  // No key is held here, so the link opens because the check is skipped.
  EXPECT_TRUE(Inner->OnHyperlinkClick(Link, false));
  EXPECT_EQ(Shell->Addresses.size(), 1u);
}

TEST_F(THyperlinkClickTest, AHandlerSettingHandledAlwaysStopsIt) {
  HandleClicks = true;
  Keyboard->Held = {TShiftStateItem::Ctrl};
  // True means the click was dealt with, not that the address was opened: a handled click returns
  // it while the shell records nothing.
  EXPECT_TRUE(Inner->OnHyperlinkClick(Link, true));
  EXPECT_TRUE(Inner->OnHyperlinkClick(Link, false));
  EXPECT_TRUE(Shell->Addresses.empty());
}

TEST_F(THyperlinkClickTest, AFieldWithoutLinkIsNoClick) {
  TdxPieceTable& story = *Host.GetDocumentModel()->GetPieceTable();
  TdxField* other = nullptr;
  InModelUpdate(*Host.GetDocumentModel(), [&] { other = story.CreateField(0, 3); });
  // Passing false rules out the modifiers as the reason for the refusal. The field has no link, so
  // the event is not raised either.
  EXPECT_FALSE(Inner->OnHyperlinkClick(other, false));
  EXPECT_EQ(Clicks, 0);
}

// ---- events of the painters and of the model ----

TEST_F(TInnerControlTest, APagePaintAndTheModelsExportsReachTheServersEventsFromTheControl) {
  std::vector<std::string> seen;
  void* const control = Inner->GetControl();
  Inner->Events.BeforePagePaint.Add([&](void* ASender, TzaDiveDizuBeforePagePaintEventArgs& AArgs) {
    // A wrong sender changes the recorded text, so the single comparison at the end checks senders
    // as well as order.
    seen.push_back("page " + std::to_string(AArgs.PageIndex()) + (ASender == control ? "" : " from elsewhere"));
  });
  Inner->Events.BeforeExport.Add([&](void* ASender, TdxBeforeExportEventArgs& AArgs) {
    // Records the format's numeric value, so the expected "before export 2" depends on Rtf being 2
    // in the enumeration.
    seen.push_back("before export " + std::to_string(static_cast<int>(AArgs.Format())) +
                   (ASender == control ? "" : " from elsewhere"));
  });
  Inner->Events.AfterExport.Add([&](void*) { seen.push_back("after export"); });
  TzaDiveDizuBeforePagePaintEventArgs paint(nullptr, 3);
  Inner->RaiseBeforePagePaint(paint);
  TdxBeforeExportEventArgs save(TzaDiveDizuDocumentFormat::Rtf, nullptr);
  // Raised on the model's own events, not on the control: the control has to pass them on and put
  // itself in as the sender.
  TdxDocumentFileEvents& files = TdxDocumentFileEvents::Of(*Inner->GetDocumentModel());
  files.RaiseBeforeExport(save);
  files.RaiseAfterExport();
  EXPECT_EQ(seen, (std::vector<std::string>{"page 3", "before export 2", "after export"}));
}

}  // namespace velmo::test
