/*
 * Decides whether a word is spelled correctly by a Hunspell grammar and word list, and loads both
 * from files or from given streams. Loading builds a new pair of managers and swaps them in
 * together. A check passes through Spell, which converts the input and guards the budget, to
 * DoSpell, which trims the word and chooses the case forms, and on to CheckWord, which tries exact
 * stems, then affixes, then compounds. A word that still fails is cut at break patterns, and its
 * pieces start again at Spell. Findings such as a forbidden stem travel along in the info set.
 */
#include "spelling/dxHunspellDictionary.h"

#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxHunspellSuggestionBuilder.h"
#include "spelling/dxSpellCheckerStrs.h"

#include <mutex>

namespace {

constexpr char16_t SharpS = u'\u00DF';

// Covers tab to carriage return (9 to 13) and the plain space. Other Unicode blanks, such as the
// no-break space, stay part of the word.
bool IsCleanedBlank(char16_t AChar) { return (AChar >= 9 && AChar <= 13) || AChar == u' '; }
bool IsAsciiDigit(char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; }
bool IsNumberSeparator(char16_t AChar) { return AChar == u',' || AChar == u'-' || AChar == u'.'; }

// Digits with single separators between them.
bool IsNumber(std::u16string_view AText) {
  // Requiring a digit at the end also protects the loop below: a separator is never the last
  // character, so AText[i + 1] exists.
  if (AText.empty() || !IsAsciiDigit(AText.front()) || !IsAsciiDigit(AText.back())) return false;
  for (size_t i = 0; i < AText.size(); ++i) {
    if (IsAsciiDigit(AText[i])) continue;
    // "1,234.5" passes; "1--2" fails at the first hyphen because no digit follows it.
    if (!IsNumberSeparator(AText[i]) || !IsAsciiDigit(AText[i + 1])) return false;
  }
  return true;
}

// The constant below runs this constructor during static initialization, which makes the
// dictionary type known by name without an explicit call.
struct THunspellDictionaryRegistration {
  THunspellDictionaryRegistration() {
    GetRegisteredDictionaryTypes().Register(u"TdxHunspellDictionary", sdxSpellCheckerHunspellDictionary,
                                            [](TdxCustomSpellChecker* ASpellChecker) -> TdxSpellCheckerDictionaryPtr {
                                              return MakeSpellCheckerDictionary<TdxHunspellDictionary>(ASpellChecker);
                                            });
  }
} const GHunspellDictionaryRegistration;

// Counts the nesting of checks, so that only the outermost gives the word its budget.
class TSpellDepth {
public:
  // The count goes up before Outermost is asked, so the outermost check sees 1 and a nested one 2
  // or more. The destructor restores it on every way out, exceptions included.
  explicit TSpellDepth(int32_t& ADepth) : FDepth(ADepth) { ++FDepth; }
  ~TSpellDepth() { --FDepth; }
  TSpellDepth(const TSpellDepth&) = delete;
  TSpellDepth& operator=(const TSpellDepth&) = delete;
  bool Outermost() const { return FDepth == 1; }

private:
  int32_t& FDepth;
};

}  // namespace

TdxHunspellDictionary::TdxHunspellDictionary(TdxCustomSpellChecker* ASpellChecker)
    : TdxCustomSpellCheckerDictionary(ASpellChecker) {}

void TdxHunspellDictionary::Assign(const TdxCustomSpellCheckerDictionary& ASource) {
  TdxCustomSpellCheckerDictionary::Assign(ASource);
  const auto* source = dynamic_cast<const TdxHunspellDictionary*>(&ASource);
  // A source of another dictionary type contributes only what the base class copies.
  if (!source) return;
  // The setters are used for the paths so that a changed path unloads the old content; the two
  // plain options need no such step.
  SetDictionaryPath(source->FDictionaryPath);
  SetGrammarPath(source->FGrammarPath);
  FNgramDistance = source->FNgramDistance;
  FSuggestionsLiteMode = source->FSuggestionsLiteMode;
}

