/*
 * Maps a command identifier to the descriptor of the class that carries it out, and fills that map
 * with the inner control's own commands. The classes sit in fixed arrays, one per group;
 * InnerControlCommandGroups gathers the arrays as spans, and PopulateCommands walks the groups in
 * order and registers each class. After that, Create looks an identifier up through Find and has
 * the descriptor build a command for the given control. The table holds plain pointers to
 * descriptors it does not own, and of two classes that report the same identifier the one
 * registered last stays.
 */
#include "control/zaDiveDizu.Control.InnerControl.CommandTable.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.Bookmarks.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.h"
#include "commands/zaDiveDizu.Commands.Clipboard.Html.h"
#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Fields.h"
#include "commands/zaDiveDizu.Commands.File.h"
#include "commands/zaDiveDizu.Commands.FloatingObject.h"
#include "commands/zaDiveDizu.Commands.HeaderFooter.h"
#include "commands/zaDiveDizu.Commands.Hyperlink.h"
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "commands/zaDiveDizu.Commands.Insert.Picture.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "commands/zaDiveDizu.Commands.Insert.h"
#include "commands/zaDiveDizu.Commands.Keyboard.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"
#include "commands/zaDiveDizu.Commands.Numbering.h"
#include "commands/zaDiveDizu.Commands.Section.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.Selection.VerticalCaretPosition.h"
#include "commands/zaDiveDizu.Commands.Selection.h"
#include "commands/zaDiveDizu.Commands.TableOfContents.h"
#include "commands/zaDiveDizu.Commands.Tables.Cells.h"
#include "commands/zaDiveDizu.Commands.Tables.Delete.h"
#include "commands/zaDiveDizu.Commands.Tables.Insert.h"
#include "commands/zaDiveDizu.Commands.Tables.Registration.h"
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "commands/zaDiveDizu.Commands.View.h"
#include "commands/zaDiveDizu.Commands.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

#include <array>

// The key is taken from the class itself, so a caller cannot file a class under some other
// identifier. The address is stored, not a copy: the descriptor must outlive its entry, and a
// temporary passed here would leave a dangling pointer behind.
void TdxCommandTable::Register(const TdxControlCommandClass& ACommandClass) {
  // insert_or_assign overwrites an existing entry where insert would keep the old one; the rule
  // that a later group wins rests on this. A second class for an identifier swaps the pointer and
  // adds nothing, so a table with 10 entries still counts 10.
  FClasses.insert_or_assign(ACommandClass.Id(), &ACommandClass);
}

// Only the identifier is compared, not the class. If a second class has replaced a first one under
// the same identifier, unregistering the first removes the second's entry, and the replaced class
// does not come back by itself. An identifier without an entry leaves the table as it was.
void TdxCommandTable::Unregister(const TdxControlCommandClass& ACommandClass) { FClasses.erase(ACommandClass.Id()); }

const TdxControlCommandClass* TdxCommandTable::Find(TzaDiveDizuCommandId ACommandId) const {
  // A miss leaves the map untouched; operator[] would add a null entry for the identifier and
  // could not be used in a const method.
  const auto found = FClasses.find(ACommandId);
  return found == FClasses.end() ? nullptr : found->second;
}

// The table keeps no command instances: a found descriptor is asked for a command on every call,
// and the caller owns the result. Callers must test it, since an identifier without an entry gives
// null and throws nothing.
std::unique_ptr<TdxControlCommand> TdxCommandTable::Create(TzaDiveDizuCommandId ACommandId,
                                                           IzaDiveDizuControl* AControl) const {
  const TdxControlCommandClass* commandClass = Find(ACommandId);
  return commandClass ? commandClass->Create(AControl) : nullptr;
}

