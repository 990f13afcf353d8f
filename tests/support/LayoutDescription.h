#pragma once

// A laid-out document line by line: pages, areas, columns, rows with their positions,
// sizes and text (a list number first), table cells, and each page's header and footer. Two layouts of the same document compare equal line
// for line; the first differing line says where an incremental layout went wrong.

#include <string>
#include <vector>

class TdxBackgroundFormatter;
class TdxCustomPieceTable;
class TdxDocumentLayout;

namespace velmo::test {

std::vector<std::string> DescribeLayout(const TdxDocumentLayout& ALayout, const TdxCustomPieceTable& AStory);

// Lays the whole document out and gives every page its secondary pass, as scrolling over
// all of them would: rows still move in that pass, so layouts compare only after it.
void CompleteLayout(TdxBackgroundFormatter& AFormatter, TdxDocumentLayout& ALayout);
// The same, the layout then described with the background layout held.
std::vector<std::string> DescribeCompleteLayout(TdxBackgroundFormatter& AFormatter, TdxDocumentLayout& ALayout,
                                                const TdxCustomPieceTable& AStory);
// The first line where an edited layout differs from a whole one, as two lines to print;
// empty when both are the same.
std::string FirstDifference(const std::vector<std::string>& AEdited, const std::vector<std::string>& AWhole);

}  // namespace velmo::test
