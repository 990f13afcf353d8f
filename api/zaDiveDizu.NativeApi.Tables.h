/*
 * Declares abstract, reference-counted interfaces through which callers read and change tables;
 * nothing is implemented here. Navigation goes down from the collection to a table, its rows and
 * their cells, and back up through GetRow, GetTable and GetParentCell. Objects come back as
 * counted references, which keep the API object alive but not the model table behind it. Several
 * measures are split into a number and a type that says how to read the number, so the two belong
 * together. Formatting can be reset whole or by a mask built from the option sets at the top.
 */
#pragma once

// The tables of a story: a table's rows, a row's cells, their formatting in the API's
// unit, and the story's collection that inserts and deletes tables. Rows and cells are
// found by their index on each call, so an object follows whatever stands at its index.

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "platform/Platform.EnumSet.h"

#include <functional>

// Declared ahead because tables, rows and cells name each other in their signatures. The two style
// classes appear only behind pointers and counted references, so their definitions are not needed
// to read this header.
class IzaDiveDizuTableCell;
class IzaDiveDizuTableRow;
class IzaDiveDizuTableCellStyle;
class IzaDiveDizuTableStyle;

// The values run from 0 to 19 without a gap and match the size 20 given to the set below; a new
// option needs the next number and a larger size. UseBorders is a value of its own, apart from the
// six single border options 11 to 16.
enum class TzaDiveDizuUsedTableFormattingOption : uint8_t {
  UseLeftPadding = 0, UseRightPadding = 1, UseTopPadding = 2, UseBottomPadding = 3, UseCellSpacing = 4,
  UseTableIndent = 5, UseTableLayout = 6, UseTableLook = 7, UsePreferredWidth = 8, UseTableStyleColBandSize = 9,
  UseTableStyleRowBandSize = 10, UseLeftBorder = 11, UseRightBorder = 12, UseTopBorder = 13, UseBottomBorder = 14,
  UseInsideHorizontalBorder = 15, UseInsideVerticalBorder = 16, UseBackgroundColor = 17, UseTableAlignment = 18,
  UseBorders = 19
};
using TzaDiveDizuUsedTableFormattingOptions = TdxEnumSet<TzaDiveDizuUsedTableFormattingOption, 20>;

// Sixteen values, 0 to 15, matching the size of the set below. The numbers do not line up with the
// table options: UseLeftPadding is 2 here and 0 there, so a mask of one kind must not be converted
// to the other by number.
enum class TzaDiveDizuUsedTableCellFormattingOption : uint8_t {
  UsePreferredWidth = 0, UseNoWrap = 1, UseLeftPadding = 2, UseRightPadding = 3, UseTopPadding = 4,
  UseBottomPadding = 5, UseVerticalAlignment = 6, UseLeftBorder = 7, UseRightBorder = 8, UseTopBorder = 9,
  UseBottomBorder = 10, UseInsideHorizontalBorder = 11, UseInsideVerticalBorder = 12, UseTopLeftDiagonalBorder = 13,
  UseTopRightDiagonalBorder = 14, UseBackgroundColor = 15
};
using TzaDiveDizuUsedTableCellFormattingOptions = TdxEnumSet<TzaDiveDizuUsedTableCellFormattingOption, 16>;

enum class TzaDiveDizuTableCellVerticalAlignment : uint8_t { Top = 0, Center = 1, Bottom = 2 };

// The first 27 of the model's border line styles, same values.
enum class TzaDiveDizuTableBorderLineStyle : uint8_t {
  // Conversion to and from the model by number holds for 0 to 26 only. A model style beyond Inset
  // has no name here, and inserting a value in the middle would shift the meaning of the ones
  // after it.
  Nil = 0, None = 1, Single = 2, Thick = 3, Double = 4, Dotted = 5, Dashed = 6, DotDash = 7, DotDotDash = 8,
  Triple = 9, ThinThickSmallGap = 10, ThickThinSmallGap = 11, ThinThickThinSmallGap = 12, ThinThickMediumGap = 13,
  ThickThinMediumGap = 14, ThinThickThinMediumGap = 15, ThinThickLargeGap = 16, ThickThinLargeGap = 17,
  ThinThickThinLargeGap = 18, Wave = 19, DoubleWave = 20, DashSmallGap = 21, DashDotStroked = 22, ThreeDEmboss = 23,
  ThreeDEngrave = 24, Outset = 25, Inset = 26
};

