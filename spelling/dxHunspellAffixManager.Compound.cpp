// The compound check: a word split into parts that the grammar allows to be joined.
#include "spelling/dxHunspellAffixManager.h"

namespace {

// Decides whether a word is a permitted chain of dictionary words by trying each joint from left
// to right. CompoundCheck cuts the word, TryJoint finds and vets the part before the joint, and
// TrySecondPart takes the remainder as one last part or hands it back to CompoundCheck as a
// shorter compound. A success returns the stem of the first part, which the level above uses to
// test its own joint. One state object runs by reference through the recursion and holds the stems
// matched to compound rules, so the rule index must grow in step with the depth.
constexpr size_t MaxReplacedLength = 8191;

}  // namespace

// Shared by every level of one check. RuleStems works as a stack: going deeper appends, and going
// back to an earlier joint cuts it down again in MatchesWithRules.
struct TdxHunspellAffixManager::TCompoundState {
  bool SuggestionMode = false;
  // The stems of the parts matched by compound rules so far, one per rule index.
  std::vector<const TdxHunspellWordStem*> RuleStems;
};

// Next sends the caller on to the next pass or joint. Accept carries the stem of the first part.
// Reject ends the search at this recursion level only: the level above sees a null tail and goes
// on with its other joints.
struct TdxHunspellAffixManager::TJointResult {
  enum class TKind : uint8_t { Next, Accept, Reject } Kind = TKind::Next;
  const TdxHunspellWordStem* Stem = nullptr;

  static TJointResult Next() { return {}; }
  static TJointResult Reject() { return {TKind::Reject, nullptr}; }
  static TJointResult Accept(const TdxHunspellWordStem* AStem) { return {TKind::Accept, AStem}; }
};

// Starts the recursion with fresh state and no parts, syllables or rule stems counted. Null means
// that no split was found.
const TdxHunspellWordStem* TdxHunspellAffixManager::CompoundCheck(std::u16string_view AWord, bool ASuggestionMode) {
  TCompoundState state;
  state.SuggestionMode = ASuggestionMode;
  return CompoundCheck(AWord, state, 0, 0, 0);
}

// Every joint leaves at least COMPOUNDMIN characters on both sides. With
// substituting CHECKCOMPOUNDPATTERN entries each joint gets one more pass per
// entry whose replacement stands there.
const TdxHunspellWordStem* TdxHunspellAffixManager::CompoundCheck(std::u16string_view AWord, TCompoundState& AState,
                                                                  int32_t AWordCount, int32_t ASyllableCount,
                                                                  int32_t ARuleIndex) {
  // At least one character stays on each side even when FCompoundPartMin is zero or negative,
  // which keeps the reads on both sides of a joint in range.
  const size_t minimum = static_cast<size_t>(std::max(FCompoundPartMin, 1));
  if (AWord.size() < 2 * minimum) return nullptr;
  // Runs again for every remainder that the recursion passes in, so a known replacement in the
  // tail also refuses that split.
  if (FCheckCompoundRep && IsReplacedWordKnown(AWord)) return nullptr;
  const std::vector<TdxCompoundForbidPattern>& patterns = FCheckCompoundPatternTable.Items();
  // With a minimum of 3, a word of 7 characters is cut at 3 and 4, and one of 5 has already been
  // turned away above.
  for (size_t joint = minimum; joint + minimum <= AWord.size(); ++joint) {
    if (!Spend()) return nullptr;
    bool skipJoint = false;
    // Lives outside the pass loop so that each pattern entry gets at most one turn at this joint.
    size_t nextPattern = 0;
    for (bool firstPass = true;; firstPass = false) {
      const TdxCompoundForbidPattern* pattern = nullptr;
      std::u16string rebuilt;
      std::u16string_view word = AWord;
      size_t partJoint = joint;
      // The first pass takes the word as written. Later passes undo a replacement: with Pattern
      // "ab", Pattern2 "cd" and Pattern3 "x", the word "fooxbar" at joint 3 becomes "fooabcdbar",
      // and the joint moves to 5, giving "fooab" and "cdbar".
      if (!firstPass) {
        if (!FCheckCompoundPatternTable.IsSimplified()) break;
        const std::u16string_view rest = AWord.substr(joint);
        while (nextPattern < patterns.size() &&
               (patterns[nextPattern].Pattern3.empty() || !rest.starts_with(patterns[nextPattern].Pattern3)))
          ++nextPattern;
        if (nextPattern >= patterns.size()) break;
        pattern = &patterns[nextPattern++];
        rebuilt.assign(AWord.substr(0, joint)).append(pattern->Pattern).append(pattern->Pattern2);
        rebuilt.append(rest.substr(pattern->Pattern3.size()));
        // The view points into rebuilt, which is local to this pass, so no view of it may outlive
        // the pass. Results carry only stem pointers.
        word = rebuilt;
        partJoint = joint + pattern->Pattern.size();
      }
      const TJointResult result =
          TryJoint(word, partJoint, pattern, AState, AWordCount, ASyllableCount, ARuleIndex, skipJoint);
      if (result.Kind == TJointResult::TKind::Accept) return result.Stem;
      if (result.Kind == TJointResult::TKind::Reject) return nullptr;
    }
    // Adds to the loop's own step, so the joint right after a tried simplified triple is passed
    // over.
    if (skipJoint) ++joint;
  }
  return nullptr;
}

