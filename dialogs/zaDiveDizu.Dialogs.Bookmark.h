#pragma once

// The bookmark dialog's engine half: the bookmarks of every story, listed by the
// user's collation or in document order, and the add, delete and go-to steps that run
// the bookmark commands on the control (each an undo step of its own).

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"

// Orders bookmarks by name with the locale's case-sensitive collation, so that the
// lower and upper case of a letter sort together.
class TdxBookmarkNameComparer {
public:
  // Negative when the first name sorts first.
  static int32_t Compare(const TdxString& AFirst, const TdxString& ASecond);
  bool operator()(const TdxBookmark* AFirst, const TdxBookmark* ASecond) const {
    return Compare(AFirst->Name(), ASecond->Name()) < 0;
  }
};

// AText without the control characters and spaces at either end, as names and
// addresses typed into the dialogs are read.
TdxString TrimDialogText(const TdxString& AText);

// The bookmarks of all stories of AModel (hidden ones only on request), in story order.
TdxBookmarkList GetDocumentBookmarks(const TdxDocumentModel& AModel, bool AIncludeHidden);
// AList sorted with the bookmark name comparer.
TdxBookmarkList SortBookmarksByName(TdxBookmarkList AList);

class TdxBookmarkFormController : public TdxFormController {
public:
  explicit TdxBookmarkFormController(const TdxBookmarkFormControllerParameters& AParameters);

  const TdxBookmarkFormControllerParameters& ControllerParameters() const { return FParameters; }
  IzaDiveDizuControl* Control() const { return FControl; }

  TdxBookmarkList GetBookmarks(bool AIncludeHidden) const;
  TdxBookmarkList GetBookmarksSortedByName(bool AIncludeHidden) const;
  TdxBookmarkList GetBookmarksSortedByLocation(bool AIncludeHidden) const { return GetBookmarks(AIncludeHidden); }
  // The name rule on the trimmed name.
  static bool ValidateName(const TdxString& AName);
  // The first of the list with exactly that name; none when absent.
  static TdxBookmark* FindBookmarkByName(const TdxBookmarkList& AList, const TdxString& AName);
  // An existing bookmark of the trimmed name (hidden ones too) is replaced only when
  // AAskToReplace is off or the user answers Yes.
  void CreateBookmark(const TdxString& AName, bool AAskToReplace, void* AParent = nullptr);
  void CreateBookmarkCore(const TdxString& AName);
  void DeleteBookmark(TdxBookmark* ABookmark);
  bool CanSelectBookmark(const TdxBookmark* ABookmark) const;
  void SelectBookmark(TdxBookmark* ABookmark);
  // The bookmark the caret is in, or the nearest one before it (the last one before the first).
  TdxBookmark* GetCurrentBookmark() const;
  // The dialog works on the document directly.
  void ApplyChanges() override {}

private:
  TdxDocumentModel& DocumentModel() const;

  TdxBookmarkFormControllerParameters FParameters;
  IzaDiveDizuControl* FControl;
};
