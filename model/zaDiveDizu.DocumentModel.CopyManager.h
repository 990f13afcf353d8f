#pragma once

// Copying a range of one story into another: the copy manager with its table helper,
// the field step that widens the range over cut fields and re-creates the fields in
// the target, and the section walker that drives the copy.

#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxField;

// What a field update is run for.
enum class TdxUpdateFieldOperationType : uint8_t { Load = 0, Copy = 1, Normal = 2, PasteFromIE = 3, CreateModelForExport = 4 };

class TdxDocumentModelCopyManager;

class TdxTable;
class TdxTableRow;
class TdxTableCell;

// One nesting level of the tables being re-created; all empty when cleared.
struct TdxTableCopyInfo {
  TdxTable* LastSourceTable = nullptr;
  TdxTable* LastTargetTable = nullptr;
  TdxTableRow* LastSourceRow = nullptr;
  TdxTableCell* LastSourceCell = nullptr;
};

// Re-creates the tables of a copied part. A simple story has no table cells, so a
// part that holds one is refused.
class TdxTableCopyHelper {
public:
  explicit TdxTableCopyHelper(TdxDocumentModelCopyManager* AOwner);

  void CopyTables(const TdxRunInfo& ASourceInfo);

  std::vector<TdxTableCopyInfo> FTableCopyStack;
  TdxDocumentModelCopyManager* FOwner;
  int32_t FTargetStartParagraphIndex;
  int32_t FCopyFromNestedLevel = -1;
};

class TdxDocumentModelCopyManager : public TdxSimpleDocumentModelCopyManager {
public:
  TdxDocumentModelCopyManager(
      TdxSimplePieceTable* ASourcePieceTable, TdxSimplePieceTable* ATargetPieceTable,
      TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions = TdxParagraphNumerationCopyOptions::CopyAlways,
      TdxFormattingCopyOptions AFormattingCopyOptions = TdxFormattingCopyOptions::UseDestinationStyles);

  // Sections beyond the first come with the full document.
  virtual void OnTargetSectionInserted(TdxCustomSection& ASourceSection, TdxCustomSection& ATargetSection);
  TdxTableCopyHelper& TableCopyHelper() const { return *FTableCopyHelper; }

private:
  std::unique_ptr<TdxTableCopyHelper> FTableCopyHelper;
};

// Widens a copied range to whole fields and re-creates the copied fields, their
// nesting and their hyperlink records in the target.
class TdxCopyFieldsOperation {
public:
  TdxCopyFieldsOperation(TdxSimplePieceTable* ASourcePieceTable, TdxSimplePieceTable* ATargetPieceTable)
      : FSourcePieceTable(ASourcePieceTable), FTargetPieceTable(ATargetPieceTable) {}
  virtual ~TdxCopyFieldsOperation() = default;

  // A range that cuts a field (and not only inside its code or its shown result) takes
  // the whole field, and then each field around it likewise.
  void RecalculateRunInfo(TdxRunInfo& ARunInfo) const;
  // After the runs are copied: ARunIndex is the target run of the range's first run.
  void Execute(const TdxRunInfo& ARunInfo, int32_t ARunIndex);
  // Hyperlinks the target may not have lose their field and keep their text.
  void UpdateCopiedFields();

  bool FAllowCopyWholeFieldResult = false;
  TdxSimplePieceTable* FSourcePieceTable;
  bool FSuppressFieldsUpdate = false;
  TdxSimplePieceTable* FTargetPieceTable;
  TdxUpdateFieldOperationType FUpdateFieldOperationType = TdxUpdateFieldOperationType::Copy;

protected:
  virtual bool ShouldExtendInterval(const TdxRunInfo& ARunInfo, const TdxField& AField) const;

private:
  int32_t GetInsertPosition(int32_t ARunIndex) const;
  void CopyField(const TdxField& ASource, int32_t ADelta, int32_t AIndex);

  std::vector<TdxField*> FCopiedFields;
  std::vector<TdxField*> FFieldsToDelete;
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

// Walks the source range by sections (only the source's main story has them) and
// copies each part through the paragraph walker.
class TdxCopySectionOperation : public TdxSectionBasedOperation {
public:
  explicit TdxCopySectionOperation(TdxDocumentModelCopyManager* ACopyManager);
  ~TdxCopySectionOperation() override;

  bool ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  // The field work of copies run without bookmarks, in order.
  void AfterBookmarkCopied();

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
  // True when the range reaches the source's end and the target's last section may take
  // the source's last section; a simple section has no properties or headers to carry.
  bool TryCopyLastSection(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) const;
  bool TargetLastSectionIsEmpty() const;
  // Whole sections become target sections, which only the full document makes.
  void ProcessSections(int32_t AFrom, int32_t ATo);
  void JoinTables(const TdxRunInfo& AInfo) const;

  TdxCopySourceHistoryState FSourceHistory;
  std::vector<std::unique_ptr<TdxCopyFieldsOperation>> FUnfinishedCopyOperations;
};
