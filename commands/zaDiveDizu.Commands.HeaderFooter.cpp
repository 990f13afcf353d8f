/*
 * Runs the commands that open, create, leave, link and step between page headers and footers, and
 * the two settings that decide which pages share one. Most begin by updating the caret's layout to
 * page area level and reading page and section from it, then settle on a target and activate its
 * piece table through TdxMakeHeaderFooterActiveCommand. A missing target is first created by an
 * insert command. Stepping goes through calculators that walk the laid out pages and describe the
 * result as an info object. Page pointers must be used up before the model changes, because the
 * layout may be rebuilt.
 */
#include "commands/zaDiveDizu.Commands.HeaderFooter.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

namespace {

// The cast from the content type is valid only behind the GetIsHeaderFooter test, so any other
// piece table, the main one included, yields null. Callers use that null as the test for not being
// in a header or footer.
TdxSectionHeaderFooterBase* HeaderFooterOf(const TdxPieceTable& APieceTable) {
  return APieceTable.GetIsHeaderFooter() ? static_cast<TdxSectionHeaderFooterBase*>(APieceTable.ContentType())
                                         : nullptr;
}

// Null passes through, so a header or footer that has not been created yet can be handed on as a
// null piece table, which TdxMakeHeaderFooterActiveCommand then ignores.
TdxPieceTable* PieceTableOf(const TdxSectionHeaderFooterBase* AHeaderFooter) {
  return AHeaderFooter ? static_cast<TdxPieceTable*>(AHeaderFooter->PieceTable()) : nullptr;
}

// Parity comes from the page ordinal and not from the zero-based page index used elsewhere here:
// ordinal 4 gives 4 % 2 == 0 and is even, ordinal 5 is not.
bool IsEvenPage(const TdxPage& APage) { return APage.PageOrdinal() % 2 == 0; }

bool InPrintLayoutHeaderFooter(const TzaDiveDizuCommand& ACommand) {
  return ACommand.GetActivePieceTable()->GetIsHeaderFooter() &&
         ACommand.GetActiveViewType() == TzaDiveDizuViewType::PrintLayout;
}

// The state's enabled flag is read at the moment of the call and passed along, so a SetEnabled
// that should count has to come before this.
void ApplyHeadersFootersRestriction(TzaDiveDizuCommand& ACommand, IdxCommandUIState* AState) {
  ACommand.ApplyCommandRestrictionOnEditableControl(
      AState, ACommand.GetDocumentModel()->GetDocumentCapabilities()->HeadersFooters(), AState->GetEnabled());
}

// The one-argument constructor leaves the choice of piece table to the command, which is then
// asked for it. The null section goes with the main text, just as in the link toggle, where a
// section is passed only for a header or footer.
void ActivateMainPieceTable(IzaDiveDizuControl* AControl) {
  TdxChangeActivePieceTableCommand command(AControl);
  command.ActivatePieceTable(command.NewActivePieceTable(), nullptr);
}

// The kind's own parts: the page area, the section a page belongs to and the story list.
template <class T>
struct THeaderFooterKind;

template <>
struct THeaderFooterKind<TdxSectionHeader> {
  static TdxPageArea* Area(const TdxPage& APage) { return APage.Header(); }
  // One page can hold the end of one section and the start of another. The header at its top then
  // belongs to the first of them.
  static TdxSection* SectionOf(const TdxPage& APage) { return APage.FirstSection(); }
  static bool IsKindOf(const TdxPieceTable& APieceTable) { return APieceTable.GetIsHeader(); }
};

template <>
struct THeaderFooterKind<TdxSectionFooter> {
  static TdxPageArea* Area(const TdxPage& APage) { return APage.Footer(); }
  // The footer stands at the bottom, so it goes with the last section on the page. On a page where
  // section 1 ends and section 2 starts, the header is section 1's and the footer section 2's;
  // swapping these calls would edit the wrong section.
  static TdxSection* SectionOf(const TdxPage& APage) { return APage.LastSection(); }
  static bool IsKindOf(const TdxPieceTable& APieceTable) { return APieceTable.GetIsFooter(); }
};

}  // namespace

// ---- infos ----

std::unique_ptr<TdxNextHeaderFooterInfo> TdxNextHeaderFooterInfo::CreateNoJump() {
  // An info with no header or footer, page or section filled in. Callers must ask GetCanGo or
  // GetCanGoOrCreate before they touch the page.
  return std::make_unique<TdxNextHeaderFooterInfo>();
}

// The header or footer must not be null, since its type is read here. The info keeps plain
// pointers and owns none of the three objects.
std::unique_ptr<TdxNextHeaderFooterInfo> TdxNextHeaderFooterInfo::CreateJumpToExisting(
    TdxSectionHeaderFooterBase* AHeaderFooter, TdxPage* APage, TdxSection* ASection) {
  auto result = std::make_unique<TdxNextHeaderFooterInfo>();
  result->FHeaderFooter = AHeaderFooter;
  result->FPage = APage;
  result->FSection = ASection;
  result->FType = AHeaderFooter->Type();
  return result;
}

// FHeaderFooter stays unset, which sets this apart from a jump to an existing one. The type and
// page are what CreateNewHeaderFooter later needs to create the object.
std::unique_ptr<TdxNextHeaderFooterInfo> TdxNextHeaderFooterInfo::CreateJumpToNonExisting(
    TdxPage* APage, TdxSection* ASection, TzaDiveDizuHeaderFooterType AType) {
  auto result = std::make_unique<TdxNextHeaderFooterInfo>();
  result->FPage = APage;
  result->FSection = ASection;
  result->FType = AType;
  return result;
}

// ---- the framework ----

void TdxMakeHeaderFooterActiveCommand::ExecuteCore() {
  // The provider is asked now and not at construction. That lets this command be queued behind an
  // insert command whose piece table does not exist until it has run; if there is still none,
  // nothing is activated.
  TdxPieceTable* pieceTable = FPieceTableProvider->GetPieceTable();
  if (!pieceTable) return;
  TdxChangeActivePieceTableCommand command(DiveDizuControl(), pieceTable, FPieceTableProvider->GetSection(),
                                           FPieceTableProvider->GetPreferredPageIndex());
  command.Execute();
}

const TdxDocumentLayoutPosition& TdxHeaderFooterRelatedMultiCommandBase::CaretLayoutPosition() const {
  return GetActiveView()->CaretPosition().LayoutPosition();
}

