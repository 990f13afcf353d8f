// Check as you type in an inner control with the real Czech dictionary: the visible
// pages' misspelled and repeated words become intervals and error boxes on the rows.
#include "TestInnerControl.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "spelling/dxHunspellDictionary.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellChecker.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.SpellChecking.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmo::test {
namespace {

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

struct TMark {
  int32_t Start;
  int32_t End;
  TdxSpellingError Error;
  bool operator==(const TMark&) const = default;
};

void PrintTo(const TMark& AMark, std::ostream* AStream) {
  *AStream << "[" << AMark.Start << ", " << AMark.End << ") " << static_cast<int>(AMark.Error);
}

class SpellCheckingControlTest : public ::testing::Test, public TInnerControlRig<> {
protected:
  void Start(const std::u16string& AText) {
    Inner->EndInitialize();
    TdxPieceTable& story = Story();
    InUpdate(*Inner->GetDocumentModel(), [&] { story.InsertText(0, AText); });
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
  std::vector<TMark> Marks() {
    std::vector<TMark> result;
    const TdxMisspelledIntervalCollection& intervals = Story().SpellCheckerManager().MisspelledIntervals();
    for (int32_t i = 0; i < intervals.GetCount(); ++i)
      result.push_back({intervals.GetItem(i)->GetStart(), intervals.GetItem(i)->GetEnd(),
                        intervals.GetItem(i)->ErrorType()});
    return result;
  }
  // The error boxes of every row of the first page.
  std::vector<const TdxErrorBox*> ErrorBoxes() {
    std::vector<const TdxErrorBox*> result;
    TdxPage& page = *Layout().Pages().GetItem(0);
    for (int32_t a = 0; a < page.Areas().GetCount(); ++a)
      for (int32_t c = 0; c < page.Areas().GetItem(a)->Columns().GetCount(); ++c) {
        TdxColumn& column = *page.Areas().GetItem(a)->Columns().GetItem(c);
        for (int32_t r = 0; r < column.GetRows().GetCount(); ++r)
          if (TdxErrorBoxCollection* errors = column.GetRows().GetItem(r)->GetInnerErrors())
            for (int32_t e = 0; e < errors->GetCount(); ++e) result.push_back(errors->GetItem(e));
      }
    return result;
  }

  TCzechSpellChecker Czech;
};

using E = TdxSpellingError;

}  // namespace

TEST_F(SpellCheckingControlTest, MarksTheMisspelledAndTheRepeatedWord) {
  Start(u"Tohle je chzba a je je.");
  EXPECT_EQ(Marks(), (std::vector<TMark>{{9, 14, E::seMisspelling}, {20, 22, E::seRepeating}}));
  const auto boxes = ErrorBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->ErrorType(), E::seMisspelling);
  EXPECT_LT(boxes[0]->ClipBounds().Left, boxes[0]->ClipBounds().Right);
  EXPECT_LE(boxes[0]->UnderlineBounds().Left, boxes[0]->ClipBounds().Left);
  EXPECT_LT(boxes[0]->ClipBounds().Right, boxes[1]->ClipBounds().Left);
}

TEST_F(SpellCheckingControlTest, AReadOnlyControlGetsNoUnderlines) {
  Inner->SetReadOnly(true);
  Start(u"Tohle je chzba a je je.");
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(ErrorBoxes().empty());
}

}  // namespace velmo::test
