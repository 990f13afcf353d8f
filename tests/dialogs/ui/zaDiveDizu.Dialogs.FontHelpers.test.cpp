/*
 * Tests the helpers behind the font dialog without the dialog itself. Each fixture ties one helper
 * to bare widgets, then sets values through the helper and looks at the widgets, or clicks the
 * widgets and asks the helper. The size functions need no widgets and are checked on texts alone.
 * A global environment adds a font family with only a bold face before any test runs, and the font
 * dialog tests rely on that family too. In these tests a null value stands for a selection of
 * mixed formatting.
 */
#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.FontEditors.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.UnderlineBox.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "view/ui/WidgetTestApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// A private font folder with one bold face under a family of its own, added before
// the installed fonts are first scanned.
constexpr const char* BoldOnlyFamily = "Velmo Bold Only";

// A global environment rather than part of a fixture, because googletest runs it once before the
// first test, whichever that is, and so ahead of fixtures in other files of the program.
class TBoldOnlyFontEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    const QString folder = QDir::temp().filePath(QStringLiteral("velmo-bold-only-font"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/VelmoBoldOnly.ttf");
    // The copy stays in the temporary folder between runs and is made only when missing. It needs
    // the DejaVu Sans Bold face at this path.
    if (!QFile::exists(file)) QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), file);
    // The copied file still calls itself DejaVu Sans, so this rule assigns the new family to files
    // whose path contains VelmoBoldOnly. The installed DejaVu files do not match and keep their
    // name.
    static const char* rename =
        "<fontconfig><match target=\"scan\"><test name=\"file\" compare=\"contains\"><string>VelmoBoldOnly</string>"
        "</test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>Velmo Bold Only</string></edit>"
        "</match></fontconfig>";
    FcConfig* config = FcConfigGetCurrent();
    // Scan rules take effect while font files are read, so the rule has to be loaded before the
    // folder is added. The other way round, the copy would be filed under DejaVu Sans.
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rename), FcTrue);
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.toUtf8().constData()));
  }
};
// Initialized before main, which is early enough for googletest to know the environment when the
// tests start. Googletest owns the object and deletes it, so nothing here may.
const ::testing::Environment* const GBoldOnlyFont = ::testing::AddGlobalTestEnvironment(new TBoldOnlyFontEnvironment);

// The widgets of a fixture need the application before they are made.
struct TApplicationFirst {
  // Meant as a base class: bases are constructed before the members of the derived fixture,
  // whereas SetUp runs only after the widgets already exist.
  TApplicationFirst() { WidgetTestApplication(); }
};

TdxString U16(const char* AText) { return QString::fromUtf8(AText).toStdU16String(); }

// One row of the style list. In the values expected here italic counts 1 and bold 2, so Bold
// Italic is 3 whatever its place in the list.
struct TStyleItem {
  TdxString Text;
  int32_t Value;
  bool operator==(const TStyleItem&) const = default;
};

class FontStyleHelperTest : public ::testing::Test, private TApplicationFirst {
protected:
  std::vector<TStyleItem> Items() const {
    std::vector<TStyleItem> result;
    for (int32_t i = 0; i < List.Count(); ++i) result.push_back({List.Item(i), List.ItemValue(i)});
    return result;
  }

  TdxTextEdit Edit;
  TdxFontItemsListBox List;
  // Declared after the two widgets whose addresses it takes, so they are made before it and
  // destroyed after it.
  TdxFontStyleEditHelper Helper{&Edit, &List};
};

TEST_F(FontStyleHelperTest, AFontWithFourFacesListsThemRegularBoldItalicBoldItalic) {
  Helper.SetFontFamilyName(u"Liberation Sans");
  EXPECT_EQ(Items(), (std::vector<TStyleItem>{{u"Regular", 0}, {u"Bold", 2}, {u"Italic", 1}, {u"Bold Italic", 3}}));
}

TEST_F(FontStyleHelperTest, ABoldOnlyFontListsOneRegularCarryingTheRegularValue) {
  Helper.SetFontFamilyName(U16(BoldOnlyFamily));
  EXPECT_EQ(Items(), (std::vector<TStyleItem>{{u"Regular", 0}}));
  // The single item says Regular with value 0 although the font has only a bold face. The face set
  // still tells the truth, so a caller can see that Regular is imitated.
  EXPECT_EQ(Helper.GetFontFaces(), (TdxSupportedFontStyles{TdxSupportedFontStyle::Bold}));
}

