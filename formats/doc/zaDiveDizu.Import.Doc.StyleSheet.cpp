/*
 * Parses a DOC style sheet into a vector of description objects, writes that vector back, and
 * orders it so that bases come first. The header is handled before the descriptions, because its
 * base size tells where a name starts and whether the extended fields exist. For a filled slot the
 * sheet peeks at the kind, has the factory build the class, and the shared Read parses the common
 * part before the virtual ReadUPX takes the property groups. Read and Write set FStart first,
 * since padding is counted from it. A slot's position is its style index, so empty slots stay as
 * null entries.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"

#include <array>
#include <deque>
#include <unordered_map>
#include <utility>

namespace {

// Nine 16-bit fields, ftcBi and the latent record size take 22 bytes, and 91 records of 4 bytes
// take 364, which makes 386. A change to LatentStyleRuns or to the header's Write has to change
// this number too, since Read uses it to find the first description.
constexpr int16_t WrittenStyleSheetInformationSize = 386;
constexpr uint16_t WrittenLatentStyleSize = 4;
// Joined to the style identifier on writing and masked off on reading: 4094 is stored as 0x2FFE
// and comes back as 4094.
constexpr uint16_t InvalidHeightFlag = 0x2000;

struct TLatentStyleRun {
  int32_t Count;
  uint16_t Value;
};

// The latent-style records the writer stores, as runs of equal values (91 in all).
constexpr std::array<TLatentStyleRun, 15> LatentStyleRuns{{{1, 0x8},
                                                           {1, 0x98},
                                                           {8, 0x9E},
                                                           {9, 0x636},
                                                           {9, 0x276},
                                                           {34, 0x98},
                                                           {1, 0x8},
                                                           {2, 0x636},
                                                           {1, 0x16},
                                                           {8, 0x636},
                                                           {1, 0xB8},
                                                           {12, 0x636},
                                                           {1, 0x168},
                                                           {1, 0x148},
                                                           {2, 0x636}}};

}  // namespace

// ---- header ----

TdxStyleSheetInformation TdxStyleSheetInformation::FromStream(const TdxBinaryReader& AReader, int64_t AOffset) {
  TdxStyleSheetInformation result;
  AReader.Seek(AOffset);
  result.Read(AReader);
  return result;
}

// The other fields keep their member initialisers, so the base size is 18 and descriptions are
// written with the extended fields.
TdxStyleSheetInformation TdxStyleSheetInformation::CreateDefault() {
  TdxStyleSheetInformation result;
  result.FFixedIndexStylesCount = 15;
  return result;
}

// The order of this list is the file layout, 18 bytes in all. The rest of the header is not
// parsed; the sheet seeks past it by the stored header size.
void TdxStyleSheetInformation::Read(const TdxBinaryReader& AReader) {
  for (int16_t* field : {&FStylesCount, &FBaseStyleDescriptionSize, &FFlags, &FMaxStyleIdentifier,
                         &FFixedIndexStylesCount, &FBuiltInStyleNamesVersion, &FDefaultASCIIFont,
                         &FDefaultEastAsianFont, &FDefaultOthersFont})
    *field = AReader.ReadInt16();
}

void TdxStyleSheetInformation::Write(const TdxBinaryWriter& AWriter) const {
  for (const int16_t field : {FStylesCount, FBaseStyleDescriptionSize, FFlags, FMaxStyleIdentifier,
                              FFixedIndexStylesCount, FBuiltInStyleNamesVersion, FDefaultASCIIFont,
                              FDefaultEastAsianFont, FDefaultOthersFont})
    AWriter.WriteInt16(field);
  AWriter.WriteUInt16(0);  // ftcBi
  AWriter.WriteUInt16(WrittenLatentStyleSize);
  for (const TLatentStyleRun& run : LatentStyleRuns)
    for (int32_t i = 0; i < run.Count; ++i) AWriter.WriteUInt32(run.Value);
}

// ---- one description ----

void TdxStyleDescriptionBase::Read(const TdxBinaryReader& AReader, int16_t ABaseSize, bool AIsExtended) {
  FBaseSize = ABaseSize;
  // The origin for FBaseSize and Pad. It lies just after cbStd, which the sheet has consumed by
  // now.
  FStart = AReader.Position();
  FStyleIdentifier = static_cast<int16_t>(AReader.ReadUInt16() & 0x0FFF);
  // The low four bits are the kind, already used by the sheet to pick the class. The word is
  // unsigned, so 0xFFF0 becomes 4095, EmptyStyleIndex, and not -1.
  FBaseStyleIndex = static_cast<int16_t>(AReader.ReadUInt16() >> 4);
  // The low four bits are the group count. It is dropped, as each class reads a fixed set of
  // groups and FUpxCount comes from its constructor.
  FNextStyleIndex = static_cast<int16_t>(AReader.ReadUInt16() >> 4);
  AReader.Skip(2);  // bchUpe
  const uint16_t flags = AReader.ReadUInt16();
  FHidden = (flags & 0x0002) != 0;
  FQFormat = (flags & 0x1000) != 0;
  // Ten bytes are read by now; these fields add 2 + 4 + 2 to reach the 18 of
  // PostExtensionBaseSize. Without them the link and the priority stay 0.
  if (AIsExtended) {
    FLinkedStyleIndex = static_cast<int16_t>(AReader.ReadUInt16() & 0x0FFF);
    AReader.Skip(4);  // rsid
    FPriority = static_cast<int16_t>(AReader.ReadUInt16() >> 4);
  }
  // Goes by the declared size and not by the bytes consumed, so a base part longer than the fields
  // read above is stepped over.
  AReader.Seek(FStart + FBaseSize);
  ReadName(AReader);
  Pad(AReader);
  ReadUPX(AReader);
}

// Tells two layouts apart by the second byte. Zero is the high half of a 16-bit length, so 16-bit
// characters and a two-byte terminator follow. Otherwise that byte is already the first character
// of an 8-bit name, so the reader steps back one and later skips a one-byte terminator.
void TdxStyleDescriptionBase::ReadName(const TdxBinaryReader& AReader) {
  const uint8_t length = AReader.ReadByte();
  if (AReader.ReadByte() == 0) {
    FStyleName = DocCleanString(AReader.ReadChars(length));
    AReader.Skip(2);
    return;
  }
  AReader.Skip(-1);
  std::u16string name;
  // No code page is applied here: bytes from 0x80 up become a question mark.
  for (const uint8_t byte : AReader.ReadBytes(length)) name.push_back(byte < 0x80 ? static_cast<char16_t>(byte) : u'?');
  FStyleName = DocCleanString(name);
  AReader.Skip(1);
}

// Evenness is measured from FStart, not from the start of the stream: with FStart 101 and position
// 106 the distance is 5, so one byte is skipped.
void TdxStyleDescriptionBase::Pad(const TdxBinaryReader& AReader) const {
  if ((AReader.Position() - FStart) % 2 != 0) AReader.Skip(1);
}

void TdxStyleDescriptionBase::Pad(const TdxBinaryWriter& AWriter) const {
  if ((AWriter.Position() - FStart) % 2 != 0) AWriter.WriteByte(0);
}

// The size is known only after the groups are written, so cbStd and bchUpe go out as zeros and are
// patched at the end. FStart is mutable because this const method has to set it for Pad.
void TdxStyleDescriptionBase::Write(const TdxBinaryWriter& AWriter, bool AIsExtended) const {
  const int64_t cbStdPosition = AWriter.Position();
  AWriter.WriteUInt16(0);
  FStart = AWriter.Position();
  AWriter.WriteUInt16(static_cast<uint16_t>(FStyleIdentifier | InvalidHeightFlag));
  AWriter.WriteUInt16(static_cast<uint16_t>((static_cast<uint16_t>(FStyleType) + 1) | (FBaseStyleIndex << 4)));
  AWriter.WriteUInt16(static_cast<uint16_t>(FUpxCount | (FNextStyleIndex << 4)));
  AWriter.WriteUInt16(0);  // bchUpe, patched below
  AWriter.WriteUInt16(static_cast<uint16_t>((FHidden ? 0x0002 : 0) | (FQFormat ? 0x1000 : 0)));
  if (AIsExtended) {
    // A negative link is stored as 0; a plain cast would turn -1 into 0xFFFF.
    AWriter.WriteUInt16(static_cast<uint16_t>(std::max<int16_t>(0, FLinkedStyleIndex)));
    AWriter.WriteUInt32(0);
    AWriter.WriteUInt16(static_cast<uint16_t>(FPriority << 4));
  }
  AWriter.WriteUInt16(static_cast<uint16_t>(FStyleName.size()));
  AWriter.WriteChars(FStyleName);
  AWriter.WriteUInt16(0);
  Pad(AWriter);
  WriteUPX(AWriter);
  const int64_t end = AWriter.Position();
  // Excludes the two bytes of cbStd itself, matching the reader, which adds the size to the
  // position after cbStd.
  const auto size = static_cast<uint16_t>(end - FStart);
  AWriter.Seek(cbStdPosition);
  AWriter.WriteUInt16(size);
  // Three 16-bit words come before bchUpe, hence the 6.
  AWriter.Seek(FStart + 6);
  AWriter.WriteUInt16(size);
  // Back to the end, or the next description would overwrite this one.
  AWriter.Seek(end);
}

// The size counts the two istd bytes, so 9 means 7 bytes of properties, and 2 or less gives an
// empty result. FStyleIndex is only borrowed for the istd: the sheet replaces it with the slot
// number once Read returns.
std::vector<uint8_t> TdxStyleDescriptionBase::ReadParagraphUPX(const TdxBinaryReader& AReader) {
  const uint16_t size = AReader.ReadUInt16();
  FStyleIndex = AReader.ReadUInt16();
  std::vector<uint8_t> result = size > 2 ? AReader.ReadBytes(size - 2) : std::vector<uint8_t>{};
  Pad(AReader);
  return result;
}

// Stores the current FStyleIndex as the istd, so it has to be right before writing. Seven property
// bytes give a size of 9 and 11 bytes written, then one byte of padding that the size does not
// count.
void TdxStyleDescriptionBase::WriteParagraphUPX(const TdxBinaryWriter& AWriter,
                                                const std::vector<uint8_t>& AGrpprl) const {
  AWriter.WriteUInt16(static_cast<uint16_t>(AGrpprl.size() + 2));
  AWriter.WriteUInt16(static_cast<uint16_t>(FStyleIndex));
  AWriter.WriteBytes(AGrpprl);
  Pad(AWriter);
}

// Unlike the paragraph group, the size here covers just the property bytes, with no istd.
std::vector<uint8_t> TdxStyleDescriptionBase::ReadGroupUPX(const TdxBinaryReader& AReader) {
  std::vector<uint8_t> result = AReader.ReadBytes(AReader.ReadUInt16());
  Pad(AReader);
  return result;
}

void TdxStyleDescriptionBase::WriteGroupUPX(const TdxBinaryWriter& AWriter, const std::vector<uint8_t>& AGrpprl) const {
  AWriter.WriteUInt16(static_cast<uint16_t>(AGrpprl.size()));
  AWriter.WriteBytes(AGrpprl);
  Pad(AWriter);
}

void TdxParagraphStyleDescription::ReadUPX(const TdxBinaryReader& AReader) {
  FParagraphUPX = ReadParagraphUPX(AReader);
  FCharacterUPX = ReadGroupUPX(AReader);
}

void TdxParagraphStyleDescription::WriteUPX(const TdxBinaryWriter& AWriter) const {
  WriteParagraphUPX(AWriter, FParagraphUPX);
  WriteGroupUPX(AWriter, FCharacterUPX);
}

void TdxCharacterStyleDescription::ReadUPX(const TdxBinaryReader& AReader) { FCharacterUPX = ReadGroupUPX(AReader); }

void TdxCharacterStyleDescription::WriteUPX(const TdxBinaryWriter& AWriter) const {
  WriteGroupUPX(AWriter, FCharacterUPX);
}

// The groups carry no tag and are known by position alone, so this order has to match WriteUPX.
void TdxTableStyleDescription::ReadUPX(const TdxBinaryReader& AReader) {
  FTableUPX = ReadGroupUPX(AReader);
  FParagraphUPX = ReadParagraphUPX(AReader);
  FCharacterUPX = ReadGroupUPX(AReader);
}

void TdxTableStyleDescription::WriteUPX(const TdxBinaryWriter& AWriter) const {
  WriteGroupUPX(AWriter, FTableUPX);
  WriteParagraphUPX(AWriter, FParagraphUPX);
  WriteGroupUPX(AWriter, FCharacterUPX);
}

// The operand is the one-based list number, low byte first: index 299 gives 300, or 0x012C, stored
// as 2C 01.
std::unique_ptr<TdxListStyleDescription> TdxListStyleDescription::Create(int32_t ANumberingListIndex) {
  auto result = std::make_unique<TdxListStyleDescription>();
  const auto ilfo = static_cast<uint16_t>(ANumberingListIndex + 1);
  const std::array<uint8_t, 2> operand{static_cast<uint8_t>(ilfo), static_cast<uint8_t>(ilfo >> 8)};
  result->FParagraphUPX = TdxDocCommandHelper::CreateSinglePropertyModifier(ListFormatIndexOpcode, operand);
  return result;
}

// Keeps the stored istd in a field of its own, because the sheet overwrites FStyleIndex
// afterwards.
std::vector<uint8_t> TdxListStyleDescription::ReadParagraphUPX(const TdxBinaryReader& AReader) {
  std::vector<uint8_t> result = TdxStyleDescriptionBase::ReadParagraphUPX(AReader);
  FParagraphGroupStyleIndex = FStyleIndex;
  return result;
}

void TdxListStyleDescription::ReadUPX(const TdxBinaryReader& AReader) { FParagraphUPX = ReadParagraphUPX(AReader); }

void TdxListStyleDescription::WriteUPX(const TdxBinaryWriter& AWriter) const {
  WriteParagraphUPX(AWriter, FParagraphUPX);
}

std::unique_ptr<TdxStyleDescriptionBase> TdxStyleDescriptionFactory::CreateStyleDescription(int32_t AStyleKind) {
  switch (AStyleKind) {
    case 0: return std::make_unique<TdxParagraphStyleDescription>();
    case 1: return std::make_unique<TdxCharacterStyleDescription>();
    case 2: return std::make_unique<TdxTableStyleDescription>();
    case 3: return std::make_unique<TdxListStyleDescription>();
    default: ThrowInvalidDocFile();
  }
}

// Looks at direct base links alone: a style and the base of its base compare as 0. Sorting a whole
// sheet is therefore left to GetTopologicalOrder.
int32_t TdxStyleDescriptionTopologicalComparer::Compare(const TdxStyleDescriptionBase* ALeft,
                                                        const TdxStyleDescriptionBase* ARight) {
  if (ALeft == nullptr || ARight == nullptr) return 0;
  if (ALeft->FBaseStyleIndex == ARight->FStyleIndex) return 1;
  if (ARight->FBaseStyleIndex == ALeft->FStyleIndex) return -1;
  return 0;
}

// ---- the sheet ----

std::unique_ptr<TdxDocStyleSheet> TdxDocStyleSheet::FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                               int32_t ASize) {
  auto result = std::make_unique<TdxDocStyleSheet>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

std::unique_ptr<TdxDocStyleSheet> TdxDocStyleSheet::CreateDefault() {
  auto result = std::make_unique<TdxDocStyleSheet>();
  result->FStyleSheetInformation = TdxStyleSheetInformation::CreateDefault();
  return result;
}

// A size of zero or less leaves an empty sheet and the header as it was. With offset 1000 and a
// header of 386 bytes, the first description's cbStd is at 1000 + 2 + 386 = 1388.
void TdxDocStyleSheet::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FStyles.clear();
  if (ASize <= 0) return;
  if (!AReader.Contains(AOffset, ASize)) ThrowInvalidDocFile();
  AReader.Seek(AOffset);
  const uint16_t informationSize = AReader.ReadUInt16();
  FStyleSheetInformation = TdxStyleSheetInformation::FromStream(AReader, AReader.Position());
  const int16_t baseSize = FStyleSheetInformation.FBaseStyleDescriptionSize;
  // Ten bytes are the five words that each description's Read takes unconditionally.
  if (baseSize < 10) ThrowInvalidDocFile();
  const bool extended = FStyleSheetInformation.ContainsStdfPost2000();
  const int64_t end = static_cast<int64_t>(AOffset) + ASize;
  AReader.Seek(static_cast<int64_t>(AOffset) + 2 + informationSize);
  while (AReader.Position() < end) {
    const int16_t size = AReader.ReadInt16();
    const int64_t start = AReader.Position();
    // An empty slot still takes an index; dropping it would shift the styles after it and break
    // their base, next and link references.
    if (size < 1) {
      FStyles.push_back(nullptr);
      continue;
    }
    // Writers have declared the sheet shorter than its last description: what the
    // stream holds is read.
    if (!AReader.Contains(start, size)) ThrowInvalidDocFile();
    AReader.Skip(2);
    // The stored kind is one-based, so 1 to 4 become 0 to 3; a stored 0 becomes -1, which the
    // factory rejects.
    const int32_t kind = (AReader.ReadUInt16() & 0x000F) - 1;
    AReader.Seek(start);
    std::unique_ptr<TdxStyleDescriptionBase> description = TdxStyleDescriptionFactory::CreateStyleDescription(kind);
    description->Read(AReader, baseSize, extended);
    description->FStyleIndex = static_cast<int32_t>(FStyles.size());
    FStyles.push_back(std::move(description));
    // The declared size decides where the next description starts, whatever the groups consumed.
    AReader.Seek(start + size);
  }
}

void TdxDocStyleSheet::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteInt16(WrittenStyleSheetInformationSize);
  FStyleSheetInformation.Write(AWriter);
  const bool extended = FStyleSheetInformation.ContainsStdfPost2000();
  for (const auto& style : FStyles) {
    if (style)
      style->Write(AWriter, extended);
    else
      AWriter.WriteInt16(0);
  }
}

// The returned pointers stay owned by FStyles. With slot 0 a root, slot 1 based on 2 and slot 2
// based on 0, the result is 0, 2, 1.
std::vector<const TdxStyleDescriptionBase*> TdxDocStyleSheet::GetTopologicalOrder() const {
  // Each style waits for its base; a base index naming no description is no dependency.
  std::unordered_map<int32_t, size_t> slotOfIndex;
  // On a repeated style index emplace keeps the first slot.
  for (size_t i = 0; i < FStyles.size(); ++i)
    if (FStyles[i]) slotOfIndex.emplace(FStyles[i]->FStyleIndex, i);
  std::vector<std::vector<size_t>> dependants(FStyles.size());
  std::deque<size_t> queue;
  for (size_t i = 0; i < FStyles.size(); ++i) {
    const auto found = FStyles[i] ? slotOfIndex.find(FStyles[i]->FBaseStyleIndex) : slotOfIndex.end();
    if (found == slotOfIndex.end()) {
      if (FStyles[i]) queue.push_back(i);
      continue;
    }
    dependants[found->second].push_back(i);
  }
  std::vector<const TdxStyleDescriptionBase*> result;
  result.reserve(FStyles.size());
  while (!queue.empty()) {
    const size_t slot = queue.front();
    queue.pop_front();
    result.push_back(FStyles[slot].get());
    // A style has a single base, so it is listed under one slot at most and can be queued at once,
    // without a count of open dependencies. A style that is its own base never gets here.
    for (const size_t dependant : dependants[slot]) queue.push_back(dependant);
  }
  return result;
}
