#include "spelling/dxSpellCheckerStrs.h"

DX_SPELLCHECKER_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {DX_SPELLCHECKER_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(SpellCheckerTextsProductKey, GTexts);

}  // namespace

void AddVelmoSpellCheckerResourceStringNames(std::string_view AProduct) {
  TdxResourceStringsRepository::Instance().Register(AProduct, GTexts);
}
