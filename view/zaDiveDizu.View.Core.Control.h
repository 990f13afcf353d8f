/*
 * Declares abstract interfaces and callback types, so that code using the control needs none of
 * its implementation. The control interface covers the window: pixels, carets, cursors, scroll-bar
 * parts and dialogs. The engine interface covers the active view, the document models, commands
 * and files, and GetInnerControl leads from the first to the second. A dialog method returns
 * nothing: where there is a result, it arrives through the callback passed in, together with the
 * caller's command state if the signature has one. Factory methods that return unique_ptr make the
 * caller the owner.
 */
#pragma once

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

#include <functional>
#include <memory>
#include <vector>

// The two contracts through which views, painters, carets and commands reach the
// editing control and its inner engine. The control implements both.

class IdxDataObject;
// The classes declared ahead here appear below just as pointers, references or unique_ptr results,
// so no definition is needed to compile this header. A caller that destroys one of the unique_ptr
// results does need the full definition, because the default deleter requires a complete type.
class IdxKeyboardHandlerService;
class IdxOfficeScrollbar;
class IdxPlatformSpecificScrollBarAdapter;
class IdxRulerControl;
class IzaDiveDizuDocument;
class TdxBackgroundFormatter;
class TdxBeforeExportEventArgs;
class TdxCalculateDocumentVariableEventArgs;
class TdxCharacterStyle;
class TdxColumnsInfoUI;
class TdxCopySelectionManager;
class TdxCreateTableParameters;
class TdxCursor;
class TdxDragCaret;
class TdxField;
class TdxFloatingInlineObjectParameters;
class TdxHyperlinkInfo;
class TdxLineNumberingInfo;
class TdxLookAndFeelPainter;
class TdxMeasurementAndDrawingStrategy;
class TdxMergeRecordsParameters;
class TdxMergedCharacterProperties;
class TdxMergedParagraphProperties;
class TdxMouseCursorCalculator;
class TdxPageSetupInfo;
class TdxPageViewInfo;
class TdxParagraph;
class TdxParagraphStyle;
class TdxPredefinedFontSizeCollection;
class TdxRunInfo;
class TdxSearchCompleteEventArgs;
class TdxSelectedCellsCollection;
class TdxSplitTableCellsParameters;
class TdxTabFormattingInfo;
class TdxTable;
class TdxTableCellsParameters;
class TdxTableStyle;
class TdxVCLControl;
class TzaDiveDizuBeforePagePaintEventArgs;
class TzaDiveDizuCustomMouseController;
class TzaDiveDizuDocumentLayout;
class TzaDiveDizuViewBackgroundPainter;
class TzaDiveDizuViewHorizontalScrollController;
class TzaDiveDizuViewVerticalScrollController;
struct TdxSymbolProperties;
// An enum can be declared ahead because its underlying type is fixed here. The definition has to
// name uint8_t as well, or the two declarations conflict.
enum class TzaDiveDizuDocumentUnit : uint8_t;

// What to repaint.
enum class TdxRefreshAction : uint8_t { AllDocument = 0, Zoom = 1, Transforms = 2, Selection = 3 };

// Whether a hyperlink keeps the range's text or shows its own.
enum class TdxTextToDisplaySource : uint8_t { ExistingText = 0, NewText = 1 };

// The values are ordinals, not bit masks: Move is 3, which does not mean Copy with Link (1 | 2).
// Combinations go into the set type below.
enum class TdxDragDropEffect : uint8_t { None = 0, Copy = 1, Link = 2, Move = 3, Scroll = 4 };
using TdxDragDropEffects = TdxEnumSet<TdxDragDropEffect, 8>;

// What the dialogs hand back on OK. The callback data is the state of the
// command that asked, or none.
using TdxFormCallbackData = IdxCommandUIState*;
using TdxShowNumberingListFormCallback =
    std::function<void(const std::vector<TdxParagraph*>& AParagraphs, TdxFormCallbackData ACallbackData)>;
