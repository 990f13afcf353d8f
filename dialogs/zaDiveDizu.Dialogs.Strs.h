#pragma once

#include "dialogs/zaDiveDizu.Dialogs.Strs.List.h"
#include "platform/Platform.ProductResourceStrings.h"

// Every caption, label, list entry and message of the dialogs. They are registered
// under the engine's product key while the module is loaded; a dialog reads them when
// it is created, so a text the localiser replaced shows in the next dialog.
ZADIVEDIZU_DIALOG_STRS(VELMO_DECLARE_RESOURCE_STRING)

// Adds the dialogs' texts to AProduct in registration order: 635 keys as 636 entries,
// since the table properties' "Size" is listed twice.
void AddDiveDizuDialogsResourceStringNames(TdxProductResourceStrings& AProduct);
