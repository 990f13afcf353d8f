/*
 * Tests the New, Open, Save and Save As commands against a control that counts calls and returns
 * scripted answers instead of showing dialogs or touching files. The commands decide whether to
 * ask about closing, whether to go on after a refusal or a cancelled dialog, and when the modified
 * flag is cleared. A test sets the answers first, runs a command by its identifier and then reads
 * the counters, the document text and the flag.
 */
#include "CommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.File.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "view/support/TestDiveDizuControl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmo::test {
namespace {

// The document server's part of the file operations, as the editing control does it:
// a save without a file name runs the save dialog, whose answer the test scripts.
class TFileControl : public TTestDiveDizuControl {
public:
  // An unmodified document short-circuits the test, so the closing handler is neither asked nor
  // counted.
  bool CanCloseExistingDocument() override { return !GetModified() || RaiseDocumentClosing(); }
  bool RaiseDocumentClosing() override {
    ++ClosingCount;
    return ClosingAnswer;
  }
  // Without a file name the result is that of the dialog and SaveCount stays as it is. The
  // modified flag is left alone, so clearing it falls to the command.
  bool SaveDocument() override {
    if (FileName.empty()) return SaveDocumentAs();
    ++SaveCount;
    return true;
  }
  // The dialog is counted even when it is cancelled. An accepted answer becomes FileName, so a
  // later plain save would skip the dialog.
  bool SaveDocumentAs() override {
    ++SaveDialogCount;
    if (!SaveDialogAnswer) return false;
    FileName = *SaveDialogAnswer;
    return true;
  }
  // Only counts the call; the document keeps its text and its modified flag.
  void LoadDocument() override { ++LoadCount; }

  bool ClosingAnswer = true;
  // Empty by default, which stands for a cancelled dialog.
  std::optional<std::u16string> SaveDialogAnswer;
  std::u16string FileName;
  int32_t ClosingCount = 0;
  int32_t SaveCount = 0;
  int32_t SaveDialogCount = 0;
  int32_t LoadCount = 0;
};

class FileCommandsTest : public ::testing::Test {
protected:
  FileCommandsTest() { velmo::test::RegisterEveryClass(Control, FileCommandClasses()); }

  TdxDocumentModel& Model() { return *Control.GetDocumentModel(); }
  void Edit() { InModelUpdate(Model(), [&] { Model().GetPieceTable()->InsertText(0, u"text"); }); }
  bool Enabled(TzaDiveDizuCommandId AId) { return State(AId)->GetEnabled(); }
  // Each query makes a new command and a new state, so it reflects the control's options and the
  // model's flag at that moment.
  TdxCommandUIStateReference State(TzaDiveDizuCommandId AId) {
    std::unique_ptr<TdxControlCommand> command = Control.CreateCommand(AId);
    TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
    command->UpdateUIState(state.Get());
    return state;
  }
  void Run(TzaDiveDizuCommandId AId) { Control.CreateCommand(AId)->Execute(); }
  std::u16string Text() { return Model().InternalAPI()->GetText(); }

  TFileControl Control;
};

TEST_F(FileCommandsTest, TheTableGivesEachClassItsIdAndTexts) {
  struct TCase {
    TzaDiveDizuCommandId Id;
    const char16_t* Caption;
    const char16_t* Image;
    bool Modal;
  };
  // Open and Save As announce a modal dialog. Save does not, although it falls back to one when
  // there is no file name.
  const TCase cases[] = {{TzaDiveDizuCommandId::FileNew, u"New", u"Actions\\New.png", false},
                         {TzaDiveDizuCommandId::FileOpen, u"Open", u"Actions\\Open.png", true},
                         {TzaDiveDizuCommandId::FileSave, u"Save", u"Save\\Save.png", false},
                         {TzaDiveDizuCommandId::FileSaveAs, u"Save As", u"Save\\SaveAs.png", true}};
  for (const TCase& item : cases) {
    std::unique_ptr<TdxControlCommand> command = Control.CreateCommand(item.Id);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetId(), item.Id);
    EXPECT_EQ(command->GetObjectMenuCaption(), item.Caption);
    EXPECT_EQ(command->GetCommandClass().GetImageName(), item.Image);
    EXPECT_EQ(command->GetShowsModalDialog(), item.Modal);
  }
  EXPECT_EQ(TdxSaveDocumentAsCommand::GetDescription(),
            u"Open the Save As dialog box to select a file format and save the document to a new location.");
}

