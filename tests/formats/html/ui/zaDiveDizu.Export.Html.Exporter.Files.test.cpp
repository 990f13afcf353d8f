// The files of a document saved as HTML: its pictures whole, in a folder beside the page
// whatever the page's name, which takes the place of the earlier save's only once the page
// is written. The pictures are read with the window toolkit's codec, as the editor reads them.
#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.DocumentFileService.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"
#include "platform/Platform.Zip.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

std::unique_ptr<TdxDocumentModel> Open(const fs::path& AFile) {
  auto model = std::make_unique<TdxDocumentModel>();
  GetDocumentFileService()->LoadDocumentFile(*model, DataPath() / AFile);
  return model;
}

void SaveAsHtml(TdxDocumentModel& AModel, const fs::path& APage) {
  AModel.SaveDocumentFile(APage.u16string(), TzaDiveDizuDocumentFormat::Html);
}

// The pictures a DOCX save of the document packs, each once.
std::set<TBytes> DocxPictures(TdxDocumentModel& AModel) {
  TdxMemoryStream stream;
  AModel.SaveDocument(stream, TzaDiveDizuDocumentFormat::OpenXml, nullptr, u"");
  std::set<TBytes> pictures;
  for (TdxZipEntry& entry : ExtractZipArchive(stream.Data()))
    if (entry.Name.starts_with("media/")) pictures.insert(std::move(entry.Data));
  return pictures;
}

std::set<std::string> NamesIn(const fs::path& AFolder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(AFolder)) names.insert(entry.path().filename());
  return names;
}

std::set<TBytes> FilesIn(const fs::path& AFolder) {
  std::set<TBytes> files;
  for (const std::string& name : NamesIn(AFolder)) files.insert(ReadFileContents(AFolder / name));
  return files;
}

std::string PageText(const fs::path& APage) {
  const TBytes bytes = ReadFileContents(APage);
  return std::string(bytes.begin(), bytes.end());
}

// The files the page's pictures name, as a browser finds them from the page's folder (the
// addresses' escapes decoded), each once.
std::set<TBytes> LinkedFiles(const fs::path& APage) {
  const std::string html = PageText(APage);
  std::set<TBytes> files;
  const std::regex source("<img [^>]*src=\"([^\"]+)\"");
  for (auto match = std::sregex_iterator(html.begin(), html.end(), source); match != std::sregex_iterator(); ++match)
    files.insert(ReadFileContents(APage.parent_path() / Utf16ToUtf8(PercentDecode(Utf8ToUtf16((*match)[1].str())))));
  return files;
}

// The pictures the reader found, inline or floating, and how many of them it could read.
struct TPictureCount {
  int32_t Found = 0;
  int32_t Read = 0;
};

TPictureCount PicturesOf(TdxDocumentModel& AModel) {
  TPictureCount count;
  const TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) {
    const auto* container = dynamic_cast<const IdxPictureContainerRun*>(story.GetRuns()->GetItem(i));
    const TdxPictureFloatingObjectContent* content = container ? container->GetPictureContent() : nullptr;
    if (!content) continue;
    ++count.Found;
    count.Read += content->Image().GetIsLoaded() ? 1 : 0;
  }
  return count;
}

class HtmlSavedFilesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    TdxFieldCalculatorService::InitializeClass();
    RegisterDocumentFormats();
  }
  HtmlSavedFilesTest() {
    QtTestApplication();
    InstallQtImageCodec();
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
  }
  ~HtmlSavedFilesTest() override {
    SetImageCodec(nullptr);
    fs::remove_all(FFolder);
  }

  const fs::path FFolder = fs::temp_directory_path() / ("velmo-html-files-" + std::to_string(::getpid()));
  const fs::path FPage = FFolder / "page.html";
  const fs::path FPictures = FFolder / "page_files";
};

TEST_F(HtmlSavedFilesTest, ThePicturesAreTheBytesADocxSaveWritesAndThePageLinksThem) {
  for (const char* file : {"doc/doc-html-empty-picture.doc", "doc/doc-html-empty-picture-png.doc",
                           "docx/html-bare-name.docx"}) {
    SCOPED_TRACE(file);
    fs::remove_all(FPictures);
    const std::unique_ptr<TdxDocumentModel> model = Open(file);
    const std::set<TBytes> expected = DocxPictures(*model);
    ASSERT_FALSE(expected.empty());
    SaveAsHtml(*model, FPage);
    EXPECT_EQ(FilesIn(FPictures), expected);
    EXPECT_EQ(LinkedFiles(FPage), expected);
  }
}

TEST_F(HtmlSavedFilesTest, ABareNameIsAFileOfTheWorkingFolderWithItsPicturesBesideIt) {
  const std::unique_ptr<TdxDocumentModel> model = Open("docx/html-bare-name.docx");
  const fs::path previous = fs::current_path();
  fs::current_path(FFolder);
  SaveAsHtml(*model, "page.html");
  fs::current_path(previous);
  EXPECT_EQ(NamesIn(FFolder), (std::set<std::string>{"page.html", "page_files"}));
  EXPECT_EQ(LinkedFiles(FPage), DocxPictures(*model));
}

TEST_F(HtmlSavedFilesTest, ASaveAgainReplacesTheEarlierSavesPictures) {
  const std::unique_ptr<TdxDocumentModel> model = Open("docx/html-saved-three-times.docx");
  for (int save = 1; save <= 3; ++save) SaveAsHtml(*model, FPage);
  EXPECT_EQ(NamesIn(FPictures).size(), 5u);
  EXPECT_EQ(LinkedFiles(FPage), FilesIn(FPictures));
  EXPECT_EQ(NamesIn(FFolder), (std::set<std::string>{"page.html", "page_files"}));
}

