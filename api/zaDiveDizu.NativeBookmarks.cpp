/*
 * Keeps a list of bookmark objects in step with the bookmarks of one story's piece table.
 * PopulateBookmarks builds the list in model order, and from then on the handlers set by
 * SubscribeEvents insert or delete at the index the model reports, so both sides share the same
 * indexes. Creating and removing go to the piece table, and the list follows through those events.
 * CreateBookmark also learns the new index that way, so it can answer the new bookmark only while
 * the handlers are attached.
 */
#include "api/zaDiveDizu.NativeBookmarks.h"

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <iterator>

namespace {

// Spaces and control characters off both ends.
std::u16string TrimName(const std::u16string& AName) {
  // Takes in everything up to U+0020, so tabs and line breaks are cut as well, while a no-break
  // space (U+00A0) stays.
  const auto isBlank = [](char16_t AChar) { return AChar <= u' '; };
  const auto first = std::find_if_not(AName.begin(), AName.end(), isBlank);
  // The backward search stops at first. For a name of blanks only, both iterators meet at the end
  // and the result is empty rather than an inverted range; " ab " gives positions 1 to 3, which is
  // "ab".
  const auto last = std::find_if_not(AName.rbegin(), std::make_reverse_iterator(first), isBlank).base();
  return std::u16string(first, last);
}

}  // namespace

// ---- bookmark ----

TdxNativeBookmark::TdxNativeBookmark(TdxNativeSubDocument* ADocument, TdxBookmark* ABookmark)
    : TdxNativeObjectWrapper(szaDiveDizuExceptionUseDeletedBookmarkError), FDocument(ADocument),
      FBookmark(ABookmark) {}

// The model owns the bookmark and may delete it while this object is still held. Going through
// here raises the deleted-bookmark error instead of reading a dead pointer.
TdxBookmark& TdxNativeBookmark::InnerBookmark() const {
  CheckValid();
  return *FBookmark;
}

std::u16string TdxNativeBookmark::GetName() const { return InnerBookmark().Name(); }

// Reads the positions from the model on each call, so a range obtained earlier need not match a
// later one. Both the bookmark and its document must still be valid.
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeBookmark::GetRange() const {
  TdxBookmark& bookmark = InnerBookmark();
  TdxNativeSubDocument::CheckValid(FDocument);
  return FDocument->CreateNativeRange(bookmark.StartPosition(), bookmark.EndPosition());
}

// ---- collection ----

TdxApiRef<IzaDiveDizuBookmark> TdxNativeBookmarkCollection::CreateWrapper(int32_t AIndex) {
  TdxBookmark* bookmark = FDocument->GetPieceTable()->Bookmarks().GetItem(AIndex);
  return MakeApiRef<IzaDiveDizuBookmark>(new TdxNativeBookmark(FDocument, bookmark));
}

// Clearing first makes a repeated call rebuild the list instead of doubling it. Adding in model
// order makes list index i stand for model bookmark i, which the event handlers depend on.
void TdxNativeBookmarkCollection::PopulateBookmarks() {
  TdxNativeSubDocument::CheckValid(FDocument);
  Clear();
  const int32_t count = FDocument->GetPieceTable()->Bookmarks().GetCount();
  for (int32_t i = 0; i < count; ++i) Add(CreateWrapper(i));
}

// The guard matters: a second registration would insert every new bookmark twice and overwrite the
// tokens needed to detach the first pair. The handlers capture this, so they must be detached
// before the collection goes away.
void TdxNativeBookmarkCollection::SubscribeEvents() {
  if (FSubscribed) return;
  TdxBookmarkCollection& bookmarks = FDocument->GetPieceTable()->Bookmarks();
  FInsertedToken = bookmarks.OnInserted().Add(
      [this](void*, const TdxDocumentIntervalEventArgs& AArgs) { OnBookmarkInserted(AArgs.Index()); });
  FRemovedToken = bookmarks.OnRemoved().Add(
      [this](void*, const TdxDocumentIntervalEventArgs& AArgs) { InvalidateAndDelete(AArgs.Index()); });
  FSubscribed = true;
}

void TdxNativeBookmarkCollection::UnsubscribeEvents() {
  if (!FSubscribed) return;
  TdxBookmarkCollection& bookmarks = FDocument->GetPieceTable()->Bookmarks();
  bookmarks.OnInserted().Remove(FInsertedToken);
  bookmarks.OnRemoved().Remove(FRemovedToken);
  FSubscribed = false;
}

