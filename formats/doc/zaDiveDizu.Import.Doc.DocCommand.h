#pragma once

// DOC property modifiers: a 16-bit opcode and an operand. A list of them (a grpprl)
// is parsed into command objects, which are executed against a property container
// (the records a run, paragraph, style, list level or section gets from them); the
// writer creates the same classes, sets their values and writes them back as bytes.
//
// A command class is one operand-form base (which reads and writes the operand) and a
// leaf (TdxDocCommandLeaf) that fixes the opcode and the record it writes into. The
// opcode registry is a constant table per family (character, paragraph and frame,
// table, section); TdxDocCommandFactory looks an opcode up in an index over all 65,536
// opcodes, built once from those tables.

#include "formats/doc/zaDiveDizu.Import.Doc.ValueRecords.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TdxDocumentModel;
class TdxDocPropertyContainer;
class TdxTableDefinitionOperand;
class TdxTableCellWidthOperand;
class TdxColumnWidthOperand;
class TdxInsertOperand;
class TdxCellSpacingOperand;
class TdxTableBordersOverrideOperand;
class TdxCellRangeVerticalAlignmentOperand;
class TdxCellHideMarkOperand;
class TLP;

// The record a command writes into.
enum class TdxChangeActionType : uint8_t {
  None = 0, Character = 1, Paragraph = 2, Section = 3, TableCell = 4, TableRow = 5, Table = 6, Frame = 7
};
using TdxChangeActionTypes = TdxEnumSet<TdxChangeActionType, 8>;

// ---- commands ----

class TdxDocCommand {
public:
  virtual ~TdxDocCommand() = default;
  virtual uint16_t GetOpcode() const = 0;
  virtual TdxChangeActionType GetChangeAction() const = 0;
  // The operand bytes, without any size bytes.
  virtual void Read(std::span<const uint8_t> AOperand) = 0;
  // ADataStreamReader is used only by the modifiers that continue in the data stream.
  virtual void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader* ADataStreamReader) = 0;
  virtual void Write(TdxDocBinaryWriter& AWriter) const = 0;

protected:
  // Opcode, a size byte when the opcode's operand has a variable size, operand.
  void WriteSingleModifier(TdxDocBinaryWriter& AWriter, std::span<const uint8_t> AOperand) const;
};
using TdxDocCommands = std::vector<std::unique_ptr<TdxDocCommand>>;

// Fixes a command's opcode and target record; the base gives the operand form.
template <class TBase, uint16_t AOpcode, TdxChangeActionType AAction>
class TdxDocCommandLeaf : public TBase {
public:
  static constexpr uint16_t Opcode = AOpcode;
  uint16_t GetOpcode() const override { return AOpcode; }
  TdxChangeActionType GetChangeAction() const override { return AAction; }
};

// Stands for every opcode without a class: reads, writes and does nothing.
class TdxDocCommandEmpty final : public TdxDocCommand {
public:
  static constexpr uint16_t Opcode = 0;
  uint16_t GetOpcode() const override { return 0; }
  TdxChangeActionType GetChangeAction() const override { return TdxChangeActionType::None; }
  void Read(std::span<const uint8_t>) override {}
  void Execute(TdxDocPropertyContainer&, TdxDocBinaryReader*) override {}
  void Write(TdxDocBinaryWriter&) const override {}
};

// ---- operand-form bases ----

// 1 byte; true only for exactly 1.
class TdxDocCommandBoolPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadByte(AOperand, 0) == 1; }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  bool GetValue() const { return FValue; }
  void SetValue(bool AValue) { FValue = AValue; }

protected:
  bool FValue = false;
};

// 1 toggle byte: 0, 1, 0x80 (keep the base value) or 0x81 (invert it). Execute
// dispatches to the six toggle operations; any other byte does nothing.
class TdxDocCommandBoolWrapperPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadByte(AOperand, 0); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  bool GetValue() const { return FValue == TdxDocToggle::True; }
  void SetValue(bool AValue) { FValue = AValue ? TdxDocToggle::True : TdxDocToggle::False; }
  uint8_t GetToggle() const { return FValue; }

protected:
  virtual void SetValueTrue(TdxDocPropertyContainer& AContainer) = 0;
  virtual void SetValueFalse(TdxDocPropertyContainer& AContainer) = 0;
  virtual void SetUseValueTrue(TdxDocPropertyContainer& AContainer) = 0;
  virtual void SetUseValueFalse(TdxDocPropertyContainer& AContainer) = 0;
  virtual void LeaveValue(TdxDocPropertyContainer& AContainer) = 0;
  virtual void InverseValue(TdxDocPropertyContainer& AContainer) = 0;

  uint8_t FValue = 0;
};

class TdxDocCommandBytePropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadByte(AOperand, 0); }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  virtual uint8_t GetValue() const { return FValue; }
  void SetValue(uint8_t AValue) { FValue = AValue; }

protected:
  uint8_t FValue = 0;
};

// 2 bytes, signed; written as the low 16 bits of the value.
class TdxDocCommandShortPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadInt16(AOperand, 0); }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  int32_t GetValue() const { return FValue; }
  void SetValue(int32_t AValue) { FValue = AValue; }

protected:
  int32_t FValue = 0;
};

// A length in twips, written at most 31680 (the format's limit).
class TdxDocCommandXASPropertyValueBase : public TdxDocCommandShortPropertyValueBase {
public:
  static constexpr int32_t MaxXAS = 31680;
  void Write(TdxDocBinaryWriter& AWriter) const override;
};

class TdxDocCommandIntPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FValue = DocReadInt32(AOperand, 0); }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  int32_t GetValue() const { return FValue; }
  void SetValue(int32_t AValue) { FValue = AValue; }

protected:
  int32_t FValue = 0;
};

class TdxDocCommandColorBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override {
    FColorReference = TdxDocColorReference::FromByteArray(AOperand, 0);
  }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxAlphaColor GetColor() const { return FColorReference.GetColor(); }
  void SetColor(TdxAlphaColor AValue) { FColorReference.SetColor(AValue); }

protected:
  TdxDocColorReference FColorReference;
};

// A colour index of the ico table; never written (the writer uses the colour forms).
class TdxDocCommandIcoPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FColor = TdxDocConstants::ColorOfIco(DocReadByte(AOperand, 0)); }
  void Write(TdxDocBinaryWriter&) const override {}
  TdxAlphaColor GetColor() const { return FColor; }

protected:
  TdxAlphaColor FColor = TdxDocConstants::EmptyColor;
};

// The 10-byte shading of a variable-size opcode.
class TdxDocCommandShadingPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override {
    FShadingDescriptor = TdxDocShadingDescriptor::FromByteArray(AOperand);
  }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxDocShadingDescriptor& ShadingDescriptor() { return FShadingDescriptor; }
  const TdxDocShadingDescriptor& ShadingDescriptor() const { return FShadingDescriptor; }

protected:
  TdxDocShadingDescriptor FShadingDescriptor;
};

class TdxDocCommandShading80PropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override {
    FShadingDescriptor = TdxDocShadingDescriptor80::FromByteArray(AOperand);
  }
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxDocShadingDescriptor80& ShadingDescriptor() { return FShadingDescriptor; }

protected:
  TdxDocShadingDescriptor80 FShadingDescriptor;
};

// The 3-byte width of table modifiers: a unit type code and a signed 16-bit value.
class TdxWidthUnitOperand {
public:
  static constexpr size_t Size = 3;
  static TdxWidthUnitOperand FromByteArray(std::span<const uint8_t> AData, size_t AStartIndex);
  // A negative value raised to 0.
  static TdxWidthUnitOperand NonNegativeFromByteArray(std::span<const uint8_t> AData, size_t AStartIndex);
  std::array<uint8_t, Size> GetBytes() const;
  void ConvertFromWidthUnitInfo(const TdxWidthUnitInfo& AInfo, const IdxDocumentModelUnitConverter& AUnitConverter);

  TdxWidthUnitType FType = TdxWidthUnitType::Nil;
  int32_t FValue = 0;
};

// Width operands: a ModelUnits value is converted from twips before the leaf applies it.
class TdxDocCommandWidthUnitPropertyValueBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override { FWidthUnit = TdxWidthUnitOperand::FromByteArray(AOperand, 0); }
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  TdxWidthUnitOperand& WidthUnit() { return FWidthUnit; }