namespace {

using C = TdxControlCommandClass;

// The spelling commands join the general group once their classes exist.
const std::array<const TdxControlCommandClass*, 17> SelectionClasses{
    &C::Of<TdxStartOfDocumentCommand>(),
    &C::Of<TdxEndOfDocumentCommand>(),
    &C::Of<TdxExtendStartOfDocumentCommand>(),
    &C::Of<TdxExtendEndOfDocumentCommand>(),
    &C::Of<TdxSelectAllCommand>(),
    &C::Of<TdxDeselectAllCommand>(),
    &C::Of<TdxCopySelectionCommand>(),
    &C::Of<TdxPasteSelectionCommand>(),
    &C::Of<TdxCutSelectionCommand>(),
    &C::Of<TdxSelectTableColumnsCommand>(),
    &C::Of<TdxSelectTableCellCommand>(),
    &C::Of<TdxSelectTableRowCommand>(),
    &C::Of<TdxDeleteCommand>(),
    &C::Of<TdxBackSpaceKeyCommand>(),
    &C::Of<TdxDeleteWordCommand>(),
    &C::Of<TdxDeleteWordBackCommand>(),
    &C::Of<TdxSelectUpperLevelObjectCommand>(),
};

// The declared size has to follow the list. With more than 33 entries the array does not compile,
// but with fewer the remaining slots are silently filled with null pointers, which
// PopulateCommands would dereference. When a line is added or removed here, change the number with
// it; the same holds for the other arrays.
const std::array<const TdxControlCommandClass*, 33> FormattingClasses{
    &C::Of<TdxToggleFontItalicCommand>(),
    &C::Of<TdxToggleFontUnderlineCommand>(),
    &C::Of<TdxToggleFontDoubleUnderlineCommand>(),
    &C::Of<TdxToggleFontStrikeoutCommand>(),
    &C::Of<TdxToggleFontDoubleStrikeoutCommand>(),
    &C::Of<TdxIncreaseFontSizeCommand>(),
    &C::Of<TdxDecreaseFontSizeCommand>(),
    &C::Of<TdxIncrementFontSizeCommand>(),
    &C::Of<TdxDecrementFontSizeCommand>(),
    &C::Of<TdxToggleFontSuperscriptCommand>(),
    &C::Of<TdxToggleFontSubscriptCommand>(),
    &C::Of<TdxToggleParagraphAlignmentLeftCommand>(),
    &C::Of<TdxToggleParagraphAlignmentCenterCommand>(),
    &C::Of<TdxToggleParagraphAlignmentRightCommand>(),
    &C::Of<TdxToggleParagraphAlignmentJustifyCommand>(),
    &C::Of<TdxSetSingleParagraphSpacingCommand>(),
    &C::Of<TdxSetDoubleParagraphSpacingCommand>(),
    &C::Of<TdxSetSesquialteralParagraphSpacingCommand>(),
    &C::Of<TdxIncrementNumerationFromParagraphCommand>(),
    &C::Of<TdxDecrementNumerationFromParagraphCommand>(),
    &C::Of<TdxIncrementIndentCommand>(),
    &C::Of<TdxDecrementIndentCommand>(),
    &C::Of<TdxToggleSimpleNumberingListCommand>(),
    &C::Of<TdxToggleMultiLevelListCommand>(),
    &C::Of<TdxToggleBulletedListCommand>(),
    &C::Of<TdxChangeFontColorCommand>(),
    &C::Of<TdxChangeFontBackColorCommand>(),
    &C::Of<TdxChangeFontNameCommand>(),
    &C::Of<TdxChangeFontSizeCommand>(),
    &C::Of<TdxIncrementParagraphOutlineLevelCommand>(),
    &C::Of<TdxDecrementParagraphOutlineLevelCommand>(),
    &C::Of<TdxSetParagraphBodyTextLevelCommand>(),
    &C::Of<TdxChangePageColorCommand>(),
};

// The entries are addresses of descriptors, so listing a class constructs no command. Some actions
// appear twice, such as TdxDeleteTableRowsMenuCommand next to TdxDeleteTableRowsCommand. Both stay
// reachable only while their classes report different identifiers; with equal ones, the entry
// further down the list would replace the one above it.
const std::array<const TdxControlCommandClass*, 39> TablesClasses{
    &C::Of<TdxInsertTableCommand>(),
    &C::Of<TdxInsertTableRowBelowCommand>(),
    &C::Of<TdxInsertTableRowAboveCommand>(),
    &C::Of<TdxDeleteTableRowsMenuCommand>(),
    &C::Of<TdxMergeTableElementMenuCommand>(),
    &C::Of<TdxMergeTableCellsCommand>(),
    &C::Of<TdxSplitTableCommand>(),
    &C::Of<TdxToggleTableCellsAllBordersCommand>(),
    &C::Of<TdxResetTableCellsBordersCommand>(),
    &C::Of<TdxToggleTableCellsOutsideBorderCommand>(),
    &C::Of<TdxToggleTableCellsInsideBorderCommand>(),
    &C::Of<TdxToggleTableCellsLeftBorderCommand>(),
    &C::Of<TdxToggleTableCellsRightBorderCommand>(),
    &C::Of<TdxToggleTableCellsTopBorderCommand>(),
    &C::Of<TdxToggleTableCellsBottomBorderCommand>(),
    &C::Of<TdxToggleTableCellsInsideHorizontalBorderCommand>(),
    &C::Of<TdxToggleTableCellsInsideVerticalBorderCommand>(),
    &C::Of<TdxInsertTableColumnToTheLeftCommand>(),
    &C::Of<TdxInsertTableColumnToTheRightCommand>(),
    &C::Of<TdxDeleteTableCommand>(),
    &C::Of<TdxDeleteTableColumnsCommand>(),
    &C::Of<TdxDeleteTableRowsCommand>(),
    &C::Of<TdxChangeTableCellsContentAlignmentPlaceholderCommand>(),
    &C::Of<TdxToggleTableCellsTopLeftAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsTopCenterAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsTopRightAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsMiddleLeftAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsMiddleCenterAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsMiddleRightAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsBottomLeftAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsBottomCenterAlignmentCommand>(),
    &C::Of<TdxToggleTableCellsBottomRightAlignmentCommand>(),
    &C::Of<TdxDeleteTableColumnsMenuCommand>(),
    &C::Of<TdxToggleShowTableGridLinesCommand>(),
    &C::Of<TdxToggleTableAutoFitPlaceholderMenuCommand>(),
    &C::Of<TdxToggleTableAutoFitPlaceholderCommand>(),
    &C::Of<TdxToggleTableAutoFitContentsCommand>(),
    &C::Of<TdxToggleTableAutoFitWindowCommand>(),
    &C::Of<TdxToggleTableFixedColumnWidthCommand>(),
};

// The nine heading levels need nine classes because the table's Create passes a command nothing
// but the control: there is no argument that could carry the level, so the identifier has to
// select it through the class. The same goes for the captions and the tables of equations, figures
// and tables.
const std::array<const TdxControlCommandClass*, 39> FieldsClasses{
    &C::Of<TdxShowBookmarkFormCommand>(),
    &C::Of<TdxCreateBookmarkContextMenuItemCommand>(),
    &C::Of<TdxShowHyperlinkFormCommand>(),
    &C::Of<TdxCreateHyperlinkContextMenuItemCommand>(),
    &C::Of<TdxEditHyperlinkCommand>(),
    &C::Of<TdxCreateFieldCommand>(),
    &C::Of<TdxUpdateFieldCommand>(),
    &C::Of<TdxToggleFieldCodesCommand>(),
    &C::Of<TdxShowInsertMergeFieldFormCommand>(),
    &C::Of<TdxToggleViewMergedDataCommand>(),
    &C::Of<TdxShowAllFieldCodesCommand>(),
    &C::Of<TdxShowAllFieldResultsCommand>(),
    &C::Of<TdxInsertPageNumberFieldCommand>(),
    &C::Of<TdxInsertPageCountFieldCommand>(),
    &C::Of<TdxInsertMergeFieldCommand>(),
    &C::Of<TdxSetParagraphHeading1LevelCommand>(),
    &C::Of<TdxSetParagraphHeading2LevelCommand>(),
    &C::Of<TdxSetParagraphHeading3LevelCommand>(),
    &C::Of<TdxSetParagraphHeading4LevelCommand>(),
    &C::Of<TdxSetParagraphHeading5LevelCommand>(),
    &C::Of<TdxSetParagraphHeading6LevelCommand>(),
    &C::Of<TdxSetParagraphHeading7LevelCommand>(),
    &C::Of<TdxSetParagraphHeading8LevelCommand>(),
    &C::Of<TdxSetParagraphHeading9LevelCommand>(),
    &C::Of<TdxAddParagraphsToTableOfContentsCommand>(),
    &C::Of<TdxInsertTableOfContentsCommand>(),
    &C::Of<TdxInsertTableOfEquationsCommand>(),
    &C::Of<TdxInsertTableOfFiguresCommand>(),
    &C::Of<TdxInsertTableOfTablesCommand>(),
    &C::Of<TdxInsertTableOfFiguresPlaceholderCommand>(),
    &C::Of<TdxInsertEquationCaptionCommand>(),
    &C::Of<TdxInsertFigureCaptionCommand>(),
    &C::Of<TdxInsertTableCaptionCommand>(),
    &C::Of<TdxInsertCaptionPlaceholderCommand>(),
    &C::Of<TdxUpdateTableOfContentsCommand>(),
    &C::Of<TdxUpdateTableOfFiguresCommand>(),
    &C::Of<TdxUpdateFieldsCommand>(),
    &C::Of<TdxOpenHyperlinkCommand>(),
    &C::Of<TdxRemoveHyperlinkFieldCommand>(),
};


// This group is registered after all the others, so a class placed here takes over any identifier
// that an earlier group also carries. Before moving a class in or out, check that its identifier
// is not shared, because the move may change which class the control creates for it. Within the
// list the order matters only in that same case, as the map sorts its entries by identifier
// anyway.
const std::array<const TdxControlCommandClass*, 55> GeneralClasses{
    &C::Of<TdxToggleShowWhitespaceCommand>(),
    &C::Of<TdxRedoCommand>(),
    &C::Of<TdxClearUndoCommand>(),
    &C::Of<TdxInsertParagraphCommand>(),
    &C::Of<TdxInsertLineBreakCommand>(),
    &C::Of<TdxInsertPageBreakCommand>(),
    &C::Of<TdxInsertBreakCommand>(),
    &C::Of<TdxInsertSectionBreakNextPageCommand>(),
    &C::Of<TdxInsertSectionBreakOddPageCommand>(),
    &C::Of<TdxInsertSectionBreakEvenPageCommand>(),
    &C::Of<TdxInsertSectionBreakContinuousCommand>(),
    &C::Of<TdxInsertNonBreakingSpaceCommand>(),
    &C::Of<TdxInsertColumnBreakCommand>(),
    &C::Of<TdxInsertEnDashCommand>(),
    &C::Of<TdxInsertEmDashCommand>(),
    &C::Of<TdxInsertCopyrightSymbolCommand>(),
    &C::Of<TdxInsertRegisteredTrademarkSymbolCommand>(),
    &C::Of<TdxInsertTrademarkSymbolCommand>(),
    &C::Of<TdxInsertEllipsisCommand>(),
    &C::Of<TdxSaveDocumentAsCommand>(),
    &C::Of<TdxZoomInCommand>(),
    &C::Of<TdxZoomOutCommand>(),
    &C::Of<TdxInsertPictureCommand>(),
    &C::Of<TdxSwitchToDraftViewCommand>(),
    &C::Of<TdxSwitchToPrintLayoutViewCommand>(),
    &C::Of<TdxSwitchToSimpleViewCommand>(),
    &C::Of<TdxEditPageHeaderCommand>(),
    &C::Of<TdxEditPageFooterCommand>(),
    &C::Of<TdxClosePageHeaderFooterCommand>(),
    &C::Of<TdxGoToPageHeaderCommand>(),
    &C::Of<TdxGoToPageFooterCommand>(),
    &C::Of<TdxToggleHeaderFooterLinkToPreviousCommand>(),
    &C::Of<TdxGoToPreviousPageHeaderFooterCommand>(),
    &C::Of<TdxGoToNextPageHeaderFooterCommand>(),
    &C::Of<TdxToggleDifferentFirstPageCommand>(),
    &C::Of<TdxToggleDifferentOddAndEvenPagesCommand>(),
    &C::Of<TdxZoomCommand>(),
    &C::Of<TdxZoomPercentCommand>(),
    &C::Of<TdxSetSectionOneColumnCommand>(),
    &C::Of<TdxSetSectionTwoColumnsCommand>(),
    &C::Of<TdxSetSectionThreeColumnsCommand>(),
    &C::Of<TdxSetSectionColumnsPlaceholderCommand>(),
    &C::Of<TdxMakeTextUpperCaseCommand>(),
    &C::Of<TdxMakeTextLowerCaseCommand>(),
    &C::Of<TdxToggleTextCaseCommand>(),
    &C::Of<TdxChangeTextCasePlaceholderCommand>(),
    &C::Of<TdxToggleShowHorizontalRulerCommand>(),
    &C::Of<TdxToggleShowVerticalRulerCommand>(),
    &C::Of<TdxChangeSectionLineNumberingCommand>(),
    &C::Of<TdxSetSectionLineNumberingNoneCommand>(),
    &C::Of<TdxSetSectionLineNumberingContinuousCommand>(),
    &C::Of<TdxSetSectionLineNumberingRestartNewPageCommand>(),
    &C::Of<TdxSetSectionLineNumberingRestartNewSectionCommand>(),
    &C::Of<TdxOvertypeTextCommand>(),
    &C::Of<TdxInsertTextCommand>(),
};

}  // namespace

