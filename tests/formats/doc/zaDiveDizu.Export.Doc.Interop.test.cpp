// Our DOC as another program reads it: a document our RTF reader builds is written
// as DOC by our writer, converted to RTF by LibreOffice and read back by our RTF
// reader; what the file is meant to keep must arrive.
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace velmo::test;

namespace {

constexpr char Source[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;}
\sectd\cols2\colsx720
\pard\plain {\strike struck} {\fs40 twenty}\par
\trowd\trrh400\trbrdrt\brdrs\brdrw10\trbrdrl\brdrs\brdrw10\trbrdrb\brdrs\brdrw10\trbrdrr\brdrs\brdrw10
\clvmgf\clvertalc\clcbpat1\cellx2000\clvertalb\cellx4000\pard\plain\intbl M\cell N\cell\row
\trowd\trrh-600\trbrdrt\brdrs\brdrw10\trbrdrl\brdrs\brdrw10\trbrdrb\brdrs\brdrw10\trbrdrr\brdrs\brdrw10
\clvmrg\clvertalc\cellx2000\cellx4000\pard\plain\intbl\cell O\cell\row
\pard\plain After\par}
)";

void Read(TdxDocumentModel& AModel, const std::vector<uint8_t>& ABytes) {
  TdxMemoryStream stream(ABytes);
  TdxRtfImporter(&AModel, nullptr).Import(&stream);
}

std::vector<uint8_t> Bytes(std::string_view AText) { return {AText.begin(), AText.end()}; }

std::string StyleOf(const TdxBorderInfo& ABorder) { return std::to_string(static_cast<int>(ABorder.GetStyle())); }

// The properties the DOC is meant to carry, in words, so that a failure shows which one.
std::string Summary(TdxDocumentModel& AModel, std::initializer_list<std::u16string_view> AWords) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  std::string result;
  const TdxSectionColumns& columns = AModel.GetSections()->GetItem(0)->Columns();
  result += "columns " + std::to_string(columns.GetColumnCount()) + (columns.GetEqualWidthColumns() ? " equal" : "");
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) {
    auto* run = dynamic_cast<TdxTextRun*>(story.GetRuns()->GetItem(i));
    if (!run || dynamic_cast<TdxParagraphRun*>(run)) continue;
    const std::u16string text = run->GetPlainText(story.TextBuffer());
    for (const std::u16string_view word : AWords)
      if (text.find(word) != std::u16string::npos)
        result += "\n" + Utf16ToUtf8(std::u16string(word)) + " size " + std::to_string(run->GetDoubleFontSize()) +
                  " strike " + std::to_string(static_cast<int>(run->GetFontStrikeoutType()));
  }
  if (story.GetTables().GetCount() != 1) return result + "\ntables " + std::to_string(story.GetTables().GetCount());
  const TdxTable& table = *story.GetTables().GetTable(0);
  for (int32_t r = 0; r < table.Rows().Count(); ++r) {
    const TdxTableRow& row = *table.Rows().GetItem(r);
    result += "\nrow height " + std::to_string(row.Properties().Height().GetValue()) + " type " +
              std::to_string(static_cast<int>(row.Properties().Height().GetType()));
    for (int32_t c = 0; c < row.Cells().Count(); ++c) {
      const TdxTableCell& cell = *row.Cells().GetItem(c);
      result += "\n  cell merge " + std::to_string(static_cast<int>(cell.GetVerticalMerging())) + " align " +
                std::to_string(static_cast<int>(cell.GetVerticalAlignment()));
      // A cell the merge covers draws no shading or borders of its own.
      if (cell.GetVerticalMerging() != TdxMergingState::Continue)
        result += " shading " + std::to_string(cell.GetBackgroundColor()) + " borders " +
                  StyleOf(cell.GetActualTopCellBorder()) + StyleOf(cell.GetActualLeftCellBorder()) +
                  StyleOf(cell.GetActualBottomCellBorder()) + StyleOf(cell.GetActualRightCellBorder());
    }
  }
  return result;
}

// Our DOC of ASource converted by LibreOffice to AFormat.
std::vector<uint8_t> ConvertedByLibreOffice(TdxDocumentModel& ASource, const std::string& AFormat) {
  TdxMemoryStream doc;
  TdxDocExporter(&ASource, nullptr).Export(doc);
  const std::vector<uint8_t> docBytes = doc.TakeData();
  return TOfficeConversion().Convert(
      "ours.doc", std::string_view(reinterpret_cast<const char*>(docBytes.data()), docBytes.size()), AFormat);
}

