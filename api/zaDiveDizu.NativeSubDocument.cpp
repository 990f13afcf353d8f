/*
 * Builds the wrapper collections of one story, fills them from its piece table and keeps them in
 * step with the model through event subscriptions. The base's Initialize and Finalize drive the
 * cycle: collections are created, filled and subscribed, and later unsubscribed before they are
 * released. The paragraph and field lists mirror the model's lists index for index, which lets the
 * event handlers work from a bare index. When the document is replaced as a whole, the main story
 * drops its collections and builds new ones. Unit conversions go through two cached converters
 * that OnUnitsChanged has to set first.
 */
#include "api/zaDiveDizu.NativeSubDocument.h"

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cmath>

namespace {

template <class TInterface, class TList>
TdxApiRef<TInterface> AsInterface(const TdxReference<TList>& AList) {
  return TdxApiRef<TInterface>(AList.Get());
}

// The arguments are taken and passed on by value, which suits the pointer and the flag handed in
// below; a reference parameter would receive a copy.
template <class T, class... TArgs>
TdxReference<T> MakeList(TArgs... AArgs) {
  return TdxReference<T>(new T(AArgs...));
}

}  // namespace

// The teardown stands here and not in the base's destructor, because there the virtual calls would
// no longer reach this class's overrides. Finalize goes first: it unsubscribes through FBookmarks
// and FTables, which DestroyApiObjects then releases.
TdxNativeSubDocument::~TdxNativeSubDocument() {
  Finalize();
  DestroyApiObjects();
}

// Tests the pointer only, not IsValid. For a real document it also puts the pending typed text in,
// so callers that read a model object straight afterwards see what the user typed.
void TdxNativeSubDocument::CheckValid(const TdxNativeSubDocument* ADocument) {
  if (!ADocument)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionUseInvalidDocument));
  ADocument->InsertPendingText();
}

// The order matters: Finalize needs the old collections to unsubscribe, and Initialize fills and
// subscribes the new ones. The unit converters are left as they were, since the unit does not
// change here.
void TdxNativeSubDocument::Invalidate() {
  Finalize();
  DestroyApiObjects();
  CreateApiObjects();
  Initialize();
}

// ---- collections ----

void TdxNativeSubDocument::CreateApiObjects() {
  FParagraphs = MakeList<TdxNativeParagraphCollection>(this);
  FFields = MakeList<TdxNativeFieldCollection>(this);
  FHyperlinks = MakeList<TdxNativeHyperlinkCollection>(this, true);
  FTables = MakeList<TdxNativeTableCollection>(this);
  FBookmarks = MakeList<TdxNativeBookmarkCollection>(this);
  FShapes = MakeList<TdxNativeShapeCollection>(this);
  FImages = MakeList<TdxNativeDocumentImageCollection>(this);
}

// The null checks let this run when the collections were not made or are already gone. Wrappers
// are invalidated before the references are reset, because a program may still hold one after its
// collection has been let go.
void TdxNativeSubDocument::DestroyApiObjects() {
  if (FParagraphs) FParagraphs->InvalidateAll();
  if (FFields) FFields->InvalidateAll();
  if (FHyperlinks) FHyperlinks->InvalidateAll();
  if (FBookmarks) FBookmarks->InvalidateAll();
  if (FTables) FTables->InvalidateAll();
  FParagraphs.Reset();
  FFields.Reset();
  FHyperlinks.Reset();
  FTables.Reset();
  FBookmarks.Reset();
  FShapes.Reset();
  FImages.Reset();
}

// Runs before the events are subscribed, so the lists are complete when the first handler changes
// them. The hyperlink, shape and image collections are not filled here.
void TdxNativeSubDocument::DoInitialize() {
  PopulateParagraphs();
  PopulateFields();
  FTables->PopulateTables();
  FBookmarks->PopulateBookmarks();
}

// Wrapper i stands for model paragraph i. The insert and remove handlers depend on this match, so
// no paragraph may be skipped here.
void TdxNativeSubDocument::PopulateParagraphs() {
  FParagraphs->Clear();
  TdxSimpleParagraphCollection& paragraphs = *GetPieceTable()->GetParagraphs();
  for (int32_t i = 0; i < paragraphs.GetCount(); ++i)
    FParagraphs->Add(MakeApiRef<IzaDiveDizuParagraph>(new TdxNativeParagraph(this, paragraphs.GetItem(i))));
}

void TdxNativeSubDocument::PopulateFields() {
  FFields->Clear();
  TdxFieldCollectionBase& fields = GetPieceTable()->Fields();
  for (int32_t i = 0; i < fields.GetCount(); ++i)
    FFields->Add(MakeApiRef<IzaDiveDizuField>(new TdxNativeField(this, fields.GetItem(i))));
}

