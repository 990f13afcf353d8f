/*
 * Checks how a run's character formatting is changed, recorded, merged and undone. The tests build
 * a small document, change a run through its property object and then read four things: the run's
 * index into the shared formatting cache, the history count, the actions and run range collected
 * in Reported, and the use bits that tell a value set here from an inherited one. One table of
 * setters drives several tests, so a row added there is picked up by all of them. The final tests
 * need no document: they merge formatting values directly, and the merge order gives the
 * precedence.
 */
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CT = TdxCharacterFormattingChangeType;
using U = TzaDiveDizuUsedCharacterFormattingOption;
using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

uint32_t CalculatedBits(CT AChangeType) {
  return static_cast<uint32_t>(
      TdxCharacterFormattingChangeActionsCalculator::CalculateChangeActions(AChangeType).ToBits());
}

TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

// The values are bit sets, so rows are best read by their differences. 0x3B is bits 0, 1, 3, 4 and
// 5; FontName and CharacterStyle add bit 17 to it, Hidden and BatchUpdate add bit 15, and NoProof
// adds bits 12 and 15.
TEST(CharacterFormattingChangeActions, EachChangeTypeHasItsActions) {
  const struct {
    CT ChangeType;
    uint32_t Bits;
  } table[] = {
      {CT::None, 0x0},           {CT::FontName, 0x2003B},         {CT::FontSize, 0x3B},
      {CT::FontBold, 0x3B},      {CT::FontItalic, 0x3B},          {CT::FontUnderlineType, 0x3B},
      {CT::FontStrikeoutType, 0x3B}, {CT::AllCaps, 0x3B},         {CT::ForeColor, 0x21},
      {CT::BackColor, 0x29},     {CT::UnderlineColor, 0x21},      {CT::StrikeoutColor, 0x21},
      {CT::UnderlineWordsOnly, 0x29}, {CT::StrikeoutWordsOnly, 0x29}, {CT::Script, 0x3B},
      {CT::CharacterStyle, 0x2003B}, {CT::Hidden, 0x803B},        {CT::NoProof, 0x903B},
      {CT::BatchUpdate, 0x803B}, {CT::Spacing, 0x3B},
  };
  // The row count must equal the number of change types, so a new type without a row stops the
  // build. A type listed twice in place of another would still compile.
  static_assert(std::size(table) == TdxCharacterFormattingChangeTypeCount);
  for (const auto& row : table)
    EXPECT_EQ(CalculatedBits(row.ChangeType), row.Bits) << static_cast<int>(row.ChangeType);
}

// A document whose main story has three text runs in one paragraph.
class CharacterProperties : public ::testing::Test {
protected:
  // This set-up leaves the history empty and the runs at formatting index 0, which is why the
  // tests can compare with absolute counts.
  CharacterProperties() { Model.MainPieceTable().AddParagraph({3, 4, 1}); }
  TdxCharacterProperties& Run(int32_t AIndex) { return Model.RunProperties(AIndex); }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }
  // Two items are cached before any change: index 0, which a new run uses, and index 1, the root
  // formatting. A count of 3 therefore means one new value.
  int32_t CacheCount() const { return Model.DocumentCache().CharacterFormattingCache().GetCount(); }

  TTestDocumentModel Model;
};

