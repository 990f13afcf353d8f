#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

// The destination of the main story.
class TdxDefaultDestination : public TzaDiveDizuRtfDestinationBase {
public:
  TdxDefaultDestination(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable);
  TdxRtfDestinationPtr CreateClone() override;
  // Completes the story once the whole stream has been read.
  virtual void FinalizePieceTableCreation() {}
};
