/*
 * Checks the formatting modifiers that the DOC writer produces, byte by byte, and then by feeding
 * them to the reader. A modifier is a two-byte code, low byte first, followed by its operand. The
 * tests fill a formatting info with values and an options object with flags that say which values
 * are set, pass both to an actions class that writes into a binary writer, and compare the
 * writer's bytes. The order of the modifiers is part of what is expected, since later ones act on
 * the result of earlier ones. The two read-back tests compare the flags as well as the values.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "DocCommandTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using velmo::test::TBytes;

namespace {

using C = TzaDiveDizuUsedCharacterFormattingOption;
using P = TzaDiveDizuUsedParagraphFormattingOption;

class DocFormattingModifiers : public velmo::test::TDocCommandTest {
protected:
  // Sets a known default size, so the 24 in the expected bytes below comes from here and not from
  // whatever a new model starts with.
  void SetUp() override {
    auto& defaults = *Model.GetDefaultCharacterProperties();
    defaults.SetDoubleFontSize(24);
  }

  // A run's modifiers: formatting set by ASetUp, in the given styles.
  TBytes Run(const std::function<void(TdxCharacterFormattingInfo&, TdxCharacterFormattingOptions&)>& ASetUp,
             int32_t ACharacterStyle, int32_t AParagraphStyle, int32_t AFontIndex = 0) {
    // Info and options start out unset, so a case writes just what its ASetUp switches on. A value
    // without its flag has no effect on what is expected.
    TdxCharacterFormattingInfo info;
    TdxCharacterFormattingOptions options;
    ASetUp(info, options);
    TdxDocBinaryWriter writer;
    TdxDocCharacterPropertiesActions(writer, AFontIndex, info, options, Model)
        .CreateCharacterPropertiesModifiers(ACharacterStyle, AParagraphStyle, false);
    return writer.Bytes();
  }

  // placeholder
  TBytes Paragraph(const std::function<void(TdxParagraphFormattingInfo&, TdxParagraphFormattingOptions&)>& ASetUp,
                   int32_t AListIndex = -1, int32_t ALevel = 0) {
    // AListIndex counts from 0; -1 means that nothing is said about a list, and -2 that the
    // paragraph is expressly in none.
    TdxParagraphFormattingInfo info;
    TdxParagraphFormattingOptions options;
    ASetUp(info, options);
    TdxDocBinaryWriter writer;
    TdxDocParagraphPropertiesActions(writer, info, options, &FTabs, AListIndex, ALevel, Model)
        .CreateParagraphPropertyModifiers();
    return writer.Bytes();
  }

  // Handed to the paragraph actions by pointer. It is empty unless a test fills it, as each test
  // gets a fixture of its own.
  TdxTabFormattingInfo FTabs;
};

TEST_F(DocFormattingModifiers, CharacterModifiersOfRuns) {
  using F = std::function<void(TdxCharacterFormattingInfo&, TdxCharacterFormattingOptions&)>;
  const F none = [](auto&, auto&) {};
  struct TCase {
    const char* Name;
    F SetUp;
    int32_t CharacterStyle;
    int32_t ParagraphStyle;
    TBytes Expected;
  };
  // Character style 10 writes no style modifier. With paragraph style 0 it brings in the default
  // size, 24, as two modifiers; with paragraph style 3 nothing is written. Character style 15
  // writes its own index and no default size. A size set on the run, 30, takes the default's
  // place.
  const TCase cases[] = {
      // Complex-script letters take their size, bold, italic and font from modifiers of their own.
      {"default style in Normal", none, 10, 0, {0x43, 0x4A, 24, 0, 0x61, 0x4A, 24, 0}},
      {"default style elsewhere", none, 10, 3, {}},
      {"user character style", none, 15, 0, {0x30, 0x4A, 15, 0}},
      {"own size", [](auto& I, auto& O) { I.SetDoubleFontSize(30); O.SetValue(C::UseDoubleFontSize, true); }, 10, 0,
       {0x43, 0x4A, 30, 0, 0x61, 0x4A, 30, 0}},
      {"font", [](auto&, auto& O) { O.SetValue(C::UseFontName, true); }, 10, 3,
       {0x4F, 0x4A, 7, 0, 0x50, 0x4A, 7, 0, 0x51, 0x4A, 7, 0, 0x5E, 0x4A, 7, 0}},
      {"not italic", [](auto& I, auto& O) { I.SetFontItalic(false); O.SetValue(C::UseFontItalic, true); }, 10, 3,
       {0x36, 0x08, 0, 0x5D, 0x08, 0}},
      {"double strikeout",
       [](auto& I, auto& O) { I.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Double); O.SetValue(C::UseFontStrikeoutType, true); },
       10, 3, {0x37, 0x08, 0, 0x53, 0x2A, 1}},
      {"single strikeout",
       [](auto& I, auto& O) { I.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single); O.SetValue(C::UseFontStrikeoutType, true); },
       10, 3, {0x53, 0x2A, 0, 0x37, 0x08, 1}},  // the strikeout that is on comes last
      {"single words-only underline",
       [](auto& I, auto& O) {
         I.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
         I.SetUnderlineWordsOnly(true);
         // Both flags lead to the same underline modifier, so it appears twice, each time with the
         // value 2 for a single underline under words only.
         O.SetValue(C::UseFontUnderlineType, true);
         O.SetValue(C::UseUnderlineWordsOnly, true);
       },
       10, 3, {0x3E, 0x2A, 2, 0x3E, 0x2A, 2}},
      {"black back colour", [](auto& I, auto& O) { I.SetBackColor(0); O.SetValue(C::UseBackColor, true); }, 10, 3, {}},
      {"white back colour", [](auto& I, auto& O) { I.SetBackColor(0xFFFFFF); O.SetValue(C::UseBackColor, true); }, 10, 3,
       {}},
      {"bold before size",
       [](auto& I, auto& O) { I.SetFontBold(true); O.SetValue(C::UseFontBold, true); O.SetValue(C::UseStrikeoutColor, true); },
       10, 0, {0x35, 0x08, 1, 0x5C, 0x08, 1, 0x43, 0x4A, 24, 0, 0x61, 0x4A, 24, 0}},
  };
  // The font index 7 shows up in the font case alone, four times, once for each of the modifiers
  // that set a font. The name in the message tells which case failed.
  for (const TCase& c : cases) EXPECT_EQ(Run(c.SetUp, c.CharacterStyle, c.ParagraphStyle, 7), c.Expected) << c.Name;
}

TEST_F(DocFormattingModifiers, DefaultSizeComesFromNormalWhenItSetsOne) {
  // The size of the Normal style, 28, goes before the document's default of 24 from SetUp.
  Model.GetParagraphStyles()->DefaultItem()->CharacterProperties().SetDoubleFontSize(28);
  EXPECT_EQ(Run([](auto&, auto&) {}, 10, 0), (TBytes{0x43, 0x4A, 28, 0, 0x61, 0x4A, 28, 0}));

  // A style's character group carries the size as well.
  TdxDocBinaryWriter writer;
  // The call without arguments is the one for a style's own formatting: no style index is written,
  // but the size is.
  TdxDocCharacterPropertiesActions(writer, 0, TdxCharacterFormattingInfo(), TdxCharacterFormattingOptions(), Model)
      .CreateCharacterPropertiesModifiers();
  EXPECT_EQ(writer.Bytes(), (TBytes{0x43, 0x4A, 28, 0, 0x61, 0x4A, 28, 0}));
}

TEST_F(DocFormattingModifiers, SpecialSymbolsAndPictures) {
  TdxDocBinaryWriter writer;
  // The flag for a special character comes first, then the location. The offset 0x1234 is written
  // as four bytes, low byte first: 34 12 00 00.
  TdxDocCharacterPropertiesActions(writer, 0, nullptr).CreateInlinePicturePropertiesModifiers(10, 0x1234);
  // Without formatting there is no size either, even in the Normal slot.
  EXPECT_EQ(writer.Bytes(), (TBytes{0x55, 0x08, 1, 0x03, 0x6A, 0x34, 0x12, 0, 0}));
}

TEST_F(DocFormattingModifiers, ListLevelsCarryNoStyleNorDefaultSize) {
  TdxListLevel level(&Model);
  level.GetCharacterProperties().SetFontBold(true);
  // This setting is what adds the two picture bullet modifiers at the end of the expected bytes.
  level.GetListLevelProperties().SetSuppressBulletResize(true);
  level.GetParagraphProperties().SetLeftIndent(720);
  const TBytes pictureBullet{0x87, 0x68, 0, 0, 0, 0, 0x88, 0x48, 2, 0};
  // For a run, style 10 would bring the default size and style 15 its own index. A list level must
  // give the same bytes for both.
  for (int32_t style : {10, 15}) {
    TdxDocBinaryWriter writer;
    TdxDocListCharacterPropertiesActions(writer, 3, level).CreateCharacterPropertiesModifiers(style, 0, false);
    TBytes expected{0x35, 0x08, 1, 0x5C, 0x08, 1};
    expected.insert(expected.end(), pictureBullet.begin(), pictureBullet.end());
    EXPECT_EQ(writer.Bytes(), expected) << style;
  }
  TdxDocBinaryWriter paragraph;
  TdxDocParagraphPropertiesActions(paragraph, level).CreateParagraphPropertyModifiers();
  // 720 is 0x02D0. The left indent is written twice, under the codes 0x845E and 0x840F.
  EXPECT_EQ(paragraph.Bytes(), (TBytes{0x5E, 0x84, 0xD0, 0x02, 0x0F, 0x84, 0xD0, 0x02}));
}

TEST_F(DocFormattingModifiers, CharacterModifiersReadBack) {
  TdxCharacterFormattingInfo info;
  TdxCharacterFormattingOptions options;
  info.SetAllCaps(true);
  info.SetBackColor(0xFF00FF00);
  info.SetForeColor(0xFF0000FF);
  info.SetUnderlineColor(0xFF800000);
  info.SetFontBold(true);
  info.SetFontItalic(true);
  // An odd number of half points, so a writer or reader that rounded to whole points would be
  // noticed.
  info.SetDoubleFontSize(19);
  info.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Double);
  info.SetFontUnderlineType(TzaDiveDizuUnderlineType::Dotted);
  info.SetHidden(true);
  info.SetScript(TdxCharacterFormattingScript::Subscript);
  for (C option : {C::UseAllCaps, C::UseBackColor, C::UseForeColor, C::UseUnderlineColor, C::UseFontBold,
                   C::UseFontItalic, C::UseDoubleFontSize, C::UseFontStrikeoutType, C::UseFontUnderlineType,
                   C::UseHidden, C::UseScript})
    options.SetValue(option, true);

  TdxDocBinaryWriter writer;
  // Paragraph style 1 keeps the default size out, so the size read back is the one set on the run.
  TdxDocCharacterPropertiesActions(writer, 0, info, options, Model).CreateCharacterPropertiesModifiers(10, 1, false);
  const auto container = Traverse(writer.Bytes());
  const TdxCharacterInfo& read = container->CharacterInfo();
  // Equal flags mean that the reader found the modifiers for all eleven options and took none of
  // them for something else.
  EXPECT_EQ(read.FFormattingOptions, options);
  // What was read is laid over a fresh info, which supplies the values the file doesn't mention.
  TdxCharacterFormattingInfo merged =
      TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(read.FFormattingInfo, TdxCharacterFormattingInfo());
  // The font travels as an index into the font table, not as a name.
  merged.SetFontName(info.GetFontName());
  EXPECT_TRUE(merged.Equals(info));
}

TEST_F(DocFormattingModifiers, ParagraphModifiers) {
  using F = std::function<void(TdxParagraphFormattingInfo&, TdxParagraphFormattingOptions&)>;
  const F none = [](auto&, auto&) {};
  using S = TzaDiveDizuParagraphLineSpacing;
  const auto spacing = [](S AType, float AValue) -> F {
    // Captures by value, because the returned function is called after the parameters of this one
    // are gone.
    return [=](auto& I, auto& O) {
      I.SetLineSpacingType(AType);
      I.SetLineSpacing(AValue);
      O.SetValue(P::UseLineSpacing, true);
    };
  };
  struct TCase {
    const char* Name;
    F SetUp;
    int32_t List;
    int32_t Level;
    TBytes Expected;
  };
  // A list index is written plus one, 4 as 5, so that 0 can mean no list. Multiple spacing counts
  // in 240ths of a line with a closing 1: 1.5 gives 360, 0x0168. As a float 1.15 lies just below
  // its true value, so the product is cut to 275, 0x0113. Exact spacing is written negative, 300
  // as 0xFED4, and at least 300.7 is cut to 300, both with a closing 0.
  const TCase cases[] = {
      {"no list", none, -1, 0, {}},
      {"explicitly no list", none, -2, 3, {0x0B, 0x46, 0, 0}},
      // The level before the list: LibreOffice takes the level in force when it meets the list.
      {"list 4 level 2", none, 4, 2, {0x0A, 0x26, 2, 0x0B, 0x46, 5, 0}},
      {"hanging 360",
       [](auto& I, auto& O) {
         I.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
         // The sign carries the kind of indent: hanging by 360 becomes -360, 0xFE98 in 16 bits,
         // written under two codes.
         I.SetFirstLineIndent(360);
         O.SetValue(P::UseFirstLineIndent, true);
       },
       -1, 0, {0x11, 0x84, 0x98, 0xFE, 0x60, 0x84, 0x98, 0xFE}},
      {"multiple 1.15", spacing(S::Multiple, 1.15f), -1, 0, {0x12, 0x64, 0x13, 0x01, 1, 0}},
      {"exactly 300", spacing(S::Exactly, 300.0f), -1, 0, {0x12, 0x64, 0xD4, 0xFE, 0, 0}},
      {"at least 300.7", spacing(S::AtLeast, 300.7f), -1, 0, {0x12, 0x64, 0x2C, 0x01, 0, 0}},
      {"sesquialteral", spacing(S::Sesquialteral, 1.5f), -1, 0, {0x12, 0x64, 0x68, 0x01, 1, 0}},
      {"white back colour", [](auto& I, auto& O) { I.SetBackColor(0xFFFFFF); O.SetValue(P::UseBackColor, true); }, -1,
       0, {}},
      {"outline level 0 and keep with next",
       [](auto& I, auto& O) {
         I.SetKeepWithNext(true);
         O.SetValue(P::UseKeepWithNext, true);
         // No level is set, so it is 0, which the file expresses as 9.
         O.SetValue(P::UseOutlineLevel, true);
       },
       -1, 0, {0x06, 0x24, 1, 0x40, 0x26, 9}},
      {"indents in order",
       [](auto& I, auto& O) {
         I.SetLeftIndent(720);
         I.SetRightIndent(100);
         I.SetAlignment(TzaDiveDizuParagraphAlignment::Center);
         // The flags are set with the alignment last, yet it is expected first in the bytes: the
         // writer's own order decides.
         for (P option : {P::UseLeftIndent, P::UseRightIndent, P::UseAlignment}) O.SetValue(option, true);
       },
       -1, 0,
       {0x61, 0x24, 1, 0x5E, 0x84, 0xD0, 0x02, 0x0F, 0x84, 0xD0, 0x02, 0x5D, 0x84, 100, 0, 0x0E, 0x84, 100, 0}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Paragraph(c.SetUp, c.List, c.Level), c.Expected) << c.Name;

  const TBytes black = Paragraph([](auto& I, auto& O) { I.SetBackColor(0); O.SetValue(P::UseBackColor, true); });
  // Two bytes of code, one of length and ten of shading make 13. White wrote nothing in the cases
  // above, while black does; for characters neither is written.
  ASSERT_EQ(black.size(), 13u);
  EXPECT_EQ(black[0], 0x4D);
  EXPECT_EQ(black[1], 0xC6);
}

TEST_F(DocFormattingModifiers, FramesBelongToParagraphsOnly) {
  auto& paragraph = *Model.GetMainPieceTable()->GetParagraphs()->First();
  // The paragraph has no frame properties until they are created, so this has to come before they
  // are fetched.
  paragraph.CreateFrameProperties();
  auto& frame = *paragraph.GetFrameProperties();
  frame.SetWidth(2000);
  frame.SetHeight(500);
  frame.SetHorizontalRule(TdxParagraphFrameHorizontalRule::AtLeast);
  frame.SetX(100);
  frame.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);

  TdxDocBinaryWriter own;
  // The cast selects the constructor that takes a paragraph, the one that looks at its frame.
  TdxDocParagraphPropertiesActions(own, static_cast<const TdxParagraph&>(paragraph)).CreateParagraphPropertyModifiers();
  // The height 500 is 0x01F4; its top bit, 0x8000, marks it as a minimum, which gives 0x81F4. The
  // width 2000 is 0x07D0.
  const TBytes expectedStart{0x23, 0x24, 2, 0x2B, 0x44, 0xF4, 0x81, 0x1A, 0x84, 0xD0, 0x07, 0x18, 0x84, 100, 0};
  // Makes sure that the 15 bytes compared next exist, and that at least six more follow them.
  ASSERT_GE(own.Bytes().size(), expectedStart.size() + 6);
  EXPECT_EQ(TBytes(own.Bytes().begin(), own.Bytes().begin() + 15), expectedStart);

  // A frame taller than the fifteen bits of the height is written at their limit.
  frame.SetHeight(40000);
  TdxDocBinaryWriter tall;
  TdxDocParagraphPropertiesActions(tall, static_cast<const TdxParagraph&>(paragraph)).CreateParagraphPropertyModifiers();
  // The first three bytes are the wrapping modifier. 40000 is cut to 0x7FFF, and the top bit for a
  // minimum makes it 0xFFFF; without the limit the height would run into that bit.
  EXPECT_EQ(TBytes(tall.Bytes().begin() + 3, tall.Bytes().begin() + 7), (TBytes{0x2B, 0x44, 0xFF, 0xFF}));

  // The same formatting handed over as a style's properties carries no frame.
  TdxDocBinaryWriter style;
  TdxDocParagraphPropertiesActions(style, nullptr, paragraph.ParagraphProperties()).CreateParagraphPropertyModifiers();
  // The properties set nothing of their own, so with the frame left out there is nothing to write.
  EXPECT_TRUE(style.Bytes().empty());
}

TEST_F(DocFormattingModifiers, ParagraphModifiersReadBack) {
  TdxParagraphFormattingInfo info;
  TdxParagraphFormattingOptions options;
  info.SetAlignment(TzaDiveDizuParagraphAlignment::Justify);
  info.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Indented);
  info.SetFirstLineIndent(240);
  info.SetLeftIndent(1440);
  info.SetRightIndent(360);
  info.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Double);
  info.SetLineSpacing(2.0f);
  info.SetSpacingBefore(120);
  info.SetSpacingAfter(200);
  info.SetSuppressHyphenation(true);
  info.SetPageBreakBefore(true);
  info.SetWidowOrphanControl(true);
  // Written off; the digits' switch, not written, keeps the reader's default (on).
  info.SetAutoSpaceAsianLatin(false);
  info.SetAutoSpaceAsianDigits(true);
  info.SetOutlineLevel(3);
  info.SetBackColor(0xFF00FFFF);
  for (P option : {P::UseAlignment, P::UseFirstLineIndent, P::UseLeftIndent, P::UseRightIndent, P::UseLineSpacing,
                   P::UseSpacingBefore, P::UseSpacingAfter, P::UseSuppressHyphenation, P::UseSuppressLineNumbers,
                   P::UsePageBreakBefore, P::UseWidowOrphanControl, P::UseOutlineLevel, P::UseBackColor,
                   P::UseAutoSpaceAsianLatin})
    options.SetValue(option, true);
  // Goes into the fixture's tabs, which the writer below receives by pointer.
  FTabs.Add(TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Center, TzaDiveDizuTabLeaderType::Dots));

  TdxDocBinaryWriter writer;
  // List index 2, list level 1 and a table depth of 2; the depth is what separates this call from
  // the one for paragraphs outside tables.
  TdxDocParagraphPropertiesActions(writer, info, options, &FTabs, 2, 1, Model).CreateTableParagraphPropertyModifiers(2);
  const auto container = Traverse(writer.Bytes());
  const TdxParagraphInfo& read = container->ParagraphInfo();
  EXPECT_EQ(read.FFormattingOptions, options);
  EXPECT_TRUE(read.FFormattingInfo.Equals(info));
  ASSERT_EQ(read.FTabInfo.GetCount(), 1);
  EXPECT_EQ(read.FTabInfo.GetItem(0).Position(), 1440);
  EXPECT_EQ(read.FTabInfo.GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Center);
  // The reader keeps the index as the file has it, counted from 1, so 2 comes back as 3. The level
  // is the same on both sides.
  EXPECT_EQ(read.FListInfoIndex, 3);
  EXPECT_EQ(read.FListLevel, 1);
  EXPECT_TRUE(read.FInTable);
  EXPECT_EQ(read.FTableDepth, 2);
}

}  // namespace
