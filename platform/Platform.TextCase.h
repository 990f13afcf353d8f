#pragma once

#include <string>
#include <string_view>

// Letter case of any text under the user's locale (the environment's, read once):
// font names in the document model compare and hash this way. Invalid UTF-16 never
// raises.
bool SameTextIgnoreCase(std::u16string_view A, std::u16string_view B);
std::u16string UpperCase(std::u16string_view AText);
