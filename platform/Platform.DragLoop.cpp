/*
 * Holds the installed drag loop in one shared slot; a caller's shared pointer keeps its loop alive
 * even when another is installed meanwhile.
 */
#include "platform/Platform.DragLoop.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<std::shared_ptr<IdxDragLoop>> GDragLoop;

}  // namespace

void SetDragLoop(std::shared_ptr<IdxDragLoop> ALoop) { GDragLoop.Set(std::move(ALoop)); }

std::shared_ptr<IdxDragLoop> GetDragLoop() { return GDragLoop.Get(); }
