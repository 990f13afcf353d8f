// The package writer: which parts a save writes, how they are tied together, the
// encrypted save and the registry entry.
#include "DocxDecryption.h"
#include "formats/docx/DocxTestSupport.h"

#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Exceptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sys/resource.h>

namespace velmo::test {
namespace {

using H = TzaDiveDizuHeaderFooterType;

// Fixture for the whole-package tests. Each test fills its own Model, saves it and looks at the
// names and raw text of the resulting parts.
class DocxPackageWriter : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // AIndex must be that of an existing section, counted from 0, as the result is dereferenced
  // unchecked. A new model already has section 0.
  TdxSection& Section(int32_t AIndex) { return *Model.GetSections()->GetItem(AIndex); }
  // Gives the section an own header of the type with AText.
  void AddHeader(int32_t ASection, H AType, const std::u16string& AText) {
    // The header is added first and only then fetched, since the pointer is used without a null
    // check. A type that is neither Odd nor First is taken as the even one.
    TdxSection& section = Section(ASection);
    section.Headers().Add(AType);
    TdxSectionHeader* header =
        AType == H::Odd ? section.GetInnerOddPageHeader()
                        : (AType == H::First ? section.GetInnerFirstPageHeader() : section.GetInnerEvenPageHeader());
    static_cast<TdxPieceTable&>(*header->PieceTable()).InsertText(0, AText);
  }

