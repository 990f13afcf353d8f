/*
 * Keeps paragraphs in a balanced tree and stores their index, run indexes and log position as
 * offsets from the parent node, so an absolute value is the sum of the offsets from the paragraph
 * up to the root. Middle nodes hold nodes, and leaves own the paragraphs. Calls enter at the tree,
 * go down while the requested index or position is rebased at every level, and pass split-off
 * siblings or an emptied flag back up. A shift of a long range can then stop at a covered node,
 * whose descendants inherit the change. Code that moves an offset between a node and its children
 * must change both sides by the same amount, or absolute values drift.
 */
#include "model/zaDiveDizu.DocumentModel.IndexedTree.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>

namespace {

// These are the offsets a node takes over from its first child. The index is kept in order by
// counting during insert and remove, and the last run index may stay non-zero or negative at any
// level.
constexpr TdxIndexedTreeValue RenormalisedValues[] = {TdxIndexedTreeValue::FirstRunIndex,
                                                      TdxIndexedTreeValue::LogPosition};

// AItems holds pointers, so AText receives the dereferenced item. An empty collection gives an
// empty string.
template <class TItems, class TText>
std::u16string Join(const TItems& AItems, TText AText) {
  std::u16string result;
  for (const auto& item : AItems) {
    if (!result.empty()) result += u',';
    result += AText(*item);
  }
  return result;
}

}  // namespace

// TdxCustomParagraph

int32_t& TdxCustomParagraph::Relative(TdxIndexedTreeValue AValue) {
  // The enumerator's numeric value picks the entry, so this table must keep the order of
  // TdxIndexedTreeValue: index, first run, last run, log position.
  static constexpr int32_t TdxCustomParagraph::*Fields[] = {
      &TdxCustomParagraph::FRelativeIndex, &TdxCustomParagraph::FRelativeFirstRunIndex,
      &TdxCustomParagraph::FRelativeLastRunIndex, &TdxCustomParagraph::FRelativeLogPosition};
  return this->*Fields[static_cast<int>(AValue)];
}

int32_t TdxCustomParagraph::Relative(TdxIndexedTreeValue AValue) const {
  // The const overload shares the lookup table and only reads through the reference, so the object
  // is not changed.
  return const_cast<TdxCustomParagraph*>(this)->Relative(AValue);
}

// Adds the paragraph's own offset to the sum of its ancestors. With log offsets of 5 here, 100 in
// the leaf and 1000 in the root, the result is 1105. Without a parent it is the bare field.
int32_t TdxCustomParagraph::Absolute(TdxIndexedTreeValue AValue) const {
  return Relative(AValue) + (FParent ? FParent->Absolute(AValue) : 0);
}

TdxIndexedTreeOffsets TdxCustomParagraph::GetOffsets() const {
  return {FRelativeIndex, FRelativeFirstRunIndex, FRelativeLastRunIndex, FRelativeLogPosition};
}

void TdxCustomParagraph::SetOffsets(const TdxIndexedTreeOffsets& AValue) {
  FRelativeIndex = AValue.Index;
  FRelativeFirstRunIndex = AValue.FirstRunIndex;
  FRelativeLastRunIndex = AValue.LastRunIndex;
  FRelativeLogPosition = AValue.LogPosition;
}

// Guards the members that have no meaning outside a tree. SetRelative dereferences FParent without
// a test, so its callers come through here first.
TdxIndexedTreeNodeLeafLevel* TdxCustomParagraph::CheckedParent() const {
  if (!FParent) TzaDiveDizuExceptions::ThrowInternalException();
  return FParent;
}

TdxCustomParagraph::TdxCustomParagraph(TdxCustomPieceTable* APieceTable)
    : TdxParagraphBase(APieceTable), FParagraphProperties(std::make_unique<TdxParagraphProperties>(*this)) {}

int32_t TdxCustomParagraph::GetIndex() const { return Absolute(TdxIndexedTreeValue::Index); }

