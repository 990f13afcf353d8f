#pragma once

// From a point of the control to the caret: the place-caret commands (a click, a Shift
// click, the same point after a page scroll) and the scroll commands of the mouse wheel,
// the auto-scroll while dragging and the vertical scroll bar's line steps. None has an
// identifier; the creator sets the point or the offset and executes.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>

class TdxRow;
class TdxScrollByPhysicalHeightCalculator;
class TzaDiveDizuHitTestResult;

class TdxPlaceCaretToPhysicalPointCommand : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPlaceCaretToPhysicalPointCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual void ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHitTestResult);
  // True: the caret uses the previous box's bounds (drawn at the end of the row above).
  virtual bool ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition,
                                  const TzaDiveDizuHitTestResult& AHitTestResult);
  virtual void ChangeSelectionStart(TdxSelection& ASelection, int32_t ALogPosition, int32_t AItemCount,
                                    const TzaDiveDizuHitTestResult& AHitTestResult);
  virtual bool ExtendSelection() const { return false; }
  virtual bool HitTestOnlyInPageClientBounds() const { return true; }
  virtual void ValidateSelection();
  // The page a click remembers: the hit page, or the main story's page under the point.
  int32_t CalculatePreferredPageIndex(const TzaDiveDizuHitTestResult& AHitTestResult);
  // False when nothing was set: the row ends in a paragraph mark or a line break.
  bool SelectToTheEndOfRow(TdxSelection& ASelection, const TdxRow& ARow, bool AExtend);

  const TdxPoint& PhysicalPoint() const { return FPhysicalPoint; }
  void SetPhysicalPoint(const TdxPoint& AValue) { FPhysicalPoint = AValue; }
  bool SuppressClearOutdatedSelectionItems() const { return FSuppressClearOutdatedSelectionItems; }
  void SetSuppressClearOutdatedSelectionItems(bool AValue) { FSuppressClearOutdatedSelectionItems = AValue; }
  bool UpdateCaretX() const { return FUpdateCaretX; }
  void SetUpdateCaretX(bool AValue) { FUpdateCaretX = AValue; }

private:
  std::unique_ptr<TzaDiveDizuHitTestResult> HitTest(TdxPieceTable& APieceTable, TdxDocumentLayoutDetailsLevel ALevel);
  void ChangeSelectionInModel(int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHitTestResult);
  // The clicked column and table cell, kept for vertical movement.
  void UpdateCaretXAndTableCellAnchor();

  TdxPoint FPhysicalPoint;
  bool FSuppressClearOutdatedSelectionItems = false;
  bool FUpdateCaretX = true;
};

// The ordinary click: left of a row's text it takes the whole row.
class TdxPlaceCaretToPhysicalPointCommand2 : public TdxPlaceCaretToPhysicalPointCommand {
public:
  using TdxPlaceCaretToPhysicalPointCommand::TdxPlaceCaretToPhysicalPointCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxPlaceCaretToPhysicalPointCommand2>();
  }
  bool ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition,
                          const TzaDiveDizuHitTestResult& AHitTestResult) override;
};

// A Shift click: the selection's end moves to the point.
class TdxExtendSelectionToPhysicalPointCommand : public TdxPlaceCaretToPhysicalPointCommand {
public:
  using TdxPlaceCaretToPhysicalPointCommand::TdxPlaceCaretToPhysicalPointCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionToPhysicalPointCommand>();
  }
  bool ExtendSelection() const override { return true; }
};

// ---- scrolling ----

// Scrolls the view by signed physical pixels (negative: up) over visible and invisible rows.
class TdxScrollVerticallyByPhysicalOffsetCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual int32_t GetAbsolutePhysicalVerticalOffset() const = 0;
  virtual void GeneratePagesToEnsureScrollingSuccessfully(int64_t) {}
  virtual std::unique_ptr<TdxScrollByPhysicalHeightCalculator> CreateScrollDeltaCalculator(bool AScrollUp);

  bool UpdateScrollBarBeforeExecution() const { return FUpdateScrollBarBeforeExecution; }
  void SetUpdateScrollBarBeforeExecution(bool AValue) { FUpdateScrollBarBeforeExecution = AValue; }
  bool ExecutedSuccessfully() const { return FExecutedSuccessfully; }

private:
  bool FUpdateScrollBarBeforeExecution = true;
  bool FExecutedSuccessfully = false;
};

// The auto-scroll while dragging and the scroll bar's line steps.
class TdxScrollVerticallyByPhysicalOffsetCommand : public TdxScrollVerticallyByPhysicalOffsetCommandBase {
public:
  explicit TdxScrollVerticallyByPhysicalOffsetCommand(IzaDiveDizuControl* AControl);
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxScrollVerticallyByPhysicalOffsetCommand>();
  }
  int32_t GetAbsolutePhysicalVerticalOffset() const override { return FPhysicalOffset; }
  int32_t PhysicalOffset() const { return FPhysicalOffset; }
  void SetPhysicalOffset(int32_t AValue) { FPhysicalOffset = AValue; }

  // Runs a line step for the scroll bar: the bar is not brought up to date first.
  static void ScrollLineUpDown(IzaDiveDizuControl& AControl, int32_t AOffset);

private:
  int32_t FPhysicalOffset;
};

// For the vertical ensure-visible command: lays out the pages the scroll reaches first.
class TdxScrollVerticallyByPhysicalOffsetEnsurePageGenerationCommand : public TdxScrollVerticallyByPhysicalOffsetCommand {
public:
  using TdxScrollVerticallyByPhysicalOffsetCommand::TdxScrollVerticallyByPhysicalOffsetCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxScrollVerticallyByPhysicalOffsetEnsurePageGenerationCommand>();
  }
  void GeneratePagesToEnsureScrollingSuccessfully(int64_t ADelta) override;
};

// The mouse wheel: a logical distance, scaled by the view's zoom.
class TdxScrollVerticallyByLogicalOffsetCommand : public TdxScrollVerticallyByPhysicalOffsetCommandBase {
public:
  explicit TdxScrollVerticallyByLogicalOffsetCommand(IzaDiveDizuControl* AControl);
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxScrollVerticallyByLogicalOffsetCommand>();
  }
  int32_t GetAbsolutePhysicalVerticalOffset() const override;
  int32_t LogicalOffset() const { return FLogicalOffset; }
  void SetLogicalOffset(int32_t AValue) { FLogicalOffset = AValue; }

private:
  int32_t FLogicalOffset;
};

class TdxScrollHorizontallyByPhysicalOffsetCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxScrollHorizontallyByPhysicalOffsetCommand(IzaDiveDizuControl* AControl);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxScrollHorizontallyByPhysicalOffsetCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  int32_t PhysicalOffset() const { return FPhysicalOffset; }
  void SetPhysicalOffset(int32_t AValue) { FPhysicalOffset = AValue; }
  bool ExecutedSuccessfully() const { return FExecutedSuccessfully; }

private:
  int32_t FPhysicalOffset;
  bool FExecutedSuccessfully = false;
};
