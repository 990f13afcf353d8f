#pragma once

// How the formatting collected in an RTF input position reaches the model: paragraph
// and section breaks with their formatting, the frame of a paragraph, the settings of
// the last section and the end of the last paragraph. Equal consecutive paragraphs
// and frames reuse the cache index found for the first of them.

#include <cstdint>
#include <memory>
#include <unordered_map>

class TdxCharacterFormattingInfo;
class TdxCharacterProperties;
class TdxDocumentModel;
class TdxParagraphFormattingInfo;
class TdxParagraphProperties;
class TdxParagraph;
class TdxParagraphFrameFormattingInfo;
class TdxPieceTable;
class TdxParagraphStyle;
class TdxRtfInputPosition;
class TdxRtfParagraphFormattingInfo;

// The list override ("ls") and level ("ilvl") a paragraph style names.
struct TdxRtfNumberingListInfo {
  int32_t FRtfNumberingListIndex = -1;
  int32_t FListLevelIndex = 0;
};

class TdxRtfFormattingApplication {
public:
  using TStyleMap = std::unordered_map<int32_t, int32_t>;
  using TStyleListMap = std::unordered_map<TdxParagraphStyle*, TdxRtfNumberingListInfo>;

  explicit TdxRtfFormattingApplication(TdxDocumentModel& ADocumentModel);
  ~TdxRtfFormattingApplication();

  // RTF style numbers to model style indexes, as the style sheet maps them.
  TStyleMap& ParagraphStyleCollectionIndex() { return FParagraphStyleCollectionIndex; }
  TStyleMap& CharacterStyleCollectionIndex() { return FCharacterStyleCollectionIndex; }
  TStyleMap& TableStyleCollectionIndex() { return FTableStyleCollectionIndex; }
  // Paragraph style number to its linked character style number and to its next style.
  TStyleMap& LinkParagraphStyleIndexToCharacterStyleIndex() { return FLinkParagraphStyleIndexToCharacterStyleIndex; }
  TStyleMap& NextParagraphStyleIndexTable() { return FNextParagraphStyleIndexTable; }
  // Resolved once the list tables, which follow the style sheet, have been read.
  TStyleListMap& ParagraphStyleListOverrideIndexMap() { return FParagraphStyleListOverrideIndexMap; }
  // List-override numbers to model numbering lists, as the list tables map them.
  TStyleMap& ListOverrideIndexToNumberingListIndexMap() { return FListOverrideIndexToNumberingListIndexMap; }
  // 0, the default style, for a number never defined.
  int32_t GetParagraphStyleIndex(int32_t ARtfStyleIndex) const;
  int32_t GetCharacterStyleIndex(int32_t ARtfStyleIndex) const;
  int32_t GetTableStyleIndex(int32_t ARtfStyleIndex, int32_t AFallback) const;

  // Ends the position's paragraph with its pending formatting.
  void InsertParagraph(TdxRtfInputPosition& APosition);
  // Ends the paragraph and the section of the main story.
  void InsertSection(TdxRtfInputPosition& APosition);
  void ApplyParagraphFormatting(TdxRtfInputPosition& APosition, int32_t AParagraphIndex, bool ASectionBreak);
  void ApplyFrameProperties(TdxRtfInputPosition& APosition, int32_t AParagraphIndex);
  // The position's section settings into the document's last section.
  void ApplySectionFormatting(TdxRtfInputPosition& APosition, bool ASkipNumbering);
  // The pending formatting onto the story's last paragraph and its mark.
  void ApplyFormattingToLastParagraph(TdxRtfInputPosition& APosition);

  // Style and list-level properties store only what differs from the parent's merged
  // values; AResetUse first clears every use flag of the target.
  static void ApplyCharacterProperties(TdxCharacterProperties& ACharacterProperties,
                                       const TdxCharacterFormattingInfo& ACharacterFormattingInfo,
                                       const TdxCharacterFormattingInfo& AParentCharacterFormatting, bool AResetUse);
  static void ApplyParagraphProperties(TdxParagraphProperties& AParagraphProperties,
                                       const TdxParagraphFormattingInfo& AParagraphFormatting,
                                       const TdxParagraphFormattingInfo& AParentParagraphProperties, bool AResetUse);

  bool IsContainsParagraphFrame() const { return FIsContainsParagraphFrame; }

  // Lists have nine levels: any other level becomes the first.
  static int32_t NormalizeListLevel(int32_t ALevel) { return ALevel < 0 || ALevel > 8 ? 0 : ALevel; }

private:
  TdxParagraph& GetParagraph(TdxRtfInputPosition& APosition, int32_t AParagraphIndex) const;
  void ApplyParagraphFormattingCore(TdxParagraph& AParagraph, const TdxRtfParagraphFormattingInfo& AFormatting);
  void ApplyNumbering(TdxRtfInputPosition& APosition, TdxParagraph& AParagraph, bool ASectionBreak);
  void AddNumberingListToParagraph(TdxParagraph& AParagraph, int32_t AListIndex, int32_t ALevel) const;
  void ApplyParagraphFrameFormatting(TdxParagraph& AParagraph, const TdxParagraphFrameFormattingInfo& AFrame);
  void ApplySectionPageNumbering(TdxRtfInputPosition& APosition) const;

  TdxDocumentModel& FDocumentModel;
  TStyleMap FParagraphStyleCollectionIndex{{0, 0}};
  TStyleMap FCharacterStyleCollectionIndex;
  TStyleMap FTableStyleCollectionIndex;
  TStyleMap FLinkParagraphStyleIndexToCharacterStyleIndex;
  TStyleMap FNextParagraphStyleIndexTable;
  TStyleListMap FParagraphStyleListOverrideIndexMap;
  TStyleMap FListOverrideIndexToNumberingListIndexMap;
  std::unique_ptr<TdxRtfParagraphFormattingInfo> FLastParagraphFormatting;
  int32_t FLastParagraphPropertiesCacheIndex = -1;
  bool FIsContainsParagraphFrame = false;
};
