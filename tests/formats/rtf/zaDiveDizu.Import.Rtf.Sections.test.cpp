// Section settings, section breaks and their bounds as the RTF reader builds them.
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each Load replaces Model, so a reference taken from Section() is dead after the next Load. Tests
// that load twice therefore fetch the section again.
class RtfSectionsTest : public ::testing::Test {
protected:
  // A fresh model per call keeps settings of an earlier document out of the next check. The stream
  // is a local that outlives the Import call reading from it.
  void Load(const std::string& ARtf) {
    Model = std::make_unique<TdxDocumentModel>();
    TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
    TdxRtfImporter(Model.get(), nullptr).Import(&stream);
  }
  // The index is not checked here, so tests with several sections assert SectionCount() first.
  TdxSection& Section(int32_t AIndex = 0) const { return *Model->GetSections()->GetItem(AIndex); }
  int32_t SectionCount() const { return Model->GetSections()->GetCount(); }

  std::unique_ptr<TdxDocumentModel> Model;
};

// \colno selects the column that the following \colw and \colsr write to. Column 2 gets no \colsr
// and so has a space of 0. Widths given per column turn equal widths off.
TEST_F(RtfSectionsTest, ColumnsOfTheirOwnWidths) {
  Load("{\\rtf1\\cols2\\colno1\\colw4000\\colsr720\\colno2\\colw4000 x}");
  const TdxColumnsInfo& columns = Section().Columns().GetInfo();
  EXPECT_EQ(columns.GetColumnCount(), 2);
  EXPECT_FALSE(columns.GetEqualWidthColumns());
  ASSERT_EQ(columns.GetColumns().size(), 2u);
  EXPECT_EQ(columns.GetColumns()[0].GetWidth(), 4000);
  EXPECT_EQ(columns.GetColumns()[0].GetSpace(), 720);
  EXPECT_EQ(columns.GetColumns()[1].GetWidth(), 4000);
  EXPECT_EQ(columns.GetColumns()[1].GetSpace(), 0);
}

