/*
 * Supplies the bookmark dialog's logic: trimming, comparing and listing names, and a controller
 * that creates, deletes and selects bookmarks. Changes go through command objects executed on the
 * control, while lists are read from its document model at each call. Sorting follows the current
 * culture, but the search for a namesake compares names exactly, so two names that sort as equal
 * can still be different bookmarks.
 */
#include "dialogs/zaDiveDizu.Dialogs.Bookmark.h"

#include "commands/zaDiveDizu.Commands.Bookmarks.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Culture.h"
#include "platform/Platform.Dialogs.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

// ---- names ----

TdxString TrimDialogText(const TdxString& AText) {
  // Everything up to U+0020 is cut, tabs and line breaks included, but not a no-break space. Text
  // made only of such characters gives an empty string, since both indexes meet. For two spaces,
  // "ab" and one space, first is 2 and last is 4.
  size_t first = 0;
  size_t last = AText.size();
  while (first < last && AText[first] <= u' ') ++first;
  while (last > first && AText[last - 1] <= u' ') --last;
  return AText.substr(first, last - first);
}

namespace {

icu::UnicodeString ToIcu(const TdxString& AText) {
  return icu::UnicodeString(AText.data(), static_cast<int32_t>(AText.size()));
}

// One collator per culture; a collator is not safe across threads, and the dialogs
// run on the user-interface thread only.
icu::Collator* CurrentCollator() {
  static std::string locale;
  static std::unique_ptr<icu::Collator> collator;
  const std::string name = TdxCultureController::CurrentCulture()->Name;
  // The cached collator serves until the culture's name changes. After a failed creation the
  // pointer is null, so the next call tries again.
  if (collator && locale == name) return collator.get();
  UErrorCode status = U_ZERO_ERROR;
  collator.reset(icu::Collator::createInstance(icu::Locale::createCanonical(name.c_str()), status));
  if (U_FAILURE(status)) collator.reset();
  else collator->setStrength(icu::Collator::TERTIARY);
  locale = name;
  return collator.get();
}

}  // namespace

int32_t TdxBookmarkNameComparer::Compare(const TdxString& AFirst, const TdxString& ASecond) {
  if (icu::Collator* collator = CurrentCollator()) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = collator->compare(ToIcu(AFirst), ToIcu(ASecond), status);
    if (U_SUCCESS(status)) return static_cast<int32_t>(result);
  }
  // Reached without a collator or when the comparison fails; it orders by code unit. Callers
  // should rely on the sign only.
  return AFirst.compare(ASecond);
}

// Joins the lists story by story, in the order the model returns them. Entries that are not a
// TdxPieceTable are skipped.
TdxBookmarkList GetDocumentBookmarks(const TdxDocumentModel& AModel, bool AIncludeHidden) {
  TdxBookmarkList result;
  for (TdxCustomPieceTable* story : AModel.GetPieceTables(false))
    if (auto* pieceTable = dynamic_cast<TdxPieceTable*>(story)) {
      const TdxBookmarkList bookmarks = pieceTable->GetBookmarks(AIncludeHidden);
      result.insert(result.end(), bookmarks.begin(), bookmarks.end());
    }
  return result;
}

TdxBookmarkList SortBookmarksByName(TdxBookmarkList AList) {
  // Stable, so names that compare as equal keep their previous order. The list is a copy of
  // pointers, and the caller's own order does not change.
  std::stable_sort(AList.begin(), AList.end(), TdxBookmarkNameComparer());
  return AList;
}

// ---- the controller ----

TdxBookmarkFormController::TdxBookmarkFormController(const TdxBookmarkFormControllerParameters& AParameters)
    : FParameters(AParameters), FControl(AParameters.Control()) {}

TdxDocumentModel& TdxBookmarkFormController::DocumentModel() const {
  return *FControl->GetInnerControl()->GetDocumentModel();
}

TdxBookmarkList TdxBookmarkFormController::GetBookmarks(bool AIncludeHidden) const {
  return GetDocumentBookmarks(DocumentModel(), AIncludeHidden);
}

TdxBookmarkList TdxBookmarkFormController::GetBookmarksSortedByName(bool AIncludeHidden) const {
  return SortBookmarksByName(GetBookmarks(AIncludeHidden));
}

// Judges the text as given. CreateBookmark trims its name, so a caller should trim first to get a
// verdict on the name that will be used.
bool TdxBookmarkFormController::ValidateName(const TdxString& AName) { return TdxBookmark::IsNameValid(AName); }

