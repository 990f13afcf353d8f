/*
 * Exercises the commands that change a section's column count, its column and margin geometry, and
 * its line numbering rule. The tests fill the model with paragraphs, bring a section into a known
 * state inside a model update, run a command by its class, then read back the section and the
 * command's state. The geometry commands take a different path: a section is copied into a
 * snapshot, the command changes that snapshot through a bare pointer, and the section itself is
 * looked at just in the tests that call Execute. A refused drag shows as a snapshot whose compared
 * values are unchanged.
 */
#include "commands/zaDiveDizu.Commands.Section.h"

#include "FormattingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using R = TzaDiveDizuLineNumberingRestart;
// The rule for a section without line numbers, whose step is 0. It comes from the modifier class,
// and the test of the four rules pins the None command's value to 255.
constexpr R NoNumbering = TdxSectionLineNumberingStepAndRestartModifier::NoLineNumbering;

class TSectionCommandTest : public ::testing::Test, public TFormattingCommandTestBase {
protected:
  // Gives a live reference into the model, so a change made through it belongs inside
  // InModelUpdate, as in the helpers below. AIndex must name an existing section because the item
  // is dereferenced at once.
  TdxSection& SectionAt(int32_t AIndex) { return *Model().GetSections()->GetItem(AIndex); }
  // Two paragraphs, each its own section.
  void SetTwoSections() {
    // The break goes in at the start of the second paragraph, so section 0 holds "first" and
    // section 1 holds "second". Layout is built last so that it sees both sections.
    SetParagraphs({u"first", u"second"});
    Model().InsertSection(ParagraphAt(1).GetLogPosition());
    FormatAndShow();
  }
  void SelectAll() { Select(0, Story().GetDocumentEndLogPosition()); }
  void SetColumns(int32_t ACount, bool AEqual, const TdxColumnInfoCollection& AColumns) {
    InModelUpdate(Model(), [&] {
      // List, count and flag are written separately within one update, so a test can combine them
      // freely, such as a count of 1 with an empty list and unequal widths.
      TdxSectionColumns& columns = SectionAt(0).Columns();
      columns.SetColumns(AColumns);
      columns.SetColumnCount(ACount);
      columns.SetEqualWidthColumns(AEqual);
    });
  }
  void SetNumbering(int32_t ASection, R AValue) {
    // Writes the rule through the modifier and not through a command, so the starting state of a
    // test does not depend on the command it checks.
    TdxSectionLineNumberingStepAndRestartModifier modifier(AValue);
    InModelUpdate(Model(), [&] { modifier.ModifySection(SectionAt(ASection), ASection); });
  }
  void SetDefaultTabWidth(int32_t AValue) {
    // This width is the limit for the geometry commands: a column has to stay wider than a tab,
    // and one exactly as wide is refused.
    InModelUpdate(Model(), [&] { Model().DocumentProperties().SetDefaultTabWidth(AValue); });
  }
  template <class TCommand>
  bool Checked() {
    // The state is requested again on each call, so the answer follows the selection and the
    // sections of that moment.
    return StateOf<TCommand>()->GetChecked();
  }
};

// ---- the command table ----

TEST_F(TSectionCommandTest, TheTableListsEachCommandWithItsIdentifierCaptionAndImage) {
  using I = TzaDiveDizuCommandId;
  struct TCase {
    I Id;
    const char16_t* Caption;
    const char16_t* Description;
    const char16_t* Image;
  };
  const TCase cases[] = {
      {I::SetSectionOneColumn, u"One", u"One column.", u"DiveDizu\\ColumnsOne.png"},
      {I::SetSectionTwoColumns, u"Two", u"Two columns.", u"DiveDizu\\ColumnsTwo.png"},
      {I::SetSectionThreeColumns, u"Three", u"Three columns.", u"DiveDizu\\ColumnsThree.png"},
      {I::SetSectionColumnsPlaceholder, u"Split text into two or more columns.", u"Split text into two or more columns.",
       u""},
      {I::ChangeSectionLineNumbering, u"Line Numbers",
       u"Add line numbers in the margin alongside of each line of the document.", u"DiveDizu\\LineNumbering.png"},
      {I::SetSectionLineNumberingNone, u"None", u"No line numbers.", u""},
      {I::SetSectionLineNumberingContinuous, u"Continuous", u"Continuous", u""},
      {I::SetSectionLineNumberingRestartNewPage, u"Restart Each Page", u"Restart Each Page", u""},
      {I::SetSectionLineNumberingRestartNewSection, u"Restart Each Section", u"Restart Each Section", u""}};
  // Classes are matched to cases by index, so the order of the command table is part of what is
  // checked. A new command needs its case at the same place.
  const auto classes = SectionCommandClasses();
  // Stops the test on a mismatch, because the loop runs to classes.size() and would otherwise read
  // past the end of cases.
  ASSERT_EQ(classes.size(), std::size(cases));
  for (size_t i = 0; i < classes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(classes[i]->Id(), cases[i].Id);
    EXPECT_EQ(classes[i]->GetMenuCaption(), cases[i].Caption);
    EXPECT_EQ(classes[i]->GetDescription(), cases[i].Description);
    EXPECT_EQ(classes[i]->GetImageName(), cases[i].Image);
  }
  // The common base of the geometry commands has no entry in the table above, so its texts are
  // checked on the class itself.
  EXPECT_EQ(TdxChangeColumnSizeCommand::GetMenuCaption(), u"ChangeColumnSize");
  EXPECT_EQ(TdxChangeColumnSizeCommand::GetDescription(), u"ChangeColumnSizeDescription");
}

