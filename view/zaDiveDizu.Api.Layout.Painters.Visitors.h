#pragma once

// The double-dispatch walk over the layout elements and the walks built on it: the
// element search by document position and the text collection.

#include "view/zaDiveDizu.Api.Layout.Painters.Elements.h"

#include <functional>
#include <string>

class TzaDiveDizuLayoutVisitor {
public:
  virtual ~TzaDiveDizuLayoutVisitor() = default;

  // Calls the element's Accept, which calls back the visit of its kind. The outermost
  // visit holds the layout worker of the element's page for the walk.
  void Visit(IzaDiveDizuLayoutElement& AElement);

  // Headers, footers, then the main page areas; comments are not visited.
  virtual void VisitPage(TzaDiveDizuLayoutPage& APage);
  virtual void VisitPageArea(TzaDiveDizuLayoutPageArea& AArea) { VisitArea(AArea); }
  virtual void VisitColumn(TzaDiveDizuLayoutColumn& AColumn);
  virtual void VisitComments(TzaDiveDizuLayoutCommentCollection&) {}
  virtual void VisitComment(TzaDiveDizuLayoutComment&) {}
  virtual void VisitHeader(TzaDiveDizuLayoutHeader& AHeader) { VisitArea(AHeader); }
  virtual void VisitFooter(TzaDiveDizuLayoutFooter& AFooter) { VisitArea(AFooter); }
  virtual void VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox);
  virtual void VisitFloatingPicture(TzaDiveDizuLayoutFloatingPicture&) {}
  virtual void VisitTable(TzaDiveDizuLayoutTable& ATable) { VisitLayoutElementsCollection(ATable.TableRows()); }
  virtual void VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) { VisitLayoutElementsCollection(ARow.TableCells()); }
  virtual void VisitTableCell(TzaDiveDizuLayoutTableCell& ACell);
  // Field, range-permission, comment highlights, then the plain ones.
  virtual void VisitRowBackground(TzaDiveDizuRowExtendedBoxes& ABoxes);
  virtual void VisitRow(TzaDiveDizuLayoutRow& ARow);
  virtual void VisitUnderlineBoxes(TzaDiveDizuUnderlineBoxCollection& ABoxes) { VisitLayoutElementsCollection(ABoxes); }
  virtual void VisitStrikeoutBoxes(TzaDiveDizuStrikeoutBoxCollection& ABoxes) { VisitLayoutElementsCollection(ABoxes); }
  virtual void VisitErrorBoxes(TzaDiveDizuErrorBoxCollection& ABoxes) { VisitLayoutElementsCollection(ABoxes); }
  virtual void VisitBookmarkBoxes(TzaDiveDizuBookmarkBoxCollection& ABoxes) { VisitLayoutElementsCollection(ABoxes); }
  virtual void VisitPlainTextBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitSpecialTextBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitInlinePictureBox(TzaDiveDizuInlinePictureBox&) {}
  virtual void VisitFloatingObjectAnchorBox(TzaDiveDizuFloatingObjectAnchorBox&) {}
  virtual void VisitSpaceBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitParagraphMarkBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitSectionBreakBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitLineBreakBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitPageBreakBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitColumnBreakBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitHyphenBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitTabSpaceBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitPageNumberBox(TzaDiveDizuPlainTextBox&) {}
  virtual void VisitNumberingListMarkBox(TzaDiveDizuNumberingListMarkBox&) {}
  virtual void VisitNumberingListWithSeparatorBox(TzaDiveDizuNumberingListWithSeparatorBox& ABox) {
    Visit(ABox.Separator());
  }
  virtual void VisitUnderlineBox(TzaDiveDizuUnderlineBox&) {}
  virtual void VisitStrikeoutBox(TzaDiveDizuStrikeoutBox&) {}
  virtual void VisitErrorBox(TzaDiveDizuErrorBox&) {}
  virtual void VisitHighlightAreaBox(TzaDiveDizuHighlightAreaBox&) {}
  virtual void VisitBookmarkStartBox(TzaDiveDizuBookmarkBox&) {}
  virtual void VisitBookmarkEndBox(TzaDiveDizuBookmarkBox&) {}
  virtual void VisitHiddenTextUnderlineBox(TzaDiveDizuHiddenTextUnderlineBox&) {}
  virtual void VisitLineNumberBox(TzaDiveDizuLineNumberBox&) {}
  virtual void VisitFieldHighlightAreaBox(TzaDiveDizuFieldHighlightAreaBox&) {}
  virtual void VisitRangePermissionHighlightAreaBox(TzaDiveDizuRangePermissionHighlightAreaBox&) {}
  virtual void VisitRangePermissionStartBox(TzaDiveDizuRangePermissionBox&) {}
  virtual void VisitRangePermissionEndBox(TzaDiveDizuRangePermissionBox&) {}
  virtual void VisitCommentHighlightAreaBox(TzaDiveDizuCommentHighlightAreaBox&) {}
  virtual void VisitCommentStartBox(TzaDiveDizuCommentBox&) {}
  virtual void VisitCommentEndBox(TzaDiveDizuCommentBox&) {}
  virtual void VisitFrame(TzaDiveDizuLayoutFrame& AFrame);
  virtual void VisitParagraphFrameBox(TzaDiveDizuParagraphFrameBox&) {}
  // The container's paragraph frames that are drawn with ADrawingParent's rows.
  virtual void VisitParagraphFrameBoxes(IzaDiveDizuParagraphFrameContainer& AContainer,
                                        IzaDiveDizuLayoutElement* ADrawingParent);

  // Accepts every element of the collection, in order.
  void VisitLayoutElementsCollection(TzaDiveDizuLayoutElementCollection& ACollection);
  // The paragraph frames drawn with the rows, then the rows.
  void VisitLayoutRowCollection(TzaDiveDizuLayoutRowCollection& ARows);
  // Background objects, columns, frames, then in-text and foreground objects of the area's story.
  void VisitArea(TzaDiveDizuLayoutPageAreaBase& AArea);
  // Only the objects laid out for APieceTable: a header's go with the header.
  void VisitFloatingObjects(TzaDiveDizuLayoutFloatingObjectCollection& ACollection,
                            const TdxCustomPieceTable* APieceTable);
  void VisitFrames(TzaDiveDizuLayoutFrameCollection& ACollection, const TdxCustomPieceTable* APieceTable);

