/*
 * Turns affix entries into linked lookup lists, then uses them in two directions: undoing prefixes
 * and suffixes on a word to find its dictionary stem, and applying them to a stem to build forms.
 * Loading appends affixes one by one, and a finishing step then sorts and links them, so a lookup
 * needs a completed load. The checks walk these lists, restore a candidate stem in a stack buffer
 * and search for it among the homonyms, nesting one affix inside another where flags permit. The
 * affixes are owned by one vector; the tables and links hold plain pointers into it.
 */
#include "spelling/dxHunspellAffixManager.h"

#include "platform/Platform.Stream.h"

namespace {

// One slot for each value of a 16-bit flag or character, so either can index a table directly
// without a range check.
constexpr size_t FlagTableSize = 65536;
// Upper limit, in UTF-16 units, for a form built by ApplySuffix or ApplyPrefix; a longer result is
// refused, not cut.
constexpr size_t MaxFormLength = 99;

// The reversed append text AKey matches the end of AWord.
bool EndsWithReversedPattern(std::u16string_view AWord, std::u16string_view AKey) {
  // Besides rejecting an impossible match, this keeps the unsigned index below from wrapping
  // around.
  if (AKey.size() > AWord.size()) return false;
  // For the append text "ing" the key is "gni": on "going" it is compared with g, n, i read from
  // the end. A dot in the key accepts whatever character stands there.
  for (size_t i = 0; i < AKey.size(); ++i)
    if (AKey[i] != u'.' && AKey[i] != AWord[AWord.size() - 1 - i]) return false;
  return true;
}

// Pairs an option with the manager field that holds its flag. The flag value is known only after
// loading, so the table stores a member pointer and not a number.
struct TAffixOptionFlag {
  TdxAffixOption Option;
  uint16_t TdxHunspellAffixManager::*Flag;
};

struct TStemOptionFlag {
  TdxWordStemOption Option;
  uint16_t TdxHunspellAffixManager::*Flag;
};

}  // namespace

// Only dots in APattern are wildcards; a dot in AText is an ordinary character. An empty pattern
// matches every text.
bool HunspellStartsWithPattern(std::u16string_view AText, std::u16string_view APattern) {
  if (APattern.size() > AText.size()) return false;
  for (size_t i = 0; i < APattern.size(); ++i)
    if (APattern[i] != u'.' && APattern[i] != AText[i]) return false;
  return true;
}

// Affixes

TdxAffix::TdxAffix(TdxHunspellAffixManager* AAffixManager, uint16_t AFlag, TdxAffixOptions AOptions,
                   TdxAffixItem AItem)
    : FAffixManager(AAffixManager),
      FAppendString(std::move(AItem.AppendString)),
      FStripString(std::move(AItem.StripString)),
      FAppendStringLength(static_cast<uint8_t>(FAppendString.size())),
      FStripStringLength(static_cast<uint8_t>(FStripString.size())),
      FConditionLength(static_cast<int8_t>(AItem.Condition.Length())),
      FOptions(AOptions),
      FFlag(AFlag),
      FMorphologicalDescription(std::move(AItem.MorphologicalDescription)),
      FCompatibleFlags(std::move(AItem.CompatibleFlags)),
      FCondition(std::move(AItem.Condition)) {}

// The base is constructed first, so the reversed copy is made from the text it has stored; AItem's
// strings have already been moved out by then.
TdxSuffix::TdxSuffix(TdxHunspellAffixManager* AAffixManager, uint16_t AFlag, TdxAffixOptions AOptions,
                     TdxAffixItem AItem)
    : TdxAffix(AAffixManager, AFlag, AOptions, std::move(AItem)),
      FReverseAppendString(AppendString().rbegin(), AppendString().rend()) {}

// The manager

TdxHunspellAffixManager::TdxHunspellAffixManager(TdxHunspellWordStemManager* AWordStemManager)
    : FWordStemManager(AWordStemManager),
      FCheckCompoundPatternTable(*AWordStemManager),
      FCompoundRuleTable(*AWordStemManager),
      FPrefixTableArrangedByAppendString(FlagTableSize),
      FSuffixTableArrangedByAppendString(FlagTableSize),
      FPrefixTableIndexedByFlag(FlagTableSize),
      FSuffixTableIndexedByFlag(FlagTableSize),
      FCompatibleFlags(FlagTableSize),
      FExistentAffixFlags(FlagTableSize) {}

TdxHunspellAffixManager::~TdxHunspellAffixManager() = default;

void TdxHunspellAffixManager::Load(TdxStream& AStream) { LoadFromBytes(TdxHunspellReader::ReadBytes(AStream)); }

// The options and compound rule flags derived in FinishAffixes depend on settings read from the
// affix data, so it runs only after the reader has gone through all the bytes.
void TdxHunspellAffixManager::LoadFromBytes(std::string_view ABytes) {
  TdxAffixFileReader(*this).Read(ABytes);
  FinishAffixes();
}

