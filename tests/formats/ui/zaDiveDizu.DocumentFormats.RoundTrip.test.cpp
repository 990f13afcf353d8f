// Real files whose saves once lost or changed something, shared beside the checkout: what
// any writer saves of them, our reader opens again. Pictures need the Qt codec.
#include "formats/zaDiveDizu.DocumentFormats.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using F = TzaDiveDizuDocumentFormat;

struct TFormat {
  F Format;
  const char* Name;
};

constexpr TFormat Writers[] = {
    {F::OpenXml, "docx"}, {F::Doc, "doc"}, {F::Rtf, "rtf"}, {F::Html, "html"}, {F::PlainText, "txt"}};

struct TSharedFile {
  const char* Name;
  F Format;
};

constexpr TSharedFile SaveFinds[] = {
    {"save-finds/Bug46817.doc", F::Doc},
    {"save-finds/BusinessCalendar.dotx", F::OpenXml},
    {"save-finds/IllustrativeCases.docx", F::OpenXml},
    {"save-finds/docx-tables-nested-87.docx", F::OpenXml},
    {"save-finds/frame-pos.rtf", F::Rtf},
    {"save-finds/html-img-width-1e9-missing-picture.html", F::Html},
    {"save-finds/itap-skip.rtf", F::Rtf},
    {"save-finds/kill-html-input-manypics.docx", F::OpenXml},
    {"save-finds/rtf-cell-0x07-to-doc.rtf", F::Rtf},
    {"save-finds/rtf-footnote-0x02-to-doc.rtf", F::Rtf},
    {"save-finds/rtf-uffff-lost-in-docx.rtf", F::Rtf},
    {"save-finds/txt-0x07-to-doc.txt", F::PlainText},
    {"editor-finds/017097.docx", F::OpenXml},
    {"editor-finds/testWORD_2006ml.docx", F::OpenXml},
};

// What raises when AModel is saved in AFormat and the save read back.
std::string RoundTripFailure(TdxDocumentModel& AModel, F AFormat) {
  return Utf16ToUtf8(velmo::test::MessageOf([&] {
    TdxMemoryStream saved;
    AModel.SaveDocument(saved, AFormat, nullptr, u"");
    TdxMemoryStream stream(saved.TakeData());
    TdxDocumentModel read;
    read.LoadDocument(stream, AFormat, nullptr, u"");
  }));
}

class DocumentFormatsSharedFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
    RegisterDocumentFormats();
  }
  static void TearDownTestSuite() { SetImageCodec(nullptr); }
};

// itap-skip.rtf leaves two nested levels without their cell ends: saved as DOC, those
// cells had no mark and the reader refused the file.
TEST_F(DocumentFormatsSharedFiles, EveryWritersSaveOfTheSaveFindsOpensAgain) {
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(velmo::test::DataPath() / "../../../shared/testdata");
  if (!std::filesystem::is_directory(folder / "save-finds")) GTEST_SKIP() << "no shared files at " << folder;
  for (const TSharedFile& file : SaveFinds) {
    SCOPED_TRACE(file.Name);
    TdxDocumentModel model;
    TdxMemoryStream original;
    original.LoadFromFile(folder / file.Name);
    ASSERT_NO_THROW(model.LoadDocument(original, file.Format, nullptr, u""));
    for (const TFormat& writer : Writers)
      EXPECT_EQ(RoundTripFailure(model, writer.Format), "<nothing raised>") << writer.Name;
  }
}

}  // namespace
