#pragma once

// The Unicode punctuation categories (connector, dash, open, close, initial and final
// quote, other): "," and "(" are punctuation, "+" and "$" are symbols and are not.
bool IsPunctuationCharacter(char16_t AChar);