// Each setter with a value other than the default, the use bit it sets and the
// actions it reports.
const struct TSetterCase {
  const char* Name;
  // The value must be one that IsSet does not find in a fresh run; otherwise the checks after an
  // undo and with formatting disabled would fail.
  std::function<void(IdxCharacterProperties&)> Set;
  std::function<bool(const IdxCharacterProperties&)> IsSet;
  U Use;
  // Bits expected in the report when this setter runs alone, outside a batch.
  uint32_t Actions;
} Setters[] = {
    {"AllCaps", [](auto& P) { P.SetAllCaps(true); }, [](auto& P) { return P.GetAllCaps(); }, U::UseAllCaps, 0x3B},
    {"BackColor", [](auto& P) { P.SetBackColor(0xFF00FF00); },
     [](auto& P) { return P.GetBackColor() == 0xFF00FF00; }, U::UseBackColor, 0x29},
    {"DoubleFontSize", [](auto& P) { P.SetDoubleFontSize(30); }, [](auto& P) { return P.GetDoubleFontSize() == 30; },
     U::UseDoubleFontSize, 0x3B},
    {"FontBold", [](auto& P) { P.SetFontBold(true); }, [](auto& P) { return P.GetFontBold(); }, U::UseFontBold, 0x3B},
    {"ForeColor", [](auto& P) { P.SetForeColor(0xFFFF0000); },
     [](auto& P) { return P.GetForeColor() == 0xFFFF0000; }, U::UseForeColor, 0x21},
    {"FontItalic", [](auto& P) { P.SetFontItalic(true); }, [](auto& P) { return P.GetFontItalic(); },
     U::UseFontItalic, 0x3B},
    {"FontName", [](auto& P) { P.SetFontName(u"Arial"); }, [](auto& P) { return P.GetFontName() == u"Arial"; },
     U::UseFontName, 0x2003B},
    {"FontUnderlineType", [](auto& P) { P.SetFontUnderlineType(TzaDiveDizuUnderlineType::Double); },
     [](auto& P) { return P.GetFontUnderlineType() == TzaDiveDizuUnderlineType::Double; }, U::UseFontUnderlineType,
     0x3B},
    {"FontStrikeoutType", [](auto& P) { P.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single); },
     [](auto& P) { return P.GetFontStrikeoutType() == TzaDiveDizuStrikeoutType::Single; }, U::UseFontStrikeoutType,
     0x3B},
    {"Hidden", [](auto& P) { P.SetHidden(true); }, [](auto& P) { return P.GetHidden(); }, U::UseHidden, 0x803B},
    {"NoProof", [](auto& P) { P.SetNoProof(true); }, [](auto& P) { return P.GetNoProof(); }, U::UseNoProof, 0x903B},
    {"Script", [](auto& P) { P.SetScript(TdxCharacterFormattingScript::Subscript); },
     [](auto& P) { return P.GetScript() == TdxCharacterFormattingScript::Subscript; }, U::UseScript, 0x3B},
    {"StrikeoutColor", [](auto& P) { P.SetStrikeoutColor(0xFF0000FF); },
     [](auto& P) { return P.GetStrikeoutColor() == 0xFF0000FF; }, U::UseStrikeoutColor, 0x21},
    {"StrikeoutWordsOnly", [](auto& P) { P.SetStrikeoutWordsOnly(true); },
     [](auto& P) { return P.GetStrikeoutWordsOnly(); }, U::UseStrikeoutWordsOnly, 0x29},
    {"UnderlineColor", [](auto& P) { P.SetUnderlineColor(0xFF00FFFF); },
     [](auto& P) { return P.GetUnderlineColor() == 0xFF00FFFF; }, U::UseUnderlineColor, 0x21},
    {"UnderlineWordsOnly", [](auto& P) { P.SetUnderlineWordsOnly(true); },
     [](auto& P) { return P.GetUnderlineWordsOnly(); }, U::UseUnderlineWordsOnly, 0x29},
    {"Spacing", [](auto& P) { P.SetSpacing(-30); }, [](auto& P) { return P.GetSpacing() == -30; }, U::UseSpacing, 0x3B},
};

TEST_F(CharacterProperties, EachSetterIsOneUndoableChangeReportingItsActionsForTheRun) {
  for (const TSetterCase& c : Setters) {
    // A new model for each case keeps the counts absolute: one history item, one report, and index
    // 0 to return to.
    TTestDocumentModel model;
    model.MainPieceTable().AddParagraph({3, 4, 1});
    // The same object is read before and after the undo: a change swaps its index, not the object.
    TdxCharacterProperties& properties = model.RunProperties(1);
    c.Set(properties);
    EXPECT_TRUE(c.IsSet(properties)) << c.Name;
    EXPECT_TRUE(properties.UseVal(c.Use)) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
    // Run 1 is both the first and the last run of the range, so the neighbouring runs are not
    // reported.
    EXPECT_EQ(model.Reported, (std::vector{TReportedChange{Actions(c.Actions), 1, 1}})) << c.Name;
    EXPECT_EQ(model.MainPieceTable().TextRun(1).PropertiesChanged, 1) << c.Name;
    model.Undo();
    EXPECT_FALSE(c.IsSet(properties)) << c.Name;
    EXPECT_EQ(properties.GetIndex(), 0) << c.Name;
    // The size is asserted first because the next line indexes both reports.
    ASSERT_EQ(model.Reported.size(), 2u) << c.Name;
    EXPECT_EQ(model.Reported[1], model.Reported[0]) << c.Name;  // undo reports the same actions again
  }
}

