#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"

ZADIVEDIZU_EXCEPTION_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_EXCEPTION_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

}  // namespace
