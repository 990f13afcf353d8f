#pragma once

// The dialogs' captions, labels, list entries and messages, in registration order.
#define ZADIVEDIZU_DIALOG_STRS(X) \
  X(szaDiveDizuTabForm_All, u"All") \
  X(szaDiveDizuDialogButtonOK, u"OK") \
  X(szaDiveDizuDialogButtonCancel, u"Cancel") \
  X(szaDiveDizuInvalidSize, u"The number must be between %d and %d.") \
  X(szaDiveDizuInvalidMeasurementValue, u"The measurement must be between %s and %s.") \
  X(szaDiveDizuInvalidNumber, u"This is not a valid number.") \
  X(szaDiveDizuInvalidMeasurement, u"This is not a valid measurement") \
  X(sdxSectionPropertiesApplyToWholeDocument, u"Whole document") \
  X(sdxSectionPropertiesApplyToCurrentSection, u"Current section") \
  X(sdxSectionPropertiesApplyToSelectedSections, u"Selected sections") \
  X(sdxSectionPropertiesApplyThisPointForward, u"This point forward") \
  X(szaDiveDizuParagraphDialogAfter, u"Aft&er:") \
  X(szaDiveDizuParagraphDialogAlignment, u"Ali&gnment:") \
  X(szaDiveDizuParagraphDialogAt, u"&At:") \
  X(szaDiveDizuParagraphDialogBefore, u"&Before:") \
  X(szaDiveDizuParagraphDialogButtonTabs, u"&Tabs...") \
  X(szaDiveDizuParagraphDialogBy, u"B&y:") \
  X(szaDiveDizuParagraphDialogDontAddSpace, u"Don't add spa&ce between paragraphs of the same style") \
  X(szaDiveDizuParagraphDialogForm, u"Paragraph") \
  X(szaDiveDizuParagraphDialogGeneral, u"General") \
  X(szaDiveDizuParagraphDialogIndentation, u"Indentation") \
  X(szaDiveDizuParagraphDialogIndentsAndSpacing, u"&Indents and Spacing") \
  X(szaDiveDizuParagraphDialogKeepLinesTogether, u"&Keep lines together") \
  X(szaDiveDizuParagraphDialogLeft, u"&Left:") \
  X(szaDiveDizuParagraphDialogLineAndPageBreaks, u"Line and &Page Breaks") \
  X(szaDiveDizuParagraphDialogLineSpacing, u"Li&ne Spacing:") \
  X(szaDiveDizuParagraphDialogOutlinelevel, u"&Outline level:") \
  X(szaDiveDizuParagraphDialogPageBreakBefore, u"Page &break before") \
  X(szaDiveDizuParagraphDialogPagination, u"Pagination") \
  X(szaDiveDizuParagraphDialogRight, u"&Right:") \
  X(szaDiveDizuParagraphDialogSpacing, u"Spacing") \
  X(szaDiveDizuParagraphDialogSpecial, u"&Special:") \
  X(sdxParagraphAlignmentLeft, u"Left") \
  X(sdxParagraphAlignmentRight, u"Right") \
  X(sdxParagraphAlignmentCenter, u"Center") \
  X(sdxParagraphAlignmentJustify, u"Justify") \
  X(sdxParagraphLineSpacingSingle, u"Single") \
  X(sdxParagraphLineSpacingSesquialteral, u"1.5 lines") \
  X(sdxParagraphLineSpacingDouble, u"Double") \
  X(sdxParagraphLineSpacingMultiple, u"Multiple") \
  X(sdxParagraphLineSpacingExactly, u"Exactly") \
  X(sdxParagraphLineSpacingAtLeast, u"At least") \
  X(sdxParagraphFirstLineIndentNone, u"(none)") \
  X(sdxParagraphFirstLineIndentIndented, u"First line") \
  X(sdxParagraphFirstLineIndentHanging, u"Hanging") \
  X(sdxParagraphOutlineLeve0, u"Body Text") \
  X(sdxParagraphOutlineLeve1, u"Level 1") \
  X(sdxParagraphOutlineLeve2, u"Level 2") \
  X(sdxParagraphOutlineLeve3, u"Level 3") \
  X(sdxParagraphOutlineLeve4, u"Level 4") \
  X(sdxParagraphOutlineLeve5, u"Level 5") \
  X(sdxParagraphOutlineLeve6, u"Level 6") \
  X(sdxParagraphOutlineLeve7, u"Level 7") \
  X(sdxParagraphOutlineLeve8, u"Level 8") \
  X(sdxParagraphOutlineLeve9, u"Level 9") \
  X(szaDiveDizuTabsDialogAlignment, u"Alignment") \
  X(szaDiveDizuTabsDialogButtonClear, u"Cl&ear") \
  X(szaDiveDizuTabsDialogButtonClearAll, u"Clear &All") \
  X(szaDiveDizuTabsDialogButtonSet, u"&Set") \
  X(szaDiveDizuTabsDialogCenter, u"&Center") \
  X(szaDiveDizuTabsDialogDecimal, u"&Decimal") \
  X(szaDiveDizuTabsDialogDefaultTabStops, u"De&fault tab stops:") \
  X(szaDiveDizuTabsDialogDots, u"D&ots") \
  X(szaDiveDizuTabsDialogEqualSign, u"E&qualSign") \
  X(szaDiveDizuTabsDialogForm, u"Tabs") \
  X(szaDiveDizuTabsDialogHyphens, u"&Hyphens") \
  X(szaDiveDizuTabsDialogLeader, u"Leader") \
  X(szaDiveDizuTabsDialogLeft, u"&Left") \
  X(szaDiveDizuTabsDialogMiddleDots, u"&MiddleDots") \
  X(szaDiveDizuTabsDialogNone, u"(&None)") \
  X(szaDiveDizuTabsDialogRight, u"&Right") \
  X(szaDiveDizuTabsDialogTabStopPosition, u"&Tab stop position:") \
  X(szaDiveDizuTabsDialogTabStopsToBeCleared, u"Tab stops to be cleared:") \
  X(szaDiveDizuTabsDialogThickLine, u"Th&ickLine") \
  X(szaDiveDizuTabsDialogUnderline, u"&Underline") \
  X(szaDiveDizuNumberingListDialogBulleted, u"&Bulleted") \
  X(szaDiveDizuNumberingListDialogButtonCustomize, u"Customize...") \
  X(szaDiveDizuNumberingListDialogForm, u"Bullets and Numbering") \
  X(szaDiveDizuNumberingListDialogNumbered, u"&Numbered") \
  X(szaDiveDizuNumberingListDialogOutlineNumbered, u"O&utline Numbered") \
  X(szaDiveDizuNumberingListDialogContinuePreviousList, u"Continue previous list") \
  X(szaDiveDizuNumberingListDialogRestartNumbering, u"Restart numbering") \
  X(szaDiveDizuBulletedListDialogAlignedAt, u"&Aligned at:") \
  X(szaDiveDizuBulletedListDialogBulletCharacter, u"B&ullet character") \
  X(szaDiveDizuBulletedListDialogBulletPosition, u"Bullet position") \
  X(szaDiveDizuBulletedListDialogButtonCharacter, u"&Character...") \
  X(szaDiveDizuBulletedListDialogForm, u"Customize Bulleted List") \
  X(szaDiveDizuBulletedListDialogIndentAt, u"&Indent at:") \
  X(szaDiveDizuBulletedListDialogTextPosition, u"Text position") \
  X(szaDiveDizuFontDialogAllCaps, u"&All caps") \
  X(szaDiveDizuFontDialogDoubleStrikeout, u"Double strikethrou&gh") \
  X(szaDiveDizuFontDialogEffects, u"Effects") \
  X(szaDiveDizuFontDialogFontColor, u"Font Color:") \
  X(szaDiveDizuFontDialogFontName, u"Font:") \
  X(szaDiveDizuFontDialogFontSize, u"Size:") \
  X(szaDiveDizuFontDialogFontStyle, u"Font style:") \
  X(szaDiveDizuFontDialogForm, u"Font") \
  X(szaDiveDizuFontDialogHidden, u"&Hidden") \
  X(szaDiveDizuFontDialogPreview, u"Preview") \
  X(szaDiveDizuFontDialogStrikeout, u"Stri&kethrough") \
  X(szaDiveDizuFontDialogSubscript, u"Su&bscript") \
  X(szaDiveDizuFontDialogSuperscript, u"Su&perscript") \
  X(szaDiveDizuFontDialogUnderlineColor, u"Underline color:") \
  X(szaDiveDizuFontDialogUnderlineStyle, u"Underline style:") \
  X(szaDiveDizuFontDialogUnderlineWordsOnly, u"&Underline words only") \
  X(szaDiveDizuFontDialogFontStyleRegular, u"Regular") \
  X(szaDiveDizuFontDialogFontStyleItalic, u"Italic") \
  X(szaDiveDizuFontDialogFontStyleBold, u"Bold") \
  X(szaDiveDizuFontDialogFontStyleBoldItalic, u"Bold Italic") \
  X(szaDiveDizuFontDialogUnderlineStyleNone, u"(none)") \
  X(szaDiveDizuFontDialogButtonColorAuto, u"Auto") \
  X(szaDiveDizuFontDialogFontNotInstalled, u"This font is not installed on the system. The closest available font will be used for printing.") \
  X(szaDiveDizuFontDialogPrintNotes, u"This is a TrueType font. The same font will be used on both your printer and your screen.") \
  X(szaDiveDizuFontDialogFontStyleImitated, u"This font style is imitated for display. The closest matching style will be printed.") \
  X(szaDiveDizuNumberingListBoxNone, u"None") \
  X(szaDiveDizuCustomNumberingListAlignedAt, u"&Aligned at:") \
  X(szaDiveDizuCustomNumberingListButtonFont, u"&Font...") \
  X(szaDiveDizuCustomNumberingListDisplayFormat, u"Display format") \
  X(szaDiveDizuCustomNumberingListIndentAt, u"&Indent at:") \
  X(szaDiveDizuCustomNumberingListNumberFormat, u"Number f&ormat") \
  X(szaDiveDizuCustomNumberingListNumberPosition, u"N&umber position") \
  X(szaDiveDizuCustomNumberingListNumberStyle, u"&Number style:") \
  X(szaDiveDizuCustomNumberingListStartAt, u"&Start at:") \
  X(szaDiveDizuCustomNumberingListTextPosition, u"Text position") \
  X(szaDiveDizuSimpleNumberingListDialogForm, u"Customize Numbered List") \
  X(szaDiveDizuMultiLevelNumberingListDialogFollowNumberWith, u"Follo&w Number With:") \
  X(szaDiveDizuMultiLevelNumberingListDialogForm, u"Customize Outline Numbered List") \
  X(szaDiveDizuMultiLevelNumberingListDialogLevel, u"Le&vel") \
  X(szaDiveDizuMultiLevelNumberingListFollowNumberTabCharacter, u"Tab character") \
  X(szaDiveDizuMultiLevelNumberingListFollowNumberSpace, u"Space") \
  X(szaDiveDizuMultiLevelNumberingListFollowNumberNothing, u"Nothing") \
  X(szaDiveDizuSearchTextDialogButtonFindNext, u"&Find Next") \
  X(szaDiveDizuSearchTextDialogButtonReplaceAll, u"Replace &All") \
  X(szaDiveDizuSearchTextDialogButtonReplaceNext, u"&Replace") \
  X(szaDiveDizuSearchTextDialogFind, u"Fin&d") \
  X(szaDiveDizuSearchTextDialogForm, u"Find and Replace") \
  X(szaDiveDizuSearchTextDialogReplace, u"Re&place") \
  X(szaDiveDizuSearchTextDialogRplReplaceString, u"replace w&ith:") \
  X(szaDiveDizuSearchTextDialogSearchString, u"Fi&nd:") \
  X(szaDiveDizuSearchTextDialogDirection, u"Search&:") \
  X(szaDiveDizuSearchTextDialogMatchCase, u"Matc&h case") \
  X(szaDiveDizuSearchTextDialogFindWholeWord, u"Find whole words onl&y") \
  X(szaDiveDizuSearchTextDialogRegex, u"Re&gular expression") \
  X(szaDiveDizuSearchTextDialogDirectionAll, u"All") \
  X(szaDiveDizuSearchTextDialogDirectionDown, u"Down") \
  X(szaDiveDizuSearchTextDialogDirectionUp, u"Up") \
  X(szaDiveDizuSearchTextDialogAnySingleCharacter, u"Any single character") \
  X(szaDiveDizuSearchTextDialogZeroOrMore, u"Zero or more") \
  X(szaDiveDizuSearchTextDialogOneOrMore, u"One or more") \
  X(szaDiveDizuSearchTextDialogBeginningOfLine, u"Beginning of paragraph") \
  X(szaDiveDizuSearchTextDialogEndOfLine, u"End of paragraph") \
  X(szaDiveDizuSearchTextDialogBeginningOfWord, u"Beginning of word") \
  X(szaDiveDizuSearchTextDialogEndOfWord, u"End of word") \
  X(szaDiveDizuSearchTextDialogAnyOneCharacterInTheSet, u"Any one character in the set") \
  X(szaDiveDizuSearchTextDialogAnyOneCharacterNotInTheSet, u"Any one character not in the set") \
  X(szaDiveDizuSearchTextDialogOr, u"Or") \
  X(szaDiveDizuSearchTextDialogEscapeSpecialCharacter, u"Escape special character") \
  X(szaDiveDizuSearchTextDialogTagExpression, u"Tag expression") \
  X(szaDiveDizuSearchTextDialogWordCharacter, u"Word character") \
  X(szaDiveDizuSearchTextDialogSpaceOrTab, u"Space or tab") \
  X(szaDiveDizuSearchTextDialogInteger, u"Integer") \
  X(szaDiveDizuSearchTextDialogTaggedExpression, u"Tagged expression") \
  X(szaDiveDizuSplitTableCellsDialogForm, u"Split Cells") \
  X(szaDiveDizuSplitTableCellsDialogMergeBeforeSplit, u"Merge cells before split") \
  X(szaDiveDizuSplitTableCellsDialogNumberOfColumns, u"Number of &columns:") \
  X(szaDiveDizuSplitTableCellsDialogNumberOfRows, u"Number of &rows:") \
  X(szaDiveDizuInsertTableCellsDialogCellOperationDeleteColumn, u"Insert entire &column") \
  X(szaDiveDizuInsertTableCellsDialogCellOperationDeleteRow, u"Insert entire &row") \
  X(szaDiveDizuInsertTableCellsDialogCellOperationShiftLeft, u"Shift cells r&ight") \
  X(szaDiveDizuInsertTableCellsDialogCellOperationShiftUp, u"Shift cells &down") \
  X(szaDiveDizuInsertTableCellsDialogForm, u"Insert Cells") \
  X(szaDiveDizuDeleteTableCellsDialogCellOperationDeleteColumn, u"Delete entire &column") \
  X(szaDiveDizuDeleteTableCellsDialogCellOperationDeleteRow, u"Delete entire &row") \
  X(szaDiveDizuDeleteTableCellsDialogCellOperationShiftLeft, u"Shift cells &left") \
  X(szaDiveDizuDeleteTableCellsDialogCellOperationShiftUp, u"Shift cells &up") \
  X(szaDiveDizuDeleteTableCellsDialogForm, u"Delete Cells") \
  X(szaDiveDizuTablePropertiesDialogButtonBorder, u"Borders and Shading...") \
  X(szaDiveDizuTablePropertiesDialogButtonCellOptions, u"&Options...") \
  X(szaDiveDizuTablePropertiesDialogButtonNextColumn, u"&Next Column") \
  X(szaDiveDizuTablePropertiesDialogButtonNextRow, u"&Next Row") \
  X(szaDiveDizuTablePropertiesDialogButtonPreviousColumn, u"&Previous Column") \
  X(szaDiveDizuTablePropertiesDialogButtonPreviousRow, u"&Previous Row") \
  X(szaDiveDizuTablePropertiesDialogButtonTableOptions, u"&Options...") \
  X(szaDiveDizuTablePropertiesDialogCantSplit, u"Allow row to brea&k across pages") \
  X(szaDiveDizuTablePropertiesDialogCell, u"C&ell") \
  X(szaDiveDizuTablePropertiesDialogPreferredWidth, u"Preferred &width:") \
  X(szaDiveDizuTablePropertiesDialogSize, u"Size") \
  X(szaDiveDizuTablePropertiesDialogCellVerticalAlighment, u"Vertical alignment") \
  X(szaDiveDizuTablePropertiesDialogCellVerticalAlignmentBottom, u"&Bottom") \
  X(szaDiveDizuTablePropertiesDialogCellVerticalAlignmentCenter, u"&Center") \
  X(szaDiveDizuTablePropertiesDialogCellVerticalAlignmentTop, u"To&p") \
  X(szaDiveDizuTablePropertiesDialogWidthType, u"&Measure in:") \
  X(szaDiveDizuTablePropertiesDialogColumn, u"Col&umn") \
  X(szaDiveDizuTablePropertiesDialogColumnNumber, u"Column") \
  X(szaDiveDizuTablePropertiesDialogForm, u"Table Properties") \
  X(szaDiveDizuTablePropertiesDialogHeader, u"Repeat as &header row at the top of each page") \
  X(szaDiveDizuTablePropertiesDialogIndentFromLeft, u"&Indent from left:") \
  X(szaDiveDizuTablePropertiesDialogRow, u"&Row") \
  X(szaDiveDizuTablePropertiesDialogRowHeightType, u"Row height &is:") \
  X(szaDiveDizuTablePropertiesDialogRowNumber, u"Row") \
  X(szaDiveDizuTablePropertiesDialogRowOptions, u"&Options") \
  X(szaDiveDizuTablePropertiesDialogSpecifyHeight, u"&Specify height:") \
  X(szaDiveDizuTablePropertiesDialogTable, u"&Table") \
  X(szaDiveDizuTablePropertiesDialogTableAlignmenCenter, u"&Center") \
  X(szaDiveDizuTablePropertiesDialogTableAlignmenRight, u"Rig&ht") \
  X(szaDiveDizuTablePropertiesDialogTableAlignment, u"Alignment") \
  X(szaDiveDizuTablePropertiesDialogTableAlignmentLeft, u"&Left") \
  X(szaDiveDizuTablePropertiesHeightTypeExact, u"Exactly") \
  X(szaDiveDizuTablePropertiesHeightTypeMinimum, u"At least") \
  X(szaDiveDizuCustomTableOptionsDialogBottomMargin, u"&Bottom:") \
  X(szaDiveDizuCustomTableOptionsDialogLeftMargin, u"&Left:") \
  X(szaDiveDizuCustomTableOptionsDialogRightMargin, u"&Right:") \
  X(szaDiveDizuCustomTableOptionsDialogTopMargin, u"&Top:") \
  X(szaDiveDizuTableOptionsDialogAllowCellSpacing, u"Allow &spacing between cells") \
  X(szaDiveDizuTableOptionsDialogDefaultCellSpacing, u"Default cell spacing") \
  X(szaDiveDizuTableOptionsDialogForm, u"Table Options") \
  X(szaDiveDizuTableOptionsDialogMargins, u"Default cell margins") \
  X(szaDiveDizuTableOptionsDialogOptions, u"Options") \
  X(szaDiveDizuTableOptionsDialogResizeToFitContent, u"Automatically resi&ze to fit contents") \
  X(szaDiveDizuTableCellOptionsDialogFitText, u"&Fit text") \
  X(szaDiveDizuTableCellOptionsDialogForm, u"Cell Options") \
  X(szaDiveDizuTableCellOptionsDialogMargins, u"Cell margins") \
  X(szaDiveDizuTableCellOptionsDialogOptions, u"Options") \
  X(szaDiveDizuTableCellOptionsDialogSameAsWholeTable, u"&Same as the whole table") \
  X(szaDiveDizuTableCellOptionsDialogWrapText, u"&Wrap text") \
  X(szaDiveDizuBorderShadingDialogAll, u"&All") \
  X(szaDiveDizuBorderShadingDialogApplyTo, u"App&ly to:") \
  X(szaDiveDizuBorderShadingDialogBorderLineColor, u"&Color:") \
  X(szaDiveDizuBorderShadingDialogBorderLineStyle, u"St&yle:") \
  X(szaDiveDizuBorderShadingDialogBorderLineWeight, u"&Width:") \
  X(szaDiveDizuBorderShadingDialogBorders, u"&Borders") \
  X(szaDiveDizuBorderShadingDialogBox, u"Bo&x") \
  X(szaDiveDizuBorderShadingDialogButtonOptions, u"&Options...") \
  X(szaDiveDizuBorderShadingDialogCustom, u"C&ustom") \
  X(szaDiveDizuBorderShadingDialogForm, u"Borders and Shading") \
  X(szaDiveDizuBorderShadingDialogGrid, u"Gri&d") \
  X(szaDiveDizuBorderShadingDialogNone, u"&None") \
  X(szaDiveDizuBorderShadingDialogShading, u"&Shading") \
  X(szaDiveDizuBorderShadingDialogShadingFill, u"Fill") \
  X(szaDiveDizuBorderShadingDialogPreviewTxt, u"Click on diagram below or use buttons to apply  borders") \
  X(szaDiveDizuBorderShadingDialogPreview, u"Preview") \
  X(szaDiveDizuBorderShadingDialogNoColor, u"No color") \
  X(szaDiveDizuBorderShadingDialogApplyToCell, u"Cell") \
  X(szaDiveDizuBorderShadingDialogApplyToTable, u"Table") \
  X(szaDiveDizuBorderLineStyleNone, u"None") \
  X(szaDiveDizuLineNumberingDialogAddLineNumbering, u"Add &line numbering") \
  X(szaDiveDizuLineNumberingDialogCountBy, u"Count &by:") \
  X(szaDiveDizuLineNumberingDialogForm, u"Line Numbers") \
  X(szaDiveDizuLineNumberingDialogFromText, u"From &text:") \
  X(szaDiveDizuLineNumberingDialogNumbering, u"Numbering:") \
  X(szaDiveDizuLineNumberingDialogNumberingRestartContinuous, u"&Continuous") \
  X(szaDiveDizuLineNumberingDialogNumberingRestartEachPage, u"Restart each &page") \
  X(szaDiveDizuLineNumberingDialogNumberingRestartEachSection, u"Restart each &section") \
  X(szaDiveDizuLineNumberingDialogStartAt, u"Start &at:") \
  X(szaDiveDizuColumnsSetupDialogApplyTo, u"&Apply to:") \
  X(szaDiveDizuColumnsSetupDialogColumnCount, u"&Number of columns:") \
  X(szaDiveDizuColumnsSetupDialogColumnNumber, u"&Col #:") \
  X(szaDiveDizuColumnsSetupDialogColumnsPresetLeft, u"Left") \
  X(szaDiveDizuColumnsSetupDialogColumnsPresetOne, u"&One") \
  X(szaDiveDizuColumnsSetupDialogColumnsPresetRight, u"&Right") \
  X(szaDiveDizuColumnsSetupDialogColumnsPresetThree, u"&Three") \
  X(szaDiveDizuColumnsSetupDialogColumnsPresetTwo, u"T&wo") \
  X(szaDiveDizuColumnsSetupDialogEqualColumnWidth, u"&Equal column width") \
  X(szaDiveDizuColumnsSetupDialogForm, u"Columns") \
  X(szaDiveDizuColumnsSetupDialogLineBetween, u"Line &between") \
  X(szaDiveDizuColumnsSetupDialogPresets, u"Presets") \
  X(szaDiveDizuColumnsSetupDialogSpacing, u"&Spacing") \
  X(szaDiveDizuColumnsSetupDialogStartNewColumn, u"Start new col&umn") \
  X(szaDiveDizuColumnsSetupDialogWidth, u"W&idth") \
  X(szaDiveDizuColumnsSetupDialogWidthSpacing, u"Width and spacing") \
  X(szaDiveDizuPageSetupDialogApplyTo, u"Appl&y to:") \
  X(szaDiveDizuPageSetupDialogDifferentFirstPage, u"Different first &page") \
  X(szaDiveDizuPageSetupDialogDifferentOddAndEvenPage, u"Different &odd and even") \
  X(szaDiveDizuPageSetupDialogForm, u"Page Setup") \
  X(szaDiveDizuPageSetupDialogHeadersAndFooters, u"Headers and footers") \
  X(szaDiveDizuPageSetupDialogLandscape, u"Land&scape") \
  X(szaDiveDizuPageSetupDialogMarginBottom, u"&Bottom:") \
  X(szaDiveDizuPageSetupDialogMarginLeft, u"&Left:") \
  X(szaDiveDizuPageSetupDialogMarginRight, u"&Right:") \
  X(szaDiveDizuPageSetupDialogMargins, u"Margins") \
  X(szaDiveDizuPageSetupDialogMarginTop, u"&Top:") \
  X(szaDiveDizuPageSetupDialogOrientation, u"Orientation") \
  X(szaDiveDizuPageSetupDialogPageLayout, u"Layout") \
  X(szaDiveDizuPageSetupDialogPageMargins, u"Margins") \
  X(szaDiveDizuPageSetupDialogPagePaper, u"Paper") \
  X(szaDiveDizuPageSetupDialogPaperHeight, u"&Height:") \
  X(szaDiveDizuPageSetupDialogPaperSize, u"Pape&r size") \
  X(szaDiveDizuPageSetupDialogPaperWidth, u"&Width:") \
  X(szaDiveDizuPageSetupDialogPortrait, u"&Portrait") \
  X(szaDiveDizuPageSetupDialogSection, u"Section") \
  X(szaDiveDizuPageSetupDialogSectionStart, u"Section sta&rt:") \
  X(szaDiveDizuPageSetupSectionStartContinuous, u"Continuous") \
  X(szaDiveDizuPageSetupSectionStartColumn, u"New column") \
  X(szaDiveDizuPageSetupSectionStartNextPage, u"New page") \
  X(szaDiveDizuPageSetupSectionStartOddPage, u"Odd page") \
  X(szaDiveDizuPageSetupSectionStartEvenPage, u"Even page") \
  X(szaDiveDizuSymbolDialogFont, u"&Font:") \
  X(szaDiveDizuSymbolDialogForm, u"Symbol") \
  X(szaDiveDizuSymbolDialogCharacterCode, u"&Character code:") \
  X(szaDiveDizuBookmarkDialogBookmarkName, u"&Bookmark Name:") \
  X(szaDiveDizuBookmarkDialogButtonAdd, u"&Add") \
  X(szaDiveDizuBookmarkDialogButtonCancel, u"Close") \
  X(szaDiveDizuBookmarkDialogButtonDelete, u"&Delete") \
  X(szaDiveDizuBookmarkDialogButtonGoTo, u"&Go To") \
  X(szaDiveDizuBookmarkDialogForm, u"Bookmark") \
  X(szaDiveDizuBookmarkDialogSortBy, u"Sort By:") \
  X(szaDiveDizuBookmarkDialogSortByLocation, u"&Location") \
  X(szaDiveDizuBookmarkDialogSortByName, u"&Name") \
  X(szaDiveDizuEditStyleDialogButtonFormat, u"F&ormat") \
  X(szaDiveDizuEditStyleDialogCurrentStyle, u"Current style:") \
  X(szaDiveDizuEditStyleDialogDecrementIndent, u"Decrease Indent") \
  X(szaDiveDizuEditStyleDialogDecrementIndentHint, u"Decrement indent") \
  X(szaDiveDizuEditStyleDialogFontDialog, u"Font...") \
  X(szaDiveDizuEditStyleDialogForm, u"Modify Style") \
  X(szaDiveDizuEditStyleDialogFormatting, u"Formatting") \
  X(szaDiveDizuEditStyleDialogIncrementIndent, u"Increase Indent") \
  X(szaDiveDizuEditStyleDialogIncrementIndentHint, u"Increment indent") \
  X(szaDiveDizuEditStyleDialogName, u"&Name:") \
  X(szaDiveDizuEditStyleDialogParagraphDialog, u"Paragraph...") \
  X(szaDiveDizuEditStyleDialogProperties, u"Properties") \
  X(szaDiveDizuEditStyleDialogSelectedStyle, u"Select Style") \
  X(szaDiveDizuEditStyleDialogStyleBasedOn, u"Style &based on:") \
  X(szaDiveDizuEditStyleDialogStyleForFollowingParagraph, u"&Style for following paragraph:") \
  X(szaDiveDizuEditStyleDialogTabsDialog, u"Tabs...") \
  X(szaDiveDizuEditStyleDialogToggleFontBold, u"&Bold") \
  X(szaDiveDizuEditStyleDialogToggleFontBoldHint, u"Bold") \
  X(szaDiveDizuEditStyleDialogToggleFontItalic, u"&Italic") \
  X(szaDiveDizuEditStyleDialogToggleFontItalicHint, u"Italic") \
  X(szaDiveDizuEditStyleDialogToggleFontUnderline, u"&Underline") \
  X(szaDiveDizuEditStyleDialogToggleFontUnderlineHint, u"Underline") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentCenter, u"Center") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentCenterHint, u"Center") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentJustify, u"Justify") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentJustifyHint, u"Justify") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentLeft, u"Left") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentLeftHint, u"Left") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentRight, u"Right") \
  X(szaDiveDizuEditStyleDialogToggleParagraphAlignmentRightHint, u"Right") \
  X(szaDiveDizuEditStyleDialogPreviousParagraphText, u"Previous Paragraph ") \
  X(szaDiveDizuEditStyleDialogCurrentParagraphText, u"Sample Text ") \
  X(szaDiveDizuEditStyleDialogFollowingParagraphText, u"Following Paragraph ") \
  X(szaDiveDizuEditStyleDialogEmptyParentStyle, u"(underlying properties)") \
  X(szaDiveDizuInsertTableColumns, u"Number of &columns:") \
  X(szaDiveDizuInsertTableForm, u"Insert Table") \
  X(szaDiveDizuInsertTableRows, u"Number of &rows:") \
  X(szaDiveDizuInsertTableTableSize, u"Table Size") \
  X(szaDiveDizuHyperlinkSelectedBookmarkNone, u"<None>") \
  X(szaDiveDizuHyperlinkDialogAddress, u"Address:") \
  X(szaDiveDizuHyperlinkDialogForm, u"Hyperlink") \
  X(szaDiveDizuHyperlinkDialogBookmark, u"B&ookmark:") \
  X(szaDiveDizuHyperlinkDialogLinkTo, u"Link to:") \
  X(szaDiveDizuHyperlinkDialogLinkToDocument, u"Place in this document") \
  X(szaDiveDizuHyperlinkDialogLinkToWebPage, u"Existing file or web page") \
  X(szaDiveDizuHyperlinkDialogTarget, u"Tar&get frame:") \
  X(szaDiveDizuHyperlinkDialogText, u"&Text to display:") \
  X(szaDiveDizuHyperlinkDialogTooltip, u"ScreenTi&p:") \
  X(szaDiveDizuHyperlinkDialogSelectionInDocument, u"Selection in document") \
  X(szaDiveDizuHyperlinkDialogTargetFrameDescription_Blank, u"New window") \
  X(szaDiveDizuHyperlinkDialogTargetFrameDescription_Parent, u"Parent frame") \
  X(szaDiveDizuHyperlinkDialogTargetFrameDescription_Self, u"Same frame") \
  X(szaDiveDizuHyperlinkDialogTargetFrameDescription_Top, u"Whole page") \
  X(sdxFloatingObjectLayoutFormDialog, u"Layout") \
  X(sdxFloatingObjectLayoutFormDialogBottom, u"Botto&m") \
  X(sdxFloatingObjectLayoutFormDialogButtonReset, u"Re&set") \
  X(sdxFloatingObjectLayoutFormDialogDistance, u"Distance from text") \
  X(sdxFloatingObjectLayoutFormDialogHeight, u"Height") \
  X(sdxFloatingObjectLayoutFormDialogHeightAbsolute, u"Absolut&e:") \
  X(sdxFloatingObjectLayoutFormDialogHorizontal, u"Horizontal") \
  X(sdxFloatingObjectLayoutFormDialogHorizontalAbsolutePosition, u"&to the right of") \
  X(sdxFloatingObjectLayoutFormDialogHorizontalAbsolutePositionItem, u"Absolute &position") \
  X(sdxFloatingObjectLayoutFormDialogHorizontalAlignmentItem, u"&Alignment") \
  X(sdxFloatingObjectLayoutFormDialogHorizontalPositionType, u"&relative to") \
  X(sdxFloatingObjectLayoutFormDialogLeft, u"L&eft") \
  X(sdxFloatingObjectLayoutFormDialogLock, u"&Lock anchor") \
  X(sdxFloatingObjectLayoutFormDialogLockAspectRatio, u"Lock &aspect ratio") \
  X(sdxFloatingObjectLayoutFormDialogOptions, u"Options") \
  X(sdxFloatingObjectLayoutFormDialogOriginalSize, u"Original size") \
  X(sdxFloatingObjectLayoutFormDialogOriginalSizeHeight, u"Height:") \
  X(sdxFloatingObjectLayoutFormDialogOriginalSizeWidth, u"Width:") \
  X(sdxFloatingObjectLayoutFormDialogPresetControlBehind, u"&Behind text") \
  X(sdxFloatingObjectLayoutFormDialogPresetControlInFrontOf, u"In &front of text") \
  X(sdxFloatingObjectLayoutFormDialogPresetControlSquare, u"S&quare") \
  X(sdxFloatingObjectLayoutFormDialogPresetControlThought, u"T&hrough") \
  X(sdxFloatingObjectLayoutFormDialogPresetControlTight, u"&Tight") \
  X(sdxFloatingObjectLayoutFormDialogPresetControlTopAndBottom, u"T&op and bottom") \
  X(sdxFloatingObjectLayoutFormDialogRight, u"Ri&ght") \
  X(sdxFloatingObjectLayoutFormDialogRotate, u"Rotate") \
  X(sdxFloatingObjectLayoutFormDialogRotation, u"Ro&tation:") \
  X(sdxFloatingObjectLayoutFormDialogScale, u"Scale") \
  X(sdxFloatingObjectLayoutFormDialogTabPagePosition, u"Position") \
  X(sdxFloatingObjectLayoutFormDialogTabPageSize, u"Size") \
  X(sdxFloatingObjectLayoutFormDialogTabPageTextWrapping, u"Text Wrapping") \
  X(sdxFloatingObjectLayoutFormDialogTextWrapSideBothSides, u"Both &sides") \
  X(sdxFloatingObjectLayoutFormDialogTextWrapSideLargestOnly, u"L&argest only") \
  X(sdxFloatingObjectLayoutFormDialogTextWrapSideLeftOnly, u"&Left only") \
  X(sdxFloatingObjectLayoutFormDialogTextWrapSideRightOnly, u"&Right only") \
  X(sdxFloatingObjectLayoutFormDialogTop, u"To&p") \
  X(sdxFloatingObjectLayoutFormDialogVertical, u"Vertical") \
  X(sdxFloatingObjectLayoutFormDialogVerticalAbsolutePosition, u"belo&w") \
  X(sdxFloatingObjectLayoutFormDialogVerticalAbsolutePositionItem, u"Absolute po&sition") \
  X(sdxFloatingObjectLayoutFormDialogVerticalAlignmentItem, u"Ali&gnment") \
  X(sdxFloatingObjectLayoutFormDialogVerticalPositionType, u"r&elative to") \
  X(sdxFloatingObjectLayoutFormDialogWidth, u"Width") \
  X(sdxFloatingObjectLayoutFormDialogWidthAbsolute, u"A&bsolute:") \
  X(sdxFloatingObjectLayoutFormDialogWrappingStyle, u"Text Wrapping") \
  X(sdxFloatingObjectLayoutFormDialogWrapText, u"Wrap text") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeMargin, u"Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeCharacter, u"Character") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeColumn, u"Column") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeInsideMargin, u"Inside Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeLeftMargin, u"Left Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeOutsideMargin, u"Outside Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypePage, u"Page") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeRightMargin, u"Right Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionAlignmentCenter, u"Centered") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionAlignmentLeft, u"Left") \
  X(sdxFloatingObjectLayoutOptionsForm_HorizontalPositionAlignmentRight, u"Right") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeMargin, u"Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypePage, u"Page") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeLine, u"Line") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeTopMargin, u"Top Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeBottomMargin, u"Bottom Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeInsideMargin, u"Inside Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeOutsideMargin, u"Outside Margin") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeParagraph, u"Paragraph") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentTop, u"Top") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentCenter, u"Center") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentBottom, u"Bottom") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentInside, u"Inside") \
  X(sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentOutside, u"Outside") \
  X(szaDiveDizuPaperKindCustom, u"Custom") \
  X(szaDiveDizuPaperKindLetter, u"Letter") \
  X(szaDiveDizuPaperKindLetterSmall, u"Letter Small") \
  X(szaDiveDizuPaperKindTabloid, u"Tabloid") \
  X(szaDiveDizuPaperKindLedger, u"Ledger") \
  X(szaDiveDizuPaperKindLegal, u"Legal") \
  X(szaDiveDizuPaperKindStatement, u"Statement") \
  X(szaDiveDizuPaperKindExecutive, u"Executive") \
  X(szaDiveDizuPaperKindA3, u"A3") \
  X(szaDiveDizuPaperKindA4, u"A4") \
  X(szaDiveDizuPaperKindA4Small, u"A4 Small") \
  X(szaDiveDizuPaperKindA5, u"A5") \
  X(szaDiveDizuPaperKindB4, u"B4") \
  X(szaDiveDizuPaperKindB5, u"B5") \
  X(szaDiveDizuPaperKindFolio, u"Folio") \
  X(szaDiveDizuPaperKindQuarto, u"Quarto") \
  X(szaDiveDizuPaperKindStandard10x14, u"Standard 10x14") \
  X(szaDiveDizuPaperKindStandard11x17, u"Standard 11x17") \
  X(szaDiveDizuPaperKindNote, u"Note") \
  X(szaDiveDizuPaperKindNumber9Envelope, u"Number 9 Envelope") \
  X(szaDiveDizuPaperKindNumber10Envelope, u"Number 10 Envelope") \
  X(szaDiveDizuPaperKindNumber11Envelope, u"Number 11 Envelope") \
  X(szaDiveDizuPaperKindNumber12Envelope, u"Number 12 Envelope") \
  X(szaDiveDizuPaperKindNumber14Envelope, u"Number 14 Envelope") \
  X(szaDiveDizuPaperKindCSheet, u"C Sheet") \
  X(szaDiveDizuPaperKindDSheet, u"D Sheet") \
  X(szaDiveDizuPaperKindESheet, u"E Sheet") \
  X(szaDiveDizuPaperKindDLEnvelope, u"DL Envelope") \
  X(szaDiveDizuPaperKindC5Envelope, u"C5 Envelope") \
  X(szaDiveDizuPaperKindC3Envelope, u"C3 Envelope") \
  X(szaDiveDizuPaperKindC4Envelope, u"C4 Envelope") \
  X(szaDiveDizuPaperKindC6Envelope, u"C6 Envelope") \
  X(szaDiveDizuPaperKindC65Envelope, u"C65 Envelope") \
  X(szaDiveDizuPaperKindB4Envelope, u"B4 Envelope") \
  X(szaDiveDizuPaperKindB5Envelope, u"B5 Envelope") \
  X(szaDiveDizuPaperKindB6Envelope, u"B6 Envelope") \
  X(szaDiveDizuPaperKindItalyEnvelope, u"Italy Envelope") \
  X(szaDiveDizuPaperKindMonarchEnvelope, u"Monarch Envelope") \
  X(szaDiveDizuPaperKindPersonalEnvelope, u"Personal Envelope (6 3/4)") \
  X(szaDiveDizuPaperKindUSStandardFanfold, u"US Standard Fanfold") \
  X(szaDiveDizuPaperKindGermanStandardFanfold, u"German Standard Fanfold") \
  X(szaDiveDizuPaperKindGermanLegalFanfold, u"German Legal Fanfold") \
  X(szaDiveDizuPaperKindIsoB4, u"Iso B4") \
  X(szaDiveDizuPaperKindJapanesePostcard, u"Japanese Postcard") \
  X(szaDiveDizuPaperKindStandard9x11, u"Standard 9x11") \
  X(szaDiveDizuPaperKindStandard10x11, u"Standard 10x11") \
  X(szaDiveDizuPaperKindStandard15x11, u"Standard 15x11") \
  X(szaDiveDizuPaperKindInviteEnvelope, u"Invite Envelope") \
  X(szaDiveDizuPaperKindLetterExtra, u"Letter Extra") \
  X(szaDiveDizuPaperKindLegalExtra, u"Legal Extra") \
  X(szaDiveDizuPaperKindTabloidExtra, u"Tabloid Extra") \
  X(szaDiveDizuPaperKindA4Extra, u"A4 Extra") \
  X(szaDiveDizuPaperKindLetterTransverse, u"Letter Transverse") \
  X(szaDiveDizuPaperKindA4Transverse, u"A4 Transverse") \
  X(szaDiveDizuPaperKindLetterExtraTransverse, u"Letter Extra Transverse") \
  X(szaDiveDizuPaperKindAPlus, u"SuperA/SuperA/A4") \
  X(szaDiveDizuPaperKindBPlus, u"SuperB/SuperB/A3") \
  X(szaDiveDizuPaperKindLetterPlus, u"Letter Plus") \
  X(szaDiveDizuPaperKindA4Plus, u"A4 Plus") \
  X(szaDiveDizuPaperKindA5Transverse, u"A5 Transverse") \
  X(szaDiveDizuPaperKindB5Transverse, u"JIS B5 Transverse") \
  X(szaDiveDizuPaperKindA3Extra, u"A3 Extra") \
  X(szaDiveDizuPaperKindA5Extra, u"A5 Extra") \
  X(szaDiveDizuPaperKindB5Extra, u"ISO B5 Extra") \
  X(szaDiveDizuPaperKindA2, u"A2") \
  X(szaDiveDizuPaperKindA3Transverse, u"A3 Transverse") \
  X(szaDiveDizuPaperKindA3ExtraTransverse, u"A3 Extra Transverse") \
  X(szaDiveDizuPaperKindJapaneseDoublePostcard, u"Japanese Double Postcard") \
  X(szaDiveDizuPaperKindA6, u"A6") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeKakuNumber2, u"Japanese Envelope Kaku Number 2") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeKakuNumber3, u"Japanese Envelope Kaku Number 3") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeChouNumber3, u"Japanese Envelope Chou Number 3") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeChouNumber4, u"Japanese Envelope Chou Number 4") \
  X(szaDiveDizuPaperKindLetterRotated, u"Letter Rotated") \
  X(szaDiveDizuPaperKindA3Rotated, u"A3 Rotated") \
  X(szaDiveDizuPaperKindA4Rotated, u"A4 Rotated") \
  X(szaDiveDizuPaperKindA5Rotated, u"A5 Rotated") \
  X(szaDiveDizuPaperKindB4JisRotated, u"JIS B4 Rotated") \
  X(szaDiveDizuPaperKindB5JisRotated, u"JIS B5 Rotated") \
  X(szaDiveDizuPaperKindJapanesePostcardRotated, u"Japanese Postcard Rotated") \
  X(szaDiveDizuPaperKindJapaneseDoublePostcardRotated, u"Japanese Double Postcard Rotated") \
  X(szaDiveDizuPaperKindA6Rotated, u"A6 Rotated") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeKakuNumber2Rotated, u"Japanese Envelope Kaku Number 2 Rotated") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeKakuNumber3Rotated, u"Japanese Envelope Kaku Number 3 Rotated") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeChouNumber3Rotated, u"Japanese Envelope Chou Number 3 Rotated") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeChouNumber4Rotated, u"Japanese Envelope Chou Number 4 Rotated") \
  X(szaDiveDizuPaperKindB6Jis, u"JIS B6") \
  X(szaDiveDizuPaperKindB6JisRotated, u"JIS B6 Rotated") \
  X(szaDiveDizuPaperKindStandard12x11, u"Standard 12x11") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeYouNumber4, u"Japanese Envelope You Number 4") \
  X(szaDiveDizuPaperKindJapaneseEnvelopeYouNumber4Rotated, u"Japanese Envelope You Number 4 Rotated") \
  X(szaDiveDizuPaperKindPrc16K, u"Prc 16K") \
  X(szaDiveDizuPaperKindPrc32K, u"Prc 32K") \
  X(szaDiveDizuPaperKindPrc32KBig, u"Prc 32K Big") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber1, u"Prc Envelope Number 1") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber2, u"Prc Envelope Number 2") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber3, u"Prc Envelope Number 3") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber4, u"Prc Envelope Number 4") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber5, u"Prc Envelope Number 5") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber6, u"Prc Envelope Number 6") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber7, u"Prc Envelope Number 7") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber8, u"Prc Envelope Number 8") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber9, u"Prc Envelope Number 9") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber10, u"Prc Envelope Number 10") \
  X(szaDiveDizuPaperKindPrc16KRotated, u"Prc 16K Rotated") \
  X(szaDiveDizuPaperKindPrc32KRotated, u"Prc 32K Rotated") \
  X(szaDiveDizuPaperKindPrc32KBigRotated, u"Prc 32K Big Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber1Rotated, u"Prc Envelope Number 1 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber2Rotated, u"Prc Envelope Number 2 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber3Rotated, u"Prc Envelope Number 3 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber4Rotated, u"Prc Envelope Number 4 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber5Rotated, u"Prc Envelope Number 5 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber6Rotated, u"Prc Envelope Number 6 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber7Rotated, u"Prc Envelope Number 7 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber8Rotated, u"Prc Envelope Number 8 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber9Rotated, u"Prc Envelope Number 9 Rotated") \
  X(szaDiveDizuPaperKindPrcEnvelopeNumber10Rotated, u"Prc Envelope Number 10 Rotated") \
  X(szaDiveDizuInsertMergeFieldButtonCancel, u"Close") \
  X(szaDiveDizuInsertMergeFieldButtonInsert, u"&Insert") \
  X(szaDiveDizuInsertMergeFieldFields, u"Fields:") \
  X(szaDiveDizuInsertMergeFieldForm, u"Insert Merge Field") \
  X(szaDiveDizuMergeOptionsDialogForm, u"Merge Options") \
  X(szaDiveDizuMergeOptionsDialogMergeAllRecords, u"&All") \
  X(szaDiveDizuMergeOptionsDialogMergeRecords, u"Merge records") \
  X(szaDiveDizuMergeOptionsDialogMergeSelectedRecords, u"&Selected") \
  X(szaDiveDizuMergeOptionsDialogMergeTo, u"Merge to") \
  X(szaDiveDizuMergeOptionsDialogMergeToFile, u"&File") \
  X(szaDiveDizuMergeOptionsDialogMergeToWindow, u"&Window") \
  X(szaDiveDizuTableOfContentsEditShowLevels, u"Show levels:") \
  X(szaDiveDizuTableOfContentsForm, u"Table of Contents") \
  X(szaDiveDizuTableOfContentsPrintPreview, u"Print Preview") \
  X(szaDiveDizuTableOfContentsRightAlignPageNumbers, u"Right Align Page Numbers") \
  X(szaDiveDizuTableOfContentsShowPageNumbers, u"Show page numbers") \
  X(szaDiveDizuTableOfContentsUseHyperlinks, u"Use hyperlinks instead of page numbers") \
  X(szaDiveDizuTableOfContentsListParagraphContent, u"Heading") \
  X(szaDiveDizuTableStyleDialogApplyFormattingTo, u"&Apply formatting to:") \
  X(szaDiveDizuTableStyleDialogButtonFormat, u"F&ormat") \
  X(szaDiveDizuTableStyleDialogCurrentStyle, u"Current style:") \
  X(szaDiveDizuTableStyleDialogFontDialog, u"Font...") \
  X(szaDiveDizuTableStyleDialogForm, u"Modify Style") \
  X(szaDiveDizuTableStyleDialogFormatting, u"Formatting") \
  X(szaDiveDizuTableStyleDialogName, u"&Name:") \
  X(szaDiveDizuTableStyleDialogParagraphDialog, u"Paragraph...") \
  X(szaDiveDizuTableStyleDialogProperties, u"Properties") \
  X(szaDiveDizuTableStyleDialogResetTableCellsBorders, u"&No Border") \
  X(szaDiveDizuTableStyleDialogSelectedStyle, u"Select Style") \
  X(szaDiveDizuTableStyleDialogStyleBasedOn, u"Style &based on:") \
  X(szaDiveDizuTableStyleDialogTabsDialog, u"Tabs...") \
  X(szaDiveDizuTableStyleDialogToggleFontBoldHint, u"Bold") \
  X(szaDiveDizuTableStyleDialogToggleFontItalicHint, u"Italic") \
  X(szaDiveDizuTableStyleDialogToggleFontUnderlineHint, u"Underline") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsAllBorders, u"&All Borders") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsBottomBorder, u"&Bottom Border") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsBottomCenterAlignment, u"Align Bottom Center") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsBottomLeftAlignment, u"Align Bottom Left") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsBottomRightAlignment, u"Align Bottom Right") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsInsideBorder, u"&Inside Borders") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsInsideHorizontalBorder, u"Inside &Horizontal Border") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsInsideVerticalBorder, u"Inside &Vertical Border") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsLeftBorder, u"&Left Border") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsMiddleCenterAlignment, u"Align Center") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsMiddleLeftAlignment, u"Align Center Left") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsMiddleRightAlignment, u"Align Center Right") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsOutsideBorder, u"Out&side Borders") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsRightBorder, u"&Right Border") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsTopBorder, u"To&p Border") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsTopCenterAlignment, u"Align Top Center") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsTopLeftAlignment, u"Align Top Left") \
  X(szaDiveDizuTableStyleDialogToggleTableCellsTopRightAlignment, u"Align Top Right") \
  X(szaDiveDizuTableStyleDialogPreviewTableColumn1, u"Jan") \
  X(szaDiveDizuTableStyleDialogPreviewTableColumn2, u"Feb") \
  X(szaDiveDizuTableStyleDialogPreviewTableColumn3, u"Mar") \
  X(szaDiveDizuTableStyleDialogPreviewTableRow1, u"East") \
  X(szaDiveDizuTableStyleDialogPreviewTableRow2, u"West") \
  X(szaDiveDizuTableStyleDialogPreviewTableRow3, u"South") \
  X(szaDiveDizuTableStyleDialogPreviewTableTotal, u"Total") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_WholeTable, u"Whole table") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_FirstRow, u"Header row") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_LastRow, u"Total row") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_FirstColumn, u"First column") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_LastColumn, u"Last column") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_OddRowBanding, u"Odd banded rows") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_EvenRowBanding, u"Even banded rows") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_OddColumnBanding, u"Odd banded columns") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_EvenColumnBanding, u"Even banded columns") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_TopLeftCell, u"Top left cell") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_TopRightCell, u"Top right cell") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_BottomLeftCell, u"Bottom left cell") \
  X(szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_BottomRightCell, u"Bottom right cell") \
  X(sdxDocumentProtectionQueryPasswordForm, u"Unprotect Document") \
  X(sdxDocumentProtectionQueryNewPasswordForm, u"Start Enforcing Protection") \
  X(sdxDocumentEncryptionQueryNewPasswordForm, u"Encrypt File Contents") \
  X(sdxRangeEditingPermissionsButtonApply, u"Apply") \
  X(sdxRangeEditingPermissionsForm, u"Editing Permissions") \
  X(sdxRangeEditingPermissionsGroups, u"Groups:") \
  X(sdxRangeEditingPermissionsUsers, u"Users:") \
  X(sdxRangeEditingPermissionsMoreUsers, u"More users...") \
  X(sdxRangeEditingPermissionsAddUsers, u"Add users") \
  X(sdxRangeEditingPermissionsEnterUserNames, u"Enter user names, separated by semicolons:") \
  X(sdxRangeEditingPermissionsInvalidUserNames, u"Some of the users you have entered could not be added to the list because their names could not be verified.") \
  X(sdxQueryPasswordForm, u"Enter password") \
  X(sdxQueryPasswordPassword, u"Password:") \
  X(sdxQueryNewPasswordPassword, u"&Enter new password (optional):") \
  X(sdxQueryNewPasswordRepeatPassword, u"Reenter &password to confirm:") \
  X(sdxQueryNewPasswordInvalidPasswordConfirmation, u"The passwords do not match.")
