/*
 * Keeps one field table per story and writes them all into the table stream at the end. SetState
 * picks the story, GetFieldTable hands out that story's table, Finish closes the tables at the
 * last position, and ExportFieldTables writes them and records each one's place in the FIB. The
 * tables must be closed before they are written. DropDownFormData stands apart: it builds the
 * bytes of a drop-down form field from its text and touches no table.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.Fields.h"

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ValueRecords.h"

namespace {

using TStory = TdxDocFieldsExporter::TStory;
using TPair = int32_t TdxFileInformationBlock::*;

// Pointers to FIB members let one loop fill a different offset and size for each story.
struct TStoryPairs {
  TStory Story;
  TPair Offset;
  TPair Size;
};

// Written in this order; each story's table at the pair that names it.
constexpr TStoryPairs ExportOrder[] = {
    {TStory::MainDocument, &TdxFileInformationBlock::FMainDocumentFieldTableOffset,
     &TdxFileInformationBlock::FMainDocumentFieldTableSize},
    {TStory::HeadersFooters, &TdxFileInformationBlock::FHeadersFootersFieldTableOffset,
     &TdxFileInformationBlock::FHeadersFootersFieldTableSize},
    {TStory::FootNotes, &TdxFileInformationBlock::FFootNotesFieldTableOffset,
     &TdxFileInformationBlock::FFootNotesFieldTableSize},
    {TStory::Comments, &TdxFileInformationBlock::FCommentsFieldTableOffset,
     &TdxFileInformationBlock::FCommentsFieldTableSize},
    {TStory::EndNotes, &TdxFileInformationBlock::FEndNotesFieldTableOffset,
     &TdxFileInformationBlock::FEndNotesFieldTableSize},
    {TStory::TextBoxes, &TdxFileInformationBlock::FMainDocumentTextBoxesFieldTableOffset,
     &TdxFileInformationBlock::FMainDocumentTextBoxesFieldTableSize},
    {TStory::HeaderTextBoxes, &TdxFileInformationBlock::FHeaderTextBoxesFieldTableOffset,
     &TdxFileInformationBlock::FHeaderTextBoxesFieldTableSize},
};

// Lists all seven stories; a story left out here would have its table written without its closing
// position.
constexpr TStory FinishOrder[] = {TStory::MainDocument, TStory::HeadersFooters, TStory::TextBoxes,
                                  TStory::HeaderTextBoxes,  TStory::FootNotes,      TStory::EndNotes,
                                  TStory::Comments};

// On false AStory is left as it was, so the result must be checked before the story is used as a
// slot.
bool StoryOf(TdxDocContentState AState, TStory& AStory) {
  switch (AState) {
    case TdxDocContentState::MainDocument: AStory = TStory::MainDocument; return true;
    case TdxDocContentState::Footnotes: AStory = TStory::FootNotes; return true;
    case TdxDocContentState::HeadersFootersStory: AStory = TStory::HeadersFooters; return true;
    case TdxDocContentState::Comments: AStory = TStory::Comments; return true;
    case TdxDocContentState::Endnotes: AStory = TStory::EndNotes; return true;
    case TdxDocContentState::TextBoxes: AStory = TStory::TextBoxes; return true;
    case TdxDocContentState::HeaderTextBoxes: AStory = TStory::HeaderTextBoxes; return true;
    default: return false;
  }
}

// The form data starts behind a header of a picture descriptor's size.
constexpr uint16_t FormDataHeaderSize = 0x44;
constexpr uint16_t DropDownWithList = 0x8002;
// The format, help, status and the two macros' strings after the default entry.
constexpr int EmptyStringsAfterDefault = 5;

void WriteChars(TdxDocBinaryWriter& AWriter, std::u16string_view AText) {
  for (const char16_t unit : AText) AWriter.WriteUInt16(unit);
}

// The length counts UTF-16 units without the terminator: "ab" gives 2, 'a', 'b', 0, eight bytes in
// all, and an empty text gives four zero bytes.
void WriteTerminatedString(TdxDocBinaryWriter& AWriter, std::u16string_view AText) {
  AWriter.WriteUInt16(static_cast<uint16_t>(AText.size()));
  WriteChars(AWriter, AText);
  AWriter.WriteUInt16(0);
}

}  // namespace

// The data behind the header takes 44 bytes plus two for each unit of the entry. For "Yes" that is
// 50 bytes, and with the 68-byte header the block is 118 bytes long.
std::vector<uint8_t> DropDownFormData(std::u16string_view AEntry) {
  // The entry's length goes into 16 bits, so a longer text is cut to 65535 units; otherwise the
  // stored count would disagree with the characters behind it.
  const std::u16string_view entry = AEntry.substr(0, UINT16_MAX);
  TdxDocBinaryWriter data;
  data.WriteInt32(-1);
  data.WriteUInt16(DropDownWithList);  // the first entry chosen
  data.WriteUInt16(0);                 // no maximum length
  data.WriteUInt16(0);                 // no check box size
  WriteTerminatedString(data, {});     // no name
  data.WriteUInt16(0);                 // the default entry
  for (int i = 0; i < EmptyStringsAfterDefault; ++i) WriteTerminatedString(data, {});
  data.WriteUInt16(0xFFFF);  // entries in UTF-16
  data.WriteUInt16(1);
  data.WriteUInt16(0);  // no extra data an entry
  data.WriteUInt16(static_cast<uint16_t>(entry.size()));
  WriteChars(data, entry);
  TdxDocBinaryWriter result;
  // The total includes this length field itself, so the data has to be built first.
  result.WriteInt32(static_cast<int32_t>(FormDataHeaderSize + data.Bytes().size()));
  result.WriteUInt16(FormDataHeaderSize);
  // Six header bytes are already out, the 4-byte total and the 2-byte header size, so 62 zeros
  // bring the data to offset 68.
  result.WriteBytes(std::vector<uint8_t>(FormDataHeaderSize - 6, 0));
  result.WriteBytes(data.Bytes());
  return result.Bytes();
}

// Asking for a table creates it, and from then on it is finished and written even if nothing was
// added. Table() looks one up without creating it.
TdxDocFieldTable* TdxDocFieldsExporter::GetFieldTable() {
  TStory story{};
  if (!StoryOf(FState, story)) return nullptr;
  std::unique_ptr<TdxDocFieldTable>& table = FTables[static_cast<size_t>(story)];
  if (!table) table = std::make_unique<TdxDocFieldTable>();
  return table.get();
}

void TdxDocFieldsExporter::Finish(int32_t ALastCharacterPosition) {
  for (const TStory story : FinishOrder)
    if (const auto& table = FTables[static_cast<size_t>(story)]) table->Finish(ALastCharacterPosition);
}

void TdxDocFieldsExporter::ExportFieldTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
  for (const TStoryPairs& pairs : ExportOrder) {
    const TdxDocFieldTable* table = Table(pairs.Story);
    if (!table) continue;
    // The size is taken from how far the writer moved, so the pair matches whatever the table
    // wrote.
    const auto start = static_cast<int32_t>(AWriter.Position());
    table->Write(AWriter);
    AFib.*pairs.Offset = start;
    AFib.*pairs.Size = static_cast<int32_t>(AWriter.Position()) - start;
  }
}