// Each subscription is kept as the event's address and the token from Add, the pair that
// DoUnsubscribeInternalAPIEvents needs. The handlers capture a bare this, so they have to be
// removed before the object goes.
void TdxNativeSubDocument::DoSubscribeInternalAPIEvents() {
  TdxCustomInternalAPI& api = GetInternalAPI();
  const auto subscribe = [this](TdxInternalAPIEvent& AEvent, void (TdxNativeSubDocument::*AHandler)(const TdxEventArgs&)) {
    FSubscriptions.emplace_back(&AEvent, AEvent.Add([this, AHandler](void*, const TdxEventArgs& AArgs) {
      (this->*AHandler)(AArgs);
    }));
  };
  subscribe(api.OnParagraphInserted(), &TdxNativeSubDocument::OnParagraphInserted);
  subscribe(api.OnParagraphRemoved(), &TdxNativeSubDocument::OnParagraphRemovedCore);
  // A merge takes one paragraph out of the list, so it is handled just like a removal.
  subscribe(api.OnParagraphMerged(), &TdxNativeSubDocument::OnParagraphRemovedCore);
  subscribe(api.OnFieldInserted(), &TdxNativeSubDocument::OnFieldInserted);
  subscribe(api.OnFieldRemoved(), &TdxNativeSubDocument::OnFieldRemoved);
  // Content set as a whole raises no paragraph events: the main story's lists are
  // rebuilt instead, so that no wrapper is left over a paragraph that is gone.
  if (GetPieceTable() == GetDocumentModel()->GetPieceTable())
    subscribe(api.OnDocumentReplaced(), &TdxNativeSubDocument::OnDocumentReplaced);
  // Bookmarks and tables follow the model with subscriptions of their own, which are closed beside
  // the ones made here.
  FBookmarks->SubscribeEvents();
  FTables->SubscribeEvents();
}

// Invalidate removes and adds again this object's subscriptions, the one now being raised
// included.
void TdxNativeSubDocument::OnDocumentReplaced(const TdxEventArgs&) { Invalidate(); }

void TdxNativeSubDocument::DoUnsubscribeInternalAPIEvents() {
  // The list is cleared after the removal, so that a later Initialize starts with an empty one and
  // no token is removed twice.
  for (const auto& [event, token] : FSubscriptions) event->Remove(token);
  FSubscriptions.clear();
  FBookmarks->UnsubscribeEvents();
  FTables->UnsubscribeEvents();
}

// Relies on the model holding the new paragraph at the given index already when the event comes,
// as the wrapper is built from the paragraph found there.
void TdxNativeSubDocument::OnParagraphInserted(const TdxEventArgs& AArgs) {
  const auto& args = static_cast<const TdxParagraphEventArgs&>(AArgs);
  // The events come from the model's internal API, which serves all its stories; without this test
  // a change in a header would shift the indexes of the main body's list.
  if (args.PieceTable() != GetPieceTable()) return;
  TdxSimpleParagraph* paragraph = GetPieceTable()->GetParagraphs()->GetItem(args.ParagraphIndex());
  FParagraphs->InsertOrAppend(args.ParagraphIndex(), MakeApiRef<IzaDiveDizuParagraph>(new TdxNativeParagraph(this, paragraph)));
}

void TdxNativeSubDocument::OnParagraphRemovedCore(const TdxEventArgs& AArgs) {
  const auto& args = static_cast<const TdxParagraphEventArgs&>(AArgs);
  // An index past the end has no wrapper to remove: with 5 wrappers, index 4 is the last one
  // handled and 5 is ignored.
  if (args.PieceTable() != GetPieceTable() || args.ParagraphIndex() >= FParagraphs->GetCount()) return;
  // The model paragraph still stands: its index is kept for the wrapper's Index.
  ApiCast<TdxNativeParagraph>(FParagraphs->GetItem(args.ParagraphIndex()).Get()).Detach();
  FParagraphs->InvalidateAndDelete(args.ParagraphIndex());
}

void TdxNativeSubDocument::OnFieldInserted(const TdxEventArgs& AArgs) {
  const auto& args = static_cast<const TdxFieldEventArgs&>(AArgs);
  if (args.PieceTable() != GetPieceTable()) return;
  TdxField* field = GetPieceTable()->Fields().GetItem(args.FieldIndex());
  FFields->InsertOrAppend(args.FieldIndex(), MakeApiRef<IzaDiveDizuField>(new TdxNativeField(this, field)));
}

void TdxNativeSubDocument::OnFieldRemoved(const TdxEventArgs& AArgs) {
  const auto& args = static_cast<const TdxFieldEventArgs&>(AArgs);
  if (args.PieceTable() == GetPieceTable()) FFields->InvalidateAndDelete(args.FieldIndex());
}

