#pragma once

// The undo items of floating-object anchor runs: inserting an anchor and moving it
// to another place in its story.

#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include <cstdint>
#include <memory>

// The same run (and so its floating object, its properties and content, to which
// later undo items refer) goes in at every redo.
class TdxFloatingObjectAnchorRunInsertedHistoryItem : public TdxKeptRunInsertedHistoryItem {
public:
  using TdxKeptRunInsertedHistoryItem::TdxKeptRunInsertedHistoryItem;

protected:
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxSimpleParagraph* AParagraph) override;
  void AfterInsertRun(TdxTextRunBase& ARun) override;
};

// Moves the anchor run at FRunIndex of paragraph FParagraphIndex so that it stands
// before the run that was at FNewRunIndex, in paragraph FNewParagraphIndex.
class TdxFloatingObjectAnchorRunMovedHistoryItem : public TdxTextRunInsertedBaseHistoryItem {
public:
  using TdxTextRunInsertedBaseHistoryItem::TdxTextRunInsertedBaseHistoryItem;
  int32_t FNewRunIndex = -1;
  int32_t FNewParagraphIndex = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  // Where the run goes once it is out: a later index has moved down by one.
  int32_t TargetRunIndex() const { return FNewRunIndex >= FRunIndex ? FNewRunIndex - 1 : FNewRunIndex; }
  void MoveRun(int32_t AFromParagraph, int32_t AFromRun, int32_t AToParagraph, int32_t AToRun, int32_t ARemovedId,
               int32_t AInsertedId);

  int32_t FNotificationId1 = 0;
  int32_t FNotificationId2 = 0;
};
