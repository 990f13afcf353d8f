/*
 * Checks how sections of a document model keep their paragraph ranges, formatting, headers and
 * footers, and what they report when these change. Small helpers build documents with one short
 * text per paragraph, so paragraph, section and run numbers can be worked out by hand. Header and
 * footer stories live in lists of the document, and a section names them by index for each page
 * kind, which is how several sections share one story. Handlers on the end of a document update
 * read the run range and actions that an edit concerned. Undo, deletion and extraction are used to
 * check that the links between stories and sections stay consistent.
 */
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "support/TestSupport.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

using namespace velmo::test;
using H = TzaDiveDizuHeaderFooterType;

namespace {

// Sections [0..0] and [1..2] over "a", "b" and "c".
TdxSection& SecondSection(TdxDocumentModel& AModel) {
  // Gives three paragraphs and six runs: "a" and its mark are runs 0 and 1, "b" and its mark 2 and
  // 3, "c" and the final mark 4 and 5.
  AModel.GetPieceTable()->InsertPlainText(0, u"a\rb\rc");
  // The first section gives up paragraphs 1 and 2 before the second one takes them, so that the
  // ranges do not overlap.
  AModel.GetSections()->First()->SetLastParagraphIndex(0);
  TdxCustomSection& section = *AModel.GetSections()->Add(AModel.CreateSection());
  section.SetFirstParagraphIndex(1);
  section.SetLastParagraphIndex(2);
  return static_cast<TdxSection&>(section);
}

}  // namespace

TEST(Section, APropertyChangeConcernsTheRunsOfTheSectionsParagraphs) {
  TdxDocumentModel model;
  TdxSection& section = SecondSection(model);
  // No real run index is -1, so the checks fail if the handler never runs.
  int32_t start = -1, end = -1;
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    const TdxDocumentModelDeferredChanges& changes =
        *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
    start = changes.ChangeStart().RunIndex();
    end = changes.ChangeEnd().RunIndex();
  });
  // The second section starts at paragraph 1, whose first run is 2. The reported end lies one past
  // the last run concerned, 5 + 1 = 6.
  InModelUpdate(model, [&] { section.Margins().SetLeft(720); });
  EXPECT_EQ(start, 2);  // "b"
  EXPECT_EQ(end, 6);    // after the final mark
  EXPECT_EQ(section.Margins().GetLeft(), 720);
  model.Undo();
  EXPECT_NE(section.Margins().GetLeft(), 720);
}

TEST(Section, ACopyTakesTheValuesTheHeadersAndFootersAndTheRange) {
  TdxDocumentModel model;
  TdxSection& source = SecondSection(model);
  InModelUpdate(model, [&] { source.Margins().SetLeft(720); });
  // The index is stored as a plain number. No story has been added to the document here, and the
  // copy is only asked for its numbers.
  source.Headers().SetObjectIndex(H::Even, 0);
  source.Footers().SetObjectIndex(H::First, 1);
  TdxSection& copy = *model.GetSections()->First();
  // Overwrites the range of the first section too, so both sections now cover paragraphs 1 and 2.
  // The test only reads them afterwards.
  copy.CopyFrom(source);
  EXPECT_EQ(copy.Margins().GetLeft(), 720);
  EXPECT_EQ(copy.Headers().GetObjectIndex(H::Even), 0);
  EXPECT_EQ(copy.Headers().GetObjectIndex(H::Odd), -1);
  EXPECT_EQ(copy.Footers().GetObjectIndex(H::First), 1);
  EXPECT_EQ(copy.FirstParagraphIndex(), 1);
  EXPECT_EQ(copy.LastParagraphIndex(), 2);
}

TEST(Section, TheEndnoteSettingsStartAtTheDefaultEndnoteItem) {
  TdxDocumentModel model;
  const TdxSection& section = *model.GetSections()->First();
  // Footnote and endnote settings start at different items of the same cache, so each has to be
  // set up with its own default index.
  EXPECT_EQ(section.FootNote().GetIndex(), TdxFootNoteInfoCache::DefaultFootNoteItemIndex());
  EXPECT_EQ(section.EndNote().GetIndex(), TdxFootNoteInfoCache::DefaultEndNoteItemIndex());
}

