#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.EnumSet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

class TdxCustomDocumentModel;  // the document that owns the stories
class TdxContentTypeBase;      // which story a piece table is
class TdxCustomPieceTable;
class TdxParagraphBase;
class TdxIndexBasedObject;            // a formatting property object, found again by its undo item
class TdxSectionPropertyModifierBase;

// What a change requires of the views and the control; every change reports a set of
// them for a run range.
enum class TdxDocumentModelChangeAction : uint8_t {
  Redraw = 0, ResetPrimaryLayout = 1, ResetAllPrimaryLayout = 2, ResetSecondaryLayout = 3,
  ResetSelectionLayout = 4, ResetCaretInputPositionFormatting = 5, RaiseSelectionChanged = 6,
  RaiseContentChanged = 7, ScrollToBeginOfDocument = 8, RaiseEmptyDocumentCreated = 9,
  RaiseDocumentLoaded = 10, RaiseModifiedChanged = 11, ResetUncheckedIntervals = 12, ResetIgnoredList = 13,
  ForceResize = 14, ValidateSelectionInterval = 15, PerformActionsOnIdle = 16, SplitRunByCharset = 17,
  ResetRuler = 18, SuppressBindingsNotifications = 19, ActivePieceTableChanged = 20,
  RaiseDocumentProtectionChanged = 21, ForceResetHorizontalRuler = 22, ForceResetVerticalRuler = 23,
  ForceSyntaxHighlight = 24, ApplyAutoCorrect = 25,
  SuppressRaiseContentChangedCalculationByCurrentTransactionChanges = 26, Fields = 27
};
constexpr size_t TdxDocumentModelChangeActionCount = 28;
using TdxDocumentModelChangeActions = TdxEnumSet<TdxDocumentModelChangeAction, TdxDocumentModelChangeActionCount>;

// The bits of a set of change actions, for the constant tables of change actions.
constexpr uint32_t ChangeActionBits(std::initializer_list<TdxDocumentModelChangeAction> AActions) {
  uint32_t result = 0;
  for (const TdxDocumentModelChangeAction action : AActions) result |= 1u << static_cast<uint32_t>(action);
  return result;
}

enum class TdxRunVisibility : uint8_t { Hidden = 0, Visible = 1, ForceVisible = 2 };
enum class TdxParagraphIteratorResult : uint8_t { Success = 0, RunFinished = 1, Finished = 2 };

// One place in a story: the log position plus the paragraph, the run and the run's
// start that hold it, cached so that neighbouring places are reached without a search.
// Positions compare by log position only.
class TdxDocumentModelPosition {
public:
  static constexpr int32_t InvalidLogPosition = std::numeric_limits<int32_t>::min();

  TdxDocumentModelPosition() = default;
  explicit TdxDocumentModelPosition(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}

  static TdxDocumentModelPosition Null();
  static TdxDocumentModelPosition MaxValue();

  static TdxDocumentModelPosition FromParagraphStart(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex);
  static TdxDocumentModelPosition FromParagraphEnd(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex);
  static TdxDocumentModelPosition FromRunStart(TdxCustomPieceTable* APieceTable, int32_t ARunIndex);
  static TdxDocumentModelPosition FromRunEnd(TdxCustomPieceTable* APieceTable, int32_t ARunIndex);
  static TdxDocumentModelPosition FromDocumentEnd(TdxCustomPieceTable* APieceTable);
  static void SetParagraphStart(TdxDocumentModelPosition& APos, int32_t AParagraphIndex);
  static void SetParagraphEnd(TdxDocumentModelPosition& APos, int32_t AParagraphIndex);
  static void SetRunStart(TdxDocumentModelPosition& APos, int32_t ARunIndex);
  static void SetRunEnd(TdxDocumentModelPosition& APos, int32_t ARunIndex);
  static TdxDocumentModelPosition MoveForward(const TdxDocumentModelPosition& APos);
  static TdxDocumentModelPosition MoveBackward(const TdxDocumentModelPosition& APos);

