/*
 * Lets views and commands run without a window: the code under test calls the control as usual,
 * and the test reads afterwards what was asked of it. One object serves both contracts, so code
 * that goes through GetInnerControl comes back to the same state. Settings are plain fields that
 * the getters answer from, while requests to the user interface end up in public lists and
 * counters. A form is answered by code instead of a user, either at once from OnFormShowing or
 * later from the stored request. Work queued for the user-interface thread waits until the test
 * calls DrainUIQueue. Views, formatters, scroll bars, rulers and layouts handed in through setters
 * are borrowed, so they must stay alive while the control can still answer them.
 */
#pragma once

// An editing control for tests of views and commands: both control contracts over a
// real document model, with a command table, read-only and enabled flags, the forms
// and message boxes it was asked to show, and the procedures queued for the
// user-interface thread. What it cannot answer yet is none, 0 or false; the
// factories of objects not built yet raise the abstract-method error.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "view/support/TestDocumentServer.h"
#include "view/zaDiveDizu.Api.Layout.Painters.PagePainter.h"
#include "view/zaDiveDizu.View.Core.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace velmo::test {

// Tells requests apart where the signatures do not. ShowEditStyleForm, for one, has two overloads,
// and there is a separate value for the paragraph and the character style.
enum class TTestForm : uint8_t {
  Bookmark,
  Search,
  Replace,
  NumberingList,
  EditParagraphStyle,
  EditCharacterStyle,
  TableStyle,
  Paragraph,
  Font,
  Tabs,
  Hyperlink,
  Symbol,
  InsertMergeField,
  InsertTable,
  InsertTableCells,
  DeleteTableCells,
  SplitTableCells,
  RangeEditingPermissions,
  DocumentEncryptQueryNewPassword,
  DocumentProtectionQueryNewPassword,
  DocumentProtectionQueryPassword,
  LineNumbering,
  PageSetup,
  ColumnsSetup,
  TableProperties,
  FloatingInlineObjectLayoutOptions,
  TableOptions,
  MergeDatabaseRecords,
  TOC
};

// One request to show a form. Arguments are kept in call order: parameter records,
// strings and numbers as copies; properties and infos as const pointers (valid while
// the request is answered, in OnFormShowing); model objects as the pointers passed.
struct TFormRequest {
  TTestForm Form;
  std::vector<std::any> Arguments;
  std::any Callback;  // the callback as passed (a TdxShow...FormCallback), or empty
  // Null unless filled in. Some of the Show methods, ShowHyperlinkForm among them, have no such
  // parameter to take it from.
  TdxFormCallbackData CallbackData = nullptr;

  // T must be the exact stored type, as std::any does no conversions: a number kept as int32_t
  // cannot be read as int64_t, and a const pointer must be asked for as a const pointer. For
  // ShowTabsForm, whose first two parameters are the tab info and the default width, that means
  // Argument<const TdxTabFormattingInfo*>(0) and Argument<int32_t>(1). A wrong type throws
  // std::bad_any_cast. The reference lives as long as the stored argument.
  template <class T>
  const T& Argument(size_t AIndex) const {
    // at() checks the index, so asking for an argument the form did not get throws
    // std::out_of_range.
    return std::any_cast<const T&>(Arguments.at(AIndex));
  }
  // Calls the callback as the form would on OK.
  template <class TCallback, class... TArgs>
  void Answer(TArgs&&... AArgs) const {
    // TCallback has to be named by the caller and match the stored type exactly; a request without
    // a callback throws std::bad_any_cast here. CallbackData is not added by itself, so a callback
    // that expects it must get it among AArgs. The callback stays in the request and can be called
    // again.
    std::any_cast<const TCallback&>(Callback)(std::forward<TArgs>(AArgs)...);
  }
};

// Kept beside each text because warnings and errors share one list, which preserves the order in
// which they were shown.
enum class TTestMessageKind : uint8_t { Warning, Error };

// The views of the test control, one per view type.
class TTestViewRepository : public TzaDiveDizuCustomViewRepository {
public:
  using TzaDiveDizuCustomViewRepository::TzaDiveDizuCustomViewRepository;

protected:
  void CreateViews() override;
};

