/*
 * Turns the insert, field and replace calls of the piece table into command objects that live on
 * the stack for one call: they are built with the arguments, executed, and then asked for their
 * result. Overloads with a log position and with an input position lead to different command
 * classes. ReplaceText joins an insertion and a deletion in one update and one history
 * transaction.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Core.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

std::unique_ptr<TdxCustomDeleteContentOperation> TdxSimplePieceTable::CreateDeleteContentOperation() {
  NotImplemented(u"CreateDeleteContentOperation");
}

void TdxSimplePieceTable::InsertText(int32_t ALogPosition, const std::u16string& AText, bool AForceVisible) {
  TdxPieceTableInsertTextAtLogPositionCommand(this, ALogPosition, AText, AForceVisible).Execute();
}

// APosition goes on by non-const reference, so the command may change it; a caller should not
// count on the old value afterwards.
void TdxSimplePieceTable::InsertText(TdxInputPosition& APosition, const std::u16string& AText, bool AForceVisible) {
  TdxPieceTableInsertTextAtInputPositionCommand(this, APosition, AText, AForceVisible).Execute();
}

void TdxSimplePieceTable::InsertPlainText(int32_t ALogPosition, const std::u16string& AText, bool AForceVisible) {
  TdxPieceTableInsertPlainTextAtLogPositionCommand(this, ALogPosition, AText, AForceVisible).Execute();
}

void TdxSimplePieceTable::InsertPlainText(TdxInputPosition& APosition, const std::u16string& AText) {
  TdxPieceTableInsertPlainTextAtInputPositionCommand(this, APosition, AText).Execute();
}

TdxSimpleParagraph* TdxSimplePieceTable::InsertParagraph(int32_t ALogPosition, bool AForceVisible) {
  TdxPieceTableInsertParagraphAtLogPositionCommand command(this, ALogPosition, AForceVisible);
  command.Execute();
  // The index is read after Execute, and looked up in the paragraph list as it stands once the
  // insertion is done.
  return GetParagraphs()->GetItem(command.ParagraphIndex());
}

TdxSimpleParagraph* TdxSimplePieceTable::InsertParagraph(TdxInputPosition& AInputPosition, int32_t ALogPosition,
                                                         bool AForceVisible) {
  TdxPieceTableInsertParagraphAtInputPositionCommand command(this, AInputPosition, ALogPosition, AForceVisible);
  command.Execute();
  return GetParagraphs()->GetItem(command.ParagraphIndex());
}

TdxInlinePictureRun* TdxSimplePieceTable::InsertInlinePicture(int32_t ALogPosition, TdxOfficeImageReference& AImage,
                                                              int32_t AScaleX, int32_t AScaleY, bool AForceVisible) {
  TdxPieceTableInsertInlinePictureAtLogPositionCommand command(this, ALogPosition, AImage, AScaleX, AScaleY,
                                                               AForceVisible);
  command.Execute();
  // The cast is unchecked and relies on this command producing a picture run.
  return static_cast<TdxInlinePictureRun*>(command.Result());
}

TdxInlineCustomObjectRun* TdxSimplePieceTable::InsertInlineCustomObject(
    int32_t ALogPosition, const std::shared_ptr<IdxInlineCustomObject>& ACustomObject, int32_t AScaleX,
    int32_t AScaleY, bool AForceVisible) {
  TdxPieceTableInsertInlineCustomObjectAtLogPositionCommand command(this, ALogPosition, ACustomObject, AScaleX, AScaleY,
                                                                    AForceVisible);
  command.Execute();
  return static_cast<TdxInlineCustomObjectRun*>(command.Result());
}

TdxField* TdxSimplePieceTable::CreateField(int32_t ALogPosition, int32_t ALength, bool AForceVisible) {
  TdxPieceTableCreateFieldCommand command(this, ALogPosition, ALength, AForceVisible);
  command.Execute();
  return command.InsertedField();
}

// The second argument is AEndCode here but ALength in the overload above. Both are int32_t, so the
// compiler does not notice a mix-up.
TdxField* TdxSimplePieceTable::CreateField(int32_t AStartCode, int32_t AEndCode, int32_t AResultLength,
                                           bool AForceVisible) {
  TdxPieceTableCreateFieldWithResultCommand command(this, AStartCode, AEndCode, AResultLength, AForceVisible);
  command.Execute();
  return command.InsertedField();
}

// The new text goes in first, behind the old, so that it lands in the same part of a
// field as the text it replaces.
void TdxSimplePieceTable::ReplaceText(int32_t APosition, int32_t ALength, const std::u16string& AText) {
  // The argument checks come before the update and the transaction are opened, so a refused
  // position leaves the text and the history untouched.
  if (APosition < 0) throw EPlatformException(Format(u"position %d", {APosition}));
  CheckInsertionLogPosition(*this, APosition);
  // Text is inserted at the far end, so that place has to be valid as well. A pure deletion
  // inserts nothing there and skips this check.
  if (!AText.empty()) CheckInsertionLogPosition(*this, APosition + ALength);
  // Taken before the insertion, which moves the document end. With an end of 20, position 18 and
  // length 3, the test below gives 20 < 21, true; measured after four new characters the end would
  // be 24 and the test false.
  const int32_t documentEnd = GetDocumentEndLogPosition();
  TdxCustomDocumentModel& model = *DocumentModel();
  // The update and the transaction enclose both edits, so undo takes back the replacement as one
  // step.
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    // For position 10 and length 3 the text goes in at 13, and the command then deletes 10 to 12.
    // The insertion lies behind that range, so its numbers need no correction.
    if (!AText.empty()) InsertPlainText(APosition + ALength, AText, false);
    TdxPieceTableDeleteTextCommand command(this, APosition, ALength);
    command.FDocumentLastParagraphSelected = documentEnd < APosition + ALength;
    command.FLeaveFieldIfResultIsRemoved = true;
    command.Execute();
  });
}