  void Invalidate() { FLogPosition = InvalidLogPosition; }
  bool GetIsValid() const { return FLogPosition != InvalidLogPosition; }
  void Update();
  void CopyFrom(const TdxDocumentModelPosition& APos);
  void MoveForwardCore();
  void MoveBackwardCore();
  int32_t GetRunOffset() const { return FLogPosition - FRunStartLogPosition; }
  int32_t GetRunEndLogPosition() const;
  int32_t GetHashCode() const { return FLogPosition; }

  int32_t LogPosition() const { return FLogPosition; }
  void SetLogPosition(int32_t AValue) { FLogPosition = AValue; }
  int32_t ParagraphIndex() const { return FParagraphIndex; }
  void SetParagraphIndex(int32_t AValue) { FParagraphIndex = AValue; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  int32_t RunIndex() const { return FRunIndex; }
  void SetRunIndex(int32_t AValue) { FRunIndex = AValue; }
  int32_t RunStartLogPosition() const { return FRunStartLogPosition; }
  void SetRunStartLogPosition(int32_t AValue) { FRunStartLogPosition = AValue; }

  bool operator==(const TdxDocumentModelPosition& AOther) const { return FLogPosition == AOther.FLogPosition; }
  auto operator<=>(const TdxDocumentModelPosition& AOther) const { return FLogPosition <=> AOther.FLogPosition; }

private:
  // The log position of run ARunIndex's start (AIncludeRun: its end) within its paragraph's runs.
  static int32_t RunLogPosition(TdxCustomPieceTable* APieceTable, int32_t ARunIndex, bool AIncludeRun);
  void EnterRun(int32_t ARunIndex);

  int32_t FLogPosition = 0;
  int32_t FParagraphIndex = 0;
  TdxCustomPieceTable* FPieceTable = nullptr;
  int32_t FRunIndex = 0;
  int32_t FRunStartLogPosition = 0;
};

// A place as the layout sees it. Equality ignores the box index.
class TdxFormatterPosition {
public:
  TdxFormatterPosition() = default;
  TdxFormatterPosition(int32_t ARunIndex, int32_t AOffset, int32_t ABoxIndex)
      : FBoxIndex(ABoxIndex), FOffset(AOffset), FRunIndex(ARunIndex) {}
  static TdxFormatterPosition MaxValue() {
    return {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0};
  }

  int32_t BoxIndex() const { return FBoxIndex; }
  int32_t Offset() const { return FOffset; }
  int32_t RunIndex() const { return FRunIndex; }
  void OffsetRunIndex(int32_t ADelta) { FRunIndex += ADelta; }

  bool operator==(const TdxFormatterPosition& AOther) const {
    return FRunIndex == AOther.FRunIndex && FOffset == AOther.FOffset;
  }
  auto operator<=>(const TdxFormatterPosition& AOther) const {
    return std::pair(FRunIndex, FOffset) <=> std::pair(AOther.FRunIndex, AOther.FOffset);
  }

private:
  int32_t FBoxIndex = 0;
  int32_t FOffset = 0;
  int32_t FRunIndex = 0;
};

// A range of one story; the end is inclusive (the position of its last character).
class TdxRunInfo {
public:
  explicit TdxRunInfo(TdxCustomPieceTable* APieceTable) : FStart(APieceTable), FEnd(APieceTable) {}
  virtual ~TdxRunInfo() = default;

  // Null for a null source.
  static std::unique_ptr<TdxRunInfo> Clone(const TdxRunInfo* ASource);
  virtual std::unique_ptr<TdxRunInfo> CreateEmptyClone() const;
  void CopyFrom(const TdxRunInfo& AValue);
  bool Equals(const TdxRunInfo* AObj) const;
  int32_t GetHashCode() const { return FStart.LogPosition() & FEnd.LogPosition(); }
  const TdxDocumentModelPosition& GetNormalizedStart() const;
  const TdxDocumentModelPosition& GetNormalizedEnd() const;

