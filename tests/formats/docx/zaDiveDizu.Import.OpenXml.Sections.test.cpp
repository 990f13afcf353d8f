/*
 * Checks that w:sectPr fills the settings of the right section, and that sections survive being
 * written and read again. The first half imports small body fragments and compares page, margin,
 * column, numbering and note settings with expected values, turning twips into model units first.
 * The second half builds a model in code, saves it, checks the package, loads it into a second
 * model and compares the two section by section. Headers, footers and notes have stories of their
 * own, so their text is compared apart from the settings.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Sections.h"

#include "formats/docx/OpenXmlDocumentTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::MessageOf;
using velmo::test::TDocumentReader;

// One paragraph, then the last section's properties holding AProperties.
struct TSectionReader : TDocumentReader {
  // The import runs in the constructor, so a test can look at the section straight away. A test
  // that expects the load to fail uses TDocumentReader itself and calls Read where it can catch
  // the error.
  explicit TSectionReader(std::string_view AProperties) {
    Read("<w:p><w:r><w:t>a</w:t></w:r></w:p><w:sectPr>" + std::string(AProperties) + "</w:sectPr>");
  }
  // Index 0 is the section that AProperties describe, as the fragment holds no earlier w:sectPr.
  TdxSection& Section(int32_t AIndex = 0) const { return *Model.GetSections()->GetItem(AIndex); }
};

TEST(OpenXmlSections, EachSectionPropertiesDescribeTheirOwnSection) {
  TDocumentReader reader;
  // A w:sectPr in a paragraph's properties ends its section with that paragraph, while the one at
  // the end of the body describes the last section. Different sizes and start types show whether
  // the two get swapped.
  reader.Read(
      "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:type w:val=\"continuous\"/></w:sectPr></w:pPr>"
      "<w:r><w:t>one</w:t></w:r></w:p>"
      "<w:p><w:r><w:t>two</w:t></w:r></w:p>"
      "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/><w:type w:val=\"evenPage\"/></w:sectPr>");
  ASSERT_EQ(reader.Model.GetSections()->GetCount(), 2);
  // The # stands where the first section ends and the | where the last paragraph does.
  EXPECT_EQ(reader.Text(), u"one#two|");
  const TdxSection& first = *reader.Model.GetSections()->GetItem(0);
  const TdxSection& second = *reader.Model.GetSections()->GetItem(1);
  EXPECT_EQ(first.Page().GetWidth(), reader.Twips(11906));
  EXPECT_EQ(first.Page().GetPaperKind(), TzaDiveDizuPaperKind::A4);
  EXPECT_FALSE(first.Page().GetLandscape());
  EXPECT_EQ(first.GeneralSettings().GetStartType(), TzaDiveDizuSectionStartType::Continuous);
  EXPECT_EQ(second.Page().GetWidth(), reader.Twips(16838));
  // 16838 by 11906 is A4 with its sides exchanged, so the paper kind must be found for landscape
  // pages too.
  EXPECT_EQ(second.Page().GetPaperKind(), TzaDiveDizuPaperKind::A4);
  EXPECT_TRUE(second.Page().GetLandscape());
  EXPECT_EQ(second.GeneralSettings().GetStartType(), TzaDiveDizuSectionStartType::EvenPage);
}

TEST(OpenXmlSections, InsideATableSectionPropertiesGoToTheCurrentSection) {
  TDocumentReader reader;
  reader.Read(
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc>"
      "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:pPr>"
      "<w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>");
  // A section can't end inside a cell, so the paragraph's w:sectPr splits nothing. The body has no
  // w:sectPr of its own, so the width of 11906 can only have come from the one in the cell.
  EXPECT_EQ(reader.Model.GetSections()->GetCount(), 1);
  EXPECT_EQ(reader.Model.GetPieceTable()->GetTables().GetCount(), 1);
  EXPECT_EQ(reader.Model.GetSections()->First()->Page().GetWidth(), reader.Twips(11906));
}

TEST(OpenXmlSections, PageSizeAndPaperKindCompleteEachOther) {
  // The size comes from the same calculator for the cases that give only a paper code, so they
  // don't depend on how A4 is rounded to twips.
  const TdxSize A4 = TdxPaperSizeCalculator::CalculatePaperSize(TzaDiveDizuPaperKind::A4);
  // A size without a code is looked up as a paper kind, and a code without a size supplies the
  // size, with the sides exchanged for landscape. With neither, or with an unknown code, the page
  // becomes Letter: 12240 by 15840 twips, or 8.5 by 11 inches.
  const struct {
    const char* Name;
    const char* Element;
    int32_t Width, Height;
    TzaDiveDizuPaperKind Kind;
  } cases[] = {
      {"size only", "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>", 11906, 16838, TzaDiveDizuPaperKind::A4},
      {"code only", "<w:pgSz w:code=\"9\"/>", A4.cx, A4.cy, TzaDiveDizuPaperKind::A4},
      {"nothing", "<w:pgSz/>", 12240, 15840, TzaDiveDizuPaperKind::Letter},
      {"landscape code", "<w:pgSz w:code=\"9\" w:orient=\"landscape\"/>", A4.cy, A4.cx, TzaDiveDizuPaperKind::A4},
      {"an unknown code", "<w:pgSz w:code=\"250\"/>", 12240, 15840, TzaDiveDizuPaperKind::Letter},
  };
  for (const auto& c : cases) {
    TSectionReader reader(c.Element);
    EXPECT_EQ(reader.Section().Page().GetWidth(), reader.Twips(c.Width)) << c.Name;
    EXPECT_EQ(reader.Section().Page().GetHeight(), reader.Twips(c.Height)) << c.Name;
    EXPECT_EQ(reader.Section().Page().GetPaperKind(), c.Kind) << c.Name;
  }
}

TEST(OpenXmlSections, MarginsKeepWhatTheFileSaysNegativeValuesToo) {
  TSectionReader reader("<w:pgMar w:top=\"-1440\" w:left=\"1000\" w:header=\"700\" w:gutter=\"20\"/>");
  const TdxMarginsInfo& margins = reader.Section().Margins().GetInfo();
  // The sign has to survive the conversion. In Word a negative top margin holds the body text in
  // place even if the header reaches into it, so clamping to zero or dropping the sign would
  // change the layout.
  EXPECT_EQ(margins.GetTop(), reader.Twips(-1440));
  EXPECT_EQ(margins.GetLeft(), reader.Twips(1000));
  EXPECT_EQ(margins.GetHeaderOffset(), reader.Twips(700));
  EXPECT_EQ(margins.GetGutter(), reader.Twips(20));
}

TEST(OpenXmlSections, Columns) {
  {
    TSectionReader reader("<w:cols w:num=\"3\" w:space=\"360\" w:sep=\"1\" w:equalWidth=\"1\"/>");
    const TdxSectionColumns& columns = reader.Section().Columns();
    EXPECT_TRUE(columns.GetEqualWidthColumns());
    EXPECT_EQ(columns.GetColumnCount(), 3);
    EXPECT_EQ(columns.GetSpace(), reader.Twips(360));
    EXPECT_TRUE(columns.GetDrawVerticalSeparator());
  }
  {
    // Unequal widths need a list of columns. With none given, the section falls back to equal
    // columns rather than keeping an unequal layout with nothing in it.
    TSectionReader reader("<w:cols w:equalWidth=\"0\" w:num=\"2\"/>");
    EXPECT_TRUE(reader.Section().Columns().GetEqualWidthColumns()) << "unequal columns without w:col";
  }
  {
    // There is no w:equalWidth here: the listed columns alone make the widths unequal.
    TSectionReader reader(
        "<w:cols w:num=\"3\"><w:col w:w=\"3000\" w:space=\"400\"/><w:col w:w=\"0\" w:space=\"100\"/>"
        "<w:col w:w=\"2000\" w:space=\"-5\"/></w:cols>");
    const TdxSectionColumns& columns = reader.Section().Columns();
    EXPECT_FALSE(columns.GetEqualWidthColumns());
    // Two entries are left although w:num says 3, because the column of zero width is dropped
    // along with its space. The space of -5 in the last one is raised to 0.
    EXPECT_EQ(columns.GetColumns(),
              (TdxColumnInfoCollection{{reader.Twips(3000), reader.Twips(400)}, {reader.Twips(2000), 0}}));
  }
}

TEST(OpenXmlSections, AColumnCountIsBounded) {
  // Two thousand million still fits in 32 bits, so the number itself is valid and it is the limit
  // that brings it down. Without one, a short attribute could demand a huge number of columns.
  TSectionReader reader("<w:cols w:num=\"2000000000\" w:equalWidth=\"1\"/>");
  EXPECT_EQ(reader.Section().Columns().GetColumnCount(), TdxColumnsDestination::MaxColumnCount);
  std::string many;
  // The list has to be longer than MaxColumnCount for the check to hold. If the limit is raised
  // above 100, this loop must grow with it.
  for (int i = 0; i < 100; ++i) many += "<w:col w:w=\"100\"/>";
  TSectionReader listed("<w:cols>" + many + "</w:cols>");
  EXPECT_EQ(static_cast<int32_t>(listed.Section().Columns().GetColumns().size()),
            TdxColumnsDestination::MaxColumnCount);
}

TEST(OpenXmlSections, LineAndPageNumbering) {
  {
    TSectionReader reader("<w:lnNumType w:countBy=\"5\" w:distance=\"360\" w:restart=\"continuous\"/>");
    const TdxLineNumberingInfo& lines = reader.Section().LineNumbering().GetInfo();
    // No w:start is given, so counting begins at 1.
    EXPECT_EQ(lines.GetStartingLineNumber(), 1);
    EXPECT_EQ(lines.GetStep(), 5);
    EXPECT_EQ(lines.GetDistance(), reader.Twips(360));
    EXPECT_EQ(lines.GetNumberingRestartType(), TzaDiveDizuLineNumberingRestart::Continuous);
  }
  {
    TSectionReader reader("<w:pgNumType w:fmt=\"upperRoman\" w:chapSep=\"colon\"/>");
    const TdxPageNumberingInfo& pages = reader.Section().PageNumbering().GetInfo();
    // Without w:start the page numbers run on from the section before.
    EXPECT_TRUE(pages.GetContinueNumbering());
    EXPECT_EQ(pages.GetNumberingFormat(), TzaDiveDizuNumberingFormat::UpperRoman);
    EXPECT_EQ(pages.GetChapterSeparator(), u':');
  }
  {
    // A w:start does two things: it sets the first number and stops the numbering from running on.
    // The chapter separator becomes a full stop when w:chapSep is missing, even though the element
    // doesn't mention it.
    TSectionReader reader("<w:pgNumType w:start=\"7\"/>");
    const TdxPageNumberingInfo& pages = reader.Section().PageNumbering().GetInfo();
    EXPECT_FALSE(pages.GetContinueNumbering());
    EXPECT_EQ(pages.GetFirstPageNumber(), 7);
    EXPECT_EQ(pages.GetChapterSeparator(), u'.');
  }
}

TEST(OpenXmlSections, GeneralSettings) {
  TSectionReader reader(
      "<w:paperSrc w:first=\"4\"/><w:textDirection w:val=\"tbRl\"/><w:vAlign w:val=\"center\"/><w:titlePg/>");
  const TdxGeneralSectionInfo& general = reader.Section().GeneralSettings().GetInfo();
  EXPECT_EQ(general.GetFirstPagePaperSource(), 4);
  // w:other is missing, and its paper source becomes 1 rather than 0 or the value of w:first.
  EXPECT_EQ(general.GetOtherPagePaperSource(), 1);
  EXPECT_EQ(general.GetTextDirection(), TdxTextDirection::TopToBottomRightToLeft);
  EXPECT_EQ(general.GetVerticalTextAlignment(), TdxVerticalAlignment::Center);
  EXPECT_TRUE(general.GetDifferentFirstPage()) << "w:titlePg without w:val";
  // An explicit 0 switches the setting off, so the reader has to look at the value and not just at
  // the element being there.
  TSectionReader off("<w:titlePg w:val=\"0\"/>");
  EXPECT_FALSE(off.Section().GeneralSettings().GetInfo().GetDifferentFirstPage());
}

TEST(OpenXmlSections, ALineGridTakesItsPitchAndOtherGridsNone) {
  // The pitch counts only when the type is one of the three that set up a grid. Without a type, or
  // with "default", it is dropped even though it is given, and a grid without a pitch gets 0.
  const struct {
    const char* Grid;
    int32_t PitchTwips;
  } cases[] = {
      {"<w:docGrid w:type=\"lines\" w:linePitch=\"360\"/>", 360},
      {"<w:docGrid w:type=\"linesAndChars\" w:linePitch=\"312\" w:charSpace=\"-3\"/>", 312},
      {"<w:docGrid w:type=\"snapToChars\" w:linePitch=\"300\"/>", 300},
      {"<w:docGrid w:linePitch=\"360\"/>", 0},
      {"<w:docGrid w:type=\"default\" w:linePitch=\"360\"/>", 0},
      {"<w:docGrid w:type=\"lines\"/>", 0},
  };
  for (const auto& c : cases) {
    TSectionReader reader(c.Grid);
    EXPECT_EQ(reader.Section().GeneralSettings().GetLineGridPitch(),
              reader.Model.UnitConverter().TwipsToModelUnits(c.PitchTwips))
        << c.Grid;
  }
}

TEST(OpenXmlSections, NoteSettingsDefaultByKind) {
  // Both kinds of note hold the same elements without usable values, so the parent element decides
  // the defaults. An unknown position such as "x" is treated like a missing one and doesn't fail
  // the load.
  TSectionReader reader(
      "<w:footnotePr><w:pos w:val=\"x\"/><w:numFmt/><w:numStart w:val=\"3\"/></w:footnotePr>"
      "<w:endnotePr><w:pos/><w:numFmt/><w:numRestart w:val=\"eachSect\"/></w:endnotePr>");
  const TdxFootNoteInfo& footNotes = reader.Section().FootNote().GetInfo();
  const TdxFootNoteInfo& endNotes = reader.Section().EndNote().GetInfo();
  EXPECT_EQ(footNotes.GetPosition(), TdxFootNotePosition::BottomOfPage);
  EXPECT_EQ(footNotes.GetNumberingFormat(), TzaDiveDizuNumberingFormat::Decimal);
  EXPECT_EQ(footNotes.GetStartingNumber(), 3);
  EXPECT_EQ(endNotes.GetPosition(), TdxFootNotePosition::EndOfDocument);
  EXPECT_EQ(endNotes.GetNumberingFormat(), TzaDiveDizuNumberingFormat::LowerRoman);
  // Values that are given replace the end note defaults of end of document and lower-case roman.
  TSectionReader explicitly("<w:endnotePr><w:pos w:val=\"sectEnd\"/><w:numFmt w:val=\"upperLetter\"/></w:endnotePr>");
  EXPECT_EQ(explicitly.Section().EndNote().GetInfo().GetPosition(), TdxFootNotePosition::EndOfSection);
  EXPECT_EQ(explicitly.Section().EndNote().GetInfo().GetNumberingFormat(), TzaDiveDizuNumberingFormat::UpperLetter);
}

TEST(OpenXmlSections, MalformedValuesFailTheLoad) {
  // A wrong on/off value and a wrong number both end the load with the same message. This is
  // stricter than for unknown names in a list of choices, which fall back to a default.
  for (const char* element : {"<w:titlePg w:val=\"maybe\"/>", "<w:pgSz w:w=\"wide\"/>"}) {
    TDocumentReader reader;
    EXPECT_EQ(MessageOf([&] { reader.Read(std::string("<w:sectPr>") + element + "</w:sectPr>"); }),
              u"Invalid OpenXml file")
        << element;
  }
}

}  // namespace

// ---- through the writer and back ----

#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/OpenXmlStoryPartsSupport.h"

namespace {

using namespace velmo::test;
using H = TzaDiveDizuHeaderFooterType;

template <class T>
void AddStory(TdxSectionHeadersFooters<T>& AContainer, H AType, const std::u16string& AText) {
  // Add must come first, as it makes the story that GetObject then returns. The text goes in at
  // position 0, ahead of the paragraph mark that closes the story.
  AContainer.Add(AType);
  static_cast<TdxPieceTable&>(*AContainer.GetObject(AType)->PieceTable()).InsertText(0, AText);
}

// The text of each of the section's own headers and footers.
std::string SectionText(const TdxSection& ASection) {
  std::string result;
  // The lambda is generic because headers and footers are held in containers of different types.
  const auto stories = [&](const auto& AContainer) {
    // The order is fixed and each type adds a line, so a header that comes back as another type,
    // or as a footer, changes the result even if its text is intact.
    for (const H type : {H::First, H::Odd, H::Even})
      result += Utf16ToUtf8(PieceTableText(AContainer.GetObject(type))) + "\n";
  };
  stories(ASection.Headers());
  stories(ASection.Footers());
  return result;
}

// Whole infos are compared rather than single getters, so values the test never set can fail it
// too. These are expectations and not assertions, so one run reports every group that differs.
// Header and footer text isn't part of it.
void ExpectSameSections(const TdxSection& AExpected, const TdxSection& AActual) {
  EXPECT_TRUE(AExpected.Page().GetInfo().Equals(AActual.Page().GetInfo()));
  EXPECT_TRUE(AExpected.Margins().GetInfo().Equals(AActual.Margins().GetInfo()));
  EXPECT_TRUE(AExpected.Columns().GetInfo().Equals(AActual.Columns().GetInfo()));
  EXPECT_TRUE(AExpected.LineNumbering().GetInfo().Equals(AActual.LineNumbering().GetInfo()));
  EXPECT_TRUE(AExpected.PageNumbering().GetInfo().Equals(AActual.PageNumbering().GetInfo()));
  EXPECT_TRUE(AExpected.GeneralSettings().GetInfo().Equals(AActual.GeneralSettings().GetInfo()));
  EXPECT_TRUE(AExpected.FootNote().GetInfo().Equals(AActual.FootNote().GetInfo()));
  EXPECT_TRUE(AExpected.EndNote().GetInfo().Equals(AActual.EndNote().GetInfo()));
}

TEST(OpenXmlSections, SectionsHeadersFootersAndNotesComeBackThroughTheWriter) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"onetwo");
  // The break goes after the third character, which leaves "one" in the first section and "two" in
  // the second.
  model.InsertSection(3);
  ASSERT_EQ(model.GetSections()->GetCount(), 2);
  TdxSection& first = *model.GetSections()->GetItem(0);
  TdxSection& second = *model.GetSections()->GetItem(1);
  // The width is the long side already: a landscape page stores its sides exchanged, and the flag
  // doesn't turn them.
  first.Page().SetWidth(model.UnitConverter().TwipsToModelUnits(16839));
  first.Page().SetHeight(model.UnitConverter().TwipsToModelUnits(11907));
  first.Page().SetLandscape(true);
  first.Page().SetPaperKind(TzaDiveDizuPaperKind::A4);
  first.Margins().SetLeft(model.UnitConverter().TwipsToModelUnits(2000));
  first.Columns().SetColumnCount(2);
  first.LineNumbering().SetStep(5);
  first.PageNumbering().SetFirstPageNumber(3);
  // A w:start turns continuing off when it is read, so the source must have it off as well for the
  // two infos to be equal.
  first.PageNumbering().SetContinueNumbering(false);
  // What every w:pgNumType gives a section without w:chapSep.
  first.PageNumbering().SetChapterSeparator(u'.');
  first.GeneralSettings().SetDifferentFirstPage(true);
  first.GeneralSettings().SetLineGridPitch(model.UnitConverter().TwipsToModelUnits(360));
  first.FootNote().SetNumberingFormat(TzaDiveDizuNumberingFormat::UpperRoman);
  second.GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::Continuous);
  second.Columns().SetEqualWidthColumns(false);
  // The count matches the two columns listed below, as the reader counts the columns it finds. The
  // last one has no space after it.
  second.Columns().SetColumnCount(2);
  second.Columns().SetColumns(
      {{model.UnitConverter().TwipsToModelUnits(3000), model.UnitConverter().TwipsToModelUnits(300)},
       {model.UnitConverter().TwipsToModelUnits(4000), 0}});
  AddStory(first.Headers(), H::Odd, u"odd head");
  AddStory(first.Headers(), H::Even, u"even head");
  AddStory(first.Headers(), H::First, u"first head");
  AddStory(first.Footers(), H::Odd, u"odd foot");
  // The second section gets just this one story, while the first has three headers and a footer.
  AddStory(second.Headers(), H::Odd, u"second head");
  // The notes must exist before the runs below, which refer to them by index 0.
  static_cast<TdxPieceTable&>(*model.GetFootNotes().Add(model)->PieceTable()).InsertText(0, u"foot note");
  static_cast<TdxPieceTable&>(*model.GetEndNotes().Add(model)->PieceTable()).InsertText(0, u"end note");
  story.InsertFootNoteRun(0, 1, 0);
  // Each mark takes one position, so the order of these calls matters. With the foot note at 1 the
  // story is o, note, n, e, break, t, w, o, which puts position 6 between the t and the w, in
  // paragraph 1.
  story.InsertEndNoteRun(1, 6, 0);

  const std::vector<uint8_t> data = SaveDocx(model);
  // Comparing with an empty list, rather than testing for emptiness, prints the problems found
  // when the check fails.
  EXPECT_EQ(CheckDocxPackage(data), std::vector<std::string>{});
  // Both models start with the same default unit, so their lengths can be compared without
  // conversion.
  TdxDocumentModel copy;
  TdxMemoryStream stream(data);
  ASSERT_EQ(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&copy, stream, nullptr); }), Loaded);

  // An assertion, since the loop below would otherwise ask for a section that isn't there.
  ASSERT_EQ(copy.GetSections()->GetCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ExpectSameSections(*model.GetSections()->GetItem(i), *copy.GetSections()->GetItem(i));
  }
  EXPECT_EQ(SectionText(*copy.GetSections()->GetItem(0)), SectionText(first));
  // A section without references of its own shares those of the one before.
  EXPECT_EQ(PieceTableText(copy.GetSections()->GetItem(1)->GetInnerOddPageHeader()), u"second head\r");
  ASSERT_EQ(copy.GetFootNotes().GetCount(), 1);
  ASSERT_EQ(copy.GetEndNotes().GetCount(), 1);
  // The text is searched for, not compared whole, so the note's story may hold more than the words
  // put in.
  EXPECT_NE(PieceTableText(copy.GetFootNotes().GetItem(0)).find(u"foot note"), std::u16string::npos);
  EXPECT_NE(PieceTableText(copy.GetEndNotes().GetItem(0)).find(u"end note"), std::u16string::npos);
  // The note marks and the body text are compared separately: the first shows that the marks kept
  // their places, the second that the text around them did.
  EXPECT_EQ(NoteReferences(*copy.GetPieceTable()), NoteReferences(story));
  EXPECT_EQ(StoryText(*copy.GetPieceTable()), StoryText(story));
}

}  // namespace
