#pragma once

#include <cstdint>
#include <memory>

// Receives the notifications of nested begin/end/cancel-update calls.
class IdxBatchUpdateHandler {
public:
  virtual ~IdxBatchUpdateHandler() = default;
  virtual void OnFirstBeginUpdate() = 0;
  virtual void OnBeginUpdate() = 0;
  virtual void OnEndUpdate() = 0;
  virtual void OnLastEndUpdate() = 0;
  virtual void OnCancelUpdate() = 0;
  virtual void OnLastCancelUpdate() = 0;
};

// Turns nested update calls on an object into six notifications: the outermost
// open, each level opened, each level closed, the outermost close, and the same two
// for cancellation. Calls made from inside the first-begin or the last-end/cancel
// notification are ignored; unbalanced ends are ignored.
class TdxBatchUpdateHelper {
public:
  enum class TLifetimeStrategy : uint8_t { Persistent = 0, FreeAfterTransaction = 1 };

  explicit TdxBatchUpdateHelper(IdxBatchUpdateHandler* ABatchUpdateHandler,
                                TLifetimeStrategy ALifetimeStrategy = TLifetimeStrategy::Persistent)
      : FBatchUpdateHandler(ABatchUpdateHandler), FLifetimeStrategy(ALifetimeStrategy) {}
  virtual ~TdxBatchUpdateHelper() = default;
  TdxBatchUpdateHelper(const TdxBatchUpdateHelper&) = delete;
  TdxBatchUpdateHelper& operator=(const TdxBatchUpdateHelper&) = delete;

  void BeginUpdate();
  // With FreeAfterTransaction the handler may destroy this helper inside the
  // last-end (last-cancel) notification; the helper touches nothing afterwards.
  void EndUpdate();
  void CancelUpdate();

  bool GetIsUpdateLocked() const { return FSuspendUpdateCount > 0; }
  int32_t SuspendUpdateCount() const { return FSuspendUpdateCount; }
  // Set while the first-begin or the last-end/cancel notification runs.
  bool OverlappedTransaction() const { return FOverlappedTransaction; }
  IdxBatchUpdateHandler* BatchUpdateHandler() const { return FBatchUpdateHandler; }

protected:
  void SetBatchUpdateHandler(IdxBatchUpdateHandler* AHandler) { FBatchUpdateHandler = AHandler; }

private:
  using TNotification = void (IdxBatchUpdateHandler::*)();
  void CloseLevel(TNotification ALevelNotification, TNotification ALastNotification);

  IdxBatchUpdateHandler* FBatchUpdateHandler;  // usually the owner itself
  TLifetimeStrategy FLifetimeStrategy;
  int32_t FSuspendUpdateCount = 0;
  bool FOverlappedTransaction = false;
};

// Objects that expose a batch-update helper.
class IdxBatchUpdatable {
public:
  virtual ~IdxBatchUpdatable() = default;
  virtual bool GetIsUpdateLocked() const = 0;
  virtual TdxBatchUpdateHelper* GetBatchUpdateHelper() const = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void CancelUpdate() = 0;
};

// A helper that also owns the notifications deferred until the outermost end,
// with two suppression counters the formatting objects use.
template <class T>
class TdxBatchUpdateHelperT : public TdxBatchUpdateHelper {
public:
  using TdxBatchUpdateHelper::TdxBatchUpdateHelper;

  T* DeferredNotifications() const { return FDeferredNotifications.get(); }
  void SetDeferredNotifications(std::unique_ptr<T> AValue) { FDeferredNotifications = std::move(AValue); }
  bool FakeAssignDetected() const { return FFakeAssignDetected; }
  void SetFakeAssignDetected(bool AValue) { FFakeAssignDetected = AValue; }

  void SuppressDirectNotifications() { ++FSuppressDirectNotificationsCount; }
  void ResumeDirectNotifications() { --FSuppressDirectNotificationsCount; }
  bool GetIsDirectNotificationsEnabled() const { return FSuppressDirectNotificationsCount == 0; }
  void SuppressIndexRecalculationOnEndInit() { ++FSuppressIndexRecalculationOnEndInitCount; }
  void ResumeIndexRecalculationOnEndInit() { --FSuppressIndexRecalculationOnEndInitCount; }
  bool GetIsIndexRecalculationOnEndInitEnabled() const { return FSuppressIndexRecalculationOnEndInitCount == 0; }

private:
  std::unique_ptr<T> FDeferredNotifications;
  bool FFakeAssignDetected = false;
  int32_t FSuppressDirectNotificationsCount = 0;
  int32_t FSuppressIndexRecalculationOnEndInitCount = 0;
};

// The initialisation counterpart of IdxBatchUpdateHandler.
class IdxBatchInitHandler {
public:
  virtual ~IdxBatchInitHandler() = default;
  virtual void OnBeginInit() = 0;
  virtual void OnEndInit() = 0;
  virtual void OnFirstBeginInit() = 0;
  virtual void OnLastEndInit() = 0;
  virtual void OnCancelInit() = 0;
  virtual void OnLastCancelInit() = 0;
};

// Serves exactly one outermost initialisation, translating the update
// notifications into initialisation notifications.
template <class T>
class TdxBatchInitHelper : public TdxBatchUpdateHelperT<T> {
public:
  explicit TdxBatchInitHelper(IdxBatchInitHandler* ABatchInitHandler)
      : TdxBatchUpdateHelperT<T>(nullptr, TdxBatchUpdateHelper::TLifetimeStrategy::FreeAfterTransaction),
        FBatchInitHandler(ABatchInitHandler) {
    this->SetBatchUpdateHandler(&FBatchInitHandler);
  }
  IdxBatchInitHandler* GetBatchInitHandler() const { return FBatchInitHandler.FBatchInitHandler; }

private:
  class TInnerBatchUpdateHandler : public IdxBatchUpdateHandler {
  public:
    explicit TInnerBatchUpdateHandler(IdxBatchInitHandler* AHandler) : FBatchInitHandler(AHandler) {}
    void OnFirstBeginUpdate() override { FBatchInitHandler->OnFirstBeginInit(); }
    void OnBeginUpdate() override { FBatchInitHandler->OnBeginInit(); }
    void OnEndUpdate() override { FBatchInitHandler->OnEndInit(); }
    void OnLastEndUpdate() override { FBatchInitHandler->OnLastEndInit(); }
    void OnCancelUpdate() override { FBatchInitHandler->OnCancelInit(); }
    void OnLastCancelUpdate() override { FBatchInitHandler->OnLastCancelInit(); }
    IdxBatchInitHandler* FBatchInitHandler;
  };
  TInnerBatchUpdateHandler FBatchInitHandler;
};
