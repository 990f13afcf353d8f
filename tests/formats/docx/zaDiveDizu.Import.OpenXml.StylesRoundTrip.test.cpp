// Styles and lists read from a package, written by our DOCX writer and read back come
// back the same; both models are compared through one description of their styles and
// lists. LibreOffice, given what our writer wrote, writes a DOCX that keeps them too.
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/OpenXmlStylesTestSupport.h"

#include "model/TestStoryLookup.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// A missing style becomes a dash, so absent links can be described without a null check at each
// caller.
std::string NameOf(const TdxStyleBase* AStyle) { return AStyle ? Utf16ToUtf8(AStyle->StyleName()) : "-"; }

// Writes only what the object sets itself, as told by the use flags. That keeps unset apart from
// set to off: unset bold leaves no text, bold turned off gives " not-bold". Each part starts with
// a space, so results can be appended to one another directly.
std::string CharacterText(const TdxCharacterProperties& AProperties) {
  std::string result;
  if (AProperties.GetUseFontBold()) result += AProperties.GetFontBold() ? " bold" : " not-bold";
  if (AProperties.GetUseFontItalic()) result += AProperties.GetFontItalic() ? " italic" : " not-italic";
  if (AProperties.GetUseDoubleFontSize()) result += " size " + std::to_string(AProperties.GetDoubleFontSize());
  return result;
}

std::string ParagraphText(const TdxParagraphProperties& AProperties) {
  std::string result;
  // The enumeration is written as its number, which is enough for comparing two models within one
  // run.
  if (AProperties.GetUseAlignment()) result += " align " + std::to_string(static_cast<int>(AProperties.GetAlignment()));
  if (AProperties.GetUseLeftIndent()) result += " left " + std::to_string(AProperties.GetLeftIndent());
  return result;
}

// Sets out one list level in brackets, with the number format as a number and the character and
// paragraph text added at the end. It takes the level interface, so abstract levels and the
// override levels of a numbering list are described alike.
std::string LevelText(const IdxListLevel& ALevel) {
  const TdxListLevelProperties& values = ALevel.GetListLevelProperties();
  return " [" + Utf16ToUtf8(values.GetDisplayFormatString()) + " fmt " +
         std::to_string(static_cast<int>(values.GetFormat())) + " start " + std::to_string(values.GetStart()) +
         " restart " + std::to_string(values.GetRelativeRestartLevel()) + CharacterText(ALevel.GetCharacterProperties()) +
         ParagraphText(ALevel.GetParagraphProperties()) + "]";
}

// Gives one line per style, in collection order and marked P, C or T. Because the order goes into
// the text, two models with the same styles in a different order do not compare equal.
std::string StylesText(const TdxDocumentModel& AModel) {
  std::string result;
  const TdxParagraphStyleCollection& paragraphs = *AModel.GetParagraphStyles();
  for (int32_t i = 0; i < paragraphs.Count(); ++i) {
    const TdxParagraphStyle& style = *paragraphs.GetItem(i);
    // Links are written as names and not as indexes or file ids, so the text does not depend on
    // how the writer chooses its ids. For the heading of the sample the line begins "P Heading Big
    // base Normal next Normal link Heading Big Char".
    result += "\nP " + NameOf(&style) + " base " + NameOf(style.Parent()) + " next " +
              NameOf(style.NextParagraphStyle()) + " link " + NameOf(style.GetLinkedStyle()) + " list " +
              std::to_string(style.GetOwnNumberingListIndex()) + "/" + std::to_string(style.GetOwnListLevelIndex()) +
              CharacterText(style.CharacterProperties()) + ParagraphText(style.ParagraphProperties());
  }
  const TdxCharacterStyleCollection& characters = *AModel.GetCharacterStyles();
  for (int32_t i = 0; i < characters.Count(); ++i) {
    const TdxCharacterStyle& style = *characters.GetItem(i);
    result += "\nC " + NameOf(&style) + " base " + NameOf(style.Parent()) + " link " + NameOf(style.GetLinkedStyle()) +
              CharacterText(style.CharacterProperties());
  }
  const TdxTableStyleCollection& tables = *AModel.GetTableStyles();
  for (int32_t i = 0; i < tables.Count(); ++i) {
    // Not const, unlike the styles above, because the table property accessors are called on it.
    TdxTableStyle& style = *tables.GetItem(i);
    result += "\nT " + NameOf(&style) + " base " + NameOf(style.Parent()) + CharacterText(style.CharacterProperties());
    // The left margin is read only where the style has table properties and that margin is set, so
    // both an absent block and an unset margin leave no text.
    if (style.HasTableProperties() && style.TableProperties().GetUseLeftMargin())
      result += " cell left " + std::to_string(style.TableProperties().CellMargins().Left().GetValue());
    // Only three conditional types are looked at; the sample uses the first row and the odd row
    // banding. A type the style does not define gives null and is passed over.
    if (const TdxTableConditionalStyleProperties* parts = style.ConditionalStylePropertiesIfAny())
      for (auto type : {TdxConditionalType::FirstRow, TdxConditionalType::LastRow, TdxConditionalType::OddRowBanding})
        if (TdxTableConditionalStyle* part = parts->GetItem(type))
          result += " part " + std::to_string(static_cast<int>(type)) + CharacterText(part->CharacterProperties());
  }
  return result;
}

