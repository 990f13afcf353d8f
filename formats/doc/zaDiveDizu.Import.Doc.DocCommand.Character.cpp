/*
 * Turns character modifiers into settings of the property container and back into file bytes.
 * While reading, a command's value is stored by Execute in the character info or the container,
 * for most properties together with a use flag that marks it as explicitly given. While writing,
 * the setters turn model values into file codes and Write wraps the operand behind the command's
 * opcode. Commands share no state except the container, so where two of them set the same field,
 * the one executed later wins. The table at the end makes the command types available to the
 * caller.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"

#include "foundation/zaDiveDizu.Utils.FontSizes.h"

#include <algorithm>

namespace {

using U = TzaDiveDizuUnderlineType;
// The underline codes of the file; code 2 (words only) is handled apart.
constexpr std::pair<uint8_t, U> UnderlineTypes[] = {
    {0, U::None},          {1, U::Single},        {3, U::Double},           {4, U::Dotted},
    {6, U::ThickSingle},   {7, U::Dashed},        {9, U::DashDotted},       {10, U::DashDotDotted},
    {11, U::Wave},         {20, U::ThickDotted},  {23, U::ThickDashed},     {25, U::ThickDashDotted},
    {26, U::ThickDashDotDotted}, {27, U::HeavyWave}, {39, U::LongDashed},   {43, U::DoubleWave},
    {55, U::ThickLongDashed}};

// Builds a modifier with a two-byte operand, low byte first: 0x1234 goes out as 34 12.
void WriteWord(const TdxDocCommand& ACommand, TdxDocBinaryWriter& AWriter, uint16_t AValue) {
  const uint8_t operand[] = {static_cast<uint8_t>(AValue), static_cast<uint8_t>(AValue >> 8)};
  AWriter.WriteBytes(TdxDocCommandHelper::CreateSinglePropertyModifier(ACommand.GetOpcode(), operand));
}

}  // namespace

// Limits only the copy given to the model; FValue keeps the number read, so Write returns the
// original size. A value of 24 half points means 12 points.
void TdxDocCommandFontSizeBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.CharacterInfo();
  // Up to the model's largest size: the file's 16 bits hold twenty times as much.
  info.FFormattingInfo.SetDoubleFontSize(std::clamp(FValue, 1, TdxPredefinedFontSizeCollection::MaxDoubleFontSize));
  info.FFormattingOptions.SetValue(TdxCharacterOption::UseDoubleFontSize, true);
}

// The operand has 16 bits, so only the low 16 bits of FValue are written.
void TdxDocCommandFontSizeBase::Write(TdxDocBinaryWriter& AWriter) const {
  WriteWord(*this, AWriter, static_cast<uint16_t>(FValue));
}

void TdxDocCommandFontName::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  // Only the index is kept here, not a font name; it is stored in the container rather than in the
  // character info.
  AContainer.FFontFamilyNameIndex = static_cast<int16_t>(FValue);
  AContainer.CharacterInfo().FFormattingOptions.SetValue(TdxCharacterOption::UseFontName, true);
}

// Works from the file code alone and splits it into a line type and a words-only flag. Code 2
// gives Single with words-only on, code 3 gives Double with it off.
void TdxDocCommandUnderline::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.CharacterInfo();
  if (FValue == WordsOnlyCode) {
    info.FFormattingInfo.FFontUnderlineType = U::Single;
    info.FFormattingInfo.FUnderlineWordsOnly = true;
    info.FFormattingOptions.SetValue(TdxCharacterOption::UseUnderlineWordsOnly, true);
  } else if (const auto* found = std::ranges::find(UnderlineTypes, FValue, &std::pair<uint8_t, U>::first);
             found != std::end(UnderlineTypes)) {
    info.FFormattingInfo.FFontUnderlineType = found->second;
    // Without this, a words-only setting from an earlier code 2 in the same container would remain
    // beside the new type.
    info.FFormattingInfo.FUnderlineWordsOnly = false;
  }
  info.FFormattingOptions.SetValue(TdxCharacterOption::UseFontUnderlineType, true);
}

// The inverse of the table lookup in Execute. Words-only has a code just for a single line: Single
// with words-only gives 2, while Double with words-only gives 3, the code of a plain double line.
uint8_t TdxDocCommandUnderline::CalcUnderlineCode(TzaDiveDizuUnderlineType AType, bool AWordsOnly) {
  if (AWordsOnly && AType == U::Single) return WordsOnlyCode;
  const auto* found = std::ranges::find(UnderlineTypes, AType, &std::pair<uint8_t, U>::second);
  return found == std::end(UnderlineTypes) ? 0 : found->first;
}

// Recomputes the code from both stored settings, so this setter and the words-only one can be
// called in either order.
void TdxDocCommandUnderline::SetFontUnderlineType(TzaDiveDizuUnderlineType AValue) {
  FType = AValue;
  FValue = CalcUnderlineCode(FType, FWordsOnly);
}

void TdxDocCommandUnderline::SetUnderlyneWordsOnly(bool AValue) {
  FWordsOnly = AValue;
  FValue = CalcUnderlineCode(FType, FWordsOnly);
}

void TdxDocCommandScript::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  using S = TdxCharacterFormattingScript;
  auto& info = AContainer.CharacterInfo();
  // A code other than 1 or 2 counts as normal script. The use flag is set for normal too, so that
  // it is an explicit choice and not a missing one.
  info.FFormattingInfo.FScript = FValue == 1 ? S::Superscript : FValue == 2 ? S::Subscript : S::Normal;
  info.FFormattingOptions.SetValue(TdxCharacterOption::UseScript, true);
}

void TdxDocCommandScript::SetScript(TdxCharacterFormattingScript AValue) {
  using S = TdxCharacterFormattingScript;
  FValue = AValue == S::Superscript ? 1 : AValue == S::Subscript ? 2 : 0;
}

void TdxDocCommandSpacing::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.CharacterInfo();
  // The limit applies to twips, so it has to come before the conversion to model units.
  const int32_t twips = TdxCharacterFormattingInfo::ClampSpacing(FValue);
  info.FFormattingInfo.FSpacing = AContainer.UnitConverter().TwipsToModelUnits(twips);
  info.FFormattingOptions.SetValue(TdxCharacterOption::UseSpacing, true);
}

void TdxDocCommandChangeCharacterStyle::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  // The style index is stored as read and, unlike the other properties here, no use flag is set
  // for it.
  AContainer.CharacterInfo().FFormattingInfo.FStyleIndex = FValue;
}

// The offset goes to the container, while the special flag in the character info marks the run's
// character as standing for something other than text.
void TdxDocCommandPictureOffset::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.FDataStreamOffset = FValue;
  AContainer.CharacterInfo().FSpecial = true;
}

void TdxDocCommandSymbolBase::Read(std::span<const uint8_t> AOperand) {
  FFontFamilyNameIndex = DocReadInt16(AOperand, 0);
  const uint16_t symbol = DocReadUInt16(AOperand, 2);
  // Symbol codes from the 0xF020-0xF0FF range lose their 0xF000 part: 0xF0B7 becomes 0x00B7. Codes
  // outside it, such as 0xF01F or 0x2022, stay unchanged.
  FSymbol = static_cast<char16_t>(symbol >= 0xF020 && symbol <= 0xF0FF ? symbol - 0xF000 : symbol);
}

void TdxDocCommandSymbolBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& info = AContainer.CharacterInfo();
  info.FSpecial = true;
  // The symbol's font has its own index field, so the container's ordinary font index stays as it
  // was.
  info.FSpecialCharactersFontFamilyNameIndex = FFontFamilyNameIndex;
  info.FFormattingOptions.SetValue(TdxCharacterOption::UseFontName, true);
  info.FSymbol = FSymbol;
}

// Font index first, then character, two bytes each: the same layout that Read expects.
void TdxDocCommandSymbolBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  operand.WriteInt16(FFontFamilyNameIndex);
  operand.WriteUInt16(FSymbol);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandPictureBulletCharacterPositionBase::Execute(TdxDocPropertyContainer& AContainer,
                                                              TdxDocBinaryReader*) {
  AContainer.CharacterInfo().FPictureBulletInformation.FPictureCharacterPosition = FValue;
}

void TdxDocCommandPictureBulletCharacterPositionBase::Write(TdxDocBinaryWriter& AWriter) const {
  TdxDocBinaryWriter operand;
  operand.WriteInt32(FValue);
  WriteSingleModifier(AWriter, operand.Bytes());
}

void TdxDocCommandPictureBulletPropertiesBase::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  auto& bullet = AContainer.CharacterInfo().FPictureBulletInformation;
  // The whole word is kept beside the three decoded bits. Flags of 5, for example, give a picture
  // bullet with the default picture and no resize suppression.
  bullet.FFlags = FFlags;
  bullet.FPictureBullet = (FFlags & 1) != 0;
  bullet.FSuppressBulletResize = (FFlags & 2) != 0;
  bullet.FDefaultPicture = (FFlags & 4) != 0;
}

void TdxDocCommandPictureBulletPropertiesBase::Write(TdxDocBinaryWriter& AWriter) const {
  // Merges the bits that were read with those set through the bool fields; bits above the lowest
  // three pass through from FFlags unchanged.
  const auto flags = static_cast<uint16_t>(FFlags | (FPictureBullet ? 1 : 0) | (FSuppressBulletResize ? 2 : 0) |
                                           (FDefaultPicture ? 4 : 0));
  WriteWord(*this, AWriter, flags);
}

namespace {

// A command type has to be listed here to be part of the table, so a new one needs an entry as
// well as its class. Types without effect are listed too.
constexpr auto CharacterCommands = DocCommandRegistrations<
    TdxDocCommandBold, TdxDocCommandItalic, TdxDocCommandStrike, TdxDocCommandDoubleStrike, TdxDocCommandAllCaps,
    TdxDocCommandHidden, TdxDocCommandFontSize, TdxDocCommandFontSizeNew, TdxDocCommandFontName,
    TdxDocCommandEastAsianFontName, TdxDocCommandNonASCIIFontName, TdxDocCommandComplexScriptBold,
    TdxDocCommandComplexScriptItalic, TdxDocCommandComplexScriptFontName, TdxDocCommandComplexScriptFontSize,
    TdxDocCommandUnderline, TdxDocCommandForeColor,
    TdxDocCommandForeColorIco, TdxDocCommandUnderlineColor, TdxDocCommandBackColor, TdxDocCommandBackColorIco,
    TdxDocCommandScript, TdxDocCommandSpacing, TdxDocCommandChangeCharacterStyle, TdxDocCommandDeleted,
    TdxDocCommandSpecial,
    TdxDocCommandEmbeddedObject, TdxDocCommandBinaryData, TdxDocCommandOle2Object, TdxDocCommandPictureOffset,
    TdxDocCommandSymbol, TdxDocCommandPictureBulletCharacterPosition, TdxDocCommandPictureBulletProperties,
    TdxDocCommandCharacterFormattingRsid, TdxDocCommandInsertTextRsid>();

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const TdxDocCommandRegistration> DocCharacterCommands() { return CharacterCommands; }
