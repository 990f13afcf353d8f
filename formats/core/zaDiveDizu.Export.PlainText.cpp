/*
 * Turns a document into plain text by appending to one string, FSb, as the base exporter walks the
 * paragraphs and runs. References met in the main story put an entry in the footnote or endnote
 * list, and once that walk is over ExportSaveMemory writes the listed notes after the body,
 * footnotes first. The notes pass through the same paragraph and run methods, so those compare the
 * current piece table with the main one to tell a reference in the body from one in a note. The
 * classes at the end connect the exporter to saving and to format lookup.
 */
#include "formats/core/zaDiveDizu.Export.PlainText.h"

#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Format.h"

namespace {

constexpr char16_t LineBreak = u'\x000B';

std::shared_ptr<TdxPlainTextDocumentExporterOptions> DefaultOptions() {
  return TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
}

// A hidden mark joins its paragraph to the next one shown, past wholly hidden ones, which
// write nothing, but not across the edge of a cell or table.
bool EndsLineDespiteHiddenMark(const TdxPieceTable& APieceTable, const TdxParagraph& AParagraph) {
  if (!APieceTable.GetRuns()->GetItem(AParagraph.GetLastRunIndex())->GetHidden()) return false;
  for (int32_t next = AParagraph.GetIndex() + 1; next < APieceTable.GetParagraphCount(); ++next) {
    const auto& paragraph = *static_cast<const TdxParagraph*>(APieceTable.GetParagraphs()->GetItem(next));
    // This test must precede the hidden one: a hidden paragraph beyond the edge still ends the
    // line. Outside tables both cells are null and so compare equal.
    if (paragraph.GetCell() != AParagraph.GetCell()) return true;
    if (!paragraph.IsHidden()) return false;
  }
  return false;
}

// A cell the one above covers shows nothing of its own on the page.
bool IsInCoveredCell(const TdxParagraph& AParagraph) {
  const TdxTableCell* cell = AParagraph.GetCell();
  return cell && cell->IsContinueVerticalMerging();
}

// A final CR LF or LF CR goes as a pair, otherwise a single final CR or LF.
void DropFinalLineBreak(std::u16string& AText) {
  const auto isBreak = [](char16_t C) { return C == u'\r' || C == u'\n'; };
  const size_t size = AText.size();
  // The two characters must differ to count as a pair, so "a\n\n" loses one line feed, while
  // "a\r\n\r\n" loses one pair and keeps the other.
  if (size >= 2 && isBreak(AText[size - 1]) && isBreak(AText[size - 2]) && AText[size - 1] != AText[size - 2])
    AText.resize(size - 2);
  else if (size >= 1 && isBreak(AText[size - 1]))
    AText.resize(size - 1);
}

}  // namespace

// A null AOptions is replaced before the base class gets it. FOptions is then read back through
// Options(), typed for this format, so both refer to the same settings.
TdxPlainTextExporter::TdxPlainTextExporter(TdxDocumentModel* ADocumentModel,
                                           std::shared_ptr<TdxPlainTextDocumentExporterOptions> AOptions)
    : TdxDocumentModelExporter(ADocumentModel, AOptions ? AOptions : DefaultOptions()),
      FOptions(std::static_pointer_cast<TdxPlainTextDocumentExporterOptions>(Options())) {}

std::unique_ptr<TdxChunkedStringBuilder> TdxPlainTextExporter::ExportSaveMemory() {
  FSb.clear();
  // The body has to come first, since its references fill the lists the next two calls read. The
  // final break is dropped last, so it is taken from the end of the notes when there are some.
  TdxDocumentModelExporter::Export();
  ExportNotes(FootNoteExportInfos(), FOptions->ActualFootNoteSeparator());
  ExportNotes(EndNoteExportInfos(), FOptions->ActualEndNoteSeparator());
  DropFinalLineBreak(FSb);
  return std::make_unique<TdxChunkedStringBuilder>(FSb);
}

// An empty list writes nothing, not even the separator. Each note is exported with its own story
// as the current piece table, which sends references inside it down the lookup branch of
// ExportNoteReference.
void TdxPlainTextExporter::ExportNotes(const TdxFootNoteExportInfoList& AInfos, const TdxString& ASeparator) {
  if (AInfos.empty()) return;
  FSb += ASeparator;
  FSb += u"\r\n";
  for (size_t i = 0; i < AInfos.size(); ++i)
    PerformExportPieceTable(*AInfos[i]->FNote, [this] { ExportPieceTable(); });
}

int32_t TdxPlainTextExporter::ExportParagraph(TdxParagraph& AParagraph) {
  // A table hands its cells' paragraphs over unfiltered: a wholly hidden one, or one of a
  // covered cell, writes nothing, not even its number.
  if (!ShouldExportParagraph(AParagraph) || IsInCoveredCell(AParagraph)) return AParagraph.GetIndex();
  if (FOptions->ExportBulletsAndNumbering() && AParagraph.IsInList() && AParagraph.ShouldExportNumbering())
    FSb += GetNumberingListText(AParagraph);
  const int32_t result = TdxDocumentModelExporter::ExportParagraph(AParagraph);
  // The base call comes first so that the break lands after the paragraph's text. None is added
  // here when hidden text is exported.
  if (!ShouldExportHiddenText() && EndsLineDespiteHiddenMark(*PieceTable(), AParagraph)) FSb += u"\r\n";
  return result;
}

