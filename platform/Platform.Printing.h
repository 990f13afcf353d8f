#pragma once

// Printers and the print dialog as the printing side sees them; the window side (or a
// test) provides them. Lengths of a printer page are in thousandths of its unit.

#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class TdxGPCanvas;

enum class TdxPrinterMeasurementUnits : uint8_t { Inches = 0, Millimeters = 1 };

// One printed page's paper: its portrait size, orientation, margins and the distances of
// its header and footer from the paper's edges.
struct TdxPrinterPageSettings {
  TdxPrinterMeasurementUnits Units = TdxPrinterMeasurementUnits::Inches;
  TdxSize PageSize;
  bool Landscape = false;
  TdxRect Margins;  // left, top, right, bottom distances
  int32_t Header = 0;
  int32_t Footer = 0;
  bool operator==(const TdxPrinterPageSettings&) const = default;
};

// Pages drawn one after the other, each on paper of its own settings.
class IdxPrinter {
public:
  virtual ~IdxPrinter() = default;
  // Ends the page before, if any; the canvas draws on the new page with its origin at the
  // paper's top-left corner, until the next call or the end.
  virtual TdxGPCanvas& NewPage(const TdxPrinterPageSettings& ASettings) = 0;
  // Completes the output; pages cannot follow.
  virtual void EndDocument() = 0;
};

// What the print dialog offers and what the user chose in it.
struct TdxPrintDialogData {
  int32_t MinRange = 0;
  int32_t MaxRange = 0;
  int32_t PageCount = 0;
  std::u16string PageRange;
  int32_t CurrentPage = 1;
  bool CurrentPageEnabled = true;
  bool SelectionEnabled = true;
  bool PageRangeEnabled = true;
};

class IdxPrintDialog {
public:
  virtual ~IdxPrintDialog() = default;
  // False when the user cancels.
  virtual bool Execute(TdxPrintDialogData& AData) = 0;
};

// Answers from a script and records what it was shown; an empty script cancels.
class TdxScriptedPrintDialog : public IdxPrintDialog {
public:
  bool Execute(TdxPrintDialogData& AData) override;

  std::deque<bool> Answers;
  std::vector<TdxPrintDialogData> Shown;
};
