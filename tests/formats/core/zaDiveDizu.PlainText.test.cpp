/*
 * Builds small documents in memory and compares the plain text written for them, character by
 * character or byte by byte. The fixture holds one model and one set of export options; Text()
 * exports the model as it is at that moment, so a test can change a run, a cell or an option and
 * export again. Later tests go through the document exporter and importer, where the encoding and
 * the byte order mark matter. Positions and run indexes in the tests count each paragraph mark as
 * one character and one run of its own.
 */
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velmo::test::InModelUpdate;

class PlainTextTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // Makes a new exporter for each call, so changes to the model or to Options since the last call
  // take effect.
  std::u16string Text() { return TdxPlainTextExporter(&Model, Options).ExportSaveMemory()->ToString(); }
  static TdxPieceTable& StoryOf(TdxFootNoteBase& ANote) { return *static_cast<TdxPieceTable*>(ANote.PieceTable()); }
  // List 0: "1.", "2.", ...
  void AddDecimalList() {
    // The abstract list has to be in the model first: the numbering list added at the end refers
    // to it by index 0.
    Model.AddAbstractNumberingListUsingHistory(std::make_unique<TdxAbstractNumberingList>(&Model));
    auto& level = static_cast<TdxListLevel&>(Model.GetAbstractNumberingLists().GetItem(0)->GetLevels().GetItem(0));
    // The placeholder takes the number of level 0 and the full stop is literal, which gives "1."
    // and "2.".
    level.GetListLevelProperties().SetDisplayFormatString(u"%0:s.");
    level.GetListLevelProperties().SetFormat(TzaDiveDizuNumberingFormat::Decimal);
    level.GetListLevelProperties().SetStart(1);
    Model.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&Model, 0));
  }

  TdxDocumentModel Model;
  std::shared_ptr<TdxPlainTextDocumentExporterOptions> Options =
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
};

TEST_F(PlainTextTest, ParagraphsEndWithCrLfExceptTheLast) {
  // A new document has one empty paragraph, and as the last one it writes no line end.
  EXPECT_EQ(Text(), u"");
  Story().InsertText(0, u"a");
  Story().InsertParagraph(1);
  Story().InsertText(2, u"b");
  EXPECT_EQ(Text(), u"a\r\nb");
}

TEST_F(PlainTextTest, CapitalsAndLineBreaksInRuns) {
  // The vertical tab is a line break within the paragraph and is written as CR LF, like a
  // paragraph's end.
  Story().InsertText(0, u"x\u000By ab\u00e9");
  EXPECT_EQ(Text(), u"x\r\ny ab\u00e9");
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetAllCaps(true);
  // Capitals are applied to a to z here; the accented letter stays as it was typed.
  EXPECT_EQ(Text(), u"X\r\nY AB\u00e9");
}

TEST_F(PlainTextTest, NumberedParagraphsStartWithTheirNumbersUnlessSwitchedOff) {
  AddDecimalList();
  Story().InsertPlainText(0, u"a\rb");
  for (int32_t i = 0; i < 2; ++i)
    Story().AddNumberingListToParagraph(*Story().GetParagraphs()->GetItem(i), 0, 0);
  // The number text alone: the separator after it is the list's layout, not its text.
  EXPECT_EQ(Text(), u"1.a\r\n2.b");
  Options->SetExportBulletsAndNumbering(false);
  EXPECT_EQ(Text(), u"a\r\nb");
}

TEST_F(PlainTextTest, AWhollyHiddenNumberedParagraphInACellShowsNoNumber) {
  AddDecimalList();
  Story().InsertTable(0, 1, 1);
  Story().InsertPlainText(0, u"e\rf");
  Story().AddNumberingListToParagraph(*Story().GetParagraphs()->GetItem(0), 0, 0);
  // The numbered paragraph's text and mark are hidden.
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetHidden(true);
  Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);
  ASSERT_TRUE(Story().GetParagraphs()->GetItem(0)->IsHidden());
  EXPECT_EQ(Text(), u"f\r\n");
}

