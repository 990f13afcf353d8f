/*
 * The tests check the table of dialog texts: how many there are, their order, their wording and
 * how they are registered. AddDiveDizuDialogsResourceStringNames lists the resource strings into a
 * product, and AllTexts keeps one such list for the tests that walk it. The other tests go through
 * the process-wide repository, where texts are stored by product and key and where GetResString
 * finds replaced ones. One key is listed twice, so counts of entries give 636 and counts of names
 * 635.
 */
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "platform/Platform.Format.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const TdxProductResourceStrings& AllTexts() {
  // Built on the first call and kept for the whole run, so the string pointers and the reference
  // stay usable in each test.
  static const TdxProductResourceStrings all = [] {
    TdxProductResourceStrings product;
    AddDiveDizuDialogsResourceStringNames(product);
    return product;
  }();
  return all;
}

struct TGroup {
  std::string_view Prefix;
  int32_t Count;
};

// The key groups in registration order, each key its prefix and one ending.
constexpr TGroup Groups[] = {
    {"szaDiveDizuTabForm_", 1}, {"szaDiveDizuDialogButton", 2}, {"szaDiveDizuInvalid", 4},
    {"sdxSectionPropertiesApply", 4}, {"szaDiveDizuParagraphDialog", 21}, {"sdxParagraphAlignment", 4},
    {"sdxParagraphLineSpacing", 6}, {"sdxParagraphFirstLineIndent", 3}, {"sdxParagraphOutlineLeve", 10},
    {"szaDiveDizuTabsDialog", 20}, {"szaDiveDizuNumberingListDialog", 7}, {"szaDiveDizuBulletedListDialog", 7},
    {"szaDiveDizuFontDialog", 25}, {"szaDiveDizuNumberingListBox", 1}, {"szaDiveDizuCustomNumberingList", 9},
    {"szaDiveDizuSimpleNumberingListDialog", 1}, {"szaDiveDizuMultiLevelNumberingList", 6},
    {"szaDiveDizuSearchTextDialog", 31}, {"szaDiveDizuSplitTableCellsDialog", 4},
    {"szaDiveDizuInsertTableCellsDialog", 5}, {"szaDiveDizuDeleteTableCellsDialog", 5},
    {"szaDiveDizuTablePropertiesDialog", 32},  // Size comes twice
    {"szaDiveDizuTableProperties", 2}, {"szaDiveDizuCustomTableOptionsDialog", 4},
    {"szaDiveDizuTableOptionsDialog", 6}, {"szaDiveDizuTableCellOptionsDialog", 6},
    {"szaDiveDizuBorderShadingDialog", 19}, {"szaDiveDizuBorderLineStyle", 1}, {"szaDiveDizuLineNumberingDialog", 9},
    {"szaDiveDizuColumnsSetupDialog", 16}, {"szaDiveDizuPageSetupDialog", 21}, {"szaDiveDizuPageSetupSectionStart", 5},
    {"szaDiveDizuSymbolDialog", 3}, {"szaDiveDizuBookmarkDialog", 9}, {"szaDiveDizuEditStyleDialog", 34},
    {"szaDiveDizuInsertTable", 4}, {"szaDiveDizuHyperlink", 1}, {"szaDiveDizuHyperlinkDialog", 14},
    {"sdxFloatingObjectLayoutFormDialog", 45}, {"sdxFloatingObject", 24}, {"szaDiveDizuPaperKind", 117},
    {"szaDiveDizuInsertMergeField", 4}, {"szaDiveDizuMergeOptionsDialog", 7}, {"szaDiveDizuTableOfContents", 7},
    {"szaDiveDizuTableStyleDialog", 54}, {"sdxDocument", 3}, {"sdxRangeEditingPermissions", 8}, {"sdxQuery", 5},
};

TEST(DialogStrs, SixHundredThirtyFiveKeysAreSixHundredThirtySixEntries) {
  const auto strings = AllTexts().Strings();
  ASSERT_EQ(strings.size(), 636u);
  // The set drops the repeated name, which is what brings 636 entries down to 635 names.
  std::set<std::string_view> names;
  for (const TdxResourceString* string : strings) names.insert(string->Name);
  EXPECT_EQ(names.size(), 635u);
}

