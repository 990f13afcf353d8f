#pragma once

// Lays out the whole main body of a document on pages, as the print layout does, into a
// layout of its own apart from any view; the print link lays out its print copy so.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentPrinter.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

class IdxSimpleDocumentLayoutExporter;
class TdxDocumentModel;
class TdxParagraphFinalFormatter;
class TdxPrintLayoutViewDocumentFormattingController;

// The measurer of a printed layout with the graphics it measures on: our measurer reads
// through its graphics for as long as it lives, so the two go together.
class TdxPrintMeasurer final : public IdxBoxMeasurerProvider {
public:
  explicit TdxPrintMeasurer(TdxDocumentModel& ADocumentModel);
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }

private:
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
};

// The layout and the measurer outlive the printer when the caller takes them over.
class TdxBrickDocumentPrinter {
public:
  explicit TdxBrickDocumentPrinter(TdxDocumentModel& ADocumentModel);
  virtual ~TdxBrickDocumentPrinter();
  TdxBrickDocumentPrinter(const TdxBrickDocumentPrinter&) = delete;
  TdxBrickDocumentPrinter& operator=(const TdxBrickDocumentPrinter&) = delete;

  // A page whose layout is final, handed over in page order.
  using TdxPageFormattedEvent = std::function<void(TdxDocumentLayout&, TdxPage&)>;

  // Lays out everything down to at most AMaxHeight; the height reached.
  int32_t Format(int32_t AMaxHeight = std::numeric_limits<int32_t>::max());
  // With a handler, Format hands each page over as soon as it is laid out for good, while it
  // goes on with the pages after it; the pages of a document whose text counts its pages
  // are final only at the end, and go over then.
  void SetOnPageFormatted(TdxPageFormattedEvent AHandler) { FOnPageFormatted = std::move(AHandler); }
  // None before Format.
  TdxPageCollection* GetPages() const { return FDocumentLayout ? &FDocumentLayout->Pages() : nullptr; }
  // Every page into AExporter.
  void Export(IdxSimpleDocumentLayoutExporter& AExporter);

  std::unique_ptr<TdxPrintMeasurer> TakeMeasurer() { return std::move(FMeasurer); }
  std::unique_ptr<TdxDocumentLayout> TakeDocumentLayout() { return std::move(FDocumentLayout); }

protected:
  virtual TdxPieceTable& GetPieceTable() const;
  virtual int32_t PerformPrimaryFormat(int32_t AMaxHeight);
  virtual void PerformFinalFormat();

private:
  int32_t FormatHandingPagesOver(int32_t AMaxHeight);
  void PrepareFinalFormatter(TdxParagraphFinalFormatter& AFormatter) const;

  TdxDocumentModel* FDocumentModel;
  TdxPageFormattedEvent FOnPageFormatted;
  std::unique_ptr<TdxPrintMeasurer> FMeasurer;
  std::unique_ptr<TdxDocumentLayout> FDocumentLayout;
  std::unique_ptr<TdxPrintLayoutViewDocumentFormattingController> FController;
};
