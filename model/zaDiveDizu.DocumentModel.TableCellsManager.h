#pragma once

// The index from a story's paragraphs to the table cells that hold them: a tree of
// cells ordered by paragraph range, the root's children being the cells of the
// top-level tables and a cell's children the cells of the tables nested directly in
// it. It keeps the ranges right as paragraphs come and go.

#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxTableCellNode;
using TdxTableCellNodeList = std::vector<std::unique_ptr<TdxTableCellNode>>;

class TdxTableCellNode {
public:
  explicit TdxTableCellNode(TdxTableCell* ACell) : FCell(ACell) {}
  TdxTableCellNode(const TdxTableCellNode&) = delete;
  TdxTableCellNode& operator=(const TdxTableCellNode&) = delete;
  virtual ~TdxTableCellNode() = default;

  TdxTableCell* Cell() const { return FCell; }
  // A reference answers the children of the node it stands for.
  virtual const TdxTableCellNodeList& ChildNodes() const { return FChildNodes; }
  int32_t ChildCount() const { return static_cast<int32_t>(ChildNodes().size()); }
  TdxTableCellNode& Child(int32_t AIndex) const { return *ChildNodes()[static_cast<size_t>(AIndex)]; }

  void Add(TdxTableCell* ACell);
  void Remove(const TdxTableCell* ACell);
  TdxTableCell* GetCellByParagraphIndex(int32_t AParagraphIndex) const;
  TdxTableCell* GetCellByNestingLevel(int32_t AParagraphIndex, int32_t ANestingLevel, TdxTableCell* ACellSoFar) const;
  void GetCellsByParagraphIndex(int32_t AParagraphIndex, int32_t ANestingLevel, TdxTableCellList& AList) const;
  bool IsParagraphInCell(int32_t AParagraphIndex) const { return FindByParagraph(AParagraphIndex) >= 0; }
  // Grows the own cell; shifts the later children. The child that holds the paragraph
  // when it is not the target, else none.
  TdxTableCellNode* OnParagraphInserted(int32_t AParagraphIndex, bool AIsTarget);
  void OnParagraphRemove(int32_t AParagraphIndex);
  void ResetCachedTableLayoutInfo(int32_t AFrom, int32_t ATo);
  // A new node without a cell whose children stand for the cells that the paragraph
  // range covers at ANestingLevel or deeper; none when this node has no children or
  // the range lies inside one cell without nested tables.
  std::unique_ptr<TdxTableCellNode> GetSubTree(int32_t AStart, int32_t AEnd, int32_t ANestingLevel) const;

private:
  // The child that holds the paragraph, or the complement of its insertion position.
  int32_t FindByParagraph(int32_t AParagraphIndex) const;
  int32_t FindByCell(const TdxTableCell& ACell) const;
  void AddChildAtPosition(int32_t AIndex, TdxTableCell* ACell);
  void InsertWithChildrenFrom(int32_t AIndex, TdxTableCell* ACell);
  // Sorted by start paragraph; a node whose start is taken already is dropped.
  void AddSorted(std::unique_ptr<TdxTableCellNode> ANode);
  std::unique_ptr<TdxTableCellNode> ExtractChild(int32_t AIndex);
  void RemoveCore(int32_t AIndex);
  void ShiftChildren(int32_t AFrom, int32_t ADelta);
  void ShiftParagraphIndex(int32_t ADelta);
  void RecalcNestedLevelRecursive();
  void ResetCachedTableLayoutInfoRecursive();
  void ResetOwnTableLayoutInfo() const;

  // Into this result node of a sub-tree.
  void AddReference(const TdxTableCellNode& ANode);
  // References to AFrom's children from AFirst to ALast that start and end at or before AEnd.
  void AddReferences(const TdxTableCellNode& AFrom, int32_t AFirst, int32_t ALast, int32_t AEnd);

  TdxTableCell* FCell;
  TdxTableCellNodeList FChildNodes;
};

// Stands for a node of the tree in a sub-tree: its cell and its children are the
// node's; it owns nothing.
class TdxTableCellNodeReference final : public TdxTableCellNode {
public:
  explicit TdxTableCellNodeReference(const TdxTableCellNode& ANode) : TdxTableCellNode(ANode.Cell()), FNode(&ANode) {}
  const TdxTableCellNodeList& ChildNodes() const override { return FNode->ChildNodes(); }

private:
  const TdxTableCellNode* FNode;
};

