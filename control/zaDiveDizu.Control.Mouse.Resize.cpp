/*
 * Mouse states for dragging the handles of a rectangular object, to resize or rotate it, and for
 * dragging the row and column borders of a table. While a gesture runs, mouse moves change just
 * the state's own values and the feedback on screen; the document is written once, at the end.
 * Object gestures also wrap the control's keyboard handler, so that Escape and Shift act during
 * the drag. The states hold pointers into the layout of the press, so they subscribe on Start to
 * be cancelled when that layout is reset, and unsubscribe on Finish.
 */
#include "control/zaDiveDizu.Control.Mouse.Resize.h"

#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.KeyboardState.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionPainters.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr uint16_t ShiftKey = 0x10;
// Degrees to either side of a quarter turn within which a rotation without Shift is pulled to it.
constexpr float FeedbackSnapDelta = 3;

TdxPoint operator+(const TdxPoint& A, const TdxPoint& B) { return {A.X + B.X, A.Y + B.Y}; }
TdxPointF ToPointF(const TdxPoint& A) { return {static_cast<float>(A.X), static_cast<float>(A.Y)}; }
// Halves are kept as fractions: a rectangle from 0 to 5 has its centre at 2.5, and cutting it to 2
// would shift a rotation about it.
TdxPointF CenterOf(const TdxRect& ARect) {
  return {(ARect.Left + ARect.Right) / 2.0f, (ARect.Top + ARect.Bottom) / 2.0f};
}
// A rotation by ADegrees about ACenter.
TdxMatrix RotationAbout(float ADegrees, const TdxPointF& ACenter) {
  // Then applies the matrices from left to right: the centre goes to the origin, the turn is made
  // there, and the centre goes back.
  return TdxMatrix::Translation(-ACenter.X, -ACenter.Y)
      .Then(TdxMatrix::Rotation(ADegrees))
      .Then(TdxMatrix::Translation(ACenter.X, ACenter.Y));
}

// The press's page: a character hit on a floating object may leave the object's page unset.
TdxPage* PressPage(const TzaDiveDizuHitTestResult& AHit) {
  return AHit.FloatingObjectBoxPage() ? AHit.FloatingObjectBoxPage() : AHit.Page();
}

// Gives the gesture a hot zone of its own. A resize zone is rebuilt as the base class with the
// same handle; whatever is not a resize zone becomes a rotation zone. ATransform is the state's
// copy of the matrix, so the new zone does not refer to the one owned elsewhere.
std::unique_ptr<TdxRectangularObjectHotZone> CopyHotZone(const TdxRectangularObjectHotZone& AHotZone,
                                                         const TdxMatrix* ATransform) {
  std::unique_ptr<TdxRectangularObjectHotZone> copy;
  if (const auto* resize = dynamic_cast<const TdxRectangularObjectResizeHotZoneBase*>(&AHotZone))
    copy = std::make_unique<TdxRectangularObjectResizeHotZoneBase>(resize->Handle(), AHotZone.Box(),
                                                                   AHotZone.GestureStateIndicator(), AHotZone.PieceTable());
  else
    copy = std::make_unique<TdxRectangularObjectRotationHotZone>(AHotZone.Box(), AHotZone.GestureStateIndicator(),
                                                                 AHotZone.PieceTable());
  copy->SetBounds(AHotZone.Bounds());
  copy->SetExtendedBounds(AHotZone.ExtendedBounds());
  copy->SetHitTestTransform(ATransform);
  return copy;
}

// No transform stays no transform, which the constructor passes on to the hot zone as null.
std::optional<TdxMatrix> CopyTransform(const TdxMatrix* ATransform) {
  return ATransform ? std::optional<TdxMatrix>(*ATransform) : std::nullopt;
}

}  // namespace

// ---- TdxObjectRotationAngleCalculator ----