// Lists are told apart by their index in the model, not by the ids in the file. The writer may
// therefore number them differently, as long as their order and contents stay the same.
std::string ListsText(const TdxDocumentModel& AModel) {
  std::string result;
  const TdxAbstractNumberingListCollection& abstractLists = AModel.GetAbstractNumberingLists();
  for (int32_t i = 0; i < abstractLists.Count(); ++i) {
    const TdxAbstractNumberingList& list = *abstractLists.GetItem(i);
    result += "\nA " + std::to_string(i) + (TdxNumberingListHelper::IsHybridList(list) ? " hybrid" : " multilevel");
    // Goes over each level the model holds for the list, so a change in a level that the file
    // leaves undefined would show too.
    for (int32_t k = 0; k < list.GetLevels().Count(); ++k) result += LevelText(list.GetLevels().GetItem(k));
  }
  const TdxNumberingListCollection& lists = AModel.GetNumberingLists();
  for (int32_t i = 0; i < lists.Count(); ++i) {
    const TdxNumberingList& list = *lists.GetItem(i);
    result += "\nN " + std::to_string(i) + " of " + std::to_string(list.AbstractNumberingListIndex());
    for (int32_t k = 0; k < list.GetLevels().Count(); ++k) {
      const IdxOverrideListLevel& level = list.GetLevels().GetItem(k);
      // The cast finds the levels that carry a definition of their own. Other levels add nothing
      // here, as the abstract list's line already describes its levels.
      if (dynamic_cast<const TdxOverrideListLevel*>(&level)) result += " level " + std::to_string(k) + LevelText(level);
      // Stands apart from the check above, since a level can have a new start without a definition
      // of its own. Level 0 of numbering 4 is such a case and gives " restart 0 at 5".
      if (level.GetOverrideStart()) result += " restart " + std::to_string(k) + " at " + std::to_string(level.GetNewStart());
    }
  }
  return result;
}

std::string ParagraphsText(const TStyledDocument& ADocument) {
  std::string result;
  const int32_t count = ADocument.Model.GetPieceTable()->GetParagraphs()->GetCount();
  for (int32_t i = 0; i < count; ++i) {
    const TdxParagraph& paragraph = ADocument.Paragraph(i);
    // Uses the paragraph's own list index, so numbering set on the paragraph is not mixed up with
    // numbering that comes from its style, as in the ListItem paragraph.
    result += "\n" + NameOf(paragraph.GetParagraphStyle()) + " list " +
              std::to_string(paragraph.GetOwnNumberingListIndex()) + "/" + std::to_string(paragraph.GetListLevelIndex());
  }
  return result;
}

// Joins everything into one string, so a single comparison covers styles, lists and paragraphs,
// and a failure prints both texts.
std::string Description(const TStyledDocument& ADocument) {
  return StylesText(ADocument.Model) + ListsText(ADocument.Model) + ParagraphsText(ADocument);
}

// Apart from Normal, Strong's neighbours and the rest have ids that differ from their names, such
// as Heading and "Heading Big", so code that confuses the two is caught. HeadingChar has no run
// properties of its own; whatever it shows after loading comes from its linked paragraph style.
constexpr char Styles[] =
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
    "<w:rPr><w:sz w:val=\"22\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading\"><w:name w:val=\"Heading Big\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:next w:val=\"Normal\"/><w:link w:val=\"HeadingChar\"/><w:qFormat/>"
    "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"HeadingChar\"><w:name w:val=\"Heading Big Char\"/>"
    "<w:link w:val=\"Heading\"/></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:name w:val=\"Strong Words\"/><w:rPr><w:b/><w:i/></w:rPr>"
    "</w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"ListItem\"><w:name w:val=\"List Item\"/>"
    "<w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"2\"/></w:numPr></w:pPr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"Grid\"><w:name w:val=\"Grid Table\"/>"
    "<w:tblPr><w:tblCellMar><w:left w:w=\"100\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:rPr><w:i/></w:rPr>"
    "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr></w:tblStylePr>"
    "<w:tblStylePr w:type=\"band1Horz\"><w:rPr><w:sz w:val=\"18\"/></w:rPr></w:tblStylePr></w:style>";

