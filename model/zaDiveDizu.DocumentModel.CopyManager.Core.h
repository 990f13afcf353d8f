#pragma once

// The deletion of a range of one story. The range is cut at run boundaries first; then
// a walker removes it by sections and, inside a section, by paragraphs: the end of the
// range first, then whole paragraphs, then the head, which merges with what follows.
// Every change is an undo item of the open transaction.

#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxBookmark;
class TdxBookmarkBase;
class TdxBookmarkBaseCollection;
class TdxField;
class TdxRangePermission;
class TdxTableCell;
class TdxTableCellNode;
class TdxTableRow;

// The editing options a deletion reads at the moment of use; a document model without
// them deletes with the options' defaults (merge, keep the first paragraph's style).
class IdxEditingOptionsContainer {
public:
  virtual ~IdxEditingOptionsContainer() = default;
  virtual const TzaDiveDizuEditingOptions& GetEditingOptions() const = 0;
};

// Walks a range of one story as head, whole middle parts and tail of the unit its
// kind walks (a section or a paragraph).
class TdxSelectionBasedOperation {
public:
  explicit TdxSelectionBasedOperation(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxSelectionBasedOperation(const TdxSelectionBasedOperation&) = delete;
  TdxSelectionBasedOperation& operator=(const TdxSelectionBasedOperation&) = delete;
  virtual ~TdxSelectionBasedOperation() = default;

  // Inside one model update and one history transaction; a length of 0 or less does nothing.
  bool Execute(int32_t AStartLogPosition, int32_t ALength, bool ADocumentLastParagraphSelected);
  // True when the range crossed units or only a unit's end mark went.
  virtual bool ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);

  bool FBackspacePressed = false;

protected:
  virtual void AfterExecute() {}
  virtual void BeforeExecute() {}
  virtual bool ShouldProcessRunParent(const TdxRunInfo& AInfo) = 0;
  virtual bool ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) = 0;
  virtual void ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) = 0;
  virtual void ProcessContentInsideParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                          bool ADocumentLastParagraphSelected) = 0;
  virtual bool ProcessContentSameParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                        bool ADocumentLastParagraphSelected);
  // Head, middle, tail.
  virtual void ProcessContentCrossParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  virtual int32_t ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) = 0;
  // False when the head went with the middle.
  virtual bool ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool ADocumentLastParagraphSelected) = 0;
  virtual int32_t ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) = 0;

  // Tail, middle, head: what comes later goes first, so the head's positions stay valid.
  void ProcessContentCrossParentFromTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);

  TdxSimplePieceTable* FPieceTable;
};

// Deletes within one paragraph, across paragraphs, or a single paragraph mark (which
// merges the paragraph with the next one). The story's final mark always stays.
class TdxDeleteParagraphOperation : public TdxSelectionBasedOperation {
public:
  using TdxSelectionBasedOperation::TdxSelectionBasedOperation;

  bool FAllowedDeleteLastParagraphInTableCell = false;
  bool FIsProcessContentCrossParentExecute = false;
  bool FIsDeletedSomeSections = false;

protected:
  bool ShouldProcessRunParent(const TdxRunInfo& AInfo) override;
  bool ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) override;
  void ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  void ProcessContentInsideParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                  bool ADocumentLastParagraphSelected) override;
  void ProcessContentCrossParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  int32_t ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  bool ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool ADocumentLastParagraphSelected) override;
  int32_t ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;

private:
  TdxSimpleParagraph& Paragraph(int32_t AIndex) const { return *FPieceTable->GetParagraphs()->GetItem(AIndex); }
  bool IsLastParagraph(int32_t AIndex) const { return AIndex == FPieceTable->GetParagraphCount() - 1; }
  bool MergeParagraphsContent() const;
  bool MergeUseFirstParagraphStyle() const;
  // True when the paragraph mark went too.
  bool DeleteRunsInsideParagraphCore(const TdxRunInfo& AInfo, bool AAllowMerge);
  void MergeParagraphWithNext(int32_t AParagraphIndex);
  // The first paragraph's mark is already gone.
  void MergeParagraphs(int32_t AParagraphIndex, bool AUseFirstParagraphStyle);
  void ProcessParagraphs(int32_t AStartParagraphIndex, int32_t ACount);
  void ProcessNumberingRun(int32_t AParagraphIndex, bool AUseFirstParagraphStyle);
  void DeleteRuns(int32_t AFirstRunIndex, int32_t ACount);

