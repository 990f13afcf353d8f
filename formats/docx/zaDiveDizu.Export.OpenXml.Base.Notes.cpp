// Note references and the notes themselves; the package writer refers to notes it
// writes in parts of their own, this base writes a note where it is referenced.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.XmlWriter.h"

// Writes footnote and endnote runs, each as a w:r that holds either the note's own mark or the
// note itself. Which one depends on whether the piece table being exported is already a note of
// that kind. Both kinds end in the four-argument ExportFootNoteCore, which points
// FDocumentContentWriter at the requested writer, exports the note's piece table through it and
// then puts the previous writer back.
void TdxWordProcessingMLBaseExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFootNoteRun(ARun);
  // The base class has handled the run by now; a document that does not allow footnotes only loses
  // the w:r element.
  if (!Model().GetDocumentCapabilities()->FootNotesAllowed()) return;
  WriteWpElement("r", [&] {
    ExportRunProperties(ARun);
    // Inside footnote text the run stands for the note's own number, so only the mark is written
    // and the export does not enter a footnote's text from within a footnote.
    if (PieceTable()->GetIsFootNote())
      ExportFootNoteSelfReference(ARun);
    else
      ExportFootNoteReference(ARun);
  });
}

void TdxWordProcessingMLBaseExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportEndNoteRun(ARun);
  if (!Model().GetDocumentCapabilities()->EndNotesAllowed()) return;
  WriteWpElement("r", [&] {
    ExportRunProperties(ARun);
    // Same choice as for footnotes, but tested against endnotes only: a footnote run inside
    // endnote text is still written as a reference.
    if (PieceTable()->GetIsEndNote())
      ExportEndNoteSelfReference(ARun);
    else
      ExportEndNoteReference(ARun);
  });
}

void TdxWordProcessingMLBaseExporter::ExportFootNoteSelfReference(TdxFootNoteRun&) {
  WriteWpEmptyElement("footnoteRef");
}

void TdxWordProcessingMLBaseExporter::ExportEndNoteSelfReference(TdxEndNoteRun&) { WriteWpEmptyElement("endnoteRef"); }

void TdxWordProcessingMLBaseExporter::ExportFootNoteReference(TdxFootNoteRun& ARun) {
  // Passing the current writer puts the note inside the w:r that is still open, and -1 leaves out
  // the id.
  ExportFootNoteCore(*FDocumentContentWriter, static_cast<TdxFootNote&>(*ARun.GetNote()), -1);
}

void TdxWordProcessingMLBaseExporter::ExportEndNoteReference(TdxEndNoteRun& ARun) {
  ExportEndNoteCore(*FDocumentContentWriter, static_cast<TdxEndNote&>(*ARun.GetNote()), -1);
}

void TdxWordProcessingMLBaseExporter::ExportFootNoteCore(TdxXmlWriter& AWriter, TdxFootNote& ANote, int32_t AId) {
  ExportFootNoteCore(AWriter, ANote, AId, "footnote");
}

void TdxWordProcessingMLBaseExporter::ExportEndNoteCore(TdxXmlWriter& AWriter, TdxEndNote& ANote, int32_t AId) {
  ExportFootNoteCore(AWriter, ANote, AId, "endnote");
}

void TdxWordProcessingMLBaseExporter::ExportFootNoteCore(TdxXmlWriter& AWriter, TdxFootNoteBase& ANote, int32_t AId,
                                                         std::string_view ATag) {
  TdxXmlWriter* const previous = FDocumentContentWriter;
  // The element helpers write through this member, so the note's whole content follows the switch.
  // AWriter may be the same writer, in which case nothing changes.
  FDocumentContentWriter = &AWriter;
  try {
    WriteWpElement(ATag, [&] {
      // Zero is a valid id and is written; only negative values mean none.
      if (AId >= 0) WriteWpIntAttr("id", AId);
      PerformExportPieceTable(static_cast<TdxPieceTable&>(*ANote.PieceTable()), [this] { ExportPieceTable(); });
    });
  } catch (...) {
    // Without this an exception would leave the member pointing at the caller's writer, which may
    // not outlive the call.
    FDocumentContentWriter = previous;
    throw;
  }
  FDocumentContentWriter = previous;
}