TEST_F(CharacterProperties, TheUndoItemIsTheRunsOwnAndFindsTheRunByIndex) {
  Run(2).SetFontBold(true);
  // The cast checks which item type the run created; a general index-changed item would give null
  // here and stop the test before the item is read.
  const auto* item = dynamic_cast<const TdxRunCharacterPropertiesChangedHistoryItem*>(Model.History()->GetItem(0));
  ASSERT_NE(item, nullptr);
  // The item names its run by position and keeps the cache indices on both sides of the change: 0
  // before, the run's present index after.
  EXPECT_EQ(item->RunIndex(), 2);
  EXPECT_EQ(item->OldIndex(), 0);
  EXPECT_EQ(item->NewIndex(), Run(2).GetIndex());
  EXPECT_EQ(item->ChangeActions(), Actions(0x3B));
  EXPECT_FALSE(item->NeedStoreSelection());
}

TEST_F(CharacterProperties, FiveSettersInOneBatchGiveOneHistoryItemWithTheBatchActions) {
  TdxCharacterProperties& properties = Run(0);
  // Until EndUpdate the setters work on a pending value; the report and the history item come when
  // the batch closes.
  properties.BeginUpdate();
  properties.SetFontBold(true);
  properties.SetFontItalic(true);
  properties.SetFontName(u"Arial");
  properties.SetForeColor(0xFF102030);
  properties.SetDoubleFontSize(28);
  EXPECT_TRUE(Model.Reported.empty());
  properties.EndUpdate();
  EXPECT_EQ(HistoryCount(), 1);
  // A batch reports the actions of BatchUpdate, not the union of its setters. The union of these
  // five would be 0x2003B, since the font name brings bit 17; the reported 0x803B lacks that bit
  // and has bit 15 instead.
  EXPECT_EQ(Model.Reported, (std::vector{TReportedChange{Actions(0x803B), 0, 0}}));
  // Two items at the start plus the final value make 3: the four values passed through on the way
  // are not cached.
  EXPECT_EQ(CacheCount(), 3);
  Model.Undo();
  EXPECT_EQ(properties.GetIndex(), 0);
  EXPECT_FALSE(properties.GetFontBold());
}

TEST_F(CharacterProperties, AnEqualValueWhoseUseBitIsSetRecordsNothing) {
  for (const TSetterCase& c : Setters) {
    TTestDocumentModel model;
    model.MainPieceTable().AddParagraph({1});
    TdxCharacterProperties& properties = model.RunProperties(0);
    c.Set(properties);
    const int32_t index = properties.GetIndex();
    // The second call finds both the value and its use bit as wanted, so the index stays and the
    // history keeps its single item.
    c.Set(properties);
    EXPECT_EQ(properties.GetIndex(), index) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
  }
}

TEST_F(CharacterProperties, AnEqualValueWhoseUseBitIsClearSetsTheBit) {
  // Bold already reads false in a fresh run, but as an inherited value. Setting false makes it the
  // run's own, which is a change of formatting and due one history item although the value reads
  // the same before and after.
  Run(0).SetFontBold(false);
  EXPECT_TRUE(Run(0).GetUseFontBold());
  EXPECT_FALSE(Run(0).GetFontBold());
  EXPECT_EQ(HistoryCount(), 1);
}

