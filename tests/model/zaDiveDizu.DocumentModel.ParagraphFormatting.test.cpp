/*
 * Checks paragraph formatting at three depths: the packed value record with its range checks, the
 * formatting object that pairs a record with a mask of the options it sets, and the caches a new
 * document model fills with its defaults. Both starting items of the formatting cache point at the
 * default record of the info cache, and NewFormatting starts from that same record. Each test
 * makes its own model or bare record, so no state passes between tests.
 */
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using LS = TzaDiveDizuParagraphLineSpacing;
using U = TzaDiveDizuUsedParagraphFormattingOption;
using velmo::test::TTestDocumentModel;

TEST(ParagraphFormatting, TheDocumentDefaultSpacesTenPointsAfterAtMultiple115) {
  TTestDocumentModel model;
  const TdxParagraphFormattingInfoCache& infos = model.DocumentCache().ParagraphFormattingInfoCache();
  ASSERT_EQ(infos.GetCount(), 1);
  const TdxParagraphFormattingInfo& info = infos.GetDefaultItem();
  EXPECT_EQ(info.GetSpacingAfter(), 200);
  EXPECT_EQ(info.GetLineSpacingType(), LS::Multiple);
  EXPECT_EQ(info.GetLineSpacing(), 1.15f);
  EXPECT_TRUE(info.GetWidowOrphanControl());
  EXPECT_EQ(info.GetSpacingBefore(), 0);
  EXPECT_EQ(info.GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_EQ(info.GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::None);
  EXPECT_EQ(info.GetBackColor(), 0u);
  EXPECT_TRUE(info.GetTopBorder().Equals(TdxBorderInfo()));
  EXPECT_EQ(info.PackedValues(), 0x380003u);  // Multiple, widow/orphan control and auto space only
  EXPECT_EQ(model.DocumentCache().MergedParagraphFormattingInfoCache().GetCount(), 1);
  // The older default differs in its packed part by the line spacing type alone: 0x380003 against
  // 0x380000, so the three high flags stay on while the low three bits fall to 0. Spacing after
  // and the line amount drop to 0 as well.
  const auto older = TdxParagraphFormattingInfoCache::CreateDefaultItemMSO2003();
  EXPECT_EQ(older->PackedValues(), 0x380000u);
  EXPECT_EQ(older->GetSpacingAfter(), 0);
  EXPECT_EQ(older->GetLineSpacing(), 0.0f);
}

TEST(ParagraphFormatting, TheFirstTwoFormattingItemsShareTheDefaultInfoWithEmptyAndFullMasks) {
  TTestDocumentModel model;
  const TdxParagraphFormattingCache& cache = model.DocumentCache().ParagraphFormattingCache();
  const TdxParagraphFormattingInfo& info = model.DocumentCache().ParagraphFormattingInfoCache().GetDefaultItem();
  ASSERT_EQ(cache.GetCount(), 2);
  EXPECT_EQ(cache.GetItem(0).Options().Value().ToBits(), 0u);
  EXPECT_EQ(cache.GetItem(1).Options().Value().ToBits(), 0xFFFFFFu);
  for (int32_t i = 0; i < 2; ++i) {
    // Addresses are compared, not values: both items must share the one cached record, so a write
    // through either would reach the defaults of the whole document.
    EXPECT_EQ(&cache.GetItem(i).Info(), &info);
    EXPECT_EQ(cache.GetItem(i).PieceTable(), model.GetMainPart());
  }
  EXPECT_EQ(&cache.GetDefaultInfo(), &info);
  EXPECT_TRUE(cache.CreateDefaultParagraphFormattingInfo(model)->Equals(info));
  auto clone = cache.GetItem(1).Clone();
  EXPECT_EQ(dynamic_cast<TdxDefaultParagraphFormattingBase*>(clone.get()), nullptr);
  EXPECT_NE(&clone->Info(), &info);
}

// Each packed field at its largest value fills exactly its mask.
TEST(ParagraphFormatting, ThePackedFieldsKeepToTheirBits) {
  // Enum and number setters get a value with all bits on, such as 0xFF or -1, on a fresh record
  // that packs to 0. A setter that did not cut its value to the field would spill over: 0xFF as
  // alignment would run past 0x60 into the outline level at 0x780.
  const struct {
    const char* Name;
    std::function<void(TdxParagraphFormattingInfo&)> Set;
    uint32_t Mask;
  } cases[] = {
      {"LineSpacingType", [](auto& I) { I.SetLineSpacingType(LS(0xFF)); }, 0x7},
      {"FirstLineIndentType", [](auto& I) { I.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent(0xFF)); },
       0x18},
      {"Alignment", [](auto& I) { I.SetAlignment(TzaDiveDizuParagraphAlignment(0xFF)); }, 0x60},
      {"OutlineLevel", [](auto& I) { I.SetOutlineLevel(-1); }, 0x780},
      {"SuppressHyphenation", [](auto& I) { I.SetSuppressHyphenation(true); }, 0x800},
      {"SuppressLineNumbers", [](auto& I) { I.SetSuppressLineNumbers(true); }, 0x1000},
      {"ContextualSpacing", [](auto& I) { I.SetContextualSpacing(true); }, 0x2000},
      {"PageBreakBefore", [](auto& I) { I.SetPageBreakBefore(true); }, 0x4000},
      {"BeforeAutoSpacing", [](auto& I) { I.SetBeforeAutoSpacing(true); }, 0x8000},
      {"AfterAutoSpacing", [](auto& I) { I.SetAfterAutoSpacing(true); }, 0x10000},
      {"KeepWithNext", [](auto& I) { I.SetKeepWithNext(true); }, 0x20000},
      {"KeepLinesTogether", [](auto& I) { I.SetKeepLinesTogether(true); }, 0x40000},
      {"WidowOrphanControl", [](auto& I) { I.SetWidowOrphanControl(true); }, 0x80000},
      {"AutoSpaceAsianLatin", [](auto& I) { I.SetAutoSpaceAsianLatin(true); }, 0x100000},
      {"AutoSpaceAsianDigits", [](auto& I) { I.SetAutoSpaceAsianDigits(true); }, 0x200000},
  };
  for (const auto& c : cases) {
    TdxParagraphFormattingInfo info;
    c.Set(info);
    EXPECT_EQ(info.PackedValues(), c.Mask) << c.Name;
  }
  TdxParagraphFormattingInfo info;
  // The outline level has four bits, 0x780, so it holds 0 to 15. A larger level wraps without an
  // error: 16 reads back as 0 and 17 as 1.
  const struct {
    int32_t Set;
    int32_t Read;
  } levels[] = {{15, 15}, {16, 0}, {17, 1}};
  for (const auto& level : levels) {
    info.SetOutlineLevel(level.Set);
    EXPECT_EQ(info.GetOutlineLevel(), level.Read) << level.Set;
  }
}

