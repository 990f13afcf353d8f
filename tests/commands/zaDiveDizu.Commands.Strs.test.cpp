/*
 * Checks the table of command captions and descriptions: how many there are, their order, names
 * and wording, and how they are registered and replaced. The fill functions add pointers to string
 * constants to a collection, and most tests walk the complete collection. Other tests go through
 * the shared repository, which holds the texts under a product key and answers GetResString. Since
 * that repository is shared by the tests, a test that replaces or adds texts has to undo it before
 * it ends.
 */
#include "commands/zaDiveDizu.Commands.Strs.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "platform/Platform.Format.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Runs one fill function on an empty collection and returns the result, so the groups can be
// counted and compared apart from each other.
TdxProductResourceStrings Filled(TdxProductResourceStringsFillProc AFill) {
  TdxProductResourceStrings product;
  AFill(product);
  return product;
}

// Every command text in registration order; kept whole so that loops may walk its span.
const TdxProductResourceStrings& AllTexts() {
  // Built once, on the first call, and kept until the program ends. Walking Filled(...).Strings()
  // directly in a range loop could leave the span pointing into a temporary that is already
  // destroyed.
  static const TdxProductResourceStrings all = Filled(AddDiveDizuCommandsStringNames);
  return all;
}

TEST(CommandStrs, GroupsHoldFiftyTwoOneHundredFourAndFourHundredFiftyEightTexts) {
  EXPECT_EQ(Filled(AddDiveDizuParagraphCommandsStringNames).Count(), 52);
  EXPECT_EQ(Filled(AddDiveDizuTableCommandsStringNames).Count(), 104);
  // The full set includes the two groups above, so the rest comes to 614 - 52 - 104 = 458 texts.
  EXPECT_EQ(Filled(AddDiveDizuCommandsStringNames).Count(), 614);
}

TEST(CommandStrs, AllTextsComeParagraphsFirstThenTablesThenTheRest) {
  const TdxProductResourceStrings& all = AllTexts();
  const TdxProductResourceStrings paragraphs = Filled(AddDiveDizuParagraphCommandsStringNames);
  const TdxProductResourceStrings tables = Filled(AddDiveDizuTableCommandsStringNames);
  // This has to be a fatal check, since the lines below index the collection up to 613.
  ASSERT_EQ(all.Count(), 614);
  for (int32_t i = 0; i < paragraphs.Count(); ++i) EXPECT_EQ(all.Strings()[i], paragraphs.Strings()[i]);
  // The table texts follow directly after the 52 paragraph texts, so table text i stands at 52 + i
  // and the last one at 155.
  for (int32_t i = 0; i < tables.Count(); ++i) EXPECT_EQ(all.Strings()[52 + i], tables.Strings()[i]);
  // The landmarks sit at the edges of the groups: 51 ends the paragraphs, 52 and 155 bound the
  // tables and 156 starts the rest. A text added or dropped in between shifts the later ones and
  // shows up here.
  const std::pair<int32_t, const TdxResourceString*> landmarks[] = {
      {0, &szaDiveDizuCommandChangeParagraphFirstLineIndentMenuCaption},
      {1, &szaDiveDizuCommandChangeParagraphFirstLineIndentDescription},
      {51, &szaDiveDizuCommandAddParagraphsToTableOfContentsDescription},
      {52, &szaDiveDizuCommandInsertTableCaptionMenuCaption},
      {154, &szaDiveDizuCommandInsertTableOfFiguresPlaceholderDescription},
      {155, &szaDiveDizuCommandDeleteTableCellsMenuItem},
      {156, &szaDiveDizuCommandAddWordToDictionaryMenuCaption},
      {594, &szaDiveDizuCommandChangePageColorDescription},
      {595, &szaDiveDizuCommandCaptionPrefixTable},
      {613, &szaDiveDizuCommandTableStylesGalleryCaption},
  };
  // Pointers are compared and not wording, so two texts that read the same cannot stand in for
  // each other.
  for (const auto& [index, string] : landmarks) EXPECT_EQ(all.Strings()[index], string) << string->Name;
}

TEST(CommandStrs, NamesAreUniqueAndMatchTheirIdentifiers) {
  std::set<std::string_view> names;
  for (const TdxResourceString* string : AllTexts().Strings()) {
    EXPECT_TRUE(string->Name.starts_with("szaDiveDizu")) << string->Name;
    // The second member of the result is false when the name was already in the set, so a
    // duplicate is reported under its own name.
    EXPECT_TRUE(names.insert(string->Name).second) << string->Name;
  }
  EXPECT_EQ(names.size(), 614u);
  // Two samples tie a constant's identifier to the name stored in it. The name serves as the key
  // in the repository, so a mismatch would break lookups by name.
  EXPECT_EQ(szaDiveDizuCommandUndoMenuCaption.Name, "szaDiveDizuCommandUndoMenuCaption");
  EXPECT_EQ(szaDiveDizuEditHyperlinkTitle.Name, "szaDiveDizuEditHyperlinkTitle");
}