// A word that a REP replacement turns into a known word is a misspelling, not a compound.
bool TdxHunspellAffixManager::IsReplacedWordKnown(std::u16string_view AWord) {
  if (AWord.size() < 2) return false;
  for (const TdxReplaceTableItem& entry : FReplaceTable.Items()) {
    // An empty text would be found at every position and turn the replacement into an insertion.
    if (entry.Text.empty()) continue;
    // One occurrence is replaced at a time, and the search resumes one character later so that
    // overlapping hits count too. For "f" to "ph", "fofo" yields "phofo" and "fopho", never both
    // changes at once.
    for (size_t found = AWord.find(entry.Text); found != std::u16string_view::npos;
         found = AWord.find(entry.Text, found + 1)) {
      std::u16string candidate(AWord.substr(0, found));
      candidate.append(entry.Replacement).append(AWord.substr(found + entry.Text.size()));
      // Leaves only this entry's occurrences; the next entry is still tried.
      if (candidate.size() > MaxReplacedLength || !Spend()) break;
      const TdxAffix* suffix = nullptr;
      const TdxAffix* prefix = nullptr;
      if (Lookup(candidate) || AffixCheck(candidate, TdxCompoundWordPart::cwpNone, 0, suffix, prefix)) return true;
    }
  }
  return false;
}

// Finds a stem for the first part, plain before affixed, checks that it may stand at this
// position, then leaves the remainder to TrySecondPart. ASkipJoint is only ever set here, never
// cleared, so it holds across the passes of one joint.
TdxHunspellAffixManager::TJointResult TdxHunspellAffixManager::TryJoint(std::u16string_view AWord, size_t AJoint,
                                                                        const TdxCompoundForbidPattern* APattern,
                                                                        TCompoundState& AState, int32_t AWordCount,
                                                                        int32_t ASyllableCount, int32_t ARuleIndex,
                                                                        bool& ASkipJoint) {
  const std::u16string_view first = AWord.substr(0, AJoint);
  bool matchedRule = false;
  const TdxAffix* prefix = nullptr;
  const TdxAffix* suffix = nullptr;
  const TdxHunspellWordStem* stem = FindFirstPart(first, APattern, AState, AWordCount, ARuleIndex, matchedRule);
  // Remembered because an affixed stem was already looked up with a compound flag and needs no
  // position flag of its own in the test below.
  const bool checkedWithAffixes = !stem;
  if (!stem)
    stem = FindAffixedFirstPart(first, AWordCount, prefix, suffix);
  else if (IsRefusedPart(stem, AState))
    return TJointResult::Next();
  if (!stem) return TJointResult::Next();
  const auto affixHas = [&](TdxAffixOption AOption) {
    return (prefix && prefix->Has(AOption)) || (suffix && suffix->Has(AOption));
  };
  if (affixHas(TdxAffixOption::aoCompoundForbid) ||
      (AWordCount == 0 && FCompoundMiddle != 0 && affixHas(TdxAffixOption::aoCompoundMiddle)))
    return TJointResult::Next();
  if (IsRefusedPart(stem, AState)) return TJointResult::Reject();
  int32_t wordCount = AWordCount;
  // A compound root weighs as two parts in the count handed on to the limits. AWordCount itself
  // stays unchanged for the other passes.
  if (stem->GetCompoundRoot()) ++wordCount;
  const bool fits = checkedWithAffixes || matchedRule || stem->GetCompound() ||
                    (wordCount == 0 && stem->GetCompoundBegin()) || (wordCount > 0 && stem->GetCompoundMiddle());
  // A plain stem passed the pattern's flag test in FindFirstPart; an affixed one meets it here for
  // the first time.
  if (!fits || (APattern && APattern->Condition != 0 && !stem->HasFlag(APattern->Condition)))
    return TJointResult::Next();
  // Once a part has matched by rule, the rest of the chain stays under the rules, since deeper
  // levels receive an index above zero.
  const bool rulesActive = matchedRule || ARuleIndex > 0;
  // Skipped for a rebuilt joint, whose letters are not those of the written word, and for rule
  // chains.
  if (!APattern && !rulesActive && IsForbiddenJoint(AWord, AJoint)) return TJointResult::Next();
  const int32_t syllables = ASyllableCount + (FMaxCompoundSyllable > 0 ? SyllableCount(first) : 0);
  TJointResult result =
      TrySecondPart(AWord, AJoint, AJoint, APattern, AState, stem, wordCount, syllables, ARuleIndex, rulesActive);
  // A triple letter written as two: the second part may begin with the first's last letter.
  const bool doubled = AJoint >= 2 && AWord[AJoint - 1] == AWord[AJoint - 2];
  if (result.Kind != TJointResult::TKind::Next || !FSimplifiedTriple || !doubled) return result;
  ASkipJoint = true;
  return TrySecondPart(AWord, AJoint, AJoint - 1, APattern, AState, stem, wordCount, syllables, ARuleIndex,
                       rulesActive);
}