// ---- column count ----

TEST_F(TSectionCommandTest, RegisteredCommandsAreMadeByTheirIdentifiers) {
  SetParagraphs({u"text"});
  // The control creates commands by identifier here, which needs the classes to be registered with
  // it first.
  RegisterSectionCommands(Control);
  View->CaretPosition().Invalidate();
  Control.CreateCommand(TzaDiveDizuCommandId::SetSectionThreeColumns)->Execute();
  EXPECT_EQ(SectionAt(0).Columns().GetColumnCount(), 3);
  Control.CreateCommand(TzaDiveDizuCommandId::SetSectionLineNumberingContinuous)->Execute();
  // A step of 1 is how switched-on numbering shows in the section; without numbering the step is
  // 0.
  EXPECT_EQ(SectionAt(0).LineNumbering().GetStep(), 1);
}

TEST_F(TSectionCommandTest, TwoOnTwoColumnsOfTheirOwnWidthsIsUncheckedAndChangesNothing) {
  SetParagraphs({u"text"});
  // The count already is 2, but the widths differ. The count alone is not enough for the checked
  // state, which also needs equal widths.
  SetColumns(2, false, {{3000, 720}, {4000, 0}});
  EXPECT_FALSE(Checked<TdxSetSectionTwoColumnsCommand>());
  // With the count already right the command leaves the section alone: the flag stays false and
  // both listed columns survive. Compare the test of a count change, where the flag turns true.
  Perform<TdxSetSectionTwoColumnsCommand>();
  EXPECT_EQ(SectionAt(0).Columns().GetColumnCount(), 2);
  EXPECT_FALSE(SectionAt(0).Columns().GetEqualWidthColumns());
  EXPECT_EQ(SectionAt(0).Columns().GetColumns().size(), 2u);
}

TEST_F(TSectionCommandTest, OneOnAnEqualWidthSingleColumnIsChecked) {
  SetParagraphs({u"text"});
  // The checks below rest on a new section having equal widths, so this is asserted before them.
  ASSERT_TRUE(SectionAt(0).Columns().GetEqualWidthColumns());
  EXPECT_TRUE(Checked<TdxSetSectionOneColumnCommand>());
  EXPECT_FALSE(Checked<TdxSetSectionTwoColumnsCommand>());
  EXPECT_FALSE(Checked<TdxSetSectionThreeColumnsCommand>());
}

TEST_F(TSectionCommandTest, ThePlaceholderIsNeverCheckedAndChangesNothing) {
  SetParagraphs({u"text"});
  // Both values of the flag are tried, since with equal widths the One command would be checked
  // for this same single column.
  for (const bool equal : {true, false}) {
    SetColumns(1, equal, {});
    EXPECT_FALSE(Checked<TdxSetSectionColumnsPlaceholderCommand>());
    EXPECT_TRUE(StateOf<TdxSetSectionColumnsPlaceholderCommand>()->GetEnabled());
    Perform<TdxSetSectionColumnsPlaceholderCommand>();
    EXPECT_EQ(SectionAt(0).Columns().GetColumnCount(), 1);
    EXPECT_EQ(SectionAt(0).Columns().GetEqualWidthColumns(), equal);
  }
}