TEST_F(PlainTextTest, AHiddenMarkJoinsNoParagraphAcrossATablesEdge) {
  Story().InsertText(0, u"a");
  Story().InsertParagraph(1);
  Story().InsertTable(2, 1, 1);
  Story().InsertText(2, u"b");
  // Makes sure that "b" really landed in the cell; otherwise the hidden mark would have no table
  // edge to meet.
  ASSERT_NE(static_cast<TdxParagraph*>(Story().GetParagraphs()->GetItem(1))->GetCell(), nullptr);
  Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);
  EXPECT_EQ(Text(), u"a\r\nb\r\n");
}

// Wholly hidden paragraphs write nothing: the mark joins its paragraph to the next one
// shown, and a table after them still ends the line.
TEST_F(PlainTextTest, AHiddenMarkLooksPastWhollyHiddenParagraphs) {
  // The runs are a, mark, h, mark, c, numbered 0 to 4. With 1 to 3 hidden, "a" is followed
  // directly by "c".
  Story().InsertPlainText(0, u"a\rh\rc");
  Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true);  // a's mark
  for (int32_t run : {2, 3}) Story().GetRuns()->GetItem(run)->GetCharacterProperties()->SetHidden(true);
  ASSERT_TRUE(Story().GetParagraphs()->GetItem(1)->IsHidden());
  EXPECT_EQ(Text(), u"ac");
  // Position 4 is just before "c", so the table comes between the hidden paragraph and "c", and
  // "a" must now end its line.
  Story().InsertTable(4, 1, 1);
  Story().InsertText(4, u"b");
  ASSERT_NE(static_cast<TdxParagraph*>(Story().GetParagraphs()->GetItem(2))->GetCell(), nullptr);
  EXPECT_EQ(Text(), u"a\r\nb\r\nc");
}

TEST_F(PlainTextTest, ACellTheOneAboveCoversWritesNothing) {
  Story().InsertTable(0, 2, 1);
  Story().InsertText(0, u"a");
  // Position 0 holds "a" and 1 its cell's mark, so 2 is the start of the second cell.
  Story().InsertText(2, u"x");
  EXPECT_EQ(Text(), u"a\r\nx\r\n");
  TdxTableCell* below = static_cast<TdxParagraph*>(Story().GetParagraphs()->GetItem(1))->GetCell();
  ASSERT_NE(below, nullptr);
  // Continue makes the lower cell part of the one above. Its "x" stays in the model, but neither
  // the text nor a line end is written for it.
  InModelUpdate(Model, [&] { below->SetVerticalMerging(TdxMergingState::Continue); });
  EXPECT_EQ(Text(), u"a\r\n");
}

TEST_F(PlainTextTest, HiddenTextAndFieldCodesOnlyOnRequestWithTheMarkers) {
  Story().InsertText(0, u"PAGE3 hidden");
  Story().CreateField(0, 4, 1);  // code "PAGE", result "3"
  // The last run is the final paragraph mark, so the one before it holds " hidden".
  const int32_t hiddenRun = Story().GetRuns()->GetCount() - 2;
  Story().GetRuns()->GetItem(hiddenRun)->GetCharacterProperties()->SetHidden(true);
  EXPECT_EQ(Text(), u"3");
  Options->SetExportHiddenText(true);
  Options->SetFieldCodeStartMarker(u"{");
  Options->SetFieldCodeEndMarker(u"|");
  Options->SetFieldResultEndMarker(u"}");
  // Turning on hidden text brings out the field code too; the three markers enclose the code and
  // the result.
  EXPECT_EQ(Text(), u"{PAGE|3} hidden");
}

