// What the DOCX writer makes of styles, lists and settings, read back from their parts.
#include "DocxExportTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Sets up styles, lists, variables and protection in a model, saves it as DOCX and checks the XML
// of the styles, numbering, settings and document parts. Part saves the whole model on each call
// and returns the one part asked for, so changes must come before the call that is to show them.
// StyleIds and Style then search the styles part by type or by id. Tests of plain text conversions
// skip the saving and call TExporterProbe directly.
class DocxStylesWriter : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxParagraphStyle& AddParagraphStyle(const std::u16string& AName, TdxParagraphStyle* AParent = nullptr) {
    TdxParagraphStyleCollection& styles = *Model.GetParagraphStyles();
    // The collection takes the style over and returns its index, through which the reference is
    // fetched. Without a parent the style is based on nothing.
    return *styles.GetItem(styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, AName, AParent)));
  }
  // The part saved now; it lives as long as the test.
  const TXmlNode& Part(const std::string& AName) { return *FParts.emplace_back(SaveParsedDocx(Model).Part(AName)); }
  // The ids of the written styles of a type, in order.
  static std::vector<std::string> StyleIds(const TXmlNode& AStyles, std::string_view AType) {
    std::vector<std::string> ids;
    for (const TXmlNode* style : AStyles.All("w:style"))
      if (style->Attr("w:type") == AType) ids.push_back(style->Attr("w:styleId"));
    return ids;
  }
  // Returns null when no style with this id was written, which is also how a test sees that a
  // style was left out.
  static const TXmlNode* Style(const TXmlNode& AStyles, std::string_view AId) {
    for (const TXmlNode* style : AStyles.All("w:style"))
      if (style->Attr("w:styleId") == AId) return style;
    return nullptr;
  }
  void AddDefaultLists() { TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720); }

  TdxDocumentModel Model;

private:
  // Held by pointer, so a part read earlier stays valid while later calls add more; some tests
  // compare two parts.
  std::vector<std::unique_ptr<TXmlNode>> FParts;
};

TEST_F(DocxStylesWriter, StyleIdsFollowCollectionPositionsAndDeletedStylesAreLeftOut) {
  // The default style has position 0, so First, Second and Third get 1, 2 and 3.
  TdxParagraphStyle& first = AddParagraphStyle(u"First", Model.GetParagraphStyles()->DefaultItem());
  TdxParagraphStyle& second = AddParagraphStyle(u"Second", &first);
  TdxParagraphStyle& third = AddParagraphStyle(u"Third", &second);
  third.SetNextParagraphStyle(&second);
  // Deleting does not move the later styles up: Third keeps position 3 and is written as P3,
  // leaving a gap at P2.
  Model.GetParagraphStyles()->Delete(second);
  const TXmlNode& styles = Part("word/styles.xml");
  EXPECT_EQ(StyleIds(styles, "paragraph"), (std::vector<std::string>{"P0", "P1", "P3"}));
  // "Second" went; its child now hangs on "First" and names no style that is gone.
  const TXmlNode* written = Style(styles, "P3");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Find("w:name")->Attr("w:val"), "Third");
  ASSERT_NE(written->Find("w:basedOn"), nullptr);
  EXPECT_EQ(written->Find("w:basedOn")->Attr("w:val"), "P1");
  EXPECT_EQ(Style(styles, "P2"), nullptr);
  // The default style is the only one checked to carry the mark; a style added later must lack it.
  EXPECT_EQ(Style(styles, "P0")->Attr("w:default"), "1");
  EXPECT_FALSE(written->Has("w:default"));
}

