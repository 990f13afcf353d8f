/*
 * Maps a selection to the field it stands on. GetSelectionFields turns both ends into run
 * positions and looks up the field at each; the two public methods differ only in how they treat
 * ends that lie in different fields. No field at the start means no answer, whatever stands at the
 * end.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.Controller.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>

namespace {

struct TSelectionFields {
  TdxField* StartField = nullptr;
  TdxField* EndField = nullptr;
  // The end stands at the start of the run right after the start field.
  bool EndsRightAfterStartField = false;
};

TSelectionFields GetSelectionFields(const TdxSelection& ASelection) {
  TdxSimplePieceTable& story = *static_cast<TdxSimplePieceTable*>(ASelection.PieceTable());
  const int32_t documentEnd = story.GetDocumentEndLogPosition();
  // Both ends are clamped, as a selection may reach past the last position: with the document end
  // at 20, an end of 21 is looked up as 20.
  const TdxDocumentModelPosition start =
      TdxPositionConverter::ToDocumentModelPosition(&story, std::min(ASelection.GetNormalizedStart(), documentEnd));
  const TdxDocumentModelPosition end =
      TdxPositionConverter::ToDocumentModelPosition(&story, std::min(ASelection.GetNormalizedEnd(), documentEnd));
  TSelectionFields result;
  result.StartField = story.FindFieldByRunIndex(start.RunIndex());
  if (!result.StartField) return result;
  // If the field's result ends at run 7, an end at offset 0 of run 8 still counts as on the field,
  // though run 8 is outside it.
  result.EndsRightAfterStartField =
      end.GetRunOffset() == 0 && end.RunIndex() == result.StartField->Result().End() + 1;
  result.EndField = story.FindFieldByRunIndex(end.RunIndex());
  return result;
}

}  // namespace

TdxField* TdxFieldController::FindFieldBySelection(const TdxSelection& ASelection) {
  const TSelectionFields fields = GetSelectionFields(ASelection);
  if (!fields.StartField) return nullptr;
  return fields.EndsRightAfterStartField || fields.EndField == fields.StartField ? fields.StartField : nullptr;
}

TdxField* TdxFieldController::FindTopmostFieldBySelection(const TdxSelection& ASelection) {
  const TSelectionFields fields = GetSelectionFields(ASelection);
  if (!fields.StartField) return nullptr;
  if (fields.EndsRightAfterStartField || fields.EndField == fields.StartField) return fields.StartField;
  if (!fields.EndField) return nullptr;
  if (fields.StartField->ContainsField(*fields.EndField)) return fields.StartField;
  if (fields.EndField->ContainsField(*fields.StartField)) return fields.EndField;
  return nullptr;
}
