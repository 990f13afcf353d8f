#pragma once

// The document server grown into the engine of an interactive editor: the views and the
// active one with its background formatter, the command table, hyperlink clicks and the
// window-side answers to document and option changes. It has no window: all that is
// visual goes through its owner.

#include "control/zaDiveDizu.Control.InnerControl.CommandTable.h"
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "platform/Platform.Variant.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <memory>
#include <optional>

class TdxBackgroundThreadUIUpdater;
class TdxCharacterProperties;
class TdxSpellCheckerControllerBase;
class TzaDiveDizuCustomViewRepository;
class TzaDiveDizuKeyboardController;
class TzaDiveDizuSpellCheckerManager;
class TzaDiveDizuNotificationOptions;
class TzaDiveDizuNotificationOptionsChangedArgs;

// The editing control's font: what a new document's default character style takes
// when the owner asks for it.
struct TdxControlFont {
  TdxString Name;
  float SizeInPoints = 0;
  bool Bold = false;
  bool Italic = false;
  TdxAlphaColor Color = TdxAlphaColors::Black;
};

// What the inner control asks of the editing control that holds it.
class IdxInnerDiveDizuControlOwner : public IdxDocumentServerOwner {
public:
  virtual bool GetEnabled() = 0;
  virtual const TdxControlFont& GetFont() = 0;
  // The control handed to the commands the table creates.
  virtual IzaDiveDizuControl* GetDiveDizuControl() = 0;
  // The owner keeps the bars and rulers, and keeps them as long as the inner control lives (its views
  // stay subscribed to the bars); none when it has no such part.
  virtual IdxOfficeScrollbar* CreateVerticalScrollBar() = 0;
  virtual IdxOfficeScrollbar* CreateHorizontalScrollBar() = 0;
  virtual IdxRulerControl* CreateVerticalRuler() = 0;
  virtual IdxRulerControl* CreateHorizontalRuler() = 0;
  virtual std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() = 0;
  virtual void ActivateViewPlatformSpecific(TzaDiveDizuView* AView) = 0;
  virtual TdxRect CalculateActualViewBounds(const TdxRect& ABounds) = 0;
  virtual bool IsHandleCreated() = 0;
  virtual void OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) = 0;
  virtual void RedrawEnsureSecondaryFormattingComplete() = 0;
  virtual void OnResizeCore() = 0;
  virtual void ApplyFont(TdxCharacterProperties& ACharacterProperties, const TdxControlFont& AFont) = 0;
  virtual bool ShouldApplyForeColor() = 0;
  virtual bool ShouldApplyFont() = 0;
  virtual void UpdateRulers() = 0;
  virtual void UpdateHorizontalRuler() = 0;
  virtual void UpdateVerticalRuler() = 0;
  virtual void BoundsChanged() = 0;
  virtual void Redraw() = 0;
  virtual void Redraw(TdxRefreshAction AAction) = 0;
  virtual void RedrawAfterEndUpdate() = 0;
  virtual void ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions& AActions) = 0;
  virtual void OnZoomFactorChangingPlatformSpecific() = 0;
  virtual void OnBackColorChanged() = 0;
  virtual void ResizeView(bool AEnsureCaretVisibleOnResize) = 0;
  virtual void ShowCaret() = 0;
  virtual void HideCaret() = 0;
};

using TdxHyperlinkClickEvent = TdxMulticastEvent<void* /*ASender*/, TdxHyperlinkClickEventArgs&>;

// An IdxUnknown so that the spell checker can tell its controls apart.
class TdxInnerDiveDizuControl : public TdxInnerDiveDizuDocumentServer, public IdxInnerControl, public IdxUnknown {
public:
  explicit TdxInnerDiveDizuControl(IdxInnerDiveDizuControlOwner* AOwner);
  // The model stays the caller's.
  TdxInnerDiveDizuControl(IdxInnerDiveDizuControlOwner* AOwner, TdxDocumentModel* ADocumentModel);
  ~TdxInnerDiveDizuControl() override;

  void BeginInitialize() override;
  void EndInitialize() override;
  IdxInnerDiveDizuControlOwner* GetOwner() const { return FOwner; }
  const TdxControlFont& GetFont() const { return FOwner->GetFont(); }
  // The active view's; none without one.
  TdxDocumentFormattingController* GetFormattingController() const override;
  TdxDocumentLayout* GetModelDocumentLayout() const override;

