/*
 * Reads a Hunspell affix file into the affix manager and its word stem manager. Two passes go over
 * the same bytes: the first takes only the flag type and the code page, because the second needs
 * both to decode text and flags. In each pass a line goes to the readers whose keyword it starts
 * with, and a reader that returns false causes a warning. Readers of tables pull their entry lines
 * from the same source, so the pass goes on after the table. Since the second pass runs from top
 * to bottom, settings such as COMPLEXPREFIXES, IGNORE and the aliases act only on lines below
 * them.
 */
#include "spelling/dxHunspellAffixFileReader.h"

#include "platform/Platform.Encoding.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxHunspellAffixManager.h"

#include <algorithm>

namespace {

// In UTF-16 units; a longer strip or append text makes its affix entry refused.
constexpr int32_t MaxAffixTextLength = 255;

bool IsBlank(char16_t AChar) { return AChar == u' ' || AChar == u'\t'; }

// The blank-separated tokens of a line; runs of blanks are one separator.
std::vector<std::u16string_view> Tokens(std::u16string_view ALine) {
  // The tokens are views into ALine and live no longer than its text.
  std::vector<std::u16string_view> tokens;
  for (size_t i = 0; i < ALine.size();) {
    while (i < ALine.size() && IsBlank(ALine[i])) ++i;
    const size_t start = i;
    while (i < ALine.size() && !IsBlank(ALine[i])) ++i;
    // Blanks at the end of the line leave start at the line's size, so no empty token is ever
    // stored.
    if (i > start) tokens.push_back(ALine.substr(start, i - start));
  }
  return tokens;
}

// Index 0 is the keyword itself, 1 the first value. As tokens are never empty, an empty result
// means that the line has no such token.
std::u16string_view Token(std::u16string_view ALine, size_t AIndex) {
  const std::vector<std::u16string_view> tokens = Tokens(ALine);
  return AIndex < tokens.size() ? tokens[AIndex] : std::u16string_view();
}

// The first occurrence of AFrom replaced; later ones stay.
std::u16string ReplaceFirst(std::u16string_view AText, char16_t AFrom, std::u16string_view ATo) {
  std::u16string result(AText);
  const size_t found = result.find(AFrom);
  // An empty ATo deletes the character. With "_" and a space, "a_b_c" becomes "a b_c".
  if (found != std::u16string::npos) result.replace(found, 1, ATo);
  return result;
}

std::u16string Reversed(std::u16string_view AText) { return std::u16string(AText.rbegin(), AText.rend()); }

std::u16string_view WithoutLineEnd(std::u16string_view ALine) {
  // Takes off one line break of either form: the first step removes the "\n" or a lone "\r", the
  // second the "\r" that stood before the "\n". "AF 2\r\n" becomes "AF 2".
  if (!ALine.empty() && (ALine.back() == u'\n' || ALine.back() == u'\r')) ALine.remove_suffix(1);
  if (!ALine.empty() && ALine.back() == u'\r') ALine.remove_suffix(1);
  return ALine;
}

// Quantifiers alone name no flag, so such a pattern can never match a compound.
bool NamesAFlag(const std::vector<uint16_t>& APattern) {
  return std::any_of(APattern.begin(), APattern.end(), [](uint16_t AFlag) {
    return AFlag != dxHunspellQuantifierAny && AFlag != dxHunspellQuantifierOptional;
  });
}

}  // namespace

// Conditions

bool TdxAffixCondition::Parse(std::u16string_view AText) {
  Clear();
  // A lone "." sets no condition at all, so it leaves the element list empty instead of storing
  // one Any element.
  if (AText == u".") return true;
  for (size_t i = 0; i < AText.size(); ++i) {
    // Checked before each element is added, so a text with more than MaxLength elements is refused
    // as a whole and leaves nothing half parsed.
    if (Length() >= MaxLength) {
      Clear();
      return false;
    }
    const char16_t character = AText[i];
    if (character != u'[') {
      FElements.push_back({character == u'.' ? TKind::Any : TKind::Char, character, 0, 0});
      continue;
    }
    // A group without its "]" refuses the text. A "]" outside a group is an ordinary character.
    const size_t close = AText.find(u']', i + 1);
    if (close == std::u16string_view::npos) {
      Clear();
      return false;
    }
    const bool negated = i + 1 < close && AText[i + 1] == u'^';
    const size_t start = i + 1 + (negated ? 1 : 0);
    // A group is one element that points into FGroups by start and length. For "[^aeiou]y", close
    // is 7 and start 2, so the element is a negated group of length 5; i then moves on to the "y",
    // which makes the second element.
    FElements.push_back({negated ? TKind::NegatedGroup : TKind::Group, 0, static_cast<uint16_t>(FGroups.size()),
                         static_cast<uint16_t>(close - start)});
    FGroups.append(AText.substr(start, close - start));
    i = close;
  }
  return true;
}

// Only the order of the elements changes. The groups' characters stay where they are in FGroups,
// since each element carries its own start and length.
void TdxAffixCondition::Reverse() { std::reverse(FElements.begin(), FElements.end()); }

