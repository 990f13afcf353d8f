/*
 * Exercises list levels at three depths: the table that turns a change type into document actions,
 * the bare value record, and the undoable properties object that refers to a cached record by
 * index. The Setters table drives both the record tests and the properties tests, so one row there
 * checks storing, equality, undo, cache index and reported actions. Levels made by CreateLevel
 * report to the test document model, which collects the changes in Reported, while the history and
 * cache counts show how many changes were really made. Each case builds its own model, because the
 * expected indexes and counts start from a cache that holds just the default item.
 */
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "support/TestSupport.h"

#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using velmo::test::MessageOf;

namespace {

using CT = TdxListLevelChangeType;
using NF = TzaDiveDizuNumberingFormat;
using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

// 0xB is binary 1011, so bit 2 stays clear. The tests compare whole sets, so an extra action fails
// them just as a lacking one does.
constexpr uint32_t Relayout = 0xB;  // Redraw, ResetPrimaryLayout, ResetSecondaryLayout

TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

// One paragraph of three runs; a list level names all of them as changed.
class TTestListDocumentModel : public TTestDocumentModel {
public:
  // Run lengths 3, 4 and 1 give the run indexes 0 to 2, the range that CreateLevel answers with.
  TTestListDocumentModel() { MainPieceTable().AddParagraph({3, 4, 1}); }
  TdxListLevelInfoCache& ListCache() const { return DocumentCache().ListLevelInfoCache(); }
  // The level reads its values through this model, so it must not be used after the model is gone.
  // The tests declare the model first, so the level is destroyed before it.
  std::unique_ptr<TdxListLevelProperties> CreateLevel() {
    auto result = std::make_unique<TdxListLevelProperties>(*this);
    // The level does not know which text uses it, so it asks its listeners for the affected runs.
    // Start and end are run indexes and both are included; the same 0 and 2 come back in each
    // expected TReportedChange.
    result->OnObtainAffectedRange().Add([](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
      E.SetStart(0);
      E.SetEnd(2);
    });
    return result;
  }
};

// A document with the simple document's cache set, which has no list levels.
class TTestSimpleCacheDocumentModel : public TTestDocumentModel {
public:
  // While the base constructor runs, a virtual call cannot reach the override below. Clearing the
  // document from this constructor's body lets the cache be built through it.
  TTestSimpleCacheDocumentModel() { ClearDocument(); }

protected:
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxSimpleDocumentCache>();
  }
};

TEST(ListLevelChangeActions, EachChangeTypeHasItsActions) {
  // Only None and TemplateCode map to no action. BatchUpdate has the same set as the layout
  // changes, which is what the batch test below expects.
  const struct {
    CT ChangeType;
    uint32_t Bits;
  } table[] = {
      {CT::None, 0},
      {CT::Start, Relayout},
      {CT::Format, Relayout},
      {CT::Alignment, Relayout},
      {CT::ConvertPreviousLevelNumberingToDecimal, Relayout},
      {CT::Separator, Relayout},
      {CT::SuppressRestart, Relayout},
      {CT::SuppressBulletResize, Relayout},
      {CT::DisplayFormatString, Relayout},
      {CT::RelativeRestartLevel, Relayout},
      {CT::TemplateCode, 0},
      {CT::Legacy, Relayout},
      {CT::LegacySpace, Relayout},
      {CT::LegacyIndent, Relayout},
      {CT::BatchUpdate, Relayout},
  };
  // Ties the table to the enum's count: when the count grows, the build stops here until the new
  // change type has its row.
  static_assert(std::size(table) == TdxListLevelChangeTypeCount);
  for (const auto& row : table)
    EXPECT_EQ(TdxListLevelChangeActionsCalculator::CalculateChangeActions(row.ChangeType).ToBits(), row.Bits)
        << static_cast<int>(row.ChangeType);
}

TEST(NumberingFormat, HasSixtyValuesFromDecimalToVietnameseDescriptive) {
  // The checks at 0, 19 and 45 pin the order: a value inserted or removed before None shifts at
  // least one of them. The last check ties the count to the final enumerator plus one.
  EXPECT_EQ(static_cast<int>(NF::Decimal), 0);
  EXPECT_EQ(static_cast<int>(NF::DecimalZero), 19);
  EXPECT_EQ(static_cast<int>(NF::None), 45);
  EXPECT_EQ(static_cast<size_t>(NF::VietnameseDescriptive) + 1, TzaDiveDizuNumberingFormatCount);
}

