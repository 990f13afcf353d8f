/*
 * Supplies hashes and defaults for the formatting records, writes single coordinates of floating
 * object properties, answers where text may wrap, and edits z-orders. The property classes fetch
 * their records from caches held by the document. The z-order moves take a list already sorted by
 * ascending z-order and change only the numbers, not the positions, so the list must be sorted
 * again before the next move. Normalize needs no sorted input, as it splits and sorts the objects
 * itself.
 */
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <algorithm>

// ---- records ----

uint32_t TdxFloatingObjectInfo::GetHashCode() const {
  const TValues& v = FValues;
  // Equal records must hash alike, so a field may take part here only if it also takes part in
  // equality.
  return HashOfValues(v.FZOrder, v.FActualSize.cx, v.FActualSize.cy, v.FOffset.X, v.FOffset.Y, v.FTextWrapType,
                      v.FIsBehindDoc, v.FLocked);
}

std::unique_ptr<TdxTextBoxInfo> TdxTextBoxInfo::CreateDefault(const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = std::make_unique<TdxTextBoxInfo>();
  // Converted from document units, so the margins keep their physical size whatever unit the model
  // works in; the sides get twice the top and bottom.
  const int32_t sides = AUnitConverter.DocumentsToModelUnits(30);
  const int32_t ends = AUnitConverter.DocumentsToModelUnits(15);
  result->SetLeftMargin(sides);
  result->SetRightMargin(sides);
  result->SetTopMargin(ends);
  result->SetBottomMargin(ends);
  result->SetWrapText(true);
  return result;
}

uint32_t TdxTextBoxInfo::GetHashCode() const {
  const TValues& v = FValues;
  return HashOfValues(v.FLeftMargin, v.FRightMargin, v.FTopMargin, v.FBottomMargin, v.FResizeShapeToFitText,
                      v.FWrapText, v.FVerticalAlignment, v.FUpright);
}

uint32_t TdxShapeInfo::GetHashCode() const {
  const TValues& v = FValues;
  return HashOfValues(v.FFillColor, v.FOutlineColor, v.FOutlineWidth, v.FRotation);
}

// ---- floating object properties ----

TdxUniqueItemsCache<TdxFloatingObjectFormatting>& TdxFloatingObjectProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).FloatingObjectFormattingCache();
}

void TdxFloatingObjectProperties::ChangeIndexCore(int32_t ANewIndex,
                                                  const TdxDocumentModelChangeActions& AChangeActions) {
  // With history disabled the index is set directly and AChangeActions is not passed on.
  if (FDisableHistory)
    SetIndexInitial(ANewIndex);
  else
    TdxFloatingFamilyProperties::ChangeIndexCore(ANewIndex, AChangeActions);
}

template <class TProperty, class TSide>
void TdxFloatingObjectProperties::SetSide(int32_t AValue, TSide ASide) {
  // Works on a local copy of the whole pair: setting the width of a 100 by 50 size to 120 writes
  // back 120 by 50, so the other coordinate is stored along with the changed one.
  typename TProperty::TValue value = Value<TProperty>();
  int32_t& side = ASide(value);
  // An equal value is skipped only when the property is already marked as used; otherwise it is
  // still written, which turns it into an explicit setting.
  if (side == AValue && Used<TProperty>()) return;
  side = AValue;
  SetFamilyValue<TProperty>(value);
}

void TdxFloatingObjectProperties::SetActualWidth(int32_t AValue) {
  SetSide<P::ActualSize>(AValue, [](TdxSize& ASize) -> int32_t& { return ASize.cx; });
}

void TdxFloatingObjectProperties::SetActualHeight(int32_t AValue) {
  SetSide<P::ActualSize>(AValue, [](TdxSize& ASize) -> int32_t& { return ASize.cy; });
}

void TdxFloatingObjectProperties::SetOffsetX(int32_t AValue) {
  SetSide<P::Offset>(AValue, [](TdxPoint& APoint) -> int32_t& { return APoint.X; });
}

void TdxFloatingObjectProperties::SetOffsetY(int32_t AValue) {
  SetSide<P::Offset>(AValue, [](TdxPoint& APoint) -> int32_t& { return APoint.Y; });
}

void TdxFloatingObjectProperties::SetPercentOffsetX(int32_t AValue) {
  SetSide<P::PercentOffset>(AValue, [](TdxPoint& APoint) -> int32_t& { return APoint.X; });
}

