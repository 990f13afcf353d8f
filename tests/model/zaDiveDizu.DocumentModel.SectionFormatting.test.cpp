/*
 * Tests the index-based section and document property objects, whose values sit in shared records
 * of the model's caches. Table-driven tests push ten property families through one type-erased
 * driver, checking that a change yields one history item, one report to the model and a shared
 * cache record, and that cancel, undo and equal values behave. Fixture tests then cover what
 * differs by family: defaults, rejected values, linked fields, column lists, note numbering and
 * paper kinds. Expected change actions are written as bit masks, and index 0 is where a newly
 * created object starts.
 */
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "support/TestSupport.h"

#include "model/TestFullCacheSimpleDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using velmo::test::MessageOf;

namespace {

using velmo::test::AllRunsEnd;
using velmo::test::AllRunsStart;
using velmo::test::TReportedChange;
using velmo::test::TTestFullCacheSimpleDocumentModel;
using NF = TzaDiveDizuNumberingFormat;
using TModel = TTestFullCacheSimpleDocumentModel;

// Turns a raw mask into the action set, so that expectations can be compared as sets while the
// tables stay readable as hex.
TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }
// The report expected for a property change. It spans from the first run to the last, so a test
// that compares with it also fixes the range, not only the actions.
TReportedChange Reported(uint32_t ABits) { return {Actions(ABits), AllRunsStart, AllRunsEnd}; }

// The change actions of the Parts' tables, by bit.
constexpr uint32_t Horizontal = 0x40401B;  // Redraw, ResetPrimary/Secondary/SelectionLayout, ForceResize, ForceResetHorizontalRuler
// Horizontal plus the one bit 0x800000, as 0x40401B | 0x800000 = 0xC0401B. A vertical change
// therefore resets the horizontal ruler too.
constexpr uint32_t Vertical = 0xC0401B;    // and ForceResetVerticalRuler
// Horizontal without 0x4000, the ForceResize bit: changing columns leaves the page its size.
constexpr uint32_t ColumnsActions = 0x40001B;    // Redraw, ResetPrimary/Secondary/SelectionLayout, ForceResetHorizontalRuler
// Swaps the forced horizontal ruler reset, 0x400000, for the plain ruler reset, 0x40000. The two
// masks differ by one hex digit place, so take care when copying them.
constexpr uint32_t SeparatorActions = 0x4001B;  // Redraw, ResetPrimary/Secondary/SelectionLayout, ResetRuler
constexpr uint32_t Relayout = 0xB;         // Redraw, ResetPrimaryLayout, ResetSecondaryLayout
// Relayout with the selection layout bit added: 0xB | 0x10 = 0x1B.
constexpr uint32_t RelayoutAndSelection = 0x1B;

// The actions of each change type in ordinal order, BatchUpdate last; none beyond.
template <class TCalculator>
void ExpectChangeActions(const char* AFamily, const std::vector<uint32_t>& ABits) {
  using TChangeType = decltype(TCalculator::BatchUpdate);
  // BatchUpdate has to be the last ordinal, so its value is one less than the table's length. A
  // change type inserted in the enum without a table entry fails here.
  EXPECT_EQ(static_cast<size_t>(TCalculator::BatchUpdate), ABits.size() - 1) << AFamily;
  // Runs one step past the table on purpose. With ten entries, i goes from 0 to 10, and ordinal 10
  // is cast to a change type that has no entry and must give no actions.
  for (size_t i = 0; i <= ABits.size(); ++i) {
    const uint32_t expected = i < ABits.size() ? ABits[i] : 0;
    EXPECT_EQ(TCalculator::CalculateChangeActions(static_cast<TChangeType>(i)).ToBits(), expected)
        << AFamily << " " << i;
  }
}

// The position in each list is the ordinal of the change type, so reordering an enum breaks this
// test even when the calculators still agree with their names. Ordinal 0 gives no actions in most
// families, but line numbering and footnotes return the full mask there as well.
TEST(SectionChangeActions, EachChangeTypeHasItsActions) {
  constexpr uint32_t H = Horizontal;
  constexpr uint32_t V = Vertical;
  constexpr uint32_t C = ColumnsActions;
  constexpr uint32_t R = Relayout;
  constexpr uint32_t S = RelayoutAndSelection;
  ExpectChangeActions<TdxSectionMarginsChangeActionsCalculator>("Margins", {0, H, H, V, V, H, H, V, V, V});
  ExpectChangeActions<TdxSectionPageChangeActionsCalculator>("Page", {0, H, V, V, V, V});
  ExpectChangeActions<TdxSectionColumnsChangeActionsCalculator>("Columns", {0, C, SeparatorActions, C, C, C});
  // Four of the nine types give no actions, yet such a change is still an undo step, as
  // EachChangeReportsItsChangeTypesActions checks. 0x9 is Relayout without the 0x2 bit and belongs
  // to the vertical text alignment.
  ExpectChangeActions<TdxSectionGeneralSettingsChangeActionsCalculator>("GeneralSettings",
                                                                         {0, 0, R, 0, 0, R, 0x9, R, R});
  ExpectChangeActions<TdxSectionPageNumberingChangeActionsCalculator>("PageNumbering", {0, R, R, R, R, R});
  ExpectChangeActions<TdxSectionLineNumberingChangeActionsCalculator>("LineNumbering", {S, S, S, S, S, S});
  ExpectChangeActions<TdxSectionFootNoteChangeActionsCalculator>("FootNote", {S, S, S, S, S, S, S});
  ExpectChangeActions<TdxDocumentPropertiesChangeActionsCalculator>("DocumentProperties",
                                                                     {0, 0xD, 0xD, 0xD, 0xD, 0xD, 0, 0xD});
}

// The pattern every plain family follows, driven through a type-erased object.

class TFamilyDriver {
public:
  // Virtual because the tests own drivers through unique_ptr to this base; deleting the derived
  // driver, and with it the property object, depends on it.
  virtual ~TFamilyDriver() = default;
  virtual TdxIndexBasedObject& Object() = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void CancelUpdate() = 0;
  virtual size_t SetterCount() const = 0;
  virtual void Set(size_t AIndex) = 0;
  // Every setter's value reads back.
  virtual bool HasValues() const = 0;
  // Not the negation of HasValues: after only some setters have run, both return false. The tests
  // need the strict form to show that a cancel or undo left no single value behind.
  virtual bool HasNoneOfTheValues() const = 0;
  // Number of records in the model's cache for this family. The cache belongs to the model, so
  // drivers of the same family on one model see the same count.
  virtual int32_t CacheCount() const = 0;

