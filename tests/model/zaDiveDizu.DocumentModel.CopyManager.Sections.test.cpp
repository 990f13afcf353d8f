/*
 * Checks what becomes of section breaks, margins, headers and footers when a range is copied from
 * one full document model into another. The fixture holds one source and a replaceable target; its
 * Copy helper stores a snapshot of the target in Before, runs a TdxCopySectionOperation through a
 * TdxDocumentModelCopyManager, and compares the source snapshot and both history counts. Tests
 * then look at text, paragraph ranges and margins, and several undo the copy and compare with
 * Before. Before must therefore be taken ahead of the copy, with no further target history step
 * made until the undo. The last test does without the fixture and uses simple stories.
 */
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "TestFullDocumentModel.h"
#include "TestFullStorySnapshot.h"
#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace velmo::test;
using H = TzaDiveDizuHeaderFooterType;

namespace {

class SectionCopy : public ::testing::Test {
protected:
  TdxPieceTable& Source() { return *SourceModel.GetPieceTable(); }
  TdxPieceTable& Target() { return *TargetModel->GetPieceTable(); }
  static TdxSection& SectionOf(TdxDocumentModel& AModel, int32_t AIndex) { return *AModel.GetSections()->GetItem(AIndex); }
  // A missing story gives "none", which keeps it apart from a story that exists but is empty,
  // whose text is "\r".
  static std::u16string TextOf(const TdxSectionHeaderFooterBase* AStory) {
    return AStory ? StoryText(static_cast<TdxSimplePieceTable&>(*AStory->PieceTable())) : u"none";
  }
  // The text goes in at position 0, ahead of the paragraph mark the new story already has, so
  // "Head" reads back as "Head\r".
  static void AddStory(TdxSectionHeadersFootersBase& AStories, const std::u16string& AText) {
    AStories.Add(H::Odd);
    static_cast<TdxPieceTable&>(*AStories.GetObjectCore(H::Odd)->PieceTable()).InsertPlainText(0, AText);
  }
  // "ab" » "cd" » "ef", the three sections with left margins 1000, 2000 and 3000.
  void BuildThreeSections() {
    Source().InsertPlainText(0, u"abcdef");
    SourceModel.InsertSection(2);
    // The first break has already moved the rest along by one: in "ab»cdef" position 5 lies
    // between "d" and "e". The finished source has breaks at 2 and 5 and its final mark at 8, nine
    // positions in all; the ranges in the tests count on this.
    SourceModel.InsertSection(5);
    for (int32_t i = 0; i < 3; ++i)
      InModelUpdate(SourceModel, [&] { SectionOf(SourceModel, i).Margins().SetLeft(1000 * (i + 1)); });
  }
  static std::vector<int32_t> LeftMargins(TdxDocumentModel& AModel) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < AModel.GetSections()->GetCount(); ++i)
      result.push_back(SectionOf(AModel, i).Margins().GetLeft());
    return result;
  }
  // Equal indices mean that two sections share one header story, which a comparison of header
  // texts could not show.
  static std::vector<int32_t> HeaderIndices(TdxDocumentModel& AModel) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < AModel.GetSections()->GetCount(); ++i)
      result.push_back(SectionOf(AModel, i).GetInnerOddPageHeaderIndex());
    return result;
  }

  // Copies to the start of ATarget (the target's main story by default) as one undo
  // step of the target, and checks that the source is left as it was.
  void Copy(int32_t AStart, int32_t ALength, TdxSimplePieceTable* ATarget = nullptr, bool AFixLastParagraph = true) {
    // Full snapshots are compared as well as the step count, so a change to the source that
    // bypasses its history would still be noticed.
    const std::vector<std::string> source = FullSnapshot(SourceModel);
    const int32_t sourceSteps = SourceModel.History()->GetCount();
    Before = FullSnapshot(*TargetModel);
    const int32_t steps = TargetModel->History()->GetCount();
    TdxDocumentModelCopyManager copyManager(&Source(), ATarget ? ATarget : &Target());
    TdxCopySectionOperation operation(&copyManager);
    operation.FFixLastParagraph = AFixLastParagraph;
    operation.Execute(AStart, ALength, false);
    EXPECT_EQ(FullSnapshot(SourceModel), source);
    EXPECT_EQ(SourceModel.History()->GetCount(), sourceSteps);
    // Exactly one new step is required, since ExpectUndoRestoresTheTarget calls Undo once and
    // expects the whole copy to be gone.
    EXPECT_EQ(TargetModel->History()->GetCount(), steps + 1);
  }
  void ExpectUndoRestoresTheTarget() {
    TargetModel->Undo();
    EXPECT_EQ(FullSnapshot(*TargetModel), Before);
  }

  TdxDocumentModel SourceModel;
  // Held by pointer so that a case can start from a fresh model. References obtained from the old
  // model, such as a section or a story, must not be used after the replacement.
  std::unique_ptr<TdxDocumentModel> TargetModel = std::make_unique<TdxDocumentModel>();
  std::vector<std::string> Before;
};

}  // namespace