// Each row is a short run of keywords and a check of the first section. Rows with a bare keyword
// fix the value it takes without a number, which differs from keyword to keyword.
TEST_F(RtfSectionsTest, KeywordsOfOneSection) {
  struct TCase {
    const char* Rtf;
    std::function<void(TdxSection&)> Check;
  };
  using TDirection = TdxTextDirection;
  const TCase cases[] = {
      {"\\pgnhnsh", [](TdxSection& S) { EXPECT_EQ(S.PageNumbering().GetInfo().GetChapterSeparator(), u'\x1F'); }},
      {"\\pgnhnsp", [](TdxSection& S) { EXPECT_EQ(S.PageNumbering().GetInfo().GetChapterSeparator(), u'.'); }},
      {"\\pgnhn2\\pgnucrm",
       [](TdxSection& S) {
         // The digit belongs to \pgnhn, the header style level. The number format comes from a
         // keyword of its own and the two do not disturb each other.
         EXPECT_EQ(S.PageNumbering().GetInfo().GetChapterHeaderStyle(), 2);
         EXPECT_EQ(S.PageNumbering().GetInfo().GetNumberingFormat(), TzaDiveDizuNumberingFormat::UpperRoman);
       }},
      {"\\pgnstarts5", [](TdxSection& S) { EXPECT_EQ(S.PageNumbering().GetInfo().GetFirstPageNumber(), 5); }},
      {"\\titlepg0", [](TdxSection& S) { EXPECT_TRUE(S.GeneralSettings().GetInfo().GetDifferentFirstPage()); }},
      {"\\sectunlocked0",
       [](TdxSection& S) { EXPECT_TRUE(S.GeneralSettings().GetInfo().GetOnlyAllowEditingOfFormFields()); }},
      {"\\sbknone",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetStartType(), TzaDiveDizuSectionStartType::Continuous); }},
      {"\\vertal",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetVerticalTextAlignment(), TdxVerticalAlignment::Bottom); }},
      {"\\vertalj",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetVerticalTextAlignment(), TdxVerticalAlignment::Both); }},
      {"\\binfsxn3\\binsxn",
       [](TdxSection& S) {
         // \binsxn has no number here and gives paper source 0, while the first page keeps its own
         // source 3.
         EXPECT_EQ(S.GeneralSettings().GetInfo().GetFirstPagePaperSource(), 3);
         EXPECT_EQ(S.GeneralSettings().GetInfo().GetOtherPagePaperSource(), 0);
       }},
      {"\\stextflow2",
       [](TdxSection& S) {
         // The low byte picks the direction: in the next row 257 is 256 + 1, which gives the same
         // direction as \stextflow1.
         EXPECT_EQ(S.GeneralSettings().GetInfo().GetTextDirection(), TDirection::TopToBottomLeftToRightRotated);
       }},
      {"\\stextflow257",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetTextDirection(), TDirection::TopToBottomRightToLeft); }},
      // A low byte above the last direction is no direction.
      {"\\stextflow1\\stextflow6",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetTextDirection(), TDirection::TopToBottomRightToLeft); }},
      {"\\headery\\footery100\\marglsxn\\margrsxn500\\guttersxn20",
       [](TdxSection& S) {
         // A bare \headery means 720, half an inch in twips, whereas a bare \marglsxn below means
         // 0.
         EXPECT_EQ(S.Margins().GetInfo().GetHeaderOffset(), 720);
         EXPECT_EQ(S.Margins().GetInfo().GetFooterOffset(), 100);
         EXPECT_EQ(S.Margins().GetInfo().GetLeft(), 0);
         EXPECT_EQ(S.Margins().GetInfo().GetRight(), 500);
         EXPECT_EQ(S.Margins().GetInfo().GetGutter(), 20);
       }},
      {"\\pgwsxn11000\\pghsxn14000\\lndscpsxn",
       [](TdxSection& S) {
         // Landscape is a flag beside the size: 11000 by 14000 is kept as written and the sides
         // are not swapped.
         EXPECT_EQ(S.Page().GetInfo().GetWidth(), 11000);
         EXPECT_EQ(S.Page().GetInfo().GetHeight(), 14000);
         EXPECT_TRUE(S.Page().GetInfo().GetLandscape());
       }},
      {"",
       [](TdxSection& S) {
         // Without page keywords the paper is 12240 by 15840 twips, which at 1440 to the inch is
         // 8.5 by 11 inches.
         EXPECT_EQ(S.Page().GetInfo().GetWidth(), 12240);
         EXPECT_EQ(S.Page().GetInfo().GetHeight(), 15840);
       }},
      {"\\cols3\\colsx",
       [](TdxSection& S) {
         // A bare \colsx gives the default space of 720, and a plain column count leaves the
         // widths equal.
         EXPECT_EQ(S.Columns().GetInfo().GetColumnCount(), 3);
         EXPECT_EQ(S.Columns().GetInfo().GetSpace(), 720);
         EXPECT_TRUE(S.Columns().GetInfo().GetEqualWidthColumns());
       }},
      // A later "cols" turns equal widths back on and keeps the column list.
      {"\\colw3000\\cols2\\linebetcol",
       [](TdxSection& S) {
         // \colw comes before any \colno and so goes to the first column. The count of 2 does not
         // lengthen the list, which still has one entry.
         const TdxColumnsInfo& columns = S.Columns().GetInfo();
         EXPECT_TRUE(columns.GetEqualWidthColumns());
         ASSERT_EQ(columns.GetColumns().size(), 1u);
         EXPECT_EQ(columns.GetColumns()[0].GetWidth(), 3000);
         EXPECT_TRUE(columns.GetDrawVerticalSeparator());
       }},
      {"\\linemod5\\linex\\linestarts\\lineppage",
       [](TdxSection& S) {
         // Bare keywords again take their own defaults: 360 for the distance of \linex and 1 for
         // the first line number of \linestarts.
         const TdxLineNumberingInfo& numbering = S.LineNumbering().GetInfo();
         EXPECT_EQ(numbering.GetStep(), 5);
         EXPECT_EQ(numbering.GetDistance(), 360);
         EXPECT_EQ(numbering.GetStartingLineNumber(), 1);
         EXPECT_EQ(numbering.GetNumberingRestartType(), TzaDiveDizuLineNumberingRestart::NewPage);
       }},
      // A line pitch lays the text on a grid only with a grid kind, in either order.
      {"\\sectlinegrid312\\sectspecifyl",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetLineGridPitch(), 312); }},
      {"\\sectspecifycl\\sectlinegrid360",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetLineGridPitch(), 360); }},
      {"\\sectlinegrid360",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetLineGridPitch(), 0); }},
      {"\\sectspecifyl\\sectlinegrid360\\sectdefaultcl",
       [](TdxSection& S) { EXPECT_EQ(S.GeneralSettings().GetInfo().GetLineGridPitch(), 0); }},
      // Section keywords of a header are not the section's.
      {"{\\header\\linemod5 h}",
       [](TdxSection& S) { EXPECT_EQ(S.LineNumbering().GetInfo().GetStep(), 0); }},
  };
  for (const TCase& item : cases) {
    // The rows share one check line each in the output, so the trace adds the keywords of the row
    // that failed.
    SCOPED_TRACE(item.Rtf);
    // The space ends the last keyword, so the "x" cannot become part of its name. For the empty
    // row it ends \rtf1.
    Load(std::string("{\\rtf1") + item.Rtf + " x}");
    item.Check(Section());
  }
}