void TdxFloatingObjectProperties::SetPercentOffsetY(int32_t AValue) {
  SetSide<P::PercentOffset>(AValue, [](TdxPoint& APoint) -> int32_t& { return APoint.Y; });
}

bool TdxFloatingObjectProperties::AllowTextWrapAround() const {
  using W = TdxFloatingObjectTextWrapType;
  const W type = GetTextWrapType();
  // Every other wrap type answers false, which makes the three side queries below false as well,
  // whatever the wrap side says.
  return type == W::Square || type == W::Through || type == W::Tight;
}

bool TdxFloatingObjectProperties::GetCanPutTextAtLeft() const {
  // Only Right excludes the left side. Largest therefore allows both sides here, and
  // GetPutTextAtLargestSide has to be asked as well to narrow the choice.
  return AllowTextWrapAround() && GetTextWrapSide() != TdxFloatingObjectTextWrapSide::Right;
}

bool TdxFloatingObjectProperties::GetCanPutTextAtRight() const {
  return AllowTextWrapAround() && GetTextWrapSide() != TdxFloatingObjectTextWrapSide::Left;
}

bool TdxFloatingObjectProperties::GetPutTextAtLargestSide() const {
  return AllowTextWrapAround() && GetTextWrapSide() == TdxFloatingObjectTextWrapSide::Largest;
}

// ---- text boxes and shapes ----

TdxUniqueItemsCache<TdxTextBoxFormatting>& TdxTextBoxProperties::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TextBoxFormattingCache();
}

TdxUniqueItemsCache<TdxShapeFormatting>& TdxShape::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).ShapeFormattingCache();
}

// ---- z-order manager ----

namespace {

// Answers -1 for an empty list, so the range checks in the moves return before an element is read.
int32_t Last(const TdxZOrderManager::TObjects& AObjects) { return static_cast<int32_t>(AObjects.size()) - 1; }
int32_t Z(const TdxZOrderManager::TObjects& AObjects, int32_t AIndex) { return AObjects[AIndex]->GetZOrder(); }
void SetZ(const TdxZOrderManager::TObjects& AObjects, int32_t AIndex, int32_t AValue) {
  AObjects[AIndex]->SetZOrder(AValue);
}

// Numbers the sorted objects: the first AFirst (or 0 for a front list whose first
// object is at 0), then one more for each object whose z-order differs from its
// predecessor's new number.
void Renumber(const TdxZOrderManager::TObjects& AObjects, bool ABehind) {
  // Holds the predecessor's new number, not its old one: behind the text 5, 5, 9 becomes 1, 2, 3,
  // while 1, 1, 4 becomes 1, 1, 2. A front list 0, 3, 7 becomes 0, 1, 2.
  int32_t previous = 0;
  for (size_t i = 0; i < AObjects.size(); ++i) {
    IdxZOrderedObject& object = *AObjects[i];
    int32_t number;
    if (i == 0)
      number = !ABehind && object.GetZOrder() == 0 ? 0 : 1;
    else
      number = object.GetZOrder() == previous ? previous : previous + 1;
    if (ABehind) object.SetIsBehindDoc(true);
    object.SetZOrder(number);
    previous = number;
  }
}

void SortByZOrder(TdxZOrderManager::TObjects& AObjects) {
  // Stable, so objects with equal z-orders keep the order in which they were passed in.
  std::stable_sort(AObjects.begin(), AObjects.end(), [](const IdxZOrderedObject* ALeft, const IdxZOrderedObject* ARight) {
    return TdxZOrderedObjectComparer::Compare(*ALeft, *ARight) < 0;
  });
}

}  // namespace

int32_t TdxZOrderedObjectComparer::Compare(const IdxZOrderedObject& ALeft, const IdxZOrderedObject& ARight) {
  const int32_t left = ALeft.GetZOrder();
  const int32_t right = ARight.GetZOrder();
  // Compared rather than subtracted, since the difference of two distant values could overflow.
  return left < right ? -1 : (left > right ? 1 : 0);
}

void TdxZOrderManager::BringToFront(const TObjects& AObjects, int32_t AObjectIndex) {
  const int32_t last = Last(AObjects);
  if (AObjectIndex < 0 || AObjectIndex >= last) return;
  // One above the topmost object; the others keep their numbers. The last object was turned away
  // above, so repeated calls do not push its number up.
  SetZ(AObjects, AObjectIndex, Z(AObjects, last) + 1);
}

