#pragma once

// Undo items that rewrite the characters of one run in place.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include <cstdint>
#include <string>

// The case of one run's text, written over its characters in the text buffer; undo
// writes the original characters back. An empty run is left alone.
class TdxTextRunChangeCaseHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;
  int32_t FRunIndex = -1;
  std::u16string FOriginalText;

  void Execute() override;

protected:
  virtual char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const = 0;
  void UndoCore() override;
  void RedoCore() override;

private:
  TdxTextRunBase& Run() const { return *GetPieceTable()->GetRuns()->GetItem(FRunIndex); }
  void ReportChanged() const;
};

class TdxTextRunMakeUpperCaseHistoryItem : public TdxTextRunChangeCaseHistoryItem {
public:
  using TdxTextRunChangeCaseHistoryItem::TdxTextRunChangeCaseHistoryItem;

protected:
  char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const override;
};

class TdxTextRunMakeLowerCaseHistoryItem : public TdxTextRunChangeCaseHistoryItem {
public:
  using TdxTextRunChangeCaseHistoryItem::TdxTextRunChangeCaseHistoryItem;

protected:
  char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const override;
};

// In an all-caps run every letter shows as a capital, so toggling can only lower them.
class TdxTextRunToggleCaseHistoryItem : public TdxTextRunChangeCaseHistoryItem {
public:
  using TdxTextRunChangeCaseHistoryItem::TdxTextRunChangeCaseHistoryItem;

protected:
  char16_t ChangeCase(char16_t ACharacter, bool AAllCaps) const override;
};