// Tables

bool TdxCustomHunspellDataTable::ParseHeader(std::u16string_view AHeader, int32_t& ACount) {
  // The header is the keyword and then the count: "REP 12" announces 12 entries. Subclasses
  // override this to read more from the header or to refuse a table.
  const std::u16string_view count = Token(AHeader, 1);
  if (count.empty()) return false;
  ACount = static_cast<int32_t>(HunspellLeadingNumber(count));
  return true;
}

bool TdxCustomHunspellDataTable::ReadData(std::u16string_view AHeader, TdxHunspellReader& ASource) {
  int32_t count = 0;
  // The steps run in this order and stop at the first that fails, so AfterReadData sees only a
  // table whose entries were all read. A failure at any step frees the items.
  const bool read = ParseHeader(AHeader, count) && ReadEntries(count, ASource) && AfterReadData();
  if (!read) FreeDataItems();
  return read;
}

// A file that ends before the table does is damaged; the count is checked first,
// so that it never sizes more entries than there are lines.
bool TdxCustomHunspellDataTable::ReadEntries(int32_t ACount, TdxHunspellReader& ASource) {
  if (ACount > ASource.Count() - ASource.LineIndex()) return false;
  InitializeItems(ACount);
  bool lastRefused = false;
  for (int32_t entry = 0; entry < ACount; ++entry) {
    std::u16string_view line;
    // The result needs no check, as the count was compared with the remaining lines above.
    ASource.GetNextLine(line, MaxLineLength);
    const std::vector<std::u16string_view> tokens = Tokens(WithoutLineEnd(line));
    int32_t handedOver = 0;
    lastRefused = false;
    for (const std::u16string_view token : tokens) {
      // A refused token ends its entry and the entry is dropped, but the loop goes on with the
      // next line. The refused token still counts in handedOver.
      if (!AddDataPiece(token, entry, handedOver++)) {
        lastRefused = true;
        DropItem(entry);
        break;
      }
    }
    // Too few tokens fail the whole table, not just the entry. With a quantity of 2, a line
    // refused at its keyword has handed over 1 token and so ends the table here.
    if (handedOver < GetPieceQuantity()) return false;
  }
  // The flag is reset for each entry, so only a refusal of the last one fails the table; earlier
  // refused entries are merely left out.
  return !lastRefused;
}

bool TdxReplaceTable::AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) {
  switch (ATokenIndex) {
    case 0: return IsKeyword(AToken);
    // Tokens are split at blanks, so the file writes a blank inside a text as "_": "a_lot" is
    // stored as "a lot".
    case 1: Pending(AEntry).Text = ReplaceFirst(AToken, u'_', u" "); return true;
    case 2: Pending(AEntry).Replacement = ReplaceFirst(AToken, u'_', u" "); return true;
    default: return true;
  }
}

bool TdxConvertTable::AfterReadData() {
  TdxReplaceTable::AfterReadData();
  // Convert searches FItems by halving and needs this order. The sort is stable, so entries with
  // equal text keep the order of the file, and the search then lands on the last of them.
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TdxReplaceTableItem& A, const TdxReplaceTableItem& B) { return A.Text < B.Text; });
  return true;
}

bool TdxConvertTable::Convert(std::u16string_view AText, std::u16string& AResult) const {
  // AResult receives the whole text whether or not anything was replaced; the return value tells
  // if an entry was applied. Replaced text is not searched again.
  AResult.clear();
  bool changed = false;
  for (size_t i = 0; i < AText.size();) {
    const std::u16string_view rest = AText.substr(i);
    // Finds the first entry greater than the rest of the text; the one before it is the only
    // candidate. With entries "a" and "ab" and the rest "abc", the search ends behind "ab", which
    // is a prefix of the rest and is used.
    auto entry = std::upper_bound(FItems.begin(), FItems.end(), rest,
                                  [](std::u16string_view ARest, const TdxReplaceTableItem& AItem) {
                                    return ARest < std::u16string_view(AItem.Text);
                                  });
    // The first test guards the step back from the beginning. An entry with empty text must be
    // skipped, because it would match everywhere and move i by 0, and the loop would never end.
    if (entry != FItems.begin() && !(--entry)->Text.empty() && rest.starts_with(entry->Text)) {
      AResult += entry->Replacement;
      i += entry->Text.size();
      changed = true;
      continue;
    }
    AResult += AText[i++];
  }
  return changed;
}

bool TdxMapTable::AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) {
  if (ATokenIndex == 0) return IsKeyword(AToken);
  // The token is kept as written, and further tokens on the line are ignored.
  if (ATokenIndex == 1) Pending(AEntry) = AToken;
  return true;
}

bool TdxBreakTable::AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) {
  if (ATokenIndex == 0) return IsKeyword(AToken);
  if (ATokenIndex == 1) Pending(AEntry) = AToken;
  return true;
}

