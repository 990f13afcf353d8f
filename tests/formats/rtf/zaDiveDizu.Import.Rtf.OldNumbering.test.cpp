/*
 * Reads the older paragraph numbering of RTF, given as \pn groups in the paragraphs and \pnseclvl
 * groups for sections, and checks the lists built from it. A helper wraps a body in a small
 * document and loads it; two others fetch the list index of the paragraphs and a level of an
 * abstract list. Simple groups give each paragraph a numbering list of its own over a shared
 * abstract list, while multilevel groups share one numbering list. The number of abstract lists
 * therefore shows whether a list was continued or begun again.
 */
#include "RtfModelLoad.h"

#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmo::test::LoadRtfModel;
using NF = TzaDiveDizuNumberingFormat;

// The colour table has the automatic entry and red, so colour index 1 is the last valid one.
std::unique_ptr<TdxDocumentModel> Load(const std::string& ABody) {
  return LoadRtfModel("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}" + ABody + "}");
}

// Own indexes, where -2 marks a paragraph explicitly outside lists. The closing \par of a body
// adds no extra paragraph, so three numbered paragraphs give three entries.
std::vector<int32_t> ParagraphLists(const TdxDocumentModel& AModel) {
  const TdxPieceTable& story = *AModel.GetPieceTable();
  std::vector<int32_t> result;
  for (int32_t i = 0; i < story.GetParagraphCount(); ++i)
    result.push_back(story.GetParagraphs()->GetItem(i)->GetOwnNumberingListIndex());
  return result;
}

// Casting to a reference throws if the level is of another type, so a wrong type fails the test
// instead of being read as something else.
const TdxListLevel& AbstractLevel(const TdxDocumentModel& AModel, int32_t AList, int32_t ALevel) {
  return dynamic_cast<const TdxListLevel&>(AModel.GetAbstractNumberingLists().GetItem(AList)->GetLevels().GetItem(ALevel));
}

// A std::string so that it can be joined to literals with +. It describes a decimal number
// followed by a dot.
const std::string SimpleDot = "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}";

TEST(RtfOldNumberingTest, SimpleGroupsWithTheSameTextsContinueOneList) {
  const auto model = Load("\\pard" + SimpleDot + "a\\par\\pard" + SimpleDot + "b\\par\\pard" + SimpleDot + "c\\par");
  EXPECT_EQ(model->GetAbstractNumberingLists().Count(), 1);
  ASSERT_EQ(model->GetNumberingLists().Count(), 3);
  EXPECT_EQ(ParagraphLists(*model), (std::vector<int32_t>{0, 1, 2}));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(model->GetNumberingLists().GetItem(i)->AbstractNumberingListIndex(), 0);
  EXPECT_EQ(AbstractLevel(*model, 0, 0).GetListLevelProperties().GetDisplayFormatString(), u"%0:s.");
  // %2:s stands for the number of level 2. A simple group fills the deeper levels with the same
  // texts, each showing its own number.
  EXPECT_EQ(AbstractLevel(*model, 0, 2).GetListLevelProperties().GetDisplayFormatString(), u"%2:s.");
  EXPECT_TRUE(AbstractLevel(*model, 0, 0).GetListLevelProperties().GetLegacy());
  // The same format: the continuation does not restart.
  EXPECT_FALSE(model->GetNumberingLists().GetItem(1)->GetLevels().GetItem(0).GetOverrideStart());
}

TEST(RtfOldNumberingTest, WhenAListIsContinued) {
  const std::string paren = "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta )}}";
  struct TCase {
    std::string Body;
    int32_t AbstractLists;
  };
  // Each body has two groups or more, and the expected count is 1 when the later one continues the
  // list. A different text after the number starts a new list, whereas \pnlvl10 with the same text
  // goes on with the \pnlvlbody list.
  const TCase cases[] = {
      {"\\pard" + SimpleDot + "a\\par\\pard" + paren + "b\\par", 2},
      {"\\pard" + SimpleDot + "a\\par\\pard{\\*\\pn\\pnlvl10\\pndec{\\pntxta .}}b\\par", 1},
      // A plain paragraph ends the list; one explicitly without numbering does not.
      {"\\pard" + SimpleDot + "a\\par\\pard x\\par\\pard" + SimpleDot + "b\\par", 2},
      {"\\pard" + SimpleDot + "a\\par\\pard{\\*\\pn\\pnlvlcont}x\\par\\pard" + SimpleDot + "b\\par", 1},
  };
  for (const TCase& c : cases) EXPECT_EQ(Load(c.Body)->GetAbstractNumberingLists().Count(), c.AbstractLists) << c.Body;
}

TEST(RtfOldNumberingTest, ContinueGroupPutsTheParagraphOutsideLists) {
  const auto model = Load("\\pard{\\*\\pn\\pnlvlcont}x\\par");
  // -2 and not -1: the group states that there is no numbering, which would also hold against a
  // style with a list.
  EXPECT_EQ(ParagraphLists(*model), (std::vector<int32_t>{-2}));
  EXPECT_EQ(model->GetNumberingLists().Count(), 0);
}

