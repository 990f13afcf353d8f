#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace velmo::test;

namespace {

// Two sections, "a" and "b", both portrait A4 with margins 1440, 1080, 720, 360.
class SectionModifiers : public ::testing::Test {
protected:
  void SetUp() override {
    Story().InsertPlainText(0, u"a\rb");
    Model.GetSections()->First()->SetLastParagraphIndex(0);
    TdxCustomSection& second = *Model.GetSections()->Add(Model.CreateSection());
    second.SetFirstParagraphIndex(1);
    second.SetLastParagraphIndex(1);
    InModelUpdate(Model, [&] {
      for (int32_t i = 0; i < 2; ++i) {
        Section(i).Page().SetPaperKind(TzaDiveDizuPaperKind::A4);
        Section(i).Page().SetWidth(11906);
        Section(i).Page().SetHeight(16838);
        Section(i).Page().SetLandscape(false);
        Section(i).Margins().SetLeft(1440);
        Section(i).Margins().SetRight(1080);
        Section(i).Margins().SetTop(720);
        Section(i).Margins().SetBottom(360);
      }
    });
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSection& Section(int32_t AIndex) { return static_cast<TdxSection&>(*Model.GetSections()->GetItem(AIndex)); }
  void ApplyToFirst(TdxSectionPropertyModifierBase& AModifier) { Model.ApplySectionFormatting(0, 1, AModifier); }
  void ApplyToBoth(TdxSectionPropertyModifierBase& AModifier) { Model.ApplySectionFormatting(0, 4, AModifier); }
  std::array<int32_t, 6> PageOf(int32_t AIndex) {
    TdxSection& s = Section(AIndex);
    return {s.Page().GetWidth(), s.Page().GetHeight(), s.Margins().GetLeft(), s.Margins().GetRight(),
            s.Margins().GetTop(), s.Margins().GetBottom()};
  }
  void SetColumns(int32_t AIndex, int32_t ACount, bool AEqual, int32_t ASpace) {
    InModelUpdate(Model, [&] {
      Section(AIndex).Columns().SetEqualWidthColumns(AEqual);
      Section(AIndex).Columns().SetColumnCount(ACount);
      Section(AIndex).Columns().SetSpace(ASpace);
    });
  }

  TTestFullDocumentModel Model;
};

}  // namespace

TEST_F(SectionModifiers, LandscapeAloneSwapsTheSizesAndThePageSetupAlsoTurnsTheMargins) {
  auto landscape = TdxPieceTableModifiers::CreateSectionPageOrientationLandscapeModifier(true);
  ApplyToFirst(*landscape);
  EXPECT_EQ(PageOf(0), (std::array<int32_t, 6>{16838, 11906, 1440, 1080, 720, 360}));
  const int32_t steps = Model.History()->CurrentIndex();
  ApplyToFirst(*landscape);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps) << "already landscape";
  EXPECT_EQ(landscape->ObtainSectionsPropertyValue(Model, 0, 4), std::nullopt) << "the sections differ";
  EXPECT_EQ(landscape->ObtainSectionsPropertyValue(Model, 0, 1), true);

  TdxPageSetupInfo turn;
  turn.SetLandscape(true);
  ApplyToBoth(*TdxPieceTableModifiers::CreateSectionPageSetupModifier(turn));
  EXPECT_EQ(PageOf(1), (std::array<int32_t, 6>{16838, 11906, 720, 360, 1080, 1440}));
  EXPECT_EQ(PageOf(0), (std::array<int32_t, 6>{16838, 11906, 1440, 1080, 720, 360})) << "was landscape";
  turn.SetLandscape(false);
  ApplyToBoth(*TdxPieceTableModifiers::CreateSectionPageSetupModifier(turn));
  EXPECT_EQ(PageOf(1), (std::array<int32_t, 6>{11906, 16838, 1440, 1080, 720, 360})) << "back to portrait";

  TdxPageSetupInfo sized;
  sized.SetLandscape(true);
  sized.SetPaperWidth(20000);
  sized.SetPaperHeight(10000);
  ApplyToFirst(*TdxPieceTableModifiers::CreateSectionPageSetupModifier(sized));
  EXPECT_EQ(Section(0).Page().GetWidth(), 20000);
  EXPECT_EQ(Section(0).Page().GetHeight(), 10000);
}

TEST_F(SectionModifiers, ThePageSetupReadOverSectionsKeepsWhatTheyShare) {
  InModelUpdate(Model, [&] { Section(1).Page().SetPaperKind(TzaDiveDizuPaperKind::Letter); });
  TdxSectionPageSetupModifier reader{TdxPageSetupInfo()};
  const auto merged = reader.ObtainMergedSectionsPropertyValue(Model, 0, 4);
  EXPECT_EQ(merged->LeftMargin(), 1440);
  EXPECT_EQ(merged->BottomMargin(), 360);
  EXPECT_EQ(merged->PaperKind(), std::nullopt);
  EXPECT_EQ(merged->Landscape(), false);
}

