#pragma once

// A mail merge: one filled-in copy of the template per data record, appended to a
// target document as new paragraphs, new sections or joined tables. Handlers may
// cancel before the start or at any record.

#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.MulticastEvent.h"

#include <memory>

class TdxCustomDocumentModel;
class TdxDocumentModel;
class TdxPieceTable;

class TdxMailMergeCustomEventArgs : public TdxCancelEventArgs {
public:
  explicit TdxMailMergeCustomEventArgs(TdxCustomDocumentModel* ATargetDocumentModel)
      : FTargetDocumentModel(ATargetDocumentModel) {}
  TdxCustomDocumentModel* TargetDocumentModel() const { return FTargetDocumentModel; }
  const TdxString& OperationDescription() const { return FOperationDescription; }
  void SetOperationDescription(const TdxString& AValue) { FOperationDescription = AValue; }

private:
  TdxCustomDocumentModel* FTargetDocumentModel;  // not owned
  TdxString FOperationDescription;
};

class TdxMailMergeStartedEventArgs : public TdxMailMergeCustomEventArgs {
  using TdxMailMergeCustomEventArgs::TdxMailMergeCustomEventArgs;
};
class TdxMailMergeFinishedEventArgs : public TdxMailMergeCustomEventArgs {
  using TdxMailMergeCustomEventArgs::TdxMailMergeCustomEventArgs;
};

class TdxMailMergeRecordCustomEventArgs : public TdxCancelEventArgs {
public:
  TdxMailMergeRecordCustomEventArgs(TdxCustomDocumentModel* ATargetDocumentModel,
                                    TdxCustomDocumentModel* ARecordDocumentModel)
      : FTargetDocumentModel(ATargetDocumentModel), FRecordDocumentModel(ARecordDocumentModel) {}
  TdxCustomDocumentModel* TargetDocumentModel() const { return FTargetDocumentModel; }
  TdxCustomDocumentModel* RecordDocumentModel() const { return FRecordDocumentModel; }

private:
  TdxCustomDocumentModel* FTargetDocumentModel;  // not owned
  TdxCustomDocumentModel* FRecordDocumentModel;  // not owned
};

class TdxMailMergeRecordStartedEventArgs : public TdxMailMergeRecordCustomEventArgs {
  using TdxMailMergeRecordCustomEventArgs::TdxMailMergeRecordCustomEventArgs;
};
class TdxMailMergeRecordFinishedEventArgs : public TdxMailMergeRecordCustomEventArgs {
  using TdxMailMergeRecordCustomEventArgs::TdxMailMergeRecordCustomEventArgs;
};

class TdxMailMergeHelper {
public:
  TdxMailMergeHelper(TdxDocumentModel& ASourceModel, const TdxMailMergeOptions& AOptions)
      : FOptions(AOptions), FSourceModel(ASourceModel) {}

  // Nothing happens when the template is unbound and the options name no source.
  void ExecuteMailMerge(TdxDocumentModel& ATarget);

  TdxMulticastEvent<TdxMailMergeStartedEventArgs&> MailMergeStarted;
  TdxMulticastEvent<TdxMailMergeRecordStartedEventArgs&> MailMergeRecordStarted;
  TdxMulticastEvent<TdxMailMergeRecordFinishedEventArgs&> MailMergeRecordFinished;
  TdxMulticastEvent<TdxMailMergeFinishedEventArgs&> MailMergeFinished;

protected:
  void ExecuteMailMergeCore(TdxDocumentModel& ATarget, IdxMailMergeDataService& AService);
  void PrepareTargetModel(TdxDocumentModel& ATarget);
  // False when a handler cancelled the record.
  bool MailMergeRecord(TdxDocumentModel& ATarget, const std::shared_ptr<IdxMailMergeDataService>& AService,
                       bool AIsFirst);
  bool PrepareRecordResult(TdxDocumentModel& ATarget, TdxDocumentModel& ARecord);
  void UpdateFields(TdxDocumentModel& ARecord);
  void AppendRecordResult(TdxDocumentModel& ATarget, TdxDocumentModel& ARecord, bool AIsFirst);
  void BeforeRecordInserted(TdxDocumentModel& ATarget, bool AIsFirst);
  void AfterRecordInserted(TdxDocumentModel& ARecord, TdxDocumentModel& ATarget);
  static void CopyFromIntermediateResult(TdxPieceTable& ASource, TdxPieceTable& ATarget);
  // JoinTables only: the template ends with a table and an empty paragraph.
  bool AllowFixLastParagraph(TdxPieceTable& ATemplate) const;
  void CopyTemplateStyles(TdxDocumentModel& ATarget);
  // What a started handler named the run, for the progress display.
  TdxString GetOperationDescription() const;
  // Keeps the arguments until the next start.
  bool RaiseMailMergeStarted(TdxDocumentModel& ATarget);

private:
  template <class TArgs, class... TParams>
  static bool Raise(const TdxMulticastEvent<TArgs&>& AEvent, TParams... AParams) {
    TArgs args(AParams...);
    AEvent.Invoke(args);
    return !args.Cancel();
  }

  const TdxMailMergeOptions& FOptions;
  TdxDocumentModel& FSourceModel;
  std::unique_ptr<TdxMailMergeStartedEventArgs> FStartedArgs;
};