// The page replaces the file a link at its name points to (the link stays): the pictures go
// beside that file, where the page's addresses lead. They went beside the link.
TEST_F(HtmlSavedFilesTest, ASaveThroughALinkWritesThePicturesBesideTheFileItPointsTo) {
  const std::unique_ptr<TdxDocumentModel> model = Open("docx/html-bare-name.docx");
  const fs::path real = FFolder / "real";
  fs::create_directory(real);
  SaveFileContents(real / "real.html", "old", 3);
  fs::create_symlink("real/real.html", FPage);
  SaveAsHtml(*model, FPage);
  EXPECT_TRUE(fs::is_symlink(FPage));
  EXPECT_EQ(NamesIn(FFolder), (std::set<std::string>{"page.html", "real"}));
  EXPECT_EQ(NamesIn(real), (std::set<std::string>{"real.html", "real_files"}));
  EXPECT_EQ(LinkedFiles(real / "real.html"), DocxPictures(*model));
}

// A page's name may hold what an address or the markup gives a meaning to: the pictures'
// folder is named after the page as it is, its addresses escape the name, the markup never
// holds it, and the page read back finds every picture. "#" and "?" cut the address, a quote
// or "<" in it ended the attribute or the tag.
TEST_F(HtmlSavedFilesTest, APageOfAnyNameLinksAllItsPicturesAndReadsThemBack) {
  const std::unique_ptr<TdxDocumentModel> model = Open("docx/html-many-pictures.docx");
  const std::set<TBytes> expected = DocxPictures(*model);
  ASSERT_GT(expected.size(), 100u);
  TdxExternalContentPolicy policy = GetExternalContentPolicy();
  const TdxExternalContentPolicy kept = policy;
  policy.AllowLocalFiles = true;
  SetExternalContentPolicy(policy);
  for (const std::string name : {"my doc#1", "c?d", "p%41", "a  b", "q\"uote", "x&y", "l<t>", "příliš žluťoučký kůň"}) {
    SCOPED_TRACE(name);
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
    const fs::path page = FFolder / (name + ".html");
    SaveAsHtml(*model, page);
    EXPECT_EQ(NamesIn(FFolder), (std::set<std::string>{name + ".html", name + "_files"}));
    EXPECT_EQ(FilesIn(FFolder / (name + "_files")), expected);
    EXPECT_EQ(LinkedFiles(page), expected);
    EXPECT_EQ(PageText(page).find(name), std::string::npos);
    TdxDocumentModel back;
    back.DocumentImportOptions().Html().SetAsyncImageLoading(false);
    GetDocumentFileService()->LoadDocumentFile(back, page);
    const TPictureCount pictures = PicturesOf(back);
    EXPECT_GE(pictures.Found, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(pictures.Read, pictures.Found);
  }
  SetExternalContentPolicy(kept);
}

// A save killed while it wrote the pictures left them in a hidden folder beside the page.
TEST_F(HtmlSavedFilesTest, TheNextSaveOfThePageRemovesTheHiddenFolderOfAKilledOne) {
  const std::unique_ptr<TdxDocumentModel> model = Open("docx/html-bare-name.docx");
  const fs::path killed = FFolder / ".page_files.velmo-k1LLed0Save9";
  fs::create_directory(killed);
  SaveFileContents(killed / "image0.png", "half", 4);
  SaveAsHtml(*model, FPage);
  EXPECT_EQ(NamesIn(FFolder), (std::set<std::string>{"page.html", "page_files"}));
}

// Whether the pictures' folder or the page cannot be written, the save raises with the name
// and the reason, and the page, its pictures and their folder stay as the last save left them.
TEST_F(HtmlSavedFilesTest, ASaveThatFailsLeavesThePageAndItsPicturesAsTheyWere) {
  const std::unique_ptr<TdxDocumentModel> model = Open("docx/html-bare-name.docx");
  const fs::path other = FFolder / "other.html";
  const std::string folder = FFolder.string();
  struct TCase {
    const char* Name;
    fs::path Page;
    std::function<void()> Prepare;
    std::u16string Message;
  };
  const TCase cases[] = {
      {"a file where the pictures go", other, [&] { SaveFileContents(FFolder / "other_files", "mine", 4); },
       u"Cannot create folder \"" + Utf8ToUtf16(folder) + u"/other_files\". " + Utf8ToUtf16(std::strerror(EEXIST))},
      {"a folder where the page goes", FPage,
       [&] {
         fs::remove(FPage);
         fs::create_directory(FPage);
       },
       u"Cannot create file \"" + Utf8ToUtf16(folder) + u"/page.html\". Is a directory"},
  };
  SaveAsHtml(*model, FPage);
  const std::set<TBytes> pictures = FilesIn(FPictures);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Prepare();
    const std::set<std::string> before = NamesIn(FFolder);
    EXPECT_EQ(MessageOf([&] { SaveAsHtml(*model, c.Page); }), c.Message);
    EXPECT_EQ(NamesIn(FFolder), before);
    EXPECT_EQ(FilesIn(FPictures), pictures);
  }
  EXPECT_EQ(ReadFileContents(FFolder / "other_files"), (TBytes{'m', 'i', 'n', 'e'}));
}

}  // namespace
}  // namespace velmo::test
