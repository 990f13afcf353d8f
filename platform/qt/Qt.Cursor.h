#pragma once

#include "platform/Platform.Cursor.h"

#include <QCursor>

// The window system's pointer for a cursor number: the system shapes for 0 and the
// negative numbers, the registered picture for a positive one, the arrow for a number
// nobody registered.
QCursor CreateQtCursor(TCursor ACursor);

// Shift, Ctrl and Alt as the window system reports them now, and on X the Caps Lock
// state through XKB; for a running application.
void InstallQtKeyboardState();
