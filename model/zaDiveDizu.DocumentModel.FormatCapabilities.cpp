/*
 * Answers yes-or-no questions about a document model from its current capability options, and
 * tells whether a section's columns differ from the model's defaults. The numbering checks read
 * their options through the two local helpers on each call, so a changed option shows in the next
 * answer.
 */
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

const TdxDocumentCapabilitiesOptions& Capabilities(const TdxDocumentModel& AModel) {
  return *AModel.GetDocumentCapabilities();
}

const TdxNumberingOptions& Numbering(const TdxDocumentModel& AModel) { return Capabilities(AModel).Numbering(); }

}  // namespace

// One permitted kind is enough: with bullets alone allowed this is true, while the check for
// simple numbering is false.
bool TdxDocumentFormatsHelper::ShouldInsertNumbering(const TdxDocumentModel& AModel) {
  const TdxNumberingOptions& numbering = Numbering(AModel);
  return numbering.BulletedAllowed() || numbering.SimpleAllowed() || numbering.MultiLevelAllowed();
}

bool TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(const TdxDocumentModel& AModel) {
  return Numbering(AModel).MultiLevelAllowed();
}

bool TdxDocumentFormatsHelper::ShouldInsertBulletedNumbering(const TdxDocumentModel& AModel) {
  return Numbering(AModel).BulletedAllowed();
}

bool TdxDocumentFormatsHelper::ShouldInsertSimpleNumbering(const TdxDocumentModel& AModel) {
  return Numbering(AModel).SimpleAllowed();
}

bool TdxDocumentFormatsHelper::ShouldInsertHyperlink(const TdxDocumentModel& AModel) {
  return Capabilities(AModel).HyperlinksAllowed();
}

bool TdxDocumentFormatsHelper::ShouldInsertPicture(const TdxDocumentModel& AModel) {
  return Capabilities(AModel).InlinePicturesAllowed();
}

// Needs bullets to be allowed as the substitute; with both kinds off the answer is false.
// Multi-level permission plays no part.
bool TdxDocumentFormatsHelper::NeedReplaceSimpleToBulletNumbering(const TdxDocumentModel& AModel) {
  return !Numbering(AModel).SimpleAllowed() && Numbering(AModel).BulletedAllowed();
}

// The mirror case; the two replacement checks can't both hold for the same options.
bool TdxDocumentFormatsHelper::NeedReplaceBulletedLevelsToDecimal(const TdxDocumentModel& AModel) {
  return !Numbering(AModel).BulletedAllowed() && Numbering(AModel).SimpleAllowed();
}

// One differing setting is enough: against a default of one column, two columns give true even
// when spacing and separator match.
bool TdxDocumentFormatsHelper::ShouldExportSectionColumns(const TdxColumnsInfo& AColumns,
                                                          const TdxDocumentModel& AModel) {
  const TdxColumnsInfo& defaults = TdxDocumentCache::Of(AModel).ColumnsInfoCache().GetDefaultItem();
  return AColumns.GetEqualWidthColumns() != defaults.GetEqualWidthColumns() ||
         AColumns.GetColumnCount() != defaults.GetColumnCount() || AColumns.GetSpace() != defaults.GetSpace() ||
         AColumns.GetDrawVerticalSeparator() != defaults.GetDrawVerticalSeparator();
}

bool TdxDocumentFormatsHelper::ShouldExportSectionColumns(const TdxSectionColumns& AColumns,
                                                          const TdxDocumentModel& AModel) {
  return ShouldExportSectionColumns(AColumns.GetInfo(), AModel);
}

// Each call builds a new calculator, which the caller owns.
std::unique_ptr<TdxNumberingListIndexCalculator> TzaDiveDizuCommandsCreationStrategy::CreateNumberingListIndexCalculator(
    TdxDocumentModel& AModel, TzaDiveDizuNumberingType ANumberingListType) {
  return std::make_unique<TdxNumberingListIndexCalculator>(AModel, ANumberingListType);
}

// Positions aren't normalized: the end of run 2 and offset 0 of run 3 compare as different.
bool IsFormatterPositionEquals(const TdxFormatterPosition& A, const TdxFormatterPosition& B) {
  return A.RunIndex() == B.RunIndex() && A.Offset() == B.Offset();
}
