#pragma once

#include "foundation/zaDiveDizu.Strs.h"

// The engine's exception messages, in registration order.
#define ZADIVEDIZU_EXCEPTION_STRS(X) \
  X(szaDiveDizuExceptionThrowInternalException, u"An internal error occurred") \
  X(szaDiveDizuExceptionIsNotValid, u"'%s' is not a valid value for '%s'") \
  X(szaDiveDizuExceptionUnsupportedDocVersion, u"Only MS Word 97 and later versions are supported") \
  X(szaDiveDizuExceptionEncryptedFile, u"Encrypted files are not currently supported") \
  X(szaDiveDizuExceptionUseDeletedStyleError, u"Error: using deleted style") \
  X(szaDiveDizuExceptionUseDeletedParagraphError, u"Error: using deleted paragraph") \
  X(szaDiveDizuExceptionUseDeletedFieldError, u"Error: using deleted field") \
  X(szaDiveDizuExceptionUseDeletedSectionError, u"Error: using deleted section") \
  X(szaDiveDizuExceptionUseDeletedBookmarkError, u"Error: using deleted bookmark") \
  X(szaDiveDizuExceptionUseDeletedHyperlinkError, u"Error: using deleted hyperlink") \
  X(szaDiveDizuExceptionUseDeletedTableError, u"Error: using deleted table") \
  X(szaDiveDizuExceptionUseDeletedTableRowError, u"Error: using deleted table row") \
  X(szaDiveDizuExceptionUseDeletedTableCellError, u"Error: using deleted table cell") \
  X(szaDiveDizuExceptionDocumentPositionDoesntMatchDocument, u"Error: specified document position or range belongs to other document or subdocument") \
  X(szaDiveDizuExceptionUseInvalidDocument, u"Error: this document is no longer valid") \
  X(szaDiveDizuExceptionUnsupportedFormatException, u"File format is not supported") \
  X(szaDiveDizuExceptionInvalidParentStyle, u"Error: invalid parent style assignment caused circular reference") \
  X(szaDiveDizuExceptionInvalidValueRange, u"The value must be between %s and %s.") \
  X(szaDiveDizuExceptionInvalidDivisor, u"The number must be a divisor of %s.") \
  X(szaDiveDizuExceptionInvalidTabStop, u"This is not a valid tab stop.") \
  X(szaDiveDizuExceptionVariableDeletedOrMissed, u"Error: document variable is either missing or deleted (from Variables collection)") \
  X(szaDiveDizuExceptionTopBottomSectionMarginsTooLarge, u"The top/bottom margins are too large for the page height in some sections.") \
  X(szaDiveDizuExceptionLeftRightSectionMarginsTooLarge, u"The left/right margins are too large for the page width in some sections.") \
  X(szaDiveDizuExceptionInvalidNumberingListIndex, u"NumberingListIndex refers to a list that does not exist.") \
  X(szaDiveDizuExceptionInvalidImageFile, u"The specified image is not valid.") \
  X(szaDiveDizuExceptionSearchComplete, u"The search is complete.") \
  X(szaDiveDizuExceptionSearchInForwardDirectionComplete, u"The end of the document has been reached.") \
  X(szaDiveDizuExceptionSearchInBackwardDirectionComplete, u"The beginning of the document has been reached.") \
  X(szaDiveDizuExceptionSearchInSelectionComplete, u"The search in the selection is finished.") \
  X(szaDiveDizuExceptionContinueSearchFromBeginningQuestion, u"Do you want to start the search from the beginning of the document?") \
  X(szaDiveDizuExceptionContinueSearchFromEndQuestion, u"Do you want to start the search from the end of the document?") \
  X(szaDiveDizuExceptionContinueSearchInRemainderQuestion, u"Do you want to search the remainder of the document?") \
  X(szaDiveDizuExceptionSearchItemNotFound, u"The search item was not found.") \
  X(szaDiveDizuExceptionReplacementsCount, u"%s replacements were made.") \
  X(szaDiveDizuExceptionErrorLinkDeletedStyle, u"Error: cannot link deleted style") \
  X(szaDiveDizuExceptionIncorrectNumericFieldFormat, u"Error: number cannot be represented in the specified format.") \
  X(szaDiveDizuExceptionSyntaxErrorInFieldPattern, u"Syntax Error, %s.") \
  X(szaDiveDizuExceptionUnmatchedQuotesInFieldPattern, u"Error: pattern string contains unmatched quotes.") \
  X(szaDiveDizuExceptionUnknownSwitchArgument, u"Error! Unknown switch argument.") \
  X(szaDiveDizuExceptionUnexpectedEndOfFormula, u"!Unexpected end of formula.") \
  X(szaDiveDizuExceptionMissingOperator, u"!Missing operator.") \
  X(szaDiveDizuExceptionZeroDivide, u"!Zero divide.") \
  X(szaDiveDizuExceptionBookmarkCreationFailing, u"Bookmark with the same name already exists. Replace?") \
  X(szaDiveDizuExceptionDuplicateBookmark, u"Bookmark with that name already exists in the document") \
  X(szaDiveDizuExceptionIncorrectPattern, u"Incorrect pattern.") \
  X(szaDiveDizuExceptionDocumentProtectionInvalidPassword, u"The password is incorrect!") \
  X(szaDiveDizuExceptionSelectBookmarkError, u"Cannot select a bookmark of inactive SubDocument.") \
  X(szaDiveDizuExceptionCantResetDefaultProperties, u"Can not reset default style settings.") \
  X(szaDiveDizuExceptionNoTocEntriesFound, u"No table of contents entries found.") \
  X(szaDiveDizuExceptionNumberingListNotInListCollection, u"Cannot use a numbering List. The numbering list must be added to Document.NumberingLists collection") \
  X(szaDiveDizuExceptionParagraphStyleNameAlreadyExists, u"This style name already exists.") \
  X(szaDiveDizuExceptionCannotInsertShapeIntoTextBox, u"Shape can't be inserted into TextBox.Document.") \
  X(szaDiveDizuExceptionSelectionShouldContainAtLeastOneCharacter, u"The selection should contain at least one character.") \
  X(szaDiveDizuExceptionCurrentSelectionAndSpecifiedSelectionIntersect, u"Current selection and the specified selection intersect.") \
  X(szaDiveDizuExceptionSelectionShouldIncludeNotMoreThanOneRow, u"A selection range should include not more than one row") \
  X(szaDiveDizuExceptionFirstCellContinuesVerticalMerge, u"The first cell in the selected range continues the vertical merge, which is not allowed in a selection collection.") \
  X(szaDiveDizuExceptionPartiallySelectedCells, u"Partially selected cells are not allowed.") \
  X(szaDiveDizuExceptionLastCellContinuesVerticalMerge, u"The last cell in the selected range continues the vertical merge, which is not allowed in a selection collection.") \
  X(szaDiveDizuExceptionSelectionExtendsOutsideTable, u"The selection extends outside the table, so the entire row must be selected.") \
  X(szaDiveDizuExceptionEmptyCollection, u"Cannot add an empty collection.") \
  X(szaDiveDizuExceptionSpecifiedSelectionsIntersect, u"Specified selections intersect.") \
  X(szaDiveDizuExceptionRangeCannotBeEmpty, u"Range cannot be empty.") \
  X(szaDiveDizuExceptionOutOfRange, u"Index was out of range. Must be non-negative and less than the size of the selection collection.") \
  X(szaDiveDizuExceptionCannotRemoveCaret, u"Cannot remove caret.")

ZADIVEDIZU_EXCEPTION_STRS(VELMO_DECLARE_RESOURCE_STRING)
