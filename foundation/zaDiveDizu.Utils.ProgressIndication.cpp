/*
 * Passes progress to the registered display in two ways: a forwarder that is silent while
 * suspended, and a throttle that scales one operation to percent. Begin puts the throttle in the
 * Unknown state, and the first SetProgress after the delay settles it as Allowed or Forbidden. The
 * display is looked up again for each call and may be absent.
 */
#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"

#include <algorithm>

std::shared_ptr<IdxProgressIndicationService> TzaDiveDizuProgressIndicationService::Display() {
  if (GetIsProgressIndicationSuspended()) return nullptr;
  return FProvider.GetService<IdxProgressIndicationService>();
}

void TzaDiveDizuProgressIndicationService::Begin(const TdxString& ADisplayName, int32_t AMinProgress,
                                                 int32_t AMaxProgress, int32_t ACurrentProgress) {
  if (auto display = Display()) display->Begin(ADisplayName, AMinProgress, AMaxProgress, ACurrentProgress);
}

void TzaDiveDizuProgressIndicationService::End() {
  if (auto display = Display()) display->End();
}

void TzaDiveDizuProgressIndicationService::SetProgress(int32_t ACurrentProgress) {
  if (auto display = Display()) display->SetProgress(ACurrentProgress);
}

// FIndicationTime is declared before FClock, so the clock is read before it is moved from.
// Swapping the declarations would call a moved-from function.
TdxProgressIndication::TdxProgressIndication(IdxServiceProvider& AProvider, TClock AClock)
    : FProvider(AProvider), FIndicationTime(AClock()), FClock(std::move(AClock)) {}

void TdxProgressIndication::Begin(const TdxString& ADisplayName, int32_t AMinProgress, int32_t AMaxProgress,
                                  int32_t ACurrentProgress) {
  FDisplayName = ADisplayName;
  FMinProgress = AMinProgress;
  // At least 1, because CalculateProgress divides by it: a range of 5 to 5 gives 1.
  FProgressRange = static_cast<int32_t>(std::max<int64_t>(1, int64_t{AMaxProgress} - AMinProgress));
  FNormalizedProgress = CalculateProgress(ACurrentProgress);
  FIndicationTime = FClock();
  FIndicationState = TdxProgressIndicationState::Unknown;
}

int32_t TdxProgressIndication::CalculateProgress(int32_t AValue) const {
  // Truncated and not clamped: in the range 20 to 70, 45 gives 25 * 100 / 50 = 50, and 80 gives
  // 120.
  return static_cast<int32_t>((int64_t{AValue} - FMinProgress) * 100 / FProgressRange);
}

void TdxProgressIndication::DecideWhetherToShow(int32_t AProgress) {
  if (FIndicationState != TdxProgressIndicationState::Unknown) return;
  if (FClock() - FIndicationTime < DelayBeforeShowing) return;
  // Exactly 30 is still shown.
  if (AProgress > FProgressLimit) {
    FIndicationState = TdxProgressIndicationState::Forbidden;
    return;
  }
  FIndicationState = TdxProgressIndicationState::Allowed;
  // Stored before the two calls that send it; SetProgress then sees an unchanged value and doesn't
  // send it twice.
  FNormalizedProgress = AProgress;
  BeginIndicationCore();
  IndicateProgressCore();
  FIndicationTime = FClock();
}

void TdxProgressIndication::SetProgress(int32_t ACurrentProgress) {
  const int32_t progress = CalculateProgress(ACurrentProgress);
  DecideWhetherToShow(progress);
  if (progress == FNormalizedProgress) return;
  FNormalizedProgress = progress;
  if (FIndicationState != TdxProgressIndicationState::Allowed) return;
  if (FClock() - FIndicationTime < MinimalInterval && progress != 100) return;
  IndicateProgressCore();
  FIndicationTime = FClock();
}

void TdxProgressIndication::End() {
  if (auto service = GetService()) service->End();
}

void TdxProgressIndication::BeginIndicationCore() {
  if (auto service = GetService()) service->Begin(FDisplayName, 0, 100, FNormalizedProgress);
}

void TdxProgressIndication::IndicateProgressCore() {
  if (auto service = GetService()) service->SetProgress(FNormalizedProgress);
}

std::shared_ptr<IdxProgressIndicationService> TdxProgressIndication::GetService() {
  return FProvider.GetService<IdxProgressIndicationService>();
}
