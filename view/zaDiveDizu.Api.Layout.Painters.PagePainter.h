#pragma once

// Draws one page by walking its layout API elements and handing each to the view's
// layout exporter. The host is told before every page (the before-page-paint event) and
// may keep the painter, put its own in, or clear it to leave the page's contents undrawn.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Visitors.h"

#include <cstdint>
#include <functional>
#include <memory>

class TdxDocumentLayoutExporter;
class TdxPage;
class TzaDiveDizuPagePainter;

// What a host may draw on; the system never sets one.
class IzaDiveDizuPageCanvas {
public:
  virtual ~IzaDiveDizuPageCanvas() = default;
};

// Routes the visit of each element to the painter's drawing method of its kind; the
// Default... visits descend as the base walk does, so a drawing method can wrap its children.
class TzaDiveDizuPagePainterVisitor : public TzaDiveDizuLayoutVisitor {
public:
  explicit TzaDiveDizuPagePainterVisitor(TzaDiveDizuPagePainter& APainter) : FPainter(APainter) {}

  void VisitPage(TzaDiveDizuLayoutPage& APage) override;
  void VisitPageArea(TzaDiveDizuLayoutPageArea& AArea) override;
  void VisitColumn(TzaDiveDizuLayoutColumn& AColumn) override;
  void VisitComments(TzaDiveDizuLayoutCommentCollection& AComments) override;
  void VisitComment(TzaDiveDizuLayoutComment& AComment) override;
  void VisitHeader(TzaDiveDizuLayoutHeader& AHeader) override;
  void VisitFooter(TzaDiveDizuLayoutFooter& AFooter) override;
  void VisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) override;
  void VisitFloatingPicture(TzaDiveDizuLayoutFloatingPicture& APicture) override;
  void VisitTable(TzaDiveDizuLayoutTable& ATable) override;
  void VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) override;
  void VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) override;
  void VisitRowBackground(TzaDiveDizuRowExtendedBoxes& ABoxes) override;
  void VisitRow(TzaDiveDizuLayoutRow& ARow) override;
  void VisitUnderlineBoxes(TzaDiveDizuUnderlineBoxCollection& ABoxes) override;
  void VisitStrikeoutBoxes(TzaDiveDizuStrikeoutBoxCollection& ABoxes) override;
  void VisitBookmarkBoxes(TzaDiveDizuBookmarkBoxCollection& ABoxes) override;
  void VisitPlainTextBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitSpecialTextBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitInlinePictureBox(TzaDiveDizuInlinePictureBox& ABox) override;
  void VisitFloatingObjectAnchorBox(TzaDiveDizuFloatingObjectAnchorBox&) override {}
  void VisitSpaceBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitParagraphMarkBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitSectionBreakBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitLineBreakBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitPageBreakBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitColumnBreakBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitHyphenBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitTabSpaceBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitPageNumberBox(TzaDiveDizuPlainTextBox& ABox) override;
  void VisitNumberingListMarkBox(TzaDiveDizuNumberingListMarkBox& ABox) override;
  void VisitNumberingListWithSeparatorBox(TzaDiveDizuNumberingListWithSeparatorBox& ABox) override;
  void VisitUnderlineBox(TzaDiveDizuUnderlineBox& ABox) override;
  void VisitStrikeoutBox(TzaDiveDizuStrikeoutBox& ABox) override;
  void VisitErrorBox(TzaDiveDizuErrorBox& ABox) override;
  void VisitHighlightAreaBox(TzaDiveDizuHighlightAreaBox& ABox) override;
  void VisitFieldHighlightAreaBox(TzaDiveDizuFieldHighlightAreaBox& ABox) override;
  void VisitRangePermissionHighlightAreaBox(TzaDiveDizuRangePermissionHighlightAreaBox& ABox) override;
  void VisitCommentHighlightAreaBox(TzaDiveDizuCommentHighlightAreaBox& ABox) override;
  void VisitBookmarkStartBox(TzaDiveDizuBookmarkBox& ABox) override;
  void VisitBookmarkEndBox(TzaDiveDizuBookmarkBox& ABox) override;
  void VisitCommentStartBox(TzaDiveDizuCommentBox& ABox) override;
  void VisitCommentEndBox(TzaDiveDizuCommentBox& ABox) override;
  void VisitHiddenTextUnderlineBox(TzaDiveDizuHiddenTextUnderlineBox&) override {}
  void VisitLineNumberBox(TzaDiveDizuLineNumberBox& ABox) override;
  void VisitRangePermissionStartBox(TzaDiveDizuRangePermissionBox&) override {}
  void VisitRangePermissionEndBox(TzaDiveDizuRangePermissionBox&) override {}
  void VisitFrame(TzaDiveDizuLayoutFrame& AFrame) override;
  void VisitParagraphFrameBox(TzaDiveDizuParagraphFrameBox& ABox) override;

  void DefaultVisitPage(TzaDiveDizuLayoutPage& APage) { TzaDiveDizuLayoutVisitor::VisitPage(APage); }
  void DefaultVisitPageArea(TzaDiveDizuLayoutPageArea& AArea) { TzaDiveDizuLayoutVisitor::VisitPageArea(AArea); }
  void DefaultVisitColumn(TzaDiveDizuLayoutColumn& AColumn) { TzaDiveDizuLayoutVisitor::VisitColumn(AColumn); }
  void DefaultVisitComments(TzaDiveDizuLayoutCommentCollection& A) { TzaDiveDizuLayoutVisitor::VisitComments(A); }
  void DefaultVisitComment(TzaDiveDizuLayoutComment& A) { TzaDiveDizuLayoutVisitor::VisitComment(A); }
  void DefaultVisitHeader(TzaDiveDizuLayoutHeader& AHeader) { TzaDiveDizuLayoutVisitor::VisitHeader(AHeader); }
  void DefaultVisitFooter(TzaDiveDizuLayoutFooter& AFooter) { TzaDiveDizuLayoutVisitor::VisitFooter(AFooter); }
  void DefaultVisitTextBox(TzaDiveDizuLayoutTextBox& ATextBox) { TzaDiveDizuLayoutVisitor::VisitTextBox(ATextBox); }
  void DefaultVisitTable(TzaDiveDizuLayoutTable& ATable) { TzaDiveDizuLayoutVisitor::VisitTable(ATable); }
  void DefaultVisitTableRow(TzaDiveDizuLayoutTableRow& ARow) { TzaDiveDizuLayoutVisitor::VisitTableRow(ARow); }
  void DefaultVisitTableCell(TzaDiveDizuLayoutTableCell& ACell) { TzaDiveDizuLayoutVisitor::VisitTableCell(ACell); }
  void DefaultVisitRowBackground(TzaDiveDizuRowExtendedBoxes& A) { TzaDiveDizuLayoutVisitor::VisitRowBackground(A); }
  void DefaultVisitRow(TzaDiveDizuLayoutRow& ARow) { TzaDiveDizuLayoutVisitor::VisitRow(ARow); }
  void DefaultVisitUnderlineBoxes(TzaDiveDizuUnderlineBoxCollection& A) { TzaDiveDizuLayoutVisitor::VisitUnderlineBoxes(A); }
  void DefaultVisitStrikeoutBoxes(TzaDiveDizuStrikeoutBoxCollection& A) { TzaDiveDizuLayoutVisitor::VisitStrikeoutBoxes(A); }
  void DefaultVisitBookmarkBoxes(TzaDiveDizuBookmarkBoxCollection& A) { TzaDiveDizuLayoutVisitor::VisitBookmarkBoxes(A); }

