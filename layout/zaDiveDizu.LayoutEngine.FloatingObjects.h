#pragma once

// The floating objects and paragraph frames placed on the page being formatted, and the
// horizontal position controller that flows a row's text into the free intervals they
// leave (text areas). Objects enter when the rows controller places their anchor and
// leave when the page is complete or content from their anchor on is laid out again.

#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "layout/zaDiveDizu.LayoutEngine.TextAreas.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TdxFloatingObjectAnchorRun;
class TdxFloatingObjectBox;
class TdxParagraphFrameBox;
class TdxSimpleParagraph;

using TdxFloatingObjectBoxes = std::vector<TdxFloatingObjectBox*>;
using TdxParagraphFrameBoxes = std::vector<TdxParagraphFrameBox*>;

class TdxFloatingObjectsLayout {
public:
  // Wrapped objects go into the items by Y; others to the back or the front of the text.
  void Add(TdxFloatingObjectAnchorRun* AObjectAnchorRun, TdxFloatingObjectBox* AFloatingObject);
  bool ContainsRun(const TdxFloatingObjectAnchorRun* AObjectAnchorRun) const {
    return FObjectsTable.contains(AObjectAnchorRun);
  }
  TdxFloatingObjectBox* GetFloatingObject(const TdxFloatingObjectAnchorRun* AObjectAnchorRun) const;
  TdxFloatingObjectAnchorRun* GetAnchorRun(const TdxFloatingObjectBox* ABox) const;
  // The wrapped, front and back objects of the story, in this order.
  TdxFloatingObjectBoxes GetFloatingObjects(const TdxCustomPieceTable* APieceTable) const;
  // Every object whose extended bounds meet ABounds; a flat rectangle is made one unit high.
  TdxFloatingObjectBoxes GetAllObjectsInRectangle(TdxRect& ABounds) const;
  // The wrapped objects that meet ABounds, by X.
  TdxFloatingObjectBoxes GetObjectsInRectangle(const TdxRect& ABounds) const;
  void MoveFloatingObjectsVertically(int32_t ADeltaY, const TdxCustomPieceTable* APieceTable) const;
  // Objects anchored at or after ARunIndex leave the layout and lose their lock.
  void ClearFloatingObjects(int32_t ARunIndex);
  // Objects anchored at or after ARunIndex that did not restart formatting leave the layout,
  // so that the row their anchor moves to places them again; true when any left.
  bool RollbackFloatingObjects(int32_t ARunIndex);
  void Clear();
  // Cuts the object's extended bounds (and the sides text may not take) out of AResult.
  void ProcessFloatingObject(TdxFloatingObjectBox& AFloatingObject, TdxFloatingObjectBoxes& AProcessedObjects,
                             const TdxRect& AInitialBounds, TdxTextAreaCollectionEx& AResult) const;
  bool IsEmpty() const { return FRuns.empty(); }

  TdxFloatingObjectBoxList& Items() { return FItems; }
  TdxFloatingObjectBoxList& ForegroundItems() { return FForegroundItems; }
  TdxFloatingObjectBoxList& BackgroundItems() { return FBackgroundItems; }
  const std::vector<TdxFloatingObjectAnchorRun*>& Runs() const { return FRuns; }

private:
  void ClearFloatingObjects(int32_t ARunIndex, TdxFloatingObjectBoxList& AObjects, bool AKeepRestarted);

  TdxFloatingObjectBoxList FItems;
  TdxFloatingObjectBoxList FForegroundItems;
  TdxFloatingObjectBoxList FBackgroundItems;
  std::vector<TdxFloatingObjectAnchorRun*> FRuns;
  std::unordered_map<const TdxFloatingObjectAnchorRun*, TdxFloatingObjectBox*> FObjectsTable;
  std::unordered_map<const TdxFloatingObjectBox*, TdxFloatingObjectAnchorRun*> FObjectToRunMapTable;
};

