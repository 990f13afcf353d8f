#pragma once

// What the program hosting a document model offers its fields and writers through the
// model's services: the clock the document sees and the layout of the active view. Both
// are implemented above the model; without them fields use the system clock and treat
// the document as not laid out.

#include "platform/Platform.DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class TdxDocumentLayout;
class TdxDocumentModel;
class TdxPieceTable;
class TdxRunBase;

// What the layout shows for each layout-dependent run (a page number, a page count).
using TdxLayoutDependentTexts = std::unordered_map<const TdxRunBase*, std::u16string>;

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
  // The complete page layout of the document, made on first request and kept until a
  // change resets the layout.
  virtual TdxDocumentLayout* CalculateDocumentLayout() = 0;
  // Makes another document model answer this service; that model's service.
  virtual std::shared_ptr<IdxDocumentLayoutService> CreateService(TdxDocumentModel& ADocumentModel) = 0;
  // Undoes CreateService; the model stays usable without the service.
  virtual void RemoveService(TdxDocumentModel& ADocumentModel) = 0;
  virtual void ResetLayout() = 0;
  // For the writers: the text each layout-dependent run shows on the first page that shows
  // it, laying the document out unless it is; none for a host that does not lay out.
  virtual TdxLayoutDependentTexts GetLayoutDependentTexts() { return {}; }
};
