/*
 * Checks how a document's selection collection adds, splits, removes and refuses ranges, in plain
 * text and around a table. A test fills the document first, changes the selection through the
 * collection, then reads the items back as (start, end) pairs with an exclusive end. When nothing
 * stays selected, a caret remains, which is an item whose two bounds are equal. A parameterized
 * suite runs the refused operations and compares the items from before and after each one.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using TSpans = std::vector<std::pair<int32_t, int32_t>>;

class NativeSelections : public TApiTest {
public:
  TdxNativeDocument& Doc() {
    // Created on first use and then kept, so the helpers called within one test all work on the
    // same document and selections.
    if (!FDoc) FDoc = TdxNativeDocument::Create(&FServer);
    return *FDoc;
  }
  IzaDiveDizuSelectionCollection& Selections() { return *Doc().GetSelections(); }
  // ATo is exclusive, while CreateRange takes a length: Span(2, 5) asks for start 2 and length 3.
  TdxApiRef<IzaDiveDizuDocumentRange> Span(int32_t AFrom, int32_t ATo) { return Doc().CreateRange(AFrom, ATo - AFrom); }
  void AddAll(const TSpans& ASpans) {
    std::vector<TdxApiRef<IzaDiveDizuDocumentRange>> ranges;
    for (const auto& span : ASpans) ranges.push_back(Span(span.first, span.second));
    Selections().Add(ranges);
  }
  TSpans Items() {
    TSpans result;
    for (int32_t i = 0; i < Selections().GetCount(); ++i) result.push_back(Bounds(*Selections().GetItem(i)));
    return result;
  }
  // Cells "ab" and "cd" in the first of three rows of two cells, text after the table:
  // the rows start at 0, 6 and 8.
  void BuildTable() {
    Doc().SetText(u"after");
    MainStory().InsertTable(0, 3, 2);
    // The order of the two inserts matters: position 3 is the start of the second cell only after
    // "ab" has moved it there from 1.
    Doc().InsertText(Doc().CreatePosition(0).Get(), u"ab");
    Doc().InsertText(Doc().CreatePosition(3).Get(), u"cd");
  }

  TdxReference<TdxNativeDocument> FDoc;
};

TEST_F(NativeSelections, AddingToTheCaretReplacesIt) {
  Doc().SetText(u"0123456789abc");
  EXPECT_EQ(Selections().GetCount(), 1);
  EXPECT_EQ(Selections().Add(Span(2, 5).Get()), 0);
  EXPECT_EQ(Items(), (TSpans{{2, 5}}));
}

TEST_F(NativeSelections, TouchingRangesMergeAndTouchingAnItemIsAccepted) {
  Doc().SetText(u"0123456789abc");
  AddAll({{5, 9}, {2, 5}});
  EXPECT_EQ(Items(), (TSpans{{2, 9}}));
  // Merging happens among the ranges passed in one call. A range that only touches the existing
  // item at 9 stays an item of its own, and Add returns its index, 1.
  EXPECT_EQ(Selections().Add(Span(9, 11).Get()), 1);
  EXPECT_EQ(Items(), (TSpans{{2, 9}, {9, 11}}));
}

TEST_F(NativeSelections, UnselectingTheMiddleLeavesTwoItems) {
  Doc().SetText(u"0123456789abc");
  AddAll({{2, 8}});
  Selections().Unselect(Span(4, 6).Get());
  EXPECT_EQ(Items(), (TSpans{{2, 4}, {6, 8}}));
  // This range covers both remaining items, so a caret is left at 2, where the first of them
  // started.
  Selections().Unselect(Span(0, 12).Get());
  EXPECT_EQ(Items(), (TSpans{{2, 2}}));
}

TEST_F(NativeSelections, ClearLeavesACaretAtTheFirstStart) {
  Doc().SetText(u"0123456789abc");
  AddAll({{1, 2}, {4, 6}, {8, 10}});
  ASSERT_EQ(Selections().GetCount(), 3);
  Selections().Clear();
  EXPECT_EQ(Items(), (TSpans{{1, 1}}));
}

TEST_F(NativeSelections, DeletingOneOfSeveralItems) {
  Doc().SetText(u"0123456789abc");
  AddAll({{1, 2}, {4, 6}});
  Selections().Delete(0);
  EXPECT_EQ(Items(), (TSpans{{4, 6}}));
  // With a single item left, Delete collapses it to a caret at its start instead of emptying the
  // collection.
  Selections().Delete(0);
  EXPECT_EQ(Items(), (TSpans{{4, 4}}));
}

TEST_F(NativeSelections, FromARowStartToTheStartOfTheRowTwoBelowIsOnePiecePerRow) {
  BuildTable();
  // Position 8 is where row three starts, so the exclusive end takes in rows one and two only.
  Selections().Add(Span(0, 8).Get());
  EXPECT_EQ(Items(), (TSpans{{0, 6}, {6, 8}}));
}

TEST_F(NativeSelections, FromTheMiddleOfTheLastCellIntoTheTextAfterIsRefused) {
  BuildTable();
  // The insert fills the last cell and moves the text after the table from 10 to 12. The span 10
  // to 14 therefore starts between "e" and "f" and ends two characters into "after".
  Doc().InsertText(Doc().CreatePosition(9).Get(), u"ef");
  const TSpans before = Items();
  EXPECT_EQ(MessageOf([&] { Selections().Add(Span(10, 14).Get()); }), u"Partially selected cells are not allowed.");
  EXPECT_EQ(Items(), before);
}

TEST_F(NativeSelections, AWholeRowAndTheTextAfterTheTableAreSeparatePieces) {
  BuildTable();
  Selections().Add(Span(8, 12).Get());
  EXPECT_EQ(Items(), (TSpans{{8, 10}, {10, 12}}));
}

struct TFailureCase {
  const char* Name;
  bool Table;
  // When empty, the test keeps the selection the document starts with.
  TSpans Before;
  // Receives the fixture as an argument because the cases are built before the test object that
  // runs them exists.
  std::function<void(NativeSelections&)> Action;
  const char16_t* Message;
};

class NativeSelectionFailures : public NativeSelections, public ::testing::WithParamInterface<TFailureCase> {};

void PrintTo(const TFailureCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

TEST_P(NativeSelectionFailures, RaiseAndLeaveTheSelectionAsItWas) {
  if (GetParam().Table)
    BuildTable();
  else
    Doc().SetText(u"0123456789abc");
  // The check is needed because adding an empty list raises, as the AddingNothing case expects.
  if (!GetParam().Before.empty()) AddAll(GetParam().Before);
  const TSpans before = Items();
  EXPECT_EQ(MessageOf([&] { GetParam().Action(*this); }), GetParam().Message);
  EXPECT_EQ(Items(), before);
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits. In the table case, positions 1 and 4 lie between "a" and "b" and between "c" and "d".
INSTANTIATE_TEST_SUITE_P(
    Cases, NativeSelectionFailures,
    ::testing::Values(
        TFailureCase{"Intersecting", false, {},
                     [](NativeSelections& T) { T.AddAll({{2, 6}, {4, 9}}); }, u"Specified selections intersect."},
        TFailureCase{"OverlappingAnItem", false, {{2, 5}},
                     [](NativeSelections& T) { T.Selections().Add(T.Span(4, 7).Get()); },
                     u"Current selection and the specified selection intersect."},
        TFailureCase{"RemovingTheCaret", false, {},
                     [](NativeSelections& T) { T.Selections().Delete(0); }, u"Cannot remove caret."},
        TFailureCase{"DeletingPastTheEnd", false, {{1, 2}, {4, 6}},
                     [](NativeSelections& T) { T.Selections().Delete(5); },
                     u"Index was out of range. Must be non-negative and less than the size of the selection "
                     u"collection."},
        TFailureCase{"AddingNothing", false, {},
                     [](NativeSelections& T) { T.Selections().Add(std::vector<TdxApiRef<IzaDiveDizuDocumentRange>>{}); },
                     u"Cannot add an empty collection."},
        TFailureCase{"UnselectingNothing", false, {{1, 4}},
                     [](NativeSelections& T) { T.Selections().Unselect(T.Span(2, 2).Get()); },
                     u"Range cannot be empty."},
        TFailureCase{"MidCellToMidCell", true, {},
                     [](NativeSelections& T) { T.Selections().Add(T.Span(1, 4).Get()); },
                     u"Partially selected cells are not allowed."}),
    [](const ::testing::TestParamInfo<TFailureCase>& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace
