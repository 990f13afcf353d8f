// Header, footer and note parts. A header or footer part is made while the section
// that refers to it is written, with picture tables of its own, so its pictures are
// stored and related for it alone.
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.XmlWriter.h"

namespace {

// Ends in a dot because ContentTypeOf appends the kind directly.
constexpr std::string_view WordprocessingContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The kind "header" gives
// "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml".
std::string ContentTypeOf(std::string_view AKind) {
  return std::string(WordprocessingContentType) + std::string(AKind) + "+xml";
}

// "header" and 2 give "header2.xml", a bare name; callers add the folder in the form each place
// needs.
std::u16string PartFileName(std::u16string_view AKind, int32_t ACounter) {
  return std::u16string(AKind) + IntToStr(ACounter) + u".xml";
}

}  // namespace

// The same file is named in three ways: "word\header1.xml" as the package entry,
// "/word/header1.xml" for the content type, and plain "header1.xml" as the relation's target,
// which is relative to the document part's folder. ARelationId reads the current counter, so it
// must be called before another header or footer of that kind advances it; otherwise id and file
// name would carry different numbers.
std::string TdxOpenXmlExporter::ExportHeaderFooterPart(const std::u16string& AFileName, std::string_view AKind,
                                                       const TXmlContentAction& AGenerate,
                                                       const std::function<std::string()>& ARelationId,
                                                       TdxPairStringList& ARelations) {
  std::string id;
  ExportPartWithOwnPictures(AFileName, [&] {
    AddPart(u"word\\" + AFileName, AGenerate);
    RegisterContentTypeOverride("/word/" + Utf16ToUtf8(AFileName), ContentTypeOf(AKind));
    id = ARelationId();
    ARelations.Add(id, Utf16ToUtf8(AFileName));
  });
  return id;
}

void TdxOpenXmlExporter::ExportPartWithOwnPictures(std::u16string_view AFileName,
                                                   const std::function<void()>& AExport) {
  // The two stacks grow and shrink together, so their top entries belong to the same part. A fresh
  // image table also means that a picture already stored for the document gets a new relation
  // here.
  FPartRelationsStack.push_back(std::make_unique<TdxPartRelations>());
  FExportedImageTableStack.push_back(std::make_unique<TdxExportedImageTable>());
  TryFinally(
      [&] {
        AExport();
        // Has to follow the export, which fills the table, and precede the pops, which destroy it.
        // A part that relates nothing gets no relationships file.
        if (!FPartRelationsStack.back()->Empty()) ExportHeaderFooterRelations(AFileName);
      },
      [&] {
        // Done in the final step so that a failed export does not leave this part's tables on top
        // for whatever is written next.
        FPartRelationsStack.pop_back();
        FExportedImageTableStack.pop_back();
      });
}

// Shared by headers and footers, which differ just in the root tag. The cast is unchecked: the
// piece table must really be a TdxPieceTable.
void TdxOpenXmlExporter::ExportHeaderFooterCore(std::string_view ARootTag, TdxSectionHeaderFooterBase& AHeaderFooter) {
  WriteWpElement(ARootTag, [&] {
    RegisterNamespaces();
    PerformExportPieceTable(*static_cast<TdxPieceTable*>(AHeaderFooter.PieceTable()), [this] { ExportPieceTable(); });
  });
}

// The counter is advanced first, because the file name and the relation id are both built from it.
// First, odd and even headers of all sections share it, so their names cannot clash: after
// header2.xml comes header3.xml with RelHdr3, whatever its type.
std::string TdxOpenXmlExporter::ExportHeader(TdxSectionHeader& AHeader) {
  ++FHeaderCounter;
  return ExportHeaderFooterPart(
      PartFileName(u"header", FHeaderCounter), "header",
      [&](TdxXmlWriter& AWriter) { ExportHeaderCore(AWriter, AHeader); }, [this] { return GenerateHeaderRelationId(); },
      FHeaderRelationsTable);
}

std::string TdxOpenXmlExporter::ExportFooter(TdxSectionFooter& AFooter) {
  ++FFooterCounter;
  return ExportHeaderFooterPart(
      PartFileName(u"footer", FFooterCounter), "footer",
      [&](TdxXmlWriter& AWriter) { ExportFooterCore(AWriter, AFooter); }, [this] { return GenerateFooterRelationId(); },
      FFooterRelationsTable);
}

// Reads the counter without advancing it, so repeated calls for one header give the same id.
std::string TdxOpenXmlExporter::GenerateHeaderRelationId() { return "RelHdr" + std::to_string(FHeaderCounter); }

std::string TdxOpenXmlExporter::GenerateFooterRelationId() { return "RelFtr" + std::to_string(FFooterCounter); }

void TdxOpenXmlExporter::ExportHeaderCore(TdxXmlWriter&, TdxSectionHeader& AHeader) {
  ExportHeaderFooterCore("hdr", AHeader);
}

void TdxOpenXmlExporter::ExportFooterCore(TdxXmlWriter&, TdxSectionFooter& AFooter) {
  ExportHeaderFooterCore("ftr", AFooter);
}

void TdxOpenXmlExporter::WriteHeaderFooterReference(std::string_view ATag, std::string_view AType,
                                                    std::string_view ARelationId) {
  // The relation id goes in the r namespace and not in w; it is what ties the section to the part,
  // so it must be the id returned by ExportHeader or ExportFooter.
  WriteWpElement(ATag, [&] {
    WriteWpStringAttr("type", AType);
    FDocumentContentWriter->WriteAttributeString("r", "id", RelsNamespace, ARelationId);
  });
}

void TdxOpenXmlExporter::ExportHeaderReference(std::string_view AType, std::string_view ARelationId) {
  WriteHeaderFooterReference("headerReference", AType, ARelationId);
}

