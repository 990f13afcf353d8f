#pragma once

// Style sheets built byte by byte: one STD per slot, the header of the reader's form.

#include "DocTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo::test {

struct TStd {
  int Kind = 0;  // 0 paragraph, 1 character, 2 table, 3 numbering list
  std::u16string Name;
  uint16_t Base = 4095;
  uint16_t Next = 0;
  uint16_t Link = 0;
  uint16_t Istd = 0;  // the istd inside the paragraph group
  TBytes Papx{}, Chpx{}, Tapx{};
  bool AsciiName = false;
  bool Hidden = false;
  bool QFormat = false;
};

// The STD without its cbStd, with the post-2000 extension.
inline TBytes StdBody(const TStd& AStd) {
  TByteBuilder b;
  b.U16(4094).U16(static_cast<uint16_t>((AStd.Kind + 1) | (AStd.Base << 4)));
  b.U16(static_cast<uint16_t>(AStd.Next << 4)).U16(0);
  b.U16(static_cast<uint16_t>((AStd.Hidden ? 2 : 0) | (AStd.QFormat ? 0x1000 : 0)));
  b.U16(AStd.Link).U32(0).U16(0);
  if (AStd.AsciiName) {
    b.U8({static_cast<uint8_t>(AStd.Name.size())});
    for (const char16_t c : AStd.Name) b.U8({static_cast<uint8_t>(c)});
    b.U8({0});
  } else {
    b.U16(static_cast<uint16_t>(AStd.Name.size())).Chars(AStd.Name).U16(0);
  }
  TBytes bytes = b.Take();
  const auto pad = [&] {
    if (bytes.size() % 2 != 0) bytes.push_back(0);
  };
  const auto group = [&](const TBytes& AGrpprl) {
    pad();
    bytes.push_back(static_cast<uint8_t>(AGrpprl.size()));
    bytes.push_back(static_cast<uint8_t>(AGrpprl.size() >> 8));
    bytes.insert(bytes.end(), AGrpprl.begin(), AGrpprl.end());
  };
  const auto paragraphGroup = [&](const TBytes& AGrpprl) {
    TBytes withIstd{static_cast<uint8_t>(AStd.Istd), static_cast<uint8_t>(AStd.Istd >> 8)};
    withIstd.insert(withIstd.end(), AGrpprl.begin(), AGrpprl.end());
    group(withIstd);
  };
  switch (AStd.Kind) {
    case 0: paragraphGroup(AStd.Papx); group(AStd.Chpx); break;
    case 1: group(AStd.Chpx); break;
    case 2: group(AStd.Tapx); paragraphGroup(AStd.Papx); group(AStd.Chpx); break;
    default: paragraphGroup(AStd.Papx); break;
  }
  pad();
  return bytes;
}

// A whole STSH; a missing STD is an empty slot.
inline TBytes StyleSheetBytes(const std::vector<std::optional<TStd>>& ASlots, uint16_t ADefaultFont = 0) {
  TByteBuilder b;
  b.U16(18).U16(static_cast<uint16_t>(ASlots.size())).U16(18).U16(1).U16(91).U16(15).U16(0).U16(ADefaultFont).U16(0).U16(0);
  for (const auto& slot : ASlots) {
    if (!slot) {
      b.U16(0);
      continue;
    }
    const TBytes body = StdBody(*slot);
    b.U16(static_cast<uint16_t>(body.size())).Bytes(body);
  }
  return b.Take();
}

}  // namespace velmo::test
