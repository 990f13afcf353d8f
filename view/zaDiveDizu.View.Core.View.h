#pragma once

// One way of showing the document in the editing control. A view owns its own layout
// and formatting controller, the page view infos of what is on screen, the selection
// layout and the caret position; it converts between its surface (physical: layout
// units with the zoom applied) and a page (logical: layout units), answers hit tests
// and keeps the visible pages in step with the background formatter.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"
#include "platform/Platform.MulticastEvent.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TdxBackgroundFormatter;
class TdxDocumentFormattingController;
class TdxDocumentModel;
class TdxDocumentModelDeferredChanges;
class TdxField;
class TdxPieceTable;
class TzaDiveDizuNotificationOptionsChangedArgs;
class TdxCaretPosition;
class TdxSelectionLayout;
class TzaDiveDizuViewBackgroundPainter;
class TzaDiveDizuViewPainter;
struct TdxMatrix;

// Room around the view's pages, in unscaled pixels.
class TzaDiveDizuControlPadding {
public:
  int32_t Left() const { return FLeft; }
  int32_t Top() const { return FTop; }
  int32_t Right() const { return FRight; }
  int32_t Bottom() const { return FBottom; }
  void SetAll(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  TdxMulticastEvent<>& OnChanged() { return FOnChanged; }

private:
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FRight = 0;
  int32_t FBottom = 0;
  TdxMulticastEvent<> FOnChanged;
};

class TzaDiveDizuView : public IdxPageViewInfoGeneratorOwner,
                        public IdxScrollControllerView,
                        public IdxSelectionLayoutView {
public:
  using TdxViewEvent = TdxMulticastEvent<TzaDiveDizuView* /*ASender*/>;

  static constexpr int32_t MinWidth = 5;
  static constexpr int32_t MinHeight = 5;
  static constexpr float MinZoomFactor = 0.0001f;
  static constexpr float MaxZoomFactor = 10000.0f;
  // The window colour of the plain look.
  static constexpr TdxAlphaColor WindowColor = TdxAlphaColors::White;

  // A view of class T, complete: the creators that the view types supply have run.
  template <class T, class... TArgs>
  static std::unique_ptr<T> Create(IzaDiveDizuControl& AControl, TArgs&&... AArgs) {
    auto result = std::make_unique<T>(AControl, std::forward<TArgs>(AArgs)...);
    static_cast<TzaDiveDizuView&>(*result).Initialize();
    return result;
  }

  explicit TzaDiveDizuView(IzaDiveDizuControl& AControl);
  TzaDiveDizuView(const TzaDiveDizuView&) = delete;
  TzaDiveDizuView& operator=(const TzaDiveDizuView&) = delete;
  ~TzaDiveDizuView() override;

  virtual TzaDiveDizuViewType GetType() const = 0;
  // Rulers the view shows while their visibility is Auto.
  virtual bool GetShowHorizontalRulerByDefault() const { return false; }
  virtual bool GetShowVerticalRulerByDefault() const { return false; }

  // ---- activation ----
  virtual void Activate(const TdxRect& AViewBounds);
  virtual void Deactivate();
  virtual void StopFormatting();

  // ---- zoom ----
  float ZoomFactor() const { return FZoomFactor; }
  // Clamped to 0.0001 ... 10000; an equal value raises nothing.
  void SetZoomFactor(float AValue);
  // Activation starts at 100 % unless the behaviour options exclude it; raises nothing.
  virtual void CorrectZoomFactor();
  // The zoom times the control's own scale factor: every conversion uses it.
  float GetScaleFactor() const override;
  TdxViewEvent& OnZoomChanging() { return FOnZoomChanging; }
  TdxViewEvent& OnZoomChanged() { return FOnZoomChanged; }

  // ---- appearance ----
  TdxAlphaColor BackColor() const { return FBackColor; }
  void SetBackColor(TdxAlphaColor AValue);
  virtual void ResetBackColor() { SetBackColor(WindowColor); }
  TdxViewEvent& OnBackColorChanged() { return FOnBackColorChanged; }
  bool AllowDisplayLineNumbers() const { return FAllowDisplayLineNumbers; }
  void SetAllowDisplayLineNumbers(bool AValue);
  TzaDiveDizuControlPadding& Padding() { return FPadding; }
  // The padding scaled by the control's scale factor.
  virtual TdxRect GetActualPadding() const;

  // ---- geometry ----
  TdxRect GetBounds() const override { return FBounds; }
  // At least 5 by 5 units.
  void SetBounds(const TdxRect& AValue);
  virtual TdxMatrix CreateTransformMatrix(const TdxRect& APageClientBounds) const;
  virtual TdxPoint CreateLogicalPoint(const TdxRect& AClientBounds, const TdxPoint& APoint) const;
  virtual TdxRect CreateLogicalRectangle(const TdxPageViewInfo& APageViewInfo, const TdxRect& ABounds) const;
  virtual TdxPoint CreatePhysicalPoint(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint) const;
  virtual TdxRect CreatePhysicalRectangle(const TdxPageViewInfo& APageViewInfo, const TdxRect& ABounds) const;
  virtual TdxRect CreatePhysicalRectangle(const TdxRect& APageClientBounds, const TdxRect& ABounds) const;
  // The matrix transform without a matrix.
  virtual TdxRect CreatePhysicalRectangleFast(const TdxPageViewInfo& APageViewInfo, const TdxRect& ABounds) const;
  virtual TdxRect CalculatePageContentClipBounds(const TdxPageViewInfo& APageViewInfo) const;
  virtual TdxRect ExpandClipBoundsToPaddings(const TdxRect& ARect) const;
  // The visible part of a page for its exporter.
  virtual TdxRect CalculateVisiblePageBounds(const TdxRect& APageBounds, const TdxPageViewInfo& APageViewInfo) const;

  // ---- hit testing ----
  virtual std::unique_ptr<TzaDiveDizuHitTestResult> HitTestCore(const TzaDiveDizuHitTestRequest& ARequest,
                                                                bool AStrictHitIntoPageBounds);
  virtual void HitTest(TdxPage& APage, const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult);
  std::unique_ptr<TzaDiveDizuHitTestResult> HitTestTextBox(TdxPage& APage, TzaDiveDizuHitTestRequest& ARequest,
                                                           std::unique_ptr<TzaDiveDizuHitTestResult> AResult);
  // Valid at the level, or none.
  virtual std::unique_ptr<TzaDiveDizuHitTestResult> CalculateHitTest(const TdxPoint& APoint,
                                                                     TdxDocumentLayoutDetailsLevel ADetailsLevel);
  virtual std::unique_ptr<TzaDiveDizuHitTestResult> CalculateNearestCharacterHitTest(const TdxPoint& APoint,
                                                                                     TdxPieceTable& APieceTable);
  virtual std::unique_ptr<TzaDiveDizuHitTestResult> CalculateNearestPageHitTest(const TdxPoint& APoint,
                                                                                bool AStrictHitIntoPageBounds);
  // The physical bounds of the row under the point; empty for none.
  virtual TdxRect HitTestByPhysicalPoint(const TdxPoint& APoint);
  // The hyperlink holding the hit box's first run when the hit is exact to the box; else none.
  TdxField* GetHyperlinkField(const TzaDiveDizuHitTestResult& AHitTestResult) const;
  virtual TdxPageViewInfo* GetPageViewInfoFromPoint(const TdxPoint& APoint, bool AStrictSearch) const;
  virtual TdxPageViewInfoRow* GetPageViewInfoRowFromPoint(const TdxPoint& APoint, bool AStrictSearch) const;
  virtual TdxPageViewInfo* LookupPageViewInfoByPage(const TdxPage& APage) const;
  virtual int32_t GetDefaultHitTestPageAccuracy() const { return 1; }
  using TdxFloatingObjectPredicate = std::function<bool(const TdxFloatingObjectBox&)>;
  // The topmost object of the page whose rotated bounds hold the logical point and that the
  // predicate accepts; those behind the text last. None for none.
  virtual TdxFloatingObjectBox* CalculateFloatingObjectHitTest(const TdxPage& APage, const TdxPoint& APoint,
                                                               const TdxFloatingObjectPredicate& APredicate) const;

  // ---- layout synchronisation ----
  virtual void BeginDocumentRendering();
  virtual void EndDocumentRendering();
  void EnforceFormattingCompleteForVisibleArea();
  virtual void EnsureFormattingCompleteForLogPosition(int32_t ALogPosition);
  virtual void EnsureFormattingCompleteForPreferredPage(int32_t APageIndex);
  virtual void EnsureFormattingCompleteForSelection();
  virtual void EnsurePageSecondaryFormattingComplete(TdxPage& APage);
  virtual void SuspendFormatting();
  virtual void ResumeFormatting();
  // Runs AAction with formatting suspended, resumed also when it raises.
  template <class F>
  void WithFormattingSuspended(F&& AAction);
  virtual void OnBeginDocumentUpdate() { SuspendFormatting(); }
  virtual void OnEndDocumentUpdate() { ResumeFormatting(); }
  virtual void ResetPages(TdxPageGenerationStrategyType AStrategy);
  virtual void GeneratePages();
  virtual void SubscribePageFormattingComplete();
  virtual void UnsubscribePageFormattingComplete();
  virtual TdxDocumentLayoutResetType CalculateDocumentLayoutResetType(const TdxDocumentModelChangeActions& AChanges) const;
  virtual void ApplyChanges(TdxPieceTable& APieceTable);
  // Where primary layout starts again after a change: a visible, top-level paragraph start.
  virtual TdxDocumentModelPosition CalculateResetFromPosition(TdxPieceTable& APieceTable,
                                                              const TdxDocumentModelDeferredChanges& AChanges,
                                                              TdxDocumentLayoutResetType AResetType) const;
  virtual int32_t EnsureTopLevelParagraph(const TdxPieceTable& APieceTable, int32_t AParagraphIndex) const;
  virtual void OnLayoutUnitChanging();
  virtual void OnLayoutUnitChanged();

  // ---- scrolling ----
  void OnVerticalScroll() override;
  void OnHorizontalScroll() override;
  void ScrollVerticallyByPhysicalOffset(int32_t AOffset) override { FControl.ScrollVerticallyByPhysicalOffset(AOffset); }
  virtual void ScrollToPage(int32_t APageIndex);
  virtual void SetOptimalHorizontalScrollbarPosition();
  virtual int32_t CalculateOptimalHorizontalScrollbarPosition(const TdxPageViewInfo& APageViewInfo) const;
  virtual TdxPageViewInfo* ChoosePageViewInfoForOptimalHorizontalScrollbarPosition() const;
  virtual void UpdateVerticalScrollBar();
  virtual void UpdateHorizontalScrollBar();
  virtual void EnsureVerticalScrollBarSynchronized();
  virtual void ActivateScrollBars();
  virtual void DeactivateScrollBars();
  virtual int64_t GetPhysicalLeftInvisibleWidth() const;
  virtual int32_t GetFixedLeftTextBorderOffset() const { return 0; }

  // ---- selection and caret ----
  virtual void OnSelectionChanged();
  virtual void ProcessSelectionChanges(const TdxDocumentModelChangeActions& AChangeActions);
  // Keeps the selection's ends out of hidden text.
  virtual void ValidateSelectionInterval();
  virtual int32_t GetVisibleSelectionPosition() const;
  // The caret and selection layout for the new story.
  virtual void OnActivePieceTableChanged();
  virtual void UpdateCaretPosition();
  virtual void ShowCaret();
  virtual void HideCaret();
  virtual bool HasSelection() const { return true; }
  // The caret's physical bounds with an empty selection; empty otherwise.
  virtual TdxRect GetCursorBounds();

  // ---- layout options ----
  // Each view type reads the option from its own group of layout options.
  virtual bool GetMatchHorizontalTableIndentsToTextEdge() const = 0;
  void LayoutOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);

