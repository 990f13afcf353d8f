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

// Defines a command class's caption and description from the text pair AText
// (szaDiveDizuCommand<AText>MenuCaption / …Description); the _CLASS form also its identifier.
#define ZADIVEDIZU_COMMAND_TEXTS(AClass, AText)                                                        \
  TdxString AClass::GetMenuCaption() { return GetResString(szaDiveDizuCommand##AText##MenuCaption); } \
  TdxString AClass::GetDescription() { return GetResString(szaDiveDizuCommand##AText##Description); }
#define ZADIVEDIZU_COMMAND_CLASS(AClass, AId, AText)                     \
  TzaDiveDizuCommandId AClass::Id() { return TzaDiveDizuCommandId::AId; } \
  ZADIVEDIZU_COMMAND_TEXTS(AClass, AText)