TdxBookmark* TdxBookmarkFormController::FindBookmarkByName(const TdxBookmarkList& AList, const TdxString& AName) {
  const auto found = std::find_if(AList.begin(), AList.end(), [&](const TdxBookmark* ABookmark) {
    return ABookmark->Name() == AName;
  });
  return found != AList.end() ? *found : nullptr;
}

// The search takes the trimmed name, as the creation does: a name typed with spaces
// around it would otherwise pass by its namesake and make a second bookmark of it.
void TdxBookmarkFormController::CreateBookmark(const TdxString& AName, bool AAskToReplace, void* AParent) {
  const TdxString name = TrimDialogText(AName);
  // Hidden bookmarks are searched too, so a name held by one of them also counts as taken.
  if (TdxBookmark* existing = FindBookmarkByName(GetBookmarks(true), name)) {
    if (AAskToReplace &&
        !GetMessageBox().AskYesNo(GetApplicationTitle(), GetResString(szaDiveDizuExceptionBookmarkCreationFailing),
                                  AParent))
      return;
    // The replacement is one undo step with the new bookmark.
    TdxHistoryTransaction transaction(DocumentModel().History());
    // The old bookmark goes first, so the two do not hold the name together. The pointer must not
    // be used after this.
    DeleteBookmark(existing);
    CreateBookmarkCore(name);
    return;
  }
  CreateBookmarkCore(name);
}

void TdxBookmarkFormController::CreateBookmarkCore(const TdxString& AName) {
  TdxCreateBookmarkCommand(FControl, TrimDialogText(AName)).Execute();
}

void TdxBookmarkFormController::DeleteBookmark(TdxBookmark* ABookmark) {
  TdxDeleteBookmarkCommand(FControl, ABookmark).Execute();
}

bool TdxBookmarkFormController::CanSelectBookmark(const TdxBookmark* ABookmark) const {
  // Only a bookmark in the piece table that holds the selection qualifies; null gives false.
  // SelectBookmark does nothing for the rest.
  return ABookmark && ABookmark->GetPieceTable() == DocumentModel().GetSelection()->PieceTable();
}

void TdxBookmarkFormController::SelectBookmark(TdxBookmark* ABookmark) {
  if (CanSelectBookmark(ABookmark)) TdxSelectBookmarkCommand(FControl, ABookmark).Execute();
}

// Picks the bookmark to preselect for the caret, taken as the selection's end. One counts as
// around the caret when start < caret <= end, and a later start replaces an earlier one. With A at
// 0 to 20 and B at 5 to 10, caret 8 gives B and caret 15 gives A. The result is null only when
// there are no boundaries.
TdxBookmark* TdxBookmarkFormController::GetCurrentBookmark() const {
  const TdxSelection& selection = *DocumentModel().GetSelection();
  const int32_t caret = selection.GetEnd();
  struct TBoundary {
    TdxBookmark* Bookmark;
    bool IsStart;
    int32_t Position;
  };
  // Boundaries are copied out because the search looks back at the previous one and at the last
  // one, which the forward iterator cannot give.
  std::vector<TBoundary> boundaries;
  TdxVisitableDocumentIntervalBoundaryIterator iterator(static_cast<TdxPieceTable*>(selection.PieceTable()), true);
  for (; !iterator.IsDone(); iterator.MoveNext()) {
    const TdxVisitableDocumentIntervalBoundary& boundary = *iterator.InternalGetCurrent();
    boundaries.push_back({static_cast<TdxBookmark*>(boundary.Interval()),
                          boundary.GetOrder() == TdxBookmarkBoundaryOrder::Start, boundary.GetPosition().LogPosition()});
  }
  if (boundaries.empty()) return nullptr;
  TdxBookmark* result = nullptr;
  for (size_t i = 0; i < boundaries.size(); ++i) {
    const TBoundary& boundary = boundaries[i];
    if (!boundary.IsStart) continue;
    if (boundary.Position >= caret) {
      if (result) return result;
      // No bookmark is around the caret, so the boundary before this start decides: with 0 to 3
      // and 10 to 20, caret 5 gives the first. When the very first boundary already lies at or
      // after the caret, the choice wraps to the last one.
      return (i > 0 ? boundaries[i - 1] : boundaries.back()).Bookmark;
    }
    if (boundary.Bookmark->GetEnd() >= caret) result = boundary.Bookmark;
  }
  return result ? result : boundaries.back().Bookmark;
}
