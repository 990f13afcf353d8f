/*
 * Runs short byte lists of character, paragraph and frame modifiers through the DOC import
 * commands and checks the records they fill, then the bytes that some commands write. A modifier
 * is a two-byte opcode, low byte first, and its operand, so {0x3E, 0x2A, 2} is opcode 0x2A3E with
 * operand 2. The fixture helpers traverse a list into a new property container, keep it alive and
 * return one of its records. Modifiers of one list act in order on the same container, which lets
 * the tests show what a later one overrides or leaves alone.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Paragraph.h"
#include "DocCommandTestSupport.h"

#include <gtest/gtest.h>

using velmo::test::TBytes;
using CO = TzaDiveDizuUsedCharacterFormattingOption;
using PO = TzaDiveDizuUsedParagraphFormattingOption;
using FO = TdxUsedParagraphFrameFormattingOption;

namespace {

// Holds one container at a time, so a reference returned by a helper is good only until the next
// helper call, which destroys the container behind it. Check all values of a record before asking
// for another, or copy it as the tab test does with reread.
class DocCharacterAndParagraphModifiers : public velmo::test::TDocCommandTest {
protected:
  TdxCharacterInfo& Character(const TBytes& AGrpprl) {
    FContainer = Traverse(AGrpprl);
    return FContainer->CharacterInfo();
  }
  TdxParagraphInfo& Paragraph(const TBytes& AGrpprl) {
    FContainer = Traverse(AGrpprl);
    return FContainer->ParagraphInfo();
  }
  TdxFrameInfo& Frame(const TBytes& AGrpprl) {
    FContainer = Traverse(AGrpprl);
    return FContainer->FrameInfo();
  }
  std::unique_ptr<TdxDocPropertyContainer> FContainer;
};

}  // namespace

TEST_F(DocCharacterAndParagraphModifiers, Underline) {
  using U = TzaDiveDizuUnderlineType;
  // Code 2 turns words-only on and code 1 has to clear it again, or a plain single underline would
  // inherit the flag from an earlier modifier.
  const auto& wordsThenSingle = Character({0x3E, 0x2A, 2, 0x3E, 0x2A, 1});
  EXPECT_EQ(wordsThenSingle.FFormattingInfo.FFontUnderlineType, U::Single);
  EXPECT_FALSE(wordsThenSingle.FFormattingInfo.FUnderlineWordsOnly);

  const auto& words = Character({0x3E, 0x2A, 2});
  EXPECT_TRUE(words.FFormattingInfo.FUnderlineWordsOnly);
  EXPECT_TRUE(words.FFormattingOptions.GetValue(CO::UseUnderlineWordsOnly));

  // Code 3 followed by code 5 ends as Double, and code 5 alone still marks the type as used.
  const auto& unknown = Character({0x3E, 0x2A, 3, 0x3E, 0x2A, 5});
  EXPECT_EQ(unknown.FFormattingInfo.FFontUnderlineType, U::Double);
  EXPECT_TRUE(unknown.FFormattingOptions.GetValue(CO::UseFontUnderlineType));
  EXPECT_TRUE(Character({0x3E, 0x2A, 5}).FFormattingOptions.GetValue(CO::UseFontUnderlineType));

  // Words-only has no byte of its own: Single with the flag becomes code 2, while Wave with the
  // flag is written as plain 11 and the flag is lost.
  const struct {
    U Type;
    bool WordsOnly;
    uint8_t Code;
  } written[] = {{U::DashSmallGap, false, 0}, {U::Single, true, 2}, {U::ThickLongDashed, false, 55}, {U::Wave, true, 11}};
  for (const auto& w : written)
    EXPECT_EQ(Written<TdxDocCommandUnderline>([&](TdxDocCommandUnderline& C) {
                C.SetFontUnderlineType(w.Type);
                C.SetUnderlyneWordsOnly(w.WordsOnly);
              }),
              (TBytes{0x3E, 0x2A, w.Code}));
}

TEST_F(DocCharacterAndParagraphModifiers, CharacterValues) {
  // The pointer to member picks the field to check, so one loop covers three colour fields. Values
  // run alpha, red, green, blue from the high byte down: file bytes 0x12, 0x34, 0x56 become
  // 0xFF123456. Index 17 lies past the palette and gives 0. The ten-byte shading is foreground,
  // background and pattern; pattern 0 shows the background bytes 9, 8, 7.
  const struct {
    const char* Name;
    TBytes Grpprl;
    TdxAlphaColor TdxDocCharacterFormattingInfo::*Color;
    TdxAlphaColor Expected;
  } colours[] = {
      {"ico 6", {0x42, 0x2A, 6}, &TdxDocCharacterFormattingInfo::FForeColor, 0xFFFF0000},
      {"ico 2", {0x42, 0x2A, 2}, &TdxDocCharacterFormattingInfo::FForeColor, 0xFF0000FF},
      {"ico 17", {0x42, 0x2A, 17}, &TdxDocCharacterFormattingInfo::FForeColor, 0},
      {"colour reference", {0x70, 0x68, 0x12, 0x34, 0x56, 0}, &TdxDocCharacterFormattingInfo::FForeColor, 0xFF123456},
      {"underline colour", {0x77, 0x68, 1, 2, 3, 0}, &TdxDocCharacterFormattingInfo::FUnderlineColor, 0xFF010203},
      {"back ico", {0x0C, 0x2A, 7}, &TdxDocCharacterFormattingInfo::FBackColor, 0xFFFFFF00},
      {"back shading", {0x71, 0xCA, 10, 0, 0, 0, 0xFF, 9, 8, 7, 0, 0, 0}, &TdxDocCharacterFormattingInfo::FBackColor, 0xFF090807},
  };
  for (const auto& c : colours) EXPECT_EQ(Character(c.Grpprl).FFormattingInfo.*c.Color, c.Expected) << c.Name;

  // A size of 0 is raised to 1 and still counts as used.
  const auto& size = Character({0x43, 0x4A, 0, 0});
  EXPECT_EQ(size.FFormattingInfo.GetDoubleFontSize(), 1);
  EXPECT_TRUE(size.FFormattingOptions.GetValue(CO::UseDoubleFontSize));
  EXPECT_EQ(Character({0x49, 0xCA, 2, 0x18, 0}).FFormattingInfo.GetDoubleFontSize(), 24);
  EXPECT_EQ(Character({0x48, 0x2A, 1}).FFormattingInfo.FScript, TdxCharacterFormattingScript::Superscript);
  EXPECT_EQ(Character({0x48, 0x2A, 2}).FFormattingInfo.FScript, TdxCharacterFormattingScript::Subscript);
  EXPECT_EQ(Character({0x30, 0x4A, 5, 0}).FFormattingInfo.FStyleIndex, 5);

  // The operand is an index and not a name, so it is kept on the container, while the character
  // record gets just the use flag.
  Character({0x4F, 0x4A, 3, 0});
  EXPECT_EQ(FContainer->FFontFamilyNameIndex, 3);
  EXPECT_TRUE(FContainer->CharacterInfo().FFormattingOptions.GetValue(CO::UseFontName));
}

TEST_F(DocCharacterAndParagraphModifiers, SymbolsPicturesAndDeletedText) {
  // The operand is a font index and a character word. 0xF041 lies in 0xF000 to 0xF0FF, where
  // symbol fonts keep their codes, and is reduced to 0x41; 0xF100 is just past that range and
  // stays as it is.
  const auto& symbol = Character({0x09, 0x6A, 2, 0, 0x41, 0xF0});
  EXPECT_EQ(symbol.FSymbol, u'\x0041');
  EXPECT_TRUE(symbol.FSpecial);
  EXPECT_EQ(symbol.FSpecialCharactersFontFamilyNameIndex, 2);
  EXPECT_EQ(Character({0x09, 0x6A, 2, 0, 0x00, 0xF1}).FSymbol, u'\xF100');

  Character({0x03, 0x6A, 0x10, 0x20, 0, 0});
  EXPECT_EQ(FContainer->FDataStreamOffset, 0x2010);
  EXPECT_TRUE(FContainer->CharacterInfo().FSpecial);

  // The flag word 5 is binary 101, which sets FPictureBullet and FDefaultPicture and leaves the
  // flag between them clear. The second modifier adds the position without disturbing them.
  const auto& bullet = Character({0x88, 0x48, 0x05, 0x00, 0x87, 0x68, 7, 0, 0, 0});
  EXPECT_TRUE(bullet.FPictureBulletInformation.FPictureBullet);
  EXPECT_FALSE(bullet.FPictureBulletInformation.FSuppressBulletResize);
  EXPECT_TRUE(bullet.FPictureBulletInformation.FDefaultPicture);
  EXPECT_EQ(bullet.FPictureBulletInformation.FPictureCharacterPosition, 7);

  // The deletion mark sits on the container itself and creates no record, so IsEmpty alone does
  // not tell that a list had no effect.
  auto deleted = Traverse({0x00, 0x08, 0x01, 0x00, 0x08, 0x81, 0x00, 0x08, 0x81});
  EXPECT_TRUE(deleted->FIsDeleted);
  EXPECT_TRUE(deleted->IsEmpty());
}

TEST_F(DocCharacterAndParagraphModifiers, IndentsAndSpacing) {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  // The sign of the file value picks the type and the record keeps the magnitude: -360 is Hanging
  // with 360, 0 is None and 16 is Indented.
  const auto& hanging = Paragraph({0x11, 0x84, 0x98, 0xFE});  // -360
  EXPECT_EQ(hanging.FFormattingInfo.GetFirstLineIndentType(), F::Hanging);
  EXPECT_EQ(hanging.FFormattingInfo.GetFirstLineIndent(), 360);
  EXPECT_TRUE(hanging.FFormattingOptions.GetValue(PO::UseFirstLineIndent));
  EXPECT_EQ(Paragraph({0x60, 0x84, 0, 0}).FFormattingInfo.GetFirstLineIndentType(), F::None);
  EXPECT_EQ(Paragraph({0x11, 0x84, 0x10, 0}).FFormattingInfo.GetFirstLineIndentType(), F::Indented);

  EXPECT_EQ(Paragraph({0x5E, 0x84, 0xF4, 0x01}).FFormattingInfo.GetLeftIndent(), 500);
  EXPECT_EQ(Paragraph({0x0E, 0x84, 0xF4, 0x01}).FFormattingInfo.GetRightIndent(), 500);
  EXPECT_EQ(Paragraph({0x13, 0xA4, 0x78, 0}).FFormattingInfo.GetSpacingBefore(), 120);
  // A negative spacing, which the model refuses, is read as 0.
  EXPECT_EQ(Paragraph({0x14, 0xA4, 0x88, 0xFF}).FFormattingInfo.GetSpacingAfter(), 0);

  // 40000 does not fit a signed word and would read back as -25536, so it is cut to 0x7BC0, which
  // is 31680 twips or 22 inches.
  EXPECT_EQ(Written<TdxDocCommandLogicalLeftIndent>([](auto& C) { C.SetValue(40000); }), (TBytes{0x5E, 0x84, 0xC0, 0x7B}));
  EXPECT_EQ(Written<TdxDocCommandFirstLineIndent>([](auto& C) { C.SetValue(-360); }), (TBytes{0x11, 0x84, 0x98, 0xFE}));
}

TEST_F(DocCharacterAndParagraphModifiers, LineSpacing) {
  using S = TzaDiveDizuParagraphLineSpacing;
  // The operand is a signed line value and a multiple flag. With the flag at 0, a negative value
  // is exact and a positive one a minimum. With the flag at 1, the value counts 240ths of a line:
  // 300 / 240 = 1.25.
  const struct {
    int16_t Line, Multiple;
    S Type;
    float Value;
  } cases[] = {{-300, 0, S::Exactly, 300}, {300, 0, S::AtLeast, 300}, {300, 1, S::Multiple, 1.25f},
               {240, 1, S::Single, 1.0f},  {360, 1, S::Sesquialteral, 1.5f}, {480, 1, S::Double, 2.0f}};
  for (const auto& c : cases) {
    // The cast keeps the two's complement bits, so -300 becomes 0xFED4 and is stored as 0xD4,
    // 0xFE.
    const auto line = static_cast<uint16_t>(c.Line);
    const auto& info = Paragraph({0x12, 0x64, static_cast<uint8_t>(line), static_cast<uint8_t>(line >> 8),
                                  static_cast<uint8_t>(c.Multiple), 0});
    EXPECT_EQ(info.FFormattingInfo.GetLineSpacingType(), c.Type) << c.Line;
    const float expected = c.Multiple == 0 ? static_cast<float>(Twips(static_cast<int32_t>(c.Value))) : c.Value;
    EXPECT_FLOAT_EQ(info.FFormattingInfo.GetLineSpacing(), expected) << c.Line;
  }
}

TEST_F(DocCharacterAndParagraphModifiers, OutlineLevelsAndAlignment) {
  // Bytes 0 to 8 are levels 1 to 9, and byte 9 is body text, level 0 in the model. A byte out of
  // range, such as 200, also reads as body text.
  const struct {
    uint8_t Byte;
    int32_t Level;
  } levels[] = {{9, 0}, {0, 1}, {8, 9}, {200, 0}};
  for (const auto& l : levels) EXPECT_EQ(Paragraph({0x40, 0x26, l.Byte}).FFormattingInfo.GetOutlineLevel(), l.Level);
  // Level 0 has to go out as 9, because a 0 in the file would turn body text into a first-level
  // heading.
  EXPECT_EQ(Written<TdxDocCommandOutlineLevel>([](auto& C) { C.SetValue(0); }), (TBytes{0x40, 0x26, 9}));
  EXPECT_EQ(Written<TdxDocCommandOutlineLevel>([](auto& C) { C.SetValue(1); }), (TBytes{0x40, 0x26, 0}));

  EXPECT_EQ(Paragraph({0x03, 0x24, 1}).FFormattingInfo.GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(Paragraph({0x61, 0x24, 7}).FFormattingInfo.GetAlignment(), TzaDiveDizuParagraphAlignment::Justify);
  EXPECT_EQ(Written<TdxDocCommandAlignment>([](auto& C) { C.SetAlignment(TzaDiveDizuParagraphAlignment::Right); }),
            (TBytes{0x03, 0x24, 2}));
}

TEST_F(DocCharacterAndParagraphModifiers, TheTenByteShadingWinsInEitherOrder) {
  const TBytes shading10{0x4D, 0xC6, 10, 0, 0, 0, 0xFF, 0x11, 0x22, 0x33, 0, 0, 0};
  // The low five bits are the foreground index, the next five the background index and the top six
  // the pattern: 0xA6 is 6 + (5 << 5) with pattern 0.
  const TBytes shading2{0x2D, 0x44, 0xA6, 0x00};  // background ico 5, foreground ico 6
  TBytes first = shading10;
  first.insert(first.end(), shading2.begin(), shading2.end());
  TBytes second = shading2;
  second.insert(second.end(), shading10.begin(), shading10.end());
  // With shading10 last it would win by order alone. The other order is the real check: the
  // two-byte form must not replace a ten-byte colour already read, or the result would be
  // 0xFFFF00FF.
  for (const TBytes& grpprl : {first, second}) {
    const auto& info = Paragraph(grpprl);
    EXPECT_EQ(info.FFormattingInfo.GetBackColor(), 0xFF112233);
    EXPECT_TRUE(info.FFormattingOptions.GetValue(PO::UseBackColor));
  }
  // 0x0400 is pattern 1, solid, with both indexes 0, so the automatic foreground shows as black.
  // 0x00A0 has pattern 0, so background index 5 shows.
  EXPECT_EQ(Paragraph({0x2D, 0x44, 0x00, 0x04}).FFormattingInfo.GetBackColor(), 0xFF000000);
  EXPECT_EQ(Paragraph({0x2D, 0x44, 0xA0, 0x00}).FFormattingInfo.GetBackColor(), 0xFFFF00FF);
  // Ten percent black over white shows light grey.
  EXPECT_EQ(Paragraph({0x4D, 0xC6, 10, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 3, 0}).FFormattingInfo.GetBackColor(), 0xFFE5E5E5);
}

TEST_F(DocCharacterAndParagraphModifiers, BordersInBothForms) {
  // The four-byte form is width, line type, colour index and distance; the eight-byte form begins
  // with a full colour. Both set the top border and the later one holds. Widths are eighths of a
  // point: 4 is half a point or 10 twips, and 6 would be 15.
  const auto& info = Paragraph({0x24, 0x64, 6, 3, 6, 2, 0x4E, 0xC6, 8, 0, 0, 0xFF, 0, 4, 1, 0, 0});
  const auto& top = info.FFormattingInfo.GetTopBorder();
  EXPECT_EQ(top.GetStyle(), TdxBorderLineStyle::Single);
  EXPECT_EQ(top.GetWidth(), Twips(10));
  EXPECT_EQ(top.GetColor(), 0xFF0000FF);
  const auto& left = Paragraph({0x25, 0x64, 6, 3, 6, 2}).FFormattingInfo.GetLeftBorder();
  EXPECT_EQ(left.GetStyle(), TdxBorderLineStyle::Double);
  EXPECT_EQ(left.GetWidth(), Twips(15));
  EXPECT_EQ(left.GetColor(), 0xFFFF0000);
  EXPECT_EQ(left.GetOffset(), 2);
  // Unused all-zero border still sets a None border.
  const auto& none = Paragraph({0x26, 0x64, 0, 0, 0, 0});
  EXPECT_EQ(none.FFormattingInfo.GetBottomBorder().GetStyle(), TdxBorderLineStyle::None);
  // Without the use flag, an explicit None could not be told from a border that was never set.
  EXPECT_TRUE(none.FFormattingOptions.GetValue(PO::UseBottomBorder));
}

TEST_F(DocCharacterAndParagraphModifiers, Tabs) {
  using A = TzaDiveDizuTabAlignmentType;
  using L = TzaDiveDizuTabLeaderType;
  // The low three bits are the alignment and the next three the leader. 0x0C is alignment 4 with
  // leader 1 and reads as Left; 0x32 is alignment 2 with leader 6, which reads as None.
  const struct {
    uint8_t Byte;
    A Alignment;
    L Leader;
  } descriptors[] = {{0x0C, A::Left, L::Dots}, {0x03, A::Decimal, L::None}, {0x29, A::Center, L::MiddleDots},
                     {0x32, A::Right, L::None}};
  for (const auto& d : descriptors) {
    const auto descriptor = TdxTabDescriptor::FromByte(d.Byte);
    EXPECT_EQ(descriptor.FTabAlignment, d.Alignment) << int(d.Byte);
    EXPECT_EQ(descriptor.FTabLeader, d.Leader) << int(d.Byte);
  }
  // One deleted position (720), one added (1440, right with dots).
  const auto& info = Paragraph({0x0D, 0xC6, 7, 1, 0xD0, 0x02, 1, 0xA0, 0x05, 0x0A});
  // A deleted stop stays in the list as a marked item, so the count is not the number of visible
  // stops.
  ASSERT_EQ(info.FTabInfo.GetCount(), 2);
  EXPECT_TRUE(info.FTabInfo.GetItem(0).Deleted());
  EXPECT_EQ(info.FTabInfo.GetItem(0).Position(), Twips(720));
  EXPECT_EQ(info.FTabInfo.GetItem(1).Alignment(), A::Right);
  EXPECT_EQ(info.FTabInfo.GetItem(1).Leader(), L::Dots);
}

TEST_F(DocCharacterAndParagraphModifiers, ManyTabsWriteAtMost64SoTheSizeByteHolds) {
  std::vector<TdxTabInfo> stops;
  for (int32_t i = 0; i < 100; ++i) stops.emplace_back(Twips(100 * (i + 1)));
  const TdxTabFormattingInfo tabs(stops);
  const auto bytes = Written<TdxDocCommandChangeParagraphTabs>([&](auto& C) { C.SetTabs(&tabs, &Units()); });
  ASSERT_EQ(bytes.size(), 2u + 1u + 2u + 3u * 64u);
  // Two count bytes and three bytes per stop, a position word and a descriptor, make 194. All 100
  // stops would need 302, more than one byte can state.
  EXPECT_EQ(bytes[2], 2 + 3 * 64);
  EXPECT_EQ(bytes[4], 64);
  const auto reread = Paragraph(bytes);
  EXPECT_EQ(reread.FTabInfo.GetCount(), 64);

  // The close form also writes (zero) tolerances: 63 deleted tabs keep the size below 255.
  std::vector<TdxTabInfo> deleted;
  for (int32_t i = 0; i < 100; ++i) deleted.emplace_back(Twips(100 * (i + 1)), TzaDiveDizuTabAlignmentType::Left,
                                                          TzaDiveDizuTabLeaderType::None, true);
  const TdxTabFormattingInfo deletedTabs(deleted);
  const auto close = Written<TdxDocCommandChangeParagraphTabsClose>([&](auto& C) { C.SetTabs(&deletedTabs, &Units()); });
  // A deletion takes a position word and a tolerance word, so 63 of them make 254 and 64 would
  // make 258. The size must also miss 255, which marks an operand whose length is computed from
  // its counts.
  EXPECT_EQ(close[2], 2 + 4 * 63);
  EXPECT_EQ(close[3], 63);
  const auto& closeRead = Paragraph(close);
  ASSERT_EQ(closeRead.FTabInfo.GetCount(), 63);
  EXPECT_TRUE(closeRead.FTabInfo.GetItem(62).Deleted());
  EXPECT_EQ(closeRead.FTabInfo.GetItem(62).Position(), Twips(6300));
}

TEST_F(DocCharacterAndParagraphModifiers, ListsTablesAndStyles) {
  // The second 0x460B carries 0x07FF, which is not taken as a list index, so the earlier 3 stays.
  const auto& info = Paragraph({0x0B, 0x46, 3, 0, 0x0B, 0x46, 0xFF, 0x07, 0x0A, 0x26, 2, 0x00, 0x46, 4, 0,
                                0x16, 0x24, 1, 0x49, 0x66, 2, 0, 0, 0});
  EXPECT_EQ(info.FListInfoIndex, 3);
  EXPECT_EQ(info.FListLevel, 2);
  EXPECT_EQ(info.FParagraphStyleIndex, 4);
  EXPECT_TRUE(info.FInTable);
  EXPECT_EQ(info.FTableDepth, 2);

  // 0x664A takes back the depth that 0x2416 gave. Depth and FInTable have to change together,
  // since depth 0 means outside any table.
  const auto& leaving = Paragraph({0x16, 0x24, 1, 0x4A, 0x66, 0xFF, 0xFF, 0, 0});
  EXPECT_EQ(leaving.FTableDepth, 0);
  EXPECT_FALSE(leaving.FInTable);
}

TEST_F(DocCharacterAndParagraphModifiers, Frames) {
  // The top bit of the word means at least and the other 15 bits are the height. 0x8000 is height
  // 0, which marks the height as used but sets no rule; 0x812C is at least 300 and 0x012C exactly
  // 300.
  const auto& noHeight = Frame({0x2B, 0x44, 0x00, 0x80});
  EXPECT_EQ(noHeight.FFormattingInfo.GetHeight(), 0);
  EXPECT_TRUE(noHeight.FFormattingOptions.GetValue(FO::UseHeight));
  EXPECT_FALSE(noHeight.FFormattingOptions.GetValue(FO::UseHorizontalRule));
  const auto& atLeast = Frame({0x2B, 0x44, 0x2C, 0x81});
  EXPECT_EQ(atLeast.FFormattingInfo.GetHeight(), 300);
  EXPECT_EQ(atLeast.FFormattingInfo.GetHorizontalRule(), TdxParagraphFrameHorizontalRule::AtLeast);
  EXPECT_EQ(Frame({0x2B, 0x44, 0x2C, 0x01}).FFormattingInfo.GetHorizontalRule(), TdxParagraphFrameHorizontalRule::Exact);

  EXPECT_EQ(Frame({0x23, 0x24, 2}).FFormattingInfo.GetTextWrapType(), TdxParagraphFrameTextWrapType::Around);
  EXPECT_EQ(Frame({0x1A, 0x84, 0x10, 0x0E, 0x18, 0x84, 5, 0}).FFormattingInfo.GetWidth(), 3600);
  EXPECT_EQ(FContainer->FrameInfo().FFormattingInfo.GetX(), 5);

  // Bits 4 and 5 hold the vertical anchor, bits 6 and 7 the horizontal one. In 0x90 they are 1 and
  // 2, and both mean Page, so the two directions number their anchors differently.
  const auto& anchored = Frame({0x1B, 0x26, 0x90});
  EXPECT_EQ(anchored.FFormattingInfo.GetHorizontalPositionType(), TdxParagraphFrameHorizontalPositionType::Page);
  EXPECT_EQ(anchored.FFormattingInfo.GetVerticalPositionType(), TdxParagraphFrameVerticalPositionType::Page);
  EXPECT_TRUE(anchored.FFormattingOptions.GetValue(FO::UseHorizontalPositionType));
  EXPECT_TRUE(anchored.FFormattingOptions.GetValue(FO::UseVerticalPositionType));
  // The same modifier also fills the floating position of the table and turns on Around wrapping,
  // so both records must stay in line.
  const auto& position = FContainer->TableInfo().FTableProperties->FloatingPosition();
  EXPECT_EQ(position.GetHorizontalAnchor(), TdxHorizontalAnchorTypes::Page);
  EXPECT_EQ(position.GetVerticalAnchor(), TdxVerticalAnchorTypes::Page);
  EXPECT_EQ(position.GetTextWrapping(), TdxTextWrapping::Around);
  EXPECT_EQ(Written<TdxDocCommandFramePosition>([](auto& C) {
              C.SetPositionTypes(TdxParagraphFrameHorizontalPositionType::Page, TdxParagraphFrameVerticalPositionType::Page);
            }),
            (TBytes{0x1B, 0x26, 0x90}));
  // The table command uses the same bit layout under its own opcode: Column is 0 and Paragraph is
  // 2, which gives 2 << 4 = 0x20.
  TdxTableFloatingPositionInfo info;
  info.SetHorizontalAnchor(TdxHorizontalAnchorTypes::Column);
  info.SetVerticalAnchor(TdxVerticalAnchorTypes::Paragraph);
  TdxDocCommandTablePosition fromTable(info);
  TdxDocBinaryWriter writer;
  fromTable.Write(writer);
  EXPECT_EQ(writer.Bytes(), (TBytes{0x0D, 0x36, 0x20}));
}
