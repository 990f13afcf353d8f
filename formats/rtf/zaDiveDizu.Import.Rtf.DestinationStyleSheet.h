#pragma once

// The "stylesheet" group: paragraph styles (its plain nested groups), character
// styles ("cs") and the style links and next styles the body applies once the whole
// group has been read. Table styles ("ts") live in DestinationTableStyle.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"

#include <cstdint>

class TdxParagraphStyle;

// What every style group shares: its name, collected from its characters, and its
// "sqformat" flag. No text reaches the document. A literal ";" ends the name and is
// dropped; an escaped one is part of the name.
class TdxRtfStyleDestinationBase : public TdxDestinationPieceTable {
public:
  explicit TdxRtfStyleDestinationBase(TdxRtfImporter& AImporter, TdxString AStyleName = {});

  const TdxString& StyleName() const { return FStyleName; }
  bool QFormat() const { return FQFormat; }
  void SetQFormat() { FQFormat = true; }

  // The first comma-separated piece that is not blank, trimmed; empty when none.
  static TdxString GetPrimaryStyleName(const TdxString& AName);
  static TdxString Trim(const TdxString& AText);

  // "sqformat" of whichever style destination is current.
  static void QFormatKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  void ProcessCharCore(char16_t AChar) override;
  void ProcessTextCore(std::u16string_view AText) override;
  bool ProcessLiteralCharCore(char AChar) override { return AChar == ';'; }

private:
  TdxString FStyleName;
  bool FQFormat = false;
};

class TdxStyleSheetDestination : public TdxRtfStyleDestinationBase {
public:
  using TdxRtfStyleDestinationBase::TdxRtfStyleDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  // A plain nested group is one paragraph style, completed here while the position
  // still holds its formatting.
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  // The recorded links and next styles into the model; the body calls it when the
  // whole group has ended.
  void ApplyStyleLinks();

  static void StyleSheetKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static const TdxKeywordTranslatorTable& StyleSheetKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &StyleSheetKeywordHT(); }

private:
  void FinishParagraphStyle(const TdxRtfStyleDestinationBase& AGroup);
  void ApplyParagraphStyleProperties(TdxParagraphStyle& AStyle, TdxParagraphStyle& ABase);
};

class TdxDestinationCharacterStyle : public TdxRtfStyleDestinationBase {
public:
  // Stores the number as the position's character style number.
  TdxDestinationCharacterStyle(TdxRtfImporter& AImporter, int32_t ARtfStyleIndex);

  TdxRtfDestinationPtr CreateClone() override;
  void BeforePopRtfState() override;

  static void CharacterStyleKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static const TdxKeywordTranslatorTable& CharacterStyleKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &CharacterStyleKeywordHT(); }

private:
  int32_t FRtfStyleIndex;
};
