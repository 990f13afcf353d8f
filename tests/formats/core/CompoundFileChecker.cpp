/*
 * Checks the bytes of a compound file against the format's structural rules and reports the first
 * rule broken, or an empty string. Run goes from the header to the FAT, the directory, the
 * directory trees and the stream chains, and each step relies on what the earlier ones loaded and
 * checked. Every sector a step visits is claimed through Own, which catches sharing at once and
 * lets Run find unclaimed sectors at the end. A failed Require throws TBroken, which
 * CheckCompoundFile turns into the returned text.
 */
#include "CompoundFileChecker.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.Unicode.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// The four highest values are marks in the FAT, not sector numbers. NoStream has the same bits as
// Free but is used for links between directory entries.
constexpr uint32_t Free = 0xFFFFFFFF;
constexpr uint32_t End = 0xFFFFFFFE;
constexpr uint32_t FatSect = 0xFFFFFFFD;
constexpr uint32_t DifSect = 0xFFFFFFFC;
constexpr uint32_t NoStream = 0xFFFFFFFF;
constexpr size_t SectorSize = 512;
constexpr size_t MiniSectorSize = 64;
constexpr uint64_t Cutoff = 4096;

struct TBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ARule is built before the call even when the condition holds, so an index used in the message
// must have been checked by an earlier statement.
void Require(bool ACondition, const std::string& ARule) {
  if (!ACondition) throw TBroken(ARule);
}

struct TEntry {
  std::u16string Name;
  uint8_t Type = 0;
  uint8_t Color = 0;
  uint32_t Left = NoStream;
  uint32_t Right = NoStream;
  uint32_t Child = NoStream;
  uint32_t Start = 0;
  uint64_t Size = 0;
};

class TChecker {
public:
  // Keeps only a reference, so the vector must outlive the checker.
  explicit TChecker(const std::vector<uint8_t>& AFile) : FFile(AFile) {}

  void Run() {
    // Guarantees a full 512-byte header, which the fixed offsets read afterwards depend on.
    Require(FFile.size() >= SectorSize && FFile.size() % SectorSize == 0, "file is whole sectors");
    // The header takes the first 512 bytes and is not a numbered sector: a file of 1536 bytes has
    // sectors 0 and 1.
    FSectors = FFile.size() / SectorSize - 1;
    FOwner.assign(FSectors, "");
    CheckHeader();
    LoadFAT();
    LoadDirectory();
    CheckTrees();
    CheckStreams();
    for (size_t s = 0; s < FSectors; ++s) Require(!FOwner[s].empty(), "sector " + std::to_string(s) + " is used");
  }

private:
  // Reads little-endian without a range check, so the caller must know that four bytes are there.
  // The top byte is made unsigned first because a shift by 24 can reach the sign bit of int.
  uint32_t U32(size_t AOffset) const {
    return FFile[AOffset] | (FFile[AOffset + 1] << 8) | (FFile[AOffset + 2] << 16) |
           (static_cast<uint32_t>(FFile[AOffset + 3]) << 24);
  }
  uint16_t U16(size_t AOffset) const { return static_cast<uint16_t>(FFile[AOffset] | (FFile[AOffset + 1] << 8)); }
  // Sector 0 starts at byte 512, after the header. Widening before the addition keeps the highest
  // sector number from wrapping to 0.
  size_t SectorOffset(uint32_t ASector) const { return (size_t{ASector} + 1) * SectorSize; }

  void Own(uint32_t ASector, const std::string& AOwner) {
    Require(ASector < FSectors, AOwner + ": sector inside the file");
    Require(FOwner[ASector].empty(), AOwner + ": sector " + std::to_string(ASector) + " also in " + FOwner[ASector]);
    FOwner[ASector] = AOwner;
  }

  void CheckHeader() {
    static constexpr std::array<uint8_t, 8> signature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    Require(std::equal(signature.begin(), signature.end(), FFile.begin()), "signature");
    Require(U16(24) == 0x003E && U16(26) == 3, "version 3.62");
    // The shifts 9 and 6 give 512 and 64 bytes, the sizes that SectorSize and MiniSectorSize
    // assume.
    Require(U16(28) == 0xFFFE && U16(30) == 9 && U16(32) == 6, "byte order and shifts");
    for (size_t i = 34; i < 44; ++i) Require(FFile[i] == 0, "reserved header bytes and directory sector count are 0");
    Require(U32(56) == Cutoff, "mini stream cutoff");
  }

