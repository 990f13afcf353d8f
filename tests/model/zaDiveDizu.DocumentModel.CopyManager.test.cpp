/*
 * Checks copying between two simple document models: text, formatting, styles, pictures, fields
 * and hyperlinks must arrive, and the source must stay as it was. Most tests build a source,
 * create a TdxDocumentModelCopyManager for the two stories and run a TdxCopySectionOperation
 * through the fixture's Copy; the last two go through TdxCopyHelper, which takes a target
 * position. A copy may cut runs in the source while it works, so text alone is not enough evidence
 * and run lengths and history counts are compared as well. Refused and failing copies are covered
 * too.
 */
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"
#include "model/zaDiveDizu.DocumentModel.CopyParagraphOperation.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include "TestCustomObject.h"
#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace velmo::test;

namespace {

class CopyManager : public ::testing::Test {
protected:
  TTestSimplePieceTable& Source() { return SourceModel.Main(); }
  TTestSimplePieceTable& Target() { return TargetModel.Main(); }

  // ASet on each run of the range, the range's ends split first.
  void Format(int32_t AStart, int32_t ALength, const std::function<void(TdxCharacterProperties&)>& ASet) {
    SourceModel.BeginUpdate();
    const std::unique_ptr<TdxRunInfo> info = Source().ObtainAffectedRunInfo(AStart, ALength);
    // The end run is included. For start 1 and length 2 in "abcd" the split gives "a", "bc" and
    // "d", and ASet is called for "bc" alone.
    for (int32_t i = info->Start().RunIndex(); i <= info->End().RunIndex(); ++i)
      ASet(*Source().GetRuns()->GetItem(i)->GetCharacterProperties());
    SourceModel.EndUpdate();
  }

  // "a" "bc"(bold) "d" ¶ { "e" } » picture "f" ¶, a centred first paragraph in the
  // style "Heading", and a hyperlink field over "e".
  void BuildMixedSource() {
    Source().InsertPlainText(0, u"abcd\ref");
    Format(1, 2, [](TdxCharacterProperties& AProperties) { AProperties.SetFontBold(true); });
    TdxOfficeImageReference picture(&SourceModel.ImageCache(),
                                    SourceModel.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
    // The order matters: position 6 lies between "e" and "f" only until the field adds its three
    // marks. Afterwards the field start is at 5, "e" at 6, the picture at 9 and the final mark at
    // 11.
    Source().InsertInlinePicture(6, picture, 50, 70);
    Source().CreateField(5, 1);
    SourceModel.BeginUpdate();
    TdxHyperlinkInfo hyperlink;
    hyperlink.SetNavigateUri(u"https://example.org/");
    Source().InsertHyperlinkInfo(0, hyperlink);
    TdxSimpleParagraph& first = *Source().GetParagraphs()->First();
    first.SetAlignment(TzaDiveDizuParagraphAlignment::Center);
    // The style is added to the source model alone, so the target can show it only if the copy
    // brings it along.
    first.SetParagraphStyleIndexCore(
        SourceModel.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&SourceModel, u"Heading")));
    SourceModel.EndUpdate();
  }

  // The caller supplies the manager, so that it can read what the manager collected once the copy
  // is done. The target position is left as the manager sets it up, which puts the copy at the
  // start of the story.
  void Copy(TdxDocumentModelCopyManager& ACopyManager, int32_t AStart, int32_t ALength) {
    TdxCopySectionOperation operation(&ACopyManager);
    operation.FSuppressFieldsUpdate = true;
    operation.Execute(AStart, ALength, false);
  }

  // Cutting a run changes no text, so a split left behind shows up here and not in StoryText.
  std::vector<int32_t> RunLengths(const TdxSimplePieceTable& AStory) const {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < AStory.Runs()->GetCount(); ++i) result.push_back(AStory.Runs()->GetItem(i)->GetLength());
    return result;
  }

  int32_t CountNotifications(const TTestSimpleDocumentModel& AModel, const std::string& AName) const {
    // The space after the name keeps longer notification names with the same beginning out of the
    // count.
    return static_cast<int32_t>(std::count_if(AModel.Notifications.begin(), AModel.Notifications.end(),
                                              [&](const std::string& ALine) { return ALine.starts_with(AName + " "); }));
  }

  TTestSimpleDocumentModel SourceModel{true};
  TTestSimpleDocumentModel TargetModel{true};
};