// Each item is consumed by a move. All items of one call share the flag, the kind of affix and the
// cross product setting.
void TdxHunspellAffixManager::AddAffixes(bool APrefixes, uint16_t AFlag, bool ACrossProduct,
                                         std::vector<TdxAffixItem> AItems) {
  for (TdxAffixItem& item : AItems) {
    // The options are collected before the item is moved into the affix below.
    TdxAffixOptions options;
    if (ACrossProduct) options.Include(TdxAffixOption::aoPrefixSuffixUnion);
    if (item.CompatibleFlagsByAlias) options.Include(TdxAffixOption::aoAffixFlagAliasTable);
    if (item.MorphologyByAlias) options.Include(TdxAffixOption::aoAffixMorphologyTable);
    std::unique_ptr<TdxAffix> affix;
    if (APrefixes)
      affix = std::make_unique<TdxPrefix>(this, AFlag, options, std::move(item));
    else
      affix = std::make_unique<TdxSuffix>(this, AFlag, options, std::move(item));
    // Records that some affix lists this flag. TryTwoSuffixes uses the table to reject outer
    // suffixes that no affix can continue to.
    for (uint16_t flag : affix->FCompatibleFlags) FCompatibleFlags[flag] = true;
    FCompatibleFlagsExist = FCompatibleFlagsExist || !affix->FCompatibleFlags.empty();
    std::vector<TdxAffix*>& byFlag = APrefixes ? FPrefixTableIndexedByFlag : FSuffixTableIndexedByFlag;
    // Inserting at the head makes the list run from the last added to the first: adding A and then
    // B under one flag gives B, A.
    affix->FNextByFlag = byFlag[AFlag];
    byFlag[AFlag] = affix.get();
    // An empty append text has no first character to file it under, so the affix goes straight
    // into list 0. The others wait in the unsorted vectors until LinkSortedAffixes can order them
    // all at once.
    if (affix->GetAppendString().empty()) {
      std::vector<TdxAffix*>& heads = APrefixes ? FPrefixTableArrangedByAppendString : FSuffixTableArrangedByAppendString;
      affix->FNext = heads[0];
      heads[0] = affix.get();
    } else {
      (APrefixes ? FUnsortedPrefixes : FUnsortedSuffixes).push_back(affix.get());
    }
    // Ownership passes to the vector last. Moving the unique_ptr does not move the affix, so the
    // pointers stored above stay valid, also when the vector grows.
    FAffixes.push_back(std::move(affix));
  }
}

// Only adds to the options set by AddAffixes. It turns the flags an affix lists into option bits,
// so the checks can test an option and need not search the flag list each time.
void TdxHunspellAffixManager::SetAffixOptions(TdxAffix& AAffix) const {
  using M = TdxHunspellAffixManager;
  static constexpr TAffixOptionFlag options[] = {
      {TdxAffixOption::aoCompoundMiddle, &M::FCompoundMiddle}, {TdxAffixOption::aoCompoundEnd, &M::FCompoundEnd},
      {TdxAffixOption::aoInCompoundOnly, &M::FInCompoundOnly}, {TdxAffixOption::aoNeedAffix, &M::FNeedAffix},
      {TdxAffixOption::aoCompoundForbid, &M::FCompoundForbid}, {TdxAffixOption::aoCompoundPermit, &M::FCompoundPermit},
      {TdxAffixOption::aoCircumfix, &M::FCircumfix},
  };
  for (const TAffixOptionFlag& entry : options)
    if (AAffix.HasCompatibleFlag(this->*entry.Flag)) AAffix.FOptions.Include(entry.Option);
}

void TdxHunspellAffixManager::FinishAffixes() {
  for (const std::unique_ptr<TdxAffix>& affix : FAffixes) SetAffixOptions(*affix);
  LinkSortedAffixes(FUnsortedPrefixes, FPrefixTableArrangedByAppendString);
  LinkSortedAffixes(FUnsortedSuffixes, FSuffixTableArrangedByAppendString);
  // A rule pattern mixes flags with the two quantifier markers. The markers are skipped, so they
  // are not recorded as flags that a rule uses.
  FCompoundRuleFlags.assign(FlagTableSize, false);
  for (const TdxCompoundFlag& rule : FCompoundRuleTable.Items())
    for (uint16_t flag : rule.Pattern)
      if (flag != dxHunspellQuantifierAny && flag != dxHunspellQuantifierOptional) FCompoundRuleFlags[flag] = true;
}

