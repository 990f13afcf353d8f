// Documents built here, written by our DOCX writer and read back by our DOCX reader,
// come back with the same text, runs and paragraphs. Both models are compared through
// one description of every property a run or paragraph sets itself.
#include "formats/DocumentDescription.h"
#include "formats/docx/DocxTestSupport.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// ---- building a document ----

using TRunFormat = std::function<void(IdxCharacterProperties&)>;
using TParagraphFormat = std::function<void(TdxParagraph&)>;

// A null Format leaves the run with the reset formatting that Build gives each run before it is
// inserted.
struct TRunSpec {
  std::u16string Text;
  TRunFormat Format = nullptr;
};

// Format acts on the paragraph, while Mark acts on the character properties of its last run, which
// holds the paragraph mark. Either one may be null, and then Build sets nothing for it.
struct TParagraphSpec {
  std::vector<TRunSpec> Runs;
  TParagraphFormat Format = nullptr;
  TRunFormat Mark = nullptr;
};

// Works in two passes: the first inserts the text and paragraph marks, the second formats
// paragraphs by index. The second pass takes paragraph i of the story for entry i of the list, so
// AModel has to be empty when it is passed in.
void Build(TdxDocumentModel& AModel, const std::vector<TParagraphSpec>& AParagraphs) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  // One position serves the whole build. The loops never move it themselves, so they depend on the
  // insert calls to advance it.
  TdxInputPosition position(&story);
  AModel.BeginUpdate();
  for (size_t i = 0; i < AParagraphs.size(); ++i) {
    for (const TRunSpec& run : AParagraphs[i].Runs) {
      // The position keeps its formatting from one insertion to the next. Without this reset a
      // bold run would make the plain run after it bold as well.
      AModel.ResetCharacterFormatting(position.CharacterFormatting());
      if (run.Format) run.Format(position.CharacterFormatting());
      // An empty text inserts no run, so a paragraph made from Text(u"") consists of its mark
      // alone.
      if (!run.Text.empty()) story.InsertTextCore(position, run.Text, false);
    }
    // Resets once more so that the paragraph mark does not take over the formatting of the last
    // text run. A mark gets formatting of its own only from Mark, further down.
    AModel.ResetCharacterFormatting(position.CharacterFormatting());
    // The story already has its final paragraph, so a mark goes in only between entries. The three
    // entries of "empty paragraphs" cause two insertions and give three paragraphs.
    if (i + 1 < AParagraphs.size()) story.InsertParagraphCore(position);
  }
  AModel.EndUpdate();
  // Runs after EndUpdate, when the text is complete and the paragraph and run indexes no longer
  // change.
  for (size_t i = 0; i < AParagraphs.size(); ++i) {
    auto& paragraph = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(static_cast<int32_t>(i)));
    if (AParagraphs[i].Format) AParagraphs[i].Format(paragraph);
    // The last run index is looked up only now because it depends on how many runs the paragraph
    // ended up with. Changing the properties of that run leaves the text runs before it as they
    // were.
    if (AParagraphs[i].Mark)
      AParagraphs[i].Mark(*story.GetRuns()->GetItem(paragraph.GetLastRunIndex())->GetCharacterProperties());
  }
}

