// Check as you type in an inner control with the real Czech dictionary: the visible
// pages' misspelled and repeated words become intervals and error boxes on the rows.
#include "SpellCheckingControlTestSupport.h"
#include "spelling/dxSpellCheckerCheckModes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

class SpellCheckingControlTest : public TSpellCheckingControlTest {
protected:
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
};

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

namespace velmo::test {

TEST_F(SpellCheckingControlTest, AWordWrappedOverRowsGetsOneBoxPerRowClippedToItsPart) {
  Start(u"je " + std::u16string(400, u'x') + u" je");
  const auto boxes = ErrorBoxes();
  ASSERT_GE(boxes.size(), 2u);
  for (const TdxErrorBox* box : boxes) {
    EXPECT_LT(box->ClipBounds().Left, box->ClipBounds().Right);
    EXPECT_GE(box->ClipBounds().Left, box->UnderlineBounds().Left);
    EXPECT_LE(box->ClipBounds().Right, box->UnderlineBounds().Right);
  }
  // The rows lie one below the other.
  EXPECT_LT(boxes[0]->UnderlineBounds().Bottom, boxes[1]->UnderlineBounds().Bottom);
}

TEST_F(SpellCheckingControlTest, TheDialogRunningLeavesTheDocumentWithoutNewUnderlines) {
  Inner->EndInitialize();
  // The protected member reached through a member pointer: the controller is no object of a derived type.
  struct TProbe : TdxSpellCheckerController {
    static bool CanCheck(TdxSpellCheckerController& AController) {
      return (AController.*&TProbe::CanCheckDocument)();
    }
  };
  EXPECT_TRUE(TProbe::CanCheck(Controller()));
  Inner->SetReadOnly(true);
  EXPECT_FALSE(TProbe::CanCheck(Controller()));
}

// More errors than the running check takes: the stretches it did not reach stay
// unchecked, so once the errors are fixed every remaining word is checked.
TEST_F(SpellCheckingControlTest, StretchesLeftAtTheUpperLimitAreCheckedAfterTheFix) {
  std::u16string text;
  for (int i = 0; i < 2100; ++i) text += u"qx" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                        std::u16string(1, static_cast<char16_t>(u'a' + i / 26 % 26)) + u" ";
  // Small enough that the first page holds more errors than the limit.
  Start(text, 1);
  const std::vector<TMark> first = Marks();
  ASSERT_GT(first.size(), static_cast<size_t>(TdxSpellCheckerController::UpperLimit));
  const int32_t stop = first.back().End;
  size_t remaining = 0;
  for (size_t at = text.find(u"qx", stop); at != std::u16string::npos; at = text.find(u"qx", at + 1)) ++remaining;
  ASSERT_GT(remaining, 0u);
  TdxPieceTable& story = Story();
  InUpdate(*Inner->GetDocumentModel(), [&] { story.DeleteContent(0, stop, false); });
  CheckVisiblePages();
  // Every word after the stop point is underlined, the story's last one too.
  EXPECT_EQ(Marks().size(), remaining);
}

}  // namespace velmo::test

namespace velmo::test {

// A text box on a page with a header is checked against its own story, in its own
// rows; both stories were made after the control, so they get managers that check.
TEST_F(SpellCheckingControlTest, ATextBoxIsCheckedInItsOwnStoryOnAPageWithAHeader) {
  Inner->EndInitialize();
  TdxDocumentModel& model = *Inner->GetDocumentModel();
  InUpdate(model, [&] {
    TdxSection& section = *model.GetSections()->GetItem(0);
    section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
    static_cast<TdxPieceTable*>(section.GetInnerOddPageHeader()->PieceTable())->InsertText(0, u"Hlava");
    Story().InsertText(0, u"Tohle je text.");
  });
  TdxPieceTable& box = AddSquareTextBox(model, Story(), 0, u"je chzba");
  CheckVisiblePages();
  ASSERT_NE(Layout().Pages().GetItem(0)->Header(), nullptr);
  EXPECT_EQ(Marks(box), (std::vector<TMark>{{3, 8, E::seMisspelling}}));
  EXPECT_TRUE(Marks().empty());
  // The error box is on the text box's own row, the story checked is the main one again.
  TdxFloatingObjectBox* floating = Layout().Pages().GetItem(0)->GetFloatingObjects().GetItem(0);
  ASSERT_NE(floating->DocumentLayout(), nullptr);
  TdxPage& boxPage = *floating->DocumentLayout()->Pages().GetItem(0);
  TdxRow& row = *boxPage.Areas().GetItem(0)->Columns().GetItem(0)->GetRows().GetItem(0);
  ASSERT_NE(row.GetInnerErrors(), nullptr);
  EXPECT_EQ(row.GetInnerErrors()->GetCount(), 1);
  EXPECT_EQ(Controller().GetPieceTable(), &Story());
}

}  // namespace velmo::test