bool TdxCheckCompoundPatternTable::AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) {
  TdxCompoundForbidPattern& entry = Pending(AEntry);
  // Splits "text/flag" into its parts: "o/A" gives the pattern "o" and the decoded flag of "A".
  // Without a slash the whole token is the pattern and the condition keeps its initial value.
  const auto split = [this](std::u16string_view AText, std::u16string& APattern, uint16_t& ACondition) {
    const size_t slash = AText.find(u'/');
    APattern = AText.substr(0, slash);
    if (slash != std::u16string_view::npos) ACondition = FWordStemManager.DecodeFlag(AText.substr(slash + 1));
  };
  switch (ATokenIndex) {
    case 0: return IsKeyword(AToken);
    case 1: split(AToken, entry.Pattern, entry.Condition); return true;
    case 2: split(AToken, entry.Pattern2, entry.Condition2); return true;
    case 3: entry.Pattern3 = AToken; return true;
    default: return true;
  }
}

bool TdxCheckCompoundPatternTable::AfterReadData() {
  TdxHunspellDataTable::AfterReadData();
  // One entry with a third text is enough to set this for the whole table.
  FSimplified = std::any_of(FItems.begin(), FItems.end(),
                            [](const TdxCompoundForbidPattern& AItem) { return !AItem.Pattern3.empty(); });
  return true;
}

// "(..)" groups are flag lists of the file's flag type; "*" and "?" between them stay.
bool TdxCompoundRuleTable::AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) {
  if (ATokenIndex == 0) return IsKeyword(AToken);
  if (ATokenIndex > 1) return true;
  std::vector<uint16_t>& pattern = Pending(AEntry).Pattern;
  // Without parentheses the token is decoded as one flag list.
  if (AToken.find(u'(') == std::u16string_view::npos) {
    pattern = FWordStemManager.DecodeFlags(AToken);
    return NamesAFlag(pattern);
  }
  for (size_t i = 0; i < AToken.size(); ++i) {
    // Quantifiers go into the same list as the flags, as their character codes. "(aa)*(bb)" gives
    // the flags of "aa", then "*", then the flags of "bb".
    if (AToken[i] == u'*' || AToken[i] == u'?') pattern.push_back(AToken[i]);
    if (AToken[i] != u'(') continue;
    // A group that is not closed runs to the end of the token; the min turns npos into the token's
    // size.
    const size_t close = std::min(AToken.find(u')', i), AToken.size());
    const std::vector<uint16_t> flags = FWordStemManager.DecodeFlags(AToken.substr(i + 1, close - i - 1));
    pattern.insert(pattern.end(), flags.begin(), flags.end());
    i = close;
  }
  // Returning false makes ReadEntries drop the entry.
  return NamesAFlag(pattern);
}

// The keyword readers

struct TdxAffixFileReader::TReaders {
  using TManager = TdxHunspellAffixManager;

  static std::u16string_view Value(std::u16string_view ALine) { return Token(ALine, 1); }
  static TdxHunspellWordStemManager& Stems(TdxAffixFileReader& AReader) { return AReader.Manager().WordStemManager(); }

  // A flag target that holds a flag of its own already refuses another.
  static bool StoreFlag(TdxAffixFileReader& AReader, std::u16string_view ALine, uint16_t& ATarget) {
    const std::u16string_view value = Value(ALine);
    // Values from dxHunspellDefaultForbiddenWordFlag upwards count as not yet set. That lets a
    // FORBIDDENWORD line replace the default flag, while a smaller flag, once stored, stays.
    if (value.empty() || (ATarget != 0 && ATarget < dxHunspellDefaultForbiddenWordFlag)) return false;
    ATarget = AReader.Manager().DecodeFlag(value);
    return true;
  }
  static bool StoreNumber(std::u16string_view ALine, int32_t& ATarget) {
    const std::u16string_view value = Value(ALine);
    // -1 marks a number that has not been read; any other value refuses a second one.
    if (value.empty() || ATarget != -1) return false;
    ATarget = static_cast<int32_t>(HunspellLeadingNumber(value));
    return true;
  }

  // The member pointer is a template argument, not a parameter, so that each field gets its own
  // function with the signature the keyword table stores.
  template <uint16_t TManager::*ATarget>
  static bool ReadFlag(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    return StoreFlag(AReader, ALine, AReader.Manager().*ATarget);
  }
  template <bool TManager::*ATarget>
  static bool ReadSwitch(TdxAffixFileReader& AReader, std::u16string_view) {
    // The keyword alone turns the switch on; anything after it on the line is ignored.
    AReader.Manager().*ATarget = true;
    return true;
  }
  template <int32_t TManager::*ATarget>
  static bool ReadNumber(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    return StoreNumber(ALine, AReader.Manager().*ATarget);
  }
  template <std::u16string TManager::*ATarget>
  static bool ReadText(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    const std::u16string_view value = Value(ALine);
    // Stored before the check, so a keyword without a value empties the text and is also reported.
    AReader.Manager().*ATarget = value;
    return !value.empty();
  }
  template <class TTable, TTable TManager::*ATable>
  static bool ReadTable(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    return (AReader.Manager().*ATable).ReadData(ALine, AReader.Source());
  }

