/*
 * Decodes a DOC file straight from its bytes and reports the first broken rule as text.
 * CheckDocFile tests the container and the root's entries, then hands three streams to TChecker,
 * which walks the FIB, the position tables, the pages with their modifier lists, the sections and
 * the pieces. The order matters: CheckFib proves that each used table region lies inside the table
 * stream, and CheckPlc proves the table sizes, so later steps slice and divide without testing
 * again. A failing step stores its text in FError and returns false up to Check.
 */
#include "DocStrictChecker.h"

#include "formats/core/CompoundFileChecker.h"
#include "formats/core/dxOLEDocument.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace velmo::test {

namespace {

using TBytesView = std::span<const uint8_t>;

constexpr size_t PageSize = 512;
// The pairs begin right behind their 16-bit count at offset 152. Each takes 8 bytes, the offset
// first and the size after it.
constexpr size_t FibPairsOffset = 154;
constexpr uint16_t FibPairCount = 164;
constexpr uint16_t HugeParagraphOpcode = 0x6645;
constexpr uint16_t TablePropertiesOpcode = 0x646B;
constexpr std::array<uint16_t, 2> TableDefinitionOpcodes = {0xD606, 0xD608};
constexpr uint16_t ChangeTabsOpcode = 0xC615;
// Indexed by the top three bits of an opcode: 0x0835 >> 13 is 0, so one byte; 0x6645 >> 13 is 3,
// so four. The 0 at index 6 marks operands that carry their own length.
constexpr std::array<size_t, 8> OperandSizes = {1, 1, 2, 4, 2, 2, 0, 3};

// A PLC the writer makes: the fc offset of its pair and the size of one data entry.
struct TPlc {
  size_t FibOffset;
  size_t DataSize;
  const char* Name;
};
// A data size of 0 means a table of bare positions. CheckPlc accepts an empty region for each row;
// the section table and both bin tables are demanded later by their own checks.
constexpr TPlc Plcs[] = {
    {170, 2, "footnote references"},   {178, 0, "footnote texts"},     {202, 12, "sections"},
    {218, 12, "paragraph heights"},    {242, 0, "header stories"},     {250, 4, "character bin table"},
    {258, 4, "paragraph bin table"},   {282, 2, "main fields"},        {290, 2, "header fields"},
    {298, 2, "footnote fields"},       {306, 2, "comment fields"},     {330, 4, "bookmark starts"},
    {338, 0, "bookmark ends"},         {474, 26, "main shapes"},       {482, 26, "header shapes"},
    {522, 2, "endnote references"},    {530, 0, "endnote texts"},      {538, 2, "endnote fields"},
    {602, 22, "main text boxes"},      {610, 2, "text-box fields"},    {618, 22, "header text boxes"},
    {626, 2, "header text-box fields"}, {754, 6, "text-box breaks"},   {762, 6, "header text-box breaks"},
};

// Little-endian, so it starts at the highest byte. There is no bounds check: callers must first
// prove that AOffset + AWidth fits.
uint32_t Read(TBytesView ABytes, size_t AOffset, size_t AWidth) {
  uint32_t value = 0;
  for (size_t i = AWidth; i-- > 0;) value = (value << 8) | ABytes[AOffset + i];
  return value;
}

// The sum is taken in 64 bits, so a 32-bit offset such as 0xFFFFFFFF plus a size cannot wrap round
// to a small value and pass.
bool Inside(TBytesView ABytes, uint64_t AOffset, uint64_t ACount) { return AOffset + ACount <= ABytes.size(); }

// Holds views, not copies, so the three byte lists must outlive the checker.
class TChecker {
public:
  TChecker(TBytesView AMain, TBytesView ATable, TBytesView AData) : FMain(AMain), FTable(ATable), FData(AData) {}

  std::string Check() {
    if (!CheckFib()) return FError;
    for (const TPlc& plc : Plcs)
      if (!CheckPlc(plc)) return FError;
    if (!CheckBinTable(250, false) || !CheckBinTable(258, true) || !CheckSections() || !CheckPieces()) return FError;
    return {};
  }

private:
  bool Fail(std::string AText) {
    FError = std::move(AText);
    return false;
  }
  uint32_t Fc(size_t AFibOffset) const { return Read(FMain, AFibOffset, 4); }
  uint32_t Lcb(size_t AFibOffset) const { return Read(FMain, AFibOffset + 4, 4); }