protected:
  virtual void ApplyWidthOperand(TdxDocPropertyContainer& AContainer) = 0;
  TdxWidthUnitOperand FWidthUnit;
};

// ---- info records ----

// What character modifiers set: the DOC character record, its use mask, the
// picture-bullet flags and the special-character flags.
class TdxCharacterInfo {
public:
  static std::unique_ptr<TdxCharacterInfo> CreateDefault(const TdxDocumentModel& ADocumentModel);

  TdxDocCharacterFormattingInfo FFormattingInfo = TdxDocCharacterFormattingInfo::CreateDefault();
  TdxCharacterFormattingOptions FFormattingOptions;
  struct TPictureBulletInformation {
    int32_t FPictureCharacterPosition = 0;
    bool FPictureBullet = false;
    bool FSuppressBulletResize = false;
    bool FDefaultPicture = false;
    uint16_t FFlags = 0;
  } FPictureBulletInformation;
  bool FSpecial = false;
  bool FBinaryData = false;
  bool FEmbeddedObject = false;
  bool FOle2Object = false;
  char16_t FSymbol = 0;
  int16_t FSpecialCharactersFontFamilyNameIndex = 0;
};

class TdxParagraphInfo {
public:
  static std::unique_ptr<TdxParagraphInfo> CreateDefault(const TdxDocumentModel& ADocumentModel);
  int32_t GetTableDepth() const { return FInTable ? std::max(1, FTableDepth) : FTableDepth; }
  void SetFormattingInfo(const TdxParagraphFormattingInfo& AValue) { FFormattingInfo.CopyFrom(AValue); }

  TdxParagraphFormattingInfo FFormattingInfo;
  TdxParagraphFormattingOptions FFormattingOptions;
  TdxTabFormattingInfo FTabInfo;
  int32_t FParagraphStyleIndex = 0;
  uint8_t FListLevel = 0;
  int32_t FListInfoIndex = -1;
  bool FInTable = false;
  bool FInnerTableCell = false;
  bool FNestedTableTrailer = false;
  bool FTableTrailer = false;
  int32_t FTableDepth = 0;
};

class TdxFrameInfo {
public:
  static std::unique_ptr<TdxFrameInfo> CreateDefault(const TdxDocumentModel& ADocumentModel);

  TdxParagraphFrameFormattingInfo FFormattingInfo;
  TdxParagraphFrameFormattingOptions FFormattingOptions;
};

// The section's records as copies of the document's default items; the footnote and
// endnote settings as the cache's default footnote and endnote records.
class TdxSectionInfo {
public:
  static std::unique_ptr<TdxSectionInfo> CreateDefault(const TdxDocumentModel& ADocumentModel);

  TdxColumnsInfo FColumnsInfo;
  TdxMarginsInfo FMarginsInfo;
  TdxPageInfo FPageInfo;
  TdxGeneralSectionInfo FGeneralSectionInfo;
  TdxPageNumberingInfo FPageNumberingInfo;
  TdxLineNumberingInfo FLineNumberingInfo;
  TdxFootNoteInfo FFootNote;
  TdxFootNoteInfo FEndNote;
  // The grid kind: a line pitch lays the text on lines only with a grid set.
  bool FLineGrid = false;
};

class TdxDocTableInfo {
public:
  explicit TdxDocTableInfo(TdxCustomPieceTable* APieceTable);
  ~TdxDocTableInfo();
  const TdxTableDefinitionOperand& GetTableDefinition() const { return *FTableDefinition; }
  void SetTableDefinition(const TdxTableDefinitionOperand& AValue);

  int32_t FTableStyleIndex = -1;
  std::unique_ptr<TdxTableDefinitionOperand> FTableDefinition;
  std::unique_ptr<TdxTableProperties> FTableProperties;
};

struct TdxVerticalMergeInfo {
  uint8_t FCellIndex = 0;
  TdxMergingState FMergingState = TdxMergingState::None;
};
struct TdxHorizontalMergeInfo {
  uint8_t FFirstCellIndex = 0;
  uint8_t FLastCellIndex = 0;
  bool FSplit = false;
};

// What one row's modifiers collect, in file order; the table reconstruction applies
// the lists cell by cell.
class TdxTableRowInfo {
public:
  explicit TdxTableRowInfo(TdxCustomPieceTable* APieceTable);
  ~TdxTableRowInfo();
  const TLP* GetTableAutoformatLookSpecifier() const { return FTableAutoformatLookSpecifier.get(); }
  void SetTableAutoformatLookSpecifier(const TLP& AValue);

