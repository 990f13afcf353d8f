// The document model's content lifecycle: set-content mode, the export copy, the
// field-result model, the encryption-password query, format detection and the repair
// of numbering-list styles after a load.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.Import.Core.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

// An event without subscribers is skipped, so callers need no check of their own.
void Raise(const TdxDocumentModelEvent& AEvent, void* ASender) {
  if (!AEvent.Empty()) AEvent.Invoke(ASender, TdxEventArgs());
}

// Walks a list that GetPieceTables builds when called, so a story added by AAction is not visited,
// and AAction must not free a story still to come. The cast holds because CreatePieceTable makes
// TdxPieceTable objects.
template <class F>
void ForEachPieceTable(const TdxDocumentModel& AModel, bool AIncludeUnreferenced, F&& AAction) {
  for (TdxCustomPieceTable* pieceTable : AModel.GetPieceTables(AIncludeUnreferenced))
    AAction(*static_cast<TdxPieceTable*>(pieceTable));
}

struct TFormatExtension {
  std::string_view Extension;
  TzaDiveDizuDocumentFormat Format;
};

// Keys are in lower case and keep their dot, because the lookup compares them exactly with what
// LowerExtension returns. A new entry needs the array size raised too.
constexpr std::array<TFormatExtension, 7> FormatExtensions{{
    {".txt", TzaDiveDizuDocumentFormat::PlainText},
    {".rtf", TzaDiveDizuDocumentFormat::Rtf},
    {".htm", TzaDiveDizuDocumentFormat::Html},
    {".html", TzaDiveDizuDocumentFormat::Html},
    {".docx", TzaDiveDizuDocumentFormat::OpenXml},
    {".doc", TzaDiveDizuDocumentFormat::Doc},
    {".dot", TzaDiveDizuDocumentFormat::Doc},
}};

// Returns the extension with its dot, in lower case, or an empty string when the last dot is
// missing or belongs to a folder. "docs/Report.DOCX" gives ".docx", while "docs.old/report" gives
// nothing, since its slash comes after the dot.
std::string LowerExtension(const TdxString& AFileName) {
  const size_t dot = AFileName.find_last_of(u'.');
  const size_t slash = AFileName.find_last_of(u"/\\");
  if (dot == TdxString::npos || (slash != TdxString::npos && slash > dot)) return {};
  std::string result;
  // Units from 0x80 up become '?', which keeps tolower within its valid range and makes such an
  // extension match no table entry.
  for (size_t i = dot; i < AFileName.size(); ++i)
    result.push_back(AFileName[i] < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(AFileName[i]))) : '?');
  return result;
}

}  // namespace

// ---- set-content mode ----

void TdxDocumentModel::BeginSetContent() {
  // Set-content mode does not nest: a second call inside an update already in that mode throws
  // before anything is touched.
  if (GetIsUpdateLocked() && DeferredChanges() && DeferredChanges()->IsSetContentMode())
    TzaDiveDizuExceptions::ThrowInternalException();
  ForEachPieceTable(*this, true, [](TdxPieceTable& APieceTable) { APieceTable.OnBeginSetContent(); });
  // The update must be open before the next line, because the deferred changes that hold the mode
  // flag exist during an update.
  BeginUpdate();
  DeferredChanges()->SetIsSetContentMode(true);
  FInternalAPI->ClearAnchors();
  // A search's positions and counts belong to the content going now.
  if (FSearchContext) FSearchContext->Clear();
  // History goes empty before the clearing, so that taking the old content away is not recorded
  // for undo. EndSetContent brings the normal history back.
  SwitchToEmptyHistory(true);
  ClearDocument();
  // The active story is set back to the main one without a section, so that the selection
  // EndSetContent creates later stands in the main story.
  FActivePieceTable = GetPieceTable();
  FActiveSectionIndex = -1;
  // Until EndSetContent the model has an empty selection, since positions in the old content mean
  // nothing while new content arrives.
  SwitchToEmptySelection();
  Raise(FOnInnerDocumentCleared, this);
  Raise(FOnDocumentCleared, this);
}

