// Fields, hyperlinks, bookmarks and range permissions of a WordprocessingML body.
#include "formats/docx/DocxExportTestSupport.h"
#include "formats/docx/OpenXmlDocumentTestSupport.h"
#include "formats/docx/OpenXmlPackageSupport.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Feeds hand-written body XML to the importer and compares the fields, bookmarks and permissions
// it leaves in the story with expected values. Small helpers build the runs, a reader or a whole
// package loads them, and functions such as FieldsOf and BookmarksOf flatten the model into plain
// structs that compare with one equality and print readably on failure. Packages are used where a
// hyperlink needs a relation to give its address. The last test sends a mixed body through the
// writer and back, and expects the same flattened lists.
std::string FieldChar(std::string_view AType, std::string_view AAttributes = "") {
  return "<w:r><w:fldChar w:fldCharType=\"" + std::string(AType) + "\"" + std::string(AAttributes) + "/></w:r>";
}
std::string Instruction(std::string_view ACode) {
  return "<w:r><w:instrText xml:space=\"preserve\">" + std::string(ACode) + "</w:instrText></w:r>";
}
std::string TextRun(std::string_view AText) { return "<w:r><w:t>" + std::string(AText) + "</w:t></w:r>"; }

// The text of the runs strictly between two run indexes.
std::u16string TextBetween(const TdxPieceTable& AStory, int32_t AFrom, int32_t ATo) {
  std::u16string text;
  // Both ends are left out, so passing the indexes of two mark runs gives just the text inside
  // them; neighbouring indexes give an empty string.
  for (int32_t i = AFrom + 1; i < ATo; ++i) text += AStory.GetRuns()->GetItem(i)->GetPlainText(AStory.TextBuffer());
  return text;
}

// Holds copies of a field's texts without its own marks, so a test can state a whole field as one
// literal.
struct TFieldView {
  std::u16string Code;
  std::u16string Result;
  int32_t Parent;  // index of the parent field, -1 for none
  bool DisableUpdate;
  bool operator==(const TFieldView&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the values when a
// comparison fails.
void PrintTo(const TFieldView& AField, std::ostream* AStream) {
  *AStream << "{" << Utf16ToUtf8(AField.Code) << " | " << Utf16ToUtf8(AField.Result) << " parent " << AField.Parent
           << (AField.DisableUpdate ? " locked-result" : "") << "}";
}

std::vector<TFieldView> FieldsOf(const TdxPieceTable& AStory) {
  const TdxFieldCollectionBase& fields = AStory.Fields();
  std::vector<TFieldView> result;
  for (int32_t i = 0; i < fields.GetCount(); ++i) {
    const TdxField& field = *fields.GetItem(i);
    const TdxField* parent = field.GetParent();
    // A code range starts and ends on mark runs, which TextBetween drops. A result range starts on
    // its first content run, hence the minus one to keep that run. With the code end at run 2 and
    // an empty result, Start and End are both 3, so the call is (2, 3) and gives no text.
    result.push_back({TextBetween(AStory, field.Code().Start(), field.Code().End()),
                      TextBetween(AStory, field.Result().Start() - 1, field.Result().End()),
                      parent ? parent->Index() : -1, field.DisableUpdate()});
  }
  return result;
}

// The reader and its model end with this call, which is fine because the views own their strings
// and refer to the parent by index.
std::vector<TFieldView> FieldsOfBody(const std::string& ABody) {
  TDocumentReader reader;
  reader.Read(ABody);
  return FieldsOf(reader.Story());
}

// ---- fields ----

TEST(OpenXmlFields, NestedComplexFieldsLinkTheInnerToTheOuter) {
  const std::string body = "<w:p>" + FieldChar("begin") + Instruction(" IF ") + FieldChar("begin") +
                           Instruction(" MERGEFIELD Name ") + FieldChar("separate") + TextRun("Jan") + FieldChar("end") +
                           Instruction(" = \"Jan\" \"yes\" \"no\" ") + FieldChar("separate") + TextRun("yes") +
                           FieldChar("end") + "</w:p>";
  const std::vector<TFieldView> fields = FieldsOfBody(body);
  ASSERT_EQ(fields.size(), 2u);
  // The inner field ends first and comes first in the collection, so its parent index 1 points
  // forward to the outer field.
  EXPECT_EQ(fields[0], (TFieldView{u" MERGEFIELD Name ", u"Jan", 1, false}));
  EXPECT_EQ(fields[1].Result, u"yes");
  EXPECT_EQ(fields[1].Parent, -1);
  // The outer code also spans the whole inner field and the comparison text after it, so only its
  // opening piece is looked for.
  EXPECT_NE(fields[1].Code.find(u" IF "), std::u16string::npos);
}

TEST(OpenXmlFields, FieldWithoutSeparatorGetsItsCodeEndAndAnEmptyResult) {
  TDocumentReader reader;
  reader.Read("<w:p>" + FieldChar("begin") + Instruction(" PAGE ") + FieldChar("end") + TextRun("after") + "</w:p>");
  ASSERT_EQ(reader.Story().Fields().GetCount(), 1);
  const TdxField& field = *reader.Story().Fields().GetItem(0);
  EXPECT_EQ(FieldsOf(reader.Story())[0], (TFieldView{u" PAGE ", u"", -1, false}));
  // Even without a separator the field has a code end mark. The result begins on the run after it
  // and is empty, so "after" stays outside the field.
  EXPECT_EQ(field.Result().Start(), field.Code().End() + 1);
  EXPECT_EQ(field.Result().End(), field.Result().Start());
}

// The field opens in one paragraph and closes in the next, so its open state has to outlive the
// end of a paragraph.
TEST(OpenXmlFields, FieldsSpanParagraphs) {
  const std::vector<TFieldView> fields =
      FieldsOfBody("<w:p>" + FieldChar("begin") + Instruction(" TOC ") + FieldChar("separate") + TextRun("one") +
                   "</w:p><w:p>" + TextRun("two") + FieldChar("end") + "</w:p>");
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].Code, u" TOC ");
}

