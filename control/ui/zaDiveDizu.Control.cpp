/*
 * Ties the editing widget to its inner control: it supplies the inner control, options and views,
 * runs the dialogs, and fits the rulers, context menu and hints around the view. Most dialog
 * requests pack their arguments into a parameters object and go through ShowModalForm or
 * ShowPasswordForm, where a host's event handler may answer in place of the built-in form before
 * the caller's callback gets the values. The search and merge-field forms are modeless and stay in
 * members until they are closed. The ruler strips are measured first, and their stored bounds then
 * push the view in.
 */
#include "control/ui/zaDiveDizu.Control.h"

#include "control/ui/zaDiveDizu.Control.HintHelper.h"
#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"
#include "control/ui/zaDiveDizu.Utils.ToolTipService.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "platform/Platform.Exceptions.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegion>

namespace {

using TRulerVisibility = TzaDiveDizuRulerVisibility;

// An explicit setting wins over the view; only Auto falls through to AViewDefault. With Visible
// and a default of false the result is true, with Auto and the same default it is false.
bool IsRulerVisible(TRulerVisibility AVisibility, bool AViewDefault) {
  switch (AVisibility) {
    case TRulerVisibility::Visible:
      return true;
    case TRulerVisibility::Hidden:
      return false;
    case TRulerVisibility::Auto:
      break;
  }
  return AViewDefault;
}

}  // namespace

// Delegates to the deferred constructor and then finishes the set-up. A derived class that uses
// the deferred constructor itself has to call ConstructControl from its own constructor.
TdxCustomDiveDizuControl::TdxCustomDiveDizuControl(QWidget* AParent)
    : TdxCustomDiveDizuControl(AParent, TDeferredConstruction{}) {
  ConstructControl();
}

TdxCustomDiveDizuControl::TdxCustomDiveDizuControl(QWidget* AParent, TDeferredConstruction)
    : TzaDiveDizuControlBase(AParent, TDeferredConstruction{}),
      FHintHelper(std::make_unique<TzaDiveDizuHintHelper>(*this)) {}

void TdxCustomDiveDizuControl::ConstructControl() {
  // Runs after the base constructor has finished, so a virtual call made from here reaches this
  // class's overrides and not the base's. It also has to come before the line that adds a service
  // to the inner control.
  Construct();
  // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
  // not feed the hint helper during plain hovering.
  setMouseTracking(true);
  // The service holds a reference to this control, which is why the destructor takes it out again.
  InnerControl()->AddService(typeid(IdxToolTipService), std::make_shared<TdxToolTipService>(*this));
}

// The forms and the document object hold the control; they go before the base takes the
// inner control down.
TdxCustomDiveDizuControl::~TdxCustomDiveDizuControl() {
  StopFormatting();
  FSearchForm.reset();
  FInsertMergeFieldForm.reset();
  FHintHelper.reset();
  FContentPopupMenu.reset();
  FApiDocument.Reset();
  // The inner control is null when the deferred constructor ran but ConstructControl did not get
  // as far as creating it.
  if (InnerControl()) InnerControl()->RemoveService(typeid(IdxToolTipService));
  // The rulers are owned by these pointers and are also Qt children of the control. Deleting them
  // here takes them off the parent's child list, so QWidget's destructor does not delete them a
  // second time.
  FHorizontalRuler.reset();
  FVerticalRuler.reset();
}

// ---- options, views, servers ----

std::unique_ptr<TdxInnerDiveDizuControl> TdxCustomDiveDizuControl::CreateInnerControl() {
  // The inner control gets the widget twice, in two roles: as the concrete control it calls for
  // passwords and export, and as the owner interface from GetInnerControlOwner.
  return std::make_unique<TzaDiveDizuInnerControl>(*this, GetInnerControlOwner());
}

std::unique_ptr<TzaDiveDizuControlOptionsBase> TdxCustomDiveDizuControl::CreateOptions(
    const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) {
  return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlOptions>(ADocumentServer);
}

std::unique_ptr<TzaDiveDizuCustomViewRepository> TdxCustomDiveDizuControl::CreateViewRepository() {
  return TzaDiveDizuCustomViewRepository::Create<TzaDiveDizuViewRepository>(*this);
}

// Lets the host change where an export goes. The target is copied out, offered to the handler and
// written back, so a handler that leaves it alone changes nothing. Without a handler or without
// options the export goes on untouched.
void TdxCustomDiveDizuControl::DoBeforeExport(void*, TdxBeforeExportEventArgs& AArgs) {
  if (!OnBeforeExport || !AArgs.Options()) return;
  TdxString target = AArgs.Options()->GetTargetUri();
  OnBeforeExport(this, AArgs.Format(), target);
  AArgs.Options()->SetTargetUri(target);
}

// ---- the document API ----