TEST(Section, HeadersAndFootersWithTextCountWhateverTheirKind) {
  TdxDocumentModel model;
  TdxSection& section = *model.GetSections()->First();
  TdxSectionFooter& footer = *model.GetFooters().Add(model, H::Even);
  // Adding a footer to the document's list does not attach it to a section. The index, 0 for the
  // first footer, makes the link.
  section.Footers().SetObjectIndex(H::Even, 0);
  // A story with no text does not count as content, although the section already lists it.
  EXPECT_FALSE(section.GetHasNonEmptyHeadersOrFooters());
  EXPECT_EQ(section.GetHeadersFooters(), (std::vector<TdxContentTypeBase*>{&footer}));
  static_cast<TdxPieceTable&>(*footer.PieceTable()).InsertText(0, u"1");
  // The even footer counts even though the document has not been set to tell odd and even pages
  // apart.
  EXPECT_TRUE(section.GetHasNonEmptyHeadersOrFooters());
  EXPECT_TRUE(footer.GetIsFooter());
  EXPECT_FALSE(footer.GetIsMain());
  EXPECT_EQ(footer.Type(), H::Even);
}

TEST(Section, TheStoryListsRaiseForAnIndexOutsideAndClearToNothing) {
  TdxDocumentModel model;
  model.GetHeaders().Add(model, H::First);
  // With one header in the list only index 0 is valid, so 1 raises.
  EXPECT_EQ(MessageOf([&] { model.GetHeaders().GetItem(1); }), u"'1' is not a valid value for 'Index'");
  // A new story is never without a paragraph: it starts with one.
  EXPECT_EQ(model.GetHeaders().GetItem(0)->PieceTable()->GetParagraphCount(), 1);
  model.GetHeaders().Clear();
  EXPECT_EQ(model.GetHeaders().GetCount(), 0);
}

// ---- headers and footers ----

namespace {

// ACount sections of one paragraph each, over "0", "1", ….
void MakeSections(TdxDocumentModel& AModel, int32_t ACount) {
  // For three sections the text is "0\r1\r2". Section i then covers paragraph i, with its digit in
  // run 2i and its mark in run 2i + 1.
  std::u16string text;
  for (int32_t i = 0; i < ACount; ++i) text += (i ? u"\r" : u"") + std::u16string(1, static_cast<char16_t>(u'0' + i));
  AModel.GetPieceTable()->InsertPlainText(0, text);
  // The first section exists from the start and has to be cut to paragraph 0 before the loop hands
  // out the others.
  AModel.GetSections()->First()->SetLastParagraphIndex(0);
  for (int32_t i = 1; i < ACount; ++i) {
    TdxCustomSection& section = *AModel.GetSections()->Add(AModel.CreateSection());
    section.SetFirstParagraphIndex(i);
    section.SetLastParagraphIndex(i);
  }
}

TdxSection& SectionAt(TdxDocumentModel& AModel, int32_t AIndex) { return *AModel.GetSections()->GetItem(AIndex); }

TdxPieceTable& StoryOf(const TdxContentTypeBase& AStory) { return static_cast<TdxPieceTable&>(*AStory.PieceTable()); }

// Lists the odd header index of each section in order. Equal neighbours share a story, and -1
// means that the section has none.
std::vector<int32_t> OddHeaderIndexes(TdxDocumentModel& AModel) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < AModel.GetSections()->GetCount(); ++i)
    result.push_back(SectionAt(AModel, i).Headers().GetObjectIndex(H::Odd));
  return result;
}

}  // namespace

