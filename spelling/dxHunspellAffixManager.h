/*
 * Holds a parsed Hunspell grammar and answers which stem, if there is one, lies behind a word.
 * Affix entries are owned in one list and threaded by raw links into chains by append text and by
 * flag, built once the grammar has been read. A check strips an affix, restores the text it had
 * replaced and looks up the rest in a separate stem manager; the compound check splits the word
 * and searches for its parts. Matching draws on one budget of steps, which the caller resets for a
 * new word. Loading has to come before the first check.
 */
#pragma once

#include "platform/Platform.EnumSet.h"
#include "spelling/dxHunspellAffixFileReader.h"
#include "spelling/dxHunspellWordStemManager.h"
#include "spelling/dxSpellCheckerAlgorithms.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TdxHunspellAffixManager;
class TdxStream;

// Kept as a set per affix, so one entry can carry several of these at once. aoPrefixSuffixUnion is
// the one behind AllowsCrossProduct: a prefix and a suffix may then stand on the same stem.
enum class TdxAffixOption : uint8_t {
  aoPrefixSuffixUnion,
  aoAffixFlagAliasTable,
  aoAffixMorphologyTable,
  aoCompoundMiddle,
  aoCompoundEnd,
  aoInCompoundOnly,
  aoNeedAffix,
  aoCompoundForbid,
  aoCompoundPermit,
  aoCircumfix,
};
using TdxAffixOptions = TdxEnumSet<TdxAffixOption, 16>;

// Tells an affix where the text being checked sits. The dictionary passes cwpNone for a word taken
// as a whole, and prefixes and suffixes both accept that value.
enum class TdxCompoundWordPart : uint8_t { cwpNone, cwpFirst, cwpLast, cwpOther };

// One line of a PFX or SFX table, linked into the manager's indexes.
class TdxAffix {
public:
  TdxAffix(TdxHunspellAffixManager* AAffixManager, uint16_t AFlag, TdxAffixOptions AOptions, TdxAffixItem AItem);
  // The manager owns prefixes and suffixes through pointers to this base, so without a virtual
  // destructor deleting a suffix would be undefined behaviour.
  virtual ~TdxAffix() = default;
  // The chains store the address of the object itself. A copy would carry the outgoing links along
  // without being reachable from a chain.
  TdxAffix(const TdxAffix&) = delete;
  TdxAffix& operator=(const TdxAffix&) = delete;

  virtual bool CanUseInCompoundWordPart(TdxCompoundWordPart APart) const = 0;
  // The text the word is matched against: the append text, reversed for a suffix.
  virtual std::u16string_view GetAppendString() const { return FAppendString; }

  uint16_t Flag() const { return FFlag; }
  bool Has(TdxAffixOption AOption) const { return FOptions.Contains(AOption); }
  bool AllowsCrossProduct() const { return Has(TdxAffixOption::aoPrefixSuffixUnion); }
  TdxHunspellFlags CompatibleFlags() const { return TdxHunspellFlags(FCompatibleFlags); }
  // Asks about the flags attached to this affix, not about Flag(), which names the table that the
  // affix belongs to.
  bool HasCompatibleFlag(uint16_t AFlag) const { return CompatibleFlags().HasFlag(AFlag); }
  // As written in the file.
  std::u16string_view AppendString() const { return FAppendString; }
  std::u16string_view StripString() const { return FStripString; }
  const TdxAffixCondition& Condition() const { return FCondition; }
  std::u16string_view MorphologicalDescription() const { return FMorphologicalDescription; }
  const TdxAffix* NextByFlag() const { return FNextByFlag; }

private:
  friend class TdxHunspellAffixManager;

  // Not owned. The manager owns the affix, so the pointer stays good for the affix's whole life.
  TdxHunspellAffixManager* FAffixManager;
  std::u16string FAppendString;
  std::u16string FStripString;
  // Lengths are kept in eight bits: 0 to 255 for the append and strip texts, and up to 127 for the
  // signed condition length.
  uint8_t FAppendStringLength;
  uint8_t FStripStringLength;
  int8_t FConditionLength;
  TdxAffixOptions FOptions;
  uint16_t FFlag;
  std::u16string FMorphologicalDescription;
  std::vector<uint16_t> FCompatibleFlags;
  TdxAffixCondition FCondition;
  // These links do not own their targets and stay null until the manager, a friend for this
  // reason, threads the entries together. The entries themselves live in FAffixes.
  TdxAffix* FNext = nullptr;
  TdxAffix* FNextSimilar = nullptr;
  TdxAffix* FNextDifferent = nullptr;
  TdxAffix* FNextByFlag = nullptr;
};

