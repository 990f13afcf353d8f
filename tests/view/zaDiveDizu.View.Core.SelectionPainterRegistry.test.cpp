/*
 * Checks the registry that maps a selection item's class to its painter and falls back to a
 * default. Painters are handed over as unique pointers, so the registry owns them; the tests
 * compare addresses for lookup and a counter of living painters for ownership. Nothing is drawn.
 */
#include "view/zaDiveDizu.View.Core.SelectionPainterRegistry.h"

#include "support/RecordingCanvasDevice.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {
namespace {

// Counts how many painters are alive, so that freeing can be seen.
class TCountedPainter : public TzaDiveDizuSelectionPainter {
public:
  // The counter is held by reference and must outlive the painter; here it is a fixture member,
  // while the registries are locals of the tests.
  explicit TCountedPainter(TdxGraphics& AGraphics, int& ALive) : TzaDiveDizuSelectionPainter(AGraphics), FLive(ALive) {
    ++FLive;
  }
  ~TCountedPainter() override { --FLive; }
  void FillRectangle(const TdxRect&) override {}
  void DrawRectangle(const TdxRect&) override {}
  void DrawLine(const TdxPoint&, const TdxPoint&) override {}

private:
  int& FLive;
};

// Adds nothing but a type of its own, which is enough to give it another typeid than its base.
class TDerivedObjectSelection : public TdxRectangularObjectSelectionLayout {};

class SelectionPainterRegistryTest : public ::testing::Test {
protected:
  std::unique_ptr<TCountedPainter> NewPainter() { return std::make_unique<TCountedPainter>(Graphics, Live); }

  TdxGraphics Graphics{std::make_shared<TRecordingDevice>()};
  int Live = 0;
};

TEST_F(SelectionPainterRegistryTest, AClassWithoutAnEntryGetsTheDefaultOrNone) {
  TzaDiveDizuSelectionPainters painters;
  EXPECT_EQ(painters.Get(typeid(TdxRowSelectionLayout)), nullptr);
  auto fallback = NewPainter();
  // The address is taken before the move, which leaves the unique pointer null.
  TzaDiveDizuSelectionPainter* expected = fallback.get();
  painters.AddDefault(std::move(fallback));
  EXPECT_EQ(painters.Get(typeid(TdxRowSelectionLayout)), expected);
}

TEST_F(SelectionPainterRegistryTest, OnlyTheExactClassGetsItsPainterNotADerivedOne) {
  TzaDiveDizuSelectionPainters painters;
  auto fallback = NewPainter();
  auto objects = NewPainter();
  TzaDiveDizuSelectionPainter* expectedDefault = fallback.get();
  TzaDiveDizuSelectionPainter* expectedObjects = objects.get();
  painters.AddDefault(std::move(fallback));
  painters.Add<TdxRectangularObjectSelectionLayout>(std::move(objects));
  EXPECT_EQ(painters.Get(typeid(TdxRectangularObjectSelectionLayout)), expectedObjects);
  // The lookup goes by typeid and does not climb to a base class, so a derived class needs its own
  // entry or gets the default.
  EXPECT_EQ(painters.Get(typeid(TDerivedObjectSelection)), expectedDefault);
  EXPECT_EQ(painters.Get(typeid(TdxResizableRectangularObjectSelectionLayout)), expectedDefault);
}

TEST_F(SelectionPainterRegistryTest, ReplacingAPainterFreesTheOldOne) {
  TzaDiveDizuSelectionPainters painters;
  painters.Add<TdxRectangularObjectSelectionLayout>(NewPainter());
  painters.AddDefault(NewPainter());
  EXPECT_EQ(Live, 2);
  // Four painters are made in all, and each replacement destroys one, so two remain.
  painters.Add<TdxRectangularObjectSelectionLayout>(NewPainter());
  painters.AddDefault(NewPainter());
  EXPECT_EQ(Live, 2);
}

TEST_F(SelectionPainterRegistryTest, ClearKeepsTheDefaultAndTheRegistryFreesEverything) {
  {
    TzaDiveDizuSelectionPainters painters;
    auto fallback = NewPainter();
    TzaDiveDizuSelectionPainter* expected = fallback.get();
    painters.AddDefault(std::move(fallback));
    painters.Add<TdxRectangularObjectSelectionLayout>(NewPainter());
    // Drops the entry and its painter, taking the count from 2 to 1. The class then falls back to
    // the default.
    painters.Clear();
    EXPECT_EQ(Live, 1);
    EXPECT_EQ(painters.Get(typeid(TdxRectangularObjectSelectionLayout)), expected);
    painters.RemoveDefault();
    EXPECT_EQ(painters.Get(typeid(TdxRowSelectionLayout)), expected);
  }
  EXPECT_EQ(Live, 0);
}

}  // namespace
}  // namespace velmo::test
