/*
 * Builds a document's fields and keeps them consistent: inserts and copies the mark runs that
 * bound a field, holds its code and result as run intervals, and stores the fields in an owning
 * list. The list is ordered by last run, so a nested field sits ahead of the field around it; the
 * undo items rely on this when they choose an insertion index or relink children. Those items move
 * a field into or out of the list, repair the parent pointers around it and tell the listener. An
 * index of -1 marks a field outside the list.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "platform/Platform.Format.h"

// ---- mark runs ----

template <class TBase>
TdxTextRunBase* TdxFieldMarkRun<TBase>::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  // The mark is inserted into the target first, through the InsertMarkRange of the concrete mark
  // class, and formatted afterwards; the returned run belongs to the target piece table.
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const int32_t runIndex = InsertMarkRange(target, ACopyManager.TargetPosition());
  TdxTextRunBase* result = target.GetRuns()->GetItem(runIndex);
  this->CopyFormattingTo(*result, ACopyManager);
  return result;
}

// The body of Copy is in this source file, so both base classes in use have to be instantiated
// here for other sources to link.
template class TdxFieldMarkRun<TdxSpecialTextRun>;
template class TdxFieldMarkRun<TdxTextRun>;

int32_t TdxFieldCodeStartRun::InsertMarkRange(TdxSimplePieceTable& APieceTable,
                                              const TdxDocumentModelPosition& APosition) {
  return APieceTable.InsertFieldCodeStartRunCore(APosition.ParagraphIndex(), APosition.LogPosition(), false);
}

int32_t TdxFieldCodeEndRun::InsertMarkRange(TdxSimplePieceTable& APieceTable,
                                            const TdxDocumentModelPosition& APosition) {
  return APieceTable.InsertFieldCodeEndRunCore(APosition.ParagraphIndex(), APosition.LogPosition(), false);
}

int32_t TdxFieldResultEndRun::InsertMarkRange(TdxSimplePieceTable& APieceTable,
                                              const TdxDocumentModelPosition& APosition) {
  return APieceTable.InsertFieldResultEndRunCore(APosition.ParagraphIndex(), APosition.LogPosition(), false);
}

// ---- run intervals ----

bool TdxFieldRunInterval::Contains(const TdxField& AField) const {
  // Both ends are inclusive, so a field that fills the interval exactly counts as contained,
  // unlike in TdxField::ContainsField.
  return AField.GetFirstRunIndex() >= FStart && AField.GetLastRunIndex() <= FEnd;
}

std::u16string TdxFieldRunInterval::GetText(const TdxSimplePieceTable& APieceTable) const {
  std::u16string result;
  for (int32_t i = FStart; i <= FEnd; ++i) result += APieceTable.GetRunPlainText(i);
  return result;
}

void TdxFieldRunInterval::SetInterval(int32_t AStart, int32_t AEnd) {
  // Both checks come before the assignments, so a rejected call leaves the old interval in place.
  // Equal ends are accepted and mean a single run.
  if (AStart < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"start", AStart);
  if (AEnd < 0 || AEnd < AStart) TzaDiveDizuExceptions::ThrowArgumentException(u"end", AEnd);
  FStart = AStart;
  FEnd = AEnd;
}

void TdxFieldRunInterval::ShiftEndRunIndex(int32_t AOffset) {
  // The end may move back as far as the start, leaving one run: 3..5 accepts an offset of -2 and
  // rejects -3.
  if (FEnd + AOffset < FStart) TzaDiveDizuExceptions::ThrowArgumentException(u"offset", AOffset);
  FEnd += AOffset;
}

void TdxFieldRunInterval::ShiftRunIndex(int32_t AOffset) {
  // Checking the start is enough, as the length stays the same: 3..5 shifted by -3 becomes 0..2,
  // while -4 throws.
  if (FStart + AOffset < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"offset", AOffset);
  FStart += AOffset;
  FEnd += AOffset;
}

// ---- field ----

void TdxField::CopyFrom(const TdxField& ASource) {
  // Takes over the intervals and flags but not the parent or the index, which describe a place in
  // one particular list.
  FCode.CopyFrom(ASource.FCode);
  FResult.CopyFrom(ASource.FResult);
  FBitProperties = ASource.FBitProperties;
  FDisableUpdate = ASource.FDisableUpdate;
  FHideByParent = ASource.FHideByParent;
}

std::unique_ptr<TdxField> TdxField::CloneToNewPieceTable(TdxSimplePieceTable* APieceTable) const {
  // The clone starts outside any list, hence -1. Its run indices are still those of the source, so
  // they fit only where the runs are laid out the same way.
  auto result = std::make_unique<TdxField>(APieceTable, -1);
  result->CopyFrom(*this);
  return result;
}

bool TdxField::ContainsField(const TdxField& AField) const {
  // Strict at both ends, so a field never contains itself: 4..9 contains 5..8 but not 4..8.
  return GetFirstRunIndex() < AField.GetFirstRunIndex() && AField.GetLastRunIndex() < GetLastRunIndex();
}

int32_t TdxField::GetResultLength(const TdxSimplePieceTable& APieceTable) const {
  int32_t result = 0;
  // The last run of the result interval is the result end mark and is left out. With a result of
  // 7..9, the lengths of runs 7 and 8 are added.
  for (int32_t i = FResult.Start(); i < FResult.End(); ++i) result += APieceTable.GetRuns()->GetItem(i)->GetLength();
  return result;
}

TdxField* TdxField::GetTopLevelParent() {
  TdxField* result = this;
  while (result->FParent) result = result->FParent;
  return result;
}

void TdxField::InternalSetDisableUpdate(bool AValue) {
  // SetDisableUpdate flips the flag instead of setting it, so it may be called only when the value
  // really differs.
  if (AValue != FDisableUpdate) SetDisableUpdate();
}

void TdxField::SetDisableUpdate() {
  // The undo item finds its field by list index. A field outside the list has none, so its flag is
  // flipped directly and without undo.
  if (FIndex < 0) {
    ToggleDisableUpdate();
    return;
  }
  TdxCustomDocumentModel* model = GetDocumentModel();
  InUpdate(*model, [&] {
    TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxDisableUpdateChangedHistoryItem>(FPieceTable, FIndex));
  });
}

// ---- collection ----

void TdxFieldCollectionBase::CheckIndex(int32_t AIndex, int32_t ACount) const {
  if (AIndex < 0 || AIndex >= ACount) throw EPlatformArgument(Format(u"List index out of bounds (%d)", {AIndex}));
}

TdxField* TdxFieldCollectionBase::GetItem(int32_t AIndex) const {
  CheckIndex(AIndex, GetCount());
  return FInnerList[AIndex].get();
}

void TdxFieldCollectionBase::SetItem(int32_t AIndex, std::unique_ptr<TdxField> AField) {
  CheckIndex(AIndex, GetCount());
  ClearCounters();
  FInnerList[AIndex] = std::move(AField);
}

TdxField* TdxFieldCollectionBase::Add(std::unique_ptr<TdxField> AField) { return Insert(GetCount(), std::move(AField)); }

TdxField* TdxFieldCollectionBase::Insert(int32_t AIndex, std::unique_ptr<TdxField> AField) {
  // One more than the count is allowed, so that an index equal to the count appends; Add depends
  // on this.
  CheckIndex(AIndex, GetCount() + 1);
  ClearCounters();
  return FInnerList.insert(FInnerList.begin() + AIndex, std::move(AField))->get();
}

void TdxFieldCollectionBase::RemoveAt(int32_t AIndex) {
  CheckIndex(AIndex, GetCount());
  ClearCounters();
  FInnerList.erase(FInnerList.begin() + AIndex);
}

bool TdxFieldCollectionBase::Remove(const TdxField* AField) {
  const int32_t index = IndexOf(AField);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

// Hands ownership to the caller, where RemoveAt destroys the field. Undo items use it to keep a
// removed field alive.
std::unique_ptr<TdxField> TdxFieldCollectionBase::ExtractAt(int32_t AIndex) {
  CheckIndex(AIndex, GetCount());
  std::unique_ptr<TdxField> result = std::move(FInnerList[AIndex]);
  FInnerList.erase(FInnerList.begin() + AIndex);
  return result;
}

std::unique_ptr<TdxField> TdxFieldCollectionBase::Extract(const TdxField* AField) {
  const int32_t index = IndexOf(AField);
  return index < 0 ? nullptr : ExtractAt(index);
}

void TdxFieldCollectionBase::Clear() {
  ClearCounters();
  FInnerList.clear();
}

int32_t TdxFieldCollectionBase::IndexOf(const TdxField* AField) const {
  for (size_t i = 0; i < FInnerList.size(); ++i)
    if (FInnerList[i].get() == AField) return static_cast<int32_t>(i);
  return -1;
}

void TdxFieldCollectionBase::CopyTo(TdxFieldList& AArray, int32_t AArrayIndex) const {
  // The target grows when too short but never shrinks; entries outside the copied range stay. The
  // pointers are borrowed, and the collection remains the owner.
  if (AArray.size() < AArrayIndex + FInnerList.size()) AArray.resize(AArrayIndex + FInnerList.size());
  for (size_t i = 0; i < FInnerList.size(); ++i) AArray[AArrayIndex + i] = FInnerList[i].get();
}

int32_t TdxFieldCollectionBase::LookupParentFieldIndex(int32_t AIndex) const {
  // A parent ends after its children and so comes later in the list. Scanning forward from a
  // nested field therefore reaches its outermost parent first; a field without a parent answers
  // its own index.
  for (int32_t i = AIndex; i < GetCount(); ++i)
    if (!FInnerList[i]->GetParent()) return i;
  return -1;
}

std::vector<int32_t> TdxFieldCollectionBase::GetIndicesWithinRuns(int32_t AFirstRunIndex, int32_t ALastRunIndex) const {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < GetCount(); ++i) {
    const TdxField& field = *FInnerList[i];
    // A field that starts too early is skipped rather than ending the scan, as later ones may
    // still fit. For runs 5..12 and fields 6..8, 3..9 and 10..14, the first is taken, the second
    // skipped, and the third stops the loop.
    if (field.GetFirstRunIndex() < AFirstRunIndex) continue;
    // The order is by last run: nothing after this one ends inside.
    if (field.GetLastRunIndex() > ALastRunIndex) break;
    result.push_back(i);
  }
  return result;
}

// ---- inserting the marks ----

namespace {

// The three kinds of mark differ just in the undo item they create, so that type is the template
// parameter.
template <class TItem>
class TdxFieldMarkRunInserter : public TdxFieldRunInserterBase {
public:
  using TdxFieldRunInserterBase::TdxFieldRunInserterBase;

protected:
  std::unique_ptr<TdxTextRunInsertedBaseHistoryItem> CreateHistoryItem() override {
    return std::make_unique<TItem>(FPieceTable);
  }
};

}  // namespace

std::unique_ptr<TdxObjectInserter> TdxFieldRunInserterBase::CreateFieldCodeStartRunInserter(
    TdxSimplePieceTable* APieceTable) {
  return std::make_unique<TdxFieldMarkRunInserter<TdxFieldCodeStartRunInsertedHistoryItem>>(APieceTable);
}

std::unique_ptr<TdxObjectInserter> TdxFieldRunInserterBase::CreateFieldCodeEndRunInserter(
    TdxSimplePieceTable* APieceTable) {
  return std::make_unique<TdxFieldMarkRunInserter<TdxFieldCodeEndRunInsertedHistoryItem>>(APieceTable);
}

std::unique_ptr<TdxObjectInserter> TdxFieldRunInserterBase::CreateFieldResultEndRunInserter(
    TdxSimplePieceTable* APieceTable) {
  return std::make_unique<TdxFieldMarkRunInserter<TdxFieldResultEndRunInsertedHistoryItem>>(APieceTable);
}

void TdxFieldRunInserterBase::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                            bool AForceVisible) {
  // A mark always takes up one character, hence the length of 1.
  AddInsertedItem(CreateHistoryItem(), AParagraph, ARunIndex, AForceVisible, 1);
}

// ---- field undo items ----

TdxFieldCollectionBase& TzaDiveDizuFieldHistoryItem::Fields() const { return GetPieceTable()->Fields(); }

void TzaDiveDizuFieldHistoryItem::SetAsParentForAllChildren(TdxField& AField) {
  // The indices are kept for RemoveParentFromAllChildren. They stay valid once AField is inserted,
  // because children lie ahead of it in the list.
  FChildFieldIndices = GetPieceTable()->GetChildFieldIndexes(AField);
  for (const int32_t index : FChildFieldIndices) {
    TdxField* child = Fields().GetItem(index);
    // Takes over direct children alone, so AField's own parent must be set beforehand. If X goes
    // into P around C, and C holds D, then C moves from P to X while D keeps C as its parent.
    if (child->GetParent() == AField.GetParent()) child->SetParent(&AField);
  }
}

void TzaDiveDizuFieldHistoryItem::RemoveParentFromAllChildren(TdxField& AField) {
  for (const int32_t index : FChildFieldIndices) {
    TdxField* child = Fields().GetItem(index);
    if (child->GetParent() == &AField) child->SetParent(AField.GetParent());
  }
}

void TdxInsertFieldHistoryItem::SetInsertedField(std::unique_ptr<TdxField> AField) {
  // The plain pointer is taken before the move empties AField. It lets the item reach the field
  // while the collection owns it.
  FInsertedField = AField.get();
  FOwnedField = std::move(AField);
}

void TdxInsertFieldHistoryItem::Execute() {
  FInsertedField->SetIndex(FInsertedFieldIndex);
  Fields().Insert(FInsertedFieldIndex, std::move(FOwnedField));
  Listener().OnFieldInserted(GetPieceTable(), FInsertedFieldIndex);
}

void TdxInsertFieldHistoryItem::RedoCore() {
  FInsertedField->SetParent(GetPieceTable()->FindFieldByRunIndex(FInsertedField->GetFirstRunIndex()));
  SetAsParentForAllChildren(*FInsertedField);
  Execute();
  FInsertedField->InternalSetDisableUpdate(FDisableUpdate);
}

void TdxInsertFieldHistoryItem::UndoCore() {
  FInsertedField->SetParent(nullptr);
  FDisableUpdate = FInsertedField->DisableUpdate();
  // Ownership returns to the item, so FInsertedField stays valid and the next redo inserts the
  // same object.
  FOwnedField = Fields().ExtractAt(FInsertedFieldIndex);
  FOwnedField->SetIndex(-1);
  RemoveParentFromAllChildren(*FInsertedField);
  Listener().OnFieldRemoved(GetPieceTable(), FInsertedFieldIndex);
}

TdxField* TdxAddFieldHistoryItem::FindParent(const TdxField& AField, int32_t AFieldIndex) const {
  if (AFieldIndex >= Fields().GetCount()) return nullptr;
  // The field at the insertion position is the nearest one ending later, but it may be a neighbour
  // of AField. Climbing its parents finds the innermost field that really encloses AField.
  for (TdxField* field = Fields().GetItem(AFieldIndex); field; field = field->GetParent())
    if (field->ContainsField(AField)) return field;
  return nullptr;
}

void TdxAddFieldHistoryItem::RedoCore() {
  auto owned = std::make_unique<TdxField>(GetPieceTable(), -1);
  TdxField& field = *owned;
  field.SetIsCodeView(true);
  field.Code().SetInterval(FCodeStartRunIndex, FCodeEndRunIndex);
  // The result starts right after the code end mark and includes its own end mark: marks at 4, 6
  // and 9 give code 4..6 and result 7..9.
  field.Result().SetInterval(FCodeEndRunIndex + 1, FResultEndRunIndex);
  int32_t index = GetPieceTable()->GetInsertIndex(field);
  if (index >= 0) {
    field.SetParent(Fields().GetItem(index));
  } else {
    // A negative answer is the bitwise complement of the insertion position, so -4 stands for 3.
    index = ~index;
    field.SetParent(FindParent(field, index));
  }
  SetAsParentForAllChildren(field);
  // The new field must follow its last child to keep nested fields ahead of their parent.
  if (!FChildFieldIndices.empty()) index = FChildFieldIndices.back() + 1;
  FInsertedFieldIndex = index;
  field.SetIndex(index);
  // Only the owning pointer moves; the field object stays where it is, so the reference remains
  // usable below.
  Fields().Insert(index, std::move(owned));
  GetPieceTable()->ApplyChanges(TdxDocumentModelChangeType::Fields, field.GetFirstRunIndex(), field.GetLastRunIndex());
  Listener().OnFieldInserted(GetPieceTable(), index);
}

void TdxAddFieldHistoryItem::UndoCore() {
  // The local owner keeps the field alive while its children are handed to its parent, then
  // destroys it. Redo builds a new field from the stored run indices.
  std::unique_ptr<TdxField> field = Fields().ExtractAt(FInsertedFieldIndex);
  RemoveParentFromAllChildren(*field);
  GetPieceTable()->ApplyChanges(TdxDocumentModelChangeType::Fields, 0, 0);
  Listener().OnFieldRemoved(GetPieceTable(), FInsertedFieldIndex);
}

void TdxToggleFieldFlagHistoryItem::Toggle() {
  TdxField& field = *GetPieceTable()->Fields().GetItem(FFieldIndex);
  Flip(field);
  GetPieceTable()->ApplyChanges(ChangeType(), field.GetFirstRunIndex(), field.GetLastRunIndex());
}

void TdxDisableUpdateChangedHistoryItem::RedoCore() {
  GetPieceTable()->Fields().GetItem(FFieldIndex)->ToggleDisableUpdate();
}

void TdxRemoveFieldHistoryItem::RedoCore() {
  TdxFieldCollectionBase& fields = GetPieceTable()->Fields();
  FDeletedField = fields.ExtractAt(FRemovedFieldIndex);
  FDeletedField->SetIndex(-1);
  FChildFields.clear();
  // Children precede their parent, so nothing from the removed position onwards needs checking.
  // The extraction has not shifted these earlier indices either.
  for (int32_t i = 0; i < FRemovedFieldIndex; ++i) {
    TdxField* field = fields.GetItem(i);
    if (field->GetParent() != FDeletedField.get()) continue;
    FChildFields.push_back(field);
    // The deleted field keeps its own parent pointer, so undo has to relink just the recorded
    // children.
    field->SetParent(FDeletedField->GetParent());
  }
  GetPieceTable()->ApplyChanges(TdxDocumentModelChangeType::Fields, 0, 0);
  Listener().OnFieldRemoved(GetPieceTable(), FRemovedFieldIndex);
}

void TdxRemoveFieldHistoryItem::UndoCore() {
  TdxField& field = *GetPieceTable()->Fields().Insert(FRemovedFieldIndex, std::move(FDeletedField));
  field.SetIndex(FRemovedFieldIndex);
  for (TdxField* child : FChildFields) child->SetParent(&field);
  GetPieceTable()->ApplyChanges(TdxDocumentModelChangeType::Fields, field.GetFirstRunIndex(), field.GetLastRunIndex());
  Listener().OnFieldInserted(GetPieceTable(), FRemovedFieldIndex);
  // Redo collects the children afresh, so the list is not kept between the two.
  FChildFields.clear();
}