// Call this before reading Page or PageArea from CaretLayoutPosition, and stop when it returns
// false: the position is then not valid down to the page area.
bool TdxHeaderFooterRelatedMultiCommandBase::UpdateLayoutPositionToPageArea() {
  GetActiveView()->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::PageArea);
  return CaretLayoutPosition().IsValid(TdxDocumentLayoutDetailsLevel::PageArea);
}

void TdxHeaderFooterRelatedMultiCommandBase::GoToExistingHeaderFooter(
    const TdxPieceTableProviderReference& APieceTableProvider) {
  TdxMakeHeaderFooterActiveCommand command(DiveDizuControl(), APieceTableProvider);
  command.Execute();
}

// Wraps a known target in an explicit provider, so that both overloads end in the same activation
// command.
void TdxHeaderFooterRelatedMultiCommandBase::GoToExistingHeaderFooter(TdxSectionHeaderFooterBase* AHeaderFooter,
                                                                      int32_t APreferredPageIndex,
                                                                      TdxSection* ASection) {
  GoToExistingHeaderFooter(
      std::make_shared<TdxExplicitPieceTableProvider>(PieceTableOf(AHeaderFooter), APreferredPageIndex, ASection));
}

// The page counts as first when the page before it begins with a different section. If section B
// starts halfway down the page with index 3, that page still begins with section A, so for B the
// first page is index 4. Index 0 has no predecessor and must be answered before the lookup of
// index - 1. The position has to be valid at page area level.
bool TdxHeaderFooterRelatedMultiCommandBase::IsFirstSectionPage(const TdxDocumentLayoutPosition& ALayoutPosition) const {
  const int32_t index = ALayoutPosition.Page()->PageIndex();
  if (index == 0) return true;
  const TdxPage& previous = *GetActiveView()->DocumentLayout().Pages().GetItem(index - 1);
  return previous.FirstSection() != ALayoutPosition.PageArea()->Section();
}

void TdxHeaderFooterRelatedMultiCommandBase::UpdateUIState(IdxCommandUIState* AState) {
  UpdateUIStateCore(AState);
  UpdateUIStateViaService(AState);
}

void TdxHeaderFooterRelatedMultiCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  ApplyHeadersFootersRestriction(*this, AState);
  ApplyDocumentProtectionToSelectedSections(AState);
  // The SetEnabled below overwrites the flag instead of narrowing it, so without this return a
  // command switched off by the restrictions above would be switched on again.
  if (!AState->GetEnabled()) return;
  // The two flags must agree: a command that answers true for the main piece table only is enabled
  // there and nowhere else, and one that answers false is enabled only outside the main text.
  AState->SetEnabled(GetActivePieceTable()->GetIsMain() == GetCanExecuteOnlyInMainPieceTable() &&
                     GetActiveViewType() == TzaDiveDizuViewType::PrintLayout);
}

// Only ever switches the command off, so it can follow the other checks without undoing them.
void TdxHeaderFooterRelatedMultiCommandBase::DisableWithoutCompositeContent(IdxCommandUIState* AState) {
  if (!GetActivePieceTable()->CanContainCompositeContent()) AState->SetEnabled(false);
}

// ---- creating ----

template <class T>
void TdxInsertPageHeaderFooterCoreCommand<T>::ModifyModel() {
  // When run as a command, the section comes from the end of the selection. The calculators call
  // ModifyModelCore directly instead, because their target page may lie in another section than
  // the selection.
  ModifyModelCore(GetDocumentModel()->GetActiveSectionBySelectionEnd());
}

template <class T>
TdxSectionHeaderFooterBase* TdxInsertPageHeaderFooterCoreCommand<T>::ModifyModelCore(TdxSection* ASection) {
  // The section is remembered even when nothing is created, because the provider reports it later.
  // A null section skips the creation and leaves FInsertedHeaderFooter as it was.
  FSection = ASection;
  if (ASection) FInsertedHeaderFooter = CreateHeaderFooter(*ASection);
  return FInsertedHeaderFooter;
}

template <class T>
T* TdxInsertPageHeaderFooterCoreCommand<T>::CreateHeaderFooter(TdxSection& ASection) {
  TdxSectionHeadersFooters<T>& container = GetHeaderFooterContainer(ASection);
  // Both answers are taken before Add, because they must describe the links as they stood without
  // the new object. Asked afterwards, they would be about a container that has already changed.
  const bool relinkNext = container.ShouldRelinkNextSection(FType);
  const bool relinkPrevious = container.ShouldRelinkPreviousSection(FType);
  container.Add(FType);
  // The neighbours are linked only once the new object is in the container, so that they have
  // something to share. A true answer above implies that the neighbouring section exists, since it
  // is dereferenced here without a test.
  if (relinkPrevious) GetHeaderFooterContainer(*ASection.GetPreviousSection()).LinkToNext(FType);
  if (relinkNext) GetHeaderFooterContainer(*ASection.GetNextSection()).LinkToPrevious(FType);
  return container.GetObject(FType);
}

template <class T>
TdxPieceTableProviderReference TdxInsertPageHeaderFooterCoreCommand<T>::GetPieceTableProvider() {
  // The lambdas read the fields when the provider is asked, so the provider may be fetched before
  // the command has run. They capture this, so the command has to stay alive for as long as the
  // provider is used.
  return std::make_shared<TdxFakePieceTableProvider>([this] { return PieceTableOf(FInsertedHeaderFooter); },
                                                     [this] { return FSection; }, [] { return -1; });
}

template class TdxInsertPageHeaderFooterCoreCommand<TdxSectionHeader>;
template class TdxInsertPageHeaderFooterCoreCommand<TdxSectionFooter>;

// ---- edit ----

template <class T>
void TdxEditPageHeaderFooterCommand<T>::ForceExecuteCore(IdxCommandUIState*) {
  if (!UpdateLayoutPositionToPageArea()) return;
  const TdxDocumentLayoutPosition& position = CaretLayoutPosition();
  TdxSection* section = position.PageArea()->Section();
  // This check stands before both paths, so neither opening an existing header or footer nor
  // creating one happens in a section that may not be edited.
  if (!section || !GetDocumentModel()->CanEditSection(*section)) return;
  TdxPage& page = *position.Page();
  const bool first = IsFirstSectionPage(position);
  const bool even = IsEvenPage(page);
  TdxSectionHeadersFooters<T>& container = GetContainer(*section);
  // An existing object is opened as it is, unless FForceCreateNewHeader is set; in that case the
  // code falls through and inserts one even though the page already has one.
  if (T* shown = container.CalculateActualObject(first, even); shown && !FForceCreateNewHeader) {
    GoToExistingHeaderFooter(shown, page.PageIndex(), section);
    return;
  }
  // The type is worked out from the same first and even flags as the lookup above, so the object
  // created is the one this page will show.
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<T>> insert =
      CreateInsertObjectCommand(container.CalculateActualObjectType(first, even));
  insert->Execute();
  // The insert command is still in scope here, which matters because its provider reads the
  // command's own fields.
  GoToExistingHeaderFooter(insert->GetPieceTableProvider());
}

