/*
 * Checks a paragraph's own formatting from single setters up to merging and copying. A setter
 * moves the paragraph's index to a cached item of values and use bits, leaves one history item and
 * reports a set of actions for the paragraph's runs; the Setters table drives several of these
 * tests. The later tests build levels, which are values paired with the bits they set, and check
 * that the first level keeps its own while a later one fills the gaps. Line spacing and first line
 * indent each share one bit with their type, and several cases turn on that.
 */
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using CT = TdxParagraphFormattingChangeType;
using FLI = TzaDiveDizuParagraphFirstLineIndent;
using LS = TzaDiveDizuParagraphLineSpacing;
using U = TzaDiveDizuUsedParagraphFormattingOption;
using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

constexpr uint32_t A = 0x401B;   // Redraw, primary, secondary and selection layout, ForceResize
constexpr uint32_t R = 0x40001B;  // the same with ForceResetHorizontalRuler instead of ForceResize
constexpr uint32_t P = 0x401D;   // ResetAllPrimaryLayout instead of ResetPrimaryLayout

TEST(ParagraphFormattingChangeActions, EachChangeTypeHasItsActions) {
  const struct {
    CT Type;
    uint32_t Bits;
  } table[] = {
      {CT::None, 0},
      {CT::Alignment, A},
      {CT::LeftIndent, R},
      {CT::RightIndent, R},
      {CT::SpacingBefore, A},
      {CT::SpacingAfter, A},
      {CT::LineSpacingType, A},
      {CT::LineSpacing, A},
      {CT::FirstLineIndentType, R},
      {CT::FirstLineIndent, R},
      {CT::SuppressHyphenation, A},
      {CT::SuppressLineNumbers, A},
      {CT::ContextualSpacing, A},
      {CT::PageBreakBefore, P},
      {CT::BeforeAutoSpacing, A},
      {CT::AfterAutoSpacing, A},
      {CT::KeepWithNext, A},
      {CT::KeepLinesTogether, A},
      {CT::WidowOrphanControl, A},
      {CT::OutlineLevel, A},
      {CT::BackColor, A},
      {CT::ParagraphStyle, A},
      {CT::BatchUpdate, A},
      {CT::NumberingListIndex, R},
      {CT::LeftBorder, A},
      {CT::RightBorder, A},
      {CT::TopBorder, A},
      {CT::BottomBorder, A},
      {CT::AutoSpaceAsianLatin, A},
      {CT::AutoSpaceAsianDigits, A},
  };
  // The table needs a row for every change type; a type added to the enumeration without one stops
  // the build instead of going untested.
  static_assert(std::size(table) == TdxParagraphFormattingChangeTypeCount);
  for (const auto& row : table)
    EXPECT_EQ(TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(row.Type), Actions(row.Bits))
        << static_cast<int>(row.Type);
}

TdxBorderInfo Border(int32_t AWidth) {
  // Builds a new value on each call, so the setter table compares the border read back with an
  // equal one that was never passed in.
  TdxBorderInfo result;
  result.SetStyle(TdxBorderLineStyle::Single);
  result.SetWidth(AWidth);
  return result;
}

