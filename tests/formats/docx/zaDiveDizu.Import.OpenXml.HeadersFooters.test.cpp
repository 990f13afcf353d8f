/*
 * Builds small DOCX packages in memory, loads them into a document model and checks which headers
 * and footers the first section ends up with. The main document's section properties name a
 * relation id, the relation names a part, and the part's story becomes the header or footer of the
 * type the reference gives. Most tests go through LoadPackage and compare its result with Loaded
 * before they look at the model, since a failed load would make the later checks meaningless. The
 * relation test drives an importer of its own instead, to see which targets the ids resolve to.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.HeadersFooters.h"

#include "formats/docx/OpenXmlStoryPartsSupport.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// A body of one paragraph whose last section properties hold AReferences, and the parts
// header1.xml ("h1"), header2.xml ("h2") and footer1.xml ("f1").
TParts HeaderFooterParts(std::string_view AReferences) {
  // rIdGone is a declared relation whose target, word/missing.xml, is not among the parts added
  // below, so a reference can carry a known id and still find nothing. Targets are relative to the
  // word folder: header1.xml is stored as word/header1.xml.
  TParts parts = UsualParts(Paragraph("body") + "<w:sectPr>" + std::string(AReferences) + "</w:sectPr>",
                            {{"rIdH1", std::string(HeaderRelation), "header1.xml", ""},
                             {"rIdH2", std::string(HeaderRelation), "header2.xml", ""},
                             {"rIdF1", std::string(FooterRelation), "footer1.xml", ""},
                             {"rIdGone", std::string(HeaderRelation), "missing.xml", ""}});
  // The root name passed to StoryPart matters: a footer reference that leads to a hdr part is one
  // of the invalid cases further down.
  parts.push_back({"word/header1.xml", StoryPart("hdr", Paragraph("h1"))});
  parts.push_back({"word/header2.xml", StoryPart("hdr", Paragraph("h2"))});
  parts.push_back({"word/footer1.xml", StoryPart("ftr", Paragraph("f1"))});
  return parts;
}

TEST(OpenXmlHeadersFooters, ReferencesFillTheSectionsHeadersAndFootersByType) {
  TdxDocumentModel model;
  // The references cover a missing type and the three named ones, and rIdF1 is used twice so that
  // one part has to fill two footers.
  ASSERT_EQ(LoadPackage(model, HeaderFooterParts("<w:headerReference r:id=\"rIdH1\"/>"
                                                 "<w:headerReference w:type=\"even\" r:id=\"rIdH2\"/>"
                                                 "<w:footerReference w:type=\"default\" r:id=\"rIdF1\"/>"
                                                 "<w:footerReference w:type=\"first\" r:id=\"rIdF1\"/>")),
            Loaded);
  const TdxSection& section = *model.GetSections()->First();
  EXPECT_EQ(PieceTableText(section.GetInnerOddPageHeader()), u"h1\r") << "no type: odd pages";
  EXPECT_EQ(PieceTableText(section.GetInnerEvenPageHeader()), u"h2\r");
  // No reference asks for a first page header, so the getter gives null, not an empty story or the
  // odd page's header.
  EXPECT_EQ(section.GetInnerFirstPageHeader(), nullptr);
  EXPECT_EQ(PieceTableText(section.GetInnerOddPageFooter()), u"f1\r");
  EXPECT_EQ(PieceTableText(section.GetInnerFirstPageFooter()), u"f1\r");
  // The texts are equal either way, so the pointers are compared: with one shared object, an edit
  // of one footer would change the other.
  EXPECT_NE(section.GetInnerOddPageFooter(), section.GetInnerFirstPageFooter()) << "each reference reads its own copy";
  // The parts are read while the body is being loaded, so this also checks that none of their text
  // ran into the main story.
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"body\r");
}

// A header or footer laid out as a table (the page number in one cell, a title in the
// other, as templates do) keeps its table.
TEST(OpenXmlHeadersFooters, TablesOfHeadersAndFootersAreRead) {
  // The first cell sits in a content control between the row and the cell. The reader has to look
  // through w:sdt to reach it, or the row would be left with one cell and the text without "date".
  const std::string table =
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"6000\"/></w:tblGrid><w:tr>"
      "<w:sdt><w:sdtPr><w:date/></w:sdtPr><w:sdtContent><w:tc>" + Paragraph("date") + "</w:tc></w:sdtContent></w:sdt>"
      "<w:tc>" + Paragraph("title") + "</w:tc></w:tr></w:tbl>" + Paragraph("after");
  TParts parts = UsualParts(Paragraph("body") + "<w:sectPr><w:headerReference w:type=\"even\" r:id=\"rIdH\"/>"
                                                "<w:footerReference r:id=\"rIdF\"/></w:sectPr>",
                            {{"rIdH", std::string(HeaderRelation), "header1.xml", ""},
                             {"rIdF", std::string(FooterRelation), "footer1.xml", ""}});
  parts.push_back({"word/header1.xml", StoryPart("hdr", table)});
  parts.push_back({"word/footer1.xml", StoryPart("ftr", table)});
  TdxDocumentModel model;
  ASSERT_EQ(LoadPackage(model, parts), Loaded);
  const TdxSection& section = *model.GetSections()->First();
  // The list names its element type so that header and footer pointers both convert to the common
  // base. The same table must arrive by either route.
  for (TdxContentTypeBase* story :
       std::initializer_list<TdxContentTypeBase*>{section.GetInnerEvenPageHeader(), section.GetInnerOddPageFooter()}) {
    ASSERT_NE(story, nullptr);
    // Cell paragraphs end in \r like any other, so this text would look the same if the table were
    // lost; the counts below tell the two apart.
    EXPECT_EQ(PieceTableText(story), u"date\rtitle\rafter\r");
    auto& pieceTable = static_cast<TdxPieceTable&>(*story->PieceTable());
    ExpectConsistentStory(pieceTable);
    ASSERT_EQ(pieceTable.GetTables().GetCount(), 1);
    EXPECT_EQ(pieceTable.GetTables().GetTable(0)->Rows().GetItem(0)->Cells().Count(), 2);
  }
}

TEST(OpenXmlHeadersFooters, ASecondReferenceOfOneTypeReplacesTheFirst) {
  TdxDocumentModel model;
  // Both references are valid, so the load succeeds. The result must be "h2" alone, not "h1" with
  // "h2" appended to it.
  ASSERT_EQ(LoadPackage(model, HeaderFooterParts("<w:headerReference w:type=\"first\" r:id=\"rIdH1\"/>"
                                                 "<w:headerReference w:type=\"first\" r:id=\"rIdH2\"/>")),
            Loaded);
  EXPECT_EQ(PieceTableText(model.GetSections()->First()->GetInnerFirstPageHeader()), u"h2\r");
}

TEST(OpenXmlHeadersFooters, ReferencesThatLeadNowhereAreAnInvalidFile) {
  // Each case breaks one step of the lookup: the id, the relation, the part, the part's root
  // element and the type name. Odd pages are written as "default" or by leaving the type out, so
  // "odd" itself is refused.
  const struct {
    const char* Name;
    const char* Reference;
  } cases[] = {
      {"no id", "<w:headerReference w:type=\"default\"/>"},
      {"an id of no relation", "<w:headerReference r:id=\"rIdX\"/>"},
      {"an id naming no part", "<w:headerReference r:id=\"rIdGone\"/>"},
      {"another root", "<w:footerReference r:id=\"rIdH1\"/>"},
      {"type odd", "<w:headerReference w:type=\"odd\" r:id=\"rIdH1\"/>"},
  };
  for (const auto& c : cases) {
    // A fresh model for each case keeps a failed load from affecting the next one.
    TdxDocumentModel model;
    EXPECT_EQ(LoadPackage(model, HeaderFooterParts(c.Reference)), u"Invalid OpenXml file") << c.Name;
  }
}

TEST(OpenXmlHeadersFooters, SectionPropertiesInAHeaderDescribeNoSection) {
  // The header refers to itself through its own relations, and would set the page.
  TParts parts = UsualParts(Paragraph("body") + "<w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr>",
                            {{"rIdH", std::string(HeaderRelation), "header1.xml", ""}});
  // In the main document a w:sectPr in paragraph properties ends a section. Here it must be passed
  // over: following its reference would read header1.xml again from within itself, and its page
  // size would make the page 5000 twips wide.
  parts.push_back(
      {"word/header1.xml", StoryPart("hdr",
                                     "<w:p><w:pPr><w:sectPr><w:headerReference r:id=\"rIdH\"/><w:pgSz w:w=\"5000\"/>"
                                     "</w:sectPr></w:pPr><w:r><w:t>h</w:t></w:r></w:p>")});
  parts.push_back(
      {"word/_rels/header1.xml.rels", RelationsPart({{"rIdH", std::string(HeaderRelation), "header1.xml", ""}})});
  TdxDocumentModel model;
  ASSERT_EQ(LoadPackage(model, parts), Loaded);
  ASSERT_EQ(model.GetSections()->GetCount(), 1);
  const TdxSection& section = *model.GetSections()->First();
  EXPECT_EQ(PieceTableText(section.GetInnerOddPageHeader()), u"h\r");
  // 12240 twips are 8.5 inches at 1440 to the inch, the width the page has when the body gives no
  // size. The converter brings the number to the model's own unit.
  EXPECT_EQ(section.Page().GetWidth(), model.UnitConverter().TwipsToModelUnits(12240));
}

TEST(OpenXmlHeadersFooters, EachPartResolvesItsReferencesThroughItsOwnRelations) {
  // The same element with the same id goes into the body, the header and the footnotes, while the
  // relations of each part give rId5 another target. One relation table for the whole package
  // would yield one target three times.
  const std::string probe = "<w:p><w:r><w:pict r:id=\"rId5\"/></w:r></w:p>";
  TParts parts = UsualParts(probe + "<w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr>",
                            {{"rIdH", std::string(HeaderRelation), "header1.xml", ""},
                             {"rId5", std::string(ImageRelation), "media/main.png", ""},
                             {"rIdN", std::string(dxOpenXml::FootNotesType), "footnotes.xml", ""}});
  parts.push_back({"word/header1.xml", StoryPart("hdr", probe)});
  parts.push_back(
      {"word/_rels/header1.xml.rels", RelationsPart({{"rId5", std::string(ImageRelation), "media/header.png", ""}})});
  parts.push_back({"word/footnotes.xml", StoryPart("footnotes", "<w:footnote w:id=\"1\">" + probe + "</w:footnote>")});
  parts.push_back(
      {"word/_rels/footnotes.xml.rels", RelationsPart({{"rId5", std::string(ImageRelation), "media/note.png", ""}})});
  TdxDocumentModel model;
  TRelationProbeImporter importer(model);
  TdxMemoryStream stream(Package(parts));
  ASSERT_EQ(MessageOf([&] { importer.Import(&stream); }), Loaded);
  // The order shows when the parts are read: footnotes before the body, then the body's own probe,
  // and the header last because its reference stands in the section properties after that
  // paragraph.
  EXPECT_EQ(importer.Targets, (std::vector<std::string>{"media/note.png", "media/main.png", "media/header.png"}));
}

// The header's picture names rIdImg of header1.xml.rels; the main document has no rIdImg.
TEST(OpenXmlHeadersFooters, AHeadersPictureIsFoundThroughTheHeadersRelations) {
  const std::string drawing =
      "<w:p><w:r><w:drawing><wp:inline"
      " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
      " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
      " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<wp:extent cx=\"914400\" cy=\"457200\"/><wp:docPr id=\"1\" name=\"Logo\"/>"
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
      "<pic:blipFill><a:blip r:embed=\"rIdImg\"/></pic:blipFill><pic:spPr/></pic:pic></a:graphicData></a:graphic>"
      "</wp:inline></w:drawing></w:r></w:p>";
  TParts parts = UsualParts(Paragraph("body") + "<w:sectPr><w:headerReference r:id=\"rIdH\"/></w:sectPr>",
                            {{"rIdH", std::string(HeaderRelation), "header1.xml", ""}});
  parts.push_back({"word/header1.xml", StoryPart("hdr", drawing)});
  parts.push_back(
      {"word/_rels/header1.xml.rels", RelationsPart({{"rIdImg", std::string(ImageRelation), "media/logo.emf", ""}})});
  // The picture is generated, so the test needs no image file. The bytes go into the string by
  // iterator range, which keeps the zero bytes that a C string would stop at.
  const std::vector<uint8_t> emf = TdxMetafile::CreateEmptyEmf({96, 48});
  parts.push_back({"word/media/logo.emf", std::string(emf.begin(), emf.end())});
  TdxDocumentModel model;
  ASSERT_EQ(LoadPackage(model, parts), Loaded);
  const TdxSectionHeader* header = model.GetSections()->First()->GetInnerOddPageHeader();
  ASSERT_NE(header, nullptr);
  const auto& story = static_cast<TdxSimplePieceTable&>(*header->PieceTable());
  int32_t pictures = 0;
  // The cast gives null for a run that is not an inline picture, and the comparison then adds 0. A
  // picture whose relation was sought in the main document would not be found and the count would
  // stay at 0.
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
    pictures += dynamic_cast<const TdxInlinePictureRun*>(story.GetRuns()->GetItem(i)) != nullptr;
  EXPECT_EQ(pictures, 1);
}

}  // namespace
