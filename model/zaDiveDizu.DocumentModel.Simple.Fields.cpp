// The simple story's fields and hyperlinks: the mark runs, the bookkeeping of field
// run intervals and indexes, the searches and the field and hyperlink edits.

#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include <limits>
#include <utility>
#include <vector>

std::unique_ptr<TdxFieldCollectionBase> TdxSimplePieceTable::CreateFieldCollection() {
  return std::make_unique<TdxFieldCollectionBase>(this);
}

// The assignment releases the former collection, so a pointer to it must not be kept across this
// call.
void TdxSimplePieceTable::RecreateFieldCollection() { FFields = CreateFieldCollection(); }

namespace {

// The default branch takes every kind other than the two code marks, so this does not reject a
// kind that is no field mark. The callers below pass just the three mark kinds.
std::unique_ptr<TdxObjectInserter> CreateMarkInserter(TdxRunKind AKind, TdxSimplePieceTable* APieceTable) {
  switch (AKind) {
    case TdxRunKind::FieldCodeStart: return TdxFieldRunInserterBase::CreateFieldCodeStartRunInserter(APieceTable);
    case TdxRunKind::FieldCodeEnd: return TdxFieldRunInserterBase::CreateFieldCodeEndRunInserter(APieceTable);
    default: return TdxFieldRunInserterBase::CreateFieldResultEndRunInserter(APieceTable);
  }
}

}  // namespace

// ---- mark runs ----

int32_t TdxSimplePieceTable::InsertFieldMarkRunCore(TdxRunKind AKind, int32_t AParagraphIndex, int32_t ALogPosition,
                                                    bool AForceVisible) {
  // The mark's character is appended before the inserter is created, so the buffer already ends
  // with it when the run is placed.
  FTextBuffer->Append(RunKindCharacter(AKind));
  std::unique_ptr<TdxObjectInserter> inserter = CreateMarkInserter(AKind, this);
  return InsertObjectCore(*inserter, AParagraphIndex, ALogPosition, AForceVisible);
}

// Inserts at the input position, gives the new run that position's formatting and then moves the
// position past the mark, which is one character long. With the position at 10 the mark lands at
// 10 and the next insertion goes to 11. The result is the index of the new run.
int32_t TdxSimplePieceTable::InsertFieldMarkRunCore(TdxRunKind AKind, TdxInputPosition& APos) {
  const int32_t result = InsertFieldMarkRunCore(AKind, APos.ParagraphIndex(), APos.LogPosition(), false);
  ApplyFormatting(*GetRuns()->GetItem(result), APos, false);
  APos.SetLogPosition(APos.LogPosition() + 1);
  return result;
}

int32_t TdxSimplePieceTable::InsertFieldCodeStartRunCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                         bool AForceVisible) {
  return InsertFieldMarkRunCore(TdxRunKind::FieldCodeStart, AParagraphIndex, ALogPosition, AForceVisible);
}

int32_t TdxSimplePieceTable::InsertFieldCodeEndRunCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                       bool AForceVisible) {
  return InsertFieldMarkRunCore(TdxRunKind::FieldCodeEnd, AParagraphIndex, ALogPosition, AForceVisible);
}

int32_t TdxSimplePieceTable::InsertFieldResultEndRunCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                         bool AForceVisible) {
  return InsertFieldMarkRunCore(TdxRunKind::FieldResultEnd, AParagraphIndex, ALogPosition, AForceVisible);
}

int32_t TdxSimplePieceTable::InsertFieldCodeStartRunCore(TdxInputPosition& APos) {
  return InsertFieldMarkRunCore(TdxRunKind::FieldCodeStart, APos);
}

int32_t TdxSimplePieceTable::InsertFieldCodeEndRunCore(TdxInputPosition& APos) {
  return InsertFieldMarkRunCore(TdxRunKind::FieldCodeEnd, APos);
}

int32_t TdxSimplePieceTable::InsertFieldResultEndRunCore(TdxInputPosition& APos) {
  return InsertFieldMarkRunCore(TdxRunKind::FieldResultEnd, APos);
}

