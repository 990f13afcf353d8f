/*
 * Walks a row's boxes through the exporter's per-kind methods and appends a character box for each
 * text position to the caller's collection. Entry goes through ExportInRow, which sets the row
 * bounds and the story that the per-kind methods then rely on. Those methods differ just in how
 * they get the rectangles: measured, split evenly or the box itself.
 */
#include "layout/zaDiveDizu.LayoutEngine.CharacterBoxLevelDocumentLayoutExporter.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.IndexedTree.h"

TdxCharacterBoxLevelDocumentLayoutExporter::TdxCharacterBoxLevelDocumentLayoutExporter(
    TdxCustomDocumentModel* ADocumentModel, TdxCharacterBoxCollection& AChars, TdxBoxMeasurer& AMeasurer)
    : TdxDocumentLayoutExporter(ADocumentModel), FChars(AChars), FMeasurer(AMeasurer) {}

void TdxCharacterBoxLevelDocumentLayoutExporter::ExportInRow(TdxRow& ARow, const std::function<void()>& AExport) {
  // Must be set before the export runs, because AddCharacters takes each character's top and
  // bottom from it.
  FRowBounds = ARow.Bounds();
  WithPieceTable(ARow.Paragraph()->PieceTable(), AExport);
}

void TdxCharacterBoxLevelDocumentLayoutExporter::ExportRowCore(TdxRow& ARow) {
  ExportInRow(ARow, [&] { TdxDocumentLayoutExporter::ExportRowCore(ARow); });
}

void TdxCharacterBoxLevelDocumentLayoutExporter::ExportRowBox(TdxRow& ARow, TdxBox& ABox) {
  ExportInRow(ARow, [&] { ABox.ExportTo(*this); });
}

void TdxCharacterBoxLevelDocumentLayoutExporter::ExportSpaceBox(TdxBox& ABox) {
  const int32_t count = ABox.GetEndPos().Offset() - ABox.GetStartPos().Offset() + 1;
  AddCharacters(ABox, RectSplitHorizontally(ABox.Bounds(), count));
}

void TdxCharacterBoxLevelDocumentLayoutExporter::ExportSingleCharacter(const TdxBox& ABox) {
  AddCharacters(ABox, {ABox.Bounds()});
}

void TdxCharacterBoxLevelDocumentLayoutExporter::ExportMeasuredText(const TdxBox& ABox) {
  // The measurer returns the rectangles in text order, and their index becomes the character's
  // offset.
  AddCharacters(ABox, FMeasurer.MeasureCharactersBounds(GetBoxText(ABox), ABox.GetFontInfo(*PieceTable()),
                                                        ABox.Bounds()));
}

void TdxCharacterBoxLevelDocumentLayoutExporter::AddCharacters(const TdxBox& ABox, const std::vector<TdxRect>& ABounds) {
  const TdxFormatterPosition start = ABox.GetStartPos();
  for (size_t i = 0; i < ABounds.size(); ++i) {
    const TdxRect& tight = ABounds[i];
    // The run index stays fixed, so a box must not span runs. From start offset 7, three
    // rectangles give positions 7, 8 and 9.
    const TdxFormatterPosition position(start.RunIndex(), start.Offset() + static_cast<int32_t>(i), start.BoxIndex());
    auto character = std::make_unique<TdxCharacterBox>();
    character->SetTightBounds(tight);
    character->SetBounds({tight.Left, FRowBounds.Top, tight.Right, FRowBounds.Bottom});
    character->SetStartPos(position);
    character->SetEndPos(position);
    FChars.Add(std::move(character));
  }
}

std::vector<TdxRect> TdxCharacterBoxLevelDocumentLayoutExporter::RectSplitHorizontally(const TdxRect& ABounds,
                                                                                     int32_t ACount) {
  std::vector<TdxRect> result;
  int32_t left = ABounds.Left;
  for (int32_t i = 0; i < ACount; ++i) {
    // Dividing what is left by the pieces still to come spreads the rounding: a width of 10 in
    // three gives 3, 3 and 4. The last piece ends exactly on the right edge, and a count of 0
    // gives no pieces.
    const int32_t right = i == ACount - 1 ? ABounds.Right : left + (ABounds.Right - left) / (ACount - i);
    result.push_back({left, ABounds.Top, right, ABounds.Bottom});
    left = right;
  }
  return result;
}
