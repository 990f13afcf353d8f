#pragma once

// What the print link prints from: the document laid out on pages apart from the screen
// (a copy of it made for printing when a control shows it), and the measurer of that
// layout. They exist only while the link builds its report.

#include "view/zaDiveDizu.View.DocumentPrinter.h"

#include <cstdint>
#include <memory>

class IdxInnerControl;
class TdxDocumentLayout;
class TdxDocumentModel;
class TdxPrintingDocumentExporter;
class TzaDiveDizuControlReportLink;
class TdxTextColors;

class TzaDiveDizuPrinterBase {
public:
  // APrintsCopy: another holder (a control's view) lays out or edits the document meanwhile,
  // so a copy of it is printed.
  TzaDiveDizuPrinterBase(TdxDocumentModel& ADocumentModel, bool APrintsCopy)
      : FDocumentModel(&ADocumentModel), FPrintsCopy(APrintsCopy) {}
  virtual ~TzaDiveDizuPrinterBase();
  TzaDiveDizuPrinterBase(const TzaDiveDizuPrinterBase&) = delete;
  TzaDiveDizuPrinterBase& operator=(const TzaDiveDizuPrinterBase&) = delete;

  virtual void Initialize(TzaDiveDizuControlReportLink& ALink) = 0;
  virtual void Finalize(TzaDiveDizuControlReportLink& ALink);
  // The report bricks of every laid-out page into the link's report.
  virtual void CreateArea(TzaDiveDizuControlReportLink& ALink) = 0;
  virtual int32_t GetPageCount() const = 0;

  // The resolution of the print copy's layout units.
  int32_t DocumentDPI() const { return FDocumentDPI; }
  float FontScaleFactor() const { return FFontScaleFactor; }
  TdxDocumentModel& DocumentModel() const { return *FDocumentModel; }
  // The print copy while the layout exists; none when the document is printed itself.
  TdxDocumentModel* ExportDocumentModel() const { return FExportDocumentModel.get(); }

protected:
  // The print copy laid out; the screen's background formatting waits meanwhile. With a
  // handler, each page goes to it as soon as its layout is final.
  virtual std::unique_ptr<TdxDocumentLayout> CalculatePrintDocumentLayout(
      TdxBrickDocumentPrinter::TdxPageFormattedEvent AOnPageFormatted = {});
  virtual void BeginDocumentRendering() {}
  virtual void EndDocumentRendering() {}
  // The hook through which a descendant prepares the empty print copy.
  virtual void InitializeEmptyDocumentModel(TdxDocumentModel&) {}
  virtual std::unique_ptr<TdxBrickDocumentPrinter> CreateDocumentPrinter(TdxDocumentModel& ADocumentModel) = 0;
  void FreePrintCopy();

private:
  // The document itself, or its print copy.
  TdxDocumentModel& PrintedModel();

  int32_t FDocumentDPI = 300;
  TdxDocumentModel* FDocumentModel;
  bool FPrintsCopy;
  std::unique_ptr<TdxDocumentModel> FExportDocumentModel;
  float FFontScaleFactor = 1;
  std::unique_ptr<TdxPrintMeasurer> FMeasurer;
};

class TzaDiveDizuPrinter : public TzaDiveDizuPrinterBase {
public:
  // A document that nothing else holds while it prints (tools) is printed itself.
  explicit TzaDiveDizuPrinter(TdxDocumentModel& ADocumentModel, bool APrintsCopy = false)
      : TzaDiveDizuPrinterBase(ADocumentModel, APrintsCopy) {}
  ~TzaDiveDizuPrinter() override;

  void Initialize(TzaDiveDizuControlReportLink& ALink) override;
  void Finalize(TzaDiveDizuControlReportLink& ALink) override;
  void CreateArea(TzaDiveDizuControlReportLink& ALink) override;
  // 1 without a layout or without pages.
  int32_t GetPageCount() const override;
  TdxDocumentLayout* DocumentLayout() const { return FDocumentLayout.get(); }

protected:
  std::unique_ptr<TdxBrickDocumentPrinter> CreateDocumentPrinter(TdxDocumentModel& ADocumentModel) override {
    return std::make_unique<TdxBrickDocumentPrinter>(ADocumentModel);
  }

private:
  std::unique_ptr<TdxPrintingDocumentExporter> CreateExporter(TdxDocumentLayout& ALayout,
                                                              TzaDiveDizuControlReportLink& ALink,
                                                              TdxTextColors& AColors) const;

  std::unique_ptr<TdxDocumentLayout> FDocumentLayout;
  // Whether the pages went into the report while they were laid out.
  bool FPagesBuilt = false;
};

// Suspends the control's background formatting while the copy is laid out.
class TzaDiveDizuControlPrinter final : public TzaDiveDizuPrinter {
public:
  explicit TzaDiveDizuControlPrinter(IdxInnerControl& AControl);

protected:
  void BeginDocumentRendering() override;
  void EndDocumentRendering() override;

private:
  IdxInnerControl* FControl;
};