void TdxDocumentModel::EndSetContent(TdxDocumentModelChangeType AChangeType, bool AUpdateFields,
                                     const TdxFieldUpdateOnLoadOptions* AUpdateOptions) {
  // Forwards with the Internet Explorer paste flag off and no extra action after the stories have
  // ended.
  EndSetContent(AChangeType, AUpdateFields, false, AUpdateOptions, {});
}

void TdxDocumentModel::EndSetContent(TdxDocumentModelChangeType AChangeType, bool AUpdateFields, bool APasteFromIe,
                                     const TdxFieldUpdateOnLoadOptions* AUpdateOptions,
                                     const std::function<void()>& AAfterPieceTablesEndSetContentAction) {
  // Runs before the stories end set-content mode, so that what follows does not meet numbering
  // styles that refer to each other in a circle.
  RestoreInvalidNumberingListStyles();
  const bool removeFields = !GetDocumentCapabilities()->FieldsAllowed();
  ForEachPieceTable(*this, true, [&](TdxPieceTable& APieceTable) {
    if (removeFields) APieceTable.ProcessFieldsRecursive(nullptr, [](const TdxField&) { return false; });
    APieceTable.OnEndSetContent();
  });
  // The caller's hook runs after OnEndSetContent has reached the stories, but before table caches
  // are reset and fields updated, so what it changes is still covered by those steps.
  if (AAfterPieceTablesEndSetContentAction) AAfterPieceTablesEndSetContentAction();
  // The content set may have replaced the paragraph the line numbers' run stood in, and
  // brought its own "Line Number" style.
  RecreateLineNumberRun();
  // A separate pass after the hook, because properties cached by tables during the load may no
  // longer match the finished content.
  ForEachPieceTable(*this, true, [](TdxPieceTable& APieceTable) {
    APieceTable.GetTables().ForEach(
        [](TdxTable& ATable) { TdxTableConditionalFormattingController::ResetTableCachedProperties(ATable); });
  });
  if (AUpdateFields) {
    // Set-content mode is off between this call and EndFieldsUpdate, so edits made by the field
    // update are treated as ordinary ones. The closing call turns the mode on again, and the end
    // of this method turns it off for good.
    BeginFieldsUpdate();
    TryFinally(
        [&] {
          UpdateFields(APasteFromIe ? TdxUpdateFieldOperationType::PasteFromIE : TdxUpdateFieldOperationType::Load,
                       AUpdateOptions);
        },
        [&] { EndFieldsUpdate(); });
  }
  // Normal history returns after the field update, so that neither the load nor the field results
  // can be undone.
  SwitchToNormalHistory(true);
  SwitchToNormalSelection();
  TdxPieceTable& mainPieceTable = *GetPieceTable();
  // Reported while the update is still open, as a report needs the deferred changes to land in.
  // The range runs from the first run to the last: with 12 runs it is 0 to 11.
  mainPieceTable.ApplyChanges(AChangeType, 0, mainPieceTable.GetRuns()->GetCount() - 1);
  FSelection->SetEnd(0);
  FSelection->SetStart(0);
  // The flag must be cleared before EndUpdate, because closing the outermost update deletes the
  // deferred changes that hold it.
  DeferredChanges()->SetIsSetContentMode(false);
  EndUpdate();
}

void TdxDocumentModel::BeginSetContentForExport() {
  // Set before the clearing, so the model already counts as one for export when its new empty
  // content is built.
  SetModelForExport(true);
  BeginSetContent();
}

void TdxDocumentModel::EndSetContentForExport(TdxDocumentModelChangeType AChangeType, bool AUpdateFields) {
  EndSetContent(AChangeType, AUpdateFields, nullptr);
}

void TdxDocumentModel::SwitchToEmptySelection() {
  SwitchToSelectionCore(std::make_unique<TdxEmptySelection>(GetPieceTable()));
}