TEST(RtfOldNumberingTest, BulletGroup) {
  const auto model = Load("\\pard{\\*\\pn\\pnlvlblt{\\pntxtb \\'b7}}a\\par");
  ASSERT_EQ(model->GetAbstractNumberingLists().Count(), 1);
  const TdxListLevel& level = AbstractLevel(*model, 0, 0);
  // A bullet level shows just its text, so the format has no number placeholder.
  EXPECT_EQ(level.GetListLevelProperties().GetDisplayFormatString(), u"\u00B7");
  EXPECT_TRUE(level.GetBulletLevel());
  EXPECT_EQ(ParagraphLists(*model), (std::vector<int32_t>{0}));
}

TEST(RtfOldNumberingTest, NumberFormattingAndIndent) {
  // The values are at or past their limits: a negative indent, a font size of 0 and colour 9 in a
  // table that ends at 1.
  const auto model = Load("\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart3\\pnindent-360\\pnfs0\\pnb\\pncf9}a\\par");
  const TdxListLevel& level = AbstractLevel(*model, 0, 0);
  const int32_t indent = model->UnitConverter().TwipsToModelUnits(360);
  // The sign of -360 is dropped, so left indent and hanging first line are both 360 twips and the
  // number starts at the margin.
  EXPECT_EQ(level.GetParagraphProperties().GetLeftIndent(), indent);
  EXPECT_EQ(level.GetParagraphProperties().GetFirstLineIndent(), indent);
  EXPECT_EQ(level.GetParagraphProperties().GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
  // The next level is indented by a further 150 document units, which keeps the levels apart
  // although the group gives one indent.
  EXPECT_EQ(AbstractLevel(*model, 0, 1).GetParagraphProperties().GetLeftIndent(),
            indent + model->UnitConverter().DocumentsToModelUnits(150));
  // A size of 0 is raised to 1, the value being held as twice the font size.
  EXPECT_EQ(level.GetCharacterProperties().GetDoubleFontSize(), 1);
  EXPECT_TRUE(level.GetCharacterProperties().GetFontBold());
  // An index outside the colour table falls back to colour 0.
  EXPECT_EQ(level.GetCharacterProperties().GetForeColor(), 0u);
  EXPECT_EQ(level.GetListLevelProperties().GetFormat(), NF::UpperRoman);
  EXPECT_EQ(level.GetListLevelProperties().GetStart(), 3);
}

TEST(RtfOldNumberingTest, PercentInTextsIsLiteral) {
  const auto model = Load("\\pard{\\*\\pn\\pnlvlbody{\\pntxtb %}{\\pntxta %)}}a\\par");
  // A percent sign starts a placeholder in the format, so literal ones are doubled: the text
  // before gives %%, the number %0:s and the text after %%).
  EXPECT_EQ(AbstractLevel(*model, 0, 0).GetListLevelProperties().GetDisplayFormatString(), u"%%%0:s%%)");
}

TEST(RtfOldNumberingTest, MultilevelGroupsBuildOneListFromTheSectionLevels) {
  // \pnprev on the second level puts the first level's number and text in front of its own: %0:s.
  // followed by %1:s) gives %0:s.%1:s).
  const std::string levels =
      "{\\*\\pnseclvl1\\pnucrm\\pnindent720{\\pntxta .}}{\\*\\pnseclvl2\\pnlcltr\\pnprev\\pnindent1080{\\pntxta )}}";
  const auto model = Load(levels + "\\pard{\\*\\pn\\pnlvl2}a\\par\\pard{\\*\\pn\\pnlvl1}b\\par");
  ASSERT_EQ(model->GetAbstractNumberingLists().Count(), 1);
  EXPECT_EQ(AbstractLevel(*model, 0, 0).GetListLevelProperties().GetDisplayFormatString(), u"%0:s.");
  EXPECT_EQ(AbstractLevel(*model, 0, 1).GetListLevelProperties().GetDisplayFormatString(), u"%0:s.%1:s)");
  // The 1080 is taken as it stands and not added to the 720 of the first level.
  EXPECT_EQ(AbstractLevel(*model, 0, 1).GetParagraphProperties().GetLeftIndent(),
            model->UnitConverter().TwipsToModelUnits(1080));
  EXPECT_EQ(ParagraphLists(*model), (std::vector<int32_t>{0, 0}));
  // Level numbers in the groups start at 1 and level indexes at 0, so \pnlvl2 gives index 1.
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetListLevelIndex(), 1);
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(1)->GetListLevelIndex(), 0);
}

TEST(RtfOldNumberingTest, LevelNumbersBeyondTheListAreIgnored) {
  // Neither would grow the definitions without bound.
  const auto model = Load("{\\*\\pnseclvl2000000000\\pnucrm}\\pard{\\*\\pn\\pnlvl2000000000}a\\par");
  EXPECT_EQ(model->GetAbstractNumberingLists().Count(), 1);
  // The level number is out of range, but the paragraph is still numbered.
  EXPECT_EQ(ParagraphLists(*model), (std::vector<int32_t>{0}));
}

TEST(RtfOldNumberingTest, ExplicitListAndLevelWin) {
  const std::string lists =
      "{\\*\\listtable{\\list{\\listlevel}{\\listlevel}\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}";
  const auto model = Load(lists + "\\pard{\\*\\pn\\pnlvlbody\\ls1\\ilvl1}a\\par");
  // The list named by \ls1 is used as it is, so \pnlvlbody must not add an abstract list beside
  // it.
  EXPECT_EQ(model->GetAbstractNumberingLists().Count(), 1);
  EXPECT_EQ(ParagraphLists(*model), (std::vector<int32_t>{0}));
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetListLevelIndex(), 1);
}

}  // namespace