void TdxHunspellDictionary::SetDictionaryPath(const std::filesystem::path& AValue) {
  // Setting the same path again keeps the loaded content.
  if (AValue == FDictionaryPath) return;
  Unload();
  FDictionaryPath = AValue;
}

void TdxHunspellDictionary::SetGrammarPath(const std::filesystem::path& AValue) {
  if (AValue == FGrammarPath) return;
  Unload();
  FGrammarPath = AValue;
}

std::u16string TdxHunspellDictionary::GetDisplayName() const {
  const std::u16string name = TdxCustomSpellCheckerDictionary::GetDisplayName();
  const std::u16string fileName = Utf8ToUtf16(FDictionaryPath.filename().string());
  // Gives, for example, "Name (en_US.dic)"; without a path the plain name remains.
  return fileName.empty() ? name : Format(u"%s (%s)", {name, fileName});
}

void TdxHunspellDictionary::UpdateWordChars(std::u16string& AChars) {
  // Word characters come from the grammar, so an unloaded dictionary adds nothing.
  if (!FAffixManager) return;
  for (char16_t character : FAffixManager->WordChars())
    if (AChars.find(character) == std::u16string::npos) AChars.push_back(character);
}

std::unique_ptr<TdxSpellCheckerSuggestionBuilder> TdxHunspellDictionary::CreateSuggestionBuilder() {
  return std::make_unique<TdxHunspellSuggestionBuilder>(this);
}

// Loading

void TdxHunspellDictionary::LoadFromStreams(std::shared_ptr<TdxStream> AGrammarStream,
                                            std::shared_ptr<TdxStream> ADictionaryStream,
                                            TdxSpellCheckerDictionaryLoadMode AMode) {
  // Both streams are needed; with one missing, nothing is stored and no load starts.
  if (!AGrammarStream || !ADictionaryStream) return;
  FGrammarStream = std::move(AGrammarStream);
  FDictionaryStream = std::move(ADictionaryStream);
  Load(AMode);
}

// Decides once per load where the data comes from, so grammar and words are never taken from
// different kinds of source.
void TdxHunspellDictionary::BeforeLoad() { FStreamLoad = FGrammarStream && FDictionaryStream; }

void TdxHunspellDictionary::AfterLoad() {
  // Streams serve a single load. Once they are dropped, a later load reads the files at the two
  // paths again.
  FGrammarStream.reset();
  FDictionaryStream.reset();
  FStreamLoad = false;
}

std::shared_ptr<TdxStream> TdxHunspellDictionary::GetDictionaryStream() {
  if (FStreamLoad) return FDictionaryStream;
  return std::make_shared<TdxFileStream>(FDictionaryPath, TdxFileStream::TMode::OpenRead);
}

std::shared_ptr<TdxStream> TdxHunspellDictionary::GetGrammarStream() {
  if (FStreamLoad) return FGrammarStream;
  return std::make_shared<TdxFileStream>(FGrammarPath, TdxFileStream::TMode::OpenRead);
}

// The grammar is read first: it gives the code page and flag type of the word file.
bool TdxHunspellDictionary::DoLoad() {
  ClearHunspellWarning();
  // Both managers stay local until SetManagers. If reading fails, the current ones remain in place
  // and the new ones are destroyed, the affix manager first because it points to the stem manager.
  auto wordStems = std::make_unique<TdxHunspellWordStemManager>(Language());
  auto affixes = std::make_unique<TdxHunspellAffixManager>(wordStems.get());
  affixes->Load(*GetGrammarStream());
  if (!wordStems->Load(*GetDictionaryStream())) return false;
  affixes->UpdateWordStemOptions();
  // The files settle code page and language, the dictionary takes them over, and the resulting
  // language goes back through the affix manager to the stems, so all three use the same one.
  SetCodePage(wordStems->CodePage());
  SetLanguage(wordStems->Language());
  affixes->SetLanguage(Language());
  FGrammarAlphabet = affixes->TryChars();
  // Cached because LookupText reads it for each word it prepares.
  FComplexPrefixes = affixes->GetComplexPrefixes();
  SetManagers(std::move(wordStems), std::move(affixes));
  return true;
}