  bool FWidthBeforeAssign = false;
  int32_t FRowLeft = 0;
  bool FRowLeftAssigned = false;
  int32_t FRowLeftOffset = 0;
  bool FRowLeftOffsetAssigned = false;
  std::vector<TdxHorizontalMergeInfo> FHorizontalMerging;
  std::vector<TdxVerticalMergeInfo> FVerticalMerging;
  std::vector<std::unique_ptr<TdxTableCellWidthOperand>> FPreferredCellWidths;
  std::vector<std::unique_ptr<TdxColumnWidthOperand>> FColumnWidthActions;
  std::vector<std::unique_ptr<TdxInsertOperand>> FInsertActions;
  std::vector<std::unique_ptr<TdxCellSpacingOperand>> FCellMarginActions;
  std::vector<std::unique_ptr<TdxTableBordersOverrideOperand>> FOverrideCellBordersActions;
  std::vector<std::unique_ptr<TdxCellRangeVerticalAlignmentOperand>> FCellRangeVerticalAlignmentActions;
  std::vector<std::unique_ptr<TdxCellHideMarkOperand>> FCellHideMarkActions;
  std::vector<TdxDocTableBorderColorReference> FTopBorders;
  std::vector<TdxDocTableBorderColorReference> FLeftBorders;
  std::vector<TdxDocTableBorderColorReference> FRightBorders;
  std::vector<TdxDocTableBorderColorReference> FBottomBorders;
  std::vector<TdxAlphaColor> FCellShading1;
  std::vector<TdxAlphaColor> FCellShading2;
  std::vector<TdxAlphaColor> FCellShading3;
  std::vector<TdxAlphaColor> FDefaultCellsShading;
  std::unique_ptr<TdxTableRowProperties> FTableRowProperties;

private:
  std::unique_ptr<TLP> FTableAutoformatLookSpecifier;
};

class TdxTableCellInfo {
public:
  TdxTableCellInfo(TdxCustomPieceTable* APieceTable, IdxCellPropertiesOwner& AOwner);

  std::unique_ptr<TdxTableCellProperties> FTableCellProperties;
  std::vector<TdxAlphaColor> FCellColors;
};

// ---- container and factory ----

class TdxDocCommandFactoryBase;

// The records commands write into; each is made when a command needs it and owned here.
class TdxDocPropertyContainer {
public:
  TdxDocPropertyContainer(TdxDocCommandFactoryBase& AFactory, const IdxDocumentModelUnitConverter& AUnitConverter);
  ~TdxDocPropertyContainer();

  // Adds the records the change actions need; existing ones keep their values.
  void Update(const TdxChangeActionTypes& AChangeActions);
  bool IsEmpty() const;

  TdxDocCommandFactoryBase& Factory() const { return *FFactory; }
  const IdxDocumentModelUnitConverter& UnitConverter() const { return *FUnitConverter; }
  // A record a command asks for after Update made it; made on demand otherwise.
  TdxCharacterInfo& CharacterInfo();
  TdxParagraphInfo& ParagraphInfo();
  TdxFrameInfo& FrameInfo();
  TdxSectionInfo& SectionInfo();
  TdxDocTableInfo& TableInfo();
  TdxTableRowInfo& TableRowInfo();
  TdxTableCellInfo& TableCellInfo();

  bool FIsDeleted = false;
  int16_t FFontFamilyNameIndex = 0;
  int32_t FDataStreamOffset = 0;
  std::unique_ptr<TdxCharacterInfo> FCharacterInfo;
  std::unique_ptr<TdxParagraphInfo> FParagraphInfo;
  std::unique_ptr<TdxFrameInfo> FFrameInfo;
  std::unique_ptr<TdxSectionInfo> FSectionInfo;
  std::unique_ptr<TdxDocTableInfo> FTableInfo;
  std::unique_ptr<TdxTableRowInfo> FTableRowInfo;
  std::unique_ptr<TdxTableCellInfo> FTableCellInfo;
  uint8_t FFieldProperties = 0;
  // Set while modifiers read from the data stream execute: a list there does not
  // follow further data-stream modifiers, so a list naming itself cannot recurse.
  bool FInDataStreamList = false;

private:
  TdxDocCommandFactoryBase* FFactory;
  const IdxDocumentModelUnitConverter* FUnitConverter;
};

