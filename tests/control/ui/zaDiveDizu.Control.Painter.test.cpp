/*
 * Checks what the control's painter puts on screen by grabbing the control before and after an
 * action and comparing the pixels. The control builds a painter that can be handed a caret of the
 * test's own, whose rectangle the test shapes. With it the tests cover reversible lines that
 * cancel when repeated, queued draws that run in one paint, and the conditions under which a caret
 * appears. The painter only borrows that caret, so the fixture sets it after the text is in place
 * and clears it on the way out. Blinking is stopped first, since it would change pixels between
 * two grabs.
 */
#include "control/ui/zaDiveDizu.Control.Painter.h"

#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "tests/control/ui/FocusedControlFixture.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include <QPainter>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// The caret at the selection's end, as high as its row, with its rectangle changed by
// the test.
class TAdjustedCaretPosition : public TdxCaretPosition {
public:
  TAdjustedCaretPosition(TzaDiveDizuView& AView, std::function<TdxRect(TdxRect)> AAdjust)
      : TdxCaretPosition(AView, 0), FAdjust(std::move(AAdjust)) {}
  TdxRect CalculateCaretBounds() const override {
    // The base supplies only the left and right edges. A caret of {50, 10, 52, 20} in a row of {0,
    // 8, 400, 26} reaches the adjustment as {50, 8, 52, 26}.
    const TdxRect caret = TdxCaretPosition::CalculateCaretBounds();
    const TdxRect row = GetRowBoundsRelativeToPage();
    return FAdjust({caret.Left, row.Top, caret.Right, row.Bottom});
  }

private:
  std::function<TdxRect(TdxRect)> FAdjust;
};

class TAdjustedCaret : public TdxCaret {
public:
  TAdjustedCaret(TzaDiveDizuView& AView, std::function<TdxRect(TdxRect)> AAdjust) : FPosition(AView, std::move(AAdjust)) {}
  // Ignores the view it is given: the position is tied to the view passed at construction.
  TdxCaretPosition& GetCaretPosition(TzaDiveDizuView&) const override { return FPosition; }

private:
  // Mutable because the const override above has to return a reference that can be changed.
  mutable TAdjustedCaretPosition FPosition;
};

// Draws the test's caret in place of the control's when it has one.
class TTestPainter : public TzaDiveDizuControlPainter {
public:
  using TzaDiveDizuControlPainter::TzaDiveDizuControlPainter;
  TdxCaret* GetCaret() override { return Caret ? Caret : TzaDiveDizuControlPainter::GetCaret(); }
  // Not owned. Whoever sets it keeps the caret alive while paints can happen; null brings back the
  // control's own caret.
  TdxCaret* Caret = nullptr;
};

// Built after its own construction, so that its painter is the test's.
class TPainterControl : public TzaDiveDizuControlBase {
public:
  // A virtual call made inside the base constructor would not reach the override below. By the
  // time this body runs the object is a TPainterControl, so Construct gets the test's painter.
  TPainterControl() : TzaDiveDizuControlBase(nullptr, TDeferredConstruction{}) { Construct(); }

protected:
  std::unique_ptr<TzaDiveDizuControlPainter> CreatePainter() override { return std::make_unique<TTestPainter>(*this); }
};

class ControlPainterTest : public TFocusedControlFixture<TPainterControl> {
protected:
  void SetUp() override {
    TFocusedControlFixture::SetUp();
    Control->InnerControl()->SetText(u"Lorem ipsum dolor sit amet");
    ProcessEvents();
    // A steady caret: the grabs below see it as it was left.
    Control->StopCaretBlinking();
    // The identity adjustment leaves a plain caret of row height, which serves the tests that do
    // not bring their own.
    FRowCaret = std::make_unique<TAdjustedCaret>(*View(), [](TdxRect R) { return R; });
    Painter().Caret = FRowCaret.get();
  }
  void TearDown() override { Painter().Caret = nullptr; }
  // The cast holds because CreatePainter above makes a TTestPainter.
  TTestPainter& Painter() const { return static_cast<TTestPainter&>(*Control->GetPainter()); }
  TdxPageViewInfo& FirstPage() const { return *View()->GetPageViewInfos().First(); }
  // The pixels a caret changes when it shows.
  QRect DrawnCaret(TdxCaret& ACaret) {
    // Only the hidden flag differs between the two grabs, so an empty rectangle means the painter
    // drew no caret. The caret is left showing.
    ACaret.SetHidden(true);
    const QImage hidden = Grab();
    ACaret.SetHidden(false);
    return Difference(hidden, Grab());
  }
  static int32_t CountRed(const QImage& AImage) {
    int32_t count = 0;
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x)
        if (AImage.pixel(x, y) == qRgb(255, 0, 0)) ++count;
    return count;
  }
  std::unique_ptr<TAdjustedCaret> FRowCaret;
  TAdjustedCaret& RowCaret() const { return *FRowCaret; }
  void Select(int32_t AStart, int32_t AEnd) {
    TdxSelection& selection = *Control->GetDocumentModel()->GetSelection();
    // Both ends change inside one update, so no state with only one of them moved is reported.
    // Equal ends make an empty selection.
    selection.BeginUpdate();
    selection.SetStart(AStart);
    selection.SetEnd(AEnd);
    selection.EndUpdate();
    ProcessEvents();
  }
};

// ---- reversible lines ----

struct TLineCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold only characters
  // googletest accepts there.
  const char* Name;
  bool Horizontal;
};

class ControlPainterLineTest : public ControlPainterTest, public ::testing::WithParamInterface<TLineCase> {};

