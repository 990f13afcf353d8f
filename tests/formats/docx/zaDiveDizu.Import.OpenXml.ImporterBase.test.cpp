/*
 * Tests the importer's read loop and its attribute readers with logging destinations in place of
 * the usual ones for body, paragraph, run and text. During an import the handler table makes a
 * destination for a known element, and the destination writes its opening, text and closing to the
 * importer's Log, so a test can compare the order of calls as one string. The text also goes into
 * the document, which shows what a failed load leaves behind and where range permissions start and
 * end. The value tests skip the loop: they place a reader on a single element and call the Get
 * functions directly.
 */
#include "formats/docx/OpenXmlTestSupport.h"

#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <gtest/gtest.h>

using velmo::test::StoryText;
using velmo::test::TOpenXmlTestImporter;

namespace {

constexpr std::string_view WNs = velmo::test::WordNamespace;
constexpr std::string_view WpsNs = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

class TTestImporter;

// Logs "<name" on open, ">" on close and 'text'; text also goes into the document.
class TLoggedDestination : public TdxElementDestination {
public:
  TLoggedDestination(TdxWordProcessingMLBaseImporter& AImporter, std::string AName);
  void ProcessElementOpen(TdxXmlReader&) override;
  void ProcessElementClose(TdxXmlReader&) override;
  bool ProcessText(TdxXmlReader& AReader) override;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // Both conditions must hold, so an mc:Choice is accepted inside a p alone and for this one
  // namespace. The tests of AlternateContent therefore put it in a paragraph.
  bool IsChoiceNamespaceSupported(std::string_view AUri) const override { return FName == "p" && AUri == WpsNs; }

private:
  std::string FName;
};

// Logs into the importer's Log; a paragraph fails on close while FailOnClose is set.
class TTestImporter : public TOpenXmlTestImporter {
public:
  // The lambda makes the destination of the document element; those below it come from the handler
  // table. AIgnoreParseErrors is off unless a test asks for the tolerant behaviour.
  explicit TTestImporter(TdxDocumentModel& AModel, bool AIgnoreParseErrors = false)
      : TOpenXmlTestImporter(
            AModel, [](TdxWordProcessingMLBaseImporter& AImporter) {
              return std::make_shared<TLoggedDestination>(AImporter, "document");
            },
            AIgnoreParseErrors) {}

