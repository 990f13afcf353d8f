/*
 * Builds, clears and tears down the document model, and links its stories, sections, selection,
 * options and history. Construction adds the services, then Initialize creates an empty document
 * with one paragraph and one section and switches to normal history and selection. Edits run
 * inside updates: reports go to the deferred changes, and closing the outermost update turns these
 * into run splits, paragraph resets and events. One story is active at a time, and the selection
 * stands in it. FSelection is a typed view of the selection the base holds, and is null while that
 * is of another kind.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"
#include "foundation/zaDiveDizu.Utils.UriProviderService.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Fields.Calculation.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.History.Section.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.ServiceInstallers.h"
#include "platform/Platform.UIThreadSync.h"

#include <algorithm>

namespace {

using A = TdxDocumentModelChangeAction;

// Document-wide properties belong to no particular run, so a change to them is said to affect the
// story from its first run to its last.
void AnswerWholeStory(TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
  E.SetStart(0);
  E.SetEnd(TdxDocumentModel::AllRunsEnd);
}

void Raise(const TdxDocumentModelEvent& AEvent, void* ASender) {
  if (!AEvent.Empty()) AEvent.Invoke(ASender, TdxEventArgs());
}

}  // namespace

// ---- TdxSafeDocumentModelEditor ----

void TdxSafeDocumentModelEditor::InsertSectionCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible) {
  // One transaction takes in both the new paragraph and the section, so a single undo removes them
  // together. The paragraph must come first, as the section item refers to it by index.
  TdxHistoryTransaction transaction(FDocumentModel.History());
  FDocumentModel.GetPieceTable()->InsertSectionParagraphCore(AParagraphIndex, ALogPosition, AForceVisible);
  PerformInsertSectionCore(AParagraphIndex);
}

void TdxSafeDocumentModelEditor::PerformInsertSectionCore(int32_t AParagraphIndex) {
  auto item = std::make_unique<TdxSectionInsertedHistoryItem>(FDocumentModel);
  // The index has to be set before the item is handed over, since adding it also executes it. The
  // history owns it from then on.
  item->FParagraphIndex = AParagraphIndex;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
}

// ---- construction and destruction ----

TdxDocumentModel::TdxDocumentModel() : TdxDocumentModel(TdxDocumentModelDpi::DpiX(), TdxDocumentModelDpi::DpiY()) {}

// The constructor it delegates to has finished when the body runs, so if Initialize throws, the
// destructor still runs and must cope with members not yet created.
TdxDocumentModel::TdxDocumentModel(float ADpiX, float ADpiY) : TdxDocumentModel(ADpiX, ADpiY, TInitializeLater()) {
  Initialize();
}

// Adds the services but leaves the model without content; whoever uses this form must call
// Initialize before working with the document.
TdxDocumentModel::TdxDocumentModel(float ADpiX, float ADpiY, TInitializeLater) : TdxSimpleDocumentModel(ADpiX, ADpiY) {
  AddServices();
}

TdxDocumentModel::~TdxDocumentModel() {
  // What the editing commands queued for this document must not outlive it.
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
  BeforeDestruction();
  // The search and the internal API go first, while the stories and positions they refer to still
  // exist.
  FSearchContext.reset();
  FSearchParameters.reset();
  FInternalAPI.reset();
  // Undo items point into the stories freed here.
  DisposeHistory();
  // Handlers are removed while the option objects still exist, as the events live in them.
  UnsubscribeOptionsEvents();
  UnsubscribeDocumentPropertiesEvents();
  FTableCellStyles.reset();
  FTableStyles.reset();
  FDefaultTableProperties.reset();
  FDefaultTableRowProperties.reset();
  FDefaultTableCellProperties.reset();
  FEncryptionProperties.reset();
  FDocumentProperties.reset();
  FProtectionProperties.reset();
  FHtmlSettings.reset();
  FEndNotes.Clear();
  FFootNotes.Clear();
  FHeaders.Clear();
  FFooters.Clear();
  // Sections hold property objects of the caches the base frees first.
  if (Sections()) Sections()->Clear();
  // This run was built on a paragraph of the main story, so it goes while that story is still
  // there.
  FLineNumberRun.reset();
  // Only the pointer is dropped: the selection object belongs to the base class.
  FSelection = nullptr;
  FSpellCheckerOptions.reset();
  FPrintingOptions.reset();
  FFieldOptions.reset();
  FCopyPasteOptions.reset();
  FEditingOptions.reset();
  FMailMergeOptions.reset();
  FTableOptions.reset();
  FLayoutOptions.reset();
  FBookmarkOptions.reset();
  FRangePermissionOptions.reset();
  FDocumentImportOptions.reset();
  FDocumentExportOptions.reset();
  FDocumentSaveOptions.reset();
  FBehaviorOptions.reset();
  FSearchOptions.reset();
  FAuthenticationOptions.reset();
  FAutoCorrectOptions.reset();
}

void TdxDocumentModel::AddServices() {
  AddService<IdxUriStreamService>(std::make_shared<TdxUriStreamService>());
  AddService<IdxUriProviderService>(std::make_shared<TdxUriProviderService>());
  // Holds a reference to this model, so the service must not be used after the model is gone.
  AddService<IzaDiveDizuProgressIndicationService>(std::make_shared<TzaDiveDizuProgressIndicationService>(*this));
  // Automatic hyphenation finds no breaks here: the service stands on the empty hyphenator.
  AddService<IdxHyphenationService>(std::make_shared<TdxHyphenationService>(std::make_unique<TdxEmptyHyphenator>()));
  // A model that supplies no calculator goes without this service, and those who look it up must
  // allow for that.
  if (auto calculator = CreateFieldCalculatorService()) AddService<IdxFieldCalculatorService>(std::move(calculator));
  AddService<TdxDocumentFontTable>(std::make_shared<TdxDocumentFontTable>());
  InstallDocumentModelServices(*this);
}

void TdxDocumentModel::Initialize() {
  TdxSimpleDocumentModel::Initialize();
  // The first content is built before events are subscribed and before the internal API and the
  // search context exist, so code reached from here must accept null for both.
  ClearDocument();
  SubscribeDocumentObjectsEvents();
  SubscribeOptionsEvents();
  // History becomes normal after the initial content is in place, so the empty document is not
  // itself something to undo.
  SwitchToNormalHistory(true);
  SwitchToNormalSelection();
  FInternalAPI = CreateInternalAPI();
  FSearchParameters = std::make_unique<TdxSearchParameters>();
  FSearchContext = CreateSearchContext();
}

void TdxDocumentModel::CreateOptions() {
  TdxSimpleDocumentModel::CreateOptions();
  using O = TzaDiveDizuNotificationOptions;
  // Only creates the objects. SubscribeOptionsEvents needs FLayoutOptions and FTableOptions to
  // exist, so it has to run later.
  FEditingOptions = O::Create<TzaDiveDizuEditingOptions>();
  FCopyPasteOptions = O::Create<TdxCopyPasteOptions>();
  FFieldOptions = O::Create<TdxFieldOptions>();
  FMailMergeOptions = O::Create<TzaDiveDizuMailMergeOptions>();
  FDocumentSaveOptions = O::Create<TdxDocumentSaveOptions>();
  FLayoutOptions = O::Create<TzaDiveDizuLayoutOptions>();
  FDocumentImportOptions = O::Create<TzaDiveDizuDocumentImportOptions>();
  FDocumentExportOptions = O::Create<TzaDiveDizuDocumentExportOptions>();
  FBookmarkOptions = O::Create<TdxBookmarkOptions>();
  FRangePermissionOptions = O::Create<TdxRangePermissionOptions>();
  FSearchOptions = O::Create<TdxDocumentSearchOptions>();
  FAuthenticationOptions = O::Create<TdxAuthenticationOptions>();
  FTableOptions = O::Create<TdxTableOptions>();
  FAutoCorrectOptions = O::Create<TdxAutoCorrectOptions>();
  FBehaviorOptions = O::Create<TzaDiveDizuBehaviorOptions>();
  FPrintingOptions = O::Create<TdxPrintingOptions>();
  FSpellCheckerOptions = O::Create<TdxSpellCheckerOptions>();
}

void TdxDocumentModel::SubscribeOptionsEvents() {
  TdxSimpleDocumentModel::SubscribeOptionsEvents();
  // The tokens are kept because removal identifies a handler by them. The lambdas hold this
  // model's pointer and must be removed before it goes.
  FLayoutOptionsToken = FLayoutOptions->Changed().Add(
      [this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
        OnLayoutOptionsChanged(AArgs);
      });
  FTableOptionsToken = FTableOptions->Changed().Add(
      [this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
        OnTableOptionsChanged(AArgs);
      });
}

void TdxDocumentModel::UnsubscribeOptionsEvents() {
  // The null tests allow a call from the destructor of a model whose options were not created.
  if (FLayoutOptions) FLayoutOptions->Changed().Remove(FLayoutOptionsToken);
  if (FTableOptions) FTableOptions->Changed().Remove(FTableOptionsToken);
}

void TdxDocumentModel::OnLayoutOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  const TzaDiveDizuOptionsActions& actions = AArgs.Actions();
  // Other layout options do not change how tables are placed, so they cause no new layout here.
  if (!actions.Contains(TzaDiveDizuOptionsAction::AllowTablesToExtendIntoMargins) &&
      !actions.Contains(TzaDiveDizuOptionsAction::MatchHorizontalTableIndentsToTextEdge))
    return;
  InUpdate(*this, [this] {
    // Both options affect tables throughout the document, hence a reset of all primary layout from
    // run 0 on.
    ReportOnMainStory({A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout,
                       A::ResetCaretInputPositionFormatting, A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler},
                      0);
  });
}

void TdxDocumentModel::OnTableOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  // Grid lines take the same path as hidden text: a change in what is shown, not in the content.
  if (AArgs.Actions().Contains(TzaDiveDizuOptionsAction::GridLines)) OnShowHiddenTextOptionsChanged();
}

void TdxDocumentModel::CreateDocumentObjects() {
  TdxSimpleDocumentModel::CreateDocumentObjects();
  // The main story has just been created by the base call, so it can become the active one; -1
  // means no active section.
  FActivePieceTable = GetMainPart();
  FActiveSectionIndex = -1;
  FNumberingLists = std::make_unique<TdxNumberingListCollection>();
  FAbstractNumberingLists = std::make_unique<TdxAbstractNumberingListCollection>();
  // The providers hand out list identifiers and are reset whenever the lists are cleared.
  FAbstractNumberingListIdProvider = std::make_unique<TdxAbstractNumberingListIdProvider>(this);
  FNumberingListIdProvider = std::make_unique<TdxNumberingListIdProvider>(this);
}

std::unique_ptr<TdxCustomPieceTable> TdxDocumentModel::CreatePieceTable(TdxContentTypeBase* AContentType) {
  // Code here and elsewhere casts stories to TdxPieceTable without a check, so an override must
  // return that class or one derived from it.
  return TdxCustomPieceTable::Create<TdxPieceTable>(this, AContentType);
}

std::unique_ptr<TdxDocumentHistory> TdxDocumentModel::CreateDocumentHistory() {
  // The capability is read when the history is created. Changing it later does not turn an
  // existing history into the other kind.
  if (GetDocumentCapabilities()->UndoAllowed()) return std::make_unique<TzaDiveDizuDocumentHistory>(this);
  return std::make_unique<TdxDisabledHistory>(this);
}

// ---- clearing ----

void TdxDocumentModel::BeginClearDocument() {
  TdxSimpleDocumentModel::BeginClearDocument();
  // The property objects are replaced during clearing, so their handlers come off first;
  // EndClearDocument subscribes to the new ones.
  UnsubscribeDocumentPropertiesEvents();
}

void TdxDocumentModel::ClearDocumentContent() {
  // Must come before the headers and notes are cleared, otherwise the active story and the
  // selection could point into a freed one.
  ResetActivePieceTable();
  // Undo items point into the stories that go here.
  if (History()) History()->Clear();
  FHeaders.Clear();
  FFooters.Clear();
  FFootNotes.Clear();
  FEndNotes.Clear();
  FAbstractNumberingListIdProvider->Reset();
  FNumberingListIdProvider->Reset();
  // Lists refer to abstract lists, so they are emptied before them.
  FNumberingLists->Clear();
  FAbstractNumberingLists->Clear();
  // Drops the remembered story along with its anchor, as that story may be about to vanish.
  FLastInsertedFloatingObjectAnchorRunInfo.Reset(nullptr);
  TdxSimpleDocumentModel::ClearDocumentContent();
}

TdxLastInsertedFloatingObjectAnchorRunInfo& TdxDocumentModel::GetLastInsertedFloatingObjectAnchorRunInfo(
    TdxPieceTable* APieceTable) {
  // Information is kept for one story at a time. Asking for another story discards what was known
  // of the previous one, so going back and forth between two stories starts afresh each time.
  if (FLastInsertedFloatingObjectAnchorRunInfo.PieceTable() != APieceTable)
    FLastInsertedFloatingObjectAnchorRunInfo.Reset(APieceTable);
  return FLastInsertedFloatingObjectAnchorRunInfo;
}

void TdxDocumentModel::ClearDocumentStyles() {
  TdxSimpleDocumentModel::ClearDocumentStyles();
  // The collections are replaced, not emptied, so pointers to earlier styles or collections are
  // invalid afterwards.
  FNumberingListStyles = std::make_unique<TdxNumberingListStyleCollection>(this);
  FTableStyles = std::make_unique<TdxTableStyleCollection>(this, true);
  FTableCellStyles = std::make_unique<TdxTableCellStyleCollection>(this, true);
}

void TdxDocumentModel::ClearDocumentDefaultPropertiesCore() {
  TdxSimpleDocumentModel::ClearDocumentDefaultPropertiesCore();
  TdxPieceTable* main = GetPieceTable();
  // Attached to the main story, which therefore has to exist at this point and to outlive them.
  FDefaultTableProperties = std::make_unique<TdxTableProperties>(main);
  FDefaultTableRowProperties = std::make_unique<TdxTableRowProperties>(main);
  FDefaultTableCellProperties = std::make_unique<TdxTableCellProperties>(main, *this);
}

void TdxDocumentModel::InitializeDefaultProperties() {
  TdxSimpleDocumentModel::InitializeDefaultProperties();
  // Needs the objects from ClearDocumentDefaultPropertiesCore, so it has to run after that step.
  FDefaultTableProperties->SetIndexInitial(1);
  FDefaultTableRowProperties->SetIndexInitial(1);
  FDefaultTableCellProperties->SetIndexInitial(1);
}

void TdxDocumentModel::ClearDocumentProperties() {
  // New objects bring default values but no event handlers; those are attached at the end of
  // clearing.
  FEncryptionProperties = std::make_unique<TdxDocumentEncryptionProperties>(this);
  FDocumentProperties = std::make_unique<TdxDocumentProperties>(*this);
  FProtectionProperties = std::make_unique<TdxDocumentProtectionProperties>(this);
  FExtendedDocumentProperties.FPages = 0;
  FHtmlSettings = std::make_unique<TdxWebSettings>();
  // The table stays registered as a service and is just emptied. A model without one is accepted.
  if (TdxDocumentFontTable* fonts = FindDocumentFontTable(*this)) fonts->Clear();
}

void TdxDocumentModel::EndClearDocument() {
  // The order is fixed: a section needs a paragraph to cover, and the line number run is built on
  // the first paragraph.
  UnsafeEditor().InsertFirstParagraph(*GetPieceTable());
  UnsafeEditor().InsertFirstSection();
  RecreateLineNumberRun();
  TdxSimpleDocumentModel::EndClearDocument();
  // Comes last, so that filling in the fresh document raises no property events to this model.
  SubscribeDocumentPropertiesEvents();
}

void TdxDocumentModel::SubscribeDocumentPropertiesEvents() {
  // Expects newly made property objects: running this twice on the same ones would add the
  // handlers twice.
  FDocumentProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
  FDocumentProperties->SetOnPageBackgroundChanged(
      [this](void*, TdxEventArgs*) { Raise(FOnPageBackgroundChanged, this); });
  FProtectionProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
}

void TdxDocumentModel::UnsubscribeDocumentPropertiesEvents() {
  // On the first clearing no property objects exist yet, so both may be null.
  if (FDocumentProperties) {
    FDocumentProperties->OnObtainAffectedRange().Clear();
    FDocumentProperties->SetOnPageBackgroundChanged(nullptr);
  }
  if (FProtectionProperties) FProtectionProperties->OnObtainAffectedRange().Clear();
}

void TdxDocumentModel::RecreateLineNumberRun() {
  // Replaces the run outright, because the old one may refer to a paragraph that is gone.
  FLineNumberRun = std::make_unique<TdxLineNumberCommonRun>(GetPieceTable()->GetParagraphs()->First(), 0, 1);
  // A document without this style gives a negative index, which is raised to 0, the first
  // character style.
  FLineNumberRun->SetCharacterStyleIndexCore(std::max(GetCharacterStyles()->GetStyleIndexByName(u"Line Number"), 0));
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxDocumentModel::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  // The item is tied to the part the cell properties belong to, so undo reports the change in the
  // right story.
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetDocumentModelPart(), AProperties);
}

// ---- stories ----

std::vector<TdxCustomPieceTable*> TdxDocumentModel::GetPieceTables(bool AIncludeUnreferenced) const {
  std::vector<TdxCustomPieceTable*> result;
  // The main story comes first, followed by those of the sections in document order, then
  // footnotes and endnotes. The flag decides whether stories that nothing refers to are listed as
  // well.
  GetPieceTable()->AddPieceTables(result, AIncludeUnreferenced);
  for (int32_t i = 0; i < GetSections()->GetCount(); ++i)
    GetSections()->GetItem(i)->AddPieceTables(result, AIncludeUnreferenced);
  FFootNotes.GetPieceTables(result, AIncludeUnreferenced);
  FEndNotes.GetPieceTables(result, AIncludeUnreferenced);
  return result;
}

bool TdxDocumentModel::GetIsEmpty() const {
  // One empty main story is not enough: a second section or a header or footer with content makes
  // the document not empty.
  return GetPieceTable()->GetIsEmpty() && GetSections()->GetCount() == 1 &&
         !GetSections()->First()->GetHasNonEmptyHeadersOrFooters();
}

TdxSection* TdxDocumentModel::GetActiveSection() const {
  // Holding an index means that a section inserted or removed before this one shifts what it
  // refers to; -1 stands for no section.
  return FActiveSectionIndex < 0 ? nullptr : GetSections()->GetItem(FActiveSectionIndex);
}

TdxSection* TdxDocumentModel::GetActiveSectionBySelectionEnd() const {
  // A header can be shared by several sections, so its text position cannot tell which one is
  // meant; the section remembered at activation is used.
  if (FSelection && FSelection->PieceTable()->ContentType()->GetIsHeaderFooter()) return GetActiveSection();
  // Without a normal selection the search is made from position 0.
  const int32_t end = FSelection ? FSelection->GetEnd() : 0;
  const int32_t index = FindSectionIndex(end);
  // The index found may be that of a near section, so the position is compared with the section
  // itself. Null is returned if it lies outside.
  if (index < 0 || TdxSectionAndLogPositionComparable(end).CompareTo(*GetSections()->GetItem(index)) != 0)
    return nullptr;
  return GetSections()->GetItem(index);
}

bool TdxDocumentModel::ShowsStory(const TdxSection& ASection, const TdxCustomPieceTable* APieceTable) const {
  // A header or footer can be used by more than one section, so the question is put to the given
  // section and not to the story.
  const std::vector<TdxContentTypeBase*> stories = ASection.GetHeadersFooters();
  return std::any_of(stories.begin(), stories.end(),
                     [&](const TdxContentTypeBase* AStory) { return AStory->PieceTable() == APieceTable; });
}

void TdxDocumentModel::SetActivePieceTableCore(TdxCustomPieceTable* APieceTable, TdxSection* ASection) {
  // Both checks come before the first assignment, so a refused call leaves the active story and
  // selection as they were. The main story takes no section, while a header or footer needs one
  // that shows it.
  if (APieceTable == GetMainPart() && ASection) TzaDiveDizuExceptions::ThrowArgumentException(u"section", ASection);
  if (APieceTable != GetMainPart() && APieceTable->ContentType()->GetIsHeaderFooter() &&
      (!ASection || !ShowsStory(*ASection, APieceTable)))
    TzaDiveDizuExceptions::ThrowArgumentException(u"pieceTable", static_cast<TdxPieceTable*>(APieceTable));
  FActivePieceTable = APieceTable;
  // Looks the section up to turn the pointer into an index. One that is not in the collection
  // leaves -1.
  FActiveSectionIndex = -1;
  for (int32_t i = 0; ASection && i < GetSections()->GetCount(); ++i)
    if (GetSections()->GetItem(i) == ASection) FActiveSectionIndex = i;
  // The old selection belongs to the previous story, so a new one is made in the story just
  // activated.
  SwitchToNormalSelection();
}

void TdxDocumentModel::SetActivePieceTable(TdxCustomPieceTable* APieceTable, TdxSection* ASection) {
  // The update gives the report below a collection to go to; outside one it would be dropped.
  InUpdate(*this, [&] {
    SetActivePieceTableCore(APieceTable, ASection);
    ReportOnMainStory({A::Redraw, A::ResetSecondaryLayout, A::ResetCaretInputPositionFormatting,
                       A::RaiseSelectionChanged, A::ValidateSelectionInterval, A::ActivePieceTableChanged,
                       A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler},
                      0);
  });
}

void TdxDocumentModel::ResetActivePieceTable() {
  // If the main story is already active, nothing happens and the present selection is kept.
  if (FActivePieceTable == GetMainPart()) return;
  FActivePieceTable = GetMainPart();
  FActiveSectionIndex = -1;
  SwitchToNormalSelection();
}

void TdxDocumentModel::ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                                              TdxSectionPropertyModifierBase& AModifier) {
  // Arguments are checked before the transaction opens, so a bad call leaves no trace in history.
  if (ALogPositionStart < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPositionStart", ALogPositionStart);
  if (ALength <= 0) TzaDiveDizuExceptions::ThrowArgumentException(u"length", ALength);
  TdxHistoryTransaction transaction(History());
  // With sections covering positions 0 to 5 and 6 to 20, start 0 and length 10 touch 0 to 9 and so
  // change both, each as a whole. A negative first index is raised to 0, while a negative last one
  // leaves the loop without a pass.
  const int32_t first = std::max(FindSectionIndex(ALogPositionStart), 0);
  const int32_t last = FindSectionIndex(ALogPositionStart + ALength - 1);
  for (int32_t i = first; i <= last; ++i) AModifier.ModifySection(*GetSections()->GetItem(i), i);
}

// ---- the selection ----

void TdxDocumentModel::SwitchToNormalSelection() {
  // Stands in the active story, so FActivePieceTable has to be set before this is called.
  SwitchToSelectionCore(std::make_unique<TdxSelection>(FActivePieceTable));
}

void TdxDocumentModel::SwitchToSelectionCore(std::unique_ptr<TdxSimpleSelection> ANewSelection) {
  TdxSimpleDocumentModel::SwitchToSelectionCore(std::move(ANewSelection));
  // Refreshed right after the base swaps the object, since the old pointer is no longer valid. The
  // cast yields null for a selection of another class, which is why many methods test FSelection.
  FSelection = dynamic_cast<TdxSelection*>(Selection());
  // The recorded setting belonged to the old selection and would otherwise show up as a change.
  if (TdxDocumentModelDeferredChanges* changes = GetDeferredChanges()) changes->ResetSelectionChanged();
}

std::u16string TdxDocumentModel::GetSelectionText() const {
  if (!FSelection || FSelection->GetLength() == 0) return {};
  const auto& pieceTable = static_cast<const TdxPieceTable&>(*FSelection->PieceTable());
  const TdxRunInfo& interval = FSelection->GetInterval();
  // The normalized ends put the lower position first, so a selection dragged backwards gives its
  // text in reading order. Hidden runs are left out.
  return pieceTable.GetFilteredPlainText(interval.GetNormalizedStart(), interval.GetNormalizedEnd(), [&](int32_t ARun) {
    return pieceTable.VisibleTextFilter()->IsRunVisible(ARun);
  });
}

bool TdxDocumentModel::IsTextSelectedOnly() const {
  // No selection counts as text only, as nothing in it speaks against that.
  if (!FSelection) return true;
  const auto& pieceTable = static_cast<const TdxPieceTable&>(*FSelection->PieceTable());
  const TdxRunInfo& interval = FSelection->GetInterval();
  // Hidden runs do not matter. One visible run of another class, such as a picture, makes the
  // answer false.
  for (int32_t i = interval.GetNormalizedStart().RunIndex(); i <= interval.GetNormalizedEnd().RunIndex(); ++i)
    if (pieceTable.VisibleTextFilter()->IsRunVisible(i) &&
        !dynamic_cast<const TdxTextRun*>(pieceTable.GetRuns()->GetItem(i)))
      return false;
  return true;
}

bool TdxDocumentModel::IsCursorInParagraph(const TdxSimpleParagraph& AParagraph) const {
  // A log position means something within its own story, so the stories are compared before the
  // positions.
  if (!FSelection || FSelection->PieceTable() != AParagraph.PieceTable()) return false;
  // A caret is a single selection item without length; several items or a selected stretch are not
  // a cursor.
  if (FSelection->GetItemCount() != 1 || FSelection->GetLength() != 0) return false;
  const int32_t start = FSelection->GetStart();
  // The end position is included: for a paragraph from 10 to 14 a caret at 14 is inside, while 15
  // belongs to the next one.
  return AParagraph.GetLogPosition() <= start && start <= AParagraph.GetEndLogPosition();
}

// ---- change reports ----

void TdxDocumentModel::ApplyChanges(TdxCustomPieceTable* APieceTable, TdxDocumentModelChangeType AChangeType,
                                    int32_t AStartRunIndex, int32_t AEndRunIndex) {
  // Layout, events and rulers are chosen by the change type alone, so a new kind of change needs a
  // row in that table.
  ApplyChangesCore(APieceTable, TdxDocumentModelChangeActionsCalculator::CalculateChangeActions(AChangeType),
                   AStartRunIndex, AEndRunIndex);
}

// A report outside an update has no collection to go to.
void TdxDocumentModel::ApplyChangesCore(TdxCustomPieceTable* APieceTable, const TdxDocumentModelChangeActions& AActions,
                                        int32_t AStartRunIndex, int32_t AEndRunIndex) {
  TdxDocumentModelDeferredChanges* changes = GetDeferredChanges();
  // Empty action sets stop here too, and do not put the story on the list of changed ones.
  if (AActions.Empty() || !changes) return;
  changes->ApplyChanges(APieceTable, AActions, AStartRunIndex, AEndRunIndex);
}

void TdxDocumentModel::ReportOnMainStory(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex) {
  // Covers the main story from AStartRunIndex to its end, whichever story is active.
  GetPieceTable()->ApplyChangesCore(AActions, AStartRunIndex, AllRunsEnd);
}

void TdxDocumentModel::InvalidateDocumentLayout() {
  InUpdate(*this, [this] {
    // Asks for all primary layout to be redone, so paragraphs of all stories are reset when the
    // update closes.
    GetActivePieceTableCore()->ApplyChangesCore(
        {A::Redraw, A::ResetAllPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
         A::ResetCaretInputPositionFormatting, A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler},
        0, AllRunsEnd);
  });
}

void TdxDocumentModel::InvalidateDocumentLayoutFrom(int32_t ARunIndex) {
  InUpdate(*this, [&] {
    // Asks for ResetPrimaryLayout instead, so the closing step resets the main story from the
    // change range on and leaves paragraphs before it alone.
    GetActivePieceTableCore()->ApplyChangesCore(
        {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
         A::ResetCaretInputPositionFormatting, A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler},
        ARunIndex, AllRunsEnd);
  });
}

void TdxDocumentModel::ResetParagraphs() {
  // Stories that nothing refers to are included, so that one brought back later holds no outdated
  // layout.
  for (TdxCustomPieceTable* pieceTable : GetPieceTables(true)) pieceTable->ResetParagraphs();
}

void TdxDocumentModel::ResetDocumentFormattingCaches(TdxResetFormattingCacheType AResetFormattingCacheType) {
  TdxSimpleDocumentModel::ResetDocumentFormattingCaches(AResetFormattingCacheType);
  // Each kind skips the styles of the other: Character leaves paragraph styles alone, Paragraph
  // leaves character styles alone, and another value resets both.
  if (AResetFormattingCacheType != TdxResetFormattingCacheType::Character)
    GetParagraphStyles()->ResetCachedIndices(AResetFormattingCacheType);
  if (AResetFormattingCacheType != TdxResetFormattingCacheType::Paragraph)
    GetCharacterStyles()->ResetCachedIndices(AResetFormattingCacheType);
  // This run belongs to no story's run list, so it has to be reset separately.
  if (FLineNumberRun) FLineNumberRun->ResetCachedIndicesCore();
}

void TdxDocumentModel::OnLayoutUnitChanged() {
  TdxSimpleDocumentModel::OnLayoutUnitChanged();
  // Cached fonts are measured in layout units, so a new unit makes them wrong. They are dropped
  // before the paragraphs are reset.
  if (FLineNumberRun) FLineNumberRun->ResetFontCacheIndex();
  for (TdxCustomPieceTable* pieceTable : GetPieceTables(true))
    static_cast<TdxPieceTable*>(pieceTable)->ClearFontCacheIndices();
  ResetParagraphs();
}

void TdxDocumentModel::ForceSyntaxHighlight() {
  InUpdate(*this, [this] {
    TdxDocumentModelDeferredChanges& changes = *GetDeferredChanges();
    TdxDocumentModelChangeActions actions{A::ForceSyntaxHighlight};
    // Highlighting changes runs in the current transaction, which would pass for an edit when the
    // update closes. The suppress flag prevents that, but is left out if a real content change has
    // already been recorded.
    if (!changes.ChangeActions().Contains(A::RaiseContentChanged))
      actions.Include(A::SuppressRaiseContentChangedCalculationByCurrentTransactionChanges);
    changes.IncludeChangeActions(actions);
  });
}

void TdxDocumentModel::BeginFieldsUpdate() {
  // Edits by the field update should be handled like normal ones; charset splits, for instance,
  // are not noted in set-content mode.
  if (TdxDocumentModelDeferredChanges* changes = GetDeferredChanges()) changes->SetIsSetContentMode(false);
  // While this is set, paragraph and field notifications do not reach the internal API.
  FSuppressFieldsChangeNotification = true;
}

void TdxDocumentModel::EndFieldsUpdate() {
  FSuppressFieldsChangeNotification = false;
  // Turns the mode on without looking at its earlier state, so the pair suits a caller already in
  // set-content mode, as EndSetContent is.
  if (TdxDocumentModelDeferredChanges* changes = GetDeferredChanges()) changes->SetIsSetContentMode(true);
}

void TdxDocumentModel::RaiseHyperlinkInfoInserted(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex) {
  // The test avoids building arguments nobody would read.
  if (!FOnHyperlinkInfoInserted.Empty())
    FOnHyperlinkInfoInserted.Invoke(this, TdxHyperlinkInfoEventArgs(APieceTable, AFieldIndex));
}

void TdxDocumentModel::RaiseHyperlinkInfoDeleted(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex) {
  // The index is the field's place in the story passed along, so a subscriber needs both.
  if (!FOnHyperlinkInfoDeleted.Empty())
    FOnHyperlinkInfoDeleted.Invoke(this, TdxHyperlinkInfoEventArgs(APieceTable, AFieldIndex));
}

void TdxDocumentModel::OnSectionInserted(int32_t ASectionIndex) {
  if (!FOnSectionInserted.Empty()) FOnSectionInserted.Invoke(this, TdxSectionEventArgs(ASectionIndex));
}

void TdxDocumentModel::OnSectionRemoved(int32_t ASectionIndex) {
  if (!FOnSectionRemoved.Empty()) FOnSectionRemoved.Invoke(this, TdxSectionEventArgs(ASectionIndex));
}

// ---- structure notifications ----

TdxDocumentModel::TdxStructureListeners TdxDocumentModel::GetStructureListeners(
    TdxStructureNotificationKind AKind) const {
  // Null while fields are being updated, and null before Initialize has created the API. Entries
  // in the returned list may therefore be null.
  TdxCustomInternalAPI* fieldsListener = FSuppressFieldsChangeNotification ? nullptr : FInternalAPI.get();
  switch (AKind) {
    case TdxStructureNotificationKind::Paragraph:
      return {GetDeferredChanges(), fieldsListener, FSelection, FSearchContext.get()};
    case TdxStructureNotificationKind::Run:
      // Run changes reach the internal API even during a field update, unlike paragraph and field
      // ones.
      return {GetDeferredChanges(), FInternalAPI.get(), FSelection, FSearchContext.get()};
    case TdxStructureNotificationKind::Field:
      return {fieldsListener};
    case TdxStructureNotificationKind::MultipleRunSplit:
      return {FSelection};
  }
  // An unknown kind has no listeners.
  return {};
}

// ---- history events ----

void TdxDocumentModel::OnHistoryOperationCompleted() {
  // The inner event goes out at once even during an update, while the public one waits.
  Raise(FOnInnerContentChanged, this);
  // Inside an update the event is recorded and raised when it closes, so many operations lead to
  // one notice. The run range of -1 has no effect, because the action asks for no layout.
  if (GetIsUpdateLockedOrOverlapped())
    GetActivePieceTableCore()->ApplyChangesCore({A::RaiseContentChanged}, -1, -1);
  else
    Raise(FOnContentChanged, this);
}

void TdxDocumentModel::OnHistoryModifiedChanged() {
  // Follows the same rule as content changes: recorded during an update, raised directly
  // otherwise.
  if (GetIsUpdateLockedOrOverlapped())
    GetActivePieceTableCore()->ApplyChangesCore({A::RaiseModifiedChanged}, -1, -1);
  else
    Raise(FOnModifiedChanged, this);
}

// ---- batch update ----

void TdxDocumentModel::OnFirstBeginUpdate() {
  // Subscribers hear of the update before the base class starts its own work for it.
  Raise(FOnBeginDocumentUpdate, this);
  TdxSimpleDocumentModel::OnFirstBeginUpdate();
}

void TdxDocumentModel::OnBeginUpdate() {
  TdxSimpleDocumentModel::OnBeginUpdate();
  // The selection's update count follows the model's, so its notices are held back as long as the
  // model's are.
  if (Selection()) Selection()->BeginUpdate();
}

void TdxDocumentModel::OnEndUpdate() {
  TdxSimpleDocumentModel::OnEndUpdate();
  // Must match each OnBeginUpdate, or the selection stays locked.
  if (Selection()) Selection()->EndUpdate();
}

void TdxDocumentModel::OnCancelUpdate() {
  // Order is reversed compared with OnEndUpdate: the selection is cancelled before the base drops
  // the update.
  if (Selection()) Selection()->CancelUpdate();
  TdxSimpleDocumentModel::OnCancelUpdate();
}

void TdxDocumentModel::RaiseDocumentUpdateEvent(const TdxDocumentModelEvent& AEvent,
                                                TdxDocumentModelDeferredChanges& AChanges) {
  // The arguments hold a pointer to the deferred changes, which are deleted when the update has
  // closed, so a handler must not keep it.
  if (!AEvent.Empty()) AEvent.Invoke(this, TdxDocumentUpdateCompleteEventArgs(&AChanges));
}

void TdxDocumentModel::PerformTextRunSplits(const TdxDocumentModelDeferredChanges& AChanges) {
  // Handles the runs noted by ApplyChanges, story by story.
  for (const auto& [pieceTable, runIndices] : AChanges.RunIndicesForSplit())
    static_cast<TdxPieceTable*>(pieceTable)->PerformTextRunSplit(*runIndices);
}

void TdxDocumentModel::PerformAutoCorrect() {
  const std::shared_ptr<IdxAutoCorrectService> service = GetService<IdxAutoCorrectService>();
  // Autocorrect is optional: without the service, or without a usable correction, the text stays
  // as it is.
  if (!service) return;
  const std::unique_ptr<TdxAutoCorrectInfo> info = service->CalculateAutoCorrectInfo();
  if (info && !info->IsNull()) service->ApplyAutoCorrectInfo(*info);
}

void TdxDocumentModel::ResetParagraphsOnLastEndUpdate(const TdxDocumentModelDeferredChanges& AChanges) {
  const TdxDocumentModelChangeActions actions = AChanges.ChangeActions();
  // Three levels: all stories, a range, or nothing. This widest one makes the range pointless,
  // hence the early return.
  if (actions.Contains(A::ResetAllPrimaryLayout)) {
    ResetParagraphs();
    return;
  }
  if (!actions.Contains(A::ResetPrimaryLayout) && !actions.Contains(A::ResetSecondaryLayout)) return;
  // In the main story the paragraphs between the two recorded positions are reset; other changed
  // stories have no range of their own and are reset entirely.
  GetPieceTable()->ResetParagraphs(AChanges.ChangeStart().ParagraphIndex(), AChanges.ChangeEnd().ParagraphIndex());
  for (TdxCustomPieceTable* pieceTable : AChanges.AdditionalChangedPieceTables())
    pieceTable->ResetParagraphs(0, AllRunsEnd);
}

void TdxDocumentModel::OnLastEndUpdateCore() {
  TdxDocumentModelDeferredChanges& changes = *GetDeferredChanges();
  // Splits come first, while the transaction is still open, so they are undone together with the
  // edits that made them necessary.
  PerformTextRunSplits(changes);
  // Looks at the transaction before it is closed below. Changes in it ask for the content event,
  // unless ForceSyntaxHighlight has marked them as highlighting.
  if (History()->HasChangesInCurrentTransaction() &&
      !changes.ChangeActions().Contains(A::SuppressRaiseContentChangedCalculationByCurrentTransactionChanges))
    changes.IncludeChangeActions({A::RaiseContentChanged});
  // Handlers of this event run with the transaction still open, so their edits join it, and
  // actions they add are seen by the checks that follow.
  RaiseDocumentUpdateEvent(FOnBeforeEndDocumentUpdate, changes);
  History()->EndTransaction();
  // Runs after the transaction has ended and before the paragraph reset, so layout is refreshed
  // for corrected text too.
  if (changes.ChangeActions().Contains(A::ApplyAutoCorrect)) PerformAutoCorrect();
  ResetParagraphsOnLastEndUpdate(changes);
  // Paragraphs have been reset by now, so subscribers to the end events do not meet outdated
  // layout.
  RaiseDocumentUpdateEvent(FOnEndDocumentUpdate, changes);
  RaiseDocumentUpdateEvent(FOnAfterEndDocumentUpdate, changes);
  if (FSelection && !changes.SuppressClearOutdatedSelectionItems()) FSelection->ClearOutdatedItems();
  // Last, because the local reference and the arguments passed to handlers refer to the object
  // deleted here.
  DeleteDeferredChanges();
}
