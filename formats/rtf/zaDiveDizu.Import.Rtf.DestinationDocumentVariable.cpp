/*
 * Reads a document variable from the nested groups of one group. Each nested destination hands its
 * text to the enclosing one as it finishes, and the enclosing one stores the pair on its own
 * close.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDocumentVariable.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

void DocumentVariableKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxDocumentVariableDestination>(AImporter));
}

}  // namespace

void TdxDocumentVariableDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  const auto* part = dynamic_cast<TdxDocumentVariableDestination*>(ADestination);
  if (!part) return;
  TdxString value = TrimRtfValue(part->GetValue());
  // True while the name is still awaited. The first part clears it even when its text is empty, so
  // the second part is never taken for the name; each later part replaces the value.
  if (FIsNameRead) {
    FName = std::move(value);
    FIsNameRead = false;
  } else {
    FValue = std::move(value);
  }
}

void TdxDocumentVariableDestination::AfterPopRtfState() {
  // Also stops a nested part that had no groups of its own: its text is in GetValue, while its
  // FName and FValue are empty.
  if (FName.empty() || FValue.empty()) return;
  TdxDocumentModel& model = *Importer().GetDocumentModel();
  if (FName == TdxDocumentProperties::UpdateDocVariablesBeforePrintDocVarName)
    model.DocumentProperties().SetUpdateFieldsBeforePrintFromDocVar(FValue);
  else
    model.Variables().Add(FName, TdxVariant(FValue));
}

void AddDocumentVariableKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add("docvar", DocumentVariableKeywordHandler);
}
