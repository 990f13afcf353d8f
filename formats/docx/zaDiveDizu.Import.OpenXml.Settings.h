#pragma once

// The settings part (w:settings: hyphenation, tab width, odd and even headers, the
// background shape, protection, document variables, the mapping of the theme's colours) and the web settings part (the
// body margins of w:divs). Everything else in these parts is skipped.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TdxDocumentSettingsDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// Every on/off setting without "val" is on, as every on/off element of the format.
class TdxDocumentSettingsAutoHyphenationDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// Twips; a value below 1 keeps the model's width.
class TdxDocumentSettingsDefaultTabStopDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxDocumentSettingsDifferentOddAndEvenPagesDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:gutterAtTop: the sections keep their gutter above the text.
class TdxDocumentSettingsGutterAtTopDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:clrSchemeMapping: which theme colours the text and background colour names stand for.
class TdxColorSchemeMappingDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxDisplayBackgroundShapeDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:documentProtection: the values are stored; checking a password is the model's work.
// Bad Base64 in "hash" or "salt" ends the import with the decoder's error.
class TdxDocumentProtectionDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  void ReadProtection(TdxXmlReader& AReader);
};

// w:docVars
class TdxDocumentVariablesDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:docVar: a variable with a name and a value, the value in the XML name escaping.
class TdxOpenXmlDocumentVariableDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

  // "_xHHHH_" stands for the character of that code.
  static std::u16string DecodeXmlName(std::u16string_view AValue);
};

// w:webSettings
class TdxDocumentWebSettingsDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:divs
class TdxDivsDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:div: the body div's margins become the web margins; nested div lists are skipped.
class TdxDivDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  // The top destination as a div reader.
  static TdxDivDestination& GetThis(TdxWordProcessingMLBaseImporter& AImporter);

  void SetIsBodyDiv(int32_t AValue) { FIsBodyDiv = AValue != 0; }
  void SetLeftMargin(int32_t AValue) { FLeftMargin = AValue; }
  void SetRightMargin(int32_t AValue) { FRightMargin = AValue; }
  void SetTopMargin(int32_t AValue) { FTopMargin = AValue; }
  void SetBottomMargin(int32_t AValue) { FBottomMargin = AValue; }

private:
  bool FIsBodyDiv = false;
  int32_t FLeftMargin = 0;
  int32_t FRightMargin = 0;
  int32_t FTopMargin = 0;
  int32_t FBottomMargin = 0;
};

// One integer of a w:div; a value that is no integer is ignored.
class TdxPropertyDestination : public TdxLeafElementDestination {
public:
  TdxPropertyDestination(TdxWordProcessingMLBaseImporter& AImporter, std::function<void(int32_t)> ASetter)
      : TdxLeafElementDestination(AImporter), FSetter(std::move(ASetter)) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  std::function<void(int32_t)> FSetter;
};
