// The Hunspell-format dictionaries the program ships with: how long each takes to
// load, and how many words of a page of Czech prose are checked per second once the
// dictionary is loaded and the page has been checked before.

#include "platform/Platform.Character.h"
#include "spelling/dxHunspellDictionary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path SystemDictionaries = "/usr/share/hunspell";

// The literals join into one string. Each paragraph ends in a newline, which WordsOf treats as a
// break between words like a space or a comma.
constexpr std::u16string_view CzechPage =
    u"Když jsme loni v létě přijeli do malého města na jihu Čech, nikdo z nás netušil, jak moc se nám tam "
    u"bude líbit. Ubytovali jsme se v penzionu u náměstí, kde paní domácí každé ráno připravovala čerstvé "
    u"pečivo a silnou kávu. Po snídani jsme obvykle vyrazili na procházku kolem řeky, která se klikatila "
    u"mezi loukami a starými vrbami. Děti běhaly napřed a hledaly ploché kameny, které pak házely do vody, "
    u"aby se od hladiny několikrát odrazily.\n"
    u"Odpoledne jsme navštěvovali hrady a zámky v okolí. Průvodci nám vyprávěli o šlechtických rodech, o "
    u"válkách i o obyčejných lidech, kteří v těchto místech žili před stovkami let. Nejvíce nás zaujala "
    u"pověst o bílé paní, jež se prý dodnes zjevuje v noci na hradbách. Mladší syn se toho příběhu trochu "
    u"bál, ale starší dcera se smála a tvrdila, že duchové neexistují.\n"
    u"Večer jsme sedávali na zahradě a povídali si o všem, co jsme za den zažili. Sousedé nás často zvali "
    u"na grilování a ochutnávku domácího vína. Rozhovory se protáhly dlouho do noci, protože každý měl co "
    u"vyprávět. Starý pan učitel nám ukazoval fotografie z doby, kdy byl ještě mladý a cestoval po celé "
    u"Evropě. Jeho žena pekla nejlepší koláče, jaké jsme kdy jedli, a dávala nám recepty, které si pečlivě "
    u"zapisovala do sešitu.\n"
    u"Jednoho dne jsme se rozhodli vystoupat na nejvyšší kopec v kraji. Cesta vedla hustým lesem, kde "
    u"rostly houby a borůvky. Na vrcholu stála stará rozhledna, ze které byl krásný výhled na okolní "
    u"vesnice, pole a rybníky. Za jasného počasí bylo vidět až na hory na hranicích s Rakouskem. "
    u"Fotografovali jsme krajinu a snažili se zachytit barvy zapadajícího slunce.\n"
    u"Na konci pobytu se nám vůbec nechtělo odjíždět. Slíbili jsme si, že se příští rok vrátíme a strávíme "
    u"tu ještě více času. Děti si odvezly spoustu zážitků, nových kamarádů a krabici plnou kamínků z řeky. "
    u"Doma jsme pak dlouho vzpomínali na klidné dny, vůni čerstvě posečené trávy a na laskavost místních "
    u"obyvatel, kteří nás přijali jako vlastní.\n"
    u"Práce v kanceláři se po návratu zdála nudnější než kdy dřív. Kolegové se ptali, kde jsme byli, a my "
    u"jsme jim nadšeně doporučovali navštívit tento nenápadný kout republiky. Někteří z nich se tam "
    u"opravdu vydali a potom nám děkovali za dobrou radu. Tak se z jedné obyčejné dovolené stala malá "
    u"tradice, o které se v naší rodině mluví dodnes.\n";

using THunspellDictionaryPtr = std::unique_ptr<TdxHunspellDictionary, TdxSpellCheckerDictionaryDeleter>;

// Builds both file paths from one base name: "cs_CZ" gives /usr/share/hunspell/cs_CZ.aff and
// /usr/share/hunspell/cs_CZ.dic. The language and the paths have to be set before Load, which
// takes no path of its own. The result of the load is not reported here; a caller that needs it
// asks Loaded().
THunspellDictionaryPtr LoadDictionary(const std::string& ALocale, TdxLanguageId ALanguage) {
  THunspellDictionaryPtr dictionary = MakeSpellCheckerDictionary<TdxHunspellDictionary>(nullptr);
  dictionary->SetLanguage(ALanguage);
  dictionary->SetGrammarPath(SystemDictionaries / (ALocale + ".aff"));
  dictionary->SetDictionaryPath(SystemDictionaries / (ALocale + ".dic"));
  dictionary->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  return dictionary;
}

// Collects letters into a word and ends the word at the first character that is not a letter, so
// digits and punctuation split words and are dropped. In "Čech, nikdo" the comma stores "Čech",
// the space after it finds the word empty and stores nothing, and "nikdo" starts afresh; no empty
// words come out. Repeated words are kept, in text order. Letters are judged one UTF-16 unit at a
// time, which is enough for Czech.
std::vector<std::u16string> WordsOf(std::u16string_view AText) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (char16_t character : AText) {
    if (TdxCharacter::IsLetter(character)) {
      word.push_back(character);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  // Stores a word that runs up to the very end of the text. CzechPage ends in a full stop and a
  // newline, so there the loop has already stored the last one.
  if (!word.empty()) words.push_back(word);
  return words;
}

// Each iteration loads into a new dictionary that is destroyed at the end of the loop body, so the
// time measured covers freeing the dictionary as well as reading it.
void BM_LoadDictionary(benchmark::State& AState, const std::string& ALocale, TdxLanguageId ALanguage) {
  for (auto _ : AState) {
    THunspellDictionaryPtr dictionary = LoadDictionary(ALocale, ALanguage);
    // Without this check a missing dictionary file would show up as a very fast load; this way the
    // run is reported as an error.
    if (!dictionary->Loaded()) AState.SkipWithError("the dictionary did not load");
    benchmark::DoNotOptimize(dictionary.get());
  }
}
BENCHMARK_CAPTURE(BM_LoadDictionary, cs_CZ, std::string("cs_CZ"), 1029)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDictionary, en_US, std::string("en_US"), 1033)->Unit(benchmark::kMillisecond);

void BM_CheckCzechPage(benchmark::State& AState) {
  const THunspellDictionaryPtr dictionary = LoadDictionary("cs_CZ", 1029);
  // Cut once, outside the timed loop, so that only the lookups are measured.
  const std::vector<std::u16string> words = WordsOf(CzechPage);
  int64_t accepted = 0;
  // This untimed pass does two things: it counts the words the dictionary accepts, and it looks
  // each word up once, so that the timed loop asks only for words that have been asked for before.
  for (const std::u16string& word : words) accepted += dictionary->HasWord(word);
  for (auto _ : AState)
    for (const std::u16string& word : words) benchmark::DoNotOptimize(dictionary->HasWord(word));
  // An item is one word, not one page: a page of 300 words checked 1,000 times counts as 300,000
  // items, and the reported rate is words per second.
  AState.SetItemsProcessed(AState.iterations() * static_cast<int64_t>(words.size()));
  AState.counters["words"] = static_cast<double>(words.size());
  // To be read against "words": the difference is how many words of the page the dictionary
  // refused.
  AState.counters["accepted"] = static_cast<double>(accepted);
}
BENCHMARK(BM_CheckCzechPage)->Unit(benchmark::kMicrosecond);

}  // namespace