class TdxPrefix : public TdxAffix {
public:
  using TdxAffix::TdxAffix;
  // A prefix on the last part of a compound would stand inside the word, so cwpLast is refused;
  // cwpNone, cwpFirst and cwpOther pass.
  bool CanUseInCompoundWordPart(TdxCompoundWordPart APart) const override {
    return APart != TdxCompoundWordPart::cwpLast;
  }
};

class TdxSuffix : public TdxAffix {
public:
  // Declared apart from the inherited constructor because a suffix has a second string, the
  // reversed append text, to prepare.
  TdxSuffix(TdxHunspellAffixManager* AAffixManager, uint16_t AFlag, TdxAffixOptions AOptions, TdxAffixItem AItem);
  // The mirror of the prefix rule: a suffix on the first part would end inside the word, so
  // cwpFirst is refused and the other three values pass.
  bool CanUseInCompoundWordPart(TdxCompoundWordPart APart) const override {
    return APart != TdxCompoundWordPart::cwpFirst;
  }
  // With the text reversed, a word read from its end can be compared front to back, as for a
  // prefix: "ing" is kept as "gni" and meets "walking" read as "gniklaw". The view points into
  // this object and must not outlive it.
  std::u16string_view GetAppendString() const override { return FReverseAppendString; }

private:
  std::u16string FReverseAppendString;
};

// AText starts with APattern, "." in APattern standing for any character.
bool HunspellStartsWithPattern(std::u16string_view AText, std::u16string_view APattern);

// A word form made from a stem for the n-gram suggestions.
struct TdxGuessWord {
  std::u16string Word;
  std::optional<std::u16string> Orig;  // the word a phonetic form stands for
  bool Allow = false;                  // the form allows a cross product
};

// What the grammar file defines, and whether a word is a stem with affixes the
// grammar allows or a compound of such words.
class TdxHunspellAffixManager {
public:
  // A fixed bound on the parts of a compound, separate from FCompoundWordMax, which comes from the
  // grammar.
  static constexpr int32_t MaxCompoundParts = 100;
  // Steps (stripped affixes, compound joints) one word may take: a damaged grammar
  // cannot make one check run away.
  static constexpr int32_t WorkBudget = 100000;
  // The strip methods receive a bare char16_t pointer without a length, so they cannot find out
  // the room from the call itself; buffer and limit have to agree through this constant.
  static constexpr int32_t StripBufferSize = 4096;

  // The stem manager is not owned and is used without a null check, so it must be a real object
  // that outlives this one. TdxHunspellDictionary creates it first and destroys it last.
  explicit TdxHunspellAffixManager(TdxHunspellWordStemManager* AWordStemManager);
  virtual ~TdxHunspellAffixManager();
  TdxHunspellAffixManager(const TdxHunspellAffixManager&) = delete;
  TdxHunspellAffixManager& operator=(const TdxHunspellAffixManager&) = delete;

  // Reads the grammar; a rejected line raises the load's warning.
  void Load(TdxStream& AStream);
  void LoadFromBytes(std::string_view ABytes);
  // Finds only the text exactly as given: no affix is stripped and no step is taken from the
  // budget.
  const TdxHunspellWordStem* Lookup(std::u16string_view AWord) const { return FWordStemManager->Lookup(AWord); }
  // Gives the next word its full budget of steps.
  void ResetWorkBudget() { FWorkBudget = WorkBudget; }