// The base is inherited virtually so that a class implementing this and a derived border interface
// still has one reference count, not two.
class IzaDiveDizuTableBorder : public virtual IzaDiveDizuInterface {
public:
  virtual TdxAlphaColor GetLineColor() const = 0;
  virtual TzaDiveDizuTableBorderLineStyle GetLineStyle() const = 0;
  // Points.
  virtual float GetLineThickness() const = 0;
  virtual void SetLineColor(TdxAlphaColor AValue) = 0;
  virtual void SetLineStyle(TzaDiveDizuTableBorderLineStyle AValue) = 0;
  // Stored as the nearest whole model unit.
  virtual void SetLineThickness(float AValue) = 0;
};
// Adds no member. The separate type lets signatures tell a cell's border from a table's, while
// code written for a table border accepts both.
class IzaDiveDizuTableCellBorder : public virtual IzaDiveDizuTableBorder {};

// Has the two inside borders besides the four outer sides. The cell's version below offers the
// outer sides only, so the inside and diagonal borders named in the cell options cannot be reached
// through it.
class IzaDiveDizuTableBorders : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetBottom() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetInsideHorizontalBorder() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetInsideVerticalBorder() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetLeft() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetRight() = 0;
  virtual TdxApiRef<IzaDiveDizuTableBorder> GetTop() = 0;
};

class IzaDiveDizuTableCellBorders : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetBottom() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetLeft() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetRight() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorder> GetTop() = 0;
};

// FiftiethsOfPercent counts in steps of 0.02 percent: 5000 is the full width, 2500 is half and 50
// is one percent.
enum class TzaDiveDizuWidthType : uint8_t { None = 0, Auto = 1, FiftiethsOfPercent = 2, Fixed = 3 };
// Zero means AtLeast here but None in the width type, so a zeroed value does not mean "automatic"
// in either of them.
enum class TzaDiveDizuHeightType : uint8_t { AtLeast = 0, Auto = 1, Exact = 2 };

// Removing several columns should run from the highest index down: after Delete(1) the former
// column 2 stands at 1, and a loop that counts upwards would step over it.
class IzaDiveDizuTableCellCollection : public virtual IdxReadOnlyList<IzaDiveDizuTableCell> {
public:
  // None without cells.
  virtual TdxApiRef<IzaDiveDizuTableCell> GetFirst() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> GetLast() = 0;
  // A whole column, in every row; none without cells.
  virtual TdxApiRef<IzaDiveDizuTableCell> Append() = 0;
  // Indexes outside the row do nothing (the inserts answer none).
  virtual void Delete(int32_t AColumnIndex) = 0;
  // Test the result before using it: a bad index shows up as an empty reference, not as an
  // exception.
  virtual TdxApiRef<IzaDiveDizuTableCell> InsertBefore(int32_t AColumnIndex) = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> InsertAfter(int32_t AColumnIndex) = 0;
};

// Emptying a table row by row ends with the table itself. With three rows, the first two Delete
// calls remove rows and the third removes the table, after which Validate on its object raises.
class IzaDiveDizuTableRowCollection : public virtual IdxReadOnlyList<IzaDiveDizuTableRow> {
public:
  virtual TdxApiRef<IzaDiveDizuTableRow> GetFirst() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> GetLast() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> Append() = 0;
  // Deleting the only row deletes the table.
  virtual void Delete(int32_t ARowIndex) = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> InsertBefore(int32_t ARowIndex) = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> InsertAfter(int32_t ARowIndex) = 0;
};

class IzaDiveDizuTable : public virtual IzaDiveDizuInterface {
public:
  using TCellProcessor = std::function<void(IzaDiveDizuTableCell&, int32_t ARowIndex, int32_t ACellIndex)>;
  using TRowProcessor = std::function<void(IzaDiveDizuTableRow&, int32_t ARowIndex)>;

