#pragma once

// Numbering written per paragraph ("pn") and per section level ("pnseclvl"), as RTF
// had it before list tables: each numbered paragraph starts or continues a list.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"

#include <cstdint>
#include <vector>

// One numbering description.
class TdxRtfOldListLevelInfo {
public:
  TdxRtfOldListLevelInfo();
  void CopyFrom(const TdxRtfOldListLevelInfo* ASource) {
    if (ASource) *this = *ASource;
  }

  TdxCharacterFormattingInfo FCharacterProperties;
  bool FIncludeInformationFromPreviousLevel = false;
  int32_t FIndent = 0;
  TdxListLevelInfo FListLevelProperties;
  bool FSkipNumbering = false;
  TdxString FTextAfter;
  TdxString FTextBefore;
};

// The section level definitions of a story.
class TdxRtfOldListLevelInfoCollection {
public:
  // The numbers above it are ignored: a level list never needs more.
  static constexpr int32_t MaxLevelNumber = 9;
  // Grows the collection up to AIndex; a negative index raises the argument error for "Index".
  TdxRtfOldListLevelInfo& GetItem(int32_t AIndex);
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }

private:
  std::vector<TdxRtfOldListLevelInfo> FItems;
};

class TdxDestinationOldParagraphNumberingBase : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  // The keywords of a numbering description.
  static void AppendParagraphNumberingDescKeywords(TdxKeywordTranslatorTable& ATable);

protected:
  // The group's texts into the position's description.
  void StoreTexts();

  TdxString FTextAfter;
  TdxString FTextBefore;
};

// "pnseclvl": the definition of one section level.
class TdxDestinationOldSectionNumberingLevel : public TdxDestinationOldParagraphNumberingBase {
public:
  TdxDestinationOldSectionNumberingLevel(TdxRtfImporter& AImporter, int32_t ALevelNumber);
  static void SectionLevelNumberingKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                  bool AHasParameter);
  TdxRtfDestinationPtr CreateClone() override;
  void BeforePopRtfState() override;

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  int32_t FLevelNumber;
};

// "pn": the numbering of the paragraph it is written in.
class TdxDestinationOldParagraphNumbering : public TdxDestinationOldParagraphNumberingBase {
public:
  explicit TdxDestinationOldParagraphNumbering(TdxRtfImporter& AImporter, bool ANested = false);
  static void OldParagraphNumberingKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                  bool AHasParameter);
  TdxRtfDestinationPtr CreateClone() override;
  void BeforePopRtfState() override;
  void AfterPopRtfState() override;

  bool FIsOldNumberingListCreated = false;
  int32_t FListLevelIndex = 0;
  int32_t FMultiLevelListIndex = -1;
  int32_t FOldLevelNumber = -1;
  bool FSimpleList = false;
  int32_t FSimpleListIndex = -1;
  bool FSkipNumbering = false;
  bool FExplicitNumberingListIndex = false;
  bool FExplicitListLevelIndex = false;
  int32_t FNumberingListIndex = -1;

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  bool IsExplicit() const { return FExplicitNumberingListIndex && FExplicitListLevelIndex; }
  bool IsMultiLevel() const { return FOldLevelNumber >= 0 && !FSimpleList; }
  bool ShouldCreateNewList() const;
  void CreateNewList();
  void CreateSimpleNumberingListLevels();
  // The numbering list whose abstract list a simple list continues, or -1.
  int32_t FindContinuedSimpleList() const;
  void CreateMultilevelListLevels();
  void CreateBulletedListLevels();

  bool FNested;
};

class TdxTextBeforeDestination : public TdxStringValueDestinationT<TdxTextBeforeDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

class TdxTextAfterDestination : public TdxStringValueDestinationT<TdxTextAfterDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

// "pn" and "pnseclvl" for the story destinations.
void AddOldParagraphNumberingKeywords(TdxKeywordTranslatorTable& ATable);
