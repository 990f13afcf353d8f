// A font a document names that is not installed is drawn by its alternative name or in
// an installed face of the kind the document's font table gives; installed fonts, fonts
// the table does not describe and symbol fonts keep their names. Serif fonts are drawn in
// Times New Roman; the test fonts resolve sans-serif and monospace to Liberation Sans
// and Liberation Mono.
#include "model/zaDiveDizu.DocumentModel.FontTable.h"

#include "model/TestStoryLookup.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.FontFamilies.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace {

using TFamily = TdxFontFamilyKind;
using TPitch = TdxFontPitchKind;

constexpr TdxPanose SansSerifPanose = {2, 11, 6, 4, 2, 2, 2, 2, 2, 4};
constexpr TdxPanose SerifPanose = {2, 2, 6, 3, 5, 4, 5, 2, 3, 4};
constexpr TdxPanose MonospacedPanose = {2, 7, 3, 9, 2, 2, 5, 2, 4, 4};
constexpr TdxPanose DecorativePanose = {4, 2, 7, 5, 4, 10, 2, 6, 7, 2};

TdxDocumentFont Font(TdxString AName, TFamily AFamily, TPitch APitch = TPitch::Variable, TdxString AAlternate = {},
                     TdxPanose APanose = {}, int32_t ACharset = 0) {
  return {std::move(AName), std::move(AAlternate), AFamily, APitch, APanose, ACharset};
}

TEST(DocumentFontTable, AMissingFontIsDrawnByItsAlternativeNameOrInAFaceOfItsKind) {
  const struct {
    TdxDocumentFont Entry;
    TdxString LayoutName;
  } cases[] = {
      {Font(u"TradeGothic", TFamily::Swiss), u"Liberation Sans"},
      {Font(u"Garamond Premier", TFamily::Roman), u"Times New Roman"},
      {Font(u"Letter Gothic", TFamily::Modern), u"Liberation Mono"},
      {Font(u"Typewriter", TFamily::Auto, TPitch::Fixed), u"Liberation Mono"},
      // Without a family the PANOSE number tells the kind.
      {Font(u"Frutiger", TFamily::Auto, TPitch::Variable, {}, SansSerifPanose), u"Liberation Sans"},
      {Font(u"Minion", TFamily::Auto, TPitch::Variable, {}, SerifPanose), u"Times New Roman"},
      {Font(u"Andale", TFamily::Auto, TPitch::Variable, {}, MonospacedPanose), u"Liberation Mono"},
      // An installed alternative name comes before the kind.
      {Font(u"Microsoft Head", TFamily::Swiss, TPitch::Variable, u"Arial"), u"Arial"},
      {Font(u"Head Font", TFamily::Swiss, TPitch::Variable, u"No Such Font"), u"Liberation Sans"},
      // Installed fonts and faces of installed families keep their names.
      {Font(u"Arial", TFamily::Roman), u"Arial"},
      {Font(u"Calibri Light", TFamily::Roman), u"Calibri Light"},
      // Script and decorative faces, by family or PANOSE kind, are drawn in the sans serif.
      {Font(u"Brush Script", TFamily::Script), u"Liberation Sans"},
      {Font(u"Old Poster", TFamily::Decorative), u"Liberation Sans"},
      {Font(u"Algerian", TFamily::Auto, TPitch::Variable, {}, DecorativePanose), u"Liberation Sans"},
      // A face the entry tells nothing of, and symbol fonts, keep their names.
      {Font(u"Unknown Face", TFamily::Auto), u"Unknown Face"},
      {Font(u"Pi Font", TFamily::Swiss, TPitch::Variable, {}, {}, TdxFontCharsets::Symbol), u"Pi Font"},
      {Font(u"Wingdings", TFamily::Swiss), u"Wingdings"},
      // East Asian fonts are marked modern and fixed for their full-width characters; their
      // Latin letters are drawn in the sans serif, whatever the entry says.
      {Font(u"SimHei", TFamily::Modern, TPitch::Fixed, {}, {}, 134), u"Liberation Sans"},
      {Font(u"MS Mincho", TFamily::Roman, TPitch::Variable, {}, SerifPanose, 128), u"Liberation Sans"},
  };
  for (const auto& test : cases) {
    TdxDocumentFontTable table;
    table.Add(test.Entry);
    EXPECT_EQ(table.LayoutFontName(test.Entry.Name), test.LayoutName) << Utf16ToUtf8(test.Entry.Name);
  }
  EXPECT_EQ(TdxDocumentFontTable().LayoutFontName(u"TradeGothic"), u"TradeGothic");
}

TEST(DocumentFontTable, NamesAreLookedUpWithoutLetterCaseAndALaterEntryReplacesAnEarlierOne) {
  TdxDocumentFontTable table;
  table.Add(Font(u"TradeGothic", TFamily::Roman));
  table.Add(Font(u"TRADEGOTHIC", TFamily::Swiss));
  ASSERT_EQ(table.Fonts().size(), 1u);
  EXPECT_EQ(table.Find(u"tradegothic")->Family, TFamily::Swiss);
  EXPECT_EQ(table.LayoutFontName(u"TradeGothic"), u"Liberation Sans");
  table.Clear();
  EXPECT_EQ(table.Find(u"TradeGothic"), nullptr);
  EXPECT_EQ(table.LayoutFontName(u"TradeGothic"), u"TradeGothic");
}

// The layout measures a run in the face its document's table chooses; a new document
// starts without the entries of the one before.
TEST(DocumentFontTable, TheLayoutMeasuresRunsInTheChosenFaceUntilTheDocumentIsCleared) {
  TdxDocumentModel model;
  FindDocumentFontTable(model)->Add(Font(u"TradeGothic", TFamily::Swiss));
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"Seats");
  story.GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontName(u"TradeGothic");
  EXPECT_EQ(FamilyOfRunStarting(story, u"Seats"), u"Liberation Sans");
  model.ClearDocument();
  EXPECT_TRUE(FindDocumentFontTable(model)->Fonts().empty());
}

TEST(FontFamilies, GenericFamiliesAndInstalledNamesFollowTheConfiguration) {
  EXPECT_EQ(GenericFontFamily(TdxGenericFontFamily::Serif), u"Liberation Serif");
  EXPECT_EQ(GenericFontFamily(TdxGenericFontFamily::SansSerif), u"Liberation Sans");
  EXPECT_EQ(GenericFontFamily(TdxGenericFontFamily::Monospace), u"Liberation Mono");
  EXPECT_TRUE(IsFontFamilyInstalled(u"Liberation Sans"));
  EXPECT_TRUE(IsFontFamilyInstalled(u"arial"));
  EXPECT_FALSE(IsFontFamilyInstalled(u"TradeGothic"));
}

}  // namespace