  // Runs the setters in table order. Outside a batch each one is a change of its own, so the order
  // decides which intermediate records come into being; EqualSettingsShareOneCacheItem relies on
  // two objects taking the same steps.
  void SetAll() {
    for (size_t i = 0; i < SetterCount(); ++i) Set(i);
  }
};

template <class T>
struct TFamily {
  // Setters and IsSet run in parallel: entry i of one sets the value that entry i of the other
  // looks for. Each value must differ from the family's default, because otherwise the setter
  // would record nothing and HasNoneOfTheValues would fail on an untouched object.
  std::vector<std::function<void(T&)>> Setters;
  // Per setter, whether its value reads back.
  std::vector<std::function<bool(const T&)>> IsSet;
  std::function<int32_t(const TModel&)> CacheCount;
};

// Binds one concrete property type to the driver interface. It owns the object but only refers to
// the model, so the model must outlive it; the tests declare the model first, which makes it the
// last to be destroyed.
template <class T>
class TFamilyDriverT : public TFamilyDriver {
public:
  TFamilyDriverT(std::unique_ptr<T> AObject, TFamily<T> AFamily, const TModel& AModel)
      : FObject(std::move(AObject)), FFamily(std::move(AFamily)), FModel(AModel) {}
  TdxIndexBasedObject& Object() override { return *FObject; }
  void BeginUpdate() override { FObject->BeginUpdate(); }
  void EndUpdate() override { FObject->EndUpdate(); }
  void CancelUpdate() override { FObject->CancelUpdate(); }
  size_t SetterCount() const override { return FFamily.Setters.size(); }
  void Set(size_t AIndex) override { FFamily.Setters[AIndex](*FObject); }
  bool HasValues() const override { return Count() == FFamily.IsSet.size(); }
  bool HasNoneOfTheValues() const override { return Count() == 0; }
  int32_t CacheCount() const override { return FFamily.CacheCount(FModel); }

private:
  // Counts how many checks hold on the object now. HasValues wants the full number and
  // HasNoneOfTheValues wants 0. The getters are called afresh each time, so inside a batch the
  // count reflects the working copy.
  size_t Count() const {
    size_t result = 0;
    for (const auto& isSet : FFamily.IsSet) result += isSet(*FObject) ? 1 : 0;
    return result;
  }
  std::unique_ptr<T> FObject;
  TFamily<T> FFamily;
  const TModel& FModel;
};

// Creates the object on the model and wraps it with its table. T must be named by the caller,
// since it cannot be deduced from the braced TFamily argument. Extra arguments go on to Create,
// which the document protection and range permission cases use.
template <class T, class... TArgs>
std::unique_ptr<TFamilyDriver> Drive(TModel& AModel, TFamily<T> AFamily, TArgs&&... AArgs) {
  return std::make_unique<TFamilyDriverT<T>>(AModel.Create<T>(std::forward<TArgs>(AArgs)...), std::move(AFamily),
                                             AModel);
}

// One family in the shared tests. Create is a function and not a ready object, because each test
// builds a new model for each case, and one test creates three objects on the same model.
struct TPatternCase {
  const char* Name;
  std::function<std::unique_ptr<TFamilyDriver>(TModel&)> Create;
  // What setter 0 reports when called alone. BatchActions is what a closed batch reports,
  // whichever setters ran in it. For margins, SetLeft alone gives Horizontal, while the batch
  // gives Vertical.
  uint32_t FirstSetterActions;
  uint32_t BatchActions;
};

