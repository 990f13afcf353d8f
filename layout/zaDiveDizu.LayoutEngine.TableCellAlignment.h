#pragma once

// The vertical alignment of table cell content on a finished page: a cell's text rows
// and nested tables move down within the room between its anchors. The first content
// top seen is kept in the cell, so formatting a page again does not move content twice.

class TdxColumn;
class TdxTableCellViewInfo;

// Every cell of every table piece laid out in AColumn.
void AlignTableCellsVertically(TdxColumn& AColumn);
void AlignTableCellVertically(TdxColumn& AColumn, TdxTableCellViewInfo& ACell);
