/*
 * Exercises the bullet, numbering, multilevel and indent commands on a story and checks list
 * levels, level indents, paragraph indents, text and undo. A second model acts as the template:
 * the fixture fills it with the default lists and hands it to the control, and a command that
 * starts a new list copies one from there into the edited model. Tests set paragraphs, select,
 * perform a command and then compare the levels of all paragraphs as one vector, in which -1
 * stands for a paragraph outside any list. Full snapshots of text, numbering and level indents
 * serve the undo test.
 */
#include "commands/zaDiveDizu.Commands.Numbering.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace velmo::test {
namespace {

using F = TzaDiveDizuParagraphFirstLineIndent;
using T = TzaDiveDizuNumberingType;

// Used to create the template's lists and, in the checks, as the indent grid: the number at level
// 0 starts at half of it, 360, and plain paragraphs move by the full 720.
constexpr int32_t TabWidth = 720;

class TNumberingCommandTest : public ::testing::Test, public TEditingCommandTestBase {
public:
  // The template gets its lists before the control gets the template, so the toggles find a list
  // of each type to copy.
  TNumberingCommandTest() {
    RegisterNumberingCommands(Control);
    TdxDefaultNumberingListHelper::InsertNumberingLists(Template, Template.UnitConverter(), TabWidth);
    Control.SetDocumentModelTemplate(&Template);
  }

  void SelectAll() { Select(0, Story().GetDocumentEndLogPosition()); }
  // An empty story whose last paragraph has lost its list and indents too.
  void Reset() {
    Clear();
    InModelUpdate(Model(), [&] {
      // Removal applies only to a paragraph that is in a list, so membership is tested first.
      if (ParagraphAt(0).IsInList()) Story().RemoveNumberingFromParagraph(ParagraphAt(0));
      ParagraphAt(0).GetParagraphProperties()->ResetAllUse();
    });
  }
  // The length counts the paragraph mark, so the selection ends just before it. For "one" and
  // "two" the second paragraph starts at 4 with length 4, which gives an end of 7 and keeps the
  // third paragraph out.
  void SelectParagraphs(int32_t AFirst, int32_t ALast) {
    Select(ParagraphStart(AFirst), ParagraphStart(ALast) + ParagraphAt(ALast).Length() - 1);
  }
  // A range of one character is enough, because paragraph formatting applies to the whole
  // paragraph that the range touches.
  void IndentParagraph(int32_t AIndex, int32_t AValue) {
    TdxParagraphLeftIndentModifier modifier(AValue);
    InModelUpdate(Model(), [&] { Story().ApplyParagraphFormatting(ParagraphStart(AIndex), 1, modifier); });
  }
  TdxNumberingListCollection& Lists() { return NumberingListsOf(Model()).GetNumberingLists(); }
  // Levels start at 0, so -1 cannot be mistaken for a real one.
  int32_t Level(int32_t AParagraph) {
    return ParagraphAt(AParagraph).IsInList() ? ParagraphAt(AParagraph).GetListLevelIndex() : -1;
  }
  std::vector<int32_t> Levels() {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < Story().GetParagraphCount(); ++i) result.push_back(Level(i));
    return result;
  }
  // Call this only for a paragraph in a list, because the list pointer is dereferenced.
  T LevelType(int32_t AParagraph) {
    return TdxNumberingListHelper::GetLevelType(*GetParagraphNumberingList(ParagraphAt(AParagraph)),
                                                ParagraphAt(AParagraph).GetListLevelIndex());
  }
  const TdxParagraphProperties& LevelProperties(int32_t AList, int32_t ALevel) {
    return Lists().GetItem(AList)->GetLevels().GetItem(ALevel).GetParagraphProperties();
  }
  // Gives the place where the number itself starts. With a hanging indent the first line begins to
  // the left of the text: a left indent of 720 with 360 hanging gives 360. With other first-line
  // types the left indent is returned as it is.
  int32_t NumberPosition(int32_t AList, int32_t ALevel) {
    const TdxParagraphProperties& properties = LevelProperties(AList, ALevel);
    return properties.GetLeftIndent() -
           (properties.GetFirstLineIndentType() == F::Hanging ? properties.GetFirstLineIndent() : 0);
  }
  // The text snapshot with the numbering of every paragraph and the levels of every list.
  std::string FullSnapshot() {
    std::ostringstream out;
    out << Snapshot() << '\n';
    for (int32_t i = 0; i < Story().GetParagraphCount(); ++i)
      out << "num " << ParagraphAt(i).GetOwnNumberingListIndex() << ' ' << ParagraphAt(i).GetOwnListLevelIndex() << '\n';
    // The counts expose a list that undo left behind even though no paragraph uses it.
    out << "lists " << Lists().Count() << ' ' << NumberingListsOf(Model()).GetAbstractNumberingLists().Count() << '\n';
    // Shifting a whole list changes the indents of its levels, not the numbering of its
    // paragraphs, so the level indents have to be part of the snapshot.
    for (int32_t list = 0; list < Lists().Count(); ++list)
      for (int32_t level = 0; level < Lists().GetItem(list)->GetLevels().Count(); ++level)
        out << LevelProperties(list, level).GetLeftIndent() << ' ';
    return out.str();
  }
  // Three paragraphs of a bulleted list at level 0.
  void BulletedList() {
    SetParagraphs({u"one", u"two", u"three"});
    SelectAll();
    Perform<TdxToggleBulletedListCommand>();
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0}));
  }

  // Kept apart from the edited model, so a test can compare a copied list with the one it came
  // from.
  TTestFullDocumentModel Template;
};