const TPatternCase PatternCases[] = {
    {"Margins",
     [](TModel& M) {
       // The negative top margin is deliberate input: SetTop accepts it, whereas SetLeft would
       // raise. The default record has 1700, 1133 and Left, so each of the three values is a real
       // change.
       return Drive<TdxSectionMargins>(
           M, {{[](auto& P) { P.SetLeft(1000); }, [](auto& P) { P.SetTop(-200); },
                [](auto& P) { P.SetGutterAlignment(TdxSectionGutterAlignment::Right); }},
               {[](auto& P) { return P.GetLeft() == 1000; }, [](auto& P) { return P.GetTop() == -200; },
                [](auto& P) { return P.GetGutterAlignment() == TdxSectionGutterAlignment::Right; }},
               [](const TModel& M) { return M.DocumentCache().MarginsInfoCache().GetCount(); }});
     },
     Horizontal, Vertical},
    {"Page",
     [](TModel& M) {
       // These are the default 12240 by 15840 with the sides exchanged, so both setters change
       // something. Landscape does not swap the sides by itself, hence the separate setters.
       return Drive<TdxSectionPage>(
           M, {{[](auto& P) { P.SetWidth(15840); }, [](auto& P) { P.SetHeight(12240); },
                [](auto& P) { P.SetLandscape(true); }},
               {[](auto& P) { return P.GetWidth() == 15840; }, [](auto& P) { return P.GetHeight() == 12240; },
                [](auto& P) { return P.GetLandscape(); }},
               [](const TModel& M) { return M.DocumentCache().PageInfoCache().GetCount(); }});
     },
     Horizontal, Vertical},
    {"Columns",
     [](TModel& M) {
       // Shows that batch actions are not the union of the single ones. The separator alone
       // reports 0x4001B, but the batch reports 0x40001B, which lacks the separator's 0x40000 bit.
       return Drive<TdxSectionColumns>(
           M, {{[](auto& P) { P.SetColumnCount(2); }, [](auto& P) { P.SetSpace(360); },
                [](auto& P) { P.SetDrawVerticalSeparator(true); }},
               {[](auto& P) { return P.GetColumnCount() == 2; }, [](auto& P) { return P.GetSpace() == 360; },
                [](auto& P) { return P.GetDrawVerticalSeparator(); }},
               [](const TModel& M) { return M.DocumentCache().ColumnsInfoCache().GetCount(); }});
     },
     ColumnsActions, ColumnsActions},
    {"GeneralSettings",
     [](TModel& M) {
       return Drive<TdxSectionGeneralSettings>(
           M, {{[](auto& P) { P.SetStartType(TzaDiveDizuSectionStartType::OddPage); },
                [](auto& P) { P.SetDifferentFirstPage(true); },
                [](auto& P) { P.SetTextDirection(TdxTextDirection::TopToBottomRightToLeft); }},
               {[](auto& P) { return P.GetStartType() == TzaDiveDizuSectionStartType::OddPage; },
                [](auto& P) { return P.GetDifferentFirstPage(); },
                [](auto& P) { return P.GetTextDirection() == TdxTextDirection::TopToBottomRightToLeft; }},
               [](const TModel& M) { return M.DocumentCache().GeneralSectionInfoCache().GetCount(); }});
     },
     Relayout, Relayout},
    {"PageNumbering",
     [](TModel& M) {
       return Drive<TdxSectionPageNumbering>(
           M, {{[](auto& P) { P.SetNumberingFormat(NF::UpperRoman); }, [](auto& P) { P.SetChapterSeparator(u'-'); },
                [](auto& P) { P.SetChapterHeaderStyle(1); }},
               {[](auto& P) { return P.GetNumberingFormat() == NF::UpperRoman; },
                [](auto& P) { return P.GetChapterSeparator() == u'-'; },
                [](auto& P) { return P.GetChapterHeaderStyle() == 1; }},
               [](const TModel& M) { return M.DocumentCache().PageNumberingInfoCache().GetCount(); }});
     },
     Relayout, Relayout},
    {"LineNumbering",
     [](TModel& M) {
       return Drive<TdxSectionLineNumbering>(
           M, {{[](auto& P) { P.SetStep(5); }, [](auto& P) { P.SetDistance(360); },
                [](auto& P) { P.SetNumberingRestartType(TzaDiveDizuLineNumberingRestart::Continuous); }},
               {[](auto& P) { return P.GetStep() == 5; }, [](auto& P) { return P.GetDistance() == 360; },
                [](auto& P) { return P.GetNumberingRestartType() == TzaDiveDizuLineNumberingRestart::Continuous; }},
               [](const TModel& M) { return M.DocumentCache().LineNumberingInfoCache().GetCount(); }});
     },
     RelayoutAndSelection, RelayoutAndSelection},
    {"FootNote",
     [](TModel& M) {
       // A new note object stands on index 0, the footnote defaults, so the shared checks for
       // index 0 hold here although this cache starts with two records.
       return Drive<TdxSectionFootNote>(
           M, {{[](auto& P) { P.SetPosition(TdxFootNotePosition::BelowText); },
                [](auto& P) { P.SetStartingNumber(3); }, [](auto& P) { P.SetCustomMark(u"*"); }},
               {[](auto& P) { return P.GetPosition() == TdxFootNotePosition::BelowText; },
                [](auto& P) { return P.GetStartingNumber() == 3; },
                [](auto& P) { return P.GetCustomMark() == u"*"; }},
               [](const TModel& M) { return M.DocumentCache().FootNoteInfoCache().GetCount(); }});
     },
     RelayoutAndSelection, RelayoutAndSelection},
    {"DocumentProperties",
     [](TModel& M) {
       return Drive<TdxDocumentProperties>(
           M, {{[](auto& P) { P.SetDefaultTabWidth(360); }, [](auto& P) { P.SetHyphenateDocument(true); },
                [](auto& P) { P.SetPageBackColor(0xFFFF0000); }},
               {[](auto& P) { return P.GetDefaultTabWidth() == 360; }, [](auto& P) { return P.GetHyphenateDocument(); },
                [](auto& P) { return P.GetPageBackColor() == 0xFFFF0000; }},
               [](const TModel& M) { return M.DocumentCache().DocumentInfoCache().GetCount(); }});
     },
     0xD, 0xD},
    {"DocumentProtection",
     [](TModel& M) {
       // The setter can take the hash as a bare braced list, but the comparison has to name
       // TdxBytes, because a braced list cannot be an operand of ==. This type also needs the
       // model's address when created.
       return Drive<TdxDocumentProtectionProperties>(
           M,
           {{[](auto& P) { P.SetEnforceProtection(true); },
             [](auto& P) { P.SetProtectionType(TdxDocumentProtectionType::ReadOnly); },
             [](auto& P) { P.SetPasswordHash({1, 2, 3}); }},
            {[](auto& P) { return P.GetEnforceProtection(); },
             [](auto& P) { return P.GetProtectionType() == TdxDocumentProtectionType::ReadOnly; },
             [](auto& P) { return P.GetPasswordHash() == TdxBytes{1, 2, 3}; }},
            [](const TModel& M) { return M.DocumentCache().DocumentProtectionInfoCache().GetCount(); }},
           &M);
     },
     0x200889, 0x200889},
    {"RangePermission",
     [](TModel& M) {
       // The one family here with two setters. The driver takes its counts from the table, so the
       // shared tests need no special case, but a third value must be added to both lists. The
       // object is created for the model's main part.
       return Drive<TdxRangePermissionProperties>(
           M,
           {{[](auto& P) { P.SetUserName(u"anna"); }, [](auto& P) { P.SetGroup(u"Everyone"); }},
            {[](auto& P) { return P.GetUserName() == u"anna"; }, [](auto& P) { return P.GetGroup() == u"Everyone"; }},
            [](const TModel& M) { return M.DocumentCache().RangePermissionInfoCache().GetCount(); }},
           M.GetMainPart());
     },
     0x888, 0x888},
};

TEST(PropertyFamilies, AnEqualValueRecordsCachesAndReportsNothing) {
  for (const TPatternCase& c : PatternCases) {
    TModel model;
    auto family = c.Create(model);
    // The first call is a real change and may add a record, a history item and a report. The
    // counts are therefore taken after it, and the second, equal call must leave all three as they
    // are.
    family->Set(0);
    const int32_t history = model.HistoryCount();
    const int32_t cache = family->CacheCount();
    const size_t reported = model.Reported.size();
    family->Set(0);
    EXPECT_EQ(model.HistoryCount(), history) << c.Name;
    EXPECT_EQ(family->CacheCount(), cache) << c.Name;
    EXPECT_EQ(model.Reported.size(), reported) << c.Name;
  }
}

