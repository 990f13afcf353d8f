/*
 * Checks the command table of the inner control against lists written out by hand. The group tests
 * compare what InnerControlCommandGroups() returns with those lists, and the fixture tests fill a
 * table through PopulateCommands and then look up, create, replace and remove rows in it. A row is
 * keyed by the command identifier, while its content is a class object compared by address, and
 * the replacement and removal tests rest on that difference. Adding, moving or dropping a command
 * means changing the lists here in the same order as the registration.
 */
#include "control/zaDiveDizu.Control.InnerControl.CommandTable.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "tests/view/support/TestDiveDizuControl.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using I = TzaDiveDizuCommandId;

// One expected group: its title and the identifiers its classes must report. The order of Ids
// matters, because the group test compares whole vectors.
struct TGroupRows {
  // A view, not a copy: the text has to outlive the row, which the string literals below do.
  std::string_view Name;
  std::vector<TzaDiveDizuCommandId> Ids;
};

// The identifiers the classes of each group carry, in registration order.
const std::vector<TGroupRows> ExpectedGroups{
    {"Selection",
    {
      I::StartOfDocument, I::EndOfDocument, I::ExtendStartOfDocument, I::ExtendEndOfDocument, I::SelectAll,
      I::DeselectAll, I::CopySelection, I::PasteSelection, I::CutSelection, I::SelectTableColumns,
      I::SelectTableCell, I::SelectTableRow, I::Delete, I::BackSpaceKey, I::DeleteWord, I::DeleteWordBack,
      I::SelectUpperLevelObject,
    }},
    {"Formatting",
    {
      I::ToggleFontItalic, I::ToggleFontUnderline, I::ToggleFontDoubleUnderline, I::ToggleFontStrikeout,
      I::ToggleFontDoubleStrikeout, I::IncreaseFontSize, I::DecreaseFontSize, I::IncrementFontSize,
      I::DecrementFontSize, I::ToggleFontSuperscript, I::ToggleFontSubscript, I::ToggleParagraphAlignmentLeft,
      I::ToggleParagraphAlignmentCenter, I::ToggleParagraphAlignmentRight, I::ToggleParagraphAlignmentJustify,
      I::SetSingleParagraphSpacing, I::SetDoubleParagraphSpacing, I::SetSesquialteralParagraphSpacing,
      I::IncrementNumerationFromParagraph, I::DecrementNumerationFromParagraph, I::IncreaseIndent,
      I::DecreaseIndent, I::ToggleNumberingListItem, I::ToggleMultilevelListItem, I::ToggleBulletedListItem,
      I::ChangeFontForeColor, I::ChangeFontBackColor, I::ChangeFontName, I::ChangeFontSize,
      I::IncrementParagraphOutlineLevel, I::DecrementParagraphOutlineLevel, I::SetParagraphBodyTextLevel,
      I::ChangePageColor,
    }},
    {"Tables",
    {
      I::InsertTable, I::InsertTableRowBelow, I::InsertTableRowAbove, I::DeleteTableRowsMenuItem,
      I::MergeTableElement, I::MergeTableCells, I::SplitTable, I::ToggleTableCellsAllBorders,
      I::ResetTableCellsAllBorders, I::ToggleTableCellsOutsideBorder, I::ToggleTableCellsInsideBorder,
      I::ToggleTableCellsLeftBorder, I::ToggleTableCellsRightBorder, I::ToggleTableCellsTopBorder,
      I::ToggleTableCellsBottomBorder, I::ToggleTableCellsInsideHorizontalBorder,
      I::ToggleTableCellsInsideVerticalBorder, I::InsertTableColumnToTheLeft, I::InsertTableColumnToTheRight,
      I::DeleteTable, I::DeleteTableColumns, I::DeleteTableRows, I::ChangeTableCellsContentAlignmentPlaceholder,
      I::ToggleTableCellsTopLeftAlignment, I::ToggleTableCellsTopCenterAlignment,
      I::ToggleTableCellsTopRightAlignment, I::ToggleTableCellsMiddleLeftAlignment,
      I::ToggleTableCellsMiddleCenterAlignment, I::ToggleTableCellsMiddleRightAlignment,
      I::ToggleTableCellsBottomLeftAlignment, I::ToggleTableCellsBottomCenterAlignment,
      I::ToggleTableCellsBottomRightAlignment, I::DeleteTableColumnsMenuItem, I::ToggleShowTableGridLines,
      I::ToggleTableAutoFitMenuPlaceholder, I::ToggleTableAutoFitPlaceholder, I::ToggleTableAutoFitContents,
      I::ToggleTableAutoFitWindow, I::ToggleTableFixedColumnWidth,
    }},
    {"Fields",
    {
      I::ShowBookmarkForm, I::CreateBookmark, I::ShowHyperlinkForm, I::CreateHyperlink, I::EditHyperlink,
      I::CreateField, I::UpdateField, I::ToggleFieldCodes, I::ShowInsertMergeFieldForm, I::ToggleViewMergedData,
      I::ShowAllFieldCodes, I::ShowAllFieldResults, I::InsertPageNumberField, I::InsertPageCountField,
      I::InsertMailMergeField, I::SetParagraphHeading1Level, I::SetParagraphHeading2Level,
      I::SetParagraphHeading3Level, I::SetParagraphHeading4Level, I::SetParagraphHeading5Level,
      I::SetParagraphHeading6Level, I::SetParagraphHeading7Level, I::SetParagraphHeading8Level,
      I::SetParagraphHeading9Level, I::AddParagraphsToTableOfContents, I::InsertTableOfContents,
      I::InsertTableOfEquations, I::InsertTableOfFigures, I::InsertTableOfTables,
      I::InsertTableOfFiguresPlaceholder, I::InsertEquationCaption, I::InsertFigureCaption, I::InsertTableCaption,
      I::InsertCaptionPlaceholder, I::UpdateTableOfContents, I::UpdateTableOfFigures, I::UpdateFields,
      I::OpenHyperlink, I::RemoveHyperlink,
    }},
    {"Floating objects",
    {
      I::SetFloatingObjectSquareTextWrapType, I::SetFloatingObjectBehindTextWrapType,
      I::SetFloatingObjectInFrontOfTextWrapType, I::SetFloatingObjectThroughTextWrapType,
      I::SetFloatingObjectTightTextWrapType, I::SetFloatingObjectTopAndBottomTextWrapType,
      I::SetFloatingObjectTopLeftAlignment, I::SetFloatingObjectTopCenterAlignment,
      I::SetFloatingObjectTopRightAlignment, I::SetFloatingObjectMiddleLeftAlignment,
      I::SetFloatingObjectMiddleCenterAlignment, I::SetFloatingObjectMiddleRightAlignment,
      I::SetFloatingObjectBottomLeftAlignment, I::SetFloatingObjectBottomCenterAlignment,
      I::SetFloatingObjectBottomRightAlignment, I::ChangeFloatingObjectTextWrapType,
      I::ChangeFloatingObjectAlignment, I::FloatingObjectBringForwardPlaceholder, I::FloatingObjectBringForward,
      I::FloatingObjectBringToFront, I::FloatingObjectBringInFrontOfText, I::FloatingObjectSendBackward,
      I::FloatingObjectSendToBack, I::FloatingObjectSendBehindText, I::FloatingObjectSendBackwardPlaceholder,
      I::ChangeFloatingObjectFillColor, I::ChangeFloatingObjectOutlineColor, I::ChangeFloatingObjectOutlineWeight,
      I::InsertTextBox, I::InsertFloatingPicture,
    }},
    {"General",
    {
      I::ToggleShowWhitespace, I::Redo, I::ClearUndo, I::InsertParagraph, I::InsertLineBreak, I::InsertPageBreak,
      I::InsertBreak, I::InsertSectionBreakNextPage, I::InsertSectionBreakOddPage, I::InsertSectionBreakEvenPage,
      I::InsertSectionBreakContinuous, I::InsertNonBreakingSpace, I::InsertColumnBreak, I::InsertEnDash,
      I::InsertEmDash, I::InsertCopyrightSymbol, I::InsertRegisteredTrademarkSymbol, I::InsertTrademarkSymbol,
      I::InsertEllipsis, I::FileSaveAs, I::ZoomIn, I::ZoomOut, I::InsertPicture, I::SwitchToDraftView,
      I::SwitchToPrintLayoutView, I::SwitchToSimpleView, I::EditPageHeader, I::EditPageFooter,
      I::ClosePageHeaderFooter, I::GoToPageHeader, I::GoToPageFooter, I::ToggleHeaderFooterLinkToPrevious,
      I::GoToPreviousHeaderFooter, I::GoToNextHeaderFooter, I::ToggleDifferentFirstPage,
      I::ToggleDifferentOddAndEvenPages, I::Zoom, I::ZoomPercent, I::SetSectionOneColumn, I::SetSectionTwoColumns,
      I::SetSectionThreeColumns, I::SetSectionColumnsPlaceholder, I::MakeTextUpperCase, I::MakeTextLowerCase,
      I::ToggleTextCase, I::ChangeTextCasePlaceholder, I::ToggleShowHorizontalRuler, I::ToggleShowVerticalRuler,
      I::ChangeSectionLineNumbering, I::SetSectionLineNumberingNone, I::SetSectionLineNumberingContinuous,
      I::SetSectionLineNumberingRestartNewPage, I::SetSectionLineNumberingRestartNewSection, I::OvertypeText,
      I::InsertText,
    }},
};

