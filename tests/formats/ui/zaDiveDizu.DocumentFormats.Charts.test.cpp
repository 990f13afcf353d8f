// Charts saved in the formats that cannot hold one: RTF, DOC and HTML get the picture the
// chart is drawn as, of the chart's size, where the chart stood, inline or floating; our
// readers read it back as an ordinary picture. The window toolkit's canvas draws it.
#include "formats/docx/ChartPackageSupport.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "view/zaDiveDizu.View.ChartPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

using F = TzaDiveDizuDocumentFormat;

// The chart's 5760 x 4320 twips.
constexpr TdxSize ChartSize{5760, 4320};
// The first series' bars.
constexpr uint32_t AppleRed = 0xFFC0504D;

class ChartPictureSaveTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    QtTestApplication();
    InstallQtImageCodec();
    InstallQtCanvas();
    InstallChartPictures();
    RegisterDocumentFormats();
  }
  static void TearDownTestSuite() {
    SetChartDrawing(nullptr);
    SetCanvasFactory(nullptr);
    SetImageCodec(nullptr);
  }

  static void Load(TdxDocumentModel& AModel, const std::vector<uint8_t>& ABytes, F AFormat) {
    TdxMemoryStream stream(ABytes);
    ASSERT_TRUE(GetDocumentFileService()->LoadDocument(AModel, stream, AFormat, nullptr, u""));
  }
  static std::vector<uint8_t> Saved(TdxDocumentModel& AModel, F AFormat) {
    TdxMemoryStream stream;
    EXPECT_TRUE(GetDocumentFileService()->SaveDocument(AModel, stream, AFormat, nullptr, u""));
    return stream.TakeData();
  }
  // The chart of ChartPackage(APlace) saved in AFormat.
  static std::vector<uint8_t> SavedChart(TChartPlace APlace, F AFormat) {
    TdxDocumentModel model;
    Load(model, ChartPackage(APlace), F::OpenXml);
    model.DocumentExportOptions().Html().SetEmbedImages(true);
    return Saved(model, AFormat);
  }
};

// How many pixels of the picture have the bars' red: the chart is drawn, not a blank frame.
int64_t RedPixels(TdxOfficeImage& AImage) {
  auto* reference = dynamic_cast<TdxOfficeImageReference*>(&AImage);
  const TdxBitmap* bitmap = (reference ? *reference->Image() : AImage).Bitmap();
  if (!bitmap) return 0;
  return std::count(bitmap->Pixels.begin(), bitmap->Pixels.end(), AppleRed);
}

struct TReadPicture {
  TdxOfficeImage* Image = nullptr;
  TdxSize Size;
  int32_t ParagraphIndex = -1;
};

// The one picture of the main story, inline or floating.
TReadPicture PictureOf(TdxDocumentModel& AModel) {
  TReadPicture result;
  const TdxRunCollection& runs = *AModel.GetPieceTable()->Runs();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    TdxRunBase* run = runs.GetItem(i);
    if (auto* picture = dynamic_cast<TdxInlinePictureRun*>(run)) {
      EXPECT_EQ(result.Image, nullptr);
      result = {&picture->GetImage(), picture->GetActualSize(), picture->Paragraph()->GetIndex()};
    } else if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(run); anchor && anchor->GetPictureContent()) {
      EXPECT_EQ(result.Image, nullptr);
      result = {&anchor->GetPictureContent()->Image(), anchor->GetFloatingObjectProperties().GetActualSize(),
                anchor->Paragraph()->GetIndex()};
    }
  }
  return result;
}

TEST_F(ChartPictureSaveTest, RtfAndDocHoldThePictureTheChartIsDrawnAsAtItsSizeWhereItStood) {
  const struct {
    F Format;
    const char* Name;
  } formats[] = {{F::Rtf, "RTF"}, {F::Doc, "DOC"}};
  for (const auto& format : formats)
    for (const TChartPlace place : {TChartPlace::Inline, TChartPlace::Floating}) {
      SCOPED_TRACE(std::string(format.Name) + (place == TChartPlace::Inline ? " inline" : " floating"));
      TdxDocumentModel copy;
      Load(copy, SavedChart(place, format.Format), format.Format);
      const TReadPicture picture = PictureOf(copy);
      ASSERT_NE(picture.Image, nullptr);
      EXPECT_EQ(ChartOf(*picture.Image), nullptr);
      EXPECT_EQ(picture.Size, ChartSize);
      // "Before", the chart's paragraph, "After".
      EXPECT_EQ(picture.ParagraphIndex, 1);
      EXPECT_GT(RedPixels(*picture.Image), 1000);
    }
}

TEST_F(ChartPictureSaveTest, HtmlShowsThePictureTheChartIsDrawnAsAtItsSizeWhereItStood) {
  const std::vector<uint8_t> bytes = SavedChart(TChartPlace::Inline, F::Html);
  const std::string html(bytes.begin(), bytes.end());
  // The base64 text is too long for a regular expression.
  const std::string source = "src=\"data:image/png;base64,";
  const size_t data = html.find(source);
  ASSERT_NE(data, std::string::npos) << html;
  const size_t start = html.rfind("<img ", data), end = html.find('>', data);
  ASSERT_NE(start, std::string::npos);
  const std::string element = html.substr(start, end - start);
  EXPECT_NE(element.find("width=\"384\""), std::string::npos) << element.substr(0, 200);
  EXPECT_NE(element.find("height=\"288\""), std::string::npos) << element.substr(0, 200);
  EXPECT_LT(html.find("Before"), start);
  EXPECT_GT(html.find("After"), start);
  const size_t text = data + source.size();
  const std::optional<std::vector<uint8_t>> png = Base64Decode(Utf8ToUtf16(html.substr(text, html.find('"', text) - text)));
  ASSERT_TRUE(png);
  TdxOfficeImage picture;
  picture.LoadFromBytes(*png);
  EXPECT_GT(RedPixels(picture), 1000);
}

}  // namespace
}  // namespace velmo::test