void TdxZOrderManager::BringForward(const TObjects& AObjects, int32_t AObjectIndex) {
  const int32_t last = Last(AObjects);
  if (AObjectIndex < 0 || AObjectIndex >= last) return;
  // No number is free between the next two objects, so the moved one trades with its neighbour
  // first. With 1, 2, 3 and index 0 the swap gives 2, 1, 3, and the line below sets 2 again. With
  // 1, 2, 5 there is room, and the result is 3, 2, 5.
  if (AObjectIndex + 2 <= last && Z(AObjects, AObjectIndex + 2) - Z(AObjects, AObjectIndex + 1) == 1)
    Swap(AObjects, AObjectIndex, AObjectIndex + 1);
  SetZ(AObjects, AObjectIndex, Z(AObjects, AObjectIndex + 1) + 1);
}

void TdxZOrderManager::SendBackward(const TObjects& AObjects, int32_t AObjectIndex) {
  if (AObjectIndex <= 0 || AObjectIndex > Last(AObjects)) return;
  // The mirror of BringForward: 1, 2, 3 with index 2 becomes 1, 3, 2, while 1, 5, 9 has room and
  // becomes 1, 5, 4. Index 1 has no second object below it to collide with.
  if (AObjectIndex >= 2) {
    const int32_t difference = Z(AObjects, AObjectIndex - 1) - Z(AObjects, AObjectIndex - 2);
    if (difference == 1 || difference == -1) Swap(AObjects, AObjectIndex, AObjectIndex - 1);
  }
  SetZ(AObjects, AObjectIndex, Z(AObjects, AObjectIndex - 1) - 1);
}

void TdxZOrderManager::SendToBack(const TObjects& AObjects, int32_t AObjectIndex) {
  const int32_t last = Last(AObjects);
  if (AObjectIndex < 0 || AObjectIndex > last) return;
  const int32_t AMinZOrder = Z(AObjects, 0);
  if (AObjectIndex == 0) {
    IncrementZOrders(AObjects, 0, last);
  } else if (AMinZOrder >= 1) {
    SetZ(AObjects, AObjectIndex, AMinZOrder - 1);
  } else {
    // No room is left above zero, so the object takes 0 and those before it move up: 0, 1, 2 with
    // index 2 becomes 1, 2, 0.
    SetZ(AObjects, AObjectIndex, 0);
    SetZ(AObjects, 0, Z(AObjects, 0) + 1);
    IncrementZOrders(AObjects, 0, AObjectIndex);
  }
}

void TdxZOrderManager::Swap(const TObjects& AObjects, int32_t AObjectIndex, int32_t ASecondIndex) {
  // Exchanges the numbers only; both objects stay at their places in the list, so the callers'
  // indexes remain valid.
  const int32_t first = Z(AObjects, AObjectIndex);
  SetZ(AObjects, AObjectIndex, Z(AObjects, ASecondIndex));
  SetZ(AObjects, ASecondIndex, first);
}

void TdxZOrderManager::IncrementZOrders(const TObjects& AFloatingObjectList, int32_t AFrom, int32_t ATo) {
  // AFrom has been raised by the caller and ATo is exclusive, which keeps the object just set to 0
  // out of the shift.
  for (int32_t k = AFrom + 1; k < ATo; ++k) {
    // The first object already above its predecessor ends the shift, as the gap absorbs it: 1, 1,
    // 5 becomes 1, 2, 5.
    if (Z(AFloatingObjectList, k) > Z(AFloatingObjectList, k - 1)) return;
    SetZ(AFloatingObjectList, k, Z(AFloatingObjectList, k) + 1);
  }
}

void TdxZOrderManager::Normalize(const TObjects& AObjects) {
  TObjects ABackmost, ABack, AFront;
  for (IdxZOrderedObject* object : AObjects) {
    // A negative z-order counts as behind the text even without the flag; Renumber then sets the
    // flag and gives a positive number.
    if (object->GetIsBehindDoc())
      ABackmost.push_back(object);
    else
      (object->GetZOrder() < 0 ? ABack : AFront).push_back(object);
  }
  SortByZOrder(ABackmost);
  SortByZOrder(ABack);
  SortByZOrder(AFront);
  // Appended after sorting, so flagged objects stay below those that were merely negative: flagged
  // 4 and 9 with an unflagged -3 become 1, 2 and 3. Sorting the joined list would put -3 first.
  ABackmost.insert(ABackmost.end(), ABack.begin(), ABack.end());
  Renumber(AFront, false);
  Renumber(ABackmost, true);
}
