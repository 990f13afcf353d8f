#pragma once

// The table commands' captions and descriptions, in registration order.
#define ZADIVEDIZU_COMMAND_TABLE_STRS(X) \
  X(szaDiveDizuCommandInsertTableCaptionMenuCaption, u"Tables Caption") \
  X(szaDiveDizuCommandInsertTableCaptionDescription, u"Add a table caption.") \
  X(szaDiveDizuCommandUpdateTableOfContentsMenuCaption, u"Update Table") \
  X(szaDiveDizuCommandUpdateTableOfContentsDescription, u"Update the Table of Contents so that all the entries refer to the correct page number.") \
  X(szaDiveDizuCommandUpdateTableOfFiguresMenuCaption, u"Update Table") \
  X(szaDiveDizuCommandUpdateTableOfFiguresDescription, u"Update the Table of Figures to include all of the entries in the document.") \
  X(szaDiveDizuCommandChangeTableCellsContentAlignmentMenuCaption, u"Cell Alignment") \
  X(szaDiveDizuCommandChangeTableCellsContentAlignmentDescription, u"Change the alignment of the text in the selected cells.") \
  X(szaDiveDizuCommandDeleteTableCellsMenuCaption, u"Delete Cells...") \
  X(szaDiveDizuCommandDeleteTableCellsDescription, u"Delete rows, columns or cells.") \
  X(szaDiveDizuCommandDeleteTableColumnsMenuCaption, u"Delete Columns") \
  X(szaDiveDizuCommandDeleteTableColumnsDescription, u"Delete the selected columns.") \
  X(szaDiveDizuCommandDeleteTableMenuCaption, u"Delete Table") \
  X(szaDiveDizuCommandDeleteTableDescription, u"Delete the entire table.") \
  X(szaDiveDizuCommandDeleteTableRowsMenuCaption, u"Delete Rows") \
  X(szaDiveDizuCommandDeleteTableRowsDescription, u"Delete the selected rows.") \
  X(szaDiveDizuCommandInsertTableCellsMenuCaption, u"Insert Cells") \
  X(szaDiveDizuCommandInsertTableCellsDescription, u"Insert cells into the table.") \
  X(szaDiveDizuCommandInsertTableMenuCaption, u"Table") \
  X(szaDiveDizuCommandInsertTableDescription, u"Insert a table into the document.") \
  X(szaDiveDizuCommandInsertTableElementMenuCaption, u"Insert") \
  X(szaDiveDizuCommandInsertTableRowAboveMenuCaption, u"Insert Above") \
  X(szaDiveDizuCommandInsertTableRowAboveDescription, u"Add a new row directly above the selected row.") \
  X(szaDiveDizuCommandInsertTableRowBelowMenuCaption, u"Insert Below") \
  X(szaDiveDizuCommandInsertTableRowBelowDescription, u"Add a new row directly below the selected row.") \
  X(szaDiveDizuCommandResetTableCellsBordersMenuCaption, u"&No Border") \
  X(szaDiveDizuCommandResetTableCellsBordersDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleShowTableGridLinesMenuCaption, u"View &Gridlines") \
  X(szaDiveDizuCommandToggleShowTableGridLinesDescription, u"Show or hide the gridlines within the table.") \
  X(szaDiveDizuCommandToggleTableAutoFitContentsMenuCaption, u"AutoFit Contents") \
  X(szaDiveDizuCommandToggleTableAutoFitContentsDescription, u"Resize the column widths to fit the contents of the cells.") \
  X(szaDiveDizuCommandToggleTableAutoFitPlaceholderMenuCaption, u"AutoFit") \
  X(szaDiveDizuCommandToggleTableAutoFitPlaceholderDescription, u"Resize the column widths automatically to the text or to the window.") \
  X(szaDiveDizuCommandToggleTableAutoFitWindowMenuCaption, u"AutoFit Window") \
  X(szaDiveDizuCommandToggleTableAutoFitWindowDescription, u"Resize the table to fit the width of the window.") \
  X(szaDiveDizuCommandToggleTableCellsAllBordersMenuCaption, u"&All Borders") \
  X(szaDiveDizuCommandToggleTableCellsAllBordersDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsBottomBorderMenuCaption, u"&Bottom Border") \
  X(szaDiveDizuCommandToggleTableCellsBottomBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsBottomCenterAlignmentMenuCaption, u"Align Bottom Center") \
  X(szaDiveDizuCommandToggleTableCellsBottomCenterAlignmentDescription, u"Center text and align it to the bottom of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsBottomLeftAlignmentMenuCaption, u"Align Bottom Left") \
  X(szaDiveDizuCommandToggleTableCellsBottomLeftAlignmentDescription, u"Align text to the bottom left corner of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsBottomRightAlignmentMenuCaption, u"Align Bottom Right") \
  X(szaDiveDizuCommandToggleTableCellsBottomRightAlignmentDescription, u"Align text to the bottom right corner of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsInsideBorderMenuCaption, u"&Inside Borders") \
  X(szaDiveDizuCommandToggleTableCellsInsideBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsInsideHorizontalBorderMenuCaption, u"Inside &Horizontal Border") \
  X(szaDiveDizuCommandToggleTableCellsInsideHorizontalBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsInsideVerticalBorderMenuCaption, u"Inside &Vertical Border") \
  X(szaDiveDizuCommandToggleTableCellsInsideVerticalBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsLeftBorderMenuCaption, u"&Left Border") \
  X(szaDiveDizuCommandToggleTableCellsLeftBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsMiddleCenterAlignmentMenuCaption, u"Align Center") \
  X(szaDiveDizuCommandToggleTableCellsMiddleCenterAlignmentDescription, u"Center text horizontally and vertically within the cell.") \
  X(szaDiveDizuCommandToggleTableCellsMiddleLeftAlignmentMenuCaption, u"Align Center Left") \
  X(szaDiveDizuCommandToggleTableCellsMiddleLeftAlignmentDescription, u"Center text vertically and align it to the left side of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsMiddleRightAlignmentMenuCaption, u"Align Center Right") \
  X(szaDiveDizuCommandToggleTableCellsMiddleRightAlignmentDescription, u"Center text vertically and align it to the right side of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsOutsideBorderMenuCaption, u"Out&side Borders") \
  X(szaDiveDizuCommandToggleTableCellsOutsideBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsRightBorderMenuCaption, u"&Right Border") \
  X(szaDiveDizuCommandToggleTableCellsRightBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsTopBorderMenuCaption, u"To&p Border") \
  X(szaDiveDizuCommandToggleTableCellsTopBorderDescription, u"Customize the borders of the selected cells.") \
  X(szaDiveDizuCommandToggleTableCellsTopCenterAlignmentMenuCaption, u"Align Top Center") \
  X(szaDiveDizuCommandToggleTableCellsTopCenterAlignmentDescription, u"Center text and align it to the top of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsTopLeftAlignmentMenuCaption, u"Align Top Left") \
  X(szaDiveDizuCommandToggleTableCellsTopLeftAlignmentDescription, u"Align text to the top left corner of the cell.") \
  X(szaDiveDizuCommandToggleTableCellsTopRightAlignmentMenuCaption, u"Align Top Right") \
  X(szaDiveDizuCommandToggleTableCellsTopRightAlignmentDescription, u"Align text to the top right corner of the cell.") \
  X(szaDiveDizuCommandToggleTableFixedColumnWidthMenuCaption, u"Fixed Column Width") \
  X(szaDiveDizuCommandToggleTableFixedColumnWidthDescription, u"Set the column widths to a fixed size.") \
  X(szaDiveDizuCommandMergeTableCellsMenuCaption, u"Merge Cells") \
  X(szaDiveDizuCommandMergeTableCellsDescription, u"Merge the selected cells into one cell.") \
  X(szaDiveDizuCommandSplitTableMenuCaption, u"Split Table") \
  X(szaDiveDizuCommandSplitTableDescription, u"Split the table into two tables.\r\n\r\nThe selected row will become the first row of the new table.") \
  X(szaDiveDizuCommandSplitTableCellsMenuCaption, u"Split Cells") \
  X(szaDiveDizuCommandSplitTableCellsDescription, u"Split the selected cells into multiple new cells.") \
  X(szaDiveDizuCommandSplitTableCellsMenuItemMenuCaption, u"Split Cells...") \
  X(szaDiveDizuCommandInsertTableColumnToTheLeftMenuCaption, u"Insert Left") \
  X(szaDiveDizuCommandInsertTableColumnToTheLeftDescription, u"Add a new column directly to the left of the selected column.") \
  X(szaDiveDizuCommandInsertTableColumnToTheRightMenuCaption, u"Insert Right") \
  X(szaDiveDizuCommandInsertTableColumnToTheRightDescription, u"Add a new column directly to the right of the selected column.") \
  X(szaDiveDizuCommandSelectTableColumnsMenuCaption, u"Select Column") \
  X(szaDiveDizuCommandSelectTableColumnsDescription, u"Select the column that holds the selection.") \
  X(szaDiveDizuCommandSelectTableCellMenuCaption, u"Select Cell") \
  X(szaDiveDizuCommandSelectTableCellDescription, u"Select the cell that holds the caret.") \
  X(szaDiveDizuCommandSelectTableRowMenuCaption, u"Select Row") \
  X(szaDiveDizuCommandSelectTableRowDescription, u"Select the row that holds the selection.") \
  X(szaDiveDizuCommandShowTablePropertiesFormDescription, u"Show the Table Properties dialog box to change advanced table properties, such as indentation and text wrapping options.") \
  X(szaDiveDizuCommandShowTablePropertiesFormMenuItemMenuCaption, u"Table Properties...") \
  X(szaDiveDizuCommandShowTablePropertiesFormDescriptionMenuItemMenuCaption, u"Show the Table Properties dialog box.") \
  X(szaDiveDizuCommandInsertTableOfContentsMenuCaption, u"Table of Contents") \
  X(szaDiveDizuCommandInsertTableOfContentsDescription, u"Add the Table of Contents to the document.\r\nOnce you have added a Table of Contents, click the Add Text button to add entries to the table.") \
  X(szaDiveDizuCommandInsertTableOfEquationsMenuCaption, u"Table of Equations") \
  X(szaDiveDizuCommandInsertTableOfEquationsDescription, u"Insert a Table of Equations into the document.\r\nA Table of Equations includes a list of all the equations in the document.") \
  X(szaDiveDizuCommandInsertTableOfFiguresMenuCaption, u"Table of Figures") \
  X(szaDiveDizuCommandInsertTableOfFiguresDescription, u"Insert a Table of Figures into the document.\r\nA Table of Figures includes a list of all the figures in the document.") \
  X(szaDiveDizuCommandInsertTableOfTablesMenuCaption, u"Table of Tables") \
  X(szaDiveDizuCommandInsertTableOfTablesDescription, u"Insert a Table of Tables into the document.\r\nA Table of Tables includes a list of all the tables in the document.") \
  X(szaDiveDizuCommandInsertTableOfFiguresPlaceholderMenuCaption, u"Insert Table of Figures") \
  X(szaDiveDizuCommandInsertTableOfFiguresPlaceholderDescription, u"Insert a Table of Figures into the document.\r\nA Table of Figures includes a list of all of the figures, tables or equations in the document.") \
  X(szaDiveDizuCommandDeleteTableCellsMenuItem, u"Delete Cells...")
