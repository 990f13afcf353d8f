#pragma once

// The desktop's modal drag loop with a window of this program as the drop source. The
// program installs the backend of its window system; a test installs one that replays
// a script of entering, moving over and dropping.

#include "platform/Platform.DataObject.h"
#include "platform/Platform.Keyboard.h"

#include <cstdint>
#include <memory>

// Drop effects as the desktop's bits.
namespace TdxDropEffects {
constexpr uint32_t None = 0, Copy = 1, Move = 2, Link = 4;
}

enum class TdxDragLoopAction : uint8_t { Continue = 0, Drop = 1, Cancel = 2 };

// What the loop asks the source while it runs.
class IdxDropSource {
public:
  virtual ~IdxDropSource() = default;
  // The window the drag starts from: a QWidget under Qt.
  virtual void* GetSourceWindow() = 0;
  virtual TdxDragLoopAction QueryContinueDrag(bool AEscapePressed, TShiftState AKeyState) = 0;
  // The effect the target under the pointer chose.
  virtual void GiveFeedback(uint32_t AEffect) = 0;
};

class IdxDragLoop {
public:
  virtual ~IdxDragLoop() = default;
  // Runs until the data is dropped or the drag cancelled; the effect performed, None
  // for a cancel.
  virtual uint32_t DoDragDrop(IdxDropSource& ASource, std::shared_ptr<IDataObject> AData, uint32_t AAllowedEffects) = 0;
};

void SetDragLoop(std::shared_ptr<IdxDragLoop> ALoop);
// None while no backend is installed: then no drag starts.
std::shared_ptr<IdxDragLoop> GetDragLoop();
