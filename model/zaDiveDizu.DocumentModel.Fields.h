#pragma once

// Fields of a story: the three mark runs, the field object with its code and result
// run intervals, the story's field collection (ordered by the result end run, so a
// nested field stands before every field that holds it), the field undo items, the
// story's field updater and the document's variables.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Core.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Variant.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TdxField;

// A list of fields that does not own them.
using TdxFieldList = std::vector<TdxField*>;

// ---- mark runs ----

// What every mark run shares: one character long, never joined, no visible text,
// copied as a new mark of its own kind at the target position.
template <class TBase>
class TdxFieldMarkRun : public TBase {
public:
  TdxFieldMarkRun(TdxParagraphBase* AParagraph, int32_t AStartIndex) : TBase(AParagraph, AStartIndex, 1) {}

  // Inserts a mark of this kind at APosition; answers the new run's index.
  virtual int32_t InsertMarkRange(TdxSimplePieceTable& APieceTable, const TdxDocumentModelPosition& APosition) = 0;

  void SetLength(int32_t) override {}
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool CanPlaceCaretBefore() const override { return true; }
  bool IsFieldRun() const override { return true; }
  std::u16string GetText() const override { return {}; }
  std::u16string GetTextFast(const TdxChunkedStringBuilder&) const override { return {}; }
  std::u16string GetTextFastPart(const TdxChunkedStringBuilder&, int32_t, int32_t) const override { return {}; }
  using TBase::GetPlainText;
  std::u16string GetPlainText(const TdxChunkedStringBuilder& ABuffer, int32_t, int32_t) const override {
    return this->GetPlainText(ABuffer);
  }
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;
};

extern template class TdxFieldMarkRun<TdxSpecialTextRun>;
extern template class TdxFieldMarkRun<TdxTextRun>;

// The code start and code end marks.
class TdxFieldCodeRunBase : public TdxFieldMarkRun<TdxSpecialTextRun> {
public:
  using TdxFieldMarkRun::TdxFieldMarkRun;

  std::u16string GetRawTextFast(const TdxChunkedStringBuilder&) const override { return {MarkText()}; }
  using TdxFieldMarkRun::GetPlainText;
  std::u16string GetPlainText(const TdxChunkedStringBuilder&) const override { return {PlainMark()}; }

protected:
  virtual char16_t MarkText() const = 0;
  virtual char16_t PlainMark() const = 0;
};

class TdxFieldCodeStartRun : public TdxFieldCodeRunBase {
public:
  using TdxFieldCodeRunBase::TdxFieldCodeRunBase;
  int32_t InsertMarkRange(TdxSimplePieceTable& APieceTable, const TdxDocumentModelPosition& APosition) override;

protected:
  char16_t MarkText() const override { return u'{'; }
  char16_t PlainMark() const override { return u'\x0013'; }
};

class TdxFieldCodeEndRun : public TdxFieldCodeRunBase {
public:
  using TdxFieldCodeRunBase::TdxFieldCodeRunBase;
  int32_t InsertMarkRange(TdxSimplePieceTable& APieceTable, const TdxDocumentModelPosition& APosition) override;

protected:
  char16_t MarkText() const override { return u'}'; }
  char16_t PlainMark() const override { return u'\x0015'; }
};

class TdxFieldResultEndRun : public TdxFieldMarkRun<TdxTextRun> {
public:
  using TdxFieldMarkRun::TdxFieldMarkRun;

  int32_t InsertMarkRange(TdxSimplePieceTable& APieceTable, const TdxDocumentModelPosition& APosition) override;
  std::u16string GetRawTextFast(const TdxChunkedStringBuilder&) const override { return u" "; }
  using TdxFieldMarkRun::GetPlainText;
  std::u16string GetPlainText(const TdxChunkedStringBuilder&) const override { return {}; }
};

// The one character a SYMBOL field shows. It joins with no neighbour, so that it stays
// that character alone and a copy can insert it again as a symbol.
class TdxFieldSymbolRun : public TdxTextRun {
public:
  using TdxTextRun::TdxTextRun;

  bool IsFieldSymbolRun() const override { return true; }
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  // A new symbol run at the target position, with this run's formatting.
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;
};

// ---- the field object ----

class TdxFieldRunInterval : public TdxCloneable<TdxFieldRunInterval> {
public:
  TdxFieldRunInterval() = default;
  TdxFieldRunInterval(int32_t AStart, int32_t AEnd) : FStart(AStart), FEnd(AEnd) {}