template class TdxEditPageHeaderFooterCommand<TdxSectionHeader>;
template class TdxEditPageHeaderFooterCommand<TdxSectionFooter>;

std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionHeader>> TdxEditPageHeaderCommand::CreateInsertObjectCommand(
    TzaDiveDizuHeaderFooterType AType) {
  return std::make_unique<TdxInsertPageHeaderCoreCommand>(DiveDizuControl(), AType);
}

std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionFooter>> TdxEditPageFooterCommand::CreateInsertObjectCommand(
    TzaDiveDizuHeaderFooterType AType) {
  return std::make_unique<TdxInsertPageFooterCoreCommand>(DiveDizuControl(), AType);
}

// ---- close ----

void TdxClosePageHeaderFooterCommand::ExecuteCore() {
  // Leaving a header or footer means activating the document's main piece table with no section.
  TdxChangeActivePieceTableCommand command(DiveDizuControl(), GetDocumentModel()->GetPieceTable(), nullptr, -1);
  command.Execute();
}

// The base version is not called, which leaves out its protection check on the selected sections:
// closing depends on being in a header or footer in print layout and on the document's headers and
// footers capability.
void TdxClosePageHeaderFooterCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(InPrintLayoutHeaderFooter(*this));
  AState->SetVisible(true);
  ApplyHeadersFootersRestriction(*this, AState);
}

// ---- go to header, go to footer ----

template <class T>
bool TdxGoToPageHeaderFooterCommand<T>::CanGoFromCurrentSelection() const {
  // Going to the header makes no sense from within a header, and the same holds for footers.
  // UpdateUIState turns this answer into a disabled command.
  return !THeaderFooterKind<T>::IsKindOf(*GetActivePieceTable());
}

template <class T>
void TdxGoToPageHeaderFooterCommand<T>::CreateCommands() {
  TdxDocumentModel& model = *GetDocumentModel();
  // With an existing counterpart the list holds a single command, the activation, and nothing is
  // inserted.
  if (T* target = GetCorrespondingHeaderFooter()) {
    Commands().push_back(std::make_unique<TdxMakeHeaderFooterActiveCommand>(
        DiveDizuControl(), std::make_shared<TdxExplicitPieceTableProvider>(PieceTableOf(target), -1,
                                                                           model.GetActiveSection())));
    return;
  }
  // A null target can also mean that the active piece table is not of the opposite kind. This
  // return keeps such a case from creating anything, and guarantees that HeaderFooterOf below
  // finds a header or footer to take the type from.
  if (!IsInSourceKind()) return;
  const TzaDiveDizuHeaderFooterType type = HeaderFooterOf(*GetActivePieceTable())->Type();
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<T>> insert = CreateInsertObjectCommand(type);
  // The provider is fetched before the insert command is moved into the list. Moving the
  // unique_ptr leaves the command object where it is, so the pointer captured by the provider
  // stays valid.
  TdxPieceTableProviderReference provider = insert->GetPieceTableProvider();
  Commands().push_back(std::move(insert));
  // The order in the list counts: the insert must run first, since the activation asks the
  // provider for the piece table the insert creates. From an Even footer without an Even header,
  // the list becomes: insert an Even header, then activate it.
  Commands().push_back(std::make_unique<TdxMakeHeaderFooterActiveCommand>(DiveDizuControl(), std::move(provider)));
}

// Returns the front of the list, which is the insert command only when something has to be
// created. With an existing counterpart it is the activation command, and with an empty list null.
template <class T>
TdxCommand* TdxGoToPageHeaderFooterCommand<T>::GetInsertObjectCommand() {
  return Commands().empty() ? nullptr : Commands().front().get();
}

template <class T>
void TdxGoToPageHeaderFooterCommand<T>::UpdateUIState(IdxCommandUIState* AState) {
  TdxTransactedInsertObjectCommand::UpdateUIState(AState);
  ApplyHeadersFootersRestriction(*this, AState);
  // Asked only while still enabled, so a command that the base class or the restriction has
  // switched off stays off.
  if (AState->GetEnabled()) AState->SetEnabled(InPrintLayoutHeaderFooter(*this) && CanGoFromCurrentSelection());
}

template class TdxGoToPageHeaderFooterCommand<TdxSectionHeader>;
template class TdxGoToPageHeaderFooterCommand<TdxSectionFooter>;

TdxSectionHeader* TdxGoToPageHeaderCommand::GetCorrespondingHeaderFooter() const {
  const TdxPieceTable& active = *GetActivePieceTable();
  TdxSection* section = GetDocumentModel()->GetActiveSectionBySelectionEnd();
  // The footer test must come before the cast below, which is valid for a footer only. A null
  // result sends CreateCommands on to the creating path, provided IsInSourceKind agrees.
  if (!active.GetIsFooter() || !section) return nullptr;
  return section->GetCorrespondingHeader(static_cast<const TdxSectionFooter&>(*HeaderFooterOf(active)));
}

TdxSectionFooter* TdxGoToPageFooterCommand::GetCorrespondingHeaderFooter() const {
  const TdxPieceTable& active = *GetActivePieceTable();
  TdxSection* section = GetDocumentModel()->GetActiveSectionBySelectionEnd();
  if (!active.GetIsHeader() || !section) return nullptr;
  return section->GetCorrespondingFooter(static_cast<const TdxSectionHeader&>(*HeaderFooterOf(active)));
}

bool TdxGoToPageHeaderCommand::IsInSourceKind() const { return GetActivePieceTable()->GetIsFooter(); }
bool TdxGoToPageFooterCommand::IsInSourceKind() const { return GetActivePieceTable()->GetIsHeader(); }

std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionHeader>> TdxGoToPageHeaderCommand::CreateInsertObjectCommand(
    TzaDiveDizuHeaderFooterType AType) {
  return std::make_unique<TdxInsertPageHeaderCoreCommand>(DiveDizuControl(), AType);
}

