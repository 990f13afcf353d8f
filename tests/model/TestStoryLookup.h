#pragma once

// Finding a paragraph or a run of a story by its text, for tests that read documents
// other programs wrote.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <string_view>

// The first paragraph whose first run starts with AText, or none.
inline const TdxParagraph* ParagraphStarting(TdxPieceTable& AStory, std::u16string_view AText) {
  for (int32_t i = 0; i < AStory.GetParagraphCount(); ++i) {
    const auto& paragraph = static_cast<const TdxParagraph&>(*AStory.GetParagraphs()->GetItem(i));
    if (AStory.GetRunNonEmptyText(paragraph.GetFirstRunIndex()).starts_with(AText)) return &paragraph;
  }
  return nullptr;
}

// The first text run whose text AMatches accepts, or none.
template <class TMatches>
const TdxTextRunBase* RunWhere(TdxPieceTable& AStory, TMatches AMatches) {
  for (int32_t i = 0; i < AStory.Runs()->GetCount(); ++i)
    if (AMatches(std::u16string_view(AStory.GetRunNonEmptyText(i))))
      return static_cast<const TdxTextRunBase*>(AStory.Runs()->GetItem(i));
  return nullptr;
}

// The family of the face the layout measures and draws the first run starting with
// AText in; empty when no run starts so.
inline TdxString FamilyOfRunStarting(TdxPieceTable& AStory, std::u16string_view AText) {
  for (int32_t i = 0; i < AStory.Runs()->GetCount(); ++i) {
    if (!AStory.GetRunNonEmptyText(i).starts_with(AText)) continue;
    TdxRunBase& run = *AStory.Runs()->GetItem(i);
    return AStory.DocumentModel()->GetFontCache()->GetItem(run.GetFontCacheIndex())->FamilyName();
  }
  return {};
}