TEST_F(SectionModifiers, LineNumberingModeAndSetting) {
  using R = TzaDiveDizuLineNumberingRestart;
  struct TCase {
    R Value;
    int32_t Step;
  };
  for (const TCase& c : {TCase{TdxSectionLineNumberingStepAndRestartModifier::NoLineNumbering, 0},
                         TCase{R::Continuous, 1}, TCase{R::NewSection, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.Value));
    auto modifier = TdxPieceTableModifiers::CreateSectionLineNumberingStepAndRestartModifier(c.Value);
    ApplyToBoth(*modifier);
    EXPECT_EQ(Section(1).LineNumbering().GetStep(), c.Step);
    EXPECT_EQ(modifier->ObtainSectionsPropertyValue(Model, 0, 4), c.Value);
  }
  EXPECT_EQ(static_cast<int>(TdxSectionLineNumberingStepAndRestartModifier::NoLineNumbering), 0xFF);

  TdxLineNumberingInfo info;
  info.SetStep(5);
  info.SetDistance(300);
  ApplyToFirst(*TdxPieceTableModifiers::CreateSectionLineNumberingModifier(info));
  EXPECT_EQ(Section(0).LineNumbering().GetStep(), 5);
  EXPECT_EQ(Section(0).LineNumbering().GetDistance(), 300);
  const auto merged = TdxSectionLineNumberingModifier(info).ObtainMergedSectionsPropertyValue(Model, 0, 4);
  EXPECT_EQ(merged->GetStep(), 1) << "the last section's setting";
}

TEST_F(SectionModifiers, ColumnsReadOverSectionsShareACountOnlyWhenEqual) {
  SetColumns(0, 2, true, 720);
  SetColumns(1, 3, true, 720);
  TdxColumnsInfoUI empty;
  TdxSectionColumnsSetupModifier reader(empty);
  auto merged = reader.ObtainMergedSectionsPropertyValue(Model, 0, 4);
  EXPECT_EQ(merged->ColumnCount(), std::nullopt);
  EXPECT_TRUE(merged->Columns().empty());
  EXPECT_EQ(merged->EqualColumnWidth(), true);

  SetColumns(1, 2, true, 360);
  merged = reader.ObtainMergedSectionsPropertyValue(Model, 0, 4);
  EXPECT_EQ(merged->ColumnCount(), 2);
  EXPECT_TRUE(merged->Columns().empty()) << "the spacing differs";
  merged = reader.ObtainMergedSectionsPropertyValue(Model, 0, 1);
  ASSERT_EQ(merged->Columns().size(), 2u);
  EXPECT_EQ(merged->Columns()[0]->Spacing(), 720);
}

TEST_F(SectionModifiers, AnEqualWidthValueSetsOnlyTheSpace) {
  SetColumns(0, 2, true, 360);
  TdxColumnsInfoUI value;
  value.SetEqualColumnWidth(true);
  value.Columns().push_back(std::make_unique<TdxColumnInfoUI>(1));
  value.Columns()[0]->SetSpacing(720);
  ApplyToFirst(*TdxPieceTableModifiers::CreateSectionColumnsSetupModifier(value));
  EXPECT_EQ(Section(0).Columns().GetSpace(), 720);
  EXPECT_EQ(Section(0).Columns().GetColumnCount(), 2);
  EXPECT_TRUE(Section(0).Columns().GetColumns().empty());
}

TEST_F(SectionModifiers, ColumnsOfTheirOwnWidthsAreStoredOnePerColumn) {
  TdxColumnsInfoUI value;
  value.SetEqualColumnWidth(false);
  value.SetColumnCount(2);
  for (int32_t i = 0; i < 2; ++i) {
    value.Columns().push_back(std::make_unique<TdxColumnInfoUI>(i + 1));
    value.Columns()[i]->SetWidth(3000 + i * 1000);
    value.Columns()[i]->SetSpacing(400);
  }
  ApplyToFirst(*TdxPieceTableModifiers::CreateSectionColumnsSetupModifier(value));
  EXPECT_EQ(Section(0).Columns().GetColumnCount(), 2);
  EXPECT_EQ(Section(0).Columns().GetColumns(), (TdxColumnInfoCollection{{3000, 400}, {4000, 400}}));
}

TEST_F(SectionModifiers, AColumnsValueShorterThanItsCountIsRejectedBeforeAnyChange) {
  TdxColumnsInfoUI value;
  value.SetEqualColumnWidth(false);
  value.SetColumnCount(3);
  value.Columns().push_back(std::make_unique<TdxColumnInfoUI>(1));
  const int32_t steps = Model.History()->CurrentIndex();
  try {
    TdxPieceTableModifiers::CreateSectionColumnsSetupModifier(value);
    ADD_FAILURE() << "no error";
  } catch (const EzaDiveDizuException& E) {
    EXPECT_STREQ(E.what(), "'3' is not a valid value for 'columnCount'");
  }
  EXPECT_EQ(Model.History()->CurrentIndex(), steps);
  EXPECT_EQ(Section(0).Columns().GetColumnCount(), 1);
}