// Three abstract lists serve four numberings, and numberings 3 and 4 share abstract list 2.
// Numbering 4 overrides level 0 with just a new start of 5 and level 1 with a whole new
// definition, which are the two cases ListsText tells apart. The abstract lists stand before the
// numberings, as the format's element order demands.
constexpr char Numbering[] =
    "<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType w:val=\"hybridMultilevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\xE2\x80\xA2\"/>"
    "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr><w:rPr><w:rFonts w:ascii=\"Symbol\"/></w:rPr></w:lvl>"
    "</w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"1\"><w:multiLevelType w:val=\"hybridMultilevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"3\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1)\"/></w:lvl>"
    "</w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"2\"><w:multiLevelType w:val=\"multilevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%1.%2.\"/>"
    "<w:lvlRestart w:val=\"1\"/></w:lvl>"
    "<w:lvl w:ilvl=\"2\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerRoman\"/><w:lvlText w:val=\"%1.%2.%3\"/></w:lvl>"
    "</w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"2\"/></w:num>"
    "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"2\"/>"
    "<w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"5\"/></w:lvlOverride>"
    "<w:lvlOverride w:ilvl=\"1\"><w:lvl w:ilvl=\"1\"><w:start w:val=\"2\"/><w:numFmt w:val=\"upperLetter\"/>"
    "<w:lvlText w:val=\"(%2)\"/></w:lvl></w:lvlOverride></w:num>";

// Sets the numbering directly on the paragraph, beside its style. ANumId is the id from the
// numbering part, 1 to 4 in the sample, and ALevel counts from 0. The text is not escaped.
std::string NumberedParagraph(std::string_view AStyle, int32_t ANumId, int32_t ALevel, std::string_view AText) {
  return "<w:p><w:pPr><w:pStyle w:val=\"" + std::string(AStyle) + "\"/><w:numPr><w:ilvl w:val=\"" +
         std::to_string(ALevel) + "\"/><w:numId w:val=\"" + std::to_string(ANumId) + "\"/></w:numPr></w:pPr><w:r><w:t>" +
         std::string(AText) + "</w:t></w:r></w:p>";
}

// The interop test finds paragraphs by how their text begins, and "one" also begins "one a" and
// "one a i". The shortest therefore has to come first; a new paragraph must not start with a text
// already searched for unless it follows it.
const std::string Body = "<w:p><w:pPr><w:pStyle w:val=\"Heading\"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>" +
                         NumberedParagraph("Normal", 1, 0, "bullet") + NumberedParagraph("Normal", 2, 0, "number") +
                         NumberedParagraph("Normal", 3, 0, "one") + NumberedParagraph("Normal", 3, 1, "one a") +
                         NumberedParagraph("Normal", 3, 2, "one a i") + NumberedParagraph("Normal", 4, 1, "again") +
                         "<w:p><w:pPr><w:pStyle w:val=\"ListItem\"/></w:pPr><w:r><w:t>item</w:t></w:r></w:p>" +
                         "<w:p><w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>strong</w:t></w:r></w:p>";

// The paragraph whose text starts with AText; the test fails without one.
const TdxParagraph& ParagraphStarting(const TStyledDocument& ADocument, std::u16string_view AText) {
  // The leading colons are needed: the function of the same name in this namespace hides the
  // global one that does the search.
  const TdxParagraph* paragraph = ::ParagraphStarting(*ADocument.Model.GetPieceTable(), AText);
  // Records the failure and goes on, since the fatal assertions return without a value and cannot
  // be used in a function that returns a reference.
  if (!paragraph) ADD_FAILURE() << "no paragraph starts with " << Utf16ToUtf8(TdxString(AText));
  // Falling back to the first paragraph gives the caller a valid reference, so the rest of the
  // test can run on. It needs a document with at least one paragraph.
  return paragraph ? *paragraph : ADocument.Paragraph(0);
}

// Follows the paragraph's list index to its numbering list and from there to its level. The
// paragraph must be in a list, so callers first assert that the index is not negative.
const TdxListLevelProperties& ListLevelOf(const TStyledDocument& ADocument, const TdxParagraph& AParagraph) {
  const TdxNumberingList& list = *ADocument.Model.GetNumberingLists().GetItem(AParagraph.GetNumberingListIndex());
  return list.GetLevels().GetItem(AParagraph.GetListLevelIndex()).GetListLevelProperties();
}

}  // namespace

