/*
 * Inserts and deletes sections and follows them through undo and redo. The tests compare paragraph
 * ranges, the identity of the section objects, their event subscriptions and the order of the
 * inserted and removed events. The fixture logs both events into one list, and its helpers read
 * the ranges or lay out several sections over eight paragraphs.
 */
#include "model/zaDiveDizu.DocumentModel.History.Section.h"

#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;
using H = TzaDiveDizuHeaderFooterType;
using TRanges = std::vector<std::pair<int32_t, int32_t>>;

namespace {

class SectionHistory : public ::testing::Test {
protected:
  SectionHistory() {
    Model.OnSectionInsertedEvent().Add([this](void*, const TdxEventArgs& AArgs) { Log("inserted", AArgs); });
    Model.OnSectionRemovedEvent().Add([this](void*, const TdxEventArgs& AArgs) { Log("removed", AArgs); });
  }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSectionCollection& Sections() { return *Model.GetSections(); }
  // The cast is unchecked and holds only as long as the collection contains TdxSection objects.
  TdxSection& SectionAt(int32_t AIndex) { return static_cast<TdxSection&>(*Sections().GetItem(AIndex)); }
  // Each pair holds the first and last paragraph index, both included.
  TRanges Ranges() {
    TRanges result;
    for (int32_t i = 0; i < Sections().GetCount(); ++i)
      result.emplace_back(Sections().GetItem(i)->FirstParagraphIndex(), Sections().GetItem(i)->LastParagraphIndex());
    return result;
  }
  // Sections of two paragraphs each over the paragraphs "a" to "h".
  void MakeSections(int32_t ACount) {
    Story().InsertPlainText(0, u"a\rb\rc\rd\re\rf\rg\rh");
    Sections().First()->SetLastParagraphIndex(1);
    for (int32_t i = 1; i < ACount; ++i) {
      TdxCustomSection& section = *Sections().Add(Model.CreateSection());
      section.SetFirstParagraphIndex(2 * i);
      // The last section takes all the remaining paragraphs: three sections give 0-1, 2-3 and 4-7.
      // ACount must be 2 to 4; with 1 the loop does not run and paragraphs 2 to 7 belong to no
      // section.
      section.SetLastParagraphIndex(i == ACount - 1 ? 7 : 2 * i + 1);
    }
  }
  void Log(const char* AWhat, const TdxEventArgs& AArgs) {
    Events.push_back(AWhat + std::string(" ") +
                     std::to_string(static_cast<const TdxSectionEventArgs&>(AArgs).SectionIndex()));
  }

  TdxDocumentModel Model;
  std::vector<std::string> Events;
};

}  // namespace

TEST_F(SectionHistory, UndoingAnInsertionGivesTheParagraphsBackAndRedoPutsTheSameSectionBack) {
  Story().InsertPlainText(0, u"a\rb\rc");
  InModelUpdate(Model, [&] { SectionAt(0).Margins().SetLeft(720); });
  SectionAt(0).Headers().Add(H::Odd);
  Model.InsertSection(3);  // behind "b"
  EXPECT_EQ(StoryText(Story()), u"a\rb\x1D\rc\r");
  // The break now ends paragraph 1, and the mark that used to follow "b" closes an empty paragraph
  // 2, so the story has grown from three paragraphs to four.
  EXPECT_EQ(Ranges(), (TRanges{{0, 1}, {2, 3}}));
  TdxSection* inserted = &SectionAt(1);
  EXPECT_EQ(inserted->Margins().GetLeft(), 720);
  // The new section takes over the margins and refers to the same odd page header as the section
  // it was split from.
  EXPECT_EQ(inserted->GetInnerOddPageHeaderIndex(), SectionAt(0).GetInnerOddPageHeaderIndex());
  EXPECT_EQ(Events, (std::vector<std::string>{"inserted 1"}));
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"a\rb\rc\r");
  EXPECT_EQ(Ranges(), (TRanges{{0, 2}}));
  // The undone section belongs to no collection but stays alive, because redo has to put this very
  // object back.
  EXPECT_EQ(inserted->GetIndex(), -1);
  Model.Redo();
  EXPECT_EQ(Ranges(), (TRanges{{0, 1}, {2, 3}}));
  EXPECT_EQ(&SectionAt(1), inserted);
  EXPECT_EQ(Events, (std::vector<std::string>{"inserted 1", "removed 1", "inserted 1"}));
}