float TdxObjectRotationAngleCalculator::CalculateAngle(const TdxPoint& APoint, const TdxRect& ARect,
                                                       const TdxMatrix* ATransform, float AInitialAngle) {
  // Measures the direction from the centre to the mouse, with straight up as zero, and adds that
  // turn to AInitialAngle. From an initial 0, a point above gives 0, upper right 45, right 90,
  // below 180 and left 270.
  TdxPointF p = ToPointF(APoint);
  if (ATransform) p = ATransform->Map(p);
  const TdxPointF center = CenterOf(ARect);
  // Rounding to whole units makes the comparisons with zero below dependable.
  const auto dx = static_cast<int32_t>(std::lround(p.X - center.X));
  const auto dy = static_cast<int32_t>(std::lround(p.Y - center.Y));
  // A mouse exactly on the centre has no direction, so the initial angle is returned as it is,
  // without snapping.
  if (dx == 0 && dy == 0) return AInitialAngle;
  double angle;
  // A level point is treated apart, as the quotient below would divide by zero.
  if (dy == 0)
    angle = dx > 0 ? 90 : -90;
  else
    angle = std::atan(static_cast<double>(dx) / dy) * 180 / std::numbers::pi;
  // The arctangent cannot tell a point from its opposite, so the lower half is moved on by half a
  // turn. For (50, 50) it gives 45, here 225, and the result is -225, which normalizes to 135.
  if (dy > 0) angle += 180;
  // Brings the level directions in line with their neighbours: upper right (50, -50) yields -45,
  // so exactly right has to be -90, not 90.
  if (std::abs(angle) == 90) angle = -angle;
  return SnapAngle(AInitialAngle - static_cast<float>(angle));
}

// With Shift the steps are 15 degrees and the catch range is half a step, so the ranges meet and
// every angle lands on a multiple of 15: 50 becomes 45. Without it, 88 becomes 90 but 50 stays 50.
float TdxObjectRotationAngleCalculator::SnapAngle(float AAngle) {
  if (IsModifierKeyDown(TShiftStateItem::Shift)) return SnapAngle(15, 7.5f, AAngle);
  return SnapAngle(90, FeedbackSnapDelta, AAngle);
}

float TdxObjectRotationAngleCalculator::SnapAngle(float AStep, float ADelta, float AAngle) {
  float angle = NormalizeAngle(AAngle);
  // The loop includes 360 so that an angle just short of a full turn is caught: 358 snaps to 360
  // and is normalized to 0. ADelta must not exceed half of AStep, or an angle already snapped
  // could be caught again by the next base.
  for (float base = 0; base <= 360; base += AStep) angle = CalculateSnap(angle, base, ADelta);
  return NormalizeAngle(angle);
}

