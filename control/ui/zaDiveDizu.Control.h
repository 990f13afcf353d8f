#pragma once

// The concrete editing control: every form-showing method with its replaceable dialog,
// the rulers' places, the document API object, the context menu and the hyperlink hints.

#include "api/zaDiveDizu.NativeDocument.h"
#include "control/ui/zaDiveDizu.Control.Core.h"
#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "control/ui/zaDiveDizu.Control.Servers.h"
#include "platform/Platform.Variant.h"
#include "view/zaDiveDizu.View.Core.RulerControl.h"

#include <QPointer>

#include <memory>

class TzaDiveDizuContentPopupMenu;
class TzaDiveDizuHintHelper;

// The rulers the control works with; the ruler windows derive from it.
class TdxCustomDiveDizuRulerControl : public TdxVCLControl, public IdxRulerControl {
public:
  using TdxVCLControl::TdxVCLControl;
  virtual bool CanUpdate() = 0;
  virtual int32_t GetRulerHeightInPixels() { return 0; }
  virtual int32_t GetRulerWidthInPixels() { return 0; }
  virtual void OnLookAndFeelChanged() = 0;
  virtual void RecreatePainter() = 0;
  virtual void Reset() = 0;
  // Repaints when what a paint would draw now differs from what was drawn.
  virtual void UpdateIfDrawingChanged() = 0;
};

using TzaDiveDizuControlQueryEncryptionPasswordEvent =
    std::function<void(void* ASender, TdxString& APassword, bool& AHandled)>;
class TdxCustomDiveDizuControl;
class TdxBeforeExportEventArgs;
// The handler may change where the document goes.
using TzaDiveDizuControlBeforeExportEvent = std::function<void(
    TdxCustomDiveDizuControl* ASender, TzaDiveDizuDocumentFormat ADocumentFormat, TdxString& AUriTarget)>;

// An IdxUnknown so that the spell checker finds the control's adapter by its class.
class TdxCustomDiveDizuControl : public TzaDiveDizuControlBase, public IdxUnknown {
public:
  explicit TdxCustomDiveDizuControl(QWidget* AParent = nullptr);
  ~TdxCustomDiveDizuControl() override;

  // ---- options, views, servers ----
  TzaDiveDizuControlOptions* GetOptions() const {
    return static_cast<TzaDiveDizuControlOptions*>(TzaDiveDizuControlBase::GetOptions());
  }
  void SetOptions(const TzaDiveDizuControlOptions& AValue) { GetOptions()->Assign(&AValue); }
  TzaDiveDizuViewRepository* GetViews() const {
    return static_cast<TzaDiveDizuViewRepository*>(InnerControl()->GetViews());
  }
  // A server of its own over ADocumentModel (kept by the caller), without the control's views;
  // with none, over a new empty document.
  std::shared_ptr<TzaDiveDizuInternalDocumentServer> CreateDocumentServer(TdxDocumentModel* ADocumentModel = nullptr) {
    return TzaDiveDizuInternalDocumentServer::Create(ADocumentModel);
  }
  TzaDiveDizuControlBeforeExportEvent OnBeforeExport;
  // Hands the export options' target to the handler and writes back what it made of it.
  virtual void DoBeforeExport(void* ASender, TdxBeforeExportEventArgs& AArgs);

  // ---- the document API ----
  IzaDiveDizuApiDocument* GetApiDocument();
  IzaDiveDizuDocument* GetDocument() override;

  // ---- form-showing events ----
  TdxTabsFormShowingEvent OnTabsFormShowing;
  TdxParagraphFormShowingEvent OnParagraphFormShowing;
  TdxSplitTableCellsFormShowingEvent OnSplitTableCellsFormShowing;
  TdxFontFormShowingEvent OnFontFormShowing;
  TdxDeleteTableCellsFormShowingEvent OnDeleteTableCellsFormShowing;
  TdxInsertTableCellsFormShowingEvent OnInsertTableCellsFormShowing;
  TdxHyperlinkFormShowingEvent OnHyperlinkFormShowing;
  TdxInsertTableFormShowingEvent OnInsertTableFormShowing;
  TdxSymbolFormShowingEvent OnSymbolFormShowing;
  TdxNumberingListFormShowingEvent OnNumberingListFormShowing;
  TdxFloatingInlineObjectLayoutOptionsFormShowingEvent OnFloatingInlineObjectLayoutOptionsFormShowing;
  TdxSearchFormShowingEvent OnSearchFormShowing;
  TdxLineNumberingFormShowingEvent OnLineNumberingFormShowing;
  TdxPageSetupFormShowingEvent OnPageSetupFormShowing;
  TdxInsertMergeFieldFormShowingEvent OnInsertMergeFieldFormShowing;
  TdxBookmarkFormShowingEvent OnBookmarkFormShowing;
  TdxMergeDatabaseRecordsFormShowingEvent OnMergeDatabaseRecordsFormShowing;
  TdxTableStyleFormShowingEvent OnTableStyleFormShowing;
  TdxDocumentProtectionSetPasswordFormShowingEvent OnDocumentProtectionQuerySetPasswordFormShowing;
  TdxDocumentProtectionGetPasswordFormShowingEvent OnDocumentProtectionQueryGetPasswordFormShowing;
  TdxDocumentEncryptSetPasswordFormShowingEvent OnDocumentEncryptQueryNewPasswordFormShowing;
  TdxRangeEditingPermissionsFormShowingEvent OnRangeEditingPermissionsFormShowing;
  TdxColumnsSetupFormShowingEvent OnColumnsSetupFormShowing;
  TdxEditStyleFormShowingEvent OnEditStyleFormShowing;
  TdxTablePropertiesFormShowingEvent OnTablePropertiesFormShowing;
  TdxTableOptionsFormShowingEvent OnTableOptionsFormShowing;
  TzaDiveDizuControlQueryEncryptionPasswordEvent OnDocumentEncryptionQueryPassword;