// ---- numbering-list styles ----

void TdxDocumentModel::RestoreInvalidNumberingListStyles() {
  TdxNumberingListStyleCollection& styles = GetNumberingListStyles();
  TdxNumberingListCollection& lists = GetNumberingLists();
  // The abstract list of the style's list when that list exists and uses style levels.
  const auto styleLevelsList = [&](int32_t AStyleIndex) -> TdxAbstractNumberingList* {
    // A bad style or list index ends the chain instead of failing, so half-filled content from a
    // load is tolerated.
    if (AStyleIndex < 0 || AStyleIndex >= styles.Count()) return nullptr;
    const int32_t listIndex = styles.GetItem(AStyleIndex)->NumberingListIndex();
    if (listIndex < 0 || listIndex >= lists.Count()) return nullptr;
    TdxAbstractNumberingList& abstractList = lists.GetItem(listIndex)->AbstractNumberingList();
    return abstractList.GetUseStyleLevels() ? &abstractList : nullptr;
  };
  for (int32_t i = 0; i < styles.Count(); ++i) {
    // The set starts empty for each style, since meeting a list again under another starting style
    // is no circle.
    std::unordered_set<const TdxAbstractNumberingList*> seen;
    for (TdxAbstractNumberingList* list = styleLevelsList(i); list;
         list = styleLevelsList(list->NumberingStyleReferenceIndex())) {
      // With style 0 leading to list X, X to style 1, style 1 to list Y and Y back to style 0, X
      // turns up a second time. X is then made a link to the style it referred to, and the walk
      // stops; without the check it would run for ever.
      if (!seen.insert(list).second) {
        list->SetStyleLinkIndex(list->NumberingStyleReferenceIndex());
        break;
      }
    }
  }
}

// ---- the export copy and other models ----

std::unique_ptr<TdxDocumentModel> TdxDocumentModel::CreateDocumentModelForExport(
    const std::function<void(TdxDocumentModel&)>& AInitializeEmptyDocumentModel) {
  // Builds a separate model in steps whose order matters: options first, then the content inside
  // set-content mode, then the properties that clearing would have wiped. The caller owns the
  // result.
  std::unique_ptr<TdxDocumentModel> result = CreateNew();
  TdxDocumentModel& copy = *result;
  copy.FDisableCheckDocumentModelIntegrity = FDisableCheckDocumentModelIntegrity;
  // Keeps the setup and the copying out of the undo history. The loop near the end enables history
  // until it is no longer disabled, however deep the disabling went.
  copy.History()->DisableHistory();
  // Set while the copy is still empty, so that no content has to be converted to the new unit.
  copy.SetLayoutUnit(TdxDocumentLayoutUnit::Document);
  if (AInitializeEmptyDocumentModel) AInitializeEmptyDocumentModel(copy);
  // Variable requests raised by the copy are answered by this model's subscribers. The handler
  // holds a plain pointer to this model, which must therefore outlive the copy's use of it.
  copy.OnCalculateDocumentVariable().Add(
      [this](void*, TdxCalculateDocumentVariableEventArgs& AArgs) { RaiseCalculateDocumentVariable(AArgs); });
  copy.LayoutOptions().PrintLayoutView().SetAllowTablesToExtendIntoMargins(
      LayoutOptions().PrintLayoutView().AllowTablesToExtendIntoMargins());
  copy.BookmarkOptions().SetAllowNameResolution(BookmarkOptions().AllowNameResolution());

  TdxPieceTable& source = *GetPieceTable();
  const int32_t start = source.GetDocumentStartLogPosition();
  // The end position is included, hence the added one: start 0 and end 9 give a length of 10.
  std::unique_ptr<TdxDocumentModelCopyOptions> options =
      CreateDocumentModelCopyOptions(start, source.GetDocumentEndLogPosition() - start + 1);
  SetModelForExportCopyOptions(*options);
  copy.FieldOptions().Assign(&FieldOptions());
  copy.PrintingOptions().SetUpdateDocVariablesBeforePrint(PrintingOptions().UpdateDocVariablesBeforePrint());

  copy.BeginSetContentForExport();
  InheritDataServices(copy);
  // Copied after set-content mode has begun, because clearing the document sets the page count
  // back to 0.
  copy.ExtendedDocumentProperties().FPages = FExtendedDocumentProperties.FPages;
  // The closing call stands in the finally part so that a failed copy does not leave the model in
  // set-content mode. Fields are not updated there.
  TryFinally(
      [&] {
        std::unique_ptr<TdxDocumentModelCopyCommand> command = CreateDocumentModelCopyCommand(&source, &copy, *options);
        command->FUpdateFieldOperationType = TdxUpdateFieldOperationType::CreateModelForExport;
        command->FUpdateIntervals = true;
        command->Execute();
        copy.GetPieceTable()->FixLastParagraph();
      },
      [&] { copy.EndSetContentForExport(TdxDocumentModelChangeType::LoadNewDocument, false); });

  // Done after the load, since clearing replaces the property object that receives these values.
  copy.DocumentProperties().CopyFrom(DocumentProperties().GetInfo());
  copy.DocumentExportOptions().Assign(&DocumentExportOptions());
  copy.PrintingOptions().SetEnablePageBackgroundOnPrint(PrintingOptions().EnablePageBackgroundOnPrint());
  while (copy.History()->GetIsHistoryDisabled()) copy.History()->EnableHistory();
  return result;
}