// One registered opcode and how to make its command.
struct TdxDocCommandRegistration {
  uint16_t Opcode;
  std::unique_ptr<TdxDocCommand> (*Create)();
};

template <class T>
std::unique_ptr<TdxDocCommand> CreateDocCommand() {
  return std::make_unique<T>();
}
template <class... T>
constexpr std::array<TdxDocCommandRegistration, sizeof...(T)> DocCommandRegistrations() {
  return {TdxDocCommandRegistration{T::Opcode, &CreateDocCommand<T>}...};
}

// The families' registration tables; the registry is their union.
std::span<const TdxDocCommandRegistration> DocCharacterCommands();
std::span<const TdxDocCommandRegistration> DocParagraphCommands();
std::span<const TdxDocCommandRegistration> DocTableCommands();
std::span<const TdxDocCommandRegistration> DocSectionCommands();

class TdxDocCommandFactoryBase {
public:
  explicit TdxDocCommandFactoryBase(TdxDocumentModel& AModel) : FModel(&AModel) {}
  virtual ~TdxDocCommandFactoryBase() = default;

  virtual std::unique_ptr<TdxDocCommand> CreateCommand(uint16_t AOpcode) const = 0;
  virtual void UpdatePropertyContainer(TdxDocPropertyContainer& AContainer,
                                       const TdxChangeActionTypes& AChangeActions) const = 0;
  std::unique_ptr<TdxDocPropertyContainer> CreatePropertyContainer(const TdxChangeActionTypes& AChangeActions);

  TdxDocumentModel& Model() const { return *FModel; }
  // The file's FIB version number; shading lists apply only up to 217.
  int32_t FVersion = 0;

private:
  TdxDocumentModel* FModel;
};

class TdxDocCommandFactory : public TdxDocCommandFactoryBase {
public:
  using TdxDocCommandFactoryBase::TdxDocCommandFactoryBase;

  // A new empty command for an unregistered opcode.
  std::unique_ptr<TdxDocCommand> CreateCommand(uint16_t AOpcode) const override;
  void UpdatePropertyContainer(TdxDocPropertyContainer& AContainer,
                               const TdxChangeActionTypes& AChangeActions) const override;
  // Opcode 0 (the empty command) and every family's opcodes, in registration order.
  static std::span<const TdxDocCommandRegistration> Registrations();
  static bool IsRegistered(uint16_t AOpcode);
};

// ---- parsing and writing ----

class TdxDocCommandHelper {
public:
  // The commands of a grpprl in file order, each given its operand.
  static TdxDocCommands CreateDocCommands(std::span<const uint8_t> AGrpprl, const TdxDocCommandFactoryBase& AFactory);
  // A new container for the commands' change actions, with every command executed.
  static std::unique_ptr<TdxDocPropertyContainer> Traverse(std::span<const uint8_t> AGrpprl,
                                                           TdxDocCommandFactoryBase& AFactory,
                                                           TdxDocBinaryReader* ADataStreamReader);
  // The same into an existing container.
  static void Traverse(std::span<const uint8_t> AGrpprl, TdxDocPropertyContainer& AContainer,
                       TdxDocBinaryReader* ADataStreamReader);
  // Opcode, a size byte when the operand size is variable, the operand.
  static std::vector<uint8_t> CreateSinglePropertyModifier(uint16_t AOpcode, std::span<const uint8_t> AOperand);
  static bool HasVariableSize(uint16_t AOpcode) { return (AOpcode >> 13) == 6; }
  // The size of the whole modifiers from the start of AGrpprl that fit in AMaxSize
  // bytes: a modifier that would cross the limit ends the run.
  static size_t FittingModifiersSize(std::span<const uint8_t> AGrpprl, size_t AMaxSize);
  static TdxChangeActionTypes GetChangeActions(const TdxDocCommands& ACommands);
  static void Execute(const TdxDocCommands& ACommands, TdxDocPropertyContainer& AContainer,
                      TdxDocBinaryReader* ADataStreamReader);
};
