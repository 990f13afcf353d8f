// Whatever our writers save, our readers open: hostile documents (tables nested far
// deeper than any reader goes, a run of megabytes) written in each format and read back
// keep their text, in order.
#include "formats/zaDiveDizu.DocumentFormats.h"

#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using F = TzaDiveDizuDocumentFormat;

struct TFormat {
  F Format;
  const char* Name;
};

constexpr TFormat Formats[] = {{F::OpenXml, "docx"}, {F::Doc, "doc"}, {F::Rtf, "rtf"}, {F::Html, "html"}};

std::vector<std::u16string> NonEmptyLines(const std::u16string& AText) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (const char16_t c : AText + u'\r') {
    if (c != u'\r' && c != u'\n' && c != u'\a') {
      line += c;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
  }
  return lines;
}

std::vector<std::u16string> LinesOf(TdxDocumentModel& AModel) { return NonEmptyLines(AModel.InternalAPI()->GetText()); }

int32_t DeepestLevel(TdxDocumentModel& AModel) {
  int32_t deepest = 0;
  AModel.GetPieceTable()->GetTables().ForEach(
      [&](TdxTable& ATable) { deepest = std::max(deepest, ATable.NestedLevel() + 1); });
  return deepest;
}

std::vector<uint8_t> Saved(TdxDocumentModel& AModel, F AFormat) {
  TdxMemoryStream stream;
  AModel.SaveDocument(stream, AFormat, nullptr, u"");
  return stream.TakeData();
}

void Load(TdxDocumentModel& AModel, std::vector<uint8_t> AData, F AFormat) {
  TdxMemoryStream stream(std::move(AData));
  AModel.LoadDocument(stream, AFormat, nullptr, u"");
}

std::u16string Level(int32_t AIndex) { return u"L" + Utf8ToUtf16(std::to_string(AIndex)); }

// One 1x1 table in the cell of the one before, each cell's text its level.
void BuildNestedTables(TdxDocumentModel& AModel, int32_t ALevels) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  int32_t position = 0;
  for (int32_t level = 1; level <= ALevels; ++level) {
    TdxTable& table = *story.InsertTable(position, 1, 1);
    const int32_t paragraph = table.Rows().GetItem(0)->Cells().GetItem(0)->StartParagraphIndex();
    position = story.Paragraphs()->GetItemBase(paragraph)->GetLogPosition();
    story.InsertText(position, Level(level));
  }
}

std::string NestedTablesHtml(int32_t ALevels) {
  std::string html = "<html><body>";
  for (int32_t level = 1; level <= ALevels; ++level) html += "<table><tr><td>L" + std::to_string(level);
  for (int32_t level = 1; level <= ALevels; ++level) html += "</td></tr></table>";
  return html + "</body></html>";
}

class DocumentFormatsRoundTrip : public ::testing::Test {
protected:
  DocumentFormatsRoundTrip() { RegisterDocumentFormats(); }

  // AModel saved in each format and read back: the same text, tables no deeper than
  // the writers go.
  void ExpectEachFormatKeepsTheText(TdxDocumentModel& AModel, int32_t AExpectedLevels) {
    const std::vector<std::u16string> expected = LinesOf(AModel);
    for (const TFormat& format : Formats) {
      SCOPED_TRACE(format.Name);
      TdxDocumentModel read;
      EXPECT_NO_THROW(Load(read, Saved(AModel, format.Format), format.Format));
      EXPECT_EQ(LinesOf(read), expected);
      EXPECT_EQ(DeepestLevel(read), AExpectedLevels);
    }
  }
};

struct TDepthCase {
  int32_t Levels;
  int32_t Written;
};

constexpr TDepthCase DepthCases[] = {{10, 10}, {84, 64}, {100, 64}, {1000, 64}};

TEST_F(DocumentFormatsRoundTrip, NestedTablesBuiltInTheModelKeepTheirTextInEveryFormat) {
  for (const TDepthCase& c : DepthCases) {
    SCOPED_TRACE(c.Levels);
    TdxDocumentModel model;
    BuildNestedTables(model, c.Levels);
    ASSERT_EQ(DeepestLevel(model), c.Levels);
    ExpectEachFormatKeepsTheText(model, c.Written);
  }
}

