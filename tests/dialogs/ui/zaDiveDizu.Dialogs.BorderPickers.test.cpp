/*
 * Checks what the border dialog's pickers offer and draw: the list of line styles, the box of line
 * weights and the small sample pictures. The fixture binds one dialog helper to the control, and
 * the list tests fill a throwaway item model through it. Samples are painted into an image and
 * judged by their pixels, either by counting dark stretches in a column or by comparing whole
 * pictures. Widths are in model units, of which twenty make a point here.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BorderPickers.h"

#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <QPainter>
#include <QStandardItemModel>

#include <set>

namespace velmo::test {
namespace {

using L = TdxBorderLineStyle;

class BorderPickersTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    FHelper.SetControl(Control);
  }
  // Each row carries an index into the helper's BorderInfos, not the style itself, so the style is
  // looked up there. The result is a set: it answers what is listed, not in which order or how
  // often.
  std::set<L> ListedStyles(bool ASkipNone) {
    QStandardItemModel items;
    FHelper.PopulateBorderLineStyle(items, QSize(100, 16), ASkipNone);
    std::set<L> result;
    for (int row = 0; row < items.rowCount(); ++row)
      result.insert(FHelper.BorderInfos()[items.item(row)->data(BorderLineStyleItemRole).toInt()]->GetStyle());
    return result;
  }
  static TdxBorderInfo Border(L AStyle, int32_t AWidth) {
    TdxBorderInfo border;
    border.SetStyle(AStyle);
    border.SetWidth(AWidth);
    border.SetColor(0xFF000000);
    return border;
  }
  QImage Sample(const TdxBorderInfo& ABorder, QSize ASize = {48, 16}) {
    QImage image(ASize, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Black on white gives the grey thresholds of the pixel checks a clear contrast.
    TdxBorderLineWeightPainter::DrawBorderLineItem(ABorder, painter, image.rect(), Model().UnitConverter(), 0xFF000000,
                                                   0xFFFFFFFF);
    return image;
  }
  // The dark runs down one column of the image.
  static int DarkRuns(const QImage& AImage, int AX) {
    // A run is counted where light turns to dark, so rows light, dark, dark, light, dark give 2. A
    // line touching the top row counts too, because inRun starts as false.
    int runs = 0;
    bool inRun = false;
    for (int y = 0; y < AImage.height(); ++y) {
      const bool dark = qGray(AImage.pixel(AX, y)) < 128;
      if (dark && !inRun) ++runs;
      inRun = dark;
    }
    return runs;
  }
  TzaDiveDizuBorderShadingDialogHelper FHelper;
};

TEST_F(BorderPickersTest, TheStyleListNeverOffersTheThreeDInsetOutsetDashDotStrokedOrDisabledStyles) {
  for (const bool skipNone : {false, true}) {
    const std::set<L> listed = ListedStyles(skipNone);
    for (const L style : {L::DashDotStroked, L::ThreeDEmboss, L::ThreeDEngrave, L::Outset, L::Inset, L::Disabled})
      EXPECT_FALSE(listed.contains(style)) << static_cast<int>(style);
    EXPECT_TRUE(listed.contains(L::Single));
    EXPECT_TRUE(listed.contains(L::Double));
    EXPECT_TRUE(listed.contains(L::Wave));
    EXPECT_EQ(listed.contains(L::None), !skipNone);
    // Says something only when None is skipped: then Nil must be missing as well. In the other
    // pass the condition is false whatever the list holds.
    EXPECT_FALSE(skipNone && listed.contains(L::Nil));
  }
}

TEST_F(BorderPickersTest, NoneIsListedByNameAndTheOthersByTheirNumber) {
  QStandardItemModel items;
  FHelper.PopulateBorderLineStyle(items, QSize(100, 16), false);
  // Fatal, because items 0 and 1 are dereferenced below.
  ASSERT_GT(items.rowCount(), 2);
  EXPECT_EQ(items.item(0)->text(), QStringLiteral("None"));
  EXPECT_EQ(items.item(1)->text(), QStringLiteral("2"));
  EXPECT_FALSE(items.item(1)->data(Qt::DecorationRole).value<QImage>().isNull());
}

TEST_F(BorderPickersTest, TheWeightsBecomeRoundedModelUnitsOfAtLeastOne) {
  TdxBorderLineWeightComboBoxProperties properties;
  properties.PopulateBorderLineWeight(L::Single, 0xFF000000, BorderLineWeights, Model().UnitConverter());
  // These are 0.25, 0.5, 0.75, 1, 1.5, 2.25, 3, 4.5 and 6 points at twenty units each.
  const int32_t expected[] = {5, 10, 15, 20, 30, 45, 60, 90, 120};
  ASSERT_EQ(properties.Items().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(properties.Items()[i].Value, expected[i]) << i;
  EXPECT_EQ(properties.Items()[0].Description, QStringLiteral("0,25  pt"));
  EXPECT_EQ(properties.Items()[3].Description, QStringLiteral("1  pt"));
  // 0.01 point is 0.2 units and would round to 0, a line without width, so the result is raised to
  // 1.
  EXPECT_EQ(BorderLineWeightToModelUnits(0.01f, Model().UnitConverter()), 1);
}

TEST_F(BorderPickersTest, TheWeightBoxKeepsTheChosenWidthWhenRefilled) {
  TdxBorderLineWeightComboBox combo;
  combo.PopulateBorderLineWeight(L::Single, 0xFF000000, Model().UnitConverter());
  // 30 units are 1.5 points. The second fill changes style and colour, which rebuilds the samples
  // but must not move the choice.
  combo.SetValue(30);
  EXPECT_EQ(combo.currentText(), QStringLiteral("1,5  pt"));
  combo.PopulateBorderLineWeight(L::Double, 0xFFFF0000, Model().UnitConverter());
  EXPECT_EQ(combo.Value(), 30);
}

TEST_F(BorderPickersTest, AStyleWithoutCompoundArrayIsSampledAsASingleLine) {
  ASSERT_TRUE(TdxTableBorderCalculator::GetDrawingCompoundArray(L::None).empty());
  const auto single = TdxBorderLineWeightPainter::GetCompoundArray(L::Single);
  const auto sampled = TdxBorderLineWeightPainter::GetCompoundArray(L::None);
  EXPECT_TRUE(std::equal(single.begin(), single.end(), sampled.begin(), sampled.end()));
  // A style value of 100 also has to fall back to the single line, and the two pictures must match
  // pixel for pixel.
  const QImage art = Sample(Border(static_cast<L>(100), 20));
  EXPECT_EQ(DarkRuns(art, 24), 1);
  EXPECT_EQ(art, Sample(Border(L::Single, 20)));
}

TEST_F(BorderPickersTest, ADoubleSampleShowsTwoLinesAndASingleOne) {
  // Column 24 is the middle of the 48-pixel sample. The triple line gets 24 rows instead of 16,
  // which leaves more room for its three lines and two gaps.
  EXPECT_EQ(DarkRuns(Sample(Border(L::Single, 30)), 24), 1);
  EXPECT_EQ(DarkRuns(Sample(Border(L::Double, 30)), 24), 2);
  EXPECT_EQ(DarkRuns(Sample(Border(L::Triple, 30), {48, 24}), 24), 3);
}

TEST_F(BorderPickersTest, WaveStylesAreSampledAsUnderlinesThatLeaveTheMiddleRow) {
  const QImage wave = Sample(Border(L::Wave, 15));
  std::set<int> inkRows;
  // The outer four columns on each side are left out, and the limit of 160 also accepts the paler
  // pixels of a smoothed curve. Ink in two or more rows shows that the line leaves its row.
  for (int x = 4; x < 44; ++x)
    for (int y = 0; y < wave.height(); ++y)
      if (qGray(wave.pixel(x, y)) < 160) inkRows.insert(y);
  EXPECT_GE(inkRows.size(), 2u);
  const QImage straight = Sample(Border(L::Single, 15));
  EXPECT_NE(wave, straight);
}

TEST_F(BorderPickersTest, ColourAndWidthFollowIntoTheCurrentBorderAndTheCatalogue) {
  // The returned set is dropped; the call is made for its effect on FHelper, before colour and
  // width are set.
  ListedStyles(false);
  FHelper.SetColor(0xFFFF0000);
  FHelper.SetWidth(45);
  EXPECT_EQ(FHelper.Border().GetColor(), 0xFFFF0000u);
  EXPECT_EQ(FHelper.Border().GetWidth(), 45);
  for (const auto& item : FHelper.BorderInfos()) {
    EXPECT_EQ(item->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(item->GetWidth(), 45);
  }
  // Replacing the whole border must show in Width and Color too, not just the single setters
  // above.
  FHelper.SetBorder(Border(L::Double, 10));
  EXPECT_EQ(FHelper.Width(), 10);
  EXPECT_EQ(FHelper.Color(), 0xFF000000u);
}

}  // namespace
}  // namespace velmo::test
