#pragma once

// The walk over one laid-out page that every exporter shares: painters, the printing
// exporter and the detail-row builder. It fixes the order of the elements, the clip in
// force, the row and table cell being exported, the story whose text the boxes show and
// the background colours laid down so far; what an element becomes is the descendant's
// business, so every box operation here does nothing.
//
// Order on a page: for the header, the footer and then the main text in turn, the
// story's background floating objects, its areas, its other floating objects by
// z-order and its paragraph frames. In a column: frames outside cells, table
// backgrounds, frames inside cells, rows, then table borders and cells.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TdxCustomDocumentModel;
class TdxCustomPieceTable;
class TdxFloatingObjectAnchorRun;
class TdxParagraphFrameBox;

// The page's wrapping floating objects, then those in front of the text, by ascending z-order.
std::vector<TdxFloatingObjectBox*> GetSortedNonBackgroundFloatingObjects(const TdxPage& APage);
class TdxPictureFloatingObjectContent;
class TdxShape;
class TdxTableCellViewInfo;
class TdxTextBoxFloatingObjectContent;

// The colours laid down under one stretch of content (a column, a text box), so that
// automatic text colours can be chosen against what lies beneath them.
class TdxBackgroundLayer {
public:
  struct TdxBackgroundItem {
    TdxAlphaColor Color;
    TdxRect Bounds;
  };

  void Add(TdxAlphaColor AColor, const TdxRect& ABounds);
  // The latest item meeting ABounds; none when nothing of the layer does.
  const TdxBackgroundItem* Find(const TdxRect& ABounds) const;

private:
  std::vector<TdxBackgroundItem> FBackgroundItems;
  // The union of the items; empty while there are none.
  TdxRect FLayerBounds;
};

