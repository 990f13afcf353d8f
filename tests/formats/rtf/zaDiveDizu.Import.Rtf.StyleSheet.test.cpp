// The style sheet, table styles and default properties as the reader builds them.
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The sheet stands before the body because RTF reads in order, and a body that uses \s5 needs the
// style already read. The returned pointer owns the model, and the lookups below return plain
// pointers into it, so a test must keep the model while it uses a style.
std::unique_ptr<TdxDocumentModel> Read(const std::string& AStyleSheet, const std::string& ABody = "x") {
  const std::string rtf = "{\\rtf1" + AStyleSheet + ABody + "}";
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  TdxRtfImporter(model.get(), nullptr).Import(&stream);
  return model;
}

// The static cast keeps a null result null, so a name that was not found comes back as nullptr and
// must be checked before it is dereferenced.
TdxParagraphStyle* ParagraphStyle(TdxDocumentModel& AModel, const TdxString& AName) {
  return static_cast<TdxParagraphStyle*>(AModel.GetParagraphStyles()->GetStyleByName(AName));
}

TdxCharacterStyle* CharacterStyle(TdxDocumentModel& AModel, const TdxString& AName) {
  return static_cast<TdxCharacterStyle*>(AModel.GetCharacterStyles()->GetStyleByName(AName));
}

TdxTableStyle* TableStyle(TdxDocumentModel& AModel, const TdxString& AName) {
  return static_cast<TdxTableStyle*>(AModel.GetTableStyles()->GetStyleByName(AName));
}