TEST_F(TSectionCommandTest, ACountChangeSetsEqualColumnsReportsTheSectionAndUndoesInOneStep) {
  SetParagraphs({u"text", u"more"});
  // Starting from unequal widths makes two values change, the count from 1 to 3 and the flag from
  // false to true, so the undo below has to restore both.
  SetColumns(1, false, {});
  TdxDocumentModelChangeActions actions;
  // The handler writes to a local by reference, so it must be removed before the test ends. The
  // actions are merged with |=, which keeps those of an earlier update if more than one ends while
  // the command runs.
  const auto token = Model().OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    actions |= static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions();
  });
  Perform<TdxSetSectionThreeColumnsCommand>();
  // Removed before Undo, so the collected actions come from the command alone.
  Model().OnEndDocumentUpdate().Remove(token);
  EXPECT_EQ(SectionAt(0).Columns().GetColumnCount(), 3);
  EXPECT_TRUE(SectionAt(0).Columns().GetEqualWidthColumns());
  EXPECT_TRUE(actions.Contains(TdxDocumentModelChangeAction::ForceResetVerticalRuler));
  EXPECT_TRUE(Checked<TdxSetSectionThreeColumnsCommand>());
  // One call has to bring back the count and the flag together, which shows that they were
  // recorded as a single step.
  Undo();
  EXPECT_EQ(SectionAt(0).Columns().GetColumnCount(), 1);
  EXPECT_FALSE(SectionAt(0).Columns().GetEqualWidthColumns());
}

TEST_F(TSectionCommandTest, ColumnCountCommandsAreDisabledOnAReadOnlyControl) {
  SetParagraphs({u"text"});
  Control.SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxSetSectionTwoColumnsCommand>()->GetEnabled());
}

// ---- geometry ----

// The snapshot the ruler would hold: a letter page, three columns of their own widths.
struct TSnapshotValues {
  int32_t Left = 1800, Right = 1800, Top = 1440, Bottom = 1440;
  int32_t Height = 15840;
  // Entries are width and following space. They add up to 7000 while the page leaves 12240 - 3600
  // = 8640 between the margins; the expected results follow from the listed values and the
  // margins, not from a sum that fits the page.
  TdxColumnInfoCollection Columns{{2000, 500}, {2000, 500}, {2000, 0}};
  int32_t Space = 720;
  // Compares all the fields, so an expected value equal to the starting one proves that a refused
  // drag left no partial change among them.
  bool operator==(const TSnapshotValues&) const = default;
};

TSnapshotValues ValuesOf(const TdxSectionProperties& AProperties) {
  // The values fill the struct by position, so this order must match the order of its fields. Two
  // swapped margins would still compile, both being int32_t.
  return {AProperties.FLeftMargin, AProperties.FRightMargin, AProperties.FTopMargin, AProperties.FBottomMargin,
          AProperties.FPageHeight, AProperties.FColumnInfoCollection, AProperties.FSpace};
}

void PrintTo(const TSnapshotValues& AValues, std::ostream* AOut) {
  *AOut << "margins " << AValues.Left << ' ' << AValues.Right << ' ' << AValues.Top << ' ' << AValues.Bottom
        << " space " << AValues.Space << " columns";
  // GoogleTest finds PrintTo by argument-dependent lookup and uses it for a failed comparison. A
  // column of width 2000 and space 500 appears as 2000/500.
  for (const TdxColumnInfo& c : AValues.Columns) *AOut << ' ' << c.GetWidth() << '/' << c.GetSpace();
}

// Names the edge being dragged. Width, Move and ByLeft act on columns with widths of their own,
// Top and Bottom on the vertical margins, and the two Equal kinds on columns sharing one width,
// where a drag changes a margin or the common space.
enum class TGeometry : uint8_t { Width, Move, ByLeft, Top, Bottom, EqualByLeft, EqualByRight };

