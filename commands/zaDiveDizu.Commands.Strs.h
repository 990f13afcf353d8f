#pragma once

#include "commands/zaDiveDizu.Commands.Strs.General.h"
#include "commands/zaDiveDizu.Commands.Strs.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Strs.Table.h"
#include "platform/Platform.ProductResourceStrings.h"

// Every command's menu caption and description (the hint under a ribbon button or
// menu item). They are registered under the engine's product key at start-up, so the
// localiser can replace any of them; commands read them anew each time.
ZADIVEDIZU_COMMAND_PARAGRAPH_STRS(VELMO_DECLARE_RESOURCE_STRING)
ZADIVEDIZU_COMMAND_TABLE_STRS(VELMO_DECLARE_RESOURCE_STRING)
ZADIVEDIZU_COMMAND_STRS(VELMO_DECLARE_RESOURCE_STRING)

// Add the texts of one group, in registration order, to AProduct.
void AddDiveDizuParagraphCommandsStringNames(TdxProductResourceStrings& AProduct);
void AddDiveDizuTableCommandsStringNames(TdxProductResourceStrings& AProduct);
// All command texts: the paragraph group, the table group, then the general group.
void AddDiveDizuCommandsStringNames(TdxProductResourceStrings& AProduct);