  void LoadFAT() {
    const uint32_t fatCount = U32(44);
    std::vector<uint32_t> fatSectors;
    // The header has room for 109 FAT sector numbers, from byte 76 to its end; further ones
    // continue in the DIFAT sectors.
    for (size_t k = 0; k < 109; ++k) {
      const uint32_t value = U32(76 + 4 * k);
      if (k < fatCount) fatSectors.push_back(value);
      else Require(value == Free, "unused header FAT slots are free");
    }
    uint32_t difat = U32(68);
    std::vector<uint32_t> difatSectors;
    for (uint32_t i = 0; i < U32(72); ++i) {
      Require(difat < FSectors, "DIFAT sector inside the file");
      difatSectors.push_back(difat);
      Own(difat, "DIFAT");
      // A DIFAT sector holds 127 numbers and, at byte 508, the next DIFAT sector. With 110 FAT
      // sectors, the first slot here holds the last number and the other 126 must be free.
      for (size_t k = 0; k < 127; ++k) {
        const uint32_t value = U32(SectorOffset(difat) + 4 * k);
        if (fatSectors.size() < fatCount) fatSectors.push_back(value);
        else Require(value == Free, "unused DIFAT slots are free");
      }
      difat = U32(SectorOffset(difat) + 508);
    }
    Require(difat == End, "the DIFAT chain ends with the end-of-chain mark");
    Require(fatSectors.size() == fatCount, "the FAT sectors are all listed");
    for (uint32_t sector : fatSectors) {
      // Own also checks the range, so it has to precede the reads from the sector.
      Own(sector, "FAT");
      for (size_t k = 0; k < 128; ++k) FFAT.push_back(U32(SectorOffset(sector) + 4 * k));
    }
    // Makes the lookups by sector number below stay inside FFAT, since Own has limited those
    // numbers to FSectors.
    Require(FFAT.size() >= FSectors, "the FAT has an entry for every sector");
    for (uint32_t sector : fatSectors) Require(FFAT[sector] == FatSect, "FAT sectors are marked");
    for (uint32_t sector : difatSectors) Require(FFAT[sector] == DifSect, "DIFAT sectors are marked");
    for (size_t s = FSectors; s < FFAT.size(); ++s) Require(FFAT[s] == Free, "entries beyond the file are free");
  }

  // The sectors of a chain through ATable, which must end exactly after ACount
  // sectors (any length when ACount is empty).
  std::vector<uint32_t> Chain(const std::vector<uint32_t>& ATable, uint32_t AFirst, std::optional<size_t> ACount,
                              const std::function<void(uint32_t)>& AOwn) {
    std::vector<uint32_t> chain;
    for (uint32_t s = AFirst; s != End; s = ATable[s]) {
      // Must precede the lookup in the loop header. Marks such as Free fail the range test, so
      // only End can finish a chain, and the length test bounds a chain that loops.
      Require(s < ATable.size() && chain.size() <= ATable.size(), "chain stays inside its table");
      AOwn(s);
      chain.push_back(s);
    }
    Require(!ACount || chain.size() == *ACount, "chain as long as its data");
    return chain;
  }

  void LoadDirectory() {
    for (uint32_t s : Chain(FFAT, U32(48), std::nullopt, [&](uint32_t AS) { Own(AS, "directory"); })) {
      for (size_t slot = 0; slot < 4; ++slot) FEntries.push_back(ReadEntry(SectorOffset(s) + slot * 128));
    }
    Require(!FEntries.empty() && FEntries[0].Type == 5, "entry 0 is the root");
  }

  TEntry ReadEntry(size_t AOffset) {
    TEntry entry;
    // The length is in bytes and includes the closing null: 10 means four characters in bytes 0 to
    // 7 and the null at 8. The limit of 64 allows 31 characters.
    const uint16_t nameLength = U16(AOffset + 64);
    entry.Type = FFile[AOffset + 66];
    entry.Color = FFile[AOffset + 67];
    entry.Left = U32(AOffset + 68);
    entry.Right = U32(AOffset + 72);
    entry.Child = U32(AOffset + 76);
    entry.Start = U32(AOffset + 116);
    entry.Size = U32(AOffset + 120) | (uint64_t{U32(AOffset + 124)} << 32);
    if (entry.Type == 0) {
      for (size_t i = 0; i < 128; ++i) {
        // Bytes 68 to 79 are the left, right and child links, which hold NoStream and are
        // therefore all 0xFF.
        const bool link = i >= 68 && i < 80;
        Require(FFile[AOffset + i] == (link ? 0xFF : 0), "a free directory entry is zero with no links");
      }
      return entry;
    }
    Require(entry.Type == 1 || entry.Type == 2 || entry.Type == 5, "entry type");
    Require(nameLength >= 2 && nameLength <= 64 && nameLength % 2 == 0, "name length");
    for (size_t i = 0; i + 2 < nameLength; i += 2) entry.Name += static_cast<char16_t>(U16(AOffset + i));
    Require(U16(AOffset + nameLength - 2) == 0, "name ends with a null character");
    Require(entry.Name.find(u'\0') == std::u16string::npos, "name has no null inside");
    if (entry.Type == 1) Require(entry.Start == 0 && entry.Size == 0, "a storage has no data");
    return entry;
  }

  // Length decides before spelling, so Z sorts before AA. Names that differ only in case are equal
  // here, and the strict comparison in Walk then rejects them as duplicates within one tree.
  static bool NameLess(const std::u16string& A, const std::u16string& B) {
    if (A.size() != B.size()) return A.size() < B.size();
    return InvariantUpperCase(A) < InvariantUpperCase(B);
  }

