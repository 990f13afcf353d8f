#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "model/zaDiveDizu.DocumentModel.Styles.Core.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The style sheet of a DOC file (STSH): its header and one style description per
// slot, read and written by the same classes.

class TdxStyleSheetInformation {
public:
  static constexpr int16_t PostExtensionBaseSize = 18;

  static TdxStyleSheetInformation FromStream(const TdxBinaryReader& AReader, int64_t AOffset);
  // The header the writer starts from: 15 fixed-index styles.
  static TdxStyleSheetInformation CreateDefault();
  void Read(const TdxBinaryReader& AReader);
  // The header with its 91 latent-style records, 386 bytes.
  void Write(const TdxBinaryWriter& AWriter) const;

  bool ContainsStdfPost2000() const { return FBaseStyleDescriptionSize == PostExtensionBaseSize; }
  bool IsBuiltInStyleNamesStored() const { return (FFlags & 1) != 0; }

  int16_t FStylesCount = 0;
  int16_t FBaseStyleDescriptionSize = PostExtensionBaseSize;
  int16_t FFlags = 1;
  int16_t FMaxStyleIdentifier = 91;
  int16_t FFixedIndexStylesCount = 0;
  int16_t FBuiltInStyleNamesVersion = 0;
  int16_t FDefaultASCIIFont = 0;
  int16_t FDefaultEastAsianFont = 0;
  int16_t FDefaultOthersFont = 0;
};

// One style description (STD). Each kind stores its own property groups (UPX).
class TdxStyleDescriptionBase {
public:
  static constexpr int32_t EmptyStyleIndex = 4095;
  static constexpr int32_t UserStyleIdentifier = 4094;

  virtual ~TdxStyleDescriptionBase() = default;

  void Read(const TdxBinaryReader& AReader, int16_t ABaseSize, bool AIsExtended);
  // Writes cbStd, the description, and back-patches cbStd and bchUpe.
  void Write(const TdxBinaryWriter& AWriter, bool AIsExtended) const;

  TdxStyleType FStyleType = TdxStyleType::ParagraphStyle;
  int16_t FUpxCount = 0;
  int16_t FBaseSize = TdxStyleSheetInformation::PostExtensionBaseSize;
  int16_t FStyleIdentifier = UserStyleIdentifier;
  bool FHidden = false;
  bool FQFormat = false;
  int32_t FStyleIndex = 0;
  int16_t FPriority = 0;
  int16_t FBaseStyleIndex = EmptyStyleIndex;
  int16_t FNextStyleIndex = 0;
  int16_t FLinkedStyleIndex = 0;
  std::u16string FStyleName;

protected:
  TdxStyleDescriptionBase(TdxStyleType AStyleType, int16_t AUpxCount) : FStyleType(AStyleType), FUpxCount(AUpxCount) {}

  virtual void ReadUPX(const TdxBinaryReader& AReader) = 0;
  virtual void WriteUPX(const TdxBinaryWriter& AWriter) const = 0;
  // The paragraph group: cbUPX, the istd, then cbUPX - 2 bytes of grpprl.
  virtual std::vector<uint8_t> ReadParagraphUPX(const TdxBinaryReader& AReader);
  void WriteParagraphUPX(const TdxBinaryWriter& AWriter, const std::vector<uint8_t>& AGrpprl) const;
  // A character or table group: cbUPX and the bytes.
  std::vector<uint8_t> ReadGroupUPX(const TdxBinaryReader& AReader);
  void WriteGroupUPX(const TdxBinaryWriter& AWriter, const std::vector<uint8_t>& AGrpprl) const;

  // Where the description starts, while it is read or written.
  mutable int64_t FStart = 0;

private:
  void ReadName(const TdxBinaryReader& AReader);
  void Pad(const TdxBinaryReader& AReader) const;
  void Pad(const TdxBinaryWriter& AWriter) const;
};

