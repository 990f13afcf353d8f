/*
 * Reaches, copies and watches the option groups through two tables of getters, one for assignment
 * and one for subscriptions. Model groups are looked up through the document server at each call,
 * while the rulers and hyperlinks are created here. CreateInnerOptions has to run before
 * subscribing, because a group that is still null is skipped and stays unheard. Each subscription
 * is remembered with its group, so it can be removed from the same object later.
 */
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <array>

namespace {

using T = TzaDiveDizuControlOptionsBase;
using TGroupGetter = TzaDiveDizuNotificationOptions* (*)(const T&);

// Turns a member getter into a plain function. The getters return different pointer types, which
// an array could not hold together; each instance converts its result to the common base and so
// has one signature.
template <auto AGetter>
TzaDiveDizuNotificationOptions* GroupOf(const T& AOptions) {
  // The parentheses are required: a call binds tighter than the member-pointer operator.
  return (AOptions.*AGetter)();
}

// The order in which assignment copies the groups.
constexpr std::array<TGroupGetter, 21> AssignedGroups{
    &GroupOf<&T::GetAuthentication>,      &GroupOf<&T::GetAutoCorrect>,
    &GroupOf<&T::GetBehavior>,            &GroupOf<&T::GetBookmarks>,
    &GroupOf<&T::GetCopyPaste>,           &GroupOf<&T::GetDocumentCapabilities>,
    &GroupOf<&T::GetDocumentSaveOptions>, &GroupOf<&T::GetExport>,
    &GroupOf<&T::GetFields>,              &GroupOf<&T::GetFormattingMarkVisibility>,
    &GroupOf<&T::GetHorizontalRuler>,     &GroupOf<&T::GetHyperlinks>,
    &GroupOf<&T::GetImport>,              &GroupOf<&T::GetLayout>,
    &GroupOf<&T::GetMailMerge>,           &GroupOf<&T::GetPrinting>,
    &GroupOf<&T::GetRangePermissions>,    &GroupOf<&T::GetSearch>,
    &GroupOf<&T::GetSpellChecker>,        &GroupOf<&T::GetTableOptions>,
    &GroupOf<&T::GetVerticalRuler>};

// The groups whose changes are this object's changes, in subscription order. Auto
// correction, copy and paste, export, import and tables are published but not heard.
constexpr std::array<TGroupGetter, 16> WatchedGroups{
    &GroupOf<&T::GetDocumentSaveOptions>, &GroupOf<&T::GetFields>,
    &GroupOf<&T::GetMailMerge>,           &GroupOf<&T::GetDocumentCapabilities>,
    &GroupOf<&T::GetBehavior>,            &GroupOf<&T::GetBookmarks>,
    &GroupOf<&T::GetSearch>,              &GroupOf<&T::GetFormattingMarkVisibility>,
    &GroupOf<&T::GetHyperlinks>,          &GroupOf<&T::GetVerticalRuler>,
    &GroupOf<&T::GetHorizontalRuler>,     &GroupOf<&T::GetAuthentication>,
    &GroupOf<&T::GetLayout>,              &GroupOf<&T::GetPrinting>,
    &GroupOf<&T::GetRangePermissions>,    &GroupOf<&T::GetSpellChecker>};

}  // namespace

// Runs while the model still exists: its groups hold handlers that capture this object and would
// otherwise call it after its end. Within a destructor the call resolves to this class's version,
// not to an override.
TzaDiveDizuControlOptionsBase::~TzaDiveDizuControlOptionsBase() { UnsubscribeInnerOptionsEvents(); }

TdxDocumentModel* TzaDiveDizuControlOptionsBase::DocumentModel() const {
  // Asked anew at each call, so the getters follow a server that changes its model.
  return FDocumentServer ? FDocumentServer->GetDocumentModel() : nullptr;
}

// Each model group: null without a model, else the model's own object.
#define ZADIVEDIZU_MODEL_GROUP(AType, AName, AExpression)        \
  AType* TzaDiveDizuControlOptionsBase::Get##AName() const {     \
    TdxDocumentModel* model = DocumentModel();                   \
    return model ? AExpression : nullptr;                        \
  }
// The third argument is pasted into the getter, so it can use the local named model, and it is
// evaluated just when that is not null.
ZADIVEDIZU_MODEL_GROUP(TdxAuthenticationOptions, Authentication, &model->AuthenticationOptions())
ZADIVEDIZU_MODEL_GROUP(TdxAutoCorrectOptions, AutoCorrect, &model->AutoCorrectOptions())
ZADIVEDIZU_MODEL_GROUP(TzaDiveDizuBehaviorOptions, Behavior, &model->BehaviorOptions())
ZADIVEDIZU_MODEL_GROUP(TdxBookmarkOptions, Bookmarks, &model->BookmarkOptions())
ZADIVEDIZU_MODEL_GROUP(TdxCopyPasteOptions, CopyPaste, &model->CopyPasteOptions())
ZADIVEDIZU_MODEL_GROUP(TdxDocumentCapabilitiesOptions, DocumentCapabilities, model->GetDocumentCapabilities())
ZADIVEDIZU_MODEL_GROUP(TdxDocumentSaveOptions, DocumentSaveOptions, &model->DocumentSaveOptions())
ZADIVEDIZU_MODEL_GROUP(TzaDiveDizuDocumentExportOptions, Export, &model->DocumentExportOptions())
ZADIVEDIZU_MODEL_GROUP(TzaDiveDizuDocumentImportOptions, Import, &model->DocumentImportOptions())
ZADIVEDIZU_MODEL_GROUP(TdxFieldOptions, Fields, &model->FieldOptions())
// The full model makes the full visibility group.
ZADIVEDIZU_MODEL_GROUP(TdxFormattingMarkVisibilityOptions, FormattingMarkVisibility,
                       dynamic_cast<TdxFormattingMarkVisibilityOptions*>(&model->FormattingMarkVisibilityOptions()))
