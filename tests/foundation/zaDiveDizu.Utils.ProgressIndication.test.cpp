#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The display a host would register: records the calls it receives.
class TRecordingDisplay : public IdxProgressIndicationService {
public:
  void Begin(const TdxString&, int32_t AMin, int32_t AMax, int32_t ACurrent) override {
    Calls.push_back("begin " + std::to_string(AMin) + ".." + std::to_string(AMax) + " at " + std::to_string(ACurrent));
  }
  void End() override { Calls.push_back("end"); }
  void SetProgress(int32_t ACurrent) override { Calls.push_back(std::to_string(ACurrent)); }
  std::vector<std::string> Calls;
};

class ProgressIndicationTest : public ::testing::Test {
protected:
  ProgressIndicationTest() { FServices.AddService<IdxProgressIndicationService>(FDisplay); }

  // Steps of (milliseconds since Begin, current progress of 0..1000).
  std::vector<std::string> Run(const std::vector<std::pair<int, int>>& ASteps) {
    TdxProgressIndication progress(FServices, [this] { return FNow; });
    FNow = {};
    progress.Begin(u"Loading", 0, 1000, 0);
    for (const auto& [time, value] : ASteps) {
      FNow = std::chrono::steady_clock::time_point(std::chrono::milliseconds(time));
      progress.SetProgress(value);
    }
    return FDisplay->Calls;
  }

  TdxServiceManager FServices;
  std::shared_ptr<TRecordingDisplay> FDisplay = std::make_shared<TRecordingDisplay>();
  std::chrono::steady_clock::time_point FNow;
};

TEST_F(ProgressIndicationTest, ThrottlesAsSpecified) {
  using TSteps = std::vector<std::pair<int, int>>;
  using TCalls = std::vector<std::string>;
  struct TCase {
    const char* Name;
    TSteps Steps;
    TCalls Expected;
  };
  const TCase cases[] = {
      {"ends within 500 ms", {{100, 200}, {400, 900}, {499, 1000}}, {}},
      {"at 40 % when 500 ms have passed", {{100, 100}, {500, 400}, {700, 500}, {900, 1000}}, {}},
      {"at 10 % when 500 ms have passed", {{500, 100}, {600, 200}}, {"begin 0..100 at 10", "10", "20"}},
      {"closer than 50 ms is dropped but 100",
       {{500, 100}, {520, 200}, {540, 300}, {560, 400}, {570, 1000}},
       {"begin 0..100 at 10", "10", "40", "100"}},
      {"unchanged percentage is not repeated", {{500, 100}, {600, 101}, {700, 109}}, {"begin 0..100 at 10", "10"}},
  };
  for (const TCase& c : cases) {
    FDisplay->Calls.clear();
    EXPECT_EQ(Run(c.Steps), c.Expected) << c.Name;
  }
}

TEST_F(ProgressIndicationTest, EqualMinimumAndMaximumUseARangeOfOne) {
  TdxProgressIndication progress(FServices, [this] { return FNow; });
  progress.Begin(u"Saving", 5, 5, 5);
  FNow += 600ms;
  progress.SetProgress(5);
  progress.End();
  EXPECT_EQ(FDisplay->Calls, (std::vector<std::string>{"begin 0..100 at 0", "0", "end"}));
  EXPECT_EQ(progress.IndicationState(), TdxProgressIndicationState::Allowed);
}

TEST_F(ProgressIndicationTest, WithoutADisplayEverythingIsANoOp) {
  TdxServiceManager empty;
  TdxProgressIndication progress(empty, [this] { return FNow; });
  progress.Begin(u"Loading", 0, 10, 0);
  FNow += 600ms;
  progress.SetProgress(1);
  progress.End();
  EXPECT_EQ(progress.IndicationState(), TdxProgressIndicationState::Allowed);
}

TEST_F(ProgressIndicationTest, SuspendedServiceReachesNoDisplay) {
  TzaDiveDizuProgressIndicationService service(FServices);
  service.SuspendProgressIndication();
  service.Begin(u"Loading", 0, 10, 0);
  service.SetProgress(5);
  service.End();
  EXPECT_TRUE(FDisplay->Calls.empty());
  service.ResumeProgressIndication();
  service.Begin(u"Loading", 0, 10, 3);
  service.SetProgress(5);
  service.End();
  EXPECT_EQ(FDisplay->Calls, (std::vector<std::string>{"begin 0..10 at 3", "5", "end"}));
}

}  // namespace