using TdxShowEditStyleFormCallback = std::function<void()>;
using TdxShowParagraphFormCallback =
    std::function<void(const TdxMergedParagraphProperties& AProperties, TdxFormCallbackData ACallbackData)>;
using TdxShowFontFormCallback =
    std::function<void(const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData ACallbackData)>;
using TdxShowTabsFormCallback = std::function<void(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth,
                                                   TdxFormCallbackData ACallbackData)>;
using TdxShowHyperlinkFormCallback =
    std::function<void(const TdxHyperlinkInfo& AHyperlinkInfo, TdxTextToDisplaySource ATextSource,
                       const TdxString& AText, const TdxRunInfo& ARunInfo)>;
using TdxShowSymbolFormCallback =
    std::function<void(const TdxSymbolProperties& ASymbolProperties, TdxFormCallbackData ACallbackData)>;
using TdxShowInsertTableFormCallback =
    std::function<void(const TdxCreateTableParameters& AParameters, TdxFormCallbackData ACallbackData)>;
using TdxShowInsertDeleteTableCellsFormCallback =
    std::function<void(const TdxTableCellsParameters& AParameters, TdxFormCallbackData ACallbackData)>;
using TdxShowSplitTableCellsFormCallback =
    std::function<void(const TdxSplitTableCellsParameters& AParameters, TdxFormCallbackData ACallbackData)>;
using TdxPasswordFormCallback = std::function<void(const TdxString& APassword)>;
using TdxShowLineNumberingFormCallback =
    std::function<void(const TdxLineNumberingInfo& AInfo, TdxFormCallbackData ACallbackData)>;
using TdxShowPageSetupFormCallback =
    std::function<void(const TdxPageSetupInfo& AInfo, TdxFormCallbackData ACallbackData)>;
using TdxShowColumnsSetupFormCallback =
    std::function<void(const TdxColumnsInfoUI& AInfo, TdxFormCallbackData ACallbackData)>;
using TdxShowFloatingInlineObjectLayoutOptionsFormCallback =
    std::function<void(const TdxFloatingInlineObjectParameters& AParameters, TdxFormCallbackData ACallbackData)>;
using TdxShowMergeDatabaseRecordsFormCallback = std::function<void(const TdxMergeRecordsParameters& AParameters)>;

using TdxSearchCompleteEvent = std::function<void(void* ASender, TdxSearchCompleteEventArgs& AArgs)>;

