#pragma once

// The font table part (w:fonts): what the document says of each font it names,
// for the document's font table.

#include "model/zaDiveDizu.DocumentModel.FontTable.h"

#include <string_view>
#include <vector>

class TdxXmlReader;

// The w:font entries under the root element the reader stands on, their
// attributes in the WordprocessingML namespace AWordNamespace. An entry without
// a name is left out; a value that cannot be read leaves its field as not given.
std::vector<TdxDocumentFont> ReadFontTable(TdxXmlReader& AReader, std::string_view AWordNamespace);
