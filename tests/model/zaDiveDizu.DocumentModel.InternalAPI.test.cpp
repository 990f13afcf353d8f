#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TFormat = TzaDiveDizuDocumentFormat;
using TLines = std::vector<std::u16string>;

// Gives access to the anchor methods the tests call on the concrete class. The cast is not checked
// at run time, so it relies on InternalAPI() returning a TdxInternalAPI.
TdxInternalAPI& Api(TdxDocumentModel& AModel) { return static_cast<TdxInternalAPI&>(*AModel.InternalAPI()); }

// ---- plain text into paragraphs ----

struct TSplitCase {
  // Text is the input, ParagraphsAllowed says whether line breaks may open new paragraphs, and
  // Lines is the expected result in order.
  std::u16string Text;
  bool ParagraphsAllowed;
  TLines Lines;
};

TEST(PlainText, SplitsAtEveryKindOfLineBreak) {
  // A pair in either order counts as one break. One break at the end adds no line, a second one
  // adds an empty line, and empty text still gives one empty line. Text behind a null character is
  // dropped; that case passes its length of 7, as the string would otherwise end at the null.
  // Without paragraphs a break becomes a space, but \x1D splits in both modes.
  const TSplitCase cases[] = {
      {u"a\r\nb\n\rc\rd\ne", true, {u"a", u"b", u"c", u"d", u"e"}},
      {u"a\r\n", true, {u"a"}},
      {u"a\r\n\r\n", true, {u"a", u""}},
      {u"", true, {u""}},
      {u"a\u00A0b", true, {u"a b"}},
      {std::u16string(u"ab\0cd\re", 7), true, {u"ab"}},
      {u"a\x1D" u"b", true, {u"a", u"b"}},
      {u"a\r\nb", false, {u"a b"}},
      {u"a\n\rb\rc\x1D" u"d", false, {u"a b c", u"d"}},
  };
  for (const TSplitCase& c : cases)
    EXPECT_EQ(SplitPlainTextIntoLines(c.Text, c.ParagraphsAllowed), c.Lines)
        << std::string(c.Text.begin(), c.Text.end());
}

TEST(PlainText, SetTextMakesParagraphsOfTheLines) {
  TdxDocumentModel model;
  model.GetPieceTable()->InsertPlainText(0, u"old");
  model.InternalAPI()->SetText(u"a\r\nb\n\rc\rd\ne");
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"a\rb\rc\rd\re\r");
  // The insertion of the old text could have been undone; replacing the content leaves nothing to
  // undo.
  EXPECT_FALSE(model.History()->GetCanUndo());
  model.GetDocumentCapabilities()->SetParagraphs(TdxDocumentCapability::Disabled);
  model.InternalAPI()->SetText(u"a\r\nb");
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"a b\r");
  // Unlike the story, the returned text has no closing paragraph mark.
  EXPECT_EQ(model.InternalAPI()->GetText(), u"a b");
}

TEST(PlainText, LoadsFromAStreamSkippingTheByteOrderMark) {
  TdxDocumentModel model;
  // The three leading bytes are the UTF-8 byte order mark and must not show up in the text; 0xC3
  // 0xA9 is one character, U+00E9. Saving writes the mark again, uses \r\n between paragraphs and
  // adds no break after the last.
  TdxMemoryStream stream(std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'x', 0xC3, 0xA9, '\r', '\n', 'y'});
  model.InternalAPI()->LoadDocumentContent(TFormat::PlainText, stream, nullptr);
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"x\u00E9\ry\r");
  TdxMemoryStream saved;
  model.InternalAPI()->SaveDocumentContent(TFormat::PlainText, saved, nullptr);
  EXPECT_EQ(TdxEncoding::UTF8().GetString(std::string(saved.Data().begin(), saved.Data().end())),
            u"\uFEFFx\u00E9\r\ny");
}

// ---- the caches ----