TEST_F(SectionCopy, AWholeOneSectionDocumentBringsItsSectionIntoAnEmptyTargetOrAModelForExportOnly) {
  struct TCase {
    const char16_t* TargetText;
    bool ModelForExport;
    const char16_t* Text;
    int32_t Left;
    const char16_t* Header;
    const char16_t* Footer;
  };
  // An empty target takes over the source's section, margin 2500 with header and footer. A target
  // with text keeps its own 1800 and gets neither story, unless it is a model for export, where
  // the source's section wins although "xy" is there.
  const TCase cases[] = {
      {u"", false, u"ab\r", 2500, u"Head\r", u"Foot\r"},
      {u"xy", false, u"ab\rxy\r", 1800, u"none", u"none"},
      {u"xy", true, u"ab\rxy\r", 2500, u"Head\r", u"Foot\r"},
  };
  Source().InsertPlainText(0, u"ab");
  InModelUpdate(SourceModel, [&] { SectionOf(SourceModel, 0).Margins().SetLeft(2500); });
  AddStory(SectionOf(SourceModel, 0).Headers(), u"Head");
  AddStory(SectionOf(SourceModel, 0).Footers(), u"Foot");
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.TargetText) + (c.ModelForExport ? " for export" : ""));
    TargetModel = std::make_unique<TdxDocumentModel>();
    if (*c.TargetText) Target().InsertPlainText(0, c.TargetText);
    // The empty target gets this margin too, yet ends with 2500: a margin of its own does not make
    // a section count as non-empty.
    InModelUpdate(*TargetModel, [&] { SectionOf(*TargetModel, 0).Margins().SetLeft(1800); });
    TargetModel->SetModelForExport(c.ModelForExport);
    // The end position is that of the final paragraph mark, so adding one includes it: "ab" ends
    // at 2 and the length is 3. The whole section is then in the range.
    Copy(0, Source().GetDocumentEndLogPosition() + 1);
    EXPECT_EQ(StoryText(Target()), c.Text);
    ASSERT_EQ(TargetModel->GetSections()->GetCount(), 1);
    const TdxSection& section = SectionOf(*TargetModel, 0);
    EXPECT_EQ(section.Margins().GetLeft(), c.Left);
    EXPECT_EQ(TextOf(section.GetInnerOddPageHeader()), c.Header);
    EXPECT_EQ(TextOf(section.GetInnerOddPageFooter()), c.Footer);
    if (!c.ModelForExport) ExpectUndoRestoresTheTarget();
  }
}

TEST_F(SectionCopy, AHeaderOrFooterWithTextMakesTheTargetSectionNotEmpty) {
  Source().InsertPlainText(0, u"ab");
  InModelUpdate(SourceModel, [&] { SectionOf(SourceModel, 0).Margins().SetLeft(2500); });
  // The target's body stays empty, so the footer text alone has to keep the source's margin 2500
  // and footer state out.
  AddStory(SectionOf(*TargetModel, 0).Footers(), u"Own");
  Copy(0, Source().GetDocumentEndLogPosition() + 1);
  EXPECT_EQ(StoryText(Target()), u"ab\r");
  EXPECT_EQ(TextOf(SectionOf(*TargetModel, 0).GetInnerOddPageFooter()), u"Own\r");
  EXPECT_NE(SectionOf(*TargetModel, 0).Margins().GetLeft(), 2500);
}

