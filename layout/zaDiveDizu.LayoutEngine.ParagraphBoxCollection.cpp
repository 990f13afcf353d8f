/*
 * Holds the boxes a paragraph was cut into and keeps them usable while its runs are edited, so
 * that a marked range can be cut again instead of the whole paragraph. Each run edit first asks
 * CanFollowEdits, then moves the positions of the boxes behind it and widens one range of edited
 * boxes, FEditedFirst to FEditedLast. RememberCutParagraph has to run after Clear, or no edit is
 * followed. ReplaceEdited puts newly cut boxes in place and ends the following; invalidating the
 * boxes ends it too.
 */
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"

#include "layout/zaDiveDizu.LayoutEngine.CommonTypeCast.h"
#include "platform/Platform.EastAsianWidth.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

// When the paragraph holds a collection of another type, a new empty one takes its place. The
// paragraph owns it, so the reference is good only until its collection is set again.
TdxParagraphBoxCollection& TdxParagraphBoxCollection::Of(TdxSimpleParagraph& AParagraph) {
  if (auto* boxes = CastCommonFirst<TdxParagraphBoxCollection, TdxParagraphBoxCollection>(&AParagraph.BoxCollection()))
    return *boxes;
  auto boxes = std::make_unique<TdxParagraphBoxCollection>(AParagraph);
  TdxParagraphBoxCollection& result = *boxes;
  AParagraph.SetBoxCollection(std::move(boxes));
  return result;
}

void TdxParagraphBoxCollection::Add(TdxBox* ABox) {
  FBoxCollection.Add(ABox);
  NoteKind(ABox);
}

// The flags are only raised here, so replacing the last anchor box leaves its flag set until
// Clear. ABox must not be null: typeid of a dereferenced null pointer throws.
void TdxParagraphBoxCollection::NoteKind(TdxBox* ABox) {
  // Text and spaces, nearly every box, are neither kind: their exact type answers first.
  const std::type_info& type = typeid(*ABox);
  if (type == typeid(TdxTextBox) || type == typeid(TdxSingleSpaceBox)) return;
  if (dynamic_cast<TdxLayoutDependentTextBox*>(ABox)) FContainsLayoutDependentBox = true;
  if (dynamic_cast<TdxFloatingObjectAnchorBox*>(ABox)) FContainsFloatingObjectAnchorBox = true;
}

void TdxParagraphBoxCollection::Clear() {
  StopFollowingEdits();
  // Blocks the following of edits until RememberCutParagraph has looked at the runs again.
  FHoldsOnlyTextRuns = false;
  FBoxCollection.Clear();
  FNumberingListBox.Reset();
  FContainsLayoutDependentBox = false;
  FContainsFloatingObjectAnchorBox = false;
  TdxSimpleParagraphBoxCollection::Clear();
}

void TdxParagraphBoxCollection::InvalidateBoxes() {
  StopFollowingEdits();
  FNumberingListBox.Reset();
  TdxSimpleParagraphBoxCollection::InvalidateBoxes();
}

void TdxParagraphBoxCollection::InvalidateChangedBoxes() {
  if (!IsEdited()) InvalidateBoxes();
}

// ---- following edits ----

namespace {

// An offset behind any character, so that At(run, RunEnd) sorts after the boxes that start in the
// run.
constexpr int32_t RunEnd = std::numeric_limits<int32_t>::max();
// More runs reformatted in one paragraph between two layouts are cut whole.
constexpr size_t MaxReformattedRuns = 16;

TdxFormatterPosition At(int32_t ARun, int32_t AOffset) { return {ARun, AOffset, 0}; }
TdxFormatterPosition Moved(const TdxFormatterPosition& APos, int32_t ARun, int32_t AOffset) {
  return {ARun, AOffset, APos.BoxIndex()};
}

}  // namespace

// The last condition also protects MarkEdited, whose clamp needs an upper bound of at least 0.
bool TdxParagraphBoxCollection::CanFollowEdits() const {
  return TdxSimpleParagraphBoxCollection::GetIsValid() && FHoldsOnlyTextRuns && !FContainsLayoutDependentBox &&
         !FContainsFloatingObjectAnchorBox && FBoxCollection.GetCount() > 0;
}

