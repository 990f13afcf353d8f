/*
 * Installs scripted dialogs for the lifetime of a test and runs the picture command against them.
 * An answer is queued before the command executes, since the command asks for its file while
 * running. The destructor uninstalls the dialogs, so the next test starts without them.
 */
#pragma once

// Inserting pictures through the scripted open-file dialog.

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Insert.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace velmo::test {

class TInsertPictureCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  TInsertPictureCommandTest() { SetFileDialogs(Dialogs); }
  ~TInsertPictureCommandTest() override { SetFileDialogs(nullptr); }

  void InsertPicture(const std::filesystem::path& AFile) {
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{AFile, 1});
    View->CaretPosition().Invalidate();
    TdxInsertPictureCommand command(&Control);
    command.Execute();
  }
  // Null when the run there is not an inline picture.
  const TdxInlinePictureRun* PictureAt(int32_t ALogPosition) {
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition);
    return dynamic_cast<const TdxInlinePictureRun*>(Story().GetRuns()->GetItem(position.RunIndex()));
  }
  // The column's width in model units.
  int32_t ColumnWidth() {
    // The caret's layout position must be brought up to column level before its column is read.
    View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Column);
    return Model().ToDocumentLayoutUnitConverter().ToModelUnits(
        View->CaretPosition().LayoutPosition().Column()->Bounds().Width());
  }

  // Initialised before the constructor's body, which hands it to SetFileDialogs.
  std::shared_ptr<TdxScriptedDialogs> Dialogs = std::make_shared<TdxScriptedDialogs>();
};

}  // namespace velmo::test
