/*
 * Finds the words and sentence bounds of one string, working on plain indexes that the public
 * methods decode from position objects and encode back. A word search skips delimiters, measures
 * the run of non-blank characters that follows and cuts the word out of that run, going on to the
 * next run while it finds nothing but delimiters. The word search is held to the spelling area,
 * whereas the sentence methods walk the string without regard to it.
 */
#include "spelling/dxSpellCheckerTextParsers.h"

#include "platform/Platform.Character.h"
#include "spelling/dxSpellCheckerUtils.h"

#include <algorithm>

namespace {

constexpr char16_t DelimiterCharacters[] = {
    u'\0', u'\t', u'\n', u'\v', u'\r', u' ', u'.', u',', u'<', u'>', u'=', u'!', u'?', u':', u';',
    u'"', u'(', u')', u'[', u']', u'{', u'}', u'+', u'|', u'-', u'/', u'\\', u'\u201C', u'\u201D'};
// Leaves out characters that separate ordinary words but occur inside addresses, such as the full
// stop, colon, slash, hyphen, question mark and equals sign.
constexpr char16_t UrlDelimiterCharacters[] = {u'\0', u'\t', u'\n', u'\v', u'\r', u' ', u',', u'<', u'>',
                                               u'!', u';', u'(', u')', u'[', u']', u'{', u'}', u'|'};

bool IsUrlOrMail(const std::u16string& S) { return IsUrl(S) || IsMail(S); }

}  // namespace

// The sets are copied by range because both arrays begin with character 0, at which a construction
// from a bare pointer would stop and leave them empty.
TdxSpellCheckerTextController::TdxSpellCheckerTextController(std::u16string AText)
    : TdxSpellCheckCustomSimpleTextController(std::move(AText)),
      FDelimiters(std::begin(DelimiterCharacters), std::end(DelimiterCharacters)),
      FUrlDelimiters(std::begin(UrlDelimiterCharacters), std::end(UrlDelimiterCharacters)) {}

bool TdxSpellCheckerTextController::IsWordCharacter(char16_t C) const {
  return WideIsAlphaNumeric(C) || IsMeaningful(C);
}

// The plain space is excluded because it separates words within a sentence; a tab or a line break
// does end one.
bool TdxSpellCheckerTextController::IsSentenceDelimiter(char16_t C) {
  return C == u'.' || (C != u' ' && TdxCharacter::IsWhiteSpace(C));
}

// Both ends are included, and AFinish below AStart gives an empty string, which the word search
// relies on for a run of delimiters.
std::u16string TdxSpellCheckerTextController::TextPart(int32_t AStart, int32_t AFinish) const {
  std::u16string part;
  for (int32_t i = AStart; i <= AFinish; ++i) part.push_back(CharAt(i));
  return part;
}

bool TdxSpellCheckerTextController::ContainsOnlyDelimiters(const std::u16string& S) const {
  return std::all_of(S.begin(), S.end(), [this](char16_t C) { return IsDelimiter(C); });
}

bool TdxSpellCheckerTextController::GetNextWord(IdxSpellCheckerPositionPtr& AStart,
                                                IdxSpellCheckerPositionPtr& AFinish) {
  int32_t start = 0;
  int32_t length = 0;
  if (!DecodePositions(AStart, AFinish, start, length)) return false;
  if (start < FSpellingAreaStart || start > FSpellingAreaFinish) return false;
  if (!DoGetNextWord(start, length)) return false;
  AStart = EncodePosition(start);
  AFinish = EncodePosition(start + length);
  return true;
}

bool TdxSpellCheckerTextController::DoGetNextWord(int32_t& S, int32_t& L) {
  std::u16string prefix;
  std::u16string part;
  L = 0;
  for (;;) {
    SkipFirstDelimiters(S, prefix);
    int32_t E = S;
    InternalGetNextWord(S, L, E, prefix, part);
    const bool afterBlank = prefix.empty() || TdxCharacter::IsWhiteSpace(prefix.back());
    if (E >= FSpellingAreaFinish || (afterBlank && IsUrlOrMail(part))) break;
    if (ContainsOnlyDelimiters(part)) {
      prefix += part;
      // S + L is still the end of the run here, even when stripping carried S beyond it and made L
      // negative. For "-- abc" S ends on the a with L = -1, so this steps back to the blank and
      // the next pass finds "abc".
      S += L;
    } else if (L > 0) {
      break;
    }
  }
  return L > 0;
}

