/*
 * Works out the two widths a cell paragraph asks of the table grid: the widest unbreakable piece
 * and the widest line. CalculateParagraphWidths first brings the paragraph's boxes up to date
 * through EnsureBoxesValid, then CalculateWidths walks them once, with BreaksBetween deciding
 * where a word splits between two boxes. The walk measures nothing itself, so the boxes must be
 * valid before it starts.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.TextBoundary.h"

#include <algorithm>

TdxTableWidthsCalculator::TdxTableWidthsCalculator(TdxSimplePieceTable& APieceTable, TdxBoxMeasurer& AMeasurer,
                                                   int32_t APercentBaseWidth)
    : TdxTableWidthsCalculatorBase(APieceTable.DocumentModel()->ToDocumentLayoutUnitConverter(), APercentBaseWidth),
      FPieceTable(&APieceTable), FMeasurer(&AMeasurer) {}

void TdxTableWidthsCalculator::EnsureBoxesValid(TdxSimpleParagraph& AParagraph) {
  TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(AParagraph);
  if (!boxes.GetIsValid()) {
    // Built before the test because constructing it skips the runs the visible text filter hides;
    // the same iterator then tells the formatter where to begin.
    auto iterator = std::make_unique<TdxParagraphCharacterIterator>(AParagraph, *FPieceTable,
                                                                    *FPieceTable->VisibleTextFilter());
    // A paragraph without a visible run has no boxes.
    if (iterator->RunIndex() > AParagraph.GetLastRunIndex()) {
      boxes.Clear();
    } else {
      const TdxMeasurerPieceTableScope scope(*FMeasurer, FPieceTable);
      TdxParagraphCharacterFormatter(*FPieceTable, *FMeasurer).Format(std::move(iterator));
    }
  }
  // Runs inserted or removed before the paragraph since its boxes were cut moved its runs.
  boxes.SetParagraphStartRunIndex(AParagraph.GetFirstRunIndex());
}

TdxWidthsContentInfo TdxTableWidthsCalculator::CalculateParagraphWidths(TdxSimpleParagraph& AParagraph) {
  EnsureBoxesValid(AParagraph);
  return CalculateWidths(TdxParagraphBoxCollection::Of(AParagraph));
}

// Where a row may break between two boxes of a word: after a dash that follows text, and
// where East Asian text allows it.
bool TdxTableWidthsCalculator::BreaksBetween(const TdxBox& ABox, const TdxBox& ANext, bool AAfterText) const {
  // Text next to something else, such as an inline object, does not split here.
  if (!dynamic_cast<const TdxTextBox*>(&ABox) || !dynamic_cast<const TdxTextBox*>(&ANext)) return false;
  const std::u16string last = FPieceTable->GetTextFromSingleRun(ABox.GetEndPos(), ABox.GetEndPos());
  const std::u16string first = FPieceTable->GetTextFromSingleRun(ANext.GetStartPos(), ANext.GetStartPos());
  if (last.empty() || first.empty()) return false;
  // AAfterText tells whether the word had width before ABox. Boxes "well", "-", "known" of widths
  // 30, 5 and 40, not split before the dash, give words of 35 and 40 but a line of 75; "-" and "5"
  // stay together because nothing precedes the dash.
  if (TdxCharacters::IsDash(last.back())) return AAfterText && !TdxCharacters::IsDash(first.front());
  return TdxLineBreaks::BreaksBetween(last.back(), first.front());
}

TdxWidthsContentInfo TdxTableWidthsCalculator::CalculateWidths(const TdxParagraphBoxCollection& ABoxes) const {
  int32_t widestWord = 0;
  int32_t widestLine = 0;
  int32_t word = 0;
  int32_t line = 0;
  for (int32_t i = 0; i < ABoxes.GetCount(); ++i) {
    const TdxBox& box = *ABoxes.GetItem(i);
    const int32_t width = box.MeasuredWidth();
    if (box.IsLineBreak()) {
      widestLine = std::max(widestLine, line);
      line = 0;
    } else {
      line += width;
    }
    // White space widens the line but closes the word without being counted in it.
    if (box.IsLineBreak() || !box.IsNotWhiteSpaceBox()) {
      widestWord = std::max(widestWord, word);
      word = 0;
      continue;
    }
    const bool afterText = word > 0;
    word += width;
    if (i + 1 < ABoxes.GetCount() && BreaksBetween(box, *ABoxes.GetItem(i + 1), afterText)) {
      widestWord = std::max(widestWord, word);
      word = 0;
    }
  }
  // The last word and line have no box that closes them, so they are compared here; without boxes
  // both widths are 0.
  return {std::max(widestWord, word), std::max(widestLine, line)};
}

std::unique_ptr<TdxTableLayoutInfo> TdxTableWidthsCalculator::CreateTableLayoutInfo(
    const TdxTableGrid& ATableGrid, int32_t AMaxTableWidth, int32_t APercentBaseWidth, bool ASimpleView,
    bool AAllowTablesToExtendIntoMargins) {
  // The layout info gets its own copy of the grid, independent of the caller's.
  return std::make_unique<TdxTableLayoutInfo>(std::make_unique<TdxTableGrid>(ATableGrid), AMaxTableWidth,
                                              AAllowTablesToExtendIntoMargins, ASimpleView, APercentBaseWidth);
}