void TdxParagraphBoxCollection::StopFollowingEdits() {
  FEditedFirst = -1;
  FEditedLast = -1;
  FReformattedRuns.clear();
}

// The count of boxes before APos doubles as an index; it equals the number of boxes when all end
// earlier. The boxes have to be in order of position.
int32_t TdxParagraphBoxCollection::FirstEndingAtOrAfter(const TdxFormatterPosition& APos) const {
  return CountBoxesBefore(FBoxCollection, [&](const TdxBox& ABox) { return ABox.GetEndPos() < APos; });
}

int32_t TdxParagraphBoxCollection::FirstStartingAfter(const TdxFormatterPosition& APos) const {
  return CountBoxesBefore(FBoxCollection, [&](const TdxBox& ABox) { return ABox.GetStartPos() <= APos; });
}

// Takes one box more on either side, since an edit can change where its neighbours are cut. With
// AFrom in box 4 and ATo in box 5 of ten, boxes 3 to 6 are marked; at the ends the clamp keeps the
// range inside the collection.
void TdxParagraphBoxCollection::MarkEdited(const TdxFormatterPosition& AFrom, const TdxFormatterPosition& ATo) {
  const int32_t last = FBoxCollection.GetCount() - 1;
  MarkBoxEdited(std::clamp(FirstEndingAtOrAfter(AFrom) - 1, 0, last));
  MarkBoxEdited(std::clamp(FirstStartingAfter(ATo), 0, last));
}

void TdxParagraphBoxCollection::MarkRunEdited(int32_t ARun) { MarkEdited(At(BoxRun(ARun), 0), At(BoxRun(ARun), RunEnd)); }

// Maps the positions of the boxes of one run from its character AFrom on; the map keeps
// them in order, as the binary searches of later edits need.
template <class TMap>
void TdxParagraphBoxCollection::MapRun(int32_t ARun, int32_t AFrom, const TMap& AMap) {
  // Found before any box moves, because the search would go wrong among positions that are half
  // mapped.
  const int32_t after = FirstStartingAfter(At(ARun, RunEnd));
  for (int32_t i = FirstEndingAtOrAfter(At(ARun, AFrom)); i < after; ++i) {
    TdxBox& box = *FBoxCollection.GetItem(i);
    const TdxFormatterPosition start = AMap(box.GetStartPos());
    // A box split between two runs is cut again; until then it keeps to its first run, so
    // that a layout not yet redone can still read its text.
    const TdxFormatterPosition mappedEnd = AMap(box.GetEndPos());
    const TdxFormatterPosition end = mappedEnd.RunIndex() == start.RunIndex() ? mappedEnd : start;
    const bool offsetMoved = start.Offset() != box.GetStartPos().Offset();
    box.SetStartPos(start);
    box.SetEndPos(end);
    // Asked after the move, as the character is looked up at the box's new position.
    if (offsetMoved && IsFullWidthCharacterBox(box)) MarkBoxEdited(i);
  }
}

// The boxes of the runs from ARun on move by ADelta runs: all of them behind an edit in
// the middle of a long paragraph, one call each.
void TdxParagraphBoxCollection::ShiftRunsFrom(int32_t ARun, int32_t ADelta) {
  for (int32_t i = FirstEndingAtOrAfter(At(ARun, 0)); i < FBoxCollection.GetCount(); ++i)
    FBoxCollection.GetItem(i)->OffsetRunIndices(ADelta);
}

// A full-width character alone in its box is as wide as its place in its run makes it.
bool TdxParagraphBoxCollection::IsFullWidthCharacterBox(const TdxBox& ABox) const {
  const std::type_info& type = typeid(ABox);
  // End positions are inclusive, so equal start and end mean a single character.
  if ((type != typeid(TdxTextBox) && type != typeid(TdxSpecialTextBox)) || ABox.GetStartPos() != ABox.GetEndPos())
    return false;
  // Boxes count runs from the paragraph's start when they were cut, which may have moved since.
  // With that start at 10 and the first run now 14, a box in run 12 reads from run 16.
  const int32_t run = ABox.GetStartPos().RunIndex() - ParagraphStartRunIndex() + FParagraph->GetFirstRunIndex();
  return IsFullWidthCharacter(FParagraph->GetSimplePieceTable()->GetRunCharacter(run, ABox.GetStartPos().Offset()));
}