TEST(SectionHeadersFooters, CaptionsFollowTheKindAndTheOddAndEvenSetting) {
  struct TCase {
    H Type;
    bool DifferentOddAndEven;
    const char16_t* Header;
    const char16_t* Footer;
  };
  constexpr TCase Cases[] = {
      {H::First, false, u"First Page Header", u"First Page Footer"},
      {H::Odd, false, u"Header", u"Footer"},
      {H::Even, false, u"Header", u"Footer"},
      {H::First, true, u"First Page Header", u"First Page Footer"},
      {H::Odd, true, u"Odd Page Header", u"Odd Page Footer"},
      {H::Even, true, u"Even Page Header", u"Even Page Footer"},
  };
  for (const TCase& c : Cases) {
    // Each case gets its own document, so the odd and even setting of one case cannot reach the
    // next.
    TdxDocumentModel model;
    InModelUpdate(model, [&] { model.DocumentProperties().SetDifferentOddAndEvenPages(c.DifferentOddAndEven); });
    EXPECT_EQ(model.GetHeaders().Add(model, c.Type)->GetCaption(), c.Header);
    EXPECT_EQ(model.GetFooters().Add(model, c.Type)->GetCaption(), c.Footer);
  }
}

TEST(SectionHeadersFooters, TheEvenPageShowsTheOddStoryUnlessOddAndEvenDiffer) {
  TdxDocumentModel model;
  TdxSection& section = *model.GetSections()->First();
  section.Headers().Add(H::Odd);
  section.Headers().Add(H::Even);
  // The inner getters return the story stored for a kind whatever the settings are.
  // GetEvenPageHeader applies the setting and may return the odd story instead.
  TdxSectionHeader* odd = section.GetInnerOddPageHeader();
  TdxSectionHeader* even = section.GetInnerEvenPageHeader();
  ASSERT_NE(odd, even);
  EXPECT_EQ(section.GetEvenPageHeader(), odd);
  // The first argument asks for the first page and the second for an even page. An even page falls
  // back to the odd story while the setting is off.
  EXPECT_EQ(section.Headers().CalculateActualObject(false, true), odd);
  InModelUpdate(model, [&] { model.DocumentProperties().SetDifferentOddAndEvenPages(true); });
  EXPECT_EQ(section.GetEvenPageHeader(), even);
  EXPECT_EQ(section.Headers().CalculateActualObject(false, true), even);
  EXPECT_EQ(section.Headers().CalculateActualObject(false, false), odd);
  EXPECT_EQ(section.GetEvenPageFooter(), nullptr);
}

TEST(SectionHeadersFooters, TheFirstPageStoryShowsOnlyWithADifferentFirstPageYetCountsAsContent) {
  TdxDocumentModel model;
  TdxSection& section = *model.GetSections()->First();
  section.Headers().Add(H::First);
  TdxSectionHeader* first = section.GetInnerFirstPageHeader();
  StoryOf(*first).InsertText(0, u"title");
  EXPECT_EQ(section.GetFirstPageHeader(), nullptr);
  // Until the section has a different first page, its first page is treated as an odd one, so the
  // stored title is not shown.
  EXPECT_EQ(section.Headers().CalculateActualObjectType(true, false), H::Odd);
  EXPECT_TRUE(section.GetHasNonEmptyHeadersOrFooters());
  InModelUpdate(model, [&] { section.GeneralSettings().SetDifferentFirstPage(true); });
  EXPECT_EQ(section.GetFirstPageHeader(), first);
  EXPECT_EQ(section.Headers().CalculateActualObjectType(true, false), H::First);
}

