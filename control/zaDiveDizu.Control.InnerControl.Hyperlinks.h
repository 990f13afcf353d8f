#pragma once

// Which modifier keys a hyperlink click asks for, and whether they are held.

#include "platform/Platform.Keyboard.h"

// The modifier bits of a shortcut value (Shift 0x2000, Ctrl 0x4000, Alt 0x8000); a key
// part naming a modifier key itself (16 Shift, 17 Control, 18 Alt) counts as its bit.
TShortCut HyperlinkModifierBits(TShortCut AModifierKeys);
// True when exactly the modifiers AModifierKeys names are held.
bool IsHyperlinkModifierKeysPressed(TShortCut AModifierKeys, TShortCut APressedModifiers);
// The modifier keys held now, as shortcut bits.
TShortCut PressedModifierKeys();
