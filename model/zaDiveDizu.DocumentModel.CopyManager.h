#pragma once

// Copying a range of one story into another: the copy manager with its table helper,
// the copy options, the field step that widens the range over cut fields and
// re-creates the fields in the target, the router of document-variable requests and
// the section walker that drives the copy.

#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxField;
class TdxDocumentModel;
class TdxCalculateDocumentVariableEventArgs;
class TdxSection;

class TdxDocumentModelCopyManager;
class TdxCopyBookmarksOperation;

class TdxTable;
class TdxTableRow;
class TdxTableCell;
class TdxTableCellNode;

// One nesting level of the tables being re-created; all empty when cleared.
struct TdxTableCopyInfo {
  TdxTable* LastSourceTable = nullptr;
  TdxTable* LastTargetTable = nullptr;
  TdxTableRow* LastSourceRow = nullptr;
  TdxTableCell* LastSourceCell = nullptr;
};

// Re-creates the tables of a copied part around its already copied paragraphs: the
// source's cells that the part covers wholly become target cells over the same
// paragraphs, nested as in the source, and under the target cell that took the copy.
class TdxTableCopyHelper {
public:
  explicit TdxTableCopyHelper(TdxDocumentModelCopyManager* AOwner);

  void CopyTables(const TdxRunInfo& ASourceInfo);

  // The top is the nesting level being built; the bottom entry lives as long as the
  // copy, so that later ranges go on with the same target table.
  std::vector<TdxTableCopyInfo> FTableCopyStack;
  TdxDocumentModelCopyManager* FOwner;
  int32_t FTargetStartParagraphIndex;
  int32_t FCopyFromNestedLevel = -1;

private:
  // The target cell that holds the copied paragraphs, if any.
  TdxTableCell* GetTargetCell(const TdxTableCellNode& ARoot, int32_t AOffset);
  void ProcessTableCore(const TdxTableCellNode& ANode, TdxTableCell* AParentCell, const TdxRunInfo& ASourceInfo,
                        int32_t AOffset);
  // The cell's runs lie wholly in the range.
  bool CopyCellAllowed(const TdxTableCell& ACell, const TdxRunInfo& ASourceInfo) const;
  TdxTableCell& AppendCell(TdxTableCell& ASource, TdxTableCell* AParentCell, int32_t AOffset);
  void FinalizeNestedTableCreation() { FTableCopyStack.pop_back(); }
};

class TdxDocumentModelCopyManager : public TdxSimpleDocumentModelCopyManager {
public:
  TdxDocumentModelCopyManager(
      TdxSimplePieceTable* ASourcePieceTable, TdxSimplePieceTable* ATargetPieceTable,
      TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions = TdxParagraphNumerationCopyOptions::CopyAlways,
      TdxFormattingCopyOptions AFormattingCopyOptions = TdxFormattingCopyOptions::UseDestinationStyles);

  // The target position passes the new section's break: one paragraph, one run.
  virtual void OnTargetSectionInserted(TdxCustomSection& ASourceSection, TdxCustomSection& ATargetSection);
  TdxTableCopyHelper& TableCopyHelper() const { return *FTableCopyHelper; }

private:
  std::unique_ptr<TdxTableCopyHelper> FTableCopyHelper;
};

// ---- copy options ----

// One range of a story by log positions.
struct TdxSelectionRange {
  int32_t FFrom = 0;
  int32_t FLength = 0;
};

using TdxSelectionRangeCollection = std::vector<TdxSelectionRange>;

// What a copy between documents takes: its ranges, and how paragraph numbering,
// the default properties, formatting and the document variables travel.
class TdxDocumentModelCopyOptions {
public:
  // Over the caller's ranges, which must outlive the options.
  explicit TdxDocumentModelCopyOptions(TdxSelectionRangeCollection* ASelectionRanges)
      : FSelectionRanges(ASelectionRanges) {}
  // Over one range of the options' own.
  TdxDocumentModelCopyOptions(int32_t AFrom, int32_t ALength);
  TdxDocumentModelCopyOptions(const TdxDocumentModelCopyOptions&) = delete;
  TdxDocumentModelCopyOptions& operator=(const TdxDocumentModelCopyOptions&) = delete;

