/*
 * Checks that text in a font lacking some of its characters is cut into runs, with the lacking
 * parts given a substitute font. A scan finds the first character outside a font's set, and
 * splitting uses the needed font to decide where a run ends. Inside a model update a run can be
 * queued by its index and dealt with later; outside one it is split at once. Because runs may come
 * and go while indexes wait, the queue listens to run changes and shifts its entries, which the
 * last tests check without a model.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

// Caladea has no Cyrillic, Greek or Hebrew; the fixed font set substitutes Liberation
// Serif for those and DejaVu Sans for chess figures.
constexpr const char16_t* LatinOnlyFont = u"Caladea";
constexpr const char16_t* CyrillicSubstitute = u"LIBERATION SERIF";
constexpr const char16_t* SymbolSubstitute = u"DEJAVU SANS";

using TPieces = std::vector<std::pair<std::u16string, TdxString>>;

// Text and effective font of every run before the final paragraph mark.
TPieces Pieces(const TdxSimplePieceTable& AStory) {
  TPieces result;
  // The last run is the final paragraph mark, so it is left out; a story with no text gives an
  // empty list.
  for (int32_t i = 0; i + 1 < AStory.GetRuns()->GetCount(); ++i)
    result.emplace_back(AStory.GetRunText(i), AStory.GetRuns()->GetItem(i)->GetFontName());
  return result;
}

// Substitution must be switched on for a split to happen, so the fixture does it before any text
// is put in. Typing goes through an input position that carries the font, while the other helper
// inserts plain text and sets the font on run 0 afterwards.
class CharsetSplit : public TSimpleModelTest<> {
protected:
  CharsetSplit() { Model.FontSubstitution = true; }

  void TypeInLatinOnlyFont(const std::u16string& AText) {
    TdxInputPosition pos(&Story());
    pos.CharacterFormatting().SetFontName(LatinOnlyFont);
    InUpdate([&] { Story().InsertTextCore(pos, AText, false); });
  }
  // Text at a log position in the Latin-only font, not split yet.
  void InsertInLatinOnlyFont(const std::u16string& AText) {
    InUpdate([&] {
      Story().InsertTextCore(0, 0, false, AText);
      Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontName(LatinOnlyFont);
    });
  }
};

}  // namespace

TEST(CharsetSplitScan, TheFirstSplitCharIsTheFirstCharacterTheSetLacks) {
  TdxFontCharacterSet& set = *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96)
                                  ->GetFontCharacterSet(LatinOnlyFont);
  const std::pair<std::u16string, int32_t> cases[] = {
      {u"", -1}, {u"abc\u00E9", -1}, {u"ab\u0436c\u0437", 2}, {u"\u0436", 0}};
  // The result is an offset into the text, or -1 if the set has each character. In the third case
  // both offsets 2 and 4 are lacking, and the first one, 2, is given.
  for (const auto& [text, expected] : cases) EXPECT_EQ(TdxSimplePieceTable::GetFirstSplitChar(set, text), expected);
}

TEST(CharsetSplitCases, TypedTextSplitsWhereTheNeededFontChanges) {
  const TdxString c = LatinOnlyFont, l = CyrillicSubstitute, d = SymbolSubstitute;
  const std::pair<std::u16string, TPieces> cases[] = {
      {u"abc", {{u"abc", c}}},
      {u"abc\u0436\u0437", {{u"abc", c}, {u"\u0436\u0437", l}}},
      // Not cut at offset 0: the whole run takes the substitute.
      {u"\u0436\u0437", {{u"\u0436\u0437", l}}},
      {u"\u0436\u0437abc", {{u"\u0436\u0437", l}, {u"abc", c}}},
      // Cyrillic and Hebrew need the same substitute: one piece.
      {u"a\u0436\u05D0b", {{u"a", c}, {u"\u0436\u05D0", l}, {u"b", c}}},
      {u"a\u0436\u2654", {{u"a", c}, {u"\u0436", l}, {u"\u2654", d}}},
  };
  // Each case gets a fresh model, so runs and fonts of one cannot reach the next.
  for (const auto& [text, expected] : cases) {
    TTestSimpleDocumentModel model;
    model.FontSubstitution = true;
    TdxInputPosition pos(&model.Main());
    pos.CharacterFormatting().SetFontName(LatinOnlyFont);
    model.BeginUpdate();
    model.Main().InsertTextCore(pos, text, false);
    model.EndUpdate();
    EXPECT_EQ(Pieces(model.Main()), expected);
    // Cutting the text into runs must not disturb the input position: it stands behind the typed
    // text, at its full length.
    EXPECT_EQ(pos.LogPosition(), static_cast<int32_t>(text.size()));
  }
}

TEST_F(CharsetSplit, LatinCyrillicLatinIsThreeRunsUndoneWithTheTyping) {
  TypeInLatinOnlyFont(u"abc\u0436\u0437\u0438def");
  const TPieces expected{{u"abc", LatinOnlyFont}, {u"\u0436\u0437\u0438", CyrillicSubstitute}, {u"def", LatinOnlyFont}};
  EXPECT_EQ(Pieces(Story()), expected);
  // The last piece records no font change of its own.
  EXPECT_EQ(Story().GetRuns()->GetItem(2)->CharacterProperties().GetIndex(),
            Story().GetRuns()->GetItem(0)->CharacterProperties().GetIndex());
  // Typing and splitting share one history step. A single undo therefore removes text and cuts
  // together, leaving the run of the paragraph mark.
  EXPECT_EQ(Model.History()->GetCount(), 1);
  Model.Undo();
  EXPECT_EQ(Story().GetRuns()->GetCount(), 1);
  EXPECT_EQ(Story().GetParagraphs()->First()->Length(), 1);
  Model.Redo();
  EXPECT_EQ(Pieces(Story()), expected);
}

TEST_F(CharsetSplit, NothingSplitsWithoutSubstitutionOrWhileContentIsSet) {
  // Each pass switches off splitting by one cause alone: first substitution is off in normal mode,
  // then it is on while content is being set.
  for (const bool setContent : {false, true}) {
    TTestSimpleDocumentModel model;
    model.FontSubstitution = setContent;
    TdxInputPosition pos(&model.Main());
    pos.CharacterFormatting().SetFontName(LatinOnlyFont);
    model.BeginUpdate();
    model.DeferredChanges()->SetIsSetContentMode(setContent);
    model.Main().InsertTextCore(pos, u"abc\u0436", false);
    // Asks for the split directly as well, so the empty queue below does not depend on typing
    // having asked for it.
    model.Main().SplitOrQueueTextRunByCharset(0);
    EXPECT_EQ(model.GetDeferredChanges()->RunIndicesForSplit().size(), 0u) << setContent;
    model.EndUpdate();
    EXPECT_EQ(Pieces(model.Main()), (TPieces{{u"abc\u0436", LatinOnlyFont}})) << setContent;
  }
}

TEST_F(CharsetSplit, TheFontIsSetEvenWhereCharacterFormattingIsDisabled) {
  InsertInLatinOnlyFont(u"abc\u0436");
  TdxSimpleDocumentCapabilitiesOptions& capabilities = *Model.GetDocumentCapabilities();
  // Disabled only after the text has its font, so the one font change made under this setting is
  // that of the split.
  capabilities.SetCharacterFormatting(TdxDocumentCapability::Disabled);
  InUpdate([&] { Story().SplitTextRunByCharset(0); });
  EXPECT_EQ(Pieces(Story()), (TPieces{{u"abc", LatinOnlyFont}, {u"\u0436", CyrillicSubstitute}}));
  // The split must get its font through without leaving the option switched on for later edits.
  EXPECT_EQ(capabilities.CharacterFormatting(), TdxDocumentCapability::Disabled);
}

TEST_F(CharsetSplit, TextInsertedInAnUpdateIsQueuedAndOutsideOneSplitsAtOnce) {
  InsertInLatinOnlyFont(u"abc\u0436");
  InUpdate([&] {
    Story().SplitOrQueueTextRunByCharset(0);
    const TdxSortedRunIndexCollection& queue = Model.GetRunIndicesForSplit(&Story());
    ASSERT_EQ(queue.GetCount(), 1);
    EXPECT_EQ(queue.GetItem(0), 0);
    // Still the text and the paragraph mark: within the update the run is only noted by its index,
    // not cut.
    EXPECT_EQ(Story().GetRuns()->GetCount(), 2);
  });
  const int32_t steps = Model.History()->GetCount();
  Story().SplitOrQueueTextRunByCharset(0);
  EXPECT_EQ(Pieces(Story()), (TPieces{{u"abc", LatinOnlyFont}, {u"\u0436", CyrillicSubstitute}}));
  // The direct split is a history step of its own, and undoing it joins the text again in its
  // first font.
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  Model.Undo();
  EXPECT_EQ(Pieces(Story()), (TPieces{{u"abc\u0436", LatinOnlyFont}}));
}

TEST(SortedRunIndexCollection, AddKeepsIndexesAscendingAndOnce) {
  TdxSortedRunIndexCollection queue(nullptr);
  // Values come unsorted and repeated. Repeats of 7 and 3 add nothing, so a run is not handled
  // twice.
  for (const int32_t index : {7, 3, 7, 5, 3}) queue.Add(index);
  ASSERT_EQ(queue.GetCount(), 3);
  EXPECT_EQ(queue.GetItem(0), 3);
  EXPECT_EQ(queue.GetItem(1), 5);
  EXPECT_EQ(queue.GetItem(2), 7);
}

namespace {

using TChange = std::function<void(TdxSortedRunIndexCollection&)>;
// Each helper wraps one run notification for a given index. The index is captured by value, since
// the change is called long after the helper has returned.
TChange Inserted(int32_t AIndex) { return [=](auto& AQueue) { AQueue.OnRunInserted(nullptr, 0, AIndex, 1, 0); }; }
TChange Removed(int32_t AIndex) { return [=](auto& AQueue) { AQueue.OnRunRemoved(nullptr, 0, AIndex, 1, 0); }; }
TChange Split(int32_t AIndex) { return [=](auto& AQueue) { AQueue.OnRunSplit(nullptr, 0, AIndex, 1); }; }
TChange Joined(int32_t AIndex) { return [=](auto& AQueue) { AQueue.OnRunJoined(nullptr, 0, AIndex, 1, 1); }; }

std::vector<int32_t> Items(const TdxSortedRunIndexCollection& AQueue) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < AQueue.GetCount(); ++i) result.push_back(AQueue.GetItem(i));
  return result;
}

}  // namespace

TEST(SortedRunIndexCollection, QueuedIndexesFollowInsertsSplitsAndJoins) {
  TdxSortedRunIndexCollection queue(nullptr);
  queue.Add(3);
  queue.Add(7);
  // The steps build on each other. Inserting at 5 moves 7 to 8; splitting queued run 3 adds its
  // second half as 4 and moves 8 to 9; joining 3 with 4 leaves one entry and moves 9 back to 8.
  const std::pair<TChange, std::vector<int32_t>> steps[] = {
      {Inserted(5), {3, 8}}, {Split(3), {3, 4, 9}}, {Joined(3), {3, 8}}};
  for (const auto& [change, expected] : steps) {
    change(queue);
    EXPECT_EQ(Items(queue), expected);
  }
}

TEST(SortedRunIndexCollection, EachRunChangeMovesTheIndexesAfterIt) {
  struct TCase {
    const char* Name;
    TChange Change;
    std::vector<int32_t> Expected;  // from 3, 7
  };
  // An index at or behind an inserted run moves up by one, and one behind a removed run moves
  // down. A split adds an entry only if the run was queued: 5 was not, so just 7 moves to 8, while
  // 7 yields 7 and 8. A join keeps the entry if either half was queued: joining 2 with 3 turns 3
  // into 2 and 7 into 6. Merged text and a new paragraph leave the indexes alone.
  const TCase cases[] = {
      {"insert at a queued index", Inserted(3), {4, 8}},
      {"insert after all", Inserted(8), {3, 7}},
      {"remove a queued run", Removed(3), {6}},
      {"remove between", Removed(5), {3, 6}},
      {"remove the last queued run", Removed(7), {3}},
      {"remove after all", Removed(8), {3, 7}},
      {"split between", Split(5), {3, 8}},
      {"split a queued run", Split(7), {3, 7, 8}},
      {"join onto a queued tail", Joined(2), {2, 6}},
      {"join a queued head", Joined(3), {3, 6}},
      {"join after all", Joined(7), {3, 7}},
      {"merge", [](auto& AQueue) { AQueue.OnRunMerged(nullptr, 0, 3, 2); }, {3, 7}},
      {"paragraph inserted",
       [](auto& AQueue) { AQueue.OnParagraphInserted(nullptr, 0, 0, 3, nullptr, false, 0, 0); }, {3, 7}},
  };
  for (const TCase& c : cases) {
    // Unlike the chained steps above, each case starts again from 3 and 7.
    TdxSortedRunIndexCollection queue(nullptr);
    queue.Add(3);
    queue.Add(7);
    c.Change(queue);
    EXPECT_EQ(Items(queue), c.Expected) << c.Name;
  }
}
