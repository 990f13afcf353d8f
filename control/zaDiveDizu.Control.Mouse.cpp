/*
 * Turns raw mouse, wheel and drag notifications into calls on one current state object, which
 * decides what a gesture does. On the way in, the controller converts pixels to layout units
 * relative to the view, sorts presses into single, double and triple clicks with a one-shot timer,
 * and keeps the arguments on a stack while the state runs. SwitchStateCore swaps states and keeps
 * the auto-scroller in step with them. Initialize has to run before the first notification,
 * because it creates the timer, the auto-scroller and the first state. The base classes add what
 * states share: hit tests, hover, the field under the pointer, and leaving a text box.
 */
#include "control/zaDiveDizu.Control.Mouse.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.View.h"
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.Screen.h"
#include "platform/Platform.Timer.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Half an inch in documents (1/300 inch).
constexpr int32_t WheelStepInDocuments = 150;

// The buttons held according to the shift state, plus the one pressed or released.
TdxMouseButtons GetButtonsFromShiftState(TShiftState AShift) {
  TdxMouseButtons result;
  if (AShift.Contains(TShiftStateItem::Left)) result.Include(TdxMouseButton::mbLeft);
  if (AShift.Contains(TShiftStateItem::Right)) result.Include(TdxMouseButton::mbRight);
  if (AShift.Contains(TShiftStateItem::Middle)) result.Include(TdxMouseButton::mbMiddle);
  return result;
}

// On a release the shift state may no longer list the button that went up, so it is added here.
// Releasing left with nothing else held gives {mbLeft}; with right still down it gives {mbLeft,
// mbRight}, which the base CanHandleMouseUp turns down.
TdxMouseButtons ButtonsWith(TShiftState AShift, TdxMouseButton AButton) {
  TdxMouseButtons result = GetButtonsFromShiftState(AShift);
  result.Include(AButton);
  return result;
}

}  // namespace

// ---- the shared controller ----

// Out of line: the table view info is complete only here.
TzaDiveDizuCustomMouseController::TzaDiveDizuCustomMouseController() = default;
TzaDiveDizuCustomMouseController::~TzaDiveDizuCustomMouseController() = default;

TdxTableViewInfo* TzaDiveDizuCustomMouseController::GetTableViewInfo() const { return FTableViewInfo.Get(); }

void TzaDiveDizuCustomMouseController::SetTableViewInfo(TdxTableViewInfo* AValue) {
  FTableViewInfo = TdxReference<TdxTableViewInfo>(AValue);
}

// True only when the text box was really left, with its anchor now selected in the piece table
// around it. On false nothing has changed and the caller goes on with the press as usual.
bool TzaDiveDizuCustomMouseController::DeactivateTextBoxPieceTableIfNeed(TdxPieceTable* APieceTable,
                                                                         const TzaDiveDizuHitTestResult& AHitTestResult) {
  if (!APieceTable || !APieceTable->GetIsTextBox() || IsInlinePictureBoxHit(AHitTestResult)) return false;
  auto* textBox = static_cast<TdxTextBoxContentType*>(APieceTable->ContentType());
  // A text box whose anchor run is missing or of another kind offers nothing to select outside, so
  // its piece table stays active.
  auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(textBox->AnchorRun());
  if (!anchor) return false;
  ControlBeginUpdate();
  try {
    // The anchor run belongs to the surrounding piece table, so that one has to become active
    // before the anchor is selected.
    ChangeActivePieceTable(static_cast<TdxPieceTable*>(anchor->GetPieceTable()), &AHitTestResult);
    anchor->Select();
  } catch (...) {
    // Balances ControlBeginUpdate before the exception travels on; otherwise the control would
    // stay in its update.
    ControlEndUpdate();
    throw;
  }
  ControlEndUpdate();
  return true;
}