bool TdxHunspellAffixManager::IsRefusedPart(const TdxHunspellWordStem* AStem, const TCompoundState& AState) const {
  return IsForbiddenOrNoSuggestWord(AStem, AState.SuggestionMode);
}

// Takes the first homonym that fits. On success through a rule, its stem stays in AState for the
// second part to build on.
const TdxHunspellWordStem* TdxHunspellAffixManager::FindFirstPart(std::u16string_view AFirst,
                                                                  const TdxCompoundForbidPattern* APattern,
                                                                  TCompoundState& AState, int32_t AWordCount,
                                                                  int32_t ARuleIndex, bool& AMatchedRule) {
  for (const TdxHunspellWordStem* stem = Lookup(AFirst); stem; stem = stem->NextHomonym()) {
    if (stem->GetNeedAffix() || !FitsAsFirstPart(*stem, AState, AWordCount, ARuleIndex, AMatchedRule)) continue;
    if (APattern && APattern->Condition != 0 && !stem->HasFlag(APattern->Condition)) continue;
    return stem;
  }
  // A homonym may match a rule and then fail the pattern's flag, which would leave the output true
  // without a stem.
  AMatchedRule = false;
  return nullptr;
}

// COMPOUNDFLAG with affixes first; then the begin or middle flag by position.
const TdxHunspellWordStem* TdxHunspellAffixManager::FindAffixedFirstPart(std::u16string_view AFirst,
                                                                         int32_t AWordCount, const TdxAffix*& APrefix,
                                                                         const TdxAffix*& ASuffix) {
  const TdxHunspellWordStem* stem = nullptr;
  if (FCompoundFlag != 0) {
    stem = ProcessPrefixCheck(AFirst, FCompoundFlag, TdxCompoundWordPart::cwpFirst, APrefix, ASuffix);
    if (!stem) {
      stem = ProcessSuffixCheck(AFirst, TdxCompoundWordPart::cwpFirst, FCompoundFlag, 0, ASuffix, nullptr, false);
      if (stem && ASuffix &&
          (ASuffix->Has(TdxAffixOption::aoCompoundForbid) || ASuffix->Has(TdxAffixOption::aoCompoundEnd))) {
        // The suffix is cleared along with the stem, so that TryJoint does not judge a later
        // result by an affix that was turned down here.
        stem = nullptr;
        ASuffix = nullptr;
      }
    }
  }
  if (stem) return stem;
  if (AWordCount == 0 && FCompoundBegin != 0)
    return ProcessSuffixOrPrefixCheck(AFirst, TdxCompoundWordPart::cwpFirst, FCompoundBegin, ASuffix, APrefix);
  if (AWordCount > 0 && FCompoundMiddle != 0)
    return ProcessSuffixOrPrefixCheck(AFirst, TdxCompoundWordPart::cwpOther, FCompoundMiddle, ASuffix, APrefix);
  return nullptr;
}