// Ascending by the matched text, an affix read later before an earlier one with the
// same text; one list per first character.
void TdxHunspellAffixManager::LinkSortedAffixes(std::vector<TdxAffix*>& AAffixes, std::vector<TdxAffix*>& AHeads) {
  // stable_sort keeps the relative order of equal texts, so reversing beforehand is what puts the
  // later affix first.
  std::reverse(AAffixes.begin(), AAffixes.end());
  std::stable_sort(AAffixes.begin(), AAffixes.end(), [](const TdxAffix* A, const TdxAffix* B) {
    return A->GetAppendString() < B->GetAppendString();
  });
  // Cuts the sorted array into runs with the same first character. For "ab", "ac", "b" the runs
  // are 0 to 2 and 2 to 3, and the heads for a and b point to "ab" and "b". Calling front is valid
  // because AddAffixes keeps empty texts out of these vectors.
  for (size_t start = 0; start < AAffixes.size();) {
    const char16_t first = AAffixes[start]->GetAppendString().front();
    size_t end = start;
    while (end < AAffixes.size() && AAffixes[end]->GetAppendString().front() == first) ++end;
    LinkAffixGroup(AAffixes.data() + start, end - start);
    AHeads[first] = AAffixes[start];
    start = end;
  }
  // The affixes are reached through the links from here on, so the vector's memory is given back.
  AAffixes.clear();
  AAffixes.shrink_to_fit();
}

// A walk that follows the similar link after a match and the different link after
// a mismatch visits exactly the affixes whose text matches the word.
void TdxHunspellAffixManager::LinkAffixGroup(TdxAffix* const* ANodes, size_t ACount) {
  const auto text = [ANodes](size_t AIndex) { return ANodes[AIndex]->GetAppendString(); };
  // The first later node whose text does not extend the node's; ACount for none.
  std::vector<size_t> different(ACount);
  // Runs backwards because each step jumps through entries already computed for later nodes,
  // passing a whole run of extensions at once. For "a", "ab", "abc", "ac" the result is 4, 3, 3,
  // 4: "ab" passes over "abc" and stops at "ac", while "a" is extended by all the others.
  for (size_t i = ACount; i-- > 0;) {
    size_t next = i + 1;
    while (next < ACount && HunspellStartsWithPattern(text(next), text(i))) next = different[next];
    different[i] = next;
  }
  // With the same four texts, the similar links run from "a" to "ab" to "abc", and the different
  // links lead from both "ab" and "abc" to "ac".
  for (size_t i = 0; i < ACount; ++i) {
    TdxAffix& node = *ANodes[i];
    node.FNext = i + 1 < ACount ? ANodes[i + 1] : nullptr;
    node.FNextDifferent = different[i] < ACount ? ANodes[different[i]] : nullptr;
    node.FNextSimilar = i + 1 < ACount && HunspellStartsWithPattern(text(i + 1), text(i)) ? ANodes[i + 1] : nullptr;
  }
  // Clears the different link of the last node in each run of extensions. A walk gets to "abc"
  // only after "ab" has matched, so "ac" can no longer match and the link from "abc" to it is
  // removed. The link from "ab" to "ac" stays, for words that match "a" but not "ab".
  for (size_t i = 0; i < ACount; ++i)
    if (different[i] > i + 1) ANodes[different[i] - 1]->FNextDifferent = nullptr;
}

// The flag fields are read at the time of the call, so it has to follow the loading of the affix
// data. The table is static, which lets the lambda use it while capturing only this.
void TdxHunspellAffixManager::UpdateWordStemOptions() {
  using M = TdxHunspellAffixManager;
  static constexpr TStemOptionFlag options[] = {
      {TdxWordStemOption::wsoNeedAffix, &M::FNeedAffix},
      {TdxWordStemOption::wsoNoSuggest, &M::FNoSuggest},
      {TdxWordStemOption::wsoCompound, &M::FCompoundFlag},
      {TdxWordStemOption::wsoCompoundBegin, &M::FCompoundBegin},
      {TdxWordStemOption::wsoCompoundMiddle, &M::FCompoundMiddle},
      {TdxWordStemOption::wsoCompoundEnd, &M::FCompoundEnd},
      {TdxWordStemOption::wsoCompoundRoot, &M::FCompoundRoot},
      {TdxWordStemOption::wsoInCompoundOnly, &M::FInCompoundOnly},
      {TdxWordStemOption::wsoKeepCase, &M::FKeepCase},
  };
  FWordStemManager->UpdateOptions([this](const TdxHunspellWordStem& AStem) {
    // Starts from an empty set for each stem, so the returned options depend only on that stem's
    // flags and the current flag fields.
    TdxWordStemOptions result;
    for (const TStemOptionFlag& entry : options)
      if (AStem.HasFlag(this->*entry.Flag)) result.Include(entry.Option);
    return result;
  });
}

bool TdxHunspellAffixManager::GetIsCompoundWordsAvailable() const {
  // Zero means that a flag is not set. A middle or end flag alone does not count, since a compound
  // needs a general flag, a begin flag or a rule to start from.
  return FCompoundFlag != 0 || FCompoundBegin != 0 || !FCompoundRuleTable.Empty();
}

