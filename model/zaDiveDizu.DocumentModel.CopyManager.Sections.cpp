// The section walk of a copy: a source section break becomes a target section with the
// source section's values, headers and footers; the source's final section arrives as
// content of the target's section at the target position.

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

namespace {

// The last character of a run, as the inclusive end of a range.
TdxDocumentModelPosition LastCharacterOf(TdxSimplePieceTable* APieceTable, int32_t ARunIndex) {
  TdxDocumentModelPosition result = TdxDocumentModelPosition::FromRunStart(APieceTable, ARunIndex);
  // Log positions count characters and the end is inclusive, hence the minus one: a run of length
  // 4 that starts at 10 ends at 13.
  result.SetLogPosition(result.LogPosition() + APieceTable->GetRuns()->GetItem(ARunIndex)->GetLength() - 1);
  return result;
}

TdxTextRunBase& LastRunOf(const TdxSimplePieceTable& APieceTable, const TdxCustomSection& ASection) {
  // A section ends with the mark of its last paragraph, so that paragraph's last run is the
  // section break's own mark.
  const TdxSimpleParagraph& last = *APieceTable.GetParagraphs()->GetItem(ASection.LastParagraphIndex());
  return *APieceTable.GetRuns()->GetItem(last.GetLastRunIndex());
}

}  // namespace

void TdxDocumentModelCopyManager::OnTargetSectionInserted(TdxCustomSection& ASourceSection,
                                                          TdxCustomSection& ATargetSection) {
  // The target position moves on to the paragraph after the new break, so whatever is copied next
  // lands behind it.
  TargetPosition().SetParagraphIndex(TargetPosition().ParagraphIndex() + 1);
  TdxTextRunBase& sourceMark = LastRunOf(*GetSourcePieceTable(), ASourceSection);
  TdxTextRunBase& targetMark = LastRunOf(*TargetPieceTable(), ATargetSection);
  // The break's mark sizes its paragraph as any paragraph mark does.
  sourceMark.CopyFormattingTo(targetMark, *this);
  OnTargetRunInserted(sourceMark, targetMark);
}

// Sections can be copied only into the main story of a full document model whose capabilities
// allow them. The source's section 0 is tested for its type on behalf of all the source's
// sections, and ProcessRunParent relies on that for its unchecked cast.
bool TdxCopySectionOperation::CanCopySections() const {
  auto* target = dynamic_cast<TdxDocumentModel*>(FCopyManager->GetTargetModel());
  return target && FCopyManager->TargetPieceTable() == target->GetPieceTable() &&
         target->DocumentCapabilities()->SectionsAllowed() &&
         dynamic_cast<const TdxSection*>(&Section(0)) != nullptr;
}

TdxSection& TdxCopySectionOperation::CreateSectionCopy(TdxSection& ASourceSection) const {
  return *ASourceSection.Copy(*FCopyManager);
}

// The break itself is the one the section copy inserts; the content goes in before it.
void TdxCopySectionOperation::ProcessRunParent(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  if (!CanCopySections()) {
    // Without section support the range goes over as ordinary content, with the break's mark still
    // in it.
    ProcessContentInsideParent(AInfo, false, ADocumentLastParagraphSelected);
    return;
  }
  auto& source = static_cast<TdxSection&>(
      *FPieceTable->DocumentModel()->Sections()->GetItem(SectionOf(AInfo.Start())));
  TdxSection& target = CreateSectionCopy(source);
  const int32_t breakRunIndex = AInfo.End().RunIndex();
  // A range that starts on the break's own run has no content and yields just the new section.
  // Otherwise the content stops one run short: with the break in run 9, it ends on the last
  // character of run 8.
  if (AInfo.Start().RunIndex() < breakRunIndex) {
    TdxRunInfo content(FPieceTable);
    content.Start().CopyFrom(AInfo.Start());
    content.End() = LastCharacterOf(FPieceTable, breakRunIndex - 1);
    ProcessContentInsideParent(content, false, ADocumentLastParagraphSelected);
  }
  // This comes last because it advances the target paragraph; content copied after it would fall
  // behind the break.
  FCopyManager->OnTargetSectionInserted(source, target);
}

void TdxCopySectionOperation::ProcessSectionCore(int32_t ASectionIndex, const TdxDocumentModelPosition& AStart,
                                                 bool ADocumentLastParagraphSelected) {
  TdxRunInfo part(FPieceTable);
  part.Start().CopyFrom(AStart);
  // Ending on the section's last run makes the part a range that closes with its break, as
  // ProcessRunParent expects.
  part.End() = LastCharacterOf(FPieceTable, Paragraph(Section(ASectionIndex).LastParagraphIndex()).GetLastRunIndex());
  ProcessRunParent(part, ADocumentLastParagraphSelected);
}