  std::string Log;
  bool FailOnClose = false;
};

// The cast is unchecked, so a TLoggedDestination may be created only for a TTestImporter; with
// another importer the log would be written to a member that does not exist.
TTestImporter& Test(TdxWordProcessingMLBaseImporter& AImporter) { return static_cast<TTestImporter&>(AImporter); }

// A string literal cannot be a template argument, so the names are the constant arrays below. Each
// array gives a separate function with the signature the handler table expects.
template <const char* Name>
TdxDestinationPtr Logged(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TLoggedDestination>(AImporter, Name);
}
constexpr char P[] = "p", R[] = "r", T[] = "t", Body[] = "body";

// This and the two permission destinations are the importer's own, not logging ones, so sdt,
// permStart and permEnd leave no trace in the Log.
TdxDestinationPtr Sdt(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxStructuredDocumentDestination>(AImporter);
}
TdxDestinationPtr PermStart(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxRangePermissionStartElementDestination>(AImporter);
}
TdxDestinationPtr PermEnd(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxRangePermissionEndElementDestination>(AImporter);
}

TLoggedDestination::TLoggedDestination(TdxWordProcessingMLBaseImporter& AImporter, std::string AName)
    : TdxElementDestination(AImporter), FName(std::move(AName)) {}

void TLoggedDestination::ProcessElementOpen(TdxXmlReader&) { Test(GetImporter()).Log += "<" + FName; }

void TLoggedDestination::ProcessElementClose(TdxXmlReader&) {
  TTestImporter& importer = Test(GetImporter());
  importer.Log += ">";
  // The failure comes after the paragraph's text has been appended, so the load that fails has
  // something to clear away.
  if (importer.FailOnClose && FName == "p") throw EzaDiveDizuArgumentException(u"a reader failed");
}

bool TLoggedDestination::ProcessText(TdxXmlReader& AReader) {
  Test(GetImporter()).Log += "'" + std::string(AReader.Value()) + "'";
  // The reader gives UTF-8 and the model takes UTF-16. Appending at the importer's position is
  // what moves the positions that range permissions record.
  GetPieceTable().AppendText(GetImporter().GetPosition(), Utf8ToUtf16(AReader.Value()));
  return true;
}

const TdxElementHandlerTable& TLoggedDestination::GetElementHandlerTable() const {
  // One table serves all the names, so these elements may nest in any order. The keys are local
  // names without a prefix, and an element that is not listed, such as w:unknown, is skipped
  // together with its content.
  static const TdxElementHandlerTable table{{"body", Logged<Body>}, {"p", Logged<P>},         {"r", Logged<R>},
                                            {"t", Logged<T>},       {"sdt", Sdt},            {"permStart", PermStart},
                                            {"permEnd", PermEnd}};
  return table;
}

// Gives the whole main part as text, for the test that has to cut it; the other loads here hand
// their body to ImportBody.
std::string Part(std::string_view ABody) {
  return std::string("<w:document xmlns:w=\"") + std::string(WNs) +
         "\" xmlns:wps=\"" + std::string(WpsNs) +
         "\" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" xmlns:v=\"urn:v\"><w:body>" +
         std::string(ABody) + "</w:body></w:document>";
}

// Model stands before Importer because members are built in the order they are declared and the
// importer takes the model. The constructor runs the import, so a failing load leaves no TLoad.
struct TLoad {
  TdxDocumentModel Model;
  TTestImporter Importer{Model};

