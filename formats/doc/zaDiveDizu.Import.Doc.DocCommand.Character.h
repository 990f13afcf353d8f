/*
 * Declares the commands that carry character formatting between a DOC file and the property
 * container. Read takes the operand bytes into the command, Execute passes the value to the
 * container, and Write produces the modifier again. The value logic sits in base classes or
 * templates, and the leaf template ties it to an opcode and a change type, which lets two opcodes
 * share one implementation. Different opcodes can also fill the same field, as both text colour
 * commands do, so the order of execution decides the result.
 */
#pragma once

// Character property modifiers: they fill the container's character info (the DOC
// character record and its use mask, picture-bullet and special-character flags).

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"

#include <type_traits>

using TdxCharacterOption = TzaDiveDizuUsedCharacterFormattingOption;

// A modifier whose value the reader does not use (revision identifiers, East Asian
// font indexes); it is kept only to be skipped and written back.
template <class TBase, uint16_t AOpcode>
class TdxDocNoEffectCommand final : public TdxDocCommandLeaf<TBase, AOpcode, TdxChangeActionType::None> {
public:
  // The empty body keeps, for instance, the complex-script bold modifier from overwriting the bold
  // that 0x0835 has set.
  void Execute(TdxDocPropertyContainer&, TdxDocBinaryReader*) override {}
};

// One toggle of the DOC character record and its use flag.
template <uint16_t AOpcode, uint8_t TdxDocCharacterFormattingInfo::*AField, TdxCharacterOption AUse>
class TdxDocCharacterToggleCommand final
    : public TdxDocCommandLeaf<TdxDocCommandBoolWrapperPropertyValueBase, AOpcode, TdxChangeActionType::Character> {
protected:
  // The field holds a toggle mark, not a plain yes or no. Code that uses the record must therefore
  // handle Keep and Invert as well as True and False.
  void SetValueTrue(TdxDocPropertyContainer& C) override { Field(C) = TdxDocToggle::True; }
  void SetValueFalse(TdxDocPropertyContainer& C) override { Field(C) = TdxDocToggle::False; }
  // Strike and double strike are separate fields but share UseFontStrikeoutType, so for them this
  // one bit covers both.
  void SetUseValueTrue(TdxDocPropertyContainer& C) override { C.CharacterInfo().FFormattingOptions.SetValue(AUse, true); }
  void SetUseValueFalse(TdxDocPropertyContainer& C) override {
    C.CharacterInfo().FFormattingOptions.SetValue(AUse, false);
  }
  void LeaveValue(TdxDocPropertyContainer& C) override { Field(C) = TdxDocToggle::Keep; }
  // Records the wish to invert and flips nothing yet, since the value to be inverted is not known
  // here. Running it twice still leaves Invert.
  void InverseValue(TdxDocPropertyContainer& C) override { Field(C) = TdxDocToggle::Invert; }

private:
  // The member pointer selects the field at compile time, which is how one class body serves all
  // six toggles.
  static uint8_t& Field(TdxDocPropertyContainer& C) { return C.CharacterInfo().FFormattingInfo.*AField; }
};

using TdxDocCommandBold = TdxDocCharacterToggleCommand<0x0835, &TdxDocCharacterFormattingInfo::FFontBold, TdxCharacterOption::UseFontBold>;
using TdxDocCommandItalic = TdxDocCharacterToggleCommand<0x0836, &TdxDocCharacterFormattingInfo::FFontItalic, TdxCharacterOption::UseFontItalic>;
using TdxDocCommandStrike = TdxDocCharacterToggleCommand<0x0837, &TdxDocCharacterFormattingInfo::FStrike, TdxCharacterOption::UseFontStrikeoutType>;
using TdxDocCommandDoubleStrike = TdxDocCharacterToggleCommand<0x2A53, &TdxDocCharacterFormattingInfo::FDoubleStrike, TdxCharacterOption::UseFontStrikeoutType>;
using TdxDocCommandAllCaps = TdxDocCharacterToggleCommand<0x083B, &TdxDocCharacterFormattingInfo::FAllCaps, TdxCharacterOption::UseAllCaps>;
using TdxDocCommandHidden = TdxDocCharacterToggleCommand<0x083C, &TdxDocCharacterFormattingInfo::FHidden, TdxCharacterOption::UseHidden>;

