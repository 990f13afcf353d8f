#pragma once

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

#include <array>

// The "colortbl" group: each ";" ends one colour.
class TdxColorTableDestination : public TzaDiveDizuRtfDestinationBase {
public:
  // Entries without colour words take these by their position; 0 and 17 are empty.
  static const std::array<TdxAlphaColor, 18> FDefaultMSWordColor;

  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;
  TdxRtfDestinationPtr CreateClone() override;

  static void ColorTableKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  bool ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter) override;
  void ProcessCharCore(char16_t AChar) override;

private:
  int32_t R = 0;
  int32_t G = 0;
  int32_t B = 0;
  bool FWasColor = false;
};