namespace {

// A floating object with text has a layout of its own, and a hit on that layout's first page means
// the picture lies inside the object. The floating box is used unchecked, so the caller must have
// ruled out null.
bool IsInlinePictureInsideFloatingObject(const TzaDiveDizuHitTestResult& AHitTestResult) {
  const TdxFloatingObjectBox* floating = AHitTestResult.FloatingObjectBox();
  return floating->DocumentLayout() && !floating->DocumentLayout()->Pages().IsEmpty() &&
         floating->DocumentLayout()->Pages().First() == AHitTestResult.Page();
}

bool IsBehindText(const TdxFloatingObjectBox& ABox) {
  const auto* run = dynamic_cast<const TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  return run && run->GetFloatingObjectProperties().GetIsBehindDoc();
}

}  // namespace

// Decides which of two overlapping objects was hit. The picture wins when there is no floating
// object, when it sits inside that object, or when the object lies behind the text; a floating
// object in front covers it, and the answer is false.
bool TzaDiveDizuCustomMouseController::IsInlinePictureBoxHit(const TzaDiveDizuHitTestResult& AHitTestResult) const {
  if (!AHitTestResult.IsValid(TdxDocumentLayoutDetailsLevel::Character) ||
      !dynamic_cast<const TdxInlinePictureBox*>(AHitTestResult.Box()))
    return false;
  const TdxFloatingObjectBox* floating = AHitTestResult.FloatingObjectBox();
  if (!floating || IsInlinePictureInsideFloatingObject(AHitTestResult)) return true;
  return IsBehindText(*floating);
}

// ---- the state base ----

IzaDiveDizuControl* TzaDiveDizuMouseCustomState::GetControl() const { return FController->GetControl(); }
IdxInnerControl* TzaDiveDizuMouseCustomState::GetInnerControl() const { return FController->GetInnerControl(); }
TdxDocumentModel* TzaDiveDizuMouseCustomState::GetDocumentModel() const { return FController->GetDocumentModel(); }
TdxPieceTable* TzaDiveDizuMouseCustomState::GetActivePieceTable() const {
  return GetDocumentModel()->GetActivePieceTable();
}

// When the hit went into a floating object, Page() can be a page of that object's own layout, so
// the page the object stands on is taken instead.
TdxPage* TzaDiveDizuMouseCustomState::GetTopLevelPage(const TzaDiveDizuHitTestResult& AHitTestResult) {
  return AHitTestResult.FloatingObjectBox() ? AHitTestResult.FloatingObjectBoxPage() : AHitTestResult.Page();
}

// Null when there is no active view, so whoever receives the result has to allow for null, as the
// move handling below does.
std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuMouseCustomState::CalculateHitTest(const TdxPoint& APoint) {
  TzaDiveDizuView* view = FController->GetActiveView();
  return view ? view->CalculateNearestCharacterHitTest(APoint, *GetActivePieceTable()) : nullptr;
}

void TzaDiveDizuMouseCustomState::HandleMouseMove(const TdxMouseEventArgs& AArgs) {
  const std::unique_ptr<TzaDiveDizuHitTestResult> hitTest = CalculateHitTest(AArgs.MousePos);
  HandleMouseMoveCore(AArgs, AArgs.MousePos, hitTest.get());
}

void TzaDiveDizuMouseCustomState::HandleMouseMoveCore(const TdxMouseEventArgs&, const TdxPoint&,
                                                      const TzaDiveDizuHitTestResult* AHitTestResult) {
  if (UseHover()) UpdateHover(AHitTestResult);
  // Runs on each move that gets here, also with a null hit: the active object is then cleared
  // instead of staying on the field the pointer has left.
  FController->SetActiveObject(CalculateActiveObject(AHitTestResult));
}

