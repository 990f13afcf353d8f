/*
 * Edits a piece table at two levels: at an input position that moves on as content is added, and
 * at plain log positions. The input-position methods insert through the core calls and then move
 * the position past the new content, so a caller can chain them without working out offsets. The
 * log-position methods leave such tracking to the caller and mostly delegate to commands or to the
 * base class. Field removal builds on DeleteContent, and the recursive field pass builds on that
 * removal.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

namespace {

// A paragraph mark fills one log position and ends its paragraph, so both values move together.
// Raising only one would leave the position naming a paragraph that doesn't hold its log position.
void AdvanceByParagraph(TdxInputPosition& APos) {
  APos.SetParagraphIndex(APos.ParagraphIndex() + 1);
  APos.SetLogPosition(APos.LogPosition() + 1);
}

// The result holds only until the next edit ahead of the run, so callers read it before they
// change the text.
int32_t RunLogPosition(TdxPieceTable& APieceTable, int32_t ARunIndex) {
  return TdxDocumentModelPosition::FromRunStart(&APieceTable, ARunIndex).LogPosition();
}

}  // namespace

// ---- at an input position ----

void TdxPieceTable::InsertTextCoreNoResetMergeNoApplyFormatting(TdxInputPosition& APos, const std::u16string& AText,
                                                                bool AForceVisible) {
  InsertTextCoreWithoutSplit(APos.ParagraphIndex(), APos.LogPosition(), AForceVisible, AText);
  if (!IsSetContentMode()) SplitLastInsertedTextByCharset(AText);
  // The length counts UTF-16 units, not characters: "a" moves the position by 1, a surrogate pair
  // by 2.
  APos.SetLogPosition(APos.LogPosition() + static_cast<int32_t>(AText.size()));
}

void TdxPieceTable::AppendImage(TdxInputPosition& APos, const TdxOfficeImageReference& AImage, bool AUseScreenDpi,
                                float AScaleX, float AScaleY, TdxAlphaColor AFillColor) {
  TdxInlinePictureRun* run = InsertInlineImageCore(APos.ParagraphIndex(), APos.LogPosition(), AImage, AScaleX, AScaleY,
                                                   AFillColor, AUseScreenDpi, false);
  // Formatting is taken from APos, and the picture then counts as a single log position whatever
  // its scale.
  ApplyFormatting(*run, APos, false);
  APos.SetLogPosition(APos.LogPosition() + 1);
}

int32_t TdxPieceTable::InsertParagraphCore(TdxInputPosition& APos) {
  const int32_t result = InsertParagraphCore(APos.ParagraphIndex(), APos.LogPosition(), false);
  ApplyFormatting(*GetRuns()->GetItem(result), APos, false);
  AdvanceByParagraph(APos);
  return result;
}

// Unlike InsertParagraphCore, this leaves out ApplyFormatting, so the new mark's run doesn't take
// the formatting held in APos.
int32_t TdxPieceTable::InsertParagraphCoreNoInheritParagraphRunStyle(TdxInputPosition& APos) {
  const int32_t result = InsertParagraphCore(APos.ParagraphIndex(), APos.LogPosition(), false);
  AdvanceByParagraph(APos);
  return result;
}

int32_t TdxPieceTable::InsertSectionParagraphCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible) {
  TextBuffer().Append(RunKindCharacter(TdxRunKind::SectionMark));
  TdxSectionInserter inserter(this);
  return InsertObjectCore(inserter, AParagraphIndex, ALogPosition, AForceVisible);
}

void TdxPieceTable::InsertSectionParagraphCore(TdxInputPosition& APos) {
  const int32_t runIndex = InsertSectionParagraphCore(APos.ParagraphIndex(), APos.LogPosition(), false);
  ApplyFormatting(*GetRuns()->GetItem(runIndex), APos, false);
  AdvanceByParagraph(APos);
}

// ---- at a log position ----

TdxParagraph* TdxPieceTable::InsertParagraph(int32_t ALogPosition, bool AForceVisible) {
  // The cast is unchecked and relies on the base method handing back a TdxParagraph.
  return static_cast<TdxParagraph*>(TdxSimplePieceTable::InsertParagraph(ALogPosition, AForceVisible));
}

void TdxPieceTable::InsertParagraphs(int32_t ALogPosition, int32_t ACount, bool AForceVisible) {
  if (ACount <= 0) return;
  InsertParagraph(ALogPosition, AForceVisible);
  // One paragraph is already in, so the loop adds ACount - 1 more. With ACount 3 at position 10
  // the calls go to 10, 10 and 11.
  for (int32_t i = 0; i < ACount - 1; ++i) InsertParagraph(ALogPosition + i, AForceVisible);
}

void TdxPieceTable::InsertSeparator(int32_t ALogPosition, bool AForceVisible) {
  TdxPieceTableInsertSeparatorAtLogPositionCommand(this, ALogPosition, AForceVisible).Execute();
}

void TdxPieceTable::DeleteContent(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected,
                                  bool AAllowPartiallyDeletingField, bool AForceRemoveInnerFields,
                                  bool ALeaveFieldIfResultIsRemoved, bool ABackspacePressed) {
  // The options have to be set before Execute, which is when the command does its work.
  TdxPieceTableDeleteTextCommand command(this, ALogPosition, ALength);
  command.FDocumentLastParagraphSelected = ADocumentLastParagraphSelected;
  command.FAllowPartiallyDeletingField = AAllowPartiallyDeletingField;
  command.FForceRemoveInnerFields = AForceRemoveInnerFields;
  command.FLeaveFieldIfResultIsRemoved = ALeaveFieldIfResultIsRemoved;
  command.FBackspacePressed = ABackspacePressed;
  command.Execute();
}

void TdxPieceTable::ReplaceTextWithMultilineText(int32_t ALogPosition, int32_t ALength, const std::u16string& AText) {
  InUpdate(*GetDocumentModel(), [&] {
    // Deleting first lets the new text go in at the same ALogPosition; inserting first would push
    // the old text away from the range to delete. The shared update groups both steps.
    DeleteContent(ALogPosition, ALength, false);
    InsertPlainText(ALogPosition, AText, false);
  });
}

void TdxPieceTable::ReplaceTextWithPicture(int32_t ALogPosition, int32_t ALength, TdxOfficeImageReference& AImage) {
  InUpdate(*GetDocumentModel(), [&] {
    DeleteContent(ALogPosition, ALength, false);
    InsertInlinePicture(ALogPosition, AImage, 100, 100, false);
  });
}

void TdxPieceTable::MovePositionToNext(TdxDocumentModelPosition& APos, int32_t AOffset) {
  // A zero or negative offset leaves the position where it is.
  for (int32_t i = 0; i < AOffset; ++i) APos.MoveForwardCore();
}

// ---- fields ----

void TdxPieceTable::AddFieldToTable(std::unique_ptr<TdxField> AField, int32_t AIndex) {
  InTransaction([&] {
    auto item = std::make_unique<TdxInsertFieldHistoryItem>(this);
    item->FInsertedFieldIndex = AIndex;
    // Ownership of the field passes to the history item, and then with the item to the history.
    // The insertion itself goes through AddAndExecute, so the item needs its index and field
    // before that call.
    item->SetInsertedField(std::move(AField));
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

// The end mark goes first, so that the positions before it still hold. Once the field
// is gone its marks are plain runs, which a field around them must not keep.
void TdxPieceTable::RemoveFieldWithCode(TdxField& AField) {
  // All three positions are read while the field is still in the table, because they derive from
  // its run indexes. With the code at 10, the result at 15 and the last run at 20, position 20 is
  // deleted first, then five positions from 10. The result, once at 15 to 19, ends up at 10 to 14.
  const int32_t codeStart = RunLogPosition(*this, AField.GetFirstRunIndex());
  const int32_t resultStart = RunLogPosition(*this, AField.Result().Start());
  const int32_t resultEnd = RunLogPosition(*this, AField.GetLastRunIndex());
  InUpdate(*GetDocumentModel(), [&] {
    RemoveField(AField);
    DeleteContent(resultEnd, 1, false, true);
    DeleteContent(codeStart, resultStart - codeStart, false, true);
  });
}

// Fields that AValidateField accepts stay and have their own nested fields checked; rejected ones
// lose code and marks but keep their result. A removal triggers another pass over the same parent,
// since the set of fields under it may have changed. The predicate can therefore see one field
// several times and should answer the same each time. The loop ends with the first pass that
// removes nothing.
void TdxPieceTable::ProcessFieldsRecursive(TdxField* AParent,
                                           const std::function<bool(const TdxField&)>& AValidateField) {
  BookmarksClear();
  bool removed = true;
  while (removed) {
    removed = false;
    for (TdxField* field : CollectFieldsToProcess(AParent)) {
      // Skipping here also leaves out the recursion, so fields nested in such a field aren't
      // checked through it.
      if (field->DisableUpdate()) continue;
      if (AValidateField(*field)) {
        ProcessFieldsRecursive(field, AValidateField);
      } else {
        RemoveFieldWithCode(*field);
        removed = true;
      }
    }
  }
}

