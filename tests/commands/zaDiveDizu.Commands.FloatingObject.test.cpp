/*
 * Tests the commands that insert text boxes and floating pictures and those that arrange the
 * selected one: wrapping, position, stacking order, fill and outline. A floating object is held by
 * an anchor run, which takes one position in the text, so selecting that position selects the
 * object and AnchorAt finds it again. The arranging tests perform a command and then read the
 * properties or shape of the same run, often before and after an undo. Moving the caret into a new
 * text box is queued, so tests that depend on it run the queue of the UI thread service
 * themselves.
 */
#include "commands/zaDiveDizu.Commands.FloatingObject.h"

#include "FloatingObjectCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.UIThreadSync.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using W = TdxFloatingObjectTextWrapType;

// ---- the command table ----

TEST_F(TFloatingObjectCommandTest, TheTableListsEachCommandInIdentifierOrderWithItsTexts) {
  using I = TzaDiveDizuCommandId;
  struct TCase {
    I Id;
    const char16_t* Caption;
    const char16_t* Image;
  };
  // Rows are matched to the command table by index, so a new command needs its row at the same
  // place. The two placeholder entries share their captions with the real Bring to Front and Send
  // to Back commands but have no image.
  const TCase cases[] = {
      {I::SetFloatingObjectSquareTextWrapType, u"Square", u"Arrange\\Square.png"},
      {I::SetFloatingObjectBehindTextWrapType, u"Behind Text", u"Arrange\\BehindText.png"},
      {I::SetFloatingObjectInFrontOfTextWrapType, u"In Front of Text", u"Arrange\\InFrontOfText.png"},
      {I::SetFloatingObjectThroughTextWrapType, u"Through", u"Arrange\\Through.png"},
      {I::SetFloatingObjectTightTextWrapType, u"Tight", u"Arrange\\Tight.png"},
      {I::SetFloatingObjectTopAndBottomTextWrapType, u"Top and Bottom", u"Arrange\\TopAndBottom.png"},
      {I::SetFloatingObjectTopLeftAlignment, u"Top Left", u"Arrange\\WithTextWrapping_TopLeft.png"},
      {I::SetFloatingObjectTopCenterAlignment, u"Top Center", u"Arrange\\WithTextWrapping_TopCenter.png"},
      {I::SetFloatingObjectTopRightAlignment, u"Top Right", u"Arrange\\WithTextWrapping_TopRight.png"},
      {I::SetFloatingObjectMiddleLeftAlignment, u"Middle Left", u"Arrange\\WithTextWrapping_CenterLeft.png"},
      {I::SetFloatingObjectMiddleCenterAlignment, u"Middle Center", u"Arrange\\WithTextWrapping_CenterCenter.png"},
      {I::SetFloatingObjectMiddleRightAlignment, u"Middle Right", u"Arrange\\WithTextWrapping_CenterRight.png"},
      {I::SetFloatingObjectBottomLeftAlignment, u"Bottom Left", u"Arrange\\WithTextWrapping_BottomLeft.png"},
      {I::SetFloatingObjectBottomCenterAlignment, u"Bottom Center", u"Arrange\\WithTextWrapping_BottomCenter.png"},
      {I::SetFloatingObjectBottomRightAlignment, u"Bottom Right", u"Arrange\\WithTextWrapping_BottomRight.png"},
      {I::ChangeFloatingObjectTextWrapType, u"Wrap Text", u""},
      {I::ChangeFloatingObjectAlignment, u"Position", u""},
      {I::FloatingObjectBringForwardPlaceholder, u"Bring to Front", u""},
      {I::FloatingObjectBringForward, u"Bring Forward", u"Arrange\\BringForward.png"},
      {I::FloatingObjectBringToFront, u"Bring to Front", u"Arrange\\BringToFront.png"},
      {I::FloatingObjectBringInFrontOfText, u"Bring in Front of Text", u"Arrange\\BringToFrontOfText.png"},
      {I::FloatingObjectSendBackward, u"Send Backward", u"Arrange\\SendBackward.png"},
      {I::FloatingObjectSendToBack, u"Send to Back", u"Arrange\\SendToBack.png"},
      {I::FloatingObjectSendBehindText, u"Send Behind Text", u"Arrange\\SendBehindText.png"},
      {I::FloatingObjectSendBackwardPlaceholder, u"Send to Back", u""},
      {I::ChangeFloatingObjectFillColor, u"Shape Fill", u"DiveDizu\\FloatingObjectFillColor.png"},
      {I::ChangeFloatingObjectOutlineColor, u"Shape Outline", u"DiveDizu\\FloatingObjectOutlineColor.png"},
      {I::ChangeFloatingObjectOutlineWeight, u"Shape Outline Weight", u""},
      {I::InsertTextBox, u"Text Box", u"DiveDizu\\InsertTextBox.png"},
      {I::InsertFloatingPicture, u"Picture", u"Content\\Image.png"}};
  const auto classes = FloatingObjectCommandClasses();
  // Stops the test on a difference in size, since the loop reads both lists with one index.
  ASSERT_EQ(classes.size(), std::size(cases));
  for (size_t i = 0; i < classes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(classes[i]->Id(), cases[i].Id);
    EXPECT_EQ(classes[i]->GetMenuCaption(), cases[i].Caption);
    EXPECT_EQ(classes[i]->GetImageName(), cases[i].Image);
  }
  EXPECT_EQ(TdxSetFloatingObjectMiddleLeftAlignmentCommand::GetDescription(),
            u"Position in Middle Left with Square Text Wrapping");
  EXPECT_EQ(TdxInsertTextBoxCommand::GetDescription(), u"Insert a text box into the document.");
  // The menu variant has no row of its own and answers with the identifier of the command it
  // stands in for.
  EXPECT_EQ(TdxChangeFloatingObjectTextWrapTypeMenuCommand::Id(), I::ChangeFloatingObjectTextWrapType);
}

