#pragma once

// The states that carry a selection on while the button is held: each move, wheel step
// and auto-scroll tick extends the selection to the pointer by characters, words,
// paragraphs, lines, table rows, columns or cells, and crossing a table border hands
// over to the granularity that fits there. Every state measures from the same anchor hit.

#include "control/zaDiveDizu.Control.Mouse.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Cursor.h"

#include <cstdint>
#include <functional>
#include <memory>

class TdxBox;
class TdxExtendSelectionByRangesCommandBase;
class TdxTableCell;
class TzaDiveDizuHitTestResult;

// Told of the document model's end of update while a gesture runs.
class IdxEndDocumentUpdateHandler {
public:
  virtual ~IdxEndDocumentUpdateHandler() = default;
  virtual void HandleEndDocumentUpdate(const TdxDocumentUpdateCompleteEventArgs& AArgs) = 0;
};

// Hands each end of a document model update to a running state. The state is held weakly:
// one the controller still holds when it goes may outlive the document model, and the
// subscription it leaves behind then reaches nothing.
class TdxEndDocumentUpdateSubscription {
public:
  using THandler = std::function<void(TzaDiveDizuMouseCustomState&, const TdxDocumentUpdateCompleteEventArgs&)>;
  void Subscribe(TzaDiveDizuMouseCustomState& AState, THandler AHandler);
  // For a gesture whose boxes, view infos and run indices are those of its start: once the
  // document is laid out again they may be another object's or gone, so the gesture goes
  // back to the default state, writing nothing, as Esc would.
  void CancelOnLayoutReset(TzaDiveDizuMouseCustomState& AState);
  void Unsubscribe(const TzaDiveDizuMouseCustomState& AState);
  // Whether the update makes the active view lay pages out again, which frees the boxes
  // and pages a gesture took at its start; a change of protection asks only for the
  // secondary layout, yet the view starts over from it.
  static bool ResetsLayout(const TzaDiveDizuMouseCustomState& AState, const TdxDocumentUpdateCompleteEventArgs& AArgs);

private:
  TdxDocumentModelEvent::TToken FToken = 0;
  bool FSubscribed = false;
};

// Which box of the anchor hit anchors the selection.
enum class TdxBoxAccessorKind : uint8_t { Box = 0, Row = 1, Character = 2 };

class TdxBoxAccessor {
public:
  static TdxBox* GetBox(const TzaDiveDizuHitTestResult& AHitTestResult, TdxBoxAccessorKind AKind);
};

// A hit test result of its own, with the floating object it hit.
std::unique_ptr<TzaDiveDizuHitTestResult> CloneHitTestResult(const TzaDiveDizuHitTestResult& ASource);

class TdxContinueSelectionByRangesMouseHandlerState : public TzaDiveDizuMouseCustomState,
                                                      public IdxEndDocumentUpdateHandler {
public:
  TdxContinueSelectionByRangesMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                TdxBoxAccessorKind AInitialBoxAccessor,
                                                const TzaDiveDizuHitTestResult& AInitialHitTestResult);
  ~TdxContinueSelectionByRangesMouseHandlerState() override;

  bool CanShowToolTip() override { return true; }
  bool GetAutoScrollEnabled() override { return true; }
  bool GetStopClickTimerOnStart() override { return true; }
  void Start() override;
  void Finish() override;
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseMove(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseWheel(const TdxMouseEventArgs& AArgs) override;
  // A rebuilt primary layout leaves the anchor hit pointing into freed boxes.
  void HandleEndDocumentUpdate(const TdxDocumentUpdateCompleteEventArgs& AArgs) override;

  // Taken again at its view point when the layout was rebuilt since.
  TzaDiveDizuHitTestResult& GetInitialHitTestResult();
  TdxBox* GetInitialBox();
  TdxBoxAccessorKind InitialBoxAccessor() const { return FInitialBoxAccessor; }
  TdxTableCell* StartCell() const { return FStartCell; }
  void SetStartCell(TdxTableCell* AValue) { FStartCell = AValue; }

protected:
  virtual TCursor CalculateCursor(const TdxMouseEventArgs& AArgs);
  virtual std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() = 0;
  // The command made for the control, told the anchor box and the point.
  void ExtendSelection(const TdxPoint& APoint);

  TdxPieceTable& ActivePieceTable() const;
  // Nearest character of the active story, not strict; the caller owns it.
  std::unique_ptr<TzaDiveDizuHitTestResult> GetHitTestResult(const TdxPoint& APoint);
  // The paragraph index under the point, -1 when no character is there.
  int32_t GetParagraph(const TdxPoint& APoint);
  TdxTableCell* GetCurrentCell(const TdxPoint& APoint);
  // Another cell of the start cell's table, compared at one nesting level.
  bool NeedSwitchStateToTableCellsMouseHandlerState(const TdxPoint& APoint);
  // The cell of ACell's paragraphs at ANestingLevel.
  TdxTableCell* CellAtNestingLevel(TdxTableCell& ACell, int32_t ANestingLevel) const;
  // Replaces this state by ANewState at the point; this state lives until the caller returns.
  void SwitchTo(std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState> ANewState, const TdxPoint& APoint);
  // A sibling measuring from the same anchor.
  template <class TState, class... TArgs>
  std::shared_ptr<TState> CreateSibling(TArgs... AArgs) {
    return std::make_shared<TState>(GetController(), FInitialBoxAccessor, GetInitialHitTestResult(), AArgs...);
  }

private:
  TdxTableCell* CalculateStartCell();

  std::unique_ptr<TzaDiveDizuHitTestResult> FInitialHitTestResult;
  TdxBoxAccessorKind FInitialBoxAccessor;
  bool FIsInvalidInitialHitTestResult = false;
  TdxTableCell* FStartCell = nullptr;
  TdxEndDocumentUpdateSubscription FEndUpdate;
};

