#pragma once

// What the program hosting a document model offers its fields through the model's
// services: the clock the document sees and the layout of the active view. Both
// are implemented above the model; without them fields use the system clock and
// treat the document as not laid out.

#include "platform/Platform.DateTime.h"

#include <cstdint>

class TdxPieceTable;

class IdxDateTimeService {
public:
  virtual ~IdxDateTimeService() = default;
  // The current date and time as the host wants date fields to see it.
  virtual TdxDateTime GetCurrentDateTime() = 0;
};

class IdxDocumentLayoutService {
public:
  virtual ~IdxDocumentLayoutService() = default;
  // The number of the laid-out page that holds ALogPosition of APieceTable, as the
  // sections' page-number restarts count it; -1 while that position is not laid out.
  virtual int32_t GetPageOrdinal(const TdxPieceTable& APieceTable, int32_t ALogPosition) = 0;
};
