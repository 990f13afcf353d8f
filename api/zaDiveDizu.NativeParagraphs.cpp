/*
 * Exposes a model paragraph as an API object and gathers such objects in collections. Each
 * paragraph object holds a pointer to its model paragraph and a validity mark; access to the model
 * paragraph goes through InnerParagraph, which checks the mark first. Setters of plain properties
 * write only when the value differs from the current one, while changes of list or style run
 * inside a model update. The story's collection leaves lookups and insertions to the sub-document
 * and handles lists by paragraph index; the snapshot searches its own items.
 */
#include "api/zaDiveDizu.NativeParagraphs.h"

#include "api/zaDiveDizu.NativeNumbering.h"
#include "api/zaDiveDizu.NativeParagraphProperties.h"
#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeStyles.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

constexpr float LinePoints = 12.0f;  // a line of a Multiple rule

}  // namespace

// ---- the paragraph ----

TdxNativeParagraph::TdxNativeParagraph(TdxNativeSubDocument* ADocument, TdxSimpleParagraph* AParagraph)
    : TdxNativeObjectWrapper(szaDiveDizuExceptionUseDeletedParagraphError), FDocument(ADocument),
      FParagraph(AParagraph) {}

void TdxNativeParagraph::Detach() {
  // A second call must not read FParagraph again: the model paragraph may be gone by then, and the
  // index kept the first time would be lost.
  if (!IsValid()) return;
  // Taken while the object is still valid; afterwards GetIndex answers from this copy and leaves
  // the pointer alone.
  FDetachedIndex = FParagraph->GetIndex();
  SetIsValid(false);
}

// The gate to the model paragraph. CheckValid comes before the dereference, so a detached object
// does not follow its pointer to a removed paragraph.
TdxSimpleParagraph& TdxNativeParagraph::InnerParagraph() const {
  CheckValid();
  return *FParagraph;
}

float TdxNativeParagraph::ToUnits(int32_t AModelValue) const { return FDocument->ModelUnitsToUnits(AModelValue); }

template <class TSetter>
void TdxNativeParagraph::SetLength(float AValue, float ACurrent, TSetter&& ASetter) {
  // The comparison is made in the API's unit. A value taken from the getter and set back is equal,
  // as it came from the same conversion, and so leaves the model alone.
  if (AValue != ACurrent) ASetter(InnerParagraph(), FDocument->UnitsToModelUnits(AValue));
}

TzaDiveDizuParagraphAlignment TdxNativeParagraph::GetAlignment() const { return InnerParagraph().GetAlignment(); }
TdxAlphaColor TdxNativeParagraph::GetBackColor() const { return InnerParagraph().GetBackColor(); }
bool TdxNativeParagraph::GetContextualSpacing() const { return InnerParagraph().GetContextualSpacing(); }
float TdxNativeParagraph::GetFirstLineIndent() const { return ToUnits(InnerParagraph().GetFirstLineIndent()); }
TzaDiveDizuParagraphFirstLineIndent TdxNativeParagraph::GetFirstLineIndentType() const {
  return InnerParagraph().GetFirstLineIndentType();
}
// The one getter here that still answers after Detach, with the last index the paragraph had.
int32_t TdxNativeParagraph::GetIndex() const { return IsValid() ? FParagraph->GetIndex() : FDetachedIndex; }
bool TdxNativeParagraph::GetIsInList() const { return InnerParagraph().IsInList(); }
bool TdxNativeParagraph::GetKeepLinesTogether() const { return InnerParagraph().GetKeepLinesTogether(); }
float TdxNativeParagraph::GetLeftIndent() const { return ToUnits(InnerParagraph().GetLeftIndent()); }

float TdxNativeParagraph::GetLineSpacing() const {
  const TdxSimpleParagraph& paragraph = InnerParagraph();
  const float stored = paragraph.GetLineSpacing();
  if (paragraph.GetLineSpacingType() != TzaDiveDizuParagraphLineSpacing::Multiple)
    return FDocument->ModelUnitsToUnitsF(stored);
  // Under the Multiple rule 1.5 stands for 1.5 * 12 = 18 points, which pass through model units to
  // reach the API's unit. Under other rules the stored number is already in model units.
  return FDocument->ModelUnitsToUnitsF(FDocument->PointsToModelUnitsF(stored * LinePoints));
}