  // Later hits win: "long", "num", "UTF-8".
  static bool ReadFlagType(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    const std::u16string_view value = Value(ALine);
    if (value.empty()) return false;
    // A value with none of the three names below selects single-character flags.
    TdxAffixFlagMode mode = TdxAffixFlagMode::afmCharacter;
    if (value.find(u"long") != std::u16string_view::npos) mode = TdxAffixFlagMode::afmTwoCharacters;
    if (value.find(u"num") != std::u16string_view::npos) mode = TdxAffixFlagMode::afmNumber;
    if (value.find(u"UTF-8") != std::u16string_view::npos) {
      mode = TdxAffixFlagMode::afmUnicode;
      // This flag type also sets the code page, so the second pass decodes the bytes with it even
      // if the file has no SET line.
      Stems(AReader).SetCodePage(65001);
    }
    Stems(AReader).SetAffixFlagMode(mode);
    return true;
  }

  // A code page this platform cannot decode makes the file unreadable, not garbled.
  static bool ReadCodePage(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    const std::u16string_view value = Value(ALine);
    if (value.empty()) return false;
    const int32_t codePage = GetCodePageByName(value);
    // A result of 0 is tested as the system's ANSI code page, while the 0 itself is what gets
    // stored. When the test fails, the code page set before stays.
    if (!TdxEncoding::GetEncoding(codePage == 0 ? GetAnsiCodePage() : codePage)) return false;
    Stems(AReader).SetCodePage(codePage);
    return true;
  }

  static bool ReadComplexPrefixes(TdxAffixFileReader& AReader, std::u16string_view) {
    // The compound, alias and affix readers ask for this setting while they read, so lines above
    // this one were read without it.
    Stems(AReader).SetComplexPrefixes(true);
    return true;
  }
  // Words stored reversed swap the first and the last part.
  static bool ReadCompoundBegin(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    TManager& manager = AReader.Manager();
    return StoreFlag(AReader, ALine, manager.GetComplexPrefixes() ? manager.FCompoundEnd : manager.FCompoundBegin);
  }
  static bool ReadCompoundEnd(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    TManager& manager = AReader.Manager();
    return StoreFlag(AReader, ALine, manager.GetComplexPrefixes() ? manager.FCompoundBegin : manager.FCompoundEnd);
  }
  static bool ReadForbiddenWord(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    // The flag sits behind a getter and a setter, so StoreFlag works on a copy that is written
    // back only when it was accepted.
    uint16_t flag = Stems(AReader).ForbiddenWordFlag();
    if (!StoreFlag(AReader, ALine, flag)) return false;
    Stems(AReader).SetForbiddenWordFlag(flag);
    return true;
  }
  static bool ReadCompoundMin(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    int32_t& target = AReader.Manager().FCompoundPartMin;
    if (!StoreNumber(ALine, target)) return false;
    // "COMPOUNDMIN 0" is raised to 1. Without such a line the field stays -1 until ApplyDefaults
    // makes it 3.
    target = std::max(target, 1);
    return true;
  }
  static bool ReadCompoundSyllable(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    TManager& manager = AReader.Manager();
    if (!StoreNumber(ALine, manager.FMaxCompoundSyllable)) return false;
    const std::u16string_view vowels = Token(ALine, 2);
    // The vowels are optional: "COMPOUNDSYLLABLE 6 aeiou" sets both fields, "COMPOUNDSYLLABLE 6"
    // leaves the vowels as they were.
    if (!vowels.empty()) manager.FCompoundVowels = vowels;
    return true;
  }
  static bool ReadIgnore(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    const std::u16string_view value = Value(ALine);
    Stems(AReader).SetIgnoredChars(std::u16string(value));
    return !value.empty();
  }
  static bool ReadLanguage(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    const std::u16string_view value = Value(ALine);
    if (value.empty()) return false;
    const TdxLanguageId language = LanguageOfLocaleName(Utf16ToUtf8(value));
    // A locale name that is not known keeps the current language and still counts as a good line.
    if (language != 0) Stems(AReader).SetLanguage(language);
    return true;
  }
  static bool ReadVersion(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    // Takes the rest of the line and not one token, so "VERSION 1.0 beta" is kept as "1.0 beta".
    // The cut is within bounds because RunPass has matched the keyword.
    std::u16string_view rest = ALine.substr(std::u16string_view(u"VERSION").size());
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    AReader.Manager().FVersion = rest;
    return true;
  }

  // PHONE: pattern and replacement with the first "_" removed from each.
  class TPhoneTable : public TdxHunspellDataTable<TdxReplaceTableItem> {
  public:
    TPhoneTable() : TdxHunspellDataTable(u"PHONE") {}
    std::vector<TdxReplaceTableItem> TakeItems() { return std::move(FItems); }