TEST(ParagraphFormatting, NegativeSpacingIndentOrLineSpacingIsRefusedAndTheOldValueKept) {
  // NaN compares false with every number, so a plain test for less than zero would let it in; its
  // own case keeps it refused.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The message is compared in full, with the decimal comma of '-1,5'. Left indent is absent
  // because a negative one is legal, as the -10 in the next test shows.
  const struct {
    std::function<void(TdxParagraphFormattingInfo&)> Set;
    const char16_t* Message;
  } cases[] = {
      {[](auto& I) { I.SetSpacingBefore(-1); }, u"'-1' is not a valid value for 'SpacingBefore'"},
      {[](auto& I) { I.SetSpacingAfter(-20); }, u"'-20' is not a valid value for 'SpacingAfter'"},
      {[](auto& I) { I.SetFirstLineIndent(-360); }, u"'-360' is not a valid value for 'FirstLineIndent'"},
      {[](auto& I) { I.SetLineSpacing(-1.5f); }, u"'-1,5' is not a valid value for 'LineSpacing'"},
      {[nan](auto& I) { I.SetLineSpacing(nan); }, u"'NAN' is not a valid value for 'LineSpacing'"},
  };
  for (const auto& c : cases) {
    TdxParagraphFormattingInfo info;
    info.SetSpacingBefore(1);
    info.SetSpacingAfter(2);
    info.SetFirstLineIndent(3);
    info.SetLineSpacing(4);
    TdxParagraphFormattingInfo before;
    before.CopyFrom(info);
    try {
      c.Set(info);
      ADD_FAILURE();
    } catch (const EzaDiveDizuException& E) {
      EXPECT_EQ(E.Message(), c.Message);
    }
    EXPECT_TRUE(info.Equals(before));
  }
}

TEST(ParagraphFormatting, InfosDifferInAnyFieldAndEqualInfosHashAlike) {
  // Each entry changes one property, so an Equals that skips a field is caught by that field's
  // entry. Only equal records have their hashes compared, since different ones may collide.
  const std::function<void(TdxParagraphFormattingInfo&)> changes[] = {
      [](auto& I) { I.SetAlignment(TzaDiveDizuParagraphAlignment::Right); },
      [](auto& I) { I.SetLeftIndent(-10); },
      [](auto& I) { I.SetRightIndent(10); },
      [](auto& I) { I.SetSpacingBefore(5); },
      [](auto& I) { I.SetSpacingAfter(5); },
      [](auto& I) { I.SetFirstLineIndent(5); },
      [](auto& I) { I.SetLineSpacing(0.5f); },
      [](auto& I) { I.SetBackColor(0xFF00FF00); },
      [](auto& I) {
        TdxBorderInfo border;
        border.SetWidth(10);
        I.SetBottomBorder(border);
      },
  };
  TdxParagraphFormattingInfo base;
  for (const auto& change : changes) {
    TdxParagraphFormattingInfo other;
    other.CopyFrom(base);
    EXPECT_TRUE(other.Equals(base));
    EXPECT_EQ(other.GetHashCode(), base.GetHashCode());
    change(other);
    EXPECT_FALSE(other.Equals(base));
    TdxParagraphFormattingInfo copy;
    copy.CopyFrom(other);  // takes the changed field too
    EXPECT_TRUE(copy.Equals(other));
  }
}