// The window control as views and commands see it.
class IzaDiveDizuControl : public IdxBatchUpdatable {
public:
  // The question that goes with ShowNumberingListForm. That method returns nothing, so a caller
  // could not tell from the call itself that no form was shown.
  virtual bool GetCanShowNumberingListForm() = 0;
  // Can be none: GetDocument and GetReadOnly both define an answer for that case. Check the result
  // before going on to the engine.
  virtual IdxInnerControl* GetInnerControl() = 0;
  virtual TdxVCLControl* GetControl() = 0;
  virtual TdxCursor* GetCursor() = 0;
  // None before the inner control exists.
  virtual IzaDiveDizuDocument* GetDocument() = 0;
  virtual TzaDiveDizuDocumentLayout* InternalGetDocumentLayout() = 0;
  // Horizontal and vertical resolution are separate values, so a conversion has to take the one of
  // its own axis. GetScaleFactor is a different quantity and replaces neither.
  virtual float GetDpiX() = 0;
  virtual float GetDpiY() = 0;
  // GetViewBounds answers in this unit, so its rectangle has meaning just with the unit in force
  // when it was read. After SetLayoutUnit read the bounds again instead of mixing old and new
  // numbers.
  virtual TdxDocumentLayoutUnit GetLayoutUnit() = 0;
  virtual const TdxLookAndFeelPainter* GetLookAndFeel() = 0;
  virtual bool GetOvertype() = 0;
  // A page's layout rectangle in physical pixels of the control; empty without a page.
  virtual TdxRect GetPixelPhysicalBounds(TdxPageViewInfo* APageViewInfo, const TdxRect& ALogicalBounds) = 0;
  // The window control's internal scale factor for high resolutions.
  virtual float GetScaleFactor() = 0;
  // Useful to deferred work: a procedure given to UpdateUIFromBackgroundThread runs later, when
  // destruction may have begun, and can ask here before it touches the view or the document.
  virtual bool GetIsDestroying() = 0;
  // The client area less the view's padding, in layout units.
  virtual TdxRect GetViewBounds() = 0;
  virtual void SetCursor(TdxCursor* AValue) = 0;
  virtual void SetLayoutUnit(TdxDocumentLayoutUnit AValue) = 0;
  virtual void SetOvertype(bool AValue) = 0;
  virtual bool UseStandardDragDropMode() = 0;
  // The caller owns the controller and should let it go before the view it was made for: AView is
  // a plain pointer and keeps nothing alive.
  virtual std::unique_ptr<TzaDiveDizuViewVerticalScrollController> CreateDiveDizuViewVerticalScrollController(
      TzaDiveDizuView* AView) = 0;
  virtual std::unique_ptr<TzaDiveDizuViewHorizontalScrollController> CreateDiveDizuViewHorizontalScrollController(
      TzaDiveDizuView* AView) = 0;
  // Takes no view, unlike the two controller factories above, so the call itself ties the adapter
  // to none.
  virtual std::unique_ptr<IdxPlatformSpecificScrollBarAdapter> CreatePlatformSpecificScrollBarAdapter() = 0;
  virtual void ShowWarningMessage(const TdxString& AText) = 0;
  virtual void ShowErrorMessage(const TdxString& AText) = 0;
  virtual bool IsHyperlinkActive() = 0;
  // Runs AProc later on the user-interface thread.
  virtual void UpdateUIFromBackgroundThread(std::function<void()> AProc) = 0;
  // CreateDragCaret and DestroyDragCaret bracket the life of the drag caret. A pointer from
  // GetDragCaret is not an owner, so do not keep it past DestroyDragCaret.
  virtual void CreateDragCaret() = 0;
  virtual void DestroyDragCaret() = 0;
  // Takes a set of permitted effects but returns a single one. Compare the result with enumerators
  // such as Move, and treat None (0) as no effect.
  virtual TdxDragDropEffect DoDragDrop(IdxDataObject* ADataObject, TdxDragDropEffects AAllowedEffects) = 0;
  virtual void DrawDragCaret() = 0;
  virtual TdxDragCaret* GetDragCaret() = 0;
  virtual void HideCaret() = 0;
  virtual void ShowCaret() = 0;
  virtual void OnViewPaddingChanged() = 0;
  virtual void OnResizeCore() = 0;
  // The service goes in as a plain pointer, so the signature passes no ownership. Keep the object
  // alive while it is registered and hand the same pointer to RemoveKeyboardService.
  virtual void AddKeyboardService(IdxKeyboardHandlerService* AService) = 0;
  virtual IdxKeyboardHandlerService* GetKeyboardHandler() = 0;
  virtual void RemoveKeyboardService(IdxKeyboardHandlerService* AService) = 0;