// The batch-update handler is a private base: only the class itself can pass itself as one, which
// it does when it builds FBatchUpdateHelper, and users of the control see just the public update
// methods.
class TTestDiveDizuControl : public IzaDiveDizuControl, public IdxInnerControl, private IdxBatchUpdateHandler {
public:
  TTestDiveDizuControl();
  // Takes over ownership of the model, so the caller has to move it in and may keep only a plain
  // pointer, valid while the control lives.
  explicit TTestDiveDizuControl(std::unique_ptr<TdxDocumentModel> ADocumentModel);
  ~TTestDiveDizuControl() override;

  // ---- what a test sets and reads ----
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  // Requests stay here after they are answered. Arguments held as const pointers to properties or
  // infos must not be read from here once the Show call has returned; copies can be.
  std::vector<TFormRequest> FormRequests;
  // Called with each request while the form is "shown", so it can answer at once.
  std::function<void(const TFormRequest&)> OnFormShowing;
  // The text is copied, so an entry outlives the string the caller passed.
  std::vector<std::pair<TTestMessageKind, TdxString>> Messages;
  // The hyperlinks the control was asked to follow.
  std::vector<TdxField*> HyperlinkClicks;
  // Runs what UpdateUIFromBackgroundThread queued, in order, until none is left.
  void DrainUIQueue();
  // While another thread is still queuing, the number may be out of date as soon as it is
  // returned.
  size_t QueuedProcedureCount();
  // Counts Redraw and RedrawEnsureSecondaryFormattingComplete together and drops the refresh
  // action: one call of each gives 2.
  int32_t RedrawCount = 0;
  // The view and formatter the inner control answers; both owned by the test.
  void SetActiveView(TzaDiveDizuView* AValue) { FActiveView = AValue; }
  // The control's own views, made on first use.
  TTestViewRepository& Views();
  // The view of AType becomes the active one over ABounds (the one active before is
  // deactivated), with its own background painter.
  TzaDiveDizuView& ActivateView(TzaDiveDizuViewType AType, const TdxRect& ABounds);
  void SetFormatter(TdxBackgroundFormatter* AValue) { FFormatter = AValue; }
  // Changes only what GetScaleFactor answers; no view is told and no redraw is counted.
  void SetScaleFactor(float AValue) { FScaleFactor = AValue; }
  void SetScrollBars(IdxOfficeScrollbar* AHorizontal, IdxOfficeScrollbar* AVertical) {
    FHorizontalScrollBar = AHorizontal;
    FVerticalScrollBar = AVertical;
  }
  int32_t VisiblePagesChangedCount = 0;
  int32_t EnsureCaretVisibleCount = 0;
  // May stay empty. When set, it runs inside RaiseBeforePagePaint, before that call returns to the
  // painting code.
  TzaDiveDizuBeforePagePaintEvent OnBeforePagePaint;
  // The layout API the painting reads; none unless a test sets one.
  void SetDocumentLayout(TzaDiveDizuDocumentLayout* AValue) { FDocumentLayout = AValue; }
  // Both stay the test's; none by default.
  void SetRulers(IdxRulerControl* AHorizontal, IdxRulerControl* AVertical) {
    FHorizontalRuler = AHorizontal;
    FVerticalRuler = AVertical;
  }

