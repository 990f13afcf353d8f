/*
 * Extends the picture fixture with helpers that put anchor runs into the story, run commands on
 * them and turn the result into comparable text. A log position is converted to a run index to
 * find the anchor, whose properties are then changed inside a model update. Commands run against
 * the fixture's control, and those that open a file dialog need their answer queued first.
 */
#pragma once

// Floating objects in the main story: text boxes added and selected, the insert
// commands run, the value commands given their value, and the objects described.

#include "PictureCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.FloatingObject.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/TestDiveDizuViewFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

class TFloatingObjectCommandTest : public TInsertPictureCommandTest {
protected:
  // Null when the run at the position is not a floating object's anchor.
  TdxFloatingObjectAnchorRun* AnchorAt(int32_t ALogPosition) {
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition);
    return dynamic_cast<TdxFloatingObjectAnchorRun*>(Story().GetRuns()->GetItem(position.RunIndex()));
  }
  // A text box at APosition with AZOrder, selected.
  TdxFloatingObjectAnchorRun& AddBox(int32_t APosition, int32_t AZOrder = 0) {
    AddSquareTextBox(Model(), Story(), APosition, u"box");
    TdxFloatingObjectAnchorRun& run = *AnchorAt(APosition);
    InModelUpdate(Model(), [&] { run.GetFloatingObjectProperties().SetZOrder(AZOrder); });
    FormatAndShow();
    // The anchor takes one position, so a box at 3 is selected as 3 to 4. The selection comes
    // last, once the box has its final order and layout.
    Select(APosition, APosition + 1);
    return run;
  }
  void InsertTextBox() {
    View->CaretPosition().Invalidate();
    TdxInsertTextBoxCommand(&Control).Execute();
  }
  void InsertFloatingPicture(const std::filesystem::path& AFile) {
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{AFile, 1});
    View->CaretPosition().Invalidate();
    TdxInsertFloatingObjectPictureCommand(&Control).Execute();
  }
  // T is deduced from the argument and must be exactly the type the command's state holds, or the
  // cast to a reference throws std::bad_cast: a bool state needs true, not 1.
  template <class TCommand, class T>
  void PerformWithValue(const T& AValue) {
    TCommand command(&Control);
    const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    // Set after the update, so that the command's own refresh of the state cannot overwrite the
    // value.
    dynamic_cast<IdxValueBasedCommandUIState<T>&>(*state).SetValue(AValue);
    command.ForceExecute(state.Get());
  }
  // Asks a fresh command for its state and does not execute it.
  bool Enabled(const TdxControlCommandClass& AClass) {
    const std::unique_ptr<TdxControlCommand> command = AClass.Create(&Control);
    const TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
    command->UpdateUIState(state.Get());
    return state->GetEnabled();
  }
  // Enumerations appear as their numbers and pairs as horizontal/vertical, so alignments 1 and 0
  // read "align 1/0". Renumbering an enumeration changes the expected strings.
  static std::string Describe(const TdxFloatingObjectAnchorRun& ARun) {
    const TdxFloatingObjectProperties& p = ARun.GetFloatingObjectProperties();
    const TdxShape& s = ARun.GetShape();
    return "wrap " + std::to_string(static_cast<int>(p.GetTextWrapType())) + " behind " +
           std::to_string(p.GetIsBehindDoc()) + " z " + std::to_string(p.GetZOrder()) + " align " +
           std::to_string(static_cast<int>(p.GetHorizontalPositionAlignment())) + "/" +
           std::to_string(static_cast<int>(p.GetVerticalPositionAlignment())) + " type " +
           std::to_string(static_cast<int>(p.GetHorizontalPositionType())) + "/" +
           std::to_string(static_cast<int>(p.GetVerticalPositionType())) + " fill " + std::to_string(s.GetFillColor()) +
           " outline " + std::to_string(s.GetOutlineColor()) + " width " + std::to_string(s.GetOutlineWidth());
  }
};

}  // namespace velmo::test
