#pragma once

#include "formats/core/zaDiveDizu.Import.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TdxField;
class TdxPieceTable;
class TdxRtfImporter;
class TdxRtfInputPosition;
class TdxRtfInputPositionState;
class TdxRtfTableReader;

// A control word's handler: the parameter is 0 when the word has no digits.
using TdxKeywordHandler = void (*)(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
// A control symbol's handler: the byte after the backslash.
using TdxControlCharHandler = void (*)(TdxRtfImporter& AImporter, char16_t AChar);

// Control words to handlers; lookup is exact and case-sensitive. Each destination
// class builds its table once and its instances share it.
class TdxKeywordTranslatorTable {
public:
  using TEntry = std::pair<std::string_view, TdxKeywordHandler>;
  TdxKeywordTranslatorTable() = default;
  TdxKeywordTranslatorTable(std::initializer_list<TEntry> AEntries);

  // A keyword added twice keeps the later handler.
  void Add(std::string_view AKeyword, TdxKeywordHandler AHandler);
  void Add(std::initializer_list<TEntry> AEntries);
  // Null when the keyword is absent.
  TdxKeywordHandler Find(std::string_view AKeyword) const;
  size_t Count() const { return FHandlers.size(); }

private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view AKey) const { return std::hash<std::string_view>()(AKey); }
  };
  std::unordered_map<std::string, TdxKeywordHandler, THash, std::equal_to<>> FHandlers;
};

// Control symbols (one byte after a backslash) to handlers.
class TdxControlCharTranslatorTable {
public:
  using TEntry = std::pair<char, TdxControlCharHandler>;
  TdxControlCharTranslatorTable() = default;
  TdxControlCharTranslatorTable(std::initializer_list<TEntry> AEntries);

  void Add(char AChar, TdxControlCharHandler AHandler);
  // Null for an absent symbol or a character beyond one byte.
  TdxControlCharHandler Find(char16_t AChar) const;
  size_t Count() const;

private:
  std::array<TdxControlCharHandler, 256> FHandlers{};
};

// The meaning of the group being read: every control word, control symbol,
// character, text run and binary byte goes to the current destination.
class TzaDiveDizuRtfDestinationBase {
public:
  // Gives the current formatting state a fresh copy of its formatting info, so a new
  // destination never shares undecoded bytes with the one before it. Without a piece
  // table the destination writes into the reader's current story.
  explicit TzaDiveDizuRtfDestinationBase(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable = nullptr);
  TzaDiveDizuRtfDestinationBase(const TzaDiveDizuRtfDestinationBase&) = delete;
  TzaDiveDizuRtfDestinationBase& operator=(const TzaDiveDizuRtfDestinationBase&) = delete;
  virtual ~TzaDiveDizuRtfDestinationBase() = default;

  // True lets the decoder hand text over as whole runs.
  virtual bool CanAppendText() const { return false; }
  // False keeps the default keyword table out of the dispatch.
  virtual bool CanProcessDefaultKeyword() const { return true; }
  // A new destination of the same kind for a nested group.
  virtual std::shared_ptr<TzaDiveDizuRtfDestinationBase> CreateClone() = 0;
  virtual void IncreaseGroupLevel() {}
  virtual void BeforePopRtfState() {}
  virtual void AfterPopRtfState() {}
  virtual void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* /*ADestination*/) {}

  // Each entry point runs its core operation and then marks the destination non-empty.
  void ProcessBinChar(char AChar);
  void ProcessChar(char16_t AChar);
  void ProcessControlChar(char16_t AChar);
  // Whether the keyword was recognised.
  bool ProcessKeyword(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter);
  void ProcessText(std::u16string_view AText);
  // A text byte as written, before decoding; true when the destination took it (a
  // literal delimiter that an escaped byte must not stand for).
  bool ProcessLiteralChar(char AChar) { return ProcessLiteralCharCore(AChar); }
  void BeforeNestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination);

  TdxRtfImporter& Importer() const { return FImporter; }
  TdxPieceTable* GetPieceTable() const { return FPieceTable; }
  // Something has already been processed by this destination.
  bool NonEmpty() const { return FNonEmpty; }

  // The tables every destination falls back to.
  static const TdxKeywordTranslatorTable& DefaultKeywordHT();
  static const TdxControlCharTranslatorTable& DefaultControlCharHT();

  // Handlers other destinations register: "u" and the escaped "\", "{" and "}".
  static void UnicodeKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static void EscapedCharHandler(TdxRtfImporter& AImporter, char16_t AChar);
  // "bin": binary data follows (a negative count raises "Invalid RTF file").
  static void BinKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  virtual void ProcessBinCharCore(char /*AChar*/) {}
  virtual void ProcessCharCore(char16_t /*AChar*/) {}
  // Own table first, then the default one; an unknown symbol is ignored.
  virtual void ProcessControlCharCore(char16_t AChar);
  // Own table first, then the default one.
  virtual bool ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter);
  virtual void ProcessTextCore(std::u16string_view /*AText*/) {}
  virtual bool ProcessLiteralCharCore(char /*AChar*/) { return false; }
  virtual void BeforeNestedGroupFinishedCore(TzaDiveDizuRtfDestinationBase* /*ADestination*/) {}
  virtual const TdxKeywordTranslatorTable* GetKeywordHT() const { return nullptr; }
  virtual const TdxControlCharTranslatorTable* GetControlCharHT() const { return nullptr; }

  // Looks the keyword up in ATable only; calls the handler when found.
  bool ProcessKeywordFrom(const TdxKeywordTranslatorTable* ATable, std::string_view AKeyword,
                          int32_t AParameterValue, bool AHasParameter);