// A detached paragraph reports -1, whereas the run index getters throw in the same state and
// GetIndex returns the stored field.
int32_t TdxCustomParagraph::GetLogPosition() const {
  return FParent ? Absolute(TdxIndexedTreeValue::LogPosition) : -1;
}

int32_t TdxCustomParagraph::GetFirstRunIndex() const {
  CheckedParent();
  return Absolute(TdxIndexedTreeValue::FirstRunIndex);
}

int32_t TdxCustomParagraph::GetLastRunIndex() const {
  CheckedParent();
  return Absolute(TdxIndexedTreeValue::LastRunIndex);
}

// Keeps offsets non-negative and the first paragraph of a leaf at zero by handing the excess to
// the leaf, with absolute values unchanged. If the leaf stands at log position 10 and its first
// paragraph gets offset 5, the leaf becomes 15, this paragraph 0, and its neighbours drop by 5.
void TdxCustomParagraph::Renormalise(TdxIndexedTreeValue AValue) {
  const int32_t value = Relative(AValue);
  if (FParent && (value < 0 || (value > 0 && FRelativeIndex == 0))) FParent->Shift(AValue, value);
}

// Turns an absolute value into an offset by subtracting what the ancestors already contribute.
// Needs a parent.
void TdxCustomParagraph::SetRelative(TdxIndexedTreeValue AValue, int32_t AAbsolute, bool ARenormalise) {
  Relative(AValue) = AAbsolute - FParent->Absolute(AValue);
  if (ARenormalise) Renormalise(AValue);
}

void TdxCustomParagraph::SetRelativeFirstRunIndex(int32_t AValue) {
  CheckedParent();
  if (AValue < 0) TzaDiveDizuExceptions::ThrowInternalException();
  SetRelative(TdxIndexedTreeValue::FirstRunIndex, AValue, true);
}

void TdxCustomParagraph::SetRelativeLogPosition(int32_t AValue) {
  CheckedParent();
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", AValue);
  SetRelative(TdxIndexedTreeValue::LogPosition, AValue, true);
}

// Passes false for renormalising, since the last run index is not among the values a node takes
// from its first child.
void TdxCustomParagraph::SetRelativeLastRunIndex(int32_t AValue) {
  CheckedParent();
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"runIndex", AValue);
  SetRelative(TdxIndexedTreeValue::LastRunIndex, AValue, false);
}

// Accepts a negative index, such as -1 for a paragraph that starts at run 0 and has no runs.
void TdxCustomParagraph::SetRelativeLastRunIndexWithoutCheck(int32_t ARunIndex) {
  CheckedParent();
  SetRelative(TdxIndexedTreeValue::LastRunIndex, ARunIndex, false);
}

// Works on the offsets directly, so it needs no parent. Only a first run offset that drops below
// zero involves the leaf.
void TdxCustomParagraph::ShiftRelativePosition(int32_t ADeltaLength, int32_t ADeltaFirstRunIndex,
                                               int32_t ADeltaLastRunIndex) {
  FRelativeLogPosition += ADeltaLength;
  FRelativeFirstRunIndex += ADeltaFirstRunIndex;
  FRelativeLastRunIndex += ADeltaLastRunIndex;
  if (FParent && FRelativeFirstRunIndex < 0) FParent->ShiftRelativeFirstRunIndex(FRelativeFirstRunIndex);
}

void TdxCustomParagraph::ShiftLogPosition(int32_t ADeltaLength) {
  FRelativeLogPosition += ADeltaLength;
  Renormalise(TdxIndexedTreeValue::LogPosition);
}

// Parks the given values in the offset fields while the paragraph is outside the tree.
// AfterUndoRemove later reads them as absolute values, so nothing may treat them as offsets in
// between.
void TdxCustomParagraph::AfterRemove(int32_t AFirstRunIndex, int32_t ALastRunIndex, int32_t ALogPosition) {
  FRelativeFirstRunIndex = AFirstRunIndex;
  FRelativeLastRunIndex = ALastRunIndex;
  FRelativeLogPosition = ALogPosition;
}