class TdxDocumentLayoutExporter : public IdxDocumentLayoutExporter {
public:
  explicit TdxDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel);
  ~TdxDocumentLayoutExporter() override;
  TdxDocumentLayoutExporter(const TdxDocumentLayoutExporter&) = delete;
  TdxDocumentLayoutExporter& operator=(const TdxDocumentLayoutExporter&) = delete;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  // The story whose boxes are being exported: the main one unless another is active.
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  TdxRow* CurrentRow() const { return FCurrentRow.Get(); }
  TdxTableCellViewInfo* CurrentCell() const { return FCurrentCell; }
  TdxAlphaColor CurrentCellBackColor() const { return FCurrentCellBackColor; }
  // Layout height under which screen exporters draw text as placeholders.
  int32_t MinReadableTextHeight() const { return FMinReadableTextHeight; }
  void SetMinReadableTextHeight(int32_t AValue) { FMinReadableTextHeight = AValue; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool AValue) { FReadOnly = AValue; }
  virtual bool GetShowWhitespace() const { return FShowWhitespace; }
  virtual void SetShowWhitespace(bool AValue) { FShowWhitespace = AValue; }

  // ---- clipping ----------------------------------------------------------------
  // No clip at all: left and top at minus infinity, right and bottom at infinity.
  static TdxRectF InfiniteClipBounds();
  static bool IsInfinite(const TdxRectF& ABounds);
  // The overlap of two rectangles; the null rectangle when they do not overlap.
  static TdxRectF Intersect(const TdxRectF& A, const TdxRectF& B);
  virtual TdxRectF GetClipBounds() const { return FClipBounds; }
  virtual void SetClipBounds(const TdxRectF& AValue) { FClipBounds = AValue; }
  // AOld receives the clip in force; the new one is AClipBounds within it.
  void ApplyClipBounds(const TdxRectF& AClipBounds, TdxRectF& AOld);
  virtual void RestoreClipBounds(const TdxRectF& AClipBounds) { RestoreClipBoundsCore(AClipBounds); }
  virtual TdxRectF IntersectClipBounds(const TdxRectF& AOld, const TdxRectF& ANew) const;
  // The clip in force, cut at the bottom of the header's or footer's content.
  TdxRectF CalculateHeaderFooterClipBounds(const TdxRectF& AContentBounds) const;

  // ---- background colours ------------------------------------------------------
  void PushBackgroundLayer();
  void PopBackgroundLayer();
  void SetBackColor(TdxAlphaColor AColor, const TdxRect& ABounds);
  // From the top layer down, the latest colour laid under ABounds; empty for none.
  TdxAlphaColor GetBackColor(const TdxRect& ABounds) const;
  // The current cell's colour unless it is transparent or empty, else GetBackColor.
  TdxAlphaColor GetActualBackColor(const TdxRect& ABounds) const;

  // ABox's text, read from the active story.
  std::u16string GetBoxText(const TdxBox& ABox) const;
  // The character lines' index of ARow's boxes: a list number first, then the boxes.
  static TdxBox* GetCharacterLineBoxByIndex(TdxRow& ARow, int32_t AIndex);
  // The pen of an object's outline in layout units: with room between the bounds and
  // the content at least 1; with none, 0 for a coloured outline set 0 wide, else -1 (none).
  int32_t GetShapeOutlinePenWidth(TdxFloatingObjectAnchorRun& ARun, const TdxFloatingObjectBox& ABox) const;

  // ---- bounds --------------------------------------------------------------------
  virtual TdxRect GetDrawingBounds(const TdxRect& ABounds) const { return ABounds; }
  virtual bool IsValidBounds(const TdxRect&) const { return true; }
  virtual void FinishExport() {}

  // ---- the walk ------------------------------------------------------------------
  void ExportPage(TdxPage& APage) override;
  // Only runs AAction: the caller decides the order of the page's elements itself.
  virtual void ExportPage(TdxPage& APage, const std::function<void()>& AAction);
  virtual void ExportPageHeader(TdxPage& APage);
  virtual void ExportPageFooter(TdxPage& APage);
  virtual void ExportPageMainAreas(TdxPage& APage);
  // The page's footnotes and endnotes, each area with its separator line.
  void ExportPageNotes(TdxPage& APage);
  void ExportPageArea(TdxPageArea& AArea) override;
  void ExportColumn(TdxColumn& AColumn) override;
  void ExportRow(TdxRow& ARow) override;
  // Simple rows belong to the simple view's own painter.
  void ExportSimpleRow(TdxSimpleRow& ARow) override;
  void ExportFloatingObjectBox(TdxFloatingObjectBox& ABox) override;
  void ExportParagraphFrameBox(TdxParagraphFrameBox& ABox) override;
  // The page of a frame's or text box's own layout, under APageClipBounds.
  void ExportParagraphFramePage(TdxPage& APage, const TdxRectF& APageClipBounds, bool AExportContent);
  // The page of a text box's own layout: AStory's rows and the objects anchored in them, boxes
  // nested in the box among them.
  void ExportTextBoxPage(TdxPage& APage, TdxCustomPieceTable* AStory);

  // ---- what descendants turn into output: nothing here -------------------------
  void ExportTextBox(TdxTextBox&) override {}
  void ExportSpecialTextBox(TdxSpecialTextBox&) override {}
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox&) override {}
  void ExportHyphenBox(TdxHyphenBox&) override {}
  void ExportInlinePictureBox(TdxInlinePictureBox&) override {}
  void ExportSpaceBox(TdxBox&) override {}
  void ExportTabSpaceBox(TdxTabSpaceBox&) override {}
  void ExportLineBreakBox(TdxLineBreakBox&) override {}
  void ExportParagraphMarkBox(TdxParagraphMarkBox&) override {}
  void ExportSectionMarkBox(TdxSectionMarkBox&) override {}
  void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportStrikeoutBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportErrorBox(TdxErrorBox&) override {}
  void ExportBookmarkStartBox(TdxBookmarkStartBox&) override {}
  void ExportBookmarkEndBox(TdxBookmarkEndBox&) override {}
  void ExportCustomMarkBox(TdxCustomMarkBox&) override {}
  void ExportSeparatorBox(TdxSeparatorBox&) override {}
  void ExportPageBreakBox(TdxPageBreakBox&) override {}
  void ExportColumnBreakBox(TdxColumnBreakBox&) override {}
  void ExportNumberingListBox(TdxNumberingListBox&) override {}
  void ExportLineNumberBox(TdxLineNumberBox&) override {}
  void ExportTableBorder(TdxTableBorderViewInfoBase&, const TdxRect&) override {}
  void ExportTableBorderCorner(TdxCornerViewInfoBase&, int32_t, int32_t) override {}
  void ExportTableCell(TdxTableCellViewInfo&) override {}
  void ExportTableRow(TdxTableRowViewInfoBase&) override {}
  virtual void ExportHighlightArea(const TdxHighlightArea&) {}
  virtual void ExportFloatingObjectShape(TdxFloatingObjectBox&, TdxShape&) {}
  virtual void ExportFloatingObjectPicture(TdxFloatingObjectBox&, TdxPictureFloatingObjectContent&) {}
  virtual void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent&, TdxDocumentLayout&) {}
  virtual void ExportParagraphFrameShape(TdxParagraphFrameBox&) {}
  virtual void ExportParagraphFrameTextBox(TdxParagraphFrameBox&, TdxDocumentLayout&) {}
  // The line between the text and its notes, a filled rectangle.
  virtual void ExportNoteSeparator(const TdxRect&) {}
  bool IsAnchorVisible(const TdxTableCellVerticalAnchor&) override { return true; }
  bool IsTableRowVisible(const TdxTableRowViewInfoBase&) override { return true; }

