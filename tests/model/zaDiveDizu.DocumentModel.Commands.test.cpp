/*
 * Exercises commands that work on a whole document: inserting sections, replacing text by lines,
 * copying ranges into another model and applying an autocorrection. The tests compare story text,
 * where each paragraph mark shows as \r, along with history counts and update locks, so a command
 * that gets the text right but leaves a transaction open still fails. Copies run from a source
 * model into a separate target, and the options passed in decide what travels besides the text.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.h"

#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TextManipulatorHelper.h"
#include "model/TestFullDocumentModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

class DocumentModelCommands : public ::testing::Test {
protected:
  // The story's own final mark follows the text, so every test here starts with "abcd\r",
  // positions 0 to 4.
  DocumentModelCommands() { Story().InsertPlainText(0, u"abcd"); }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxDocumentCapabilitiesOptions& Capabilities() {
    return static_cast<TdxDocumentCapabilitiesOptions&>(*Model.DocumentCapabilities());
  }

  TdxDocumentModel Model;
};

TEST_F(DocumentModelCommands, ASectionIsABreakOrAParagraphMarkWhereSectionsAreForbidden) {
  struct TCase {
    TdxDocumentCapability Sections;
    int32_t SectionCount;
    std::u16string Text;
  };
  // The first literal is split after the escape because c and d are hex digits and would be read
  // as part of it.
  const TCase cases[] = {
      {TdxDocumentCapability::Enabled, 2, u"ab\x001D" u"cd\r"},
      {TdxDocumentCapability::Disabled, 1, u"ab\rcd\r"},
  };
  for (const TCase& c : cases) {
    TdxDocumentModel model;
    model.GetPieceTable()->InsertPlainText(0, u"abcd");
    static_cast<TdxDocumentCapabilitiesOptions&>(*model.DocumentCapabilities()).SetSections(c.Sections);
    model.InsertSection(2);
    EXPECT_EQ(model.GetSections()->GetCount(), c.SectionCount);
    EXPECT_EQ(StoryText(*model.GetPieceTable()), c.Text);
    // The break character ends its paragraph just as a mark does, so both cases have two
    // paragraphs.
    EXPECT_EQ(model.GetPieceTable()->GetParagraphCount(), 2);
    ExpectConsistentStory(*model.GetPieceTable());
  }
}

TEST_F(DocumentModelCommands, ANegativeLogPositionRaisesOnCreationAndOnePastTheEndOnExecution) {
  // Only constructs the command and never executes it, so the message must come from the
  // constructor.
  EXPECT_EQ(MessageOf([&] { TdxDocumentModelInsertSectionAtLogPositionCommand(&Model, -1, false); }),
            u"'-1' is not a valid value for 'logPosition'");
  // Position 4 is the final mark, which makes 5 the first position outside the story. The checks
  // below show that the rejected call leaves no text, lock or transaction behind.
  EXPECT_EQ(MessageOf([&] { Model.InsertSection(5); }), u"'5' is not a valid value for 'logPosition'");
  EXPECT_EQ(StoryText(Story()), u"abcd\r");
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  EXPECT_EQ(Model.History()->Transaction(), nullptr);
}

// Inserts a paragraph mark, then fails.
class TFailingInsertCommand : public TdxDocumentModelInsertObjectAtLogPositionCommand {
public:
  using TdxDocumentModelInsertObjectAtLogPositionCommand::TdxDocumentModelInsertObjectAtLogPositionCommand;

protected:
  TdxDocumentModelChangeType GetChangeType() const override { return TdxDocumentModelChangeType::InsertParagraph; }
  void ExecuteCore() override {
    GetPieceTable()->InsertParagraphCore(FParagraphIndex, FLogPosition, false);
    // Thrown once the mark is in the story, so there is a half-done change for the unwinding to
    // close.
    throw std::runtime_error("failed");
  }
};

TEST_F(DocumentModelCommands, AFailingChangeEndsTheUpdateAndClosesTheTransaction) {
  const int32_t steps = Model.History()->GetCount();
  EXPECT_THROW(TFailingInsertCommand(&Model, 2, false).Execute(), std::runtime_error);
  // A lock or transaction left open here would swallow every later edit into the failed one.
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  EXPECT_EQ(Model.History()->Transaction(), nullptr);
  // What was done before the failure is one undo step.
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  // Takes the inserted mark out again, which works only if the partial change was recorded.
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"abcd\r");
}

TEST_F(DocumentModelCommands, TextLinesBecomeParagraphsFormattedLikeTheFirstRun) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // Set while the story holds nothing but its final mark, whose run is then the first run the new
  // text copies.
  InModelUpdate(model, [&] { story.GetRuns()->First()->GetCharacterProperties()->SetFontBold(true); });
  // Three lines need only two new marks, since the story's final mark ends the last line. The
  // empty line becomes an empty paragraph.
  InModelUpdate(model, [&] { TdxTextManipulatorHelper::SetTextLinesCore(story, {u"one", u"", u"three"}); });
  EXPECT_EQ(StoryText(story), u"one\r\rthree\r");
  ASSERT_EQ(story.GetParagraphCount(), 3);
  // Goes over the runs of the paragraph marks too, not just those of the text.
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) EXPECT_TRUE(story.GetRuns()->GetItem(i)->GetFontBold()) << i;
  ExpectConsistentStory(story);
  // An empty list of lines leaves the existing text as it is; it does not clear the story.
  InModelUpdate(model, [&] { TdxTextManipulatorHelper::SetTextLinesCore(story, {}); });
  EXPECT_EQ(StoryText(story), u"one\r\rthree\r");
}

// ---- copy into another document ----

class CopyCommand : public ::testing::Test {
protected:
  TdxPieceTable& Source() { return *SourceModel.GetPieceTable(); }
  TdxPieceTable& Target() { return *TargetModel.GetPieceTable(); }
  void Copy(const TdxDocumentModelCopyOptions& AOptions) {
    TdxDocumentModelCopyCommand command(&Source(), &TargetModel, AOptions);
    // Has to be set between construction and Execute, as it is a field of the command and not one
    // of the copy options.
    command.FSuppressFieldsUpdate = true;
    command.Execute();
  }
  // Gives "Name start+length" for each bookmark. Names are narrowed one code unit at a time, so
  // only ASCII names come out readable.
  std::vector<std::string> Bookmarks(const TdxPieceTable& AStory) const {
    std::vector<std::string> result;
    for (const TdxBookmark* bookmark : AStory.GetBookmarks(true))
      result.push_back(std::string(bookmark->Name().begin(), bookmark->Name().end()) + " " +
                       std::to_string(bookmark->GetStart()) + "+" + std::to_string(bookmark->GetLength()));
    return result;
  }

  static TdxCharacterStyle& DefaultCharacterStyle(const TdxDocumentModel& AModel) {
    return static_cast<TdxCharacterStyle&>(*AModel.GetCharacterStyles()->DefaultItem());
  }

  TdxDocumentModel SourceModel;
  TdxDocumentModel TargetModel;
};

TEST_F(CopyCommand, EachRangesBookmarksLandRelativeToThatRangesTargetPosition) {
  Source().InsertPlainText(0, u"abcdef");
  Source().CreateBookmark(0, 1, u"First");
  Source().CreateBookmark(5, 1, u"Second");
  Source().CreateBookmark(2, 3, u"Across");  // in neither range
  // Pairs of start and length: "ab" and "ef". The second range lands at target position 2, so the
  // bookmark at source 5 goes to 2 + (5 - 4) = 3.
  TdxSelectionRangeCollection ranges{{0, 2}, {4, 2}};
  Copy(TdxDocumentModelCopyOptions(&ranges));
  EXPECT_EQ(StoryText(Target()), u"abef\r");
  EXPECT_EQ(Bookmarks(Target()), (std::vector<std::string>{"First 0+1", "Second 3+1"}));
}

TEST_F(CopyCommand, AProtectedSourcesPermissionsStayOutOfAnOrdinaryTarget) {
  Source().InsertPlainText(0, u"abcdef");
  TdxRangePermissionInfo info;
  info.SetUserName(u"Anna");
  Source().ApplyDocumentPermission(1, 3, info);
  struct TCase {
    bool Protected;
    bool ModelForExport;
    int32_t Permissions;
  };
  // The order matters: all cases share the source model and protection stays on once enforced, so
  // the unprotected case has to come first.
  const TCase cases[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Protected);
    if (c.Protected && !SourceModel.GetIsDocumentProtectionEnabled()) SourceModel.EnforceDocumentProtection(u"");
    TdxDocumentModel target;
    target.SetModelForExport(c.ModelForExport);
    TdxDocumentModelCopyOptions options(0, 6);
    TdxDocumentModelCopyCommand(&Source(), &target, options).Execute();
    ASSERT_EQ(target.GetPieceTable()->RangePermissions().GetCount(), c.Permissions);
    // There is no item 0 to look at when nothing was copied.
    if (c.Permissions == 0) continue;
    const TdxRangePermission& permission = *target.GetPieceTable()->RangePermissions().GetItem(0);
    EXPECT_EQ(permission.GetUserName(), u"Anna");
    EXPECT_EQ(permission.GetStart(), 1);
    EXPECT_EQ(permission.GetEnd(), 3);
  }
}

TEST_F(CopyCommand, VariablesAndDefaultsTravelWhenAskedAndNamesakeStylesAlways) {
  Source().InsertPlainText(0, u"ab");
  SourceModel.Variables().Add(u"One", u"1");
  SourceModel.Variables().Add(u"Two", u"2");
  // Bold goes into the document defaults and italic into a style, so the two ways of travelling
  // can be told apart in the target.
  InModelUpdate(SourceModel, [&] {
    SourceModel.GetDefaultCharacterProperties()->SetFontBold(true);
    DefaultCharacterStyle(SourceModel).CharacterProperties().SetFontItalic(true);
  });
  {
    // A target of its own keeps TargetModel untouched for the copy with everything switched on.
    // With plain options the variables and the bold default stay behind, yet the style's italic
    // arrives.
    TdxDocumentModel target;
    TdxDocumentModelCopyOptions options(0, 2);
    TdxDocumentModelCopyCommand(&Source(), &target, options).Execute();
    EXPECT_EQ(target.Variables().Count(), 0);
    EXPECT_FALSE(target.GetDefaultCharacterProperties()->GetFontBold());
    EXPECT_TRUE(DefaultCharacterStyle(target).CharacterProperties().GetFontItalic());
  }
  TdxDocumentModelCopyOptions options(0, 2);
  options.FDefaultPropertiesCopyOptions = TdxDefaultPropertiesCopyOptions::Always;
  options.FCopyDocumentVariables = true;
  Copy(options);
  EXPECT_EQ(TargetModel.Variables().Count(), 2);
  EXPECT_EQ(TargetModel.Variables().GetItem(u"One"), TdxVariant(u"1"));
  EXPECT_EQ(TargetModel.Variables().GetItem(u"Two"), TdxVariant(u"2"));
  EXPECT_TRUE(TargetModel.GetDefaultCharacterProperties()->GetFontBold());
  EXPECT_EQ(StoryText(Target()), u"ab\r");
}

TEST_F(CopyCommand, ARowCoveringFewerGridColumnsGetsTheRestAsGridAfter) {
  Source().InsertPlainText(0, u"ab");
  Target().InsertPlainText(0, u"p\r1\r2\r3\r4\rq");
  TdxTable& table = *Target().ConvertParagraphsToTable(1, 2, 2);
  // Row 0 now spans 1 + 2 = 3 grid columns while row 1 still spans 2.
  InModelUpdate(TargetModel, [&] { table.Rows().GetItem(0)->Properties().SetGridBefore(1); });
  TdxDocumentModelCopyOptions options(0, 2);
  Copy(options);
  EXPECT_EQ(table.Rows().GetItem(0)->Properties().GetGridAfter(), 0);
  // The missing column, 3 - 2 = 1, becomes grid after, so both rows span three. The copied text
  // holds no table; the row evened out is one the target already had.
  EXPECT_EQ(table.Rows().GetItem(1)->Properties().GetGridAfter(), 1);
  EXPECT_EQ(table.GetTotalCellsInRowConsiderGrid(*table.Rows().GetItem(1)), 3);
}

}  // namespace

namespace {

// Counts how often the history asks the rule to take its state back.
class CountingRule : public IdxSpellCheckerAutoCorrectCustomRule {
public:
  void AfterCorrect() override {}
  void Undo() override { ++Undone; }
  int Undone = 0;
};

}  // namespace

TEST(AutoCorrectCommand, TheReplacementAndTheRulesStateUndoAsOneStep) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"teh cat");
  const auto rule = std::make_shared<CountingRule>();
  // Taken after the typing, so the difference below counts the correction alone.
  const int32_t steps = model.History()->GetCount();
  story.ApplyAutoCorrect(0, 3, u"the", rule);
  EXPECT_EQ(StoryText(story), u"the cat\r");
  EXPECT_EQ(model.History()->GetCount(), steps + 1);
  EXPECT_EQ(rule->Undone, 0);
  model.Undo();
  EXPECT_EQ(StoryText(story), u"teh cat\r");
  EXPECT_EQ(rule->Undone, 1);
  model.Redo();
  EXPECT_EQ(StoryText(story), u"the cat\r");
  // Redo brings the text back without calling the rule's Undo a second time.
  EXPECT_EQ(rule->Undone, 1);
  ExpectConsistentStory(story);
}