  TdxDocumentModel Model;
};

TEST_F(DocxPackageWriter, AMinimalDocumentHasSevenPartsInTheirOrder) {
  Story().InsertText(0, u"text");
  const TDocxPackage package = SaveCheckedDocx(Model);
  // Names gives the parts in the order they lie in the package, so this pins the order as well as
  // the set. An optional part, such as web settings or a header, would make the comparison fail.
  const std::vector<std::string> expected{"word/document.xml",  "word/styles.xml",     "word/numbering.xml",
                                          "word/settings.xml",  "_rels/.rels",         "[Content_Types].xml",
                                          "word/_rels/document.xml.rels"};
  EXPECT_EQ(package.Names(), expected);
  const std::string relations = package.Part("word/_rels/document.xml.rels");
  const size_t style = relations.find("Id=\"RelStyle1\"");
  const size_t numbering = relations.find("Id=\"RelNum1\"");
  const size_t settings = relations.find("Id=\"RelSettings1\"");
  // This one check covers all three ids. find gives npos, the largest size_t, for a missing one,
  // so if style or numbering were absent, one of the two comparisons below would fail.
  ASSERT_NE(settings, std::string::npos) << relations;
  EXPECT_LT(style, numbering);
  EXPECT_LT(numbering, settings);
  const std::string packageRelations = package.Part("_rels/.rels");
  EXPECT_NE(packageRelations.find("Target=\"/word/document.xml\""), std::string::npos);
  EXPECT_NE(packageRelations.find("Id=\"R"), std::string::npos);
}

TEST_F(DocxPackageWriter, EachPartIsUtf8WithADeclarationAndEachNamespaceIsDeclaredOnce) {
  Story().InsertText(0, u"text");
  // The header is there to make the document refer to another part, which is what brings the
  // relationships namespace into use.
  AddHeader(0, H::Odd, u"head");
  const TDocxPackage package = SaveCheckedDocx(Model);
  for (const TdxZipEntry& entry : package.Entries()) {
    const std::string text(entry.Data.begin(), entry.Data.end());
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")) << entry.Name;
  }
  const std::string document = package.Part("word/document.xml");
  // A second declaration of the same prefix would still be valid XML, so only a count on the raw
  // text can notice it.
  EXPECT_EQ(CountOf(document, "xmlns:w="), 1u);
  EXPECT_NE(document.find("mc:Ignorable=\"wp14\""), std::string::npos);
  // The relationships namespace comes into scope on the reference that uses it.
  EXPECT_NE(document.find("<w:headerReference w:type=\"default\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                          "r:id=\"RelHdr1\"/>"),
            std::string::npos)
      << document;
}

TEST_F(DocxPackageWriter, SectionsWithOwnHeadersGetAPartEachAndALinkedOneNone) {
  Story().InsertText(0, u"onetwothree");
  Model.InsertSection(3);
  Model.InsertSection(7);
  // The helpers below index sections 0 to 2 unchecked, so the test stops here if the two breaks
  // did not make three sections.
  ASSERT_EQ(Model.GetSections()->GetCount(), 3);
  AddHeader(0, H::Odd, u"first head");
  AddHeader(1, H::Odd, u"second head");
  // The third section takes its header from the second. It must therefore write neither a part nor
  // a reference, which leaves two w:headerReference elements for three sections.
  Section(2).Headers().LinkToPrevious(H::Odd);
  ASSERT_TRUE(Section(2).Headers().IsLinkedToPrevious(H::Odd));

  const TDocxPackage package = SaveCheckedDocx(Model);
  EXPECT_NE(package.Part("word/header1.xml").find("first head"), std::string::npos);
  EXPECT_NE(package.Part("word/header2.xml").find("second head"), std::string::npos);
  EXPECT_FALSE(package.Contains("word/header3.xml"));
  // Headers without pictures have no relationship parts.
  EXPECT_FALSE(package.Contains("word/_rels/header1.xml.rels"));
  const std::string relations = package.Part("word/_rels/document.xml.rels");
  EXPECT_NE(relations.find("Id=\"RelHdr1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/header\" Target=\"header1.xml\""),
            std::string::npos)
      << relations;
  EXPECT_NE(relations.find("Id=\"RelHdr2\""), std::string::npos);
  const std::string document = package.Part("word/document.xml");
  EXPECT_EQ(CountOf(document, "<w:headerReference"), 2u);
  const std::string types = package.Part("[Content_Types].xml");
  EXPECT_NE(types.find("<Override PartName=\"/word/header2.xml\" "
                       "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"),
            std::string::npos)
      << types;
}

TEST_F(DocxPackageWriter, FootersAndFirstPageHeadersHaveTheirOwnReferences) {
  Story().InsertText(0, u"text");
  TdxSection& section = Section(0);
  // Footers are numbered apart from headers, so this one is footer1 with RelFtr1 although the
  // section has a header too.
  section.Footers().Add(H::Odd);
  static_cast<TdxPieceTable&>(*section.GetInnerOddPageFooter()->PieceTable()).InsertText(0, u"foot");
  AddHeader(0, H::First, u"first page");
  const TDocxPackage package = SaveCheckedDocx(Model);
  EXPECT_NE(package.Part("word/footer1.xml").find("foot"), std::string::npos);
  const std::string document = package.Part("word/document.xml");
  // The header kinds map to the reference types: First is written as first, while Odd is written
  // as default.
  EXPECT_NE(document.find("<w:headerReference w:type=\"first\""), std::string::npos) << document;
  EXPECT_NE(document.find("<w:footerReference w:type=\"default\""), std::string::npos);
  EXPECT_NE(package.Part("word/_rels/document.xml.rels").find("Id=\"RelFtr1\""), std::string::npos);
}

TEST_F(DocxPackageWriter, AnEncryptedSaveIsACompoundFileThatOurReaderOpens) {
  Story().InsertText(0, u"secret text");
  // Setting a password is all that turns the save into an encrypted one; the call to save stays
  // the same.
  Model.GetEncryptionProperties()->SetPassword(u"pass word");
  const std::vector<uint8_t> file = SaveDocx(Model);
  const std::vector<uint8_t> signature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  // std::equal reads as many bytes from the file as the signature has, so the file must be at
  // least that long.
  ASSERT_GE(file.size(), signature.size());
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
  EXPECT_ANY_THROW(DecryptPackage(file, u"wrong"));
  const std::optional<std::vector<uint8_t>> package = DecryptPackage(file, u"pass word");
  ASSERT_TRUE(package.has_value());
  // What comes out of the decryption must pass the same package check as a plain save, so
  // encryption wraps a complete package.
  EXPECT_TRUE(CheckDocxPackage(*package).empty());
  EXPECT_NE(BodyOf(TDocxPackage(*package)).find("secret text"), std::string::npos);
}

TEST_F(DocxPackageWriter, WithoutAnOutputStreamNothingIsWritten) {
  TdxOpenXmlExporter exporter(&Model, nullptr);
  try {
    exporter.Export();
    // Reached only if Export returns normally; a missing stream has to be reported by an exception
    // and not passed over silently.
    FAIL() << "no error";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"OutputStream is nil");
  }
}

