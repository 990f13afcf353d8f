#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"

#include "formats/core/dxOLEDocument.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>

namespace {

constexpr char16_t ParagraphMark = u'\r';
constexpr char16_t CellMark = u'\a';
constexpr char16_t SectionMark = u'\f';
constexpr char16_t FieldBegin = 0x13;
constexpr char16_t FieldSeparator = 0x14;
constexpr char16_t FieldEnd = 0x15;
constexpr char16_t NoteReference = 0x02;
constexpr char16_t FootNoteSeparator = 0x03;
constexpr char16_t FootNoteContinuationSeparator = 0x04;
constexpr uint16_t GutterAtTop = 0x8000;
constexpr int64_t CopyBlockSize = 1 << 20;

// The stories of a section in the file's order.
using TStoryGetter = TdxContentTypeBase* (*)(const TdxSection&);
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

bool IsLastParagraphOfCell(const TdxParagraph& AParagraph) {
  const TdxTableCell* cell = AParagraph.GetCell();
  return cell && cell->EndParagraphIndex() == AParagraph.GetIndex();
}

// Records the region a structure took in the table stream.
template <class F>
void WriteRegion(const TdxBinaryWriter& AWriter, int32_t& AOffset, int32_t& ASize, F&& AWrite) {
  AOffset = static_cast<int32_t>(AWriter.Position());
  AWrite();
  ASize = static_cast<int32_t>(AWriter.Position()) - AOffset;
}

void CopyStream(TdxMemoryStream& ASource, TdxStream& ATarget) {
  const std::vector<uint8_t>& bytes = ASource.Data();
  for (int64_t offset = 0; offset < static_cast<int64_t>(bytes.size()); offset += CopyBlockSize)
    ATarget.WriteBuffer(bytes.data() + offset, std::min<int64_t>(CopyBlockSize, static_cast<int64_t>(bytes.size()) - offset));
}

}  // namespace

TdxDocExporter::TdxDocExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions)
    : TdxDocumentModelExporter(ADocumentModel, std::move(AOptions)) {}

TdxDocExporter::~TdxDocExporter() = default;

const TdxDocDocumentExporterOptions& TdxDocExporter::GetOptions() const {
  return static_cast<const TdxDocDocumentExporterOptions&>(*Options());
}

void TdxDocExporter::Export(TdxStream& AOutputStream) {
  FOutputStream = &AOutputStream;
  Export();
}

void TdxDocExporter::Export() {
  if (!FOutputStream) TzaDiveDizuExceptions::ThrowInternalException();
  Initialize();
  CreateDocumentContent();
  Write();
}

void TdxDocExporter::Initialize() {
  FMainStream.SetPosition(TextStart);
  FMainStreamWriter = std::make_unique<TdxBinaryWriter>(FMainStream);
  FTableStreamWriter = std::make_unique<TdxBinaryWriter>(FTableStream);
  FDataStreamWriter = std::make_unique<TdxBinaryWriter>(FDataStream);
  FStylesExporter = std::make_unique<TdxDocStylesExporter>(*GetDocumentModel());
  const bool nonLinked = Options() && GetOptions().Compatibility().AllowNonLinkedListDefinitions();
  FListsExporter = std::make_unique<TdxDocListsExporter>(*GetDocumentModel(), nonLinked);
  FFkpWriter = std::make_unique<TdxFKPWriter>(TextStart, FDataStreamWriter.get(), FFkpStream);
  FSepxWriter = std::make_unique<TdxSectionPropertiesWriter>(FSepxStream);
}

void TdxDocExporter::CreateDocumentContent() {
  FStylesExporter->CreateStyleSheet();
  FListsExporter->CreateLists(*FStylesExporter);
  ExportMainText();
  ExportHeadersFooters();
  FinishDocumentContentCreation();
}

// ---- stories ----

void TdxDocExporter::UpdateState(TdxDocContentState AState) {
  FState = AState;
  FCurrentDocumentPartStart = FCurrentCharacterPosition;
}

void TdxDocExporter::ExportMainText() {
  UpdateState(TdxDocContentState::MainDocument);
  TdxDocumentModelExporter::Export();
  FTextStreamBorders.FMainDocumentLength = GetRelativeCharacterPosition();
}