// Exact to the box: near a field is not on it.
TdxField* TzaDiveDizuMouseCustomState::CalculateActiveObject(const TzaDiveDizuHitTestResult* AHitTestResult) {
  if (!AHitTestResult || !AHitTestResult->IsValid(TdxDocumentLayoutDetailsLevel::Box) ||
      !AHitTestResult->Accuracy().Contains(TdxHitTestAccuracy::ExactBox))
    return nullptr;
  // The character's run is taken only for an exact character hit. If the hit is exact to the box
  // alone, the run where the box starts decides which field is found.
  const bool exactCharacter = AHitTestResult->Accuracy().Contains(TdxHitTestAccuracy::ExactCharacter) &&
                              AHitTestResult->Character();
  const TdxBox* box = exactCharacter ? static_cast<const TdxBox*>(AHitTestResult->Character()) : AHitTestResult->Box();
  return box ? CalculateActiveObjectCore(box->GetStartPos().RunIndex()) : nullptr;
}

TdxField* TzaDiveDizuMouseCustomState::CalculateActiveObjectCore(int32_t ARunIndex) {
  return GetActivePieceTable()->FindFieldByRunIndex(ARunIndex);
}

// The set has to equal {mbLeft}, not merely contain it: a left release while another button is
// still down is refused, and so is a right release.
bool TzaDiveDizuMouseCustomState::CanHandleMouseUp(const TdxMouseEventArgs& AArgs) {
  return AArgs.Buttons == TdxMouseButtons{TdxMouseButton::mbLeft};
}

// With the timer stopped, the next press cannot count as the second of a double click, so a press
// that began a gesture is not paired with the one after it.
void TzaDiveDizuMouseCustomState::Start() {
  if (GetStopClickTimerOnStart()) FController->StopClickTimer();
}

void TzaDiveDizuMouseCustomState::SetMouseCursor(TdxCursor* ACursor) { GetControl()->SetCursor(ACursor); }

// ---- the controller: life and states ----

void TzaDiveDizuMouseController::Initialize() {
  const int32_t dragDistance = GetScreenStartDragDistance();
  FDragSize = TdxSize{dragDistance, dragDistance};
  FTimer = CreateTimer();
  FTimer->SetSingleShot(true);
  // The timer spans the time allowed between two presses of a multiple click; once it has run out,
  // MouseDown treats the next press as a first one.
  FTimer->SetInterval(GetDoubleClickTime());
  FTimer->SetOnTimer([this] { HandleClickTimer(); });
  FAutoScroller = CreateAutoScroller();
  // Comes after the auto-scroller is created, because SwitchStateCore deactivates the scroller
  // before anything else.
  SwitchToDefaultState();
  // Cleared only after the first switch, so that switch touches neither caret nor selection; later
  // ones do.
  FCreating = false;
}

TzaDiveDizuMouseController::~TzaDiveDizuMouseController() {
  // The order matters: the timer's callback uses FState, so the timer goes before the state. The
  // last state is released without a call to Finish.
  SetTableViewInfo(nullptr);
  FAutoScroller.reset();
  FTimer.reset();
  FState.reset();
}

std::unique_ptr<TdxAutoScroller> TzaDiveDizuMouseController::CreateAutoScroller() {
  return std::make_unique<TdxAutoScroller>(this);
}

std::shared_ptr<TzaDiveDizuMouseCustomState> TzaDiveDizuMouseController::CreateDefaultState() {
  return std::make_shared<TzaDiveDizuMouseDefaultState>(this);
}

// Only a state that allows it scrolls at the view's edges.
void TzaDiveDizuMouseController::SwitchStateCore(std::shared_ptr<TzaDiveDizuMouseCustomState> ANewState,
                                                 const TdxPoint& AMousePosition) {
  // Scrolling stops before the old state finishes, so no scroll tick falls between two states.
  // Finish still runs with the old state in FState, and Start runs with the new one already there.
  // The assignment drops the controller's hold on the old state; if that state asked for the
  // switch itself, the copy held by the notification under way keeps it alive.
  FAutoScroller->Deactivate();
  if (FState) FState->Finish();
  FState = std::move(ANewState);
  // The point serves only to start the auto-scroller; a state that does not auto-scroll ignores
  // it, which is why the switch to the default state can pass an empty one.
  if (FState->GetAutoScrollEnabled()) FAutoScroller->Activate(AMousePosition);
  FState->Start();
}

