// The document's text controllers: the walk over words, the visible text of a word,
// replacements, and the white space a deleted word takes along.
#include "spelling/zaDiveDizu.SpellChecker.TextController.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The least a controller needs from a control: a model and whether it may be edited. It keeps a
// reference, so the model must outlive it.
class TTestSpellCheckedControl : public IdxSpellCheckedControl {
public:
  explicit TTestSpellCheckedControl(TdxDocumentModel& AModel) : FModel(AModel) {}
  TdxDocumentModel* GetDocumentModel() override { return &FModel; }
  bool GetIsEditable() override { return Editable; }
  // Public so that a test can make the control read-only after the controller has been built.
  bool Editable = true;

private:
  TdxDocumentModel& FModel;
};

class TextControllerTest : public ::testing::Test {
protected:
  void SetText(const std::u16string& AText) {
    InUpdate(Model, [&] { Story.InsertText(0, AText); });
  }
  // The run from AStart to AEnd is hidden and hidden text is not shown.
  void Hide(int32_t AStart, int32_t AEnd) {
    InUpdate(Model, [&] {
      // Cutting at both ends first gives the range a run of its own, so hiding that run leaves its
      // neighbours visible. The run is looked up only after the cuts, since they change the run
      // indexes.
      Story.SplitRunAtLogPosition(0, AStart);
      Story.SplitRunAtLogPosition(0, AEnd);
      TdxDocumentModelPosition pos = TdxPositionConverter::ToDocumentModelPosition(&Story, AStart);
      Story.GetRuns()->GetItem(pos.RunIndex())->GetCharacterProperties()->SetHidden(true);
    });
    Story.SetShowHiddenText(false);
  }
  IdxSpellCheckerPositionPtr At(int32_t ALogPosition) { return Controller.CreatePosition(ALogPosition); }
  std::vector<std::u16string> Words() {
    std::vector<std::u16string> result;
    IdxSpellCheckerPositionPtr start;
    IdxSpellCheckerPositionPtr finish;
    // Null positions start the walk at the beginning. Each found finish becomes the next start,
    // and finish is cleared so that the next call looks for it anew.
    while (Controller.GetNextWord(start, finish)) {
      result.push_back(Controller.GetWord(start, finish));
      start = finish;
      finish = nullptr;
    }
    return result;
  }

  // Story and Control refer to Model, and Controller to Control, so this order must be kept.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TTestSpellCheckedControl Control{Model};
  TdxSpellCheckerDiveDizuControlTextController Controller{Control};
};

using V = std::vector<std::u16string>;

}  // namespace

TEST_F(TextControllerTest, WalksTheWordsOfTheStory) {
  // The comma and the double space must give no empty words, and the repeated "je" must come back
  // both times.
  SetText(u"Tohle je chzba, a je  je.");
  EXPECT_EQ(Words(), (V{u"Tohle", u"je", u"chzba", u"a", u"je", u"je"}));
}

TEST_F(TextControllerTest, TheSpellingAreaBoundsTheWalk) {
  SetText(u"jedna dva tri ctyri");
  // "dva" starts at 6 and "tri" ends before 13, so the area holds just these two words.
  Controller.SetSpellingArea(At(6), At(13));
  EXPECT_EQ(Words(), (V{u"dva", u"tri"}));
}

TEST_F(TextControllerTest, APartlyHiddenWordGivesItsVisibleLettersOnly) {
  SetText(u"ab word cd");
  // Hides the "o" and "r" at 4 and 5. Positions still count hidden characters, so the word keeps
  // its bounds 3 and 7.
  Hide(4, 6);
  EXPECT_EQ(Controller.GetWord(At(3), At(7)), u"wd");
  EXPECT_EQ(Controller.GetWord(At(3), At(3)), u"");
  EXPECT_EQ(Controller.GetWord(At(0), At(2)), u"ab");
}

// In one run longer than a chunk of the text buffer, the words about a chunk boundary.
TEST_F(TextControllerTest, TheWordsOfALongRunAreReadAcrossBufferChunks) {
  std::u16string text;
  while (text.size() < 40000) text += u"slovo ";
  SetText(text);
  // Subtracting the run's start in the buffer turns the buffer index of the chunk boundary into a
  // story position.
  const int32_t boundary = 32768 - Story.GetRuns()->GetItem(0)->StartIndex();
  // Words start at multiples of 6. With a run start of 0 the loop visits 32760, 32766 and 32772,
  // and the middle word, 32766 to 32770, lies across the boundary at 32768.
  for (int32_t word = boundary - boundary % 6 - 6; word <= boundary + 6; word += 6) {
    EXPECT_EQ(Controller.GetWord(At(word), At(word + 5)), u"slovo") << word;
    EXPECT_EQ(Controller.GetWordStartPosition(At(word + 3))->ToInteger(), word) << word;
    EXPECT_EQ(Controller.GetWordFinishPosition(At(word + 1))->ToInteger(), word + 5) << word;
  }
}

TEST_F(TextControllerTest, WordBoundsComeFromTheWordIterator) {
  SetText(u"ab, word cd");
  EXPECT_EQ(Controller.GetWordStartPosition(At(6))->ToInteger(), 4);
  EXPECT_EQ(Controller.GetWordFinishPosition(At(5))->ToInteger(), 8);
  // A position already at a word's start stays there and does not go back to "ab".
  EXPECT_EQ(Controller.GetWordStartPosition(At(4))->ToInteger(), 4);
}