TEST_F(DocumentFormatsRoundTrip, NestedTablesReadFromHtmlKeepTheirTextInEveryFormat) {
  for (const TDepthCase& c : DepthCases) {
    SCOPED_TRACE(c.Levels);
    TdxDocumentModel model;
    const std::string html = NestedTablesHtml(c.Levels);
    Load(model, std::vector<uint8_t>(html.begin(), html.end()), F::Html);
    ExpectEachFormatKeepsTheText(model, c.Written);
  }
}

// Found by a hostile-file trial: saved as DOCX, it was refused on reading back.
TEST_F(DocumentFormatsRoundTrip, ARealFileOfTablesNestedAHundredDeepKeepsItsTextInEveryFormat) {
  TdxDocumentModel model;
  TdxMemoryStream file;
  file.LoadFromFile(velmo::test::DataPath() / "html" / "table-deep-100.html");
  Load(model, file.TakeData(), F::Html);
  ASSERT_EQ(DeepestLevel(model), 100);
  ExpectEachFormatKeepsTheText(model, 64);
}

// A DOC whose table description is damaged (one byte changed) leaves a row without cells:
// saved as RTF it was written as a row without cells, and our reader refused the whole file.
TEST_F(DocumentFormatsRoundTrip, ADamagedDocTableKeepsItsTextInEveryFormat) {
  TdxDocumentModel model;
  TdxMemoryStream file;
  file.LoadFromFile(velmo::test::DataPath() / "doc" / "table-row-damaged.doc");
  Load(model, file.TakeData(), F::Doc);
  ExpectEachFormatKeepsTheText(model, 1);
}