  protected:
    bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override {
      if (ATokenIndex == 0) return IsKeyword(AToken);
      if (ATokenIndex == 1) Pending(AEntry).Text = ReplaceFirst(AToken, u'_', u"");
      if (ATokenIndex == 2) Pending(AEntry).Replacement = ReplaceFirst(AToken, u'_', u"");
      return true;
    }
    // The keyword and the pattern are enough; a rule without a third token has an empty
    // replacement.
    int32_t GetPieceQuantity() const override { return 2; }
  };
  static bool ReadPhone(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    TPhoneTable table;
    // The rules are read into a local table first, so a failed read leaves the manager's phone
    // table untouched. The index is rebuilt once, after the last rule is added.
    if (!table.ReadData(ALine, AReader.Source())) return false;
    TdxPhoneTable& phone = AReader.Manager().FPhoneTable;
    phone.Clear();
    for (const TdxReplaceTableItem& rule : table.TakeItems()) phone.Add(rule.Text, rule.Replacement);
    phone.RebuildIndex();
    return true;
  }

  // AF and AM: one table of aliases per file.
  template <class TItem>
  class TAliasTable : public TdxHunspellDataTable<TItem> {
  public:
    TAliasTable(std::u16string_view AKeyword, TdxHunspellWordStemManager& AStems, bool AExists)
        : TdxHunspellDataTable<TItem>(AKeyword), FStems(AStems), FExists(AExists) {}
    std::vector<TItem> TakeItems() { return std::move(this->FItems); }

  protected:
    bool ParseHeader(std::u16string_view AHeader, int32_t& ACount) override {
      // Aliases that exist already refuse a further table at its header, before any of its entries
      // is read.
      return !FExists && TdxHunspellDataTable<TItem>::ParseHeader(AHeader, ACount);
    }
    bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override {
      if (ATokenIndex == 0) return this->IsKeyword(AToken);
      // The overload of Store follows from TItem: sorted flags for AF, text for AM.
      if (ATokenIndex == 1) Store(this->Pending(AEntry), AToken);
      return true;
    }
    int32_t GetPieceQuantity() const override { return 2; }

  private:
    void Store(std::vector<uint16_t>& AFlags, std::u16string_view AToken) {
      AFlags = FStems.DecodeFlags(AToken);
      std::sort(AFlags.begin(), AFlags.end());
    }
    void Store(std::u16string& AText, std::u16string_view AToken) {
      // With complex prefixes the text is turned round, as the affix reader does with the texts in
      // its entries.
      AText = FStems.ComplexPrefixes() ? Reversed(AToken) : std::u16string(AToken);
    }
    TdxHunspellWordStemManager& FStems;
    bool FExists;
  };
  static bool ReadFlagAliases(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    TdxHunspellWordStemManager& stems = Stems(AReader);
    TAliasTable<std::vector<uint16_t>> table(u"AF", stems, stems.HasAffixFlagAliases());
    if (!table.ReadData(ALine, AReader.Source())) return false;
    // From here on ReadAppend takes the part after the slash as an alias and no longer as a flag
    // list, so AF has to stand above the affixes that use it.
    stems.SetAffixFlagAliases(table.TakeItems());
    return true;
  }
  static bool ReadMorphologicAliases(TdxAffixFileReader& AReader, std::u16string_view ALine) {
    TdxHunspellWordStemManager& stems = Stems(AReader);
    TAliasTable<std::u16string> table(u"AM", stems, stems.HasAffixMorphologicAliases());
    if (!table.ReadData(ALine, AReader.Source())) return false;
    stems.SetAffixMorphologicAliases(table.TakeItems());
    return true;
  }

  // Only declared here, because the table class and the template that uses it are defined after
  // this struct.
  class TAffixTable;
  template <bool APrefixKeyword>
  static bool ReadAffixes(TdxAffixFileReader& AReader, std::u16string_view ALine);

  static void ClearAffixFlags(TManager& AManager) {
    // TAffixTable::ParseHeader sets these marks to recognise a repeated table; marks left from an
    // earlier read would make it refuse good ones.
    std::fill(AManager.FExistentAffixFlags.begin(), AManager.FExistentAffixFlags.end(), 0);
  }
  static void ApplyDefaults(TManager& AManager) {
    if (AManager.FKeyboardString.empty()) AManager.FKeyboardString = dxDefaultHunspellKeyboardString;
    // Must run after the passes: StoreNumber accepts a value only while the field is -1, so a
    // default set earlier would shut out the file's own number.
    if (AManager.FCompoundPartMin == -1) AManager.FCompoundPartMin = 3;
  }

  static std::span<const TKeyword> Initial() {
    // These two are missing from the list of the second pass, so what the first pass found holds
    // for all of it.
    static constexpr TKeyword keywords[] = {{u"FLAG", false, &ReadFlagType}, {u"SET", false, &ReadCodePage}};
    return keywords;
  }
  static std::span<const TKeyword> All();
};

