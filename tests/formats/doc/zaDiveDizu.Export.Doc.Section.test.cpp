/*
 * Checks how a section's settings become DOC property modifiers and the table that locates them.
 * Tests change the first section of the fixture's model, have TdxSectionPropertiesWriter turn it
 * into bytes, and then either look at the opcodes in those bytes or read them back into a section
 * info. The settings must be made before the bytes are asked for, since each request writes the
 * section as it stands at that moment. The last test covers the stream level, where blocks are
 * written per section and their offsets are moved to a final base before the table is written.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "DocSectionTestSupport.h"
#include "DocTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>
#include <tuple>

namespace velmo::test {
namespace {

using TGutter = TdxSectionGutterAlignment;

// Helpers over the fixture's model. Opcodes and Writes parse the bytes into commands instead of
// searching them, so an operand that happens to look like an opcode is not mistaken for one.
class DocSectionExport : public TDocSectionTest {
protected:
  TdxSection& Section() { return *Model.GetSections()->First(); }
  TBytes Modifiers() { return TdxSectionPropertiesWriter::GetSectionGroupPropertiesModifiers(Section()); }
  std::vector<uint16_t> Opcodes() {
    std::vector<uint16_t> result;
    for (const auto& command : TdxDocCommandHelper::CreateDocCommands(Modifiers(), Factory))
      result.push_back(command->GetOpcode());
    return result;
  }
  bool Writes(uint16_t AOpcode) {
    const std::vector<uint16_t> opcodes = Opcodes();
    return std::find(opcodes.begin(), opcodes.end(), AOpcode) != opcodes.end();
  }
  void SetColumns(bool AEqual, const TdxColumnInfoCollection& AColumns) {
    TdxSectionColumns& columns = Section().Columns();
    // The count is taken from the list, so the two cannot disagree.
    columns.SetColumnCount(static_cast<int32_t>(AColumns.size()));
    columns.SetEqualWidthColumns(AEqual);
    columns.SetColumns(AColumns);
  }
};

TEST_F(DocSectionExport, GroupsComeInTheirOrder) {
  // The whole sequence is compared, so an added, missing or moved modifier fails the test. 0xF203
  // and 0xF204 are absent because they are written for unequal columns only.
  const std::vector<uint16_t> expected{0x500B, 0x3019, 0x3005, 0x900C,                          // columns
                                       0xB021, 0xB022, 0x9023, 0x9024, 0xB025, 0x322A, 0xB017, 0xB018,  // margins
                                       0xB020, 0x301D, 0xB01F,                                  // page
                                       0x300A, 0x5007, 0x3006, 0x5008, 0x3009, 0x3228, 0x301A,  // general
                                       0x3001, 0x3000, 0x300E,                                  // page numbers
                                       0x9016, 0x3013, 0x501B, 0x5015,                          // line numbers
                                       0x5040, 0x303C, 0x503F, 0x5042, 0x303E, 0x5041};         // notes
  // These two settings fix the optional modifiers: a left gutter makes 0x322A appear, and
  // continued numbering keeps 0x3011 and 0x501C out.
  Section().Margins().SetGutterAlignment(TGutter::Left);
  Section().PageNumbering().SetContinueNumbering(true);
  EXPECT_EQ(Opcodes(), expected);
}

TEST_F(DocSectionExport, OnlyUnequalColumnsWriteEachColumn) {
  // Two columns with their own widths are given, yet with equal widths switched on neither
  // per-column opcode may appear.
  SetColumns(true, {{4000, 720}, {3000, 0}});
  EXPECT_FALSE(Writes(0xF203));
  EXPECT_FALSE(Writes(0xF204));

  SetColumns(false, {{4000, 720}, {3000, 0}});
  std::vector<std::tuple<uint16_t, int, int>> columns;
  // The cast picks out the commands that carry a column index and a value, and passes over the
  // rest of the section's modifiers.
  for (const auto& command : TdxDocCommandHelper::CreateDocCommands(Modifiers(), Factory))
    if (const auto* value = dynamic_cast<const TdxDocColumnValueCommandBase*>(command.get()))
      columns.emplace_back(command->GetOpcode(), value->GetColumnIndex(), value->GetValue());
  // Width and then space come for each column, indexed from 0. The last column's space of 0 is
  // written too.
  const std::vector<std::tuple<uint16_t, int, int>> expected{
      {0xF203, 0, 4000}, {0xF204, 0, 720}, {0xF203, 1, 3000}, {0xF204, 1, 0}};
  EXPECT_EQ(columns, expected);
}

TEST_F(DocSectionExport, GutterSideOnlyForLeftAndRight) {
  const struct {
    TGutter Alignment;
    bool Written;
    uint8_t Code;
  } cases[] = {{TGutter::Left, true, 0}, {TGutter::Right, true, 1}, {TGutter::Top, false, 0}, {TGutter::Bottom, false, 0}};
  for (const auto& c : cases) {
    Section().Margins().SetGutterAlignment(c.Alignment);
    const TBytes bytes = Modifiers();
    // Opcodes are stored low byte first, so 0x322A is the pair 2A 32, and the operand is the byte
    // right after it.
    const TBytes opcode{0x2A, 0x32};
    const auto found = std::search(bytes.begin(), bytes.end(), opcode.begin(), opcode.end());
    // This must be an ASSERT: when the opcode is expected but missing, found is the end iterator
    // and reading found[2] would run past the bytes.
    ASSERT_EQ(found != bytes.end(), c.Written) << int(c.Alignment);
    if (c.Written) {
      EXPECT_EQ(found[2], c.Code);
    }
  }
}

TEST_F(DocSectionExport, StartingPageNumberOnlyWhenNumberingRestarts) {
  Section().PageNumbering().SetContinueNumbering(true);
  EXPECT_FALSE(Writes(0x3011));
  EXPECT_FALSE(Writes(0x501C));

  // Restarting makes the first page number count, so 7 must survive the trip through the bytes.
  Section().PageNumbering().SetContinueNumbering(false);
  Section().PageNumbering().SetFirstPageNumber(7);
  const auto container = Traverse(Modifiers());
  const TdxSectionInfo& read = container->SectionInfo();
  EXPECT_FALSE(read.FPageNumberingInfo.GetContinueNumbering());
  EXPECT_EQ(read.FPageNumberingInfo.GetFirstPageNumber(), 7);
}

TEST_F(DocSectionExport, ModifiersReadBackGiveTheSection) {
  // Nearly every value differs from its neighbours, as with margins of 1000, 1100, 1200 and 1300,
  // so a reader or writer that mixes up two properties is caught.
  TdxSection& s = Section();
  // The columns must be unequal here, or their widths would not be written and could not be
  // compared.
  SetColumns(false, {{4000, 720}, {3000, 0}});
  s.Columns().SetDrawVerticalSeparator(true);
  s.Columns().SetSpace(500);
  s.Margins().SetLeft(Twips(1000));
  s.Margins().SetRight(Twips(1100));
  s.Margins().SetTop(Twips(1200));
  s.Margins().SetBottom(Twips(1300));
  s.Margins().SetGutter(Twips(200));
  // Left and Right are the only gutter sides that are written; with Top or Bottom the margins
  // could not be expected to come back equal.
  s.Margins().SetGutterAlignment(TGutter::Right);
  s.Margins().SetHeaderOffset(Twips(600));
  s.Margins().SetFooterOffset(Twips(650));
  s.Page().SetWidth(Twips(15000));
  s.Page().SetHeight(Twips(10000));
  s.Page().SetLandscape(true);
  s.GeneralSettings().SetDifferentFirstPage(true);
  s.GeneralSettings().SetFirstPagePaperSource(3);
  s.GeneralSettings().SetOtherPagePaperSource(4);
  s.GeneralSettings().SetOnlyAllowEditingOfFormFields(true);
  s.GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::EvenPage);
  s.GeneralSettings().SetTextDirection(TdxTextDirection::TopToBottomRightToLeft);
  s.GeneralSettings().SetVerticalTextAlignment(TdxVerticalAlignment::Center);
  s.PageNumbering().SetChapterHeaderStyle(2);
  s.PageNumbering().SetChapterSeparator(u':');
  s.PageNumbering().SetNumberingFormat(TzaDiveDizuNumberingFormat::UpperRoman);
  // Numbering must restart for the first page number below to be written at all.
  s.PageNumbering().SetContinueNumbering(false);
  s.PageNumbering().SetFirstPageNumber(5);
  s.LineNumbering().SetDistance(360);
  s.LineNumbering().SetStartingLineNumber(3);
  s.LineNumbering().SetStep(2);
  s.LineNumbering().SetNumberingRestartType(TzaDiveDizuLineNumberingRestart::NewSection);
  s.FootNote().SetNumberingFormat(TzaDiveDizuNumberingFormat::LowerLetter);
  s.FootNote().SetNumberingRestartType(TzaDiveDizuLineNumberingRestart::NewPage);
  s.FootNote().SetStartingNumber(4);
  s.EndNote().SetNumberingFormat(TzaDiveDizuNumberingFormat::UpperLetter);
  s.EndNote().SetStartingNumber(9);

  const auto container = Traverse(Modifiers());
  const TdxSectionInfo& read = container->SectionInfo();
  const TdxColumnsInfo& columns = read.FColumnsInfo;
  EXPECT_EQ(columns.GetColumnCount(), 2);
  EXPECT_FALSE(columns.GetEqualWidthColumns());
  EXPECT_TRUE(columns.GetDrawVerticalSeparator());
  EXPECT_EQ(columns.GetSpace(), 500);
  EXPECT_EQ(columns.GetColumns(), s.Columns().GetColumns()) << columns.GetColumns().size();
  EXPECT_TRUE(read.FMarginsInfo.Equals(s.Margins().GetInfo()));
  EXPECT_EQ(read.FPageInfo.GetWidth(), s.Page().GetWidth());
  EXPECT_EQ(read.FPageInfo.GetHeight(), s.Page().GetHeight());
  EXPECT_TRUE(read.FPageInfo.GetLandscape());
  EXPECT_TRUE(read.FGeneralSectionInfo.Equals(s.GeneralSettings().GetInfo()));
  EXPECT_TRUE(read.FPageNumberingInfo.Equals(s.PageNumbering().GetInfo()));
  EXPECT_TRUE(read.FLineNumberingInfo.Equals(s.LineNumbering().GetInfo()));
  // Footnotes and endnotes go through the same checks. The endnote restart type was not set above,
  // so its default is compared.
  for (const auto& [readNote, note] : {std::pair{&read.FFootNote, &s.FootNote()}, std::pair{&read.FEndNote, &s.EndNote()}}) {
    EXPECT_EQ(readNote->GetNumberingFormat(), note->GetNumberingFormat());
    EXPECT_EQ(readNote->GetNumberingRestartType(), note->GetNumberingRestartType());
    EXPECT_EQ(readNote->GetStartingNumber(), note->GetStartingNumber());
  }
}

TEST_F(DocSectionExport, BlocksAndTheSectionTable) {
  TdxMemoryStream blocks;
  TdxSectionPropertiesWriter writer(blocks);
  writer.WriteSection(0, Section());
  writer.WriteSection(40, Section());
  // The sections start at 0 and 40; 90 is the end of the last one and closes the list of
  // positions.
  writer.Finish(90);
  const TBytes modifiers = Modifiers();
  const auto size = static_cast<uint32_t>(modifiers.size());
  // Each block is a 2-byte size followed by the modifiers. The size does not count its own 2
  // bytes, hence size + 2 per section.
  ASSERT_EQ(blocks.Data().size(), 2 * (size + 2));
  EXPECT_EQ(Get16(blocks.Data(), 0), size);
  EXPECT_EQ(Get16(blocks.Data(), 2), 0x500B);
  EXPECT_EQ(TBytes(blocks.Data().begin() + 2, blocks.Data().begin() + 2 + size), modifiers);

  // Offsets are first relative to the block stream. Moving them by the base must happen before the
  // positions are written, or the table would point at the unmoved places.
  writer.UpdateSectionsOffsets(1024);
  TdxMemoryStream table;
  writer.WriteSectionPositions(TdxBinaryWriter(table));
  TdxSectionPropertiesHelper read;
  read.Read(TdxBinaryReader(table), 0, static_cast<int32_t>(table.Size()));
  // Two sections give three positions but two offsets. The second block starts after the first
  // one's size field and modifiers: with 100 bytes of modifiers it would be at 1024 + 102 = 1126.
  EXPECT_EQ(read.SectionStartPositions(), (std::vector<int32_t>{0, 40, 90}));
  EXPECT_EQ(read.SectionPropertyDescriptorOffsets(), (std::vector<int32_t>{1024, static_cast<int32_t>(1024 + size + 2)}));
}

}  // namespace
}  // namespace velmo::test