float TdxNativeParagraph::GetLineSpacingMultiplier() const { return InnerParagraph().GetLineSpacing(); }
TzaDiveDizuParagraphLineSpacing TdxNativeParagraph::GetLineSpacingRule() const {
  return InnerParagraph().GetLineSpacingType();
}
int32_t TdxNativeParagraph::GetListIndex() const { return InnerParagraph().GetNumberingListIndex(); }
int32_t TdxNativeParagraph::GetListLevel() const { return InnerParagraph().GetListLevelIndex(); }
int32_t TdxNativeParagraph::GetOutlineLevel() const { return InnerParagraph().GetOutlineLevel(); }
bool TdxNativeParagraph::GetPageBreakBefore() const { return InnerParagraph().GetPageBreakBefore(); }

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeParagraph::GetRange() const {
  // A removed paragraph's story may be gone with it: no range is made over it.
  const TdxSimpleParagraph& paragraph = InnerParagraph();
  TdxNativeSubDocument::CheckValid(FDocument);
  return FDocument->CreateRange(paragraph.GetLogPosition(), paragraph.Length());
}

float TdxNativeParagraph::GetRightIndent() const { return ToUnits(InnerParagraph().GetRightIndent()); }
float TdxNativeParagraph::GetSpacingAfter() const { return ToUnits(InnerParagraph().GetSpacingAfter()); }
float TdxNativeParagraph::GetSpacingBefore() const { return ToUnits(InnerParagraph().GetSpacingBefore()); }

TdxApiRef<IzaDiveDizuParagraphStyle> TdxNativeParagraph::GetStyle() const {
  return TdxNativeParagraphStyle::Wrap(*FDocument, InnerParagraph().GetParagraphStyle());
}

bool TdxNativeParagraph::GetSuppressHyphenation() const { return InnerParagraph().GetSuppressHyphenation(); }
bool TdxNativeParagraph::GetSuppressLineNumbers() const { return InnerParagraph().GetSuppressLineNumbers(); }

void TdxNativeParagraph::SetAlignment(TzaDiveDizuParagraphAlignment AValue) {
  // Reading the current value also runs the validity check, so a detached paragraph is refused
  // even when the new value would be the same. The setters below follow this pattern.
  if (AValue != GetAlignment()) InnerParagraph().SetAlignment(AValue);
}
void TdxNativeParagraph::SetBackColor(TdxAlphaColor AValue) {
  if (AValue != GetBackColor()) InnerParagraph().SetBackColor(AValue);
}
void TdxNativeParagraph::SetContextualSpacing(bool AValue) {
  if (AValue != GetContextualSpacing()) InnerParagraph().SetContextualSpacing(AValue);
}
void TdxNativeParagraph::SetFirstLineIndent(float AValue) {
  SetLength(AValue, GetFirstLineIndent(), [](TdxSimpleParagraph& P, int32_t V) { P.SetFirstLineIndent(V); });
}
void TdxNativeParagraph::SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) {
  if (AValue != GetFirstLineIndentType()) InnerParagraph().SetFirstLineIndentType(AValue);
}
void TdxNativeParagraph::SetKeepLinesTogether(bool AValue) {
  if (AValue != GetKeepLinesTogether()) InnerParagraph().SetKeepLinesTogether(AValue);
}
void TdxNativeParagraph::SetLeftIndent(float AValue) {
  SetLength(AValue, GetLeftIndent(), [](TdxSimpleParagraph& P, int32_t V) { P.SetLeftIndent(V); });
}

void TdxNativeParagraph::SetLineSpacing(float AValue) {
  if (AValue == GetLineSpacing()) return;
  TdxSimpleParagraph& paragraph = InnerParagraph();
  const float length = FDocument->UnitsToModelUnitsF(AValue);
  // The reverse of GetLineSpacing: a length of 18 points becomes 18 / 12 = 1.5 under the Multiple
  // rule and is kept in model units under another. The rule itself stays as it is.
  if (paragraph.GetLineSpacingType() == TzaDiveDizuParagraphLineSpacing::Multiple)
    paragraph.SetLineSpacing(FDocument->ModelUnitsToPointsF(length) / LinePoints);
  else
    paragraph.SetLineSpacing(length);
}