TEST(CommandStrs, EveryTextIsRegisteredUnderTheEngineProductWithItsBuiltInText) {
  // The texts are taken into one local map, so that the iterator found and the end it is compared
  // with belong to the same object.
  const auto registered = TdxResourceStringsRepository::Instance().Texts("ZevarovAvirIdirArivadu");
  for (const TdxResourceString* string : AllTexts().Strings()) {
    auto found = registered.find(std::string(string->Name));
    ASSERT_NE(found, registered.end()) << string->Name;
    // The comparison is with the built-in text, so it holds only while no replacement is in effect
    // for this product.
    EXPECT_EQ(found->second, string->DefaultText) << string->Name;
  }
}

TEST(CommandStrs, RegistrationAddsTheProductsTextsAndItsEndRemovesThem) {
  auto& repository = TdxResourceStringsRepository::Instance();
  {
    // The registration lives as long as this block. Its constructor fills the collection and makes
    // the texts known under the product's key, and its destructor takes them out, which the check
    // after the block confirms.
    TdxProductResourceStringsRegistration registration("CommandsTestProduct", AddDiveDizuCommandsStringNames);
    EXPECT_EQ(registration.Strings().Count(), 614);
    EXPECT_EQ(repository.Texts("CommandsTestProduct").size(), 614u);
  }
  EXPECT_TRUE(repository.Texts("CommandsTestProduct").empty());
  // The module's own registration is untouched by another product's end.
  EXPECT_TRUE(repository.Texts(EngineTextsProductKey).contains("szaDiveDizuCommandUndoMenuCaption"));
}

// Holds a reference and a view, not copies. That works because the cases refer to string constants
// and literals that outlive the test.
struct TTextCase {
  const TdxResourceString& String;
  std::u16string_view Text;
};

TEST(CommandStrs, BuiltInTextsKeepTheirExactWording) {
  // The wording cannot be derived from the identifiers: the text for IncreaseFontSize is "Grow
  // Font", and some descriptions repeat the caption exactly. Ampersands, "%d", line breaks and
  // unusual capitals are part of the text and are compared character by character.
  const TTextCase cases[] = {
      {szaDiveDizuCommandUndoMenuCaption, u"&Undo"},
      {szaDiveDizuCommandUndoDescription, u"Undo the last operation."},
      {szaDiveDizuCommandToggleWhitespaceMenuCaption, u"Show/Hide \u00B6"},
      {szaDiveDizuCommandToggleWhitespaceDescription, u"Show paragraph marks and other hidden formatting symbols."},
      {szaDiveDizuCommandMoveToBeginOfDocumentMenuCaption, u"MoveToBeginBeginOfDocument"},
      {szaDiveDizuCommandMoveToBeginOfDocumentDescription, u"MoveToBeginBeginOfDocument"},
      {szaDiveDizuCommandMoveToStartOfLineMenuCaption, u"MoveToBeginOfLine"},
      {szaDiveDizuCommandMoveForwardMenuCaption, u"MoveForward"},
      {szaDiveDizuCommandPlaceCaretToPhysicalPointDescription, u"PlaceCaretToPhysicalPoint"},
      {szaDiveDizuCommandChangeParagraphFirstLineIndentMenuCaption, u"IncrementParagraphFirstLineIndent"},
      {szaDiveDizuCommandInsertRegisteredTrademarkSymbolMenuCaption, u"InsertRegisteredTrademark Symbol"},
      {szaDiveDizuCommandEnterKeyDescription, u"EnterKeyDescription"},
      {szaDiveDizuCommandSetParagraphHeadingLevelMenuCaption, u"Level %d"},
      {szaDiveDizuCommandSetParagraphHeadingLevelDescription, u"Level %d"},
      {szaDiveDizuCommandDeleteTableCellsMenuItem, u"Delete Cells..."},
      {szaDiveDizuCommandIncreaseFontSizeMenuCaption, u"Grow Font"},
      {szaDiveDizuCommandToggleTextCaseMenuCaption, u"tOGGLE cASE"},
      {szaDiveDizuCommandToggleTextCaseDescription, u"tOGGLE cASE."},
      {szaDiveDizuCommandClearUndoMenuCaption, u"ClearUndo"},
      {szaDiveDizuCommandClearUndoDescription, u"Clear Undo Buffer"},
      {szaDiveDizuCommandChangeMistakenWordMenuCaption, u"(no spelling suggestions)"},
      {szaDiveDizuCommandSetSingleParagraphSpacingMenuCaption, u"1.0"},
      {szaDiveDizuCommandToggleDifferentOddAndEvenPagesMenuCaption, u"Different Odd && Even Pages"},
      {szaDiveDizuCommandSplitTableDescription,
       u"Split the table into two tables.\r\n\r\nThe selected row will become the first row of the new table."},
      {szaDiveDizuCommandInsertTableOfTablesDescription,
       u"Insert a Table of Tables into the document.\r\nA Table of Tables includes a list of all the tables in the "
       u"document."},
      {szaDiveDizuCommandChangeFloatingObjectTextWrapTypeDescription,
       u"Change the way text wraps around the selected object. To configure the object so that it moves along with "
       u"text the text around it, select \"In Line With Text\"."},
      {szaDiveDizuCommandSetFloatingObjectMiddleLeftAlignmentDescription,
       u"Position in Middle Left with Square Text Wrapping"},
      {szaDiveDizuCommandCaptionPrefixEquation, u"Equation"},
      {szaDiveDizuInsertHyperlinkTitle, u"Insert Hyperlink"},
      {szaDiveDizuCommandPaperSizeGalleryUnitsMillimetersCaption, u"mm"},
  };
  // The text is read through the lookup and not from DefaultText, so a replacement left behind by
  // another test would fail here.
  for (const TTextCase& c : cases) EXPECT_EQ(GetResString(c.String), c.Text) << c.String.Name;
}