TdxApiRef<IzaDiveDizuBookmarkCollection> TdxNativeSubDocument::GetBookmarks() {
  return AsInterface<IzaDiveDizuBookmarkCollection>(FBookmarks);
}
TdxApiRef<IzaDiveDizuFieldCollection> TdxNativeSubDocument::GetFields() {
  return AsInterface<IzaDiveDizuFieldCollection>(FFields);
}
TdxApiRef<IzaDiveDizuHyperlinkCollection> TdxNativeSubDocument::GetHyperlinks() {
  return AsInterface<IzaDiveDizuHyperlinkCollection>(FHyperlinks);
}
TdxApiRef<IzaDiveDizuDocumentImageCollection> TdxNativeSubDocument::GetImages() {
  return AsInterface<IzaDiveDizuDocumentImageCollection>(FImages);
}
TdxApiRef<IzaDiveDizuParagraphCollection> TdxNativeSubDocument::GetParagraphs() {
  return AsInterface<IzaDiveDizuParagraphCollection>(FParagraphs);
}
TdxApiRef<IzaDiveDizuShapeCollection> TdxNativeSubDocument::GetShapes() {
  return AsInterface<IzaDiveDizuShapeCollection>(FShapes);
}
TdxApiRef<IzaDiveDizuTableCollection> TdxNativeSubDocument::GetTables() {
  return AsInterface<IzaDiveDizuTableCollection>(FTables);
}

// ---- brackets, units, kind ----

void TdxNativeSubDocument::BeginUpdate() {
  CheckValid(this);
  // The pending text has gone in by now. From here until the lock is released, InsertPendingText
  // does nothing.
  GetDocumentModel()->BeginUpdate();
}

void TdxNativeSubDocument::EndUpdate() {
  CheckValid(this);
  GetDocumentModel()->EndUpdate();
}

// The first matching kind wins; a story of no listed kind raises an exception instead of passing
// for the main body.
TzaDiveDizuSubDocumentType TdxNativeSubDocument::GetSubDocumentType() {
  const TdxPieceTable& pieceTable = *GetPieceTable();
  if (pieceTable.GetIsMain()) return TzaDiveDizuSubDocumentType::Main;
  if (pieceTable.GetIsHeader()) return TzaDiveDizuSubDocumentType::Header;
  if (pieceTable.GetIsFooter()) return TzaDiveDizuSubDocumentType::Footer;
  if (pieceTable.GetIsTextBox()) return TzaDiveDizuSubDocumentType::TextBox;
  throw TdxNotImplementedException();
}

TzaDiveDizuDocumentUnit TdxNativeSubDocument::GetUnit() { return GetServer()->GetMeasurementUnit(); }

// The server tells only its own document object of the change; this one follows at once.
void TdxNativeSubDocument::SetUnit(TzaDiveDizuDocumentUnit AValue) {
  GetServer()->SetMeasurementUnit(AValue);
  OnUnitsChanged();
}

TdxAlphaColor TdxNativeSubDocument::GetPageBackColor() {
  CheckValid(this);
  return GetDocumentModel()->DocumentProperties().GetPageBackColor();
}

void TdxNativeSubDocument::SetPageBackColor(TdxAlphaColor AValue) {
  CheckValid(this);
  // The colour belongs to the document's properties and not to the story, so every sub-document
  // object of one model reads and writes the same value.
  GetDocumentModel()->DocumentProperties().SetPageBackColor(AValue);
}

bool TdxNativeSubDocument::GetShowPageBackground() {
  CheckValid(this);
  return GetDocumentModel()->DocumentProperties().GetDisplayBackgroundShape();
}

void TdxNativeSubDocument::SetShowPageBackground(bool AValue) {
  CheckValid(this);
  GetDocumentModel()->DocumentProperties().SetDisplayBackgroundShape(AValue);
}

void TdxNativeSubDocument::OnUnitsChanged() {
  // The converter is cached, so it has to be picked again whenever the server's unit changes; the
  // points converter stays the same whatever that unit is.
  FUnitConverter = &GetInternalAPI().GetConverter(GetServer()->GetMeasurementUnit());
  FPointsConverter = &GetInternalAPI().GetConverter(TzaDiveDizuDocumentUnit::Point);
}

int32_t TdxNativeSubDocument::UnitsToModelUnits(float AValue) const {
  // Rounds to the nearest whole unit; under the default rounding mode a tie goes to the even
  // number, so 2.5 gives 2 and 3.5 gives 4. A plain cast would cut the fraction off.
  return static_cast<int32_t>(std::nearbyint(FUnitConverter->ToUnits(AValue)));
}
float TdxNativeSubDocument::UnitsToModelUnitsF(float AValue) const { return FUnitConverter->ToUnits(AValue); }
float TdxNativeSubDocument::ModelUnitsToUnits(int32_t AValue) const {
  return FUnitConverter->FromUnits(static_cast<float>(AValue));
}
float TdxNativeSubDocument::ModelUnitsToUnitsF(float AValue) const { return FUnitConverter->FromUnits(AValue); }
float TdxNativeSubDocument::PointsToModelUnitsF(float AValue) const { return FPointsConverter->ToUnits(AValue); }
float TdxNativeSubDocument::ModelUnitsToPointsF(float AValue) const { return FPointsConverter->FromUnits(AValue); }
