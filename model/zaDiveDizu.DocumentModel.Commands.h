#pragma once

// The commands of the full document: the piece-table commands that know the full story
// and its document, the document-model commands (a section at a log position), the
// insertion of another document's whole content and the copy of ranges into another
// document, with its bookmarks and range permissions.

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.AutoCorrectRule.h"

#include <cstdint>
#include <memory>

// Typed access to the full story and its document.
template <class TBase>
class TdxPieceTableCommandT : public TBase {
public:
  using TBase::TBase;
  TdxPieceTable* GetPieceTable() const { return static_cast<TdxPieceTable*>(this->FPieceTable); }
  TdxDocumentModel* GetDocumentModel() const { return GetPieceTable()->GetDocumentModel(); }
};
using TdxPieceTableCommand = TdxPieceTableCommandT<TdxCustomPieceTableCommand>;

// Inserts the main story of another document (not owned) at a log position of the
// target story: the heart of paste and of inserting a document.
class TdxPieceTableInsertContentConvertedToDocumentModelCommand
    : public TdxPieceTableCommandT<TdxPieceTableInsertObjectAtLogPositionCommand> {
public:
  TdxPieceTableInsertContentConvertedToDocumentModelCommand(TdxPieceTable* ATargetPieceTable,
                                                            TdxDocumentModel* ASourceModel, int32_t ALogPosition,
                                                            TzaDiveDizuInsertOptions AInsertOptions,
                                                            bool AForceVisible);
  TdxPieceTableInsertContentConvertedToDocumentModelCommand(TdxPieceTable* ATargetPieceTable,
                                                            TdxDocumentModel* ASourceModel, int32_t ALogPosition,
                                                            bool AForceVisible)
      : TdxPieceTableInsertContentConvertedToDocumentModelCommand(
            ATargetPieceTable, ASourceModel, ALogPosition, TzaDiveDizuInsertOptions::MatchDestinationFormatting,
            AForceVisible) {}

  TdxDocumentModel* SourceModel() const { return FSourceModel; }
  TzaDiveDizuInsertOptions InsertOptions() const { return FInsertOptions; }

  bool FPasteFromIE = false;
  bool FSuppressParentFieldsUpdate = false;
  bool FCopyLastParagraph = false;
  bool FSuppressFieldsUpdate = false;
  bool FSuppressCopySectionProperties = false;
  bool FCopyBetweenInternalModels = false;
  bool FIsMergingTableCell = false;
  bool FRemoveLeadingPageBreak = false;

protected:
  // The copied runs go in through the story's core inserts, which report nothing; an
  // insertion at a run start splits no run either, so the command reports the range
  // itself (it widens with the runs inserted inside it).
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertText; }
  void ExecuteCore() override;
  // Places the copy manager at the log position, splitting the run that holds it.
  void SetTargetPosition(TdxDocumentModelCopyManager& ACopyManager) const;
  void CopyContent(TdxDocumentModelCopyManager& ACopyManager, int32_t ALength) const;

  TzaDiveDizuInsertOptions FInsertOptions;
  TdxDocumentModel* FSourceModel;
};

// ---- document-model commands ----

// Created, executed once and freed by its caller; works on the document's main story.
class TdxDocumentModelCommand {
public:
  explicit TdxDocumentModelCommand(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxDocumentModelCommand(const TdxDocumentModelCommand&) = delete;
  TdxDocumentModelCommand& operator=(const TdxDocumentModelCommand&) = delete;
  virtual ~TdxDocumentModelCommand() = default;

  // A failing change still reports, closes the transaction and ends the update
  // before the failure reaches the caller.
  void Execute();

  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }
  TdxPieceTable* GetPieceTable() const { return FDocumentModel->GetPieceTable(); }

protected:
  virtual void BeginExecute();
  virtual void EndExecute();
  virtual void ExecuteCore() = 0;
  virtual void CalculateExecutionParameters() = 0;
  virtual void CalculateApplyChangesParameters() = 0;
  virtual void ApplyChanges() = 0;

  TdxDocumentModel* FDocumentModel;

private:
  std::unique_ptr<TdxCommandExecutionFrame> FFrame;
};