// The values of a default level, read through the interface.
void ExpectDefaults(const IdxReadOnlyListLevelProperties& ALevel) {
  EXPECT_EQ(ALevel.GetStart(), 1);
  EXPECT_EQ(ALevel.GetFormat(), NF::Decimal);
  EXPECT_EQ(ALevel.GetAlignment(), TdxListNumberAlignment::Left);
  EXPECT_FALSE(ALevel.GetConvertPreviousLevelNumberingToDecimal());
  EXPECT_EQ(ALevel.GetSeparator(), u'\t');
  EXPECT_FALSE(ALevel.GetSuppressRestart());
  EXPECT_FALSE(ALevel.GetSuppressBulletResize());
  EXPECT_EQ(ALevel.GetDisplayFormatString(), u"%0:s.");
  EXPECT_EQ(ALevel.GetRelativeRestartLevel(), 0);
  EXPECT_EQ(ALevel.GetTemplateCode(), 0);
  EXPECT_EQ(ALevel.GetOriginalLeftIndent(), 0);
  EXPECT_FALSE(ALevel.GetLegacy());
  EXPECT_EQ(ALevel.GetLegacyIndent(), 0);
  EXPECT_EQ(ALevel.GetLegacySpace(), 0);
}

TEST(ListLevelInfo, InitializeAsDefaultGivesTheDefaultsAndTheCacheStartsWithThem) {
  TdxListLevelInfo info;
  // Construction alone does not make a default level: the start reads 0 until InitializeAsDefault
  // turns it into 1.
  EXPECT_EQ(info.GetStart(), 0);
  EXPECT_EQ(info.GetDisplayFormatString(), u"");
  info.InitializeAsDefault();
  ExpectDefaults(info);
  TTestListDocumentModel model;
  // The single cached item is the default at index 0. That is why an unchanged level has index 0
  // and a first change leads to index 1 in the tests below.
  EXPECT_EQ(model.ListCache().GetCount(), 1);
  EXPECT_TRUE(model.ListCache().GetDefaultItem().Equals(info));
  ExpectDefaults(*model.CreateLevel());
  // A template code of 0 counts as having none; the batch test sets 7 and then gets true.
  EXPECT_FALSE(model.CreateLevel()->HasTemplateCode());
}

// Each interface setter with a value other than the default, how to see it, and the
// actions its change reports.
const struct TSetterCase {
  const char* Name;
  // Both functions take interfaces, so one row works on a TdxListLevelInfo and on a
  // TdxListLevelProperties.
  std::function<void(IdxListLevelProperties&)> Set;
  // Must be false for a default level, because the undo check expects false once the change is
  // taken back.
  std::function<bool(const IdxReadOnlyListLevelProperties&)> IsSet;
  uint32_t Actions;
} Setters[] = {
    {"Start", [](auto& L) { L.SetStart(5); }, [](auto& L) { return L.GetStart() == 5; }, Relayout},
    {"Format", [](auto& L) { L.SetFormat(NF::UpperRoman); }, [](auto& L) { return L.GetFormat() == NF::UpperRoman; },
     Relayout},
    {"Alignment", [](auto& L) { L.SetAlignment(TdxListNumberAlignment::Right); },
     [](auto& L) { return L.GetAlignment() == TdxListNumberAlignment::Right; }, Relayout},
    {"ConvertPreviousLevelNumberingToDecimal", [](auto& L) { L.SetConvertPreviousLevelNumberingToDecimal(true); },
     [](auto& L) { return L.GetConvertPreviousLevelNumberingToDecimal(); }, Relayout},
    {"Separator", [](auto& L) { L.SetSeparator(u' '); }, [](auto& L) { return L.GetSeparator() == u' '; }, Relayout},
    {"SuppressRestart", [](auto& L) { L.SetSuppressRestart(true); }, [](auto& L) { return L.GetSuppressRestart(); },
     Relayout},
    {"SuppressBulletResize", [](auto& L) { L.SetSuppressBulletResize(true); },
     [](auto& L) { return L.GetSuppressBulletResize(); }, Relayout},
    {"DisplayFormatString", [](auto& L) { L.SetDisplayFormatString(u"%0:s.%1:s."); },
     [](auto& L) { return L.GetDisplayFormatString() == u"%0:s.%1:s."; }, Relayout},
    {"RelativeRestartLevel", [](auto& L) { L.SetRelativeRestartLevel(2); },
     [](auto& L) { return L.GetRelativeRestartLevel() == 2; }, Relayout},
    {"TemplateCode", [](auto& L) { L.SetTemplateCodeIntf(0x0409001D); },
     [](auto& L) { return L.GetTemplateCode() == 0x0409001D; }, 0},
    {"Legacy", [](auto& L) { L.SetLegacy(true); }, [](auto& L) { return L.GetLegacy(); }, Relayout},
    {"LegacyIndent", [](auto& L) { L.SetLegacyIndent(360); }, [](auto& L) { return L.GetLegacyIndent() == 360; },
     Relayout},
    {"LegacySpace", [](auto& L) { L.SetLegacySpace(120); }, [](auto& L) { return L.GetLegacySpace() == 120; },
     Relayout},
};

