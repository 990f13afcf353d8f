/*
 * Joins a document model to its views, commands and forms so that tests can drive them without a
 * dialog opening. ActivateView picks a view from a repository built on first use, and that view
 * then serves the caret, rendering and coordinate calls. Procedures posted from other threads wait
 * in a locked queue until the test drains it. Commands are made from a table of registered classes
 * keyed by id. The form methods funnel into ShowForm, which records the request, so a test plays
 * the user by reading the arguments and calling the kept callback.
 */
#include "view/support/TestDiveDizuControl.h"

#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Selection.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"
#include "platform/Platform.Exceptions.h"
#include "view/zaDiveDizu.View.Draft.h"
#include "view/zaDiveDizu.View.PrintLayout.h"
#include "view/zaDiveDizu.View.Simple.h"

#include <type_traits>

namespace velmo::test {

namespace {

// A copy of what copies, else its address.
template <class T>
std::any Keep(const T& AValue) {
  // The branch is chosen at compile time, so a type without a copy constructor still compiles
  // here. In that case the std::any holds a const T* to the caller's own object, since references
  // are passed all the way down, and it may be read only while that object lives.
  if constexpr (std::is_copy_constructible_v<T>)
    return AValue;
  else
    return &AValue;
}

// One element per argument, in argument order. ShowEditStyleForm, for example, yields the style
// pointer at index 0 and the paragraph index, as int32_t, at index 1. Reading an element back
// needs the exact stored type.
template <class... TArgs>
std::vector<std::any> KeepAll(const TArgs&... AArgs) {
  return {Keep(AArgs)...};
}

// An empty callback becomes an empty std::any, so has_value() tells whether the caller passed one.
// Without the test, the result would hold a callback that cannot be called.
template <class TCallback>
std::any KeepCallback(const TCallback& ACallback) {
  return ACallback ? std::any(ACallback) : std::any();
}

}  // namespace

TTestDiveDizuControl::TTestDiveDizuControl() : TTestDiveDizuControl(std::make_unique<TdxDocumentModel>()) {}

// ADocumentModel must not be null, as it is dereferenced while the members are being built.
// Members initialise in the order the class declares them, not in the order listed here, so the
// model has to be declared before the server and the measurer, and the server before the options.
TTestDiveDizuControl::TTestDiveDizuControl(std::unique_ptr<TdxDocumentModel> ADocumentModel)
    : FDocumentModel(std::move(ADocumentModel)),
      FDocumentServer(std::make_shared<TTestDocumentServer>(*FDocumentModel)),
      FOptions(TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlOptionsBase>(FDocumentServer)),
      FMeasurer(std::make_unique<TdxGdiBoxMeasurer>(FDocumentModel.get(), FGraphics)),
      FFontSizes(TdxPredefinedFontSizeCollection::Create()) {
  FMeasurer->SetPieceTable(FDocumentModel->GetPieceTable());
}

TTestDiveDizuControl::~TTestDiveDizuControl() = default;

// ---- views ----

void TzaDiveDizuViewRepository::CreateViews() {
  // These three are the views that Views() can offer by type, each bound to the repository's
  // control. This is the method's one definition in the program, so linking a second one would
  // clash.
  AddView(TzaDiveDizuView::Create<TdxSimpleView>(DiveDizuControl()));
  AddView(TzaDiveDizuView::Create<TdxDraftView>(DiveDizuControl()));
  AddView(TzaDiveDizuView::Create<TdxPrintLayoutView>(DiveDizuControl()));
}

// Built on the first call and reused afterwards, so a control that is never asked for its views
// does not build the repository. The check takes no lock, so the first call must not race with
// another thread.
TzaDiveDizuViewRepository& TTestDiveDizuControl::Views() {
  if (!FViews) FViews = TzaDiveDizuCustomViewRepository::Create<TzaDiveDizuViewRepository>(*this);
  return *FViews;
}

// Switches the control to the view of AType. Asking for the view that is already active is allowed
// and takes it through Deactivate and Activate again.
TzaDiveDizuView& TTestDiveDizuControl::ActivateView(TzaDiveDizuViewType AType, const TdxRect& ABounds) {
  TzaDiveDizuView* view = Views().GetViewByType(AType);
  // Checked before anything changes, so a type with no view leaves the current view active and its
  // background painter in place.
  if (!view) TzaDiveDizuExceptions::ThrowInternalException();
  if (FActiveView) FActiveView->Deactivate();
  FBackgroundPainter = view->CreateBackgroundPainter();
  // The view and its type are set before Activate, so that calls coming back into the control
  // during activation, such as EnsureCaretVisible, reach the new view and not the deactivated one.
  FActiveView = view;
  FActiveViewType = AType;
  view->Activate(ABounds);
  return *view;
}

float TTestDiveDizuControl::GetDpiX() { return FDocumentModel->ScreenDpiX(); }

float TTestDiveDizuControl::GetDpiY() { return FDocumentModel->ScreenDpiY(); }

TdxRect TTestDiveDizuControl::GetPixelPhysicalBounds(TdxPageViewInfo* APageViewInfo, const TdxRect& ALogicalBounds) {
  // Without a page or an active view there is nothing to map, and the result is a default
  // rectangle.
  if (!APageViewInfo || !FActiveView) return {};
  const TdxRect physical = FActiveView->CreatePhysicalRectangle(*APageViewInfo, ALogicalBounds);
  const TdxRect view = FActiveView->GetBounds();
  // CreatePhysicalRectangle is taken as relative to the view, so the view's corner is added. With
  // a physical rectangle of 100,50,300,150 and a view starting at 20,10 this gives 120,60,320,160.
  // The shift comes before the conversion because both rectangles are still in layout units.
  const TdxRect onControl{physical.Left + view.Left, physical.Top + view.Top, physical.Right + view.Left,
                          physical.Bottom + view.Top};
  return FActiveView->GetLayoutUnitConverter().LayoutUnitsToPixels(onControl, GetDpiX(), GetDpiY());
}

bool TTestDiveDizuControl::GetModified() { return FDocumentModel->GetModified(); }

void TTestDiveDizuControl::SetModified(bool AValue) { FDocumentModel->SetModified(AValue); }

// Fixed, so neither the document nor the settings of the machine can change it.
TzaDiveDizuDocumentUnit TTestDiveDizuControl::GetUIUnit() { return TzaDiveDizuDocumentUnit::Inch; }

// ---- the user-interface queue ----

void TTestDiveDizuControl::UpdateUIFromBackgroundThread(std::function<void()> AProc) {
  // Callable from any thread: it only stores the procedure, which runs later on the thread that
  // calls DrainUIQueue.
  const std::lock_guard<std::mutex> lock(FQueueLock);
  FQueue.push_back(std::move(AProc));
}

// Counts what is still waiting. A batch that DrainUIQueue has already taken out is not included,
// even while its procedures are running.
size_t TTestDiveDizuControl::QueuedProcedureCount() {
  const std::lock_guard<std::mutex> lock(FQueueLock);
  return FQueue.size();
}

void TTestDiveDizuControl::DrainUIQueue() {
  // Repeats until a pass finds the queue empty, so procedures queued by other procedures run too.
  // With A and B waiting and A queuing C, the first pass runs A and B, the second runs C and the
  // third returns. A procedure that queues itself every time would keep this loop going for ever.
  for (;;) {
    std::vector<std::function<void()>> batch;
    {
      // The lock covers only the swap. A procedure may call UpdateUIFromBackgroundThread, which
      // takes the same non-recursive mutex and would deadlock if it were still held. If a
      // procedure throws, the rest of its batch is dropped, since it has already left the queue.
      const std::lock_guard<std::mutex> lock(FQueueLock);
      batch.swap(FQueue);
    }
    if (batch.empty()) return;
    for (const auto& proc : batch) proc();
  }
}

// ---- the command table ----

std::unique_ptr<TdxControlCommand> TTestDiveDizuControl::CreateCommand(TzaDiveDizuCommandId ACommandId) {
  // Id 0 means no command. It gives null, as does an id that nobody registered, so callers have to
  // check the result.
  if (ACommandId == static_cast<TzaDiveDizuCommandId>(0)) return nullptr;
  const auto found = FCommands.find(ACommandId);
  return found == FCommands.end() ? nullptr : found->second->Create(this);
}

// A later registration for the same id replaces the earlier one. Only the address is stored, so
// the class object must stay alive until it is unregistered or replaced.
void TTestDiveDizuControl::RegisterCommand(const TdxControlCommandClass& ACommandClass) {
  FCommands[ACommandClass.Id()] = &ACommandClass;
}

void TTestDiveDizuControl::UnregisterCommand(const TdxControlCommandClass& ACommandClass) {
  const auto found = FCommands.find(ACommandClass.Id());
  // Removes the entry only while it still belongs to this class. If A and then B registered the
  // same id, unregistering A leaves B in place.
  if (found != FCommands.end() && found->second == &ACommandClass) FCommands.erase(found);
}

// ---- the view's parts ----

std::unique_ptr<TzaDiveDizuViewVerticalScrollController> TTestDiveDizuControl::CreateDiveDizuViewVerticalScrollController(
    TzaDiveDizuView* AView) {
  return TdxOfficeScrollControllerBase::Create<TdxWinFormsDiveDizuViewVerticalScrollController>(*AView);
}

std::unique_ptr<TzaDiveDizuViewHorizontalScrollController>
TTestDiveDizuControl::CreateDiveDizuViewHorizontalScrollController(TzaDiveDizuView* AView) {
  return TdxOfficeScrollControllerBase::Create<TdxWinFormsDiveDizuViewHorizontalScrollController>(*AView);
}

// As the editing control does: through the active view, the ensure-caret-visible commands.
void TTestDiveDizuControl::EnsureCaretVisible(bool ACheckCaretVisibility) {
  // Counted before the view is looked at, so requests made with no active view show up as well.
  ++EnsureCaretVisibleCount;
  // The leading :: is needed: inside this method the plain name finds the member, which takes one
  // argument, and the call would not compile.
  if (FActiveView) ::EnsureCaretVisible(*this, ACheckCaretVisibility);
}

// As the editing control does: the scroll bar's line step runs the scroll command.
void TTestDiveDizuControl::ScrollVerticallyByPhysicalOffset(int32_t AOffset) {
  TdxScrollVerticallyByPhysicalOffsetCommand::ScrollLineUpDown(*this, AOffset);
}

// Begin and End each look up the active view at the time of the call, so the view must not be
// switched between them; otherwise the old view misses its End and the new one gets an End without
// a Begin.
void TTestDiveDizuControl::BeginDocumentRendering() {
  if (FActiveView) FActiveView->BeginDocumentRendering();
}

void TTestDiveDizuControl::EndDocumentRendering() {
  if (FActiveView) FActiveView->EndDocumentRendering();
}

// ---- what later parts build ----
// Whoever calls these needs the complete type of the result, so by then the type
// exists and this control makes one; until then a call is a fault of the test.

std::unique_ptr<IdxPlatformSpecificScrollBarAdapter> TTestDiveDizuControl::CreatePlatformSpecificScrollBarAdapter() {
  return std::make_unique<TdxWinFormsScrollBarAdapter>();
}

std::unique_ptr<TdxCopySelectionManager> TTestDiveDizuControl::CreateCopySelectionManager() {
  return std::make_unique<TdxCopySelectionManager>(this);
}

// The mouse states ask for the pointer on every move.
std::unique_ptr<TdxMouseCursorCalculator> TTestDiveDizuControl::CreateMouseCursorCalculator() {
  // The calculator is built on a reference to the view, so a missing view has to raise here, where
  // the rendering calls above simply do nothing.
  if (!FActiveView) throw EPlatformAbstractError();
  return std::make_unique<TdxMouseCursorCalculator>(*FActiveView, CreateMouseCursorSelectionRulesFactory(*this));
}

void TTestDiveDizuControl::DoSearchComplete(TdxSearchCompleteEventArgs& AArgs) {
  // The handler gets the caller's own argument object, so what it changes there is visible to the
  // search code afterwards.
  if (FOnSearchComplete) FOnSearchComplete(this, AArgs);
}

// ---- forms ----

void TTestDiveDizuControl::ShowForm(TFormRequest ARequest) {
  // The request is stored first and the handler then gets the stored record, so a handler can
  // inspect it, or run its callback, while the code that asked for the form is still on the stack.
  // With no handler the request just waits in FormRequests, and its callback is not called from
  // here.
  FormRequests.push_back(std::move(ARequest));
  if (OnFormShowing) OnFormShowing(FormRequests.back());
}

void TTestDiveDizuControl::ShowBookmarkForm() { ShowForm({TTestForm::Bookmark, {}, {}}); }

void TTestDiveDizuControl::ShowSearchForm() { ShowForm({TTestForm::Search, {}, {}}); }

void TTestDiveDizuControl::ShowReplaceForm() { ShowForm({TTestForm::Replace, {}, {}}); }

void TTestDiveDizuControl::ShowNumberingListForm(const std::vector<TdxParagraph*>& AParagraphs,
                                                 const TdxShowNumberingListFormCallback& ACallback,
                                                 TdxFormCallbackData ACallbackData) {
  // The vector of paragraphs is kept as a single argument, not one per paragraph. The copy holds
  // pointers, so the paragraphs themselves must still exist when a test follows them.
  ShowForm({TTestForm::NumberingList, KeepAll(AParagraphs), KeepCallback(ACallback), ACallbackData});
}

// The two overloads record different form kinds, and the style pointer is stored under its own
// type, so a test must read it as the type that matches the kind.
void TTestDiveDizuControl::ShowEditStyleForm(TdxParagraphStyle* AParagraphStyle, int32_t AParagraphIndex,
                                             const TdxShowEditStyleFormCallback& ACallback) {
  ShowForm({TTestForm::EditParagraphStyle, KeepAll(AParagraphStyle, AParagraphIndex), KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowEditStyleForm(TdxCharacterStyle* ACharacterStyle, int32_t AParagraphIndex,
                                             const TdxShowEditStyleFormCallback& ACallback) {
  ShowForm({TTestForm::EditCharacterStyle, KeepAll(ACharacterStyle, AParagraphIndex), KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowTableStyleForm(TdxTableStyle* ASourceStyle) {
  ShowForm({TTestForm::TableStyle, KeepAll(ASourceStyle), {}});
}

void TTestDiveDizuControl::ShowParagraphForm(const TdxMergedParagraphProperties& AParagraphProperties,
                                             const TdxShowParagraphFormCallback& ACallback,
                                             TdxFormCallbackData ACallbackData) {
  // The address is stored here rather than a copy, as const TdxMergedParagraphProperties*. It is
  // valid only while the caller's object lives, so the usual time to read it is inside
  // OnFormShowing.
  ShowForm({TTestForm::Paragraph, {&AParagraphProperties}, KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowFontForm(const TdxMergedCharacterProperties& ACharacterProperties,
                                        const TdxShowFontFormCallback& ACallback, TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::Font, {&ACharacterProperties}, KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowTabsForm(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth,
                                        const TdxShowTabsFormCallback& ACallback, TdxFormCallbackData ACallbackData) {
  // Mixed storage: the tab information by address, with the lifetime limit that brings, and the
  // default width by value.
  ShowForm({TTestForm::Tabs, {&ATabInfo, ADefaultTabWidth}, KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowHyperlinkForm(const TdxHyperlinkInfo& AHyperlinkInfo, const TdxRunInfo& ARunInfo,
                                             const TdxString& ATitle, const TdxShowHyperlinkFormCallback& ACallback) {
  // The first two arguments are addresses of the caller's objects, while the title is a copy and
  // stays readable after the caller returns.
  ShowForm({TTestForm::Hyperlink, {&AHyperlinkInfo, &ARunInfo, ATitle}, KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowSymbolForm(const TdxSymbolProperties& ASymbolProperties,
                                          const TdxShowSymbolFormCallback& ACallback,
                                          TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::Symbol, KeepAll(ASymbolProperties), KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowInsertMergeFieldForm() { ShowForm({TTestForm::InsertMergeField, {}, {}}); }

void TTestDiveDizuControl::ShowInsertTableForm(const TdxCreateTableParameters& AParameters,
                                               const TdxShowInsertTableFormCallback& ACallback,
                                               TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::InsertTable, KeepAll(AParameters), KeepCallback(ACallback), ACallbackData});
}

// Inserting and deleting cells share their parameter and callback types, so only the form kind in
// the record tells the two requests apart.
void TTestDiveDizuControl::ShowInsertTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                                    const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                                    TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::InsertTableCells, KeepAll(ACellsParameters), KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowDeleteTableCellsForm(const TdxTableCellsParameters& ACellsParameters,
                                                    const TdxShowInsertDeleteTableCellsFormCallback& ACallback,
                                                    TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::DeleteTableCells, KeepAll(ACellsParameters), KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowSplitTableCellsForm(const TdxSplitTableCellsParameters& AParameters,
                                                   const TdxShowSplitTableCellsFormCallback& ACallback,
                                                   TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::SplitTableCells, KeepAll(AParameters), KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowRangeEditingPermissionsForm() {
  ShowForm({TTestForm::RangeEditingPermissions, {}, {}});
}

// The three password forms record the same shape: the password passed in as argument 0, then the
// callback. Nothing is compared here; the test supplies the answer by calling the callback.
void TTestDiveDizuControl::ShowDocumentEncryptQueryNewPasswordForm(const TdxString& APassword,
                                                                   const TdxPasswordFormCallback& ACallback) {
  ShowForm({TTestForm::DocumentEncryptQueryNewPassword, KeepAll(APassword), KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowDocumentProtectionQueryNewPasswordForm(const TdxString& APassword,
                                                                      const TdxPasswordFormCallback& ACallback) {
  ShowForm({TTestForm::DocumentProtectionQueryNewPassword, KeepAll(APassword), KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowDocumentProtectionQueryPasswordForm(const TdxString& APassword,
                                                                   const TdxPasswordFormCallback& ACallback) {
  ShowForm({TTestForm::DocumentProtectionQueryPassword, KeepAll(APassword), KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowLineNumberingForm(const TdxLineNumberingInfo& ALineNumberingInfo,
                                                 const TdxShowLineNumberingFormCallback& ACallback,
                                                 TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::LineNumbering, {&ALineNumberingInfo}, KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowPageSetupForm(const TdxPageSetupInfo& APageSetupInfo,
                                             const TdxShowPageSetupFormCallback& ACallback,
                                             TdxFormCallbackData ACallbackData,
                                             TdxPageSetupFormInitialTabPage AInitialTabPage) {
  // Argument 0 is the address of the caller's setup and argument 1 the requested tab page, held by
  // value.
  ShowForm({TTestForm::PageSetup, {&APageSetupInfo, AInitialTabPage}, KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowColumnsSetupForm(const TdxColumnsInfoUI& AColumnsInfo,
                                                const TdxShowColumnsSetupFormCallback& ACallback,
                                                TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::ColumnsSetup, {&AColumnsInfo}, KeepCallback(ACallback), ACallbackData});
}

void TTestDiveDizuControl::ShowTablePropertiesForm(TdxSelectedCellsCollection* ASelectedCells) {
  // The pointer itself is what is kept, so a null selection still fills the element; a test has to
  // look at the pointer, not at has_value(). The callback slot stays empty because this form has
  // none.
  ShowForm({TTestForm::TableProperties, KeepAll(ASelectedCells), {}});
}

void TTestDiveDizuControl::ShowFloatingInlineObjectLayoutOptionsForm(
    const TdxFloatingInlineObjectParameters& AParameters,
    const TdxShowFloatingInlineObjectLayoutOptionsFormCallback& ACallback, TdxFormCallbackData ACallbackData) {
  ShowForm({TTestForm::FloatingInlineObjectLayoutOptions, KeepAll(AParameters), KeepCallback(ACallback),
            ACallbackData});
}

void TTestDiveDizuControl::ShowTableOptionsForm(TdxTable* ATable, TdxVCLControl* AOwner) {
  // Table first, owner second, both as plain pointers that the record does not own.
  ShowForm({TTestForm::TableOptions, KeepAll(ATable, AOwner), {}});
}

void TTestDiveDizuControl::ShowMergeDatabaseRecordsForm(const TdxMergeRecordsParameters& AMergeRecordsParameters,
                                                        const TdxShowMergeDatabaseRecordsFormCallback& ACallback) {
  ShowForm({TTestForm::MergeDatabaseRecords, KeepAll(AMergeRecordsParameters), KeepCallback(ACallback)});
}

void TTestDiveDizuControl::ShowTOCForm(TdxField* ATocField) { ShowForm({TTestForm::TOC, KeepAll(ATocField), {}}); }

}  // namespace velmo::test
