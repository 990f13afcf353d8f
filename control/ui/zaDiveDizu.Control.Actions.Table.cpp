/*
 * Ties action class names to the commands they run, by way of one fixed table. A caller finds an
 * entry by name and passes it with a control to ResolveCommandClass. That step takes the command
 * class named in the entry if there is one; otherwise it looks the entry's identifier up in the
 * control's own command table, unless the identifier is ambiguous. The action table is constexpr
 * and never changes, so entries can be held by pointer. What can differ from call to call is the
 * control and what its table holds.
 */
#include "control/ui/zaDiveDizu.Control.Actions.h"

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
#include "commands/zaDiveDizu.Commands.Search.h"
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
#include "control/zaDiveDizu.Control.GalleryCommands.h"
#include "control/zaDiveDizu.Control.InnerControl.h"

#include <algorithm>
#include <array>

namespace {

using C = TdxControlCommandClass;
using Id = TzaDiveDizuCommandId;
using V = TzaDiveDizuControlActionValueType;

// Classes whose command is still missing name none: they run the class the control
// registers under their identifier once it exists.
constexpr std::array<TzaDiveDizuControlActionClass, 200> ActionClasses{{
    {"TzaDiveDizuControlToggleShowHorizontalRuler", &C::Of<TdxToggleShowHorizontalRulerCommand>, Id::ToggleShowHorizontalRuler, true, V::None},
    {"TzaDiveDizuControlToggleShowVerticalRuler", &C::Of<TdxToggleShowVerticalRulerCommand>, Id::ToggleShowVerticalRuler, true, V::None},
    {"TzaDiveDizuControlZoomIn", &C::Of<TdxZoomInCommand>, Id::ZoomIn, false, V::None},
    {"TzaDiveDizuControlZoomOut", &C::Of<TdxZoomOutCommand>, Id::ZoomOut, false, V::None},
    {"TzaDiveDizuControlZoomPercent", &C::Of<TdxZoomPercentCommand>, Id::ZoomPercent, false, V::Single},
    {"TzaDiveDizuControlChangePageColor", &C::Of<TdxChangePageColorCommand>, Id::ChangePageColor, false, V::AlphaColor},
    {"TzaDiveDizuControlSwitchToDraftView", &C::Of<TdxSwitchToDraftViewCommand>, Id::SwitchToDraftView, true, V::None},
    {"TzaDiveDizuControlSwitchToSimpleView", &C::Of<TdxSwitchToSimpleViewCommand>, Id::SwitchToSimpleView, true, V::None},
    {"TzaDiveDizuControlSwitchToPrintLayoutView", &C::Of<TdxSwitchToPrintLayoutViewCommand>, Id::SwitchToPrintLayoutView, true, V::None},
    {"TzaDiveDizuControlToggleFontBold", &C::Of<TdxToggleFontBoldCommand>, Id::ToggleFontBold, true, V::None},
    {"TzaDiveDizuControlToggleFontItalic", &C::Of<TdxToggleFontItalicCommand>, Id::ToggleFontItalic, true, V::None},
    {"TzaDiveDizuControlToggleFontUnderline", &C::Of<TdxToggleFontUnderlineCommand>, Id::ToggleFontUnderline, true, V::None},
    {"TzaDiveDizuControlToggleFontDoubleUnderline", &C::Of<TdxToggleFontDoubleUnderlineCommand>, Id::ToggleFontDoubleUnderline, true, V::None},
    {"TzaDiveDizuControlToggleFontStrikeout", &C::Of<TdxToggleFontStrikeoutCommand>, Id::ToggleFontStrikeout, true, V::None},
    {"TzaDiveDizuControlToggleFontDoubleStrikeout", &C::Of<TdxToggleFontDoubleStrikeoutCommand>, Id::ToggleFontDoubleStrikeout, true, V::None},
    {"TzaDiveDizuControlToggleParagraphAlignmentLeft", &C::Of<TdxToggleParagraphAlignmentLeftCommand>, Id::ToggleParagraphAlignmentLeft, true, V::None},
    {"TzaDiveDizuControlToggleParagraphAlignmentCenter", &C::Of<TdxToggleParagraphAlignmentCenterCommand>, Id::ToggleParagraphAlignmentCenter, true, V::None},
    {"TzaDiveDizuControlToggleParagraphAlignmentRight", &C::Of<TdxToggleParagraphAlignmentRightCommand>, Id::ToggleParagraphAlignmentRight, true, V::None},
    {"TzaDiveDizuControlToggleParagraphAlignmentJustify", &C::Of<TdxToggleParagraphAlignmentJustifyCommand>, Id::ToggleParagraphAlignmentJustify, true, V::None},
    {"TzaDiveDizuControlCopySelection", &C::Of<TdxCopySelectionCommand>, Id::CopySelection, false, V::None},
    {"TzaDiveDizuControlPasteSelection", &C::Of<TdxPasteSelectionCommand>, Id::PasteSelection, false, V::None},
    {"TzaDiveDizuControlCutSelection", &C::Of<TdxCutSelectionCommand>, Id::CutSelection, false, V::None},
    {"TzaDiveDizuControlSetSingleParagraphSpacing", &C::Of<TdxSetSingleParagraphSpacingCommand>, Id::SetSingleParagraphSpacing, true, V::None},
    {"TzaDiveDizuControlSetDoubleParagraphSpacing", &C::Of<TdxSetDoubleParagraphSpacingCommand>, Id::SetDoubleParagraphSpacing, true, V::None},
    {"TzaDiveDizuControlSetSesquialteralParagraphSpacing", &C::Of<TdxSetSesquialteralParagraphSpacingCommand>, Id::SetSesquialteralParagraphSpacing, true, V::None},
    {"TzaDiveDizuControlUndo", &C::Of<TdxUndoCommand>, Id::Undo, false, V::None},
    {"TzaDiveDizuControlRedo", &C::Of<TdxRedoCommand>, Id::Redo, false, V::None},
    {"TzaDiveDizuControlIncreaseFontSize", &C::Of<TdxIncreaseFontSizeCommand>, Id::IncreaseFontSize, false, V::None},
    {"TzaDiveDizuControlDecreaseFontSize", &C::Of<TdxDecreaseFontSizeCommand>, Id::DecreaseFontSize, false, V::None},
    {"TzaDiveDizuControlToggleFontSuperscript", &C::Of<TdxToggleFontSuperscriptCommand>, Id::ToggleFontSuperscript, true, V::None},
    {"TzaDiveDizuControlToggleFontSubscript", &C::Of<TdxToggleFontSubscriptCommand>, Id::ToggleFontSubscript, true, V::None},
    {"TzaDiveDizuControlChangeSectionLineNumbering", &C::Of<TdxChangeSectionLineNumberingCommand>, Id::ChangeSectionLineNumbering, false, V::None},
    {"TzaDiveDizuControlSetSectionLineNumberingNone", &C::Of<TdxSetSectionLineNumberingNoneCommand>, Id::SetSectionLineNumberingNone, true, V::None},
    {"TzaDiveDizuControlSetSectionLineNumberingContinuous", &C::Of<TdxSetSectionLineNumberingContinuousCommand>, Id::SetSectionLineNumberingContinuous, true, V::None},
    {"TzaDiveDizuControlSetSectionLineNumberingRestartNewPage", &C::Of<TdxSetSectionLineNumberingRestartNewPageCommand>, Id::SetSectionLineNumberingRestartNewPage, true, V::None},
    {"TzaDiveDizuControlSetSectionLineNumberingRestartNewSection", &C::Of<TdxSetSectionLineNumberingRestartNewSectionCommand>, Id::SetSectionLineNumberingRestartNewSection, true, V::None},
    {"TzaDiveDizuControlSelectAll", &C::Of<TdxSelectAllCommand>, Id::SelectAll, false, V::None},
    {"TzaDiveDizuControlToggleShowWhitespace", &C::Of<TdxToggleShowWhitespaceCommand>, Id::ToggleShowWhitespace, true, V::None},
    {"TzaDiveDizuControlShowFontForm", nullptr, Id::ShowFontForm, false, V::None},
    {"TzaDiveDizuControlShowParagraphForm", nullptr, Id::ShowParagraphForm, false, V::None},
    {"TzaDiveDizuControlDeleteTable", &C::Of<TdxDeleteTableCommand>, Id::DeleteTable, false, V::None},
    {"TzaDiveDizuControlShowSplitTableCellsForm", nullptr, Id::ShowSplitTableCellsForm, false, V::None},
    {"TzaDiveDizuControlShowInsertTableCellsForm", nullptr, Id::ShowInsertTableCellsForm, false, V::None},
    {"TzaDiveDizuControlShowDeleteTableCellsForm", nullptr, Id::ShowDeleteTableCellsForm, false, V::None},
    {"TzaDiveDizuControlShowTablePropertiesForm", nullptr, Id::ShowTablePropertiesForm, false, V::None},
    {"TzaDiveDizuControlShowSymbolForm", nullptr, Id::ShowSymbolForm, false, V::None},
    {"TzaDiveDizuControlShowHyperlinkForm", &C::Of<TdxShowHyperlinkFormCommand>, Id::ShowHyperlinkForm, false, V::None},
    {"TzaDiveDizuControlShowColumnsSetupForm", nullptr, Id::ShowColumnsSetupForm, false, V::None},
    {"TzaDiveDizuControlShowEditStyleForm", nullptr, Id::ShowEditStyleForm, false, V::None},
    {"TzaDiveDizuControlChangeFontName", &C::Of<TdxChangeFontNameCommand>, Id::ChangeFontName, false, V::String},
    {"TzaDiveDizuControlChangeFontSize", &C::Of<TdxChangeFontSizeCommand>, Id::ChangeFontSize, false, V::Single},
    {"TzaDiveDizuControlInsertPicture", &C::Of<TdxInsertPictureCommand>, Id::InsertPicture, false, V::None},
    {"TzaDiveDizuControlSplitTable", &C::Of<TdxSplitTableCommand>, Id::SplitTable, false, V::None},
    {"TzaDiveDizuControlMergeTableCells", &C::Of<TdxMergeTableCellsCommand>, Id::MergeTableCells, false, V::None},
    {"TzaDiveDizuControlInsertTableRowBelow", &C::Of<TdxInsertTableRowBelowCommand>, Id::InsertTableRowBelow, false, V::None},
    {"TzaDiveDizuControlInsertTableRowAbove", &C::Of<TdxInsertTableRowAboveCommand>, Id::InsertTableRowAbove, false, V::None},
    {"TzaDiveDizuControlInsertTableColumnToTheLeft", &C::Of<TdxInsertTableColumnToTheLeftCommand>, Id::InsertTableColumnToTheLeft, false, V::None},
    {"TzaDiveDizuControlInsertTableColumnToTheRight", &C::Of<TdxInsertTableColumnToTheRightCommand>, Id::InsertTableColumnToTheRight, false, V::None},
    {"TzaDiveDizuControlDeleteTableRows", &C::Of<TdxDeleteTableRowsCommand>, Id::DeleteTableRows, false, V::None},
    {"TzaDiveDizuControlDeleteTableColumns", &C::Of<TdxDeleteTableColumnsCommand>, Id::DeleteTableColumns, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsAllBorders", &C::Of<TdxToggleTableCellsAllBordersCommand>, Id::ToggleTableCellsAllBorders, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsOutsideBorder", &C::Of<TdxToggleTableCellsOutsideBorderCommand>, Id::ToggleTableCellsOutsideBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsInsideBorder", &C::Of<TdxToggleTableCellsInsideBorderCommand>, Id::ToggleTableCellsInsideBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsLeftBorder", &C::Of<TdxToggleTableCellsLeftBorderCommand>, Id::ToggleTableCellsLeftBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsRightBorder", &C::Of<TdxToggleTableCellsRightBorderCommand>, Id::ToggleTableCellsRightBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsTopBorder", &C::Of<TdxToggleTableCellsTopBorderCommand>, Id::ToggleTableCellsTopBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsBottomBorder", &C::Of<TdxToggleTableCellsBottomBorderCommand>, Id::ToggleTableCellsBottomBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsInsideHorizontalBorder", &C::Of<TdxToggleTableCellsInsideHorizontalBorderCommand>, Id::ToggleTableCellsInsideHorizontalBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsInsideVerticalBorder", &C::Of<TdxToggleTableCellsInsideVerticalBorderCommand>, Id::ToggleTableCellsInsideVerticalBorder, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsTopLeftAlignment", &C::Of<TdxToggleTableCellsTopLeftAlignmentCommand>, Id::ToggleTableCellsTopLeftAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsTopCenterAlignment", &C::Of<TdxToggleTableCellsTopCenterAlignmentCommand>, Id::ToggleTableCellsTopCenterAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsTopRightAlignment", &C::Of<TdxToggleTableCellsTopRightAlignmentCommand>, Id::ToggleTableCellsTopRightAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsMiddleLeftAlignment", &C::Of<TdxToggleTableCellsMiddleLeftAlignmentCommand>, Id::ToggleTableCellsMiddleLeftAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsMiddleCenterAlignment", &C::Of<TdxToggleTableCellsMiddleCenterAlignmentCommand>, Id::ToggleTableCellsMiddleCenterAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsMiddleRightAlignment", &C::Of<TdxToggleTableCellsMiddleRightAlignmentCommand>, Id::ToggleTableCellsMiddleRightAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsBottomLeftAlignment", &C::Of<TdxToggleTableCellsBottomLeftAlignmentCommand>, Id::ToggleTableCellsBottomLeftAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsBottomCenterAlignment", &C::Of<TdxToggleTableCellsBottomCenterAlignmentCommand>, Id::ToggleTableCellsBottomCenterAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableCellsBottomRightAlignment", &C::Of<TdxToggleTableCellsBottomRightAlignmentCommand>, Id::ToggleTableCellsBottomRightAlignment, false, V::None},
    {"TzaDiveDizuControlToggleTableAutoFitContents", &C::Of<TdxToggleTableAutoFitContentsCommand>, Id::ToggleTableAutoFitContents, false, V::None},
    {"TzaDiveDizuControlToggleTableAutoFitWindow", &C::Of<TdxToggleTableAutoFitWindowCommand>, Id::ToggleTableAutoFitWindow, false, V::None},
    {"TzaDiveDizuControlToggleTableFixedColumnWidth", &C::Of<TdxToggleTableFixedColumnWidthCommand>, Id::ToggleTableFixedColumnWidth, false, V::None},
    {"TzaDiveDizuControlToggleShowTableGridLines", &C::Of<TdxToggleShowTableGridLinesCommand>, Id::ToggleShowTableGridLines, true, V::None},
    {"TzaDiveDizuControlInsertPageBreak", &C::Of<TdxInsertPageBreakCommand>, Id::InsertPageBreak, false, V::None},
    {"TzaDiveDizuControlInsertSectionBreakNextPage", &C::Of<TdxInsertSectionBreakNextPageCommand>, Id::InsertSectionBreakNextPage, false, V::None},
    {"TzaDiveDizuControlInsertSectionBreakOddPage", &C::Of<TdxInsertSectionBreakOddPageCommand>, Id::InsertSectionBreakOddPage, false, V::None},
    {"TzaDiveDizuControlInsertSectionBreakEvenPage", &C::Of<TdxInsertSectionBreakEvenPageCommand>, Id::InsertSectionBreakEvenPage, false, V::None},
    {"TzaDiveDizuControlInsertColumnBreak", &C::Of<TdxInsertColumnBreakCommand>, Id::InsertColumnBreak, false, V::None},
    {"TzaDiveDizuControlToggleTextCase", &C::Of<TdxToggleTextCaseCommand>, Id::ToggleTextCase, false, V::None},
    {"TzaDiveDizuControlSetSectionOneColumn", &C::Of<TdxSetSectionOneColumnCommand>, Id::SetSectionOneColumn, true, V::None},
    {"TzaDiveDizuControlSetSectionTwoColumns", &C::Of<TdxSetSectionTwoColumnsCommand>, Id::SetSectionTwoColumns, true, V::None},
    {"TzaDiveDizuControlSetSectionThreeColumns", &C::Of<TdxSetSectionThreeColumnsCommand>, Id::SetSectionThreeColumns, true, V::None},
    {"TzaDiveDizuControlInsertTextBox", &C::Of<TdxInsertTextBoxCommand>, Id::InsertTextBox, false, V::None},
    {"TzaDiveDizuControlShowFloatingObjectLayoutOptionsForm", nullptr, Id::ShowFloatingObjectLayoutOptionsForm, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectSquareTextWrapType", &C::Of<TdxSetFloatingObjectSquareTextWrapTypeCommand>, Id::SetFloatingObjectSquareTextWrapType, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectBehindTextWrapType", &C::Of<TdxSetFloatingObjectBehindTextWrapTypeCommand>, Id::SetFloatingObjectBehindTextWrapType, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectInFrontOfTextWrapType", &C::Of<TdxSetFloatingObjectInFrontOfTextWrapTypeCommand>, Id::SetFloatingObjectInFrontOfTextWrapType, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectThroughTextWrapType", &C::Of<TdxSetFloatingObjectThroughTextWrapTypeCommand>, Id::SetFloatingObjectThroughTextWrapType, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectTightTextWrapType", &C::Of<TdxSetFloatingObjectTightTextWrapTypeCommand>, Id::SetFloatingObjectTightTextWrapType, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectTopAndBottomTextWrapType", &C::Of<TdxSetFloatingObjectTopAndBottomTextWrapTypeCommand>, Id::SetFloatingObjectTopAndBottomTextWrapType, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectTopLeftAlignment", &C::Of<TdxSetFloatingObjectTopLeftAlignmentCommand>, Id::SetFloatingObjectTopLeftAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectTopCenterAlignment", &C::Of<TdxSetFloatingObjectTopCenterAlignmentCommand>, Id::SetFloatingObjectTopCenterAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectTopRightAlignment", &C::Of<TdxSetFloatingObjectTopRightAlignmentCommand>, Id::SetFloatingObjectTopRightAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectMiddleLeftAlignment", &C::Of<TdxSetFloatingObjectMiddleLeftAlignmentCommand>, Id::SetFloatingObjectMiddleLeftAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectMiddleCenterAlignment", &C::Of<TdxSetFloatingObjectMiddleCenterAlignmentCommand>, Id::SetFloatingObjectMiddleCenterAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectMiddleRightAlignment", &C::Of<TdxSetFloatingObjectMiddleRightAlignmentCommand>, Id::SetFloatingObjectMiddleRightAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectBottomLeftAlignment", &C::Of<TdxSetFloatingObjectBottomLeftAlignmentCommand>, Id::SetFloatingObjectBottomLeftAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectBottomCenterAlignment", &C::Of<TdxSetFloatingObjectBottomCenterAlignmentCommand>, Id::SetFloatingObjectBottomCenterAlignment, false, V::None},
    {"TzaDiveDizuControlSetFloatingObjectBottomRightAlignment", &C::Of<TdxSetFloatingObjectBottomRightAlignmentCommand>, Id::SetFloatingObjectBottomRightAlignment, false, V::None},
    {"TzaDiveDizuControlFloatingObjectBringForward", &C::Of<TdxFloatingObjectBringForwardCommand>, Id::FloatingObjectBringForward, false, V::None},
    {"TzaDiveDizuControlFloatingObjectBringToFront", &C::Of<TdxFloatingObjectBringToFrontCommand>, Id::FloatingObjectBringToFront, false, V::None},
    {"TzaDiveDizuControlFloatingObjectBringInFrontOfText", &C::Of<TdxFloatingObjectBringInFrontOfTextCommand>, Id::FloatingObjectBringInFrontOfText, false, V::None},
    {"TzaDiveDizuControlFloatingObjectSendBackward", &C::Of<TdxFloatingObjectSendBackwardCommand>, Id::FloatingObjectSendBackward, false, V::None},
    {"TzaDiveDizuControlFloatingObjectSendToBack", &C::Of<TdxFloatingObjectSendToBackCommand>, Id::FloatingObjectSendToBack, false, V::None},
    {"TzaDiveDizuControlFloatingObjectSendBehindText", &C::Of<TdxFloatingObjectSendBehindTextCommand>, Id::FloatingObjectSendBehindText, false, V::None},
    {"TzaDiveDizuControlChangeFloatingObjectFillColor", &C::Of<TdxChangeFloatingObjectFillColorCommand>, Id::ChangeFloatingObjectFillColor, false, V::AlphaColor},
    {"TzaDiveDizuControlChangeFloatingObjectOutlineColor", &C::Of<TdxChangeFloatingObjectOutlineColorCommand>, Id::ChangeFloatingObjectOutlineColor, false, V::AlphaColor},
    {"TzaDiveDizuControlEditPageHeader", &C::Of<TdxEditPageHeaderCommand>, Id::EditPageHeader, false, V::None},
    {"TzaDiveDizuControlEditPageFooter", &C::Of<TdxEditPageFooterCommand>, Id::EditPageFooter, false, V::None},
    {"TzaDiveDizuControlClosePageHeaderFooter", &C::Of<TdxClosePageHeaderFooterCommand>, Id::ClosePageHeaderFooter, false, V::None},
    {"TzaDiveDizuControlGoToPageHeader", &C::Of<TdxGoToPageHeaderCommand>, Id::GoToPageHeader, false, V::None},
    {"TzaDiveDizuControlGoToPageFooter", &C::Of<TdxGoToPageFooterCommand>, Id::GoToPageFooter, false, V::None},
    {"TzaDiveDizuControlToggleHeaderFooterLinkToPrevious", &C::Of<TdxToggleHeaderFooterLinkToPreviousCommand>, Id::ToggleHeaderFooterLinkToPrevious, false, V::None},
    {"TzaDiveDizuControlToggleDifferentFirstPage", &C::Of<TdxToggleDifferentFirstPageCommand>, Id::ToggleDifferentFirstPage, false, V::None},
    {"TzaDiveDizuControlToggleDifferentOddAndEvenPages", &C::Of<TdxToggleDifferentOddAndEvenPagesCommand>, Id::ToggleDifferentOddAndEvenPages, false, V::None},
    {"TzaDiveDizuControlShowLineNumberingForm", nullptr, Id::ShowLineNumberingForm, false, V::None},
    {"TzaDiveDizuControlShowAllFieldResults", &C::Of<TdxShowAllFieldResultsCommand>, Id::ShowAllFieldResults, false, V::None},
    {"TzaDiveDizuControlShowAllFieldCodes", &C::Of<TdxShowAllFieldCodesCommand>, Id::ShowAllFieldCodes, false, V::None},
    {"TzaDiveDizuControlToggleFieldCodes", &C::Of<TdxToggleFieldCodesCommand>, Id::ToggleFieldCodes, false, V::None},
    {"TzaDiveDizuControlCreateField", &C::Of<TdxCreateFieldCommand>, Id::CreateField, false, V::None},
    {"TzaDiveDizuControlUpdateField", &C::Of<TdxUpdateFieldCommand>, Id::UpdateField, false, V::None},
    {"TzaDiveDizuControlUpdateFields", &C::Of<TdxUpdateFieldsCommand>, Id::UpdateFields, false, V::None},
    {"TzaDiveDizuControlShowPageSetupForm", nullptr, Id::ShowPageSetupForm, false, V::None},
    {"TzaDiveDizuControlShowPageMarginsSetupForm", nullptr, Id::ShowPageMarginsSetupForm, false, V::None},
    {"TzaDiveDizuControlShowPagePaperSetupForm", nullptr, Id::ShowPagePaperSetupForm, false, V::None},
    {"TzaDiveDizuControlSetPortraitPageOrientation", nullptr, Id::SetPortraitPageOrientation, true, V::None},
    {"TzaDiveDizuControlSetLandscapePageOrientation", nullptr, Id::SetLandscapePageOrientation, true, V::None},
    {"TzaDiveDizuControlOpenHyperlink", &C::Of<TdxOpenHyperlinkCommand>, Id::OpenHyperlink, false, V::None},
    {"TzaDiveDizuControlInsertPageCountField", &C::Of<TdxInsertPageCountFieldCommand>, Id::InsertPageCountField, false, V::None},
    {"TzaDiveDizuControlInsertPageNumberField", &C::Of<TdxInsertPageNumberFieldCommand>, Id::InsertPageNumberField, false, V::None},
    {"TzaDiveDizuControlShowInsertMergeFieldForm", &C::Of<TdxShowInsertMergeFieldFormCommand>, Id::ShowInsertMergeFieldForm, false, V::None},
    {"TzaDiveDizuControlShowBookmarkForm", &C::Of<TdxShowBookmarkFormCommand>, Id::ShowBookmarkForm, false, V::None},
    {"TzaDiveDizuControlToggleViewMergedData", &C::Of<TdxToggleViewMergedDataCommand>, Id::ToggleViewMergedData, false, V::None},
    {"TzaDiveDizuControlShowMergeDatabaseRecordsForm", nullptr, Id::ShowMergeDatabaseRecordsForm, false, V::None},
    {"TzaDiveDizuControlCheckSpelling", nullptr, Id::CheckSpelling, false, V::None},
    {"TzaDiveDizuControlInsertTableOfContents", &C::Of<TdxInsertTableOfContentsCommand>, Id::InsertTableOfContents, false, V::None},
    {"TzaDiveDizuControlUpdateTableOfContents", &C::Of<TdxUpdateTableOfContentsCommand>, Id::UpdateTableOfContents, false, V::None},
    {"TzaDiveDizuControlInsertTableOfFiguresPlaceholder", &C::Of<TdxInsertTableOfFiguresPlaceholderCommand>, Id::InsertTableOfFiguresPlaceholder, false, V::None},
    {"TzaDiveDizuControlInsertTableOfFigures", &C::Of<TdxInsertTableOfFiguresCommand>, Id::InsertTableOfFigures, false, V::None},
    {"TzaDiveDizuControlUpdateTableOfFigures", &C::Of<TdxUpdateTableOfFiguresCommand>, Id::UpdateTableOfFigures, false, V::None},
    {"TzaDiveDizuControlInsertCaptionPlaceholder", &C::Of<TdxInsertCaptionPlaceholderCommand>, Id::InsertCaptionPlaceholder, false, V::None},
    {"TzaDiveDizuControlInsertFigureCaption", &C::Of<TdxInsertFigureCaptionCommand>, Id::InsertFigureCaption, false, V::None},
    {"TzaDiveDizuControlInsertTableOfTables", &C::Of<TdxInsertTableOfTablesCommand>, Id::InsertTableOfTables, false, V::None},
    {"TzaDiveDizuControlInsertTableCaption", &C::Of<TdxInsertTableCaptionCommand>, Id::InsertTableCaption, false, V::None},
    {"TzaDiveDizuControlInsertTableOfEquations", &C::Of<TdxInsertTableOfEquationsCommand>, Id::InsertTableOfEquations, false, V::None},
    {"TzaDiveDizuControlInsertEquationCaption", &C::Of<TdxInsertEquationCaptionCommand>, Id::InsertEquationCaption, false, V::None},
    {"TzaDiveDizuControlProtectDocument", nullptr, Id::ProtectDocument, false, V::None},
    {"TzaDiveDizuControlUnprotectDocument", nullptr, Id::UnprotectDocument, false, V::None},
    {"TzaDiveDizuControlEncryptDocument", nullptr, Id::EncryptDocument, false, V::None},
    {"TzaDiveDizuControlNewDocument", &C::Of<TdxCreateEmptyDocumentCommand>, Id::FileNew, false, V::None},
    {"TzaDiveDizuControlLoadDocument", &C::Of<TdxLoadDocumentCommand>, Id::FileOpen, false, V::None},
    {"TzaDiveDizuControlSaveDocument", &C::Of<TdxSaveDocumentCommand>, Id::FileSave, false, V::None},
    {"TzaDiveDizuControlSaveDocumentAs", &C::Of<TdxSaveDocumentAsCommand>, Id::FileSaveAs, false, V::None},
    {"TzaDiveDizuControlToggleBulletedList", &C::Of<TdxToggleBulletedListCommand>, Id::ToggleBulletedListItem, true, V::None},
    {"TzaDiveDizuControlToggleSimpleNumberingList", &C::Of<TdxToggleSimpleNumberingListCommand>, Id::ToggleNumberingListItem, true, V::None},
    {"TzaDiveDizuControlToggleMultiLevelList", &C::Of<TdxToggleMultiLevelListCommand>, Id::ToggleMultilevelListItem, true, V::None},
    {"TzaDiveDizuControlIncrementIndent", &C::Of<TdxIncrementIndentCommand>, Id::IncreaseIndent, false, V::None},
    {"TzaDiveDizuControlDecrementIndent", &C::Of<TdxDecrementIndentCommand>, Id::DecreaseIndent, false, V::None},
    {"TzaDiveDizuControlShowNumberingForm", nullptr, Id::ShowNumberingListForm, false, V::None},
    {"TzaDiveDizuControlShowInsertTableForm", &C::Of<TdxInsertTableCommand>, Id::InsertTable, false, V::None},
    {"TzaDiveDizuControlShowTableStyleForm", nullptr, Id::ShowEditStyleForm, false, V::None},
    {"TzaDiveDizuControlChangeFontColor", &C::Of<TdxChangeFontColorCommand>, Id::ChangeFontForeColor, false, V::AlphaColor},
    {"TzaDiveDizuControlTextHighlight", &C::Of<TdxChangeFontBackColorCommand>, Id::ChangeFontBackColor, false, V::AlphaColor},
    {"TzaDiveDizuControlSearchFind", nullptr, Id::Find, false, V::None},
    {"TzaDiveDizuControlSearchReplace", nullptr, Id::Replace, false, V::None},
    {"TzaDiveDizuControlSearchFindNext", &C::Of<TdxFindAndSelectForwardCommand>, Id::FindForward, false, V::None},
    {"TzaDiveDizuControlResetTableCellsBorders", &C::Of<TdxResetTableCellsBordersCommand>, Id::ResetTableCellsAllBorders, false, V::None},
    {"TzaDiveDizuControlTextUpperCase", &C::Of<TdxMakeTextUpperCaseCommand>, Id::MakeTextUpperCase, false, V::None},
    {"TzaDiveDizuControlTextLowerCase", &C::Of<TdxMakeTextLowerCaseCommand>, Id::MakeTextLowerCase, false, V::None},
    {"TzaDiveDizuControlInsertFloatingObjectPicture", &C::Of<TdxInsertFloatingObjectPictureCommand>, Id::InsertFloatingPicture, false, V::None},
    {"TzaDiveDizuControlChangeFloatingObjectOutlineWidth", &C::Of<TdxChangeFloatingObjectOutlineWidthCommand>, Id::ChangeFloatingObjectOutlineWeight, false, V::Integer},
    {"TzaDiveDizuControlGoToPreviousPageHeaderFooter", &C::Of<TdxGoToPreviousPageHeaderFooterCommand>, Id::GoToPreviousHeaderFooter, false, V::None},
    {"TzaDiveDizuControlGoToNextPageHeaderFooter", &C::Of<TdxGoToNextPageHeaderFooterCommand>, Id::GoToNextHeaderFooter, false, V::None},
    {"TzaDiveDizuControlRemoveHyperlinkField", &C::Of<TdxRemoveHyperlinkFieldCommand>, Id::RemoveHyperlink, false, V::None},
    {"TzaDiveDizuControlAddParagraphsToTableOfContentsPlaceholder", &C::Of<TdxAddParagraphsToTableOfContentsCommand>, Id::AddParagraphsToTableOfContents, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphBodyTextLevel", &C::Of<TdxSetParagraphBodyTextLevelCommand>, Id::SetParagraphBodyTextLevel, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading1Level", &C::Of<TdxSetParagraphHeading1LevelCommand>, Id::SetParagraphHeading1Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading2Level", &C::Of<TdxSetParagraphHeading2LevelCommand>, Id::SetParagraphHeading2Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading3Level", &C::Of<TdxSetParagraphHeading3LevelCommand>, Id::SetParagraphHeading3Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading4Level", &C::Of<TdxSetParagraphHeading4LevelCommand>, Id::SetParagraphHeading4Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading5Level", &C::Of<TdxSetParagraphHeading5LevelCommand>, Id::SetParagraphHeading5Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading6Level", &C::Of<TdxSetParagraphHeading6LevelCommand>, Id::SetParagraphHeading6Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading7Level", &C::Of<TdxSetParagraphHeading7LevelCommand>, Id::SetParagraphHeading7Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading8Level", &C::Of<TdxSetParagraphHeading8LevelCommand>, Id::SetParagraphHeading8Level, false, V::None},
    {"TzaDiveDizuControlTableOfContentsSetParagraphHeading9Level", &C::Of<TdxSetParagraphHeading9LevelCommand>, Id::SetParagraphHeading9Level, false, V::None},
    {"TzaDiveDizuControlShowTableOfContentsForm", nullptr, Id::ShowTOCForm, false, V::None},
    {"TzaDiveDizuControlShowRangeEditingPermissions", nullptr, Id::ShowRangeEditingPermissionsForm, false, V::None},
    {"TzaDiveDizuControlPaperSizeGallery", &C::Of<TdxProcessPaperSizeGalleryCommand>, Id::None, false, V::None},
    {"TzaDiveDizuControlPageMarginsGallery", &C::Of<TdxProcessPageMarginsGalleryCommand>, Id::None, false, V::None},
    {"TzaDiveDizuControlQuickStylesGallery", &C::Of<TdxQuickStylesGalleryCommand>, Id::None, false, V::None},
    {"TzaDiveDizuControlTableStylesGallery", &C::Of<TdxTableStylesGalleryCommand>, Id::None, false, V::None},
}};

// An identifier two classes report (or None) cannot pick a class from the control's table.
bool IsSharedIdentifier(TzaDiveDizuCommandId AId) {
  // None is refused before any counting. Four entries carry it, the galleries for paper size, page
  // margins, quick styles and table styles, but each of them names its command class, so
  // ResolveCommandClass returns before it gets here. The test matters for an entry with None and
  // no class: if it were the only None in the table, the count below would be 1 and None would be
  // looked up in the control's table like a real identifier.
  if (AId == Id::None) return true;
  // The count includes the entry being resolved, so an identifier taken from the table scores at
  // least 1 and it takes a second entry to make it shared. ShowEditStyleForm is such a case: the
  // edit style and the table style actions both report it, the count is 2 and the answer is true.
  // ShowFontForm has one entry and gives false. Entries that name a command class count as well,
  // so adding a second entry under the identifier of one without a class stops that older entry
  // from resolving.
  return std::count_if(ActionClasses.begin(), ActionClasses.end(),
                       [AId](const TzaDiveDizuControlActionClass& AClass) { return AClass.Id == AId; }) > 1;
}

}  // namespace

// Nothing is copied: the span looks straight at the table, which has static storage, so the span
// and pointers to its entries stay valid for the whole run. The entries come in the order they are
// written, so look one up by name rather than by a remembered index. The array's size is part of
// its type. A new entry needs the number raised with it, or the compiler rejects the extra
// initializer; a number set too high would add value-initialized entries at the end, and this span
// would show them too.
std::span<const TzaDiveDizuControlActionClass> ControlActionClasses() { return ActionClasses; }

// The name is a key of its own and cannot be derived from the identifier in every case:
// "TzaDiveDizuControlZoomIn" carries ZoomIn, but "TzaDiveDizuControlNewDocument" carries FileNew
// and "TzaDiveDizuControlTextHighlight" carries ChangeFontBackColor. The entry returned belongs to
// the table, so the caller must not delete it. Null means that no entry has this name, and it has
// to be tested before the result is dereferenced for ResolveCommandClass, which takes a reference.
const TzaDiveDizuControlActionClass* FindControlActionClass(std::string_view AName) {
  // A linear search that stops at the first match, so a second entry with the same name would
  // never be found. Whole names are compared, with case: "TzaDiveDizuControlUndo" matches, while
  // "Undo" and "tzadivedizucontrolundo" do not. The table isn't sorted by name, as ZoomPercent
  // followed by ChangePageColor shows, so a binary search would miss entries.
  const auto found = std::find_if(ActionClasses.begin(), ActionClasses.end(),
                                  [AName](const TzaDiveDizuControlActionClass& AClass) { return AClass.Name == AName; });
  // Turns the end iterator into null, so that callers need not know the container. The &* makes a
  // plain pointer out of the iterator, which for std::array need not be a pointer type. It points
  // at the table's own element, so two searches for one name give the same address.
  return found == ActionClasses.end() ? nullptr : &*found;
}

// Tries the entry's own class first, then the control's table, and gives null where neither
// applies. With this table, TzaDiveDizuControlUndo yields the class of TdxUndoCommand with or
// without a control. TzaDiveDizuControlShowFontForm yields what the control's table finds under
// ShowFontForm, and null without a control. TzaDiveDizuControlShowTableStyleForm yields null even
// with a control, because its identifier is shared. Callers must therefore test the result, and an
// answer that came from one control's table should not be reused for another control.
const TdxControlCommandClass* ResolveCommandClass(const TzaDiveDizuControlActionClass& AClass,
                                                  const TdxCustomDiveDizuControl* AControl) {
  // CommandClass is a function pointer: it is tested, then called, and the & takes the address of
  // the class the call returns. This step stands before the control test so that an entry naming
  // its class resolves without a control, and before the identifier test so that the four
  // galleries, whose identifier is None, resolve at all. It also means that a class named in the
  // entry wins over one the control has under the same identifier.
  if (AClass.CommandClass) return &AClass.CommandClass();
  // The control is tested because the lookup below dereferences it, and it is tested first so that
  // the count over the whole table is skipped when there is no control. The second test stops a
  // shared identifier from choosing: under ShowEditStyleForm the control's table would give the
  // edit style and the table style actions the same class, though they are separate actions. Null
  // leaves both without a command until their entries name classes of their own.
  if (!AControl || IsSharedIdentifier(AClass.Id)) return nullptr;
  // Reached only by an entry without a class, with a control at hand and an identifier that is
  // neither None nor repeated in the action table. The result of Find is passed on unchanged,
  // including whatever it gives for an identifier the control does not know. Nothing is cached, so
  // each call sees the control's table as it is at that moment. Once an entry's nullptr is
  // replaced by a class, the first step answers for it and this lookup no longer runs.
  return AControl->InnerControl()->GetCommandTable().Find(AClass.Id);
}
