/*
 * Reads and writes the list structures of a DOC file: list definitions with their levels, list
 * instances with level overrides, and the records tying lists to numbering styles. Definitions and
 * instances are each stored as a run of fixed-size headers followed by variable-size data in the
 * same order, so a count or flag in a header decides how much data is read for it later. An
 * instance can override a level with a complete level record, read by the same code as a
 * definition's. Number texts are kept as characters plus one-based placeholder positions, and
 * converted to and from format strings such as "%0:s.".
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"

#include <algorithm>
#include <string>

namespace {

// Bytes of one definition header: two 32-bit values, nine 16-bit style identifiers and two single
// bytes, 4 + 4 + 18 + 2 = 28.
constexpr int32_t ListFormattingSize = 28;
// Bytes of one instance header: the identifier, eight skipped bytes and four single bytes, 4 + 8 +
// 4 = 16.
constexpr int32_t ListOverrideFormatSize = 16;
constexpr int32_t ListStylesItemSize = 4;

// Bits of the level's flag byte. The two lowest bits of that byte hold the alignment, so these
// flags lie above them.
constexpr uint8_t LegalFlag = 0x04;
constexpr uint8_t RestartAfterLevelLimitFlag = 0x08;
constexpr uint8_t LegacyFlag = 0x40;
// Bits of an override's 32-bit flag word, above the four bits that hold the level number.
constexpr uint32_t OverrideStartFlag = 0x10;
constexpr uint32_t OverrideFormattingFlag = 0x20;

// Doubles each percent sign, because a single one starts a placeholder in a format string; "5%"
// becomes "5%%". SetDisplayFormatString undoes this.
void AppendEscaped(std::u16string& AResult, std::u16string_view AText) {
  for (const char16_t character : AText) {
    if (character == u'%') AResult.push_back(u'%');
    AResult.push_back(character);
  }
}

}  // namespace

// ---- LSTF ----

std::unique_ptr<TdxDocListFormatting> TdxDocListFormatting::FromStream(const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocListFormatting>();
  result->Read(AReader);
  return result;
}

void TdxDocListFormatting::Read(const TdxBinaryReader& AReader) {
  FListIdentifier = AReader.ReadInt32();
  FTemplateCode = AReader.ReadInt32();
  for (int16_t& style : FLevelStyleIdentifiers) style = AReader.ReadInt16();
  const uint8_t flags = AReader.ReadByte();
  FSimpleList = (flags & 0x01) != 0;
  FAutonumbered = (flags & 0x04) != 0;
  FHybrid = (flags & 0x10) != 0;
  FHtmlCompatibilitiesFlags = AReader.ReadByte();
}

void TdxDocListFormatting::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteInt32(FListIdentifier);
  AWriter.WriteInt32(FTemplateCode);
  for (const int16_t style : FLevelStyleIdentifiers) AWriter.WriteInt16(style);
  // This bit tells a reader whether one level or a full set follows for the list, so it has to
  // agree with the number of levels in FLevelsFormatting.
  AWriter.WriteByte(FSimpleList ? 1 : 0);
  AWriter.WriteByte(FHtmlCompatibilitiesFlags);
}

// ---- LVLF ----

std::unique_ptr<TdxDocListLevelProperties> TdxDocListLevelProperties::FromStream(const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocListLevelProperties>();
  result->Read(AReader);
  return result;
}

void TdxDocListLevelProperties::Read(const TdxBinaryReader& AReader) {
  // A negative start value is taken as 0.
  FStart = std::max(0, AReader.ReadInt32());
  const uint8_t code = AReader.ReadByte();
  FNumberingFormat = TdxNumberingFormatCalculator::CalcNumberingFormat(code);
  // Bullets are recognised by the raw code, and the importer uses this flag to set the bullet
  // format whatever the calculator returned.
  FBulletedList = code == BulletCode;
  const uint8_t flags = AReader.ReadByte();
  FAlignment = TdxAlignmentCalculator::CalcListNumberAlignment(flags & 0x03);
  // All bits but the alignment are kept, so that Write can put back those that have no field of
  // their own.
  FLevelFormatFlags = flags & 0xFC;
  FConvertPreviousLevelNumberingToDecimal = (flags & LegalFlag) != 0;
  FRestartAfterLevelLimit = (flags & RestartAfterLevelLimitFlag) != 0;
  FLegacy = (flags & LegacyFlag) != 0;
  for (uint8_t& index : FPlaceholderIndices) index = AReader.ReadByte();
  // Codes 0 and 1 stand for a tab and a space; with any other code no separator follows the
  // number. Write stores that last case as 2.
  switch (AReader.ReadByte()) {
    case 0: FSeparator = u'\t'; break;
    case 1: FSeparator = u' '; break;
    default: FSeparator = 0; break;
  }
  FLegacySpace = AReader.ReadInt32();
  FLegacyIndent = AReader.ReadInt32();
  // These two sizes tell TdxDocListLevel::Read how many formatting bytes follow this structure.
  FCharacterUPXsize = AReader.ReadByte();
  FParagraphUPXsize = AReader.ReadByte();
  FRelativeRestartLevel = AReader.ReadByte();
  FHtmlCompatibilitiesFlags = AReader.ReadByte();
}

// Not const: it normalises FStart and brings FLevelFormatFlags in line with the separate Boolean
// fields, so that a field changed after reading wins over the stored bits.
void TdxDocListLevelProperties::Write(const TdxBinaryWriter& AWriter) {
  FStart = std::max(0, FStart);
  if (FStart == 0xFFFF) FStart = 0;
  AWriter.WriteInt32(FStart);
  AWriter.WriteByte(static_cast<uint8_t>(TdxNumberingFormatCalculator::CalcNumberingFormatCode(FNumberingFormat)));
  const auto setFlag = [&](uint8_t AFlag, bool AValue) {
    // Sets or clears the one bit and leaves the others as they were read.
    FLevelFormatFlags = static_cast<uint8_t>(AValue ? FLevelFormatFlags | AFlag : FLevelFormatFlags & ~AFlag);
  };
  setFlag(LegalFlag, FConvertPreviousLevelNumberingToDecimal);
  setFlag(LegacyFlag, FLegacy);
  setFlag(RestartAfterLevelLimitFlag, FRestartAfterLevelLimit);
  AWriter.WriteByte(static_cast<uint8_t>(TdxAlignmentCalculator::CalcListNumberAlignmentCode(FAlignment) | FLevelFormatFlags));
  for (const uint8_t index : FPlaceholderIndices) AWriter.WriteByte(index);
  AWriter.WriteByte(FSeparator == u'\t' ? 0 : FSeparator == u' ' ? 1 : 2);
  AWriter.WriteInt32(FLegacySpace);
  AWriter.WriteInt32(FLegacyIndent);
  AWriter.WriteByte(FCharacterUPXsize);
  AWriter.WriteByte(FParagraphUPXsize);
  AWriter.WriteByte(FRelativeRestartLevel);
  AWriter.WriteByte(FHtmlCompatibilitiesFlags);
}

// ---- LVL ----

std::unique_ptr<TdxDocListLevel> TdxDocListLevel::FromStream(const TdxBinaryReader& AReader, int64_t ARegionEnd) {
  auto result = std::make_unique<TdxDocListLevel>();
  result->Read(AReader, ARegionEnd);
  return result;
}

// ARegionEnd is the stream position the number text may not pass; a negative value means the end
// of the stream.
void TdxDocListLevel::Read(const TdxBinaryReader& AReader, int64_t ARegionEnd) {
  if (ARegionEnd < 0) ARegionEnd = AReader.Size();
  FListLevelProperties.Read(AReader);
  // The paragraph formatting comes first in the data, although the character size comes first in
  // the properties. Swapping these reads would hand each the other's bytes.
  FParagraphUPX = AReader.ReadBytes(FListLevelProperties.FParagraphUPXsize);
  FCharacterUPX = AReader.ReadBytes(FListLevelProperties.FCharacterUPXsize);
  const uint16_t length = AReader.ReadUInt16();
  // A number text running past the data is dropped rather than failing the file.
  const bool fits = 2 * int64_t{length} <= ARegionEnd - AReader.Position();
  // The leading space makes string indexes match the file's one-based placeholder positions:
  // position 1 is then the first character of the file's text. A dropped text leaves just the
  // space, which yields an empty format string.
  FDisplayTextPlaceHolder = u" " + (fits ? AReader.ReadChars(length) : std::u16string());
}

void TdxDocListLevel::Write(const TdxBinaryWriter& AWriter) {
  // The sizes are part of the properties, which are written ahead of the data, so they have to be
  // refreshed before that Write.
  FListLevelProperties.FParagraphUPXsize = static_cast<uint8_t>(FParagraphUPX.size());
  FListLevelProperties.FCharacterUPXsize = static_cast<uint8_t>(FCharacterUPX.size());
  FListLevelProperties.Write(AWriter);
  AWriter.WriteBytes(FParagraphUPX);
  AWriter.WriteBytes(FCharacterUPX);
  AWriter.WriteUInt16(static_cast<uint16_t>(FDisplayTextPlaceHolder.size()));
  AWriter.WriteChars(FDisplayTextPlaceHolder);
}

// Builds a format string from the text and its placeholders. For the file text of character 0 and
// a full stop with a placeholder at 1, the positions are 0, 1 and 3: nothing precedes the
// placeholder, character 0 gives "%0:s", and the rest adds the stop, for "%0:s.".
std::u16string TdxDocListLevel::GetDisplayFormatString() const {
  // Placeholder positions [0, p1, ..., pk, length]: the text between two positions is
  // literal, the character at each inner position is a level number.
  std::vector<size_t> positions{0};
  for (const uint8_t index : FListLevelProperties.FPlaceholderIndices) {
    // Unused entries are 0, so the first zero ends the list.
    if (index == 0) break;
    positions.push_back(index);
  }
  positions.push_back(FDisplayTextPlaceHolder.size());
  const std::u16string_view text = FDisplayTextPlaceHolder;
  std::u16string result;
  for (size_t i = 1; i < positions.size(); ++i) {
    const size_t previous = positions[i - 1];
    const bool last = i + 1 == positions.size();
    if (!last && (positions[i] <= previous || positions[i] >= text.size())) {
      // A position out of order or beyond the text: the rest is literal.
      AppendEscaped(result, text.substr(std::min(previous + 1, text.size())));
      break;
    }
    // The character at the previous position was either the leading space or a level number
    // already written, so the literal starts one past it. The clamp keeps substr within the text
    // when that position was the last character.
    const size_t start = std::min(previous + 1, text.size());
    AppendEscaped(result, text.substr(start, std::max(positions[i], start) - start));
    // The last position is the text's length and has no character to turn into a placeholder.
    if (last) break;
    // The character's code is the level number itself, not a digit: code 2 gives "%2:s".
    const std::string level = std::to_string(static_cast<int32_t>(text[positions[i]]));
    result += u'%';
    result.append(level.begin(), level.end());
    result += u":s";
  }
  return DocCleanString(result);
}

// The reverse of GetDisplayFormatString: replaces the text and all placeholder positions. "%0:s."
// is stored as character 0 and a full stop, with the first position set to 1.
void TdxDocListLevel::SetDisplayFormatString(const std::u16string& AFormatString) {
  FDisplayTextPlaceHolder.clear();
  FListLevelProperties.FPlaceholderIndices.fill(0);
  FCurrentLevel = 0;
  const size_t length = AFormatString.size();
  for (size_t i = 0; i < length; ++i) {
    const char16_t character = AFormatString[i];
    // A doubled percent sign is one literal percent. This test has to come before the placeholder
    // test, which would take the first sign for a literal and then look at the second one again.
    if (character == u'%' && i + 1 < length && AFormatString[i + 1] == u'%') {
      FDisplayTextPlaceHolder.push_back(u'%');
      ++i;
      continue;
    }
    size_t digitsEnd = i + 1;
    while (digitsEnd < length && AFormatString[digitsEnd] >= u'0' && AFormatString[digitsEnd] <= u'9') ++digitsEnd;
    // A placeholder is a percent sign, at least one digit and a colon. Whatever falls short of
    // that is copied as literal text, one character at a time.
    if (character != u'%' || digitsEnd == i + 1 || digitsEnd >= length || AFormatString[digitsEnd] != u':') {
      FDisplayTextPlaceHolder.push_back(character);
      continue;
    }
    const std::u16string digits = AFormatString.substr(i + 1, digitsEnd - i - 1);
    int32_t level = 0;
    for (const char16_t digit : digits) level = level * 10 + (digit - u'0');
    // More than four digits are stored as level 1. With at most four, the value is 9999 or less
    // and fits the character.
    FDisplayTextPlaceHolder.push_back(digits.size() > 4 ? char16_t{1} : static_cast<char16_t>(level));
    // The size is taken after the character was added, which makes the position one-based. Once
    // the position table is full, further level characters still go into the text but get no
    // position.
    if (FCurrentLevel < TdxDocListLevelProperties::PlaceholderCount)
      FListLevelProperties.FPlaceholderIndices[static_cast<size_t>(FCurrentLevel++)] =
          static_cast<uint8_t>(FDisplayTextPlaceHolder.size());
    // Together with the loop's own increment this steps over the colon and the format letter: in
    // "%0:s." it moves i from 0 to 3, and the loop goes on at the full stop.
    i = digitsEnd + 1;  // the colon and the character after it
  }
}

// ---- list definitions ----

std::unique_ptr<TdxDocListData> TdxDocListData::FromStream(const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocListData>();
  result->FListFormatting.Read(AReader);
  return result;
}

std::unique_ptr<TdxDocListFormatInformation> TdxDocListFormatInformation::FromStream(const TdxBinaryReader& AReader,
                                                                                     int32_t AOffset, int32_t ASize) {
  auto result = std::make_unique<TdxDocListFormatInformation>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

// Replaces the current lists. An area without size means the document has no lists, while one that
// does not fit the stream fails the file.
void TdxDocListFormatInformation::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FListData.clear();
  if (ASize <= 0) return;
  if (!AReader.Contains(AOffset, ASize)) ThrowInvalidDocFile();
  const int64_t end = static_cast<int64_t>(AOffset) + ASize;
  AReader.Seek(AOffset);
  const int16_t count = AReader.ReadInt16();
  // The count comes from the file, so it is checked against the end of the area before any header
  // is read.
  AReader.CheckCount(end, count, ListFormattingSize);
  for (int16_t i = 0; i < count; ++i) FListData.push_back(TdxDocListData::FromStream(AReader));
  // A second pass is needed because the levels of the first list start after the last header, not
  // after its own.
  for (const auto& list : FListData) {
    // A simple list stores one level; reading more would consume the levels of the next list.
    const int32_t levels = list->FListFormatting.FSimpleList ? 1 : TdxDocListFormatting::LevelStyleCount;
    // The levels follow the definitions, outside the region the file gives for them.
    for (int32_t i = 0; i < levels; ++i) list->FLevelsFormatting.push_back(TdxDocListLevel::FromStream(AReader, -1));
  }
}

void TdxDocListFormatInformation::Write(const TdxBinaryWriter& AWriter) const {
  // Without lists no bytes are written, not even a count; Read treats a size of 0 as no lists.
  if (FListData.empty()) return;
  AWriter.WriteInt16(static_cast<int16_t>(FListData.size()));
  for (const auto& list : FListData) list->FListFormatting.Write(AWriter);
  // Levels go out in the order of the headers, as Read relates them to their lists by order alone.
  for (const auto& list : FListData)
    for (const auto& level : list->FLevelsFormatting) level->Write(AWriter);
}

// ---- list instances ----

std::unique_ptr<TdxDocListOverrideFormat> TdxDocListOverrideFormat::FromStream(const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocListOverrideFormat>();
  result->Read(AReader);
  return result;
}

void TdxDocListOverrideFormat::Read(const TdxBinaryReader& AReader) {
  FListIdentifier = AReader.ReadInt32();
  AReader.Skip(8);
  FLevelsCount = AReader.ReadByte();
  FAutoNumberedFieldType = AReader.ReadByte();
  FHtmlCompatibilities = AReader.ReadByte();
  AReader.Skip(1);
}

void TdxDocListOverrideFormat::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteInt32(FListIdentifier);
  AWriter.WriteZeros(8);
  AWriter.WriteByte(FLevelsCount);
  // Zeros fill the field type, the compatibility byte and the last unused byte, which completes
  // the 16 bytes.
  AWriter.WriteZeros(3);
}

std::unique_ptr<TdxDocListOverrideLevelFormat> TdxDocListOverrideLevelFormat::FromStream(const TdxBinaryReader& AReader,
                                                                                         int64_t ARegionEnd) {
  auto result = std::make_unique<TdxDocListOverrideLevelFormat>();
  result->Read(AReader, ARegionEnd);
  return result;
}

// Reads the start value, the flag word and, if flagged, a complete level. A flag word of 0x32
// means level 2 with both the start and the formatting overridden.
void TdxDocListOverrideLevelFormat::Read(const TdxBinaryReader& AReader, int64_t ARegionEnd) {
  FStartAt = AReader.ReadInt32();
  const uint32_t flags = AReader.ReadUInt32();
  // Four bits allow 0 to 15, more than a list has levels, so users of this value have to check its
  // range.
  FOverriddenLevel = static_cast<int32_t>(flags & 0x0F);
  FOverrideStart = (flags & OverrideStartFlag) != 0;
  FOverrideFormatting = (flags & OverrideFormattingFlag) != 0;
  if (FOverrideFormatting) FOverrideLevelFormatting = TdxDocListLevel::FromStream(AReader, ARegionEnd);
}

void TdxDocListOverrideLevelFormat::Write(const TdxBinaryWriter& AWriter) {
  // A separate start value has meaning only when the start is overridden without formatting;
  // otherwise 0 is stored, since a formatted override carries a start in its own level record.
  if (!FOverrideStart || FOverrideFormatting) FStartAt = 0;
  AWriter.WriteInt32(FStartAt);
  AWriter.WriteUInt32(static_cast<uint32_t>(FOverriddenLevel) | (FOverrideStart ? OverrideStartFlag : 0) |
                      (FOverrideFormatting ? OverrideFormattingFlag : 0));
  if (FOverrideFormatting && FOverrideLevelFormatting) FOverrideLevelFormatting->Write(AWriter);
}

std::unique_ptr<TdxDocListOverrideLevelInformation> TdxDocListOverrideLevelInformation::FromStream(
    const TdxBinaryReader& AReader, int32_t ALevelsCount, int64_t ARegionEnd) {
  auto result = std::make_unique<TdxDocListOverrideLevelInformation>();
  result->Read(AReader, ALevelsCount, ARegionEnd);
  return result;
}

// ALevelsCount comes from the matching instance header; this data holds no count of its own.
void TdxDocListOverrideLevelInformation::Read(const TdxBinaryReader& AReader, int32_t ALevelsCount,
                                              int64_t ARegionEnd) {
  FCharacterPosition = AReader.ReadInt32();
  for (int32_t i = 0; i < ALevelsCount; ++i)
    FLevelFormatOverrideData.push_back(TdxDocListOverrideLevelFormat::FromStream(AReader, ARegionEnd));
}

void TdxDocListOverrideLevelInformation::Write(const TdxBinaryWriter& AWriter, int32_t ALevelsCount) const {
  // Other readers take the records as one stream and skip all-ones words between them; a
  // real position there is read as a level override.
  AWriter.WriteInt32(-1);
  // Writes exactly as many records as the header promises. Missing ones are filled with default
  // records and surplus ones are left out, because a difference would shift all data that follows.
  for (int32_t i = 0; i < ALevelsCount; ++i) {
    if (static_cast<size_t>(i) < FLevelFormatOverrideData.size()) {
      FLevelFormatOverrideData[static_cast<size_t>(i)]->Write(AWriter);
    } else {
      TdxDocListOverrideLevelFormat empty;
      empty.Write(AWriter);
    }
  }
}

std::unique_ptr<TdxDocListOverrideFormatInformation> TdxDocListOverrideFormatInformation::FromStream(
    const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  auto result = std::make_unique<TdxDocListOverrideFormatInformation>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

void TdxDocListOverrideFormatInformation::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FListFormatOverride.clear();
  FListFormatOverrideData.clear();
  if (ASize <= 0) return;
  if (!AReader.Contains(AOffset, ASize)) ThrowInvalidDocFile();
  const int64_t end = static_cast<int64_t>(AOffset) + ASize;
  AReader.Seek(AOffset);
  const int32_t count = AReader.ReadInt32();
  AReader.CheckCount(end, count, ListOverrideFormatSize);
  for (int32_t i = 0; i < count; ++i) FListFormatOverride.push_back(TdxDocListOverrideFormat::FromStream(AReader));
  // Override data follows after all the headers and is read in their order, so both vectors end up
  // with the same length and share their indexes.
  for (const auto& format : FListFormatOverride)
    FListFormatOverrideData.push_back(TdxDocListOverrideLevelInformation::FromStream(AReader, format->FLevelsCount, end));
}

// Not const: without AAllowNonLinkedListDefinitions it removes the overrides of instances whose
// character position is -1, and they stay removed afterwards.
void TdxDocListOverrideFormatInformation::Write(const TdxBinaryWriter& AWriter, bool AAllowNonLinkedListDefinitions) {
  if (!AAllowNonLinkedListDefinitions) {
    for (size_t i = 0; i < FListFormatOverride.size() && i < FListFormatOverrideData.size(); ++i) {
      if (FListFormatOverrideData[i]->FCharacterPosition != -1) continue;
      // The count in the header and the data are cleared together, and before any header goes out,
      // so that both parts written below agree.
      FListFormatOverride[i]->FLevelsCount = 0;
      FListFormatOverrideData[i]->FLevelFormatOverrideData.clear();
    }
  }
  if (FListFormatOverride.empty()) return;
  AWriter.WriteInt32(static_cast<int32_t>(FListFormatOverride.size()));
  for (const auto& format : FListFormatOverride) format->Write(AWriter);
  for (size_t i = 0; i < FListFormatOverride.size(); ++i) {
    const int32_t levels = FListFormatOverride[i]->FLevelsCount;
    if (i < FListFormatOverrideData.size()) {
      FListFormatOverrideData[i]->Write(AWriter, levels);
    } else {
      // An instance without data of its own still gets a position word and as many default records
      // as its header states.
      TdxDocListOverrideLevelInformation empty;
      empty.Write(AWriter, levels);
    }
  }
}

// ---- document file records ----

std::unique_ptr<TdxDocumentFileRecords> TdxDocumentFileRecords::FromStream(const TdxBinaryReader& AReader,
                                                                           int32_t AOffset, int32_t ASize) {
  auto result = std::make_unique<TdxDocumentFileRecords>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

// Walks a chain of records, each opening with its size and type, and picks out the list style
// records. Unlike the list tables, an area that starts outside the stream is ignored, and one that
// runs past its end is cut short.
void TdxDocumentFileRecords::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FListStyles.clear();
  if (ASize <= 0 || AOffset < 0 || AOffset >= AReader.Size()) return;
  const int64_t end = std::min<int64_t>(static_cast<int64_t>(AOffset) + ASize, AReader.Size());
  // Eight bytes are the size and type words, the least a record needs to be looked at.
  for (int64_t start = AOffset; end - start >= 8;) {
    AReader.Seek(start);
    const int32_t size = AReader.ReadInt32();
    // A size of 0 or less would keep the loop in place or move it backwards.
    if (size < 1) break;
    // The type is in the lowest byte, so the other bits are masked off before the comparison.
    if ((AReader.ReadInt32() & 0xFF) == ListStylesRecordType) ReadListStyles(AReader, std::min(end, start + size));
    // The next record is found from the stated size, not from where reading stopped, so skipped
    // types need no parsing.
    start += size;
  }
}

void TdxDocumentFileRecords::ReadListStyles(const TdxBinaryReader& AReader, int64_t AEnd) {
  const int32_t count = AReader.ReadInt32();
  AReader.CheckCount(AEnd, count, ListStylesItemSize);
  for (int32_t i = 0; i < count; ++i) {
    TdxListStylesRecordItem item;
    item.FListIndex = AReader.ReadInt16();
    // One word holds both values: the low 12 bits are the style index and bit 0x1000 marks a
    // definition. 0x1005 means style 5, defined by this list.
    const uint16_t word = AReader.ReadUInt16();
    item.FStyleIndex = word & 0x0FFF;
    item.FStyleDefinition = (word & 0x1000) != 0;
    FListStyles.push_back(item);
  }
}

void TdxDocumentFileRecords::Write(const TdxBinaryWriter& AWriter) const {
  // With three items the size comes to 12 + 3 * 4 = 24; with none, a record of 12 bytes with a
  // zero count is still written.
  const auto count = static_cast<int32_t>(FListStyles.size());
  // The size counts itself, the type, the item count and the items.
  AWriter.WriteInt32(12 + count * ListStylesItemSize);
  AWriter.WriteInt32(ListStylesRecordType);
  AWriter.WriteInt32(count);
  for (const TdxListStylesRecordItem& item : FListStyles) {
    AWriter.WriteInt16(static_cast<int16_t>(item.FListIndex));
    // The mask keeps a large style index from spilling into the definition bit.
    AWriter.WriteUInt16(static_cast<uint16_t>((item.FStyleIndex & 0x0FFF) | (item.FStyleDefinition ? 0x1000 : 0)));
  }
}