TEST_F(DocxStylesWriter, AStyleWritesItsFlagsAfterItsLinks) {
  TdxParagraphStyle& style = AddParagraphStyle(u"Quote", Model.GetParagraphStyles()->DefaultItem());
  style.SetHidden(true);
  style.SetPrimary(true);
  style.SetAutoUpdateCore(true);
  const TXmlNode* written = Style(Part("word/styles.xml"), "P1");
  ASSERT_NE(written, nullptr);
  const std::vector<std::string> names = written->ChildNames();
  const std::vector<std::string> head(names.begin(), names.begin() + 5);
  // The flags were set in another order. In the file they must follow the sequence of the schema,
  // in which w:autoRedefine comes before w:hidden and w:qFormat last of these.
  EXPECT_EQ(head, (std::vector<std::string>{"w:name", "w:basedOn", "w:autoRedefine", "w:hidden", "w:qFormat"}));
  EXPECT_EQ(written->Attr("w:type"), "paragraph");
}

TEST_F(DocxStylesWriter, ATableStyleWritesItsConditionalPartsInTypeOrder) {
  TdxTableStyleCollection& styles = *Model.GetTableStyles();
  TdxTableStyle& style = *styles.GetItem(styles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model, u"Grid")));
  using C = TzaDiveDizuConditionalTableStyleFormattingType;
  // The types are set in an order different from the one expected below, so the test would fail if
  // the writer kept the order of setting.
  for (C type : {C::FirstRow, C::BottomLeftCell, C::OddRowBanding})
    style.ConditionalStyleProperties().GetStyleSafe(type).TableCellProperties().SetBackgroundColor(0xFFFFFF00);
  // The new style is the last in its collection, and table styles have the prefix T where
  // paragraph styles have P, so equal positions do not collide.
  const TXmlNode* written = Style(Part("word/styles.xml"), "T" + std::to_string(styles.Count() - 1));
  ASSERT_NE(written, nullptr);
  std::vector<std::string> types;
  for (const TXmlNode* part : written->All("w:tblStylePr")) types.push_back(part->Attr("w:type"));
  EXPECT_EQ(types, (std::vector<std::string>{"swCell", "band1Horz", "firstRow"}));
  // The model's colour has the opacity in its top byte; the file takes only the six digits after
  // it, so FFFFFF00 becomes FFFF00.
  EXPECT_EQ(written->All("w:tblStylePr")[0]->Find("w:tcPr/w:shd")->Attr("w:fill"), "FFFF00");
  EXPECT_NE(written->Child("w:tblPr"), nullptr);
}

TEST_F(DocxStylesWriter, ListsAreNumberedFromOneAndNoNumberingIsZero) {
  AddDefaultLists();
  TdxParagraphStyle& listed = AddParagraphStyle(u"Listed", Model.GetParagraphStyles()->DefaultItem());
  listed.SetNumberingListIndex(1);
  // The final return leaves a third, empty paragraph without a list, so only two w:numId elements
  // are expected in the body.
  Story().InsertPlainText(0, u"a\rb\r");
  Story().AddNumberingListToParagraph(*Story().GetParagraphs()->GetItem(0), 0, 0);
  // The second paragraph switches its style's list off.
  TdxSimpleParagraph& unlisted = *Story().GetParagraphs()->GetItem(1);
  unlisted.SetParagraphStyleIndex(Model.GetParagraphStyles()->IndexOf(&listed));
  // The value -2 says that the paragraph has no list although its style has one. It is written as
  // 0, since leaving the element out would let the style's list apply.
  unlisted.SetNumberingListIndex(-2);
  const TXmlNode& document = Part("word/document.xml");
  const std::vector<const TXmlNode*> numbers = document.All("w:numId");
  ASSERT_EQ(numbers.size(), 2u);
  // List index 0 in the model is number 1 in the file, because 0 is taken for "no list".
  EXPECT_EQ(numbers[0]->Attr("w:val"), "1");
  EXPECT_EQ(numbers[1]->Attr("w:val"), "0");
  const TXmlNode& numbering = Part("word/numbering.xml");
  EXPECT_EQ(numbering.Name, "w:numbering");
  EXPECT_EQ(numbering.Find("w:num")->Attr("w:numId"), "1");
}