// A formatting object of the document's main story with the default info.
std::unique_ptr<TdxParagraphFormattingBase> NewFormatting(TTestDocumentModel& AModel) {
  // Starts with an empty option mask, so a use bit seen set later comes from the setter under
  // test.
  return std::make_unique<TdxParagraphFormattingBase>(
      AModel.GetMainPart(), TdxParagraphFormattingOptions(),
      &AModel.DocumentCache().ParagraphFormattingInfoCache().GetDefaultItem(), &AModel);
}

TEST(ParagraphFormatting, MultipleLineSpacingIsNamedByItsValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each value picks a type and an amount. 1.00005 still counts as Single, so the match has a
  // tolerance, but the amount keeps the exact number given. Zero, negative and NaN input raise
  // nothing here, unlike the record's own setter: they end as Single, and the 0 comes from the
  // type change clearing the old 1.15.
  const struct {
    float Value;
    LS Type;
    float Amount;
  } cases[] = {
      {2.0f, LS::Double, 2.0f},      {1.5f, LS::Sesquialteral, 1.5f}, {1.00005f, LS::Single, 1.00005f},
      {1.15f, LS::Multiple, 1.15f},  {3.0f, LS::Multiple, 3.0f},      {0.0f, LS::Single, 0.0f},
      {-1.0f, LS::Single, 0.0f},     {nan, LS::Single, 0.0f},
  };
  TTestDocumentModel model;
  for (const auto& c : cases) {
    auto formatting = NewFormatting(model);  // Multiple 1.15, nothing set
    formatting->SetMultipleLineSpacing(c.Value);
    EXPECT_EQ(formatting->GetLineSpacingType(), c.Type) << c.Value;
    EXPECT_EQ(formatting->GetLineSpacing(), c.Amount) << c.Value;
    EXPECT_TRUE(formatting->Options().GetValue(U::UseLineSpacing)) << c.Value;
  }
}

TEST(ParagraphFormatting, ZeroKeepsTheAmountOfASingleSpacingAlreadySet) {
  TTestDocumentModel model;
  auto formatting = NewFormatting(model);
  // Sets Single with an amount close to 1. The zero that follows asks for Single again, so there
  // is no type change to clear the amount and 1.00005 survives.
  formatting->SetMultipleLineSpacing(1.00005f);
  formatting->SetMultipleLineSpacing(0);
  EXPECT_EQ(formatting->GetLineSpacingType(), LS::Single);
  EXPECT_EQ(formatting->GetLineSpacing(), 1.00005f);
}

TEST(ParagraphFormatting, ATypeChangeZeroesItsAmountButTheSameTypeDoesNot) {
  TTestDocumentModel model;
  auto formatting = NewFormatting(model);
  // Moving from Multiple to Exactly drops the 1.15. Callers therefore set the type first and the
  // amount second; the other order loses the amount, as happens to the 360 below.
  formatting->SetLineSpacingType(LS::Exactly);
  EXPECT_EQ(formatting->GetLineSpacing(), 0.0f);
  EXPECT_TRUE(formatting->Options().GetValue(U::UseLineSpacing));
  formatting->SetLineSpacing(240);
  formatting->SetLineSpacingType(LS::Exactly);
  EXPECT_EQ(formatting->GetLineSpacing(), 240.0f);
  formatting->SetFirstLineIndent(360);
  formatting->SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
  EXPECT_EQ(formatting->GetFirstLineIndent(), 0);
  EXPECT_TRUE(formatting->Options().GetValue(U::UseFirstLineIndent));
}

TEST(ParagraphFormatting, NothingChangesWhileParagraphFormattingIsDisabled) {
  TTestDocumentModel model;
  model.Capabilities().SetParagraphFormatting(TdxDocumentCapability::Disabled);
  auto formatting = NewFormatting(model);
  const auto before = formatting->Clone();
  formatting->SetLeftIndent(720);
  formatting->SetMultipleLineSpacing(2);
  formatting->SetTopBorder(TdxBorderInfo());
  EXPECT_TRUE(formatting->Equals(*before));
}

TEST(ParagraphFormatting, ASharedDefaultInfoIsNeverWrittenThrough) {
  TTestDocumentModel model;
  const TdxParagraphFormattingCache& cache = model.DocumentCache().ParagraphFormattingCache();
  const auto& item = static_cast<const TdxDefaultParagraphFormattingBase&>(cache.GetItem(1));
  // The item is const in the cache, so the cast is what lets the test try the write. The refusal
  // must come before the record is touched, since that record also serves item 0 and the info
  // cache.
  EXPECT_THROW(const_cast<TdxDefaultParagraphFormattingBase&>(item).SetLeftIndent(5), EzaDiveDizuException);
  EXPECT_EQ(item.DefaultInfo().GetLeftIndent(), 0);
}

}  // namespace