// Outside construction the caret goes and the selection drops items it no longer needs.
void TzaDiveDizuMouseController::SwitchToDefaultState() {
  if (!FCreating) {
    FControl->HideCaret();
    // The control may have no document model, and then there is no selection to tidy.
    if (TdxDocumentModel* model = GetDocumentModel()) {
      TdxSelection* selection = model->GetSelection();
      selection->BeginUpdate();
      selection->ClearOutdatedItems();
      selection->EndUpdate();
    }
  }
  SwitchStateCore(CreateDefaultState(), TdxPoint{});
}

IdxInnerControl* TzaDiveDizuMouseController::GetInnerControl() const { return FControl->GetInnerControl(); }

TzaDiveDizuView* TzaDiveDizuMouseController::GetActiveView() const {
  IdxInnerControl* inner = GetInnerControl();
  return inner ? inner->GetActiveView() : nullptr;
}

TdxDocumentModel* TzaDiveDizuMouseController::GetDocumentModel() const { return FControl->GetDocumentModel(); }

namespace {

// The first header or footer area of the page that shows the story.
TdxPageArea* GetActiveFirstArea(const TdxPage& APage, const TdxPieceTable& APieceTable) {
  // The header is looked at before the footer, and either may be absent. Null means that the page
  // shows this story in neither.
  for (TdxPageArea* area : {APage.Header(), APage.Footer()})
    if (area && area->GetPieceTable() == &APieceTable) return area;
  return nullptr;
}

}  // namespace

// A header or footer is edited in a section: that of the hit area, else of the hit page's
// area showing it; with neither the main text is edited instead.
void TzaDiveDizuMouseController::ChangeActivePieceTable(TdxPieceTable* APieceTable,
                                                        const TzaDiveDizuHitTestResult* AHitTestResult) {
  // Stays null for the main text, and for a text box when the hit has no page area.
  TdxSection* section = nullptr;
  const TdxPageArea* hitArea = AHitTestResult ? AHitTestResult->PageArea() : nullptr;
  if (APieceTable->GetIsHeaderFooter()) {
    const TdxPage* page = AHitTestResult ? AHitTestResult->Page() : nullptr;
    // A hit beside the header or footer has a page but no area, so the page is searched for the
    // area that shows this story.
    if (!hitArea && page) hitArea = GetActiveFirstArea(*page, *APieceTable);
    if (hitArea)
      section = hitArea->Section();
    else
      APieceTable = GetDocumentModel()->GetPieceTable();
  } else if (APieceTable->GetIsTextBox() && hitArea) {
    section = hitArea->Section();
  }
  TdxChangeActivePieceTableCommand command(FControl, APieceTable, section, 0);
  command.Execute();
}

TdxField* TzaDiveDizuMouseController::GetActiveObject() const {
  TdxField* field = TzaDiveDizuCustomMouseController::GetActiveObject();
  if (!field) return nullptr;
  // The remembered field may have left the document since it was set, so its address is looked up
  // among the fields of the active piece table and the pointer is not followed. A field of another
  // piece table therefore also gives null.
  const TdxFieldCollectionBase& fields = GetDocumentModel()->GetActivePieceTable()->Fields();
  for (int32_t i = 0; i < fields.GetCount(); ++i)
    if (fields.GetItem(i) == field) return field;
  return nullptr;
}

// ---- points ----