// ---- bookkeeping ----

void TdxSimplePieceTable::RecalcFieldsPositions(int32_t ARunIndex, int32_t ADeltaRunIndex) {
  // The list is ordered by last run index, so fields ending before the run are a
  // prefix that never moves.
  const int32_t found = FindFieldIndexByRunIndexCore(ARunIndex);
  // When every field ends before the run, the search returns the complement of the count. With
  // three fields that is ~3, or -4, which turns back into 3, and the loop does nothing.
  for (int32_t i = found < 0 ? ~found : found; i < FFields->GetCount(); ++i)
    RecalcFieldPosition(*FFields->GetItem(i), ARunIndex, ADeltaRunIndex);
}

// Decides which ends of the field move. Take a field with its code on runs 5 to 8 and its result
// on 9 to 12, and a delta of 1. A change at run 7 is inside the code and gives 5 to 9 and 10 to
// 13. One at run 10 stretches just the result, to 9 to 13. One at run 3, or at run 5 itself, lies
// in front of the field and moves both parts whole.
void TdxSimplePieceTable::RecalcFieldPosition(TdxField& AField, int32_t ARunIndex, int32_t ADeltaRunIndex) {
  if (AField.GetLastRunIndex() < ARunIndex) return;
  if (AField.Code().Start() < ARunIndex && ARunIndex <= AField.Code().End()) {
    AField.Code().ShiftEndRunIndex(ADeltaRunIndex);
    AField.Result().ShiftRunIndex(ADeltaRunIndex);
    FFields->ClearCounters();
    return;
  }
  if (AField.Result().Contains(ARunIndex)) {
    AField.Result().ShiftEndRunIndex(ADeltaRunIndex);
    return;
  }
  AField.Code().ShiftRunIndex(ADeltaRunIndex);
  AField.Result().ShiftRunIndex(ADeltaRunIndex);
}

// Other methods use a field's Index as its place in the list and as the key of its hyperlink info.
// The range shifted here must therefore match the fields whose place in the list changes.
void TdxSimplePieceTable::RecalcFieldsIndices(int32_t AFrom, int32_t ADeltaIndex) {
  for (int32_t i = AFrom; i < FFields->GetCount(); ++i) {
    TdxField* field = FFields->GetItem(i);
    field->SetIndex(field->Index() + ADeltaIndex);
  }
}

// ---- searches ----

int32_t TdxSimplePieceTable::FindFieldIndexByRunIndexCore(int32_t ARunIndex) const {
  // Binary search for the first field whose last run index is not below ARunIndex. With last
  // indexes 4, 9 and 12, run 9 gives 1, run 6 also gives 1, and run 13 gives ~3. A plain index
  // does not mean that the run lies inside that field, since the field may begin after it. An
  // empty list gives ~0.
  int32_t low = 0;
  int32_t high = FFields->GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t last = FFields->GetItem(middle)->GetLastRunIndex();
    if (last == ARunIndex) return middle;
    if (last < ARunIndex)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return low >= FFields->GetCount() ? ~low : low;
}

// Starts at the first field that ends at or after the run and climbs through the parents, so an
// inner field is offered to the predicate before the ones around it. The start test drops fields
// that begin after the run: with one field on runs 5 to 12, run 3 yields ~0. A miss is a
// complement in both return paths, so callers test for a negative value.
int32_t TdxSimplePieceTable::FindFieldIndexByRunIndex(int32_t ARunIndex,
                                                      const std::function<bool(const TdxField&)>& APredicate) const {
  const int32_t core = FindFieldIndexByRunIndexCore(ARunIndex);
  if (core < 0) return core;
  for (const TdxField* field = FFields->GetItem(core); field; field = field->GetParent())
    if (ARunIndex >= field->GetFirstRunIndex() && APredicate(*field)) return field->Index();
  return ~core;
}

int32_t TdxSimplePieceTable::FindFieldIndexByRunIndex(int32_t ARunIndex) const {
  return FindFieldIndexByRunIndex(ARunIndex, [](const TdxField&) { return true; });
}