std::unique_ptr<TdxDocumentModel> TdxDocumentModel::GetFieldResultModel() const {
  // Creates an empty model that shares this one's export flag and field options. No content is
  // copied, and the caller owns the result.
  std::unique_ptr<TdxDocumentModel> result = CreateNew();
  result->FDisableCheckDocumentModelIntegrity = FDisableCheckDocumentModelIntegrity;
  result->SetModelForExport(ModelForExport());
  result->FieldOptions().Assign(&FieldOptions());
  result->FFieldResultModel = true;
  return result;
}

void TdxDocumentModel::PreprocessContentBeforeInsert(TdxPieceTable* ADestination, const TdxDocumentModelPosition&) {
  // The destination's model gets this model's data services before the content arrives. The
  // position plays no part.
  InheritDataServices(*ADestination->GetDocumentModel());
}

// Offers the stored password first, so the callback sees it and may replace it. Without a callback
// the stored one stands, even if empty, and the answer is true.
bool TdxDocumentModel::QueryEncryptionPassword(TdxString& APassword) {
  APassword = FEncryptionProperties->Password();
  return FOnEncryptionPasswordQuery ? FOnEncryptionPasswordQuery(this, APassword) : true;
}

TzaDiveDizuDocumentFormat TdxDocumentModel::AutodetectDocumentFormat(const TdxString& AFileName,
                                                                     bool AUseFormatFallback) const {
  // An installed file service decides alone: its answer is returned as it is, and the table below
  // is not consulted.
  if (IdxDocumentFileService* service = GetDocumentFileService())
    return service->AutodetectDocumentFormat(*this, AFileName, AUseFormatFallback);
  const std::string extension = LowerExtension(AFileName);
  const auto* match = std::find_if(FormatExtensions.begin(), FormatExtensions.end(),
                                   [&](const TFormatExtension& AEntry) { return AEntry.Extension == extension; });
  // A known extension whose format has no importer is treated like an unknown one, so it can still
  // end in the fallback.
  if (match != FormatExtensions.end() && TdxImportFileFormats::IsFormatSupported(match->Format)) return match->Format;
  const TzaDiveDizuDocumentFormat fallback = DocumentImportOptions().FallbackFormat();
  // The configured fallback needs both the caller's consent and an importer. Otherwise the result
  // is Undefined, which callers must expect.
  if (AUseFormatFallback && TdxImportFileFormats::IsFormatSupported(fallback)) return fallback;
  return TzaDiveDizuDocumentFormat::Undefined;
}
