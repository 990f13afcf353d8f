/*
 * Checks the pattern lines used for underlines and strikeouts: which line class a repository
 * returns for each type, the rectangle and pen offset that line computes, and the painter
 * operation its Draw ends in. One table of underline cases drives both the lookup test and the
 * drawing test, so a new row reaches both. The painters draw nothing; they append a class to a
 * list, which the tests compare with the expected classes in order. The last test registers and
 * unregisters lines, and each of its steps depends on the state left by the one before.
 */
#include "model/zaDiveDizu.DocumentModel.PatternLine.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

namespace {

using U = TzaDiveDizuUnderlineType;
using S = TzaDiveDizuStrikeoutType;

// Records, by the static type of the overload called, which lines it was asked to draw.
class TRecordingPainter {
public:
  // One entry per painter call, in call order. Nothing clears it, so a test that goes on drawing
  // has to compare against the running total.
  std::vector<std::type_index> Drawn;

protected:
  template <class TLine>
  void Record(const TLine&) {
    // Takes typeid of the type, not of the object. For a polymorphic object the latter gives the
    // dynamic class, which would hide a call that landed in the overload of another class.
    Drawn.emplace_back(typeid(TLine));
  }
};

// Has an overload for each of the 17 underline classes that draw something. TdxUnderlineNone has
// none, so its Draw has no operation to call here.
class TUnderlinePainter : public TRecordingPainter, public virtual IdxUnderlinePainter {
public:
  void DrawUnderline(const TdxUnderlineSingle& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDotted& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDashed& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDashSmallGap& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDashDotted& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDashDotDotted& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDouble& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineHeavyWave& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineLongDashed& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineThickSingle& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineThickDotted& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineThickDashed& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineThickDashDotted& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineThickDashDotDotted& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineThickLongDashed& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineDoubleWave& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawUnderline(const TdxUnderlineWave& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
};

// Implements the strikeout interface alone, yet an underline's Draw accepts it too. That lets a
// test show what an underline does with a painter that can't draw it.
class TStrikeoutPainter : public TRecordingPainter, public virtual IdxStrikeoutPainter {
public:
  void DrawStrikeout(const TdxStrikeoutSingle& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
  void DrawStrikeout(const TdxStrikeoutDouble& L, const TdxRectF&, TdxAlphaColor) override { Record(L); }
};

// Each underline type, the class of its line, its rectangle in the box (0, 0, 100, 20)
// at thickness 2 and its pen offset there.
const struct TUnderlineCase {
  U Type;
  std::type_index Class;
  // The thin lines take the bottom strip, as high as the thickness: 20 - 2 = 18 down to 20. The
  // thick ones run from 0 to 19, and the double and wave lines keep the whole box.
  TdxRect Bounds;
  // Half the height of Bounds for the thin and thick lines, (20 - 18) / 2 = 1 and 19 / 2 = 9.5,
  // and 0 for the others. These values are exact in a float, so the tests can compare with
  // EXPECT_EQ.
  float PenOffset;
} UnderlineCases[] = {
    {U::None, typeid(TdxUnderlineNone), {}, 0},
    {U::Single, typeid(TdxUnderlineSingle), {0, 18, 100, 20}, 1},
    {U::Dotted, typeid(TdxUnderlineDotted), {0, 18, 100, 20}, 1},
    {U::Dashed, typeid(TdxUnderlineDashed), {0, 18, 100, 20}, 1},
    {U::DashDotted, typeid(TdxUnderlineDashDotted), {0, 18, 100, 20}, 1},
    {U::DashDotDotted, typeid(TdxUnderlineDashDotDotted), {0, 18, 100, 20}, 1},
    {U::Double, typeid(TdxUnderlineDouble), {0, 0, 100, 20}, 0},
    {U::HeavyWave, typeid(TdxUnderlineHeavyWave), {0, 0, 100, 20}, 0},
    {U::LongDashed, typeid(TdxUnderlineLongDashed), {0, 18, 100, 20}, 1},
    {U::ThickSingle, typeid(TdxUnderlineThickSingle), {0, 0, 100, 19}, 9.5f},
    {U::ThickDotted, typeid(TdxUnderlineThickDotted), {0, 0, 100, 19}, 9.5f},
    {U::ThickDashed, typeid(TdxUnderlineThickDashed), {0, 0, 100, 19}, 9.5f},
    {U::ThickDashDotted, typeid(TdxUnderlineThickDashDotted), {0, 0, 100, 19}, 9.5f},
    {U::ThickDashDotDotted, typeid(TdxUnderlineThickDashDotDotted), {0, 0, 100, 19}, 9.5f},
    {U::ThickLongDashed, typeid(TdxUnderlineThickLongDashed), {0, 0, 100, 19}, 9.5f},
    {U::DoubleWave, typeid(TdxUnderlineDoubleWave), {0, 0, 100, 20}, 0},
    {U::Wave, typeid(TdxUnderlineWave), {0, 0, 100, 20}, 0},
    {U::DashSmallGap, typeid(TdxUnderlineDashSmallGap), {0, 18, 100, 20}, 1},
};

// CalcLineBounds returns integer rectangles, while the pen offset is computed from a float one.
TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

TEST(UnderlineRepository, EachTypeHasItsLineWithItsRectangleAndPen) {
  const TdxUnderlineRepository repository;
  // Stops the test before GetItem is indexed with the type's numeric value below.
  ASSERT_EQ(repository.GetCount(), 18);
  for (const TUnderlineCase& c : UnderlineCases) {
    const int type = static_cast<int>(c.Type);
    const TdxUnderline* line = repository.GetPatternLineByType(c.Type);
    // Must be fatal: typeid of a dereferenced null pointer throws std::bad_typeid.
    ASSERT_NE(line, nullptr) << type;
    EXPECT_EQ(std::type_index(typeid(*line)), c.Class) << type;
    EXPECT_EQ(line->GetId(), c.Type) << type;
    EXPECT_EQ(&repository.GetItem(type), line) << type;  // registered in the order of the types
    const TdxRect bounds = line->CalcLineBounds({0, 0, 100, 20}, 2);
    EXPECT_EQ(bounds, c.Bounds) << type;
    // Uses the rectangle the line itself returned, so the two calculations are checked together,
    // as a chain.
    EXPECT_EQ(line->CalcLinePenVerticalOffset(ToRectF(bounds)), c.PenOffset) << type;
  }
}

TEST(UnderlineRepository, ATypeOutsideTheEnumerationRaises) {
  const TdxUnderlineRepository repository;
  // The 18 types occupy the values 0 to 17, so 18 is the first one past the end.
  EXPECT_THROW(repository.GetPatternLineByType(U(18)), EzaDiveDizuException);
}

TEST(StrikeoutRepository, SingleAndDoubleHaveTheirLinesAndAnythingElseRaises) {
  const struct {
    // The single line starts at the top of the box and is one thickness high, 10 to 12, with the
    // pen in its middle. The double line is three thicknesses high and centred on that top edge:
    // 10 - 3 = 7 to 10 + 3 = 13.
    S Type;
    std::type_index Class;
    TdxRect Bounds;  // in (0, 10, 100, 30) at thickness 2
    float PenOffset;
  } cases[] = {
      {S::Single, typeid(TdxStrikeoutSingle), {0, 10, 100, 12}, 1},
      {S::Double, typeid(TdxStrikeoutDouble), {0, 7, 100, 13}, 0},
  };
  const TdxStrikeoutRepository repository;
  ASSERT_EQ(repository.GetCount(), 2);
  for (const auto& c : cases) {
    const TdxStrikeout* line = repository.GetPatternLineByType(c.Type);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::type_index(typeid(*line)), c.Class);
    EXPECT_EQ(line->GetId(), c.Type);
    const TdxRect bounds = line->CalcLineBounds({0, 10, 100, 30}, 2);
    EXPECT_EQ(bounds, c.Bounds);
    EXPECT_EQ(line->CalcLinePenVerticalOffset(ToRectF(bounds)), c.PenOffset);
  }
  // None is an error here, whereas the underline repository has a line for it.
  for (const S type : {S::None, S(3)}) {
    // Caught by hand because EXPECT_THROW checks the exception's type but not its message.
    try {
      repository.GetPatternLineByType(type);
      FAIL() << static_cast<int>(type);
    } catch (const EzaDiveDizuException& E) {
      EXPECT_EQ(E.Message(), u"Error StrikeoutType");
    }
  }
}

TEST(PatternLines, EachLineCallsThePainterOperationOfItsOwnClass) {
  const TdxUnderlineRepository underlines;
  TUnderlinePainter painter;
  std::vector<std::type_index> expected;
  for (const TUnderlineCase& c : UnderlineCases) {
    underlines.GetPatternLineByType(c.Type)->Draw(painter, {0, 0, 10, 2}, 0xFF000000);
    // Built in the same loop as the drawing, so expected follows the table's order whatever that
    // is.
    if (c.Type != U::None) expected.push_back(c.Class);
  }
  EXPECT_EQ(painter.Drawn, expected);  // the none line never calls the painter
  TdxUnderline::GetUnderlineNone().Draw(painter, {0, 0, 10, 2}, 0xFF000000);
  EXPECT_EQ(painter.Drawn.size(), expected.size());
}

TEST(PatternLines, APainterOfStrikeoutsOnlySkipsUnderlines) {
  const TdxUnderlineRepository underlines;
  const TdxStrikeoutRepository strikeouts;
  TStrikeoutPainter painter;
  // The underline finds no matching interface in this painter and must return quietly. The empty
  // rectangle and zero colour don't matter, since only the call is recorded.
  underlines.GetPatternLineByType(U::Single)->Draw(painter, {}, 0);
  strikeouts.GetPatternLineByType(S::Double)->Draw(painter, {}, 0);
  EXPECT_EQ(painter.Drawn, (std::vector<std::type_index>{typeid(TdxStrikeoutDouble)}));
}

TEST(PatternLines, TheSharedNoneUnderlineIsOneObjectWithoutARectangle) {
  const TdxUnderline& none = TdxUnderline::GetUnderlineNone();
  EXPECT_EQ(&none, &TdxUnderline::GetUnderlineNone());
  // The shared object is a TdxNoneUnderline, not the TdxUnderlineNone that the repository holds,
  // though both report U::None.
  EXPECT_EQ(std::type_index(typeid(none)), std::type_index(typeid(TdxNoneUnderline)));
  EXPECT_EQ(none.GetId(), U::None);
  EXPECT_EQ(none.CalcLineBounds({1, 2, 3, 4}, 5), TdxRect{});
}

TEST(PatternLineRepository, OneLinePerClassRegisteredAndUnregisteredByClass) {
  TdxStrikeoutRepository repository;
  std::unique_ptr<TdxStrikeout> second = std::make_unique<TdxStrikeoutSingle>();
  // The repository already has a TdxStrikeoutSingle, and a second line of the same class is
  // refused. The std::move is only a cast; ownership passes when registration succeeds.
  EXPECT_FALSE(repository.RegisterPatternLine(std::move(second)));
  EXPECT_NE(second, nullptr);  // refused, so still the caller's
  EXPECT_EQ(repository.GetCount(), 2);

  EXPECT_TRUE(repository.UnregisterPatternLine<TdxStrikeoutSingle>());
  EXPECT_FALSE(repository.UnregisterPatternLine<TdxStrikeoutSingle>());
  // Lookup by class gives null for a missing line, unlike lookup by type, which falls back.
  EXPECT_EQ(repository.GetPatternLineByType<TdxStrikeoutSingle>(), nullptr);
  // Without its line a type falls back to the first registered line.
  EXPECT_EQ(repository.GetPatternLineByType(S::Single), repository.GetPatternLineByType<TdxStrikeoutDouble>());

  // Accepted now that its class is free again. The count goes 2, 1, 2 and, after the double line
  // is removed, 1.
  EXPECT_TRUE(repository.RegisterPatternLine(std::move(second)));
  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(repository.UnregisterPatternLine(*repository.GetPatternLineByType(S::Double)));
  EXPECT_EQ(repository.GetCount(), 1);
}

}  // namespace