// Rows whose classes are still to come: they stay out of the table, so asking for
// them gives none.
const std::vector<TzaDiveDizuCommandId> RowsWithoutClass{
      I::CheckSpelling, I::DeleteRepeatedWord, I::IgnoreMisspelling, I::IgnoreAllMisspellings,
      I::AddWordToDictionary, I::ReplaceMisspelling, I::AutoCorrectMisspelling,
};

// The numeric value of the identifier is used directly as an index, so the rows of
// TzaDiveDizuCommandIds have to stand in enumeration order for a failure trace to name the right
// command. There is no range check, so pass only identifiers that have a row.
std::string_view IdName(TzaDiveDizuCommandId AId) { return TzaDiveDizuCommandIds[static_cast<size_t>(AId)].Name; }

// A class of its own under the select-all identifier.
class TReplacementCommand : public TdxSelectAllCommand {
public:
  using TdxSelectAllCommand::TdxSelectAllCommand;
  // Static, so it hides an inherited caption instead of overriding it. The replacement test sees
  // it through GetObjectMenuCaption() on a created command, which tells the two classes apart
  // although they share an identifier.
  static TdxString GetMenuCaption() { return u"Replacement"; }
  // Names this class as the command's own. No identifier is declared here, so the inherited one
  // applies, and that is what makes registering this class land on the row already taken by the
  // built-in command.
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TReplacementCommand>();
  }
};