protected:
  TdxCustomPieceTable* MainPieceTable() const;
  void SetPieceTable(TdxCustomPieceTable* AValue) { FPieceTable = AValue; }
  const TdxRectF& ColumnClipBounds() const { return FColumnClipBounds; }

  virtual void ApplyClipBoundsCore(const TdxRectF& AClipBounds) { SetClipBounds(AClipBounds); }
  virtual void RestoreClipBoundsCore(const TdxRectF& AClipBounds) { SetClipBounds(AClipBounds); }

  virtual void AfterExportPageArea(TdxPageArea&) {}
  virtual void ExportRows(TdxColumn& AColumn);
  virtual bool ShouldExportRow(TdxRow&) { return true; }
  virtual void SetCurrentRow(TdxRow* ARow) { FCurrentRow = TdxReference<TdxRow>(ARow); }
  virtual void SetCurrentCell(TdxTableCellViewInfo* ACell) { FCurrentCell = ACell; }
  // Clips to the cell of ARow when it is another cell than the current one, and back
  // to the column's clip when ARow lies outside cells.
  void ApplyCurrentRowTableCellClipping(TdxRow& ARow);
  virtual void BeginExportTableCellContent(const TdxRectF& AClipBounds);
  virtual void EndExportTableContent();
  virtual void ExportRowCore(TdxRow& ARow);
  virtual void ExportRowContentBoxes(TdxRow& ARow);
  virtual int32_t GetLastExportBoxInRowIndex(TdxRow& ARow) { return ARow.Boxes().GetCount() - 1; }
  virtual void ExportRowUnderlineBoxes(TdxRow& ARow);
  virtual void ExportRowStrikeoutBoxes(TdxRow& ARow);
  virtual void ExportRowBookmarkBoxes(TdxRow& ARow);

  virtual void BeginHeaderFooterExport(const TdxRectF& AClipBounds, TdxRectF& AOldClipBounds);
  virtual void EndHeaderFooterExport(const TdxRectF& AOldClipBounds) { RestoreClipBounds(AOldClipBounds); }
  virtual void ExportPageHeaderFooter(TdxPageArea& AArea) { AArea.ExportTo(*this); }

  virtual void ExportTables(TdxColumn& AColumn);
  virtual void ExportTablesBackground(TdxColumn& AColumn);
  virtual void ExportParagraphFrames(TdxColumn& AColumn, const std::function<bool(const TdxParagraphFrameBox&)>& APredicate);
  virtual void ExportParagraphBackgroundFrame(TdxParagraphFrameBox& AFrame);
  virtual void ExportParagraphFrame(TdxParagraphFrameBox& AFrame);

  // Shape and content that turn with the object; True when nothing is left to export.
  virtual bool ExportRotatedContent(TdxFloatingObjectBox& ABox);
  virtual bool ExportRotatedContent(TdxParagraphFrameBox& AFrame);
  // An upright text box's text, which does not turn with its shape.
  virtual void ExportNotRotatedContent(TdxFloatingObjectBox& ABox);
  virtual bool ExportNotRotatedContent(TdxParagraphFrameBox& AFrame);

  // APieceTable is current while AExport runs, the previous one afterwards, also on failure.
  void WithPieceTable(TdxCustomPieceTable* APieceTable, const std::function<void()>& AExport);

private:
  // A story's background objects, then AAction, then its other objects and frames.
  void ExportPageAreaCore(TdxPage& APage, TdxCustomPieceTable* APieceTable, const std::function<void()>& AAction);
  void ExportPageHeaderFooterBase(TdxPageArea* AArea);
  void ExportBackgroundFloatingObjects(TdxPage& APage, TdxCustomPieceTable* APieceTable);
  void ExportForegroundObjectsAndFrames(TdxPage& APage, TdxCustomPieceTable* APieceTable);

  TdxCustomDocumentModel* FDocumentModel;
  TdxCustomPieceTable* FPieceTable;
  TdxRectF FClipBounds;
  TdxRectF FColumnClipBounds;
  int32_t FMinReadableTextHeight = 0;
  TdxAlphaColor FCurrentCellBackColor = TdxAlphaColors::Empty;
  TdxReference<TdxRow> FCurrentRow;
  TdxTableCellViewInfo* FCurrentCell = nullptr;
  bool FShowWhitespace = false;
  bool FReadOnly = false;
  std::vector<std::unique_ptr<TdxBackgroundLayer>> FBackgroundLayers;
};
