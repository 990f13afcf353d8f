/*
 * Expands each text list twice, once to define the strings and once to collect their addresses,
 * and hands the resulting arrays to the engine's product through a registration object.
 */
#include "commands/zaDiveDizu.Commands.Strs.h"

#include "foundation/zaDiveDizu.Strs.h"

ZADIVEDIZU_COMMAND_PARAGRAPH_STRS(VELMO_DEFINE_RESOURCE_STRING)
ZADIVEDIZU_COMMAND_TABLE_STRS(VELMO_DEFINE_RESOURCE_STRING)
ZADIVEDIZU_COMMAND_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

// Built from the same list as the definitions, so a text added there is defined and registered
// together, in list order.
const TdxResourceString* const GParagraphTexts[] = {ZADIVEDIZU_COMMAND_PARAGRAPH_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceString* const GTableTexts[] = {ZADIVEDIZU_COMMAND_TABLE_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceString* const GGeneralTexts[] = {ZADIVEDIZU_COMMAND_STRS(VELMO_RESOURCE_STRING_ADDRESS)};

}  // namespace

void AddDiveDizuParagraphCommandsStringNames(TdxProductResourceStrings& AProduct) { AProduct.Add(GParagraphTexts); }

void AddDiveDizuTableCommandsStringNames(TdxProductResourceStrings& AProduct) { AProduct.Add(GTableTexts); }

void AddDiveDizuCommandsStringNames(TdxProductResourceStrings& AProduct) {
  AddDiveDizuParagraphCommandsStringNames(AProduct);
  AddDiveDizuTableCommandsStringNames(AProduct);
  AProduct.Add(GGeneralTexts);
}

namespace {

// A namespace-scope object, so the callback is handed over during static initialisation.
const TdxProductResourceStringsRegistration GRegistration(EngineTextsProductKey, AddDiveDizuCommandsStringNames);

}  // namespace
