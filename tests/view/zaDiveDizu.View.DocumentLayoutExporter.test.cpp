#include "view/zaDiveDizu.View.DocumentLayoutExporter.h"

#include "layout/TestDocumentFormatting.h"
#include "layout/TestRecordingExporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using S = std::vector<std::string>;

// Writes down the kind of each line it is asked to draw.
class TLinePainter : public IdxCharacterLinePainter {
public:
  explicit TLinePainter(S& ALog) : FLog(ALog) {}
#define RECORD_LINE(ADraw, AKind) \
  void ADraw(const AKind&, const TdxRectF&, TdxAlphaColor) override { FLog.push_back(#AKind); }
  RECORD_LINE(DrawUnderline, TdxUnderlineSingle)
  RECORD_LINE(DrawUnderline, TdxUnderlineDotted)
  RECORD_LINE(DrawUnderline, TdxUnderlineDashed)
  RECORD_LINE(DrawUnderline, TdxUnderlineDashSmallGap)
  RECORD_LINE(DrawUnderline, TdxUnderlineDashDotted)
  RECORD_LINE(DrawUnderline, TdxUnderlineDashDotDotted)
  RECORD_LINE(DrawUnderline, TdxUnderlineDouble)
  RECORD_LINE(DrawUnderline, TdxUnderlineHeavyWave)
  RECORD_LINE(DrawUnderline, TdxUnderlineLongDashed)
  RECORD_LINE(DrawUnderline, TdxUnderlineThickSingle)
  RECORD_LINE(DrawUnderline, TdxUnderlineThickDotted)
  RECORD_LINE(DrawUnderline, TdxUnderlineThickDashed)
  RECORD_LINE(DrawUnderline, TdxUnderlineThickDashDotted)
  RECORD_LINE(DrawUnderline, TdxUnderlineThickDashDotDotted)
  RECORD_LINE(DrawUnderline, TdxUnderlineThickLongDashed)
  RECORD_LINE(DrawUnderline, TdxUnderlineDoubleWave)
  RECORD_LINE(DrawUnderline, TdxUnderlineWave)
  RECORD_LINE(DrawStrikeout, TdxStrikeoutSingle)
  RECORD_LINE(DrawStrikeout, TdxStrikeoutDouble)
#undef RECORD_LINE

private:
  S& FLog;
};

class TBoundedExporter : public TRecordingExporter<TdxBoundedDocumentLayoutExporter> {
public:
  TBoundedExporter(TdxCustomDocumentModel* AModel, const TdxRect& ABounds)
      : TRecordingExporter(AModel, ABounds, nullptr) {}
  int32_t PaintersMade = 0;
  bool Rotated = false;

protected:
  std::unique_ptr<IdxCharacterLinePainter> CreateHorizontalLinePainter() override {
    ++PaintersMade;
    return std::make_unique<TLinePainter>(Log);
  }
  std::unique_ptr<IdxCharacterLinePainter> CreateVerticalLinePainter() override {
    return std::make_unique<TLinePainter>(Log);
  }
  bool HasRotationTransform() const override { return Rotated; }
};

class BoundedDocumentLayoutExporterTest : public TDocumentFormattingTest {};

TEST_F(BoundedDocumentLayoutExporterTest, TheHighlightsOfAllRowsOfAColumnLieUnderTheTextOfAllOfThem) {
  SetParagraphs({u"one", u"two"});
  FormatAll();
  TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  ASSERT_EQ(rows.GetCount(), 2);
  const TdxRect second = rows.GetItem(1)->Bounds();
  rows.GetItem(1)->GetHighlightAreas().push_back(TdxHighlightArea::Create(0xFFFFFF00, second));
  TBoundedExporter exporter(&Model, {0, 0, 100000, 100000});
  Pages().First()->ExportTo(exporter);
  EXPECT_EQ(exporter.Log, (S{"highlight " + std::to_string(second.Top), "one", "two"}));
  EXPECT_EQ(exporter.CurrentRow(), nullptr);
}

TEST(BoundedDocumentLayoutExporter, LayoutRectanglesMoveByTheBoundsCornerAndOnlyBoxesMeetingThemAreValid) {
  TdxDocumentModel model;
  TBoundedExporter exporter(&model, {100, 200, 300, 400});
  EXPECT_EQ(exporter.GetOffset(), (TdxPoint{100, 200}));
  EXPECT_EQ(exporter.GetDrawingBounds({1, 2, 11, 12}), (TdxRect{101, 202, 111, 212}));
  struct TCase {
    const char* Name;
    TdxRect Box;
    bool Rotated;
    bool Valid;
  };
  const TCase cases[] = {
      {"inside", {150, 250, 160, 260}, false, true},
      {"overlapping the corner", {290, 390, 310, 410}, false, true},
      {"touching the right edge", {300, 250, 310, 260}, false, false},
      {"outside", {0, 0, 50, 50}, false, false},
      {"outside under a rotation", {0, 0, 50, 50}, true, true},
      {"empty", {150, 250, 150, 260}, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    exporter.Rotated = c.Rotated;
    EXPECT_EQ(exporter.IsValidBounds(c.Box), c.Valid);
  }
}

TEST(BoundedDocumentLayoutExporter, CharacterLinesGoToTheOneHorizontalLinePainter) {
  TdxDocumentModel model;
  TBoundedExporter exporter(&model, {});
  TdxUnderlineDouble underline;
  TdxStrikeoutSingle strikeout;
  IdxUnderlinePainter& underlines = exporter;
  IdxStrikeoutPainter& strikeouts = exporter;
  underlines.DrawUnderline(underline, {0, 0, 10, 2}, TdxAlphaColors::Black);
  strikeouts.DrawStrikeout(strikeout, {0, 0, 10, 2}, TdxAlphaColors::Black);
  EXPECT_EQ(exporter.Log, (S{"TdxUnderlineDouble", "TdxStrikeoutSingle"}));
  EXPECT_EQ(exporter.PaintersMade, 1);
}

TEST(BoundedDocumentLayoutExporter, TabLeadersMapToUnderlinesAndSomeAreCentred) {
  using L = TzaDiveDizuTabLeaderType;
  using U = TzaDiveDizuUnderlineType;
  const struct {
    L Leader;
    U Underline;
    bool Centred;
  } cases[] = {
      {L::None, U::Dotted, false},     {L::Dots, U::Dotted, false},     {L::MiddleDots, U::Dotted, true},
      {L::Hyphens, U::Dashed, true},   {L::Underline, U::Single, false}, {L::ThickLine, U::Single, false},
      {L::EqualSign, U::Double, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Leader));
    EXPECT_EQ(TdxBoundedDocumentLayoutExporter::GetTabLeaderUnderlineType(c.Leader), c.Underline);
    EXPECT_EQ(TdxBoundedDocumentLayoutExporter::ShouldCenterTabLeaderLineVertically(c.Leader), c.Centred);
  }
}

TEST(BoundedDocumentLayoutExporter, ATabLeaderIsItsCharacterRepeatedTheBoxsLeaderCount) {
  using L = TzaDiveDizuTabLeaderType;
  const struct {
    L Leader;
    int32_t Count;
    std::u16string Text;
  } cases[] = {
      {L::Dots, 3, u"..."},
      {L::Hyphens, 2, u"--"},
      {L::None, 3, u""},
      {L::Dots, -1, u""},  // not measured yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Count);
    TdxTabSpaceBox box;
    box.SetTabInfo(TdxTabInfo(720, c.Leader));
    box.SetLeaderCount(c.Count);
    EXPECT_EQ(TdxBoundedDocumentLayoutExporter::GetTabLeaderText(box), c.Text);
  }
}

}  // namespace
}  // namespace velmo::test
