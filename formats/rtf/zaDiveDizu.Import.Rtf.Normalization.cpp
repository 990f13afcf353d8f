/*
 * Reduces the formatting of a story that has been read to its differences from what is inherited.
 * Paragraph styles are handled first, since a paragraph's numbering is compared with that of its
 * style. Paragraphs are then walked together with their runs, one running run index serving the
 * whole story. Results are cached by property index and inheritance inputs, so repeated formatting
 * is merged once. Linking styles to lists is a separate static step that depends on the override
 * map being filled.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.Normalization.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <typeinfo>
#include <utility>

TdxRtfNormalization::TdxRtfNormalization(TdxPieceTable& APieceTable, TTableStyleOfParagraph ATableStyleOfParagraph)
    : FPieceTable(APieceTable), FTableStyleOfParagraph(std::move(ATableStyleOfParagraph)) {}

void TdxRtfNormalization::LinkParagraphStylesWithNumberingLists(TdxRtfFormattingApplication& AApplication) {
  const auto& lists = AApplication.ListOverrideIndexToNumberingListIndexMap();
  for (const auto& [style, info] : AApplication.ParagraphStyleListOverrideIndexMap()) {
    const auto list = lists.find(info.FRtfNumberingListIndex);
    // An override that produced no numbering list leaves the style as it was.
    if (list == lists.end()) continue;
    style->SetNumberingListIndex(list->second);
    style->SetNumberingListLevelIndex(TdxRtfFormattingApplication::NormalizeListLevel(info.FListLevelIndex));
  }
}

void TdxRtfNormalization::NormalizeProperties() {
  NormalizeParagraphStyleNumbering();
  NormalizeParagraphsProperties();
}

// The input is a fully stated index, where -1 and -2 both mean no list. With parent 3, own 3 gives
// -1, own -1 gives -2 and own 5 stays 5. The result uses -1 for inheriting, so it must not be
// passed in again: the -1 obtained from 3 and 3 would then turn into -2.
int32_t TdxRtfNormalization::GetNormalizedNumberingListIndex(int32_t AOwnIndex, int32_t AParentIndex) {
  if (AOwnIndex == AParentIndex) return -1;
  if (AOwnIndex == -1 || AOwnIndex == -2) return AParentIndex >= 0 ? -2 : -1;
  return AOwnIndex;
}

void TdxRtfNormalization::NormalizeParagraphStyleNumbering(TdxParagraphStyle& AStyle) {
  const int32_t own = AStyle.GetOwnNumberingListIndex();
  if (!AStyle.Parent()) {
    if (own == -2) AStyle.SetNumberingListIndex(-1);
    return;
  }
  AStyle.SetNumberingListIndex(GetNormalizedNumberingListIndex(own, AStyle.Parent()->GetNumberingListIndex()));
}

void TdxRtfNormalization::NormalizeParagraphStyleNumbering() {
  const TdxParagraphStyleCollection& styles = *static_cast<TdxDocumentModel&>(*FPieceTable.DocumentModel()).GetParagraphStyles();
  for (int32_t i = 0; i < styles.Count(); ++i) NormalizeParagraphStyleNumbering(*styles.GetItem(i));
}

void TdxRtfNormalization::NormalizeParagraphsProperties() {
  int32_t runIndex = 0;
  const int32_t count = FPieceTable.GetParagraphCount();
  for (int32_t i = 0; i < count; ++i) {
    auto& paragraph = static_cast<TdxParagraph&>(*FPieceTable.GetParagraphs()->GetItem(i));
    // Without a callback each paragraph counts as having no table style.
    const int32_t tableStyle = FTableStyleOfParagraph ? FTableStyleOfParagraph(i) : -1;
    NormalizeParagraphProperties(paragraph, tableStyle);
    runIndex = NormalizeRunsProperties(paragraph, runIndex, tableStyle);
    NormalizeTabs(paragraph);
  }
}

void TdxRtfNormalization::NormalizeParagraphProperties(TdxParagraph& AParagraph, int32_t ATableStyleIndex) {
  TdxParagraphProperties& properties = *AParagraph.GetParagraphProperties();
  // The key is read before anything changes. It holds the inputs that decide the result, so a new
  // source of inheritance must be added here or paragraphs would share wrong results.
  const TParagraphKey key{properties.GetIndex(), AParagraph.ParagraphStyleIndex(),
                          AParagraph.GetOwnNumberingListIndex(), AParagraph.GetListLevelIndex(), ATableStyleIndex};
  if (const auto found = FParagraphResults.find(key); found != FParagraphResults.end()) {
    properties.SetIndexInitial(found->second);
  } else {
    const std::unique_ptr<TdxMergedParagraphProperties> parent = AParagraph.GetParentMergedParagraphProperties();
    // What the paragraph does not set itself is inherited, and stays so.
    TdxMergedParagraphProperties own(properties);
    own.Merge(*parent);
    TdxRtfFormattingApplication::ApplyParagraphProperties(properties, own.Info(), parent->Info(), true);
    FParagraphResults.emplace(key, properties.GetIndex());
  }
  // Numbering comes last, because the key and the inherited properties above were read with the
  // original list index. Paragraphs on deeper levels keep their list as stated.
  if (AParagraph.GetListLevelIndex() == 0) NormalizeParagraphNumbering(AParagraph);
}

void TdxRtfNormalization::NormalizeParagraphNumbering(TdxParagraph& AParagraph) {
  const int32_t own = AParagraph.GetOwnNumberingListIndex();
  const int32_t normalized =
      GetNormalizedNumberingListIndex(own, AParagraph.GetParagraphStyle()->GetNumberingListIndex());
  if (normalized == own) return;
  // Besides -1 only -2 can get here, from an own index of -1 under a style with a list. A real
  // list index comes back unchanged and has already returned.
  if (normalized == -1)
    FPieceTable.RemoveParagraphFromList(AParagraph.GetIndex());
  else
    FPieceTable.AddNumberingListToParagraph(AParagraph, normalized, 0);
}

int32_t TdxRtfNormalization::NormalizeRunsProperties(TdxParagraph& AParagraph, int32_t AStartRunIndex,
                                                     int32_t ATableStyleIndex) {
  int32_t runIndex = AStartRunIndex;
  const int32_t last = AParagraph.GetLastRunIndex();
  // Runs of other classes are skipped but still counted, so the returned index stays right for the
  // next paragraph.
  for (; runIndex <= last; ++runIndex)
    if (auto* run = dynamic_cast<TdxTextRunBase*>(FPieceTable.GetRuns()->GetItem(runIndex)))
      NormalizeRunProperties(*run, ATableStyleIndex);
  return runIndex;
}

void TdxRtfNormalization::NormalizeRunProperties(TdxTextRunBase& ARun, int32_t ATableStyleIndex) {
  TdxCharacterProperties& properties = *ARun.GetCharacterProperties();
  // The run's dynamic type is part of the key, so runs of different classes never share a result.
  const TRunKey key{std::type_index(typeid(ARun)), properties.GetIndex(), ARun.CharacterStyleIndex(),
                    ARun.GetParagraph()->ParagraphStyleIndex(), ATableStyleIndex};
  if (const auto found = FRunResults.find(key); found != FRunResults.end()) {
    properties.SetIndexInitial(found->second);
    return;
  }
  const std::unique_ptr<TdxMergedCharacterProperties> parent = ARun.GetParentMergedCharacterProperties();
  TdxMergedCharacterProperties own(properties);
  own.Merge(*parent);
  TdxRtfFormattingApplication::ApplyCharacterProperties(properties, own.Info(), parent->Info(), true);
  FRunResults.emplace(key, properties.GetIndex());
}

void TdxRtfNormalization::NormalizeTabs(TdxParagraph& AParagraph) {
  const std::unique_ptr<TdxTabFormattingInfo> inherited = AParagraph.GetParentTabs();
  const std::unique_ptr<TdxTabFormattingInfo> own = AParagraph.GetOwnTabs();
  // A null result means there is nothing to change, and the paragraph's tabs are not written.
  if (const std::unique_ptr<TdxTabFormattingInfo> normalized = own->NormalizeTabs(*inherited))
    AParagraph.SetOwnTabs(*normalized);
}