void TdxNativeBookmarkCollection::OnBookmarkInserted(int32_t AIndex) {
  InsertOrAppend(AIndex, CreateWrapper(AIndex));
  // Read by CreateBookmark as soon as the model call returns.
  FLastInsertedBookmarkIndex = AIndex;
}

// Searches from the front without regard to letter case. Where "Intro" and "INTRO" both exist, the
// one with the lower index is returned.
TdxApiRef<IzaDiveDizuBookmark> TdxNativeBookmarkCollection::GetItem(const std::u16string& AName) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TdxApiRef<IzaDiveDizuBookmark> item = GetItem(i);
    if (InvariantSameText(item->GetName(), AName)) return item;
  }
  return {};
}

TdxApiRef<IzaDiveDizuReadOnlyBookmarkCollection> TdxNativeBookmarkCollection::Get(
    const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentRange& range = FDocument->CheckDocumentRange(ARange);
  TdxReference<TdxNativeBookmarkCollection> result(new TdxNativeBookmarkCollection(FDocument));
  for (int32_t i = 0; i < GetCount(); ++i) {
    TdxApiRef<IzaDiveDizuBookmark> item = GetItem(i);
    // Only the start of the bookmark counts. For a range from 5 to 10, a bookmark from 8 to 20 is
    // taken, while those from 2 to 7 and from 10 to 12 are not.
    if (range.Contains(item->GetRange()->GetStart().Get())) result->Add(item);
  }
  return TdxApiRef<IzaDiveDizuReadOnlyBookmarkCollection>(result.Get());
}

TdxApiRef<IzaDiveDizuBookmark> TdxNativeBookmarkCollection::CreateBookmark(const IzaDiveDizuDocumentRange* ARange,
                                                                           const std::u16string& AName) {
  return CreateBookmark(ApiCast<const TdxNativeDocumentRange>(ARange).GetNormalizedStart().Get(), ARange->GetLength(),
                        AName);
}

// A name may not repeat in the active story, nor in the story the bookmark goes into
// when that is another one.
TdxApiRef<IzaDiveDizuBookmark> TdxNativeBookmarkCollection::CreateBookmark(const IzaDiveDizuDocumentPosition* AStart,
                                                                           int32_t ALength,
                                                                           const std::u16string& AName) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentPosition& start = FDocument->CheckDocumentPosition(AStart);
  // Trimmed before the duplicate test, so " intro " is refused when "intro" is already there.
  const std::u16string name = TrimName(AName);
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  const TdxPieceTable& active = *FDocument->GetDocumentModel()->GetActivePieceTable();
  if (pieceTable.Bookmarks().FindByName(name) || active.Bookmarks().FindByName(name))
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionDuplicateBookmark));
  // Cleared first so that an index left by an earlier insertion cannot pass for the result of this
  // one.
  FLastInsertedBookmarkIndex = -1;
  pieceTable.CreateBookmark(FDocument->NormalizeLogPosition(start.GetLogPosition()), ALength, name);
  // Still -1 means that no insertion was reported, and the answer is empty. Otherwise the handler
  // has already put the new object at that index.
  return FLastInsertedBookmarkIndex < 0 ? TdxApiRef<IzaDiveDizuBookmark>() : GetItem(FLastInsertedBookmarkIndex);
}

void TdxNativeBookmarkCollection::SelectBookmark(const IzaDiveDizuBookmark* ABookmark) {
  TdxNativeSubDocument::CheckValid(FDocument);
  // The selection is set by log positions, which would point at unrelated text if another story
  // were the active one.
  if (FDocument->GetPieceTable() != FDocument->GetDocumentModel()->GetActivePieceTable())
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionSelectBookmarkError));
  const TdxApiRef<IzaDiveDizuDocumentRange> range = ApiCast<const TdxNativeBookmark>(ABookmark).GetRange();
  FDocument->CheckDocumentRange(range.Get());
  FDocument->SetSelectionCore(range->GetStart()->GetLogPosition(), range->GetEnd()->GetLogPosition(), false);
}

// The given bookmark itself: another of the same name in another letter case stays.
void TdxNativeBookmarkCollection::RemoveBookmark(const IzaDiveDizuBookmark* ABookmark) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxBookmark& bookmark = ApiCast<const TdxNativeBookmark>(ABookmark).InnerBookmark();
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  // Looked up by address and not by name. A bookmark from another story is not found, and nothing
  // is deleted.
  const int32_t index = pieceTable.Bookmarks().IndexOf(&bookmark);
  // The list is not touched here: the removal event takes the object out. Deleting it here too
  // would remove its neighbour. The bookmark reference must not be used after this call.
  if (index >= 0) pieceTable.DeleteBookmark(index);
}
