#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include <algorithm>
#include <limits>

namespace {

void CheckText(const std::u16string& AText) {
  if (AText.empty()) TzaDiveDizuExceptions::ThrowArgumentException(u"text", u"");
}

// Calls AOnLine for every non-empty line and AOnBreak for every line break; CR, LF
// and CR LF are one break each, and a text ending in a break ends with AOnBreak.
template <class TOnLine, class TOnBreak>
void CutIntoLines(const std::u16string& AText, TOnLine&& AOnLine, TOnBreak&& AOnBreak) {
  size_t position = 0;
  do {
    const size_t lineEnd = std::min(AText.find_first_of(u"\r\n", position), AText.size());
    if (lineEnd > position) AOnLine(AText.substr(position, lineEnd - position));
    position = lineEnd;
    if (position >= AText.size()) return;
    if (AText[position] == u'\r') ++position;
    if (position < AText.size() && AText[position] == u'\n') ++position;
    AOnBreak();
  } while (position < AText.size());
}

// Formatting values, use mask and character style of ASource, as undoable changes.
void CopyRunFormatting(TdxTextRunBase& ATarget, const TdxTextRunBase& ASource, bool AForceVisible) {
  TdxCharacterProperties& properties = *ATarget.GetCharacterProperties();
  properties.CopyFrom(ASource.CharacterProperties());
  ATarget.SetCharacterStyleIndex(ASource.CharacterStyleIndex());
  if (AForceVisible && properties.GetUseHidden() && properties.GetHidden())
    properties.ResetUse(TzaDiveDizuUsedCharacterFormattingOption::UseHidden);
}

}  // namespace

// ---- input position ----

TdxPieceTableInsertObjectAtInputPositionCommand::TdxPieceTableInsertObjectAtInputPositionCommand(
    TdxSimplePieceTable* APieceTable, TdxInputPosition& APosition, bool AForceVisible)
    : TdxSimplePieceTableInsertObjectCommand(APieceTable), FForceVisible(AForceVisible), FPosition(&APosition) {
  CheckCommandLogPosition(APosition.LogPosition());
}

// ---- text ----

TdxPieceTableInsertTextAtLogPositionCommand::TdxPieceTableInsertTextAtLogPositionCommand(
    TdxSimplePieceTable* APieceTable, int32_t ALogPosition, const std::u16string& AText, bool AForceVisible)
    : TdxSimplePieceTableInsertObjectAtLogPositionCommand(APieceTable, ALogPosition, AForceVisible), FText(AText) {
  CheckText(AText);
}

void TdxPieceTableInsertTextAtLogPositionCommand::ExecuteCore() {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  pieceTable.InsertTextCore(FParagraphIndex, FLogPosition, FForceVisible, FText);
  pieceTable.SplitOrQueueTextRunByCharset(pieceTable.GetLastInsertedRunInfo().RunIndex());
}

void TdxPieceTableInsertPlainTextAtLogPositionCommand::InsertPlainTextCore(int32_t ALogPosition,
                                                                          const std::u16string& AText) {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  int32_t logPosition = ALogPosition;
  TdxTextRunBase* firstLineRun = nullptr;
  CutIntoLines(
      AText,
      [&](const std::u16string& ALine) {
        pieceTable.InsertText(logPosition, ALine, FForceVisible);
        TdxTextRunBase* run = pieceTable.GetLastInsertedRunInfo().Run();
        if (!firstLineRun)
          firstLineRun = run;
        else
          CopyRunFormatting(*run, *firstLineRun, FForceVisible);
        logPosition += static_cast<int32_t>(ALine.size());
      },
      [&] {
        pieceTable.InsertParagraph(logPosition, FForceVisible);
        ++logPosition;
      });
}

TdxPieceTableInsertTextAtInputPositionCommand::TdxPieceTableInsertTextAtInputPositionCommand(
    TdxSimplePieceTable* APieceTable, TdxInputPosition& APosition, const std::u16string& AText, bool AForceVisible)
    : TdxPieceTableInsertObjectAtInputPositionCommand(APieceTable, APosition, AForceVisible), FText(AText) {
  CheckText(AText);
}

void TdxPieceTableInsertPlainTextAtInputPositionCommand::InsertPlainTextCore(TdxInputPosition& APos,
                                                                            const std::u16string& AText) {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  CutIntoLines(
      AText, [&](const std::u16string& ALine) { pieceTable.InsertTextCore(APos, ALine, false); },
      [&] { pieceTable.InsertParagraphCore(APos); });
}

