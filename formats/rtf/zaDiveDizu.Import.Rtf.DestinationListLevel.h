#pragma once

// One "listlevel" group of an RTF list or list override: the level's numbering values,
// its paragraph and character formatting, and the level text and level numbers from
// which the model's display format string is made.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <cstdint>
#include <memory>
#include <vector>

// Level texts as RTF writes them (a length character, then literal text and the
// characters naming the levels whose numbers go there) to display format strings.
class TdxListLevelDisplayTextHelper {
public:
  TdxListLevelDisplayTextHelper() = delete;
  // APlaceholderIndices: 0, the positions of the placeholders in ALevelText, the
  // length of ALevelText.
  static TdxString CreateDisplayFormatStringCore(const std::vector<int32_t>& APlaceholderIndices,
                                                 const TdxString& ALevelText);
  // The literal text after placeholder AIndex, with "%" doubled.
  static TdxString GetTextRange(const std::vector<int32_t>& APlaceholderIndices, int32_t AIndex,
                                const TdxString& ALevelText);
};

class TdxRtfListLevel : public TdxListLevel {
public:
  // Start 1, a tab after the number, "%0:s.", relative restart level 0.
  explicit TdxRtfListLevel(TdxCustomDocumentModel* ADocumentModel);

  using TdxListLevel::CopyFrom;
  void CopyFrom(const TdxRtfListLevel& ASource);
  std::unique_ptr<TdxRtfListLevel> Clone() const;
  std::vector<int32_t> CreatePlaceholderIndices() const;
  // Empty for an empty level text.
  TdxString CreateDisplayFormatString() const;

  TdxString FText;
  TdxString FNumber;
};

using TdxRtfListLevelPtr = std::shared_ptr<TdxRtfListLevel>;

class TdxListLevelDestination : public TzaDiveDizuRtfDestinationBase {
public:
  TdxListLevelDestination(TdxRtfImporter& AImporter, TdxRtfListLevelPtr ALevel);
  // Opens the group's level destination with a new level.
  static void Open(TdxRtfImporter& AImporter);

  // A nested group works on the same level.
  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  // The group's paragraph and character formatting become the level's.
  void BeforePopRtfState() override;
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  const TdxRtfListLevelPtr& Level() const { return FLevel; }

protected:
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  TdxRtfListLevelPtr FLevel;
};

class TdxListLevelTextDestination : public TdxStringValueDestinationT<TdxListLevelTextDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  TdxRtfDestinationPtr CreateClone() override;
  int32_t FLevelTemplateId = 0;

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
};

class TdxListLevelNumbersDestination : public TdxStringValueDestinationT<TdxListLevelNumbersDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};
