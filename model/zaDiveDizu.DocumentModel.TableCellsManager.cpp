/*
 * Keeps a tree of table cells in step with paragraph numbers and answers which cells hold a
 * paragraph or a range. A cell needs its paragraph range before it is registered: a node places it
 * beside, above or below its children by that range and by table level. Lookups go down from the
 * root with one binary search per level, so siblings must stay sorted and must not overlap.
 * Paragraph changes take the same way down, resizing the holders and shifting what comes later.
 * Nodes own their child nodes but only point at cells, so a cell has to leave the tree before it
 * is destroyed.
 */
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"

#include <algorithm>

namespace {

// The level belongs to the table, so giving a table a new parent cell through one of its cells
// changes the answer for its other cells too.
int32_t LevelOf(const TdxTableCell& ACell) { return ACell.GetTable()->NestedLevel(); }

// Binary search over children sorted by start: ACompare answers 0 for the node
// searched for, positive when the node lies after the key, negative before it.
template <class TCompare>
int32_t Search(const TdxTableCellNodeList& ANodes, TCompare&& ACompare) {
  int32_t low = 0;
  int32_t high = static_cast<int32_t>(ANodes.size()) - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t comparison = ACompare(*ANodes[static_cast<size_t>(middle)]->Cell());
    if (comparison == 0) return middle;
    if (comparison < 0) low = middle + 1;
    else high = middle - 1;
  }
  // The complement is negative even for position 0, so it cannot be taken for a hit. With children
  // 2..4 and 7..9, paragraph 5 ends with low = 1 and gives -2; ~(-2) is 1, the place between them.
  return ~low;
}

// The element comes first because std::lower_bound compares that way round; std::upper_bound
// passes the value first, hence the swapped parameters of StartsAfter.
bool StartsBefore(const std::unique_ptr<TdxTableCellNode>& ANode, int32_t AStart) {
  return ANode->Cell()->StartParagraphIndex() < AStart;
}

bool StartsAfter(int32_t AStart, const std::unique_ptr<TdxTableCellNode>& ANode) {
  return AStart < ANode->Cell()->StartParagraphIndex();
}

}  // namespace

// ---- node ----

int32_t TdxTableCellNode::FindByParagraph(int32_t AParagraphIndex) const {
  // Asks the virtual ChildNodes() and not the field, so that the search also works on a reference,
  // whose own list stays empty.
  return Search(ChildNodes(), [AParagraphIndex](const TdxTableCell& ACell) {
    if (AParagraphIndex < ACell.StartParagraphIndex()) return 1;
    if (AParagraphIndex > ACell.EndParagraphIndex()) return -1;
    return 0;
  });
}

int32_t TdxTableCellNode::FindByCell(const TdxTableCell& AKey) const {
  return Search(FChildNodes, [&AKey](const TdxTableCell& ACell) {
    if (ACell.IsNestedCell(AKey)) return 0;
    // A child inside the key counts as lying after it. That drives the search left, so a miss ends
    // at the first of several contained children, which is where InsertWithChildrenFrom has to
    // begin.
    if (AKey.IsNestedCell(ACell)) return 1;
    return ACell.StartParagraphIndex() - AKey.StartParagraphIndex();
  });
}

void TdxTableCellNode::AddSorted(std::unique_ptr<TdxTableCellNode> ANode) {
  const int32_t start = ANode->FCell->StartParagraphIndex();
  const auto position = std::lower_bound(FChildNodes.begin(), FChildNodes.end(), start, StartsBefore);
  // Nothing tells the caller about the drop, and the node goes together with its whole subtree.
  // Callers that put a node over existing children therefore take those children out first.
  if (position != FChildNodes.end() && (*position)->FCell->StartParagraphIndex() == start) return;
  FChildNodes.insert(position, std::move(ANode));
}

