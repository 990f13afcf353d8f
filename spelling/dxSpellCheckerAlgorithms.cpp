/*
 * Turns words into sound codes and measures how alike two strings are, for use in spelling
 * suggestions. The Double Metaphone encoder copies a word into a padded buffer, then EncodeLetter
 * hands each position to a letter encoder, which appends to a primary and an alternate code and
 * returns the next position to read. The similarity calculator works on its arguments alone and
 * fills dynamic programming tables. The phonetic table instead holds rules as data: Add parses
 * them, RebuildIndex makes them findable by first character, and Phonetic then applies them from
 * left to right. Rules that share a first character must be added next to each other, because the
 * scans stop at the first rule with a different one.
 */
#include "spelling/dxSpellCheckerAlgorithms.h"

#include <algorithm>
#include <array>

// Double Metaphone

namespace {

// The code characters a key can hold, with their 4-bit digits.
constexpr std::array<std::pair<char16_t, uint8_t>, 15> MetaphoneKeyDigits = {{
    {u' ', 12}, {u'0', 15}, {u'A', 2}, {u'F', 8}, {u'H', 11}, {u'J', 6}, {u'K', 4}, {u'L', 10},
    {u'M', 13}, {u'N', 9}, {u'P', 3}, {u'R', 14}, {u'S', 1}, {u'T', 7}, {u'X', 5},
}};

// Returns -1 for a character outside the table. Real digits run from 1 to 15, so a zero nibble in
// a key means that no character is there.
int MetaphoneKeyDigit(char16_t AChar) {
  for (const auto& [character, digit] : MetaphoneKeyDigits)
    if (character == AChar) return digit;
  return -1;
}

}  // namespace

// Packs the code length into the upper 32 bits and one nibble per character into the lower 32, the
// first character lowest. "SM0" has digits 1, 13 and 15, so the low half is 0xFD1 and the key is
// 0x300000FD1. The low half has room for eight digits, so ALength must not exceed 8.
uint64_t TdxDoubleMetaphone::GetMetaphoneKey(const char16_t* ACode, int32_t ALength) {
  uint32_t low = 0;
  for (int32_t i = 0; i < ALength; ++i) {
    const int digit = MetaphoneKeyDigit(ACode[i]);
    // An unknown character gives up the digits already packed: the key holds just its index in the
    // upper half. With the low half zero it cannot equal the key of a valid non-empty code, but an
    // unknown first character gives 0, the same as an empty code.
    if (digit < 0) return static_cast<uint64_t>(i) << 32;
    low |= static_cast<uint32_t>(digit) << (4 * i);
  }
  return (static_cast<uint64_t>(ALength) << 32) | low;
}

// Reading is allowed into the five blanks that DoubleMetaphone puts after the word, so encoders
// can look ahead without testing the length. Outside that range the result is a null character,
// which matches no letter.
char16_t TdxDoubleMetaphone::GetAt(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FLength + 5) return u'\0';
  return FValue[AIndex];
}

// Compares exactly ALength characters, so the listed strings must have that length to match. A
// start before the word gives false, which lets encoders look back from the first letters without
// a check. The padding takes part: the word "VAN" on its own matches "VAN ".
bool TdxDoubleMetaphone::StringAt(int32_t AStart, int32_t ALength,
                                  std::initializer_list<std::u16string_view> AStrings) const {
  if (AStart < 0 || AStart + ALength > FLength + 5) return false;
  const std::u16string_view part(FValue + AStart, static_cast<size_t>(ALength));
  return std::find(AStrings.begin(), AStrings.end(), part) != AStrings.end();
}

// Y counts as a vowel here. Unlike GetAt, this stops at the real end of the word, and both
// out-of-range sides count as not a vowel.
bool TdxDoubleMetaphone::IsVowel(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FLength) return false;
  return std::u16string_view(u"AEIOUY").find(FValue[AIndex]) != std::u16string_view::npos;
}

bool TdxDoubleMetaphone::IsSlavoGermanic() {
  // The search covers the whole word, so its result is kept until DoubleMetaphone clears the flag
  // for the next word.
  if (!FIsSlavoGermanicReady) {
    const std::u16string_view word(FValue, static_cast<size_t>(FLength));
    FIsSlavoGermanic = word.find(u'W') != word.npos || word.find(u'K') != word.npos ||
                       word.find(u"CZ") != word.npos || word.find(u"WITZ") != word.npos;
    FIsSlavoGermanicReady = true;
  }
  return FIsSlavoGermanic;
}

void TdxDoubleMetaphone::Append(char16_t* ACode, int32_t& ALength, std::u16string_view AText) {
  for (char16_t character : AText) {
    // The limit is tested per character, so a two-letter text can be cut: "KS" with one place left
    // adds just "K".
    if (ALength >= MaxCodeLength) return;
    ACode[ALength++] = character;
  }
}

void TdxDoubleMetaphone::Add(std::u16string_view AMain) { Add(AMain, AMain); }

// A blank alternate stands for a reading without sound: nothing is added then.
void TdxDoubleMetaphone::Add(std::u16string_view AMain, std::u16string_view AAlternate) {
  // The two codes grow independently and may differ in length. An empty AMain leaves the primary
  // code as it is, which is how EncodeR, EncodeS and EncodeW make a letter sound in the alternate
  // reading alone.
  Append(FPrimary, FPrimaryLen, AMain);
  if (AAlternate != u" ") Append(FAlternate, FAlternateLen, AAlternate);
}