bool TdxHunspellDictionary::DoUnload() {
  FreeContent();
  return true;
}

void TdxHunspellDictionary::FreeContent() { SetManagers(nullptr, nullptr); }

// Judgements of other threads read the managers under the checking lock.
void TdxHunspellDictionary::SetManagers(std::unique_ptr<TdxHunspellWordStemManager> AWordStems,
                                        std::unique_ptr<TdxHunspellAffixManager> AAffixes) {
  // Stays an empty lock when there is no spell checker. The mutex is recursive, so a thread that
  // already holds it can come through here.
  std::unique_lock<std::recursive_mutex> lock;
  if (FSpellChecker) lock = std::unique_lock(FSpellChecker->CheckingLock());
  // The order matters: assigning destroys the previous affix manager while the stem manager it
  // points to still exists.
  FAffixManager = std::move(AAffixes);
  FWordStemManager = std::move(AWordStems);
}

// Checking

bool TdxHunspellDictionary::HasWord(const std::u16string& AWord) {
  if (!FAffixManager || !FWordStemManager) return false;
  TdxHunspellInfo info;
  return Spell(AWord, info);
}

bool TdxHunspellDictionary::Spell(std::u16string_view AWord, TdxHunspellInfo& AInfo) {
  // A word of exactly MaxWordLength characters is already refused.
  if (!FAffixManager || !FWordStemManager || AWord.size() >= MaxWordLength) return false;
  const TSpellDepth depth(FSpellDepth);
  // Pieces from ProcessWordBreak come back through Spell. Giving each of them a fresh budget would
  // remove the limit on the word as a whole.
  if (depth.Outermost()) FAffixManager->ResetWorkBudget();
  // Declared here because DoSpell may receive a view of it, so it has to live until the check
  // ends.
  std::u16string converted;
  return DoSpell(ConvertInput(AWord, converted) ? std::u16string_view(converted) : AWord, AInfo);
}

bool TdxHunspellDictionary::ConvertInput(std::u16string_view AWord, std::u16string& AResult) const {
  const TdxConvertTable& table = FAffixManager->InputConvertTable();
  return !table.Empty() && table.Convert(AWord, AResult);
}

TdxHunspellDictionary::TCleanWord TdxHunspellDictionary::CleanWord(std::u16string_view AWord) const {
  while (!AWord.empty() && IsCleanedBlank(AWord.front())) AWord.remove_prefix(1);
  while (!AWord.empty() && IsCleanedBlank(AWord.back())) AWord.remove_suffix(1);
  TCleanWord clean;
  // All trailing dots go, but their number is kept: "etc.." becomes "etc" with a count of 2. The
  // text stays a view into the caller's word.
  while (!AWord.empty() && AWord.back() == u'.') {
    AWord.remove_suffix(1);
    ++clean.AbbreviationCount;
  }
  clean.Text = AWord;
  // The case is judged after trimming, so dots and blanks have no influence on it.
  clean.CapitalizationType = GetWordCapitalizationType(AWord.data(), static_cast<int32_t>(AWord.size()), Language());
  return clean;
}