// A null stem gives false. A forbidden stem counts in both modes, a no-suggest stem only when
// suggestions are being made.
bool TdxHunspellAffixManager::IsForbiddenOrNoSuggestWord(const TdxHunspellWordStem* AStem,
                                                         bool AForSuggestions) const {
  return AStem && (AStem->GetForbidden() || (AForSuggestions && AStem->GetNoSuggest()));
}

// Stripping

bool TdxHunspellAffixManager::StripPrefix(const TdxAffix& APrefix, std::u16string_view AWord, char16_t* ABuffer,
                                          std::u16string_view& AStem) const {
  // Signed arithmetic lets a word shorter than the append text give a negative rest, which the
  // next test refuses.
  const int32_t rest = static_cast<int32_t>(AWord.size()) - APrefix.FAppendStringLength;
  const int32_t length = rest + APrefix.FStripStringLength;
  // At least one character of the word must remain, or none when FFullStrip is set. The length
  // limit protects the caller's fixed buffer, and the test on rest has to come before substr,
  // which throws when the start lies beyond the end.
  if (rest < (FFullStrip ? 0 : 1) || length < APrefix.FConditionLength || length > StripBufferSize) return false;
  const std::u16string_view kept = AWord.substr(APrefix.FAppendStringLength);
  // The condition applies to the restored stem, which does not exist yet, so it is matched against
  // its two pieces before anything is copied.
  if (!APrefix.FCondition.MatchesStart(APrefix.FStripString, kept)) return false;
  std::copy(APrefix.FStripString.begin(), APrefix.FStripString.end(), ABuffer);
  std::copy(kept.begin(), kept.end(), ABuffer + APrefix.FStripStringLength);
  // The view points into ABuffer and is valid only as long as the caller's buffer. For append "un"
  // with no strip text, "unhappy" gives rest 5, length 5 and the stem "happy".
  AStem = std::u16string_view(ABuffer, static_cast<size_t>(length));
  return true;
}

bool TdxHunspellAffixManager::StripSuffix(const TdxAffix& ASuffix, std::u16string_view AWord, char16_t* ABuffer,
                                          std::u16string_view& AStem) const {
  // For append "ies" and strip "y", "flies" gives rest 2 and length 3, and the stem becomes "fly".
  // The append text itself is not compared here; WalkSuffixes has already matched it.
  const int32_t rest = static_cast<int32_t>(AWord.size()) - ASuffix.FAppendStringLength;
  const int32_t length = rest + ASuffix.FStripStringLength;
  if (rest < (FFullStrip ? 0 : 1) || length < ASuffix.FConditionLength || length > StripBufferSize) return false;
  const std::u16string_view kept = AWord.substr(0, static_cast<size_t>(rest));
  if (!ASuffix.FCondition.MatchesEnd(kept, ASuffix.FStripString)) return false;
  std::copy(kept.begin(), kept.end(), ABuffer);
  // The strip text goes directly after the kept characters, the mirror image of StripPrefix, which
  // puts it in front.
  std::copy(ASuffix.FStripString.begin(), ASuffix.FStripString.end(), ABuffer + rest);
  AStem = std::u16string_view(ABuffer, static_cast<size_t>(length));
  return true;
}

// List 0 (no append text), then the chain of the word's first character.
template <class TVisit>
const TdxHunspellWordStem* TdxHunspellAffixManager::WalkPrefixes(std::u16string_view AWord, TVisit AVisit) const {
  // An empty append text fits every word, so this list needs no text comparison and is followed
  // through FNext alone.
  for (const TdxAffix* prefix = FPrefixTableArrangedByAppendString[0]; prefix; prefix = prefix->FNext)
    if (const TdxHunspellWordStem* stem = AVisit(*prefix)) return stem;
  // Affixes without append text have been tried by now, and front would be undefined on an empty
  // word.
  if (AWord.empty()) return nullptr;
  // With the texts "a", "ab", "abc", "ac" and the word "abx", the walk visits "a" and "ab", fails
  // on "abc" and ends there. The visitor returns null to continue, and the first stem it returns
  // stops the walk.
  for (const TdxAffix* prefix = FPrefixTableArrangedByAppendString[AWord.front()]; prefix;) {
    if (!HunspellStartsWithPattern(AWord, prefix->GetAppendString())) {
      prefix = prefix->FNextDifferent;
      continue;
    }
    if (const TdxHunspellWordStem* stem = AVisit(*prefix)) return stem;
    prefix = prefix->FNextSimilar;
  }
  return nullptr;
}