// The remainder keeps the sign of its input, so a negative one needs a full turn added: -30
// becomes 330, while 725 becomes 5.
float TdxObjectRotationAngleCalculator::NormalizeAngle(float AAngle) {
  const float angle = std::fmod(AAngle, 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

float TdxObjectRotationAngleCalculator::CalculateSnap(float AAngle, float ABaseAngle, float ADelta) {
  // The lower end belongs to the range and the upper end does not, so 52.5 with a delta of 7.5
  // goes to 60 and not to 45.
  return ABaseAngle - ADelta <= AAngle && AAngle < ABaseAngle + ADelta ? ABaseAngle : AAngle;
}

// ---- the gesture keys ----

bool TzaDiveDizuRectangularObjectResizeKeyboardHandlerService::HandleKeyDown(TdxKeyEventArgs& AArgs) {
  if (AArgs.KeyData == TdxVirtualKeys::Escape) {
    // Nothing of this object is used after the call, because Finish runs Restore, which destroys
    // this service.
    FOwner.Cancel();
    return true;
  }
  // Key repeat sends further key-down events while Shift is held; the flag lets just the first one
  // through. Update works from the last mouse point, so the new modifier shows without a mouse
  // move. The key is not consumed.
  if (AArgs.KeyData == ShiftKey && !FShiftPressed) {
    FShiftPressed = true;
    FOwner.Update();
  }
  return false;
}

bool TzaDiveDizuRectangularObjectResizeKeyboardHandlerService::HandleKeyUp(TdxKeyEventArgs& AArgs) {
  if (AArgs.KeyData == ShiftKey) {
    // Cleared so that the next press counts as a new one.
    FShiftPressed = false;
    FOwner.Update();
  }
  return false;
}

// The control's keyboard services are its inner control's handler stack.
TdxCustomKeyboardController* TdxMouseGestureKeyboardHandler::KeyboardController() const {
  auto* inner = dynamic_cast<TdxInnerDiveDizuControl*>(FInnerControl);
  return inner ? inner->GetKeyboardController() : nullptr;
}

// Replaces the present keyboard handler with a service that is given the old one. Without a
// controller or a handler nothing is installed, and the null FOldKeyboardHandler tells Restore
// that there is nothing to undo.
void TdxMouseGestureKeyboardHandler::Install() {
  TdxCustomKeyboardController* controller = KeyboardController();
  FOldKeyboardHandler = controller ? controller->GetHandler() : nullptr;
  if (!FOldKeyboardHandler) return;
  controller->RemoveHandler(FOldKeyboardHandler);
  FService = std::make_unique<TzaDiveDizuRectangularObjectResizeKeyboardHandlerService>(FOwner, FOldKeyboardHandler);
  controller->AddHandler(FService.get());
}

// Can be called again without effect, since the first call clears FOldKeyboardHandler.
void TdxMouseGestureKeyboardHandler::Restore() {
  if (!FOldKeyboardHandler) return;
  if (TdxCustomKeyboardController* controller = KeyboardController()) {
    // The controller was given a plain pointer, so the service has to leave it before it is
    // destroyed below.
    controller->RemoveHandler(FService.get());
    controller->AddHandler(FOldKeyboardHandler);
  }
  FOldKeyboardHandler = nullptr;
  FService.reset();
}

// ---- resize feedback ----

void TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy::ShowVisualFeedback(const TdxRect& ABounds,
                                                                                     TdxPageViewInfo* APageViewInfo) {
  if (FPainter && APageViewInfo) FPainter->ShowFrame(ABounds, *APageViewInfo);
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy::HideVisualFeedback() {
  if (FPainter) FPainter->Invalidate();
}

// ---- TzaDiveDizuRectangularObjectResizeMouseHandlerState ----

TzaDiveDizuRectangularObjectResizeMouseHandlerState::TzaDiveDizuRectangularObjectResizeMouseHandlerState(
    TzaDiveDizuMouseController* AController, TdxRectangularObjectHotZone& AHotZone,
    const TzaDiveDizuHitTestResult& AInitialHitTestResult)
    : TzaDiveDizuMouseCustomState(AController),
      FBox(AHotZone.Box()),
      FHitTestTransform(CopyTransform(AHotZone.HitTestTransform())),
      FHotZone(CopyHotZone(AHotZone, FHitTestTransform ? &*FHitTestTransform : nullptr)),
      FInitialLogicalPoint(AInitialHitTestResult.LogicalPoint()),
      FInitialPage(PressPage(AInitialHitTestResult)),
      FPlatformStrategy(
          std::make_unique<TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy>(AController->GetFeedbackPainter())),
      FKeyboardHandler(AController->GetInnerControl(), *this),
      FLastLogicalPoint(AInitialHitTestResult.LogicalPoint()),
      FInitialBounds(AHotZone.Box()->Bounds()),
      FInitialActualSizeBounds(AHotZone.Box()->GetActualSizeBounds()),
      FRotationAngle(GetBoxEffectiveRotationAngle(*AHotZone.Box())) {}

TzaDiveDizuRectangularObjectResizeMouseHandlerState::~TzaDiveDizuRectangularObjectResizeMouseHandlerState() = default;

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::Start() {
  TzaDiveDizuMouseCustomState::Start();
  SetActionCursor();
  // Has to come before the first UpdateObjectProperties, which adds this offset to the point it
  // gets.
  FInitialOffset = FHotZone->CalculateOffset(FInitialLogicalPoint);
  // Fills FObjectActualBounds from the press point, so that the first feedback below already has
  // bounds to show.
  UpdateObjectProperties(FInitialLogicalPoint);
  if (TzaDiveDizuView* view = GetController()->GetActiveView(); view && FInitialPage)
    FPageViewInfo = TdxReference<TdxPageViewInfo>(view->LookupPageViewInfoByPage(*FInitialPage));
  FPlatformStrategy->BeginVisualFeedback(CalculateBoxBounds(), FPageViewInfo.Get());
  FKeyboardHandler.Install();
  // The box, its run index and the press page are the layout's of the press.
  FEndUpdate.CancelOnLayoutReset(*this);
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::Finish() {
  // Comes first, so that a layout reset from here on no longer reaches a gesture that is ending.
  FEndUpdate.Unsubscribe(*this);
  FPlatformStrategy->EndVisualFeedback();
  FKeyboardHandler.Restore();
  TzaDiveDizuMouseCustomState::Finish();
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::SetActionCursor() {
  SetMouseCursor(TdxCursor::Of(TzaDiveDizuCursors::Cross()));
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::HandleMouseMove(const TdxMouseEventArgs& AArgs) {
  SetActionCursor();
  UpdateLastLogicalPoint(AArgs.MousePos);
  Update();
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  // Keeps this state alive: the switch below may drop the controller's reference, and
  // CommitChanges still needs the members.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  UpdateLastLogicalPoint(AArgs.MousePos);
  UpdateObjectProperties(FLastLogicalPoint);
  // The gesture ends before the document changes. Were it still subscribed, the layout reset
  // brought about by its own commit could cancel it.
  GetController()->SwitchToDefaultState();
  CommitChanges();
}

// Recalculates from the last point, which is how the keyboard service refreshes the gesture when
// Shift goes down or up.
void TzaDiveDizuRectangularObjectResizeMouseHandlerState::Update() {
  UpdateObjectProperties(FLastLogicalPoint);
  ShowVisualFeedback();
}

// The gesture stays on the page where it began.
void TzaDiveDizuRectangularObjectResizeMouseHandlerState::UpdateLastLogicalPoint(const TdxPoint& APoint) {
  TzaDiveDizuView* view = GetController()->GetActiveView();
  if (!view) return;
  TdxPageViewInfo* pageViewInfo = view->GetPageViewInfoFromPoint(APoint, true);
  // The page view is renewed only if it shows the same page. Over another page the old one stays,
  // and the point below is still expressed in its coordinates, so it can lie outside the page.
  if (pageViewInfo && FPageViewInfo.Get() && pageViewInfo->Page() == FPageViewInfo->Page())
    FPageViewInfo = TdxReference<TdxPageViewInfo>(pageViewInfo);
  if (FPageViewInfo.Get()) FLastLogicalPoint = view->CreateLogicalPoint(FPageViewInfo->ClientBounds(), APoint);
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::UpdateObjectProperties(const TdxPoint& APoint) {
  // The offset from the press is added to every point, so the handle keeps its distance from the
  // mouse.
  FObjectActualBounds = ForceKeepOriginalAspectRatio(FHotZone->CreateValidBoxBounds(APoint + FInitialOffset));
}

TdxRect TzaDiveDizuRectangularObjectResizeMouseHandlerState::ForceKeepOriginalAspectRatio(const TdxRect& ABounds) const {
  // With the size unchanged, as after a press without a move, there is no ratio to correct.
  if (ABounds.Width() == FInitialActualSizeBounds.Width() && ABounds.Height() == FInitialActualSizeBounds.Height())
    return ABounds;
  return FHotZone->ForceKeepOriginalAspectRatio(
      ABounds, TdxSize{FInitialActualSizeBounds.Width(), FInitialActualSizeBounds.Height()});
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::ShowVisualFeedback() {
  FPlatformStrategy->ShowVisualFeedback(CalculateBoxBounds(), FPageViewInfo.Get());
}

// Carries the change of the actual bounds over to the box, which keeps whatever margin lies
// between the two. If the box spans 0 to 110 and the actual bounds 5 to 105, widening the latter
// to 5 to 155 gives a box from 0 to 160.
TdxRect TzaDiveDizuRectangularObjectResizeMouseHandlerState::CalculateBoxBounds() const {
  const TdxRect& actual = FObjectActualBounds;
  const TdxRect& initial = FInitialActualSizeBounds;
  const int32_t left = FInitialBounds.Left + actual.Left - initial.Left;
  const int32_t top = FInitialBounds.Top + actual.Top - initial.Top;
  return {left, top, left + FInitialBounds.Width() + actual.Width() - initial.Width(),
          top + FInitialBounds.Height() + actual.Height() - initial.Height()};
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::CommitChanges() {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  // Checked at the end of the gesture, so nothing is written if the selection cannot be edited by
  // then.
  if (!pieceTable || !GetInnerControl()->GetIsEditable() || !pieceTable->CanEditSelection()) return;
  TdxRunBase* run = FHotZone->Box()->GetRun(*pieceTable);
  auto* object = dynamic_cast<IdxPictureContainerRun*>(run);
  // Also covers a null run, for which the cast gives null.
  if (!object) return;
  // A floating object has a position and a shape to update as well; another picture run takes only
  // its size.
  if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(run))
    CommitFloatingObjectChanges(*anchor);
  else
    ApplySizeChanges(*object);
}

// Move and resize are one change of the document.
void TzaDiveDizuRectangularObjectResizeMouseHandlerState::CommitFloatingObjectChanges(TdxFloatingObjectAnchorRun& ARun) {
  const TdxFloatingObjectProperties& properties = ARun.GetFloatingObjectProperties();
  TdxPoint offset = CalculateOffset();
  // On an aligned axis the alignment places the object, so no offset is written there.
  if (properties.GetHorizontalPositionAlignment() != TzaDiveDizuShapeHorizontalAlignment::None) offset.X = 0;
  if (properties.GetVerticalPositionAlignment() != TzaDiveDizuShapeVerticalAlignment::None) offset.Y = 0;
  TdxDocumentModel& model = *GetDocumentModel();
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = model.ToDocumentLayoutUnitConverter();
  model.BeginUpdate();
  try {
    if (offset.X != 0 || offset.Y != 0) {
      const TdxPoint old = properties.GetOffset();
      ARun.GetFloatingObjectProperties().SetOffset(
          TdxPoint{old.X + converter.ToModelUnits(offset.X), old.Y + converter.ToModelUnits(offset.Y)});
    }
    CommitFloatingObjectSizeChangesCore(ARun);
  } catch (...) {
    // Closes the update before the exception goes on; otherwise the model would stay in it.
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::CommitFloatingObjectSizeChangesCore(
    TdxFloatingObjectAnchorRun& ARun) {
  // Fitting to the text is switched off, as it would compete with the size the user has just
  // dragged.
  if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&ARun.GetContent()))
    textBox->TextBoxProperties().SetResizeShapeToFitText(false);
  ApplySizeChanges(ARun);
  // The rotation state writes its angle here, so it falls into the same update as offset and size.
  ApplyRunChanges(ARun);
}

void TzaDiveDizuRectangularObjectResizeMouseHandlerState::ApplySizeChanges(IdxPictureContainerRun& AObject) {
  TdxDocumentModel& model = *GetDocumentModel();
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = model.ToDocumentLayoutUnitConverter();
  const TdxSize size{converter.ToModelUnits(FObjectActualBounds.Width()),
                     converter.ToModelUnits(FObjectActualBounds.Height())};
  // For a floating object this nests in the update of CommitFloatingObjectChanges; for another
  // picture run it is the outer one.
  model.BeginUpdate();
  try {
    AObject.SetActualSize(size);
  } catch (...) {
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

// Finds how far the unrotated top-left corner has to move. The dragged bounds are turned about the
// old centre, but the resized object will turn about its new one, so the corner is mapped forward
// and then turned back about the mapped new centre. An object at (0, 0) sized 100 by 100, turned
// by 180 degrees and widened to 200, gets (-100, 0). Without rotation the result is the plain
// difference of the corners.
TdxPoint TzaDiveDizuRectangularObjectResizeMouseHandlerState::CalculateOffset() const {
  const TdxMatrix forward = RotationAbout(FRotationAngle, CenterOf(FInitialActualSizeBounds));
  const TdxPointF corner = forward.Map(ToPointF(TdxPoint{FObjectActualBounds.Left, FObjectActualBounds.Top}));
  const TdxPointF center = forward.Map(CenterOf(FObjectActualBounds));
  const TdxPointF target = RotationAbout(-FRotationAngle, center).Map(corner);
  return {static_cast<int32_t>(std::lround(target.X)) - FInitialActualSizeBounds.Left,
          static_cast<int32_t>(std::lround(target.Y)) - FInitialActualSizeBounds.Top};
}

// ---- TzaDiveDizuRectangularObjectRotateMouseHandlerState ----

TzaDiveDizuRectangularObjectRotateMouseHandlerState::TzaDiveDizuRectangularObjectRotateMouseHandlerState(
    TzaDiveDizuMouseController* AController, TdxRectangularObjectHotZone& AHotZone,
    const TzaDiveDizuHitTestResult& AInitialHitTestResult)
    : TzaDiveDizuRectangularObjectResizeMouseHandlerState(AController, AHotZone, AInitialHitTestResult),
      FInitialRotationAngle(RotationAngle()) {}

void TzaDiveDizuRectangularObjectRotateMouseHandlerState::SetActionCursor() {
  SetMouseCursor(TdxCursor::Of(TzaDiveDizuCursors::Rotate()));
}

// Takes the place of the resize calculation and leaves out the aspect ratio. The bounds are set
// first, since the angle is measured about their centre. The angle starts from that of the press
// each time; starting from the current one would add up the turn with every move.
void TzaDiveDizuRectangularObjectRotateMouseHandlerState::UpdateObjectProperties(const TdxPoint& APoint) {
  SetObjectActualBounds(HotZone().CreateValidBoxBounds(APoint + InitialOffset()));
  SetRotationAngle(TdxObjectRotationAngleCalculator::CalculateAngle(APoint, ObjectActualBounds(),
                                                                   HotZone().HitTestTransform(), FInitialRotationAngle));
}

void TzaDiveDizuRectangularObjectRotateMouseHandlerState::ApplyRunChanges(TdxFloatingObjectAnchorRun& ARun) {
  // The angle is held in degrees during the gesture and converted when it is stored.
  ARun.GetShape().SetRotation(GetDocumentModel()->UnitConverter().DegreeToModelUnits(RotationAngle()));
}

// ---- TdxResizeTableBorderMouseHandlerStateBase ----

TdxResizeTableBorderMouseHandlerStateBase::TdxResizeTableBorderMouseHandlerStateBase(
    TzaDiveDizuMouseController* AController, const TzaDiveDizuHitTestResult& AInitialHitTestResult, int32_t APosition)
    : TdxCancellableDragMouseHandlerStateBase(AController),
      FInitialPage(PressPage(AInitialHitTestResult)),
      FInitialPosition(APosition),
      FPosition(APosition) {
  // Without a view or a page the page view stays unset, and no line is drawn.
  if (TzaDiveDizuView* view = AController->GetActiveView(); view && FInitialPage)
    SetPageViewInfo(view->LookupPageViewInfoByPage(*FInitialPage));
}

TdxResizeTableBorderMouseHandlerStateBase::~TdxResizeTableBorderMouseHandlerStateBase() = default;

void TdxResizeTableBorderMouseHandlerStateBase::Start() {
  TdxCancellableDragMouseHandlerStateBase::Start();
  FEndUpdate.CancelOnLayoutReset(*this);
}

void TdxResizeTableBorderMouseHandlerStateBase::Finish() {
  // As with the object gestures, the subscription ends before the base class finishes.
  FEndUpdate.Unsubscribe(*this);
  TdxCancellableDragMouseHandlerStateBase::Finish();
}

void TdxResizeTableBorderMouseHandlerStateBase::ShowVisualFeedback() {
  // Drawing a reversible line a second time erases it, so a line already on screen must not be
  // drawn again.
  if (FLineShown || !GetPageViewInfo()) return;
  DrawReversibleLineCore(FPosition);
  FLineShown = true;
}

// Drawn again at the place of the last showing, which erases it.
void TdxResizeTableBorderMouseHandlerStateBase::HideVisualFeedback() {
  if (!FLineShown) return;
  DrawReversibleLineCore(FPosition);
  FLineShown = false;
}

std::unique_ptr<TzaDiveDizuHitTestResult> TdxResizeTableBorderMouseHandlerStateBase::CalculateHitTest(
    const TdxPoint& APoint) {
  TzaDiveDizuView* view = GetController()->GetActiveView();
  // Null without a view, which ContinueDrag treats like a point to be ignored.
  return view ? view->CalculateNearestPageHitTest(APoint, false) : nullptr;
}

// Over another page than the press's the line stays.
TdxDragDropEffects TdxResizeTableBorderMouseHandlerStateBase::ContinueDrag(const TdxPoint& APoint,
                                                                           TdxDragDropEffects AAllowedEffects,
                                                                           IdxDataObject*, TShiftState AShift) {
  SetMouseCursor(CalculateMouseCursor(AShift));
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(APoint);
  if (!hit || PressPage(*hit) != FInitialPage) return AAllowedEffects;
  // The line has to be erased while FPosition still holds the place where it was drawn; changing
  // the position first would leave the old line on screen.
  HideVisualFeedback();
  FPosition = CalculatePosition(hit->LogicalPoint(), AShift);
  ShowVisualFeedback();
  return AAllowedEffects;
}

bool TdxResizeTableBorderMouseHandlerStateBase::CommitDrag(const TdxPoint&, TShiftState AShift, IdxDataObject*) {
  // Commits the last position shown, not the drop point. A border back at its starting place runs
  // no command.
  if (FPosition != FInitialPosition) CommitPosition(FPosition, AShift);
  return true;
}

bool TdxResizeTableBorderMouseHandlerStateBase::HandleKeyDown(TdxKeyEventArgs& AArgs) {
  TdxCancellableDragMouseHandlerStateBase::HandleKeyDown(AArgs);
  // Reports the key as handled whatever the base class answers, so keys do not get through to
  // other handling during the drag.
  return true;
}

int32_t TdxResizeTableBorderMouseHandlerStateBase::SnapDistance(float ADpi) const {
  // Two screen pixels at the given resolution, in the units of the border positions.
  return GetDocumentModel()->LayoutUnitConverter().PixelsToLayoutUnits(2, ADpi);
}

int32_t TdxResizeTableBorderMouseHandlerStateBase::SnapToNearest(const std::vector<int32_t>& APositions, int32_t AValue,
                                                                const std::function<bool(size_t)>& AShouldSnap) {
  // APositions must be in ascending order for this search. An exact match is returned without
  // asking AShouldSnap. Otherwise the neighbour above is asked first and wins if both accept: with
  // 100, 200 and 300, a value of 203 asks for 300, then for 200, and stays 203 if both decline.
  const auto found = std::lower_bound(APositions.begin(), APositions.end(), AValue);
  if (found != APositions.end() && *found == AValue) return AValue;
  const auto index = static_cast<size_t>(found - APositions.begin());
  if (index < APositions.size() && AShouldSnap(index)) return APositions[index];
  if (index > 0 && AShouldSnap(index - 1)) return APositions[index - 1];
  return AValue;
}

// ---- TdxResizeTableRowMouseHandlerState ----

TdxResizeTableRowMouseHandlerState::TdxResizeTableRowMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                                       const TzaDiveDizuHitTestResult& AInitialHitTestResult,
                                                                       TdxTableRowViewInfoBase& ATableRow)
    : TdxResizeTableBorderMouseHandlerStateBase(AController, AInitialHitTestResult,
                                                ATableRow.BottomAnchor()->VerticalPosition()),
      FTableRow(&ATableRow),
      FReferenceTop(ATableRow.TopAnchor()->VerticalPosition()),
      FMouseCursorOffset(AInitialHitTestResult.LogicalPoint().Y - ATableRow.BottomAnchor()->VerticalPosition()) {}

void TdxResizeTableRowMouseHandlerState::DrawReversibleLineCore(int32_t AY) {
  if (IdxMouseFeedbackPainter* painter = FeedbackPainter()) painter->DrawReversibleHorizontalLine(AY, *GetPageViewInfo());
}

TdxCursor* TdxResizeTableRowMouseHandlerState::CalculateMouseCursor(TShiftState) {
  return TdxCursor::Of(TzaDiveDizuCursors::ResizeTableRow());
}

int32_t TdxResizeTableRowMouseHandlerState::CalculatePosition(const TdxPoint& ALogicalPoint, TShiftState AShift) {
  // Taking off the distance between press and border keeps the border from jumping: grabbed at 302
  // with the border at 300, a mouse at 350 puts it at 348. The row's top is the lower limit, so
  // the height cannot become negative.
  return std::max(FReferenceTop, SnapVertically(ALogicalPoint.Y - FMouseCursorOffset, AShift));
}

// An anchor takes a border from two pixels above it to two below its bottom text indent.
int32_t TdxResizeTableRowMouseHandlerState::SnapVertically(int32_t AY, TShiftState AShift) const {
  // Alt switches snapping off for free placement.
  if (AShift.Contains(TShiftStateItem::Alt)) return AY;
  const TdxTableCellVerticalAnchorCollection& anchors = FTableRow->TableViewInfo().Anchors();
  std::vector<int32_t> positions;
  std::vector<const TdxTableCellVerticalAnchor*> items;
  for (int32_t i = 0; i < anchors.Count(); ++i)
    if (const TdxTableCellVerticalAnchor* anchor = anchors.GetItem(i)) {
      // The two lists grow together and null anchors are left out of both, so an index into one
      // fits the other.
      positions.push_back(anchor->VerticalPosition());
      items.push_back(anchor);
    }
  const int32_t distance = SnapDistance(GetDocumentModel()->ScreenDpiY());
  return SnapToNearest(positions, AY, [&](size_t AIndex) {
    const TdxTableCellVerticalAnchor& anchor = *items[AIndex];
    return anchor.VerticalPosition() - distance <= AY &&
           AY <= anchor.VerticalPosition() + anchor.BottomTextIndent() + distance;
  });
}

void TdxResizeTableRowMouseHandlerState::CommitPosition(int32_t AY, TShiftState AShift) {
  // Snaps again with the modifiers of the drop, which may differ from those of the last move. AY
  // has already had the mouse offset taken off, so it is not subtracted a second time.
  const int32_t bottom = std::max(FReferenceTop, SnapVertically(AY, AShift));
  // The height is the distance from the row's top: a bottom of 260 over a top of 200 gives 60
  // layout units, converted for the command.
  const int32_t height = GetDocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(bottom - FReferenceTop);
  TdxChangeTableRowHeightCommand(GetControl(), height, &FTableRow->Row()).Execute();
}

// ---- TdxResizeTableVirtualColumnMouseHandlerState ----

TdxResizeTableVirtualColumnMouseHandlerState::TdxResizeTableVirtualColumnMouseHandlerState(
    TzaDiveDizuMouseController* AController, const TzaDiveDizuHitTestResult& AInitialHitTestResult,
    std::unique_ptr<TdxVirtualTableColumn> AColumn)
    : TdxResizeTableBorderMouseHandlerStateBase(AController, AInitialHitTestResult, AColumn->Position()),
      FColumn(std::move(AColumn)),
      FReferenceLeft(FColumn->MaxLeftBorder()),
      FReferenceRight(FColumn->MaxRightBorder()) {}

TdxResizeTableVirtualColumnMouseHandlerState::~TdxResizeTableVirtualColumnMouseHandlerState() = default;

void TdxResizeTableVirtualColumnMouseHandlerState::DrawReversibleLineCore(int32_t AX) {
  if (IdxMouseFeedbackPainter* painter = FeedbackPainter()) painter->DrawReversibleVerticalLine(AX, *GetPageViewInfo());
}

TdxCursor* TdxResizeTableVirtualColumnMouseHandlerState::CalculateMouseCursor(TShiftState) {
  return TdxCursor::Of(TzaDiveDizuCursors::ResizeTableColumn());
}

int32_t TdxResizeTableVirtualColumnMouseHandlerState::Limit(int32_t AX) const {
  // The upper bound is raised to the left one if the two cross, as std::clamp requires its low
  // bound not to exceed the high one. With a left limit of 100 and a right limit of 80 the result
  // is 100.
  return std::clamp(AX, FReferenceLeft, std::max(FReferenceLeft, FReferenceRight));
}

int32_t TdxResizeTableVirtualColumnMouseHandlerState::CalculatePosition(const TdxPoint& ALogicalPoint,
                                                                        TShiftState AShift) {
  // The limits are applied after snapping, so an aligned border outside them cannot pull the
  // column past its neighbours' limits.
  return Limit(SnapHorizontally(ALogicalPoint.X, AShift));
}

// The aligned borders of the same table take a border within two pixels of them.
int32_t TdxResizeTableVirtualColumnMouseHandlerState::SnapHorizontally(int32_t AX, TShiftState AShift) const {
  // Alt frees the column from the other borders, as it does for rows.
  if (AShift.Contains(TShiftStateItem::Alt)) return AX;
  const TdxTableViewInfo& table = FColumn->TableViewInfo();
  std::vector<int32_t> positions;
  for (size_t i = 0; i < table.VerticalBorderPositions()->AlignedPosition().size(); ++i)
    positions.push_back(table.GetAlignedPosition(static_cast<int32_t>(i)));
  const int32_t distance = SnapDistance(GetDocumentModel()->ScreenDpiX());
  // The distance counts alike on both sides: with a distance of 2, a border at 200 takes values
  // from 198 to 202.
  return SnapToNearest(positions, AX, [&](size_t AIndex) { return std::abs(AX - positions[AIndex]) <= distance; });
}

void TdxResizeTableVirtualColumnMouseHandlerState::CommitPosition(int32_t AX, TShiftState AShift) {
  // Repeats the calculation of the drag with the modifiers at the drop, so pressing or releasing
  // Alt just before it still counts.
  const int32_t position = Limit(SnapHorizontally(AX, AShift));
  // The command gets a plain pointer and is executed at once, while this state still owns the
  // column.
  TdxChangeTableVirtualColumnRightCommand(GetControl(), position, FColumn.get()).Execute();
}
