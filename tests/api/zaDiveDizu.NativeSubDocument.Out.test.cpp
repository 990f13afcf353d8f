/*
 * Checks how a range's content is handed out as plain text, RTF and OpenXML bytes. A request for a
 * range that is not empty builds a copy through an overridable factory method, which a counting
 * subclass uses to observe it. The RTF and plain text exports depend on registered formats, so one
 * test removes each registration to see the failure reach the caller. The last test sends OpenXML
 * bytes through a second document and an external converter.
 */
#include "ApiTestSupport.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "support/TestSupport.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <functional>
#include <string>

using namespace velmo::test;

namespace {

// Counts the copies a content request builds.
class TCountingSubDocument : public TdxNativeSubDocument {
public:
  using TdxNativeSubDocument::TdxNativeSubDocument;
  int32_t Copies = 0;

protected:
  // Counts the call and then passes it on, so the export still works on a real copy and the
  // returned text can be checked too.
  std::unique_ptr<TdxCopySelectionManager> CreateCopySelectionManagerForGetContent() override {
    ++Copies;
    return TdxNativeSubDocument::CreateCopySelectionManagerForGetContent();
  }
};

class NativeOut : public TApiTest {
protected:
  // RTF export needs its format registered; without it GetRtfText raises, as
  // ExportFailuresArePassedOn expects.
  NativeOut() { RegisterRtfExportFormat(); }
};

TEST_F(NativeOut, AZeroLengthRangeBuildsNoCopy) {
  TdxReference<TCountingSubDocument> document = TdxNativeSubDocument::Create<TCountingSubDocument>(&MainStory(), &FServer);
  document->InsertText(document->CreatePosition(0).Get(), u"abc");
  EXPECT_EQ(document->GetText(document->CreateRange(1, 0).Get()), u"");
  EXPECT_EQ(document->GetRtfText(document->CreateRange(1, 0).Get()), u"");
  // Position 5 is beyond "abc", yet a zero length still gives an empty result.
  EXPECT_TRUE(document->GetOpenXmlBytes(document->CreateRange(5, 0).Get()).empty());
  EXPECT_EQ(document->Copies, 0);
  EXPECT_EQ(document->GetText(document->CreateRange(1, 2).Get()), u"bc");
  EXPECT_EQ(document->Copies, 1);
}

TEST_F(NativeOut, TextOfARange) {
  SetText(u"one\r\ntwo");
  // The paragraph break takes one position in the document but comes out as two characters, so
  // five positions yield the six characters of "ne\r\ntw".
  EXPECT_EQ(Document()->GetText(Document()->CreateRange(1, 5).Get()), u"ne\r\ntw");
  EXPECT_NE(Document()->GetRtfText(Document()->CreateRange(1, 5).Get()).find(u"ne"), std::u16string::npos);
}

TEST_F(NativeOut, ExportFailuresArePassedOn) {
  SetText(u"abc");
  struct TCase {
    const char* Name;
    void (*Unregister)();
    void (*Register)();
    std::function<void(TdxNativeSubDocument&, const IzaDiveDizuDocumentRange*)> Get;
  };
  const TCase cases[] = {
      {"rtf", UnregisterRtfExportFormat, RegisterRtfExportFormat,
       [](TdxNativeSubDocument& ADocument, const IzaDiveDizuDocumentRange* ARange) { ADocument.GetRtfText(ARange); }},
      {"text", UnregisterPlainTextFormats, RegisterPlainTextFormats,
       [](TdxNativeSubDocument& ADocument, const IzaDiveDizuDocumentRange* ARange) { ADocument.GetText(ARange); }},
  };
  for (const TCase& item : cases) {
    item.Unregister();
    // An EXPECT check, unlike an ASSERT, lets the loop go on after a failure, so the format is
    // registered again for whatever runs next.
    EXPECT_ANY_THROW(item.Get(*Document(), Document()->CreateRange(0, 2).Get())) << item.Name;
    item.Register();
  }
}

TEST_F(NativeOut, OpenXmlBytesOfARangeInsertedElsewhereKeepTextAndFormatting) {
  // The returned range covers just the inserted RTF, so " plain" must not turn up in the exported
  // bytes.
  SetText(u" plain");
  const auto source = Document()->InsertRtfText(Document()->CreatePosition(0).Get(), u"{\\rtf1\\ansi \\b Bold}",
                                                TzaDiveDizuInsertOptions::KeepSourceFormatting);
  const TdxBytes bytes = Document()->GetOpenXmlBytes(source.Get());
  ASSERT_FALSE(bytes.empty());

  // The target lives on a server of its own, so text and formatting can only reach it through the
  // bytes.
  TTestInnerDocumentServerOwner owner;
  std::vector<std::string> log;
  TTestInnerDocumentServer server(owner, log);
  TdxPieceTable& story = *server.GetDocumentModel()->GetPieceTable();
  TdxReference<TdxNativeSubDocument> target = TdxNativeSubDocument::Create(&story, &server);
  TdxMemoryStream stream(bytes);
  const auto inserted = target->InsertDocumentContent(target->CreatePosition(0).Get(), stream,
                                                      TzaDiveDizuDocumentFormat::OpenXml, {},
                                                      TzaDiveDizuInsertOptions::KeepSourceFormatting);
  // A document brings its own last paragraph.
  EXPECT_EQ(StoryText(story), u"Bold\r\r");
  // The inserted range is "Bold" plus the paragraph mark it brought, five positions; the second
  // mark belongs to the target.
  EXPECT_EQ(Bounds(*inserted), std::make_pair(0, 5));
  EXPECT_TRUE(story.GetRuns()->GetItem(0)->GetFontBold());

  // The test fails here, and is not skipped, on a machine without the converter.
  ASSERT_TRUE(TOfficeConversion::Available());
  const TOfficeConversion office;
  const std::vector<uint8_t> text =
      office.Convert("range.docx", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "txt");
  // A reader other than this library finds the text, which an import by the same code could not
  // show.
  EXPECT_NE(std::string(text.begin(), text.end()).find("Bold"), std::string::npos);
}

}  // namespace
