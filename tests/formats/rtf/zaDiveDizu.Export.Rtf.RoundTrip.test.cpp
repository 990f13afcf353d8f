// Documents written as RTF and read back by our reader.
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "RtfStrictChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Imports into the caller's model and returns that same model, so that a call can stand inside
// another expression. The stream is needed only during the import.
TdxDocumentModel& Read(TdxDocumentModel& AModel, const std::string& ARtf) {
  TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
  TdxRtfImporter(&AModel, nullptr).Import(&stream);
  return AModel;
}

// Exports with null options. Each UTF-16 unit becomes one byte, so characters above a byte have to
// be escaped by the writer.
std::string Written(TdxDocumentModel& AModel) {
  const std::u16string rtf = TdxRtfExporter(&AModel, nullptr).Export();
  return std::string(rtf.begin(), rtf.end());
}

// Takes the text through the plain text exporter. Where both models go through it, whatever it
// does to line ends is the same on both sides of the comparison.
std::u16string TextOf(TdxDocumentModel& AModel) {
  std::shared_ptr<TdxPlainTextDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
  return TdxPlainTextExporter(&AModel, options).ExportSaveMemory()->ToString();
}

// The cast is not checked, and the story must have a paragraph.
TdxParagraph& FirstParagraph(TdxDocumentModel& AModel) {
  return static_cast<TdxParagraph&>(*AModel.GetPieceTable()->GetParagraphs()->GetItem(0));
}

// Looks at run 0 alone, so it suits documents whose whole text is one run. The merged formatting
// is what applies to the run, not only what was set on it.
const TdxCharacterFormattingInfo& FirstRun(TdxDocumentModel& AModel) {
  return static_cast<TdxTextRunBase*>(AModel.GetPieceTable()->GetRuns()->GetItem(0))->GetMergedCharacterFormatting();
}

// One document of the table: Format changes the source before it is written, and Check looks at
// the model read back. Either may be null, and then only the text is compared.
struct TDocument {
  const char* Name;
  std::u16string Text;
  std::function<void(TdxDocumentModel&)> Format;
  std::function<void(TdxDocumentModel&)> Check;
};