// A plain-text writer that counts its exports and answers a fixed text, or the story's.
class TCountingTextFormat : public TdxExportFileFormat {
public:
  // Keeps a reference to the caller's counter, which must outlive the registration. No text means
  // the story is exported; an empty text is a fixed answer of its own.
  TCountingTextFormat(int32_t& ACount, std::optional<std::u16string> AText) : FCount(ACount), FText(std::move(AText)) {}
  TFormat GetDocumentFormat() const override { return TFormat::PlainText; }
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* AModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override {
    return std::make_unique<TExporter>(*this, AModel, std::move(AOptions));
  }

private:
  class TExporter : public TdxCustomDocumentModelExporter {
  public:
    TExporter(TCountingTextFormat& AFormat, TdxCustomDocumentModel* AModel, std::shared_ptr<IdxExporterOptions> AOptions)
        : TdxCustomDocumentModelExporter(AModel, std::move(AOptions)), FFormat(AFormat) {}
    std::unique_ptr<TdxChunkedStringBuilder> ExportSaveMemory() override {
      // Counts only exports into memory; the stream version below does nothing and is not counted.
      ++FFormat.FCount;
      auto& story = *static_cast<TdxDocumentModel*>(DocumentModel())->GetPieceTable();
      return std::make_unique<TdxChunkedStringBuilder>(FFormat.FText ? *FFormat.FText : StoryText(story));
    }
    void Export(TdxStream&) override {}

  private:
    TCountingTextFormat& FFormat;
  };

  int32_t& FCount;
  std::optional<std::u16string> FText;
};

class ContentCache : public ::testing::Test {
protected:
  void Register(std::optional<std::u16string> AText) {
    TdxExportFileFormats::RegisterFileFormat(std::make_unique<TCountingTextFormat>(Exports, std::move(AText)));
  }
  // Runs while the fixture still exists, so the registry never keeps a format whose counter is
  // gone.
  void TearDown() override { TdxExportFileFormats::UnRegisterFileFormat(TFormat::PlainText); }

  int32_t Exports = 0;
  TdxDocumentModel Model;
};

TEST_F(ContentCache, ReadingTwiceExportsOnceUntilTheDocumentChanges) {
  Register(std::nullopt);
  Model.GetPieceTable()->InsertPlainText(0, u"abc");
  // The counting writer returns the story as it stands, hence the closing \r here.
  EXPECT_EQ(Model.InternalAPI()->GetText(), u"abc\r");
  EXPECT_EQ(Model.InternalAPI()->GetText(), u"abc\r");
  EXPECT_EQ(Exports, 1);
  Model.GetPieceTable()->InsertPlainText(0, u"x");
  EXPECT_EQ(Model.InternalAPI()->GetText(), u"xabc\r");
  // The insertion made the cached text stale, so reading it again cost exactly one more export.
  EXPECT_EQ(Exports, 2);
}

TEST_F(ContentCache, AnEmptyTextReplacesContentEvenWhenTheCachedTextIsEmpty) {
  Register(u"");
  Model.GetPieceTable()->InsertPlainText(0, u"abc");
  // The writer answers an empty text although the story holds abc. SetText is then given exactly
  // the cached value and must still clear the story, not skip the load as unchanged.
  ASSERT_EQ(Model.InternalAPI()->GetText(), u"");
  Model.InternalAPI()->SetText(u"");
  EXPECT_EQ(StoryText(*Model.GetPieceTable()), u"\r");
}

// ---- loads through the registry ----

struct TReader {
  // Shared by a test and the importers it registers. Fail is looked at when a load runs, so a test
  // can set it after registering; Loads counts successful loads only.
  int32_t Loads = 0;
  bool Fail = false;
};

// A reader of AFormat that loads "loaded", or fails with "bad file".
class TTestImportFormat : public TdxImportFileFormat {
public:
  TTestImportFormat(TFormat AFormat, TReader& AReader) : FFormat(AFormat), FReader(AReader) {}
  TFormat GetDocumentFormat() const override { return FFormat; }
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* AModel,
                                                        std::shared_ptr<IdxImporterOptions> AOptions) override {
    return std::make_unique<TImporter>(FReader, AModel, std::move(AOptions));
  }

