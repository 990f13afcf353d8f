/*
 * Collects the character positions of footnotes and endnotes in four lists and writes them out as
 * tables in the binary stream. The Add calls append a reference and its numbering flag, and the
 * Finish calls close the lists, so they belong after the last entry and before the export. Both
 * export methods go through WritePositions, which also stores the offset and byte size of each
 * table in a pair of FIB fields.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.Notes.h"

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"

namespace {

using TPair = int32_t TdxFileInformationBlock::*;

// Positions as 32-bit values; the reference table follows them with the numbers of
// its references, all auto-numbered. A list without a reference writes nothing.
void WritePositions(const std::vector<int32_t>& APositions, bool AWithNumbers, TdxFileInformationBlock& AFib,
                    TPair AOffset, TPair ASize, const TdxBinaryWriter& AWriter) {
  const auto start = static_cast<int32_t>(AWriter.Position());
  AFib.*AOffset = start;
  // The reference list ends with a closing position, so a single entry means that there is no
  // note: the size stays 0 although the offset is still recorded. Three entries give 12 bytes of
  // positions and the numbers 1 and 2, 16 bytes in all.
  if (!AWithNumbers || APositions.size() >= 2) {
    for (const int32_t position : APositions) AWriter.WriteInt32(position);
    // The closing position gets no number, hence one number fewer than positions.
    if (AWithNumbers)
      for (size_t i = 0; i + 1 < APositions.size(); ++i) AWriter.WriteUInt16(static_cast<uint16_t>(i + 1));
  }
  AFib.*ASize = static_cast<int32_t>(AWriter.Position()) - start;
}

}  // namespace

void TdxDocNotesExporter::AddFootNoteReferenceEntry(int32_t ACharacterPosition, bool AIsAutoNumbered) {
  FFootNoteReferences.push_back(ACharacterPosition);
  FFootNoteFlags.push_back(AIsAutoNumbered);
}

void TdxDocNotesExporter::AddEndNoteReferenceEntry(int32_t ACharacterPosition, bool AIsAutoNumbered) {
  FEndNoteReferences.push_back(ACharacterPosition);
  FEndNoteFlags.push_back(AIsAutoNumbered);
}

void TdxDocNotesExporter::FinishFootNotePositions(int32_t ALastFootNoteEnd, int32_t ALastPosition) {
  FFootNotePositions.push_back(ALastFootNoteEnd);
  FFootNotePositions.push_back(ALastPosition);
}

void TdxDocNotesExporter::FinishEndNotePositions(int32_t ALastEndNoteEnd) {
  FEndNotePositions.push_back(ALastEndNoteEnd);
  // The closing paragraph takes one character, so a start of 120 appends 120 and 121.
  FEndNotePositions.push_back(ALastEndNoteEnd + 1);
}

void TdxDocNotesExporter::ExportFootNoteTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
  using F = TdxFileInformationBlock;
  WritePositions(FFootNoteReferences, true, AFib, &F::FFootNotesReferenceOffset, &F::FFootNotesReferenceSize, AWriter);
  // Text positions are written whatever their count, so the two closing positions alone still make
  // a table of 8 bytes.
  WritePositions(FFootNotePositions, false, AFib, &F::FFootNotesTextOffset, &F::FFootNotesTextSize, AWriter);
}

void TdxDocNotesExporter::ExportEndNoteTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
  using F = TdxFileInformationBlock;
  WritePositions(FEndNoteReferences, true, AFib, &F::FEndNotesReferenceOffset, &F::FEndNotesReferenceSize, AWriter);
  WritePositions(FEndNotePositions, false, AFib, &F::FEndnotesTextOffset, &F::FEndnotesTextSize, AWriter);
}
