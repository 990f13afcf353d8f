#pragma once

// Turns the boxes of one row, or one box of it, into one character box per character:
// the rectangles the caret, character hit tests and selection by character need, which
// the layout does not keep. It draws nothing; every kind that holds no character of
// the text adds nothing.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"

#include <functional>
#include <vector>

class TdxCharacterBoxLevelDocumentLayoutExporter : public TdxDocumentLayoutExporter {
public:
  TdxCharacterBoxLevelDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel, TdxCharacterBoxCollection& AChars,
                                             TdxBoxMeasurer& AMeasurer);

  // Only ABox of ARow, in the story of ARow's paragraph.
  void ExportRowBox(TdxRow& ARow, TdxBox& ABox);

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

  // The pieces of ABounds, side by side, the remainder going to the later ones.
  static std::vector<TdxRect> RectSplitHorizontally(const TdxRect& ABounds, int32_t ACount);

protected:
  // The whole row in the story of its paragraph.
  void ExportRowCore(TdxRow& ARow) override;

private:
  // Takes the row's bounds and its paragraph's story for the duration of AExport.
  void ExportInRow(TdxRow& ARow, const std::function<void()>& AExport);
  // One character over the whole box.
  void ExportSingleCharacter(const TdxBox& ABox);
  void ExportMeasuredText(const TdxBox& ABox);
  // Character i of ABox gets ABounds[i], stretched to the row's height.
  void AddCharacters(const TdxBox& ABox, const std::vector<TdxRect>& ABounds);

  TdxCharacterBoxCollection& FChars;
  TdxBoxMeasurer& FMeasurer;
  TdxRect FRowBounds;
};