  virtual void CopyFrom(const TdxFieldRunInterval& ASource) { FStart = ASource.FStart; FEnd = ASource.FEnd; }
  virtual bool Contains(const TdxField& AField) const;
  virtual std::u16string GetText(const TdxSimplePieceTable& APieceTable) const;
  virtual bool Contains(int32_t ARunIndex) const { return FStart <= ARunIndex && ARunIndex <= FEnd; }
  // A negative start raises the argument error naming "start"; a negative end or one
  // before the start, naming "end".
  virtual void SetInterval(int32_t AStart, int32_t AEnd);
  // Raise the argument error naming "offset" when the interval would turn invalid.
  virtual void ShiftEndRunIndex(int32_t AOffset);
  virtual void ShiftRunIndex(int32_t AOffset);

  int32_t Start() const { return FStart; }
  int32_t End() const { return FEnd; }

private:
  int32_t FStart = -1;
  int32_t FEnd = -1;
};

class TdxField {
public:
  explicit TdxField(TdxSimplePieceTable* APieceTable, int32_t AIndex = -1) : FPieceTable(APieceTable), FIndex(AIndex) {}
  TdxField(const TdxField&) = delete;
  TdxField& operator=(const TdxField&) = delete;
  virtual ~TdxField() = default;

  // Intervals, flags and the flags set by readers; not the parent or the index.
  virtual void CopyFrom(const TdxField& ASource);
  // A new field of the same story, out of every collection.
  std::unique_ptr<TdxField> Clone() const { return CloneToNewPieceTable(FPieceTable); }
  std::unique_ptr<TdxField> CloneToNewPieceTable(TdxSimplePieceTable* APieceTable) const;
  // Strictly inside on both ends: a field does not contain itself.
  virtual bool ContainsField(const TdxField& AField) const;
  bool Inside(const TdxField& AField) const { return AField.ContainsField(*this); }
  // The result without its end mark.
  virtual int32_t GetResultLength(const TdxSimplePieceTable& APieceTable) const;
  TdxField* GetTopLevelParent();

  int32_t GetFirstRunIndex() const { return FCode.Start(); }
  int32_t GetLastRunIndex() const { return FResult.End(); }
  TdxCustomDocumentModel* GetDocumentModel() const { return FPieceTable->DocumentModel(); }
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  TdxFieldRunInterval& Code() { return FCode; }
  const TdxFieldRunInterval& Code() const { return FCode; }
  TdxFieldRunInterval& Result() { return FResult; }
  const TdxFieldRunInterval& Result() const { return FResult; }
  TdxField* GetParent() const { return FParent; }
  void SetParent(TdxField* AValue) { FParent = AValue; }
  int32_t Index() const { return FIndex; }
  void SetIndex(int32_t AValue) { FIndex = AValue; }

  // Written without undo; the toggle items record the change.
  bool GetIsCodeView() const { return (FBitProperties & CodeViewBit) != 0; }
  void SetIsCodeView(bool AValue) { SetBit(CodeViewBit, AValue); }
  bool GetLocked() const { return (FBitProperties & LockedBit) != 0; }
  void SetLocked(bool AValue) { SetBit(LockedBit, AValue); }

  bool DisableUpdate() const { return FDisableUpdate; }
  // Records the change as an undo item once the field stands in its collection.
  void InternalSetDisableUpdate(bool AValue);
  void ToggleDisableUpdate() { FDisableUpdate = !FDisableUpdate; }
  bool HideByParent() const { return FHideByParent; }
  void SetHideByParent(bool AValue) { FHideByParent = AValue; }

private:
  static constexpr uint8_t CodeViewBit = 1;
  static constexpr uint8_t LockedBit = 2;
  void SetBit(uint8_t ABit, bool AValue) { FBitProperties = AValue ? (FBitProperties | ABit) : (FBitProperties & ~ABit); }
  void SetDisableUpdate();

  TdxFieldRunInterval FCode;
  TdxFieldRunInterval FResult;
  TdxSimplePieceTable* FPieceTable;
  uint8_t FBitProperties = 0;
  TdxField* FParent = nullptr;
  int32_t FIndex;
  bool FDisableUpdate = false;
  bool FHideByParent = false;
};