private:
  TdxRtfImporter& FImporter;
  TdxPieceTable* FPieceTable;
  bool FNonEmpty = false;
};

using TdxRtfDestinationPtr = std::shared_ptr<TzaDiveDizuRtfDestinationBase>;

enum class TzaDiveDizuRtfParsingState : uint8_t { Normal = 0, BinData = 1, HexData = 2 };

// One field being read: the flags its group sets and the model field once made.
struct TdxRtfFieldInfo {
  bool FIsCodeView = false;
  bool FIsLock = false;
  // A HYPERLINK field read while hyperlinks are not allowed: it makes no field.
  bool FIsHyperlink = false;
  TdxField* FField = nullptr;
};

// What the reader keeps for one story: its input position and collected records.
class TzaDiveDizuRtfPieceTableInfo : public TdxImportPieceTableInfoBase {
public:
  TzaDiveDizuRtfPieceTableInfo(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable);
  ~TzaDiveDizuRtfPieceTableInfo() override;

  TdxPieceTable* GetPieceTable() const { return FPieceTable; }
  TdxRtfInputPosition& Position() const { return *FPosition; }
  TdxRtfTableReader& TableReader() const { return *FTableReader; }
  // The open fields, innermost last.
  std::vector<TdxRtfFieldInfo>& Fields() { return FFields; }

private:
  TdxPieceTable* FPieceTable;
  std::vector<TdxRtfFieldInfo> FFields;
  std::unique_ptr<TdxRtfInputPosition> FPosition;
  std::unique_ptr<TdxRtfTableReader> FTableReader;
};

using TdxRtfPieceTableInfoPtr = std::shared_ptr<TzaDiveDizuRtfPieceTableInfo>;

// One open group: the destination to return to and the formatting to restore.
struct TzaDiveDizuRtfParserStateItem {
  TdxRtfDestinationPtr FDestination;
  std::unique_ptr<TdxRtfInputPositionState> FInputPositionState;  // none for the document level
  TzaDiveDizuRtfParserStateItem(TdxRtfDestinationPtr ADestination, std::unique_ptr<TdxRtfInputPositionState> AState);
  TzaDiveDizuRtfParserStateItem(TzaDiveDizuRtfParserStateItem&&) noexcept;
  TzaDiveDizuRtfParserStateItem& operator=(TzaDiveDizuRtfParserStateItem&&) noexcept;
  ~TzaDiveDizuRtfParserStateItem();
};

// One state per open group and one story info per open group (plus one).
class TzaDiveDizuRtfParserStateManager {
public:
  // Deeper nesting is not a real document and would only exhaust memory.
  static constexpr size_t MaxGroupDepth = 4096;

  explicit TzaDiveDizuRtfParserStateManager(TdxRtfImporter& AImporter);
  ~TzaDiveDizuRtfParserStateManager();

  // The document-level state on the main story, with the default destination.
  void Initialize();
  // Opening brace; beyond MaxGroupDepth raises "Invalid RTF file".
  void PushState();
  // Closing brace: gives back the destination of the closed group.
  TdxRtfDestinationPtr PopState();
  void SetDestination(TdxRtfDestinationPtr AValue);
  TdxRtfDestinationPtr CreateDefaultDestination();
  // Frees the destinations replaced inside groups that have closed. A destination
  // replaced inside a group that is still open stays: the one that replaced it may
  // work on what it owns (a picture's properties, a shape, a note's story).
  void ReleaseSuperfluousDestinations();

  TzaDiveDizuRtfDestinationBase* GetDestination() const { return FDestination.get(); }
  TzaDiveDizuRtfPieceTableInfo& GetPieceTableInfo() const { return *FPieceTables.back(); }
  // For what must outlive the group that reads the story.
  const TdxRtfPieceTableInfoPtr& SharedPieceTableInfo() const { return FPieceTables.back(); }
  TzaDiveDizuRtfParsingState ParsingState() const { return FParsingState; }
  void SetParsingState(TzaDiveDizuRtfParsingState AValue) { FParsingState = AValue; }
  size_t StateCount() const { return FStates.size(); }

private:
  void SetDestinationCore(TdxRtfDestinationPtr AValue, bool AUpdatePieceTableInfo);

  TdxRtfImporter& FImporter;
  TdxRtfDestinationPtr FDestination;
  TzaDiveDizuRtfParsingState FParsingState = TzaDiveDizuRtfParsingState::Normal;
  std::vector<TzaDiveDizuRtfParserStateItem> FStates;
  std::vector<TdxRtfPieceTableInfoPtr> FPieceTables;
  // Each with the number of open states when it was replaced, in that order.
  std::vector<std::pair<size_t, TdxRtfDestinationPtr>> FSuperfluousDestinations;
};
