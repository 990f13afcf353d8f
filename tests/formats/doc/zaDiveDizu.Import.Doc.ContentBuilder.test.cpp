/*
 * Writes whole Doc files into memory, imports them with TdxDocContentBuilder and compares the
 * resulting objects with short strings. A test describes its file as a TDocFile: the text of all
 * stories in one string, the story lengths that divide it, the runs, and a Tables callback that
 * writes further regions and fills in their FIB offsets and sizes. The fixture's Build runs the
 * import, and Describe makes order, kind and text of the objects visible in one string. Files that
 * must be refused are checked by their exception message, and the format probe is tested on bare
 * streams.
 */
#include "DocFileTestSupport.h"
#include "OfficeArtTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ContentBuilder.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Properties for the runs of a TDocFile. A run is given as its start position and its properties
// and reaches to the next run's start. Field, note and object characters need a Special run to be
// read as marks.
const TBytes Special = {0x55, 0x08, 0x01};
const TBytes Deleted = {0x00, 0x08, 0x01};

// One letter or mark per object: text runs show their text.
std::string Describe(const TdxDocObjectCollection& AObjects) {
  std::string result;
  for (const TdxDocObjectPtr& object : AObjects) {
    if (!result.empty()) result += ' ';
    using T = TdxDocObjectType;
    switch (object->GetDocObjectType()) {
      case T::TextRun:
        // Control characters are shown as a backslash and their decimal code, so 0x0E prints as
        // \14. Other characters are narrowed to one byte, so test texts should stay within ASCII.
        for (const char16_t c : static_cast<const TdxDocTextRun&>(*object).Text())
          result += c < 0x20 ? "\\" + std::to_string(static_cast<int>(c)) : std::string(1, static_cast<char>(c));
        break;
      case T::Paragraph: result += "P"; break;
      case T::Section: result += "S"; break;
      case T::TableCell: result += "C"; break;
      case T::TableRow: result += "R"; break;
      case T::FieldBegin: result += "{"; break;
      case T::FieldSeparator: result += "|"; break;
      case T::FieldEnd: result += "}"; break;
      // The prefix e keeps a mark that is only expected apart from a real one, so a field list
      // that was not put right cannot match a balanced string.
      case T::ExpectedFieldBegin: result += "e{"; break;
      case T::ExpectedFieldSeparator: result += "e|"; break;
      case T::ExpectedFieldEnd: result += "e}"; break;
      case T::TextBoxFloatingObject: result += "TB"; break;
      case T::PictureFloatingObject: result += "PF"; break;
      case T::InlineImage: result += "IMG"; break;
      case T::UnsupportedObject: result += "U"; break;
      case T::AutoNumberedFootnoteReference: result += "FN"; break;
      case T::EndnoteReference: result += "EN"; break;
      case T::NoteNumber: result += "NN"; break;
      default: result += "?"; break;
    }
  }
  return result;
}

class DocContentBuilder : public ::testing::Test {
protected:
  // Each call makes a new stream and a new builder, so a change to Options between two calls takes
  // effect. The returned reference is valid only until the next call. The model is not renewed and
  // is shared by all builds of one test.
  TdxDocContentBuilder& Build(const TDocFile& AFile) {
    FStream = std::make_unique<TdxMemoryStream>(BuildDocFile(AFile));
    FBuilder = std::make_unique<TdxDocContentBuilder>(Model, Options);
    FBuilder->BuildDocumentContent(*FStream);
    return *FBuilder;
  }
  std::string MainText(const TDocFile& AFile) { return Describe(Build(AFile).Iterator().MainTextDocObjects()); }
  // The message a file fails with, empty when it reads.
  std::string Failure(const TDocFile& AFile) {
    try {
      Build(AFile);
    } catch (const EPlatformException& AError) {
      return AError.what();
    }
    return {};
  }

