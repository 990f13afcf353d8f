/*
 * Turns a formatted document into lines of text, so that two layouts can be compared as lists of
 * strings. The walk goes from pages to areas, columns, rows and table cells; each level lengthens
 * the place name it was given, hands it down and appends to the one vector that the whole walk
 * shares. A layout still in a background formatter's hands is completed first and its worker held
 * while the lines are taken, then the worker is let go. The comparison needs only the two finished
 * lists.
 */
#include "LayoutDescription.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"

#include <algorithm>

namespace velmo::test {
namespace {

// Left and top, then width and height: edges 20, 30, 120, 80 read "20,30 100x50". A moved box and
// a resized one therefore differ in separate halves of the text.
std::string Text(const TdxRect& ABounds) {
  return std::to_string(ABounds.Left) + "," + std::to_string(ABounds.Top) + " " + std::to_string(ABounds.Width()) + "x" +
         std::to_string(ABounds.Height());
}

// A list number leads the row's text, so that a stale number shows as a difference.
std::string RowText(const TdxRow& ARow, const TdxCustomPieceTable& AStory) {
  // The boxes' texts are joined as UTF-16 and converted once at the end, so a surrogate pair split
  // between two boxes is whole again before the conversion.
  std::u16string text;
  if (const TdxNumberingListBox* number = ARow.NumberingListBox()) text = number->NumberingListText() + u" ";
  const TdxBoxCollection& boxes = ARow.Boxes();
  for (int32_t i = 0; i < boxes.GetCount(); ++i) text += boxes.GetItem(i)->GetText(AStory);
  return Utf16ToUtf8(text);
}

// Names a cell by the paragraph it starts with, not by its row and column. Tables count from 0
// within their column, while pages, areas and columns count from 1: "page 1 area 1 column 1 table
// 0 cell of paragraph 4 at ...".
void DescribeTables(const TdxColumn& AColumn, const std::string& AWhere, std::vector<std::string>& ALines) {
  const TdxTableViewInfoCollection* tables = AColumn.GetInnerTables();
  // A column may have no table collection at all; it then adds no lines.
  if (!tables) return;
  for (int32_t t = 0; t < tables->GetCount(); ++t) {
    const TdxTableViewInfo& table = *tables->GetItem(t);
    const TdxTableCellViewInfoCollection& cells = table.Cells();
    for (int32_t c = 0; c < cells.GetCount(); ++c) {
      const TdxTableCellViewInfo& cell = *cells.GetItem(c);
      ALines.push_back(AWhere + " table " + std::to_string(t) + " cell of paragraph " +
                       std::to_string(cell.Cell().StartParagraphIndex()) + " at " + Text(cell.GetBounds()));
    }
  }
}

// AStory must be the story the column was laid out from: both the rows' log positions and the
// boxes' texts are read through it.
void DescribeColumn(const TdxColumn& AColumn, const TdxCustomPieceTable& AStory, const std::string& AWhere,
                    std::vector<std::string>& ALines) {
  ALines.push_back(AWhere + " at " + Text(AColumn.Bounds()));
  const TdxRowCollection& rows = AColumn.GetRows();
  for (int32_t r = 0; r < rows.GetCount(); ++r) {
    const TdxRow& row = *rows.GetItem(r);
    ALines.push_back(AWhere + " row " + std::to_string(row.GetFirstPosition(AStory).LogPosition()) + "-" +
                     std::to_string(row.GetLastPosition(AStory).LogPosition()) + " at " + Text(row.Bounds()) + " \"" +
                     RowText(row, AStory) + "\"");
  }
  // The cells follow all the rows of the column, so a text change shows up as a row's difference
  // before any cell's.
  DescribeTables(AColumn, AWhere, ALines);
}

void DescribeArea(const TdxPageArea& AArea, const TdxCustomPieceTable& AStory, const std::string& AWhere,
                  std::vector<std::string>& ALines) {
  ALines.push_back(AWhere + " at " + Text(AArea.Bounds()));
  for (int32_t c = 0; c < AArea.Columns().GetCount(); ++c)
    DescribeColumn(*AArea.Columns().GetItem(c), AStory, AWhere + " column " + std::to_string(c + 1), ALines);
}

}  // namespace

std::vector<std::string> DescribeLayout(const TdxDocumentLayout& ALayout, const TdxCustomPieceTable& AStory) {
  std::vector<std::string> lines;
  const TdxPageCollection& pages = ALayout.Pages();
  for (int32_t p = 0; p < pages.GetCount(); ++p) {
    const TdxPage& page = *pages.GetItem(p);
    const std::string where = "page " + std::to_string(p + 1);
    lines.push_back(where + " at " + Text(page.Bounds()));
    for (int32_t a = 0; a < page.Areas().GetCount(); ++a)
      DescribeArea(*page.Areas().GetItem(a), AStory, where + " area " + std::to_string(a + 1), lines);
    // Their page numbers and counts are the page's own.
    if (const TdxPageArea* header = page.Header()) DescribeArea(*header, *header->GetPieceTable(), where + " header", lines);
    // Headers and footers hold text of their own, so each is described through its own piece table
    // and not through AStory, which serves the page's main areas.
    if (const TdxPageArea* footer = page.Footer()) DescribeArea(*footer, *footer->GetPieceTable(), where + " footer", lines);
  }
  return lines;
}

namespace {

// Leaves the worker held: it may lay a page out again meanwhile (a page count changed).
void CompleteAndHold(TdxBackgroundFormatter& AFormatter, TdxDocumentLayout& ALayout) {
  // The wait must come before the hold: a suspended worker could not finish the primary layout
  // waited for. Once it is held, the loop below has the pages to itself.
  AFormatter.WaitForPrimaryLayoutComplete();
  AFormatter.SuspendWorkThread();
  TdxPageCollection& pages = ALayout.Pages();
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    TdxPage& page = *pages.GetItem(i);
    // Pages that already had their secondary pass are left alone; only the remaining ones get it
    // here.
    if (!page.SecondaryFormattingComplete()) AFormatter.PerformPageSecondaryFormatting(page);
  }
}

}  // namespace