  bool CheckFib() {
    // 154 + 8 * 164 = 1466 bytes. This comes first because the unchecked header reads here and in
    // CheckPieces rely on it.
    if (FMain.size() < FibPairsOffset + 8 * size_t{FibPairCount}) return Fail("WordDocument shorter than its FIB");
    if (Read(FMain, 0, 2) != 0xA5EC) return Fail("FIB identifier is not 0xA5EC");
    if (!(Read(FMain, 10, 2) & 0x0200)) return Fail("FIB does not name the 1Table stream");
    if (Read(FMain, 152, 2) != FibPairCount) return Fail("FIB pair count is not 164");
    if (Read(FMain, 64, 4) > FMain.size()) return Fail("cbMac past the WordDocument stream");
    // A pair of size 0 is skipped whatever its offset says, so later code must look at the size
    // before it slices.
    for (size_t offset = FibPairsOffset; offset < FibPairsOffset + 8 * size_t{FibPairCount}; offset += 8)
      if (Lcb(offset) != 0 && !Inside(FTable, Fc(offset), Lcb(offset)))
        return Fail("FIB pair at " + std::to_string(offset) + " lies outside the table stream");
    return true;
  }

  // Ascending positions and a size of n + 1 positions and n entries.
  bool CheckPlc(const TPlc& APlc) {
    const uint32_t size = Lcb(APlc.FibOffset);
    if (size == 0) return true;
    // With 12-byte entries, one section takes 4 + 16 = 20 bytes. Ruling out sizes below 4 also
    // keeps the unsigned size - 4 from wrapping, here and in the bin table and section checks.
    if (size < 4 || (size - 4) % (4 + APlc.DataSize) != 0)
      return Fail(std::string("PLC of ") + APlc.Name + " has the size " + std::to_string(size));
    const size_t positions = (size - 4) / (4 + APlc.DataSize) + 1;
    const TBytesView plc = FTable.subspan(Fc(APlc.FibOffset), size);
    // Positions are compared as signed numbers, and equal neighbours pass.
    for (size_t i = 1; i < positions; ++i)
      if (static_cast<int32_t>(Read(plc, 4 * i, 4)) < static_cast<int32_t>(Read(plc, 4 * (i - 1), 4)))
        return Fail(std::string("PLC of ") + APlc.Name + " has descending positions");
    return true;
  }

  // A property modifier list that parses exactly to its end; APointers allows the
  // modifiers that point into the Data stream.
  bool CheckGrpprl(TBytesView AList, const std::string& AWhere, bool APointers = true) {
    size_t position = 0;
    while (position < AList.size()) {
      if (position + 2 > AList.size()) return Fail(AWhere + ": a modifier cut in its opcode");
      const auto opcode = static_cast<uint16_t>(Read(AList, position, 2));
      position += 2;
      const std::optional<size_t> operand = OperandSize(AList, opcode, position);
      if (!operand || position + *operand > AList.size()) return Fail(AWhere + ": a modifier cut in its operand");
      // Both opcodes have a fixed 4-byte operand, already proved to be inside the list, which is
      // read as an offset into the Data stream.
      if ((opcode == HugeParagraphOpcode || opcode == TablePropertiesOpcode) &&
          !CheckDataList(Read(AList, position, 4), AWhere, APointers))
        return false;
      position += *operand;
    }
    return true;
  }

  // The operand's length after its opcode, its length prefix included.
  static std::optional<size_t> OperandSize(TBytesView AList, uint16_t AOpcode, size_t APosition) {
    if (std::ranges::find(TableDefinitionOpcodes, AOpcode) != TableDefinitionOpcodes.end()) {
      if (APosition + 2 > AList.size()) return std::nullopt;
      const uint32_t size = Read(AList, APosition, 2);
      // The two-byte prefix counts one more than the bytes behind it: a prefix of 5 means 4 bytes,
      // 6 with the prefix. Zero would make the operand shorter than its own prefix, so it is
      // refused.
      return size == 0 ? std::nullopt : std::optional<size_t>(2 + size - 1);
    }
    const size_t fixed = OperandSizes[AOpcode >> 13];
    if (fixed != 0) return fixed;
    if (APosition >= AList.size()) return std::nullopt;
    // Other one-byte prefixes may be 255, giving 256 bytes in all; for this opcode that value is
    // refused and reported as a cut operand.
    if (AOpcode == ChangeTabsOpcode && AList[APosition] == 255) return std::nullopt;
    return 1 + size_t{AList[APosition]};
  }