// Outside a rule chain the stem's own flags decide; inside one, the compound and middle flags do
// not count and only a rule match will do.
bool TdxHunspellAffixManager::FitsAsFirstPart(const TdxHunspellWordStem& AStem, TCompoundState& AState,
                                              int32_t AWordCount, int32_t ARuleIndex, bool& AMatchedRule) const {
  const bool ruleChain = ARuleIndex > 0;
  AMatchedRule = false;
  if (!ruleChain && AStem.GetCompound()) return true;
  if (AWordCount == 0 && AStem.GetCompoundBegin()) return true;
  if (AWordCount > 0 && !ruleChain && AStem.GetCompoundMiddle()) return true;
  // A chain can start only at the first part, so a later part without fitting flags is not offered
  // to the rules.
  if (!ruleChain && AWordCount > 0) return false;
  // The match may be partial, because more parts are still to come.
  AMatchedRule = MatchesWithRules(AState, ARuleIndex, AStem, false);
  return AMatchedRule;
}

// The stem takes the rule index of its part; a failed match leaves it out again.
bool TdxHunspellAffixManager::MatchesWithRules(TCompoundState& AState, int32_t ARuleIndex,
                                               const TdxHunspellWordStem& AStem, bool AComplete) const {
  if (FCompoundRuleTable.Empty()) return false;
  // Drops stems left over from joints tried earlier, so the new stem lands exactly at ARuleIndex.
  AState.RuleStems.resize(static_cast<size_t>(ARuleIndex));
  AState.RuleStems.push_back(&AStem);
  const bool matches = MatchesCompoundRule(AState.RuleStems, AComplete);
  if (!matches) AState.RuleStems.pop_back();
  return matches;
}

// Tries the remainder as a plain word, then with affixes, then as a compound of its own. AStart is
// AJoint, or one less for a simplified triple; pattern checks still use AJoint.
TdxHunspellAffixManager::TJointResult TdxHunspellAffixManager::TrySecondPart(
    std::u16string_view AWord, size_t AJoint, size_t AStart, const TdxCompoundForbidPattern* APattern,
    TCompoundState& AState, const TdxHunspellWordStem* AFirst, int32_t AWordCount, int32_t ASyllableCount,
    int32_t ARuleIndex, bool ARulesActive) {
  const std::u16string_view rest = AWord.substr(AStart);
  const auto carriesSecondFlag = [APattern](const TdxHunspellWordStem* AStem) {
    return !APattern || APattern->Condition2 == 0 || AStem->HasFlag(APattern->Condition2);
  };
  bool matchedRule = false;
  const TdxHunspellWordStem* second = Lookup(rest);
  // The loop ends with a stem only if one qualifies. With rules active, nothing but a complete
  // rule match does, whatever compound flags the stem has.
  for (; second; second = second->NextHomonym()) {
    if (second->GetNeedAffix() || !carriesSecondFlag(second)) continue;
    if (ARulesActive) {
      matchedRule = MatchesWithRules(AState, ARuleIndex + 1, *second, true);
      if (matchedRule) break;
    } else if (second->GetCompound() || second->GetCompoundEnd()) {
      break;
    }
  }
  // A complete rule match settles the word at once; the limits and the duplicate test below
  // concern parts joined by flags.
  if (second && matchedRule) return TJointResult::Accept(AFirst);
  if (IsRefusedPart(second, AState)) return TJointResult::Reject();
  if (second) {
    const int32_t wordCount = AWordCount + (second->GetCompoundRoot() ? 1 : 0);
    // Failing here is not final: the affixed form and the longer split still get their turn. The
    // pattern test is left out on a rebuilt joint, which exists because of such an entry.
    if (IsWithinLimits(wordCount, ASyllableCount, rest) &&
        (APattern || !IsForbiddenByPattern(AWord, AJoint, AFirst, second)) &&
        !(FCheckCompoundDup && second == AFirst))
      return TJointResult::Accept(AFirst);
  }
  const TdxHunspellWordStem* affixed =
      FindAffixedSecondPart(AWord, AJoint, AStart, APattern, AState, AFirst, ARuleIndex, ARulesActive, matchedRule);
  if (matchedRule) return TJointResult::Accept(AFirst);
  if (IsRefusedPart(affixed, AState)) return TJointResult::Reject();
  if (affixed) {
    const int32_t wordCount = AWordCount + (affixed->GetCompoundRoot() ? 1 : 0);
    if (IsWithinLimits(wordCount, ASyllableCount, rest) && !(FCheckCompoundDup && affixed == AFirst))
      return TJointResult::Accept(AFirst);
  }
  // Bounds the recursion depth.
  if (AWordCount + 1 >= MaxCompoundParts) return TJointResult::Next();
  const TdxHunspellWordStem* tail =
      CompoundCheck(rest, AState, AWordCount + 1, ASyllableCount, ARulesActive ? ARuleIndex + 1 : 0);
  // The tail's stem is the part right after this joint, so both neighbours can be tested. A joint
  // as written must not match a forbidden pattern, while a rebuilt one must match, which also
  // checks the flags of both sides.
  if (tail && IsForbiddenByPattern(AWord, AJoint, AFirst, tail) != (APattern != nullptr)) tail = nullptr;
  return tail ? TJointResult::Accept(AFirst) : TJointResult::Next();
}

