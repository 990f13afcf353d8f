#pragma once

#include "spelling/dxHunspellWordStemManager.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TdxHunspellAffixManager;

inline constexpr std::u16string_view dxDefaultHunspellKeyboardString = u"qwertyuiop|asdfghjkl|zxcvbnm";

// The condition of an affix: characters, "." for any character, "[...]" for any
// of a group and "[^...]" for any character outside it ("." is plain in a group).
class TdxAffixCondition {
public:
  static constexpr int32_t MaxLength = 127;

  // "." and the empty text give no condition; false for a group without its
  // closing bracket or a condition of more than MaxLength elements.
  bool Parse(std::u16string_view AText);
  int32_t Length() const { return static_cast<int32_t>(FElements.size()); }
  bool Empty() const { return FElements.empty(); }
  void Clear() { FElements.clear(); FGroups.clear(); }
  void Reverse();

  bool Accepts(int32_t AElement, char16_t AChar) const {
    const TElement& element = FElements[static_cast<size_t>(AElement)];
    switch (element.Kind) {
      case TKind::Char: return AChar == element.Char;
      case TKind::Any: return true;
      case TKind::Group: return InGroup(element, AChar);
      case TKind::NegatedGroup: return !InGroup(element, AChar);
    }
    return false;
  }
  // The first Length() characters of AText; the caller makes sure there are as many.
  bool MatchesStart(const char16_t* AText) const {
    for (int32_t i = 0; i < Length(); ++i)
      if (!Accepts(i, AText[i])) return false;
    return true;
  }
  // The last Length() characters of the ALength characters of AText.
  bool MatchesEnd(const char16_t* AText, int32_t ALength) const { return MatchesStart(AText + ALength - Length()); }
  // The same for the text AHead followed by ATail, without joining them.
  bool MatchesStart(std::u16string_view AHead, std::u16string_view ATail) const {
    for (int32_t i = 0; i < Length(); ++i)
      if (!Accepts(i, CharAt(AHead, ATail, static_cast<size_t>(i)))) return false;
    return true;
  }
  bool MatchesEnd(std::u16string_view AHead, std::u16string_view ATail) const {
    const size_t start = AHead.size() + ATail.size() - static_cast<size_t>(Length());
    for (int32_t i = 0; i < Length(); ++i)
      if (!Accepts(i, CharAt(AHead, ATail, start + static_cast<size_t>(i)))) return false;
    return true;
  }

private:
  enum class TKind : uint8_t { Char, Any, Group, NegatedGroup };
  struct TElement {
    TKind Kind;
    char16_t Char;
    uint16_t Start;
    uint16_t Count;
  };
  static char16_t CharAt(std::u16string_view AHead, std::u16string_view ATail, size_t AIndex) {
    return AIndex < AHead.size() ? AHead[AIndex] : ATail[AIndex - AHead.size()];
  }
  bool InGroup(const TElement& AElement, char16_t AChar) const {
    return std::u16string_view(FGroups).substr(AElement.Start, AElement.Count).find(AChar) != std::u16string_view::npos;
  }
  std::vector<TElement> FElements;
  std::u16string FGroups;
};

// One line of a PFX or SFX table.
struct TdxAffixItem {
  std::u16string StripString;
  std::u16string AppendString;
  TdxAffixCondition Condition;
  std::vector<uint16_t> CompatibleFlags;  // sorted
  bool CompatibleFlagsByAlias = false;
  std::u16string MorphologicalDescription;
  bool MorphologyByAlias = false;
  bool Started = false;
};

// A table of the grammar file: a header line with the entry count, then that many
// entry lines, each split at blanks into tokens.
class TdxCustomHunspellDataTable {
public:
  static constexpr int32_t MaxLineLength = 4095;

  explicit TdxCustomHunspellDataTable(std::u16string_view AKeyword) : FDataIdentifier(AKeyword) {}
  virtual ~TdxCustomHunspellDataTable() = default;

  // False when the table is refused; it is then empty.
  bool ReadData(std::u16string_view AHeader, TdxHunspellReader& ASource);
  std::u16string_view GetDataIdentifier() const { return FDataIdentifier; }

protected:
  // The entry count from the header (its second token by default).
  virtual bool ParseHeader(std::u16string_view AHeader, int32_t& ACount);
  virtual void InitializeItems(int32_t ACount) = 0;
  // False refuses the token, which ends its line and drops its entry.
  virtual bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) = 0;
  virtual void DropItem(int32_t AEntry) = 0;
  // The fewest tokens an entry line hands over, the keyword included.
  virtual int32_t GetPieceQuantity() const = 0;
  virtual bool AfterReadData() = 0;
  virtual void FreeDataItems() = 0;

  bool IsKeyword(std::u16string_view AToken) const { return AToken.starts_with(FDataIdentifier); }

private:
  bool ReadEntries(int32_t ACount, TdxHunspellReader& ASource);
  std::u16string_view FDataIdentifier;
};

// A table of entries of one record type; a table read later replaces the entries
// of one read before.
template <class TItem>
class TdxHunspellDataTable : public TdxCustomHunspellDataTable {
public:
  using TdxCustomHunspellDataTable::TdxCustomHunspellDataTable;
  const std::vector<TItem>& Items() const { return FItems; }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  bool Empty() const { return FItems.empty(); }

protected:
  void InitializeItems(int32_t ACount) override {
    FPending.assign(static_cast<size_t>(ACount), TItem());
    FDropped.assign(static_cast<size_t>(ACount), false);
  }
  void DropItem(int32_t AEntry) override { FDropped[static_cast<size_t>(AEntry)] = true; }
  bool AfterReadData() override {
    FItems.clear();
    for (size_t i = 0; i < FPending.size(); ++i)
      if (!FDropped[i]) FItems.push_back(std::move(FPending[i]));
    FPending.clear();
    return true;
  }
  void FreeDataItems() override {
    FItems.clear();
    FPending.clear();
  }
  TItem& Pending(int32_t AEntry) { return FPending[static_cast<size_t>(AEntry)]; }

