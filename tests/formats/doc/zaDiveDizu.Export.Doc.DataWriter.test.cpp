/*
 * Checks what the DOC export puts into the table, data and main streams. The tests build small
 * stories in the fixture's model and hand positions, runs, tables and anchors to a
 * TdxDocDataWriter or to one of its exporters, with SetState choosing the story that the next
 * entries belong to. Finish then closes the position tables with an end position, and it has to
 * come before the export, which writes the tables and notes their offsets and sizes in the file
 * information block. Through those offsets the tests find the data again and compare it byte by
 * byte or read it back with the import classes.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.DataWriter.h"

#include "DocCommandTestSupport.h"
#include "OfficeArtTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace velmo::test;
using S = TdxDocContentState;

namespace {

// One FTXBXS record as the table holds it.
struct TTextBoxRecord {
  // The field comes from offset 0 of the 22-byte record and the identifier from offset 14. The
  // bytes between and after them are the same in all the records, so the test compares them
  // directly.
  int32_t NextItem;
  int32_t ShapeIdentifier;
  bool operator==(const TTextBoxRecord&) const = default;
};

class DocDataWriter : public TDocCommandTest {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // Made on first use and then shared by the whole test, so state set through one call is seen by
  // the next. It writes to DataWriter, which is why paragraph marks for table rows turn up in
  // DataStream.
  TdxDocDataWriter& Writer() {
    if (!FWriter) FWriter = std::make_unique<TdxDocDataWriter>(DataWriter, Model, nullptr);
    return *FWriter;
  }

  // Anchors at the start of the story, so each new one comes first.
  TdxFloatingObjectAnchorRun& Picture() {
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(0);
    TdxOfficeImageReference image(&Model.ImageCache(), Model.ImageCache().FindOrAdd(EmfOfSize(200)));
    anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, image));
    return anchor;
  }
  TdxFloatingObjectAnchorRun& TextBox(const std::u16string& AText = {}) {
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(0);
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
    if (!AText.empty()) static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, AText);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, story));
    return anchor;
  }
  // An outer table of two one-cell rows; its first cell holds a one-row table of
  // three cells (paragraphs 0-2) and then paragraph 3.
  std::pair<TdxTable*, TdxTable*> MakeNestedTables() {
    Story().InsertPlainText(0, std::u16string(6, u'\r'));
    TdxTable& outer = *Story().ConvertParagraphsToTable(0, 2, 1);
    TdxTableCell& holder = *outer.GetFirstRow()->GetFirstCell();
    // The outer cells start out as paragraphs 0 and 1. Stretching the first to 0-3 and moving the
    // second to 4 leaves 0-2 inside the first cell for the nested table, with paragraph 3 behind
    // it to end the outer cell. This has to happen before the nested table is made, or its
    // paragraphs would not all lie in one cell.
    Story().ChangeCellEndParagraphIndex(holder, 3);
    Story().ChangeCellStartParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 4);
    Story().ChangeCellEndParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 4);
    TdxTable& nested = *Story().ConvertParagraphsToTable(0, 1, 3);
    EXPECT_EQ(nested.ParentCell(), &holder);
    return {&outer, &nested};
  }
  static TdxTextBoxFloatingObjectContent& TextBoxOf(TdxFloatingObjectAnchorRun& AAnchor) {
    return static_cast<TdxTextBoxFloatingObjectContent&>(AAnchor.GetContent());
  }

  // A table stream that starts with ALead bytes, so offsets are told apart from 0.
  template <class F>
  TBytes TableStream(F AWrite, size_t ALead = 16) {
    TdxMemoryStream stream;
    TdxBinaryWriter writer(stream);
    // With the lead of 16 the first table written must report offset 16, so an offset that was
    // never set shows up as 0.
    writer.WriteZeros(static_cast<int64_t>(ALead));
    AWrite(writer);
    return stream.Data();
  }
  // The range has to lie within ABytes, as the iterators are not checked against its end.
  static TBytes Slice(const TBytes& ABytes, int32_t AOffset, int32_t ASize) {
    return {ABytes.begin() + AOffset, ABytes.begin() + AOffset + ASize};
  }
  // Values are read as unsigned and cast to signed, so that markers such as -1 can be written as
  // they are in the expected lists.
  static std::vector<int32_t> Int32s(const TBytes& ABytes, int32_t AOffset, int32_t ACount) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < ACount; ++i) result.push_back(static_cast<int32_t>(Get32(ABytes, AOffset + 4 * i)));
    return result;
  }

  // The order of these members matters: DataWriter is built on DataStream, and FWriter, declared
  // last, is destroyed first, while the stream and writer it was given still exist.
  TdxMemoryStream DataStream;
  TdxBinaryWriter DataWriter{DataStream};
  TdxFileInformationBlock Fib;

private:
  std::unique_ptr<TdxDocDataWriter> FWriter;
};

}  // namespace

// ---- notes ----

TEST_F(DocDataWriter, NoteReferenceTablesHoldThePositionsThenTheNumbers) {
  struct TCase {
    std::vector<int32_t> References;
    TBytes Expected;
  };
  // Three references give four positions, the last being the 40 passed to Finish, and then three
  // 16-bit numbers: 4 * 4 + 3 * 2 = 22 bytes. Without references nothing is written, not even the
  // end position.
  const TCase cases[] = {
      {{}, {}},
      {{3, 7, 12}, TByteBuilder().U32(3).U32(7).U32(12).U32(40).U16(1).U16(2).U16(3).Take()},
  };
  for (const TCase& c : cases) {
    // A writer of its own for each case, since the fixture's shared one would carry the references
    // of one case into the next.
    TdxDocDataWriter writer(DataWriter, Model, nullptr);
    TdxDocNotesExporter& notes = writer.NotesExporter();
    for (const int32_t position : c.References) {
      notes.AddFootNoteReferenceEntry(position, true);
      notes.AddEndNoteReferenceEntry(position, true);
    }
    writer.Finish(40);
    TdxFileInformationBlock fib;
    const TBytes table = TableStream([&](const TdxBinaryWriter& W) {
      notes.ExportFootNoteTables(fib, W);
      notes.ExportEndNoteTables(fib, W);
    });
    const auto size = static_cast<int32_t>(c.Expected.size());
    EXPECT_EQ(fib.FFootNotesReferenceOffset, 16);
    EXPECT_EQ(fib.FFootNotesReferenceSize, size);
    EXPECT_EQ(Slice(table, 16, size), c.Expected);
    EXPECT_EQ(fib.FEndNotesReferenceSize, size);
    EXPECT_EQ(Slice(table, fib.FEndNotesReferenceOffset, size), c.Expected);
    // Without notes the text tables are empty too, at the offset reached.
    EXPECT_EQ(fib.FFootNotesTextOffset, 16 + size);
    EXPECT_EQ(fib.FFootNotesTextSize, 0);
    EXPECT_EQ(fib.FEndnotesTextSize, 0);
  }
}

TEST_F(DocDataWriter, NoteTextTablesHoldOnlyTheirPositions) {
  TdxDocNotesExporter notes;
  notes.FootNotePositions() = {0, 4};
  // The footnote call appends both of its arguments, giving 0, 4, 8, 60. The end note call takes
  // one and appends it and the position after it, giving 0, 4, 5. At four bytes a position that
  // makes the sizes 16 and 12 checked below.
  notes.FinishFootNotePositions(8, 60);
  notes.EndNotePositions() = {0};
  notes.FinishEndNotePositions(4);
  const TBytes table = TableStream([&](const TdxBinaryWriter& W) {
    notes.ExportFootNoteTables(Fib, W);
    notes.ExportEndNoteTables(Fib, W);
  });
  ASSERT_EQ(Fib.FFootNotesTextSize, 16);
  EXPECT_EQ(Int32s(table, Fib.FFootNotesTextOffset, 4), (std::vector<int32_t>{0, 4, 8, 60}));
  ASSERT_EQ(Fib.FEndnotesTextSize, 12);
  EXPECT_EQ(Int32s(table, Fib.FEndnotesTextOffset, 3), (std::vector<int32_t>{0, 4, 5}));
}

// ---- fields ----

TEST_F(DocDataWriter, EachStoryWithFieldsGetsItsOwnTable) {
  TdxDocDataWriter& writer = Writer();
  // Asking twice in one state must return the same table, otherwise entries of one story would be
  // spread over several.
  EXPECT_EQ(writer.GetFieldTable(), writer.GetFieldTable());
  writer.GetFieldTable()->AddEntry(2, std::make_unique<TdxDocFieldSeparatorDescriptor>());
  writer.SetState(S::HeadersFootersEnd);
  // This state has no field table, so a caller must expect null here.
  EXPECT_EQ(writer.GetFieldTable(), nullptr);
  writer.SetState(S::HeaderTextBoxes);
  writer.GetFieldTable()->AddEntry(1, std::make_unique<TdxDocFieldEndDescriptor>());
  writer.GetFieldTable()->AddEntry(3, std::make_unique<TdxDocFieldEndDescriptor>());
  // One Finish closes the tables of all the stories that have one, not just that of the current
  // state: the 9 ends both the main table and the header text box table.
  writer.Finish(9);
  const TBytes table = TableStream([&](const TdxBinaryWriter& W) { writer.ExportFieldTables(Fib, W); });
  TReaderOf reader(table);

  EXPECT_EQ(Fib.FMainDocumentFieldTableOffset, 16);
  const auto main = TdxDocFieldTable::FromStream(reader.Reader, Fib.FMainDocumentFieldTableOffset,
                                                 Fib.FMainDocumentFieldTableSize);
  EXPECT_EQ(main->CharacterPositions(), (std::vector<int32_t>{2, 9}));
  EXPECT_EQ(main->GetFieldDescriptorByIndex(0)->GetBoundaryType(), 0x14);
  const auto header = TdxDocFieldTable::FromStream(reader.Reader, Fib.FHeaderTextBoxesFieldTableOffset,
                                                   Fib.FHeaderTextBoxesFieldTableSize);
  EXPECT_EQ(header->CharacterPositions(), (std::vector<int32_t>{1, 3, 9}));
  for (const int32_t size : {Fib.FHeadersFootersFieldTableSize, Fib.FFootNotesFieldTableSize,
                             Fib.FCommentsFieldTableSize, Fib.FEndNotesFieldTableSize,
                             Fib.FMainDocumentTextBoxesFieldTableSize})
    EXPECT_EQ(size, 0);
  // A story without fields keeps offset 0 as well as size 0, unlike the empty note text tables,
  // which get the offset reached.
  EXPECT_EQ(Fib.FHeadersFootersFieldTableOffset, 0);
}

// ---- tables ----

TEST_F(DocDataWriter, ANestedTableUsesItsOwnGridAndTheOuterRowsTheOuterGridAgain) {
  auto [outerTable, nestedTable] = MakeNestedTables();
  TdxTable& outer = *outerTable;
  TdxTable& nested = *nestedTable;

  // This exporter never sees the nested table, so its row modifiers are the reference for the
  // shared exporter, which enters and leaves the nested table before it writes the same row.
  TdxDocTablesExporter alone;
  alone.AdvanceNext(outer);
  const std::vector<uint8_t> outerRow = alone.GetTableRowPropertyModifiers(*outer.GetLastRow(), -1);

  TdxDocTablesExporter& tables = Writer().TablesExporter();
  EXPECT_FALSE(tables.InTable());
  tables.AdvanceNext(outer);
  EXPECT_EQ(tables.CurrentGrid().Columns().size(), 1u);
  // The mark depends on depth: a cell of the outermost table ends with character 7, a cell of a
  // nested one with an ordinary paragraph mark.
  EXPECT_EQ(tables.GetTableUnitMark(), u'\u0007');
  tables.AdvanceNext(nested);
  EXPECT_EQ(tables.CurrentGrid().Columns().size(), 3u);
  EXPECT_EQ(tables.CurrentTableDepth(), 2);
  EXPECT_EQ(tables.GetTableUnitMark(), u'\r');
  // Closing the nested table brings back the outer grid and depth. If the nested grid stayed
  // current, the outer row written below would be described with three columns in place of one.
  tables.FinishTable();
  EXPECT_EQ(tables.CurrentGrid().Columns().size(), 1u);
  EXPECT_EQ(tables.GetTableUnitMark(), u'\u0007');

  // The row mark's modifiers go to the Data stream behind their 16-bit length.
  Writer().WriteParagraph(5, 0, *outer.GetLastRow());
  const TBytes data = DataStream.Data();
  // The stream starts with this paragraph's data: two bytes of length, then exactly that many
  // bytes of modifiers from offset 2.
  ASSERT_EQ(Get16(data, 0), outerRow.size());
  EXPECT_EQ(Slice(data, 2, static_cast<int32_t>(outerRow.size())), outerRow);
  tables.FinishTable();
  EXPECT_FALSE(tables.InTable());
  // Row modifiers need a current table. After the last FinishTable there is none, and the call
  // fails rather than using an old grid.
  EXPECT_EQ(MessageOf([&] { tables.GetTableRowPropertyModifiers(*outer.GetLastRow(), -1); }),
            u"An internal error occurred");
}

// Two cells of 25 % each take a quarter of the page width less the side margins.
TEST_F(DocDataWriter, PercentWidthsAreOfTheSectionsTextWidth) {
  Story().InsertPlainText(0, std::u16string(2, u'\r'));
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 2);
  for (int32_t i = 0; i < 2; ++i) {
    TdxWidthUnit& width = table.GetFirstRow()->Cells().GetItem(i)->Properties().PreferredWidth();
    width.SetType(TdxWidthUnitType::FiftiethsOfPercent);
    // The unit is a fiftieth of a percent, so 1250 / 50 = 25 %.
    width.SetValue(1250);
  }
  const TdxSection& section = *Model.GetSections()->First();
  const int32_t textWidth = section.Page().GetWidth() - section.Margins().GetLeft() - section.Margins().GetRight();
  EXPECT_EQ(TdxDocTablesExporter::GetParentSectionWidthInModelUnits(table), textWidth);
  TdxDocTablesExporter tables;
  tables.AdvanceNext(table);
  ASSERT_EQ(tables.CurrentGrid().Columns().size(), 2u);
  // The columns keep their quarters and together cover half of the text width; they are not
  // stretched to fill the rest.
  for (const TdxTableGridColumn& column : tables.CurrentGrid().Columns()) EXPECT_EQ(column.FWidth, textWidth / 4);
}

TEST_F(DocDataWriter, ACellParagraphCarriesTheDepthAndANestedCellsEnd) {
  auto [outer, nested] = MakeNestedTables();
  TdxDocTablesExporter& tables = Writer().TablesExporter();
  const auto paragraphInfo = [&](int32_t AIndex) {
    // The modifiers are parsed back into a property container, so the checks are on what a reader
    // would see and not on raw bytes.
    const auto container = Traverse(tables.GetTableCellPropertyModifiers(static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(AIndex))));
    const TdxParagraphInfo& info = *container->FParagraphInfo;
    return std::tuple{info.FInTable, info.GetTableDepth(), info.FInnerTableCell};
  };
  tables.AdvanceNext(*outer);
  tables.AdvanceNext(*nested);
  // Each nested cell holds a single paragraph, so paragraph 2 is the end of the last cell and
  // carries the inner cell flag at depth 2.
  EXPECT_EQ(paragraphInfo(2), std::tuple(true, 2, true));
  // Paragraph 3 belongs to the outer cell again, so the nested table has to be closed before its
  // modifiers are asked for; the depth comes from the exporter's current table.
  tables.FinishTable();
  EXPECT_EQ(paragraphInfo(3), std::tuple(true, 1, false));
}

// ---- floating objects ----

TEST_F(DocDataWriter, ShapeIdentifiersStartAt1026InTheMainTextAnd2049InHeaders) {
  TdxFloatingObjectAnchorRun& second = Picture();
  TdxFloatingObjectAnchorRun& first = Picture();
  // With the left edge at 100 and a size of 1440 x 720 the address below must read 100, 0, 1540,
  // 720: right and bottom are edges, not the width and height.
  first.GetFloatingObjectProperties().SetOffsetX(Twips(100));
  first.GetFloatingObjectProperties().SetActualSize({Twips(1440), Twips(720)});
  second.GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  second.GetFloatingObjectProperties().SetLocked(true);
  TdxDocDataWriter& writer = Writer();
  writer.SetState(S::MainDocument);
  writer.FloatingObjectsExporter().RegisterFloatingObject(first, 1);
  writer.FloatingObjectsExporter().RegisterFloatingObject(second, 4);
  writer.SetState(S::HeadersFootersStory);
  // The anchor is inserted into the main story like the others. The state set on the writer, not
  // the place of the anchor, decides that it is counted and numbered as a header shape.
  writer.FloatingObjectsExporter().RegisterFloatingObject(Picture(), 2);
  writer.Finish(30);
  TdxMemoryStream main;
  const TBytes table = TableStream([&](const TdxBinaryWriter& W) {
    writer.FloatingObjectsExporter().ExportFloatingObjectsInfo(Fib, W, TdxBinaryWriter(main));
  });
  TReaderOf reader(table);

  const auto mainAddresses = TdxFileShapeAddressTable::FromStream(
      reader.Reader, Fib.FMainDocumentFileShapeTableOffset, Fib.FMainDocumentFileShapeTableSize);
  ASSERT_EQ(mainAddresses->GetAddressesCount(), 2);
  // The two anchor positions are followed by the 30 given to Finish, so there is one position more
  // than there are addresses.
  EXPECT_EQ(mainAddresses->CharacterPositions(), (std::vector<int32_t>{1, 4, 30}));
  EXPECT_EQ(mainAddresses->ShapeAddresses()[0].FShapeIdentifier, 1026u);
  EXPECT_EQ(mainAddresses->ShapeAddresses()[1].FShapeIdentifier, 1027u);
  const TdxFileShapeAddress& address = mainAddresses->ShapeAddresses()[0];
  EXPECT_EQ((std::vector<int32_t>{address.FLeft, address.FTop, address.FRight, address.FBottom}),
            (std::vector<int32_t>{100, 0, 1540, 720}));
  // No wrapping is written as the in-front-or-behind code, which reads back as None with the stacking.
  EXPECT_EQ(address.FTextWrapType, static_cast<uint8_t>(TdxFloatingObjectTextWrapType::None));
  EXPECT_TRUE(address.FUseIsBehindDoc);
  EXPECT_EQ(mainAddresses->ShapeAddresses()[1].FTextWrapType,
            static_cast<uint8_t>(TdxFloatingObjectTextWrapType::Square));
  EXPECT_TRUE(mainAddresses->ShapeAddresses()[1].FAnchorLock);
  const auto headerAddresses = TdxFileShapeAddressTable::FromStream(
      reader.Reader, Fib.FHeadersFootersFileShapeTableOffset, Fib.FHeadersFootersFileShapeTableSize);
  ASSERT_EQ(headerAddresses->GetAddressesCount(), 1);
  EXPECT_EQ(headerAddresses->ShapeAddresses()[0].FShapeIdentifier, 2049u);

  TReaderOf embedded(main.Data());
  TdxDocOfficeImageCreator creator;
  const auto art = TdxOfficeArtContent::FromStream(reader.Reader, embedded.Reader, Fib.FDrawingObjectTableOffset,
                                                   Fib.FDrawingObjectTableSize, creator);
  // The three anchors use pictures made in the same way, yet each has its own entry: the store
  // holds one per registered picture, from the main text and headers together.
  EXPECT_EQ(art->DrawingContainer().FBlipContainer.FBlips.size(), 3u);
  ASSERT_NE(art->MainDocumentBlips().Find(1027), nullptr);
  EXPECT_NE(art->MainDocumentBlips().Find(1027)->Blip, nullptr);
  ASSERT_NE(art->HeadersBlips().Find(2049), nullptr);
  // The drawing data is the last thing written to the table stream, so its end is also the end of
  // the stream.
  EXPECT_EQ(Fib.FDrawingObjectTableOffset + Fib.FDrawingObjectTableSize, static_cast<int32_t>(table.size()));
}

TEST_F(DocDataWriter, TwoMainTextBoxesWriteFourPositionsAndThreeRecords) {
  TdxFloatingObjectAnchorRun& second = TextBox(u"two");
  TdxFloatingObjectAnchorRun& first = TextBox(u"one");
  TdxDocDataWriter& writer = Writer();
  TdxDocFloatingObjectsExporter& floating = writer.FloatingObjectsExporter();
  writer.SetState(S::MainDocument);
  // The text boxes are registered while the main text is current, but their texts are fetched and
  // given positions in the TextBoxes state. The map is keyed by shape identifier, so the first
  // entry is the box registered first.
  floating.RegisterFloatingObject(first, 0);
  floating.RegisterFloatingObject(second, 1);
  writer.SetState(S::TextBoxes);
  TdxTextBoxesExporter& textBoxes = floating.TextBoxesExporter();
  ASSERT_TRUE(textBoxes.ShouldInsertEmptyParagraph());
  const auto& current = *textBoxes.GetCurrentTextBoxes();
  ASSERT_EQ(current.size(), 2u);
  EXPECT_EQ(current.begin()->first, 1026u);
  EXPECT_EQ(current.begin()->second, &TextBoxOf(first));
  textBoxes.AddTextBoxTableEntry(0, 1026, false);
  textBoxes.AddTextBoxTableEntry(4, 1027, false);
  // This adds 8, the end of the second text, and the later Finish adds 50. Each text takes four
  // characters, its three letters and a paragraph mark, which gives 0, 4, 8, 50.
  textBoxes.FinishCurrentState(8);
  writer.SetState(S::HeaderTextBoxes);
  // No text box was registered for the headers, so that story needs no closing paragraph and its
  // tables stay empty below.
  EXPECT_FALSE(textBoxes.ShouldInsertEmptyParagraph());
  writer.Finish(50);
  TdxMemoryStream main;
  const TBytes table =
      TableStream([&](const TdxBinaryWriter& W) { floating.ExportFloatingObjectsInfo(Fib, W, TdxBinaryWriter(main)); });

  // Four positions of 4 bytes and three records of 22 make 16 + 66 = 82.
  ASSERT_EQ(Fib.FMainDocumentTextBoxesTextSize, 82);
  const int32_t plc = Fib.FMainDocumentTextBoxesTextOffset;
  EXPECT_EQ(Int32s(table, plc, 4), (std::vector<int32_t>{0, 4, 8, 50}));
  std::vector<TTextBoxRecord> records;
  for (int32_t i = 0; i < 3; ++i) {
    // The records start behind the 16 bytes of positions. Within each, the fields checked lie at
    // 0, 4, 8, 10, 14 and 18, the one at 8 being two bytes wide and the others four.
    const int32_t record = plc + 16 + 22 * i;
    EXPECT_EQ(Int32s(table, record + 4, 1)[0], 0);
    EXPECT_EQ(Get16(table, record + 8), 0);
    EXPECT_EQ(Int32s(table, record + 10, 1)[0], -1);
    EXPECT_EQ(Int32s(table, record + 18, 1)[0], 0);
    records.push_back({Int32s(table, record, 1)[0], Int32s(table, record + 14, 1)[0]});
  }
  // The third record belongs to the closing empty paragraph: it names no shape and has -1 where
  // the real boxes have 1.
  EXPECT_EQ(records, (std::vector<TTextBoxRecord>{{1, 1026}, {1, 1027}, {-1, 0}}));
  EXPECT_EQ(Fib.FHeaderTextBoxesTextSize, 0);
  EXPECT_EQ(Fib.FHeadersFootersTextBoxBreakTableSize, 0);

  TReaderOf reader(table);
  const auto breaks = TdxBreakDescriptorTable::FromStream(reader.Reader, Fib.FMainTextBoxBreakTableOffset,
                                                          Fib.FMainTextBoxBreakTableSize);
  // The break table repeats the positions of the text table, so the two have to be closed with the
  // same values.
  EXPECT_EQ(breaks->CharacterPositions(), (std::vector<int32_t>{0, 4, 8, 50}));
  TdxDocOfficeImageCreator creator;
  TReaderOf embedded(main.Data());
  const auto art = TdxOfficeArtContent::FromStream(reader.Reader, embedded.Reader, Fib.FDrawingObjectTableOffset,
                                                   Fib.FDrawingObjectTableSize, creator);
  ASSERT_NE(art->MainDocumentBlips().Find(1027), nullptr);
  // The shape finds its text by a number counted from 1 in order of registration, so the second
  // box has 2.
  EXPECT_EQ(art->MainDocumentBlips().Find(1027)->ArtProperties->FTextIndex, 2);
}

TEST_F(DocDataWriter, ATextBoxTwiceOrOutsideTheMainTextAndHeadersIsAnInternalError) {
  TdxFloatingObjectAnchorRun& anchor = TextBox();
  TdxTextBoxesExporter textBoxes;
  textBoxes.SetState(S::HeadersFootersStory);
  // The result is the box's number within its story, starting at 1.
  EXPECT_EQ(textBoxes.RegisterTextBoxFloatingObject(TextBoxOf(anchor), 2049), 1);
  EXPECT_EQ(MessageOf([&] { textBoxes.RegisterTextBoxFloatingObject(TextBoxOf(anchor), 2049); }),
            u"An internal error occurred");
  for (const S state : {S::Footnotes, S::Endnotes, S::TextBoxes, S::HeaderTextBoxes}) {
    // A new exporter for each state keeps the failure tied to that state: on a shared one the
    // repeated registration of this anchor could be the cause instead.
    TdxDocFloatingObjectsExporter floating(Model.UnitConverter(), 0);
    floating.SetState(state);
    EXPECT_EQ(MessageOf([&] { floating.RegisterFloatingObject(anchor, 0); }), u"An internal error occurred");
  }
}

// Stories without shapes would lose their pictures and fail on text boxes: both are
// kept inline there.
// A DOC nests no text boxes: each box anchored in a box gives its text, on lines of its
// own, where its anchor stands in the text of the box around it, however deep.
TEST_F(DocDataWriter, TextBoxesInTextBoxesGiveTheirTextAtTheirAnchorsAtAnyDepth) {
  const auto nest = [&](TdxFloatingObjectAnchorRun& AOuter, int32_t APosition, const std::u16string& AText) {
    auto& story = static_cast<TdxPieceTable&>(*TextBoxOf(AOuter).TextBox().PieceTable());
    // APosition counts within the text of the outer box, where an anchor already inserted takes up
    // one place like any character.
    TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchorCore(0, APosition);
    TdxTextBoxContentType& inner = *TdxTextBoxContentType::CreateStory(Model);
    static_cast<TdxPieceTable&>(*inner.PieceTable()).InsertPlainText(0, AText);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, inner));
    return &anchor;
  };
  TdxFloatingObjectAnchorRun& middle = TextBox(u"xy\rz");
  nest(middle, 1, u"in");
  // The paragraph mark becomes a line break just as the edges of the inner text do, so the whole
  // text stays in one paragraph.
  EXPECT_EQ(TdxDocFloatingObjectsExporter::GetInlineText(TextBoxOf(middle)), u"x\vin\vy\vz");
  TdxFloatingObjectAnchorRun& edges = TextBox(u"ab");
  nest(*nest(edges, 0, u"first"), 5, u"second");
  // Position 3 is the end: the first anchor, a and b come before it. The expected text has no
  // break at its start or end and just one between neighbours, even where one box's text ends
  // inside another.
  nest(edges, 3, u"last");
  EXPECT_EQ(TdxDocFloatingObjectsExporter::GetInlineText(TextBoxOf(edges)), u"first\vsecond\vab\vlast");

  // Walked with a stack of its own: deeper than a call per level would go.
  TdxFloatingObjectAnchorRun& deep = TextBox(u"0");
  std::u16string expected = u"0";
  TdxFloatingObjectAnchorRun* outer = &deep;
  int32_t outerLength = 1;
  for (int32_t level = 1; level <= 20000; ++level) {
    const std::string digits = std::to_string(level);
    const std::u16string label(digits.begin(), digits.end());
    // Each box is anchored at the end of the text of the one around it, so the expected text is
    // the plain sequence 0, 1, 2 and so on with one break between numbers.
    outer = nest(*outer, outerLength, label);
    outerLength = static_cast<int32_t>(label.size());
    expected += u'\v' + label;
  }
  EXPECT_EQ(TdxDocFloatingObjectsExporter::GetInlineText(TextBoxOf(deep)), expected);
}

TEST_F(DocDataWriter, PicturesAndTextBoxesInStoriesWithoutShapesAreKeptInline) {
  TdxFloatingObjectAnchorRun& picture = Picture();
  TdxFloatingObjectAnchorRun& textBox = TextBox(u"ab\rcd");
  for (const S state : {S::MainDocument, S::HeadersFootersStory}) {
    EXPECT_EQ(TdxDocFloatingObjectsExporter::GetAnchorExport(state, picture), TdxDocAnchorExport::Shape);
    EXPECT_EQ(TdxDocFloatingObjectsExporter::GetAnchorExport(state, textBox), TdxDocAnchorExport::Shape);
  }
  for (const S state : {S::Footnotes, S::Endnotes, S::TextBoxes, S::HeaderTextBoxes}) {
    EXPECT_EQ(TdxDocFloatingObjectsExporter::GetAnchorExport(state, picture), TdxDocAnchorExport::InlinePicture);
    EXPECT_EQ(TdxDocFloatingObjectsExporter::GetAnchorExport(state, textBox), TdxDocAnchorExport::InlineText);
  }
  EXPECT_EQ(TdxDocFloatingObjectsExporter::GetInlineText(TextBoxOf(textBox)), u"ab\u000Bcd");

  // Registered in a footnote anyway, a picture gets neither an address nor a shape.
  TdxDocDataWriter& writer = Writer();
  writer.SetState(S::Footnotes);
  // Callers are meant to ask GetAnchorExport first. If one registers a picture here regardless,
  // the call has to be ignored without failing, whereas a text box in the same state raises an
  // error.
  writer.FloatingObjectsExporter().RegisterFloatingObject(picture, 0);
  writer.Finish(10);
  TdxMemoryStream main;
  // The returned bytes are not needed; the run fills in Fib, whose sizes are checked next.
  TableStream([&](const TdxBinaryWriter& W) {
    writer.FloatingObjectsExporter().ExportFloatingObjectsInfo(Fib, W, TdxBinaryWriter(main));
  });
  EXPECT_EQ(Fib.FMainDocumentFileShapeTableSize, 0);
  EXPECT_EQ(Fib.FHeadersFootersFileShapeTableSize, 0);
  EXPECT_EQ(writer.FloatingObjectsExporter().ArtContent().DrawingContainer().FBlipContainer.FBlips.size(), 0u);
}

// ---- formatting runs, bookmarks ----

// Default, bold and default runs, then a picture character and a paragraph mark;
// read back by the reader's page helper from where the main stream puts the pages.
TEST_F(DocDataWriter, RunsAndParagraphsReadBackAtTheirFileOffsets) {
  Story().InsertPlainText(0, u"ab");
  // The run only lends its bold setting. Positions are given to the writer separately and need not
  // match the text in the model.
  TdxTextRunBase& bold = *static_cast<TdxTextRunBase*>(Story().Runs()->GetItem(0));
  bold.GetCharacterProperties()->SetFontBold(true);
  TdxDocDataWriter& writer = Writer();
  writer.StylesExporter().CreateStyleSheet();
  writer.WriteParagraph(0, 0, static_cast<const TdxParagraph&>(*Story().GetParagraphs()->GetItem(0)));
  writer.WriteTextRun(0, nullptr, false);
  writer.WriteTextRun(1, &bold, false);
  // Without a run the text goes back to default formatting, which ends the bold stretch at
  // position 2. Position 3 has no call of its own and belongs to this run.
  writer.WriteTextRun(2);
  writer.WriteInlinePictureRun(4, 10, bold.CharacterProperties(), 77);
  writer.WriteParagraph(5, 0);
  writer.Finish(6);

  // Text starts at 2048 and takes two bytes a character, so the six characters need 12 bytes,
  // rounded up to a block of 512. The pages then begin at 2560, which is page number 5 at 512
  // bytes a page, and the page numbers in the bin tables must agree with that.
  TBytes main(2048 + 512);
  const TBytes& pages = writer.GetFormattedDiskPages();
  main.insert(main.end(), pages.begin(), pages.end());
  TReaderOf mainReader(main);
  TdxFormattedDiskPageHelper helper(mainReader.Reader, std::make_unique<TdxBinTable>(writer.FkpWriter().CharactersBinTable()),
                                    std::make_unique<TdxBinTable>(writer.FkpWriter().ParagraphsBinTable()), nullptr);
  const auto boldOf = [&](int32_t ACharacterPosition) {
    // The helper looks up file offsets, not character positions: position 1 is at 2050. A
    // container without character info counts as not bold.
    const TdxDocPropertyContainer* container = helper.UpdateCharacterProperties(2048 + 2 * ACharacterPosition, Factory);
    return container->FCharacterInfo && container->FCharacterInfo->FFormattingInfo.FFontBold == TdxDocToggle::True;
  };
  EXPECT_FALSE(boldOf(0));
  EXPECT_TRUE(boldOf(1));
  EXPECT_FALSE(boldOf(2));
  // The picture character is at position 4, so at 2048 + 2 * 4. It must be marked special and
  // carry the data stream offset 77 passed in above; without both a reader would take it for
  // ordinary text.
  const TdxDocPropertyContainer* picture = helper.UpdateCharacterProperties(2048 + 8, Factory);
  EXPECT_EQ(picture->FDataStreamOffset, 77);
  ASSERT_NE(picture->FCharacterInfo, nullptr);
  EXPECT_TRUE(picture->FCharacterInfo->FSpecial);
  const auto container = Factory.CreatePropertyContainer({});
  helper.UpdateParagraphProperties(2048 + 10, *container);
  EXPECT_EQ(container->ParagraphInfo().FParagraphStyleIndex, 0);
}

TEST_F(DocDataWriter, FinishClosesTheBookmarks) {
  TdxDocDataWriter& writer = Writer();
  writer.BookmarkIterator().AddBookmarkStart(u"mark", 1);
  writer.BookmarkIterator().AddBookmarkEnd(u"mark", 4);
  // The end position 9 closes the table and must not replace the bookmark's own end, which still
  // reads back as 4.
  writer.Finish(9);
  const TBytes table = TableStream([&](const TdxBinaryWriter& W) { writer.BookmarkIterator().Write(Fib, W); });
  TReaderOf reader(table);
  const auto read = TdxDocBookmarkIterator::Create(Fib, true, reader.Reader);
  ASSERT_EQ(read->Bookmarks().size(), 1u);
  EXPECT_EQ(read->Bookmarks()[0].FName, u"mark");
  EXPECT_EQ(read->Bookmarks()[0].FOriginalStartPosition, 1);
  EXPECT_EQ(read->Bookmarks()[0].FOriginalEndPosition, 4);
}

// The drawing shapes read back with what the objects set: name, rotation, outline,
// stacking and a text box's margins.
TEST_F(DocDataWriter, DrawingShapesCarryTheObjectsProperties) {
  // The picture is inserted later but at the start of the story, so it is registered first and
  // gets 1026, and the text box gets 1027.
  TdxFloatingObjectAnchorRun& textBox = TextBox(u"t");
  TdxFloatingObjectAnchorRun& picture = Picture();
  picture.SetName(u"Logo");
  picture.GetShape().SetRotation(Units().DegreeToModelUnits(30));
  picture.GetShape().SetOutlineWidth(Twips(20));
  picture.GetShape().SetOutlineColor(0xFF0000FF);
  picture.GetFloatingObjectProperties().SetIsBehindDoc(true);
  TextBoxOf(textBox).TextBoxProperties().SetLeftMargin(Twips(144));
  TextBoxOf(textBox).TextBoxProperties().SetResizeShapeToFitText(true);
  TdxDocDataWriter& writer = Writer();
  // SetState is not called here: a new writer starts in the main document, which is where both
  // shapes are looked up below.
  writer.FloatingObjectsExporter().RegisterFloatingObject(picture, 0);
  writer.FloatingObjectsExporter().RegisterFloatingObject(textBox, 1);
  writer.Finish(3);
  TdxMemoryStream main;
  const TBytes table = TableStream([&](const TdxBinaryWriter& W) {
    writer.FloatingObjectsExporter().ExportFloatingObjectsInfo(Fib, W, TdxBinaryWriter(main));
  });
  TReaderOf reader(table), embedded(main.Data());
  TdxDocOfficeImageCreator creator;
  const auto art = TdxOfficeArtContent::FromStream(reader.Reader, embedded.Reader, Fib.FDrawingObjectTableOffset,
                                                   Fib.FDrawingObjectTableSize, creator);
  const TdxOfficeArtProperties& shape = *art->MainDocumentBlips().Find(1026)->ArtProperties;
  EXPECT_EQ(shape.FName, u"Logo");
  EXPECT_EQ(shape.FRotation, 30);
  // Lengths in the drawing are in EMU, 635 to a twip, so an outline of 20 twips is 12700 and the
  // margin of 144 twips further down is 91440.
  EXPECT_EQ(shape.FLineWidth, 12700);
  EXPECT_EQ(shape.FLineColor, 0xFF0000FFu);
  EXPECT_TRUE(shape.FIsBehindDoc);
  const TdxOfficeArtProperties& box = *art->MainDocumentBlips().Find(1027)->ArtProperties;
  // Text numbers count text boxes only. The picture registered before this one does not use up a
  // number.
  EXPECT_EQ(box.FTextIndex, 1);
  EXPECT_TRUE(box.FUseTextLeft);
  EXPECT_EQ(box.FTextLeft, 91440);
  // The value counts only together with its use flag, so both have to be set.
  EXPECT_TRUE(box.FUseFitShapeToText && box.FFitShapeToText);
}

// A permission inside another ends first; both position tables still ascend and
// each start finds its own end.
TEST_F(DocDataWriter, NestedPermissionsKeepBothTablesAscending) {
  // Only the addresses of these two variables matter: they are the keys that tie the end of a
  // permission to its start.
  int outer = 0, inner = 0;
  TdxDocRangeEditPermissionIterator& permissions = Writer().PermissionIterator();
  permissions.AddPermissionStart({&outer, u"ann"}, 1);
  permissions.AddPermissionStart({&inner, u""}, 2);
  permissions.AddPermissionEnd({&inner, u""}, 5);
  permissions.AddPermissionEnd({&outer, u"ann"}, 10);
  Writer().Finish(12);
  const TBytes table = TableStream([&](const TdxBinaryWriter& W) { permissions.Write(Fib, W); });
  // Three positions of 4 bytes: two ends and the 12 passed to Finish.
  ASSERT_EQ(Fib.FRangeEditPermissionsEndInfoSize, 12);
  EXPECT_EQ(Int32s(table, Fib.FRangeEditPermissionsStartInfoOffset, 3), (std::vector<int32_t>{1, 2, 12}));
  // Ends are stored in ascending order, so the first end, 5, belongs to the second start. Pairing
  // them by index would give 1-5 and 2-10, so the reader has to follow the link stored with each
  // start to get 1-10 and 2-5.
  EXPECT_EQ(Int32s(table, Fib.FRangeEditPermissionsEndInfoOffset, 3), (std::vector<int32_t>{5, 10, 12}));
  TReaderOf reader(table);
  const auto read = TdxDocRangeEditPermissionIterator::Create(Fib, true, reader.Reader);
  ASSERT_EQ(read->Permissions().size(), 2u);
  EXPECT_EQ(read->Permissions()[0].FUserName, u"ann");
  EXPECT_EQ(read->Permissions()[0].FOriginalStartPosition, 1);
  EXPECT_EQ(read->Permissions()[0].FOriginalEndPosition, 10);
  EXPECT_EQ(read->Permissions()[1].FGroup, u"everyone");
  EXPECT_EQ(read->Permissions()[1].FOriginalStartPosition, 2);
  EXPECT_EQ(read->Permissions()[1].FOriginalEndPosition, 5);
}