TdxField* TdxSimplePieceTable::FindFieldByRunIndex(int32_t ARunIndex) const {
  const int32_t index = FindFieldIndexByRunIndex(ARunIndex);
  return index < 0 ? nullptr : FFields->GetItem(index);
}

// A plain index names a field that encloses AField, as it begins earlier and ends later: with a
// field on runs 2 to 20 and AField on 5 to 9, the result is that field's index. A complement means
// that the scan met no such field before it stopped.
int32_t TdxSimplePieceTable::GetInsertIndex(const TdxField& AField) const {
  for (int32_t i = 0; i < FFields->GetCount(); ++i) {
    const TdxField* field = FFields->GetItem(i);
    if (field->GetFirstRunIndex() >= AField.GetFirstRunIndex()) return ~i;
    if (AField.GetLastRunIndex() < field->GetLastRunIndex()) return i;
  }
  return ~FFields->GetCount();
}

std::vector<int32_t> TdxSimplePieceTable::GetChildFieldIndexes(const TdxField& AField) const {
  // The range leaves out AField's own first and last run: for a field on runs 5 to 12 it is 6 to
  // 11.
  return FFields->GetIndicesWithinRuns(AField.GetFirstRunIndex() + 1, AField.GetLastRunIndex() - 1);
}

std::unique_ptr<TdxRunInfo> TdxSimplePieceTable::GetFieldRunInfo(const TdxField& AField) {
  auto result = std::make_unique<TdxRunInfo>(this);
  TdxDocumentModelPosition::SetRunStart(result->Start(), AField.GetFirstRunIndex());
  TdxDocumentModelPosition::SetRunStart(result->End(), AField.GetLastRunIndex());
  return result;
}

std::unique_ptr<TdxRunInfo> TdxSimplePieceTable::GetFieldResultRunInfo(const TdxField& AField) {
  auto result = std::make_unique<TdxRunInfo>(this);
  TdxDocumentModelPosition::SetRunStart(result->Start(), AField.Result().Start());
  // Result().End() is the run of the closing mark, so the last run of the result proper is the one
  // before it. The end is then moved to that run's last character: a run that starts at position
  // 20 with length 5 gives 24. For an empty result the end run comes before the start run, and
  // callers have to allow for that.
  const int32_t lastRun = AField.Result().End() - 1;
  TdxDocumentModelPosition& end = result->End();
  TdxDocumentModelPosition::SetRunStart(end, lastRun);
  end.SetLogPosition(end.LogPosition() + GetRuns()->GetItem(lastRun)->GetLength() - 1);
  return result;
}

// ---- field edits ----

