#pragma once

#include <cstdint>

// -1, 0 or 1: the order of the engine's sorted integer lists.
constexpr int32_t CompareInteger(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
