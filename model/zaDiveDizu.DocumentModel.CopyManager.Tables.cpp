// The table side of a copy: the tables re-created around the copied paragraphs, the
// paragraph that keeps a copied table out of a target paragraph, and the join of a
// copied table with the target table right above it.

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.CopyParagraphOperation.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>

namespace {

// Only a story with tables has cells to copy or to copy into.
TdxTablesStory* TablesStoryOrNone(TdxSimplePieceTable& APieceTable) {
  return dynamic_cast<TdxTablesStory*>(&APieceTable);
}

// The first cell of a sub-tree, through the nodes that only group deeper cells.
const TdxTableCell* FirstCell(const TdxTableCellNode& ANode) {
  for (const TdxTableCellNode* node = &ANode; node->ChildCount() > 0;) {
    node = &node->Child(0);
    if (node->Cell()) return node->Cell();
  }
  return nullptr;
}

}  // namespace

// ---- the table copy helper ----

TdxTableCopyHelper::TdxTableCopyHelper(TdxDocumentModelCopyManager* AOwner)
    : FTableCopyStack(1), FOwner(AOwner), FTargetStartParagraphIndex(AOwner->TargetPosition().ParagraphIndex()) {}

void TdxTableCopyHelper::CopyTables(const TdxRunInfo& ASourceInfo) {
  const TdxCustomDocumentCapabilitiesOptions& capabilities = *FOwner->GetTargetModel()->DocumentCapabilities();
  if (!capabilities.TablesAllowed() || !capabilities.ParagraphsAllowed()) return;
  TdxTablesStory* source = TablesStoryOrNone(*FOwner->GetSourcePieceTable());
  if (!source || !TablesStoryOrNone(*FOwner->TargetPieceTable())) return;
  const int32_t start = ASourceInfo.GetNormalizedStart().ParagraphIndex();
  const std::unique_ptr<TdxTableCellNode> tree = source->GetTableCellsManager().GetCellSubTree(
      start, ASourceInfo.GetNormalizedEnd().ParagraphIndex(), FCopyFromNestedLevel);
  if (!tree) return;
  // Target paragraph = source paragraph - offset.
  const int32_t offset = start - FTargetStartParagraphIndex;
  TdxTableCell* parent = GetTargetCell(*tree, offset);
  ProcessTableCore(*tree, parent, ASourceInfo, offset);
}

TdxTableCell* TdxTableCopyHelper::GetTargetCell(const TdxTableCellNode& ARoot, int32_t AOffset) {
  const TdxTableCell* first = FirstCell(ARoot);
  if (!first) return nullptr;
  TdxSimplePieceTable& target = *FOwner->TargetPieceTable();
  const int32_t paragraphIndex = std::max(0, first->StartParagraphIndex() - AOffset);
  if (paragraphIndex >= target.GetParagraphCount() - 1) return nullptr;
  TdxTableCell* result = TablesStoryOf(target).GetTableCellsManager().GetCell(paragraphIndex);
  if (result) FCopyFromNestedLevel = result->GetTable()->NestedLevel() + 1;
  return result;
}

bool TdxTableCopyHelper::CopyCellAllowed(const TdxTableCell& ACell, const TdxRunInfo& ASourceInfo) const {
  const TdxSimpleParagraphCollection& paragraphs = *FOwner->GetSourcePieceTable()->GetParagraphs();
  return paragraphs.GetItem(ACell.StartParagraphIndex())->GetFirstRunIndex() >=
             ASourceInfo.GetNormalizedStart().RunIndex() &&
         paragraphs.GetItem(ACell.EndParagraphIndex())->GetLastRunIndex() <= ASourceInfo.GetNormalizedEnd().RunIndex();
}

// A new source table makes a new target table, a new source row a new row, each with
// the source's properties; the cell goes at the end of the last target row.
TdxTableCell& TdxTableCopyHelper::AppendCell(TdxTableCell& ASource, TdxTableCell* AParentCell,
                                             int32_t AOffset) {
  TdxTablesStory& target = TablesStoryOf(*FOwner->TargetPieceTable());
  TdxTableCopyInfo& context = FTableCopyStack.back();
  TdxTable& sourceTable = *ASource.GetTable();
  if (&sourceTable != context.LastSourceTable) {
    TdxTable& table = *target.CreateTableCore(AParentCell);
    context.LastSourceTable = &sourceTable;
    table.CopyProperties(sourceTable);
    context.LastTargetTable = &table;
  }
  TdxTableRow& sourceRow = *ASource.Row();
  if (&sourceRow != context.LastSourceRow) {
    context.LastSourceRow = &sourceRow;
    TdxTableRow& row = *target.CreateTableRowCore(*context.LastTargetTable);
    row.Properties().CopyFrom(sourceRow.Properties());
    row.TablePropertiesException().CopyFrom(sourceRow.TablePropertiesException());
  }
  context.LastSourceCell = &ASource;
  TdxTableCell& cell = *target.CreateTableCellCore(*context.LastTargetTable->GetLastRow(),
                                                   ASource.StartParagraphIndex() - AOffset,
                                                   ASource.EndParagraphIndex() - AOffset);
  cell.CopyProperties(ASource);
  return cell;
}

