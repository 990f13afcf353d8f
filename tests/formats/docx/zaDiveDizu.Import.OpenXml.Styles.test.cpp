/*
 * Feeds small WordprocessingML style parts through the DOCX importer and checks the style objects
 * that end up in the document model. Each test writes its XML by hand or with the two string
 * helpers, wraps it with StyledPackage into package bytes, loads those through TStyledDocument and
 * then looks styles up by name. The subjects are the links between styles, document defaults,
 * on/off flags, conditional table formatting and what is dropped or refused. One test bypasses
 * TStyledDocument and calls the importer itself, because there the load has to fail.
 */
#include "formats/docx/OpenXmlStylesTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Nothing is escaped, so the arguments must already be valid XML text. AAttributes is pasted
// directly behind the closing quote of the style id and so has to begin with a space, as the
// callers' default flag does. AContent follows the name element. An empty AType still writes the
// type attribute, with an empty value.
std::string Style(std::string_view AType, std::string_view AId, std::string_view AName, std::string_view AContent = {},
                  std::string_view AAttributes = {}) {
  return "<w:style w:type=\"" + std::string(AType) + "\" w:styleId=\"" + std::string(AId) + "\"" +
         std::string(AAttributes) + "><w:name w:val=\"" + std::string(AName) + "\"/>" + std::string(AContent) +
         "</w:style>";
}

// Refers to the style by its id, not its display name, since the id is what a paragraph's style
// reference holds in the file. The text goes in unescaped.
std::string StyledParagraph(std::string_view AStyleId, std::string_view AText) {
  return "<w:p><w:pPr><w:pStyle w:val=\"" + std::string(AStyleId) + "\"/></w:pPr><w:r><w:t>" + std::string(AText) +
         "</w:t></w:r></w:p>";
}

}  // namespace

TEST(OpenXmlStylesReader, AForwardBaseGivesTheSameParentAsABackwardOne) {
  const std::string base = Style("paragraph", "Base", "Base style");
  const std::string derived = Style("paragraph", "Derived", "Derived style", "<w:basedOn w:val=\"Base\"/>");
  // Both orders run through the same checks: in the first the base is known when the derived style
  // is read, in the second its id is not yet known.
  for (const std::string& styles : {base + derived, derived + base}) {
    TStyledDocument document(StyledPackage(styles));
    const TdxParagraphStyle* parent = document.ParagraphStyle(u"Derived style").Parent();
    // Fatal on purpose, as the next line dereferences the pointer.
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->StyleName(), u"Base style");
  }
}