TEST(SectionHeadersFooters, UnlinkingTheMiddleOfThreeSharingSectionsGivesItACopyThatTheThirdFollows) {
  TdxDocumentModel model;
  MakeSections(model, 3);
  SectionAt(model, 0).Headers().Add(H::Odd);
  StoryOf(*SectionAt(model, 0).GetInnerOddPageHeader()).InsertText(0, u"head");
  // Linking copies the previous section's index and no text. The links are made in ascending
  // order, since each section takes what its neighbour has at that moment.
  SectionAt(model, 1).Headers().LinkToPrevious(H::Odd);
  SectionAt(model, 2).Headers().LinkToPrevious(H::Odd);
  ASSERT_EQ(OddHeaderIndexes(model), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(SectionAt(model, 1).Headers().IsLinkedToPrevious(H::Odd));
  EXPECT_TRUE(SectionAt(model, 1).Headers().IsLinkedToNext(H::Odd));

  // The middle section gets a copy of the story as header 1. The third was linked to the middle
  // one and moves along to 1, while the first keeps 0.
  SectionAt(model, 1).Headers().UnlinkFromPrevious(H::Odd);
  EXPECT_EQ(OddHeaderIndexes(model), (std::vector<int32_t>{0, 1, 1}));
  EXPECT_EQ(StoryText(StoryOf(*model.GetHeaders().GetItem(1))), u"head\r");
  EXPECT_FALSE(SectionAt(model, 1).Headers().IsLinkedToPrevious(H::Odd));
  EXPECT_TRUE(SectionAt(model, 2).Headers().IsLinkedToPrevious(H::Odd));
  // A link puts the chain back together.
  SectionAt(model, 1).Headers().LinkToPrevious(H::Odd);
  EXPECT_EQ(OddHeaderIndexes(model), (std::vector<int32_t>{0, 0, 0}));
}

TEST(SectionHeadersFooters, NeighboursWithoutAStoryCountAsLinkedAndUnlinkingGivesAnEmptyStory) {
  TdxDocumentModel model;
  MakeSections(model, 2);
  TdxSectionFooters& footers = SectionAt(model, 1).Footers();
  EXPECT_TRUE(footers.CanLinkToPrevious(H::Even));
  EXPECT_FALSE(SectionAt(model, 0).Footers().CanLinkToPrevious(H::Even));
  // Linked means equal indexes, and -1 equals -1. The first section cannot link at all because
  // nothing precedes it.
  EXPECT_TRUE(footers.IsLinkedToPrevious(H::Even));
  footers.LinkToPrevious(H::Even);
  EXPECT_EQ(model.GetFooters().GetCount(), 0);
  // There is no text to copy from the previous section, so the new story is empty. Only this
  // section gets index 0, and the previous one stays at -1.
  footers.UnlinkFromPrevious(H::Even);
  EXPECT_EQ(footers.GetObjectIndex(H::Even), 0);
  EXPECT_EQ(SectionAt(model, 0).Footers().GetObjectIndex(H::Even), -1);
  EXPECT_TRUE(StoryOf(*footers.GetObject(H::Even)).GetIsEmpty());
}

TEST(SectionHeadersFooters, AStoryReportsTheLowestSectionThatShowsIt) {
  TdxDocumentModel model;
  MakeSections(model, 6);
  TdxSectionHeader& header = *model.GetHeaders().Add(model, H::Odd);
  // The request is answered by the sections that show the story. With no answer it gives -1, which
  // GetSectionIndex turns into section 0.
  EXPECT_EQ(header.RaiseRequestSectionIndex(), -1);
  EXPECT_EQ(header.GetSectionIndex(), 0);
  // The higher section is attached first, so the expected 2 shows that the lowest index wins and
  // not the first or last one attached.
  SectionAt(model, 5).Headers().SetObjectIndex(H::Odd, 0);
  SectionAt(model, 2).Headers().SetObjectIndex(H::Odd, 0);
  EXPECT_EQ(header.GetSectionIndex(), 2);
  EXPECT_EQ(header.GetSection(), &SectionAt(model, 2));
  // Paragraph 5 of the main text lies in section 5, yet the story answers with the section that
  // shows it, whichever paragraph is asked for.
  EXPECT_EQ(header.LookupSectionIndexByParagraphIndex(5), 2);
  // Once section 2 lets go of the story, section 5 is the lowest one left.
  SectionAt(model, 2).Headers().SetObjectIndex(H::Odd, -1);
  EXPECT_EQ(header.GetSectionIndex(), 5);
}

TEST(SectionHeadersFooters, UndoingAHeaderChangeRestoresTheIndexAndReportsTheLayoutAgain) {
  TdxDocumentModel model;
  MakeSections(model, 2);
  TdxSection& section = SectionAt(model, 1);
  TdxDocumentModelChangeActions actions;
  int32_t start = -1, end = -1;
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    const TdxDocumentModelDeferredChanges& changes =
        *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
    actions = changes.ChangeActions();
    start = changes.ChangeStart().RunIndex();
    end = changes.ChangeEnd().RunIndex();
  });
  // Used after the change and again after its undo, since both must report the same actions and
  // run range. Section 1 owns runs 2 and 3, so the end is 4.
  auto expectLayoutReported = [&] {
    using A = TdxDocumentModelChangeAction;
    for (const A action : {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                           A::ForceResize, A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler})
      EXPECT_TRUE(actions.Contains(action));
    EXPECT_EQ(start, 2);  // "1"
    EXPECT_EQ(end, 4);    // after its final mark
  };
  section.Headers().Add(H::Odd);
  EXPECT_EQ(section.Headers().GetObjectIndex(H::Odd), 0);
  expectLayoutReported();
  // Emptied so that the actions found after the undo come from the undo and not from the change
  // before it.
  actions = {};
  model.Undo();
  EXPECT_EQ(section.Headers().GetObjectIndex(H::Odd), -1);
  expectLayoutReported();
  model.Redo();
  EXPECT_EQ(section.Headers().GetObjectIndex(H::Odd), 0);
  // Undo leaves the story in the document's list.
  model.Undo();
  EXPECT_EQ(model.GetHeaders().GetCount(), 1);
}

