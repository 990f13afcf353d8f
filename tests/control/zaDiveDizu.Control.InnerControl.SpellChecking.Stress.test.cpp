// Edits on the user-interface thread while the worker checks a long document. Built with
// ThreadSanitizer by scripts/tsan.sh, which runs the tests named Stress.
#include "SpellCheckingControlTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

class SpellCheckingStressTest : public TSpellCheckingControlTest {
protected:
  // Paragraphs of correct Czech with a misspelt word in every fourth and a repeated
  // word in every sixth: a few errors a page, below the story's limit.
  static std::u16string Paragraphs(int32_t ACount) {
    std::u16string text;
    for (int32_t i = 0; i < ACount; ++i) {
      text += i % 4 == 0 ? u"Tady je chzba v textu." : u"Tohle je docela dobrý text.";
      if (i % 6 == 0) text += u" A je je tady.";
      text += u"\r";
    }
    return text;
  }
  void Insert(int32_t APosition, const std::u16string& AText) {
    InUpdate(*Inner->GetDocumentModel(), [&] { Story().InsertText(APosition, AText); });
  }
  void Delete(int32_t APosition, int32_t ALength) {
    InUpdate(*Inner->GetDocumentModel(), [&] { Story().DeleteContent(APosition, ALength, false); });
  }
  // The worker held, every page checked again on this thread alone.
  std::vector<TMark> CheckOnOneThread() {
    TdxBackgroundFormatter& formatter = *Inner->GetFormatter();
    formatter.BeginDocumentUpdate();
    Inner->GetDocumentModel()->ResetSpellCheck(0, INT32_MAX, false);
    for (int32_t i = 0; i < Layout().Pages().GetCount(); ++i) Layout().Pages().GetItem(i)->SetCheckSpellingComplete(false);
    Controller().CheckPages(0);
    std::vector<TMark> result = Marks();
    formatter.EndDocumentUpdate();
    return result;
  }
};

}  // namespace

TEST_F(SpellCheckingStressTest, EditsWhileTheWorkerChecksLeaveTheIntervalsOfAOneThreadCheck) {
  constexpr int32_t PageCount = 200;
  constexpr int32_t Rounds = 12;
  Start(Paragraphs(3100), 36);
  ASSERT_GE(Layout().Pages().GetCount(), PageCount);
  ASSERT_FALSE(Marks().empty());
  TdxIgnoreListManager& ignored = Controller().IgnoreListManager();
  for (int32_t round = 0; round < Rounds; ++round) {
    // Each round the whole story is unchecked again, and edited while the worker checks it.
    if (round % 2 == 0)
      ignored.Add(u"chzba");
    else
      ignored.Remove(u"chzba");
    const int32_t end = Story().GetDocumentEndLogPosition();
    const int32_t at = (round * 7919) % (end - 40);
    Insert(at, round % 3 == 0 ? u" chzba je je " : u" dobrý text ");
    Delete((at * 3 + 11) % (end - 40), 5);
  }
  CheckVisiblePages();
  const std::vector<TMark> background = Marks();
  const std::vector<TMark> oneThread = CheckOnOneThread();
  EXPECT_GT(background.size(), 100u);
  EXPECT_EQ(background, oneThread);
}

}  // namespace velmo::test
