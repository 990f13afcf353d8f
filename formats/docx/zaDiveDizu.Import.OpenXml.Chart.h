#pragma once

// The chart of a drawing (c:chart in a:graphicData): its part is read into a chart
// and the drawing becomes a picture carrying it. A part that does not read leaves
// the drawing empty, as if it had no chart.

#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"

class TdxXmlReader;

// The chart of a chart part (c:chartSpace), null without one; raises EPlatformXmlError
// for broken XML.
std::shared_ptr<const TdxChart> ReadChartPart(TdxXmlReader& AReader);

// c:chart
class TdxChartDestination : public TdxDrawingLeafDestination {
public:
  using TdxDrawingLeafDestination::TdxDrawingLeafDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};
