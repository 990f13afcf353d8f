#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDefault.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxRtfDestinationPtr TdxDefaultDestination::CreateClone() {
  return std::make_shared<TdxDefaultDestination>(Importer(), GetPieceTable());
}

const TdxKeywordTranslatorTable& TdxDefaultDestination::BodyKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddPieceTableKeywords(result);
    AddDocumentKeywords(result);
    AddDocumentProtectionKeywords(result);
    AddDocumentPropertiesKeywords(result);
    AddCommentKeywords(result);
    return result;
  }();
  return table;
}

void TdxDefaultDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  auto* story = dynamic_cast<TdxDestinationPieceTable*>(ADestination);
  if (story && story->GetPieceTable() != GetPieceTable()) story->FinalizePieceTableCreation();
}

void TdxDefaultDestination::FixLastParagraph() {
  TdxRtfImporter& importer = Importer();
  TdxPieceTable& pieceTable = *GetPieceTable();
  importer.FormattingApplication().ApplySectionFormatting(importer.GetPosition(), true);
  if (!importer.GetOptions().SuppressLastParagraphDelete() && pieceTable.ShouldFixLastParagraph())
    pieceTable.FixLastParagraph();
  else
    importer.FormattingApplication().ApplyFormattingToLastParagraph(importer.GetPosition());
  pieceTable.FixTables();
}