TEST_F(CopyManager, AMixedRangeArrivesWithItsTextFormattingPictureAndField) {
  BuildMixedSource();
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  // The length equals the position of the final mark and so leaves that mark out. The target's own
  // mark takes its place, which makes the two texts equal.
  Copy(copyManager, 0, Source().GetDocumentEndLogPosition());
  ASSERT_EQ(StoryText(Target()), StoryText(Source()));
  ExpectConsistentStory(Target());
  for (int32_t i = 0; i < Source().GetRuns()->GetCount(); ++i) {
    SCOPED_TRACE(i);
    TdxTextRunBase& source = *Source().GetRuns()->GetItem(i);
    TdxTextRunBase& target = *Target().GetRuns()->GetItem(i);
    // Compares the dynamic types, so a picture or field mark that arrived as a plain text run
    // would fail.
    EXPECT_EQ(typeid(target), typeid(source));
    EXPECT_EQ(target.GetFontBold(), source.GetFontBold());
  }
  const TdxSimpleParagraph& first = *Target().GetParagraphs()->First();
  EXPECT_EQ(first.GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  // Looked up by name, as the paragraph's index refers to the target's own style list and need not
  // match the source's.
  EXPECT_EQ(TargetModel.GetParagraphStyles()->GetItem(first.ParagraphStyleIndex())->StyleName(), u"Heading");
  // Runs 0 to 3 are "a", "bc", "d" and the paragraph mark, 4 to 7 the field with its code text, so
  // the picture is run 8.
  auto* picture = dynamic_cast<TdxInlinePictureRun*>(Target().GetRuns()->GetItem(8));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetScaleX(), 50);
  EXPECT_EQ(picture->GetScaleY(), 70);
  ASSERT_EQ(Target().Fields().GetCount(), 1);
  const TdxField& field = *Target().Fields().GetItem(0);
  const TdxField& original = *Source().Fields().GetItem(0);
  // Run indices can be compared directly because the copy starts at the beginning of an empty
  // target.
  EXPECT_EQ(field.Code().Start(), original.Code().Start());
  EXPECT_EQ(field.Result().End(), original.Result().End());
  EXPECT_EQ(Target().GetHyperlinkInfo(field).NavigateUri(), u"https://example.org/");
}

TEST_F(CopyManager, OneUndoInTheTargetRemovesTheWholeCopy) {
  BuildMixedSource();
  const int32_t steps = TargetModel.History()->GetCount();
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  Copy(copyManager, 0, Source().GetDocumentEndLogPosition());
  EXPECT_EQ(TargetModel.History()->GetCount(), steps + 1);
  TargetModel.Undo();
  EXPECT_EQ(StoryText(Target()), u"\r");
  EXPECT_EQ(Target().Fields().GetCount(), 0);
  ExpectConsistentStory(Target());
}

TEST_F(CopyManager, TheSourceIsLeftExactlyAsItWasWithNoNewHistory) {
  BuildMixedSource();
  const std::u16string text = StoryText(Source());
  const std::vector<int32_t> runs = RunLengths(Source());
  const int32_t steps = SourceModel.History()->GetCount();
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  // Both ends cut runs: "c" of "bc" and into the second paragraph.
  Copy(copyManager, 2, 3);
  EXPECT_EQ(StoryText(Target()), u"cd\r\r");
  // Run 0 is the "c" cut from the bold "bc"; the cut piece must keep the formatting of the whole
  // run.
  EXPECT_TRUE(Target().GetRuns()->GetItem(0)->GetFontBold());
  EXPECT_EQ(StoryText(Source()), text);
  EXPECT_EQ(RunLengths(Source()), runs);
  EXPECT_EQ(SourceModel.History()->GetCount(), steps);
  ExpectConsistentStory(Source());
}

// A copy reads the source while it writes the target and then undoes what it did to
// the source: within one story it would corrupt or undo itself.
TEST_F(CopyManager, AStoryCannotBeCopiedIntoItself) {
  BuildMixedSource();
  const std::u16string text = StoryText(Source());
  TdxDocumentModelCopyManager copyManager(&Source(), &Source());
  // Creating the manager for one and the same story is accepted. The refusal comes from the
  // constructors of both operations, before Execute could change anything.
  EXPECT_THROW(TdxCopySectionOperation{&copyManager}, EzaDiveDizuException);
  EXPECT_THROW(TdxCopyParagraphOperation{&copyManager}, EzaDiveDizuException);
  EXPECT_EQ(StoryText(Source()), text);
}

TEST_F(CopyManager, ATargetWithoutParagraphsJoinsThemWithSpaces) {
  Source().InsertPlainText(0, u"ab\rcd\ref");
  // Must be set before the copy. The two inner marks then become one space each, and the "\r" at
  // the end is the target's own.
  TargetModel.DocumentCapabilities()->SetParagraphs(TdxDocumentCapability::Disabled);
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  Copy(copyManager, 0, Source().GetDocumentEndLogPosition());
  EXPECT_EQ(StoryText(Target()), u"ab cd ef\r");
  ExpectConsistentStory(Target());
}