  // Model and Options are declared before the builder that is constructed from them, so they are
  // destroyed after it.
  TdxDocumentModel Model;
  TdxDocReaderOptions Options;
  std::unique_ptr<TdxMemoryStream> FStream;
  std::unique_ptr<TdxDocContentBuilder> FBuilder;
};

}  // namespace

TEST(DocFormat, ProbeRatesCompoundFilesAndKeepsThePosition) {
  TdxImportDocFormat format;
  EXPECT_EQ(format.GetDocumentFormat(), TzaDiveDizuDocumentFormat::Doc);
  const auto probe = std::dynamic_pointer_cast<TdxDocDocumentImporter>(format.GetDocumentImporter());
  ASSERT_TRUE(probe);
  // The file holds no Word stream at all: the rating rests on the compound file container, not on
  // what is inside.
  TdxMemoryStream compound(WriteCompoundFile({{u"Other", {1, 2, 3}}}));
  EXPECT_EQ(probe->Calculate(compound), 32767);
  EXPECT_EQ(compound.Position(), 0);
  // Seven bytes are one short of the eight-byte compound file signature, so the stream rates 0.
  // The start position 2 shows that the probe restores the caller's position and does not simply
  // rewind to 0.
  TdxMemoryStream shortStream(TBytes{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A});
  shortStream.SetPosition(2);
  EXPECT_EQ(probe->Calculate(shortStream), 0);
  EXPECT_EQ(shortStream.Position(), 2);
  TdxMemoryStream text(TBytes(16, 'a'));
  EXPECT_EQ(probe->Calculate(text), 0);
}