  // Walks one storage's tree in order; returns its black height.
  int Walk(uint32_t AIndex, std::vector<bool>& AReached, const std::u16string*& APrevious, bool AParentRed) {
    if (AIndex == NoStream) return 0;
    // Also ends the recursion when links form a cycle, because an entry is marked before its
    // children are visited.
    Require(AIndex < FEntries.size() && !AReached[AIndex], "each entry is in one tree once");
    AReached[AIndex] = true;
    const TEntry& entry = FEntries[AIndex];
    Require(entry.Type != 0 && entry.Type != 5, "trees hold storages and streams");
    const bool red = entry.Color == 1;
    Require(!(red && AParentRed), "no red entry has a red parent");
    const int left = Walk(entry.Left, AReached, APrevious, red);
    // APrevious is shared by the whole recursion, so after the left subtree it points to the name
    // just before this one. The pointers stay valid because FEntries no longer grows.
    Require(!APrevious || NameLess(*APrevious, entry.Name), "names are in order");
    APrevious = &entry.Name;
    const int right = Walk(entry.Right, AReached, APrevious, red);
    Require(left == right, "every path has as many black entries");
    // The child tree starts with its own name order and black height, but shares AReached, so no
    // entry can belong to two storages.
    if (entry.Type == 1 || entry.Child != NoStream) CheckTree(entry.Child, AReached);
    return left + (red ? 0 : 1);
  }

  void CheckTree(uint32_t ATreeRoot, std::vector<bool>& AReached) {
    if (ATreeRoot != NoStream) Require(ATreeRoot < FEntries.size() && FEntries[ATreeRoot].Color == 0, "a tree's root is black");
    const std::u16string* previous = nullptr;
    Walk(ATreeRoot, AReached, previous, false);
  }

  void CheckTrees() {
    std::vector<bool> reached(FEntries.size(), false);
    // The root is in no tree, so marking it first makes any link back to it fail in Walk.
    reached[0] = true;
    CheckTree(FEntries[0].Child, reached);
    for (size_t i = 0; i < FEntries.size(); ++i)
      Require(reached[i] || FEntries[i].Type == 0, "every entry is reachable from the root");
  }

  void CheckStreams() {
    const TEntry& root = FEntries[0];
    // The returned function copies the name, because the string passed in is a temporary that is
    // gone when Chain calls it.
    const auto ownAs = [&](const std::string& AOwner) { return [this, AOwner](uint32_t AS) { Own(AS, AOwner); }; };
    const std::vector<uint32_t> miniFatSectors =
        U32(60) == End ? std::vector<uint32_t>{} : Chain(FFAT, U32(60), U32(64), ownAs("mini FAT"));
    Require(miniFatSectors.size() == U32(64), "mini FAT sector count");
    std::vector<uint32_t> miniFat;
    for (uint32_t s : miniFatSectors)
      for (size_t k = 0; k < 128; ++k) miniFat.push_back(U32(SectorOffset(s) + 4 * k));
    // Rounds up: a mini stream of 576 bytes takes (576 + 511) / 512 = 2 sectors and holds 9 mini
    // sectors.
    const size_t rootSectors = (root.Size + SectorSize - 1) / SectorSize;
    if (rootSectors == 0) Require(root.Start == End, "an empty mini stream starts nowhere");
    else Chain(FFAT, root.Start, rootSectors, ownAs("mini stream"));
    Require(root.Size % MiniSectorSize == 0, "the mini stream is whole mini sectors");
    std::vector<bool> miniUsed(root.Size / MiniSectorSize, false);
    // Entry 0 is skipped because its data is the mini stream itself, claimed above.
    for (size_t i = 1; i < FEntries.size(); ++i) {
      const TEntry& entry = FEntries[i];
      if (entry.Type != 2 || entry.Size == 0) continue;
      // A stream of 100 bytes takes two mini sectors through the mini FAT; one of exactly 4096
      // takes eight full sectors through the FAT. Mini sectors are tracked in miniUsed, since
      // FOwner only knows whole sectors.
      if (entry.Size < Cutoff) {
        Chain(miniFat, entry.Start, (entry.Size + MiniSectorSize - 1) / MiniSectorSize, [&](uint32_t AS) {
          Require(AS < miniUsed.size() && !miniUsed[AS], "mini sectors inside the mini stream, used once");
          miniUsed[AS] = true;
        });
      } else {
        Chain(FFAT, entry.Start, (entry.Size + SectorSize - 1) / SectorSize, ownAs("stream"));
      }
    }
  }

  const std::vector<uint8_t>& FFile;
  size_t FSectors = 0;
  // The name of the structure that claimed each sector; empty means unclaimed.
  std::vector<std::string> FOwner;
  std::vector<uint32_t> FFAT;
  std::vector<TEntry> FEntries;
};

}  // namespace

std::string velmo::test::CheckCompoundFile(const std::vector<uint8_t>& AFile) {
  try {
    TChecker(AFile).Run();
    return {};
  } catch (const TBroken& e) {
    // Only broken rules become text; other exceptions pass through to the caller.
    return e.what();
  }
}