TEST_F(TNumberingCommandTest, TheTableHoldsTheListCommandsInIdentifierOrder) {
  const auto classes = NumberingCommandClasses();
  ASSERT_EQ(classes.size(), 7u);
  for (size_t i = 0; i < classes.size(); ++i) {
    // Creating a command through the control also proves that the class is registered under its
    // own identifier.
    EXPECT_EQ(Control.CreateCommand(classes[i]->Id())->GetId(), classes[i]->Id());
    if (i > 0) {
      EXPECT_LT(classes[i - 1]->Id(), classes[i]->Id());
    }
  }
  EXPECT_EQ(TdxToggleBulletedListCommand::GetMenuCaption(), u"Bullets");
  EXPECT_EQ(TdxToggleBulletedListCommand::GetDescription(), u"Start a bulleted list.");
  EXPECT_EQ(TdxToggleSimpleNumberingListCommand::GetMenuCaption(), u"Numbering");
  EXPECT_EQ(TdxToggleSimpleNumberingListCommand::GetDescription(), u"Start a numbered list.");
  EXPECT_EQ(TdxToggleMultiLevelListCommand::GetMenuCaption(), u"Multilevel list");
  EXPECT_EQ(TdxToggleMultiLevelListCommand::GetImageName(), u"Format\\ListMultilevel.png");
  EXPECT_EQ(TdxIncrementIndentCommand::GetMenuCaption(), u"Increase Indent");
  EXPECT_EQ(TdxDecrementIndentCommand::GetDescription(), u"Decrease the indent level of the paragraph.");
  EXPECT_EQ(TdxIncrementNumerationParagraphIndentCommand::GetMenuCaption(), u"IncrementParagraphLeftIndent");
  // Fixed values catch a renumbering that the order check above would let pass.
  EXPECT_EQ(static_cast<int>(TdxIncrementIndentCommand::Id()), 86);
  EXPECT_EQ(static_cast<int>(TdxToggleBulletedListCommand::Id()), 95);
}

TEST_F(TNumberingCommandTest, BulletsOnTabIndentedParagraphsGiveDeeperLevelsAndDropTheTabs) {
  // Each leading tab stands for one level: "\t\ttwo" becomes level 2 and its text shrinks to
  // "two", as the level now carries the indent.
  SetParagraphs({u"zero", u"\tone", u"\t\ttwo"});
  const int32_t listsBefore = Lists().Count();
  SelectAll();
  Perform<TdxToggleBulletedListCommand>();
  EXPECT_EQ(Text(), u"zero\rone\rtwo\r");
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 1, 2}));
  ASSERT_EQ(Lists().Count(), listsBefore + 1);
  for (int32_t i = 0; i < 3; ++i) {
    // New lists are appended, so the index of the new one equals the former count; all three
    // paragraphs share it.
    EXPECT_EQ(ParagraphAt(i).GetNumberingListIndex(), listsBefore);
    EXPECT_EQ(LevelType(i), T::Bullet);
  }
  // A copy of the template's bullet list, not the template's own.
  const TdxAbstractNumberingList& copied = Lists().GetItem(listsBefore)->AbstractNumberingList();
  // Compared by content, because the copy belongs to another model. Entry 1 of the template is the
  // bulleted list.
  EXPECT_TRUE(copied.IsEqual(*NumberingListsOf(Template).GetAbstractNumberingLists().GetItem(1)));
}