// The fields of one story; it owns them. Every change except taking a field out
// drops the cached counters first.
class TdxFieldCollectionBase {
public:
  explicit TdxFieldCollectionBase(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxFieldCollectionBase(const TdxFieldCollectionBase&) = delete;
  TdxFieldCollectionBase& operator=(const TdxFieldCollectionBase&) = delete;
  virtual ~TdxFieldCollectionBase() = default;

  // Counters of field kinds that a change of the list makes stale; none here.
  virtual void ClearCounters() {}

  int32_t GetCount() const { return static_cast<int32_t>(FInnerList.size()); }
  // An index out of range raises "List index out of bounds (%d)".
  TdxField* GetItem(int32_t AIndex) const;
  void SetItem(int32_t AIndex, std::unique_ptr<TdxField> AField);
  TdxField* First() const { return FInnerList.empty() ? nullptr : FInnerList.front().get(); }
  TdxField* GetLast() const { return FInnerList.empty() ? nullptr : FInnerList.back().get(); }
  TdxField* Add(std::unique_ptr<TdxField> AField);
  TdxField* Insert(int32_t AIndex, std::unique_ptr<TdxField> AField);
  void RemoveAt(int32_t AIndex);
  bool Remove(const TdxField* AField);
  std::unique_ptr<TdxField> ExtractAt(int32_t AIndex);
  std::unique_ptr<TdxField> Extract(const TdxField* AField);
  void Clear();
  bool Contains(const TdxField* AField) const { return IndexOf(AField) >= 0; }
  int32_t IndexOf(const TdxField* AField) const;
  template <class F>
  void ForEach(F&& AAction) const {
    for (const auto& field : FInnerList) AAction(*field);
  }
  void CopyTo(TdxFieldList& AArray, int32_t AArrayIndex) const;
  // The first field at or after AIndex without a parent: the top-level field that ends a nest.
  int32_t LookupParentFieldIndex(int32_t AIndex) const;
  // The positions of the fields wholly within the runs AFirstRunIndex..ALastRunIndex, in order.
  std::vector<int32_t> GetIndicesWithinRuns(int32_t AFirstRunIndex, int32_t ALastRunIndex) const;
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }

private:
  void CheckIndex(int32_t AIndex, int32_t ACount) const;

  TdxSimplePieceTable* FPieceTable;
  std::vector<std::unique_ptr<TdxField>> FInnerList;
};

// ---- inserting the marks ----

template <class TRun>
class TdxFieldMarkRunInsertedHistoryItem : public TdxMarkRunInsertedHistoryItemBase {
public:
  using TdxMarkRunInsertedHistoryItemBase::TdxMarkRunInsertedHistoryItemBase;

protected:
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph) override {
    return std::make_unique<TRun>(AParagraph, FStartIndex);
  }
};
using TdxFieldCodeStartRunInsertedHistoryItem = TdxFieldMarkRunInsertedHistoryItem<TdxFieldCodeStartRun>;
using TdxFieldCodeEndRunInsertedHistoryItem = TdxFieldMarkRunInsertedHistoryItem<TdxFieldCodeEndRun>;
using TdxFieldResultEndRunInsertedHistoryItem = TdxFieldMarkRunInsertedHistoryItem<TdxFieldResultEndRun>;

// Inserts one kind of field mark; never merges.
class TdxFieldRunInserterBase : public TdxObjectInserter {
public:
  static std::unique_ptr<TdxObjectInserter> CreateFieldCodeStartRunInserter(TdxSimplePieceTable* APieceTable);
  static std::unique_ptr<TdxObjectInserter> CreateFieldCodeEndRunInserter(TdxSimplePieceTable* APieceTable);
  static std::unique_ptr<TdxObjectInserter> CreateFieldResultEndRunInserter(TdxSimplePieceTable* APieceTable);

  explicit TdxFieldRunInserterBase(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) { FTextLength = 1; }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

protected:
  virtual std::unique_ptr<TdxTextRunInsertedBaseHistoryItem> CreateHistoryItem() = 0;
};

class TdxFieldSymbolResultInsertedHistoryItem : public TdxTextRunInsertedHistoryItem {
public:
  using TdxTextRunInsertedHistoryItem::TdxTextRunInsertedHistoryItem;

protected:
  std::unique_ptr<TdxTextRun> CreateTextRun(TdxParagraphBase* AParagraph) override {
    return std::make_unique<TdxFieldSymbolRun>(AParagraph, FStartIndex, FNewLength);
  }
};

