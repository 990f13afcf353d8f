/*
 * The one-entry table sends a comment element to a destination without handlers.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Comments.h"

const TdxElementHandlerTable& TdxCommentsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"comment", CreateDestination<TdxEmptyDestination>}};
  return table;
}