std::unique_ptr<TdxTableCellNode> TdxTableCellNode::ExtractChild(int32_t AIndex) {
  // The slot is null between the move and the erase; no search may run in that time, since the
  // comparisons dereference each node they meet.
  std::unique_ptr<TdxTableCellNode> result = std::move(FChildNodes[static_cast<size_t>(AIndex)]);
  FChildNodes.erase(FChildNodes.begin() + AIndex);
  return result;
}

void TdxTableCellNode::Add(TdxTableCell* ACell) {
  if (FChildNodes.empty()) {
    FChildNodes.push_back(std::make_unique<TdxTableCellNode>(ACell));
    return;
  }
  const int32_t index = FindByCell(*ACell);
  if (index >= 0) return AddChildAtPosition(index, ACell);
  const int32_t position = ~index;
  // The child at this position starts no earlier than the cell does, so ending before the cell's
  // end means that it lies inside. A child further on ends later and stays a sibling.
  if (position < ChildCount() && Child(position).FCell->EndParagraphIndex() < ACell->EndParagraphIndex())
    return InsertWithChildrenFrom(position, ACell);
  FChildNodes.insert(FChildNodes.begin() + position, std::make_unique<TdxTableCellNode>(ACell));
}

// The cell lies within the child: below it when the child's table is less deeply
// nested, otherwise the child goes below the cell.
void TdxTableCellNode::AddChildAtPosition(int32_t AIndex, TdxTableCell* ACell) {
  TdxTableCellNode& child = Child(AIndex);
  if (LevelOf(*child.FCell) < LevelOf(*ACell)) return child.Add(ACell);
  auto node = std::make_unique<TdxTableCellNode>(ACell);
  // The child leaves this list before the new node is sorted in. Both may start at the same
  // paragraph, and AddSorted would then drop the new node.
  node->FChildNodes.push_back(ExtractChild(AIndex));
  AddSorted(std::move(node));
}

// The cell reaches over the children from AIndex on that end inside it: they move below
// it, taken out together (one at a time, each shifted every child after it).
void TdxTableCellNode::InsertWithChildrenFrom(int32_t AIndex, TdxTableCell* ACell) {
  auto node = std::make_unique<TdxTableCellNode>(ACell);
  const auto first = FChildNodes.begin() + AIndex;
  auto end = first;
  // The list itself is not resized in this loop, which keeps both iterators valid; moved children
  // only leave null slots behind. For a cell 1..3 over children 1..1, 2..2 and 4..4, the first two
  // move and 4..4 stops the loop.
  for (; end != FChildNodes.end(); ++end) {
    const TdxTableCell& cell = *(*end)->FCell;
    const bool inside = cell.EndParagraphIndex() < ACell->EndParagraphIndex() ||
                        (cell.EndParagraphIndex() == ACell->EndParagraphIndex() && LevelOf(cell) > LevelOf(*ACell));
    if (!inside) break;
    // Its level changes here, which the next cell of its table is judged by; the tables
    // nested in it go a level down with it.
    cell.GetTable()->SetParentCell(ACell);
    for (auto& nested : (*end)->FChildNodes) nested->RecalcNestedLevelRecursive();
    node->AddSorted(std::move(*end));
  }
  // The null slots have to go before AddSorted, whose binary search would dereference them.
  FChildNodes.erase(first, end);
  AddSorted(std::move(node));
}

// Siblings never overlap, so only the last child starting before the cell and those
// starting where it does can be the cell or hold it: they are searched for, in order.
void TdxTableCellNode::Remove(const TdxTableCell* ACell) {
  const int32_t start = ACell->StartParagraphIndex();
  auto first = std::lower_bound(FChildNodes.begin(), FChildNodes.end(), start, StartsBefore);
  // One step back brings in the last child that starts earlier and may hold the cell. With
  // children 0..4 and 6..9, a cell starting at 7 gives the end of the list, and the step back
  // reaches 6..9.
  if (first != FChildNodes.begin()) --first;
  const auto last = std::upper_bound(first, FChildNodes.end(), start, StartsAfter);
  for (auto it = first; it != last; ++it) {
    TdxTableCellNode& child = **it;
    // Returning at once matters, as the extraction invalidates the iterators of this loop. A cell
    // that is not found leaves the tree as it was.
    if (child.FCell == ACell) return RemoveCore(static_cast<int32_t>(it - FChildNodes.begin()));
    if (child.FCell->IsNestedCell(*ACell) && LevelOf(*child.FCell) < LevelOf(*ACell)) return child.Remove(ACell);
  }
}