// Our DOC converted by LibreOffice to RTF, read back by our reader.
TdxDocumentModel& Converted(TdxDocumentModel& ASource, TdxDocumentModel& AConverted) {
  const std::vector<uint8_t> rtf = ConvertedByLibreOffice(ASource, "rtf");
  EXPECT_FALSE(rtf.empty());
  if (!rtf.empty()) Read(AConverted, rtf);
  return AConverted;
}

TEST(DocWrittenForOtherPrograms, LibreOfficeReadsWhatOurDocMeans) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(Source));
  const std::string expected = Summary(source, {u"struck"});
  // The source itself says what is tested: two equal columns, a struck run, a merged,
  // centred, red first cell under single borders, two row heights.
  for (const char* part : {"columns 2 equal", "struck size 24 strike 1", "row height 400", "row height 600",
                           "cell merge 2 align 2 shading 4294901760 borders 22", "cell merge 1 align 2"})
    EXPECT_NE(expected.find(part), std::string::npos) << part << "\n" << expected;
  TdxDocumentModel converted;
  EXPECT_EQ(Summary(Converted(source, converted), {u"struck"}), expected);
}

// A paragraph mark carrying the default size made LibreOffice give it to the whole
// paragraph before the table, over the 20 pt run.
TEST(DocWrittenForOtherPrograms, LibreOfficeReadsTheRunSizeOfOurDoc) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(Source));
  const std::string expected = Summary(source, {u"twenty"});
  ASSERT_NE(expected.find("twenty size 40"), std::string::npos) << expected;
  TdxDocumentModel converted;
  EXPECT_EQ(Summary(Converted(source, converted), {u"twenty"}), expected);
}

// A two-level list.
constexpr char ListSource[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}
{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}\li720\fi-360}
{\listlevel\levelnfc4\levelstartat1{\leveltext\'02\'01.;}{\levelnumbers\'01;}\li1440\fi-360}\listid10}}
{\*\listoverridetable{\listoverride\listid10\listoverridecount0\ls1}}
\pard\plain\ls1\ilvl0 first\par
\pard\plain\ls1\ilvl1 second\par
\pard\plain plain\par}
)";

// Each paragraph's list level, -1 outside a list.
std::string ListLevels(TdxDocumentModel& AModel) {
  std::string result;
  TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetParagraphCount(); ++i) {
    const auto& paragraph = static_cast<const TdxParagraph&>(*story.GetParagraphs()->GetItem(i));
    if (!paragraph.GetIsEmpty())
      result += std::to_string(paragraph.IsInList() ? paragraph.GetListLevelIndex() : -1) + " ";
  }
  return result;
}

// The level was written after the list, where LibreOffice had already taken level 0.
TEST(DocWrittenForOtherPrograms, LibreOfficeReadsTheListLevelsOfOurDoc) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(ListSource));
  ASSERT_EQ(ListLevels(source), "0 1 -1 ");
  TdxDocumentModel converted;
  EXPECT_EQ(ListLevels(Converted(source, converted)), "0 1 -1 ");
}

// A list instance that restarts at 2, after one that does not. Each instance's first
// position was written where LibreOffice expects all-ones between the instances, so it read
// the restart's level from the wrong bytes and started at 1.
TEST(DocWrittenForOtherPrograms, LibreOfficeRestartsOurListWhereOurDocSays) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}
{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}\li720\fi-360}\listid10}}
{\*\listoverridetable{\listoverride\listid10\listoverridecount0\ls1}
{\listoverride\listid10\listoverridecount1{\lfolevel\listoverridestartat\levelstartat2}\ls2}}
\pard\plain\ls1 one\par
\pard\plain\ls2 second item\par
\pard\plain\ls2 third item\par
\pard\plain plain\par})"));
  const std::vector<uint8_t> text = ConvertedByLibreOffice(source, "txt");
  const std::string plain(text.begin(), text.end());
  EXPECT_TRUE(std::regex_search(plain, std::regex(R"(1\.\s+one\s+2\.\s+second item\s+3\.\s+third item)"))) << plain;
}