TEST(RtfStyleSheet, StyleZeroIsTheDefaultParagraphStyle) {
  // An entry without a number means style 0, so both sheets must give the same result.
  for (const char* sheet : {"{\\stylesheet{\\s0\\qc Body;}}", "{\\stylesheet{\\qc Body;}}"}) {
    SCOPED_TRACE(sheet);
    auto model = Read(sheet);
    TdxParagraphStyle& style = *model->GetParagraphStyles()->DefaultItem();
    EXPECT_EQ(style.StyleName(), u"Body");
    EXPECT_EQ(style.ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
    // A count of 1 shows that Body took over the default item and was not added beside it.
    EXPECT_EQ(model->GetParagraphStyles()->Count(), 1);
  }
}

TEST(RtfStyleSheet, ARepeatedNumberKeepsTheFirstDefinitionButTheLastNextStyle) {
  // The second \s1 group changes one thing in the first: its \snext2 replaces \snext0, so the next
  // style becomes Two. Its name and its italic are dropped.
  auto model = Read("{\\stylesheet{\\s1\\b\\snext0 First;}{\\s2 Two;}{\\s1\\i\\snext2 Second;}}");
  TdxParagraphStyle* first = ParagraphStyle(*model, u"First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ParagraphStyle(*model, u"Second"), nullptr);
  EXPECT_TRUE(first->CharacterProperties().GetUseFontBold());
  EXPECT_FALSE(first->CharacterProperties().GetUseFontItalic());
  EXPECT_EQ(first->NextParagraphStyle(), ParagraphStyle(*model, u"Two"));
}

TEST(RtfStyleSheet, NamesKeepTheirFirstAliasAndEscapedSemicolons) {
  const struct {
    const char* Sheet;
    const char16_t* Name;
  } cases[] = {
      {"{\\stylesheet{\\s1 Heading 1,h1;}}", u"Heading 1"},
      {"{\\stylesheet{\\s1 , ,Quote , q;}}", u"Quote"},
      {"{\\stylesheet{\\s1 A\\'3bB;}}", u"A;B"},
  };
  // In the third case \'3b is the hex escape for a semicolon. A plain semicolon would end the
  // name, so "A;B" shows that the escaped one is taken as text.
  for (const auto& c : cases) {
    auto model = Read(c.Sheet);
    // The two styles are the default item at index 0 and the one from the sheet at index 1. The
    // assertion also guards the GetItem(1) below.
    ASSERT_EQ(model->GetParagraphStyles()->Count(), 2) << c.Sheet;
    EXPECT_EQ(model->GetParagraphStyles()->GetItem(1)->StyleName(), c.Name) << c.Sheet;
  }
  // Blanks and commas leave the style its name.
  EXPECT_EQ(Read("{\\stylesheet{\\s0 , ;}}")->GetParagraphStyles()->DefaultItem()->StyleName(), u"Normal");
}

TEST(RtfStyleSheet, OnlyAnEarlierBaseBecomesTheParent) {
  // Orphan names style 4, which comes after it, and Self names its own number. Neither number has
  // a style yet when its group is read, so both end up without a parent.
  auto model = Read(
      "{\\stylesheet{\\s1\\b Base;}{\\s2\\sbasedon1\\b\\i Child;}{\\s3\\sbasedon4 Orphan;}{\\s4 Later;}"
      "{\\s5\\sbasedon5 Self;}}");
  TdxParagraphStyle* child = ParagraphStyle(*model, u"Child");
  EXPECT_EQ(child->Parent(), ParagraphStyle(*model, u"Base"));
  // Bold comes from the base, so only italic is the child's own.
  EXPECT_FALSE(child->CharacterProperties().GetUseFontBold());
  EXPECT_TRUE(child->CharacterProperties().GetUseFontItalic());
  EXPECT_EQ(ParagraphStyle(*model, u"Orphan")->Parent(), nullptr);
  EXPECT_EQ(ParagraphStyle(*model, u"Self")->Parent(), nullptr);
}

TEST(RtfStyleSheet, CharacterStylesReuseOnlyAnExactName) {
  // The first two names differ only in the case of one letter and must not be taken for each
  // other.
  auto model = Read("{\\stylesheet{\\*\\cs10 \\b Hyperlink;}{\\*\\cs11 \\i hyperlink;}{\\*\\cs12\\sbasedon10\\sqformat Sub;}}");
  TdxCharacterStyleCollection& styles = *model->GetCharacterStyles();
  TdxCharacterStyle* hyperlink = CharacterStyle(*model, u"Hyperlink");
  // Hyperlink is the first character style in the sheet, yet two styles stand before it in the
  // collection.
  EXPECT_EQ(styles.GetStyleIndexByName(u"Hyperlink"), 2);
  EXPECT_TRUE(hyperlink->CharacterProperties().GetFontBold());
  EXPECT_NE(CharacterStyle(*model, u"hyperlink"), nullptr);
  TdxCharacterStyle* sub = CharacterStyle(*model, u"Sub");
  EXPECT_TRUE(sub->Primary());
  // \sbasedon10 is a number from the file and has to be mapped to the model style that \cs10
  // became.
  EXPECT_EQ(sub->Parent(), hyperlink);
}

TEST(RtfStyleSheet, DefaultParagraphFontAndNormalTableKeepTheirProperties) {
  auto model = Read("{\\stylesheet{\\*\\cs10 \\b Default Paragraph Font;}{\\*\\ts11\\tsrowd\\i\\qc Normal Table;}}");
  // GetUseFontBold asks whether the style itself sets bold, so false means that the \b of the
  // group was ignored.
  EXPECT_FALSE(model->GetCharacterStyles()->DefaultItem()->CharacterProperties().GetUseFontBold());
  TdxTableStyle* normal = TableStyle(*model, u"Normal Table");
  ASSERT_NE(normal, nullptr);
  EXPECT_FALSE(normal->CharacterProperties().GetUseFontItalic());
  EXPECT_FALSE(normal->ParagraphProperties().GetUseAlignment());
}

TEST(RtfStyleSheet, TableStylesAndTheirParts) {
  // The second \ts11 group carries \tscfirstrow, so it describes the first row of Grid and is not
  // a repeated definition of style 11.
  auto model = Read(
      "{\\stylesheet{\\*\\ts11\\tsrowd\\b Grid;}{\\*\\ts11\\tsrowd\\i\\tscfirstrow Grid;}"
      "{\\*\\ts12\\tsrowd\\sbasedon11 Child Grid;}{\\*\\ts20\\tsrowd\\b\\tscfirstrow Lost;}}");
  TdxTableStyle* grid = TableStyle(*model, u"Grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->CharacterProperties().GetFontBold());
  TdxTableConditionalStyle* firstRow =
      grid->ConditionalStyleProperties().GetItem(TzaDiveDizuConditionalTableStyleFormattingType::FirstRow);
  ASSERT_NE(firstRow, nullptr);
  EXPECT_TRUE(firstRow->CharacterProperties().GetUseFontItalic());
  // The bold of the whole table is not copied into the part, which holds just what its own group
  // sets.
  EXPECT_FALSE(firstRow->CharacterProperties().GetUseFontBold());
  EXPECT_EQ(TableStyle(*model, u"Child Grid")->Parent(), grid);
  // A part of a style no earlier group defined has no effect.
  EXPECT_EQ(TableStyle(*model, u"Lost"), nullptr);
}

TEST(RtfStyleSheet, LinksAreMadeWhenTheStyleSheetEnds) {
  // The heading links to \cs10 before that style is defined. The link can be made only once both
  // exist, hence at the end of the sheet.
  auto model = Read("{\\stylesheet{\\s1\\slink10 Heading;}{\\*\\cs10\\slink1 Heading Char;}}");
  EXPECT_EQ(ParagraphStyle(*model, u"Heading")->GetLinkedStyle(), CharacterStyle(*model, u"Heading Char"));
}

TEST(RtfStyleSheet, BodyParagraphsAndRunsUseTheMappedStyles) {
  // The numbers 5 and 7 belong to the file and need not be indexes in the model, so the checks
  // compare names.
  auto model = Read("{\\stylesheet{\\s5 Quote;}{\\*\\cs7 Emphasis;}}", "\\pard\\s5 {\\cs7 x}\\par");
  auto& paragraph = *model->GetPieceTable()->GetParagraphs()->GetItem(0);
  EXPECT_EQ(paragraph.GetParagraphStyle()->StyleName(), u"Quote");
  auto* run = static_cast<TdxTextRunBase*>(model->GetPieceTable()->GetRuns()->GetItem(0));
  EXPECT_EQ(run->GetCharacterStyle()->StyleName(), u"Emphasis");
}

TEST(RtfDefaultProperties, DefaultCharacterAndParagraphProperties) {
  const struct {
    const char* Group;
    int32_t DoubleFontSize;
  } cases[] = {{"{\\*\\defchp \\b}", 20}, {"{\\*\\defchp \\fs22}", 22}};
  // Sizes count half points: \fs22 is 11 point, and a \defchp group without \fs gives 20, which is
  // 10 point.
  for (const auto& c : cases) {
    auto model = Read(c.Group);
    EXPECT_EQ(model->GetDefaultCharacterProperties()->GetDoubleFontSize(), c.DoubleFontSize) << c.Group;
  }
  EXPECT_TRUE(Read("{\\*\\defchp \\b}")->GetDefaultCharacterProperties()->GetFontBold());
  EXPECT_EQ(Read("{\\*\\defpap \\sa200}")->GetDefaultParagraphProperties()->GetSpacingAfter(), 200);
}

}  // namespace
