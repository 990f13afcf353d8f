/*
 * Checks the two layers of character formatting: plain infos, which pack most of their fields into
 * one 32-bit word, and formatting objects, which join an info with a mask of the options in use.
 * Setters on a formatting object store the value and mark its use bit, unless the document's
 * capabilities disable character formatting. The caches of a new document supply the default info
 * that the objects here start from, and several tests make sure that changing an object or its
 * clone never alters that shared info.
 */
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"

#include "model/TestDocumentModel.h"
#include "model/zaDiveDizu.Platform.Font.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using U = TzaDiveDizuUsedCharacterFormattingOption;
using velmo::test::TTestDocumentModel;

TEST(CharacterFormatting, ANewDocumentHoldsOneDefaultInfo) {
  TTestDocumentModel model;
  const TdxCharacterFormattingInfoCache& infos = model.DocumentCache().CharacterFormattingInfoCache();
  ASSERT_EQ(infos.GetCount(), 1);
  const TdxCharacterFormattingInfo& info = infos.GetDefaultItem();
  EXPECT_EQ(info.GetFontName(), u"Calibri");
  EXPECT_EQ(info.GetDoubleFontSize(), 22);
  EXPECT_EQ(info.GetForeColor(), 0u);
  EXPECT_EQ(info.GetBackColor(), 0x00FFFFFFu);
  // The doubled font size takes the upper half of the word, so 22 appears as 22 << 16 = 0x160000
  // and the lower half is zero.
  EXPECT_EQ(info.PackedValues(), 22u << 16);  // no flags, no underline, strikeout or script
  EXPECT_EQ(model.DocumentCache().MergedCharacterFormattingInfoCache().GetCount(), 1);
}

TEST(CharacterFormatting, TheFirstTwoFormattingItemsShareTheDefaultInfoWithEmptyAndFullMasks) {
  TTestDocumentModel model;
  const TdxCharacterFormattingCache& cache = model.DocumentCache().CharacterFormattingCache();
  const TdxCharacterFormattingInfo& info = model.DocumentCache().CharacterFormattingInfoCache().GetDefaultItem();
  ASSERT_EQ(cache.GetCount(), 2);
  EXPECT_EQ(cache.GetItem(0).Options().Value().ToBits(), 0u);
  // Seventeen set bits, one for each option. Item 0 uses none of them and item 1 all of them, and
  // this mask alone makes the two items unequal.
  EXPECT_EQ(cache.GetItem(1).Options().Value().ToBits(), 0x1FFFFu);
  for (int32_t i = 0; i < 2; ++i) {
    // Addresses are compared: both items refer to the one info in the info cache and hold no
    // copies.
    EXPECT_EQ(&cache.GetItem(i).Info(), &info);
    EXPECT_EQ(cache.GetItem(i).PieceTable(), model.GetMainPart());
  }
  EXPECT_FALSE(cache.GetItem(0).Equals(cache.GetItem(1)));
}

TEST(CharacterFormatting, TheDefaultsComeFromTheCompatibilitySettings) {
  const struct {
    float Size;
    int32_t DoubleSize;
  } cases[] = {{11.0f, 22}, {10.75f, 21}, {10.25f, 20}, {0.0f, 0}};
  // The doubled size is cut and not rounded: 10.75 gives 21.5 and is stored as 21, and 10.25 gives
  // 20.5 and is stored as 20.
  for (const auto& c : cases) {
    TzaDiveDizuControlCompatibility::SetDefaultFontSize(c.Size);
    EXPECT_EQ(TzaDiveDizuControlCompatibility::DefaultDoubleFontSize(), c.DoubleSize) << c.Size;
  }
  // The setting is static and outlives the test. Without this line, later tests in the same
  // process would create documents with a default size of 0.
  TzaDiveDizuControlCompatibility::SetDefaultFontSize(11.0f);
  EXPECT_EQ(TzaDiveDizuControlCompatibility::DefaultFontName(), u"Calibri");
}