void TdxDocExporter::ExportStory(TdxPieceTable& APieceTable) {
  PerformExportPieceTable(APieceTable, [this] { ExportPieceTable(); });
}

void TdxDocExporter::ExportHeadersFooters() {
  TdxDocumentModel& model = *GetDocumentModel();
  if (model.GetHeaders().GetCount() == 0 && model.GetFooters().GetCount() == 0 && model.GetFootNotes().GetCount() == 0 &&
      model.GetEndNotes().GetCount() == 0)
    return;
  FHeadersFootersPositions = std::make_unique<TdxDocHeadersFootersPositions>();
  UpdateState(TdxDocContentState::HeadersFootersStory);
  std::vector<int32_t>& positions = FHeadersFootersPositions->CharacterPositions();
  positions.push_back(GetRelativeCharacterPosition());
  AddDefaultSeparators();
  AddDefaultSeparators();
  if (model.GetDocumentCapabilities()->HeadersFootersAllowed()) {
    const TdxSectionCollection& sections = *model.GetSections();
    for (int32_t i = 0; i < sections.GetCount(); ++i) ExportSectionStories(*sections.GetItem(i));
  }
  ExportGuardParagraphMark();
  FTextStreamBorders.FHeadersFootersTextLength = GetRelativeCharacterPosition();
  positions.push_back(FTextStreamBorders.FHeadersFootersTextLength + 2);
}

void TdxDocExporter::ExportSectionStories(const TdxSection& ASection) {
  for (const TStoryGetter story : SectionStories) {
    if (TdxContentTypeBase* content = story(ASection)) {
      ExportStory(*static_cast<TdxPieceTable*>(content->PieceTable()));
      ExportEmptyParagraph();
    }
    FHeadersFootersPositions->CharacterPositions().push_back(GetRelativeCharacterPosition());
  }
}

// The separator, the continuation separator and the empty continuation notice.
void TdxDocExporter::AddDefaultSeparators() {
  ExportSeparatorStory(FootNoteSeparator);
  ExportSeparatorStory(FootNoteContinuationSeparator);
  FHeadersFootersPositions->CharacterPositions().push_back(GetRelativeCharacterPosition());
}

void TdxDocExporter::ExportSeparatorStory(char16_t ASymbol) {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  ExportTextRunBaseCore(nullptr, std::u16string_view(&ASymbol, 1), true);
  ExportTextRunBaseCore(nullptr, std::u16string_view(&ParagraphMark, 1), false);
  ExportGuardParagraphMark();
  FHeadersFootersPositions->CharacterPositions().push_back(GetRelativeCharacterPosition());
}

// ---- characters and paragraphs ----

void TdxDocExporter::ExportTextRunBaseCore(const TdxTextRunBase* ARun, std::u16string_view AText, bool ASpecialSymbol) {
  FMainStreamWriter->WriteChars(AText);
  FFkpWriter->WriteTextRun(FCurrentCharacterPosition,
                           FStylesExporter->GetCharacterGroupPropertyModifiers(ARun, ASpecialSymbol));
  FCurrentCharacterPosition += static_cast<int32_t>(AText.size());
}

void TdxDocExporter::WriteParagraphEntry(int32_t AStyleIndex, const std::vector<uint8_t>& AModifiers) {
  FFkpWriter->WriteParagraph(FCurrentCharacterPosition, AStyleIndex, AModifiers);
}

int32_t TdxDocExporter::DefaultParagraphStyleIndex() const {
  return FStylesExporter->GetParagraphStyleIndex(0);
}

int32_t TdxDocExporter::ExportParagraph(TdxParagraph& AParagraph) {
  const int32_t style = FStylesExporter->GetParagraphStyleIndex(AParagraph.ParagraphStyleIndex());
  WriteParagraphEntry(style, FStylesExporter->GetParagraphGroupPropertyModifiers(AParagraph));
  return TdxDocumentModelExporter::ExportParagraph(AParagraph);
}

void TdxDocExporter::ExportEmptyParagraph() {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  ExportTextRunBaseCore(nullptr, std::u16string_view(&ParagraphMark, 1), false);
}

