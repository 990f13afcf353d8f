// Formatting read in full reduced to what differs from what it inherits.
#include "formats/rtf/zaDiveDizu.Import.Rtf.Normalization.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Imports the text into a new model. The importer is a temporary that is gone before the model is
// returned, so tests see just what it left in the model.
std::unique_ptr<TdxDocumentModel> Read(const std::string& ARtf) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
  TdxRtfImporter(model.get(), nullptr).Import(&stream);
  return model;
}

// The cast is unchecked and the index is passed straight on, so callers must name a paragraph that
// exists.
TdxParagraph& ParagraphAt(TdxDocumentModel& AModel, int32_t AIndex) {
  return static_cast<TdxParagraph&>(*AModel.GetPieceTable()->GetParagraphs()->GetItem(AIndex));
}

// Run indexes count through the whole story, not within a paragraph, so the paragraph is asked for
// the index of its first run.
TdxTextRunBase& FirstRunOf(TdxDocumentModel& AModel, int32_t AParagraphIndex) {
  return static_cast<TdxTextRunBase&>(
      *AModel.GetPieceTable()->GetRuns()->GetItem(ParagraphAt(AModel, AParagraphIndex).GetFirstRunIndex()));
}

// In these indexes -1 means nothing of its own and -2 means explicitly outside lists. Own 0 under
// parent 0 becomes -1, as it is inherited. Own -1 under parent 0 becomes -2, because a paragraph
// read in full without a list must opt out of its style's list. Own -2 under parent -1 becomes -1,
// as there is nothing to opt out of. A different list, 1 under 0, stays.
TEST(RtfNormalization, NumberingListIndexes) {
  const struct {
    int32_t Own, Parent, Result;
  } cases[] = {{0, 0, -1}, {-1, 0, -2}, {-2, 0, -2}, {-1, -1, -1}, {-2, -1, -1}, {-2, -2, -1}, {1, 0, 1}, {1, -1, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(TdxRtfNormalization::GetNormalizedNumberingListIndex(c.Own, c.Parent), c.Result)
        << c.Own << " under " << c.Parent;
}

TEST(RtfNormalization, RunsLoseWhatTheirStyleGives) {
  auto model = Read("{\\rtf1{\\stylesheet{\\s1\\b Strong;}}\\pard\\s1\\b bold\\par\\pard\\s1\\b0 plain\\par}");
  // The use flag tells whether the run holds a value of its own, while GetFontBold on the run
  // gives the value in effect. Normalizing must clear the first without changing the second.
  const TdxCharacterProperties& same = *FirstRunOf(*model, 0).GetCharacterProperties();
  EXPECT_FALSE(same.GetUseFontBold());
  EXPECT_TRUE(FirstRunOf(*model, 0).GetFontBold());
  // Turning bold off under a bold style stays the run's own.
  const TdxCharacterProperties& off = *FirstRunOf(*model, 1).GetCharacterProperties();
  EXPECT_TRUE(off.GetUseFontBold());
  EXPECT_FALSE(FirstRunOf(*model, 1).GetFontBold());
  // Neither style nor run names a font, so the font name must not be left behind as the run's own
  // setting.
  EXPECT_FALSE(same.GetUseFontName());
}

TEST(RtfNormalization, ParagraphsLoseWhatTheirStyleGives) {
  auto model = Read("{\\rtf1{\\stylesheet{\\s1\\qc Centred;}}\\pard\\s1\\qc a\\par\\pard\\s1\\qr b\\par}");
  // The first paragraph repeats the centring of its style and loses its own value; the second
  // differs and keeps it. Checking the effective alignment too shows that the look is unchanged.
  EXPECT_FALSE(ParagraphAt(*model, 0).GetParagraphProperties()->GetUseAlignment());
  EXPECT_EQ(ParagraphAt(*model, 0).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(ParagraphAt(*model, 1).GetParagraphProperties()->GetUseAlignment());
  EXPECT_EQ(ParagraphAt(*model, 1).GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
}

TEST(RtfNormalization, TabsAgainstTheStyles) {
  auto model = Read(
      "{\\rtf1{\\stylesheet{\\s1\\tx720\\tx1440 Tabbed;}}\\pard\\s1\\tx720\\tx1440 a\\par\\pard\\s1\\tx720 b\\par}");
  EXPECT_EQ(ParagraphAt(*model, 0).GetOwnTabs()->GetCount(), 0);
  // The style has tabs at 720 and 1440 and the paragraph just 720. The 720 is inherited, and the
  // missing 1440 has to be stored as a deleted tab, or the style would bring it back.
  const auto fewer = ParagraphAt(*model, 1).GetOwnTabs();
  ASSERT_EQ(fewer->GetCount(), 1);
  EXPECT_EQ(fewer->GetItem(0).Position(), 1440);
  EXPECT_TRUE(fewer->GetItem(0).Deleted());
  // The effective tabs are those of the style less the deleted one, which leaves 720.
  EXPECT_EQ(ParagraphAt(*model, 1).GetTabs()->GetCount(), 1);
}

// Runs the normalization on a model put together by hand, without the importer, so list indexes
// can be set exactly as a case needs them.
class RtfListNormalization : public ::testing::Test {
protected:
  void SetUp() override {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Model.GetPieceTable()->InsertPlainText(0, u"a\rb\rc");
    auto style = std::make_unique<TdxParagraphStyle>(&Model, u"Listed");
    // The pointer is taken before the style is moved into the collection, which owns it from then
    // on.
    Style = style.get();
    StyleIndex = Model.GetParagraphStyles()->Add(std::move(style));
  }
  TdxParagraph& Paragraph(int32_t AIndex) { return ParagraphAt(Model, AIndex); }

  TdxDocumentModel Model;
  TdxParagraphStyle* Style = nullptr;
  int32_t StyleIndex = 0;
};

TEST_F(RtfListNormalization, ParagraphsInheritTheirStylesList) {
  Style->SetNumberingListIndex(0);
  for (int32_t i = 0; i < 3; ++i) Paragraph(i).SetParagraphStyleIndex(StyleIndex);
  TdxPieceTable& story = *Model.GetPieceTable();
  // The style names list 0 at its first level. Paragraph 0 has the same list and level and ends up
  // inheriting, paragraph 1 has no list and must opt out, and paragraph 2 has the list at level 2.
  story.AddNumberingListToParagraph(Paragraph(0), 0, 0);
  story.AddNumberingListToParagraph(Paragraph(2), 0, 2);
  TdxRtfNormalization(story).NormalizeProperties();
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -1);
  EXPECT_TRUE(Paragraph(0).IsInList());
  EXPECT_EQ(Paragraph(1).GetOwnNumberingListIndex(), -2);
  EXPECT_FALSE(Paragraph(1).IsInList());
  // A deeper level keeps its own list.
  EXPECT_EQ(Paragraph(2).GetOwnNumberingListIndex(), 0);
}

TEST_F(RtfListNormalization, StylesNameListsAsDifferences) {
  // Both styles say -2. The default style has no parent list to refuse, so it becomes -1. The
  // derived style becomes -1 whether its parent is still -2 or already -1, so the order of the
  // styles does not matter.
  Model.GetParagraphStyles()->DefaultItem()->SetNumberingListIndex(-2);
  Style->SetParent(Model.GetParagraphStyles()->DefaultItem());
  Style->SetNumberingListIndex(-2);
  TdxRtfNormalization(*Model.GetPieceTable()).NormalizeParagraphStyleNumbering();
  EXPECT_EQ(Model.GetParagraphStyles()->DefaultItem()->GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Style->GetOwnNumberingListIndex(), -1);
}

// The styles name \ls1 before the list tables define it, so their lists can be resolved only after
// the tables have been read. The second paragraph uses the listed style without repeating \ls1.
constexpr char ListedDocument[] =
    "{\\rtf1{\\stylesheet{\\s1\\ls1\\ilvl12 Listed;}{\\s2\\ls1\\ilvl3 Deep;}}"
    "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
    "{\\levelnumbers\\'01;}}\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
    "\\pard\\s1\\ls1 in the list\\par\\pard\\s1 no list\\par}";

TEST(RtfStyleLists, StylesTakeTheirListsWithAValidLevel) {
  auto model = Read(ListedDocument);
  auto* listed = static_cast<TdxParagraphStyle*>(model->GetParagraphStyles()->GetStyleByName(u"Listed"));
  auto* deep = static_cast<TdxParagraphStyle*>(model->GetParagraphStyles()->GetStyleByName(u"Deep"));
  // Both styles and the first paragraph refer to the same override, so no further list may appear.
  ASSERT_EQ(model->GetNumberingLists().Count(), 1);
  EXPECT_EQ(listed->GetOwnNumberingListIndex(), 0);
  // A level beyond the nine a list has is the first.
  EXPECT_EQ(listed->GetOwnListLevelIndex(), 0);
  EXPECT_EQ(deep->GetOwnListLevelIndex(), 3);
}

TEST(RtfStyleLists, ParagraphsInheritTheListOfTheirStyle) {
  auto model = Read(ListedDocument);
  // The paragraph repeats its style's list and the reader has already normalized it: no index of
  // its own, yet still in the list.
  EXPECT_EQ(ParagraphAt(*model, 0).GetOwnNumberingListIndex(), -1);
  EXPECT_TRUE(ParagraphAt(*model, 0).IsInList());
  // Without \ls1 the paragraph is outside the list although its style is in one, which has to be
  // recorded as -2.
  EXPECT_EQ(ParagraphAt(*model, 1).GetOwnNumberingListIndex(), -2);
  EXPECT_FALSE(ParagraphAt(*model, 1).IsInList());
}

}  // namespace
