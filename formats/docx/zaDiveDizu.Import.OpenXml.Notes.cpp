/*
 * Fills the model with footnotes and endnotes and places the runs that refer to them. Opening a
 * note element makes the note and pushes its story as the importer's current piece table, so
 * nested content lands there; closing it pops the story and registers the note under its id, which
 * yields an index. A reference in the body turns an id into that index and inserts a run. A mark
 * inside the note is inserted before the index exists, so it is collected and patched at close.
 * The kind structs carry the calls that differ, and the templates share the rest.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Notes.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.HeadersFooters.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Xml.h"

#include <type_traits>

// ---- the kinds ----

int32_t TdxOpenXmlFootNoteKind::Register(TdxOpenXmlImporter& AImporter, std::unique_ptr<TNote> ANote,
                                         const std::string& AId) {
  return AImporter.RegisterFootNote(std::move(ANote), AId);
}

int32_t TdxOpenXmlFootNoteKind::LookupIndex(const TdxOpenXmlImporter& AImporter, const std::string& AId) {
  return AImporter.LookupFootNoteIndex(AId);
}

TdxFootNoteRunBase* TdxOpenXmlFootNoteKind::InsertRun(TdxPieceTable& AStory, TdxInputPosition& APosition,
                                                      int32_t ANoteIndex) {
  return AStory.InsertFootNoteRun(APosition, ANoteIndex);
}

int32_t TdxOpenXmlEndNoteKind::Register(TdxOpenXmlImporter& AImporter, std::unique_ptr<TNote> ANote,
                                        const std::string& AId) {
  return AImporter.RegisterEndNote(std::move(ANote), AId);
}

int32_t TdxOpenXmlEndNoteKind::LookupIndex(const TdxOpenXmlImporter& AImporter, const std::string& AId) {
  return AImporter.LookupEndNoteIndex(AId);
}

TdxFootNoteRunBase* TdxOpenXmlEndNoteKind::InsertRun(TdxPieceTable& AStory, TdxInputPosition& APosition,
                                                     int32_t ANoteIndex) {
  return AStory.InsertEndNoteRun(APosition, ANoteIndex);
}

// ---- the roots ----

template <class TKind>
const TdxElementHandlerTable& TdxNotesDestination<TKind>::GetElementHandlerTable() const {
  // Statics in a template member exist once per instantiation, so the footnote root and the
  // endnote root build separate one-entry tables.
  static const std::string name = std::is_same_v<TKind, TdxOpenXmlFootNoteKind> ? "footnote" : "endnote";
  static const TdxElementHandlerTable table{{name, CreateDestination<TdxOpenXmlNoteDestination<TKind>>}};
  return table;
}

// The member bodies are defined in this source file, so both kinds must be instantiated here for
// other files to link against them.
template class TdxNotesDestination<TdxOpenXmlFootNoteKind>;
template class TdxNotesDestination<TdxOpenXmlEndNoteKind>;

// ---- one note ----

const TdxElementHandlerTable& TdxOpenXmlFootNoteDestinationBase::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = CreateStoryContentHandlerTable();
  return table;
}

void TdxOpenXmlFootNoteDestinationBase::ProcessElementOpen(TdxXmlReader& AReader) {
  FNewFootNote = CreateTargetFootNoteBase();
  // From here until the pop at close, content goes into this note's story. This destination owns
  // the note meanwhile, which keeps the pushed pointer valid.
  GetImporter().PushCurrentPieceTable(static_cast<TdxPieceTable*>(FNewFootNote->PieceTable()));
  FId = GetImporter().ReadAttribute(AReader, "id");
}

void TdxOpenXmlFootNoteDestinationBase::ProcessElementClose(TdxXmlReader&) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // The story is completed while it is still current, then popped so that reading goes on in the
  // story below it. Registering comes last because it gives the note away and yields the index
  // that the collected marks, inserted with -1, are waiting for.
  importer.CompleteCurrentPieceTable();
  importer.PopCurrentPieceTable();
  const int32_t index = RegisterNote(std::move(FNewFootNote), FId);
  for (TdxFootNoteRunBase* run : FSelfReferenceRuns) run->SetNoteIndex(index);
}

TdxDestinationPtr TdxOpenXmlFootNoteDestinationBase::OnFootNoteReferenceElement(
    TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  // The handler is static, so it has to find the note on the destination stack, where it may lie
  // several levels below the run holding the mark.
  auto* note = AImporter.DestinationStack().FindTopmost<TdxOpenXmlFootNoteDestinationBase>();
  return note ? note->OnFootNoteReference() : nullptr;
}

TdxDestinationPtr TdxOpenXmlFootNoteDestinationBase::OnEndNoteReferenceElement(
    TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  auto* note = AImporter.DestinationStack().FindTopmost<TdxOpenXmlFootNoteDestinationBase>();
  return note ? note->OnEndNoteReference() : nullptr;
}

template <class TKind>
std::unique_ptr<TdxFootNoteBase> TdxOpenXmlNoteDestination<TKind>::CreateTargetFootNoteBase() {
  TdxDocumentModel& model = GetDocumentModel();
  std::unique_ptr<TdxFootNoteBase> note = TdxContentTypeBase::CreateOwned<typename TKind::TNote>(&model);
  model.UnsafeEditor().InsertFirstParagraph(static_cast<TdxSimplePieceTable&>(*note->PieceTable()));
  return note;
}

template <class TKind>
int32_t TdxOpenXmlNoteDestination<TKind>::RegisterNote(std::unique_ptr<TdxFootNoteBase> ANote, const std::string& AId) {
  // The same object changes hands under its concrete type. The cast is valid because
  // CreateTargetFootNoteBase of the same instantiation made it as a TKind::TNote.
  std::unique_ptr<typename TKind::TNote> note(static_cast<typename TKind::TNote*>(ANote.release()));
  return TKind::Register(static_cast<TdxOpenXmlImporter&>(GetImporter()), std::move(note), AId);
}

template <class TKind>
TdxDestinationPtr TdxOpenXmlNoteDestination<TKind>::OnFootNoteReference() {
  return OnReference(std::is_same_v<TKind, TdxOpenXmlFootNoteKind>);
}

template <class TKind>
TdxDestinationPtr TdxOpenXmlNoteDestination<TKind>::OnEndNoteReference() {
  return OnReference(std::is_same_v<TKind, TdxOpenXmlEndNoteKind>);
}

template <class TKind>
TdxDestinationPtr TdxOpenXmlNoteDestination<TKind>::OnReference(bool AOwnKind) {
  if (!AOwnKind) return nullptr;
  // The reader keeps a pointer to this note's list of marks, so the note's destination must
  // outlive it.
  return std::make_shared<TdxNoteSelfReferenceDestination<TKind>>(GetImporter(), SelfReferenceRuns());
}

template class TdxOpenXmlNoteDestination<TdxOpenXmlFootNoteKind>;
template class TdxOpenXmlNoteDestination<TdxOpenXmlEndNoteKind>;

// ---- reference marks ----

template <class TKind>
void TdxNoteReferenceDestination<TKind>::ProcessElementOpen(TdxXmlReader& AReader) {
  // Notes come from the package's notes parts: other readers have none to point to.
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  // A note holds no references to notes: one to an earlier note of the same id, or to
  // itself, would make notes inside notes.
  if (!importer || GetPieceTable().GetIsNote()) return;
  // The kind chooses both the lookup and the insertion, so an index found among footnotes cannot
  // end up in an endnote run.
  const int32_t index = TKind::LookupIndex(*importer, importer->ReadAttribute(AReader, "id"));
  if (index >= 0) TKind::InsertRun(GetPieceTable(), importer->GetPosition(), index);
}

template <class TKind>
void TdxNoteSelfReferenceDestination<TKind>::ProcessElementOpen(TdxXmlReader&) {
  // -1 stands in for an index that does not exist until the note closes; the pointer is kept so
  // that ProcessElementClose can set it.
  FSelfReferenceRuns->push_back(TKind::InsertRun(GetPieceTable(), GetImporter().GetPosition(), -1));
}

template class TdxNoteReferenceDestination<TdxOpenXmlFootNoteKind>;
template class TdxNoteReferenceDestination<TdxOpenXmlEndNoteKind>;
template class TdxNoteSelfReferenceDestination<TdxOpenXmlFootNoteKind>;
template class TdxNoteSelfReferenceDestination<TdxOpenXmlEndNoteKind>;
