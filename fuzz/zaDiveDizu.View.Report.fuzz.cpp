// The stored-report reader: any bytes load or raise the reader error, never more; a
// loaded report is written and read again to the same bytes.

#include "FuzzSupport.h"
#include "platform/Platform.Stream.h"
#include "view/vuZEZaviRidiRuzadudAra.Bricks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxMemoryStream stream(std::vector<uint8_t>(AData, AData + ASize));
  TdxReport report;
  report.AddPage<TdxOfficeBrick>({1, 1}, {});
  try {
    report.LoadFromStream(stream);
  } catch (const EdxReportReadError&) {
    Require(report.PageCount() == 1 && report.Page(0).Width() == 1, "a failed read changed the report");
    return 0;
  }
  TdxMemoryStream first;
  report.SaveToStream(first);
  first.SetPosition(0);
  TdxReport again;
  again.LoadFromStream(first);
  TdxMemoryStream second;
  again.SaveToStream(second);
  Require(first.Data() == second.Data(), "a stored report reads back to other bytes");
  return 0;
}