TEST_F(SectionHistory, DeletingTwoSectionsAndUndoingRestoresBothInOrderSubscribedAgain) {
  MakeSections(4);
  SectionAt(1).Headers().Add(H::Odd);
  SectionAt(2).Headers().Add(H::Odd);
  TdxSectionHeader& first = *SectionAt(1).GetInnerOddPageHeader();
  TdxSectionHeader& second = *SectionAt(2).GetInnerOddPageHeader();
  const std::vector<TdxCustomSection*> before{&SectionAt(0), &SectionAt(1), &SectionAt(2), &SectionAt(3)};
  Events.clear();
  InModelUpdate(Model, [&] { Model.UnsafeEditor().DeleteSections(1, 2); });
  EXPECT_EQ(Ranges(), (TRanges{{0, 1}, {2, 7}}));  // the next section takes their paragraphs
  EXPECT_EQ(Events, (std::vector<std::string>{"removed 2", "removed 1"}));
  // A header asks for its section's index through an event; -1 shows that the removed section no
  // longer answers.
  EXPECT_EQ(first.RaiseRequestSectionIndex(), -1);
  EXPECT_EQ(second.RaiseRequestSectionIndex(), -1);
  // The second pass undoes a deletion made by redo, which must restore the sections just as well
  // as undoing the first one.
  for (int pass = 0; pass < 2; ++pass) {
    Model.Undo();
    EXPECT_EQ(Ranges(), (TRanges{{0, 1}, {2, 3}, {4, 5}, {6, 7}}));
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Sections().GetItem(i), before[i]) << i;
    EXPECT_EQ(first.RaiseRequestSectionIndex(), 1);
    EXPECT_EQ(second.RaiseRequestSectionIndex(), 2);
    Model.Redo();
    EXPECT_EQ(Ranges(), (TRanges{{0, 1}, {2, 7}}));
  }
  // Undo reports index 1 for both sections, so its events are not the mirror image of the removal,
  // which reports 2 and then 1.
  EXPECT_EQ(Events, (std::vector<std::string>{"removed 2", "removed 1", "inserted 1", "inserted 1", "removed 2",
                                              "removed 1", "inserted 1", "inserted 1", "removed 2", "removed 1"}));
}

TEST_F(SectionHistory, DeletingTheLastSectionsLeavesTheEarlierOnesAsTheyWere) {
  MakeSections(3);
  InModelUpdate(Model, [&] { Model.UnsafeEditor().DeleteSections(1, 2); });
  // No section follows to take over paragraphs 2 to 7, and the one before is not extended over
  // them.
  EXPECT_EQ(Ranges(), (TRanges{{0, 1}}));
  Model.Undo();
  EXPECT_EQ(Ranges(), (TRanges{{0, 1}, {2, 3}, {4, 7}}));
}

// Its property objects report the section's runs through one handler each, however
// often the section comes back.
TEST_F(SectionHistory, ASectionPutBackByRedosKeepsOneHandlerPerPropertyObject) {
  Story().InsertPlainText(0, u"a\rb");
  Model.InsertSection(1);
  // An undo that left its handler attached, or a redo that attached a second one, would add to the
  // count on every pass.
  for (int pass = 0; pass < 3; ++pass) {
    Model.Undo();
    Model.Redo();
  }
  EXPECT_EQ(SectionAt(1).Margins().OnObtainAffectedRange().Count(), 1u);
  EXPECT_EQ(SectionAt(1).EndNote().OnObtainAffectedRange().Count(), 1u);
}

TEST_F(SectionHistory, ASectionBreakIsOneStepAndAPositionPastTheEndChangesNothing) {
  Story().InsertPlainText(0, u"ab");
  const int32_t steps = Model.History()->GetCount();
  // Position 4 lies beyond "ab" and its closing mark. The call must raise before anything is
  // recorded, so the step count and the ranges stay as they were.
  EXPECT_EQ(MessageOf([&] { Model.InsertSection(4); }), u"'4' is not a valid value for 'logPosition'");
  EXPECT_EQ(Model.History()->GetCount(), steps);
  EXPECT_EQ(Ranges(), (TRanges{{0, 0}}));
  Model.InsertSection(1);
  // The break in the text and the new section share one history step, so the single undo below
  // removes both.
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  EXPECT_EQ(StoryText(Story()), u"a\x1D" u"b\r");
  EXPECT_NE(dynamic_cast<const TdxSectionRun*>(Story().GetRuns()->GetItem(1)), nullptr);
  EXPECT_EQ(Ranges(), (TRanges{{0, 0}, {1, 1}}));
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  EXPECT_EQ(Ranges(), (TRanges{{0, 0}}));
}
