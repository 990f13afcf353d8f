#pragma once

// PAGEREF: the page number of a bookmark, optionally as a link to it. Only the laid
// out document knows pages, so the number is found while the field is prepared.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <cstdint>
#include <memory>
#include <optional>

class TdxBookmark;
class TdxPieceTable;

// The page of a model position, as the document's layout answers it; registered with
// a document model by the view that lays it out.
class IdxFieldPageLayoutService {
public:
  virtual ~IdxFieldPageLayoutService() = default;
  // The page's ordinal (the number after section restarts); none while unresolved.
  virtual std::optional<int32_t> GetPageOrdinal(TdxPieceTable& APieceTable, int32_t ALogPosition) = 0;
};

// Bookmarks by name for a model that shows another's content (a contents result).
class IdxBookmarkResolutionService {
public:
  virtual ~IdxBookmarkResolutionService() = default;
  virtual TdxBookmark* FindBookmarkByName(const TdxString& AName) = 0;
};

class TdxBookmarkResolutionService : public IdxBookmarkResolutionService {
public:
  explicit TdxBookmarkResolutionService(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxBookmark* FindBookmarkByName(const TdxString& AName) override;

private:
  TdxPieceTable* FPieceTable;
};

class TdxPageRefField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxPageRefField>(); }
  TdxString GetFieldTypeName() const override { return u"PAGEREF"; }
  bool GetCanPrepare() const override { return true; }
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;
  void BeforeCalculateFields(TdxSimplePieceTable& APieceTable, TdxField& AField) override;

  const TdxString& BookmarkName() const { return FBookmarkName; }
  bool CreateHyperlink() const { return FCreateHyperlink; }
  bool RelativePosition() const { return FRelativePosition; }
  // -1 until a preparation finds the bookmark's page.
  int32_t TargetPageNumber() const { return FTargetPageNumber; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  TdxBookmark* FindBookmark(TdxSimplePieceTable& APieceTable) const;
  TdxCalculatedFieldValuePtr CreateHyperlinkValue(TdxSimplePieceTable& ASourcePieceTable,
                                                  TdxMailMergeDataMode AMailMergeDataMode) const;

  bool FCreateHyperlink = false;
  bool FRelativePosition = false;
  TdxString FBookmarkName;
  int32_t FTargetPageNumber = -1;
};