// List 0, then the chain of the word's last character against the word's reversed end.
template <class TVisit>
const TdxHunspellWordStem* TdxHunspellAffixManager::WalkSuffixes(std::u16string_view AWord, TVisit AVisit) const {
  for (const TdxAffix* suffix = FSuffixTableArrangedByAppendString[0]; suffix; suffix = suffix->FNext)
    if (const TdxHunspellWordStem* stem = AVisit(*suffix)) return stem;
  if (AWord.empty()) return nullptr;
  // The keys of suffixes are reversed, so the last character of the word selects the list.
  for (const TdxAffix* suffix = FSuffixTableArrangedByAppendString[AWord.back()]; suffix;) {
    if (!EndsWithReversedPattern(AWord, suffix->GetAppendString())) {
      suffix = suffix->FNextDifferent;
      continue;
    }
    if (const TdxHunspellWordStem* stem = AVisit(*suffix)) return stem;
    suffix = suffix->FNextSimilar;
  }
  return nullptr;
}

// The checks

bool TdxHunspellAffixManager::CanTryPrefix(const TdxAffix& APrefix, TdxCompoundWordPart APart) const {
  // Outside a compound, only affixes reserved for compounds are excluded. Inside one, the affix
  // must either be usable in that part or carry the permit option.
  if (APart == TdxCompoundWordPart::cwpNone) return !APrefix.Has(TdxAffixOption::aoInCompoundOnly);
  return APrefix.CanUseInCompoundWordPart(APart) || APrefix.Has(TdxAffixOption::aoCompoundPermit);
}

bool TdxHunspellAffixManager::CanTrySuffix(const TdxAffix& ASuffix, TdxCompoundWordPart APart,
                                           const TdxAffix* APrefix, uint16_t AContinuationFlag) const {
  const bool inCompound = APart != TdxCompoundWordPart::cwpNone;
  if (inCompound && !ASuffix.CanUseInCompoundWordPart(APart) && !ASuffix.Has(TdxAffixOption::aoCompoundPermit))
    return false;
  // Both halves of a circumfix must occur together: a marked suffix needs a marked prefix, and an
  // unmarked suffix cannot join a marked prefix. A missing prefix counts as unmarked.
  if (FCircumfix != 0 &&
      (APrefix && APrefix->Has(TdxAffixOption::aoCircumfix)) != ASuffix.Has(TdxAffixOption::aoCircumfix))
    return false;
  if (!inCompound && ASuffix.Has(TdxAffixOption::aoInCompoundOnly)) return false;
  // A suffix that needs another affix is accepted when an outer suffix has already been stripped,
  // or when there is a prefix that does not itself need a further affix.
  return !ASuffix.Has(TdxAffixOption::aoNeedAffix) || AContinuationFlag != 0 ||
         (APrefix && !APrefix->Has(TdxAffixOption::aoNeedAffix));
}

const TdxHunspellWordStem* TdxHunspellAffixManager::TryPrefix(const TdxAffix& APrefix, std::u16string_view AWord,
                                                              uint16_t ARequiredFlag, TdxCompoundWordPart APart,
                                                              const TdxAffix*& ASuffix) {
  // When Spend returns false, the attempt ends just like a failed match, so a null result does not
  // prove that the word has no stem.
  if (!Spend()) return nullptr;
  char16_t buffer[StripBufferSize];
  std::u16string_view stem;
  if (!StripPrefix(APrefix, AWord, buffer, stem)) return nullptr;
  // A prefix that needs another affix cannot sit on a bare stem, so the direct lookup is skipped
  // and only the combination with a suffix is left. The required flag may come from the stem or
  // from the prefix.
  if (!APrefix.Has(TdxAffixOption::aoNeedAffix))
    for (const TdxHunspellWordStem* homonym = Lookup(stem); homonym; homonym = homonym->NextHomonym())
      if (homonym->HasFlag(APrefix.Flag()) &&
          (ARequiredFlag == 0 || homonym->HasFlag(ARequiredFlag) || APrefix.HasCompatibleFlag(ARequiredFlag)))
        return homonym;
  if (!APrefix.AllowsCrossProduct()) return nullptr;
  // The rest of the word may still carry a suffix: "unfolded" first becomes "folded", and the
  // suffix check then reduces that to "fold". ASuffix is filled in only on this path.
  return ProcessSuffixCheck(stem, APart, ARequiredFlag, 0, ASuffix, &APrefix, true);
}