TEST_F(TextControllerTest, TheBaseControllerHasNoWordIterator) {
  SetText(u"ab cd");
  TzaDiveDizuTextController base(Control);
  try {
    base.GetWordFinishPosition(nullptr);
    // FAIL returns from the test rather than throwing, so the handler below does not take it for
    // the expected error.
    FAIL() << "no error";
  } catch (const EzaDiveDizuArgumentException& e) {
    EXPECT_EQ(e.Message(), u"WordIterator is unavailable for base class");
  }
}

TEST_F(TextControllerTest, SentencesThroughTheController) {
  SetText(u"Ab cd. Ef gh.");
  EXPECT_EQ(Controller.GetSentenceFinishPosition(At(0))->ToInteger(), 6);
  EXPECT_EQ(Controller.GetSentenceStartPosition(At(10))->ToInteger(), 7);
}

TEST_F(TextControllerTest, ReplacingAWordInvalidatesItsPositions) {
  SetText(u"Tohle je chzba.");
  // The casts give access to GetIsValid. These same two objects are passed to ReplaceWord, so the
  // test can see what it did to them.
  const auto start = std::static_pointer_cast<const TdxDocumentPosition>(At(9));
  const auto finish = std::static_pointer_cast<const TdxDocumentPosition>(At(14));
  EXPECT_TRUE(Controller.ReplaceWord(start, finish, u"chyba"));
  EXPECT_EQ(Story.GetPlainText(TdxPositionConverter::ToDocumentModelPosition(&Story, 0),
                               TdxDocumentModelPosition::FromDocumentEnd(&Story)),
            u"Tohle je chyba.");
  // Both are invalid even though the new word is as long as the old one and the numbers 9 and 14
  // still fit.
  EXPECT_FALSE(start->GetIsValid());
  EXPECT_FALSE(finish->GetIsValid());
}

TEST_F(TextControllerTest, ReplacingIsRefusedForTheSameTextOrAReadOnlyControl) {
  SetText(u"Tohle je chzba.");
  EXPECT_FALSE(Controller.ReplaceWord(At(9), At(14), u"chzba"));
  Control.Editable = false;
  EXPECT_FALSE(Controller.ReplaceWord(At(9), At(14), u"chyba"));
  // Neither refused call may have touched the text.
  EXPECT_EQ(Controller.GetWord(At(9), At(14)), u"chzba");
}

TEST_F(TextControllerTest, ADeletedWordTakesTheSpaceBeforeIt) {
  SetText(u"je je.");
  IdxSpellCheckerPositionPtr start = At(3);
  IdxSpellCheckerPositionPtr finish = At(5);
  // Both positions are passed by reference and may be replaced. Here start moves from 3 to 2, so
  // deleting the range leaves "je." with no space before the stop.
  Controller.PreparePositionsForDelete(start, finish);
  EXPECT_EQ(start->ToInteger(), 2);
  EXPECT_EQ(finish->ToInteger(), 5);
}

TEST_F(TextControllerTest, AWordAtTheStartTakesTheSpaceAfterIt) {
  SetText(u"je je.");
  IdxSpellCheckerPositionPtr start = At(0);
  IdxSpellCheckerPositionPtr finish = At(2);
  // There is no space before position 0, so finish moves from 2 to 3 instead and the rest again
  // reads "je.".
  Controller.PreparePositionsForDelete(start, finish);
  EXPECT_EQ(start->ToInteger(), 0);
  EXPECT_EQ(finish->ToInteger(), 3);
}

TEST_F(TextControllerTest, TheCheckAsYouTypeControllerNeedsARegisteredChecker) {
  SetText(u"ab cd");
  TdxCheckAsYouTypeTextController checking(Control);
  checking.SetPieceTable(&Story);
  IdxSpellCheckerPositionPtr start;
  IdxSpellCheckerPositionPtr finish;
  // The story has words, but with no checker registered the walk ends at once.
  EXPECT_FALSE(checking.GetNextWord(start, finish));
  EXPECT_EQ(checking.GetPieceTable(), &Story);
}

TEST_F(TextControllerTest, ResettingARunRangeDropsOnlyAnIteratorThatReadIt) {
  SetText(u"ab cd");
  TdxCheckAsYouTypeTextController checking(Control);
  checking.SetPieceTable(&Story);
  TdxSpellCheckerWordIterator& iterator = checking.GetWordIterator(&Story);
  // Reading one character makes the iterator remember run 0; without this there would be nothing
  // for the resets to tell apart.
  iterator.GetCharacter(TdxPositionConverter::ToDocumentModelPosition(&Story, 1));
  // Runs 1 to 3 leave out run 0, so the same iterator object is kept.
  checking.ResetSpellCheck(1, 3);
  EXPECT_EQ(&checking.GetWordIterator(&Story), &iterator);
  checking.ResetSpellCheck(0, 0);
  // A range with run 0 drops the iterator, so the old reference is not used from here on. The test
  // asks for -1, an iterator that has read no run, since a new object could reuse the old address.
  EXPECT_EQ(checking.GetWordIterator(&Story).LastRunIndex(), -1);
}
