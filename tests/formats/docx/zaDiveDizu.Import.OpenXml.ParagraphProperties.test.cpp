/*
 * Reads paragraph properties from WordprocessingML and checks what each element sets on the
 * paragraph in the model. Most tests run one paragraph through a fresh reader and look at two
 * things: the value, and the matching GetUse flag, which tells a property that was given from one
 * that was left to its default. Frames, tabs, styles and the formatting of the paragraph mark are
 * kept apart from the paragraph properties and are checked on the paragraph or its runs. Tests
 * that must prepare the model do so before the body is read.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"

#include "formats/docx/OpenXmlDocumentTestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TDocumentReader;
using S = TzaDiveDizuParagraphLineSpacing;
using FL = TzaDiveDizuParagraphFirstLineIndent;

// One paragraph "x" with AProperties as its w:pPr.
struct TParagraphReader : TDocumentReader {
  // The result is a reference to the properties of the paragraph just read, so the reader has to
  // stay alive as long as it is used. The tests make a new reader for each case, which keeps
  // settings from carrying over.
  TdxParagraphProperties& Read(std::string_view AProperties) {
    // The base class must be named here. This method hides the one it calls, and a plain Read
    // would call itself without end.
    TDocumentReader::Read("<w:p><w:pPr>" + std::string(AProperties) + "</w:pPr><w:r><w:t>x</w:t></w:r></w:p>");
    return Properties(0);
  }
};

// With no rule or with auto, the value counts in 240ths of a line: 360 is one and a half lines,
// and 300 is 300 / 240 = 1.25. With exact or atLeast it is in twips, 20 to the point, so 300 is 15
// points. Zero and negative values give single spacing whatever the rule says.
TEST(OpenXmlParagraphProperties, LineSpacing) {
  const struct {
    const char* Spacing;
    S Type;
    float Points;  // for Exactly and AtLeast; the factor for Multiple
  } cases[] = {
      {"w:line=\"360\"", S::Sesquialteral, 0},
      {"w:line=\"300\"", S::Multiple, 1.25f},
      {"w:line=\"300\" w:lineRule=\"exact\"", S::Exactly, 15},
      {"w:line=\"240\" w:lineRule=\"auto\"", S::Single, 0},
      {"w:line=\"480\"", S::Double, 0},
      {"w:line=\"400\" w:lineRule=\"atLeast\"", S::AtLeast, 20},
      {"w:line=\"0\"", S::Single, 0},
      {"w:line=\"-20\" w:lineRule=\"exact\"", S::Single, 0},
  };
  for (const auto& c : cases) {
    TParagraphReader reader;
    const TdxParagraphProperties& properties = reader.Read(std::string("<w:spacing ") + c.Spacing + "/>");
    SCOPED_TRACE(c.Spacing);
    EXPECT_TRUE(properties.GetUseLineSpacing());
    EXPECT_EQ(properties.GetLineSpacingType(), c.Type);
    // Only these types carry an amount. For single, one and a half and double spacing the type
    // says it all, and the 0 in the table is not compared.
    if (c.Type == S::Multiple) {
      EXPECT_FLOAT_EQ(properties.GetLineSpacing(), c.Points);
    } else if (c.Type == S::Exactly || c.Type == S::AtLeast) {
      // Points takes a whole number, and the amounts in the table for these two types are whole,
      // so the cast loses nothing.
      EXPECT_FLOAT_EQ(properties.GetLineSpacing(), static_cast<float>(reader.Points(static_cast<int32_t>(c.Points))));
    }
  }
}

TEST(OpenXmlParagraphProperties, SpacingBeforeAndAfter) {
  TParagraphReader reader;
  const auto& properties = reader.Read("<w:spacing w:before=\"240\" w:after=\"120\" w:afterAutospacing=\"1\"/>");
  EXPECT_EQ(properties.GetSpacingBefore(), reader.Twips(240));
  EXPECT_EQ(properties.GetSpacingAfter(), reader.Twips(120));
  EXPECT_TRUE(properties.GetAfterAutoSpacing());
  // An autospacing flag and the line spacing only where the element gives them.
  EXPECT_TRUE(properties.GetUseAfterAutoSpacing());
  EXPECT_FALSE(properties.GetUseBeforeAutoSpacing());
  EXPECT_FALSE(properties.GetUseLineSpacing());
  TParagraphReader off;
  // A flag given as 0 is not the same as no flag: the property counts as set, with the value
  // false.
  const auto& offProperties = off.Read("<w:spacing w:beforeAutospacing=\"0\"/>");
  EXPECT_TRUE(offProperties.GetUseBeforeAutoSpacing());
  EXPECT_FALSE(offProperties.GetBeforeAutoSpacing());
  EXPECT_FALSE(offProperties.GetUseAfterAutoSpacing());
  // The model keeps no negative spacing.
  TParagraphReader negative;
  EXPECT_FALSE(negative.Read("<w:spacing w:before=\"-20\"/>").GetUseSpacingBefore());
}

// The sign picks the type and the amount is kept positive: -200 on the first line is a hanging
// indent of 200. When both attributes are present, hanging wins in either order, so the result
// must not depend on which attribute is read last.
TEST(OpenXmlParagraphProperties, Indents) {
  const struct {
    const char* Indents;
    FL Type;
    int32_t FirstLine;
  } cases[] = {
      {"w:firstLine=\"0\"", FL::None, 0},
      {"w:firstLine=\"360\"", FL::Indented, 360},
      {"w:firstLine=\"-200\"", FL::Hanging, 200},
      {"w:firstLine=\"360\" w:hanging=\"180\"", FL::Hanging, 180},
      {"w:hanging=\"180\" w:firstLine=\"360\"", FL::Hanging, 180},
  };
  for (const auto& c : cases) {
    TParagraphReader reader;
    const auto& properties = reader.Read(std::string("<w:ind w:left=\"720\" w:right=\"-100\" ") + c.Indents + "/>");
    SCOPED_TRACE(c.Indents);
    EXPECT_EQ(properties.GetFirstLineIndentType(), c.Type);
    EXPECT_EQ(properties.GetFirstLineIndent(), reader.Twips(c.FirstLine));
    EXPECT_EQ(properties.GetLeftIndent(), reader.Twips(720));
    // Unlike the first line amount, a right indent below zero keeps its sign.
    EXPECT_EQ(properties.GetRightIndent(), reader.Twips(-100));
  }
}

// The file counts outline levels from 0 and the model from 1, with 0 for no level: "0" gives 1 and
// "8" gives 9. The value 9 means body text and gives 0, as do values out of range.
TEST(OpenXmlParagraphProperties, OutlineLevelAndAlignment) {
  const struct {
    const char* Value;
    int32_t Level;
  } levels[] = {{"0", 1}, {"8", 9}, {"9", 0}, {"-1", 0}, {"12", 0}};
  for (const auto& c : levels) {
    TParagraphReader reader;
    EXPECT_EQ(reader.Read(std::string("<w:outlineLvl w:val=\"") + c.Value + "\"/>").GetOutlineLevel(), c.Level) << c.Value;
  }
  const struct {
    const char* Value;
    TzaDiveDizuParagraphAlignment Alignment;
  } alignments[] = {{"both", TzaDiveDizuParagraphAlignment::Justify},
                    {"center", TzaDiveDizuParagraphAlignment::Center},
                    {"right", TzaDiveDizuParagraphAlignment::Right},
                    {"distributeSomehow", TzaDiveDizuParagraphAlignment::Left}};
  // An alignment name that is not known gives left alignment and does not stop the load.
  for (const auto& c : alignments) {
    TParagraphReader reader;
    EXPECT_EQ(reader.Read(std::string("<w:jc w:val=\"") + c.Value + "\"/>").GetAlignment(), c.Alignment) << c.Value;
  }
  TParagraphReader reader;
  // An element without a value leaves the alignment unset, so a style can still decide it; setting
  // left here would override the style.
  EXPECT_FALSE(reader.Read("<w:jc/>").GetUseAlignment());
}

// The table has both spellings, suppressLineNumbers and supressLineNumbers, because either one
// must set the same property.
TEST(OpenXmlParagraphProperties, Flags) {
  using P = TdxParagraphProperties;
  const struct {
    const char* Element;
    // A pointer to the getter lets one loop check all the flags, each through its own property.
    bool (P::*Get)() const;
  } cases[] = {
      {"suppressAutoHyphens", &P::GetSuppressHyphenation}, {"suppressLineNumbers", &P::GetSuppressLineNumbers},
      {"supressLineNumbers", &P::GetSuppressLineNumbers},  {"contextualSpacing", &P::GetContextualSpacing},
      {"pageBreakBefore", &P::GetPageBreakBefore},         {"keepNext", &P::GetKeepWithNext},
      {"keepLines", &P::GetKeepLinesTogether},             {"widowControl", &P::GetWidowOrphanControl},
      {"autoSpaceDE", &P::GetAutoSpaceAsianLatin},         {"autoSpaceDN", &P::GetAutoSpaceAsianDigits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Element);
    TParagraphReader on;
    // An element without a value switches the flag on.
    EXPECT_TRUE((on.Read(std::string("<w:") + c.Element + "/>").*c.Get)());
    TParagraphReader off;
    EXPECT_FALSE((off.Read(std::string("<w:") + c.Element + " w:val=\"off\"/>").*c.Get)());
  }
  TParagraphReader reader;
  // A value that is neither on nor off is an error and not a default, and the exception reaches
  // the caller of Read.
  EXPECT_THROW(reader.Read("<w:keepNext w:val=\"maybe\"/>"), EzaDiveDizuArgumentException);
}

// With clear, or with no pattern, the fill is the colour; with solid, the pattern colour covers
// the fill. Colours in the model have the alpha in the top byte, so FF0000 becomes 0xFFFF0000.
TEST(OpenXmlParagraphProperties, Shading) {
  const struct {
    const char* Shading;
    TdxAlphaColor Color;
  } cases[] = {
      {"w:val=\"clear\" w:fill=\"FF0000\"", 0xFFFF0000u},
      {"w:val=\"solid\" w:color=\"00FF00\" w:fill=\"FF0000\"", 0xFF00FF00u},
      // Half black over a transparent fill: the grey between.
      {"w:val=\"pct50\" w:color=\"auto\" w:fill=\"auto\"", 0xFF7F7F7Fu},
      {"w:fill=\"0000FF\"", 0xFF0000FFu},
  };
  for (const auto& c : cases) {
    TParagraphReader reader;
    EXPECT_EQ(reader.Read(std::string("<w:shd ") + c.Shading + "/>").GetBackColor(), c.Color) << c.Shading;
  }
}

// The four sides cover a full border, a style with a shadow, a border of style none that has a
// width, and a style name that is not known.
TEST(OpenXmlParagraphProperties, Borders) {
  TParagraphReader reader;
  const auto& properties = reader.Read(
      "<w:pBdr><w:top w:val=\"single\" w:sz=\"12\" w:space=\"4\" w:color=\"FF0000\"/>"
      "<w:left w:val=\"double\" w:shadow=\"1\"/><w:bottom w:val=\"none\" w:sz=\"4\"/>"
      "<w:right w:val=\"unknownArt\" w:frame=\"true\"/></w:pBdr>");
  const TdxBorderInfo& top = properties.GetTopBorder();
  EXPECT_EQ(top.GetStyle(), TdxBorderLineStyle::Single);
  EXPECT_EQ(top.GetColor(), 0xFFFF0000u);
  EXPECT_EQ(top.GetOffset(), reader.Points(4));
  // Border widths are in eighths of a point: 12 is 1.5 points and 4, at the bottom border, is 0.5.
  // The distance to the text is in whole points.
  EXPECT_EQ(top.GetWidth(), static_cast<int32_t>(reader.Model.UnitConverter().PointsToModelUnitsF(1.5f)));
  EXPECT_EQ(properties.GetLeftBorder().GetStyle(), TdxBorderLineStyle::Double);
  EXPECT_TRUE(properties.GetLeftBorder().GetShadow());
  // No style, no colour, no frame or shadow: the width alone is kept on an empty border.
  EXPECT_EQ(properties.GetBottomBorder().GetStyle(), TdxBorderLineStyle::None);
  EXPECT_EQ(properties.GetBottomBorder().GetWidth(), static_cast<int32_t>(reader.Model.UnitConverter().PointsToModelUnitsF(0.5f)));
  // A style that is not known becomes none, but the frame flag beside it is still kept, and the
  // side counts as set.
  EXPECT_EQ(properties.GetRightBorder().GetStyle(), TdxBorderLineStyle::None);
  EXPECT_TRUE(properties.GetRightBorder().GetFrame());
  EXPECT_TRUE(properties.GetUseTopBorder());
  EXPECT_TRUE(properties.GetUseRightBorder());
}

TEST(OpenXmlParagraphProperties, ABordersElementSetsOnlyTheSidesItGives) {
  TParagraphReader reader;
  const auto& properties = reader.Read("<w:pBdr><w:bottom w:val=\"single\" w:sz=\"8\"/></w:pBdr>");
  EXPECT_TRUE(properties.GetUseBottomBorder());
  EXPECT_FALSE(properties.GetUseTopBorder());
  EXPECT_FALSE(properties.GetUseLeftBorder());
  EXPECT_FALSE(properties.GetUseRightBorder());
  TParagraphReader empty;
  // An empty element sets no side, so borders from a style stay in force.
  EXPECT_FALSE(empty.Read("<w:pBdr/>").GetUseLeftBorder());
}

// The position is given both as a number and as an alignment on each axis, and the model keeps
// both.
TEST(OpenXmlParagraphProperties, FrameProperties) {
  TParagraphReader reader;
  reader.Read(
      "<w:framePr w:w=\"2880\" w:h=\"1440\" w:vSpace=\"100\" w:hSpace=\"200\" w:wrap=\"around\" w:vAnchor=\"text\""
      " w:hAnchor=\"text\" w:x=\"300\" w:xAlign=\"center\" w:y=\"400\" w:yAlign=\"inline\"/>");
  TdxParagraph& paragraph = reader.Paragraph(0);
  ASSERT_TRUE(paragraph.HasFrameProperties());
  const TdxFrameProperties& frame = *paragraph.GetFrameProperties();
  // Frames keep twips.
  EXPECT_EQ(frame.GetWidth(), 2880);
  EXPECT_EQ(frame.GetHeight(), 1440);
  // No height rule is given, so the height of 1440 is taken as a minimum. The property is called
  // horizontal, but it holds the rule for the height.
  EXPECT_EQ(frame.GetHorizontalRule(), TdxParagraphFrameHorizontalRule::AtLeast);
  EXPECT_EQ(frame.GetVerticalPadding(), 100);
  EXPECT_EQ(frame.GetHorizontalPadding(), 200);
  EXPECT_EQ(frame.GetTextWrapType(), TdxParagraphFrameTextWrapType::Around);
  EXPECT_EQ(frame.GetVerticalPositionType(), TdxParagraphFrameVerticalPositionType::Paragraph);
  // The anchor "text" means something different on each axis: the paragraph vertically, the column
  // horizontally.
  EXPECT_EQ(frame.GetHorizontalPositionType(), TdxParagraphFrameHorizontalPositionType::Column);
  EXPECT_EQ(frame.GetX(), 300);
  EXPECT_EQ(frame.GetHorizontalPositionAlignment(), TdxParagraphFrameHorizontalPositionAlignment::Center);
  EXPECT_EQ(frame.GetY(), 400);
  EXPECT_EQ(frame.GetVerticalPositionAlignment(), TdxParagraphFrameVerticalPositionAlignment::Inline);
  // The importer also notes on its current position that a frame was read.
  EXPECT_TRUE(reader.Importer.GetPosition().IsContainsParagraphFrame());
}

// The second paragraph has no frame element, so this shows that the frame of the first does not
// carry over to it.
TEST(OpenXmlParagraphProperties, FrameGoesToItsOwnParagraphOnly) {
  TDocumentReader reader;
  reader.Read(
      "<w:p><w:pPr><w:framePr w:w=\"2880\" w:h=\"300\" w:hRule=\"exact\" w:wrap=\"sideways\"/></w:pPr>"
      "<w:r><w:t>framed</w:t></w:r></w:p><w:p><w:r><w:t>plain</w:t></w:r></w:p>");
  ASSERT_TRUE(reader.Paragraph(0).HasFrameProperties());
  const TdxFrameProperties& frame = *reader.Paragraph(0).GetFrameProperties();
  EXPECT_EQ(frame.GetHorizontalRule(), TdxParagraphFrameHorizontalRule::Exact);
  // A wrap name that is not known leaves the wrapping unset, where an unknown alignment name gets
  // a default.
  EXPECT_FALSE(frame.GetUseTextWrapType());
  EXPECT_FALSE(reader.Paragraph(1).HasFrameProperties());
}

TEST(OpenXmlParagraphProperties, FramesNotAllowed) {
  TParagraphReader reader;
  // The capability has to be off before the body is read. The element is then passed over, and the
  // paragraph gets no frame at all.
  reader.Model.GetDocumentCapabilities()->SetParagraphFrames(TdxDocumentCapability::Disabled);
  reader.Read("<w:framePr w:w=\"2880\"/>");
  EXPECT_FALSE(reader.Paragraph(0).HasFrameProperties());
}

// The body is read into the first cell of a two-row table that the model holds already.
struct TTableReader : TDocumentReader {
  // The table is made in a hook that runs before the body is read. Of its two one-cell rows, the
  // second gets a frame 500 wide, which differs from the one the test reads. The hook holds a
  // pointer to this object, so a copy of the reader would still work on the original.
  TTableReader() {
    BeforeBody = [this] {
      Story().InsertTable(0, 2, 1);
      Paragraph(1).CreateFrameProperties();
      Paragraph(1).GetFrameProperties()->SetWidth(500);
    };
  }
};

// The frame read is 2880 wide and the one already in the table 500. A table can have only one
// frame, and as the two disagree, no paragraph of it keeps any.
TEST(OpenXmlParagraphProperties, FramesReadInsideATableAreMadeOneForTheTable) {
  TTableReader reader;
  reader.Read("<w:p><w:pPr><w:framePr w:w=\"2880\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>");
  const TdxTable& table = *reader.Story().GetTables().GetTable(0);
  ASSERT_EQ(table.GetStartParagraphIndex(), 0);
  // Frames that differ within one table give way to none.
  for (int32_t i = table.GetStartParagraphIndex(); i <= table.GetEndParagraphIndex(); ++i)
    EXPECT_FALSE(reader.Paragraph(i).HasMergedFrameProperties()) << i;
}

// The body has no frame, so the frames of the table are not compared and the one set beforehand
// survives. It was put on paragraph 1 and is looked for at 2, because the paragraph read goes in
// ahead of it.
TEST(OpenXmlParagraphProperties, TablesAreLeftAloneWithoutFramesRead) {
  TTableReader reader;
  reader.Read("<w:p><w:r><w:t>a</w:t></w:r></w:p>");
  EXPECT_TRUE(reader.Paragraph(2).HasMergedFrameProperties());
}

// Five tabs are given and four arrive: the right tab has no position and is dropped. The rest are
// ordered by position, not as written, so the cleared tab at 1440 comes before the decimal tab at
// 2880.
TEST(OpenXmlParagraphProperties, Tabs) {
  TParagraphReader reader;
  reader.Read(
      "<w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/><w:tab w:val=\"decimal\" w:leader=\"dot\" w:pos=\"2880\"/>"
      "<w:tab w:val=\"clear\" w:pos=\"1440\"/><w:tab w:val=\"right\"/><w:tab w:pos=\"4320\" w:val=\"bar\"/></w:tabs>");
  const std::unique_ptr<TdxTabFormattingInfo> tabs = reader.Paragraph(0).GetOwnTabs();
  ASSERT_EQ(tabs->GetCount(), 4);
  EXPECT_EQ(tabs->GetItem(0), TdxTabInfo(reader.Twips(720)));
  // A clear tab is kept as an entry marked as deleted, as it has to cancel a tab that comes from a
  // style.
  EXPECT_EQ(tabs->GetItem(1), TdxTabInfo(reader.Twips(1440), TzaDiveDizuTabAlignmentType::Left,
                                         TzaDiveDizuTabLeaderType::None, true));
  EXPECT_EQ(tabs->GetItem(2), TdxTabInfo(reader.Twips(2880), TzaDiveDizuTabAlignmentType::Decimal,
                                         TzaDiveDizuTabLeaderType::Dots));
  // The alignment "bar" has no counterpart here and gives an ordinary left tab.
  EXPECT_EQ(tabs->GetItem(3), TdxTabInfo(reader.Twips(4320)));
}

TEST(OpenXmlParagraphProperties, ParagraphStyle) {
  TParagraphReader reader;
  // The map from style ids to indexes has to be filled before the body is read, as the paragraph
  // looks its style up there.
  reader.BeforeBody = [&] {
    reader.Importer.ParagraphStyles["Heading1"] =
        reader.Model.GetParagraphStyles()->Add(std::make_unique<TdxParagraphStyle>(&reader.Model));
  };
  reader.Read("<w:pStyle w:val=\"Heading1\"/>");
  EXPECT_EQ(reader.Paragraph(0).ParagraphStyleIndex(), reader.Importer.ParagraphStyles["Heading1"]);
  // Index 0 is what an unknown id gives, so the check above would prove little if the new style
  // had that index.
  EXPECT_GT(reader.Paragraph(0).ParagraphStyleIndex(), 0);
  TParagraphReader unknown;
  unknown.Read("<w:pStyle w:val=\"Nothing\"/>");
  EXPECT_EQ(unknown.Paragraph(0).ParagraphStyleIndex(), 0);
}

// Run properties inside the paragraph properties belong to the paragraph mark alone, not to the
// text.
TEST(OpenXmlParagraphProperties, ParagraphMarkFormatting) {
  TDocumentReader reader;
  reader.Read("<w:p><w:pPr><w:rPr><w:b/><w:sz w:val=\"23\"/></w:rPr></w:pPr><w:r><w:t>x</w:t></w:r></w:p>");
  // Run 0 is the text "x" and run 1 is the paragraph mark that follows it.
  TdxTextRunBase& mark = *static_cast<TdxTextRunBase*>(reader.Story().GetRuns()->GetItem(1));
  EXPECT_TRUE(mark.GetFontBold());
  EXPECT_EQ(mark.GetDoubleFontSize(), 23);  // 11.5 points
  EXPECT_FALSE(reader.RunOf(u"x").GetFontBold());
}

}  // namespace