  // ---- painting: each view type draws its pages and their surround its own way ----
  virtual std::unique_ptr<TzaDiveDizuViewPainter> CreatePainter();
  virtual std::unique_ptr<TzaDiveDizuViewBackgroundPainter> CreateBackgroundPainter();

  // ---- resize ----
  virtual void OnResize(const TdxRect& ABounds, bool AEnsureCaretVisibleOnResize,
                        bool AEnsureOptimalHorizontalScrollbarPosition = true);
  virtual void PerformResize(const TdxRect& ABounds);

  // ---- what the generator, the scroll controllers and the selection layout read ----
  TdxPageViewInfoCollection& GetPageViewInfos() override { return FViewInfo->PageViewInfos(); }
  const TdxPageCollection& GetPages() const override { return FDocumentLayout->Pages(); }
  IdxOfficeScrollbar* GetHorizontalScrollBar() const override;
  IdxOfficeScrollbar* GetVerticalScrollBar() const override;
  std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> CreatePlatformSpecificScrollBarAdapter() const override;
  bool IsActiveView() const override;
  const TdxDocumentLayoutUnitConverter& GetLayoutUnitConverter() const override;
  int64_t GetTotalWidth() const override { return FPageViewInfoGenerator->TotalWidth(); }
  int64_t GetVisibleWidth() const override { return FPageViewInfoGenerator->VisibleWidth(); }
  int64_t GetLeftInvisibleWidth() const override { return FPageViewInfoGenerator->LeftInvisibleWidth(); }
  int64_t GetTotalHeight() const override { return FPageViewInfoGenerator->GetTotalHeight(); }
  int64_t GetVisibleHeight() const override { return FPageViewInfoGenerator->GetVisibleHeight(); }
  int64_t GetTopInvisibleHeight() const override { return FPageViewInfoGenerator->GetTopInvisibleHeight(); }
  int64_t GetVerticalScrollBarLargeChange() const override {
    return FPageViewInfoGenerator->GetVerticalScrollBarLargeChange();
  }
  TdxCustomDocumentModel* GetDocumentModel() const override;
  TdxDocumentLayout& DocumentLayout() override { return *FDocumentLayout; }
  void AddHotZone(std::unique_ptr<TdxHotZone> AHotZone) override;
  IdxGestureStateIndicator* GetGestureStateIndicator() const override { return nullptr; }

