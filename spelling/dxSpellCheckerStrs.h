#pragma once

#include "platform/Platform.ResourceStrings.h"

#include <string_view>

// The key under which the spell checker's texts are registered; the application's
// localisation file replaces texts under it.
inline constexpr std::string_view SpellCheckerTextsProductKey = "VelmoSpellChecker";

// The spell checker's captions and messages, in registration order.
#define DX_SPELLCHECKER_STRS(X) \
  X(sdxSpellCheckerMoreThanOne, u"An application should contain only a single TdxSpellChecker") \
  X(sdxSpellCheckerFileFormatMismatch, u"File format mismatch") \
  X(sdxSpellCheckerISpellDictionary, u"ISpell") \
  X(sdxSpellCheckerOpenOfficeDictionary, u"OpenOffice") \
  X(sdxSpellCheckerUserDictionary, u"User") \
  X(sdxSpellCheckerHunspellDictionary, u"Hunspell") \
  X(sdxSpellCheckerApplylButton, u"&Apply") \
  X(sdxSpellCheckerOkButton, u"&OK") \
  X(sdxSpellCheckerCancelButton, u"Cancel") \
  X(sdxSpellCheckerAddButton, u"&Add") \
  X(sdxSpellCheckerChangeButton, u"&Change") \
  X(sdxSpellCheckerEditButton, u"Edit...") \
  X(sdxSpellCheckerChangeAllButton, u"Change A&ll") \
  X(sdxSpellCheckerCloseButton, u"Close") \
  X(sdxSpellCheckerDeleteButton, u"&Delete") \
  X(sdxSpellCheckerDeleteAllButton, u"Delete A&ll") \
  X(sdxSpellCheckerIgnoreButton, u"&Ignore") \
  X(sdxSpellCheckerIgnoreAllButton, u"I&gnore All") \
  X(sdxSpellCheckerOptionsButton, u"&Options...") \
  X(sdxSpellCheckerSuggestButton, u"&Suggest") \
  X(sdxSpellCheckerUndoButton, u"&Undo") \
  X(sdxSpellCheckerUndoEditButton, u"&Undo Edit") \
  X(sdxSpellCheckerUndoLastButton, u"&Undo Last") \
  X(sdxSpellCheckerChangeTo, u"Change &to:") \
  X(sdxSpellCheckerRepeatedWord, u"Repeated Word:") \
  X(sdxSpellCheckerSuggestions, u"Suggestio&ns:") \
  X(sdxSpellCheckerNotInDictionary, u"Not in Dictionary:") \
  X(sdxSpellCheckerNoSuggestions, u"(No suggestions)") \
  X(sdxSpellCheckerCustomDictionaryFormCaption, u"Custom Dictionary") \
  X(sdxSpellCheckerSpellingFormCaption, u"Spelling") \
  X(sdxSpellCheckerSpellingComplete, u"The spelling check is complete.") \
  X(sdxSpellCheckerNoActiveDictionaries, u"Dictionaries are not available") \
  X(sdxSpellCheckerNotUseChangeAll, u"Change All option is not available because you modified text other than the actual spelling error. Choose Change to modify only this sentence, or Undo Edit to restore original sentence") \
  X(sdxSpellCheckerConfirmUseUnknownWord, u"You have chosen a word that is not found in the main or custom dictionaries. Do you want to use this word and continue checking?") \
  X(sdxSpellCheckerSelectionCheckIsFinished, u"Selection check is finished. Do you want to continue checking the remainder of the document?") \
  X(sdxSpellCheckerSpellingOptionsFormCaption, u"Spelling Options") \
  X(sdxSpellCheckerSpellingOptionsMainGroupBox, u"Spelling") \
  X(sdxSpellCheckerSpellingLanguage, u"Language:") \
  X(sdxSpellCheckerSpellingOptionsInternationalDictionariesGroupBox, u"International dictionaries") \
  X(sdxSpellCheckerSpellingOptionsInternationalDictionariesText, u"Choose which dictionaries to use when checking your spelling.") \
  X(sdxSpellCheckerSpellingOptionsEditCustomDictionaryGroupBox, u"Edit custom dictionary") \
  X(sdxSpellCheckerSpellingOptionsEditCustomDictionaryText, u"Add, change or remove words from your custom dictionary.") \
  X(sdxSpellCheckerSpellingOptionsGeneralOptionsGroupBox, u"General options") \
  X(sdxSpellCheckerIgnoreUpperCaseWords, u"Ignore words in UPPERCASE") \
  X(sdxSpellCheckerIgnoreMixedCaseWords, u"Ignore words in MiXeDcASe") \
  X(sdxSpellCheckerIgnoreWordsWithNumbers, u"Ignore words with numbers") \
  X(sdxSpellCheckerIgnoreRepeatedWords, u"Ignore repeated words") \
  X(sdxSpellCheckerIgnoreEmails, u"Ignore e-mails") \
  X(sdxSpellCheckerIgnoreUrls, u"Ignore web sites") \
  X(sdxSpellCheckerAutoCorrect, u"AutoCorrect") \
  X(sdxSpellCheckerAutoCorrectOptionsFormCaption, u"AutoCorrect Options") \
  X(sdxSpellCheckerExceptionsButton, u"&Exceptions") \
  X(sdxSpellCheckerActive, u"&Active") \
  X(sdxSpellCheckerAutoInclude, u"A&utoInclude") \
  X(sdxSpellCheckerAutoCorrectReplacementExistMessageFormat, u"An AutoCorrect entry for %s already exists. Do you want to redefine it?") \
  X(sdxSpellCheckerAutoCorrectCapitalize, u"Capitalize") \
  X(sdxSpellCheckerAutoCorrectCorrectSentenceCaps, u"Capitalize first letter of &sentences") \
  X(sdxSpellCheckerAutoCorrectCorrectInitialCaps, u"Correct TWo &INitial CApitals") \
  X(sdxSpellCheckerAutoCorrectCorrectCapsLock, u"Correct accidental usage of cAPS &LOCK key") \
  X(sdxSpellCheckerAutoCorrectDisableCapsLock, u"Disable Caps Lock") \
  X(sdxSpellCheckerAutoCorrectReplaceTextAsYouType, u"Replace text as you type") \
  X(sdxSpellCheckerAutoCorrectAutomaticallyUseSuggestions, u"Automatically use suggestions from the spelling checker") \
  X(sdxSpellCheckerAutoCorrectReplace, u"&Replace:") \
  X(sdxSpellCheckerAutoCorrectWith, u"&With:") \
  X(sdxSpellCheckerReplaceButton, u"Repl&ace") \
  X(sdxSpellCheckerAutoCorrectExceptionsFormCaption, u"Exceptions") \
  X(sdxSpellCheckerFirstLetterExceptions, u"Abbreviations (no subsequent capital)") \
  X(sdxSpellCheckerInitialCapsExceptions, u"Words with TWo INitial CApitals") \
  X(sdxSpellCheckerAutoInclude1, u"Au&toInclude") \
  X(sdxSpellCheckerDeleteButton1, u"D&elete") \
  X(sdxSpellCheckerDeleteButton2, u"De&lete") \
  X(sdxSpellCheckerAddButton1, u"A&dd")

DX_SPELLCHECKER_STRS(VELMO_DECLARE_RESOURCE_STRING)

// Adds every text of the spell checker, in registration order, under AProduct.
void AddVelmoSpellCheckerResourceStringNames(std::string_view AProduct);