std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionFooter>> TdxGoToPageFooterCommand::CreateInsertObjectCommand(
    TzaDiveDizuHeaderFooterType AType) {
  return std::make_unique<TdxInsertPageFooterCoreCommand>(DiveDizuControl(), AType);
}

// ---- link to previous ----

TdxToggleHeaderFooterLinkToPreviousCoreCommand::TdxToggleHeaderFooterLinkToPreviousCoreCommand(
    IzaDiveDizuControl* AControl)
    : TdxInsertObjectCommandBase(AControl), FSection(GetCurrentSectionFromCaretLayoutPosition()) {}

// Null when the caret has no valid page area. The constructor stores the result once, so the
// command has to be built while the caret is still in the header or footer it is meant for.
TdxSection* TdxToggleHeaderFooterLinkToPreviousCoreCommand::GetCurrentSectionFromCaretLayoutPosition() {
  TdxCaretPosition& caret = GetCaretPosition();
  caret.Update(TdxDocumentLayoutDetailsLevel::PageArea);
  const TdxDocumentLayoutPosition& position = caret.LayoutPosition();
  return position.IsValid(TdxDocumentLayoutDetailsLevel::PageArea) ? position.PageArea()->Section() : nullptr;
}

// The active header or footer itself picks the container, so this class needs no separate header
// and footer variants. Null outside a header or footer, or when no section was found at
// construction.
TdxSectionHeadersFootersBase* TdxToggleHeaderFooterLinkToPreviousCoreCommand::ActiveContainer() const {
  const TdxSectionHeaderFooterBase* current = HeaderFooterOf(*GetActivePieceTable());
  return current && FSection ? &current->GetContainer(*FSection) : nullptr;
}

void TdxToggleHeaderFooterLinkToPreviousCoreCommand::ModifyModel() {
  TdxSectionHeadersFootersBase* container = ActiveContainer();
  if (!container) return;
  // The type is read before the link changes, because the change may give the section another
  // object, while the type stays the key to find it by.
  const TzaDiveDizuHeaderFooterType type = HeaderFooterOf(*GetActivePieceTable())->Type();
  if (container->IsLinkedToPrevious(type))
    container->UnlinkFromPrevious(type);
  else
    container->LinkToPrevious(type);
  // After the toggle the container is asked again: the object to show for this type may now be
  // another one, or none at all, in which case editing moves to the main text.
  FNewActiveHeaderFooter = container->GetObjectCore(type);
  TdxPieceTable* pieceTable = FNewActiveHeaderFooter ? PieceTableOf(FNewActiveHeaderFooter) : GetDocumentModel()->GetPieceTable();
  TdxChangeActivePieceTableCommand command(DiveDizuControl(), pieceTable, FSection, -1);
  // The main piece table takes no section, so FSection is passed only when a header or footer is
  // activated.
  command.ActivatePieceTable(pieceTable, pieceTable->GetIsMain() ? nullptr : FSection);
}

void TdxToggleHeaderFooterLinkToPreviousCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertObjectCommandBase::UpdateUIStateCore(AState);
  if (!GetActivePieceTable()->GetIsHeaderFooter()) {
    AState->SetEnabled(false);
    return;
  }
  const TdxSectionHeadersFootersBase* container = ActiveContainer();
  // Without a container the base class's answer stands, and no check mark is set.
  if (!container || !AState->GetEnabled()) return;
  const TzaDiveDizuHeaderFooterType type = HeaderFooterOf(*GetActivePieceTable())->Type();
  AState->SetEnabled(container->CanLinkToPrevious(type));
  // The check mark is touched only when a link is possible; a section that cannot link to a
  // predecessor gets a disabled command instead.
  if (AState->GetEnabled()) AState->SetChecked(container->IsLinkedToPrevious(type));
}

void TdxToggleHeaderFooterLinkToPreviousCommand::ForceExecuteCore(IdxCommandUIState*) {
  TdxToggleHeaderFooterLinkToPreviousCoreCommand command(DiveDizuControl());
  command.Execute();
}

void TdxToggleHeaderFooterLinkToPreviousCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxHeaderFooterRelatedMultiCommandBase::UpdateUIStateCore(AState);
  // Stops before the core command is built, since its constructor already updates the caret's
  // layout.
  if (!AState->GetEnabled()) return;
  TdxToggleHeaderFooterLinkToPreviousCoreCommand command(DiveDizuControl());
  // The core command works on a state of its own, and only its enabled and checked flags are
  // copied over. Its answer can therefore only narrow this one, which was enabled to get here.
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  AState->SetEnabled(state->GetEnabled());
  AState->SetChecked(state->GetChecked());
}

// ---- the calculators ----

template <class T>
TdxPage* TdxPrevNextHeaderFooterInfoCalculator<T>::PageAt(int32_t AIndex) const {
  // An index outside the laid out pages gives null instead of an error, and the page walks rely on
  // that to end: going back from index 0 asks for -1.
  const TdxPageCollection& pages = GetActiveView()->DocumentLayout().Pages();
  return AIndex >= 0 && AIndex < pages.GetCount() ? pages.GetItem(AIndex) : nullptr;
}

template <class T>
TdxSectionHeaderFooterBase* TdxPrevNextHeaderFooterInfoCalculator<T>::ShownOn(const TdxPageArea* AArea) {
  // Null for a page without such an area, so the result can be compared directly with an expected
  // header or footer.
  return AArea ? HeaderFooterOf(*static_cast<TdxPieceTable*>(AArea->GetPieceTable())) : nullptr;
}

template <class T>
void TdxPrevNextHeaderFooterInfoCalculator<T>::ExecuteCore() {
  // Both early returns leave FNextHeaderFooterInfo alone, so whoever runs the calculator has to
  // check it for null.
  if (!UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::PageArea)) return;
  const TdxSectionHeaderFooterBase* current = HeaderFooterOf(*GetActivePieceTable());
  if (!current) return;
  FNextHeaderFooterInfo = CalculateTargetHeaderFooterInfo(*current, *GetCaretPosition().LayoutPosition().Page());
}

template <class T>
void TdxPrevNextHeaderFooterInfoCalculator<T>::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyHeadersFootersRestriction(*this, AState);
  if (AState->GetEnabled()) AState->SetEnabled(InPrintLayoutHeaderFooter(*this));
}