TEST_F(TNumberingCommandTest, NumberingRightAfterANumberedListContinuesIt) {
  SetParagraphs({u"one", u"two", u"three"});
  SelectParagraphs(0, 1);
  Perform<TdxToggleSimpleNumberingListCommand>();
  const int32_t listCount = Lists().Count();
  Caret(ParagraphStart(2) + 1);
  Perform<TdxToggleSimpleNumberingListCommand>();
  // Continuing means reuse: no list is added, and the third paragraph counts on in the first one's
  // list.
  EXPECT_EQ(Lists().Count(), listCount);
  EXPECT_EQ(ParagraphAt(2).GetNumberingListIndex(), ParagraphAt(0).GetNumberingListIndex());
  EXPECT_EQ(Level(2), 0);
  EXPECT_EQ(ParagraphAt(2).GetNumberingListText(), u"3.");
}

TEST_F(TNumberingCommandTest, AnEmptyParagraphIsNumberedOnlyAlone) {
  SetParagraphs({u"one", u"", u"three"});
  SelectAll();
  Perform<TdxToggleSimpleNumberingListCommand>();
  // In a selection of several paragraphs the empty one is passed over and keeps -1.
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, -1, 0}));
  // With only the caret in it, the same empty paragraph does take a number, at level 0.
  Caret(ParagraphStart(1));
  Perform<TdxToggleSimpleNumberingListCommand>();
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(TNumberingCommandTest, AlignedIndentedParagraphsShiftTheNewListsLevels) {
  // Not a multiple of the 360 or 720 steps, so this shift cannot be confused with a move along the
  // tab grid.
  constexpr int32_t OneCentimetre = 567;
  SetParagraphs({u"one", u"two"});
  // Both paragraphs get the same indent; it is this common value that the new list takes over.
  IndentParagraph(0, OneCentimetre);
  IndentParagraph(1, OneCentimetre);
  SelectAll();
  Perform<TdxToggleSimpleNumberingListCommand>();
  ASSERT_EQ(Levels(), (std::vector<int32_t>{0, 0}));
  const int32_t list = ParagraphAt(0).GetNumberingListIndex();
  const TdxListLevelCollection& original = NumberingListsOf(Template).GetNumberingLists().GetItem(0)->GetLevels();
  // All nine levels move by 567, not just the one in use, so their distances stay the same. The
  // original left indent stored with each level still holds the unshifted value.
  for (int32_t level = 0; level < 9; ++level) {
    const int32_t before = original.GetItem(level).GetParagraphProperties().GetLeftIndent();
    EXPECT_EQ(LevelProperties(list, level).GetLeftIndent(), before + OneCentimetre) << level;
    EXPECT_EQ(Lists().GetItem(list)->GetLevels().GetItem(level).GetListLevelProperties().GetOriginalLeftIndent(), before);
  }
  // Taking the list off puts the text back where it stood.
  SelectAll();
  Perform<TdxToggleSimpleNumberingListCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), OneCentimetre);
}