// Each setter with a value other than the default, the use bit it sets and the
// actions it reports.
const struct TSetterCase {
  const char* Name;
  // The value must differ from the document default, or IsSet would hold before the call. That is
  // why spacing after is set to 0, against a default of 200, and why widow control and the two
  // auto-space switches are set to false.
  std::function<void(IdxParagraphProperties&)> Set;
  std::function<bool(const IdxParagraphProperties&)> IsSet;
  // The 26 setters share 24 bits: line spacing and its type both set UseLineSpacing, and the first
  // line indent and its type both set UseFirstLineIndent.
  U Use;
  uint32_t Actions;
} Setters[] = {
    {"AfterAutoSpacing", [](auto& X) { X.SetAfterAutoSpacing(true); },
     [](auto& X) { return X.GetAfterAutoSpacing(); }, U::UseAfterAutoSpacing, A},
    {"Alignment", [](auto& X) { X.SetAlignment(TzaDiveDizuParagraphAlignment::Center); },
     [](auto& X) { return X.GetAlignment() == TzaDiveDizuParagraphAlignment::Center; }, U::UseAlignment, A},
    {"BackColor", [](auto& X) { X.SetBackColor(0xFF00FF00); }, [](auto& X) { return X.GetBackColor() == 0xFF00FF00; },
     U::UseBackColor, A},
    {"BeforeAutoSpacing", [](auto& X) { X.SetBeforeAutoSpacing(true); },
     [](auto& X) { return X.GetBeforeAutoSpacing(); }, U::UseBeforeAutoSpacing, A},
    {"ContextualSpacing", [](auto& X) { X.SetContextualSpacing(true); },
     [](auto& X) { return X.GetContextualSpacing(); }, U::UseContextualSpacing, A},
    {"FirstLineIndent", [](auto& X) { X.SetFirstLineIndent(360); },
     [](auto& X) { return X.GetFirstLineIndent() == 360; }, U::UseFirstLineIndent, R},
    {"FirstLineIndentType", [](auto& X) { X.SetFirstLineIndentType(FLI::Hanging); },
     [](auto& X) { return X.GetFirstLineIndentType() == FLI::Hanging; }, U::UseFirstLineIndent, R},
    {"KeepLinesTogether", [](auto& X) { X.SetKeepLinesTogether(true); },
     [](auto& X) { return X.GetKeepLinesTogether(); }, U::UseKeepLinesTogether, A},
    {"KeepWithNext", [](auto& X) { X.SetKeepWithNext(true); }, [](auto& X) { return X.GetKeepWithNext(); },
     U::UseKeepWithNext, A},
    {"LeftIndent", [](auto& X) { X.SetLeftIndent(-720); }, [](auto& X) { return X.GetLeftIndent() == -720; },
     U::UseLeftIndent, R},
    {"LineSpacing", [](auto& X) { X.SetLineSpacing(240); }, [](auto& X) { return X.GetLineSpacing() == 240; },
     U::UseLineSpacing, A},
    {"LineSpacingType", [](auto& X) { X.SetLineSpacingType(LS::AtLeast); },
     [](auto& X) { return X.GetLineSpacingType() == LS::AtLeast; }, U::UseLineSpacing, A},
    {"OutlineLevel", [](auto& X) { X.SetOutlineLevel(3); }, [](auto& X) { return X.GetOutlineLevel() == 3; },
     U::UseOutlineLevel, A},
    {"PageBreakBefore", [](auto& X) { X.SetPageBreakBefore(true); }, [](auto& X) { return X.GetPageBreakBefore(); },
     U::UsePageBreakBefore, P},
    {"RightIndent", [](auto& X) { X.SetRightIndent(100); }, [](auto& X) { return X.GetRightIndent() == 100; },
     U::UseRightIndent, R},
    {"SpacingAfter", [](auto& X) { X.SetSpacingAfter(0); }, [](auto& X) { return X.GetSpacingAfter() == 0; },
     U::UseSpacingAfter, A},
    {"SpacingBefore", [](auto& X) { X.SetSpacingBefore(120); }, [](auto& X) { return X.GetSpacingBefore() == 120; },
     U::UseSpacingBefore, A},
    {"SuppressHyphenation", [](auto& X) { X.SetSuppressHyphenation(true); },
     [](auto& X) { return X.GetSuppressHyphenation(); }, U::UseSuppressHyphenation, A},
    {"SuppressLineNumbers", [](auto& X) { X.SetSuppressLineNumbers(true); },
     [](auto& X) { return X.GetSuppressLineNumbers(); }, U::UseSuppressLineNumbers, A},
    {"WidowOrphanControl", [](auto& X) { X.SetWidowOrphanControl(false); },
     [](auto& X) { return !X.GetWidowOrphanControl(); }, U::UseWidowOrphanControl, A},
    {"LeftBorder", [](auto& X) { X.SetLeftBorder(Border(10)); },
     [](auto& X) { return X.GetLeftBorder() == Border(10); }, U::UseLeftBorder, A},
    {"RightBorder", [](auto& X) { X.SetRightBorder(Border(10)); },
     [](auto& X) { return X.GetRightBorder() == Border(10); }, U::UseRightBorder, A},
    {"TopBorder", [](auto& X) { X.SetTopBorder(Border(10)); }, [](auto& X) { return X.GetTopBorder() == Border(10); },
     U::UseTopBorder, A},
    {"BottomBorder", [](auto& X) { X.SetBottomBorder(Border(10)); },
     [](auto& X) { return X.GetBottomBorder() == Border(10); }, U::UseBottomBorder, A},
    {"AutoSpaceAsianLatin", [](auto& X) { X.SetAutoSpaceAsianLatin(false); },
     [](auto& X) { return !X.GetAutoSpaceAsianLatin(); }, U::UseAutoSpaceAsianLatin, A},
    {"AutoSpaceAsianDigits", [](auto& X) { X.SetAutoSpaceAsianDigits(false); },
     [](auto& X) { return !X.GetAutoSpaceAsianDigits(); }, U::UseAutoSpaceAsianDigits, A},
};

