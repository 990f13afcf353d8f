#pragma once

#include "platform/Platform.DragLoop.h"

// QDrag's loop. Qt decides itself when a drag drops or is cancelled (Esc, a release
// outside every target): the source's QueryContinueDrag is not consulted.
class TdxQtDragLoop : public IdxDragLoop {
public:
  uint32_t DoDragDrop(IdxDropSource& ASource, std::shared_ptr<IDataObject> AData, uint32_t AAllowedEffects) override;
};

void InstallQtDragLoop();
