#pragma once

// Finishes the drag of a floating object: re-anchors it to the paragraph under its new
// top-left corner and sets its offsets so that it stays where it was dropped.
// It reaches the active view's layout, so it lives above the view, with the mouse.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <cstdint>
#include <memory>

class IzaDiveDizuControl;
class TdxDocumentModel;
class TdxFloatingObjectAnchorRun;
class TdxFloatingObjectAnchorRunMovedHistoryItem;
class TdxPage;
class TdxPieceTable;
class TzaDiveDizuHitTestResult;
struct TdxFloatingObjectTargetPlacementInfo;

class TdxFloatingObjectLayoutModifier {
public:
  TdxFloatingObjectLayoutModifier(IzaDiveDizuControl* AControl, int32_t AFloatingObjectAnchorRunIndex,
                                  TdxFloatingObjectAnchorRun* ARun);
  virtual ~TdxFloatingObjectLayoutModifier();

  // APhysicalPoint: the object's new top-left corner in view coordinates.
  void Commit(const TdxPoint& APhysicalPoint);

  void SetOldTopLeftCorner(const TdxPoint& AValue) { FOldTopLeftCorner = AValue; }
  void SetCurrentTopLeftCorner(const TdxPoint& AValue) { FCurrentTopLeftCorner = AValue; }
  void SetMinAffectedRunIndex(int32_t AValue) { FMinAffectedRunIndex = AValue; }
  TdxDocumentModel& GetDocumentModel() const;
  TdxPieceTable& GetActivePieceTable() const;

protected:
  virtual void CommitCore(const TdxPoint& APhysicalPoint);
  // Whether the object could be anchored at the position.
  bool CommitCore(int32_t ALogPositionStart);
  int32_t CalculateLogPosition(const TdxPoint& APhysicalPoint);
  TdxFloatingObjectAnchorRun& Run() const { return *FRun; }
  const TzaDiveDizuHitTestResult* CurrentHitTestResult() const { return FCurrentHitTestResult.get(); }

private:
  bool IsPageContainsLogPosition(const TdxPage& APage, int32_t ALogPosition) const;
  int32_t CalculatePageStartLogPosition(const TdxPage& APage) const;
  int32_t AnchorLogPosition() const;
  std::unique_ptr<TdxFloatingObjectAnchorRunMovedHistoryItem> CreateChangeParagraphIndexAndRunIndexHistoryItem(
      int32_t ALogPositionStart);
  void DropInsideParagraph();
  bool DropBetweenParagraphs(std::unique_ptr<TdxFloatingObjectAnchorRunMovedHistoryItem> AItem, int32_t ALogPosition);
  bool IsOnHitPage(int32_t ALogPosition, int32_t& ARowTop) const;
  TdxFloatingObjectTargetPlacementInfo CreateTargetPlacementInfo(int32_t AOriginX, int32_t AOriginY) const;
  bool ResetHorizontalPositionAlignment();
  bool ResetVerticalPositionAlignment(int32_t ALogPosition);
  int32_t ToModelUnits(int32_t ALayoutUnits) const;

  IzaDiveDizuControl* FControl;
  TdxFloatingObjectAnchorRun* FRun;
  int32_t FFloatingObjectAnchorRunIndex;
  TdxReference<TdxPageViewInfo> FPageViewInfo;
  std::unique_ptr<TzaDiveDizuHitTestResult> FCurrentHitTestResult;
  TdxPoint FCurrentTopLeftCorner;
  TdxPoint FOldTopLeftCorner;
  int32_t FMinAffectedRunIndex = 0;
};
