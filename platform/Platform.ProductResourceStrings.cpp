/*
 * Lets the given procedure fill the list, then registers that list under the product; the
 * destructor unregisters the same list, so both calls cover identical names.
 */
#include "platform/Platform.ProductResourceStrings.h"

TdxProductResourceStringsRegistration::TdxProductResourceStringsRegistration(std::string_view AProduct,
                                                                             TdxProductResourceStringsFillProc AFill)
    : FProduct(AProduct) {
  AFill(FStrings);
  TdxResourceStringsRepository::Instance().Register(FProduct, FStrings.Strings());
}

TdxProductResourceStringsRegistration::~TdxProductResourceStringsRegistration() {
  TdxResourceStringsRepository::Instance().Unregister(FProduct, FStrings.Strings());
}
