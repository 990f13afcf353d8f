#pragma once

// Small shared helpers of the document model: what the document capabilities let an
// importer insert or an exporter write, the factory hook for the commands' helper
// objects, and the equality of formatter positions.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <memory>

class TdxDocumentModel;
class TdxColumnsInfo;
class TdxSectionColumns;

// The importers ask it before they create lists, hyperlinks and pictures; the DOCX
// writer before it writes a section's columns.
class TdxDocumentFormatsHelper {
public:
  TdxDocumentFormatsHelper() = delete;

  static bool ShouldInsertNumbering(const TdxDocumentModel& AModel);
  static bool ShouldInsertMultiLevelNumbering(const TdxDocumentModel& AModel);
  static bool ShouldInsertBulletedNumbering(const TdxDocumentModel& AModel);
  static bool ShouldInsertSimpleNumbering(const TdxDocumentModel& AModel);
  static bool ShouldInsertHyperlink(const TdxDocumentModel& AModel);
  static bool ShouldInsertPicture(const TdxDocumentModel& AModel);
  // Simple lists become bulleted ones when only bullets are allowed, and the other way round.
  static bool NeedReplaceSimpleToBulletNumbering(const TdxDocumentModel& AModel);
  static bool NeedReplaceBulletedLevelsToDecimal(const TdxDocumentModel& AModel);
  // Whether the columns differ from the cache's default columns in their layout.
  static bool ShouldExportSectionColumns(const TdxColumnsInfo& AColumns, const TdxDocumentModel& AModel);
  static bool ShouldExportSectionColumns(const TdxSectionColumns& AColumns, const TdxDocumentModel& AModel);
};

// The model's factory of the commands' helper objects; a kind of document may make its own.
class TzaDiveDizuCommandsCreationStrategy {
public:
  virtual ~TzaDiveDizuCommandsCreationStrategy() = default;
  virtual std::unique_ptr<TdxNumberingListIndexCalculator> CreateNumberingListIndexCalculator(
      TdxDocumentModel& AModel, TzaDiveDizuNumberingType ANumberingListType);
};

// The box index does not take part: a position names a place in the text.
bool IsFormatterPositionEquals(const TdxFormatterPosition& A, const TdxFormatterPosition& B);