TEST_P(ControlPainterLineTest, AReversibleLineDrawnTwiceLeavesThePixelsAsTheyWere) {
  const auto draw = [&] {
    if (GetParam().Horizontal)
      Painter().DrawReversibleHorizontalLine(200, FirstPage());
    else
      Painter().DrawReversibleVerticalLine(150, FirstPage());
  };
  const QImage before = Grab();
  draw();
  const QRect line = Difference(before, Grab());
  EXPECT_FALSE(line.isEmpty());
  // The changed area is the line itself, so its extent across the line's direction is its
  // thickness, one pixel.
  EXPECT_EQ(GetParam().Horizontal ? line.height() : line.width(), 1);
  // The same position again removes the line. The overlay must then be gone as well, not merely
  // invisible.
  draw();
  EXPECT_FALSE(Painter().HasReversibleOverlay());
  EXPECT_TRUE(Difference(before, Grab()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlPainterLineTest,
                         ::testing::Values(TLineCase{"Horizontal", true}, TLineCase{"Vertical", false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// ---- deferred draws ----

TEST_F(ControlPainterTest, DeferredDrawsRunInOrderOverTheDocumentAtTheEndOfTheNextPaintOnly) {
  // The callbacks keep references to this list and to the brush, so both must outlive the paint;
  // the index is captured by value, as each callback needs its own.
  std::vector<int> runs;
  const TdxGPSolidBrush red(0xFFFF0000);
  for (int i = 1; i <= 2; ++i)
    Painter().RegisterDeferredDraw([&runs, &red, i](TdxGraphics& AGraphics, IdxCustomMarkExporter*) {
      runs.push_back(i);
      AGraphics.FillRectangle(&red, TdxRectF{40, 40, 60, 60});
    });
  EXPECT_TRUE(runs.empty());

  const QImage painted = Grab();
  EXPECT_EQ(runs, (std::vector<int>{1, 2}));
  EXPECT_GT(CountRed(painted), 100);  // over the paper, which was drawn before

  // A second paint finds the queue empty: the red is gone and the list has not grown.
  EXPECT_EQ(CountRed(Grab()), 0);
  EXPECT_EQ(runs.size(), 2u);
}

TEST_F(ControlPainterTest, AFailingDeferredDrawRunsOnceAndTheNextPaintSucceeds) {
  int runs = 0;
  Painter().RegisterDeferredDraw([&](TdxGraphics&, IdxCustomMarkExporter*) {
    ++runs;
    throw std::runtime_error("draw");
  });
  // Painting into an image calls Draw directly, so the exception reaches the test instead of
  // passing through Qt's event delivery, which does not support that.
  QImage image(Control->size(), QImage::Format_ARGB32_Premultiplied);
  const auto paint = [&] {
    // Qt allows one active painter per image. This one ends with the scope, also when the draw
    // throws, so the second paint can begin.
    QPainter qt(&image);
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(qt));
    TdxCustomMarkExporter marks;
    Painter().Draw(graphics, &marks);
  };
  EXPECT_THROW(paint(), std::runtime_error);
  EXPECT_NO_THROW(paint());
  // Still one after two paints: the failed draw left the queue instead of being tried again.
  EXPECT_EQ(runs, 1);
}

TEST_F(ControlPainterTest, ADeferredFrameIsDrawnAtItsPage) {
  const QImage before = Grab();
  Painter().DeferredDrawReversibleFrame(TdxRect{100, 100, 200, 160}, FirstPage());
  EXPECT_FALSE(Difference(before, Grab()).isEmpty());
  // The frame lasts for one paint, so the next grab equals the picture from before.
  EXPECT_TRUE(Difference(before, Grab()).isEmpty());
}

// ---- the caret ----

TEST_F(ControlPainterTest, WithASelectionNoCaretIsDrawn) {
  Select(0, 5);
  EXPECT_TRUE(DrawnCaret(RowCaret()).isEmpty());
  // The same caret shows once the selection is empty, so the selection was what kept it away, not
  // its position.
  Select(5, 5);
  EXPECT_FALSE(DrawnCaret(RowCaret()).isEmpty());
}

struct TCaretCase {
  const char* Name;
  std::function<TdxRect(TdxRect)> Adjust;
  bool Drawn;
};

class ControlPainterCaretTest : public ControlPainterTest, public ::testing::WithParamInterface<TCaretCase> {};

TEST_P(ControlPainterCaretTest, TheCaretIsDrawnOnlyWithinTheViewAndItsPadding) {
  const TCaretCase& c = GetParam();
  TAdjustedCaret caret(*View(), c.Adjust);
  // Replaces the fixture's caret for this case; the local object lives through both grabs.
  Painter().Caret = &caret;
  const QRect drawn = DrawnCaret(caret);
  EXPECT_EQ(!drawn.isEmpty(), c.Drawn);
}

// Each case spoils one thing in a caret that is otherwise drawn: its place, moved far above the
// view, or its width, with the right edge brought onto the left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlPainterCaretTest,
    ::testing::Values(TCaretCase{"ScrolledAway",
                                 [](TdxRect R) { return TdxRect{R.Left, R.Top - 100000, R.Right, R.Bottom - 100000}; },
                                 false},
                      TCaretCase{"ZeroWidth", [](TdxRect R) { return TdxRect{R.Left, R.Top, R.Left, R.Bottom}; }, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ControlPainterTest, ACaretNarrowerThanAPixelOnScreenIsWidenedToOne) {
  // At this zoom a caret one pixel wide at full size would cover 0.4 of a pixel. The zoom is
  // settled before the grabs, so they differ only by the caret.
  View()->SetZoomFactor(0.4f);
  ProcessEvents();
  const QRect drawn = DrawnCaret(RowCaret());
  EXPECT_FALSE(drawn.isEmpty());
  EXPECT_EQ(RowCaret().Bounds().Width(), 1);
}

}  // namespace
}  // namespace velmo::test