std::unique_ptr<TdxChangeColumnSizeCommand> CreateGeometryCommand(TGeometry AKind, IzaDiveDizuControl* AControl,
                                                                  int32_t AOffset, int32_t AIndex,
                                                                  TdxSectionProperties* AProperties) {
  // Turns a kind into its command class, so that the tables of cases can hold plain values. The
  // commands get AProperties as a bare pointer, and the callers keep the snapshot alive in a
  // unique_ptr.
  switch (AKind) {
    case TGeometry::Width: return std::make_unique<TdxChangeColumnWidthCommand>(AControl, AOffset, AIndex, AProperties);
    case TGeometry::Move: return std::make_unique<TdxMoveColumnCommand>(AControl, AOffset, AIndex, AProperties);
    case TGeometry::ByLeft:
      return std::make_unique<TdxChangeColumnSizeByLeftCommand>(AControl, AOffset, AIndex, AProperties);
    case TGeometry::Top:
      return std::make_unique<TdxChangeSectionHeightByTopCommand>(AControl, AOffset, AIndex, AProperties);
    case TGeometry::Bottom:
      return std::make_unique<TdxChangeSectionHeightByBottomCommand>(AControl, AOffset, AIndex, AProperties);
    case TGeometry::EqualByLeft:
      return std::make_unique<TdxChangeWidthEqualWidthColumnsByLeftCommand>(AControl, AOffset, AIndex, AProperties);
    case TGeometry::EqualByRight:
      return std::make_unique<TdxChangeWidthEqualWidthColumnsByRightCommand>(AControl, AOffset, AIndex, AProperties);
  }
  // Reached just for a value outside the enumeration; leaving out a default case lets a compiler
  // warn about a kind that has no branch.
  return nullptr;
}

class TGeometryCommandTest : public TSectionCommandTest {
protected:
  TGeometryCommandTest() {
    SetParagraphs({u"text"});
    // Fixes the limit used in the cases below: a width of 720 is refused and 721 is accepted.
    SetDefaultTabWidth(720);
  }
  // A snapshot of the section with AValues and the page 12240 wide.
  std::unique_ptr<TdxSectionProperties> Snapshot(const TSnapshotValues& AValues, int32_t ACount, bool AEqual) {
    // Starts as a copy of the real section, so fields not overwritten below keep valid values.
    auto result = std::make_unique<TdxSectionProperties>(SectionAt(0));
    result->FPageWidth = 12240;
    result->FPageHeight = AValues.Height;
    result->FLeftMargin = AValues.Left;
    result->FRightMargin = AValues.Right;
    result->FTopMargin = AValues.Top;
    result->FBottomMargin = AValues.Bottom;
    result->FColumnInfoCollection = AValues.Columns;
    result->FColumnCount = ACount;
    result->FEqualWidthColumns = AEqual;
    result->FSpace = AValues.Space;
    return result;
  }
  TSnapshotValues Preview(TGeometry AKind, const TSnapshotValues& AValues, int32_t ACount, bool AEqual, int32_t AIndex,
                          int32_t AOffset) {
    const std::unique_ptr<TdxSectionProperties> snapshot = Snapshot(AValues, ACount, AEqual);
    // The same snapshot is handed to the constructor and to GetNewSection, which changes it in
    // place. Execute is not called, so the section stays as it was and the cases do not influence
    // one another.
    CreateGeometryCommand(AKind, &Control, AOffset, AIndex, snapshot.get())->GetNewSection(snapshot.get());
    return ValuesOf(*snapshot);
  }
};