TEST(DialogStrs, EntriesComeGroupByGroupInListOrder) {
  static_assert(std::size(Groups) == 48);
  const auto strings = AllTexts().Strings();
  // The index runs on across the groups, so one entry missing or added shifts those after it, and
  // the checks fail from there on.
  size_t index = 0;
  for (const TGroup& group : Groups) {
    for (int32_t i = 0; i < group.Count; ++i, ++index) {
      // Stops before an index past the end is read, should the list be shorter than the groups
      // say.
      ASSERT_LT(index, strings.size());
      // Some prefixes begin others, as szaDiveDizuHyperlink does szaDiveDizuHyperlinkDialog, so
      // the counts are needed to separate the groups.
      EXPECT_TRUE(strings[index]->Name.starts_with(group.Prefix)) << strings[index]->Name << " in " << group.Prefix;
    }
  }
  // The loop alone would not notice extra entries at the end; this does.
  EXPECT_EQ(index, strings.size());
  // Addresses are compared, so the list must hold the global string objects themselves and not
  // copies with the same text.
  EXPECT_EQ(strings.front(), &szaDiveDizuTabForm_All);
  EXPECT_EQ(strings.back(), &sdxQueryNewPasswordInvalidPasswordConfirmation);
}

TEST(DialogStrs, TheTablePropertiesSizeIsListedTwiceWithOneText) {
  const auto strings = AllTexts().Strings();
  int32_t count = 0;
  for (const TdxResourceString* string : strings)
    if (string->Name == "szaDiveDizuTablePropertiesDialogSize") ++count;
  EXPECT_EQ(count, 2);
  EXPECT_EQ(GetResString(szaDiveDizuTablePropertiesDialogSize), u"Size");
}

TEST(DialogStrs, EveryKeyIsRegisteredUnderTheEngineProduct) {
  const auto registered = TdxResourceStringsRepository::Instance().Texts("ZevarovAvirIdirArivadu");
  for (const TdxResourceString* string : AllTexts().Strings()) {
    auto found = registered.find(std::string(string->Name));
    // Must stop the test when the key is absent, because the next line dereferences the iterator.
    ASSERT_NE(found, registered.end()) << string->Name;
    // Holds only while no text is replaced, so a test that calls SetText has to restore the texts
    // before it ends.
    EXPECT_EQ(found->second, string->DefaultText) << string->Name;
  }
}

TEST(DialogStrs, RegistrationEndsWithItsObject) {
  auto& repository = TdxResourceStringsRepository::Instance();
  {
    // The inner block sets the lifetime of the registration. Inside it the object counts 636
    // entries while the repository, which is keyed by name, has 635.
    TdxProductResourceStringsRegistration registration("DialogsTestProduct", AddDiveDizuDialogsResourceStringNames);
    EXPECT_EQ(registration.Strings().Count(), 636);
    EXPECT_EQ(repository.Texts("DialogsTestProduct").size(), 635u);
  }
  EXPECT_TRUE(repository.Texts("DialogsTestProduct").empty());
  // Ending one registration must not take the engine's own texts away, though both list the same
  // strings.
  EXPECT_TRUE(repository.Texts(EngineTextsProductKey).contains("szaDiveDizuDialogButtonOK"));
}

struct TTextCase {
  // A reference to the global object, so a failure message can give its name.
  const TdxResourceString& String;
  std::u16string_view Text;
};