class TdxParagraphStyleDescription : public TdxStyleDescriptionBase {
public:
  TdxParagraphStyleDescription() : TdxStyleDescriptionBase(TdxStyleType::ParagraphStyle, 2) {}
  std::vector<uint8_t> FParagraphUPX;
  std::vector<uint8_t> FCharacterUPX;

protected:
  void ReadUPX(const TdxBinaryReader& AReader) override;
  void WriteUPX(const TdxBinaryWriter& AWriter) const override;
};

class TdxCharacterStyleDescription : public TdxStyleDescriptionBase {
public:
  TdxCharacterStyleDescription() : TdxStyleDescriptionBase(TdxStyleType::CharacterStyle, 1) {}
  std::vector<uint8_t> FCharacterUPX;

protected:
  void ReadUPX(const TdxBinaryReader& AReader) override;
  void WriteUPX(const TdxBinaryWriter& AWriter) const override;
};

class TdxTableStyleDescription : public TdxStyleDescriptionBase {
public:
  TdxTableStyleDescription() : TdxStyleDescriptionBase(TdxStyleType::TableStyle, 3) {}
  std::vector<uint8_t> FTableUPX;
  std::vector<uint8_t> FParagraphUPX;
  std::vector<uint8_t> FCharacterUPX;

protected:
  void ReadUPX(const TdxBinaryReader& AReader) override;
  void WriteUPX(const TdxBinaryWriter& AWriter) const override;
};

class TdxListStyleDescription : public TdxStyleDescriptionBase {
public:
  static constexpr uint16_t ListFormatIndexOpcode = 0x460B;

  TdxListStyleDescription() : TdxStyleDescriptionBase(TdxStyleType::NumberingListStyle, 1) {}
  // A description whose paragraph group names the list instance ANumberingListIndex + 1.
  static std::unique_ptr<TdxListStyleDescription> Create(int32_t ANumberingListIndex);

  std::vector<uint8_t> FParagraphUPX;
  // The istd stored in the paragraph group.
  int32_t FParagraphGroupStyleIndex = 0;

protected:
  std::vector<uint8_t> ReadParagraphUPX(const TdxBinaryReader& AReader) override;
  void ReadUPX(const TdxBinaryReader& AReader) override;
  void WriteUPX(const TdxBinaryWriter& AWriter) const override;
};

class TdxStyleDescriptionFactory {
public:
  // Raises "Invalid Doc file" for a kind outside 0..3.
  static std::unique_ptr<TdxStyleDescriptionBase> CreateStyleDescription(int32_t AStyleKind);
};

// Orders a base before the styles derived from it; 0 when unrelated or either is nil.
class TdxStyleDescriptionTopologicalComparer {
public:
  static int32_t Compare(const TdxStyleDescriptionBase* ALeft, const TdxStyleDescriptionBase* ARight);
};

class TdxDocStyleSheet {
public:
  static std::unique_ptr<TdxDocStyleSheet> FromStream(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  static std::unique_ptr<TdxDocStyleSheet> CreateDefault();
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  void Write(const TdxBinaryWriter& AWriter) const;

  TdxStyleSheetInformation& StyleSheetInformation() { return FStyleSheetInformation; }
  const TdxStyleSheetInformation& StyleSheetInformation() const { return FStyleSheetInformation; }
  // In istd order; an empty slot is nil.
  std::vector<std::unique_ptr<TdxStyleDescriptionBase>>& Styles() { return FStyles; }
  const std::vector<std::unique_ptr<TdxStyleDescriptionBase>>& Styles() const { return FStyles; }

  // The descriptions in an order where each base precedes its derived styles: Kahn's
  // algorithm over the base relation, roots and releases in slot order. Styles caught
  // in a cycle are left out; when nothing can be ordered the slot order is kept.
  std::vector<const TdxStyleDescriptionBase*> GetTopologicalOrder() const;

private:
  TdxStyleSheetInformation FStyleSheetInformation;
  std::vector<std::unique_ptr<TdxStyleDescriptionBase>> FStyles;
};

class TdxDocumentModel;
class TdxDocCommandFactoryBase;
class TdxDocPropertyContainer;
class TdxCharacterFormattingInfo;
class TdxDocCharacterFormattingInfo;
class TdxParagraphStyle;
class TdxParagraphPropertiesBasedStyle;
class TdxCharacterStyle;
class TdxCharacterProperties;
class TdxTabProperties;
class TdxTableStyle;
class TdxStyleCollectionBase;

// What the style and list import need from the reader: the command factory for the
// property groups and the font table, by index (none: font names stay as parsed).
struct TdxDocImportContext {
  TdxDocCommandFactoryBase& Factory;
  std::function<std::u16string(int32_t)> FontName;
};

// Turns a read style sheet into the model's styles and answers the reader's style
// lookups while runs and paragraphs are built.
class TdxDocStylesImportHelper {
public:
  TdxDocStylesImportHelper(TdxDocumentModel& AModel, TdxDocImportContext AContext, const TdxDocStyleSheet& AStyleSheet);
  ~TdxDocStylesImportHelper();