TEST_F(FileCommandsTest, SaveIsEnabledOnlyWhileThereAreUnsavedChanges) {
  // With a name in place, Save goes straight through, so SaveCount rises and no dialog is counted.
  Control.FileName = u"doc.rtf";
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::FileSave));
  Edit();
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::FileSave));
  Run(TzaDiveDizuCommandId::FileSave);
  EXPECT_EQ(Control.SaveCount, 1);
  EXPECT_FALSE(Model().GetModified());
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::FileSave));
}

TEST_F(FileCommandsTest, SaveWithoutFileNameRunsTheDialogAndACancelKeepsTheChanges) {
  Edit();
  Run(TzaDiveDizuCommandId::FileSave);
  EXPECT_EQ(Control.SaveDialogCount, 1);
  // The cancelled dialog returned false, and clearing the flag in that case would make unsaved
  // text look saved.
  EXPECT_TRUE(Model().GetModified());

  Control.SaveDialogAnswer = u"new.rtf";
  Run(TzaDiveDizuCommandId::FileSave);
  EXPECT_EQ(Control.SaveDialogCount, 2);
  EXPECT_FALSE(Model().GetModified());
}

TEST_F(FileCommandsTest, SaveAsClearsTheModifiedFlagOnlyWhenSaved) {
  Edit();
  Run(TzaDiveDizuCommandId::FileSaveAs);
  EXPECT_TRUE(Model().GetModified());
  Control.SaveDialogAnswer = u"copy.rtf";
  Run(TzaDiveDizuCommandId::FileSaveAs);
  EXPECT_FALSE(Model().GetModified());
}

TEST_F(FileCommandsTest, NewOnAnUnmodifiedDocumentAsksNothing) {
  Edit();
  // The document now has text but counts as saved, so New may discard it without a question.
  Model().SetModified(false);
  Run(TzaDiveDizuCommandId::FileNew);
  EXPECT_EQ(Control.ClosingCount, 0);
  EXPECT_EQ(Text(), u"");
  EXPECT_FALSE(Model().GetModified());
}

TEST_F(FileCommandsTest, NewOnAModifiedDocumentIsStoppedByARefusingClosingHandler) {
  Edit();
  Control.ClosingAnswer = false;
  Run(TzaDiveDizuCommandId::FileNew);
  EXPECT_EQ(Control.ClosingCount, 1);
  // A refusal must leave the text, the modified flag and the update lock as they were before the
  // command.
  EXPECT_EQ(Text(), u"text");
  EXPECT_TRUE(Model().GetModified());
  EXPECT_FALSE(Model().GetIsUpdateLocked());

  Control.ClosingAnswer = true;
  Run(TzaDiveDizuCommandId::FileNew);
  EXPECT_EQ(Text(), u"");
  EXPECT_FALSE(Model().GetModified());
}

TEST_F(FileCommandsTest, OpenLoadsOnlyWhenTheDocumentMayBeClosed) {
  Edit();
  Control.ClosingAnswer = false;
  Run(TzaDiveDizuCommandId::FileOpen);
  EXPECT_EQ(Control.LoadCount, 0);
  Control.ClosingAnswer = true;
  Run(TzaDiveDizuCommandId::FileOpen);
  EXPECT_EQ(Control.LoadCount, 1);
  // The control's load does nothing to the model, so a flag that is still set shows that the
  // command does not clear it by itself.
  EXPECT_TRUE(Model().GetModified());
}

TEST_F(FileCommandsTest, AReadOnlyControlDisablesOnlyNew) {
  // Save is enabled only for a modified document, so without this edit it would be disabled
  // whatever the read-only setting.
  Edit();
  Control.SetReadOnly(true);
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::FileNew));
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::FileOpen));
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::FileSave));
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::FileSaveAs));
}

TEST_F(FileCommandsTest, AHiddenSaveAsIsInvisibleAndDisabledWhileSaveStays) {
  Edit();
  // Hidden takes away both visibility and use, while the Disabled setting further down leaves the
  // command visible but greyed out.
  Control.GetOptions()->GetBehavior()->SetSaveAs(TdxDocumentCapability::Hidden);
  const TdxCommandUIStateReference saveAs = State(TzaDiveDizuCommandId::FileSaveAs);
  EXPECT_FALSE(saveAs->GetVisible());
  EXPECT_FALSE(saveAs->GetEnabled());
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::FileSave));
  Control.GetOptions()->GetBehavior()->SetSave(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::FileSave));
  EXPECT_TRUE(State(TzaDiveDizuCommandId::FileSave)->GetVisible());
}

}  // namespace
}  // namespace velmo::test