// The removed node's children move up here, their tables one level up.
void TdxTableCellNode::RemoveCore(int32_t AIndex) {
  std::unique_ptr<TdxTableCellNode> removed = ExtractChild(AIndex);
  for (auto& child : removed->FChildNodes) {
    // At the root FCell is null, so the tables that move up there get no parent cell.
    child->FCell->GetTable()->SetParentCell(FCell);
    child->RecalcNestedLevelRecursive();
    AddSorted(std::move(child));
  }
}

// Needs a node with a cell, so it must not be called on the root. The node's own table is done
// before the tables nested in it.
void TdxTableCellNode::RecalcNestedLevelRecursive() {
  FCell->GetTable()->RecalcNestedLevel();
  for (auto& child : FChildNodes) child->RecalcNestedLevelRecursive();
}

TdxTableCell* TdxTableCellNode::GetCellByParagraphIndex(int32_t AParagraphIndex) const {
  const int32_t index = FindByParagraph(AParagraphIndex);
  // With no child holding the paragraph, this node's cell is the innermost one; at the root that
  // is null, meaning outside all tables.
  return index < 0 ? FCell : Child(index).GetCellByParagraphIndex(AParagraphIndex);
}

TdxTableCell* TdxTableCellNode::GetCellByNestingLevel(int32_t AParagraphIndex, int32_t ANestingLevel,
                                                     TdxTableCell* ACellSoFar) const {
  const int32_t index = FindByParagraph(AParagraphIndex);
  // The last cell passed on the way down is the fallback, so a level deeper than the paragraph's
  // nesting gives its innermost cell.
  if (index < 0) return ACellSoFar;
  const TdxTableCellNode& child = Child(index);
  if (LevelOf(*child.FCell) == ANestingLevel) return child.FCell;
  return child.GetCellByNestingLevel(AParagraphIndex, ANestingLevel, child.FCell);
}

void TdxTableCellNode::GetCellsByParagraphIndex(int32_t AParagraphIndex, int32_t ANestingLevel,
                                                TdxTableCellList& AList) const {
  const int32_t index = FindByParagraph(AParagraphIndex);
  if (index < 0) return;
  const TdxTableCellNode& child = Child(index);
  if (LevelOf(*child.FCell) >= ANestingLevel) AList.push_back(child.FCell);
  child.GetCellsByParagraphIndex(AParagraphIndex, ANestingLevel, AList);
}

TdxTableCellNode* TdxTableCellNode::OnParagraphInserted(int32_t AParagraphIndex, bool AIsTarget) {
  // Only the end moves, as the new paragraph falls inside the cell; the root has no cell to grow.
  if (FCell) FCell->SetEndParagraphIndex(FCell->EndParagraphIndex() + 1);
  if (FChildNodes.empty()) return nullptr;
  const int32_t index = FindByParagraph(AParagraphIndex);
  if (index < 0) {
    ShiftChildren(~index, +1);
    return nullptr;
  }
  // In the target, the child holding the paragraph moves down as well, because the new paragraph
  // goes before it. With children 2..4, 5..5 and 8..8 and paragraph 5, the target makes them 2..4,
  // 6..6 and 9..9. On the way to a deeper target only 8..8 moves, and 5..5 is returned to grow
  // next.
  ShiftChildren(AIsTarget ? index : index + 1, +1);
  return AIsTarget ? nullptr : &Child(index);
}