void TdxPlainTextExporter::ExportTextRun(TdxTextRun& ARun) {
  const std::u16string text = ARun.GetText();
  const bool allCaps = ARun.GetAllCaps();
  // One stored line break becomes two output characters. Capitals are applied to a to z only;
  // every other character is written as stored.
  for (char16_t c : text) {
    if (c == LineBreak)
      FSb += u"\r\n";
    else
      FSb += allCaps && c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
  }
}

// Field markers appear only along with hidden text; otherwise the three field methods below add
// nothing of their own before calling the base.
void TdxPlainTextExporter::AppendMarker(const TdxString& AMarker) {
  if (ShouldExportHiddenText()) FSb += AMarker;
}

void TdxPlainTextExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  AppendMarker(FOptions->FieldCodeStartMarker());
  TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
}

void TdxPlainTextExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  AppendMarker(FOptions->FieldCodeEndMarker());
  TdxDocumentModelExporter::ExportFieldCodeEndRun(ARun);
}

void TdxPlainTextExporter::ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) {
  AppendMarker(FOptions->FieldResultEndMarker());
  TdxDocumentModelExporter::ExportFieldResultEndRun(ARun);
}

void TdxPlainTextExporter::ExportNoteReference(
    TdxFootNoteExportInfoList& AInfos, const TdxString& AFormat,
    const std::function<std::unique_ptr<TdxFootNoteExportInfo>()>& ACreateInfo) {
  // In a note's story the reference repeats the entry made from the body, so both show the same
  // number, and the list does not grow. A story with no entry writes nothing.
  if (PieceTable() != GetDocumentModel()->GetPieceTable()) {
    if (const TdxFootNoteExportInfo* info = FindFootNoteExportInfoByNote(AInfos, *PieceTable()))
      ExportFootNoteRunReference(*info, AFormat);
    return;
  }
  std::unique_ptr<TdxFootNoteExportInfo> info = ACreateInfo();
  // The id is the entry's place in its list, so the first note gets 0 and the third 2. The
  // reference is written before the move, which leaves info null.
  info->FId = static_cast<int32_t>(AInfos.size());
  ExportFootNoteRunReference(*info, AFormat);
  AInfos.push_back(std::move(info));
}

// Where footnotes are not allowed, this adds no entry and writes no reference.
void TdxPlainTextExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->FootNotesAllowed()) return;
  const bool inMainStory = PieceTable() == GetDocumentModel()->GetPieceTable();
  if (inMainStory) TdxDocumentModelExporter::ExportFootNoteRun(ARun);
  ExportNoteReference(FootNoteExportInfos(), FOptions->ActualFootNoteNumberStringFormat(),
                      [&] { return CreateFootNoteExportInfo(ARun); });
}

void TdxPlainTextExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->EndNotesAllowed()) return;
  const bool inMainStory = PieceTable() == GetDocumentModel()->GetPieceTable();
  if (inMainStory) TdxDocumentModelExporter::ExportEndNoteRun(ARun);
  ExportNoteReference(EndNoteExportInfos(), FOptions->ActualEndNoteNumberStringFormat(),
                      [&] { return CreateFootNoteExportInfo(ARun); });
}

void TdxPlainTextExporter::ExportFootNoteRunReference(const TdxFootNoteExportInfo& AInfo, const TdxString& AFormat) {
  // Argument order is what a format string relies on: number text first, then the number, then the
  // zero-based id.
  FSb += Format(AFormat, {AInfo.FNumberText, AInfo.FNumber, AInfo.FId});
}

TdxFileDialogFilterPtr TdxPlainTextDocumentExporter::Filter() const { return TdxPlainTextDocumentImporter::FFilter(); }

std::shared_ptr<IdxExporterOptions> TdxPlainTextDocumentExporter::SetupSaving() const { return DefaultOptions(); }

bool TdxPlainTextDocumentExporter::SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                                IdxExporterOptions* AOptions) {
  auto options = DefaultOptions();
  // Null options, or options of another format, fail the cast and leave the defaults in force.
  if (auto* source = dynamic_cast<TdxPlainTextDocumentExporterOptions*>(AOptions)) options->Assign(source);
  ADocumentModel->InternalAPI()->SaveDocumentContent(TzaDiveDizuDocumentFormat::PlainText, AStream, options);
  return true;
}

std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportPlainTextFormat::GetExporter(
    TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  // Options of another type become null here, and the constructor then falls back to the defaults.
  return std::make_unique<TdxPlainTextExporter>(
      model, std::dynamic_pointer_cast<TdxPlainTextDocumentExporterOptions>(std::move(AOptions)));
}