// From a blank it skips blanks alone, leaving leading punctuation to InternalGetNextWord, which
// may keep a meaningful character. From anything else it skips to the next word character.
void TdxSpellCheckerTextController::SkipFirstDelimiters(int32_t& S, std::u16string& P) {
  if (S <= FSpellingAreaFinish && TdxCharacter::IsWhiteSpace(CharAt(S))) {
    for (; S < FSpellingAreaFinish && TdxCharacter::IsWhiteSpace(CharAt(S)); ++S) P.push_back(CharAt(S));
    return;
  }
  for (; S <= FSpellingAreaFinish && !IsWordCharacter(CharAt(S)); ++S) P.push_back(CharAt(S));
}

// E runs to the end of the chunk of non-blank characters; the word is that chunk
// without leading and trailing delimiters, up to its first inner delimiter unless
// it is a URL or an e-mail address. The word never reaches past the chunk.
void TdxSpellCheckerTextController::InternalGetNextWord(int32_t& S, int32_t& L, int32_t& E, std::u16string& P,
                                                        std::u16string& APart) {
  while (E <= FSpellingAreaFinish && !TdxCharacter::IsWhiteSpace(CharAt(E))) ++E;
  L = E - S;
  APart.clear();
  if (L == 0) return;
  while (S <= FSpellingAreaFinish && IsDelimiter(CharAt(S))) {
    // A meaningful character directly before a word character belongs to the word. With L at 1 the
    // next character is outside the run, so it is not consulted.
    if (L != 1 && IsMeaningful(CharAt(S)) && IsWordCharacter(CharAt(S + 1))) break;
    P.push_back(CharAt(S));
    ++S;
    --L;
  }
  for (--E; E >= S && IsDelimiter(CharAt(E)) && !IsMeaningful(CharAt(E));) --E;
  APart = TextPart(S, E);
  if (IsUrlOrMail(APart)) {
    while (E >= S && IsUrlDelimiter(CharAt(E))) --E;
    L = E - S + 1;
    APart = TextPart(S, E);
    return;
  }
  if (ContainsOnlyDelimiters(APart)) return;
  // "well-known," yields "well" with L = 4, or all of "well-known" when the hyphen is meaningful.
  for (E = S; E < S + L && (!IsDelimiter(CharAt(E)) || IsMeaningful(CharAt(E)));) ++E;
  L = E - S;
  APart = TextPart(S, E - 1);
}

// Walks back to a sentence delimiter, then forward over delimiters and spaces: from the d of "A b.
// C d" it stops at the full stop and moves on to C.
IdxSpellCheckerPositionPtr TdxSpellCheckerTextController::GetSentenceStartPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  int32_t index = DecodePosition(APos);
  while (index > 1 && !IsSentenceDelimiter(CharAt(index))) --index;
  while (index > 1 && (IsSentenceDelimiter(CharAt(index)) || CharAt(index) == u' ')) ++index;
  return EncodePosition(index);
}

IdxSpellCheckerPositionPtr TdxSpellCheckerTextController::GetSentenceFinishPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  int32_t index = DecodePosition(APos);
  const int32_t last = static_cast<int32_t>(FText.size());
  while (index < last && !IsSentenceDelimiter(CharAt(index))) ++index;
  // One past the delimiter, or one past the last index when none follows.
  return EncodePosition(index + 1);
}

// Stops on the first blank in the direction of AStep, or on the last index still inside the area.
// A start that is already on a blank stays there.
IdxSpellCheckerPositionPtr TdxSpellCheckerTextController::GetWordNextPosition(int32_t AIndex, int32_t AStep) {
  while (AIndex + AStep >= FSpellingAreaStart && AIndex + AStep <= FSpellingAreaFinish &&
         !TdxCharacter::IsWhiteSpace(CharAt(AIndex)))
    AIndex += AStep;
  return EncodePosition(AIndex);
}

IdxSpellCheckerPositionPtr TdxSpellCheckerTextController::GetWordStartPosition(const IdxSpellCheckerPositionPtr& APos) {
  return GetWordNextPosition(DecodePosition(APos), -1);
}

IdxSpellCheckerPositionPtr TdxSpellCheckerTextController::GetWordFinishPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  return GetWordNextPosition(DecodePosition(APos), 1);
}