// The document defaults of the sixteen properties: "Calibri", 11 points, transparent
// background, everything else 0, false or none.
void SetEachToItsDefault(IdxCharacterProperties& AProperties) {
  // Letter spacing is left out on purpose of the callers: they check what happens to it once these
  // sixteen use bits are all set.
  AProperties.SetFontName(u"Calibri");
  // The unit is half a point, so 22 stands for 11 points.
  AProperties.SetDoubleFontSize(22);
  AProperties.SetFontBold(false);
  AProperties.SetFontItalic(false);
  AProperties.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::None);
  AProperties.SetFontUnderlineType(TzaDiveDizuUnderlineType::None);
  AProperties.SetAllCaps(false);
  AProperties.SetForeColor(0);
  // The alpha byte is 0, which makes this white transparent; it is still a different value from
  // the plain 0 of the other colours.
  AProperties.SetBackColor(0x00FFFFFF);
  AProperties.SetUnderlineColor(0);
  AProperties.SetStrikeoutColor(0);
  AProperties.SetUnderlineWordsOnly(false);
  AProperties.SetStrikeoutWordsOnly(false);
  AProperties.SetScript(TdxCharacterFormattingScript::Normal);
  AProperties.SetHidden(false);
  AProperties.SetNoProof(false);
}

// Setting every property makes the root formatting, whose letter spacing is set too.
TEST_F(CharacterProperties, EveryPropertySetToItsDefaultOneByOneEndsAtTheRootItem) {
  // The last of the sixteen setters completes the set. Spacing is still at its default of 0, so
  // its use bit is turned on as well, and the value then equals the root item at index 1.
  SetEachToItsDefault(Run(0));
  EXPECT_EQ(Run(0).GetIndex(), 1);
  EXPECT_TRUE(Run(0).GetUseSpacing());
  // The other way round: all the bits are set first, with spacing at -30. The sixteen defaults
  // would leave that -30 in place, so spacing needs its own setter before the value equals the
  // root item.
  for (const TSetterCase& c : Setters) c.Set(Run(1));
  SetEachToItsDefault(Run(1));
  Run(1).SetSpacing(0);
  EXPECT_EQ(Run(1).GetIndex(), 1);
}

// A spacing kept from before its bit was cleared is no default: it stays inherited.
TEST_F(CharacterProperties, EveryPropertySetOverAnInheritedSpacingKeepsItInherited) {
  // These two calls leave a spacing of 30 with its bit clear. When the sixteenth bit is set the
  // spacing is not 0, so its bit stays off and the value is not the root item.
  Run(0).SetSpacing(30);
  Run(0).ResetUse(U::UseSpacing);
  SetEachToItsDefault(Run(0));
  EXPECT_NE(Run(0).GetIndex(), 1);
  EXPECT_FALSE(Run(0).GetUseSpacing());
}

// Only the setter that completes the sixteen sets the spacing: one whose bit is cleared
// afterwards stays inherited through later changes.
TEST_F(CharacterProperties, ASpacingClearedAfterEveryPropertyIsSetStaysInherited) {
  SetEachToItsDefault(Run(0));
  Run(0).ResetUse(U::UseSpacing);
  // The bold bit was set already, so this call does not complete the sixteen and has no reason to
  // turn the spacing bit on again.
  Run(0).SetFontBold(true);
  EXPECT_FALSE(Run(0).GetUseSpacing());
}

TEST_F(CharacterProperties, AValueEqualToAnotherCachedItemMovesTheIndexWithoutGrowingTheCache) {
  Run(0).SetFontBold(true);
  const int32_t count = CacheCount();
  // Equal values share one cache item, so run 1 takes the index run 0 already has. The history
  // still grows, because a second run's index moved.
  Run(1).SetFontBold(true);
  EXPECT_EQ(Run(1).GetIndex(), Run(0).GetIndex());
  EXPECT_EQ(CacheCount(), count);
  EXPECT_EQ(HistoryCount(), 2);
}

TEST_F(CharacterProperties, ACaseOnlyFontNameChangeRecordsNothingAndKeepsTheSpelling) {
  Run(0).SetFontName(u"Arial");
  const int32_t index = Run(0).GetIndex();
  // The setter compares font names without regard to case, so this counts as no change and the
  // first spelling stays. ApplyPropertiesDiff, tested further down, compares names exactly.
  Run(0).SetFontName(u"ARIAL");
  EXPECT_EQ(Run(0).GetIndex(), index);
  EXPECT_EQ(Run(0).GetFontName(), u"Arial");
  EXPECT_EQ(HistoryCount(), 1);
}

