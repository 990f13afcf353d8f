/*
 * Checks the pieces that HTML tag handlers share: reading of attributes, colours, borders,
 * alignments and font sizes, and the input position that carries the current formatting. The
 * fixture's tests feed markup to a test importer and look at the latest tag or at the formatting
 * it left on the position. The others call static parsers directly with text, where bad input must
 * give a neutral result or leave earlier values alone. Namespace tags take an extra step: they
 * resolve only after a translation table is filled and a prefix is declared.
 */
#include "formats/html/zaDiveDizu.Import.Html.TagBase.h"

#include "HtmlTagTestSupport.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colours the text and its underline.
class TTestColourTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  // The order matters: the underline colour is set first, so the test can see that the text colour
  // set after it switches the underline colour off again.
  void ApplyTagProperties() override {
    TdxCharacterFormattingBase& formatting = Importer().Position().CharacterFormatting();
    formatting.SetUnderlineColor(0xFF00FF00);
    formatting.SetForeColor(0xFF0000FF);
  }
};

class HtmlTagBaseTest : public ::testing::Test {
protected:
  // Feeds the markup and returns the importer's current tag, the last one handled. It is
  // dereferenced unchecked, so the markup must hold a tag that has a handler.
  TdxTagBase& FeedTag(std::u16string AMarkup) {
    Importer.Feed(std::move(AMarkup));
    return *Importer.Tag();
  }

  // Declared before the importer, which is built from it, so that it is also destroyed after it.
  TdxDocumentModel Model;
  TTestHtmlImporter Importer{Model};
};

TEST_F(HtmlTagBaseTest, ReadsClassesAndIds) {
  TdxTagBase& tag = FeedTag(u"<b class=\"a  b\" class=c id=MiXed>");
  // The two blanks between a and b don't produce an empty class, and c from the repeated attribute
  // is left out. The ID comes back in upper case.
  EXPECT_EQ(tag.Classes(), (std::vector<std::u16string>{u"a", u"b"}));
  EXPECT_EQ(tag.Id(), u"MIXED");
  // Only the first of two equal names counts.
  const TdxAttributeList& attributes = tag.GetTag()->Attributes();
  // The repeated attribute keeps its place in the list and loses its name, so the ID stays at
  // index 2.
  EXPECT_EQ(attributes[0].Name(), u"CLASS");
  EXPECT_EQ(attributes[1].Name(), u"");
  EXPECT_EQ(attributes[2].Name(), u"ID");
}

// The reference is resolved as well as the case changed: a&amp;b reads as A&B.
TEST_F(HtmlTagBaseTest, DecodesAttributeValues) {
  EXPECT_EQ(FeedTag(u"<b id=a&amp;b>").Id(), u"A&B");
}

TEST_F(HtmlTagBaseTest, SnapshotsTheFormattingItApplied) {
  EXPECT_TRUE(FeedTag(u"<b>").CharacterFormatting().GetFontBold());
}

TEST_F(HtmlTagBaseTest, ATextColourClearsTheUnderlineColour) {
  // Replaces the handler for this importer before any markup is fed, as the handler is looked up
  // while feeding.
  Importer.Handlers[TdxHtmlTagNameID::Font] = &CreateTagHandler<TTestColourTag>;
  Importer.Feed(u"<font>");
  const TdxCharacterFormattingBase& formatting = Importer.Position().CharacterFormatting();
  EXPECT_TRUE(formatting.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseForeColor));
  EXPECT_FALSE(formatting.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseUnderlineColor));
}