TEST_F(DocContentBuilder, EntryChecksOfTheFile) {
  // Starts from a file that reads without error and changes it, so a failure can be traced to the
  // change alone.
  auto with = [](auto AChange) {
    TDocFile file = Text(u"ab\r");
    AChange(file);
    return file;
  };
  struct TCase {
    const char* Name;
    TDocFile File;
    std::string Message;
  };
  // The file that is both old and encrypted shows that the version is checked first. A lone 0Table
  // fails while the file still asks for the other table stream, and reads once UseTable1 is false.
  // The two story lengths of 0x7FFFFFF0 add up to 0xFFFFFFE0, which is past the largest signed
  // 32-bit position, 0x7FFFFFFF.
  const TCase cases[] = {
      {"no WordDocument", with([](TDocFile& F) { F.HasWordDocument = false; }), "Invalid Doc file"},
      {"version 0x69", with([](TDocFile& F) { F.Version = 0x69; }), "Only MS Word 97 and later versions are supported"},
      {"old and encrypted", with([](TDocFile& F) { F.Version = 0x69; F.Encrypted = true; }),
       "Only MS Word 97 and later versions are supported"},
      {"version 0x6A", with([](TDocFile& F) { F.Version = 0x6A; }), ""},
      {"encrypted", with([](TDocFile& F) { F.Encrypted = true; }), "Encrypted files are not currently supported"},
      {"only 0Table", with([](TDocFile& F) { F.TableStreamName = u"0Table"; }), "Invalid Doc file"},
      {"0Table named", with([](TDocFile& F) { F.TableStreamName = u"0Table"; F.UseTable1 = false; }), ""},
      // Story lengths whose sum is no CP.
      {"story lengths", with([](TDocFile& F) { F.Footnotes = 0x7FFFFFF0; F.Comments = 0x7FFFFFF0; }), "Invalid Doc file"},
      {"negative story", with([](TDocFile& F) { F.Endnotes = -5; }), "Invalid Doc file"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Failure(c.File), c.Message) << c.Name;
  // The version and encryption failures are invalid operations.
  EXPECT_THROW(Build(with([](TDocFile& F) { F.Encrypted = true; })), EPlatformInvalidOperation);
}

TEST_F(DocContentBuilder, MarksAtParagraphBorders) {
  struct TCase {
    std::u16string Text;
    std::string Objects;
  };
  // The literals are split after a hex escape because the escape takes in every hex digit that
  // follows: \x0Ccd would be the single character 0x0CCD. In the results, a column break stays in
  // its text run but ends it, giving two runs, while 0x1E leaves the run whole.
  const TCase cases[] = {
      {u"ab\x0C" u"cd\r", "ab S cd P"},       // a section break inside the text
      {u"ab\r" u"cd\x0C", "ab P cd P"},       // the very last mark stays a paragraph
      {u"ab\x0E" u"cd\r", "ab\\14 cd P"},     // a column break ends no paragraph
      {u"ab\x07" u"cd\r", "ab C cd P"},       // a cell mark
      {u"a\x1E" u"b\r", "a\\30b P"},         // converted only when the model takes it
  };
  for (const TCase& c : cases) EXPECT_EQ(MainText(Text(c.Text)), c.Objects);
}

// A damaged paragraph page (as in a file of another program) runs one paragraph over
// several marks, or ends one after a letter: the marks still end the paragraphs.
TEST_F(DocContentBuilder, MarksEndParagraphsWhereTheParagraphPageDoesNot) {
  struct TCase {
    std::u16string Text;
    // Positions at which the paragraph page starts a paragraph, independent of the marks in the
    // text.
    std::vector<int32_t> ParagraphStarts;
    std::string Objects;
  };
  // In the last case the border at 2 splits abc into the runs ab and c but adds no P, since no
  // mark stands there. The P objects come from the marks alone.
  const TCase cases[] = {
      {u"ab\x07" u"cd\x07" u"ef\r", {0}, "ab P cd P ef P"},  // one paragraph over two cell marks
      {u"ab\rcd\r", {0}, "ab P cd P"},                       // and over a paragraph mark
      {u"abc\rd\r", {0, 2}, "ab c P d P"},                    // a paragraph ending after a letter
  };
  for (const TCase& c : cases) {
    TDocFile file = Text(c.Text);
    file.ParagraphStarts = c.ParagraphStarts;
    EXPECT_EQ(MainText(file), c.Objects);
  }
}

TEST_F(DocContentBuilder, EmptyStoriesArePassedAtTheEndOfTheMainText) {
  TdxDocContentIterator& iterator = Build(Text(u"ab\r")).Iterator();
  EXPECT_EQ(iterator.GetState(), TdxDocContentState::Final);
  EXPECT_FALSE(iterator.ShouldProcessTextRun());
  // Position 3 is the length of the text, so passing the empty stories consumed no characters.
  EXPECT_EQ(iterator.CurrentCharacterPosition(), 3);
  EXPECT_TRUE(iterator.DocumentHeadersFooters().empty());
  EXPECT_TRUE(iterator.MacroObjects().empty());
}

TEST_F(DocContentBuilder, DeletedRunsAreLeftOutWithTheirMarks) {
  // The deleted run covers positions 3 to 5, the letters cd and their paragraph mark, so both the
  // text and its P disappear.
  const TDocFile file = Text(u"ab\rcd\ref\r", {{3, Deleted}, {6, {}}});
  EXPECT_EQ(MainText(file), "ab P ef P");
  // The same file is built again with the option off, and the run comes back complete with its P.
  Options.IgnoreDeletedText = false;
  EXPECT_EQ(MainText(file), "ab P cd P ef P");
}

TEST_F(DocContentBuilder, FieldsPastTheEndOfTheirTableAreAccepted) {
  // Two fields, a table of three entries: the second field's marks lie past its end.
  TDocFile file = Text(u"\x13P\x14" u"1\x15\x13Q\x14" u"2\x15\r",
                       {{0, Special}, {1, {}}, {2, Special}, {3, {}}, {4, Special}, {6, {}}, {7, Special}, {8, {}},
                        {9, Special}, {10, {}}});
  // The entries at 0, 2 and 4 cover the first field only; 11 is the closing position. The second
  // field has its marks at 5, 7 and 9, and the run starting at 4 holds both the first field's end
  // and the second field's begin.
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FMainDocumentFieldTableOffset, F.FMainDocumentFieldTableSize,
                [&] { WriteFieldTable(W, {0, 2, 4, 11}, {{0x13, 33}, {0x14, 0}, {0x15, 0x80}}); });
  };
  const TdxDocObjectCollection& main = Build(file).Iterator().MainTextDocObjects();
  EXPECT_EQ(Describe(main), "{ P | 1 } { Q | 2 } P");
  EXPECT_FALSE(DocFieldsUnbalanced(main));
}

