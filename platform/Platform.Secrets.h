#pragma once

#include <string>

// Overwrites the whole buffer of a secret (its capacity, not only its length) in a way
// the compiler cannot drop, then empties it: a password leaves no copy in freed memory.
void WipeSecret(std::u16string& ASecret);
