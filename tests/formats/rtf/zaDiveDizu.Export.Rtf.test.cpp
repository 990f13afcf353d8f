/*
 * Drives the RTF writer at two levels. The builder tests feed text, commands and bytes straight
 * into a builder and compare the characters it holds. The document tests fill the model owned by
 * their fixture, export it through Rtf(), which also runs the strict checker, and search the
 * result for fragments. Model and options outlive an export, so a test can change them and export
 * again to see the difference. One test saves through a file target to watch a failing export, and
 * the last hands the text to another program.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Stream.h"
#include "RtfStrictChecker.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

using velmo::test::CheckStrictRtf;
using velmo::test::TOfficeConversion;

// Turns each UTF-16 unit from 0x80 up into '#', so a character that should have been escaped shows
// up as a mismatch instead of being cut down to some byte.
std::string Narrow(const std::u16string& AText) {
  std::string result;
  for (char16_t c : AText) result += c < 0x80 ? static_cast<char>(c) : '#';
  return result;
}

// ---- builder ----

class RtfBuilderTest : public ::testing::Test {
protected:
  // The lookup is dereferenced at once, so ACodePage must be a page that GetEncoding knows.
  static const TdxEncoding& CodePage(int ACodePage) { return *TdxEncoding::GetEncoding(ACodePage); }
  static std::string Written(const TdxRtfBuilder& ABuilder) { return Narrow(ABuilder.RtfContent().ToString()); }
};

TEST_F(RtfBuilderTest, DelimitsControlWordsAndEscapesText) {
  TdxRtfBuilder builder(CodePage(1252));
  builder.WriteCommand(u"\\par");
  builder.WriteText(u"a{b}c\\d");
  // The space ends the control word; without it a reader would take \para as one word. Braces and
  // the backslash are RTF syntax and get a backslash in front.
  EXPECT_EQ(Written(builder), "\\par a\\{b\\}c\\\\d");
  // Control characters without a control word of their own are escaped: a line feed
  // written as it is would be skipped by a reader.
  TdxRtfBuilder controls(CodePage(1252));
  controls.WriteText(u"a\nb\x01");
  EXPECT_EQ(Written(controls), "a\\'0ab\\'01");
  TdxRtfBuilder words(CodePage(1252));
  words.OpenGroup();
  words.WriteCommand(u"\\b");
  words.WriteCommand(u"\\i");
  words.WriteText(u"x");
  words.WriteCommand(u"\\fi", -5);
  // A control word needs no space before another one, since the next backslash ends it; only the
  // text x needs the delimiter. A numeric argument is joined to its word.
  EXPECT_EQ(Written(words), "{\\b\\i x\\fi-5");
}

TEST_F(RtfBuilderTest, SpecialCharactersBecomeControlWords) {
  struct TCase {
    std::u16string Text;
    std::string Expected;
  };
  const TCase cases[] = {
      {u"\u00A0", "\\~"},
      {u"a\tb\t", "a\\tab b\\tab "},
      {u"\u001F", "\\-"},
      {u"\u000B\u000C\u000E", "\\line \\page \\column "},
      {u"\u2002", "\\u8194\\'3f"},
      {u"\u00e9", "\\u233\\'e9"},
      {u"a;b", "a;b"},
  };
  for (const TCase& test : cases) {
    TdxRtfBuilder builder(CodePage(1252));
    builder.WriteText(test.Text);
    EXPECT_EQ(Written(builder), test.Expected) << test.Expected;
  }
  TdxRtfBuilder names(CodePage(1252));
  // With true as the second argument a semicolon is escaped as well, because a bare one ends an
  // entry in lists such as the font table.
  names.WriteText(u"a;b", true);
  EXPECT_EQ(Written(names), "a\\'3bb");
}

TEST_F(RtfBuilderTest, UnicodeEscapesCarryOneFallback) {
  TdxRtfBuilder ansi(CodePage(1252));
  // The two calls number a character differently: WriteChar gives U+FFFF as the signed 16-bit
  // value -1, WriteTextDirect as 65535. In the same way U+F0B7 comes out as 61623 and not as
  // -3913.
  ansi.WriteChar(u'\uFFFF');
  ansi.WriteTextDirect(u"\uFFFF\uF0B7", true);
  EXPECT_EQ(Written(ansi).substr(0, 4), "\\u-1");
  EXPECT_NE(Written(ansi).find("\\u65535\\'"), std::string::npos);
  EXPECT_NE(Written(ansi).find("\\u61623\\'"), std::string::npos);
  const auto builder = CreateRtfBuilderFor(CodePage(932));
  builder->WriteText(u"\u6F22a");
  EXPECT_EQ(Written(*builder), "\\u28450?a");
  EXPECT_EQ(CheckStrictRtf(Written(*builder)), "");
}

TEST_F(RtfBuilderTest, PCDataEscapesControlCharactersAndBraces) {
  TdxRtfBuilder builder(CodePage(1252));
  builder.WritePCData(u"\r\n{x\t");
  // Unlike WriteText, this path writes the brace and the tab as hex escapes, not as \{ and \tab.
  EXPECT_EQ(Written(builder), "\\'0d\\'0a\\'7bx\\'09");
}

TEST_F(RtfBuilderTest, HexDataBreaksLinesAt200Digits) {
  TdxRtfBuilder builder(CodePage(1252));
  builder.WriteCommand(u"\\abcdefghi");  // row length 10
  const std::vector<uint8_t> bytes(250, 0xAB);
  builder.WriteByteArrayAsHex(bytes);
  const std::string text = Written(builder);
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  ASSERT_EQ(text.rfind("\\abcdefghi ", 0), 0u);
  const std::string hex = text.substr(11);
  const size_t first = hex.find("\r\n");
  // The control word and its space take 11 characters, and 94 bytes add 188 digits, which makes
  // 199; one more pair would pass 200. The next line starts empty and holds 100 bytes, and the
  // remaining 56 need no further break.
  EXPECT_EQ(first, 94u * 2);
  const size_t second = hex.find("\r\n", first + 2);
  EXPECT_EQ(second - first - 2, 200u);
  EXPECT_EQ(hex.find("\r\n", second + 2), std::string::npos);
  TdxRtfBuilder empty(CodePage(1252));
  empty.WriteCommand(u"\\x");
  // An empty array still writes its separating space, and the text then writes its own, so two
  // spaces stand before y.
  empty.WriteByteArrayAsHex({});
  empty.WriteText(u"y");
  EXPECT_EQ(Written(empty), "\\x  y");
}

// ---- whole documents ----

class RtfExportTest : public ::testing::Test {
public:
  // Each test registers the formats and withdraws them again, so none depends on what another left
  // registered.
  void SetUp() override { RegisterRtfFormats(); }
  void TearDown() override { UnregisterRtfFormats(); }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // The cast is unchecked: AIndex must be in range and the item must be a TdxParagraph.
  TdxParagraph& Paragraph(int32_t AIndex = 0) { return static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(AIndex)); }
  // AIndex counts runs, not characters. The paragraph mark has a run too: after the text "text",
  // run 0 is the word and run 1 the mark.
  TdxCharacterProperties& RunProperties(int32_t AIndex = 0) {
    return *Story().GetRuns()->GetItem(AIndex)->GetCharacterProperties();
  }
  // Lets a test state lengths in the unit RTF uses, so that Twips(360) put into the model comes
  // back as 360 in the output.
  int32_t Twips(int32_t AValue) const { return Model.UnitConverter().TwipsToModelUnits(AValue); }
  TdxTable& MakeTable(int32_t ARows, int32_t ACells) {
    // Each carriage return makes one paragraph, and each paragraph becomes a cell. For 1 by 2 that
    // is two empty paragraphs, while the paragraph the story already had stays behind the table.
    Story().InsertPlainText(0, std::u16string(static_cast<size_t>(ARows * ACells), u'\r'));
    return *Story().ConvertParagraphsToTable(0, ARows, ACells);
  }
  // Every RTF the tests write must satisfy a strict reader.
  std::string Rtf() {
    // A new exporter for each call keeps the font and colour tables of one export out of the next.
    // The check uses EXPECT because ASSERT cannot return from a function with a result.
    const std::string rtf = Narrow(TdxRtfExporter(&Model, Options).Export());
    EXPECT_EQ(CheckStrictRtf(rtf), "") << rtf;
    return rtf;
  }
  static bool Has(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }

  TdxDocumentModel Model;
  std::shared_ptr<TdxRtfDocumentExporterOptions> Options =
      TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentExporterOptions>();
};

TEST_F(RtfExportTest, EmptyDocumentHasEveryFixedHeaderGroup) {
  const std::string rtf = Rtf();
  // The built-in hyperlink style brings its blue.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\deff0{\\fonttbl{\\f0 Calibri;}}{\\colortbl ;\\red0\\green0\\blue255 ;}", 0), 0u) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\stylesheet {"));
  // The override table is written even without any list, while the user table and the list table
  // appear only when they have entries.
  EXPECT_TRUE(Has(rtf, "{\\*\\listoverridetable}"));
  EXPECT_TRUE(Has(rtf, "\\nouicompat\\splytwnine\\htmautsp"));
  EXPECT_FALSE(Has(rtf, "\\*\\protusertbl"));
  EXPECT_FALSE(Has(rtf, "\\*\\listtable"));
  EXPECT_EQ(rtf.back(), '}');
}

TEST_F(RtfExportTest, StreamExportWritesTheDocumentInTheOptionsEncoding) {
  Story().InsertPlainText(0, u"Stream \u00e9");
  const std::string expected = Rtf();
  ASSERT_TRUE(Has(expected, "Stream "));
  TdxMemoryStream stream;
  TdxRtfExporter(&Model, Options).Export(stream);
  const std::vector<uint8_t> bytes = stream.TakeData();
  // Comparing bytes with the narrowed text works because the accented letter is written as an
  // escape, so the whole output is ASCII.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST_F(RtfExportTest, ColoursInOrderOfFirstUseOnceEach) {
  Story().InsertText(0, u"ab");
  Story().InsertText(2, u"c");
  // Colours carry alpha in the top byte, so this is opaque green.
  RunProperties(0).SetForeColor(0xFF00FF00);
  const std::string green = Rtf();
  EXPECT_TRUE(Has(green, "{\\colortbl ;\\red0\\green0\\blue255 ;\\red0\\green255\\blue0 ;}")) << green;
  Model.GetDefaultCharacterProperties()->SetForeColor(0xFFFF0000);
  const std::string red = Rtf();
  // The empty first entry is index 0, the automatic colour. Blue stood at index 1 in the export
  // above and black stands there now, so a colour index means something only within its own
  // export.
  EXPECT_TRUE(Has(red, "{\\colortbl ;\\red0\\green0\\blue0 ;\\red255\\green0\\blue0 ;")) << red;
}

TEST_F(RtfExportTest, FontNamesAreEscapedInTheirCodePage) {
  Story().InsertText(0, u"ab");
  RunProperties().SetFontName(u"Arial;Bold");
  EXPECT_TRUE(Has(Rtf(), "Arial\\'3bBold;}"));
  TdxRtfExportHelper helper;
  // Calibri has index 0 and an empty name gives 0 too. An unknown name gets the next index, and
  // case is ignored, so ARIAL shares index 1 with Arial.
  EXPECT_EQ(helper.GetFontNameIndex(u"calibri"), 0);
  EXPECT_EQ(helper.GetFontNameIndex(u""), 0);
  EXPECT_EQ(helper.GetFontNameIndex(u"Arial"), 1);
  EXPECT_EQ(helper.GetFontNameIndex(u"ARIAL"), 1);
  // RTF colours have no alpha, so the colour is mixed with white: 0x80 is 128 of 255, which leaves
  // 127, or 0x7F, of white in green and blue.
  EXPECT_EQ(TdxRtfExportHelper::BlendColor(0x80FF0000), 0xFFFF7F7Fu);
}

TEST_F(RtfExportTest, CyrillicFontNameWithItsCharacterSet) {
  Story().InsertText(0, u"ab");
  RunProperties().SetFontName(u"\u0410\u0411");
  const std::string rtf = Rtf();
  // Character set 204 goes with code page 1251, where these two letters are the bytes C0 and C1. A
  // reader must know the character set before it can decode the name, so \fcharset comes first.
  EXPECT_TRUE(Has(rtf, "\\fcharset204 \\'c0\\'c1;")) << rtf;
}

TEST_F(RtfExportTest, DocumentVariablesAndBookmarks) {
  Model.Variables().Add(u"a;b", TdxVariant(std::u16string(u"x\ny;")));
  Story().InsertText(0, u"abc");
  Story().CreateBookmark(0, 1, u"mark");
  const std::string rtf = Rtf();
  // Name and value are both escaped: the semicolon as \'3b and the line feed as \'0a, since a
  // reader skips a raw line feed.
  EXPECT_TRUE(Has(rtf, "{\\*\\docvar{a\\'3bb}{x\\'0ay\\'3b}}")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\*\\bkmkstart mark}")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\*\\bkmkend mark}")) << rtf;
}

TEST_F(RtfExportTest, FieldsNotesAndDocumentSettings) {
  Story().InsertText(0, u"PAGE3 Text");
  Story().CreateField(0, 4, 1);  // code "PAGE", result "3"
  TdxFootNote& note = *Model.GetFootNotes().Add(Model);
  // A note has two parts: a run in the main story that marks its place, and the text, which lives
  // in a piece table of the note's own. Both are filled within one model update.
  velmo::test::InModelUpdate(Model, [&] {
    Story().InsertFootNoteRun(0, Story().GetDocumentEndLogPosition(), 0);
    static_cast<TdxPieceTable*>(note.PieceTable())->InsertText(0, u"note");
  });
  Model.DocumentProperties().SetDefaultTabWidth(Twips(1000));
  Model.DocumentProperties().SetHyphenateDocument(true);
  std::string rtf = Rtf();
  EXPECT_TRUE(Has(rtf, "{\\field{\\*\\fldinst{\\fs22\\cf0 PAGE}}{\\fldrslt{\\fs22\\cf0 3}}}")) << rtf;
  EXPECT_TRUE(Has(rtf, "\\chftn{\\footnote\\pard\\plain")) << rtf;
  EXPECT_TRUE(Has(rtf, " note}")) << rtf;
  EXPECT_TRUE(Has(rtf, "\\htmautsp\\deftab1000\\hyphauto1")) << rtf;
  EXPECT_FALSE(Has(rtf, "\\dxfldcodeview"));
  Story().Fields().GetItem(0)->SetIsCodeView(true);
  // A field in code view and the keep flag are not enough: while fields are updated on paste the
  // marker stays out, and it appears once that option is off. The exporters are made by hand
  // because Rtf() does not set the flag.
  TdxRtfExporter exporter(&Model, Options);
  exporter.SetKeepFieldCodeViewState(true);
  EXPECT_FALSE(Has(Narrow(exporter.Export()), "\\dxfldcodeview")) << "fields are updated on paste";
  Model.FieldOptions().SetUpdateFieldsOnPaste(false);
  TdxRtfExporter codeView(&Model, Options);
  codeView.SetKeepFieldCodeViewState(true);
  EXPECT_TRUE(Has(Narrow(codeView.Export()), "{\\field\\dxfldcodeview{"));
}

TEST_F(RtfExportTest, ListParagraphsCarryTheirNumberText) {
  // Numbering has two layers. The abstract list holds the level formats and must exist first,
  // because the numbering list added below refers to it by index 0; the paragraphs then refer to
  // the numbering list.
  Model.AddAbstractNumberingListUsingHistory(std::make_unique<TdxAbstractNumberingList>(&Model));
  auto& level = static_cast<TdxListLevel&>(Model.GetAbstractNumberingLists().GetItem(0)->GetLevels().GetItem(0));
  // The number replaces %0:s and the full stop is kept, so the first two paragraphs get "1." and
  // "2.".
  level.GetListLevelProperties().SetDisplayFormatString(u"%0:s.");
  level.GetListLevelProperties().SetFormat(TzaDiveDizuNumberingFormat::Decimal);
  level.GetListLevelProperties().SetStart(1);
  level.GetListLevelProperties().SetSeparator(u'\t');
  Model.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&Model, 0));
  Story().InsertPlainText(0, u"a\rb");
  for (int32_t i = 0; i < 2; ++i) Story().AddNumberingListToParagraph(Paragraph(i), 0, 0);
  const std::string rtf = Rtf();
  // Readers that understand lists skip the \listtext group and others show it, so the exporter has
  // to count the paragraphs and write out the finished number with its separator.
  EXPECT_TRUE(Has(rtf, "{\\listtext\\pard\\fs22 1.\\tab }\\pard\\plain")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\listtext\\pard\\fs22 2.\\tab }")) << rtf;
}

TEST_F(RtfExportTest, RangePermissionsNameTheirUserOrPredefinedGroup) {
  Story().InsertText(0, u"abcdefgh");
  const auto permission = [](const TdxString& AUser, const TdxString& AGroup) {
    TdxRangePermissionInfo info;
    info.SetUserName(AUser);
    info.SetGroup(AGroup);
    return info;
  };
  Story().ApplyDocumentPermission(0, 2, permission(u"anna;b", u""));
  Story().ApplyDocumentPermission(3, 4, permission(u"", u"Everyone"));
  Story().ApplyDocumentPermission(5, 6, permission(u"", u"Nobody"));
  const std::string rtf = Rtf();
  EXPECT_TRUE(Has(rtf, "{\\*\\protusertbl{anna\\'3bb}}")) << rtf;
  // The first four digits give the user's place in the user table, low byte first, so 0100 is user
  // 1; the group Everyone has FFFF there. The last eight digits number the permissions from zero,
  // also low byte first.
  EXPECT_TRUE(Has(rtf, "{\\*\\protstart 0100010000000000}")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\*\\protend 0100010000000000}")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\*\\protstart FFFF010001000000}")) << rtf;
  // Nobody is no predefined group and there is no user name either, so the permission that would
  // have been number 2 is left out.
  EXPECT_FALSE(Has(rtf, "02000000}")) << rtf;
}

TEST_F(RtfExportTest, ContentCases) {
  struct TCase {
    const char* Name;
    // Receives the running fixture, so a case can change the options as well as the model.
    std::function<void(RtfExportTest&)> Setup;
    std::string Expected;
    bool Present = true;
  };
  const TCase cases[] = {
      {"run formatting",
       [](RtfExportTest& T) {
         TdxCharacterProperties& run = T.RunProperties();
         run.SetFontBold(true);
         run.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Double);
         run.SetScript(TdxCharacterFormattingScript::Superscript);
         run.SetFontUnderlineType(TzaDiveDizuUnderlineType::DashDotted);
       },
       "\\b\\striked1\\super\\uldashd"},
      {"default font at 12 pt",
       [](RtfExportTest& T) {
         // Sizes count half points, so 24 is 12 pt, the size RTF assumes by itself. With Calibri
         // as the default font too, neither \fs nor \f is needed and only the colour remains.
         T.RunProperties().SetDoubleFontSize(24);
         T.RunProperties().SetFontName(u"Calibri");
       },
       "{\\cf0 text}"},
      {"hanging indent",
       [](RtfExportTest& T) {
         T.Paragraph().SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
         // The model keeps the indent positive and the direction in the type; RTF has one signed
         // number, so hanging becomes negative.
         T.Paragraph().SetFirstLineIndent(T.Twips(360));
       },
       "\\fi-360"},
      {"one and a half lines",
       [](RtfExportTest& T) { T.Paragraph().SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Sesquialteral); },
       "\\sl360\\slmult1"},
      {"thick border",
       [](RtfExportTest& T) {
         TdxBorderInfo border;
         border.SetStyle(TdxBorderLineStyle::Single);
         border.SetWidth(T.Twips(300));
         T.Paragraph().SetTopBorder(border);
         // \brdrth doubles the pen width, so wide borders are written at half size: 300 becomes
         // 150. For 600 the half is 300, above the limit of 255 for \brdrw, and is cut to it.
         border.SetWidth(T.Twips(600));
         T.Paragraph().SetBottomBorder(border);
       },
       "\\brdrt\\brdrs\\brdrw150\\brdrth\\brdrb\\brdrs\\brdrw255\\brdrth"},
      {"art border",
       [](RtfExportTest& T) {
         TdxBorderInfo border;
         border.SetStyle(TdxBorderLineStyle::MapleLeaf);
         T.Paragraph().SetTopBorder(border);
       },
       "\\brdrt\\brdrart91"},
      {"style Thick as single",
       [](RtfExportTest& T) {
         TdxBorderInfo border;
         border.SetStyle(TdxBorderLineStyle::Thick);
         // The style Thick alone does not lead to halving as in the wide borders above: 40 stays
         // 40.
         border.SetWidth(T.Twips(40));
         T.Paragraph().SetTopBorder(border);
       },
       "\\brdrt\\brdrs\\brdrw40"},
      {"optional hyphen", [](RtfExportTest& T) { T.Story().InsertText(2, u"\u001F"); }, "{\\fs22\\cf0 \\-}"},
      {"raised paragraph mark in a group of its own",
       [](RtfExportTest& T) { T.RunProperties(1).SetScript(TdxCharacterFormattingScript::Superscript); },
       "{\\super\\fs22\\par}"},
      {"final mark never",
       [](RtfExportTest& T) { T.Options->SetExportFinalParagraphMark(TdxExportFinalParagraphMark::Never); },
       "\\par}", false},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    // All cases share one model, so the text and the options are set afresh to drop what the case
    // before changed. RunProperties(1) relies on this too, as it expects one text run followed by
    // the mark.
    Model.InternalAPI()->SetText(u"text");
    Options = TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentExporterOptions>();
    test.Setup(*this);
    EXPECT_EQ(Has(Rtf(), test.Expected), test.Present) << Rtf();
  }
}

TEST_F(RtfExportTest, OneByOneTable) {
  TdxTable& table = MakeTable(1, 1);
  Story().InsertText(0, u"x");
  const std::string rtf = Rtf();
  // The row definition is written before the cells and repeated before \row. Each search starts at
  // the previous hit, so the positions prove the order as well as the presence of the parts.
  const size_t row = rtf.find("\\trowd\\irow0\\irowband0\\lastrow");
  ASSERT_NE(row, std::string::npos) << rtf;
  const size_t cellx = rtf.find("\\cellx", row);
  const size_t paragraph = rtf.find("\\pard\\plain\\ql\\intbl", cellx);
  // "\\cell" also matches "\\cellx", so this search must begin behind the row definition.
  const size_t cell = rtf.find("\\cell", paragraph + 1);
  const size_t again = rtf.find("\\trowd\\irow0", cell);
  const size_t end = rtf.find("\\row", again + 6);
  // Each position is tested, because npos + 1 wraps to 0 and a later search could then succeed
  // although an earlier part is absent.
  EXPECT_TRUE(cellx != std::string::npos && paragraph != std::string::npos && cell != std::string::npos &&
              again != std::string::npos && end != std::string::npos)
      << rtf;
  EXPECT_LT(rtf.find("\\cellx", again), end);
  TzaDiveDizuTableLookTypes look;
  // With a special first row, row 0 stands outside the banding and its band number changes from 0
  // to -1.
  look.Include(TzaDiveDizuTableLookType::ApplyFirstRow);
  table.Properties().SetTableLook(look);
  // Letting text wrap around is what makes the table a floating one, whose position is then
  // exported.
  table.Properties().FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Around);
  const std::string header = Rtf();
  EXPECT_TRUE(Has(header, "\\irowband-1")) << header;
  EXPECT_TRUE(Has(header, "\\tposx1")) << header;
}

TEST_F(RtfExportTest, CellAlignmentBothAndAutoMarginsDoNotAbort) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableCell& cell = *table.Rows().GetItem(0)->Cells().GetItem(0);
  cell.Properties().SetVerticalAlignment(TdxVerticalAlignment::Both);
  cell.Properties().CellMargins().Left().SetType(TdxWidthUnitType::Auto);
  cell.Properties().CellMargins().Top().SetType(TdxWidthUnitType::FiftiethsOfPercent);
  table.Properties().CellSpacing().SetType(TdxWidthUnitType::Auto);
  const std::string rtf = Rtf();
  // RTF has no cell alignment that matches Both, so the cell falls back to top.
  EXPECT_TRUE(Has(rtf, "\\clvertalt")) << rtf;
  // Automatic and percentage widths are left out for margins and spacing. Searching for the bare
  // control word covers any number that might follow it.
  EXPECT_FALSE(Has(rtf, "\\clpadft")) << rtf;
  EXPECT_FALSE(Has(rtf, "\\clpadfl")) << rtf;
  EXPECT_FALSE(Has(rtf, "\\trspdf")) << rtf;
}

TEST_F(RtfExportTest, LegacyHashOfThreeBytesStopsTheSaveAndLeavesTheFile) {
  Story().InsertText(0, u"secret");
  TdxDocumentProtectionProperties& protection = Model.ProtectionProperties();
  protection.SetEnforceProtection(true);
  // The hash is written as eight hex digits and so needs exactly four bytes; three must raise an
  // error.
  protection.SetWord2003PasswordHash(TdxBytes{1, 2, 3});
  const auto path = std::filesystem::temp_directory_path() / "velmo-rtf-hash.rtf";
  // The temporary stream closes at the end of the statement, so the old content is on disk before
  // the save starts.
  std::ofstream(path) << "old";
  TdxRtfDocumentExporter exporter;
  const TdxExportTarget target(path, nullptr);
  try {
    // The error arises inside the callback and has to pass through Save to the handler below, with
    // the former file content kept.
    target.Save([&](TdxStream& AStream) { exporter.SaveDocument(&Model, AStream, nullptr); });
    FAIL() << "no error";
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_EQ(E.Message(), u"Hash");
  }
  std::stringstream content;
  content << std::ifstream(path).rdbuf();
  EXPECT_EQ(content.str(), "old");
  std::filesystem::remove(path);
  // The bytes are stored low byte first, so 78 56 34 12 is written as the number 12345678.
  protection.SetWord2003PasswordHash(TdxBytes{0x78, 0x56, 0x34, 0x12});
  EXPECT_TRUE(Has(Rtf(), "{\\info{\\*\\password 12345678}}"));
}

TEST_F(RtfExportTest, OtherProgramReadsOurText) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "no soffice";
  Story().InsertText(0, u"Hello \u00e9t\u00e9");
  Story().InsertParagraph(Story().GetDocumentEndLogPosition());
  // The table goes in at position 0, ahead of the text.
  MakeTable(1, 2);
  const std::vector<uint8_t> text = TOfficeConversion().Convert("doc.rtf", Rtf(), "txt");
  const std::string converted(text.begin(), text.end());
  // The converted text is UTF-8, where U+00E9 is the two bytes C3 A9.
  EXPECT_NE(converted.find("Hello \xc3\xa9t\xc3\xa9"), std::string::npos) << converted;
}

}  // namespace