  void SetDocunentDefaults();
  void InitializeStyles();

  // The model index of the style the istd names, never below 0.
  int32_t GetStyleIndex(int32_t ADocStyleIndex, TdxStyleType AStyleType) const;
  // The numbering-list style the istd names, or -1.
  int32_t GetNumberingStyleIndex(int32_t ADocStyleIndex) const;
  // The run's character style formatting merged with its own DOC formatting.
  std::unique_ptr<TdxCharacterFormattingInfo> GetCharacterFormattingInfo(
      const TdxDocCharacterFormattingInfo& ADocCharacterFormattingInfo) const;

  bool IsContainsParagraphFrame() const { return FIsContainsParagraphFrame; }
  const std::u16string& DefaultStyleName() const { return FDefaultStyleName; }

private:
  int32_t GetStyleIndexCore(int32_t ADocStyleIndex, TdxStyleType AStyleType) const;
  TdxStyleCollectionBase* GetCollection(TdxStyleType AStyleType) const;
  const std::u16string* MappedName(int32_t ADocStyleIndex) const;
  void RegisterStyle(const TdxStyleDescriptionBase& ADescription);
  void RegisterNumberingListStyle(const TdxListStyleDescription& ADescription);
  TdxStyleBase& FindOrCreateStyle(const TdxStyleDescriptionBase& ADescription);
  std::unique_ptr<TdxDocPropertyContainer> Parse(const std::vector<uint8_t>& AFirst,
                                                 std::initializer_list<const std::vector<uint8_t>*> AMore) const;
  void ResolveFontName(TdxDocPropertyContainer& AContainer) const;
  const TdxCharacterFormattingInfo& BaseCharacterFormatting(const TdxStyleDescriptionBase& ADescription) const;
  void SetCharacterProperties(TdxCharacterProperties& ATarget, TdxDocPropertyContainer& AContainer,
                              const TdxStyleDescriptionBase& ADescription) const;
  void SetParagraphProperties(TdxParagraphPropertiesBasedStyle& AStyle, TdxTabProperties& ATabs,
                              TdxDocPropertyContainer& AContainer) const;
  void SetParagraphStyleProperties(TdxParagraphStyle& AStyle, const TdxParagraphStyleDescription& ADescription);
  void SetCharacterStyleProperties(TdxCharacterStyle& AStyle, const TdxCharacterStyleDescription& ADescription);
  void SetTableStyleProperties(TdxTableStyle& AStyle, const TdxTableStyleDescription& ADescription);
  void SetDefaultFontSize();
  void SetNextStyles();
  void LinkStyles();

  TdxDocumentModel* FModel;
  TdxDocImportContext FContext;
  const TdxDocStyleSheet* FStyleSheet;
  std::unordered_map<int32_t, std::u16string> FStyleMapping;
  std::u16string FDefaultStyleName;
  bool FIsContainsParagraphFrame = false;
  // The containers parsed for styles live as long as the helper.
  std::vector<std::unique_ptr<TdxDocPropertyContainer>> FContainers;
};
