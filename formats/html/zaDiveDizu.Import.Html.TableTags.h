#pragma once

// The handlers of table, tr, td, th, caption and the table sections. They decide when a
// table, row or cell starts and ends, which paragraphs a cell covers and which
// properties each level gets; the reader's table builder makes the model objects.

#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"

#include <memory>

class TdxTable;
class TdxTableCell;
class TdxTableRow;

class TdxTableTag final : public TdxTagBase {
public:
  explicit TdxTableTag(TdxCustomHtmlImporter* AImporter);
  ~TdxTableTag() override;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }
  bool ShouldAddParagraph() const override;
  void OpenTagProcessCore() override;
  void DeleteOldOpenTag() override;
  void BeforeDeleteTagFromStack(int32_t AIndex) override;

  TdxHtmlTableProperties& TableProperties() const { return *FTableProperties; }
  bool TableNotCreated() const { return FTableNotCreated; }

private:
  void SetDefaultTableProperties();
  // Another table open above any cell, row or header cell: this one makes no table.
  bool ShouldIgnoreOpenTag() const;
  // Table content starts from the document's paragraph defaults.
  void ClearParentProperties();
  // The cell the new table is nested in; none for a top-level table. A table standing
  // in a row outside any cell is ignored: the markup corrector moves such tables into
  // cells, so only a row whose cells were dropped can hold one. A caption is a cell too.
  TdxTableCell* ObtainParentCell();

  std::unique_ptr<TdxHtmlTableProperties> FTableProperties;
  bool FTableNotCreated = false;
};

class TdxTableCellTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }
  void OpenTagProcessCore() override;
  void BeforeDeleteTagFromStack(int32_t AIndex) override;
  virtual void CreateTableCell() = 0;
  virtual int32_t GetEndParagraphIndexForCellWithContent();

  int32_t StartParagraphIndex() const { return FStartParagraphIndex; }
  // Opened where no table was being built: its content stays ordinary paragraphs.
  bool WithoutOpenedTable() const { return FWithoutOpenedTable; }

protected:
  // After the closed cell got its paragraphs.
  virtual void OnCellInitialized(TdxTableCellTag&, TdxTableCell&) {}

private:
  // The cell's paragraphs handed to the table builder; none when there is no cell.
  TdxTableCell* InitializeClosedCell(TdxTableCellTag& AClosed);

  int32_t FStartParagraphIndex = -1;
  int32_t FTablesCountOnOpen = 0;
  bool FWithoutOpenedTable = false;
};

class TdxTdTag : public TdxTableCellTag, public IdxCellPropertiesOwner {
public:
  explicit TdxTdTag(TdxCustomHtmlImporter* AImporter);
  ~TdxTdTag() override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;

  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
  void OpenTagProcessCore() override;
  void DeleteOldOpenTag() override;
  int32_t GetStartIndexAllowedSearchScope() const override;
  void CreateTableCell() override;
  virtual void ApplyAllCellProperties(TdxTableCell& ACell);

  TdxTableCellProperties& CellProperties() const { return *FCellProperties; }
  TdxHtmlParagraphAlignment& Alignment() { return FAlignment; }

protected:
  void OnCellInitialized(TdxTableCellTag& AClosed, TdxTableCell& ACell) override;

private:
  std::unique_ptr<TdxTableCellProperties> FCellProperties;
  int32_t FTableCellRowSpan = 1;
  TdxHtmlParagraphAlignment FAlignment;
};

// A header cell: bold and centred whatever its "align" says.
class TdxThTag final : public TdxTdTag {
public:
  using TdxTdTag::TdxTdTag;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
};

class TdxTrTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }
  void OpenTagProcessCore() override;
  void DeleteOldOpenTag() override;
  void BeforeDeleteTagFromStack(int32_t AIndex) override;

  TdxHtmlTableRowProperties& RowProperties() { return FRowProperties; }
  TdxHtmlParagraphAlignment& Alignment() { return FAlignment; }

private:
  // Empty cells do not make a row of minimum height taller than that height.
  void AdaptParagraphMarkHeightToRowHeight(TdxTableRow& ARow);

  TdxHtmlTableRowProperties FRowProperties;
  int32_t FStartParagraphIndex = 0;
  TdxHtmlParagraphAlignment FAlignment;
};

// A caption: a row of its own with one borderless cell across the table.
class TdxCaptionTag final : public TdxTableCellTag {
public:
  using TdxTableCellTag::TdxTableCellTag;
  void ApplyTagProperties() override;
  void CreateTableCell() override;
};

// thead, tbody and tfoot: their rows are simply rows of the table.
class TdxTableSectionTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};
using THeadTag = TdxTableSectionTag;
using TBodyTag = TdxTableSectionTag;
using TFootTag = TdxTableSectionTag;
