#pragma once

// Lays out one story apart from any view, into a layout of its own: a single page with a
// single area whose column grows downwards without limit. The text boxes and paragraph
// frames of a page being formatted lay out their stories this way, with the measurer and
// the page numbers of the layout in progress.

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"

#include <cstdint>
#include <limits>
#include <memory>

class TdxBoxMeasurer;
class TdxContentTypeBase;
class TdxCustomPieceTable;
class TdxDocumentModel;

// One page: after the first, the last page is handed out again.
class TdxPrintPageController : public TdxPageController {
public:
  using TdxPageController::TdxPageController;
  TdxPage* GetNextPage(bool AKeepFloatingObjects) override;
  TdxCompleteFormattingResult CompleteCurrentPageFormatting() override;
};

// A text box's page: its objects belong to the page of the text box's anchor.
class TdxTextBoxPrintPageController : public TdxPrintPageController {
public:
  TdxTextBoxPrintPageController(TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable)
      : TdxPrintPageController(ADocumentLayout), FPieceTable(&APieceTable) {}
  bool AppendFloatingObjectsToPage(TdxPage&) override { return true; }
  TdxPieceTable& GetPieceTable() const override { return *FPieceTable; }

private:
  TdxPieceTable* FPieceTable;
};

// One area: once there is one, it is handed out again.
class TdxPrintPageAreaController : public TdxPageAreaController {
public:
  using TdxPageAreaController::TdxPageAreaController;
  TdxPageArea* GetNextPageArea(bool AKeepFloatingObjects) override;
  TdxCompleteFormattingResult CompleteCurrentAreaFormatting() override;
};

// Columns at a given location and size, each next one below the last row of the one before.
class TdxPrintColumnController : public TdxColumnController {
public:
  using TdxColumnController::TdxColumnController;
  TdxReference<TdxColumn> GetNextColumnCore(TdxColumn* AColumn) override;
  TdxRect CalculateColumnBoundsCore(int32_t AColumnIndex) const override;
  TdxRect GetCurrentPageBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const override;
  TdxRect GetCurrentPageClientBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const override;

  const TdxPoint& ColumnLocation() const { return FColumnLocation; }
  void SetColumnLocation(const TdxPoint& AValue) { FColumnLocation = AValue; }
  const TdxSize& ColumnSize() const { return FSize; }
  void SetColumnSize(const TdxSize& AValue) { FSize = AValue; }

private:
  TdxPoint FColumnLocation;
  TdxSize FSize;
};

class TdxDocumentPrinterFormattingController : public TdxDocumentFormattingController {
public:
  TdxDocumentPrinterFormattingController(TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable,
                                         const TdxPoint& AColumnLocation, const TdxSize& AColumnSize);

  const TdxPoint& ColumnLocation() const { return PrintColumnController().ColumnLocation(); }
  // A different value resets the layout; the same one does nothing.
  void SetColumnLocation(const TdxPoint& AValue);
  const TdxSize& ColumnSize() const { return PrintColumnController().ColumnSize(); }
  void SetColumnSize(const TdxSize& AValue);

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
  std::unique_ptr<TdxPageAreaController> CreatePageAreaController() override;
  TdxReference<TdxColumnController> CreateColumnController() override;
  std::unique_ptr<TdxRowsController> CreateRowController() override;
  // Its one page holds a story or a frame's paragraphs of the main one, laid out apart.
  bool CountsDocumentPages() const override { return false; }

private:
  TdxPrintColumnController& PrintColumnController() const {
    return static_cast<TdxPrintColumnController&>(ColumnController());
  }

  TdxPoint FInitialColumnLocation;
  TdxSize FInitialColumnSize;
};

class TdxTextBoxDocumentPrinterFormattingController : public TdxDocumentPrinterFormattingController {
public:
  using TdxDocumentPrinterFormattingController::TdxDocumentPrinterFormattingController;

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
};

// Formats a story into its own document layout, which the caller may take over.
class TdxSimpleDocumentPrinter : public IdxBoxMeasurerProvider {
public:
  static constexpr int32_t UnlimitedHeight = 536870911;

