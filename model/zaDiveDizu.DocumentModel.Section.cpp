#include "model/zaDiveDizu.DocumentModel.Section.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

TdxSection::TdxSection(TdxDocumentModel* ADocumentModel) : TdxSimpleSection(ADocumentModel) {}

TdxDocumentModel* TdxSection::GetDocumentModel() const { return static_cast<TdxDocumentModel*>(DocumentModel()); }

void TdxSection::CopyFrom(const TdxCustomSection& ASection) {
  TdxSimpleSection::CopyFrom(ASection);
  const auto* section = dynamic_cast<const TdxSection*>(&ASection);
  if (!section) return;
  FHeaders.CopyFrom(section->FHeaders);
  FFooters.CopyFrom(section->FFooters);
}

std::vector<TdxContentTypeBase*> TdxSection::GetHeadersFooters() const {
  const TdxDocumentModel& model = *GetDocumentModel();
  std::vector<TdxContentTypeBase*> result;
  for (const TzaDiveDizuHeaderFooterType type : HeaderFooterTypes)
    if (TdxSectionHeader* header = FHeaders.GetObject(model.GetHeaders(), type)) result.push_back(header);
  for (const TzaDiveDizuHeaderFooterType type : HeaderFooterTypes)
    if (TdxSectionFooter* footer = FFooters.GetObject(model.GetFooters(), type)) result.push_back(footer);
  return result;
}

void TdxSection::AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) const {
  for (const TdxContentTypeBase* story : GetHeadersFooters())
    story->PieceTable()->AddPieceTables(AResult, AIncludeUnreferenced);
}

bool TdxSection::HasNonEmptyHeadersOrFooters() const {
  const std::vector<TdxContentTypeBase*> stories = GetHeadersFooters();
  return std::any_of(stories.begin(), stories.end(),
                     [](const TdxContentTypeBase* AStory) { return !AStory->PieceTable()->GetIsEmpty(); });
}
