/*
 * Checks the Doc style sheet in two stages: parsing and writing its binary form, and turning it
 * into styles of a document model. StyleSheetBytes builds a sheet from TStd slots, where nullopt
 * is an empty slot, and ReadSheet parses it into descriptions. For import, the fixture passes that
 * sheet to a TdxDocStylesImportHelper, whose InitializeStyles must run before styles are looked
 * up. Slot positions matter throughout: base, next, link and run style indexes name slots of the
 * sheet, not indexes in the model's style collections.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"

#include "DocStyleSheetTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;

// Each property is a little-endian two-byte code followed by its operand: 0x35, 0x08 is code
// 0x0835 with operand 1.
const TBytes Bold{0x35, 0x08, 0x01};
const TBytes Centered{0x03, 0x24, 0x01};

// The stream is local and ends with this call, so the returned sheet is used without it. The
// declared size is the full byte count; the test that needs a shorter one calls FromStream itself.
std::unique_ptr<TdxDocStyleSheet> ReadSheet(const TBytes& ABytes) {
  TReaderOf stream(ABytes);
  return TdxDocStyleSheet::FromStream(stream.Reader, 0, static_cast<int32_t>(ABytes.size()));
}

TBytes WrittenSheet(const TdxDocStyleSheet& ASheet) {
  return Written([&](const TdxBinaryWriter& W) { ASheet.Write(W); });
}

// ---- reading and writing ----

TEST(DocStyleSheet, AnEmptyFirstSlotIsANilEntryWrittenBackAsZero) {
  const auto sheet = ReadSheet(StyleSheetBytes({std::nullopt, TStd{.Kind = 1, .Name = u"Emphasis"}}));
  ASSERT_EQ(sheet->Styles().size(), 2u);
  // An empty slot stays in the list as a null entry. Dropping it would shift the later slots and
  // break the indexes that refer to them, so Emphasis keeps index 1.
  EXPECT_EQ(sheet->Styles()[0], nullptr);
  EXPECT_EQ(sheet->Styles()[1]->FStyleName, u"Emphasis");
  EXPECT_EQ(sheet->Styles()[1]->FStyleIndex, 1);
  const TBytes written = WrittenSheet(*sheet);
  // The written header is a two-byte size plus 386 bytes, so the first description's size word
  // sits at offset 388. Zero there stands for the empty slot.
  EXPECT_EQ(Get16(written, 2 + 386), 0);
}

TEST(DocStyleSheet, NamesAreUtf16OrSingleByteByTheirSecondByte) {
  struct TCase {
    bool Ascii;
    std::u16string Name;
  };
  // The UTF-16 name also carries a control character, which reading removes: "Heading", U+0001, "
  // A" becomes "Heading A".
  for (const TCase& c : {TCase{false, u"Heading\u0001 A"}, TCase{true, u"Plain"}}) {
    const auto sheet = ReadSheet(StyleSheetBytes({TStd{.Kind = 1, .Name = c.Name, .AsciiName = c.Ascii}}));
    EXPECT_EQ(sheet->Styles()[0]->FStyleName, c.Ascii ? u"Plain" : u"Heading A");
  }
}

TEST(DocStyleSheet, DescriptionFieldsAndGroupsRead) {
  const auto sheet = ReadSheet(StyleSheetBytes({TStd{.Kind = 0, .Name = u"Body", .Base = 3, .Next = 2, .Link = 5,
                                                     .Istd = 0, .Papx = Centered, .Chpx = Bold, .Hidden = true,
                                                     .QFormat = true}}));
  // The cast is unchecked and valid only because Kind 0 produces a paragraph description. Base 3,
  // next 2 and link 5 point past this one-slot sheet, and reading keeps them as they are;
  // resolving them is left to the import.
  const auto& style = static_cast<const TdxParagraphStyleDescription&>(*sheet->Styles()[0]);
  EXPECT_EQ(style.FStyleType, TdxStyleType::ParagraphStyle);
  EXPECT_EQ(style.FBaseStyleIndex, 3);
  EXPECT_EQ(style.FNextStyleIndex, 2);
  EXPECT_EQ(style.FLinkedStyleIndex, 5);
  EXPECT_TRUE(style.FHidden);
  EXPECT_TRUE(style.FQFormat);
  EXPECT_EQ(style.FParagraphUPX, Centered);
  EXPECT_EQ(style.FCharacterUPX, Bold);
}

TEST(DocStyleSheet, AParagraphGroupOfTwoBytesHasAnEmptyGrpprl) {
  // Without Papx the paragraph group holds just its two-byte style index. The character group
  // after it must still be found, which the Bold check proves.
  const auto sheet = ReadSheet(StyleSheetBytes({TStd{.Kind = 0, .Name = u"P", .Chpx = Bold}}));
  const auto& style = static_cast<const TdxParagraphStyleDescription&>(*sheet->Styles()[0]);
  EXPECT_TRUE(style.FParagraphUPX.empty());
  EXPECT_EQ(style.FCharacterUPX, Bold);
}

// As in a file of the corpus: the declared size ends inside the last description.
TEST(DocStyleSheet, ALastDescriptionPastTheDeclaredSizeIsReadFromTheStream) {
  const TBytes bytes = StyleSheetBytes({TStd{.Kind = 1, .Name = u"First"}, TStd{.Kind = 1, .Name = u"Last"}});
  TReaderOf stream(bytes);
  // The declared size is six bytes short while the stream still holds all the data, so the last
  // description has to be completed from the stream.
  const auto sheet = TdxDocStyleSheet::FromStream(stream.Reader, 0, static_cast<int32_t>(bytes.size()) - 6);
  ASSERT_EQ(sheet->Styles().size(), 2u);
  EXPECT_EQ(sheet->Styles()[1]->FStyleName, u"Last");
  // A description past the stream's end is still an invalid file.
  TBytes cut = bytes;
  // Here the bytes themselves are missing, so reading must throw. ADD_FAILURE is reached only if
  // it doesn't.
  cut.resize(cut.size() - 6);
  try {
    ReadSheet(cut);
    ADD_FAILURE();
  } catch (const EzaDiveDizuArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Invalid Doc file");
  }
}

TEST(DocStyleSheet, AStyleKindOutsideZeroToThreeIsAnInvalidFile) {
  for (const int kind : {4, 14, -1}) {
    TBytes bytes = StyleSheetBytes({TStd{.Kind = 1, .Name = u"X"}});
    const size_t stkOffset = 2 + 18 + 2 + 2;  // cbStshi, STSHI, cbStd, sti
    // The kind is stored plus one in the low four bits, so 4 becomes 5, 14 becomes 15 and -1
    // becomes 0. Valid stored values are 1 to 4. The offset 24 matches the 18-byte header of the
    // test sheet, not the longer one the writer produces.
    Put16(bytes, stkOffset, static_cast<uint16_t>((kind + 1) & 0x0F));
    try {
      ReadSheet(bytes);
      ADD_FAILURE() << kind;
    } catch (const EzaDiveDizuArgumentException& e) {
      EXPECT_EQ(e.Message(), u"Invalid Doc file");
    }
  }
}

TEST(DocStyleSheet, AWrittenSheetHasItsFixedHeaderAndLatentStyles) {
  auto sheet = TdxDocStyleSheet::CreateDefault();
  auto style = std::make_unique<TdxCharacterStyleDescription>();
  style->FStyleName = u"Strong";
  style->FCharacterUPX = Bold;
  sheet->Styles().push_back(std::move(style));
  const TBytes written = WrittenSheet(*sheet);
  // Layout of the written header: size word at 0, 18 fixed bytes from 2, a word at 20, the latent
  // entry size at 22, and entries of four bytes from 24.
  EXPECT_EQ(Get16(written, 0), 386);
  EXPECT_EQ(Get16(written, 2 + 18 + 2), 4);  // cbLSD
  const TBytes expectedFirst{0x08, 0, 0, 0, 0x98, 0, 0, 0, 0x9E, 0, 0, 0};
  EXPECT_EQ(TBytes(written.begin() + 24, written.begin() + 36), expectedFirst);
  // Entry 90 is the last of 91: 24 + 91 * 4 = 388, which is exactly 2 + 386, the end of the
  // header.
  EXPECT_EQ(Get32(written, 24 + 90 * 4), 0x636u);
  const size_t cbStd = 2 + 386;
  // The description repeats its own size six bytes in, and both copies must agree. The size word
  // doesn't count itself, hence the + 2 in the total below.
  EXPECT_EQ(Get16(written, cbStd + 2 + 6), Get16(written, cbStd));
  EXPECT_EQ(written.size(), cbStd + 2 + Get16(written, cbStd));
}

TEST(DocStyleSheet, SheetsRoundTrip) {
  const std::vector<std::vector<std::optional<TStd>>> cases{
      {TStd{.Kind = 0, .Name = u"Normal", .Papx = Centered, .Chpx = Bold}},
      {TStd{.Kind = 0, .Name = u"Normal"}, std::nullopt, TStd{.Kind = 1, .Name = u"Char", .Base = 0, .Link = 0}},
      {TStd{.Kind = 2, .Name = u"Grid", .Istd = 0, .Papx = Centered, .Chpx = Bold, .Tapx = {1, 2, 3}},
       TStd{.Kind = 3, .Name = u"Outline", .Istd = 1, .Papx = {0x0B, 0x46, 0x01, 0x00}, .QFormat = true}},
  };
  for (const auto& slots : cases) {
    const auto first = ReadSheet(StyleSheetBytes(slots));
    const TBytes written = WrittenSheet(*first);
    const auto second = ReadSheet(written);
    // Compares the second write with the first, not with the input, because the test sheet has a
    // shorter header than the writer's. After one pass the bytes must no longer change.
    EXPECT_EQ(WrittenSheet(*second), written);
    ASSERT_EQ(second->Styles().size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      // Empty slots must come back empty at the same position. The check also guards the
      // dereferences below.
      ASSERT_EQ(second->Styles()[i] == nullptr, !slots[i].has_value());
      if (!slots[i]) continue;
      EXPECT_EQ(second->Styles()[i]->FStyleName, slots[i]->Name);
      // Relies on the TdxStyleType values being equal to the kinds 0 to 3.
      EXPECT_EQ(static_cast<int>(second->Styles()[i]->FStyleType), slots[i]->Kind);
    }
  }
}

TEST(DocStyleSheet, AListStyleDescriptionNamesItsListInstance) {
  const auto style = TdxListStyleDescription::Create(4);
  // The list index is stored plus one, little-endian: 4 becomes 05 00. That leaves a stored 0 free
  // to mean no list.
  EXPECT_EQ(style->FParagraphUPX, (TBytes{0x0B, 0x46, 0x05, 0x00}));
}

TEST(DocStyleSheet, TheTopologicalComparerRelatesBaseAndDerived) {
  TdxParagraphStyleDescription base, derived, other;
  base.FStyleIndex = 0;
  derived.FStyleIndex = 1;
  derived.FBaseStyleIndex = 0;
  other.FStyleIndex = 2;
  EXPECT_EQ(TdxStyleDescriptionTopologicalComparer::Compare(&derived, &base), 1);
  EXPECT_EQ(TdxStyleDescriptionTopologicalComparer::Compare(&base, &derived), -1);
  // 0 means that neither style is the base of the other, not that they rank equally. Base and
  // derived both compare 0 with other yet differ from each other, so this is no strict weak
  // ordering and doesn't suit std::sort.
  EXPECT_EQ(TdxStyleDescriptionTopologicalComparer::Compare(&base, &other), 0);
  EXPECT_EQ(TdxStyleDescriptionTopologicalComparer::Compare(nullptr, &base), 0);
}

// ---- import ----

class DocStylesImport : public ::testing::Test {
protected:
  // Call once per test: the helper is given the sheet by dereference, so the sheet has to be
  // stored first and kept. Declaring Sheet before Helper also means the helper is destroyed first.
  // The empty second context value is the font name lookup, which only the defaults test supplies.
  void Import(const std::vector<std::optional<TStd>>& ASlots) {
    Sheet = ReadSheet(StyleSheetBytes(ASlots));
    Helper = std::make_unique<TdxDocStylesImportHelper>(Model, TdxDocImportContext{Factory, {}}, *Sheet);
    Helper->InitializeStyles();
  }
  TdxParagraphStyle* Paragraph(const std::u16string& AName) const {
    const int32_t index = Model.GetParagraphStyles()->GetStyleIndexByName(AName);
    return index < 0 ? nullptr : Model.GetParagraphStyles()->GetItem(index);
  }
  TdxCharacterStyle* Character(const std::u16string& AName) const {
    const int32_t index = Model.GetCharacterStyles()->GetStyleIndexByName(AName);
    return index < 0 ? nullptr : Model.GetCharacterStyles()->GetItem(index);
  }

  TdxDocumentModel Model;
  TdxDocCommandFactory Factory{Model};
  std::unique_ptr<TdxDocStyleSheet> Sheet;
  std::unique_ptr<TdxDocStylesImportHelper> Helper;
};

TEST_F(DocStylesImport, HeadingSlotsWithParagraphPropertiesGetOutlineLevels) {
  std::vector<std::optional<TStd>> slots{TStd{.Kind = 0, .Name = u"Normal"}};
  // The loop puts heading N in slot N, and the expected outline level is that same number. Body in
  // slot 10 has the same paragraph properties but lies past the headings, so it stays at level 0.
  for (int level = 1; level <= 9; ++level)
    slots.push_back(TStd{.Kind = 0, .Name = u"heading " + std::u16string(1, static_cast<char16_t>(u'0' + level)),
                         .Base = 0, .Istd = static_cast<uint16_t>(level), .Papx = Centered});
  slots.push_back(TStd{.Kind = 0, .Name = u"Body", .Base = 0, .Istd = 10, .Papx = Centered});
  Import(slots);
  for (int level = 1; level <= 9; ++level) {
    const TdxParagraphStyle* style = Paragraph(u"heading " + std::u16string(1, static_cast<char16_t>(u'0' + level)));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->ParagraphProperties().GetOutlineLevel(), level);
  }
  EXPECT_EQ(Paragraph(u"Body")->ParagraphProperties().GetOutlineLevel(), 0);
}

TEST_F(DocStylesImport, AnEmptyParagraphGroupStillAppliesTheCharacterGroup) {
  Import({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 0, .Name = u"Loud", .Base = 0, .Chpx = Bold}});
  // Loud has no paragraph properties at all, so an import that stopped at an empty paragraph group
  // would lose the bold.
  EXPECT_TRUE(Paragraph(u"Loud")->CharacterProperties().GetFontBold());
  EXPECT_EQ(Paragraph(u"Loud")->Parent(), Paragraph(u"Normal"));
}

TEST_F(DocStylesImport, TwoStylesOfOneKindAndNameBecomeOneWithTheLatersProperties) {
  // The second Mark reuses the style created by the first and adds its bold. The lowercase "mark"
  // comes last and has no properties, yet Mark must still be bold afterwards.
  Import({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 1, .Name = u"Mark"},
          TStd{.Kind = 1, .Name = u"Mark", .Chpx = Bold}, TStd{.Kind = 1, .Name = u"mark"}});
  int32_t marks = 0;
  for (int32_t i = 0; i < Model.GetCharacterStyles()->Count(); ++i)
    marks += Model.GetCharacterStyles()->GetItem(i)->StyleName() == u"Mark";
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(Character(u"Mark")->CharacterProperties().GetFontBold());
  EXPECT_NE(Character(u"mark"), nullptr);
}

TEST_F(DocStylesImport, StylesInABaseCycleAreNotRegistered) {
  // Self in slot 1 names itself as base, while Ping and Pong in slots 2 and 3 name each other.
  // None of them can have its base registered first, so they are left out without stopping Fine,
  // which comes after them.
  Import({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 0, .Name = u"Self", .Base = 1},
          TStd{.Kind = 0, .Name = u"Ping", .Base = 3}, TStd{.Kind = 0, .Name = u"Pong", .Base = 2},
          TStd{.Kind = 0, .Name = u"Fine", .Base = 0}});
  EXPECT_EQ(Paragraph(u"Self"), nullptr);
  EXPECT_EQ(Paragraph(u"Ping"), nullptr);
  EXPECT_EQ(Paragraph(u"Pong"), nullptr);
  EXPECT_NE(Paragraph(u"Fine"), nullptr);
}

TEST_F(DocStylesImport, BasesAreRegisteredBeforeDerivedStylesWhateverTheSlotOrder) {
  // Slot order is the reverse of what registration needs: Grandchild (1) is based on 2, Child (2)
  // on 3 and Parent (3) on 0. The topological order is therefore Normal, Parent, Child,
  // Grandchild.
  Import({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 0, .Name = u"Grandchild", .Base = 2},
          TStd{.Kind = 0, .Name = u"Child", .Base = 3}, TStd{.Kind = 0, .Name = u"Parent", .Base = 0, .Chpx = Bold}});
  ASSERT_NE(Paragraph(u"Grandchild"), nullptr);
  EXPECT_EQ(Paragraph(u"Grandchild")->Parent(), Paragraph(u"Child"));
  EXPECT_EQ(Paragraph(u"Child")->Parent(), Paragraph(u"Parent"));
  // The bold is set only on Parent, so it must reach Grandchild through two levels of inheritance.
  EXPECT_TRUE(Paragraph(u"Grandchild")->GetMergedCharacterProperties()->Info().GetFontBold());
  const auto order = Sheet->GetTopologicalOrder();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[1]->FStyleName, u"Parent");
  EXPECT_EQ(order[3]->FStyleName, u"Grandchild");
}

TEST_F(DocStylesImport, ABaseNamingAnEmptySlotLeavesTheParentUnset) {
  // Unlike styles in a cycle, these are still registered. Base 1 is an empty slot and base 40 is
  // past the end of the sheet; both simply leave the style without a parent.
  Import({TStd{.Kind = 0, .Name = u"Normal"}, std::nullopt, TStd{.Kind = 0, .Name = u"Orphan", .Base = 1},
          TStd{.Kind = 0, .Name = u"Lost", .Base = 40}});
  ASSERT_NE(Paragraph(u"Orphan"), nullptr);
  EXPECT_EQ(Paragraph(u"Orphan")->Parent(), nullptr);
  EXPECT_EQ(Paragraph(u"Lost")->Parent(), nullptr);
}

TEST_F(DocStylesImport, NextStylesLinksAndIndexLookups) {
  Import({TStd{.Kind = 0, .Name = u"Normal", .Next = 0},
          TStd{.Kind = 0, .Name = u"Title", .Base = 0, .Next = 0, .Link = 2},
          TStd{.Kind = 1, .Name = u"Title Char", .Link = 1}, TStd{.Kind = 0, .Name = u"Stray", .Base = 0, .Next = 77}});
  EXPECT_EQ(Paragraph(u"Title")->NextParagraphStyle(), Paragraph(u"Normal"));
  // Next 77 is outside the sheet and resolves to no style.
  EXPECT_EQ(Paragraph(u"Stray")->NextParagraphStyle(), nullptr);
  EXPECT_EQ(Paragraph(u"Title")->GetLinkedStyle(), Character(u"Title Char"));
  EXPECT_EQ(Helper->DefaultStyleName(), u"Normal");
  EXPECT_EQ(Helper->GetStyleIndex(1, TdxStyleType::ParagraphStyle),
            Model.GetParagraphStyles()->GetStyleIndexByName(u"Title"));
  // Lookups that fail return index 0. That covers slot 99, which doesn't exist, and slot 2, which
  // exists but holds a character style. Numbering styles use -1 instead, so callers must test for
  // it.
  EXPECT_EQ(Helper->GetStyleIndex(99, TdxStyleType::ParagraphStyle), 0);
  EXPECT_EQ(Helper->GetStyleIndex(2, TdxStyleType::ParagraphStyle), 0);
  EXPECT_EQ(Helper->GetNumberingStyleIndex(99), -1);
}

TEST_F(DocStylesImport, TheDefaultStyleGetsTenPointsUnlessItSetsASize) {
  Import({TStd{.Kind = 0, .Name = u"Normal"}});
  // Sizes are in half points, so 20 is ten points. In the second sheet the operand 0x30 is 48, or
  // 24 points, and must not be replaced by the default.
  EXPECT_EQ(Paragraph(u"Normal")->CharacterProperties().GetDoubleFontSize(), 20);
  // A separate model and factory keep the Normal style of the first import from affecting the
  // second case.
  TdxDocumentModel other;
  TdxDocCommandFactory factory{other};
  const auto sheet = ReadSheet(StyleSheetBytes({TStd{.Kind = 0, .Name = u"Normal", .Chpx = {0x43, 0x4A, 0x30, 0x00}}}));
  TdxDocStylesImportHelper helper(other, TdxDocImportContext{factory, {}}, *sheet);
  helper.InitializeStyles();
  EXPECT_EQ(other.GetParagraphStyles()->GetItem(0)->CharacterProperties().GetDoubleFontSize(), 48);
}

TEST_F(DocStylesImport, RunFormattingMergesOverItsCharacterStyleAndDefaultsTakeTheFontTable) {
  // The 3 is the default font's index in the font table. The lookup below turns it into "Font3",
  // the name expected in the model's default character properties.
  Sheet = ReadSheet(StyleSheetBytes({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 1, .Name = u"Strong", .Chpx = Bold}}, 3));
  Helper = std::make_unique<TdxDocStylesImportHelper>(
      Model, TdxDocImportContext{Factory, [](int32_t AIndex) { return u"Font" + std::u16string(1, u'0' + AIndex); }}, *Sheet);
  Helper->SetDocunentDefaults();
  Helper->InitializeStyles();
  EXPECT_EQ(Model.GetDefaultCharacterProperties()->GetFontName(), u"Font3");
  TdxDocCharacterFormattingInfo run = TdxDocCharacterFormattingInfo::CreateDefault();
  // Index 1 is the sheet slot of Strong. Keep takes the value from that style, so bold comes from
  // Strong, while the explicit True for italic comes from the run itself.
  run.FStyleIndex = 1;
  run.FFontBold = TdxDocToggle::Keep;
  run.FFontItalic = TdxDocToggle::True;
  const auto merged = Helper->GetCharacterFormattingInfo(run);
  EXPECT_TRUE(merged->GetFontBold());
  EXPECT_TRUE(merged->GetFontItalic());
}

TEST_F(DocStylesImport, TableAndNumberingListStyles) {
  // The lists must exist before Import, because numbering styles refer to them by index. Numbers
  // stores 1 and so uses list 0; Dangling stores 9, meaning list 8, which doesn't exist, so its
  // slot has no numbering style and gives -1.
  Model.AddAbstractNumberingListUsingHistory(std::make_unique<TdxAbstractNumberingList>(&Model));
  Model.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&Model, 0));
  Import({TStd{.Kind = 0, .Name = u"Normal"}, TStd{.Kind = 2, .Name = u"Grid", .Chpx = Bold},
          TStd{.Kind = 3, .Name = u"Numbers", .Istd = 2, .Papx = {0x0B, 0x46, 0x01, 0x00}},
          TStd{.Kind = 3, .Name = u"Dangling", .Istd = 3, .Papx = {0x0B, 0x46, 0x09, 0x00}}});
  const int32_t grid = Model.GetTableStyles()->GetStyleIndexByName(u"Grid");
  ASSERT_GE(grid, 0);
  EXPECT_TRUE(Model.GetTableStyles()->GetItem(grid)->CharacterProperties().GetFontBold());
  const int32_t numbers = Helper->GetNumberingStyleIndex(2);
  ASSERT_GE(numbers, 0);
  EXPECT_EQ(Model.GetNumberingListStyles().GetItem(numbers)->NumberingListIndex(), 0);
  EXPECT_EQ(Helper->GetNumberingStyleIndex(3), -1);
}

TEST_F(DocStylesImport, ParagraphStylesTakeTheirListFromTheListFormatIndex) {
  Model.AddAbstractNumberingListUsingHistory(std::make_unique<TdxAbstractNumberingList>(&Model));
  Model.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&Model, 0));
  const int32_t listIndex = Model.GetNumberingLists().Count() - 1;
  // Stored list references are one-based: with listIndex 0 the stored byte is 1.
  const uint8_t ilfo = static_cast<uint8_t>(listIndex + 1);
  Import({TStd{.Kind = 0, .Name = u"Normal"},
          TStd{.Kind = 0, .Name = u"Listed", .Base = 0, .Papx = {0x0B, 0x46, ilfo, 0x00, 0x0A, 0x26, 0x03}},
          TStd{.Kind = 0, .Name = u"Unlisted", .Base = 0, .Papx = {0x0B, 0x46, 0x00, 0x00}},
          TStd{.Kind = 0, .Name = u"Deep", .Base = 0, .Papx = {0x0B, 0x46, ilfo, 0x00, 0x0A, 0x26, 0x0C}},
          TStd{.Kind = 0, .Name = u"Unknown", .Base = 0, .Papx = {0x0B, 0x46, 0x50, 0x00}}});
  EXPECT_EQ(Paragraph(u"Listed")->GetOwnNumberingListIndex(), listIndex);
  EXPECT_EQ(Paragraph(u"Listed")->GetOwnListLevelIndex(), 3);
  // Deep asks for level 12, which is out of range and falls back to 0, whereas level 3 of Listed
  // is kept.
  EXPECT_EQ(Paragraph(u"Deep")->GetOwnListLevelIndex(), 0);
  // A stored 0 is an explicit "no list" and becomes -2. Unknown stores 0x50, meaning list 79,
  // which doesn't exist, so it is treated as unset and must match a newly created style.
  EXPECT_EQ(Paragraph(u"Unlisted")->GetOwnNumberingListIndex(), -2);
  EXPECT_EQ(Paragraph(u"Unknown")->GetOwnNumberingListIndex(), TdxParagraphStyle(&Model).GetOwnNumberingListIndex());
  EXPECT_FALSE(Helper->IsContainsParagraphFrame());
}

// In the bytes below, 0x05 counts the five bytes after it: 0 deleted, 1 added, 0x96 0x25 for
// 0x2596 = 9622, and 0x0A. That last byte holds the alignment in its low three bits (2, right) and
// the leader in the next three (1, dots).
TEST_F(DocStylesImport, AParagraphStyleLaysItsParagraphsOutWithItsTabStops) {
  // sprmPChgTabsPapx: nothing deleted, one tab added at 9622 twips, right aligned with a dot leader.
  Import({TStd{.Kind = 0, .Name = u"Normal"},
          TStd{.Kind = 0, .Name = u"toc 1", .Base = 0, .Papx = {0x0D, 0xC6, 0x05, 0x00, 0x01, 0x96, 0x25, 0x0A}}});
  const std::unique_ptr<TdxTabFormattingInfo> tabs = Paragraph(u"toc 1")->GetTabs();
  ASSERT_EQ(tabs->GetCount(), 1);
  // The reference points into the object owned by tabs, so tabs must stay alive while tab is used.
  const TdxTabInfo& tab = tabs->Items()[0];
  EXPECT_EQ(tab.Position(), Model.UnitConverter().TwipsToModelUnits(9622));
  EXPECT_EQ(tab.Alignment(), TzaDiveDizuTabAlignmentType::Right);
  EXPECT_EQ(tab.Leader(), TzaDiveDizuTabLeaderType::Dots);
}

}  // namespace