const TdxHunspellWordStem* TdxHunspellAffixManager::TrySuffix(const TdxAffix& ASuffix, std::u16string_view AWord,
                                                              uint16_t ARequiredFlag, uint16_t AContinuationFlag,
                                                              uint16_t ABadFlag, const TdxAffix* APrefix,
                                                              bool ACrossProduct) {
  // ACrossProduct may be true only with a non-null APrefix, because the loop below reads the
  // prefix's flag without a further test.
  if (!Spend() || (ACrossProduct && !ASuffix.AllowsCrossProduct())) return nullptr;
  // A nonzero AContinuationFlag is the flag of the outer suffix already removed. This inner suffix
  // must list it, or the two cannot be stacked.
  if (AContinuationFlag != 0 && !ASuffix.HasCompatibleFlag(AContinuationFlag)) return nullptr;
  char16_t buffer[StripBufferSize];
  std::u16string_view stem;
  if (!StripSuffix(ASuffix, AWord, buffer, stem)) return nullptr;
  for (const TdxHunspellWordStem* homonym = Lookup(stem); homonym; homonym = homonym->NextHomonym()) {
    // The right to take this suffix comes either from the stem or from the prefix. The next test
    // does the same for the prefix, which the stem or the suffix may allow.
    if (!homonym->HasFlag(ASuffix.Flag()) && !(APrefix && APrefix->HasCompatibleFlag(ASuffix.Flag()))) continue;
    if (ACrossProduct && !homonym->HasFlag(APrefix->Flag()) && !ASuffix.HasCompatibleFlag(APrefix->Flag())) continue;
    // Skips just this homonym, so another entry with the same spelling can still be accepted.
    if (homonym->HasFlag(ABadFlag)) continue;
    if (ARequiredFlag == 0 || homonym->HasFlag(ARequiredFlag) || ASuffix.HasCompatibleFlag(ARequiredFlag))
      return homonym;
  }
  return nullptr;
}

const TdxHunspellWordStem* TdxHunspellAffixManager::ProcessPrefixCheck(std::u16string_view AWord,
                                                                       uint16_t ARequiredFlag,
                                                                       TdxCompoundWordPart APart,
                                                                       const TdxAffix*& APrefix,
                                                                       const TdxAffix*& ASuffix) {
  return WalkPrefixes(AWord, [&](const TdxAffix& APrefixItem) -> const TdxHunspellWordStem* {
    if (!CanTryPrefix(APrefixItem, APart)) return nullptr;
    const TdxHunspellWordStem* stem = TryPrefix(APrefixItem, AWord, ARequiredFlag, APart, ASuffix);
    // The output is written only on success, so prefixes that were tried and failed leave no trace
    // in it.
    if (stem) APrefix = &APrefixItem;
    return stem;
  });
}

const TdxHunspellWordStem* TdxHunspellAffixManager::ProcessSuffixCheck(std::u16string_view AWord,
                                                                       TdxCompoundWordPart APart,
                                                                       uint16_t ARequiredFlag,
                                                                       uint16_t AContinuationFlag,
                                                                       const TdxAffix*& ASuffix,
                                                                       const TdxAffix* APrefix, bool ACrossProduct) {
  // A stem reserved for compounds must not pass as a plain word with a suffix. Inside a compound
  // this restriction is lifted by passing zero.
  const uint16_t badFlag = APart == TdxCompoundWordPart::cwpNone ? FInCompoundOnly : 0;
  return WalkSuffixes(AWord, [&](const TdxAffix& ASuffixItem) -> const TdxHunspellWordStem* {
    if (!CanTrySuffix(ASuffixItem, APart, APrefix, AContinuationFlag)) return nullptr;
    const TdxHunspellWordStem* stem =
        TrySuffix(ASuffixItem, AWord, ARequiredFlag, AContinuationFlag, badFlag, APrefix, ACrossProduct);
    if (stem) ASuffix = &ASuffixItem;
    return stem;
  });
}

// The outer suffix is stripped, then a suffix that it allows as continuation.
const TdxHunspellWordStem* TdxHunspellAffixManager::TryTwoSuffixes(const TdxAffix& ASuffix, std::u16string_view AWord,
                                                                   uint16_t ARequiredFlag, const TdxAffix* APrefix,
                                                                   bool ACrossProduct) {
  // The cheap tests come first, so Spend is not called for a suffix that cannot be an outer one. A
  // suffix qualifies only if some affix lists its flag.
  if (!FCompatibleFlags[ASuffix.Flag()] || (ACrossProduct && !ASuffix.AllowsCrossProduct()) || !Spend())
    return nullptr;
  char16_t buffer[StripBufferSize];
  std::u16string_view stem;
  if (!StripSuffix(ASuffix, AWord, buffer, stem)) return nullptr;
  // When the outer suffix itself allows the prefix, the stem need not. Dropping the prefix here
  // also turns off the cross product test in the inner check.
  if (APrefix && ASuffix.HasCompatibleFlag(APrefix->Flag())) APrefix = nullptr;
  const TdxAffix* inner = nullptr;
  // For "drinkables", the outer "s" is removed first and the inner "able" must list the flag of
  // "s" before "drink" is looked up. The inner suffix is not passed back to the caller.
  return ProcessSuffixCheck(stem, TdxCompoundWordPart::cwpNone, ARequiredFlag, ASuffix.Flag(), inner, APrefix,
                            APrefix && ACrossProduct);
}

