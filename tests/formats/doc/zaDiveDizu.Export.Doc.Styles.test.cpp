/*
 * Checks how a document model's styles become a DOC style sheet and how that sheet reads back.
 * Tests fill the fixture's model with styles, have the exporter build the sheet and look at its
 * slots, its name and index lookups and its font list. The round-trip tests go further: the sheet
 * is written to bytes, parsed again and imported into a second model, whose styles are compared
 * with what was set. The sheet reflects the model at the moment it is built, so styles have to be
 * added before that step.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "DocTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo::test {
namespace {

class DocStylesExport : public ::testing::Test {
protected:
  // The collection takes ownership of the new style, so the reference returned is usable for as
  // long as the style stays in the model.
  TdxParagraphStyle& AddParagraphStyle(const std::u16string& AName, TdxParagraphStyle* AParent = nullptr) {
    auto& styles = *Model.GetParagraphStyles();
    const int32_t index = styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, AName));
    TdxParagraphStyle& style = *styles.GetItem(index);
    if (AParent) style.SetParentStyle(AParent);
    return style;
  }
  TdxCharacterStyle& AddCharacterStyle(const std::u16string& AName) {
    auto& styles = *Model.GetCharacterStyles();
    return *styles.GetItem(styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model, AName)));
  }
  // Builds the sheet afresh from the model's present styles. Index lookups belong after this call,
  // because it is what gives the styles their slots.
  const TdxDocStyleSheet& Sheet() {
    Exporter.CreateStyleSheet();
    return Exporter.StyleSheet();
  }
  // A slot of the sheet last built.
  const TdxStyleDescriptionBase* Slot(int32_t AIndex) const {
    // An empty slot gives null. An index of -1, which a failed lookup returns, becomes a huge
    // size_t and makes at() throw instead of reading outside the vector.
    return Exporter.StyleSheet().Styles().at(static_cast<size_t>(AIndex)).get();
  }
  // The model's styles written as a DOC style sheet and read into ATarget.
  void ReadBack(TdxDocumentModel& ATarget) {
    const TBytes bytes = Written([&](const TdxBinaryWriter& W) {
      Exporter.CreateStyleSheet();
      Exporter.WriteStyleSheet(W);
    });
    TReaderOf stream(bytes);
    const auto sheet = TdxDocStyleSheet::FromStream(stream.Reader, 0, static_cast<int32_t>(bytes.size()));
    TdxDocCommandFactory factory(ATarget);
    // The import turns font indexes back into names through the exporter's own font list, so the
    // exporter has to keep that list as it was when the sheet was written.
    TdxDocStylesImportHelper helper(
        ATarget, TdxDocImportContext{factory, [&](int32_t I) { return Exporter.GetFontNameByIndex(I); }}, *sheet);
    helper.InitializeStyles();
  }
  int32_t CountNamed(const std::u16string& AName) const {
    int32_t count = 0;
    for (const auto& style : Exporter.StyleSheet().Styles()) count += style && style->FStyleName == AName ? 1 : 0;
    return count;
  }

  TdxDocumentModel Model;
  // Declared after Model because members are initialised in declaration order and the exporter is
  // built from it.
  TdxDocStylesExporter Exporter{Model};
};

TEST_F(DocStylesExport, AnEmptyDocumentHasTheFixedSlotsAndTheDefaultFont) {
  const TdxDocStyleSheet& sheet = Sheet();
  ASSERT_GE(sheet.Styles().size(), 15u);
  EXPECT_EQ(sheet.StyleSheetInformation().FFixedIndexStylesCount, 15);
  EXPECT_EQ(sheet.StyleSheetInformation().FStylesCount, static_cast<int16_t>(sheet.Styles().size()));
  const struct {
    int32_t Istd;
    std::u16string Name;
    int16_t Sti;
    TdxStyleType Type;
  } fixed[] = {{0, u"Normal", 0, TdxStyleType::ParagraphStyle},
               {10, u"Default Paragraph Font", 65, TdxStyleType::CharacterStyle},
               {12, u"No List", 107, TdxStyleType::NumberingListStyle}};
  for (const auto& f : fixed) {
    const TdxStyleDescriptionBase* slot = sheet.Styles()[static_cast<size_t>(f.Istd)].get();
    ASSERT_NE(slot, nullptr) << f.Istd;
    EXPECT_EQ(slot->FStyleName, f.Name);
    EXPECT_EQ(slot->FStyleIdentifier, f.Sti);
    EXPECT_EQ(slot->FStyleType, f.Type);
    EXPECT_EQ(slot->FStyleIndex, f.Istd);
  }
  // A slot reserved for a style the model does not have stays null rather than being left out,
  // which keeps 10 and 12 at their fixed places. Code that walks the sheet has to expect these
  // gaps.
  for (const int32_t empty : {1, 2, 3, 9, 11, 13, 14}) EXPECT_EQ(sheet.Styles()[static_cast<size_t>(empty)], nullptr) << empty;
  EXPECT_GE(Exporter.GetFontsCount(), 1);
  EXPECT_EQ(Exporter.GetFontNameByIndex(0), u"Times New Roman");
}

// The heading is added after the user style, yet it lands in slot 2 by its name, while the user
// style gets 15, the first index past the fixed slots 0 to 14.
TEST_F(DocStylesExport, HeadingsTakeTheirFixedSlotsAndUserStylesFollow) {
  AddParagraphStyle(u"My Style");
  AddParagraphStyle(u"Heading 2");
  Sheet();
  EXPECT_EQ(Slot(3), nullptr);
  const TdxStyleDescriptionBase* heading = Slot(2);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->FStyleName, u"Heading 2");
  EXPECT_EQ(heading->FStyleIdentifier, 2);
  EXPECT_EQ(heading->FBaseStyleIndex, 0);
  EXPECT_EQ(CountNamed(u"Heading 2"), 1);
  const int32_t user = Exporter.GetStyleIndexByName(u"My Style");
  EXPECT_EQ(user, 15);
  EXPECT_EQ(Slot(user)->FStyleIdentifier, 4094);
  // Two kinds of index meet here: the argument is the style's place in the model's collection, the
  // result its slot in the sheet.
  EXPECT_EQ(Exporter.GetParagraphStyleIndex(Model.GetParagraphStyles()->GetStyleIndexByName(u"My Style")), user);
}

TEST_F(DocStylesExport, BasesAndNextStylesAreLinkedOnceEveryStyleHasItsSlot) {
  TdxParagraphStyle& early = AddParagraphStyle(u"Early");
  TdxParagraphStyle& child = AddParagraphStyle(u"Child", &early);
  // Added before its base, so its slot comes earlier than the one it refers to. Looking up the
  // base while slots are still being given out would find nothing for Late, so the links have to
  // wait until the slots are known.
  TdxParagraphStyle& later = AddParagraphStyle(u"Based On A Later One");
  TdxParagraphStyle& late = AddParagraphStyle(u"Late");
  later.SetParentStyle(&late);
  child.SetNextParagraphStyle(&late);
  Sheet();
  EXPECT_EQ(Slot(Exporter.GetStyleIndexByName(u"Child"))->FBaseStyleIndex, Exporter.GetStyleIndexByName(u"Early"));
  EXPECT_EQ(Slot(Exporter.GetStyleIndexByName(u"Based On A Later One"))->FBaseStyleIndex, Exporter.GetStyleIndexByName(u"Late"));
  EXPECT_EQ(Slot(Exporter.GetStyleIndexByName(u"Child"))->FNextStyleIndex, Exporter.GetStyleIndexByName(u"Late"));
}

// An RTF style sheet may name a style "Normal" that is not its first: both styles keep
// their slots, the second under a numbered name, and each style its own slot.
TEST_F(DocStylesExport, TwoStylesOfOneNameKeepTheirOwnSlots) {
  // The model already has a Normal at index 0, so this one shares its name with the default style.
  // Its child must point at this style and not at slot 0, which is where the plain name leads.
  TdxParagraphStyle& second = AddParagraphStyle(u"Normal");
  TdxParagraphStyle& child = AddParagraphStyle(u"Body", &second);
  AddCharacterStyle(u"Body");
  Sheet();
  const TdxParagraphStyleCollection& styles = *Model.GetParagraphStyles();
  const int32_t secondSlot = Exporter.GetStyleIndex(&second);
  ASSERT_GE(secondSlot, TdxDocStylesExporter::FixedIndexStylesCount);
  EXPECT_EQ(Slot(secondSlot)->FStyleName, u"Normal 2");
  EXPECT_EQ(Exporter.GetParagraphStyleIndex(0), 0);
  EXPECT_EQ(Slot(0)->FStyleName, u"Normal");
  EXPECT_EQ(Exporter.GetParagraphStyleIndex(styles.IndexOf(&second)), secondSlot);
  EXPECT_EQ(Slot(Exporter.GetStyleIndex(&child))->FBaseStyleIndex, secondSlot);
  // Names are kept apart across style types as well: the paragraph style keeps Body, and the
  // character style of the same name, though it sits in another model collection, becomes Body 2.
  EXPECT_EQ(Slot(Exporter.GetStyleIndexByName(u"Body 2"))->FStyleType, TdxStyleType::CharacterStyle);
}

TEST_F(DocStylesExport, LookupsOfStylesWithoutASlotGiveTheDefaults) {
  Sheet();
  // A missing paragraph style falls back to slot 0 and a missing character style to slot 10, the
  // two default styles. Numbering styles and names give -1 instead, so callers of those lookups
  // have to test for it.
  EXPECT_EQ(Exporter.GetParagraphStyleIndex(999), 0);
  EXPECT_EQ(Exporter.GetCharacterStyleIndex(999), 10);
  EXPECT_EQ(Exporter.GetNumberingStyleIndex(999), -1);
  EXPECT_EQ(Exporter.GetStyleIndexByName(u"No Such Style"), -1);
  EXPECT_EQ(Exporter.GetCharacterStyleIndex(Model.GetCharacterStyles()->GetStyleIndexByName(u"Default Paragraph Font")), 10);
}

TEST_F(DocStylesExport, RunsUseTheSheetsFontsAndStyles) {
  AddParagraphStyle(u"Body").CharacterProperties().SetFontName(u"Arial");
  // Building the sheet registers the styles' fonts, so Arial has its index before a run is
  // written.
  Sheet();
  const int32_t fonts = Exporter.GetFontsCount();
  const int32_t arial = Exporter.GetFontIndexByName(u"Arial");
  EXPECT_GT(arial, 0);
  EXPECT_TRUE(Exporter.GetCharacterGroupPropertyModifiers(nullptr, false).empty());

  auto& story = static_cast<TdxSimplePieceTable&>(*Model.GetMainPart());
  story.InsertText(0, u"abc");
  TdxTextRunBase& run = *story.GetRuns()->GetItem(0);
  run.GetCharacterProperties()->SetFontName(u"ARIAL");
  const TBytes bytes = Exporter.GetCharacterGroupPropertyModifiers(&run, false);
  // Opcode 0x4A4F as stored, low byte first; the two bytes after it are the font index.
  const TBytes fontOpcode{0x4F, 0x4A};
  const auto font = std::search(bytes.begin(), bytes.end(), fontOpcode.begin(), fontOpcode.end());
  ASSERT_NE(font, bytes.end());
  // The run asks for ARIAL and gets the index of the style's Arial; the unchanged font count below
  // shows that no second entry was added.
  EXPECT_EQ(Get16(TBytes(font + 2, font + 4), 0), arial);
  EXPECT_EQ(Exporter.GetFontsCount(), fonts);
  EXPECT_EQ(Exporter.GetFontNameByIndex(arial), u"Arial");
}

TEST(DocFontsExport, NamesDifferingInCaseAreOneFont) {
  TdxFontsExportHelper fonts;
  // The rows run in order against one helper and a new name is appended, so the expected indexes
  // depend on that order: Arial takes 1 because Times New Roman is already at 0, and Courier New
  // then takes 2.
  const struct {
    std::u16string Name;
    int32_t Index;
  } cases[] = {{u"Arial", 1}, {u"ARIAL", 1}, {u"times new roman", 0}, {u"Courier New", 2}, {u"", 0}, {u"arial", 1}};
  for (const auto& c : cases) EXPECT_EQ(fonts.GetFontIndexByName(c.Name), c.Index) << std::string(c.Name.begin(), c.Name.end());
  EXPECT_EQ(fonts.FontNames(), (std::vector<std::u16string>{u"Times New Roman", u"Arial", u"Courier New"}));
  EXPECT_EQ(fonts.GetFontNameByIndex(3), u"");
  EXPECT_EQ(fonts.GetFontNameByIndex(-1), u"");
  EXPECT_EQ(fonts.DefaultFontIndex(), 0);
}

TEST_F(DocStylesExport, StylesWrittenAndImportedComeBackEqual) {
  TdxParagraphStyle& body = AddParagraphStyle(u"Body");
  body.CharacterProperties().SetFontBold(true);
  body.CharacterProperties().SetFontName(u"Arial");
  body.ParagraphProperties().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  body.SetPrimary(true);
  // Quote sets italic but not bold, which it merely inherits from Body. After the import its own
  // bold flag must still be unset, or the base's formatting would have been copied into the
  // derived style.
  TdxParagraphStyle& quote = AddParagraphStyle(u"Quote", &body);
  quote.CharacterProperties().SetFontItalic(true);
  quote.SetHidden(true);
  quote.SetNextParagraphStyle(&body);
  TdxCharacterStyle& emphasis = AddCharacterStyle(u"Emphasis");
  emphasis.CharacterProperties().SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
  Model.GetStyleLinkManager()->CreateLink(quote, AddCharacterStyle(u"Quote Char"));
  auto& tableStyles = *Model.GetTableStyles();
  TdxTableStyle& table = *tableStyles.GetItem(tableStyles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model, u"Grid")));
  table.TableProperties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
  table.CharacterProperties().SetFontItalic(true);

  TdxDocumentModel target;
  ReadBack(target);

  const auto paragraph = [&](const std::u16string& AName) {
    const int32_t index = target.GetParagraphStyles()->GetStyleIndexByName(AName);
    return index < 0 ? nullptr : target.GetParagraphStyles()->GetItem(index);
  };
  const TdxParagraphStyle* readBody = paragraph(u"Body");
  const TdxParagraphStyle* readQuote = paragraph(u"Quote");
  ASSERT_TRUE(readBody && readQuote);
  EXPECT_TRUE(readBody->CharacterProperties().GetFontBold());
  EXPECT_EQ(readBody->CharacterProperties().GetFontName(), u"Arial");
  EXPECT_EQ(readBody->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(readBody->Primary());
  // Compares addresses: the parent must be the Body imported into the target, not just a style
  // that looks like it.
  EXPECT_EQ(readQuote->Parent(), readBody);
  EXPECT_TRUE(readQuote->CharacterProperties().GetFontItalic());
  EXPECT_FALSE(readQuote->CharacterProperties().GetUseFontBold());
  EXPECT_TRUE(readQuote->Hidden());
  EXPECT_EQ(readQuote->NextParagraphStyle(), readBody);
  ASSERT_NE(readQuote->GetLinkedStyle(), nullptr);
  EXPECT_EQ(readQuote->GetLinkedStyle()->StyleName(), u"Quote Char");
  const int32_t tableIndex = target.GetTableStyles()->GetStyleIndexByName(u"Grid");
  ASSERT_GE(tableIndex, 0);
  TdxTableStyle& grid = *target.GetTableStyles()->GetItem(tableIndex);
  EXPECT_EQ(grid.TableProperties().GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_TRUE(grid.CharacterProperties().GetFontItalic());
  const int32_t emphasisIndex = target.GetCharacterStyles()->GetStyleIndexByName(u"Emphasis");
  ASSERT_GE(emphasisIndex, 0);
  EXPECT_EQ(target.GetCharacterStyles()->GetItem(emphasisIndex)->CharacterProperties().GetFontUnderlineType(),
            TzaDiveDizuUnderlineType::Single);
}

// A heading's fixed slot comes before the style it is based on, which it keeps.
TEST_F(DocStylesExport, AHeadingKeepsItsBaseStyle) {
  TdxParagraphStyle& base = AddParagraphStyle(u"Heading Base");
  base.ParagraphProperties().SetSpacingBefore(240);
  AddParagraphStyle(u"Heading 1", &base).CharacterProperties().SetFontBold(true);
  TdxDocumentModel target;
  ReadBack(target);
  const TdxParagraphStyleCollection& styles = *target.GetParagraphStyles();
  const int32_t heading = styles.GetStyleIndexByName(u"Heading 1");
  ASSERT_GE(heading, 0);
  const TdxParagraphStyle* parent = static_cast<const TdxParagraphStyle*>(styles.GetItem(heading)->Parent());
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->StyleName(), u"Heading Base");
  // The heading itself sets bold and no spacing, so 240 has to arrive through the base style.
  EXPECT_EQ(styles.GetItem(heading)->GetMergedParagraphProperties()->Info().GetSpacingBefore(), 240);
}

// A DOC has no document defaults: the root style takes those its readers do not start
// from (10 pt, no spacing) and no others, which would outrank a list level's indents
// and a table style's formatting below it.
TEST_F(DocStylesExport, TheRootStyleTakesOnlyTheDefaultsADocDoesNotImply) {
  TdxCharacterProperties& character = *Model.GetDefaultCharacterProperties();
  character.SetFontBold(false);
  TdxParagraphProperties& paragraph = *Model.GetDefaultParagraphProperties();
  paragraph.SetLeftIndent(0);
  paragraph.SetSpacingAfter(200);
  TdxDocumentModel target;
  ReadBack(target);
  const TdxParagraphStyle& normal = *target.GetParagraphStyles()->DefaultItem();
  // The use flags are tested rather than the values, because bold would read as false and the
  // indent as 0 whether or not they had been written to the style.
  EXPECT_FALSE(normal.CharacterProperties().GetUseFontBold());
  EXPECT_FALSE(normal.ParagraphProperties().GetUseLeftIndent());
  ASSERT_TRUE(normal.ParagraphProperties().GetUseSpacingAfter());
  EXPECT_EQ(normal.ParagraphProperties().GetSpacingAfter(), 200);
}

}  // namespace
}  // namespace velmo::test
