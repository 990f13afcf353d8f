#pragma once

// The frame of every editing operation of a story: one model update and one history
// transaction around the change, and the run range the change affects reported before
// and after it, so that the layout is reset from there.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <cstdint>
#include <memory>

// One model update and one history transaction around a command. Both end on every
// path: a failure before the change closes them at once, a failing change still
// applies its changes, commits what was done and ends the update.
class TdxCommandExecutionFrame {
public:
  explicit TdxCommandExecutionFrame(TdxCustomDocumentModel& AModel) : FModel(AModel) {}

  template <class TCalculate>
  void Begin(TCalculate&& ACalculate) {
    FModel.BeginUpdate();
    try {
      FTransaction = std::make_unique<TdxHistoryTransaction>(FModel.History());
      ACalculate();
    } catch (...) {
      FTransaction.reset();
      FModel.EndUpdate();
      throw;
    }
  }
  template <class TApply>
  void End(TApply&& AApply) {
    TryFinally(AApply, [&] { TryFinally([&] { FTransaction.reset(); }, [&] { FModel.EndUpdate(); }); });
  }

private:
  TdxCustomDocumentModel& FModel;
  std::unique_ptr<TdxHistoryTransaction> FTransaction;
};

// Created, executed once and freed by its caller.
class TdxCustomPieceTableCommand {
public:
  explicit TdxCustomPieceTableCommand(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxCustomPieceTableCommand(const TdxCustomPieceTableCommand&) = delete;
  TdxCustomPieceTableCommand& operator=(const TdxCustomPieceTableCommand&) = delete;
  virtual ~TdxCustomPieceTableCommand() = default;

  // A failing change still reports, closes the transaction (committing what was done)
  // and ends the update before the failure reaches the caller.
  virtual void Execute();

  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  TdxCustomDocumentModel* GetDocumentModel() const { return FPieceTable->DocumentModel(); }
  // What the command produced (the picture command's run); not owned.
  TdxRunBase* Result() const { return FResult; }

protected:
  virtual void BeginExecute();
  virtual void EndExecute();
  virtual void ExecuteCore() = 0;
  virtual void CalculateExecutionParameters() = 0;
  virtual void CalculateApplyChangesParameters() = 0;
  virtual void ApplyChanges() = 0;

  TdxCustomPieceTable* FPieceTable;
  TdxRunBase* FResult = nullptr;

private:
  std::unique_ptr<TdxCommandExecutionFrame> FFrame;
};

// An insertion into one paragraph; the change is reported from the paragraph's first
// run (the paragraph before it when it closes a later section).
class TdxPieceTableInsertObjectCommand : public TdxCustomPieceTableCommand {
public:
  using TdxCustomPieceTableCommand::TdxCustomPieceTableCommand;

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
  int32_t FirstRunOf(int32_t AParagraphIndex) const;
  int32_t LastRunOf(int32_t AParagraphIndex) const;
};

class TdxPieceTableInsertObjectAtLogPositionCommand : public TdxPieceTableInsertObjectCommand {
public:
  // A negative log position raises the argument error naming "logPosition"; one past
  // the story's end raises it when the command executes, before any change.
  TdxPieceTableInsertObjectAtLogPositionCommand(TdxCustomPieceTable* APieceTable, int32_t ALogPosition,
                                                bool AForceVisible);

  int32_t LogPosition() const { return FLogPosition; }
  bool ForceVisible() const { return FForceVisible; }

protected:
  int32_t CalculateInsertionParagraphIndex() override;

  bool FForceVisible;
  int32_t FLogPosition;
};

// The argument error for a negative log position.
void CheckCommandLogPosition(int32_t ALogPosition);
// The argument error for a log position where nothing can be inserted: before the
// story's start or past its end (its final paragraph mark).
void CheckInsertionLogPosition(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition);