TEST_F(TGeometryCommandTest, ColumnsOfTheirOwnWidthsMoveMarginsAndSpacesWhileEveryColumnStaysWiderThanATab) {
  const TSnapshotValues base;
  // Builds an expected snapshot from the base plus the fields a case names, so the remaining
  // fields are checked for staying unchanged.
  auto with = [&](const std::function<void(TSnapshotValues&)>& AChange) {
    TSnapshotValues result = base;
    AChange(result);
    return result;
  };
  struct TCase {
    const char* Name;
    TGeometry Kind;
    int32_t Index;
    int32_t Offset;
    TSnapshotValues Expected;
  };
  // The meaning of a positive offset depends on the edge. For Width it narrows the column: 100 on
  // the last one gives 2000 - 100 = 1900 and a right margin of 1800 + 100 = 1900. For ByLeft and
  // Move it widens the indexed column. The tab is an exclusive limit: 2000 - 1280 = 720 is
  // refused, while 2000 - 1279 = 721 passes and the space becomes 500 + 1279 = 1779. The page
  // height is exclusive too: 14399 + 1440 = 15839 stays below 15840.
  const TCase cases[] = {
      {"right edge of the last column: right margin", TGeometry::Width, 2, 100,
       with([](TSnapshotValues& v) { v.Right = 1900, v.Columns[2] = {1900, 0}; })},
      {"right edge of another column: its space", TGeometry::Width, 0, 100,
       with([](TSnapshotValues& v) { v.Columns[0] = {1900, 600}; })},
      {"right edge: exactly a tab wide is refused", TGeometry::Width, 0, 1280, base},
      {"right edge: a unit wider is accepted", TGeometry::Width, 0, 1279,
       with([](TSnapshotValues& v) { v.Columns[0] = {721, 1779}; })},
      {"right edge of the last: the right margin stays positive", TGeometry::Width, 2, -1800, base},
      {"left edge of the first column: left margin", TGeometry::ByLeft, 0, 100,
       with([](TSnapshotValues& v) { v.Left = 1700, v.Columns[0] = {2100, 500}; })},
      {"left edge of another column: the previous column's space", TGeometry::ByLeft, 1, 100,
       with([](TSnapshotValues& v) { v.Columns[0] = {2000, 400}, v.Columns[1] = {2100, 500}; })},
      {"left edge: the previous space must stay at least one", TGeometry::ByLeft, 1, 500, base},
      {"left edge: a space of one is accepted", TGeometry::ByLeft, 1, 499,
       with([](TSnapshotValues& v) { v.Columns[0] = {2000, 1}, v.Columns[1] = {2499, 500}; })},
      {"left edge: exactly a tab wide is refused", TGeometry::ByLeft, 0, -1280, base},
      {"left edge: a unit wider is accepted", TGeometry::ByLeft, 0, -1279,
       with([](TSnapshotValues& v) { v.Left = 3079, v.Columns[0] = {721, 500}; })},
      {"between two columns: both widths", TGeometry::Move, 0, 100,
       with([](TSnapshotValues& v) { v.Columns[0] = {2100, 500}, v.Columns[1] = {1900, 500}; })},
      {"between two columns: the next exactly a tab wide is refused", TGeometry::Move, 0, 1280, base},
      {"between two columns: this one exactly a tab wide is refused", TGeometry::Move, 1, -1280, base},
      {"top margin", TGeometry::Top, 0, 100, with([](TSnapshotValues& v) { v.Top = 1340; })},
      {"top plus bottom equal to the page height is refused", TGeometry::Top, 0, -12960, base},
      {"top plus bottom a unit below the page height", TGeometry::Top, 0, -12959,
       with([](TSnapshotValues& v) { v.Top = 14399; })},
      {"top margin stays positive", TGeometry::Top, 0, 1440, base},
      {"bottom margin", TGeometry::Bottom, 0, 100, with([](TSnapshotValues& v) { v.Bottom = 1540; })},
      {"bottom plus top equal to the page height is refused", TGeometry::Bottom, 0, 12960, base},
      {"bottom margin stays positive", TGeometry::Bottom, 0, -1440, base}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Preview(c.Kind, base, 3, false, c.Index, c.Offset), c.Expected);
  }
}

TEST_F(TGeometryCommandTest, EqualWidthColumnsCountTheSpaceOncePerColumnAndTruncate) {
  // Three columns on 12240 with margins of 1800 and a space of 720 are each 2160 wide.
  TSnapshotValues base;
  // Equal columns are described by count and space, so the list is left empty and must still be
  // empty afterwards.
  base.Columns.clear();
  auto with = [&](const std::function<void(TSnapshotValues&)>& AChange) {
    TSnapshotValues result = base;
    AChange(result);
    return result;
  };
  struct TCase {
    const char* Name;
    TGeometry Kind;
    int32_t Index;
    int32_t Offset;
    TSnapshotValues Expected;
  };
  // The tested width is (12240 - left - right - 3 * space) / 3 in whole numbers. An offset of
  // -4317 moves the left margin to 6117, and 12240 - 6117 - 1800 - 2160 = 2163 gives 721. A space
  // of 2159 also leaves 8640 - 6477 = 2163. An inner left edge subtracts the offset from the
  // space, 720 - 100 = 620; an inner right edge adds it, 720 + 1439 = 2159.
  const TCase cases[] = {
      {"first left edge: (8280 - 6120) / 3 = 720 is refused", TGeometry::EqualByLeft, 0, -4320, base},
      {"first left edge: 2161 / 3 truncates to 720 and is refused", TGeometry::EqualByLeft, 0, -4319, base},
      {"first left edge: 2163 / 3 = 721 is accepted", TGeometry::EqualByLeft, 0, -4317,
       with([](TSnapshotValues& v) { v.Left = 6117; })},
      {"first left edge: the left margin stays positive", TGeometry::EqualByLeft, 0, 1800, base},
      {"another left edge: the space", TGeometry::EqualByLeft, 1, 100, with([](TSnapshotValues& v) { v.Space = 620; })},
      {"another left edge: the space stays positive", TGeometry::EqualByLeft, 2, 720, base},
      {"last right edge: the right margin", TGeometry::EqualByRight, 2, 100,
       with([](TSnapshotValues& v) { v.Right = 1900; })},
      {"another right edge: a space of 2160 leaves 720 and is refused", TGeometry::EqualByRight, 0, 1440, base},
      {"another right edge: a space of 2159 leaves 721", TGeometry::EqualByRight, 1, 1439,
       with([](TSnapshotValues& v) { v.Space = 2159; })}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Preview(c.Kind, base, 3, true, c.Index, c.Offset), c.Expected);
  }
}

