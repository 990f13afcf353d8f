#pragma once

// Undo items of runs: rewriting the characters of one run in place, and the full
// story's deletion of runs.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The case of one run's text, written over its characters in the text buffer; undo
// writes the original characters back. An empty run is left alone.
class TdxTextRunChangeCaseHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;
  int32_t FRunIndex = -1;
  std::u16string FOriginalText;

  void Execute() override;

protected:
  virtual char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const = 0;
  void UndoCore() override;
  void RedoCore() override;

private:
  TdxTextRunBase& Run() const { return *GetPieceTable()->GetRuns()->GetItem(FRunIndex); }
  void ReportChanged() const;
};

class TdxTextRunMakeUpperCaseHistoryItem : public TdxTextRunChangeCaseHistoryItem {
public:
  using TdxTextRunChangeCaseHistoryItem::TdxTextRunChangeCaseHistoryItem;

protected:
  char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const override;
};

class TdxTextRunMakeLowerCaseHistoryItem : public TdxTextRunChangeCaseHistoryItem {
public:
  using TdxTextRunChangeCaseHistoryItem::TdxTextRunChangeCaseHistoryItem;

protected:
  char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const override;
};

// In an all-caps run every letter shows as a capital, so toggling can only lower them.
class TdxTextRunToggleCaseHistoryItem : public TdxTextRunChangeCaseHistoryItem {
public:
  using TdxTextRunChangeCaseHistoryItem::TdxTextRunChangeCaseHistoryItem;

protected:
  char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const override;
};

class TdxBookmarkBase;
class TdxBookmarkBaseCollection;

// The full story's runs-deleted item. A deletion collapses the ends of bookmarks and
// range permissions that lie in the deleted runs onto its start; the run notifications
// of the undo cannot tell where inside the restored text each end was, so the ends are
// saved before each redo and written back after the undo, to the intervals still in
// the story.
class TdxTextRunsDeletedHistoryItem : public TdxSimpleTextRunsDeletedHistoryItem {
public:
  using TdxSimpleTextRunsDeletedHistoryItem::TdxSimpleTextRunsDeletedHistoryItem;

  // An end that was not saved stays invalid.
  struct TdxBookmarkInfo {
    TdxBookmarkBase* FBookmark = nullptr;
    TdxDocumentModelPosition FStartPosition = TdxDocumentModelPosition::Null();
    TdxDocumentModelPosition FEndPosition = TdxDocumentModelPosition::Null();
  };
  using TdxBookmarkInfoList = std::vector<std::unique_ptr<TdxBookmarkInfo>>;

  const TdxBookmarkInfoList& AffectedBookmarks() const { return FAffectedBookmarks; }
  const TdxBookmarkInfoList& AffectedRangePermissions() const { return FAffectedRangePermissions; }

protected:
  void UndoCore() override;
  void BeforeRedoCore() override;
  void AfterUndoCore() override;

private:
  TdxBookmarkInfoList SaveAffected(const TdxBookmarkBaseCollection& ACollection) const;
  static void FindAgain(const TdxBookmarkBaseCollection& ACollection, const TdxBookmarkInfoList& AInfos);
  static void Restore(const TdxBookmarkInfoList& AInfos);

  TdxBookmarkInfoList FAffectedBookmarks;
  TdxBookmarkInfoList FAffectedRangePermissions;
};
