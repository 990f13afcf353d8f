#pragma once

// The formatting caches of a document, replaced as a whole whenever the content is
// cleared, so cache indexes never outlive the content they were made for.

#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <memory>

// The caches that text formatting needs; each formatting family adds its own.
// Every document model's cache set is this class or derives from it.
class TdxSimpleDocumentCache : public TdxCustomDocumentCache {
public:
  ~TdxSimpleDocumentCache() override;

  static TdxSimpleDocumentCache& Of(const TdxCustomDocumentModel& ADocumentModel) {
    return static_cast<TdxSimpleDocumentCache&>(*ADocumentModel.Cache());
  }

  void Initialize(TdxCustomDocumentModel& ADocumentModel) override;

  TdxBorderInfoCache& BorderInfoCache() const { return *FBorderInfoCache; }
  TdxCharacterFormattingCache& CharacterFormattingCache() const { return *FCharacterFormattingCache; }
  TdxCharacterFormattingInfoCache& CharacterFormattingInfoCache() const { return *FCharacterFormattingInfoCache; }
  // The effective character formatting of runs; a cache of its own.
  TdxCharacterFormattingInfoCache& MergedCharacterFormattingInfoCache() const {
    return *FMergedCharacterFormattingInfoCache;
  }
  TdxHeightUnitInfoCache& HeightUnitInfoCache() const { return *FHeightUnitInfoCache; }
  // The effective paragraph formatting of paragraphs; a cache of its own.
  TdxParagraphFormattingInfoCache& MergedParagraphFormattingInfoCache() const {
    return *FMergedParagraphFormattingInfoCache;
  }
  TdxParagraphFormattingCache& ParagraphFormattingCache() const { return *FParagraphFormattingCache; }
  TdxParagraphFormattingInfoCache& ParagraphFormattingInfoCache() const { return *FParagraphFormattingInfoCache; }
  TdxParagraphFrameFormattingCache& ParagraphFrameFormattingCache() const { return *FParagraphFrameFormattingCache; }
  TdxTabFormattingInfoCache& TabFormattingInfoCache() const { return *FTabFormattingInfoCache; }
  TdxWidthUnitInfoCache& UnitInfoCache() const { return *FUnitInfoCache; }

protected:
  virtual std::unique_ptr<TdxParagraphFormattingInfoCache> CreateParagraphFormattingInfoCache(
      TdxCustomDocumentModel& ADocumentModel);
  // Over the default item of the paragraph formatting info cache.
  virtual std::unique_ptr<TdxParagraphFormattingCache> CreateParagraphFormattingCache(
      TdxCustomDocumentModel& ADocumentModel);

private:
  std::unique_ptr<TdxBorderInfoCache> FBorderInfoCache;
  std::unique_ptr<TdxCharacterFormattingCache> FCharacterFormattingCache;
  std::unique_ptr<TdxCharacterFormattingInfoCache> FCharacterFormattingInfoCache;
  std::unique_ptr<TdxHeightUnitInfoCache> FHeightUnitInfoCache;
  std::unique_ptr<TdxCharacterFormattingInfoCache> FMergedCharacterFormattingInfoCache;
  std::unique_ptr<TdxParagraphFormattingInfoCache> FMergedParagraphFormattingInfoCache;
  std::unique_ptr<TdxParagraphFormattingCache> FParagraphFormattingCache;
  std::unique_ptr<TdxParagraphFormattingInfoCache> FParagraphFormattingInfoCache;
  std::unique_ptr<TdxParagraphFrameFormattingCache> FParagraphFrameFormattingCache;
  std::unique_ptr<TdxTabFormattingInfoCache> FTabFormattingInfoCache;
  std::unique_ptr<TdxWidthUnitInfoCache> FUnitInfoCache;
};