// Capitalized and upper-case words are re-cased on the way, and broken in that case.
bool TdxHunspellDictionary::DoSpell(std::u16string_view AWord, TdxHunspellInfo& AInfo) {
  using enum TdxCapitalizationType;
  const TCleanWord clean = CleanWord(AWord);
  // Nothing but blanks or dots, or a number such as "3.14", counts as correct without a lookup.
  if (clean.Text.empty() || IsNumber(clean.Text)) return true;
  // Other kinds of case are looked up only as typed, since no other casing could be meant.
  if (clean.CapitalizationType != ctUpper && clean.CapitalizationType != ctCapitalized) {
    if (CheckWord(clean.Text, AInfo)) return true;
    // Word lists write abbreviations with their dot, as in "etc.", so one dot is put back, however
    // many were typed.
    if (clean.AbbreviationCount > 0 && CheckWord(std::u16string(clean.Text) + u".", AInfo)) return true;
    return ProcessWordBreak(clean.Text);
  }
  std::u16string word(clean.Text);
  if (clean.CapitalizationType == ctUpper && CheckUpperCase(word, clean.AbbreviationCount, AInfo)) return true;
  // CheckCapitalized changes word in place, so the break step gets the capitalized form:
  // "WELL-KNOWN" arrives there as "Well-known".
  return CheckCapitalized(word, clean.CapitalizationType, clean.AbbreviationCount, AInfo) || ProcessWordBreak(word);
}

const TdxHunspellWordStem* TdxHunspellDictionary::CheckUpperCase(const std::u16string& AWord,
                                                                 int32_t AAbbreviationCount, TdxHunspellInfo& AInfo) {
  const TdxHunspellWordStem* found = CheckWord(AWord, AInfo);
  if (!found && AAbbreviationCount > 0) found = CheckWord(AWord + u".", AInfo);
  if (!found && AWord.find(u'\'') != std::u16string::npos) found = CheckApostrophe(AWord, AInfo);
  // Upper case turns "ß" into "SS", so "STRASSE" may stand for "straße".
  if (!found && FAffixManager->CheckSharps() && AWord.find(u"SS") != std::u16string::npos)
    found = CheckSharpS(AWord, AAbbreviationCount, AInfo);
  return found;
}

// The word becomes capitalized; then its lower-case form is tried. Keep-case
// stems accept only their own case.
const TdxHunspellWordStem* TdxHunspellDictionary::CheckCapitalized(std::u16string& AWord, TdxCapitalizationType AType,
                                                                   int32_t AAbbreviationCount,
                                                                   TdxHunspellInfo& AInfo) {
  using enum TdxCapitalizationType;
  const std::u16string lower = TdxCharacter::LowerCase(AWord, Language());
  // "PARIS" becomes "Paris" here, and the caller sees the change.
  AWord = WideUpCaseFirst(lower, Language());
  const bool capitalizedLookup = AType == ctCapitalized;
  const TdxHunspellWordStem* found = CheckCapitalizedLookup(AWord, capitalizedLookup, AInfo);
  // A forbidden stem ends the search, even if an earlier lookup for the same word recorded it;
  // otherwise the lower-case form could let the word through.
  if (AInfo.Contains(TdxHunspellInfoFlag::hifForbidden)) return nullptr;
  // A keep-case stem found for an upper-case word does not count, and the search goes on with
  // lower case. For a word typed capitalized, the form found is the typed one, so it is accepted.
  if (found && !(found->GetKeepCase() && AType == ctUpper)) return found;
  found = CheckWord(lower, AInfo);
  if (!found && AAbbreviationCount > 0) {
    found = CheckWord(lower + u".", AInfo);
    if (!found) {
      found = CheckCapitalizedLookup(AWord + u".", capitalizedLookup, AInfo);
      return found && found->GetKeepCase() && AType == ctUpper ? nullptr : found;
    }
  }
  // An exception to the keep-case rule below: with sharp-s checking on, a capitalized word whose
  // lower-case form contains "ß" may use a keep-case stem.
  const bool sharpCapital = AType == ctCapitalized && FAffixManager->CheckSharps() &&
                            lower.find(SharpS) != std::u16string::npos;
  return found && found->GetKeepCase() && !sharpCapital ? nullptr : found;
}

const TdxHunspellWordStem* TdxHunspellDictionary::CheckCapitalizedLookup(std::u16string_view AWord,
                                                                         bool ACapitalizedLookup,
                                                                         TdxHunspellInfo& AInfo) {
  // The flag is a message to CheckWord, which then passes over stems meant only for upper-case
  // words. It is taken out again so that it affects neither later lookups nor the caller's result.
  if (ACapitalizedLookup) AInfo.Include(TdxHunspellInfoFlag::hifCapitalizedLookup);
  const TdxHunspellWordStem* found = CheckWord(AWord, AInfo);
  AInfo.Exclude(TdxHunspellInfoFlag::hifCapitalizedLookup);
  return found;
}