  // The stem of the word with the affixes that the grammar allows, or null. The
  // matched affixes are returned through ASuffix and APrefix.
  const TdxHunspellWordStem* AffixCheck(std::u16string_view AWord, TdxCompoundWordPart APart, uint16_t ARequiredFlag,
                                        const TdxAffix*& ASuffix, const TdxAffix*& APrefix);
  // Both affixes are results here, since a word that starts with a prefix can also end in a
  // suffix.
  const TdxHunspellWordStem* ProcessPrefixCheck(std::u16string_view AWord, uint16_t ARequiredFlag,
                                                TdxCompoundWordPart APart, const TdxAffix*& APrefix,
                                                const TdxAffix*& ASuffix);
  // ASuffix is a result, but APrefix is an input passed by value: it names a prefix that the
  // caller has already taken off, or is null. ACrossProduct goes with it.
  const TdxHunspellWordStem* ProcessSuffixCheck(std::u16string_view AWord, TdxCompoundWordPart APart,
                                                uint16_t ARequiredFlag, uint16_t AContinuationFlag,
                                                const TdxAffix*& ASuffix, const TdxAffix* APrefix,
                                                bool ACrossProduct);
  // Serves words with one suffix on top of another, such as "hopefulness". The outer "ness" has to
  // go before "ful" can be seen at the end.
  const TdxHunspellWordStem* ProcessTwoSuffixCheck(std::u16string_view AWord, uint16_t ARequiredFlag,
                                                   const TdxAffix*& ASuffix, const TdxAffix* APrefix,
                                                   bool ACrossProduct);
  // Gives back only the stem; unlike its neighbours it has no parameter through which the matched
  // affixes could be returned.
  const TdxHunspellWordStem* ProcessPrefixWithSuffixesCheck(std::u16string_view AWord, TdxCompoundWordPart APart,
                                                            uint16_t ARequiredFlag);
  const TdxHunspellWordStem* ProcessSuffixOrPrefixCheck(std::u16string_view AWord, TdxCompoundWordPart APart,
                                                        uint16_t ARequiredFlag, const TdxAffix*& ASuffix,
                                                        const TdxAffix*& APrefix);
  bool IsForbiddenOrNoSuggestWord(const TdxHunspellWordStem* AStem, bool AForSuggestions) const;

  // The first part's stem when the word is a compound the grammar allows.
  const TdxHunspellWordStem* CompoundCheck(std::u16string_view AWord, bool ASuggestionMode);
  // CheckWord asks this before CompoundCheck, so a grammar without compounds is spared the search
  // over split points.
  bool GetIsCompoundWordsAvailable() const;

  // Needs the word file as well as the grammar: DoLoad calls it only after the stems have been
  // read, when there is something to update.
  void UpdateWordStemOptions();
  // The forms of AStem worth comparing with ABadWord, at most ACapacity in AForms.
  void ExpandWordStem(std::vector<TdxGuessWord>& AForms, int32_t ACapacity, std::u16string_view APhoneticText,
                      std::u16string_view ABadWord, const TdxHunspellWordStem& AStem) const;
  bool HasCompatibleFlags() const { return FCompatibleFlagsExist; }

  TdxHunspellWordStemManager& WordStemManager() const { return *FWordStemManager; }
  std::u16string EncodeFlag(uint16_t AFlag) const { return FWordStemManager->EncodeFlag(AFlag); }
  uint16_t DecodeFlag(std::u16string_view AText) const { return FWordStemManager->DecodeFlag(AText); }
  TdxLanguageId GetLanguage() const { return FWordStemManager->Language(); }
  // Language, code page, flag format and ignored characters live in the stem manager alone.
  // Setting the language here therefore changes it for the stems too, and the two managers cannot
  // disagree.
  void SetLanguage(TdxLanguageId AValue) { FWordStemManager->SetLanguage(AValue); }
  int32_t GetCodePage() const { return FWordStemManager->CodePage(); }
  TdxAffixFlagMode GetAffixFlagMode() const { return FWordStemManager->AffixFlagMode(); }
  bool GetComplexPrefixes() const { return FWordStemManager->ComplexPrefixes(); }
  const std::u16string& GetIgnoredChars() const { return FWordStemManager->IgnoredChars(); }
  uint16_t GetForbiddenWordFlag() const { return FWordStemManager->ForbiddenWordFlag(); }