// A document whose main story has two paragraphs of runs 0-1 and 2-4.
class ParagraphProperties : public ::testing::Test {
protected:
  ParagraphProperties() {
    Model.MainPieceTable().AddParagraph({2, 1});
    Model.MainPieceTable().AddParagraph({3, 1, 1});
  }
  TdxParagraphProperties& Paragraph(int32_t AIndex) {
    // Gives the live object of the model, so a setter called on the result changes the document
    // and its history.
    return *Model.MainPieceTable().Paragraph(AIndex)->GetParagraphProperties();
  }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  TTestDocumentModel Model;
};

TEST_F(ParagraphProperties, EachSetterIsOneUndoableChangeReportedForTheParagraphsRuns) {
  for (const TSetterCase& c : Setters) {
    TTestDocumentModel model;
    // The single run of the first paragraph pushes the tested one to runs 1 to 3. A report that
    // began at run 0, or covered one run, would fail.
    model.MainPieceTable().AddParagraph({1});
    model.MainPieceTable().AddParagraph({3, 1, 1});
    auto& paragraph = *model.MainPieceTable().Paragraph(1);
    TdxParagraphProperties& properties = *paragraph.GetParagraphProperties();
    c.Set(properties);
    EXPECT_TRUE(c.IsSet(properties)) << c.Name;
    EXPECT_TRUE(properties.UseVal(c.Use)) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
    EXPECT_EQ(model.Reported, (std::vector{TReportedChange{Actions(c.Actions), 1, 3}})) << c.Name;
    EXPECT_EQ(paragraph.PropertiesChanged, 1) << c.Name;
    // Undo must report the same actions for the same runs as the change did, since going back
    // alters the paragraph just as much.
    model.Undo();
    EXPECT_EQ(properties.GetIndex(), 0) << c.Name;
    EXPECT_FALSE(properties.UseVal(c.Use)) << c.Name;
    ASSERT_EQ(model.Reported.size(), 2u) << c.Name;
    EXPECT_EQ(model.Reported[1], model.Reported[0]) << c.Name;
  }
}