// The paragraph entry and the mark, without a character run of its own.
void TdxDocExporter::ExportGuardParagraphMark() {
  WriteParagraphEntry(DefaultParagraphStyleIndex(), {});
  FMainStreamWriter->WriteChars(std::u16string_view(&ParagraphMark, 1));
  ++FCurrentCharacterPosition;
}

void TdxDocExporter::ExportTextRun(TdxTextRun& ARun) {
  ExportTextRunBaseCore(&ARun, ARun.GetPlainText(PieceTable()->TextBuffer()), false);
}

void TdxDocExporter::ExportParagraphRun(TdxParagraphRun& ARun) {
  const bool cellEnd = IsLastParagraphOfCell(static_cast<TdxParagraph&>(*ARun.GetParagraph()));
  const char16_t mark = cellEnd && static_cast<TdxParagraph&>(*ARun.GetParagraph()).GetCell()->GetTable()->NestedLevel() == 0
                            ? CellMark
                            : ParagraphMark;
  ExportTextRunBaseCore(&ARun, std::u16string_view(&mark, 1), false);
}

void TdxDocExporter::ExportSectionRun(TdxSectionRun& ARun) {
  ExportTextRunBaseCore(&ARun, std::u16string_view(&SectionMark, 1), false);
}

void TdxDocExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  ExportTextRunBaseCore(&ARun, std::u16string_view(&FieldBegin, 1), true);
}

void TdxDocExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeEndRun(ARun);
  ExportTextRunBaseCore(&ARun, std::u16string_view(&FieldSeparator, 1), true);
}

void TdxDocExporter::ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) {
  ExportTextRunBaseCore(&ARun, std::u16string_view(&FieldEnd, 1), true);
}

void TdxDocExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->FootNotesAllowed()) return;
  TdxDocumentModelExporter::ExportFootNoteRun(ARun);
  ExportTextRunBaseCore(&ARun, std::u16string_view(&NoteReference, 1), true);
}

void TdxDocExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->EndNotesAllowed()) return;
  TdxDocumentModelExporter::ExportEndNoteRun(ARun);
  ExportTextRunBaseCore(&ARun, std::u16string_view(&NoteReference, 1), true);
}

void TdxDocExporter::ExportSection(TdxSection& ASection) {
  FSepxWriter->WriteSection(FCurrentCharacterPosition, ASection);
  TdxDocumentModelExporter::ExportSection(ASection);
}

// ---- the main stream ----

void TdxDocExporter::FinishDocumentContentCreation() {
  if (FTextStreamBorders.ShouldWriteEmptyParagraphAtEnd()) ExportLastParagraph();
  FFkpWriter->Finish(FCurrentCharacterPosition);
  FSepxWriter->Finish(FCurrentCharacterPosition);
  PadMainStream();
  FMainStreamWriter->WriteBytes(FFkpStream.Data());
  PadMainStream();
  FSepxWriter->UpdateSectionsOffsets(static_cast<int32_t>(FMainStream.Position()));
  FMainStreamWriter->WriteBytes(FSepxStream.Data());
  CreateFileInformationBlock();
}

// After the other stories, in the style and formatting of the main text's end.
void TdxDocExporter::ExportLastParagraph() {
  TdxPieceTable& main = *GetDocumentModel()->GetPieceTable();
  TdxParagraph& last = *static_cast<TdxParagraph*>(main.GetParagraphs()->GetItem(main.GetParagraphCount() - 1));
  WriteParagraphEntry(FStylesExporter->GetParagraphStyleIndex(last.ParagraphStyleIndex()),
                      FStylesExporter->GetParagraphGroupPropertyModifiers(last));
  const auto* run = dynamic_cast<const TdxTextRunBase*>(main.GetRuns()->Last());
  ExportTextRunBaseCore(run, std::u16string_view(&ParagraphMark, 1), false);
}

void TdxDocExporter::PadMainStream() {
  const int64_t size = FMainStream.Position();
  FMainStreamWriter->WriteZeros((PageSize - size % PageSize) % PageSize);
}