TEST_F(TGeometryCommandTest, TheTestedEqualWidthIs2160OnALetterPageWithThreeColumns) {
  // With a tab width of 2160 the unchanged columns are exactly as wide as a tab.
  SetDefaultTabWidth(2160);
  TSnapshotValues base;
  base.Columns.clear();
  EXPECT_EQ(Preview(TGeometry::EqualByRight, base, 3, true, 2, 0), base);
  EXPECT_EQ(Preview(TGeometry::EqualByLeft, base, 3, true, 0, 0), base);
  TSnapshotValues wider = base;
  // An offset of -3 leaves 12240 - 1800 - 1797 - 2160 = 6483, and 6483 / 3 = 2161 is one more than
  // the tab. With -2 the division would truncate to 2160.
  wider.Right = 1797;
  EXPECT_EQ(Preview(TGeometry::EqualByRight, base, 3, true, 2, -3), wider);
}

TEST_F(TGeometryCommandTest, AColumnListShorterThanTheCountChangesNothing) {
  // As a section read from a file may hold it: three columns counted, one listed.
  TSnapshotValues shortList;
  shortList.Columns = {{2000, 500}};
  for (const TGeometry kind : {TGeometry::Width, TGeometry::ByLeft, TGeometry::Move}) {
    // Both indexes are below the count of 3 but outside the list of one entry, so the count alone
    // cannot serve as the bound.
    for (const int32_t index : {1, 2}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " column " << index);
      EXPECT_EQ(Preview(kind, shortList, 3, false, index, 100), shortList);
    }
  }
  // Column 0 is listed, yet a move also changes the next column, which is not.
  EXPECT_EQ(Preview(TGeometry::Move, shortList, 3, false, 0, 100), shortList);
}

TEST_F(TGeometryCommandTest, ExecuteWritesTheChangedSnapshotIntoTheSectionAsOneUndoStep) {
  const TdxSectionProperties original(SectionAt(0));
  const std::unique_ptr<TdxSectionProperties> snapshot =
      Snapshot(TSnapshotValues{}, 1, true);
  snapshot->FColumnInfoCollection.clear();
  // The real page size goes back into the snapshot, so Execute writes margins and columns without
  // also resizing the page.
  snapshot->FPageWidth = original.FPageWidth;
  snapshot->FPageHeight = original.FPageHeight;
  TdxChangeSectionHeightByTopCommand(&Control, 100, 0, snapshot.get()).Execute();
  EXPECT_EQ(SectionAt(0).Margins().GetTop(), 1340);
  // The command drags the top margin, but the left one also takes the snapshot's 1800: Execute
  // writes the snapshot as a whole.
  EXPECT_EQ(SectionAt(0).Margins().GetLeft(), 1800);
  EXPECT_TRUE(NothingUpdateLocked());
  Undo();
  EXPECT_EQ(SectionAt(0).Margins().GetTop(), original.FTopMargin);
  EXPECT_EQ(SectionAt(0).Margins().GetLeft(), original.FLeftMargin);
}

TEST_F(TGeometryCommandTest, AColumnIndexBeyondTheCountChangesNothing) {
  const int32_t top = SectionAt(0).Margins().GetTop();
  // With a count of 1 the one valid index is 0. The command below gets 1 and must refuse it,
  // although a top margin does not belong to a column.
  const std::unique_ptr<TdxSectionProperties> snapshot = Snapshot(TSnapshotValues{}, 1, true);
  TdxChangeSectionHeightByTopCommand(&Control, 100, 1, snapshot.get()).Execute();
  EXPECT_EQ(snapshot->FTopMargin, 1440);
  EXPECT_EQ(SectionAt(0).Margins().GetTop(), top);
}