TEST_F(PlainTextTest, FootnotesFollowTheTextAfterTheSeparator) {
  TdxFootNote& note = *Model.GetFootNotes().Add(Model);
  InModelUpdate(Model, [&] {
    Story().InsertText(0, u"Text");
    Story().InsertFootNoteRun(0, 4, 0);
    StoryOf(note).InsertText(0, u" note");
    // The note's own mark is inserted at 0 after the text, which puts it in front of " note". The
    // index -1 is used inside the note, where the main text passes the note's index 0.
    StoryOf(note).InsertFootNoteRun(0, 0, -1);
  });
  EXPECT_EQ(Text(), u"Text[1]\r\n" + std::u16string(60, u'-') + u"\r\n[1] note");
}

TEST_F(PlainTextTest, SavesUtf8WithOneByteOrderMarkAndLoadsTheSameParagraphsBack) {
  Story().InsertText(0, u"first \u00e4\u20ac");
  Story().InsertParagraph(Story().GetDocumentEndLogPosition());
  Story().InsertText(Story().GetDocumentEndLogPosition(), u"second");
  TdxMemoryStream stream;
  TdxPlainTextDocumentExporter exporter;
  ASSERT_TRUE(exporter.SaveDocument(&Model, stream, exporter.SetupSaving().get()));
  const std::string bytes(stream.Data().begin(), stream.Data().end());
  // The literal is split after the byte order mark, because the "f" of "first" would otherwise be
  // read as another hex digit of the escape.
  EXPECT_EQ(bytes, "\xEF\xBB\xBF" "first \xC3\xA4\xE2\x82\xAC\r\nsecond");

  TdxDocumentModel loaded;
  // Saving leaves the stream behind the last byte written, so it must be rewound before loading.
  stream.SetPosition(0);
  TdxPlainTextDocumentImporter importer;
  ASSERT_TRUE(importer.LoadDocument(&loaded, stream, importer.SetupLoading().get()));
  ASSERT_EQ(loaded.GetPieceTable()->GetParagraphs()->GetCount(), 2);
  EXPECT_EQ(TdxPlainTextExporter(&loaded, nullptr).ExportSaveMemory()->ToString(), u"first \u00e4\u20ac\r\nsecond");
  // Loading must leave nothing to undo, or undo could take the user back to the document before
  // it.
  EXPECT_FALSE(loaded.History()->GetCanUndo());
}

TEST_F(PlainTextTest, ALoneSurrogateIsSavedAsValidUtf8) {
  // 0xD800 has no second half and is written as U+FFFD, the bytes EF BF BD. The complete pair
  // after "b" becomes one four-byte sequence.
  Story().InsertText(0, std::u16string(u"a") + char16_t(0xD800) + u"b\U0001F600");
  TdxMemoryStream stream;
  TdxPlainTextDocumentExporter exporter;
  ASSERT_TRUE(exporter.SaveDocument(&Model, stream, exporter.SetupSaving().get()));
  EXPECT_EQ(std::string(stream.Data().begin(), stream.Data().end()),
            "\xEF\xBB\xBF" "a\xEF\xBF\xBD" "b\xF0\x9F\x98\x80");
}

TEST(PlainTextLoad, EveryKindOfLineEndMakesAParagraphAndTheMarkChoosesTheEncoding) {
  // The sixth byte of the UTF-16 case is a NUL, hence its explicit length; the bytes FF FE select
  // little-endian order and do not appear in the text.
  const std::pair<std::string, std::u16string> cases[] = {
      {"a\r\nb\nc\rd", u"a\r\nb\r\nc\r\nd"},
      {std::string("\xFF\xFEh\0i\0", 6), u"hi"},
      {"\xEF\xBB\xBFz", u"z"},
      {"", u""},
  };
  for (const auto& [bytes, text] : cases) {
    TdxDocumentModel model;
    // Loading must replace what the model held, and the empty input shows it: no "old" may remain.
    model.GetPieceTable()->InsertText(0, u"old");
    TdxMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TdxPlainTextDocumentImporter().LoadDocument(&model, stream, nullptr);
    EXPECT_EQ(TdxPlainTextExporter(&model, nullptr).ExportSaveMemory()->ToString(), text);
  }
}

}  // namespace
