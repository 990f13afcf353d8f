// The strategies' measurers and painters on the test fonts.
#include "control/zaDiveDizu.Control.Strategies.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/RecordingCanvasDevice.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

class StrategiesTest : public ::testing::Test {
protected:
  void SetUp() override { Model.GetPieceTable()->InsertText(0, u"strategy text"); }
  // Measures the same stretch of the story on each call, with a fresh box so that no earlier size
  // is left in it. The strategy must have been initialised, since GetMeasurer gives null before
  // that.
  int32_t Width(TdxMeasurementAndDrawingStrategy& AStrategy) {
    TdxBoxInfo box({0, 0, 0}, {0, 7, 0});
    AStrategy.GetMeasurer()->MeasureText(box);
    return box.Size().cx;
  }

  TdxDocumentModel Model;
  TdxGraphics Graphics{std::make_unique<TRecordingDevice>()};
};

}  // namespace

TEST_F(StrategiesTest, InitializeGivesAMeasurerThatKeepsOneContextForTheMainStory) {
  TdxServerGdiMeasurementAndDrawingStrategy strategy(&Model);
  EXPECT_EQ(strategy.GetMeasurer(), nullptr);
  strategy.Initialize();
  auto* measurer = dynamic_cast<TdxGdiBoxMeasurerLockHdc*>(strategy.GetMeasurer());
  ASSERT_NE(measurer, nullptr);
  EXPECT_TRUE(measurer->HoldsHdc());
  EXPECT_EQ(measurer->PieceTable(), Model.GetPieceTable());
  EXPECT_GT(Width(strategy), 0);
}

// The model changes its unit first and the strategy is told afterwards. With the cached size
// dropped, a run that measured 300 wide comes out near 96, give or take 2.
TEST_F(StrategiesTest, ALayoutUnitChangeForgetsWhatWasMeasured) {
  TdxServerGdiMeasurementAndDrawingStrategy strategy(&Model);
  strategy.Initialize();
  const int32_t before = Width(strategy);
  EXPECT_EQ(strategy.GetMeasurer()->TextViewInfoCache().Count(), 1);
  Model.SetLayoutUnit(TdxDocumentLayoutUnit::Pixel);
  strategy.OnLayoutUnitChanged();
  // Checked ahead of the next Width call, which would put an entry back into the cache.
  EXPECT_EQ(strategy.GetMeasurer()->TextViewInfoCache().Count(), 0);
  // 96 pixels an inch against 300 document units.
  EXPECT_NEAR(Width(strategy), before * 96.0 / 300.0, 2);
}

TEST_F(StrategiesTest, TheServerPaintsNothingAndTheControlDrawsTheMeasuredRuns) {
  TdxServerGdiMeasurementAndDrawingStrategy server(&Model);
  TdxGdiMeasurementAndDrawingStrategy control(&Model);
  server.Initialize();
  control.Initialize();
  // The painter is a temporary that is gone at the end of the statement, so the cast result is
  // compared with null and not kept.
  EXPECT_NE(dynamic_cast<TdxEmptyPainter*>(server.CreateDocumentPainter(Graphics).get()), nullptr);
  EXPECT_NE(dynamic_cast<TzaDiveDizuGdiPainter*>(control.CreateDocumentPainter(Graphics).get()), nullptr);
}
