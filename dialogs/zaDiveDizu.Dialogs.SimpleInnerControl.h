#pragma once

// The engine side of the small editing control that dialogs show their samples in: a
// document whose paragraphs have no spacing of their own, a short shortcut table and an
// inner control that checks no spelling.

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// Widow and orphan control only: no spacing after, single line spacing.
class TdxSimpleDiveDizuParagraphFormattingInfoCache : public TdxParagraphFormattingInfoCache {
public:
  using TdxParagraphFormattingInfoCache::TdxParagraphFormattingInfoCache;

protected:
  std::unique_ptr<TdxParagraphFormattingInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return CreateDefaultItemMSO2003();
  }
};

class TdxSimpleDiveDizuParagraphFormattingCache : public TdxParagraphFormattingCache {
public:
  using TdxParagraphFormattingCache::TdxParagraphFormattingCache;
  std::unique_ptr<TdxParagraphFormattingInfo> CreateDefaultParagraphFormattingInfo(
      const TdxCustomDocumentModel&) const override {
    return TdxParagraphFormattingInfoCache::CreateDefaultItemMSO2003();
  }
};

class TdxSimpleDiveDizuDocumentCache : public TdxDocumentCache {
protected:
  std::unique_ptr<TdxParagraphFormattingInfoCache> CreateParagraphFormattingInfoCache(
      TdxCustomDocumentModel& ADocumentModel) override;
  std::unique_ptr<TdxParagraphFormattingCache> CreateParagraphFormattingCache(
      TdxCustomDocumentModel& ADocumentModel) override;
};

class TdxSimpleDiveDizuDocumentModel : public TdxDocumentModel {
public:
  TdxSimpleDiveDizuDocumentModel();

protected:
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxSimpleDiveDizuDocumentCache>();
  }
};

// Caret movement, clipboard, deletion, select all, undo and three symbols; no
// formatting and no dialogs.
class TdxSimpleDiveDizuKeyboardHandler : public TzaDiveDizuKeyboardDefaultHandler {
protected:
  friend class TzaDiveDizuKeyboardCustomHandler;
  using TzaDiveDizuKeyboardDefaultHandler::TzaDiveDizuKeyboardDefaultHandler;
  void PopulateCommandTable() override;
};

class TdxSimpleDiveDizuKeyboardController : public TzaDiveDizuKeyboardController {
protected:
  friend class TzaDiveDizuKeyboardController;
  using TzaDiveDizuKeyboardController::TzaDiveDizuKeyboardController;
  std::unique_ptr<TzaDiveDizuKeyboardCustomHandler> CreateDefaultHandler() override {
    return TzaDiveDizuKeyboardCustomHandler::Create<TdxSimpleDiveDizuKeyboardHandler>(this);
  }
};

class TdxSimpleInnerDiveDizuControl : public TdxInnerDiveDizuControl {
public:
  using TdxInnerDiveDizuControl::TdxInnerDiveDizuControl;

protected:
  TzaDiveDizuViewType GetDefaultViewType() const override { return TzaDiveDizuViewType::Simple; }
  std::unique_ptr<TdxDocumentModel> CreateDocumentModelCore() override {
    return std::make_unique<TdxSimpleDiveDizuDocumentModel>();
  }
  std::unique_ptr<TzaDiveDizuKeyboardController> CreateKeyboardController() override {
    return TzaDiveDizuKeyboardController::Create<TdxSimpleDiveDizuKeyboardController>(this);
  }
  std::unique_ptr<TdxSpellCheckerControllerBase> CreateSpellCheckerController() override;
  std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateSpellCheckerManager(TdxPieceTable* APieceTable) override;
};