void TdxNativeParagraph::SetLineSpacingMultiplier(float AValue) {
  if (AValue == GetLineSpacingMultiplier()) return;
  SetLineSpacingRule(TzaDiveDizuParagraphLineSpacing::Multiple);
  // A multiplier counts lines, so it is stored without the unit conversion that SetLineSpacing
  // needs.
  InnerParagraph().SetLineSpacing(AValue);
}

void TdxNativeParagraph::SetLineSpacingRule(TzaDiveDizuParagraphLineSpacing AValue) {
  if (AValue != GetLineSpacingRule()) InnerParagraph().SetLineSpacingType(AValue);
}

void TdxNativeParagraph::SetListIndex(int32_t AValue) {
  TdxSimpleParagraph& paragraph = InnerParagraph();
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    // A paragraph already in a list leaves it before it gets the new index, and both steps share
    // one model update. No level is passed along; that is the task of SetListLevel.
    if (paragraph.IsInList()) pieceTable.RemoveNumberingFromParagraph(paragraph);
    paragraph.SetOwnNumberingListIndex(AValue);
  });
}

void TdxNativeParagraph::SetListLevel(int32_t AValue) {
  TdxSimpleParagraph& paragraph = InnerParagraph();
  InUpdate(*FDocument->GetDocumentModel(),
           [&] { FDocument->GetPieceTable()->ApplyListLevelIndexToParagraph(paragraph, AValue); });
}

void TdxNativeParagraph::SetOutlineLevel(int32_t AValue) {
  if (AValue != GetOutlineLevel()) InnerParagraph().SetOutlineLevel(AValue);
}
void TdxNativeParagraph::SetPageBreakBefore(bool AValue) {
  if (AValue != GetPageBreakBefore()) InnerParagraph().SetPageBreakBefore(AValue);
}
void TdxNativeParagraph::SetRightIndent(float AValue) {
  SetLength(AValue, GetRightIndent(), [](TdxSimpleParagraph& P, int32_t V) { P.SetRightIndent(V); });
}
void TdxNativeParagraph::SetSpacingAfter(float AValue) {
  SetLength(AValue, GetSpacingAfter(), [](TdxSimpleParagraph& P, int32_t V) { P.SetSpacingAfter(V); });
}
void TdxNativeParagraph::SetSpacingBefore(float AValue) {
  SetLength(AValue, GetSpacingBefore(), [](TdxSimpleParagraph& P, int32_t V) { P.SetSpacingBefore(V); });
}

// Index -1 is no paragraph style the model can hold: none and a foreign style are refused.
void TdxNativeParagraph::SetStyle(const IzaDiveDizuParagraphStyle* AValue) {
  TdxSimpleParagraph& paragraph = InnerParagraph();
  if (!AValue) TzaDiveDizuExceptions::ThrowArgumentException(u"style", nullptr);
  const TdxParagraphStyle& style = TdxNativeStyleCollections::GetInnerStyle(*AValue);
  TdxDocumentModel& model = *FDocument->GetDocumentModel();
  const int32_t index = model.GetParagraphStyles()->IndexOf(&style);
  // A style of another document is not found among this model's styles. Being found is not enough
  // either: a style marked as deleted can still have an index, hence the second test.
  if (index < 0 || style.Deleted()) TzaDiveDizuExceptions::ThrowArgumentException(u"style", style.StyleName());
  InUpdate(model, [&] { paragraph.SetParagraphStyleIndex(index); });
}

void TdxNativeParagraph::SetSuppressHyphenation(bool AValue) {
  if (AValue != GetSuppressHyphenation()) InnerParagraph().SetSuppressHyphenation(AValue);
}
void TdxNativeParagraph::SetSuppressLineNumbers(bool AValue) {
  if (AValue != GetSuppressLineNumbers()) InnerParagraph().SetSuppressLineNumbers(AValue);
}

