#pragma once

// Format-neutral helpers the readers and writers share: building tables while a
// reader walks rows and cells (with row spans turned into vertically merged cells),
// what a writer needs to know about an existing table, inserting the runs of an
// imported field, the text of a phonetic guide's field code, stripping characters
// XML text must not hold, and the frame a writer writes for a paragraph.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxCustomDocumentModel;
class TdxField;
class TdxFrameProperties;
class TdxHyperlinkInfo;
class TdxImportFieldInfo;
class TdxInputPosition;
class TdxPieceTable;
class TdxSimpleParagraph;

struct TdxVerticalMergeCellProperties {
  int32_t RowSpan = 1;
  // The bottom border that applies to the merged cell; none when unknown.
  std::optional<TdxBorderInfo> ActualBottomBorder;
};

class TdxVerticalMergeCellsCollection {
public:
  void Add(const TdxTableCell* ACell, TdxVerticalMergeCellProperties AProperties) {
    FItems[ACell] = std::move(AProperties);
  }
  // 1 for a cell not recorded.
  int32_t GetRowSpan(const TdxTableCell* ACell) const { return GetMergedCellProperties(ACell).RowSpan; }
  // Row span 1 and no border for a cell not recorded.
  TdxVerticalMergeCellProperties GetMergedCellProperties(const TdxTableCell* ACell) const;
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }

private:
  std::unordered_map<const TdxTableCell*, TdxVerticalMergeCellProperties> FItems;
};

// What a writer needs to know about a table.
class TdxTableInfo {
public:
  explicit TdxTableInfo(TdxTable* ATable);
  TdxTableInfo(const TdxTableInfo&) = delete;
  TdxTableInfo& operator=(const TdxTableInfo&) = delete;
  virtual ~TdxTableInfo() = default;

  virtual TdxTableGridIntervalList GetTableGridIntervals() const;
  virtual TdxTableGrid GetTableGrid(int32_t APercentBaseWidth) const;
  // Page width minus the left and right margins of the section holding the table's
  // first paragraph.
  virtual int32_t GetParentSectionWidth() const;

  // 0 for a top-level table.
  static int32_t GetNestingLevel(const TdxTable& ATable);
  TdxTable* GetRootTable() const { return GetParentTable(0); }
  // The ancestor at that nesting level; the table itself for a level not below its own.
  TdxTable* GetParentTable(int32_t ANestingLevel) const;
  TdxVerticalMergeCellProperties GetMergedCellProperties(const TdxTableCell* ACell) const {
    return FVerticalMergedCellsInTable->GetMergedCellProperties(ACell);
  }
  TdxCustomDocumentModel* GetDocumentModel() const { return FTable->GetDocumentModel(); }
  TdxTable* Table() const { return FTable; }
  int32_t NestedLevel() const { return FNestedLevel; }
  const TdxVerticalMergeCellsCollection& VerticalMergedCellsInTable() const { return *FVerticalMergedCellsInTable; }

private:
  void CollectVerticalMerges();

  TdxTable* FTable;
  int32_t FNestedLevel;
  std::unique_ptr<TdxVerticalMergeCellsCollection> FVerticalMergedCellsInTable;
};

// The span bookkeeping of a table being read: for each grid column seen so far, the
// rows the cell starting there still spans (0 for the further columns it covers).
class TdxImportedTableInfo : public TdxTableInfo {
public:
  // Column spans from a file are bounded before the span list grows, so a "colspan"
  // of two thousand million cannot allocate gigabytes.
  static constexpr int32_t MaxColumnSpan = 1000;
  static int32_t BoundColumnSpan(int32_t AColumnSpan) { return std::clamp(AColumnSpan, 1, MaxColumnSpan); }

  using TdxTableInfo::TdxTableInfo;

  // Returns the last column the cell covers; the next cell goes after it.
  virtual int32_t AddCellToSpanCollection(int32_t ARowSpan, int32_t AColumnSpan);
  virtual void ExpandSpanCollection(int32_t ARowSpan, int32_t AColumnSpan);
  virtual int32_t AddCellToSpanCollectionCore(int32_t AColumnIndex, int32_t ARowSpan, int32_t AColumnSpan);

  std::vector<int32_t>& CellsRowSpanCollection() { return FCellsRowSpanCollection; }
  const std::vector<int32_t>& CellsRowSpanCollection() const { return FCellsRowSpanCollection; }
  int32_t ColumnIndex() const { return FColumnIndex; }
  void SetColumnIndex(int32_t AValue) { FColumnIndex = AValue; }
  int32_t SpanCount() const { return static_cast<int32_t>(FCellsRowSpanCollection.size()); }

private:
  std::vector<int32_t> FCellsRowSpanCollection;
  int32_t FColumnIndex = 0;
};

