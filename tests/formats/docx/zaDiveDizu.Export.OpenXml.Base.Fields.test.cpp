// What the DOCX writer makes of fields, range permissions and notes.
#include "DocxExportTestSupport.h"
#include "formats/doc/OfficeArtTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Builds small models with fields, range permissions, bookmarks and notes, saves them as DOCX and
// checks the XML of the parts. DocxFieldsWriter holds the model, and its Document saves the
// current state on each call, so a test changes the model first and reads afterwards.
// DocxNotesWriter adds footnotes to the same model and looks at the footnotes part beside the
// body. TVmlPictureExporter replaces the way pictures are written for the one test that follows a
// picture's relation.
class DocxFieldsWriter : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // The body saved now; it lives as long as the test.
  const TXmlNode& Document() { return *FParts.emplace_back(SaveParsedDocx(Model).Part("word/document.xml")); }
  // Each run of the first paragraph as "kind:value": fldChar:begin, instrText: PAGE , t:3.
  static std::vector<std::string> Runs(const TXmlNode& ADocument) {
    std::vector<std::string> runs;
    for (const auto& child : ADocument.Find("w:body/w:p")->Children) {
      if (child->Name != "w:r") continue;
      for (const auto& part : child->Children) {
        if (part->Name == "w:rPr") continue;
        // The first two characters are the "w:" prefix, so "w:t" with the text 3 becomes "t:3". A
        // field character has no text of its own, so its type stands in for the value.
        runs.push_back(part->Name.substr(2) + ":" +
                       (part->Name == "w:fldChar" ? part->Attr("w:fldCharType") : part->Text));
      }
    }
    return runs;
  }
  // Both names are set even when empty; the writer has to leave an empty one out.
  void AddPermission(int32_t AStart, int32_t AEnd, const std::u16string& AUser, const std::u16string& AGroup) {
    TdxRangePermissionInfo info;
    info.SetUserName(AUser);
    info.SetGroup(AGroup);
    Story().ApplyDocumentPermission(AStart, AEnd, info);
  }

  TdxDocumentModel Model;

private:
  // The trees are held by pointer, so references given out by earlier calls of Document stay valid
  // when the vector grows.
  std::vector<std::unique_ptr<TXmlNode>> FParts;
};

TEST_F(DocxFieldsWriter, APageFieldIsFiveRunsWithItsCodeKeptAsWritten) {
  Story().InsertPlainText(0, u" PAGE 3");
  // The arguments are the start of the code, the position after it and the length of the result: "
  // PAGE " takes positions 0 to 5, and the one character at 6 is the result "3".
  Story().CreateField(0, 6, 1);
  const TXmlNode& document = Document();
  EXPECT_EQ(Runs(document),
            (std::vector<std::string>{"fldChar:begin", "instrText: PAGE ", "fldChar:separate", "t:3", "fldChar:end"}));
  const TXmlNode* code = document.Find("w:body/w:p")->All("w:instrText").at(0);
  // Without this attribute an XML reader may drop the blanks at both ends of " PAGE ".
  EXPECT_EQ(code->Attr("xml:space"), "preserve");
}

TEST_F(DocxFieldsWriter, OnlyTheBeginCharacterCarriesDisableUpdate) {
  Story().InsertPlainText(0, u" PAGE 3");
  Story().CreateField(0, 6, 1)->ToggleDisableUpdate();
  // In document order these are the begin, separate and end characters of the single field.
  const std::vector<const TXmlNode*> characters = Document().All("w:fldChar");
  ASSERT_EQ(characters.size(), 3u);
  EXPECT_EQ(characters[0]->Attr("w:disableUpdate"), "1");
  EXPECT_FALSE(characters[1]->Has("w:disableUpdate"));
  EXPECT_FALSE(characters[2]->Has("w:disableUpdate"));
}