// Sections of the source before its final one become target sections before the target
// position; the final one is never a new target section.
TEST_F(SectionCopy, EachCopiedSectionBreakMakesATargetSectionWithTheSourceSectionsValues) {
  struct TCase {
    const char* Name;
    int32_t Start;
    int32_t Length;
    const char16_t* Text;
    std::vector<std::string> Sections;
    std::vector<int32_t> Left;
  };
  // Read from an untouched model, because the last target section keeps its own margin in every
  // case but the whole document, where the source's final section is copied complete and brings
  // 3000.
  const int32_t defaultLeft = SectionOf(*TargetModel, 0).Margins().GetLeft();
  // Start and Length count positions in "ab»cd»ef¶". The middle section, start 3 and length 3, is
  // "cd»": its break makes one new section with margin 2000, and the target's own paragraph
  // follows in a section with the default margin.
  const TCase cases[] = {
      {"inside three sections", 1, 6, u"b\x1D" u"cd\x1D" u"e\r", {"S0-0", "S1-1", "S2-2"}, {1000, 2000, defaultLeft}},
      {"the whole document", 0, 9, u"ab\x1D" u"cd\x1D" u"ef\r\r", {"S0-0", "S1-1", "S2-3"}, {1000, 2000, 3000}},
      {"up to the second break", 0, 6, u"ab\x1D" u"cd\x1D\r", {"S0-0", "S1-1", "S2-2"}, {1000, 2000, defaultLeft}},
      {"from the first break", 2, 4, u"\x1D" u"cd\x1D\r", {"S0-0", "S1-1", "S2-2"}, {1000, 2000, defaultLeft}},
      {"the middle section", 3, 3, u"cd\x1D\r", {"S0-0", "S1-1"}, {2000, defaultLeft}},
      {"inside one section", 3, 1, u"c\r", {"S0-0"}, {defaultLeft}},
  };
  BuildThreeSections();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TargetModel = std::make_unique<TdxDocumentModel>();
    // With the last paragraph left unfixed, the target's own mark stays behind the copy. That is
    // why the whole document ends in "\r\r" and its last section covers paragraphs 2 to 3.
    Copy(c.Start, c.Length, nullptr, false);
    EXPECT_EQ(StoryText(Target()), c.Text);
    std::vector<std::string> sections;
    // Snapshot lines starting with "S" give the first and last paragraph of a section.
    for (const std::string& line : FullSnapshot(*TargetModel))
      if (line.starts_with("S")) sections.push_back(line);
    EXPECT_EQ(sections, c.Sections);
    EXPECT_EQ(LeftMargins(*TargetModel), c.Left);
    ExpectUndoRestoresTheTarget();
  }
}

TEST_F(SectionCopy, SectionsGoInBeforeTheTargetPositionAndTheTargetKeepsItsOwnSectionAfterIt) {
  BuildThreeSections();
  Target().InsertPlainText(0, u"xy");
  InModelUpdate(*TargetModel, [&] { SectionOf(*TargetModel, 0).Margins().SetLeft(1800); });
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  // A reference to the manager's own position, not a copy: setting it chooses where the copy goes,
  // and after Execute it tells where the copy ended.
  TdxDocumentModelPosition& position = copyManager.TargetPosition();
  InModelUpdate(*TargetModel, [&] {
    position = TdxDocumentModelPosition::FromRunStart(&Target(), Target().SplitRunAtLogPosition(0, 1));
  });
  // Taken after the split at position 1, because the undo at the end takes back the copy and not
  // the split before it.
  Before = FullSnapshot(*TargetModel);
  TdxCopySectionOperation operation(&copyManager);
  operation.Execute(0, Source().GetDocumentEndLogPosition() + 1, false);
  EXPECT_EQ(StoryText(Target()), u"xab\x1D" u"cd\x1D" u"ef\ry\r");
  // The "x" in front of the copy now belongs to the first new section with margin 1000, while "y"
  // stays in the target's section with 1800. The source's final margin 3000 is dropped.
  EXPECT_EQ(LeftMargins(*TargetModel), (std::vector<int32_t>{1000, 2000, 1800}));
  // Nine positions were copied to position 1, giving 10. The paragraphs "xab»", "cd»" and "ef¶"
  // come first, so "y¶" is paragraph 3.
  EXPECT_EQ(position.LogPosition(), 10);
  EXPECT_EQ(position.ParagraphIndex(), 3);
  ExpectConsistentStory(Target());
  ExpectUndoRestoresTheTarget();
}