// An insertion into one paragraph of the main story; the change is reported over that
// paragraph, or over the one before it when it closes its section.
class TdxDocumentModelInsertObjectCommand : public TdxDocumentModelCommand {
public:
  using TdxDocumentModelCommand::TdxDocumentModelCommand;

  int32_t ParagraphIndex() const { return FParagraphIndex; }

protected:
  virtual TdxDocumentModelChangeType GetChangeType() const = 0;
  virtual int32_t CalculateInsertionParagraphIndex() = 0;
  void CalculateExecutionParameters() override { FParagraphIndex = CalculateInsertionParagraphIndex(); }
  void CalculateApplyChangesParameters() override;
  void ApplyChanges() override;

  int32_t FParagraphIndex = -1;
  int32_t FApplyChangesParagraphIndex = -1;

private:
  void ApplyChangesOver(int32_t AEndRunDelta) const;
};

class TdxDocumentModelInsertObjectAtLogPositionCommand : public TdxDocumentModelInsertObjectCommand {
public:
  // A negative log position raises the argument error naming "logPosition"; one past
  // the story's end raises it when the command executes, before any change.
  TdxDocumentModelInsertObjectAtLogPositionCommand(TdxDocumentModel* ADocumentModel, int32_t ALogPosition,
                                                   bool AForceVisible);

  int32_t LogPosition() const { return FLogPosition; }
  bool ForceVisible() const { return FForceVisible; }

protected:
  int32_t CalculateInsertionParagraphIndex() override;

  bool FForceVisible;
  int32_t FLogPosition;
};

// A section break, or a plain paragraph mark where the document allows no sections.
class TdxDocumentModelInsertSectionAtLogPositionCommand : public TdxDocumentModelInsertObjectAtLogPositionCommand {
public:
  using TdxDocumentModelInsertObjectAtLogPositionCommand::TdxDocumentModelInsertObjectAtLogPositionCommand;

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertSection; }
  void ExecuteCore() override;
};

// ---- auto-correct ----

// Goes into the history before an auto-correct replacement: undoing the replacement also
// takes back the rule's own state. Redoing leaves that state to the rule.
class TzaDiveDizuAutoCorrectHistoryItem : public TdxHistoryItem {
public:
  TzaDiveDizuAutoCorrectHistoryItem(TdxPieceTable* APieceTable,
                                    std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule)
      : TdxHistoryItem(APieceTable), FRule(std::move(ARule)) {}

protected:
  void UndoCore() override {
    if (FRule) FRule->Undo();
  }
  void RedoCore() override {}

private:
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FRule;
};

// Replaces FLength characters at FLogPosition with FText; the inner commands report
// their own changes and fall into the caller's transaction.
class TdxPieceTableApplyAutoCorrectCommand : public TdxPieceTableCommand {
public:
  TdxPieceTableApplyAutoCorrectCommand(TdxPieceTable* APieceTable, int32_t ALogPosition, int32_t ALength,
                                       std::u16string AText,
                                       std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule)
      : TdxPieceTableCommandT(APieceTable),
        FLength(ALength),
        FLogPosition(ALogPosition),
        FText(std::move(AText)),
        FRule(std::move(ARule)) {}

protected:
  void ExecuteCore() override;
  void CalculateExecutionParameters() override {}
  void CalculateApplyChangesParameters() override {}
  void ApplyChanges() override {}

private:
  int32_t FLength;
  int32_t FLogPosition;
  std::u16string FText;
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FRule;
};

// ---- copy into another document ----

// Carries the bookmarks of one kind that lie wholly in a source range to the same
// offsets from a target position.
class TdxBookmarkCopyOperationBase {
public:
  virtual ~TdxBookmarkCopyOperationBase() = default;

  virtual TdxBookmarkBaseList GetEntireBookmarks(const TdxPieceTable& ASourcePieceTable, int32_t AStart,
                                                 int32_t ALength) const = 0;
  virtual void InsertBookmark(TdxPieceTable& ATargetPieceTable, int32_t AStart, int32_t ALength,
                              const TdxBookmarkBase& ABookmark) = 0;
};

class TdxBookmarkCopyOperation : public TdxBookmarkCopyOperationBase {
public:
  TdxBookmarkBaseList GetEntireBookmarks(const TdxPieceTable& ASourcePieceTable, int32_t AStart,
                                         int32_t ALength) const override {
    return ASourcePieceTable.GetEntireBookmarks(AStart, ALength);
  }
  void InsertBookmark(TdxPieceTable& ATargetPieceTable, int32_t AStart, int32_t ALength,
                      const TdxBookmarkBase& ABookmark) override;