  // Follows a pointer to a two-byte length and its modifier list, which goes back through
  // CheckGrpprl with pointers forbidden. That limits the recursion to one level, so lists pointing
  // at each other cannot loop.
  bool CheckDataList(uint32_t AOffset, const std::string& AWhere, bool APointers) {
    if (!APointers) return Fail(AWhere + ": a Data stream list points further");
    if (!Inside(FData, AOffset, 2)) return Fail(AWhere + ": a modifier points past the Data stream");
    const uint32_t size = Read(FData, AOffset, 2);
    if (!Inside(FData, AOffset + 2, size)) return Fail(AWhere + ": a Data stream list runs past its end");
    return CheckGrpprl(FData.subspan(AOffset + 2, size), AWhere + " (Data stream)", false);
  }

  // The table holds n + 1 file offsets, then n four-byte page numbers, hence (size - 4) / 8 pages.
  // The low 22 bits give the page, counted in 512-byte units from the start of WordDocument.
  bool CheckBinTable(size_t AFibOffset, bool AParagraphs) {
    const uint32_t size = Lcb(AFibOffset);
    if (size == 0) return Fail("a bin table is missing");
    const TBytesView table = FTable.subspan(Fc(AFibOffset), size);
    const size_t pages = (size - 4) / 8;
    for (size_t i = 0; i < pages; ++i) {
      const uint32_t page = Read(table, 4 * (pages + 1) + 4 * i, 4) & 0x3FFFFF;
      if (!Inside(FMain, uint64_t{page} * PageSize, PageSize))
        return Fail("bin table page " + std::to_string(page) + " lies outside WordDocument");
      if (!CheckPage(FMain.subspan(size_t{page} * PageSize, PageSize), AParagraphs, "page " + std::to_string(page)))
        return false;
    }
    return true;
  }

  // The last byte of a page is its run count. From the front come runs + 1 file offsets, then one
  // entry per run, whose first byte locates the property list. Two character runs take 12 + 2
  // bytes, so a list may start at 14 at the earliest.
  bool CheckPage(TBytesView APage, bool AParagraphs, const std::string& AWhere) {
    const size_t runs = APage[PageSize - 1];
    const size_t entrySize = AParagraphs ? 13 : 1;
    const size_t offsetsStart = 4 * (runs + 1);
    if (runs == 0 || offsetsStart + entrySize * runs > PageSize - 1) return Fail(AWhere + ": a bad run count");
    for (size_t i = 1; i <= runs; ++i)
      if (Read(APage, 4 * i, 4) < Read(APage, 4 * (i - 1), 4)) return Fail(AWhere + ": descending file offsets");
    for (size_t i = 0; i < runs; ++i) {
      // Offsets are stored halved, so one byte reaches up to 510. Zero means that the run has no
      // properties.
      const size_t start = 2 * size_t{APage[offsetsStart + entrySize * i]};
      if (start == 0) continue;
      if (start < offsetsStart + entrySize * runs || start >= PageSize - 1)
        return Fail(AWhere + ": a property offset inside the page's tables");
      const std::optional<TBytesView> list = AParagraphs ? ParagraphList(APage, start) : CharacterList(APage, start);
      if (!list) return Fail(AWhere + ": a property list runs past the page");
      if (!CheckGrpprl(*list, AWhere)) return false;
    }
    return true;
  }

  // One length byte, then the modifiers. The list must end before the page's last byte, which is
  // the run count.
  static std::optional<TBytesView> CharacterList(TBytesView APage, size_t AStart) {
    const size_t size = APage[AStart];
    if (AStart + 1 + size > PageSize - 1) return std::nullopt;
    return APage.subspan(AStart + 1, size);
  }

  // Behind the count and the style index.
  static std::optional<TBytesView> ParagraphList(TBytesView APage, size_t AStart) {
    const size_t count = APage[AStart];
    // A non-zero count of 3 means 5 bytes behind it: 2 of style index and 3 of modifiers. A zero
    // count moves the count to the next byte, where 3 means 6 bytes. This lets the list have an
    // odd or an even length.
    const size_t data = count != 0 ? AStart + 1 : AStart + 2;
    const size_t size = count != 0 ? 2 * count - 1 : 2 * size_t{APage[AStart + 1]};
    // The style index must fit, or size - 2 below would wrap.
    if (size < 2 || data + size > PageSize - 1) return std::nullopt;
    return APage.subspan(data + 2, size - 2);
  }