  // The table getters return references into this manager, so a caller must not keep one across a
  // reload, which replaces the manager.
  const TdxBreakTable& BreakTable() const { return FBreakTable; }
  const TdxConvertTable& InputConvertTable() const { return FInputConvertTable; }
  const TdxConvertTable& OutputConvertTable() const { return FOutputConvertTable; }
  const TdxMapTable& MapTable() const { return FMapTable; }
  const TdxReplaceTable& ReplaceTable() const { return FReplaceTable; }
  const TdxCompoundRuleTable& CompoundRuleTable() const { return FCompoundRuleTable; }
  const TdxCheckCompoundPatternTable& CheckCompoundPatternTable() const { return FCheckCompoundPatternTable; }
  const TdxPhoneTable& PhoneTable() const { return FPhoneTable; }

  uint16_t CompoundBegin() const { return FCompoundBegin; }
  uint16_t CompoundEnd() const { return FCompoundEnd; }
  uint16_t KeepCase() const { return FKeepCase; }
  bool CheckSharps() const { return FCheckSharps; }
  bool SuggestionsWithDots() const { return FSuggestionsWithDots; }
  int32_t CompoundPartMin() const { return FCompoundPartMin; }
  int32_t CompoundWordMax() const { return FCompoundWordMax; }
  // -1 when the grammar gives none.
  int32_t MaxNgramSuggestionCount() const { return FMaxNgramSuggestionCount; }
  const std::u16string& TryChars() const { return FTryChars; }
  const std::u16string& KeyboardString() const { return FKeyboardString; }
  const std::u16string& WordChars() const { return FWordChars; }
  const std::u16string& CompoundVowels() const { return FCompoundVowels; }

private:
  // The line readers of the grammar file store straight into the private fields, which is why
  // settings such as FCompoundFlag have no setter.
  friend struct TdxAffixFileReader::TReaders;
  // Carried by reference through the compound methods, so that one search shares a single state
  // over all its recursion levels.
  struct TCompoundState;

  // Building the indexes.
  void AddAffixes(bool APrefixes, uint16_t AFlag, bool ACrossProduct, std::vector<TdxAffixItem> AItems);
  // Sorting needs the complete set of entries, so affixes wait in FUnsortedPrefixes and
  // FUnsortedSuffixes until this step. Entries without an append text are not in those two lists.
  void FinishAffixes();
  static void LinkSortedAffixes(std::vector<TdxAffix*>& AAffixes, std::vector<TdxAffix*>& AHeads);
  static void LinkAffixGroup(TdxAffix* const* ANodes, size_t ACount);
  void SetAffixOptions(TdxAffix& AAffix) const;

  // Matching.
  bool Spend() { return --FWorkBudget >= 0; }
  // AStem is only a view. Where it refers to ABuffer, the buffer must stay alive and unchanged for
  // as long as the stem is in use.
  bool StripPrefix(const TdxAffix& APrefix, std::u16string_view AWord, char16_t* ABuffer,
                   std::u16string_view& AStem) const;
  // Undoes a suffix rule: with append text "ies" and strip text "y", "parties" loses "ies", gets
  // "y" back and becomes "party".
  bool StripSuffix(const TdxAffix& ASuffix, std::u16string_view AWord, char16_t* ABuffer,
                   std::u16string_view& AStem) const;
  // The visitor does the real work for each candidate; the walk itself is const and leaves the
  // budget alone.
  template <class TVisit>
  const TdxHunspellWordStem* WalkPrefixes(std::u16string_view AWord, TVisit AVisit) const;
  template <class TVisit>
  const TdxHunspellWordStem* WalkSuffixes(std::u16string_view AWord, TVisit AVisit) const;
  bool CanTryPrefix(const TdxAffix& APrefix, TdxCompoundWordPart APart) const;
  bool CanTrySuffix(const TdxAffix& ASuffix, TdxCompoundWordPart APart, const TdxAffix* APrefix,
                    uint16_t AContinuationFlag) const;
  // ASuffix is a result because the rest of the word may need one more affix: in "unlocked",
  // taking off "un" leaves "locked", which still ends in "ed".
  const TdxHunspellWordStem* TryPrefix(const TdxAffix& APrefix, std::u16string_view AWord, uint16_t ARequiredFlag,
                                       TdxCompoundWordPart APart, const TdxAffix*& ASuffix);
  const TdxHunspellWordStem* TrySuffix(const TdxAffix& ASuffix, std::u16string_view AWord, uint16_t ARequiredFlag,
                                       uint16_t AContinuationFlag, uint16_t ABadFlag, const TdxAffix* APrefix,
                                       bool ACrossProduct);
  const TdxHunspellWordStem* TryTwoSuffixes(const TdxAffix& ASuffix, std::u16string_view AWord,
                                            uint16_t ARequiredFlag, const TdxAffix* APrefix, bool ACrossProduct);