// Returns detached copies, so edits do nothing until the collection goes to EndUpdateTabs.
// AOnlyOwnTabs chooses between the paragraph's own stops and what GetTabs gives.
TdxApiRef<IzaDiveDizuTabInfoCollection> TdxNativeParagraph::BeginUpdateTabs(bool AOnlyOwnTabs) {
  const TdxSimpleParagraph& paragraph = InnerParagraph();
  return TdxNativeProperties::CreateTabInfoCollection(*FDocument,
                                                      AOnlyOwnTabs ? *paragraph.GetOwnTabs() : *paragraph.GetTabs());
}

void TdxNativeParagraph::EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) {
  TdxSimpleParagraph& paragraph = InnerParagraph();
  // The collection is handed over as the paragraph's own stops, even when it was fetched with
  // AOnlyOwnTabs false and so may hold more than those.
  if (ATabs) paragraph.SetOwnTabs(*TdxNativeProperties::CreateModelTabInfoCollection(*FDocument, *ATabs));
}

// Acts on the use flags of the paragraph's properties only; this call does not address its style,
// list or tab stops.
void TdxNativeParagraph::Reset() { InnerParagraph().GetParagraphProperties()->ResetAllUse(); }

// ---- the snapshot ----

TdxReference<TdxNativeReadOnlyParagraphCollection> TdxNativeReadOnlyParagraphCollection::CreateCollection() const {
  return TdxReference<TdxNativeReadOnlyParagraphCollection>(new TdxNativeReadOnlyParagraphCollection());
}

TdxApiRef<IzaDiveDizuParagraph> TdxNativeReadOnlyParagraphCollection::Get(const IzaDiveDizuDocumentPosition* APos) {
  const int32_t index = ApiCast<const TdxNativeDocumentPosition>(APos).GetPosition().ParagraphIndex();
  // The place in a snapshot need not match the paragraph index: one made of paragraphs 4 to 6
  // holds index 5 at place 1, hence the search. GetIndex also answers for detached items, so they
  // do not interrupt it.
  for (int32_t i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetIndex() == index) return GetItem(i);
  return {};
}

TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> TdxNativeReadOnlyParagraphCollection::Get(
    const IzaDiveDizuDocumentRange* ARange) {
  TdxReference<TdxNativeReadOnlyParagraphCollection> result = CreateCollection();
  for (int32_t i = 0; i < GetCount(); ++i) {
    const TdxApiRef<IzaDiveDizuParagraph> paragraph = GetItem(i);
    // A paragraph is taken when its start lies in the range. With a range from 5 to 20, one
    // starting at 10 is included, while one starting at 0 is left out even if it runs on to 9.
    // GetRange needs a valid paragraph, so a detached item makes the whole lookup fail.
    if (ARange->Contains(paragraph->GetRange()->GetStart().Get())) result->Add(paragraph);
  }
  return TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection>(result.Get());
}

// ---- the story's collection ----

void TdxNativeParagraphCollection::DetachAll() {
  // Cuts the paragraph objects off from the model but leaves them in the list, so references held
  // elsewhere stay usable for GetIndex.
  for (int32_t i = 0; i < GetCount(); ++i) ApiCast<TdxNativeParagraph>(GetItem(i).Get()).Detach();
}

TdxApiRef<IzaDiveDizuParagraph> TdxNativeParagraphCollection::Get(const IzaDiveDizuDocumentPosition* APos) {
  return FDocument->GetParagraph(APos);
}

TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> TdxNativeParagraphCollection::Get(
    const IzaDiveDizuDocumentRange* ARange) {
  return TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection>(FDocument->GetParagraphs(ARange).Get());
}

TdxApiRef<IzaDiveDizuParagraph> TdxNativeParagraphCollection::Append() { return FDocument->AppendParagraph(); }