TEST(PropertyFamilies, SettersInOneBatchAreOneHistoryItemWithTheBatchActions) {
  for (const TPatternCase& c : PatternCases) {
    TModel model;
    auto family = c.Create(model);
    family->BeginUpdate();
    family->SetAll();
    EXPECT_TRUE(family->HasValues()) << c.Name << ": getters read the working copy";
    // While the batch is open the object still points at its old record: the setters have written
    // to a working copy, which the getters read. The index moves and the history item appears only
    // at EndUpdate.
    EXPECT_EQ(family->Object().GetIndex(), 0) << c.Name;
    EXPECT_EQ(model.HistoryCount(), 0) << c.Name;
    family->EndUpdate();
    EXPECT_TRUE(family->HasValues()) << c.Name;
    // ASSERT and not EXPECT, since GetItem(0) and the cast below need the item to exist. A failure
    // ends the test, so later families are then not run.
    ASSERT_EQ(model.HistoryCount(), 1) << c.Name;
    const auto* item = dynamic_cast<const TdxIndexChangedHistoryItemCore*>(model.History()->GetItem(0));
    ASSERT_NE(item, nullptr) << c.Name;
    EXPECT_EQ(item->ChangeActions(), Actions(c.BatchActions)) << c.Name;
    EXPECT_EQ(model.Reported, std::vector{Reported(c.BatchActions)}) << c.Name;
  }
}

// Cancelling must drop the working copy before anything is stored. The cache count is compared as
// well as the index, because a record added for a cancelled batch would go unnoticed by the
// getters.
TEST(PropertyFamilies, CancelUpdateLeavesIndexHistoryAndCacheUntouched) {
  for (const TPatternCase& c : PatternCases) {
    TModel model;
    auto family = c.Create(model);
    const int32_t cache = family->CacheCount();
    family->BeginUpdate();
    family->SetAll();
    family->CancelUpdate();
    EXPECT_TRUE(family->HasNoneOfTheValues()) << c.Name;
    EXPECT_EQ(family->Object().GetIndex(), 0) << c.Name;
    EXPECT_EQ(model.HistoryCount(), 0) << c.Name;
    EXPECT_EQ(family->CacheCount(), cache) << c.Name;
    EXPECT_TRUE(model.Reported.empty()) << c.Name;
  }
}

TEST(PropertyFamilies, UndoRestoresTheOldIndexAndBothDirectionsReportTheSameActions) {
  for (const TPatternCase& c : PatternCases) {
    TModel model;
    auto family = c.Create(model);
    family->Set(0);
    const int32_t changed = family->Object().GetIndex();
    EXPECT_NE(changed, 0) << c.Name;
    model.Undo();
    EXPECT_EQ(family->Object().GetIndex(), 0) << c.Name;
    EXPECT_TRUE(family->HasNoneOfTheValues()) << c.Name;
    // Redo must land on the same index as the first change, so the record has to stay at its place
    // in the cache while the change is undone.
    model.Redo();
    EXPECT_EQ(family->Object().GetIndex(), changed) << c.Name;
    const TReportedChange change = Reported(c.FirstSetterActions);
    // Three equal reports: the setter, the undo and the redo. The outer parentheses are needed
    // because the preprocessor does not treat braces as grouping and would split the macro
    // argument at the commas.
    EXPECT_EQ(model.Reported, (std::vector{change, change, change})) << c.Name;
  }
}

TEST(PropertyFamilies, EqualSettingsShareOneCacheItem) {
  for (const TPatternCase& c : PatternCases) {
    TModel model;
    auto first = c.Create(model);
    auto second = c.Create(model);
    // Without a batch, each setter moves the object to another record, passing through
    // intermediate ones such as a changed left margin with the old top. The second object repeats
    // these steps and must find them all, so the count stays. The third goes to the final values
    // in one batch and must arrive at the same index.
    first->SetAll();
    const int32_t cache = first->CacheCount();
    second->SetAll();
    EXPECT_EQ(first->Object().GetIndex(), second->Object().GetIndex()) << c.Name;
    EXPECT_EQ(second->CacheCount(), cache) << c.Name << ": each step found the first object's items";
    auto third = c.Create(model);
    third->BeginUpdate();
    third->SetAll();
    third->EndUpdate();
    EXPECT_EQ(third->Object().GetIndex(), first->Object().GetIndex()) << c.Name;
    EXPECT_EQ(third->CacheCount(), cache) << c.Name;
  }
}

// Section families

class SectionFormatting : public ::testing::Test {
protected:
  template <class T>
  std::unique_ptr<T> Create() {
    return Model.Create<T>();
  }
  // Google Test builds a new fixture for each test, so index, cache and history counts start
  // fresh. Objects from Create refer to this model and, as locals of the test body, are gone
  // before it is destroyed.
  TModel Model;
};

// These values come from the cache's default record, not from a blank one: a bare TdxPageInfo has
// no size and the kind Custom. 12240 by 15840 is Letter, 8.5 by 11 inches at 1440 twips to the
// inch.
TEST_F(SectionFormatting, ANewSectionHasTheDefaultMarginsPageAndColumns) {
  const auto margins = Create<TdxSectionMargins>();
  EXPECT_EQ(margins->GetLeft(), 1700);
  EXPECT_EQ(margins->GetRight(), 850);
  EXPECT_EQ(margins->GetTop(), 1133);
  EXPECT_EQ(margins->GetBottom(), 1133);
  EXPECT_EQ(margins->GetHeaderOffset(), 708);
  EXPECT_EQ(margins->GetFooterOffset(), 708);
  EXPECT_EQ(margins->GetGutter(), 0);
  EXPECT_EQ(margins->GetGutterAlignment(), TdxSectionGutterAlignment::Left);
  const auto page = Create<TdxSectionPage>();
  EXPECT_EQ(page->GetWidth(), 12240);
  EXPECT_EQ(page->GetHeight(), 15840);
  EXPECT_FALSE(page->GetLandscape());
  EXPECT_EQ(page->GetPaperKind(), TzaDiveDizuPaperKind::Letter);
  const auto columns = Create<TdxSectionColumns>();
  EXPECT_EQ(columns->GetColumnCount(), 1);
  EXPECT_TRUE(columns->GetEqualWidthColumns());
  EXPECT_EQ(columns->GetSpace(), 708);
  EXPECT_FALSE(columns->GetDrawVerticalSeparator());
  EXPECT_TRUE(columns->GetColumns().empty());
}