TEST_F(DocContentBuilder, AnEndWithoutBeginIsDropped) {
  TDocFile file = Text(u"a\x15" u"b\r", {{1, Special}, {2, {}}});
  // The single entry matches the end mark at position 1, so the table itself is consistent and
  // only the begin is absent. The mark leaves no object but still separates the runs a and b.
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FMainDocumentFieldTableOffset, F.FMainDocumentFieldTableSize,
                [&] { WriteFieldTable(W, {1, 3}, {{0x15, 0x80}}); });
  };
  EXPECT_EQ(MainText(file), "a b P");
}

TEST_F(DocContentBuilder, ResultOnlyFieldsGiveWayToTheirResult) {
  struct TCase {
    std::u16string Code;
    std::string Objects;
  };
  // For the check box the begin, code, separator and end all vanish and the result x remains,
  // whatever the case of the code. The SHAPE field with a text result stays whole.
  const TCase cases[] = {
      {u" FORMCHECKBOX ", "x P"},
      {u" formcheckbox ", "x P"},
      {u"SHAPE \\* MERGEFORMAT", "{ " "SHAPE \\* MERGEFORMAT" " | x } P"},
  };
  for (const TCase& c : cases) {
    // The run positions follow from the code length. With the 14 characters of the first code, the
    // begin is at 0, the separator at 15, the result at 16, the end at 17 and the paragraph mark
    // at 18.
    const int32_t code = static_cast<int32_t>(c.Code.size());
    TDocFile file = Text(u"\x13" + c.Code + u"\x14x\x15\r",
                         {{0, Special}, {1, {}}, {code + 1, Special}, {code + 2, {}}, {code + 3, Special}, {code + 4, {}}});
    EXPECT_EQ(MainText(file), c.Objects) << Utf16ToUtf8(c.Code);
  }
}

