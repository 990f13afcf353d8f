/*
 * Reads Windows and enhanced metafiles, and writes small ones that are empty or hold one bitmap.
 * Loading moves the bytes into the object, walks the records once to check their sizes, and
 * derives the picture's size and logical bounds. The enumerators later walk the same bytes without
 * repeating those checks, so they depend on a successful parse and on the data staying unchanged.
 * The writers build little-endian bytes in a TWriter, and their record counts and sizes must match
 * what is actually emitted.
 */
#include "platform/Platform.Metafile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr size_t PlaceableHeaderSize = 22;
constexpr size_t WmfHeaderSize = 18;
constexpr size_t EmfHeaderSize = 88;
constexpr uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr uint32_t SrcCopy = 0x00CC0020;
constexpr int32_t BitmapInfoHeaderSize = 40;
constexpr double HundredthsOfMillimeterPerInch = 2540;
constexpr double PixelsPerInch = 96;

// Reads past the end give 0, so header checks on short data simply fail to match. Assembling from
// single bytes also makes the result independent of alignment and of the host's byte order.
uint16_t ReadU16(std::span<const uint8_t> AData, size_t AOffset) {
  if (AOffset + 2 > AData.size()) return 0;
  return static_cast<uint16_t>(AData[AOffset] | (AData[AOffset + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> AData, size_t AOffset) {
  if (AOffset + 4 > AData.size()) return 0;
  return ReadU16(AData, AOffset) | (static_cast<uint32_t>(ReadU16(AData, AOffset + 2)) << 16);
}

int32_t ReadI32(std::span<const uint8_t> AData, size_t AOffset) {
  return static_cast<int32_t>(ReadU32(AData, AOffset));
}
int16_t ReadI16(std::span<const uint8_t> AData, size_t AOffset) {
  return static_cast<int16_t>(ReadU16(AData, AOffset));
}

// Clamping comes before the cast because converting a double outside the int32_t range is
// undefined.
int32_t RoundToInt(double AValue) {
  return static_cast<int32_t>(std::clamp(std::nearbyint(AValue), -2147483648.0, 2147483647.0));
}

// 2540 hundredths of a millimetre are one inch, so they give 96 pixels.
int32_t HundredthsOfMillimeterToPixels(int32_t AValue) {
  return RoundToInt(AValue * PixelsPerInch / HundredthsOfMillimeterPerInch);
}

int32_t PixelsToHundredthsOfMillimeter(int32_t AValue) {
  return RoundToInt(AValue * HundredthsOfMillimeterPerInch / PixelsPerInch);
}

// Little-endian output.
class TWriter {
public:
  void U16(uint32_t AValue) {
    FBytes.push_back(static_cast<uint8_t>(AValue & 0xFF));
    FBytes.push_back(static_cast<uint8_t>((AValue >> 8) & 0xFF));
  }
  void U32(uint32_t AValue) {
    U16(AValue & 0xFFFF);
    U16(AValue >> 16);
  }
  void I32(int32_t AValue) { U32(static_cast<uint32_t>(AValue)); }
  // Overwrites four bytes that are already written; AOffset + 4 must not exceed Size().
  void SetU32(size_t AOffset, uint32_t AValue) {
    for (int i = 0; i < 4; ++i) FBytes[AOffset + i] = static_cast<uint8_t>((AValue >> (8 * i)) & 0xFF);
  }
  void Append(const std::vector<uint8_t>& ABytes) { FBytes.insert(FBytes.end(), ABytes.begin(), ABytes.end()); }
  size_t Size() const { return FBytes.size(); }
  std::vector<uint8_t> Take() { return std::move(FBytes); }

private:
  std::vector<uint8_t> FBytes;
};

// The records state sizes in 16 bits.
constexpr int32_t MaxMetafileSide = std::numeric_limits<int16_t>::max();

// Both the bitmap and its frame need sides from 1 to 32767, since 32768 would read back as a
// negative 16-bit number. The pixel count must also equal width times height.
void CheckBitmap(const TdxBitmap& ABitmap, const TdxSize& AFrame) {
  const auto fits = [](int32_t ASide) { return ASide > 0 && ASide <= MaxMetafileSide; };
  if (!fits(ABitmap.Width) || !fits(ABitmap.Height) || !fits(AFrame.cx) || !fits(AFrame.cy) ||
      ABitmap.Pixels.size() != static_cast<size_t>(ABitmap.Width) * ABitmap.Height)
    throw EPlatformImageError(u"The bitmap cannot be stored in a metafile");
}

}  // namespace

uint16_t TdxWmfRecord::Word(size_t I) const {
  return ReadU16(Params, I * 2);
}

uint32_t TdxEmfRecord::DWord(size_t I) const {
  return ReadU32(Data, I * 4);
}

bool TdxMetafile::IsEnhanced(std::span<const uint8_t> AData) {
  // The first record must claim at least 88 bytes, which lets ParseEmf read the header fields at
  // fixed offsets once it has checked that the record fits.
  return ReadU32(AData, 0) == EMR_HEADER && ReadU32(AData, 4) >= EmfHeaderSize && ReadU32(AData, 40) == EmfSignature;
}

bool TdxMetafile::IsPlaceable(std::span<const uint8_t> AData) {
  return AData.size() >= PlaceableHeaderSize && ReadU32(AData, 0) == PlaceableKey;
}

std::shared_ptr<const TdxMetafile> TdxMetafile::Load(std::vector<uint8_t> AData) {
  std::shared_ptr<TdxMetafile> metafile(new TdxMetafile());
  metafile->FData = std::move(AData);
  // Anything not recognised as enhanced is tried as a Windows metafile, whose header check then
  // rejects foreign data.
  const bool parsed = IsEnhanced(metafile->FData) ? metafile->ParseEmf() : metafile->ParseWmf();
  return parsed ? metafile : nullptr;
}

std::shared_ptr<const TdxMetafile> TdxMetafile::FromWmfBits(std::vector<uint8_t> AData, int32_t AMapMode, int32_t AXExt,
                                                            int32_t AYExt) {
  // The picture description is meant for bare bits, so data that carries its own placeable or
  // enhanced header is refused.
  if (IsEnhanced(AData) || IsPlaceable(AData)) return nullptr;
  std::shared_ptr<TdxMetafile> metafile(new TdxMetafile());
  metafile->FData = std::move(AData);
  if (!metafile->ParseWmf()) return nullptr;
  metafile->SetSizeFromPictureDescription(AMapMode, AXExt, AYExt);
  return metafile;
}

bool TdxMetafile::ParseWmf() {
  FKind = TKind::Wmf;
  const std::span<const uint8_t> data(FData);
  const bool placeable = IsPlaceable(data);
  FBitsOffset = placeable ? PlaceableHeaderSize : 0;
  const uint16_t type = ReadU16(data, FBitsOffset);
  const uint16_t version = ReadU16(data, FBitsOffset + 4);
  // The header states its own length in 16-bit words: 9 words are the 18 bytes of WmfHeaderSize.
  // Requiring the full header here also keeps FBitsOffset inside the data.
  if (data.size() < FBitsOffset + WmfHeaderSize || (type != 1 && type != 2) || ReadU16(data, FBitsOffset + 2) != 9 ||
      (version != 0x0100 && version != 0x0300))
    return false;
  std::optional<TdxPoint> windowOrigin, windowExtent;
  for (size_t offset = FBitsOffset + WmfHeaderSize; offset + 6 <= data.size();) {
    // Record sizes count 16-bit words. Doubling in 64 bits matters: 0x80000000 words would wrap to
    // 0 in 32 bits.
    const uint64_t size = uint64_t{ReadU32(data, offset)} * 2;
    const uint16_t function = ReadU16(data, offset + 4);
    // Six bytes hold the size and the function, the least a record can have. A smaller size would
    // stall the walk at 0 and make size - 6 wrap in EnumerateWmfRecords.
    if (size < 6 || offset + size > data.size()) return false;
    if (function == META_EOF) break;
    // These records store y before x, so x is read from the later word. Only the first origin and
    // the first extent are kept, as later ones may serve parts of the picture.
    const TdxPoint value{ReadI16(data, offset + 8), ReadI16(data, offset + 6)};
    if (function == META_SETWINDOWORG && !windowOrigin) windowOrigin = value;
    if (function == META_SETWINDOWEXT && !windowExtent) windowExtent = value;
    offset += static_cast<size_t>(size);
  }
  if (placeable) {
    const int32_t left = ReadI16(data, 6), top = ReadI16(data, 8), right = ReadI16(data, 10),
                  bottom = ReadI16(data, 12);
    // A units-per-inch field of 0 is read as 1440. A box 2880 units wide is then 2 inches, or 192
    // pixels.
    const double inch = ReadU16(data, 14) ? ReadU16(data, 14) : 1440;
    FSizeInPixels = {RoundToInt(std::abs(right - left) * PixelsPerInch / inch),
                     RoundToInt(std::abs(bottom - top) * PixelsPerInch / inch)};
    FLogicalBounds = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom)};
  } else if (windowExtent) {
    // Without a placeable header the window extent is the only size available, and one unit is
    // taken as one pixel.
    FSizeInPixels = {std::abs(windowExtent->X), std::abs(windowExtent->Y)};
  }
  // The window replaces the placeable box as logical bounds, because the records draw in window
  // coordinates. The pixel size from the placeable header stays.
  if (windowExtent) {
    const TdxPoint origin = windowOrigin.value_or(TdxPoint{});
    FLogicalBounds = TdxRectF::CreateSize(static_cast<float>(origin.X), static_cast<float>(origin.Y),
                                          static_cast<float>(windowExtent->X), static_cast<float>(windowExtent->Y));
  }
  FSizeInHundredthsOfMillimeter = {PixelsToHundredthsOfMillimeter(FSizeInPixels.cx),
                                   PixelsToHundredthsOfMillimeter(FSizeInPixels.cy)};
  return true;
}