  TdxDocumentModelPosition& Start() { return FStart; }
  const TdxDocumentModelPosition& Start() const { return FStart; }
  TdxDocumentModelPosition& End() { return FEnd; }
  const TdxDocumentModelPosition& End() const { return FEnd; }

private:
  TdxDocumentModelPosition FStart;
  TdxDocumentModelPosition FEnd;
};

// The base of every run: a slice of its piece table's text buffer in one paragraph.
class TdxRunBase {
public:
  TdxRunBase(TdxParagraphBase* AParagraph, int32_t AStartIndex, int32_t ALength)
      : FParagraph(AParagraph), FStartIndex(AStartIndex), FLength(ALength) {}
  TdxRunBase(const TdxRunBase&) = delete;
  TdxRunBase& operator=(const TdxRunBase&) = delete;
  virtual ~TdxRunBase() = default;

  virtual int32_t CalculateFontIndexCore() = 0;
  virtual bool CanSetLength(int32_t ALength) const { return ALength >= 0; }
  virtual int32_t GetLength() const { return FLength; }
  // A length the run cannot take raises the argument error naming "length".
  virtual void SetLength(int32_t AValue);
  virtual void ResetCachedIndicesCore() { ResetFontCacheIndex(); }
  // The run's own character properties, which its undo item finds again by run index;
  // runs that carry none answer null.
  virtual TdxIndexBasedObject* GetCharacterProperties() { return nullptr; }

  int32_t GetEndIndex() const { return FStartIndex + GetLength() - 1; }
  int32_t GetFontCacheIndex();
  void ResetFontCacheIndex() { FFontCacheIndex = -1; }
  TdxParagraphBase* Paragraph() const { return FParagraph; }
  void SetParagraph(TdxParagraphBase* AValue);
  int32_t StartIndex() const { return FStartIndex; }
  void SetStartIndex(int32_t AValue) { FStartIndex = AValue; }
  TdxCustomPieceTable* GetPieceTable() const;
  int32_t GetRunIndex() const;
  // The run's index, or -1 once it is out of its story (deleted and kept for an undo).
  int32_t FindRunIndex() const;

private:
  int32_t FFontCacheIndex = -1;
  TdxParagraphBase* FParagraph;
  int32_t FStartIndex;
  int32_t FLength;
};

// The runs of one story in log-position order; owns them. Indexes outside the list
// raise the argument error naming "Index".
//
// The list is cut into chunks of ChunkCapacity runs, every chunk full but the last,
// and each chunk is a ring. A run is reached from its index at once; an insertion or
// removal moves runs within one chunk (towards its nearer end) and then passes one
// run on through each later chunk, so an edit near the start of a long story costs
// about what one near its end does.
class TdxRunCollection {
public:
  TdxRunCollection() = default;
  TdxRunCollection(const TdxRunCollection&) = delete;
  TdxRunCollection& operator=(const TdxRunCollection&) = delete;
  ~TdxRunCollection() { Clear(); }

  void Add(std::unique_ptr<TdxRunBase> AItem) { Insert(FCount, std::move(AItem)); }
  void Insert(int32_t AIndex, std::unique_ptr<TdxRunBase> AItem);
  void Delete(int32_t AIndex) { Extract(AIndex); }
  std::unique_ptr<TdxRunBase> Extract(int32_t AIndex);
  void Clear();
  // Searches from the end, where edits usually happen; -1 when absent.
  int32_t IndexOf(const TdxRunBase* AItem) const;
  TdxRunBase* First() const { return FCount == 0 ? nullptr : Slot(0); }
  TdxRunBase* Last() const { return FCount == 0 ? nullptr : Slot(FCount - 1); }
  TdxRunBase* GetItem(int32_t AIndex) const {
    CheckIndex(AIndex, FCount);
    return Slot(AIndex);
  }
  // Hands back the run that held the place.
  std::unique_ptr<TdxRunBase> SetItem(int32_t AIndex, std::unique_ptr<TdxRunBase> AItem);
  int32_t GetCount() const { return FCount; }

private:
  static constexpr int32_t ChunkShift = 10;
  static constexpr int32_t ChunkCapacity = 1 << ChunkShift;
  static constexpr int32_t ChunkMask = ChunkCapacity - 1;