void TdxTableCellNode::OnParagraphRemove(int32_t AParagraphIndex) {
  if (FCell) FCell->SetEndParagraphIndex(FCell->EndParagraphIndex() - 1);
  if (FChildNodes.empty()) return;
  const int32_t index = FindByParagraph(AParagraphIndex);
  if (index < 0) return ShiftChildren(~index, -1);
  // The holder shrinks through its own call, so only the children after it are shifted here.
  // Shifting it too would count the removal twice.
  Child(index).OnParagraphRemove(AParagraphIndex);
  ShiftChildren(index + 1, -1);
}

void TdxTableCellNode::ShiftChildren(int32_t AFrom, int32_t ADelta) {
  for (int32_t i = AFrom; i < ChildCount(); ++i) Child(i).ShiftParagraphIndex(ADelta);
}

// Moves the whole subtree by the same amount, which keeps nested ranges inside their cell. The
// node must have a cell.
void TdxTableCellNode::ShiftParagraphIndex(int32_t ADelta) {
  FCell->SetStartParagraphIndex(FCell->StartParagraphIndex() + ADelta);
  FCell->SetEndParagraphIndex(FCell->EndParagraphIndex() + ADelta);
  for (auto& child : FChildNodes) child->ShiftParagraphIndex(ADelta);
}

void TdxTableCellNode::ResetOwnTableLayoutInfo() const {
  if (FCell) FCell->GetTable()->ResetCachedLayoutInfo();
}

void TdxTableCellNode::ResetCachedTableLayoutInfoRecursive() {
  ResetOwnTableLayoutInfo();
  for (auto& child : FChildNodes) child->ResetCachedTableLayoutInfoRecursive();
}

void TdxTableCellNode::ResetCachedTableLayoutInfo(int32_t AFrom, int32_t ATo) {
  if (FChildNodes.empty()) return;
  const int32_t fromIndex = FindByParagraph(AFrom);
  const int32_t toIndex = FindByParagraph(ATo);
  // A one-paragraph range (every typed character) has one holder: walk it once.
  for (const int32_t index : {fromIndex, toIndex == fromIndex ? -1 : toIndex}) {
    if (index < 0) continue;
    Child(index).ResetOwnTableLayoutInfo();
    Child(index).ResetCachedTableLayoutInfo(AFrom, ATo);
  }
  // Children strictly between the two ends are covered whole. With children 2..4, 5..5 and 8..8
  // and the range 3..8, only 5..5 is reset here, with its subtree. Inside 2..4, paragraph 8 lies
  // past every child, so ~toIndex is the child count and the loop runs to the end. One shared
  // holder makes first greater than last, and nothing runs.
  const int32_t first = fromIndex >= 0 ? fromIndex + 1 : ~fromIndex;
  const int32_t last = toIndex >= 0 ? toIndex : ~toIndex;
  for (int32_t i = first; i < last; ++i) Child(i).ResetCachedTableLayoutInfoRecursive();
}

void TdxTableCellNode::AddReference(const TdxTableCellNode& ANode) {
  FChildNodes.push_back(std::make_unique<TdxTableCellNodeReference>(ANode));
}

void TdxTableCellNode::AddReferences(const TdxTableCellNode& AFrom, int32_t AFirst, int32_t ALast, int32_t AEnd) {
  for (int32_t i = AFirst; i <= ALast; ++i) {
    const TdxTableCell& cell = *AFrom.Child(i).FCell;
    if (cell.StartParagraphIndex() <= AEnd && cell.EndParagraphIndex() <= AEnd) AddReference(AFrom.Child(i));
  }
}

