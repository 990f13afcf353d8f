#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

// Installed families by name and by kind, for fonts a document names that are
// not installed: such a font is drawn in an installed face of its kind.

// The kinds of face the font configuration keeps a preferred family for.
enum class TdxGenericFontFamily : uint8_t { Serif = 0, SansSerif = 1, Monospace = 2 };

// Whether a family name stands for an installed outline family: the family
// itself or one the configuration binds to the name strongly (an alias).
bool IsFontFamilyInstalled(std::u16string_view AName);
// The installed outline family the configuration prefers for a kind; empty
// when no outline face is installed.
std::u16string GenericFontFamily(TdxGenericFontFamily AFamily);
// The font configuration is not safe to use from two threads at once: every use of it, by
// this layer or through a library (the painting backend's font database), holds this lock.
std::mutex& FontConfigurationLock();