  // The run at offset i of a chunk lies in FSlots[(FHead + i) & ChunkMask]. The slots
  // hold plain pointers, owned by the collection, so that moving runs within a chunk
  // is a plain copy: splitting the runs of a long story moves hundreds per split.
  // A slot without a run holds null.
  struct TChunk {
    TdxRunBase*& At(int32_t AOffset) { return FSlots[(FHead + AOffset) & ChunkMask]; }
    // Puts AItem at AOffset of a chunk holding ASize runs; a full chunk hands back
    // its last run, which belongs at the start of the next chunk.
    TdxRunBase* Insert(int32_t AOffset, int32_t ASize, TdxRunBase* AItem);
    // Takes the run at AOffset out of a chunk holding ASize runs; the free slot is
    // then the chunk's last.
    TdxRunBase* Extract(int32_t AOffset, int32_t ASize);

    int32_t FHead = 0;
    std::array<TdxRunBase*, ChunkCapacity> FSlots{};
  };

  static void CheckIndex(int32_t AIndex, int32_t ACount);
  TdxRunBase*& Slot(int32_t AIndex) const { return FChunks[AIndex >> ChunkShift]->At(AIndex & ChunkMask); }
  int32_t ChunkSize(size_t AChunk) const;

  // All full but the last, which holds up to ChunkCapacity runs and may be empty.
  std::vector<std::unique_ptr<TChunk>> FChunks;
  int32_t FCount = 0;
};

// The base of every paragraph: a consecutive range of runs ending with its mark.
class TdxParagraphBase {
public:
  explicit TdxParagraphBase(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxParagraphBase(const TdxParagraphBase&) = delete;
  TdxParagraphBase& operator=(const TdxParagraphBase&) = delete;
  virtual ~TdxParagraphBase() = default;

  virtual int32_t GetFirstRunIndex() const = 0;
  virtual int32_t GetEndLogPosition() const = 0;
  virtual int32_t GetIndex() const = 0;
  virtual int32_t GetLastRunIndex() const = 0;
  virtual int32_t GetLogPosition() const = 0;
  virtual int32_t GetListLevelIndex() const;
  virtual bool IsInList() const { return false; }
  // The paragraph's own paragraph properties, which its undo item finds again by
  // paragraph index; null until a paragraph kind carries them.
  virtual TdxIndexBasedObject* GetParagraphProperties() { return nullptr; }

  // -1 when the run is not one of this paragraph's.
  int32_t GetRunIndex(const TdxRunBase* ARun) const;
  bool GetIsEmpty() const { return FLength < 2; }
  bool GetIsLast() const;
  int32_t Length() const { return FLength; }
  void SetLength(int32_t AValue) { FLength = AValue; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }

private:
  int32_t FLength = -1;  // with the paragraph mark; -1 until placed
  TdxCustomPieceTable* FPieceTable;
};

// The paragraphs of one story.
class TdxParagraphBaseCollection {
public:
  virtual ~TdxParagraphBaseCollection() = default;
  virtual int32_t GetCount() const = 0;
  virtual TdxParagraphBase* GetItemBase(int32_t AIndex) const = 0;
  virtual void Clear() = 0;
  // The index of the paragraph holding the position, else the complement of the
  // index where one would be inserted.
  virtual int32_t SearchByLogPosition(int32_t ALogPosition) const = 0;
  virtual TdxParagraphBase* GetFirstCore() const = 0;
  virtual TdxParagraphBase* GetLastCore() const = 0;
};

// One story: its runs and paragraphs and the searches between log positions, runs
// and paragraphs. The concrete stories fill in the story-level answers.
class TdxCustomPieceTable {
public:
  TdxCustomPieceTable(TdxCustomDocumentModel* ADocumentModel, TdxContentTypeBase* AContentType)
      : FContentType(AContentType), FDocumentModel(ADocumentModel) {}
  TdxCustomPieceTable(const TdxCustomPieceTable&) = delete;
  TdxCustomPieceTable& operator=(const TdxCustomPieceTable&) = delete;
  virtual ~TdxCustomPieceTable() = default;

