#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"


namespace {

using TCharacterTable = TdxCharacterPropertyTable;
// The effective character values the source formatting is kept by, in order.
using TKeptCharacterProperties =
    TdxPropertyList<TCharacterTable::FontName, TCharacterTable::DoubleFontSize, TCharacterTable::FontBold,
                    TCharacterTable::FontItalic, TCharacterTable::FontStrikeoutType, TCharacterTable::FontUnderlineType,
                    TCharacterTable::AllCaps, TCharacterTable::UnderlineWordsOnly, TCharacterTable::StrikeoutWordsOnly,
                    TCharacterTable::ForeColor, TCharacterTable::BackColor, TCharacterTable::UnderlineColor,
                    TCharacterTable::StrikeoutColor, TCharacterTable::Script, TCharacterTable::Hidden,
                    TCharacterTable::Spacing>;

using TParagraphTable = TdxParagraphPropertyTable;
using TKeptParagraphProperties =
    TdxPropertyList<TParagraphTable::Alignment, TParagraphTable::LeftIndent, TParagraphTable::RightIndent,
                    TParagraphTable::SpacingBefore, TParagraphTable::SpacingAfter, TParagraphTable::LineSpacingType,
                    TParagraphTable::LineSpacing, TParagraphTable::FirstLineIndentType,
                    TParagraphTable::FirstLineIndent, TParagraphTable::SuppressHyphenation,
                    TParagraphTable::SuppressLineNumbers, TParagraphTable::ContextualSpacing,
                    TParagraphTable::PageBreakBefore, TParagraphTable::BeforeAutoSpacing,
                    TParagraphTable::AfterAutoSpacing, TParagraphTable::KeepWithNext,
                    TParagraphTable::KeepLinesTogether, TParagraphTable::WidowOrphanControl,
                    TParagraphTable::OutlineLevel, TParagraphTable::BackColor, TParagraphTable::AutoSpaceAsianLatin,
                    TParagraphTable::AutoSpaceAsianDigits>;

// Sets on ATarget, in one batch, each listed value of ASource that the target's
// effective values (ATargetValues, read before the batch) lack.
template <class TList, class TProperties, class TValues>
void ApplyDifferences(TProperties& ATarget, const TValues& ATargetValues, const TValues& ASource) {
  InUpdate(ATarget, [&] {
    TList::ForEach([&](auto AProperty) { decltype(AProperty)::ApplyDiff(ATarget, ATargetValues, ASource); });
  });
}

}  // namespace

TdxCustomDocumentModelCopyManager::TdxCustomDocumentModelCopyManager(
    TdxSimplePieceTable* ASourcePieceTable, TdxSimplePieceTable* ATargetPieceTable,
    TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions, TdxFormattingCopyOptions AFormattingCopyOptions)
    : FSourcePieceTable(ASourcePieceTable),
      FTargetPieceTable(ATargetPieceTable),
      FParagraphNumerationCopyOptions(AParagraphNumerationCopyOptions),
      FFormattingCopyOptions(AFormattingCopyOptions),
      FTargetPosition(ATargetPieceTable) {}

void TdxSimpleDocumentModelCopyManager::OnTargetRunInserted(TdxTextRunBase& ASourceRun, TdxTextRunBase& ATargetRun) {
  TdxDocumentModelPosition& position = TargetPosition();
  const int32_t length = ASourceRun.GetLength();
  position.SetLogPosition(position.LogPosition() + length);
  position.SetRunStartLogPosition(position.RunStartLogPosition() + length);
  position.SetRunIndex(position.RunIndex() + 1);
  if (FormattingCopyOptions() == TdxFormattingCopyOptions::KeepSourceFormatting)
    ApplySourceCharacterFormatting(ASourceRun, ATargetRun);
}

void TdxSimpleDocumentModelCopyManager::OnTargetParagraphInserted(TdxSimpleParagraph& ASourceParagraph,
                                                                  TdxSimpleParagraph& ATargetParagraph,
                                                                  TdxTextRunBase& ATargetMarkRun,
                                                                  TdxTextRunBase& ASourceMarkRun) {
  TargetPosition().SetParagraphIndex(TargetPosition().ParagraphIndex() + 1);
  OnTargetRunInserted(ASourceMarkRun, ATargetMarkRun);
  if (FormattingCopyOptions() == TdxFormattingCopyOptions::KeepSourceFormatting)
    ApplySourceParagraphFormatting(ASourceParagraph, ATargetParagraph);
}

void TdxSimpleDocumentModelCopyManager::ApplySourceCharacterFormatting(TdxTextRunBase& ASourceRun,
                                                                       TdxTextRunBase& ATargetRun) {
  const TdxRunCharacterFormatting key{ASourceRun.CharacterStyleIndex(), ASourceRun.CharacterProperties().GetIndex()};
  auto& map = MapSourceToTargetCharacterFormatting();
  TdxCharacterProperties& target = *ATargetRun.GetCharacterProperties();
  if (const auto found = map.find(key); found != map.end()) {
    ATargetRun.SetCharacterStyleIndex(found->second.FCharacterStyleIndex);
    target.ChangeIndex(found->second.FCharacterPropertiesIndex,
                       TdxCharacterFormattingChangeActionsCalculator::CalculateChangeActions(
                           TdxCharacterFormattingChangeActionsCalculator::BatchUpdate));
    return;
  }
  const std::unique_ptr<TdxCharacterFormattingInfo> targetValues = ATargetRun.GetMergedCharacterFormatting().Clone();
  ApplyDifferences<TKeptCharacterProperties>(target, *targetValues, ASourceRun.GetMergedCharacterFormatting());
  map.emplace(key, TdxRunCharacterFormatting{ATargetRun.CharacterStyleIndex(), target.GetIndex()});
}

void TdxSimpleDocumentModelCopyManager::ApplySourceParagraphFormatting(TdxSimpleParagraph& ASourceParagraph,
                                                                       TdxSimpleParagraph& ATargetParagraph) {
  const TdxRunParagraphFormattingKey key{ASourceParagraph.ParagraphStyleIndex(),
                                         ASourceParagraph.GetParagraphProperties()->GetIndex(),
                                         ASourceParagraph.GetOwnNumberingListIndex(),
                                         ASourceParagraph.GetOwnListLevelIndex()};
  auto& map = MapSourceToTargetParagraphFormatting();
  TdxParagraphProperties& target = *ATargetParagraph.GetParagraphProperties();
  if (const auto found = map.find(key); found != map.end()) {
    ATargetParagraph.SetParagraphStyleIndex(found->second.FParagraphStyleIndex);
    target.ChangeIndex(found->second.FParagraphPropertiesIndex,
                       TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(
                           TdxParagraphFormattingChangeActionsCalculator::BatchUpdate));
    return;
  }
  const std::unique_ptr<TdxParagraphFormattingInfo> targetValues = ATargetParagraph.GetMergedParagraphFormatting().Clone();
  ApplyDifferences<TKeptParagraphProperties>(target, *targetValues, ASourceParagraph.GetMergedParagraphFormatting());
  map.emplace(key, TdxRunParagraphFormatting{ATargetParagraph.ParagraphStyleIndex(), target.GetIndex()});
}