bool TdxMetafile::ParseEmf() {
  FKind = TKind::Emf;
  FBitsOffset = 0;
  const std::span<const uint8_t> data(FData);
  for (size_t offset = 0; offset + 8 <= data.size();) {
    const uint32_t type = ReadU32(data, offset);
    const uint32_t size = ReadU32(data, offset + 4);
    // Sizes here are in bytes and include the 8 bytes of type and size. The lower limit keeps the
    // walk moving and keeps size - 8 from wrapping in EnumerateEmfRecords.
    if (size < 8 || size % 4 != 0 || offset + size > data.size()) return false;
    if (type == EMR_EOF) break;
    offset += size;
  }
  // The loop has verified the first record, at least 88 bytes long, so this and the device fields
  // up to offset 88 are present. The frame is in hundredths of a millimetre.
  const TdxRect frame{ReadI32(data, 24), ReadI32(data, 28), ReadI32(data, 32), ReadI32(data, 36)};
  // The extent of two 32-bit edges needs more than 32 bits; beyond them it saturates.
  const auto extent = [](int32_t AFrom, int32_t ATo) {
    return static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{ATo} - AFrom), INT32_MAX));
  };
  FSizeInHundredthsOfMillimeter = {extent(frame.Left, frame.Right), extent(frame.Top, frame.Bottom)};
  FSizeInPixels = {HundredthsOfMillimeterToPixels(FSizeInHundredthsOfMillimeter.cx),
                   HundredthsOfMillimeterToPixels(FSizeInHundredthsOfMillimeter.cy)};
  // The frame in the pixels of the reference device, where the records draw.
  const auto devicePixelsPerHundredthOfMillimeter = [&](size_t APixelsOffset) {
    // The device's size in millimetres lies 8 bytes after its size in pixels. 960 pixels over 254
    // mm give 960 / 25400, the same 96 DPI that the fallback assumes when either is not positive.
    const int32_t pixels = ReadI32(data, APixelsOffset), millimeters = ReadI32(data, APixelsOffset + 8);
    return pixels > 0 && millimeters > 0 ? pixels / (millimeters * 100.0)
                                         : PixelsPerInch / HundredthsOfMillimeterPerInch;
  };
  const double scaleX = devicePixelsPerHundredthOfMillimeter(72), scaleY = devicePixelsPerHundredthOfMillimeter(76);
  FLogicalBounds = {static_cast<float>(frame.Left * scaleX), static_cast<float>(frame.Top * scaleY),
                    static_cast<float>(frame.Right * scaleX), static_cast<float>(frame.Bottom * scaleY)};
  return true;
}