private:
  TzaDiveDizuPagePainter& FPainter;
};

// A plain object: a host that needs other drawing replaces the painter wholesale.
class TzaDiveDizuPagePainter {
public:
  TzaDiveDizuPagePainter();
  ~TzaDiveDizuPagePainter();
  TzaDiveDizuPagePainter(const TzaDiveDizuPagePainter&) = delete;
  TzaDiveDizuPagePainter& operator=(const TzaDiveDizuPagePainter&) = delete;

  // Set by the view painter after the before-page-paint event; none stay the painter's.
  TzaDiveDizuLayoutPage* Page() const { return FPage; }
  void SetPage(TzaDiveDizuLayoutPage* AValue) { FPage = AValue; }
  TdxDocumentLayoutExporter* Exporter() const { return FExporter; }
  void SetExporter(TdxDocumentLayoutExporter* AValue) { FExporter = AValue; }
  TdxPage* ModelPage() const { return FModelPage; }
  void SetModelPage(TdxPage* AValue) { FModelPage = AValue; }
  IzaDiveDizuPageCanvas* Canvas() const { return FCanvas; }

  // Nothing without a page or an exporter.
  void Draw();
  // ABounds moved by the top-left corner of the page's bounds.
  TdxRect GetDrawingBounds(const TdxRect& ABounds);
  // Lower than the exporter's minimum readable text height.
  bool ShouldOptimizeBox(const IzaDiveDizuLayoutElement& ABox) const;
  bool ShouldExportRowBackground(TzaDiveDizuRowExtendedBoxes& ARowExtendedBoxes) const;
  bool ShouldDrawRow(TzaDiveDizuLayoutRow& ARow) const;