// GoogleTest builds a new fixture for each test, so a row replaced or removed by one test is back
// in place for the next.
class TCommandTableTest : public ::testing::Test {
protected:
  // Table is declared further down, but all members are constructed before this body runs, so it
  // is ready to be filled.
  TCommandTableTest() { PopulateCommands(Table); }
  // Commands keep a pointer to this control, so it has to outlive them; the tests hold each
  // command in a local or a temporary, which is gone before the fixture is.
  velmo::test::TTestDiveDizuControl Control;
  TdxCommandTable Table;
};

}  // namespace

TEST(CommandTableGroups, AreTheRowsOfEachGroupInOrder) {
  const auto groups = InnerControlCommandGroups();
  // Stops the test on a difference in size, because the loop indexes ExpectedGroups with positions
  // taken from groups.
  ASSERT_EQ(groups.size(), ExpectedGroups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(ExpectedGroups[g].Name);
    EXPECT_EQ(groups[g].Name, ExpectedGroups[g].Name);
    std::vector<TzaDiveDizuCommandId> ids;
    // Each class object is asked for its identifier, so the comparison below catches a wrong
    // order, a missing class and a repeated one alike. Swapping the classes of Delete and
    // BackSpaceKey would fail it even though the set of commands is the same.
    for (const TdxControlCommandClass* commandClass : groups[g].Classes) ids.push_back(commandClass->Id());
    EXPECT_EQ(ids, ExpectedGroups[g].Ids);
  }
}

