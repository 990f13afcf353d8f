#include "foundation/zaDiveDizu.Strs.h"

ZADIVEDIZU_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

}  // namespace