// The document defaults: spacing after 200, line spacing Multiple 1.15, widow and
// orphan control on, everything else 0, false, Left or None; a type before its amount.
void SetEachToItsDefault(IdxParagraphProperties& AProperties) {
  // The paragraph may arrive with other values. The second paragraph below comes with AtLeast:
  // setting Multiple clears its amount, and the 1.15 written afterwards stays, where written first
  // it would be lost. The two auto-space switches are left out on purpose of the tests below,
  // which check what becomes of them.
  AProperties.SetAlignment(TzaDiveDizuParagraphAlignment::Left);
  AProperties.SetLeftIndent(0);
  AProperties.SetRightIndent(0);
  AProperties.SetSpacingBefore(0);
  AProperties.SetSpacingAfter(200);
  AProperties.SetLineSpacingType(LS::Multiple);
  AProperties.SetLineSpacing(1.15f);
  AProperties.SetFirstLineIndentType(FLI::None);
  AProperties.SetFirstLineIndent(0);
  AProperties.SetSuppressHyphenation(false);
  AProperties.SetSuppressLineNumbers(false);
  AProperties.SetContextualSpacing(false);
  AProperties.SetPageBreakBefore(false);
  AProperties.SetBeforeAutoSpacing(false);
  AProperties.SetAfterAutoSpacing(false);
  AProperties.SetKeepWithNext(false);
  AProperties.SetKeepLinesTogether(false);
  AProperties.SetWidowOrphanControl(true);
  AProperties.SetOutlineLevel(0);
  AProperties.SetBackColor(0);
  for (auto setter : {&IdxParagraphProperties::SetLeftBorder, &IdxParagraphProperties::SetRightBorder,
                      &IdxParagraphProperties::SetTopBorder, &IdxParagraphProperties::SetBottomBorder})
    (AProperties.*setter)(TdxBorderInfo());
}

// Setting every option makes the root formatting, whose auto-spacing switches are set too.
TEST_F(ParagraphProperties, EveryOptionSetToItsDefaultOneByOneEndsAtTheRootItem) {
  // These 24 calls cover 22 bits, since two pairs share a bit. The call that sets the last of the
  // 22 also turns on the two auto-space bits, which makes 0xFFFFFF with default values, and that
  // is item 1 of the cache.
  SetEachToItsDefault(Paragraph(0));
  EXPECT_EQ(Paragraph(0).GetIndex(), 1);
  EXPECT_TRUE(Paragraph(0).UseVal(U::UseAutoSpaceAsianLatin));
  EXPECT_TRUE(Paragraph(0).UseVal(U::UseAutoSpaceAsianDigits));
  // The table sets both switches to false with their bits on, so here they are claimed values
  // before the options are complete, and the test has to set them to true itself to reach item 1.
  for (const TSetterCase& c : Setters) c.Set(Paragraph(1));
  SetEachToItsDefault(Paragraph(1));
  Paragraph(1).SetAutoSpaceAsianLatin(true);
  Paragraph(1).SetAutoSpaceAsianDigits(true);
  EXPECT_EQ(Paragraph(1).GetIndex(), 1);
}

// Only the setter that completes the options sets the switches: one whose bit is
// cleared afterwards stays inherited through later changes.
TEST_F(ParagraphProperties, ASwitchClearedAfterEveryOptionIsSetStaysInherited) {
  SetEachToItsDefault(Paragraph(0));
  // The mask is full at this point and loses one bit. The line spacing change that follows sets a
  // bit that was already on, so it does not count as completing the options and the cleared bit
  // stays clear.
  Paragraph(0).ResetUse(U::UseAutoSpaceAsianLatin);
  Paragraph(0).SetLineSpacingType(LS::Double);
  EXPECT_FALSE(Paragraph(0).UseVal(U::UseAutoSpaceAsianLatin));
  EXPECT_TRUE(Paragraph(0).UseVal(U::UseAutoSpaceAsianDigits));
}

TEST_F(ParagraphProperties, TheUndoItemFindsTheParagraphByIndex) {
  Paragraph(1).SetAlignment(TzaDiveDizuParagraphAlignment::Justify);
  const auto* item =
      dynamic_cast<const TdxParagraphParagraphPropertiesChangedHistoryItem*>(Model.History()->GetItem(0));
  ASSERT_NE(item, nullptr);
  // The item names the paragraph by its number and holds the cache index the paragraph moved to,
  // unlike the frame's item, which refers to the properties object.
  EXPECT_EQ(item->ParagraphIndex(), 1);
  EXPECT_EQ(item->NewIndex(), Paragraph(1).GetIndex());
}