TdxPoint TzaDiveDizuMouseController::GetPhysicalPoint(const TdxPoint& AClientPoint) const {
  // Each axis is converted with its own screen resolution, and then the view's origin is taken off
  // in layout units. If a pixel position converts to 350 and bounds.Left is 50, the result is 300.
  const TdxDocumentModel& model = *GetDocumentModel();
  const TdxDocumentLayoutUnitConverter& converter = model.LayoutUnitConverter();
  const TdxRect bounds = FControl->GetViewBounds();
  return TdxPoint{converter.PixelsToLayoutUnits(AClientPoint.X, model.ScreenDpiX()) - bounds.Left,
                  converter.PixelsToLayoutUnits(AClientPoint.Y, model.ScreenDpiY()) - bounds.Top};
}

TdxPoint TzaDiveDizuMouseController::ScreenToClient(const TdxPoint& AScreenPoint) const {
  return FScreenToClient ? FScreenToClient(AScreenPoint) : AScreenPoint;
}

TdxMouseEventArgs TzaDiveDizuMouseController::CreateFakeMouseMoveEventArgs() const {
  // Without a source for the cursor position, the point of the last press, move or release stands
  // in. The result is already in layout units and must not go through ConvertMouseEventArgs again.
  const TdxPoint client = FCursorScreenPosition ? ScreenToClient(FCursorScreenPosition()) : FLastClientPoint;
  return TdxMouseEventArgs(TdxMouseButtons{}, TShiftState{}, GetPhysicalPoint(client));
}

TdxMouseEventArgs TzaDiveDizuMouseController::ConvertMouseEventArgs(const TdxMouseEventArgs& AArgs) const {
  // Works on a copy, so the caller keeps its pixel position. Converting twice would scale the
  // point and subtract the view's origin a second time.
  TdxMouseEventArgs result = AArgs;
  result.MousePos = GetPhysicalPoint(AArgs.MousePos);
  return result;
}

// Drag points arrive in screen coordinates, hence the extra step to client ones. The arguments are
// changed in place, so a caller that still needs the screen point has to save it first.
void TzaDiveDizuMouseController::ConvertMouseDragEventArgs(TdxDragEventArgs& AArgs) const {
  AArgs.SetP(GetPhysicalPoint(ScreenToClient(AArgs.GetP())));
}

// ---- the click timer ----

void TzaDiveDizuMouseController::StartClickTimer() { FTimer->Start(); }
void TzaDiveDizuMouseController::StopClickTimer() { FTimer->Stop(); }
bool TzaDiveDizuMouseController::IsClickTimerActive() const { return FTimer->IsActive(); }

// A one-shot timer is already stopped when it fires, so a long press reaches no state.
void TzaDiveDizuMouseController::HandleClickTimer() {
  // Cleared ahead of the early return, so the count starts afresh once the interval has passed.
  FClickCount = 0;
  if (!IsClickTimerActive()) return;
  StopClickTimer();
  FState->HandleLongMouseDown();
}

// ---- mouse notifications ----

// Presses count toward a multiple click only on the very pixel of the first one. Only a
// left press starts a count: a right press before a left one would make a double click.
void TzaDiveDizuMouseController::MouseDown(TdxMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  // Returns before the click count and the last point change, so a middle press in between does
  // not disturb a double click.
  if (AButton == TdxMouseButton::mbMiddle) return;
  FLastClientPoint = TdxPoint{AX, AY};
  // Three quick left presses on one pixel run as follows: the first finds no active timer and sets
  // the count to 1, the second raises it to 2 and is a double click, the third raises it to 3 and
  // is a triple click. That stops the timer, so a fourth press is a single one again. Without
  // triple click support the timer stays stopped after the second press, and the third is already
  // single.
  ++FClickCount;
  const TdxMouseEventArgs args(ButtonsWith(AShift, AButton), AShift, TdxPoint{AX, AY});
  CalculateAndSaveHitInfo(args);
  // Positions are compared in client pixels, before conversion, so scrolling or zooming between
  // two presses does not change the outcome.
  const bool multiple = IsClickTimerActive() && args.Buttons.Contains(TdxMouseButton::mbLeft) &&
                        args.MousePos == FClickScreenPoint;
  if (multiple && SupportsTripleClick() && FClickCount == 3) {
    StopClickTimer();
    HandleMouseTripleClick(ConvertMouseEventArgs(args));
  } else if (multiple && FClickCount == 2) {
    StopClickTimer();
    // Gives the third press a full interval of its own, counted from the second press.
    if (SupportsTripleClick()) StartClickTimer();
    HandleMouseDoubleClick(ConvertMouseEventArgs(args));
  } else {
    StopClickTimer();
    StartClickTimer();
    FClickCount = args.Buttons.Contains(TdxMouseButton::mbLeft) ? 1 : 0;
    FClickScreenPoint = args.MousePos;
    HandleMouseDown(ConvertMouseEventArgs(args));
  }
}

