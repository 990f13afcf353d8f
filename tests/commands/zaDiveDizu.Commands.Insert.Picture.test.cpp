/*
 * Checks the two ways in which inserting a picture leaves the document unchanged: an unreadable
 * file gives one message, a cancelled dialog gives none.
 */
#include "commands/zaDiveDizu.Commands.Insert.h"

#include "PictureCommandTestSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace velmo::test {
namespace {

TEST_F(TInsertPictureCommandTest, AnUnreadablePictureWarnsAndChangesNothing) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmo-not-a-picture.png";
  // The stream is a temporary, so the file is written and closed before the command opens it.
  std::ofstream(file, std::ios::binary) << "this is not a picture";
  SetParagraphs({u"ab"});
  Caret(1);
  InsertPicture(file);
  std::filesystem::remove(file);
  EXPECT_EQ(Text(), u"ab\r");
  // Guards the index below, which needs one message to exist.
  ASSERT_EQ(Control.Messages.size(), 1u);
  EXPECT_EQ(Control.Messages[0].second, u"The specified image is not valid.");
}

TEST_F(TInsertPictureCommandTest, ACancelledDialogChangesNothingSilently) {
  SetParagraphs({u"ab"});
  // Queues an empty answer for the file dialog, which stands for cancelling it.
  Dialogs->FileAnswers.push_back(std::nullopt);
  TdxInsertPictureCommand(&Control).Execute();
  EXPECT_EQ(Text(), u"ab\r");
  EXPECT_TRUE(Control.Messages.empty());
}

}  // namespace
}  // namespace velmo::test