// Call this once the paragraph has a parent again. The fields still hold the absolute values from
// AfterRemove, and the setters turn them into offsets from the new leaf. The kept index is not
// used, because inserting has already set it.
void TdxCustomParagraph::AfterUndoRemove() {
  const TdxIndexedTreeOffsets kept = GetOffsets();
  SetRelativeFirstRunIndex(kept.FirstRunIndex);
  // A paragraph whose runs were deleted before it comes back without runs.
  SetRelativeLastRunIndexWithoutCheck(kept.LastRunIndex);
  SetRelativeLogPosition(kept.LogPosition);
}

// TdxIndexedTreeNodeBase

int32_t& TdxIndexedTreeNodeBase::Relative(TdxIndexedTreeValue AValue) {
  // For a node the index slot is the relative index of its first descendant. The order must match
  // the enum here too.
  static constexpr int32_t TdxIndexedTreeNodeBase::*Fields[] = {
      &TdxIndexedTreeNodeBase::FFirstRelativeIndex, &TdxIndexedTreeNodeBase::FRelativeFirstRunIndex,
      &TdxIndexedTreeNodeBase::FRelativeLastRunIndex, &TdxIndexedTreeNodeBase::FRelativeLogPosition};
  return this->*Fields[static_cast<int>(AValue)];
}

int32_t TdxIndexedTreeNodeBase::Relative(TdxIndexedTreeValue AValue) const {
  return const_cast<TdxIndexedTreeNodeBase*>(this)->Relative(AValue);
}

// Climbs to the root and includes the root's own offset, which need not be zero.
int32_t TdxIndexedTreeNodeBase::Absolute(TdxIndexedTreeValue AValue) const {
  int32_t result = 0;
  for (const TdxIndexedTreeNodeBase* node = this; node; node = node->FParent) result += node->Relative(AValue);
  return result;
}

TdxIndexedTreeOffsets TdxIndexedTreeNodeBase::GetOffsets() const {
  return {FFirstRelativeIndex, FRelativeFirstRunIndex, FRelativeLastRunIndex, FRelativeLogPosition};
}

void TdxIndexedTreeNodeBase::SetOffsets(const TdxIndexedTreeOffsets& AValue) {
  FFirstRelativeIndex = AValue.Index;
  FRelativeFirstRunIndex = AValue.FirstRunIndex;
  FRelativeLastRunIndex = AValue.LastRunIndex;
  FRelativeLogPosition = AValue.LogPosition;
}

bool TdxIndexedTreeNodeBase::IsFirstChild() const { return FParent && FParent->GetChild(0) == this; }

// Moves ADelta from the children into this node: the node gains it, the children lose it, and
// their absolute values stay the same.
void TdxIndexedTreeNodeBase::Shift(TdxIndexedTreeValue AValue, int32_t ADelta) {
  int32_t& value = Relative(AValue);
  value += ADelta;
  ShiftChildren(AValue, ADelta);
  const int32_t moved = value;
  // The same rule then applies one level up: a negative offset, or a positive one on a first
  // child, moves on to the parent, which leaves this node at zero. The recursion ends at the root,
  // which keeps whatever is left.
  if (FParent && (moved < 0 || (moved > 0 && IsFirstChild()))) FParent->Shift(AValue, moved);
}

// Restores the zero offsets of the first child after another child has become first. If the new
// first child has log offset 7, the node gains 7 and its children lose 7.
void TdxIndexedTreeNodeBase::RenormaliseByFirstChild() {
  if (GetChildrenCount() == 0) return;
  for (TdxIndexedTreeValue value : RenormalisedValues) {
    const int32_t first = FirstChildValue(value);
    if (first != 0) Shift(value, first);
  }
}

// Moves all descendants at once, since they add this node's offsets to their own. First and last
// run index take the same delta, and the index is untouched.
void TdxIndexedTreeNodeBase::AddDeltas(int32_t ADeltaLength, int32_t ADeltaRunIndex) {
  FRelativeFirstRunIndex += ADeltaRunIndex;
  FRelativeLastRunIndex += ADeltaRunIndex;
  FRelativeLogPosition += ADeltaLength;
}