  bool CheckSections() {
    const uint32_t size = Lcb(202);
    if (size == 0) return Fail("the section table is missing");
    const TBytesView table = FTable.subspan(Fc(202), size);
    const size_t sections = (size - 4) / 16;
    for (size_t i = 0; i < sections; ++i) {
      const uint32_t offset = Read(table, 4 * (sections + 1) + 12 * i + 2, 4);
      // This offset marks a section without a property block.
      if (offset == 0xFFFFFFFF) continue;
      if (!Inside(FMain, offset, 2)) return Fail("a section block lies outside WordDocument");
      const uint32_t length = Read(FMain, offset, 2);
      if (!Inside(FMain, offset + 2, length)) return Fail("a section block runs past WordDocument");
      // Section lists may not point into the Data stream.
      if (!CheckGrpprl(FMain.subspan(offset + 2, length), "section " + std::to_string(i), false)) return false;
    }
    return true;
  }

  // One piece-table block whose pieces lie in WordDocument and cover every story.
  bool CheckPieces() {
    const uint32_t size = Lcb(418);
    if (size < 5) return Fail("the piece table is missing");
    const TBytesView clx = FTable.subspan(Fc(418), size);
    if (clx[0] != 0x02) return Fail("the piece table block does not start with 2");
    const uint32_t length = Read(clx, 1, 4);
    // The block must fill its region exactly, so nothing may precede or follow it. One piece gives
    // a length of 4 + 12 = 16 and a region of 21 bytes.
    if (5 + uint64_t{length} != size || length < 4 || (length - 4) % 12 != 0) return Fail("a bad piece table size");
    const size_t pieces = (length - 4) / 12;
    const TBytesView plc = clx.subspan(5, length);
    uint64_t stories = 0;
    // Adds the eight story lengths that sit side by side in the FIB, in 64 bits so that the sum
    // cannot wrap.
    for (size_t offset = 76; offset < 76 + 4 * 8; offset += 4) stories += Read(FMain, offset, 4);
    if (Read(plc, 4 * pieces, 4) < stories) return Fail("the pieces do not cover every story");
    for (size_t i = 0; i < pieces; ++i) {
      const uint32_t fc = Read(plc, 4 * (pieces + 1) + 8 * i + 2, 4);
      const bool compressed = fc & 0x40000000;
      // The flag marks one-byte characters, whose offset is stored doubled: 0x40001000 starts at
      // 0x800. Without it the offset is used as it is, with two bytes per character.
      const uint64_t start = compressed ? (fc & 0x3FFFFFFF) / 2 : fc;
      // Descending positions wrap to a huge count, so from 8 back to 4 gives 4294967292 characters
      // and the range test fails.
      const uint64_t characters = Read(plc, 4 * (i + 1), 4) - Read(plc, 4 * i, 4);
      if (!Inside(FMain, start, characters * (compressed ? 1 : 2))) return Fail("a piece lies outside WordDocument");
    }
    return true;
  }

  TBytesView FMain, FTable, FData;
  std::string FError;
};

// An absent stream and an empty one both give an empty list; CheckDocFile keeps the Data stream's
// pointer to tell them apart.
std::vector<uint8_t> Contents(TdxStream* AStream) {
  if (!AStream) return {};
  AStream->SetPosition(0);
  return AStream->ReadToEnd();
}

}  // namespace

std::string CheckDocFile(const std::vector<uint8_t>& AFile) {
  // Runs before the document is opened, so the entries below are read from a container that has
  // passed its own check.
  if (std::string error = CheckCompoundFile(AFile); !error.empty()) return "compound file: " + error;
  TdxMemoryStream file(AFile);
  TdxOLEDocument document(file, TdxOLEDocumentMode::dmReading);
  TdxOLEDocumentDirectoryEntry* root = document.Root();
  if (!root || root->Name() != u"Root Entry") return "the root is not \"Root Entry\"";
  for (const TdxOLEDocumentDirectoryEntry* entry : root->Children()) {
    const std::u16string& name = entry->Name();
    if (name != u"WordDocument" && name != u"1Table" && name != u"Data") return "an unexpected entry under the root";
    if (entry->EntryType() != TdxOLEDocumentDirectoryEntryType::ET_STREAM) return "a root entry that is no stream";
  }
  const std::vector<uint8_t> main = Contents(document.StreamByName(u"WordDocument", root));
  const std::vector<uint8_t> table = Contents(document.StreamByName(u"1Table", root));
  TdxStream* dataStream = document.StreamByName(u"Data", root);
  const std::vector<uint8_t> data = Contents(dataStream);
  if (main.empty() || table.empty()) return "WordDocument or 1Table is missing";
  if (dataStream && data.empty()) return "an empty Data stream";
  return TChecker(main, table, data).Check();
}

}  // namespace velmo::test
