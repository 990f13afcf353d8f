/*
 * Fills a document model with numbering definitions and the instances that use them, runs the
 * style and list exporters over it, and checks the records that come out. The model is filled
 * first, because the exporters turn it into records when the fixture's export step runs, styles
 * before lists. Some tests stop at those in-memory records; others write them to bytes and read
 * them back, in one case through the import helper into a second model. Definitions come out
 * sorted by identifier while instances keep the model's order, so an index into one result cannot
 * be used for the other.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "DocTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class DocListsExport : public ::testing::Test {
protected:
  // The reference is taken before the pointer is moved and stays valid, since moving a unique_ptr
  // hands over the object without relocating it. Tests go on changing the list through it until
  // they export.
  TdxAbstractNumberingList& AddAbstractList(int32_t AId) {
    auto list = std::make_unique<TdxAbstractNumberingList>(&Model);
    list->SetId(AId);
    TdxAbstractNumberingList& added = *list;
    Model.AddAbstractNumberingListUsingHistory(std::move(list));
    return added;
  }
  // AAbstractIndex is the position of the definition in the model, in order of adding, not its
  // identifier: after AddAbstractList(7) as the first call, AddList(0) makes an instance of list
  // 7.
  TdxNumberingList& AddList(int32_t AAbstractIndex) {
    auto list = std::make_unique<TdxNumberingList>(&Model, AAbstractIndex);
    TdxNumberingList& added = *list;
    Model.AddNumberingListUsingHistory(std::move(list));
    return added;
  }
  // The downcast is unchecked and holds for the levels of a definition; the override levels of a
  // TdxNumberingList are reached through GetLevels() directly.
  static TdxListLevel& Level(TdxAbstractNumberingList& AList, int32_t AIndex) {
    return static_cast<TdxListLevel&>(AList.GetLevels().GetItem(AIndex));
  }
  // The style sheet has to exist first: the list exporter takes it as an argument and puts style
  // slots into its list style records.
  void Export() {
    Styles.CreateStyleSheet();
    Lists.CreateLists(Styles);
  }

  // Declared before the exporters, which are initialised from it and must be destroyed before it.
  // They are constructed while the model is still empty.
  TdxDocumentModel Model;
  TdxDocStylesExporter Styles{Model};
  TdxDocListsExporter Lists{Model};
};

TEST_F(DocListsExport, AStartOverrideAloneIsOneOverrideLevel) {
  AddAbstractList(7);
  TdxNumberingList& list = AddList(0);
  list.GetLevels().GetItem(2).SetOverrideStart(true);
  list.GetLevels().GetItem(2).SetNewStart(5);
  // A second instance of the same definition without overrides, to show that the count belongs to
  // the instance and not to the definition.
  AddList(0);
  Export();
  const TdxDocListOverrideFormatInformation& info = Lists.ListOverrideInfo();
  ASSERT_EQ(info.FListFormatOverride.size(), 2u);
  EXPECT_EQ(info.FListFormatOverride[0]->FListIdentifier, 7);
  EXPECT_EQ(info.FListFormatOverride[0]->FLevelsCount, 1);
  EXPECT_EQ(info.FListFormatOverride[1]->FLevelsCount, 0);
  const auto& levels = info.FListFormatOverrideData[0]->FLevelFormatOverrideData;
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]->FOverriddenLevel, 2);
  EXPECT_EQ(levels[0]->FStartAt, 5);
  EXPECT_TRUE(levels[0]->FOverrideStart);
  EXPECT_FALSE(levels[0]->FOverrideFormatting);
  // With the start alone overridden there is no formatting record; the new start travels in
  // FStartAt.
  EXPECT_EQ(levels[0]->FOverrideLevelFormatting, nullptr);
  // Exporting leaves the position at -1; the round trip test below sets one by hand before it
  // writes.
  EXPECT_EQ(info.FListFormatOverrideData[0]->FCharacterPosition, -1);
}

TEST_F(DocListsExport, DefinitionsFollowTheirIdentifiersWithTemplateCodesOfTheirOwn) {
  AddAbstractList(30);
  AddAbstractList(10);
  AddAbstractList(20);
  Export();
  const auto& data = Lists.ListInfo().FListData;
  ASSERT_EQ(data.size(), 3u);
  std::vector<int32_t> identifiers, codes;
  for (const auto& list : data) {
    identifiers.push_back(list->FListFormatting.FListIdentifier);
    codes.push_back(list->FListFormatting.FTemplateCode);
    EXPECT_FALSE(list->FListFormatting.FSimpleList);
    EXPECT_EQ(list->FLevelsFormatting.size(), 9u);
    EXPECT_EQ(list->FListFormatting.FLevelStyleIdentifiers[0], 0x0FFF);
  }
  EXPECT_EQ(identifiers, (std::vector<int32_t>{10, 20, 30}));
  // std::unique drops only neighbouring duplicates, so the codes are sorted first; getting end()
  // back then means that no two are equal.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::unique(codes.begin(), codes.end()), codes.end());
}

// An instance names its definition by identifier: lists read without one (-1) or sharing
// one are written under the smallest positive numbers no list has.
TEST_F(DocListsExport, EachDefinitionIsWrittenUnderAnIdentifierOfItsOwn) {
  // 7 and 2 are kept by the first list that has them. The free numbers are then 1, 3 and 4, given
  // in model order: the first -1 gets 1, the second -1 gets 3 and the repeated 7 gets 4. The 2 is
  // skipped although its list is added last, so the identifiers in use must be known before the
  // first new one is given.
  const struct {
    int32_t Own;
    int32_t Written;
  } cases[] = {{-1, 1}, {7, 7}, {-1, 3}, {7, 4}, {2, 2}};
  for (const auto& c : cases) AddList(Model.GetAbstractNumberingLists().IndexOf(&AddAbstractList(c.Own)));
  Export();
  const auto& definitions = Lists.ListInfo().FListData;
  ASSERT_EQ(definitions.size(), std::size(cases));
  std::vector<int32_t> written;
  for (const auto& definition : definitions) written.push_back(definition->FListFormatting.FListIdentifier);
  EXPECT_EQ(written, (std::vector<int32_t>{1, 2, 3, 4, 7}));
  const auto& instances = Lists.ListOverrideInfo().FListFormatOverride;
  ASSERT_EQ(instances.size(), std::size(cases));
  // Instances stay in the order they were added, so instance i belongs to case i, whereas the
  // definitions above are sorted.
  for (size_t i = 0; i < instances.size(); ++i) EXPECT_EQ(instances[i]->FListIdentifier, cases[i].Written) << i;
}

TEST_F(DocListsExport, RestartsOfLevels) {
  TdxAbstractNumberingList& list = AddAbstractList(1);
  Level(list, 1).GetListLevelProperties().SetSuppressRestart(true);
  Level(list, 4).GetListLevelProperties().SetRelativeRestartLevel(2);
  Export();
  const auto& levels = Lists.ListInfo().FListData[0]->FLevelsFormatting;
  // Level 0 is untouched. A suppressed restart and a relative restart both set the flag, so it is
  // the flag that tells level 1 from level 0, whose restart level is 0 too.
  const struct {
    int32_t Level;
    uint8_t Relative;
    bool AfterLimit;
  } cases[] = {{0, 0, false}, {1, 0, true}, {4, 2, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(levels[static_cast<size_t>(c.Level)]->FListLevelProperties.FRelativeRestartLevel, c.Relative) << c.Level;
    EXPECT_EQ(levels[static_cast<size_t>(c.Level)]->FListLevelProperties.FRestartAfterLevelLimit, c.AfterLimit) << c.Level;
  }
}

TEST_F(DocListsExport, ListsWrittenAndImportedComeBackEqual) {
  TdxAbstractNumberingList& abstract = AddAbstractList(42);
  TdxListLevel& first = Level(abstract, 0);
  first.GetListLevelProperties().SetStart(3);
  first.GetListLevelProperties().SetFormat(TzaDiveDizuNumberingFormat::UpperRoman);
  first.GetListLevelProperties().SetDisplayFormatString(u"%0:s)");
  first.GetListLevelProperties().SetSeparator(u' ');
  first.GetListLevelProperties().SetAlignment(TdxListNumberAlignment::Center);
  first.GetCharacterProperties().SetFontBold(true);
  first.GetParagraphProperties().SetLeftIndent(720);
  TdxNumberingList& list = AddList(0);
  list.GetLevels().GetItem(1).SetOverrideStart(true);
  list.GetLevels().GetItem(1).SetNewStart(9);
  Export();

  const TBytes definitions = Written([&](const TdxBinaryWriter& W) { Lists.WriteListFormatInformation(W); });
  // The pipeline gives each instance the position of its first paragraph.
  for (auto& data : Lists.ListOverrideInfo().FListFormatOverrideData) data->FCharacterPosition = 0;
  const TBytes overrides = Written([&](const TdxBinaryWriter& W) { Lists.WriteListOverrideFormatInformation(W); });
  TReaderOf definitionsStream(definitions), overridesStream(overrides);
  const auto readDefinitions = TdxDocListFormatInformation::FromStream(definitionsStream.Reader, 0,
                                                                      static_cast<int32_t>(definitions.size()));
  const auto readOverrides = TdxDocListOverrideFormatInformation::FromStream(overridesStream.Reader, 0,
                                                                            static_cast<int32_t>(overrides.size()));
  // The list style records are handed over as they are, without passing through bytes.
  TdxDocumentFileRecords records;
  records.FListStyles = Lists.ListStyles();

  TdxDocumentModel target;
  TdxDocCommandFactory factory(target);
  // No font table is written here, so the exporter that made the records also resolves their font
  // indexes to names.
  const TdxDocImportContext context{factory, [&](int32_t I) { return Styles.GetFontNameByIndex(I); }};
  TdxDocListsImportHelper helper(target, context, *readDefinitions, *readOverrides, records);
  // Definitions are created before the instances that refer to them.
  helper.InitializeAbstractLists();
  helper.InitializeLists();

  ASSERT_EQ(target.GetAbstractNumberingLists().Count(), 1);
  TdxAbstractNumberingList& read = *target.GetAbstractNumberingLists().GetItem(0);
  EXPECT_EQ(read.GetId(), 42);
  // Level 0 was changed and the others were not, so the loop also checks that default values
  // survive the trip.
  for (int32_t i = 0; i < TdxAbstractNumberingList::LevelCount; ++i) {
    const TdxListLevel& expected = Level(abstract, i);
    const TdxListLevel& actual = Level(read, i);
    const TdxListLevelProperties& e = expected.GetListLevelProperties();
    const TdxListLevelProperties& a = actual.GetListLevelProperties();
    EXPECT_EQ(a.GetStart(), e.GetStart()) << i;
    EXPECT_EQ(a.GetFormat(), e.GetFormat()) << i;
    EXPECT_EQ(a.GetDisplayFormatString(), e.GetDisplayFormatString()) << i;
    EXPECT_EQ(a.GetSeparator(), e.GetSeparator()) << i;
    EXPECT_EQ(a.GetAlignment(), e.GetAlignment()) << i;
    EXPECT_EQ(actual.GetCharacterProperties().GetFontBold(), expected.GetCharacterProperties().GetFontBold()) << i;
    EXPECT_EQ(actual.GetParagraphProperties().GetLeftIndent(), expected.GetParagraphProperties().GetLeftIndent()) << i;
  }
  ASSERT_EQ(target.GetNumberingLists().Count(), 1);
  const TdxNumberingList& readList = *target.GetNumberingLists().GetItem(0);
  EXPECT_TRUE(readList.GetLevels().GetItem(1).GetOverrideStart());
  EXPECT_EQ(readList.GetLevels().GetItem(1).GetNewStart(), 9);
  EXPECT_FALSE(readList.GetLevels().GetItem(0).GetOverrideStart());
}

TEST_F(DocListsExport, ListStylesGetTheirSlotAndRecords) {
  AddAbstractList(5);
  TdxAbstractNumberingList& linked = AddAbstractList(3);
  TdxAbstractNumberingList& referring = AddAbstractList(9);
  TdxAbstractNumberingList& unnumbered = AddAbstractList(11);
  // Model index 1 is the definition with identifier 3; this instance gets index 0, the one the
  // style names below.
  AddList(1);
  TdxNumberingListStyleCollection& styles = Model.GetNumberingListStyles();
  auto style = std::make_unique<TdxNumberingListStyle>(&Model, u"Outline List");
  style->SetNumberingListIndex(0);
  const int32_t styleIndex = styles.AddNewStyle(std::move(style));
  // A style without a list gets no slot, so a list referring to it gets no record.
  unnumbered.SetNumberingStyleReferenceIndex(
      styles.AddNewStyle(std::make_unique<TdxNumberingListStyle>(&Model, u"Without List")));
  linked.SetStyleLinkIndex(styleIndex);
  referring.SetNumberingStyleReferenceIndex(styleIndex);
  Export();

  const int32_t istd = Styles.GetStyleIndexByName(u"Outline List");
  ASSERT_GE(istd, 15);
  EXPECT_EQ(Styles.GetNumberingStyleIndex(styleIndex), istd);
  EXPECT_EQ(Styles.GetStyleIndexByName(u"Without List"), -1);
  const auto& description = static_cast<const TdxListStyleDescription&>(*Styles.StyleSheet().Styles()[static_cast<size_t>(istd)]);
  // The modifier code 0x460B, low byte first, then the two-byte operand 1: the instance at index 0
  // is written counting from one.
  EXPECT_EQ(description.FParagraphUPX, (TBytes{0x0B, 0x46, 1, 0}));
  // File order by identifier: 3 (linked), 5, 9 (referring), 11.
  EXPECT_EQ(Lists.ListStyles(), (std::vector<TdxListStylesRecordItem>{{0, istd, true}, {2, istd, false}}));
  EXPECT_EQ(Lists.ListInfo().FListData[0]->FListFormatting.FTemplateCode, TdxAbstractNumberingList::GetTemplateCode());
}

TEST(DocModifierGroups, OnlyWholeModifiersFitALimit) {
  // 0x2403 (1-byte operand), 0xC60D (size byte 2 + operand), 0x840F (2-byte operand).
  const TBytes grpprl{0x03, 0x24, 1, 0x0D, 0xC6, 2, 0, 0, 0x0F, 0x84, 0xD0, 0x02};
  // The modifiers end at bytes 3, 8 and 12. A limit of 7 cuts the second one and falls back to 3,
  // a limit of 2 fits nothing, and a limit past the end gives the whole length.
  const struct {
    size_t Limit;
    size_t Size;
  } cases[] = {{0, 0}, {2, 0}, {3, 3}, {7, 3}, {8, 8}, {11, 8}, {12, 12}, {100, 12}};
  for (const auto& c : cases) EXPECT_EQ(TdxDocCommandHelper::FittingModifiersSize(grpprl, c.Limit), c.Size) << c.Limit;
}

// Each group of a level has a one-byte length: a longer group keeps the whole
// modifiers from its start that fit, and the ones at its end are left out.
TEST_F(DocListsExport, ALevelGroupOverOneByteKeepsTheModifiersThatFit) {
  TdxAbstractNumberingList& abstract = AddAbstractList(1);
  TdxListLevel& level = Level(abstract, 0);
  TdxTabFormattingInfo tabs;
  // The 64 tab stops, from 100 to 6400, together with the indents, spacing and borders below, push
  // the paragraph group past 255 bytes.
  for (int32_t i = 1; i <= 64; ++i) tabs.Add(TdxTabInfo(i * 100));
  level.GetTabs().SetTabs(tabs);
  TdxParagraphProperties& paragraph = level.GetParagraphProperties();
  paragraph.SetLeftIndent(720);
  paragraph.SetRightIndent(360);
  paragraph.SetFirstLineIndent(180);
  paragraph.SetSpacingBefore(120);
  paragraph.SetSpacingAfter(240);
  TdxBorderInfo border;
  border.SetStyle(TdxBorderLineStyle::Single);
  border.SetWidth(10);
  paragraph.SetTopBorder(border);
  paragraph.SetBottomBorder(border);
  paragraph.SetLeftBorder(border);
  paragraph.SetRightBorder(border);
  Export();
  const TBytes full = Styles.GetParagraphGroupPropertyModifiers(level);
  // Without this the checks below could pass on a group that was never shortened.
  ASSERT_GT(full.size(), 255u);

  const TdxDocListLevel& written = *Lists.ListInfo().FListData[0]->FLevelsFormatting[0];
  const TBytes& kept = written.FParagraphUPX;
  ASSERT_LE(kept.size(), 255u);
  // The kept part is an unchanged prefix of the full group, ends at a modifier boundary, and is as
  // long as the limit allows.
  EXPECT_EQ(TBytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(kept.size())), kept);
  EXPECT_EQ(TdxDocCommandHelper::FittingModifiersSize(kept, kept.size()), kept.size());
  EXPECT_EQ(TdxDocCommandHelper::FittingModifiersSize(full, 255), kept.size());

  // The level reads back with the group it was written with, not a wrapped length.
  TdxDocListLevel copy = written;
  const TBytes bytes = Written([&](const TdxBinaryWriter& W) { copy.Write(W); });
  TReaderOf stream(bytes);
  const auto read = TdxDocListLevel::FromStream(stream.Reader);
  EXPECT_EQ(read->FParagraphUPX, kept);
  // The character group is compared as well, since a wrong length for one group would shift where
  // the data after it is read.
  EXPECT_EQ(read->FCharacterUPX, written.FCharacterUPX);
}

}  // namespace
}  // namespace velmo::test