// The last run offset is left out of the text.
std::u16string TdxIndexedTreeNodeBase::ToString(const std::u16string& AChildren) const {
  return Format(u"+%d,%d,%d:(%s)", {FFirstRelativeIndex, FRelativeFirstRunIndex, FRelativeLogPosition, AChildren});
}

// TdxIndexedTreeNodeMiddleLevel

void TdxIndexedTreeNodeMiddleLevel::AddChild(std::unique_ptr<TdxIndexedTreeNodeBase> AChild) {
  AChild->FParent = this;
  FChildren.push_back(std::move(AChild));
}

// Finds the last child whose first index is not above ARelativeIndex and adds AShift to the first
// indexes it passes on the way. With first indexes 0, 4, 8 and an insert at 4, the 8 becomes 9 and
// child 1 is chosen. The shift happens during the search, so call this once per insert or remove.
int32_t TdxIndexedTreeNodeMiddleLevel::LocateChild(int32_t ARelativeIndex, int32_t AShift) {
  int32_t i = GetChildrenCount() - 1;
  for (; i > 0 && FChildren[i]->FFirstRelativeIndex > ARelativeIndex; --i) FChildren[i]->FFirstRelativeIndex += AShift;
  return i;
}

// Returns a new sibling for the parent to place when this node had to split, or null when the item
// fitted.
std::unique_ptr<TdxIndexedTreeNodeBase> TdxIndexedTreeNodeMiddleLevel::Insert(
    int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph> AItem) {
  const int32_t position = LocateChild(ARelativeIndex, 1);
  TdxIndexedTreeNodeBase& child = *FChildren[position];
  std::unique_ptr<TdxIndexedTreeNodeBase> sibling =
      child.Insert(ARelativeIndex - child.FFirstRelativeIndex, std::move(AItem));
  if (!sibling) return nullptr;
  // The sibling's offsets are already relative to this node, because the child built them from its
  // own offsets plus the pivot.
  return InsertChild(position + 1, std::move(sibling));
}

// Places AChild and splits the node first when it is full. Returns the new right-hand node, or
// null if there was room.
std::unique_ptr<TdxIndexedTreeNodeBase> TdxIndexedTreeNodeMiddleLevel::InsertChild(
    int32_t APosition, std::unique_ptr<TdxIndexedTreeNodeBase> AChild) {
  TdxIndexedTreeNodeMiddleLevel* target = this;
  std::unique_ptr<TdxIndexedTreeNodeMiddleLevel> node;
  if (GetChildrenCount() >= MaxChildrenCount()) {
    const int32_t half = MaxChildrenCount() / 2;
    const TdxIndexedTreeOffsets pivot = FChildren[half]->GetOffsets();
    node = std::make_unique<TdxIndexedTreeNodeMiddleLevel>(MaxChildrenCount());
    // The new node starts where the pivot child stood, and the moved children lose the pivot's
    // offsets, so their absolute values do not change.
    node->SetOffsets(GetOffsets() + pivot);
    for (int32_t i = half; i < GetChildrenCount(); ++i) {
      FChildren[i]->SetOffsets(FChildren[i]->GetOffsets() - pivot);
      node->AddChild(std::move(FChildren[i]));
    }
    FChildren.resize(half);
    // AChild is still relative to the old node, so it must lose the pivot as well when it goes
    // right. With a maximum of 4, half is 2: position 3 becomes position 1 in the new node, while
    // position 2 is appended to the old one.
    if (half < APosition) {
      AChild->SetOffsets(AChild->GetOffsets() - pivot);
      target = node.get();
      APosition -= half;
    }
  }
  AChild->FParent = target;
  target->FChildren.insert(target->FChildren.begin() + APosition, std::move(AChild));
  return node;
}