class TdxParagraphFramesLayout {
public:
  void AddParagraphFrameBox(TdxParagraphFrameBox* ABox);
  void Clear() { FItems.Clear(); }
  // A frame of the paragraph's story spans the paragraph.
  bool ContainsParagraph(const TdxSimpleParagraph& AParagraph) const;
  TdxParagraphFrameBox* GetFloatingObject(const TdxSimpleParagraph& AParagraph) const;
  TdxParagraphFrameBoxes GetObjectsInRectangle(const TdxRect& ABounds) const;
  void ClearParagraphFrames(int32_t ARunIndex);
  // With text wrap None a frame takes no room; NotBeside clears the band between its neighbours.
  void ProcessParagraphFrame(TdxParagraphFrameBox& AParagraphFrame, TdxParagraphFrameBoxes& AProcessedObjects,
                             const TdxRect& AInitialBounds, TdxTextAreaCollectionEx& AResult) const;
  bool IsEmpty() const { return FItems.IsEmpty(); }
  TdxParagraphFrameBoxList& Items() { return FItems; }

private:
  TdxParagraphFrameBoxList FItems;
};

// The text areas of the current row and the area the position is in.
class TdxFloatingObjectsCurrentHorizontalPositionController : public TdxCurrentHorizontalPositionController {
public:
  explicit TdxFloatingObjectsCurrentHorizontalPositionController(TdxRowsController& ARowsController,
                                                                 int32_t APosition = 0);

  void IncrementCurrentHorizontalPosition(int32_t ADelta) override;
  void RollbackCurrentHorizontalPositionTo(int32_t AValue) override;
  void SetCurrentRowInitialHorizontalPosition() override;
  void OnCurrentRowHeightChanged(bool AKeepTextAreas) override;
  TdxRect CalculateBoxBounds(const TdxBoxInfo& ABoxInfo, const TdxBoxBase& ABox) override;
  TdxCanFitCurrentRowToColumnResult CanFitCurrentRowToColumn(int32_t ANewRowHeight) override;
  bool CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const override;
  bool CanFitNumberingListBoxToCurrentRow(const TdxSize& ABoxSize) const override;
  int32_t GetMaxBoxWidth() const override;
  void SetCurrentHorizontalPosition(int32_t AValue) override;
  void OnCurrentRowFinished() override;
  int32_t MoveCurrentRowDownToFitTable(int32_t ATableWidth, int32_t ATableTop) override;
  TdxTextArea GetTextAreaForTable() const override;
  bool AdvanceHorizontalPositionToNextTextArea() override;
  virtual bool ShouldBeMovedToNextTextArea(const TdxBoxBase& ABox) const;
  // Moves the current row down the column to the first place where a text area holds
  // AWidth; false, with the row unchanged, when objects do not narrow the row, AWidth
  // exceeds the row or the column has no such place.
  bool MoveCurrentRowDownToFitWidth(int32_t AWidth);

  const TdxTextAreaList& TextAreas() const { return FTextAreas; }
  int32_t CurrentTextAreaIndex() const { return FCurrentTextAreaIndex; }
  // The free intervals of ABounds around the frames, objects and tables placed on the page
  // (their bounds with the distances from text), each list sorted by X.
  TdxTextAreaList CalculateTextAreas(const TdxParagraphFrameBoxes& AParagraphFrameItems,
                                     const TdxFloatingObjectBoxes& AFloatingObjectItems, const TdxRect& ABounds,
                                     const std::vector<TdxRect>& APlacedTables = {}) const;

private:
  // The free intervals of ABounds around everything the page holds there; tables placed on
  // the page leave the text of table cells alone.
  TdxTextAreaList CalculateTextAreasAround(const TdxRect& ABounds) const;
  // Whether the areas changed.
  bool DoCurrentRowHeightChanged(int32_t AHeight, const TdxRect& ARowBounds, bool AIgnoreFloatingObjects,
                                 bool AKeepTextAreas);
  // The first area from AIndex on that is wider than its text offset (else the last) and where text starts in it.
  std::pair<int32_t, int32_t> GetAvailableTextAreaInitialPosition(int32_t AIndex) const;
  int32_t GetTextOffset(const TdxTextArea& AArea) const;
  void UpdateCurrentTextAreaIndex();
  bool FitsInArea(int32_t AIndex, int32_t AWidth) const;
  void AddBoxRanges();

  TdxTextAreaList FTextAreas;
  int32_t FCurrentTextAreaIndex = 0;
  int32_t FMaxRowHeight = -1;
  int32_t FMinLeftArea;
  int32_t FMinArea;
};