private:
  class TImporter : public TdxDocumentModelImporter {
  public:
    TImporter(TReader& AReader, TdxCustomDocumentModel* AModel, std::shared_ptr<IdxImporterOptions> AOptions)
        : TdxDocumentModelImporter(AModel, std::move(AOptions)), FReader(AReader) {}
    [[noreturn]] void ThrowInvalidFile() override { throw EzaDiveDizuException(u"bad file"); }

  protected:
    void ImportCore(TdxStream&) override {
      // Fails before the count goes up and before the document is touched, so the empty document
      // seen after a failed load is not the work of this method.
      if (FReader.Fail) ThrowInvalidFile();
      ++FReader.Loads;
      auto& model = *static_cast<TdxDocumentModel*>(DocumentModel());
      // The insertion has to stand between the Begin and End calls, which frame it as a change of
      // the whole content.
      model.BeginSetContent();
      model.GetPieceTable()->InsertPlainText(0, u"loaded");
      model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
    }

  private:
    TReader& FReader;
  };

  TFormat FFormat;
  TReader& FReader;
};

// Writes one byte that is no text in the default encoding.
class TByteWriterFormat : public TdxExportFileFormat {
public:
  TFormat GetDocumentFormat() const override { return TFormat::OpenXml; }
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* AModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override {
    return std::make_unique<TExporter>(AModel, std::move(AOptions));
  }

private:
  class TExporter : public TdxCustomDocumentModelExporter {
  public:
    using TdxCustomDocumentModelExporter::TdxCustomDocumentModelExporter;
    // The byte 0xFF occurs in no valid UTF-8 text. The count of 1 leaves out the literal's closing
    // null.
    void Export(TdxStream& AStream) override { AStream.WriteBuffer("\xFF", 1); }
  };
};

class RegistryLoad : public ::testing::Test {
protected:
  void SetUp() override {
    // Both formats share one Reader, so Loads adds up RTF and Open XML loads.
    for (TFormat format : {TFormat::Rtf, TFormat::OpenXml})
      TdxImportFileFormats::RegisterFileFormat(std::make_unique<TTestImportFormat>(format, Reader));
    TdxExportFileFormats::RegisterFileFormat(std::make_unique<TByteWriterFormat>());
    Model.GetPieceTable()->InsertPlainText(0, u"before");
  }
  void TearDown() override {
    for (TFormat format : {TFormat::Rtf, TFormat::OpenXml}) TdxImportFileFormats::UnRegisterFileFormat(format);
    TdxExportFileFormats::UnRegisterFileFormat(TFormat::OpenXml);
  }

  TReader Reader;
  TdxDocumentModel Model;
};

TEST_F(RegistryLoad, SameRtfTwiceLoadsOnce) {
  Model.InternalAPI()->SetRtfText(u"{\\rtf1 x}");
  EXPECT_EQ(StoryText(*Model.GetPieceTable()), u"loaded\r");
  Model.InternalAPI()->GetRtfText();
  // Hands back the very text the document has just given out; it is recognised as current content,
  // so the reader is not called again.
  Model.InternalAPI()->SetRtfText(Model.InternalAPI()->GetRtfText());
  EXPECT_EQ(Reader.Loads, 1);
}

TEST_F(RegistryLoad, AFailureWithoutAHandlerReachesTheCaller) {
  Reader.Fail = true;
  EXPECT_THROW(Model.InternalAPI()->SetRtfText(u"{\\rtf1 broken"), EzaDiveDizuException);
  // The earlier text is gone as well: a failed load leaves an empty document, not the previous
  // one. The update lock must be released even though an exception passed through.
  EXPECT_EQ(StoryText(*Model.GetPieceTable()), u"\r");
  EXPECT_FALSE(Model.GetIsUpdateLocked());
}

TEST_F(RegistryLoad, AFailureWithAHandlerIsReportedAndLeavesAnEmptyDocument) {
  Reader.Fail = true;
  std::u16string reported;
  Model.OnInvalidFormatException().Add([&](void*, const TdxEventArgs& AArgs) {
    const auto* error = static_cast<const TzaDiveDizuInvalidFormatExceptionEventArgs&>(AArgs).Exception();
    // Copies the message, because the string is checked only after the call that raised the event
    // has returned.
    reported = static_cast<const EPlatformException*>(error)->Message();
  });
  // With a handler attached the same failure is reported through the event and no longer thrown.
  EXPECT_NO_THROW(Model.InternalAPI()->SetRtfText(u"{\\rtf1 broken"));
  EXPECT_EQ(reported, u"bad file");
  EXPECT_EQ(StoryText(*Model.GetPieceTable()), u"\r");
}

