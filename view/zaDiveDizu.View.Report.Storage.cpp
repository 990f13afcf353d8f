// The stored form of a built report. Every count read is checked against the bytes
// left before anything is sized to it, so a few bytes can never ask for gigabytes.
#include "view/zaDiveDizu.View.Report.h"

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/Platform.Stream.h"

#include <bit>
#include <map>
#include <mutex>

namespace {

// Integers are stored low byte first, so these four characters open the stream in reading order:
// V, R, P, T.
constexpr int32_t Signature = 0x54505256;  // "VRPT"
// LoadFromStream takes this number alone and refuses every other, lower ones included. A change to
// the order or kind of any stored field needs a new number here.
constexpr int32_t Version = 2;  // 2: font sizes are fractional points
// Cells nest no deeper than this: a stored report cannot run the reader out of stack.
constexpr int32_t MaxCellDepth = 64;
// Both the size of a stored integer and the unit for the smallest size of a stored record, which
// ReadCount checks counts against.
constexpr int32_t IntegerSize = 4;

// Lock guards Factories. The two classes entered here can be read without registering; another
// class must be registered before a report naming it is loaded, under the same name its ClassName
// returns.
struct TRegistry {
  std::mutex Lock;
  std::map<std::string, TdxReportItemClasses::TFactory> Factories{
      {"TdxReportCell", &TdxReportItemClasses::Make<TdxReportCell>},
      {"TdxReportCellGraphic", &TdxReportItemClasses::Make<TdxReportCellGraphic>}};
};

// The registry is built on the first call, so a Register call made during static initialisation of
// another unit already finds it complete.
TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

void WriteRect(TdxReportWriter& AWriter, const TdxRect& ARect) {
  for (const int32_t value : {ARect.Left, ARect.Top, ARect.Right, ARect.Bottom}) AWriter.WriteInteger(value);
}

TdxRect ReadRect(TdxReportReader& AReader) {
  TdxRect result;
  for (int32_t* value : {&result.Left, &result.Top, &result.Right, &result.Bottom}) *value = AReader.ReadInteger();
  return result;
}

// Field order is the format: ReadFont must mirror it. With an empty family name and file a font
// takes seven integers, 28 bytes, the smallest size LoadFromStream counts with.
void WriteFont(TdxReportWriter& AWriter, const TdxReportFont& AFont) {
  AWriter.WriteString(AFont.FamilyName);
  AWriter.WriteInteger(static_cast<int32_t>(AFont.Color));
  // The float's bits are kept, not its value converted, so a size such as 10.5 comes back exactly;
  // a cast to an integer would store 10.
  AWriter.WriteInteger(std::bit_cast<int32_t>(AFont.Size));
  AWriter.WriteInteger(AFont.Style);
  AWriter.WriteInteger(AFont.Orientation);
  AWriter.WriteBytes({AFont.FontFile.begin(), AFont.FontFile.end()});
  AWriter.WriteInteger(std::bit_cast<int32_t>(AFont.Ascent));
}

// Each field is read in its own statement, since the stream hands them out strictly in the order
// WriteFont wrote them.
TdxReportFont ReadFont(TdxReportReader& AReader) {
  TdxReportFont font;
  font.FamilyName = AReader.ReadString();
  font.Color = static_cast<TdxReportColor>(AReader.ReadInteger());
  font.Size = std::bit_cast<float>(AReader.ReadInteger());
  font.Style = static_cast<uint8_t>(AReader.ReadInteger());
  font.Orientation = AReader.ReadInteger();
  const std::vector<uint8_t> file = AReader.ReadBytes();
  font.FontFile.assign(file.begin(), file.end());
  font.Ascent = std::bit_cast<float>(AReader.ReadInteger());
  return font;
}

}  // namespace

// ---- the filer -----------------------------------------------------------------------