// Each packed field at its largest value fills exactly its mask.
TEST(CharacterFormatting, ThePackedFieldsKeepToTheirBits) {
  // The masks do not overlap and together fill all 32 bits, so a wider field would spill into its
  // neighbour. Each case starts from a new info whose packed word is zero, so the word afterwards
  // shows exactly what one setter wrote. The value -1 fills the 16 bits of the size.
  const struct {
    const char* Name;
    std::function<void(TdxCharacterFormattingInfo&)> Set;
    uint32_t Mask;
  } cases[] = {
      {"FontUnderlineType", [](auto& AInfo) { AInfo.SetFontUnderlineType(TzaDiveDizuUnderlineType(0xFF)); }, 0x1F},
      {"FontStrikeoutType", [](auto& AInfo) { AInfo.SetFontStrikeoutType(TzaDiveDizuStrikeoutType(0xFF)); }, 0x60},
      {"Script", [](auto& AInfo) { AInfo.SetScript(TdxCharacterFormattingScript(0xFF)); }, 0x180},
      {"FontBold", [](auto& AInfo) { AInfo.SetFontBold(true); }, 0x200},
      {"FontItalic", [](auto& AInfo) { AInfo.SetFontItalic(true); }, 0x400},
      {"AllCaps", [](auto& AInfo) { AInfo.SetAllCaps(true); }, 0x800},
      {"UnderlineWordsOnly", [](auto& AInfo) { AInfo.SetUnderlineWordsOnly(true); }, 0x1000},
      {"StrikeoutWordsOnly", [](auto& AInfo) { AInfo.SetStrikeoutWordsOnly(true); }, 0x2000},
      {"Hidden", [](auto& AInfo) { AInfo.SetHidden(true); }, 0x4000},
      {"NoProof", [](auto& AInfo) { AInfo.SetNoProof(true); }, 0x8000},
      {"DoubleFontSize", [](auto& AInfo) { AInfo.SetDoubleFontSize(-1); }, 0xFFFF0000},
  };
  for (const auto& c : cases) {
    TdxCharacterFormattingInfo info;
    c.Set(info);
    EXPECT_EQ(info.PackedValues(), c.Mask) << c.Name;
  }
}

TEST(CharacterFormatting, OutOfRangeValuesAreCutNotRejected) {
  TdxCharacterFormattingInfo info;
  // The underline type has five bits. 32 is 0x20, whose lower five bits are zero, so it reads back
  // as None.
  info.SetFontUnderlineType(TzaDiveDizuUnderlineType(32));
  EXPECT_EQ(info.GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);
  const struct {
    int32_t Set;
    int32_t Read;
  } sizes[] = {{65535, 65535}, {65536, 0}, {65537, 1}};
  // Sizes wrap at 16 bits: 65537 is 0x10001 and reads back as 1.
  for (const auto& s : sizes) {
    info.SetDoubleFontSize(s.Set);
    EXPECT_EQ(info.GetDoubleFontSize(), s.Read) << s.Set;
  }
  EXPECT_EQ(info.GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);  // untouched by the size
}

TEST(CharacterFormatting, InfosCompareFontNamesWithoutLetterCase) {
  TdxCharacterFormattingInfo a;
  a.SetFontName(u"Times New Roman");
  TdxCharacterFormattingInfo b;
  b.CopyFrom(a);
  b.SetFontName(u"TIMES new roman");
  EXPECT_TRUE(a.Equals(b));
  // Infos that compare equal must have equal hashes, so the hash has to ignore letter case in the
  // font name as well.
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  b.SetUnderlineColor(1);
  EXPECT_FALSE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());  // line colours are not hashed
  // Copying from a again removes the previous difference, so each following check looks at one
  // changed field.
  b.CopyFrom(a);
  b.SetForeColor(1);
  EXPECT_FALSE(a.Equals(b));
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
  b.CopyFrom(a);
  b.SetSpacing(20);
  EXPECT_FALSE(a.Equals(b));
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}