TEST_F(ParagraphProperties, AnEqualValueWithItsBitSetRecordsNothingButAClearBitIsSet) {
  Paragraph(0).SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  Paragraph(0).SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(HistoryCount(), 1);
  // The left indent reads 0 already, but its bit is clear. Setting it claims the 0 for this
  // paragraph, so a merge no longer takes the indent from another level, and that is a recorded
  // change.
  Paragraph(0).SetLeftIndent(0);
  EXPECT_TRUE(Paragraph(0).GetUseLeftIndent());
  EXPECT_EQ(HistoryCount(), 2);
}

TEST_F(ParagraphProperties, ATypeChangeLeavesItsAmountZeroWithTheSharedBitSet) {
  Paragraph(0).SetLineSpacingType(LS::Exactly);  // over the default Multiple 1.15
  EXPECT_EQ(Paragraph(0).GetLineSpacing(), 0.0f);
  EXPECT_TRUE(Paragraph(0).GetUseLineSpacing());
  // Both getters answer for the one shared bit: setting the type claims the amount too, although
  // that amount is now 0.
  EXPECT_TRUE(Paragraph(0).GetUseLineSpacingType());
  Paragraph(0).SetFirstLineIndent(200);
  Paragraph(0).SetFirstLineIndentType(FLI::Hanging);
  EXPECT_EQ(Paragraph(0).GetFirstLineIndent(), 0);
  EXPECT_TRUE(Paragraph(0).GetUseFirstLineIndentType());
}

TEST_F(ParagraphProperties, ANegativeSpacingRaisesAndLeavesTheParagraphAsItWas) {
  // The range check must act before index, history and report are touched, so that a refused value
  // leaves nothing to undo.
  EXPECT_THROW(Paragraph(0).SetSpacingBefore(-1), EzaDiveDizuException);
  EXPECT_EQ(Paragraph(0).GetIndex(), 0);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_TRUE(Model.Reported.empty());
}

TEST_F(ParagraphProperties, NoSetterDoesAnythingWhileParagraphFormattingIsDisabled) {
  Model.Capabilities().SetParagraphFormatting(TdxDocumentCapability::Disabled);
  for (const TSetterCase& c : Setters) c.Set(Paragraph(0));
  EXPECT_EQ(Paragraph(0).GetIndex(), 0);
  EXPECT_EQ(HistoryCount(), 0);
}

TEST_F(ParagraphProperties, EqualValuesSetInAnyOrderShareOneCacheItem) {
  // The two orders pass through different items, one with the indent alone and one with
  // keep-with-next alone, and meet at the item that has both. Equal content gives an equal index,
  // which lets paragraphs of one document be compared by index.
  Paragraph(0).SetLeftIndent(720);
  Paragraph(0).SetKeepWithNext(true);
  Paragraph(1).SetKeepWithNext(true);
  Paragraph(1).SetLeftIndent(720);
  EXPECT_EQ(Paragraph(0).GetIndex(), Paragraph(1).GetIndex());
  EXPECT_TRUE(Paragraph(0).Equals(Paragraph(1)));
  TTestDocumentModel other;
  other.MainPieceTable().AddParagraph({1});
  auto& foreign = *other.MainPieceTable().Paragraph(0)->GetParagraphProperties();
  foreign.SetLeftIndent(720);
  foreign.SetKeepWithNext(true);
  EXPECT_TRUE(Paragraph(0).Equals(foreign));  // by value across documents
  foreign.SetRightIndent(1);
  EXPECT_FALSE(Paragraph(0).Equals(foreign));
}

TEST_F(ParagraphProperties, ABatchIsOneChangeWithTheBatchActions) {
  // The setters up to EndUpdate leave one history item and one report between them. The report
  // carries the batch set A, although on their own the left indent reports R and the page break P.
  Paragraph(1).BeginUpdate();
  Paragraph(1).SetLeftIndent(720);
  Paragraph(1).SetPageBreakBefore(true);
  Paragraph(1).SetSpacingBefore(100);
  Paragraph(1).EndUpdate();
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Model.Reported, (std::vector{TReportedChange{Actions(A), 2, 4}}));
}