void TdxSimplePieceTable::RemoveField(TdxField& AField) {
  InTransaction([&] {
    // The info is found by field index, so it has to go while that index still belongs to this
    // field. The transaction around both steps makes them one unit.
    if (IsHyperlinkField(AField)) RemoveHyperlinkInfo(AField.Index());
    auto item = std::make_unique<TdxRemoveFieldHistoryItem>(this);
    item->FRemovedFieldIndex = AField.Index();
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

// The code's runs go as one range, so they must lie in one paragraph; a code that holds
// a paragraph mark is refused before anything changes.
void TdxSimplePieceTable::DeleteFieldWithoutResult(TdxField& AField) {
  TdxPieceTableDeleteFieldWithoutResultCommand(this, AField).Execute();
}

void TdxSimplePieceTable::ToggleFieldCodes(TdxField& AField) {
  InUpdate(*DocumentModel(), [&] {
    TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxToggleFieldCodesHistoryItem>(this, AField.Index()));
  });
}

void TdxSimplePieceTable::ToggleAllFieldCodes(bool AShowCodes) {
  InUpdate(*DocumentModel(), [&] {
    FFields->ForEach([&](TdxField& AField) {
      // The edit is a toggle, so a field that is already in the wanted state must be skipped or it
      // would flip the wrong way.
      if (AField.GetIsCodeView() != AShowCodes) ToggleFieldCodes(AField);
    });
  });
}

void TdxSimplePieceTable::ToggleFieldLocked(TdxField& AField) {
  InUpdate(*DocumentModel(), [&] {
    TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxToggleFieldLockedHistoryItem>(this, AField.Index()));
  });
}

// ---- code and result text ----

namespace {

// A deletion removes only what is shown, so while AAction runs the field shows its code
// (AShowCode) or its result, and every field around it the part that holds it; the
// flags are given back afterwards, also on failure.
template <class F>
void WithPartShown(TdxField& AField, bool AShowCode, F&& AAction) {
  // The flags are set directly and not through history items, so the switch itself leaves nothing
  // to undo. Plain field pointers are kept for giving them back, so AAction must not destroy
  // AField or a field around it.
  std::vector<std::pair<TdxField*, bool>> saved;
  const auto show = [&](TdxField& AShown, bool ACode) {
    saved.emplace_back(&AShown, AShown.GetIsCodeView());
    AShown.SetIsCodeView(ACode);
  };
  show(AField, AShowCode);
  for (TdxField* child = &AField; TdxField* parent = child->GetParent(); child = parent)
    show(*parent, parent->Code().Contains(*child));
  TryFinally(AAction, [&] {
    for (const auto& [field, codeView] : saved) field->SetIsCodeView(codeView);
  });
}

template <class F>
void InUpdateAndTransaction(TdxSimplePieceTable& APieceTable, F&& AAction) {
  // The transaction is nested inside the update, so it is closed before the update ends.
  InUpdate(*APieceTable.DocumentModel(), [&] { APieceTable.InTransaction(AAction); });
}

TdxString HyperlinkInstruction(const TdxHyperlinkInfo& AInfo) {
  return TdxHyperlinkInstructionBuilder(AInfo).GetFieldInstruction();
}

}  // namespace

void TdxSimplePieceTable::ChangeFieldCode(TdxField& AField, const std::u16string& AText) {
  WithPartShown(AField, true, [&] {
    // The added 1 steps over the code's opening mark, and the length stops short of its closing
    // mark, so both marks survive. With the marks at positions 10 and 18, the replaced text starts
    // at 11 and is 7 characters long.
    const int32_t start = GetRunLogPosition(AField.Code().Start()) + 1;
    ReplaceText(start, GetRunLogPosition(AField.Code().End()) - start, AText);
  });
}

void TdxSimplePieceTable::ChangeFieldResult(TdxField& AField, const std::u16string& AText) {
  WithPartShown(AField, false, [&] {
    // A result has no opening mark of its own, so nothing is added to the start. With the result
    // starting at 19 and its closing mark at 24 the length is 5; for an empty result it is 0.
    const int32_t start = GetRunLogPosition(AField.Result().Start());
    ReplaceText(start, GetRunLogPosition(AField.Result().End()) - start, AText);
  });
}

// ---- hyperlinks ----

bool TdxSimplePieceTable::IsHyperlinkField(const TdxField& AField) const {
  // Nothing in the field itself says that it is a hyperlink: what counts is an info stored under
  // its index. Infos and field indexes therefore have to stay in step.
  return FHyperlinkInfos->IsHyperlink(AField.Index());
}

const TdxHyperlinkInfo& TdxSimplePieceTable::GetHyperlinkInfo(const TdxField& AField) const {
  TdxHyperlinkInfo* result = nullptr;
  // A field without an info gets the shared empty one, so callers need no null test.
  return FHyperlinkInfos->TryGetHyperlinkInfo(AField.Index(), result) ? *result : TdxHyperlinkInfo::Empty();
}

// The innermost field around the run, when it is a hyperlink.
TdxField* TdxSimplePieceTable::GetHyperlinkField(int32_t ARunIndex) const {
  TdxField* field = FindFieldByRunIndex(ARunIndex);
  return field && IsHyperlinkField(*field) ? field : nullptr;
}

std::vector<TdxField*> TdxSimplePieceTable::GetHyperlinkFields(int32_t AStart, int32_t AEnd) const {
  const auto isHyperlink = [this](const TdxField& AField) { return IsHyperlinkField(AField); };
  // A miss at the start becomes the first field that ends at or after AStart; a miss at the end
  // becomes the last field that ends before AEnd. With fields on runs 2 to 4 and 7 to 9, a search
  // from 0 to 6 gives first 0 and last 0. The loop tests each field again because plain fields can
  // lie between the two.
  int32_t first = FindFieldIndexByRunIndex(AStart, isHyperlink);
  if (first < 0) first = ~first;
  if (first > FFields->GetCount()) return {};
  int32_t last = FindFieldIndexByRunIndex(AEnd, isHyperlink);
  if (last < 0) last = ~last - 1;
  std::vector<TdxField*> result;
  for (int32_t i = first; i <= last; ++i)
    if (IsHyperlinkField(*FFields->GetItem(i))) result.push_back(FFields->GetItem(i));
  return result;
}

const TdxHyperlinkInfo& TdxSimplePieceTable::InsertHyperlinkInfo(int32_t AFieldIndex, const TdxHyperlinkInfo& AInfo) {
  TzaDiveDizuHistoryItem::AddAndExecute(
      std::make_unique<TdxInsertHyperlinkInfoHistoryItem>(this, AFieldIndex, AInfo.Clone()));
  // The item has already been executed, so the stored info is there to be returned. It is built
  // from a clone, not from the caller's object.
  return *FHyperlinkInfos->GetItem(AFieldIndex);
}

void TdxSimplePieceTable::RemoveHyperlinkInfo(int32_t AFieldIndex) {
  TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxDeleteHyperlinkInfoHistoryItem>(this, AFieldIndex));
}