  // ---- IdxBatchUpdatable ----
  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper.GetIsUpdateLocked(); }
  // The lock state lives in this one helper, so code that works on the helper directly and code
  // that calls BeginUpdate and EndUpdate on the control see the same lock.
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return &FBatchUpdateHelper; }
  void BeginUpdate() override { FBatchUpdateHelper.BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper.EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper.CancelUpdate(); }

  // ---- IzaDiveDizuControl ----
  bool GetCanShowNumberingListForm() override { return true; }
  IdxInnerControl* GetInnerControl() override { return this; }
  // There is no window behind the control, so callers have to cope with null here.
  TdxVCLControl* GetControl() override { return nullptr; }
  TdxCursor* GetCursor() override { return FCursor; }
  IzaDiveDizuDocument* GetDocument() override { return nullptr; }
  TzaDiveDizuDocumentLayout* InternalGetDocumentLayout() override { return FDocumentLayout; }
  float GetDpiX() override;
  float GetDpiY() override;
  TdxDocumentLayoutUnit GetLayoutUnit() override { return FLayoutUnit; }
  const TdxLookAndFeelPainter* GetLookAndFeel() override { return nullptr; }
  bool GetOvertype() override { return FOvertype; }
  // Through the active view, the view's bounds being the control's client origin.
  TdxRect GetPixelPhysicalBounds(TdxPageViewInfo* APageViewInfo, const TdxRect& ALogicalBounds) override;
  float GetScaleFactor() override { return FScaleFactor; }
  bool GetIsDestroying() override { return false; }
  TdxRect GetViewBounds() override { return ViewBounds; }
  // Set directly by the test. GetViewBounds returns a copy, so a change shows only at the next
  // call.
  TdxRect ViewBounds;
  void SetCursor(TdxCursor* AValue) override { FCursor = AValue; }
  void SetLayoutUnit(TdxDocumentLayoutUnit AValue) override { FLayoutUnit = AValue; }
  void SetOvertype(bool AValue) override { FOvertype = AValue; }
  bool UseStandardDragDropMode() override { return false; }
  std::unique_ptr<TzaDiveDizuViewVerticalScrollController> CreateDiveDizuViewVerticalScrollController(
      TzaDiveDizuView* AView) override;
  std::unique_ptr<TzaDiveDizuViewHorizontalScrollController> CreateDiveDizuViewHorizontalScrollController(
      TzaDiveDizuView* AView) override;
  std::unique_ptr<IdxPlatformSpecificScrollBarAdapter> CreatePlatformSpecificScrollBarAdapter() override;
  void ShowWarningMessage(const TdxString& AText) override { Messages.emplace_back(TTestMessageKind::Warning, AText); }
  void ShowErrorMessage(const TdxString& AText) override { Messages.emplace_back(TTestMessageKind::Error, AText); }
  bool IsHyperlinkActive() override { return false; }
  void UpdateUIFromBackgroundThread(std::function<void()> AProc) override;
  void CreateDragCaret() override {}
  void DestroyDragCaret() override {}
  // Returns at once with None, so the caller sees a drag that ended without a drop.
  TdxDragDropEffect DoDragDrop(IdxDataObject*, TdxDragDropEffects) override { return TdxDragDropEffect::None; }
  void DrawDragCaret() override {}
  TdxDragCaret* GetDragCaret() override { return nullptr; }
  void HideCaret() override {}
  void ShowCaret() override {}
  void OnViewPaddingChanged() override {}
  void OnResizeCore() override {}
  // The service is not kept, which is why GetKeyboardHandler still answers null after this call.
  void AddKeyboardService(IdxKeyboardHandlerService*) override {}
  IdxKeyboardHandlerService* GetKeyboardHandler() override { return nullptr; }
  void RemoveKeyboardService(IdxKeyboardHandlerService*) override {}

  void ShowBookmarkForm() override;
  void ShowSearchForm() override;
  void ShowReplaceForm() override;
  void ShowNumberingListForm(const std::vector<TdxParagraph*>& AParagraphs,
                             const TdxShowNumberingListFormCallback& ACallback,
                             TdxFormCallbackData ACallbackData) override;
  // The two overloads differ only in the style pointer, so a bare nullptr as the first argument
  // would be ambiguous; it needs a cast to the style type meant.
  void ShowEditStyleForm(TdxParagraphStyle* AParagraphStyle, int32_t AParagraphIndex,
                         const TdxShowEditStyleFormCallback& ACallback) override;
  void ShowEditStyleForm(TdxCharacterStyle* ACharacterStyle, int32_t AParagraphIndex,
                         const TdxShowEditStyleFormCallback& ACallback) override;
  void ShowTableStyleForm(TdxTableStyle* ASourceStyle) override;
  void ShowParagraphForm(const TdxMergedParagraphProperties& AParagraphProperties,
                         const TdxShowParagraphFormCallback& ACallback, TdxFormCallbackData ACallbackData) override;
  void ShowFontForm(const TdxMergedCharacterProperties& ACharacterProperties, const TdxShowFontFormCallback& ACallback,
                    TdxFormCallbackData ACallbackData) override;
  void ShowTabsForm(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth,
                    const TdxShowTabsFormCallback& ACallback, TdxFormCallbackData ACallbackData) override;
  void ShowHyperlinkForm(const TdxHyperlinkInfo& AHyperlinkInfo, const TdxRunInfo& ARunInfo, const TdxString& ATitle,
                         const TdxShowHyperlinkFormCallback& ACallback) override;
  void ShowSymbolForm(const TdxSymbolProperties& ASymbolProperties, const TdxShowSymbolFormCallback& ACallback,
                      TdxFormCallbackData ACallbackData) override;
  void ShowInsertMergeFieldForm() override;
  void ShowInsertTableForm(const TdxCreateTableParameters& AParameters, const TdxShowInsertTableFormCallback& ACallback,
                           TdxFormCallbackData ACallbackData) override;
  // Has the same parameter types as ShowDeleteTableCellsForm, callback included, so only the Form
  // value of the request tells an insertion from a deletion.
  void ShowInsertTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                TdxFormCallbackData ACallbackData) override;
  void ShowDeleteTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                TdxFormCallbackData ACallbackData) override;
  void ShowSplitTableCellsForm(const TdxSplitTableCellsParameters& AParameters,
                               const TdxShowSplitTableCellsFormCallback& ACallback,
                               TdxFormCallbackData ACallbackData) override;
  void ShowRangeEditingPermissionsForm() override;
  // The three password methods take the same parameter types; a test has to look at Form to know
  // which password was asked for.
  void ShowDocumentEncryptQueryNewPasswordForm(const TdxString& APassword,
                                               const TdxPasswordFormCallback& ACallback) override;
  void ShowDocumentProtectionQueryNewPasswordForm(const TdxString& APassword,
                                                  const TdxPasswordFormCallback& ACallback) override;
  void ShowDocumentProtectionQueryPasswordForm(const TdxString& APassword,
                                               const TdxPasswordFormCallback& ACallback) override;
  void ShowLineNumberingForm(const TdxLineNumberingInfo& ALineNumberingInfo,
                             const TdxShowLineNumberingFormCallback& ACallback,
                             TdxFormCallbackData ACallbackData) override;
  void ShowPageSetupForm(const TdxPageSetupInfo& APageSetupInfo, const TdxShowPageSetupFormCallback& ACallback,
                         TdxFormCallbackData ACallbackData, TdxPageSetupFormInitialTabPage AInitialTabPage) override;
  void ShowColumnsSetupForm(const TdxColumnsInfoUI& AColumnsInfo, const TdxShowColumnsSetupFormCallback& ACallback,
                            TdxFormCallbackData ACallbackData) override;
  void ShowTablePropertiesForm(TdxSelectedCellsCollection* ASelectedCells) override;
  void ShowFloatingInlineObjectLayoutOptionsForm(const TdxFloatingInlineObjectParameters& AParameters,
                                                 const TdxShowFloatingInlineObjectLayoutOptionsFormCallback& ACallback,
                                                 TdxFormCallbackData ACallbackData) override;
  void ShowTableOptionsForm(TdxTable* ATable, TdxVCLControl* AOwner) override;
  void ShowMergeDatabaseRecordsForm(const TdxMergeRecordsParameters& AMergeRecordsParameters,
                                    const TdxShowMergeDatabaseRecordsFormCallback& ACallback) override;
  void ShowTOCForm(TdxField* ATocField) override;

  void UpdateControlAutoSize() override {}
  void Redraw(TdxRefreshAction) override { ++RedrawCount; }
  void RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction) override { ++RedrawCount; }
  void EnsureCaretVisible(bool ACheckCaretVisibility) override;
  void ScrollVerticallyByPhysicalOffset(int32_t AOffset) override;
  // No skin: the page border margins of the plain look.
  int32_t GetSkinLeftMargin() override { return 19; }
  int32_t GetSkinRightMargin() override { return 19; }
  int32_t GetSkinTopMargin() override { return 19; }
  int32_t GetSkinBottomMargin() override { return 19; }
  // True even without a skin. The four margins above answer 19 regardless of this flag, which
  // makes 38 across and 38 down.
  bool GetUseSkinMargins() override { return true; }
  bool GetReadOnly() override { return FReadOnly; }
  // Null while no painter has been made.
  TzaDiveDizuViewBackgroundPainter* GetBackgroundPainter() override { return FBackgroundPainter.get(); }
  TdxDocumentModel* GetDocumentModel() override { return FDocumentModel.get(); }
  TdxMeasurementAndDrawingStrategy* GetMeasurementAndDrawingStrategy() override { return nullptr; }
  void SetReadOnly(bool AValue) override { FReadOnly = AValue; }

  // ---- IdxInnerControl ----
  TdxBoxMeasurer& GetMeasurer() override { return *FMeasurer; }
  TzaDiveDizuView* GetActiveView() override { return FActiveView; }
  TdxDocumentModel* GetDocumentModelTemplate() override { return FDocumentModelTemplate; }
  // Not part of the contract, only the getter is. The template is borrowed and none by default.
  void SetDocumentModelTemplate(TdxDocumentModel* AValue) { FDocumentModelTemplate = AValue; }
  TdxBackgroundFormatter* GetFormatter() override { return FFormatter; }
  bool GetModified() override;
  TzaDiveDizuCustomMouseController* GetMouseController() override { return nullptr; }
  TzaDiveDizuControlOptionsBase* GetOptions() override { return FOptions.get(); }
  TdxPredefinedFontSizeCollection* GetPredefinedFontSizeCollection() override { return FFontSizes.get(); }
  IdxOfficeScrollbar* GetHorizontalScrollBar() override { return FHorizontalScrollBar; }
  IdxOfficeScrollbar* GetVerticalScrollBar() override { return FVerticalScrollBar; }
  IdxRulerControl* GetHorizontalRuler() override { return FHorizontalRuler; }
  IdxRulerControl* GetVerticalRuler() override { return FVerticalRuler; }
  TzaDiveDizuDocumentUnit GetUIUnit() override;
  TdxSearchCompleteEvent GetOnSearchComplete() override { return FOnSearchComplete; }
  // There is a single slot, so a new handler replaces the old one. Code that needs a handler for a
  // while has to save the result of GetOnSearchComplete first and put it back.
  void SetOnSearchComplete(TdxSearchCompleteEvent AValue) override { FOnSearchComplete = std::move(AValue); }
  TzaDiveDizuViewType GetActiveViewType() override { return FActiveViewType; }
  // Only records the type; FActiveView is left alone. At the start the type is already PrintLayout
  // while GetActiveView may still answer null, so the two need not agree.
  void SetActiveViewType(TzaDiveDizuViewType AValue) override { FActiveViewType = AValue; }
  void RaiseUpdateUI() override {}
  void SetModified(bool AValue) override;
  std::unique_ptr<TdxControlCommand> CreateCommand(TzaDiveDizuCommandId ACommandId) override;
  void RegisterCommand(const TdxControlCommandClass& ACommandClass) override;
  void UnregisterCommand(const TdxControlCommandClass& ACommandClass) override;
  std::unique_ptr<TdxCopySelectionManager> CreateCopySelectionManager() override;
  std::unique_ptr<TdxMouseCursorCalculator> CreateMouseCursorCalculator() override;
  // Needs both flags. After SetEnabled(false) the control is not editable, although GetReadOnly
  // still answers false.
  bool GetIsEditable() override { return !FReadOnly && FEnabled; }
  bool IsHyperlinkModifierKeysPress() override { return false; }
  // Records the field and answers true without following the link. A field clicked twice is listed
  // twice.
  bool OnHyperlinkClick(TdxField* AField, bool) override {
    HyperlinkClicks.push_back(AField);
    return true;
  }
  void BeginDocumentRendering() override;
  void EndDocumentRendering() override;
  // An unmodified document closes without RaiseDocumentClosing being called. A modified one closes
  // as well, since that method answers true here; a derived control that answers false there would
  // keep only a modified document open.
  bool CanCloseExistingDocument() override { return !GetModified() || RaiseDocumentClosing(); }
  bool SaveDocumentAs() override { return false; }
  // Writes nothing and leaves the modified flag as it was.
  bool SaveDocument() override { return false; }
  // Neither overload touches the model, so a test puts its content into the model itself.
  void LoadDocument() override {}
  void LoadDocument(const TdxString&) override {}
  void OnAfterExport(void*) override {}
  void OnBeforeExport(void*, TdxBeforeExportEventArgs&) override {}
  void OnCalculateDocumentVariable(void*, TdxCalculateDocumentVariableEventArgs&) override {}
  void RaiseVisiblePagesChanged() override { ++VisiblePagesChangedCount; }
  void RaiseBeforePagePaint(TzaDiveDizuBeforePagePaintEventArgs& AArgs) override {
    // The check lets tests that set no handler paint as usual.
    if (OnBeforePagePaint) OnBeforePagePaint(this, AArgs);
  }
  bool RaiseDocumentClosing() override { return true; }
  void DoSearchComplete(TdxSearchCompleteEventArgs& AArgs) override;