TEST_F(ParagraphProperties, ResetsClearBitsOrReturnToTheDefault) {
  Paragraph(0).SetLeftIndent(720);
  Paragraph(0).SetOutlineLevel(2);
  // Clears the use bit and keeps 720 stored, so a merge would take the indent from the next level
  // while a direct read still gives the old number. The report is A, not the R of an indent
  // change.
  Paragraph(0).ResetUse(U::UseLeftIndent);
  EXPECT_FALSE(Paragraph(0).GetUseLeftIndent());
  EXPECT_EQ(Paragraph(0).GetLeftIndent(), 720);
  EXPECT_EQ(Model.Reported.back().Actions, Actions(A));
  // Clears all the bits at once, and again the values stay: the outline level still reads 2.
  // Reset, further down, goes back to item 0 and gives up values and bits together.
  Paragraph(0).ResetAllUse();
  EXPECT_EQ(Paragraph(0).GetInfo().Options().Value().ToBits(), 0u);
  EXPECT_EQ(Paragraph(0).GetOutlineLevel(), 2);
  Paragraph(0).Reset();
  EXPECT_EQ(Paragraph(0).GetIndex(), 0);
}

// Merging.

// A merged value that sets only what ASet sets.
TdxMergedParagraphProperties Level(const std::function<void(TdxParagraphFormattingInfo&)>& ASet,
                                   std::initializer_list<U> AUse) {
  // Values written by ASet without a bit in AUse are stored but count as unset, which is how a
  // test makes a level that holds a number and does not claim it.
  TdxMergedParagraphProperties result;
  ASet(result.Info());
  for (const U use : AUse) result.Options().SetValue(use, true);
  return result;
}

TEST(MergedParagraphProperties, TheFirstLevelThatSetsAValueGivesIt) {
  const struct {
    const char* Name;
    bool OwnSets;
    int32_t Expected;
  } cases[] = {{"own value wins", true, 720}, {"the style fills an unset value", false, 360}};
  for (const auto& c : cases) {
    TdxMergedParagraphProperties merged = Level([](auto& I) { I.SetLeftIndent(720); }, {});
    // 720 is stored in both cases. With the bit it wins; without it the merge overwrites it with
    // 360, and the bit is on afterwards either way.
    if (c.OwnSets) merged.Options().SetValue(U::UseLeftIndent, true);
    merged.Merge(Level([](auto& I) { I.SetLeftIndent(360); }, {U::UseLeftIndent}));
    EXPECT_EQ(merged.Info().GetLeftIndent(), c.Expected) << c.Name;
    EXPECT_TRUE(merged.Options().GetValue(U::UseLeftIndent)) << c.Name;
  }
}

TEST(MergedParagraphProperties, PairsSharingABitComeFromTheSameLevel) {
  // The own level gives a type and no amount, yet its bit covers both. The pair must stay whole:
  // taking 360 from the next level would join the amount meant for Hanging to Indented. Line
  // spacing has no bit here, so Exactly and 300 come over together.
  TdxMergedParagraphProperties own = Level([](auto& I) { I.SetFirstLineIndentType(FLI::Indented); },
                                           {U::UseFirstLineIndent});
  own.Merge(Level(
      [](auto& I) {
        I.SetFirstLineIndentType(FLI::Hanging);
        I.SetFirstLineIndent(360);
        I.SetLineSpacingType(LS::Exactly);
        I.SetLineSpacing(300);
      },
      {U::UseFirstLineIndent, U::UseLineSpacing}));
  EXPECT_EQ(own.Info().GetFirstLineIndentType(), FLI::Indented);
  EXPECT_EQ(own.Info().GetFirstLineIndent(), 0);  // the own level's, although unset there by value
  EXPECT_EQ(own.Info().GetLineSpacingType(), LS::Exactly);
  EXPECT_EQ(own.Info().GetLineSpacing(), 300.0f);
}