  explicit TLoad(std::string_view ABody) { Importer.ImportBody(ABody); }
};

TEST(OpenXmlReadLoop, DispatchesElementsByLocalName) {
  // The logs hold one close more than opens, because the root document logs its end but not its
  // start: in "<body<p>>>" the three marks close p, body and document. The cases also show that
  // known elements inside an unknown one are lost, that the content of w:sdt reaches the
  // paragraph's handlers while its properties do not, and that blanks between elements are not
  // text.
  const struct {
    const char* Body;
    const char* Log;
  } cases[] = {
      {"<w:p/>", "<body<p>>>"},
      {"<w:p></w:p>", "<body<p>>>"},
      {"<w:p><w:unknown><w:r><w:t>lost</w:t></w:r></w:unknown><w:r><w:t>kept</w:t></w:r></w:p>",
       "<body<p<r<t'kept'>>>>>"},
      {"<v:p><v:r><v:t>other namespace</v:t></v:r></v:p>", "<body<p<r<t'other namespace'>>>>>"},
      {"<w:p><w:sdt><w:sdtPr><w:t>property</w:t></w:sdtPr><w:sdtContent><w:r><w:t>inner</w:t></w:r></w:sdtContent></w:sdt></w:p>",
       "<body<p<r<t'inner'>>>>>"},
      {"<w:p>  <w:r/>  </w:p>", "<body<p<r>>>>"},
  };
  // The temporary TLoad lives until the end of the full expression, so its Log is still valid
  // while it is compared.
  for (const auto& c : cases) EXPECT_EQ(TLoad(c.Body).Importer.Log, c.Log) << c.Body;
}

TEST(OpenXmlReadLoop, TakesTheFirstSupportedChoiceElseTheFallback) {
  const auto content = [](const char* AChoice, const char* ASecondChoice = "") {
    return std::string("<w:p><mc:AlternateContent><mc:Choice Requires=\"") + AChoice +
           "\"><w:r><w:t>choice</w:t></w:r></mc:Choice>" + ASecondChoice +
           "<mc:Fallback><w:r><w:t>fallback</w:t></w:r></mc:Fallback></mc:AlternateContent></w:p>";
  };
  // The parent is entered again for the branch taken, yet opens and closes once.
  EXPECT_EQ(TLoad(content("wps")).Importer.Log, "<body<p<r<t'choice'>>>>>");
  // The prefix v is bound to a namespace that the paragraph does not support, so the choice is
  // refused and the fallback is read.
  EXPECT_EQ(TLoad(content("v")).Importer.Log, "<body<p<r<t'fallback'>>>>>");
  // Requires may list several prefixes and needs all of them: wps alone would do, but v spoils the
  // choice.
  EXPECT_EQ(TLoad(content("wps v")).Importer.Log, "<body<p<r<t'fallback'>>>>>");
  // Both choices could be taken; the first one wins, and neither the second nor the fallback is
  // read after it.
  EXPECT_EQ(TLoad(content("wps", "<mc:Choice Requires=\"wps\"><w:r><w:t>second</w:t></w:r></mc:Choice>")).Importer.Log,
            "<body<p<r<t'choice'>>>>>");
}

TEST(OpenXmlReadLoop, MalformedXmlFailsTheWholeLoad) {
  TdxDocumentModel model;
  TTestImporter importer(model);
  // The cut leaves the root element open, so the XML ends too early and the reader fails.
  const std::string text = Part("<w:p><w:r><w:t>cut</w:t></w:r>").substr(0, 200);
  TdxMemoryStream stream(std::vector<uint8_t>(text.begin(), text.end()));
  try {
    importer.Import(&stream);
    FAIL() << "a malformed part loaded";
  } catch (const EzaDiveDizuArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Invalid OpenXml file");
  }
  EXPECT_TRUE(importer.DestinationStack().Empty());
  // An empty document still has one paragraph, and \r is its mark.
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
}

TEST(OpenXmlReadLoop, AFailingReaderLeavesTheDocumentEmpty) {
  TdxDocumentModel model;
  TTestImporter importer(model);
  importer.FailOnClose = true;
  // The text had already reached the document when the paragraph failed on close, so the next
  // check proves that the import removed it.
  EXPECT_THROW(importer.ImportBody("<w:p><w:r><w:t>text</w:t></w:r></w:p>"), EzaDiveDizuArgumentException);
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
  EXPECT_TRUE(importer.DestinationStack().Empty());
}

TEST(OpenXmlReadLoop, RangePermissionsPairByIdentifier) {
  // The logging paragraph adds no mark, so "abc" takes positions 0 to 2 and the first permEnd
  // stands at 3. The ids " 1 " and "1" pair because blanks around them are dropped. The second
  // range names neither a group nor a user and the third ends where it starts, so neither is kept.
  TLoad load("<w:permStart w:id=\" 1 \" w:edGrp=\"everyone\"/><w:p><w:r><w:t>abc</w:t></w:r></w:p>"
             "<w:permEnd w:id=\"1\"/><w:p><w:r><w:t>def</w:t></w:r></w:p>"
             "<w:permStart w:id=\"2\"/><w:p><w:r><w:t>g</w:t></w:r></w:p><w:permEnd w:id=\"2\"/>"
             "<w:permStart w:id=\"3\" w:ed=\" ann \"/><w:permEnd w:id=\"3\"/>");
  const TdxRangePermissionCollection& permissions = load.Model.GetPieceTable()->RangePermissions();
  ASSERT_EQ(permissions.GetCount(), 1);
  const TdxRangePermission& permission = *permissions.GetItem(0);
  EXPECT_EQ(permission.GetStart(), 0);
  EXPECT_EQ(permission.GetEnd(), 3);
  EXPECT_EQ(permission.GetGroup(), u"Everyone");
}

// Importer is strict, Tolerant ignores parse errors, and both work on one Model. Stream and Reader
// are members because the reader returned by On has to outlive the call; it is valid until the
// next On replaces it.
struct TValues : ::testing::Test {
  TdxDocumentModel Model;
  TTestImporter Importer{Model};
  TTestImporter Tolerant{Model, true};
  TdxMemoryStream Stream;
  std::unique_ptr<TdxXmlReader> Reader;

