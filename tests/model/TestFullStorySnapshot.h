/*
 * Turns the state of a document's main story into a list of strings, so that two states can be
 * compared as plain vectors and a difference shows as a readable line. FullSnapshot starts from
 * the lines of Snapshot and appends its own in a fixed order, while PositionText and IntervalText
 * write out the ends of bookmarks and range permissions.
 */
#pragma once

// The main story of a full document written out line by line: the story's snapshot
// plus what only the full document has (list membership, bookmarks, range
// permissions, sections, the tables' cells and the lists' counts of referring
// paragraphs).

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "TestStorySnapshot.h"
#include "TestStoryText.h"

#include <string>
#include <vector>

namespace velmo::test {

// Every cached part of a position, not only its log position.
inline std::string PositionText(const TdxDocumentModelPosition& APos) {
  // Log position 5 in paragraph 1 and run 2, with that run starting at 4, reads "5(p1 r2 at 4)". A
  // stale paragraph or run index therefore shows even when the log positions agree.
  return std::to_string(APos.LogPosition()) + "(p" + std::to_string(APos.ParagraphIndex()) + " r" +
         std::to_string(APos.RunIndex()) + " at " + std::to_string(APos.RunStartLogPosition()) + ")";
}

inline std::string IntervalText(const TdxBookmarkBase& AInterval) {
  return PositionText(AInterval.Interval().Start()) + "-" + PositionText(AInterval.Interval().End()) +
         (AInterval.CanExpand() ? "" : " fixed");
}

inline std::vector<std::string> FullSnapshot(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  // Snapshot also checks the links between runs and paragraphs with test expectations, so taking a
  // snapshot can itself fail a test.
  std::vector<std::string> result = Snapshot(story);
  result.push_back("text '" + Utf8(StoryText(story)) + "'");
  for (int32_t p = 0; p < story.GetParagraphCount(); ++p) {
    const TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(p);
    result.push_back("L" + std::to_string(p) + " list " + std::to_string(paragraph.GetOwnNumberingListIndex()) +
                     " level " + std::to_string(paragraph.GetOwnListLevelIndex()));
  }
  for (int32_t i = 0; i < story.Bookmarks().GetCount(); ++i) {
    const TdxBookmark& bookmark = *story.Bookmarks().GetItem(i);
    result.push_back("B " + Utf8(bookmark.Name()) + " " + IntervalText(bookmark));
  }
  for (int32_t i = 0; i < story.RangePermissions().GetCount(); ++i) {
    const TdxRangePermission& permission = *story.RangePermissions().GetItem(i);
    result.push_back("R " + Utf8(permission.GetUserName()) + " " + IntervalText(permission));
  }
  const TdxSectionCollection& sections = *AModel.GetSections();
  for (int32_t i = 0; i < sections.GetCount(); ++i)
    result.push_back("S" + std::to_string(sections.GetItem(i)->FirstParagraphIndex()) + "-" +
                     std::to_string(sections.GetItem(i)->LastParagraphIndex()));
  // One line per table: a cell over paragraph 1 and a cell over paragraphs 2 to 3 give "T 1-1
  // 2-3".
  story.GetTables().ForEach([&](TdxTable& ATable) {
    std::string cells = "T";
    ATable.ForEachCell([&](TdxTableCell& ACell) {
      cells += " " + std::to_string(ACell.StartParagraphIndex()) + "-" + std::to_string(ACell.EndParagraphIndex());
    });
    result.push_back(cells);
  });
  const TdxNumberingListCollection& lists = AModel.GetNumberingLists();
  // Lists that no paragraph refers to are written as well, with a count of 0.
  for (int32_t i = 0; i < lists.Count(); ++i)
    result.push_back("N" + std::to_string(i) + " referred " + std::to_string(lists.GetItem(i)->ReferringParagraphsCount()));
  return result;
}

}  // namespace velmo::test
