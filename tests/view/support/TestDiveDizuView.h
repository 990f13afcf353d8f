#pragma once

// The smallest concrete view: the plain formatting controller (pages from the sections'
// own settings) and a generator with nothing of its own. The scroll-by-offset command
// is stood in for by moving the vertical scroll position.

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cmath>
#include <memory>

namespace velmo::test {

class TTestPageViewInfoGenerator : public TdxPageViewInfoGenerator {
public:
  TTestPageViewInfoGenerator(IdxPageViewInfoGeneratorOwner& AOwner, const TdxDocumentLayoutUnitConverter& AConverter)
      : TdxPageViewInfoGenerator(AOwner, AConverter), FConverter(AConverter) {}
  std::unique_ptr<TdxPageGeneratorLayoutManager> CreateEmptyClone() const override {
    return std::make_unique<TTestPageViewInfoGenerator>(Owner(), FConverter);
  }

private:
  const TdxDocumentLayoutUnitConverter& FConverter;
};

class TTestDiveDizuView : public TdxPageBasedDiveDizuView {
public:
  using TdxPageBasedDiveDizuView::TdxPageBasedDiveDizuView;

  TzaDiveDizuViewType GetType() const override { return TzaDiveDizuViewType::PrintLayout; }
  void ScrollVerticallyByPhysicalOffset(int32_t AOffset) override {
    VerticalScrollController().ScrollByTopInvisibleHeightDelta(std::lround(AOffset / GetScaleFactor()));
    OnVerticalScroll();
  }
  int32_t ViewPaddingChangedCount = 0;

protected:
  std::unique_ptr<TdxDocumentFormattingController> CreateDocumentFormattingController() override {
    return std::make_unique<TdxPlainDocumentFormattingController>(DocumentLayout(), MainPieceTable());
  }
  std::unique_ptr<TdxPageViewInfoGenerator> CreatePageViewInfoGenerator() override {
    return std::make_unique<TTestPageViewInfoGenerator>(*this, GetLayoutUnitConverter());
  }
  void OnViewPaddingChanged() override {
    ++ViewPaddingChangedCount;
    TdxPageBasedDiveDizuView::OnViewPaddingChanged();
  }
};

}  // namespace velmo::test
