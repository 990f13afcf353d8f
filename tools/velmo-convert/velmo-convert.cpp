// velmo-convert [--text] [--time] [--pages] [--png DIR] [--pdf OUT] IN [OUT]: a
// developer tool, not part of the editor. Loads IN as the editor opens a file (by its
// name, then by its content, then every format that rates it), saves it in the format
// of OUT's extension, and prints what the options ask for: the laid-out pages as
// page-N.png files at 96 DPI in DIR, or as one PDF file. --time prints the milliseconds
// of each step taken (the PDF's: the document laid out into its report, then painted).
// A file it cannot read exits with 1 and the reader's message.

#include "fields/zaDiveDizu.DocumentModel.Fields.DateTimeFields.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/core/zaDiveDizu.ImportExportHelper.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
#include "view/zaDiveDizu.View.ChartPainter.h"
#include "view/zaDiveDizu.View.GraphicsPageRenderer.h"
#include "view/zaDiveDizu.View.PrintLayout.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// The process ends after one conversion: freeing a large model and its printed report took a
// twentieth of the run, so they are left to the system, held here where leak checkers see them.
TdxDocumentModel* KeptModel = nullptr;
TzaDiveDizuControlReportLink* KeptReport = nullptr;

// The load waits for the installed faces at its first font and for the picture plugins at its
// first picture: they are read on this thread meanwhile, which ends before Qt's application
// object is made (that reloads the plugins).
std::thread WarmUp;

void FinishWarmUp() {
  if (WarmUp.joinable()) WarmUp.join();
}

struct TArguments {
  bool Text = false;
  bool Time = false;
  bool Pages = false;
  std::filesystem::path PngFolder;
  std::filesystem::path PdfFile;
  std::vector<std::filesystem::path> Files;
  // The screen's page layout is needed for the page count, the pictures, or a time of
  // its own when no PDF is printed (which lays out a print layout instead).
  bool LaysOut() const { return Pages || !PngFolder.empty() || (Time && PdfFile.empty()); }
  bool Paints() const { return !PngFolder.empty() || !PdfFile.empty(); }
};

double MillisecondsOf(const std::function<void()>& AAction) {
  const auto start = TClock::now();
  AAction();
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

void WriteFile(const std::filesystem::path& AFileName, const std::vector<uint8_t>& AData) {
  std::FILE* file = std::fopen(AFileName.string().c_str(), "wb");
  const bool written = file && std::fwrite(AData.data(), 1, AData.size(), file) == AData.size();
  if (file && std::fclose(file) != 0) throw std::runtime_error("cannot write " + AFileName.string());
  if (!written) throw std::runtime_error("cannot write " + AFileName.string());
}

// The main story laid out on pages as the print layout does, each with its header and footer.
class TPrimaryLayout : public IdxBoxMeasurerProvider {
public:
  explicit TPrimaryLayout(TdxDocumentModel& AModel) : FMeasurer(&AModel, FGraphics), FLayout(&AModel, this) {
    FMeasurer.SetPieceTable(AModel.GetPieceTable());
  }
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }
  // The number of pages.
  int32_t Format(TdxDocumentModel& AModel) {
    TdxPrintLayoutViewDocumentFormattingController controller(FLayout, *AModel.GetPieceTable());
    TdxDocumentFormatter formatter(controller);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    return FLayout.Pages().GetCount();
  }
  // Lines, highlights and base lines on every page, as a paint needs them.
  void FinishFormatting() { TdxParagraphFinalFormatter(FLayout).FormatPages(FLayout.Pages()); }
  // Each page as page-N.png (N from 1) in AFolder.
  void WritePngs(TdxDocumentModel& AModel, const std::filesystem::path& AFolder) {
    std::filesystem::create_directories(AFolder);
    TdxGraphicsPageRenderer renderer(AModel, FMeasurer.TextViewInfoCache(), 96);
    for (int32_t i = 0; i < FLayout.Pages().GetCount(); ++i) {
      const std::vector<uint8_t> png =
          GetImageCodec()->Encode(renderer.Render(*FLayout.Pages().GetItem(i)), TdxImageDataFormat::dxImagePng);
      WriteFile(AFolder / ("page-" + std::to_string(i + 1) + ".png"), png);
    }
  }

private:
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
  TdxDocumentLayout FLayout;
};

// The canvas the editor always has, for what draws while a file is saved (the HTML writer
// turns metafile pictures into PNG files): the window toolkit starts at the first drawing,
// so a save that draws nothing starts none.
class TOnDemandCanvas : public IdxCanvasFactory {
public:
  std::unique_ptr<IdxCanvasDevice> CreateBitmapDevice(TdxBitmap& ABitmap) override {
    return Painting().CreateBitmapDevice(ABitmap);
  }
  std::unique_ptr<IdxCanvasDevice> CreateScreenDevice() override { return Painting().CreateScreenDevice(); }
  std::unique_ptr<IdxPagedCanvasDevice> CreatePdfDevice(const std::string& AFileName, const TdxSize& APageSize,
                                                        float ADpi) override {
    return Painting().CreatePdfDevice(AFileName, APageSize, ADpi);
  }

private:
  // The toolkit's canvas, which takes this one's place once started.
  IdxCanvasFactory& Painting() {
    if (!FPainting) FPainting.emplace();
    return GetCanvasFactory();
  }
  std::optional<TdxQtHeadlessPainting> FPainting;
};