const TdxHunspellWordStem* TdxHunspellAffixManager::ProcessTwoSuffixCheck(std::u16string_view AWord,
                                                                          uint16_t ARequiredFlag,
                                                                          const TdxAffix*& ASuffix,
                                                                          const TdxAffix* APrefix,
                                                                          bool ACrossProduct) {
  return WalkSuffixes(AWord, [&](const TdxAffix& ASuffixItem) -> const TdxHunspellWordStem* {
    const TdxHunspellWordStem* stem = TryTwoSuffixes(ASuffixItem, AWord, ARequiredFlag, APrefix, ACrossProduct);
    // The suffix reported is the outer one, at the very end of the word.
    if (stem) ASuffix = &ASuffixItem;
    return stem;
  });
}

const TdxHunspellWordStem* TdxHunspellAffixManager::ProcessPrefixWithSuffixesCheck(std::u16string_view AWord,
                                                                                   TdxCompoundWordPart APart,
                                                                                   uint16_t ARequiredFlag) {
  // This combination is not tried for the first part of a compound.
  if (APart == TdxCompoundWordPart::cwpFirst) return nullptr;
  return WalkPrefixes(AWord, [&](const TdxAffix& APrefix) -> const TdxHunspellWordStem* {
    if (!APrefix.AllowsCrossProduct() || !Spend()) return nullptr;
    char16_t buffer[StripBufferSize];
    std::u16string_view stem;
    if (!StripPrefix(APrefix, AWord, buffer, stem)) return nullptr;
    // The suffix stays local and the prefix is not reported either, so callers receive only the
    // stem.
    const TdxAffix* suffix = nullptr;
    return ProcessTwoSuffixCheck(stem, ARequiredFlag, suffix, &APrefix, true);
  });
}

const TdxHunspellWordStem* TdxHunspellAffixManager::AffixCheck(std::u16string_view AWord, TdxCompoundWordPart APart,
                                                               uint16_t ARequiredFlag, const TdxAffix*& ASuffix,
                                                               const TdxAffix*& APrefix) {
  // The order decides which analysis wins: a prefix, alone or with one suffix, then one suffix,
  // then two suffixes, and last a prefix with two suffixes. After a match in that last stage both
  // outputs are still null, so null affixes do not mean that the word is a bare stem.
  ASuffix = APrefix = nullptr;
  if (const TdxHunspellWordStem* stem = ProcessPrefixCheck(AWord, ARequiredFlag, APart, APrefix, ASuffix))
    return stem;
  const TdxHunspellWordStem* stem = ProcessSuffixCheck(AWord, APart, ARequiredFlag, 0, ASuffix, nullptr, false);
  // If no affix lists any flag, TryTwoSuffixes would refuse every suffix, so the two remaining
  // stages are skipped.
  if (stem || !FCompatibleFlagsExist) return stem;
  ASuffix = APrefix = nullptr;
  stem = ProcessTwoSuffixCheck(AWord, ARequiredFlag, ASuffix, nullptr, false);
  return stem ? stem : ProcessPrefixWithSuffixesCheck(AWord, APart, ARequiredFlag);
}

const TdxHunspellWordStem* TdxHunspellAffixManager::ProcessSuffixOrPrefixCheck(std::u16string_view AWord,
                                                                               TdxCompoundWordPart APart,
                                                                               uint16_t ARequiredFlag,
                                                                               const TdxAffix*& ASuffix,
                                                                               const TdxAffix*& APrefix) {
  // Unlike AffixCheck, this tries the suffix before the prefix and never strips two suffixes, so
  // the two may return different stems for the same word.
  ASuffix = APrefix = nullptr;
  if (const TdxHunspellWordStem* stem = ProcessSuffixCheck(AWord, APart, ARequiredFlag, 0, ASuffix, nullptr, false))
    return stem;
  return ProcessPrefixCheck(AWord, ARequiredFlag, APart, APrefix, ASuffix);
}

// Forms of a stem

bool TdxHunspellAffixManager::IsUsableForExpansion(const TdxAffix& AAffix, std::u16string_view ABadWord,
                                                   bool APrefix) const {
  const std::u16string_view append = AAffix.AppendString();
  // Only affixes already visible in the misspelt word are worth applying: for "wurked" the suffix
  // "ed" is kept and "ing" is dropped. The affix must be shorter than the word, and an empty
  // append text passes this test.
  if (!append.empty() &&
      (append.size() >= ABadWord.size() || !(APrefix ? ABadWord.starts_with(append) : ABadWord.ends_with(append))))
    return false;
  return !AAffix.Has(TdxAffixOption::aoNeedAffix) && !AAffix.Has(TdxAffixOption::aoCircumfix) &&
         !AAffix.Has(TdxAffixOption::aoInCompoundOnly);
}