protected:
  // ---- tables (…CopyManager.Core.Tables.cpp) ----
  // Whole rows first, then tail, middle and head, keeping each cell's last paragraph.
  virtual void ProcessTable(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  virtual void ProcessContentCrossParentTable(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  virtual void ProcessParagraphsInTable(int32_t AStartParagraphIndex, int32_t ACount);

private:
  TdxTableCell* CellOf(int32_t AParagraphIndex) const;
  // The range ends on the mark of a cell's last paragraph.
  bool IsDeletedLastParagraphInCell(const TdxRunInfo& AInfo) const;
  // The range ends on the mark of a paragraph that lies just before a table of another level.
  bool IsMergeParagraphWithTable(const TdxRunInfo& AInfo) const;
  // A paragraph before a table goes into the table only with its fields whole.
  bool CanMergeWithTable(int32_t AParagraphIndex) const;
  // The tables before AFirst and after ALast are of one level, in one parent cell, and
  // will meet once the paragraphs between go.
  bool IsNeedJoinTables(int32_t AFirstParagraphIndex, int32_t ALastParagraphIndex) const;
  void JoinTables(int32_t AParagraphIndex);
  void DeleteSelectedTableRows(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  bool ProcessMiddleCore(const TdxRunInfo& AInfo, int32_t ACount, bool AInTable);
};

struct TdxDeleteTablesOptions {
  bool FDocumentLastParagraphSelected = false;
  bool FIsDeletedSomeSections = false;
  bool FBackspacePressed = false;
};

// Which table rows a deletion across paragraphs takes whole.
class TdxDeleteTablesHelper {
public:
  static bool IsDeleteParagraphsInTable(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected,
                                        bool AIsDeletedSomeSections);
  static bool IsSelectedEntireTableRows(const TdxRunInfo& AInfo, const TdxDeleteTablesOptions& AOptions);
  static bool IsSelectedEntireTableRow(const TdxRunInfo& AInfo, const TdxTableRow& ARow);
  // Inner rows first, each once, last first.
  static std::vector<TdxTableRow*> GetSelectedRows(const TdxRunInfo& AInfo);
  static void DeleteSelectedTableRows(const TdxRunInfo& AInfo, const TdxDeleteTablesOptions& AOptions);

private:
  static void GetSelectedRowsCore(const TdxRunInfo& AInfo, const TdxTableCellNode& ANode,
                                  std::vector<TdxTableRow*>& ARows);
};

// A walk by sections of the main story: a range inside one section (not the whole
// section) is its own parent; a range ending on a section mark is a run parent.
class TdxSectionBasedOperation : public TdxSelectionBasedOperation {
public:
  using TdxSelectionBasedOperation::TdxSelectionBasedOperation;

protected:
  bool ShouldProcessRunParent(const TdxRunInfo& AInfo) override;
  bool ShouldProcessContentInSameParent(const TdxRunInfo& AInfo) override;

  // Sections exist only in the main story, and only when the document has made them.
  bool AffectsMainPieceTable() const;
  int32_t SectionOf(const TdxDocumentModelPosition& APos) const;
  const TdxCustomSection& Section(int32_t AIndex) const;
  const TdxSimpleParagraph& Paragraph(int32_t AIndex) const { return *FPieceTable->GetParagraphs()->GetItem(AIndex); }
  // The position is the first run of the section's first paragraph.
  bool StartsSection(const TdxDocumentModelPosition& APos, int32_t ASectionIndex) const;
  // The position is the last run of the section's last paragraph.
  bool EndsSection(const TdxDocumentModelPosition& APos, int32_t ASectionIndex) const;
};

// Whole sections go with their section objects; the section after a deleted break
// takes over its paragraphs. Within one section the paragraph walker does the work.
class TdxDeleteSectionOperation : public TdxSectionBasedOperation {
public:
  using TdxSectionBasedOperation::TdxSectionBasedOperation;

  bool FIsDeletedSomeSections = false;

protected:
  void ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  void ProcessContentInsideParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                  bool ADocumentLastParagraphSelected) override;
  void ProcessContentCrossParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override {
    ProcessContentCrossParentFromTail(AInfo, ADocumentLastParagraphSelected);
  }
  int32_t ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  bool ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool ADocumentLastParagraphSelected) override;
  int32_t ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  // The paragraphs first, then the emptied section objects.
  virtual void ProcessSections(int32_t AStartSectionIndex, int32_t ACount);
  virtual void DeleteAllParagraphsInsideSection(int32_t AStartSectionIndex, int32_t AEndSectionIndex);

private:
  // From the start of the end section's first paragraph to the range's end.
  void DeleteTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  void DeleteSections(int32_t AStartSectionIndex, int32_t ACount);
};

class TdxCustomDeleteContentOperation {
public:
  explicit TdxCustomDeleteContentOperation(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxCustomDeleteContentOperation(const TdxCustomDeleteContentOperation&) = delete;
  TdxCustomDeleteContentOperation& operator=(const TdxCustomDeleteContentOperation&) = delete;
  virtual ~TdxCustomDeleteContentOperation() = default;

  // True when a section break was deleted.
  virtual bool Execute(int32_t AStartLogPosition, int32_t ALength, bool ADocumentLastParagraphSelected) = 0;

  bool FAllowPartiallyDeletingField = false;
  bool FBackspacePressed = false;
  bool FForceRemoveInnerFields = false;
  bool FLeaveFieldIfResultIsRemoved = false;

protected:
  TdxSimplePieceTable* FPieceTable;
};

class TdxDeleteContentOperationBase : public TdxCustomDeleteContentOperation {
public:
  using TdxCustomDeleteContentOperation::TdxCustomDeleteContentOperation;