// Printed as the editor prints, but from the document itself, which nothing else holds: laid
// out and turned into report pages, each painted as soon as it is laid out; the milliseconds.
double WritePdf(TdxDocumentModel& AModel, const std::filesystem::path& AFileName) {
  KeptReport = new TzaDiveDizuControlReportLink(AModel);
  return MillisecondsOf([&] { KeptReport->ConstructAndPrint(*CreatePdfPrinter(AFileName.string())); });
}

void Save(TdxDocumentModel& AModel, const std::filesystem::path& AFileName) {
  const TdxString extension = GetFilterExtension(AFileName);
  std::shared_ptr<IdxExporter> exporter;
  for (const auto& candidate : TdxDocumentExportManagerService().GetExporters())
    if (!exporter && FilterListsExtension(*candidate->Filter(), extension)) exporter = candidate;
  if (!exporter) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  AModel.SaveDocumentFile(AFileName.u16string(), exporter->Format());
}

int Run(const TArguments& AArguments) {
  // A new model has no content to keep: the chain runs on it directly, so the time is
  // one load's.
  KeptModel = new TdxDocumentModel();
  TdxDocumentModel* const model = KeptModel;
  // The file is current from the start, as when the editor opens it: FILENAME shows it.
  model->DocumentSaveOptions().SetCurrentFileName(AArguments.Files[0].u16string());
  FollowTheCultureInDates(*model);
  const double load =
      MillisecondsOf([&] { GetDocumentFileService()->LoadDocumentFile(*model, AArguments.Files[0]); });
  FinishWarmUp();
  // As in the editor, which always has its canvas, whatever draws from here on has one.
  std::optional<TdxQtHeadlessPainting> painting;
  const auto canvas = std::make_shared<TOnDemandCanvas>();
  if (AArguments.Paints())
    painting.emplace();
  else
    SetCanvasFactory(canvas);
  double save = 0;
  if (AArguments.Files.size() > 1) save = MillisecondsOf([&] { Save(*model, AArguments.Files[1]); });
  if (AArguments.Text)
    std::printf("%s\n", Utf16ToUtf8(TdxPlainTextExporter(model, nullptr).ExportSaveMemory()->ToString()).c_str());
  int32_t pages = 0;
  double layout = 0;
  if (AArguments.LaysOut()) {
    TPrimaryLayout primary(*model);
    layout = MillisecondsOf([&] { pages = primary.Format(*model); });
    if (!AArguments.PngFolder.empty()) {
      primary.FinishFormatting();
      primary.WritePngs(*model, AArguments.PngFolder);
    }
  }
  double print = 0;
  if (!AArguments.PdfFile.empty()) print = WritePdf(*model, AArguments.PdfFile);
  if (AArguments.Pages) std::printf("pages: %d\n", pages);
  if (AArguments.Time) {
    std::printf("load: %.1f ms\n", load);
    if (AArguments.LaysOut()) std::printf("layout: %.1f ms\n", layout);
    if (!AArguments.PdfFile.empty()) std::printf("print (layout and paint at once): %.1f ms\n", print);
    if (AArguments.Files.size() > 1) std::printf("save: %.1f ms\n", save);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TArguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--text")
      arguments.Text = true;
    else if (argument == "--time")
      arguments.Time = true;
    else if (argument == "--pages")
      arguments.Pages = true;
    else if ((argument == "--png" || argument == "--pdf") && i + 1 < argc)
      (argument == "--png" ? arguments.PngFolder : arguments.PdfFile) = argv[++i];
    else
      arguments.Files.emplace_back(argument);
  }
  if (arguments.Files.empty() || arguments.Files.size() > 2) {
    std::fprintf(stderr, "usage: velmo-convert [--text] [--time] [--pages] [--png DIR] [--pdf OUT] IN [OUT]\n");
    return 2;
  }
  // As the editor does at its start: readers decode pictures as they meet them, so the
  // codec is there before the first load, not only for painting.
  InstallQtImageCodec();
  WarmUp = std::thread([] {
    InitializeFontLayer();
    LoadQtImagePlugins();
  });
  // Fields first: a reader that meets a hyperlink or a date field needs their calculators.
  TdxFieldCalculatorService::InitializeClass();
  // The format modules in the editor's order, so a file opens here as it does there.
  RegisterDocumentFormats();
  // Charts are saved as their pictures in the formats that cannot hold them, as in the editor.
  InstallChartPictures();
  int result = 1;
  try {
    result = Run(arguments);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s\n", Utf16ToUtf8(ExceptionMessage(E)).c_str());
  }
  FinishWarmUp();
  return result;
}
