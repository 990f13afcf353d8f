/*
 * Applies and reverts one setting of a paragraph style through the style's Core setters. The items
 * keep plain pointers to styles they do not own, so those styles have to outlive the history.
 */
#pragma once

// The undo items of a paragraph style's own settings, on the main story.

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

class TdxParagraphStyleChangeAutoUpdatePropertyHistoryItem : public TdxHistoryItem {
public:
  explicit TdxParagraphStyleChangeAutoUpdatePropertyHistoryItem(TdxParagraphStyle& AStyle)
      : TdxHistoryItem(AStyle.GetPieceTable()), FStyle(&AStyle) {}

protected:
  void RedoCore() override { Invert(); }
  void UndoCore() override { Invert(); }

private:
  // Redo and undo are the same flip, so no old value is stored: false becomes true on redo and
  // false again on undo. This holds only while the two strictly alternate.
  void Invert() const { FStyle->SetAutoUpdateCore(!FStyle->AutoUpdate()); }

  TdxParagraphStyle* FStyle;
};

class TdxParagraphStyleChangeNextParagraphStylePropertyHistoryItem : public TdxHistoryItem {
public:
  // The item never reads the old value itself, so the caller has to pass the one in force before
  // the first redo.
  TdxParagraphStyleChangeNextParagraphStylePropertyHistoryItem(TdxParagraphStyle& AStyle, TdxParagraphStyle* ANewValue,
                                                               TdxParagraphStyle* AOldValue)
      : TdxHistoryItem(AStyle.GetPieceTable()), FStyle(&AStyle), FOldValue(AOldValue), FNewValue(ANewValue) {}

protected:
  void RedoCore() override { FStyle->SetNextParagraphStyleCore(FNewValue); }
  void UndoCore() override { FStyle->SetNextParagraphStyleCore(FOldValue); }

private:
  TdxParagraphStyle* FStyle;
  TdxParagraphStyle* FOldValue;
  TdxParagraphStyle* FNewValue;
};