TEST(CommandTableGroups, WithTheRowsStillToComeMakeTheFullTable) {
  size_t rows = RowsWithoutClass.size();
  for (const TGroupRows& group : ExpectedGroups) rows += group.Ids.size();
  // The groups hold 17 + 33 + 39 + 39 + 30 + 55 = 213 identifiers, and the 7 rows without a class
  // make 220. Moving an identifier from RowsWithoutClass to a group keeps the sum; a wholly new
  // one changes it.
  EXPECT_EQ(rows, 220u);
}

TEST_F(TCommandTableTest, CreatesEveryRowWithTheControl) {
  // Collects identifiers without repeats, since a table keyed by identifier counts a row once
  // however often it is listed.
  std::set<TzaDiveDizuCommandId> distinct;
  for (const TGroupRows& group : ExpectedGroups)
    for (TzaDiveDizuCommandId id : group.Ids) {
      SCOPED_TRACE(IdName(id));
      distinct.insert(id);
      const std::unique_ptr<TdxControlCommand> command = Table.Create(id, &Control);
      // A fatal check, as the next lines dereference the command.
      ASSERT_NE(command, nullptr);
      EXPECT_EQ(command->GetId(), id);
      // The command must be bound to the very control passed to Create, not merely to one like it.
      EXPECT_EQ(command->DiveDizuControl(), &Control);
    }
  // The loop shows that nothing expected is missing; the equal count shows that the table holds no
  // further rows either.
  EXPECT_EQ(Table.Count(), distinct.size());
}

TEST_F(TCommandTableTest, GivesNoneForUnregisteredIdentifiers) {
  std::vector<TzaDiveDizuCommandId> ids = RowsWithoutClass;
  // Three more identifiers that appear in no expected group. They are added to a copy, so the
  // shared list stays as it was for the other tests.
  ids.insert(ids.end(), {I::None, I::NextCharacter, I::FindNext});
  for (TzaDiveDizuCommandId id : ids) {
    SCOPED_TRACE(IdName(id));
    // Lookup and creation are both asked, because an unknown identifier must give a null result
    // from each and not an exception.
    EXPECT_EQ(Table.Find(id), nullptr);
    EXPECT_EQ(Table.Create(id, &Control), nullptr);
  }
}

TEST_F(TCommandTableTest, ReplacesTheClassOfAnIdentifierAlreadyPresent) {
  const size_t count = Table.Count();
  // The identifier is already taken by the built-in class, so this must overwrite that row and not
  // add a second one; the unchanged count checks it.
  Table.Register(TdxControlCommandClass::Of<TReplacementCommand>());
  EXPECT_EQ(Table.Count(), count);
  // Comparing addresses works only because Of<T>() hands out the same object for a type at every
  // call.
  EXPECT_EQ(Table.Find(I::SelectAll), &TdxControlCommandClass::Of<TReplacementCommand>());
  EXPECT_EQ(Table.Create(I::SelectAll, &Control)->GetObjectMenuCaption(), u"Replacement");

  // Registering the built-in class again takes the row back: the latest registration wins, in
  // either direction.
  Table.Register(TdxControlCommandClass::Of<TdxSelectAllCommand>());
  EXPECT_EQ(Table.Find(I::SelectAll), &TdxControlCommandClass::Of<TdxSelectAllCommand>());
}

TEST_F(TCommandTableTest, UnregistersByTheClassIdentifier) {
  // This class was not registered in this table. Removal goes by the identifier it carries, so the
  // built-in select-all row disappears all the same.
  Table.Unregister(TdxControlCommandClass::Of<TReplacementCommand>());
  EXPECT_EQ(Table.Create(I::SelectAll, &Control), nullptr);
  // A neighbouring row is still found, so only the one identifier was removed.
  EXPECT_NE(Table.Find(I::DeselectAll), nullptr);
}
