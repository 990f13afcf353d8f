// Shaping and measuring a page of text word by word, as the line breaker does:
// cold (every word shaped after the cache was cleared) and cached (every word
// found). Also the fit of whole paragraphs to a column width, and the cost of
// placing one run whose characters the font lacks, drawn from a stand-in face.

#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A page of running text in four paragraphs, about 460 words, Czech and English.
constexpr std::u16string_view Paragraphs[] = {
    u"Příliš žluťoučký kůň úpěl ďábelské ódy, zatímco redakce v přízemí připravovala nové "
    u"vydání měsíčníku. Šéfredaktorka Věra Novotná procházela sloupce textu, škrtala zbytečná "
    u"slova a dopisovala poznámky na okraj. Sazeč Ondřej čekal u stolu s kávou, protože věděl, "
    u"že každá změna posune řádky, zalomí odstavce jinak a někdy přesune celý článek na další "
    u"stránku. Tiskárna chtěla data do pátku, inzerenti do čtvrtka a autoři, jak už to bývá, "
    u"posílali opravy ještě v sobotu ráno. Přesto se vydání podařilo dokončit včas, i když "
    u"poslední korektura skončila až dlouho po půlnoci a všichni odcházeli unavení, ale spokojení.",
    u"The quick brown fox jumps over the lazy dog, and five boxing wizards jump quickly. "
    u"Afterwards the office staff offered a final affidavit about fifty efficient fjords, "
    u"which nobody had asked for and nobody would ever read. Typography is the craft of "
    u"arranging type to make written language legible, readable and appealing when displayed; "
    u"it involves selecting typefaces, point sizes, line lengths, line spacing and letter "
    u"spacing, and adjusting the space between pairs of letters. Kerning pairs such as AV, "
    u"To, Wa and Yo tighten the fit of capitals, while ligatures join f with i or l.",
    u"Dokument se měří slovo po slovu. Mezery se měří zvlášť, protože se při zarovnání do bloku "
    u"roztahují, a každé slovo se pro dané písmo tvaruje jen jednou; další výskyty se najdou "
    u"v mezipaměti podle textu a písma. Řádek se láme tam, kde by další slovo přesáhlo šířku "
    u"sloupce, a dlouhá slova bez mezer se dělí podle toho, kolik znaků se ještě vejde. "
    u"Číslice mají v běžných písmech stejnou šířku, takže tabulky čísel zůstanou zarovnané: "
    u"1 234,56 Kč, 78 901,23 Kč, 4 567,89 Kč a 10 000,00 Kč.",
    u"Version 2.4 of the report lists 1,024 measurements taken between 08:30 and 17:45 on "
    u"Tuesday, 14 March. The engineers compared the results with the previous quarter and "
    u"found that the average response time had dropped from 212 to 187 milliseconds, a gain "
    u"of almost twelve percent. Further work will focus on the remaining outliers, most of "
    u"which occur when the cache is cold after a restart or when a document uses many fonts "
    u"at unusual sizes, such as 7.5, 13 or 27 points in headings, captions and footnotes.",
};
constexpr int32_t ColumnWidth = 1950;  // 6.5 inches in documents

// The words and spaces of a page, each as the layout measures it.
std::vector<std::u16string> PageWords() {
  std::vector<std::u16string> words;
  for (std::u16string_view paragraph : Paragraphs) {
    size_t start = 0;
    for (size_t i = 0; i <= paragraph.size(); ++i) {
      if (i < paragraph.size() && paragraph[i] != u' ') continue;
      if (i > start) words.emplace_back(paragraph.substr(start, i - start));
      if (i < paragraph.size()) words.emplace_back(u" ");
      start = i + 1;
    }
  }
  return words;
}

class TPageMeasurer : public TdxCustomBoxMeasurer {
protected:
  std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(TdxFontDC& ADC, std::u16string_view AText,
                                                      const TdxFontInfo& AFontInfo) override {
    return CreateTextViewInfoCore(ADC, AText, AFontInfo);
  }
  std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(std::u16string_view AText, const TdxFontInfo& AFontInfo) override {
    return CreateTextViewInfoCore(FDC, AText, AFontInfo);
  }

private:
  TdxFontDC FDC;
};

