#pragma once

// After a story has been read: paragraph styles take the lists they name, and every
// paragraph, run and paragraph style is reduced to what differs from what it inherits
// (style, list level, document defaults), the form the model keeps. The reader states
// everything in full; equal values would otherwise hide later style changes.

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <typeindex>

class TdxParagraph;
class TdxParagraphStyle;
class TdxPieceTable;
class TdxRtfFormattingApplication;
class TdxTextRunBase;

class TdxRtfNormalization {
public:
  // Paragraph index to the model table style that its row or cell names, -1 for none.
  using TTableStyleOfParagraph = std::function<int32_t(int32_t AParagraphIndex)>;

  TdxRtfNormalization(TdxPieceTable& APieceTable, TTableStyleOfParagraph ATableStyleOfParagraph = {});

  // Each style that named a list override takes the list it stands for; a level
  // outside 0-8 becomes 0.
  static void LinkParagraphStylesWithNumberingLists(TdxRtfFormattingApplication& AApplication);

  // The style numbering of the whole document, then the story's paragraphs and runs.
  void NormalizeProperties();

  // -1 when the own list is the parent's (inherit), -2 when the parent has a list and
  // the own index names none, else the own index.
  static int32_t GetNormalizedNumberingListIndex(int32_t AOwnIndex, int32_t AParentIndex);
  // A root style never says "no list" explicitly: it has nothing to override.
  static void NormalizeParagraphStyleNumbering(TdxParagraphStyle& AStyle);
  void NormalizeParagraphStyleNumbering();
  void NormalizeParagraphsProperties();
  void NormalizeParagraphProperties(TdxParagraph& AParagraph, int32_t ATableStyleIndex);
  // Answers the index of the first run after the paragraph.
  int32_t NormalizeRunsProperties(TdxParagraph& AParagraph, int32_t AStartRunIndex, int32_t ATableStyleIndex);
  void NormalizeRunProperties(TdxTextRunBase& ARun, int32_t ATableStyleIndex);
  // Stops equal to the inherited ones go; inherited stops the paragraph lacks become deleted stops.
  static void NormalizeTabs(TdxParagraph& AParagraph);

private:
  void NormalizeParagraphNumbering(TdxParagraph& AParagraph);

  // Equal inputs give equal results: the properties index a run or paragraph had,
  // with what it inherits from, to the index it ends with.
  using TParagraphKey = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;
  using TRunKey = std::tuple<std::type_index, int32_t, int32_t, int32_t, int32_t>;

  TdxPieceTable& FPieceTable;
  TTableStyleOfParagraph FTableStyleOfParagraph;
  std::map<TParagraphKey, int32_t> FParagraphResults;
  std::map<TRunKey, int32_t> FRunResults;
};