// Font size in half points; 0 is raised to 1.
class TdxDocCommandFontSizeBase : public TdxDocCommand {
public:
  // Read as unsigned, so the value is 0 to 65535 and cannot be negative. It is not limited here
  // but in Execute.
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadUInt16(AOperand, 0); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  int32_t GetValue() const { return FValue; }
  // Takes half points like the file, so 10.5 points is passed as 21.
  void SetValue(int32_t AValue) { FValue = AValue; }

private:
  int32_t FValue = 0;
};
using TdxDocCommandFontSize = TdxDocCommandLeaf<TdxDocCommandFontSizeBase, 0x4A43, TdxChangeActionType::Character>;
using TdxDocCommandFontSizeNew = TdxDocCommandLeaf<TdxDocCommandFontSizeBase, 0xCA49, TdxChangeActionType::Character>;

// Of the three font name modifiers only this one changes the container; those for East Asian and
// non-ASCII text have no effect.
class TdxDocCommandFontName final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x4A4F, TdxChangeActionType::Character> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};
using TdxDocCommandEastAsianFontName = TdxDocNoEffectCommand<TdxDocCommandShortPropertyValueBase, 0x4A50>;
using TdxDocCommandNonASCIIFontName = TdxDocNoEffectCommand<TdxDocCommandShortPropertyValueBase, 0x4A51>;
// The bold, italic, font and size of right-to-left and complex-script letters: the model
// has one of each for every script, read from the modifiers above.
using TdxDocCommandComplexScriptBold = TdxDocNoEffectCommand<TdxDocCommandBytePropertyValueBase, 0x085C>;
using TdxDocCommandComplexScriptItalic = TdxDocNoEffectCommand<TdxDocCommandBytePropertyValueBase, 0x085D>;
using TdxDocCommandComplexScriptFontName = TdxDocNoEffectCommand<TdxDocCommandShortPropertyValueBase, 0x4A5E>;
using TdxDocCommandComplexScriptFontSize = TdxDocNoEffectCommand<TdxDocCommandShortPropertyValueBase, 0x4A61>;

// The file has one code for what the model keeps as two settings, line type and words-only.
// Execute splits FValue into the two; the setters go the other way and combine both into FValue.
class TdxDocCommandUnderline final
    : public TdxDocCommandLeaf<TdxDocCommandBytePropertyValueBase, 0x2A3E, TdxChangeActionType::Character> {
public:
  // Kept out of the code table because it stands for two settings at once, a single line and
  // words-only.
  static constexpr uint8_t WordsOnlyCode = 2;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetFontUnderlineType(TzaDiveDizuUnderlineType AValue);
  // With the type still None, turning words-only on leaves the code at 0; setting the type to
  // Single afterwards makes it 2.
  void SetUnderlyneWordsOnly(bool AValue);
  // The code of a type; 0 for a type without one.
  static uint8_t CalcUnderlineCode(TzaDiveDizuUnderlineType AType, bool AWordsOnly);

private:
  // These two serve the setters only. Reading an operand does not fill them, so code that inspects
  // a command after reading must go by FValue.
  TzaDiveDizuUnderlineType FType = TzaDiveDizuUnderlineType::None;
  bool FWordsOnly = false;
};