TEST_F(FontStyleHelperTest, AnUnknownFontGetsTheFourDefaultItemsAndAKnownOneRefillsAfterIt) {
  Helper.SetFontFamilyName(u"No Such Font");
  // The default items put Italic before Bold, while a font with four known faces lists Bold first.
  // The values do not change with the order.
  EXPECT_EQ(Items(), (std::vector<TStyleItem>{{u"Regular", 0}, {u"Italic", 1}, {u"Bold", 2}, {u"Bold Italic", 3}}));
  Helper.SetFontFamilyName(u"Liberation Sans");
  // Item 1 was Italic in the default list, so finding Bold there shows that the list was filled
  // again.
  EXPECT_EQ(Items()[1], (TStyleItem{u"Bold", 2}));
}

TEST_F(FontStyleHelperTest, AnotherFontWithTheSameFacesKeepsTheListAndItsSelection) {
  Helper.SetFontFamilyName(u"Liberation Sans");
  Helper.SetFontBold(true);
  Helper.SetFontItalic(false);
  ASSERT_EQ(List.GetItemIndex(), 1);
  // The item's address is kept to tell a list left alone from one filled again with equal texts: a
  // refill would make new items and lose the selection.
  const QListWidgetItem* bold = List.item(1);
  Helper.SetFontFamilyName(u"Liberation Serif");
  EXPECT_EQ(List.item(1), bold);
  EXPECT_EQ(List.GetItemIndex(), 1);
  EXPECT_EQ(Edit.text(), QStringLiteral("Bold"));
}

TEST_F(FontStyleHelperTest, TheShownStyleFollowsBoldAndItalicAndMixedShowsNone) {
  Helper.SetFontFamilyName(u"Liberation Sans");
  struct TCase {
    TdxNullableValue<bool> Bold, Italic;
    TdxNullableValue<TdxFontDialogFontStyle> Shown;
  };
  using F = TdxFontDialogFontStyle;
  // The mixed case must stay last, because the check after the loop expects the edit to be empty,
  // as that case leaves it.
  const TCase cases[] = {{false, false, F::Regular}, {true, false, F::Bold},       {false, true, F::Italic},
                         {true, true, F::BoldItalic}, {std::nullopt, std::nullopt, std::nullopt}};
  for (const TCase& c : cases) {
    Helper.SetFontBold(c.Bold);
    Helper.SetFontItalic(c.Italic);
    EXPECT_EQ(Helper.GetFontStyles(), c.Shown);
  }
  EXPECT_EQ(Edit.text(), QString());
}

TEST_F(FontStyleHelperTest, ClickingAStyleSetsBoldAndItalicAndRaisesTheChange) {
  Helper.SetFontFamilyName(u"Liberation Sans");
  Helper.SubscribeControlsEvents();
  int32_t changes = 0;
  // Set after the list is filled, so only the click is counted. Bold and italic both change with
  // it, yet one notice is expected, not two.
  Helper.SetOnChange([&] { ++changes; });
  // The list is shown so that its items are laid out and the click on the fourth one lands where
  // it should.
  List.show();
  QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, List.visualItemRect(List.item(3)).center());
  EXPECT_EQ(Helper.GetFontBold(), true);
  EXPECT_EQ(Helper.GetFontItalic(), true);
  EXPECT_EQ(Edit.text(), QStringLiteral("Bold Italic"));
  EXPECT_EQ(changes, 1);
}

// ---- sizes ----

TEST(FontSizeHelper, ReadsWholeAndHalfPointsOnly) {
  struct TCase {
    const char16_t* Text;
    bool Valid;
    int32_t HalfPoints;
  };
  // Sizes are counted in half points: 10.5 gives 21, with a comma or a point, while 10.3 would
  // give 20.6 and is refused. Blanks around the number are ignored; zero, negative numbers and a
  // second separator are refused.
  const TCase cases[] = {{u"10", true, 20}, {u"10.5", true, 21}, {u"10,5", true, 21}, {u" 8 ", true, 16},
                         {u"10.3", false, 0}, {u"0", false, 0},   {u"-2", false, 0},   {u"abc", false, 0},
                         {u"1.2.3", false, 0}};
  for (const TCase& c : cases) {
    int32_t halfPoints = 0;
    EXPECT_EQ(TzaDiveDizuFontSizeHelper::TryGetHalfSizeValue(c.Text, halfPoints), c.Valid)
        << QString::fromStdU16String(c.Text).toStdString();
    // The output is compared only for accepted texts; what it holds after a refusal is left open.
    if (c.Valid) {
      EXPECT_EQ(halfPoints, c.HalfPoints);
    }
  }
}

