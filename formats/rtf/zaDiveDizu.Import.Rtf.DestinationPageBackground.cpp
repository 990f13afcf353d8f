#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPageBackground.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationShape.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

// Inside the background a shape has no "shpinst" of its own.
void BackgroundShape(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxShapeInstanceDestination>(AImporter));
}

}  // namespace

TdxRtfDestinationPtr TdxPageBackgroundDestination::CreateClone() {
  return std::make_shared<TdxPageBackgroundDestination>(Importer());
}

void TdxPageBackgroundDestination::BackgroundKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxPageBackgroundDestination>(AImporter));
}

const TdxKeywordTranslatorTable* TdxPageBackgroundDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = {{"shp", BackgroundShape}};
  return &table;
}

void TdxPageBackgroundDestination::BeforeNestedGroupFinishedCore(TzaDiveDizuRtfDestinationBase* ADestination) {
  auto* shape = dynamic_cast<TdxShapeInstanceDestination*>(ADestination);
  if (!shape) return;
  const TdxRtfShapeProperties& properties = shape->Shape().FProperties;
  if (properties.HasColorProperty("fillColor"))
    Importer().GetDocumentModel()->DocumentProperties().SetPageBackColor(
        properties.GetColorPropertyValue("fillColor"));
}
