#pragma once

// Walks a source range by paragraphs and inserts each part at the copy manager's
// target position, which advances past everything inserted.

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include <cstdint>

class TdxCopyParagraphOperation : public TdxSelectionBasedOperation {
public:
  explicit TdxCopyParagraphOperation(TdxDocumentModelCopyManager* ACopyManager);

  // Inside one history transaction of the target.
  bool ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;

  TdxDocumentModelCopyManager* FCopyManager;
  bool FIsMergingTableCell = false;

protected:
  void BeforeExecute() override { FSourceHistory.BeforeExecute(*FPieceTable); }
  void AfterExecute() override { FSourceHistory.AfterExecute(*FPieceTable); }
  bool ShouldProcessRunParent(const TdxRunInfo& AInfo) override;
  bool ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) override;
  void ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  void ProcessContentInsideParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                  bool ADocumentLastParagraphSelected) override;
  int32_t ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  bool ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool ADocumentLastParagraphSelected) override;
  int32_t ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;

private:
  TdxSimpleParagraph& Paragraph(int32_t AIndex) const { return *FPieceTable->GetParagraphs()->GetItem(AIndex); }
  TdxSimplePieceTable& Target() const { return *FCopyManager->TargetPieceTable(); }
  const TdxCustomDocumentCapabilitiesOptions& TargetCapabilities() const;
  void ProcessParagraph(int32_t AFirstRunIndex, int32_t AParagraphIndex);
  void ProcessRuns(int32_t AFrom, int32_t ATo);
  void ProcessMiddleCore(int32_t AFrom, int32_t ATo);
  void InsertSpaceInsteadParagraph();
  // A part that starts in a table cell must not land inside a target paragraph.
  bool NeedInsertParagraphBeforeTable(const TdxRunInfo& AInfo);
  void InsertParagraphBeforeTable();
  // Merging cells: the paragraph the copy was inserted before goes.
  void DeleteParagraphAfterMergedCell();
  // A part that starts a paragraph of its own list (or of none) brings that list.
  void CopyNumberingListProperties(const TdxSimpleParagraph& ASource, bool AFromFirstRun) const;

  TdxCopySourceHistoryState FSourceHistory;
};