// There is one range, not a list: marking box 3 and then box 9 has 4 to 8 cut again as well. A
// first index of -1 means nothing is marked.
void TdxParagraphBoxCollection::MarkBoxEdited(int32_t AIndex) {
  FEditedFirst = FEditedFirst < 0 ? AIndex : std::min(FEditedFirst, AIndex);
  FEditedLast = std::max(FEditedLast, AIndex);
}

void TdxParagraphBoxCollection::RunSplit(int32_t ARun, int32_t ASplitOffset) {
  if (!CanFollowEdits()) return;
  // A reformatted run split here would leave its tail unnamed.
  if (!FReformattedRuns.empty()) {
    InvalidateBoxes();
    return;
  }
  const int32_t run = BoxRun(ARun);
  // Later runs make room first; otherwise the tail, once mapped to run + 1, would be shifted with
  // them. Split at 3, a box at offsets 4 to 7 goes to offsets 1 to 4 of the next run.
  ShiftRunsFrom(run + 1, 1);
  MapRun(run, ASplitOffset, [&](const TdxFormatterPosition& APos) {
    return APos.Offset() >= ASplitOffset ? Moved(APos, run + 1, APos.Offset() - ASplitOffset) : APos;
  });
  MarkEdited(At(run, std::max(ASplitOffset - 1, 0)), At(run + 1, 0));
}

void TdxParagraphBoxCollection::RunInserted(int32_t ARun) {
  if (!CanFollowEdits()) return;
  const int32_t run = BoxRun(ARun);
  ShiftRunsFrom(run, 1);
  // No box lies in the new run yet, so this marks the boxes on both sides of the gap.
  MarkEdited(At(run, 0), At(run, RunEnd));
}

void TdxParagraphBoxCollection::RunRemoved(int32_t ARun) {
  if (!CanFollowEdits()) return;
  const int32_t run = BoxRun(ARun);
  // Marked while the boxes still have their own offsets, before they collapse to offset 0.
  MarkEdited(At(run, 0), At(run, RunEnd));
  // The removed run's boxes shrink to where it was; they are cut again.
  MapRun(run, 0, [&](const TdxFormatterPosition& APos) { return Moved(APos, run, 0); });
  // Has to come last: moved down earlier, the next run's boxes would carry the removed run's index
  // and collapse too.
  ShiftRunsFrom(run + 1, -1);
}

void TdxParagraphBoxCollection::RunJoined(int32_t ARun, int32_t ASplitOffset) {
  if (!CanFollowEdits()) return;
  const int32_t run = BoxRun(ARun);
  MarkEdited(At(run, std::max(ASplitOffset - 1, 0)), At(run + 1, 0));
  // Undoes the mapping of a split: with ASplitOffset 3, offsets 1 to 4 of the second run become 4
  // to 7 of the first. Runs from run + 2 on close the gap only afterwards, or they would be mapped
  // as well.
  MapRun(run + 1, 0, [&](const TdxFormatterPosition& APos) { return Moved(APos, run, APos.Offset() + ASplitOffset); });
  ShiftRunsFrom(run + 2, -1);
}

// The added characters lie at the run's end, so no position moves; marking starts at the last old
// character.
void TdxParagraphBoxCollection::RunMerged(int32_t ARun, int32_t AOldLength) {
  if (!CanFollowEdits()) return;
  MarkEdited(At(BoxRun(ARun), std::max(AOldLength - 1, 0)), At(BoxRun(ARun), RunEnd));
}

void TdxParagraphBoxCollection::RunUnmerged(int32_t ARun, int32_t ANewLength) {
  if (!CanFollowEdits()) return;
  const int32_t run = BoxRun(ARun);
  MarkEdited(At(run, std::max(ANewLength - 1, 0)), At(run, RunEnd));
  // The boxes of the removed characters shrink to the run's last one; they are cut again.
  const int32_t last = std::max(ANewLength - 1, 0);
  // With ANewLength 5, a box at offsets 3 to 7 ends at 4, and one at 6 to 7 shrinks to 4. For
  // length 0 the boxes stay at offset 0.
  MapRun(run, last + 1, [&](const TdxFormatterPosition& APos) { return APos.Offset() > last ? Moved(APos, run, last) : APos; });
}