  explicit TdxSimpleDocumentPrinter(TdxDocumentModel& ADocumentModel);
  ~TdxSimpleDocumentPrinter() override;
  TdxSimpleDocumentPrinter(const TdxSimpleDocumentPrinter&) = delete;
  TdxSimpleDocumentPrinter& operator=(const TdxSimpleDocumentPrinter&) = delete;

  // Lays the story out down to at most AMaxHeight below the column top; the height reached.
  virtual int32_t Format(int32_t AMaxHeight = std::numeric_limits<int32_t>::max());
  TdxBoxMeasurer& GetMeasurer() override { return *FMeasurer; }

  TdxDocumentModel& DocumentModel() const { return *FDocumentModel; }
  TdxDocumentLayout* DocumentLayout() const { return FDocumentLayout.get(); }
  std::unique_ptr<TdxDocumentLayout> TakeDocumentLayout() { return std::move(FDocumentLayout); }
  // None without a formatting run.
  TdxPageCollection* GetPages() const { return FDocumentLayout ? &FDocumentLayout->Pages() : nullptr; }
  TdxColumnCollection* GetColumns() const;
  // 0 for a story holding only its final paragraph mark; else the lower of the objects' and the last row's bottom.
  int32_t GetEffectiveHeight() const;
  const TdxPoint& ColumnLocation() const { return FColumnLocation; }
  void SetColumnLocation(const TdxPoint& AValue) { FColumnLocation = AValue; }
  const TdxSize& ColumnSize() const { return FColumnSize; }
  void SetColumnSize(const TdxSize& AValue) { FColumnSize = AValue; }
  // The paragraph of the paragraph frame being laid out, carried from one run to the next; -1 for none.
  int32_t FrameParagraphIndex() const { return FFrameParagraphIndex; }
  void SetFrameParagraphIndex(int32_t AValue) { FFrameParagraphIndex = AValue; }

protected:
  virtual TdxPieceTable& GetPieceTable() const;
  virtual TdxPage* GetPageNumberSource() const { return nullptr; }
  virtual TdxBoxMeasurer& CreateMeasurer() = 0;
  virtual std::unique_ptr<TdxDocumentPrinterFormattingController> CreateDocumentPrinterFormattingController(
      TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable);
  virtual int32_t PerformPrimaryFormat(int32_t AMaxHeight);
  virtual void PerformFinalFormat();
  virtual int32_t GetRowBottom(const TdxRow& ARow) const { return ARow.Bounds().Bottom; }

private:
  TdxDocumentModel* FDocumentModel;
  TdxBoxMeasurer* FMeasurer = nullptr;
  std::unique_ptr<TdxDocumentLayout> FDocumentLayout;
  std::unique_ptr<TdxDocumentPrinterFormattingController> FController;
  TdxPoint FColumnLocation;
  TdxSize FColumnSize;
  int32_t FFrameParagraphIndex = -1;
};

// The story of a text box, measured by the layout in progress.
class TdxTextBoxFloatingObjectContentPrinter : public TdxSimpleDocumentPrinter {
public:
  TdxTextBoxFloatingObjectContentPrinter(TdxContentTypeBase& ATextBoxContentType, TdxBoxMeasurer& AMeasurer,
                                         TdxPage* APageNumberSource);
  // The measurer works on the text box's story meanwhile.
  int32_t Format(int32_t AMaxHeight = std::numeric_limits<int32_t>::max()) override;

protected:
  TdxPieceTable& GetPieceTable() const override;
  TdxPage* GetPageNumberSource() const override { return FPageNumberSource; }
  TdxBoxMeasurer& CreateMeasurer() override { return *FMeasurer; }
  std::unique_ptr<TdxDocumentPrinterFormattingController> CreateDocumentPrinterFormattingController(
      TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable) override;

private:
  TdxContentTypeBase* FTextBoxContentType;
  TdxPage* FPageNumberSource;
  TdxBoxMeasurer* FMeasurer;
};