void TdxMetafile::SetSizeFromPictureDescription(int32_t AMapMode, int32_t AXExt, int32_t AYExt) {
  // Without two positive extents the size found by ParseWmf stands.
  if (AXExt <= 0 || AYExt <= 0) return;
  // Hundredths of a millimetre per unit of the mode (the scalable modes give the
  // suggested size in hundredths of a millimetre).
  static constexpr double UnitTable[] = {0, 2540 / PixelsPerInch, 10, 1, 25.4, 2.54, 2540 / 1440.0, 1, 1};
  // An extent of 100 in mode 2 becomes 1000 hundredths of a millimetre, or 38 pixels. Modes
  // outside 1 to 8 use a unit of 1, so entry 0 is not read.
  const double unit = AMapMode >= 1 && AMapMode <= 8 ? UnitTable[AMapMode] : 1;
  FSizeInHundredthsOfMillimeter = {RoundToInt(AXExt * unit), RoundToInt(AYExt * unit)};
  FSizeInPixels = {HundredthsOfMillimeterToPixels(FSizeInHundredthsOfMillimeter.cx),
                   HundredthsOfMillimeterToPixels(FSizeInHundredthsOfMillimeter.cy)};
  // Bounds taken from a window record are kept; the description fills them in only when a side is
  // zero.
  if (FLogicalBounds.Width() == 0 || FLogicalBounds.Height() == 0)
    FLogicalBounds =
        TdxRectF::CreateSize(0, 0, static_cast<float>(FSizeInPixels.cx), static_cast<float>(FSizeInPixels.cy));
}