TEST_F(HtmlTagBaseTest, ResolvesDeclaredNamespaceTags) {
  // Maps a namespace address to its tags. The call is static and takes no importer, so on its own
  // it declares no prefix: the first check below still fails.
  TdxNamespaceTag::PopulateNamespaceTranslatorTable(
      u"urn:test:office", {{u"P", {TdxHtmlTagNameID::Paragraph, &CreateTagHandler<TTestParagraphTag>}}});
  EXPECT_FALSE(TdxNamespaceTag::NamespaceContains(Importer, u"<o:p>"));
  // Declares the prefix by linking it to the address, with the key in upper case. After this both
  // spellings of the tag resolve.
  Importer.HtmlNamespaces()[u"O"] = u"urn:test:office";
  EXPECT_TRUE(TdxNamespaceTag::NamespaceContains(Importer, u"<o:p>"));
  EXPECT_TRUE(TdxNamespaceTag::NamespaceContains(Importer, u"<O:P>"));
  // The lookup takes a bare tag; one with an attribute doesn't match, nor does a name the address
  // has no entry for.
  EXPECT_FALSE(TdxNamespaceTag::NamespaceContains(Importer, u"<o:p class=x>"));
  EXPECT_FALSE(TdxNamespaceTag::NamespaceContains(Importer, u"<o:q>"));

  Importer.Feed(u"<b>one<o:p>two");
  EXPECT_EQ(Importer.Tag()->Name(), TdxHtmlTagNameID::Paragraph);
  // One paragraph more than in the next test, where the prefix is undeclared and the same kind of
  // markup gives 2.
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphs()->GetCount(), 3);
}

TEST_F(HtmlTagBaseTest, UndeclaredNamespaceTagsAreIgnored) {
  Importer.Feed(u"<b>one<v:p>two");
  EXPECT_EQ(Importer.Tag()->Name(), TdxHtmlTagNameID::Bold);
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphs()->GetCount(), 2);
}

// Results are alpha, red, green, blue from the top byte down, and 0 stands for text that can't be
// read. In the three digit form each digit is doubled, so #abc gives AABBCC. Six digits work
// without the number sign, five don't, and rgb() needs three plain numbers, not percentages.
TEST(HtmlTagColours, ReadsColourTexts) {
  struct TCase {
    std::u16string Text;
    TdxAlphaColor Expected;
  };
  const std::vector<TCase> cases{
      {u"#abc", 0xFFAABBCC},     {u"#A0B1C2", 0xFFA0B1C2}, {u"ff0000", 0xFFFF0000}, {u"red", 0xFFFF0000},
      {u"RGB(1, 2,3)", 0xFF010203}, {u"rgb(10%,0,0)", 0},   {u"rgb(1,2)", 0},        {u"nosuchcolour", 0},
      {u"#ff000", 0},            {u"#00zz00", 0},          {u"", 0},
  };
  for (const TCase& item : cases)
    EXPECT_EQ(TdxTagBase::GetColorValue(item.Text), item.Expected) << std::string(item.Text.begin(), item.Text.end());
}

