/*
 * Checks how the bounded exporter orders a column's output, moves and tests rectangles, and turns
 * character lines and tab leaders into strokes or text. A recording subclass stands in for real
 * drawing: exported texts and highlights go into a string log, and a line painting support adds an
 * entry to the same log for every stroke. One test exports a formatted page through it, two call
 * an exporter over an unformatted model directly, and the tab leader tests need only the
 * exporter's static functions. Since the log keeps the order of calls, comparing it as a whole
 * also checks what lies under what.
 */
#include "view/zaDiveDizu.View.DocumentLayoutExporter.h"

#include "layout/TestDocumentFormatting.h"
#include "layout/TestRecordingExporter.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using S = std::vector<std::string>;

// Writes down every stroke a line painter makes.
class TLineLog final : public IdxPatternLinePaintingSupport {
public:
  // Holds a reference, so the log has to outlive this object.
  explicit TLineLog(S& ALog) : FLog(ALog) {}
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor) override { return std::make_unique<TdxGPPen>(AColor, 1); }
  std::unique_ptr<TdxGPPen> GetPen(TdxAlphaColor AColor, float AThickness) override {
    return std::make_unique<TdxGPPen>(AColor, AThickness);
  }
  // The pen arrives by value and is destroyed when the call ends; nothing is pooled, and every
  // GetPen makes a new one.
  void ReleasePen(std::unique_ptr<TdxGPPen>) override {}
  std::unique_ptr<TdxGPBrush> GetBrush(TdxAlphaColor AColor) override { return std::make_unique<TdxGPSolidBrush>(AColor); }
  void ReleaseBrush(std::unique_ptr<TdxGPBrush>) override {}
  // Coordinates are dropped, so tests can compare only the kind and number of strokes.
  void DrawLine(const TdxGPPen&, float, float, float, float) override { FLog.push_back("line"); }
  void DrawLines(const TdxGPPen&, const std::vector<TdxPointF>&) override { FLog.push_back("lines"); }

private:
  S& FLog;
};

class TBoundedExporter : public TRecordingExporter<TdxBoundedDocumentLayoutExporter> {
public:
  TBoundedExporter(TdxCustomDocumentModel* AModel, const TdxRect& ABounds)
      : TRecordingExporter(AModel, ABounds, Lines, nullptr), Converter(TdxDocumentLayoutUnitConverter::CreateConverter(
                                                                TdxDocumentLayoutUnit::Document, 96)) {}
  // Counts calls of the horizontal factory only, which lets a test prove that one painter is
  // reused.
  int32_t PaintersMade = 0;
  bool Rotated = false;

protected:
  std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateHorizontalLinePainter() override {
    ++PaintersMade;
    return std::make_unique<TzaDiveDizuHorizontalPatternLinePainter>(LinePaintingSupport(), *Converter);
  }
  std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateVerticalLinePainter() override {
    return std::make_unique<TzaDiveDizuVerticalPatternLinePainter>(LinePaintingSupport(), *Converter);
  }
  // Lets a test switch the rotation answer on and off without setting up a real transform.
  bool HasRotationTransform() const override { return Rotated; }

private:
  // Writes into the inherited Log, which is constructed before this member and destroyed after it,
  // so strokes and exported texts share one sequence.
  TLineLog Lines{Log};
  std::unique_ptr<TdxDocumentLayoutUnitConverter> Converter;
};

class BoundedDocumentLayoutExporterTest : public TDocumentFormattingTest {};

TEST_F(BoundedDocumentLayoutExporterTest, TheHighlightsOfAllRowsOfAColumnLieUnderTheTextOfAllOfThem) {
  SetParagraphs({u"one", u"two"});
  FormatAll();
  TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  ASSERT_EQ(rows.GetCount(), 2);
  const TdxRect second = rows.GetItem(1)->Bounds();
  // Only the second row gets a highlight. An exporter finishing one row before starting the next
  // would log "one", the highlight, "two"; the expected log has the highlight first.
  rows.GetItem(1)->GetHighlightAreas().push_back(TdxHighlightArea::Create(0xFFFFFF00, second));
  TBoundedExporter exporter(&Model, {0, 0, 100000, 100000});
  Pages().First()->ExportTo(exporter);
  EXPECT_EQ(exporter.Log, (S{"highlight " + std::to_string(second.Top), "one", "two"}));
  // The current row is set only while rows are being exported and has to be null again afterwards.
  EXPECT_EQ(exporter.CurrentRow(), nullptr);
}

TEST(BoundedDocumentLayoutExporter, LayoutRectanglesMoveByTheBoundsCornerAndOnlyBoxesMeetingThemAreValid) {
  TdxDocumentModel model;
  TBoundedExporter exporter(&model, {100, 200, 300, 400});
  EXPECT_EQ(exporter.GetOffset(), (TdxPoint{100, 200}));
  // Only the left top corner (100, 200) is added, to both corners of the rectangle: 1 + 100 = 101,
  // 2 + 200 = 202, 11 + 100 = 111, 12 + 200 = 212. The size stays 10 by 10.
  EXPECT_EQ(exporter.GetDrawingBounds({1, 2, 11, 12}), (TdxRect{101, 202, 111, 212}));
  struct TCase {
    const char* Name;
    TdxRect Box;
    bool Rotated;
    bool Valid;
  };
  // The bounds run from 100 to 300 across and from 200 to 400 down. A box starting at 300 shares
  // only an edge and does not count. Under a rotation any box with an area passes, wherever it
  // lies, but a box of zero width still fails.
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

TEST(BoundedDocumentLayoutExporter, CharacterLinesAndDashPatternsGoToTheOneHorizontalLinePainter) {
  TdxDocumentModel model;
  // The bounds are all zero and strokes are still expected, so these drawing calls do not depend
  // on the bounds.
  TBoundedExporter exporter(&model, {});
  TdxUnderlineSingle underline;
  TdxStrikeoutSingle strikeout;
  IdxUnderlinePainter& underlines = exporter;
  IdxStrikeoutPainter& strikeouts = exporter;
  underlines.DrawUnderline(underline, {0, 0, 100, 20}, TdxAlphaColors::Black);
  strikeouts.DrawStrikeout(strikeout, {0, 0, 100, 20}, TdxAlphaColors::Black);
  EXPECT_EQ(exporter.Log.size(), 2u);
  // The underline and the strikeout add one stroke each. The dash pattern has to add at least one
  // more through the same painter, which is why the factory count stays at 1.
  exporter.DrawPatternLine({0, 0, 100, 20}, TdxAlphaColors::Black, {10, 10});
  EXPECT_GT(exporter.Log.size(), 2u);
  EXPECT_EQ(exporter.PaintersMade, 1);
}

TEST(BoundedDocumentLayoutExporter, TabLeadersMapToUnderlinesAndSomeAreCentred) {
  using L = TzaDiveDizuTabLeaderType;
  using U = TzaDiveDizuUnderlineType;
  // The mapping loses information: None gives the same Dotted as Dots, and ThickLine the same
  // Single as Underline. Only the middle dots, hyphens and equal signs are centred vertically.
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
  // A None leader gives no text even with a count of 3, and a negative count gives an empty string
  // instead of being used as a length.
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