std::vector<std::u16string> WordsOf(TdxDocumentModel& AModel) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (const char16_t c : AModel.InternalAPI()->GetText() + u' ') {
    if (c > u' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Found by a hostile-file trial: beyond the depth the reader keeps, two neighbouring cells'
// texts ran together ("c659s659").
TEST_F(DocumentFormatsRoundTrip, ARealFileOfTwoCellTablesNestedAThousandDeepKeepsEachCellsTextAWordOfItsOwn) {
  TdxDocumentModel model;
  TdxMemoryStream file;
  file.LoadFromFile(velmo::test::DataPath() / "html" / "html-cells-glued-deep-1000.html");
  Load(model, file.TakeData(), F::Html);
  std::vector<std::u16string> expected{u"before"};
  for (int32_t level = 1; level <= 1000; ++level) expected.push_back(u"o" + IntToStr(level));
  for (int32_t level = 1000; level >= 1; --level) {
    expected.push_back(u"c" + IntToStr(level));
    expected.push_back(u"s" + IntToStr(level));
  }
  expected.push_back(u"end");
  EXPECT_EQ(WordsOf(model), expected);
  ExpectEachFormatKeepsTheText(model, 64);
}

// A lone surrogate is no character: every writer keeps its place with U+FFFD, as the text
// shows it (in UTF-8, the way the converter prints it).
TEST_F(DocumentFormatsRoundTrip, ALoneSurrogateKeepsItsPlaceInEveryFormat) {
  TdxDocumentModel model;
  const std::string rtf = "{\\rtf1\\ansi\\uc1 a\\u-10240?b\\u-9216?c\\par}";
  Load(model, std::vector<uint8_t>(rtf.begin(), rtf.end()), F::Rtf);
  ASSERT_EQ(Utf16ToUtf8(LinesOf(model).at(0)), "a\uFFFD" "b\uFFFD" "c");
  const TFormat formats[] = {Formats[0], Formats[1], Formats[2], Formats[3], {F::PlainText, "txt"}};
  for (const TFormat& format : formats) {
    SCOPED_TRACE(format.Name);
    TdxDocumentModel read;
    Load(read, Saved(model, format.Format), format.Format);
    EXPECT_EQ(Utf16ToUtf8(LinesOf(read).at(0)), "a\uFFFD" "b\uFFFD" "c");
  }
}

// A character is kept by every writer, or becomes U+FFFD where the format cannot hold it as
// text; never a structure mark. A raw 0x07 came back from DOC as a cell's end, 0x02 in a
// note as the note's number, and DOCX dropped the controls and U+FFFF.
struct TCharacterCase {
  char16_t Character;
  char16_t Docx;
  char16_t Doc;
};

constexpr char16_t StandIn = u'\uFFFD';
constexpr TCharacterCase CharacterCases[] = {
    {u'\x01', StandIn, StandIn},    // a picture in DOC
    {u'\x02', StandIn, StandIn},    // a note's number
    {u'\x07', StandIn, StandIn},    // a cell's end
    {u'\x13', StandIn, StandIn},    // a field's start
    {u'\x1B', StandIn, StandIn},
    {u'\uFFFE', StandIn, u'\uFFFE'},
    {u'\uFFFF', StandIn, u'\uFFFF'},
};

std::string RtfCharacter(char16_t ACharacter) { return "\\u" + std::to_string(static_cast<int16_t>(ACharacter)) + "?"; }

TEST_F(DocumentFormatsRoundTrip, ACharacterSurvivesEveryWriterOrBecomesTheStandInInTextAndNotes) {
  const TFormat formats[] = {Formats[0], Formats[1], Formats[2], Formats[3], {F::PlainText, "txt"}};
  for (const TCharacterCase& c : CharacterCases) {
    SCOPED_TRACE(static_cast<int>(c.Character));
    TdxDocumentModel model;
    const std::string rtf = "{\\rtf1\\ansi\\uc1 a" + RtfCharacter(c.Character) + "b{\\footnote\\pard X" +
                            RtfCharacter(c.Character) + "Y\\par}\\par}";
    Load(model, std::vector<uint8_t>(rtf.begin(), rtf.end()), F::Rtf);
    for (const TFormat& format : formats) {
      SCOPED_TRACE(format.Name);
      TdxDocumentModel read;
      Load(read, Saved(model, format.Format), format.Format);
      const char16_t kept = format.Format == F::OpenXml ? c.Docx : format.Format == F::Doc ? c.Doc : c.Character;
      const std::u16string text = TdxPlainTextExporter(&read, nullptr).ExportSaveMemory()->ToString();
      EXPECT_EQ(text.substr(0, 3), (std::u16string{u'a', kept, u'b'}));
      EXPECT_NE(text.find(std::u16string{u'X', kept, u'Y'}), std::u16string::npos) << Utf16ToUtf8(text);
    }
  }
}

// More UTF-8 bytes in one run than an XML reader takes in one text.
TEST_F(DocumentFormatsRoundTrip, ARunOfMegabytesKeepsItsTextInEveryFormat) {
  std::u16string text;
  for (int32_t i = 0; i < 1'000'000; ++i) text += u"\u20AC\u20AC\u20ACz ";  // 11 MB of UTF-8
  TdxDocumentModel model;
  model.GetPieceTable()->InsertText(0, text);
  ExpectEachFormatKeepsTheText(model, 0);
}

// Own frame values at the default item (every paragraph of a table beside a framed one
// gets them on reading) are no frame, and written they made one: a copied table pasted as
// a frame.
TEST_F(DocumentFormatsRoundTrip, OnlyAFramedParagraphIsFramedAfterASaveInEachFormat) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"framed");
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  story.InsertText(story.GetDocumentEndLogPosition(), u"plain");
  model.BeginUpdate();
  TdxSimpleParagraph& framed = *story.GetParagraphs()->GetItem(0);
  framed.SetDefaultFrameProperties();
  framed.GetFrameProperties()->SetWidth(2000);
  story.GetParagraphs()->GetItem(1)->SetDefaultFrameProperties();
  model.EndUpdate();
  for (const TFormat& format : {Formats[0], Formats[1], Formats[2]}) {
    SCOPED_TRACE(format.Name);
    TdxDocumentModel read;
    Load(read, Saved(model, format.Format), format.Format);
    const auto& paragraphs = *read.GetPieceTable()->GetParagraphs();
    ASSERT_EQ(paragraphs.GetCount(), 2);
    EXPECT_TRUE(paragraphs.GetItem(0)->HasParagraphFrame());
    EXPECT_FALSE(paragraphs.GetItem(1)->HasMergedFrameProperties());
  }
}

}  // namespace
