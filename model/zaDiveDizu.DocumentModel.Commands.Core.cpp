/*
 * Runs piece table commands inside an execution frame and reports the affected runs both before
 * and after an insertion. Execute first calculates the parameters, then does the work, then
 * applies the changes through the frame. Positions are checked against zero on construction and
 * against the document end on execution.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.Core.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

void CheckCommandLogPosition(int32_t ALogPosition) {
  if (ALogPosition < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", ALogPosition);
}

// The end position itself is valid: with an end of 50, 50 passes and 51 throws.
void CheckInsertionLogPosition(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) {
  CheckCommandLogPosition(ALogPosition);
  if (ALogPosition > APieceTable.GetDocumentEndLogPosition())
    TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", ALogPosition);
}

int32_t TdxPieceTableInsertObjectAtLogPositionCommand::CalculateInsertionParagraphIndex() {
  CheckInsertionLogPosition(*FPieceTable, FLogPosition);
  return FPieceTable->FindParagraphIndex(FLogPosition);
}

// ---- execution frame ----

void TdxCustomPieceTableCommand::Execute() {
  // Stays outside TryFinally, so EndExecute does not run if the preparation throws.
  BeginExecute();
  TryFinally([&] { ExecuteCore(); }, [&] { EndExecute(); });
}

void TdxCustomPieceTableCommand::BeginExecute() {
  FFrame = std::make_unique<TdxCommandExecutionFrame>(*GetDocumentModel());
  FFrame->Begin([&] {
    // Must come first, as the insert commands' change parameters are derived from FParagraphIndex.
    CalculateExecutionParameters();
    CalculateApplyChangesParameters();
  });
}

void TdxCustomPieceTableCommand::EndExecute() { FFrame->End([&] { ApplyChanges(); }); }

// ---- insert commands ----

int32_t TdxPieceTableInsertObjectCommand::FirstRunOf(int32_t AParagraphIndex) const {
  return FPieceTable->Paragraphs()->GetItemBase(AParagraphIndex)->GetFirstRunIndex();
}

int32_t TdxPieceTableInsertObjectCommand::LastRunOf(int32_t AParagraphIndex) const {
  return FPieceTable->Paragraphs()->GetItemBase(AParagraphIndex)->GetLastRunIndex();
}

void TdxPieceTableInsertObjectCommand::CalculateApplyChangesParameters() {
  FApplyChangesParagraphIndex = FParagraphIndex;
  const TdxCustomSectionCollection& sections = *GetDocumentModel()->Sections();
  if (FPieceTable->GetIsMain() && FParagraphIndex > 0 && sections.GetCount() > 0) {
    const int32_t sectionIndex = FPieceTable->LookupSectionIndexByParagraphIndex(FParagraphIndex);
    // The last paragraph of any section but the first widens the range back by one paragraph: if
    // section 1 spans paragraphs 4 to 7, inserting into 7 starts at 6.
    if (sectionIndex > 0 && sections.GetItem(sectionIndex)->LastParagraphIndex() == FParagraphIndex)
      FApplyChangesParagraphIndex = FParagraphIndex - 1;
  }
  FPieceTable->ApplyChanges(GetChangeType(), FirstRunOf(FApplyChangesParagraphIndex), LastRunOf(FParagraphIndex) + 1);
}

// Keeps the start paragraph chosen earlier but looks up the run indexes again, since the insertion
// may have shifted them.
void TdxPieceTableInsertObjectCommand::ApplyChanges() {
  FPieceTable->ApplyChanges(GetChangeType(), FirstRunOf(FApplyChangesParagraphIndex), LastRunOf(FParagraphIndex));
}

TdxPieceTableInsertObjectAtLogPositionCommand::TdxPieceTableInsertObjectAtLogPositionCommand(
    TdxCustomPieceTable* APieceTable, int32_t ALogPosition, bool AForceVisible)
    : TdxPieceTableInsertObjectCommand(APieceTable), FForceVisible(AForceVisible), FLogPosition(ALogPosition) {
  CheckCommandLogPosition(ALogPosition);
}