TdxApiRef<IzaDiveDizuParagraph> TdxNativeParagraphCollection::Insert(const IzaDiveDizuDocumentPosition* APos,
                                                                     TzaDiveDizuInsertOptions AInsertOptions) {
  return FDocument->InsertParagraph(APos, AInsertOptions);
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeParagraphCollection::RangeOf(const IzaDiveDizuParagraph* AParagraph) {
  return ApiCast<const TdxNativeParagraph>(AParagraph).GetRange();
}

void TdxNativeParagraphCollection::AddParagraphsToList(const IzaDiveDizuDocumentRange* ARange,
                                                       const IzaDiveDizuNumberingList* AList, int32_t ALevelIndex) {
  TdxNativeSubDocument::CheckValid(FDocument);
  FDocument->CheckDocumentRange(ARange);
  const TdxNativeNumberingList& list = ApiCast<const TdxNativeNumberingList>(AList);
  // The list is looked up by address among this document's lists. One from another document, or
  // one not yet added, gives a negative index and is refused before anything changes.
  const int32_t index = FDocument->GetDocumentModel()->GetNumberingLists().IndexOf(&list.InnerList());
  if (index < 0)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(
        GetResString(szaDiveDizuExceptionNumberingListNotInListCollection));
  AddParagraphsToListCore(ARange, index, ALevelIndex);
}

void TdxNativeParagraphCollection::AddParagraphsToListCore(const IzaDiveDizuDocumentRange* ARange, int32_t AListIndex,
                                                           int32_t ALevelIndex) {
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  const TdxParagraphRange paragraphs = FDocument->CalculateParagraphsRange(ARange);
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    // Both ends are included: 2 to 4 covers three paragraphs.
    for (int32_t i = paragraphs.FStart; i <= paragraphs.FEnd; ++i) {
      // The paragraph index doubles as the index in this collection, so the collection must keep
      // the order of the model's paragraphs.
      TdxSimpleParagraph& paragraph = ApiCast<TdxNativeParagraph>(GetItem(i).Get()).InnerParagraph();
      // Numbering from an earlier list comes off first, even when it is the same list, and then
      // list and level are set together.
      if (paragraph.IsInList()) pieceTable.RemoveNumberingFromParagraph(paragraph);
      pieceTable.AddNumberingListToParagraph(paragraph, AListIndex, ALevelIndex);
    }
  });
}

void TdxNativeParagraphCollection::AddParagraphToList(const IzaDiveDizuParagraph* AParagraph,
                                                      const IzaDiveDizuNumberingList* AList, int32_t ALevelIndex) {
  AddParagraphsToList(RangeOf(AParagraph).Get(), AList, ALevelIndex);
}

void TdxNativeParagraphCollection::AddParagraphToList(const IzaDiveDizuParagraph* AParagraph,
                                                      int32_t ANumberingListIndex, int32_t ALevelIndex) {
  TdxNativeSubDocument::CheckValid(FDocument);
  // With three lists the indexes 0 to 2 pass, while -1 and 3 raise. This takes the place of the
  // lookup in the other overload, since the core routine uses the index as it is.
  if (ANumberingListIndex < 0 || ANumberingListIndex >= FDocument->GetDocumentModel()->GetNumberingLists().Count())
    ThrowArgumentOutOfRange();
  const TdxApiRef<IzaDiveDizuDocumentRange> range = RangeOf(AParagraph);
  // RangeOf asks the paragraph's own sub-document, which need not be this one, so the range is
  // checked before paragraph indexes are worked out from it.
  FDocument->CheckDocumentRange(range.Get());
  AddParagraphsToListCore(range.Get(), ANumberingListIndex, ALevelIndex);
}

void TdxNativeParagraphCollection::RemoveNumberingFromParagraphs(const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxParagraphRange paragraphs = FDocument->CalculateParagraphsRange(ARange);
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    for (int32_t i = paragraphs.FStart; i <= paragraphs.FEnd; ++i) {
      TdxSimpleParagraph& paragraph = ApiCast<TdxNativeParagraph>(GetItem(i).Get()).InnerParagraph();
      // Paragraphs outside a list are passed over, so the range may mix both kinds.
      if (paragraph.IsInList()) pieceTable.RemoveNumberingFromParagraph(paragraph);
    }
  });
}

void TdxNativeParagraphCollection::RemoveNumberingFromParagraph(const IzaDiveDizuParagraph* AParagraph) {
  RemoveNumberingFromParagraphs(RangeOf(AParagraph).Get());
}