class TdxContinueSelectionByCharactersMouseHandlerState : public TdxContinueSelectionByRangesMouseHandlerState {
public:
  using TdxContinueSelectionByRangesMouseHandlerState::TdxContinueSelectionByRangesMouseHandlerState;
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;

protected:
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
};

class TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase
    : public TdxContinueSelectionByRangesMouseHandlerState {
public:
  using TdxContinueSelectionByRangesMouseHandlerState::TdxContinueSelectionByRangesMouseHandlerState;
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;

protected:
  // The rows state that goes on from this granularity inside a table.
  virtual std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState> GetNewMouseHandlerState(int32_t ANestingLevel) = 0;
};

class TdxContinueSelectionByWordsMouseHandlerState : public TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase::TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase;

protected:
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
  std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState> GetNewMouseHandlerState(int32_t ANestingLevel) override;
};

class TdxContinueSelectionByParagraphsMouseHandlerState
    : public TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase::TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase;

protected:
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
  std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState> GetNewMouseHandlerState(int32_t ANestingLevel) override;
};

class TdxContinueSelectionByLinesMouseHandlerState : public TdxContinueSelectionByRangesMouseHandlerState {
public:
  using TdxContinueSelectionByRangesMouseHandlerState::TdxContinueSelectionByRangesMouseHandlerState;
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;

protected:
  TCursor CalculateCursor(const TdxMouseEventArgs& AArgs) override;
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
};

// ---- table rows ----

class TdxContinueSelectionByTableRowsMouseHandlerStateBase : public TdxContinueSelectionByRangesMouseHandlerState {
public:
  TdxContinueSelectionByTableRowsMouseHandlerStateBase(TzaDiveDizuMouseController* AController,
                                                       TdxBoxAccessorKind AInitialBoxAccessor,
                                                       const TzaDiveDizuHitTestResult& AInitialHitTestResult,
                                                       int32_t ANestingLevel)
      : TdxContinueSelectionByRangesMouseHandlerState(AController, AInitialBoxAccessor, AInitialHitTestResult),
        FNestingLevel(ANestingLevel) {}
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;
  int32_t NestingLevel() const { return FNestingLevel; }

protected:
  TCursor CalculateCursor(const TdxMouseEventArgs& AArgs) override;
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
  // Out of every table, or back in the table the gesture began in.
  virtual bool NeedSwitchState(const TdxPoint& APoint);
  // Back to the granularity the gesture began with.
  virtual void SwitchState(const TdxPoint& APoint) = 0;

private:
  int32_t FNestingLevel;
};

