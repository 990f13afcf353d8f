#pragma once

// The "defchp" and "defpap" groups: the document's default character and paragraph
// properties. Their text is ignored; nested groups are skipped.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"

class TdxRtfDefaultPropertiesDestinationBase : public TdxDestinationPieceTable {
public:
  explicit TdxRtfDefaultPropertiesDestinationBase(TdxRtfImporter& AImporter)
      : TdxDestinationPieceTable(AImporter, nullptr) {}
  TdxRtfDestinationPtr CreateClone() override;

protected:
  void ProcessCharCore(char16_t) override {}
  void ProcessTextCore(std::u16string_view) override {}
};

class TdxDefaultCharacterPropertiesDestination : public TdxRtfDefaultPropertiesDestinationBase {
public:
  // The size starts at 10 pt: a group without "fs" sets that.
  explicit TdxDefaultCharacterPropertiesDestination(TdxRtfImporter& AImporter);
  // The values that differ from the current defaults become the defaults.
  void BeforePopRtfState() override;

  static void DefaultCharacterPropertiesKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                       bool AHasParameter);

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
};

class TdxDefaultParagraphPropertiesDestination : public TdxRtfDefaultPropertiesDestinationBase {
public:
  using TdxRtfDefaultPropertiesDestinationBase::TdxRtfDefaultPropertiesDestinationBase;
  void BeforePopRtfState() override;

  static void DefaultParagraphPropertiesKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                       bool AHasParameter);

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
};