void TdxSimplePieceTable::ReplaceHyperlinkInfo(int32_t AFieldIndex, const TdxHyperlinkInfo& ANewInfo) {
  TzaDiveDizuHistoryItem::AddAndExecute(
      std::make_unique<TdxReplaceHyperlinkInfoHistoryItem>(this, AFieldIndex, ANewInfo.Clone()));
}

// ---- hyperlink edits ----

// The instruction goes in before the text, which becomes the result.
TdxField* TdxSimplePieceTable::CreateHyperlinkField(int32_t AStart, int32_t ALength, const TdxHyperlinkInfo& AInfo,
                                                    bool AForceVisible) {
  const TdxString instruction = HyperlinkInstruction(AInfo);
  TdxField* result = nullptr;
  InTransaction([&] {
    // With AStart 10, an instruction of 20 characters and a text of 5, the instruction takes
    // positions 10 to 29 and the text moves to 30. CreateField then gets 10, 30 and 5.
    InsertText(AStart, instruction, AForceVisible);
    result = CreateField(AStart, AStart + static_cast<int32_t>(instruction.size()), ALength, AForceVisible);
    // The info comes last because its key, the field's index, exists only once the field has been
    // created.
    InsertHyperlinkInfo(result->Index(), AInfo);
  });
  return result;
}

void TdxSimplePieceTable::CreateHyperlink(int32_t APosition, int32_t ALength, const TdxHyperlinkInfo& AInfo,
                                          bool AForceVisible) {
  InUpdate(*DocumentModel(), [&] {
    TdxField& field = *CreateHyperlinkField(APosition, ALength, AInfo, AForceVisible);
    ApplyHyperlinkStyle(field, true);
    ToggleFieldCodes(field);
  });
}

void TdxSimplePieceTable::ModifyHyperlinkCode(TdxField& AField, const TdxHyperlinkInfo& AInfo) {
  InUpdateAndTransaction(*this, [&] {
    // The info must be replaced first: UpdateHyperlinkFieldCode builds the new instruction from
    // the stored info.
    ReplaceHyperlinkInfo(AField.Index(), AInfo);
    UpdateHyperlinkFieldCode(AField);
  });
}

