/*
 * Applies character and paragraph formatting to a stretch of a story given by log position and
 * length, and reads back the formatting that paragraphs in such a stretch have in common. The
 * character setters wrap their value in a modifier and hand it to one function, which passes it on
 * to the run modifier code. The paragraph operations check the range first; the one that writes
 * then calls its modifier for each paragraph touched, inside one history transaction.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"

namespace {

// Start 0 is valid and the length must be at least 1: (0, 1) passes, (0, 0) throws for the length
// and (-1, 0) throws for the start, which is tested first.
void CheckRange(int32_t ALogPositionStart, int32_t ALength) {
  if (ALogPositionStart < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPositionStart", ALogPositionStart);
  if (ALength <= 0) TzaDiveDizuExceptions::ThrowArgumentException(u"length", ALength);
}

}  // namespace

void TdxPieceTable::ApplyCharacterFormatting(int32_t ALogPositionStart, int32_t ALength,
                                             TdxRunPropertyModifierBase& AModifier) {
  ApplyRunPropertyModifier(*this, ALogPositionStart, ALength, AModifier);
}

void TdxPieceTable::ApplyCharacterStyle(int32_t ALogPositionStart, int32_t ALength, int32_t AStyleIndex,
                                        bool AResetProperties) {
  TdxRunCharacterStyleModifier modifier(AStyleIndex, AResetProperties);
  ApplyCharacterFormatting(ALogPositionStart, ALength, modifier);
}

void TdxPieceTable::SetBackColor(int32_t ALogPositionStart, int32_t ALength, TdxAlphaColor ABackColor) {
  TdxRunBackColorModifier modifier(ABackColor);
  ApplyCharacterFormatting(ALogPositionStart, ALength, modifier);
}

void TdxPieceTable::SetForeColor(int32_t ALogPositionStart, int32_t ALength, TdxAlphaColor AForeColor) {
  TdxRunForeColorModifier modifier(AForeColor);
  ApplyCharacterFormatting(ALogPositionStart, ALength, modifier);
}

void TdxPieceTable::SetFont(int32_t ALogPositionStart, int32_t ALength, const TdxFontDescription& AFont) {
  TdxRunFontModifier modifier(AFont);
  ApplyCharacterFormatting(ALogPositionStart, ALength, modifier);
}

// Style 0, not -1: no style stands at -1, and the run's merged formatting would look it up.
void TdxPieceTable::ResetCharacterStyle(TdxTextRunBase& ARun, int32_t ARunIndex) {
  // Works on the one run given, without a range lookup or a transaction of its own; true has the
  // same meaning as AResetProperties in ApplyCharacterStyle.
  TdxRunCharacterStyleModifier(0, true).ModifyTextRun(ARun, ARunIndex);
}

void TdxPieceTable::ApplyParagraphFormatting(int32_t ALogPositionStart, int32_t ALength,
                                             TdxParagraphPropertyModifierBase& AModifier) {
  CheckRange(ALogPositionStart, ALength);
  // Groups the changes to all the paragraphs, so they are undone together.
  TdxHistoryTransaction transaction(DocumentModel()->History());
  // Only the paragraph indexes of the two ends are used, and both ends are included. A paragraph
  // touched in part is formatted as a whole: a range from the middle of paragraph 2 to the middle
  // of paragraph 4 modifies 2, 3 and 4.
  const std::unique_ptr<TdxRunInfo> runInfo = FindRunInfo(ALogPositionStart, ALength);
  for (int32_t i = runInfo->Start().ParagraphIndex(); i <= runInfo->End().ParagraphIndex(); ++i)
    AModifier.ModifyParagraph(static_cast<TdxParagraph&>(*GetParagraphs()->GetItem(i)), i);
}

std::shared_ptr<TdxMergedParagraphProperties> TdxPieceTable::ObtainMergedParagraphsProperties(
    int32_t ALogPositionStart, int32_t ALength, const TdxParagraphPropertiesModifier& AModifier) {
  CheckRange(ALogPositionStart, ALength);
  return ObtainMergedParagraphsPropertyValue(*this, ALogPositionStart, ALength, AModifier);
}

std::shared_ptr<TdxTabFormattingInfo> TdxPieceTable::ObtainMergedParagraphsTabFormattingInfo(
    int32_t ALogPositionStart, int32_t ALength, const TdxTabFormattingInfoModifier& AModifier) {
  CheckRange(ALogPositionStart, ALength);
  return ObtainMergedParagraphsPropertyValue(*this, ALogPositionStart, ALength, AModifier);
}