// Follows the CSS shorthand for one to four values. The numbers come from 15 model units per pixel
// and 20 per point, so 3 gives 45 and 2pt gives 40.
TEST(HtmlTagBorders, ReadsWidthsStylesAndColours) {
  TdxDocumentModel model;
  const IdxDocumentModelUnitConverter& converter = model.UnitConverter();
  const auto width = [&converter](std::u16string_view AText) {
    const TdxWidthUnitInfo info = TdxTagBase::ImportBorderWidthCore(converter, AText);
    return std::pair(info.GetType(), info.GetValue());
  };
  using W = TdxWidthUnitType;
  EXPECT_EQ(width(u"thin"), std::pair(W::ModelUnits, 30));  // 2 px
  EXPECT_EQ(width(u"medium"), std::pair(W::ModelUnits, 60));
  EXPECT_EQ(width(u"thick"), std::pair(W::ModelUnits, 90));
  EXPECT_EQ(width(u"3"), std::pair(W::ModelUnits, 45));
  EXPECT_EQ(width(u"2pt"), std::pair(W::ModelUnits, 40));
  EXPECT_EQ(width(u"50%"), std::pair(W::FiftiethsOfPercent, 2500));
  EXPECT_EQ(width(u"wide"), std::pair(W::Nil, 0));

  TdxHtmlBordersProperties borders;
  // Of two values the first goes to top and bottom, the second to left and right. The double blank
  // between them must not count as a value.
  TdxTagBase::ImportBordersWidths(converter, u"thin  medium", borders);
  EXPECT_EQ(borders.TopBorder().Width(), 30);
  EXPECT_EQ(borders.BottomBorder().Width(), 30);
  EXPECT_EQ(borders.LeftBorder().Width(), 60);
  EXPECT_EQ(borders.RightBorder().Width(), 60);

  // A style that isn't known leaves the line style unset.
  TdxTagBase::ImportBordersLineStyles(converter, u"groove", borders);
  EXPECT_FALSE(borders.TopBorder().UseLineStyle());
  // Of three values the middle one serves both sides.
  TdxTagBase::ImportBordersLineStyles(converter, u"solid dotted double", borders);
  EXPECT_EQ(borders.TopBorder().LineStyle(), TdxBorderLineStyle::Single);
  EXPECT_EQ(borders.LeftBorder().LineStyle(), TdxBorderLineStyle::Dotted);
  EXPECT_EQ(borders.RightBorder().LineStyle(), TdxBorderLineStyle::Dotted);
  EXPECT_EQ(borders.BottomBorder().LineStyle(), TdxBorderLineStyle::Double);

  // Four values run clockwise from the top: top, right, bottom, left.
  TdxTagBase::ImportBordersColors(converter, u"red blue green yellow", borders);
  EXPECT_EQ(borders.TopBorder().Color(), 0xFFFF0000);
  EXPECT_EQ(borders.RightBorder().Color(), 0xFF0000FF);
  EXPECT_EQ(borders.BottomBorder().Color(), 0xFF008000);
  EXPECT_EQ(borders.LeftBorder().Color(), 0xFFFFFF00);
  // Five values are too many, so the borders keep the colours set above.
  TdxTagBase::ImportBordersColors(converter, u"a b c d e", borders);
  EXPECT_EQ(borders.TopBorder().Color(), 0xFFFF0000);

  using S = TdxBorderLineStyle;
  // The second argument is the result for a text the table doesn't know, as with groove.
  EXPECT_EQ(TdxBorderLineStyleTable::GetEnumValue(u"SOLID", S::ThreeDEmboss), S::Single);
  EXPECT_EQ(TdxBorderLineStyleTable::GetEnumValue(u"none", S::ThreeDEmboss), S::Nil);
  EXPECT_EQ(TdxBorderLineStyleTable::GetEnumValue(u"groove", S::ThreeDEmboss), S::ThreeDEmboss);
  EXPECT_EQ(TdxBorderLineStyleTable::GetStringValue(S::Inset, S::Single), u"inset");
  // In the other direction the second argument is a style whose text is used instead. Thick has no
  // text of its own, so it borrows solid; with Thick as the fallback too, the result is empty.
  EXPECT_EQ(TdxBorderLineStyleTable::GetStringValue(S::Thick, S::Single), u"solid");
  EXPECT_EQ(TdxBorderLineStyleTable::GetStringValue(S::Thick, S::Thick), u"");
}

// The paragraph and row readers return false for a word they don't know, so callers can tell that
// apart from a real value. The vertical reader has no such signal and gives Top for baseline. In
// the media list empty entries are skipped and the digit of 3d is dropped.
TEST(HtmlTagAlignments, ReadsAlignmentsAndMedia) {
  TzaDiveDizuParagraphAlignment paragraph{};
  EXPECT_TRUE(TdxTagBase::ReadParagraphAlignment(u"CENTER", paragraph));
  EXPECT_EQ(paragraph, TzaDiveDizuParagraphAlignment::Center);
  EXPECT_FALSE(TdxTagBase::ReadParagraphAlignment(u"middle", paragraph));
  EXPECT_EQ(TdxTagBase::ReadVerticalAlignment(u"Middle"), TdxVerticalAlignment::Center);
  EXPECT_EQ(TdxTagBase::ReadVerticalAlignment(u"bottom"), TdxVerticalAlignment::Bottom);
  EXPECT_EQ(TdxTagBase::ReadVerticalAlignment(u"baseline"), TdxVerticalAlignment::Top);
  TzaDiveDizuTableRowAlignment row{};
  EXPECT_TRUE(TdxTagBase::ImportAlignment(u"justify", row));
  EXPECT_EQ(row, TzaDiveDizuTableRowAlignment::Distribute);
  EXPECT_FALSE(TdxTagBase::ImportAlignment(u"top", row));
  EXPECT_EQ(TdxTagBase::ParseMediaAttribute(u"screen, print,,3d"),
            (std::vector<std::u16string>{u"screen", u"print", u"d"}));
}

