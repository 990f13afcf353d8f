/*
 * Checks the parts of the importer one by one, without a whole doc file: font names, text
 * conversion, list indexes, bold toggles, headers and footers, section and document settings, and
 * the styles of table rows. The fixture holds a Model, its main Story and a Factory; the tests
 * pass hand-made containers and records to a call and look at what changed. TdxDocFontManager
 * remembers fonts from one SetFontName to the next, so in its tests the order of the calls is part
 * of the input.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"

#include "DocStyleSheetTestSupport.h"
#include "DocTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using velmo::test::TByteBuilder;
using velmo::test::TBytes;
using velmo::test::TReaderOf;
using velmo::test::TStd;

namespace {

TBytes FontEntry(const std::u16string& AName) {
  // The first byte counts what follows it: 39 fixed bytes, 2 for each character and 2 for the
  // closing zero. Arial gives 39 + 10 + 2 = 51, in an entry of 52 bytes. As the count is one byte,
  // a name may have at most 107 characters.
  return TByteBuilder()
      .U8({static_cast<uint8_t>(39 + 2 * AName.size() + 2), 0x26})
      .U16(400)
      .U8({0, 0})
      .Zeros(34)
      .Chars(AName)
      .U16(0)
      .Take();
}

// Four bytes before the table, two extra bytes after each entry.
TBytes FontTable() {
  // After the four leading bytes come the number of entries and the size of the extra data behind
  // each entry. If the reader left out the second, it would look for Symbol two bytes too early.
  // The tests pass 4 as the table's offset.
  return TByteBuilder()
      .Zeros(4)
      .U16(2)
      .U16(2)
      .Bytes(FontEntry(u"Arial"))
      .Zeros(2)
      .Bytes(FontEntry(u"Symbol"))
      .Zeros(2)
      .Take();
}

class TDocImporterTest : public ::testing::Test {
protected:
  std::unique_ptr<TdxDocPropertyContainer> Container() {
    // A new container has no character information: FCharacterInfo stays null until
    // CharacterInfo() is called. Tests use this to tell a container that was left alone from one
    // that was filled.
    return std::make_unique<TdxDocPropertyContainer>(Factory, Model.UnitConverter());
  }
  // A symbol character in the font table's second font ("Symbol").
  std::unique_ptr<TdxDocPropertyContainer> SymbolContainer() {
    auto symbol = Container();
    TdxCharacterInfo& special = symbol->CharacterInfo();
    special.FSpecial = true;
    special.FSymbol = u'\xB7';
    special.FSpecialCharactersFontFamilyNameIndex = 1;
    special.FFormattingOptions.SetValue(TdxCharacterOption::UseFontName, true);
    return symbol;
  }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story.GetParagraphs()->GetItem(AIndex); }
  int32_t AddStyle(const char16_t* AName) {
    return Model.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, AName));
  }

  TdxDocumentModel Model;
  // Story and Factory are made from Model, so they must stay declared below it.
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxDocCommandFactory Factory{Model};
};

TEST_F(TDocImporterTest, FontNamesComeFromTheTableAndASymbolsFontAppliesToItAlone) {
  TReaderOf table(FontTable());
  // The entries count from 0, so 2 is one past the last and -1 lies before the first. Both get
  // Times New Roman instead of an error.
  TdxDocFontManager fonts(table.Reader, 4);
  EXPECT_EQ(fonts.FontCount(), 2);
  EXPECT_EQ(fonts.GetFontName(1), u"Symbol");
  EXPECT_EQ(fonts.GetFontName(2), u"Times New Roman");
  EXPECT_EQ(fonts.GetFontName(-1), u"Times New Roman");

  auto text = Container();
  text->FFontFamilyNameIndex = 0;
  text->CharacterInfo().FFormattingOptions.SetValue(TdxCharacterOption::UseFontName, true);
  fonts.SetFontName(*text);
  EXPECT_EQ(text->FCharacterInfo->FFormattingInfo.FFontName, u"Arial");

  auto symbol = SymbolContainer();
  fonts.SetFontName(*symbol);
  EXPECT_EQ(symbol->CharacterInfo().FFormattingInfo.FFontName, u"Symbol");

  // The next object without a font of its own goes back to the font before the symbol.
  auto plain = Container();
  fonts.SetFontName(*plain);
  ASSERT_TRUE(plain->FCharacterInfo);
  EXPECT_EQ(plain->FCharacterInfo->FFormattingInfo.FFontName, u"Arial");
  EXPECT_TRUE(plain->FCharacterInfo->FFormattingOptions.GetValue(TdxCharacterOption::UseFontName));
  // The way back is taken once. The container after the symbol gets Arial written in as a font of
  // its own; the one after that is left untouched, without character information.
  auto later = Container();
  fonts.SetFontName(*later);
  EXPECT_FALSE(later->FCharacterInfo);
}

// Text in its style's font, a symbol, then text: the text after the symbol keeps its
// style's font instead of a font that no run named.
TEST_F(TDocImporterTest, TextAfterASymbolInAStyleFontKeepsTheStyleFont) {
  TReaderOf table(FontTable());
  TdxDocFontManager fonts(table.Reader, 4);
  // A run without a font comes in two forms, with no character information or with information
  // whose UseFontName is off, and both must act alike. No run names a font before the symbol, so
  // there is none to go back to.
  for (const bool withCharacterInfo : {false, true}) {
    auto before = Container();
    if (withCharacterInfo) before->CharacterInfo();
    fonts.SetFontName(*before);

    auto symbol = SymbolContainer();
    fonts.SetFontName(*symbol);
    EXPECT_EQ(symbol->CharacterInfo().FFormattingInfo.FFontName, u"Symbol");

    auto after = Container();
    if (withCharacterInfo) after->CharacterInfo();
    fonts.SetFontName(*after);
    EXPECT_TRUE(!after->FCharacterInfo ||
                !after->FCharacterInfo->FFormattingOptions.GetValue(TdxCharacterOption::UseFontName))
        << "with character information: " << withCharacterInfo;
  }
}

// Text in Arial, then field marks and pictures (special characters that are no symbol)
// between runs that name no font: none of those runs takes Arial.
TEST_F(TDocImporterTest, RunsAfterAFieldMarkOrPictureKeepTheirStylesFont) {
  TReaderOf table(FontTable());
  TdxDocFontManager fonts(table.Reader, 4);
  auto arial = Container();
  arial->FFontFamilyNameIndex = 0;
  arial->CharacterInfo().FFormattingOptions.SetValue(TdxCharacterOption::UseFontName, true);
  fonts.SetFontName(*arial);
  for (int i = 0; i < 2; ++i) {
    auto mark = Container();
    // FSpecial is set without FSymbol or a font of its own, and that must not count as a symbol.
    // If it did, the next run would get Arial, just as text after a real symbol does. The second
    // round repeats this after a run without a font.
    mark->CharacterInfo().FSpecial = true;
    fonts.SetFontName(*mark);
    auto after = Container();
    fonts.SetFontName(*after);
    EXPECT_FALSE(after->FCharacterInfo) << "after special character " << i;
  }
}

TEST_F(TDocImporterTest, AFontTableCountBeyondTheStreamIsAnInvalidFile) {
  // The table claims 50 entries and holds one. Reading past the end must give the error for an
  // invalid file and not a shorter list of fonts.
  TReaderOf table(TByteBuilder().U16(50).U16(0).Bytes(FontEntry(u"Arial")).Take());
  try {
    TdxDocFontManager fonts(table.Reader, 0);
    FAIL() << "no failure";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"Invalid Doc file");
  }
}

TEST_F(TDocImporterTest, TextIsConvertedForTheModel) {
  // A carriage return and a line feed side by side give one line break in either order, while two
  // carriage returns give two. A single one of them becomes a break too, even at the end of the
  // text. 0x1E turns into a hyphen, and 0x1F vanishes, which may leave the text empty.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a\r\nb", u"a\vb"}, {u"a\n\rb", u"a\vb"}, {u"a\r\rb", u"a\v\vb"}, {u"a\nb\r", u"a\vb\v"},
      {u"a\n\rb\x1F", u"a\vb"}, {u"x\x1Ey\x1Fz", u"x-yz"}, {u"\x1F", u""}, {u"plain", u"plain"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(TdxDocModelBuilder::ConvertText(text), expected);
}

TEST_F(TDocImporterTest, ListInstanceIndexesOfParagraphs) {
  TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
  const int32_t numbered = AddStyle(u"Numbered");
  Model.GetParagraphStyles()->GetItem(numbered)->SetNumberingListIndex(0);
  Story.InsertParagraph(0);
  Story.InsertParagraph(0);
  Story.InsertParagraph(0);
  // Paragraphs 0 to 2 get a style that belongs to list 0, so the effect of an index on top of a
  // style's list can be seen. Paragraph 3 goes back to style 0, which has no list.
  for (int32_t i = 0; i < 4; ++i) Paragraph(i).SetParagraphStyleIndex(numbered);
  Paragraph(3).SetParagraphStyleIndex(0);

  const auto apply = [&](int32_t AParagraph, int32_t AListIndex, uint8_t ALevel) {
    TdxParagraphInfo info;
    // Indexes in the file count from 1 and those in the model from 0: 2 leads to list 1. Index 0
    // means no list.
    info.FListInfoIndex = AListIndex;
    info.FListLevel = ALevel;
    TdxDocModelBuilder::ProcessParagraphListInfoIndex(Story, AParagraph, info);
  };
  apply(0, 0, 1);
  EXPECT_FALSE(Paragraph(0).IsInList());
  // The style would put the paragraph into list 0, so leaving the list has to be stored as a value
  // of its own, -2. A paragraph that sets nothing itself has -1.
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -2);
  // As indexes count from 1, the last valid one equals the number of lists, and one more names
  // none. The paragraph stays as it was.
  apply(1, Model.GetNumberingLists().Count() + 1, 0);
  EXPECT_EQ(Paragraph(1).GetOwnNumberingListIndex(), -1);
  apply(2, 2, 3);
  EXPECT_EQ(Paragraph(2).GetOwnNumberingListIndex(), 1);
  EXPECT_EQ(Paragraph(2).GetListLevelIndex(), 3);
  // The call is refused as a whole: the paragraph keeps list 1 from the call before and doesn't
  // move to list 2, which index 3 would mean.
  apply(2, 3, 12);
  EXPECT_EQ(Paragraph(2).GetOwnNumberingListIndex(), 1);
  // A style without a list: list instance 0 changes nothing.
  apply(3, 0, 0);
  EXPECT_EQ(Paragraph(3).GetOwnNumberingListIndex(), -1);
}

TEST_F(TDocImporterTest, AnInvertedBoldToggleInABoldStyleIsNotBold) {
  const int32_t bold = AddStyle(u"Bold");
  Model.GetParagraphStyles()->GetItem(bold)->CharacterProperties().SetFontBold(true);
  Story.InsertText(0, u"text");
  Paragraph(0).SetParagraphStyleIndex(bold);
  TdxTextRunBase& run = *Story.GetRuns()->GetItem(0);
  ASSERT_TRUE(run.GetMergedCharacterProperties()->Info().GetFontBold());

  TdxDocDelayedFormatting delayed;
  auto plain = Container();
  // True holds whatever the style says, so Register doesn't keep it. Invert means the opposite of
  // the style's value, so it waits until Process, which turns the style's bold into not bold and
  // empties the list.
  plain->CharacterInfo().FFormattingInfo.FFontBold = TdxDocToggle::True;
  delayed.Register(run, *plain->FCharacterInfo);
  EXPECT_TRUE(delayed.IsEmpty());

  auto inverted = Container();
  inverted->CharacterInfo().FFormattingInfo.FFontBold = TdxDocToggle::Invert;
  inverted->CharacterInfo().FFormattingOptions.SetValue(TdxCharacterOption::UseFontBold, true);
  delayed.Register(run, *inverted->FCharacterInfo);
  ASSERT_FALSE(delayed.IsEmpty());
  delayed.Process();
  EXPECT_TRUE(delayed.IsEmpty());
  EXPECT_FALSE(run.GetMergedCharacterProperties()->Info().GetFontBold());
}

TEST_F(TDocImporterTest, TheLastRunOfAStoryEndingInATableIsHiddenAtOnePoint) {
  // The text is the first run and the paragraph mark the last. Only the mark may be hidden and
  // shrunk; its size counts in half points, so 2 is one point.
  Story.InsertText(0, u"note");
  TdxDocModelBuilder::HideLastRun(Story);
  const TdxTextRunBase& last = *Story.GetRuns()->Last();
  EXPECT_TRUE(last.CharacterProperties().GetHidden());
  EXPECT_EQ(last.CharacterProperties().GetDoubleFontSize(), 2);
  EXPECT_FALSE(Story.GetRuns()->First()->CharacterProperties().GetHidden());
}

// The file has an odd header for the first section and a first-page footer for the
// second; every other story is missing or empty.
class THeaderFooterSource final : public IdxDocHeaderFooterSource {
public:
  bool HasHeaderFooter(int32_t ASectionIndex, bool AIsHeader, TzaDiveDizuHeaderFooterType AType) const override {
    return (ASectionIndex == 0 && AIsHeader && AType == TzaDiveDizuHeaderFooterType::Odd) ||
           (ASectionIndex == 1 && !AIsHeader && AType == TzaDiveDizuHeaderFooterType::First);
  }
  // The text depends only on header or footer, so the section index and the type stay unnamed.
  // Imported counts the calls, and 2 shows that nothing is imported for stories the source doesn't
  // have.
  void ImportHeaderFooter(TdxPieceTable& APieceTable, int32_t, bool AIsHeader, TzaDiveDizuHeaderFooterType) override {
    APieceTable.InsertText(0, AIsHeader ? u"head" : u"foot");
    ++Imported;
  }
  int32_t Imported = 0;
};

TEST_F(TDocImporterTest, AMissingHeaderOrFooterLinksToThePreviousSection) {
  Story.InsertText(0, u"ab");
  Model.InsertSection(1);
  ASSERT_EQ(Model.GetSections()->GetCount(), 2);
  TdxDocDocumentProperties dop;
  dop.FDifferentOddAndEvenPage = true;
  THeaderFooterSource source;
  TdxDocModelBuilder::SetHeadersFooters(Model, dop, source);

  EXPECT_EQ(source.Imported, 2);
  EXPECT_TRUE(Model.DocumentProperties().GetDifferentOddAndEvenPages());
  const TdxSection& first = *Model.GetSections()->GetItem(0);
  const TdxSection& second = *Model.GetSections()->GetItem(1);
  ASSERT_NE(first.GetInnerOddPageHeader(), nullptr);
  // Linking means sharing: the second section holds the index of the first one's odd header, not a
  // copy. The first section has nothing before it to link to, so what it lacks stays at -1.
  EXPECT_EQ(second.GetInnerOddPageHeaderIndex(), first.GetInnerOddPageHeaderIndex());
  EXPECT_EQ(first.GetInnerEvenPageHeaderIndex(), -1);
  EXPECT_EQ(first.GetInnerFirstPageFooterIndex(), -1);
  ASSERT_NE(second.GetInnerFirstPageFooter(), nullptr);
  EXPECT_NE(second.GetInnerFirstPageFooter()->PieceTable(), first.GetInnerOddPageHeader()->PieceTable());
}

TEST_F(TDocImporterTest, SectionPropertiesGoToTheSectionAtTheIndex) {
  auto container = Container();
  TdxSectionInfo& info = container->SectionInfo();
  info.FColumnsInfo.SetColumnCount(2);
  info.FMarginsInfo.SetLeft(1234);
  TdxDocDocumentProperties dop;
  // The place of the gutter comes from the document properties and not from the section's own, and
  // 0x8000 gives Top.
  dop.FGutterPosition = 0x8000;
  TdxDocModelBuilder::ApplySectionProperties(Model, 0, *container, dop);
  const TdxSection& section = *Model.GetSections()->GetItem(0);
  EXPECT_EQ(section.Columns().GetColumnCount(), 2);
  EXPECT_EQ(section.Margins().GetLeft(), 1234);
  EXPECT_EQ(section.Margins().GetGutterAlignment(), TdxSectionGutterAlignment::Top);

  // The model has one section, so index 1 names none. The call must do nothing: section 0 keeps
  // its 2 columns although the same container now says 3.
  info.FColumnsInfo.SetColumnCount(3);
  TdxDocModelBuilder::ApplySectionProperties(Model, 1, *container, dop);
  EXPECT_EQ(section.Columns().GetColumnCount(), 2);
}

TEST_F(TDocImporterTest, DocumentSettingsComeFromTheDop) {
  TdxDocDocumentProperties dop;
  dop.FDisplayBackgroundShape = true;
  dop.FEnforceProtection = true;
  dop.FProtectionType = TdxDocumentProtectionType::ReadOnly;
  // The bytes of the hash must reach the model in the same order.
  dop.FPasswordHash = {1, 2, 3, 4};
  TdxDocModelBuilder::SetDocumentSettings(Model, dop);
  EXPECT_TRUE(Model.DocumentProperties().GetDisplayBackgroundShape());
  EXPECT_TRUE(Model.ProtectionProperties().GetEnforceProtection());
  EXPECT_EQ(Model.ProtectionProperties().GetProtectionType(), TdxDocumentProtectionType::ReadOnly);
  EXPECT_EQ(Model.ProtectionProperties().GetWord2003PasswordHash(), (TdxBytes{1, 2, 3, 4}));
}

TEST_F(TDocImporterTest, DocumentDefaultsAreTenPointTimesNewRomanWithoutSpacing) {
  TdxDocModelBuilder::SetDefaultDocumentProperties(Model);
  const TdxCharacterProperties& character = *Model.GetDefaultCharacterProperties();
  // The size counts half points, so 20 is ten points.
  EXPECT_EQ(character.GetDoubleFontSize(), 20);
  EXPECT_EQ(character.GetFontName(), u"Times New Roman");
  const TdxParagraphProperties& paragraph = *Model.GetDefaultParagraphProperties();
  EXPECT_EQ(paragraph.GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Single);
  EXPECT_EQ(paragraph.GetLineSpacing(), 0.0f);
  EXPECT_EQ(paragraph.GetSpacingBefore(), 0);
  EXPECT_EQ(paragraph.GetSpacingAfter(), 0);
}

TEST_F(TDocImporterTest, ARowMarkNamesTheModelsTableStyle) {
  // Grid has index 1 in the file because it is the second style of the sheet. The model numbers
  // its table styles apart from other kinds, so the file's index can't be used there as it is.
  const TBytes bytes = velmo::test::StyleSheetBytes({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 2, .Name = u"Grid"}});
  TReaderOf stream(bytes);
  const auto sheet = TdxDocStyleSheet::FromStream(stream.Reader, 0, static_cast<int32_t>(bytes.size()));
  TdxDocStylesImportHelper styles(Model, TdxDocImportContext{Factory, {}}, *sheet);
  // The styles go into the model before a row is prepared, as the row's index is checked against
  // the model's own Grid.
  styles.InitializeStyles();

  auto styled = Container();
  styled->TableInfo().FTableStyleIndex = 1;
  TdxDocModelBuilder::PrepareTableRow(*styled, styles);
  EXPECT_EQ(styled->FTableInfo->FTableStyleIndex, Model.GetTableStyles()->GetStyleIndexByName(u"Grid"));
  auto bare = Container();
  // A row mark without table information gets it here, with -1 for no style, so each prepared row
  // has an index to read.
  TdxDocModelBuilder::PrepareTableRow(*bare, styles);
  ASSERT_TRUE(bare->FTableInfo);
  EXPECT_EQ(bare->FTableInfo->FTableStyleIndex, -1);
}

}  // namespace
