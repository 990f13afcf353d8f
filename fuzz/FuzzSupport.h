#pragma once

// What the fuzz targets share: a failed property stops the run loudly, and a document
// model filled as a reader fills one.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cstdio>
#include <cstdlib>

// The font configuration that the character formatting loads once keeps its memory
// to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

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
