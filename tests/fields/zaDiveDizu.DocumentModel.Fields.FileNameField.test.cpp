/*
 * Checks that a file name field shows the name from the document's save options, or the whole path
 * with "\p", also when updated on load.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FileNameField.h"

#include "TestContentFields.h"

#include <string>

using namespace velmo::test;

namespace {

class FileNameField : public TContentFieldTest {};

TEST_F(FileNameField, ShowsTheDocumentsFileNameOrWithTheSwitchItsPath) {
  // The name is what follows the last slash. Case switches apply to the finished text, so with
  // Caps a letter after a slash, blank or point is raised too.
  Model.DocumentSaveOptions().SetCurrentFileName(u"/srv/docs/Course Work.doc");
  const struct {
    const char16_t* Markup;
    const char16_t* Shown;
  } cases[] = {
      {u"{ FILENAME|old}", u"Course Work.doc"},
      {u"{ filename \\p|old}", u"/srv/docs/Course Work.doc"},
      {u"{ FILENAME \\* Upper|old}", u"COURSE WORK.DOC"},
      {u"{ FILENAME \\p \\* Lower|old}", u"/srv/docs/course work.doc"},
      {u"{ FILENAME \\p \\* Caps|old}", u"/Srv/Docs/Course Work.Doc"},
  };
  for (const auto& c : cases) EXPECT_EQ(CalculateText(c.Markup), c.Shown);
}

// No file name is set here, so the result asks to keep the old text.
TEST_F(FileNameField, ADocumentWithoutAFileKeepsItsResult) {
  const auto result = Calculate(Field(u"{ FILENAME \\p|D:\\old.doc}"));
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->Value()->Options().Contains(TdxFieldResultOption::KeepOldResult));
}

TEST_F(FileNameField, IsUpdatedOnLoad) {
  Model.DocumentSaveOptions().SetCurrentFileName(u"/a/b.docx");
  const auto result = Calculate(Field(u"{ FILENAME|stored}"), TdxUpdateFieldOperationType::Load);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Shown(*result), u"b.docx");
}

}  // namespace
