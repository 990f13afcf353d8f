/*
 * Checks frame formatting from the packed record up to the decision whether a paragraph is a frame
 * at all. A setter on TdxFrameProperties moves the object's index to a cached item of values and
 * use bits, records one history item and reports the change for the paragraph's runs, so many
 * tests just read the index or the history count. Merging goes by the use bits: a level keeps what
 * it sets and takes the rest from the next one. The merged value then answers CanMerge and
 * IsParagraphFrame, which read some fields by value and others through the bits.
 */
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"

#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using CT = TdxParagraphFrameFormattingChangeType;
using HA = TdxParagraphFrameHorizontalPositionAlignment;
using HT = TdxParagraphFrameHorizontalPositionType;
using Rule = TdxParagraphFrameHorizontalRule;
using U = TdxUsedParagraphFrameFormattingOption;
using VA = TdxParagraphFrameVerticalPositionAlignment;
using VT = TdxParagraphFrameVerticalPositionType;
using Wrap = TdxParagraphFrameTextWrapType;
using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

constexpr uint32_t FrameActions = 0x4001B;  // layout, selection and the ruler

TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

TEST(ParagraphFrameFormattingChangeActions, EveryPropertyAndTheBatchRedoLayoutAndRuler) {
  EXPECT_TRUE(TdxParagraphFrameFormattingChangeActionsCalculator::CalculateChangeActions(CT::None).Empty());
  // Starts at 1 to leave out None, which must ask for nothing, and runs to the count, so a change
  // type added later is tested without an edit here.
  for (int type = 1; type < static_cast<int>(TdxParagraphFrameFormattingChangeTypeCount); ++type)
    EXPECT_EQ(TdxParagraphFrameFormattingChangeActionsCalculator::CalculateChangeActions(CT(type)),
              Actions(FrameActions))
        << type;
}

TEST(ParagraphFrameFormattingInfo, TheDefaultDiffersFromANewRecordOnlyInItsAlignments) {
  const TdxParagraphFrameFormattingInfo constructed;
  EXPECT_EQ(constructed.GetHorizontalPositionType(), HT::Column);
  EXPECT_EQ(constructed.GetVerticalPositionType(), VT::Margin);
  EXPECT_EQ(constructed.GetHorizontalPositionAlignment(), HA::None);
  EXPECT_EQ(constructed.GetVerticalPositionAlignment(), VA::None);
  // 1 << 5 is Column and 2 << 7 is Margin, 0x120 together. The other packed fields, both
  // alignments included, are 0 in a new record.
  EXPECT_EQ(constructed.PackedValues(), (1u << 5) | (2u << 7));
  const auto defaults = TdxParagraphFrameFormattingInfoCache::CreateDefaultInfo();
  TdxParagraphFrameFormattingInfo expected;
  expected.SetHorizontalPositionAlignment(HA::Left);
  expected.SetVerticalPositionAlignment(VA::Inline);
  EXPECT_TRUE(defaults->Equals(expected));
  EXPECT_FALSE(defaults->Equals(constructed));
}

TEST(ParagraphFrameFormattingInfo, PackedFieldsKeepToTheirBits) {
  const struct {
    const char* Name;
    std::function<void(TdxParagraphFrameFormattingInfo&)> Set;
    uint32_t Mask;
  } cases[] = {
      {"HorizontalRule", [](auto& I) { I.SetHorizontalRule(Rule(0xFF)); }, 0x3},
      {"TextWrapType", [](auto& I) { I.SetTextWrapType(Wrap(0xFF)); }, 0x1C},
      {"HorizontalPositionType", [](auto& I) { I.SetHorizontalPositionType(HT(0xFF)); }, 0x60},
      {"VerticalPositionType", [](auto& I) { I.SetVerticalPositionType(VT(0xFF)); }, 0x180},
      {"HorizontalPositionAlignment", [](auto& I) { I.SetHorizontalPositionAlignment(HA(0xFF)); }, 0xE00},
      {"VerticalPositionAlignment", [](auto& I) { I.SetVerticalPositionAlignment(VA(0xFF)); }, 0xF000},
      {"DropCap", [](auto& I) { I.SetDropCap(TdxDropCapLocation(0xFF)); }, 0x30000},
      {"LockFrameAnchorToParagraph", [](auto& I) { I.SetLockFrameAnchorToParagraph(true); }, 0x40000},
  };
  for (const auto& c : cases) {
    TdxParagraphFrameFormattingInfo info;
    // Page packs to 0 for both position types, so these calls clear the 0x120 a new record starts
    // with. Without them the expected values would need those bits added.
    info.SetHorizontalPositionType(HT::Page);
    info.SetVerticalPositionType(VT::Page);
    c.Set(info);
    EXPECT_EQ(info.PackedValues(), c.Mask) << c.Name;
  }
  TdxParagraphFrameFormattingInfo info;
  const uint32_t before = info.PackedValues();
  info.SetDropCap(TdxDropCapLocation::Margin);
  // Exclusive or leaves just the bits that changed: Margin is 2 in the field at bit 16, which
  // gives 0x20000.
  EXPECT_EQ(info.PackedValues() ^ before, 2u << 16);
}

