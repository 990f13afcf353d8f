#include "model/zaDiveDizu.DocumentModel.Section.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

TdxSection::TdxSection(TdxDocumentModel* ADocumentModel)
    : TdxSimpleSection(ADocumentModel),
      FMargins(std::make_unique<TdxSectionMargins>(*ADocumentModel)),
      FColumns(std::make_unique<TdxSectionColumns>(*ADocumentModel)),
      FPage(std::make_unique<TdxSectionPage>(*ADocumentModel)),
      FGeneralSettings(std::make_unique<TdxSectionGeneralSettings>(*ADocumentModel)),
      FPageNumbering(std::make_unique<TdxSectionPageNumbering>(*ADocumentModel)),
      FLineNumbering(std::make_unique<TdxSectionLineNumbering>(*ADocumentModel)),
      FFootNote(std::make_unique<TdxSectionFootNote>(*ADocumentModel)),
      FEndNote(std::make_unique<TdxSectionFootNote>(*ADocumentModel)) {
  FEndNote->SetIndexInitial(TdxFootNoteInfoCache::DefaultEndNoteItemIndex());
  SubscribeInnerObjectsEvents();
}

template <class F>
void TdxSection::ForEachProperties(F&& AAction) const {
  AAction(*FMargins);
  AAction(*FColumns);
  AAction(*FPage);
  AAction(*FGeneralSettings);
  AAction(*FPageNumbering);
  AAction(*FLineNumbering);
  AAction(*FFootNote);
  AAction(*FEndNote);
}

TdxDocumentModel* TdxSection::GetDocumentModel() const { return static_cast<TdxDocumentModel*>(DocumentModel()); }

void TdxSection::CopyFrom(const TdxCustomSection& ASection) {
  if (const auto* section = dynamic_cast<const TdxSection*>(&ASection)) {
    FMargins->CopyFromCore(*section->FMargins);
    FColumns->CopyFromCore(*section->FColumns);
    FPage->CopyFromCore(*section->FPage);
    FGeneralSettings->CopyFromCore(*section->FGeneralSettings);
    FPageNumbering->CopyFromCore(*section->FPageNumbering);
    FLineNumbering->CopyFromCore(*section->FLineNumbering);
    FFootNote->CopyFromCore(*section->FFootNote);
    FEndNote->CopyFromCore(*section->FEndNote);
    FHeaders.CopyFrom(section->FHeaders);
    FFooters.CopyFrom(section->FFooters);
  }
  TdxSimpleSection::CopyFrom(ASection);
}

void TdxSection::OnObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) const {
  if (FirstParagraphIndex() < 0) return;
  const TdxSimpleParagraphCollection& paragraphs = *GetDocumentModel()->GetPieceTable()->GetParagraphs();
  E.SetStart(paragraphs.GetItem(FirstParagraphIndex())->GetFirstRunIndex());
  E.SetEnd(paragraphs.GetItem(LastParagraphIndex())->GetLastRunIndex());
}

void TdxSection::SubscribeInnerObjectsEvents() {
  ForEachProperties([this](auto& AProperties) {
    AProperties.OnObtainAffectedRange().Add(
        [this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) { OnObtainAffectedRange(E); });
  });
}

void TdxSection::UnsubscribeInnerObjectsEvents() {
  ForEachProperties([](auto& AProperties) { AProperties.OnObtainAffectedRange().Clear(); });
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