  // ---- parts ----
  IzaDiveDizuControl& Control() const { return FControl; }
  TdxDocumentModel& DocumentModel() const;
  const TdxDocumentLayout& GetDocumentLayout() const { return *FDocumentLayout; }
  TdxDocumentFormattingController& FormattingController() const { return *FFormattingController; }
  TdxPageViewInfoGenerator& PageViewInfoGenerator() const { return *FPageViewInfoGenerator; }
  TzaDiveDizuViewInfo& ViewInfo() const { return *FViewInfo; }
  TdxCaretPosition& CaretPosition() const { return *FCaretPosition; }
  TdxSelectionLayout& SelectionLayout() const { return *FSelectionLayout; }
  TzaDiveDizuViewVerticalScrollController& VerticalScrollController() const { return *FVerticalScrollController; }
  TzaDiveDizuViewHorizontalScrollController& HorizontalScrollController() const {
    return *FHorizontalScrollController;
  }
  // The inner control's formatter while this view is the one it formats; none otherwise.
  TdxBackgroundFormatter* Formatter() const;
  int32_t SuspendFormattingCount() const { return FSuspendFormattingCount; }
  bool PageViewInfoGenerationComplete() const { return FPageViewInfoGenerationComplete; }
  bool PageViewInfoGenerationIsAboutToComplete() const { return FPageViewInfoGenerationIsAboutToComplete; }

protected:
  // Runs the creators; Create calls it once the view type's object is complete.
  virtual void Initialize();
  virtual std::unique_ptr<TdxDocumentLayout> CreateDocumentLayout(TdxDocumentModel& ADocumentModel,
                                                                  IdxBoxMeasurerProvider* AMeasurerProvider);
  virtual std::unique_ptr<TdxDocumentFormattingController> CreateDocumentFormattingController() = 0;
  virtual std::unique_ptr<TdxPageViewInfoGenerator> CreatePageViewInfoGenerator() = 0;
  virtual std::unique_ptr<TdxCaretPosition> CreateCaretPosition();
  virtual std::unique_ptr<TdxSelectionLayout> CreateSelectionLayout();
  // Asked of every hit test, so that each view type may supply its own calculator.
  virtual std::unique_ptr<TdxBoxHitTestCalculator> CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                           TzaDiveDizuHitTestResult& AResult);

  virtual void OnZoomFactorChanging();
  virtual void OnZoomFactorChanged();
  virtual void PerformZoomFactorChanged();
  virtual void OnZoomFactorChangedCore() {}
  virtual void OnResizeCore() {}
  virtual void OnViewPaddingChanged() { FControl.OnViewPaddingChanged(); }
  virtual void SetOptimalHorizontalScrollbarPositionCore();
  // All three groups, whatever the view's type: the model resets every view's layout.
  void SubscribeLayoutOptionsEvents();
  void UnsubscribeLayoutOptionsEvents();
  virtual void SubscribeDocumentLayoutEvents();
  virtual void UnsubscribeDocumentLayoutEvents();
  // On the formatter's thread.
  virtual void OnPageFormattingStarted(TdxPage& APage);
  virtual void OnPageFormattingComplete(TdxPage& APage, bool ADocumentFormattingComplete);
  virtual void OnResetSecondaryFormattingForPage(TdxPage& APage, int32_t APageIndex);

  TdxPieceTable& MainPieceTable() const;
  TdxPieceTable& ActivePieceTable() const;

