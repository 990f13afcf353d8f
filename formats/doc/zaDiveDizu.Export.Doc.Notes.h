#pragma once

// The note reference and note text tables: positions collected while the stories
// are written, closed and written at the end.

#include <cstdint>
#include <vector>

class TdxBinaryWriter;
class TdxFileInformationBlock;

class TdxDocNotesExporter {
public:
  void AddFootNoteReferenceEntry(int32_t ACharacterPosition, bool AIsAutoNumbered);
  void AddEndNoteReferenceEntry(int32_t ACharacterPosition, bool AIsAutoNumbered);
  // Appends both positions: the start of the story's closing paragraph and the end.
  void FinishFootNotePositions(int32_t ALastFootNoteEnd, int32_t ALastPosition);
  // Appends the start of the story's closing paragraph and the story's end just after it.
  void FinishEndNotePositions(int32_t ALastEndNoteEnd);
  // The reference lists end with the last absolute position.
  void FinishFootNoteReferences(int32_t ALastCharacterPosition) { FFootNoteReferences.push_back(ALastCharacterPosition); }
  void FinishEndNoteReferences(int32_t ALastCharacterPosition) { FEndNoteReferences.push_back(ALastCharacterPosition); }
  // The reference PLC (positions, then the 16-bit numbers 1, 2, 3 ...) and the text
  // PLC (positions only), with their FIB pairs.
  void ExportFootNoteTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const;
  void ExportEndNoteTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const;

  // The pipeline appends the story start of every referenced note here.
  std::vector<int32_t>& FootNotePositions() { return FFootNotePositions; }
  std::vector<int32_t>& EndNotePositions() { return FEndNotePositions; }
  const std::vector<int32_t>& FootNoteReferences() const { return FFootNoteReferences; }
  const std::vector<int32_t>& EndNoteReferences() const { return FEndNoteReferences; }
  const std::vector<bool>& FootNoteFlags() const { return FFootNoteFlags; }
  const std::vector<bool>& EndNoteFlags() const { return FEndNoteFlags; }

private:
  std::vector<int32_t> FFootNoteReferences;
  std::vector<int32_t> FFootNotePositions;
  std::vector<int32_t> FEndNoteReferences;
  std::vector<int32_t> FEndNotePositions;
  std::vector<bool> FFootNoteFlags;
  std::vector<bool> FEndNoteFlags;
};