TEST_F(RegistryLoad, PackagesAreComparedByTheirBytes) {
  // This export fills the cache, so setting the same bytes needs no load.
  const TdxBytes cached = Model.InternalAPI()->GetOpenXmlBytes();
  ASSERT_EQ(cached, TdxBytes{0xFF});
  Model.InternalAPI()->SetOpenXmlBytes(cached);
  EXPECT_EQ(Reader.Loads, 0);
  // Reads as the same (invalid) text as the cached package, yet is another package.
  Model.InternalAPI()->GetOpenXmlBytes();
  // A comparison of decoded text would take 0xFE for the cached 0xFF and leave Loads at 0.
  Model.InternalAPI()->SetOpenXmlBytes(TdxBytes{0xFE});
  EXPECT_EQ(Reader.Loads, 1);
  EXPECT_EQ(StoryText(*Model.GetPieceTable()), u"loaded\r");
}

// ---- anchors and replacement ----

TEST(InternalAPIAnchors, FollowEditsAndGoWithTheDocument) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"abc");
  TdxDocumentModelPosition position = TdxDocumentModelPosition::FromParagraphStart(&story, 0);
  TdxDocumentModelPositionAnchor anchor(position);
  // Set after the anchor was made, and the insertion still moves it: two characters inserted at 0
  // take it from 2 to 4. The anchor works on this position object, not on a copy.
  position.SetLogPosition(2);
  Api(model).RegisterAnchor(&anchor);
  story.InsertPlainText(0, u"xy");
  EXPECT_EQ(position.LogPosition(), 4);
  int32_t replaced = 0;
  model.InternalAPI()->OnDocumentReplaced().Add([&](void*, const TdxEventArgs&) { ++replaced; });
  model.InternalAPI()->SetText(u"new");
  // Replacing the document drops the registered anchors on its own, so the anchor has to be
  // registered again below before it can be unregistered.
  EXPECT_EQ(Api(model).AnchorCount(), 0);
  // At least one: the test does not fix how often a replacement raises the event.
  EXPECT_GE(replaced, 1);
  Api(model).RegisterAnchor(&anchor);
  Api(model).UnregisterAnchor(&anchor);
  EXPECT_EQ(Api(model).AnchorCount(), 0);
}

TEST(InternalAPIDocument, ANewDocumentIsEmptyRtf) {
  TdxDocumentModel model;
  model.GetPieceTable()->InsertPlainText(0, u"abc");
  // A name is set first so that the check below can tell that it was cleared.
  model.SetDocumentFileName(u"a.txt");
  model.InternalAPI()->CreateNewDocument();
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
  EXPECT_EQ(model.DocumentFileName(), u"");
  EXPECT_EQ(model.DocumentFormat(), TFormat::Rtf);
}

TEST(InternalAPIDocument, AutodetectsOnlyRegisteredFormats) {
  TdxDocumentModel model;
  TReader reader;
  // No RTF reader is registered yet, so the extension alone is not enough. Once there is one, the
  // capital letters in the extension do not matter.
  EXPECT_EQ(model.AutodetectDocumentFormat(u"/tmp/a.RTF", false), TFormat::Undefined);
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TTestImportFormat>(TFormat::Rtf, reader));
  EXPECT_EQ(model.AutodetectDocumentFormat(u"/tmp/a.RTF", false), TFormat::Rtf);
  EXPECT_EQ(model.AutodetectDocumentFormat(u"/tmp/a.xyz", false), TFormat::Undefined);
  // The fallback is used only in the call that passes true; the earlier call for the same unknown
  // extension passes false and stays Undefined.
  model.DocumentImportOptions().SetFallbackFormat(TFormat::Rtf);
  EXPECT_EQ(model.AutodetectDocumentFormat(u"/tmp/a.xyz", true), TFormat::Rtf);
  // The registered format refers to the local reader. The checks above are EXPECTs, which do not
  // leave the test, so this line is reached even when one of them fails.
  TdxImportFileFormats::UnRegisterFileFormat(TFormat::Rtf);
}

}  // namespace