  // Those of the first range.
  int32_t From() const { return FSelectionRanges->front().FFrom; }
  void SetFrom(int32_t AValue) { FSelectionRanges->front().FFrom = AValue; }
  int32_t Length() const { return FSelectionRanges->front().FLength; }
  void SetLength(int32_t AValue) { FSelectionRanges->front().FLength = AValue; }
  TdxSelectionRangeCollection& SelectionRanges() const { return *FSelectionRanges; }
  bool OwnSelectionRanges() const { return FOwnedSelectionRanges != nullptr; }

  bool FCopyDocumentVariables = false;
  TdxParagraphNumerationCopyOptions FParagraphNumerationCopyOptions = TdxParagraphNumerationCopyOptions::CopyAlways;
  TdxDefaultPropertiesCopyOptions FDefaultPropertiesCopyOptions = TdxDefaultPropertiesCopyOptions::Never;
  TdxFormattingCopyOptions FFormattingCopyOptions = TdxFormattingCopyOptions::UseDestinationStyles;

private:
  std::unique_ptr<TdxSelectionRangeCollection> FOwnedSelectionRanges;
  TdxSelectionRangeCollection* FSelectionRanges;
};

// ---- fields ----

// How a copied run range meets a field, by the run indexes of its normalised ends.
class TdxFieldsOperation {
public:
  virtual ~TdxFieldsOperation() = default;

  // From the code's start to at least the result's end.
  static bool IsEntireFieldAffected(const TdxRunInfo& ARunInfo, const TdxField& AField);
  // Inside the code, after its first run.
  static bool IsFieldCodeTextAffectedOnly(const TdxRunInfo& ARunInfo, const TdxField& AField);
  // Inside the result, before its end mark.
  static bool IsFieldResultTextAffectedOnly(const TdxRunInfo& ARunInfo, const TdxField& AField);
  // Exactly the whole shown result, which is not empty.
  static bool IsEntireFieldResultAffected(const TdxRunInfo& ARunInfo, const TdxField& AField);
  // The range grows to the field's first run and to its last run's start.
  static void EnsureIntervalContainsField(TdxRunInfo& ARunInfo, const TdxField& AField);
};

// Widens a copied range to whole fields and re-creates the copied fields, their
// nesting and their hyperlink records in the target, then hands them to the target's
// field updater.
class TdxCopyFieldsOperation : public TdxFieldsOperation {
public:
  // What one Execute copied: the copies, those to take out again (hyperlinks the
  // target may not have) and the target field that encloses them.
  struct TdxUpdateFieldsParameters {
    TdxFieldList FFields;
    TdxFieldList FFieldsToDelete;
    TdxField* FParent = nullptr;
  };

  TdxCopyFieldsOperation(TdxSimplePieceTable* ASourcePieceTable, TdxSimplePieceTable* ATargetPieceTable)
      : FSourcePieceTable(ASourcePieceTable), FTargetPieceTable(ATargetPieceTable) {}

  // A range that cuts a field (and not only inside its code or its shown result) takes
  // the whole field, and then each field around it likewise.
  void RecalculateRunInfo(TdxRunInfo& ARunInfo) const;
  // After the runs are copied: ARunIndex is the target run of the range's first run.
  void Execute(const TdxRunInfo& ARunInfo, int32_t ARunIndex);
  // Hyperlinks the target may not have lose their field and keep their text; unless
  // suppressed, the target's field updater then updates the copies.
  void UpdateCopiedFields();
  TdxCustomDocumentModel* GetSourceModel() const { return FSourcePieceTable->DocumentModel(); }
  TdxCustomDocumentModel* GetTargetModel() const { return FTargetPieceTable->DocumentModel(); }
  const TdxUpdateFieldsParameters* UpdateFieldsParameters() const { return FUpdateFieldsParameters.get(); }

  bool FAllowCopyWholeFieldResult = false;
  TdxSimplePieceTable* FSourcePieceTable;
  bool FSuppressFieldsUpdate = false;
  TdxSimplePieceTable* FTargetPieceTable;
  TdxUpdateFieldOperationType FUpdateFieldOperationType = TdxUpdateFieldOperationType::Copy;

protected:
  virtual bool ShouldExtendInterval(const TdxRunInfo& ARunInfo, const TdxField& AField) const;

private:
  int32_t GetInsertPosition(int32_t AFieldIndex, int32_t ARunIndex) const;
  TdxField* CopyField(const TdxField& ASource, int32_t ADelta, int32_t AIndex);

  std::unique_ptr<TdxUpdateFieldsParameters> FUpdateFieldsParameters;
};

