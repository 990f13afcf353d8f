/*
 * Runs the inner control's save and load with scripted dialog answers, a file service that can
 * refuse and a busy cursor that counts. The tests follow a request from the dialog through the
 * file to the current file name, and check that a cancel or a failure on the way leaves no trace.
 */
#include "control/zaDiveDizu.Control.InnerControl.h"

#include "TestFileServer.h"
#include "TestWindowlessInnerControl.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "tests/support/TestSupport.h"
#include "tests/control/TestInnerControl.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velmo::test {
namespace {

using F = TzaDiveDizuDocumentFormat;

class InnerControlFiles : public ::testing::Test {
protected:
  // Runs once before the first test of the suite, so every test finds the formats registered.
  static void SetUpTestSuite() { RegisterAllFormats(); }
  const TdxDocumentSaveOptions& SaveOptions() { return Inner->GetDocumentModel()->DocumentSaveOptions(); }
  static std::string Utf8(const std::u16string& AText) { return std::filesystem::path(AText).string(); }

  // Services and folder are declared before the rig, so they are destroyed after it.
  TFileServices Services;
  TScratchFolder Folder;
  TInnerControlRig<> Rig;
  // Initialised from Rig, so it has to be declared after it.
  TInnerControlHost& Host = Rig.Host;
  TdxInnerDiveDizuControl* Inner = Rig.Inner.get();
};

}  // namespace

TEST_F(InnerControlFiles, SavingANewDocumentAsksForTheFileAndCancelWritesNothing) {
  const std::u16string name = Folder.File("new.rtf");
  // An empty answer stands for a cancelled dialog.
  Services.Dialogs->FileAnswers = {std::nullopt};
  EXPECT_FALSE(Inner->SaveDocument(&Host));
  EXPECT_EQ(Services.Dialogs->Shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(name)));
  EXPECT_EQ(Services.Cursor->Shown, 0);
}

TEST_F(InnerControlFiles, SavingAsWritesTheChosenFileUnderTheBusyCursor) {
  const std::u16string name = Folder.File("chosen.rtf");
  Services.Dialogs->FileAnswers = {TdxFileDialogResult{Utf8(name), 1}};
  EXPECT_TRUE(Inner->SaveDocumentAs(&Host));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(name)));
  EXPECT_EQ(SaveOptions().CurrentFileName(), name);
  EXPECT_EQ(SaveOptions().CurrentFormat(), F::Rtf);
  EXPECT_EQ(Services.Cursor->Shown, 1);
  // Shown counts the times the cursor appeared; Depth is back at 0 when each start has been ended.
  EXPECT_EQ(Services.Cursor->Depth, 0);
  // Now there is a current file: the next save asks nothing.
  EXPECT_TRUE(Inner->SaveDocument(&Host));
  EXPECT_EQ(Services.Dialogs->Shown.size(), 1u);
}

TEST_F(InnerControlFiles, TheBusyCursorEndsWhenTheChosenFileFailsToLoad) {
  const std::u16string name = Folder.File("broken.rtf");
  const std::string text = "{\\rtf1 broken";
  SaveFileContents(std::filesystem::path(name), text.data(), text.size());
  Services.Files->RefuseAll = true;
  Services.Dialogs->FileAnswers = {TdxFileDialogResult{Utf8(name), 2}};
  EXPECT_NE(MessageOf([&] { Inner->LoadDocument(&Host); }), u"<nothing raised>");
  EXPECT_EQ(Services.Cursor->Shown, 1);
  // The failure is raised as an exception, so the cursor must be restored while it unwinds.
  EXPECT_EQ(Services.Cursor->Depth, 0);
  EXPECT_TRUE(SaveOptions().CurrentFileName().empty());
}

TEST_F(InnerControlFiles, ACancelledOpenDialogLoadsNothing) {
  Services.Dialogs->FileAnswers = {std::nullopt};
  Inner->LoadDocument(&Host);
  EXPECT_TRUE(Services.Files->Tried.empty());
  EXPECT_EQ(Services.Cursor->Shown, 0);
}

}  // namespace velmo::test
