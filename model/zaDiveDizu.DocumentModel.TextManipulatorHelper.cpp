/*
 * Feeds lines of text through a single input position that carries the first run's character
 * formatting and style, so the position moves on from one insertion to the next.
 */
#include "model/zaDiveDizu.DocumentModel.TextManipulatorHelper.h"

namespace {

void InsertLine(TdxPieceTable& APieceTable, TdxInputPosition& APos, const std::u16string& ALine) {
  // An empty line inserts no run, but its paragraph mark still follows.
  if (!ALine.empty()) APieceTable.InsertTextCoreNoResetMergeNoApplyFormatting(APos, ALine, false);
}

}  // namespace

void TdxTextManipulatorHelper::SetTextLinesCore(TdxPieceTable& APieceTable, const std::vector<std::u16string>& ALines) {
  if (ALines.empty()) return;
  const TdxTextRunBase& firstRun = *APieceTable.GetRuns()->First();
  TdxInputPosition position(&APieceTable);
  position.CharacterFormatting().CopyFrom(firstRun.CharacterProperties().GetInfo());
  position.SetCharacterStyleIndex(firstRun.CharacterStyleIndex());
  // Three lines give two paragraph marks; the last line goes in after the loop.
  for (size_t i = 0; i + 1 < ALines.size(); ++i) {
    InsertLine(APieceTable, position, ALines[i]);
    APieceTable.InsertParagraphCoreNoInheritParagraphRunStyle(position);
  }
  InsertLine(APieceTable, position, ALines.back());
}