// Returns true when this node has lost its last child, which tells the caller to drop it. The
// removed paragraph comes back through ARemoved.
bool TdxIndexedTreeNodeMiddleLevel::RemoveAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph>& ARemoved) {
  const int32_t position = LocateChild(ARelativeIndex, -1);
  TdxIndexedTreeNodeBase& child = *FChildren[position];
  if (!child.RemoveAt(ARelativeIndex - child.FFirstRelativeIndex, ARemoved)) return false;
  FChildren.erase(FChildren.begin() + position);
  if (FChildren.empty()) return true;
  // The next child is now first and may carry run and log offsets above zero.
  if (position == 0) RenormaliseByFirstChild();
  return false;
}

TdxCustomParagraph* TdxIndexedTreeNodeMiddleLevel::FindItemByIndex(int32_t ARelativeIndex) const {
  // The last child holding a first index not above ARelativeIndex: halving the children,
  // which hold their first indexes in order, not walking them (readers ask for the end).
  const auto after = std::upper_bound(FChildren.begin() + 1, FChildren.end(), ARelativeIndex,
                                      [](int32_t AIndex, const std::unique_ptr<TdxIndexedTreeNodeBase>& AChild) {
                                        return AIndex < AChild->FirstRelativeIndex();
                                      });
  // Hands down the index relative to the child, the same rebasing that Insert and RemoveAt use.
  const TdxIndexedTreeNodeBase& child = **(after - 1);
  return child.FindItemByIndex(ARelativeIndex - child.FFirstRelativeIndex);
}

void TdxIndexedTreeNodeMiddleLevel::RecalcParagraphsPositionsCore(int32_t ARelativeFrom, int32_t ARelativeTo,
                                                                  int32_t ATotalDescendantCount, int32_t ADeltaLength,
                                                                  int32_t ADeltaRunIndex) {
  // Stops at a fully covered node, which spares the walk through its descendants.
  if (CoversWholeNode(ARelativeFrom, ARelativeTo, ATotalDescendantCount)) {
    AddDeltas(ADeltaLength, ADeltaRunIndex);
    return;
  }
  for (int32_t i = GetChildrenCount() - 1; i >= 0; --i) {
    TdxIndexedTreeNodeBase& child = *FChildren[i];
    const int32_t first = child.FFirstRelativeIndex;
    // A child ends where the next one begins, and the last ends at the node's descendant count.
    // Here end is exclusive, while ARelativeTo is inclusive.
    const int32_t end = i + 1 < GetChildrenCount() ? FChildren[i + 1]->FFirstRelativeIndex : ATotalDescendantCount;
    if (first > ARelativeTo) continue;
    if (end <= ARelativeFrom) break;
    // The rebased range may reach beyond the child. For first indexes 0, 4, 8, a total of 10 and
    // the range 5 to 9, the last child gets -3 to 1 with a count of 2, and the middle child gets 1
    // to 5 with a count of 4.
    child.RecalcParagraphsPositionsCore(ARelativeFrom - first, ARelativeTo - first, end - first, ADeltaLength,
                                        ADeltaRunIndex);
  }
}

void TdxIndexedTreeNodeMiddleLevel::OnEndMultipleRunSplit() {
  // Children finish first, so that this node reads the settled values of its first child.
  for (const auto& child : FChildren) child->OnEndMultipleRunSplit();
  RenormaliseByFirstChild();
}

// Goes down into the last child that starts at or before the remaining position. ARemaining
// shrinks by the offsets passed and ends as the distance into the paragraph, while AIndex adds up
// to the paragraph's index. Of several children with the same position the last one wins.
const TdxCustomParagraph* TdxIndexedTreeNodeMiddleLevel::SearchByLogPosition(int32_t& ARemaining, int32_t& AIndex,
                                                                             bool& AOnLastPath) const {
  int32_t i = GetChildrenCount() - 1;
  while (i > 0 && FChildren[i]->FRelativeLogPosition > ARemaining) --i;
  // Stays true only while the last child is taken at every level, so it marks the last paragraph
  // of the tree.
  AOnLastPath = AOnLastPath && i == GetChildrenCount() - 1;
  const TdxIndexedTreeNodeBase& child = *FChildren[i];
  ARemaining -= child.FRelativeLogPosition;
  AIndex += child.FFirstRelativeIndex;
  return child.SearchByLogPosition(ARemaining, AIndex, AOnLastPath);
}

