#pragma once

// The columns of the current page area, handed out one by one to the rows controller;
// when the area's columns are used up the next page area (maybe on a new page) follows.

#include "layout/zaDiveDizu.LayoutEngine.PageController.h"

#include <cstdint>
#include <vector>

class TdxBoxMeasurer;

// The base that the table cells' column controllers derive from as well.
class TdxCustomColumnController : public TdxReferencedObject {
public:
  virtual TdxRect GetCurrentPageBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const = 0;
  virtual TdxRect GetCurrentPageClientBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const = 0;
  virtual TdxBoxMeasurer& GetMeasurer() const = 0;
  virtual TdxPageAreaController& GetPageAreaController() const = 0;
  virtual int32_t GetPageLastRunIndex() const = 0;
  virtual bool GetShouldZeroSpacingBeforeWhenMoveRowToNextColumn() const = 0;
  virtual int32_t GetTopLevelColumnsCount() const = 0;
  virtual void AddInnerTable(void* ATableViewInfo) = 0;
  virtual TdxCompleteFormattingResult CompleteCurrentColumnFormatting(TdxColumn* AColumn) = 0;
  virtual TdxReference<TdxRow> CreateRow() = 0;
  virtual TdxColumn* GetNextColumn(TdxColumn* AColumn, bool AKeepFloatingObjects) = 0;
  virtual TdxColumn* GetPreviousColumn(TdxColumn& AColumn) const = 0;
  virtual void Reset(TdxSection&) {
    ResetToFirstColumn();
    FChildren.Clear();
  }
  virtual void ResetToFirstColumn() = 0;
  // A table cell's column controller names its parent; the top-level one none.
  virtual TdxCustomColumnController* GetParent() const { return nullptr; }

  void AddChild(TdxCustomColumnController& AChild) { FChildren.Add(&AChild); }
  void RemoveChild(TdxCustomColumnController& AChild);

private:
  TdxReferenceList<TdxCustomColumnController> FChildren;
};

class TdxColumnController : public TdxCustomColumnController {
public:
  explicit TdxColumnController(TdxPageAreaController& APageAreaController) : FPageAreaController(&APageAreaController) {}

  TdxRect GetCurrentPageBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const override;
  TdxRect GetCurrentPageClientBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const override;
  TdxBoxMeasurer& GetMeasurer() const override;
  TdxPageAreaController& GetPageAreaController() const override { return *FPageAreaController; }
  int32_t GetPageLastRunIndex() const override { return GetPageController().GetPageLastRunIndex(); }
  bool GetShouldZeroSpacingBeforeWhenMoveRowToNextColumn() const override { return true; }
  int32_t GetTopLevelColumnsCount() const override { return static_cast<int32_t>(FColumnsBounds.size()); }
  void AddInnerTable(void*) override {}
  TdxCompleteFormattingResult CompleteCurrentColumnFormatting(TdxColumn* AColumn) override;
  TdxReference<TdxRow> CreateRow() override;
  TdxColumn* GetNextColumn(TdxColumn* AColumn, bool AKeepFloatingObjects) override;
  TdxColumn* GetPreviousColumn(TdxColumn& AColumn) const override;
  void Reset(TdxSection& ASection) override;
  void ResetToFirstColumn() override { FNextColumnIndex = 0; }

  virtual void RaiseGenerateNewColumn() { FOnGenerateNewColumn.Invoke(); }
  // Drops the columns of the last area after the one that holds APos.
  virtual void ClearInvalidatedContent(const TdxDocumentModelPosition& APos);
  virtual void CleanupEmptyBoxes(TdxColumn*) {}
  virtual void BeginSectionFormatting(TdxSection& ASection);
  virtual void RestartFormattingFromTheStartOfSection(TdxSection& ASection, int32_t ACurrentColumnIndex);
  virtual void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, int32_t ACurrentColumnIndex);
  virtual void RestartFormattingFromTheStartOfRowAtCurrentPage() {}
  virtual void AddColumn(TdxColumn& AColumn);
  virtual TdxReference<TdxColumn> GetNextColumnCore(TdxColumn* AColumn);
  // The view's rectangle of column AColumnIndex; here the section's own.
  virtual TdxRect CalculateColumnBoundsCore(int32_t AColumnIndex) const;
  virtual void ApplySectionStart(TdxSection& ASection);
  virtual void CreateColumnBounds();
  virtual std::unique_ptr<TdxColumnsBoundsCalculator> CreateColumnBoundsCalculator() const;

  // The column rectangle with the current area's top and height.
  TdxRect CalculateColumnBounds(int32_t AColumnIndex) const;
  // Deletes the last column of the last area, and the area when it has none left.
  void RemoveGeneratedColumn(TdxColumn& AColumn);
  // The columns of the last page area.
  TdxColumnCollection& GetColumns() const;
  TdxPageController& GetPageController() const { return FPageAreaController->GetPageController(); }
  const TdxRectList& ColumnsBounds() const { return FColumnsBounds; }
  int32_t NextColumnIndex() const { return FNextColumnIndex; }
  TdxNotifyLayoutEvent& OnGenerateNewColumn() { return FOnGenerateNewColumn; }

private:
  TdxPageAreaController* FPageAreaController;
  TdxRectList FColumnsBounds;
  // The area bounds they were cut from.
  TdxRect FColumnsCutFrom;
  int32_t FNextColumnIndex = 0;
  TdxNotifyLayoutEvent FOnGenerateNewColumn;
};