private:
  int32_t FVisitDepth = 0;
};

// Finds the element of a class that shows a document position of a story; the last one
// met in visit order wins, so nested cells answer before the cells around them.
class TzaDiveDizuLayoutElementSearcher : public TzaDiveDizuLayoutVisitor {
public:
  using TComparison = std::function<bool(IzaDiveDizuRangedLayoutElement&)>;

  TzaDiveDizuLayoutElementSearcher(int32_t APosition, const TdxCustomPieceTable* APieceTable, TComparison AComparison)
      : FPosition(APosition), FPieceTable(APieceTable), FComparison(std::move(AComparison)) {}
  IzaDiveDizuRangedLayoutElement* FoundElement() const { return FFoundElement; }

  void VisitPageArea(TzaDiveDizuLayoutPageArea& AArea) override;
  void VisitHeader(TzaDiveDizuLayoutHeader& AHeader) override;
  void VisitFooter(TzaDiveDizuLayoutFooter& AFooter) override;
  void VisitColumn(TzaDiveDizuLayoutColumn& AColumn) override;
  void VisitComment(TzaDiveDizuLayoutComment& AComment) override;
  void VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) override;
  void VisitTable(TzaDiveDizuLayoutTable& ATable) override;
  void VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) override;
  void VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) override;
  void VisitRow(TzaDiveDizuLayoutRow& ARow) override;
  void VisitPlainTextBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitSpecialTextBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitInlinePictureBox(TzaDiveDizuInlinePictureBox& ABox) override { FindIfAccepted(ABox); }
  void VisitFloatingObjectAnchorBox(TzaDiveDizuFloatingObjectAnchorBox& ABox) override { FindIfAccepted(ABox); }
  void VisitSpaceBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitParagraphMarkBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitSectionBreakBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitLineBreakBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitPageBreakBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitColumnBreakBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitHyphenBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitTabSpaceBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitPageNumberBox(TzaDiveDizuPlainTextBox& ABox) override { FindIfAccepted(ABox); }
  void VisitUnderlineBox(TzaDiveDizuUnderlineBox& ABox) override { FindIfAccepted(ABox); }
  void VisitStrikeoutBox(TzaDiveDizuStrikeoutBox& ABox) override { FindIfAccepted(ABox); }
  void VisitHighlightAreaBox(TzaDiveDizuHighlightAreaBox& ABox) override { FindIfAccepted(ABox); }
  void VisitHiddenTextUnderlineBox(TzaDiveDizuHiddenTextUnderlineBox& ABox) override { FindIfAccepted(ABox); }
  void VisitFieldHighlightAreaBox(TzaDiveDizuFieldHighlightAreaBox& ABox) override { FindIfAccepted(ABox); }
  void VisitRangePermissionHighlightAreaBox(TzaDiveDizuRangePermissionHighlightAreaBox& ABox) override {
    FindIfAccepted(ABox);
  }
  void VisitCommentHighlightAreaBox(TzaDiveDizuCommentHighlightAreaBox& ABox) override { FindIfAccepted(ABox); }

