#pragma once

#include <cstdint>

// What the spell checker found wrong with a word. The document model keeps it on the
// marks it draws, below the spell checker itself.
enum class TdxSpellingError : uint8_t { seUnknown, seMisspelling, seRepeating, seSyntax };