// Inserts the symbol as a run of its own: it never merges, nor does typed text merge
// into it.
class TdxFieldSymbolResultInserter : public TdxSimpleTextInserter {
public:
  explicit TdxFieldSymbolResultInserter(TdxSimplePieceTable* APieceTable) : TdxSimpleTextInserter(APieceTable) {
    FTextLength = 1;
  }
  bool CanMerge(int32_t) override { return false; }
  void Merge(int32_t ALogPosition, int32_t AParagraphIndex) override {
    TdxObjectInserter::Merge(ALogPosition, AParagraphIndex);
  }

protected:
  std::unique_ptr<TdxTextRunInsertedHistoryItem> CreateRunInsertedHistoryItem() const override {
    return std::make_unique<TdxFieldSymbolResultInsertedHistoryItem>(FPieceTable);
  }
};

// ---- field undo items ----

// Keeps the indexes of the fields nested in a field, to hand their parent links over.
class TzaDiveDizuFieldHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;

protected:
  // AField becomes the parent of the fields it contains that shared its parent.
  void SetAsParentForAllChildren(TdxField& AField);
  void RemoveParentFromAllChildren(TdxField& AField);
  TdxFieldCollectionBase& Fields() const;

  std::vector<int32_t> FChildFieldIndices;
};

// Puts a ready field object into the collection at FInsertedFieldIndex.
class TdxInsertFieldHistoryItem : public TzaDiveDizuFieldHistoryItem {
public:
  using TzaDiveDizuFieldHistoryItem::TzaDiveDizuFieldHistoryItem;

  void SetInsertedField(std::unique_ptr<TdxField> AField);
  TdxField* InsertedField() const { return FInsertedField; }
  void Execute() override;

  int32_t FInsertedFieldIndex = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxField* FInsertedField = nullptr;
  std::unique_ptr<TdxField> FOwnedField;  // while the field is out of the collection
  bool FDisableUpdate = false;
};

// Makes the field object over marks that already stand in the story.
class TdxAddFieldHistoryItem : public TzaDiveDizuFieldHistoryItem {
public:
  using TzaDiveDizuFieldHistoryItem::TzaDiveDizuFieldHistoryItem;

  int32_t FCodeStartRunIndex = -1;
  int32_t FResultEndRunIndex = -1;
  int32_t FCodeEndRunIndex = -1;
  int32_t FInsertedFieldIndex = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  // The innermost field around AField, searched up from FieldIndex's field.
  TdxField* FindParent(const TdxField& AField, int32_t AFieldIndex) const;
};

// Code view and locked: undo and redo both flip the flag; neither modifies the document.
class TdxToggleFieldFlagHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxToggleFieldFlagHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex)
      : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex) {}
  bool GetChangeModified() const override { return false; }

  int32_t FFieldIndex;

protected:
  void RedoCore() override { Toggle(); }
  void UndoCore() override { Toggle(); }
  virtual void Flip(TdxField& AField) = 0;
  virtual TdxDocumentModelChangeType ChangeType() const = 0;

private:
  void Toggle();
};

class TdxToggleFieldCodesHistoryItem : public TdxToggleFieldFlagHistoryItem {
public:
  using TdxToggleFieldFlagHistoryItem::TdxToggleFieldFlagHistoryItem;

protected:
  void Flip(TdxField& AField) override { AField.SetIsCodeView(!AField.GetIsCodeView()); }
  TdxDocumentModelChangeType ChangeType() const override { return TdxDocumentModelChangeType::ToggleFieldCodes; }
};

class TdxToggleFieldLockedHistoryItem : public TdxToggleFieldFlagHistoryItem {
public:
  using TdxToggleFieldFlagHistoryItem::TdxToggleFieldFlagHistoryItem;

protected:
  void Flip(TdxField& AField) override { AField.SetLocked(!AField.GetLocked()); }
  TdxDocumentModelChangeType ChangeType() const override { return TdxDocumentModelChangeType::ToggleFieldLocked; }
};

class TdxDisableUpdateChangedHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxDisableUpdateChangedHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex)
      : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex) {}

  int32_t FFieldIndex;

protected:
  void RedoCore() override;
  void UndoCore() override { RedoCore(); }
};

// Takes the field at FRemovedFieldIndex out; its children get its parent.
class TdxRemoveFieldHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;

  int32_t FRemovedFieldIndex = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxField> FDeletedField;  // held between a redo and its undo
  TdxFieldList FChildFields;
};