bool TdxHunspellAffixManager::ApplySuffix(const TdxAffix& ASuffix, std::u16string_view AStem, std::u16string& AForm) {
  const std::u16string_view strip = ASuffix.StripString();
  // Stripping must leave at least one character, and the stem must be long enough for the
  // condition to be compared.
  if (AStem.size() <= strip.size() || static_cast<int32_t>(AStem.size()) < ASuffix.Condition().Length()) return false;
  if (!ASuffix.Condition().MatchesEnd(AStem.data(), static_cast<int32_t>(AStem.size())) || !AStem.ends_with(strip))
    return false;
  if (AStem.size() - strip.size() + ASuffix.AppendString().size() > MaxFormLength) return false;
  // The reverse of StripSuffix: "fly" without "y" and with "ies" gives "flies", and the length
  // tested above is 3 - 1 + 3 = 5.
  AForm.assign(AStem.substr(0, AStem.size() - strip.size())).append(ASuffix.AppendString());
  return true;
}

bool TdxHunspellAffixManager::ApplyPrefix(const TdxAffix& APrefix, std::u16string_view AStem, std::u16string& AForm) {
  const std::u16string_view strip = APrefix.StripString();
  // The length test has to come first, because MatchesStart receives only a pointer and cannot
  // tell where the stem ends.
  if (AStem.size() <= strip.size() || static_cast<int32_t>(AStem.size()) < APrefix.Condition().Length()) return false;
  if (!APrefix.Condition().MatchesStart(AStem.data()) || !AStem.starts_with(strip)) return false;
  if (AStem.size() - strip.size() + APrefix.AppendString().size() > MaxFormLength) return false;
  // AForm is overwritten before the stem is read, so AStem must not be a view of AForm.
  AForm.assign(APrefix.AppendString()).append(AStem.substr(strip.size()));
  return true;
}

void TdxHunspellAffixManager::ExpandWordStem(std::vector<TdxGuessWord>& AForms, int32_t ACapacity,
                                             std::u16string_view APhoneticText, std::u16string_view ABadWord,
                                             const TdxHunspellWordStem& AStem) const {
  // Forms beyond ACapacity are dropped silently, so the order of the steps below decides which
  // forms survive. Entries already in AForms count towards the limit.
  const auto record = [&](std::u16string_view AWord, std::optional<std::u16string> AOrig, bool AAllow) {
    if (static_cast<int32_t>(AForms.size()) < ACapacity)
      AForms.push_back({std::u16string(AWord), std::move(AOrig), AAllow});
  };
  const TdxHunspellFlags flags = AStem.AffixFlags();
  const std::u16string_view stem = AStem.Text();
  // A stem that needs an affix or is reserved for compounds is not a word by itself, but its
  // affixed forms are still built below.
  if (!flags.HasFlag(FNeedAffix) && !flags.HasFlag(FInCompoundOnly)) {
    record(stem, std::nullopt, false);
    if (!APhoneticText.empty()) record(APhoneticText, std::u16string(stem), false);
  }
  std::u16string form;
  for (uint16_t flag : flags)
    for (const TdxAffix* suffix = FSuffixTableIndexedByFlag[flag]; suffix; suffix = suffix->NextByFlag()) {
      if (!IsUsableForExpansion(*suffix, ABadWord, false) || !ApplySuffix(*suffix, stem, form)) continue;
      // Allow marks a form that may also take a prefix in the next step. Forms made from the
      // phonetic text are recorded with false and stay out of it; they carry the properly spelt
      // form as their original.
      record(form, std::nullopt, suffix->AllowsCrossProduct());
      if (!APhoneticText.empty()) record(std::u16string(APhoneticText).append(suffix->AppendString()), form, false);
    }
  // The count is fixed before prefixed forms are appended, so the loop does not put a second
  // prefix on its own results.
  const size_t suffixed = AForms.size();
  for (size_t i = 1; i < suffixed; ++i) {
    if (!AForms[i].Allow) continue;
    // A copy is needed because record may reallocate AForms, which would leave a reference to the
    // word dangling.
    const std::u16string base = AForms[i].Word;
    for (uint16_t flag : flags)
      for (const TdxAffix* prefix = FPrefixTableIndexedByFlag[flag]; prefix; prefix = prefix->NextByFlag()) {
        const std::u16string_view append = prefix->AppendString();
        // IsUsableForExpansion is not called here, so a prefix that needs another affix is
        // accepted; the suffix already present supplies it.
        if (!prefix->AllowsCrossProduct() ||
            (!append.empty() && (append.size() >= ABadWord.size() || !ABadWord.starts_with(append))))
          continue;
        if (ApplyPrefix(*prefix, base, form)) record(form, std::nullopt, false);
      }
  }
  // Finally the prefixes go on the bare stem without a suffix, so here the full usability test
  // applies again. Being last, these forms are the first to be lost when the capacity runs out.
  for (uint16_t flag : flags)
    for (const TdxAffix* prefix = FPrefixTableIndexedByFlag[flag]; prefix; prefix = prefix->NextByFlag())
      if (IsUsableForExpansion(*prefix, ABadWord, true) && ApplyPrefix(*prefix, stem, form))
        record(form, std::nullopt, false);
}