TEST_F(CharacterProperties, DoubleFontSizeKeepsSixteenBitsAndRejectsNegativeSizes) {
  Run(0).SetDoubleFontSize(65535);
  EXPECT_EQ(Run(0).GetDoubleFontSize(), 65535);
  // Sizes are cut to 16 bits: 65536 is 0x10000, whose low 16 bits are 0. A negative size is not
  // cut but raises.
  Run(0).SetDoubleFontSize(65536);
  EXPECT_EQ(Run(0).GetDoubleFontSize(), 0);
  // Taken after the size became 0, so the checks at the end show that the rejected -1 neither
  // moved the index nor added an item.
  const int32_t index = Run(0).GetIndex();
  const int32_t history = HistoryCount();
  try {
    Run(0).SetDoubleFontSize(-1);
    FAIL();
  } catch (const EzaDiveDizuException& E) {
    EXPECT_EQ(E.Message(), u"An internal error occurred");
  }
  EXPECT_EQ(Run(0).GetIndex(), index);
  EXPECT_EQ(HistoryCount(), history);
}

TEST_F(CharacterProperties, NoSetterDoesAnythingWhileCharacterFormattingIsDisabled) {
  Model.Capabilities().SetCharacterFormatting(TdxDocumentCapability::Disabled);
  // One run can serve all the cases because no call should change it. The cache count of 2 below
  // shows that the refused values were not stored either.
  for (const TSetterCase& c : Setters) {
    c.Set(Run(0));
    EXPECT_FALSE(c.IsSet(Run(0))) << c.Name;
  }
  EXPECT_EQ(Run(0).GetIndex(), 0);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(CacheCount(), 2);
}

TEST_F(CharacterProperties, CancellingABatchKeepsTheIndexAndCancellingAnInitialisationAdoptsTheValue) {
  Run(0).BeginUpdate();
  Run(0).SetFontBold(true);
  // The two cancels differ: CancelUpdate drops the pending value, CancelInit keeps it. Neither
  // leaves a history item or a report, so there is nothing to undo after an initialisation.
  Run(0).CancelUpdate();
  EXPECT_FALSE(Run(0).GetFontBold());
  Run(0).BeginInit();
  Run(0).SetFontBold(true);
  Run(0).CancelInit();
  EXPECT_TRUE(Run(0).GetFontBold());
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_TRUE(Model.Reported.empty());
}

TEST_F(CharacterProperties, ResetUseKeepsTheValueButDropsTheBit) {
  Run(0).SetFontBold(true);
  Run(0).ResetUse(U::UseFontBold);
  EXPECT_TRUE(Run(0).GetFontBold());
  EXPECT_FALSE(Run(0).GetUseFontBold());
  // Clearing a use bit reports the same actions as a batch, not the 0x3B that setting bold
  // reports.
  EXPECT_EQ(Model.Reported.back().Actions, Actions(0x803B));
  Run(0).SetFontItalic(true);
  Run(0).ResetAllUse();
  EXPECT_EQ(Run(0).GetInfo().Options().Value().ToBits(), 0u);
  EXPECT_TRUE(Run(0).GetFontItalic());
  // ResetAllUse cleared the mask and kept the stored values, so italic still read true. Reset
  // drops the values too by going back to index 0.
  Run(0).Reset();
  EXPECT_EQ(Run(0).GetIndex(), 0);
}

TEST_F(CharacterProperties, CopyingAMergedValueReplacesValueAndMaskAsOneChange) {
  TdxMergedCharacterProperties merged;
  merged.Info().SetFontBold(true);
  merged.Options().SetValue(U::UseFontBold, true);
  Run(0).CopyFrom(merged);
  EXPECT_TRUE(Run(0).GetFontBold());
  // The mask comes over together with the value and holds the bold bit alone: 1 << 2 is 4.
  EXPECT_EQ(Run(0).GetInfo().Options().Value().ToBits(), 1u << 2);
  EXPECT_EQ(HistoryCount(), 1);
  Run(0).CopyFrom(merged);
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Model.DeferredChangesCreated, 1);  // no assignment notification for an unchanged value
}

