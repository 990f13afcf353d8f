/*
 * Runs a drag synchronously, with no pointer or desktop involved. For each entry of Steps,
 * DoDragDrop lets the source continue or cancel, then calls the matching drop target method of the
 * control and records the effect it answers. A drop ends the run and returns its effect; a cancel
 * or the end of the script leaves the control and returns None.
 */
#pragma once

// A drag loop that replays a script of entering, moving over, leaving, Esc and dropping
// on one control, asking the source before each step as the desktop would.

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "platform/Platform.DragLoop.h"

#include <QPoint>

#include <functional>
#include <vector>

namespace velmo::test {

class TScriptedDragLoop : public IdxDragLoop {
public:
  enum class TKind { Enter, Over, Leave, Escape, Drop };
  struct TStep {
    TKind Kind;
    QPoint Client;
    TShiftState Keys;
  };

  explicit TScriptedDragLoop(TzaDiveDizuControlBase& ATarget) : FTarget(ATarget) {}

  uint32_t DoDragDrop(IdxDropSource& ASource, std::shared_ptr<IDataObject> AData, uint32_t AAllowedEffects) override {
    ++Runs;
    const std::shared_ptr<IdxDataObject> data = std::dynamic_pointer_cast<IdxDataObject>(AData);
    for (const TStep& step : Steps) {
      // Only an Escape step reports the key as pressed. If the source cancels, the step adds
      // nothing to Effects.
      if (ASource.QueryContinueDrag(step.Kind == TKind::Escape, step.Keys) == TdxDragLoopAction::Cancel) {
        FTarget.DragLeave();
        return TdxDropEffects::None;
      }
      // Starts again from the allowed effects, so one step's answer does not carry into the next.
      TdxDragDropEffects effect = dxOleDragDropEffectsToDragDropEffects(AAllowedEffects);
      const QPoint screen = FTarget.mapToGlobal(step.Client);
      const TdxPoint point{screen.x(), screen.y()};
      switch (step.Kind) {
        case TKind::Enter:
          FTarget.DragEnter(data, step.Keys, point, effect);
          break;
        case TKind::Over:
        // Reached by Escape when the source chose not to cancel: the step then counts as a move.
        case TKind::Escape:
          FTarget.DragOver(step.Keys, point, effect);
          break;
        case TKind::Leave:
          FTarget.DragLeave();
          effect = {};
          break;
        case TKind::Drop:
          FTarget.Drop(data, step.Keys, point, effect);
          Effects.push_back(effect);
          return dxDragDropEffectsToOleDragDropEffects(effect);
      }
      Effects.push_back(effect);
      if (AfterStep) AfterStep();
    }
    FTarget.DragLeave();
    return TdxDropEffects::None;
  }

  std::vector<TStep> Steps;
  // The effect the control answered at each step.
  std::vector<TdxDragDropEffects> Effects;
  // Not called after a drop or a cancel, as both return first.
  std::function<void()> AfterStep;
  int Runs = 0;

private:
  TzaDiveDizuControlBase& FTarget;
};

}  // namespace velmo::test
