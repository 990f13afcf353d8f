#pragma once

// The items of the model's multi-range selection as API ranges in the active story.
// Added ranges are sorted, joined where they touch, cut at table rows and grouped into
// rectangles of whole cells; every check runs before the selection changes, so a
// failing call leaves it as it was. Nested tables count as their outermost cells.

#include "api/zaDiveDizu.NativeApi.h"

#include <vector>

class TdxNativeDocument;
class TdxPieceTable;
class TdxSelection;
class TdxSelectionItem;
class TdxTable;
class TdxTableCell;

class IzaDiveDizuSelectionCollection : public virtual IdxReadOnlyList<IzaDiveDizuDocumentRange> {
public:
  // The index of the last item.
  virtual int32_t Add(const IzaDiveDizuDocumentRange* ARange) = 0;
  virtual void Add(const std::vector<TdxApiRef<IzaDiveDizuDocumentRange>>& ARanges) = 0;
  // Collapses to a caret at the first item's start.
  virtual void Clear() = 0;
  virtual void Delete(int32_t AIndex) = 0;
  virtual void Unselect(const IzaDiveDizuDocumentRange* ARange) = 0;
};

class TdxNativeSelectionCollection : public IzaDiveDizuSelectionCollection {
public:
  // A span of log positions; Start after End for a backward one.
  struct TSpan {
    int32_t Start;
    int32_t End;
    int32_t From() const { return Start < End ? Start : End; }
    int32_t To() const { return Start < End ? End : Start; }
  };
  enum class TSelectionRangeType : uint8_t { Single, Start, Middle, End };

  explicit TdxNativeSelectionCollection(TdxNativeDocument* ADocument) : FDocument(ADocument) {}

  TdxApiRef<IzaDiveDizuDocumentRange> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  int32_t Add(const IzaDiveDizuDocumentRange* ARange) override;
  void Add(const std::vector<TdxApiRef<IzaDiveDizuDocumentRange>>& ARanges) override;
  void Clear() override;
  void Delete(int32_t AIndex) override;
  void Unselect(const IzaDiveDizuDocumentRange* ARange) override;

private:
  using TSpans = std::vector<TSpan>;
  using TGroups = std::vector<TSpans>;

  TdxSelection& Selection() const;
  TdxPieceTable& Story() const;
  TSpan ItemSpan(int32_t AIndex) const;
  TSpans ItemSpans() const;
  TSpan SpanOf(const IzaDiveDizuDocumentRange* ARange) const;
  void Notify() const;
  // The first range taken over by the caret item, the others as new items.
  void AddItem(const TSpan& ASpan);
  void AppendItem(const TSpan& ASpan);

  // ---- grouping ----
  TGroups GetGroupedSortedRanges(TSpans ASpans) const;
  TSpans SplitRanges(const TSpans& ASpans) const;
  TSpans SplitRangesByRow(const TSpans& ASpans) const;
  void SplitRows(const TSpan& ASpan, const TdxTable& ATable, int32_t AFirstRow, int32_t ALastRow, TSpans& AOut) const;
  void SplitRestOfTable(const TSpan& ASpan, const TdxTableCell& AFirst, TSpans& AOut) const;
  std::pair<TdxTableCell*, TdxTableCell*> SpanCells(const TSpan& ASpan) const;

  // ---- cells ----
  bool IsEndOfDocument(int32_t ALogPosition) const;
  TdxTableCell* GetCell(int32_t ALogPosition) const;
  int32_t CellStart(const TdxTableCell& ACell) const;
  bool IsPartiallySelected(const TdxTableCell* ACell, int32_t ALogPosition) const;
  static std::pair<TdxTableCell*, TdxTableCell*> NormalizeCells(TdxTableCell* AFirst, TdxTableCell* ALast);
  TdxTableCell* GetLastSelectedCell(TdxTableCell* AFirst, TdxTableCell* ALast, int32_t AEnd) const;

  // ---- validation ----
  void ValidateSelections(const TGroups& AGroups, bool ASkipCurrentSelection) const;
  void ValidateSelection(const TSpan& ASpan, TSelectionRangeType AKind, bool ASkipCurrentSelection) const;
  void ValidateSelectionCells(const TSpan& ASpan, TSelectionRangeType AKind) const;
  void ValidateCellsWithinSameTable(TdxTableCell* AFirst, TdxTableCell* ALast, int32_t AStart, int32_t AEnd,
                                    TSelectionRangeType AKind) const;
  void ValidateTextAfterTable(const TdxTableCell& AFirst, int32_t AStart) const;
  void ValidateTextBeforeTable(TdxTableCell* ALast, int32_t AEnd) const;

  TdxNativeDocument* FDocument;  // not owned
};