TEST_F(SectionFormatting, ANewSectionHasTheDefaultSettingsNumberingAndNotes) {
  const auto general = Create<TdxSectionGeneralSettings>();
  EXPECT_EQ(general->GetStartType(), TzaDiveDizuSectionStartType::NextPage);
  EXPECT_FALSE(general->GetDifferentFirstPage());
  EXPECT_FALSE(general->GetOnlyAllowEditingOfFormFields());
  EXPECT_EQ(general->GetFirstPagePaperSource(), 0);
  EXPECT_EQ(general->GetOtherPagePaperSource(), 0);
  EXPECT_EQ(general->GetTextDirection(), TdxTextDirection::LeftToRightTopToBottom);
  EXPECT_EQ(general->GetVerticalTextAlignment(), TdxVerticalAlignment::Top);
  const auto pageNumbering = Create<TdxSectionPageNumbering>();
  EXPECT_TRUE(pageNumbering->GetContinueNumbering());
  EXPECT_EQ(pageNumbering->GetNumberingFormat(), NF::Decimal);
  // -1 is the value of the cached default record, while a bare TdxPageNumberingInfo starts at 0.
  // Turning continued numbering off replaces the -1 by 1.
  EXPECT_EQ(pageNumbering->GetFirstPageNumber(), -1);
  EXPECT_EQ(pageNumbering->GetChapterHeaderStyle(), 0);
  EXPECT_EQ(pageNumbering->GetChapterSeparator(), u'\0');
  const auto lineNumbering = Create<TdxSectionLineNumbering>();
  EXPECT_EQ(lineNumbering->GetStep(), 0);
  EXPECT_EQ(lineNumbering->GetStartingLineNumber(), 1);
  EXPECT_EQ(lineNumbering->GetDistance(), 0);
  EXPECT_EQ(lineNumbering->GetNumberingRestartType(), TzaDiveDizuLineNumberingRestart::NewPage);
}

// Unlike the margins cache, which starts with one default record, this cache starts with two in a
// fixed order: footnotes at 0 and endnotes at 1. The order matters, since objects are placed on
// these records by index.
TEST_F(SectionFormatting, TheNoteCacheHoldsTheFootnoteAndEndnoteDefaults) {
  const TdxFootNoteInfoCache& cache = Model.DocumentCache().FootNoteInfoCache();
  ASSERT_EQ(cache.GetCount(), 2);
  EXPECT_EQ(TdxFootNoteInfoCache::DefaultFootNoteItemIndex(), 0);
  EXPECT_EQ(TdxFootNoteInfoCache::DefaultEndNoteItemIndex(), 1);
  const struct {
    int32_t Index;
    TdxFootNotePosition Position;
    NF Format;
    std::u16string FirstNumbers;
  } table[] = {
      {0, TdxFootNotePosition::BottomOfPage, NF::Decimal, u"1 2 3"},
      {1, TdxFootNotePosition::EndOfDocument, NF::LowerRoman, u"i ii iii"},
  };
  for (const auto& row : table) {
    const TdxFootNoteInfo& item = cache.GetItem(row.Index);
    EXPECT_EQ(item.GetPosition(), row.Position) << row.Index;
    EXPECT_EQ(item.GetNumberingFormat(), row.Format) << row.Index;
    EXPECT_EQ(item.GetNumberingRestartType(), TzaDiveDizuLineNumberingRestart::Continuous) << row.Index;
    EXPECT_EQ(item.GetStartingNumber(), 1) << row.Index;
    EXPECT_EQ(item.GetCustomMark(), u"") << row.Index;
    const auto note = Create<TdxSectionFootNote>();
    // Puts the object straight on a record without an undo step, which suits setting up a new
    // object. The numbers that follow are then formatted by that record: 1, 2, 3 for footnotes and
    // i, ii, iii for endnotes.
    note->SetIndexInitial(row.Index);
    EXPECT_EQ(note->FormatCounterValue(1) + u" " + note->FormatCounterValue(2) + u" " + note->FormatCounterValue(3),
              row.FirstNumbers);
  }
}

TEST_F(SectionFormatting, FootnoteAndEndnoteObjectsStartAtTheirIndexesAndShareSettings) {
  const auto footNote = Create<TdxSectionFootNote>();
  const auto endNote = Create<TdxSectionFootNote>();
  endNote->SetIndexInitial(TdxFootNoteInfoCache::DefaultEndNoteItemIndex());
  EXPECT_EQ(footNote->GetIndex(), 0);
  EXPECT_EQ(endNote->GetIndex(), 1);
  EXPECT_EQ(endNote->GetPosition(), TdxFootNotePosition::EndOfDocument);
  EXPECT_EQ(Model.HistoryCount(), 0);
  // Copying between objects of one model takes over the index, so the footnote now uses the
  // endnote record itself and no third record appears.
  footNote->CopyFrom(*endNote);
  EXPECT_EQ(footNote->GetIndex(), 1);
  EXPECT_EQ(Model.DocumentCache().FootNoteInfoCache().GetCount(), 2);
}

TEST_F(SectionFormatting, FormatCounterValueWritesTheNumberInTheNotesFormat) {
  const auto note = Create<TdxSectionFootNote>();
  EXPECT_EQ(note->FormatCounterValue(4), u"4");
  note->SetNumberingFormat(NF::UpperRoman);
  EXPECT_EQ(note->FormatCounterValue(4), u"IV");
  EXPECT_EQ(note->FormatCounterValue(0), u"") << "no Roman numeral for 0";
  note->SetNumberingFormat(NF::LowerLetter);
  // 781 is the first number past the range, 780 being 30 times the 26 letters. Such a number gives
  // an empty text instead of an error, so callers must be ready for a note without a visible
  // number.
  EXPECT_EQ(note->FormatCounterValue(781), u"") << "letters stop at 780";
}

