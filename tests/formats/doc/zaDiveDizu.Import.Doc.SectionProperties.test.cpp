/*
 * Section formatting is checked in both directions: lists of modifiers are applied to section
 * properties and the results read from the model, and commands given a value are written and
 * compared byte for byte. A modifier is an opcode, low byte first, followed by its operand, so
 * 0x0B, 0x50, 1, 0 is opcode 0x500B with the value 1. The first group of tests applies a list
 * directly. The second stores lists in a main stream and reaches them through a section table, one
 * section after another. Property containers are kept for the whole test, because the section
 * infos handed out belong to them.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"

#include "DocSectionTestSupport.h"
#include "DocTestSupport.h"

#include <array>

namespace {

using namespace velmo::test;
using TStart = TzaDiveDizuSectionStartType;

class DocSectionModifiers : public TDocSectionTest {
protected:
  // The returned reference points into a container that the fixture keeps, so a test may hold
  // several results at once. The containers are held by pointer, and a growing vector does not
  // move them.
  TdxSectionInfo& Section(const TBytes& AGrpprl) {
    Containers.push_back(Traverse(AGrpprl));
    return Containers.back()->SectionInfo();
  }
  std::vector<std::unique_ptr<TdxDocPropertyContainer>> Containers;
};

// The command type cannot be deduced and is named by the caller; the setup is called with the new
// command before it is written.
template <class TCommand, class F>
TBytes WrittenBy(F ASetUp) {
  TCommand command;
  ASetUp(command);
  TdxDocBinaryWriter writer;
  command.Write(writer);
  return writer.Bytes();
}

TEST_F(DocSectionModifiers, ColumnsFollowTheCountBeforeThem) {
  struct TCase {
    TBytes Grpprl;
    int32_t Count;
    // The length of the column list, which can differ from the count: the last case has one column
    // and an empty list.
    size_t Listed;
    bool EqualWidth;
  };
  // The count operand is one less than the number of columns, so 1 gives two. In the last case
  // 0xFFFF is -1, which leaves no columns to list.
  const TCase cases[] = {
      {{0x0B, 0x50, 1, 0, 0x05, 0x30, 1}, 2, 2, true},
      {{0x0B, 0x50, 1, 0, 0x05, 0x30, 0}, 2, 2, false},
      {{0x0B, 0x50, 0, 0, 0x05, 0x30, 0}, 1, 1, true},  // one column: equal widths untouched
      {{0x0B, 0x50, 0xFF, 0xFF}, 1, 0, true},           // a negative count keeps one column
  };
  for (const TCase& c : cases) {
    const TdxColumnsInfo& columns = Section(c.Grpprl).FColumnsInfo;
    EXPECT_EQ(columns.GetColumnCount(), c.Count);
    EXPECT_EQ(columns.GetColumns().size(), c.Listed);
    EXPECT_EQ(columns.GetEqualWidthColumns(), c.EqualWidth);
  }
}

// The operand is a column index in one byte and a length in two: 1, 0xE8, 0x03 is 1000 for the
// second column, and 0, 0x68, 0x01 is 360 after the first.
TEST_F(DocSectionModifiers, ColumnWidthsAndSpacesNeedTheirColumn) {
  const TdxColumnsInfo& set =
      Section({0x0B, 0x50, 1, 0, 0x03, 0xF2, 1, 0xE8, 0x03, 0x04, 0xF2, 0, 0x68, 0x01}).FColumnsInfo;
  EXPECT_EQ(set.GetColumns()[1].GetWidth(), 1000);
  EXPECT_EQ(set.GetColumns()[0].GetSpace(), 360);
  // Index 3 is outside the two columns, so the width is dropped and no column is added for it.
  const TdxColumnsInfo& ignored = Section({0x0B, 0x50, 1, 0, 0x03, 0xF2, 3, 0xE8, 0x03}).FColumnsInfo;
  EXPECT_EQ(ignored.GetColumns(), (TdxColumnInfoCollection(2)));
  // A width that comes ahead of the count leaves no trace: the two columns are as new.
  const TdxColumnsInfo& before = Section({0x03, 0xF2, 0, 0xE8, 0x03, 0x0B, 0x50, 1, 0}).FColumnsInfo;
  EXPECT_EQ(before.GetColumns(), (TdxColumnInfoCollection(2)));
}

TEST_F(DocSectionModifiers, ColumnValuesAreLimitedWhenWritten) {
  const auto width = [](int32_t AValue) {
    return WrittenBy<TdxDocCommandColumnWidth>([&](auto& C) {
      C.SetColumnIndex(1);
      C.SetValue(AValue);
    });
  };
  // A width of 300 is raised to 720, stored low byte first as 0xD0, 0x02, while 2000 is above that
  // limit and stays.
  EXPECT_EQ(width(300), (TBytes{0x03, 0xF2, 1, 0xD0, 0x02}));  // 720
  EXPECT_EQ(width(2000), (TBytes{0x03, 0xF2, 1, 0xD0, 0x07}));
  const auto space = [](int32_t AValue) {
    return WrittenBy<TdxDocCommandNotEvenlyColumnsSpace>([&](auto& C) { C.SetValue(AValue); });
  };
  // No column index is set, so the third byte is 0. The value is held between 0 and 31680; 40000
  // would not even fit a signed 16-bit operand.
  EXPECT_EQ(space(-5), (TBytes{0x04, 0xF2, 0, 0, 0}));
  EXPECT_EQ(space(40000), (TBytes{0x04, 0xF2, 0, 0xC0, 0x7B}));  // 31680
  EXPECT_EQ(WrittenBy<TdxDocCommandColumnCount>([](auto& C) { C.SetColumnCount(3); }), (TBytes{0x0B, 0x50, 2, 0}));
}

TEST_F(DocSectionModifiers, ChapterSeparatorCodes) {
  const std::pair<uint8_t, char16_t> cases[] = {{0, u'\x1F'}, {1, u'.'}, {2, u':'}, {3, u'\u2014'}, {4, u'\u2013'}};
  for (const auto& [code, separator] : cases)
    EXPECT_EQ(Section({0x00, 0x30, code}).FPageNumberingInfo.GetChapterSeparator(), separator) << int(code);
  // An unknown code leaves the separator alone. The expected value comes from a fresh default
  // section, so the check holds whatever that default is.
  const char16_t before = TdxSectionInfo::CreateDefault(Model)->FPageNumberingInfo.GetChapterSeparator();
  EXPECT_EQ(Section({0x00, 0x30, 5}).FPageNumberingInfo.GetChapterSeparator(), before);
  const auto written = [](char16_t AValue) {
    return WrittenBy<TdxDocCommandChapterSeparator>([&](auto& C) { C.SetChapterSeparator(AValue); });
  };
  EXPECT_EQ(written(u'.'), (TBytes{0x00, 0x30, 1}));
  EXPECT_EQ(written(u'\u2013'), (TBytes{0x00, 0x30, 4}));
  // The plain hyphen is stored as code 0, which reads back as U+001F, so this value does not
  // return as it was set.
  EXPECT_EQ(written(u'-'), (TBytes{0x00, 0x30, 0}));
}

// The operand counts from 0 and the model from 1, so reading adds one and writing takes it off
// again.
TEST_F(DocSectionModifiers, LineNumbersStartOneAfterTheOperand) {
  EXPECT_EQ(Section({0x1B, 0x50, 0, 0}).FLineNumberingInfo.GetStartingLineNumber(), 1);
  EXPECT_EQ(WrittenBy<TdxDocCommandStartLineNumber>([](auto& C) { C.SetStartingLineNumber(1); }),
            (TBytes{0x1B, 0x50, 0, 0}));
}

TEST_F(DocSectionModifiers, MarginsAreConvertedAndMakeThePaperCustom) {
  const TdxSectionInfo& margins = Section({0x23, 0x90, 0xA0, 0x05});
  EXPECT_EQ(margins.FMarginsInfo.GetTop(), Twips(1440));
  EXPECT_EQ(margins.FPageInfo.GetPaperKind(), TzaDiveDizuPaperKind::Custom);
  // Unlike the top margin, a page width by itself leaves the paper kind at its default.
  const TdxSectionInfo& width = Section({0x1F, 0xB0, 0xA0, 0x05});
  EXPECT_EQ(width.FPageInfo.GetWidth(), Twips(1440));
  EXPECT_EQ(width.FPageInfo.GetPaperKind(), TdxSectionInfo::CreateDefault(Model)->FPageInfo.GetPaperKind());
}

// 16-bit operands reach past the model's 22 inches of margin; a page side of 0 or less is none.
TEST_F(DocSectionModifiers, LengthsBeyondTheModelsRangesAreClamped) {
  const struct {
    TBytes Grpprl;
    int32_t (*Value)(const TdxSectionInfo&);
    // Operands 0x7FFF and 0x8000 are 32767 and -32768 twips, and 22 inches are 22 * 1440 = 31680.
    // The left margin stops at 0, while the top margin may go down to -31680. A page height of 1
    // is raised to 144, but a negative width becomes 0.
    int32_t Expected;
  } cases[] = {
      {{0x21, 0xB0, 0xFF, 0x7F}, [](const TdxSectionInfo& A) { return A.FMarginsInfo.GetLeft(); }, 31680},
      {{0x21, 0xB0, 0x00, 0x80}, [](const TdxSectionInfo& A) { return A.FMarginsInfo.GetLeft(); }, 0},
      {{0x23, 0x90, 0x00, 0x80}, [](const TdxSectionInfo& A) { return A.FMarginsInfo.GetTop(); }, -31680},
      {{0x17, 0xB0, 0xFF, 0x7F}, [](const TdxSectionInfo& A) { return A.FMarginsInfo.GetHeaderOffset(); }, 31680},
      {{0x20, 0xB0, 0x01, 0x00}, [](const TdxSectionInfo& A) { return A.FPageInfo.GetHeight(); }, 144},
      {{0x1F, 0xB0, 0x00, 0x80}, [](const TdxSectionInfo& A) { return A.FPageInfo.GetWidth(); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Value(Section(c.Grpprl)), Twips(c.Expected)) << int(c.Grpprl[0]);
}

TEST_F(DocSectionModifiers, CodedValuesReadAndWrite) {
  const std::pair<uint8_t, TStart> starts[] = {{0, TStart::Continuous}, {1, TStart::Column}, {2, TStart::NextPage},
                                               {3, TStart::EvenPage},   {4, TStart::OddPage}, {9, TStart::OddPage}};
  for (const auto& [code, start] : starts) {
    EXPECT_EQ(Section({0x09, 0x30, code}).FGeneralSectionInfo.GetStartType(), start) << int(code);
    // Code 9 is unknown and reads as an odd page, which is written as 4, so it has no way back to
    // 9.
    if (code == 9) continue;
    // The copy in the capture is needed because C++17 does not let a lambda capture a structured
    // binding directly.
    EXPECT_EQ(WrittenBy<TdxDocCommandStartType>([start = start](auto& C) { C.SetStartType(start); }),
              (TBytes{0x09, 0x30, code}));
  }
  // Only 2 is landscape here; portrait is written as 1, not as 0.
  EXPECT_TRUE(Section({0x1D, 0x30, 2}).FPageInfo.GetLandscape());
  EXPECT_FALSE(Section({0x1D, 0x30, 1}).FPageInfo.GetLandscape());
  EXPECT_EQ(WrittenBy<TdxDocCommandPageOrientation>([](auto& C) { C.SetLandscape(false); }), (TBytes{0x1D, 0x30, 1}));
  EXPECT_EQ(Section({0x1A, 0x30, 1}).FGeneralSectionInfo.GetVerticalTextAlignment(), TdxVerticalAlignment::Center);
  EXPECT_EQ(Section({0x1A, 0x30, 7}).FGeneralSectionInfo.GetVerticalTextAlignment(), TdxVerticalAlignment::Bottom);
  EXPECT_EQ(Section({0x28, 0x32, 3}).FGeneralSectionInfo.GetTextDirection(), TdxTextDirection::TopToBottomRightToLeft);
  EXPECT_EQ(WrittenBy<TdxDocCommandTextDirection>(
                [](auto& C) { C.SetTextDirection(TdxTextDirection::LeftToRightTopToBottomRotated); }),
            (TBytes{0x28, 0x32, 0}));
  EXPECT_EQ(Section({0x2A, 0x32, 1}).FMarginsInfo.GetGutterAlignment(), TdxSectionGutterAlignment::Right);
  // The operand has no value for a gutter at the top: setting Top after Right leaves the command
  // as it was, and 1 is written.
  EXPECT_EQ(WrittenBy<TdxDocCommandRTLGutter>([](auto& C) {
              C.SetGutterAlignment(TdxSectionGutterAlignment::Right);
              C.SetGutterAlignment(TdxSectionGutterAlignment::Top);
            }),
            (TBytes{0x2A, 0x32, 1}));
  // A line pitch lays the text on a grid only where a grid kind is set.
  EXPECT_EQ(Section({0x31, 0x90, 0x38, 0x01}).FGeneralSectionInfo.GetLineGridPitch(), Twips(312));
  EXPECT_TRUE(Section({0x32, 0x50, 2, 0}).FLineGrid);
  EXPECT_FALSE(Section({0x32, 0x50, 0, 0}).FLineGrid);
  EXPECT_FALSE(Section({}).FLineGrid);
  // The operand says that numbering restarts, the reverse of what the model keeps.
  EXPECT_FALSE(Section({0x11, 0x30, 1}).FPageNumberingInfo.GetContinueNumbering());
  EXPECT_EQ(Section({0x44, 0x70, 7, 0, 0, 0}).FPageNumberingInfo.GetFirstPageNumber(), 7);
  EXPECT_EQ(Section({0x13, 0x30, 1}).FLineNumberingInfo.GetNumberingRestartType(),
            TzaDiveDizuLineNumberingRestart::NewSection);
  EXPECT_EQ(Section({0x3F, 0x50, 4, 0}).FFootNote.GetStartingNumber(), 4);
  EXPECT_EQ(Section({0x41, 0x50, 6, 0}).FEndNote.GetStartingNumber(), 6);
}

TEST_F(DocSectionModifiers, EveryCommandWritesWhatItRead) {
  // The loop covers just what is registered, so the number is checked first: a command missing
  // from the list would otherwise go unnoticed.
  EXPECT_EQ(DocSectionCommands().size(), 44u);
  for (const TdxDocCommandRegistration& registration : DocSectionCommands()) {
    const uint16_t opcode = registration.Opcode;
    // The top three bits of an opcode give the size of its operand: 0x500B >> 13 is 2, so two
    // bytes, and 0xF203 >> 13 is 7, so three. Kind 6 has a variable length and stands as 0; the
    // loop sets the first operand byte, so it needs commands of a fixed size.
    const size_t size = std::array<size_t, 8>{1, 1, 2, 4, 2, 2, 0, 3}[opcode >> 13];
    TBytes modifier{static_cast<uint8_t>(opcode), static_cast<uint8_t>(opcode >> 8)};
    // Operand value 1 (column commands: column 1, 1000 twips), which every command keeps.
    TBytes operand = size == 3 ? TBytes{1, 0xE8, 0x03} : TBytes(size, 0);
    operand[0] = 1;
    modifier.insert(modifier.end(), operand.begin(), operand.end());
    const TdxDocCommands commands = TdxDocCommandHelper::CreateDocCommands(modifier, Factory);
    // One modifier must give exactly one command, or the checks below would look at the wrong one.
    ASSERT_EQ(commands.size(), 1u) << opcode;
    EXPECT_EQ(commands[0]->GetChangeAction(), TdxChangeActionType::Section) << opcode;
    TdxDocBinaryWriter writer;
    commands[0]->Write(writer);
    EXPECT_EQ(writer.Bytes(), modifier) << std::hex << opcode;
  }
}

class DocSectionTable : public TDocSectionTest {
protected:
  // A main stream with a property list at 100 (top margin 1440) and at 200 (two
  // columns), and the table stream with the section table at 0.
  DocSectionTable() {
    Main.resize(300);
    // A list starts with its length in two bytes, here 4, followed by that many bytes of
    // modifiers, so this one fills 100 to 106.
    const TBytes first = TByteBuilder().U16(4).U8({0x23, 0x90, 0xA0, 0x05}).Take();
    const TBytes second = TByteBuilder().U16(4).U8({0x0B, 0x50, 1, 0}).Take();
    std::copy(first.begin(), first.end(), Main.begin() + 100);
    std::copy(second.begin(), second.end(), Main.begin() + 200);
  }
  // The layout is all positions first, one more than there are sections, then 12 bytes for each
  // section with the offset of its list at byte 2. Three sections take 4 * 4 + 3 * 12 = 52 bytes.
  static TBytes Table(const std::vector<int32_t>& APositions, const std::vector<int32_t>& ASepx) {
    TByteBuilder bytes;
    for (const int32_t position : APositions) bytes.U32(static_cast<uint32_t>(position));
    for (const int32_t sepx : ASepx) bytes.U16(0).U32(static_cast<uint32_t>(sepx)).U16(0).U32(0);
    return bytes.Take();
  }
  // The section info of each section in turn.
  std::vector<TdxSectionInfo*> Apply(const TBytes& ATable, int32_t ACount) {
    TReaderOf main(Main), table(ATable);
    const auto helper =
        TdxSectionPropertiesHelper::FromStream(main.Reader, table.Reader, 0, static_cast<int32_t>(ATable.size()));
    std::vector<TdxSectionInfo*> sections;
    for (int32_t i = 0; i < ACount; ++i) {
      Containers.push_back(Factory.CreatePropertyContainer({TdxChangeActionType::Section}));
      // No index is passed: the helper keeps its own place and moves on with each call, so the
      // calls must follow the order of the sections.
      helper->UpdateCurrentSectionProperties(main.Reader, nullptr, *Containers.back());
      sections.push_back(&Containers.back()->SectionInfo());
    }
    return sections;
  }
  bool IsDefault(const TdxSectionInfo& AInfo) const {
    const auto defaults = TdxSectionInfo::CreateDefault(Model);
    // Margins and columns are enough, because the lists in the main stream change nothing else.
    return AInfo.FMarginsInfo.Equals(defaults->FMarginsInfo) && AInfo.FColumnsInfo.Equals(defaults->FColumnsInfo);
  }
  TBytes Main;
  std::vector<std::unique_ptr<TdxDocPropertyContainer>> Containers;
};

TEST_F(DocSectionTable, ASectionWithoutAListKeepsTheDefaults) {
  // An offset of -1 means that the section has no list. The fourth call asks for more than the
  // three sections of the table.
  const auto sections = Apply(Table({0, 10, 20, 30}, {100, -1, 200}), 4);
  EXPECT_EQ(sections[0]->FMarginsInfo.GetTop(), Twips(1440));
  EXPECT_TRUE(IsDefault(*sections[1]));
  EXPECT_EQ(sections[2]->FColumnsInfo.GetColumnCount(), 2);
  EXPECT_TRUE(IsDefault(*sections[3]));  // beyond the table
}

TEST_F(DocSectionTable, AnEmptySectionHasNoEntry) {
  TReaderOf main(Main), table(Table({0, 10, 10, 20}, {100, 100, 200}));
  const auto helper = TdxSectionPropertiesHelper::FromStream(main.Reader, table.Reader, 0, 52);
  // Position 10 stands twice, so the second section is empty and its descriptor is dropped with
  // it; the list at 200 then belongs to the second section that remains.
  EXPECT_EQ(helper->SectionPropertyDescriptorOffsets(), (std::vector<int32_t>{100, 200}));
  const auto sections = Apply(Table({0, 10, 10, 20}, {100, 100, 200}), 2);
  EXPECT_EQ(sections[1]->FColumnsInfo.GetColumnCount(), 2);
}

TEST_F(DocSectionTable, ListsOutsideTheMainStreamArePassedOver) {
  // An offset of 5000 is far past the 300 bytes of the stream. A list passed over still uses up
  // its section, so the one at 200 stays with the third.
  const auto sections = Apply(Table({0, 10, 20, 30}, {5000, 298, 200}), 3);
  EXPECT_TRUE(IsDefault(*sections[0]));
  EXPECT_TRUE(IsDefault(*sections[1]));  // its count runs past the end
  EXPECT_EQ(sections[2]->FColumnsInfo.GetColumnCount(), 2);
  TReaderOf main(Main), table(Table({0, 10}, {100}));
  // Twenty bytes from offset 4 would end at 24, past the 20 bytes of the stream, and the whole
  // table is then left out, not read in part.
  EXPECT_TRUE(TdxSectionPropertiesHelper::FromStream(main.Reader, table.Reader, 4, 20)->SectionStartPositions().empty());
}

TEST_F(DocSectionTable, WrittenDescriptorsHoldZerosBesideTheirPositions) {
  TdxSectionPropertiesHelper helper;
  helper.AddEntry(0, 10);
  helper.AddEntry(5, -1);
  helper.AddEntry(5, 20);
  helper.AddLastPosition(9);
  // The offsets were added relative to the first list; 1000 is now added to each, giving 1010 and
  // 1020, but -1 stays as it is, since it marks a missing list.
  helper.UpdateOffsets(1000);
  // The stream is filled with 0xAB beforehand, so a field that is skipped instead of written as
  // zero would show. It is longer than the 48 bytes expected, and only that front part is
  // compared.
  TdxMemoryStream stream(TBytes(64, 0xAB));
  helper.Write(TdxBinaryWriter(stream));
  const TBytes expected = TByteBuilder()
                              .U32(0).U32(5).U32(9)
                              .U16(0).U32(1010).U16(0).U32(0)
                              .U16(0).U32(0xFFFFFFFF).U16(0).U32(0)
                              .U16(0).U32(1020).U16(0).U32(0)
                              .Take();
  EXPECT_EQ(TBytes(stream.Data().begin(), stream.Data().begin() + static_cast<ptrdiff_t>(expected.size())), expected);
}

}  // namespace