TEST_F(DocxFieldsWriter, NestedFieldsKeepTheirCodesInInstructionText) {
  Story().InsertPlainText(0, u"IF  PAGE 1 = 1 yes");
  // " PAGE " takes positions 3 to 8, so 9 is the position after the code. The inner field is made
  // first, while the offsets are still those of the plain text.
  Story().CreateField(3, 9, 1);   // " PAGE " with result "1", three marks more
  // The outer code ends at 15 in the plain text; the three marks of the inner field move that to
  // 18. The last three characters, "yes", are the result.
  Story().CreateField(0, 18, 3);  // "IF ... = 1 " with result "yes"
  const TXmlNode& document = Document();
  // Two fields with a begin, a separate and an end character each.
  EXPECT_EQ(document.All("w:fldChar").size(), 6u);
  // The outer code is split around the inner field, and its first piece must not turn into visible
  // text.
  for (const TXmlNode* text : document.All("w:t")) EXPECT_NE(text->Text, "IF ");
  EXPECT_EQ(document.All("w:t").back()->Text, "yes");
}

TEST_F(DocxFieldsWriter, PermissionsAreNumberedFromZeroAndPredefinedGroupsGetTheirFileNames) {
  Story().InsertPlainText(0, u"0123456789");
  AddPermission(1, 3, u"", u"Everyone");
  AddPermission(5, 8, u"jan", u"Reviewers");
  const TXmlNode& document = Document();
  const std::vector<const TXmlNode*> starts = document.All("w:permStart");
  const std::vector<const TXmlNode*> ends = document.All("w:permEnd");
  ASSERT_EQ(starts.size(), 2u);
  ASSERT_EQ(ends.size(), 2u);
  // A start and its end are paired by w:id alone, so the ends below must carry the same numbers as
  // their starts.
  EXPECT_EQ(starts[0]->Attr("w:id"), "0");
  EXPECT_EQ(starts[0]->Attr("w:edGrp"), "everyone");
  // The first permission has an empty user name, so the attribute is absent rather than empty.
  EXPECT_FALSE(starts[0]->Has("w:ed"));
  EXPECT_EQ(starts[1]->Attr("w:id"), "1");
  EXPECT_EQ(starts[1]->Attr("w:ed"), "jan");
  EXPECT_EQ(starts[1]->Attr("w:edGrp"), "Reviewers");
  EXPECT_EQ(ends[0]->Attr("w:id"), "0");
  EXPECT_EQ(ends[1]->Attr("w:id"), "1");
}

TEST_F(DocxFieldsWriter, GroupNamesComeFromTheVocabulary) {
  // The first three names have a fixed spelling in the file. A name already in that spelling and
  // an unknown one such as "Team" pass through unchanged.
  const std::pair<std::u16string, std::string> cases[] = {{u"Everyone", "everyone"},
                                                          {u"Current User", "current"},
                                                          {u"Administrators", "administrators"},
                                                          {u"everyone", "everyone"},
                                                          {u"Team", "Team"}};
  for (const auto& [group, written] : cases) EXPECT_EQ(TExporterProbe::GetGroupName(group), written);
}

TEST_F(DocxFieldsWriter, LongBookmarkNamesAreCutToFortyCharactersAndKeptApart) {
  Story().InsertPlainText(0, u"0123456789");
  const std::u16string stem(40, u'b');
  // The second argument is a length here, not an end position as in CreateField.
  Story().CreateBookmark(0, 2, stem + u"first");
  Story().CreateBookmark(4, 2, stem + u"again");
  Story().CreateBookmark(7, 2, u"short");
  std::vector<std::string> names;
  for (const TXmlNode* start : Document().All("w:bookmarkStart")) names.push_back(start->Attr("w:name"));
  // Both long names have 45 characters and are equal once cut to 40. The second gives up its last
  // character for a "2", so it is distinct and still 40 long.
  EXPECT_EQ(names, (std::vector<std::string>{std::string(40, 'b'), std::string(39, 'b') + "2", "short"}));
}

class DocxNotesWriter : public DocxFieldsWriter {
protected:
  // Adds a note with the given text, puts its reference at the end of the body and returns the
  // note's story for further edits. The reference goes into paragraph 0, so the body must be a
  // single paragraph.
  TdxPieceTable& AddFootNote(const std::u16string& AText) {
    // The count is taken before the note is added and so is the index of the new note.
    const int32_t index = Model.GetFootNotes().GetCount();
    TdxFootNote& note = *Model.GetFootNotes().Add(Model);
    auto& story = static_cast<TdxPieceTable&>(*note.PieceTable());
    story.InsertText(0, AText);
    Story().InsertFootNoteRun(0, Story().GetDocumentEndLogPosition(), index);
    return story;
  }
};

