#pragma once

// Layout-dependent text whose value is known only once the pages are counted (the
// number of pages) is computed again when its page is finished, and its box takes the
// new text's width.

#include <cstdint>

class TdxBoxMeasurer;
class TdxPieceTable;
class TdxRow;

class TdxLayoutDependentTextUpdater {
public:
  TdxLayoutDependentTextUpdater(TdxPieceTable& APieceTable, TdxBoxMeasurer& AMeasurer)
      : FPieceTable(&APieceTable), FMeasurer(&AMeasurer) {}

  // Every such box of the row.
  void UpdateLayoutDependentBoxes(TdxRow& ARow) const;

private:
  TdxPieceTable* FPieceTable;
  TdxBoxMeasurer* FMeasurer;
};