namespace velmo::test {

TEST_F(SpellCheckingControlTest, IgnoringOnceTakesTheWaveAwayAndRemovingBringsItBackWithoutARecheck) {
  Start(u"Tohle je chzba a je je.");
  TdxIgnoreListManager& ignored = Controller().IgnoreListManager();
  const auto start = TdxDocumentPosition::Create(&Story(), 9);
  const auto end = TdxDocumentPosition::Create(&Story(), 14);
  ignored.Add(start, end, u"chzba");
  CheckVisiblePages();
  EXPECT_EQ(Marks(), (std::vector<TMark>{{20, 22, E::seRepeating}}));
  EXPECT_TRUE(ignored.Contains(start, end, u"chzba"));
  ASSERT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(ErrorBoxes()[0]->ErrorType(), E::seRepeating);

  ignored.Remove(start, end, u"chzba");
  // Back from the ignored list, not from a new check: nothing was left unchecked.
  EXPECT_EQ(Story().SpellCheckerManager().UncheckedIntervals().GetCount(), 0);
  CheckVisiblePages();
  EXPECT_EQ(Marks(), (std::vector<TMark>{{9, 14, E::seMisspelling}, {20, 22, E::seRepeating}}));
  EXPECT_EQ(ErrorBoxes().size(), 2u);
  // Not a document position: passed over.
  ignored.Add(TdxSpellCheckerIntegerPosition::Create(9), TdxSpellCheckerIntegerPosition::Create(14), u"chzba");
  EXPECT_EQ(Marks().size(), 2u);
}

TEST_F(SpellCheckingControlTest, IgnoringAWordEverywhereChecksTheStoryAgain) {
  Start(u"Tohle je chzba a chzba.");
  TdxIgnoreListManager& ignored = Controller().IgnoreListManager();
  // The worker checks the unchecked story as soon as it may: held, the mark is seen.
  TdxBackgroundFormatter& formatter = *Inner->GetFormatter();
  formatter.BeginDocumentUpdate();
  ignored.Add(u"chzba");
  EXPECT_TRUE(ignored.Contains(u"chzba"));
  EXPECT_GT(Story().SpellCheckerManager().UncheckedIntervals().GetCount(), 0);
  formatter.EndDocumentUpdate();
  CheckVisiblePages();
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(ErrorBoxes().empty());
  ignored.Remove(u"chzba");
  CheckVisiblePages();
  EXPECT_EQ(Marks().size(), 2u);
}

TEST_F(SpellCheckingControlTest, IgnoreOnceThroughTheSpellCheckerReachesTheControlsList) {
  Start(u"Tohle je chzba.");
  auto* control = dynamic_cast<IdxUnknown*>(Inner.get());
  Czech.Checker.IgnoreOnce(control, u"chzba", TdxDocumentPosition::Create(&Story(), 9),
                           TdxDocumentPosition::Create(&Story(), 14));
  CheckVisiblePages();
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(ErrorBoxes().empty());
}

}  // namespace velmo::test

namespace velmo::test {

// The worker may check a visible page while its rows are still being laid out: the
// part laid out is checked, and the page is checked again once it is whole.
TEST_F(SpellCheckingControlTest, APageCheckedWhileBeingLaidOutIsCheckedAgainOnceWhole) {
  Start(u"Tohle je chzba.");
  TdxBackgroundFormatter& formatter = *Inner->GetFormatter();
  formatter.BeginDocumentUpdate();
  TdxPage& page = *Layout().Pages().GetItem(0);
  page.SetPrimaryFormattingComplete(false);
  page.SetCheckSpellingComplete(false);
  Controller().CheckPages(0);
  EXPECT_FALSE(page.CheckSpellingComplete());
  page.SetPrimaryFormattingComplete(true);
  Controller().CheckPages(0);
  EXPECT_TRUE(page.CheckSpellingComplete());
  formatter.EndDocumentUpdate();
  EXPECT_EQ(Marks(), (std::vector<TMark>{{9, 14, E::seMisspelling}}));
}

}  // namespace velmo::test

