#pragma once

// The smallest concrete view: the plain formatting controller (pages from the sections'
// own settings) and a generator with nothing of its own.

#include "foundation/zaDiveDizu.Options.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.View.h"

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
  bool GetMatchHorizontalTableIndentsToTextEdge() const override {
    return DocumentModel().LayoutOptions().PrintLayoutView().MatchHorizontalTableIndentsToTextEdge();
  }
  int32_t ViewPaddingChangedCount = 0;

  // Lays the whole document out and finishes its pages, as the background formatter would
  // before the pages are shown: boxes then sit on their rows' baselines in page coordinates.
  void FormatDocument() {
    TdxDocumentFormatter formatter(FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    TdxParagraphFinalFormatter(DocumentLayout()).FormatPages(DocumentLayout().Pages());
  }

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