// The second part with affixes in the last position: with COMPOUNDFLAG, then with
// COMPOUNDEND, then (rules in use) with no flag but matching a rule to its end.
const TdxHunspellWordStem* TdxHunspellAffixManager::FindAffixedSecondPart(
    std::u16string_view AWord, size_t AJoint, size_t AStart, const TdxCompoundForbidPattern* APattern,
    TCompoundState& AState, const TdxHunspellWordStem* AFirst, int32_t ARuleIndex, bool ARulesActive,
    bool& AMatchedRule) {
  const std::u16string_view rest = AWord.substr(AStart);
  const TdxAffix* suffix = nullptr;
  const TdxAffix* prefix = nullptr;
  AMatchedRule = false;
  const TdxHunspellWordStem* stem = nullptr;
  if (FCompoundFlag != 0) stem = AffixCheck(rest, TdxCompoundWordPart::cwpLast, FCompoundFlag, suffix, prefix);
  if (!stem && FCompoundEnd != 0) stem = AffixCheck(rest, TdxCompoundWordPart::cwpLast, FCompoundEnd, suffix, prefix);
  if (!stem && ARulesActive) {
    const TdxHunspellWordStem* ruled = AffixCheck(rest, TdxCompoundWordPart::cwpLast, 0, suffix, prefix);
    AMatchedRule = ruled && MatchesWithRules(AState, ARuleIndex + 1, *ruled, true);
    return nullptr;
  }
  if (!stem) return nullptr;
  if (APattern ? APattern->Condition2 != 0 && !stem->HasFlag(APattern->Condition2)
               : IsForbiddenByPattern(AWord, AJoint, AFirst, stem))
    return nullptr;
  if ((prefix && prefix->Has(TdxAffixOption::aoCompoundForbid)) ||
      (suffix && suffix->Has(TdxAffixOption::aoCompoundForbid)))
    return nullptr;
  return stem;
}

// Each part's flags hold the pattern's flag; "*" takes any number of parts and "?"
// at most one. The parts so far may stop inside the pattern unless AComplete.
bool TdxHunspellAffixManager::MatchesCompoundRule(const std::vector<const TdxHunspellWordStem*>& AParts,
                                                  bool AComplete) const {
  // AParts must not be empty. A last part with no flag marked in FCompoundRuleFlags is turned away
  // before any pattern is run.
  const TdxHunspellFlags candidate = AParts.back()->AffixFlags();
  if (std::none_of(candidate.begin(), candidate.end(), [this](uint16_t AFlag) { return FCompoundRuleFlags[AFlag]; }))
    return false;
  struct TElement {
    uint16_t Flag;
    uint16_t Quantifier;
  };
  std::vector<TElement> elements;
  // states[i] means that the next part may be matched against element i, and the extra last slot
  // means that the pattern is used up.
  std::vector<bool> states, next;
  // Lets quantified elements be skipped. Going upwards carries a skip across several of them in
  // one sweep.
  const auto close = [&elements](std::vector<bool>& AStates) {
    for (size_t i = 0; i < elements.size(); ++i)
      if (AStates[i] && elements[i].Quantifier != 0) AStates[i + 1] = true;
  };
  for (const TdxCompoundFlag& rule : FCompoundRuleTable.Items()) {
    elements.clear();
    for (size_t i = 0; i < rule.Pattern.size(); ++i) {
      const uint16_t following = i + 1 < rule.Pattern.size() ? rule.Pattern[i + 1] : 0;
      const bool quantified = following == dxHunspellQuantifierAny || following == dxHunspellQuantifierOptional;
      elements.push_back({rule.Pattern[i], quantified ? following : uint16_t(0)});
      if (quantified) ++i;
    }
    states.assign(elements.size() + 1, false);
    states[0] = true;
    close(states);
    bool alive = true;
    // For "A*B" the states start as 1,1,0. A part with flag A keeps them at 1,1,0, and a part with
    // B then gives 0,0,1, a complete match. After A alone the match is only partial.
    for (const TdxHunspellWordStem* part : AParts) {
      next.assign(elements.size() + 1, false);
      for (size_t i = 0; i < elements.size(); ++i) {
        if (!states[i] || !part->AffixFlags().ContainsFlag(elements[i].Flag)) continue;
        // "*" stays on its element to take further parts; anything else moves on by one.
        next[elements[i].Quantifier == dxHunspellQuantifierAny ? i : i + 1] = true;
      }
      close(next);
      states.swap(next);
      alive = std::find(states.begin(), states.end(), true) != states.end();
      if (!alive) break;
    }
    if (alive && (!AComplete || states.back())) return true;
  }
  return false;
}

