#pragma once

// The header and footer of a printed page: each story is laid out apart, in a one-page,
// one-area, one-column context of its own that shares the real page's floating-object and
// paragraph-frame layouts, then placed at the top or bottom of the page; the page's client
// bounds shrink so that the body text keeps clear of it.

#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

class TdxBoxHitTestCalculator;
class TzaDiveDizuHitTestResult;
struct TzaDiveDizuHitTestRequest;

// ---- the private formatting context of one header or footer story ---------------------

class TdxHeaderFooterPageBoundsCalculator : public TdxPageBoundsCalculator {
public:
  using TdxPageBoundsCalculator::TdxPageBoundsCalculator;
};

// One page of its own, numbered as the real page; no page break ever ends the story.
class TdxHeaderFooterPageController : public TdxPageController {
public:
  static constexpr int32_t PageLastRunIndex = INT_MAX - 1;

  TdxHeaderFooterPageController(TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                                TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPieceTable& APieceTable);

  TdxPageCollection& GetPages() const override { return FPages; }
  TdxPieceTable& GetPieceTable() const override { return *FPieceTable; }
  TdxSection* GetCurrentSection() const override;
  int32_t GetCurrentSectionIndex() const override { return FSectionIndex; }
  // The section only changes through SetFixedSectionIndex.
  void SetCurrentSectionIndex(int32_t) override {}
  void Reset(bool AKeepFloatingObjects) override;
  TdxPage* GetNextPage(bool) override { return FPages.First(); }
  std::unique_ptr<TdxPageBoundsCalculator> CreatePageBoundsCalculator() const override;
  // The objects belong to the real page, whose layouts are shared and must survive.
  bool AppendFloatingObjectsToPage(TdxPage&) override { return true; }
  void ClearFloatingObjectsLayout() override {}
  void ClearParagraphFramesLayout() override {}
  std::unique_ptr<TdxBoxHitTestCalculator> CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                   TzaDiveDizuHitTestResult& AResult) const;

  void SetFixedSectionIndex(int32_t AValue) { FSectionIndex = AValue; }
  // The note counters are the main layout's: a story laid out apart never restarts them.
  void RestartNoteCounters(const TdxSection&, TzaDiveDizuLineNumberingRestart) override {}
  TdxPage* PageNumberSource() const { return FPageNumberSource; }
  void SetPageNumberSource(TdxPage* AValue) { FPageNumberSource = AValue; }

private:
  int32_t FSectionIndex = 0;
  mutable TdxPageCollection FPages;
  TdxPieceTable* FPieceTable;
  TdxPage* FPageNumberSource = nullptr;
};

// Exactly one area, the one being filled.
class TdxHeaderFooterPageAreaController : public TdxPageAreaController {
public:
  TdxHeaderFooterPageAreaController(TdxPageController& APageController, TdxPieceTable& APieceTable,
                                    TdxSection* AFirstSection);

  TdxPageAreaCollection& GetAreas() const override { return FAreas; }
  const TdxRect& GetCurrentAreaBounds() const override { return FAreas.First()->Bounds(); }
  std::unique_ptr<TdxPageAreaControllerState> CreateDefaultState(int32_t) override { return nullptr; }
  TdxPageArea* GetNextPageArea(bool) override { return FAreas.First(); }
  void Reset(TdxSection&) override {}
  void BeginSectionFormatting(TdxSection&, int32_t) override {}
  void RestartFormattingFromTheStartOfSection(TdxSection&, int32_t) override {}
  void RestartFormattingFromTheMiddleOfSection(TdxSection&, int32_t) override {}
  void ClearInvalidatedContent(const TdxDocumentModelPosition&) override {}
  TdxCompleteFormattingResult CompleteCurrentAreaFormatting() override { return TdxCompleteFormattingResult::Success; }
  void SwitchToState(std::unique_ptr<TdxPageAreaControllerState>) override {}

  // AArea becomes the only area.
  void SetArea(TdxPageArea& AArea);
  // The area leaves the list, so that it outlives the controller only through its other owners.
  void TakeOutArea() { FAreas.Clear(); }

private:
  mutable TdxPageAreaCollection FAreas;
};

// The whole available bounds are the one column.
class TdxHeaderFooterColumnsBoundsCalculator : public TdxColumnsBoundsCalculator {
public:
  using TdxColumnsBoundsCalculator::TdxColumnsBoundsCalculator;

protected:
  void PopulateEqualWidthColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds, int32_t, int32_t) const override {
    AResult.push_back(ABounds);
  }
  void PopulateColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds, const TdxColumnInfoCollection&) const override {
    AResult.push_back(ABounds);
  }
};

