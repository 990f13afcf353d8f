#include "control/ui/zaDiveDizu.Control.Servers.h"

#include "api/zaDiveDizu.NativeMailMergeOptions.h"
#include "commands/zaDiveDizu.Commands.Search.h"
#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "control/ui/zaDiveDizu.Control.MenuBuilder.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "control/zaDiveDizu.Control.DialogCommands.h"
#include "control/zaDiveDizu.Control.SpellingCommands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Draft.h"
#include "view/zaDiveDizu.View.PrintLayout.h"
#include "view/zaDiveDizu.View.Simple.h"

namespace {

// Asked with the query kind, no caption and no owner.
bool QueryPassword(TdxString& APassword) {
  return GetQueryPasswordDialog().Execute(TdxPasswordDialogKind::Query, APassword, TdxString(), nullptr);
}

void RouteEncryptionPasswordQuery(TdxDocumentModel& AModel, std::function<bool(TdxString&)> AQuery) {
  AModel.SetOnEncryptionPasswordQuery(
      [AQuery = std::move(AQuery)](void*, TdxString& APassword) { return AQuery(APassword); });
}

}  // namespace

// ---- mail merge ----

std::shared_ptr<IzaDiveDizuMailMergeOptions> TzaDiveDizuNativeMailMerge::CreateOptions() {
  return std::make_shared<TdxNativeMailMergeOptions>();
}

// Options of another class carry nothing this engine can read: the merge runs on the defaults.
std::unique_ptr<TdxMailMergeOptions> TzaDiveDizuNativeMailMerge::GetOptions(const IzaDiveDizuMailMergeOptions* AOptions) {
  if (const auto* native = dynamic_cast<const TdxNativeMailMergeOptions*>(AOptions))
    return native->GetInternalMailMergeOptions();
  return std::make_unique<TdxMailMergeOptions>();
}

// ---- the inner control ----

TzaDiveDizuInnerControl::TzaDiveDizuInnerControl(TdxCustomDiveDizuControl& AControl,
                                                 IdxInnerDiveDizuControlOwner* AOwner)
    : TzaDiveDizuCustomInnerControl(AOwner), FControl(AControl) {
  RegisterSearchCommands(*this);
  RegisterSpellingCommands(*this);
  TzaDiveDizuContentPopupMenu::SetSpellingSuggestionCommandFactory(&CreateSpellingSuggestionCommand);
  TdxDialogCommandClasses::RegisterCommands(*this);
}

bool TzaDiveDizuInnerControl::GetEncryptionPassword(TdxString& APassword) {
  return FControl.GetDocumentEncryptionPassword(APassword) || QueryPassword(APassword);
}

// The control's handler first, so the server's subscribers see the target it chose.
void TzaDiveDizuInnerControl::OnBeforeExport(void* ASender, TdxBeforeExportEventArgs& AArgs) {
  FControl.DoBeforeExport(ASender, AArgs);
  TzaDiveDizuCustomInnerControl::OnBeforeExport(ASender, AArgs);
}

void TzaDiveDizuInnerControl::SubscribeDocumentModelEvents() {
  TzaDiveDizuCustomInnerControl::SubscribeDocumentModelEvents();
  RouteEncryptionPasswordQuery(*GetDocumentModel(), [this](TdxString& APassword) { return GetEncryptionPassword(APassword); });
}

// ---- the servers without a window ----

bool TzaDiveDizuInnerDocumentServer::GetEncryptionPassword(TdxString& APassword) { return QueryPassword(APassword); }

void TzaDiveDizuInnerDocumentServer::SubscribeDocumentModelEvents() {
  TdxInnerDiveDizuDocumentServer::SubscribeDocumentModelEvents();
  RouteEncryptionPasswordQuery(*GetDocumentModel(), [this](TdxString& APassword) { return GetEncryptionPassword(APassword); });
}

std::shared_ptr<TzaDiveDizuInternalDocumentServer> TzaDiveDizuInternalDocumentServer::Create(
    TdxDocumentModel* ADocumentModel) {
  auto server = std::make_shared<TzaDiveDizuInternalDocumentServer>();
  server->Initialize(ADocumentModel);
  return server;
}

std::unique_ptr<TdxInnerDiveDizuDocumentServer> TzaDiveDizuInternalDocumentServer::CreateInnerServer(
    TdxDocumentModel* ADocumentModel) {
  if (ADocumentModel) return std::make_unique<TzaDiveDizuInnerDocumentServer>(this, ADocumentModel);
  return std::make_unique<TzaDiveDizuInnerDocumentServer>(this);
}

// ---- views ----

void TzaDiveDizuViewRepository::CreateViews() {
  AddView(TzaDiveDizuView::Create<TdxPrintLayoutView>(DiveDizuControl()));
  AddView(TzaDiveDizuView::Create<TdxSimpleView>(DiveDizuControl()));
  AddView(TzaDiveDizuView::Create<TdxDraftView>(DiveDizuControl()));
}

// ---- options ----

namespace {

template <auto AGetter>
TzaDiveDizuNotificationOptions* Group(const TzaDiveDizuControlOptions& AOptions) {
  return (AOptions.*AGetter)();
}

using O = TzaDiveDizuControlOptions;

}  // namespace

const std::array<O::TPublishedGroup, O::PublishedGroupCount>& TzaDiveDizuControlOptions::PublishedGroups() {
  static const std::array<TPublishedGroup, PublishedGroupCount> Result{{
      {"Authentication", &Group<&O::GetAuthentication>},
      {"AutoCorrect", &Group<&O::GetAutoCorrect>},
      {"Behavior", &Group<&O::GetBehavior>},
      {"Bookmarks", &Group<&O::GetBookmarks>},
      {"CopyPaste", &Group<&O::GetCopyPaste>},
      {"DocumentCapabilities", &Group<&O::GetDocumentCapabilities>},
      {"DocumentSaveOptions", &Group<&O::GetDocumentSaveOptions>},
      {"Export", &Group<&O::GetExport>},
      {"Fields", &Group<&O::GetFields>},
      {"FormattingMarkVisibility", &Group<&O::GetFormattingMarkVisibility>},
      {"HorizontalRuler", &Group<&O::GetHorizontalRuler>},
      {"HorizontalScrollbar", &Group<&O::HorizontalScrollbar>},
      {"Hyperlinks", &Group<&O::GetHyperlinks>},
      {"Import", &Group<&O::GetImport>},
      {"Layout", &Group<&O::GetLayout>},
      {"MailMerge", &Group<&O::GetMailMerge>},
      {"Printing", &Group<&O::GetPrinting>},
      {"RangePermissions", &Group<&O::GetRangePermissions>},
      {"Search", &Group<&O::GetSearch>},
      {"TableOptions", &Group<&O::GetTableOptions>},
      {"VerticalRuler", &Group<&O::GetVerticalRuler>},
      {"VerticalScrollbar", &Group<&O::VerticalScrollbar>},
  }};
  return Result;
}