ZADIVEDIZU_MODEL_GROUP(TzaDiveDizuLayoutOptions, Layout, &model->LayoutOptions())
ZADIVEDIZU_MODEL_GROUP(TzaDiveDizuMailMergeOptions, MailMerge, &model->MailMergeOptions())
ZADIVEDIZU_MODEL_GROUP(TdxPrintingOptions, Printing, &model->PrintingOptions())
ZADIVEDIZU_MODEL_GROUP(TdxRangePermissionOptions, RangePermissions, &model->RangePermissionOptions())
ZADIVEDIZU_MODEL_GROUP(TdxDocumentSearchOptions, Search, &model->SearchOptions())
ZADIVEDIZU_MODEL_GROUP(TdxSpellCheckerOptions, SpellChecker, &model->SpellCheckerOptions())
ZADIVEDIZU_MODEL_GROUP(TdxTableOptions, TableOptions, &model->TableOptions())
#undef ZADIVEDIZU_MODEL_GROUP

bool TzaDiveDizuControlOptionsBase::GetShowHiddenText() const {
  const TdxFormattingMarkVisibilityOptions* visibility = GetFormattingMarkVisibility();
  // The group is also null when the model's visibility object is not of the full type, because the
  // dynamic_cast then fails.
  return visibility && visibility->ShowHiddenText();
}

void TzaDiveDizuControlOptionsBase::SetShowHiddenText(bool AValue) {
  TdxFormattingMarkVisibilityOptions* visibility = GetFormattingMarkVisibility();
  // An equal value returns before the bracket opens, so it causes no notification.
  if (!visibility || visibility->ShowHiddenText() == AValue) return;
  // The watched group reports the same change; one bracket makes both one notification.
  Updating([&] {
    visibility->SetShowHiddenText(AValue);
    DoChanged(TzaDiveDizuOptionsAction::ShowHiddenText);
  });
}

void TzaDiveDizuControlOptionsBase::Assign(const TzaDiveDizuNotificationOptions* ASource) {
  Updating([&] {
    // A source of another type, or null, fails the cast: no groups are copied and just the base
    // assignment runs.
    if (const auto* source = dynamic_cast<const TzaDiveDizuControlOptionsBase*>(ASource)) CopyGroups(*source);
    TzaDiveDizuNotificationOptions::Assign(ASource);
  });
}

void TzaDiveDizuControlOptionsBase::CopyGroups(const TzaDiveDizuControlOptionsBase& ASource) {
  // Comes before the loop: once the visibility group had been copied the values would be equal,
  // and the setter would return without reporting ShowHiddenText.
  SetShowHiddenText(ASource.GetShowHiddenText());
  for (TGroupGetter group : AssignedGroups) {
    // A side without a document server has no model groups: nothing to copy there.
    const TzaDiveDizuNotificationOptions* source = group(ASource);
    if (source) AssignGroup(group(*this), *source);
  }
}

void TzaDiveDizuControlOptionsBase::CreateInnerOptions() {
  TzaDiveDizuNotificationOptions::CreateInnerOptions();
  // These three exist even without a document server, and their setters use them without a null
  // check, so they have to be created before any setter runs.
  FVerticalRuler = Create<TdxVerticalRulerOptions>();
  FHorizontalRuler = Create<TdxHorizontalRulerOptions>();
  FHyperlinks = Create<TdxHyperlinkOptions>();
}

// A second call without unsubscribing would add every handler again and report each change twice.
void TzaDiveDizuControlOptionsBase::SubscribeInnerOptionsEvents() {
  for (TGroupGetter group : WatchedGroups) {
    TzaDiveDizuNotificationOptions* options = group(*this);
    // Without a document server 13 of the 16 watched groups are null, which leaves hyperlinks and
    // the two rulers.
    if (!options) continue;
    const auto token = options->Changed().Add(
        [this](TzaDiveDizuNotificationOptions* ASender, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
          DoInnerOptionsChanged(ASender, AArgs);
        });
    FSubscriptions.push_back({options, token});
  }
}

void TzaDiveDizuControlOptionsBase::UnsubscribeInnerOptionsEvents() {
  // The groups subscribed to, not those the server answers now: its model may have changed since.
  for (const TSubscription& subscription : FSubscriptions) subscription.Group->Changed().Remove(subscription.Token);
  // Makes a repeated call harmless, such as the destructor's after an earlier unsubscribe: no
  // token is removed twice.
  FSubscriptions.clear();
}
