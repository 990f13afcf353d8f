#include "layout/zaDiveDizu.LayoutEngine.ExactPageComparable.h"

template <class TBox, class TChildren, class TCompareChild>
int32_t TdxExactPageComparable::CompareContainer(const TBox& ABox, const TChildren& AChildren,
                                                 TCompareChild ACompareChild) const {
  const int32_t first = ABox.GetFirstPosition(FPieceTable).LogPosition();
  if (FLogPosition < first) return 1;
  if (FLogPosition == first || AChildren.IsEmpty()) return 0;
  const int32_t result = ACompareChild(*AChildren.First());
  if (AChildren.GetCount() == 1 || result >= 0) return result;
  return ACompareChild(*AChildren.Last()) < 0 ? -1 : 0;
}

int32_t TdxExactPageComparable::ExactPageAndLogPositionCompare(const TdxPage& APage) const {
  return CompareContainer(APage, APage.Areas(),
                          [this](const TdxPageArea& AArea) { return ExactPageAreaAndLogPositionCompare(AArea); });
}

int32_t TdxExactPageComparable::ExactPageAreaAndLogPositionCompare(const TdxPageArea& AArea) const {
  return CompareContainer(AArea, AArea.Columns(),
                          [this](const TdxColumn& AColumn) { return ExactColumnAndLogPositionCompare(AColumn); });
}

// Columns hold no table layout yet, so a column holds what lies between its first and
// last positions.
int32_t TdxExactPageComparable::ExactColumnAndLogPositionCompare(const TdxColumn& AColumn) const {
  const int32_t first = AColumn.GetFirstPosition(FPieceTable).LogPosition();
  if (FLogPosition < first) return 1;
  if (FLogPosition == first) return 0;
  return FLogPosition > AColumn.GetLastPosition(FPieceTable).LogPosition() ? -1 : 0;
}