int32_t TdxDoubleMetaphone::EncodeSimple(int32_t ACurrent, std::u16string_view ACode) {
  Add(ACode);
  // A doubled letter counts as one sound, so "FF" adds one "F" and both letters are consumed.
  return GetAt(ACurrent + 1) == GetAt(ACurrent) ? ACurrent + 2 : ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeB(int32_t ACurrent) {
  Add(u"P");
  return GetAt(ACurrent + 1) == u'B' ? ACurrent + 2 : ACurrent + 1;
}

// Called with ACurrent on the "C" of "CH", and every path consumes both letters. The tests run
// from special spellings to general ones, so their order decides the result.
int32_t TdxDoubleMetaphone::EncodeCH(int32_t ACurrent) {
  if (ACurrent > 0 && StringAt(ACurrent, 4, {u"CHAE"})) {
    Add(u"K", u"X");
    return ACurrent + 2;
  }
  // Greek roots: "chemistry", "chorus".
  if (ACurrent == 0 && (StringAt(ACurrent + 1, 5, {u"HARAC", u"HARIS"}) ||
                        StringAt(ACurrent + 1, 3, {u"HOR", u"HYM", u"HIA", u"HEM"})) &&
      !StringAt(0, 5, {u"CHORE"})) {
    Add(u"K");
    return ACurrent + 2;
  }
  // Germanic, Greek or otherwise "ch" read as "kh".
  if (StringAt(0, 4, {u"VAN ", u"VON "}) || StringAt(0, 3, {u"SCH"}) ||
      StringAt(ACurrent - 2, 6, {u"ORCHES", u"ARCHIT", u"ORCHID"}) || StringAt(ACurrent + 2, 1, {u"T", u"S"}) ||
      ((StringAt(ACurrent - 1, 1, {u"A", u"O", u"U", u"E"}) || ACurrent == 0) &&
       StringAt(ACurrent + 2, 1, {u"L", u"R", u"N", u"M", u"B", u"H", u"F", u"V", u"W", u" "}))) {
    // The blank in the last list matches the padding, which covers a final "ch" after A, O, U or
    // E. In "EPOCH" the "C" is at 3, "O" precedes it and position 5 is a blank, so the code is
    // "K".
    Add(u"K");
  } else if (ACurrent == 0) {
    Add(u"X");
  } else if (StringAt(0, 2, {u"MC"})) {
    Add(u"K");
  } else {
    Add(u"X", u"K");
  }
  return ACurrent + 2;
}

int32_t TdxDoubleMetaphone::EncodeCC(int32_t ACurrent) {
  // "bellocchio" but not "bacchus".
  if (StringAt(ACurrent + 2, 1, {u"I", u"E", u"H"}) && !StringAt(ACurrent + 2, 2, {u"HU"})) {
    if ((ACurrent == 1 && GetAt(ACurrent - 1) == u'A') || StringAt(ACurrent - 1, 5, {u"UCCEE", u"UCCES"}))
      Add(u"KS");
    else
      Add(u"X");
    // The character after "CC" is consumed as well. In "BELLOCCHIO" that is the "H", which is
    // already part of the "X" sound.
    return ACurrent + 3;
  }
  Add(u"K");
  // Only the two letters are consumed here, so in "BACCHUS" the "H" reaches EncodeH, which drops
  // it because no vowel precedes it.
  return ACurrent + 2;
}

int32_t TdxDoubleMetaphone::EncodeC(int32_t ACurrent) {
  // Germanic "ach" as in "bacher", "macher".
  if (ACurrent > 1 && !IsVowel(ACurrent - 2) && StringAt(ACurrent - 1, 3, {u"ACH"}) &&
      GetAt(ACurrent + 2) != u'I' &&
      (GetAt(ACurrent + 2) != u'E' || StringAt(ACurrent - 2, 6, {u"BACHER", u"MACHER"}))) {
    Add(u"K");
    return ACurrent + 2;
  }
  if (ACurrent == 0 && StringAt(ACurrent, 6, {u"CAESAR"})) {
    Add(u"S");
    return ACurrent + 2;
  }
  if (StringAt(ACurrent, 4, {u"CHIA"})) {
    Add(u"K");
    return ACurrent + 2;
  }
  // This has to follow the "ACH", "CAESAR" and "CHIA" tests, since EncodeCH would otherwise take
  // the "CH" spellings among them.
  if (StringAt(ACurrent, 2, {u"CH"})) return EncodeCH(ACurrent);
  if (StringAt(ACurrent, 2, {u"CZ"}) && !StringAt(ACurrent - 2, 4, {u"WICZ"})) {
    Add(u"S", u"X");
    return ACurrent + 2;
  }
  if (StringAt(ACurrent + 1, 3, {u"CIA"})) {
    Add(u"X");
    return ACurrent + 3;
  }
  // "MCC" at the start is kept away from EncodeCC. "MCCLELLAN" falls through to the plain "K"
  // below, which consumes both letters.
  if (StringAt(ACurrent, 2, {u"CC"}) && !(ACurrent == 1 && GetAt(0) == u'M')) return EncodeCC(ACurrent);
  if (StringAt(ACurrent, 2, {u"CK", u"CG", u"CQ"})) {
    Add(u"K");
    return ACurrent + 2;
  }
  if (StringAt(ACurrent, 2, {u"CI", u"CE", u"CY"})) {
    if (StringAt(ACurrent, 3, {u"CIO", u"CIE", u"CIA"}))
      Add(u"S", u"X");
    else
      Add(u"S");
    return ACurrent + 2;
  }
  // The hard "C" is added first, and the tests after it only decide how much to skip. In "MAC
  // CAFFREY" the "C" at 2 is followed by " C", so reading goes on at 5 and the two sounds merge
  // into one "K".
  Add(u"K");
  // "mac caffrey", "mac gregor".
  if (StringAt(ACurrent + 1, 2, {u" C", u" Q", u" G"})) return ACurrent + 3;
  if (StringAt(ACurrent + 1, 1, {u"C", u"K", u"Q"}) && !StringAt(ACurrent + 1, 2, {u"CE", u"CI"}))
    return ACurrent + 2;
  return ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeD(int32_t ACurrent) {
  // Before I, E or Y the "DG" is soft and the vowel is consumed too, as in "EDGE". Otherwise both
  // letters sound, so "EDGAR" gets "TK".
  if (StringAt(ACurrent, 2, {u"DG"})) {
    if (StringAt(ACurrent + 2, 1, {u"I", u"E", u"Y"})) {
      Add(u"J");
      return ACurrent + 3;
    }
    Add(u"TK");
    return ACurrent + 2;
  }
  Add(u"T");
  return StringAt(ACurrent, 2, {u"DT", u"DD"}) ? ACurrent + 2 : ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeGH(int32_t ACurrent) {
  // After a consonant the sound is hard, as in "BURGH". Once this test and the next one have
  // failed, a vowel is known to precede the "GH".
  if (ACurrent > 0 && !IsVowel(ACurrent - 1)) {
    Add(u"K");
    return ACurrent + 2;
  }
  if (ACurrent == 0) {
    Add(GetAt(ACurrent + 2) == u'I' ? u"J" : u"K");
    return ACurrent + 2;
  }
  // Parker's rule: "hugh", "bough", "broughton".
  if ((ACurrent > 1 && StringAt(ACurrent - 2, 1, {u"B", u"H", u"D"})) ||
      (ACurrent > 2 && StringAt(ACurrent - 3, 1, {u"B", u"H", u"D"})) ||
      (ACurrent > 3 && StringAt(ACurrent - 4, 1, {u"B", u"H"})))
    return ACurrent + 2;
  // "laugh", "cough", "rough", "tough".
  if (ACurrent > 2 && GetAt(ACurrent - 1) == u'U' && StringAt(ACurrent - 3, 1, {u"C", u"G", u"L", u"R", u"T"}))
    Add(u"F");
  else if (GetAt(ACurrent - 1) != u'I')
    Add(u"K");
  // Reached without adding anything when an "I" precedes, so the "GH" of "NIGHT" is silent but
  // still consumed.
  return ACurrent + 2;
}

int32_t TdxDoubleMetaphone::EncodeGN(int32_t ACurrent) {
  // A vowel followed by "GN" at the start, as in "AGNES", keeps the "K" in the primary code;
  // "SIGN" has it in the alternate one. Slavo-Germanic words and "-gney", as in "CAGNEY", get "KN"
  // in both.
  if (ACurrent == 1 && IsVowel(0) && !IsSlavoGermanic())
    Add(u"KN", u"N");
  else if (!StringAt(ACurrent + 2, 2, {u"EY"}) && GetAt(ACurrent + 1) != u'Y' && !IsSlavoGermanic())
    Add(u"N", u"KN");
  else
    Add(u"KN");
  return ACurrent + 2;
}

int32_t TdxDoubleMetaphone::EncodeG(int32_t ACurrent) {
  // "GH" and "GN" have their own rules and must be taken out before the tests below, which look at
  // the following vowel.
  if (GetAt(ACurrent + 1) == u'H') return EncodeGH(ACurrent);
  if (GetAt(ACurrent + 1) == u'N') return EncodeGN(ACurrent);
  if (StringAt(ACurrent + 1, 2, {u"LI"}) && !IsSlavoGermanic()) {
    Add(u"KL", u"L");
    // The "L" is already in both codes, so it is skipped here to keep EncodeL from adding it
    // again.
    return ACurrent + 2;
  }
  // "-ges-", "-gep-", "-gel-", "-gie-" at the beginning.
  if (ACurrent == 0 && (GetAt(ACurrent + 1) == u'Y' ||
                        StringAt(ACurrent + 1, 2, {u"ES", u"EP", u"EB", u"EL", u"EY", u"IB", u"IL", u"IN", u"IE",
                                                   u"EI", u"ER"}))) {
    Add(u"K", u"J");
    return ACurrent + 2;
  }
  // "-ger-", "-gy-".
  if ((StringAt(ACurrent + 1, 2, {u"ER"}) || GetAt(ACurrent + 1) == u'Y') &&
      !StringAt(0, 6, {u"DANGER", u"RANGER", u"MANGER"}) && !StringAt(ACurrent - 1, 1, {u"E", u"I"}) &&
      !StringAt(ACurrent - 1, 3, {u"RGY", u"OGY"})) {
    Add(u"K", u"J");
    return ACurrent + 2;
  }
  // Italian "biaggi".
  if (StringAt(ACurrent + 1, 1, {u"E", u"I", u"Y"}) || StringAt(ACurrent - 1, 4, {u"AGGI", u"OGGI"})) {
    // The blank in "IER " ties that test to the end of a word. "ROGIER" has "IER" and then padding
    // after its "G", so it gets "J" in both codes, while other soft spellings keep "K" as the
    // alternate.
    if (StringAt(0, 4, {u"VAN ", u"VON "}) || StringAt(0, 3, {u"SCH"}) || StringAt(ACurrent + 1, 2, {u"ET"}))
      Add(u"K");
    else if (StringAt(ACurrent + 1, 4, {u"IER "}))
      Add(u"J");
    else
      Add(u"J", u"K");
    return ACurrent + 2;
  }
  return EncodeSimple(ACurrent, u"K");
}

int32_t TdxDoubleMetaphone::EncodeH(int32_t ACurrent) {
  // Kept only at the start before a vowel or between two vowels.
  if ((ACurrent == 0 || IsVowel(ACurrent - 1)) && IsVowel(ACurrent + 1)) {
    Add(u"H");
    // The vowel after the "H" is skipped too. This loses nothing, because vowels add a code only
    // at position 0.
    return ACurrent + 2;
  }
  return ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeJ(int32_t ACurrent) {
  // Spanish "jose", "san jacinto".
  if (StringAt(ACurrent, 4, {u"JOSE"}) || StringAt(0, 4, {u"SAN "})) {
    // The blank at offset 4 tells the whole word "JOSE", where it comes from the padding, from
    // longer words: "JOSE" gets "H" in both codes, "JOSEPH" gets "J" and "H".
    if ((ACurrent == 0 && GetAt(ACurrent + 4) == u' ') || StringAt(0, 4, {u"SAN "}))
      Add(u"H");
    else
      Add(u"J", u"H");
    return ACurrent + 1;
  }
  if (ACurrent == 0) {
    Add(u"J", u"A");
  } else if (IsVowel(ACurrent - 1) && !IsSlavoGermanic() &&
             (GetAt(ACurrent + 1) == u'A' || GetAt(ACurrent + 1) == u'O')) {
    Add(u"J", u"H");
  } else if (ACurrent == FLast) {
    // The blank alternate means that a final "J" sounds in the primary code only.
    Add(u"J", u" ");
  } else if (!StringAt(ACurrent + 1, 1, {u"L", u"T", u"K", u"S", u"N", u"M", u"B", u"Z"}) &&
             !StringAt(ACurrent - 1, 1, {u"S", u"K", u"L"})) {
    Add(u"J");
  }
  return GetAt(ACurrent + 1) == u'J' ? ACurrent + 2 : ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeL(int32_t ACurrent) {
  if (GetAt(ACurrent + 1) != u'L') {
    Add(u"L");
    return ACurrent + 1;
  }
  // Spanish "cabrillo", "gallegos".
  if ((ACurrent == FLength - 3 && StringAt(ACurrent - 1, 4, {u"ILLO", u"ILLA", u"ALLE"})) ||
      ((StringAt(FLast - 1, 2, {u"AS", u"OS"}) || StringAt(FLast, 1, {u"A", u"O"})) &&
       StringAt(ACurrent - 1, 4, {u"ALLE"}))) {
    // The "LL" may be silent, so only the primary code gets an "L". "CABRILLO" has length 8 and
    // its "LL" at 5, which is 8 - 3, with "ILLO" starting one letter earlier. "GALLEGOS" comes in
    // through its "OS" ending and "ALLE".
    Add(u"L", u" ");
    return ACurrent + 2;
  }
  Add(u"L");
  return ACurrent + 2;
}

int32_t TdxDoubleMetaphone::EncodeM(int32_t ACurrent) {
  // The "M" is added before the skip is chosen. In "DUMB" the "B" is the last letter, and in
  // "PLUMBER" an "ER" follows it; in both the "B" is passed over, so EncodeB does not add a "P".
  Add(u"M");
  // "dumb", "thumb".
  if ((StringAt(ACurrent - 1, 3, {u"UMB"}) && (ACurrent + 1 == FLast || StringAt(ACurrent + 2, 2, {u"ER"}))) ||
      GetAt(ACurrent + 1) == u'M')
    return ACurrent + 2;
  return ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeP(int32_t ACurrent) {
  // "PH" must be tested first, since it sounds as "F". Below, a following "B" is consumed with the
  // "P", so "CAMPBELL" gets one "P" instead of two.
  if (GetAt(ACurrent + 1) == u'H') {
    Add(u"F");
    return ACurrent + 2;
  }
  Add(u"P");
  // "campbell", "raspberry".
  return StringAt(ACurrent + 1, 1, {u"P", u"B"}) ? ACurrent + 2 : ACurrent + 1;
}

// In "ROGIER" the last letter follows "IE" and the two letters before that are "OG", so "R" goes
// to the alternate code only. In "HOCHMEIER" those letters are "ME", so both codes get it.
int32_t TdxDoubleMetaphone::EncodeR(int32_t ACurrent) {
  // French "rogier", but not "hochmeier".
  if (ACurrent == FLast && !IsSlavoGermanic() && StringAt(ACurrent - 2, 2, {u"IE"}) &&
      !StringAt(ACurrent - 4, 2, {u"ME", u"MA"}))
    Add(u"", u"R");
  else
    Add(u"R");
  return GetAt(ACurrent + 1) == u'R' ? ACurrent + 2 : ACurrent + 1;
}

// Called with ACurrent on the "S" of "SC"; every path moves on by three characters.
int32_t TdxDoubleMetaphone::EncodeSC(int32_t ACurrent) {
  // Schlesinger's rule.
  if (GetAt(ACurrent + 2) == u'H') {
    // Dutch origin: "school", "schooner"; "schermerhorn", "schenker".
    if (StringAt(ACurrent + 3, 2, {u"OO", u"ER", u"EN", u"UY", u"ED", u"EM"})) {
      if (StringAt(ACurrent + 3, 2, {u"ER", u"EN"}))
        Add(u"X", u"SK");
      else
        Add(u"SK");
    } else if (ACurrent == 0 && !IsVowel(3) && GetAt(3) != u'W') {
      // "SCHMIDT" comes here with "M" at 3 and gets "XMT" as its primary code. "SMITH" gets "SM0"
      // and the alternate "XMT" through EncodeS, so the two names meet in that code.
      Add(u"X", u"S");
    } else {
      Add(u"X");
    }
    return ACurrent + 3;
  }
  // "SCIENCE" gets a plain "S", "SCAR" gets "SK".
  Add(StringAt(ACurrent + 2, 1, {u"I", u"E", u"Y"}) ? u"S" : u"SK");
  return ACurrent + 3;
}

int32_t TdxDoubleMetaphone::EncodeS(int32_t ACurrent) {
  // "island", "isle", "carlisle", "carlysle".
  if (StringAt(ACurrent - 1, 3, {u"ISL", u"YSL"})) return ACurrent + 1;
  if (ACurrent == 0 && StringAt(ACurrent, 5, {u"SUGAR"})) {
    Add(u"X", u"S");
    return ACurrent + 1;
  }
  if (StringAt(ACurrent, 2, {u"SH"})) {
    // The listed endings are read with "S" and "H" apart, so they do not get the "X" of an
    // ordinary "SH".
    Add(StringAt(ACurrent + 1, 4, {u"HEIM", u"HOEK", u"HOLM", u"HOLZ"}) ? u"S" : u"X");
    return ACurrent + 2;
  }
  // Italian and Armenian.
  if (StringAt(ACurrent, 3, {u"SIO", u"SIA"}) || StringAt(ACurrent, 4, {u"SIAN"})) {
    if (IsSlavoGermanic())
      Add(u"S");
    else
      Add(u"S", u"X");
    return ACurrent + 3;
  }
  // "smith" matching "schmidt", "snider" matching "schneider"; Slavic "-sz-".
  if ((ACurrent == 0 && StringAt(ACurrent + 1, 1, {u"M", u"N", u"L", u"W"})) || StringAt(ACurrent + 1, 1, {u"Z"})) {
    Add(u"S", u"X");
    // A "Z" belongs to the sound just added and is skipped. A following M, N, L or W has a sound
    // of its own and is left for its encoder.
    return StringAt(ACurrent + 1, 1, {u"Z"}) ? ACurrent + 2 : ACurrent + 1;
  }
  if (StringAt(ACurrent, 2, {u"SC"})) return EncodeSC(ACurrent);
  // French "resnais", "artois".
  if (ACurrent == FLast && StringAt(ACurrent - 2, 2, {u"AI", u"OI"}))
    Add(u"", u"S");
  else
    Add(u"S");
  return StringAt(ACurrent + 1, 1, {u"S", u"Z"}) ? ACurrent + 2 : ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeT(int32_t ACurrent) {
  if (StringAt(ACurrent, 4, {u"TION"}) || StringAt(ACurrent, 3, {u"TIA", u"TCH"})) {
    Add(u"X");
    // For "TION" this leaves the "N" to be coded; for "TCH" it consumes the whole group.
    return ACurrent + 3;
  }
  if (StringAt(ACurrent, 2, {u"TH"}) || StringAt(ACurrent, 3, {u"TTH"})) {
    // "thomas", "thames", or Germanic.
    if (StringAt(ACurrent + 2, 2, {u"OM", u"AM"}) || StringAt(0, 4, {u"VAN ", u"VON "}) ||
        StringAt(0, 3, {u"SCH"}))
      Add(u"T");
    else
      Add(u"0", u"T");
    // For "TTH" this stops at the "H", which EncodeH then drops because a "T" precedes it.
    return ACurrent + 2;
  }
  Add(u"T");
  return StringAt(ACurrent + 1, 1, {u"T", u"D"}) ? ACurrent + 2 : ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeW(int32_t ACurrent) {
  // Meant for "WR" inside a word. At the start of a word the "W" has already been skipped by
  // DoubleMetaphone.
  if (StringAt(ACurrent, 2, {u"WR"})) {
    Add(u"R");
    return ACurrent + 2;
  }
  // "Wasserman" matching "Vasserman", "Uomo" matching "Womo".
  if (ACurrent == 0 && (IsVowel(ACurrent + 1) || StringAt(ACurrent, 2, {u"WH"}))) {
    // There is no return after these additions, so an initial "W" still goes through the tests
    // below. "WITZ" gets "A" and "F" here and then "TS" and "FX".
    if (IsVowel(ACurrent + 1))
      Add(u"A", u"F");
    else
      Add(u"A");
  }
  // "Arnow" matching "Arnoff".
  if ((ACurrent == FLast && IsVowel(ACurrent - 1)) ||
      StringAt(ACurrent - 1, 5, {u"EWSKI", u"EWSKY", u"OWSKI", u"OWSKY"}) || StringAt(0, 3, {u"SCH"})) {
    Add(u"", u"F");
    return ACurrent + 1;
  }
  // Polish "filipowicz".
  if (StringAt(ACurrent, 4, {u"WICZ", u"WITZ"})) {
    Add(u"TS", u"FX");
    return ACurrent + 4;
  }
  return ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeX(int32_t ACurrent) {
  // French "breaux".
  if (!(ACurrent == FLast && (StringAt(ACurrent - 3, 3, {u"IAU", u"EAU"}) || StringAt(ACurrent - 2, 2, {u"AU", u"OU"}))))
    Add(u"KS");
  // The skip applies to a silent "X" as well as to one that was coded.
  return StringAt(ACurrent + 1, 1, {u"C", u"X"}) ? ACurrent + 2 : ACurrent + 1;
}

int32_t TdxDoubleMetaphone::EncodeZ(int32_t ACurrent) {
  // Chinese pinyin "zhao".
  if (GetAt(ACurrent + 1) == u'H') {
    Add(u"J");
    return ACurrent + 2;
  }
  // Tested on the first "Z" of a pair: "PIZZA" has "ZA" after the "Z" at 2, so it gets "S" with
  // "TS" as the alternate.
  if (StringAt(ACurrent + 1, 2, {u"ZO", u"ZI", u"ZA"}) ||
      (IsSlavoGermanic() && ACurrent > 0 && GetAt(ACurrent - 1) != u'T'))
    Add(u"S", u"TS");
  else
    Add(u"S");
  return GetAt(ACurrent + 1) == u'Z' ? ACurrent + 2 : ACurrent + 1;
}

// Every case returns a position beyond ACurrent, which is what ends the loop in DoubleMetaphone.
// Only upper-case letters have a case, so lower-case letters, blanks and digits are skipped
// without a code, and callers must pass upper-case text.
int32_t TdxDoubleMetaphone::EncodeLetter(int32_t ACurrent) {
  switch (GetAt(ACurrent)) {
    case u'A': case u'E': case u'I': case u'O': case u'U': case u'Y':
      // Vowels matter only as the first sound, where they all share the code "A".
      if (ACurrent == 0) Add(u"A");
      return ACurrent + 1;
    case u'B': return EncodeB(ACurrent);
    case u'\u00C7': Add(u"S"); return ACurrent + 1;
    case u'C': return EncodeC(ACurrent);
    case u'D': return EncodeD(ACurrent);
    case u'F': return EncodeSimple(ACurrent, u"F");
    case u'G': return EncodeG(ACurrent);
    case u'H': return EncodeH(ACurrent);
    case u'J': return EncodeJ(ACurrent);
    case u'K': return EncodeSimple(ACurrent, u"K");
    case u'L': return EncodeL(ACurrent);
    case u'M': return EncodeM(ACurrent);
    case u'N': return EncodeSimple(ACurrent, u"N");
    case u'\u00D1': Add(u"N"); return ACurrent + 1;
    case u'P': return EncodeP(ACurrent);
    case u'Q': return EncodeSimple(ACurrent, u"K");
    case u'R': return EncodeR(ACurrent);
    case u'S': return EncodeS(ACurrent);
    case u'T': return EncodeT(ACurrent);
    case u'V': return EncodeSimple(ACurrent, u"F");
    case u'W': return EncodeW(ACurrent);
    case u'X': return EncodeX(ACurrent);
    case u'Z': return EncodeZ(ACurrent);
    default: return ACurrent + 1;
  }
}

void TdxDoubleMetaphone::DoubleMetaphone(const char16_t* AWord, int32_t ALength) {
  // An empty word returns before anything is reset, so the codes of the previous word stay in
  // place.
  if (ALength <= 0) return;
  // Longer words are cut, and the rest has no influence on the codes.
  FLength = std::min(ALength, MaxWordLength);
  FLast = FLength - 1;
  std::copy(AWord, AWord + FLength, FValue);
  // Together with the terminator this fills FLength + 6 characters, so FValue needs room for
  // MaxWordLength + 6. The five blanks stand for the end of a word in patterns such as "IER ".
  std::fill(FValue + FLength, FValue + FLength + 5, u' ');
  FValue[FLength + 5] = u'\0';
  FPrimaryLen = 0;
  FAlternateLen = 0;
  FIsSlavoGermanicReady = false;

  int32_t current = 0;
  // Silent first letters.
  if (StringAt(0, 2, {u"GN", u"KN", u"PN", u"WR", u"PS"})) current = 1;
  // An initial "X" sounds like "S": "Xavier".
  if (GetAt(0) == u'X') {
    Add(u"S");
    // Skips the "X", so that EncodeX does not add "KS" for it.
    current = 1;
  }
  while (!IsComplete() && current < FLength) current = EncodeLetter(current);
}

// String similarity

int32_t TdxStringSimilarityCalculator::GetDistance(const char16_t* AStr1, int32_t ALength1, int32_t ALength2,
                                                   const char16_t* AStr2) const {
  // An empty string on either side gives 0, so a result of 0 does not by itself mean that the
  // strings are equal.
  if (ALength1 <= 0 || ALength2 <= 0) return 0;
  // Two rows are enough: previous[j] is the cost of turning the characters of AStr1 handled so far
  // into the first j characters of AStr2, and each row is built from the one before.
  std::vector<int32_t> previous(static_cast<size_t>(ALength2) + 1);
  std::vector<int32_t> current(previous.size());
  for (int32_t j = 0; j <= ALength2; ++j) previous[j] = j * InsertCost();
  for (int32_t i = 1; i <= ALength1; ++i) {
    current[0] = i * DeleteCost();
    for (int32_t j = 1; j <= ALength2; ++j)
      current[j] = std::min({previous[j] + DeleteCost(), current[j - 1] + InsertCost(),
                             previous[j - 1] + SubstitutionCost(AStr1[i - 1], AStr2[j - 1])});
    // After the swap the finished row is in previous, so the result is read from there when the
    // loop ends.
    previous.swap(current);
  }
  int32_t distance = previous[ALength2];
  // A different first or last character costs one extra point each. If single edits cost 1 and
  // equal letters 0, "CAT" against "BAT" has distance 1 and ends up as 2. Strings already at 0 are
  // left alone.
  if (distance > 0) {
    if (AStr1[0] != AStr2[0]) ++distance;
    if (AStr1[ALength1 - 1] != AStr2[ALength2 - 1]) ++distance;
  }
  return distance;
}

int32_t TdxStringSimilarityCalculator::GetLongestCommonSubsequenceLength(std::u16string_view AStr1,
                                                                         std::u16string_view AStr2) const {
  if (AStr1.empty() || AStr2.empty()) return 0;
  const size_t rows = AStr1.size() + 1;
  const size_t columns = AStr2.size() + 1;
  // Row 0 and column 0 stand for empty prefixes and keep their initial value, so filling starts at
  // 1 and item (i, j) belongs to characters i - 1 and j - 1.
  std::vector<TMatrixItem> matrix(rows * columns);
  auto at = [&](size_t ARow, size_t AColumn) -> TMatrixItem& { return matrix[ARow * columns + AColumn]; };
  for (size_t i = 1; i < rows; ++i)
    for (size_t j = 1; j < columns; ++j) {
      TMatrixItem& item = at(i, j);
      if (AStr1[i - 1] == AStr2[j - 1])
        item = {at(i - 1, j - 1).Weight + 1, TBacktrackingDirection::bdUpLeft};
      else if (at(i - 1, j).Weight >= at(i, j - 1).Weight)
        item = {at(i - 1, j).Weight, TBacktrackingDirection::bdUp};
      else
        item = {at(i, j - 1).Weight, TBacktrackingDirection::bdLeft};
    }
  int32_t length = 0;
  // Walks back from the last item and counts the diagonal steps, one for each common character.
  // Every item with i and j above 0 has had its direction set, so each step lowers an index and
  // the walk ends at a border.
  for (size_t i = rows - 1, j = columns - 1; i > 0 && j > 0;) {
    switch (at(i, j).Direction) {
      case TBacktrackingDirection::bdUpLeft: ++length; --i; --j; break;
      case TBacktrackingDirection::bdUp: --i; break;
      case TBacktrackingDirection::bdLeft: --j; break;
    }
  }
  return length;
}

// Phonetic rules

namespace {

// The phonetic rules treat every character outside ASCII as a letter.
bool IsPhoneLetter(char16_t AChar) {
  return AChar >= 128 || (AChar >= u'A' && AChar <= u'Z') || (AChar >= u'a' && AChar <= u'z');
}

bool IsRuleDigit(char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; }

// These characters end the literal letters of a pattern.
bool IsRuleMarker(char16_t AChar) {
  return IsRuleDigit(AChar) || std::u16string_view(u"(-<^$").find(AChar) != std::u16string_view::npos;
}

// Splits a pattern into its parts; anything out of place makes the rule one that never fits.
void ParseRule(TdxPhoneTable::TRule& ARule) {
  // The parts must come in the order read here. "GH(AE)-<5^$" gives letters "GH", group "AE", one
  // minus, a rewrite, priority 5 and both the start and the end condition.
  const std::u16string& pattern = ARule.Pattern;
  // The first character is taken literally even if it is a marker, so a rule can be written for a
  // digit or a "(".
  size_t i = pattern.empty() ? 0 : 1;
  while (i < pattern.size() && !IsRuleMarker(pattern[i])) ++i;
  ARule.Letters = pattern.substr(0, i);
  if (i < pattern.size() && pattern[i] == u'(') {
    const size_t close = pattern.find(u')', i);
    ARule.HasGroup = true;
    // Without a closing parenthesis the group takes the rest of the pattern.
    ARule.Group = pattern.substr(i + 1, close == pattern.npos ? pattern.npos : close - i - 1);
    i = close == pattern.npos ? pattern.size() : close + 1;
  }
  for (; i < pattern.size() && pattern[i] == u'-'; ++i) ++ARule.MinusCount;
  if (i < pattern.size() && pattern[i] == u'<') {
    ARule.Rewrite = true;
    ++i;
  }
  if (i < pattern.size() && IsRuleDigit(pattern[i])) ARule.Priority = pattern[i++] - u'0';
  // Only one "^" is consumed here. The second is read by the next test, so a rule that restarts
  // the word is also tied to a word start.
  if (pattern.compare(i, 2, u"^^") == 0) {
    ARule.RestartsWord = true;
    ++i;
  }
  if (i < pattern.size() && pattern[i] == u'^') {
    ARule.AtStart = true;
    ++i;
  }
  if (i < pattern.size() && pattern[i] == u'$') {
    ARule.AtEnd = true;
    ++i;
  }
  // Anything left over makes the rule malformed: in "AB$^" reading stops at the "^", and a second
  // priority digit has the same effect.
  ARule.WellFormed = i == pattern.size();
}

}  // namespace

// How a rule meets the word at one position: Matched letters were found, the
// rule consumes Consumed of them, Tail is the pattern character after the
// letters and the group (0 at the pattern's end), and Fits tells whether it applies.
struct TdxPhoneTable::TMatch {
  int32_t Matched = 0;
  int32_t Consumed = 0;
  char16_t Tail = 0;
  bool Fits = false;
};

// The index is not updated here, so RebuildIndex has to run after the last Add and before
// Phonetic.
void TdxPhoneTable::Add(std::u16string_view APattern, std::u16string_view AReplacement) {
  TRule rule;
  rule.Pattern = APattern;
  rule.Replacement = AReplacement;
  ParseRule(rule);
  FRules.push_back(std::move(rule));
}

void TdxPhoneTable::Clear() {
  FRules.clear();
  FIndex.clear();
}

void TdxPhoneTable::RebuildIndex() {
  // One slot for each possible char16_t value, so FirstRule can index without a range check; -1
  // means no rule.
  FIndex.assign(65536, -1);
  // Going backwards lets the lowest rule number win, so each slot ends up at the first rule of its
  // group.
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (!FRules[i].Pattern.empty()) FIndex[FRules[i].Pattern[0]] = i;
}

int32_t TdxPhoneTable::FirstRule(char16_t AChar) const { return FIndex.empty() ? -1 : FIndex[AChar]; }

namespace {

// The 0 past the end is not a letter for IsPhoneLetter, so the end of the word counts as a word
// boundary.
char16_t CharAt(const std::u16string& AWord, size_t AIndex) { return AIndex < AWord.size() ? AWord[AIndex] : 0; }

// The literal letters and the group of a rule at AIndex; the count of word characters they cover, or -1.
int32_t MatchLetters(const TdxPhoneTable::TRule& ARule, const std::u16string& AWord, size_t AIndex, char16_t& ATail) {
  // Starts at 1 because the rule was found through the index, which already matched its first
  // character.
  int32_t matched = 1;
  while (matched < static_cast<int32_t>(ARule.Letters.size()) &&
         CharAt(AWord, AIndex + matched) == ARule.Letters[matched])
    ++matched;
  if (matched < static_cast<int32_t>(ARule.Letters.size())) {
    // On failure ATail is a pattern character, not 0. Phonetic reads a 0 as permission to output
    // the letter.
    ATail = ARule.Letters[matched];
    return -1;
  }
  if (ARule.HasGroup) {
    const char16_t next = CharAt(AWord, AIndex + matched);
    if (!IsPhoneLetter(next) || ARule.Group.find(next) == std::u16string::npos) {
      ATail = u'(';
      return -1;
    }
    ++matched;
  }
  // The 2 counts the parentheses: for "GH(AE)-" the tail is at 2 + 2 + 2 = 6, the minus.
  const size_t tailAt = ARule.Letters.size() + (ARule.HasGroup ? ARule.Group.size() + 2 : 0);
  ATail = tailAt < ARule.Pattern.size() ? ARule.Pattern[tailAt] : 0;
  return matched;
}

}  // namespace

bool TdxPhoneTable::MatchRule(const TRule& ARule, const std::u16string& AWord, size_t AIndex, TMatch& AMatch) const {
  AMatch = {};
  AMatch.Consumed = 1;
  const int32_t matched = MatchLetters(ARule, AWord, AIndex, AMatch.Tail);
  if (matched < 0) {
    AMatch.Matched = AMatch.Consumed;
    return false;
  }
  AMatch.Matched = matched;
  // Each minus gives one matched character back to be read again: "GH-" matches two and consumes
  // one. At least one is consumed, so the scan moves forward.
  AMatch.Consumed = std::max(1, matched - ARule.MinusCount);
  if (!ARule.WellFormed) return false;
  const bool afterLetter = AIndex > 0 && IsPhoneLetter(AWord[AIndex - 1]);
  // Looks behind all matched characters, including those a minus gives back.
  const bool beforeLetter = IsPhoneLetter(CharAt(AWord, AIndex + matched));
  if (ARule.AtStart)
    AMatch.Fits = !afterLetter && (!ARule.AtEnd || !beforeLetter);
  else if (ARule.AtEnd)
    AMatch.Fits = afterLetter && !beforeLetter;
  else
    AMatch.Fits = true;
  return AMatch.Fits;
}

// A rule gives way when a rule for its last consumed letter, of equal or higher
// priority, fits the text from that letter on and covers more than the letter.
bool TdxPhoneTable::HasFittingFollowUp(const std::u16string& AWord, size_t AIndex, const TRule& ARule,
                                       const TMatch& AMatch, int32_t& APriority) const {
  const size_t last = AIndex + AMatch.Consumed - 1;
  // A follow-up needs a last letter other than the one the rule started on, and more text after
  // it. Rules with a minus already leave letters for the next step, so they do not give way.
  if (AMatch.Consumed < 2 || ARule.MinusCount > 0 || CharAt(AWord, last + 1) == 0) return false;
  const char16_t letter = AWord[last];
  const int32_t first = FirstRule(letter);
  if (first < 0) return false;
  for (int32_t n = first; n < Count() && FRules[n].Pattern[0] == letter; ++n) {
    const TRule& rule = FRules[n];
    char16_t tail = 0;
    const int32_t matched = MatchLetters(rule, AWord, last, tail);
    // The follow-up would begin inside the text just matched, so rules for a word start are out.
    if (matched < 0 || rule.AtStart) continue;
    if (rule.AtEnd && IsPhoneLetter(CharAt(AWord, last + matched))) continue;
    if (matched == 1 || rule.Priority < ARule.Priority) continue;
    // Phonetic receives this in its marker, where a priority of 0 has a meaning of its own. It is
    // written only when true is returned.
    APriority = rule.Priority;
    return true;
  }
  return false;
}

std::u16string TdxPhoneTable::Phonetic(std::u16string_view AWord, int32_t ALength) const {
  // A word that is too long gives an empty code instead of a shortened one.
  if (AWord.size() > static_cast<size_t>(MaxWordLength)) return {};
  std::u16string word(AWord);
  // A negative ALength sets the limit to the length of the word itself.
  const size_t limit = ALength < 0 ? AWord.size() : static_cast<size_t>(ALength);
  std::u16string target;
  size_t i = 0;
  bool rewritten = false;  // the previous step wrote a replacement back into the word
  int32_t consumed = 0;    // what the last rule tried covered; 0 when none was tried
  int32_t marker = -1;     // 0 when the last step replaced letters or a follow-up of priority 0 won
  while (i < word.size() && word[i] != 0) {
    char16_t letter = word[i];
    bool stay = false;
    for (int32_t n = FirstRule(letter); n >= 0 && n < Count() && FRules[n].Pattern[0] == letter; ++n) {
      const TRule& rule = FRules[n];
      TMatch match;
      const bool fits = MatchRule(rule, word, i, match);
      consumed = match.Consumed;
      marker = match.Tail;
      if (!fits) continue;
      if (HasFittingFollowUp(word, i, rule, match, marker)) continue;
      const std::u16string& replacement = rule.Replacement;
      marker = rule.Rewrite ? 1 : 0;
      // A second rewrite directly after the first is treated as a normal replacement. Without this
      // a rule that writes back its own letters would be applied forever at the same place.
      if (rule.Rewrite && !rewritten) {
        // Write the replacement into the word and read it again from here.
        if (!target.empty() && !replacement.empty() && (target.back() == letter || target.back() == replacement[0]))
          target.pop_back();
        stay = true;
        rewritten = true;
        size_t written = 0;
        for (; written < replacement.size() && i + written < word.size(); ++written)
          word[i + written] = replacement[written];
        // Removes the consumed characters that the replacement did not cover: with three consumed
        // and "F" as replacement, one is overwritten and two are erased. A longer replacement
        // overwrites what follows, so the word does not grow.
        if (static_cast<size_t>(match.Consumed) > written) word.erase(i + written, match.Consumed - written);
        break;
      }
      // Stops on the last consumed character; the increment at the end of the loop steps past it.
      i += match.Consumed - 1;
      rewritten = false;
      // Adds all but the last replacement character and skips one that repeats the end of the
      // target. The last is held in letter and added after the rule loop.
      for (size_t r = 0; r + 1 < replacement.size() && target.size() < limit; ++r)
        if (target.empty() || target.back() != replacement[r]) target.push_back(replacement[r]);
      letter = replacement.empty() ? 0 : replacement.back();
      if (rule.RestartsWord) {
        // This path skips the common output step below, so the held letter is added here. Erasing
        // the consumed text puts the rest at position 0, where start conditions can hold again.
        if (letter != 0) target.push_back(letter);
        word.erase(0, i + 1);
        i = 0;
        stay = true;
      }
      break;
    }
    if (stay) continue;
    // For a rule "PH" with replacement "F", consumed is 2, marker is 0 and letter is "F", which is
    // added here. If the last rule tried failed on its letters or its context, marker is not 0 and
    // the letter is dropped.
    if (consumed != 0 && marker == 0 && target.size() < limit && letter != 0) target.push_back(letter);
    ++i;
    rewritten = false;
    consumed = 0;
  }
  return target;
}