private:
  // These hooks are empty, so ending the outermost update redraws nothing and leaves RedrawCount
  // unchanged.
  void OnFirstBeginUpdate() override {}
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override {}
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override {}

  // Takes the request by value so that it can be moved into the list. An OnFormShowing handler may
  // cause another form to be shown and so re-enter here; FormRequests can then reallocate, and a
  // reference to one of its elements does not survive that.
  void ShowForm(TFormRequest ARequest);

  // Declared first because members are destroyed in reverse order: the painter and the views go
  // early, then the options and the server, and the model last. Anything new that refers to the
  // model belongs below it.
  std::unique_ptr<TdxDocumentModel> FDocumentModel;
  // The options listen to the model's groups, so they go before the model does.
  std::shared_ptr<TTestDocumentServer> FDocumentServer;
  std::unique_ptr<TzaDiveDizuControlOptionsBase> FOptions;
  TdxDocumentModel* FDocumentModelTemplate = nullptr;
  // Declared ahead of FMeasurer, so it is built before the measurer and outlives it.
  TdxMeasureGraphics FGraphics;
  std::unique_ptr<TdxGdiBoxMeasurer> FMeasurer;
  std::unique_ptr<TdxPredefinedFontSizeCollection> FFontSizes;
  // Mutable because the const methods GetIsUpdateLocked and GetBatchUpdateHelper work on it, the
  // latter handing out a non-const pointer.
  mutable TdxBatchUpdateHelper FBatchUpdateHelper{this};
  // Holds addresses, not copies, so a registered command class must outlive its entry. There is at
  // most one class per command id.
  std::map<TzaDiveDizuCommandId, const TdxControlCommandClass*> FCommands;
  // Guards FQueue, which background threads may fill while the test thread drains it. It is not
  // recursive, so it must not be held while a queued procedure runs: that procedure may queue
  // another one.
  std::mutex FQueueLock;
  std::vector<std::function<void()>> FQueue;
  TdxSearchCompleteEvent FOnSearchComplete;
  TdxCursor* FCursor = nullptr;
  TdxDocumentLayoutUnit FLayoutUnit = TdxDocumentLayoutUnit::Document;
  TzaDiveDizuViewType FActiveViewType = TzaDiveDizuViewType::PrintLayout;
  // A plain pointer that owns nothing. SetActiveView only replaces it and does not deactivate the
  // view that was there, unlike ActivateView.
  TzaDiveDizuView* FActiveView = nullptr;
  TzaDiveDizuDocumentLayout* FDocumentLayout = nullptr;
  TdxBackgroundFormatter* FFormatter = nullptr;
  float FScaleFactor = 1;
  IdxOfficeScrollbar* FHorizontalScrollBar = nullptr;
  IdxOfficeScrollbar* FVerticalScrollBar = nullptr;
  IdxRulerControl* FHorizontalRuler = nullptr;
  IdxRulerControl* FVerticalRuler = nullptr;
  bool FOvertype = false;
  bool FReadOnly = false;
  bool FEnabled = true;
  // Last, so the views go first: they hold the control and listen to the model.
  std::unique_ptr<TTestViewRepository> FViews;
  // Declared after FViews and therefore destroyed before the views, so it never outlives the view
  // it paints for.
  std::unique_ptr<TzaDiveDizuViewBackgroundPainter> FBackgroundPainter;
};

}  // namespace velmo::test