// The span points into FData, so it must not outlive the metafile.
std::span<const uint8_t> TdxMetafile::Bits() const {
  return std::span<const uint8_t>(FData).subspan(FBitsOffset);
}

std::vector<uint8_t> TdxMetafile::FileData() const {
  // The offset equals the placeable header's size only when the loaded data already had one, so a
  // second header is not added.
  if (FKind == TKind::Emf || FBitsOffset == PlaceableHeaderSize) return FData;
  constexpr int32_t TwipsPerInch = 1440;
  const auto twips = [](int32_t AHundredthsOfMillimeter) {
    // The box is stored as signed 16-bit edges, so a side stops at 32767 twips, about 22.8 inches.
    return std::clamp(RoundToInt(AHundredthsOfMillimeter * TwipsPerInch / HundredthsOfMillimeterPerInch), 0,
                      int32_t{std::numeric_limits<int16_t>::max()});
  };
  TWriter writer;
  writer.U32(PlaceableKey);
  const uint16_t words[] = {0,
                            0,
                            0,
                            static_cast<uint16_t>(twips(FSizeInHundredthsOfMillimeter.cx)),
                            static_cast<uint16_t>(twips(FSizeInHundredthsOfMillimeter.cy)),
                            TwipsPerInch,
                            0,
                            0};
  // The checksum is the XOR of the ten words before it: the two halves of the key, then the eight
  // words written in the loop.
  uint16_t checksum = static_cast<uint16_t>(PlaceableKey & 0xFFFF) ^ static_cast<uint16_t>(PlaceableKey >> 16);
  for (uint16_t word : words) {
    writer.U16(word);
    checksum ^= word;
  }
  writer.U16(checksum);
  std::vector<uint8_t> file = writer.Take();
  file.insert(file.end(), FData.begin(), FData.end());
  return file;
}