void TdxIndexedTreeNodeMiddleLevel::ForEach(const std::function<void(TdxCustomParagraph*)>& AAction) const {
  for (const auto& child : FChildren) child->ForEach(AAction);
}

std::u16string TdxIndexedTreeNodeMiddleLevel::ToString() const {
  return TdxIndexedTreeNodeBase::ToString(Join(FChildren, [](const TdxIndexedTreeNodeBase& AChild) {
    return AChild.ToString();
  }));
}

void TdxIndexedTreeNodeMiddleLevel::ShiftChildren(TdxIndexedTreeValue AValue, int32_t ADelta) {
  for (const auto& child : FChildren) child->Relative(AValue) -= ADelta;
}

int32_t TdxIndexedTreeNodeMiddleLevel::FirstChildValue(TdxIndexedTreeValue AValue) const {
  return FChildren.front()->Relative(AValue);
}

// TdxIndexedTreeNodeLeafLevel

void TdxIndexedTreeNodeLeafLevel::InsertAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph> AItem) {
  for (int32_t i = ARelativeIndex; i < GetChildrenCount(); ++i) FItems[i]->FRelativeIndex++;
  AItem->FParent = this;
  AItem->FRelativeIndex = ARelativeIndex;
  FItems.insert(FItems.begin() + ARelativeIndex, std::move(AItem));
}

// Moves the upper half into a new leaf that starts at the pivot paragraph. Offsets move from the
// paragraphs to the leaf, so absolute values stay the same, and FParent must follow the move.
std::unique_ptr<TdxIndexedTreeNodeLeafLevel> TdxIndexedTreeNodeLeafLevel::Split() {
  const int32_t half = MaxChildrenCount() / 2;
  const TdxIndexedTreeOffsets pivot = FItems[half]->GetOffsets();
  auto result = std::make_unique<TdxIndexedTreeNodeLeafLevel>(MaxChildrenCount());
  result->SetOffsets(GetOffsets() + pivot);
  for (int32_t i = half; i < GetChildrenCount(); ++i) {
    FItems[i]->SetOffsets(FItems[i]->GetOffsets() - pivot);
    FItems[i]->FParent = result.get();
    result->FItems.push_back(std::move(FItems[i]));
  }
  FItems.resize(half);
  return result;
}

// Splits only when the leaf is full. With a maximum of 4, index 3 goes into the sibling at 1,
// while index 2 is appended to this leaf.
std::unique_ptr<TdxIndexedTreeNodeBase> TdxIndexedTreeNodeLeafLevel::Insert(int32_t ARelativeIndex,
                                                                            std::unique_ptr<TdxCustomParagraph> AItem) {
  if (GetChildrenCount() < MaxChildrenCount()) {
    InsertAt(ARelativeIndex, std::move(AItem));
    return nullptr;
  }
  std::unique_ptr<TdxIndexedTreeNodeLeafLevel> sibling = Split();
  const int32_t half = MaxChildrenCount() / 2;
  if (ARelativeIndex > half) {
    sibling->InsertAt(ARelativeIndex - half, std::move(AItem));
  } else {
    InsertAt(ARelativeIndex, std::move(AItem));
    // This leaf now holds one paragraph more than when Split set the sibling's first index, so
    // that index moves from 2 to 3 in the same example.
    sibling->FFirstRelativeIndex++;
  }
  return sibling;
}

// Hands the paragraph over detached, with its old offsets still in place. Returns true when the
// leaf is empty, and then skips renormalising, which reads a first item.
bool TdxIndexedTreeNodeLeafLevel::RemoveAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph>& ARemoved) {
  FItems[ARelativeIndex]->FParent = nullptr;
  ARemoved = std::move(FItems[ARelativeIndex]);
  FItems.erase(FItems.begin() + ARelativeIndex);
  if (FItems.empty()) return true;
  for (int32_t i = ARelativeIndex; i < GetChildrenCount(); ++i) FItems[i]->FRelativeIndex--;
  if (ARelativeIndex == 0) RenormaliseByFirstChild();
  return false;
}