  // This form and the next two have no callback, so the caller gets no outcome from them and
  // cannot chain a step to their end.
  virtual void ShowBookmarkForm() = 0;
  virtual void ShowSearchForm() = 0;
  virtual void ShowReplaceForm() = 0;
  // The pattern of the forms with callback data: ACallbackData comes back unchanged in type as the
  // callback's last argument. It is a plain pointer, so the command state has to live until the
  // callback has run. The callback stands for OK, so cleanup that must also happen on cancel
  // cannot sit there. ACallback is a reference: an implementation that calls it after returning
  // needs its own copy.
  virtual void ShowNumberingListForm(const std::vector<TdxParagraph*>& AParagraphs,
                                     const TdxShowNumberingListFormCallback& ACallback,
                                     TdxFormCallbackData ACallbackData) = 0;
  // The two overloads differ just in the style's pointer type, so a bare nullptr as first argument
  // is ambiguous and does not compile. The callback carries no data; whatever it needs has to be
  // captured.
  virtual void ShowEditStyleForm(TdxParagraphStyle* AParagraphStyle, int32_t AParagraphIndex,
                                 const TdxShowEditStyleFormCallback& ACallback) = 0;
  virtual void ShowEditStyleForm(TdxCharacterStyle* ACharacterStyle, int32_t AParagraphIndex,
                                 const TdxShowEditStyleFormCallback& ACallback) = 0;
  virtual void ShowTableStyleForm(TdxTableStyle* ASourceStyle) = 0;
  virtual void ShowParagraphForm(const TdxMergedParagraphProperties& AParagraphProperties,
                                 const TdxShowParagraphFormCallback& ACallback, TdxFormCallbackData ACallbackData) = 0;
  virtual void ShowFontForm(const TdxMergedCharacterProperties& ACharacterProperties,
                            const TdxShowFontFormCallback& ACallback, TdxFormCallbackData ACallbackData) = 0;
  // The default tab width travels beside the tab list in both directions: it goes in as an
  // argument and comes back as the callback's second one, so a caller has to apply both.
  virtual void ShowTabsForm(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth,
                            const TdxShowTabsFormCallback& ACallback, TdxFormCallbackData ACallbackData) = 0;
  // The callback gets no command state, but it does get a run info back, so the range to change
  // need not be captured. It should look at ATextSource before using AText: with ExistingText the
  // range keeps the text it has.
  virtual void ShowHyperlinkForm(const TdxHyperlinkInfo& AHyperlinkInfo, const TdxRunInfo& ARunInfo,
                                 const TdxString& ATitle, const TdxShowHyperlinkFormCallback& ACallback) = 0;
  virtual void ShowSymbolForm(const TdxSymbolProperties& ASymbolProperties, const TdxShowSymbolFormCallback& ACallback,
                              TdxFormCallbackData ACallbackData) = 0;
  virtual void ShowInsertMergeFieldForm() = 0;
  virtual void ShowInsertTableForm(const TdxCreateTableParameters& AParameters,
                                   const TdxShowInsertTableFormCallback& ACallback,
                                   TdxFormCallbackData ACallbackData) = 0;
  // Inserting and deleting cells share one callback type, and its arguments do not say which form
  // ran. Give each form its own callback, or capture the operation in it.
  virtual void ShowInsertTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                        const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                        TdxFormCallbackData ACallbackData) = 0;
  virtual void ShowDeleteTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                        const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                        TdxFormCallbackData ACallbackData) = 0;
  virtual void ShowSplitTableCellsForm(const TdxSplitTableCellsParameters& AParameters,
                                       const TdxShowSplitTableCellsFormCallback& ACallback,
                                       TdxFormCallbackData ACallbackData) = 0;
  virtual void ShowRangeEditingPermissionsForm() = 0;
  // The three password forms share a callback that receives the password and nothing else. Which
  // form asked, and for which document, has to be captured by the caller.
  virtual void ShowDocumentEncryptQueryNewPasswordForm(const TdxString& APassword,
                                                       const TdxPasswordFormCallback& ACallback) = 0;
  virtual void ShowDocumentProtectionQueryNewPasswordForm(const TdxString& APassword,
                                                          const TdxPasswordFormCallback& ACallback) = 0;
  virtual void ShowDocumentProtectionQueryPasswordForm(const TdxString& APassword,
                                                       const TdxPasswordFormCallback& ACallback) = 0;
  virtual void ShowLineNumberingForm(const TdxLineNumberingInfo& ALineNumberingInfo,
                                     const TdxShowLineNumberingFormCallback& ACallback,
                                     TdxFormCallbackData ACallbackData) = 0;
  // Here the callback data is not the last argument, as it is in the other forms that take it: the
  // tab page to open on follows it.
  virtual void ShowPageSetupForm(const TdxPageSetupInfo& APageSetupInfo, const TdxShowPageSetupFormCallback& ACallback,
                                 TdxFormCallbackData ACallbackData, TdxPageSetupFormInitialTabPage AInitialTabPage) = 0;
  virtual void ShowColumnsSetupForm(const TdxColumnsInfoUI& AColumnsInfo, const TdxShowColumnsSetupFormCallback& ACallback,
                                    TdxFormCallbackData ACallbackData) = 0;
  // With no callback, changes made in the form have to be applied on the form's side; the caller
  // has no step of its own afterwards.
  virtual void ShowTablePropertiesForm(TdxSelectedCellsCollection* ASelectedCells) = 0;
  virtual void ShowFloatingInlineObjectLayoutOptionsForm(
      const TdxFloatingInlineObjectParameters& AParameters,
      const TdxShowFloatingInlineObjectLayoutOptionsFormCallback& ACallback, TdxFormCallbackData ACallbackData) = 0;
  // AOwner: the owning window, or none for the control.
  virtual void ShowTableOptionsForm(TdxTable* ATable, TdxVCLControl* AOwner) = 0;
  // The callback receives the parameters alone, without command state, so a command that needs its
  // state later has to capture it.
  virtual void ShowMergeDatabaseRecordsForm(const TdxMergeRecordsParameters& AMergeRecordsParameters,
                                            const TdxShowMergeDatabaseRecordsFormCallback& ACallback) = 0;
  virtual void ShowTOCForm(TdxField* ATocField) = 0;

  virtual void UpdateControlAutoSize() = 0;
  // The actions are alternatives, not flags: Transforms and Selection (2 and 3) cannot be joined
  // in one call. When several things changed, repaint with AllDocument or call once for each.
  virtual void Redraw(TdxRefreshAction AAction) = 0;
  virtual void RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction AAction) = 0;
  virtual void EnsureCaretVisible(bool ACheckCaretVisibility) = 0;
  // Runs the scroll-by-physical-offset command of a scroll-bar line step (the bar is not
  // brought up to date first): the command lives above the view.
  virtual void ScrollVerticallyByPhysicalOffset(int32_t AOffset) = 0;
  virtual int32_t GetSkinLeftMargin() = 0;
  virtual int32_t GetSkinRightMargin() = 0;
  virtual int32_t GetSkinTopMargin() = 0;
  virtual int32_t GetSkinBottomMargin() = 0;
  virtual bool GetUseSkinMargins() = 0;
  // True also when there is no inner control.
  virtual bool GetReadOnly() = 0;
  virtual TzaDiveDizuViewBackgroundPainter* GetBackgroundPainter() = 0;
  virtual TdxDocumentModel* GetDocumentModel() = 0;
  virtual TdxMeasurementAndDrawingStrategy* GetMeasurementAndDrawingStrategy() = 0;
  // A false set here need not read back as false: without an inner control GetReadOnly still
  // answers true.
  virtual void SetReadOnly(bool AValue) = 0;
};