TEST(CharacterFormatting, ALookupFindsAnInfoThatDiffersOnlyInCase) {
  TTestDocumentModel model;
  TdxCharacterFormattingInfoCache& infos = model.DocumentCache().CharacterFormattingInfoCache();
  TdxCharacterFormattingInfo info;
  info.CopyFrom(infos.GetDefaultItem());
  info.SetFontName(u"CALIBRI");
  // The lookup uses the same comparison without case, so the existing entry is returned and none
  // is added. The cached name keeps its spelling, Calibri.
  EXPECT_EQ(infos.GetItemIndex(info), 0);
  EXPECT_EQ(infos.GetCount(), 1);
}

TEST(CharacterFormatting, OptionsBeyondTheSeventeenAreNeitherReadNorStored) {
  TdxCharacterFormattingOptions options(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
  EXPECT_TRUE(options.GetValue(U::UseNoProof));
  EXPECT_TRUE(options.GetValue(U::UseSpacing));
  EXPECT_FALSE(options.GetValue(U(17)));
  // Option 17 lies just past the last bit. Setting it is ignored, otherwise 0x20000 would show up
  // in the mask.
  options.SetValue(U(17), true);
  options.ResetUse({U::UseFontBold, U::UseNoProof});
  // The full mask 0x1FFFF loses the two reset options, 0x8000 and 0x4, and 0x17FFB is left.
  EXPECT_EQ(options.Value().ToBits(), 0x17FFBu);
  EXPECT_EQ(options.GetHashCode(), 0x17FFBu);
}

// A formatting object of the document's main story with the default info.
std::unique_ptr<TdxCharacterFormattingBase> NewFormatting(const TTestDocumentModel& AModel) {
  // The object is given pointers into the model, so callers declare the model first and it is
  // destroyed last.
  return std::make_unique<TdxCharacterFormattingBase>(
      AModel.GetMainPart(), TdxCharacterFormattingOptions(),
      &AModel.DocumentCache().CharacterFormattingInfoCache().GetDefaultItem(),
      const_cast<TTestDocumentModel*>(&AModel));
}

TEST(CharacterFormatting, SettingTheCurrentValueSetsItsUseBitOnce) {
  TTestDocumentModel model;
  auto formatting = NewFormatting(model);
  // The value is already false, but the call still counts as an explicit choice and sets the use
  // bit. The second call finds both value and bit in place and changes nothing.
  formatting->SetFontBold(false);
  EXPECT_TRUE(formatting->Options().GetValue(U::UseFontBold));
  EXPECT_FALSE(formatting->GetFontBold());
  const auto before = formatting->Clone();
  formatting->SetFontBold(false);
  EXPECT_TRUE(formatting->Equals(*before));
}

TEST(CharacterFormatting, FontNamesAreSetExactlyOnAFormattingObject) {
  TTestDocumentModel model;
  auto formatting = NewFormatting(model);
  formatting->SetFontName(u"Calibri");
  // Infos treat these two names as equal, but the setter compares them exactly, so a change of
  // letter case alone is still stored.
  formatting->SetFontName(u"CALIBRI");
  EXPECT_EQ(formatting->GetFontName(), u"CALIBRI");
}

// Every setter of the formatting object, with a value that differs from the default.
const std::function<void(IdxCharacterProperties&)> EverySetter[] = {
    [](auto& AObject) { AObject.SetAllCaps(true); },
    [](auto& AObject) { AObject.SetBackColor(0xFF00FF00); },
    [](auto& AObject) { AObject.SetDoubleFontSize(30); },
    [](auto& AObject) { AObject.SetFontBold(true); },
    [](auto& AObject) { AObject.SetForeColor(0xFFFF0000); },
    [](auto& AObject) { AObject.SetFontItalic(true); },
    [](auto& AObject) { AObject.SetFontName(u"Arial"); },
    [](auto& AObject) { AObject.SetFontUnderlineType(TzaDiveDizuUnderlineType::Wave); },
    [](auto& AObject) { AObject.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Double); },
    [](auto& AObject) { AObject.SetHidden(true); },
    [](auto& AObject) { AObject.SetNoProof(true); },
    [](auto& AObject) { AObject.SetScript(TdxCharacterFormattingScript::Superscript); },
    [](auto& AObject) { AObject.SetStrikeoutColor(0xFF0000FF); },
    [](auto& AObject) { AObject.SetStrikeoutWordsOnly(true); },
    [](auto& AObject) { AObject.SetUnderlineColor(0xFF00FFFF); },
    [](auto& AObject) { AObject.SetUnderlineWordsOnly(true); },
};