private:
  // Takes E when its range holds the position and its story is the one searched.
  void FindElement(IzaDiveDizuRangedLayoutElement& AElement);
  // Leaves do not descend: the filter only decides whether they are looked at.
  void FindIfAccepted(IzaDiveDizuRangedLayoutElement& AElement) {
    if (FComparison(AElement)) FindElement(AElement);
  }
  // Accepted: looked at and not descended into; otherwise ADescend.
  template <class TElement, class TDescend>
  void FindOrDescend(TElement& AElement, TDescend ADescend) {
    if (FComparison(AElement))
      FindElement(AElement);
    else
      ADescend();
  }
  template <class TArea, class TDescend>
  void FindInAreaOrDescend(TArea& AArea, TDescend ADescend);

  int32_t FPosition;
  const TdxCustomPieceTable* FPieceTable;
  IzaDiveDizuRangedLayoutElement* FFoundElement = nullptr;
  TComparison FComparison;
};

// The texts of the text boxes, list numbers and line numbers under an element, in visit order.
class TzaDiveDizuTextCollectorVisitor : public TzaDiveDizuLayoutVisitor {
public:
  const std::u16string& Text() const { return FText; }

  void VisitPlainTextBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitSpecialTextBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitSpaceBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitParagraphMarkBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitSectionBreakBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitLineBreakBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitPageBreakBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitColumnBreakBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitHyphenBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitTabSpaceBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitPageNumberBox(TzaDiveDizuPlainTextBox& ABox) override { Append(ABox); }
  void VisitNumberingListMarkBox(TzaDiveDizuNumberingListMarkBox& ABox) override { FText += ABox.Text(); }
  void VisitNumberingListWithSeparatorBox(TzaDiveDizuNumberingListWithSeparatorBox& ABox) override {
    FText += ABox.Text();
    TzaDiveDizuLayoutVisitor::VisitNumberingListWithSeparatorBox(ABox);
  }
  void VisitLineNumberBox(TzaDiveDizuLineNumberBox& ABox) override { FText += ABox.Text(); }

private:
  void Append(TzaDiveDizuPlainTextBox& ABox) { FText += ABox.Text(); }

  std::u16string FText;
};