void TdxIndexedTreeNodeLeafLevel::RecalcParagraphsPositionsCore(int32_t ARelativeFrom, int32_t ARelativeTo,
                                                                int32_t ATotalDescendantCount, int32_t ADeltaLength,
                                                                int32_t ADeltaRunIndex) {
  if (FItems.empty()) return;
  // The shortcut also needs the first paragraph at run offset 0. Otherwise the paragraphs are
  // shifted one by one below.
  if (CoversWholeNode(ARelativeFrom, ARelativeTo, ATotalDescendantCount) &&
      FItems.front()->FRelativeFirstRunIndex == 0) {
    AddDeltas(ADeltaLength, ADeltaRunIndex);
    // A shift by 0 changes nothing in this leaf but triggers the upward step in Shift. A leaf at
    // offset 0 moved by -2 passes the -2 to its parent and returns to 0, while its siblings gain
    // 2.
    for (TdxIndexedTreeValue value : RenormalisedValues)
      if (Relative(value) < 0) Shift(value, 0);
    return;
  }
  // The range can start below 0 or end past this leaf, so both ends are clamped to the items it
  // holds.
  const int32_t last = std::min(ARelativeTo, GetChildrenCount() - 1);
  for (int32_t i = std::max(ARelativeFrom, 0); i <= last; ++i)
    FItems[i]->ShiftRelativePosition(ADeltaLength, ADeltaRunIndex, ADeltaRunIndex);
}

const TdxCustomParagraph* TdxIndexedTreeNodeLeafLevel::SearchByLogPosition(int32_t& ARemaining, int32_t& AIndex,
                                                                           bool& AOnLastPath) const {
  // Only an empty tree has an empty leaf, namely its root, and the null result lets the caller
  // report that nothing was found.
  if (FItems.empty()) return nullptr;
  int32_t i = GetChildrenCount() - 1;
  while (i > 0 && FItems[i]->FRelativeLogPosition > ARemaining) --i;
  AOnLastPath = AOnLastPath && i == GetChildrenCount() - 1;
  ARemaining -= FItems[i]->FRelativeLogPosition;
  AIndex += FItems[i]->FRelativeIndex;
  return FItems[i].get();
}

void TdxIndexedTreeNodeLeafLevel::ForEach(const std::function<void(TdxCustomParagraph*)>& AAction) const {
  for (const auto& item : FItems) AAction(item.get());
}

std::u16string TdxIndexedTreeNodeLeafLevel::ToString() const {
  return TdxIndexedTreeNodeBase::ToString(Join(FItems, [](const TdxCustomParagraph& AItem) {
    return Format(u"%d,%d", {AItem.FRelativeFirstRunIndex, AItem.FRelativeLogPosition});
  }));
}

// Subtracts what the leaf itself has just gained in Shift.
void TdxIndexedTreeNodeLeafLevel::ShiftChildren(TdxIndexedTreeValue AValue, int32_t ADelta) {
  for (const auto& item : FItems) item->Relative(AValue) -= ADelta;
}

int32_t TdxIndexedTreeNodeLeafLevel::FirstChildValue(TdxIndexedTreeValue AValue) const {
  return FItems.front()->Relative(AValue);
}

// TdxIndexedTree

TdxIndexedTree::TdxIndexedTree(int32_t AMaxChildrenCount) : FMaxChildrenCount(AMaxChildrenCount) { Clear(); }

// An empty tree still has a root leaf, so the other methods use FRoot without a null test.
// Replacing the root destroys the paragraphs it owned.
void TdxIndexedTree::Clear() {
  FRoot = std::make_unique<TdxIndexedTreeNodeLeafLevel>(FMaxChildrenCount);
  FCount = 0;
}

void TdxIndexedTree::CheckIndex(int32_t AIndex, int32_t ACount) const {
  if (AIndex < 0 || AIndex >= ACount) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
}

