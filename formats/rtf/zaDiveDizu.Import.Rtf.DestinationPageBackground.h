/*
 * Declares the destination for a background group: control characters are swallowed by an empty
 * override, the default keyword is turned down, and the work is done as a nested group finishes,
 * while that group's destination is still at hand.
 */
#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

// A "background" group: the fill colour of its shape becomes the page colour.
class TdxPageBackgroundDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }

  static void BackgroundKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  void ProcessControlCharCore(char16_t) override {}
  void BeforeNestedGroupFinishedCore(TzaDiveDizuRtfDestinationBase* ADestination) override;
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
};
