#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationFootNote.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <type_traits>

namespace {

TdxPieceTable* NotePieceTable(const TdxFootNoteDestinationBase::TNoteState& AState) {
  return static_cast<TdxPieceTable*>(AState.FNote->PieceTable());
}

template <class TKind>
TdxFootNoteRunBase* InsertNoteRun(TdxPieceTable& AStory, TdxInputPosition& APosition, int32_t ANoteIndex) {
  if constexpr (std::is_same_v<TKind, TdxFootNoteKind>)
    return AStory.InsertFootNoteRun(APosition, ANoteIndex);
  else
    return AStory.InsertEndNoteRun(APosition, ANoteIndex);
}

}  // namespace

TdxFootNoteDestinationBase::TdxFootNoteDestinationBase(TdxRtfImporter& AImporter, std::shared_ptr<TNoteState> AState)
    : TdxDestinationPieceTable(AImporter, NotePieceTable(*AState)), FState(std::move(AState)) {}

const TdxKeywordTranslatorTable& TdxFootNoteDestinationBase::NoteKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddPieceTableKeywords(result);
    result.Add({{"chftn", &SelfReferenceKeywordHandler}, {"ftnalt", &ConvertToEndNoteKeywordHandler}});
    return result;
  }();
  return table;
}

void TdxFootNoteDestinationBase::FootNoteKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  if (!IsInsideGroup(AImporter)) return;
  const auto& capabilities = *AImporter.GetDocumentModel()->GetDocumentCapabilities();
  if (!capabilities.FootNotesAllowed() || !capabilities.EndNotesAllowed()) {
    AImporter.SetDestination(std::make_shared<TdxSkipDestination>(AImporter));
    return;
  }
  AImporter.SetDestination(TdxFootNoteDestination::Create(AImporter, AImporter.StateManager().SharedPieceTableInfo()));
}

void TdxFootNoteDestinationBase::SelfReferenceKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  static_cast<TdxFootNoteDestinationBase*>(AImporter.GetDestination())->OnSelfReference();
}

// What was read into the footnote so far is dropped with it.
void TdxFootNoteDestinationBase::ConvertToEndNoteKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  auto* current = static_cast<TdxFootNoteDestinationBase*>(AImporter.GetDestination());
  if (dynamic_cast<TdxEndNoteDestination*>(current)) return;
  AImporter.SetDestination(TdxEndNoteDestination::Create(AImporter, current->State().FReferenceStory));
}

void TdxFootNoteDestinationBase::FinalizePieceTableCreation() {
  TdxDestinationPieceTable::FinalizePieceTableCreation();
  if (!FState->FNote) return;
  const int32_t index = AppendNoteToCollection();
  for (TdxFootNoteRunBase* run : FState->FSelfReferenceRuns) run->SetNoteIndex(index);
  InsertReference(FState->FReferenceStory->Position(), index);
}

template <class TKind>
std::shared_ptr<TdxNoteDestination<TKind>> TdxNoteDestination<TKind>::Create(TdxRtfImporter& AImporter,
                                                                             TdxRtfPieceTableInfoPtr AReferenceStory) {
  TdxDocumentModel& model = *AImporter.GetDocumentModel();
  auto note = TdxContentTypeBase::CreateOwned<typename TKind::TNote>(&model);
  model.UnsafeEditor().InsertFirstParagraph(static_cast<TdxSimplePieceTable&>(*note->PieceTable()));
  auto state = std::make_shared<TNoteState>(TNoteState{std::move(note), {}, std::move(AReferenceStory)});
  return std::make_shared<TdxNoteDestination>(AImporter, std::move(state));
}

template <class TKind>
TdxRtfDestinationPtr TdxNoteDestination<TKind>::CreateClone() {
  return std::make_shared<TdxNoteDestination>(Importer(), SharedState());
}

template <class TKind>
void TdxNoteDestination<TKind>::OnSelfReference() {
  State().FSelfReferenceRuns.push_back(InsertNoteRun<TKind>(*GetPieceTable(), Importer().GetPosition(), -1));
}

template <class TKind>
int32_t TdxNoteDestination<TKind>::AppendNoteToCollection() {
  auto& notes = TKind::Notes(*Importer().GetDocumentModel());
  const int32_t index = notes.GetCount();
  std::unique_ptr<typename TKind::TNote> note(static_cast<typename TKind::TNote*>(State().FNote.release()));
  notes.Append(std::move(note));
  return index;
}

template <class TKind>
void TdxNoteDestination<TKind>::InsertReference(TdxRtfInputPosition& APosition, int32_t ANoteIndex) {
  InsertNoteRun<TKind>(static_cast<TdxPieceTable&>(*APosition.PieceTable()), APosition, ANoteIndex);
}

template class TdxNoteDestination<TdxFootNoteKind>;
template class TdxNoteDestination<TdxEndNoteKind>;