TEST_F(SectionCopy, LinkedHeadersStayLinkedAndOwnOnesArriveAsCopies) {
  // The first section's header is shared by all three; the second and third then
  // share a copy of their own.
  AddStory(SectionOf(SourceModel, 0).Headers(), u"All");
  BuildThreeSections();
  // Unlinking gives the second section a copy of the shared text, so inserting "Own " turns it
  // into "Own All" and leaves the first section's "All" alone.
  SectionOf(SourceModel, 1).Headers().UnlinkFromPrevious(H::Odd);
  auto& own = static_cast<TdxPieceTable&>(*SectionOf(SourceModel, 1).GetInnerOddPageHeader()->PieceTable());
  own.InsertPlainText(0, u"Own ");
  Copy(0, Source().GetDocumentEndLogPosition() + 1);
  const std::vector<int32_t> indices = HeaderIndices(*TargetModel);
  ASSERT_EQ(indices.size(), 3u);
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_EQ(indices[1], indices[2]);
  EXPECT_EQ(TextOf(SectionOf(*TargetModel, 0).GetInnerOddPageHeader()), u"All\r");
  EXPECT_EQ(TextOf(SectionOf(*TargetModel, 1).GetInnerOddPageHeader()), u"Own All\r");
  ExpectUndoRestoresTheTarget();
}

TEST_F(SectionCopy, WhereSectionsCannotBeASectionBreakArrivesAsAParagraphMark) {
  BuildThreeSections();
  TdxSection& targetSection = SectionOf(*TargetModel, 0);
  targetSection.Headers().Add(H::Odd);
  auto& header = static_cast<TdxPieceTable&>(*targetSection.GetInnerOddPageHeader()->PieceTable());
  // The range is "b»cd»e". Both breaks turn into paragraph marks, and the final "\r" in the result
  // is the header's own.
  Copy(1, 6, &header);
  EXPECT_EQ(StoryText(header), u"b\rcd\re\r");
  EXPECT_EQ(StoryText(Target()), u"\r");
  ExpectConsistentStory(header);

  // The header and section references above die with the old model here; the rest of the test goes
  // through the new one.
  TargetModel = std::make_unique<TdxDocumentModel>();
  TargetModel->GetDocumentCapabilities()->SetSections(TdxDocumentCapability::Disabled);
  Copy(1, 6);
  EXPECT_EQ(StoryText(Target()), u"b\rcd\re\r");
  EXPECT_EQ(TargetModel->GetSections()->GetCount(), 1);
  ExpectUndoRestoresTheTarget();
}

TEST_F(SectionCopy, RemovingTheLeadingPageBreakClearsItOnTheTargetsFirstParagraph) {
  Source().InsertPlainText(0, u"ab");
  InModelUpdate(SourceModel, [&] { Source().GetParagraphs()->First()->SetPageBreakBefore(true); });
  // The round with false shows that the page break does arrive with the paragraph, so its absence
  // in the other round is due to the flag.
  for (const bool remove : {false, true}) {
    TargetModel = std::make_unique<TdxDocumentModel>();
    TdxDocumentModelCopyManager copyManager(&Source(), &Target());
    TdxCopySectionOperation operation(&copyManager);
    operation.FRemoveLeadingPageBreak = remove;
    operation.Execute(0, 3, false);
    EXPECT_EQ(Target().GetParagraphs()->First()->GetPageBreakBefore(), !remove);
  }
}

TEST(SimpleStoryCopy, FixingTheLastParagraphDropsTheEmptyOneLeftBehind) {
  TTestSimpleDocumentModel source(true);
  TTestSimpleDocumentModel target(true);
  source.Main().InsertPlainText(0, u"ab\rcd");
  for (const bool fix : {false, true}) {
    TdxDocumentModelCopyManager copyManager(&source.Main(), &target.Main());
    TdxCopySectionOperation operation(&copyManager);
    operation.FFixLastParagraph = fix;
    operation.FSuppressFieldsUpdate = true;
    operation.Execute(0, source.Main().GetDocumentEndLogPosition() + 1, false);
    // The copied range "ab¶cd¶" goes in front of the target's own mark, which leaves an empty
    // paragraph at the end. The fix removes that one, giving two paragraphs instead of three.
    EXPECT_EQ(StoryText(target.Main()), fix ? u"ab\rcd\r" : u"ab\rcd\r\r");
    ExpectConsistentStory(target.Main());
    // The undo also returns the target to a single mark, from which the next round starts.
    target.Undo();
    EXPECT_EQ(StoryText(target.Main()), u"\r");
  }
}