namespace velmo::test {
namespace {

// What the spell checker says changes after the pages were checked: every story is
// checked again, so the marks follow the new judgement.
struct TJudgementChange {
  const char* Name;
  std::u16string Text;
  std::vector<TMark> Before;
  std::vector<TMark> After;
  // A word the custom dictionary holds from the start.
  std::u16string Known;
  std::function<void(TdxSpellChecker&, TdxUserSpellCheckerDictionary&)> Change;
};

void PrintTo(const TJudgementChange& AChange, std::ostream* AStream) { *AStream << AChange.Name; }

class SpellCheckingJudgementChange : public TSpellCheckingControlTest,
                                     public ::testing::WithParamInterface<TJudgementChange> {
protected:
  SpellCheckingJudgementChange() {
    TdxSpellCheckerDictionaryItem* item = Czech.Checker.DictionaryItems().Add();
    item->SetDictionaryTypeClassName(u"TdxUserSpellCheckerDictionary");
    User = static_cast<TdxUserSpellCheckerDictionary*>(item->DictionaryType());
    User->SetLanguage(1029);
    User->SetDictionaryPath(Folder / "custom.dic");
    User->Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
    if (!GetParam().Known.empty()) User->AddWord(GetParam().Known);
  }
  void ChangeJudgement() {
    GetParam().Change(Czech.Checker, *User);
    CheckVisiblePages();
  }

  TTemporaryFolder Folder;
  TdxUserSpellCheckerDictionary* User = nullptr;
};

}  // namespace

TEST_P(SpellCheckingJudgementChange, MovesTheMarksOfTheMainStory) {
  Start(GetParam().Text);
  ASSERT_EQ(Marks(), GetParam().Before);
  ChangeJudgement();
  EXPECT_EQ(Marks(), GetParam().After);
}

TEST_P(SpellCheckingJudgementChange, MovesTheMarksOfATextBox) {
  Inner->EndInitialize();
  InUpdate(*Inner->GetDocumentModel(), [&] { Story().InsertText(0, u"Tohle je text."); });
  TdxPieceTable& box = AddSquareTextBox(*Inner->GetDocumentModel(), Story(), 0, GetParam().Text);
  CheckVisiblePages();
  ASSERT_EQ(Marks(box), GetParam().Before);
  ChangeJudgement();
  EXPECT_EQ(Marks(box), GetParam().After);
}

TEST_P(SpellCheckingJudgementChange, MovesTheMarksOfEveryStoryWhileAHeaderIsEdited) {
  Inner->EndInitialize();
  TdxDocumentModel& model = *Inner->GetDocumentModel();
  TdxSection& section = *model.GetSections()->GetItem(0);
  TdxPieceTable* header = nullptr;
  InUpdate(model, [&] {
    section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
    header = static_cast<TdxPieceTable*>(section.GetInnerOddPageHeader()->PieceTable());
    header->InsertText(0, GetParam().Text);
    Story().InsertText(0, GetParam().Text);
  });
  CheckVisiblePages();
  ASSERT_EQ(Marks(), GetParam().Before);
  ASSERT_EQ(Marks(*header), GetParam().Before);
  InUpdate(model, [&] { model.SetActivePieceTable(header, &section); });
  ChangeJudgement();
  EXPECT_EQ(Marks(), GetParam().After);
  EXPECT_EQ(Marks(*header), GetParam().After);
}

// The spelling dialog's own check holds the document's checking back; what the user
// changed in the dialog (Add, the options) reaches the document once it closes.
TEST_P(SpellCheckingJudgementChange, MovesTheMarksAfterAChangeMadeInTheSpellingDialog) {
  Start(GetParam().Text);
  ASSERT_EQ(Marks(), GetParam().Before);
  const TdxSpellCheckerSpellingFormType formType = Czech.Checker.SpellingFormType();
  bool shown = false;
  SetSpellCheckerSpellingDialog(formType, [&](TdxSpellCheckerDialogCheckMode&) {
    shown = true;
    GetParam().Change(Czech.Checker, *User);
    return 2;
  });
  std::u16string checked = u"qxzzy";
  TryFinally([&] { Czech.Checker.Check(checked); }, [&] { SetSpellCheckerSpellingDialog(formType, nullptr); });
  ASSERT_TRUE(shown);
  CheckVisiblePages();
  EXPECT_EQ(Marks(), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SpellCheckingJudgementChange,
    ::testing::Values(
        TJudgementChange{"TheWordAddedToTheCustomDictionary", u"Tohle je chzba.", {{9, 14, E::seMisspelling}}, {}, {},
                         [](TdxSpellChecker& AChecker, TdxUserSpellCheckerDictionary&) {
                           AChecker.AddWordToUserDictionary(u"chzba");
                         }},
        TJudgementChange{"UpperCaseWordsNoLongerIgnored", u"Tohle je CHZBA.", {}, {{9, 14, E::seMisspelling}}, {},
                         [](TdxSpellChecker& AChecker, TdxUserSpellCheckerDictionary&) {
                           AChecker.SpellingOptions().SetIgnoreUpperCaseWords(false);
                         }},
        TJudgementChange{"RepeatedWordsIgnored", u"Tohle je je.", {{9, 11, E::seRepeating}}, {}, {},
                         [](TdxSpellChecker& AChecker, TdxUserSpellCheckerDictionary&) {
                           AChecker.SpellingOptions().SetIgnoreRepeatedWords(true);
                         }},
        TJudgementChange{"TheCustomDictionaryDisabled", u"Tohle je chzba.", {}, {{9, 14, E::seMisspelling}}, u"chzba",
                         [](TdxSpellChecker&, TdxUserSpellCheckerDictionary& AUser) { AUser.SetEnabled(false); }}),
    [](const ::testing::TestParamInfo<TJudgementChange>& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace velmo::test

namespace velmo::test {
namespace {

// Which rows a check makes error boxes for: rows laid out alike keep theirs.
class SpellCheckingRowsTest : public TSpellCheckingControlTest {
protected:
  // Each row of the first page with its error boxes, top to bottom.
  std::vector<std::pair<TdxRow*, std::vector<const TdxErrorBox*>>> Rows() {
    std::vector<std::pair<TdxRow*, std::vector<const TdxErrorBox*>>> result;
    TdxColumn& column = *Layout().Pages().GetItem(0)->Areas().GetItem(0)->Columns().GetItem(0);
    for (int32_t r = 0; r < column.GetRows().GetCount(); ++r) {
      TdxRow* row = column.GetRows().GetItem(r);
      std::vector<const TdxErrorBox*> boxes;
      if (TdxErrorBoxCollection* errors = row->GetInnerErrors())
        for (int32_t e = 0; e < errors->GetCount(); ++e) boxes.push_back(errors->GetItem(e));
      result.emplace_back(row, boxes);
    }
    return result;
  }
  void Edit(const std::function<void(TdxPieceTable&)>& AEdit) {
    InUpdate(*Inner->GetDocumentModel(), [&] { AEdit(Story()); });
    CheckVisiblePages();
  }
};

}  // namespace

TEST_F(SpellCheckingRowsTest, AnEditMakesBoxesOnlyForTheRowsItLaysOutAnew) {
  // Two paragraphs, a misspelt word in each.
  Start(u"Tohle je chzba.");
  Edit([](TdxPieceTable& AStory) {
    AStory.InsertParagraph(15);
    AStory.InsertText(16, u"Tohle je chzba.");
  });
  const auto before = Rows();
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(before[0].second.size(), 1u);
  ASSERT_EQ(before[1].second.size(), 1u);

  // Another misspelt word at the end of the second paragraph.
  Edit([](TdxPieceTable& AStory) { AStory.InsertText(31, u" xqzw."); });
  const auto after = Rows();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].first, before[0].first) << "the first paragraph's row is not laid out again";
  EXPECT_EQ(after[0].second, before[0].second) << "and keeps the boxes it had";
  EXPECT_EQ(after[1].second.size(), 2u);
  EXPECT_EQ(Marks().size(), 3u);
}

// Marks that change without a new layout (a stretch checked again) reach the kept rows.
TEST_F(SpellCheckingRowsTest, ARowTouchedByACheckGetsItsBoxesAgain) {
  Start(u"Tohle je chzba.");
  ASSERT_EQ(Rows()[0].second.size(), 1u);
  TdxBackgroundFormatter& formatter = *Inner->GetFormatter();
  formatter.BeginDocumentUpdate();
  TzaDiveDizuSpellCheckerManager& manager = Story().SpellCheckerManager();
  manager.IgnoredList().Add(u"chzba");
  manager.CalculateUncheckedIntervalCore(0, Story().GetDocumentEndLogPosition());
  TdxPage& page = *Layout().Pages().GetItem(0);
  TdxRow* row = Rows()[0].first;
  page.SetCheckSpellingComplete(false);
  Controller().CheckPages(0);
  formatter.EndDocumentUpdate();
  EXPECT_TRUE(Marks().empty());
  EXPECT_EQ(Rows()[0].first, row);
  EXPECT_TRUE(Rows()[0].second.empty());
}

TEST_F(SpellCheckingRowsTest, AWordAddedToTheDictionaryLosesItsBoxInEveryParagraph) {
  TdxSpellCheckerDictionaryItem* item = Czech.Checker.DictionaryItems().Add();
  item->SetDictionaryTypeClassName(u"TdxUserSpellCheckerDictionary");
  auto& user = static_cast<TdxUserSpellCheckerDictionary&>(*item->DictionaryType());
  TTemporaryFolder folder;
  user.SetLanguage(1029);
  user.SetDictionaryPath(folder / "custom.dic");
  user.Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  Start(u"Tohle je chzba.");
  Edit([](TdxPieceTable& AStory) {
    AStory.InsertParagraph(15);
    AStory.InsertText(16, u"Je tu chzba.");
  });
  ASSERT_EQ(Rows()[0].second.size(), 1u);
  ASSERT_EQ(Rows()[1].second.size(), 1u);
  user.AddWord(u"chzba");
  CheckVisiblePages();
  EXPECT_TRUE(Marks().empty());
  EXPECT_TRUE(Rows()[0].second.empty());
  EXPECT_TRUE(Rows()[1].second.empty());
}

}  // namespace velmo::test
