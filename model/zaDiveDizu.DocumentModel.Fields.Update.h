#pragma once

// Putting a field's new result into the document: the old result goes, the new text
// or document model comes in with the formatting the field asks for, all with undo.

#include "model/zaDiveDizu.DocumentModel.Fields.Calculation.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

class TdxDocumentModel;
class TdxInlinePictureRun;
class TdxTextRunBase;

// Walks a story's text one character group at a time: a run of letters, digits and
// "'+,-", else a run of white space, else one character.
class TdxCharactersGroupIterator {
public:
  explicit TdxCharactersGroupIterator(TdxSimplePieceTable& APieceTable) : FPieceTable(&APieceTable) {}

  // The log position after the group that starts at APos; AEnd (exclusive) stays.
  int32_t MoveNext(int32_t APos, int32_t AEnd);
  static bool IsGroupCharacter(char16_t AChar);

private:
  char16_t CharAt(int32_t ALogPosition) const;

  TdxSimplePieceTable* FPieceTable;
};

class TdxUpdateFieldOperation {
public:
  TdxUpdateFieldOperation(TdxSimplePieceTable* APieceTable, TdxMailMergeDataMode AMailMergeDataMode)
      : FPieceTable(APieceTable), FMailMergeDataMode(AMailMergeDataMode) {}
  virtual ~TdxUpdateFieldOperation() = default;

  // Calculation and insertion errors leave the field as it was.
  virtual TdxUpdateFieldOperationResult Execute(TdxField& AField, TdxUpdateFieldOperationType AUpdateType);

protected:
  virtual void BeginFieldUpdate(TdxField& AField);
  virtual void EndFieldUpdate();
  virtual TdxUpdateFieldResult ReplaceFieldResult(const TdxCalculateFieldResult& AResult,
                                                  TdxUpdateFieldOperationType AUpdateType);
  // The size of the field's result when that is exactly one inline picture run.
  virtual std::optional<TdxSize> GetInlinePictureFieldSize() const;
  // The model's last paragraph formatting onto the document paragraph that ends the
  // inserted content (AParagraphIndex: where the insertion started).
  virtual void FixLastParagraphFormatting(TdxCustomDocumentModel& AModel, int32_t AParagraphIndex);
  // From AStart to AEnd (log positions, both included); the fields wholly inside go first.
  virtual void DeleteOldFieldResult(int32_t AStart, int32_t AEnd, bool ASuppressMergeUseFirstParagraphStyle);
  virtual int32_t GetDeleteStart(bool ADeleteCode) const;
  virtual int32_t GetDeleteEnd(bool ADeleteCode) const;
  // The old result's formatting, group by group, onto the new model.
  virtual void CopyCharacterFormatToDocumentModel(TdxCustomDocumentModel& AModel);
  // The old result's paragraphs onto the new model's, one by one; the model's last
  // paragraph takes the last old one's formatting.
  virtual void CopyParagraphFormatToDocumentModel(TdxCustomDocumentModel& AModel);
  // The run of the code's first character that is not white space; none for a blank code.
  virtual const TdxTextRunBase* GetSourceRun() const;

  TdxSimplePieceTable* FPieceTable;
  TdxMailMergeDataMode FMailMergeDataMode;
  TdxField* FField = nullptr;
  TdxDocumentModelPosition FStartResultPos;
  int32_t FEndResultLogPos = -1;

private:
  // The field's result run when the result is exactly one inline picture run.
  TdxInlinePictureRun* GetSingleInlinePictureRun() const;
  TdxUpdateFieldOperationResult InsertResult(TdxField& AField, const TdxCalculateFieldResult* AResult,
                                             TdxUpdateFieldOperationType AUpdateType);
  // Inserts the content at ALogPosition; answers its length.
  int32_t InsertContent(TdxCustomDocumentModel* AModel, const std::u16string& AText, int32_t ALogPosition,
                        bool AUpdateInnerFields, bool AApplySourceFormatting, const TdxTextRunBase* ASourceRun);
  // The runs of ALength characters from ALogPosition take ASource's formatting.
  void CopyFormattingFromCodeFirstChar(TdxSimplePieceTable& APieceTable, const TdxTextRunBase& ASource,
                                       int32_t ALength, int32_t AStart);
};