private:
  // Runs AAction inside a document-model update.
  template <class F>
  void InDocumentModelUpdate(F&& AAction);
  void SetZoomFactorCore(float AValue) { FZoomFactor = AValue; }
  IdxBatchUpdatable& DocumentModelUpdates() const;
  void UpdateSecondaryRange(const TdxDocumentModelPosition& AFrom, const TdxDocumentModelPosition& ATo,
                            TdxDocumentLayoutResetType AResetType);
  void ResetFirstPageOffsetAnchorToLastRow();
  void UpdatePageGapsFromSkinMargins();
  void QueueForUIThread(void (TzaDiveDizuView::*AMethod)());
  TdxDocumentModelPosition MainStart() const;
  TdxDocumentModelPosition MainEnd() const;

  TdxAlphaColor FBackColor = WindowColor;
  IzaDiveDizuControl& FControl;
  TdxRect FBounds = TdxRect::CreateSize(0, 0, MinWidth, MinHeight);
  float FZoomFactor = 1.0f;
  bool FAllowDisplayLineNumbers = false;
  std::unique_ptr<TdxDocumentLayout> FDocumentLayout;
  std::unique_ptr<TdxDocumentFormattingController> FFormattingController;
  std::unique_ptr<TzaDiveDizuViewVerticalScrollController> FVerticalScrollController;
  std::unique_ptr<TzaDiveDizuViewHorizontalScrollController> FHorizontalScrollController;
  std::unique_ptr<TzaDiveDizuViewInfo> FViewInfo;
  std::unique_ptr<TdxPageViewInfoGenerator> FPageViewInfoGenerator;
  std::unique_ptr<TdxSelectionLayout> FSelectionLayout;
  int32_t FSuspendFormattingCount = 0;
  std::unique_ptr<TdxCaretPosition> FCaretPosition;
  int32_t FOldFirstPageIndex = -1;
  int32_t FOldLastPageIndex = -1;
  TzaDiveDizuControlPadding FPadding;
  bool FPageViewInfoGenerationComplete = false;
  bool FPageViewInfoGenerationIsAboutToComplete = false;
  TdxViewEvent FOnBackColorChanged;
  TdxViewEvent FOnZoomChanging;
  TdxViewEvent FOnZoomChanged;
  TdxMulticastEvent<>::TToken FResetSecondaryToken = 0;
  TdxMulticastEvent<>::TToken FPageFormattingStartedToken = 0;
  TdxMulticastEvent<>::TToken FPageFormattingCompleteToken = 0;
  TdxMulticastEvent<>::TToken FBeforeCreateDetailRowToken = 0;
  TdxMulticastEvent<>::TToken FAfterCreateDetailRowToken = 0;
  std::array<TdxMulticastEvent<>::TToken, 3> FLayoutOptionsTokens{};
};