  // Forms of a stem.
  static bool ApplyPrefix(const TdxAffix& APrefix, std::u16string_view AStem, std::u16string& AForm);
  // The opposite direction to StripSuffix: the strip text leaves the stem and the append text is
  // added, so "party" becomes "parties". The form goes to AForm and the result tells whether the
  // rule could be applied.
  static bool ApplySuffix(const TdxAffix& ASuffix, std::u16string_view AStem, std::u16string& AForm);
  bool IsUsableForExpansion(const TdxAffix& AAffix, std::u16string_view ABadWord, bool APrefix) const;

  // Compounds.
  struct TJointResult;
  // The recursive worker behind the public overload. Word count, syllable count and rule index go
  // by value, so each level keeps its own and a failed branch needs no undoing there; AState is
  // shared and does not have that protection.
  const TdxHunspellWordStem* CompoundCheck(std::u16string_view AWord, TCompoundState& AState, int32_t AWordCount,
                                           int32_t ASyllableCount, int32_t ARuleIndex);
  // ASkipJoint is a second answer besides the result and tells the calling loop about the split
  // position itself.
  TJointResult TryJoint(std::u16string_view AWord, size_t AJoint, const TdxCompoundForbidPattern* APattern,
                        TCompoundState& AState, int32_t AWordCount, int32_t ASyllableCount, int32_t ARuleIndex,
                        bool& ASkipJoint);
  const TdxHunspellWordStem* FindFirstPart(std::u16string_view AFirst, const TdxCompoundForbidPattern* APattern,
                                           TCompoundState& AState, int32_t AWordCount, int32_t ARuleIndex,
                                           bool& AMatchedRule);
  const TdxHunspellWordStem* FindAffixedFirstPart(std::u16string_view AFirst, int32_t AWordCount,
                                                  const TdxAffix*& APrefix, const TdxAffix*& ASuffix);
  // AStart is passed beside AJoint, so the second part can begin elsewhere than at the split
  // position.
  TJointResult TrySecondPart(std::u16string_view AWord, size_t AJoint, size_t AStart,
                             const TdxCompoundForbidPattern* APattern, TCompoundState& AState,
                             const TdxHunspellWordStem* AFirst, int32_t AWordCount, int32_t ASyllableCount,
                             int32_t ARuleIndex, bool ARulesActive);
  const TdxHunspellWordStem* FindAffixedSecondPart(std::u16string_view AWord, size_t AJoint, size_t AStart,
                                                   const TdxCompoundForbidPattern* APattern, TCompoundState& AState,
                                                   const TdxHunspellWordStem* AFirst, int32_t ARuleIndex,
                                                   bool ARulesActive, bool& AMatchedRule);
  bool IsReplacedWordKnown(std::u16string_view AWord);
  bool FitsAsFirstPart(const TdxHunspellWordStem& AStem, TCompoundState& AState, int32_t AWordCount,
                       int32_t ARuleIndex, bool& AMatchedRule) const;
  bool MatchesWithRules(TCompoundState& AState, int32_t ARuleIndex, const TdxHunspellWordStem& AStem,
                        bool AComplete) const;
  // AComplete separates a finished list of parts from one that may still grow and so need match
  // only the beginning of a rule.
  bool MatchesCompoundRule(const std::vector<const TdxHunspellWordStem*>& AParts, bool AComplete) const;
  bool IsForbiddenJoint(std::u16string_view AWord, size_t AJoint) const;
  bool IsForbiddenByPattern(std::u16string_view AWord, size_t AJoint, const TdxHunspellWordStem* AFirst,
                            const TdxHunspellWordStem* ASecond) const;
  bool IsRefusedPart(const TdxHunspellWordStem* AStem, const TCompoundState& AState) const;
  bool IsWithinLimits(int32_t AWordCount, int32_t ASyllableCount, std::u16string_view ASecondPart) const;
  int32_t SyllableCount(std::u16string_view AText) const;