// The control's inner engine: document, view, options, command table and files.
class IdxInnerControl : public IdxBoxMeasurerProvider {
public:
  // Describes the view active at the time of the call. Ask again after SetActiveViewType rather
  // than holding on to an earlier pointer.
  virtual TzaDiveDizuView* GetActiveView() = 0;
  // The window interface declares the same signature, so in a class that derives from both
  // interfaces a single override serves both.
  virtual TdxDocumentModel* GetDocumentModel() = 0;
  virtual TdxDocumentModel* GetDocumentModelTemplate() = 0;
  virtual TdxBackgroundFormatter* GetFormatter() = 0;
  virtual bool GetModified() = 0;
  virtual TzaDiveDizuCustomMouseController* GetMouseController() = 0;
  virtual TzaDiveDizuControlOptionsBase* GetOptions() = 0;
  virtual TdxPredefinedFontSizeCollection* GetPredefinedFontSizeCollection() = 0;
  // None when the control has no such scroll bar.
  virtual IdxOfficeScrollbar* GetHorizontalScrollBar() = 0;
  virtual IdxOfficeScrollbar* GetVerticalScrollBar() = 0;
  virtual IdxRulerControl* GetHorizontalRuler() = 0;
  virtual IdxRulerControl* GetVerticalRuler() = 0;
  // A different type from the layout unit of GetLayoutUnit. As a scoped enum it does not convert
  // implicitly, so the two cannot be swapped unnoticed.
  virtual TzaDiveDizuDocumentUnit GetUIUnit() = 0;
  // There is one handler, not a list: setting a new one replaces the old. To keep both, read the
  // old one first and call it from the new. The getter returns a copy that may be empty, and
  // calling an empty std::function throws, so test it.
  virtual TdxSearchCompleteEvent GetOnSearchComplete() = 0;
  virtual void SetOnSearchComplete(TdxSearchCompleteEvent AValue) = 0;
  virtual TzaDiveDizuViewType GetActiveViewType() = 0;
  virtual void SetActiveViewType(TzaDiveDizuViewType AValue) = 0;
  virtual void RaiseUpdateUI() = 0;
  virtual void SetModified(bool AValue) = 0;
  // The registered command for the identifier; none for None and unregistered ones.
  virtual std::unique_ptr<TdxControlCommand> CreateCommand(TzaDiveDizuCommandId ACommandId) = 0;
  // Fills the table that CreateCommand reads. After UnregisterCommand the identifier yields none
  // again, so callers of CreateCommand have to check its result.
  virtual void RegisterCommand(const TdxControlCommandClass& ACommandClass) = 0;
  virtual void UnregisterCommand(const TdxControlCommandClass& ACommandClass) = 0;
  virtual std::unique_ptr<TdxCopySelectionManager> CreateCopySelectionManager() = 0;
  virtual std::unique_ptr<TdxMouseCursorCalculator> CreateMouseCursorCalculator() = 0;
  // Not read-only and enabled.
  virtual bool GetIsEditable() = 0;
  virtual bool IsHyperlinkModifierKeysPress() = 0;
  virtual bool OnHyperlinkClick(TdxField* AField, bool AAllowForModifiers) = 0;
  // Pairs with EndDocumentRendering. Make sure the end is also reached when rendering leaves
  // early, for instance through an exception.
  virtual void BeginDocumentRendering() = 0;
  virtual void EndDocumentRendering() = 0;
  virtual bool CanCloseExistingDocument() = 0;
  virtual bool SaveDocumentAs() = 0;
  // Both save methods report through their result, which a caller should check before it discards
  // the document. LoadDocument returns nothing, so its outcome cannot be read from the call.
  virtual bool SaveDocument() = 0;
  // Without a file name the choice of file is left to the implementation; the overload below is
  // for a caller that already has one.
  virtual void LoadDocument() = 0;
  virtual void LoadDocument(const TdxString& AFileName) = 0;
  virtual void OnAfterExport(void* ASender) = 0;
  // AArgs is a non-const reference, here and in OnCalculateDocumentVariable, so values written by
  // the receiver reach the code that raised the event. OnAfterExport has no arguments to write to.
  virtual void OnBeforeExport(void* ASender, TdxBeforeExportEventArgs& AArgs) = 0;
  virtual void OnCalculateDocumentVariable(void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs) = 0;
  virtual void RaiseVisiblePagesChanged() = 0;
  // Before each visible page's contents are painted; a handler may replace or clear the painter.
  virtual void RaiseBeforePagePaint(TzaDiveDizuBeforePagePaintEventArgs& AArgs) = 0;
  // Unlike the other Raise methods this one returns an answer, so the caller has to look at it
  // before it goes on closing.
  virtual bool RaiseDocumentClosing() = 0;
  virtual void DoSearchComplete(TdxSearchCompleteEventArgs& AArgs) = 0;
};
