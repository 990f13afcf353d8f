// The drawings of a document with 500 floating pictures (metafiles of 4 KiB and,
// every tenth, 48 KiB that are stored compressed): building and writing the
// content, and reading it back with its shape index.

#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "platform/Platform.Metafile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// WriteContent indexes the picture list up to this count and stores it as the picture count of the
// drawing, so the list passed in must hold at least this many entries.
constexpr int32_t PictureCount = 500;

std::vector<std::unique_ptr<TdxOfficeEmfImage>> Pictures() {
  std::vector<std::unique_ptr<TdxOfficeEmfImage>> pictures;
  for (int32_t i = 0; i < PictureCount; ++i) {
    std::vector<uint8_t> bytes = TdxMetafile::CreateEmptyEmf({10 + i % 7, 10});
    // The metafile is padded to its final size with a byte that repeats after 256 pictures. The
    // width above varies with a period of 7, so pictures 0 and 256 share the fill byte 0 but are
    // 10 and 14 wide.
    bytes.resize(i % 10 == 0 ? 48 * 1024 : 4 * 1024, static_cast<uint8_t>(i));
    auto picture = std::make_unique<TdxOfficeEmfImage>();
    picture->LoadFromBytes(std::move(bytes));
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

struct TStreams {
  TdxMemoryStream Table, Main;
};

void WriteContent(const std::vector<std::unique_ptr<TdxOfficeEmfImage>>& APictures, TStreams& AStreams) {
  TdxOfficeArtContent content;
  content.SetPageBackColor(0xFFFFFFFF);
  // Shape identifiers run without gaps from 1026 to 1525, one per picture. The picture count is
  // then set by hand, before Write puts the content out.
  for (int32_t i = 0; i < PictureCount; ++i)
    content.InsertPictureFloatingObject(*APictures[i], TdxDocContentState::MainDocument, 1026 + i, {});
  content.DrawingContainer().FFileDrawingBlock.FMainDocumentPicturesCount = PictureCount;
  content.GetMainDocumentDrawing().FDrawingContainer->SetBackgroundShapeProperties();
  content.Write(TdxBinaryWriter(AStreams.Table), TdxBinaryWriter(AStreams.Main));
}

void BM_OfficeArtWrite500Pictures(benchmark::State& AState) {
  const auto pictures = Pictures();
  for (auto _ : AState) {
    // Fresh streams for each pass keep the output from growing with the number of iterations.
    TStreams streams;
    WriteContent(pictures, streams);
    benchmark::DoNotOptimize(streams.Main.Size());
  }
}
BENCHMARK(BM_OfficeArtWrite500Pictures)->Unit(benchmark::kMillisecond);

void BM_OfficeArtRead500Pictures(benchmark::State& AState) {
  TStreams streams;
  WriteContent(Pictures(), streams);
  TdxDocOfficeImageCreator creator;
  for (auto _ : AState) {
    const TdxBinaryReader table(streams.Table), main(streams.Main);
    // Offset 0 and the full size of the table stream fit because WriteContent puts nothing else
    // there.
    const auto content = TdxOfficeArtContent::FromStream(table, main, 0, streams.Table.Size(), creator);
    benchmark::DoNotOptimize(content->MainDocumentBlips().Count());
  }
}
BENCHMARK(BM_OfficeArtRead500Pictures)->Unit(benchmark::kMillisecond);

}  // namespace