  // ---- read-only, overtype, enabled ----
  bool GetReadOnly() const override { return FReadOnly; }
  void SetReadOnly(bool AValue) override;
  bool GetEnabled() const override { return FOwner->GetEnabled(); }
  bool GetOvertype() const { return FOvertype; }
  void SetOvertype(bool AValue);
  // What typing runs: OvertypeText in overtype mode, InsertText otherwise (the
  // keyboard's pending text is flushed through it).
  std::unique_ptr<TdxControlCommand> CreateTypingCommand();

  // ---- UpdateUI ----
  // While set, UpdateUI requests wait for the next OnApplicationIdle (the owner's window
  // is being made).
  bool GetUpdateUIOnIdle() const { return FUpdateUIOnIdle; }
  void SetUpdateUIOnIdle(bool AValue) { FUpdateUIOnIdle = AValue; }
  void OnApplicationIdle() override;

  // ---- the user-interface hand-over ----
  TdxBackgroundThreadUIUpdater* GetBackgroundThreadUIUpdater() const { return FBackgroundThreadUIUpdater.get(); }
  // A collecting updater hands what it collected, in order, to its successor.
  void SetBackgroundThreadUIUpdater(std::unique_ptr<TdxBackgroundThreadUIUpdater> AValue);
  // Every view stops formatting; what this control queued for the user-interface thread is dropped.
  void StopFormatting();

  // ---- convenience commands: each runs its command once ----
  void Undo();
  void Redo();
  void ClearUndo();
  void Cut();
  void Copy();
  void Paste();
  void SelectAll();
  void DeselectAll();
  bool CanUndo();
  bool CanRedo();

  // ---- scrolling and zoom, on the active view ----
  // ARelativeVerticalPosition: 0 puts the caret row at the top, 1 at the bottom.
  void ScrollToCaret(float ARelativeVerticalPosition);
  void UpdateVerticalScrollBar(bool AAvoidJump);
  int64_t GetVerticalScrollValue();
  void SetVerticalScrollValue(int64_t AValue);
  int64_t GetVerticalScrollPosition() { return GetVerticalScrollValue(); }
  void SetVerticalScrollPosition(int64_t AValue);

  // ---- units ----
  void SetMeasurementUnit(TzaDiveDizuDocumentUnit AValue) override;
  void SetLayoutUnit(TdxDocumentLayoutUnit AValue) override;

  // ---- spell checking ----
  // A spell checker is registered and the document is editable.
  bool CanSpelling();
  // New controller and managers, the main story checked again.
  void ResetSpellChecker();

  // ---- events: the sender is the owner's control ----
  TdxNotifyEvent OnReadOnlyChanged, OnOvertypeChanged, OnZoomChanged, OnLayoutUnitChanged;

  // ---- IdxBoxMeasurerProvider ----
  TdxBoxMeasurer& GetMeasurer() override { return *TdxInnerDiveDizuDocumentServer::GetMeasurer(); }