TEST(OpenXmlStylesReader, TwoStylesOfOneNameAreOneModelStyleForBothIds) {
  // The empty second argument is the numbering content and the third is the body. One paragraph
  // per id is needed to see where each of the two ids leads.
  TStyledDocument document(StyledPackage(
      Style("paragraph", "First", "Shared", "<w:pPr><w:jc w:val=\"center\"/></w:pPr>") +
          Style("paragraph", "Second", "Shared", "<w:pPr><w:jc w:val=\"right\"/></w:pPr>"),
      {}, StyledParagraph("First", "a") + StyledParagraph("Second", "b")));
  // The lookup gives a negative index for an unknown name, so a lost style could not pass as the
  // one the paragraphs use.
  const int32_t index = document.ParagraphStyles().GetStyleIndexByName(u"Shared");
  EXPECT_EQ(document.Paragraph(0).ParagraphStyleIndex(), index);
  EXPECT_EQ(document.Paragraph(1).ParagraphStyleIndex(), index);
  // The later definition's properties win.
  EXPECT_EQ(document.ParagraphStyle(u"Shared").ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
}

TEST(OpenXmlStylesReader, TheFirstDefaultParagraphStyleRenamesTheModelsDefault) {
  // Centred alignment is the marker here: finding it on the model's default item shows that the
  // file's properties arrived there along with the name.
  const std::string standard =
      Style("paragraph", "Standard", "Standard", "<w:pPr><w:jc w:val=\"center\"/></w:pPr>", " w:default=\"1\"");
  const std::string second = Style("paragraph", "Other", "Other default", {}, " w:default=\"1\"");
  TStyledDocument document(StyledPackage(standard + second));
  // The model has a default item of its own, so the style named Standard is expected in that
  // object and not beside it. The other default-flagged style must be found at an index above 0,
  // which rules out both a missing style and the first slot.
  const TdxParagraphStyle& defaultStyle = *document.ParagraphStyles().DefaultItem();
  EXPECT_EQ(defaultStyle.StyleName(), u"Standard");
  EXPECT_EQ(defaultStyle.ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  // A later default-flagged style is an ordinary one.
  EXPECT_GT(document.ParagraphStyles().GetStyleIndexByName(u"Other default"), 0);
}

// Covers both spellings of a flag: the bare element means on, while an explicit value of 0 means
// off. A reader that looked only for the element's presence would fail the second half.
TEST(OpenXmlStylesReader, FlagsWithoutAValueAreOn) {
  struct TCase {
    const char* Element;
    // A pointer to a const member function lets one loop check three different getters.
    bool (TdxStyleBase::*Getter)() const;
  };
  const TCase cases[] = {{"qFormat", &TdxStyleBase::Primary},
                         {"hidden", &TdxStyleBase::Hidden},
                         {"semiHidden", &TdxStyleBase::Semihidden}};
  for (const TCase& c : cases) {
    const std::string element = "<w:" + std::string(c.Element) + "/>";
    const std::string off = "<w:" + std::string(c.Element) + " w:val=\"0\"/>";
    // The On and Off styles sit in the same package, so a flag leaking from one style to the next
    // would show as well.
    TStyledDocument document(StyledPackage(Style("character", "On", "On", element) + Style("character", "Off", "Off", off)));
    // The inner parentheses are required, because a call binds tighter than the member pointer
    // operator. The element name is streamed so that a failure tells which row of the table it
    // came from.
    EXPECT_TRUE((document.CharacterStyle(u"On").*c.Getter)()) << c.Element;
    EXPECT_FALSE((document.CharacterStyle(u"Off").*c.Getter)()) << c.Element;
  }
}

// The run defaults here hold nothing but bold, so the font name and size have to come from the
// importer's fallback and not from the file.
TEST(OpenXmlStylesReader, RunDefaultsWithoutASizeAreTenPointTimesNewRoman) {
  TStyledDocument document(StyledPackage("<w:docDefaults><w:rPrDefault><w:rPr><w:b/></w:rPr></w:rPrDefault></w:docDefaults>"));
  const TdxCharacterProperties& defaults = *document.Model.GetDefaultCharacterProperties();
  EXPECT_EQ(defaults.GetFontName(), u"Times New Roman");
  // The size is kept doubled, in half points: 20 stands for 10 points.
  EXPECT_EQ(defaults.GetDoubleFontSize(), 20);
  EXPECT_TRUE(defaults.GetFontBold());
}

TEST(OpenXmlStylesReader, RunDefaultsTakeTheFontTheyName) {
  TStyledDocument document(StyledPackage(
      "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\"/><w:sz w:val=\"24\"/></w:rPr></w:rPrDefault>"
      "</w:docDefaults>"));
  const TdxCharacterProperties& defaults = *document.Model.GetDefaultCharacterProperties();
  EXPECT_EQ(defaults.GetFontName(), u"Arial");
  // The file's size is in half points too, so 24 arrives unchanged and means 12 points.
  EXPECT_EQ(defaults.GetDoubleFontSize(), 24);
}

// The defaults carry one tab stop at 720 twips, half an inch, and a right alignment. The alignment
// must survive, which proves the block was read and that the tab count of zero is not just the
// result of skipping it.
TEST(OpenXmlStylesReader, ParagraphDefaultsDropTheirTabStops) {
  TStyledDocument document(StyledPackage(
      "<w:docDefaults><w:pPrDefault><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs>"
      "<w:jc w:val=\"right\"/></w:pPr></w:pPrDefault></w:docDefaults>",
      {}, "<w:p><w:r><w:t>a</w:t></w:r></w:p>"));
  EXPECT_EQ(document.Model.GetDefaultParagraphProperties()->GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
  EXPECT_EQ(document.ParagraphStyles().DefaultItem()->GetTabs()->GetCount(), 0);
  // Checked on the paragraph as well as on the default style, since a tab stop could reach the
  // text by either way.
  EXPECT_EQ(document.Paragraph(0).GetTabs()->GetCount(), 0);
}

// A numbering id of 0 refers to no list; the style records that as index -2. The level is stored
// independently of it, so the 3 from the file is still there.
TEST(OpenXmlStylesReader, ANumberingIdOfZeroMarksTheStyleAsNotNumbered) {
  TStyledDocument document(StyledPackage(
      Style("paragraph", "Plain", "Plain", "<w:pPr><w:numPr><w:ilvl w:val=\"3\"/><w:numId w:val=\"0\"/></w:numPr></w:pPr>")));
  const TdxParagraphStyle& style = document.ParagraphStyle(u"Plain");
  EXPECT_EQ(style.GetOwnNumberingListIndex(), -2);
  EXPECT_EQ(style.GetOwnListLevelIndex(), 3);
}

// The character style comes first and links forward to a paragraph style not read yet. Once
// linked, it holds the paragraph style's bold, and its own italic is gone.
TEST(OpenXmlStylesReader, ALinkedCharacterStyleTakesTheParagraphStylesCharacterProperties) {
  TStyledDocument document(StyledPackage(
      Style("character", "HeadingChar", "Heading Char", "<w:link w:val=\"Heading\"/><w:rPr><w:i/></w:rPr>") +
      Style("paragraph", "Heading", "Heading", "<w:link w:val=\"HeadingChar\"/><w:rPr><w:b/></w:rPr>") +
      // A second character style naming the same paragraph style stays unlinked.
      Style("character", "Late", "Late", "<w:link w:val=\"Heading\"/><w:rPr><w:u w:val=\"single\"/></w:rPr>")));
  const TdxCharacterStyle& linked = document.CharacterStyle(u"Heading Char");
  ASSERT_EQ(linked.GetLinkedStyle(), &document.ParagraphStyle(u"Heading"));
  EXPECT_TRUE(linked.CharacterProperties().GetFontBold());
  // Asks the use flag and not the value: italic must be unset altogether, not merely set to off.
  EXPECT_FALSE(linked.CharacterProperties().GetUseFontItalic());
  EXPECT_EQ(document.CharacterStyle(u"Late").GetLinkedStyle(), nullptr);
}

// Title names a following style that is defined after it, and a base that no style defines. Body's
// base exists but is a character style. Neither base may become a parent, and neither may stop the
// load.
TEST(OpenXmlStylesReader, NextStylesAndBasesMayPointForwardAndUnknownOnesAreIgnored) {
  TStyledDocument document(StyledPackage(
      Style("paragraph", "Title", "Title", "<w:next w:val=\"Body\"/><w:basedOn w:val=\"Missing\"/>") +
      Style("paragraph", "Body", "Body", "<w:next w:val=\"Missing\"/><w:basedOn w:val=\"Strong\"/>") +
      Style("character", "Strong", "Strong")));
  EXPECT_EQ(document.ParagraphStyle(u"Title").NextParagraphStyle(), &document.ParagraphStyle(u"Body"));
  EXPECT_EQ(document.ParagraphStyle(u"Title").Parent(), nullptr);
  // A base of another type is not a parent.
  EXPECT_EQ(document.ParagraphStyle(u"Body").Parent(), nullptr);
}

TEST(OpenXmlStylesReader, ACycleOfBasesIsRefusedSilently) {
  TStyledDocument document(StyledPackage(Style("paragraph", "A", "A", "<w:basedOn w:val=\"B\"/>") +
                                         Style("paragraph", "B", "B", "<w:basedOn w:val=\"A\"/>")));
  // Of two links that would form a loop only one can stand. The style declared first keeps its
  // base, the other ends up without a parent, and the document still loads.
  EXPECT_EQ(document.ParagraphStyle(u"A").Parent(), &document.ParagraphStyle(u"B"));
  EXPECT_EQ(document.ParagraphStyle(u"B").Parent(), nullptr);
}

TEST(OpenXmlStylesReader, StylesWithoutIdOrOfAnUnknownTypeAreDropped) {
  // The first style is spelled out by hand because the helper writes an id attribute each time.
  TStyledDocument document(StyledPackage("<w:style w:type=\"paragraph\"><w:name w:val=\"No id\"/></w:style>" +
                                         Style("unknown", "U", "Unknown type") + Style("", "T", "Typeless")));
  EXPECT_LT(document.ParagraphStyles().GetStyleIndexByName(u"No id"), 0);
  EXPECT_LT(document.ParagraphStyles().GetStyleIndexByName(u"Unknown type"), 0);
  // No type means a paragraph style.
  EXPECT_GE(document.ParagraphStyles().GetStyleIndexByName(u"Typeless"), 0);
}

TEST(OpenXmlStylesReader, ConditionalBlocksWithoutTypeFormatTheWholeTableAndTheLaterOfOneTypeWins) {
  TStyledDocument document(StyledPackage(Style("table", "Grid", "Grid",
                                               "<w:tblStylePr><w:rPr><w:b/></w:rPr></w:tblStylePr>"
                                               "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr></w:tblStylePr>"
                                               "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:i/></w:rPr></w:tblStylePr>")));
  // Named returns a reference that can be modified, which is what the conditional properties
  // accessor is called on here.
  TdxTableStyle& style = TStyledDocument::Named(document.TableStyles(), u"Grid");
  TdxTableConditionalStyleProperties& parts = style.ConditionalStyleProperties();
  ASSERT_TRUE(parts.ContainsStyle(TdxConditionalType::WholeTable));
  EXPECT_TRUE(parts.GetItem(TdxConditionalType::WholeTable)->CharacterProperties().GetFontBold());
  ASSERT_TRUE(parts.ContainsStyle(TdxConditionalType::FirstRow));
  TdxCharacterProperties& firstRow = parts.GetItem(TdxConditionalType::FirstRow)->CharacterProperties();
  EXPECT_TRUE(firstRow.GetFontItalic());
  // The two first-row blocks are not merged. The earlier one set bold, the later one only italic,
  // so bold has to be unset and not just off.
  EXPECT_FALSE(firstRow.GetUseFontBold());
}

TEST(OpenXmlStylesReader, ConditionalBlocksOfAParagraphStyleHaveNoEffect) {
  TStyledDocument document(StyledPackage(
      Style("paragraph", "P", "P", "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr></w:tblStylePr>")));
  EXPECT_FALSE(document.ParagraphStyle(u"P").CharacterProperties().GetUseFontBold());
}

TEST(OpenXmlStylesReader, RunsAndParagraphsFindTheirStylesById) {
  TStyledDocument document(StyledPackage(
      Style("paragraph", "Quote", "Quote") + Style("character", "Emphasis", "Emphasis"), {},
      "<w:p><w:pPr><w:pStyle w:val=\"Quote\"/></w:pPr><w:r><w:rPr><w:rStyle w:val=\"Emphasis\"/></w:rPr>"
      "<w:t>a</w:t></w:r></w:p>"));
  EXPECT_EQ(document.Paragraph(0).GetParagraphStyle(), &document.ParagraphStyle(u"Quote"));
  // The static cast checks nothing at run time; it holds because the body's single paragraph
  // starts with a text run.
  const TdxTextRunBase& run = *static_cast<TdxTextRunBase*>(document.Model.GetPieceTable()->GetRuns()->GetItem(0));
  EXPECT_EQ(run.GetCharacterStyle(), &document.CharacterStyle(u"Emphasis"));
}

TEST(OpenXmlStylesReader, AnInvalidOnOffValueFailsTheLoad) {
  // The value is neither a known on nor a known off word. It must make the whole load fail and not
  // fall back to a default.
  std::vector<uint8_t> data = StyledPackage(Style("character", "C", "C", "<w:hidden w:val=\"maybe\"/>"));
  TdxDocumentModel model;
  TdxMemoryStream stream(data);
  // The importer is called inside a lambda so that MessageOf can run it and hand back the text of
  // the exception, which is then compared in UTF-8.
  EXPECT_EQ(Utf16ToUtf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr); })),
            "Invalid OpenXml file");
}