  // A reader standing on an element with these attributes.
  TdxXmlReader& On(const std::string& AAttributes) {
    // The readers whose names start with GetWp look for attributes in the w namespace. Others,
    // such as GetIntegerValueInPoints, take a plain name, so the tests write "w:val" for the
    // former and "size" for the latter.
    const std::string text = "<e xmlns:w=\"" + std::string(WNs) + "\" " + AAttributes + "/>";
    Stream = TdxMemoryStream(std::vector<uint8_t>(text.begin(), text.end()));
    Reader = std::make_unique<TdxXmlReader>(Stream);
    Reader->Read();
    return *Reader;
  }
};

TEST_F(TValues, OnOff) {
  const struct {
    const char* Value;
    bool Expected;
  } accepted[] = {{"1", true}, {"on", true}, {"true", true}, {"0", false}, {"off", false}, {"false", false}};
  // The default passed is the opposite of the expected result, so a value that was ignored would
  // fail the check.
  for (const auto& c : accepted)
    EXPECT_EQ(Importer.GetWpSTOnOffValue(On(std::string("w:val=\"") + c.Value + "\""), "val", !c.Expected), c.Expected);
  EXPECT_TRUE(Importer.GetWpSTOnOffValue(On(""), "val"));
  EXPECT_FALSE(Importer.GetWpSTOnOffValue(On(""), "val", false));
  EXPECT_EQ(Importer.GetWpSTOnOffNullValue(On(""), "val"), std::nullopt);
  // The words are compared with their case, so "True" is an error, and further down Tolerant
  // refuses it as well.
  for (const char* wrong : {"True", "yes", "ON"})
    EXPECT_THROW(Importer.GetWpSTOnOffValue(On(std::string("w:val=\"") + wrong + "\""), "val"), EzaDiveDizuArgumentException)
        << wrong;
  EXPECT_THROW(Tolerant.GetWpSTOnOffValue(On("w:val=\"True\""), "val"), EzaDiveDizuArgumentException);
}

TEST_F(TValues, Integers) {
  // A fraction is cut towards zero, so -3.9 gives -3 and not -4. 4294967297 is 2^32 + 1 and would
  // become 1 if its upper bits were dropped; it has to stop at the largest value instead.
  const struct {
    const char* Value;
    int32_t Expected;
  } cases[] = {{"12", 12},
               {" -7 ", -7},
               {"12.7", 12},
               {"-3.9", -3},
               {"1e3", 1000},
               // Beyond 32 bits, at the nearer end of their range, short of the lowest (no value).
               {"4294967297", 2147483647},
               {"99999999999999999999", 2147483647},
               {"-99999999999", -2147483647},
               {"-1e30", -2147483647}};
  for (const auto& c : cases)
    EXPECT_EQ(Importer.GetWpSTIntegerValue(On(std::string("w:val=\"") + c.Value + "\""), "val"), c.Expected) << c.Value;
  // The lowest 32-bit integer stands for "no value", which is why a number read from a file is not
  // allowed to reach it.
  EXPECT_EQ(Importer.GetWpSTIntegerValue(On(""), "val"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Importer.GetWpSTIntegerValue(On(""), "val", 5), 5);
  EXPECT_THROW(Importer.GetWpSTIntegerValue(On("w:val=\"abc\""), "val"), EzaDiveDizuArgumentException);
  // Where the strict importer throws, the tolerant one returns the default it was given.
  EXPECT_EQ(Tolerant.GetWpSTIntegerValue(On("w:val=\"abc\""), "val", 9), 9);
  EXPECT_EQ(Importer.GetIntegerValueInPoints(On("size=\"12pt\""), "size", 0), 12);
  // A missing attribute gives the "no value" number here, not the 0 passed as the last argument.
  EXPECT_EQ(Importer.GetIntegerValueInPoints(On(""), "size", 0), std::numeric_limits<int32_t>::min());
  // 8589934592 is 2^33, which needs 64 bits. Text that is no number gives the 32-bit "no value"
  // without an exception, even on the strict importer.
  EXPECT_EQ(Importer.GetLongValue(On("n=\"8589934592\""), "n"), 8589934592);
  EXPECT_EQ(Importer.GetLongValue(On("n=\"x\""), "n"), std::numeric_limits<int32_t>::min());
}

TEST_F(TValues, Floats) {
  EXPECT_FLOAT_EQ(Importer.GetWpDoubleValue(On("w:val=\"2.5\""), "val", 0), 2.5);
  EXPECT_THROW(Tolerant.GetWpDoubleValue(On("w:val=\"x\""), "val", 0), EzaDiveDizuArgumentException);
  EXPECT_FLOAT_EQ(Importer.GetFloatValueInPoints(On("w=\"1.5pt\""), "w", 0), 1.5f);
  EXPECT_EQ(Importer.GetFloatValueInPoints(On(""), "w", 0), TdxDestinationAndXmlBasedImporter::NullSingleValue);
  // Text that is no number gives the lowest 32-bit integer as a float, while GetWpDoubleValue
  // above throws even when tolerant.
  EXPECT_FLOAT_EQ(Importer.GetFloatValueInPoints(On("w=\"wide\""), "w", 0), -2147483648.0f);
}

TEST_F(TValues, Colours) {
  // Colours are held as alpha, red, green, blue from the top byte down, and a colour from the file
  // becomes opaque: FF0000 turns into FFFF0000.
  EXPECT_EQ(Importer.GetWpSTColorValue(On("w:color=\"FF0000\""), "color"), 0xFFFF0000u);
  EXPECT_EQ(Importer.GetWpSTColorValue(On("w:color=\"auto\""), "color", 0xFF123456u), 0xFF123456u);
  EXPECT_EQ(Importer.GetWpSTColorOrNullValue(On(""), "color"), std::nullopt);
  EXPECT_EQ(Importer.GetPresetColorValue(On("val=\"dkSeaGreen\""), "val"), 0xFF8FBC8Bu);
  // A palette index in brackets is dropped; three digits are doubled, abc to AABBCC; four digits
  // are read as a plain number, abcd to 00ABCD; of eight digits the first six count, so 00FF0080
  // gives 00FF00.
  const struct {
    const char* Value;
    TdxAlphaColor Expected;
  } vml[] = {{"#FF0000 [10]", 0xFFFF0000u}, {"abc", 0xFFAABBCCu}, {"abcd", 0xFF00ABCDu},
             {"yellow", 0xFFFFFF00u},       {"#00FF0080", 0xFF00FF00u}};
  for (const auto& c : vml)
    EXPECT_EQ(Importer.GetMSWordColorValue(On(std::string("fillcolor=\"") + c.Value + "\""), "fillcolor"), c.Expected)
        << c.Value;
  EXPECT_EQ(Importer.GetMSWordColorValue(On(""), "fillcolor"), TdxAlphaColors::Empty);
}

TEST_F(TValues, Enumerations) {
  EXPECT_EQ(Importer.GetWpEnumValue(On("w:val=\"both\""), "val", Importer.Vocabulary().FParagraphAlignmentTable,
                                    TzaDiveDizuParagraphAlignment::Left),
            TzaDiveDizuParagraphAlignment::Justify);
  EXPECT_EQ(Importer.GetShadingPatternDef(On("w:val=\"pct25\""), "val", TdxShadingPattern::Clear), TdxShadingPattern::Pct25);
  // An unknown pattern name gives the default and does not throw.
  EXPECT_EQ(Importer.GetShadingPatternDef(On("w:val=\"plaid\""), "val", TdxShadingPattern::Clear), TdxShadingPattern::Clear);
  EXPECT_EQ(Importer.GetWpEnumValueCore("darkRed", Importer.Vocabulary().FPredefinedBackgroundColors, 0), 0xFF800000u);
  // A hyphen in the name makes no difference, so both spellings find the same entry.
  EXPECT_EQ(Importer.GetWpEnumValueCore("dark-red", Importer.Vocabulary().FPredefinedBackgroundColors, 0), 0xFF800000u);
}

}  // namespace