// CompleteAndHold returns with the worker suspended, so each call of it is paired with one
// ResumeWorkThread.
void CompleteLayout(TdxBackgroundFormatter& AFormatter, TdxDocumentLayout& ALayout) {
  CompleteAndHold(AFormatter, ALayout);
  AFormatter.ResumeWorkThread();
}

std::vector<std::string> DescribeCompleteLayout(TdxBackgroundFormatter& AFormatter, TdxDocumentLayout& ALayout,
                                                const TdxCustomPieceTable& AStory) {
  CompleteAndHold(AFormatter, ALayout);
  // The lines are taken before the worker resumes, as it could otherwise change pages while they
  // are being read. The result holds copies and stays valid afterwards.
  std::vector<std::string> lines = DescribeLayout(ALayout, AStory);
  AFormatter.ResumeWorkThread();
  return lines;
}

std::string FirstDifference(const std::vector<std::string>& AEdited, const std::vector<std::string>& AWhole) {
  // Given both ends, mismatch stops where the shorter list runs out, so both iterators reach their
  // ends only for equal lists. With "a", "b" against "a" alone, the edited line is "b" and the
  // whole one "(none)".
  const auto [edited, whole] = std::mismatch(AEdited.begin(), AEdited.end(), AWhole.begin(), AWhole.end());
  if (edited == AEdited.end() && whole == AWhole.end()) return {};
  return "  edited: " + (edited == AEdited.end() ? std::string("(none)") : *edited) +
         "\n  whole:  " + (whole == AWhole.end() ? std::string("(none)") : *whole);
}

}  // namespace velmo::test