void TzaDiveDizuMouseController::MouseMove(TShiftState AShift, int32_t AX, int32_t AY) {
  FLastClientPoint = TdxPoint{AX, AY};
  HandleMouseMove(ConvertMouseEventArgs(TdxMouseEventArgs(GetButtonsFromShiftState(AShift), AShift, TdxPoint{AX, AY})));
}

void TzaDiveDizuMouseController::MouseUp(TdxMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  FLastClientPoint = TdxPoint{AX, AY};
  HandleMouseUp(ConvertMouseEventArgs(TdxMouseEventArgs(ButtonsWith(AShift, AButton), AShift, TdxPoint{AX, AY})));
}

// The wheel position comes in screen coordinates, unlike that of presses and moves, so it passes
// through ScreenToClient first. The answer is true whatever the state does with the step.
bool TzaDiveDizuMouseController::MouseWheel(TShiftState AShift, int32_t AWheelDelta, const TdxPoint& AMousePos) {
  HandleMouseWheel(ConvertMouseEventArgs(TdxMouseEventArgs(AShift, ScreenToClient(AMousePos), AWheelDelta, false)));
  return true;
}

template <class F>
void TzaDiveDizuMouseController::WithHitInfo(const TdxMouseEventArgs& AArgs, F AHandle) {
  // A handler often switches states, which replaces FState; this copy keeps the running state
  // alive until its handler has returned.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> state = FState;
  // A stack, since one notification may set off another while it runs. Push and pop have to pair
  // up on the exception path too, or later readers would find the arguments of a finished event on
  // top.
  FHitInfos.push_back(AArgs);
  try {
    AHandle(*state);
  } catch (...) {
    FHitInfos.pop_back();
    throw;
  }
  FHitInfos.pop_back();
}

void TzaDiveDizuMouseController::HandleMouseDown(const TdxMouseEventArgs& AArgs) {
  WithHitInfo(AArgs, [&](IzaDiveDizuMouseState& AState) { AState.HandleMouseDown(AArgs); });
}

void TzaDiveDizuMouseController::HandleMouseDoubleClick(const TdxMouseEventArgs& AArgs) {
  WithHitInfo(AArgs, [&](IzaDiveDizuMouseState& AState) { AState.HandleMouseDoubleClick(AArgs); });
}

void TzaDiveDizuMouseController::HandleMouseTripleClick(const TdxMouseEventArgs& AArgs) {
  WithHitInfo(AArgs, [&](IzaDiveDizuMouseState& AState) { AState.HandleMouseTripleClick(AArgs); });
}

void TzaDiveDizuMouseController::HandleMouseMove(const TdxMouseEventArgs& AArgs) {
  CalculateAndSaveHitInfo(AArgs);
  WithHitInfo(AArgs, [&](IzaDiveDizuMouseState& AState) { AState.HandleMouseMove(AArgs); });
  // Comes after the state, so the scroller works for whichever state the move has left in place.
  FAutoScroller->HandleMouseMove(AArgs.MousePos);
}

void TzaDiveDizuMouseController::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  // A refused release goes no further: the state is not told and stays current.
  if (!FState->CanHandleMouseUp(AArgs)) return;
  WithHitInfo(AArgs, [&](IzaDiveDizuMouseState& AState) { AState.HandleMouseUp(AArgs); });
}