TEST(SectionHeadersFooters, AChangeInASharedStoryConcernsEverySectionThatShowsIt) {
  TdxDocumentModel model;
  MakeSections(model, 3);
  SectionAt(model, 1).Headers().Add(H::Odd);
  SectionAt(model, 2).Headers().LinkToPrevious(H::Odd);
  int32_t start = -1, end = -1;
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    const TdxDocumentModelDeferredChanges& changes =
        *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
    start = changes.ChangeStart().RunIndex();
    end = changes.ChangeEnd().RunIndex();
  });
  // The edit is made inside the header, but the reported range covers the main text of both
  // sections that show it: runs 2 to 5, with the end at 6.
  StoryOf(*SectionAt(model, 1).GetInnerOddPageHeader()).InsertText(0, u"x");
  EXPECT_EQ(start, 2);  // "1"
  EXPECT_EQ(end, 6);    // after the final mark, behind "2"
}

// A section out of the list (undoing its insertion, deleting it) must not answer for
// the stories it names, or the next edit in them fails.
TEST(SectionHeadersFooters, ASectionOutOfTheListNoLongerAnswersItsStoriesRequests) {
  TdxDocumentModel model;
  MakeSections(model, 2);
  SectionAt(model, 1).Headers().Add(H::Odd);
  TdxSectionHeader& header = *model.GetHeaders().GetItem(0);
  // Extract hands the section over to the caller. It still holds header index 0, so only its
  // leaving the list can stop it from answering.
  std::unique_ptr<TdxCustomSection> extracted = model.GetSections()->Extract(1);
  EXPECT_EQ(header.RaiseRequestSectionIndex(), -1);
  EXPECT_NO_THROW(StoryOf(header).InsertText(0, u"x"));
  TdxRequestSectionIndexEventArgs args;
  // Asked directly, a section outside the list has no index to give and raises instead of
  // answering with a wrong one.
  EXPECT_EQ(MessageOf([&] { static_cast<TdxSection&>(*extracted).Headers().OnRequestSectionIndex(args); }),
            u"An internal error occurred");
  // Back in the list the section answers again, without its header index being set anew.
  model.GetSections()->Insert(1, std::move(extracted));
  EXPECT_EQ(header.GetSectionIndex(), 1);
}

TEST(SectionHeadersFooters, DeletedSectionsStopAnsweringAndAnswerAgainOnUndo) {
  TdxDocumentModel model;
  MakeSections(model, 3);
  SectionAt(model, 2).Headers().Add(H::Odd);
  TdxSectionHeader& header = *model.GetHeaders().GetItem(0);
  // Deletes one section, starting at index 2. That is the only section showing the header, so no
  // section is left to answer.
  InModelUpdate(model, [&] { model.UnsafeEditor().DeleteSections(2, 1); });
  EXPECT_EQ(header.RaiseRequestSectionIndex(), -1);
  EXPECT_NO_THROW(StoryOf(header).InsertText(0, u"x"));
  // Two steps are needed: the first undo takes back the text inserted into the header, and the
  // second brings the section back.
  model.Undo();
  model.Undo();
  EXPECT_EQ(header.RaiseRequestSectionIndex(), 2);
}