TEST(OpenXmlStylesRoundTrip, StylesAndListsComeBackFromTheWriterEqual) {
  TStyledDocument read(StyledPackage(Styles, Numbering, Body));
  // Described before anything is saved, so the text reflects only what the reader made of the
  // package.
  const std::string described = Description(read);
  // The reader took what the test wrote.
  EXPECT_NE(described.find("P Heading Big base Normal next Normal link Heading Big Char"), std::string::npos) << described;
  // The sample gives this character style no formatting; bold and size 32 show that it took them
  // over from the linked heading.
  EXPECT_NE(described.find("C Heading Big Char base - link Heading Big bold size 32"), std::string::npos) << described;
  // This is the start of 5 that numbering 4 sets for level 0.
  EXPECT_NE(described.find("restart 0 at 5"), std::string::npos) << described;
  // Number 11 is the first row here: it is the part that the sample makes bold, while the banded
  // rows get only a size.
  EXPECT_NE(described.find("part 11 bold"), std::string::npos) << described;
  EXPECT_NE(described.find("cell left " + std::to_string(read.Model.UnitConverter().TwipsToModelUnits(100))),
            std::string::npos)
      << described;

  TStyledDocument written(SaveDocx(read.Model));
  SaveCheckedDocx(read.Model);
  // The checks above keep this from passing on two equally empty descriptions.
  EXPECT_EQ(Description(written), described);
}

TEST(OpenXmlStylesInterop, LibreOfficesDocxKeepsTheStylesAndLists) {
  // The conversion needs an installed office program, so its absence skips the test and does not
  // fail it.
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TStyledDocument built(StyledPackage(Styles, Numbering, Body));
  const std::vector<uint8_t> ours = SaveDocx(built.Model);
  // The converter gets a view into the bytes of ours, not a copy, so that vector has to stay alive
  // and unchanged during the call.
  const std::vector<uint8_t> theirs =
      TOfficeConversion().Convert("built.docx", std::string_view(reinterpret_cast<const char*>(ours.data()), ours.size()),
                                  "docx");
  // Without output there is nothing to load, so the test stops here.
  ASSERT_FALSE(theirs.empty());
  TStyledDocument document(theirs);

  // From here on selected facts are checked one by one, not the full description as in the round
  // trip: style names, some formatting and how the paragraphs are numbered.
  const TdxParagraph& title = ParagraphStarting(document, u"Title");
  ASSERT_NE(title.GetParagraphStyle(), nullptr);
  EXPECT_EQ(title.GetParagraphStyle()->StyleName(), u"Heading Big");
  EXPECT_TRUE(title.GetParagraphStyle()->CharacterProperties().GetFontBold());
  EXPECT_EQ(title.GetParagraphStyle()->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_GE(document.CharacterStyles().GetStyleIndexByName(u"Strong Words"), 0);

  const TdxParagraph& bullet = ParagraphStarting(document, u"bullet");
  // Fatal, because ListLevelOf uses the index to fetch the list.
  ASSERT_GE(bullet.GetNumberingListIndex(), 0);
  EXPECT_EQ(ListLevelOf(document, bullet).GetFormat(), TzaDiveDizuNumberingFormat::Bullet);
  const TdxParagraph& number = ParagraphStarting(document, u"number");
  ASSERT_GE(number.GetNumberingListIndex(), 0);
  // The start of 3 comes from abstract list 1, which numbering 2 refers to.
  EXPECT_EQ(ListLevelOf(document, number).GetStart(), 3);
  // Placeholders count from 1 in the file and from 0 in the model, so "%1)" is read as "%0:s)".
  EXPECT_EQ(ListLevelOf(document, number).GetDisplayFormatString(), u"%0:s)");

  const TdxParagraph& one = ParagraphStarting(document, u"one");
  const TdxParagraph& oneA = ParagraphStarting(document, u"one a");
  const TdxParagraph& oneAI = ParagraphStarting(document, u"one a i");
  ASSERT_GE(one.GetNumberingListIndex(), 0);
  // Sharing one list index is what makes the three paragraphs levels of a single running list;
  // equal formats in separate lists would not do.
  EXPECT_EQ(oneA.GetNumberingListIndex(), one.GetNumberingListIndex());
  EXPECT_EQ(oneAI.GetNumberingListIndex(), one.GetNumberingListIndex());
  EXPECT_EQ(oneA.GetListLevelIndex(), 1);
  EXPECT_EQ(oneAI.GetListLevelIndex(), 2);
  EXPECT_EQ(ListLevelOf(document, oneA).GetFormat(), TzaDiveDizuNumberingFormat::LowerLetter);
  // The third level shows the numbers of all three levels: "%1.%2.%3" in the file.
  EXPECT_EQ(ListLevelOf(document, oneAI).GetDisplayFormatString(), u"%0:s.%1:s.%2:s");
  // Numbering 4 is built on the same abstract list as numbering 3 but is a list of its own, so the
  // two must not be merged.
  EXPECT_NE(ParagraphStarting(document, u"again").GetNumberingListIndex(), one.GetNumberingListIndex());
}
