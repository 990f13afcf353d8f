#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
std::span<const TdxDocCommandRegistration> DocTableCommands() { return {}; }