TEST(SectionHeadersFooters, TheSectionsNeighboursAndKnownFacts) {
  TdxDocumentModel model;
  MakeSections(model, 2);
  EXPECT_EQ(SectionAt(model, 0).GetPreviousSection(), nullptr);
  EXPECT_EQ(SectionAt(model, 0).GetNextSection(), &SectionAt(model, 1));
  EXPECT_EQ(SectionAt(model, 1).GetPreviousSection(), &SectionAt(model, 0));
  EXPECT_EQ(SectionAt(model, 1).GetNextSection(), nullptr);
  EXPECT_EQ(SectionAt(model, 0).GetActualColumnsCount(), 1);
  EXPECT_FALSE(SectionAt(model, 0).IsHidden());
  SectionAt(model, 0).Headers().Add(H::Even);
  SectionAt(model, 0).Footers().Add(H::Even);
  const TdxSection& section = SectionAt(model, 0);
  // Header and footer are paired by page kind, here both even.
  EXPECT_EQ(section.GetCorrespondingFooter(*section.GetInnerEvenPageHeader()), section.GetInnerEvenPageFooter());
  EXPECT_EQ(section.GetCorrespondingHeader(*section.GetInnerEvenPageFooter()), section.GetInnerEvenPageHeader());
  // Remove detaches the story from the section, whose index for that kind becomes -1.
  SectionAt(model, 0).Headers().Remove(H::Even);
  EXPECT_EQ(section.GetInnerEvenPageHeaderIndex(), -1);
}

TEST(SectionHeadersFooters, CopyingFromAnotherDocumentLinksWhatWasLinkedAndCopiesTheRest) {
  TdxDocumentModel source;
  MakeSections(source, 2);
  SectionAt(source, 0).Headers().Add(H::First);
  // Section 1 of the source shares its first page header with section 0, while its odd header is
  // its own. The copy has to treat the two differently.
  SectionAt(source, 1).Headers().LinkToPrevious(H::First);
  SectionAt(source, 1).Headers().Add(H::Odd);
  StoryOf(*SectionAt(source, 1).GetInnerOddPageHeader()).InsertText(0, u"odd");
  TdxDocumentModel target;
  MakeSections(target, 2);
  SectionAt(target, 0).Headers().Add(H::First);
  // A linked kind is linked to the target's own previous section, which gives index 0. The odd
  // story is copied as a new header, index 1, and the even kind has nothing on either side.
  SectionAt(target, 1).Headers().CopyFrom(SectionAt(source, 1));
  const TdxSectionHeaders& headers = SectionAt(target, 1).Headers();
  EXPECT_EQ(headers.GetObjectIndex(H::First), 0);  // the target's previous section's story
  EXPECT_EQ(headers.GetObjectIndex(H::Odd), 1);
  EXPECT_EQ(StoryText(StoryOf(*headers.GetObject(H::Odd))), u"odd\r");
  EXPECT_EQ(headers.GetObjectIndex(H::Even), -1);
  // One header was there before and one was copied. A third would mean that the linked story had
  // been duplicated.
  EXPECT_EQ(target.GetHeaders().GetCount(), 2);
}

TEST(SectionHeadersFooters, WhileContentIsSetAStoryBelongsToTheFirstSection) {
  TdxDocumentModel model;
  MakeSections(model, 2);
  SectionAt(model, 1).Headers().Add(H::Odd);
  TdxSectionHeader& header = *model.GetHeaders().GetItem(0);
  InModelUpdate(model, [&] {
    // While the flag is set, the section that really shows the header, 1, is not consulted and the
    // story reports 0. Clearing it restores the usual answer within the same update.
    model.GetDeferredChanges()->SetIsSetContentMode(true);
    EXPECT_EQ(header.GetSectionIndex(), 0);
    model.GetDeferredChanges()->SetIsSetContentMode(false);
    EXPECT_EQ(header.GetSectionIndex(), 1);
  });
}

