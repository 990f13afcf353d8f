#pragma once

// The undo items that take an empty last paragraph off a story: the paragraph with
// its mark, and, in the main story, the last section's share of it.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include <cstdint>
#include <memory>

// Removes the story's last paragraph and its mark run, holding both while removed.
// Listeners hear only that the mark run went (and came back).
class TdxRemoveLastParagraphHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  TdxRemoveLastParagraphHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AOriginalParagraphCount)
      : TdxParagraphBaseHistoryItem(APieceTable), FOriginalParagraphCount(AOriginalParagraphCount) {}

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxSimpleParagraph> FParagraph;
  std::unique_ptr<TdxRunBase> FRun;
  int32_t FOriginalParagraphCount;
  int32_t FNotificationId = 0;
};

// The main story lost its last paragraph: the last section ends one paragraph
// earlier or, when that paragraph was all it had, goes (held by the item); a section
// mark that now ends the story becomes a paragraph mark, the item holding the
// section mark itself so that undo restores that very run.
class TdxFixLastParagraphOfLastSectionHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  TdxFixLastParagraphOfLastSectionHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AOriginalParagraphCount)
      : TdxParagraphBaseHistoryItem(APieceTable), FOriginalParagraphCount(AOriginalParagraphCount) {}

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxSimpleDocumentModel& Model() const { return static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel()); }

  std::unique_ptr<TdxCustomSection> FSection;
  std::unique_ptr<TdxSectionRun> FLastRun;
  int32_t FOriginalParagraphCount;
};