TEST_F(SectionFormatting, AFootnoteHashIsItsValuesXoredWithTheMarksHash) {
  const TdxFootNoteInfoCache& cache = Model.DocumentCache().FootNoteInfoCache();
  // 0 ^ 0 ^ 2 ^ 1 is 3, the number used again for the marked copy below. The first two terms vary
  // with position and numbering format; 2 and 1 are common to both records, which agree in restart
  // type and starting number. For the endnote record, 2 ^ 44 ^ 2 ^ 1 is 45.
  EXPECT_EQ(cache.GetItem(0).GetHashCode(), 0u ^ 0u ^ 2u ^ 1u);
  EXPECT_EQ(cache.GetItem(1).GetHashCode(), 2u ^ 44u ^ 2u ^ 1u);
  // Works on a copy because cached records are shared by index; changing one in place would alter
  // each object that stands on it.
  const std::unique_ptr<TdxFootNoteInfo> marked = cache.GetItem(0).Clone();
  marked->SetCustomMark(u"*");
  EXPECT_EQ(marked->GetHashCode(), 3u ^ ElfHash(u"*"));
}

// A rejected value raises the argument error and leaves index, cache and history.
TEST_F(SectionFormatting, OutOfRangeValuesRaiseAndChangeNothing) {
  const struct {
    std::function<void(TModel&)> Set;
    const char16_t* Message;
  } table[] = {
      {[](TModel& M) { M.Create<TdxSectionMargins>()->SetLeft(-1); }, u"'-1' is not a valid value for 'Left'"},
      {[](TModel& M) { M.Create<TdxSectionMargins>()->SetRight(-1); }, u"'-1' is not a valid value for 'Right'"},
      {[](TModel& M) { M.Create<TdxSectionMargins>()->SetGutter(-1); }, u"'-1' is not a valid value for 'Gutter'"},
      {[](TModel& M) { M.Create<TdxSectionMargins>()->SetHeaderOffset(-1); },
       u"'-1' is not a valid value for 'HeaderOffset'"},
      {[](TModel& M) { M.Create<TdxSectionMargins>()->SetFooterOffset(-1); },
       u"'-1' is not a valid value for 'FooterOffset'"},
      {[](TModel& M) { M.Create<TdxSectionPage>()->SetWidth(0); }, u"'0' is not a valid value for 'Width'"},
      {[](TModel& M) { M.Create<TdxSectionPage>()->SetHeight(0); }, u"'0' is not a valid value for 'Height'"},
      {[](TModel& M) { M.Create<TdxSectionColumns>()->SetSpace(-1); }, u"'-1' is not a valid value for 'Space'"},
      {[](TModel& M) { M.Create<TdxSectionPageNumbering>()->SetChapterHeaderStyle(-1); },
       u"'-1' is not a valid value for 'ChapterHeaderStyle'"},
      {[](TModel& M) { M.Create<TdxSectionLineNumbering>()->SetDistance(-1); },
       u"'-1' is not a valid value for 'Distance'"},
      {[](TModel& M) { M.Create<TdxSectionLineNumbering>()->SetStartingLineNumber(-1); },
       u"'-1' is not a valid value for 'StartingLineNumber'"},
      {[](TModel& M) { M.Create<TdxSectionLineNumbering>()->SetStep(-1); }, u"'-1' is not a valid value for 'Step'"},
      {[](TModel& M) { M.Create<TdxSectionFootNote>()->SetStartingNumber(-1); },
       u"'-1' is not a valid value for 'StartingNumber'"},
  };
  for (const auto& row : table) {
    // The row number is found by pointer difference, which works only because the loop takes row
    // by reference; a copy would not lie inside the table.
    SCOPED_TRACE(testing::Message() << "case " << &row - table);
    TModel model;
    const TdxDocumentCache& caches = model.DocumentCache();
    // Taken before the row creates its object, so the comparison covers creation as well as the
    // failed setter: neither may add a record to any of the six caches.
    const std::vector<int32_t> before = {
        caches.MarginsInfoCache().GetCount(), caches.PageInfoCache().GetCount(),
        caches.ColumnsInfoCache().GetCount(), caches.PageNumberingInfoCache().GetCount(),
        caches.LineNumberingInfoCache().GetCount(), caches.FootNoteInfoCache().GetCount()};
    EXPECT_EQ(MessageOf([&] { row.Set(model); }), row.Message);
    const std::vector<int32_t> after = {
        caches.MarginsInfoCache().GetCount(), caches.PageInfoCache().GetCount(),
        caches.ColumnsInfoCache().GetCount(), caches.PageNumberingInfoCache().GetCount(),
        caches.LineNumberingInfoCache().GetCount(), caches.FootNoteInfoCache().GetCount()};
    EXPECT_EQ(after, before);
    EXPECT_EQ(model.HistoryCount(), 0);
    EXPECT_TRUE(model.Reported.empty());
  }
}

TEST_F(SectionFormatting, ARejectedLeftMarginKeepsTheIndexTheValueAndTheHistory) {
  const auto margins = Create<TdxSectionMargins>();
  margins->SetLeft(900);
  const int32_t index = margins->GetIndex();
  // The value is refused before the object is touched. Only the change to 900 counts: one history
  // item, and two margin records, the default and the one with 900.
  EXPECT_THROW(margins->SetLeft(-1), EzaDiveDizuException);
  EXPECT_EQ(margins->GetIndex(), index);
  EXPECT_EQ(margins->GetLeft(), 900);
  EXPECT_EQ(Model.HistoryCount(), 1);
  EXPECT_EQ(Model.DocumentCache().MarginsInfoCache().GetCount(), 2);
}

// The counterpart of the rejection table, marking where range checks stop. Top and bottom margins
// may be negative although left and right may not, a column count of 0 is accepted, and width 1 is
// the lowest allowed, as 0 raises.
TEST_F(SectionFormatting, NegativeTopBottomAndFirstPageNumberAndAnyColumnCountAreAccepted) {
  const auto margins = Create<TdxSectionMargins>();
  margins->SetTop(-1);
  margins->SetBottom(-1);
  EXPECT_EQ(margins->GetTop(), -1);
  EXPECT_EQ(margins->GetBottom(), -1);
  const auto pageNumbering = Create<TdxSectionPageNumbering>();
  pageNumbering->SetFirstPageNumber(-5);
  EXPECT_EQ(pageNumbering->GetFirstPageNumber(), -5);
  const auto columns = Create<TdxSectionColumns>();
  columns->SetColumnCount(0);
  EXPECT_EQ(columns->GetColumnCount(), 0);
  const auto page = Create<TdxSectionPage>();
  page->SetWidth(1);
  EXPECT_EQ(page->GetWidth(), 1);
}

