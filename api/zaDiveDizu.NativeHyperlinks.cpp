/*
 * Serves a story's hyperlinks as public objects over the model's hyperlink fields. A wrapper
 * stores no hyperlink data: its getters read the piece table's record through Info, and its
 * setters go through Modify, which has the field's code rewritten. The collection's own reads go
 * through Items, which reloads from the model first when the collection follows the story.
 * Snapshots made by Get share the wrappers of the collection they came from, so a wrapper made
 * invalid raises for whoever holds it.
 */
#include "api/zaDiveDizu.NativeHyperlinks.h"

#include "api/zaDiveDizu.NativeFields.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

// ---- hyperlink ----

TdxNativeHyperlink::TdxNativeHyperlink(TdxNativeSubDocument* ADocument, TdxApiRef<IzaDiveDizuField> ANativeField)
    : TdxNativeObjectWrapper(szaDiveDizuExceptionUseDeletedHyperlinkError), FDocument(ADocument),
      FNativeField(std::move(ANativeField)) {}

// The tests go from the outside in: this wrapper, its field's wrapper, then the field's standing
// as a hyperlink. Field() is an unchecked pointer, so IsValid has to come first and stop the
// condition for a removed field.
TdxField& TdxNativeHyperlink::InnerField() const {
  CheckValid();
  const auto& nativeField = ApiCast<const TdxNativeField>(FNativeField.Get());
  if (!nativeField.IsValid() || !FDocument->GetPieceTable()->IsHyperlinkField(*nativeField.Field()))
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionUseDeletedHyperlinkError));
  return nativeField.InnerField();
}

const TdxHyperlinkInfo& TdxNativeHyperlink::Info() const {
  return FDocument->GetPieceTable()->GetHyperlinkInfo(InnerField());
}

// Info gives the model's own record as const, so the change is made on a clone. There is no
// comparison with the old value: setting the same text again also calls ModifyHyperlinkCode.
template <class TChange>
void TdxNativeHyperlink::Modify(TChange&& AChange) {
  TdxField& field = InnerField();
  const std::unique_ptr<TdxHyperlinkInfo> info = Info().Clone();
  AChange(*info);
  FDocument->GetPieceTable()->ModifyHyperlinkCode(field, *info);
}

std::u16string TdxNativeHyperlink::GetAnchor() const { return Info().Anchor(); }
std::u16string TdxNativeHyperlink::GetNavigateUri() const { return Info().NavigateUri(); }
std::u16string TdxNativeHyperlink::GetTarget() const { return Info().Target(); }
std::u16string TdxNativeHyperlink::GetToolTip() const { return Info().ToolTip(); }
bool TdxNativeHyperlink::GetVisited() const { return Info().Visited(); }

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeHyperlink::GetRange() const {
  // Called for its checks alone. The field's wrapper would still give a range for a field that is
  // no hyperlink any more.
  InnerField();
  return FNativeField->GetRange();
}

void TdxNativeHyperlink::SetAnchor(const std::u16string& AValue) {
  Modify([&](TdxHyperlinkInfo& AInfo) { AInfo.SetAnchor(AValue); });
}
void TdxNativeHyperlink::SetNavigateUri(const std::u16string& AValue) {
  Modify([&](TdxHyperlinkInfo& AInfo) { AInfo.SetNavigateUri(AValue); });
}
void TdxNativeHyperlink::SetTarget(const std::u16string& AValue) {
  Modify([&](TdxHyperlinkInfo& AInfo) { AInfo.SetTarget(AValue); });
}
void TdxNativeHyperlink::SetToolTip(const std::u16string& AValue) {
  Modify([&](TdxHyperlinkInfo& AInfo) { AInfo.SetToolTip(AValue); });
}
void TdxNativeHyperlink::SetVisited(bool AValue) {
  Modify([&](TdxHyperlinkInfo& AInfo) { AInfo.SetVisited(AValue); });
}

// ---- collection ----

void TdxNativeHyperlinkCollection::PopulateHyperlinks() const {
  TdxNativeSubDocument::CheckValid(FDocument);
  const auto& fields = ApiCast<TdxNativeFieldCollection>(FDocument->GetFields().Get());
  std::vector<TdxApiRef<IzaDiveDizuHyperlink>> items;
  for (const int32_t index : FDocument->GetPieceTable()->HyperlinkInfos().FieldIndexes()) {
    // The model can list a field that has no wrapper yet. With three wrappers, index 3 is passed
    // over now and found by a later read.
    if (index >= fields.GetCount()) continue;
    TdxApiRef<IzaDiveDizuField> field = fields.GetItem(index);
    // Matched by the field's wrapper, not by index, so a hyperlink whose field moves from index 2
    // to 3 keeps its object.
    const auto kept = std::find_if(FItems.begin(), FItems.end(), [&](const TdxApiRef<IzaDiveDizuHyperlink>& AItem) {
      return ApiCast<TdxNativeHyperlink>(AItem.Get()).NativeField() == field.Get();
    });
    items.push_back(kept != FItems.end() ? *kept
                                         : MakeApiRef<IzaDiveDizuHyperlink>(new TdxNativeHyperlink(FDocument, field)));
  }
  // Has to run before FItems is replaced, while the dropped wrappers can still be reached.
  for (const TdxApiRef<IzaDiveDizuHyperlink>& item : FItems)
    if (std::find(items.begin(), items.end(), item) == items.end())
      ApiCast<TdxNativeHyperlink>(item.Get()).SetIsValid(false);
  FItems = std::move(items);
}