// Imports the bytes into a model owned by the caller, with freshly created default options. Errors
// from the import are not caught here, which lets the wrong password test look at the message. The
// stream is a local, so it lasts exactly as long as the import.
void Read(TdxDocumentModel& AModel, const std::vector<uint8_t>& AFile) {
  TdxOpenXmlImporter importer(&AModel, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  TdxMemoryStream stream(AFile);
  importer.Import(&stream);
}

// Name serves twice: it is printed when a case fails, and the suite derives the test name from it.
struct TRoundTripCase {
  const char* Name;
  std::vector<TParagraphSpec> Paragraphs;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TRoundTripCase. Without it a failure would show the raw bytes of the case instead of its
// name.
void PrintTo(const TRoundTripCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

// Checks the saved package on its own before reading it back, so a malformed file is reported as
// such and not only as a difference between two descriptions.
void ExpectRoundTrip(const TRoundTripCase& ACase) {
  TdxDocumentModel source;
  Build(source, ACase.Paragraphs);
  const std::vector<uint8_t> file = SaveDocx(source);
  const std::vector<std::string> problems = CheckDocxPackage(file);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // A second model is used so that nothing from the source can reach the comparison except through
  // the file.
  TdxDocumentModel read;
  Read(read, file);
  EXPECT_EQ(Describe(read), Describe(source));
}

// ---- the cases ----

TRunSpec TextRun(std::u16string AText, TRunFormat AFormat = nullptr) { return {std::move(AText), std::move(AFormat)}; }
TParagraphSpec Text(std::u16string AText) { return {{TextRun(std::move(AText))}}; }
// The text is the same fixed word each time, so a difference in such a case comes from the
// paragraph property under test.
TParagraphSpec Formatted(TParagraphFormat AFormat) { return {{TextRun(u"text")}, std::move(AFormat)}; }

// One run of "x" for each format, between plain runs so that none merges with the next.
TParagraphSpec RunsOf(std::vector<TRunFormat> AFormats) {
  TParagraphSpec paragraph;
  // Takes the formats by non-const reference because each one is moved out of the by-value
  // parameter. Three formats give the text "x-x-x-", where the last dash also keeps the final "x"
  // apart from the paragraph mark.
  for (TRunFormat& format : AFormats) {
    paragraph.Runs.push_back(TextRun(u"x", std::move(format)));
    paragraph.Runs.push_back(TextRun(u"-"));
  }
  return paragraph;
}

using U = TzaDiveDizuUnderlineType;
using S = TzaDiveDizuStrikeoutType;
using TScript = TdxCharacterFormattingScript;
using TAlign = TzaDiveDizuParagraphAlignment;
using TLine = TzaDiveDizuParagraphLineSpacing;
using TFirst = TzaDiveDizuParagraphFirstLineIndent;

// Captures by value, since the returned function is stored in a case and runs long after AType has
// gone. The same holds for the other helpers that return a format.
TRunFormat Underline(U AType) {
  return [=](IdxCharacterProperties& P) { P.SetFontUnderlineType(AType); };
}

// All but DashSmallGap, which the format has no name for: it is written as a single underline.
std::vector<TRunFormat> EveryUnderline() {
  std::vector<TRunFormat> formats;
  // Counts from zero up to DashSmallGap without including it. This relies on the enumerators being
  // consecutive, and a type placed after DashSmallGap would not be covered.
  for (int type = 0; type < static_cast<int>(U::DashSmallGap); ++type) formats.push_back(Underline(static_cast<U>(type)));
  return formats;
}

// A value of 0 stands for "not given": LineSpacing(TLine::Single) sets the type alone, while
// LineSpacing(TLine::Multiple, 1.15f) sets the type and then the number. An explicit spacing of 0
// can therefore not be expressed through this helper.
TParagraphFormat LineSpacing(TLine AType, float AValue = 0) {
  return [=](TdxParagraph& P) {
    P.SetLineSpacingType(AType);
    if (AValue != 0) P.SetLineSpacing(AValue);
  };
}

// Colours are written with alpha in the top byte, so 0xFF0000FF is opaque blue. Offset, shadow and
// frame default to off, which lets a case name only what it tests.
TdxBorderInfo Border(TdxBorderLineStyle AStyle, int32_t AWidth, TdxAlphaColor AColor, int32_t AOffset = 0,
                     bool AShadow = false, bool AFrame = false) {
  TdxBorderInfo border;
  border.SetStyle(AStyle);
  border.SetWidth(AWidth);
  border.SetColor(AColor);
  border.SetOffset(AOffset);
  border.SetShadow(AShadow);
  border.SetFrame(AFrame);
  return border;
}

// Collects the stops first and hands them to the paragraph as one set, in a single call.
TParagraphFormat Tabs(std::vector<TdxTabInfo> AStops) {
  return [=](TdxParagraph& P) {
    TdxTabFormattingInfo tabs;
    for (const TdxTabInfo& stop : AStops) tabs.Add(stop);
    P.SetOwnTabs(tabs);
  };
}

// The frame properties have to be created before they are fetched, because the result of
// GetFrameProperties is dereferenced at once.
TParagraphFormat Frame(std::function<void(TdxFrameProperties&)> AFormat) {
  return [=](TdxParagraph& P) {
    P.CreateFrameProperties();
    AFormat(*P.GetFrameProperties());
  };
}

// Many cases set a property to false, None or 0 on purpose. An explicit value is something the run
// or paragraph sets itself, so it has to come back as set and not vanish as if it were a default.
// A new case should use only values the file can express, because the two descriptions must match
// exactly.
const TRoundTripCase RoundTripCases[] = {
    {"plain text", {Text(u"Plain text"), Text(u"Second paragraph")}},
    {"empty paragraphs", {Text(u""), Text(u"between"), Text(u"")}},
    {"tabs and breaks", {Text(u"a\tb\t\tc"), Text(u"\tlead"), Text(u"line\vbreak"), Text(u"page\fbreak"),
                         Text(u"column\x0E" u"break")}},
    {"spaces kept", {Text(u" lead"), Text(u"trail "), Text(u"a  b"), Text(u"   "), Text(u"a \t b")}},
    {"characters", {Text(u"P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148"), Text(u"a<b&c>\"d'"),
                    Text(u"x\U0001F600y")}},
    {"bold and italic",
     {RunsOf({[](IdxCharacterProperties& P) { P.SetFontBold(true); },
              [](IdxCharacterProperties& P) { P.SetFontBold(false); },
              [](IdxCharacterProperties& P) { P.SetFontItalic(true); },
              [](IdxCharacterProperties& P) { P.SetFontItalic(false); },
              [](IdxCharacterProperties& P) {
                // Both flags go on one run here, so a writer or reader that let one replace the
                // other would be noticed.
                P.SetFontBold(true);
                P.SetFontItalic(true);
              }})}},
    {"every underline", {RunsOf(EveryUnderline())}},
    {"underline of words and colours",
     {RunsOf({[](IdxCharacterProperties& P) {
                P.SetFontUnderlineType(U::Single);
                P.SetUnderlineWordsOnly(true);
              },
              [](IdxCharacterProperties& P) {
                P.SetFontUnderlineType(U::Double);
                P.SetUnderlineColor(0xFF0000FF);
              },
              [](IdxCharacterProperties& P) {
                P.SetFontUnderlineType(U::Wave);
                P.SetUnderlineColor(0xFF123456);
              }})}},
    {"sizes and fonts",
     {RunsOf({[](IdxCharacterProperties& P) { P.SetDoubleFontSize(48); },
              [](IdxCharacterProperties& P) { P.SetDoubleFontSize(17); },
              [](IdxCharacterProperties& P) { P.SetFontName(u"Arial"); },
              [](IdxCharacterProperties& P) { P.SetFontName(u"Courier New"); },
              [](IdxCharacterProperties& P) {
                // The size counts half points, so 9 means 4.5 points. Odd values such as this one
                // and 17 would show any rounding to whole points on the way.
                P.SetFontName(u"Liberation Serif");
                P.SetDoubleFontSize(9);
              }})}},
    {"colours",
     {RunsOf({[](IdxCharacterProperties& P) { P.SetForeColor(0xFFFF0000); },
              [](IdxCharacterProperties& P) { P.SetForeColor(0xFF00FF00); },
              [](IdxCharacterProperties& P) { P.SetBackColor(0xFFFFFF00); },
              [](IdxCharacterProperties& P) { P.SetBackColor(0xFF123456); },
              [](IdxCharacterProperties& P) {
                P.SetForeColor(0xFF0000FF);
                P.SetBackColor(0xFFC0C0C0);
              }})}},
    {"letter spacing",
     {RunsOf({[](IdxCharacterProperties& P) { P.SetSpacing(40); },
              [](IdxCharacterProperties& P) { P.SetSpacing(-15); },
              [](IdxCharacterProperties& P) { P.SetSpacing(0); }})}},
    {"scripts",
     {RunsOf({[](IdxCharacterProperties& P) { P.SetScript(TScript::Superscript); },
              [](IdxCharacterProperties& P) { P.SetScript(TScript::Subscript); },
              [](IdxCharacterProperties& P) { P.SetScript(TScript::Normal); }})}},
    {"strikeout, caps, hidden and proofing",
     {RunsOf({[](IdxCharacterProperties& P) { P.SetFontStrikeoutType(S::Single); },
              [](IdxCharacterProperties& P) { P.SetFontStrikeoutType(S::Double); },
              [](IdxCharacterProperties& P) { P.SetFontStrikeoutType(S::None); },
              [](IdxCharacterProperties& P) { P.SetAllCaps(true); },
              [](IdxCharacterProperties& P) { P.SetAllCaps(false); },
              [](IdxCharacterProperties& P) { P.SetHidden(true); },
              [](IdxCharacterProperties& P) { P.SetHidden(false); },
              [](IdxCharacterProperties& P) { P.SetNoProof(true); }})}},
    {"paragraph marks",
     {{{TextRun(u"bold mark")}, nullptr, [](IdxCharacterProperties& P) { P.SetFontBold(true); }},
      {{TextRun(u"big red mark")}, nullptr, [](IdxCharacterProperties& P) {
         // This format is the Mark of the paragraph, so the words "big red mark" stay plain and
         // only the mark is large and red.
         P.SetDoubleFontSize(36);
         P.SetForeColor(0xFFFF0000);
       }}}},
    {"alignment",
     {Formatted([](TdxParagraph& P) { P.SetAlignment(TAlign::Left); }),
      Formatted([](TdxParagraph& P) { P.SetAlignment(TAlign::Center); }),
      Formatted([](TdxParagraph& P) { P.SetAlignment(TAlign::Right); }),
      Formatted([](TdxParagraph& P) { P.SetAlignment(TAlign::Justify); })}},
    {"indents",
     {Formatted([](TdxParagraph& P) {
        P.SetLeftIndent(720);
        P.SetRightIndent(360);
      }),
      Formatted([](TdxParagraph& P) {
        P.SetFirstLineIndentType(TFirst::Indented);
        P.SetFirstLineIndent(425);
      }),
      Formatted([](TdxParagraph& P) {
        // A hanging first line starts to the left of the left indent, here at 1440 - 360 = 1080,
        // so the two values have to come back together.
        P.SetFirstLineIndentType(TFirst::Hanging);
        P.SetFirstLineIndent(360);
        P.SetLeftIndent(1440);
      }),
      Formatted([](TdxParagraph& P) { P.SetFirstLineIndentType(TFirst::None); }),
      Formatted([](TdxParagraph& P) { P.SetLeftIndent(-200); })}},
    {"spacing",
     {Formatted([](TdxParagraph& P) { P.SetSpacingBefore(240); }),
      Formatted([](TdxParagraph& P) { P.SetSpacingAfter(120); }),
      Formatted([](TdxParagraph& P) {
        P.SetSpacingBefore(0);
        P.SetSpacingAfter(0);
      }),
      Formatted([](TdxParagraph& P) { P.SetBeforeAutoSpacing(true); }),
      Formatted([](TdxParagraph& P) {
        // Mixes automatic spacing on one side with a fixed amount on the other, so the two sides
        // must be kept apart.
        P.SetAfterAutoSpacing(true);
        P.SetSpacingBefore(100);
      })}},
    // A multiple of 1, 1.5 or 2 is the same line in a file as Single, Sesquialteral or
    // Double, and reads back as that.
    {"line spacing",
     {Formatted(LineSpacing(TLine::Single)), Formatted(LineSpacing(TLine::Sesquialteral)),
      Formatted(LineSpacing(TLine::Double)), Formatted(LineSpacing(TLine::Multiple, 1.15f)),
      Formatted(LineSpacing(TLine::Multiple, 3.0f)), Formatted(LineSpacing(TLine::Exactly, 300)),
      Formatted(LineSpacing(TLine::AtLeast, 400))}},
    {"borders",
     {Formatted([](TdxParagraph& P) { P.SetTopBorder(Border(TdxBorderLineStyle::Single, 20, 0xFF0000FF)); }),
      Formatted([](TdxParagraph& P) {
        // Each side gets its own style, width, colour and offset, so swapped sides would show.
        // Shadow is set only on the left and frame only on the right, which also tells those two
        // flags apart.
        P.SetLeftBorder(Border(TdxBorderLineStyle::Double, 30, 0xFFFF0000, 80, true));
        P.SetRightBorder(Border(TdxBorderLineStyle::Dotted, 10, 0xFF00FF00, 20, false, true));
        P.SetBottomBorder(Border(TdxBorderLineStyle::Thick, 60, 0xFF000000, 40));
      })}},
    {"shading",
     {Formatted([](TdxParagraph& P) { P.SetBackColor(0xFFFFFF00); }),
      Formatted([](TdxParagraph& P) { P.SetBackColor(0xFF336699); })}},
    {"tabs",
     {Formatted(Tabs({TdxTabInfo(720), TdxTabInfo(2880, TzaDiveDizuTabAlignmentType::Center),
                      TdxTabInfo(4320, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots),
                      TdxTabInfo(5040, TzaDiveDizuTabAlignmentType::Decimal, TzaDiveDizuTabLeaderType::Hyphens),
                      TdxTabInfo(6000, TzaDiveDizuTabAlignmentType::Left, TzaDiveDizuTabLeaderType::Underline)})),
      Formatted(Tabs({TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Left, TzaDiveDizuTabLeaderType::None, true)}))}},
    {"frame",
     {Formatted(Frame([](TdxFrameProperties& F) {
        // This frame is placed by coordinates, horizontally from the page and vertically from the
        // paragraph. The next one is placed by alignment within the margins and sets neither
        // coordinates nor a height.
        F.SetWidth(2880);
        F.SetHeight(1440);
        F.SetHorizontalRule(TdxParagraphFrameHorizontalRule::Exact);
        F.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
        F.SetX(720);
        F.SetY(360);
        F.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Page);
        F.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Paragraph);
      })),
      Formatted(Frame([](TdxFrameProperties& F) {
        F.SetWidth(1000);
        F.SetTextWrapType(TdxParagraphFrameTextWrapType::NotBeside);
        F.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
        F.SetHorizontalPositionAlignment(TdxParagraphFrameHorizontalPositionAlignment::Center);
        F.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
        F.SetVerticalPositionAlignment(TdxParagraphFrameVerticalPositionAlignment::Bottom);
      }))}},
    {"keep flags and breaks",
     {Formatted([](TdxParagraph& P) { P.SetKeepWithNext(true); }),
      Formatted([](TdxParagraph& P) { P.SetKeepLinesTogether(true); }),
      Formatted([](TdxParagraph& P) {
        P.SetKeepWithNext(false);
        P.SetKeepLinesTogether(false);
      }),
      Formatted([](TdxParagraph& P) { P.SetPageBreakBefore(true); }),
      // A style's page break before is undone by a false one (it was left out).
      Formatted([](TdxParagraph& P) { P.SetPageBreakBefore(false); }),
      Formatted([](TdxParagraph& P) { P.SetWidowOrphanControl(false); }),
      Formatted([](TdxParagraph& P) { P.SetWidowOrphanControl(true); })}},
    {"hyphenation, line numbers and contextual spacing",
     {Formatted([](TdxParagraph& P) { P.SetSuppressHyphenation(true); }),
      Formatted([](TdxParagraph& P) { P.SetSuppressLineNumbers(true); }),
      Formatted([](TdxParagraph& P) { P.SetContextualSpacing(true); }),
      Formatted([](TdxParagraph& P) { P.SetSuppressHyphenation(false); })}},
    {"outline levels",
     {Formatted([](TdxParagraph& P) { P.SetOutlineLevel(1); }),
      Formatted([](TdxParagraph& P) { P.SetOutlineLevel(5); }),
      Formatted([](TdxParagraph& P) { P.SetOutlineLevel(9); }),
      Formatted([](TdxParagraph& P) { P.SetOutlineLevel(0); })}},
    {"everything together",
     {{{TextRun(u"Heading", [](IdxCharacterProperties& P) {
          // Only the first run carries this format. The run after it starts with a tab and must
          // come back plain, although the paragraph and its mark are formatted too.
          P.SetFontBold(true);
          P.SetDoubleFontSize(32);
          P.SetFontName(u"Arial");
        }),
        TextRun(u"\tand text")},
       [](TdxParagraph& P) {
         P.SetAlignment(TAlign::Center);
         P.SetOutlineLevel(1);
         P.SetKeepWithNext(true);
         P.SetSpacingAfter(240);
         P.SetBottomBorder(Border(TdxBorderLineStyle::Single, 15, 0xFF808080, 20));
         P.SetBackColor(0xFFEEEEEE);
       },
       [](IdxCharacterProperties& P) { P.SetFontBold(true); }},
      {{TextRun(u"Body with "), TextRun(u"italic", [](IdxCharacterProperties& P) { P.SetFontItalic(true); }),
        TextRun(u" words.")},
       [](TdxParagraph& P) {
         P.SetFirstLineIndentType(TFirst::Indented);
         P.SetFirstLineIndent(360);
         P.SetLineSpacingType(TLine::Multiple);
         // 1.25 is none of the multiples with a name of their own (1, 1.5 and 2), so the type
         // comes back as Multiple.
         P.SetLineSpacing(1.25f);
       }}}},
};

class DocxRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(DocxRoundTrip, ComesBackEqual) { ExpectRoundTrip(GetParam()); }

// Parameterized test names may hold only letters, digits and underscores, so the rest is dropped:
// "tabs and breaks" becomes "tabsandbreaks". Case names must stay non-empty and distinct after
// this, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Documents, DocxRoundTrip, ::testing::ValuesIn(RoundTripCases), [](const auto& AInfo) {
  std::string name;
  // The conversion to unsigned char matters because std::isalnum is undefined for negative values,
  // which a plain char can hold.
  for (const char c : std::string(AInfo.param.Name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
});

// ---- encrypted saves ----

// Text and bullets in symbol fonts keep their codes and fonts: the characters the codes
// stand for are only measured, drawn and printed.
TEST(DocxRoundTripSymbolFonts, TheCodesAndFontsComeBackAsStored) {
  TdxDocumentModel source;
  Read(source, ReadFileContents(DataPath() / "docx" / "symbol-fonts.docx"));
  // Taken before any save, so it describes what the first read produced.
  const std::string stored = Describe(source);
  // The source model itself comes from the reader. A code lost in that first read would be missing
  // from both descriptions and the final comparison would still pass, so the codes and fonts are
  // looked for here first.
  for (const char* code : {"[\uF061]", "[b]", "[l]", "[\uF0FC]"}) EXPECT_NE(stored.find(code), std::string::npos) << code;
  for (const char* font : {"\"Symbol\"", "\"Wingdings\""}) EXPECT_NE(stored.find(font), std::string::npos) << font;
  const TDocxPackage saved(SaveDocx(source));
  // The bullets are checked in the saved XML itself, so their codes and font must be in the file
  // and not only in the model that is read back.
  const std::string numbering = saved.Part("word/numbering.xml");
  for (const char* bullet : {"w:lvlText w:val=\"\uF0A7\"", "w:lvlText w:val=\"\uF0B7\"", "w:ascii=\"Wingdings\""})
    EXPECT_NE(numbering.find(bullet), std::string::npos) << bullet;
  TdxDocumentModel read;
  Read(read, SaveDocx(source));
  EXPECT_EQ(Describe(read), stored);
}

