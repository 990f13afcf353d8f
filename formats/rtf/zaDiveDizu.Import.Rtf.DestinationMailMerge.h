#pragma once

// The "mailmerge" group: the stored data-source settings and field map. The values
// are kept as data; nothing here opens a connection, runs a query or reads a file.
// (TdxMailMergeDestination is the model's merge-target enum, hence the Rtf prefix.)

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

#include <functional>

class TdxRtfMailMergeDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  static const TdxKeywordTranslatorTable& MailMergeKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &MailMergeKeywordHT(); }
};

// One text setting: the group's characters, without blanks and double quotes at
// either end, go to the handler when the group closes.
class TdxStringPropertyBaseDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TModifier = std::function<void(const TdxString&)>;
  TdxStringPropertyBaseDestination(TdxRtfImporter& AImporter, TModifier AModifier);

  TdxRtfDestinationPtr CreateClone() override;
  void AfterPopRtfState() override;

protected:
  void ProcessCharCore(char16_t AChar) override { FValue.push_back(AChar); }
  // "u" is known, so a Unicode character replaces its fallback.
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
  const TdxControlCharTranslatorTable* GetControlCharHT() const override;

private:
  TdxString FValue;
  TModifier FModifier;
};

// A field-map group: its keywords edit the last entry of the stored field map.
class TdxFieldMapDataDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  static const TdxKeywordTranslatorTable& FieldMapKeywordHT();

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &FieldMapKeywordHT(); }
};

// "mailmerge" for the text destinations.
void AddMailMergeKeywords(TdxKeywordTranslatorTable& ATable);
