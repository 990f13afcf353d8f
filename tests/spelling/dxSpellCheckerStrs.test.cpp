#include "spelling/dxSpellCheckerStrs.h"

#include <gtest/gtest.h>

namespace {

TEST(SpellCheckerStrs, SeventyTwoTextsAreRegisteredUnderTheProduct) {
  const auto texts = TdxResourceStringsRepository::Instance().Texts(SpellCheckerTextsProductKey);
  EXPECT_EQ(SpellCheckerTextsProductKey, "VelmoSpellChecker");
  ASSERT_EQ(texts.size(), 72u);
  for (const auto& [name, text] : texts) {
    EXPECT_TRUE(name.starts_with("sdxSpellChecker")) << name;
    EXPECT_FALSE(text.empty()) << name;
  }
  EXPECT_EQ(texts.at("sdxSpellCheckerMoreThanOne"), u"An application should contain only a single TdxSpellChecker");
  EXPECT_EQ(texts.at("sdxSpellCheckerNoActiveDictionaries"), u"Dictionaries are not available");
  EXPECT_EQ(texts.at("sdxSpellCheckerAddButton1"), u"A&dd");
}

TEST(SpellCheckerStrs, AReplacedTextIsReadAtTheMomentOfUse) {
  auto& repository = TdxResourceStringsRepository::Instance();
  ASSERT_TRUE(repository.SetText(SpellCheckerTextsProductKey, "sdxSpellCheckerSpellingComplete",
                                 u"Kontrola pravopisu je dokončena."));
  EXPECT_EQ(GetResString(sdxSpellCheckerSpellingComplete), u"Kontrola pravopisu je dokončena.");
  repository.ResetTexts(SpellCheckerTextsProductKey);
  EXPECT_EQ(GetResString(sdxSpellCheckerSpellingComplete), u"The spelling check is complete.");
}

}  // namespace