TEST(RtfRoundTrip, DocumentsComeBackEqual) {
  // The second document gathers what the writer has to escape: braces and the backslash, which are
  // RTF syntax, a tab, a no-break space and letters of several scripts.
  const TDocument documents[] = {
      {"text", u"Hello world\rsecond paragraph", nullptr, nullptr},
      {"special characters", u"a{b}c\\d\te\u00A0f \u00e9\u0159\u6F22 \u20AC;", nullptr, nullptr},
      {"character formatting", u"styled",
       [](TdxDocumentModel& AModel) {
         TdxCharacterProperties& run = *AModel.GetPieceTable()->GetRuns()->GetItem(0)->GetCharacterProperties();
         run.SetFontBold(true);
         run.SetFontItalic(true);
         run.SetFontUnderlineType(TzaDiveDizuUnderlineType::Double);
         // Doubled points again: 30 is a size of 15 points, which no rounding to whole doubled
         // sizes disturbs.
         run.SetDoubleFontSize(30);
         run.SetFontName(u"Arial");
         run.SetForeColor(0xFFFF0000);
       },
       [](TdxDocumentModel& AModel) {
         const TdxCharacterFormattingInfo& run = FirstRun(AModel);
         EXPECT_TRUE(run.GetFontBold());
         EXPECT_TRUE(run.GetFontItalic());
         EXPECT_EQ(run.GetFontUnderlineType(), TzaDiveDizuUnderlineType::Double);
         EXPECT_EQ(run.GetDoubleFontSize(), 30);
         EXPECT_EQ(run.GetFontName(), u"Arial");
         EXPECT_EQ(run.GetForeColor(), 0xFFFF0000u);
       }},
      {"letter spacing", u"spaced",
       [](TdxDocumentModel& AModel) {
         // An odd number, so a value halved or rounded on the way would not come back as 43.
         AModel.GetPieceTable()->GetRuns()->GetItem(0)->GetCharacterProperties()->SetSpacing(43);
       },
       [](TdxDocumentModel& AModel) { EXPECT_EQ(FirstRun(AModel).GetSpacing(), 43); }},
      {"condensed letters", u"condensed",
       [](TdxDocumentModel& AModel) {
         // Condensed text has a negative spacing, so the sign has to survive too.
         AModel.GetPieceTable()->GetRuns()->GetItem(0)->GetCharacterProperties()->SetSpacing(-10);
       },
       [](TdxDocumentModel& AModel) { EXPECT_EQ(FirstRun(AModel).GetSpacing(), -10); }},
      {"all caps keeps the typed letters", u"Mixed case",
       [](TdxDocumentModel& AModel) {
         AModel.GetPieceTable()->GetRuns()->GetItem(0)->GetCharacterProperties()->SetAllCaps(true);
       },
       [](TdxDocumentModel& AModel) {
         TdxPieceTable& story = *AModel.GetPieceTable();
         EXPECT_TRUE(FirstRun(AModel).GetAllCaps());
         // Reads the letters from the text buffer. Capitals are formatting only: a writer that put
         // "MIXED CASE" in the file would fail here.
         EXPECT_EQ(story.GetRuns()->GetItem(0)->GetPlainText(story.TextBuffer()), u"Mixed case");
       }},
      {"paragraph formatting", u"indented",
       [](TdxDocumentModel& AModel) {
         TdxParagraph& paragraph = FirstParagraph(AModel);
         paragraph.SetAlignment(TzaDiveDizuParagraphAlignment::Center);
         paragraph.SetLeftIndent(720);
         // The model keeps a hanging indent as a type and a positive amount, while RTF has one
         // signed number, \fi-360 here. The reader has to turn the sign back into the type.
         paragraph.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
         paragraph.SetFirstLineIndent(360);
         paragraph.SetSpacingBefore(240);
         paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Double);
       },
       [](TdxDocumentModel& AModel) {
         TdxParagraph& paragraph = FirstParagraph(AModel);
         EXPECT_EQ(paragraph.GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
         EXPECT_EQ(paragraph.GetLeftIndent(), 720);
         EXPECT_EQ(paragraph.GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
         EXPECT_EQ(paragraph.GetFirstLineIndent(), 360);
         EXPECT_EQ(paragraph.GetSpacingBefore(), 240);
         EXPECT_EQ(paragraph.GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Double);
       }},
      {"font name with a semicolon", u"font",
       [](TdxDocumentModel& AModel) {
         // A semicolon ends an entry of the RTF font table, so a name written without care would
         // come back as "Arial".
         AModel.GetPieceTable()->GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontName(u"Arial;Bold");
       },
       [](TdxDocumentModel& AModel) { EXPECT_EQ(FirstRun(AModel).GetFontName(), u"Arial;Bold"); }},
      {"frame", u"framed",
       [](TdxDocumentModel& AModel) {
         TdxParagraph& paragraph = FirstParagraph(AModel);
         // The frame properties have to be created before the lines below use them through the
         // pointer.
         paragraph.CreateFrameProperties();
         paragraph.GetFrameProperties()->SetWidth(2000);
         paragraph.GetFrameProperties()->SetX(300);
         paragraph.GetFrameProperties()->SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
       },
       [](TdxDocumentModel& AModel) {
         TdxParagraph& paragraph = FirstParagraph(AModel);
         // ASSERT leaves only this lambda, which keeps the null properties from being used. The
         // loop goes on with the next document.
         ASSERT_TRUE(paragraph.HasFrameProperties());
         EXPECT_EQ(paragraph.GetFrameProperties()->GetWidth(), 2000);
         EXPECT_EQ(paragraph.GetFrameProperties()->GetX(), 300);
         // Only X was set on the source. The horizontal position has to follow from it.
         EXPECT_EQ(paragraph.GetFrameProperties()->GetHorizontalPosition(), 300);
         EXPECT_EQ(paragraph.GetFrameProperties()->GetTextWrapType(), TdxParagraphFrameTextWrapType::Around);
       }},
      {"tabs", u"a\tb",
       [](TdxDocumentModel& AModel) {
         TdxTabFormattingInfo tabs;
         // Alignment and leader are given along with the position, and the check compares the
         // complete tab.
         tabs.Add(TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
         FirstParagraph(AModel).SetOwnTabs(tabs);
       },
       [](TdxDocumentModel& AModel) {
         const auto tabs = FirstParagraph(AModel).GetTabs();
         // The count is asserted first, so that item 0 exists when it is read.
         ASSERT_EQ(tabs->GetCount(), 1);
         EXPECT_EQ(tabs->GetItem(0), TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
       }},
  };
  for (const TDocument& document : documents) {
    SCOPED_TRACE(document.Name);
    TdxDocumentModel source;
    // The text may hold "\r", as in the first document, where it parts two paragraphs.
    source.GetPieceTable()->InsertPlainText(0, document.Text);
    // An empty std::function throws when called, so both hooks are tested first.
    if (document.Format) document.Format(source);
    const std::u16string rtf = TdxRtfExporter(&source, nullptr).Export();
    std::string bytes(rtf.begin(), rtf.end());
    EXPECT_EQ(velmo::test::CheckStrictRtf(bytes), "");
    TdxMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TdxDocumentModel target;
    TdxRtfImporter(&target, nullptr).Import(&stream);
    // Compared with the text of the source model and not with the table, so both sides have gone
    // through the same exporter.
    EXPECT_EQ(TextOf(target), TextOf(source)) << bytes;
    if (document.Check) document.Check(target);
  }
}

// A page or column break where the reader takes no "\page" or "\column" (in a note or a
// header) comes back as the character it read as: a raw byte of the file here.
TEST(RtfRoundTrip, BreaksOutsideTheBodyComeBackAsTheyRead) {
  using TStory = std::function<TdxSimplePieceTable&(TdxDocumentModel&)>;
  // The return type is spelled out in these three lambdas because a deduced one would be a value
  // and not a reference to the story. Item 0 has to exist, so each text used with this one holds a
  // footnote.
  const TStory footNote = [](TdxDocumentModel& AModel) -> TdxSimplePieceTable& {
    return *static_cast<TdxPieceTable*>(AModel.GetFootNotes().GetItem(0)->PieceTable());
  };
  const TStory header = [](TdxDocumentModel& AModel) -> TdxSimplePieceTable& {
    // \header is read into the odd page header of the first section.
    return *static_cast<TdxPieceTable*>(AModel.GetSections()->GetItem(0)->GetInnerOddPageHeader()->PieceTable());
  };
  const TStory body = [](TdxDocumentModel& AModel) -> TdxSimplePieceTable& { return *AModel.GetPieceTable(); };
  // Literals are split after an escape because "\x" takes every hexadecimal digit that follows:
  // "\x0cb" would be one number and not a page break before "b". The expected texts end in "\r",
  // the paragraph mark of the story.
  const struct {
    const char* Name;
    std::string Rtf;
    TStory Story;
    std::u16string Text;
  } cases[] = {
      {"column break in a footnote", "{\\rtf{\\footnote\x0e}}", footNote, u"\x0E\r"},
      {"page and column breaks in a footnote", "{\\rtf1{\\footnote a\x0c" "b\x0e" "c}\\par}", footNote,
       u"a\x0C" u"b\x0E" u"c\r"},
      {"breaks in a header", "{\\rtf1{\\header a\x0e" "b\x0c" "c}\\pard x\\par}", header, u"a\x0E" u"b\x0C" u"c\r"},
      {"breaks in the body", "{\\rtf1 a\x0e" "b\\column c\x0c" "d\\par}", body, u"a\x0E" u"b\x0E" u"c\x0C" u"d\r"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    TdxDocumentModel source;
    // Asserted first: the table says what the reader makes of the file, and only then is the
    // writer tried.
    ASSERT_EQ(velmo::test::StoryText(test.Story(Read(source, test.Rtf))), test.Text);
    const std::string written = Written(source);
    TdxDocumentModel target;
    // The same expected text as for the first reading, so the two readings have to agree.
    EXPECT_EQ(velmo::test::StoryText(test.Story(Read(target, written))), test.Text) << written;
  }
}

// RTF as found by fuzzing with real files as seeds: read, written and read again, it
// keeps its text.
TEST(RtfRoundTrip, ReadFilesComeBackWithTheirText) {
  const struct {
    const char* Name;
    std::string Rtf;
    std::u16string Text;
  } cases[] = {
      // Not hexadecimal digits: the byte is 0x0a, a line feed in the text.
      {"hex escape of no hexadecimal digit", "{\\rtf\\'za", u"\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    TdxDocumentModel source;
    // The first reading is checked against the table before the result is written and read again.
    ASSERT_EQ(TextOf(Read(source, test.Rtf)), test.Text);
    const std::string bytes = Written(source);
    TdxDocumentModel target;
    EXPECT_EQ(TextOf(Read(target, bytes)), test.Text) << bytes;
  }
}

// A right-to-left word is laid out run by run: a bookmark or a permission inside it must not
// leave it in pieces, or its letters print in another order.
TEST(RtfRoundTrip, ARunWithARangeInsideItComesBackWhole) {
  // Both ranges start at position 3 of a word of five letters, so there are letters before and
  // after them.
  const std::function<void(TdxPieceTable&)> ranges[] = {
      [](TdxPieceTable& AStory) { AStory.CreateBookmark(3, 1, u"mark"); },
      [](TdxPieceTable& AStory) { AStory.ApplyDocumentPermission(3, 4, TdxRangePermissionInfo()); },
  };
  for (const auto& range : ranges) {
    TdxDocumentModel source;
    source.GetPieceTable()->InsertText(0, u"\u05E1\u05D5\u05E3\u05E9\u05DD");
    range(*source.GetPieceTable());
    TdxDocumentModel copy;
    // The copy is declared outside this expression because the story refers into it for the rest
    // of the turn.
    TdxPieceTable& story = *Read(copy, Written(source)).GetPieceTable();
    std::vector<std::u16string> runs;
    // Only text runs are collected, so the run of the paragraph mark does not count.
    for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
      if (dynamic_cast<TdxTextRun*>(story.GetRuns()->GetItem(i))) runs.push_back(story.GetRunText(i));
    // One entry with all five letters. A word cut at the ends of the range would give several
    // shorter entries, though their joined text would be equal.
    EXPECT_EQ(runs, std::vector<std::u16string>{u"\u05E1\u05D5\u05E3\u05E9\u05DD"});
  }
}

}  // namespace