// ---- line numbering ----

TEST_F(TSectionCommandTest, NoneOverTwoSectionsSwitchesBothOffAndIsThenChecked) {
  SetTwoSections();
  // The two sections get different rules, so None must reach both ends of the selection and not
  // just the section at its start.
  SetNumbering(0, R::Continuous);
  SetNumbering(1, R::NewSection);
  SelectAll();
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingNoneCommand>());
  Perform<TdxSetSectionLineNumberingNoneCommand>();
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(SectionAt(i).LineNumbering().GetStep(), 0);
  EXPECT_TRUE(Checked<TdxSetSectionLineNumberingNoneCommand>());
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingContinuousCommand>());
}

TEST_F(TSectionCommandTest, DifferentRulesOverTheSelectionCheckNoneOfTheFour) {
  SetTwoSections();
  SetNumbering(0, R::NewPage);
  SetNumbering(1, R::Continuous);
  SelectAll();
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingNoneCommand>());
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingContinuousCommand>());
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingRestartNewPageCommand>());
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingRestartNewSectionCommand>());
  // With the caret in the first section alone there is one rule left to report, and its command
  // becomes checked.
  Select(0, 0);
  EXPECT_TRUE(Checked<TdxSetSectionLineNumberingRestartNewPageCommand>());
}

TEST_F(TSectionCommandTest, EachRuleSetsStepOneAndNoneSetsStepZeroReadingBack255) {
  struct TCase {
    std::function<void()> Perform;
    R Restart;
    int32_t Step;
    R ReadBack;
  };
  // The order matters: None comes last, so the single Undo after the loop returns to the
  // Continuous case before it, with a step of 1.
  const TCase cases[] = {
      {[this] { Perform<TdxSetSectionLineNumberingRestartNewPageCommand>(); }, R::NewPage, 1, R::NewPage},
      {[this] { Perform<TdxSetSectionLineNumberingRestartNewSectionCommand>(); }, R::NewSection, 1, R::NewSection},
      {[this] { Perform<TdxSetSectionLineNumberingContinuousCommand>(); }, R::Continuous, 1, R::Continuous},
      {[this] { Perform<TdxSetSectionLineNumberingNoneCommand>(); }, NoNumbering, 0, NoNumbering}};
  SetParagraphs({u"text"});
  // The rule given here does not affect reading: the values read back come from the section and
  // differ from NewPage in three of the cases.
  const TdxSectionLineNumberingStepAndRestartModifier reader(R::NewPage);
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Restart));
    c.Perform();
    EXPECT_EQ(SectionAt(0).LineNumbering().GetNumberingRestartType(), c.Restart);
    EXPECT_EQ(SectionAt(0).LineNumbering().GetStep(), c.Step);
    EXPECT_EQ(reader.GetSectionPropertyValue(SectionAt(0)), c.ReadBack);
  }
  EXPECT_EQ(static_cast<int>(TdxSetSectionLineNumberingNoneCommand(&Control).GetLineNumberingRestart()), 255);
  Undo();
  EXPECT_EQ(SectionAt(0).LineNumbering().GetStep(), 1);
}

TEST_F(TSectionCommandTest, InAHeaderTheCheckedStateIsNotUpdated) {
  SetParagraphs({u"text"});
  // In the main text this rule would check the None command, so an unchecked result below comes
  // from the header being active.
  SetNumbering(0, NoNumbering);
  TdxSection& section = SectionAt(0);
  InModelUpdate(Model(), [&] {
    // The header has to exist before its piece table can be made the active one.
    section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
    Model().SetActivePieceTable(section.GetInnerOddPageHeader()->PieceTable(), &section);
  });
  // The model was switched directly, so the view is told about it before the command's state is
  // requested.
  View->OnActivePieceTableChanged();
  EXPECT_FALSE(Checked<TdxSetSectionLineNumberingNoneCommand>());
}

TEST_F(TSectionCommandTest, ThePlaceholdersAreEnabledInAnEditableControl) {
  SetParagraphs({u"text"});
  EXPECT_TRUE(StateOf<TdxChangeSectionLineNumberingCommand>()->GetEnabled());
  Control.SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxChangeSectionLineNumberingCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxSetSectionColumnsPlaceholderCommand>()->GetEnabled());
}

}  // namespace
}  // namespace velmo::test
