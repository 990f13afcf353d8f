// Copy managers into a story, copy options, and the document's variable requests.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

// Turns the insert option into a pair of settings. Keeping source formatting copies paragraph
// numbering in every case; matching the destination uses its styles and copies numbering when the
// whole paragraph is selected.
std::unique_ptr<TdxDocumentModelCopyManager> TdxPieceTable::GetCopyManager(TdxSimplePieceTable* ASourcePieceTable,
                                                                           TzaDiveDizuInsertOptions AInsertOptions) {
  switch (AInsertOptions) {
    case TzaDiveDizuInsertOptions::KeepSourceFormatting:
      return GetCopyManagerCore(ASourcePieceTable, TdxParagraphNumerationCopyOptions::CopyAlways,
                                TdxFormattingCopyOptions::KeepSourceFormatting);
    case TzaDiveDizuInsertOptions::MatchDestinationFormatting:
      return GetCopyManagerCore(ASourcePieceTable, TdxParagraphNumerationCopyOptions::CopyIfWholeSelected,
                                TdxFormattingCopyOptions::UseDestinationStyles);
  }
  // Reached for a value outside the two cases, so a caller passing one must expect null.
  return nullptr;
}

std::unique_ptr<TdxDocumentModelCopyManager> TdxPieceTable::GetCopyManagerCore(
    TdxSimplePieceTable* ASourcePieceTable, TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions,
    TdxFormattingCopyOptions AFormattingCopyOptions) {
  // This story is the target of the copy. The caller owns the manager.
  return std::make_unique<TdxDocumentModelCopyManager>(ASourcePieceTable, this, AParagraphNumerationCopyOptions,
                                                       AFormattingCopyOptions);
}

bool TdxDocumentModel::RaiseCalculateDocumentVariable(TdxCalculateDocumentVariableEventArgs& AArguments) {
  // False means that nobody answered: there is no subscriber, or none marked the arguments as
  // handled. The value itself travels back in AArguments.
  if (FOnCalculateDocumentVariable.Empty()) return false;
  FOnCalculateDocumentVariable.Invoke(this, AArguments);
  return AArguments.Handled();
}

std::unique_ptr<TdxDocumentModelCopyOptions> TdxDocumentModel::CreateDocumentModelCopyOptions(int32_t AFrom,
                                                                                               int32_t ALength) const {
  // AFrom is a log position and ALength a count of positions, not an end.
  return std::make_unique<TdxDocumentModelCopyOptions>(AFrom, ALength);
}

void TdxDocumentModel::SetModelForExportCopyOptions(TdxDocumentModelCopyOptions& AOptions) {
  // An export copy must stand alone, so it takes over the default properties and the document
  // variables too.
  AOptions.FDefaultPropertiesCopyOptions = TdxDefaultPropertiesCopyOptions::Always;
  AOptions.FCopyDocumentVariables = true;
}
