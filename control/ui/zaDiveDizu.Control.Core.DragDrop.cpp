/*
 * Connects the control to drag and drop in both directions. As a target, it turns each call into
 * event arguments for the mouse controller and hands the effect chosen there back through AEffect;
 * FDragObject holds the dragged data from entering until leaving or dropping. As a source, it runs
 * a drag loop that keeps asking the control, and through it the mouse controller, whether to go
 * on.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/ui/zaDiveDizu.Control.Painter.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/qt/Qt.DragLoop.h"

namespace {

// The control as the drag loop's source.
class TdxControlDropSource : public IdxDropSource {
public:
  explicit TdxControlDropSource(TzaDiveDizuControlBase& AControl) : FControl(AControl) {}
  // Cast to QWidget* before it becomes void*, because the address of a base can differ from that
  // of the control. Whoever reads it must cast back to QWidget*.
  void* GetSourceWindow() override { return static_cast<QWidget*>(&FControl); }
  // Translates the control's result codes into the loop's actions. Everything except cancel and
  // drop, S_OK included, lets the drag continue.
  TdxDragLoopAction QueryContinueDrag(bool AEscapePressed, TShiftState AKeyState) override {
    switch (FControl.QueryContinueDrag(AEscapePressed, AKeyState)) {
      case DRAGDROP_S_CANCEL:
        return TdxDragLoopAction::Cancel;
      case DRAGDROP_S_DROP:
        return TdxDragLoopAction::Drop;
      default:
        return TdxDragLoopAction::Continue;
    }
  }
  void GiveFeedback(uint32_t AEffect) override { FControl.GiveFeedback(dxOleDragDropEffectsToDragDropEffects(AEffect)); }

private:
  // Not owned; the control must outlive the source, which DoDragDrop keeps on its own stack.
  TzaDiveDizuControlBase& FControl;
};

// The installed loop, else the desktop's own.
IdxDragLoop& DragLoop(std::shared_ptr<IdxDragLoop>& AInstalled) {
  // Made on the first call and kept for the rest of the program. AInstalled belongs to the caller,
  // so that an installed loop stays alive while the returned reference is used.
  static TdxQtDragLoop Desktop;
  AInstalled = GetDragLoop();
  return AInstalled ? *AInstalled : Desktop;
}

}  // namespace

// The drop target's and the drop source's calls, as the mouse controller's drag operations.

bool TzaDiveDizuControlBase::CanAcceptDrag() { return !GetIsDestroying() && GetEnabled() && MouseController(); }

// AEffect comes in as the effects the source allows. The data comes from FDragObject, which must
// therefore be set before and stay set while the arguments are in use.
TdxDragEventArgs TzaDiveDizuControlBase::CreateDragEventArgs(TShiftState AKeyState, const TdxPoint& APoint,
                                                             TdxDragDropEffects AEffect) const {
  TdxDragEventArgs args;
  args.AllowedEffect = AEffect;
  args.Data = FDragObject.get();
  args.KeyState = AKeyState;
  args.SetP(APoint);
  return args;
}

// A refused drag gets an empty effect and leaves FDragObject untouched.
THResult TzaDiveDizuControlBase::DragEnter(std::shared_ptr<IdxDataObject> ADataObject, TShiftState AKeyState,
                                           const TdxPoint& APoint, TdxDragDropEffects& AEffect) {
  if (!CanAcceptDrag()) {
    AEffect = {};
    return E_UNEXPECTED;
  }
  FDragObject = std::move(ADataObject);
  TdxDragEventArgs args = CreateDragEventArgs(AKeyState, APoint, AEffect);
  MouseController()->DoDragEnter(args);
  AEffect = args.Effect;
  return S_OK;
}

// Receives no data object of its own and works with the one DragEnter stored.
THResult TzaDiveDizuControlBase::DragOver(TShiftState AKeyState, const TdxPoint& APoint, TdxDragDropEffects& AEffect) {
  if (!CanAcceptDrag()) {
    AEffect = {};
    return E_UNEXPECTED;
  }
  TdxDragEventArgs args = CreateDragEventArgs(AKeyState, APoint, AEffect);
  MouseController()->DoDragOver(args);
  AEffect = args.Effect;
  return S_OK;
}

// Does not ask CanAcceptDrag, so a control disabled in the middle of a drag still lets go of the
// data and tells its controller.
THResult TzaDiveDizuControlBase::DragLeave() {
  FDragObject.reset();
  if (TzaDiveDizuMouseController* controller = MouseController()) controller->DoDragLeave();
  return S_OK;
}

// The drop's window comes to the front with the control focused, so that the user
// goes on where the data landed.
THResult TzaDiveDizuControlBase::Drop(std::shared_ptr<IdxDataObject> ADataObject, TShiftState AKeyState,
                                      const TdxPoint& APoint, TdxDragDropEffects& AEffect) {
  // Set from within the lambda, whose return leaves only the lambda. FDragObject is released
  // afterwards for a refused drop too.
  THResult result = S_OK;
  TryFinally(
      [&] {
        if (!CanAcceptDrag()) {
          AEffect = {};
          result = E_UNEXPECTED;
          return;
        }
        // The object that comes with the drop replaces the one kept since DragEnter.
        FDragObject = std::move(ADataObject);
        TdxDragEventArgs args = CreateDragEventArgs(AKeyState, APoint, AEffect);
        MouseController()->DoDragDrop(args);
        AEffect = args.Effect;
        window()->raise();
        window()->activateWindow();
        SetFocus();
      },
      [&] { FDragObject.reset(); });
  return result;
}

THResult TzaDiveDizuControlBase::QueryContinueDrag(bool AEscapePressed, TShiftState AKeyState) {
  TdxQueryContinueDragEventArgs args(AEscapePressed, AKeyState);
  // Without a controller the action stays as the arguments' constructor set it.
  if (TzaDiveDizuMouseController* controller = MouseController()) controller->QueryContinueDrag(args);
  switch (args.Action) {
    case TdxDragAction::Cancel:
      return DRAGDROP_S_CANCEL;
    case TdxDragAction::Drop:
      return DRAGDROP_S_DROP;
    default:
      return S_OK;
  }
}

THResult TzaDiveDizuControlBase::GiveFeedback(TdxDragDropEffects AEffect) {
  TdxGiveFeedbackEventArgs args;
  args.Effect = AEffect;
  if (TzaDiveDizuMouseController* controller = MouseController()) controller->GiveFeedback(args);
  // The special code asks the drag source for the standard cursors; S_OK means that the handler
  // has taken care of the cursor.
  return args.UseDefaultCursors ? DRAGDROP_S_USEDEFAULTCURSORS : S_OK;
}

TdxDragDropEffect TzaDiveDizuControlBase::DoDragDrop(IdxDataObject* ADataObject, TdxDragDropEffects AAllowedEffects) {
  if (!ADataObject) return TdxDragDropEffect::None;
  // An object already held by a shared pointer joins that ownership, so the receiver may keep it.
  // For others the lock yields null and the pointer made below has no owner: it never deletes the
  // object.
  std::shared_ptr<IDataObject> data;
  if (auto* shared = dynamic_cast<TdxDragAndDropDataObject*>(ADataObject)) data = shared->weak_from_this().lock();
  // The caller keeps the object alive for the drag, which ends before this returns.
  if (!data) data = std::shared_ptr<IDataObject>(std::shared_ptr<void>(), ADataObject);
  TdxControlDropSource source(*this);
  // Holds the installed loop until this method returns, even if another one is installed during
  // the drag.
  std::shared_ptr<IdxDragLoop> installed;
  const TdxDragDropEffects performed = dxOleDragDropEffectsToDragDropEffects(
      DragLoop(installed).DoDragDrop(source, std::move(data), dxDragDropEffectsToOleDragDropEffects(AAllowedEffects)));
  // The loop may report several effects but the caller gets one, and the order decides: Move
  // together with Copy gives Move. None of the three, as after a cancelled drag, gives None.
  for (const TdxDragDropEffect effect : {TdxDragDropEffect::Move, TdxDragDropEffect::Copy, TdxDragDropEffect::Link})
    if (performed.Contains(effect)) return effect;
  return TdxDragDropEffect::None;
}

// Does nothing while there is no keyboard controller; the service is not remembered for later.
void TzaDiveDizuControlBase::AddKeyboardService(IdxKeyboardHandlerService* AService) {
  if (TzaDiveDizuKeyboardController* controller = KeyboardController()) controller->AddHandler(AService);
}

void TzaDiveDizuControlBase::RemoveKeyboardService(IdxKeyboardHandlerService* AService) {
  if (TzaDiveDizuKeyboardController* controller = KeyboardController()) controller->RemoveHandler(AService);
}
