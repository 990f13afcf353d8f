/*
 * Verifies the texts the spell checker shows to the user: that the expected names and English
 * defaults are registered under one product key, and that a replaced text takes effect on the next
 * read. Both tests use the one repository instance of the process. The second test alters it and
 * must restore the defaults before it ends, or the first could fail depending on the order in
 * which the tests run.
 */
#include "spelling/dxSpellCheckerStrs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Compares the complete table and not a sample, so adding, removing or rewording a text requires a
// matching change here, including the number 72.
TEST(SpellCheckerStrs, SeventyTwoTextsAreRegisteredUnderTheProduct) {
  // The names are lookup keys and have to match the registered spelling letter for letter, unusual
  // ones included. An ampersand in a text marks the access key of a caption, so moving it changes
  // the keyboard shortcut: "&Delete", "D&elete" and "De&lete" are three separate texts for that
  // reason. The %s in the message about an existing entry is a placeholder and must survive
  // rewording.
  const std::map<std::string, std::u16string> expected = {
      {"sdxSpellCheckerMoreThanOne", u"An application should contain only a single TdxSpellChecker"},
      {"sdxSpellCheckerFileFormatMismatch", u"File format mismatch"},
      {"sdxSpellCheckerISpellDictionary", u"ISpell"},
      {"sdxSpellCheckerOpenOfficeDictionary", u"OpenOffice"},
      {"sdxSpellCheckerUserDictionary", u"User"},
      {"sdxSpellCheckerHunspellDictionary", u"Hunspell"},
      {"sdxSpellCheckerApplylButton", u"&Apply"},
      {"sdxSpellCheckerOkButton", u"&OK"},
      {"sdxSpellCheckerCancelButton", u"Cancel"},
      {"sdxSpellCheckerAddButton", u"&Add"},
      {"sdxSpellCheckerChangeButton", u"&Change"},
      {"sdxSpellCheckerEditButton", u"Edit..."},
      {"sdxSpellCheckerChangeAllButton", u"Change A&ll"},
      {"sdxSpellCheckerCloseButton", u"Close"},
      {"sdxSpellCheckerDeleteButton", u"&Delete"},
      {"sdxSpellCheckerDeleteAllButton", u"Delete A&ll"},
      {"sdxSpellCheckerIgnoreButton", u"&Ignore"},
      {"sdxSpellCheckerIgnoreAllButton", u"I&gnore All"},
      {"sdxSpellCheckerOptionsButton", u"&Options..."},
      {"sdxSpellCheckerSuggestButton", u"&Suggest"},
      {"sdxSpellCheckerUndoButton", u"&Undo"},
      {"sdxSpellCheckerUndoEditButton", u"&Undo Edit"},
      {"sdxSpellCheckerUndoLastButton", u"&Undo Last"},
      {"sdxSpellCheckerChangeTo", u"Change &to:"},
      {"sdxSpellCheckerRepeatedWord", u"Repeated Word:"},
      {"sdxSpellCheckerSuggestions", u"Suggestio&ns:"},
      {"sdxSpellCheckerNotInDictionary", u"Not in Dictionary:"},
      {"sdxSpellCheckerNoSuggestions", u"(No suggestions)"},
      {"sdxSpellCheckerCustomDictionaryFormCaption", u"Custom Dictionary"},
      {"sdxSpellCheckerSpellingFormCaption", u"Spelling"},
      {"sdxSpellCheckerSpellingComplete", u"The spelling check is complete."},
      {"sdxSpellCheckerNoActiveDictionaries", u"Dictionaries are not available"},
      {"sdxSpellCheckerNotUseChangeAll",
       u"Change All option is not available because you modified text other than the actual spelling error. Choose "
       u"Change to modify only this sentence, or Undo Edit to restore original sentence"},
      {"sdxSpellCheckerConfirmUseUnknownWord",
       u"You have chosen a word that is not found in the main or custom dictionaries. Do you want to use this word "
       u"and continue checking?"},
      {"sdxSpellCheckerSelectionCheckIsFinished",
       u"Selection check is finished. Do you want to continue checking the remainder of the document?"},
      {"sdxSpellCheckerSpellingOptionsFormCaption", u"Spelling Options"},
      {"sdxSpellCheckerSpellingOptionsMainGroupBox", u"Spelling"},
      {"sdxSpellCheckerSpellingLanguage", u"Language:"},
      {"sdxSpellCheckerSpellingOptionsInternationalDictionariesGroupBox", u"International dictionaries"},
      {"sdxSpellCheckerSpellingOptionsInternationalDictionariesText",
       u"Choose which dictionaries to use when checking your spelling."},
      {"sdxSpellCheckerSpellingOptionsEditCustomDictionaryGroupBox", u"Edit custom dictionary"},
      {"sdxSpellCheckerSpellingOptionsEditCustomDictionaryText",
       u"Add, change or remove words from your custom dictionary."},
      {"sdxSpellCheckerSpellingOptionsGeneralOptionsGroupBox", u"General options"},
      {"sdxSpellCheckerIgnoreUpperCaseWords", u"Ignore words in UPPERCASE"},
      {"sdxSpellCheckerIgnoreMixedCaseWords", u"Ignore words in MiXeDcASe"},
      {"sdxSpellCheckerIgnoreWordsWithNumbers", u"Ignore words with numbers"},
      {"sdxSpellCheckerIgnoreRepeatedWords", u"Ignore repeated words"},
      {"sdxSpellCheckerIgnoreEmails", u"Ignore e-mails"},
      {"sdxSpellCheckerIgnoreUrls", u"Ignore web sites"},
      {"sdxSpellCheckerAutoCorrect", u"AutoCorrect"},
      {"sdxSpellCheckerAutoCorrectOptionsFormCaption", u"AutoCorrect Options"},
      {"sdxSpellCheckerExceptionsButton", u"&Exceptions"},
      {"sdxSpellCheckerActive", u"&Active"},
      {"sdxSpellCheckerAutoInclude", u"A&utoInclude"},
      {"sdxSpellCheckerAutoCorrectReplacementExistMessageFormat",
       u"An AutoCorrect entry for %s already exists. Do you want to redefine it?"},
      {"sdxSpellCheckerAutoCorrectCapitalize", u"Capitalize"},
      {"sdxSpellCheckerAutoCorrectCorrectSentenceCaps", u"Capitalize first letter of &sentences"},
      {"sdxSpellCheckerAutoCorrectCorrectInitialCaps", u"Correct TWo &INitial CApitals"},
      {"sdxSpellCheckerAutoCorrectCorrectCapsLock", u"Correct accidental usage of cAPS &LOCK key"},
      {"sdxSpellCheckerAutoCorrectDisableCapsLock", u"Disable Caps Lock"},
      {"sdxSpellCheckerAutoCorrectReplaceTextAsYouType", u"Replace text as you type"},
      {"sdxSpellCheckerAutoCorrectAutomaticallyUseSuggestions",
       u"Automatically use suggestions from the spelling checker"},
      {"sdxSpellCheckerAutoCorrectReplace", u"&Replace:"},
      {"sdxSpellCheckerAutoCorrectWith", u"&With:"},
      {"sdxSpellCheckerReplaceButton", u"Repl&ace"},
      {"sdxSpellCheckerAutoCorrectExceptionsFormCaption", u"Exceptions"},
      {"sdxSpellCheckerFirstLetterExceptions", u"Abbreviations (no subsequent capital)"},
      {"sdxSpellCheckerInitialCapsExceptions", u"Words with TWo INitial CApitals"},
      {"sdxSpellCheckerAutoInclude1", u"Au&toInclude"},
      {"sdxSpellCheckerDeleteButton1", u"D&elete"},
      {"sdxSpellCheckerDeleteButton2", u"De&lete"},
      {"sdxSpellCheckerAddButton1", u"A&dd"},
  };
  // Guards the table itself. A map keeps one entry per key, so a name listed twice would silently
  // shrink it, and the total would show 71.
  ASSERT_EQ(expected.size(), 72u);
  // The key is what other code passes to reach these texts, so its value is fixed here as well.
  EXPECT_EQ(SpellCheckerTextsProductKey, "VelmoSpellChecker");
  const auto texts = TdxResourceStringsRepository::Instance().Texts(SpellCheckerTextsProductKey);
  // Equal sizes, together with the loop finding each expected name, prove that the two sets of
  // names are identical. The loop alone would miss an extra registered text. This check does not
  // stop the test, so the loop can still name the missing entry.
  EXPECT_EQ(texts.size(), expected.size());
  for (const auto& [name, text] : expected) {
    const auto found = texts.find(name);
    // This has to end the test on failure, because the next line dereferences the iterator and the
    // end iterator must not be dereferenced. The name is added to the message since the loop gives
    // no other hint which text is meant.
    ASSERT_NE(found, texts.end()) << name;
    EXPECT_EQ(found->second, text) << name;
  }
}

// A resource string is resolved when GetResString is called, not when it is declared. Replacing
// the text therefore changes what the same identifier returns, and resetting brings the default
// back without any new registration.
TEST(SpellCheckerStrs, AReplacedTextIsReadAtTheMomentOfUse) {
  auto& repository = TdxResourceStringsRepository::Instance();
  // SetText reports whether the replacement was accepted. Going on after a refusal would only
  // compare against the unchanged English text.
  ASSERT_TRUE(repository.SetText(SpellCheckerTextsProductKey, "sdxSpellCheckerSpellingComplete",
                                 u"Kontrola pravopisu je dokončena."));
  // A non-fatal check on purpose of the clean-up: if it fails, the test still reaches ResetTexts
  // and the Czech text does not leak into other tests.
  EXPECT_EQ(GetResString(sdxSpellCheckerSpellingComplete), u"Kontrola pravopisu je dokončena.");
  // Resets by product key, so it covers the product's texts as a group and not just the one
  // replaced above.
  repository.ResetTexts(SpellCheckerTextsProductKey);
  EXPECT_EQ(GetResString(sdxSpellCheckerSpellingComplete), u"The spelling check is complete.");
}

}  // namespace