TEST_F(CopyManager, AFailedCopyStillLeavesTheSourceAsItWas) {
  // A host object that cannot be duplicated fails the copy after the source's runs were cut.
  struct TUncopyableObject : TTestCustomObject {
    std::shared_ptr<IdxInlineCustomObject> Clone() const override { throw std::runtime_error("uncopyable"); }
  };
  Source().InsertPlainText(0, u"abcd");
  // The runs are now "ab", the object and "cd". Copying three positions from 1 cuts both text
  // runs, so the failure leaves splits on each side of the object to be taken back.
  Source().InsertInlineCustomObject(2, std::make_shared<TUncopyableObject>(), 100, 100);
  const std::vector<int32_t> runs = RunLengths(Source());
  const int32_t steps = SourceModel.History()->GetCount();
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  TdxCopySectionOperation operation(&copyManager);
  operation.FSuppressFieldsUpdate = true;
  EXPECT_THROW(operation.Execute(1, 3, false), std::runtime_error);
  EXPECT_EQ(RunLengths(Source()), runs);
  EXPECT_EQ(SourceModel.History()->GetCount(), steps);
  // The exception must also close the updates opened on both models; a lock left behind would hold
  // up later changes.
  EXPECT_FALSE(SourceModel.GetIsUpdateLocked());
  EXPECT_FALSE(TargetModel.GetIsUpdateLocked());
}

TEST_F(CopyManager, ACutFieldWidensTheRangeToTheWholeField) {
  BuildMixedSource();
  TdxDocumentModelCopyManager copyManager(&Source(), &Target());
  // From the code's text to after the field: the copy starts at the field's start.
  Copy(copyManager, 6, 4);
  // The requested range 6 to 9 grows to 5 to 9: field start, "e", the two closing marks and the
  // picture, five positions, followed by the target's own mark.
  EXPECT_EQ(StoryText(Target()), StoryText(Source()).substr(5, 5) + u"\r");
  EXPECT_EQ(Target().Fields().GetCount(), 1);
}

TEST_F(CopyManager, KeepSourceFormattingLooksARepeatedFormattingUp) {
  Source().InsertPlainText(0, u"abc");
  Format(0, 1, [](TdxCharacterProperties& AProperties) { AProperties.SetFontBold(true); });
  Format(2, 1, [](TdxCharacterProperties& AProperties) { AProperties.SetFontBold(true); });
  TdxDocumentModelCopyManager copyManager(&Source(), &Target(), TdxParagraphNumerationCopyOptions::CopyAlways,
                                          TdxFormattingCopyOptions::KeepSourceFormatting);
  Copy(copyManager, 0, 3);
  // Bold and plain: the third run found the first one's entry.
  EXPECT_EQ(copyManager.CharacterFormattingMap().size(), 2u);
  const TdxTextRunCollection& runs = *Target().GetRuns();
  EXPECT_TRUE(runs.GetItem(2)->GetFontBold());
  // The same index means that both bold runs use one stored set of properties, not two equal ones.
  EXPECT_EQ(runs.GetItem(2)->CharacterProperties().GetIndex(), runs.GetItem(0)->CharacterProperties().GetIndex());
}

TEST_F(CopyManager, APositionInsideARunSplitsItOnceAndARunStartNothing) {
  Source().InsertPlainText(0, u"ab");
  Target().InsertPlainText(0, u"xyz");
  struct TCase {
    int32_t LogPosition;
    std::u16string Result;
    int32_t Splits;
  };
  // Position 1 is inside "xyz" and needs one split. Position 0 starts that run and position 3
  // starts the run of the paragraph mark, so neither needs any.
  for (const TCase& c : {TCase{1, u"xabyz\r", 1}, TCase{0, u"abxyz\r", 0}, TCase{3, u"xyzab\r", 0}}) {
    SCOPED_TRACE(c.LogPosition);
    // Clears what earlier insertions and rounds have logged, so that the count covers this copy
    // alone.
    TargetModel.Notifications.clear();
    TdxCopyHelper::CopyCore(Source(), Target(), {0, 2}, c.LogPosition);
    EXPECT_EQ(StoryText(Target()), c.Result);
    EXPECT_EQ(CountNotifications(TargetModel, "RunSplit"), c.Splits);
    TargetModel.Undo();
    EXPECT_EQ(StoryText(Target()), u"xyz\r");
  }
}

TEST_F(CopyManager, CopyAndWrapToFieldMakesTheCopyTheFieldsCode) {
  Source().InsertPlainText(0, u"abc");
  Target().InsertPlainText(0, u"xy");
  TdxField* field = TdxCopyHelper::CopyAndWrapToField(Source(), Target(), {0, 3}, 1);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(Target().Fields().GetCount(), 1);
  std::u16string code;
  // Starts one past the code's first run and stops before its last, since these two are the
  // field's marks and not code text.
  for (int32_t i = field->Code().Start() + 1; i < field->Code().End(); ++i) code += Target().GetRunText(i);
  EXPECT_EQ(code, u"abc");
  // The copy at position 1 splits "xy", so "x" is run 0, the field starts at run 1 and "y" follows
  // directly after its last run.
  EXPECT_EQ(field->GetFirstRunIndex(), 1);
  EXPECT_EQ(Target().GetRunText(field->GetLastRunIndex() + 1), u"y");
  // One undo has to remove both the copied text and the field around it.
  TargetModel.Undo();
  EXPECT_EQ(StoryText(Target()), u"xy\r");
  EXPECT_EQ(Target().Fields().GetCount(), 0);
}

}  // namespace
