#pragma once

// Turns the boxes of one row, or one box of it, into one character box per character:
// the rectangles the caret, character hit tests and selection by character need, which
// the layout does not keep. It draws nothing; every kind that holds no character of
// the text adds nothing.

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <vector>

class TdxCharacterBoxLevelDocumentLayoutExporter : public IdxDocumentLayoutExporter {
public:
  TdxCharacterBoxLevelDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel, TdxCharacterBoxCollection& AChars,
                                             TdxBoxMeasurer& AMeasurer);

  // Only ABox of ARow, in the story of ARow's paragraph.
  void ExportRowBox(TdxRow& ARow, TdxBox& ABox);

  // The whole row: its list number, then its boxes.
  void ExportRow(TdxRow& ARow) override;
  // Simple rows are never exported to a layout exporter.
  void ExportSimpleRow(TdxSimpleRow&) override { throw TdxNotImplementedException(); }
  void ExportTextBox(TdxTextBox& ABox) override { ExportMeasuredText(ABox); }
  void ExportSpecialTextBox(TdxSpecialTextBox& ABox) override { ExportMeasuredText(ABox); }
  void ExportHyphenBox(TdxHyphenBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportInlinePictureBox(TdxInlinePictureBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportSpaceBox(TdxBox& ABox) override;
  void ExportLineBreakBox(TdxLineBreakBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportSeparatorBox(TdxSeparatorBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportTabSpaceBox(TdxTabSpaceBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportNumberingListBox(TdxNumberingListBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportPageBreakBox(TdxPageBreakBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportColumnBreakBox(TdxColumnBreakBox& ABox) override { ExportSingleCharacter(ABox); }
  void ExportSectionMarkBox(TdxSectionMarkBox& ABox) override { ExportSingleCharacter(ABox); }

  // Nothing of these is a character of the row.
  void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportStrikeoutBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportErrorBox(TdxErrorBox&) override {}
  void ExportPage(TdxPage&) override {}
  void ExportPageArea(TdxPageArea&) override {}
  void ExportColumn(TdxColumn&) override {}
  void ExportLineNumberBox(TdxLineNumberBox&) override {}
  void ExportBookmarkStartBox(TdxBookmarkStartBox&) override {}
  void ExportBookmarkEndBox(TdxBookmarkEndBox&) override {}
  void ExportCustomMarkBox(TdxCustomMarkBox&) override {}
  void ExportFloatingObjectBox(TdxFloatingObjectBox&) override {}
  void ExportParagraphFrameBox(TdxParagraphFrameBox&) override {}
  void ExportTableBorderCorner(TdxCornerViewInfoBase&, int32_t, int32_t) override {}
  void ExportTableBorder(TdxTableBorderViewInfoBase&, const TdxRect&) override {}
  void ExportTableCell(TdxTableCellViewInfo&) override {}
  void ExportTableRow(TdxTableRowViewInfoBase&) override {}
  bool IsAnchorVisible(const TdxTableCellVerticalAnchor&) override { return true; }
  bool IsTableRowVisible(const TdxTableRowViewInfoBase&) override { return true; }

  // The pieces of ABounds, side by side, the remainder going to the later ones.
  static std::vector<TdxRect> RectSplitHorizontally(const TdxRect& ABounds, int32_t ACount);

private:
  // Takes the row's bounds and its paragraph's story for the duration of AExport.
  template <class TExport>
  void ExportInRow(TdxRow& ARow, TExport AExport);
  void ExportRowContentBoxes(TdxRow& ARow);
  // One character over the whole box.
  void ExportSingleCharacter(const TdxBox& ABox);
  void ExportMeasuredText(const TdxBox& ABox);
  // Character i of ABox gets ABounds[i], stretched to the row's height.
  void AddCharacters(const TdxBox& ABox, const std::vector<TdxRect>& ABounds);

  TdxCharacterBoxCollection& FChars;
  TdxBoxMeasurer& FMeasurer;
  TdxRect FRowBounds;
  TdxCustomPieceTable* FPieceTable;
};
