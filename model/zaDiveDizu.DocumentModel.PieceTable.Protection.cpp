// The document model's read-only protection and the editable-range checks that
// stand on it.
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.Protection.h"

bool TdxDocumentModel::GetIsDocumentProtectionEnabled() const {
  return TdxDocumentProtection::GetIsDocumentProtectionEnabled(*this);
}

void TdxDocumentModel::EnforceDocumentProtection(const TdxString& APassword) {
  TdxDocumentProtection::EnforceDocumentProtection(*this, APassword);
}

bool TdxDocumentModel::RemoveDocumentProtection(const TdxString& APassword) {
  return TdxDocumentProtection::RemoveDocumentProtection(*this, APassword);
}

void TdxDocumentModel::ForceRemoveDocumentProtection() { TdxDocumentProtection::ForceRemoveDocumentProtection(*this); }

bool TdxDocumentModel::CheckDocumentProtectionPassword(const TdxString& APassword) const {
  return TdxDocumentProtection::CheckDocumentProtectionPassword(*this, APassword);
}

// Nothing of this model goes into the answer: it depends on the two hashes passed in.
bool TdxDocumentModel::CheckPasswordHash(const TdxBytes& AHash, const TdxBytes& AExpectedHash) const {
  return TdxDocumentProtection::CheckPasswordHash(AHash, AExpectedHash);
}

// Asks about the section as one range, from the start of its first paragraph to one position past
// its last. With a last paragraph at 40 of length 10 the end passed is 50. The section's paragraph
// indexes are looked up in the story that GetPieceTable returns, so they must belong to that
// story.
bool TdxDocumentModel::CanEditSection(const TdxCustomSection& ASection) const {
  TdxPieceTable& story = *GetPieceTable();
  const TdxSimpleParagraph& last = *story.GetParagraphs()->GetItem(ASection.LastParagraphIndex());
  return story.CanEditRange(story.GetParagraphs()->GetItem(ASection.FirstParagraphIndex())->GetLogPosition(),
                            last.GetLogPosition() + last.Length());
}
