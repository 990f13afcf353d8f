#pragma once

// The formatting side of the print layout: pages of the sections' real sizes whose page
// controller lays out each page's header, footer and notes, and a hit test that treats headers
// and footers as areas of their own.

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "view/zaDiveDizu.View.PrintLayout.Notes.h"

#include <cstdint>
#include <memory>

class TdxPrintLayoutViewBoxHitTestCalculator : public TdxBoxHitTestCalculator {
public:
  using TdxBoxHitTestCalculator::TdxBoxHitTestCalculator;
  // The header or footer area takes the hit when the request is for its story (or any story).
  void ProcessPageAreaCollection(const TdxPageAreaCollection& ACollection) override;

private:
  // Whether the area was accepted; a missing area never is.
  bool ProcessSpecificPageArea(TdxPageArea* AArea, TPageAreaKind AKind);
};

class TdxPrintLayoutViewPageController : public TdxPageController {
public:
  explicit TdxPrintLayoutViewPageController(TdxDocumentLayout& ADocumentLayout)
      : TdxPageController(ADocumentLayout), FNotes(*this) {}
  void FormatHeader(TdxPage& APage, bool AFirstPageOfSection) override;
  int32_t GetFootNotesHeight(TdxColumn& AColumn, const TdxRow& ARow, int32_t ANewBoxRunIndex) override {
    return FNotes.GetFootNotesHeight(AColumn, ARow, ANewBoxRunIndex);
  }
  void AddFootNotes(TdxColumn& AColumn, const TdxRow& ARow) override { FNotes.AddFootNotes(AColumn, ARow); }
  void AddEndNotes() override;
  TdxPage* GetNextPage(bool AKeepFloatingObjects) override;
  void Reset(bool AKeepFloatingObjects) override;
  TdxClearInvalidatedContentResult ClearInvalidatedContent(const TdxDocumentModelPosition& APos, int32_t AParagraphIndex,
                                                           bool AEmptyCurrentRow, bool AKeepFloatingObjects) override;
  // Footnotes below the text stand under the page's last row.
  void FinalizePagePrimaryFormatting(TdxPage& APage, bool ADocumentEnded) override;
  void FormatFooter(TdxPage& APage, bool AFirstPageOfSection) override;
  void ApplyExistingHeaderAreaBounds(TdxPage& APage) override;
  void ApplyExistingFooterAreaBounds(TdxPage& APage) override;
  std::unique_ptr<TdxPageBoundsCalculator> CreatePageBoundsCalculator() const override;
  std::unique_ptr<TdxBoxHitTestCalculator> CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                   TzaDiveDizuHitTestResult& AResult) const;

private:
  TdxPageNotesFormatter FNotes;
};

class TdxPrintLayoutViewColumnController : public TdxColumnController {
public:
  using TdxColumnController::TdxColumnController;
  TdxRect CalculateColumnBoundsCore(int32_t AColumnIndex) const override;
};

class TdxPrintLayoutViewDefaultPageAreaControllerState : public TdxDefaultPageAreaControllerState {
public:
  using TdxDefaultPageAreaControllerState::TdxDefaultPageAreaControllerState;
};

// Each restart begins in the default state.
class TdxPrintLayoutViewPageAreaController : public TdxPageAreaController {
public:
  using TdxPageAreaController::TdxPageAreaController;
  void Reset(TdxSection& ASection) override;
  void RestartFormattingFromTheStartOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex) override;
  void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex) override;
  std::unique_ptr<TdxPageAreaControllerState> CreateDefaultState(int32_t ACurrentAreaIndex) override;

private:
  void SwitchToDefaultState();
};

class TdxPrintLayoutViewDocumentFormattingController : public TdxDocumentFormattingController {
public:
  TdxPrintLayoutViewDocumentFormattingController(TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable);

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
  std::unique_ptr<TdxPageAreaController> CreatePageAreaController() override;
  TdxReference<TdxColumnController> CreateColumnController() override;
  std::unique_ptr<TdxRowsController> CreateRowController() override;
};