// Rows from the row where a press left of a row began.
class TdxContinueSelectionByStartTableRowsMouseHandlerState : public TdxContinueSelectionByTableRowsMouseHandlerStateBase {
public:
  TdxContinueSelectionByStartTableRowsMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                        TdxBoxAccessorKind AInitialBoxAccessor,
                                                        const TzaDiveDizuHitTestResult& AInitialHitTestResult,
                                                        int32_t AStartRowIndex);
  int32_t StartRowIndex() const { return FStartRowIndex; }

protected:
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
  bool NeedSwitchState(const TdxPoint& APoint) override;
  void SwitchState(const TdxPoint& APoint) override;

private:
  int32_t FStartRowIndex;
};

class TdxContinueSelectionByTableRowsAfterCharactersMouseHandlerState
    : public TdxContinueSelectionByTableRowsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByTableRowsMouseHandlerStateBase::TdxContinueSelectionByTableRowsMouseHandlerStateBase;

protected:
  void SwitchState(const TdxPoint& APoint) override;
};

class TdxContinueSelectionByTableRowsAfterRowMouseHandlerState : public TdxContinueSelectionByTableRowsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByTableRowsMouseHandlerStateBase::TdxContinueSelectionByTableRowsMouseHandlerStateBase;

protected:
  void SwitchState(const TdxPoint& APoint) override;
};

// Words dragged into a table take whole rows, under the I-beam.
class TdxContinueSelectionByTableRowsAfterWordsMouseHandlerState
    : public TdxContinueSelectionByTableRowsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByTableRowsMouseHandlerStateBase::TdxContinueSelectionByTableRowsMouseHandlerStateBase;

protected:
  TCursor CalculateCursor(const TdxMouseEventArgs& AArgs) override;
  void SwitchState(const TdxPoint& APoint) override;
};

class TdxContinueSelectionByTableRowsAfterParagraphsMouseHandlerState
    : public TdxContinueSelectionByTableRowsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByTableRowsMouseHandlerStateBase::TdxContinueSelectionByTableRowsMouseHandlerStateBase;

protected:
  void SwitchState(const TdxPoint& APoint) override;
};

// ---- table columns and cells ----

class TdxContinueSelectionByTableColumnsMouseHandlerState : public TdxContinueSelectionByRangesMouseHandlerState {
public:
  TdxContinueSelectionByTableColumnsMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                      TdxBoxAccessorKind AInitialBoxAccessor,
                                                      const TzaDiveDizuHitTestResult& AInitialHitTestResult,
                                                      int32_t AStartColumnIndex, int32_t ANestedLevel)
      : TdxContinueSelectionByRangesMouseHandlerState(AController, AInitialBoxAccessor, AInitialHitTestResult),
        FStartColumnIndex(AStartColumnIndex),
        FNestedLevel(ANestedLevel) {}
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;

protected:
  TCursor CalculateCursor(const TdxMouseEventArgs& AArgs) override;
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;

private:
  int32_t FStartColumnIndex;
  int32_t FNestedLevel;
};

class TdxContinueSelectionByTableCellsMouseHandlerStateBase : public TdxContinueSelectionByRangesMouseHandlerState {
public:
  using TdxContinueSelectionByRangesMouseHandlerState::TdxContinueSelectionByRangesMouseHandlerState;
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override;

protected:
  std::unique_ptr<TdxExtendSelectionByRangesCommandBase> CreateExtendSelectionCommand() override;
  // Out of the table, or into a less deeply nested one.
  virtual bool NeedSwitchState(const TdxPoint& APoint);
  // Prepares the selection for the characters state that takes over.
  virtual void ChangeSelection() = 0;
};

class TdxContinueSelectionByStartTableCellsMouseHandlerState : public TdxContinueSelectionByTableCellsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByTableCellsMouseHandlerStateBase::TdxContinueSelectionByTableCellsMouseHandlerStateBase;

protected:
  TCursor CalculateCursor(const TdxMouseEventArgs& AArgs) override;
  void ChangeSelection() override {}
};

class TdxContinueSelectionByTableCellsMouseHandlerState : public TdxContinueSelectionByTableCellsMouseHandlerStateBase {
public:
  using TdxContinueSelectionByTableCellsMouseHandlerStateBase::TdxContinueSelectionByTableCellsMouseHandlerStateBase;

protected:
  // Also back in the start cell.
  bool NeedSwitchState(const TdxPoint& APoint) override;
  // Text selection again from where the cell selection began.
  void ChangeSelection() override;
};