// ---- inserting ----

TEST_F(TFloatingObjectCommandTest, RegisteredCommandsAreMadeByTheirIdentifiers) {
  SetParagraphs({u"text"});
  // This test needs the registration because it goes through CreateCommand, unlike the tests that
  // name the command class.
  RegisterFloatingObjectCommands(Control);
  View->CaretPosition().Invalidate();
  Control.CreateCommand(TzaDiveDizuCommandId::InsertTextBox)->Execute();
  ASSERT_NE(AnchorAt(0), nullptr);
  // The new anchor occupies position 0, so the range 0 to 1 selects the text box for the wrap
  // command.
  Select(0, 1);
  Control.CreateCommand(TzaDiveDizuCommandId::SetFloatingObjectTightTextWrapType)->Execute();
  EXPECT_EQ(AnchorAt(0)->GetFloatingObjectProperties().GetTextWrapType(), W::Tight);
}

TEST_F(TFloatingObjectCommandTest, ANewTextBoxIsAWhiteTwoByOneInchBoxAtItsParagraphsStartKeepingTheSelectedText) {
  SetParagraphs({u"first", u"second line"});
  const int32_t start = ParagraphStart(1);
  // Paragraph 1 starts at 6, so the selection is 8 to 12, in the middle of its text. An ordinary
  // insertion would replace those characters; this one must keep them.
  Select(start + 2, start + 6);
  InsertTextBox();
  // The anchor shows up in the text as \b. It stands at the start of the paragraph and not at the
  // selection.
  EXPECT_EQ(Text(), u"first\r\bsecond line\r");
  const TdxFloatingObjectAnchorRun* run = AnchorAt(start);
  ASSERT_NE(run, nullptr);
  const TdxFloatingObjectProperties& p = run->GetFloatingObjectProperties();
  // Sizes are in twips, 1440 to the inch, so this is two inches by one.
  EXPECT_EQ(p.GetActualSize(), (TdxSize{2880, 1440}));
  EXPECT_EQ(p.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  EXPECT_EQ(p.GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Center);
  EXPECT_EQ(p.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  EXPECT_EQ(p.GetZOrder(), 251658240);
  EXPECT_EQ(run->GetShape().GetFillColor(), TdxAlphaColors::White);
  EXPECT_EQ(run->GetShape().GetOutlineColor(), TdxAlphaColors::Black);
  EXPECT_EQ(run->GetShape().GetOutlineWidth(), 10);
  const auto* content = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&run->GetContent());
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->TextBoxProperties().GetResizeShapeToFitText());
  // The insertion opens updates on the model, and all of them must be closed again by the end.
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(TFloatingObjectCommandTest, TheCaretEntersTheNewTextBoxOnceTheQueueRuns) {
  SetParagraphs({u"text"});
  // The print layout view lays text boxes out, so the caret can stand in one.
  Control.ActivateView(TzaDiveDizuViewType::PrintLayout, TdxRect::CreateSize(0, 0, 2000, 2000));
  InsertTextBox();
  // The insertion itself leaves the main text active; moving into the box is still waiting in the
  // queue.
  EXPECT_TRUE(Model().GetActivePieceTable()->GetIsMain());
  TdxUIThreadSyncService::Instance().ProcessQueue(&Model());
  const auto& content = static_cast<const TdxTextBoxFloatingObjectContent&>(AnchorAt(0)->GetContent());
  EXPECT_EQ(Model().GetActivePieceTable(), content.TextBox().PieceTable());
}

TEST_F(TFloatingObjectCommandTest, AnInsertUndoneBeforeTheQueueRunsLeavesTheCaretInTheMainText) {
  SetParagraphs({u"text"});
  InsertTextBox();
  // The undo removes the box while the request to enter it is still queued. When the queue runs,
  // the request must cope with a box that is no longer in the document.
  Undo();
  EXPECT_EQ(Text(), u"text\r");
  TdxUIThreadSyncService::Instance().ProcessQueue(&Model());
  EXPECT_TRUE(Model().GetActivePieceTable()->GetIsMain());
}

TEST_F(TFloatingObjectCommandTest, WhatIsQueuedForADocumentGoesWithIt) {
  auto other = std::make_unique<TTestDiveDizuControl>();
  // The model's address serves as the key. It is kept as a plain pointer for comparison and is not
  // dereferenced after the control is gone.
  const void* key = other->GetDocumentModel();
  bool ran = false;
  TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(key, [&ran] { ran = true; });
  ASSERT_TRUE(TdxUIThreadSyncService::Instance().HasQueued(key));
  other.reset();
  EXPECT_FALSE(TdxUIThreadSyncService::Instance().HasQueued(key));
  // Runs what is left for every document, to show that the dropped callback cannot slip through
  // without its key.
  TdxUIThreadSyncService::Instance().ProcessQueue();
  EXPECT_FALSE(ran);
}

TEST_F(TFloatingObjectCommandTest, TheFirstObjectOfAStoryGetsItsBaseZOrderAndTheNextOneTheTopmostPlus1024) {
  SetParagraphs({u"text"});
  InsertTextBox();
  ASSERT_EQ(AnchorAt(0)->GetFloatingObjectProperties().GetZOrder(), 251658240);
  // The second box is anchored at the start of the same paragraph, so it takes position 0 and
  // moves the first anchor to 1.
  InsertTextBox();
  EXPECT_EQ(AnchorAt(0)->GetFloatingObjectProperties().GetZOrder(), 251658240 + 1024);
  EXPECT_EQ(AnchorAt(1)->GetFloatingObjectProperties().GetZOrder(), 251658240);
}

TEST_F(TFloatingObjectCommandTest, ANewObjectGoesAboveTheTopmostWhateverLiesBetween) {
  SetParagraphs({u"text"});
  // The topmost box is added first and a lower one after it, so taking the order from the latest
  // box would give 1124 instead of the expected 6024.
  AddBox(0, 5000);
  AddBox(0, 100);
  // Two anchors stand before the text, so position 3 is after its first letter. The new anchor
  // still goes to the paragraph start, position 0.
  Caret(3);
  InsertTextBox();
  EXPECT_EQ(AnchorAt(0)->GetFloatingObjectProperties().GetZOrder(), 5000 + 1024);
}

TEST_F(TFloatingObjectCommandTest, ZOrdersNearTheLimitAreRenumberedSoTheNewObjectStillLandsOnTop) {
  SetParagraphs({u"text"});
  // Adding 1024 to INT32_MAX - 10 would overflow a 32-bit integer, so the existing objects have to
  // move down to make room.
  TdxFloatingObjectAnchorRun& top = AddBox(0, INT32_MAX - 10);
  TdxFloatingObjectAnchorRun& lower = AddBox(0, INT32_MAX - 2000);
  Caret(4);
  InsertTextBox();
  const int32_t created = AnchorAt(0)->GetFloatingObjectProperties().GetZOrder();
  // Only the relative order is checked, since renumbering is free to choose the values: the new
  // box above the former top, and that one above the lower box.
  EXPECT_GT(created, top.GetFloatingObjectProperties().GetZOrder());
  EXPECT_GT(top.GetFloatingObjectProperties().GetZOrder(), lower.GetFloatingObjectProperties().GetZOrder());
  // The renumbering belongs to the same undo step as the insertion, so the exact old values come
  // back with a single Undo.
  Undo();
  EXPECT_EQ(top.GetFloatingObjectProperties().GetZOrder(), INT32_MAX - 10);
  EXPECT_EQ(lower.GetFloatingObjectProperties().GetZOrder(), INT32_MAX - 2000);
}

TEST_F(TFloatingObjectCommandTest, BothInsertsAreDisabledInsideATextBox) {
  SetParagraphs({u"text"});
  TdxPieceTable& box = AddSquareTextBox(Model(), Story(), 0, u"inside");
  // The text box becomes the active story, and the view is told about the change before the
  // command states are read.
  InModelUpdate(Model(), [&] { Model().SetActivePieceTable(&box, nullptr); });
  View->OnActivePieceTableChanged();
  EXPECT_FALSE(StateOf<TdxInsertTextBoxCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxInsertFloatingObjectPictureCommand>()->GetEnabled());
}

TEST_F(TFloatingObjectCommandTest, InsertsFollowTheFloatingObjectsCapability) {
  SetParagraphs({u"text"});
  EXPECT_TRUE(StateOf<TdxInsertTextBoxCommand>()->GetEnabled());
  // Hidden switches off both enabled and visible, so both flags are checked.
  Model().GetDocumentCapabilities()->SetFloatingObjects(TdxDocumentCapability::Hidden);
  const TdxCommandUIStateReference state = StateOf<TdxInsertTextBoxCommand>();
  EXPECT_FALSE(state->GetEnabled());
  EXPECT_FALSE(state->GetVisible());
}

TEST_F(TFloatingObjectCommandTest, AnUnreadablePictureShowsTheErrorAndInsertsNothing) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmo-floating-not-a-picture.png";
  // The stream is a temporary that closes at the end of the statement, so the content is on disk
  // before the command reads the file.
  std::ofstream(file, std::ios::binary) << "this is not a picture";
  SetParagraphs({u"ab"});
  InsertFloatingPicture(file);
  // Removed before the checks, so a failed assertion does not leave the file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(Text(), u"ab\r");
  ASSERT_EQ(Control.Messages.size(), 1u);
  EXPECT_EQ(Control.Messages[0].first, TTestMessageKind::Error);
  EXPECT_EQ(Control.Messages[0].second, u"The specified image is not valid.");
}

