/*
 * Walks a laid-out page and hands its parts to export methods in a fixed order, while keeping the
 * state those methods read: the current piece table, row and table cell, the clip rectangle and a
 * stack of background colour layers. A page goes header, footer, main areas, then notes, and each
 * area is wrapped by the floating objects and frames of its own piece table. Areas lead to
 * columns, columns to frames, tables and rows, and rows to boxes, mostly through ExportTo calls
 * that come back to this exporter. Code that changes the piece table or the clip puts the old
 * value back, so nested text boxes and frames can reuse the same methods.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <limits>

namespace {

bool IsEmptyRect(const TdxRect& ABounds) { return ABounds.Width() <= 0 || ABounds.Height() <= 0; }

// The comparisons are strict, so rectangles that only share an edge do not meet: spans 0 to 10 and
// 10 to 20 fail on 10 < 10.
bool Meet(const TdxRect& A, const TdxRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// An empty A is dropped rather than merged, so its corner cannot stretch the result. Otherwise the
// result is the enclosing rectangle, gaps included: {0,0,10,10} with {20,5,30,15} gives
// {0,0,30,15}.
TdxRect Union(const TdxRect& A, const TdxRect& B) {
  if (IsEmptyRect(A)) return B;
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}

TdxRectF ToRectF(const TdxRect& ABounds) {
  return {static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top), static_cast<float>(ABounds.Right),
          static_cast<float>(ABounds.Bottom)};
}

// Null when the box's run is of another type; callers must test the result before using it.
TdxFloatingObjectAnchorRun* AnchorRunOf(const TdxFloatingObjectBox& ABox) {
  return dynamic_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
}

// A box without an anchor run sorts as 0, so the comparison never dereferences null.
int32_t ZOrderOf(const TdxFloatingObjectBox* ABox) {
  const TdxFloatingObjectAnchorRun* run = AnchorRunOf(*ABox);
  return run ? run->GetFloatingObjectProperties().GetZOrder() : 0;
}

// The page's inner lists may be null, which counts as having no objects.
void AppendAll(std::vector<TdxFloatingObjectBox*>& AResult, const TdxFloatingObjectBoxList* AList) {
  if (!AList) return;
  for (int32_t i = 0; i < AList->GetCount(); ++i) AResult.push_back(AList->GetItem(i));
}

// By paragraph index.
std::vector<TdxParagraphFrameBox*> GetSortedParagraphFrames(const TdxPage& APage) {
  std::vector<TdxParagraphFrameBox*> result;
  if (const TdxParagraphFrameBoxList* frames = APage.GetInnerParagraphFrames())
    for (int32_t i = 0; i < frames->GetCount(); ++i) result.push_back(frames->GetItem(i));
  // The sort is stable, so frames with the same paragraph index keep their order in the page's
  // list.
  std::stable_sort(result.begin(), result.end(), [](const TdxParagraphFrameBox* A, const TdxParagraphFrameBox* B) {
    return A->ParagraphIndex() < B->ParagraphIndex();
  });
  return result;
}

// Header and footer areas carry separate content bounds; for another kind of area the cast yields
// null and the plain bounds are used.
TdxRect ContentBoundsOf(const TdxPageArea& AArea) {
  const auto* area = dynamic_cast<const TdxHeaderFooterPageAreaBase*>(&AArea);
  return area ? area->ContentBounds() : AArea.Bounds();
}

}  // namespace

// Merges both lists before sorting, so the z-order runs across them. The sort is stable and the
// inner objects are appended first, so they win ties: inner 3, 1 and foreground 1, 2 come out as
// inner 1, foreground 1, foreground 2, inner 3.
std::vector<TdxFloatingObjectBox*> GetSortedNonBackgroundFloatingObjects(const TdxPage& APage) {
  std::vector<TdxFloatingObjectBox*> result;
  AppendAll(result, APage.GetInnerFloatingObjects());
  AppendAll(result, APage.GetInnerForegroundFloatingObjects());
  std::stable_sort(result.begin(), result.end(),
                   [](const TdxFloatingObjectBox* A, const TdxFloatingObjectBox* B) { return ZOrderOf(A) < ZOrderOf(B); });
  return result;
}

// ---- background layers ----------------------------------------------------------

void TdxBackgroundLayer::Add(TdxAlphaColor AColor, const TdxRect& ABounds) {
  FBackgroundItems.push_back({AColor, ABounds});
  // The layer's bounds grow with every item so that Find can reject a distant rectangle with one
  // test.
  FLayerBounds = Union(FLayerBounds, ABounds);
}

// Searches from the newest item back, so a colour added later hides an earlier one where both meet
// the rectangle. Any overlap is enough; the item need not cover ABounds. The result points into
// the layer's own list, and null means no item meets ABounds.
const TdxBackgroundLayer::TdxBackgroundItem* TdxBackgroundLayer::Find(const TdxRect& ABounds) const {
  // This is only a quick rejection. The enclosing bounds can span gaps between items, so each item
  // still has to be tested below.
  if (!Meet(FLayerBounds, ABounds)) return nullptr;
  for (auto item = FBackgroundItems.rbegin(); item != FBackgroundItems.rend(); ++item)
    if (Meet(item->Bounds, ABounds)) return &*item;
  return nullptr;
}

// ---- the exporter -----------------------------------------------------------------

TdxDocumentLayoutExporter::TdxDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel)
    : FDocumentModel(ADocumentModel), FPieceTable(ADocumentModel->GetMainPart()), FClipBounds(InfiniteClipBounds()),
      FColumnClipBounds(InfiniteClipBounds()) {
  // SetBackColor writes to the last layer without checking for one, so a base layer must exist
  // from the start and each later pop must match a push.
  PushBackgroundLayer();
}

TdxDocumentLayoutExporter::~TdxDocumentLayoutExporter() { SetCurrentRow(nullptr); }

TdxCustomPieceTable* TdxDocumentLayoutExporter::MainPieceTable() const { return FDocumentModel->GetMainPart(); }

// Runs AExport with APieceTable current and restores the previous table on both the normal and the
// throwing path. The previous value lives on the stack, so calls can nest, as when a text box sits
// inside a header.
void TdxDocumentLayoutExporter::WithPieceTable(TdxCustomPieceTable* APieceTable, const std::function<void()>& AExport) {
  TdxCustomPieceTable* const previous = FPieceTable;
  FPieceTable = APieceTable;
  try {
    AExport();
  } catch (...) {
    FPieceTable = previous;
    throw;
  }
  FPieceTable = previous;
}

// ---- clipping -----------------------------------------------------------------------

TdxRectF TdxDocumentLayoutExporter::InfiniteClipBounds() {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  return {-infinity, -infinity, infinity, infinity};
}

// True only if all four sides are infinite. A rectangle with just an infinite top is a real clip
// and goes through Intersect.
bool TdxDocumentLayoutExporter::IsInfinite(const TdxRectF& ABounds) { return ABounds == InfiniteClipBounds(); }

// Rectangles that do not overlap, or only touch, give a default rectangle instead of one with its
// sides crossed. For example, spans 0 to 10 and 20 to 30 would otherwise yield left 20 and right
// 10.
TdxRectF TdxDocumentLayoutExporter::Intersect(const TdxRectF& A, const TdxRectF& B) {
  const TdxRectF result{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                        std::min(A.Bottom, B.Bottom)};
  return result.Left < result.Right && result.Top < result.Bottom ? result : TdxRectF{};
}

TdxRectF TdxDocumentLayoutExporter::IntersectClipBounds(const TdxRectF& AOld, const TdxRectF& ANew) const {
  return IsInfinite(AOld) ? ANew : Intersect(AOld, ANew);
}

// Narrows the current clip, never widens it, and returns the former one in AOld. The caller needs
// that value for RestoreClipBounds, since no history of clips is kept here.
void TdxDocumentLayoutExporter::ApplyClipBounds(const TdxRectF& AClipBounds, TdxRectF& AOld) {
  AOld = GetClipBounds();
  ApplyClipBoundsCore(IntersectClipBounds(AOld, AClipBounds));
}

// Keeps the current clip's left, top and right and moves only the bottom. With a clip top of 100,
// a content bottom of 250 gives 250, while a content bottom of 80 gives 100; that height of 0
// makes ExportPageHeaderFooterBase skip the area.
TdxRectF TdxDocumentLayoutExporter::CalculateHeaderFooterClipBounds(const TdxRectF& AContentBounds) const {
  TdxRectF result = GetClipBounds();
  // Bottom − top, never below 0; an unbounded top leaves the content's bottom.
  result.Bottom = std::max(result.Top, AContentBounds.Bottom);
  return result;
}

// ---- background colours ---------------------------------------------------------------

void TdxDocumentLayoutExporter::PushBackgroundLayer() { FBackgroundLayers.push_back(std::make_unique<TdxBackgroundLayer>()); }

void TdxDocumentLayoutExporter::PopBackgroundLayer() { FBackgroundLayers.pop_back(); }

void TdxDocumentLayoutExporter::SetBackColor(TdxAlphaColor AColor, const TdxRect& ABounds) {
  FBackgroundLayers.back()->Add(AColor, ABounds);
}

// Looks from the innermost layer outwards and stops at the first item that meets ABounds, so a
// column's own colours come before those of the layers around it. Empty means that no layer has a
// match.
TdxAlphaColor TdxDocumentLayoutExporter::GetBackColor(const TdxRect& ABounds) const {
  for (auto layer = FBackgroundLayers.rbegin(); layer != FBackgroundLayers.rend(); ++layer)
    if (const TdxBackgroundLayer::TdxBackgroundItem* item = (*layer)->Find(ABounds)) return item->Color;
  return TdxAlphaColors::Empty;
}

// A visible colour of the current table cell takes precedence over the layers; a transparent or
// empty one lets the search go on behind the cell.
TdxAlphaColor TdxDocumentLayoutExporter::GetActualBackColor(const TdxRect& ABounds) const {
  if (!TdxAlphaColors::IsTransparentOrEmpty(FCurrentCellBackColor)) return FCurrentCellBackColor;
  return GetBackColor(ABounds);
}

// The text is read from the current piece table, so boxes of a header, note or text box must be
// exported inside WithPieceTable.
std::u16string TdxDocumentLayoutExporter::GetBoxText(const TdxBox& ABox) const { return ABox.GetText(*FPieceTable); }

// Treats the numbering box, which is not part of Boxes(), as the first box of the line. With a
// number, index 0 is the number and index 3 is Boxes() item 2; without one, index 3 is item 3.
// AIndex is not range-checked here.
TdxBox* TdxDocumentLayoutExporter::GetCharacterLineBoxByIndex(TdxRow& ARow, int32_t AIndex) {
  TdxNumberingListBox* number = ARow.NumberingListBox();
  if (!number) return ARow.Boxes().GetItem(AIndex);
  return AIndex == 0 ? number : ARow.Boxes().GetItem(AIndex - 1);
}

// When the bounds differ from the content bounds, the converted outline width is returned, raised
// to at least 1 so that rounding to 0 cannot lose the outline. When they are equal, the result is
// 0 only for a visible outline colour with an explicit width of 0, and -1 in the other cases.
int32_t TdxDocumentLayoutExporter::GetShapeOutlinePenWidth(TdxFloatingObjectAnchorRun& ARun,
                                                           const TdxFloatingObjectBox& ABox) const {
  const TdxShape& shape = ARun.GetShape();
  if (ABox.Bounds() != ABox.ContentBounds())
    return std::max(1, FDocumentModel->ToDocumentLayoutUnitConverter().ToLayoutUnits(shape.GetOutlineWidth()));
  const bool coloured = shape.GetUseOutlineColor() && !TdxAlphaColors::IsTransparentOrEmpty(shape.GetOutlineColor());
  return coloured && shape.GetUseOutlineWidth() && shape.GetOutlineWidth() == 0 ? 0 : -1;
}

// ---- page -----------------------------------------------------------------------------

void TdxDocumentLayoutExporter::ExportPage(TdxPage& APage) {
  if (TdxPageArea* header = APage.Header())
    ExportPageAreaCore(APage, header->GetPieceTable(), [&] { ExportPageHeader(APage); });
  if (TdxPageArea* footer = APage.Footer())
    ExportPageAreaCore(APage, footer->GetPieceTable(), [&] { ExportPageFooter(APage); });
  ExportPageAreaCore(APage, MainPieceTable(), [&] { ExportPageMainAreas(APage); });
  ExportPageNotes(APage);
}

void TdxDocumentLayoutExporter::ExportPageNotes(TdxPage& APage) {
  for (TdxFootNotePageAreaList* notes : {&APage.FootNotes(), &APage.EndNotes()}) {
    for (int32_t i = 0; i < notes->GetCount(); ++i) {
      // The cast is unchecked and relies on both lists holding only TdxFootNotePageArea objects.
      auto& area = static_cast<TdxFootNotePageArea&>(*notes->GetItem(i));
      // A separator height of 0 means this area has no separator to draw; it is exported ahead of
      // the note's own objects and text.
      if (area.SeparatorBounds().Height() > 0) ExportNoteSeparator(area.SeparatorBounds());
      ExportPageAreaCore(APage, area.GetPieceTable(), [&] { WithPieceTable(area.GetPieceTable(), [&] { area.ExportTo(*this); }); });
    }
  }
}

// This overload ignores the page and simply runs the action.
void TdxDocumentLayoutExporter::ExportPage(TdxPage&, const std::function<void()>& AAction) { AAction(); }

// Background objects go out before the area's content and the remaining objects and frames after
// it, so in output where later items cover earlier ones the layers stack correctly.
void TdxDocumentLayoutExporter::ExportPageAreaCore(TdxPage& APage, TdxCustomPieceTable* APieceTable,
                                                   const std::function<void()>& AAction) {
  ExportBackgroundFloatingObjects(APage, APieceTable);
  AAction();
  ExportForegroundObjectsAndFrames(APage, APieceTable);
}

// The page keeps the objects of all its piece tables in one list, so the filter is what stops a
// header's object from being exported again with the main text. Objects go out in list order,
// without a z-order sort.
void TdxDocumentLayoutExporter::ExportBackgroundFloatingObjects(TdxPage& APage, TdxCustomPieceTable* APieceTable) {
  const TdxFloatingObjectBoxList* objects = APage.GetInnerBackgroundFloatingObjects();
  if (!objects) return;
  for (int32_t i = 0; i < objects->GetCount(); ++i)
    if (objects->GetItem(i)->PieceTable() == APieceTable) ExportFloatingObjectBox(*objects->GetItem(i));
}

// Frames follow all floating objects whatever the z-order of those objects.
void TdxDocumentLayoutExporter::ExportForegroundObjectsAndFrames(TdxPage& APage, TdxCustomPieceTable* APieceTable) {
  for (TdxFloatingObjectBox* box : GetSortedNonBackgroundFloatingObjects(APage))
    if (box->PieceTable() == APieceTable) ExportFloatingObjectBox(*box);
  for (TdxParagraphFrameBox* frame : GetSortedParagraphFrames(APage))
    if (frame->PieceTable() == APieceTable) ExportParagraphFrameBox(*frame);
}

void TdxDocumentLayoutExporter::ExportPageHeader(TdxPage& APage) { ExportPageHeaderFooterBase(APage.Header()); }

void TdxDocumentLayoutExporter::ExportPageFooter(TdxPage& APage) { ExportPageHeaderFooterBase(APage.Footer()); }

void TdxDocumentLayoutExporter::ExportPageHeaderFooterBase(TdxPageArea* AArea) {
  if (!AArea) return;
  const TdxRectF clip = CalculateHeaderFooterClipBounds(ToRectF(ContentBoundsOf(*AArea)));
  // A header whose content ends above the clip has nothing to show.
  if (clip.Height() <= 0) return;
  TdxRectF oldClip;
  WithPieceTable(AArea->GetPieceTable(), [&] {
    // This fills oldClip, so it has to come before the try block whose two exits both restore from
    // it.
    BeginHeaderFooterExport(clip, oldClip);
    try {
      ExportPageHeaderFooter(*AArea);
    } catch (...) {
      EndHeaderFooterExport(oldClip);
      throw;
    }
    EndHeaderFooterExport(oldClip);
  });
}

void TdxDocumentLayoutExporter::BeginHeaderFooterExport(const TdxRectF& AClipBounds, TdxRectF& AOldClipBounds) {
  ApplyClipBounds(AClipBounds, AOldClipBounds);
}

void TdxDocumentLayoutExporter::ExportPageMainAreas(TdxPage& APage) {
  for (int32_t i = 0; i < APage.Areas().GetCount(); ++i) APage.Areas().GetItem(i)->ExportTo(*this);
}

void TdxDocumentLayoutExporter::ExportPageArea(TdxPageArea& AArea) {
  AArea.Columns().ExportTo(*this);
  AArea.LineNumbers().ExportTo(*this);
  AfterExportPageArea(AArea);
}

// ---- column ---------------------------------------------------------------------------

void TdxDocumentLayoutExporter::ExportColumn(TdxColumn& AColumn) {
  // Cells later return to this saved clip, so it must be taken before any frame or row narrows the
  // clip.
  FColumnClipBounds = GetClipBounds();
  // Colours recorded while the column is exported go into this layer and vanish with the pop
  // below, so they cannot affect the next column.
  PushBackgroundLayer();
  // Frames outside cells come before the table backgrounds and frames inside cells after them, so
  // that a cell's background does not cover the frames it contains. Rows follow, on top of both.
  ExportParagraphFrames(AColumn, [](const TdxParagraphFrameBox& AFrame) { return !AFrame.IsInCell(); });
  ExportTablesBackground(AColumn);
  ExportParagraphFrames(AColumn, [](const TdxParagraphFrameBox& AFrame) { return AFrame.IsInCell(); });
  ExportRows(AColumn);
  // The last row may have left its cell's clip in force; the tables need the whole column.
  RestoreClipBounds(FColumnClipBounds);
  TdxRectF unused;
  ApplyClipBounds(FColumnClipBounds, unused);
  ExportTables(AColumn);
  PopBackgroundLayer();
  RestoreClipBounds(FColumnClipBounds);
  // Between columns no cell is current, so the next column clips its cells afresh.
  SetCurrentCell(nullptr);
  FCurrentCellBackColor = TdxAlphaColors::Empty;
}

void TdxDocumentLayoutExporter::ExportTables(TdxColumn& AColumn) {
  if (const TdxTableViewInfoCollection* tables = AColumn.GetInnerTables()) tables->ExportTo(*this);
}

void TdxDocumentLayoutExporter::ExportTablesBackground(TdxColumn& AColumn) {
  if (const TdxTableViewInfoCollection* tables = AColumn.GetInnerTables()) tables->ExportBackground(*this);
}

void TdxDocumentLayoutExporter::ExportParagraphFrames(
    TdxColumn& AColumn, const std::function<bool(const TdxParagraphFrameBox&)>& APredicate) {
  const TdxParagraphFrameBoxCollection* frames = AColumn.GetInnerParagraphFrames();
  if (!frames) return;
  for (int32_t i = 0; i < frames->GetCount(); ++i)
    if (APredicate(*frames->GetItem(i))) ExportParagraphBackgroundFrame(*frames->GetItem(i));
}

void TdxDocumentLayoutExporter::ExportParagraphBackgroundFrame(TdxParagraphFrameBox& AFrame) {
  // A frame with a layout of its own is exported with the page's frames.
  if (!AFrame.DocumentLayout()) ExportParagraphFrame(AFrame);
}

// A frame with a first row gets the clipping of that row's table cell. Afterwards only the current
// row is put back; the cell and its clip stay until the next row or frame with a row adjusts them.
void TdxDocumentLayoutExporter::ExportParagraphFrame(TdxParagraphFrameBox& AFrame) {
  TdxRow* row = AFrame.FirstRow();
  if (!row) {
    ExportParagraphFrameBox(AFrame);
    return;
  }
  const TdxReference<TdxRow> previous(FCurrentRow);
  SetCurrentRow(row);
  ApplyCurrentRowTableCellClipping(*row);
  ExportParagraphFrameBox(AFrame);
  SetCurrentRow(previous.Get());
}

// ---- rows -------------------------------------------------------------------------------

void TdxDocumentLayoutExporter::ExportRows(TdxColumn& AColumn) { AColumn.GetRows().ExportTo(*this); }

// The current row is cleared at the end but the current cell is kept, which lets the next row in
// the same cell reuse its clip.
void TdxDocumentLayoutExporter::ExportRow(TdxRow& ARow) {
  SetCurrentRow(&ARow);
  ApplyCurrentRowTableCellClipping(ARow);
  ExportRowCore(ARow);
  SetCurrentRow(nullptr);
}

void TdxDocumentLayoutExporter::ExportSimpleRow(TdxSimpleRow&) { throw TdxNotImplementedException(); }

// Changes the clip only when the cell changes. For rows in cells A, A, B and then outside a table,
// the first sets A's clip, the second does nothing, the third goes back to the column's clip and
// sets B's, and the fourth restores the column's clip and clears the cell.
void TdxDocumentLayoutExporter::ApplyCurrentRowTableCellClipping(TdxRow& ARow) {
  TdxTableCellViewInfo* cell = ARow.GetCellViewInfo();
  if (cell && cell != FCurrentCell) {
    const TdxRect bounds = GetDrawingBounds(cell->GetBounds());
    // Clips only ever narrow, so without this step the new cell would be intersected with the
    // previous one, and two cells side by side would leave nothing visible.
    RestoreClipBounds(FColumnClipBounds);
    BeginExportTableCellContent(ToRectF(bounds));
    SetCurrentCell(cell);
    // What the cell shows: its shading's colour, or the table's background.
    FCurrentCellBackColor = cell->Cell().GetActualBackgroundColor();
  } else if (!cell && FCurrentCell) {
    EndExportTableContent();
    SetCurrentCell(nullptr);
    FCurrentCellBackColor = TdxAlphaColors::Empty;
  }
}

void TdxDocumentLayoutExporter::BeginExportTableCellContent(const TdxRectF& AClipBounds) {
  TdxRectF unused;
  ApplyClipBounds(AClipBounds, unused);
}

void TdxDocumentLayoutExporter::EndExportTableContent() { RestoreClipBounds(FColumnClipBounds); }

// Lines and bookmarks come after the content, so they are drawn over the text.
void TdxDocumentLayoutExporter::ExportRowCore(TdxRow& ARow) {
  ExportRowContentBoxes(ARow);
  ExportRowUnderlineBoxes(ARow);
  ExportRowStrikeoutBoxes(ARow);
  ExportRowBookmarkBoxes(ARow);
}

void TdxDocumentLayoutExporter::ExportRowContentBoxes(TdxRow& ARow) {
  if (TdxNumberingListBox* number = ARow.NumberingListBox()) number->ExportTo(*this);
  // This is an inclusive index rather than a count, so -1 exports no boxes. Boxes after it are
  // left out.
  const int32_t last = GetLastExportBoxInRowIndex(ARow);
  for (int32_t i = 0; i <= last; ++i) ARow.Boxes().GetItem(i)->ExportTo(*this);
}

void TdxDocumentLayoutExporter::ExportRowUnderlineBoxes(TdxRow& ARow) {
  if (const TdxUnderlineBoxCollection* boxes = ARow.GetInnerUnderlines())
    for (int32_t i = 0; i < boxes->GetCount(); ++i) ExportUnderlineBox(ARow, *boxes->GetItem(i));
}

void TdxDocumentLayoutExporter::ExportRowStrikeoutBoxes(TdxRow& ARow) {
  if (const TdxUnderlineBoxCollection* boxes = ARow.GetInnerStrikeouts())
    for (int32_t i = 0; i < boxes->GetCount(); ++i) ExportStrikeoutBox(ARow, *boxes->GetItem(i));
}

void TdxDocumentLayoutExporter::ExportRowBookmarkBoxes(TdxRow& ARow) {
  if (const TdxVisitableDocumentIntervalBoxCollection* boxes = ARow.GetInnerBookmarkBoxes())
    for (const auto& box : *boxes) box->ExportTo(*this);
}

// ---- floating objects and frames ------------------------------------------------------------

void TdxDocumentLayoutExporter::ExportFloatingObjectBox(TdxFloatingObjectBox& ABox) {
  if (!ExportRotatedContent(ABox)) ExportNotRotatedContent(ABox);
}

// Exports the shape for every anchored box, then the content if it is a picture or a text box that
// is not upright. An upright text box, a text box without a layout, or other content returns false
// with only the shape exported.
bool TdxDocumentLayoutExporter::ExportRotatedContent(TdxFloatingObjectBox& ABox) {
  TdxFloatingObjectAnchorRun* run = AnchorRunOf(ABox);
  // A box whose anchor is no longer a floating object has nothing to show.
  if (!run) return true;
  bool done = false;
  // The box's own piece table is made current, since it may differ from that of the area being
  // exported.
  WithPieceTable(ABox.PieceTable(), [&] {
    ExportFloatingObjectShape(ABox, run->GetShape());
    TdxCustomObjectContent& content = run->GetContent();
    if (auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(&content)) {
      ExportFloatingObjectPicture(ABox, *picture);
      done = true;
    } else if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&content);
               textBox && ABox.DocumentLayout() && !textBox->TextBoxProperties().GetUpright()) {
      ExportFloatingObjectTextBox(ABox, *textBox, *ABox.DocumentLayout());
      done = true;
    }
  });
  return done;
}

// Handles only the case left over from ExportRotatedContent, the upright text box with a layout;
// its shape has already been exported there.
void TdxDocumentLayoutExporter::ExportNotRotatedContent(TdxFloatingObjectBox& ABox) {
  TdxFloatingObjectAnchorRun* run = AnchorRunOf(ABox);
  auto* textBox = run ? dynamic_cast<TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
  if (textBox && ABox.DocumentLayout() && textBox->TextBoxProperties().GetUpright())
    ExportFloatingObjectTextBox(ABox, *textBox, *ABox.DocumentLayout());
}

void TdxDocumentLayoutExporter::ExportParagraphFrameBox(TdxParagraphFrameBox& ABox) {
  if (!ExportRotatedContent(ABox)) ExportNotRotatedContent(ABox);
}

// Unlike a floating object, a frame exports its shape and its text in the same step. The result is
// false only when the frame has no layout, and then the second attempt in ExportParagraphFrameBox
// adds nothing either.
bool TdxDocumentLayoutExporter::ExportRotatedContent(TdxParagraphFrameBox& AFrame) {
  bool done = false;
  WithPieceTable(AFrame.PieceTable(), [&] {
    ExportParagraphFrameShape(AFrame);
    done = ExportNotRotatedContent(AFrame);
  });
  return done;
}

bool TdxDocumentLayoutExporter::ExportNotRotatedContent(TdxParagraphFrameBox& AFrame) {
  if (!AFrame.DocumentLayout()) return false;
  ExportParagraphFrameTextBox(AFrame, *AFrame.DocumentLayout());
  return true;
}

// The page clip applies to the background floating objects alone and is undone, also when an
// exception passes through, before the content is exported. With AExportContent false, those
// objects are all that is exported.
void TdxDocumentLayoutExporter::ExportParagraphFramePage(TdxPage& APage, const TdxRectF& APageClipBounds,
                                                         bool AExportContent) {
  TdxRectF oldClip;
  ApplyClipBounds(APageClipBounds, oldClip);
  try {
    ExportBackgroundFloatingObjects(APage, FPieceTable);
  } catch (...) {
    RestoreClipBounds(oldClip);
    throw;
  }
  RestoreClipBounds(oldClip);
  if (!AExportContent) return;
  ExportPageMainAreas(APage);
  ExportForegroundObjectsAndFrames(APage, MainPieceTable());
}

// The story serves twice: as the current piece table, so that box text is read from it, and as the
// filter that picks the floating objects and frames belonging to it.
void TdxDocumentLayoutExporter::ExportTextBoxPage(TdxPage& APage, TdxCustomPieceTable* AStory) {
  WithPieceTable(AStory, [&] { ExportPageAreaCore(APage, AStory, [&] { ExportPageMainAreas(APage); }); });
}