TEST(OpenXmlStylesReader, NormalTableKeepsTheModelsTablePropertiesUnlessTheFileSetsACellMargin) {
  const TdxDocumentModel fresh;
  // The expected margin is taken from an untouched model, so the test keeps working if the model's
  // own default changes.
  const int32_t modelLeft = fresh.GetTableStyles()->DefaultItem()->TableProperties().CellMargins().Left().GetValue();
  // Left open inside the table properties; each of the two cases appends its own content and the
  // closing tags.
  const std::string normal = "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\">"
                             "<w:name w:val=\"Normal Table\"/><w:tblPr>";
  // Table properties are present here, but without a cell margin, and that alone must not displace
  // the model's values.
  TStyledDocument without(StyledPackage(normal + "<w:tblInd w:w=\"0\" w:type=\"dxa\"/></w:tblPr></w:style>"));
  TdxTableProperties& kept = without.TableStyles().DefaultItem()->TableProperties();
  EXPECT_EQ(kept.CellMargins().Left().GetValue(), modelLeft);

  TStyledDocument with(StyledPackage(normal + "<w:tblCellMar><w:left w:w=\"30\" w:type=\"dxa\"/></w:tblCellMar>"
                                              "</w:tblPr></w:style>"));
  TdxTableProperties& replaced = with.TableStyles().DefaultItem()->TableProperties();
  EXPECT_EQ(replaced.CellMargins().Left().GetValue(), with.Model.UnitConverter().TwipsToModelUnits(30));
  // One cell margin in the file is enough to replace the model's set: only the left margin of 30
  // twips is given, so the right one must be unset, not kept from the model.
  EXPECT_FALSE(replaced.GetUseRightMargin());
}