// "O'NEIL": "o'Neil", then "O'neil".
const TdxHunspellWordStem* TdxHunspellDictionary::CheckApostrophe(const std::u16string& AWord, TdxHunspellInfo& AInfo) {
  const std::u16string lower = TdxCharacter::LowerCase(AWord, Language());
  const size_t apostrophe = lower.find(u'\'');
  std::u16string candidate = lower;
  // For "O'NEIL" the apostrophe is at 1, so position 2 is raised. An apostrophe at the very end,
  // as in "JAMES'", has nothing after it to raise.
  if (apostrophe != std::u16string::npos && apostrophe + 1 < candidate.size())
    candidate[apostrophe + 1] = TdxCharacter::ToUpper(candidate[apostrophe + 1], Language());
  if (const TdxHunspellWordStem* found = CheckWord(candidate, AInfo)) return found;
  return CheckWord(WideUpCaseFirst(lower, Language()), AInfo);
}

const TdxHunspellWordStem* TdxHunspellDictionary::CheckSharpS(const std::u16string& AWord, int32_t AAbbreviationCount,
                                                              TdxHunspellInfo& AInfo) {
  const std::u16string lower = TdxCharacter::LowerCase(AWord, Language());
  const std::u16string capitalized = WideUpCaseFirst(lower, Language());
  const std::u16string* forms[] = {&lower, &capitalized};
  // The first pass tries both forms without a dot; the second adds one and runs only when the word
  // was typed with dots.
  for (const std::u16string_view dots : {std::u16string_view(), std::u16string_view(u".")}) {
    if (!dots.empty() && AAbbreviationCount == 0) break;
    for (const std::u16string* form : forms)
      if (const TdxHunspellWordStem* found = CheckSharpSVariants(*form + std::u16string(dots), 0, 0, 0, AInfo))
        return found;
  }
  return nullptr;
}

// Every "ss" from AFrom on is tried as "ß" and as itself, five occurrences deep.
const TdxHunspellWordStem* TdxHunspellDictionary::CheckSharpSVariants(std::u16string AWord, size_t AFrom,
                                                                      int32_t AReplaced, int32_t ADepth,
                                                                      TdxHunspellInfo& AInfo) {
  const size_t found = AWord.find(u"ss", AFrom);
  // With no replacement made, the word is left to the ordinary lookups. Two choices at each of
  // five levels give 32 endings, so at most 31 lookups.
  if (found == std::u16string::npos || ADepth >= 5) return AReplaced > 0 ? CheckWord(AWord, AInfo) : nullptr;
  std::u16string replaced = AWord;
  replaced.replace(found, 2, 1, SharpS);
  // The pair has shrunk to one character, so the search goes on at found + 1: "strasse" has its
  // pair at 4, becomes "straße" and continues at 5. The untouched variant below skips both
  // letters.
  if (const TdxHunspellWordStem* stem = CheckSharpSVariants(replaced, found + 1, AReplaced + 1, ADepth + 1, AInfo))
    return stem;
  return CheckSharpSVariants(std::move(AWord), found + 2, AReplaced, ADepth + 1, AInfo);
}

std::u16string_view TdxHunspellDictionary::LookupText(std::u16string_view AWord, std::u16string& AStorage) const {
  // The result views either AWord or AStorage, so the caller has to keep both alive while using
  // it.
  if (FWordStemManager->IgnoredChars().empty() && !FComplexPrefixes) return AWord;
  AStorage = AWord;
  FWordStemManager->RemoveIgnoredChars(AStorage);
  // With complex prefixes the text is looked up backwards, so "abc" is searched as "cba".
  if (FComplexPrefixes) std::reverse(AStorage.begin(), AStorage.end());
  return AStorage;
}