void TdxMetafile::EnumerateWmfRecords(const std::function<bool(const TdxWmfRecord&)>& ACallback) const {
  if (FKind != TKind::Wmf) return;
  const std::span<const uint8_t> data(FData);
  for (size_t offset = FBitsOffset + WmfHeaderSize; offset + 6 <= data.size();) {
    const size_t size = static_cast<size_t>(ReadU32(data, offset)) * 2;
    // The size was verified by ParseWmf, so size - 6 cannot wrap. Params views FData, so a
    // callback that keeps a record needs the metafile to stay alive.
    const TdxWmfRecord record{ReadU16(data, offset + 4), data.subspan(offset + 6, size - 6)};
    if (record.Function == META_EOF || !ACallback(record)) return;
    offset += size;
  }
}

void TdxMetafile::EnumerateEmfRecords(const std::function<bool(const TdxEmfRecord&)>& ACallback) const {
  if (FKind != TKind::Emf) return;
  const std::span<const uint8_t> data(FData);
  for (size_t offset = 0; offset + 8 <= data.size();) {
    const size_t size = ReadU32(data, offset + 4);
    // Data starts after type and size, so DWord(0) is the value at byte 8 of the record.
    const TdxEmfRecord record{ReadU32(data, offset), data.subspan(offset + 8, size - 8)};
    if (record.Type == EMR_EOF || !ACallback(record)) return;
    offset += size;
  }
}

namespace {

// The header of an enhanced metafile of AWidth x AHeight pixels at 96 DPI with
// ARecords records; the total size is filled in by FinishEmf.
void WriteEmfHeader(TWriter& AWriter, int32_t AWidth, int32_t AHeight, uint32_t ARecords) {
  AWriter.U32(TdxMetafile::EMR_HEADER);
  AWriter.U32(EmfHeaderSize);
  // The bounds include their last pixel, hence the - 1; the frame below uses the full size, so 96
  // pixels give 2540.
  for (int32_t value : {0, 0, AWidth - 1, AHeight - 1}) AWriter.I32(value);
  for (int32_t value : {0, 0, PixelsToHundredthsOfMillimeter(AWidth), PixelsToHundredthsOfMillimeter(AHeight)})
    AWriter.I32(value);
  AWriter.U32(EmfSignature);
  AWriter.U32(0x00010000);
  AWriter.U32(0);  // total size, filled in by FinishEmf
  AWriter.U32(ARecords);
  AWriter.U16(1);  // handles
  AWriter.U16(0);
  AWriter.U32(0);  // no description
  AWriter.U32(0);
  AWriter.U32(0);                                                 // no palette
  for (int32_t value : {960, 960, 254, 254}) AWriter.I32(value);  // a 96 DPI reference device
}

std::vector<uint8_t> FinishEmf(TWriter& AWriter) {
  // The end record takes 20 bytes, five 32-bit values, and repeats its size in the last one.
  for (uint32_t value : {TdxMetafile::EMR_EOF, 20u, 0u, 16u, 20u}) AWriter.U32(value);
  constexpr size_t TotalSizeOffset = 48;
  // The total is known only after the end record is written, so the header field at byte 48 is
  // patched last.
  AWriter.SetU32(TotalSizeOffset, static_cast<uint32_t>(AWriter.Size()));
  return AWriter.Take();
}

}  // namespace

