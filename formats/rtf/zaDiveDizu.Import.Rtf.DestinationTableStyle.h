#pragma once

// A "ts" group of the style sheet: a table style, or one conditional part of a table
// style defined by an earlier group with the same number.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

class TdxDestinationTableStyle : public TdxRtfStyleDestinationBase {
public:
  // Clears the use flags of the position's character formatting, so a conditional
  // part takes exactly the character keywords of its group.
  TdxDestinationTableStyle(TdxRtfImporter& AImporter, int32_t ARtfStyleIndex);

  // A group nested in a table style group contributes nothing.
  TdxRtfDestinationPtr CreateClone() override;
  void BeforePopRtfState() override;

  TzaDiveDizuConditionalTableStyleFormattingType ConditionalType() const { return FConditionalTableStyleFormattingType; }
  void SetConditionalType(TzaDiveDizuConditionalTableStyleFormattingType AValue) {
    FConditionalTableStyleFormattingType = AValue;
  }

  static void TableStyleKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static const TdxKeywordTranslatorTable& TableStyleKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &TableStyleKeywordHT(); }

private:
  void FinishWholeTable(const TdxString& AName);
  void FinishConditionalPart(const TdxString& AName);

  TzaDiveDizuConditionalTableStyleFormattingType FConditionalTableStyleFormattingType =
      TzaDiveDizuConditionalTableStyleFormattingType::WholeTable;
  int32_t FRtfStyleIndex;
};
