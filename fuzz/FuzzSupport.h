#pragma once

// What the fuzz targets share: a failed property stops the run loudly, and a document
// model filled as a reader fills one.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cstdio>
#include <cstdlib>

inline void Require(bool ACondition, const char* AWhat) {
  if (ACondition) return;
  std::fprintf(stderr, "broken: %s\n", AWhat);
  std::abort();
}

// Without undo history, which would otherwise grow with every input.
inline TdxDocumentModel& FuzzModel() {
  static TdxDocumentModel model;
  static const bool withoutHistory = (model.SwitchToEmptyHistory(true), true);
  (void)withoutHistory;
  return model;
}
