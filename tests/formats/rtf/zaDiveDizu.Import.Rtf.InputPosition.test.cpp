/*
 * Checks the formatting state kept while RTF is read and the step that writes it into the document
 * model. Tests set character, paragraph and section values directly on a TdxRtfInputPosition, with
 * no RTF text involved. TdxRtfFormattingApplication then takes the position and applies its values
 * when a paragraph or section is ended, so values must be set before that call. The last fixture
 * calls the static writers, which store just what differs from a parent's formatting.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <gtest/gtest.h>

namespace {

using L = TzaDiveDizuParagraphLineSpacing;

class RtfInputPositionTest : public ::testing::Test {
protected:
  TdxDocumentModel Model;
  // Declared after Model because members are initialised in order and the position needs the
  // model's piece table.
  TdxRtfInputPosition Position{Model.GetPieceTable()};
};

TEST_F(RtfInputPositionTest, LineSpacingFromSlAndSlmult) {
  struct TCase {
    int32_t Sl;
    int32_t SlMult;
    bool UseMultiplier;
    L Type;
    float Value;
  };
  // A negative \sl means an exact height of its absolute value. A positive one is divided by 240
  // when \slmult is 1, so 360 gives 1.5, 480 gives 2 and 300 gives 1.25, and the type follows from
  // the quotient. With \slmult 0 it is a minimum height. Zero gives single spacing, unless \slmult
  // 0 was set explicitly, which gives at least 240.
  const TCase cases[] = {
      {-300, 0, false, L::Exactly, 300},  {360, 1, true, L::Sesquialteral, 1.5f}, {360, 0, true, L::AtLeast, 360},
      {0, 1, false, L::Single, 0},        {0, 0, false, L::Single, 0},           {0, 0, true, L::AtLeast, 240},
      {240, 1, true, L::Single, 1},       {480, 1, true, L::Double, 2},          {300, 1, true, L::Multiple, 1.25f},
  };
  for (const TCase& c : cases) {
    TdxRtfParagraphFormattingInfo info;
    info.FRtfLineSpacingType = c.Sl;
    info.FRtfLineSpacingMultiplier = c.SlMult;
    info.FUseLineSpacingMultiplier = c.UseMultiplier;
    // Derives type and value from the three raw fields together, so it has to run after they are
    // all set.
    info.ApplyLineSpacing(Model.UnitConverter());
    EXPECT_EQ(info.Info().GetLineSpacingType(), c.Type) << c.Sl << " " << c.SlMult;
    EXPECT_FLOAT_EQ(info.Info().GetLineSpacing(), c.Value) << c.Sl << " " << c.SlMult;
  }
}

TEST_F(RtfInputPositionTest, FreshParagraphHasWidowControlAndNoList) {
  const TdxRtfParagraphFormattingInfo info;
  EXPECT_TRUE(info.Info().GetWidowOrphanControl());
  // -1 marks a paragraph without a list, as 0 is a valid index.
  EXPECT_EQ(info.FNumberingListIndex, -1);
  EXPECT_EQ(info.FRtfLineSpacingMultiplier, 1);
  EXPECT_EQ(info.FTabAlignment, TzaDiveDizuTabAlignmentType::Left);
}

TEST_F(RtfInputPositionTest, GroupRestoresCharacterParagraphAndCodePageButNotSection) {
  // Takes the state as at the opening of a group; SetState below puts it back as at the closing
  // brace.
  const auto state = Position.GetState();
  Position.CharacterFormatting().SetFontBold(true);
  Position.ParagraphFormattingInfo().Info().SetLeftIndent(720);
  Position.RtfFormattingInfo().SetCodePage(1251);
  // Section values are not part of the saved state, so this margin survives the restore, unlike
  // the three values set above it.
  Position.SectionFormattingInfo().FMargins.SetLeft(100);
  Position.SetState(*state);
  EXPECT_FALSE(Position.CharacterFormatting().GetFontBold());
  EXPECT_EQ(Position.ParagraphFormattingInfo().Info().GetLeftIndent(), 0);
  EXPECT_EQ(Position.RtfFormattingInfo().CodePage(), 1250u);
  EXPECT_EQ(Position.SectionFormattingInfo().FMargins.GetLeft(), 100);
}

TEST_F(RtfInputPositionTest, StartsInTimesNewRoman12PointCountedAsNotSet) {
  EXPECT_EQ(Position.CharacterFormatting().GetFontName(), u"Times New Roman");
  // The size is counted in half points, so 24 means 12 points.
  EXPECT_EQ(Position.CharacterFormatting().GetDoubleFontSize(), 24);
  // The font name can be read although its use flag is off, so a default name can be told from one
  // that was set.
  EXPECT_FALSE(Position.CharacterFormatting().Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName));
}

TEST_F(RtfInputPositionTest, AStoryStartsWithEveryCharacterPropertySet) {
  // Turns the use flags on, even for properties such as bold that no one has touched, while the
  // values themselves stay as they were.
  Position.ApplyDocumentCharacterDefaults();
  EXPECT_EQ(Position.CharacterFormatting().GetFontName(), u"Times New Roman");
  EXPECT_TRUE(Position.CharacterFormatting().Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName));
  EXPECT_TRUE(Position.CharacterFormatting().Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
}

// The font type directs the next SetFont call and is then cleared. "Arial" therefore goes to the
// low ANSI slot and leaves the main font alone, while "Courier New", set with no type pending,
// becomes the main font. That second call also ends the use of associated fonts but doesn't erase
// the stored "Arial".
TEST_F(RtfInputPositionTest, AssociatedFontNamesByFontType) {
  Position.SetFontType(TdxRtfFontType::LowAnsiCharactersFont);
  Position.SetFont(u"Arial");
  EXPECT_TRUE(Position.UseLowAnsiCharactersFontName());
  EXPECT_EQ(Position.FontType(), TdxRtfFontType::Undefined);
  EXPECT_EQ(Position.CharacterFormatting().GetFontName(), u"Times New Roman");
  Position.SetFont(u"Courier New");
  EXPECT_EQ(Position.CharacterFormatting().GetFontName(), u"Courier New");
  EXPECT_FALSE(Position.UsesAssociatedFonts());
  EXPECT_EQ(Position.AssociatedFonts().FLowAnsiCharactersFontName, u"Arial");
}

TEST_F(RtfInputPositionTest, ColumnWidthAppendsMissingColumns) {
  TdxRtfSectionFormattingInfo& section = Position.SectionFormattingInfo();
  section.FColumns.SetColumns(TdxColumnInfoCollection(1));
  // The index counts from zero and lies two past the single existing column, so setting the width
  // must first grow the list to three. The skipped column gets width 0.
  section.FCurrentColumnIndex = 2;
  section.SetCurrentColumnWidth(3000);
  ASSERT_EQ(section.FColumns.GetColumns().size(), 3u);
  EXPECT_EQ(section.FColumns.GetColumns()[1].GetWidth(), 0);
  EXPECT_EQ(section.FColumns.GetColumns()[2].GetWidth(), 3000);
}

TEST_F(RtfInputPositionTest, NegativeUnicodeByteCountIsAnInvalidFile) {
  try {
    Position.RtfFormattingInfo().SetUnicodeCharacterByteCount(-1);
    FAIL();
  } catch (const EzaDiveDizuArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Invalid RTF file");
  }
  Position.RtfFormattingInfo().SetUnicodeCharacterByteCount(0);
  EXPECT_EQ(Position.RtfFormattingInfo().UnicodeCharacterByteCount(), 0);
}

TEST_F(RtfInputPositionTest, BorderKeywordsStartAnEmptyProcessedBorder) {
  TdxRtfParagraphFormattingInfo& info = Position.ParagraphFormattingInfo();
  // Chooses the border that later updates go to, so UpdateProcessedBorder changes the bottom
  // border and the top one keeps width 0.
  info.StartBorder(TdxRtfParagraphBorder::Bottom);
  info.UpdateProcessedBorder([](TdxBorderInfo& ABorder) { ABorder.SetWidth(15); });
  EXPECT_EQ(info.Info().GetBottomBorder().GetWidth(), 15);
  EXPECT_EQ(info.Info().GetTopBorder().GetWidth(), 0);
}

class RtfFormattingApplicationTest : public RtfInputPositionTest {
protected:
  // Opens the content change that TearDown closes. The two calls must stay paired, and the checks
  // in the tests run while the change is still open.
  void SetUp() override { Model.BeginSetContent(); }
  void TearDown() override { Model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false); }

  // Appends the text and ends the paragraph, which takes the position's formatting as it is at
  // that moment. Changes made to the position afterwards affect the next paragraph.
  void Paragraph(const std::u16string& AText) {
    Model.GetPieceTable()->AppendText(Position, AText);
    Application.InsertParagraph(Position);
  }
  // The index names a stored set of properties, so two paragraphs with the same index share one
  // set.
  int32_t PropertiesIndex(int32_t AParagraph) {
    return Model.GetPieceTable()->GetParagraphs()->GetItem(AParagraph)->GetParagraphProperties()->GetIndex();
  }

  TdxRtfFormattingApplication Application{Model};
};

TEST_F(RtfFormattingApplicationTest, EqualParagraphsShareTheirPropertiesIndex) {
  Position.ParagraphFormattingInfo().Info().SetSpacingBefore(120);
  Paragraph(u"a");
  Paragraph(u"b");
  // The position keeps its values from one paragraph to the next: "b" had the same 120 as "a"
  // without setting it again, and from here on "c" gets 240.
  Position.ParagraphFormattingInfo().Info().SetSpacingBefore(240);
  Paragraph(u"c");
  EXPECT_EQ(PropertiesIndex(0), PropertiesIndex(1));
  EXPECT_NE(PropertiesIndex(1), PropertiesIndex(2));
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphs()->GetItem(2)->GetSpacingBefore(), 240);
}

TEST_F(RtfFormattingApplicationTest, ParagraphGetsLineSpacingAndTabs) {
  TdxRtfParagraphFormattingInfo& info = Position.ParagraphFormattingInfo();
  // The multiplier is left at its default of 1, yet the negative value still means an exact height
  // of 300.
  info.FRtfLineSpacingType = -300;
  info.FTabs.Add(TdxTabInfo(720, TzaDiveDizuTabAlignmentType::Center));
  Paragraph(u"a");
  TdxSimpleParagraph& paragraph = *Model.GetPieceTable()->GetParagraphs()->GetItem(0);
  EXPECT_EQ(paragraph.GetLineSpacingType(), L::Exactly);
  EXPECT_FLOAT_EQ(paragraph.GetLineSpacing(), 300);
  ASSERT_EQ(paragraph.GetOwnTabs()->GetCount(), 1);
  EXPECT_EQ(paragraph.GetOwnTabs()->GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Center);
}

TEST_F(RtfFormattingApplicationTest, ListLevelsOutsideTheNineLevelsBecomeTheFirst) {
  // Levels 0 to 8 are kept; anything above 8 or below 0 becomes 0, so the result can be used as an
  // index into nine levels.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {8, 8}, {9, 0}, {10, 0}, {12, 0}, {13, 0}, {-1, 0}};
  for (const auto& [level, expected] : cases)
    EXPECT_EQ(TdxRtfFormattingApplication::NormalizeListLevel(level), expected) << level;
}

TEST_F(RtfFormattingApplicationTest, SectionSettingsReachTheLastSection) {
  Position.SectionFormattingInfo().FMargins.SetLeft(1800);
  // A page number to start from, such as 5, turns continued numbering off. The later -1 means that
  // none was given and turns it on again.
  Position.SectionFormattingInfo().FPageNumbering.SetFirstPageNumber(5);
  Application.ApplySectionFormatting(Position, true);
  TdxSection& section = *Model.GetSections()->Last();
  EXPECT_EQ(section.Margins().GetLeft(), 1800);
  EXPECT_EQ(section.PageNumbering().GetFirstPageNumber(), 5);
  EXPECT_FALSE(section.PageNumbering().GetContinueNumbering());
  Position.SectionFormattingInfo().FPageNumbering.SetFirstPageNumber(-1);
  // Applies to the same last section again, so the second call must overwrite the first one's
  // numbering and not just add to it.
  Application.ApplySectionFormatting(Position, true);
  EXPECT_EQ(section.PageNumbering().GetFirstPageNumber(), -1);
  EXPECT_TRUE(section.PageNumbering().GetContinueNumbering());
}

TEST_F(RtfFormattingApplicationTest, ASectionBreakEndsParagraphAndSection) {
  Position.ParagraphFormattingInfo().Info().SetAlignment(TzaDiveDizuParagraphAlignment::Right);
  Model.GetPieceTable()->AppendText(Position, u"a");
  // Ends the paragraph holding "a" along with its section, which is why paragraph 0 gets the right
  // alignment and the position moves on to paragraph 1.
  Application.InsertSection(Position);
  Model.GetPieceTable()->AppendText(Position, u"b");
  EXPECT_EQ(Model.GetSections()->GetCount(), 2);
  EXPECT_EQ(Model.GetPieceTable()->GetParagraphs()->GetItem(0)->GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
  EXPECT_EQ(Position.ParagraphIndex(), 1);
}

// A paragraph is framed by its own frame values alone: one like its style's is its own too.
TEST_F(RtfFormattingApplicationTest, AFrameLikeTheStylesIsTheParagraphsOwnAndNoFrameClearsTheStyles) {
  auto frame = std::make_unique<TdxParagraphFrameFormattingInfo>();
  frame->SetWidth(2000);
  auto style = std::make_unique<TdxParagraphStyle>(&Model, u"Framed");
  style->CreateFrameProperties();
  // Copies the frame into the style first, because the same object is moved into the position a
  // few lines below and can't be used here after that.
  style->FrameProperties()->CopyFrom(TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>(
      *frame, TdxParagraphFrameFormattingOptions(TdxParagraphFrameFormattingOptions::Root())));
  // Registers the style and makes it current for both paragraphs. The model takes ownership of it,
  // so from here it is reached by index.
  Position.ParagraphFormattingInfo().FStyleIndex = Model.GetParagraphStyles()->AddNewStyle(std::move(style));
  Position.SetParagraphFrameFormattingInfo(std::move(frame));
  Paragraph(u"a");
  // Null means the next paragraph has no frame, although its style still has one.
  Position.SetParagraphFrameFormattingInfo(nullptr);
  Paragraph(u"b");
  EXPECT_TRUE(Model.GetPieceTable()->GetParagraphs()->GetItem(0)->HasParagraphFrame());
  // Paragraph "b" does hold frame properties of its own. They are what blocks the style's frame,
  // so the merged result has none.
  EXPECT_TRUE(Model.GetPieceTable()->GetParagraphs()->GetItem(1)->HasFrameProperties());
  EXPECT_FALSE(Model.GetPieceTable()->GetParagraphs()->GetItem(1)->HasMergedFrameProperties());
  // Still true after the unframed "b": the application remembers that some paragraph had a frame.
  EXPECT_TRUE(Application.IsContainsParagraphFrame());
}

TEST_F(RtfFormattingApplicationTest, UndefinedStyleNumbersMapToTheDefaultStyle) {
  // Maps style number 3 of the RTF text to index 2 in the model. Number 7 has no entry and gives
  // 0, the default style, and character styles are looked up separately, so their number 1 gives 0
  // too.
  Application.ParagraphStyleCollectionIndex()[3] = 2;
  EXPECT_EQ(Application.GetParagraphStyleIndex(3), 2);
  EXPECT_EQ(Application.GetParagraphStyleIndex(7), 0);
  EXPECT_EQ(Application.GetCharacterStyleIndex(1), 0);
}

}  // namespace

namespace {

class RtfDifferenceWritersTest : public ::testing::Test {
protected:
  // Gives the main story a run at index 0, whose character properties the test writes to.
  void SetUp() override { Model.GetPieceTable()->InsertText(0, u"x"); }
  TdxDocumentModel Model;
};

TEST_F(RtfDifferenceWritersTest, OnlyValuesThatDifferFromTheParentAreStored) {
  TdxCharacterProperties& characters = *Model.GetPieceTable()->GetRuns()->GetItem(0)->GetCharacterProperties();
  TdxCharacterFormattingInfo parent;
  parent.SetFontBold(true);
  TdxCharacterFormattingInfo values;
  values.SetFontBold(true);
  values.SetFontItalic(true);
  // Bold is on in both the values and the parent, so it is inherited and its use flag stays off.
  // Italic differs and is stored.
  TdxRtfFormattingApplication::ApplyCharacterProperties(characters, values, parent, true);
  EXPECT_FALSE(characters.UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
  EXPECT_TRUE(characters.UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontItalic));

  TdxParagraphProperties& paragraph = *Model.GetPieceTable()->GetParagraphs()->GetItem(0)->GetParagraphProperties();
  TdxParagraphFormattingInfo parentParagraph;
  TdxParagraphFormattingInfo paragraphValues;
  paragraphValues.SetLeftIndent(720);
  // Both sides are default apart from the left indent of 720, so this is the one value to store;
  // alignment and line spacing stay inherited.
  TdxRtfFormattingApplication::ApplyParagraphProperties(paragraph, paragraphValues, parentParagraph, true);
  EXPECT_TRUE(paragraph.GetUseLeftIndent());
  EXPECT_EQ(paragraph.GetLeftIndent(), 720);
  EXPECT_FALSE(paragraph.GetUseAlignment());
  EXPECT_FALSE(paragraph.GetUseLineSpacing());
}

}  // namespace