TEST_F(DocxStylesWriter, AParagraphWhoseOnlyFormattingIsItsStyleKeepsIt) {
  TdxParagraphStyle& quote = AddParagraphStyle(u"Quote", Model.GetParagraphStyles()->DefaultItem());
  Story().InsertPlainText(0, u"a\rb");
  // Nothing but the style index is set here, so w:pPr must be written for the style alone.
  Story().GetParagraphs()->GetItem(0)->SetParagraphStyleIndex(Model.GetParagraphStyles()->IndexOf(&quote));
  const std::vector<const TXmlNode*> paragraphs = Part("word/document.xml").Find("w:body")->All("w:p");
  ASSERT_EQ(paragraphs.size(), 2u);
  ASSERT_NE(paragraphs[0]->Find("w:pPr/w:pStyle"), nullptr);
  EXPECT_EQ(paragraphs[0]->Find("w:pPr/w:pStyle")->Attr("w:val"), "P1");
  // A paragraph in the default style without formatting of its own gets no properties element.
  EXPECT_EQ(paragraphs[1]->Child("w:pPr"), nullptr);
}

// Auto spacing that is off is the format's own default: the document defaults leave it
// out (other readers take the attribute itself for auto spacing between list items),
// while a paragraph that switches it off over its style keeps it.
TEST_F(DocxStylesWriter, TheDocumentDefaultsWriteAutoSpacingOnlyWhenItIsOn) {
  TdxParagraphProperties& defaults = *Model.GetDefaultParagraphProperties();
  defaults.SetBeforeAutoSpacing(true);
  defaults.SetAfterAutoSpacing(false);
  Story().InsertPlainText(0, u"a");
  // The paragraph switches off what the defaults switch on. This must be written as an explicit 0,
  // or the default would win.
  Story().GetParagraphs()->GetItem(0)->SetBeforeAutoSpacing(false);
  const TXmlNode* spacing = Part("word/styles.xml").Find("w:docDefaults/w:pPrDefault/w:pPr/w:spacing");
  ASSERT_NE(spacing, nullptr);
  EXPECT_EQ(spacing->Attr("w:beforeAutospacing"), "1");
  EXPECT_FALSE(spacing->Has("w:afterAutospacing"));
  const TXmlNode* own = Part("word/document.xml").Find("w:body/w:p/w:pPr/w:spacing");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Attr("w:beforeAutospacing"), "0");
}

TEST_F(DocxStylesWriter, LevelTextsNumberTheLevelsFromOne) {
  struct TCase {
    std::u16string Model;
    std::string Written;
  };
  // The model counts levels from 0 and adds ":s", so "%1:s" becomes "%2". A text without
  // placeholders, such as the bullet, is only turned into UTF-8.
  const TCase cases[] = {{u"%0:s.%1:s.", "%1.%2."}, {u"(%2:s)", "(%3)"}, {u"\x2022", "\xE2\x80\xA2"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Written);
    EXPECT_EQ(Utf16ToUtf8(TExporterProbe::ConvertFormatString(c.Model)), c.Written);
  }
}

TEST_F(DocxStylesWriter, ALevelThatSuppressesRestartWritesRestartZero) {
  AddDefaultLists();
  TdxAbstractNumberingList& list = *Model.GetAbstractNumberingLists().GetItem(0);
  // Index 1 is the second level. It has a higher level above it, after which its numbering would
  // normally start again.
  TdxListLevelProperties& level = list.GetLevels().GetItem(1).GetListLevelProperties();
  level.SetDisplayFormatString(u"%0:s.%1:s.");
  level.SetSuppressRestart(true);
  TdxTabFormattingInfo tabs;
  tabs.Add(TdxTabInfo(1440));
  list.GetLevels().GetItem(1).GetTabs().SetTabs(tabs);
  const TXmlNode& numbering = Part("word/numbering.xml");
  const std::vector<const TXmlNode*> levels = numbering.Find("w:abstractNum")->All("w:lvl");
  ASSERT_GE(levels.size(), 2u);
  EXPECT_EQ(levels[1]->Attr("w:ilvl"), "1");
  EXPECT_EQ(levels[1]->Find("w:lvlText")->Attr("w:val"), "%1.%2.");
  // Zero means that the level does not start again after a higher one; without the element it
  // would.
  EXPECT_EQ(levels[1]->Find("w:lvlRestart")->Attr("w:val"), "0");
  EXPECT_EQ(levels[1]->ChildNames()[0], "w:start");
  // The level's tab stop stands before its indent, where the schema wants it.
  const std::vector<std::string> properties = levels[1]->Find("w:pPr")->ChildNames();
  EXPECT_EQ(properties, (std::vector<std::string>{"w:tabs", "w:ind"}));
}