// PFX and SFX: a header with flag, cross-product letter and count, then entries of
// flag, strip text, append text with continuation flags, condition and morphology.
class TdxAffixFileReader::TReaders::TAffixTable : public TdxHunspellDataTable<TdxAffixItem> {
public:
  // With complex prefixes the two kinds change places: PFX then fills the suffixes and SFX the
  // prefixes. The keyword is still compared as written in the file.
  TAffixTable(std::u16string_view AKeyword, TManager& AManager, bool APrefixKeyword)
      : TdxHunspellDataTable(AKeyword),
        FManager(AManager),
        FStems(AManager.WordStemManager()),
        FPrefixes(APrefixKeyword != FStems.ComplexPrefixes()) {}

protected:
  bool ParseHeader(std::u16string_view AHeader, int32_t& ACount) override {
    const std::vector<std::u16string_view> tokens = Tokens(AHeader);
    // All four tokens are required, as in "SFX A Y 2". A third token that does not begin with "Y"
    // means no cross product.
    if (tokens.size() < 4) return false;
    FFlag = FStems.DecodeFlag(tokens[1]);
    FCrossProduct = tokens[2].starts_with(u'Y');
    ACount = static_cast<int32_t>(HunspellLeadingNumber(tokens[3]));
    // One bit per kind, so a flag may have one prefix and one suffix table. After a prefix table
    // the mark is 1, a suffix table makes it 3, and a second suffix table is refused because 3 & 2
    // is not 0. The mark is set before the entries are read and stays even if they fail.
    const uint8_t kind = FPrefixes ? 1 : 2;
    if ((FManager.FExistentAffixFlags[FFlag] & kind) != 0 || (ACount == 0 && FFlag != 0)) return false;
    FManager.FExistentAffixFlags[FFlag] |= kind;
    return true;
  }

  bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override {
    TdxAffixItem& item = Pending(AEntry);
    switch (ATokenIndex) {
      case 0:
        // Tells a line that had tokens from a blank one, which never gets here; AfterReadData
        // drops the items that were not started.
        item.Started = IsKeyword(AToken);
        return item.Started;
      // Each entry has to repeat the header's flag. A header flag of 0 accepts any.
      case 1: return FFlag == 0 || FStems.DecodeFlag(AToken) == FFlag;
      case 2: return ReadStrip(item, AToken);
      case 3: return ReadAppend(item, AToken);
      case 4: return ReadCondition(item, AToken);
      case 5: ReadDescription(item, AToken); return true;
      case 6:
        // A second morphology token is joined on with a blank. With aliases, token 5 has already
        // supplied the whole description.
        if (!FStems.HasAffixMorphologicAliases()) item.MorphologicalDescription.append(u" ").append(AToken);
        return true;
      default: return true;
    }
  }
  // No minimum: blank lines and short entries do not fail the table.
  int32_t GetPieceQuantity() const override { return 0; }

  // Lines with no tokens were never started and make no affix.
  bool AfterReadData() override {
    TdxHunspellDataTable::AfterReadData();
    std::erase_if(FItems, [](const TdxAffixItem& AItem) { return !AItem.Started; });
    // The items move to the manager, so the table is emptied afterwards to leave it in a known
    // state.
    FManager.AddAffixes(FPrefixes, FFlag, FCrossProduct, std::move(FItems));
    FItems.clear();
    return true;
  }

private:
  std::u16string Text(std::u16string_view AToken) const {
    // "0" stands for an empty text, so an affix can strip or append nothing.
    std::u16string text(AToken == u"0" ? std::u16string_view() : AToken);
    if (FStems.ComplexPrefixes()) std::reverse(text.begin(), text.end());
    return text;
  }
  bool ReadStrip(TdxAffixItem& AItem, std::u16string_view AToken) const {
    AItem.StripString = Text(AToken);
    return AItem.StripString.size() <= MaxAffixTextLength;
  }
  bool ReadAppend(TdxAffixItem& AItem, std::u16string_view AToken) const {
    const size_t slash = AToken.find(u'/');
    // "s/AB" appends "s" and carries the flags of "AB"; "0/AB" appends nothing and still carries
    // them.
    AItem.AppendString = Text(AToken.substr(0, slash));
    // Done before the length check, so ignored characters do not count towards the limit.
    FStems.RemoveIgnoredChars(AItem.AppendString);
    if (AItem.AppendString.size() > MaxAffixTextLength) return false;
    if (slash == std::u16string_view::npos) return true;
    const std::u16string_view flags = AToken.substr(slash + 1);
    if (!FStems.HasAffixFlagAliases()) {
      AItem.CompatibleFlags = FStems.DecodeFlags(flags);
      // Listed flags are sorted here; those of an alias were sorted when the AF table was read.
      std::sort(AItem.CompatibleFlags.begin(), AItem.CompatibleFlags.end());
      return true;
    }
    TdxHunspellFlags alias;
    // An alias that cannot be resolved refuses the entry.
    if (!FStems.InitializeByAlias(flags, alias)) return false;
    AItem.CompatibleFlags.assign(alias.begin(), alias.end());
    AItem.CompatibleFlagsByAlias = true;
    return true;
  }
  // A condition the strip text fulfils entirely is no condition; one it contradicts refuses the line.
  bool ReadCondition(TdxAffixItem& AItem, std::u16string_view AToken) const {
    TdxAffixCondition& condition = AItem.Condition;
    if (!condition.Parse(AToken)) return false;
    // Turned round like the strip text, so that both run in the same direction in the comparison
    // below. The strip text is there already, as its token comes first.
    if (FStems.ComplexPrefixes()) condition.Reverse();
    const std::u16string& strip = AItem.StripString;
    if (strip.empty() || condition.Empty()) return true;
    const int32_t stripLength = static_cast<int32_t>(strip.size());
    const int32_t compared = std::min(stripLength, condition.Length());
    for (int32_t k = 0; k < compared; ++k) {
      // Prefixes are compared from the front, suffixes from the end. For a suffix with strip "y"
      // and condition "[^aeiou]y", only the last element is compared: 2 - 1 - 0 = 1, the "y",
      // which accepts. The condition "[^y]" would refuse the entry.
      const bool accepted = FPrefixes ? condition.Accepts(k, strip[static_cast<size_t>(k)])
                                      : condition.Accepts(condition.Length() - 1 - k,
                                                          strip[static_cast<size_t>(stripLength - 1 - k)]);
      if (!accepted) return false;
    }
    // Every element has been compared by now if the condition is no longer than the strip text:
    // "y" against "y" is cleared, while "[^aeiou]y" stays for the letter before.
    if (condition.Length() <= stripLength) condition.Clear();
    return true;
  }
  void ReadDescription(TdxAffixItem& AItem, std::u16string_view AToken) const {
    if (!FStems.HasAffixMorphologicAliases()) {
      AItem.MorphologicalDescription = FStems.ComplexPrefixes() ? Reversed(AToken) : std::u16string(AToken);
      return;
    }
    const std::u16string* alias = FStems.GetAffixMorphologyByAlias(HunspellLeadingNumber(AToken));
    // An unknown alias leaves the description empty but keeps the affix.
    if (!alias) return;
    AItem.MorphologicalDescription = *alias;
    AItem.MorphologyByAlias = true;
  }

