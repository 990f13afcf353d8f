#pragma once

// The undo items that add and take out bookmarks, and the base of those that add or
// remove any interval over a position and a length.

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include <memory>

class TdxBookmarkBaseHistoryItem : public TzaDiveDizuHistoryItem {
public:
  explicit TdxBookmarkBaseHistoryItem(TdxPieceTable* APieceTable);
  TdxPieceTable* GetPieceTable() const;

protected:
  // Redraw, secondary layout and content changed over the runs; nothing for -1 (no
  // interval changed).
  void ReportChanges(int32_t AStartRunIndex, int32_t AEndRunIndex) const;
  void ReportChanges(const TdxRunInfo* ARunInfo) const;
};

class TdxInsertDocumentIntervalHistoryItem : public TdxBookmarkBaseHistoryItem {
public:
  using TdxBookmarkBaseHistoryItem::TdxBookmarkBaseHistoryItem;
  int32_t Position() const { return FPosition; }
  void SetPosition(int32_t AValue) { FPosition = AValue; }
  int32_t Length() const { return FLength; }
  void SetLength(int32_t AValue) { FLength = AValue; }
  int32_t IndexToInsert() const { return FIndexToInsert; }
  void SetIndexToInsert(int32_t AValue) { FIndexToInsert = AValue; }

protected:
  // The range clamped to the story's end.
  int32_t ClampedStart() const;
  int32_t ClampedEnd() const;

  int32_t FLength = 0;
  int32_t FPosition = 0;
  int32_t FIndexToInsert = -1;
};

// Makes its interval at the first execution and owns it while it is out of the story.
class TdxInsertBookmarkBaseHistoryItem : public TdxInsertDocumentIntervalHistoryItem {
public:
  using TdxInsertDocumentIntervalHistoryItem::TdxInsertDocumentIntervalHistoryItem;
  void Execute() override;
  TdxBookmarkBase* Bookmark() const { return FBookmark; }

protected:
  // An empty interval may not expand.
  virtual void ExecuteCore();
  virtual std::unique_ptr<TdxBookmarkBase> CreateBookmark(int32_t AStart, int32_t AEnd) = 0;
  virtual TdxBookmarkBaseCollection& GetBookmarkCollection() const = 0;
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxBookmarkBase* FBookmark = nullptr;
  std::unique_ptr<TdxBookmarkBase> FOwnedBookmark;
};

class TdxInsertBookmarkHistoryItem : public TdxInsertBookmarkBaseHistoryItem {
public:
  using TdxInsertBookmarkBaseHistoryItem::TdxInsertBookmarkBaseHistoryItem;
  const TdxString& BookmarkName() const { return FBookmarkName; }
  void SetBookmarkName(const TdxString& AValue) { FBookmarkName = AValue; }
  void SetForceUpdateInterval(bool AValue) { FForceUpdateInterval = AValue; }

protected:
  std::unique_ptr<TdxBookmarkBase> CreateBookmark(int32_t AStart, int32_t AEnd) override;
  TdxBookmarkBaseCollection& GetBookmarkCollection() const override;

private:
  TdxString FBookmarkName;
  bool FForceUpdateInterval = false;
};

// Keeps the bookmark it took out until the undo puts it back at its index.
class TdxDeleteBookmarkBaseHistoryItem : public TdxBookmarkBaseHistoryItem {
public:
  using TdxBookmarkBaseHistoryItem::TdxBookmarkBaseHistoryItem;
  int32_t DeletedBookmarkIndex() const { return FDeletedBookmarkIndex; }
  void SetDeletedBookmarkIndex(int32_t AValue) { FDeletedBookmarkIndex = AValue; }

protected:
  virtual TdxBookmarkBaseCollection& GetBookmarkCollection() const = 0;
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxDocumentInterval> FDeletedBookmark;
  int32_t FDeletedBookmarkIndex = -1;
};

class TdxDeleteBookmarkHistoryItem : public TdxDeleteBookmarkBaseHistoryItem {
public:
  using TdxDeleteBookmarkBaseHistoryItem::TdxDeleteBookmarkBaseHistoryItem;

protected:
  TdxBookmarkBaseCollection& GetBookmarkCollection() const override;
};