// While content is copied, answers the target document's DOCVARIABLE requests from
// the source document's variables (and so from the source's own handlers).
class TdxCalculateDocumentVariableEventRouter {
public:
  explicit TdxCalculateDocumentVariableEventRouter(TdxDocumentModel* ASourceModel) : FSourceModel(ASourceModel) {}
  void OnCalculateDocumentVariable(void* ASender, TdxCalculateDocumentVariableEventArgs& AArguments) const;

private:
  TdxDocumentModel* FSourceModel;
};

// The story a copy walker walks: the copy manager's source. A copy reads the source
// while it writes the target and then undoes what it did to the source, so within one
// story it would corrupt or undo itself; that is refused before anything changes.
TdxSimplePieceTable* CopySourceOf(const TdxDocumentModelCopyManager& ACopyManager);

// The undo frame both copy walkers share: the run splits made in the source while
// copying are undone and taken out of the source's open transaction afterwards, also
// when the copy fails. AfterExecute does nothing without a BeforeExecute.
struct TdxCopySourceHistoryState {
  void BeforeExecute(TdxSimplePieceTable& ASource);
  void AfterExecute(TdxSimplePieceTable& ASource);

  bool FActive = false;

  int32_t FTransactionItemCountBeforeExecute = 0;
  bool FHistoryDisabled = false;
  TdxDocumentCapability FOldUndoValue = TdxDocumentCapability::Default;
};

// Copies the whole of one story into another, new one (a header's, a note's) and fixes
// the target's last paragraph.
void CopyWholeStory(TdxSimplePieceTable& ASource, TdxSimplePieceTable& ATarget);

// Walks the source range by sections (only the source's main story has them) and
// copies each part through the paragraph walker.
class TdxCopySectionOperation : public TdxSectionBasedOperation {
public:
  explicit TdxCopySectionOperation(TdxDocumentModelCopyManager* ACopyManager);
  ~TdxCopySectionOperation() override;

  bool ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  // The field work of copies run without bookmarks, in order.
  void AfterBookmarkCopied();
  // Carries the walked range's bookmarks and range permissions after the copy.
  virtual std::unique_ptr<TdxCopyBookmarksOperation> CreateBookmarkCopyOperation() const;

  TdxDocumentModelCopyManager* FCopyManager;
  bool FShouldCopyBookmarks = true;
  bool FFixLastParagraph = false;
  bool FIsMergingTableCell = false;
  bool FSuppressParentFieldsUpdate = false;
  bool FAllowCopyWholeFieldResult = false;
  bool FSuppressFieldsUpdate = false;
  bool FSuppressCopySectionProperties = false;
  bool FSuppressJoinTables = false;
  bool FRemoveLeadingPageBreak = false;
  TdxUpdateFieldOperationType FUpdateFieldOperationType = TdxUpdateFieldOperationType::Copy;

protected:
  void BeforeExecute() override;
  void AfterExecute() override;
  void ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  void ProcessContentInsideParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                  bool ADocumentLastParagraphSelected) override;
  bool ProcessContentSameParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                bool ADocumentLastParagraphSelected) override;
  int32_t ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  bool ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount, bool ADocumentLastParagraphSelected) override;
  int32_t ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;

private:
  bool ExecuteCopy(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  void AfterBookmarkCopied(TdxCopyFieldsOperation& AOperation);
  // ---- sections (…CopyManager.Sections.cpp) ----
  // When the range reaches the source's end and the target position lies in the
  // target's last section that may take it, that section takes the source's last
  // section's values, headers and footers (a simple section has none to carry).
  bool TryCopyLastSection(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected);
  bool ShouldCopySection(const TdxCustomSection& ASourceSection, const TdxCustomSection& ATargetSection) const;
  bool IsEmptySection(const TdxCustomSection& ASection) const;
  // Only the main story of a full document that allows sections takes section breaks;
  // elsewhere a copied break is a paragraph mark.
  bool CanCopySections() const;
  TdxSection& CreateSectionCopy(TdxSection& ASourceSection) const;
  // From AStart to the section's break as a new target section.
  void ProcessSectionCore(int32_t ASectionIndex, const TdxDocumentModelPosition& AStart,
                          bool ADocumentLastParagraphSelected);
  // Whole sections, each a new target section.
  void ProcessSections(int32_t AFrom, int32_t ATo, bool ADocumentLastParagraphSelected);
  void JoinTables(const TdxRunInfo& AInfo) const;

  TdxCopySourceHistoryState FSourceHistory;
  std::vector<std::unique_ptr<TdxCopyFieldsOperation>> FUnfinishedCopyOperations;
};