// ---- the wheel ----

void TzaDiveDizuMouseController::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  // The default zoom or scroll may lead to a state switch, so the state is held here and the same
  // one gets the wheel step at the end.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> state = FState;
  if (!state->SuppressDefaultMouseWheelProcessing()) {
    // Ctrl is tested first, so zooming works even while a state waits for a standard drag; only
    // scrolling is held back then.
    if (IsModifierKeyDown(TShiftStateItem::Ctrl))
      PerformWheelZoom(AArgs);
    else if (!state->IsWaitingForStandardDrag())
      PerformWheelScroll(AArgs);
  }
  // Reached whether or not the view scrolled or zoomed, and only afterwards, so a selecting state
  // extends to the text that is now under the pointer.
  state->HandleMouseWheel(AArgs);
}

// 0.1 per notch, to hundredths.
std::unique_ptr<TdxControlCommand> TzaDiveDizuMouseController::CreateZoomCommand(const TdxMouseEventArgs& AArgs) {
  // The step carries no sign; the sign of the delta picks the command. A delta of 120 gives 0.1,
  // 60 gives 0.05, and 40 gives 0.0333, rounded to 0.03.
  const float step = std::round(static_cast<float>(std::abs(AArgs.WheelDelta)) / 120.0f * 0.1f * 100.0f) / 100.0f;
  std::unique_ptr<TdxZoomCommandBase> command;
  if (AArgs.WheelDelta > 0)
    command = std::make_unique<TdxZoomInCommand>(FControl);
  else
    command = std::make_unique<TdxZoomOutCommand>(FControl);
  command->SetDelta(step);
  return command;
}

void TzaDiveDizuMouseController::PerformWheelZoom(const TdxMouseEventArgs& AArgs) { CreateZoomCommand(AArgs)->Execute(); }

// Down and right go forward: a wheel turned towards the user scrolls down.
void TzaDiveDizuMouseController::PerformWheelScroll(const TdxMouseEventArgs& AArgs) {
  // A rate of 1 is one notch of 120 at three lines per notch. Six lines double it to 2, and a half
  // notch of 60 at three lines gives 0.5.
  const float rate = static_cast<float>(std::abs(AArgs.WheelDelta)) * static_cast<float>(GetWheelScrollLines()) /
                     120.0f / 3.0f;
  const bool positive = AArgs.WheelDelta > 0;
  if (AArgs.Horizontal && positive)
    SmallScrollRight(rate);
  else if (AArgs.Horizontal)
    SmallScrollLeft(rate);
  else if (positive)
    SmallScrollUp(rate);
  else
    SmallScrollDown(rate);
}

int32_t TzaDiveDizuMouseController::VisibleExtent(bool AVertical) const {
  // The viewport is divided by the zoom to get the extent of document it shows: a height of 1200
  // is 600 at a factor of 2 and 2400 at 0.5. An active view is required here.
  const TdxPageViewInfoGenerator& generator = GetActiveView()->PageViewInfoGenerator();
  const TdxRect& viewPort = generator.ViewPortBounds();
  const float extent = static_cast<float>(AVertical ? viewPort.Height() : viewPort.Width());
  return static_cast<int32_t>(std::lround(extent / generator.ScaleFactor()));
}

// Scales the half inch by the rate, so a rate of 2 asks for one inch, and works on the magnitude
// alone; the sign goes back on at the end. That way the lower and upper limits hold equally in
// both directions.
int32_t TzaDiveDizuMouseController::WheelStep(float ARate, int32_t AVisible) const {
  const TdxDocumentModel& model = *GetDocumentModel();
  const float documents = static_cast<float>(model.UnitConverter().DocumentsToModelUnits(WheelStepInDocuments));
  // At least one model unit, so that a very small rate from a fine wheel is not cut down to
  // nothing by the integer conversion.
  const auto step = static_cast<int32_t>(std::max(documents * std::fabs(ARate), 1.0f));
  // Capped at the visible extent, so one wheel event does not jump past content that was never on
  // screen: with 100 visible, a step of 150 becomes 100.
  const int32_t offset = std::min(AVisible, model.ToDocumentLayoutUnitConverter().ToLayoutUnits(step));
  return ARate < 0 ? -offset : offset;
}