TEST(CommandStrs, LineBreaksInsideTextsAreCarriageReturnLineFeedPairs) {
  for (const TdxResourceString* string : AllTexts().Strings()) {
    const std::u16string_view text = string->DefaultText;
    for (size_t i = 0; i < text.size(); ++i) {
      // The test for i == 0 has to come first, because there is no character before the first one.
      // The next line guards the end of the text in the same way. In "a\r\nb" both characters find
      // their partner, while "\n\r" fails at each of the two.
      const bool lineFeedAlone = text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r');
      const bool returnAlone = text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n');
      EXPECT_FALSE(lineFeedAlone || returnAlone) << string->Name;
    }
  }
}

TEST(CommandStrs, HeadingLevelTextIsAFormatForTheLevelNumber) {
  // The "%d" in the caption is filled by the caller, here with 3. A translation without it would
  // lose the number.
  EXPECT_EQ(Format(GetResString(szaDiveDizuCommandSetParagraphHeadingLevelMenuCaption), {3}), u"Level 3");
}

TEST(CommandStrs, ExactlyTheFifteenListedDescriptionsAreEmpty) {
  const std::set<const TdxResourceString*> expected{
      &szaDiveDizuCommandSetSingleParagraphSpacingDescription,
      &szaDiveDizuCommandSetSesquialteralParagraphSpacingDescription,
      &szaDiveDizuCommandSetDoubleParagraphSpacingDescription,
      &szaDiveDizuCommandSetPortraitPageOrientationDescription,
      &szaDiveDizuCommandSetLandscapePageOrientationDescription,
      &szaDiveDizuCommandSetFloatingObjectSquareTextWrapTypeDescription,
      &szaDiveDizuCommandSetFloatingObjectBehindTextWrapTypeDescription,
      &szaDiveDizuCommandSetFloatingObjectInFrontOfTextWrapTypeDescription,
      &szaDiveDizuCommandSetFloatingObjectThroughTextWrapTypeDescription,
      &szaDiveDizuCommandSetFloatingObjectTightTextWrapTypeDescription,
      &szaDiveDizuCommandSetFloatingObjectTopAndBottomTextWrapTypeDescription,
      &szaDiveDizuCommandFloatingObjectBringInFrontOfTextDescription,
      &szaDiveDizuCommandFloatingObjectSendBehindTextDescription,
      &szaDiveDizuCommandShowPageMarginsSetupFormDescription,
      &szaDiveDizuCommandShowPagePaperSetupFormDescription,
  };
  // A constant listed twice would be merged by the set, so the size confirms fifteen different
  // entries.
  ASSERT_EQ(expected.size(), 15u);
  std::set<const TdxResourceString*> empty;
  for (const TdxResourceString* string : AllTexts().Strings())
    if (string->DefaultText.empty()) empty.insert(string);
  // Comparing whole sets works in both directions: it fails when a further text becomes empty and
  // also when one of those listed gets some wording.
  EXPECT_EQ(empty, expected);
  // An empty description stays empty: nothing falls back to the caption.
  EXPECT_EQ(GetResString(szaDiveDizuCommandSetPortraitPageOrientationDescription), u"");
}

TEST(CommandStrs, ReplacedTextIsReturnedAtTheNextLookUp) {
  auto& repository = TdxResourceStringsRepository::Instance();
  // The check is fatal, so the test ends here if the name or product is not known. The checks
  // after it are not fatal, so the reset below still runs when one of them fails.
  ASSERT_TRUE(repository.SetText(EngineTextsProductKey, "szaDiveDizuCommandUndoMenuCaption", u"&Zpět"));
  EXPECT_EQ(GetResString(szaDiveDizuCommandUndoMenuCaption), u"&Zpět");
  // Only the named text changes: the description beside it still gives its built-in wording.
  EXPECT_EQ(GetResString(szaDiveDizuCommandUndoDescription), u"Undo the last operation.");
  // The replacement lives in the shared repository, so without this reset the tests that expect
  // "&Undo" would depend on the order in which they run.
  repository.ResetTexts(EngineTextsProductKey);
  EXPECT_EQ(GetResString(szaDiveDizuCommandUndoMenuCaption), u"&Undo");
}

}  // namespace