TEST(MergedParagraphProperties, NothingToMergeChangesNothingAndTheDefaultsFillEverything) {
  TTestDocumentModel model;
  TdxMergedParagraphProperties merged = Level([](auto& I) { I.SetRightIndent(5); }, {U::UseRightIndent});
  merged.Merge(TdxMergedParagraphProperties());
  EXPECT_EQ(merged.Options().Value().ToBits(), 1u << 2);
  const TdxParagraphFormattingBase& defaults = model.DocumentCache().ParagraphFormattingCache().GetItem(1);
  // Item 1 has all 24 bits, so it fills the 23 that are still clear and can close a chain of
  // levels: after it no value is left unset. The right indent has its bit and keeps 5.
  merged.Merge(TdxMergedParagraphProperties(defaults.Info(), defaults.Options()));
  EXPECT_EQ(merged.Options().Value().ToBits(), 0xFFFFFFu);
  EXPECT_EQ(merged.Info().GetRightIndent(), 5);
  EXPECT_EQ(merged.Info().GetSpacingAfter(), 200);
  EXPECT_TRUE(merged.Info().GetWidowOrphanControl());
  // A new document spaces East Asian text from Latin letters and digits.
  EXPECT_TRUE(merged.Info().GetAutoSpaceAsianLatin());
  EXPECT_TRUE(merged.Info().GetAutoSpaceAsianDigits());
}

TEST_F(ParagraphProperties, MergingALevelKeepsItsOwnValuesAndTakesTheRest) {
  Paragraph(0).SetLeftIndent(720);
  Paragraph(1).SetLeftIndent(360);
  Paragraph(1).SetKeepWithNext(true);
  const int32_t history = HistoryCount();
  Paragraph(0).Merge(Paragraph(1));
  EXPECT_EQ(Paragraph(0).GetLeftIndent(), 720);
  EXPECT_TRUE(Paragraph(0).GetKeepWithNext());
  EXPECT_EQ(HistoryCount(), history + 1);
  // Both bits of the other paragraph are now set here as well, so the merge finds nothing to take
  // and leaves no history item.
  Paragraph(0).Merge(Paragraph(1));
  EXPECT_EQ(HistoryCount(), history + 1);  // nothing new to take
}

TEST_F(ParagraphProperties, CopyingAMergedValueIsOneChange) {
  const TdxMergedParagraphProperties merged = Level([](auto& I) { I.SetSpacingBefore(60); }, {U::UseSpacingBefore});
  // Values and mask arrive in one index change. The mask is 1 << 3, spacing before alone, so the
  // copy claims no more than the merged value did.
  Paragraph(0).CopyFrom(merged);
  EXPECT_EQ(Paragraph(0).GetSpacingBefore(), 60);
  EXPECT_EQ(Paragraph(0).GetInfo().Options().Value().ToBits(), 1u << 3);
  EXPECT_EQ(HistoryCount(), 1);
}

TEST_F(ParagraphProperties, ADifferenceCopyOfIdenticalValuesCallsNoSetter) {
  const TdxParagraphFormattingInfo& info = Model.DocumentCache().ParagraphFormattingInfoCache().GetDefaultItem();
  // The same record is given as target and source. Equal values must be skipped before their
  // setters run, because a setter would find the use bit clear, set it and record a change.
  TdxParagraphProperties::ApplyPropertiesDiff(Paragraph(0), info, info);
  EXPECT_EQ(HistoryCount(), 0);
}