// A picture's row is as tall as the picture and the descent of its run's font, so a
// picture run keeps its font and size, though it draws no text.
TEST(DocxRoundTripPictures, APictureRunKeepsItsFontAndSize) {
  TdxDocumentModel source;
  Build(source, {Text(u"ab")});
  auto emf = std::make_unique<TdxOfficeEmfImage>();
  emf->LoadFromBytes(TdxMetafile::CreateEmptyEmf({10, 10}));
  // The image must be loaded before this line, because the move hands it to the cache of the
  // source model and leaves emf null.
  TdxOfficeImageReference image(&source.ImageCache(), source.ImageCache().FindOrAdd(std::move(emf)));
  // Position 1 puts the picture between "a" and "b". The insertion returns the new picture run,
  // whose character properties are then set directly.
  IdxCharacterProperties& picture = *source.GetPieceTable()->InsertInlinePicture(1, image, 100, 100)->GetCharacterProperties();
  picture.SetFontName(u"Verdana");
  picture.SetDoubleFontSize(20);
  picture.SetForeColor(0xFF000066);
  TdxDocumentModel read;
  Read(read, SaveDocx(source));
  EXPECT_EQ(Describe(read), Describe(source));
  // Equality alone would also hold if the description left out the font of a picture run, so the
  // name is looked for explicitly.
  EXPECT_NE(Describe(read).find("\"Verdana\""), std::string::npos);
}

