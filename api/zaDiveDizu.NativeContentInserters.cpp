/*
 * Inserts text, RTF, a loaded stream or a copied range into a piece table, either at a position or
 * appended behind its end. InsertContent sets the frame of undo step and update bracket and hands
 * the work to the InsertContentCore of the concrete inserter. Plain text goes straight into the
 * piece table, while streams and ranges are first turned into a temporary document model that a
 * command then copies over. A false result means that nothing was inserted.
 */
#include "api/zaDiveDizu.NativeContentInserters.h"

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Paste.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "foundation/zaDiveDizu.ServiceUtils.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

namespace {

// The RTF paste command at a given position, fed from a string instead of a paste source.
class TdxApiPasteRtfTextCommand : public TdxPieceTablePasteRtfTextCommand {
public:
  TdxApiPasteRtfTextCommand(TdxPieceTable* APieceTable, TzaDiveDizuInsertOptions AInsertOptions)
      : TdxPieceTablePasteRtfTextCommand(APieceTable, AInsertOptions) {
    // The content arrives through PasteContentAt, so the command gets an empty source in place of
    // a real one.
    SetPasteSource(std::make_shared<TdxEmptyPasteSource>());
  }
  void PasteContentAt(const TdxClipboardStringContent& AContent, int32_t ALogPosition) {
    // The parsed model is owned here and has to live until PasteContent, which gets a bare
    // pointer, has returned.
    const std::unique_ptr<TdxDocumentModel> source = CreateDocumentModelFromContentString(AContent, {});
    PasteContent(source.get(), ALogPosition, {});
  }
};

TdxSimpleParagraph& ParagraphAt(TdxPieceTable& APieceTable, int32_t AIndex) {
  return *APieceTable.GetParagraphs()->GetItem(AIndex);
}

}  // namespace

// TdxDocumentContentInserter

bool TdxDocumentContentInserter::InsertContent(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  if (!CanInsertContent()) return false;
  TdxDocumentModel& model = *APieceTable.GetDocumentModel();
  bool result = false;
  // Each insertion is an undo step of its own: text inserted where the last insertion
  // or typing ended would otherwise join that step, and typing behind it would join this.
  model.ResetMerging();
  InUpdate(model, [&] {
    result = FAppend ? AppendContent(APieceTable, ALogPosition) : InsertContentCore(APieceTable, ALogPosition);
  });
  model.ResetMerging();
  return result;
}

// ALogPosition is the former final mark; the content goes into a new last paragraph
// after it, whose mark then gives way to the content's own last one.
bool TdxDocumentContentInserter::AppendContent(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  // With the final mark at 10, this leaves a mark at 10 and an empty last paragraph at 11, where
  // the content goes.
  APieceTable.InsertParagraph(ALogPosition);
  bool result = false;
  try {
    result = InsertContentCore(APieceTable, ALogPosition + 1);
  } catch (...) {
    // What failed inserted nothing: the empty paragraph goes again.
    if (APieceTable.GetDocumentEndLogPosition() == ALogPosition + 1) APieceTable.DeleteContent(ALogPosition, 1, false);
    // If part of the content got in before the failure, the document end lies beyond ALogPosition
    // + 1 and the added paragraph stays.
    throw;
  }
  // Has to run before the deletion below, while the content's last run and paragraph are still
  // separate neighbours of the final ones: the final mark survives and must look like them.
  CopyFormatting(APieceTable);
  const int32_t last = APieceTable.GetParagraphCount() - 1;
  // Removes the mark just before the last paragraph. Three characters with a mark of their own
  // fill 11 to 14, the last paragraph starts at 15 and the mark at 14 goes. Three characters
  // without one leave it starting at 11, so the mark at 10 goes and the text continues the former
  // last paragraph. When the core inserted nothing, the same deletion takes the added paragraph
  // out again.
  APieceTable.DeleteContent(ParagraphAt(APieceTable, last).GetLogPosition() - 1, 1, false);
  return result;
}

// Gives the last run and the last paragraph the own properties and the style of the ones before
// them. Each half is skipped when there is no predecessor.
void TdxDocumentContentInserter::CopyFormatting(TdxPieceTable& APieceTable) {
  TdxTextRunCollection& runs = *APieceTable.GetRuns();
  const int32_t lastRun = runs.GetCount() - 1;
  if (lastRun > 0) {
    TdxTextRunBase& target = *runs.GetItem(lastRun);
    const TdxTextRunBase& source = *runs.GetItem(lastRun - 1);
    target.GetCharacterProperties()->CopyFrom(source.CharacterProperties().GetInfo());
    target.SetCharacterStyleIndex(source.CharacterStyleIndex());
  }
  const int32_t last = APieceTable.GetParagraphCount() - 1;
  if (last > 0) {
    TdxSimpleParagraph& target = ParagraphAt(APieceTable, last);
    const TdxSimpleParagraph& source = ParagraphAt(APieceTable, last - 1);
    target.GetParagraphProperties()->CopyFrom(source.ParagraphProperties().GetInfo());
    target.SetParagraphStyleIndex(source.ParagraphStyleIndex());
  }
}

// Text inserters