// Three equal letters across the joint, or a capital on either side of it.
bool TdxHunspellAffixManager::IsForbiddenJoint(std::u16string_view AWord, size_t AJoint) const {
  if (AJoint == 0 || AJoint >= AWord.size()) return false;
  const char16_t last = AWord[AJoint - 1];
  const char16_t next = AWord[AJoint];
  // "ball" and "leer" written as "ballleer" meet at joint 4 with three "l" in a row. The third
  // letter may stand on either side of the joint.
  if (FCheckCompoundTriple && last == next &&
      ((AJoint >= 2 && AWord[AJoint - 2] == last) || (AJoint + 1 < AWord.size() && AWord[AJoint + 1] == last)))
    return true;
  // A hyphen next to the joint lifts the capital test.
  return FCheckCompoundCase && (TdxCharacter::IsUpper(last) || TdxCharacter::IsUpper(next)) && last != u'-' &&
         next != u'-';
}

bool TdxHunspellAffixManager::IsForbiddenByPattern(std::u16string_view AWord, size_t AJoint,
                                                   const TdxHunspellWordStem* AFirst,
                                                   const TdxHunspellWordStem* ASecond) const {
  const std::u16string_view first = AWord.substr(0, AJoint);
  const std::u16string_view after = AWord.substr(AJoint);
  for (const TdxCompoundForbidPattern& entry : FCheckCompoundPatternTable.Items()) {
    if (!HunspellStartsWithPattern(after, entry.Pattern2)) continue;
    // A missing stem cannot satisfy an entry that asks for a flag, so such an entry does not
    // forbid the joint.
    if (entry.Condition != 0 && !(AFirst && AFirst->HasFlag(entry.Condition))) continue;
    if (entry.Condition2 != 0 && !(ASecond && ASecond->HasFlag(entry.Condition2))) continue;
    // The pattern must be shorter than the whole first part: for "foo", the pattern "oo" forbids
    // and "foo" does not. An entry with an empty Pattern never forbids.
    if (!entry.Pattern.empty() && entry.Pattern.size() < first.size() && first.ends_with(entry.Pattern)) return true;
  }
  return false;
}

// One part more is allowed up to COMPOUNDWORDMAX parts, beyond that only within
// the syllable maximum.
bool TdxHunspellAffixManager::IsWithinLimits(int32_t AWordCount, int32_t ASyllableCount,
                                             std::u16string_view ASecondPart) const {
  // The 2 stands for the two parts at this joint. With a maximum of 3, a count of 1 passes and a
  // count of 2 depends on the syllables. A negative maximum means no limit.
  if (FCompoundWordMax < 0 || AWordCount + 2 <= FCompoundWordMax) return true;
  return FMaxCompoundSyllable > 0 && ASyllableCount + SyllableCount(ASecondPart) <= FMaxCompoundSyllable;
}

// Each listed vowel character counts by itself, so two in a row make two syllables.
int32_t TdxHunspellAffixManager::SyllableCount(std::u16string_view AText) const {
  return static_cast<int32_t>(std::count_if(AText.begin(), AText.end(), [this](char16_t AChar) {
    return FCompoundVowels.find(AChar) != std::u16string::npos;
  }));
}