TEST_F(TFloatingObjectCommandTest, ACancelledPictureDialogChangesNothingSilently) {
  SetParagraphs({u"ab"});
  // An empty answer stands for the user cancelling the file dialog, which is not an error and so
  // must not bring up a message.
  Dialogs->FileAnswers.push_back(std::nullopt);
  TdxInsertFloatingObjectPictureCommand(&Control).Execute();
  EXPECT_EQ(Text(), u"ab\r");
  EXPECT_TRUE(Control.Messages.empty());
}

// ---- arranging ----

TEST_F(TFloatingObjectCommandTest, SquareOnAnObjectBehindTheTextChangesOnlyTheWrapType) {
  SetParagraphs({u"text"});
  // AddBox leaves the new box selected, so the commands below act on it without a Select call.
  const TdxFloatingObjectAnchorRun& run = AddBox(0);
  Perform<TdxSetFloatingObjectBehindTextWrapTypeCommand>();
  ASSERT_TRUE(run.GetFloatingObjectProperties().GetIsBehindDoc());
  EXPECT_EQ(run.GetFloatingObjectProperties().GetTextWrapType(), W::None);
  EXPECT_TRUE(StateOf<TdxSetFloatingObjectBehindTextWrapTypeCommand>()->GetChecked());
  EXPECT_FALSE(StateOf<TdxSetFloatingObjectInFrontOfTextWrapTypeCommand>()->GetChecked());
  Perform<TdxSetFloatingObjectSquareTextWrapTypeCommand>();
  EXPECT_EQ(run.GetFloatingObjectProperties().GetTextWrapType(), W::Square);
  // Square changes the wrap type and leaves the behind-text flag set. The Behind command must then
  // be unchecked all the same, because it needs both the flag and the wrap type None.
  EXPECT_TRUE(run.GetFloatingObjectProperties().GetIsBehindDoc());
  EXPECT_FALSE(StateOf<TdxSetFloatingObjectBehindTextWrapTypeCommand>()->GetChecked());
  EXPECT_TRUE(StateOf<TdxSetFloatingObjectSquareTextWrapTypeCommand>()->GetChecked());
  EXPECT_FALSE(StateOf<TdxSetFloatingObjectTightTextWrapTypeCommand>()->GetChecked());
}

