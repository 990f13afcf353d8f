#pragma once

// The report link of the editing control: it builds the report of the document laid out
// for printing (of a print copy when a control shows the document), one page brick per
// laid-out page stacked one below the other, and gives each printed page the size,
// orientation and margins of its own section.

#include "platform/Platform.Geometry.h"
#include "platform/Platform.Printing.h"
#include "view/vuZEZaviRidiRuzadudAra.DocumentExporter.h"
#include "view/zaDiveDizu.View.Report.h"

#include <cstdint>
#include <memory>
#include <vector>

class IdxInnerControl;
class TdxDocumentModel;
class TdxReportPrintingThread;
class TzaDiveDizuPrinterBase;

// One laid-out page's paper, in print-copy layout units at DPI; the size is the portrait one.
struct TzaDiveDizuControlReportLinkPageInfo {
  int32_t Footer = 0;
  int32_t Header = 0;
  int32_t Height = 0;
  bool Landscape = false;
  TdxRect Margins;  // left, top, right, bottom distances
  int32_t DPI = 300;
  int32_t Width = 0;
};

class TzaDiveDizuControlReportLink;

// How the printed report is cut into printer pages: one column of a row per page.
class TcxDiveDizuControlReportLinkRenderInfo {
public:
  explicit TcxDiveDizuControlReportLinkRenderInfo(const TzaDiveDizuControlReportLink* ALink) : FLink(ALink) {}
  int32_t PageColCount() const { return 1; }
  // 1 without a link.
  int32_t PageRowCount() const;
  int32_t ScaleFactor() const { return 100; }
  bool HasTitle() const { return false; }
  bool HasFootnotes() const { return false; }
  bool UseLinkDelimiters() const { return true; }
  // Page AIndex's content size: the root cell's child of that index.
  TdxSize PageContentSize(int32_t AIndex) const;

private:
  const TzaDiveDizuControlReportLink* FLink;
};

// A printed page's paper from its page info.
class TcxDiveDizuControlReportLinkPageRenderInfo {
public:
  static void ApplyTo(const TzaDiveDizuControlReportLinkPageInfo& APage, TdxPrinterPageSettings& APrinterPage);
  // AValue at ADPI in thousandths of the printer page's unit (integer multiply-divide).
  static int32_t ConvertLength(int32_t AValue, int32_t ADPI, TdxPrinterMeasurementUnits AUnits);
};

class TzaDiveDizuControlReportLink : public IdxPrintingPageSink {
public:
  // Prints the control's document; the control outlives the link.
  explicit TzaDiveDizuControlReportLink(IdxInnerControl& AControl);
  // Prints a document without a control (tools).
  explicit TzaDiveDizuControlReportLink(TdxDocumentModel& ADocumentModel);
  ~TzaDiveDizuControlReportLink() override;
  TzaDiveDizuControlReportLink(const TzaDiveDizuControlReportLink&) = delete;
  TzaDiveDizuControlReportLink& operator=(const TzaDiveDizuControlReportLink&) = delete;

  // Builds the report anew: the printed layout (and print copy) exists only meanwhile.
  void ConstructReport();
  TdxOfficeBrick& AddPage(TdxPage& APage) override;
  // The report and the delimiters from the document's resolution to AUnitsPerInch.
  void ConvertCoords(int32_t AUnitsPerInch);
  TcxDiveDizuControlReportLinkRenderInfo GetRenderInfo() const { return TcxDiveDizuControlReportLinkRenderInfo(this); }
  // The paper of printed page AIndex.
  TdxPrinterPageSettings GetPageSettings(int32_t AIndex, TdxPrinterMeasurementUnits AUnits) const;
  // Builds the report and prepares the dialog's page choices, then runs it; false when cancelled.
  bool PrintDialog(IdxPrintDialog& ADialog, TdxPrintDialogData& AData);
  // Every page of the last build onto APrinter, each on its own paper.
  void Print(IdxPrinter& APrinter, TdxPrinterMeasurementUnits AUnits = TdxPrinterMeasurementUnits::Inches) const;
  // Builds the report as ConstructReport does and prints it meanwhile, as Print does: a
  // thread of its own draws each page as soon as its layout is final, while the pages after
  // it are laid out.
  void ConstructAndPrint(IdxPrinter& APrinter, TdxPrinterMeasurementUnits AUnits = TdxPrinterMeasurementUnits::Inches);
  // Whether the build prints its pages as they come; the printable then says when one is built.
  bool PrintsWhileBuilding() const { return FPrinting != nullptr; }
  // The last page added is complete.
  void PageBuilt();
  bool IsApplyBackgroundToEntirePage() const;
  // The larger of the report's width and height.
  int32_t GetCriticalSize() const;

  TdxReport& Report() const { return *FReport; }
  int32_t DocumentDPI() const { return FDocumentDPI; }
  int32_t DocumentPageCount() const { return FDocumentPageCount; }
  const std::vector<TzaDiveDizuControlReportLinkPageInfo>& Pages() const { return FPages; }
  const std::vector<int32_t>& VerticalDelimiters() const { return FVerticalDelimiters; }
  // Present only while the report is built.
  TzaDiveDizuPrinterBase* Printable() const { return FPrintable.get(); }

protected:
  virtual void BeforeCreateDocument();
  virtual void CreateDocument();
  virtual void AfterCreateDocument();
  // The active view's page count and current page, when it is page based. The seam for
  // views that number their pages otherwise.
  virtual bool GetViewPages(int32_t& APageCount, int32_t& ACurrentPageIndex) const;

private:
  std::unique_ptr<TzaDiveDizuPrinterBase> CreatePrintable() const;

  IdxInnerControl* FControl = nullptr;
  TdxDocumentModel* FDocumentModel;
  std::unique_ptr<TdxReport> FReport;
  int32_t FDocumentDPI = 300;
  int32_t FDocumentPageCount = 0;
  std::vector<TzaDiveDizuControlReportLinkPageInfo> FPages;
  std::unique_ptr<TzaDiveDizuPrinterBase> FPrintable;
  std::vector<int32_t> FVerticalDelimiters;
  // Only while ConstructAndPrint builds.
  IdxPrinter* FPrinter = nullptr;
  TdxPrinterMeasurementUnits FPrinterUnits = TdxPrinterMeasurementUnits::Inches;
  std::unique_ptr<TdxReportPrintingThread> FPrinting;
};