// The names Later and Earlier tell where the base stands, not the style itself: Later is declared
// before Grid, so its base is still to come, and Earlier after it.
TEST(OpenXmlStylesReader, TableStylesTakeTheirTableRowAndCellPropertiesAndBases) {
  TStyledDocument document(StyledPackage(
      Style("table", "Later", "Later", "<w:basedOn w:val=\"Grid\"/>") +
      Style("table", "Grid", "Grid",
            "<w:tblPr><w:tblCellMar><w:top w:w=\"40\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
            "<w:trPr><w:cantSplit/></w:trPr><w:tcPr><w:tcMar><w:left w:w=\"50\" w:type=\"dxa\"/></w:tcMar></w:tcPr>"
            "<w:tblStylePr w:type=\"lastRow\"><w:tcPr><w:tcMar><w:left w:w=\"60\" w:type=\"dxa\"/></w:tcMar></w:tcPr>"
            "</w:tblStylePr>") +
      Style("table", "Earlier", "Earlier", "<w:basedOn w:val=\"Grid\"/>")));
  TdxTableStyle& grid = TStyledDocument::Named(document.TableStyles(), u"Grid");
  const TdxDocumentModelUnitConverter& converter = document.Model.UnitConverter();
  // The margins use 40, 50 and 60 twips for table, cell and last row, so a value stored at the
  // wrong level cannot pass. Going through the document's converter keeps the test free of the
  // model's unit.
  EXPECT_EQ(grid.TableProperties().CellMargins().Top().GetValue(), converter.TwipsToModelUnits(40));
  EXPECT_TRUE(grid.TableRowProperties().GetCantSplit());
  EXPECT_EQ(grid.TableCellProperties().CellMargins().Left().GetValue(), converter.TwipsToModelUnits(50));
  TdxTableConditionalStyle* lastRow = grid.ConditionalStyleProperties().GetItem(TdxConditionalType::LastRow);
  ASSERT_NE(lastRow, nullptr);
  EXPECT_EQ(lastRow->TableCellProperties().CellMargins().Left().GetValue(), converter.TwipsToModelUnits(60));
  // A base read before is set while reading, a later one after the part: the same parent.
  EXPECT_EQ(TStyledDocument::Named(document.TableStyles(), u"Earlier").Parent(), &grid);
  EXPECT_EQ(TStyledDocument::Named(document.TableStyles(), u"Later").Parent(), &grid);
}

TEST(OpenXmlStylesReader, FramesOfStylesAndLevelsStayWithParagraphStyles) {
  // The same frame of 2000 twips is put in a paragraph style, a character style and a list level.
  // Only the first of these may yield frame properties.
  const std::string frame = "<w:pPr><w:framePr w:w=\"2000\" w:wrap=\"around\"/></w:pPr>";
  TStyledDocument document(StyledPackage(Style("paragraph", "Framed", "Framed", frame) +
                                             Style("character", "Odd", "Odd", frame) + Style("paragraph", "Plain", "Plain"),
                                         "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\">" + frame +
                                             "</w:lvl></w:abstractNum>",
                                         "<w:p><w:r><w:t>a</w:t></w:r></w:p>"));
  EXPECT_NE(document.ParagraphStyle(u"Framed").FrameProperties(), nullptr);
  EXPECT_EQ(document.ParagraphStyle(u"Plain").FrameProperties(), nullptr);
  // The paragraph names no style and no list, so a frame found on it could only have leaked from
  // one of the definitions.
  EXPECT_FALSE(document.Paragraph(0).HasFrameProperties());
}
