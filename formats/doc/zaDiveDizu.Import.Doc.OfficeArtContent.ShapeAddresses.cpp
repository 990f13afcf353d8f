/*
 * Reads, writes and looks up the table that ties character positions to the addresses of floating
 * shapes. The table holds all positions first, one more than there are shapes, and then the
 * fixed-size addresses. FromStream loads both lists and builds the map that Find searches, while
 * AddEntry collects entries for Write. Within an address, anchors, wrapping and flags share one
 * 16-bit word, translated through the small code tables.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"

namespace {

using THorizontal = TzaDiveDizuShapeRelativeHorizontalPosition;
using TVertical = TzaDiveDizuShapeRelativeVerticalPosition;
using TWrapType = TdxFloatingObjectTextWrapType;
using TWrapSide = TdxFloatingObjectTextWrapSide;

// A code and its model value; codes not listed read as the fallback and values
// not listed write as 0.
template <class T>
struct TCode {
  uint8_t Code;
  T Value;
};

// Codes come from the file and may be unlisted, so the caller names the fallback. It should be the
// value that CodeOf writes as 0, such as Margin, so that it survives a round trip.
template <class T, size_t N>
T ValueOf(const TCode<T> (&ATable)[N], uint8_t ACode, T AFallback) {
  for (const TCode<T>& entry : ATable)
    if (entry.Code == ACode) return entry.Value;
  return AFallback;
}

template <class T, size_t N>
uint8_t CodeOf(const TCode<T> (&ATable)[N], T AValue) {
  for (const TCode<T>& entry : ATable)
    if (entry.Value == AValue) return entry.Code;
  return 0;
}

constexpr TCode<THorizontal> HorizontalCodes[] = {{1, THorizontal::Page}, {2, THorizontal::Column}};
constexpr TCode<TVertical> VerticalCodes[] = {{1, TVertical::Page}, {2, TVertical::Paragraph}};
// Code 3 has no wrap type of its own, so the table holds the marker NoWrap, and for that reason
// stores plain bytes instead of the enumeration.
constexpr TCode<uint8_t> WrapTypeCodes[] = {{1, static_cast<uint8_t>(TWrapType::TopAndBottom)},
                                            {2, static_cast<uint8_t>(TWrapType::Square)},
                                            {3, TdxFileShapeAddress::NoWrap},
                                            {4, static_cast<uint8_t>(TWrapType::Tight)},
                                            {5, static_cast<uint8_t>(TWrapType::Through)}};
constexpr TCode<TWrapSide> WrapSideCodes[] = {{1, TWrapSide::Left}, {2, TWrapSide::Right}, {3, TWrapSide::Largest}};

constexpr uint16_t BelowTextFlag = 0x4000;
constexpr uint16_t AnchorLockFlag = 0x8000;

}  // namespace

// Takes 26 bytes: the identifier, four edges of 4 bytes, the 2-byte flags and the text box count.
// Size has to agree with this, because FromStream derives the number of entries from it.
TdxFileShapeAddress TdxFileShapeAddress::Read(const TdxBinaryReader& AReader) {
  TdxFileShapeAddress address;
  address.FShapeIdentifier = AReader.ReadUInt32();
  for (int32_t* field : {&address.FLeft, &address.FTop, &address.FRight, &address.FBottom})
    *field = AReader.ReadInt32();
  const uint16_t flags = AReader.ReadUInt16();
  // Bits 1-2 are the horizontal anchor, 3-4 the vertical one, 5-8 the wrap type, 9-12 the wrap
  // side, 14 below text and 15 the anchor lock. For example, 0x4074 reads as column, paragraph,
  // NoWrap, both sides, behind the text.
  address.FHorizontalPositionType = ValueOf(HorizontalCodes, (flags >> 1) & 3, THorizontal::Margin);
  address.FVerticalPositionType = ValueOf(VerticalCodes, (flags >> 3) & 3, TVertical::Margin);
  address.FTextWrapType = ValueOf(WrapTypeCodes, (flags >> 5) & 0xF, static_cast<uint8_t>(TWrapType::None));
  address.FTextWrapSide = ValueOf(WrapSideCodes, (flags >> 9) & 0xF, TWrapSide::Both);
  // The marker does not leave this method: it becomes None plus a stated behind-text choice. For
  // other wrap types the below-text bit is not looked at.
  if (address.FTextWrapType == NoWrap) {
    address.FTextWrapType = static_cast<uint8_t>(TWrapType::None);
    address.FUseIsBehindDoc = true;
    address.FIsBehindDoc = (flags & BelowTextFlag) != 0;
  }
  address.FAnchorLock = (flags & AnchorLockFlag) != 0;
  address.FTextBoxesCount = AReader.ReadInt32();
  return address;
}

void TdxFileShapeAddress::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt32(FShapeIdentifier);
  for (const int32_t field : {FLeft, FTop, FRight, FBottom}) AWriter.WriteInt32(field);
  // The codes are widened to int before the shift, so the wrap side is not lost when it moves
  // above bit 7. The shifts must match those in Read.
  uint16_t flags = static_cast<uint16_t>((CodeOf(HorizontalCodes, FHorizontalPositionType) << 1) |
                                         (CodeOf(VerticalCodes, FVerticalPositionType) << 3) |
                                         (CodeOf(WrapTypeCodes, FTextWrapType) << 5) |
                                         (CodeOf(WrapSideCodes, FTextWrapSide) << 9));
  if (FTextWrapType == NoWrap && FIsBehindDoc) flags |= BelowTextFlag;
  if (FAnchorLock) flags |= AnchorLockFlag;
  AWriter.WriteUInt16(flags);
  AWriter.WriteInt32(FTextBoxesCount);
}

std::unique_ptr<TdxFileShapeAddressTable> TdxFileShapeAddressTable::FromStream(const TdxBinaryReader& AReader,
                                                                              int64_t AOffset, int64_t ASize) {
  auto table = std::make_unique<TdxFileShapeAddressTable>();
  // An empty table is valid and means no shapes; any other size needs room for at least the
  // closing position.
  if (ASize == 0) return table;
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) ThrowInvalidDocFile();
  AReader.Seek(AOffset);
  // The 4 bytes taken off are the extra position. With 26-byte addresses, 64 bytes give 60 / 30 =
  // 2 shapes, that is three positions and two addresses.
  const int64_t count = (ASize - 4) / (4 + TdxFileShapeAddress::Size);
  for (int64_t i = 0; i <= count; ++i) table->FCharacterPositions.push_back(AReader.ReadInt32());
  for (int64_t i = 0; i < count; ++i) {
    table->FShapeAddresses.push_back(TdxFileShapeAddress::Read(AReader));
    // Two shapes at one character position would make the lookup ambiguous, so a duplicate is
    // refused. The closing position is not entered in the map.
    if (!table->FTranslationTable.emplace(table->FCharacterPositions[i], i).second) ThrowInvalidDocFile();
  }
  return table;
}

void TdxFileShapeAddressTable::AddEntry(int32_t ACharacterPosition, const TdxFileShapeAddress& AAddress) {
  FCharacterPositions.push_back(ACharacterPosition);
  FShapeAddresses.push_back(AAddress);
}

void TdxFileShapeAddressTable::Write(const TdxBinaryWriter& AWriter) const {
  for (const int32_t position : FCharacterPositions) AWriter.WriteInt32(position);
  for (const TdxFileShapeAddress& address : FShapeAddresses) address.Write(AWriter);
}

// Needs an exact position and returns null if no shape is anchored there. The result points into
// the table, which keeps ownership.
const TdxFileShapeAddress* TdxFileShapeAddressTable::Find(int32_t ACharacterPosition) const {
  const auto found = FTranslationTable.find(ACharacterPosition);
  return found == FTranslationTable.end() ? nullptr : &FShapeAddresses[found->second];
}