void TdxOpenXmlExporter::ExportFooterReference(std::string_view AType, std::string_view ARelationId) {
  WriteHeaderFooterReference("footerReference", AType, ARelationId);
}

// For a linked header neither part nor reference is written, and in WordprocessingML a section
// without a reference takes over the previous section's header. Otherwise ExportHeader runs as an
// argument, so the part is done and its id known before the reference element is opened.
void TdxOpenXmlExporter::ExportFirstPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) {
  if (!ALinkedToPrevious) ExportHeaderReference("first", ExportHeader(AHeader));
}
// WordprocessingML calls the odd-page header "default", as it also serves even pages when they
// have no separate header.
void TdxOpenXmlExporter::ExportOddPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) {
  if (!ALinkedToPrevious) ExportHeaderReference("default", ExportHeader(AHeader));
}
void TdxOpenXmlExporter::ExportEvenPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) {
  if (!ALinkedToPrevious) ExportHeaderReference("even", ExportHeader(AHeader));
}
void TdxOpenXmlExporter::ExportFirstPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) {
  if (!ALinkedToPrevious) ExportFooterReference("first", ExportFooter(AFooter));
}
void TdxOpenXmlExporter::ExportOddPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) {
  if (!ALinkedToPrevious) ExportFooterReference("default", ExportFooter(AFooter));
}
void TdxOpenXmlExporter::ExportEvenPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) {
  if (!ALinkedToPrevious) ExportFooterReference("even", ExportFooter(AFooter));
}

// ---- notes ----

namespace {

// Keeps a note's position in the whole collection and does not renumber: of notes 0, 1 and 2 with
// 1 unreferenced, the result holds indexes 0 and 2. Clearing first lets a second call start
// afresh. The entries point at the model's notes and do not own them.
template <class TNote, class TCollection>
void PopulateReferenced(TCollection& ANotes, std::vector<TdxExportedNote<TNote>>& AResult) {
  AResult.clear();
  for (int32_t i = 0; i < ANotes.GetCount(); ++i)
    if (TNote* note = ANotes.GetItem(i); note->GetIsReferenced()) AResult.push_back({i, note});
}

}  // namespace

// Both lists are refreshed before anything is written, even when the document's capabilities then
// rule a part out. Without referenced notes there is no part, content type or relation.
void TdxOpenXmlExporter::ExportFootNotesAndEndNotes() {
  PopulateExportedFootNotes();
  PopulateExportedEndNotes();
  if (!FFootNotes.empty() && Model().GetDocumentCapabilities()->FootNotesAllowed()) ExportFootNotes();
  if (!FEndNotes.empty() && Model().GetDocumentCapabilities()->EndNotesAllowed()) ExportEndNotes();
}

void TdxOpenXmlExporter::PopulateExportedFootNotes() { PopulateReferenced(Model().GetFootNotes(), FFootNotes); }

void TdxOpenXmlExporter::PopulateExportedEndNotes() { PopulateReferenced(Model().GetEndNotes(), FEndNotes); }

// Notes parts relate their own pictures, like headers: a relationship in the document's
// part would name a picture the notes part cannot reach.
void TdxOpenXmlExporter::ExportFootNotes() {
  ExportPartWithOwnPictures(u"footnotes.xml", [this] {
    AddPart(u"word\\footnotes.xml", [this](TdxXmlWriter& AWriter) { GenerateFootNotesContent(AWriter); });
  });
  RegisterContentTypeOverride("/word/footnotes.xml", ContentTypeOf("footnotes"));
  // The id can be fixed because this method makes a single footnotes part under a fixed name.
  FFootNoteRelationsTable.Add("RelFnt1", "footnotes.xml");
}

void TdxOpenXmlExporter::GenerateFootNotesContent(TdxXmlWriter& AWriter) { ExportFootNotesCore(AWriter); }

void TdxOpenXmlExporter::ExportFootNotesCore(TdxXmlWriter& AWriter) {
  WriteWpElement("footnotes", [&] {
    RegisterNamespaces();
    for (const auto& note : FFootNotes) ExportFootNoteCore(AWriter, *note.FNote, note.FIndex);
  });
}

void TdxOpenXmlExporter::ExportEndNotes() {
  ExportPartWithOwnPictures(u"endnotes.xml", [this] {
    AddPart(u"word\\endnotes.xml", [this](TdxXmlWriter& AWriter) { GenerateEndNotesContent(AWriter); });
  });
  RegisterContentTypeOverride("/word/endnotes.xml", ContentTypeOf("endnotes"));
  FEndNoteRelationsTable.Add("RelEnt1", "endnotes.xml");
}

void TdxOpenXmlExporter::GenerateEndNotesContent(TdxXmlWriter& AWriter) { ExportEndNotesCore(AWriter); }

void TdxOpenXmlExporter::ExportEndNotesCore(TdxXmlWriter& AWriter) {
  WriteWpElement("endnotes", [&] {
    RegisterNamespaces();
    for (const auto& note : FEndNotes) ExportEndNoteCore(AWriter, *note.FNote, note.FIndex);
  });
}

void TdxOpenXmlExporter::ExportFootNoteReference(TdxFootNoteRun& ARun) {
  // The id is the run's note index with no shift, so the note elements must be numbered on the
  // same base or references would lead to the wrong note.
  WriteWpElement("footnoteReference", [&] { WriteWpIntAttr("id", ARun.NoteIndex()); });
}

void TdxOpenXmlExporter::ExportEndNoteReference(TdxEndNoteRun& ARun) {
  WriteWpElement("endnoteReference", [&] { WriteWpIntAttr("id", ARun.NoteIndex()); });
}