class TdxTableCellTree {
public:
  TdxTableCellTree() : FRoot(std::make_unique<TdxTableCellNode>(nullptr)) {}
  TdxTableCellNode& Root() const { return *FRoot; }
  void Add(TdxTableCell* ACell) { FRoot->Add(ACell); }
  void Remove(const TdxTableCell* ACell) { FRoot->Remove(ACell); }
  // The path to the cell (the root when none) grows; every later cell moves down.
  void OnParagraphInserted(int32_t AParagraphIndex, TdxTableCell* ACell);
  void OnParagraphRemove(int32_t AParagraphIndex) { FRoot->OnParagraphRemove(AParagraphIndex); }
  void Clear() { FRoot = std::make_unique<TdxTableCellNode>(nullptr); }

private:
  TdxTableCellNode* OnParagraphInsertedRecursive(int32_t AParagraphIndex, TdxTableCell* ACell);

  std::unique_ptr<TdxTableCellNode> FRoot;
};

class TdxTableCellsManager : public TdxEmptyStructureChangedListener {
public:
  explicit TdxTableCellsManager(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}

  void Clear() { FCellTree.Clear(); }
  const TdxTableCellTree& CellTree() const { return FCellTree; }

  // A table over the paragraphs from AFirstParagraphIndex, one per cell, row by row,
  // nested in the cell that holds that paragraph now, registered and appended.
  TdxTable* CreateTableCore(int32_t AFirstParagraphIndex, int32_t ARowCount, int32_t ACellCount);
  // Registers the cells and adds the table at its stored index.
  TdxTable* InsertTable(std::unique_ptr<TdxTable> ATable);
  // Unregisters the cells and takes the table out of the collection.
  std::unique_ptr<TdxTable> RemoveTable(TdxTable& ATable);
  void InitializeTableCell(TdxTableCell& ACell, int32_t AStartParagraphIndex, int32_t AEndParagraphIndex);
  void RemoveTableCell(const TdxTableCell& ACell) { FCellTree.Remove(&ACell); }
  void ConvertParagraphsIntoTableCells(TdxTableRow& ARow, int32_t AFirstParagraphIndex, int32_t AParagraphCount);
  // The row's cells, unregistered and taken out, last first.
  std::vector<std::unique_ptr<TdxTableCell>> RevertParagraphsFromTableCells(TdxTableRow& ARow);

  TdxTableCell* GetCell(int32_t AParagraphIndex) const {
    return FCellTree.Root().GetCellByParagraphIndex(AParagraphIndex);
  }
  bool IsInCell(int32_t AParagraphIndex) const { return FCellTree.Root().IsParagraphInCell(AParagraphIndex); }
  // The innermost cell when the paragraph lies in fewer levels.
  TdxTableCell* GetCellByNestingLevel(int32_t AParagraphIndex, int32_t ANestingLevel) const {
    return FCellTree.Root().GetCellByNestingLevel(AParagraphIndex, ANestingLevel, nullptr);
  }
  // Outermost first, leaving out the tables nested less deeply than ANestingLevel.
  TdxTableCellList GetCellsByParagraphIndex(int32_t AParagraphIndex, int32_t ANestingLevel) const;
  // The cells that the paragraph range covers, as references into the tree (see
  // TdxTableCellNode::GetSubTree); none outside tables. Valid until the tree changes
  // below a referenced node.
  std::unique_ptr<TdxTableCellNode> GetCellSubTree(int32_t AStartParagraphIndex, int32_t AEndParagraphIndex,
                                                   int32_t AFromNestingLevel) const {
    return FCellTree.Root().GetSubTree(AStartParagraphIndex, AEndParagraphIndex, AFromNestingLevel);
  }
  void ResetCachedTableLayoutInfo(int32_t AFrom, int32_t ATo);

  // Only paragraph changes matter here.
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable*, int32_t, int32_t AParagraphIndex, int32_t, int32_t) override {
    FCellTree.OnParagraphRemove(AParagraphIndex);
  }
  void OnParagraphMerged(TdxCustomPieceTable*, int32_t, int32_t AParagraphIndex, int32_t, int32_t) override {
    FCellTree.OnParagraphRemove(AParagraphIndex - 1);
  }

private:
  TdxTableCollection& Tables() const { return TablesStoryOf(*FPieceTable).GetTables(); }

  TdxTableCellTree FCellTree;
  TdxSimplePieceTable* FPieceTable;
};