IzaDiveDizuApiDocument* TdxCustomDiveDizuControl::GetApiDocument() {
  // Built on first request over the inner control and then reused, so repeated calls return the
  // same object. The inner control must exist by then, and the destructor drops this object while
  // the inner control is still there.
  if (!FApiDocument) FApiDocument = TdxNativeDocument::Create(InnerControl());
  return FApiDocument.Get();
}

IzaDiveDizuDocument* TdxCustomDiveDizuControl::GetDocument() { return GetApiDocument(); }

// The result tells whether the handler answered, not whether the password fits. APassword counts
// only with true; with no handler it stays as it was and the result is false, which leaves the
// question to the caller.
bool TdxCustomDiveDizuControl::GetDocumentEncryptionPassword(TdxString& APassword) {
  bool handled = false;
  if (OnDocumentEncryptionQueryPassword) OnDocumentEncryptionQueryPassword(this, APassword, handled);
  return handled;
}

// ---- the modal forms ----

template <class TArgs>
bool TdxCustomDiveDizuControl::RaiseFormShowing(const std::function<void(void*, TArgs&)>& AEvent, TArgs& AArgs) {
  // With no handler attached, the arguments keep their initial Handled value, and that is what the
  // caller sees.
  if (AEvent) AEvent(this, AArgs);
  return AArgs.Handled();
}

// A handler that took over applies the parameters it filled only with OK; otherwise the
// registered form runs and what its controller holds on OK is applied.
template <class TArgs, class TParameters, class TApply>
void TdxCustomDiveDizuControl::ShowModalForm(TdxDiveDizuDialog ADialog,
                                             const std::function<void(void*, TArgs&)>& AEvent,
                                             TParameters& AParameters, TApply AApply, const TdxString& ACaption,
                                             QWidget* AOwner) {
  // The arguments are built over AParameters itself, so what a handler writes there is what AApply
  // gets below. AApply runs before this method returns, which is why the callers' lambdas may
  // capture their locals and arguments by reference.
  TArgs args(AParameters);
  if (RaiseFormShowing(AEvent, args)) {
    if (args.DialogResult() == TModalResult::mrOk) AApply(AParameters);
    return;
  }
  // With a null AOwner the control becomes the parent. The form is a local and is freed on return,
  // after AApply has finished with its parameters.
  std::unique_ptr<IdxDiveDizuDialogForm> form =
      TdxDiveDizuDialogForms::Instance().Create(ADialog, AOwner ? AOwner : this);
  form->Initialize(AParameters);
  // An empty caption leaves the title the form gave itself.
  if (!ACaption.empty()) form->SetCaption(ACaption);
  // The cast is unchecked: the form registered for ADialog must hold its results in exactly the
  // TParameters type passed to Initialize. A new dialog therefore needs its event arguments,
  // parameters and form changed together. A result other than OK drops the values.
  if (form->ShowModal() == TModalResult::mrOk)
    AApply(static_cast<const TParameters&>(form->GetControllerParameters()));
}

void TdxCustomDiveDizuControl::ShowBookmarkForm() {
  TdxBookmarkFormControllerParameters parameters(this);
  ShowModalForm(TdxDiveDizuDialog::Bookmark, OnBookmarkFormShowing, parameters, [](const auto&) {});
}

// The dialog's values are not passed on: on OK the callback gets back the same paragraphs and data
// the caller supplied.
void TdxCustomDiveDizuControl::ShowNumberingListForm(const std::vector<TdxParagraph*>& AParagraphs,
                                                     const TdxShowNumberingListFormCallback& ACallback,
                                                     TdxFormCallbackData ACallbackData) {
  TdxNumberingListFormControllerParameters parameters(this, AParagraphs);
  ShowModalForm(TdxDiveDizuDialog::NumberingList, OnNumberingListFormShowing, parameters,
                [&](const auto&) { ACallback(AParagraphs, ACallbackData); });
}

// On OK the style in the results goes to ApplyShowTableStyleFormResults, which brings it into the
// document's style collection.
void TdxCustomDiveDizuControl::ShowTableStyleForm(TdxTableStyle* ASourceStyle) {
  TdxTableStyleFormControllerParameters parameters(this, ASourceStyle);
  ShowModalForm(TdxDiveDizuDialog::TableStyle, OnTableStyleFormShowing, parameters,
                [&](const auto& AValues) { ApplyShowTableStyleFormResults(AValues.Values); });
}

void TdxCustomDiveDizuControl::ShowEditStyleForm(TdxParagraphStyle* AParagraphStyle, int32_t AParagraphIndex,
                                                 const TdxShowEditStyleFormCallback&) {
  // Exactly one of the two style slots is filled, which tells the form what kind of style it
  // edits. This overload fills the paragraph slot and leaves the character slot null; the next one
  // does the reverse.
  TdxEditStyleFormControllerParameters parameters(this, {AParagraphIndex, AParagraphStyle, nullptr});
  ShowModalForm(TdxDiveDizuDialog::EditStyle, OnEditStyleFormShowing, parameters, [](const auto&) {});
}