TdxCustomParagraph* TdxIndexedTree::FindItemByIndex(int32_t AIndex) const {
  CheckIndex(AIndex, FCount);
  return FRoot->FindItemByIndex(AIndex);
}

void TdxIndexedTree::InsertCore(int32_t AIndex, std::unique_ptr<TdxCustomParagraph> AItem) {
  // The bound is one higher than for a lookup, so that AIndex equal to FCount appends.
  CheckIndex(AIndex, FCount + 1);
  ++FCount;
  std::unique_ptr<TdxIndexedTreeNodeBase> sibling = FRoot->Insert(AIndex, std::move(AItem));
  if (!sibling) return;
  // The root itself was split, so the tree grows by one level. The old root and its sibling count
  // from the same base and can become children of the new root as they are.
  auto root = std::make_unique<TdxIndexedTreeNodeMiddleLevel>(FMaxChildrenCount);
  root->AddChild(std::move(FRoot));
  root->AddChild(std::move(sibling));
  FRoot = std::move(root);
}

void TdxIndexedTree::AddRange(std::vector<std::unique_ptr<TdxCustomParagraph>> ACollection) {
  for (auto& item : ACollection) Add(std::move(item));
}

std::unique_ptr<TdxCustomParagraph> TdxIndexedTree::RemoveAt(int32_t ARelativeIndex) {
  CheckIndex(ARelativeIndex, FCount);
  --FCount;
  std::unique_ptr<TdxCustomParagraph> result;
  // An emptied root is replaced by a fresh leaf. A middle root that is left with a single child
  // stays as it is.
  if (FRoot->RemoveAt(ARelativeIndex, result)) FRoot = std::make_unique<TdxIndexedTreeNodeLeafLevel>(FMaxChildrenCount);
  return result;
}

// Climbs to the topmost node to check that the paragraph belongs to this tree. Null, a detached
// paragraph and one from another tree all give -1.
int32_t TdxIndexedTree::IndexOf(const TdxCustomParagraph* AItem) const {
  if (!AItem || !AItem->Parent()) return -1;
  const TdxIndexedTreeNodeBase* node = AItem->Parent();
  while (node->Parent()) node = node->Parent();
  return node == FRoot.get() ? AItem->GetIndex() : -1;
}

std::vector<TdxCustomParagraph*> TdxIndexedTree::GetRange(int32_t AIndex, int32_t ACount) const {
  std::vector<TdxCustomParagraph*> result;
  // A negative count would turn into a huge unsigned size in reserve. With the clamp it simply
  // gives an empty result.
  result.reserve(std::max(ACount, 0));
  for (int32_t i = AIndex; i < AIndex + ACount; ++i) result.push_back(FindItemByIndex(i));
  return result;
}

// TdxParagraphIndexedTree

int32_t TdxParagraphIndexedTree::SearchByLogPosition(int32_t ALogPosition) const {
  if (ALogPosition < 0) return -1;
  // The descent below the root handles only child offsets, so the root's own offsets are applied
  // here first.
  int32_t remaining = ALogPosition - Root()->RelativeLogPosition();
  int32_t index = Root()->FirstRelativeIndex();
  bool onLastPath = true;
  const TdxCustomParagraph* candidate = Root()->SearchByLogPosition(remaining, index, onLastPath);
  // Only the last paragraph needs the length test, because elsewhere the start of the next
  // paragraph limits the search.
  if (!candidate || (onLastPath && remaining >= candidate->Length())) return ~GetCount();
  return index;
}

void TdxParagraphIndexedTree::RecalcParagraphsPositionsCore(int32_t AFrom, int32_t ATo, int32_t ADeltaLength,
                                                            int32_t ADeltaRunIndex) {
  // Both ends are inclusive, so ATo below AFrom means an empty range and nothing moves.
  if (ATo < AFrom) return;
  Root()->RecalcParagraphsPositionsCore(AFrom, ATo, GetCount(), ADeltaLength, ADeltaRunIndex);
}
