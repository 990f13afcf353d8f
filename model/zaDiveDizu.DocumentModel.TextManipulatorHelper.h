#pragma once

// Filling a story from lines of plain text.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <string>
#include <vector>

class TdxTextManipulatorHelper {
public:
  // Each line but the last ends with a paragraph mark; every line takes the look of the
  // story's first run. No lines change nothing. The caller holds the update.
  static void SetTextLinesCore(TdxPieceTable& APieceTable, const std::vector<std::u16string>& ALines);
};