class TdxHeaderFooterColumnController : public TdxColumnController {
public:
  using TdxColumnController::TdxColumnController;
  // No column break ends the story.
  int32_t GetPageLastRunIndex() const override { return INT_MAX; }
  TdxRect CalculateColumnBoundsCore(int32_t) const override { return ColumnsBounds().front(); }
  std::unique_ptr<TdxColumnsBoundsCalculator> CreateColumnBoundsCalculator() const override;
};

class TdxHeaderFooterRowsController : public TdxRowsController {
public:
  using TdxRowsController::TdxRowsController;

protected:
  bool CanRestartDueFloatingObject() const override { return false; }
};

class TdxHeaderFooterDocumentFormattingController : public TdxDocumentFormattingController {
public:
  TdxHeaderFooterDocumentFormattingController(TdxDocumentLayout& ADocumentLayout,
                                              TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                                              TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPieceTable& APieceTable,
                                              TdxPageArea& AArea, int32_t ASectionIndex, TdxPage* APageNumberSource);

  void NotifyDocumentFormattingComplete() override {}
  TdxHeaderFooterPageAreaController& HeaderFooterPageAreaController() const {
    return static_cast<TdxHeaderFooterPageAreaController&>(PageAreaController());
  }
  TdxHeaderFooterPageController& HeaderFooterPageController() const {
    return static_cast<TdxHeaderFooterPageController&>(PageController());
  }

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
  std::unique_ptr<TdxPageAreaController> CreatePageAreaController() override;
  TdxReference<TdxColumnController> CreateColumnController() override;
  std::unique_ptr<TdxRowsController> CreateRowController() override;
  // The note counters are the main layout's.
  void ResetCounters() override {}

private:
  TdxFloatingObjectsLayout* FFloatingObjectsLayout;
  TdxParagraphFramesLayout* FParagraphFramesLayout;
};

// Formats a whole story into rows for one page; the document printer uses it too, with no
// page: the pages it lays out number their own text.
struct TdxSimplePieceTablePrimaryFormatter {
  TdxPieceTable* PieceTable = nullptr;
  TdxRowsController* RowsController = nullptr;
  TdxPage* Page = nullptr;

  // The bottom of the story's content.
  int32_t Format(int32_t AMaxHeight, TdxDocumentFormattingController& AController) const;
};

// Lays out the whole of AStory into AArea, whose bounds give its width, top and greatest
// bottom, as a story of APage in section ASectionIndex; its floating objects and frames go
// into the real page's layouts. Answers the bottom of the content.
int32_t FormatStoryArea(TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                        TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPieceTable& AStory, TdxPageArea& AArea,
                        int32_t ASectionIndex, TdxPage& APage);

// ---- the formatters ---------------------------------------------------------------------

template <class TModelObject, class TArea>
class TdxPageHeaderFooterFormatterBase {
public:
  using TFloatingObjectPredicate = std::function<bool(const TdxFloatingObjectBox&)>;

  TdxPageHeaderFooterFormatterBase(TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                                   TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPage& APage,
                                   int32_t ASectionIndex);
  virtual ~TdxPageHeaderFooterFormatterBase() = default;
  TdxPageHeaderFooterFormatterBase(const TdxPageHeaderFooterFormatterBase&) = delete;
  TdxPageHeaderFooterFormatterBase& operator=(const TdxPageHeaderFooterFormatterBase&) = delete;

  virtual void Format(bool AFirstPageOfSection);
  virtual void ApplyExistingAreaBounds();

protected:
  virtual int32_t CalculateDeltaAfterAdjustPageClientBounds(const TdxRect& AOldClientBounds,
                                                            const TdxRect& ANewClientBounds,
                                                            const TdxRect& AColumnBounds) const = 0;
  virtual TdxPageArea* GetExistingArea() const = 0;
  virtual void MoveParagraphFramesVertically(const TdxPieceTable& APieceTable, int32_t ADeltaY);
  virtual void MoveFloatingObjectsVertically(const TdxPieceTable& APieceTable, int32_t ADeltaY,
                                             const TFloatingObjectPredicate& APredicate);
  virtual bool ShouldMoveFloatingObjectVertically(const TdxFloatingObjectBox& ABox) const;
  virtual bool ShouldMoveFloatingObjectVerticallyAfterAdjustPageClientBounds(const TdxFloatingObjectBox& ABox) const = 0;
  virtual int32_t FormatArea(TModelObject& AObject, TArea& AArea, const TdxRect& ABounds);
  virtual TModelObject* GetActualModelObject(bool AFirstPageOfSection) const = 0;
  virtual TdxReference<TArea> CreatePageArea(TModelObject& AObject) const;
  virtual void AppendPageAreaToPage(TArea& AArea) = 0;
  virtual TdxRect CalculateAvailableAreaBounds() const = 0;
  virtual TdxRect CalculateFinalAreaBounds(const TArea& AArea, int32_t AContentBottom) const = 0;
  virtual TdxRect CalculateFinalAdjustedPageClientBounds(const TdxPageArea& AArea) const = 0;
  virtual TdxRect AdjustNewAreaBounds(const TArea&, const TdxRect& ABounds) const { return ABounds; }
  virtual void MoveFloatingObjectsAfterAdjustPageClientBounds(const TdxPieceTable& APieceTable, int32_t ADeltaY);