const TdxFontInfo& PageFont() {
  TdxFontCache& cache = *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96);
  return *cache.GetItem(cache.CalcFontIndex(u"Times New Roman", 24, {}, TdxCharacterFormattingScript::Normal));
}

void MeasurePage(TPageMeasurer& AMeasurer, const std::vector<std::u16string>& AWords, const TdxFontInfo& AFont) {
  for (const auto& word : AWords) benchmark::DoNotOptimize(AMeasurer.MeasureText(word, AFont));
}

void BM_MeasurePageCold(benchmark::State& AState) {
  const auto words = PageWords();
  const TdxFontInfo& font = PageFont();
  TPageMeasurer measurer;
  for (auto _ : AState) {
    measurer.TextViewInfoCache().Clear();
    MeasurePage(measurer, words, font);
  }
  AState.SetItemsProcessed(AState.iterations() * int64_t(words.size()));
  AState.counters["distinct"] = measurer.TextViewInfoCache().Count();
}
BENCHMARK(BM_MeasurePageCold);

void BM_MeasurePageCached(benchmark::State& AState) {
  const auto words = PageWords();
  const TdxFontInfo& font = PageFont();
  TPageMeasurer measurer;
  MeasurePage(measurer, words, font);
  for (auto _ : AState) MeasurePage(measurer, words, font);
  AState.SetItemsProcessed(AState.iterations() * int64_t(words.size()));
}
BENCHMARK(BM_MeasurePageCached);

// Breaking each paragraph of the page into lines by fitting what is left of it.
void BM_FitPageToColumn(benchmark::State& AState) {
  const TdxFontInfo& font = PageFont();
  TPageMeasurer measurer;
  TdxFontDC dc;
  int64_t lines = 0;
  for (auto _ : AState) {
    for (std::u16string_view paragraph : Paragraphs)
      for (std::u16string_view rest = paragraph; !rest.empty(); ++lines) {
        const int32_t length = measurer.FindLengthToFit(dc, rest, font, ColumnWidth, false);
        rest.remove_prefix(std::max<size_t>(1, size_t(length)));
      }
  }
  AState.SetItemsProcessed(lines);
}
BENCHMARK(BM_FitPageToColumn);

// One run placed, as a cold measurement does: Latin in the font's own face, East
// Asian text the font lacks (from the face that has it: with the test fonts, the
// few characters of tests/fonts/cjk) and the two mixed.
void BM_PlaceRun(benchmark::State& AState) {
  constexpr std::u16string_view Runs[] = {u"Tokio", u"東京日本語", u"Tokio東京日本語"};
  const std::u16string_view run = Runs[AState.range(0)];
  const IdxPlatformFont& font = *PageFont().GdiFontHandle();
  std::vector<int32_t> dx(run.size());
  TdxPlacedGlyphs glyphs;
  for (auto _ : AState) {
    TdxCharacterPlacement placement;
    placement.Dx = dx;
    placement.Glyphs = &glyphs;
    font.GetCharacterPlacement(run, {TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate}, 0,
                               placement);
    benchmark::DoNotOptimize(placement.Width);
  }
  AState.SetLabel(AState.range(0) == 0 ? "latin" : AState.range(0) == 1 ? "east asian" : "mixed");
}
BENCHMARK(BM_PlaceRun)->DenseRange(0, 2);

// The first placement of 500 different ideographs in a font made just before (at
// another size each time), where the faces standing in for it are found.
void BM_PlaceIdeographsInANewFont(benchmark::State& AState) {
  std::u16string text;
  for (char16_t ideograph = 0x4E00; text.size() < 500; ideograph += 3) text += ideograph;
  std::vector<int32_t> dx(text.size());
  TdxFontRequest request;
  request.FaceName = u"Times New Roman";
  request.EmHeight = 20;
  for (auto _ : AState) {
    ++request.EmHeight;
    const TdxPlatformFontHandle font = CreatePlatformFont(request);
    TdxCharacterPlacement placement;
    placement.Dx = dx;
    font->GetCharacterPlacement(text, {TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate}, 0,
                                placement);
    benchmark::DoNotOptimize(placement.Width);
  }
  AState.SetItemsProcessed(AState.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_PlaceIdeographsInANewFont);

}  // namespace