TEST(OpenXmlFields, DisableUpdateIsAnOnOffValue) {
  struct TCase {
    const char* Attribute;
    bool Expected;
  };
  // A missing attribute counts as off; 1, true and on switch it on, 0 and off leave it off.
  const TCase cases[] = {{"", false}, {" w:disableUpdate=\"1\"", true}, {" w:disableUpdate=\"true\"", true},
                         {" w:disableUpdate=\"on\"", true}, {" w:disableUpdate=\"off\"", false},
                         {" w:disableUpdate=\"0\"", false}};
  for (const TCase& c : cases) {
    const std::vector<TFieldView> fields = FieldsOfBody("<w:p>" + FieldChar("begin", c.Attribute) + Instruction(" DATE ") +
                                                        FieldChar("separate") + TextRun("x") + FieldChar("end") + "</w:p>");
    ASSERT_EQ(fields.size(), 1u) << c.Attribute;
    EXPECT_EQ(fields[0].DisableUpdate, c.Expected) << c.Attribute;
  }
}

TEST(OpenXmlFields, InvalidDisableUpdateFailsTheLoad) {
  TDocumentReader reader;
  // "yes" is not one of the accepted on-off words, and it stops the load instead of falling back
  // to off. The field just begun is not added either.
  EXPECT_EQ(MessageOf([&] { reader.Read("<w:p>" + FieldChar("begin", " w:disableUpdate=\"yes\"") + "</w:p>"); }),
            u"Invalid OpenXml file");
  EXPECT_EQ(reader.Story().Fields().GetCount(), 0);
}

// A separator or an end with no open field, and a mark of unknown type, add nothing, while the
// text around them is kept.
TEST(OpenXmlFields, StrayMarksAreIgnored) {
  TDocumentReader reader;
  reader.Read("<w:p>" + FieldChar("separate") + TextRun("a") + FieldChar("end") + FieldChar("other") + TextRun("b") +
              "</w:p>");
  EXPECT_EQ(reader.Story().Fields().GetCount(), 0);
  EXPECT_EQ(reader.Text(), u"ab|");
}

// Only the first separator divides code from result; the next one leaves no trace, so "1" and "2"
// join into one result.
TEST(OpenXmlFields, SecondSeparatorIsIgnored) {
  const std::vector<TFieldView> fields =
      FieldsOfBody("<w:p>" + FieldChar("begin") + Instruction(" PAGE ") + FieldChar("separate") + TextRun("1") +
                   FieldChar("separate") + TextRun("2") + FieldChar("end") + "</w:p>");
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0], (TFieldView{u" PAGE ", u"12", -1, false}));
}

// A field enters the collection only through its end mark; a begin and a code alone give none.
TEST(OpenXmlFields, FieldNeverEndedIsNotAdded) {
  EXPECT_TRUE(FieldsOfBody("<w:p>" + FieldChar("begin") + Instruction(" PAGE ") + "</w:p>").empty());
}

