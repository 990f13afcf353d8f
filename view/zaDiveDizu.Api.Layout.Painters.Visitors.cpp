/*
 * Walks the elements of a page in a fixed order, and on top of that walk searches for the element
 * at a text position. Visit passes an element to its Accept, which leads to the visit method for
 * its kind, and that method sends the children through Visit again. For a derived painter the
 * order of the visits is the drawing order, so later elements cover earlier ones. The searcher
 * overrides the container visits and records matches in FFoundElement, where a later match
 * replaces an earlier one.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.Visitors.h"

#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"

namespace {

// Counts one level of Visit for as long as it lives. The destructor also runs when a visit throws;
// otherwise the depth would stay above zero and the next outermost Visit would take itself for a
// nested one.
class TDepthScope {
public:
  explicit TDepthScope(int32_t& ADepth) : FDepth(ADepth) { ++FDepth; }
  ~TDepthScope() { --FDepth; }
  // A copy would lower the depth twice for a single increase.
  TDepthScope(const TDepthScope&) = delete;
  TDepthScope& operator=(const TDepthScope&) = delete;

private:
  int32_t& FDepth;
};

}  // namespace

void TzaDiveDizuLayoutVisitor::Visit(IzaDiveDizuLayoutElement& AElement) {
  // A nested call relies on the layout access opened by the outermost one, which lives until that
  // call returns.
  if (FVisitDepth > 0) return AElement.Accept(*this);
  auto* page = dynamic_cast<TzaDiveDizuLayoutPage*>(AElement.GetAsObject());
  // The walk may start at any element. When that is not a page, the page above it supplies the
  // provider; without one, the access is given null.
  if (!page) page = AElement.GetParentByType<TzaDiveDizuLayoutPage>();
  const TzaDiveDizuLayoutAccess access(page ? page->GetProvider() : nullptr);
  const TDepthScope depth(FVisitDepth);
  AElement.Accept(*this);
}

void TzaDiveDizuLayoutVisitor::VisitPage(TzaDiveDizuLayoutPage& APage) {
  // Header and footer precede the page areas, so body content is painted over them where they
  // overlap. A page may have neither.
  if (TzaDiveDizuLayoutHeader* header = APage.Header()) VisitHeader(*header);
  if (TzaDiveDizuLayoutFooter* footer = APage.Footer()) VisitFooter(*footer);
  TzaDiveDizuLayoutPageAreaCollection& areas = APage.PageAreas();
  for (int32_t i = 0; i < areas.GetCount(); ++i) VisitPageArea(*areas.GetItem(i));
}

void TzaDiveDizuLayoutVisitor::VisitColumn(TzaDiveDizuLayoutColumn& AColumn) {
  VisitLayoutRowCollection(AColumn.Rows());
  VisitLayoutElementsCollection(AColumn.Tables());
  VisitLayoutElementsCollection(AColumn.LineNumbers());
}

void TzaDiveDizuLayoutVisitor::VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) {
  VisitLayoutRowCollection(ATextBox.Rows());
  VisitLayoutElementsCollection(ATextBox.Tables());
}

void TzaDiveDizuLayoutVisitor::VisitFrame(TzaDiveDizuLayoutFrame& AFrame) {
  VisitLayoutRowCollection(AFrame.Rows());
  VisitLayoutElementsCollection(AFrame.Tables());
}

void TzaDiveDizuLayoutVisitor::VisitParagraphFrameBoxes(IzaDiveDizuParagraphFrameContainer& AContainer,
                                                        IzaDiveDizuLayoutElement* ADrawingParent) {
  TzaDiveDizuParagraphFrameBoxCollection& frames = AContainer.GetParagraphFrames();
  // One container can serve row collections with different parents, so each call takes only its
  // own frames. If one frame has the column as its drawing parent and two have a cell, the call
  // for the column visits one, and the other two wait for the cell's rows.
  for (int32_t i = 0; i < frames.GetCount(); ++i)
    if (frames.GetItem(i)->DrawingParent() == ADrawingParent) Visit(*frames.GetItem(i));
}

void TzaDiveDizuLayoutVisitor::VisitLayoutRowCollection(TzaDiveDizuLayoutRowCollection& ARows) {
  // The first row is dereferenced next, so an empty collection has to leave here. That row speaks
  // for the whole collection when the container and the drawing parent are looked up.
  if (ARows.IsEmpty()) return;
  TzaDiveDizuLayoutRow& first = *ARows.First();
  if (auto* container = first.GetParentByIntf<IzaDiveDizuParagraphFrameContainer>())
    VisitParagraphFrameBoxes(*container, first.GetParent());
  VisitLayoutElementsCollection(ARows);
}

void TzaDiveDizuLayoutVisitor::VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) {
  VisitLayoutRowCollection(ACell.Rows());
  VisitLayoutElementsCollection(ACell.NestedTables());
}

void TzaDiveDizuLayoutVisitor::VisitRowBackground(TzaDiveDizuRowExtendedBoxes& ABoxes) {
  VisitLayoutElementsCollection(ABoxes.FieldHighlightAreas());
  VisitLayoutElementsCollection(ABoxes.RangePermissionHighlightAreas());
  VisitLayoutElementsCollection(ABoxes.CommentHighlightAreas());
  // Plain highlights come last and therefore cover the other three kinds where they overlap.
  VisitLayoutElementsCollection(ABoxes.HighlightAreas());
}

void TzaDiveDizuLayoutVisitor::VisitRow(TzaDiveDizuLayoutRow& ARow) {
  TzaDiveDizuRowExtendedBoxes& extended = ARow.ExtendedBoxes();
  // Background, then list number and text, then the lines and marks: a highlight drawn later would
  // hide the text, and a strikeout drawn earlier would lie beneath it.
  VisitRowBackground(extended);
  if (TzaDiveDizuNumberingListMarkBox* number = ARow.NumberingListBox()) Visit(*number);
  VisitLayoutElementsCollection(ARow.Boxes());
  VisitUnderlineBoxes(extended.Underlines());
  VisitStrikeoutBoxes(extended.Strikeouts());
  VisitErrorBoxes(extended.Errors());
  VisitBookmarkBoxes(extended.BookmarkBoxes());
  VisitLayoutElementsCollection(extended.RangePermissionBoxes());
  VisitLayoutElementsCollection(extended.CommentBoxes());
  VisitLayoutElementsCollection(extended.HiddenTextUnderlineBoxes());
}

void TzaDiveDizuLayoutVisitor::VisitLayoutElementsCollection(TzaDiveDizuLayoutElementCollection& ACollection) {
  for (int32_t i = 0; i < ACollection.GetCount(); ++i) Visit(*ACollection.GetElement(i));
}

// Floating objects and frames are kept by the page, not by the area, so they are picked out by
// piece table. Background objects go before the columns and foreground objects after everything
// else. The area must lie within a page.
void TzaDiveDizuLayoutVisitor::VisitArea(TzaDiveDizuLayoutPageAreaBase& AArea) {
  const TdxCustomPieceTable* pieceTable = AArea.GetPieceTable();
  TzaDiveDizuLayoutPage* page = AArea.GetParentByType<TzaDiveDizuLayoutPage>();
  VisitFloatingObjects(page->BackgroundFloatingObjects(), pieceTable);
  VisitLayoutElementsCollection(AArea.Columns());
  VisitFrames(page->Frames(), pieceTable);
  VisitFloatingObjects(page->FloatingObjects(), pieceTable);
  VisitFloatingObjects(page->ForegroundFloatingObjects(), pieceTable);
}

void TzaDiveDizuLayoutVisitor::VisitFloatingObjects(TzaDiveDizuLayoutFloatingObjectCollection& ACollection,
                                                    const TdxCustomPieceTable* APieceTable) {
  for (int32_t i = 0; i < ACollection.GetCount(); ++i) {
    TzaDiveDizuLayoutFloatingObject& object = *ACollection.GetItem(i);
    if (object.ModelBox().PieceTable() == APieceTable) Visit(object);
  }
}

void TzaDiveDizuLayoutVisitor::VisitFrames(TzaDiveDizuLayoutFrameCollection& ACollection,
                                           const TdxCustomPieceTable* APieceTable) {
  for (int32_t i = 0; i < ACollection.GetCount(); ++i) {
    TzaDiveDizuLayoutFrame& frame = *ACollection.GetItem(i);
    if (frame.ModelBox().PieceTable() == APieceTable) Visit(frame);
  }
}

// ---- the element searcher ----

void TzaDiveDizuLayoutElementSearcher::FindElement(IzaDiveDizuRangedLayoutElement& AElement) {
  // Positions count within one piece table, so position 5 can exist in the body and in a header
  // alike. The range alone does not settle a match; the container's piece table must agree too.
  if (!AElement.GetRange().Contains(FPosition)) return;
  if (AElement.GetAsObject()->GetContainerPieceTable() == FPieceTable) FFoundElement = &AElement;
}

template <class TArea, class TDescend>
void TzaDiveDizuLayoutElementSearcher::FindInAreaOrDescend(TArea& AArea, TDescend ADescend) {
  // An area with another piece table is still descended into, because a text box anchored there
  // has a piece table of its own, which may be the one sought.
  if (FComparison(AArea) && AArea.GetPieceTable() == FPieceTable)
    FindElement(AArea);
  else
    ADescend();
}

void TzaDiveDizuLayoutElementSearcher::VisitPageArea(TzaDiveDizuLayoutPageArea& AArea) {
  FindInAreaOrDescend(AArea, [&] { TzaDiveDizuLayoutVisitor::VisitPageArea(AArea); });
}

void TzaDiveDizuLayoutElementSearcher::VisitHeader(TzaDiveDizuLayoutHeader& AHeader) {
  FindInAreaOrDescend(AHeader, [&] { TzaDiveDizuLayoutVisitor::VisitHeader(AHeader); });
}

void TzaDiveDizuLayoutElementSearcher::VisitFooter(TzaDiveDizuLayoutFooter& AFooter) {
  FindInAreaOrDescend(AFooter, [&] { TzaDiveDizuLayoutVisitor::VisitFooter(AFooter); });
}

void TzaDiveDizuLayoutElementSearcher::VisitColumn(TzaDiveDizuLayoutColumn& AColumn) {
  FindOrDescend(AColumn, [&] { TzaDiveDizuLayoutVisitor::VisitColumn(AColumn); });
}

void TzaDiveDizuLayoutElementSearcher::VisitComment(TzaDiveDizuLayoutComment& AComment) {
  if (AComment.GetPieceTable() != FPieceTable) return;
  FindOrDescend(AComment, [&] { TzaDiveDizuLayoutVisitor::VisitComment(AComment); });
}

void TzaDiveDizuLayoutElementSearcher::VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) {
  // The piece table of the box's content is compared here, not that of its anchor. A box with
  // other content is left out together with its rows.
  if (ATextBox.GetPieceTable() != FPieceTable) return;
  FindOrDescend(ATextBox, [&] { TzaDiveDizuLayoutVisitor::VisitTextBox(ATextBox); });
}

void TzaDiveDizuLayoutElementSearcher::VisitTable(TzaDiveDizuLayoutTable& ATable) {
  FindOrDescend(ATable, [&] { TzaDiveDizuLayoutVisitor::VisitTable(ATable); });
}

void TzaDiveDizuLayoutElementSearcher::VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) {
  FindOrDescend(ARow, [&] { TzaDiveDizuLayoutVisitor::VisitTableRow(ARow); });
}

// A matching cell is still descended into when it holds tables: a nested cell that
// matches too comes later and wins.
void TzaDiveDizuLayoutElementSearcher::VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) {
  if (!FComparison(ACell)) return TzaDiveDizuLayoutVisitor::VisitTableCell(ACell);
  // Recording must come before the descent. With position 12, an outer cell covering 10 to 20 and
  // a nested one covering 11 to 14 both match; the nested cell is recorded second and stays.
  FindElement(ACell);
  if (!ACell.NestedTables().IsEmpty()) TzaDiveDizuLayoutVisitor::VisitTableCell(ACell);
}

void TzaDiveDizuLayoutElementSearcher::VisitRow(TzaDiveDizuLayoutRow& ARow) {
  FindOrDescend(ARow, [&] { TzaDiveDizuLayoutVisitor::VisitRow(ARow); });
}