// Lists the types in the order in which a section's pages show them. With both settings on it is
// First, Even, Odd, because the page after the first is taken as even; with only odd and even it
// is Odd, Even; with only the first page it is First, Odd; with neither just Odd. The list is
// never empty, which CalculateSectionNewHeaderFooterType depends on.
template <class T>
TdxHeaderFooterTypeList TdxPrevNextHeaderFooterInfoCalculator<T>::CreateSearchOrder(const TdxSection& ASection) const {
  using H = TzaDiveDizuHeaderFooterType;
  TdxHeaderFooterTypeList result;
  if (ASection.GeneralSettings().GetDifferentFirstPage()) result.push_back(H::First);
  if (!GetDocumentModel()->DocumentProperties().GetDifferentOddAndEvenPages()) {
    result.push_back(H::Odd);
  } else if (!result.empty()) {
    result.insert(result.end(), {H::Even, H::Odd});
  } else {
    result.insert(result.end(), {H::Odd, H::Even});
  }
  return result;
}

template <class T>
std::unique_ptr<TdxNextHeaderFooterInfo> TdxPrevNextHeaderFooterInfoCalculator<T>::CalculateTargetHeaderFooterInfo(
    const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage) {
  const TdxHeaderFooterTypeList order = CreateSearchOrder(*GetSection(APage));
  const auto found = std::find(order.begin(), order.end(), AHeaderFooter.Type());
  // The place of the active type in the order, for example 1 for Even in First, Even, Odd. It is
  // -1 when the current settings do not use that type, so both functions that receive it have to
  // cope with -1.
  const int32_t index = found == order.end() ? -1 : static_cast<int32_t>(found - order.begin());
  if (ShouldGoToNextSection(index, static_cast<int32_t>(order.size())))
    return CalculateNextSectionHeaderFooterInfo(AHeaderFooter, APage);
  return CalculateNextPageHeaderFooterInfo(AHeaderFooter, APage, GetNextHeaderFooterType(order, index));
}

template <class T>
std::unique_ptr<TdxNextHeaderFooterInfo> TdxPrevNextHeaderFooterInfoCalculator<T>::CalculateNextPageHeaderFooterInfo(
    const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage, TzaDiveDizuHeaderFooterType AType) {
  // Next means one step in the calculator's own direction: the previous calculator overrides
  // ObtainNextPage to go backwards, and this search then runs towards the start of the document.
  TdxPage* page = ObtainNextPage(APage);
  if (!page) return TdxNextHeaderFooterInfo::CreateNoJump();
  TdxSection* section = GetSection(APage);
  if (GetSection(*page) != section) return CalculateNextSectionHeaderFooterInfo(AHeaderFooter, APage);
  TdxPageArea* area = GetHeaderFooterPageArea(*page);
  // The neighbouring page shows nothing at all, so the header or footer is offered for creation
  // there with the wanted type.
  if (!area) return TdxNextHeaderFooterInfo::CreateJumpToNonExisting(page, section, AType);
  // Walks on within the section until a page shows the wanted type. Searching forward from index 1
  // for Odd, index 2 is taken if it shows Odd; if it shows Even, index 3 is tried, and so on.
  while (area && ShownOn(area)->Type() != AType) {
    TdxPage* next = ObtainNextPage(*page);
    // At the section's edge page is deliberately not advanced: it still names the last page inside
    // the section, and that is where the missing type is offered for creation.
    if (!next || GetSection(*next) != section) {
      area = nullptr;
      break;
    }
    page = next;
    area = GetHeaderFooterPageArea(*page);
    // A page without an area in the middle of the walk ends the search with no jump, unlike the
    // same finding on the very first page.
    if (!area) return TdxNextHeaderFooterInfo::CreateNoJump();
  }
  if (area) return TdxNextHeaderFooterInfo::CreateJumpToExisting(ShownOn(area), page, section);
  return TdxNextHeaderFooterInfo::CreateJumpToNonExisting(page, section, AType);
}

// Used on entering another section. Whatever its nearest page shows is taken regardless of type;
// only a page that shows nothing needs a type to be worked out.
template <class T>
std::unique_ptr<TdxNextHeaderFooterInfo> TdxPrevNextHeaderFooterInfoCalculator<T>::GetPageHeaderFooterInfo(TdxPage& APage) {
  TdxSection* section = GetSection(APage);
  if (TdxPageArea* area = GetHeaderFooterPageArea(APage))
    return TdxNextHeaderFooterInfo::CreateJumpToExisting(ShownOn(area), &APage, section);
  return TdxNextHeaderFooterInfo::CreateJumpToNonExisting(
      &APage, section, CalculateSectionNewHeaderFooterType(APage, CreateSearchOrder(*section)));
}

template <class T>
TdxSectionHeaderFooterBase* TdxPrevNextHeaderFooterInfoCalculator<T>::CreateNewHeaderFooter(
    const TdxNextHeaderFooterInfo& AInfo) {
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<T>> command = CreateInsertObjectCommand(AInfo.Type());
  TdxSectionHeaderFooterBase* result = nullptr;
  // Calls ModifyModelCore directly, with the section of the info's page, so the selection plays no
  // part. The model change is wrapped in an update here, as the command's Execute is bypassed.
  InUpdate(*GetDocumentModel(), [&] { result = command->ModifyModelCore(GetSection(*AInfo.Page())); });
  command.reset();
  // The new object needs a laid out page area before the caller can activate it. From here on the
  // info's page must not be used any more.
  GetActiveView()->EnforceFormattingCompleteForVisibleArea();
  return result;
}

template <class T>
std::unique_ptr<TdxNextHeaderFooterInfo>
TdxPrevNextHeaderFooterInfoCalculator<T>::CalculateNextPageHeaderFooterInfoForHeaderFooter(
    const TdxSectionHeaderFooterBase& AExpectedHeaderFooter, TdxPage& APage) {
  // Compares the object itself and not its type, and crosses section borders, so a page of any
  // section that shows this very header or footer counts. The starting page is not examined;
  // callers check it themselves.
  for (TdxPage* page = ObtainNextPage(APage); page; page = ObtainNextPage(*page)) {
    if (ShownOn(GetHeaderFooterPageArea(*page)) == &AExpectedHeaderFooter)
      return TdxNextHeaderFooterInfo::CreateJumpToExisting(ShownOn(GetHeaderFooterPageArea(*page)), page,
                                                           GetSection(*page));
  }
  return TdxNextHeaderFooterInfo::CreateNoJump();
}

template <class T>
TdxPage* TdxPrevHeaderFooterInfoCalculator<T>::ObtainNextPage(const TdxPage& APage) {
  return this->PageAt(APage.PageIndex() - 1);
}