  virtual TdxApiRef<IzaDiveDizuTableBorders> GetBorders() = 0;
  virtual float GetBottomPadding() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> GetFirstRow() = 0;
  virtual float GetIndent() = 0;
  // Row first, then column, as in Cell. Both are plain integers, so swapped arguments compile
  // without a warning.
  virtual TdxApiRef<IzaDiveDizuTableCell> GetItem(int32_t ARow, int32_t AColumn) = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> GetLastRow() = 0;
  virtual float GetLeftPadding() = 0;
  virtual int32_t GetNestingLevel() = 0;
  // Empty when there is no such cell, as for a table that lies in no other table; test it before
  // going up a level.
  virtual TdxApiRef<IzaDiveDizuTableCell> GetParentCell() = 0;
  // In the API's unit for Fixed, the stored number otherwise.
  virtual float GetPreferredWidth() = 0;
  // Read this along with GetPreferredWidth, because the number alone is ambiguous. Only Fixed is
  // converted to the API's unit, so a caller that converts units itself must leave the other types
  // alone.
  virtual TzaDiveDizuWidthType GetPreferredWidthType() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() = 0;
  virtual float GetRightPadding() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRowCollection> GetRows() = 0;
  virtual TdxApiRef<IzaDiveDizuTableStyle> GetStyle() = 0;
  virtual TzaDiveDizuTableRowAlignment GetTableAlignment() = 0;
  virtual TdxAlphaColor GetTableBackgroundColor() = 0;
  virtual float GetTableCellSpacing() = 0;
  virtual TzaDiveDizuTableLayoutType GetTableLayout() = 0;
  virtual TzaDiveDizuTableLookTypes GetTableLook() = 0;
  virtual float GetTopPadding() = 0;
  virtual void SetBottomPadding(float AValue) = 0;
  virtual void SetIndent(float AValue) = 0;
  virtual void SetLeftPadding(float AValue) = 0;
  virtual void SetPreferredWidth(float AValue) = 0;
  virtual void SetPreferredWidthType(TzaDiveDizuWidthType AValue) = 0;
  virtual void SetRightPadding(float AValue) = 0;
  // A style of this document's collection; anything else raises the argument error.
  virtual void SetStyle(const IzaDiveDizuTableStyle* AValue) = 0;
  virtual void SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) = 0;
  // The table and every cell, one undo step.
  virtual void SetTableBackgroundColor(TdxAlphaColor AValue) = 0;
  virtual void SetTableCellSpacing(float AValue) = 0;
  virtual void SetTableLayout(TzaDiveDizuTableLayoutType AValue) = 0;
  virtual void SetTableLook(const TzaDiveDizuTableLookTypes& AValue) = 0;
  virtual void SetTopPadding(float AValue) = 0;
  // The first Begin opens one document update, the last End closes it.
  virtual void BeginUpdate() = 0;
  // Needs one call for each BeginUpdate. With nested pairs the document update stays open until
  // the outermost End: after Begin, Begin, End it is still open. Code that can raise in between
  // must still reach this call.
  virtual void EndUpdate() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> Cell(int32_t ARow, int32_t AColumn) = 0;
  // Raises "Error: using deleted table" once the model table is gone.
  virtual void Validate() = 0;
  // Cell objects fetched before the merge are found by index, so they may stand for other cells
  // afterwards; fetch them again.
  virtual void MergeCells(const IzaDiveDizuTableCell* AMergeFrom, const IzaDiveDizuTableCell* AMergeTo) = 0;
  // Passing both values avoids a moment between two calls in which the new number is read under
  // the old type. A 2500 meant as fiftieths of a percent would otherwise count as 2500 units while
  // the type is still Fixed.
  virtual void SetPreferredWidth(float AWidth, TzaDiveDizuWidthType AWidthType) = 0;
  // The processor receives a plain reference, not a counted one. To keep a cell after the
  // processor returns, wrap its address with MakeApiRef.
  virtual void ForEachCell(const TCellProcessor& ACellProcessor) = 0;
  virtual void ForEachRow(const TRowProcessor& ARowProcessor) = 0;
  virtual void Reset() = 0;
  virtual void Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) = 0;
};

class IzaDiveDizuTableRow : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuTableCellCollection> GetCells() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> GetFirstCell() = 0;
  // Counts whole grid columns beside the row's cells, not a measure in the API's unit. When the
  // row starts after skipped grid columns, cell 0 does not stand in grid column 0.
  virtual int32_t GetGridAfter() = 0;
  virtual int32_t GetGridBefore() = 0;
  virtual float GetHeight() = 0;
  virtual TzaDiveDizuHeightType GetHeightType() = 0;
  virtual int32_t GetIndex() = 0;
  virtual bool GetIsFirst() = 0;
  virtual bool GetIsLast() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> GetItem(int32_t AColumn) = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> GetLastCell() = 0;
  virtual int32_t GetNestingLevel() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> GetNext() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> GetPrevious() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() = 0;
  virtual TdxApiRef<IzaDiveDizuTable> GetTable() = 0;
  virtual TzaDiveDizuTableRowAlignment GetTableRowAlignment() = 0;
  virtual void SetHeight(float AValue) = 0;
  virtual void SetHeightType(TzaDiveDizuHeightType AValue) = 0;
  virtual void SetTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) = 0;
  // As the table's Rows.Delete(Index).
  virtual void Delete() = 0;
};

