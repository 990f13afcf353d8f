#pragma once

// The chart of a drawing (c:chart in a:graphicData): its part is read into a chart
// and the drawing becomes a picture carrying it and the part, kept with the parts it
// relates to. A part that does not read leaves the drawing empty, as if it had no chart.

#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"

#include <string_view>

class TdxOpenXmlImporter;
class TdxXmlReader;

// The chart of a chart part (c:chartSpace), null without one; raises EPlatformXmlError
// for broken XML.
std::shared_ptr<const TdxChart> ReadChartPart(TdxXmlReader& AReader);
// The chart part APart of the package being read and the document's theme part, each with
// the parts it relates to, however deep (within a bound), and their content types; a part
// the package lacks is null.
TdxChartParts ReadChartParts(TdxOpenXmlImporter& AImporter, std::string_view APart);

// c:chart
class TdxChartDestination : public TdxDrawingLeafDestination {
public:
  using TdxDrawingLeafDestination::TdxDrawingLeafDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};
