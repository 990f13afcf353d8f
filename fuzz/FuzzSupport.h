#pragma once

// What the fuzz targets share: a failed property stops the run loudly, and a document
// model filled as a reader fills one.

#include "foundation/zaDiveDizu.Utils.Exceptions.InvalidValue.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// The font configuration that the character formatting loads once keeps its memory
// to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

inline void Require(bool ACondition, const char* AWhat) {
  if (ACondition) return;
  std::fprintf(stderr, "broken: %s\n", AWhat);
  std::abort();
}

// A file is refused with its reader's own message, never with an argument error, a
// conversion error or a stream error of the model or the platform ("'x' is not a valid
// value for 'Name'", "Stream read error"), which mean nothing to the user.
inline void RequireReadersOwnRefusal(const EPlatformException& AError) {
  Require(!dynamic_cast<const EzaDiveDizuInvalidValueException*>(&AError) &&
              !dynamic_cast<const EPlatformArgument*>(&AError) && !dynamic_cast<const EPlatformConversion*>(&AError) &&
              !dynamic_cast<const EPlatformStreamError*>(&AError),
          "a refusal gives the reader's own message");
}

// Without undo history, which would otherwise grow with every input.
inline TdxDocumentModel& FuzzModel() {
  static TdxDocumentModel model;
  static const bool withoutHistory = (model.SwitchToEmptyHistory(true), true);
  (void)withoutHistory;
  return model;
}

// The next stream of the input: its 32-bit length, then that many bytes (as many as are left).
inline std::vector<uint8_t> TakeStream(const uint8_t*& AData, size_t& ASize) {
  uint32_t length = 0;
  const size_t header = std::min<size_t>(ASize, sizeof(length));
  std::memcpy(&length, AData, header);
  AData += header;
  ASize -= header;
  const size_t taken = std::min<size_t>(ASize, length);
  std::vector<uint8_t> result(AData, AData + taken);
  AData += taken;
  ASize -= taken;
  return result;
}