// Runs are noted by pointer, since their indices shift with later edits. A run already noted costs
// nothing; one more than the limit invalidates the paragraph.
void TdxParagraphBoxCollection::RunFormattingChanged(const TdxRunBase* ARun) {
  if (!CanFollowEdits()) return;
  if (std::find(FReformattedRuns.begin(), FReformattedRuns.end(), ARun) != FReformattedRuns.end()) return;
  if (FReformattedRuns.size() == MaxReformattedRuns) {
    InvalidateBoxes();
    return;
  }
  FReformattedRuns.push_back(ARun);
}

TdxParagraphBoxCollection::TParagraphFormatting TdxParagraphBoxCollection::CurrentParagraphFormatting() const {
  return {FParagraph->GetMergedParagraphFormattingCacheIndex(), FParagraph->ParagraphStyleIndex(),
          FParagraph->GetNumberingListIndex()};
}

void TdxParagraphBoxCollection::RememberCutParagraph() {
  FCutParagraphFormatting = CurrentParagraphFormatting();
  const TdxTextRunCollection& runs = *FParagraph->GetSimplePieceTable()->GetRuns();
  FHoldsOnlyTextRuns = true;
  // The paragraph's last run is not tested. The type must match exactly, so a class derived from
  // TdxTextRun also rules out following edits.
  for (int32_t i = FParagraph->GetFirstRunIndex(); i < FParagraph->GetLastRunIndex() && FHoldsOnlyTextRuns; ++i)
    FHoldsOnlyTextRuns = typeid(*runs.GetItem(i)) == typeid(TdxTextRun);
}

bool TdxParagraphBoxCollection::ParagraphFormattingChanged() const {
  return FCutParagraphFormatting != CurrentParagraphFormatting();
}

void TdxParagraphBoxCollection::ReplaceEdited(int32_t AIndex, int32_t ACount, std::vector<TdxReference<TdxBox>> ABoxes) {
  std::vector<TdxReference<TdxBoxBase>> items;
  items.reserve(ABoxes.size());
  for (TdxReference<TdxBox>& box : ABoxes) {
    NoteKind(box.Get());
    items.emplace_back(box.Get());
  }
  FBoxCollection.Replace(AIndex, ACount, std::move(items));
  // The marks are indices into the old boxes and mean nothing once the number of boxes may have
  // changed.
  StopFollowingEdits();
}

void TdxParagraphBoxCollection::OffsetRunIndices(int32_t ADelta) {
  for (int32_t i = 0; i < FBoxCollection.GetCount(); ++i) FBoxCollection.GetItem(i)->OffsetRunIndices(ADelta);
  // The numbering box is kept apart from the other boxes, so the loop does not reach it.
  if (FNumberingListBox) FNumberingListBox->OffsetRunIndices(ADelta);
}

// Both ends must match exactly; a position inside a box finds nothing and gives null.
TdxBox* TdxParagraphBoxCollection::GetBox(const TdxBoxInfo& ABoxInfo) const {
  for (int32_t i = 0; i < FBoxCollection.GetCount(); ++i) {
    TdxBox* box = FBoxCollection.GetItem(i);
    if (box->GetStartPos() == ABoxInfo.StartPos() && box->GetEndPos() == ABoxInfo.EndPos()) return box;
  }
  return nullptr;
}

// The cast is unchecked and relies on the setter taking nothing but a TdxNumberingListBox; without
// a box the result is null.
TdxNumberingListBox* TdxParagraphBoxCollection::NumberingListBox() const {
  return static_cast<TdxNumberingListBox*>(FNumberingListBox.Get());
}

void TdxParagraphBoxCollection::SetNumberingListBox(TdxNumberingListBox* AValue) {
  if (FNumberingListBox.Get() != AValue) FNumberingListBox = TdxReference<TdxBox>(AValue);
}