TEST_F(DocxNotesWriter, AReferenceInsideItsNoteIsTheNoteSelfReference) {
  Story().InsertText(0, u"body");
  TdxPieceTable& note = AddFootNote(u" note");
  // The note refers to itself: index 0 is the note that this story belongs to. The blank at the
  // start of " note" then separates the mark from the text.
  note.InsertFootNoteRun(0, 0, 0);
  const TPackage package = SaveParsedDocx(Model);
  const auto document = package.Part("word/document.xml");
  // The same kind of run is written as w:footnoteReference in the body and as w:footnoteRef inside
  // the note, so each part must have the one and lack the other.
  ASSERT_EQ(document->All("w:footnoteReference").size(), 1u);
  EXPECT_TRUE(document->All("w:footnoteRef").empty());
  const auto notes = package.Part("word/footnotes.xml");
  ASSERT_EQ(notes->All("w:footnote").size(), 1u);
  EXPECT_EQ(notes->All("w:footnoteRef").size(), 1u);
  EXPECT_TRUE(notes->All("w:footnoteReference").empty());
}

TEST_F(DocxNotesWriter, NotesAreLeftOutWhenTheDocumentForbidsThem) {
  Story().InsertText(0, u"body");
  AddFootNote(u"note");
  // The note and its reference are already in the model, so the writer has to drop both: a
  // reference without the notes part would point to nothing.
  Model.GetDocumentCapabilities()->SetFootNotes(TdxDocumentCapability::Disabled);
  const TPackage package = SaveParsedDocx(Model);
  EXPECT_TRUE(package.Part("word/document.xml")->All("w:footnoteReference").empty());
  EXPECT_FALSE(package.Contains("word/footnotes.xml"));
}

// Pictures go out as their VML reference, so that the test needs no drawing writer.
class TVmlPictureExporter : public TdxOpenXmlExporter {
public:
  using TdxOpenXmlExporter::TdxOpenXmlExporter;

protected:
  // Only the wrapping is replaced. ExportImageData still registers the image and writes the
  // v:imagedata whose r:id the test follows.
  void ExportImageReference(TdxInlinePictureRun& ARun) override {
    WriteWpElement("pict", [&] { ExportImageData(ARun); });
  }
};

TEST_F(DocxNotesWriter, APictureInANoteIsRelatedFromTheNotesPart) {
  Story().InsertText(0, u"body");
  TdxPieceTable& note = AddFootNote(u"note");
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(EmfOfSize(200)));
  note.InsertInlinePicture(1, picture, 100, 100);
  TdxMemoryStream stream;
  TVmlPictureExporter(&Model, nullptr).Export(stream);
  const TDocxPackage written(stream.TakeData());
  // The check returns its complaints as text, so a failure prints them.
  EXPECT_EQ(CheckDocxPackage(written), std::vector<std::string>());
  const TPackage package(written);
  // A relation id is resolved in the .rels file of the part that uses it, so the picture of a note
  // needs its relation here and not beside the document.
  ASSERT_TRUE(package.Contains("word/_rels/footnotes.xml.rels"));
  const auto relations = package.Part("word/_rels/footnotes.xml.rels");
  ASSERT_EQ(relations->All("Relationship").size(), 1u);
  const std::string id = relations->All("Relationship")[0]->Attr("Id");
  EXPECT_EQ(package.Part("word/footnotes.xml")->All("v:imagedata").at(0)->Attr("r:id"), id);
  const std::string target = relations->All("Relationship")[0]->Attr("Target");  // from the package root
  // The target begins with a slash, while the package lists its parts without one, so the first
  // character is cut off.
  EXPECT_TRUE(package.Contains(target.substr(1))) << target;
  const auto documentRelations = package.Part("word/_rels/document.xml.rels");
  // The picture's id must not turn up among the document's relations either, where it would
  // suggest that the body owns the picture.
  for (const TXmlNode* relation : documentRelations->All("Relationship"))
    EXPECT_NE(relation->Attr("Id"), id);
}

}  // namespace
}  // namespace velmo::test