  // Makes a piece table of kind T and its runs and paragraphs through the factory
  // slots, which dispatch to T only once T is fully constructed.
  template <class T, class... TArgs>
  static std::unique_ptr<T> Create(TArgs&&... AArgs) {
    auto result = std::make_unique<T>(std::forward<TArgs>(AArgs)...);
    result->CreateContent();
    return result;
  }

  virtual std::unique_ptr<TdxParagraphBaseCollection> CreateParagraphCollection() = 0;
  virtual std::unique_ptr<TdxRunCollection> CreateRuns() { return std::make_unique<TdxRunCollection>(); }
  virtual int32_t GetDocumentStartLogPosition() const = 0;
  // The log position of the story's last character, its final paragraph mark.
  virtual int32_t GetDocumentEndLogPosition() const = 0;
  virtual bool GetIsEmpty() const = 0;
  virtual void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) = 0;
  virtual void Clear();
  virtual bool CanEditRange(int32_t AStart, int32_t AEnd) = 0;
  virtual void ResetParagraphs(int32_t AFrom, int32_t ATo) = 0;
  void ResetParagraphs() { ResetParagraphs(0, GetParagraphCount() - 1); }

  int32_t FindParagraphIndexCore(int32_t ALogPosition) const { return FParagraphs->SearchByLogPosition(ALogPosition); }
  // A position after the story gives the last paragraph; a negative one raises the
  // argument error naming "logPosition".
  int32_t FindParagraphIndex(int32_t ALogPosition, bool AStrictSearch = false) const;
  // The start of the run holding the position, and that run's index; -1 in both when
  // the paragraph has no such run.
  int32_t FindRunStartLogPosition(const TdxParagraphBase* AParagraph, int32_t ALogPosition, int32_t& ARunIndex) const;
  int32_t GetRunLogPosition(int32_t ARunIndex) const;
  int32_t GetRunLogPosition(const TdxRunBase* ARun) const;
  int32_t CalculateRunIndex(const TdxRunBase* ARun, int32_t ADefaultResultWhenNotFound) const;
  // The caller owns the result; its end is start + length - 1.
  std::unique_ptr<TdxRunInfo> FindRunInfo(int32_t ALogPositionStart, int32_t ALength);
  void CalculateRunInfoStart(int32_t ALogPosition, TdxRunInfo& AResult) const;
  void CalculateRunInfoEnd(int32_t ALogPosition, TdxRunInfo& AResult) const;
  int32_t GetParagraphCount() const { return FParagraphs->GetCount(); }

  // Passed to the content type, which tells the document model which story changed.
  void ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex, int32_t AEndRunIndex);
  void ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex, int32_t AEndRunIndex);
  void ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength, TdxSectionPropertyModifierBase& AModifier);
  int32_t LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const;
  bool GetIsMain() const;

  TdxContentTypeBase* ContentType() const { return FContentType; }
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  TdxParagraphBaseCollection* Paragraphs() const { return FParagraphs.get(); }
  TdxRunCollection* Runs() const { return FRuns.get(); }

private:
  void CreateContent();
  // Places APos on the position given, or on the story's end when it lies beyond.
  void CalculateRunInfoPosition(int32_t ALogPosition, TdxDocumentModelPosition& APos) const;

  TdxContentTypeBase* FContentType;
  TdxCustomDocumentModel* FDocumentModel;
  // Declared before the runs, so the runs (which point at their paragraphs) go first.
  std::unique_ptr<TdxParagraphBaseCollection> FParagraphs;
  std::unique_ptr<TdxRunCollection> FRuns;
};

class TdxPositionConverter {
public:
  static TdxDocumentModelPosition ToDocumentModelPosition(TdxCustomPieceTable* APieceTable, int32_t ALogPosition);
  static TdxFormatterPosition ToFormatterPosition(const TdxDocumentModelPosition& APos) {
    return {APos.RunIndex(), APos.GetRunOffset(), 0};
  }
};