// \sect closes a section and the next one starts with the same settings until \sectd puts the
// defaults back. So "b" still has a first page of its own and a continuous start, while "c" has
// neither.
TEST_F(RtfSectionsTest, SectionBreaksCarryTheSettingsOn) {
  Load("{\\rtf1\\titlepg\\sbknone a\\sect b\\sect\\sectd c}");
  ASSERT_EQ(SectionCount(), 3);
  EXPECT_TRUE(Section(0).GeneralSettings().GetInfo().GetDifferentFirstPage());
  EXPECT_TRUE(Section(1).GeneralSettings().GetInfo().GetDifferentFirstPage());
  EXPECT_EQ(Section(1).GeneralSettings().GetInfo().GetStartType(), TzaDiveDizuSectionStartType::Continuous);
  EXPECT_FALSE(Section(2).GeneralSettings().GetInfo().GetDifferentFirstPage());
  EXPECT_EQ(Section(2).GeneralSettings().GetInfo().GetStartType(), TzaDiveDizuSectionStartType::NextPage);
  // A break inside a group still ends the section, and the group's settings stay.
  Load("{\\rtf1 a{\\sbkodd\\sect} b}");
  // The closing brace restores the character state but not the section settings: \sbkodd was given
  // inside the group, and the section that goes on after it still starts on an odd page.
  ASSERT_EQ(SectionCount(), 2);
  EXPECT_EQ(Section(1).GeneralSettings().GetInfo().GetStartType(), TzaDiveDizuSectionStartType::OddPage);
}

// The first section takes \pgnstarts without more, but a later section also needs \pgnrestart.
// Without it the numbering continues and the first page number reads -1.
TEST_F(RtfSectionsTest, APageNumberStartNeedsARestartAfterTheFirstSection) {
  Load("{\\rtf1 a\\sect\\pgnstarts5 b}");
  ASSERT_EQ(SectionCount(), 2);
  EXPECT_TRUE(Section(1).PageNumbering().GetInfo().GetContinueNumbering());
  EXPECT_EQ(Section(1).PageNumbering().GetInfo().GetFirstPageNumber(), -1);
  // The start number comes before the restart here, so it must not be thrown away when it is read
  // but count once \pgnrestart follows.
  Load("{\\rtf1 a\\sect\\pgnstarts5\\pgnrestart b}");
  EXPECT_FALSE(Section(1).PageNumbering().GetInfo().GetContinueNumbering());
  EXPECT_EQ(Section(1).PageNumbering().GetInfo().GetFirstPageNumber(), 5);
}

TEST_F(RtfSectionsTest, ColumnsAreBounded) {
  // Column numbers below 1 would address no column.
  Load("{\\rtf1\\colno0\\colw100\\colno-3\\colsr50 x}");
  // 0 and -3 both address the first column: the width written after the one and the space written
  // after the other end up in the same single entry.
  ASSERT_EQ(Section().Columns().GetInfo().GetColumns().size(), 1u);
  EXPECT_EQ(Section().Columns().GetInfo().GetColumns()[0].GetWidth(), 100);
  EXPECT_EQ(Section().Columns().GetInfo().GetColumns()[0].GetSpace(), 50);
  // One keyword must not make billions of columns: 63 at the most.
  Load("{\\rtf1\\colno2000000000\\colw100\\colno64\\colw200 x}");
  // Both numbers are above 63 and neither lengthens the list. The width written last, 200, is
  // found in the first column.
  ASSERT_EQ(Section().Columns().GetInfo().GetColumns().size(), 1u);
  EXPECT_EQ(Section().Columns().GetInfo().GetColumns()[0].GetWidth(), 200);
  Load("{\\rtf1\\colno63\\colw100 x}");
  // 63 is the highest number that is still followed. Naming it at once creates the 62 columns
  // before it too.
  EXPECT_EQ(Section().Columns().GetInfo().GetColumns().size(), 63u);
  // Nor may one column count give the layout billions of columns.
  Load("{\\rtf1\\cols2000000000 x}");
  // A count that is too large is cut to 63 and not ignored, unlike a column number that is too
  // large.
  EXPECT_EQ(Section().Columns().GetInfo().GetColumnCount(), 63);
}

// Load() would make a new model with sections enabled, so this test builds the model itself and
// switches the capability off before the import.
TEST_F(RtfSectionsTest, WithoutSectionsABreakEndsAParagraph) {
  Model = std::make_unique<TdxDocumentModel>();
  Model->GetDocumentCapabilities()->SetSections(TdxDocumentCapability::Disabled);
  const std::string rtf = "{\\rtf1 a\\sect b}";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  TdxRtfImporter(Model.get(), nullptr).Import(&stream);
  EXPECT_EQ(SectionCount(), 1);
  // The break has become a paragraph end: "a" and "b" are two paragraphs of one section, so the
  // text is not run together.
  EXPECT_EQ(Model->GetPieceTable()->GetParagraphCount(), 2);
}

}  // namespace