TEST(CharacterFormatting, EverySetterStoresItsValueAndItsOwnUseBit) {
  TTestDocumentModel model;
  uint32_t expectedMask = 0;
  for (size_t i = 0; i < std::size(EverySetter); ++i) {
    // A new object for each setter, so a count of one bit belongs to that setter alone.
    auto formatting = NewFormatting(model);
    EverySetter[i](*formatting);
    EXPECT_FALSE(formatting->Info().Equals(model.DocumentCache().CharacterFormattingInfoCache().GetDefaultItem()))
        << i;
    EXPECT_EQ(formatting->Options().Value().Count(), 1u) << i;
    expectedMask |= static_cast<uint32_t>(formatting->Options().Value().ToBits());
  }
  // Sixteen setters with one bit each fill sixteen bits, so no two share a bit. The seventeenth
  // option, 0x10000, has no setter in the list.
  EXPECT_EQ(expectedMask, 0xFFFFu);
}

TEST(CharacterFormatting, NoSetterChangesAnythingWhileCharacterFormattingIsDisabled) {
  TTestDocumentModel model;
  model.Capabilities().SetCharacterFormatting(TdxDocumentCapability::Disabled);
  for (size_t i = 0; i < std::size(EverySetter); ++i) {
    auto formatting = NewFormatting(model);
    const auto before = formatting->Clone();
    EverySetter[i](*formatting);
    // Equality covers the mask too, so a disabled setter must leave both the value and the use bit
    // as they were.
    EXPECT_TRUE(formatting->Equals(*before)) << i;
  }
}

TEST(CharacterFormatting, ACloneOfADefaultObjectIsPlainAndOwnsItsInfo) {
  TTestDocumentModel model;
  const TdxCharacterFormattingCache& cache = model.DocumentCache().CharacterFormattingCache();
  const TdxCharacterFormattingInfo& shared = model.DocumentCache().CharacterFormattingInfoCache().GetDefaultItem();
  {
    // The cached item is of the default class and shares its info. The clone is of the plain class
    // with an info of its own, yet equal by value. The inner block destroys the clone before the
    // shared info is checked, so both the write and the destruction are covered.
    auto clone = cache.GetItem(1).Clone();
    EXPECT_EQ(dynamic_cast<TdxDefaultCharacterFormattingBase*>(clone.get()), nullptr);
    EXPECT_NE(&clone->Info(), &shared);
    EXPECT_TRUE(clone->Equals(cache.GetItem(1)));
    clone->SetFontBold(true);
  }
  EXPECT_EQ(shared.GetFontName(), u"Calibri");
  EXPECT_FALSE(shared.GetFontBold());
}

TEST(CharacterFormatting, ASharedDefaultInfoIsNeverWrittenThrough) {
  TTestDocumentModel model;
  const TdxCharacterFormattingCache& cache = model.DocumentCache().CharacterFormattingCache();
  const auto& defaultItem = static_cast<const TdxDefaultCharacterFormattingBase&>(cache.GetItem(0));
  // The cache hands out const items, so the cast is needed to reach the setter at all. The setter
  // raises before writing, and the shared info keeps its value.
  auto& writable = const_cast<TdxDefaultCharacterFormattingBase&>(defaultItem);
  EXPECT_THROW(writable.SetFontBold(true), EzaDiveDizuException);
  EXPECT_FALSE(defaultItem.DefaultInfo().GetFontBold());
}

TEST(CharacterFormatting, FormattingObjectsOfDifferentDocumentsCompareByValue) {
  TTestDocumentModel first;
  TTestDocumentModel second;
  auto a = NewFormatting(first);
  auto b = NewFormatting(second);
  // The two objects refer to different documents and different default infos, so equality can
  // depend on neither the piece table nor the address of the info.
  EXPECT_TRUE(a->Equals(*b));
  b->SetFontItalic(true);
  EXPECT_FALSE(a->Equals(*b));
}

}  // namespace
