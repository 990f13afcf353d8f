#pragma once

#include "foundation/zaDiveDizu.ServiceManager.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <chrono>
#include <cstdint>
#include <functional>

// Whatever shows progress to the user; a host registers one in the document
// model's services, the engine has none of its own.
class IdxProgressIndicationService {
public:
  virtual ~IdxProgressIndicationService() = default;
  virtual void Begin(const TdxString& ADisplayName, int32_t AMinProgress, int32_t AMaxProgress,
                     int32_t ACurrentProgress) = 0;
  virtual void End() = 0;
  virtual void SetProgress(int32_t ACurrentProgress) = 0;
};

class IzaDiveDizuProgressIndicationService : public IdxProgressIndicationService {
public:
  virtual void SuspendProgressIndication() = 0;
  virtual void ResumeProgressIndication() = 0;
};

// The document model's progress service: forwards to the display service
// registered at the moment of the call, unless suspended.
class TzaDiveDizuProgressIndicationService : public IzaDiveDizuProgressIndicationService {
public:
  // AProvider (the document model) outlives the service.
  explicit TzaDiveDizuProgressIndicationService(IdxServiceProvider& AProvider) : FProvider(AProvider) {}

  void Begin(const TdxString& ADisplayName, int32_t AMinProgress, int32_t AMaxProgress,
             int32_t ACurrentProgress) override;
  void End() override;
  void SetProgress(int32_t ACurrentProgress) override;
  void SuspendProgressIndication() override { ++FSuspendCount; }
  void ResumeProgressIndication() override { --FSuspendCount; }
  virtual bool GetIsProgressIndicationSuspended() const { return FSuspendCount != 0; }

private:
  std::shared_ptr<IdxProgressIndicationService> Display();

  IdxServiceProvider& FProvider;
  int32_t FSuspendCount = 0;
};

// The progress of one long operation, throttled: nothing is shown for the first
// 500 ms, nothing at all when the operation is already past 30 % by then, and
// afterwards at most one update per 50 ms (the one reaching 100 always).
class TdxProgressIndication : public IdxProgressIndicationService {
public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;

  explicit TdxProgressIndication(IdxServiceProvider& AProvider, TClock AClock = std::chrono::steady_clock::now);

  void Begin(const TdxString& ADisplayName, int32_t AMinProgress, int32_t AMaxProgress,
             int32_t ACurrentProgress) override;
  void SetProgress(int32_t ACurrentProgress) override;
  void End() override;

  TdxProgressIndicationState IndicationState() const { return FIndicationState; }

protected:
  virtual void BeginIndicationCore();
  virtual void IndicateProgressCore();
  virtual std::shared_ptr<IdxProgressIndicationService> GetService();
  virtual int32_t CalculateProgress(int32_t AValue) const;

private:
  static constexpr std::chrono::milliseconds DelayBeforeShowing{500};
  static constexpr std::chrono::milliseconds MinimalInterval{50};

  void DecideWhetherToShow(int32_t AProgress);

  int32_t FProgressLimit = 30;
  IdxServiceProvider& FProvider;
  std::chrono::steady_clock::time_point FIndicationTime;
  TdxString FDisplayName;
  int32_t FMinProgress = 0;
  int32_t FProgressRange = 1;
  int32_t FNormalizedProgress = 0;
  TdxProgressIndicationState FIndicationState = TdxProgressIndicationState::Unknown;
  TClock FClock;
};