void TdxDocExporter::CreateFileInformationBlock() {
  FFib.FFlags = {TdxFileInformationFlag::QuickSaves, TdxFileInformationFlag::TableStreamType,
                 TdxFileInformationFlag::ExtendedCharset};
  ExportTableStreamStructures();
  FFib.FFirstCharacterFileOffset = TextStart;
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
  WriteRegion(writer, fib.FStyleSheetOffset, fib.FStyleSheetSize, [&] { FStylesExporter->WriteStyleSheet(writer); });
  fib.FFootNotesReferenceOffset = fib.FFootNotesTextOffset = static_cast<int32_t>(writer.Position());
  WriteRegion(writer, fib.FSectionTableOffset, fib.FSectionTableSize, [&] { FSepxWriter->WriteSectionPositions(writer); });
  fib.FParagraphHeightsOffset = static_cast<int32_t>(writer.Position());
  fib.FEndNotesReferenceOffset = fib.FEndnotesTextOffset = fib.FParagraphHeightsOffset;
  ExportDocumentProperties();
  ExportDocumentVariables();
  ExportFonts();
  ExportComplexFileInformation();
  WriteRegion(writer, fib.FCharacterTableOffset, fib.FCharacterTableSize,
              [&] { FFkpWriter->CharactersBinTable().Write(writer); });
  WriteRegion(writer, fib.FParagraphTableOffset, fib.FParagraphTableSize,
              [&] { FFkpWriter->ParagraphsBinTable().Write(writer); });
  if (FHeadersFootersPositions)
    WriteRegion(writer, fib.FHeadersFootersPositionsOffset, fib.FHeadersFootersPositionsSize,
                [&] { FHeadersFootersPositions->Write(writer); });
  WriteRegion(writer, fib.FListFormatInformationOffset, fib.FListFormatInformationSize,
              [&] { FListsExporter->WriteListFormatInformation(writer); });
  WriteRegion(writer, fib.FListFormatOverrideInformationOffset, fib.FListFormatOverrideInformationSize,
              [&] { FListsExporter->WriteListOverrideFormatInformation(writer); });
  WriteRegion(writer, fib.FRmdThreadingOffset, fib.FRmdThreadingSize, [&] { TdxRmdThreading().Write(writer); });
}

void TdxDocExporter::ExportDocumentProperties() {
  TdxDocumentModel& model = *GetDocumentModel();
  std::unique_ptr<TdxDocDocumentProperties> dop = TdxDocDocumentProperties::CreateDefault();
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
  const TdxSectionFootNote& endNotes = first.EndNote();
  dop->FEndnoteInitialNumber = endNotes.GetStartingNumber();
  dop->FEndNoteNumberingRestartType = endNotes.GetNumberingRestartType();
  dop->FEndNotePosition = endNotes.GetPosition();
  const TdxDocumentProtectionProperties& protection = model.ProtectionProperties();
  dop->FEnforceProtection = protection.GetEnforceProtection();
  dop->FProtectionType = protection.GetProtectionType();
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
  const auto table = TdxDocumentVariables::FromVariablesCollection(variables, model.DocumentProperties());
  WriteRegion(*FTableStreamWriter, FFib.FDocumentVariablesOffset, FFib.FDocumentVariablesSize,
              [&] { table->Write(*FTableStreamWriter); });
}

void TdxDocExporter::ExportFonts() {
  const TdxBinaryWriter& writer = *FTableStreamWriter;
  TdxFontCache* cache = GetDocumentModel()->GetFontCache();
  WriteRegion(writer, FFib.FFontTableOffset, FFib.FFontTableSize, [&] {
    const std::vector<std::u16string>& names = FStylesExporter->FontsExportHelper().FontNames();
    writer.WriteUInt16(static_cast<uint16_t>(names.size()));
    writer.WriteUInt16(0);
    for (const std::u16string& name : names) {
      TdxDocFontFamilyName font;
      font.SetFontName(name);
      font.FCharsetIdentifier = static_cast<uint8_t>(cache ? cache->GetCharsetByFontName(name) : 0);
      font.Write(writer);
    }
  });
}

void TdxDocExporter::ExportComplexFileInformation() {
  TdxComplexFileInformation clx;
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
  if (FDataStream.Size() > 0) CopyStream(FDataStream, *document.CreateStream(root, u"Data"));
  document.Commit();
}