  // AHandled of the handler; false without one.
  virtual bool GetDocumentEncryptionPassword(TdxString& APassword);
  // The handler may replace the field names the Insert Merge Field dialog offers.
  std::function<void(void* ASender, TdxCustomizeMergeFieldsEventArgs& AArgs)> OnCustomizeMergeFields;
  void DoCustomizeMergeFields(TdxCustomizeMergeFieldsEventArgs& AArgs) {
    if (OnCustomizeMergeFields) OnCustomizeMergeFields(this, AArgs);
  }

  // ---- IzaDiveDizuControl: the forms ----
  bool GetCanShowNumberingListForm() override { return true; }
  void ShowBookmarkForm() override;
  void ShowSearchForm() override { ShowFindReplaceForm(TdxSearchFormActivePage::Find); }
  void ShowReplaceForm() override { ShowFindReplaceForm(TdxSearchFormActivePage::Replace); }
  void ShowNumberingListForm(const std::vector<TdxParagraph*>& AParagraphs,
                             const TdxShowNumberingListFormCallback& ACallback,
                             TdxFormCallbackData ACallbackData) override;
  void ShowTableStyleForm(TdxTableStyle* ASourceStyle) override;
  // The style dialog applies its own changes; the callback is not called.
  void ShowEditStyleForm(TdxParagraphStyle* AParagraphStyle, int32_t AParagraphIndex,
                         const TdxShowEditStyleFormCallback& ACallback) override;
  void ShowEditStyleForm(TdxCharacterStyle* ACharacterStyle, int32_t AParagraphIndex,
                         const TdxShowEditStyleFormCallback& ACallback) override;
  void ShowColumnsSetupForm(const TdxColumnsInfoUI& AColumnsInfo, const TdxShowColumnsSetupFormCallback& ACallback,
                            TdxFormCallbackData ACallbackData) override;
  void ShowTablePropertiesForm(TdxSelectedCellsCollection* ASelectedCells) override;
  // Owned by AOwner when given, so that it stays above that dialog.
  void ShowTableOptionsForm(TdxTable* ATable, TdxVCLControl* AOwner) override;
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
  void ShowFloatingInlineObjectLayoutOptionsForm(const TdxFloatingInlineObjectParameters& AParameters,
                                                 const TdxShowFloatingInlineObjectLayoutOptionsFormCallback& ACallback,
                                                 TdxFormCallbackData ACallbackData) override;
  void ShowMergeDatabaseRecordsForm(const TdxMergeRecordsParameters& AMergeRecordsParameters,
                                    const TdxShowMergeDatabaseRecordsFormCallback& ACallback) override;
  void ShowTOCForm(TdxField* ATocField) override;
  // The open modeless forms; none when closed.
  IdxDiveDizuDialogForm* GetSearchForm() const { return FSearchForm.get(); }
  IdxDiveDizuDialogForm* GetInsertMergeFieldForm() const { return FInsertMergeFieldForm.get(); }

  // ---- skins: the space around pages ----
  int32_t GetSkinLeftMargin() override { return 19; }
  int32_t GetSkinRightMargin() override { return 19; }
  int32_t GetSkinTopMargin() override { return 17; }
  int32_t GetSkinBottomMargin() override { return 21; }

