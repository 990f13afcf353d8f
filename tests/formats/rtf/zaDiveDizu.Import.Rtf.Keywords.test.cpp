/*
 * Feeds short RTF strings to the importer and checks what their keywords do to characters,
 * paragraphs, tabs, frames and document settings, with a focus on missing, negative and oversized
 * parameters. Load builds a new model and importer, and the small accessors read whatever the
 * latest Load left, so each fixture test loads first and takes new references after loading again.
 * Many tests walk a table whose rows hold keywords and the values expected from them, and print
 * the keywords on failure. The last test calls static functions of the piece table destination and
 * needs no document.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/TestStoryText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using L = TzaDiveDizuParagraphLineSpacing;
using U = TzaDiveDizuUnderlineType;
using TCharInfo = TdxCharacterFormattingInfo;
using TParaInfo = TdxSimpleParagraph;

class RtfKeywordsTest : public ::testing::Test {
protected:
  void Load(const std::string& ARtf, bool ASuppressLastParagraphDelete = false) {
    Model = std::make_unique<TdxDocumentModel>();
    std::shared_ptr<TdxRtfDocumentImporterOptions> options =
        TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
    options->SetSuppressLastParagraphDelete(ASuppressLastParagraphDelete);
    Importer = std::make_unique<TdxRtfImporter>(Model.get(), options);
    TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
    Importer->Import(&stream);
  }
  TdxPieceTable& Story() const { return *Model->GetPieceTable(); }
  std::u16string Text() const {
    std::shared_ptr<TdxPlainTextDocumentExporterOptions> options =
        TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
    return TdxPlainTextExporter(Model.get(), options).ExportSaveMemory()->ToString();
  }
  // The formatting of the first run of the first paragraph.
  const TCharInfo& FirstRun() const {
    // Merged formatting is what the run shows in the end, with style and direct formatting
    // combined. The reference belongs to the current Model and ends with the next Load.
    return static_cast<TdxTextRunBase*>(Story().GetRuns()->GetItem(0))->GetMergedCharacterFormatting();
  }
  TParaInfo& Paragraph(int32_t AIndex) const { return *Story().GetParagraphs()->GetItem(AIndex); }

  const TCharInfo& RunFormatting(int32_t AIndex) const {
    return static_cast<TdxTextRunBase*>(Story().GetRuns()->GetItem(AIndex))->GetMergedCharacterFormatting();
  }

  std::unique_ptr<TdxDocumentModel> Model;
  std::unique_ptr<TdxRtfImporter> Importer;
};

TEST_F(RtfKeywordsTest, PlainTextArrives) {
  Load("{\\rtf1 abc}");
  EXPECT_EQ(Text(), u"abc");
  Load("{\\rtf1 a\\par b\\par}");
  EXPECT_EQ(Text(), u"a\r\nb");
  EXPECT_EQ(Story().GetParagraphCount(), 2);
}

// As plain-text editors write RTF: a backslash before a line break ends the paragraph;
// a line break alone is no text.
TEST_F(RtfKeywordsTest, ABackslashBeforeALineBreakEndsTheParagraph) {
  // In a C++ literal "\\\n" is a backslash and a line feed. With \r\n the backslash and the \r end
  // the paragraph, and the \n that follows is a plain line break without effect, so "two" and
  // "three" are parted by one break, not two.
  const struct {
    const char* Rtf;
    const char16_t* Text;
  } cases[] = {
      {"{\\rtf1\\ansi one\\\ntwo\\\r\nthree\\par four}", u"one\r\ntwo\r\nthree\r\nfour"},
      {"{\\rtf1 a\\\rb}", u"a\r\nb"},
      {"{\\rtf1 a\nb\r\nc}", u"abc"},
  };
  for (const auto& c : cases) {
    Load(c.Rtf);
    EXPECT_EQ(Text(), c.Text) << c.Rtf;
  }
  Load("{\\rtf1\\ansi one\\\ntwo\\\r\nthree\\par four}");
  EXPECT_EQ(Story().GetParagraphCount(), 4);
}

TEST_F(RtfKeywordsTest, CharacterKeywords) {
  struct TCase {
    const char* Keywords;
    int32_t (*Get)(const TCharInfo&);
    int32_t Expected;
  };
  const auto bold = [](const TCharInfo& A) { return int32_t(A.GetFontBold()); };
  const auto caps = [](const TCharInfo& A) { return int32_t(A.GetAllCaps()); };
  const auto size = [](const TCharInfo& A) { return A.GetDoubleFontSize(); };
  const auto underline = [](const TCharInfo& A) { return int32_t(A.GetFontUnderlineType()); };
  const auto wordsOnly = [](const TCharInfo& A) { return int32_t(A.GetUnderlineWordsOnly()); };
  const auto strike = [](const TCharInfo& A) { return int32_t(A.GetFontStrikeoutType()); };
  const auto script = [](const TCharInfo& A) { return int32_t(A.GetScript()); };
  const auto italic = [](const TCharInfo& A) { return int32_t(A.GetFontItalic()); };
  const auto spacing = [](const TCharInfo& A) { return A.GetSpacing(); };
  // A bare toggle counts as on, but a negative parameter is read by keyword: \b-1 is bold while
  // \caps-1 and \strike-1 are off. A missing, zero or negative \fs falls back to 24 half-points,
  // that is 12 points. Spacing is stored in twips: \expnd-3 is three quarter points, 3 * 5 = 15
  // twips, and the limit is 1584 * 20 = 31680. Of \expnd4 and \expndtw21 the later one wins.
  // \plain clears bold, italic and spacing but leaves \noproof, which \lang1029 clears.
  const TCase cases[] = {
      {"\\b", bold, 1},
      {"\\b\\b0", bold, 0},
      {"\\b-1", bold, 1},
      {"\\caps", caps, 1},
      {"\\caps-1", caps, 0},
      {"\\fs", size, 24},
      {"\\fs0", size, 24},
      {"\\fs-4", size, 24},
      {"\\fs1", size, 1},
      {"\\fs20", size, 20},
      {"\\ulw", underline, int32_t(U::Single)},
      {"\\ulw", wordsOnly, 1},
      {"\\ulw\\ulw0", underline, int32_t(U::None)},
      {"\\ulw\\ulw0", wordsOnly, 0},
      {"\\uldb", underline, int32_t(U::Double)},
      {"\\uldb0", underline, int32_t(U::None)},
      {"\\ululdbwave", underline, int32_t(U::DoubleWave)},
      {"\\strike", strike, int32_t(TzaDiveDizuStrikeoutType::Single)},
      {"\\strike-1", strike, int32_t(TzaDiveDizuStrikeoutType::None)},
      {"\\striked1", strike, int32_t(TzaDiveDizuStrikeoutType::Double)},
      {"\\sub-1", script, int32_t(TdxCharacterFormattingScript::Subscript)},
      {"\\super\\nosupersub", script, int32_t(TdxCharacterFormattingScript::Normal)},
      {"\\i\\b\\plain", italic, 0},
      {"\\i\\b\\plain", bold, 0},
      {"{\\b}", bold, 0},
      {"\\noproof\\plain", [](const TCharInfo& A) { return int32_t(A.GetNoProof()); }, 1},
      {"\\noproof\\lang1029", [](const TCharInfo& A) { return int32_t(A.GetNoProof()); }, 0},
      // Letter spacing: \expndtw in twips, \expnd in quarter points, cut to 1584 points.
      {"\\expndtw40", spacing, 40},
      {"\\expnd-3", spacing, -15},
      {"\\expnd4\\expndtw21", spacing, 21},
      {"\\expndtw99999", spacing, 31680},
      {"\\expnd-99999", spacing, -31680},
      {"\\expndtw40\\plain", spacing, 0},
  };
  for (const TCase& c : cases) {
    // The space before x ends the last keyword; without it "\bx" would be read as another keyword.
    // In the "{\b}" row the group has closed by then, so the state from before the bold is already
    // restored.
    Load(std::string("{\\rtf1") + c.Keywords + " x}");
    EXPECT_EQ(c.Get(FirstRun()), c.Expected) << c.Keywords;
  }
}

TEST_F(RtfKeywordsTest, ColoursAndFonts) {
  // The colour table begins with an empty entry 0, so \cf1 is the red one. \cf9 lies beyond the
  // table and gives colour 0; the change of colour also starts the second run, which is read
  // below.
  Load("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\fonttbl{\\f1 Arial;}}\\f1\\cf1 x\\cf9 y}");
  EXPECT_EQ(FirstRun().GetFontName(), u"Arial");
  EXPECT_NE(FirstRun().GetForeColor(), 0u);
  const auto& second = static_cast<TdxTextRunBase*>(Story().GetRuns()->GetItem(1))->GetMergedCharacterFormatting();
  EXPECT_EQ(second.GetForeColor(), 0u);
}

TEST_F(RtfKeywordsTest, AssociatedFontsNameTheirCharacterClassOnly) {
  const std::string fonts = "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}{\\f2 Courier New;}}";
  // \loch directs \af1 to the low ASCII class: "a" takes Arial, while \'e9 belongs to another
  // class and keeps \f2, which splits the text into two runs. Without \loch the \af1 has no effect
  // on "a", and a \f2 that comes later overrides it.
  Load(fonts + "\\f2\\loch\\af1 a\\'e9}");
  EXPECT_EQ(RunFormatting(0).GetFontName(), u"Arial");
  EXPECT_EQ(RunFormatting(1).GetFontName(), u"Courier New");
  Load(fonts + "\\f2\\af1 a}");
  EXPECT_EQ(RunFormatting(0).GetFontName(), u"Courier New");
  Load(fonts + "\\loch\\af1\\f2 a}");
  EXPECT_EQ(RunFormatting(0).GetFontName(), u"Courier New");
}

TEST_F(RtfKeywordsTest, ParagraphKeywords) {
  struct TCase {
    const char* Keywords;
    int32_t (*Get)(const TParaInfo&);
    int32_t Expected;
  };
  const auto firstType = [](const TParaInfo& A) { return int32_t(A.GetFirstLineIndentType()); };
  // The amount has no sign; the type carries it, so \fi-360 gives Hanging and 360. The positive
  // value of -2147483648 does not fit an int32_t, and its row checks that the limit of 31680 holds
  // there too.
  const auto first = [](const TParaInfo& A) { return A.GetFirstLineIndent(); };
  // The sign of \sl and the \slmult flag choose the type together: -300 is Exactly 300, 360 with
  // \slmult0 is AtLeast 360, and 360 with \slmult1 is a multiple of 240 per line, 1.5, hence
  // Sesquialteral.
  const auto spacingType = [](const TParaInfo& A) { return int32_t(A.GetLineSpacingType()); };
  const auto spacing = [](const TParaInfo& A) { return int32_t(A.GetLineSpacing() * 10); };
  // RTF counts outline levels from 0, the model from 1 with 0 for none. \outlinelevel0 becomes 1;
  // 9 and -1 are outside the range and become 0.
  const auto outline = [](const TParaInfo& A) { return A.GetOutlineLevel(); };
  const auto before = [](const TParaInfo& A) { return A.GetSpacingBefore(); };
  const auto alignment = [](const TParaInfo& A) { return int32_t(A.GetAlignment()); };
  const auto left = [](const TParaInfo& A) { return A.GetLeftIndent(); };
  const TCase cases[] = {
      {"\\fi-360", firstType, int32_t(TzaDiveDizuParagraphFirstLineIndent::Hanging)},
      {"\\fi-360", first, 360},
      {"\\fi360\\fi0", firstType, int32_t(TzaDiveDizuParagraphFirstLineIndent::None)},
      {"\\sl-300", spacingType, int32_t(L::Exactly)},
      {"\\sl-300", spacing, 3000},
      {"\\sl360\\slmult1", spacingType, int32_t(L::Sesquialteral)},
      {"\\sl360\\slmult0", spacingType, int32_t(L::AtLeast)},
      {"\\sl360\\slmult0", spacing, 3600},
      {"\\sl0", spacingType, int32_t(L::Single)},
      {"\\outlinelevel9", outline, 0},
      {"\\outlinelevel-1", outline, 0},
      {"\\outlinelevel0", outline, 1},
      {"\\sb240\\sbauto1", before, 0},
      {"\\sbauto1\\sb240", before, 240},
      {"\\sb-20", before, 0},
      {"\\qc", alignment, int32_t(TzaDiveDizuParagraphAlignment::Center)},
      {"\\qd", alignment, int32_t(TzaDiveDizuParagraphAlignment::Justify)},
      {"\\li720\\pard", left, 0},
      {"\\li720", left, 720},
      {"\\fi-2147483648", first, 31680},  // 22 inches, the widest indent
      {"\\sl-2147483648", spacingType, int32_t(L::Exactly)},
  };
  for (const TCase& c : cases) {
    Load(std::string("{\\rtf1") + c.Keywords + " x\\par}");
    EXPECT_EQ(c.Get(Paragraph(0)), c.Expected) << c.Keywords;
  }
}

TEST_F(RtfKeywordsTest, TabStopsTakeThePendingKindOnce) {
  // The second stop at 1440 replaces the first.
  Load("{\\rtf1\\tqc\\tx720\\tx1440\\tqr\\tb\\tx2160\\tldot\\tx1440 x\\par}");
  const std::unique_ptr<TdxTabFormattingInfo> ownTabs = Paragraph(0).GetOwnTabs();
  const TdxTabFormattingInfo& tabs = *ownTabs;
  // Stops come back in order of position: 720, 1440, 2160. \tqc serves the stop at 720 alone, so
  // 1440 is Left again. The \tb stop at 2160 is Left too, although \tqr was pending.
  ASSERT_EQ(tabs.GetCount(), 3);
  EXPECT_EQ(tabs.GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Center);
  EXPECT_EQ(tabs.GetItem(1).Position(), 1440);
  EXPECT_EQ(tabs.GetItem(1).Alignment(), TzaDiveDizuTabAlignmentType::Left);
  EXPECT_EQ(tabs.GetItem(1).Leader(), TzaDiveDizuTabLeaderType::Dots);
  EXPECT_EQ(tabs.GetItem(2).Alignment(), TzaDiveDizuTabAlignmentType::Left);
}

TEST_F(RtfKeywordsTest, FramesKeepTheSignOfTheirPosition) {
  Load("{\\rtf1\\posx-200\\absh-300\\absh0\\wraparound x\\par}");
  ASSERT_TRUE(Paragraph(0).HasFrameProperties());
  const TdxFrameProperties& frame = *Paragraph(0).GetFrameProperties();
  EXPECT_EQ(frame.GetInfo().Info().GetHorizontalPosition(), -200);
  EXPECT_EQ(frame.GetInfo().Info().GetX(), 200);
  EXPECT_EQ(frame.GetInfo().Info().GetHeight(), 0);
  EXPECT_EQ(frame.GetInfo().Info().GetHorizontalRule(), TdxParagraphFrameHorizontalRule::Exact);
  EXPECT_EQ(frame.GetInfo().Info().GetTextWrapType(), TdxParagraphFrameTextWrapType::Around);
}

TEST_F(RtfKeywordsTest, DefaultTabWidth) {
  const std::pair<const char*, int32_t> cases[] = {{"\\deftab", 720}, {"\\deftab0", 720}, {"\\deftab-5", 720},
                                                   {"\\deftab360", 360}};
  for (const auto& [keyword, expected] : cases) {
    Load(std::string("{\\rtf1") + keyword + " x}");
    EXPECT_EQ(Model->DocumentProperties().GetDefaultTabWidth(), expected) << keyword;
  }
}

TEST_F(RtfKeywordsTest, BackgroundShapeDisplayAndFacingPages) {
  const std::pair<const char*, bool> cases[] = {
      {"\\viewbksp", false}, {"\\viewbksp0", false}, {"\\viewbksp1", true}, {"\\viewbksp2", false}};
  for (const auto& [keyword, expected] : cases) {
    Load(std::string("{\\rtf1") + keyword + " x}");
    EXPECT_EQ(Model->DocumentProperties().GetDisplayBackgroundShape(), expected) << keyword;
  }
  Load("{\\rtf1\\facingp x}");
  EXPECT_TRUE(Model->DocumentProperties().GetDifferentOddAndEvenPages());
}

TEST_F(RtfKeywordsTest, ParagraphResetKeepsTheTableStyleNumber) {
  Load("{\\rtf1\\yts3\\qc\\tx720\\pard x\\par}");
  EXPECT_EQ(Paragraph(0).GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_EQ(Paragraph(0).GetOwnTabs()->GetCount(), 0);
  // \pard resets alignment and tabs but not the number from \yts3. That number is looked up in the
  // importer's position under paragraph index 0, which is why the fixture keeps the importer after
  // the import.
  EXPECT_EQ(Importer->GetPosition().ParagraphTableStyles().at(0), 3);
}

TEST_F(RtfKeywordsTest, DocumentProtection) {
  struct TCase {
    const char* Keywords;
    bool Enforced;
    TdxDocumentProtectionType Type;
  };
  const TCase cases[] = {{"\\protlevel3", false, TdxDocumentProtectionType::ReadOnly},
                         {"\\protlevel1", false, TdxDocumentProtectionType::None},
                         {"\\protlevel", false, TdxDocumentProtectionType::None},
                         {"\\enforceprot0", true, TdxDocumentProtectionType::None},
                         {"\\readprot", false, TdxDocumentProtectionType::ReadOnly}};
  for (const TCase& c : cases) {
    Load(std::string("{\\rtf1") + c.Keywords + " x}");
    EXPECT_EQ(Model->ProtectionProperties().GetEnforceProtection(), c.Enforced) << c.Keywords;
    EXPECT_EQ(Model->ProtectionProperties().GetProtectionType(), c.Type) << c.Keywords;
  }
}

TEST_F(RtfKeywordsTest, DocumentPageSettingsWithoutParameters) {
  // A keyword without a parameter gives the default instead of 0: left margin 1800, paper 12240 by
  // 15840 twips (8.5 by 11 inches), first page 1. \margt1000 shows that given values are taken.
  // The margins are checked twice, in the importer's default section properties and in the model's
  // section.
  Load("{\\rtf1\\margl\\paperw\\paperh\\margt1000\\pgnstart x}");
  EXPECT_EQ(Importer->DocumentProperties().DefaultSectionProperties().FMargins.GetLeft(), 1800);
  EXPECT_EQ(Importer->DocumentProperties().DefaultSectionProperties().FMargins.GetTop(), 1000);
  TdxSection& section = *Model->GetSections()->Last();
  EXPECT_EQ(section.Margins().GetLeft(), 1800);
  EXPECT_EQ(section.Margins().GetTop(), 1000);
  EXPECT_EQ(section.Page().GetWidth(), 12240);
  EXPECT_EQ(section.Page().GetHeight(), 15840);
  EXPECT_EQ(section.PageNumbering().GetFirstPageNumber(), 1);
}

TEST_F(RtfKeywordsTest, TheEmptyLastParagraphGoesUnlessKept) {
  Load("{\\rtf1 a\\par}");
  EXPECT_EQ(Story().GetParagraphCount(), 1);
  // \qc after the last \par is formatting without content, so the paragraph still counts as empty
  // and goes. With a "b" it stays and is centred; with the option set it stays even when empty and
  // keeps \qc.
  Load("{\\rtf1 a\\par\\qc}");
  EXPECT_EQ(Story().GetParagraphCount(), 1);
  Load("{\\rtf1 a\\par\\qc b}");
  ASSERT_EQ(Story().GetParagraphCount(), 2);
  EXPECT_EQ(Paragraph(1).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  Load("{\\rtf1 a\\par\\qc}", true);
  ASSERT_EQ(Story().GetParagraphCount(), 2);
  EXPECT_EQ(Paragraph(1).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
}

TEST_F(RtfKeywordsTest, BreaksAndSkippedGroups) {
  Load("{\\rtf1 a\\page b{\\*\\atnid x}{\\annotation y}c}");
  const std::u16string text = velmo::test::StoryText(Story());
  // StoryText gives a page break as \f and a paragraph end as \r. Neither group leaves text:
  // {\*\atnid x} is marked as skippable by \*, {\annotation y} is not marked and yet is dropped.
  // Five characters are compared, whatever follows them.
  EXPECT_EQ(text.substr(0, 5), u"a\fbc\r");
}

TEST(RtfPieceTableDestination, CharacterClassesAndShading) {
  EXPECT_EQ(TdxDestinationPieceTable::CalculateCharType(u'a'), 0);
  EXPECT_EQ(TdxDestinationPieceTable::CalculateCharType(u'\u00e9'), 2);
  EXPECT_EQ(TdxDestinationPieceTable::CalculateCharType(u'\u2014'), 2);
  EXPECT_EQ(TdxDestinationPieceTable::CalculateCharType(u'\u4e00'), 1);
  EXPECT_EQ(TdxDestinationPieceTable::CalculateCharType(u'\u1efa'), 1);
  // Shading is counted in hundredths of a percent: 1250 is 12.5 percent and 10000 is solid. The
  // lookup wants an exact value, so 1251 gives Clear; a line pattern such as DiagCross has no
  // percentage and gives 0.
  EXPECT_EQ(TdxDestinationPieceTable::GetShadingPattern(1250), TdxShadingPattern::Pct12);
  EXPECT_EQ(TdxDestinationPieceTable::GetShadingPattern(1251), TdxShadingPattern::Clear);
  EXPECT_EQ(TdxDestinationPieceTable::GetShadingValue(TdxShadingPattern::Solid), 10000);
  EXPECT_EQ(TdxDestinationPieceTable::GetShadingValue(TdxShadingPattern::DiagCross), 0);
}

}  // namespace