TEST_F(TFloatingObjectCommandTest, EachWrapCommandSetsItsWrapType) {
  SetParagraphs({u"text"});
  const TdxFloatingObjectAnchorRun& run = AddBox(0);
  struct TCase {
    std::function<void()> Perform;
    W Wrap;
    bool BehindDoc;
  };
  // The cases run one after another on the same box, so the order matters. Sending behind sets the
  // flag, and the case after it proves that bringing in front clears it; the last two repeat this
  // with the wrap commands.
  const TCase cases[] = {
      {[this] { Perform<TdxSetFloatingObjectThroughTextWrapTypeCommand>(); }, W::Through, false},
      {[this] { Perform<TdxSetFloatingObjectTightTextWrapTypeCommand>(); }, W::Tight, false},
      {[this] { Perform<TdxSetFloatingObjectTopAndBottomTextWrapTypeCommand>(); }, W::TopAndBottom, false},
      {[this] { Perform<TdxFloatingObjectSendBehindTextCommand>(); }, W::None, true},
      {[this] { Perform<TdxFloatingObjectBringInFrontOfTextCommand>(); }, W::None, false},
      {[this] { Perform<TdxSetFloatingObjectBehindTextWrapTypeCommand>(); }, W::None, true},
      {[this] { Perform<TdxSetFloatingObjectInFrontOfTextWrapTypeCommand>(); }, W::None, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Wrap));
    c.Perform();
    EXPECT_EQ(run.GetFloatingObjectProperties().GetTextWrapType(), c.Wrap);
    EXPECT_EQ(run.GetFloatingObjectProperties().GetIsBehindDoc(), c.BehindDoc);
  }
}