void TdxCustomDiveDizuControl::ShowEditStyleForm(TdxCharacterStyle* ACharacterStyle, int32_t AParagraphIndex,
                                                 const TdxShowEditStyleFormCallback&) {
  TdxEditStyleFormControllerParameters parameters(this, {AParagraphIndex, nullptr, ACharacterStyle});
  ShowModalForm(TdxDiveDizuDialog::EditStyle, OnEditStyleFormShowing, parameters, [](const auto&) {});
}

void TdxCustomDiveDizuControl::ShowColumnsSetupForm(const TdxColumnsInfoUI& AColumnsInfo,
                                                    const TdxShowColumnsSetupFormCallback& ACallback,
                                                    TdxFormCallbackData ACallbackData) {
  TdxColumnsSetupFormControllerParameters parameters(this, TdxColumnsSetupFormValues(AColumnsInfo));
  // The callback takes the column settings by dereferencing a pointer in the values, so a form or
  // a handler that ends with OK must leave ColumnsInfo non-null.
  ShowModalForm(TdxDiveDizuDialog::ColumnsSetup, OnColumnsSetupFormShowing, parameters,
                [&](const auto& AValues) { ACallback(*AValues.Values.ColumnsInfo, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowTablePropertiesForm(TdxSelectedCellsCollection* ASelectedCells) {
  TdxTablePropertiesFormControllerParameters parameters(this, ASelectedCells);
  ShowModalForm(TdxDiveDizuDialog::TableProperties, OnTablePropertiesFormShowing, parameters, [](const auto&) {});
}

// AOwner is the window the dialog belongs to, for instance another form from which it was opened;
// null falls back to the control. The empty braces in the call stand for the caption, so the form
// keeps its own title.
void TdxCustomDiveDizuControl::ShowTableOptionsForm(TdxTable* ATable, TdxVCLControl* AOwner) {
  TdxTableOptionsFormControllerParameters parameters(this, ATable);
  ShowModalForm(
      TdxDiveDizuDialog::TableOptions, OnTableOptionsFormShowing, parameters, [](const auto&) {}, {}, AOwner);
}

// Brings an edited style into the document by name. Say the style is called Grid: if the
// document's Grid is this very object, nothing is left to do; if it is another object, that one
// takes over the properties and keeps its identity, so references to it stay valid; if there is no
// Grid, the style is copied into the model.
void TdxCustomDiveDizuControl::ApplyShowTableStyleFormResults(TdxTableStyle* ASourceStyle) {
  TdxDocumentModel& model = *GetDocumentModel();
  // The change is bracketed as one model update. TryFinally ends the update even if copying
  // throws; otherwise the model would stay in its update state.
  model.BeginUpdate();
  TryFinally(
      [&] {
        TdxTableStyleCollection& styles = *model.GetTableStyles();
        // The dialog wrote into the document's own style already; a host's style is copied in.
        if (TdxStyleBase* existing = styles.GetStyleByName(ASourceStyle->StyleName())) {
          if (existing != ASourceStyle) existing->CopyProperties(*ASourceStyle);
        }
        else
          ASourceStyle->Copy(model);
      },
      [&] { model.EndUpdate(); });
}

// The pattern shared by most forms below: wrap the merged values, show the form, and on OK hand
// the edited values and the caller's data to the callback. The callback is called without a test,
// so the caller has to supply one.
void TdxCustomDiveDizuControl::ShowParagraphForm(const TdxMergedParagraphProperties& AParagraphProperties,
                                                 const TdxShowParagraphFormCallback& ACallback,
                                                 TdxFormCallbackData ACallbackData) {
  TdxParagraphFormControllerParameters parameters(this, AParagraphProperties);
  ShowModalForm(TdxDiveDizuDialog::Paragraph, OnParagraphFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowFontForm(const TdxMergedCharacterProperties& ACharacterProperties,
                                            const TdxShowFontFormCallback& ACallback,
                                            TdxFormCallbackData ACallbackData) {
  TdxFontFormControllerParameters parameters(this, ACharacterProperties);
  ShowModalForm(TdxDiveDizuDialog::Font, OnFontFormShowing, parameters, [&](const auto& AValues) {
    // Here the callback is optional; without one, OK just closes the form.
    if (ACallback) ACallback(AValues.Values, ACallbackData);
  });
}

void TdxCustomDiveDizuControl::ShowTabsForm(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth,
                                            const TdxShowTabsFormCallback& ACallback,
                                            TdxFormCallbackData ACallbackData) {
  // The tab list and the default width travel as one value, because the form takes a single
  // parameters object, and are split again for the callback.
  TdxTabsFormControllerParameters parameters(this, {ATabInfo, ADefaultTabWidth});
  ShowModalForm(TdxDiveDizuDialog::Tabs, OnTabsFormShowing, parameters, [&](const auto& AValues) {
    ACallback(AValues.Values.TabInfo, AValues.Values.DefaultTabWidth, ACallbackData);
  });
}

void TdxCustomDiveDizuControl::ShowHyperlinkForm(const TdxHyperlinkInfo& AHyperlinkInfo, const TdxRunInfo& ARunInfo,
                                                 const TdxString& ATitle,
                                                 const TdxShowHyperlinkFormCallback& ACallback) {
  // Only the address of ARunInfo is stored, so the caller's object must live until the form has
  // closed. The two empty members are the text source and display text, which the form or a
  // handler fills in.
  TdxHyperlinkFormControllerParameters parameters(this, {AHyperlinkInfo, {}, {}, &ARunInfo});
  ShowModalForm(
      TdxDiveDizuDialog::Hyperlink, OnHyperlinkFormShowing, parameters,
      [&](const TdxHyperlinkFormControllerParameters& AValues) {
        const TdxHyperlinkFormValues& values = AValues.Values;
        // The callback gets its own copy of the link data, so changes made to the form's values
        // while it runs do not reach it.
        const TdxHyperlinkInfo copy(values.HyperlinkInfo);
        // When the results carry no run, the one the caller passed in is used, so the callback is
        // given a run in either case.
        ACallback(copy, values.TextSource, values.TextToDisplay, values.RunInfo ? *values.RunInfo : ARunInfo);
      },
      ATitle);
}

// The symbol dialog calls the callback itself; a host that takes the request finds it in the parameters.
void TdxCustomDiveDizuControl::ShowSymbolForm(const TdxSymbolProperties& ASymbolProperties,
                                              const TdxShowSymbolFormCallback& ACallback,
                                              TdxFormCallbackData ACallbackData) {
  TzaDiveDizuInsertSymbolControllerParameters parameters(this, {ASymbolProperties, ACallback, ACallbackData});
  ShowModalForm(TdxDiveDizuDialog::Symbol, OnSymbolFormShowing, parameters, [](const auto&) {});
}

void TdxCustomDiveDizuControl::ShowInsertTableForm(const TdxCreateTableParameters& AParameters,
                                                   const TdxShowInsertTableFormCallback& ACallback,
                                                   TdxFormCallbackData ACallbackData) {
  TdxInsertTableFormControllerParameters parameters(this, AParameters);
  ShowModalForm(TdxDiveDizuDialog::InsertTable, OnInsertTableFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowInsertTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                                        const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                                        TdxFormCallbackData ACallbackData) {
  // Inserting and deleting cells take the same parameter and callback types. What keeps them apart
  // is the dialog identifier, the event and the parameters class, and these three have to agree.
  TdxInsertTableCellsFormControllerParameters parameters(this, ACellsParameters);
  ShowModalForm(TdxDiveDizuDialog::InsertTableCells, OnInsertTableCellsFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowDeleteTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                                        const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                                        TdxFormCallbackData ACallbackData) {
  TdxDeleteTableCellsFormControllerParameters parameters(this, ACellsParameters);
  ShowModalForm(TdxDiveDizuDialog::DeleteTableCells, OnDeleteTableCellsFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowSplitTableCellsForm(const TdxSplitTableCellsParameters& AParameters,
                                                       const TdxShowSplitTableCellsFormCallback& ACallback,
                                                       TdxFormCallbackData ACallbackData) {
  TdxSplitTableCellsFormControllerParameters parameters(this, AParameters);
  ShowModalForm(TdxDiveDizuDialog::SplitTableCells, OnSplitTableCellsFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowRangeEditingPermissionsForm() {
  TdxRangeEditingPermissionsFormControllerParameters parameters(this);
  ShowModalForm(TdxDiveDizuDialog::RangeEditingPermissions, OnRangeEditingPermissionsFormShowing, parameters,
                [](const auto&) {});
}

void TdxCustomDiveDizuControl::ShowLineNumberingForm(const TdxLineNumberingInfo& ALineNumberingInfo,
                                                     const TdxShowLineNumberingFormCallback& ACallback,
                                                     TdxFormCallbackData ACallbackData) {
  TdxLineNumberingFormControllerParameters parameters(this, ALineNumberingInfo);
  ShowModalForm(TdxDiveDizuDialog::LineNumbering, OnLineNumberingFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowPageSetupForm(const TdxPageSetupInfo& APageSetupInfo,
                                                 const TdxShowPageSetupFormCallback& ACallback,
                                                 TdxFormCallbackData ACallbackData,
                                                 TdxPageSetupFormInitialTabPage AInitialTabPage) {
  // The initial tab only steers how the form opens. It goes in beside the page settings, but the
  // callback gets the settings alone.
  TdxPageSetupFormControllerParameters parameters(this, {APageSetupInfo, AInitialTabPage});
  ShowModalForm(TdxDiveDizuDialog::PageSetup, OnPageSetupFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values.PageSetupInfo, ACallbackData); });
}

void TdxCustomDiveDizuControl::ShowFloatingInlineObjectLayoutOptionsForm(
    const TdxFloatingInlineObjectParameters& AParameters,
    const TdxShowFloatingInlineObjectLayoutOptionsFormCallback& ACallback, TdxFormCallbackData ACallbackData) {
  TdxFloatingInlineObjectLayoutOptionsFormControllerParameters parameters(this, AParameters);
  ShowModalForm(TdxDiveDizuDialog::FloatingInlineObjectLayoutOptions, OnFloatingInlineObjectLayoutOptionsFormShowing,
                parameters, [&](const auto&) {
                  if (ACallback) ACallback(parameters.Values, ACallbackData);
                });
}

void TdxCustomDiveDizuControl::ShowMergeDatabaseRecordsForm(const TdxMergeRecordsParameters& AMergeRecordsParameters,
                                                            const TdxShowMergeDatabaseRecordsFormCallback& ACallback) {
  // This callback takes only the edited values; there is no caller data to pass along as in the
  // other forms.
  TdxMergeOptionsFormControllerParameters parameters(this, AMergeRecordsParameters);
  ShowModalForm(TdxDiveDizuDialog::MergeDatabaseRecords, OnMergeDatabaseRecordsFormShowing, parameters,
                [&](const auto& AValues) { ACallback(AValues.Values); });
}

// The table-of-contents dialog cannot be replaced.
void TdxCustomDiveDizuControl::ShowTOCForm(TdxField* ATocField) {
  // Bypasses ShowModalForm, so no showing event is raised. The modal result is not looked at here
  // either: the form receives the field through its parameters, and nothing is applied after it
  // closes.
  TdxTOCFormControllerParameters parameters(this, ATocField);
  std::unique_ptr<IdxDiveDizuDialogForm> form =
      TdxDiveDizuDialogForms::Instance().Create(TdxDiveDizuDialog::TableOfContents, this);
  form->Initialize(parameters);
  form->ShowModal();
}

// ---- the password forms ----

template <class TArgs>
void TdxCustomDiveDizuControl::ShowPasswordForm(const std::function<void(void*, TArgs&)>& AEvent,
                                                TdxPasswordDialogKind AKind, const TdxString& APassword,
                                                const TdxResourceString& ACaption,
                                                const TdxPasswordFormCallback& ACallback) {
  // Same order as ShowModalForm: the handler is asked first, with APassword in its parameters, and
  // its password is used only with OK. The built-in way differs, as it runs the shared query
  // dialog and not a registered form.
  typename TArgs::TParameters parameters(this, APassword);
  TArgs args(parameters);
  if (RaiseFormShowing(AEvent, args)) {
    if (args.DialogResult() == TModalResult::mrOk) ACallback(parameters.Password());
    return;
  }
  // Only the encryption dialog starts with the present password. The other kinds start empty, so
  // with NewPassword or Query the text in APassword reaches a handler but not the dialog.
  TdxString password = AKind == TdxPasswordDialogKind::Encrypt ? APassword : TdxString();
  // The local copy is wiped on each way out: after OK, after Cancel, and when the dialog or the
  // callback throws. The wipe has to stay after the callback, which still reads that copy.
  TryFinally(
      [&] {
        if (GetQueryPasswordDialog().Execute(AKind, password, GetResString(ACaption), this)) ACallback(password);
      },
      [&] { WipeSecret(password); });
}

// The three methods from here on differ only in event, dialog kind and caption. The kind also
// decides whether APassword is shown in the dialog as its starting value.
void TdxCustomDiveDizuControl::ShowDocumentEncryptQueryNewPasswordForm(const TdxString& APassword,
                                                                       const TdxPasswordFormCallback& ACallback) {
  ShowPasswordForm(OnDocumentEncryptQueryNewPasswordFormShowing, TdxPasswordDialogKind::Encrypt, APassword,
                   szaDiveDizuEncryptFileContentsFormCaption, ACallback);
}

void TdxCustomDiveDizuControl::ShowDocumentProtectionQueryNewPasswordForm(const TdxString& APassword,
                                                                          const TdxPasswordFormCallback& ACallback) {
  ShowPasswordForm(OnDocumentProtectionQuerySetPasswordFormShowing, TdxPasswordDialogKind::NewPassword, APassword,
                   szaDiveDizuProtectDocumentFormCaption, ACallback);
}

void TdxCustomDiveDizuControl::ShowDocumentProtectionQueryPasswordForm(const TdxString& APassword,
                                                                       const TdxPasswordFormCallback& ACallback) {
  ShowPasswordForm(OnDocumentProtectionQueryGetPasswordFormShowing, TdxPasswordDialogKind::Query, APassword,
                   szaDiveDizuUnprotectDocumentFormCaption, ACallback);
}

// ---- the modeless forms: each keeps the control, never the parameters it was made from ----

std::unique_ptr<IdxDiveDizuDialogForm> TdxCustomDiveDizuControl::CreateSearchForm(
    const TdxSearchFormControllerParameters& AParameters) {
  std::unique_ptr<IdxDiveDizuDialogForm> form = TdxDiveDizuDialogForms::Instance().Create(TdxDiveDizuDialog::Search, this);
  form->Initialize(AParameters);
  return form;
}

// The host's event is raised on each call, even when the form already exists, so a handler can
// take over any single request. ShowInsertMergeFieldForm asks only when it has no form yet.
void TdxCustomDiveDizuControl::ShowFindReplaceForm(TdxSearchFormActivePage AActivePage) {
  TdxSearchFormControllerParameters parameters(this, AActivePage);
  TdxSearchFormShowingEventArgs args(parameters);
  if (RaiseFormShowing(OnSearchFormShowing, args)) return;
  // One form serves both pages and is kept between calls. It reaches the member only after
  // Initialize has succeeded, so a failure leaves the member empty and the next call tries again.
  if (!FSearchForm) {
    FSearchForm = CreateSearchForm(parameters);
    FSearchForm->SetOnClose([this](TCloseAction& AAction) { ModelessFormClosed(FSearchForm, AAction); });
  }
  // Set on each call, not only at creation: a form opened for finding has to switch pages when
  // replacing is asked for next.
  FSearchForm->SetActivePage(AActivePage);
  FSearchForm->Show();
}

void TdxCustomDiveDizuControl::ShowInsertMergeFieldForm() {
  // An open form is simply shown again, without raising the event or building new parameters.
  if (FInsertMergeFieldForm) {
    FInsertMergeFieldForm->Show();
    return;
  }
  TdxInsertMergeFieldFormControllerParameters parameters(this);
  TdxInsertMergeFieldFormShowingEventArgs args(parameters);
  if (RaiseFormShowing(OnInsertMergeFieldFormShowing, args)) return;
  std::unique_ptr<IdxDiveDizuDialogForm> form =
      TdxDiveDizuDialogForms::Instance().Create(TdxDiveDizuDialog::InsertMergeField, this);
  form->Initialize(parameters);
  // Stored only once it is initialised. The close handler is set after the move because it works
  // on the member, which must own the form by the time it closes.
  FInsertMergeFieldForm = std::move(form);
  FInsertMergeFieldForm->SetOnClose(
      [this](TCloseAction& AAction) { ModelessFormClosed(FInsertMergeFieldForm, AAction); });
  FInsertMergeFieldForm->Show();
}

// The form is freed after its close handler returns, not inside it.
void TdxCustomDiveDizuControl::ModelessFormClosed(std::unique_ptr<IdxDiveDizuDialogForm>& AForm,
                                                  TCloseAction& AAction) {
  // Other close actions, such as caNone, leave the form open and still owned by its member.
  if (AAction != TCloseAction::caHide && AAction != TCloseAction::caFree) return;
  AAction = TCloseAction::caFree;
  // Releasing empties the member at once, so a request that arrives before the queued deletion
  // builds a new form and does not show the closing one. From here the queued call owns the form.
  IdxDiveDizuDialogForm* form = AForm.release();
  form->OnClose = nullptr;
  // A queued call runs from the event loop, once the current handler has returned. Its context is
  // the application object, because Qt drops a queued call whose context object is destroyed
  // first.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [form] { delete form; }, Qt::QueuedConnection);
}

// ---- rulers ----

void TdxCustomDiveDizuControl::SetHorizontalRuler(std::unique_ptr<TdxCustomDiveDizuRulerControl> AValue) {
  // Assigning deletes the former ruler; null just removes it. In Qt setParent hides a widget, so
  // the new ruler appears only when UpdateHorizontalRulerCore makes it visible. The layout is
  // redone because the ruler changes the space left for the view.
  FHorizontalRuler = std::move(AValue);
  if (FHorizontalRuler) FHorizontalRuler->setParent(this);
  OnResizeCore(false);
}

void TdxCustomDiveDizuControl::SetVerticalRuler(std::unique_ptr<TdxCustomDiveDizuRulerControl> AValue) {
  FVerticalRuler = std::move(AValue);
  if (FVerticalRuler) FVerticalRuler->setParent(this);
  OnResizeCore(false);
}

// Without an active view the default counts as false, so an Auto ruler is hidden, while one set to
// Visible stays visible.
bool TdxCustomDiveDizuControl::CalculateHorizontalRulerVisibility() {
  TzaDiveDizuView* view = InnerControl()->GetActiveView();
  return IsRulerVisible(GetOptions()->GetHorizontalRuler()->Visibility(),
                        view && view->GetShowHorizontalRulerByDefault());
}

bool TdxCustomDiveDizuControl::CalculateVerticalRulerVisibility() {
  TzaDiveDizuView* view = InnerControl()->GetActiveView();
  return IsRulerVisible(GetOptions()->GetVerticalRuler()->Visibility(), view && view->GetShowVerticalRulerByDefault());
}

// A missing or hidden ruler counts as 0 pixels, which gives an empty strip and lets the view use
// that space.
int32_t TdxCustomDiveDizuControl::CalculateHorizontalRulerHeight() {
  return FHorizontalRuler && CalculateHorizontalRulerVisibility() ? FHorizontalRuler->GetRulerHeightInPixels() : 0;
}

int32_t TdxCustomDiveDizuControl::CalculateVerticalRulerWidth() {
  return FVerticalRuler && CalculateVerticalRulerVisibility() ? FVerticalRuler->GetRulerWidthInPixels() : 0;
}

// Both strips are measured before either moves, so they overlap in the top-left corner.
void TdxCustomDiveDizuControl::PerformRulersResize() {
  // Takes the sizes from the visibility rules and stores both strips for CalculateViewBounds. For
  // a client area of 800 by 600 at 0,0 with a ruler height of 25 and width of 30, the horizontal
  // strip is 800 by 25 and the vertical one 30 by 600, sharing a 30 by 25 corner.
  const int32_t height = CalculateHorizontalRulerHeight();
  const int32_t width = CalculateVerticalRulerWidth();
  const TdxRect& client = GetClientRectangle();
  FHorizontalRulerBounds = TdxRect::CreateSize(client.Left, client.Top, client.Width(), height);
  FVerticalRulerBounds = TdxRect::CreateSize(client.Left, client.Top, width, client.Bottom - client.Top);
  // The bounds are stored even for a ruler that does not exist; only the widget move needs the
  // null test.
  const auto place = [](TdxCustomDiveDizuRulerControl* ARuler, const TdxRect& ABounds) {
    if (ARuler) ARuler->setGeometry(ABounds.Left, ABounds.Top, ABounds.Width(), ABounds.Bottom - ABounds.Top);
  };
  place(FHorizontalRuler.get(), FHorizontalRulerBounds);
  place(FVerticalRuler.get(), FVerticalRulerBounds);
}

// The document's refresh after each key leaves the child windows out: the rulers repaint
// themselves when their drawing changed, the scroll bars when their values did. The rulers
// come after the paint, which lays out the pages shown, the caret's among them.
void TdxCustomDiveDizuControl::RepaintDocument() {
  // Starts with the whole widget and cuts out each visible child. Only direct children count,
  // since a deeper child's geometry is relative to another parent. Child windows such as dialogs
  // are skipped because their geometry is in screen coordinates and would cut a wrong hole.
  QRegion area(rect());
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible() && !child->isWindow()) area -= child->geometry();
  // repaint paints before it returns, whereas update would only schedule it. The ruler check below
  // depends on this, as it needs the layout made during painting.
  repaint(area);
  for (TdxCustomDiveDizuRulerControl* ruler : {FHorizontalRuler.get(), FVerticalRuler.get()})
    if (ruler && ruler->isVisible()) ruler->UpdateIfDrawingChanged();
}

// The view starts below the horizontal ruler and right of the vertical one.
TdxRect TdxCustomDiveDizuControl::CalculateViewBounds(const TdxRect& AClientBounds) {
  // Reads the strips stored by PerformRulersResize, so that must run first after a size or
  // visibility change. Only the top and left edges move: with strips 25 high and 30 wide,
  // 0,0,800,600 becomes 30,25,800,600 before the base class does its part.
  TdxRect bounds = AClientBounds;
  bounds.Top += FHorizontalRulerBounds.Bottom - FHorizontalRulerBounds.Top;
  bounds.Left += FVerticalRulerBounds.Width();
  return TzaDiveDizuControlBase::CalculateViewBounds(bounds);
}

// Updates both rulers without asking CanUpdate; UpdateRulers is the variant that asks each ruler
// first.
void TdxCustomDiveDizuControl::UpdateRulersCore() {
  UpdateHorizontalRulerCore();
  UpdateVerticalRulerCore();
}

void TdxCustomDiveDizuControl::UpdateHorizontalRulerCore() {
  if (!FHorizontalRuler) return;
  const bool visible = CalculateHorizontalRulerVisibility();
  // Visibility is worked out afresh on each update, so a changed option or view takes effect here.
  // A hidden ruler is not reset; that happens in the update that shows it again.
  FHorizontalRuler->setVisible(visible);
  if (visible) FHorizontalRuler->Reset();
}

void TdxCustomDiveDizuControl::UpdateVerticalRulerCore() {
  if (!FVerticalRuler) return;
  const bool visible = CalculateVerticalRulerVisibility();
  FVerticalRuler->setVisible(visible);
  if (visible) FVerticalRuler->Reset();
}

void TdxCustomDiveDizuControl::UpdateRulers() {
  // Each ruler is asked separately, so one that cannot update now does not hold up the other.
  if (FHorizontalRuler && FHorizontalRuler->CanUpdate()) UpdateHorizontalRulerCore();
  if (FVerticalRuler && FVerticalRuler->CanUpdate()) UpdateVerticalRulerCore();
}

void TdxCustomDiveDizuControl::OnLookAndFeelChanged() {
  if (FHorizontalRuler) FHorizontalRuler->OnLookAndFeelChanged();
  if (FVerticalRuler) FVerticalRuler->OnLookAndFeelChanged();
}

// ---- context menu and hints ----

void TdxCustomDiveDizuControl::SetPopupMenu(QMenu* AValue) {
  // The menu is remembered here and passed on only if the built-in menu already exists; otherwise
  // GetContentPopupMenu passes it when it builds that menu. Both steps are needed for either order
  // of calls. The destructor does not delete the assigned menu.
  FPopupMenu = AValue;
  if (FContentPopupMenu) FContentPopupMenu->SetControlPopupMenu(AValue);
}

TzaDiveDizuContentPopupMenu& TdxCustomDiveDizuControl::GetContentPopupMenu() {
  // Built on first use, so a control whose menu is never opened does not create one.
  if (!FContentPopupMenu) {
    FContentPopupMenu = std::make_unique<TzaDiveDizuContentPopupMenu>(this);
    FContentPopupMenu->SetControlPopupMenu(FPopupMenu);
  }
  return *FContentPopupMenu;
}

namespace {

// The mouse controller's say on a right click: a click outside the selection moves the
// caret there first, so that the menu is about the word under the mouse; false when a
// busy mouse state refuses the menu.
bool MouseControllerAllowsPopup(TdxCustomDiveDizuControl& AControl, const TdxPoint& APoint) {
  // Without an inner control or a mouse controller there is no one to ask, and the answer is no
  // menu.
  TzaDiveDizuCustomMouseController* controller =
      AControl.InnerControl() ? AControl.InnerControl()->GetMouseController() : nullptr;
  if (!controller) return false;
  try {
    return controller->DoContextPopup(
        TdxMouseEventArgs(TdxMouseButtons{TdxMouseButton::mbRight}, TShiftState{}, APoint));
  } catch (const std::exception& AError) {
    // The error is shown and ends here, because Qt does not support exceptions passing out of an
    // event handler. The menu then stays closed.
    AControl.ShowErrorMessage(ExceptionMessage(AError));
    return false;
  }
}

}  // namespace

// An assigned menu shows its items inside the built-in one even where the options allow no menu.
void TdxCustomDiveDizuControl::contextMenuEvent(QContextMenuEvent* AEvent) {
  FHintHelper->CancelHint();
  // An accepted event is not passed on to the parent widget, even when the next line decides
  // against a menu.
  AEvent->accept();
  if (!FPopupMenu && !GetOptions()->GetBehavior()->ShowPopupMenuAllowed()) return;
  const TdxPoint point{AEvent->pos().x(), AEvent->pos().y()};
  // Only a mouse click goes through the controller. A menu opened from the keyboard leaves the
  // caret and selection as they are and uses the position in the event.
  if (AEvent->reason() == QContextMenuEvent::Mouse && !MouseControllerAllowsPopup(*this, point)) return;
  GetContentPopupMenu().Popup(point);
}

void TdxCustomDiveDizuControl::mouseMoveEvent(QMouseEvent* AEvent) {
  // The base class handles the move first, so the hint helper looks at the state the move has
  // produced. It gets whole-pixel coordinates relative to this widget.
  TzaDiveDizuControlBase::mouseMoveEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  FHintHelper->MouseMove(position.x(), position.y());
}

void TdxCustomDiveDizuControl::leaveEvent(QEvent* AEvent) {
  // No further move events come once the mouse has left, so a pending or visible hint has to be
  // cancelled here.
  FHintHelper->CancelHint();
  TzaDiveDizuControlBase::leaveEvent(AEvent);
}