TEST_F(DocxPackageWriter, BookmarkNamesAreCutTo40CharactersAndKeptApart) {
  Story().InsertText(0, u"abcdef");
  // Forty characters followed by a five-character tail. The second name shares the first forty, so
  // the two would become equal once they are cut.
  const std::u16string long45 = u"B123456789012345678901234567890123456789_tail";
  const std::u16string other = u"B123456789012345678901234567890123456789_more";
  Story().CreateBookmark(0, 2, long45);
  Story().CreateBookmark(2, 2, other);
  const std::string body = BodyOf(SaveCheckedDocx(Model));
  EXPECT_NE(body.find("w:name=\"B123456789012345678901234567890123456789\""), std::string::npos) << body;
  // The clash is settled within the limit: the last of the 40 characters gives way to the number
  // 2, so the name does not grow to 41.
  EXPECT_NE(body.find("w:name=\"B12345678901234567890123456789012345678" "2\""), std::string::npos) << body;
  EXPECT_EQ(CountOf(body, "<w:bookmarkStart"), 2u);
  EXPECT_EQ(CountOf(body, "<w:bookmarkEnd"), 2u);
}

// A lone surrogate is U+FFFD there, as in the text.
TEST_F(DocxPackageWriter, CharactersXmlForbidsInNamesAreDropped) {
  Story().InsertText(0, u"abc");
  Story().CreateBookmark(0, 2, u"na\uFFFEme\xDFFF");
  const std::string body = BodyOf(SaveCheckedDocx(Model));
  EXPECT_NE(body.find("w:name=\"name\xEF\xBF\xBD\""), std::string::npos) << body;
}

TEST_F(DocxPackageWriter, TheNameCutterCountsOnUntilANameIsFree) {
  // The cutter adds each name it hands out to this set, so the same set must be passed for all
  // names that have to differ.
  std::set<TdxString> names;
  EXPECT_EQ(TdxOpenXmlExporter::CutNameToPermittedLength(u"abcdef", names, 4), u"abcd");
  EXPECT_EQ(TdxOpenXmlExporter::CutNameToPermittedLength(u"abcdxy", names, 4), u"abc2");
  // abcd and abc2 are both taken by the earlier calls, so the counter moves on to 3. The number
  // replaces characters at the end and the length stays 4.
  EXPECT_EQ(TdxOpenXmlExporter::CutNameToPermittedLength(u"abcdzz", names, 4), u"abc3");
}

TEST_F(DocxPackageWriter, TheWebSettingsPartComesWithBodyMargins) {
  Story().InsertText(0, u"web");
  // One body margin is enough to add the part and its relationship; the minimal document above has
  // neither. The value is written unchanged.
  Model.HtmlSettings().SetLeftMargin(720);
  static_cast<TdxParagraph&>(*Story().Paragraphs()->GetItemBase(0)).SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  const TDocxPackage package = SaveCheckedDocx(Model);
  const std::string settings = package.Part("word/webSettings.xml");
  EXPECT_NE(settings.find("<w:marLeft w:val=\"720\"/>"), std::string::npos) << settings;
  EXPECT_NE(package.Part("word/_rels/document.xml.rels").find("Id=\"RelWebSettings1\""), std::string::npos);
  EXPECT_NE(BodyOf(package).find("<w:divId w:val=\"1\"/>"), std::string::npos);
}

