#pragma once

// Layout-dependent text whose value is known only once the pages are counted (the
// number of pages) is computed again when its page is finished, and its box takes the
// new text's width. The writers store what a finished layout shows.

#include "model/zaDiveDizu.DocumentModel.HostServices.h"

#include <cstdint>

class TdxBoxMeasurer;
class TdxDocumentLayout;
class TdxPieceTable;
class TdxRow;

// The text each layout-dependent run shows on the first page of ALayout that shows it: in
// the main text, its own page; in a header, a footer, a note or a text box, the first page
// that story is laid out on.
TdxLayoutDependentTexts CollectLayoutDependentTexts(TdxDocumentLayout& ALayout);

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
