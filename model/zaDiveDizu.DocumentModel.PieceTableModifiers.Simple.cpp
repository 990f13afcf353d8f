/*
 * Inserts text, paragraph marks, pictures, custom objects and separators into a piece table, and
 * changes character styles over a range of runs. An inserter fills a history item and passes it
 * with its length to AddInsertedItem. Text also leaves its end position in the piece table's
 * last-inserted-run info, which CanMerge and Merge read to extend that run instead of adding
 * another. Style changes go through ApplyRunPropertyModifier, which hands the modifier to the
 * piece table; the modifiers then rewrite a run's own formatting and its style index.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Direct.h"

// Typing on continues the last run only when it starts exactly where that run's text ended. After
// three characters at position 10 the stored position is 13, so an insertion at 13 can merge and
// one at 12 cannot. When the last run is not a text run the cast gives null and the position alone
// decides.
bool TdxSimpleTextInserter::CanMerge(int32_t ALogPosition) {
  const TdxLastInsertedRunInfo& info = FPieceTable->GetLastInsertedRunInfo();
  const auto* run = dynamic_cast<const TdxTextRun*>(info.Run());
  // A symbol run holds its one character only: a copy re-inserts just that.
  return ALogPosition == info.LogPosition() && !(run && (run->IsLayoutDependent() || run->IsFieldSymbolRun()));
}

void TdxSimpleTextInserter::Merge(int32_t ALogPosition, int32_t AParagraphIndex) {
  // With direct changes the text is appended to the run at once and no append item is created
  // here.
  if (MakesChangesDirectly(*FPieceTable)) {
    const TdxLastInsertedRunInfo& info = FPieceTable->GetLastInsertedRunInfo();
    AppendToRun(*FPieceTable, *FPieceTable->GetRuns()->GetItem(info.RunIndex()), AParagraphIndex, info.RunIndex(),
                ALogPosition, FTextLength, info.HistoryItem());
    return;
  }
  auto item = std::make_unique<TdxTextRunAppendTextHistoryItem>(FPieceTable);
  item->FParagraphIndex = AParagraphIndex;
  item->FRunIndex = FPieceTable->GetLastInsertedRunInfo().RunIndex();
  item->FLogPosition = ALogPosition;
  item->FTextLength = FTextLength;
  // Executed before it is handed over: outside a transaction the history keeps no
  // reference to it.
  item->Execute();
  // Either branch takes over the item, which has already been executed.
  if (auto* history = dynamic_cast<TzaDiveDizuDocumentHistory*>(FDocumentModel->History()))
    history->AddRangeTextAppendedHistoryItem(std::move(item));
  else
    FDocumentModel->AddHistoryItem(std::move(item));
}

void TdxSimpleTextInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                                          bool AForceVisible) {
  std::unique_ptr<TdxTextRunInsertedHistoryItem> item = CreateRunInsertedHistoryItem();
  item->FNewLength = FTextLength;
  AddInsertedItem(std::move(item), AParagraph, ARunIndex, AForceVisible, FTextLength);
  // Stores the end of the new text, not its start, because CanMerge compares the next insertion
  // position with it.
  FPieceTable->GetLastInsertedRunInfo().SetLogPosition(ALogPosition + FTextLength);
}

// Works in two steps: the run of the mark goes in first, then the paragraph is recorded with that
// run's index. TdxSectionInserter shares both steps and replaces only the item that creates the
// mark.
void TdxParagraphInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                                         bool AForceVisible) {
  // Read before anything is inserted, so the section, paragraph and cell lookups below all use the
  // index of the paragraph being split.
  const int32_t paragraphIndex = AParagraph.GetIndex();
  AddInsertedItem(CreateInsertParagraphRangeHistoryItem(), AParagraph, ARunIndex,
                  AForceVisible, 1);
  auto item = std::make_unique<TdxParagraphInsertedBaseHistoryItem>(FPieceTable);
  item->FSectionIndex = FPieceTable->LookupSectionIndexByParagraphIndex(paragraphIndex);
  item->FParagraphIndex = paragraphIndex;
  item->FLogPosition = ALogPosition;
  item->FParagraphMarkRunIndex = ARunIndex;
  // A paragraph split inside a cell grows that cell instead of moving it.
  if (const auto* tables = dynamic_cast<const IdxTablesHolder*>(FPieceTable))
    item->SetTableCell(tables->GetParagraphCellCore(paragraphIndex));
  ExecuteAndKeepForUndo(*FPieceTable, std::move(item));
}

TdxInlinePictureInserter::TdxInlinePictureInserter(TdxSimplePieceTable* APieceTable,
                                                   const TdxOfficeImageReference& AImage, float AScaleX, float AScaleY,
                                                   TdxAlphaColor AFillColor, bool AUseScreenDpi)
    : TdxObjectInserter(APieceTable),
      FFillColor(AFillColor),
      FImage(CloneIntoImageCache(*APieceTable, AImage)),
      FScaleX(AScaleX),
      FScaleY(AScaleY),
      FUseScreenDpi(AUseScreenDpi) {
  // A picture takes one log position whatever its size, matching the length passed to
  // AddInsertedItem.
  FTextLength = 1;
}

void TdxInlinePictureInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                             bool AForceVisible) {
  auto item = std::make_unique<TdxInlinePictureRunInsertedHistoryItem>(FPieceTable);
  item->SetImage(*FImage);
  item->FScaleX = FScaleX;
  item->FScaleY = FScaleY;
  item->FFillColor = FFillColor;
  AddInsertedItem(std::move(item), AParagraph, ARunIndex, AForceVisible, 1);
}

void TdxInlineCustomObjectInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                                  bool AForceVisible) {
  auto item = std::make_unique<TdxInlineCustomObjectRunInsertedHistoryItem>(FPieceTable);
  // The pointer is copied, not moved, so the inserter keeps its own reference to the object.
  item->FCustomObject = FCustomObject;
  item->FScaleX = FScaleX;
  item->FScaleY = FScaleY;
  AddInsertedItem(std::move(item), AParagraph, ARunIndex, AForceVisible, 1);
}

void TdxSeparatorTextRunInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                                bool AForceVisible) {
  AddInsertedItem(std::make_unique<TdxSeparatorRunInsertedHistoryItem>(FPieceTable), AParagraph, ARunIndex,
                  AForceVisible, 1);
}

std::unique_ptr<TdxObjectInserter> CreateSeparatorTextRunInserter(TdxSimplePieceTable* APieceTable) {
  return std::make_unique<TdxSeparatorTextRunInserter>(APieceTable);
}

// ---- run property modifiers ----

void ApplyRunPropertyModifier(TdxSimplePieceTable& APieceTable, int32_t ALogPositionStart, int32_t ALength,
                              TdxRunPropertyModifierBase& AModifier) {
  // Both arguments are checked before the transaction opens. A length of zero is refused as well,
  // not treated as an empty range.
  if (ALogPositionStart < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPositionStart", ALogPositionStart);
  if (ALength <= 0) TzaDiveDizuExceptions::ThrowArgumentException(u"length", ALength);
  TdxHistoryTransaction transaction(APieceTable.DocumentModel()->History());
  // Splitting the end runs belongs to the transaction too. For a run "Hello" at position 0, start
  // 1 and length 3 give "H", "ell" and "o", and only "ell" is modified.
  const std::unique_ptr<TdxRunInfo> runInfo = APieceTable.ObtainAffectedRunInfo(ALogPositionStart, ALength);
  // A start run after the end run means that no run is covered, so there is nothing to modify or
  // join.
  if (runInfo->Start().RunIndex() > runInfo->End().RunIndex()) return;
  APieceTable.ChangeCharacterStyle(*runInfo, AModifier);
  APieceTable.TryToJoinRuns(*runInfo);
}

namespace {

// The index refers to the styles of the run's own document model. A model that is no
// IdxStylesContainer makes the reference cast throw std::bad_cast.
TdxCharacterStyle& CharacterStyleOf(const TdxTextRunBase& ARun, int32_t AStyleIndex) {
  return *dynamic_cast<IdxStylesContainer&>(*ARun.GetPieceTable()->DocumentModel())
              .GetCharacterStyles()
              ->GetItem(AStyleIndex);
}

// The run's own settings stay; what it does not set comes from AUnder.
void MergeUnderOwnProperties(TdxTextRunBase& ARun, const TdxMergedCharacterProperties& AUnder) {
  TdxCharacterProperties& own = *ARun.GetCharacterProperties();
  TdxMergedCharacterProperties merged(own);
  // The order decides who wins: starting from the run's own settings, a run with bold set keeps it
  // even if AUnder sets bold differently, while an italic set only in AUnder is added.
  merged.Merge(AUnder);
  own.CopyFrom(merged);
}

}  // namespace

std::unique_ptr<TdxRunCharacterStyleModifier> TdxRunCharacterStyleModifier::CreateReplaceRunCharacterStyleProperties(
    int32_t AStyleIndex, const TdxMergedCharacterProperties& ASourceProperties) {
  return std::make_unique<TdxReplaceRunCharacterStylePropertiesModifier>(AStyleIndex, ASourceProperties);
}

std::unique_ptr<TdxRunCharacterStyleModifier> TdxRunCharacterStyleModifier::CreateRunCharacterStyleKeepOldStyleProperties(
    int32_t AStyleIndex, bool AApplyDefaultHyperlinkStyle, const TdxUsedCharacterFormattingOptions& AIgnoredOptions) {
  return std::make_unique<TdxRunCharacterStyleKeepOldStylePropertiesModifier>(AStyleIndex, AApplyDefaultHyperlinkStyle,
                                                                              AIgnoredOptions);
}

void TdxRunCharacterStyleModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  // Groups the reset and the style change, also when a caller modifies a single run without
  // ApplyRunPropertyModifier.
  TdxHistoryTransaction transaction(ARun.GetPieceTable()->DocumentModel()->History());
  if (FResetProperties) ARun.GetCharacterProperties()->Reset();
  ARun.SetCharacterStyleIndex(FNewValue);
}

void TdxReplaceRunCharacterStylePropertiesModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  // FNewValue is here the style to be replaced, not one to assign; runs in other styles stay
  // untouched.
  if (ARun.CharacterStyleIndex() != FNewValue) return;
  TdxHistoryTransaction transaction(ARun.GetPieceTable()->DocumentModel()->History());
  // Values come from the source, but the flags saying which of them count come from the style. If
  // the style sets only the font size, a source with size and bold contributes just the size.
  const TdxMergedCharacterProperties replacement(
      FProperties->Info(), CharacterStyleOf(ARun, FNewValue).GetMergedCharacterProperties()->Options());
  MergeUnderOwnProperties(ARun, replacement);
  ARun.SetCharacterStyleIndex(0);
}

void TdxRunCharacterStyleKeepOldStylePropertiesModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  // Without this exit a run already in the style would have that style's settings copied into its
  // direct formatting.
  if (ARun.CharacterStyleIndex() == FNewValue) return;
  TdxHistoryTransaction transaction(ARun.GetPieceTable()->DocumentModel()->History());
  // Must be fetched before the style index changes below, since it is looked up through the run's
  // current index.
  const std::unique_ptr<TdxMergedCharacterProperties> oldStyle =
      CharacterStyleOf(ARun, ARun.CharacterStyleIndex()).GetMergedCharacterProperties();
  if (FApplyDefaultHyperlinkStyle) {
    // The properties on which the new style shall win. If it sets colour and underline and
    // underline is ignored, only colour remains here.
    const TdxUsedCharacterFormattingOptions newStyleSets =
        CharacterStyleOf(ARun, FNewValue).GetMergedCharacterProperties()->Options().Value() - FIgnoredOptions;
    // Cleared in both places, because a setting left in the old style's properties or in the run's
    // own would become direct formatting and hide the new style's value.
    oldStyle->Options().ResetUse(newStyleSets);
    ARun.GetCharacterProperties()->ResetUse(newStyleSets);
  }
  MergeUnderOwnProperties(ARun, *oldStyle);
  ARun.SetCharacterStyleIndex(FNewValue);
}