  // The content bottom, or the bottom of the row the area's bottom cuts (the row stays whole).
  int32_t GetPageAreaBottom(const TdxPageArea& AArea, int32_t AContentBottom) const;
  static const TdxRow* FindRow(const TdxColumn& AColumn, int32_t AY);
  TdxFloatingObjectBoxes GetStoryFloatingObjects(const TdxPieceTable& APieceTable) const;
  // The page's height and the section's offsets in layout units.
  int32_t PageHeight() const { return FPage->Bounds().Height(); }
  int32_t ToLayoutUnits(int32_t AModelValue) const;

  TdxDocumentLayout* FDocumentLayout;
  TdxFloatingObjectsLayout* FFloatingObjectsLayout;
  TdxParagraphFramesLayout* FParagraphFramesLayout;
  TdxPage* FPage;
  int32_t FSectionIndex;
  TdxSection* FSection;
};

class TdxPageHeaderFormatter : public TdxPageHeaderFooterFormatterBase<TdxSectionHeader, TdxHeaderPageArea> {
public:
  using TdxPageHeaderFooterFormatterBase::TdxPageHeaderFooterFormatterBase;

protected:
  int32_t CalculateDeltaAfterAdjustPageClientBounds(const TdxRect& AOldClientBounds, const TdxRect& ANewClientBounds,
                                                    const TdxRect& AColumnBounds) const override;
  TdxPageArea* GetExistingArea() const override { return FPage->Header(); }
  bool ShouldMoveFloatingObjectVerticallyAfterAdjustPageClientBounds(const TdxFloatingObjectBox& ABox) const override;
  TdxSectionHeader* GetActualModelObject(bool AFirstPageOfSection) const override;
  void AppendPageAreaToPage(TdxHeaderPageArea& AArea) override { FPage->SetHeader(&AArea); }
  TdxRect CalculateAvailableAreaBounds() const override;
  TdxRect CalculateFinalAreaBounds(const TdxHeaderPageArea& AArea, int32_t AContentBottom) const override;
  TdxRect CalculateFinalAdjustedPageClientBounds(const TdxPageArea& AArea) const override;
};

class TdxPageFooterFormatter : public TdxPageHeaderFooterFormatterBase<TdxSectionFooter, TdxFooterPageArea> {
public:
  using TdxPageHeaderFooterFormatterBase::TdxPageHeaderFooterFormatterBase;

protected:
  int32_t CalculateDeltaAfterAdjustPageClientBounds(const TdxRect& AOldClientBounds, const TdxRect& ANewClientBounds,
                                                    const TdxRect& AColumnBounds) const override;
  TdxPageArea* GetExistingArea() const override { return FPage->Footer(); }
  // Never below the page's bottom.
  void MoveFloatingObjectsVertically(const TdxPieceTable& APieceTable, int32_t ADeltaY,
                                     const TFloatingObjectPredicate& APredicate) override;
  bool ShouldMoveFloatingObjectVerticallyAfterAdjustPageClientBounds(const TdxFloatingObjectBox& ABox) const override;
  TdxSectionFooter* GetActualModelObject(bool AFirstPageOfSection) const override;
  void AppendPageAreaToPage(TdxFooterPageArea& AArea) override { FPage->SetFooter(&AArea); }
  TdxRect CalculateAvailableAreaBounds() const override;
  // The footer grows upwards from the bottom of its available space.
  TdxRect CalculateFinalAreaBounds(const TdxFooterPageArea& AArea, int32_t AContentBottom) const override;
  TdxRect CalculateFinalAdjustedPageClientBounds(const TdxPageArea& AArea) const override;
  TdxRect AdjustNewAreaBounds(const TdxFooterPageArea& AArea, const TdxRect& ABounds) const override;
  // The header's objects follow the body's bottom too.
  void MoveFloatingObjectsAfterAdjustPageClientBounds(const TdxPieceTable& APieceTable, int32_t ADeltaY) override;
};