std::unique_ptr<TdxTableCellNode> TdxTableCellNode::GetSubTree(int32_t AStart, int32_t AEnd,
                                                               int32_t ANestingLevel) const {
  if (ChildNodes().empty()) return nullptr;
  auto result = std::make_unique<TdxTableCellNode>(nullptr);
  const int32_t last = ChildCount() - 1;
  const int32_t startIndex = FindByParagraph(AStart);
  const int32_t endIndex = FindByParagraph(AEnd);
  if (startIndex < 0) {
    // The last index is inclusive, and ~endIndex equals the child count when the range ends after
    // all children, hence the min. A child that starts after AEnd is sorted out by AddReferences.
    result->AddReferences(*this, ~startIndex, endIndex >= 0 ? endIndex : std::min(~endIndex, last), AEnd);
    return result;
  }
  const TdxTableCellNode& holder = Child(startIndex);
  const TdxTableCell& cell = *holder.FCell;
  // An outer level than wanted: its cells' own sub-trees answer.
  if (LevelOf(cell) < ANestingLevel) {
    const int32_t to = endIndex >= 0 ? endIndex : startIndex;
    for (int32_t i = startIndex; i <= to; ++i) {
      std::unique_ptr<TdxTableCellNode> subTree = Child(i).GetSubTree(AStart, AEnd, ANestingLevel);
      if (!subTree && endIndex < 0) return result;
      // The sub-tree is itself a node without a cell, so the cells found sit one step deeper under
      // the result, grouped by the outer cell they came from.
      if (subTree) result->FChildNodes.push_back(std::move(subTree));
    }
    return result;
  }
  // Ending together is enough, wherever the range starts: for a cell 5..8, the range 7..8 gives
  // the whole cell, while 6..7 goes on to the tables nested in it.
  if (cell.EndParagraphIndex() == AEnd) {
    result->AddReference(holder);
    return result;
  }
  // The range lies inside the cell: what is nested in it answers.
  if (cell.StartParagraphIndex() < AStart || cell.EndParagraphIndex() > AEnd)
    return holder.GetSubTree(AStart, AEnd, ANestingLevel);
  // Here the cell starts exactly at AStart and ends before AEnd, so it is covered whole and later
  // siblings may be too.
  result->AddReference(holder);
  result->AddReferences(*this, startIndex + 1, endIndex >= 0 ? endIndex : last, AEnd);
  return result;
}

// ---- tree ----

void TdxTableCellTree::OnParagraphInserted(int32_t AParagraphIndex, TdxTableCell* ACell) {
  // The walk has already grown the outer cells and stops short of the target, which this last call
  // grows. Each cell on the path thus grows once.
  if (TdxTableCellNode* node = OnParagraphInsertedRecursive(AParagraphIndex, ACell))
    node->OnParagraphInserted(AParagraphIndex, true);
}

// The node of ACell (the root for none), reached through the nodes of its outer cells,
// each of which grows on the way.
TdxTableCellNode* TdxTableCellTree::OnParagraphInsertedRecursive(int32_t AParagraphIndex, TdxTableCell* ACell) {
  // The recursion climbs by parent cells first and changes the tree while it returns, from the
  // root inwards. A null from any level ends it, and nothing deeper is touched.
  if (!ACell) return FRoot.get();
  TdxTableCellNode* parent = OnParagraphInsertedRecursive(AParagraphIndex, ACell->GetTable()->ParentCell());
  return parent ? parent->OnParagraphInserted(AParagraphIndex, false) : nullptr;
}

// ---- manager ----

TdxTable* TdxTableCellsManager::CreateTableCore(int32_t AFirstParagraphIndex, int32_t ARowCount, int32_t ACellCount) {
  // The outer cell is looked up before the new cells are registered; afterwards the same paragraph
  // would give a cell of the new table. A table of 2 rows and 3 cells at paragraph 10 takes
  // paragraphs 10 to 15.
  auto table = std::make_unique<TdxTable>(FPieceTable, ACellCount, ARowCount, GetCell(AFirstParagraphIndex));
  int32_t paragraph = AFirstParagraphIndex;
  table->ForEachCell([&](TdxTableCell& ACell) {
    InitializeTableCell(ACell, paragraph, paragraph);
    ++paragraph;
  });
  return Tables().Add(std::move(table));
}