  bool FForceUpdateInterval = false;
};

// A permission goes in as a document permission over the same span; a protected
// source's permissions stay out of an ordinary target.
class TdxRangePermissionCopyOperation : public TdxBookmarkCopyOperationBase {
public:
  TdxBookmarkBaseList GetEntireBookmarks(const TdxPieceTable& ASourcePieceTable, int32_t AStart,
                                         int32_t ALength) const override {
    return ASourcePieceTable.GetEntireRangePermissions(AStart, ALength);
  }
  void InsertBookmark(TdxPieceTable& ATargetPieceTable, int32_t AStart, int32_t ALength,
                      const TdxBookmarkBase& ABookmark) override;
};

// Copies the bookmarks and range permissions of the walked source range to the
// target, relative to FTargetBookmarksPosition. Only between two full stories.
class TdxCopyBookmarksOperation : public TdxCopySectionOperation {
public:
  using TdxCopySectionOperation::TdxCopySectionOperation;

  bool ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) override;
  void CopyBookmarksToTargetModel(const TdxRunInfo& AInfo);

  TdxDocumentModelPosition FTargetBookmarksPosition;

protected:
  void CopyBookmarksToTargetModelCore(TdxBookmarkCopyOperationBase& AOperation, const TdxPieceTable& ASource,
                                      TdxPieceTable& ATarget, const TdxRunInfo& AInfo) const;
};

// Copies ranges of its (source) story into the main story of another document.
class TdxDocumentModelCopyCommand : public TdxPieceTableCommand {
public:
  // The options and the target outlive the command.
  TdxDocumentModelCopyCommand(TdxPieceTable* ASourcePieceTable, TdxDocumentModel* ATargetModel,
                              const TdxDocumentModelCopyOptions& AOptions)
      : TdxPieceTableCommandT(ASourcePieceTable), FTargetModel(ATargetModel), FOptions(AOptions) {}

  // The target takes the source's default character, paragraph, table, row and cell
  // properties and its document properties.
  static void ReplaceDefaultProperties(TdxDocumentModel& ATargetModel, const TdxDocumentModel& ASourceModel);
  // Each target style with a namesake in the source takes its properties; no style is added.
  static void ReplaceDefaultStyles(TdxDocumentModel& ATargetModel, const TdxDocumentModel& ASourceModel);
  // Every variable of the source, name and value, into the target's.
  static void CopyDocumentVariables(TdxDocumentModel& ATargetModel, const TdxDocumentModel& ASourceModel);
  // Rows covering fewer grid columns than their table get the rest as grid-after.
  static void NormalizeTables(TdxDocumentModel& ATargetModel, TdxPieceTable& APieceTable);
  std::unique_ptr<TdxCopyBookmarksOperation> CreateCopyBookmarkOperation(TdxDocumentModelCopyManager& ACopyManager) const {
    return std::make_unique<TdxCopyBookmarksOperation>(&ACopyManager);
  }

  int32_t FTableCopyFromNestedLevel = -1;
  bool FAllowCopyWholeFieldResult = false;
  bool FFixLastParagraph = false;
  bool FSuppressFieldsUpdate = false;
  bool FRemoveLeadingPageBreak = false;
  TdxUpdateFieldOperationType FUpdateFieldOperationType = TdxUpdateFieldOperationType::Copy;
  bool FUpdateIntervals = false;

protected:
  void CalculateExecutionParameters() override {}
  void CalculateApplyChangesParameters() override {}
  void ApplyChanges() override {}
  void ExecuteCore() override;

  TdxDocumentModel* FTargetModel;
  const TdxDocumentModelCopyOptions& FOptions;

private:
  std::unique_ptr<TdxCopySectionOperation> CreateCopySectionOperation(TdxDocumentModelCopyManager& ACopyManager) const;
  void CopyBookmarks(TdxDocumentModelCopyManager& ACopyManager,
                     const std::vector<TdxDocumentModelPosition>& ATargetPositions) const;
  void FinishCopy(TdxCopySectionOperation& AOperation) const;
};