TEST(ListLevelInfo, InterfaceSettersWriteTheBareRecord) {
  for (const TSetterCase& c : Setters) {
    TdxListLevelInfo info;
    info.InitializeAsDefault();
    c.Set(info);
    EXPECT_TRUE(c.IsSet(info)) << c.Name;
    const std::unique_ptr<TdxListLevelInfo> clone = info.Clone();
    EXPECT_TRUE(clone->Equals(info)) << c.Name;
    // An Equals that ignored the changed field would still accept the clone. Comparing with an
    // untouched default record catches that.
    TdxListLevelInfo defaults;
    defaults.InitializeAsDefault();
    EXPECT_FALSE(defaults.Equals(info)) << c.Name;
  }
}

TEST(ListLevelInfo, DisplayFormatStringsCompareWithLetterCase) {
  TdxListLevelInfo lower;
  TdxListLevelInfo upper;
  // The strings differ just in s and S, so a comparison that ignored case would make the records
  // equal.
  lower.SetDisplayFormatString(u"%0:s.");
  upper.SetDisplayFormatString(u"%0:S.");
  EXPECT_FALSE(lower.Equals(upper));
}

TEST(ListLevelProperties, EachSetterIsOneUndoableChangeReportingItsActionsForTheListRuns) {
  for (const TSetterCase& c : Setters) {
    TTestListDocumentModel model;
    const std::unique_ptr<TdxListLevelProperties> level = model.CreateLevel();
    c.Set(*level);
    EXPECT_TRUE(c.IsSet(*level)) << c.Name;
    // The changed values form a second cache item, after the default at index 0.
    EXPECT_EQ(level->GetIndex(), 1) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
    // One change gives one entry, holding the actions and the run range 0 to 2. TemplateCode still
    // gives an entry, but with an empty action set.
    EXPECT_EQ(model.Reported, (std::vector{TReportedChange{Actions(c.Actions), 0, 2}})) << c.Name;
    c.Set(*level);
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name << ": an equal value records nothing";
    model.Undo();
    EXPECT_FALSE(c.IsSet(*level)) << c.Name;
    // Undo shows as the index going back to 0, so the level refers to the default item again.
    EXPECT_EQ(level->GetIndex(), 0) << c.Name;
  }
}

TEST(ListLevelProperties, OriginalLeftIndentIsUndoableWithoutRelayout) {
  TTestListDocumentModel model;
  const std::unique_ptr<TdxListLevelProperties> level = model.CreateLevel();
  // This value has a setter of its own and no Setters row. The change is still recorded and still
  // reported for runs 0 to 2, with no actions.
  level->InternalSetOriginalLeftIndent(720);
  EXPECT_EQ(level->GetOriginalLeftIndent(), 720);
  EXPECT_EQ(model.Reported, (std::vector{TReportedChange{Actions(0), 0, 2}}));
  model.Undo();
  EXPECT_EQ(level->GetOriginalLeftIndent(), 0);
}