TEST_F(TFloatingObjectCommandTest, APositionSetsBothAlignmentsRelativeToTheMarginsWithSquareWrapping) {
  SetParagraphs({u"text"});
  const TdxFloatingObjectAnchorRun& run = AddBox(0);
  // One command has to set five properties: both alignments, both reference frames and the wrap
  // type.
  Perform<TdxSetFloatingObjectBottomRightAlignmentCommand>();
  const TdxFloatingObjectProperties& p = run.GetFloatingObjectProperties();
  EXPECT_EQ(p.GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Right);
  EXPECT_EQ(p.GetVerticalPositionAlignment(), TzaDiveDizuShapeVerticalAlignment::Bottom);
  EXPECT_EQ(p.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
  EXPECT_EQ(p.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  EXPECT_EQ(p.GetTextWrapType(), W::Square);
}

TEST_F(TFloatingObjectCommandTest, AnOutlineWidthMakesAnUncolouredOutlineBlackAndKeepsARedOne) {
  SetParagraphs({u"text"});
  const TdxFloatingObjectAnchorRun& run = AddBox(0);
  // A new box has no outline colour, which is the starting point for the first half of the test.
  ASSERT_TRUE(TdxAlphaColors::IsTransparentOrEmpty(run.GetShape().GetOutlineColor()));
  // A width alone would leave the outline invisible, so a missing colour becomes black along with
  // it.
  PerformWithValue<TdxChangeFloatingObjectOutlineWidthCommand>(int32_t{20});
  EXPECT_EQ(run.GetShape().GetOutlineWidth(), 20);
  EXPECT_EQ(run.GetShape().GetOutlineColor(), TdxAlphaColors::Black);
  const TdxAlphaColor red = 0xFFFF0000;
  PerformWithValue<TdxChangeFloatingObjectOutlineColorCommand>(red);
  // Now there is a colour, so changing the width a second time must leave it red.
  PerformWithValue<TdxChangeFloatingObjectOutlineWidthCommand>(int32_t{40});
  EXPECT_EQ(run.GetShape().GetOutlineWidth(), 40);
  EXPECT_EQ(run.GetShape().GetOutlineColor(), red);
}

TEST_F(TFloatingObjectCommandTest, TheValueCommandsShowTheCurrentValueAndNeedAValueState) {
  SetParagraphs({u"text"});
  AddBox(0);
  PerformWithValue<TdxChangeFloatingObjectFillColorCommand>(TdxAlphaColor{0xFF00FF00});
  const TdxCommandUIStateReference state = StateOf<TdxChangeFloatingObjectFillColorCommand>();
  // The state is filled from the selected object, so the colour set before comes back as the
  // current value.
  EXPECT_EQ(dynamic_cast<IdxValueBasedCommandUIState<TdxAlphaColor>&>(*state).GetValue(), 0xFF00FF00u);
  TdxChangeFloatingObjectFillColorCommand command(&Control);
  TdxDefaultCommandUIState plain;
  // A state without a value gives the command no colour to apply, and it raises an exception
  // instead of picking one.
  EXPECT_THROW(command.ForceExecute(&plain), EzaDiveDizuException);
}

TEST_F(TFloatingObjectCommandTest, BringToFrontOnTheTopmostAndSendBackwardOnTheLowestChangeNothing) {
  SetParagraphs({u"text"});
  TdxFloatingObjectAnchorRun& low = AddBox(0, 100);
  // Being inserted at 0, the second box pushes the first to position 1. The range 0 to 1 therefore
  // selects the high box and 1 to 2 the low one.
  TdxFloatingObjectAnchorRun& high = AddBox(0, 200);
  Select(0, 1);
  Perform<TdxFloatingObjectBringToFrontCommand>();
  EXPECT_EQ(high.GetFloatingObjectProperties().GetZOrder(), 200);
  EXPECT_EQ(low.GetFloatingObjectProperties().GetZOrder(), 100);
  Select(1, 2);
  Perform<TdxFloatingObjectSendBackwardCommand>();
  EXPECT_EQ(high.GetFloatingObjectProperties().GetZOrder(), 200);
  EXPECT_EQ(low.GetFloatingObjectProperties().GetZOrder(), 100);
  // The same command on the low box does move it, which shows that the unchanged values above were
  // not due to a command that does nothing.
  Perform<TdxFloatingObjectBringToFrontCommand>();
  EXPECT_GT(low.GetFloatingObjectProperties().GetZOrder(), high.GetFloatingObjectProperties().GetZOrder());
}

TEST_F(TFloatingObjectCommandTest, EveryArrangementIsOneUndoStep) {
  SetParagraphs({u"text"});
  AddBox(0, 100);
  // The box under test is the lower of the two, 50 against 100, so Bring Forward and Bring to
  // Front both have something to change.
  const TdxFloatingObjectAnchorRun& run = AddBox(0, 50);
  const std::vector<std::function<void()>> commands = {
      [this] { Perform<TdxSetFloatingObjectTightTextWrapTypeCommand>(); },
      [this] { Perform<TdxSetFloatingObjectBehindTextWrapTypeCommand>(); },
      [this] { Perform<TdxSetFloatingObjectTopCenterAlignmentCommand>(); },
      [this] { Perform<TdxFloatingObjectBringForwardCommand>(); },
      [this] { Perform<TdxFloatingObjectBringToFrontCommand>(); },
      [this] { PerformWithValue<TdxChangeFloatingObjectFillColorCommand>(TdxAlphaColor{0xFF0000FF}); },
      [this] { PerformWithValue<TdxChangeFloatingObjectOutlineWidthCommand>(int32_t{30}); }};
  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string before = Describe(run);
    commands[i]();
    // Makes sure that the command changed something; otherwise the Undo below would take back an
    // earlier step and the comparison would prove little.
    ASSERT_NE(Describe(run), before);
    Undo();
    EXPECT_EQ(Describe(run), before);
  }
}

TEST_F(TFloatingObjectCommandTest, WithoutASelectedObjectEveryArrangementCommandIsDisabled) {
  SetParagraphs({u"text"});
  AddBox(0);
  const auto classes = FloatingObjectCommandClasses();
  // The last two classes insert new objects and need no selection, so they are left out. Writing i
  // + 2 on the left avoids an unsigned wrap-around that size() - 2 would give for a very short
  // list.
  for (size_t i = 0; i + 2 < classes.size(); ++i) {
    SCOPED_TRACE(i);
    Select(0, 1);
    EXPECT_TRUE(Enabled(*classes[i]));
    // The anchor is at 0, so this range holds plain text and no object.
    Select(1, 3);
    EXPECT_FALSE(Enabled(*classes[i]));
  }
}

TEST_F(TFloatingObjectCommandTest, TheMenuVariantsHideWhileNoObjectIsSelected) {
  SetParagraphs({u"text"});
  AddBox(0);
  EXPECT_TRUE(StateOf<TdxFloatingObjectBringForwardMenuCommand>()->GetVisible());
  Select(1, 2);
  const TdxCommandUIStateReference state = StateOf<TdxFloatingObjectBringForwardMenuCommand>();
  EXPECT_FALSE(state->GetVisible());
  // The placeholder is not a menu variant and stays visible without a selected object.
  EXPECT_TRUE(StateOf<TdxFloatingObjectBringForwardPlaceholderCommand>()->GetVisible());
}

}  // namespace
}  // namespace velmo::test
