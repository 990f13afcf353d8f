/*
 * Builds the list tables of a DOC file byte by byte, reads them with the list classes and checks
 * the structures, the bytes written back and the model lists made from them. The small structs
 * describe levels, lists and overrides, the byte functions lay them out in file order, and Read
 * runs the result through a class's FromStream. The first tests stay with the structures,
 * including counts that exceed their data. The DocListsImport tests go on to the model: abstract
 * lists are created first, then the lists that refer to them, and style links come last because
 * they need imported styles.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"

#include "DocStyleSheetTestSupport.h"
#include "DocTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;

// A character modifier: the opcode 0x0835, low byte first, and the operand 1. The import tests see
// it as bold text on the level.
const TBytes Bold{0x35, 0x08, 0x01};

// The fields of one level as the file stores them. The defaults describe a plain level that starts
// at 1 with no text, so a test names only what it cares about.
struct TLvl {
  int32_t Start = 1;
  uint8_t Nfc = 0;
  uint8_t Flags = 0;
  // Nine bytes, each the one-based position in Text of a level number, with 0 for an unused slot.
  // For the text of a zero character and a dot, the first byte is 1.
  TBytes Placeholders = TBytes(9, 0);
  uint8_t Follow = 0;
  TBytes Papx{};
  TBytes Chpx{};
  std::u16string Text{};
};

// Lays out a fixed part of 28 bytes, then the two modifier blocks, then the number text with its
// length.
TBytes LvlBytes(const TLvl& ALvl) {
  TByteBuilder b;
  b.U32(static_cast<uint32_t>(ALvl.Start)).U8({ALvl.Nfc, ALvl.Flags}).Bytes(ALvl.Placeholders).U8({ALvl.Follow});
  // The size of Chpx comes before that of Papx, yet the blocks themselves follow in the opposite
  // order. Each size has a single byte, so a block may hold at most 255 bytes.
  b.U32(0).U32(0).U8({static_cast<uint8_t>(ALvl.Chpx.size()), static_cast<uint8_t>(ALvl.Papx.size()), 0, 0});
  // The length counts 16-bit characters, not bytes: "ab" gives 2 and then four bytes.
  b.Bytes(ALvl.Papx).Bytes(ALvl.Chpx).U16(static_cast<uint16_t>(ALvl.Text.size())).Chars(ALvl.Text);
  return b.Take();
}

// One list definition takes 28 bytes: 4 for the identifier, 4 and 18 of zeros, and 2 for the
// flags. Tests that work out region sizes rely on this.
TBytes LstfBytes(int32_t ALsid, bool ASimple) {
  return TByteBuilder().U32(static_cast<uint32_t>(ALsid)).U32(0).Zeros(18).U8({ASimple ? uint8_t{1} : uint8_t{0}, 0}).Take();
}

// A list-definition table of lists, each (lsid, simple, levels).
struct TList {
  int32_t Lsid;
  bool Simple;
  // Must hold one level when Simple is set and nine otherwise. The file stores no level count, so
  // the reader takes it from the flag, and a wrong number here would shift whatever follows.
  std::vector<TLvl> Levels;
};

TBytes ListsBytes(const std::vector<TList>& ALists) {
  TByteBuilder b;
  b.U16(static_cast<uint16_t>(ALists.size()));
  for (const TList& list : ALists) b.Bytes(LstfBytes(list.Lsid, list.Simple));
  // The levels come after the last definition, not each behind its own, so a second loop is
  // needed.
  for (const TList& list : ALists)
    for (const TLvl& level : list.Levels) b.Bytes(LvlBytes(level));
  return b.Take();
}

std::vector<TLvl> NineLevels(const TLvl& ALevel = {}) { return std::vector<TLvl>(9, ALevel); }

struct TOverrideLevel {
  int32_t StartAt;
  uint32_t Flags;  // level | 0x10 start | 0x20 formatting
  // Filled just where Flags has 0x20. The bytes of the level are written by its presence alone, so
  // the two must agree or the reader loses its place.
  std::optional<TLvl> Level = std::nullopt;
};
struct TLfo {
  int32_t Lsid;
  // Written ahead of the override's levels. The value -1 matters to the writing test, which
  // expects such levels to be left out on request.
  int32_t Cp = 0;
  std::vector<TOverrideLevel> Levels{};
};

// Writes the count, then a 16-byte record per override with its list identifier and level count,
// and only then the data of the overrides in the same order.
TBytes OverridesBytes(const std::vector<TLfo>& ALfos) {
  TByteBuilder b;
  b.U32(static_cast<uint32_t>(ALfos.size()));
  for (const TLfo& lfo : ALfos) b.U32(static_cast<uint32_t>(lfo.Lsid)).Zeros(8).U8({static_cast<uint8_t>(lfo.Levels.size()), 0, 0, 0});
  for (const TLfo& lfo : ALfos) {
    b.U32(static_cast<uint32_t>(lfo.Cp));
    for (const TOverrideLevel& level : lfo.Levels) {
      b.U32(static_cast<uint32_t>(level.StartAt)).U32(level.Flags);
      if (level.Level) b.Bytes(LvlBytes(*level.Level));
    }
  }
  return b.Take();
}

template <class T>
std::unique_ptr<T> Read(const TBytes& ABytes) {
  // The whole of ABytes is offered as the region, from offset 0. A test that needs a smaller
  // region than its data calls FromStream itself.
  TReaderOf stream(ABytes);
  return T::FromStream(stream.Reader, 0, static_cast<int32_t>(ABytes.size()));
}

// Passes only for the one exception type with this message. A different exception leaves the
// function and fails the test.
void ExpectInvalid(const std::function<void()>& AAction) {
  try {
    AAction();
    ADD_FAILURE() << "no failure";
  } catch (const EzaDiveDizuArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Invalid Doc file");
  }
}

// ---- structures ----

TEST(DocLists, ASimpleListHasOneLevelInTheFile) {
  const auto lists = Read<TdxDocListFormatInformation>(ListsBytes({{7, true, {TLvl{}}}, {8, false, NineLevels()}}));
  ASSERT_EQ(lists->FListData.size(), 2u);
  EXPECT_EQ(lists->FListData[0]->FLevelsFormatting.size(), 1u);
  EXPECT_EQ(lists->FListData[1]->FLevelsFormatting.size(), 9u);
  EXPECT_EQ(lists->FListData[1]->FListFormatting.FListIdentifier, 8);
}

TEST(DocLists, DisplayFormatStringsConvertBothWays) {
  TdxDocListLevel level;
  level.SetDisplayFormatString(u"%0:s.");
  // The level number becomes the character with code 0, and the first index says that it stands at
  // position 1. The expected string gives its length, because a constructor without one would stop
  // at that zero character.
  EXPECT_EQ(level.FDisplayTextPlaceHolder, std::u16string(u"\u0000.", 2));
  EXPECT_EQ(level.FListLevelProperties.FPlaceholderIndices, (std::array<uint8_t, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  const TBytes written = Written([&](const TdxBinaryWriter& W) { level.Write(W); });
  TReaderOf stream(written);
  const auto read = TdxDocListLevel::FromStream(stream.Reader);
  // Reading puts a space in front of the text. The one-based index 1 then equals the zero-based
  // position of the number, so the format string still comes out as it went in.
  EXPECT_EQ(read->FDisplayTextPlaceHolder, std::u16string(u" \u0000.", 3));
  EXPECT_EQ(read->GetDisplayFormatString(), u"%0:s.");

  struct TCase {
    std::u16string Format;
  };
  // Two level numbers in one text, a doubled percent sign, a bullet with no number, and an empty
  // format.
  for (const TCase& c : {TCase{u"%0:s.%1:s)"}, TCase{u"100%% %2:s"}, TCase{u"\u00B7"}, TCase{u""}}) {
    TdxDocListLevel source;
    source.SetDisplayFormatString(c.Format);
    TdxDocListLevel back;
    // Adds by hand the space that reading would put there, since this part goes through no stream.
    back.FDisplayTextPlaceHolder = u" " + source.FDisplayTextPlaceHolder;
    back.FListLevelProperties.FPlaceholderIndices = source.FListLevelProperties.FPlaceholderIndices;
    EXPECT_EQ(back.GetDisplayFormatString(), c.Format);
  }
}

TEST(DocLists, LevelPropertiesReadAndWrite) {
  // The flag bits are told apart by the checks below: the value 1 in the lowest bits is centred
  // alignment, 0x04 the decimal conversion, 0x08 the restart limit and 0x40 the legacy mark.
  TLvl source{.Start = 3, .Nfc = 23, .Flags = 0x01 | 0x04 | 0x08 | 0x40, .Follow = 1, .Papx = {0x0F, 0x84, 0x68, 0x01},
              .Chpx = Bold, .Text = u"\u2022"};
  TReaderOf stream(LvlBytes(source));
  auto level = TdxDocListLevel::FromStream(stream.Reader);
  const TdxDocListLevelProperties& p = level->FListLevelProperties;
  EXPECT_EQ(p.FStart, 3);
  EXPECT_TRUE(p.FBulletedList);
  EXPECT_EQ(p.FAlignment, TdxListNumberAlignment::Center);
  EXPECT_TRUE(p.FConvertPreviousLevelNumberingToDecimal);
  EXPECT_TRUE(p.FRestartAfterLevelLimit);
  EXPECT_TRUE(p.FLegacy);
  EXPECT_EQ(p.FSeparator, u' ');
  EXPECT_EQ(level->FCharacterUPX, Bold);
  TLvl expected = source;
  expected.Text = u" \u2022";  // the stored text keeps its leading space
  EXPECT_EQ(Written([&](const TdxBinaryWriter& W) { level->Write(W); }), LvlBytes(expected));
}

TEST(DocLists, AStartOf0xFFFFIsWrittenAsZero) {
  // A negative start is covered too, as it has no valid form in the file. The start is the first
  // field of a level, hence the read at offset 0.
  for (const int32_t start : {0xFFFF, -5}) {
    TdxDocListLevel level;
    level.FListLevelProperties.FStart = start;
    const TBytes written = Written([&](const TdxBinaryWriter& W) { level.Write(W); });
    EXPECT_EQ(Get32(written, 0), 0u);
  }
}

TEST(DocLists, ANumberTextBeyondTheDataIsDropped) {
  TBytes bytes = ListsBytes({{7, true, {TLvl{.Text = u"ab"}}}});
  // The text is the last thing in the bytes: two for its length and four for "ab", so the length
  // sits six bytes before the end. It now claims 32767 characters, and only the leading space of a
  // read text may remain.
  Put16(bytes, bytes.size() - 6, 0x7FFF);
  EXPECT_EQ(Read<TdxDocListFormatInformation>(bytes)->FListData[0]->FLevelsFormatting[0]->FDisplayTextPlaceHolder, u" ");
  TBytes inLfo = OverridesBytes({{7, 0, {{0, 0x20, TLvl{.Text = u"ab"}}}}});
  // The same position holds for an override, as its level is also written last.
  Put16(inLfo, inLfo.size() - 6, 0x7FFF);
  const auto overrides = Read<TdxDocListOverrideFormatInformation>(inLfo);
  EXPECT_EQ(overrides->FListFormatOverrideData[0]->FLevelFormatOverrideData[0]->FOverrideLevelFormatting->FDisplayTextPlaceHolder,
            u" ");
}

// The levels of the definitions follow the region the file gives, which holds the definitions only.
TEST(DocLists, LevelsAfterTheDefinitionsRegionAreRead) {
  TBytes bytes = ListsBytes({{7, true, {TLvl{.Text = u"ab"}}}});
  const auto table = std::make_unique<TdxMemoryStream>(bytes);
  const TdxBinaryReader reader(*table);
  // The region given is 2 bytes for the count and 28 for the one definition. The level starts
  // right behind it and must still be found.
  const auto lists = TdxDocListFormatInformation::FromStream(reader, 0, 2 + 28);
  ASSERT_EQ(lists->FListData.size(), 1u);
  EXPECT_EQ(lists->FListData[0]->FLevelsFormatting[0]->FDisplayTextPlaceHolder, u" ab");
}

TEST(DocLists, CountsBeyondTheirRegionAreAnInvalidFile) {
  // A count of 500 would need 14000 bytes of definitions, and 28 are there.
  ExpectInvalid([] { Read<TdxDocListFormatInformation>(TByteBuilder().U16(500).Zeros(28).Take()); });
  // At 16 bytes a record this count comes to 0x100000000, which is 0 in 32 bits. A size check done
  // in 32 bits would let it through.
  ExpectInvalid([] { Read<TdxDocListOverrideFormatInformation>(TByteBuilder().U32(0x10000000).Zeros(16).Take()); });
  ExpectInvalid([] {
    // The record gives its length as 16 and has only four bytes left after the count.
    Read<TdxDocumentFileRecords>(TByteBuilder().U32(16).U32(6).U32(0x40000000).U32(0).Take());
  });
  // An empty region is no error but an empty table, which lets the import tests leave out what
  // they don't need.
  EXPECT_TRUE(Read<TdxDocListFormatInformation>({})->FListData.empty());
}

TEST(DocLists, WritingWithoutNonLinkedDefinitionsDropsOverridesAtCpMinusOne) {
  // The two overrides differ in their Cp: -1 for the first, 12 for the second. Only the first may
  // lose its level, so the second must read back with start 6 under both settings.
  const TBytes bytes = OverridesBytes({{7, -1, {{5, 0x10}}}, {8, 12, {{6, 0x11}}}});
  for (const bool allow : {true, false}) {
    auto overrides = Read<TdxDocListOverrideFormatInformation>(bytes);
    const TBytes written = Written([&](const TdxBinaryWriter& W) { overrides->Write(W, allow); });
    const auto back = Read<TdxDocListOverrideFormatInformation>(written);
    // The count in the record and the levels in the data are checked separately, because a reader
    // goes by the count and would misread the next override if they differed.
    EXPECT_EQ(back->FListFormatOverride[0]->FLevelsCount, allow ? 1 : 0);
    EXPECT_EQ(back->FListFormatOverrideData[0]->FLevelFormatOverrideData.size(), allow ? 1u : 0u);
    EXPECT_EQ(back->FListFormatOverrideData[1]->FLevelFormatOverrideData[0]->FStartAt, 6);
  }
  TdxDocListOverrideFormatInformation empty;
  // With no overrides nothing is written, not even a zero count.
  EXPECT_TRUE(Written([&](const TdxBinaryWriter& W) { empty.Write(W, true); }).empty());
}

// A level as the writer builds it: the number text from a display format string.
std::unique_ptr<TdxDocListLevel> WriterLevel(const std::u16string& AFormat, TzaDiveDizuNumberingFormat ANumbering,
                                             char16_t ASeparator, TBytes AChpx) {
  auto level = std::make_unique<TdxDocListLevel>();
  level->SetDisplayFormatString(AFormat);
  level->FListLevelProperties.FNumberingFormat = ANumbering;
  level->FListLevelProperties.FSeparator = ASeparator;
  // The start and the alignment are the same for each case, and the round trip test expects just
  // these values back.
  level->FListLevelProperties.FStart = 3;
  level->FListLevelProperties.FAlignment = TdxListNumberAlignment::Right;
  level->FCharacterUPX = std::move(AChpx);
  return level;
}

TEST(DocLists, DefinitionsOverridesAndListStylesRoundTrip) {
  struct TCase {
    bool Simple;
    std::u16string Format;
    TzaDiveDizuNumberingFormat Numbering;
    char16_t Separator;
    TBytes Chpx;
  };
  // The cases cover one level and nine, the three separators tab, space and none, and levels with
  // and without character modifiers.
  for (const TCase& c : {TCase{true, u"%0:s.", TzaDiveDizuNumberingFormat::Decimal, u'\t', {}},
                         TCase{false, u"%0:s.%1:s", TzaDiveDizuNumberingFormat::LowerLetter, u' ', Bold},
                         TCase{true, u"\u2022", TzaDiveDizuNumberingFormat::Bullet, 0, {}}}) {
    TdxDocListFormatInformation lists;
    auto data = std::make_unique<TdxDocListData>();
    data->FListFormatting.FListIdentifier = 41;
    data->FListFormatting.FSimpleList = c.Simple;
    for (int32_t i = 0; i < (c.Simple ? 1 : 9); ++i)
      data->FLevelsFormatting.push_back(WriterLevel(c.Format, c.Numbering, c.Separator, c.Chpx));
    lists.FListData.push_back(std::move(data));
    const auto back = Read<TdxDocListFormatInformation>(Written([&](const TdxBinaryWriter& W) { lists.Write(W); }));
    ASSERT_EQ(back->FListData.size(), 1u);
    EXPECT_EQ(back->FListData[0]->FListFormatting.FListIdentifier, 41);
    ASSERT_EQ(back->FListData[0]->FLevelsFormatting.size(), c.Simple ? 1u : 9u);
    // The last level is looked at because it is read after the others. Levels vary in length, so a
    // wrong size in an earlier one would show up here.
    const TdxDocListLevel& level = *back->FListData[0]->FLevelsFormatting.back();
    EXPECT_EQ(level.GetDisplayFormatString(), c.Format);
    EXPECT_EQ(level.FListLevelProperties.FNumberingFormat, c.Numbering);
    EXPECT_EQ(level.FListLevelProperties.FSeparator, c.Separator);
    EXPECT_EQ(level.FListLevelProperties.FStart, 3);
    EXPECT_EQ(level.FListLevelProperties.FAlignment, TdxListNumberAlignment::Right);
    EXPECT_EQ(level.FCharacterUPX, c.Chpx);
  }
  auto overrides = Read<TdxDocListOverrideFormatInformation>(
      OverridesBytes({{7, 0, {{4, 0x12}, {9, 0x23, TLvl{.Nfc = 2, .Text = u"q"}}}}}));
  const TBytes written = Written([&](const TdxBinaryWriter& W) { overrides->Write(W, true); });
  const auto back = Read<TdxDocListOverrideFormatInformation>(written);
  const auto& levels = back->FListFormatOverrideData[0]->FLevelFormatOverrideData;
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0]->FOverriddenLevel, 2);
  EXPECT_EQ(levels[0]->FStartAt, 4);
  EXPECT_EQ(levels[1]->FStartAt, 0);  // the start goes with the overridden formatting
  EXPECT_EQ(levels[1]->FOverrideLevelFormatting->FListLevelProperties.FNumberingFormat,
            TdxNumberingFormatCalculator::CalcNumberingFormat(2));

  TdxDocumentFileRecords records;
  records.FListStyles = {{0, 14, true}, {3, 4095, false}};
  const TBytes recordBytes = Written([&](const TdxBinaryWriter& W) { records.Write(W); });
  // The first four bytes of a record hold its full length, themselves included.
  EXPECT_EQ(Get32(recordBytes, 0), recordBytes.size());
  // A 12-byte record of another kind is put in front. The reader has to step over it by its length
  // to reach the list styles.
  TBytes withOther = TByteBuilder().U32(12).U32(2).U32(0).Bytes(recordBytes).Take();
  EXPECT_EQ(Read<TdxDocumentFileRecords>(withOther)->FListStyles, records.FListStyles);
}

// ---- import ----

class DocListsImport : public ::testing::Test {
protected:
  // Reads the three tables and runs the helper in the order it needs: a list refers to its
  // abstract list by index, so the abstract lists must be in the model first. Linking styles is
  // left to the test that has a style sheet.
  void Import(const TBytes& ALists, const TBytes& AOverrides, const TBytes& ARecords = {}) {
    Lists = Read<TdxDocListFormatInformation>(ALists);
    Overrides = Read<TdxDocListOverrideFormatInformation>(AOverrides);
    Records = Read<TdxDocumentFileRecords>(ARecords);
    Helper = std::make_unique<TdxDocListsImportHelper>(Model, Context, *Lists, *Overrides, *Records);
    Helper->InitializeAbstractLists();
    Helper->InitializeLists();
  }
  // Tests take the number of lists before the import as the index of the first one added, so lists
  // already in a new model do no harm.
  TdxAbstractNumberingList& Abstract(int32_t AIndex) const { return *Model.GetAbstractNumberingLists().GetItem(AIndex); }
  TdxNumberingList& List(int32_t AIndex) const { return *Model.GetNumberingLists().GetItem(AIndex); }

  TdxDocumentModel Model;
  // Built from Model, as Context is from Factory, so these three members must stay in this order.
  TdxDocCommandFactory Factory{Model};
  TdxDocImportContext Context{Factory, {}};
  std::unique_ptr<TdxDocListFormatInformation> Lists;
  std::unique_ptr<TdxDocListOverrideFormatInformation> Overrides;
  std::unique_ptr<TdxDocumentFileRecords> Records;
  std::unique_ptr<TdxDocListsImportHelper> Helper;
};

TEST_F(DocListsImport, ASimpleListInitialisesOneModelLevel) {
  const int32_t before = Model.GetAbstractNumberingLists().Count();
  // The first placeholder 1 points at the zero character in front of the dot, which is how "%0:s."
  // arises below.
  Import(ListsBytes({{7, true, {TLvl{.Start = 4, .Placeholders = {1, 0, 0, 0, 0, 0, 0, 0, 0}, .Chpx = Bold,
                                     .Text = std::u16string(u"\u0000.", 2)}}}}),
         OverridesBytes({{7}}));
  ASSERT_EQ(Model.GetAbstractNumberingLists().Count(), before + 1);
  TdxAbstractNumberingList& list = Abstract(before);
  EXPECT_EQ(list.GetId(), 7);
  const auto& first = list.GetLevels().GetItem(0);
  EXPECT_EQ(first.GetListLevelProperties().GetStart(), 4);
  EXPECT_EQ(first.GetListLevelProperties().GetDisplayFormatString(), u"%0:s.");
  EXPECT_TRUE(first.GetCharacterProperties().GetFontBold());
  EXPECT_EQ(list.GetLevels().GetItem(1).GetListLevelProperties().GetStart(), 1);  // untouched
  EXPECT_FALSE(list.GetLevels().GetItem(1).GetCharacterProperties().GetFontBold());
}

TEST_F(DocListsImport, ABulletLevelGetsAFreshTemplateCode) {
  const int32_t before = Model.GetAbstractNumberingLists().Count();
  // The import gets no overrides here, since an abstract list is made from its definition alone.
  Import(ListsBytes({{7, true, {TLvl{.Nfc = 23, .Text = u"\uF0B7"}}}}), {});
  const auto& properties = Abstract(before).GetLevels().GetItem(0).GetListLevelProperties();
  EXPECT_EQ(properties.GetFormat(), TzaDiveDizuNumberingFormat::Bullet);
  EXPECT_NE(properties.GetTemplateCode(), 0);
}

TEST_F(DocListsImport, InstancesAndTheirLevelOverrides) {
  const int32_t abstractBefore = Model.GetAbstractNumberingLists().Count();
  const int32_t before = Model.GetNumberingLists().Count();
  // The flags select the levels: 0x11 a new start for level 1, 0x22 new formatting for level 2,
  // and 0x1C a start for level 12, which a list of nine does not have.
  Import(ListsBytes({{7, false, NineLevels(TLvl{.Start = 1, .Chpx = Bold})}, {7, true, {TLvl{}}}}),
         OverridesBytes({{99, 0, {{5, 0x10}}},
                         {7, 0, {{5, 0x11}, {0, 0x22, TLvl{.Start = 8, .Text = u"z"}}, {3, 0x1C}}}}));
  EXPECT_EQ(Model.GetAbstractNumberingLists().Count(), abstractBefore + 1);  // the second lsid 7 is ignored
  ASSERT_EQ(Model.GetNumberingLists().Count(), before + 1);                   // lsid 99 makes no list
  TdxNumberingList& list = List(before);
  EXPECT_EQ(list.AbstractNumberingListIndex(), abstractBefore);
  const auto& startOnly = list.GetLevels().GetItem(1);
  EXPECT_TRUE(startOnly.GetOverrideStart());
  EXPECT_EQ(startOnly.GetNewStart(), 5);
  EXPECT_TRUE(startOnly.GetCharacterProperties().GetFontBold());  // the level's formatting stays
  const auto& formatted = list.GetLevels().GetItem(2);
  EXPECT_FALSE(formatted.GetOverrideStart());
  // The start comes from the replacing level, not from a start override. That level brings no
  // modifiers, so the bold of the definition is gone as well.
  EXPECT_EQ(formatted.GetListLevelProperties().GetStart(), 8);
  EXPECT_FALSE(formatted.GetCharacterProperties().GetFontBold());
  EXPECT_FALSE(list.GetLevels().GetItem(0).GetOverrideStart());
}

TEST_F(DocListsImport, AnOverrideOfLevelNineOrMoreIsSkipped) {
  const int32_t before = Model.GetNumberingLists().Count();
  // The low four bits of the flags can name levels up to 15, but a list has only 0 to 8. 0x19
  // names level 9 and 0x2F level 15, so neither may reach the model.
  Import(ListsBytes({{7, false, NineLevels()}}), OverridesBytes({{7, 0, {{5, 0x19}, {6, 0x2F, TLvl{}}}}}));
  TdxNumberingList& list = List(before);
  for (int32_t i = 0; i < list.GetLevels().Count(); ++i) EXPECT_FALSE(list.GetLevels().GetItem(i).GetOverrideStart());
}

TEST_F(DocListsImport, ListStylesLinkAbstractLists) {
  const int32_t abstractBefore = Model.GetAbstractNumberingLists().Count();
  const int32_t before = Model.GetNumberingLists().Count();
  const TBytes records = [&] {
    TdxDocumentFileRecords r;
    // The first two entries name the same style but differ in their flag, which decides the kind
    // of link. The third names a list that does not exist and must be passed over.
    r.FListStyles = {{abstractBefore, 1, true}, {abstractBefore + 1, 1, false}, {500, 1, true}};
    return Written([&](const TdxBinaryWriter& W) { r.Write(W); });
  }();
  Import(ListsBytes({{7, true, {TLvl{}}}, {8, true, {TLvl{}}}}), OverridesBytes({{7}, {8}}), records);
  const auto sheet = [&] {
    // Style 1 is the numbering style that the entries refer to. Its paragraph modifier carries a
    // one-based list number, so the first list added is before + 1. Only the low byte is filled,
    // which is enough for the few lists here.
    const TBytes bytes = StyleSheetBytes({TStd{.Kind = 0, .Name = u"Normal"},
                                          TStd{.Kind = 3, .Name = u"Outline", .Istd = 1,
                                               .Papx = {0x0B, 0x46, static_cast<uint8_t>(before + 1), 0x00}}});
    TReaderOf stream(bytes);
    return TdxDocStyleSheet::FromStream(stream.Reader, 0, static_cast<int32_t>(bytes.size()));
  }();
  TdxDocStylesImportHelper styles(Model, Context, *sheet);
  styles.InitializeStyles();
  // The styles must be initialised by now, because the links store style indexes of the model and
  // not those of the file.
  Helper->LinkNumberingListStyles(styles);
  const int32_t style = styles.GetNumberingStyleIndex(1);
  ASSERT_GE(style, 0);
  // The flag true makes this list the one that the style points to, and false makes the other a
  // reference to the style.
  EXPECT_EQ(Abstract(abstractBefore).StyleLinkIndex(), style);
  EXPECT_EQ(Abstract(abstractBefore + 1).NumberingStyleReferenceIndex(), style);
}

}  // namespace
