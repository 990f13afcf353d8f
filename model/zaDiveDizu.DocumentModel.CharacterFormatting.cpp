/*
 * Implements the comparing, hashing and cloning that let equal formattings share one cache item,
 * and the step that turns a complete formatting into the root one. An info compares and hashes by
 * its values; a formatting adds its use mask to the comparison. Equality and hash must change
 * together, since equal infos have to hash alike.
 */
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"

#include "model/zaDiveDizu.Platform.Font.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>

namespace {

// The font name as InvariantUpperCase maps it; an ASCII name, the usual kind, is
// mapped without the character database, since every cache lookup hashes it.
std::u16string UpperCaseFontName(const TdxString& AName) {
  // An empty name counts as ASCII, as all_of is true for an empty range.
  const bool ascii = std::all_of(AName.begin(), AName.end(), [](char16_t ACharacter) { return ACharacter < 0x80; });
  return ascii ? AsciiUpperCase(AName) : InvariantUpperCase(AName);
}

}  // namespace

// TdxCharacterFormattingInfo

std::unique_ptr<TdxCharacterFormattingInfo> TdxCharacterFormattingInfo::CreateDefaultItem() {
  auto result = std::make_unique<TdxCharacterFormattingInfo>();
  result->SetFontName(TzaDiveDizuControlCompatibility::DefaultFontName());
  result->SetDoubleFontSize(TzaDiveDizuControlCompatibility::DefaultDoubleFontSize());
  return result;
}

void TdxCharacterFormattingInfo::CopyFrom(const TdxCharacterFormattingInfo& ASource) { *this = ASource; }

bool TdxCharacterFormattingInfo::Equals(const TdxCharacterFormattingInfo& AOther) const {
  // The integers first: the string comparison runs only when they all match.
  return FPackedValues == AOther.FPackedValues && FForeColor == AOther.FForeColor &&
         FBackColor == AOther.FBackColor && FUnderlineColor == AOther.FUnderlineColor &&
         FStrikeoutColor == AOther.FStrikeoutColor && FSpacing == AOther.FSpacing &&
         InvariantSameText(FFontName, AOther.FFontName);
}

// Underline and strikeout colours are left out, so infos differing only there collide and Equals
// tells them apart.
uint32_t TdxCharacterFormattingInfo::GetHashCode() const {
  // Upper-cased, so infos that are equal hash equally.
  return ElfHash(UpperCaseFontName(FFontName)) ^ (FForeColor << 8) ^ FPackedValues.Value() ^ (FBackColor << 8) ^
         (static_cast<uint32_t>(FSpacing) << 4);
}

// TdxCharacterFormattingBase

bool TdxCharacterFormattingBase::SupportsFormatting() const {
  return DocumentModel()->DocumentCapabilities()->CharacterFormattingAllowed();
}

bool TdxCharacterFormattingBase::HasCoreOptions() const {
  const TdxUsedCharacterFormattingOptions core = TdxCharacterFormattingOptions::CoreOptions();
  // All sixteen bits must be present: masks 0xFFFF and 0x1FFFF pass, 0xFFFE fails.
  return (Options().Value() & core) == core;
}

void TdxCharacterFormattingBase::CompleteRootOptions() {
  // A nonzero spacing whose bit is clear stays inherited; setting the bit would make that stored
  // value take effect.
  if (HasCoreOptions() && Info().GetSpacing() == 0)
    MutableOptions().SetValue(TzaDiveDizuUsedCharacterFormattingOption::UseSpacing, true);
}

std::unique_ptr<TdxCharacterFormattingBase> TdxCharacterFormattingBase::CloneCore() const {
  return std::make_unique<TdxCharacterFormattingBase>(PieceTable(), Options(), &Info(), DocumentModel());
}

bool TdxCharacterFormattingBase::PropertyEquals(const TFormatting& AOther) const {
  // The masks matter even when the infos match: cache items 0 and 1 share one info and differ only
  // here.
  return Options() == AOther.Options() && Info().Equals(AOther.Info());
}
