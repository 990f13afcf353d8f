#pragma once

// The print layout view: the document as printed pages of their real sizes, with their
// headers and footers, several pages to a row where they fit.

#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cstdint>
#include <memory>

class TzaDiveDizuViewBackgroundPainter;
class TzaDiveDizuViewPainter;

// Where a row of pages narrower than the view port stands.
enum class TAlignment : uint8_t { LeftJustify = 0, RightJustify = 1, Center = 2 };

class TdxPrintLayoutViewPageViewInfoGenerator : public TdxPageViewInfoGenerator {
public:
  TdxPrintLayoutViewPageViewInfoGenerator(IdxPageViewInfoGeneratorOwner& AOwner,
                                          const TdxDocumentLayoutUnitConverter& AConverter);
  // Keeps the alignment and the row limit: the rows above the view port are cut as the visible ones.
  std::unique_ptr<TdxPageGeneratorLayoutManager> CreateEmptyClone() const override;
  // Negative when the pages are wider than the view port.
  int32_t CalculateFirstPageLeftOffset(int32_t ATotalWidth) const override;
  bool CanFitPageToPageRow(const TdxPage& APage, const TdxPageViewInfoRow& ARow) const override;

  TAlignment PageHorizontalAlignment() const { return FPageHorizontalAlignment; }
  void SetPageHorizontalAlignment(TAlignment AValue) { FPageHorizontalAlignment = AValue; }
  // 0 or less: no limit.
  int32_t MaxHorizontalPageCount() const { return FMaxHorizontalPageCount; }
  void SetMaxHorizontalPageCount(int32_t AValue) { FMaxHorizontalPageCount = AValue; }

private:
  TAlignment FPageHorizontalAlignment = TAlignment::Center;
  int32_t FMaxHorizontalPageCount = 0;
};

// The selection while a header or footer is edited: positions on the page being edited.
class TdxHeaderFooterSelectionLayout : public TdxSelectionLayout {
public:
  using TdxSelectionLayout::TdxSelectionLayout;
  std::unique_ptr<TdxDocumentLayoutPosition> CreateDocumentLayoutPosition(int32_t ALogPosition) const override;
};

class TdxPrintLayoutView : public TdxPageBasedDiveDizuView {
public:
  explicit TdxPrintLayoutView(IzaDiveDizuControl& AControl) : TdxPageBasedDiveDizuView(AControl) {}

  TzaDiveDizuViewType GetType() const override { return TzaDiveDizuViewType::PrintLayout; }
  bool GetShowHorizontalRulerByDefault() const override { return true; }
  bool GetShowVerticalRulerByDefault() const override { return true; }
  bool GetDefaultAllowDisplayLineNumbers() const { return true; }
  bool GetMatchHorizontalTableIndentsToTextEdge() const override;
  // The room the rulers take, in layout units at 100 %.
  int32_t GetFixedLeftTextBorderOffset() const override;
  TdxRect ExpandClipBoundsToPaddings(const TdxRect& ABounds) const override { return ABounds; }

  // Each change of value lays the page rows out again.
  TAlignment PageHorizontalAlignment() const { return Generator().PageHorizontalAlignment(); }
  void SetPageHorizontalAlignment(TAlignment AValue);
  int32_t MaxHorizontalPageCount() const { return Generator().MaxHorizontalPageCount(); }
  void SetMaxHorizontalPageCount(int32_t AValue);

  // A header or footer opens on the current page; without one, on the page a text box was
  // entered on, else on the last page laid out.
  void OnActivePieceTableChanged() override;
  // The page the active text box was entered on; -1 outside a text box.
  int32_t TextBoxPageIndex() const { return FTextBoxPageIndex; }

  // The plain look's painters (the look-and-feel skins are not drawn).
  std::unique_ptr<TzaDiveDizuViewPainter> CreatePainter();
  std::unique_ptr<TzaDiveDizuViewBackgroundPainter> CreateBackgroundPainter();

protected:
  void Initialize() override;
  std::unique_ptr<TdxDocumentFormattingController> CreateDocumentFormattingController() override;
  std::unique_ptr<TdxPageViewInfoGenerator> CreatePageViewInfoGenerator() override;
  std::unique_ptr<TdxCaretPosition> CreateCaretPosition() override;
  std::unique_ptr<TdxSelectionLayout> CreateSelectionLayout() override;
  std::unique_ptr<TdxBoxHitTestCalculator> CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                   TzaDiveDizuHitTestResult& AResult) override;

private:
  TdxPrintLayoutViewPageViewInfoGenerator& Generator() const;
  bool ActiveStoryIsHeaderFooter() const;
  int32_t CalculateHeaderFooterPageIndex();

  int32_t FTextBoxPageIndex = -1;
  // The page a header or footer being entered opens on.
  int32_t FHeaderFooterPageIndex = 0;
};