// A colour into one field of the DOC record, with its use flag.
template <class TBase, uint16_t AOpcode, TdxAlphaColor TdxDocCharacterFormattingInfo::*AField, TdxCharacterOption AUse>
class TdxDocCharacterColorCommand final : public TdxDocCommandLeaf<TBase, AOpcode, TdxChangeActionType::Character> {
public:
  // The text and background colours each have two opcodes that write the same field. When a run
  // carries both, the one executed last replaces the other.
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    auto& info = AContainer.CharacterInfo();
    info.FFormattingInfo.*AField = Color();
    info.FFormattingOptions.SetValue(AUse, true);
  }

private:
  TdxAlphaColor Color() const {
    // Chosen at compile time because the bases have different interfaces: the branch not taken is
    // never instantiated, so a base needs only the accessor that applies to it. From a shading
    // descriptor only the background colour is used.
    if constexpr (std::is_base_of_v<TdxDocCommandShadingPropertyValueBase, TBase>)
      return this->ShadingDescriptor().GetBackgroundColor();
    else
      return this->GetColor();
  }
};

using TdxDocCommandForeColor = TdxDocCharacterColorCommand<TdxDocCommandColorBase, 0x6870, &TdxDocCharacterFormattingInfo::FForeColor, TdxCharacterOption::UseForeColor>;
using TdxDocCommandForeColorIco = TdxDocCharacterColorCommand<TdxDocCommandIcoPropertyValueBase, 0x2A42, &TdxDocCharacterFormattingInfo::FForeColor, TdxCharacterOption::UseForeColor>;
using TdxDocCommandUnderlineColor = TdxDocCharacterColorCommand<TdxDocCommandColorBase, 0x6877, &TdxDocCharacterFormattingInfo::FUnderlineColor, TdxCharacterOption::UseUnderlineColor>;
using TdxDocCommandBackColor = TdxDocCharacterColorCommand<TdxDocCommandShadingPropertyValueBase, 0xCA71, &TdxDocCharacterFormattingInfo::FBackColor, TdxCharacterOption::UseBackColor>;
using TdxDocCommandBackColorIco = TdxDocCharacterColorCommand<TdxDocCommandIcoPropertyValueBase, 0x2A0C, &TdxDocCharacterFormattingInfo::FBackColor, TdxCharacterOption::UseBackColor>;

// The codes are 0 for normal, 1 for superscript and 2 for subscript; SetScript and Execute must
// keep to the same mapping for a written value to read back unchanged.
class TdxDocCommandScript final
    : public TdxDocCommandLeaf<TdxDocCommandBytePropertyValueBase, 0x2A48, TdxChangeActionType::Character> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetScript(TdxCharacterFormattingScript AValue);
};

// Letter spacing in twips (sprmCDxaSpace), clamped to the model's range.
class TdxDocCommandSpacing final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x8840, TdxChangeActionType::Character> {
public:
  // The command keeps twips as in the file; only the value handed to the record is in model units.
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// Carries an index and not a style, so whoever uses the record has to look the style up.
class TdxDocCommandChangeCharacterStyle final
    : public TdxDocCommandLeaf<TdxDocCommandShortPropertyValueBase, 0x4A30, TdxChangeActionType::Character> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// Deleted text: a toggle of the container's deleted flag, without a use flag.
class TdxDocCommandDeleted final
    : public TdxDocCommandLeaf<TdxDocCommandBoolWrapperPropertyValueBase, 0x0800, TdxChangeActionType::None> {
protected:
  // Written to the container itself, not to the character info, because deletion is a state of the
  // text and not part of its formatting.
  void SetValueTrue(TdxDocPropertyContainer& C) override { C.FIsDeleted = true; }
  void SetValueFalse(TdxDocPropertyContainer& C) override { C.FIsDeleted = false; }
  // There is no mask bit for deletion, so both use-flag hooks have nothing to record.
  void SetUseValueTrue(TdxDocPropertyContainer&) override {}
  void SetUseValueFalse(TdxDocPropertyContainer&) override {}
  // Leaves the flag at whatever an earlier modifier or the container's initial state gave it.
  void LeaveValue(TdxDocPropertyContainer&) override {}
  // Flips at once, unlike the formatting toggles, which store an Invert mark: two inversions in a
  // row restore the flag.
  void InverseValue(TdxDocPropertyContainer& C) override { C.FIsDeleted = !C.FIsDeleted; }
};

// A special-character flag of the character info.
template <uint16_t AOpcode, bool TdxCharacterInfo::*AField>
class TdxDocCharacterFlagCommand final
    : public TdxDocCommandLeaf<TdxDocCommandBoolPropertyValueBase, AOpcode, TdxChangeActionType::Character> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    // A plain assignment without a use flag, so a false operand also clears the flag. For FSpecial
    // the order matters: the picture offset and symbol commands set it too, and a later 0x0855
    // with false takes it back.
    AContainer.CharacterInfo().*AField = this->FValue;
  }
};
using TdxDocCommandSpecial = TdxDocCharacterFlagCommand<0x0855, &TdxCharacterInfo::FSpecial>;
using TdxDocCommandEmbeddedObject = TdxDocCharacterFlagCommand<0x0856, &TdxCharacterInfo::FEmbeddedObject>;
using TdxDocCommandBinaryData = TdxDocCharacterFlagCommand<0x0806, &TdxCharacterInfo::FBinaryData>;
using TdxDocCommandOle2Object = TdxDocCharacterFlagCommand<0x080A, &TdxCharacterInfo::FOle2Object>;

