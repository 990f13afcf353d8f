#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include "foundation/zaDiveDizu.Strs.h"

ZADIVEDIZU_DIALOG_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_DIALOG_STRS(VELMO_RESOURCE_STRING_ADDRESS)};

}  // namespace

void AddDiveDizuDialogsResourceStringNames(TdxProductResourceStrings& AProduct) {
  for (const TdxResourceString* text : GTexts) {
    AProduct.Add(*text);
    if (text == &szaDiveDizuTablePropertiesDialogSize) AProduct.Add(*text);
  }
}

namespace {

const TdxProductResourceStringsRegistration GRegistration(EngineTextsProductKey, AddDiveDizuDialogsResourceStringNames);

}  // namespace