  // ---- IdxInnerControl ----
  TzaDiveDizuView* GetActiveView() override { return FActiveView; }
  TdxDocumentModel* GetDocumentModel() override { return TdxInnerDiveDizuDocumentServer::GetDocumentModel(); }
  TdxDocumentModel* GetDocumentModelTemplate() override {
    return TdxInnerDiveDizuDocumentServer::GetDocumentModelTemplate();
  }
  TdxBackgroundFormatter* GetFormatter() override { return TdxInnerDiveDizuDocumentServer::GetFormatter(); }
  bool GetModified() override { return TdxInnerDiveDizuDocumentServer::GetModified(); }
  // Made on first use, over the owner's control.
  TzaDiveDizuCustomMouseController* GetMouseController() override;
  TzaDiveDizuControlOptionsBase* GetOptions() override { return TdxInnerDiveDizuDocumentServer::GetOptions(); }
  TdxPredefinedFontSizeCollection* GetPredefinedFontSizeCollection() override {
    return TdxInnerDiveDizuDocumentServer::GetPredefinedFontSizeCollection();
  }
  IdxOfficeScrollbar* GetHorizontalScrollBar() override { return FHorizontalScrollbar; }
  IdxOfficeScrollbar* GetVerticalScrollBar() override { return FVerticalScrollbar; }
  IdxRulerControl* GetHorizontalRuler() override { return FHorizontalRuler; }
  IdxRulerControl* GetVerticalRuler() override { return FVerticalRuler; }
  TzaDiveDizuDocumentUnit GetUIUnit() override { return TdxInnerDiveDizuDocumentServer::GetUIUnit(); }
  TdxSearchCompleteEvent GetOnSearchComplete() override { return FOnSearchComplete; }
  void SetOnSearchComplete(TdxSearchCompleteEvent AValue) override { FOnSearchComplete = std::move(AValue); }
  // The active view's; before the views exist the remembered type, else the default.
  TzaDiveDizuViewType GetActiveViewType() override;
  // Before the views exist the type is remembered for the first activation.
  void SetActiveViewType(TzaDiveDizuViewType AValue) override;
  void RaiseUpdateUI() override { Raise(Events.UpdateUI); }
  void SetModified(bool AValue) override { TdxInnerDiveDizuDocumentServer::SetModified(AValue); }
  std::unique_ptr<TdxControlCommand> CreateCommand(TzaDiveDizuCommandId ACommandId) override;
  void RegisterCommand(const TdxControlCommandClass& ACommandClass) override { FCommandTable.Register(ACommandClass); }
  void UnregisterCommand(const TdxControlCommandClass& ACommandClass) override {
    FCommandTable.Unregister(ACommandClass);
  }
  std::unique_ptr<TdxCopySelectionManager> CreateCopySelectionManager() override;
  std::unique_ptr<TdxMouseCursorCalculator> CreateMouseCursorCalculator() override;
  bool GetIsEditable() override { return TdxInnerDiveDizuDocumentServer::GetIsEditable(); }
  bool IsHyperlinkModifierKeysPress() override;
  bool OnHyperlinkClick(TdxField* AField, bool AAllowForModifiers) override;
  void BeginDocumentRendering() override;
  void EndDocumentRendering() override;
  bool CanCloseExistingDocument() override;
  // Through the open and save dialogs, whose parent is the owner's control (.Files.cpp).
  bool SaveDocumentAs() override { return SaveDocumentAs(GetControl()); }
  bool SaveDocument() override { return SaveDocument(GetControl()); }
  void LoadDocument() override { LoadDocument(GetControl()); }
  void LoadDocument(const TdxString& AFileName) override { TdxInnerDiveDizuDocumentServer::LoadDocument(AFileName); }
  void OnAfterExport(void* ASender) override { TdxInnerDiveDizuDocumentServer::OnAfterExport(ASender); }
  void OnBeforeExport(void* ASender, TdxBeforeExportEventArgs& AArgs) override {
    TdxInnerDiveDizuDocumentServer::OnBeforeExport(ASender, AArgs);
  }
  void OnCalculateDocumentVariable(void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs) override;
  void RaiseVisiblePagesChanged() override { OnVisiblePagesChanged.Invoke(GetControl()); }
  void RaiseBeforePagePaint(TzaDiveDizuBeforePagePaintEventArgs& AArgs) override {
    TdxInnerDiveDizuDocumentServer::RaiseBeforePagePaint(AArgs);
  }
  bool RaiseDocumentClosing() override { return TdxInnerDiveDizuDocumentServer::RaiseDocumentClosing(); }
  void DoSearchComplete(TdxSearchCompleteEventArgs& AArgs) override;

  // ---- files through dialogs (.Files.cpp); the wait cursor shows while a file is read or written ----
  using TdxInnerDiveDizuDocumentServer::LoadDocument;
  using TdxInnerDiveDizuDocumentServer::SaveDocument;
  // Nothing when the open dialog is cancelled.
  void LoadDocument(void* AParent);
  // To the current file in its format when there is one, otherwise as SaveDocumentAs.
  bool SaveDocument(void* AParent);
  // False when the save dialog is cancelled.
  bool SaveDocumentAs(void* AParent);

  // ---- hyperlinks ----
  // Runs the link-following command for the field.
  void OpenHyperlink(TdxField* AField);
  TdxHyperlinkClickEvent OnHyperlinkClickEvent;
  TdxNotifyEvent OnVisiblePagesChanged;

