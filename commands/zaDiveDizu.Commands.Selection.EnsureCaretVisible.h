#pragma once

// The commands that scroll the view just enough to bring the caret row into view:
// horizontally, vertically, vertically after a page movement (the new page's first
// row a fixed distance below the view's top) and at the document's end (the rest of the
// last page too). None has an identifier or changes the document; every selection
// command runs them around its change.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <cstdint>
#include <memory>

class TdxCaretPosition;

// What the control's EnsureCaretVisible does through its active view: inside a model
// update only marks it due; with ACheckCaretVisibility a non-empty selection stays
// where it is; otherwise the vertical command runs, then the horizontal one.
void EnsureCaretVisible(IzaDiveDizuControl& AControl, bool ACheckCaretVisibility);

class TdxEnsureCaretVisibleHorizontallyCommand : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEnsureCaretVisibleHorizontallyCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  void ScrollToMakeCaretVisible(const TdxRect& AVisibleBounds, const TdxRect& ACaretBounds);
  // The logical rectangle of the view moved so that the caret sits at two thirds of its width.
  TdxRect CalculateTargetBounds(const TdxRect& AVisibleBounds, const TdxRect& ACaretBounds) const;
};

// The caret row a visibility test found: the row and its bounds relative to its page.
struct TdxCurrentRowInfo {
  TdxReference<TdxRow> Row;
  TdxRect BoundsRelativeToPage;
  bool IsEmpty() const { return !Row; }
};

class TdxEnsureCaretVisibleVerticallyCommand : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEnsureCaretVisibleVerticallyCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  // Signed physical pixels that bring the row into the view; 0 when it is inside.
  virtual int32_t CalculatePhysicalOffsetForRowBoundsVisibility(const TdxRect& AViewBounds, const TdxRect& ARowBounds);
  // The logical rectangle (relative to the page) that must become visible.
  virtual TdxRect CalculateTargetRowLogicalBounds(TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow);

  float RelativeCaretPosition() const { return FRelativeCaretPosition; }
  // 0 puts the caret row at the top of the view's free height, 1 at the bottom; negative: no preference.
  void SetRelativeCaretPosition(float AValue);

  // 1: the caret's page is off screen; 2: the row is above the view; 3: below; 0: visible.
  int32_t CalculateScrollDirectionToCaret(const TdxCaretPosition& APosition) const;
  virtual bool IsCaretVisible();
  int32_t CalculateOffsetToVisibleArea(int32_t AValue) const;
  const TdxCurrentRowInfo& CurrentRow() const { return FCurrentRow; }
  TdxPageViewInfo* CurrentPageViewInfo() const { return FCurrentPageViewInfo.Get(); }

protected:
  // The validated row bounds: the bottom no lower than the page's.
  TdxRect ValidateRowBounds(const TdxPage& APage, const TdxRect& ABounds) const;
  int32_t CalculatePhysicalOffsetForCaretPositionRowVisibilityCore(TdxPageViewInfo& APageViewInfo,
                                                                  const TdxCurrentRowInfo& ARow);

private:
  bool ShouldAdjustCaretPosition() const;
  std::unique_ptr<TdxCaretPosition> CreateAdjustedCaretPosition() const;
  bool BothPositionsWillValid(const TdxCaretPosition& ACaret, const TdxCaretPosition& AAdjusted) const;
  void SaveCaretPosition(const TdxCaretPosition& APosition);
  bool IsAdjustedCaretVisible();
  void ScrollToMakeCaretVisible();
  void ScrollToSetRelativeCaretPosition();
  void ScrollToAlreadyFormattedContentCore(int32_t ARowTop);
  void ScrollVerticallyByPhysicalOffset(int32_t AOffset);
  int32_t CalculatePhysicalOffsetToCaret();
  // None when the page rows in the caret's direction run out first.
  TdxReference<TdxPageViewInfo> LookupInvisiblePageWithCaret() const;
  int32_t CurrentRowPhysicalHeight() const;

  TdxCurrentRowInfo FCurrentRow;
  TdxReference<TdxPage> FCurrentPage;
  TdxReference<TdxPageViewInfo> FCurrentPageViewInfo;
  float FRelativeCaretPosition = -1.0f;
};

// After Page Up or Down: the target row is aligned with the view's top, with room above it.
class TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand : public TdxEnsureCaretVisibleVerticallyCommand {
public:
  using TdxEnsureCaretVisibleVerticallyCommand::TdxEnsureCaretVisibleVerticallyCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand>();
  }
  int32_t CalculatePhysicalOffsetForRowBoundsVisibility(const TdxRect& AViewBounds, const TdxRect& ARowBounds) override;
  TdxRect CalculateTargetRowLogicalBounds(TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) override;

  // Physical pixels (unscaled) left above the target row.
  int32_t PhysicalOffsetAboveTargetRow() const { return FPhysicalOffsetAboveTargetRow; }
  void SetPhysicalOffsetAboveTargetRow(int32_t AValue) { FPhysicalOffsetAboveTargetRow = AValue; }

private:
  // The validated bounds of the page's topmost row: the first rows of the first area's columns.
  TdxRect CalculateFirstRowBounds(const TdxPage& APage) const;

  int32_t FPhysicalOffsetAboveTargetRow = 0;
};

// Ctrl+Home and Ctrl+End: more of the caret's page than its row comes into view, so the
// user sees where the document starts or that nothing follows. The caret counts as visible
// only when all of that is.
class TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand : public TdxEnsureCaretVisibleVerticallyCommand {
public:
  using TdxEnsureCaretVisibleVerticallyCommand::TdxEnsureCaretVisibleVerticallyCommand;
  bool IsCaretVisible() override;
  int32_t CalculatePhysicalOffsetForRowBoundsVisibility(const TdxRect& AViewBounds, const TdxRect& ARowBounds) override;

protected:
  bool FitsInView(TdxPageViewInfo& APageViewInfo, const TdxRect& ALogicalBounds) const;
  // The target to show; one that starts at its page's top is aligned with the view's top.
  TdxRect Target(const TdxRect& ALogicalBounds, bool AAlignWithViewTop);

private:
  bool FAlignWithViewTop = false;
};

// The start of the document: its first page from its top edge down to the caret row.
class TdxEnsureCaretVisibleVerticallyForDocumentStartCommand : public TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand {
public:
  using TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand::TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEnsureCaretVisibleVerticallyForDocumentStartCommand>();
  }
  TdxRect CalculateTargetRowLogicalBounds(TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) override;
};

// The end of the document: the caret row and the rest of its page below it; in a view too
// low for that, the page from its top down to the caret row; in one too low for that too,
// the caret row at the view's bottom with the text above it.
class TdxEnsureCaretVisibleVerticallyForDocumentEndCommand : public TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand {
public:
  using TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand::TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEnsureCaretVisibleVerticallyForDocumentEndCommand>();
  }
  TdxRect CalculateTargetRowLogicalBounds(TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) override;
};