  // Not owned; the flag coding and language getters above read through it.
  TdxHunspellWordStemManager* FWordStemManager;

  TdxBreakTable FBreakTable;
  TdxCheckCompoundPatternTable FCheckCompoundPatternTable;
  TdxCompoundRuleTable FCompoundRuleTable;
  // Both conversions use one table type, so each gets the keyword of its own grammar lines as its
  // name.
  TdxConvertTable FInputConvertTable{u"ICONV"};
  TdxConvertTable FOutputConvertTable{u"OCONV"};
  TdxMapTable FMapTable;
  TdxReplaceTable FReplaceTable;
  TdxPhoneTable FPhoneTable;

  // Flags start at 0, which stands until the grammar assigns a value.
  uint16_t FCompoundFlag = 0;
  uint16_t FCompoundBegin = 0;
  uint16_t FCompoundMiddle = 0;
  uint16_t FCompoundEnd = 0;
  uint16_t FCompoundRoot = 0;
  uint16_t FCompoundPermit = 0;
  uint16_t FCompoundForbid = 0;
  uint16_t FInCompoundOnly = 0;
  uint16_t FNeedAffix = 0;
  uint16_t FNoSuggest = 0;
  uint16_t FKeepCase = 0;
  uint16_t FCircumfix = 0;
  uint16_t FLemmaPresent = 0;
  uint16_t FSubstandard = 0;

  bool FCheckCompoundCase = false;
  bool FCheckCompoundDup = false;
  bool FCheckCompoundRep = false;
  bool FCheckCompoundTriple = false;
  bool FSimplifiedTriple = false;
  bool FCheckSharps = false;
  bool FFullStrip = false;
  bool FNoSplitSuggestions = false;
  bool FSuggestionsWithDots = false;

  // Limits start at -1, which no real count can take, so a limit that was not given differs from a
  // limit of 0.
  int32_t FCompoundPartMin = -1;
  int32_t FCompoundWordMax = -1;
  int32_t FMaxCompoundSyllable = -1;
  int32_t FMaxNgramSuggestionCount = -1;

  std::u16string FTryChars;
  std::u16string FKeyboardString;
  std::u16string FWordChars;
  // Unaccented vowels in both cases, used until the grammar supplies its own set. "y" and accented
  // letters are not among them.
  std::u16string FCompoundVowels = u"aeiouAEIOU";
  std::u16string FSyllableNum;
  std::u16string FVersion;

  // The only owner of the affixes. Each is allocated separately, so growth of this vector does not
  // move it and the raw pointers in the tables and links below stay valid. An entry must not be
  // removed while they are in use.
  std::vector<std::unique_ptr<TdxAffix>> FAffixes;
  std::vector<TdxAffix*> FPrefixTableArrangedByAppendString;
  std::vector<TdxAffix*> FSuffixTableArrangedByAppendString;
  // The flag leads to the first affix; others with the same flag follow through FNextByFlag.
  std::vector<TdxAffix*> FPrefixTableIndexedByFlag;
  std::vector<TdxAffix*> FSuffixTableIndexedByFlag;
  std::vector<bool> FCompatibleFlags;
  bool FCompatibleFlagsExist = false;
  // A flag used for both kinds of table holds 1 + 2 = 3.
  std::vector<uint8_t> FExistentAffixFlags;  // bit 0: a prefix table, bit 1: a suffix table
  std::vector<TdxAffix*> FUnsortedPrefixes;  // with an append text, until the grammar is read
  std::vector<TdxAffix*> FUnsortedSuffixes;
  std::vector<bool> FCompoundRuleFlags;  // the flags the compound rules name
  // Once used up it goes below zero, and Spend keeps refusing until ResetWorkBudget is called.
  int32_t FWorkBudget = WorkBudget;
};