  // ---- rulers: their strips come off the client area at the top and left ----
  TdxCustomDiveDizuRulerControl* GetHorizontalRuler() const { return FHorizontalRuler.get(); }
  TdxCustomDiveDizuRulerControl* GetVerticalRuler() const { return FVerticalRuler.get(); }
  // The ruler windows come later; until then a host may place its own.
  void SetHorizontalRuler(std::unique_ptr<TdxCustomDiveDizuRulerControl> AValue);
  void SetVerticalRuler(std::unique_ptr<TdxCustomDiveDizuRulerControl> AValue);
  const TdxRect& GetHorizontalRulerBounds() const { return FHorizontalRulerBounds; }
  const TdxRect& GetVerticalRulerBounds() const { return FVerticalRulerBounds; }
  virtual int32_t CalculateHorizontalRulerHeight();
  virtual int32_t CalculateVerticalRulerWidth();
  virtual bool CalculateHorizontalRulerVisibility();
  virtual bool CalculateVerticalRulerVisibility();
  virtual bool ShouldUpdateRulers() { return IsHandleCreated() && parentWidget() != nullptr; }
  void UpdateRulers() override;
  void UpdateHorizontalRuler() override { UpdateHorizontalRulerCore(); }
  void UpdateVerticalRuler() override { UpdateVerticalRulerCore(); }

  // ---- context menu and hints ----
  // The host's own menu: the context menu then shows only its entries.
  void SetPopupMenu(QMenu* AValue);
  // Made on the first request.
  TzaDiveDizuContentPopupMenu& GetContentPopupMenu();
  TzaDiveDizuHintHelper& GetHintHelper() const { return *FHintHelper; }

protected:
  // For a descendant, whose constructor calls ConstructControl(): one that replaces factories,
  // and every final control, so that the construction runs with its own virtual functions.
  TdxCustomDiveDizuControl(QWidget* AParent, TDeferredConstruction);
  void ConstructControl();
  std::unique_ptr<TdxInnerDiveDizuControl> CreateInnerControl() override;
  std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) final;
  std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() final;
  void UpdateRulersCore() override;
  virtual void UpdateHorizontalRulerCore();
  virtual void UpdateVerticalRulerCore();
  void PerformRulersResize() override;
  void RepaintDocument() override;
  TdxRect CalculateViewBounds(const TdxRect& AClientBounds) override;
  void OnLookAndFeelChanged() override;
  virtual std::unique_ptr<IdxDiveDizuDialogForm> CreateSearchForm(const TdxSearchFormControllerParameters& AParameters);

  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

private:
  // Raises AEvent when a handler is assigned; true when the handler took the request.
  template <class TArgs>
  bool RaiseFormShowing(const std::function<void(void*, TArgs&)>& AEvent, TArgs& AArgs);
  // ACaption replaces the form's own when given; the form's owner is the control unless AOwner is given.
  template <class TArgs, class TParameters, class TApply>
  void ShowModalForm(TdxDiveDizuDialog ADialog, const std::function<void(void*, TArgs&)>& AEvent,
                     TParameters& AParameters, TApply AApply, const TdxString& ACaption = {},
                     QWidget* AOwner = nullptr);
  template <class TArgs>
  void ShowPasswordForm(const std::function<void(void*, TArgs&)>& AEvent, TdxPasswordDialogKind AKind,
                        const TdxString& APassword, const TdxResourceString& ACaption,
                        const TdxPasswordFormCallback& ACallback);
  void ShowFindReplaceForm(TdxSearchFormActivePage AActivePage);
  void ApplyShowTableStyleFormResults(TdxTableStyle* ASourceStyle);
  // Hide and free forget the form, so that the next request makes a new one.
  static void ModelessFormClosed(std::unique_ptr<IdxDiveDizuDialogForm>& AForm, TCloseAction& AAction);

  std::unique_ptr<IdxDiveDizuDialogForm> FSearchForm;
  std::unique_ptr<IdxDiveDizuDialogForm> FInsertMergeFieldForm;
  std::unique_ptr<TdxCustomDiveDizuRulerControl> FHorizontalRuler;
  std::unique_ptr<TdxCustomDiveDizuRulerControl> FVerticalRuler;
  TdxRect FHorizontalRulerBounds;
  TdxRect FVerticalRulerBounds;
  std::unique_ptr<TzaDiveDizuContentPopupMenu> FContentPopupMenu;
  QPointer<QMenu> FPopupMenu;
  std::unique_ptr<TzaDiveDizuHintHelper> FHintHelper;
  TdxReference<TdxNativeDocument> FApiDocument;
};

// The control as a host places it. It constructs itself in its own body and stops the
// background layout first thing in its destructor: the layout calls the control's virtual
// functions, which the constructors and destructors of its bases set.
class TzaDiveDizuControl : public TdxCustomDiveDizuControl {
public:
  // ALayoutUnit is the unit the control lays out in from the start, before its views exist.
  explicit TzaDiveDizuControl(QWidget* AParent = nullptr, TdxDocumentLayoutUnit ALayoutUnit = TdxDocumentLayoutUnit::Pixel)
      : TdxCustomDiveDizuControl(AParent, TDeferredConstruction{}), FDefaultLayoutUnit(ALayoutUnit) {
    ConstructControl();
  }
  ~TzaDiveDizuControl() override { StopFormatting(); }

protected:
  TdxDocumentLayoutUnit DefaultLayoutUnit() const override { return FDefaultLayoutUnit; }

private:
  const TdxDocumentLayoutUnit FDefaultLayoutUnit;
};