// The operand is a position in the data stream; the data itself is not read when this command
// runs.
class TdxDocCommandPictureOffset final
    : public TdxDocCommandLeaf<TdxDocCommandIntPropertyValueBase, 0x6A03, TdxChangeActionType::Character> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// A symbol: a font index and a character; 0xF020-0xF0FF stands for 0x0020-0x00FF.
class TdxDocCommandSymbolBase : public TdxDocCommand {
public:
  // Needs a four-byte operand: the font index in bytes 0 and 1, the character in bytes 2 and 3.
  void Read(std::span<const uint8_t> AOperand) override;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;

  int16_t FFontFamilyNameIndex = 0;
  // After Read this holds the reduced code, so 0xF041 from the file is found here as 0x0041.
  char16_t FSymbol = 0;
};
using TdxDocCommandSymbol = TdxDocCommandLeaf<TdxDocCommandSymbolBase, 0x6A09, TdxChangeActionType::Character>;

// The position shares a record with the bullet properties, but the two commands write different
// members of it, so they can run in either order.
class TdxDocCommandPictureBulletCharacterPositionBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadInt16(AOperand, 0); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;

  int32_t FValue = 0;
};
using TdxDocCommandPictureBulletCharacterPosition =
    TdxDocCommandLeaf<TdxDocCommandPictureBulletCharacterPositionBase, 0x6887, TdxChangeActionType::Character>;

// The three low bits are picture bullet (1), resize suppression (2) and default picture (4).
// Execute decodes them from FFlags into the container and leaves this command's own bool fields
// alone.
class TdxDocCommandPictureBulletPropertiesBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FFlags = DocReadUInt16(AOperand, 0); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;

  // Holds the word exactly as read, including bits without a bool of their own.
  uint16_t FFlags = 0;
  // The bools are for code that builds a command to be written: they stay false after Read and are
  // added to FFlags in Write. Setting the first and third on a fresh command writes 5.
  bool FPictureBullet = false;
  bool FSuppressBulletResize = false;
  bool FDefaultPicture = false;
};
using TdxDocCommandPictureBulletProperties =
    TdxDocCommandLeaf<TdxDocCommandPictureBulletPropertiesBase, 0x4888, TdxChangeActionType::Character>;

using TdxDocCommandCharacterFormattingRsid = TdxDocNoEffectCommand<TdxDocCommandIntPropertyValueBase, 0x6815>;
using TdxDocCommandInsertTextRsid = TdxDocNoEffectCommand<TdxDocCommandIntPropertyValueBase, 0x6816>;