// A copied style takes what differs; a pair whose type differs keeps the source's
// amount too, also when both amounts were equal.
TEST_F(ParagraphProperties, ADifferenceCopyTakesWholePairs) {
  const struct {
    const char* Name;
    std::function<void(TdxParagraphFormattingInfo&)> Source;
    std::function<void(TdxParagraphFormattingInfo&)> Target;
    std::function<bool(const TdxParagraphProperties&)> Expected;
    int32_t Changes;
  } cases[] = {
      {"indent and its type differ",
       [](auto& I) {
         // Type and amount take one history item each, hence the 2. The type has to go in first,
         // as a later change to Hanging would clear the 360.
         I.SetFirstLineIndentType(FLI::Hanging);
         I.SetFirstLineIndent(360);
       },
       [](auto&) {},
       [](const auto& X) { return X.GetFirstLineIndentType() == FLI::Hanging && X.GetFirstLineIndent() == 360; }, 2},
      {"only the type differs, the amounts are equal",
       [](auto& I) {
         // The amounts match, so a comparison field by field would copy the type alone, and that
         // type change would leave the paragraph with AtLeast and 0. The amount is written again
         // because the type differs, which gives 240 and a count of 2.
         I.SetLineSpacingType(LS::AtLeast);
         I.SetLineSpacing(240);
       },
       [](auto& I) {
         I.SetLineSpacingType(LS::Exactly);
         I.SetLineSpacing(240);
       },
       [](const auto& X) { return X.GetLineSpacingType() == LS::AtLeast && X.GetLineSpacing() == 240; }, 2},
      {"only the amount differs", [](auto& I) { I.SetFirstLineIndent(100); }, [](auto&) {},
       [](const auto& X) { return X.GetFirstLineIndent() == 100 && X.GetFirstLineIndentType() == FLI::None; }, 1},
      {"only the type differs and the amount is 0", [](auto& I) { I.SetFirstLineIndentType(FLI::Indented); },
       [](auto&) {}, [](const auto& X) { return X.GetFirstLineIndentType() == FLI::Indented; }, 1},
      {"values outside the comparison stay", [](auto& I) { I.SetKeepWithNext(true); }, [](auto&) {},
       [](const auto& X) { return !X.GetKeepWithNext(); }, 0},
      {"an auto-space switch is taken", [](auto& I) { I.SetAutoSpaceAsianDigits(true); }, [](auto&) {},
       [](const auto& X) { return X.GetAutoSpaceAsianDigits() && X.GetUseAutoSpaceAsianDigits(); }, 1},
  };
  // Two counts need care. With Indented and amount 0, the type change already leaves 0 with the
  // shared bit on, so there is no second change to record. The auto-space case counts 1 although
  // the paragraph reads true from the start, because its use bit was clear.
  for (const auto& c : cases) {
    TTestDocumentModel model;
    model.MainPieceTable().AddParagraph({1});
    TdxParagraphProperties& target = *model.MainPieceTable().Paragraph(0)->GetParagraphProperties();
    TdxParagraphFormattingInfo source;
    c.Source(source);
    // The Target column fills the record that is compared with the source, not the paragraph. The
    // paragraph starts at the document defaults and receives just what differs between the two
    // records.
    TdxParagraphFormattingInfo merged;
    c.Target(merged);
    TdxParagraphProperties::ApplyPropertiesDiff(target, merged, source);
    EXPECT_TRUE(c.Expected(target)) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), c.Changes) << c.Name;
  }
}

TEST(MergedParagraphProperties, TheCachedResultStartsEmpty) {
  TdxParagraphMergedParagraphPropertiesCachedResult result;
  // -1 marks an index that has not been filled in. 0 could not serve, since it is a valid item,
  // the one new paragraphs start with.
  EXPECT_EQ(result.TableStyleParagraphPropertiesIndex(), -1);
  EXPECT_EQ(result.OwnListLevelParagraphPropertiesIndex(), -1);
  EXPECT_EQ(result.ParagraphPropertiesIndex(), -1);
  EXPECT_EQ(result.ParagraphStyleIndex(), -1);
  EXPECT_EQ(result.MergedParagraphProperties(), nullptr);
  // Ownership of the merged value passes to the result, whose pointer is null until then.
  result.SetMergedParagraphProperties(std::make_unique<TdxMergedParagraphProperties>());
  EXPECT_NE(result.MergedParagraphProperties(), nullptr);
}

}  // namespace