// A null result means no error. An empty text passes, and so does 1638, the upper limit itself.
// The two messages keep apart a text that is no size from a number out of range.
TEST(FontSizeHelper, ChecksTheTextAsTheSizeBoxDoes) {
  EXPECT_EQ(ValidateFontSizeText(u""), std::nullopt);
  EXPECT_EQ(ValidateFontSizeText(u"1638"), std::nullopt);
  EXPECT_EQ(ValidateFontSizeText(u"0.5"), std::nullopt);
  EXPECT_EQ(ValidateFontSizeText(u"10.3"), TdxString(u"This is not a valid number."));
  EXPECT_EQ(ValidateFontSizeText(u"2000"), TdxString(u"The number must be between 1 and 1638."));
}

// ---- effects ----

class FontEffectsHelperTest : public ::testing::Test, private TApplicationFirst {
protected:
  // The single strike box comes first and the double one second; the expected pairs below rely on
  // that order.
  std::vector<Qt::CheckState> States() const {
    std::vector<Qt::CheckState> result;
    for (const TdxFontCheckBox* box : {&Strike, &DoubleStrike}) result.push_back(box->checkState());
    return result;
  }

  TdxFontCheckBox AllCaps, DoubleStrike, Hidden, Strike, Subscript, Superscript, WordsOnly;
  // The boxes are passed by position and share one type, so the compiler would not notice two of
  // them swapped. The order has to match the fields of the struct.
  TzaDiveDizuFontEffectsHelper Helper{
      TdxFontEffectsCheckBoxes{&AllCaps, &DoubleStrike, &Hidden, &Strike, &Subscript, &Superscript, &WordsOnly}};
};

TEST_F(FontEffectsHelperTest, StrikeoutShowsInTheTwoBoxes) {
  using S = TzaDiveDizuStrikeoutType;
  struct TCase {
    TdxNullableValue<S> Value;
    std::vector<Qt::CheckState> Shown;
  };
  // One helper goes through all cases, so each also shows that the state before it is replaced.
  // The last one has to clear the partial marks that the mixed case left in both boxes.
  const TCase cases[] = {{S::Double, {Qt::Unchecked, Qt::Checked}},
                         {S::Single, {Qt::Checked, Qt::Unchecked}},
                         {std::nullopt, {Qt::PartiallyChecked, Qt::PartiallyChecked}},
                         {S::None, {Qt::Unchecked, Qt::Unchecked}}};
  for (const TCase& c : cases) {
    Helper.SetStrikeout(c.Value);
    EXPECT_EQ(States(), c.Shown) << (c.Value ? int(*c.Value) : -1);
  }
}

TEST_F(FontEffectsHelperTest, ClickingABoxSetsItsValueAndRaisesTheChange) {
  int32_t changes = 0;
  Helper.SetOnEffectsChanged([&] { ++changes; });
  Superscript.click();
  EXPECT_EQ(Helper.GetScript(), TdxCharacterFormattingScript::Superscript);
  // Superscript and subscript are two boxes over one value, so checking this one has to uncheck
  // the other. That unchecking must raise no change of its own: three clicks give exactly three.
  Subscript.click();
  EXPECT_EQ(Helper.GetScript(), TdxCharacterFormattingScript::Subscript);
  EXPECT_EQ(Superscript.checkState(), Qt::Unchecked);
  Hidden.click();
  EXPECT_EQ(Helper.GetHidden(), true);
  EXPECT_EQ(changes, 3);
}

TEST_F(FontEffectsHelperTest, ADisabledCapabilityDisablesItsBox) {
  const auto options = TzaDiveDizuNotificationOptions::Create<TdxCharacterFormattingDetailedOptions>();
  options->SetHidden(TdxDocumentCapability::Disabled);
  // One option covers both script boxes, so both go dark, while boxes whose options were not
  // touched stay enabled.
  options->SetScript(TdxDocumentCapability::Disabled);
  Helper.SetCharacterFormattingDetailedOptions(options.get());
  EXPECT_FALSE(Hidden.isEnabled());
  EXPECT_FALSE(Superscript.isEnabled());
  EXPECT_FALSE(Subscript.isEnabled());
  EXPECT_TRUE(AllCaps.isEnabled());
  EXPECT_TRUE(Strike.isEnabled());
}

// ---- underline styles ----

