#pragma once

#include "view/zaDiveDizu.View.Core.DocumentServer.h"

namespace velmo::test {

// A document server over a document model the caller keeps; only the model matters
// to the views and the control options.
class TTestDocumentServer : public IzaDiveDizuDocumentServer, private IdxBatchUpdateHandler {
public:
  explicit TTestDocumentServer(TdxDocumentModel& AModel) : FModel(AModel) {}

  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper.GetIsUpdateLocked(); }
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return &FBatchUpdateHelper; }
  void BeginUpdate() override { FBatchUpdateHelper.BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper.EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper.CancelUpdate(); }
  TdxDocumentModel* GetDocumentModel() const override { return &FModel; }

private:
  void OnFirstBeginUpdate() override {}
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override {}
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override {}

  TdxDocumentModel& FModel;
  mutable TdxBatchUpdateHelper FBatchUpdateHelper{this};
};

}  // namespace velmo::test
