#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <algorithm>

// ---- the queue of runs to split ----

size_t TdxSortedRunIndexCollection::BinarySearch(int32_t ARunIndex) const {
  return static_cast<size_t>(std::lower_bound(FIndices.begin(), FIndices.end(), ARunIndex) - FIndices.begin());
}

void TdxSortedRunIndexCollection::ShiftFrom(size_t AFrom, int32_t ADelta) {
  for (size_t i = AFrom; i < FIndices.size(); ++i) FIndices[i] += ADelta;
}

void TdxSortedRunIndexCollection::Add(int32_t AItem) {
  const size_t position = BinarySearch(AItem);
  if (!IsAt(position, AItem)) FIndices.insert(FIndices.begin() + position, AItem);
}

// The new run itself is not queued; the run that stood at its index moves up.
void TdxSortedRunIndexCollection::OnRunInserted(TdxCustomPieceTable*, int32_t, int32_t ANewRunIndex, int32_t,
                                                int32_t) {
  ShiftFrom(BinarySearch(ANewRunIndex), 1);
}

void TdxSortedRunIndexCollection::OnRunRemoved(TdxCustomPieceTable*, int32_t, int32_t ARunIndex, int32_t, int32_t) {
  const size_t position = BinarySearch(ARunIndex);
  if (IsAt(position, ARunIndex)) FIndices.erase(FIndices.begin() + position);
  ShiftFrom(position, -1);
}

// Both halves of a queued run stay queued.
void TdxSortedRunIndexCollection::OnRunSplit(TdxCustomPieceTable*, int32_t, int32_t ARunIndex, int32_t) {
  const size_t position = BinarySearch(ARunIndex);
  if (!IsAt(position, ARunIndex)) {
    ShiftFrom(position, 1);
    return;
  }
  FIndices.insert(FIndices.begin() + position + 1, ARunIndex + 1);
  ShiftFrom(position + 2, 1);
}

// A queued tail becomes the joined run's index; when the head is queued too, once.
void TdxSortedRunIndexCollection::OnRunJoined(TdxCustomPieceTable*, int32_t, int32_t AJoinedRunIndex, int32_t,
                                              int32_t) {
  const size_t position = BinarySearch(AJoinedRunIndex);
  if (!IsAt(position, AJoinedRunIndex)) {
    ShiftFrom(position, -1);
    return;
  }
  if (IsAt(position + 1, AJoinedRunIndex + 1)) FIndices.erase(FIndices.begin() + position + 1);
  ShiftFrom(position + 1, -1);
}

// ---- splitting a run ----

int32_t TdxSimplePieceTable::GetFirstSplitChar(const TdxFontCharacterSet& ACharacterSet, const std::u16string& AText) {
  const auto found = std::find_if(AText.begin(), AText.end(),
                                  [&](char16_t ACharacter) { return !ACharacterSet.ContainsChar(ACharacter); });
  return found == AText.end() ? -1 : static_cast<int32_t>(found - AText.begin());
}

void TdxSimplePieceTable::SplitTextRunByCharset(int32_t ARunIndex, int32_t AFrom) {
  if (Owner().UseFontSubstitution()) SplitTextRunByCharsetCore(ARunIndex, AFrom);
}

// The text went to the end of that run.
void TdxSimplePieceTable::SplitLastInsertedTextByCharset(const std::u16string& AText) {
  const int32_t runIndex = GetLastInsertedRunInfo().RunIndex();
  const int32_t length = GetRuns()->GetItem(runIndex)->GetLength();
  SplitTextRunByCharset(runIndex, std::max(length - static_cast<int32_t>(AText.size()), 0));
}

void TdxSimplePieceTable::SplitOrQueueTextRunByCharset(int32_t ARunIndex) {
  if (IsSetContentMode() || !Owner().UseFontSubstitution()) return;
  if (DocumentModel()->GetIsUpdateLocked()) {
    Owner().GetRunIndicesForSplit(this).Add(ARunIndex);
    return;
  }
  // Without an update the split is still one undo step.
  TdxHistoryTransaction transaction(DocumentModel()->History());
  SplitTextRunByCharsetCore(ARunIndex);
}

// Every character is measured against the run's own font; consecutive characters that
// need the same font stay one piece, and the pieces in the run's font keep it untouched.
void TdxSimplePieceTable::SplitTextRunByCharsetCore(int32_t ARunIndex, int32_t AFrom) {
  int32_t runIndex = ARunIndex;
  TdxTextRunBase* run = GetRuns()->GetItem(runIndex);
  TdxFontCache& fontCache = *DocumentModel()->GetFontCache();
  const TdxString fontName = run->GetFontName();
  const TdxFontCharacterSet* charSet = fontCache.GetFontCharacterSet(fontName);
  if (!charSet) return;
  // Offsets below are the run's; text holds its characters from AFrom on.
  const std::u16string text = run->GetTextFastPart(*FTextBuffer, AFrom, run->GetLength() - AFrom);
  const int32_t found = GetFirstSplitChar(*charSet, text);
  if (found < 0) return;
  const int32_t first = AFrom + found;
  const int32_t paragraphIndex = run->Paragraph()->GetIndex();
  const int32_t count = AFrom + static_cast<int32_t>(text.size());
  int32_t segmentStart = first;
  if (first > 0) {
    SplitTextRun(paragraphIndex, runIndex, first);
    ++runIndex;
  }
  auto setFontName = [&](const TdxString& AFontName) {
    if (AFontName != fontName) GetRuns()->GetItem(runIndex)->GetCharacterProperties()->SetFontName(AFontName);
  };
  TdxSimpleDocumentCapabilitiesOptions& capabilities = *Owner().GetDocumentCapabilities();
  const TdxDocumentCapability characterFormatting = capabilities.CharacterFormatting();
  capabilities.SetCharacterFormatting(TdxDocumentCapability::Default);
  TryFinally(
      [&] {
        TdxString current = fontName;
        for (int32_t i = first; i < count; ++i) {
          TdxString candidate = fontName;
          const char16_t character = text[i - AFrom];
          if (!charSet->ContainsChar(character)) {
            TdxFontCharacterSet* candidateSet = nullptr;
            fontCache.FindSubstituteFont(fontName, character, candidate, candidateSet);
          }
          if (candidate == current) continue;
          if (i - segmentStart > 0) {
            SplitTextRun(paragraphIndex, runIndex, i - segmentStart);
            setFontName(current);
            segmentStart = i;
            ++runIndex;
          }
          current = std::move(candidate);
        }
        if (count - segmentStart > 0) setFontName(current);
      },
      [&] { capabilities.SetCharacterFormatting(characterFormatting); });
}