TEST_F(TNumberingCommandTest, TheDialogsListIsCopiedAndItsModeChoosesTheLevels) {
  struct TCase {
    TdxInsertListMode Mode;
    std::vector<int32_t> Levels;
  };
  // The template's multilevel list numbers level 1 at half a tab, level 2 at a whole one.
  TdxAbstractNumberingList& chosen = *NumberingListsOf(Template).GetAbstractNumberingLists().GetItem(2);
  // The command is given level 3, but only ChangeLevelIndex applies it, to both paragraphs. In the
  // other two modes the indent decides: "a" at the margin gets level 0, and the one tab before "b"
  // is a whole tab width, which gives level 2.
  for (const TCase& c : {TCase{TdxInsertListMode::ChangeLevelIndex, {3, 3}},
                         TCase{TdxInsertListMode::CalculateLevelIndexByIndent, {0, 2}},
                         TCase{TdxInsertListMode::KeepLevelIndex, {0, 2}}}) {
    Reset();
    SetParagraphs({u"a", u"\tb"});
    // Counted in each round, so the check holds whatever lists earlier rounds have left.
    const int32_t listCount = Lists().Count();
    SelectAll();
    // The command takes constructor arguments, so it is built and executed by hand, after the
    // caret position has been invalidated.
    View->CaretPosition().Invalidate();
    TdxInsertListFormCommand command(&Control, c.Mode, 3, &chosen);
    command.Execute();
    EXPECT_EQ(Levels(), c.Levels) << static_cast<int>(c.Mode);
    ASSERT_EQ(Lists().Count(), listCount + 1);
    EXPECT_TRUE(Lists().GetItem(listCount)->AbstractNumberingList().IsEqual(chosen));
    EXPECT_EQ(Text(), u"a\rb\r");
  }
}