TEST_F(CharacterProperties, MergeFillsOnlyUnsetPropertiesFromTheOther) {
  Run(0).SetFontBold(true);
  Run(1).SetFontBold(false);
  Run(1).SetFontItalic(true);
  // Run 0 sets bold itself, so its true stands against run 1's false. Italic is not set there and
  // comes over with its use bit.
  Run(0).Merge(Run(1));
  EXPECT_TRUE(Run(0).GetFontBold());
  EXPECT_TRUE(Run(0).GetFontItalic());
  EXPECT_TRUE(Run(0).GetUseFontItalic());
  // Three setters and one merge make four items.
  EXPECT_EQ(HistoryCount(), 4);
}

TEST_F(CharacterProperties, ApplyingTheDifferenceOfTwoValuesSetsOnlyWhatDiffers) {
  TdxCharacterFormattingInfo source;
  source.SetFontName(u"Calibri");
  TdxCharacterFormattingInfo target;
  target.CopyFrom(source);
  // The last two arguments are compared with each other, not with the run; where they differ, the
  // run gets the value of source. Here they are equal, so the run is left alone.
  TdxCharacterProperties::ApplyPropertiesDiff(Run(0), target, source);
  EXPECT_EQ(HistoryCount(), 0);
  source.SetFontName(u"CALIBRI");  // differs exactly
  source.SetHidden(true);
  TdxCharacterProperties::ApplyPropertiesDiff(Run(0), target, source);
  // One item for the name and one for Hidden. The name is recorded because the run's own name bit
  // was still clear.
  EXPECT_EQ(HistoryCount(), 2);
  EXPECT_EQ(Run(0).GetFontName(), u"CALIBRI");
  EXPECT_TRUE(Run(0).GetHidden());
  EXPECT_FALSE(Run(0).GetUseFontBold());
}

TEST_F(CharacterProperties, AssigningAFontSetsNameSizeAndStyleButNotColours) {
  Run(0).SetForeColor(0xFF123456);
  TdxCharacterPropertiesFontAssignmentHelper::AssignFont(
      Run(0), {u"Cambria", 11, TdxFontStyles{TdxFontStyle::Bold, TdxFontStyle::Underline}});
  EXPECT_EQ(Run(0).GetFontName(), u"Cambria");
  // The font gives 11 points, and the property stores half points.
  EXPECT_EQ(Run(0).GetDoubleFontSize(), 22);
  EXPECT_TRUE(Run(0).GetFontBold());
  EXPECT_FALSE(Run(0).GetFontItalic());
  EXPECT_EQ(Run(0).GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_EQ(Run(0).GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::None);
  EXPECT_EQ(Run(0).GetForeColor(), 0xFF123456u);
}

TEST_F(CharacterProperties, AssigningAFontOfNegativeSizeStopsAfterTheName) {
  // The name is assigned before the size and is not rolled back: when the size raises, the new
  // name stays and the size keeps its default of 22.
  EXPECT_THROW(TdxCharacterPropertiesFontAssignmentHelper::AssignFont(Run(0), {u"Cambria", -1, {}}),
               EzaDiveDizuException);
  EXPECT_EQ(Run(0).GetFontName(), u"Cambria");
  EXPECT_EQ(Run(0).GetDoubleFontSize(), 22);
}

// An owner that is no listener, as a style is: it hears of changes only afterwards.
class TStyleOwner : public IdxCharacterPropertiesContainer {
public:
  // Passing *this lets the property object turn to this owner for the piece table, the history
  // item and the notice of a change.
  explicit TStyleOwner(TdxCustomPieceTable* APieceTable)
      : FPieceTable(APieceTable), Properties(std::make_unique<TdxCharacterProperties>(*this)) {}
  TdxCustomPieceTable* GetPieceTable() const override { return FPieceTable; }
  // Makes a general item that holds the property object itself, where a run's item holds a run
  // index.
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override {
    return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *Properties);
  }
  void OnCharacterPropertiesChanged() override { ++Changed; }

private:
  // Declared before Properties so that it is initialised first: Properties is constructed with
  // *this, and GetPieceTable returns this field.
  TdxCustomPieceTable* FPieceTable;

public:
  std::unique_ptr<TdxCharacterProperties> Properties;
  int Changed = 0;
};

