#pragma once

// The window of the editing control: it owns the inner control and turns the window's
// life, paints and input into calls on it, keeps the scroll bars and timers, and
// publishes the inner control's events as its own single-handler events.

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Utils.Mouse.h"
#include "foundation/zaDiveDizu.Utils.BackgroundThreadUIUpdater.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"
#include "view/ui/zaDiveDizu.Platform.Win.Control.h"
#include "view/ui/zaDiveDizu.Platform.Win.ScrollBar.h"
#include "platform/Platform.DataObject.h"
#include "platform/Platform.Keyboard.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class IdxTimer;
class TdxCaret;
class TzaDiveDizuControlPainter;
class TzaDiveDizuControlCustomOptions;
class TzaDiveDizuKeyboardController;
class TzaDiveDizuMouseController;
class TdxStream;
class TzaDiveDizuViewPainter;
enum class TzaDiveDizuDocumentFormat : uint8_t;


// What a drop source answers the drag loop.
inline constexpr THResult DRAGDROP_S_DROP = 0x40100;
inline constexpr THResult DRAGDROP_S_CANCEL = 0x40101;
inline constexpr THResult DRAGDROP_S_USEDEFAULTCURSORS = 0x40102;

enum class TcxDirection : uint8_t { dirNone, dirLeft, dirRight, dirUp, dirDown };

// A control event holds one handler; the sender is the control.
using TzaDiveDizuNotifyHandler = std::function<void(void* ASender)>;
using TzaDiveDizuCloseQueryHandler = std::function<void(void* ASender, bool& ACanClose)>;
using TzaDiveDizuHyperlinkClickHandler = std::function<void(void* ASender, TdxHyperlinkClickEventArgs& AArgs)>;
using TzaDiveDizuCalculateDocumentVariableHandler =
    std::function<void(void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs)>;