TEST_F(DocContentBuilder, TextBoxesAreStoredByShapeAndFloatingObjectsFoundAfterTheMacroStory) {
  // Main text, a macro story of two characters, two text boxes: the first has shape
  // identifier 0 and is dropped; the second anchors a floating text box of the header tables.
  TDocFile file = Text(u"m\r" u"M\r" u"a\r" u"\x08\r");
  // The stories follow the main text in the file: main text at 0 to 1, macro story at 2 to 3, text
  // boxes at 4 to 7.
  file.Macro = 2;
  file.TextBoxes = 4;
  file.Runs = {{4, {}}, {6, Special}, {7, {}}};
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    // Writes all positions first, one more than there are shapes, then one record of 22 bytes per
    // shape: 14 zeros, the identifier and 4 zeros.
    auto textBoxes = [&](std::vector<int32_t> APositions, std::vector<int32_t> AShapes) {
      for (const int32_t cp : APositions) W.WriteInt32(cp);
      for (const int32_t shape : AShapes) {
        W.WriteZeros(14);
        W.WriteInt32(shape);
        W.WriteZeros(4);
      }
    };
    WriteRegion(W, F.FMainDocumentTextBoxesTextOffset, F.FMainDocumentTextBoxesTextSize,
                [&] { textBoxes({0, 2, 4}, {0, 1026}); });
    WriteRegion(W, F.FHeaderTextBoxesTextOffset, F.FHeaderTextBoxesTextSize, [&] { textBoxes({0, 0}, {2000}); });
    WriteRegion(W, F.FHeadersFootersFileShapeTableOffset, F.FHeadersFootersFileShapeTableSize, [&] {
      TdxFileShapeAddressTable table;
      TdxFileShapeAddress address;
      address.FShapeIdentifier = 2000;
      address.FRight = 1440;
      address.FBottom = 720;
      // Entry 2 stands for file position 2 + 2 + 2 = 6, the 0x08 character in the second box.
      // Leaving out the macro story's length would look for the anchor in the wrong place.
      table.AddEntry(2, address);  // relative to the text-box story
      table.Finish(3);
      table.Write(W);
    });
  };
  TdxDocContentBuilder& builder = Build(file);
  EXPECT_EQ(Describe(builder.Iterator().MainTextDocObjects()), "m P");
  EXPECT_EQ(Describe(builder.Iterator().MacroObjects()), "M P");
  auto& boxes = builder.Iterator().FloatingObjectsIterator().FMainDocumentTextBoxes;
  EXPECT_FALSE(boxes.contains(0));
  ASSERT_TRUE(boxes.contains(1026));
  // The box holds the anchor and a closing paragraph mark, but the mark leaves no object in the
  // list.
  EXPECT_EQ(Describe(*boxes.at(1026)), "TB");
  const auto& textBox = static_cast<const TdxDocTextBoxFloatingObject&>(*boxes.at(1026)->front());
  EXPECT_EQ(textBox.ShapeId(), 2000u);
  // Only right and bottom were set on the address, so they give the size directly: 1440 by 720
  // twips, one inch by half an inch.
  EXPECT_EQ(textBox.Formatting()->GetActualSize(), Model.UnitConverter().TwipsToModelUnits(TdxSize{1440, 720}));
  EXPECT_EQ(builder.Iterator().GetState(), TdxDocContentState::Final);
}

TEST_F(DocContentBuilder, NotesAndHeadersGoToTheirOwnLists) {
  // Main text with a footnote reference, one footnote, one header story and the
  // closing marks of both stories.
  TDocFile file = Text(u"a\x02\r" u"\x02x\r\r" u"h\r\r\r", {{1, Special}, {2, {}}, {3, Special}, {4, {}}});
  // After the three characters of main text, the footnote story takes positions 3 to 6 and the
  // header story 7 to 10.
  file.Footnotes = 4;
  file.HeadersFooters = 4;
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FFootNotesReferenceOffset, F.FFootNotesReferenceSize, [&] {
      W.WriteInt32(1);
      W.WriteInt32(3);
      W.WriteUInt16(1);
    });
    WriteRegion(W, F.FFootNotesTextOffset, F.FFootNotesTextSize, [&] {
      // Positions count from the start of the story: the note is 0 to 2, its reference character,
      // x and a paragraph mark, and 3 is the story's closing mark.
      for (const int32_t cp : {0, 3, 4}) W.WriteInt32(cp);
    });
    WriteRegion(W, F.FHeadersFootersPositionsOffset, F.FHeadersFootersPositionsSize, [&] {
      // The header spans story positions 0 to 2, the letter h and two paragraph marks, yet only
      // one P is expected for it below.
      for (const int32_t cp : {0, 3, 4}) W.WriteInt32(cp);
    });
  };
  TdxDocContentIterator& iterator = Build(file).Iterator();
  EXPECT_EQ(Describe(iterator.MainTextDocObjects()), "a FN P");
  EXPECT_EQ(Describe(iterator.NotesIterator().GetFootNoteObjects(1)), "NN x P");
  ASSERT_EQ(iterator.DocumentHeadersFooters().size(), 1u);
  EXPECT_EQ(Describe(*iterator.DocumentHeadersFooters()[0]), "h P");
  EXPECT_TRUE(iterator.NotesIterator().GetEndNoteObjects(1).empty());
  EXPECT_EQ(iterator.GetState(), TdxDocContentState::Final);
}