TdxTable* TdxTableCellsManager::InsertTable(std::unique_ptr<TdxTable> ATable) {
  // No ranges are set here, so the cells must come with theirs already in place.
  ATable->ForEachCell([this](TdxTableCell& ACell) { FCellTree.Add(&ACell); });
  return Tables().Add(std::move(ATable));
}

std::unique_ptr<TdxTable> TdxTableCellsManager::RemoveTable(TdxTable& ATable) {
  // The tree finds a cell by its start paragraph and level, so both must still match what the tree
  // holds.
  ATable.ForEachCell([this](TdxTableCell& ACell) { FCellTree.Remove(&ACell); });
  return Tables().Remove(ATable.Index());
}

void TdxTableCellsManager::InitializeTableCell(TdxTableCell& ACell, int32_t AStartParagraphIndex,
                                               int32_t AEndParagraphIndex) {
  // The range is written first because Add chooses the position from it.
  ACell.SetStartParagraphIndex(AStartParagraphIndex);
  ACell.SetEndParagraphIndex(AEndParagraphIndex);
  FCellTree.Add(&ACell);
}

void TdxTableCellsManager::ConvertParagraphsIntoTableCells(TdxTableRow& ARow, int32_t AFirstParagraphIndex,
                                                           int32_t AParagraphCount) {
  for (int32_t i = 0; i < AParagraphCount; ++i) {
    auto cell = std::make_unique<TdxTableCell>(&ARow);
    TdxTableCell& added = *cell;
    // The cell joins its row before it is registered, since registering may ask for its table's
    // level. The reference stays good because moving the unique_ptr does not move the cell.
    ARow.Cells().AddInternal(std::move(cell));
    InitializeTableCell(added, AFirstParagraphIndex + i, AFirstParagraphIndex + i);
  }
}

std::vector<std::unique_ptr<TdxTableCell>> TdxTableCellsManager::RevertParagraphsFromTableCells(TdxTableRow& ARow) {
  std::vector<std::unique_ptr<TdxTableCell>> result;
  while (ARow.Cells().Count() > 0) {
    TdxTableCell* cell = ARow.Cells().Last();
    // Unregistered while still in its row, as the search in the tree may read the level of the
    // cell's table.
    RemoveTableCell(*cell);
    result.push_back(ARow.Cells().ExtractInternal(cell));
  }
  return result;
}

TdxTableCellList TdxTableCellsManager::GetCellsByParagraphIndex(int32_t AParagraphIndex, int32_t ANestingLevel) const {
  TdxTableCellList result;
  FCellTree.Root().GetCellsByParagraphIndex(AParagraphIndex, ANestingLevel, result);
  return result;
}

void TdxTableCellsManager::ResetCachedTableLayoutInfo(int32_t AFrom, int32_t ATo) {
  // A range over the whole story touches every table, so the collection is walked directly without
  // searching the tree.
  if (AFrom <= 0 && ATo >= FPieceTable->GetParagraphCount() - 1) {
    Tables().ForEach([](TdxTable& ATable) { ATable.ResetCachedLayoutInfo(); });
    return;
  }
  FCellTree.Root().ResetCachedTableLayoutInfo(AFrom, ATo);
}

void TdxTableCellsManager::OnParagraphInserted(TdxCustomPieceTable*, int32_t, int32_t AParagraphIndex, int32_t,
                                               void* ACell, bool AIsParagraphMerged, int32_t, int32_t) {
  // The notifications carry the cell as its abstract form.
  auto* cell = dynamic_cast<TdxTableCell*>(static_cast<TdxCustomTableCell*>(ACell));
  int32_t index = AIsParagraphMerged ? AParagraphIndex - 1 : AParagraphIndex;
  // The tree reaches the target by searching for the paragraph at each level, so the index has to
  // lie within the cell. For a cell 5..7, an insertion at 8 is taken as 7, and a merged one at 5,
  // first lowered to 4, goes back to 5.
  if (cell) index = std::clamp(index, cell->StartParagraphIndex(), cell->EndParagraphIndex());
  FCellTree.OnParagraphInserted(index, cell);
}
