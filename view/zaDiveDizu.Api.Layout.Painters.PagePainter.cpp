/*
 * Paints one page by sending its layout elements through a visitor and back: Draw starts the
 * visitor on the page, each visit calls the painter's drawing method for that kind, and the method
 * either hands the model object to the exporter or goes down to the children through a
 * DefaultVisit... call. The clip bounds, background layer, current row and current cell are state
 * of the exporter, shared by all drawing methods. A method that changes one of them for its
 * children puts it back in the cleanup half of TryFinally, so that a failing child does not leave
 * the wrong state for its siblings.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.PagePainter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

namespace {

// Braced initialisation rejects an implicit narrowing from integer to float, hence a cast for each
// side. A float holds whole numbers exactly up to 16777216; larger coordinates are rounded.
TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

// The exporter's own steps that the page painter drives from outside the exporter's walk.
// A pointer to a protected member must be named through the derived class.
class TzaDiveDizuPagePainterHelper : public TdxDocumentLayoutExporter {
public:
  using E = TdxDocumentLayoutExporter;
  using H = TzaDiveDizuPagePainterHelper;
  // Naming the step through H satisfies the access check, while the member pointer still belongs
  // to the base class. It can therefore be applied to an exporter that is not a helper, and no
  // helper object is ever created.
  static void CallAfterExportPageArea(E& AExporter, TdxPageArea& AArea) {
    (AExporter.*(&H::AfterExportPageArea))(AArea);
  }
  static bool CallShouldExportRow(E& AExporter, TdxRow& ARow) { return (AExporter.*(&H::ShouldExportRow))(ARow); }
  static void CallSetCurrentRow(E& AExporter, TdxRow* ARow) { (AExporter.*(&H::SetCurrentRow))(ARow); }
  static void CallSetCurrentCell(E& AExporter, TdxTableCellViewInfo* ACell) {
    (AExporter.*(&H::SetCurrentCell))(ACell);
  }
  // AOld receives the state to put back and must reach CallEndHeaderFooterExport unchanged;
  // DrawColumn keeps it in a local for that time.
  static void CallBeginHeaderFooterExport(E& AExporter, const TdxRectF& AClip, TdxRectF& AOld) {
    (AExporter.*(&H::BeginHeaderFooterExport))(AClip, AOld);
  }
  static void CallEndHeaderFooterExport(E& AExporter, const TdxRectF& AOld) {
    (AExporter.*(&H::EndHeaderFooterExport))(AOld);
  }
  static void CallExportParagraphFrame(E& AExporter, TdxParagraphFrameBox& AFrame) {
    (AExporter.*(&H::ExportParagraphFrame))(AFrame);
  }
  static void CallWithPieceTable(E& AExporter, TdxCustomPieceTable* APieceTable, const std::function<void()>& AExport) {
    (AExporter.*(&H::WithPieceTable))(APieceTable, AExport);
  }
};

using THelper = TzaDiveDizuPagePainterHelper;

// An underline or strikeout box hangs directly under its layout row, although it is listed in the
// row's extended boxes. The box must have a parent, and a parent of another kind makes the
// reference cast throw std::bad_cast.
TdxRow& ModelRowOf(const TzaDiveDizuUnderlineBox& ABox) {
  return dynamic_cast<TzaDiveDizuLayoutRow&>(*ABox.GetParent()).ModelRow();
}

}  // namespace

// ---- TzaDiveDizuPagePainterVisitor ------------------------------------------------------

void TzaDiveDizuPagePainterVisitor::VisitPage(TzaDiveDizuLayoutPage& APage) { FPainter.DrawPage(APage); }
// The painter's method must go on through DefaultVisitPageArea, not through this method: calling
// VisitPageArea from DrawPageArea would come straight back here and recurse without end. The same
// holds for the other container kinds below.
void TzaDiveDizuPagePainterVisitor::VisitPageArea(TzaDiveDizuLayoutPageArea& AArea) { FPainter.DrawPageArea(AArea); }
void TzaDiveDizuPagePainterVisitor::VisitColumn(TzaDiveDizuLayoutColumn& AColumn) { FPainter.DrawColumn(AColumn); }
void TzaDiveDizuPagePainterVisitor::VisitComments(TzaDiveDizuLayoutCommentCollection& AComments) {
  FPainter.DrawComments(AComments);
}
void TzaDiveDizuPagePainterVisitor::VisitComment(TzaDiveDizuLayoutComment& AComment) { FPainter.DrawComment(AComment); }
void TzaDiveDizuPagePainterVisitor::VisitHeader(TzaDiveDizuLayoutHeader& AHeader) { FPainter.DrawHeader(AHeader); }
void TzaDiveDizuPagePainterVisitor::VisitFooter(TzaDiveDizuLayoutFooter& AFooter) { FPainter.DrawFooter(AFooter); }
void TzaDiveDizuPagePainterVisitor::VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) { FPainter.DrawTextBox(ATextBox); }
void TzaDiveDizuPagePainterVisitor::VisitFloatingPicture(TzaDiveDizuLayoutFloatingPicture& APicture) {
  FPainter.DrawFloatingPicture(APicture);
}
void TzaDiveDizuPagePainterVisitor::VisitTable(TzaDiveDizuLayoutTable& ATable) { FPainter.DrawTable(ATable); }
void TzaDiveDizuPagePainterVisitor::VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) { FPainter.DrawTableRow(ARow); }
void TzaDiveDizuPagePainterVisitor::VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) { FPainter.DrawTableCell(ACell); }
void TzaDiveDizuPagePainterVisitor::VisitRowBackground(TzaDiveDizuRowExtendedBoxes& ABoxes) {
  FPainter.DrawRowBackground(ABoxes);
}
void TzaDiveDizuPagePainterVisitor::VisitRow(TzaDiveDizuLayoutRow& ARow) { FPainter.DrawRow(ARow); }
void TzaDiveDizuPagePainterVisitor::VisitUnderlineBoxes(TzaDiveDizuUnderlineBoxCollection& ABoxes) {
  FPainter.DrawUnderlineBoxes(ABoxes);
}
void TzaDiveDizuPagePainterVisitor::VisitStrikeoutBoxes(TzaDiveDizuStrikeoutBoxCollection& ABoxes) {
  FPainter.DrawStrikeoutBoxes(ABoxes);
}
void TzaDiveDizuPagePainterVisitor::VisitBookmarkBoxes(TzaDiveDizuBookmarkBoxCollection& ABoxes) {
  FPainter.DrawBookmarkBoxes(ABoxes);
}
// The text, space, mark, break and inline picture kinds share DrawBox, because the model box's
// ExportTo chooses the exporter's operation and the layout kind is not needed any more.
void TzaDiveDizuPagePainterVisitor::VisitPlainTextBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitSpecialTextBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitInlinePictureBox(TzaDiveDizuInlinePictureBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitSpaceBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitParagraphMarkBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitSectionBreakBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitLineBreakBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitPageBreakBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitColumnBreakBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitHyphenBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitTabSpaceBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitPageNumberBox(TzaDiveDizuPlainTextBox& ABox) { FPainter.DrawBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitNumberingListMarkBox(TzaDiveDizuNumberingListMarkBox& ABox) {
  FPainter.DrawNumberingListMarkBox(ABox);
}
// This kind converts to the plain list mark box, so both take one path.
void TzaDiveDizuPagePainterVisitor::VisitNumberingListWithSeparatorBox(TzaDiveDizuNumberingListWithSeparatorBox& ABox) {
  FPainter.DrawNumberingListMarkBox(ABox);
}
void TzaDiveDizuPagePainterVisitor::VisitUnderlineBox(TzaDiveDizuUnderlineBox& ABox) { FPainter.DrawUnderlineBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitStrikeoutBox(TzaDiveDizuStrikeoutBox& ABox) { FPainter.DrawStrikeoutBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitErrorBox(TzaDiveDizuErrorBox& ABox) { FPainter.DrawErrorBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitHighlightAreaBox(TzaDiveDizuHighlightAreaBox& ABox) {
  FPainter.DrawHighlightAreaBox(ABox);
}
// Field, range permission and comment highlights differ in where they come from, not in how they
// are drawn: colour and bounds are all that DrawHighlightAreaBox reads.
void TzaDiveDizuPagePainterVisitor::VisitFieldHighlightAreaBox(TzaDiveDizuFieldHighlightAreaBox& ABox) {
  FPainter.DrawHighlightAreaBox(ABox);
}
void TzaDiveDizuPagePainterVisitor::VisitRangePermissionHighlightAreaBox(
    TzaDiveDizuRangePermissionHighlightAreaBox& ABox) {
  FPainter.DrawHighlightAreaBox(ABox);
}
void TzaDiveDizuPagePainterVisitor::VisitCommentHighlightAreaBox(TzaDiveDizuCommentHighlightAreaBox& ABox) {
  FPainter.DrawHighlightAreaBox(ABox);
}
void TzaDiveDizuPagePainterVisitor::VisitBookmarkStartBox(TzaDiveDizuBookmarkBox& ABox) { FPainter.DrawBookmarkBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitBookmarkEndBox(TzaDiveDizuBookmarkBox& ABox) { FPainter.DrawBookmarkBox(ABox); }
// Comment marks convert to bookmark boxes and are drawn from their model box in the same way.
void TzaDiveDizuPagePainterVisitor::VisitCommentStartBox(TzaDiveDizuCommentBox& ABox) { FPainter.DrawBookmarkBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitCommentEndBox(TzaDiveDizuCommentBox& ABox) { FPainter.DrawBookmarkBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitLineNumberBox(TzaDiveDizuLineNumberBox& ABox) { FPainter.DrawLineNumberBox(ABox); }
void TzaDiveDizuPagePainterVisitor::VisitFrame(TzaDiveDizuLayoutFrame& AFrame) { FPainter.DrawFrame(AFrame); }
void TzaDiveDizuPagePainterVisitor::VisitParagraphFrameBox(TzaDiveDizuParagraphFrameBox& ABox) {
  FPainter.DrawParagraphFrame(ABox);
}

// ---- TzaDiveDizuPagePainter ---------------------------------------------------------------

TzaDiveDizuPagePainter::TzaDiveDizuPagePainter()
    : FPainterVisitor(std::make_unique<TzaDiveDizuPagePainterVisitor>(*this)) {}

TzaDiveDizuPagePainter::~TzaDiveDizuPagePainter() = default;

void TzaDiveDizuPagePainter::Draw() {
  // The walk starts with Visit and not with VisitPage, since Visit opens the layout access for the
  // page's provider and keeps it open for the whole walk. The drawing methods use the exporter
  // without testing it again, so one called outside Draw needs an exporter set first.
  if (FPage && FExporter) Visitor().Visit(*FPage);
}

// Both edges of an axis move by the same amount, so the size stays as it was. With the page's
// corner at (100, 50), the bounds 10, 20, 30, 40 become 110, 70, 130, 90. Call it only while a
// page is set.
TdxRect TzaDiveDizuPagePainter::GetDrawingBounds(const TdxRect& ABounds) {
  const TdxRect page = FPage->InternalGetBounds();
  return {ABounds.Left + page.Left, ABounds.Top + page.Top, ABounds.Right + page.Left, ABounds.Bottom + page.Top};
}

// True means too small to be worth drawing. The comparison is strict: with a minimum of 5, a
// height of 4 gives true and a height of 5 gives false.
bool TzaDiveDizuPagePainter::ShouldOptimizeBox(const IzaDiveDizuLayoutElement& ABox) const {
  return ABox.GetBounds().Height() < GetExporter().MinReadableTextHeight();
}

// These are the four collections that the base VisitRowBackground walks. A new kind of highlight
// must be added in both places, or a row holding only that kind would lose its background.
bool TzaDiveDizuPagePainter::ShouldExportRowBackground(TzaDiveDizuRowExtendedBoxes& ARowExtendedBoxes) const {
  return !ARowExtendedBoxes.HighlightAreas().IsEmpty() || !ARowExtendedBoxes.FieldHighlightAreas().IsEmpty() ||
         !ARowExtendedBoxes.RangePermissionHighlightAreas().IsEmpty() ||
         !ARowExtendedBoxes.CommentHighlightAreas().IsEmpty();
}

// The exporter decides, looking at the model row. A refused row loses everything under it,
// background and underlines included, because DrawRow returns before the descent.
bool TzaDiveDizuPagePainter::ShouldDrawRow(TzaDiveDizuLayoutRow& ARow) const {
  return THelper::CallShouldExportRow(GetExporter(), ARow.ModelRow());
}

void TzaDiveDizuPagePainter::DrawPage(TzaDiveDizuLayoutPage& APage) {
  // The contents are handed over as a callback, which leaves the exporter free to do its own work
  // before and after them. The lambda captures by reference, so it must run before ExportPage
  // returns.
  GetExporter().ExportPage(APage.ModelPage(), [&] {
    Visitor().DefaultVisitPage(APage);
    // Notes are no elements of the public layout: they are painted as the page shows them.
    GetExporter().ExportPageNotes(APage.ModelPage());
  });
}

void TzaDiveDizuPagePainter::DrawPageArea(TzaDiveDizuLayoutPageArea& AArea) {
  // The children come first, so whatever the exporter's closing step does for the area happens
  // after its columns and floating objects. The step is not a cleanup: it does not run when the
  // descent throws.
  Visitor().DefaultVisitPageArea(AArea);
  THelper::CallAfterExportPageArea(GetExporter(), AArea.ModelArea());
}

namespace {

// A header's or footer's clip: the clip in force cut at the bottom of its content.
TdxRectF HeaderFooterClip(TdxDocumentLayoutExporter& AExporter, TzaDiveDizuLayoutPageAreaBase& AArea) {
  // The pointer form of the cast yields null for a model area of another kind, and the layout
  // element's own bounds are then used in place of the content bounds.
  const auto* area = dynamic_cast<const TdxHeaderFooterPageAreaBase*>(&AArea.ModelArea());
  return AExporter.CalculateHeaderFooterClipBounds(ToRectF(area ? area->ContentBounds() : AArea.GetBounds()));
}

// One collapsed side is enough. An area cut away completely can come out inverted: a top of 50 and
// a bottom of 40 give a height of -10, which a test for zero alone would miss.
bool IsEmptyClip(const TdxRectF& AClip) { return AClip.Height() <= 0 || AClip.Width() <= 0; }

}  // namespace

void TzaDiveDizuPagePainter::DrawHeaderFooter(TzaDiveDizuLayoutPageAreaBase& AArea,
                                              const std::function<void()>& ADescend) {
  // The clip is only tested here; DrawColumn calculates it again and puts it in force. Testing
  // before the layer is pushed means that the early return has nothing to pop.
  if (IsEmptyClip(HeaderFooterClip(GetExporter(), AArea))) return;
  GetExporter().PushBackgroundLayer();
  // The content of a header or footer belongs to the area's own piece table, so the descent runs
  // inside WithPieceTable with that table. The layer is popped even when the descent throws.
  TryFinally([&] { THelper::CallWithPieceTable(GetExporter(), AArea.GetPieceTable(), ADescend); },
              [&] { GetExporter().PopBackgroundLayer(); });
}

void TzaDiveDizuPagePainter::DrawHeader(TzaDiveDizuLayoutHeader& AHeader) {
  DrawHeaderFooter(AHeader, [&] { Visitor().DefaultVisitHeader(AHeader); });
}

void TzaDiveDizuPagePainter::DrawFooter(TzaDiveDizuLayoutFooter& AFooter) {
  DrawHeaderFooter(AFooter, [&] { Visitor().DefaultVisitFooter(AFooter); });
}

void TzaDiveDizuPagePainter::DrawColumn(TzaDiveDizuLayoutColumn& AColumn) {
  TdxDocumentLayoutExporter& exporter = GetExporter();
  auto* area = dynamic_cast<TzaDiveDizuLayoutPageAreaBase*>(AColumn.GetParent());
  // A column whose parent is no page area at all gives a null cast and is treated like a body
  // column: it keeps the clip already in force.
  const bool headerFooter = area && area->GetType() != TzaDiveDizuLayoutType::PageArea;
  TdxRectF saved;
  if (headerFooter) THelper::CallBeginHeaderFooterExport(exporter, HeaderFooterClip(exporter, *area), saved);
  exporter.PushBackgroundLayer();
  // Read after the header or footer clip has been applied, so this is the clip of this column and
  // not that of the page around it.
  const TdxRectF columnClipBounds = exporter.GetClipBounds();
  TryFinally([&] { Visitor().DefaultVisitColumn(AColumn); },
              [&] {
                // Undone in the reverse order of the setup. If the column's clip were written back
                // after the header or footer export had ended, the narrowed clip would stay in
                // force for the rest of the page.
                exporter.SetClipBounds(columnClipBounds);
                exporter.PopBackgroundLayer();
                if (headerFooter) THelper::CallEndHeaderFooterExport(exporter, saved);
              });
}

void TzaDiveDizuPagePainter::DrawComments(TzaDiveDizuLayoutCommentCollection& AComments) {
  Visitor().DefaultVisitComments(AComments);
}

void TzaDiveDizuPagePainter::DrawComment(TzaDiveDizuLayoutComment&) { throw TdxNotImplementedException(); }

// The exporter turns the object with its rotation, clips its text to the content and
// draws the text box's own layout.
void TzaDiveDizuPagePainter::DrawTextBox(TzaDiveDizuLayoutTextBox& ATextBox) {
  // There is no descent into the text box: visiting its rows as well would draw its text a second
  // time.
  GetExporter().ExportFloatingObjectBox(ATextBox.ModelBox());
}

void TzaDiveDizuPagePainter::DrawFloatingPicture(TzaDiveDizuLayoutFloatingPicture& APicture) {
  GetExporter().ExportFloatingObjectBox(APicture.ModelBox());
}

// The frame's rows and tables are not visited from here; the exporter receives the model box as a
// whole.
void TzaDiveDizuPagePainter::DrawFrame(TzaDiveDizuLayoutFrame& AFrame) {
  GetExporter().ExportParagraphFrameBox(AFrame.ModelBox());
}

// These boxes arrive before the rows of the same collection, because VisitLayoutRowCollection
// visits the frames first. Text is thus drawn over them.
void TzaDiveDizuPagePainter::DrawParagraphFrame(TzaDiveDizuParagraphFrameBox& ABox) {
  THelper::CallExportParagraphFrame(GetExporter(), ABox.ModelBox());
}

void TzaDiveDizuPagePainter::DrawTable(TzaDiveDizuLayoutTable& ATable) {
  TdxDocumentLayoutExporter& exporter = GetExporter();
  // The background has to precede the cells, or it would cover their text. The table's ExportTo
  // comes last, so what it draws lies above the cell contents.
  ATable.ModelTable().ExportBackground(exporter);
  Visitor().DefaultVisitTable(ATable);
  TdxRectF old;
  // Applying the clip already in force narrows nothing. It serves to fill old, from which the clip
  // is restored after the table's export.
  exporter.ApplyClipBounds(exporter.GetClipBounds(), old);
  TryFinally([&] { ATable.ModelTable().ExportTo(exporter); }, [&] { exporter.RestoreClipBounds(old); });
}

void TzaDiveDizuPagePainter::DrawTableRow(TzaDiveDizuLayoutTableRow& ARow) { Visitor().DefaultVisitTableRow(ARow); }

void TzaDiveDizuPagePainter::DrawTableCell(TzaDiveDizuLayoutTableCell& ACell) {
  TdxDocumentLayoutExporter& exporter = GetExporter();
  // Cells nest. After a cell of an inner table the outer cell must become current again for the
  // rest of its content, so the earlier value is kept instead of resetting to null.
  TdxTableCellViewInfo* previous = exporter.CurrentCell();
  TdxRectF saved;
  // The cell's bounds are first turned into drawing coordinates by the exporter. Content reaching
  // beyond the cell, nested tables included, is cut at its edge.
  exporter.ApplyClipBounds(ToRectF(exporter.GetDrawingBounds(ACell.ModelCell().GetBounds())), saved);
  THelper::CallSetCurrentCell(exporter, &ACell.ModelCell());
  TryFinally([&] { Visitor().DefaultVisitTableCell(ACell); },
              [&] {
                THelper::CallSetCurrentCell(exporter, previous);
                exporter.RestoreClipBounds(saved);
              });
}

void TzaDiveDizuPagePainter::DrawRowBackground(TzaDiveDizuRowExtendedBoxes& ABoxes) {
  if (ShouldExportRowBackground(ABoxes)) Visitor().DefaultVisitRowBackground(ABoxes);
}

void TzaDiveDizuPagePainter::DrawRow(TzaDiveDizuLayoutRow& ARow) {
  if (!ShouldDrawRow(ARow)) return;
  THelper::CallSetCurrentRow(GetExporter(), &ARow.ModelRow());
  // Null is enough as the value to go back to, unlike with cells, because the visit of a row meets
  // boxes and no further rows.
  TryFinally([&] { Visitor().DefaultVisitRow(ARow); }, [&] { THelper::CallSetCurrentRow(GetExporter(), nullptr); });
}

bool TzaDiveDizuPagePainter::ShouldDrawCharacterLines(TzaDiveDizuLayoutElementCollection& ABoxes) const {
  // This test must come first, since the first element is read next. That element stands for all
  // of them, as the collection belongs to one row. Without a parent row nothing is drawn.
  if (ABoxes.IsEmpty()) return false;
  const IzaDiveDizuLayoutElement* row = ABoxes.GetElement(0)->GetParent();
  return row && !ShouldOptimizeBox(*row);
}

void TzaDiveDizuPagePainter::DrawUnderlineBoxes(TzaDiveDizuUnderlineBoxCollection& ABoxes) {
  if (ShouldDrawCharacterLines(ABoxes)) Visitor().DefaultVisitUnderlineBoxes(ABoxes);
}

void TzaDiveDizuPagePainter::DrawStrikeoutBoxes(TzaDiveDizuStrikeoutBoxCollection& ABoxes) {
  if (ShouldDrawCharacterLines(ABoxes)) Visitor().DefaultVisitStrikeoutBoxes(ABoxes);
}

// Bookmark marks are not subject to the readable height: they are drawn on small rows too, where
// underlines and strikeouts are dropped.
void TzaDiveDizuPagePainter::DrawBookmarkBoxes(TzaDiveDizuBookmarkBoxCollection& ABoxes) {
  if (!ABoxes.IsEmpty()) Visitor().DefaultVisitBookmarkBoxes(ABoxes);
}

void TzaDiveDizuPagePainter::DrawBox(TzaDiveDizuBox& ABox) { ABox.ModelBox().ExportTo(GetExporter()); }

// The exporter draws a list's separator with its number, so the separator is not visited as well.
void TzaDiveDizuPagePainter::DrawNumberingListMarkBox(TzaDiveDizuNumberingListMarkBox& ABox) {
  GetExporter().ExportNumberingListBox(ABox.ModelBox());
}

void TzaDiveDizuPagePainter::DrawUnderlineBox(TzaDiveDizuUnderlineBox& ABox) {
  GetExporter().ExportUnderlineBox(ModelRowOf(ABox), ABox.ModelBox());
}

void TzaDiveDizuPagePainter::DrawStrikeoutBox(TzaDiveDizuStrikeoutBox& ABox) {
  GetExporter().ExportStrikeoutBox(ModelRowOf(ABox), ABox.ModelBox());
}

void TzaDiveDizuPagePainter::DrawErrorBox(TzaDiveDizuErrorBox& ABox) {
  // The layout box exposes its model box under a more general type. A model box that is not an
  // error box is passed over silently.
  if (auto* error = dynamic_cast<TdxErrorBox*>(&ABox.ModelBox())) GetExporter().ExportErrorBox(*error);
}

void TzaDiveDizuPagePainter::DrawHighlightAreaBox(TzaDiveDizuHighlightAreaBox& ABox) {
  // The area is built anew from the layout element, so the highlight kinds need no model object of
  // a common type.
  GetExporter().ExportHighlightArea(TdxHighlightArea::Create(ABox.Color(), ABox.GetBounds()));
}

void TzaDiveDizuPagePainter::DrawBookmarkBox(TzaDiveDizuBookmarkBox& ABox) { ABox.ModelBox().ExportTo(GetExporter()); }

void TzaDiveDizuPagePainter::DrawLineNumberBox(TzaDiveDizuLineNumberBox& ABox) {
  // Line numbers are children of the column and come after its rows and tables.
  GetExporter().ExportLineNumberBox(ABox.ModelBox());
}
