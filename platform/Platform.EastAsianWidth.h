#pragma once

// Whether a character is set in a full em box in East Asian text: wide and full-width
// characters (ideographs, kana, Hangul syllables, full-width punctuation and forms).
bool IsFullWidthCharacter(char32_t ACh);