int32_t TzaDiveDizuMouseController::CalculateVerticalWheelOffset(float ARate) const {
  return WheelStep(ARate, VisibleExtent(true));
}

int32_t TzaDiveDizuMouseController::CalculateHorizontalWheelOffset(float ARate) const {
  return WheelStep(ARate, VisibleExtent(false));
}

void TzaDiveDizuMouseController::SmallScrollVerticallyCore(float ARate) {
  // The offset is in layout units and the command takes model units.
  TdxScrollVerticallyByLogicalOffsetCommand command(FControl);
  command.SetLogicalOffset(
      GetDocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(CalculateVerticalWheelOffset(ARate)));
  command.Execute();
}

void TzaDiveDizuMouseController::SmallScrollHorizontallyCore(float ARate) {
  TdxScrollHorizontallyByPhysicalOffsetCommand command(FControl);
  // Passed on in layout units, just as WheelStep returns it; only the vertical command needs the
  // conversion to model units.
  command.SetPhysicalOffset(CalculateHorizontalWheelOffset(ARate));
  command.Execute();
}

// ---- the menu and drag-and-drop ----

void TzaDiveDizuMouseController::DoCancelMode() { FState->DoCancelMode(); }

bool TzaDiveDizuMouseController::DoContextPopup(const TdxMouseEventArgs& AArgs) {
  // Held for the length of the call, because the menu handling may switch states while this one is
  // still running.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> state = FState;
  return state->HandlePopupMenu(ConvertMouseEventArgs(AArgs));
}

void TzaDiveDizuMouseController::DoDragEnter(TdxDragEventArgs& AArgs) {
  FLastDragPoint = TdxPoint{};
  ConvertMouseDragEventArgs(AArgs);
  // Effects remembered from an earlier drag are dropped before the state is asked about this one.
  FLastDragDropEffects = TdxDragDropEffects{};
  FState->DoDragEnter(AArgs);
}

// An unchanged screen point answers the effects of the last one without asking the state.
void TzaDiveDizuMouseController::DoDragOver(TdxDragEventArgs& AArgs) {
  // Saved before the conversion overwrites it in place, since the comparison is made between
  // screen points.
  const TdxPoint screenPoint = AArgs.GetP();
  ConvertMouseDragEventArgs(AArgs);
  if (screenPoint == FLastDragPoint) {
    AArgs.Effect = FLastDragDropEffects;
    return;
  }
  FState->DoDragOver(AArgs);
  // Read only after the state has answered, as the state writes its decision into the arguments.
  FLastDragDropEffects = AArgs.Effect;
  FAutoScroller->DoMouseMove(AArgs.GetP());
  // Stored last: if the state throws, the point is not remembered, and the next call at the same
  // place asks again.
  FLastDragPoint = screenPoint;
}

void TzaDiveDizuMouseController::DoDragDrop(TdxDragEventArgs& AArgs) {
  // A drop converts its own point and asks the state directly; the point and effects remembered
  // while dragging play no part in it.
  ConvertMouseDragEventArgs(AArgs);
  FState->DoDragDrop(AArgs);
}

void TzaDiveDizuMouseController::DoDragLeave() { FState->DoDragLeave(); }
void TzaDiveDizuMouseController::GiveFeedback(TdxGiveFeedbackEventArgs& AArgs) { FState->GiveFeedback(AArgs); }
void TzaDiveDizuMouseController::QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) {
  FState->QueryContinueDrag(AArgs);
}