template <class T>
std::unique_ptr<TdxNextHeaderFooterInfo> TdxPrevHeaderFooterInfoCalculator<T>::CalculateNextSectionHeaderFooterInfo(
    const TdxSectionHeaderFooterBase&, TdxPage& APage) {
  const TdxSection* section = this->GetSection(APage);
  // Before the first section there is nothing to step to, so the walk over the remaining pages is
  // skipped.
  if (section == this->GetDocumentModel()->GetSections()->First()) return TdxNextHeaderFooterInfo::CreateNoJump();
  // Going backwards, the first page with another section is the last page of the preceding one, so
  // stepping back enters a section from its end.
  for (TdxPage* page = ObtainNextPage(APage); page; page = ObtainNextPage(*page))
    if (this->GetSection(*page) != section) return this->GetPageHeaderFooterInfo(*page);
  return TdxNextHeaderFooterInfo::CreateNoJump();
}

template <class T>
TzaDiveDizuHeaderFooterType TdxPrevHeaderFooterInfoCalculator<T>::CalculateSectionNewHeaderFooterType(
    TdxPage& APage, const TdxHeaderFooterTypeList& AOrder) {
  // The page and the pages of its section directly before it, at most the order's length.
  const TdxSection* section = this->GetSection(APage);
  // Starts at 1 for the page itself. With the order First, Even, Odd, a section of one page gives
  // AOrder[0], First, and one of two pages gives AOrder[1], Even. The limit in the loop keeps
  // count - 1 inside the list however long the section is.
  size_t count = 1;
  for (TdxPage* page = ObtainNextPage(APage); page && count < AOrder.size() && this->GetSection(*page) == section;
       page = ObtainNextPage(*page))
    ++count;
  return AOrder[count - 1];
}

template <class T>
TdxPage* TdxNextHeaderFooterInfoCalculator<T>::ObtainNextPage(const TdxPage& APage) {
  // Pages ahead may not have been laid out yet. Without this the page could be missing from the
  // collection, and a walk would end as if the document did.
  this->GetActiveView()->EnsureFormattingCompleteForPreferredPage(APage.PageIndex() + 1);
  return this->PageAt(APage.PageIndex() + 1);
}

template <class T>
std::unique_ptr<TdxNextHeaderFooterInfo> TdxNextHeaderFooterInfoCalculator<T>::CalculateNextSectionHeaderFooterInfo(
    const TdxSectionHeaderFooterBase&, TdxPage& APage) {
  const TdxSection* section = this->GetSection(APage);
  // Besides giving the answer at once, this saves the loop below from laying out the rest of the
  // document page by page in search of a section that does not exist.
  if (section == this->GetDocumentModel()->GetSections()->Last()) return TdxNextHeaderFooterInfo::CreateNoJump();
  for (TdxPage* page = ObtainNextPage(APage); page; page = ObtainNextPage(*page))
    if (this->GetSection(*page) != section) return this->GetPageHeaderFooterInfo(*page);
  return TdxNextHeaderFooterInfo::CreateNoJump();
}

// An explicit instantiation covers only the members defined above it, so these lines have to stay
// below the last calculator member. Other source files link against the bodies produced here.
template class TdxPrevNextHeaderFooterInfoCalculator<TdxSectionHeader>;
template class TdxPrevNextHeaderFooterInfoCalculator<TdxSectionFooter>;
template class TdxPrevHeaderFooterInfoCalculator<TdxSectionHeader>;
template class TdxPrevHeaderFooterInfoCalculator<TdxSectionFooter>;
template class TdxNextHeaderFooterInfoCalculator<TdxSectionHeader>;
template class TdxNextHeaderFooterInfoCalculator<TdxSectionFooter>;

// The direction of the walk comes from the base template and the kind of story from this macro.
// Each use supplies the three overrides that differ between headers and footers, so that a
// calculator cannot mix the area of one with the section rule of the other.
#define ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(AName, AKind, AInsert)                                                  \
  TdxSection* AName::GetSection(const TdxPage& APage) const { return THeaderFooterKind<AKind>::SectionOf(APage); } \
  TdxPageArea* AName::GetHeaderFooterPageArea(const TdxPage& APage) const {                                       \
    return THeaderFooterKind<AKind>::Area(APage);                                                                 \
  }                                                                                                               \
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<AKind>> AName::CreateInsertObjectCommand(                  \
      TzaDiveDizuHeaderFooterType AType) {                                                                        \
    return std::make_unique<AInsert>(DiveDizuControl(), AType);                                                   \
  }
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxPrevHeaderInfoCalculator, TdxSectionHeader, TdxInsertPageHeaderCoreCommand)
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxNextHeaderInfoCalculator, TdxSectionHeader, TdxInsertPageHeaderCoreCommand)
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxPrevFooterInfoCalculator, TdxSectionFooter, TdxInsertPageFooterCoreCommand)
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxNextFooterInfoCalculator, TdxSectionFooter, TdxInsertPageFooterCoreCommand)
#undef ZADIVEDIZU_HEADER_FOOTER_CALCULATOR

// ---- show next, show previous ----

void TdxGoToPrevNextPageHeaderFooterCommand::ForceExecuteCore(IdxCommandUIState*) {
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculatorBase> calculator = CreateCalculateNextHeaderFooterInfoCommand();
  calculator->Execute();
  // The info belongs to the calculator, which therefore has to live until the end of this method.
  // It is null when the calculator did not run through.
  const TdxNextHeaderFooterInfo* info = calculator->GetNextHeaderFooterInfo();
  if (!info || !info->GetCanGoOrCreate()) return;
  // Creating a header or footer lays the pages out anew: the info's page may not outlive it.
  const int32_t pageIndex = info->Page()->PageIndex();
  TdxSection* section = info->Section();
  // GetCanGoOrCreate has already passed, so if there is nothing to go to, there is something to
  // create.
  TdxSectionHeaderFooterBase* target = info->GetCanGo() ? info->HeaderFooter() : calculator->CreateNewHeaderFooter(*info);
  if (target) GoToExistingHeaderFooter(target, pageIndex, section);
}

void TdxGoToPrevNextPageHeaderFooterCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxHeaderFooterRelatedMultiCommandBase::UpdateUIStateCore(AState);
  DisableWithoutCompositeContent(AState);
}

