#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDefault.h"

TdxDefaultDestination::TdxDefaultDestination(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable)
    : TzaDiveDizuRtfDestinationBase(AImporter, APieceTable) {}

TdxRtfDestinationPtr TdxDefaultDestination::CreateClone() {
  return std::make_shared<TdxDefaultDestination>(Importer(), GetPieceTable());
}
