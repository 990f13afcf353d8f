/*
 * Checks the document model and its stories: which story is active, how sections follow paragraph
 * changes, what the text queries return, and how structural edits are undone. Most tests build a
 * fresh model, insert text where "\r" ends a paragraph, and compare story text, run lists or
 * section ranges with expected values. Log positions count characters with each mark as one, while
 * run and paragraph indices count objects, so many expected numbers follow from adding up the
 * inserted text. Several tests repeat a case with set-content mode on, in which some of the usual
 * follow-up work is left out.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/TestSupport.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace velmo::test;
using A = TdxDocumentModelChangeAction;
using H = TzaDiveDizuHeaderFooterType;

namespace {

// The cast is unchecked, so the content must really hold a TdxPieceTable.
TdxPieceTable& StoryOf(const TdxContentTypeBase& AContentType) {
  return static_cast<TdxPieceTable&>(*AContentType.PieceTable());
}

// Sections [0..1], [2..3] and [4..5] over six paragraphs, as copying and deleting
// leave them.
void MakeThreeSections(TdxDocumentModel& AModel) {
  // The text goes in before the ranges are set, because inserting paragraphs moves section ends by
  // itself.
  AModel.GetPieceTable()->InsertPlainText(0, u"a\rb\rc\rd\re");
  TdxSectionCollection& sections = *AModel.GetSections();
  sections.First()->SetLastParagraphIndex(1);
  for (const int32_t first : {2, 4}) {
    TdxCustomSection& section = *sections.Add(AModel.CreateSection());
    section.SetFirstParagraphIndex(first);
    section.SetLastParagraphIndex(first + 1);
  }
}

// Gives first and last paragraph of each section, both inclusive, in document order.
std::vector<std::pair<int32_t, int32_t>> SectionRanges(const TdxDocumentModel& AModel) {
  std::vector<std::pair<int32_t, int32_t>> result;
  for (int32_t i = 0; i < AModel.GetSections()->GetCount(); ++i)
    result.emplace_back(AModel.GetSections()->GetItem(i)->FirstParagraphIndex(),
                        AModel.GetSections()->GetItem(i)->LastParagraphIndex());
  return result;
}

// Records the actions collected by each outermost update.
struct TCollectedActions {
  // The handler keeps a pointer to this object, which must therefore stay in place for as long as
  // the model can still end updates.
  explicit TCollectedActions(TdxDocumentModel& AModel) {
    AModel.OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      Bits.push_back(
          static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions().ToBits());
    });
  }
  std::vector<unsigned long long> Bits;
};

// Notes which sections it is handed and changes nothing, so a test sees exactly what the
// formatting call reached.
class SectionModifier : public TdxSectionPropertyModifierBase {
public:
  void ModifySection(TdxCustomSection&, int32_t ASectionIndex) override { Indices.push_back(ASectionIndex); }
  std::vector<int32_t> Indices;
};

}  // namespace

// ---- the document model ----

TEST(DocumentModel, ANewModelIsOneSectionWithOneEmptyParagraphAndTheMainStoryActive) {
  TdxDocumentModel model;
  TdxPieceTable& main = *model.GetPieceTable();
  EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
  EXPECT_EQ(StoryText(main), u"\r");
  EXPECT_EQ(main.GetDocumentStartLogPosition(), 0);
  // Start and end coincide because the end position lies before the final mark, which does not
  // count as content.
  EXPECT_EQ(main.GetDocumentEndLogPosition(), 0);
  EXPECT_TRUE(main.GetIsEmpty());
  EXPECT_TRUE(main.GetIsMain());
  EXPECT_EQ(model.GetActivePieceTable(), &main);
  // -1 and a null section go together: the main story is active without belonging to one section.
  EXPECT_EQ(model.GetActiveSectionIndex(), -1);
  EXPECT_EQ(model.GetActiveSection(), nullptr);
  ASSERT_NE(model.GetSelection(), nullptr);
  EXPECT_EQ(model.GetSelection()->PieceTable(), &main);
  EXPECT_EQ(model.LineNumberRun()->Paragraph(), main.GetParagraphs()->First());
  EXPECT_EQ(model.GetDefaultTableProperties().GetIndex(), 1);
  EXPECT_FALSE(model.GetEncryptionProperties()->IsEncrypted());
  EXPECT_TRUE(model.GetIsEmpty());
  // A single character is enough to end the emptiness.
  main.InsertText(0, u"a");
  EXPECT_FALSE(model.GetIsEmpty());
}

TEST(DocumentModel, AHeaderWithTextMakesTheDocumentNotEmpty) {
  TdxDocumentModel model;
  TdxSectionHeader& header = *model.GetHeaders().Add(model, H::Odd);
  // Links by index: 0 is the place of the header in the header collection of the model.
  model.GetSections()->First()->Headers().SetObjectIndex(H::Odd, 0);
  // A linked header without text still leaves the document empty; its content counts, not its
  // existence.
  EXPECT_TRUE(model.GetIsEmpty());
  StoryOf(header).InsertText(0, u"x");
  EXPECT_FALSE(model.GetIsEmpty());
}

TEST(DocumentModel, TheActiveStoryIsTheMainOneOrAHeaderItsSectionShows) {
  TdxDocumentModel model;
  TCollectedActions collected(model);
  TdxSection& section = *model.GetSections()->First();
  TdxPieceTable& header = StoryOf(*model.GetHeaders().Add(model, H::Odd));
  // The main story must come without a section, so passing one is refused.
  EXPECT_EQ(MessageOf([&] { model.SetActivePieceTable(model.GetPieceTable(), &section); }),
            u"'TdxSection' is not a valid value for 'section'");
  // The header exists but the section does not show it yet, so the pair is refused too.
  EXPECT_EQ(MessageOf([&] { model.SetActivePieceTable(&header, &section); }),
            u"'TdxPieceTable' is not a valid value for 'pieceTable'");
  // Both refusals come before any change: the active story and section index are as they were.
  EXPECT_EQ(model.GetActivePieceTable(), model.GetPieceTable());
  EXPECT_EQ(model.GetActiveSectionIndex(), -1);

  section.Headers().SetObjectIndex(H::Odd, 0);
  // Drops what earlier updates recorded, so the count below covers the activation alone.
  collected.Bits.clear();
  model.SetActivePieceTable(&header, &section);
  EXPECT_EQ(model.GetActivePieceTable(), &header);
  EXPECT_EQ(model.GetActiveSection(), &section);
  EXPECT_EQ(model.GetSelection()->PieceTable(), &header);
  EXPECT_EQ(model.GetActiveSectionBySelectionEnd(), &section);
  // Switching the story is one outermost update, with all its actions joined in one mask.
  ASSERT_EQ(collected.Bits.size(), 1u);
  EXPECT_EQ(collected.Bits[0], 0xD08069u);
  // Returning to the main story takes no section and resets the section index to -1.
  model.SetActivePieceTable(model.GetPieceTable());
  EXPECT_EQ(model.GetActiveSectionIndex(), -1);
}

TEST(DocumentModel, ClearingTheDocumentMakesTheMainStoryActiveAgain) {
  TdxDocumentModel model;
  TdxSection& section = *model.GetSections()->First();
  TdxPieceTable& header = StoryOf(*model.GetHeaders().Add(model, H::First));
  section.Headers().SetObjectIndex(H::First, 0);
  model.SetActivePieceTable(&header, &section);
  model.ClearDocument();
  // The header disappears with the old content, so neither the active story nor the selection may
  // go on pointing to it.
  EXPECT_EQ(model.GetActivePieceTable(), model.GetPieceTable());
  EXPECT_EQ(model.GetSelection()->PieceTable(), model.GetPieceTable());
  EXPECT_EQ(model.GetHeaders().GetCount(), 0);
}

TEST(DocumentModel, SectionFormattingNeedsAStartAndALengthAndReachesEverySectionOfTheRange) {
  TdxDocumentModel model;
  MakeThreeSections(model);
  SectionModifier modifier;
  // A length of 0 is rejected and not treated as an empty range.
  EXPECT_EQ(MessageOf([&] { model.ApplySectionFormatting(0, 0, modifier); }), u"'0' is not a valid value for 'length'");
  EXPECT_EQ(MessageOf([&] { model.ApplySectionFormatting(-1, 1, modifier); }),
            u"'-1' is not a valid value for 'logPositionStart'");
  // Both arguments are checked before the first section is handed over.
  EXPECT_TRUE(modifier.Indices.empty());
  // "a\rb\r" is section 0, "c\rd\r" section 1 (positions 4 to 7).
  model.ApplySectionFormatting(3, 2, modifier);
  // Start 3 with length 2 covers position 3, the mark after "b" in section 0, and position 4, the
  // "c" in section 1. Each section is reported once.
  EXPECT_EQ(modifier.Indices, (std::vector<int32_t>{0, 1}));
}

TEST(DocumentModel, ASectionIsFoundByItsLastParagraph) {
  TdxDocumentModel model;
  MakeThreeSections(model);
  // The answer is the first section whose last paragraph is not before the given one: paragraph 3
  // gives section 1, which ends at 3. Paragraph 6 lies behind every section and gives 3, the
  // section count, so callers have to check the result before using it as an index.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
  for (const auto& [paragraph, section] : cases)
    EXPECT_EQ(model.LookupSectionIndexByParagraphIndex(paragraph), section) << paragraph;
}

TEST(DocumentModel, RecalcSectionIndicesMovesTheEndOfOneSectionAndBothEndsOfTheLaterOnes) {
  TdxDocumentModel model;
  MakeThreeSections(model);
  // Section 1 only grows, from 2..3 to 2..4, while section 2 moves as a whole from 4..5 to 5..6.
  // Section 0 lies before the change and keeps its range.
  model.RecalcSectionIndices(1, +1);
  EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 4}, {5, 6}}));
}

TEST(DocumentModel, InsertedParagraphsShiftTheSectionsAlsoWhileContentIsSet) {
  for (const bool setContent : {false, true}) {
    TdxDocumentModel model;
    MakeThreeSections(model);
    InModelUpdate(model, [&] {
      model.GetDeferredChanges()->SetIsSetContentMode(setContent);
      // Position 4 is in paragraph 2, so section 1 takes the new paragraph and section 2 moves on
      // by one.
      model.GetPieceTable()->InsertParagraph(4);  // in "c"
    });
    // Both modes must give the same ranges, since sections that lag behind would no longer match
    // the paragraphs.
    EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 4}, {5, 6}})) << setContent;
  }
}

TEST(DocumentModel, PieceTablesAreTheMainStoryWithItsTextBoxesThenHeadersFootersAndNotes) {
  TdxDocumentModel model;
  TdxPieceTable& main = *model.GetPieceTable();
  auto textBox = TdxContentTypeBase::CreateOwned<TdxTextBoxContentType>(&model);
  // A content type created on its own has no paragraph yet, so its story gets one by hand.
  model.UnsafeEditor().InsertFirstParagraph(StoryOf(*textBox));
  // The anchor run is what makes the text box count as referenced.
  textBox->SetAnchorRun(main.GetRuns()->First());
  // The list gets a plain pointer; the text box stays owned by the local variable.
  main.TextBoxes().push_back(textBox.get());
  // Made in an order that is not the listing order.
  TdxSection& section = *model.GetSections()->First();
  for (const H type : {H::Even, H::First, H::Odd}) {
    // The count before Add is the index the new header will get: even is 0, first 1 and odd 2.
    // Expected is the order first, odd, even, so a listing by collection index would fail.
    section.Headers().SetObjectIndex(type, model.GetHeaders().GetCount());
    model.GetHeaders().Add(model, type);
    section.Footers().SetObjectIndex(type, model.GetFooters().GetCount());
    model.GetFooters().Add(model, type);
  }
  TdxFootNote& footNote = *model.GetFootNotes().Add(model);
  TdxEndNote& endNote = *model.GetEndNotes().Add(model);
  // Only the end note gets a reference run; the footnote stays unreferenced on purpose.
  endNote.SetReferenceRun(main.GetRuns()->First());

  auto header = [&](H AType) { return section.Headers().GetObject(AType)->PieceTable(); };
  auto footer = [&](H AType) { return section.Footers().GetObject(AType)->PieceTable(); };
  const std::vector<TdxCustomPieceTable*> referenced{&main,          textBox->PieceTable(), header(H::First),
                                                     header(H::Odd), header(H::Even),       footer(H::First),
                                                     footer(H::Odd), footer(H::Even),       endNote.PieceTable()};
  // false asks for referenced stories alone, so the footnote is absent.
  EXPECT_EQ(model.GetPieceTables(false), referenced);
  std::vector<TdxCustomPieceTable*> all = referenced;
  // Footnotes come before end notes, so the footnote belongs just in front of the last entry.
  all.insert(all.end() - 1, footNote.PieceTable());
  EXPECT_EQ(model.GetPieceTables(true), all);
  // A second section that shows the same header adds nothing.
  model.GetSections()->Add(model.CreateSection())->CopyFrom(section);
  // The copied section points to the same header and footer objects, and each story is listed
  // once.
  EXPECT_EQ(model.GetPieceTables(true), all);
}

TEST(PieceTable, AStoryListsItselfOnceAndSkipsATextBoxThatIsItself) {
  TdxDocumentModel model;
  TdxPieceTable& main = *model.GetPieceTable();
  auto textBox = TdxContentTypeBase::CreateOwned<TdxTextBoxContentType>(&model);
  TdxPieceTable& box = StoryOf(*textBox);
  model.UnsafeEditor().InsertFirstParagraph(box);
  // The box lists its own content as a text box, which would recurse without end if a story did
  // not notice itself.
  box.TextBoxes().push_back(textBox.get());
  std::vector<TdxCustomPieceTable*> result;
  box.AddPieceTables(result, true);
  // The second call finds the box already in the vector and adds nothing.
  box.AddPieceTables(result, true);
  main.AddPieceTables(result, true);
  EXPECT_EQ(result, (std::vector<TdxCustomPieceTable*>{&box, &main}));
  result.clear();
  box.AddPieceTables(result, false);  // no anchor run: unreferenced
  EXPECT_TRUE(result.empty());
}

// ---- the story's queries ----

TEST(PieceTable, PlainTextRunsFromTheStartUpToTheEndWithMarksAsLineBreaks) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"ab\rcd");
  // Turns a log position into the model position that the text queries take.
  auto position = [&](int32_t ALogPosition) {
    return TdxPositionConverter::ToDocumentModelPosition(&story, ALogPosition);
  };
  // In "ab\rcd" the mark is position 2, so 1 to 4 covers "b", the mark and "c", and the mark comes
  // out as "\r\n". The end is exclusive, and an empty or reversed range such as 4 to 1 gives an
  // empty string instead of an error.
  const std::pair<std::pair<int32_t, int32_t>, std::u16string> cases[] = {
      {{1, 4}, u"b\r\nc"}, {{0, 2}, u"ab"}, {{3, 5}, u"cd"}, {{2, 2}, u""}, {{4, 1}, u""}};
  for (const auto& [range, expected] : cases)
    EXPECT_EQ(story.GetPlainText(position(range.first), position(range.second)), expected) << range.first;
  // The runs are "ab", the mark and "cd". The filter refuses run 1, so the line break is missing
  // from the result.
  EXPECT_EQ(story.GetFilteredPlainText(position(0), position(5), [](int32_t ARun) { return ARun != 1; }), u"abcd");
}

// What decides the user-perceived characters at a position: its paragraph's text at most
// 64 code units on each side of it, across runs, the mark included.
TEST(PieceTable, TheClusterContextIsTheParagraphTextNearAPosition) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  const std::u16string text = std::u16string(100, u'a') + std::u16string(100, u'b') + u"\r" + std::u16string(10, u'c') + u"\r";
  InModelUpdate(model, [&] {
    // Leaves out the last of the 212 characters, because the story already has its final mark.
    story.InsertPlainText(0, text.substr(0, 211));
    // Cuts the first paragraph into 100 "a" and 100 "b", so that a window around position 100 has
    // to join two runs.
    story.SplitTextRun(0, 0, 100);
  });
  struct TCase {
    int32_t Position;
    int32_t Start;
    int32_t Length;
  };
  // The window is clipped to the paragraph 0..200. Position 100 takes 36 to 163, which is 128
  // units. Position 190 starts at 126 and would run on to 253, but stops after the mark at 200,
  // which leaves 75. Position 205 is in the second paragraph, so its window starts at 201 and not
  // at 141.
  for (const TCase& c : {TCase{10, 0, 74}, TCase{100, 36, 128}, TCase{190, 126, 75}, TCase{200, 136, 65},
                         TCase{205, 201, 11}}) {
    const TdxPieceTable::TClusterContext context = story.GetClusterContext(c.Position);
    EXPECT_EQ(context.Text, text.substr(c.Start, c.Length)) << c.Position;
    // The offset locates the position inside the returned text: 64 for position 190, but 10 for
    // position 10, where the window was cut at the left.
    EXPECT_EQ(context.Offset, c.Position - c.Start) << c.Position;
  }
}

TEST(PieceTable, APictureCountsOnlyWhenItsRunIsBeforeTheEndRun) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxOfficeImageReference picture(&model.ImageCache(),
                                  model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
  // Inserting at 1 cuts the text, so the runs are "a", the picture, "b" and the mark.
  story.InsertInlinePicture(1, picture, 100, 100);
  TdxRunInfo info(&story);
  info.Start() = TdxPositionConverter::ToDocumentModelPosition(&story, 1);
  info.End() = TdxPositionConverter::ToDocumentModelPosition(&story, 2);
  EXPECT_TRUE(story.HasInlinePicture(info));
  // Start and end now share the picture run, and the end run is not searched.
  info.End() = info.Start();
  EXPECT_FALSE(story.HasInlinePicture(info));
}

TEST(PieceTable, AWordIsCheckedUnlessItsStartRunAndTheRunsBeforeItsEndRunAreNoProof) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // The bar separates runs: "ab" is run 0 and "cd" run 1, and just run 0 becomes no-proof.
  FillWithRuns(story, u"ab|cd");
  InModelUpdate(model, [&] { story.GetRuns()->GetItem(0)->GetCharacterProperties()->SetNoProof(true); });
  auto position = [&](int32_t ALogPosition) {
    return TdxPositionConverter::ToDocumentModelPosition(&story, ALogPosition);
  };
  // From 0 to 3 only run 0 is asked. Run 1 is the end run, so its being checkable does not help.
  EXPECT_FALSE(story.ShouldCheckWord(position(0), position(3)));
  // Position 2 starts in run 1. The start run is always asked, even when it is the end run as
  // well.
  EXPECT_TRUE(story.ShouldCheckWord(position(2), position(3)));
}

TEST(PieceTable, EntireFieldsStopAtTheFirstFieldThatEndsAfterTheRange) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"abcdefgh");
  story.CreateField(0, 1);  // runs 0..3
  story.CreateField(6, 1);
  ASSERT_EQ(story.Fields().GetCount(), 2);
  const TdxField& first = *story.Fields().GetItem(0);
  const TdxField& second = *story.Fields().GetItem(1);
  EXPECT_EQ(story.GetEntireFieldsFromInterval(0, second.GetLastRunIndex()).size(), 2u);
  EXPECT_EQ(story.GetEntireFieldsFromInterval(0, first.GetLastRunIndex()).size(), 1u);
  // One run short of its end the field is no longer entire, so it is left out.
  EXPECT_TRUE(story.GetEntireFieldsFromInterval(0, first.GetLastRunIndex() - 1).empty());
  EXPECT_EQ(story.CollectFieldsToProcess(nullptr).size(), 2u);
}

// ---- structure changes ----

TEST(PieceTable, IntervalsFollowEditsExceptWhileContentIsSetButTheCellIndexAlways) {
  for (const bool setContent : {false, true}) {
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertPlainText(0, u"ab\rcd");
    auto bookmark = std::make_unique<TdxBookmark>(&story, 4, 4);
    // The reference is taken before the story gets ownership of the bookmark, for use after the
    // move.
    TdxBookmark& interval = *bookmark;
    story.Bookmarks().Add(std::move(bookmark));
    TdxTableCell& cell = *story.ConvertParagraphsToTable(1, 1, 1)->GetFirstRow()->GetFirstCell();
    InModelUpdate(model, [&] {
      model.GetDeferredChanges()->SetIsSetContentMode(setContent);
      story.InsertText(0, u"x");
      story.InsertParagraph(0);
    });
    // Position 4 moves by one for the "x" and by one for the new mark, giving 6. While content is
    // set it stays at 4.
    EXPECT_EQ(interval.GetStart(), setContent ? 4 : 6) << setContent;
    // The cell moves from paragraph 1 to 2 in both modes, since the lookups below go from a
    // paragraph to its cell by index.
    EXPECT_EQ(cell.StartParagraphIndex(), 2) << setContent;
    EXPECT_TRUE(story.MyTables().IsInCell(2));
    EXPECT_TRUE(story.GetParagraphs()->GetItem(2)->IsInCell());
  }
}

TEST(PieceTable, TheCoreListenersAreBookmarksThenPermissionsThenCheckAsYouType) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // The comparison covers the order as well as the members.
  const TdxPieceTable::TdxStructureListeners expected{&story.Bookmarks(), &story.RangePermissions(),
                                                      &story.SpellCheckerManager()};
  EXPECT_EQ(story.CoreStructureListeners(), expected);
  // Another manager takes the place; the same one again is kept.
  story.SetSpellCheckerManager(std::make_unique<TdxEmptySpellCheckerManager>(&story));
  TzaDiveDizuSpellCheckerManager* manager = &story.SpellCheckerManager();
  // This pointer names the manager the story already owns, so the setter must not destroy it while
  // replacing it.
  story.SetSpellCheckerManager(std::unique_ptr<TzaDiveDizuSpellCheckerManager>(manager));
  EXPECT_EQ(&story.SpellCheckerManager(), manager);
}

// ---- the charset split ----

namespace {

constexpr const char16_t* LatinOnlyFont = u"Caladea";
// Spelled as GetFontName returns it, because the comparison is case-sensitive.
constexpr const char16_t* CyrillicSubstitute = u"LIBERATION SERIF";

using TPieces = std::vector<std::pair<std::u16string, TdxString>>;

// Pairs the text and font of each run, leaving out the last one, the final paragraph mark.
TPieces Pieces(const TdxPieceTable& AStory) {
  TPieces result;
  for (int32_t i = 0; i + 1 < AStory.GetRuns()->GetCount(); ++i)
    result.emplace_back(AStory.GetRunText(i), AStory.GetRuns()->GetItem(i)->GetFontName());
  return result;
}

}  // namespace

TEST(PieceTable, RunsQueuedForTheCharsetSplitFollowInsertionsAndSplitAtTheOutermostEnd) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"abc\u0436");
  InModelUpdate(model, [&] {
    story.GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontName(LatinOnlyFont);
    // Without this the new text could join the queued run, and no run would be inserted before it.
    model.ResetMerging();
    story.InsertText(0, u"xy");  // the queued run is run 1 now
    // Still "xy", the unsplit run and the mark: the split waits for the end of the update.
    EXPECT_EQ(story.GetRuns()->GetCount(), 3);
  });
  // The queue has to follow the shift from run 0 to run 1; otherwise "xy" would be examined and
  // the Cyrillic letter would keep the Latin font.
  EXPECT_EQ(Pieces(story), (TPieces{{u"xy", LatinOnlyFont}, {u"abc", LatinOnlyFont}, {u"\u0436", CyrillicSubstitute}}));
}

TEST(PieceTable, SplitTextRunsByCharsetSplitsEveryTextRunOfTheStory) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  FillWithRuns(story, u"a\u0436|b\u0437");
  InModelUpdate(model, [&] {
    model.GetDeferredChanges()->SetIsSetContentMode(true);  // nothing is queued
    for (const int32_t i : {0, 1}) story.GetRuns()->GetItem(i)->GetCharacterProperties()->SetFontName(LatinOnlyFont);
  });
  // Two text runs and the mark, so the font change alone has split nothing.
  EXPECT_EQ(story.GetRuns()->GetCount(), 3);
  // The explicit call needs no queue. Each split adds a run, so the walk has to reach the second
  // original run at its new index.
  InModelUpdate(model, [&] { story.SplitTextRunsByCharset(); });
  EXPECT_EQ(Pieces(story), (TPieces{{u"a", LatinOnlyFont},
                                    {u"\u0436", CyrillicSubstitute},
                                    {u"b", LatinOnlyFont},
                                    {u"\u0437", CyrillicSubstitute}}));
}

// Runs of alternating formatting, in paragraphs of two styles, take each its own
// merge: the split remembers a merge for each combination it meets.
TEST(PieceTable, SplitTextRunsByCharsetGivesAlternatingRunsEachTheirOwnMergedFormatting) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  FillWithRuns(story, u"a|b|c");  // bold: no, yes, no
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  FillWithRuns(story, u"d|e|f");
  const int32_t italic =
      model.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&model, u"Italic"));
  InModelUpdate(model, [&] {
    // Keeps the style and formatting changes from queueing runs, so that only the explicit call
    // below does the work.
    model.GetDeferredChanges()->SetIsSetContentMode(true);
    model.GetParagraphStyles()->GetItem(italic)->CharacterProperties().SetFontItalic(true);
    story.GetParagraphs()->GetItem(1)->SetParagraphStyleIndex(italic);
    // Drops the cached formatting so that the split has to merge it anew. The final mark is left
    // out.
    for (int32_t i = 0; i + 1 < story.GetRuns()->GetCount(); ++i) story.GetRuns()->GetItem(i)->ResetCachedIndicesCore();
    story.SplitTextRunsByCharset();
  });
  struct TExpected {
    std::u16string Text;
    bool Bold;
    bool Italic;
  };
  // Six runs share four combinations: "c" repeats "a" and "f" repeats "d". Remembering by run
  // formatting alone would give "e" the merge of "b" and lose the italic of the second paragraph.
  const std::vector<TExpected> expected = {{u"a", false, false}, {u"b", true, false}, {u"c", false, false},
                                           {u"d", false, true},  {u"e", true, true},  {u"f", false, true}};
  std::vector<TExpected> actual;
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) {
    const TdxTextRunBase& run = *story.GetRuns()->GetItem(i);
    // Paragraph marks are not text runs and have no entry in the expected list.
    if (!dynamic_cast<const TdxTextRun*>(&run)) continue;
    actual.push_back({story.GetRunText(i), run.GetFontBold(), run.GetFontItalic()});
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].Text, expected[i].Text);
    EXPECT_EQ(actual[i].Bold, expected[i].Bold) << i;
    EXPECT_EQ(actual[i].Italic, expected[i].Italic) << i;
  }
}

// ---- the last paragraph ----

namespace {

struct TFixCase {
  const char16_t* Text;   // inserted before the final mark
  bool Paragraphs;        // the capability
  const char16_t* Fixed;  // the story afterwards
};

}  // namespace

// The story adds its own mark to each text: "ab\r" is stored as "ab\r\r" and shortened to "ab\r",
// while "ab " is stored as "ab \r" and loses the space.
TEST(PieceTable, FixLastParagraphTakesOffAnEmptyLastParagraphOrWithoutParagraphsATrailingSpace) {
  const TFixCase cases[] = {
      {u"ab\r", true, u"ab\r"},      // the empty last paragraph goes
      {u"ab", true, u"ab\r"},        // one paragraph: nothing
      {u"ab\rc", true, u"ab\rc\r"},  // the last one holds text
      {u"ab ", false, u"ab\r"},      // the space a paragraph break became
      {u"abc", false, u"abc\r"},     // any other character is text
  };
  for (const TFixCase& test : cases) {
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertPlainText(0, test.Text);
    const std::u16string before = StoryText(story);
    // Counted after the text is in, so the difference below belongs to the fix alone.
    const int32_t steps = model.History()->GetCount();
    if (!test.Paragraphs) model.GetDocumentCapabilities()->SetParagraphs(TdxDocumentCapability::Disabled);
    story.FixLastParagraph();
    EXPECT_EQ(StoryText(story), test.Fixed) << StoryText(story).size();
    ExpectConsistentStory(story);
    // When there is nothing to fix, the history must not gain an empty step.
    if (before == test.Fixed) {
      EXPECT_EQ(model.History()->GetCount(), steps);
      continue;
    }
    // However many changes the fix makes, they form one step, so a single Undo restores the story.
    EXPECT_EQ(model.History()->GetCount(), steps + 1);
    model.Undo();
    EXPECT_EQ(StoryText(story), before);
    ExpectConsistentStory(story);
    model.Redo();
    EXPECT_EQ(StoryText(story), test.Fixed);
  }
}

TEST(PieceTable, WithoutParagraphsASpaceRunOfItsOwnGoesWhole) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  FillWithRuns(story, u"ab| ");
  model.GetDocumentCapabilities()->SetParagraphs(TdxDocumentCapability::Disabled);
  story.FixLastParagraph();
  EXPECT_EQ(StoryText(story), u"ab\r");
  // "ab" and the mark remain. A run emptied of its space but left in place would make three.
  EXPECT_EQ(story.GetRuns()->GetCount(), 2);
}

TEST(PieceTable, TheLastParagraphStaysAfterATableCellsParagraph) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"ab\r");
  story.ConvertParagraphsToTable(0, 1, 1);
  // Paragraph 0 is the cell and paragraph 1 is empty. It would normally be removed, but a table
  // needs a paragraph after it.
  EXPECT_FALSE(story.ShouldFixLastParagraph());
  story.FixLastParagraph();
  EXPECT_EQ(StoryText(story), u"ab\r\r");
}

namespace {

// "ab", "c" ending section 0 with a section mark, and an empty last paragraph that is
// section 1 on its own; answers the section mark.
TdxSectionRun& MakeSectionOfAnEmptyLastParagraph(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  // Gives the paragraphs "ab", "c" and an empty one, with runs "ab", mark, "c", mark and the final
  // mark.
  story.InsertPlainText(0, u"ab\rc\r");
  TdxSectionCollection& sections = *AModel.GetSections();
  sections.First()->SetLastParagraphIndex(1);
  TdxCustomSection& last = *sections.Add(AModel.CreateSection());
  last.SetFirstParagraphIndex(2);
  last.SetLastParagraphIndex(2);
  TdxTextRunBase& mark = *story.GetRuns()->GetItem(story.GetParagraphs()->GetItem(1)->GetLastRunIndex());
  // The index is read first because the replacement takes this run out of the list; here it is 3.
  const int32_t markIndex = mark.GetRunIndex();
  // The section mark takes the paragraph, start and length 1 of the old mark, so the positions
  // behind it do not change.
  AModel.UnsafeEditor().ReplaceParagraphRunWithSectionRun(
      story, std::make_unique<TdxSectionRun>(mark.Paragraph(), mark.StartIndex(), 1), markIndex);
  // The cast to a reference throws if the run at that index is not a section mark.
  return dynamic_cast<TdxSectionRun&>(*story.GetRuns()->GetItem(markIndex));
}

}  // namespace

TEST(PieceTable, FixingTheMainStoryShortensItsLastSectionOrRemovesIt) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  MakeSectionOfAnEmptyLastParagraph(model);
  story.FixLastParagraph();
  // Section 1 held just paragraph 2, so it goes together with that paragraph instead of being left
  // with an empty range.
  EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
  EXPECT_EQ(StoryText(story), u"ab\rc\r");
  // The text alone cannot show this: the story must end with an ordinary paragraph mark, not with
  // the section mark.
  EXPECT_EQ(dynamic_cast<TdxSectionRun*>(story.GetRuns()->Last()), nullptr);
  model.Undo();
  EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 2}}));
  // The restored section mark is the last but one run, in front of the final mark.
  EXPECT_NE(dynamic_cast<TdxSectionRun*>(story.GetRuns()->GetItem(story.GetRuns()->GetCount() - 2)), nullptr);
  ExpectConsistentStory(story);
  // With one section the section just ends a paragraph earlier.
  TdxDocumentModel single;
  single.GetPieceTable()->InsertPlainText(0, u"ab\r");
  // The section covers paragraphs 0 and 1 before the fix and only 0 after it.
  single.GetSections()->First()->SetLastParagraphIndex(1);
  single.GetPieceTable()->FixLastParagraph();
  EXPECT_EQ(SectionRanges(single), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
}

// Undo puts back the section mark object itself, formatting and all, however often
// the fix is undone and redone.
TEST(PieceTable, UndoingTheFixRestoresTheSameSectionMark) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  TdxSectionRun& mark = MakeSectionOfAnEmptyLastParagraph(model);
  model.BeginUpdate();
  // Italic serves as a marker that can be followed from the section mark to its replacement and
  // back.
  mark.GetCharacterProperties()->SetFontItalic(true);
  model.EndUpdate();
  story.FixLastParagraph();
  // Each round starts in the fixed state, checks it, undoes, checks again and redoes. The loop
  // therefore ends fixed, as the checks after it expect.
  for (int round = 0; round < 2; ++round) {
    auto& paragraphMark = dynamic_cast<TdxTextRunBase&>(*story.GetRuns()->Last());
    // typeid compares the exact class, so a run of a class derived from TdxParagraphRun would not
    // pass.
    EXPECT_EQ(typeid(paragraphMark), typeid(TdxParagraphRun));
    EXPECT_TRUE(paragraphMark.GetFontItalic());
    EXPECT_EQ(StoryText(story), u"ab\rc\r");
    model.Undo();
    // Compares addresses: a new section mark with equal content would fail. The removed object
    // therefore has to stay alive while the undo step exists.
    EXPECT_EQ(story.GetRuns()->GetItem(story.GetRuns()->GetCount() - 2), &mark);
    EXPECT_TRUE(mark.GetFontItalic());
    EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 2}}));
    ExpectConsistentStory(story);
    model.Redo();
  }
  EXPECT_EQ(SectionRanges(model), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
  ExpectConsistentStory(story);
}

TEST(PieceTable, APastedParagraphLeavesNoEmptyLastParagraph) {
  TdxDocumentModel source;
  source.GetPieceTable()->InsertPlainText(0, u"ab\rcd");
  TdxDocumentModel target;
  TdxDocumentModelCopyManager copyManager(source.GetPieceTable(), target.GetPieceTable());
  TdxCopySectionOperation operation(&copyManager);
  operation.FSuppressFieldsUpdate = true;
  operation.FFixLastParagraph = true;
  const int32_t steps = target.History()->GetCount();
  // Covers positions 0 to 2. Pasting the mark in front of the target's own one would leave
  // "ab\r\r", and the fix takes the empty paragraph away.
  operation.Execute(0, 3, false);  // "ab" and its mark
  EXPECT_EQ(StoryText(*target.GetPieceTable()), u"ab\r");
  // Paste and fix share one step, so one Undo returns to the empty story.
  EXPECT_EQ(target.History()->GetCount(), steps + 1);
  target.Undo();
  EXPECT_EQ(StoryText(*target.GetPieceTable()), u"\r");
}

// ---- the debug dump ----

TEST(PieceTable, TheDebugDumpIsAFileOnlyItsOwnerMayReadAndNeverForAnEncryptedDocument) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"secret");
  // The call writes a file and returns its path.
  const std::filesystem::path path(Utf16ToUtf8(story.GetDebugVisualizerData()));
  ASSERT_TRUE(std::filesystem::exists(path));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // Only the permission bits are compared: the owner may read and write, group and others have no
  // access.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::vector<uint8_t> data = ReadFileContents(path);
  // Stops here if the file is too short, before its first byte is read.
  ASSERT_GE(data.size(), 4u);
  EXPECT_EQ(data[0], 2);  // two runs
  EXPECT_EQ(path.parent_path(), std::filesystem::temp_directory_path());
  const std::filesystem::path second(Utf16ToUtf8(story.GetDebugVisualizerData()));
  EXPECT_NE(second, path);  // a fresh name each time
  // The files are not removed by the story, so the test deletes both.
  std::filesystem::remove(path);
  std::filesystem::remove(second);
  model.GetEncryptionProperties()->SetPassword(u"password");
  // With a password set the answer is an empty path, so the text does not reach the disk in the
  // clear.
  EXPECT_EQ(story.GetDebugVisualizerData(), u"");
}

TEST(PieceTable, ParagraphsTurnedIntoATableComeBackOutsideEveryTableOnUndo) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"a\rb\rc\rd\re\rf\r");
  // Two rows of three cells take paragraphs 0 to 5, and paragraph 6 stays outside.
  TdxTable* table = story.ConvertParagraphsToTable(0, 2, 3);
  for (int32_t p = 0; p < 6; ++p) {
    const TdxTableCell* cell = story.MyTables().GetCell(p);
    ASSERT_NE(cell, nullptr) << p;
    // Cells are filled row by row: paragraph 4 is row 1, cell 1.
    EXPECT_EQ(cell->GetRowIndex(), p / 3);
    EXPECT_EQ(cell->GetIndexInRow(), p % 3);
    EXPECT_EQ(cell->StartParagraphIndex(), p);
    EXPECT_EQ(cell->EndParagraphIndex(), p);
  }
  EXPECT_FALSE(story.GetParagraphs()->GetItem(6)->IsInCell());
  model.History()->Undo();
  EXPECT_EQ(story.GetTables().GetCount(), 0);
  // The undo must clear the link in each paragraph as well as remove the table from the list.
  for (int32_t p = 0; p < 7; ++p) EXPECT_FALSE(story.GetParagraphs()->GetItem(p)->IsInCell()) << p;
  model.History()->Redo();
  // Redo brings back the same table object, so the pointer taken before the undo is valid again.
  EXPECT_EQ(story.GetTables().GetTable(0), table);
  EXPECT_EQ(story.MyTables().GetCell(4), table->GetLastRow()->Cells().GetItem(1));
}
