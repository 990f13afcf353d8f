#pragma once

// The undo item of a table style's conditional parts: a part put into its slot or
// taken out of it.

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <memory>

// Exchanges its part with the style's part of the type, both ways alike: whichever of
// the two is out of the style is held here, so that undo puts back the very object
// the later items of the step refer to. None stands for no part.
class TdxTableConditionalStyleExchangedHistoryItem : public TdxHistoryItem {
public:
  TdxTableConditionalStyleExchangedHistoryItem(TdxTableStyle& AStyle, TdxConditionalType AType,
                                               std::unique_ptr<TdxTableConditionalStyle> APart)
      : TdxHistoryItem(AStyle.GetPieceTable()), FStyle(&AStyle), FType(AType), FPart(std::move(APart)) {}

  bool NeedStoreSelection() const override { return false; }

protected:
  void RedoCore() override { Exchange(); }
  void UndoCore() override { Exchange(); }

private:
  void Exchange() { FStyle->ConditionalStyleProperties().ExchangeStyleCore(FType, FPart); }

  TdxTableStyle* FStyle;
  TdxConditionalType FType;
  std::unique_ptr<TdxTableConditionalStyle> FPart;
};