TEST(DocxRoundTripEncrypted, ASaveWithAPasswordOpensWithThatPassword) {
  TdxDocumentModel source;
  Build(source, {{{TextRun(u"secret "), TextRun(u"bold", [](IdxCharacterProperties& P) { P.SetFontBold(true); })},
                  [](TdxParagraph& P) { P.SetAlignment(TAlign::Right); }},
                 Text(u"second")});
  // The password is a property of the model, so SaveDocx needs no extra argument to write an
  // encrypted file.
  source.GetEncryptionProperties()->SetPassword(u"pass word");
  const std::vector<uint8_t> file = SaveDocx(source);
  TdxDocumentModel read;
  int32_t prompts = 0;
  // Returning true tells the importer that a password was supplied. The counter is captured by
  // reference and outlives the import, so it can be checked afterwards.
  read.SetOnEncryptionPasswordQuery([&](void*, TdxString& APassword) {
    ++prompts;
    APassword = u"pass word";
    return true;
  });
  Read(read, file);
  // Exactly one query is expected: the reader has to ask, and must not ask again once the password
  // fits.
  EXPECT_EQ(prompts, 1);
  // The model that was read holds the password as well, not just the decrypted content.
  EXPECT_EQ(read.GetEncryptionProperties()->Password(), u"pass word");
  EXPECT_EQ(Describe(read), Describe(source));
}

TEST(DocxRoundTripEncrypted, AWrongPasswordOpensNothing) {
  TdxDocumentModel source;
  Build(source, {Text(u"secret")});
  source.GetEncryptionProperties()->SetPassword(u"right");
  const std::vector<uint8_t> file = SaveDocx(source);
  TdxDocumentModel read;
  // Gives the target some content beforehand, so the test can show that a refused import leaves it
  // in place.
  read.GetPieceTable()->InsertText(0, u"kept");
  // Gives the same wrong answer on every call, so the import can end only by giving up with an
  // error.
  read.SetOnEncryptionPasswordQuery([](void*, TdxString& APassword) {
    APassword = u"wrong";
    return true;
  });
  // The importer reports failure by an exception, whose message MessageOf returns. Both texts are
  // converted to UTF-8 before they are compared.
  EXPECT_EQ(Utf16ToUtf8(MessageOf([&] { Read(read, file); })), "The password you supplied is not correct.");
  EXPECT_EQ(Utf16ToUtf8(read.GetPieceTable()->GetRunNonEmptyText(0)), "kept");
}

}  // namespace
}  // namespace velmo::test
