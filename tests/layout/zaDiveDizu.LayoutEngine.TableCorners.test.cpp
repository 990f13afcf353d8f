/*
 * Builds the corners where up to four table lines meet and checks their size, kind and pattern. A
 * corner is made from the lines that reach it from the left, top, right and bottom; the winning
 * one sets the line count and colour, and only lines that look like it take part in the pattern.
 * The pattern is a grid of filled and empty bands, and the widths and heights say where those
 * bands begin and end.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableCorners.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/TestBorders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using S = TdxBorderLineStyle;
using T = TdxCornerViewInfoType;

// Model units straight through, so the sizes below are the model values.
class TIdentityConverter final : public TdxDocumentModelUnitToLayoutUnitConverter {
public:
  int32_t ToLayoutUnits(int32_t AValue) const override { return AValue; }
  float ToLayoutUnits(float AValue) const override { return AValue; }
  int32_t ToModelUnits(int32_t AValue) const override { return AValue; }
  float ToModelUnits(float AValue) const override { return AValue; }
};

// One string per row of bands, with 1 for a filled band and 0 for a gap.
std::vector<std::string> Rows(const TdxCornerPattern& APattern) {
  std::vector<std::string> result;
  for (const auto& row : APattern) {
    std::string& text = result.emplace_back();
    for (const bool cell : row) text += cell ? '1' : '0';
  }
  return result;
}

std::unique_ptr<TdxCornerViewInfoBase> Corner(const TdxBorderInfo* ALeft, const TdxBorderInfo* ATop,
                                              const TdxBorderInfo* ARight, const TdxBorderInfo* ABottom,
                                              int32_t ASpacing = 0) {
  // The converter is a temporary that ends with this call.
  return TdxCornerViewInfoBase::CreateCorner(TIdentityConverter(), ALeft, ATop, ARight, ABottom, ASpacing);
}

TEST(TableCorners, TheWinningLineCountPicksTheCornerAndItsPattern) {
  const TdxBorderInfo single = Border(S::Single, 10, 0xFF112233);
  const TdxBorderInfo doubled = Border(S::Double, 5);
  const TdxBorderInfo triple = Border(S::Triple, 2);
  const TdxBorderInfo disabled = Border(S::Disabled);
  struct TCase {
    const char* Name;
    const TdxBorderInfo *Left, *Top, *Right, *Bottom;
    std::vector<std::string> Pattern;
  };
  // A double line has three bands, line, gap and line, and a triple one has five. Where lines go
  // on, the gaps stay open and meet in the middle; on a side without a line the outermost band is
  // filled and closes the corner, as in the last row 111 of the tee or the first column of the
  // triple.
  const TCase cases[] = {
      {"no line", nullptr, nullptr, nullptr, nullptr, {}},
      {"disabled wins and draws nothing", &single, &disabled, nullptr, nullptr, {}},
      {"single", nullptr, &single, &single, nullptr, {"1"}},
      {"double straight down", nullptr, &doubled, nullptr, &doubled, {"101"}},
      {"double straight across", &doubled, nullptr, &doubled, nullptr, {"1", "0", "1"}},
      {"double cross", &doubled, &doubled, &doubled, &doubled, {"101", "000", "101"}},
      {"double tee without a bottom", &doubled, &doubled, &doubled, nullptr, {"101", "000", "111"}},
      {"triple without its left",
       nullptr, &triple, &triple, &triple,
       {"10101", "10100", "10111", "10100", "10101"}},
  };
  for (const TCase& c : cases) {
    const auto corner = Corner(c.Left, c.Top, c.Right, c.Bottom);
    EXPECT_EQ(Rows(corner->Pattern()), c.Pattern) << c.Name;
  }
  // The corner is painted in the colour of the winning border.
  EXPECT_EQ(Corner(nullptr, &single, &single, nullptr)->GetColor(), 0xFF112233u);
}

TEST(TableCorners, BandEdgesComeFromTheLinesThatMeet) {
  const TdxBorderInfo doubled = Border(S::Double, 5);
  const auto down = Corner(nullptr, &doubled, nullptr, &doubled);
  // Edges run from 0 to 1 across the corner. The bands of the lines going down divide the width,
  // while the height stays one band.
  EXPECT_EQ(down->Widths(), (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
  EXPECT_EQ(down->Heights(), (std::vector<float>{0, 1}));
  const auto across = Corner(&doubled, nullptr, &doubled, nullptr);
  EXPECT_EQ(across->Widths(), (std::vector<float>{0, 1}));
  EXPECT_EQ(across->Heights(), (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
}

TEST(TableCorners, OnlyLinesThatLookLikeTheWinnerJoinIt) {
  const TdxBorderInfo wide = Border(S::Double, 10);
  const TdxBorderInfo thin = Border(S::Double, 5);
  // Equal weights: the first (left) wins, and the thinner doubles down do not join it.
  const auto corner = Corner(&wide, &thin, &wide, &thin);
  EXPECT_EQ(Rows(corner->Pattern()), (std::vector<std::string>{"1", "0", "1"}));
  // The height is the drawn width of the horizontal line, 10 * 3.
  EXPECT_EQ(corner->GetHeight(), 30);
  // No line down stays, so the width is the given ones'.
  EXPECT_EQ(corner->GetWidth(), 15);
}

TEST(TableCorners, SizesAreTheWidestLinesOrHalfTheSpacingAtAnOuterCorner) {
  const TdxBorderInfo top = Border(S::Single, 10);
  const TdxBorderInfo bottom = Border(S::Single, 20);
  const TdxBorderInfo left = Border(S::Single, 15);
  const auto inner = Corner(&left, &top, nullptr, &bottom);
  // The vertical lines are 10 and 20 wide, and the wider one sets the corner's width; the height
  // comes from the one horizontal line.
  EXPECT_EQ(inner->GetWidth(), 20);
  EXPECT_EQ(inner->GetHeight(), 15);
  EXPECT_EQ(inner->CornerType(), T::Normal);
  // A horizontal line ending at the outer edge of a spaced table.
  const auto end = Corner(&left, nullptr, nullptr, nullptr, 11);
  // 11 / 2 in whole numbers; the spacing replaces the missing vertical line as the source of the
  // width.
  EXPECT_EQ(end->GetWidth(), 5);
  EXPECT_EQ(end->CornerType(), T::OuterHorizontalEnd);
  // The kind depends on the side the line comes from: a line on the right or below starts at the
  // corner, one on the left or above ends there.
  EXPECT_EQ(Corner(nullptr, nullptr, &left, nullptr, 11)->CornerType(), T::OuterHorizontalStart);
  EXPECT_EQ(Corner(nullptr, &top, nullptr, nullptr, 11)->CornerType(), T::OuterVerticalEnd);
  EXPECT_EQ(Corner(nullptr, nullptr, nullptr, &top, 11)->CornerType(), T::OuterVerticalStart);
  // Without spacing the same single line gives an ordinary corner.
  EXPECT_EQ(Corner(&left, nullptr, nullptr, nullptr, 0)->CornerType(), T::Normal);
}

TEST(TableCorners, ASingleCornerWithoutAnyBorderIsAnInternalError) {
  // Made directly, this class needs at least one border to draw; CreateCorner answers four nulls
  // with an empty pattern instead.
  EXPECT_EQ(MessageOf([] { TdxSingleLineCornerViewInfo(nullptr, nullptr, nullptr, nullptr, 1, 1, T::Normal); }),
            u"An internal error occurred");
}

}  // namespace
