#include "api/zaDiveDizu.NativeDocument.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

// ---- the section list, kept in step with the model's sections ----

void TdxNativeDocument::CreateApiObjects() {
  TdxNativeSubDocument::CreateApiObjects();
  FSections = TdxReference<TdxNativeSectionCollection>(new TdxNativeSectionCollection);
}

void TdxNativeDocument::DestroyApiObjects() {
  if (FSections) FSections->InvalidateAll();
  FSections.Reset();
  TdxNativeSubDocument::DestroyApiObjects();
}

void TdxNativeDocument::DoInitialize() {
  TdxNativeSubDocument::DoInitialize();
  PopulateSections();
}

void TdxNativeDocument::DoFinalize() {
  // The model sections and lists may go with the content: no object handed out may reach them.
  if (FSections) {
    FSections->InvalidateAll();
    FSections->Clear();
  }
  InvalidateNumberingLists();
  TdxNativeSubDocument::DoFinalize();
}

void TdxNativeDocument::PopulateSections() {
  FSections->InvalidateAll();
  FSections->Clear();
  const TdxSectionCollection& sections = *GetDocumentModel()->GetSections();
  for (int32_t i = 0; i < sections.GetCount(); ++i) RegisterSection(*sections.GetItem(i));
}

void TdxNativeDocument::RegisterSection(TdxSection& ASection) { FSections->Add(CreateNativeSection(ASection)); }

TdxApiRef<IzaDiveDizuSection> TdxNativeDocument::CreateNativeSection(TdxSection& ASection) {
  return TdxApiRef<IzaDiveDizuSection>(new TdxNativeSection(*this, ASection));
}

void TdxNativeDocument::OnSectionInserted(const TdxEventArgs& AArgs) {
  const int32_t index = static_cast<const TdxSectionEventArgs&>(AArgs).SectionIndex();
  TdxSection& section = *GetDocumentModel()->GetSections()->GetItem(index);
  if (index < FSections->GetCount())
    FSections->Insert(index, CreateNativeSection(section));
  else
    FSections->Add(CreateNativeSection(section));
}

void TdxNativeDocument::OnSectionRemoved(const TdxEventArgs& AArgs) {
  FSections->InvalidateAndDelete(static_cast<const TdxSectionEventArgs&>(AArgs).SectionIndex());
}

// ---- the public operations ----

TdxApiRef<IzaDiveDizuSectionCollection> TdxNativeDocument::GetSections() {
  return TdxApiRef<IzaDiveDizuSectionCollection>(FSections.Get());
}

TdxApiRef<IzaDiveDizuSection> TdxNativeDocument::SectionAt(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FSections->GetCount()) return {};
  return FSections->GetItem(AIndex);
}

TdxApiRef<IzaDiveDizuSection> TdxNativeDocument::InsertSection(const IzaDiveDizuDocumentPosition* APos) {
  const int32_t position = NormalizeLogPosition(CheckDocumentPosition(APos).GetLogPosition());
  const int32_t index = GetDocumentModel()->FindSectionIndex(position, true);
  GetDocumentModel()->InsertSection(position, false);
  return SectionAt(index);
}

TdxApiRef<IzaDiveDizuSection> TdxNativeDocument::AppendSection() {
  const TPositionRef end = GetEndPosition();
  InsertSection(end.Get());
  return SectionAt(FSections->GetCount() - 1);
}

TdxApiRef<IzaDiveDizuSection> TdxNativeDocument::GetSection(const IzaDiveDizuDocumentPosition* APos) {
  const TdxPieceTable* story =
      APos ? static_cast<const TdxPieceTable*>(ApiCast<const TdxNativeDocumentPosition>(APos).GetPosition().PieceTable())
           : &ActiveStory();
  if (story->GetIsHeader() || story->GetIsFooter())
    return SectionAt(static_cast<const TdxSectionHeaderFooterBase*>(story->ContentType())->GetSectionIndex());
  const int32_t position = CheckDocumentPosition(APos).GetLogPosition();
  return SectionAt(GetDocumentModel()->FindSectionIndex(position, false));
}