TEST(OpenXmlFields, SimpleFieldsCarryTheirCodeInInstr) {
  const std::vector<TFieldView> fields = FieldsOfBody(
      "<w:p><w:fldSimple w:instr=\" IF 1 \"><w:fldSimple w:instr=\" DATE \">" + TextRun("today") +
      "</w:fldSimple></w:fldSimple></w:p>");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0], (TFieldView{u" DATE ", u"today", 1, false}));
  // The content of a simple field is its result, so the inner field lies there and the outer code
  // stays exactly the attribute's text, unlike in the nested complex fields above.
  EXPECT_EQ(fields[1].Code, u" IF 1 ");
}

// An empty instruction makes no field, but the runs inside the element are still read as ordinary
// text.
TEST(OpenXmlFields, SimpleFieldWithoutInstructionIsPlainText) {
  TDocumentReader reader;
  reader.Read("<w:p><w:fldSimple w:instr=\"\">" + TextRun("plain") + "</w:fldSimple></w:p>");
  EXPECT_EQ(reader.Story().Fields().GetCount(), 0);
  EXPECT_EQ(reader.Text(), u"plain|");
}

// ---- hyperlinks ----

TEST(OpenXmlFields, HyperlinkAttributesBuildTheInstruction) {
  struct TCase {
    const char* Attributes;
    const char16_t* Code;
  };
  // The reader writes a hyperlink as a field: the anchor becomes the \l switch, the tooltip \o and
  // the target frame \t, each value in quotes. The document location adds nothing.
  const TCase cases[] = {
      {" w:anchor=\"Chapter1\"", u"HYPERLINK \\l \"Chapter1\""},
      {" w:anchor=\"a\" w:tooltip=\"tip\" w:tgtFrame=\"_blank\"", u"HYPERLINK \\l \"a\" \\o \"tip\" \\t \"_blank\""},
      // Without a package there are no relations: the id gives no address.
      {" w:anchor=\"a\" w:docLocation=\"x\" w:id=\"rId1\"", u"HYPERLINK \\l \"a\""},
      // Attributes of later versions are not the reader's concern.
      {" w:anchor=\"a\" w:extension=\"1\"", u"HYPERLINK \\l \"a\""},
  };
  for (const TCase& c : cases) {
    const std::vector<TFieldView> fields =
        FieldsOfBody("<w:p><w:hyperlink" + std::string(c.Attributes) + ">" + TextRun("link") + "</w:hyperlink></w:p>");
    ASSERT_EQ(fields.size(), 1u) << c.Attributes;
    EXPECT_EQ(fields[0], (TFieldView{c.Code, u"link", -1, false})) << c.Attributes;
  }
}

// A bad on-off value in a known attribute fails the load, whereas the unknown attribute in the
// cases above is passed over.
TEST(OpenXmlFields, InvalidHistoryFailsTheLoad) {
  TDocumentReader reader;
  EXPECT_EQ(MessageOf([&] { reader.Read("<w:p><w:hyperlink w:history=\"maybe\"/></w:p>"); }), u"Invalid OpenXml file");
}

TEST(OpenXmlFields, HyperlinksNotAllowedLeaveTheirText) {
  TDocumentReader reader;
  // Has to be set before Read, since it is during reading that the element becomes either a field
  // or bare text.
  reader.Model.GetDocumentCapabilities()->SetHyperlinks(TdxDocumentCapability::Disabled);
  reader.Read("<w:p><w:hyperlink w:anchor=\"a\">" + TextRun("link") + "</w:hyperlink></w:p>");
  EXPECT_EQ(reader.Story().Fields().GetCount(), 0);
  EXPECT_EQ(reader.Text(), u"link|");
}

TEST(OpenXmlFields, HyperlinkIdPointsAtTheRelationTarget) {
  TdxDocumentModel model;
  TdxOpenXmlImporter importer(&model, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  // Only rId7 has a relation in the package below. The link with rId8 still becomes a field, but
  // its code is the bare keyword with no address.
  const std::string body = "<w:p><w:hyperlink r:id=\"rId7\">" + TextRun("site") +
                           "</w:hyperlink><w:hyperlink r:id=\"rId8\">" + TextRun("none") + "</w:hyperlink></w:p>";
  TdxMemoryStream stream(Package(UsualParts(
      body, {{"rId7", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
              "https://example.com/a", "External"}})));
  importer.Import(&stream);
  const std::vector<TFieldView> fields = FieldsOf(*model.GetPieceTable());
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].Code, u"HYPERLINK \"https://example.com/a\"");
  EXPECT_EQ(fields[0].Result, u"site");
  EXPECT_EQ(fields[1].Code, u"HYPERLINK");
}