// Sizes run from 1 to 7, and an index outside is moved to the nearest end: 0 reads as 1 and 9 as
// 7. The double values are half points, so 7.5 points give 15.
TEST(HtmlFontSize, StepsThroughTheSevenSizes) {
  EXPECT_EQ(TdxHtmlFontSize::GetFontSize(1), 7.5);
  EXPECT_EQ(TdxHtmlFontSize::GetDoubleFontSize(1), 15);
  EXPECT_EQ(TdxHtmlFontSize::GetDoubleFontSize(4), 27);
  EXPECT_EQ(TdxHtmlFontSize::GetFontSize(0), 7.5);
  EXPECT_EQ(TdxHtmlFontSize::GetFontSize(9), 36);

  TdxHtmlFontSize size;
  EXPECT_EQ(size.Index(), 3);
  // These calls also move the index. From 3 two steps lead to 5, the third returns 24 points at 6
  // and the fourth 72 half points at 7, where further steps stay.
  size.GetLargerDoubleFontSize();
  size.GetLargerDoubleFontSize();
  EXPECT_EQ(size.GetLargerFontSize(), 24);
  EXPECT_EQ(size.Index(), 6);
  EXPECT_EQ(size.GetLargerDoubleFontSize(), 72);
  EXPECT_EQ(size.GetLargerFontSize(), 36);
  EXPECT_EQ(size.Index(), 7);
  // Six steps would do from 7 to 1; the other two show that it stops there.
  for (int i = 0; i < 8; ++i) size.GetSmallerDoubleFontSize();
  EXPECT_EQ(size.Index(), 1);
}

TEST(HtmlInputPosition, StartsAndCopiesAsTheReaderNeeds) {
  TdxDocumentModel model;
  model.GetPieceTable()->InsertText(0, u"abc");
  TdxHtmlInputPosition position(model.GetPieceTable());
  EXPECT_EQ(position.CharacterFormatting().GetFontName(), u"Times New Roman");
  EXPECT_EQ(position.CharacterFormatting().GetDoubleFontSize(), 24);
  // The default font is filled in but not marked as used, so it doesn't count as formatting the
  // markup asked for.
  EXPECT_FALSE(position.CharacterFormatting().Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName));
  EXPECT_EQ(position.LevelIndex(), -1);
  EXPECT_EQ(position.TableCellRowSpan(), 1);
  EXPECT_THROW(position.SetTableCellRowSpan(-1), EPlatformArgument);
  // A level out of range is ignored without an error and the old one stays, whereas a negative row
  // span throws.
  position.SetLevelIndex(9);
  EXPECT_EQ(position.LevelIndex(), -1);

  TdxHtmlInputPosition other(model.GetPieceTable());
  other.SetLogPosition(2);
  other.SetLevelIndex(4);
  other.SetNextTableRowHeight(300);
  other.CharacterFormatting().SetFontBold(true);
  other.ParagraphFormatting().SetLeftIndent(720);
  // Copies the list level and the character and paragraph formatting. The log position and the
  // next row's height stay the target's own, which the zeros below show.
  position.CopyFrom(other);
  EXPECT_EQ(position.LogPosition(), 0);
  EXPECT_EQ(position.NextTableRowHeight(), 0);
  EXPECT_EQ(position.LevelIndex(), 4);
  EXPECT_TRUE(position.CharacterFormatting().GetFontBold());
  EXPECT_EQ(position.ParagraphFormatting().GetLeftIndent(), 720);
}

}  // namespace