template <class F>
void TzaDiveDizuView::WithFormattingSuspended(F&& AAction) {
  SuspendFormatting();
  try {
    AAction();
  } catch (...) {
    ResumeFormatting();
    throw;
  }
  ResumeFormatting();
}

template <class F>
void TzaDiveDizuView::InDocumentModelUpdate(F&& AAction) {
  IdxBatchUpdatable& model = DocumentModelUpdates();
  model.BeginUpdate();
  try {
    AAction();
  } catch (...) {
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

// The views of one control, one per view type.
class TzaDiveDizuCustomViewRepository {
public:
  // A repository of class T with its views created.
  template <class T>
  static std::unique_ptr<T> Create(IzaDiveDizuControl& AControl) {
    auto result = std::make_unique<T>(AControl);
    static_cast<TzaDiveDizuCustomViewRepository&>(*result).CreateViews();
    return result;
  }

  explicit TzaDiveDizuCustomViewRepository(IzaDiveDizuControl& AControl) : FDiveDizuControl(AControl) {}
  virtual ~TzaDiveDizuCustomViewRepository() = default;
  TzaDiveDizuCustomViewRepository(const TzaDiveDizuCustomViewRepository&) = delete;
  TzaDiveDizuCustomViewRepository& operator=(const TzaDiveDizuCustomViewRepository&) = delete;

  // The last view of the type; none when there is none.
  TzaDiveDizuView* GetViewByType(TzaDiveDizuViewType AType) const;
  TzaDiveDizuView* GetView(int32_t AIndex) const { return FViews[static_cast<size_t>(AIndex)].get(); }
  int32_t GetViewCount() const { return static_cast<int32_t>(FViews.size()); }

protected:
  virtual void CreateViews() = 0;
  void AddView(std::unique_ptr<TzaDiveDizuView> AView) { FViews.push_back(std::move(AView)); }
  IzaDiveDizuControl& DiveDizuControl() const { return FDiveDizuControl; }

private:
  IzaDiveDizuControl& FDiveDizuControl;
  std::vector<std::unique_ptr<TzaDiveDizuView>> FViews;
};

// The base of the page-based (print layout) view: numbered pages.
class TdxPageBasedDiveDizuView : public TzaDiveDizuView {
public:
  using TzaDiveDizuView::TzaDiveDizuView;

  void Activate(const TdxRect& AViewBounds) override;
  void Deactivate() override;
  // Both read the formatter's pages under its hand-over token: the worker appends pages meanwhile.
  virtual int32_t GetCurrentPageIndex();
  virtual int32_t GetPageCount();
  virtual TdxSize CalcBestSize(bool /*AFixedWidth*/) { return {}; }
  TdxMulticastEvent<>& OnPageCountChanged() { return FOnPageCountChanged; }

private:
  // Runs AAction holding the formatter's token when there is a formatter.
  template <class F>
  auto UnderFormatterToken(F&& AAction);

  TdxMulticastEvent<> FOnPageCountChanged;
  TdxMulticastEvent<>::TToken FPageCountChangedToken = 0;
};