// The inner control's owner is a part of the control: both contracts name a
// GetControl, with different results.
class TzaDiveDizuControlBase : public TdxVCLControl,
                               public IzaDiveDizuControl,
                               public IzaDiveDizuDocumentLayoutProvider {
public:
  explicit TzaDiveDizuControlBase(QWidget* AParent = nullptr);
  ~TzaDiveDizuControlBase() override;
  // A descendant whose factories replace the base's builds through this one and calls
  // Construct() from its own constructor, where its overrides are in force.
  struct TDeferredConstruction {};
  TzaDiveDizuControlBase(QWidget* AParent, TDeferredConstruction);

  // ---- properties ----
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool AValue);
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool AValue);
  bool GetShowCaretInReadOnly() const { return FShowCaretInReadOnly; }
  // The caret follows at once.
  void SetShowCaretInReadOnly(bool AValue);
  TzaDiveDizuAutoSizeMode GetAutoSizeMode() const { return FAutoSizeMode; }
  // Applies the present bounds again, now sized to the content.
  void SetAutoSizeMode(TzaDiveDizuAutoSizeMode AValue);
  TdxInnerDiveDizuControl* InnerControl() const { return FInnerControl.get(); }
  // Inserts the characters typed but not yet inserted; a failure shows its error once.
  void FlushPendingTextInput();
  TzaDiveDizuViewType GetActiveViewType();
  void SetActiveViewType(TzaDiveDizuViewType AValue);
  TzaDiveDizuControlOptionsBase* GetOptions() const { return FInnerControl->GetOptions(); }
  bool GetModified();
  void SetModified(bool AValue);
  TdxCaret* GetCaret() const { return FCaret.get(); }
  TzaDiveDizuControlPainter* GetPainter() const { return FPainter.get(); }
  TzaDiveDizuViewPainter* GetViewPainter() const { return FViewPainter.get(); }
  const TdxRect& GetClientRectangle() const { return FClientBounds; }

  // ---- documents ----
  // Without an extension (none or a bare point) the default format with its extension;
  // otherwise the format the name asks for.
  void SaveDocument(const TdxString& AFileName);
  virtual void SaveDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  void SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  void LoadDocument(const TdxString& AFileName);
  void LoadDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat);
  void LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat);
  bool CreateNewDocument(bool ARaiseDocumentClosing = false);

  // ---- events ----
  TzaDiveDizuNotifyHandler OnAfterExport, OnActiveViewChanged, OnContentChanged, OnDocumentLoaded;
  TzaDiveDizuNotifyHandler OnDocumentProtectionChanged, OnEmptyDocumentCreated, OnModifiedChanged;
  TzaDiveDizuNotifyHandler OnPageBackgroundChanged, OnPlainTextChanged, OnReadOnlyChanged, OnSelectionChanged;
  TzaDiveDizuCloseQueryHandler OnDocumentClosing;
  TzaDiveDizuHyperlinkClickHandler OnHyperlinkClick;
  TzaDiveDizuCalculateDocumentVariableHandler OnCalculateDocumentVariable;

  // ---- painting ----
  void Redraw() { Redraw(false); }
  virtual void Redraw(bool AAfterEndUpdate);
  // Auto-size, then the window repainted at once.
  virtual void CustomRefresh();

  // ---- hand-over to the user-interface thread ----
  // Collected while there is no window (one per owner and procedure, the latest last),
  // queued for the user-interface thread while there is one.
  void UpdateUIFromBackgroundThread(const void* AOwner, TdxProcedureRef AProc);

  // ---- IdxBatchUpdatable ----
  // Only once the window was created.
  bool GetIsUpdateLocked() const override;
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void CancelUpdate() override;

  // ---- IzaDiveDizuControl ----
  bool GetCanShowNumberingListForm() override { return false; }
  IdxInnerControl* GetInnerControl() override { return FInnerControl.get(); }
  TdxVCLControl* GetControl() override { return this; }
  TdxCursor* GetCursor() override { return FCursor; }
  // The main story over the model until the document API gives the public document.
  IzaDiveDizuDocument* GetDocument() override;
  // The layout API over the active view's layout, made on first use.
  TzaDiveDizuDocumentLayout* InternalGetDocumentLayout() override;
  float GetDpiX() override;
  float GetDpiY() override;
  TdxDocumentLayoutUnit GetLayoutUnit() override;
  const TdxLookAndFeelPainter* GetLookAndFeel() override { return &GetLookAndFeelPainter(); }
  bool GetOvertype() override { return FOvertype; }
  TdxRect GetPixelPhysicalBounds(TdxPageViewInfo* APageViewInfo, const TdxRect& ALogicalBounds) override;
  float GetScaleFactor() override { return TdxVCLControl::GetScaleFactor(); }
  bool GetIsDestroying() override { return TdxVCLControl::GetIsDestroying(); }
  TdxRect GetViewBounds() override { return FViewBounds; }
  void SetCursor(TdxCursor* AValue) override { FCursor = AValue; }
  void SetLayoutUnit(TdxDocumentLayoutUnit AValue) override;
  void SetOvertype(bool AValue) override { FOvertype = AValue; }
  bool UseStandardDragDropMode() override { return true; }
  std::unique_ptr<TzaDiveDizuViewVerticalScrollController> CreateDiveDizuViewVerticalScrollController(
      TzaDiveDizuView* AView) override;
  std::unique_ptr<TzaDiveDizuViewHorizontalScrollController> CreateDiveDizuViewHorizontalScrollController(
      TzaDiveDizuView* AView) override;
  std::unique_ptr<IdxPlatformSpecificScrollBarAdapter> CreatePlatformSpecificScrollBarAdapter() override;
  void ShowWarningMessage(const TdxString& AText) override;
  void ShowErrorMessage(const TdxString& AText) override;
  bool IsHyperlinkActive() override { return false; }
  void UpdateUIFromBackgroundThread(std::function<void()> AProc) override;
  void CreateDragCaret() override;
  // Erased first when it shows.
  void DestroyDragCaret() override;
  // The desktop's modal drag loop with the control as source; the effect performed.
  TdxDragDropEffect DoDragDrop(IdxDataObject* ADataObject, TdxDragDropEffects AAllowedEffects) override;
  void DrawDragCaret() override;
  TdxDragCaret* GetDragCaret() override { return FDragCaret.get(); }
  // Only while focused.
  void HideCaret() override;
  // Only while the caret should show.
  void ShowCaret() override;
  void OnViewPaddingChanged() override;
  void OnResizeCore() override { OnResizeCore(true); }
  // A drag takes the keys while it runs, before the control's own handling.
  void AddKeyboardService(IdxKeyboardHandlerService* AService) override;
  IdxKeyboardHandlerService* GetKeyboardHandler() override { return nullptr; }
  void RemoveKeyboardService(IdxKeyboardHandlerService* AService) override;

  // The forms come with the custom control; the base shows none.
  void ShowBookmarkForm() override {}
  void ShowSearchForm() override {}
  void ShowReplaceForm() override {}
  void ShowNumberingListForm(const std::vector<TdxParagraph*>&, const TdxShowNumberingListFormCallback&,
                             TdxFormCallbackData) override {}
  void ShowEditStyleForm(TdxParagraphStyle*, int32_t, const TdxShowEditStyleFormCallback&) override {}
  void ShowEditStyleForm(TdxCharacterStyle*, int32_t, const TdxShowEditStyleFormCallback&) override {}
  void ShowTableStyleForm(TdxTableStyle*) override {}
  void ShowParagraphForm(const TdxMergedParagraphProperties&, const TdxShowParagraphFormCallback&,
                         TdxFormCallbackData) override {}
  void ShowFontForm(const TdxMergedCharacterProperties&, const TdxShowFontFormCallback&, TdxFormCallbackData) override {}
  void ShowTabsForm(const TdxTabFormattingInfo&, int32_t, const TdxShowTabsFormCallback&, TdxFormCallbackData) override {}
  void ShowHyperlinkForm(const TdxHyperlinkInfo&, const TdxRunInfo&, const TdxString&,
                         const TdxShowHyperlinkFormCallback&) override {}
  void ShowSymbolForm(const TdxSymbolProperties&, const TdxShowSymbolFormCallback&, TdxFormCallbackData) override {}
  void ShowInsertMergeFieldForm() override {}
  void ShowInsertTableForm(const TdxCreateTableParameters&, const TdxShowInsertTableFormCallback&,
                           TdxFormCallbackData) override {}
  void ShowInsertTableCellsForm(const TdxTableCellsParameters&, const TdxShowInsertDeleteTableCellsFormCallback&,
                                TdxFormCallbackData) override {}
  void ShowDeleteTableCellsForm(const TdxTableCellsParameters&, const TdxShowInsertDeleteTableCellsFormCallback&,
                                TdxFormCallbackData) override {}
  void ShowSplitTableCellsForm(const TdxSplitTableCellsParameters&, const TdxShowSplitTableCellsFormCallback&,
                               TdxFormCallbackData) override {}
  void ShowRangeEditingPermissionsForm() override {}
  void ShowDocumentEncryptQueryNewPasswordForm(const TdxString&, const TdxPasswordFormCallback&) override {}
  void ShowDocumentProtectionQueryNewPasswordForm(const TdxString&, const TdxPasswordFormCallback&) override {}
  void ShowDocumentProtectionQueryPasswordForm(const TdxString&, const TdxPasswordFormCallback&) override {}
  void ShowLineNumberingForm(const TdxLineNumberingInfo&, const TdxShowLineNumberingFormCallback&,
                             TdxFormCallbackData) override {}
  void ShowPageSetupForm(const TdxPageSetupInfo&, const TdxShowPageSetupFormCallback&, TdxFormCallbackData,
                         TdxPageSetupFormInitialTabPage) override {}
  void ShowColumnsSetupForm(const TdxColumnsInfoUI&, const TdxShowColumnsSetupFormCallback&,
                            TdxFormCallbackData) override {}
  void ShowTablePropertiesForm(TdxSelectedCellsCollection*) override {}
  void ShowFloatingInlineObjectLayoutOptionsForm(const TdxFloatingInlineObjectParameters&,
                                                 const TdxShowFloatingInlineObjectLayoutOptionsFormCallback&,
                                                 TdxFormCallbackData) override {}
  void ShowTableOptionsForm(TdxTable*, TdxVCLControl*) override {}
  void ShowMergeDatabaseRecordsForm(const TdxMergeRecordsParameters&,
                                    const TdxShowMergeDatabaseRecordsFormCallback&) override {}
  void ShowTOCForm(TdxField*) override {}

  void UpdateControlAutoSize() override;
  void Redraw(TdxRefreshAction) override { Redraw(false); }
  void RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction) override { RedrawEnsureSecondaryFormattingComplete(); }
  void EnsureCaretVisible(bool ACheckCaretVisibility) override;
  void ScrollVerticallyByPhysicalOffset(int32_t AOffset) override;

  // ---- caret ----
  // Enabled, focused, and editable unless the caret shows in read-only documents.
  bool ShouldShowCaret();
  void StartCaretBlinking();
  void StopCaretBlinking();
  // The caret the desktop knows of for its input methods; it draws nothing itself.
  bool GetIsCaretDestroyed() const { return FIsCaretDestroyed; }
  const std::optional<TdxRect>& GetSystemCaretBounds() const { return FSystemCaretBounds; }

  // ---- drop target and drop source ----
  // Refused with E_UNEXPECTED and no effect while the control is disabled or being
  // destroyed. APoint in screen pixels; AEffect comes in as the effects allowed and goes
  // out as the one the mouse controller chose.
  THResult DragEnter(std::shared_ptr<IdxDataObject> ADataObject, TShiftState AKeyState, const TdxPoint& APoint,
                     TdxDragDropEffects& AEffect);
  THResult DragOver(TShiftState AKeyState, const TdxPoint& APoint, TdxDragDropEffects& AEffect);
  THResult DragLeave();
  // Focuses the control after the drop.
  THResult Drop(std::shared_ptr<IdxDataObject> ADataObject, TShiftState AKeyState, const TdxPoint& APoint,
                TdxDragDropEffects& AEffect);
  THResult QueryContinueDrag(bool AEscapePressed, TShiftState AKeyState);
  THResult GiveFeedback(TdxDragDropEffects AEffect);
  // The data object of the drag over the control, between entering and leaving or dropping.
  IdxDataObject* GetDragObject() const { return FDragObject.get(); }
  int32_t GetSkinLeftMargin() override { return 19; }
  int32_t GetSkinRightMargin() override { return 19; }
  int32_t GetSkinTopMargin() override { return 19; }
  int32_t GetSkinBottomMargin() override { return 19; }
  bool GetUseSkinMargins() override { return true; }
  // True without an inner control.
  bool GetReadOnly() override;
  TzaDiveDizuViewBackgroundPainter* GetBackgroundPainter() override { return FBackgroundPainter.get(); }
  TdxDocumentModel* GetDocumentModel() override;
  TdxMeasurementAndDrawingStrategy* GetMeasurementAndDrawingStrategy() override;
  void SetReadOnly(bool AValue) override;

  // ---- IzaDiveDizuDocumentLayoutProvider: the active view's layout and formatter ----
  TdxCalculationModeType GetLayoutCalculationMode() override { return TdxCalculationModeType::Automatic; }
  TdxDocumentLayout* GetDocumentLayout() override;
  TdxDocumentLayout* GetDocumentLayoutAsync() override { return GetDocumentLayout(); }
  TdxEventToken AddDocumentLayoutInvalidated(TdxPageFormattedHandler AHandler) override;
  TdxEventToken AddPageFormatted(TdxPageFormattedHandler AHandler) override;
  TdxEventToken AddDocumentFormatted(TdxNotifyHandler AHandler) override;
  void RemoveDocumentLayoutInvalidated(TdxEventToken AToken) override;
  void RemovePageFormatted(TdxEventToken AToken) override;
  void RemoveDocumentFormatted(TdxEventToken AToken) override;
  void PerformPageSecondaryFormatting(TdxPage& APage) override;
  void WaitForPrimaryLayoutComplete() override;
  void BeginLayoutAccess() override;
  void EndLayoutAccess() override;

  // ---- what the inner control asks of its owner ----
  virtual std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel);
  virtual std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer);
  // Loading and empty documents repaint the background now; the events follow one
  // message-loop turn later.
  void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions);

  virtual bool GetEnabled() { return isEnabled(); }
  // The window's font and text colour.
  const TdxControlFont& GetControlFont();
  // ATarget takes AFont for the source Auto, the control's own font for Control, nothing for Document.
  virtual void ApplyFont(TdxCharacterProperties& ATarget, const TdxControlFont& AFont);
  virtual bool ShouldApplyFont();
  virtual bool ShouldApplyForeColor();
  IzaDiveDizuControl* GetDiveDizuControl() { return this; }
  IdxOfficeScrollbar* CreateVerticalScrollBar();
  IdxOfficeScrollbar* CreateHorizontalScrollBar();
  // The rulers come with the custom control.
  IdxRulerControl* CreateVerticalRuler() { return nullptr; }
  IdxRulerControl* CreateHorizontalRuler() { return nullptr; }
  virtual std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository();
  void ActivateViewPlatformSpecific(TzaDiveDizuView* AView);
  TdxRect CalculateActualViewBounds(const TdxRect& ABounds);
  bool IsHandleCreated() { return FWindowExists; }
  void OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);
  void RedrawEnsureSecondaryFormattingComplete();
  virtual void UpdateRulers() {}
  virtual void UpdateHorizontalRuler() {}
  virtual void UpdateVerticalRuler() {}
  void RedrawAfterEndUpdate() { Redraw(true); }
  void ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions& AActions);