TEST(ParagraphFrameFormattingCaches, TheirFirstItems) {
  TTestDocumentModel model;
  const TdxParagraphFrameFormattingCache& cache = model.DocumentCache().ParagraphFrameFormattingCache();
  const auto defaults = TdxParagraphFrameFormattingInfoCache::CreateDefaultInfo();
  ASSERT_EQ(cache.GetCount(), 3);
  // 0x1FFFF is 17 bits, one for each option. Items 1 and 2 have equal values and equal masks, so
  // here just the index tells them apart.
  const uint32_t masks[] = {0, 0x1FFFF, 0x1FFFF};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cache.GetItem(i).Options().Value().ToBits(), masks[i]) << i;
    EXPECT_TRUE(cache.GetItem(i).Info().Equals(*defaults)) << i;
    EXPECT_EQ(cache.GetItem(i).PieceTable(), model.GetMainPart()) << i;
  }
  EXPECT_TRUE(cache.EmptyParagraphFrameFormattingInfo().Equals(TdxParagraphFrameFormattingInfo()));
  EXPECT_TRUE(cache.DefaultParagraphFrameFormattingInfo().Equals(*defaults));
}

// A document with one paragraph of runs 0-1 and its frame properties.
class FrameProperties : public ::testing::Test {
protected:
  FrameProperties() : Paragraph(*Model.MainPieceTable().AddParagraph({4, 1})), Frame(Paragraph) {}
  int32_t HistoryCount() const { return Model.History()->GetCount(); }
  int32_t CacheCount() const { return Model.DocumentCache().ParagraphFrameFormattingCache().GetCount(); }

  // The order of these members matters: they are initialised as declared, Paragraph refers into
  // Model and Frame is built on Paragraph. Destruction runs the other way, so Frame goes before
  // the model it belongs to.
  TTestDocumentModel Model;
  velmo::test::TTestParagraph& Paragraph;
  TdxFrameProperties Frame;
};

TEST_F(FrameProperties, NewPropertiesReadTheDefaultsAndSetNothing) {
  EXPECT_EQ(Frame.GetIndex(), 0);
  EXPECT_EQ(Frame.GetHorizontalPositionType(), HT::Column);
  EXPECT_EQ(Frame.GetVerticalPositionType(), VT::Margin);
  EXPECT_EQ(Frame.GetHorizontalPositionAlignment(), HA::Left);
  EXPECT_EQ(Frame.GetVerticalPositionAlignment(), VA::Inline);
  EXPECT_EQ(Frame.GetHorizontalRule(), Rule::Auto);
  EXPECT_EQ(Frame.GetDropCap(), TdxDropCapLocation::None);
  EXPECT_EQ(Frame.GetWidth(), 0);
  EXPECT_FALSE(Frame.GetLockFrameAnchorToParagraph());
  EXPECT_EQ(Frame.GetInfo().Options().Value().ToBits(), 0u);
}

