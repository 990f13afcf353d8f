/*
 * Checks that a product's resource strings keep the order they were added in, and that registering
 * them with the shared repository ends with the registration object. FillTestProduct serves both
 * tests, as a direct call and as the callback the registration fills itself with.
 */
#include "platform/Platform.ProductResourceStrings.h"

#include <gtest/gtest.h>

namespace {

const TdxResourceString sTestFirst{"sTestFirst", u"First"};
const TdxResourceString sTestSecond{"sTestSecond", u"Second"};
const TdxResourceString sTestThird{"sTestThird", u"Third"};
const TdxResourceString* const GTail[] = {&sTestSecond, &sTestThird};

void FillTestProduct(TdxProductResourceStrings& AProduct) {
  AProduct.Add(sTestFirst);
  AProduct.Add(GTail);
}

TEST(ProductResourceStrings, KeepTheOrderInWhichTextsAreAdded) {
  TdxProductResourceStrings product;
  FillTestProduct(product);
  ASSERT_EQ(product.Count(), 3);
  // The addresses are compared: the list points to the string objects themselves, so these must
  // outlive it.
  EXPECT_EQ(product.Strings()[0], &sTestFirst);
  EXPECT_EQ(product.Strings()[1], &sTestSecond);
  EXPECT_EQ(product.Strings()[2], &sTestThird);
}

TEST(ProductResourceStrings, RegistrationLastsAsLongAsItsObject) {
  auto& repository = TdxResourceStringsRepository::Instance();
  {
    TdxProductResourceStringsRegistration registration("ProductTest", FillTestProduct);
    EXPECT_EQ(registration.Strings().Count(), 3);
    EXPECT_EQ(repository.Texts("ProductTest").size(), 3u);
    EXPECT_TRUE(repository.SetText("ProductTest", "sTestThird", u"Třetí"));
    EXPECT_EQ(GetResString(sTestThird), u"Třetí");
  }
  EXPECT_TRUE(repository.Texts("ProductTest").empty());
  // Ending the registration also drops the replaced text, so the default returns.
  EXPECT_EQ(GetResString(sTestThird), u"Third");
}

}  // namespace