protected:
  void Construct();
  // First in a final control's destructor, as Construct() is last in its constructor: the
  // background layout calls the control's virtual functions and reads its state, which the
  // destructors after it change.
  void StopFormatting();
  IdxInnerDiveDizuControlOwner* GetInnerControlOwner() const;
  virtual std::unique_ptr<TdxInnerDiveDizuControl> CreateInnerControl();
  virtual std::unique_ptr<TzaDiveDizuControlPainter> CreatePainter();
  virtual void DoReadOnlyChanged();
  virtual void DoReadOnlyChangedPlatformSpecific();
  virtual TdxDocumentLayoutUnit DefaultLayoutUnit() const { return TdxDocumentLayoutUnit::Pixel; }
  virtual void OnLookAndFeelChanged() {}
  // At once even inside the update that changed the colour: the paint then draws the
  // background and leaves the document for after the update.
  void OnBackColorChanged() { CustomRefresh(); }
  // The refresh's repaint: the whole window.
  virtual void RepaintDocument() { repaint(); }

  // ---- client layout: scroll bars, size grip and view ----
  void OnResizeCore(bool AEnsureCaretVisibleOnResize) { OnResizeCore(AEnsureCaretVisibleOnResize, true); }
  virtual void OnResizeCore(bool AEnsureCaretVisibleOnResize, bool AEnsureOptimalHorizontalScrollbarPosition);
  // Waits for the end of the update while the document is locked.
  virtual void OnDeferredResizeCore();
  // Whether the horizontal bar's need changed meanwhile.
  virtual bool PerformResize(const TdxRect& AClientBounds, bool AEnsureCaretVisibleOnResize,
                             bool AEnsureOptimalHorizontalScrollbarPosition);
  void ResizeView(bool AEnsureCaretVisibleOnResize) { ResizeView(AEnsureCaretVisibleOnResize, true); }
  virtual void ResizeView(bool AEnsureCaretVisibleOnResize, bool AEnsureOptimalHorizontalScrollbarPosition);
  virtual TdxRect CalculateInitialClientBounds();
  virtual TdxRect CalculateViewPixelBounds(const TdxRect& AClientBounds);
  virtual TdxRect CalculateViewBounds(const TdxRect& AClientBounds);
  virtual int32_t CalculateVerticalScrollbarWidth();
  virtual int32_t CalculateHorizontalScrollbarHeight();
  virtual bool CalculateVerticalScrollbarVisibility();
  virtual bool CalculateHorizontalScrollbarVisibility();
  virtual void UpdateScrollbarsVisibility();
  virtual TdxRect GetVerticalScrollbarBounds(int32_t AWidth, int32_t ATopOffset, int32_t ABottomOffset);
  virtual void UpdateVerticalScrollBar(bool AAvoidJump);
  // The rulers' strips and rebuild; the custom control has rulers.
  virtual void PerformRulersResize() {}
  virtual void UpdateRulersCore() {}
  TdxRect GetSizeGripBounds() const override { return FSizeGripBounds; }
  bool IsScrollBarsArea(const TdxPoint& APoint) const override;
  bool IsScrollBarsCapture() const override;
  bool IsSizeGripArea(const TdxPoint& APoint) const override;
  virtual void ScrollContent(TcxDirection ADirection);
  virtual void ScrollContentByGesture(int32_t ADeltaX, int32_t ADeltaY);
  // Within the behaviour options' zoom range.
  void Zoom(int32_t ADelta, bool& AHandled) override;
  // Sized to the content while auto-size is on.
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  virtual TdxSize CalcBestSize(int32_t AWidth, int32_t AHeight, bool AFixedWidth);
  virtual TdxSize CalcViewBestSize(bool AFixedWidth);
  // Resynchronises the vertical bar every 3 s while the window exists.
  QTimer* GetVerticalScrollBarUpdateTimer() const { return FVerticalScrollBarUpdateTimer.get(); }

  // ---- window ----
  void InitializeControl() override;
  void FinalizeControl() override;
  void DoPaint() override;
  void BoundsChanged() override;
  void LookAndFeelChanged() override;

  // ---- input ----
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  // Dead keys and compose sequences: the input method's committed text.
  void inputMethodEvent(QInputMethodEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  bool InternalMouseWheel(Qt::KeyboardModifiers AModifiers, int32_t ADelta, const TdxPoint& APoint) override;
  virtual void KeyDown(int AKey, Qt::KeyboardModifiers AShift);
  // Each character goes in as one key press, as a typed key's.
  void TypeCharacters(const std::u16string& AText);
  void FocusEnter() override;
  void FocusLeave() override;
  void EnabledChanged() override;
  void dragEnterEvent(QDragEnterEvent* AEvent) override;
  void dragMoveEvent(QDragMoveEvent* AEvent) override;
  void dragLeaveEvent(QDragLeaveEvent* AEvent) override;
  void dropEvent(QDropEvent* AEvent) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery AQuery) const override;

  // ---- caret ----
  void ShowCaretCore();
  void HideCaretCore();
  void StartCaretTimer();
  void StopCaretTimer();
  void CaretTimerHandler();
  void EnsureSystemCaretCreated();
  void DestroyCaret();
  void ShowSystemCaret() { PlaceSystemCaret(true); }
  void HideSystemCaret() { PlaceSystemCaret(false); }