// Every setter with a value other than the default.
const struct TFrameSetter {
  const char* Name;
  std::function<void(IdxParagraphFrameProperties&)> Set;
  U Use;
} FrameSetters[] = {
    {"HorizontalPosition", [](auto& F) { F.SetHorizontalPosition(10); }, U::UseHorizontalPosition},
    {"VerticalPosition", [](auto& F) { F.SetVerticalPosition(10); }, U::UseVerticalPosition},
    {"HorizontalPadding", [](auto& F) { F.SetHorizontalPadding(10); }, U::UseHorizontalPadding},
    {"VerticalPadding", [](auto& F) { F.SetVerticalPadding(10); }, U::UseVerticalPadding},
    {"HorizontalRule", [](auto& F) { F.SetHorizontalRule(Rule::Exact); }, U::UseHorizontalRule},
    {"TextWrapType", [](auto& F) { F.SetTextWrapType(Wrap::Around); }, U::UseTextWrapType},
    {"X", [](auto& F) { F.SetX(10); }, U::UseX},
    {"Y", [](auto& F) { F.SetY(10); }, U::UseY},
    {"Width", [](auto& F) { F.SetWidth(10); }, U::UseWidth},
    {"Height", [](auto& F) { F.SetHeight(10); }, U::UseHeight},
    {"HorizontalPositionAlignment", [](auto& F) { F.SetHorizontalPositionAlignment(HA::Right); },
     U::UseHorizontalPositionAlignment},
    {"VerticalPositionAlignment", [](auto& F) { F.SetVerticalPositionAlignment(VA::Bottom); },
     U::UseVerticalPositionAlignment},
    {"HorizontalPositionType", [](auto& F) { F.SetHorizontalPositionType(HT::Page); }, U::UseHorizontalPositionType},
    {"VerticalPositionType", [](auto& F) { F.SetVerticalPositionType(VT::Paragraph); }, U::UseVerticalPositionType},
    {"DropCap", [](auto& F) { F.SetDropCap(TdxDropCapLocation::Drop); }, U::UseDropCap},
    {"DropCapVerticalHeightInLines", [](auto& F) { F.SetDropCapVerticalHeightInLines(3); },
     U::UseDropCapVerticalHeightInLines},
    {"LockFrameAnchorToParagraph", [](auto& F) { F.SetLockFrameAnchorToParagraph(true); },
     U::UseLockFrameAnchorToParagraph},
};

TEST_F(FrameProperties, EachSetterIsOneUndoableChangeForTheParagraph) {
  for (const TFrameSetter& c : FrameSetters) {
    // A model per case keeps the expected history count at 1 and the starting index at 0; the
    // fixture's own model takes no part.
    TTestDocumentModel model;
    auto& paragraph = *model.MainPieceTable().AddParagraph({2, 1});
    TdxFrameProperties frame(paragraph);
    c.Set(frame);
    EXPECT_TRUE(frame.GetUse(c.Use)) << c.Name;
    EXPECT_EQ(frame.GetInfo().Options().Value().Count(), 1u) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
    EXPECT_EQ(model.Reported, (std::vector{TReportedChange{Actions(FrameActions), 0, 1}})) << c.Name;
    EXPECT_EQ(paragraph.PropertiesChanged, 1) << c.Name;
    // Undo puts the old index back, so the value and its use bit return together.
    model.Undo();
    EXPECT_EQ(frame.GetIndex(), 0) << c.Name;
  }
}

TEST_F(FrameProperties, TheUndoItemHoldsTheFrameItself) {
  Frame.SetY(5);
  auto* item = dynamic_cast<TdxIndexChangedHistoryItem*>(Model.History()->GetItem(0));
  ASSERT_NE(item, nullptr);
  // The item refers to this very object, not to a paragraph number as the paragraph properties'
  // item does. The frame object therefore has to be alive when such an item is undone.
  EXPECT_EQ(&item->GetObject(), &Frame);
  EXPECT_EQ(item->PieceTable(), Model.GetMainPart());
}

