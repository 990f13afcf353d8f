/*
 * Puts printing on a QPrinter: page settings become a Qt page layout, and one QPainter draws the
 * whole document. NewPage closes the page before it, sets the paper, starts the page and hands out
 * a canvas that is valid until the next NewPage or EndDocument. The print dialog fills the same
 * QPrinter that later prints, and the preview runs the caller's print function on the QPrinter it
 * is given.
 */
#include "platform/qt/Qt.Printing.h"

#include "platform/Platform.Canvas.h"
#include "platform/Platform.Unicode.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "platform/qt/Qt.Canvas.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <optional>

namespace {

QPageLayout PageLayoutOf(const TdxPrinterPageSettings& ASettings) {
  const bool inches = ASettings.Units == TdxPrinterMeasurementUnits::Inches;
  const QPageLayout::Unit unit = inches ? QPageLayout::Inch : QPageLayout::Millimeter;
  // Sizes are thousandths of the unit: 8500 in inches is 8.5, and 210000 in millimetres is 210.
  const auto length = [](int32_t AThousandths) { return AThousandths / 1000.0; };
  const QPageSize size(QSizeF(length(ASettings.PageSize.cx), length(ASettings.PageSize.cy)),
                       inches ? QPageSize::Inch : QPageSize::Millimeter);
  const QMarginsF margins(length(ASettings.Margins.Left), length(ASettings.Margins.Top),
                          length(ASettings.Margins.Right), length(ASettings.Margins.Bottom));
  QPageLayout layout(size, ASettings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins, unit);
  // The pages are drawn from the paper's corner; the margins only describe them.
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

class TQtPrinter : public IdxPrinter {
public:
  explicit TQtPrinter(QPrinter& APrinter) : FPrinter(APrinter) {}
  // Ending twice does no harm: without a canvas or an active painter, EndDocument does nothing.
  ~TQtPrinter() override { EndDocument(); }

  // Each page's device keeps the painter's state between its calls; the page starts from
  // the painter's first state, as not every engine carries the state over to a new page.
  TdxGPCanvas& NewPage(const TdxPrinterPageSettings& ASettings) override {
    EndPage();
    // The layout must be set before newPage or begin, as it applies to the page they start.
    FPrinter.setPageLayout(PageLayoutOf(ASettings));
    if (FPainter.isActive())
      FPrinter.newPage();
    else if (!FPainter.begin(&FPrinter))
      throw EPlatformGraphicsError(u"The printer cannot start printing");
    // Paired with the restore in EndPage, which brings back the painter's first state for the next
    // page.
    FPainter.save();
    FCanvas.emplace(
        std::make_shared<TdxQtCanvasDevice>(FPainter, FFaces, TdxQtPainterUse::Exclusive, FImages));
    return *FCanvas;
  }
  void EndDocument() override {
    EndPage();
    if (FPainter.isActive()) FPainter.end();
  }

private:
  void EndPage() {
    if (!FCanvas) return;
    // The cast holds because NewPage creates each canvas with this device. The flush comes first,
    // while the device exists and the page's painter state is in force.
    static_cast<TdxQtCanvasDevice&>(FCanvas->Device()).FlushGlyphs();
    FCanvas.reset();
    FPainter.restore();
  }

  QPrinter& FPrinter;
  // One for the whole document: loading a face reads its file and asks the font database.
  std::shared_ptr<TdxQtFaceCache> FFaces = std::make_shared<TdxQtFaceCache>();
  std::shared_ptr<TdxQtImageCache> FImages = std::make_shared<TdxQtImageCache>();
  QPainter FPainter;
  std::optional<TdxGPCanvas> FCanvas;
};

}  // namespace

std::unique_ptr<IdxPrinter> CreateQtPrinter(QPrinter& APrinter) { return std::make_unique<TQtPrinter>(APrinter); }

std::unique_ptr<IdxPrinter> CreateChosenPrinter(QPrinter& APrinter) {
  // PDF output without a file name stays with the QPrinter, as the PDF writer needs a path.
  if (APrinter.outputFormat() == QPrinter::PdfFormat && !APrinter.outputFileName().isEmpty())
    return CreatePdfPrinter(APrinter.outputFileName().toStdString());
  return CreateQtPrinter(APrinter);
}


bool TdxQtPrintDialog::Execute(TdxPrintDialogData& AData) {
  QPrintDialog dialog(&FPrinter, FParent);
  dialog.setMinMax(AData.MinRange, AData.MaxRange);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, AData.CurrentPageEnabled);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, AData.SelectionEnabled);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, AData.PageRangeEnabled);
  // On cancel AData is left untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  // Pages 2 to 5 come back as "2-5".
  if (FPrinter.printRange() == QPrinter::PageRange)
    AData.PageRange = Utf8ToUtf16(
        (QString::number(FPrinter.fromPage()) + u'-' + QString::number(FPrinter.toPage())).toStdString());
  return true;
}

QPrintPreviewWidget* CreateQtPrintPreviewWidget(std::function<void(IdxPrinter&)> APrint, QWidget* AParent) {
  auto* preview = new QPrintPreviewWidget(AParent);
  QObject::connect(preview, &QPrintPreviewWidget::paintRequested, preview, [print = std::move(APrint)](QPrinter* APrinter) {
    // The printer lives for one repaint; its destructor ends the document, so painting is complete
    // when the handler returns.
    const std::unique_ptr<IdxPrinter> printer = CreateQtPrinter(*APrinter);
    print(*printer);
  });
  return preview;
}
