/*
 * Puts a document server's events and UpdateUI calls into one list of names, so that a test can
 * check their order. The server makes itself known to its owner, initialises and then subscribes
 * to its own events. Deferred events come back through the owner's RaiseDeferredEvents, which
 * raises them at once or queues them.
 */
#pragma once

// An owner of a document server for tests: the server's strategy, plain control
// options, and deferred events raised at once or queued for the user-interface thread.
// A server whose UpdateUI calls are recorded beside its events.

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "platform/Platform.UIThreadSync.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

class TTestInnerDocumentServerOwner : public IdxDocumentServerOwner {
public:
  explicit TTestInnerDocumentServerOwner(bool AQueueDeferredEvents = false) : FQueue(AQueueDeferredEvents) {}
  // Deferred events are queued under this owner, so it is taken off the service before it is
  // destroyed.
  ~TTestInnerDocumentServerOwner() override { TdxUIThreadSyncService::Instance().RemoveOwner(this); }

  void SetServer(TdxInnerDiveDizuDocumentServer* AServer) { FServer = AServer; }
  int32_t RaiseDeferredEventsCount = 0;

  void* GetControl() override { return this; }
  std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel) override {
    return std::make_unique<TdxServerGdiMeasurementAndDrawingStrategy>(ADocumentModel);
  }
  std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) override {
    return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlOptionsBase>(ADocumentServer);
  }
  void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions) override {
    // Counts requests in both modes, so with queueing the count rises before the events themselves
    // are raised.
    ++RaiseDeferredEventsCount;
    // The queued action is created now but runs only when the service gets to it; the direct call
    // raises the events before this method returns.
    if (FQueue)
      TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(this, FServer->CreateDeferredRaising(AChangeActions));
    else
      FServer->RaiseDeferredEventsCore(AChangeActions);
  }

private:
  bool FQueue;
  TdxInnerDiveDizuDocumentServer* FServer = nullptr;
};

// Every event of the server, by name, in the order raised.
class TTestInnerDocumentServer : public TdxInnerDiveDizuDocumentServer {
public:
  TTestInnerDocumentServer(TTestInnerDocumentServerOwner& AOwner, std::vector<std::string>& ALog)
      : TdxInnerDiveDizuDocumentServer(&AOwner), FLog(ALog) {
    // The owner must know the server before initialisation, since RaiseDeferredEvents calls it.
    AOwner.SetServer(this);
    BeginInitialize();
    EndInitialize();
    // Subscribed only after EndInitialize, so events raised while initialising are not logged,
    // though an UpdateUI call made then would be.
    Log(Events.ContentChanged, "ContentChanged");
    Log(Events.RtfTextChanged, "RtfTextChanged");
    Log(Events.HtmlTextChanged, "HtmlTextChanged");
    Log(Events.OpenXmlBytesChanged, "OpenXmlBytesChanged");
    Log(Events.PlainTextChanged, "PlainTextChanged");
    Log(Events.ModifiedChanged, "ModifiedChanged");
    Log(Events.SelectionChanged, "SelectionChanged");
    Log(Events.DocumentProtectionChanged, "DocumentProtectionChanged");
    Log(Events.DocumentLoaded, "DocumentLoaded");
    Log(Events.EmptyDocumentCreated, "EmptyDocumentCreated");
    // Added directly because these handlers take event arguments, which the handler made by Log
    // does not.
    Events.StartHeaderFooterEditing.Add(
        [this](void*, const TdxHeaderFooterEditingEventArgs&) { FLog.push_back("StartHeaderFooterEditing"); });
    Events.FinishHeaderFooterEditing.Add(
        [this](void*, const TdxHeaderFooterEditingEventArgs&) { FLog.push_back("FinishHeaderFooterEditing"); });
  }

protected:
  void OnUpdateUI() override { FLog.push_back("UpdateUI"); }

private:
  void Log(TdxNotifyEvent& AEvent, std::string AName) {
    // The name is captured by value, as the handler runs long after this call has returned.
    AEvent.Add([this, AName](void*) { FLog.push_back(AName); });
  }

  // Belongs to the caller and must outlive the server, whose handlers write to it.
  std::vector<std::string>& FLog;
};

}  // namespace velmo::test