TEST(ListLevelProperties, NegativeStartAndRestartLevelRaiseAndChangeNothing) {
  const struct {
    std::function<void(TdxListLevelProperties&, int32_t)> Set;
    std::function<int32_t(const TdxListLevelProperties&)> Get;
    // The whole message is compared; for SetRelativeRestartLevel it names the property
    // 'RestartLevel'.
    const char16_t* Message;
  } table[] = {
      {[](auto& L, int32_t V) { L.SetStart(V); }, [](auto& L) { return L.GetStart(); },
       u"'-1' is not a valid value for 'Start'"},
      {[](auto& L, int32_t V) { L.SetRelativeRestartLevel(V); }, [](auto& L) { return L.GetRelativeRestartLevel(); },
       u"'-1' is not a valid value for 'RestartLevel'"},
  };
  for (const auto& row : table) {
    TTestListDocumentModel model;
    const std::unique_ptr<TdxListLevelProperties> level = model.CreateLevel();
    // 3 differs from the defaults 1 and 0, so a refused call that reset the value would be
    // noticed.
    row.Set(*level, 3);
    EXPECT_EQ(MessageOf([&] { row.Set(*level, -1); }), row.Message);
    EXPECT_EQ(row.Get(*level), 3);
    row.Set(*level, 0);
    EXPECT_EQ(row.Get(*level), 0);
    // The two items are the changes to 3 and to 0, the lowest value accepted. The refused -1
    // leaves no item behind.
    EXPECT_EQ(model.History()->GetCount(), 2);
  }
}

TEST(ListLevelProperties, EqualLevelsShareOneCacheItemUntilOneChanges) {
  TTestListDocumentModel model;
  const std::unique_ptr<TdxListLevelProperties> first = model.CreateLevel();
  const std::unique_ptr<TdxListLevelProperties> second = model.CreateLevel();
  first->SetFormat(NF::LowerLetter);
  second->SetFormat(NF::LowerLetter);
  EXPECT_EQ(first->GetIndex(), second->GetIndex());
  // The default and the one LowerLetter item that both levels share.
  EXPECT_EQ(model.ListCache().GetCount(), 2);
  // A change must move the level to another item instead of editing the shared one: second goes to
  // a third item while first still reads start 1.
  second->SetStart(3);
  EXPECT_NE(first->GetIndex(), second->GetIndex());
  EXPECT_EQ(first->GetStart(), 1);
  EXPECT_EQ(model.ListCache().GetCount(), 3);
}

TEST(ListLevelProperties, ABatchUpdateIsOneChangeWithTheBatchActions) {
  TTestListDocumentModel model;
  const std::unique_ptr<TdxListLevelProperties> level = model.CreateLevel();
  level->BeginUpdate();
  level->SetFormat(NF::UpperLetter);
  level->SetStart(4);
  level->SetTemplateCodeIntf(7);
  // Inside the batch the getters already give the new value, although nothing has been reported
  // yet.
  EXPECT_EQ(level->GetStart(), 4);
  EXPECT_TRUE(model.Reported.empty());
  level->EndUpdate();
  EXPECT_EQ(model.History()->GetCount(), 1);
  EXPECT_EQ(model.Reported, (std::vector{TReportedChange{Actions(Relayout), 0, 2}}));
  EXPECT_TRUE(level->HasTemplateCode());
  // The three setters add one item together. In-between states, such as UpperLetter with start 1,
  // never enter the cache, so the count is 2 and not 4.
  EXPECT_EQ(model.ListCache().GetCount(), 2);
}

TEST(ListLevelProperties, CloneHasTheValuesAndRecordsNoUndoItem) {
  TTestListDocumentModel model;
  const std::unique_ptr<TdxListLevelProperties> level = model.CreateLevel();
  level->SetFormat(NF::RussianUpper);
  std::unique_ptr<TdxListLevelProperties> clone = TdxListLevelProperties::Clone(level.get());
  EXPECT_EQ(clone->GetFormat(), NF::RussianUpper);
  EXPECT_EQ(clone->GetIndex(), level->GetIndex());
  // The one item is SetFormat on the source level. A second one for the clone would be undone
  // first, after the clone was freed.
  EXPECT_EQ(model.History()->GetCount(), 1);
  clone.reset();
  model.Undo();  // the history never reaches the freed clone
  EXPECT_EQ(level->GetFormat(), NF::Decimal);
  EXPECT_EQ(TdxListLevelProperties::Clone(nullptr), nullptr);
}

TEST(ListLevelProperties, ACacheSetWithoutListLevelsIsAnInternalError) {
  TTestSimpleCacheDocumentModel model;
  TdxListLevelProperties level(model);
  // Creating the level succeeds; the error comes with the first read, which needs the list level
  // cache.
  EXPECT_EQ(MessageOf([&] { level.GetStart(); }), u"An internal error occurred");
}

}  // namespace