TEST_F(DocContentBuilder, UnbalancedFieldsAreRenumbered) {
  // The begin stands in an ordinary run; the end entry's turn comes first and takes
  // the begin entry, so the list is renumbered and the expected begin becomes real.
  TDocFile file = Text(u"\x13P\x15\r", {{1, {}}, {2, Special}, {3, {}}});
  // The field has no separator: its begin is at 0, its end at 2, and 3 closes the table. Position
  // 0 lies before the first listed run, which is why the begin is not special.
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FMainDocumentFieldTableOffset, F.FMainDocumentFieldTableSize,
                [&] { WriteFieldTable(W, {0, 2, 3}, {{0x13, 33}, {0x15, 0x80}}); });
  };
  const TdxDocObjectCollection& main = Build(file).Iterator().MainTextDocObjects();
  EXPECT_EQ(Describe(main), "{ P } P");
  EXPECT_FALSE(DocFieldsUnbalanced(main));
}

TEST_F(DocContentBuilder, AShapeFieldAroundAPictureLeavesThePicture) {
  const auto emf = EmfOfSize(0, 96, 96);
  TdxOfficeArtInlineShapeContainer container;
  container.SetPicture(*emf, 1025, 1);
  const TBytes shape = Written([&](const TdxBinaryWriter& AWriter) { container.Write(AWriter); });
  TDocFile file;
  // The header must be exactly 68 bytes, the length it states itself: 4 + 2 + 2 + 20 + 8 + 32. The
  // first number is the size of header and shape together, so it has to follow any change to the
  // shape.
  file.Data = TByteBuilder()
                  .U32(static_cast<uint32_t>(68 + shape.size()))
                  .U16(68)
                  .U16(0x64)
                  .Zeros(20)
                  .U16(1440).U16(1440).U16(1000).U16(1000)
                  .Zeros(32)
                  .Bytes(shape)
                  .Take();
  const std::u16string code = u" SHAPE  \\* MERGEFORMAT ";
  const int32_t n = static_cast<int32_t>(code.size());
  file.Text = u"\x13" + code + u"\x14\x01\x15\r";
  const TBytes picture = {0x03, 0x6A, 0, 0, 0, 0};
  // The code has 23 characters, so the separator is at 24, the picture character at 25, the field
  // end at 26 and the paragraph mark at 27. The picture character needs a run of its own because
  // its properties lead to the picture in Data.
  file.Runs = {{0, Special}, {1, {}}, {n + 1, Special}, {n + 2, picture}, {n + 3, Special}, {n + 4, {}}};
  const TdxDocObjectCollection& main = Build(file).Iterator().MainTextDocObjects();
  EXPECT_EQ(Describe(main), "IMG P");
  // The 1000 written in the header comes out as a scale of 100.
  EXPECT_EQ(static_cast<const TdxDocImage&>(*main.front()).ScaleX(), 100);
}

TEST_F(DocContentBuilder, TheBackgroundShapeGivesThePageColour) {
  TDocFile file = Text(u"a\r");
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    TdxOfficeArtContent content;
    content.SetPageBackColor(0xFF336699);
    content.GetMainDocumentDrawing().FDrawingContainer->SetBackgroundShapeProperties();
    TdxMemoryStream pictures;
    // Whatever Write sends to the second writer is not put into the file; the page colour has to
    // arrive through the drawing table alone.
    WriteRegion(W, F.FDrawingObjectTableOffset, F.FDrawingObjectTableSize,
                [&] { content.Write(W, TdxBinaryWriter(pictures)); });
  };
  // The colour ends up in the model and not in an object list, so the returned builder is not
  // used.
  Build(file);
  EXPECT_EQ(Model.DocumentProperties().GetPageBackColor(), 0xFF336699u);
}
