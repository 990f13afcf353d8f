#pragma once

// Check as you type in an inner control with Debian's cs_CZ dictionary: the fixture
// puts the text in and waits until the worker has checked every page.
#include "TestInnerControl.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "spelling/SpellingTestSupport.h"
#include "spelling/dxHunspellDictionary.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellChecker.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.SpellChecking.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmo::test {

// The process's spell checker with Debian's cs_CZ dictionary, checking as the user types.
class TCzechSpellChecker {
public:
  TCzechSpellChecker() {
    TdxSpellCheckerDictionaryItem* item = Checker.DictionaryItems().Add();
    item->SetDictionaryTypeClassName(u"TdxHunspellDictionary");
    auto& dictionary = static_cast<TdxHunspellDictionary&>(*item->DictionaryType());
    dictionary.SetLanguage(1029);
    dictionary.SetGrammarPath("/usr/share/hunspell/cs_CZ.aff");
    dictionary.SetDictionaryPath("/usr/share/hunspell/cs_CZ.dic");
    dictionary.Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
    Checker.CheckAsYouTypeOptions().SetActive(true);
  }
  TdxSpellChecker Checker;
};

// A real inner control with the Czech checker: the text, then the worker checks the pages.
class TSpellCheckingControlTest : public ::testing::Test, public TInnerControlRig<> {
protected:
  void Start(const std::u16string& AText, float AFontSize = 0) {
    Inner->EndInitialize();
    TdxPieceTable& story = Story();
    InUpdate(*Inner->GetDocumentModel(), [&] {
      story.InsertText(0, AText);
      if (AFontSize <= 0) return;
      TdxRunFontSizePropertyModifier size(AFontSize);
      story.ApplyCharacterFormatting(0, story.GetDocumentEndLogPosition() + 1, size);
    });
    CheckVisiblePages();
  }
  // Lays the document out to its end; the worker checks the visible pages after the
  // secondary layout.
  void CheckVisiblePages() {
    TdxBackgroundFormatter& formatter = *Inner->GetFormatter();
    formatter.WaitForPrimaryLayoutComplete();
    formatter.BeginDocumentUpdate();
    Layout().SetFirstVisiblePageIndex(0);
    Layout().SetLastVisiblePageIndex(Layout().Pages().GetCount() - 1);
    formatter.EndDocumentUpdate();
    formatter.WaitForSecondaryLayoutReachesPosition(TdxDocumentModelPosition::FromDocumentEnd(&Story()));
  }
  TdxPieceTable& Story() { return *Inner->GetDocumentModel()->GetPieceTable(); }
  TdxDocumentLayout& Layout() { return Inner->GetActiveView()->DocumentLayout(); }
  TdxSpellCheckerController& Controller() {
    return dynamic_cast<TdxSpellCheckerController&>(Inner->GetFormatter()->SpellCheckerController());
  }
  std::vector<TMark> Marks() { return Marks(Story()); }
  static std::vector<TMark> Marks(TdxPieceTable& AStory) {
    std::vector<TMark> result;
    const TdxMisspelledIntervalCollection& intervals = AStory.SpellCheckerManager().MisspelledIntervals();
    for (int32_t i = 0; i < intervals.GetCount(); ++i)
      result.push_back({intervals.GetItem(i)->GetStart(), intervals.GetItem(i)->GetEnd(),
                        intervals.GetItem(i)->ErrorType()});
    return result;
  }

  TCzechSpellChecker Czech;
};

using E = TdxSpellingError;

}  // namespace velmo::test