// ---- bookmarks and permissions ----

struct TRange {
  std::u16string Name;
  // Positions count characters and field marks from the start of the story, and End is exclusive:
  // "ab" at the very start is 0 to 2.
  int32_t Start;
  int32_t End;
  bool operator==(const TRange&) const = default;
};

void PrintTo(const TRange& ARange, std::ostream* AStream) {
  *AStream << Utf16ToUtf8(ARange.Name) << " " << ARange.Start << ".." << ARange.End;
}

std::vector<TRange> BookmarksOf(const TdxPieceTable& AStory) {
  const TdxBookmarkCollection& bookmarks = AStory.Bookmarks();
  std::vector<TRange> result;
  for (int32_t i = 0; i < bookmarks.GetCount(); ++i)
    result.push_back({bookmarks.GetItem(i)->Name(), bookmarks.GetItem(i)->GetStart(), bookmarks.GetItem(i)->GetEnd()});
  return result;
}

std::vector<TRange> BookmarksOfBody(const std::string& ABody) {
  TDocumentReader reader;
  reader.Read(ABody);
  return BookmarksOf(reader.Story());
}

TEST(OpenXmlBookmarks, MarksGiveOneBookmarkInEitherOrder) {
  struct TCase {
    const char* Name;
    std::string Body;
    std::vector<TRange> Expected;
  };
  // The spaces are deliberate test input: the name is stored as "mark", and the id " 1 " still
  // pairs with "1".
  const std::string start = "<w:bookmarkStart w:id=\"1\" w:name=\" mark \"/>", end = "<w:bookmarkEnd w:id=\" 1 \"/>";
  // Marks pair by id and the lower position becomes the start, so an end at 0 and a start at 2
  // give 0 to 2. A paragraph end takes one position: "a" is 0, its paragraph end 1 and "b" 2,
  // which gives 1 to 3 across paragraphs. In the hyperlink the code has 16 characters, and the two
  // marks around it bring the text to 18. Marks lacking a partner, an id or a name give no
  // bookmark, and a repeated name gives just one.
  const TCase cases[] = {
      {"start first", "<w:p>" + start + TextRun("ab") + end + TextRun("c") + "</w:p>", {{u"mark", 0, 2}}},
      {"end first", "<w:p>" + end + TextRun("ab") + start + TextRun("c") + "</w:p>", {{u"mark", 0, 2}}},
      {"across paragraphs", "<w:p>" + TextRun("a") + start + "</w:p>" + "<w:p>" + TextRun("b") + end + "</w:p>",
       {{u"mark", 1, 3}}},
      {"between paragraphs", "<w:p>" + TextRun("a") + "</w:p>" + start + "<w:p>" + TextRun("b") + "</w:p>" + end,
       {{u"mark", 2, 3}}},
      // After the field's start mark, its code and its code end mark.
      {"inside a hyperlink", "<w:p><w:hyperlink w:anchor=\"x\">" + start + TextRun("ab") + end + "</w:hyperlink></w:p>",
       {{u"mark", 18, 20}}},
      {"without an end", "<w:p>" + start + TextRun("ab") + "</w:p>", {}},
      {"without an id", "<w:p><w:bookmarkStart w:name=\"m\"/>" + TextRun("ab") + "<w:bookmarkEnd/></w:p>", {}},
      {"empty name",
       "<w:p><w:bookmarkStart w:id=\"1\" w:name=\" \"/>" + TextRun("ab") + "<w:bookmarkEnd w:id=\"1\"/></w:p>", {}},
      {"duplicate name",
       "<w:p>" + start + "<w:bookmarkStart w:id=\"2\" w:name=\"mark\"/>" + TextRun("ab") + end +
           "<w:bookmarkEnd w:id=\"2\"/></w:p>",
       {{u"mark", 0, 2}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(BookmarksOfBody(c.Body), c.Expected) << c.Name;
}

// The expected ranges name either a user or a group, and the other string is then empty.
struct TPermission {
  std::u16string User;
  std::u16string Group;
  int32_t Start;
  int32_t End;
  bool operator==(const TPermission&) const = default;
};

void PrintTo(const TPermission& APermission, std::ostream* AStream) {
  *AStream << Utf16ToUtf8(APermission.User) << "/" << Utf16ToUtf8(APermission.Group) << " " << APermission.Start << ".."
           << APermission.End;
}

TEST(OpenXmlBookmarks, PermissionMarksGiveOneRangeInEitherOrder) {
  struct TCase {
    const char* Name;
    std::string Body;
    std::vector<TPermission> Expected;
  };
  const std::string start = "<w:permStart w:id=\"3\" w:ed=\"alice\"/>", end = "<w:permEnd w:id=\"3\"/>";
  // As with bookmarks, the order of the marks does not matter. The group "everyone" arrives as
  // "Everyone". A range that names nobody, or that covers no text, is dropped.
  const TCase cases[] = {
      {"start first", "<w:p>" + start + TextRun("ab") + end + TextRun("c") + "</w:p>", {{u"alice", u"", 0, 2}}},
      {"end first", "<w:p>" + end + TextRun("ab") + start + TextRun("c") + "</w:p>", {{u"alice", u"", 0, 2}}},
      {"group", "<w:p><w:permStart w:id=\"3\" w:edGrp=\"everyone\"/>" + TextRun("ab") + end + "</w:p>",
       {{u"", u"Everyone", 0, 2}}},
      {"neither user nor group", "<w:p><w:permStart w:id=\"3\"/>" + TextRun("ab") + end + "</w:p>", {}},
      {"empty range", "<w:p>" + start + end + TextRun("ab") + "</w:p>", {}},
  };
  for (const TCase& c : cases) {
    // A new reader for each case keeps the marks and ranges of one body out of the next.
    TDocumentReader reader;
    reader.Read(c.Body);
    const TdxRangePermissionCollection& permissions = reader.Story().RangePermissions();
    std::vector<TPermission> result;
    for (int32_t i = 0; i < permissions.GetCount(); ++i) {
      const TdxRangePermission& permission = *permissions.GetItem(i);
      result.push_back({permission.GetUserName(), permission.GetGroup(), permission.GetStart(), permission.GetEnd()});
    }
    EXPECT_EQ(result, c.Expected) << c.Name;
  }
}

// ---- round trips through the writer ----

TEST(OpenXmlFields, FieldsHyperlinksAndBookmarksRoundTrip) {
  TdxDocumentModel source;
  // Mixes what the writer must keep: a nested field, a field with updates disabled, a link to the
  // bookmark with a tooltip, a link through a relation, and a bookmark around the outer field.
  const std::string body =
      "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"top\"/>" + FieldChar("begin") + Instruction(" IF ") +
      FieldChar("begin") + Instruction(" MERGEFIELD Name ") + FieldChar("separate") + TextRun("Jan") + FieldChar("end") +
      Instruction(" = \"Jan\" \"yes\" \"no\" ") + FieldChar("separate") + TextRun("yes") + FieldChar("end") +
      "<w:bookmarkEnd w:id=\"0\"/></w:p><w:p>" + FieldChar("begin", " w:disableUpdate=\"1\"") + Instruction(" DATE ") +
      FieldChar("separate") + TextRun("today") + FieldChar("end") + "<w:hyperlink w:anchor=\"top\" w:tooltip=\"up\">" +
      TextRun("back") + "</w:hyperlink><w:hyperlink r:id=\"rId7\">" + TextRun("site") + "</w:hyperlink></w:p>";
  TdxMemoryStream input(Package(UsualParts(
      body, {{"rId7", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
              "https://example.com/a", "External"}})));
  TdxOpenXmlImporter(&source, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>()).Import(&input);
  // IF, MERGEFIELD, DATE and two hyperlinks make five. Without this check the comparison below
  // would also pass if both models had no fields.
  ASSERT_EQ(source.GetPieceTable()->Fields().GetCount(), 5);

  const std::vector<uint8_t> file = SaveDocx(source);
  const std::vector<std::string> problems = CheckDocxPackage(file);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  TdxDocumentModel read;
  TdxMemoryStream output(file);
  TdxOpenXmlImporter(&read, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>()).Import(&output);
  // Compares codes, results, parent indexes and the update flag, so the tooltip and the external
  // address are covered too, as they are part of the hyperlink codes.
  EXPECT_EQ(FieldsOf(*read.GetPieceTable()), FieldsOf(*source.GetPieceTable()));
  EXPECT_EQ(BookmarksOf(*read.GetPieceTable()), BookmarksOf(*source.GetPieceTable()));
  // Rules out that the two bookmark lists are equal only because both are empty.
  EXPECT_EQ(BookmarksOf(*read.GetPieceTable()).size(), 1u);
}

}  // namespace
}  // namespace velmo::test