// ---- paragraphs and pictures ----

void TdxPieceTableInsertParagraphAtLogPositionCommand::ExecuteCore() {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  const int32_t markRunIndex = pieceTable.InsertParagraphCore(FParagraphIndex, FLogPosition, FForceVisible);
  FormatParagraphMark(*pieceTable.GetRuns()->GetItem(markRunIndex));
  pieceTable.ApplyNumberingToInsertedParagraph(FParagraphIndex);
}

TdxPieceTableInsertInlinePictureAtLogPositionCommand::TdxPieceTableInsertInlinePictureAtLogPositionCommand(
    TdxSimplePieceTable* APieceTable, int32_t ALogPosition, TdxOfficeImageReference& AImage, int32_t AScaleX,
    int32_t AScaleY, bool AForceVisible)
    : TdxSimplePieceTableInsertObjectAtLogPositionCommand(APieceTable, ALogPosition, AForceVisible),
      FScaleX(AScaleX),
      FScaleY(AScaleY),
      FImage(AImage.Clone(&APieceTable->Owner().ImageCache())) {}

void TdxPieceTableInsertInlinePictureAtLogPositionCommand::ExecuteCore() {
  FResult = GetPieceTable()->InsertInlineImageCore(FParagraphIndex, FLogPosition, *FImage, static_cast<float>(FScaleX),
                                                   static_cast<float>(FScaleY), 0, false, FForceVisible);
}

// ---- deletion ----

TdxPieceTableDeleteTextCommand::TdxPieceTableDeleteTextCommand(TdxSimplePieceTable* APieceTable, int32_t ALogPosition,
                                                               int32_t ALength)
    : TdxSimplePieceTableCommand(APieceTable), FLength(ALength), FLogPosition(ALogPosition) {
  CheckCommandLogPosition(ALogPosition);
}

void TdxPieceTableDeleteTextCommand::ExecuteCore() {
  std::unique_ptr<TdxCustomDeleteContentOperation> operation = GetPieceTable()->CreateDeleteContentOperation();
  operation->FAllowPartiallyDeletingField = FAllowPartiallyDeletingField;
  operation->FLeaveFieldIfResultIsRemoved = FLeaveFieldIfResultIsRemoved;
  operation->FForceRemoveInnerFields = FForceRemoveInnerFields;
  operation->FBackspacePressed = FBackspacePressed;
  FSectionBreakDeleted = operation->Execute(FLogPosition, FLength, FDocumentLastParagraphSelected);
}

void TdxPieceTableDeleteTextCommand::ApplyChanges() {
  FParagraphIndex = std::min(FParagraphIndex, FPieceTable->GetParagraphCount() - 1);
  const TdxCustomSectionCollection& sections = *GetDocumentModel()->Sections();
  if (FSectionBreakDeleted && sections.GetCount() > 0)
    FParagraphIndex =
        sections.GetItem(FPieceTable->LookupSectionIndexByParagraphIndex(FParagraphIndex))->FirstParagraphIndex();
  const int32_t firstRun = FPieceTable->Paragraphs()->GetItemBase(FParagraphIndex)->GetFirstRunIndex();
  FPieceTable->ApplyChanges(TdxDocumentModelChangeType::DeleteContent, firstRun, std::numeric_limits<int32_t>::max());
}

// ---- fields ----

namespace {

// Adds the field over the three marks that AInsertMarks placed, in one transaction.
template <class TInsertMarks>
TdxField* AddField(TdxSimplePieceTable& APieceTable, TInsertMarks&& AInsertMarks) {
  TdxHistoryTransaction transaction(APieceTable.DocumentModel()->History());
  auto item = std::make_unique<TdxAddFieldHistoryItem>(&APieceTable);
  AInsertMarks(*item);
  auto& added = static_cast<TdxAddFieldHistoryItem&>(*TzaDiveDizuHistoryItem::AddAndExecute(std::move(item)));
  return APieceTable.Fields().GetItem(added.FInsertedFieldIndex);
}

}  // namespace