TEST(SectionHeadersFooters, SectionFormattingAskedForInAStoryChangesTheSectionThatShowsIt) {
  // Notes the section indexes it is called with and changes nothing, so the test sees which
  // sections were visited and how often.
  struct TRecordingModifier : TdxSectionPropertyModifierBase {
    void ModifySection(TdxCustomSection&, int32_t ASectionIndex) override { Indexes.push_back(ASectionIndex); }
    std::vector<int32_t> Indexes;
  };
  TdxDocumentModel model;
  MakeSections(model, 3);
  SectionAt(model, 1).Footers().Add(H::Odd);
  TRecordingModifier modifier;
  // The footer belongs to section 1 only, so the modifier runs once, for that section, and not for
  // the others in the main text.
  model.GetFooters().GetItem(0)->ApplySectionFormatting(0, 5, modifier);
  EXPECT_EQ(modifier.Indexes, (std::vector<int32_t>{1}));
}

TEST(Section, ResetTakesTheDefaultsAsOneUndoableChange) {
  TdxDocumentModel model;
  TdxSection& section = *model.GetSections()->First();
  const int32_t left = section.Margins().GetLeft();
  InModelUpdate(model, [&] {
    section.Margins().SetLeft(left + 720);
    section.Columns().SetColumnCount(3);
  });
  // Margins and columns are both reset in this call, and the single Undo below has to bring both
  // back.
  InModelUpdate(model, [&] { section.Reset(); });
  EXPECT_EQ(section.Margins().GetLeft(), left);
  EXPECT_EQ(section.Columns().GetColumnCount(), 1);
  model.Undo();
  EXPECT_EQ(section.Margins().GetLeft(), left + 720);
  EXPECT_EQ(section.Columns().GetColumnCount(), 3);
}

TEST(Section, DetachedPropertiesWriteThePageMarginsAndColumnsToAnotherSection) {
  TdxDocumentModel model;
  MakeSections(model, 2);
  TdxSection& source = SectionAt(model, 0);
  InModelUpdate(model, [&] {
    source.Margins().SetLeft(1000);
    source.Margins().SetBottom(2000);
    source.Page().SetWidth(10000);
    source.Columns().SetColumnCount(2);
    source.Columns().SetSpace(300);
  });
  // The values are captured here, with two columns. Changing the section to four columns
  // afterwards does not alter them.
  const TdxSectionProperties properties(source);
  InModelUpdate(model, [&] { source.Columns().SetColumnCount(4); });
  // Copying the properties reads the columns from the section again and gets 4, so the source
  // section must still exist at this point. The margins still read 1000.
  const TdxSectionProperties copy(properties);  // the section's columns as they are now
  EXPECT_EQ(copy.FColumnCount, 4);
  EXPECT_EQ(copy.FLeftMargin, 1000);
  TdxSection& target = SectionAt(model, 1);
  // Writes the values captured first, so the target gets 2 columns although the source has 4 by
  // now.
  InModelUpdate(model, [&] { properties.CopyToSection(target); });
  EXPECT_EQ(target.Margins().GetLeft(), 1000);
  EXPECT_EQ(target.Margins().GetBottom(), 2000);
  EXPECT_EQ(target.Page().GetWidth(), 10000);
  EXPECT_EQ(target.Columns().GetColumnCount(), 2);
  EXPECT_EQ(target.Columns().GetSpace(), 300);
}

TEST(SectionHeadersFooters, ACharsetSplitInAStoryQueuesTheStorysOwnRun) {
  using A = TdxDocumentModelChangeAction;
  TdxDocumentModel model;
  MakeSections(model, 2);
  SectionAt(model, 1).Headers().Add(H::Odd);
  TdxPieceTable& header = StoryOf(*model.GetHeaders().GetItem(0));
  header.InsertText(0, u"ab");
  InModelUpdate(model, [&] {
    // Run 0 exists in the main text as well as in the header. The entry must therefore be filed
    // under the header's own piece table.
    header.ApplyChangesCore({A::SplitRunByCharset, A::Redraw}, 0, 0);
    const TdxDocumentModelDeferredChanges& changes = *model.GetDeferredChanges();
    // Has to hold before the lines below read the first entry. One entry also means that nothing
    // was queued for the main text.
    ASSERT_EQ(changes.RunIndicesForSplit().size(), 1u);
    EXPECT_EQ(changes.RunIndicesForSplit().begin()->first, &header);
    EXPECT_EQ(changes.RunIndicesForSplit().begin()->second->GetItem(0), 0);
  });
}
