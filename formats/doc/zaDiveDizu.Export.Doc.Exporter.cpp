/*
 * Turns a document model into a binary DOC compound file. Export collects everything in three
 * memory streams (main, table and data) and copies them to the output only at the end. The stories
 * are written one behind the other into the main stream, while the data writer gathers the
 * matching properties, keyed by character position. FCurrentCharacterPosition is the absolute
 * count shared by all handlers: each records its properties or table entry at the current
 * position, then writes its characters, then moves the count on. Pages, section blocks, table
 * stream structures and finally the FIB follow once the text is complete.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"

#include "formats/core/dxOLEDocument.h"
#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldScanner.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Fields.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Objects.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.SymbolFonts.h"

#include <algorithm>

namespace {

constexpr char16_t ParagraphMark = u'\r';
constexpr char16_t SectionMark = u'\f';
// A field appears in the text as begin, code, separator, result, end. Each of these three marks
// also gets an entry in the story's field table, where it keeps one.
constexpr char16_t FieldBegin = 0x13;
constexpr char16_t FieldSeparator = 0x14;
constexpr char16_t FieldEnd = 0x15;
constexpr char16_t NoteReference = 0x02;
constexpr char16_t PictureSymbol = 0x01;
constexpr char16_t AnchorSymbol = 0x08;
constexpr uint8_t NestedFieldEndFlag = 0x40;
constexpr uint8_t LockedFieldEndFlag = 0x10;
constexpr char16_t FootNoteSeparator = 0x03;
constexpr char16_t FootNoteContinuationSeparator = 0x04;
constexpr uint16_t GutterAtTop = 0x8000;
// The largest single write in CopyStream, 1 MiB: a stream of 2.5 MiB goes out in three writes.
constexpr int64_t CopyBlockSize = 1 << 20;

// The stories of a section in the file's order.
using TStoryGetter = TdxContentTypeBase* (*)(const TdxSection&);
// The place in this array is the place of the story in a section's group of header and footer
// positions, so the order is part of the format. A getter that answers null means the section has
// no such story.
constexpr TStoryGetter SectionStories[] = {
    [](const TdxSection& S) -> TdxContentTypeBase* { return S.GetInnerEvenPageHeader(); },
    [](const TdxSection& S) -> TdxContentTypeBase* { return S.GetInnerOddPageHeader(); },
    [](const TdxSection& S) -> TdxContentTypeBase* { return S.GetInnerEvenPageFooter(); },
    [](const TdxSection& S) -> TdxContentTypeBase* { return S.GetInnerOddPageFooter(); },
    [](const TdxSection& S) -> TdxContentTypeBase* { return S.GetInnerFirstPageHeader(); },
    [](const TdxSection& S) -> TdxContentTypeBase* { return S.GetInnerFirstPageFooter(); },
};

template <class TNotes>
bool AnyReferenced(const TNotes& ANotes) {
  for (int32_t i = 0; i < ANotes.GetCount(); ++i)
    if (ANotes.GetItem(i)->GetIsReferenced()) return true;
  return false;
}

// Decides between a paragraph mark and a cell mark in ExportParagraphRun. A paragraph outside a
// table has no written cell and answers false.
bool IsLastParagraphOfCell(const TdxParagraph& AParagraph) {
  const TdxTableCell* cell = TdxDocumentModelExporter::WrittenCellOf(AParagraph);
  return cell && cell->EndParagraphIndex() == AParagraph.GetIndex();
}

// Records the region a structure took in the table stream.
template <class F>
void WriteRegion(const TdxBinaryWriter& AWriter, int32_t& AOffset, int32_t& ASize, F&& AWrite) {
  // Offset and size come from the writer's position before and after the call, so AWrite must only
  // append. A structure written from 1200 to 1540 gets offset 1200 and size 340; one that writes
  // nothing gets size 0.
  AOffset = static_cast<int32_t>(AWriter.Position());
  AWrite();
  ASize = static_cast<int32_t>(AWriter.Position()) - AOffset;
}

void CopyStream(TdxMemoryStream& ASource, TdxStream& ATarget) {
  const std::vector<uint8_t>& bytes = ASource.Data();
  // Takes the whole buffer whatever the source's position is; the last block is cut to what
  // remains, and an empty source writes nothing.
  for (int64_t offset = 0; offset < static_cast<int64_t>(bytes.size()); offset += CopyBlockSize)
    ATarget.WriteBuffer(bytes.data() + offset, std::min<int64_t>(CopyBlockSize, static_cast<int64_t>(bytes.size()) - offset));
}

// A symbol font is marked as one whatever face stands in for it here: LibreOffice
// draws the font's codes as its pictures only then, and empty boxes otherwise.
uint8_t FontCharset(const std::u16string& AName, TdxFontCache* ACache) {
  if (TdxSymbolFontCharacters::Find(AName)) return TdxFontCharsets::Symbol;
  // Without a font cache there is no charset to look up, and the font counts as ANSI.
  return static_cast<uint8_t>(ACache ? ACache->GetCharsetByFontName(AName) : TdxFontCharsets::Ansi);
}

}  // namespace

// ---- fields and pictures ----

void TdxExportFieldsIterator::Reset(TdxPieceTable& APieceTable) {
  FPieceTable = &APieceTable;
  // The list holds bare pointers into the piece table, so the fields must stay in place while its
  // runs are exported.
  FCurrentFields.clear();
  APieceTable.Fields().ForEach([&](TdxField& AField) { FCurrentFields.push_back(&AField); });
  // CreateFieldBeginDescriptor takes fields by a running counter and not by lookup. The list must
  // therefore follow the order in which begin marks turn up in the text, an outer field before
  // those nested in it.
  std::stable_sort(FCurrentFields.begin(), FCurrentFields.end(), [](const TdxField* A, const TdxField* B) {
    return TdxFieldStartComparer::Compare(*A, *B) < 0;
  });
  FCurrentFieldIndex = 0;
  // Drops fields still open from the piece table before, which would otherwise be taken for
  // enclosing ones here.
  FFields.clear();
}

// The first token of the field's code decides the descriptor's type. The field then goes onto the
// FFields stack, where DropDownEntry and CreateFieldEndDescriptor find it again.
std::unique_ptr<IdxDocFieldDescriptor> TdxExportFieldsIterator::CreateFieldBeginDescriptor() {
  // A begin mark beyond the last known field still gets a descriptor, but nothing is put on the
  // stack for it.
  if (FCurrentFieldIndex >= FCurrentFields.size()) return std::make_unique<TdxDocFieldBeginDescriptor>(0);
  TdxField& field = *FCurrentFields[FCurrentFieldIndex++];
  TdxFieldScanner scanner(std::make_unique<TdxDocumentFieldIterator>(*FPieceTable, field), *FPieceTable);
  const std::shared_ptr<IdxToken> token = scanner.Scan();
  auto descriptor = TdxDocFieldBeginDescriptor::Create(
      TdxDocFieldCodeToken{static_cast<int32_t>(token->GetActualKind()), token->GetTokenValue()});
  FFields.push_back({&field, descriptor->CalcFieldType() == TdxDocFieldKind::DropDown});
  return descriptor;
}

// Asked at the end of a field's code, when that field is on top of the stack. Answers none unless
// it is a drop-down; otherwise the shown entry is the plain text of the result's runs joined
// together.
std::optional<std::u16string> TdxExportFieldsIterator::DropDownEntry() const {
  if (FFields.empty() || !FFields.back().DropDown) return std::nullopt;
  const TdxFieldRunInterval& result = FFields.back().Field->Result();
  std::u16string entry;
  // The run at End is left out: a result from 12 to 14 gives the text of runs 12 and 13.
  for (int32_t i = result.Start(); i < result.End(); ++i)
    entry += FPieceTable->GetRuns()->GetItem(i)->GetPlainText(FPieceTable->TextBuffer());
  return entry;
}

// Closes the innermost open field, the top of the stack. The separator flag is set for every field
// because ExportFieldCodeEndRun writes a separator for each; the nested and locked flags are added
// to it, so a locked field inside another's code carries all three.
std::unique_ptr<IdxDocFieldDescriptor> TdxExportFieldsIterator::CreateFieldEndDescriptor(bool AInsideFieldCode) {
  uint8_t flags = TdxDocFieldEndDescriptor::HasSeparatorFlag;
  if (AInsideFieldCode) flags |= NestedFieldEndFlag;
  if (!FFields.empty()) {
    if (FFields.back().Field->GetLocked()) flags |= LockedFieldEndFlag;
    FFields.pop_back();
  }
  return std::make_unique<TdxDocFieldEndDescriptor>(flags);
}

void TdxExportImagesIterator::WritePictureDescriptor(const TdxBinaryWriter& AWriter, TdxOfficeImage& AImage,
                                                     const TdxSize& AActualSizeInTwips, int32_t AScaleX, int32_t AScaleY) {
  // The running index serves both as the picture's index and as the distance from
  // FirstShapeIdentifier, so index 3 gets FirstShapeIdentifier + 3. Raising it after each picture
  // keeps the identifiers distinct.
  TdxPictureDescriptor::Create(AImage, AActualSizeInTwips, AScaleX, AScaleY, FCurrentPictureIndex,
                               FirstShapeIdentifier + static_cast<uint32_t>(FCurrentPictureIndex))
      ->Write(AWriter);
  ++FCurrentPictureIndex;
}

TdxDocExporter::TdxDocExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions)
    : TdxDocumentModelExporter(ADocumentModel, std::move(AOptions)) {}

TdxDocExporter::~TdxDocExporter() = default;

// Dereferences the options, so callers must know that there are some; Initialize checks before it
// calls this.
const TdxDocDocumentExporterOptions& TdxDocExporter::GetOptions() const {
  return static_cast<const TdxDocDocumentExporterOptions&>(*Options());
}

void TdxDocExporter::Export(TdxStream& AOutputStream) {
  // Only the address is kept: the stream belongs to the caller and must live until the export is
  // done.
  FOutputStream = &AOutputStream;
  Export();
}

void TdxDocExporter::Export() {
  // This overload relies on the stream set by the other one and throws without it.
  if (!FOutputStream) TzaDiveDizuExceptions::ThrowInternalException();
  Initialize();
  CreateDocumentContent();
  // Nothing reaches the output stream before this step, so an exception while the content is built
  // leaves it untouched.
  Write();
}

void TdxDocExporter::Initialize() {
  // The space in front of TextStart stays free for the FIB. It is written last, at position 0,
  // because it holds offsets and lengths known only at the end.
  FMainStream.SetPosition(TextStart);
  FMainStreamWriter = std::make_unique<TdxBinaryWriter>(FMainStream);
  FTableStreamWriter = std::make_unique<TdxBinaryWriter>(FTableStream);
  FDataStreamWriter = std::make_unique<TdxBinaryWriter>(FDataStream);
  // Missing options are passed on as null, which the data writer takes as the defaults.
  FDocDataWriter = std::make_unique<TdxDocDataWriter>(*FDataStreamWriter, *GetDocumentModel(),
                                                      Options() ? &GetOptions() : nullptr);
}

void TdxDocExporter::CreateDocumentContent() {
  // Styles come first, since the lists are created from them and every paragraph looks up its
  // style index there.
  Styles().CreateStyleSheet();
  FDocDataWriter->ListsExporter().CreateLists(Styles());
  // The order of the stories is fixed by the format: the FIB stores only their lengths, and a
  // reader finds each start by adding up those before it. The main text and the headers must also
  // precede the text boxes, because their anchors register the boxes written at the end.
  ExportMainText();
  ExportFootNotes();
  ExportHeadersFooters();
  ExportEndNotes();
  ExportTextBoxes(TdxDocContentState::TextBoxes, FTextStreamBorders.FTextBoxesTextLength);
  ExportTextBoxes(TdxDocContentState::HeaderTextBoxes, FTextStreamBorders.FHeaderTextBoxesTextLength);
  FinishDocumentContentCreation();
}

// ---- stories ----

void TdxDocExporter::UpdateState(TdxDocContentState AState) {
  // Relative positions count from here, so this must run before a story takes its first one. If a
  // story starts at absolute position 500, a character at 512 has the relative position 12.
  FCurrentDocumentPartStart = FCurrentCharacterPosition;
  FDocDataWriter->SetState(AState);
}

void TdxDocExporter::ExportMainText() {
  UpdateState(TdxDocContentState::MainDocument);
  SetActivePieceTable(*GetDocumentModel()->GetPieceTable());
  TdxDocumentModelExporter::Export();
  // Taken before the next UpdateState moves the start; afterwards the main text's length could no
  // longer be derived this way.
  FTextStreamBorders.FMainDocumentLength = GetRelativeCharacterPosition();
}

// Sends a nested piece table through the same run and paragraph handlers as the main text. The
// caller has already chosen the state and records the story's positions and length itself.
void TdxDocExporter::ExportStory(TdxPieceTable& APieceTable) {
  SetActivePieceTable(APieceTable);
  PerformExportPieceTable(APieceTable, [this] { ExportPieceTable(); });
}

// The referenced notes in model order, then one empty paragraph; answers the story's length.
template <class TNotes>
int32_t TdxDocExporter::ExportNoteStories(TNotes& ANotes, std::vector<int32_t>& APositions) {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  for (int32_t i = 0; i < ANotes.GetCount(); ++i) {
    auto& note = *ANotes.GetItem(i);
    if (!note.GetIsReferenced()) continue;
    // Recorded before the note's text, so it is the note's start. Unreferenced notes get neither
    // text nor position, which keeps the positions in step with the references in the text.
    APositions.push_back(GetRelativeCharacterPosition());
    ExportStory(*static_cast<TdxPieceTable*>(note.PieceTable()));
  }
  ExportEmptyParagraph();
  // The length includes the closing empty paragraph. Two notes of 10 and 7 characters give the
  // positions 0 and 10 and the length 18, and the callers close the position list at 17, one less
  // than the length.
  return GetRelativeCharacterPosition();
}

void TdxDocExporter::ExportFootNotes() {
  TdxDocumentModel& model = *GetDocumentModel();
  if (!model.GetDocumentCapabilities()->FootNotesAllowed() || model.GetFootNotes().GetCount() == 0) return;
  UpdateState(TdxDocContentState::Footnotes);
  TdxDocNotesExporter& notes = FDocDataWriter->NotesExporter();
  const int32_t length = ExportNoteStories(model.GetFootNotes(), notes.FootNotePositions());
  FTextStreamBorders.FFootNotesTextLength = length;
  // The closing position is relative to the story and leaves out the final paragraph; the second
  // argument is the absolute position behind the story.
  notes.FinishFootNotePositions(length - 1, FCurrentCharacterPosition);
}

void TdxDocExporter::ExportEndNotes() {
  TdxDocumentModel& model = *GetDocumentModel();
  if (!model.GetDocumentCapabilities()->EndNotesAllowed() || model.GetEndNotes().GetCount() == 0) return;
  UpdateState(TdxDocContentState::Endnotes);
  TdxDocNotesExporter& notes = FDocDataWriter->NotesExporter();
  const int32_t length = ExportNoteStories(model.GetEndNotes(), notes.EndNotePositions());
  FTextStreamBorders.FEndNotesTextLength = length;
  notes.FinishEndNotePositions(length - 1);
}

// The text boxes registered in the main text (or the header story), by shape identifier.
void TdxDocExporter::ExportTextBoxes(TdxDocContentState AState, int32_t& ALength) {
  UpdateState(AState);
  TdxTextBoxesExporter& textBoxes = FDocDataWriter->FloatingObjectsExporter().TextBoxesExporter();
  // No list means that this state has no text boxes, and the loop is passed over.
  if (const TdxTextBoxesExporterState::TTextBoxes* current = textBoxes.GetCurrentTextBoxes()) {
    for (const auto& [shape, content] : *current) {
      // The entry is made before the text, so it holds the box's start. The empty paragraph after
      // the text belongs to the same box, since the next entry follows it.
      textBoxes.AddTextBoxTableEntry(GetRelativeCharacterPosition(), shape, false);
      ExportStory(*static_cast<TdxPieceTable*>(content->TextBox().PieceTable()));
      ExportEmptyParagraph();
    }
  }
  if (textBoxes.ShouldInsertEmptyParagraph()) {
    // Closes the table at the end of the last box; the paragraph written next lies behind that
    // position but still counts in the story's length.
    textBoxes.FinishCurrentState(GetRelativeCharacterPosition());
    ExportEmptyParagraph();
  }
  ALength = GetRelativeCharacterPosition();
}

void TdxDocExporter::ExportHeadersFooters() {
  TdxDocumentModel& model = *GetDocumentModel();
  // Notes alone are enough to need this story, because it begins with their separators.
  if (model.GetHeaders().GetCount() == 0 && model.GetFooters().GetCount() == 0 && model.GetFootNotes().GetCount() == 0 &&
      model.GetEndNotes().GetCount() == 0)
    return;
  FHeadersFootersPositions = std::make_unique<TdxDocHeadersFootersPositions>();
  UpdateState(TdxDocContentState::HeadersFootersStory);
  std::vector<int32_t>& positions = FHeadersFootersPositions->CharacterPositions();
  positions.push_back(GetRelativeCharacterPosition());
  // The first call fills the three separator slots of the footnotes, the second those of the
  // endnotes. They must come before any section's stories, since readers find all of these by
  // their place in the list.
  AddDefaultSeparators();
  AddDefaultSeparators();
  if (model.GetDocumentCapabilities()->HeadersFootersAllowed()) {
    const TdxSectionCollection& sections = *model.GetSections();
    for (int32_t i = 0; i < sections.GetCount(); ++i) ExportSectionStories(*sections.GetItem(i));
  }
  ExportGuardParagraphMark();
  FTextStreamBorders.FHeadersFootersTextLength = GetRelativeCharacterPosition();
  // The list ends two characters beyond the story's length. With no section stories the separators
  // take 12 characters and the guard mark one, so the length is 13 and the last entry 15.
  positions.push_back(FTextStreamBorders.FHeadersFootersTextLength + 2);
}

void TdxDocExporter::ExportSectionStories(const TdxSection& ASection) {
  for (const TStoryGetter story : SectionStories) {
    if (TdxContentTypeBase* content = story(ASection)) {
      ExportStory(*static_cast<TdxPieceTable*>(content->PieceTable()));
      ExportEmptyParagraph();
    }
    // Pushed for a missing story too, so that each section takes six places; two equal positions
    // mark an empty one. If a section starts at 12 and has only an odd-page header of 20
    // characters with its closing paragraph, it adds 12, 32, 32, 32, 32, 32.
    FHeadersFootersPositions->CharacterPositions().push_back(GetRelativeCharacterPosition());
  }
}

// The separator, the continuation separator and the empty continuation notice.
void TdxDocExporter::AddDefaultSeparators() {
  ExportSeparatorStory(FootNoteSeparator);
  ExportSeparatorStory(FootNoteContinuationSeparator);
  // The notice has no text, so its end repeats the position before it. Together with the leading
  // 0, the two calls give 0, 3, 6, 6, 9, 12, 12.
  FHeadersFootersPositions->CharacterPositions().push_back(GetRelativeCharacterPosition());
}

void TdxDocExporter::ExportSeparatorStory(char16_t ASymbol) {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  // The symbol is flagged as special so that it stands for the separator line and not for a plain
  // character. With the paragraph mark and the guard mark each separator takes three characters.
  ExportTextRunBaseCore(nullptr, std::u16string_view(&ASymbol, 1), true);
  ExportTextRunBaseCore(nullptr, std::u16string_view(&ParagraphMark, 1), false);
  ExportGuardParagraphMark();
  FHeadersFootersPositions->CharacterPositions().push_back(GetRelativeCharacterPosition());
}

// ---- characters and paragraphs ----

void TdxDocExporter::ExportTextRunBaseCore(const TdxTextRunBase* ARun, std::u16string_view AText, bool ASpecialSymbol) {
  FMainStreamWriter->WriteChars(AText);
  // The run is recorded at the position where its text starts, so the count may only move
  // afterwards. Five characters written at 100 give a run at 100 and leave the position at 105.
  // The count is in UTF-16 units, and a surrogate pair counts as two.
  FDocDataWriter->WriteTextRun(FCurrentCharacterPosition, ARun, ASpecialSymbol);
  FCurrentCharacterPosition += static_cast<int32_t>(AText.size());
}

// The entry starts at the current position, so it must be made before the paragraph's characters
// are written.
void TdxDocExporter::WriteParagraphEntry(int32_t AStyleIndex, const std::vector<uint8_t>& AModifiers) {
  FDocDataWriter->FkpWriter().WriteParagraph(FCurrentCharacterPosition, AStyleIndex, AModifiers);
}

int32_t TdxDocExporter::DefaultParagraphStyleIndex() const {
  // Model style 0 is the default paragraph style; this is its index in the written style sheet.
  return Styles().GetParagraphStyleIndex(0);
}

int32_t TdxDocExporter::ExportParagraph(TdxParagraph& AParagraph) {
  const int32_t style = Styles().GetParagraphStyleIndex(AParagraph.ParagraphStyleIndex());
  // The entry is made before the base class exports the runs, which move the position away from
  // the paragraph's start.
  if (AParagraph.GetCell())
    FDocDataWriter->WriteInTableParagraph(FCurrentCharacterPosition, style, AParagraph);
  else
    FDocDataWriter->WriteParagraph(FCurrentCharacterPosition, style, AParagraph);
  // Each list instance remembers where its first paragraph starts.
  const int32_t list = AParagraph.GetOwnNumberingListIndex();
  auto& overrides = FDocDataWriter->ListsExporter().ListOverrideInfo().FListFormatOverrideData;
  // -1 means that no paragraph of the list has been met yet, so later ones leave the position
  // alone. A negative index or one beyond the overrides sets nothing.
  if (list >= 0 && list < static_cast<int32_t>(overrides.size()) && overrides[static_cast<size_t>(list)]->FCharacterPosition == -1)
    overrides[static_cast<size_t>(list)]->FCharacterPosition = FCurrentCharacterPosition;
  return TdxDocumentModelExporter::ExportParagraph(AParagraph);
}

int32_t TdxDocExporter::ExportTable(TdxTable& ATable) {
  TdxDocTablesExporter& tables = FDocDataWriter->TablesExporter();
  // AdvanceNext and FinishTable must stay paired around the table, because the cell and row marks
  // and modifiers asked for in between come from the same tables exporter.
  tables.AdvanceNext(ATable);
  const int32_t result = TdxDocumentModelExporter::ExportTable(ATable);
  tables.FinishTable();
  return result;
}

// The row's cells, then its own mark carrying the row and table properties.
void TdxDocExporter::ExportRow(TdxTableRow& ARow, TdxTable& ATable) {
  TdxDocumentModelExporter::ExportRow(ARow, ATable);
  FDocDataWriter->WriteParagraph(FCurrentCharacterPosition, DefaultParagraphStyleIndex(), ARow);
  // The string view points at this local, which outlives the call.
  const char16_t mark = FDocDataWriter->TablesExporter().GetTableUnitMark();
  ExportTextRunBaseCore(nullptr, std::u16string_view(&mark, 1), false);
}

// Every cell ends with a mark at its own depth, which a reader takes for the cell's end.
void TdxDocExporter::ExportCellEndAfterNestedTable(TdxTableCell& ACell) {
  TdxDocTablesExporter& tables = FDocDataWriter->TablesExporter();
  // Elsewhere ExportParagraphRun turns the mark of the cell's last paragraph into the cell mark.
  // Here the mark is a character of its own and needs its own paragraph entry with the cell-end
  // modifiers.
  WriteParagraphEntry(DefaultParagraphStyleIndex(), tables.GetTableCellEndModifiers(ACell));
  const char16_t mark = tables.GetTableUnitMark();
  ExportTextRunBaseCore(nullptr, std::u16string_view(&mark, 1), false);
}

void TdxDocExporter::ExportEmptyParagraph() {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  // No run is given, so the mark has default formatting. It adds exactly one character, which the
  // story lengths rely on.
  ExportTextRunBaseCore(nullptr, std::u16string_view(&ParagraphMark, 1), false);
}

// The paragraph entry and the mark, without a character run of its own.
void TdxDocExporter::ExportGuardParagraphMark() {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  FMainStreamWriter->WriteChars(std::u16string_view(&ParagraphMark, 1));
  // Moved by hand because ExportTextRunBaseCore is bypassed; the mark falls under the character
  // run before it.
  ++FCurrentCharacterPosition;
}

void TdxDocExporter::ExportTextRun(TdxTextRun& ARun) {
  // Control characters with a meaning of their own are replaced: a 0x13 in the model's text would
  // otherwise be read as the start of a field.
  ExportTextRunBaseCore(&ARun, ReplaceUnwritableCharacters(GetExportedText(ARun), IsDocTextCharacter), false);
}

void TdxDocExporter::ExportParagraphRun(TdxParagraphRun& ARun) {
  // The cell mark takes the place of the last paragraph's mark; writing both would add an empty
  // paragraph to the cell.
  const bool cellEnd = IsLastParagraphOfCell(static_cast<TdxParagraph&>(*ARun.GetParagraph()));
  const char16_t mark = cellEnd ? FDocDataWriter->TablesExporter().GetTableUnitMark() : ParagraphMark;
  ExportTextRunBaseCore(&ARun, std::u16string_view(&mark, 1), false);
}

void TdxDocExporter::ExportSectionRun(TdxSectionRun& ARun) {
  ExportTextRunBaseCore(&ARun, std::u16string_view(&SectionMark, 1), false);
}

// Field entries sit at the relative position of their character.
void TdxDocExporter::AddFieldEntry(std::unique_ptr<IdxDocFieldDescriptor> ADescriptor) {
  // Without a field table the descriptor is dropped, but the mark is still written. The descriptor
  // is created before this call, so the fields iterator moves on in either case.
  if (TdxDocFieldTable* table = FDocDataWriter->GetFieldTable())
    table->AddEntry(GetRelativeCharacterPosition(), std::move(ADescriptor));
}

void TdxDocExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  // Added before the mark is written, since the entry takes the current position.
  AddFieldEntry(FFieldsIterator.CreateFieldBeginDescriptor());
  ExportTextRunBaseCore(&ARun, std::u16string_view(&FieldBegin, 1), true);
}

void TdxDocExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeEndRun(ARun);
  // The data mark takes a character of its own, so it must be written before the separator's entry
  // is added; otherwise that entry would lie one character too early.
  if (const std::optional<std::u16string> entry = FFieldsIterator.DropDownEntry()) ExportDropDownFormData(ARun, *entry);
  AddFieldEntry(std::make_unique<TdxDocFieldSeparatorDescriptor>());
  ExportTextRunBaseCore(&ARun, std::u16string_view(&FieldSeparator, 1), true);
}

// A drop-down's entries are read from the form data that a data mark ending its code
// points at (LibreOffice shows no entry without it). The model keeps the shown entry
// alone, so it is the one entry.
void TdxDocExporter::ExportDropDownFormData(const TdxTextRunBase& ARun, std::u16string_view AEntry) {
  FMainStreamWriter->WriteChars(std::u16string_view(&PictureSymbol, 1));
  // The form data goes to the end of the Data stream. Its offset is fixed first, because the run
  // has to name it.
  const auto offset = static_cast<int32_t>(FDataStream.Size());
  FDocDataWriter->WriteFormDataRun(FCurrentCharacterPosition, Styles().GetCharacterStyleIndex(ARun.CharacterStyleIndex()),
                                   ARun.CharacterProperties(), offset);
  // Puts the writer where the run says the data begins; the stream is also written by others.
  FDataStream.SetPosition(offset);
  FDataStreamWriter->WriteBytes(DropDownFormData(AEntry));
  ++FCurrentCharacterPosition;
}

void TdxDocExporter::ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) {
  // Takes the field off the iterator's stack, so it must be called exactly once for each end mark,
  // whether or not the story has a field table.
  AddFieldEntry(FFieldsIterator.CreateFieldEndDescriptor(FieldLevel() > 0));
  ExportTextRunBaseCore(&ARun, std::u16string_view(&FieldEnd, 1), true);
}

void TdxDocExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  // Where footnotes are not allowed the reference character is left out as well, so no mark points
  // at a missing note.
  if (!GetDocumentModel()->GetDocumentCapabilities()->FootNotesAllowed()) return;
  TdxDocumentModelExporter::ExportFootNoteRun(ARun);
  // Only references in the main text enter the table; in other stories the character is written
  // alone. The entry comes first, because it takes the character's position.
  if (FDocDataWriter->State() == TdxDocContentState::MainDocument)
    FDocDataWriter->NotesExporter().AddFootNoteReferenceEntry(GetRelativeCharacterPosition(), true);
  ExportTextRunBaseCore(&ARun, std::u16string_view(&NoteReference, 1), true);
}

void TdxDocExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->EndNotesAllowed()) return;
  TdxDocumentModelExporter::ExportEndNoteRun(ARun);
  // As with footnotes, only the main text's references are entered, at the position of the
  // character written next.
  if (FDocDataWriter->State() == TdxDocContentState::MainDocument)
    FDocDataWriter->NotesExporter().AddEndNoteReferenceEntry(GetRelativeCharacterPosition(), true);
  ExportTextRunBaseCore(&ARun, std::u16string_view(&NoteReference, 1), true);
}

void TdxDocExporter::ExportInlinePictureRun(TdxInlinePictureRun& ARun) {
  TdxOfficeImage* image = ARun.GetImage().Image();
  // A run without an image leaves no character behind, so the position does not move.
  if (!image) return;
  // The cast drops any fraction of the scale: 87.6 would go in as 87.
  ExportInlinePicture(ARun, *image, ARun.GetActualSize(), static_cast<int32_t>(ARun.GetScaleX()),
                      static_cast<int32_t>(ARun.GetScaleY()));
}

// The picture character points at the descriptor and data it puts into the Data stream; a
// chart is written as the picture it is drawn as.
void TdxDocExporter::ExportInlinePicture(const TdxTextRunBase& ARun, TdxOfficeImage& AImage, const TdxSize& AActualSize,
                                         int32_t AScaleX, int32_t AScaleY) {
  FMainStreamWriter->WriteChars(std::u16string_view(&PictureSymbol, 1));
  const int32_t style = Styles().GetCharacterStyleIndex(ARun.CharacterStyleIndex());
  // As for form data, the offset at the end of the Data stream is fixed first, named by the run
  // and then used for writing the descriptor.
  const auto offset = static_cast<int32_t>(FDataStream.Size());
  FDocDataWriter->WriteInlinePictureRun(FCurrentCharacterPosition, style, ARun.CharacterProperties(), offset);
  FDataStream.SetPosition(offset);
  const TdxDocumentModelUnitConverter& units = GetDocumentModel()->UnitConverter();
  // The image written may differ from the one passed in, but the size and scale remain those of
  // the run.
  TdxOfficeImage& picture = PictureToWrite(AImage, *GetDocumentModel()->GetFontCache());
  FImagesIterator.WritePictureDescriptor(*FDataStreamWriter, picture,
                                         TdxSize{units.ModelUnitsToTwips(AActualSize.cx),
                                                 units.ModelUnitsToTwips(AActualSize.cy)},
                                         AScaleX, AScaleY);
  ++FCurrentCharacterPosition;
}

// Stories without shapes keep a picture inline and a text box's text at the anchor.
void TdxDocExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) {
  TdxDocFloatingObjectsExporter& objects = FDocDataWriter->FloatingObjectsExporter();
  // Leaving the switch writes the anchor character, returning from it does not. A shape is
  // registered at the position that this character then takes.
  switch (objects.GetAnchorExport(ARun)) {
    case TdxDocAnchorExport::Shape:
      objects.RegisterFloatingObject(ARun, GetRelativeCharacterPosition());
      break;
    case TdxDocAnchorExport::InlinePicture: {
      auto& picture = static_cast<TdxPictureFloatingObjectContent&>(ARun.GetContent());
      if (TdxOfficeImage* image = picture.Image().Image())
        return ExportInlinePicture(ARun, *image, ARun.GetFloatingObjectProperties().GetActualSize(), 100, 100);
      // A picture without an image falls back to the bare anchor character.
      break;
    }
    case TdxDocAnchorExport::InlineText:
      return ExportTextRunBaseCore(&ARun, TdxDocFloatingObjectsExporter::GetInlineText(ARun), false);
    case TdxDocAnchorExport::Nothing: break;
  }
  ExportTextRunBaseCore(&ARun, std::u16string_view(&AnchorSymbol, 1), true);
}

void TdxDocExporter::ExportBookmarkStart(TdxBookmark& ABookmark) {
  TdxDocumentModelExporter::ExportBookmarkStart(ABookmark);
  // Bookmarks and permissions use absolute positions, unlike fields, notes and shapes, whose
  // positions are relative to their story.
  FDocDataWriter->BookmarkIterator().AddBookmarkStart(ABookmark.Name(), FCurrentCharacterPosition);
}

void TdxDocExporter::ExportBookmarkEnd(TdxBookmark& ABookmark) {
  TdxDocumentModelExporter::ExportBookmarkEnd(ABookmark);
  FDocDataWriter->BookmarkIterator().AddBookmarkEnd(ABookmark.Name(), FCurrentCharacterPosition);
}

// The user name wins and the group is used only when it is empty. Start and end build the value in
// the same way, so the two ends of a permission agree.
TdxDocExportRangePermission TdxDocExporter::ExportedPermission(const TdxRangePermission& APermission) {
  return {&APermission, APermission.GetUserName().empty() ? APermission.GetGroup() : APermission.GetUserName()};
}

void TdxDocExporter::ExportRangePermissionStart(TdxRangePermission& APermission) {
  TdxDocumentModelExporter::ExportRangePermissionStart(APermission);
  FDocDataWriter->PermissionIterator().AddPermissionStart(ExportedPermission(APermission), FCurrentCharacterPosition);
}

void TdxDocExporter::ExportRangePermissionEnd(TdxRangePermission& APermission) {
  TdxDocumentModelExporter::ExportRangePermissionEnd(APermission);
  FDocDataWriter->PermissionIterator().AddPermissionEnd(ExportedPermission(APermission), FCurrentCharacterPosition);
}

void TdxDocExporter::ExportSection(TdxSection& ASection) {
  // Recorded before the section's text is exported, so the position is that of its first
  // character.
  FDocDataWriter->WriteSection(FCurrentCharacterPosition, ASection);
  TdxDocumentModelExporter::ExportSection(ASection);
}

// ---- the main stream ----

void TdxDocExporter::FinishDocumentContentCreation() {
  // Must come before Finish, as it adds a character and the collectors are closed at the last
  // position.
  if (FTextStreamBorders.ShouldWriteEmptyParagraphAtEnd()) ExportLastParagraph();
  FDocDataWriter->Finish(FCurrentCharacterPosition);
  // Formatted pages are addressed by page number, so they must begin on a page boundary; the same
  // padding then goes in front of the section blocks.
  PadMainStream();
  FMainStreamWriter->WriteBytes(FDocDataWriter->GetFormattedDiskPages());
  PadMainStream();
  // Until now the section offsets count from the start of their own block. They are shifted by its
  // place in the main stream here, before ExportTableStreamStructures writes them out.
  FDocDataWriter->UpdateSectionsOffsets(static_cast<int32_t>(FMainStream.Position()));
  FMainStreamWriter->WriteBytes(FDocDataWriter->GetSectionProperties());
  CreateFileInformationBlock();
}

// After the other stories, in the style and formatting of the main text's end.
void TdxDocExporter::ExportLastParagraph() {
  TdxPieceTable& main = *GetDocumentModel()->GetPieceTable();
  // Needs at least one paragraph in the main text.
  TdxParagraph& last = *static_cast<TdxParagraph*>(main.GetParagraphs()->GetItem(main.GetParagraphCount() - 1));
  WriteParagraphEntry(Styles().GetParagraphStyleIndex(last.ParagraphStyleIndex()),
                      Styles().GetParagraphGroupPropertyModifiers(last));
  // If the last run is no text run the cast gives null, and the mark gets default formatting. This
  // character comes after all story lengths were taken and is counted in none of them.
  const auto* run = dynamic_cast<const TdxTextRunBase*>(main.GetRuns()->Last());
  ExportTextRunBaseCore(run, std::u16string_view(&ParagraphMark, 1), false);
}

void TdxDocExporter::PadMainStream() {
  const int64_t size = FMainStream.Position();
  // The outer remainder keeps an aligned position from gaining a whole page. With pages of 512
  // bytes, position 2600 is 40 bytes into its page and gets 472 zeros; position 2560 gets none.
  FMainStreamWriter->WriteZeros((PageSize - size % PageSize) % PageSize);
}

void TdxDocExporter::CreateFileInformationBlock() {
  // The table stream flag tells readers to look for the stream named 1Table, so it must agree with
  // the name used in Write.
  FFib.FFlags = {TdxFileInformationFlag::QuickSaves, TdxFileInformationFlag::TableStreamType,
                 TdxFileInformationFlag::ExtendedCharset};
  if (FImagesIterator.GetHasPictures()) FFib.FFlags.Include(TdxFileInformationFlag::HasPictures);
  // Fills in the FIB's offsets and sizes and is also handed the main stream's writer, so it must
  // run before the main stream's size is read below and before the FIB is written.
  ExportTableStreamStructures();
  FFib.FFirstCharacterFileOffset = TextStart;
  // Each character takes two bytes: with the text starting at 2048, 1500 characters end at 5048.
  FFib.FLastCharacterFileOffset = TextStart + 2 * FCurrentCharacterPosition;
  FFib.FLastByteFileOffset = static_cast<int32_t>(FMainStream.Size());
  FFib.FMainDocumentLength = FTextStreamBorders.FMainDocumentLength;
  FFib.FFootNotesLength = FTextStreamBorders.FFootNotesTextLength;
  FFib.FHeadersFootersLength = FTextStreamBorders.FHeadersFootersTextLength;
  FFib.FCommentsLength = FTextStreamBorders.FCommentsTextLength;
  FFib.FEndNotesLength = FTextStreamBorders.FEndNotesTextLength;
  FFib.FMainDocumentTextBoxesLength = FTextStreamBorders.FTextBoxesTextLength;
  FFib.FHeaderTextBoxesLength = FTextStreamBorders.FHeaderTextBoxesTextLength;
  FMainStream.SetPosition(0);
  FFib.Write(*FMainStreamWriter);
}

void TdxDocExporter::ExportTableStreamStructures() {
  const TdxBinaryWriter& writer = *FTableStreamWriter;
  TdxFileInformationBlock& fib = FFib;
  WriteRegion(writer, fib.FStyleSheetOffset, fib.FStyleSheetSize, [&] { Styles().WriteStyleSheet(writer); });
  FDocDataWriter->NotesExporter().ExportFootNoteTables(fib, writer);
  WriteRegion(writer, fib.FSectionTableOffset, fib.FSectionTableSize,
              [&] { FDocDataWriter->WriteSectionPositions(writer); });
  // Only the position is noted; no paragraph heights are written.
  fib.FParagraphHeightsOffset = static_cast<int32_t>(writer.Position());
  FDocDataWriter->NotesExporter().ExportEndNoteTables(fib, writer);
  ExportDocumentProperties();
  ExportDocumentVariables();
  // Written after the stories, when the font names are complete.
  ExportFonts();
  ExportComplexFileInformation();
  WriteRegion(writer, fib.FCharacterTableOffset, fib.FCharacterTableSize,
              [&] { FDocDataWriter->WriteCharactersBinTable(writer); });
  WriteRegion(writer, fib.FParagraphTableOffset, fib.FParagraphTableSize,
              [&] { FDocDataWriter->WriteParagraphsBinTable(writer); });
  // The positions exist only if ExportHeadersFooters wrote its story; otherwise the FIB keeps its
  // initial values for them.
  if (FHeadersFootersPositions)
    WriteRegion(writer, fib.FHeadersFootersPositionsOffset, fib.FHeadersFootersPositionsSize,
                [&] { FHeadersFootersPositions->Write(writer); });
  TdxDocListsExporter& lists = FDocDataWriter->ListsExporter();
  WriteRegion(writer, fib.FListFormatInformationOffset, fib.FListFormatInformationSize,
              [&] { lists.WriteListFormatInformation(writer); });
  WriteRegion(writer, fib.FListFormatOverrideInformationOffset, fib.FListFormatOverrideInformationSize,
              [&] { lists.WriteListOverrideFormatInformation(writer); });
  if (!lists.ListStyles().empty())
    WriteRegion(writer, fib.FDocumentFileRecordsOffset, fib.FDocumentFileRecordsSize, [&] {
      TdxDocumentFileRecords records;
      records.FListStyles = lists.ListStyles();
      records.Write(writer);
    });
  FDocDataWriter->ExportFieldTables(fib, writer);
  FDocDataWriter->BookmarkIterator().Write(fib, writer);
  FDocDataWriter->PermissionIterator().Write(fib, writer);
  FDocDataWriter->FloatingObjectsExporter().ExportFloatingObjectsInfo(fib, writer, *FMainStreamWriter);
  WriteRegion(writer, fib.FRmdThreadingOffset, fib.FRmdThreadingSize, [&] { TdxRmdThreading().Write(writer); });
}

void TdxDocExporter::ExportDocumentProperties() {
  TdxDocumentModel& model = *GetDocumentModel();
  std::unique_ptr<TdxDocDocumentProperties> dop = TdxDocDocumentProperties::CreateDefault();
  // The format keeps these settings once for the whole document, so the gutter side and the note
  // numbering are taken from the first section.
  const TdxSection& first = *model.GetSections()->First();
  if (first.Margins().GetGutterAlignment() == TdxSectionGutterAlignment::Top) dop->FGutterPosition = GutterAtTop;
  const TdxDocumentProperties& properties = model.DocumentProperties();
  dop->FDifferentOddAndEvenPage = properties.GetDifferentOddAndEvenPages();
  dop->FDisplayBackgroundShape = properties.GetDisplayBackgroundShape();
  dop->FDefaultTabWidth = static_cast<uint16_t>(model.UnitConverter().ModelUnitsToTwips(properties.GetDefaultTabWidth()));
  const TdxSectionFootNote& footNotes = first.FootNote();
  dop->FFootnoteInitialNumber = footNotes.GetStartingNumber();
  dop->FFootNoteNumberingRestartType = footNotes.GetNumberingRestartType();
  dop->FFootNotePosition = footNotes.GetPosition();
  dop->FFootNoteNumberingFormat = footNotes.GetNumberingFormat();
  const TdxSectionFootNote& endNotes = first.EndNote();
  dop->FEndnoteInitialNumber = endNotes.GetStartingNumber();
  dop->FEndNoteNumberingRestartType = endNotes.GetNumberingRestartType();
  dop->FEndNotePosition = endNotes.GetPosition();
  dop->FEndNoteNumberingFormat = endNotes.GetNumberingFormat();
  const TdxDocumentProtectionProperties& protection = model.ProtectionProperties();
  dop->FEnforceProtection = protection.GetEnforceProtection();
  dop->FProtectionType = protection.GetProtectionType();
  // The hash bytes are stored in reverse order: 1, 2, 3, 4 becomes 4, 3, 2, 1.
  if (!protection.GetWord2003PasswordHash().empty())
    dop->FPasswordHash.assign(protection.GetWord2003PasswordHash().rbegin(), protection.GetWord2003PasswordHash().rend());
  WriteRegion(*FTableStreamWriter, FFib.FDocumentPropertiesOffset, FFib.FDocumentPropertiesSize,
              [&] { dop->Write(*FTableStreamWriter); });
}

void TdxDocExporter::ExportDocumentVariables() {
  TdxDocumentModel& model = *GetDocumentModel();
  std::vector<TdxDocumentVariables::TVariable> variables;
  const TdxDocumentVariableCollection& collection = model.Variables();
  for (const std::u16string& name : collection.GetVariableNames())
    variables.emplace_back(name, collection.GetItem(name).AsString());
  // Variables go in as pairs of name and text. The document properties are passed along too, so
  // the table is built and written even when there are no variables.
  const auto table = TdxDocumentVariables::FromVariablesCollection(variables, model.DocumentProperties());
  WriteRegion(*FTableStreamWriter, FFib.FDocumentVariablesOffset, FFib.FDocumentVariablesSize,
              [&] { table->Write(*FTableStreamWriter); });
}

void TdxDocExporter::ExportFonts() {
  const TdxBinaryWriter& writer = *FTableStreamWriter;
  TdxFontCache* cache = GetDocumentModel()->GetFontCache();
  WriteRegion(writer, FFib.FFontTableOffset, FFib.FFontTableSize, [&] {
    // The helper's order must be kept, because formatting refers to a font by its index in this
    // table.
    const std::vector<std::u16string>& names = Styles().FontsExportHelper().FontNames();
    writer.WriteUInt16(static_cast<uint16_t>(names.size()));
    writer.WriteUInt16(0);
    const TdxDocumentFontTable* table = FindDocumentFontTable(*GetDocumentModel());
    for (const std::u16string& name : names) {
      TdxDocFontFamilyName font;
      font.SetFontName(name);
      // Set before the document's own entry is applied, so that the entry has the last word.
      font.FCharsetIdentifier = FontCharset(name, cache);
      // A font the document's table describes keeps its entry.
      if (const TdxDocumentFont* entry = table ? table->Find(name) : nullptr) font.SetDocumentFont(*entry);
      font.Write(writer);
    }
  });
}

void TdxDocExporter::ExportComplexFileInformation() {
  TdxComplexFileInformation clx;
  // The text lies in one unbroken stretch, so a default piece table over all characters from
  // TextStart describes it. The count must be final by now.
  clx.SetPieceTable(TdxDocPieceTable::CreateDefault(TextStart, FCurrentCharacterPosition).ToByteArray());
  WriteRegion(*FTableStreamWriter, FFib.FComplexFileInformationOffset, FFib.FComplexFileInformationSize,
              [&] { clx.Write(*FTableStreamWriter); });
}

// ---- the compound file ----

void TdxDocExporter::Write() {
  TdxOLEDocument document(*FOutputStream, TdxOLEDocumentMode::dmWriting);
  TdxOLEDocumentDirectoryEntry* root =
      document.CreateDirEntry(u"Root Entry", TdxOLEDocumentDirectoryEntryType::ET_ROOT, false, nullptr);
  CopyStream(FTableStream, *document.CreateStream(root, u"1Table"));
  CopyStream(FMainStream, *document.CreateStream(root, u"WordDocument"));
  // The stream is created only if a picture, form data or table properties were put into it.
  if (FDataStream.Size() > 0) CopyStream(FDataStream, *document.CreateStream(root, u"Data"));
  // Completes the compound file; it must follow the last copied stream.
  document.Commit();
}

bool IsDocTextCharacter(char16_t ACh) {
  // Below the space only these six control characters may stand in run text. The marks written by
  // the exporter itself, such as 0x01, 0x02, 0x08, 0x13 to 0x15 and the carriage return, are
  // refused, so text cannot imitate them.
  return ACh >= u' ' || ACh == u'\t' || ACh == u'\v' || ACh == u'\f' || ACh == 0x0E || ACh == 0x1E || ACh == 0x1F;
}