// The result is a view of a function-local static, so it stays valid after the return and repeated
// calls see the same groups. Each group in turn only refers to its array and copies nothing, which
// works because the arrays live as long as the program. Spans also let arrays of different
// lengths, 17 classes beside 55, share one element type.
std::span<const TdxCommandGroup> InnerControlCommandGroups() {
  // Built on the first call, not while this file's globals are being initialised, so
  // FloatingObjectCommandClasses, which is defined elsewhere, is not called before it is needed.
  // The order of the six rows is the registration order and decides which class wins a shared
  // identifier: one carried by both Tables and Fields ends up with the Fields class.
  static const std::array<TdxCommandGroup, 6> Result{{{"Selection", SelectionClasses},
                                                      {"Formatting", FormattingClasses},
                                                      {"Tables", TablesClasses},
                                                      {"Fields", FieldsClasses},
                                                      {"Floating objects", FloatingObjectCommandClasses()},
                                                      {"General", GeneralClasses}}};
  return Result;
}

// The table is not cleared first. Entries for identifiers outside the groups survive, while a
// class registered earlier for an identifier the groups carry is overwritten. A replacement for
// one of these commands must therefore be registered after this call. Calling it twice gives the
// same entries as calling it once.
void PopulateCommands(TdxCommandTable& ATable) {
  // Every pointer is dereferenced without a test, so a group must not contain null. An empty group
  // is harmless and registers nothing.
  for (const TdxCommandGroup& group : InnerControlCommandGroups())
    for (const TdxControlCommandClass* commandClass : group.Classes) ATable.Register(*commandClass);
}
