/*
 * Runs the page view info generator over hand-made pages, without a document or a layout. A test
 * adds pages to the owner, adjusts its bounds or scale, and generates; the generator reads these
 * settings back through the owner's interface and the resulting infos are read from the owner's
 * collection. The reset with a strategy comes before the pages are processed.
 */
#pragma once

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmo::test {

// Pages made directly with their sizes, as the layout would hand them over.
class TestPages {
public:
  // A page's index is the collection's count before it is added, so pages are numbered 0, 1, 2 in
  // the order of the calls. The page lives on in FPages after the local reference is gone.
  TdxPage& Add(int32_t AWidth, int32_t AHeight) {
    TdxReference<TdxPage> page(new TdxPage());
    page->SetBounds(TdxRect::CreateSize(0, 0, AWidth, AHeight));
    page->SetPageIndex(FPages.GetCount());
    FPages.Add(page.Get());
    return *page;
  }
  void AddMany(int32_t ACount, int32_t AWidth, int32_t AHeight) {
    for (int32_t i = 0; i < ACount; ++i) Add(AWidth, AHeight);
  }
  TdxPageCollection& Pages() { return FPages; }
  const TdxPageCollection& Pages() const { return FPages; }

private:
  TdxPageCollection FPages;
};

// The view as the generator sees it: bounds, zoom, the output and the layout's pages.
class TestGeneratorOwner : public IdxPageViewInfoGeneratorOwner {
public:
  float GetScaleFactor() const override { return ScaleFactor; }
  TdxRect GetBounds() const override { return Bounds; }
  TdxPageViewInfoCollection& GetPageViewInfos() override { return PageViewInfos; }
  const TdxPageCollection& GetPages() const override { return Pages.Pages(); }
  const TdxDocumentLayoutUnitConverter& GetLayoutUnitConverter() const override { return *Converter; }

  // Must be set before the converter is asked for, since the getter dereferences it;
  // TestPageGeneration does so in its constructor.
  const TdxDocumentLayoutUnitConverter* Converter = nullptr;
  float ScaleFactor = 1.0f;
  // The settings are open fields read at each call, so a test may change them between generations.
  TdxRect Bounds = TdxRect::CreateSize(0, 0, 1000, 800);
  TdxPageViewInfoCollection PageViewInfos;
  TestPages Pages;
};

// A view type's generator: the base with nothing of its own.
class TestPageViewInfoGenerator : public TdxPageViewInfoGenerator {
public:
  TestPageViewInfoGenerator(IdxPageViewInfoGeneratorOwner& AOwner, const TdxDocumentLayoutUnitConverter& AConverter)
      : TdxPageViewInfoGenerator(AOwner, AConverter), FConverter(AConverter) {}
  // The clone shares this generator's owner and converter but starts with fresh state. The
  // converter is kept by reference and must outlive both.
  std::unique_ptr<TdxPageGeneratorLayoutManager> CreateEmptyClone() const override {
    return std::make_unique<TestPageViewInfoGenerator>(Owner(), FConverter);
  }

private:
  const TdxDocumentLayoutUnitConverter& FConverter;
};

// The view's reset and generation of page view infos over every page.
class TestPageGeneration {
public:
  explicit TestPageGeneration(TdxDocumentLayoutUnit AUnit = TdxDocumentLayoutUnit::Document)
      : Converter(TdxDocumentLayoutUnitConverter::CreateConverter(AUnit, 96)), Generator(Owner, *Converter) {
    // Members are built in the order of their declaration, converter, owner, generator, because
    // the generator takes references to the other two. The owner gets its pointer only here, after
    // the generator is built.
    Owner.Converter = Converter.get();
  }

  void ResetPages(TdxPageGenerationStrategyType AStrategy) {
    Owner.PageViewInfos.Clear();
    Generator.Reset(AStrategy);
  }
  // Hands the pages over in order and works out the width parameters after the last one. The
  // result is the last page's; without pages it stays VisiblePagesGenerationIncomplete. The
  // generator is not reset here, so ResetPages has to come first, as in Generate.
  TdxProcessPageResult GeneratePages() {
    Owner.PageViewInfos.Clear();
    TdxProcessPageResult result = TdxProcessPageResult::VisiblePagesGenerationIncomplete;
    TdxPageCollection& pages = Owner.Pages.Pages();
    for (int32_t i = 0; i < pages.GetCount(); ++i) result = Generator.ProcessPage(*pages.GetItem(i), i);
    Generator.CalculateWidthParameters();
    return result;
  }
  void Generate(TdxPageGenerationStrategyType AStrategy) {
    ResetPages(AStrategy);
    GeneratePages();
  }
  // The layout indexes of the output, in order.
  std::vector<int32_t> OutputIndexes() const {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < Owner.PageViewInfos.GetCount(); ++i) result.push_back(Owner.PageViewInfos.GetItem(i)->Index());
    return result;
  }

  std::unique_ptr<TdxDocumentLayoutUnitConverter> Converter;
  TestGeneratorOwner Owner;
  TestPageViewInfoGenerator Generator;
};

}  // namespace velmo::test
