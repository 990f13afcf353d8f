// The spelling dialog's view of an editing control: selection, check range and the
// replacements it makes, over a real inner control.
#include "control/zaDiveDizu.Control.SpellCheckerAdapter.h"

#include "TestInnerControl.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

class TEditObject : public IdxUnknown {};

// Members are initialised before the constructor body runs, so Adapter is built over Host before
// Inner is initialised and before the story has its text. Host comes from the rig base, which is
// built earlier still, and Edit is declared ahead of Adapter because Adapter is handed its
// address.
class SpellCheckerAdapterTest : public ::testing::Test, public TInnerControlRig<> {
protected:
  SpellCheckerAdapterTest() {
    Inner->EndInitialize();
    // The offsets in the tests are counted in this text: "chzba" fills 9 to 14 with the end
    // exclusive, "dalsi" starts at 17 and the full stop ends at 29.
    InUpdate(Model(), [&] { Story().InsertText(0, u"Tohle je chzba a dalsi slovo."); });
  }
  TdxDocumentModel& Model() { return *Inner->GetDocumentModel(); }
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  std::u16string Text() { return StoryText(Story()); }
  IdxSpellCheckerPositionPtr At(int32_t ALogPosition) { return Adapter.Controller().CreatePosition(ALogPosition); }

  TEditObject Edit;
  TdxSpellCheckerDiveDizuControlAdapter Adapter{&Edit, Host};
};

}  // namespace

TEST_F(SpellCheckerAdapterTest, ALongerReplacementMovesTheRestOfTheRangeByTheDifference) {
  IdxSpellCheckerPositionPtr start = At(9);
  IdxSpellCheckerPositionPtr finish = At(14);
  IdxSpellCheckerPositionPtr spellingStart = At(0);
  IdxSpellCheckerPositionPtr spellingFinish = At(29);
  // Five letters become eight, so what lies behind the word moves by 3: finish goes from 14 to 17
  // and spellingFinish from 29 to 32, while spellingStart, in front of it, stays at 0.
  Adapter.Replace(start, finish, u"chybička", spellingStart, spellingFinish);
  EXPECT_EQ(Text().substr(0, 32), u"Tohle je chybička a dalsi slovo.");
  EXPECT_EQ(finish->ToInteger(), 17);
  EXPECT_EQ(spellingStart->ToInteger(), 0);
  EXPECT_EQ(spellingFinish->ToInteger(), 32);
  // The rest is still walked to the story's end.
  EXPECT_EQ(Adapter.Controller().GetWord(finish, spellingFinish), u" a dalsi slovo.");
}

TEST_F(SpellCheckerAdapterTest, AnEqualTextOrAReadOnlyControlChangesNothing) {
  // Each pass leaves one reason for doing nothing: first a writable control is given the text it
  // already has, then a read-only control is given a different word.
  for (const bool readOnly : {false, true}) {
    Inner->SetReadOnly(readOnly);
    const std::u16string word = readOnly ? u"chyba" : u"chzba";
    IdxSpellCheckerPositionPtr start = At(9);
    IdxSpellCheckerPositionPtr finish = At(14);
    IdxSpellCheckerPositionPtr spellingStart = At(0);
    IdxSpellCheckerPositionPtr spellingFinish = At(29);
    const IdxSpellCheckerPositionPtr before[] = {start, finish, spellingStart, spellingFinish};
    Adapter.Replace(start, finish, word, spellingStart, spellingFinish);
    EXPECT_EQ(Text().substr(0, 29), u"Tohle je chzba a dalsi slovo.");
    const IdxSpellCheckerPositionPtr after[] = {start, finish, spellingStart, spellingFinish};
    // Compares the pointers, not the numbers behind them: a call that changes nothing must leave
    // the caller's four positions in place too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(Adapter.GetReadOnly(), readOnly);
  }
}

TEST_F(SpellCheckerAdapterTest, ASelectionPastTheEndIsClampedAndTheBoundsAreTheWholeStory) {
  TdxSelection& selection = *Model().GetSelection();
  InUpdate(Model(), [&] {
    selection.SetStart(17);
    // One past the document end, a position the adapter has to cut back before it hands it out.
    selection.SetEnd(Story().GetDocumentEndLogPosition() + 1);
  });
  IdxSpellCheckerPositionPtr start;
  IdxSpellCheckerPositionPtr finish;
  Adapter.GetSelection(start, finish);
  EXPECT_EQ(start->ToInteger(), 17);
  EXPECT_EQ(finish->ToInteger(), Story().GetDocumentEndLogPosition());
  // The same two variables are passed again, so start going from 17 to 0 shows that they are
  // overwritten.
  Adapter.GetSpellingBounds(start, finish);
  EXPECT_EQ(start->ToInteger(), 0);
  EXPECT_EQ(finish->ToInteger(), Story().GetDocumentEndLogPosition());
}

TEST_F(SpellCheckerAdapterTest, SetSelectionSelectsTheWordAndBringsTheCaretIntoView) {
  // Taken first because the fixture's setup may have raised the count; the check is on the rise by
  // one.
  const int32_t shown = Host.EnsureCaretVisibleCount;
  Adapter.SetSelection(At(9), At(14));
  EXPECT_EQ(Model().GetSelection()->GetStart(), 9);
  EXPECT_EQ(Model().GetSelection()->GetEnd(), 14);
  EXPECT_EQ(Host.EnsureCaretVisibleCount, shown + 1);
  EXPECT_EQ(Adapter.GetEdit(), &Edit);
  EXPECT_FALSE(Adapter.GetHideSelection());
  EXPECT_EQ(Adapter.GetEditorHandle(), 0u);
  EXPECT_EQ(Adapter.CreateController().get(), &Adapter.Controller());
}

}  // namespace velmo::test