// An empty result has no runs to style.
void TdxSimplePieceTable::ModifyHyperlinkResult(TdxField& AField, const std::u16string& AResult) {
  InUpdateAndTransaction(*this, [&] {
    ChangeFieldResult(AField, AResult);
    if (AResult.empty()) return;
    // The runs are looked up after the replacement, because the new text may be divided into runs
    // differently from the old.
    const std::unique_ptr<TdxRunInfo> runInfo =
        FindRunInfo(GetRunLogPosition(AField.Result().Start()), static_cast<int32_t>(AResult.size()));
    ApplyHyperlinkStyle(runInfo.get(), true);
  });
}

void TdxSimplePieceTable::UpdateHyperlinkFieldCode(TdxField& AField) {
  ChangeFieldCode(AField, HyperlinkInstruction(GetHyperlinkInfo(AField)));
}

void TdxSimplePieceTable::ApplyHyperlinkStyle(const TdxField& AHyperlink, bool AApplyDefaultHyperlinkStyle) {
  // An empty result must stop here, since GetFieldResultRunInfo would take the run before it as
  // its last one.
  if (AHyperlink.Result().Start() == AHyperlink.Result().End()) return;
  const std::unique_ptr<TdxRunInfo> runInfo = GetFieldResultRunInfo(AHyperlink);
  ApplyHyperlinkStyle(runInfo.get(), AApplyDefaultHyperlinkStyle);
}

void TdxSimplePieceTable::ApplyHyperlinkStyle(const TdxRunInfo* ARunInfo, bool AApplyDefaultHyperlinkStyle) {
  if (!ARunInfo) TzaDiveDizuExceptions::ThrowArgumentException(u"runInfo", nullptr);
  if (ARunInfo->GetNormalizedStart() > ARunInfo->GetNormalizedEnd())
    TzaDiveDizuExceptions::ThrowArgumentException(u"runInfo", u"");
  const int32_t styleIndex = Owner().GetCharacterStyleIndexByName(u"Hyperlink");
  // A document without this style keeps the text as it is; that is not treated as an error.
  if (styleIndex < 0) return;
  const std::unique_ptr<TdxRunPropertyModifierBase> modifier =
      Owner().CreateRunCharacterStyleKeepOldStyleProperties(styleIndex, AApplyDefaultHyperlinkStyle);
  ChangeCharacterStyle(*ARunInfo, *modifier);
}

void TdxSimplePieceTable::ApplyEmptyStyle(const TdxMergedCharacterProperties& ASource, const TdxRunInfo& ARunInfo) {
  const int32_t styleIndex = Owner().GetCharacterStyleIndexByName(u"Hyperlink");
  // For an empty result GetFieldResultRunInfo gives a start run after the end run, for example 9
  // and 8, and the method leaves before it opens a transaction.
  if (ARunInfo.Start().RunIndex() < 0 || ARunInfo.Start().RunIndex() > ARunInfo.End().RunIndex()) return;
  InTransaction([&] {
    const std::unique_ptr<TdxRunPropertyModifierBase> modifier =
        Owner().CreateReplaceRunCharacterStyleProperties(styleIndex, ASource);
    ChangeCharacterStyle(ARunInfo, *modifier);
    TryToJoinRuns(ARunInfo);
  });
}

void TdxSimplePieceTable::DeleteHyperlink(TdxField& AField) {
  if (!IsHyperlinkField(AField)) TzaDiveDizuExceptions::ThrowArgumentException(u"AField", u"");
  InUpdate(*DocumentModel(), [&] {
    // The formatting of the field's opening mark stands in for that of the surrounding text. It
    // and the result's runs are read first, because DeleteFieldWithoutResult removes that mark and
    // the run indexes behind it change. For the same reason the result is restyled before the
    // deletion.
    const std::unique_ptr<TdxMergedCharacterProperties> outside =
        GetRuns()->GetItem(AField.GetFirstRunIndex())->GetMergedCharacterProperties();
    const std::unique_ptr<TdxRunInfo> result = GetFieldResultRunInfo(AField);
    ApplyEmptyStyle(*outside, *result);
    DeleteFieldWithoutResult(AField);
  });
}