class IzaDiveDizuTableCell : public virtual IzaDiveDizuInterface {
public:
  virtual TdxAlphaColor GetBackgroundColor() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCellBorders> GetBorders() = 0;
  virtual float GetBottomPadding() = 0;
  // A spanning cell takes one index in its row but several grid columns. If cell 0 spans three,
  // cell 1 begins at grid column 3, so indexes of different rows need not lie above each other.
  virtual int32_t GetColumnSpan() = 0;
  // Without the cell's final mark.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetContentRange() = 0;
  virtual float GetHeight() = 0;
  virtual TzaDiveDizuHeightType GetHeightType() = 0;
  virtual int32_t GetIndex() = 0;
  virtual float GetLeftPadding() = 0;
  virtual int32_t GetNestingLevel() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> GetNext() = 0;
  virtual float GetPreferredWidth() = 0;
  virtual TzaDiveDizuWidthType GetPreferredWidthType() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCell> GetPrevious() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() = 0;
  virtual float GetRightPadding() = 0;
  virtual TdxApiRef<IzaDiveDizuTableRow> GetRow() = 0;
  // The style of the document's cell styles that the cell refers to.
  virtual TdxApiRef<IzaDiveDizuTableCellStyle> GetStyle() = 0;
  virtual TdxApiRef<IzaDiveDizuTable> GetTable() = 0;
  virtual float GetTopPadding() = 0;
  virtual TzaDiveDizuTableCellVerticalAlignment GetVerticalAlignment() = 0;
  // Phrased positively, while the cell option is called UseNoWrap; do not carry a value from one
  // to the other without minding the opposite sense.
  virtual bool GetWordWrap() = 0;
  virtual void SetBackgroundColor(TdxAlphaColor AValue) = 0;
  virtual void SetBottomPadding(float AValue) = 0;
  virtual void SetHeight(float AValue) = 0;
  virtual void SetHeightType(TzaDiveDizuHeightType AValue) = 0;
  virtual void SetLeftPadding(float AValue) = 0;
  virtual void SetPreferredWidth(float AValue) = 0;
  virtual void SetPreferredWidthType(TzaDiveDizuWidthType AValue) = 0;
  virtual void SetRightPadding(float AValue) = 0;
  // None or a style the document's cell styles lack raises, changing nothing.
  virtual void SetStyle(const IzaDiveDizuTableCellStyle* AValue) = 0;
  virtual void SetTopPadding(float AValue) = 0;
  virtual void SetVerticalAlignment(TzaDiveDizuTableCellVerticalAlignment AValue) = 0;
  virtual void SetWordWrap(bool AValue) = 0;
  // Rows come first: Split(1, 3) asks for one row of three columns, Split(3, 1) for three rows of
  // one.
  virtual void Split(int32_t ARowCount, int32_t AColumnCount) = 0;
  virtual void Delete() = 0;
};

class IzaDiveDizuReadOnlyTableCollection : public virtual IdxReadOnlyList<IzaDiveDizuTable> {
public:
  // A snapshot of the tables wholly inside the range.
  virtual TdxApiRef<IzaDiveDizuReadOnlyTableCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
  // Empty when the position lies in no table cell, so test the result before using it.
  virtual TdxApiRef<IzaDiveDizuTableCell> GetTableCell(const IzaDiveDizuDocumentPosition* APos) = 0;
};

class IzaDiveDizuTableCollection : public virtual IzaDiveDizuReadOnlyTableCollection {
public:
  virtual TdxApiRef<IzaDiveDizuTable> GetFirst() = 0;
  virtual TdxApiRef<IzaDiveDizuTable> GetLast() = 0;
  // One undo step; right after a table of the same level the two are joined.
  virtual TdxApiRef<IzaDiveDizuTable> Add(const IzaDiveDizuDocumentPosition* APos, int32_t ARowCount,
                                          int32_t AColumnCount,
                                          TzaDiveDizuAutoFitBehaviorType AAutoFitBehavior =
                                              TzaDiveDizuAutoFitBehaviorType::AutoFitToContents,
                                          int32_t AFixedColumnWidths = INT32_MIN) = 0;
  // Indexes shift on removal: after Delete(1) the table that was at 2 is at 1, so a number taken
  // from IndexOf earlier no longer names the same table.
  virtual void Delete(int32_t ATableIndex) = 0;
  virtual void Remove(const IzaDiveDizuTable* ATable) = 0;
  virtual int32_t IndexOf(const IzaDiveDizuTable* ATable) = 0;
};
