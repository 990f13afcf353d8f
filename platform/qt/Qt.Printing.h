#pragma once

// Printing on Qt Print Support: a printer over a QPrinter, the print dialog over
// QPrintDialog and a preview widget that prints into itself. PDF files are written by
// our own writer (platform/pdf).

#include "platform/Platform.Printing.h"

#include <functional>
#include <memory>
#include <string>

class QPrinter;
class QPrintPreviewWidget;
class QWidget;

// Draws the pages on APrinter, which must outlive it; each page's paper is set before it starts.
std::unique_ptr<IdxPrinter> CreateQtPrinter(QPrinter& APrinter);
// What the print dialog chose: a PDF file (print to file) is written by our own writer,
// whose text layer reads as the printed words; anything else goes to APrinter.
std::unique_ptr<IdxPrinter> CreateChosenPrinter(QPrinter& APrinter);

class TdxQtPrintDialog final : public IdxPrintDialog {
public:
  TdxQtPrintDialog(QPrinter& APrinter, QWidget* AParent) : FPrinter(APrinter), FParent(AParent) {}
  bool Execute(TdxPrintDialogData& AData) override;

private:
  QPrinter& FPrinter;
  QWidget* FParent;
};

// A preview widget whose pages APrint draws through the printer it is given, whenever
// the preview paints them anew.
QPrintPreviewWidget* CreateQtPrintPreviewWidget(std::function<void(IdxPrinter&)> APrint, QWidget* AParent);