private:
  void SubscribeInnerControlEvents();
  void UnsubscribeInnerControlEvents();
  template <class TEvent, class THandler>
  void Republish(TEvent& AEvent, THandler& AHandler);
  void DisposeCommon();
  void PerformDeferredUIUpdates();
  void SetUIUpdater(std::unique_ptr<TdxBackgroundThreadUIUpdater> AValue);
  void InitializeScrollBars();
  void InitializeVerticalScrollBarUpdateTimer();
  void OnVerticalScrollBarUpdateTimer();
  void RecreatePainters(TzaDiveDizuView* AView);
  void UpdateDialogKeys();
  void PanBy(const QPoint& APosition);
  bool IsKeyWanted(int AKey) const;
  TzaDiveDizuKeyboardController* KeyboardController() const;
  TzaDiveDizuMouseController* MouseController() const;
  void InitializeMouseController();
  void UpdatePendingInput();
  void OnFlushPendingTextInputTimerTick();
  void FlushPendingTextInputAfterQueuedKeys();
  void FailPendingInput(const TdxString& AMessage);
  void RaiseDocumentLayoutInvalidated();

  TzaDiveDizuView* ActiveView() const;
  TzaDiveDizuControlCustomOptions* ScrollbarOptions() const;
  TdxRect PixelsToLayoutUnits(const TdxRect& ABounds);
  // A rectangle of the view's physical layout units in client pixels.
  TdxRect PhysicalToClientPixels(const TdxRect& ABounds);
  // The system caret goes to the active view's cursor bounds while they start inside
  // the control; elsewhere it is hidden and destroyed.
  void PlaceSystemCaret(bool AShow);
  bool CanAcceptDrag();
  TdxDragEventArgs CreateDragEventArgs(TShiftState AKeyState, const TdxPoint& APoint, TdxDragDropEffects AEffect) const;

  TzaDiveDizuAutoSizeMode FAutoSizeMode = TzaDiveDizuAutoSizeMode::None;
  TdxSize FContentSize;
  TdxSize FLastSize;
  bool FInsideResize = false;
  bool FIsUpdateAutoSizeMode = false;
  TdxRect FLastValidClientRectangle;
  TdxRect FSizeGripBounds;
  std::unique_ptr<TdxCaret> FCaret;
  std::unique_ptr<IdxTimer> FCaretTimer;
  bool FIsCaretDestroyed = true;
  std::optional<TdxRect> FSystemCaretBounds;
  std::unique_ptr<TdxDragCaret> FDragCaret;
  std::shared_ptr<IdxDataObject> FDragObject;
  // One procedure per flag, so that requests collected before the window exists count once.
  TdxProcedureRef FEnsureCaretVisibleProcedures[2];
  bool FControlCreated = false;
  bool FWindowExists = false;
  std::unique_ptr<QTimer> FFlushPendingTextInputTimer;
  bool FFlushAfterQueuedKeysPosted = false;
  bool FIsInsideRefresh = false;
  bool FShowCaretInReadOnly = true;
  bool FWantReturns = true;
  bool FWantTabs = true;
  bool FOvertype = false;
  TdxCursor* FCursor = nullptr;
  std::unique_ptr<TzaDiveDizuViewPainter> FViewPainter;
  std::unique_ptr<TzaDiveDizuControlPainter> FPainter;
  std::unique_ptr<TzaDiveDizuViewBackgroundPainter> FBackgroundPainter;
  std::unique_ptr<TdxOfficeScrollbar> FHorizontalScrollBar;
  std::unique_ptr<TdxOfficeScrollbar> FVerticalScrollBar;
  std::unique_ptr<QTimer> FVerticalScrollBarUpdateTimer;
  TdxRect FViewBounds;
  TdxRect FClientBounds;
  // The middle button's drag-scroll: the last point while it is held.
  std::optional<QPoint> FPanningFrom;
  // The background formatter asks from its worker while the window comes and goes and
  // the inner control's updater is replaced.
  mutable std::mutex FUIUpdaterLock;
  std::vector<std::function<void()>> FInnerControlSubscriptions;
  class TInnerControlOwner;
  class TDocument;
  std::unique_ptr<TDocument> FDocument;
  std::unique_ptr<TzaDiveDizuDocumentLayout> FDocumentLayout;
  int32_t FLayoutAccessDepth = 0;
  TdxControlFont FFont;
  // The inner control keeps no layout of its own: the control tells the layout API when
  // the active view's layout changed.
  TdxDocumentLayoutInvalidatedEvent FDocumentLayoutInvalidated;
  TdxPageFormattedEvent FPageFormatted;
  TdxNotifyEvent FDocumentFormatted;
  std::unique_ptr<TInnerControlOwner> FOwner;
  // Last: the views it owns hold the control.
  std::unique_ptr<TdxInnerDiveDizuControl> FInnerControl;
};

// The document's main story, read by the layout API.
class TzaDiveDizuControlBase::TDocument : public IzaDiveDizuDocument {
public:
  explicit TDocument(TdxDocumentModel& AModel) : FModel(AModel) {}
  TdxCustomPieceTable* GetPieceTable() override { return FModel.GetPieceTable(); }
  TdxCustomDocumentModel* GetDocumentModel() override { return &FModel; }

private:
  TdxDocumentModel& FModel;
};