  // The story's final paragraph mark never goes: a range that ends on it stops before
  // it, and one that is exactly the whole last paragraph deletes nothing.
  bool Execute(int32_t AStartLogPosition, int32_t ALength, bool ADocumentLastParagraphSelected) override;
  // Whether the deletions so far took a section break.
  bool SectionBreakDeleted() const { return FDeletingResult; }

protected:
  virtual void AfterExecute() {}
  virtual void BeforeExecute(const TdxRunInfo& AInfo) { (void)AInfo; }
  virtual std::unique_ptr<TdxSelectionBasedOperation> CreateDeleteContentOperation() = 0;
  void DeleteContent(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                     bool ADocumentLastParagraphSelected);
  void DeleteContent(int32_t AStartLogPosition, int32_t ALength, bool ADocumentLastParagraphSelected);
  virtual void ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) = 0;

  bool FDeletingResult = false;

private:
  // The length that keeps the final mark; 0 when nothing is to go.
  int32_t LengthBeforeFinalMark(int32_t AStartLogPosition, int32_t ALength) const;
};

class TdxSimpleDeleteContentOperation : public TdxDeleteContentOperationBase {
public:
  using TdxDeleteContentOperationBase::TdxDeleteContentOperationBase;
};

// Deletes a range that cuts through fields: the fields lying wholly inside go first,
// then only the visible text, never a field's marks (unless partial deletion is
// allowed).
class TdxDeleteContentWithFieldsOperation : public TdxDeleteContentOperationBase {
public:
  using TdxDeleteContentOperationBase::TdxDeleteContentOperationBase;

  void ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  // Takes the fields out of the field list; their runs stay.
  virtual void DeleteFieldsWithinInterval(const TdxRunInfo& AInfo);

protected:
  std::unique_ptr<TdxSelectionBasedOperation> CreateDeleteContentOperation() override {
    return std::make_unique<TdxDeleteSectionOperation>(FPieceTable);
  }
  // Last field first.
  virtual std::vector<TdxField*> CalculateDeletedFields(const TdxRunInfo& AInfo) const;
  virtual bool IsFieldWithinInterval(const TdxRunInfo& AInfo, const TdxField& AField) const;
  virtual bool IsParentShouldBeRemoved(const TdxRunInfo& AInfo, const TdxField& AField) const;
  // The field lies in the part of its parent that is not shown.
  virtual bool IsFieldHidByParent(const TdxField& AField) const;
  virtual void DeleteContentWithFieldsCore(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                                           bool ADocumentLastParagraphSelected);
  // Field marks and the part of a field that is not shown.
  virtual bool ShouldSkipRun(int32_t ARunIndex) const;
};

// The story's one deletion engine. A range inside no field goes as it is, with the
// fields lying wholly inside it; a range that is exactly a field's shown result takes
// the whole field; any other range that cuts fields goes by the field-aware deletion.
class TdxDeleteContentOperation : public TdxSimpleDeleteContentOperation {
public:
  using TdxSimpleDeleteContentOperation::TdxSimpleDeleteContentOperation;

  bool FSuppressFieldDelete = false;

protected:
  // Bookmarks and permissions that lie inside the range go before its text.
  void BeforeExecute(const TdxRunInfo& AInfo) override { DeleteBookmarks(AInfo); }
  std::unique_ptr<TdxSelectionBasedOperation> CreateDeleteContentOperation() override;
  void ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  virtual void DeleteBookmarks(const TdxRunInfo& AInfo);
  // AEnd is exclusive. One that may expand goes when it lies within the range, bounds
  // included; one that may not only when it lies strictly inside.
  virtual bool ShouldDeleteBookmark(int32_t AStart, int32_t AEnd, const TdxBookmark& ABookmark) const;
  virtual bool CanDeleteRangePermission(int32_t AStart, int32_t AEnd, const TdxRangePermission& APermission) const;
  // True when it did the whole deletion itself; may widen AInfo to a whole field.
  virtual bool DeleteFields(TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);

private:
  // Last one first, so the indices of those still to visit stay valid.
  template <class TShouldDelete>
  static void DeleteBookmarksCore(const TdxBookmarkBaseCollection& ACollection, TShouldDelete AShouldDelete);
  void ExtendDeletedInterval(TdxRunInfo& AInfo, const TdxField& AField) const;
  // The range is exactly the field's shown, non-empty result.
  bool ShouldDeleteField(const TdxRunInfo& AInfo, const TdxField& AField) const;
};