TEST_F(DocxStylesWriter, SettingsWriteVariablesOnlyWhenThereAreAnyAndAlwaysTheColourMapping) {
  const TXmlNode& plain = Part("word/settings.xml");
  // The first save is made before any variable is added, so it shows the settings of a plain
  // document.
  EXPECT_EQ(plain.Child("w:docVars"), nullptr);
  EXPECT_NE(plain.Child("w:clrSchemeMapping"), nullptr);
  // The text holds a blank, a line break and something that already looks like an escape; the
  // three need different care.
  Model.Variables().Add(u"Title", TdxVariant(std::u16string(u"two words\nand _x0041_")));
  Model.Variables().Add(u"Cou\xFFFEnt", TdxVariant(std::u16string(u"1st")));  // a non-character in the name
  const TXmlNode& settings = Part("word/settings.xml");
  const std::vector<const TXmlNode*> variables = settings.All("w:docVar");
  ASSERT_EQ(variables.size(), 2u);
  // Title was added first but Count is written first. The non-character in its name is dropped
  // without an escape.
  EXPECT_EQ(variables[0]->Attr("w:name"), "Count");
  EXPECT_EQ(variables[0]->Attr("w:val"), "_x0031_st");  // a name does not start with a digit
  EXPECT_EQ(variables[1]->Attr("w:name"), "Title");
  // The underscore before "x0041_" is itself escaped as _x005F_. Otherwise a reader would decode
  // the sequence to the letter A instead of the original text.
  EXPECT_EQ(variables[1]->Attr("w:val"), "two_x0020_words_x000A_and_x0020__x005F_x0041_");
  EXPECT_EQ(settings.ChildNames().back(), "w:clrSchemeMapping");
}

TEST_F(DocxStylesWriter, XmlNameEncodingDropsWhatNoReaderCouldGetBack) {
  struct TCase {
    std::u16string Value;
    std::u16string Encoded;
  };
  // U+FFFF and a surrogate without its partner disappear, while a complete pair stays. A hyphen is
  // escaped at the start, where a name may not have it; a colon stays and a blank is escaped. The
  // second value is split into two literals because the b would otherwise be read as another hex
  // digit.
  const TCase cases[] = {{u"plain", u"plain"},
                         {u"a\xFFFF"
                          u"b\xD800",
                          u"ab"},
                         {u"\xD83D\xDE00", u"\xD83D\xDE00"},
                         {u"-x", u"_x002D_x"},
                         {u"a:b", u"a:b"}, {u"a b", u"a_x0020_b"}};
  for (const TCase& c : cases) EXPECT_EQ(TExporterProbe::EncodeXmlName(c.Value), c.Encoded);
}

TEST_F(DocxStylesWriter, AProtectedDocumentKeepsItsLegacyPassword) {
  TdxDocumentProtectionProperties& protection = Model.ProtectionProperties();
  protection.SetEnforceProtection(true);
  protection.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  // Each byte becomes two capital hex digits in the order given, and the zero byte keeps both of
  // its digits.
  protection.SetWord2003PasswordHash({0x12, 0xAB, 0x00, 0xEF});
  const TXmlNode* written = Part("word/settings.xml").Child("w:documentProtection");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Attr("w:enforcement"), "1");
  EXPECT_EQ(written->Attr("w:edit"), "readOnly");
  EXPECT_EQ(written->Attr("w:unprotectPassword"), "12AB00EF");
}

}  // namespace
}  // namespace velmo::test