TEST_F(FrameProperties, SettingADefaultValueSetsItsBitOnce) {
  // X already reads 0, but its use bit is clear, so the call moves to a new item and is recorded.
  // The second call finds value and bit both in place and records nothing.
  Frame.SetX(0);
  EXPECT_TRUE(Frame.GetUseX());
  EXPECT_FALSE(Frame.GetUseY());
  EXPECT_EQ(HistoryCount(), 1);
  Frame.SetX(0);
  EXPECT_EQ(HistoryCount(), 1);
}

TEST_F(FrameProperties, MakeDefaultSetsEverythingAndResetNothing) {
  // Both calls move the index and leave one history item each: first to an item with all 17 bits
  // set, then back to item 0 with none. The defaults read the same throughout; what changes is
  // whether this level claims them.
  Frame.MakeDefault();
  EXPECT_EQ(Frame.GetIndex(), TdxParagraphFrameFormattingCache::DefaultFrameIndex);
  EXPECT_EQ(Frame.GetInfo().Options().Value().ToBits(), 0x1FFFFu);
  EXPECT_EQ(Frame.GetHorizontalPositionAlignment(), HA::Left);
  Frame.Reset();
  EXPECT_EQ(Frame.GetIndex(), 0);
  EXPECT_EQ(HistoryCount(), 2);
}

TEST_F(FrameProperties, EveryDefaultSetOneByOneEndsAtTheDefaultItem) {
  // Each step adds one use bit with the default value and so makes a combination the cache does
  // not hold yet: items 3 to 18 for the first sixteen. A step with another value would keep the
  // last one from meeting item 2.
  const std::function<void()> steps[] = {
      [&] { Frame.SetHorizontalPosition(0); },
      [&] { Frame.SetVerticalPosition(0); },
      [&] { Frame.SetHorizontalPadding(0); },
      [&] { Frame.SetVerticalPadding(0); },
      [&] { Frame.SetHorizontalRule(Rule::Auto); },
      [&] { Frame.SetTextWrapType(Wrap::Auto); },
      [&] { Frame.SetX(0); },
      [&] { Frame.SetY(0); },
      [&] { Frame.SetWidth(0); },
      [&] { Frame.SetHeight(0); },
      [&] { Frame.SetHorizontalPositionAlignment(HA::Left); },
      [&] { Frame.SetVerticalPositionAlignment(VA::Inline); },
      [&] { Frame.SetHorizontalPositionType(HT::Column); },
      [&] { Frame.SetVerticalPositionType(VT::Margin); },
      [&] { Frame.SetDropCap(TdxDropCapLocation::None); },
      [&] { Frame.SetDropCapVerticalHeightInLines(0); },
      [&] { Frame.SetLockFrameAnchorToParagraph(false); },
  };
  for (size_t i = 0; i + 1 < std::size(steps); ++i) {
    steps[i]();
    EXPECT_EQ(Frame.GetIndex(), static_cast<int32_t>(3 + i)) << i;
  }
  // The seventeenth bit completes 0x1FFFF, and the result equals an item that is already there.
  // Nothing is added, so the cache ends with 3 + 16 = 19 items and the index drops from 18 to 2.
  steps[std::size(steps) - 1]();
  EXPECT_EQ(Frame.GetIndex(), 2);
  EXPECT_EQ(CacheCount(), 3 + 16);
}

TEST_F(FrameProperties, NothingChangesWhileParagraphFormattingIsDisabled) {
  Model.Capabilities().SetParagraphFormatting(TdxDocumentCapability::Disabled);
  for (const TFrameSetter& c : FrameSetters) c.Set(Frame);
  EXPECT_EQ(Frame.GetIndex(), 0);
  EXPECT_EQ(HistoryCount(), 0);
}

TEST_F(FrameProperties, AResetUseLetsTheNextLevelGiveTheValue) {
  Frame.SetWidth(2000);
  // Clears the bit and leaves 2000 stored. The merge below goes by the bit, so the stored width is
  // ignored and 3000 is taken.
  Frame.ResetUse(U::UseWidth);
  EXPECT_EQ(Frame.GetWidth(), 2000);
  EXPECT_FALSE(Frame.GetUse(U::UseWidth));
  TdxFrameProperties style(Paragraph);
  style.SetWidth(3000);
  TdxMergedFrameProperties merged(Frame);
  merged.Merge(&style);
  EXPECT_EQ(merged.GetWidth(), 3000);
}