// Works on FItems and not on Items(), which could reload from the model and make new wrappers.
void TdxNativeHyperlinkCollection::InvalidateAll() {
  for (const TdxApiRef<IzaDiveDizuHyperlink>& item : FItems) ApiCast<TdxNativeHyperlink>(item.Get()).SetIsValid(false);
  FItems.clear();
}

// The reference is to FItems itself. In a collection that follows the story the next read replaces
// its contents, so a loop over it must not read the collection again.
const std::vector<TdxApiRef<IzaDiveDizuHyperlink>>& TdxNativeHyperlinkCollection::Items() const {
  if (FFollowsStory) PopulateHyperlinks();
  return FItems;
}

// A negative index turns into a huge size_t, so at() raises for it as for one past the end.
TdxApiRef<IzaDiveDizuHyperlink> TdxNativeHyperlinkCollection::GetItem(int32_t AIndex) const {
  return Items().at(static_cast<size_t>(AIndex));
}

int32_t TdxNativeHyperlinkCollection::GetCount() const { return static_cast<int32_t>(Items().size()); }

TdxApiRef<IzaDiveDizuReadOnlyHyperlinkCollection> TdxNativeHyperlinkCollection::Get(
    const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentRange& range = FDocument->CheckDocumentRange(ARange);
  TdxReference<TdxNativeHyperlinkCollection> result(new TdxNativeHyperlinkCollection(FDocument, false));
  // Only the start counts: a hyperlink that begins before the range and ends inside it is left
  // out.
  for (const TdxApiRef<IzaDiveDizuHyperlink>& item : Items())
    if (range.Contains(item->GetRange()->GetStart().Get())) result->FItems.push_back(item);
  return TdxApiRef<IzaDiveDizuReadOnlyHyperlinkCollection>(result.Get());
}

// The new hyperlink is the one whose field had no wrapper before.
TdxApiRef<IzaDiveDizuHyperlink> TdxNativeHyperlinkCollection::CreateHyperlink(const IzaDiveDizuDocumentPosition* AStart,
                                                                              int32_t ALength) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentPosition& start = FDocument->CheckDocumentPosition(AStart);
  // A copy, because the read after the creation replaces the vector Items refers to.
  const std::vector<TdxApiRef<IzaDiveDizuHyperlink>> before = Items();
  FDocument->GetPieceTable()->CreateHyperlink(start.GetLogPosition(), ALength, TdxHyperlinkInfo(), false);
  for (const TdxApiRef<IzaDiveDizuHyperlink>& item : Items())
    if (std::find(before.begin(), before.end(), item) == before.end()) return item;
  return {};
}

// The check of the document is left to the position overload.
TdxApiRef<IzaDiveDizuHyperlink> TdxNativeHyperlinkCollection::CreateHyperlink(const IzaDiveDizuDocumentRange* ARange) {
  return CreateHyperlink(ApiCast<const TdxNativeDocumentRange>(ARange).GetNormalizedStart().Get(), ARange->GetLength());
}

// AFieldIndex is the model field's present index, not a place in this collection. When nothing
// matches, AHyperlink is emptied.
bool TdxNativeHyperlinkCollection::FindHyperlink(int32_t AFieldIndex, TdxApiRef<IzaDiveDizuHyperlink>& AHyperlink) {
  for (const TdxApiRef<IzaDiveDizuHyperlink>& item : Items()) {
    if (ApiCast<TdxNativeHyperlink>(item.Get()).InnerField().Index() != AFieldIndex) continue;
    AHyperlink = item;
    return true;
  }
  AHyperlink = {};
  return false;
}

void TdxNativeHyperlinkCollection::RemoveHyperlink(const IzaDiveDizuHyperlink* AHyperlink) {
  TdxNativeSubDocument::CheckValid(FDocument);
  // The field goes, and with it the validity of its wrapper and of the hyperlink's.
  FDocument->GetPieceTable()->DeleteHyperlink(ApiCast<const TdxNativeHyperlink>(AHyperlink).InnerField());
  // Reloading at once makes the removed wrapper invalid now and not at the next read. A snapshot
  // goes on listing it.
  if (FFollowsStory) PopulateHyperlinks();
}