TEST_F(DocxPackageWriter, ThePageBackgroundComesFirstInTheDocument) {
  Story().InsertText(0, u"x");
  Model.DocumentProperties().SetPageBackColor(0xFF00FF00);
  const std::string document = SaveCheckedDocx(Model).Part("word/document.xml");
  // The leading bracket in the search text ties the background to the end of the preceding tag,
  // and w:body must follow at once. The alpha byte of the colour is not written.
  EXPECT_NE(document.find("><w:background w:color=\"00FF00\"/><w:body>"), std::string::npos) << document;
}

TEST_F(DocxPackageWriter, TheRegistryWritesDocxForTheSavePaths) {
  // Registration must come before the lookup. More than one test calls it, so it has to stand
  // being repeated within one process.
  RegisterOpenXmlExportFormat();
  TdxExportFileFormat* format = TdxExportFileFormats::GetExportFileFormat(TzaDiveDizuDocumentFormat::OpenXml);
  ASSERT_NE(format, nullptr);
  const std::shared_ptr<IdxExporter> exporter = format->GetDocumentExporter();
  EXPECT_TRUE(exporter->SupportsEncryption());
  EXPECT_EQ(TdxExportFileFormats::GetFileExtension(TzaDiveDizuDocumentFormat::OpenXml), u"docx");
  Story().InsertText(0, u"through the registry");
  TdxMemoryStream stream;
  // The options object is a temporary that lives until the end of this statement, so the pointer
  // to it must not be used after SaveDocument returns.
  EXPECT_TRUE(exporter->SaveDocument(&Model, stream, exporter->SetupSaving().get()));
  EXPECT_TRUE(CheckDocxPackage(stream.Data()).empty());
  EXPECT_NE(BodyOf(TDocxPackage(stream.Data())).find("through the registry"), std::string::npos);
}

TEST_F(DocxPackageWriter, ASaveThatCannotWriteLeavesTheOldFile) {
  RegisterOpenXmlExportFormat();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmo-docx-kept";
  // Clears what an interrupted earlier run may have left, as the count of directory entries at the
  // end relies on a folder that starts empty.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "kept.docx";
  // The old file must be written before the limit is lowered.
  SaveFileContents(file, "old", 3);
  // The package does not fit under the file-size limit: the save fails before the old file is touched.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
  // again without special rights.
  rlimit lowered = limit;
  lowered.rlim_cur = 100;
  Story().InsertText(0, u"new");
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  // EXPECT and not ASSERT: an early return would skip the restoring call below and leave the
  // 100-byte limit in force for all later tests of the process.
  EXPECT_ANY_THROW(Model.SaveDocumentFile(file.u16string(), TzaDiveDizuDocumentFormat::OpenXml));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(ReadFileContents(file), (std::vector<uint8_t>{'o', 'l', 'd'}));
  // Just kept.docx may remain. A second entry would mean that the failed save left a partly
  // written file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  std::filesystem::remove_all(folder);
}

TEST(DocxWriterInterop, LibreOfficeReadsOurText) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // Letters outside ASCII and a tab in one run, to show that both the encoding and the tab survive
  // the trip through another program.
  story.InsertText(0, u"Příliš žluťoučký kůň\tskákal");
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  // XML readers may drop leading blanks unless told to keep them, so the two spaces check that
  // they are marked as significant.
  story.InsertText(story.GetDocumentEndLogPosition(), u"  second paragraph");
  // Puts a section break before the last text, so the conversion also has to read past the end of
  // the first section.
  model.InsertSection(story.GetDocumentEndLogPosition());
  story.InsertText(story.GetDocumentEndLogPosition(), u"third section");
  const std::vector<uint8_t> ours = SaveDocx(model);
  EXPECT_TRUE(CheckDocxPackage(ours).empty());
  const std::vector<uint8_t> text = TOfficeConversion().Convert("ours.docx", std::string(ours.begin(), ours.end()), "txt");
  const std::string theirs(text.begin(), text.end());
  EXPECT_NE(theirs.find("Příliš žluťoučký kůň\tskákal"), std::string::npos) << theirs;
  EXPECT_NE(theirs.find("  second paragraph"), std::string::npos) << theirs;
  EXPECT_NE(theirs.find("third section"), std::string::npos) << theirs;
}

}  // namespace
}  // namespace velmo::test