TEST_F(FrameProperties, TheFirstLevelToSetAValueGivesIt) {
  Frame.SetX(100);
  TdxFrameProperties style(Paragraph);
  style.SetX(200);
  style.SetWidth(300);
  TdxMergedFrameProperties merged(Frame);
  merged.Merge(&style);
  // The cast gives the null its pointer type. A null level counts as absent and leaves the merged
  // value as it is.
  merged.Merge(static_cast<const TdxFrameProperties*>(nullptr));
  EXPECT_EQ(merged.GetX(), 100);
  EXPECT_EQ(merged.GetWidth(), 300);
  EXPECT_TRUE(merged.Options().GetValue(U::UseWidth));
  // Merging into the live properties follows the same rule: X has its bit and stays 100, while
  // width has none and takes 300.
  Frame.Merge(style);
  EXPECT_EQ(Frame.GetX(), 100);
  EXPECT_EQ(Frame.GetWidth(), 300);
}

TEST_F(FrameProperties, ADifferenceCopySetsWhatDiffers) {
  TdxParagraphFrameFormattingInfo target;
  TdxParagraphFrameFormattingInfo source;
  // The two records are compared with each other, not with Frame: both are new records with
  // alignment None while Frame reads Left, and still nothing is set.
  Frame.ApplyPropertiesDiff(target, source);
  EXPECT_EQ(HistoryCount(), 0);
  source.SetWidth(500);
  source.SetDropCap(TdxDropCapLocation::Margin);
  Frame.ApplyPropertiesDiff(target, source);
  EXPECT_EQ(HistoryCount(), 2);
  EXPECT_EQ(Frame.GetWidth(), 500);
  EXPECT_EQ(Frame.GetDropCap(), TdxDropCapLocation::Margin);
}

TEST_F(FrameProperties, EqualityIsTheIndexWithinADocumentAndTheValueAcross) {
  TdxFrameProperties other(Paragraph);
  Frame.SetHeight(80);
  other.SetHeight(80);
  // Both objects reached the same cache item, and inside one document that index serves for
  // equality and as the hash code.
  EXPECT_TRUE(Frame.Equals(other));
  EXPECT_EQ(Frame.GetHashCode(), Frame.GetIndex());
  TTestDocumentModel otherModel;
  // An index means nothing in another document's cache, so these two have to be compared by
  // content.
  TdxFrameProperties foreign(*otherModel.MainPieceTable().AddParagraph({1}));
  foreign.SetHeight(80);
  EXPECT_TRUE(Frame.Equals(foreign));
  foreign.SetWidth(1);
  EXPECT_FALSE(Frame.Equals(foreign));
}

// Two paragraphs placed and sized alike share a frame; alignments count only where
// neither gives an absolute position.
TEST(MergedFrameProperties, ConsecutiveParagraphsShareAFrameWhenPlacedAlike) {
  // The width, rule and height entries change a value and leave the mask alone, so these fields
  // are compared by value. X and Y enter through their use bits: with UseX set on one side, a
  // differing horizontal alignment no longer matters.
  const struct {
    const char* Name;
    std::function<void(TdxMergedFrameProperties&)> First;
    std::function<void(TdxMergedFrameProperties&)> Second;
    bool Same;
  } cases[] = {
      {"equal", [](auto&) {}, [](auto&) {}, true},
      {"different alignment, neither X set", [](auto&) {},
       [](auto& F) { F.Info().SetHorizontalPositionAlignment(HA::Center); }, false},
      {"different alignment, one X set", [](auto& F) { F.Options().SetValue(U::UseX, true); },
       [](auto& F) { F.Info().SetHorizontalPositionAlignment(HA::Center); }, true},
      {"different vertical alignment, one Y set", [](auto&) {},
       [](auto& F) {
         // The bit is set on the second value here and on the first in the horizontal case, so one
         // side is enough to switch the alignment check off.
         F.Info().SetVerticalPositionAlignment(VA::Top);
         F.Options().SetValue(U::UseY, true);
       },
       true},
      {"different vertical alignment, neither Y set", [](auto&) {},
       [](auto& F) { F.Info().SetVerticalPositionAlignment(VA::Top); }, false},
      {"different width", [](auto&) {}, [](auto& F) { F.Info().SetWidth(5); }, false},
      {"different rule", [](auto&) {}, [](auto& F) { F.Info().SetHorizontalRule(Rule::AtLeast); }, false},
      {"different height under an automatic rule", [](auto&) {}, [](auto& F) { F.Info().SetHeight(5); }, true},
      {"different height under an exact rule", [](auto& F) { F.Info().SetHorizontalRule(Rule::Exact); },
       [](auto& F) {
         // Both sides need Exact, otherwise the rule itself would already differ. Heights 0 and 5
         // then separate the paragraphs, while under the automatic rule the same two heights still
         // share a frame.
         F.Info().SetHorizontalRule(Rule::Exact);
         F.Info().SetHeight(5);
       },
       false},
      {"drop caps play no part", [](auto& F) { F.Info().SetDropCap(TdxDropCapLocation::Drop); }, [](auto&) {}, true},
  };
  for (const auto& c : cases) {
    TdxMergedFrameProperties first;
    TdxMergedFrameProperties second;
    c.First(first);
    c.Second(second);
    EXPECT_EQ(first.CanMerge(second), c.Same) << c.Name;
  }
}