  // FPrefixes is initialised from FStems, and members are initialised in the order declared here,
  // so it has to stay below it.
  TManager& FManager;
  TdxHunspellWordStemManager& FStems;
  bool FPrefixes;
  uint16_t FFlag = 0;
  bool FCrossProduct = false;
};

template <bool APrefixKeyword>
bool TdxAffixFileReader::TReaders::ReadAffixes(TdxAffixFileReader& AReader, std::u16string_view ALine) {
  // A new table for each header: its flag and cross-product setting hold for that table only, and
  // its items reach the manager in AfterReadData.
  TAffixTable table(APrefixKeyword ? u"PFX" : u"SFX", AReader.Manager(), APrefixKeyword);
  return table.ReadData(ALine, AReader.Source());
}

std::span<const TdxAffixFileReader::TKeyword> TdxAffixFileReader::TReaders::All() {
  using M = TManager;
  // The second member says whether a reader stays for further lines with its keyword. PFX and SFX
  // need that, as a file has one table per flag. PSEUDOROOT and NEEDAFFIX fill the same field, so
  // StoreFlag normally refuses the later of the two.
  static constexpr TKeyword keywords[] = {
      {u"PFX", true, &ReadAffixes<true>},
      {u"SFX", true, &ReadAffixes<false>},
      {u"REP", true, &ReadTable<TdxReplaceTable, &M::FReplaceTable>},
      {u"TRY", false, &ReadText<&M::FTryChars>},
      {u"KEY", false, &ReadText<&M::FKeyboardString>},
      {u"COMPLEXPREFIXES", false, &ReadComplexPrefixes},
      {u"COMPOUNDFLAG", false, &ReadFlag<&M::FCompoundFlag>},
      {u"COMPOUNDBEGIN", false, &ReadCompoundBegin},
      {u"COMPOUNDEND", false, &ReadCompoundEnd},
      {u"COMPOUNDMIDDLE", false, &ReadFlag<&M::FCompoundMiddle>},
      {u"COMPOUNDWORDMAX", false, &ReadNumber<&M::FCompoundWordMax>},
      {u"COMPOUNDROOT", false, &ReadFlag<&M::FCompoundRoot>},
      {u"COMPOUNDPERMITFLAG", false, &ReadFlag<&M::FCompoundPermit>},
      {u"COMPOUNDFORBIDFLAG", false, &ReadFlag<&M::FCompoundForbid>},
      {u"CHECKCOMPOUNDDUP", false, &ReadSwitch<&M::FCheckCompoundDup>},
      {u"CHECKCOMPOUNDREP", false, &ReadSwitch<&M::FCheckCompoundRep>},
      {u"CHECKCOMPOUNDTRIPLE", false, &ReadSwitch<&M::FCheckCompoundTriple>},
      {u"SIMPLIFIEDTRIPLE", false, &ReadSwitch<&M::FSimplifiedTriple>},
      {u"CHECKCOMPOUNDCASE", false, &ReadSwitch<&M::FCheckCompoundCase>},
      {u"NOSUGGEST", false, &ReadFlag<&M::FNoSuggest>},
      {u"FORBIDDENWORD", false, &ReadForbiddenWord},
      {u"LEMMA_PRESENT", false, &ReadFlag<&M::FLemmaPresent>},
      {u"CIRCUMFIX", false, &ReadFlag<&M::FCircumfix>},
      {u"ONLYINCOMPOUND", false, &ReadFlag<&M::FInCompoundOnly>},
      {u"PSEUDOROOT", false, &ReadFlag<&M::FNeedAffix>},
      {u"NEEDAFFIX", false, &ReadFlag<&M::FNeedAffix>},
      {u"COMPOUNDMIN", false, &ReadCompoundMin},
      {u"COMPOUNDSYLLABLE", false, &ReadCompoundSyllable},
      {u"SYLLABLENUM", false, &ReadText<&M::FSyllableNum>},
      {u"WORDCHARS", false, &ReadText<&M::FWordChars>},
      {u"IGNORE", false, &ReadIgnore},
      {u"ICONV", false, &ReadTable<TdxConvertTable, &M::FInputConvertTable>},
      {u"OCONV", false, &ReadTable<TdxConvertTable, &M::FOutputConvertTable>},
      {u"CHECKCOMPOUNDPATTERN", true, &ReadTable<TdxCheckCompoundPatternTable, &M::FCheckCompoundPatternTable>},
      {u"COMPOUNDRULE", true, &ReadTable<TdxCompoundRuleTable, &M::FCompoundRuleTable>},
      {u"MAP", true, &ReadTable<TdxMapTable, &M::FMapTable>},
      {u"BREAK", true, &ReadTable<TdxBreakTable, &M::FBreakTable>},
      {u"LANG", false, &ReadLanguage},
      {u"VERSION", false, &ReadVersion},
      {u"NOSPLITSUGS", false, &ReadSwitch<&M::FNoSplitSuggestions>},
      {u"MAXNGRAMSUGS", false, &ReadNumber<&M::FMaxNgramSuggestionCount>},
      {u"FULLSTRIP", false, &ReadSwitch<&M::FFullStrip>},
      {u"SUGSWITHDOTS", false, &ReadSwitch<&M::FSuggestionsWithDots>},
      {u"KEEPCASE", false, &ReadFlag<&M::FKeepCase>},
      {u"SUBSTANDARD", false, &ReadFlag<&M::FSubstandard>},
      {u"CHECKSHARPS", false, &ReadSwitch<&M::FCheckSharps>},
      {u"PHONE", false, &ReadPhone},
      {u"AF", true, &ReadFlagAliases},
      {u"AM", true, &ReadMorphologicAliases},
  };
  return keywords;
}