TEST_F(TNumberingCommandTest, TogglingBulletsRemovesThemOnlyWhenEveryParagraphHasThem) {
  BulletedList();
  EXPECT_TRUE(StateOf<TdxToggleBulletedListCommand>()->GetChecked());
  EXPECT_FALSE(StateOf<TdxToggleSimpleNumberingListCommand>()->GetChecked());
  EXPECT_FALSE(StateOf<TdxToggleMultiLevelListCommand>()->GetChecked());
  // One paragraph out: the toggle puts bullets on all again.
  Caret(ParagraphStart(1));
  Perform<TdxToggleBulletedListCommand>();
  // Asserted because the next steps need a mixed selection: bulleted, plain, bulleted.
  ASSERT_EQ(Levels(), (std::vector<int32_t>{0, -1, 0}));
  SelectAll();
  // One plain paragraph in the selection is enough to clear the check mark, and an unchecked
  // toggle adds bullets where a checked one removes them.
  EXPECT_FALSE(StateOf<TdxToggleBulletedListCommand>()->GetChecked());
  Perform<TdxToggleBulletedListCommand>();
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0}));
  Perform<TdxToggleBulletedListCommand>();
  EXPECT_EQ(Levels(), (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(TNumberingCommandTest, TheMultilevelButtonIsNeverChecked) {
  SetParagraphs({u"one"});
  Perform<TdxToggleMultiLevelListCommand>();
  ASSERT_TRUE(ParagraphAt(0).IsInList());
  // Membership in a list was asserted just before, so the missing check mark is not due to a plain
  // paragraph.
  EXPECT_FALSE(StateOf<TdxToggleMultiLevelListCommand>()->GetChecked());
  EXPECT_TRUE(StateOf<TdxToggleMultiLevelListCommand>()->GetEnabled());
}

TEST_F(TNumberingCommandTest, EachNumberingOptionDisablesTheBulletButton) {
  SetParagraphs({u"one"});
  const std::vector<std::function<void(TdxNumberingOptions&)>> cases{
      [](TdxNumberingOptions& A) { A.SetBulleted(TdxDocumentCapability::Disabled); },
      [](TdxNumberingOptions& A) { A.SetSimple(TdxDocumentCapability::Disabled); },
      [](TdxNumberingOptions& A) { A.SetMultiLevel(TdxDocumentCapability::Disabled); }};
  for (size_t i = 0; i < cases.size(); ++i) {
    TdxNumberingOptions& options = Model().GetDocumentCapabilities()->Numbering();
    // All three options are put back first, so just one is off in each round, and the assertion
    // confirms that the button has recovered.
    options.SetBulleted(TdxDocumentCapability::Default);
    options.SetSimple(TdxDocumentCapability::Default);
    options.SetMultiLevel(TdxDocumentCapability::Default);
    ASSERT_TRUE(StateOf<TdxToggleBulletedListCommand>()->GetEnabled());
    cases[i](options);
    // The bullet button goes off even when only simple or only multilevel numbering is disabled.
    EXPECT_FALSE(StateOf<TdxToggleBulletedListCommand>()->GetEnabled()) << i;
  }
}

TEST_F(TNumberingCommandTest, LevelStepsStayWithinTheNineLevels) {
  struct TCase {
    int32_t FromLevel;
    bool Increment;
    int32_t ToLevel;
  };
  SetParagraphs({u"one"});
  Perform<TdxToggleSimpleNumberingListCommand>();
  const int32_t list = ParagraphAt(0).GetNumberingListIndex();
  // Levels run from 0 to 8, so a step up from 8 and a step down from 0 leave the level as it is.
  for (const TCase& c : {TCase{0, true, 1}, TCase{7, true, 8}, TCase{8, true, 8}, TCase{1, false, 0}, TCase{0, false, 0}}) {
    // The starting level is set directly, so no case depends on where the one before it ended.
    InModelUpdate(Model(), [&] { Story().AddNumberingListToParagraph(ParagraphAt(0), list, c.FromLevel); });
    if (c.Increment)
      Perform<TdxIncrementNumerationFromParagraphCommand>();
    else
      Perform<TdxDecrementNumerationFromParagraphCommand>();
    EXPECT_EQ(Level(0), c.ToLevel) << c.FromLevel << ' ' << c.Increment;
    EXPECT_EQ(ParagraphAt(0).GetNumberingListIndex(), list);
  }
}

TEST_F(TNumberingCommandTest, IncreaseIndentInAListsSecondParagraphDeepensItsLevel) {
  BulletedList();
  Caret(ParagraphStart(1) + 1);
  Perform<TdxIncrementIndentCommand>();
  // Only the caret's paragraph changes level. In the list's first paragraph the same command
  // shifts the whole list, as the next test shows.
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 1, 0}));
  Perform<TdxDecrementIndentCommand>();
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(TNumberingCommandTest, IncreaseIndentInAListsFirstParagraphShiftsTheWholeList) {
  BulletedList();
  const int32_t list = ParagraphAt(0).GetNumberingListIndex();
  std::vector<int32_t> before;
  for (int32_t level = 0; level < 9; ++level) before.push_back(LevelProperties(list, level).GetLeftIndent());
  // The number starts at 360, between two grid stops, which makes the first step shorter than the
  // later one.
  ASSERT_EQ(NumberPosition(list, 0), TabWidth / 2);
  Caret(1);
  Perform<TdxIncrementIndentCommand>();
  // The next multiple of 720 after 360 is 720, so the list moves by 360, and each of its levels by
  // the same amount.
  EXPECT_EQ(NumberPosition(list, 0), TabWidth);
  for (int32_t level = 0; level < 9; ++level)
    EXPECT_EQ(LevelProperties(list, level).GetLeftIndent(), before[level] + TabWidth / 2) << level;
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0}));
  // A paragraph the caret was not in moves too, because its left indent comes from level 0 of the
  // list.
  EXPECT_EQ(ParagraphAt(2).GetLeftIndent(), before[0] + TabWidth / 2);
  // Back to the grid stop before, and from the margin no further.
  Perform<TdxDecrementIndentCommand>();
  EXPECT_EQ(NumberPosition(list, 0), 0);
  // The decrease is not the inverse of the increase: the number goes from 720 to 0, past its
  // original 360, so the level ends 360 lower than it began.
  EXPECT_EQ(LevelProperties(list, 1).GetLeftIndent(), before[1] - TabWidth / 2);
  Perform<TdxDecrementIndentCommand>();
  EXPECT_EQ(NumberPosition(list, 0), 0);
}

TEST_F(TNumberingCommandTest, IncreaseIndentOnPlainParagraphsMovesTheirLeftIndent) {
  SetParagraphs({u"one", u"two"});
  SelectAll();
  Perform<TdxIncrementIndentCommand>();
  // Outside a list the step is a full tab width and acts on the paragraphs themselves, from 0 to
  // 720.
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), TabWidth);
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), TabWidth);
  EXPECT_EQ(Levels(), (std::vector<int32_t>{-1, -1}));
  Perform<TdxDecrementIndentCommand>();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), 0);
}

