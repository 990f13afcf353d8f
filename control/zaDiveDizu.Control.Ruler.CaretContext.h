#pragma once

// Which page, column and paragraph a ruler last described, and the paragraph a
// selection describes.
#include <cstdint>

class TdxCustomPieceTable;
class TdxSelection;

class TdxRulerCaretIndexes {
public:
  // Each stores the new value and reports whether it changed.
  bool UpdatePageIndex(int32_t AValue) { return Update(FPageIndex, AValue); }
  bool UpdateColumnIndex(int32_t AValue) { return Update(FColumnIndex, AValue); }
  bool UpdateParagraphIndex(int32_t AValue) { return Update(FParagraphIndex, AValue); }
  // Page, then column, then paragraph, stopping at the first change.
  bool CanUpdateHorizontal(int32_t APageIndex, int32_t AColumnIndex, int32_t AParagraphIndex);
  bool CanUpdateVertical(int32_t APageIndex) { return UpdatePageIndex(APageIndex); }

  int32_t PageIndex() const { return FPageIndex; }
  int32_t ColumnIndex() const { return FColumnIndex; }
  int32_t ParagraphIndex() const { return FParagraphIndex; }

private:
  static bool Update(int32_t& AField, int32_t AValue);

  // Nothing described yet, so the first resolved caret updates.
  int32_t FPageIndex = -1;
  int32_t FColumnIndex = -1;
  int32_t FParagraphIndex = -1;
};

// The paragraph of the selection's virtual end; a forward selection ending at a
// paragraph's first position describes the paragraph before.
int32_t CalculateRulerParagraphIndex(const TdxSelection& ASelection, const TdxCustomPieceTable& APieceTable);
// The paragraph of the selection's end, the one before when a non-empty selection
// ends at a paragraph's first position.
int32_t FindRulerEndParagraphIndex(const TdxSelection& ASelection, const TdxCustomPieceTable& APieceTable);