// ---- field update and document variables ----

// What a field update is run for.
enum class TdxUpdateFieldOperationType : uint8_t {
  Load = 0, Copy = 1, Normal = 2, PasteFromIE = 3, CreateModelForExport = 4
};

enum class TdxMailMergeDataMode : uint8_t;

enum class TdxUpdateFieldResult : uint8_t { FieldNotUpdated = 0, FieldUpdated = 1, FieldUpdatedAndCodeDeleted = 2 };

// What one field's update did, and whether the fields nested in its result are left alone.
struct TdxUpdateFieldOperationResult {
  TdxUpdateFieldResult FUpdateFieldResult = TdxUpdateFieldResult::FieldNotUpdated;
  bool FSuppressUpdateInnerCodeFields = false;

  // The answer for a field whose update is disabled.
  static const TdxUpdateFieldOperationResult DisabledUpdate;
};

// Recalculates the fields of one story in nesting order; a whole pass is one update
// of the document, so one undo step (…Fields.Update.cpp).
class TdxFieldUpdater {
public:
  explicit TdxFieldUpdater(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxFieldUpdater(const TdxFieldUpdater&) = delete;
  TdxFieldUpdater& operator=(const TdxFieldUpdater&) = delete;
  virtual ~TdxFieldUpdater() = default;

  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  // Every top-level field of the story.
  void UpdateFields(TdxUpdateFieldOperationType AUpdateType);
  // The fields of AFields whose parent is AParent (none: top level).
  virtual void UpdateFields(const TdxFieldList& AFields, TdxField* AParent, TdxUpdateFieldOperationType AUpdateType);
  void UpdateFields(const TdxFieldList& AFieldsToUpdate, TdxUpdateFieldOperationType AUpdateType);
  void UpdateFieldAndNestedFields(TdxField& AField);
  TdxUpdateFieldOperationResult UpdateField(TdxField& AField, TdxMailMergeDataMode AMailMergeDataMode,
                                            TdxUpdateFieldOperationType AUpdateType);
  void UpdateFieldsAsync() {}

protected:
  virtual TdxMailMergeDataMode GetMailMergeDataMode() const;
  virtual void PrepareFieldUpdate(TdxField& AField, TdxUpdateFieldOperationType AUpdateType);
  // The fields nested in AField's code (AInCode) or result, in collection order.
  virtual TdxFieldList GetInnerCodeFields(const TdxField& AField, bool AInCode) const;

private:
  void UpdateFieldRecursive(TdxField& AField, TdxUpdateFieldOperationType AUpdateType);

  TdxSimplePieceTable* FPieceTable;
};

// Final merging: mail-merge fields give way to their values.
class TdxMailMergeFieldUpdater : public TdxFieldUpdater {
public:
  using TdxFieldUpdater::TdxFieldUpdater;

protected:
  TdxMailMergeDataMode GetMailMergeDataMode() const override;
};

class TdxDocumentModel;
class TdxCalculateDocumentVariableEventArgs;
class IdxArgument;

// The document's named values. A value asked for is first offered to the document
// model's calculate-document-variable event; the stored value answers only when no
// handler does.
class TdxDocumentVariableCollection {
public:
  explicit TdxDocumentVariableCollection(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}

  // Adds or replaces.
  void Add(const std::u16string& AName, TdxVariant AValue) { FVariables[AName] = std::move(AValue); }
  void Remove(const std::u16string& AName) { FVariables.erase(AName); }
  void Clear() { FVariables.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FVariables.size()); }
  // Empty for a name not there.
  TdxVariant GetItem(const std::u16string& AName) const;
  // Only an existing variable can be written: a missing name raises the
  // invalid-operation error and adds nothing.
  void SetItem(const std::u16string& AName, TdxVariant AValue);
  void SetVariableValue(const std::u16string& AName, TdxVariant AValue) { SetItem(AName, std::move(AValue)); }
  // The names in ascending order.
  std::vector<std::u16string> GetVariableNames() const;
  std::vector<std::u16string> GetNames() const { return GetVariableNames(); }
  TdxVariant GetVariableValue(const std::u16string& AName, const std::vector<IdxArgument*>* AArguments = nullptr) const;
  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }

private:
  TdxDocumentModel* FDocumentModel;
  std::map<std::u16string, TdxVariant> FVariables;
};
