#pragma once

// The paragraph commands' captions and descriptions, in registration order.
#define ZADIVEDIZU_COMMAND_PARAGRAPH_STRS(X) \
  X(szaDiveDizuCommandChangeParagraphFirstLineIndentMenuCaption, u"IncrementParagraphFirstLineIndent") \
  X(szaDiveDizuCommandChangeParagraphFirstLineIndentDescription, u"ChangeParagraphFirstLineIndent") \
  X(szaDiveDizuCommandChangeParagraphLeftIndentMenuCaption, u"ChangeParagraphLeftIndent") \
  X(szaDiveDizuCommandChangeParagraphLeftIndentDescription, u"ChangeParagraphLeftIndent") \
  X(szaDiveDizuCommandChangeParagraphRightIndentMenuCaption, u"ChangeParagraphRightIndent") \
  X(szaDiveDizuCommandChangeParagraphRightIndentDescription, u"ChangeParagraphRightIndent") \
  X(szaDiveDizuCommandChangeParagraphStyleMenuCaption, u"ChangeParagraphStyle") \
  X(szaDiveDizuCommandChangeParagraphStyleDescription, u"ChangeParagraphStyle") \
  X(szaDiveDizuCommandDecrementNumerationFromParagraphMenuCaption, u"DecrementNumerationFromParagraph") \
  X(szaDiveDizuCommandDecrementNumerationFromParagraphDescription, u"DecrementNumerationFromParagraph") \
  X(szaDiveDizuCommandDecrementParagraphLeftIndentMenuCaption, u"DecrementParagraphLeftIndent") \
  X(szaDiveDizuCommandDecrementParagraphLeftIndentDescription, u"DecrementParagraphLeftIndent") \
  X(szaDiveDizuCommandDeleteNumerationFromParagraphMenuCaption, u"DeleteNumerationFromParagraph") \
  X(szaDiveDizuCommandDeleteNumerationFromParagraphDescription, u"DeleteNumerationFromParagraph") \
  X(szaDiveDizuCommandIncrementNumerationFromParagraphMenuCaption, u"IncrementNumerationFromParagraph") \
  X(szaDiveDizuCommandIncrementNumerationFromParagraphDescription, u"IncrementNumerationFromParagraph") \
  X(szaDiveDizuCommandInsertParagraphMenuCaption, u"InsertParagraph") \
  X(szaDiveDizuCommandInsertParagraphDescription, u"InsertParagraph") \
  X(szaDiveDizuCommandInsertTabToParagraphMenuCaption, u"InsertTabToParagraph") \
  X(szaDiveDizuCommandInsertTabToParagraphDescription, u"InsertTabToParagraph") \
  X(szaDiveDizuCommandMoveNextParagraphMenuCaption, u"MoveNextParagraph") \
  X(szaDiveDizuCommandMoveNextParagraphDescription, u"MoveNextParagraph") \
  X(szaDiveDizuCommandMovePreviousParagraphMenuCaption, u"MovePreviousParagraph") \
  X(szaDiveDizuCommandMovePreviousParagraphDescription, u"MovePreviousParagraph") \
  X(szaDiveDizuCommandParagraphAlignmentCenterMenuCaption, u"&Center") \
  X(szaDiveDizuCommandParagraphAlignmentCenterDescription, u"Center text.") \
  X(szaDiveDizuCommandParagraphAlignmentJustifyMenuCaption, u"&Justify") \
  X(szaDiveDizuCommandParagraphAlignmentJustifyDescription, u"Align text to both the left and right margins, adding extra space between words as necessary.") \
  X(szaDiveDizuCommandParagraphAlignmentLeftMenuCaption, u"Align Text &Left") \
  X(szaDiveDizuCommandParagraphAlignmentLeftDescription, u"Align text to the left.") \
  X(szaDiveDizuCommandParagraphAlignmentRightMenuCaption, u"Align Text &Right") \
  X(szaDiveDizuCommandParagraphAlignmentRightDescription, u"Align text to the right.") \
  X(szaDiveDizuCommandSetDoubleParagraphSpacingMenuCaption, u"2.0") \
  X(szaDiveDizuCommandSetDoubleParagraphSpacingDescription, u"") \
  X(szaDiveDizuCommandSetSesquialteralParagraphSpacingMenuCaption, u"1.5") \
  X(szaDiveDizuCommandSetSesquialteralParagraphSpacingDescription, u"") \
  X(szaDiveDizuCommandSetSingleParagraphSpacingMenuCaption, u"1.0") \
  X(szaDiveDizuCommandSetSingleParagraphSpacingDescription, u"") \
  X(szaDiveDizuCommandShowParagraphFormMenuCaption, u"P&aragraph...") \
  X(szaDiveDizuCommandShowParagraphFormDescription, u"Show the Paragraph dialog box.") \
  X(szaDiveDizuCommandIncrementParagraphLeftIndentMenuCaption, u"IncrementParagraphLeftIndent") \
  X(szaDiveDizuCommandIncrementParagraphLeftIndentDescription, u"IncrementParagraphLeftIndent") \
  X(szaDiveDizuCommandIncrementParagraphOutlineLevelMenuCaption, u"Increment outline level") \
  X(szaDiveDizuCommandIncrementParagraphOutlineLevelDescription, u"Increment outline level") \
  X(szaDiveDizuCommandDecrementParagraphOutlineLevelMenuCaption, u"Decrement outline level") \
  X(szaDiveDizuCommandDecrementParagraphOutlineLevelDescription, u"Decrement outline level") \
  X(szaDiveDizuCommandSetParagraphBodyTextLevelMenuCaption, u"Do Not Show in Table of Contents") \
  X(szaDiveDizuCommandSetParagraphBodyTextLevelDescription, u"Do Not Show in Table of Contents") \
  X(szaDiveDizuCommandSetParagraphHeadingLevelMenuCaption, u"Level %d") \
  X(szaDiveDizuCommandSetParagraphHeadingLevelDescription, u"Level %d") \
  X(szaDiveDizuCommandAddParagraphsToTableOfContentsMenuCaption, u"Add Text") \
  X(szaDiveDizuCommandAddParagraphsToTableOfContentsDescription, u"Add the current paragraph as an entry in the Table of Contents.")