std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculatorBase>
TdxGoToNextPageHeaderFooterCommand::CreateCalculateNextHeaderFooterInfoCommand() {
  // Whatever is not a header gets the footer calculator. Outside headers and footers that does no
  // harm, as its ExecuteCore then returns without a result.
  if (GetActivePieceTable()->GetIsHeader()) return std::make_unique<TdxNextHeaderInfoCalculator>(DiveDizuControl());
  return std::make_unique<TdxNextFooterInfoCalculator>(DiveDizuControl());
}

std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculatorBase>
TdxGoToPreviousPageHeaderFooterCommand::CreateCalculateNextHeaderFooterInfoCommand() {
  if (GetActivePieceTable()->GetIsHeader()) return std::make_unique<TdxPrevHeaderInfoCalculator>(DiveDizuControl());
  return std::make_unique<TdxPrevFooterInfoCalculator>(DiveDizuControl());
}

// ---- the two settings ----

void TdxToggleHeaderFooterCommandBase::ChangeValue(TdxSection& ASection, int32_t) {
  InUpdate(*GetDocumentModel(), [&] {
    SetValue(ASection, !GetValue(ASection));
    ActivateMainPieceTable(DiveDizuControl());
  });
}

TdxSectionHeaderFooterBase* TdxToggleHeaderFooterCommandBase::CreateNewHeaderFooter(
    const TdxSectionHeaderFooterBase& ACurrent, TzaDiveDizuHeaderFooterType AType) {
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommandBase> command;
  if (ACurrent.GetIsHeader())
    command = std::make_unique<TdxInsertPageHeaderCoreCommand>(DiveDizuControl(), AType);
  else
    command = std::make_unique<TdxInsertPageFooterCoreCommand>(DiveDizuControl(), AType);
  command->Execute();
  // The provider reads the command's fields, so it is asked while the command still exists. The
  // header or footer returned is taken from its piece table and outlives the command.
  return HeaderFooterOf(*command->GetPieceTableProvider()->GetPieceTable());
}

void TdxToggleHeaderFooterCommandBase::ForceExecuteCore(IdxCommandUIState*) {
  if (!UpdateLayoutPositionToPageArea()) return;
  const TdxDocumentLayoutPosition& position = CaretLayoutPosition();
  TdxSection* section = position.PageArea()->Section();
  // Taken from the page area under the caret and not from the active piece table, so it matches
  // the section and page read from the same position.
  const TdxSectionHeaderFooterBase* current = HeaderFooterOf(*static_cast<TdxPieceTable*>(position.PageArea()->GetPieceTable()));
  if (!section || !current) return;
  // Everything that depends on the layout is read before ChangeValue, which may cause the pages to
  // be laid out anew. Afterwards only the page index is used, not the page.
  const bool first = IsFirstSectionPage(position);
  const bool even = IsEvenPage(*position.Page());
  const int32_t pageIndex = position.Page()->PageIndex();
  TdxSectionHeadersFootersBase& container = current->GetContainer(*section);
  ChangeValue(*section, pageIndex);
  // Worked out under the new setting, but with the flags from before. Turning on the different
  // first page while on a section's first page asks with first = true, and if the object of that
  // type is missing, it is created below and opened in place of the old one.
  const TzaDiveDizuHeaderFooterType type = current->GetIsHeader()
                                               ? section->Headers().CalculateActualObjectType(first, even)
                                               : section->Footers().CalculateActualObjectType(first, even);
  TdxSectionHeaderFooterBase* target = container.GetObjectCore(type);
  if (!target) target = CreateNewHeaderFooter(*current, type);
  GoToExistingHeaderFooter(target, pageIndex, section);
}

void TdxToggleHeaderFooterCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxHeaderFooterRelatedMultiCommandBase::UpdateUIStateCore(AState);
  DisableWithoutCompositeContent(AState);
  // Without a valid page area the section is unknown, so the check mark is left as it is.
  // Otherwise it is set even for a disabled command.
  if (!UpdateLayoutPositionToPageArea()) return;
  if (const TdxSection* section = CaretLayoutPosition().PageArea()->Section()) AState->SetChecked(GetValue(*section));
}

bool TdxToggleDifferentFirstPageCommand::GetValue(const TdxSection& ASection) const {
  return ASection.GeneralSettings().GetDifferentFirstPage();
}

void TdxToggleDifferentFirstPageCommand::SetValue(TdxSection& ASection, bool AValue) {
  ASection.GeneralSettings().SetDifferentFirstPage(AValue);
}

// This setting belongs to the whole document, unlike the different first page, which each section
// holds for itself. The section is ignored, and toggling it from one section affects the others
// too.
bool TdxToggleDifferentOddAndEvenPagesCommand::GetValue(const TdxSection&) const {
  return GetDocumentModel()->DocumentProperties().GetDifferentOddAndEvenPages();
}

void TdxToggleDifferentOddAndEvenPagesCommand::SetValue(TdxSection&, bool AValue) {
  GetDocumentModel()->DocumentProperties().SetDifferentOddAndEvenPages(AValue);
}

// ---- the nearest page showing a header or footer ----

template <class T>
void TdxMakeNearestHeaderFooterActiveCommand<T>::ExecuteCore() {
  if (!UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::PageArea)) return;
  ChangeActivePieceTable(GetCaretPosition().LayoutPosition());
}

template <class T>
void TdxMakeNearestHeaderFooterActiveCommand<T>::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyHeadersFootersRestriction(*this, AState);
  if (AState->GetEnabled()) AState->SetEnabled(GetActiveViewType() == TzaDiveDizuViewType::PrintLayout);
}

template <class T>
void TdxMakeNearestHeaderFooterActiveCommand<T>::ChangeActivePieceTable(const TdxDocumentLayoutPosition& ALayoutPosition) {
  TdxPage& page = *ALayoutPosition.Page();
  TdxPieceTable* shown = GetPageHeaderFooter(page);
  // The page under the caret comes first, and only if it shows exactly this header or footer, not
  // just one of the same kind.
  if (shown && shown->ContentType() == FTargetTable) {
    MakeHeaderFooterActive(shown, ALayoutPosition.PageArea()->Section(), page.PageIndex());
    return;
  }
  // Backwards is tried before forwards. The walk forward may have to lay out further pages, so it
  // runs only when the earlier pages do not show the target; if the later ones do not either,
  // nothing is activated.
  if (!TryMakePrevHeaderFooterActive(page)) MakeNextHeaderFooterActive(page);
}

