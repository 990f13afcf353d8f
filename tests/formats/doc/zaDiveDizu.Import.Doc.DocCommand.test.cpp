/*
 * Checks the machinery shared by the DOC modifier commands: cutting a byte list into commands,
 * choosing which records a container gets, following modifiers into the data stream, and the
 * registry of opcodes. CreateDocCommands stops at an operand that is cut short and keeps the
 * commands before it. Traverse builds on this by running the commands on a container, either a new
 * one or one passed in. The last tests walk the registry and write commands back, so that reading
 * and writing stay in agreement.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Table.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "DocCommandTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using velmo::test::TBytes;

namespace {

class DocCommandFramework : public velmo::test::TDocCommandTest {
protected:
  std::vector<uint16_t> Opcodes(const TBytes& AGrpprl) {
    std::vector<uint16_t> result;
    for (const auto& command : TdxDocCommandHelper::CreateDocCommands(AGrpprl, Factory))
      result.push_back(command->GetOpcode());
    return result;
  }
};

// An operand that the opcode's size code gives, or none for the variable forms.
size_t FixedOperandSize(uint16_t AOpcode) {
  constexpr size_t sizes[] = {1, 1, 2, 4, 2, 2, 0, 3};
  return sizes[AOpcode >> 13];
}

}  // namespace

TEST_F(DocCommandFramework, ShortGrpprlsGiveNoCommandsAndAContainerWithoutRecords) {
  // The shortest modifier is a two-byte opcode with a one-byte operand, so anything under three
  // bytes cannot hold one.
  for (const TBytes& grpprl : {TBytes{}, TBytes{0x35}, TBytes{0x35, 0x08}}) {
    EXPECT_TRUE(TdxDocCommandHelper::CreateDocCommands(grpprl, Factory).empty()) << grpprl.size();
    EXPECT_TRUE(Traverse(grpprl)->IsEmpty());
  }
}

TEST_F(DocCommandFramework, ParsingFollowsTheOperandSizes) {
  // In the first case 0x4A43 needs two bytes and has one, so it is dropped without losing the bold
  // before it. 0x646B ends its list, while 0x6645 and 0x6646 do not. An unknown opcode still
  // yields a command, one that reports opcode 0, and its size byte is used to find the next
  // modifier.
  const struct {
    const char* Name;
    TBytes Grpprl;
    std::vector<uint16_t> Opcodes;
  } cases[] = {
      {"cut-off last modifier", {0x35, 0x08, 0x01, 0x43, 0x4A, 0x18}, {0x0835}},
      {"nothing after 0x646B", {0x6B, 0x64, 0, 0, 0, 0, 0x35, 0x08, 0x01}, {0x646B}},
      {"parsing goes on after 0x6645", {0x45, 0x66, 0, 0, 0, 0, 0x35, 0x08, 0x01}, {0x6645, 0x0835}},
      {"parsing goes on after 0x6646", {0x46, 0x66, 0, 0, 0, 0, 0x35, 0x08, 0x01}, {0x6646, 0x0835}},
      {"unregistered variable size skips 1 + 5 bytes", {0x99, 0xC6, 5, 1, 2, 3, 4, 5, 0x36, 0x08, 0x01}, {0, 0x0836}},
  };
  for (const auto& c : cases) EXPECT_EQ(Opcodes(c.Grpprl), c.Opcodes) << c.Name;
}

TEST_F(DocCommandFramework, CloseTabsWithSize255ComputeTheirOperandLength) {
  // cDel 2 (positions and tolerances), cAdd 1: 2 + 8 + 3 = 13 bytes, then a bold toggle.
  TBytes grpprl{0x15, 0xC6, 0xFF, 2, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 1, 0x30, 0, 0x00, 0x35, 0x08, 0x01};
  EXPECT_EQ(Opcodes(grpprl), (std::vector<uint16_t>{0xC615, 0x0835}));
  // Takes away the three bytes of the bold toggle and the last operand byte. The computed length
  // of 13 then runs past the end, and no command may come out.
  grpprl.resize(grpprl.size() - 4);  // the operand one byte short
  EXPECT_TRUE(Opcodes(grpprl).empty());
}

TEST_F(DocCommandFramework, TableDefinitionHasAWordSizeAndAnOperandOneShorter) {
  // The size word 0x41 is 65, one more than the 64 operand bytes that follow. Taking it literally
  // would swallow the first byte of the bold toggle and shift all later modifiers.
  TBytes grpprl{0x08, 0xD6, 0x41, 0x00};
  grpprl.resize(grpprl.size() + 64, 0);
  grpprl.insert(grpprl.end(), {0x35, 0x08, 0x01});
  EXPECT_EQ(Opcodes(grpprl), (std::vector<uint16_t>{0xD608, 0x0835}));
  grpprl.erase(grpprl.end() - 4, grpprl.end());  // 63 operand bytes left
  EXPECT_TRUE(Opcodes(grpprl).empty());
}

TEST_F(DocCommandFramework, ContainerRecordsFollowTheChangeActions) {
  // This modifier has no change action that needs a record, so the container stays empty although
  // a command ran.
  const auto rsidOnly = Traverse({0x67, 0x64, 1, 2, 3, 4});
  EXPECT_TRUE(rsidOnly->IsEmpty());

  // The anchor applies to frames and floating tables alike and so creates both records, but no
  // table row.
  const auto anchor = Traverse({0x1B, 0x26, 0x90});
  EXPECT_TRUE(anchor->FTableInfo && anchor->FFrameInfo);
  EXPECT_FALSE(anchor->FParagraphInfo || anchor->FCharacterInfo || anchor->FTableRowInfo);

  const auto mixed = Traverse({0x35, 0x08, 0x01, 0x03, 0x24, 0x01});
  EXPECT_TRUE(mixed->FCharacterInfo && mixed->FParagraphInfo);
  EXPECT_FALSE(mixed->FFrameInfo);
}

TEST_F(DocCommandFramework, NewRecordsStartFromTheDocumentDefaults) {
  TdxChangeActionTypes actions;
  // Just the records named by the actions are created; the others stay null, so they have to be
  // tested before use.
  actions.Include(TdxChangeActionType::Section).Include(TdxChangeActionType::Paragraph);
  const auto container = Factory.CreatePropertyContainer(actions);
  ASSERT_TRUE(container->FSectionInfo && container->FParagraphInfo);
  EXPECT_FALSE(container->FCharacterInfo || container->FTableInfo);
  EXPECT_EQ(container->FSectionInfo->FGeneralSectionInfo.GetVerticalTextAlignment(), TdxVerticalAlignment::Top);
  EXPECT_EQ(container->FParagraphInfo->FListInfoIndex, -1);
  EXPECT_EQ(container->FParagraphInfo->FParagraphStyleIndex, Model.GetParagraphStyles()->DefaultItemIndex());

  TdxChangeActionTypes table;
  table.Include(TdxChangeActionType::Table).Include(TdxChangeActionType::TableRow);
  // Update adds records to an existing container. The table action brings a frame record along,
  // although no frame action was named.
  container->Update(table);
  ASSERT_TRUE(container->FTableInfo && container->FTableRowInfo && container->FFrameInfo);
  EXPECT_EQ(container->FTableInfo->FTableStyleIndex, -1);
  // Fixed is the starting value and not a setting read from the file, which is why GetUseValue
  // must still be 0.
  EXPECT_EQ(container->FTableInfo->FTableProperties->GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);
  EXPECT_EQ(container->FTableInfo->FTableProperties->GetUseValue(), 0);
  EXPECT_EQ(container->FTableRowInfo->GetTableAutoformatLookSpecifier(), nullptr);
}

TEST_F(DocCommandFramework, TogglesKeepInvertOrIgnore) {
  using O = TzaDiveDizuUsedCharacterFormattingOption;
  // The raw toggle byte is stored, not a resolved bool. 0x80 keeps what the style says, so it is
  // not marked as used; 0x81 inverts the style and is. Storing 1 for 0x81 would lose the
  // difference between on and inverted.
  const struct {
    uint8_t Toggle;
    uint8_t Stored;
    bool Used;
  } cases[] = {{0x80, 0x80, false}, {0x81, 0x81, true}, {0x00, 0x00, true}, {0x01, 0x01, true}};
  for (const auto& c : cases) {
    const auto container = Traverse({0x35, 0x08, c.Toggle});
    EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FFontBold, c.Stored) << int(c.Toggle);
    EXPECT_EQ(container->CharacterInfo().FFormattingOptions.GetValue(O::UseFontBold), c.Used) << int(c.Toggle);
  }
  // 0x02 changes nothing: an earlier bold 1 stays, with its use flag.
  const auto ignored = Traverse({0x35, 0x08, 0x01, 0x35, 0x08, 0x02});
  EXPECT_EQ(ignored->CharacterInfo().FFormattingInfo.FFontBold, 1);
  EXPECT_TRUE(ignored->CharacterInfo().FFormattingOptions.GetValue(O::UseFontBold));
}

// sprmCDxaSpace: signed twips, cut to 1584 points either way.
TEST_F(DocCommandFramework, LetterSpacingInTwips) {
  // 1584 points are 31680 twips, so 32000 and -32000 are cut while 40 and -20 pass unchanged.
  const std::pair<int16_t, int32_t> cases[] = {{40, 40}, {-20, -20}, {32000, 31680}, {-32000, -31680}};
  for (const auto& [operand, twips] : cases) {
    const auto value = static_cast<uint16_t>(operand);
    const auto container = Traverse({0x40, 0x88, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
    EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FSpacing, twips) << operand;
    const TdxCharacterFormattingOptions& options = container->CharacterInfo().FFormattingOptions;
    EXPECT_TRUE(options.GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseSpacing)) << operand;
  }
}

TEST_F(DocCommandFramework, TraverseIntoAContainerKeepsItsRecords) {
  auto container = Traverse({0x35, 0x08, 0x01});
  // The second list runs on the container of the first. The bold set before must survive, so an
  // existing record may not be created anew.
  TdxDocCommandHelper::Traverse(TBytes{0x36, 0x08, 0x01}, *container, nullptr);
  EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FFontBold, 1);
  EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FFontItalic, 1);
}

TEST_F(DocCommandFramework, DataStreamModifiersJoinTheContainer) {
  // At 2: a list of 3 bytes holding italic on.
  const TBytes data{0xEE, 0xEE, 0x03, 0x00, 0x36, 0x08, 0x01};
  TdxDocBinaryReader reader(data);
  // The operand is the position 2, where a length word of 3 precedes the nested list. Both the
  // nested italic and the bold after the modifier must arrive in the same container.
  const auto container = Traverse({0x46, 0x66, 2, 0, 0, 0, 0x35, 0x08, 0x01}, &reader);
  EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FFontItalic, 1);
  EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FFontBold, 1);
  // The mark for being inside a nested list has to be down again when the traversal ends.
  EXPECT_FALSE(container->FInDataStreamList);
}

TEST_F(DocCommandFramework, ADataStreamListNamingItselfDoesNotRecurse) {
  // The nested list names its own position, so following it again would never end. Bold must still
  // be set, which shows that the list is run once and just the inner reference is passed over. The
  // high opcode byte is 0x64 for 0x646B and 0x66 for the other two.
  for (uint8_t opcodeLow : {0x6B, 0x45, 0x46}) {
    const uint8_t opcodeHigh = opcodeLow == 0x6B ? 0x64 : 0x66;
    // At 0: a list of 9 bytes: bold on, then the same modifier naming position 0.
    const TBytes data{0x09, 0x00, 0x35, 0x08, 0x01, opcodeLow, opcodeHigh, 0, 0, 0, 0};
    TdxDocBinaryReader reader(data);
    const auto container = Traverse({opcodeLow, opcodeHigh, 0, 0, 0, 0}, &reader);
    ASSERT_TRUE(container->FCharacterInfo) << int(opcodeLow);
    EXPECT_EQ(container->CharacterInfo().FFormattingInfo.FFontBold, 1);
  }
}

TEST_F(DocCommandFramework, DataStreamPositionsOutsideTheStreamAreIgnored) {
  const TBytes data{0x03, 0x00};
  TdxDocBinaryReader reader(data);
  // Position 0x1000 lies beyond the two bytes of data, and four 0xFF bytes are beyond any stream.
  // The last case has no stream at all; none of them may throw or create a record.
  EXPECT_TRUE(Traverse({0x46, 0x66, 0x00, 0x10, 0, 0}, &reader)->IsEmpty());
  EXPECT_TRUE(Traverse({0x46, 0x66, 0xFF, 0xFF, 0xFF, 0xFF}, &reader)->IsEmpty());
  EXPECT_TRUE(Traverse({0x46, 0x66, 0, 0, 0, 0}, nullptr)->IsEmpty());
}

TEST_F(DocCommandFramework, SingleModifierHasASizeByteOnlyForVariableOperands) {
  const TBytes operand{7, 8};
  // The size code of 0x4A43 already states two bytes. 0xCA49 is variable, so a reader could not
  // find the end of its operand without the size byte 2.
  EXPECT_EQ(TdxDocCommandHelper::CreateSinglePropertyModifier(0x4A43, operand), (TBytes{0x43, 0x4A, 7, 8}));
  EXPECT_EQ(TdxDocCommandHelper::CreateSinglePropertyModifier(0xCA49, operand), (TBytes{0x49, 0xCA, 2, 7, 8}));
}

// The registry: opcode 0 and each family's opcodes, once each; every command
// reports its own opcode, and what it writes parses back into the same bytes.
TEST_F(DocCommandFramework, RegistryWalk) {
  const auto registrations = TdxDocCommandFactory::Registrations();
  std::set<uint16_t> opcodes;
  for (const auto& registration : registrations) {
    // The second member of the insert result is false for an opcode seen before, so a double
    // registration fails here.
    EXPECT_TRUE(opcodes.insert(registration.Opcode).second) << std::hex << registration.Opcode;
    const auto command = registration.Create();
    EXPECT_EQ(command->GetOpcode(), registration.Opcode);
    EXPECT_TRUE(TdxDocCommandFactory::IsRegistered(registration.Opcode));

    // A sample operand: the fixed size, or 20 bytes of a variable form.
    const size_t size = TdxDocCommandHelper::HasVariableSize(registration.Opcode) ? 20 : FixedOperandSize(registration.Opcode);
    TBytes operand(size, 0);
    // Counting up from 1 gives each byte its own value, so swapped or lost bytes are more likely
    // to show than with zeros.
    for (size_t i = 0; i < operand.size(); ++i) operand[i] = static_cast<uint8_t>(i + 1);
    command->Read(operand);
    TdxDocBinaryWriter first;
    try {
      command->Write(first);
    } catch (const TdxNotImplementedException&) {
      // Commands that can be read but not written throw and are left out of the round trip, as are
      // those that write nothing.
      continue;
    }
    if (first.Bytes().empty()) continue;
    // The comparison is between the first and the second writing, not with the sample operand,
    // since reading may clamp or drop parts of arbitrary bytes. After one pass the result has to
    // be stable.
    auto reparsed = TdxDocCommandHelper::CreateDocCommands(first.Bytes(), Factory);
    ASSERT_EQ(reparsed.size(), 1u) << std::hex << registration.Opcode;
    EXPECT_EQ(reparsed[0]->GetOpcode(), registration.Opcode);
    TdxDocBinaryWriter second;
    reparsed[0]->Write(second);
    EXPECT_EQ(second.Bytes(), first.Bytes()) << std::hex << registration.Opcode;
  }
  // Opcode 0 and the character, paragraph and table families; the section family
  // joins them with the section table.
  EXPECT_EQ(registrations.size(), 1u + 35u + 57u + 48u + 44u);
  EXPECT_FALSE(TdxDocCommandFactory::IsRegistered(0xC699));
}

TEST_F(DocCommandFramework, TableCommandsWithoutAWriteForm) {
  TBytes written;
  // Both opcodes are read by the import, so the factory creates commands for them, but Write has
  // to throw instead of leaving a partial modifier in the output.
  for (uint16_t opcode : {uint16_t{0xD605}, uint16_t{0xD609}}) {
    TdxDocBinaryWriter writer;
    EXPECT_THROW(Factory.CreateCommand(opcode)->Write(writer), TdxNotImplementedException) << std::hex << opcode;
  }
}

TEST_F(DocCommandFramework, ATableDefinitionWritesItsTwoByteSizeAndReadsBack) {
  auto command = Factory.CreateCommand(0xD608);
  auto& definition = static_cast<TdxDocCommandTableDefinition&>(*command);
  definition.FOperand.FColumnsCount = 1;
  // One column needs two boundaries, always one more than the columns. They are signed, and -108
  // checks that a left edge beyond the margin survives.
  definition.FOperand.FPositions = {-108, 2000};
  definition.FOperand.FCells.resize(1);
  definition.FOperand.FCells[0].FVerticalMerging = TdxMergingState::Continue;
  TdxDocBinaryWriter writer;
  command->Write(writer);
  // Opcode, a size that counts itself (1 + 1 + 4 + 20), the count, two boundaries, one cell.
  const TBytes& bytes = writer.Bytes();
  ASSERT_EQ(bytes.size(), 2u + 2u + 25u);
  // The shift binds tighter than the or, so this joins the low and high size bytes.
  EXPECT_EQ(bytes[2] | bytes[3] << 8, 26);
  const TdxDocCommands read = TdxDocCommandHelper::CreateDocCommands(bytes, Factory);
  ASSERT_EQ(read.size(), 1u);
  const auto& back = static_cast<const TdxDocCommandTableDefinition&>(*read[0]).FOperand;
  EXPECT_EQ(back.FColumnsCount, 1);
  EXPECT_EQ(back.FPositions, (std::vector<int16_t>{-108, 2000}));
  ASSERT_EQ(back.FCells.size(), 1u);
  EXPECT_EQ(back.FCells[0].FVerticalMerging, TdxMergingState::Continue);
  // An empty border may come back either marked as not used or with style 0; both mean that no
  // line is drawn.
  EXPECT_TRUE(back.FCells[0].FTopBorder.FNotUseBorder || back.FCells[0].FTopBorder.FStyle == 0);
}