void TdxTableCopyHelper::ProcessTableCore(const TdxTableCellNode& ANode, TdxTableCell* AParentCell,
                                          const TdxRunInfo& ASourceInfo, int32_t AOffset) {
  if (ANode.ChildCount() == 0) return;
  // The tables inside a target cell are a nesting level of their own.
  if (AParentCell) FTableCopyStack.emplace_back();
  for (int32_t i = 0; i < ANode.ChildCount(); ++i) {
    const TdxTableCellNode& child = ANode.Child(i);
    TdxTableCell* cell = child.Cell();
    if (!cell) {
      ProcessTableCore(child, AParentCell, ASourceInfo, AOffset);
      continue;
    }
    // A cell cut by the range copies only what is nested in it, and ends this level.
    if (!CopyCellAllowed(*cell, ASourceInfo)) {
      ProcessTableCore(child, AParentCell, ASourceInfo, AOffset);
      break;
    }
    ProcessTableCore(child, &AppendCell(*cell, AParentCell, AOffset), ASourceInfo, AOffset);
  }
  if (AParentCell) FinalizeNestedTableCreation();
}

// ---- the paragraph before a copied table ----

bool TdxCopyParagraphOperation::NeedInsertParagraphBeforeTable(const TdxRunInfo& AInfo) {
  const TdxDocumentModelPosition& position = FCopyManager->TargetPosition();
  return Paragraph(AInfo.Start().ParagraphIndex()).IsInCell() &&
         Target().GetParagraphs()->GetItem(position.ParagraphIndex())->GetLogPosition() != position.LogPosition();
}

void TdxCopyParagraphOperation::InsertParagraphBeforeTable() {
  TdxDocumentModelPosition& position = FCopyManager->TargetPosition();
  Target().InsertParagraph(position.LogPosition());
  ++FCopyManager->TableCopyHelper().FTargetStartParagraphIndex;
  FCopyManager->SetParagraphWasInsertedBeforeTable(true);
  FCopyManager->GetTargetModel()->ResetMerging();
  position.SetParagraphIndex(position.ParagraphIndex() + 1);
  position.SetLogPosition(position.LogPosition() + 1);
  position.SetRunStartLogPosition(position.RunStartLogPosition() + 1);
  position.SetRunIndex(position.RunIndex() + 1);
}

void TdxCopyParagraphOperation::DeleteParagraphAfterMergedCell() {
  TdxDeleteParagraphOperation operation(&Target());
  operation.FAllowedDeleteLastParagraphInTableCell = true;
  operation.Execute(FCopyManager->TargetPosition().LogPosition(), 1, false);
}

// ---- joining ----

// Rows pasted right below a target table at its nesting level become its rows.
void TdxCopySectionOperation::JoinTables(const TdxRunInfo& AInfo) const {
  const int32_t targetStart = FCopyManager->TableCopyHelper().FTargetStartParagraphIndex;
  if (!FPieceTable->GetParagraphs()->GetItem(AInfo.Start().ParagraphIndex())->IsInCell() || targetStart == 0) return;
  TdxSimplePieceTable& target = *FCopyManager->TargetPieceTable();
  TdxTablesStory* story = TablesStoryOrNone(target);
  if (!story) return;
  const TdxTableCellsManager& cells = story->GetTableCellsManager();
  const TdxTableCell* above = cells.GetCell(targetStart - 1);
  if (!above) return;
  TdxTable& top = *above->GetTable();
  const int32_t next = top.GetEndParagraphIndex() + 1;
  if (next >= target.GetParagraphCount()) return;
  const TdxTableCell* below = cells.GetCellByNestingLevel(next, top.NestedLevel());
  if (below && below->GetTable()->NestedLevel() == top.NestedLevel()) story->JoinTables(top, *below->GetTable());
}