TEST(DialogStrs, TextsKeepTheirExactWording) {
  // The wording often cannot be derived from the key, so it is written out: B5Transverse is a JIS
  // size while B5Extra is an ISO one, and APlus reads SuperA/SuperA/A4. The %d, %s and & marks
  // belong to the stored text and come back unfilled.
  const TTextCase cases[] = {
      {szaDiveDizuDialogButtonOK, u"OK"},
      {szaDiveDizuDialogButtonCancel, u"Cancel"},
      {szaDiveDizuTabForm_All, u"All"},
      {szaDiveDizuInvalidSize, u"The number must be between %d and %d."},
      {szaDiveDizuInvalidMeasurementValue, u"The measurement must be between %s and %s."},
      {szaDiveDizuInvalidNumber, u"This is not a valid number."},
      {szaDiveDizuInvalidMeasurement, u"This is not a valid measurement"},
      {sdxSectionPropertiesApplyToWholeDocument, u"Whole document"},
      {sdxSectionPropertiesApplyThisPointForward, u"This point forward"},
      {szaDiveDizuFontDialogButtonColorAuto, u"Auto"},
      {sdxDocumentProtectionQueryNewPasswordForm, u"Start Enforcing Protection"},
      {sdxQueryNewPasswordPassword, u"&Enter new password (optional):"},
      {sdxQueryNewPasswordInvalidPasswordConfirmation, u"The passwords do not match."},
      {szaDiveDizuPaperKindLetterSmall, u"Letter Small"},
      {szaDiveDizuPaperKindNumber9Envelope, u"Number 9 Envelope"},
      {szaDiveDizuPaperKindStandard10x14, u"Standard 10x14"},
      {szaDiveDizuPaperKindCSheet, u"C Sheet"},
      {szaDiveDizuPaperKindPrc32KBig, u"Prc 32K Big"},
      {szaDiveDizuPaperKindJapaneseEnvelopeKakuNumber2Rotated, u"Japanese Envelope Kaku Number 2 Rotated"},
      {szaDiveDizuPaperKindPersonalEnvelope, u"Personal Envelope (6 3/4)"},
      {szaDiveDizuPaperKindAPlus, u"SuperA/SuperA/A4"},
      {szaDiveDizuPaperKindBPlus, u"SuperB/SuperB/A3"},
      {szaDiveDizuPaperKindB5Transverse, u"JIS B5 Transverse"},
      {szaDiveDizuPaperKindB5Extra, u"ISO B5 Extra"},
      {szaDiveDizuPaperKindB6Jis, u"JIS B6"},
      {szaDiveDizuPaperKindIsoB4, u"Iso B4"},
      {szaDiveDizuPaperKindUSStandardFanfold, u"US Standard Fanfold"},
      {szaDiveDizuPaperKindDLEnvelope, u"DL Envelope"},
      {sdxParagraphOutlineLeve0, u"Body Text"},
      {sdxParagraphOutlineLeve1, u"Level 1"},
      {sdxParagraphOutlineLeve9, u"Level 9"},
  };
  for (const TTextCase& c : cases) EXPECT_EQ(GetResString(c.String), c.Text) << c.String.Name;
}

TEST(DialogStrs, PaperKindsAreTheHundredSeventeenWrittenAsWords) {
  int32_t count = 0;
  for (const TdxResourceString* string : AllTexts().Strings()) {
    if (!string->Name.starts_with("szaDiveDizuPaperKind")) continue;
    ++count;
    EXPECT_FALSE(string->DefaultText.empty()) << string->Name;
  }
  EXPECT_EQ(count, 117);
}

TEST(DialogStrs, RangeMessagesAreFormatsForTheirBounds) {
  // The two %d take the bounds in the order given, lower first.
  EXPECT_EQ(Format(GetResString(szaDiveDizuInvalidSize), {1, 63}), u"The number must be between 1 and 63.");
}

TEST(DialogStrs, AReplacedTextIsReadAtTheNextLookUp) {
  auto& repository = TdxResourceStringsRepository::Instance();
  // The repository is shared by the whole process, so the replacement is visible beyond this test
  // until it is reset.
  ASSERT_TRUE(repository.SetText(EngineTextsProductKey, "szaDiveDizuDialogButtonCancel", u"Storno"));
  EXPECT_EQ(GetResString(szaDiveDizuDialogButtonCancel), u"Storno");
  EXPECT_EQ(GetResString(szaDiveDizuDialogButtonOK), u"OK");
  // Puts the default texts back for the tests that run later. The checks above are EXPECT and not
  // ASSERT, so a failure there still reaches this line.
  repository.ResetTexts(EngineTextsProductKey);
  EXPECT_EQ(GetResString(szaDiveDizuDialogButtonCancel), u"Cancel");
}

}  // namespace