// Endnotes numbered in lower-case roman. The format was written in the section only,
// and LibreOffice, which takes it from the document's properties, numbered the note "1".
TEST(DocWrittenForOtherPrograms, LibreOfficeNumbersOurEndnotesInTheirFormat) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}\aftnnrlc\sectd\saftnnrlc)"
                     R"(\pard\plain Test text{\super\chftn{\footnote\ftnalt\pard\plain{\super\chftn} Closing note}}\par})"));
  const std::vector<uint8_t> text = ConvertedByLibreOffice(source, "txt");
  const std::string plain(text.begin(), text.end());
  EXPECT_NE(plain.find("Test texti"), std::string::npos) << plain;
}

// A border of no line was written with all bits set, whose space bits LibreOffice took
// as a 31 pt padding above and below the paragraph (its RTF drops the padding, so the
// paragraph is read in LibreOffice's own format).
TEST(DocWrittenForOtherPrograms, LibreOfficePadsNoParagraphOfOurDocWithoutBorder) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}\pard\plain\brdrt\brdrnone\brsp40 text\par})"));
  ASSERT_EQ(static_cast<const TdxParagraph&>(*source.GetPieceTable()->GetParagraphs()->First())
                .GetTopBorder()
                .GetStyle(),
            TdxBorderLineStyle::None);
  const std::vector<uint8_t> flat = ConvertedByLibreOffice(source, "fodt");
  const std::string text(flat.begin(), flat.end());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(std::regex_search(text, std::regex("fo:padding=\"0\\.[0-9]*[1-9]")), false);
}

// A symbol font was given the character set of whatever face stands in for it here,
// and LibreOffice drew its codes as empty boxes.
TEST(DocWrittenForOtherPrograms, LibreOfficeKnowsTheSymbolFontsOfOurDoc) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Wingdings;}}\pard\plain{\f1 \u-3844 ?}tick\par})"));
  const std::vector<uint8_t> rtf = ConvertedByLibreOffice(source, "rtf");
  std::smatch charset;
  const std::string text(rtf.begin(), rtf.end());
  ASSERT_TRUE(std::regex_search(text, charset, std::regex(R"(\\fcharset([0-9]+) Wingdings;)"))) << text.substr(0, 400);
  EXPECT_EQ(charset[1], "2");
}

// LibreOffice takes a drop-down's entries from its form data only; without any it
// showed the drop-down empty.
TEST(DocWrittenForOtherPrograms, LibreOfficeShowsTheEntryOfOurDropDown) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}\pard\plain Duck: {\field{\*\fldinst FORMDROPDOWN }{\fldrslt riri}}\par})"));
  const std::vector<uint8_t> rtf = ConvertedByLibreOffice(source, "rtf");
  const std::string text(rtf.begin(), rtf.end());
  ASSERT_NE(text.find("FORMDROPDOWN"), std::string::npos) << text;
  EXPECT_NE(text.find(R"({\*\ffl riri})"), std::string::npos) << text.substr(text.find("FORMDROPDOWN"), 200);
}

// A text box was written as a picture frame, which LibreOffice drops with its text;
// without its client text box record it was a drawing shape, whose text LibreOffice's
// HTML leaves out, not a text frame.
TEST(DocWrittenForOtherPrograms, LibreOfficeShowsTheTextBoxesOfOurDoc) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  Read(source, Bytes(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}\pard\plain Before{\shp{\*\shpinst)"
                     R"(\shpleft0\shptop0\shpright3000\shpbottom1000\shpwr3{\sp{\sn shapeType}{\sv 202}})"
                     R"({\shptxt \pard\plain Boxed words\par}}} after\par})"));
  ASSERT_EQ(source.GetPieceTable()->GetFloatingObjectList().size(), 1u);
  const std::vector<uint8_t> rtf = ConvertedByLibreOffice(source, "rtf");
  const std::string text(rtf.begin(), rtf.end());
  ASSERT_NE(text.find("Before"), std::string::npos);
  EXPECT_NE(text.find("Boxed words"), std::string::npos);
  const std::vector<uint8_t> html = ConvertedByLibreOffice(source, "html");
  EXPECT_NE(std::string(html.begin(), html.end()).find("Boxed words"), std::string::npos);
}

}  // namespace
