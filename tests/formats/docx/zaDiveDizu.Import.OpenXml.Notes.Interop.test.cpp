// A header and a footnote in DOCX written by another program: an RTF document the test
// builds, converted to DOCX by LibreOffice and read back by the package reader.
#include "formats/docx/OpenXmlStoryPartsSupport.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The control word \chftn stands for the automatic footnote number. It appears once in the body,
// where it is the reference, and again inside the footnote, where it is the note's own mark.
constexpr char Document[] = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0 Times New Roman;}}
{\header \pard\plain Head text\par}
\pard\plain Body text{\super\chftn}{\footnote \pard\plain {\super\chftn} Note text\par}\par
})";

TEST(OpenXmlNotesInterop, AHeaderAndAFootnoteOfAnotherWriterArrive) {
  // A machine without the converter skips the test, so a missing program does not count as a
  // failure of the reader.
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const std::vector<uint8_t> converted = TOfficeConversion().Convert("notes.rtf", Document, "docx");
  ASSERT_FALSE(converted.empty());
  TdxDocumentModel model;
  TdxMemoryStream stream(converted);
  ASSERT_EQ(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr); }), Loaded);

  const TdxSection& section = *model.GetSections()->First();
  EXPECT_NE(PieceTableText(section.GetInnerOddPageHeader()).find(u"Head text"), std::u16string::npos);
  const std::vector<int32_t> references = NoteReferences(*model.GetPieceTable());
  // The reference must be a valid index into the footnotes before GetItem uses it. ASSERT ends the
  // test here, where EXPECT would go on with an index outside the collection.
  ASSERT_EQ(references.size(), 1u);
  ASSERT_GE(references[0], 0);
  ASSERT_LT(references[0], model.GetFootNotes().GetCount());
  const std::u16string note = PieceTableText(model.GetFootNotes().GetItem(references[0]));
  // The texts are searched for, not compared whole, because the note also holds its mark and the
  // other writer decides what else surrounds the words.
  EXPECT_NE(note.find(u"Note text"), std::u16string::npos) << Utf16ToUtf8(note);
  EXPECT_NE(StoryText(*model.GetPieceTable()).find(u"Body text"), std::u16string::npos);
}

}  // namespace