TEST(MergedFrameProperties, OnlyValuesThatLeaveTheTextFlowMakeAFrame) {
  const struct {
    const char* Name;
    std::function<void(TdxMergedFrameProperties&)> Set;
    bool Frame;
  } cases[] = {
      {"the defaults", [](auto&) {}, false},
      {"a drop cap alone", [](auto& F) { F.Info().SetDropCap(TdxDropCapLocation::Drop); }, false},
      {"a width", [](auto& F) { F.Info().SetWidth(1); }, true},
      {"a height under an automatic rule", [](auto& F) { F.Info().SetHeight(100); }, false},
      {"a height under an exact rule",
       [](auto& F) {
         F.Info().SetHeight(100);
         F.Info().SetHorizontalRule(Rule::Exact);
       },
       true},
      {"a position", [](auto& F) { F.Info().SetY(1); }, true},
      {"relative to the page", [](auto& F) { F.Info().SetHorizontalPositionType(HT::Page); }, true},
      {"relative to the paragraph", [](auto& F) { F.Info().SetVerticalPositionType(VT::Paragraph); }, true},
      {"an unset alignment", [](auto& F) { F.Info().SetHorizontalPositionAlignment(HA::Right); }, false},
      {"a set alignment",
       [](auto& F) {
         // A horizontal alignment needs both a value other than Left and its use bit: Right
         // without the bit makes no frame, nor does Left with it, but Right with the bit does.
         // Width and position count even with their bits clear.
         F.Info().SetHorizontalPositionAlignment(HA::Right);
         F.Options().SetValue(U::UseHorizontalPositionAlignment, true);
       },
       true},
      {"a set Left alignment", [](auto& F) { F.Options().SetValue(U::UseHorizontalPositionAlignment, true); }, false},
      {"wrapping", [](auto& F) { F.Info().SetTextWrapType(Wrap::Tight); }, true},
  };
  for (const auto& c : cases) {
    // Starts from the document defaults, not from a new record, so the alignments are Left and
    // Inline instead of None.
    TdxMergedFrameProperties merged(*TdxParagraphFrameFormattingInfoCache::CreateDefaultInfo(),
                                    TdxParagraphFrameFormattingOptions());
    c.Set(merged);
    EXPECT_EQ(merged.IsParagraphFrame(), c.Frame) << c.Name;
  }
}

TEST(MergedFrameProperties, EqualityIgnoresTheUseMask) {
  TdxMergedFrameProperties a;
  TdxMergedFrameProperties b;
  // The mask tells whether a level claims a value, not what the value is. Equals and the hash both
  // have to leave it out, or equal values could hash apart.
  b.Options().SetValue(U::UseX, true);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  b.Info().SetX(3);
  EXPECT_FALSE(a.Equals(b));
}

}  // namespace