template <class T>
bool TdxMakeNearestHeaderFooterActiveCommand<T>::MakeActiveWith(TdxPrevNextHeaderFooterInfoCalculator<T>& ACalculator,
                                                                TdxPage& APage) {
  const std::unique_ptr<TdxNextHeaderFooterInfo> info =
      ACalculator.CalculateNextPageHeaderFooterInfoForHeaderFooter(*FTargetTable, APage);
  // The calculator returns an info object in every case, so there is no null to test for, only
  // whether it holds a target.
  if (!info->GetCanGo()) return false;
  MakeHeaderFooterActive(PieceTableOf(info->HeaderFooter()), info->Section(), info->Page()->PageIndex());
  return true;
}

template <class T>
bool TdxMakeNearestHeaderFooterActiveCommand<T>::TryMakePrevHeaderFooterActive(TdxPage& APage) {
  // The temporary calculator lives until the call is finished, which is long enough, as the info
  // found is used up inside MakeActiveWith.
  return MakeActiveWith(*CreatePrevHeaderFooterCalculator(), APage);
}

template <class T>
void TdxMakeNearestHeaderFooterActiveCommand<T>::MakeNextHeaderFooterActive(TdxPage& APage) {
  MakeActiveWith(*CreateNextHeaderFooterCalculator(), APage);
}

template <class T>
void TdxMakeNearestHeaderFooterActiveCommand<T>::MakeHeaderFooterActive(TdxPieceTable* APieceTable, TdxSection* ASection,
                                                                       int32_t APreferredPageIndex) {
  TdxMakeHeaderFooterActiveCommand command(
      DiveDizuControl(), std::make_shared<TdxExplicitPieceTableProvider>(APieceTable, APreferredPageIndex, ASection));
  command.Execute();
}

template class TdxMakeNearestHeaderFooterActiveCommand<TdxSectionHeader>;
template class TdxMakeNearestHeaderFooterActiveCommand<TdxSectionFooter>;

std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionHeader>>
TdxMakeNearestHeaderActiveCommand::CreatePrevHeaderFooterCalculator() {
  return std::make_unique<TdxPrevHeaderInfoCalculator>(DiveDizuControl());
}

std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionHeader>>
TdxMakeNearestHeaderActiveCommand::CreateNextHeaderFooterCalculator() {
  return std::make_unique<TdxNextHeaderInfoCalculator>(DiveDizuControl());
}

// A page without a header gives null, and ChangeActivePieceTable then starts searching the other
// pages.
TdxPieceTable* TdxMakeNearestHeaderActiveCommand::GetPageHeaderFooter(const TdxPage& APage) const {
  return APage.Header() ? static_cast<TdxPieceTable*>(APage.Header()->GetPieceTable()) : nullptr;
}

std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionFooter>>
TdxMakeNearestFooterActiveCommand::CreatePrevHeaderFooterCalculator() {
  return std::make_unique<TdxPrevFooterInfoCalculator>(DiveDizuControl());
}

std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionFooter>>
TdxMakeNearestFooterActiveCommand::CreateNextHeaderFooterCalculator() {
  return std::make_unique<TdxNextFooterInfoCalculator>(DiveDizuControl());
}

TdxPieceTable* TdxMakeNearestFooterActiveCommand::GetPageHeaderFooter(const TdxPage& APage) const {
  return APage.Footer() ? static_cast<TdxPieceTable*>(APage.Footer()->GetPieceTable()) : nullptr;
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxEditPageHeaderCommand, EditPageHeader, EditPageHeader)
ZADIVEDIZU_COMMAND_CLASS(TdxEditPageFooterCommand, EditPageFooter, EditPageFooter)
ZADIVEDIZU_COMMAND_CLASS(TdxClosePageHeaderFooterCommand, ClosePageHeaderFooter, ClosePageHeaderFooter)
ZADIVEDIZU_COMMAND_CLASS(TdxGoToPageHeaderCommand, GoToPageHeader, GoToPageHeader)
ZADIVEDIZU_COMMAND_CLASS(TdxGoToPageFooterCommand, GoToPageFooter, GoToPageFooter)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleHeaderFooterLinkToPreviousCommand, ToggleHeaderFooterLinkToPrevious, ToggleHeaderFooterLinkToPrevious)
ZADIVEDIZU_COMMAND_CLASS(TdxGoToPreviousPageHeaderFooterCommand, GoToPreviousHeaderFooter, GoToPreviousHeaderFooter)
ZADIVEDIZU_COMMAND_CLASS(TdxGoToNextPageHeaderFooterCommand, GoToNextHeaderFooter, GoToNextHeaderFooter)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleDifferentFirstPageCommand, ToggleDifferentFirstPage, ToggleDifferentFirstPage)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleDifferentOddAndEvenPagesCommand, ToggleDifferentOddAndEvenPages, ToggleDifferentOddAndEvenPages)

TdxString TdxInsertPageHeaderCoreCommand::GetMenuCaption() { return TdxEditPageHeaderCommand::GetMenuCaption(); }
// The insert commands have no entry of their own in the list of command classes below. They borrow
// the texts of the edit commands, so a change there shows here as well.
TdxString TdxInsertPageHeaderCoreCommand::GetDescription() { return TdxEditPageHeaderCommand::GetDescription(); }
TdxString TdxInsertPageFooterCoreCommand::GetMenuCaption() { return TdxEditPageFooterCommand::GetMenuCaption(); }
TdxString TdxInsertPageFooterCoreCommand::GetDescription() { return TdxEditPageFooterCommand::GetDescription(); }

// The array is static, so the returned span stays valid after the call. Its size is written out: a
// new command needs both an entry and a higher count, and a count above the number of entries
// would leave null pointers at the end. The insert commands, the calculators and the nearest page
// commands are not listed, so they are not registered from here.
std::span<const TdxControlCommandClass* const> HeaderFooterCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 10> Result{
      &C::Of<TdxEditPageHeaderCommand>(),
      &C::Of<TdxEditPageFooterCommand>(),
      &C::Of<TdxClosePageHeaderFooterCommand>(),
      &C::Of<TdxGoToPageHeaderCommand>(),
      &C::Of<TdxGoToPageFooterCommand>(),
      &C::Of<TdxToggleHeaderFooterLinkToPreviousCommand>(),
      &C::Of<TdxGoToPreviousPageHeaderFooterCommand>(),
      &C::Of<TdxGoToNextPageHeaderFooterCommand>(),
      &C::Of<TdxToggleDifferentFirstPageCommand>(),
      &C::Of<TdxToggleDifferentOddAndEvenPagesCommand>()};
  return Result;
}

void RegisterHeaderFooterCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, HeaderFooterCommandClasses());
}