TEST_F(SectionFormatting, EachChangeReportsItsChangeTypesActions) {
  // Left and Top spell their masks out in hex and so pin the values of Horizontal and Vertical;
  // the other rows can then use the names.
  const struct {
    const char* Name;
    std::function<void(TModel&)> Change;
    uint32_t Actions;
  } table[] = {
      {"Left", [](TModel& M) { M.Create<TdxSectionMargins>()->SetLeft(1); }, 0x40401B},
      {"Top", [](TModel& M) { M.Create<TdxSectionMargins>()->SetTop(1); }, 0xC0401B},
      {"Right", [](TModel& M) { M.Create<TdxSectionMargins>()->SetRight(1); }, Horizontal},
      {"Bottom", [](TModel& M) { M.Create<TdxSectionMargins>()->SetBottom(1); }, Vertical},
      {"Gutter", [](TModel& M) { M.Create<TdxSectionMargins>()->SetGutter(1); }, Horizontal},
      {"HeaderOffset", [](TModel& M) { M.Create<TdxSectionMargins>()->SetHeaderOffset(1); }, Vertical},
      {"FooterOffset", [](TModel& M) { M.Create<TdxSectionMargins>()->SetFooterOffset(1); }, Vertical},
      {"Width", [](TModel& M) { M.Create<TdxSectionPage>()->SetWidth(1); }, Horizontal},
      {"Height", [](TModel& M) { M.Create<TdxSectionPage>()->SetHeight(1); }, Vertical},
      {"PaperKind", [](TModel& M) { M.Create<TdxSectionPage>()->SetPaperKind(TzaDiveDizuPaperKind::A4); },
       Vertical},
      {"DrawVerticalSeparator", [](TModel& M) { M.Create<TdxSectionColumns>()->SetDrawVerticalSeparator(true); },
       SeparatorActions},
      {"EqualWidthColumns", [](TModel& M) { M.Create<TdxSectionColumns>()->SetEqualWidthColumns(false); },
       ColumnsActions},
      {"Space", [](TModel& M) { M.Create<TdxSectionColumns>()->SetSpace(1); }, ColumnsActions},
      {"FirstPagePaperSource", [](TModel& M) { M.Create<TdxSectionGeneralSettings>()->SetFirstPagePaperSource(2); },
       0},
      {"OtherPagePaperSource", [](TModel& M) { M.Create<TdxSectionGeneralSettings>()->SetOtherPagePaperSource(2); },
       0},
      {"OnlyAllowEditingOfFormFields",
       [](TModel& M) { M.Create<TdxSectionGeneralSettings>()->SetOnlyAllowEditingOfFormFields(true); }, 0},
      {"VerticalTextAlignment",
       [](TModel& M) { M.Create<TdxSectionGeneralSettings>()->SetVerticalTextAlignment(TdxVerticalAlignment::Center); },
       0x9},
      {"FirstPageNumber", [](TModel& M) { M.Create<TdxSectionPageNumbering>()->SetFirstPageNumber(3); }, Relayout},
      {"NumberingRestartType",
       [](TModel& M) {
         // The value must not be Continuous: that is the footnote default, and setting it again
         // would leave no history item to count.
         M.Create<TdxSectionFootNote>()->SetNumberingRestartType(TzaDiveDizuLineNumberingRestart::NewSection);
       },
       RelayoutAndSelection},
  };
  for (const auto& row : table) {
    TModel model;
    row.Change(model);
    EXPECT_EQ(model.HistoryCount(), 1) << row.Name << ": an undo step, also with no actions";
    // Rows with 0 still expect one report, carrying an empty action set. A listener is thus told
    // of the change even where nothing has to be redrawn.
    EXPECT_EQ(model.Reported, std::vector{Reported(row.Actions)}) << row.Name;
  }
}

// The section object stores orientation, kind and size independently. Code that turns a page or
// picks a paper must set width and height itself, or have a page record completed by
// ValidatePaperKind.
TEST_F(SectionFormatting, SettingTheOrientationOrPaperKindLeavesTheSize) {
  const auto page = Create<TdxSectionPage>();
  page->SetLandscape(true);
  page->SetPaperKind(TzaDiveDizuPaperKind::A4);
  EXPECT_EQ(page->GetWidth(), 12240);
  EXPECT_EQ(page->GetHeight(), 15840);
}

// One setter changes two fields, from true and -1 to false and 1, yet makes one history item and
// one report. Switching back on is a second step that keeps the 1, so two undos are needed to get
// back to -1.
TEST_F(SectionFormatting, SwitchingContinueNumberingOffMakesTheFirstPageOneInTheSameUndoStep) {
  const auto numbering = Create<TdxSectionPageNumbering>();
  numbering->SetContinueNumbering(false);
  EXPECT_FALSE(numbering->GetContinueNumbering());
  EXPECT_EQ(numbering->GetFirstPageNumber(), 1);
  EXPECT_EQ(Model.HistoryCount(), 1);
  EXPECT_EQ(Model.Reported, std::vector{Reported(Relayout)});
  numbering->SetContinueNumbering(true);
  EXPECT_EQ(numbering->GetFirstPageNumber(), 1) << "switching it on again keeps the number";
  Model.Undo();
  Model.Undo();
  EXPECT_TRUE(numbering->GetContinueNumbering());
  EXPECT_EQ(numbering->GetFirstPageNumber(), -1);
}

// Uses the bare record to show that the rule sits there and not in the section object. A number
// already given, here 7, survives; in the test above the default -1 was replaced.
TEST_F(SectionFormatting, ContinueNumberingKeepsAGivenFirstPageNumber) {
  TdxPageNumberingInfo info;
  EXPECT_TRUE(info.GetContinueNumbering());
  EXPECT_EQ(info.GetFirstPageNumber(), 0);
  info.SetFirstPageNumber(7);
  info.SetContinueNumbering(false);
  EXPECT_EQ(info.GetFirstPageNumber(), 7);
}

