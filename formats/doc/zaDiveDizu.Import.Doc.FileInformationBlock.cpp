/*
 * Reads and writes the block by walking tables that tie a byte offset to a member, so both
 * directions share one layout. Read copies the block into memory and decodes it from there, while
 * Write seeks to each offset in turn. Adding a plain 32-bit field takes a member and a table row,
 * and no new code in either method.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using TFib = TdxFileInformationBlock;
using TField = int32_t TFib::*;
using TFlag = TdxFileInformationFlag;

// The member pointer lets one loop serve every row, in Read as the target and in Write as the
// source.
struct TFixedField {
  int32_t Offset;
  TField Field;
};

// The 32-bit fields of the fixed part, read and written as they are.
constexpr TFixedField FixedFields[] = {
    {24, &TFib::FFirstCharacterFileOffset},
    {28, &TFib::FLastCharacterFileOffset},
    {64, &TFib::FLastByteFileOffset},
    {76, &TFib::FMainDocumentLength},
    {80, &TFib::FFootNotesLength},
    {84, &TFib::FHeadersFootersLength},
    {88, &TFib::FMacroLength},
    {92, &TFib::FCommentsLength},
    {96, &TFib::FEndNotesLength},
    {100, &TFib::FMainDocumentTextBoxesLength},
    {104, &TFib::FHeaderTextBoxesLength},
    {112, &TFib::FFirstCHPXFormattedDiskPageNumber},
    {116, &TFib::FCharactersFormattedDiskPageCount},
    {124, &TFib::FFirstPAPXFormattedDiskPageNumber},
    {128, &TFib::FParagraphsFormattedDiskPageCount},
};

struct TConstant {
  int32_t Offset;
  uint8_t Width;
  uint32_t Value;
};

// What the writer stores in the fields the reader does not use.
constexpr TConstant WrittenConstants[] = {
    {0, 2, 0xA5EC},       {2, 2, 0x00C1},       {4, 2, 0x6027},       {6, 2, 0x0419},
    {12, 2, 0x00BF},      {19, 1, 0x10},        {32, 2, 14},          {34, 2, 0x6A62},
    {36, 2, 0x6A62},      {38, 2, 0x554C},      {40, 2, 0x554C},      {60, 2, 0x0409},
    {62, 2, 22},          {68, 4, 0x00023F2E},  {72, 4, 0x00023F2E},  {108, 4, 0x000FFFFF},
    {120, 4, 0x000FFFFF}, {132, 4, 0x000FFFFF}, {152, 2, TFib::WrittenPairCount},
    {1466, 2, 2},         {1468, 2, 0x010C},    {1470, 2, 0},
};

// Fc is stored at Offset and Lcb four bytes after it, 8 bytes in all.
struct TPair {
  int32_t Offset;
  TField Fc;
  TField Lcb;
};

constexpr TPair Pairs[] = {
#define DX_DOC_FIB_PAIR_ENTRY(AOffset, AName) {AOffset, &TFib::F##AName##Offset, &TFib::F##AName##Size},
    DX_DOC_FIB_PAIRS(DX_DOC_FIB_PAIR_ENTRY)
#undef DX_DOC_FIB_PAIR_ENTRY
};

// The slot just before the first listed pair. Write stores the style sheet's offset and size here
// as well as at 162; Read takes them from 162 only.
constexpr int32_t StyleSheetOriginalOffset = 154;
// Must stay equal to the DocumentFileRecords entry of the pair list, since Write recognises that
// pair by its offset.
constexpr int32_t DocumentFileRecordsOffset = 946;
constexpr int32_t FlagsOffset = 10;
constexpr int32_t PairCountOffset = 152;

// The flags word, bit by bit; bits 4-7 are the quick-save count.
constexpr std::array<std::pair<uint16_t, TFlag>, 12> FlagBits{{
    {0x0001, TFlag::TemplateDocument},    {0x0002, TFlag::GlossaryDocument},   {0x0004, TFlag::ComplexFormat},
    {0x0008, TFlag::HasPictures},         {0x0100, TFlag::Encryped},           {0x0200, TFlag::TableStreamType},
    {0x0400, TFlag::ReadOnlyRecommended}, {0x0800, TFlag::WritePreservation},  {0x1000, TFlag::ExtendedCharset},
    {0x2000, TFlag::LoadOverride},        {0x4000, TFlag::FarEast},            {0x8000, TFlag::Obfuscated},
}};
constexpr uint16_t QuickSavesMask = 0x00F0;

// Starts at the highest byte, so the bytes EC A5 give 0xA5EC. It checks no bounds: the caller must
// know that AOffset + AWidth lies within the bytes.
uint32_t Little(const std::vector<uint8_t>& ABytes, int32_t AOffset, int32_t AWidth) {
  uint32_t value = 0;
  for (int32_t i = AWidth; i-- > 0;) value = (value << 8) | ABytes[static_cast<size_t>(AOffset + i)];
  return value;
}

// Any width other than 1 or 2 writes four bytes.
void WriteAt(const TdxBinaryWriter& AWriter, int32_t AOffset, int32_t AWidth, uint32_t AValue) {
  AWriter.Seek(AOffset);
  if (AWidth == 1)
    AWriter.WriteByte(static_cast<uint8_t>(AValue));
  else if (AWidth == 2)
    AWriter.WriteUInt16(static_cast<uint16_t>(AValue));
  else
    AWriter.WriteUInt32(AValue);
}

}  // namespace

TdxFileInformationFlags TdxFileInformationFlagValues::ToFlags(uint16_t AValue) {
  TdxFileInformationFlags flags;
  for (const auto& [mask, flag] : FlagBits)
    if (AValue & mask) flags.Include(flag);
  if (AValue & QuickSavesMask) flags.Include(TFlag::QuickSaves);
  return flags;
}

uint16_t TdxFileInformationFlagValues::ToValue(const TdxFileInformationFlags& AFlags) {
  // The count itself is not kept, only whether it was nonzero: a flags word with 0x0030 is written
  // back with 0x00F0.
  uint16_t value = AFlags.Contains(TFlag::QuickSaves) ? QuickSavesMask : 0;
  for (const auto& [mask, flag] : FlagBits)
    if (AFlags.Contains(flag)) value |= mask;
  return value;
}

TdxFileInformationBlock TdxFileInformationBlock::FromStream(const TdxBinaryReader& AReader) {
  TdxFileInformationBlock result;
  result.Read(AReader);
  return result;
}

void TdxFileInformationBlock::Read(const TdxBinaryReader& AReader) {
  // The fixed part ends with the pair count at 152, two bytes wide, so 154 bytes are enough for
  // every read before the pairs.
  if (AReader.Size() < PairsOffset) ThrowInvalidDocFile();
  AReader.Seek(0);
  const std::vector<uint8_t> bytes = AReader.ReadBytes(std::min<int64_t>(AReader.Size(), Size));
  FVersion = static_cast<int32_t>(Little(bytes, 2, 2));
  FFlags = TdxFileInformationFlagValues::ToFlags(static_cast<uint16_t>(Little(bytes, FlagsOffset, 2)));
  for (const TFixedField& field : FixedFields) this->*field.Field = static_cast<int32_t>(Little(bytes, field.Offset, 4));
  // A shorter block ends where its pairs end: what follows it is text, not pairs.
  const int32_t pairCount = static_cast<int32_t>(Little(bytes, PairCountOffset, 2));
  // With 108 pairs the block ends at 154 + 864 = 1018: the pair at 946 is read, the one at 1282
  // becomes (0, 0). The number of bytes read caps this when the stream is shorter than the count
  // claims.
  const int32_t end = std::min<int32_t>(static_cast<int32_t>(bytes.size()), PairsOffset + 8 * pairCount);
  for (const TPair& pair : Pairs) {
    const bool present = pair.Offset + 8 <= end;
    this->*pair.Fc = present ? static_cast<int32_t>(Little(bytes, pair.Offset, 4)) : 0;
    this->*pair.Lcb = present ? static_cast<int32_t>(Little(bytes, pair.Offset + 4, 4)) : 0;
  }
}

// FVersion is not written; the word at offset 2 comes from the constants. The written pair count
// of 164 puts the end of the pairs at 154 + 1312 = 1466, where the last three constants begin.
void TdxFileInformationBlock::Write(const TdxBinaryWriter& AWriter) const {
  for (const TConstant& constant : WrittenConstants) WriteAt(AWriter, constant.Offset, constant.Width, constant.Value);
  WriteAt(AWriter, FlagsOffset, 2, TdxFileInformationFlagValues::ToValue(FFlags));
  for (const TFixedField& field : FixedFields) WriteAt(AWriter, field.Offset, 4, static_cast<uint32_t>(this->*field.Field));
  WriteAt(AWriter, StyleSheetOriginalOffset, 4, static_cast<uint32_t>(FStyleSheetOffset));
  WriteAt(AWriter, StyleSheetOriginalOffset + 4, 4, static_cast<uint32_t>(FStyleSheetSize));
  for (const TPair& pair : Pairs) {
    // An empty pair here is left out instead of written as zeros, so its 8 bytes stay as they are
    // in the stream.
    if (pair.Offset == DocumentFileRecordsOffset && this->*pair.Lcb == 0) continue;
    WriteAt(AWriter, pair.Offset, 4, static_cast<uint32_t>(this->*pair.Fc));
    WriteAt(AWriter, pair.Offset + 4, 4, static_cast<uint32_t>(this->*pair.Lcb));
  }
  // The writes above end at scattered offsets; this leaves the writer right behind the block, at
  // 1472.
  AWriter.Seek(Size);
}