const TdxHunspellWordStem* TdxHunspellDictionary::CheckWord(std::u16string_view AWord, TdxHunspellInfo& AInfo) {
  if (!FAffixManager) return nullptr;
  std::u16string storage;
  const std::u16string_view text = LookupText(AWord, storage);
  const bool capitalizedLookup = AInfo.Contains(TdxHunspellInfoFlag::hifCapitalizedLookup);
  if (const TdxHunspellWordStem* stem = FAffixManager->Lookup(text)) {
    // Checked before affixes and compounds, so a forbidden entry in the word list overrides a form
    // the grammar could derive.
    if (stem->GetForbidden()) {
      AInfo.Include(TdxHunspellInfoFlag::hifForbidden);
      return nullptr;
    }
    // Homonyms share a spelling but not their flags, so the first one allowed to stand alone wins.
    // If none is, the affix search still gets its chance.
    for (; stem; stem = stem->NextHomonym())
      if (!stem->GetNeedAffix() && !stem->GetInCompoundOnly() && !(capitalizedLookup && stem->GetUpcaseOnly()))
        return stem;
  }
  const TdxAffix* suffix = nullptr;
  const TdxAffix* prefix = nullptr;
  const TdxHunspellWordStem* stem = FAffixManager->AffixCheck(text, TdxCompoundWordPart::cwpNone, 0, suffix, prefix);
  // A stem that does not qualify here is not final: the word goes on to the compound check.
  if (stem && !stem->GetInCompoundOnly() && !(capitalizedLookup && stem->GetUpcaseOnly())) {
    if (!stem->GetForbidden()) return stem;
    AInfo.Include(TdxHunspellInfoFlag::hifForbidden);
    return nullptr;
  }
  if (!FAffixManager->GetIsCompoundWordsAvailable()) return nullptr;
  stem = FAffixManager->CompoundCheck(text, false);
  if (stem) AInfo.Include(TdxHunspellInfoFlag::hifCompound);
  return stem;
}

// BREAK patterns: "^x" and "x$" at the word's edges first, then the first
// occurrence of each pattern inside the word.
bool TdxHunspellDictionary::ProcessWordBreak(std::u16string_view AWord) {
  const std::vector<std::u16string>& patterns = FAffixManager->BreakTable().Items();
  for (const std::u16string& pattern : patterns) {
    // An anchor alone carries no text. Since the pattern is no longer than the word and its anchor
    // takes one place, at least one character remains for SpellPart; with "^-", "-foo" leaves
    // "foo".
    if (pattern.size() < 2 || pattern.size() > AWord.size()) continue;
    const std::u16string_view start = std::u16string_view(pattern).substr(1);
    if (pattern.front() == u'^' && AWord.starts_with(start) && SpellPart(AWord.substr(start.size()))) return true;
    const std::u16string_view end = std::u16string_view(pattern).substr(0, pattern.size() - 1);
    if (pattern.back() == u'$' && AWord.ends_with(end) && SpellPart(AWord.substr(0, AWord.size() - end.size())))
      return true;
  }
  for (const std::u16string& pattern : patterns) {
    const size_t found = AWord.find(pattern);
    // Both sides must keep some text. An empty pattern is found at 0 and skipped by the same test.
    if (found == std::u16string_view::npos || found == 0 || found + pattern.size() >= AWord.size()) continue;
    // Later occurrences are reached by recursion: "a-b-c" splits into "a" and "b-c", and checking
    // "b-c" splits it again. Each piece is shorter than the word, so this comes to an end.
    if (SpellPart(AWord.substr(found + pattern.size())) && SpellPart(AWord.substr(0, found))) return true;
  }
  return false;
}

bool TdxHunspellDictionary::SpellPart(std::u16string_view APart) {
  // Each piece gets its own info, so a forbidden or compound piece does not mark the whole word.
  TdxHunspellInfo info;
  return Spell(APart, info);
}
