#pragma once

// Undo items that change the section list of the main story: a section break made at
// a paragraph, and sections taken out while their paragraphs stay.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include <cstdint>
#include <memory>
#include <vector>

// Acts on the main story of its document.
class TdxSectionHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  explicit TdxSectionHistoryItem(TdxSimpleDocumentModel& ADocumentModel)
      : TdxParagraphBaseHistoryItem(ADocumentModel.GetMainPieceTable()) {}

protected:
  TdxSimpleDocumentModel& Model() const { return static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel()); }
  TdxCustomSectionCollection& Sections() const { return *Model().Sections(); }
};

// The paragraph FParagraphIndex ends its section S: a new section with S's properties
// takes S's later paragraphs. Undo gives them back to S and keeps the new section for
// the redo, which puts the same object back.
class TdxSectionInsertedHistoryItem : public TdxSectionHistoryItem {
public:
  using TdxSectionHistoryItem::TdxSectionHistoryItem;

  void Execute() override;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  int32_t SectionIndex() const { return Model().LookupSectionIndexByParagraphIndex(FParagraphIndex); }

  std::unique_ptr<TdxCustomSection> FNewSection;
};

// Takes FDeletedSectionsCount sections from FSectionIndex on out of the list; the
// section after them takes their paragraphs. Undo puts the same sections back in
// their order with their paragraph ranges.
class TdxSectionsDeletedHistoryItem : public TdxSectionHistoryItem {
public:
  using TdxSectionHistoryItem::TdxSectionHistoryItem;
  int32_t FDeletedSectionsCount = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  // None past the last section: the deleted ones were the last and no section follows.
  TdxCustomSection* SectionOrNone(int32_t AIndex) const;

  std::vector<std::unique_ptr<TdxCustomSection>> FDeletedSections;  // the last section first
};