class UnderlineStyleHelperTest : public ::testing::Test, private TApplicationFirst {
protected:
  // After these two calls Box holds the styles of Repository, and the tests use it without further
  // setup.
  UnderlineStyleHelperTest() {
    Helper.SetUnderlineRepository(&Repository);
    Helper.Subscribe(&Box);
  }
  // The rows of an item's sample that hold a dark pixel.
  int32_t DarkRows(TzaDiveDizuUnderlineType AType) {
    QImage image(120, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The style is found by the data stored with its row, so the samples do not depend on the
    // order of the list.
    Helper.DrawUnderlineItem(painter, QRect(0, 0, 120, 20), Box.findData(static_cast<int>(AType)), false);
    // Painting has to end before the pixels are read.
    painter.end();
    int32_t rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      bool dark = false;
      // Stops at the first dark pixel, so a row adds 1 however much of it is painted. A dotted
      // line counts like a solid one, and two separate lines add up.
      for (int x = 0; x < image.width() && !dark; ++x) dark = qGray(image.pixel(x, y)) < 128;
      rows += dark;
    }
    return rows;
  }

  // Declared before Helper, which is given its address, so it also outlives it.
  TdxUnderlineRepository Repository;
  TdxUnderlinePainterHelper Helper;
  TdxUnderlineComboBox Box;
};

TEST_F(UnderlineStyleHelperTest, OffersNoneAndSixteenStylesWithoutDashSmallGap) {
  const std::vector<QString> expected{
      "(none)",        "Single",     "ThickSingle",        "Double",           "Dotted",      "ThickDotted",
      "Dashed",        "ThickDashed", "LongDashed",        "ThickLongDashed",  "DashDotted",  "ThickDashDotted",
      "DashDotDotted", "ThickDashDotDotted", "Wave",        "HeavyWave",        "DoubleWave"};
  // The whole list is compared, which fixes the order as well as the absence of any further style.
  std::vector<QString> shown;
  for (int i = 0; i < Box.count(); ++i) shown.push_back(Box.itemText(i));
  EXPECT_EQ(shown, expected);
}

TEST_F(UnderlineStyleHelperTest, ChoosesTheItemOfATypeAndNoneForAMixedOne) {
  Helper.SetUnderlineType(TzaDiveDizuUnderlineType::Wave);
  EXPECT_EQ(Box.currentText(), QStringLiteral("Wave"));
  EXPECT_EQ(Helper.GetUnderlineType(), TzaDiveDizuUnderlineType::Wave);
  Helper.SetUnderlineType(std::nullopt);
  EXPECT_EQ(Box.currentIndex(), -1);
  EXPECT_EQ(Helper.GetUnderlineType(), std::nullopt);
}

TEST_F(UnderlineStyleHelperTest, TheSixThickStylesAreTwoPixelsThickAndTheOthersOne) {
  using U = TzaDiveDizuUnderlineType;
  const U thick[] = {U::ThickSingle, U::ThickDotted, U::ThickDashed, U::ThickLongDashed, U::ThickDashDotted,
                     U::ThickDashDotDotted};
  const TdxRect itemBounds = TdxRect::CreateSize(0, 0, 120, 20);
  for (const TdxUnderlinePainterHelper::TItem& item : Helper.Items()) {
    if (item.Underline->GetId() == U::None) continue;
    // Both HeavyWave and DoubleWave fall outside the thick list and are expected to be one pixel
    // thick, whatever their names suggest.
    const bool isThick = std::find(std::begin(thick), std::end(thick), item.Underline->GetId()) != std::end(thick);
    const int32_t thickness = TdxUnderlinePainterHelper::GetUnderlineThickness(*item.Underline);
    const std::string name = QString::fromStdU16String(item.Text).toStdString();
    EXPECT_EQ(thickness, isThick ? 2 : 1) << name;
    const TdxRect band =
        TdxUnderlinePainterHelper::CalculateCenteredUnderlineBounds(*item.Underline, itemBounds, thickness);
    // The band may be higher than the line is thick, as a wave or a double line takes more room
    // than one stroke.
    EXPECT_GE(band.Height(), thickness) << name;
    // The item is 20 pixels high, so its middle is 10. Halving an odd height rounds down, hence
    // the tolerance of one: a band from 9 with height 3 gives 9 + 1 = 10.
    EXPECT_NEAR(band.Top + band.Height() / 2, 10, 1) << name;
  }
}

TEST_F(UnderlineStyleHelperTest, TheDrawnSamplesShowTheirThickness) {
  using U = TzaDiveDizuUnderlineType;
  EXPECT_EQ(DarkRows(U::Single), 1);
  EXPECT_EQ(DarkRows(U::ThickSingle), 2);
  EXPECT_EQ(DarkRows(U::ThickDashed), 2);
  EXPECT_EQ(DarkRows(U::Dashed), 1);
  EXPECT_GT(DarkRows(U::Double), DarkRows(U::Single));
  // The wave is drawn with a thickness of 1, but its swing spreads over several rows.
  EXPECT_GT(DarkRows(U::HeavyWave), 1);
}

}  // namespace
}  // namespace velmo::test