TEST_F(SectionFormatting, AnEqualCustomMarkDoesNothing) {
  const auto note = Create<TdxSectionFootNote>();
  note->SetCustomMark(u"†");
  // The second mark is a separately built string, so the test passes only if marks are compared by
  // content and not by address.
  note->SetCustomMark(TdxString(u"†"));
  EXPECT_EQ(Model.HistoryCount(), 1);
}

// The whole list is one value of the record, so replacing it is one change and one undo step
// however many columns it has. SetEqualWidthColumns is not called here, and the list still reads
// back.
TEST_F(SectionFormatting, ColumnsOfAnUnequalLayoutAreOneUndoableChange) {
  const auto columns = Create<TdxSectionColumns>();
  EXPECT_TRUE(columns->GetColumns().empty());
  const TdxColumnInfoCollection two = {{3000, 360}, {5000, 0}};
  columns->SetColumns(two);
  EXPECT_EQ(columns->GetColumns(), two);
  EXPECT_EQ(Model.HistoryCount(), 1);
  EXPECT_EQ(Model.Reported, std::vector{Reported(ColumnsActions)});
  columns->SetColumns(two);
  EXPECT_EQ(Model.HistoryCount(), 1) << "the same list ends at the same index";
  Model.Undo();
  EXPECT_TRUE(columns->GetColumns().empty());
}

TEST_F(SectionFormatting, ColumnsSetInABatchGoIntoItsWorkingCopy) {
  const auto columns = Create<TdxSectionColumns>();
  columns->BeginUpdate();
  columns->SetEqualWidthColumns(false);
  columns->SetColumns({{2000, 200}});
  // Read while the batch is open, so the list comes from the working copy; the history stays empty
  // until EndUpdate stores the flag and the list together.
  EXPECT_EQ(columns->GetColumns().size(), 1u);
  EXPECT_EQ(Model.HistoryCount(), 0);
  columns->EndUpdate();
  EXPECT_EQ(Model.HistoryCount(), 1);
  EXPECT_EQ(columns->GetColumns(), (TdxColumnInfoCollection{{2000, 200}}));
  EXPECT_FALSE(columns->GetEqualWidthColumns());
}

TEST_F(SectionFormatting, ColumnRecordsCompareTheirListsInOrder) {
  TdxColumnsInfo a;
  TdxColumnsInfo b;
  a.SetColumns({{1, 2}, {3, 4}});
  b.SetColumns({{3, 4}, {1, 2}});
  EXPECT_FALSE(a.Equals(b));
  b.CopyFrom(a);
  EXPECT_TRUE(a.Equals(b));
  // After CopyFrom, b gets a shorter list that is a prefix of neither order change but of a
  // itself. Expecting a difference shows that lengths are compared and that the copy did not leave
  // both records sharing one list.
  b.SetColumns({{1, 2}});
  EXPECT_FALSE(a.Equals(b));
}

// A size that is missing, or not positive as in 0 by -5, is filled in from the kind, turned for
// landscape; Custom falls back to Letter. A given size is kept and decides the kind: 12000 by
// 15700 is close enough to 12240 by 15840 to be called Letter, while 10000 by 10000 turns A4 into
// Custom. With landscape set, 16839 by 11907 is recognised as A4.
TEST_F(SectionFormatting, ValidatePaperKindCompletesAndNamesThePage) {
  const struct {
    int32_t Width;
    int32_t Height;
    TzaDiveDizuPaperKind Kind;
    bool Landscape;
    int32_t ExpectedWidth;
    int32_t ExpectedHeight;
    TzaDiveDizuPaperKind ExpectedKind;
  } table[] = {
      {0, 0, TzaDiveDizuPaperKind::A4, true, 16839, 11907, TzaDiveDizuPaperKind::A4},
      {0, 0, TzaDiveDizuPaperKind::A4, false, 11907, 16839, TzaDiveDizuPaperKind::A4},
      {12000, 15700, TzaDiveDizuPaperKind::Custom, false, 12000, 15700, TzaDiveDizuPaperKind::Letter},
      {10000, 10000, TzaDiveDizuPaperKind::A4, false, 10000, 10000, TzaDiveDizuPaperKind::Custom},
      {0, -5, TzaDiveDizuPaperKind::Custom, false, 12240, 15840, TzaDiveDizuPaperKind::Letter},
      {16839, 11907, TzaDiveDizuPaperKind::Custom, true, 16839, 11907, TzaDiveDizuPaperKind::A4},
  };
  for (const auto& row : table) {
    TdxPageInfo info;
    // The record takes 0 and -5 without complaint, whereas SetWidth(0) and SetHeight(0) on a
    // TdxSectionPage raise. Records can therefore hold incomplete sizes until ValidatePaperKind
    // runs, which must come after the four setters.
    info.SetWidth(row.Width);
    info.SetHeight(row.Height);
    info.SetPaperKind(row.Kind);
    info.SetLandscape(row.Landscape);
    info.ValidatePaperKind(Model.UnitConverter());
    EXPECT_EQ(info.GetWidth(), row.ExpectedWidth) << row.Width << "x" << row.Height;
    EXPECT_EQ(info.GetHeight(), row.ExpectedHeight) << row.Width << "x" << row.Height;
    EXPECT_EQ(info.GetPaperKind(), row.ExpectedKind) << row.Width << "x" << row.Height;
  }
}

// An unset size is what lets ValidatePaperKind tell that it has to supply one, so these zeros are
// part of its contract.
TEST_F(SectionFormatting, ANewPageRecordHasNoSize) {
  const TdxPageInfo info;
  EXPECT_EQ(info.GetWidth(), 0);
  EXPECT_EQ(info.GetHeight(), 0);
  EXPECT_EQ(info.GetPaperKind(), TzaDiveDizuPaperKind::Custom);
  EXPECT_FALSE(info.GetLandscape());
}

TEST(SectionFormattingWithoutSections, ASimpleCacheSetIsAnInternalError) {
  velmo::test::TTestSimpleDocumentModel model;
  // Creating the object on a model whose cache set has no section caches succeeds; the error comes
  // with the first read, when the record is looked up. The object is built directly on the stack,
  // outside MessageOf, so a constructor that raised would fail the test.
  TdxSectionMargins margins(model);
  EXPECT_EQ(MessageOf([&] { margins.GetLeft(); }), u"An internal error occurred");
}

}  // namespace