// The reader

std::span<const TdxAffixFileReader::TKeyword> TdxAffixFileReader::InitialKeywords() { return TReaders::Initial(); }
std::span<const TdxAffixFileReader::TKeyword> TdxAffixFileReader::Keywords() { return TReaders::All(); }

void TdxAffixFileReader::Read(std::string_view ABytes) {
  TdxHunspellWordStemManager& stems = FAffixManager.WordStemManager();
  // The starting code page, with which the first pass decodes the bytes; it remains if that pass
  // finds no other.
  stems.SetCodePage(28591);
  RunPass(ABytes, stems.CodePage(), InitialKeywords());
  TReaders::ClearAffixFlags(FAffixManager);
  // The code page is asked for again here, because the first pass may have changed it; the bytes
  // are decoded anew with the result.
  RunPass(ABytes, stems.CodePage(), Keywords());
  TReaders::ApplyDefaults(FAffixManager);
}

// Every line is offered to every reader still in the list; a reader that is not
// repeating leaves the list after its first line, so later lines of it are ignored.
void TdxAffixFileReader::RunPass(std::string_view ABytes, int32_t ACodePage, std::span<const TKeyword> AKeywords) {
  TdxHunspellReader source(ABytes, ACodePage);
  // Lets the table readers take lines from this pass through Source(). It points to a local object
  // and is therefore reset before the function returns.
  FSource = &source;
  std::vector<const TKeyword*> readers;
  for (const TKeyword& keyword : AKeywords) readers.push_back(&keyword);
  std::u16string_view line;
  while (source.GetNextLine(line, TdxCustomHunspellDataTable::MaxLineLength)) {
    line = WithoutLineEnd(line);
    for (size_t i = 0; i < readers.size() && !line.empty();) {
      const TKeyword& keyword = *readers[i];
      // Only the beginning of the line is compared, so a new keyword must not be the beginning of
      // another one. Lines that match no keyword are passed over.
      if (!line.starts_with(keyword.Keyword)) {
        ++i;
        continue;
      }
      if (!keyword.Process(*this, line))
        RaiseHunspellWarning(Format(u"Error: attribute %s has wrong data", {keyword.Keyword}), source.LineIndex());
      if (keyword.Repeating)
        ++i;
      else
        readers.erase(readers.begin() + static_cast<ptrdiff_t>(i));
    }
  }
  FSource = nullptr;
}
