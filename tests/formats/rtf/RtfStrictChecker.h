#pragma once

#include <string>
#include <string_view>

namespace velmo::test {

// What a strict RTF reader refuses: empty when ARtf is 7-bit ASCII with balanced
// braces, exactly one fallback after every "\u", and every font and colour number it
// uses defined in its tables; otherwise the first fault found.
std::string CheckStrictRtf(std::string_view ARtf);

}  // namespace velmo::test