  void DrawPage(TzaDiveDizuLayoutPage& APage);
  void DrawPageArea(TzaDiveDizuLayoutPageArea& AArea);
  void DrawHeader(TzaDiveDizuLayoutHeader& AHeader);
  void DrawFooter(TzaDiveDizuLayoutFooter& AFooter);
  void DrawColumn(TzaDiveDizuLayoutColumn& AColumn);
  // Comments carry no content in this program, so there is nothing to draw.
  void DrawComments(TzaDiveDizuLayoutCommentCollection& AComments);
  // Raises the not-implemented error: no comment element exists.
  void DrawComment(TzaDiveDizuLayoutComment& AComment);
  void DrawTextBox(TzaDiveDizuLayoutTextBox& ATextBox);
  void DrawFloatingPicture(TzaDiveDizuLayoutFloatingPicture& APicture);
  void DrawFrame(TzaDiveDizuLayoutFrame& AFrame);
  void DrawParagraphFrame(TzaDiveDizuParagraphFrameBox& ABox);
  void DrawTable(TzaDiveDizuLayoutTable& ATable);
  void DrawTableRow(TzaDiveDizuLayoutTableRow& ARow);
  void DrawTableCell(TzaDiveDizuLayoutTableCell& ACell);
  void DrawRowBackground(TzaDiveDizuRowExtendedBoxes& ABoxes);
  void DrawRow(TzaDiveDizuLayoutRow& ARow);
  void DrawUnderlineBoxes(TzaDiveDizuUnderlineBoxCollection& ABoxes);
  void DrawStrikeoutBoxes(TzaDiveDizuStrikeoutBoxCollection& ABoxes);
  void DrawBookmarkBoxes(TzaDiveDizuBookmarkBoxCollection& ABoxes);
  // Every text-like box, picture and break goes to the exporter's operation of its kind.
  void DrawBox(TzaDiveDizuBox& ABox);
  void DrawNumberingListMarkBox(TzaDiveDizuNumberingListMarkBox& ABox);
  void DrawUnderlineBox(TzaDiveDizuUnderlineBox& ABox);
  void DrawStrikeoutBox(TzaDiveDizuStrikeoutBox& ABox);
  void DrawErrorBox(TzaDiveDizuErrorBox& ABox);
  void DrawHighlightAreaBox(TzaDiveDizuHighlightAreaBox& ABox);
  void DrawBookmarkBox(TzaDiveDizuBookmarkBox& ABox);
  void DrawLineNumberBox(TzaDiveDizuLineNumberBox& ABox);

private:
  TdxDocumentLayoutExporter& GetExporter() const { return *FExporter; }
  TzaDiveDizuPagePainterVisitor& Visitor() const { return *FPainterVisitor; }
  // The header or footer's drawing: nothing when its clip is empty.
  void DrawHeaderFooter(TzaDiveDizuLayoutPageAreaBase& AArea, const std::function<void()>& ADescend);
  // The row collection is drawn unless its first element's row is below the readable height.
  bool ShouldDrawCharacterLines(TzaDiveDizuLayoutElementCollection& ABoxes) const;

  TzaDiveDizuLayoutPage* FPage = nullptr;
  TdxDocumentLayoutExporter* FExporter = nullptr;
  TdxPage* FModelPage = nullptr;
  IzaDiveDizuPageCanvas* FCanvas = nullptr;
  std::unique_ptr<TzaDiveDizuPagePainterVisitor> FPainterVisitor;
};

// Told before each page is painted. Page and Canvas stay empty during the event: the
// page is given to the painter after it.
class TzaDiveDizuBeforePagePaintEventArgs : public TdxEventArgs {
public:
  TzaDiveDizuBeforePagePaintEventArgs(TzaDiveDizuPagePainter* APainter, int32_t APageIndex)
      : FPainter(APainter), FPageIndex(APageIndex) {}
  TzaDiveDizuPagePainter* Painter() const { return FPainter; }
  // A painter put in by a handler stays the handler's; none suppresses the page's contents.
  void SetPainter(TzaDiveDizuPagePainter* AValue) { FPainter = AValue; }
  IzaDiveDizuPageCanvas* Canvas() const { return FPainter ? FPainter->Canvas() : nullptr; }
  TzaDiveDizuLayoutPage* Page() const { return FPainter ? FPainter->Page() : nullptr; }
  int32_t PageIndex() const { return FPageIndex; }

private:
  TzaDiveDizuPagePainter* FPainter;
  int32_t FPageIndex;
};

using TzaDiveDizuBeforePagePaintEvent =
    std::function<void(void* ASender, TzaDiveDizuBeforePagePaintEventArgs& AArgs)>;
