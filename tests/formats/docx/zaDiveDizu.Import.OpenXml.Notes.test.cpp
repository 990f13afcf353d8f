/*
 * Loads small DOCX packages built in memory and checks how footnotes and endnotes arrive in the
 * document model. A note becomes an item of the model's footnote or endnote collection, and a
 * reference in the text holds the index of that item, not the id used in the file. The helpers
 * write the notes as XML and join them to a body through relationships; the tests then load the
 * package and compare collections, references and story texts.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Notes.h"

#include "formats/docx/OpenXmlStoryPartsSupport.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The element by which a note shows its own number. Inside a footnote it is read as a reference
// with that footnote's index.
const std::string NoteMark = "<w:r><w:footnoteRef/></w:r>";

// The body and footnotes.xml and endnotes.xml with the notes given, found by their
// relationships.
TParts NoteParts(std::string_view ABody, std::string_view AFootNotes, std::string_view AEndNotes = "") {
  // Both note parts are declared and written even when a test passes no endnotes, so the endnotes
  // part may hold no note at all.
  TParts parts = UsualParts(ABody, {{"rIdF", std::string(dxOpenXml::FootNotesType), "footnotes.xml", ""},
                                    {"rIdE", std::string(dxOpenXml::EndNotesType), "endnotes.xml", ""}});
  parts.push_back({"word/footnotes.xml", StoryPart("footnotes", AFootNotes)});
  parts.push_back({"word/endnotes.xml", StoryPart("endnotes", AEndNotes)});
  return parts;
}

// The id is passed as text so that negative ids can be written too: "footnote", "-1" and X give
// <w:footnote w:id="-1">X</w:footnote>. Nothing is escaped, so the content must already be XML.
std::string Note(std::string_view AKind, std::string_view AId, std::string_view AContent) {
  return "<w:" + std::string(AKind) + " w:id=\"" + std::string(AId) + "\">" + std::string(AContent) +
         "</w:" + std::string(AKind) + ">";
}

// The ids -1, 0 and 2 take the indexes 0, 1 and 2 in file order. Id and index agree for the last
// note only by chance; the endnote with id 5 further down shows that the index is what counts.
TEST(OpenXmlNotes, AReferenceFindsItsNoteAndSeparatorsBecomeUnreferencedNotes) {
  TdxDocumentModel model;
  ASSERT_EQ(
      LoadPackage(model, NoteParts("<w:p><w:r><w:t>see</w:t></w:r><w:r><w:footnoteReference w:id=\"2\"/></w:r></w:p>",
                                   Note("footnote", "-1", "<w:p><w:r><w:separator/></w:r></w:p>") +
                                       Note("footnote", "0", "<w:p><w:r><w:continuationSeparator/></w:r></w:p>") +
                                       Note("footnote", "2", "<w:p>" + NoteMark + "<w:r><w:t>note</w:t></w:r></w:p>"))),
      Loaded);
  TdxFootNoteCollection& notes = model.GetFootNotes();
  ASSERT_EQ(notes.GetCount(), 3);
  EXPECT_EQ(NoteReferences(*model.GetPieceTable()), std::vector<int32_t>{2});
  auto& note = static_cast<TdxPieceTable&>(*notes.GetItem(2)->PieceTable());
  EXPECT_EQ(NoteReferences(note), std::vector<int32_t>{2}) << "the note's own mark takes its index";
  EXPECT_NE(StoryText(note).find(u"note"), std::u16string::npos);
  EXPECT_TRUE(notes.GetItem(2)->GetIsReferenced());
  // The separator notes keep their place in the collection, or the index of the real note would
  // shift, but no reference leads to them.
  EXPECT_FALSE(notes.GetItem(0)->GetIsReferenced());
}

TEST(OpenXmlNotes, ANoteKeepsItsTable) {
  TdxDocumentModel model;
  ASSERT_EQ(LoadPackage(model, NoteParts("<w:p><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>",
                                         Note("footnote", "1",
                                              "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc>" +
                                                  Paragraph("cell") + "</w:tc></w:tr></w:tbl>" + Paragraph("after")))),
            Loaded);
  ASSERT_EQ(model.GetFootNotes().GetCount(), 1);
  auto& note = static_cast<TdxPieceTable&>(*model.GetFootNotes().GetItem(0)->PieceTable());
  // Each paragraph ends with \r, the one in the cell as well, and the table adds no characters of
  // its own.
  EXPECT_EQ(StoryText(note), u"cell\rafter\r");
  EXPECT_EQ(note.GetTables().GetCount(), 1);
  ExpectConsistentStory(note);
}

// Both notes stay in the collection, and id 1 leads to the one read last, at index 1.
TEST(OpenXmlNotes, OfTwoNotesWithOneIdReferencesFindTheLater) {
  TdxDocumentModel model;
  ASSERT_EQ(
      LoadPackage(model, NoteParts("<w:p><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>",
                                   Note("footnote", "1", Paragraph("old")) +
                                       Note("footnote", "1",
                                            "<w:p><w:r><w:footnoteReference w:id=\"1\"/><w:t>new</w:t></w:r></w:p>"))),
      Loaded);
  ASSERT_EQ(model.GetFootNotes().GetCount(), 2);
  EXPECT_EQ(NoteReferences(*model.GetPieceTable()), std::vector<int32_t>{1});
  // The second note also contains a footnoteReference to id 1. Its text is just "new" and the
  // paragraph end, so that reference left no character behind.
  EXPECT_EQ(PieceTableText(model.GetFootNotes().GetItem(1)), u"new\r") << "a note refers to no note";
}

// The body holds three candidates and only one counts: endnote id 5 gives index 0, footnote id 9
// names no note, and endnoteRef stands outside a note.
TEST(OpenXmlNotes, EndNotesAndMarksOfTheOtherKind) {
  TdxDocumentModel model;
  ASSERT_EQ(
      LoadPackage(model, NoteParts("<w:p><w:r><w:endnoteReference w:id=\"5\"/><w:footnoteReference w:id=\"9\"/>"
                                   "<w:endnoteRef/></w:r></w:p>",
                                   Note("footnote", "1", "<w:p><w:r><w:endnoteRef/></w:r></w:p>"),
                                   Note("endnote", "5", "<w:p><w:r><w:endnoteRef/><w:footnoteRef/></w:r></w:p>"))),
      Loaded);
  ASSERT_EQ(model.GetEndNotes().GetCount(), 1);
  EXPECT_EQ(NoteReferences(*model.GetPieceTable()), std::vector<int32_t>{0})
      << "an id of no note and a mark outside a note insert nothing";
  // A mark counts only in a note of its own kind. The endnote has both marks and gets one
  // reference, while the footnote has only the endnote's mark and gets none.
  EXPECT_EQ(NoteReferences(static_cast<TdxPieceTable&>(*model.GetEndNotes().GetItem(0)->PieceTable())),
            std::vector<int32_t>{0});
  EXPECT_EQ(NoteReferences(static_cast<TdxPieceTable&>(*model.GetFootNotes().GetItem(0)->PieceTable())),
            std::vector<int32_t>{});
}

// No relationship to the footnotes part is passed here, so the part is found by its name,
// word/footnotes.xml. The note without an id is not added, which leaves index 0 to the note with
// id 3.
TEST(OpenXmlNotes, NotesWithoutIdAreLeftOutAndFallbackPartNamesServe) {
  TParts parts = UsualParts("<w:p><w:r><w:footnoteReference w:id=\"3\"/></w:r></w:p>");
  parts.push_back({"word/footnotes.xml", StoryPart("footnotes", "<w:footnote>" + Paragraph("lost") + "</w:footnote>" +
                                                                    Note("footnote", "3", Paragraph("kept")))});
  TdxDocumentModel model;
  ASSERT_EQ(LoadPackage(model, parts), Loaded);
  ASSERT_EQ(model.GetFootNotes().GetCount(), 1);
  EXPECT_EQ(PieceTableText(model.GetFootNotes().GetItem(0)), u"kept\r");
  EXPECT_EQ(NoteReferences(*model.GetPieceTable()), std::vector<int32_t>{0});
}

// A section break in the body's text would end a section, but within a note the same element must
// neither add a section nor change the page.
TEST(OpenXmlNotes, SectionPropertiesInANoteDescribeNoSection) {
  TdxDocumentModel model;
  ASSERT_EQ(
      LoadPackage(model, NoteParts(Paragraph("body"), Note("footnote", "1",
                                                           "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"5000\"/></w:sectPr>"
                                                           "</w:pPr><w:r><w:t>n</w:t></w:r></w:p>"))),
      Loaded);
  EXPECT_EQ(model.GetSections()->GetCount(), 1);
  // The width stays at 12240 twips, which is 8.5 inches at 1440 twips to the inch, and does not
  // take the 5000 from the note.
  EXPECT_EQ(model.GetSections()->First()->Page().GetWidth(), model.UnitConverter().TwipsToModelUnits(12240));
  EXPECT_EQ(PieceTableText(model.GetFootNotes().GetItem(0)), u"n\r");
}

}  // namespace