bool TdxDocumentTextContentInserter::InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  APieceTable.InsertPlainText(ALogPosition, FText, false);
  return true;
}

bool TdxDocumentSingleLineTextContentInserter::InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  APieceTable.InsertText(ALogPosition, FText, false);
  return true;
}

bool TdxFormattedDocumentContentInserter::InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  // PasteText is the step a derived format supplies; this update is nested in the one
  // InsertContent has opened.
  InUpdate(*APieceTable.GetDocumentModel(), [&] { PasteText(APieceTable, FText, ALogPosition, FInsertOptions); });
  return true;
}

void TdxDocumentRtfTextContentInserter::PasteText(TdxPieceTable& APieceTable, const std::u16string& AText,
                                                  int32_t ALogPosition, TzaDiveDizuInsertOptions AInsertOptions) {
  TdxApiPasteRtfTextCommand command(&APieceTable, AInsertOptions);
  command.PasteContentAt(TdxClipboardStringContent(AText), ALogPosition);
}

// Model inserters

bool TdxDocumentModelContentInserter::InsertContentCore(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  const std::unique_ptr<TdxDocumentModel> source = CreateDocumentModel(*APieceTable.GetDocumentModel());
  // No model means there is nothing to insert, as for a range without any selection; InsertContent
  // then returns false.
  if (!source) return false;
  source->SetIntermediateModel(true);
  // The command holds a bare pointer to the source, which is declared earlier and therefore
  // outlives it.
  TdxPieceTableInsertContentConvertedToDocumentModelCommand command(&APieceTable, source.get(), ALogPosition,
                                                                    FInsertOptions, false);
  // Must be set before Execute, which does the copying.
  command.FCopyLastParagraph = GetCopyLastParagraph();
  command.Execute();
  return true;
}

std::unique_ptr<TdxDocumentModel> TdxDocumentStreamContentInserter::CreateDocumentModel(TdxDocumentModel& ATarget) {
  std::unique_ptr<TdxDocumentModel> source = ATarget.CreateNew();
  // Marked before loading, so that the import already runs on an intermediate model; the caller's
  // later call only repeats this.
  source->SetIntermediateModel(true);
  TdxCustomInternalAPI* internalAPI = source->InternalAPI();
  if (!internalAPI) TzaDiveDizuExceptions::ThrowInternalException();
  // Relative pictures resolve as the target's would.
  const std::shared_ptr<IdxUriStreamService> uriStreams = ATarget.GetService<IdxUriStreamService>();
  if (uriStreams) TdxServiceUtils::ReplaceService(*source, uriStreams);
  // Also set ahead of the load, so the importer can already ask the model for its source name.
  source->SetDocumentFileName(FSourceUri);
  const TdxDocumentStreamContentInserterEventRouter router(&ATarget);
  TdxBeforeImportEvent& beforeImport = TdxDocumentFileEvents::Of(*source).OnBeforeImport();
  // The handler refers to the local router, so it must be removed before this method returns; the
  // cleanup below does that even when the load raises.
  const auto token = beforeImport.Add(
      [&router](void* ASender, TdxBeforeImportEventArgs& AArgs) { router.OnBeforeImport(ASender, AArgs); });
  TryFinally([&] { internalAPI->LoadDocumentContent(FFormat, *FStream, nullptr); },
             [&] {
               beforeImport.Remove(token);
               // The service is the target's and was only lent for the load; without one, nothing
               // was replaced and nothing is removed.
               if (uriStreams) source->RemoveService<IdxUriStreamService>();
             });
  return source;
}

void TdxDocumentStreamContentInserterEventRouter::OnBeforeImport(void*, TdxBeforeImportEventArgs& AArgs) const {
  // Raised on the target with the same argument object, so its subscribers see the import of the
  // temporary model as one of their own document.
  TdxDocumentFileEvents::Of(*FDocumentModel).RaiseBeforeImport(AArgs);
}

// The target is not needed: the model is built from the document the range belongs to, which may
// be a different one.
std::unique_ptr<TdxDocumentModel> TdxDocumentRangeContentInserter::CreateDocumentModel(TdxDocumentModel&) {
  const auto& range = ApiCast<TdxNativeDocumentRange>(FSourceRange.Get());
  auto& source = ApiCast<TdxNativeSubDocument>(&range.NativeStart().GetDocument());
  const TdxSelectionRangeCollection ranges = source.GetSelectionRangeCollection(FSourceRange.Get());
  if (ranges.empty()) return nullptr;
  TdxCopySelectionManager manager(dynamic_cast<IdxInnerControl*>(source.GetServer()));
  // Only this option takes the destination's styles; every other one keeps the source formatting.
  const bool matchDestination = FInsertOptions == TzaDiveDizuInsertOptions::MatchDestinationFormatting;
  return manager.CreateDocumentModel(TdxParagraphNumerationCopyOptions::CopyIfWholeSelected,
                                     matchDestination ? TdxFormattingCopyOptions::UseDestinationStyles
                                                      : TdxFormattingCopyOptions::KeepSourceFormatting,
                                     source.GetPieceTable(), ranges, false, nullptr);
}