TEST_F(CharacterProperties, AnOwnerWithoutRangeIsToldOfTheChangeButNothingIsReported) {
  TStyleOwner style(Model.GetMainPart());
  style.Properties->SetFontBold(true);
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_EQ(HistoryCount(), 1);
  // The owner is called once for the change and once more for the undo, so the counter goes from 1
  // to 2.
  EXPECT_EQ(style.Changed, 1);
  Model.Undo();
  EXPECT_FALSE(style.Properties->GetFontBold());
  EXPECT_EQ(style.Changed, 2);
}

// Merging from the most specific level to the most general: the first level that
// sets a property gives its value.
TEST(MergedCharacterProperties, LevelsFillUnsetValuesInPrecedence) {
  // SetBold is the use bit and Bold the stored value; they are separate so that a level can hold a
  // value it does not set.
  struct TLevel {
    bool SetBold;
    bool Bold;
  };
  const struct {
    const char* Name;
    std::vector<TLevel> Levels;  // run, style, paragraph, defaults
    bool Use;
    bool Bold;
  } cases[] = {
      {"nothing set anywhere", {{false, true}, {false, true}}, false, false},
      {"the run wins", {{true, false}, {true, true}, {true, true}}, true, false},
      {"the style fills the run", {{false, true}, {true, true}, {true, false}}, true, true},
      {"the paragraph fills both", {{false, false}, {false, false}, {true, true}}, true, true},
      {"an unset value never counts", {{false, true}, {false, true}, {true, false}}, true, false},
  };
  for (const auto& c : cases) {
    TdxMergedCharacterProperties merged;
    // Merge takes over a property where next has the use bit set and merged does not yet. In the
    // last case two levels hold an unset true and the third sets false, so the result is false
    // with the bit on.
    for (const TLevel& level : c.Levels) {
      TdxMergedCharacterProperties next;
      next.Info().SetFontBold(level.Bold);
      next.Options().SetValue(U::UseFontBold, level.SetBold);
      merged.Merge(next);
    }
    EXPECT_EQ(merged.Options().GetValue(U::UseFontBold), c.Use) << c.Name;
    EXPECT_EQ(merged.Info().GetFontBold(), c.Bold) << c.Name;
  }
}

TEST(MergedCharacterProperties, AFullValueMergedIntoAnEmptyOneCopiesAllSixteen) {
  TdxMergedCharacterProperties full(*TdxCharacterFormattingInfo::CreateDefaultItem(),
                                    TdxCharacterFormattingOptions(
                                        TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()));
  // Two values are moved away from the defaults so that the comparison below cannot succeed merely
  // because both sides hold defaults.
  full.Info().SetFontBold(true);
  full.Info().SetBackColor(0xFF000000);
  TdxMergedCharacterProperties empty;
  empty.Merge(full);
  EXPECT_TRUE(empty.Info().Equals(full.Info()));
  EXPECT_EQ(empty.Options(), full.Options());
  TdxMergedCharacterProperties nothing;
  // The other direction: an empty value has no use bits set, so it takes nothing from the full
  // one.
  full.Merge(nothing);
  EXPECT_TRUE(full.Info().GetFontBold());
}

TEST(MergedCharacterProperties, TheCachedResultOwnsTheLastMerge) {
  TdxRunMergedCharacterPropertiesCachedResult result;
  EXPECT_EQ(result.ParagraphStyleIndex(), -1);
  EXPECT_EQ(result.CharacterStyleIndex(), -1);
  EXPECT_EQ(result.CharacterPropertiesIndex(), -1);
  EXPECT_EQ(result.TableCell(), nullptr);
  // Ownership passes in through the unique_ptr, so the merged value lives as long as the result
  // keeps it.
  result.SetMergedCharacterProperties(std::make_unique<TdxMergedCharacterProperties>());
  EXPECT_NE(result.MergedCharacterProperties(), nullptr);
}

}  // namespace
