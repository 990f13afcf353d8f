#pragma once

// A story's text and runs together with its tables, to compare whole states in tests.

#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "TestStorySnapshot.h"

#include <string>
#include <vector>

namespace velmo::test {

inline const char* MergingName(TdxMergingState AState) {
  switch (AState) {
    case TdxMergingState::Restart: return "restart";
    case TdxMergingState::Continue: return "continue";
    default: return "none";
  }
}

// Per table its level and parent, per row its grid before and after, per cell its
// paragraphs, span and vertical merge.
inline std::vector<std::string> TablesSnapshot(TdxTablesStory& AStory) {
  std::vector<std::string> result;
  AStory.GetTables().ForEach([&](TdxTable& ATable) {
    const TdxTableCell* parent = ATable.ParentCell();
    result.push_back("T level " + std::to_string(ATable.NestedLevel()) + " parent " +
                     (parent ? std::to_string(parent->StartParagraphIndex()) : std::string("-")));
    ATable.ForEachRow([&](TdxTableRow& ARow) {
      std::string row = " R " + std::to_string(ARow.Properties().GetGridBefore()) + "/" +
                        std::to_string(ARow.Properties().GetGridAfter());
      ARow.Cells().ForEach([&](TdxTableCell& ACell) {
        row += " [" + std::to_string(ACell.StartParagraphIndex()) + "-" + std::to_string(ACell.EndParagraphIndex()) +
               " span " + std::to_string(ACell.GetColumnSpan()) + " " + MergingName(ACell.GetVerticalMerging()) + "]";
      });
      result.push_back(row);
    });
  });
  return result;
}

// Per row the cells' column spans, then the row's grid after.
inline std::vector<std::vector<int32_t>> RowSpans(const TdxTable& ATable) {
  std::vector<std::vector<int32_t>> result;
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    std::vector<int32_t> row;
    ARow.Cells().ForEach([&](TdxTableCell& ACell) { row.push_back(ACell.GetColumnSpan()); });
    row.push_back(ARow.Properties().GetGridAfter());
    result.push_back(row);
  });
  return result;
}

inline std::vector<std::string> StoryAndTables(TdxSimplePieceTable& AStory) {
  std::vector<std::string> result = Snapshot(AStory);
  const std::vector<std::string> tables = TablesSnapshot(TablesStoryOf(AStory));
  result.insert(result.end(), tables.begin(), tables.end());
  return result;
}

}  // namespace velmo::test