  std::vector<TItem> FItems;

private:
  std::vector<TItem> FPending;
  std::vector<bool> FDropped;
};

struct TdxReplaceTableItem {
  std::u16string Text;
  std::u16string Replacement;
};

// REP: pattern and replacement, "_" standing for a space.
class TdxReplaceTable : public TdxHunspellDataTable<TdxReplaceTableItem> {
public:
  explicit TdxReplaceTable(std::u16string_view AKeyword = u"REP") : TdxHunspellDataTable(AKeyword) {}

protected:
  bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override;
  int32_t GetPieceQuantity() const override { return 3; }
};

// ICONV and OCONV: replacements kept sorted by pattern.
class TdxConvertTable : public TdxReplaceTable {
public:
  using TdxReplaceTable::TdxReplaceTable;
  // At each position the entry with the greatest pattern not above the rest of the
  // text is tried; true when a replacement was made.
  bool Convert(std::u16string_view AText, std::u16string& AResult) const;

protected:
  bool AfterReadData() override;
};

// MAP: sets of related characters.
class TdxMapTable : public TdxHunspellDataTable<std::u16string> {
public:
  TdxMapTable() : TdxHunspellDataTable(u"MAP") {}

protected:
  bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override;
  int32_t GetPieceQuantity() const override { return 2; }
};

// BREAK: the patterns at which words are broken.
class TdxBreakTable : public TdxHunspellDataTable<std::u16string> {
public:
  TdxBreakTable() : TdxHunspellDataTable(u"BREAK") { FItems = {u"-", u"^-", u"-$"}; }

protected:
  bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override;
  int32_t GetPieceQuantity() const override { return 2; }
};

struct TdxCompoundForbidPattern {
  std::u16string Pattern;   // ends the first part
  std::u16string Pattern2;  // begins the second part
  std::u16string Pattern3;  // replaces the joint; empty for none
  uint16_t Condition = 0;   // flag of the first part
  uint16_t Condition2 = 0;  // flag of the second part
};

// CHECKCOMPOUNDPATTERN: forbidden compound joints.
class TdxCheckCompoundPatternTable : public TdxHunspellDataTable<TdxCompoundForbidPattern> {
public:
  explicit TdxCheckCompoundPatternTable(const TdxHunspellWordStemManager& AWordStemManager)
      : TdxHunspellDataTable(u"CHECKCOMPOUNDPATTERN"), FWordStemManager(AWordStemManager) {}
  // Some entry replaces the joint.
  bool IsSimplified() const { return FSimplified; }

protected:
  bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override;
  int32_t GetPieceQuantity() const override { return 3; }
  bool AfterReadData() override;

private:
  const TdxHunspellWordStemManager& FWordStemManager;
  bool FSimplified = false;
};

inline constexpr uint16_t dxHunspellQuantifierAny = u'*';
inline constexpr uint16_t dxHunspellQuantifierOptional = u'?';

// One COMPOUNDRULE pattern: flags, each optionally followed by "*" or "?".
struct TdxCompoundFlag {
  std::vector<uint16_t> Pattern;
  int32_t Count() const { return static_cast<int32_t>(Pattern.size()); }
};

class TdxCompoundRuleTable : public TdxHunspellDataTable<TdxCompoundFlag> {
public:
  explicit TdxCompoundRuleTable(const TdxHunspellWordStemManager& AWordStemManager)
      : TdxHunspellDataTable(u"COMPOUNDRULE"), FWordStemManager(AWordStemManager) {}

protected:
  bool AddDataPiece(std::u16string_view AToken, int32_t AEntry, int32_t ATokenIndex) override;
  int32_t GetPieceQuantity() const override { return 2; }

private:
  const TdxHunspellWordStemManager& FWordStemManager;
};

// Reads the grammar file into the affix manager and its word stem manager: the
// flag type and code page in a first pass, everything else in a second.
class TdxAffixFileReader {
public:
  // One keyword of the grammar file and what its line does.
  struct TKeyword {
    std::u16string_view Keyword;
    bool Repeating;
    // False when the line holds wrong data.
    bool (*Process)(TdxAffixFileReader& AReader, std::u16string_view ALine);
  };
  // The keyword readers, defined beside the reader.
  struct TReaders;

  explicit TdxAffixFileReader(TdxHunspellAffixManager& AAffixManager) : FAffixManager(AAffixManager) {}
  void Read(std::string_view ABytes);

  // FLAG and SET.
  static std::span<const TKeyword> InitialKeywords();
  // Every other keyword, in the order each line is offered to them.
  static std::span<const TKeyword> Keywords();

  TdxHunspellAffixManager& Manager() { return FAffixManager; }
  TdxHunspellReader& Source() { return *FSource; }

private:
  void RunPass(std::string_view ABytes, int32_t ACodePage, std::span<const TKeyword> AKeywords);

  TdxHunspellAffixManager& FAffixManager;
  TdxHunspellReader* FSource = nullptr;
};
