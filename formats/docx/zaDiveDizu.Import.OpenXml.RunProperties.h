#pragma once

// w:rPr: run properties into a character formatting. One leaf destination per child
// element writes one property; the same table serves text runs, paragraph marks, styles
// and numbering levels, which differ in the formatting filled and where w:rStyle goes.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"

#include <string>

class IdxCharacterProperties;
class TdxCharacterFormattingBase;

class TdxRunPropertiesBaseDestination : public TdxElementDestination {
public:
  TdxRunPropertiesBaseDestination(TdxWordProcessingMLBaseImporter& AImporter, IdxCharacterProperties& AProperties)
      : TdxElementDestination(AImporter), FCharacterProperties(&AProperties) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // The formatting of the run properties destination on top of the stack.
  static IdxCharacterProperties& GetCharacterProperties(TdxWordProcessingMLBaseImporter& AImporter);
  // The base table: every run-property element this reader knows.
  static TdxElementHandlerTable CreateElementHandlerTable();

private:
  IdxCharacterProperties* FCharacterProperties;
};

// The run properties of a text run, over the input position's formatting (a working
// copy outside the model, so its changes need no update bracket).
class TdxRunPropertiesDestination : public TdxRunPropertiesBaseDestination {
public:
  TdxRunPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxCharacterFormattingBase& AFormatting);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

class TdxCharacterFormattingLeafElementDestination : public TdxLeafElementDestination {
public:
  TdxCharacterFormattingLeafElementDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                               IdxCharacterProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FCharacterProperties(&AProperties) {}

protected:
  IdxCharacterProperties& CharacterProperties() const { return *FCharacterProperties; }
  // The W attribute "val" as on/off, true when absent.
  bool Value(TdxXmlReader& AReader) const;

private:
  IdxCharacterProperties* FCharacterProperties;
};

// b, i, caps, vanish, noProof: an on/off "val" into one setter.
template <void (IdxCharacterProperties::*Setter)(bool)>
class TdxOnOffCharacterDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override { (CharacterProperties().*Setter)(Value(AReader)); }
};

class TdxUnderlineDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  void ImportUnderlineType(TdxXmlReader& AReader);
  void ImportUnderlineColor(TdxXmlReader& AReader);
};

// strike and dstrike: the strikeout type while "val" is on, none otherwise.
template <auto Type>
class TdxStrikeThroughDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxForeColorDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxBackColorDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxShadingDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxFontSizeDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:spacing: the letter spacing in twips, clamped to the model's range.
class TdxCharacterSpacingDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxFontScriptDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxFontNameDestination : public TdxCharacterFormattingLeafElementDestination {
public:
  using TdxCharacterFormattingLeafElementDestination::TdxCharacterFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  // The ascii font, else the hAnsi one; false when both are empty.
  virtual bool ReadFontName(TdxXmlReader& AReader, std::string& AFontName);
};

// Document defaults always name a font: the control's default one when the file names none.
class TdxDefaultFontNameDestination : public TdxFontNameDestination {
public:
  using TdxFontNameDestination::TdxFontNameDestination;

protected:
  bool ReadFontName(TdxXmlReader& AReader, std::string& AFontName) override;
};

class TdxRunStyleReferenceBaseDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  virtual void AssignCharacterStyleIndex(int32_t AIndex) = 0;
  int32_t LookupStyleIndex(std::string_view AValue) const;
};

class TdxRunStyleReferenceDestination : public TdxRunStyleReferenceBaseDestination {
public:
  using TdxRunStyleReferenceBaseDestination::TdxRunStyleReferenceBaseDestination;

protected:
  void AssignCharacterStyleIndex(int32_t AIndex) override;
};
