#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.CharacterDecoding.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

// An entry's "falt" group: the name of a font that may stand in for it.
class TdxFontAlternateNameDestination : public TdxStringValueDestinationT<TdxFontAlternateNameDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

// An entry's "panose" group: the ten PANOSE bytes in hexadecimal digits.
class TdxFontPanoseDestination : public TdxStringValueDestinationT<TdxFontPanoseDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

// The "fonttbl" group: one entry per ";", in groups or not.
class TdxFontTableDestination : public TzaDiveDizuRtfDestinationBase {
public:
  explicit TdxFontTableDestination(TdxRtfImporter& AImporter, bool ANestedState = false);
  TdxRtfDestinationPtr CreateClone() override;
  // A nested group that read something but had no ";" adds its entry.
  void BeforePopRtfState() override;
  // Applies the default font ("deff") and the default code page.
  void AfterPopRtfState() override;
  // An entry's alternative name or PANOSE number.
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  static void FontTableKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  bool ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter) override;
  void ProcessCharCore(char16_t AChar) override;
  bool ProcessLiteralCharCore(char AChar) override;

private:
  void AddFontInfo();

  TdxRtfFontInfo FFontInfo;
  bool FEmptyFontInfo = true;
  bool FNestedState;
};