// Builds the tables of one story during one import. A reader derives from it to make
// its own table infos and the cells covered by vertical merges.
class TdxTablesImportHelper {
public:
  explicit TdxTablesImportHelper(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxTablesImportHelper(const TdxTablesImportHelper&) = delete;
  TdxTablesImportHelper& operator=(const TdxTablesImportHelper&) = delete;
  virtual ~TdxTablesImportHelper();

  virtual TdxImportedTableInfo* GetTopLevelTableInfo() const { return FTopLevelTableInfo; }

  bool GetTablesAllowed() const;
  TdxTable* CreateTable(TdxTableCell* AParentCell);
  TdxTable* GetTable() const { return FTableStack.empty() ? nullptr : FTableStack.back()->Table(); }
  TdxImportedTableInfo* GetTableInfo() const { return FTableStack.empty() ? nullptr : FTableStack.back().get(); }
  int32_t GetTableStackCount() const { return static_cast<int32_t>(FTableStack.size()); }
  bool GetIsInTable() const { return !FTableStack.empty(); }
  TdxPieceTable* PieceTable() const { return FPieceTable; }

  TdxTableRow* CreateNewRow();
  TdxTableRow* CreateNewRowOrGetLastEmpty();
  bool IsEmptyLastRow() const;
  void RemoveEmptyRow();
  int32_t AddCellToSpanCollection(int32_t ARowSpan, int32_t AColumnSpan) {
    return GetTableInfo()->AddCellToSpanCollection(ARowSpan, AColumnSpan);
  }
  void ExpandSpanCollection(int32_t ARowSpan, int32_t AColumnSpan) {
    GetTableInfo()->ExpandSpanCollection(ARowSpan, AColumnSpan);
  }
  virtual void UpdateFirstRowSpanCollection(int32_t ARowSpan, int32_t AColumnSpan);
  virtual int32_t FindStartParagraphIndexForCell(int32_t AInputPositionParagraphIndex) const;
  virtual void InitializeTableCell(TdxTableCell* ACell, int32_t AStartParagraphIndex, int32_t AEndParagraphIndex);
  virtual void FinalizeTableCreation();
  // Called at the start of the row and covered-cell operations; tests nothing here.
  virtual void TablesCapabilityCheck() {}

protected:
  virtual std::unique_ptr<TdxImportedTableInfo> CreateTableInfo(TdxTable* ATable) = 0;
  // The reader adds a new cell to the row, holding one empty paragraph at the
  // current input position.
  virtual TdxTableCell* CreateCoveredCellWithEmptyParagraph(TdxTableRow& ARow) = 0;
  virtual int32_t CreateCoveredInVerticalMergeCell(int32_t AIndex);
  virtual void CloseUnclosedLastRowLastCell(TdxTable& ATable, int32_t AParagraphIndex);
  virtual void RemoveEmptyRows(TdxTable& ATable);
  virtual void MoveNextRow() { GetTableInfo()->SetColumnIndex(0); }
  virtual void PostProcessTableCells();
  virtual void FixBrokenCells(TdxTable& ATable);

  int32_t CreateCoveredInVerticalMergeCells(int32_t AIndex);
  void InsertCoveredByVerticalMergingCellsInRow();

private:
  void ProcessLastCellInRow(int32_t AColumnSpan);
  int32_t ProcessUnCoveredCell(int32_t AColumnSpan);
  void RemoveTableFromStory(TdxTable& ATable);

  TdxPieceTable* FPieceTable;
  std::vector<std::unique_ptr<TdxImportedTableInfo>> FTableStack;
  TdxImportedTableInfo* FTopLevelTableInfo = nullptr;
};

// Inserts the three marks of an imported field and hands the field to the story.
class TdxImportFieldHelper {
public:
  explicit TdxImportFieldHelper(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}

  void ProcessFieldBegin(TdxImportFieldInfo& AFieldInfo, TdxInputPosition& APosition);
  void ProcessFieldSeparator(TdxImportFieldInfo& AFieldInfo, TdxInputPosition& APosition);
  // A field read without a separator gets its code end here, so its result is empty.
  TdxField* ProcessFieldEnd(TdxImportFieldInfo& AFieldInfo, TdxInputPosition& APosition);
  void InsertHyperlinkInstruction(const TdxHyperlinkInfo& AHyperlinkInfo, TdxInputPosition& APosition);

private:
  TdxPieceTable* FPieceTable;
};

// A phonetic guide kept as an EQ field's code ("EQ \* jc2 \* hps10 \o\ad(\s\up 9(guide),base)"):
// such a field has no result, its base text stands only in its code.
struct TdxEqPhoneticGuide {
  std::u16string Guide;
  std::u16string Base;
  size_t BaseStart = 0;  // where the base text starts in the code
};
// The guide of an EQ code that overstrikes one base text with one raised guide; none
// for any other code.
std::optional<TdxEqPhoneticGuide> ParseEqPhoneticGuide(std::u16string_view ACode);

// What a writer writes for a character its format cannot hold as text (a control character
// the format reads as structure, one XML forbids): this one stand-in, as for a lone
// surrogate, so that the text keeps the character's place and gains no structure.
inline constexpr char16_t UnwritableCharacterStandIn = u'\uFFFD';
// AText with the stand-in for every character AHoldable refuses.
TdxString ReplaceUnwritableCharacters(std::u16string_view AText, bool (*AHoldable)(char16_t));

class TdxXmlTextHelper {
public:
  TdxXmlTextHelper() = delete;
  // Tab, line feed and carriage return are no text either: the writers give them elements.
  static bool IsLegalXmlChar(char16_t ACh) { return ACh >= u' ' && ACh != u'\uFFFE' && ACh != u'\uFFFF'; }
  // The stand-in for every illegal character.
  static TdxString ReplaceIllegalXmlCharacters(std::u16string_view AText) {
    return ReplaceUnwritableCharacters(AText, IsLegalXmlChar);
  }
};

class TdxParagraphFrameExportHelper {
public:
  TdxParagraphFrameExportHelper() = delete;
  // The paragraph's own frame values when they make a frame or a drop cap; none for
  // values that make neither (the default item, or values cancelling a style's frame):
  // other readers take any frame keyword or attribute for a frame.
  static const TdxFrameProperties* FrameToExport(const TdxSimpleParagraph& AParagraph);
};