std::vector<uint8_t> TdxMetafile::CreateEmptyEmf(const TdxSize& ASize) {
  TWriter writer;
  // The two records are the header and the end record. Sides below 1 are raised to 1, so the
  // inclusive bounds do not become negative.
  WriteEmfHeader(writer, std::max(ASize.cx, 1), std::max(ASize.cy, 1), 2);
  return FinishEmf(writer);
}

std::vector<uint8_t> TdxMetafile::CreateEmf(const TdxBitmap& ABitmap) {
  CheckBitmap(ABitmap, {ABitmap.Width, ABitmap.Height});
  const std::vector<uint8_t> dib = DibOfBitmap(ABitmap);
  const int32_t width = ABitmap.Width, height = ABitmap.Height;
  TWriter writer;
  WriteEmfHeader(writer, width, height, 3);
  writer.U32(EMR_STRETCHDIBITS);
  // The fixed part is 80 bytes: 8 for type and size, 40 for ten coordinates, 24 for six values and
  // 8 for the target size. The DIB follows at offset 80 and its pixels at 120, so DibOfBitmap must
  // put nothing but a 40-byte header before the pixels.
  writer.U32(static_cast<uint32_t>(80 + dib.size()));
  for (int32_t value : {0, 0, width - 1, height - 1, 0, 0, 0, 0, width, height}) writer.I32(value);
  for (uint32_t value : {80u, static_cast<uint32_t>(BitmapInfoHeaderSize), 80u + BitmapInfoHeaderSize,
                         static_cast<uint32_t>(dib.size() - BitmapInfoHeaderSize), 0u, SrcCopy})
    writer.U32(value);
  writer.I32(width);
  writer.I32(height);
  writer.Append(dib);
  return FinishEmf(writer);
}

std::vector<uint8_t> TdxMetafile::CreateWmfBits(const TdxBitmap& ABitmap, const TdxSize& AFrame) {
  CheckBitmap(ABitmap, AFrame);
  const std::vector<uint8_t> dib = DibOfBitmap(ABitmap);
  // Sizes are in 16-bit words: 3 for size and function plus 11 parameters make 14, then the DIB at
  // two bytes a word.
  const uint32_t stretchSize = static_cast<uint32_t>(14 + dib.size() / 2);
  // Header 9, map mode 4, origin 5, extent 5, the bitmap record and end record 3. Adding or
  // resizing a record below means changing this sum.
  const uint32_t totalSize = static_cast<uint32_t>(WmfHeaderSize / 2) + 4 + 5 + 5 + stretchSize + 3;
  TWriter writer;
  for (uint32_t value : {1u, 9u, 0x0300u}) writer.U16(value);
  writer.U32(totalSize);
  writer.U16(0);
  // The header also states the largest record, which is the bitmap's, as it has at least 14 words
  // and the others at most 5.
  writer.U32(stretchSize);
  writer.U16(0);
  // ASize must be 3 plus the number of parameters, plus any data appended afterwards, as with the
  // DIB; the lambda does not check it.
  const auto record = [&writer](uint32_t ASize, uint16_t AFunction, std::initializer_list<int32_t> AParams) {
    writer.U32(ASize);
    writer.U16(AFunction);
    for (int32_t param : AParams) writer.U16(static_cast<uint16_t>(param));
  };
  record(4, META_SETMAPMODE, {MM_ANISOTROPIC});
  record(5, META_SETWINDOWORG, {0, 0});
  // The height goes first, matching the y-before-x order that ParseWmf reads.
  record(5, META_SETWINDOWEXT, {AFrame.cy, AFrame.cx});
  record(
      stretchSize, META_STRETCHDIB,
      {SrcCopy & 0xFFFF, SrcCopy >> 16, 0, ABitmap.Height, ABitmap.Width, 0, 0, ABitmap.Height, ABitmap.Width, 0, 0});
  writer.Append(dib);
  record(3, META_EOF, {});
  return writer.Take();
}
