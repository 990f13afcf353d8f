/*
 * Handles the main story's groups and its end. Nested groups work on the same piece table through
 * clones, while a group that closes with a different piece table is a separate story and gets
 * finalized here. Section, paragraph and table fixes are applied together in FixLastParagraph.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDefault.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStyleSheet.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxRtfDestinationPtr TdxDefaultDestination::CreateClone() {
  return std::make_shared<TdxDefaultDestination>(Importer(), GetPieceTable());
}

const TdxKeywordTranslatorTable& TdxDefaultDestination::BodyKeywordHT() {
  // Built once, on first use, and then shared by every instance, so it must not hold anything that
  // belongs to one importer.
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddPieceTableKeywords(result);
    AddDocumentKeywords(result);
    AddDocumentProtectionKeywords(result);
    AddDocumentPropertiesKeywords(result);
    AddCommentKeywords(result);
    AddSectionKeywords(result);
    AddDocumentNoteKeywords(result);
    return result;
  }();
  return table;
}

void TdxDefaultDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  TdxDestinationPieceTable::NestedGroupFinished(ADestination);
  // Style links wait for the end of the whole style sheet, because a style may refer to one that
  // is defined after it.
  if (auto* styleSheet = dynamic_cast<TdxStyleSheetDestination*>(ADestination)) return styleSheet->ApplyStyleLinks();
  auto* story = dynamic_cast<TdxDestinationPieceTable*>(ADestination);
  // An equal piece table means a plain nested group of this story, which is still being filled and
  // must not be finalized yet.
  if (story && story->GetPieceTable() != GetPieceTable()) story->FinalizePieceTableCreation();
}

void TdxDefaultDestination::FixLastParagraph() {
  TdxRtfImporter& importer = Importer();
  TdxPieceTable& pieceTable = *GetPieceTable();
  // The last paragraph is formatted when it is kept or needs no fix; when it is about to be fixed,
  // formatting it is skipped. Tables are fixed last, on the final set of paragraphs.
  importer.FormattingApplication().ApplySectionFormatting(importer.GetPosition(), true);
  const bool keepLast = importer.GetOptions().SuppressLastParagraphDelete();
  if (keepLast || !pieceTable.ShouldFixLastParagraph())
    importer.FormattingApplication().ApplyFormattingToLastParagraph(importer.GetPosition());
  // Also drops the space that stands for the last paragraph break where paragraphs are not allowed.
  if (!keepLast) pieceTable.FixLastParagraph();
  pieceTable.FixTables();
}