  TzaDiveDizuCustomViewRepository* GetViews() const { return FViews.get(); }
  const TdxCommandTable& GetCommandTable() const { return FCommandTable; }
  // The owner's redraw waits for the end of the current update; outside one it is not deferred.
  void DeferRedraw() { if (FDeferredChanges) FDeferredChanges->Redraw = true; }
  // Made on first use, so that the owner's control exists; typed text is inserted before document calls.
  TzaDiveDizuKeyboardController* GetKeyboardController();
  void FlushPendingTextInput();
  TdxMulticastEvent<void* /*ASender*/, TzaDiveDizuShortCutEventArgs&> OnShortCut;
  void DoShortCut(TzaDiveDizuShortCutEventArgs& AArgs) { OnShortCut.Invoke(GetControl(), AArgs); }
  void DeferResize() { if (FDeferredChanges) FDeferredChanges->Resize = true; }

protected:
  TdxCalculationModeType GetDefaultLayoutCalculationMode() const override { return TdxCalculationModeType::Automatic; }
  virtual TzaDiveDizuViewType GetDefaultViewType() const { return TzaDiveDizuViewType::PrintLayout; }
  virtual void CreateViews();
  virtual void DisposeViews();
  virtual void SetActiveView(TzaDiveDizuView* AView);
  virtual void SetActiveViewCore(TzaDiveDizuView* AView);
  virtual void ActivateView(TzaDiveDizuView* AView, const TdxRect& ABounds);
  virtual TdxRect DeactivateView(TzaDiveDizuView* AView);
  void InitializeBackgroundFormatter() override;
  virtual void OnOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);

  // ---- the update brackets ----
  void OnFirstBeginUpdateCore() override;
  void OnLastEndUpdateCore() override;
  void OnBeginDocumentUpdateCore() override;
  virtual void OnInnerSelectionChanged();
  void OnEndDocumentUpdateCore(void* ASender, const TdxDocumentUpdateCompleteEventArgs& AArgs) override;
  TdxDocumentModelPosition NotifyDocumentLayoutChanged(TdxPieceTable& APieceTable,
                                                       TdxDocumentModelDeferredChanges& AChanges,
                                                       TdxDocumentLayoutResetType AResetType) override;
  void ApplyChangesCore(const TdxDocumentModelChangeActions& AActions) override;
  void PerformRaiseDeferredEventsCore(const TdxDocumentModelChangeActions& AActions) override;
  void OnUpdateUI() override;
  virtual void OnUpdateUICore();
  void ApplyFontAndForeColorCore(TdxCharacterProperties& AProperties) override;
  void CreateNewMeasurementAndDrawingStrategy() override;
  void SetDocumentModelLayoutUnitCore(TdxDocumentLayoutUnit AValue) override;

  // ---- spell checking ----
  virtual std::unique_ptr<TdxSpellCheckerControllerBase> CreateSpellCheckerController();
  virtual std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateSpellCheckerManager(TdxPieceTable* APieceTable);
  virtual void RecreateSpellCheckerController();
  // The editing control's shortcut table; a control with a table of its own replaces it.
  virtual std::unique_ptr<TzaDiveDizuKeyboardController> CreateKeyboardController();
  virtual void RecreateSpellCheckerManager();
  virtual void AddServices();

private:
  // Window work collected while the server is update-locked.
  struct TDeferredChanges {
    bool Resize = false;
    bool Redraw = false;
    TdxRefreshAction RedrawAction = TdxRefreshAction::AllDocument;
    bool RaiseUpdateUI = false;
  };

  void Construct();
  void SubscribeActiveViewEvents();
  void UnsubscribeActiveViewEvents();
  void OnActiveViewZoomChanging();
  void OnActiveViewZoomChanged();

  IdxInnerDiveDizuControlOwner* FOwner;
  std::unique_ptr<TdxBackgroundThreadUIUpdater> FBackgroundThreadUIUpdater;
  TzaDiveDizuView* FActiveView = nullptr;
  std::unique_ptr<TzaDiveDizuCustomViewRepository> FViews;
  std::optional<TzaDiveDizuViewType> FActiveViewTypeBeforeActiveViewCreation;
  std::unique_ptr<TDeferredChanges> FDeferredChanges;
  IdxOfficeScrollbar* FVerticalScrollbar = nullptr;
  IdxOfficeScrollbar* FHorizontalScrollbar = nullptr;
  IdxRulerControl* FHorizontalRuler = nullptr;
  IdxRulerControl* FVerticalRuler = nullptr;
  bool FReadOnly = false;
  bool FOvertype = false;
  bool FUpdateUIOnIdle = false;
  bool FForceUpdateUIOnIdle = false;
  // The finished update asked for a visible caret.
  bool FEnsureCaretVisible = false;
  TdxSearchCompleteEvent FOnSearchComplete;
  TdxCommandTable FCommandTable;
  std::unique_ptr<TzaDiveDizuKeyboardController> FKeyboardController;
  std::unique_ptr<TzaDiveDizuCustomMouseController> FMouseController;
  std::vector<std::function<void()>> FActiveViewSubscriptions;
  std::function<void()> FOptionsSubscription;
  std::function<void()> FSpellCheckerSubscription;
  std::function<void()> FSelectionSubscription;
};