void TdxReportWriter::WriteInteger(int32_t AValue) {
  // Shifting is done on the unsigned value, so negative numbers split into bytes the same way as
  // positive ones. 300 is 0x012C and is stored as 2C 01 00 00, whatever the byte order of the
  // machine.
  const auto value = static_cast<uint32_t>(AValue);
  const uint8_t bytes[IntegerSize]{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                   static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  FStream.WriteBuffer(bytes, IntegerSize);
}

// The length counts UTF-16 units, not bytes: "AB" becomes 02 00 00 00 41 00 42 00. An empty string
// is its zero length alone.
void TdxReportWriter::WriteString(const std::u16string& AValue) {
  WriteInteger(static_cast<int32_t>(AValue.size()));
  std::vector<uint8_t> bytes;
  bytes.reserve(AValue.size() * 2);
  for (const char16_t unit : AValue) {
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  if (!bytes.empty()) FStream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TdxReportWriter::WriteBytes(const std::vector<uint8_t>& AValue) {
  WriteInteger(static_cast<int32_t>(AValue.size()));
  if (!AValue.empty()) FStream.WriteBuffer(AValue.data(), static_cast<int64_t>(AValue.size()));
}

// The class name goes first because ReadItem must know which object to make before it can read the
// data. It is widened character by character and narrowed the same way on reading, so class names
// must be plain ASCII.
void TdxReportWriter::WriteItem(const TAbstractdxReportItem& AItem) {
  const std::string name = AItem.ClassName();
  WriteString({name.begin(), name.end()});
  AItem.WriteData(*this);
}

// It always throws, so callers go on without a return after it, as if the condition they tested
// could not hold.
void TdxReportReader::Error(const std::u16string& AWhat) {
  throw EdxReportReadError(u"The stored report cannot be read: " + AWhat);
}

int64_t TdxReportReader::BytesLeft() const { return FStream.Size() - FStream.Position(); }

// A partial read counts as a failure too: with three bytes left there is no integer, and the error
// is raised before any of the bytes are used.
int32_t TdxReportReader::ReadInteger() {
  uint8_t bytes[IntegerSize];
  if (FStream.Read(bytes, IntegerSize) != IntegerSize) Error(u"it ends too early");
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                              static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

// The product is taken in 64 bits, as a large count times 28 would overflow 32. A count of 100
// fonts needs at least 2800 bytes, so with 2000 left it is refused. Negative counts are refused
// first, which lets callers cast the result to size_t.
int32_t TdxReportReader::ReadCount(int32_t AItemSize) {
  const int32_t count = ReadInteger();
  if (count < 0 || static_cast<int64_t>(count) * AItemSize > BytesLeft()) Error(u"a count exceeds the data left");
  return count;
}

std::vector<uint8_t> TdxReportReader::ReadBytes() {
  std::vector<uint8_t> result(static_cast<size_t>(ReadCount(1)));
  if (!result.empty()) FStream.ReadBuffer(result.data(), static_cast<int64_t>(result.size()));
  return result;
}

// ReadCount gets 2 because the stored length is in units of two bytes; the buffer is then twice
// the count, and each pair is joined low byte first.
std::u16string TdxReportReader::ReadString() {
  const std::vector<uint8_t> bytes = [&] {
    std::vector<uint8_t> result(static_cast<size_t>(ReadCount(2)) * 2);
    if (!result.empty()) FStream.ReadBuffer(result.data(), static_cast<int64_t>(result.size()));
    return result;
  }();
  std::u16string result(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<char16_t>(bytes[2 * i] | static_cast<uint16_t>(bytes[2 * i + 1]) << 8);
  return result;
}

// Reading is recursive: a cell's ReadData calls back here for each child, with itself as the
// parent. The factory sets that parent at construction, and the virtual ReadData then fills the
// item in.
std::unique_ptr<TAbstractdxReportItem> TdxReportReader::ReadItem(TdxReportCell* AParent) {
  const std::u16string name = ReadString();
  const TdxReportItemClasses::TFactory factory = TdxReportItemClasses::Find({name.begin(), name.end()});
  if (!factory) Error(u"an unknown item class " + name);
  // Data items count as a level as well. The root is at depth 1, so an item at depth 64 is still
  // read and one at 65 is refused. After an error the depth stays raised, which does no harm as
  // LoadFromStream's reader ends with the exception.
  if (++FDepth > MaxCellDepth) Error(u"cells nest too deep");
  std::unique_ptr<TAbstractdxReportItem> item = factory(AParent);
  item->ReadData(*this);
  --FDepth;
  return item;
}

// Registering a name again replaces its factory, the built-in ones included.
void TdxReportItemClasses::Register(const std::string& AName, TFactory AFactory) {
  const std::lock_guard guard(Registry().Lock);
  Registry().Factories[AName] = AFactory;
}

// An unknown name gives nullptr, which ReadItem turns into a read error. The result is a plain
// function pointer, so it can be called after the lock is released.
TdxReportItemClasses::TFactory TdxReportItemClasses::Find(const std::string& AName) {
  const std::lock_guard guard(Registry().Lock);
  const auto found = Registry().Factories.find(AName);
  return found == Registry().Factories.end() ? nullptr : found->second;
}

// ---- items -------------------------------------------------------------------------

void TAbstractdxReportItem::WriteData(TdxReportWriter& AWriter) const {
  WriteRect(AWriter, FBoundsRect);
  AWriter.WriteInteger(static_cast<int32_t>(FColor));
  AWriter.WriteBoolean(FTransparent);
  AWriter.WriteInteger(FFontIndex);
}

void TAbstractdxReportItem::ReadData(TdxReportReader& AReader) {
  FBoundsRect = ReadRect(AReader);
  FColor = static_cast<TdxReportColor>(AReader.ReadInteger());
  FTransparent = AReader.ReadBoolean();
  FFontIndex = AReader.ReadInteger();
}

void TdxReportCellGraphic::WriteData(TdxReportWriter& AWriter) const {
  TAbstractdxReportCellData::WriteData(AWriter);
  AWriter.WriteBoolean(FStretch);
  AWriter.WriteBoolean(FImageTransparent);
  AWriter.WriteBoolean(FImageBuffering);
  // An item without a picture stores an empty byte array, so the field is present either way and
  // the items after it stay in step.
  AWriter.WriteBytes(FImage ? FImage->GetImageBytesSafe(TdxOfficeImageFormat::Png) : std::vector<uint8_t>{});
}

void TdxReportCellGraphic::ReadData(TdxReportReader& AReader) {
  TAbstractdxReportCellData::ReadData(AReader);
  FStretch = AReader.ReadBoolean();
  FImageTransparent = AReader.ReadBoolean();
  FImageBuffering = AReader.ReadBoolean();
  std::vector<uint8_t> bytes = AReader.ReadBytes();
  // No bytes means no picture: a newly made item keeps its null image, which DrawContent accepts.
  if (bytes.empty()) return;
  TdxMemoryStream stream(std::move(bytes));
  // A platform exception from decoding becomes the reader's error, so callers of LoadFromStream
  // meet one kind of exception for bad picture data.
  try {
    FImage = TdxOfficeImage::CreateImage(stream);
  } catch (const EPlatformException&) {
    TdxReportReader::Error(u"a picture is not valid");
  }
}

void TdxReportCell::WriteData(TdxReportWriter& AWriter) const {
  TAbstractdxReportItem::WriteData(AWriter);
  AWriter.WriteBoolean(FClipChildren);
  // One count covers both kinds. The class name stored with each child tells them apart, and Adopt
  // sorts them back into their lists on reading, keeping the order within each list and so the
  // drawing order.
  AWriter.WriteInteger(CellCount() + DataItemCount());
  for (const auto& cell : FCells) AWriter.WriteItem(*cell);
  for (const auto& item : FDataItems) AWriter.WriteItem(*item);
}

void TdxReportCell::ReadData(TdxReportReader& AReader) {
  TAbstractdxReportItem::ReadData(AReader);
  FClipChildren = AReader.ReadBoolean();
  // Each stored item holds at least its class name's length.
  const int32_t count = AReader.ReadCount(IntegerSize);
  for (int32_t i = 0; i < count; ++i) Adopt(AReader.ReadItem(this));
}

// ---- the report ----------------------------------------------------------------------

void TdxReport::SaveToStream(TdxStream& AStream) const {
  TdxReportWriter writer(AStream);
  writer.WriteInteger(Signature);
  writer.WriteInteger(Version);
  writer.WriteInteger(FUnitsPerInch);
  writer.WriteBoolean(FPageBackground.Brush);
  writer.WriteInteger(static_cast<int32_t>(FPageBackground.Color));
  writer.WriteInteger(FFonts.Count());
  for (int32_t i = 0; i < FFonts.Count(); ++i) WriteFont(writer, FFonts.Item(i));
  writer.WriteInteger(static_cast<int32_t>(FPageSettings.size()));
  for (const TdxReportPageSettings& settings : FPageSettings) {
    writer.WriteInteger(settings.PaperSize.cx);
    writer.WriteInteger(settings.PaperSize.cy);
    writer.WriteInteger(static_cast<int32_t>(settings.Orientation));
    WriteRect(writer, settings.Margins);
  }
  writer.WriteItem(*FRootCell);
}

// Everything is read into locals and checked first; the members are replaced only at the end, so
// an exception on the way leaves the report untouched. Bytes after the root item are left unread.
void TdxReport::LoadFromStream(TdxStream& AStream) {
  TdxReportReader reader(AStream);
  if (reader.ReadInteger() != Signature) TdxReportReader::Error(u"it is not a stored report");
  if (reader.ReadInteger() != Version) TdxReportReader::Error(u"its version is unknown");
  const int32_t unitsPerInch = reader.ReadInteger();
  // The unit is a divisor when drawing and converting, so zero must not get in.
  if (unitsPerInch <= 0) TdxReportReader::Error(u"its unit is not valid");
  TdxReportPageBackground background;
  background.Brush = reader.ReadBoolean();
  background.Color = static_cast<TdxReportColor>(reader.ReadInteger());
  // A pool holds distinct fonts written in index order, so Add gives each one its old index again
  // and the items' font indices stay valid.
  TdxReportFontPool fonts;
  // A font holds at least its family's, its file's and five other integers.
  for (int32_t i = reader.ReadCount(7 * IntegerSize); i > 0; --i) fonts.Add(ReadFont(reader));
  // Paper width and height, orientation and four margins make seven integers a page. The vector is
  // sized only after ReadCount has accepted the count.
  std::vector<TdxReportPageSettings> settings(static_cast<size_t>(reader.ReadCount(7 * IntegerSize)));
  for (TdxReportPageSettings& page : settings) {
    page.PaperSize.cx = reader.ReadInteger();
    page.PaperSize.cy = reader.ReadInteger();
    page.Orientation =
        reader.ReadInteger() == 0 ? TdxReportOrientation::Portrait : TdxReportOrientation::Landscape;
    page.Margins = ReadRect(reader);
  }
  std::unique_ptr<TAbstractdxReportItem> root = reader.ReadItem(nullptr);
  // The stream may name any registered class as its root, so the kind is checked here. The page
  // count must also equal the number of settings, as Page and PageSettings share one index.
  auto* rootCell = dynamic_cast<TdxReportCell*>(root.get());
  if (!rootCell || rootCell->CellCount() != static_cast<int32_t>(settings.size()))
    TdxReportReader::Error(u"its pages do not match their settings");
  // Ownership passes from the base pointer to the typed one; rootCell points to the same object,
  // so it must be released before FRootCell takes it.
  root.release();
  FRootCell.reset(rootCell);
  FUnitsPerInch = unitsPerInch;
  FPageBackground = background;
  FFonts = std::move(fonts);
  FPageSettings = std::move(settings);
}
