#pragma once

// Every other command's caption and description, then the galleries' and dialogs' captions, in registration order.
#define ZADIVEDIZU_COMMAND_STRS(X) \
  X(szaDiveDizuCommandAddWordToDictionaryMenuCaption, u"Add to Dictionary") \
  X(szaDiveDizuCommandAddWordToDictionaryDescription, u"Add to Dictionary") \
  X(szaDiveDizuCommandAutoCorrectPlaceholderMenuCaption, u"AutoCorrect") \
  X(szaDiveDizuCommandAutoCorrectPlaceholderDescription, u"AutoCorrect") \
  X(szaDiveDizuCommandBackSpaceKeyMenuCaption, u"BackSpaceKey") \
  X(szaDiveDizuCommandBackSpaceKeyDescription, u"BackSpaceKey") \
  X(szaDiveDizuCommandBookmarkMenuCaption, u"Bookmark...") \
  X(szaDiveDizuCommandBookmarkDescription, u"Bookmark...") \
  X(szaDiveDizuCommandChangeColumnSizeMenuCaption, u"ChangeColumnSize") \
  X(szaDiveDizuCommandChangeColumnSizeDescription, u"ChangeColumnSizeDescription") \
  X(szaDiveDizuCommandChangeFontColorMenuCaption, u"Font Color") \
  X(szaDiveDizuCommandChangeFontColorDescription, u"Change the font color.") \
  X(szaDiveDizuCommandChangeFontNameMenuCaption, u"Font") \
  X(szaDiveDizuCommandChangeFontNameDescription, u"Change the font face.") \
  X(szaDiveDizuCommandChangeFontSizeMenuCaption, u"Font Size") \
  X(szaDiveDizuCommandChangeFontSizeDescription, u"Change the font size.") \
  X(szaDiveDizuCommandChangeIndentMenuCaption, u"ChangeIndent") \
  X(szaDiveDizuCommandChangeIndentDescription, u"ChangeIndentDescription") \
  X(szaDiveDizuCommandChangeMistakenWordMenuCaption, u"(no spelling suggestions)") \
  X(szaDiveDizuCommandChangeMistakenWordDescription, u"(no spelling suggestions)") \
  X(szaDiveDizuCommandChangeSectionPagePaperKindMenuCaption, u"Size") \
  X(szaDiveDizuCommandChangeSectionPagePaperKindDescription, u"Choose a paper size for the current section.") \
  X(szaDiveDizuCommandClearFormattingMenuCaption, u"Clear Formatting") \
  X(szaDiveDizuCommandClearUndoMenuCaption, u"ClearUndo") \
  X(szaDiveDizuCommandClearUndoDescription, u"Clear Undo Buffer") \
  X(szaDiveDizuCommandClosePageHeaderFooterMenuCaption, u"Close Header and Footer") \
  X(szaDiveDizuCommandClosePageHeaderFooterDescription, u"Close the Header and Footer Tools.\r\n\r\nYou can also double click the document area to return to editing it.") \
  X(szaDiveDizuCommandCopySelectionMenuCaption, u"&Copy") \
  X(szaDiveDizuCommandCopySelectionDescription, u"Copy the selection and put it on the Clipboard.") \
  X(szaDiveDizuCommandCreateBookmarkMenuCaption, u"Create Bookmark") \
  X(szaDiveDizuCommandCreateBookmarkDescription, u"Create Bookmark") \
  X(szaDiveDizuCommandCreateFieldMenuCaption, u"Create Field") \
  X(szaDiveDizuCommandCreateFieldDescription, u"Create Field") \
  X(szaDiveDizuCommandCreateHyperlinkMenuCaption, u"CreateHyperlink") \
  X(szaDiveDizuCommandCreateHyperlinkDescription, u"CreateHyperlinkDescription") \
  X(szaDiveDizuCommandCutSelectionMenuCaption, u"Cu&t") \
  X(szaDiveDizuCommandCutSelectionDescription, u"Cut the selection from the document and put it on the Clipboard.") \
  X(szaDiveDizuCommandDecreaseFontSizeMenuCaption, u"Shrink Font") \
  X(szaDiveDizuCommandDecreaseFontSizeDescription, u"Decrease the font size.") \
  X(szaDiveDizuCommandDecrementFontSizeMenuCaption, u"Decrement Font Size") \
  X(szaDiveDizuCommandDecrementFontSizeDescription, u"Decrease the font size by half a point.") \
  X(szaDiveDizuCommandDecrementIndentMenuCaption, u"Decrease Indent") \
  X(szaDiveDizuCommandDecrementIndentDescription, u"Decrease the indent level of the paragraph.") \
  X(szaDiveDizuCommandDeleteBackCoreMenuCaption, u"DeleteBackCore") \
  X(szaDiveDizuCommandDeleteBackCoreDescription, u"DeleteBackCore") \
  X(szaDiveDizuCommandDeleteBackMenuCaption, u"DeleteBack") \
  X(szaDiveDizuCommandDeleteBackDescription, u"DeleteBack") \
  X(szaDiveDizuCommandDeleteBookmarkMenuCaption, u"Delete Bookmark") \
  X(szaDiveDizuCommandDeleteBookmarkDescription, u"Delete Bookmark") \
  X(szaDiveDizuCommandDeleteMenuCaption, u"Delete") \
  X(szaDiveDizuCommandDeleteDescription, u"Delete") \
  X(szaDiveDizuCommandDeleteRepeatedWordMenuCaption, u"Delete Repeated Word") \
  X(szaDiveDizuCommandDeleteRepeatedWordDescription, u"Delete Repeated Word") \
  X(szaDiveDizuCommandDeleteWordBackCoreMenuCaption, u"DeleteWordBackCore") \
  X(szaDiveDizuCommandDeleteWordBackCoreDescription, u"DeleteWordBackCore") \
  X(szaDiveDizuCommandDeleteWordBackMenuCaption, u"DeleteWordBack") \
  X(szaDiveDizuCommandDeleteWordBackDescription, u"DeleteWordBack") \
  X(szaDiveDizuCommandDeleteWordCoreMenuCaption, u"DeleteWordCore") \
  X(szaDiveDizuCommandDeleteWordCoreDescription, u"DeleteWordCore") \
  X(szaDiveDizuCommandDeleteWordMenuCaption, u"DeleteWord") \
  X(szaDiveDizuCommandDeleteWordDescription, u"DeleteWord") \
  X(szaDiveDizuCommandDeselectAllMenuCaption, u"Deselect All") \
  X(szaDiveDizuCommandDeselectAllDescription, u"Reset document selection.") \
  X(szaDiveDizuCommandEditHyperlinkMenuCaption, u"Edit hyperlink...") \
  X(szaDiveDizuCommandEditHyperlinkDescription, u"Edit hyperlink...") \
  X(szaDiveDizuCommandEditPageFooterMenuCaption, u"Footer") \
  X(szaDiveDizuCommandEditPageFooterDescription, u"Edit the footer of the document.\r\n\r\nThe content in the footer will appear at the bottom of each printed page.") \
  X(szaDiveDizuCommandEditPageHeaderMenuCaption, u"Header") \
  X(szaDiveDizuCommandEditPageHeaderDescription, u"Edit the header of the document.\r\n\r\nThe content in the header will appear at the top of each printed page.") \
  X(szaDiveDizuCommandEditTOCMenuCaption, u"Edit Table of Contents...") \
  X(szaDiveDizuCommandEncryptDocumentMenuCaption, u"Encrypt with Password") \
  X(szaDiveDizuCommandEncryptDocumentDescription, u"Password-protect this document.") \
  X(szaDiveDizuCommandEnsureCaretVisibleHorizontallyMenuCaption, u"EnsureCaretVisibleHorizontally") \
  X(szaDiveDizuCommandEnsureCaretVisibleHorizontallyDescription, u"EnsureCaretVisibleHorizontally") \
  X(szaDiveDizuCommandEnsureCaretVisibleVerticallyMenuCaption, u"EnsureCaretVisibleVertically") \
  X(szaDiveDizuCommandEnsureCaretVisibleVerticallyDescription, u"EnsureCaretVisibleVertically") \
  X(szaDiveDizuCommandEnterKeyMenuCaption, u"EnterKey") \
  X(szaDiveDizuCommandEnterKeyDescription, u"EnterKeyDescription") \
  X(szaDiveDizuCommandFindAndSelectBackwardMenuCaption, u"FindAndSelectBackward") \
  X(szaDiveDizuCommandFindAndSelectBackwardDescription, u"FindAndSelectBackward") \
  X(szaDiveDizuCommandFindAndSelectForwardMenuCaption, u"FindAndSelectForward") \
  X(szaDiveDizuCommandFindAndSelectForwardDescription, u"FindAndSelectForward") \
  X(szaDiveDizuCommandFindMenuCaption, u"Find") \
  X(szaDiveDizuCommandFindDescription, u"Find text in the document.") \
  X(szaDiveDizuCommandFindNextMenuCaption, u"Find &Next") \
  X(szaDiveDizuCommandFindNextDescription, u"Find the next occurrence of the text.") \
  X(szaDiveDizuCommandFindPrevMenuCaption, u"Find &Previous") \
  X(szaDiveDizuCommandFindPrevDescription, u"Find the previous occurrence of the text.") \
  X(szaDiveDizuCommandFontSubscriptMenuCaption, u"Subscript") \
  X(szaDiveDizuCommandFontSubscriptDescription, u"Create small letters below the text baseline.") \
  X(szaDiveDizuCommandFontSuperscriptMenuCaption, u"Superscript") \
  X(szaDiveDizuCommandFontSuperscriptDescription, u"Create small letters above the line of text.") \
  X(szaDiveDizuCommandGoToNextHeaderFooterMenuCaption, u"Show Next") \
  X(szaDiveDizuCommandGoToNextHeaderFooterDescription, u"Navigate to the next section's header or footer.") \
  X(szaDiveDizuCommandGoToPageFooterMenuCaption, u"Go to Footer") \
  X(szaDiveDizuCommandGoToPageFooterDescription, u"Activate the footer on this page so that you can edit it.") \
  X(szaDiveDizuCommandGoToPageHeaderMenuCaption, u"Go to Header") \
  X(szaDiveDizuCommandGoToPageHeaderDescription, u"Activate the header on this page so that you can edit it.") \
  X(szaDiveDizuCommandGoToPreviousHeaderFooterMenuCaption, u"Show Previous") \
  X(szaDiveDizuCommandGoToPreviousHeaderFooterDescription, u"Navigate to the previous section's header or footer.") \
  X(szaDiveDizuCommandHighlightTextMenuCaption, u"Text Highlight Color") \
  X(szaDiveDizuCommandHighlightTextDescription, u"Make the selected text look as if it was marked with a highlighter pen.") \
  X(szaDiveDizuCommandHyperlinkMenuCaption, u"Hyperlink...") \
  X(szaDiveDizuCommandHyperlinkDescription, u"Hyperlink...") \
  X(szaDiveDizuCommandIgnoreAllMistakenWordsMenuCaption, u"Ignore All") \
  X(szaDiveDizuCommandIgnoreAllMistakenWordsDescription, u"Ignore All") \
  X(szaDiveDizuCommandIgnoreMistakenWordMenuCaption, u"Ignore") \
  X(szaDiveDizuCommandIgnoreMistakenWordDescription, u"Ignore") \
  X(szaDiveDizuCommandIncreaseFontSizeMenuCaption, u"Grow Font") \
  X(szaDiveDizuCommandIncreaseFontSizeDescription, u"Increase the font size.") \
  X(szaDiveDizuCommandIncrementFontSizeMenuCaption, u"Increment Font Size") \
  X(szaDiveDizuCommandIncrementFontSizeDescription, u"Increase the font size by one point.") \
  X(szaDiveDizuCommandIncrementIndentMenuCaption, u"Increase Indent") \
  X(szaDiveDizuCommandIncrementIndentDescription, u"Increase the indent level of the paragraph.") \
  X(szaDiveDizuCommandInsertBreakMenuCaption, u"Breaks") \
  X(szaDiveDizuCommandInsertBreakDescription, u"Add page, section or column breaks to the document.") \
  X(szaDiveDizuCommandInsertBulletListMenuCaption, u"Bullets") \
  X(szaDiveDizuCommandInsertBulletListDescription, u"Start a bulleted list.") \
  X(szaDiveDizuCommandInsertColumnBreakMenuCaption, u"Column") \
  X(szaDiveDizuCommandInsertColumnBreakDescription, u"Indicate that the text following the column break will begin in the next column.") \
  X(szaDiveDizuCommandInsertCopyrightSymbolMenuCaption, u"InsertCopyrightSymbol") \
  X(szaDiveDizuCommandInsertCopyrightSymbolDescription, u"InsertCopyrightSymbol") \
  X(szaDiveDizuCommandInsertEllipsisMenuCaption, u"InsertEllipsis") \
  X(szaDiveDizuCommandInsertEllipsisDescription, u"InsertEllipsis") \
  X(szaDiveDizuCommandInsertEmDashMenuCaption, u"InsertEmDash") \
  X(szaDiveDizuCommandInsertEmDashDescription, u"InsertEmDash") \
  X(szaDiveDizuCommandInsertEnDashMenuCaption, u"InsertEnDash") \
  X(szaDiveDizuCommandInsertEnDashDescription, u"InsertEnDash") \
  X(szaDiveDizuCommandInsertFieldMenuCaption, u"InsertField") \
  X(szaDiveDizuCommandInsertFieldDescription, u"InsertField") \
  X(szaDiveDizuCommandInsertHyperlinkMenuCaption, u"InsertHyperlink") \
  X(szaDiveDizuCommandInsertHyperlinkDescription, u"InsertHyperlinkDescription") \
  X(szaDiveDizuCommandInsertLineBreakMenuCaption, u"InsertLineBreak") \
  X(szaDiveDizuCommandInsertLineBreakDescription, u"InsertLineBreak") \
  X(szaDiveDizuCommandInsertMergeFieldMenuCaption, u"Insert Merge Field") \
  X(szaDiveDizuCommandInsertMergeFieldDescription, u"Insert Merge Field.") \
  X(szaDiveDizuCommandInsertMultilevelListMenuCaption, u"Multilevel list") \
  X(szaDiveDizuCommandInsertMultilevelListDescription, u"Start a multilevel list.") \
  X(szaDiveDizuCommandInsertNonBreakingSpaceMenuCaption, u"InsertNonBreakingSpace") \
  X(szaDiveDizuCommandInsertNonBreakingSpaceDescription, u"InsertNonBreakingSpace") \
  X(szaDiveDizuCommandInsertPageBreakMenuCaption, u"Page") \
  X(szaDiveDizuCommandInsertPageBreakDescription, u"Start the next page at the current position.") \
  X(szaDiveDizuCommandInsertPageCountFieldMenuCaption, u"Page Count") \
  X(szaDiveDizuCommandInsertPageCountFieldDescription, u"Insert total page count into the document.") \
  X(szaDiveDizuCommandInsertPageNumberFieldMenuCaption, u"Page Number") \
  X(szaDiveDizuCommandInsertPageNumberFieldDescription, u"Insert page numbers into the document.") \
  X(szaDiveDizuCommandInsertPictureMenuCaption, u"Inline Picture") \
  X(szaDiveDizuCommandInsertPictureDescription, u"Insert an inline picture from a file.") \
  X(szaDiveDizuCommandInsertRegisteredTrademarkSymbolMenuCaption, u"InsertRegisteredTrademark Symbol") \
  X(szaDiveDizuCommandInsertRegisteredTrademarkSymbolDescription, u"InsertRegisteredTrademark Symbol") \
  X(szaDiveDizuCommandInsertSectionBreakContinuousMenuCaption, u"Continuous") \
  X(szaDiveDizuCommandInsertSectionBreakContinuousDescription, u"Insert a section break and start the new section on the same page.") \
  X(szaDiveDizuCommandInsertSectionBreakEvenPageMenuCaption, u"Even Page") \
  X(szaDiveDizuCommandInsertSectionBreakEvenPageDescription, u"Insert a section break and start the new section on the next even-numbered page.") \
  X(szaDiveDizuCommandInsertSectionBreakNextPageMenuCaption, u"Next Page") \
  X(szaDiveDizuCommandInsertSectionBreakNextPageDescription, u"Insert a section break and start the new section on the next page.") \
  X(szaDiveDizuCommandInsertSectionBreakOddPageMenuCaption, u"Odd Page") \
  X(szaDiveDizuCommandInsertSectionBreakOddPageDescription, u"Insert a section break and start the new section on the next odd-numbered page.") \
  X(szaDiveDizuCommandInsertSimpleListMenuCaption, u"Numbering") \
  X(szaDiveDizuCommandInsertSimpleListDescription, u"Start a numbered list.") \
  X(szaDiveDizuCommandInsertSymbolMenuCaption, u"InsertSymbol") \
  X(szaDiveDizuCommandInsertSymbolDescription, u"InsertSymbol") \
  X(szaDiveDizuCommandInsertTabMenuCaption, u"InsertTab") \
  X(szaDiveDizuCommandInsertTabDescription, u"InsertTab") \
  X(szaDiveDizuCommandInsertTextMenuCaption, u"InsertText") \
  X(szaDiveDizuCommandInsertTextDescription, u"InsertText") \
  X(szaDiveDizuCommandInsertTrademarkSymbolMenuCaption, u"InsertTrademarkSymbol") \
  X(szaDiveDizuCommandInsertTrademarkSymbolDescription, u"InsertTrademarkSymbol") \
  X(szaDiveDizuCommandLoadDocumentMenuCaption, u"Open") \
  X(szaDiveDizuCommandLoadDocumentDescription, u"Open a document.") \
  X(szaDiveDizuCommandMailMergeSaveDocumentAsCommandMenuCaption, u"Save Merged Document As...") \
  X(szaDiveDizuCommandMoveBackwardMenuCaption, u"MoveBackward") \
  X(szaDiveDizuCommandMoveBackwardDescription, u"MoveBackward") \
  X(szaDiveDizuCommandMoveForwardMenuCaption, u"MoveForward") \
  X(szaDiveDizuCommandMoveForwardDescription, u"MoveForward") \
  X(szaDiveDizuCommandMoveLineDownMenuCaption, u"MoveLineDown") \
  X(szaDiveDizuCommandMoveLineDownDescription, u"MoveLineDown") \
  X(szaDiveDizuCommandMoveLineUpMenuCaption, u"MoveLineUp") \
  X(szaDiveDizuCommandMoveLineUpDescription, u"MoveLineUp") \
  X(szaDiveDizuCommandMoveNextPageMenuCaption, u"MoveNextPage") \
  X(szaDiveDizuCommandMoveNextPageDescription, u"MoveNextPage") \
  X(szaDiveDizuCommandMoveNextWordMenuCaption, u"MoveNextWord") \
  X(szaDiveDizuCommandMoveNextWordDescription, u"MoveNextWord") \
  X(szaDiveDizuCommandMovePreviousPageMenuCaption, u"MovePreviousPage") \
  X(szaDiveDizuCommandMovePreviousPageDescription, u"MovePreviousPage") \
  X(szaDiveDizuCommandMovePreviousWordMenuCaption, u"MovePreviousWord") \
  X(szaDiveDizuCommandMovePreviousWordDescription, u"MovePreviousWord") \
  X(szaDiveDizuCommandMoveScreenDownMenuCaption, u"MoveScreenDown") \
  X(szaDiveDizuCommandMoveScreenDownDescription, u"MoveScreenDown") \
  X(szaDiveDizuCommandMoveScreenUpMenuCaption, u"MoveScreenUp") \
  X(szaDiveDizuCommandMoveScreenUpDescription, u"MoveScreenUp") \
  X(szaDiveDizuCommandMoveToBeginOfDocumentMenuCaption, u"MoveToBeginBeginOfDocument") \
  X(szaDiveDizuCommandMoveToBeginOfDocumentDescription, u"MoveToBeginBeginOfDocument") \
  X(szaDiveDizuCommandMoveToEndOfDocumentMenuCaption, u"MoveToEndOfDocument") \
  X(szaDiveDizuCommandMoveToEndOfDocumentDescription, u"MoveToEndOfDocument") \
  X(szaDiveDizuCommandMoveToEndOfLineMenuCaption, u"MoveToEndOfLine") \
  X(szaDiveDizuCommandMoveToEndOfLineDescription, u"MoveToEndOfLine") \
  X(szaDiveDizuCommandMoveToStartOfLineMenuCaption, u"MoveToBeginOfLine") \
  X(szaDiveDizuCommandMoveToStartOfLineDescription, u"MoveToBeginOfLine") \
  X(szaDiveDizuCommandNewEmptyDocumentMenuCaption, u"New") \
  X(szaDiveDizuCommandNewEmptyDocumentDescription, u"Create a new document.") \
  X(szaDiveDizuCommandOpenHyperlinkAtCaretPositionMenuCaption, u"OpenHyperlinkAtCaretPosition") \
  X(szaDiveDizuCommandOpenHyperlinkAtCaretPositionDescription, u"OpenHyperlinkAtCaretPositionDescription") \
  X(szaDiveDizuCommandOpenHyperlinkMenuCaption, u"Open hyperlink") \
  X(szaDiveDizuCommandOpenHyperlinkDescription, u"Open hyperlink") \
  X(szaDiveDizuCommandOvertypeTextMenuCaption, u"OvertypeText") \
  X(szaDiveDizuCommandOvertypeTextDescription, u"OvertypeText") \
  X(szaDiveDizuCommandPasteMenuCaption, u"&Paste") \
  X(szaDiveDizuCommandPasteDescription, u"Paste the contents of the Clipboard.") \
  X(szaDiveDizuCommandPasteFilesMenuCaption, u"Files") \
  X(szaDiveDizuCommandPasteFilesDescription, u"Inserts the contents of the Clipboard as an embedded file.") \
  X(szaDiveDizuCommandPasteHtmlTextMenuCaption, u"HTML Format") \
  X(szaDiveDizuCommandPasteHtmlTextDescription, u"Inserts the contents of the Clipboard as HTML format.") \
  X(szaDiveDizuCommandPasteImageMenuCaption, u"Picture") \
  X(szaDiveDizuCommandPasteImageDescription, u"Inserts the contents of the Clipboard as picture.") \
  X(szaDiveDizuCommandPasteMetafileImageMenuCaption, u"Metafile") \
  X(szaDiveDizuCommandPasteMetafileImageDescription, u"Inserts the contents of the Clipboard as metafile.") \
  X(szaDiveDizuCommandPastePlainTextMenuCaption, u"Unformatted text") \
  X(szaDiveDizuCommandPastePlainTextDescription, u"Inserts the contents of the Clipboard as text without any formatting.") \
  X(szaDiveDizuCommandPasteRtfTextMenuCaption, u"Formatted text (RTF)") \
  X(szaDiveDizuCommandPasteRtfTextDescription, u"Inserts the contents of the Clipboard as text with font and table formatting.") \
  X(szaDiveDizuCommandPlaceCaretToPhysicalPointMenuCaption, u"PlaceCaretToPhysicalPoint") \
  X(szaDiveDizuCommandPlaceCaretToPhysicalPointDescription, u"PlaceCaretToPhysicalPoint") \
  X(szaDiveDizuCommandPrintMenuCaption, u"&Print") \
  X(szaDiveDizuCommandPrintDescription, u"Select a printer, number of copies, and other printing options before printing.") \
  X(szaDiveDizuCommandPrintPreviewMenuCaption, u"Print Pre&view") \
  X(szaDiveDizuCommandPrintPreviewDescription, u"Preview pages before printing.") \
  X(szaDiveDizuCommandRedoMenuCaption, u"&Redo") \
  X(szaDiveDizuCommandRedoDescription, u"Redo the last operation.") \
  X(szaDiveDizuCommandRemoveHyperlinkMenuCaption, u"Remove hyperlink") \
  X(szaDiveDizuCommandRemoveHyperlinkDescription, u"Remove hyperlink") \
  X(szaDiveDizuCommandReplaceAllBackwardMenuCaption, u"ReplaceAllBackward") \
  X(szaDiveDizuCommandReplaceAllBackwardDescription, u"ReplaceAllBackwardDescription") \
  X(szaDiveDizuCommandReplaceAllForwardDescription, u"ReplaceAllForwardDescription") \
  X(szaDiveDizuCommandReplaceBackwardMenuCaption, u"ReplaceBackward") \
  X(szaDiveDizuCommandReplaceBackwardDescription, u"ReplaceBackward") \
  X(szaDiveDizuCommandReplaceMenuCaption, u"Replace") \
  X(szaDiveDizuCommandReplaceDescription, u"Replace text in the document.") \
  X(szaDiveDizuCommandReplaceForwardMenuCaption, u"ReplaceForward") \
  X(szaDiveDizuCommandReplaceForwardDescription, u"ReplaceForward") \
  X(szaDiveDizuCommandSaveDocumentAsMenuCaption, u"Save As") \
  X(szaDiveDizuCommandSaveDocumentAsDescription, u"Open the Save As dialog box to select a file format and save the document to a new location.") \
  X(szaDiveDizuCommandSaveDocumentMenuCaption, u"Save") \
  X(szaDiveDizuCommandSaveDocumentDescription, u"Save the document.") \
  X(szaDiveDizuCommandSelectAllMenuCaption, u"Select &All") \
  X(szaDiveDizuCommandSelectAllDescription, u"Select entire document content.") \
  X(szaDiveDizuCommandSelectBookmarkMenuCaption, u"Select Bookmark") \
  X(szaDiveDizuCommandSelectBookmarkDescription, u"Select Bookmark") \
  X(szaDiveDizuCommandSelectFieldNextToCaretMenuCaption, u"SelectFieldNextToCaret") \
  X(szaDiveDizuCommandSelectFieldNextToCaretDescription, u"SelectFieldNextToCaretDescription") \
  X(szaDiveDizuCommandSelectFieldPrevToCaretMenuCaption, u"SelectFieldPrevToCaret") \
  X(szaDiveDizuCommandSelectFieldPrevToCaretDescription, u"SelectFieldPrevToCaretDescription") \
  X(szaDiveDizuCommandSetLandscapePageOrientationMenuCaption, u"Landscape") \
  X(szaDiveDizuCommandSetLandscapePageOrientationDescription, u"") \
  X(szaDiveDizuCommandSetPortraitPageOrientationMenuCaption, u"Portrait") \
  X(szaDiveDizuCommandSetPortraitPageOrientationDescription, u"") \
  X(szaDiveDizuCommandSetSectionColumnsDescription, u"Split text into two or more columns.") \
  X(szaDiveDizuCommandSetSectionOneColumnMenuCaption, u"One") \
  X(szaDiveDizuCommandSetSectionOneColumnDescription, u"One column.") \
  X(szaDiveDizuCommandSetSectionThreeColumnsMenuCaption, u"Three") \
  X(szaDiveDizuCommandSetSectionThreeColumnsDescription, u"Three columns.") \
  X(szaDiveDizuCommandSetSectionTwoColumnsMenuCaption, u"Two") \
  X(szaDiveDizuCommandSetSectionTwoColumnsDescription, u"Two columns.") \
  X(szaDiveDizuCommandShowAllFieldCodesMenuCaption, u"Show All Field Codes") \
  X(szaDiveDizuCommandShowAllFieldCodesDescription, u"View the document markup with dynamic elements displaying their rich-text codes.") \
  X(szaDiveDizuCommandShowAllFieldResultsMenuCaption, u"Show All Field Results") \
  X(szaDiveDizuCommandShowAllFieldResultsDescription, u"View the document content with dynamic elements displaying real data.") \
  X(szaDiveDizuCommandShowEditStyleFormMenuCaption, u"Modify Style...") \
  X(szaDiveDizuCommandShowEditStyleFormDescription, u"Show the Edit Style dialog box.") \
  X(szaDiveDizuCommandShowFloatingObjectLayoutOptionsFormMenuCaption, u"More Layout Options...") \
  X(szaDiveDizuCommandShowFloatingObjectLayoutOptionsFormDescription, u"Show the Layout dialog box.") \
  X(szaDiveDizuCommandShowFontFormMenuCaption, u"&Font...") \
  X(szaDiveDizuCommandShowFontFormDescription, u"Show the Font dialog box.") \
  X(szaDiveDizuCommandShowHyperlinkFormMenuCaption, u"Hyperlink") \
  X(szaDiveDizuCommandShowHyperlinkFormDescription, u"Create a link to a Web page, a picture, an e-mail address, or a program.") \
  X(szaDiveDizuCommandShowInsertMergeFieldFormMenuCaption, u"Insert Merge Field") \
  X(szaDiveDizuCommandShowInsertMergeFieldFormDescription, u"Add a field from a list of recipients or from a data table to the document.") \
  X(szaDiveDizuCommandShowNumberingListMenuCaption, u"&Bullets and Numbering...") \
  X(szaDiveDizuCommandShowNumberingListDescription, u"Show the Numbered List dialog box.") \
  X(szaDiveDizuCommandShowRangeEditingPermissionsFormMenuCaption, u"Range Editing Permissions") \
  X(szaDiveDizuCommandShowRangeEditingPermissionsFormDescription, u"Grant user permissions to edit the selected part of the document.") \
  X(szaDiveDizuCommandShowSpellingDialogMenuCaption, u"Spelling") \
  X(szaDiveDizuCommandShowSpellingDialogDescription, u"Check the spelling of text in the document.") \
  X(szaDiveDizuCommandShowSymbolMenuCaption, u"Symbol") \
  X(szaDiveDizuCommandShowSymbolDescription, u"Show the Symbol dialog box.") \
  X(szaDiveDizuCommandShowTabsFormMenuCaption, u"Tabs...") \
  X(szaDiveDizuCommandShowTabsFormDescription, u"Tabs") \
  X(szaDiveDizuCommandSwitchToDraftViewMenuCaption, u"Draft View") \
  X(szaDiveDizuCommandSwitchToDraftViewDescription, u"View the document as a draft to quickly edit the text.\r\n\r\nCertain elements of the document such as headers and footers will not be visible in this view.") \
  X(szaDiveDizuCommandSwitchToPrintLayoutViewMenuCaption, u"Print Layout") \
  X(szaDiveDizuCommandSwitchToPrintLayoutViewDescription, u"View the document as it will appear on the printed page.") \
  X(szaDiveDizuCommandSwitchToSimpleViewMenuCaption, u"Simple View") \
  X(szaDiveDizuCommandSwitchToSimpleViewDescription, u"View the document as a simple memo.\r\n\r\nThis view ignores the page layout to draw attention to text editing.") \
  X(szaDiveDizuCommandTabKeyMenuCaption, u"TabKey") \
  X(szaDiveDizuCommandTabKeyDescription, u"TabKey") \
  X(szaDiveDizuCommandToggleDifferentFirstPageMenuCaption, u"Different First Page") \
  X(szaDiveDizuCommandToggleDifferentFirstPageDescription, u"Specify a unique header and footer for the first page of the document.") \
  X(szaDiveDizuCommandToggleDifferentOddAndEvenPagesMenuCaption, u"Different Odd && Even Pages") \
  X(szaDiveDizuCommandToggleDifferentOddAndEvenPagesDescription, u"Specify that odd-numbered pages should have a different header and footer from even-numbered pages.") \
  X(szaDiveDizuCommandToggleFieldCodesMenuCaption, u"Toggle Field Codes") \
  X(szaDiveDizuCommandToggleFieldCodesDescription, u"Toggle Field Codes") \
  X(szaDiveDizuCommandToggleFontBoldMenuCaption, u"&Bold") \
  X(szaDiveDizuCommandToggleFontBoldDescription, u"Make the selected text bold.") \
  X(szaDiveDizuCommandToggleFontDoubleStrikeoutMenuCaption, u"Double Strikethrough") \
  X(szaDiveDizuCommandToggleFontDoubleStrikeoutDescription, u"Draw a double line through the middle of the selected text.") \
  X(szaDiveDizuCommandToggleFontDoubleUnderlineMenuCaption, u"Double Underline") \
  X(szaDiveDizuCommandToggleFontDoubleUnderlineDescription, u"Double underline the selected text.") \
  X(szaDiveDizuCommandToggleFontItalicMenuCaption, u"&Italic") \
  X(szaDiveDizuCommandToggleFontItalicDescription, u"Italicize the selected text.") \
  X(szaDiveDizuCommandToggleFontStrikeoutMenuCaption, u"Strikethrough") \
  X(szaDiveDizuCommandToggleFontStrikeoutDescription, u"Draw a line through the middle of the selected text.") \
  X(szaDiveDizuCommandToggleFontUnderlineMenuCaption, u"&Underline") \
  X(szaDiveDizuCommandToggleFontUnderlineDescription, u"Underline the selected text.") \
  X(szaDiveDizuCommandToggleHeaderFooterLinkToPreviousMenuCaption, u"Link to Previous") \
  X(szaDiveDizuCommandToggleHeaderFooterLinkToPreviousDescription, u"Link to the previous section so that the header and footer in the current section contain the same content as in the previous section.") \
  X(szaDiveDizuCommandToggleOvertypeMenuCaption, u"Overtype") \
  X(szaDiveDizuCommandToggleOvertypeDescription, u"Overtype") \
  X(szaDiveDizuCommandToggleShowHorizontalRulerMenuCaption, u"Horizontal Ruler") \
  X(szaDiveDizuCommandToggleShowHorizontalRulerDescription, u"View the horizontal ruler, used to measure and line up objects in the document.") \
  X(szaDiveDizuCommandToggleShowVerticalRulerMenuCaption, u"Vertical Ruler") \
  X(szaDiveDizuCommandToggleShowVerticalRulerDescription, u"View the vertical ruler, used to measure and line up objects in the document.") \
  X(szaDiveDizuCommandToggleViewMergedDataMenuCaption, u"View Merged Data") \
  X(szaDiveDizuCommandToggleViewMergedDataDescription, u"Replaces the merge fields in your document with actual data from your recipient list so you can see what it looks like.") \
  X(szaDiveDizuCommandToggleWhitespaceMenuCaption, u"Show/Hide \u00B6") \
  X(szaDiveDizuCommandToggleWhitespaceDescription, u"Show paragraph marks and other hidden formatting symbols.") \
  X(szaDiveDizuCommandUndoMenuCaption, u"&Undo") \
  X(szaDiveDizuCommandUndoDescription, u"Undo the last operation.") \
  X(szaDiveDizuCommandUpdateFieldMenuCaption, u"Update Field") \
  X(szaDiveDizuCommandUpdateFieldDescription, u"Update Field") \
  X(szaDiveDizuCommandUpdateFieldsMenuCaption, u"Update Fields") \
  X(szaDiveDizuCommandUpdateFieldsDescription, u"Update Fields") \
  X(szaDiveDizuCommandZoomMenuCaption, u"Zoom") \
  X(szaDiveDizuCommandZoomDescription, u"Zoom") \
  X(szaDiveDizuCommandZoomInMenuCaption, u"Zoom In") \
  X(szaDiveDizuCommandZoomInDescription, u"Zoom in to get a close-up view of the document.") \
  X(szaDiveDizuCommandZoomOutMenuCaption, u"Zoom Out") \
  X(szaDiveDizuCommandZoomOutDescription, u"Zoom out to see more of the page at a reduced size.") \
  X(szaDiveDizuCommandProtectDocumentMenuCaption, u"Protect Document") \
  X(szaDiveDizuCommandProtectDocumentDescription, u"Help restrict people from editing the document by specifying a password.") \
  X(szaDiveDizuCommandUnprotectDocumentMenuCaption, u"Unprotect Document") \
  X(szaDiveDizuCommandUnprotectDocumentDescription, u"Enable users to edit the document.") \
  X(szaDiveDizuCommandMakeTextUpperCaseMenuCaption, u"UPPERCASE") \
  X(szaDiveDizuCommandMakeTextUpperCaseDescription, u"Change all the selected text to UPPERCASE.") \
  X(szaDiveDizuCommandMakeTextLowerCaseMenuCaption, u"lowercase") \
  X(szaDiveDizuCommandMakeTextLowerCaseDescription, u"Change all the selected text to lowercase.") \
  X(szaDiveDizuCommandToggleTextCaseMenuCaption, u"tOGGLE cASE") \
  X(szaDiveDizuCommandToggleTextCaseDescription, u"tOGGLE cASE.") \
  X(szaDiveDizuCommandCapitalizeEachWordTextCaseMenuCaption, u"Capitalize Each Word") \
  X(szaDiveDizuCommandCapitalizeEachWordTextCaseDescription, u"Capitalize each word.") \
  X(szaDiveDizuCommandChangeTextCaseMenuCaption, u"Change Case") \
  X(szaDiveDizuCommandChangeTextCaseDescription, u"Change all the selected text to UPPERCASE, lowercase, or other common capitalizations.") \
  X(szaDiveDizuCommandChangeSectionLineNumberingMenuCaption, u"Line Numbers") \
  X(szaDiveDizuCommandChangeSectionLineNumberingDescription, u"Add line numbers in the margin alongside of each line of the document.") \
  X(szaDiveDizuCommandSetSectionLineNumberingNoneMenuCaption, u"None") \
  X(szaDiveDizuCommandSetSectionLineNumberingNoneDescription, u"No line numbers.") \
  X(szaDiveDizuCommandSetSectionLineNumberingContinuousMenuCaption, u"Continuous") \
  X(szaDiveDizuCommandSetSectionLineNumberingContinuousDescription, u"Continuous") \
  X(szaDiveDizuCommandSetSectionLineNumberingRestartNewPageMenuCaption, u"Restart Each Page") \
  X(szaDiveDizuCommandSetSectionLineNumberingRestartNewPageDescription, u"Restart Each Page") \
  X(szaDiveDizuCommandSetSectionLineNumberingRestartNewSectionMenuCaption, u"Restart Each Section") \
  X(szaDiveDizuCommandSetSectionLineNumberingRestartNewSectionDescription, u"Restart Each Section") \
  X(szaDiveDizuCommandShowLineNumberingFormMenuCaption, u"&Line Numbering Options...") \
  X(szaDiveDizuCommandShowLineNumberingFormDescription, u"Line Numbering Options...") \
  X(szaDiveDizuCommandShowPageSetupFormMenuCaption, u"Page Setup") \
  X(szaDiveDizuCommandShowPageSetupFormDescription, u"Show the Page Setup dialog box.") \
  X(szaDiveDizuCommandShowColumnsSetupFormMenuCaption, u"More &Columns...") \
  X(szaDiveDizuCommandShowColumnsSetupFormDescription, u"Show the Columns dialog box to customize column widths.") \
  X(szaDiveDizuCommandInsertEquationCaptionMenuCaption, u"Equations Caption") \
  X(szaDiveDizuCommandInsertEquationCaptionDescription, u"Add an equation caption.") \
  X(szaDiveDizuCommandInsertFigureCaptionMenuCaption, u"Figures Caption") \
  X(szaDiveDizuCommandInsertFigureCaptionDescription, u"Add a figure caption.") \
  X(szaDiveDizuCommandInsertCaptionPlaceholderMenuCaption, u"Insert Caption") \
  X(szaDiveDizuCommandInsertCaptionPlaceholderDescription, u"Add a caption to a picture or other image.\r\nA caption is a line of text that appears below an object to describe it.") \
  X(szaDiveDizuCommandSetFloatingObjectSquareTextWrapTypeMenuCaption, u"Square") \
  X(szaDiveDizuCommandSetFloatingObjectSquareTextWrapTypeDescription, u"") \
  X(szaDiveDizuCommandSetFloatingObjectBehindTextWrapTypeMenuCaption, u"Behind Text") \
  X(szaDiveDizuCommandSetFloatingObjectBehindTextWrapTypeDescription, u"") \
  X(szaDiveDizuCommandSetFloatingObjectInFrontOfTextWrapTypeMenuCaption, u"In Front of Text") \
  X(szaDiveDizuCommandSetFloatingObjectInFrontOfTextWrapTypeDescription, u"") \
  X(szaDiveDizuCommandSetFloatingObjectThroughTextWrapTypeMenuCaption, u"Through") \
  X(szaDiveDizuCommandSetFloatingObjectThroughTextWrapTypeDescription, u"") \
  X(szaDiveDizuCommandSetFloatingObjectTightTextWrapTypeMenuCaption, u"Tight") \
  X(szaDiveDizuCommandSetFloatingObjectTightTextWrapTypeDescription, u"") \
  X(szaDiveDizuCommandSetFloatingObjectTopAndBottomTextWrapTypeMenuCaption, u"Top and Bottom") \
  X(szaDiveDizuCommandSetFloatingObjectTopAndBottomTextWrapTypeDescription, u"") \
  X(szaDiveDizuCommandFloatingObjectBringForwardMenuCaption, u"Bring Forward") \
  X(szaDiveDizuCommandFloatingObjectBringForwardDescription, u"Bring the selected object forward so that it is hidden by fewer object that are in front of it.") \
  X(szaDiveDizuCommandFloatingObjectBringToFrontMenuCaption, u"Bring to Front") \
  X(szaDiveDizuCommandFloatingObjectBringToFrontDescription, u"Bring the selected object in front of all other objects so that no part of it is hidden behind another object.") \
  X(szaDiveDizuCommandFloatingObjectBringInFrontOfTextMenuCaption, u"Bring in Front of Text") \
  X(szaDiveDizuCommandFloatingObjectBringInFrontOfTextDescription, u"") \
  X(szaDiveDizuCommandFloatingObjectSendBackwardMenuCaption, u"Send Backward") \
  X(szaDiveDizuCommandFloatingObjectSendBackwardDescription, u"Send the selected object backward so that it is hidden by the object that are in front of it.") \
  X(szaDiveDizuCommandFloatingObjectSendToBackMenuCaption, u"Send to Back") \
  X(szaDiveDizuCommandFloatingObjectSendToBackDescription, u"Send the selected object behind all other objects.") \
  X(szaDiveDizuCommandFloatingObjectSendBehindTextMenuCaption, u"Send Behind Text") \
  X(szaDiveDizuCommandFloatingObjectSendBehindTextDescription, u"") \
  X(szaDiveDizuCommandSetFloatingObjectTopLeftAlignmentMenuCaption, u"Top Left") \
  X(szaDiveDizuCommandSetFloatingObjectTopLeftAlignmentDescription, u"Position in Top Left with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectTopCenterAlignmentMenuCaption, u"Top Center") \
  X(szaDiveDizuCommandSetFloatingObjectTopCenterAlignmentDescription, u"Position in Top Center with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectTopRightAlignmentMenuCaption, u"Top Right") \
  X(szaDiveDizuCommandSetFloatingObjectTopRightAlignmentDescription, u"Position in Top Right with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectMiddleLeftAlignmentMenuCaption, u"Middle Left") \
  X(szaDiveDizuCommandSetFloatingObjectMiddleLeftAlignmentDescription, u"Position in Middle Left with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectMiddleCenterAlignmentMenuCaption, u"Middle Center") \
  X(szaDiveDizuCommandSetFloatingObjectMiddleCenterAlignmentDescription, u"Position in Middle Center with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectMiddleRightAlignmentMenuCaption, u"Middle Right") \
  X(szaDiveDizuCommandSetFloatingObjectMiddleRightAlignmentDescription, u"Position in Middle Right with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectBottomLeftAlignmentMenuCaption, u"Bottom Left") \
  X(szaDiveDizuCommandSetFloatingObjectBottomLeftAlignmentDescription, u"Position in Bottom Left with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectBottomCenterAlignmentMenuCaption, u"Bottom Center") \
  X(szaDiveDizuCommandSetFloatingObjectBottomCenterAlignmentDescription, u"Position in Bottom Center with Square Text Wrapping") \
  X(szaDiveDizuCommandSetFloatingObjectBottomRightAlignmentMenuCaption, u"Bottom Right") \
  X(szaDiveDizuCommandSetFloatingObjectBottomRightAlignmentDescription, u"Position in Bottom Right with Square Text Wrapping") \
  X(szaDiveDizuCommandChangeFloatingObjectTextWrapTypeMenuCaption, u"Wrap Text") \
  X(szaDiveDizuCommandChangeFloatingObjectTextWrapTypeDescription, u"Change the way text wraps around the selected object. To configure the object so that it moves along with text the text around it, select \"In Line With Text\".") \
  X(szaDiveDizuCommandChangeFloatingObjectAlignmentMenuCaption, u"Position") \
  X(szaDiveDizuCommandChangeFloatingObjectAlignmentDescription, u"Position the selected object on the page. Text is automatically set to wrap around the object.") \
  X(szaDiveDizuCommandFloatingObjectBringForwardPlaceholderMenuCaption, u"Bring to Front") \
  X(szaDiveDizuCommandFloatingObjectBringForwardPlaceholderDescription, u"Bring the selected object forward so that it is hidden by fewer object that are in front of it.") \
  X(szaDiveDizuCommandFloatingObjectSendBackwardPlaceholderMenuCaption, u"Send to Back") \
  X(szaDiveDizuCommandFloatingObjectSendBackwardPlaceholderDescription, u"Send the selected object backward so that it is hidden by the object that are in front of it.") \
  X(szaDiveDizuCommandShowPageMarginsSetupFormMenuCaption, u"Custom M&argins...") \
  X(szaDiveDizuCommandShowPageMarginsSetupFormDescription, u"") \
  X(szaDiveDizuCommandShowPagePaperSetupFormMenuCaption, u"More P&aper Sizes...") \
  X(szaDiveDizuCommandShowPagePaperSetupFormDescription, u"") \
  X(szaDiveDizuCommandChangeFloatingObjectFillColorMenuCaption, u"Shape Fill") \
  X(szaDiveDizuCommandChangeFloatingObjectFillColorDescription, u"Fill the selected shape with a solid color.") \
  X(szaDiveDizuCommandChangeFloatingObjectOutlineColorMenuCaption, u"Shape Outline") \
  X(szaDiveDizuCommandChangeFloatingObjectOutlineColorDescription, u"Specify color for the outline of the selected shape.") \
  X(szaDiveDizuCommandChangeFloatingObjectOutlineWidthMenuCaption, u"Shape Outline Weight") \
  X(szaDiveDizuCommandChangeFloatingObjectOutlineWidthDescription, u"Specify width for the outline of the selected shape.") \
  X(szaDiveDizuCommandInsertTextBoxMenuCaption, u"Text Box") \
  X(szaDiveDizuCommandInsertTextBoxDescription, u"Insert a text box into the document.") \
  X(szaDiveDizuCommandInsertFloatingObjectPictureMenuCaption, u"Picture") \
  X(szaDiveDizuCommandInsertFloatingObjectPictureDescription, u"Insert a picture from a file.") \
  X(szaDiveDizuCommandChangePageColorMenuCaption, u"Page Color") \
  X(szaDiveDizuCommandChangePageColorDescription, u"Choose a color for the background of the page.") \
  X(szaDiveDizuCommandCaptionPrefixTable, u"Table") \
  X(szaDiveDizuCommandCaptionPrefixEquation, u"Equation") \
  X(szaDiveDizuCommandCaptionPrefixFigure, u"Figure") \
  X(szaDiveDizuInsertHyperlinkTitle, u"Insert Hyperlink") \
  X(szaDiveDizuEditHyperlinkTitle, u"Edit Hyperlink") \
  X(szaDiveDizuCommandPaperSizeGalleryCaption, u"Size") \
  X(szaDiveDizuCommandPaperSizeGalleryUnitsInchesCaption, u"in") \
  X(szaDiveDizuCommandPaperSizeGalleryUnitsMillimetersCaption, u"mm") \
  X(szaDiveDizuCommandPageMarginsGalleryCaption, u"Margins") \
  X(szaDiveDizuCommandPageMarginsGalleryNormalMarginsCaption, u"Normal") \
  X(szaDiveDizuCommandPageMarginsGalleryNarrowMarginsCaption, u"Narrow") \
  X(szaDiveDizuCommandPageMarginsGalleryModerateMarginsCaption, u"Moderate") \
  X(szaDiveDizuCommandPageMarginsGalleryWideMarginsCaption, u"Wide") \
  X(szaDiveDizuCommandPageMarginsGalleryTopPartCaption, u"Top") \
  X(szaDiveDizuCommandPageMarginsGalleryBottomPartCaption, u"Bottom") \
  X(szaDiveDizuCommandPageMarginsGalleryLeftPartCaption, u"Left") \
  X(szaDiveDizuCommandPageMarginsGalleryRightPartCaption, u"Right") \
  X(szaDiveDizuCommandQuickStylesGalleryCaption, u"Quick Styles") \
  X(szaDiveDizuCommandTableStylesGalleryCaption, u"Table Styles")
