#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"

// The destination of the main story: the text keywords plus the document-level ones;
// it ends every other story whose group closes inside the body, and at the end of the
// document it settles the last section and the last paragraph.
class TdxDefaultDestination : public TdxDestinationPieceTable {
public:
  using TdxDestinationPieceTable::TdxDestinationPieceTable;

  TdxRtfDestinationPtr CreateClone() override;
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  static const TdxKeywordTranslatorTable& BodyKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &BodyKeywordHT(); }
  void FixLastParagraph() override;
};
