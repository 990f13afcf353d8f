/*
 * Converts field marks between their two-byte table entries and descriptor objects, and fetches
 * the data that some fields keep in the data stream. On export a field code token becomes a begin
 * descriptor whose code comes from a keyword table; on import the factory rebuilds a descriptor
 * from the entry, and CalcFieldType tells whether the field needs more data. The hyperlink and
 * drop-down readers seek to a given offset and leave the shared reader moved. Bad hyperlink data
 * raises an error, while bad drop-down data yields no value.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Fields.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include <algorithm>
#include <array>

namespace {

struct TFieldTypeEntry {
  std::u16string_view Keyword;
  uint8_t Code;
};

// Sorted by keyword, so that lookups are a binary search.
constexpr auto FieldTypeTable = [] {
  // The size must equal the number of entries. A larger one would leave entries with an empty
  // keyword and code 0, which sort to the front and would match an empty keyword.
  std::array<TFieldTypeEntry, 87> table{{
      {u"REF", 3},           {u"FTNREF", 5},          {u"SET", 6},           {u"IF", 7},
      {u"INDEX", 8},         {u"STYLEREF", 10},       {u"SEQ", 12},          {u"TOC", 13},
      {u"INFO", 14},         {u"TITLE", 15},          {u"SUBJECT", 16},      {u"AUTHOR", 17},
      {u"KEYWORDS", 18},     {u"COMMENTS", 19},       {u"LASTSAVEDBY", 20},  {u"CREATEDATE", 21},
      {u"SAVEDATE", 22},     {u"PRINTDATE", 23},      {u"REVNUM", 24},       {u"EDITTIME", 25},
      {u"NUMPAGES", 26},     {u"NUMWORDS", 27},       {u"NUMCHARS", 28},     {u"FILENAME", 29},
      {u"TEMPLATE", 30},     {u"DATE", 31},           {u"TIME", 32},         {u"PAGE", 33},
      {u"=", 34},            {u"QUOTE", 35},          {u"INCLUDE", 36},      {u"PAGEREF", 37},
      {u"ASK", 38},          {u"FILLIN", 39},         {u"DATA", 40},         {u"NEXT", 41},
      {u"NEXTIF", 42},       {u"SKIPIF", 43},         {u"MERGEREC", 44},     {u"DDE", 45},
      {u"DDEAUTO", 46},      {u"GLOSSARY", 47},       {u"PRINT", 48},        {u"EQ", 49},
      {u"GOTOBUTTON", 50},   {u"MACROBUTTON", 51},    {u"AUTONUMOUT", 52},   {u"AUTONUMLGL", 53},
      {u"AUTONUM", 54},      {u"IMPORT", 55},         {u"LINK", 56},         {u"SYMBOL", 57},
      {u"EMBED", 58},        {u"MERGEFIELD", 59},     {u"USERNAME", 60},     {u"USERINITIALS", 61},
      {u"USERADDRESS", 62},  {u"BARCODE", 63},        {u"DOCVARIABLE", 64},  {u"SECTION", 65},
      {u"SECTIONPAGES", 66}, {u"INCLUDEPICTURE", 67}, {u"INCLUDETEXT", 68},  {u"FILESIZE", 69},
      {u"FORMTEXT", 70},     {u"FORMCHECKBOX", 71},   {u"NOTEREF", 72},      {u"TOA", 73},
      {u"TA", 74},           {u"MERGESEQ", 75},       {u"MACRO", 76},        {u"DATABASE", 78},
      {u"AUTOTEXT", 79},     {u"COMPARE", 80},        {u"ADDIN", 81},        {u"FORMDROPDOWN", 83},
      {u"ADVANCE", 84},      {u"DOCPROPERTY", 85},    {u"CONTROL", 87},      {u"HYPERLINK", 88},
      {u"AUTOTEXTLIST", 89}, {u"LISTNUM", 90},        {u"HTMLCONTROL", 91},  {u"BIDIOUTLINE", 92},
      {u"ADDRESSBLOCK", 93}, {u"GREETINGLINE", 94},   {u"SHAPE", 95},
  }};
  // The sort runs during compilation, so entries may be listed in any order. It must order
  // keywords as the lookup does, or the binary search would miss some.
  std::sort(table.begin(), table.end(), [](const auto& ALeft, const auto& ARight) { return ALeft.Keyword < ARight.Keyword; });
  return table;
}();

constexpr uint8_t UnknownFieldTypeCode = 1;

}  // namespace

uint8_t DocFieldTypeCode(std::u16string_view AKeyword) {
  const auto found = std::lower_bound(FieldTypeTable.begin(), FieldTypeTable.end(), AKeyword,
                                      [](const TFieldTypeEntry& AEntry, std::u16string_view AKey) { return AEntry.Keyword < AKey; });
  // The search yields the first keyword not less than the key, so equality still has to be
  // checked: "PAGES" lands on "PRINT" and gets 1, while "PAGE" gets 33.
  return found != FieldTypeTable.end() && found->Keyword == AKeyword ? found->Code : UnknownFieldTypeCode;
}

// The token's kind is tested before its text, so a token of EqKind gets 1 and not the 49 that the
// table holds for "EQ".
std::unique_ptr<TdxDocFieldBeginDescriptor> TdxDocFieldBeginDescriptor::Create(const TdxDocFieldCodeToken& AToken) {
  if (AToken.Kind == TdxDocFieldCodeToken::FormulaKind) return std::make_unique<TdxDocFieldBeginDescriptor>(FormulaCode);
  if (AToken.Kind == TdxDocFieldCodeToken::EqKind)
    return std::make_unique<TdxDocFieldBeginDescriptor>(UnknownFieldTypeCode);
  return std::make_unique<TdxDocFieldBeginDescriptor>(DocFieldTypeCode(AToken.Value));
}

void TdxDocFieldBeginDescriptor::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteByte(BoundaryType);
  AWriter.WriteByte(FFieldType);
}

TdxDocFieldKind TdxDocFieldBeginDescriptor::CalcFieldType() const {
  switch (FFieldType) {
    case 3: return TdxDocFieldKind::Ref;
    case 72: return TdxDocFieldKind::NoteRef;
    case 83: return TdxDocFieldKind::DropDown;
    case 88: return TdxDocFieldKind::Hyperlink;
    default: return TdxDocFieldKind::None;
  }
}

void TdxDocFieldSeparatorDescriptor::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteByte(BoundaryType);
  AWriter.WriteByte(0xFF);
}

void TdxDocFieldEndDescriptor::Write(const TdxBinaryWriter& AWriter) const {
  // The high bit makes the written byte 0x95. CreateInstance masks it off again, so the entry
  // still reads back as an end.
  AWriter.WriteByte(BoundaryType | 0x80);
  AWriter.WriteByte(FProperties);
}

std::unique_ptr<IdxDocFieldDescriptor> TdxDocFieldDescriptorFactory::CreateInstance(const TdxBinaryReader& AReader) {
  // The low three bits are enough to tell the marks apart: 0x13 gives 3, 0x14 gives 4, 0x15 and
  // 0x95 give 5. Both bytes are consumed before the kind is checked.
  const uint8_t kind = AReader.ReadByte() & 0x07;
  const uint8_t data = AReader.ReadByte();
  switch (kind) {
    case 3: return std::make_unique<TdxDocFieldBeginDescriptor>(data);
    // The data byte of a separator is dropped; Write puts 0xFF in its place.
    case 4: return std::make_unique<TdxDocFieldSeparatorDescriptor>();
    case 5: return std::make_unique<TdxDocFieldEndDescriptor>(data);
    default: ThrowInvalidDocFile();
  }
}

std::unique_ptr<TdxDocHyperlinkInfo> TdxDocHyperlinkInfo::FromStream(const TdxBinaryReader& AReader, int32_t AOffset) {
  auto result = std::make_unique<TdxDocHyperlinkInfo>();
  result->Read(AReader, AOffset);
  return result;
}

// Fields are read strictly in stream order, because each skip counts from where the previous read
// stopped. A name whose flag is clear is not in the stream, and its member keeps its value.
void TdxDocHyperlinkInfo::Read(const TdxBinaryReader& AReader, int32_t AOffset) {
  if (!AReader.Contains(AOffset, 0)) ThrowInvalidDocFile();
  AReader.Seek(AOffset);
  AReader.Skip(4);  // lcb
  // The header counts itself: 4 bytes of length, 2 of header size and the 62 skipped next make 68,
  // so the flags byte is read at AOffset + 68.
  if (AReader.ReadUInt16() != HeaderSize) ThrowInvalidDocFile();
  AReader.Skip(62);
  FHyperlinkInformationFlags = AReader.ReadByte();
  AReader.Skip(16 + 4);  // class identifier, stream version
  FHyperlinkObjectFlags = AReader.ReadUInt32();
  if ((FHyperlinkObjectFlags & HasDisplayNameFlag) != 0) FDisplayName = ReadName(AReader);
  if ((FHyperlinkObjectFlags & HasFrameNameFlag) != 0) FTargetFrameName = ReadName(AReader);
}

std::u16string TdxDocHyperlinkInfo::ReadName(const TdxBinaryReader& AReader) {
  // The 32-bit count includes the terminator; it must fit in what the stream holds.
  const uint32_t count = AReader.ReadUInt32();
  // A zero count would wrap around in count - 1. The product is taken in 64 bits because a count
  // of 0x80000000 doubled in 32 bits would be 0 and pass. A count of 6 needs 12 bytes: five
  // characters and the terminator.
  if (count == 0 || !AReader.Contains(AReader.Position(), static_cast<int64_t>(count) * 2)) ThrowInvalidDocFile();
  std::u16string name = DocCleanString(AReader.ReadChars(count - 1));
  AReader.Skip(2);
  return name;
}

namespace {

// Reads inside [start, AEnd) of the data stream only: form field data that runs past
// its own length is damaged and shows nothing.
class TFormFieldDataReader {
public:
  TFormFieldDataReader(const TdxBinaryReader& AReader, int64_t AEnd) : FReader(AReader), FEnd(AEnd) {}
  // Measures from the current position of the shared reader, so reads and skips made directly on
  // that reader count too.
  bool Has(int64_t ACount) const { return FReader.Position() + ACount <= FEnd; }
  std::optional<uint16_t> UInt16() const {
    if (!Has(2)) return std::nullopt;
    return FReader.ReadUInt16();
  }
  // A count of characters, then the characters.
  std::optional<std::u16string> String() const {
    // When the count itself does not fit, nothing is consumed. The characters have no terminator
    // here: a count of 3 takes 2 + 6 bytes.
    const std::optional<uint16_t> count = UInt16();
    if (!count || !Has(int64_t{*count} * 2)) return std::nullopt;
    return DocCleanString(FReader.ReadChars(*count));
  }
  // A string closed by a null character.
  bool SkipTerminatedString() const {
    // The count leaves out the terminator, so a count of 3 skips 8 bytes and an empty string still
    // skips 2.
    const std::optional<uint16_t> count = UInt16();
    if (!count || !Has((int64_t{*count} + 1) * 2)) return false;
    FReader.Skip((int64_t{*count} + 1) * 2);
    return true;
  }

private:
  const TdxBinaryReader& FReader;
  int64_t FEnd;
};

constexpr uint16_t DropDownFormField = 2;
// The chosen entry's index while no entry is chosen.
constexpr uint16_t NoEntryChosen = 25;
// The name, format, help, status and the two macros' strings after the default index.
constexpr int StringsAfterTheName = 5;

}  // namespace

// Walks the record front to back: length and header size, then from the header's end the marker,
// the flag bits, the strings with the default index among them, and last the list of entries. No
// part can be reached without stepping over those before it, so a failed step ends the search.
std::optional<std::u16string> ReadDocDropDownEntry(const TdxBinaryReader& AReader, int32_t AOffset) {
  if (AOffset < 0 || !AReader.Contains(AOffset, 6)) return std::nullopt;
  AReader.Seek(AOffset);
  // The sum is 64-bit, so a huge stored length cannot overflow, and the end is cut to the stream's
  // size.
  const int64_t end = std::min<int64_t>(AOffset + int64_t{AReader.ReadUInt32()}, AReader.Size());
  const uint16_t header = AReader.ReadUInt16();
  if (!AReader.Contains(AOffset + header, 0)) return std::nullopt;
  AReader.Seek(AOffset + header);
  const TFormFieldDataReader data(AReader, end);
  // The 10 bytes cover the marker (4), the flag bits (2) and the skip of 4 below, which therefore
  // need no check of their own.
  if (!data.Has(10) || AReader.ReadUInt32() != 0xFFFFFFFF) return std::nullopt;
  const uint16_t bits = AReader.ReadUInt16();
  if ((bits & 0x3) != DropDownFormField) return std::nullopt;
  AReader.Skip(4);  // maximum length, check box size
  if (!data.SkipTerminatedString()) return std::nullopt;
  const std::optional<uint16_t> defaultIndex = data.UInt16();
  if (!defaultIndex) return std::nullopt;
  for (int i = 0; i < StringsAfterTheName; ++i)
    if (!data.SkipTerminatedString()) return std::nullopt;
  const std::optional<uint16_t> extended = data.UInt16();
  const std::optional<uint16_t> count = data.UInt16();
  const std::optional<uint16_t> extraSize = data.UInt16();
  // An empty optional differs from 0xFFFF, so this test also catches a first word that did not
  // fit.
  if (extended != 0xFFFF || !count || !extraSize) return std::nullopt;
  // Bits 2 to 6 hold the index. With bits 0x000E the low two give 2, a drop-down, and the index is
  // 3; with 0x0066 it is 25 and the default index applies.
  const uint16_t chosen = (bits >> 2) & 0x1F;
  const uint16_t index = chosen == NoEntryChosen ? *defaultIndex : chosen;
  if (index >= *count) return std::nullopt;
  // Needs no end condition: index is below count, so the loop returns at the wanted entry or at
  // the first one that does not fit.
  for (uint16_t i = 0;; ++i) {
    std::optional<std::u16string> entry = data.String();
    // The extra bytes after an entry must fit even for the wanted one, although they are skipped
    // only on the way to a later entry.
    if (!entry || !data.Has(*extraSize)) return std::nullopt;
    if (i == index) return entry;
    AReader.Skip(*extraSize);
  }
}

// Negative when the left field starts earlier: first runs 4 and 9 give -5.
int32_t TdxFieldStartComparer::Compare(const TdxField& ALeft, const TdxField& ARight) {
  return ALeft.GetFirstRunIndex() - ARight.GetFirstRunIndex();
}