void TdxPieceTableCreateFieldCommand::ExecuteCore() {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  const int32_t end = std::min(FLogPosition + FLength, pieceTable.GetDocumentEndLogPosition());
  const int32_t endParagraph = pieceTable.FindParagraphIndex(end);
  FInsertedField = AddField(pieceTable, [&](TdxAddFieldHistoryItem& AItem) {
    AItem.FCodeStartRunIndex = pieceTable.InsertFieldCodeStartRunCore(FParagraphIndex, FLogPosition, FForceVisible);
    AItem.FCodeEndRunIndex = pieceTable.InsertFieldCodeEndRunCore(endParagraph, end + 1, FForceVisible);
    AItem.FResultEndRunIndex = pieceTable.InsertFieldResultEndRunCore(endParagraph, end + 2, FForceVisible);
  });
}

TdxPieceTableCreateFieldWithResultCommand::TdxPieceTableCreateFieldWithResultCommand(
    TdxSimplePieceTable* APieceTable, int32_t AStartCode, int32_t AEndCode, int32_t AResultLength, bool AForceVisible)
    : TdxSimplePieceTableInsertObjectCommand(APieceTable),
      FStartCode(AStartCode),
      FEndCode(AEndCode),
      FResultLength(AResultLength),
      FForceVisible(AForceVisible) {
  CheckCommandLogPosition(AStartCode);
}

void TdxPieceTableCreateFieldWithResultCommand::ExecuteCore() {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  FInsertedField = AddField(pieceTable, [&](TdxAddFieldHistoryItem& AItem) {
    AItem.FCodeStartRunIndex = InsertStartCodeRun();
    const int32_t codeEnd = std::min(FEndCode + 1, pieceTable.GetDocumentEndLogPosition());
    AItem.FCodeEndRunIndex = InsertEndCodeRun(codeEnd);
    const int32_t resultEnd = std::min(codeEnd + FResultLength + 1, pieceTable.GetDocumentEndLogPosition());
    AItem.FResultEndRunIndex = InsertEndResultRun(resultEnd);
  });
}

int32_t TdxPieceTableCreateFieldWithResultCommand::InsertStartCodeRun() {
  return GetPieceTable()->InsertFieldCodeStartRunCore(FParagraphIndex, FStartCode, FForceVisible);
}

int32_t TdxPieceTableCreateFieldWithResultCommand::InsertEndCodeRun(int32_t ALogPosition) {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  return pieceTable.InsertFieldCodeEndRunCore(pieceTable.FindParagraphIndex(ALogPosition), ALogPosition,
                                              FForceVisible);
}

int32_t TdxPieceTableCreateFieldWithResultCommand::InsertEndResultRun(int32_t ALogPosition) {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  return pieceTable.InsertFieldResultEndRunCore(pieceTable.FindParagraphIndex(ALogPosition), ALogPosition,
                                                FForceVisible);
}

void TdxPieceTableDeleteFieldWithoutResultCommand::CalculateApplyChangesParameters() {
  FRunIndex = FField->Code().Start();
}

TdxPieceTableDeleteFieldWithoutResultCommand::TdxPieceTableDeleteFieldWithoutResultCommand(
    TdxSimplePieceTable* APieceTable, TdxField& AField)
    : TdxSimplePieceTableCommand(APieceTable), FField(&AField) {
  const TdxTextRunCollection& runs = *APieceTable->GetRuns();
  if (runs.GetItem(AField.Code().Start())->Paragraph() != runs.GetItem(AField.Code().End())->Paragraph())
    TzaDiveDizuExceptions::ThrowInternalException();
}

// The result end mark stands lower by the number of code runs once they are gone.
void TdxPieceTableDeleteFieldWithoutResultCommand::ExecuteCore() {
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  const int32_t codeStart = FField->Code().Start();
  const int32_t codeRuns = FField->Code().End() - codeStart + 1;
  const int32_t resultEnd = FField->Result().End() - codeRuns;
  TdxUnsafeDocumentModelEditor& editor = pieceTable.Owner().UnsafeEditor();
  pieceTable.RemoveField(*FField);
  editor.DeleteRuns(pieceTable, codeStart, codeRuns);
  editor.DeleteRuns(pieceTable, resultEnd, 1);
}

void TdxPieceTableDeleteFieldWithoutResultCommand::ApplyChanges() {
  FPieceTable->ApplyChanges(TdxDocumentModelChangeType::DeleteContent, FRunIndex, std::numeric_limits<int32_t>::max());
}