TEST_F(TNumberingCommandTest, TabAndShiftTabInAListParagraphStepItsLevel) {
  BulletedList();
  Caret(ParagraphStart(2));
  Perform<TdxIncrementIndentByTheTabCommand>();
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 1}));
  // The first-line indent must equal that of level 1: Tab has stepped the level and has not added
  // an indent of its own.
  EXPECT_EQ(ParagraphAt(2).GetFirstLineIndent(), LevelProperties(ParagraphAt(2).GetNumberingListIndex(), 1).GetFirstLineIndent());
  Perform<TdxDecrementIndentByTheTabCommand>();
  EXPECT_EQ(Levels(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(TNumberingCommandTest, EveryListCommandIsOneUndoStep) {
  struct TCase {
    const char* Name;
    std::function<void(TNumberingCommandTest&)> Prepare;
    std::function<void(TNumberingCommandTest&)> Run;
  };
  const auto paragraphs = [](TNumberingCommandTest& A) {
    // Leading tab, leading spaces and an empty paragraph are mixed on purpose, since undo must
    // also bring back any leading whitespace the command removed.
    A.SetParagraphs({u"zero", u"\tone", u"  two", u"", u"four"});
    A.SelectAll();
  };
  const auto list = [](TNumberingCommandTest& A) {
    A.SetParagraphs({u"zero", u"one", u"two"});
    A.SelectAll();
    A.Perform<TdxToggleSimpleNumberingListCommand>();
    // The caret is left in the second paragraph, where a level step applies. Cases that need the
    // first paragraph or the whole list move it in their own run.
    A.Caret(A.ParagraphStart(1));
  };
  const std::vector<TCase> cases{
      {"bullets", paragraphs, [](TNumberingCommandTest& A) { A.Perform<TdxToggleBulletedListCommand>(); }},
      {"numbering", paragraphs, [](TNumberingCommandTest& A) { A.Perform<TdxToggleSimpleNumberingListCommand>(); }},
      {"multilevel", paragraphs, [](TNumberingCommandTest& A) { A.Perform<TdxToggleMultiLevelListCommand>(); }},
      {"bullets over numbering", list, [](TNumberingCommandTest& A) { A.Perform<TdxToggleBulletedListCommand>(); }},
      {"numbering off", list,
       [](TNumberingCommandTest& A) {
         A.SelectAll();
         A.Perform<TdxToggleSimpleNumberingListCommand>();
       }},
      {"level up", list, [](TNumberingCommandTest& A) { A.Perform<TdxIncrementNumerationFromParagraphCommand>(); }},
      {"increase indent", list,
       [](TNumberingCommandTest& A) {
         // In the list's first paragraph the command changes the level indents, so here undo has
         // to restore the list itself.
         A.Caret(0);
         A.Perform<TdxIncrementIndentCommand>();
       }},
      {"decrease indent", list,
       [](TNumberingCommandTest& A) {
         A.Caret(0);
         A.Perform<TdxDecrementIndentCommand>();
       }},
  };
  for (const TCase& c : cases) {
    Reset();
    c.Prepare(*this);
    // Taken after the preparation, so the single Undo has to reverse the tested command and
    // nothing before it.
    const std::string before = FullSnapshot();
    c.Run(*this);
    // If the command had changed nothing, the Undo below would have no step of its own to take
    // back, so the case stops here.
    ASSERT_NE(FullSnapshot(), before) << c.Name;
    Undo();
    EXPECT_EQ(FullSnapshot(), before) << c.Name;
  }
}

TEST_F(TNumberingCommandTest, ATemplateWithoutTheListTypeRaisesTheArgumentError) {
  // No default lists are inserted into this model, so the toggle finds no bulleted list to copy.
  TTestFullDocumentModel empty;
  Control.SetDocumentModelTemplate(&empty);
  SetParagraphs({u"one"});
  TdxToggleBulletedListCommand command(&Control);
  EXPECT_ANY_THROW(command.Execute());
  // The failed command must leave the paragraph out of any list and release every update lock on
  // its way out.
  EXPECT_FALSE(ParagraphAt(0).IsInList());
  EXPECT_TRUE(NothingUpdateLocked());
}

}  // namespace
}  // namespace velmo::test