// Returns how many sections are left, the one holding the range's end included. For a range over
// sections 2 to 4, a start at the very beginning of section 2 copies nothing here and returns 3; a
// later start copies the rest of section 2 and returns 2.
int32_t TdxCopySectionOperation::ProcessHead(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  const int32_t first = SectionOf(AInfo.Start());
  const int32_t last = SectionOf(AInfo.End());
  if (StartsSection(AInfo.Start(), first)) return last - first + 1;
  ProcessSectionCore(first, AInfo.Start(), ADocumentLastParagraphSelected);
  return last - first;
}

// The source's final section never becomes a target section: the tail brings it.
bool TdxCopySectionOperation::ProcessMiddle(const TdxRunInfo& AInfo, int32_t ACount,
                                            bool ADocumentLastParagraphSelected) {
  const int32_t last = SectionOf(AInfo.End());
  // The last section is left to the tail when the range stops inside it or reaches the story's
  // final run. With last = 4 and ACount = 3, sections 2 and 3 are copied here; with ACount = 1 the
  // bounds are 4 and 3, and the loop does nothing.
  if (!EndsSection(AInfo.End(), last) || AInfo.End().RunIndex() == FPieceTable->GetRuns()->GetCount() - 1) {
    ProcessSections(last - ACount + 1, last - 1, ADocumentLastParagraphSelected);
    return true;
  }
  ProcessSections(last - ACount + 1, last, ADocumentLastParagraphSelected);
  // The last section went with the middle, its break included, so nothing of it remains.
  return false;
}

void TdxCopySectionOperation::ProcessSections(int32_t AFrom, int32_t ATo, bool ADocumentLastParagraphSelected) {
  // Ascending order matters, as each section copied moves the target position forward for the
  // next.
  for (int32_t i = AFrom; i <= ATo; ++i)
    ProcessSectionCore(i, TdxDocumentModelPosition::FromParagraphStart(FPieceTable, Section(i).FirstParagraphIndex()),
                       ADocumentLastParagraphSelected);
}

int32_t TdxCopySectionOperation::ProcessTail(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  // This must precede the content: ShouldCopySection may depend on the target section still being
  // empty, which the copied text would change. The content is copied whatever the result.
  TryCopyLastSection(AInfo, ADocumentLastParagraphSelected);
  TdxRunInfo tail(FPieceTable);
  tail.CopyFrom(AInfo);
  tail.Start() = TdxDocumentModelPosition::FromParagraphStart(FPieceTable, Section(SectionOf(AInfo.End())).FirstParagraphIndex());
  ProcessContentInsideParent(tail, false, ADocumentLastParagraphSelected);
  return 0;
}

// Expects a section of the target, since the paragraph indices are looked up in the target's
// story. Empty means a single empty paragraph and no header or footer with content.
bool TdxCopySectionOperation::IsEmptySection(const TdxCustomSection& ASection) const {
  const auto* section = dynamic_cast<const TdxSection*>(&ASection);
  if (section && section->GetHasNonEmptyHeadersOrFooters()) return false;
  const TdxSimplePieceTable& target = *FCopyManager->TargetPieceTable();
  return ASection.FirstParagraphIndex() == ASection.LastParagraphIndex() &&
         target.GetParagraphs()->GetItem(ASection.LastParagraphIndex())->GetIsEmpty();
}

bool TdxCopySectionOperation::ShouldCopySection(const TdxCustomSection&, const TdxCustomSection& ATargetSection) const {
  // Suppression wins even when the target is a model for export, which otherwise takes the values
  // whether or not its section is empty.
  if (FSuppressCopySectionProperties) return false;
  const auto* targetModel = dynamic_cast<const TdxSimpleDocumentModel*>(FCopyManager->GetTargetModel());
  return (targetModel && targetModel->ModelForExport()) || IsEmptySection(ATargetSection);
}

bool TdxCopySectionOperation::TryCopyLastSection(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  if (!AffectsMainPieceTable()) return false;
  // The source's final section counts as copied only if the range reaches the story's last run or
  // the caller says the last paragraph is selected.
  if (!ADocumentLastParagraphSelected && AInfo.End().RunIndex() != FPieceTable->GetRuns()->GetCount() - 1) return false;
  TdxSimplePieceTable& target = *FCopyManager->TargetPieceTable();
  const TdxCustomSectionCollection& targetSections = *target.DocumentModel()->Sections();
  // The values go to the target's last section, so the target position must lie in it; elsewhere
  // they would alter a section that receives none of the content.
  if (!target.GetIsMain() || targetSections.GetCount() == 0 ||
      target.LookupSectionIndexByParagraphIndex(FCopyManager->TargetPosition().ParagraphIndex()) !=
          targetSections.GetCount() - 1)
    return false;
  TdxCustomSection& sourceSection = *FPieceTable->DocumentModel()->Sections()->Last();
  TdxCustomSection& targetSection = *targetSections.Last();
  if (!ShouldCopySection(sourceSection, targetSection)) return false;
  auto* source = dynamic_cast<TdxSection*>(&sourceSection);
  if (auto* section = dynamic_cast<TdxSection*>(&targetSection); section && source) {
    section->CopyValuesFrom(*source);
    section->CopyHeadersFootersFrom(*source);
  }
  return true;
}
