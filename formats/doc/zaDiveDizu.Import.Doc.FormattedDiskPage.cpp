/*
 * Finds and stores the formatting of text by file offset in two steps: a bin table picks a
 * 512-byte page, and the page's sorted offsets pick the run. Reading goes through
 * TdxFormattedDiskPageHelper, which keeps loaded pages and feeds a run's property list to
 * TdxDocCommandHelper. Writing goes through TdxFKPWriter, which fills one character page and one
 * paragraph page at a time and closes a page when a list no longer fits. Inside a page, offsets
 * and entries grow from the start while property lists grow down from the end. Finish must come
 * last, because it completes both tables.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <algorithm>

namespace {

using TPage = std::vector<uint8_t>;

int32_t PageInt32(const TPage& APage, size_t AOffset) {
  // Little-endian. The bytes are joined as unsigned values so that shifting the top byte by 24
  // cannot overflow a signed int.
  return static_cast<int32_t>(static_cast<uint32_t>(APage[AOffset]) | (static_cast<uint32_t>(APage[AOffset + 1]) << 8) |
                              (static_cast<uint32_t>(APage[AOffset + 2]) << 16) |
                              (static_cast<uint32_t>(APage[AOffset + 3]) << 24));
}

// The last index whose value is not above AValue, kept inside [0, ACount - 1].
size_t FindIndex(const std::vector<int32_t>& AValues, int32_t AValue, size_t ACount) {
  // AValues must ascend and ACount must be at least 1, or clamp gets an upper bound below its
  // lower one. With {100, 200, 300} and ACount 2, the value 250 gives index 1, 50 gives -1 raised
  // to 0, and 400 gives 2 lowered to 1.
  const auto after = std::upper_bound(AValues.begin(), AValues.end(), AValue);
  const ptrdiff_t index = (after - AValues.begin()) - 1;
  return static_cast<size_t>(std::clamp<ptrdiff_t>(index, 0, static_cast<ptrdiff_t>(ACount) - 1));
}

// The page at AOffset, or nothing when it does not lie wholly inside the stream.
bool ReadPage(const TdxBinaryReader& AReader, int32_t AOffset, TPage& APage) {
  if (!AReader.Contains(AOffset, TdxFormattedDiskPageBase::Size)) return false;
  AReader.Seek(AOffset);
  APage = AReader.ReadBytes(TdxFormattedDiskPageBase::Size);
  return true;
}

// The run count a page can hold: the offsets and entries must stay below its last byte.
size_t PageRunCount(const TPage& APage, int32_t AEntrySize) {
  const int32_t count = APage[TdxFormattedDiskPageBase::RunCountOffset];
  // n runs need n + 1 offsets of 4 bytes and n entries below byte 511. That allows 507 / 5 = 101
  // character runs or 507 / 17 = 29 paragraphs, so a larger count byte cannot lead the readers
  // past the page.
  const int32_t fitting = (TdxFormattedDiskPageBase::RunCountOffset - 4) / (4 + AEntrySize);
  return static_cast<size_t>(std::min(count, fitting));
}

// The page at AOffset when it is readable and sound: offsets that go back mark a damaged
// page, whose runs would take the properties of other text and split it anywhere.
bool ReadSoundPage(const TdxBinaryReader& AReader, int32_t AOffset, int32_t AEntrySize, TPage& APage) {
  if (!ReadPage(AReader, AOffset, APage)) return false;
  const size_t count = PageRunCount(APage, AEntrySize);
  // Looks at count + 1 offsets, the end of the last run included. Equal neighbours pass; only a
  // step back rejects the page.
  for (size_t i = 0; i < count; ++i)
    if (PageInt32(APage, 4 * (i + 1)) < PageInt32(APage, 4 * i)) return false;
  return true;
}

std::vector<uint8_t> PageBytes(const TPage& APage, size_t AStart, int64_t ACount) {
  // A list that would reach the run count byte is dropped whole, not cut short: from 505, 6 bytes
  // end at 511 and pass, while 7 give an empty list. The test for ACount <= 0 comes first so that
  // a negative size is never cast to size_t.
  if (ACount <= 0 || AStart + static_cast<size_t>(ACount) > TdxFormattedDiskPageBase::RunCountOffset) return {};
  return {APage.begin() + static_cast<ptrdiff_t>(AStart), APage.begin() + static_cast<ptrdiff_t>(AStart + ACount)};
}

// The GetGrpprl methods return a reference, so the empty answer needs an object that outlives the
// call.
const std::vector<uint8_t> EmptyGrpprl;

// Builds six bytes, the opcode and then the position, both low byte first: 0x6645 with position
// 0x200 gives 45 66 00 02 00 00.
std::vector<uint8_t> PointerModifier(uint16_t AOpcode, int64_t APosition) {
  const auto position = static_cast<uint32_t>(APosition);
  return {static_cast<uint8_t>(AOpcode),          static_cast<uint8_t>(AOpcode >> 8),
          static_cast<uint8_t>(position),         static_cast<uint8_t>(position >> 8),
          static_cast<uint8_t>(position >> 16),   static_cast<uint8_t>(position >> 24)};
}

}  // namespace

std::unique_ptr<TdxBinTable> TdxBinTable::FromStream(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize,
                                                     int64_t AStreamLength) {
  auto result = std::make_unique<TdxBinTable>();
  result->Read(AReader, AOffset, ASize, AStreamLength);
  return result;
}

void TdxBinTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize, int64_t AStreamLength) {
  FPositions.clear();
  FSectorsOffsets.clear();
  // The vectors are already cleared, so an unreadable table stays empty and GetFKPOffset answers
  // -1.
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  AReader.Seek(AOffset);
  // n pages take n + 1 positions and n page numbers of 4 bytes each, 8n + 4 in all: 20 bytes hold
  // 2 pages and 3 positions.
  const int32_t count = (ASize - 4) / 8;
  for (int32_t i = 0; i <= count; ++i) FPositions.push_back(AReader.ReadInt32());
  for (int32_t i = 0; i < count; ++i) {
    // The mask keeps 22 bits, so the largest product is 0x3FFFFF * 512 = 2147483136, which still
    // fits an int32_t.
    int64_t offset = static_cast<int64_t>(AReader.ReadUInt32() & PageNumberMask) * PageSize;
    // After a page at 1024, a page number beyond the stream becomes 1536; as the first entry it
    // becomes 0. The guess may itself lie outside the stream, which ReadPage checks later.
    if (offset >= AStreamLength) offset = FSectorsOffsets.empty() ? 0 : FSectorsOffsets.back() + PageSize;
    FSectorsOffsets.push_back(static_cast<int32_t>(offset));
  }
}

void TdxBinTable::Write(const TdxBinaryWriter& AWriter) const {
  for (const int32_t position : FPositions) AWriter.WriteUInt32(static_cast<uint32_t>(position));
  // Page numbers are stored, not byte offsets. The table needs its closing position before it is
  // written: without it, Read would take the first page number for a position.
  for (const int32_t offset : FSectorsOffsets) AWriter.WriteUInt32(static_cast<uint32_t>(offset / PageSize));
}

int32_t TdxBinTable::GetFKPOffset(int32_t AFc) const {
  if (FSectorsOffsets.empty()) return -1;
  // Passing the page count keeps the closing position, which has no page of its own, from being
  // chosen as an index.
  return FSectorsOffsets[FindIndex(FPositions, AFc, FSectorsOffsets.size())];
}

std::vector<int32_t> TdxBinTable::GetBorders(const TdxBinaryReader& AReader) const {
  std::vector<int32_t> borders;
  for (const int32_t offset : FSectorsOffsets) {
    TPage page;
    if (!ReadSoundPage(AReader, offset, 1, page)) {
      // An unsound page adds the single border 0, in line with the one offset that Read gives such
      // a page.
      borders.push_back(0);
      continue;
    }
    const size_t count = PageRunCount(page, 1);
    for (size_t i = 0; i <= count; ++i) borders.push_back(PageInt32(page, 4 * i));
  }
  return borders;
}

void TdxBinTable::AddEntry(int32_t AFcFirst, int32_t AFkpPageOffset) {
  FPositions.push_back(AFcFirst);
  FSectorsOffsets.push_back(AFkpPageOffset);
}

void TdxBinTable::AddLastPosition(int32_t ALastPosition) { FPositions.push_back(ALastPosition + 2); }

void TdxBinTable::UpdateSectorsOffsets(int32_t AOffset) {
  for (int32_t& offset : FSectorsOffsets) offset += AOffset * PageSize;
}

void TdxFormattedDiskPageBase::Read(const TdxBinaryReader& AReader, int32_t AOffset) {
  FFc.clear();
  FInnerOffsets.clear();
  ClearRunData();
  TPage page;
  if (!ReadSoundPage(AReader, AOffset, EntrySize(), page)) {
    FFc.push_back(0);
    return;
  }
  const size_t count = PageRunCount(page, EntrySize());
  for (size_t i = 0; i <= count; ++i) FFc.push_back(PageInt32(page, 4 * i));
  // The entries follow the count + 1 offsets: with 2 paragraphs they start at 12 and 25. Only the
  // first byte of each is kept; the other 12 bytes of a paragraph entry are ignored.
  const size_t entries = 4 * (count + 1);
  for (size_t i = 0; i < count; ++i) FInnerOffsets.push_back(page[entries + i * static_cast<size_t>(EntrySize())]);
  // This needs its own pass after the offset bytes are in, because ReadRunData looks up
  // FInnerOffsets for its run.
  for (size_t i = 0; i < count; ++i) ReadRunData(page, i);
}

// A closed page has one more entry in FFc than it has runs, so the search is capped by RunCount.
size_t TdxFormattedDiskPageBase::GetRunIndex(int32_t AFc) const { return FindIndex(FFc, AFc, RunCount()); }

void TdxFormattedDiskPageBase::Write(const TdxBinaryWriter& AWriter) const {
  const int64_t start = AWriter.Position();
  for (const int32_t fc : FFc) AWriter.WriteInt32(fc);
  WriteInnerOffsets(AWriter);
  WriteByteProperties(AWriter, start);
  // The count byte goes last although the lists before it were written out of order. It fills byte
  // 511 and leaves the writer at the start of the next page, where ClosePage takes its position.
  AWriter.Seek(start + RunCountOffset);
  AWriter.WriteByte(static_cast<uint8_t>(RunCount()));
}

void TdxFormattedDiskPageBase::WriteInnerOffsets(const TdxBinaryWriter& AWriter) const {
  for (const uint8_t offset : FInnerOffsets) {
    AWriter.WriteByte(offset);
    AWriter.WriteZeros(EntrySize() - 1);
  }
}

std::unique_ptr<TdxCHPXFormattedDiskPage> TdxCHPXFormattedDiskPage::FromStream(const TdxBinaryReader& AReader,
                                                                              int32_t AOffset) {
  auto result = std::make_unique<TdxCHPXFormattedDiskPage>();
  result->Read(AReader, AOffset);
  return result;
}

void TdxCHPXFormattedDiskPage::ReadRunData(const TPage& APage, size_t ARun) {
  // The offset byte counts 2-byte units, and 0 stands for a run without properties. A byte of 250
  // means a length byte at 500 and the list from 501.
  const size_t start = 2 * static_cast<size_t>(FInnerOffsets[ARun]);
  FGrpchpx.push_back(start == 0 ? std::vector<uint8_t>() : PageBytes(APage, start + 1, APage[start]));
}

bool TdxCHPXFormattedDiskPage::TryToAddGrpprlAndPosition(int32_t AFilePosition, const std::vector<uint8_t>& AGrpprl) {
  const auto length = static_cast<int32_t>(AGrpprl.size());
  int32_t offset = FLastActiveInnerOffset;
  if (length > 0) {
    // A list takes its length byte plus its data and must start at an even offset, since only half
    // the offset is stored. On an empty page 3 bytes go from 511 to 507, then to 506, stored as
    // 253. An empty list takes no room here.
    offset -= length + 1;
    if (offset % 2 != 0) --offset;
  }
  // With n runs present, the page will need n + 2 offsets and n + 1 entry bytes, which is 5n + 9.
  // The test comes before any change, so a refused run leaves the page as it was and can be tried
  // on another.
  if (offset < 5 * static_cast<int32_t>(RunCount()) + 9) return false;
  FLastActiveInnerOffset = offset;
  FFc.push_back(AFilePosition);
  FInnerOffsets.push_back(length > 0 ? static_cast<uint8_t>(offset / 2) : 0);
  FGrpchpx.push_back(AGrpprl);
  return true;
}

const std::vector<uint8_t>& TdxCHPXFormattedDiskPage::GetGrpprl(int32_t AFc) const {
  return RunCount() == 0 ? EmptyGrpprl : FGrpchpx[GetRunIndex(AFc)];
}

void TdxCHPXFormattedDiskPage::WriteByteProperties(const TdxBinaryWriter& AWriter, int64_t APageStart) const {
  for (size_t i = 0; i < RunCount(); ++i) {
    // A run without properties has no place of its own; writing it would overwrite the offsets at
    // the page start.
    if (FInnerOffsets[i] == 0) continue;
    AWriter.Seek(APageStart + 2 * FInnerOffsets[i]);
    AWriter.WriteByte(static_cast<uint8_t>(FGrpchpx[i].size()));
    AWriter.WriteBytes(FGrpchpx[i]);
  }
}

std::unique_ptr<TdxPAPXFormattedDiskPage> TdxPAPXFormattedDiskPage::FromStream(const TdxBinaryReader& AReader,
                                                                              int32_t AOffset) {
  auto result = std::make_unique<TdxPAPXFormattedDiskPage>();
  result->Read(AReader, AOffset);
  return result;
}

void TdxPAPXFormattedDiskPage::ClearRunData() {
  FStyleIndexes.clear();
  FGrppapx.clear();
}

void TdxPAPXFormattedDiskPage::ReadRunData(const TPage& APage, size_t ARun) {
  const size_t start = 2 * static_cast<size_t>(FInnerOffsets[ARun]);
  int32_t styleIndex = 0;
  std::vector<uint8_t> grpprl;
  // The block may open with two bytes, so both must lie before the run count byte. Otherwise the
  // run gets style 0 and an empty list.
  if (start != 0 && start + 1 < RunCountOffset) {
    const uint8_t cb = APage[start];
    const size_t data = cb != 0 ? start + 1 : start + 2;
    // Both forms count 2-byte units and include the 2-byte style. A first byte of 4 gives 2 * 4 -
    // 3 = 5 list bytes; a first byte of 0 followed by 4 gives 2 * 4 - 2 = 6. A size below 1
    // becomes an empty list in PageBytes.
    const int64_t size = cb != 0 ? 2 * cb - 3 : 2 * static_cast<int64_t>(APage[start + 1]) - 2;
    const std::vector<uint8_t> style = PageBytes(APage, data, 2);
    if (!style.empty()) styleIndex = style[0] | (style[1] << 8);
    grpprl = PageBytes(APage, data + 2, size);
  }
  FStyleIndexes.push_back(styleIndex);
  FGrppapx.push_back(std::move(grpprl));
}

bool TdxPAPXFormattedDiskPage::TryToAddGrpprlAndPosition(int32_t AFilePosition, int32_t AStyleIndex,
                                                         const std::vector<uint8_t>& AGrpprl) {
  const auto length = static_cast<int32_t>(AGrpprl.size());
  // Counts the length field, the style and the list. Odd lists have a 1-byte length field and even
  // ones a 2-byte field, so the size is always even and offsets going down from 510 stay even. A
  // first list of 5 bytes takes 8 and lands at 502.
  const int32_t size = length % 2 != 0 ? length + 3 : length + 4;
  const int32_t last = FInnerOffsets.empty() ? RunCountOffset - 1 : 2 * FInnerOffsets.back();
  const int32_t offset = last - size;
  // The room needed is n + 2 offsets and n + 1 entries of 13 bytes, or 17n + 21. An empty page
  // therefore takes a list of at most 485 bytes.
  if (offset < 17 * static_cast<int32_t>(RunCount()) + 21) return false;
  FFc.push_back(AFilePosition);
  FInnerOffsets.push_back(static_cast<uint8_t>(offset / 2));
  FStyleIndexes.push_back(AStyleIndex);
  FGrppapx.push_back(AGrpprl);
  return true;
}

int32_t TdxPAPXFormattedDiskPage::GetStyleIndex(int32_t AFc) const {
  return RunCount() == 0 ? 0 : FStyleIndexes[GetRunIndex(AFc)];
}

const std::vector<uint8_t>& TdxPAPXFormattedDiskPage::GetGrpprl(int32_t AFc) const {
  return RunCount() == 0 ? EmptyGrpprl : FGrppapx[GetRunIndex(AFc)];
}

void TdxPAPXFormattedDiskPage::WriteByteProperties(const TdxBinaryWriter& AWriter, int64_t APageStart) const {
  for (size_t i = 0; i < RunCount(); ++i) {
    AWriter.Seek(APageStart + 2 * FInnerOffsets[i]);
    const size_t length = FGrppapx[i].size();
    // Mirrors the two forms ReadRunData accepts. The leading 0 of the even form tells the reader
    // that the length is in the next byte.
    if (length % 2 != 0) {
      AWriter.WriteByte(static_cast<uint8_t>((length + 3) / 2));
    } else {
      AWriter.WriteByte(0);
      AWriter.WriteByte(static_cast<uint8_t>((length + 2) / 2));
    }
    AWriter.WriteUInt16(static_cast<uint16_t>(FStyleIndexes[i]));
    AWriter.WriteBytes(FGrppapx[i]);
  }
}

TdxFormattedDiskPageHelper::TdxFormattedDiskPageHelper(const TdxBinaryReader& AMainStreamReader,
                                                       std::unique_ptr<TdxBinTable> ACharactersBinTable,
                                                       std::unique_ptr<TdxBinTable> AParagraphsBinTable,
                                                       TdxDocBinaryReader* ADataStreamReader)
    : FMainStreamReader(AMainStreamReader),
      FDataStreamReader(ADataStreamReader),
      FParagraphsBinTable(std::move(AParagraphsBinTable)),
      FCharactersBinTable(std::move(ACharactersBinTable)) {}

// Defined here because the header only forward-declares TdxDocPropertyContainer, and unique_ptr
// needs the complete type to delete it.
TdxFormattedDiskPageHelper::~TdxFormattedDiskPageHelper() = default;

// TPage is the page class here and hides the byte vector alias of that name. Pages are kept by
// their offset, so positions on one page share one object, and a page that read as unsound is not
// read again. The pointer belongs to the map.
template <class TPage>
const TPage* TdxFormattedDiskPageHelper::GetPage(std::unordered_map<int32_t, std::unique_ptr<TPage>>& APages,
                                                 const TdxBinTable& ABinTable, int32_t AFc) {
  const int32_t offset = ABinTable.GetFKPOffset(AFc);
  if (offset < 0) return nullptr;
  std::unique_ptr<TPage>& page = APages[offset];
  if (!page) page = TPage::FromStream(FMainStreamReader, offset);
  return page.get();
}

std::vector<TdxTextRunBorder> TdxFormattedDiskPageHelper::GetTextRunBorders() const {
  // Sorted once and merged, rather than inserted one by one: files have many pages.
  std::vector<std::pair<int32_t, TdxTextRunStartReason>> marks;
  // GetBorders reads the pages straight from the stream and neither uses nor fills the kept pages.
  for (const int32_t offset : FCharactersBinTable->GetBorders(FMainStreamReader))
    marks.emplace_back(offset, TdxTextRunStartReason::TextRunMark);
  for (const int32_t offset : FParagraphsBinTable->GetBorders(FMainStreamReader))
    marks.emplace_back(offset, TdxTextRunStartReason::ParagraphMark);
  std::stable_sort(marks.begin(), marks.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  std::vector<TdxTextRunBorder> borders;
  for (const auto& [offset, reason] : marks) {
    // Comparing with the last border is enough only because the marks are sorted. Character marks
    // 100, 200, 200, 300 and paragraph marks 100, 300 give three borders: 100 and 300 with both
    // reasons, 200 with TextRunMark alone.
    if (!borders.empty() && borders.back().Offset() == offset)
      borders.back().AddReason(reason);
    else
      borders.emplace_back(offset, TdxTextRunStartReasons{reason});
  }
  return borders;
}

namespace {

// A character page's runs reach from its first offset to its last: text outside them, which
// a damaged bin table sends to a page of other text, has no direct formatting there.
bool Holds(const TdxFormattedDiskPageBase& APage, int32_t AFc) {
  const std::vector<int32_t>& offsets = APage.Fc();
  // The end offset belongs to the next page. This test is needed because GetRunIndex clamps and
  // would give outside text the first or last run. An unsound page has only the offset 0, so it
  // holds nothing.
  return !offsets.empty() && AFc >= offsets.front() && AFc < offsets.back();
}

}  // namespace

TdxDocPropertyContainer* TdxFormattedDiskPageHelper::UpdateCharacterProperties(int32_t AFc,
                                                                               TdxDocCommandFactoryBase& AFactory) {
  const TdxCHPXFormattedDiskPage* page = GetPage(FCharacterFKPs, *FCharactersBinTable, AFc);
  const std::vector<uint8_t> none;
  const std::vector<uint8_t>& grpprl = page && Holds(*page, AFc) ? page->GetGrpprl(AFc) : none;
  // Each call adds a new container, even for the same AFc. Growing the vector moves the owning
  // pointers, not the containers, so pointers returned earlier stay valid.
  FObjectsToDelete.push_back(TdxDocCommandHelper::Traverse(grpprl, AFactory, FDataStreamReader));
  return FObjectsToDelete.back().get();
}

void TdxFormattedDiskPageHelper::UpdateParagraphProperties(int32_t AFc, TdxDocPropertyContainer& APropertyContainer) {
  const TdxPAPXFormattedDiskPage* page = GetPage(FParagraphsFKPs, *FParagraphsBinTable, AFc);
  if (!page || !page->HasProperties(AFc)) return;
  APropertyContainer.Update({TdxChangeActionType::Paragraph});
  APropertyContainer.ParagraphInfo().FParagraphStyleIndex = page->GetStyleIndex(AFc);
  const std::vector<uint8_t>& grpprl = page->GetGrpprl(AFc);
  if (!grpprl.empty()) TdxDocCommandHelper::Traverse(grpprl, APropertyContainer, FDataStreamReader);
}

// ADataStreamWriter may be null as long as no list has to move to the Data stream;
// MoveToDataStream raises the internal error otherwise.
TdxFKPWriter::TdxFKPWriter(int32_t ATextStartPosition, const TdxBinaryWriter* ADataStreamWriter,
                           TdxStream& APropertiesStream)
    : FPropertiesWriter(APropertiesStream),
      FDataStreamWriter(ADataStreamWriter),
      FCurrentCharacterFKP(std::make_unique<TdxCHPXFormattedDiskPage>()),
      FCurrentParagraphFKP(std::make_unique<TdxPAPXFormattedDiskPage>()),
      FTextStartPosition(ATextStartPosition) {}

void TdxFKPWriter::WriteTextRun(int32_t ACharacterPosition, const std::vector<uint8_t>& APropertyModifiers) {
  const int32_t fc = FileOffset(ACharacterPosition);
  if (FCurrentCharacterFKP->TryToAddGrpprlAndPosition(fc, APropertyModifiers)) return;
  if (FCurrentCharacterFKP->RunCount() != 0) {
    // The full page ends at the offset of the run that did not fit, so the next page starts where
    // this one stops. Runs must come in ascending order, because ReadSoundPage rejects a page
    // whose offsets go back.
    WriteCurrentCharacterFKP(fc);
    if (FCurrentCharacterFKP->TryToAddGrpprlAndPosition(fc, APropertyModifiers)) return;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

bool TdxFKPWriter::AddParagraph(int32_t AFc, int32_t AStyleIndex, const std::vector<uint8_t>& AGrpprl) {
  if (FCurrentParagraphFKP->TryToAddGrpprlAndPosition(AFc, AStyleIndex, AGrpprl)) return true;
  // Nothing to close: the list is too long even for an empty page, and WriteParagraph must shorten
  // it.
  if (FCurrentParagraphFKP->RunCount() == 0) return false;
  WriteCurrentParagraphFKP(AFc);
  return FCurrentParagraphFKP->TryToAddGrpprlAndPosition(AFc, AStyleIndex, AGrpprl);
}

void TdxFKPWriter::WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex,
                                  const std::vector<uint8_t>& APropertyModifiers) {
  const int32_t fc = FileOffset(ACharacterPosition);
  if (AddParagraph(fc, AParagraphStyleIndex, APropertyModifiers)) return;
  // Only the 6-byte pointer stays in the page, next to the style index. It takes 10 bytes there,
  // which an empty page has room for.
  const std::vector<uint8_t> huge = MoveToDataStream(HugePapxOpcode, APropertyModifiers);
  if (!AddParagraph(fc, AParagraphStyleIndex, huge)) TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxFKPWriter::WriteTableProperties(int32_t ACharacterPosition, int32_t AStyleIndex,
                                        const std::vector<uint8_t>& AGrpprl) {
  // The list goes to the Data stream whatever its length, and the paragraph's own list is just the
  // pointer to it.
  const std::vector<uint8_t> pointer = MoveToDataStream(TablePropertiesOpcode, AGrpprl);
  WriteParagraph(ACharacterPosition, AStyleIndex, pointer);
}

std::vector<uint8_t> TdxFKPWriter::MoveToDataStream(uint16_t AOpcode, const std::vector<uint8_t>& AGrpprl) {
  if (!FDataStreamWriter || AGrpprl.size() > UINT16_MAX) TzaDiveDizuExceptions::ThrowInternalException();
  // Taken before writing, so the pointer leads to the length and not to the list behind it. The
  // 16-bit length limits a list to 65535 bytes.
  const int64_t position = FDataStreamWriter->Position();
  FDataStreamWriter->WriteUInt16(static_cast<uint16_t>(AGrpprl.size()));
  FDataStreamWriter->WriteBytes(AGrpprl);
  return PointerModifier(AOpcode, position);
}

void TdxFKPWriter::ClosePage(TdxFormattedDiskPageBase& APage, TdxBinTable& ABinTable, int32_t ALastPosition) {
  // Read before Write moves the writer. It is an offset in the properties stream, which Finish
  // later turns into one behind the text.
  const auto start = static_cast<int32_t>(FPropertiesWriter.Position());
  const int32_t first = APage.GetFirstOffset();
  // Must precede Write, as a page is stored with one more offset than runs.
  APage.AddLastPosition(ALastPosition);
  APage.Write(FPropertiesWriter);
  ABinTable.AddEntry(first, start);
}

void TdxFKPWriter::WriteCurrentCharacterFKP(int32_t ALastPosition) {
  ClosePage(*FCurrentCharacterFKP, FCharactersBinTable, ALastPosition);
  FCurrentCharacterFKP = std::make_unique<TdxCHPXFormattedDiskPage>();
}

void TdxFKPWriter::WriteCurrentParagraphFKP(int32_t ALastPosition) {
  ClosePage(*FCurrentParagraphFKP, FParagraphsBinTable, ALastPosition);
  FCurrentParagraphFKP = std::make_unique<TdxPAPXFormattedDiskPage>();
}

void TdxFKPWriter::Finish(int32_t ALastCharacterPosition) {
  const int32_t last = FileOffset(ALastCharacterPosition);
  if (FCurrentCharacterFKP->RunCount() != 0) WriteCurrentCharacterFKP(last);
  if (FCurrentParagraphFKP->RunCount() != 0) WriteCurrentParagraphFKP(last);
  // The closing positions must follow the last page entries, because AddEntry appends to the same
  // vector.
  FCharactersBinTable.AddLastPosition(last);
  FParagraphsBinTable.AddLastPosition(last);
  // Rounds the text end up to a whole page: 1300 gives 3, so a page at 512 in the properties
  // stream moves to 2048. A second call to Finish would shift the pages again.
  const int32_t sectors = (last + TdxBinTable::PageSize - 1) / TdxBinTable::PageSize;
  FCharactersBinTable.UpdateSectorsOffsets(sectors);
  FParagraphsBinTable.UpdateSectorsOffsets(sectors);
}
