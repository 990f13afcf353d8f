/*
 * Covers the field building blocks on a simple document model: run intervals, fields, the field
 * collection and the runs that mark a field's borders. MakeField lays out a field as a code
 * interval followed directly by a result interval, and the tests combine such fields to check
 * nesting, lookup and copying. Run indexes here are plain numbers, so the fields need no matching
 * text in the story.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "TestSimpleDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace velmo::test;

namespace {

class FieldModel : public ::testing::Test {
protected:
  // All three arguments are inclusive run indexes. MakeField(1, 2, 3) gives the code runs 1 to 2
  // and the result run 3 alone, so the whole field spans 1 to 3. AResultEnd must be at least
  // ACodeEnd + 1, or SetInterval rejects the result.
  std::unique_ptr<TdxField> MakeField(int32_t ACodeStart, int32_t ACodeEnd, int32_t AResultEnd) {
    auto field = std::make_unique<TdxField>(&Model.Main());
    field->Code().SetInterval(ACodeStart, ACodeEnd);
    field->Result().SetInterval(ACodeEnd + 1, AResultEnd);
    return field;
  }
  TTestSimpleDocumentModel Model;
};

TEST_F(FieldModel, IntervalSettersNameTheBadArgument) {
  struct Case {
    std::function<void(TdxFieldRunInterval&)> Change;
    const char* Argument;
  };
  // Each change starts from the interval 2..3. Shifting both ends by -3 would move the start to
  // -1, and shifting the end by -2 would put it at 1, before the start.
  const Case cases[] = {
      {[](TdxFieldRunInterval& I) { I.SetInterval(-1, 3); }, "start"},
      {[](TdxFieldRunInterval& I) { I.SetInterval(2, -1); }, "end"},
      {[](TdxFieldRunInterval& I) { I.SetInterval(4, 3); }, "end"},
      {[](TdxFieldRunInterval& I) { I.ShiftRunIndex(-3); }, "offset"},
      {[](TdxFieldRunInterval& I) { I.ShiftEndRunIndex(-2); }, "offset"},
  };
  for (const Case& c : cases) {
    // A new interval for each case keeps the cases independent of each other.
    TdxFieldRunInterval interval(2, 3);
    try {
      c.Change(interval);
      ADD_FAILURE() << c.Argument;
    } catch (const EzaDiveDizuException& E) {
      // The message carries the argument name in single quotes, which tells apart errors of the
      // same exception type.
      EXPECT_NE(std::string(E.what()).find(std::string("'") + c.Argument + "'"), std::string::npos) << E.what();
    }
    // A rejected change must leave both ends as they were, so checks have to come before the first
    // assignment.
    EXPECT_EQ(interval.Start(), 2);
    EXPECT_EQ(interval.End(), 3);
  }
  TdxFieldRunInterval interval(2, 3);
  // The limits themselves are valid: 2..3 becomes 0..1, and then 0..0, where start and end are
  // equal.
  interval.ShiftRunIndex(-2);
  interval.ShiftEndRunIndex(-1);
  EXPECT_EQ(interval.Start(), 0);
  EXPECT_EQ(interval.End(), 0);
}

TEST_F(FieldModel, ContainmentIsStrictAndAnEmptyResultHasNoLength) {
  const auto outer = MakeField(0, 4, 5);
  const auto inner = MakeField(1, 2, 3);
  // Shares its first run with the outer field, which is enough to rule out containment although it
  // ends earlier.
  const auto sameStart = MakeField(0, 1, 2);
  EXPECT_TRUE(outer->ContainsField(*inner));
  EXPECT_TRUE(inner->Inside(*outer));
  EXPECT_FALSE(outer->ContainsField(*outer));
  EXPECT_FALSE(outer->ContainsField(*sameStart));
  EXPECT_TRUE(outer->Code().Contains(*inner));
  EXPECT_FALSE(outer->Result().Contains(*inner));
  // The result interval holds just run 5, the one that closes the field, so its length is zero
  // although the interval still covers one run.
  EXPECT_EQ(outer->Result().Start(), outer->Result().End());
  EXPECT_EQ(outer->GetResultLength(Model.Main()), 0);
}

TEST_F(FieldModel, CopiesKeepIntervalsAndFlagsButNotPlace) {
  auto field = MakeField(1, 2, 4);
  field->SetIsCodeView(true);
  field->SetLocked(true);
  field->InternalSetDisableUpdate(true);  // out of any collection: no undo item
  field->SetIndex(3);
  EXPECT_EQ(Model.History()->GetCount(), 0);
  TdxField parent(&Model.Main());
  field->SetParent(&parent);
  // The copy takes the intervals and the three flags, but its index goes back to -1 and its parent
  // to null, since both describe a place in a collection the copy has not joined.
  const auto copy = field->Clone();
  EXPECT_EQ(copy->GetFirstRunIndex(), 1);
  EXPECT_EQ(copy->GetLastRunIndex(), 4);
  EXPECT_EQ(copy->Result().Start(), 3);
  EXPECT_TRUE(copy->GetIsCodeView());
  EXPECT_TRUE(copy->GetLocked());
  EXPECT_TRUE(copy->DisableUpdate());
  EXPECT_EQ(copy->Index(), -1);
  EXPECT_EQ(copy->GetParent(), nullptr);
  EXPECT_EQ(field->GetTopLevelParent(), &parent);
}

// Counts the collection's counter resets.
class TTestFieldCollection : public TdxFieldCollectionBase {
public:
  using TdxFieldCollectionBase::TdxFieldCollectionBase;
  void ClearCounters() override { ++Clears; }
  int Clears = 0;
};

TEST_F(FieldModel, EveryChangeButExtractDropsTheCounters) {
  struct Case {
    const char* Name;
    std::function<void(TTestFieldCollection&, TdxSimplePieceTable*)> Change;
    // Expected number of ClearCounters calls caused by Change alone.
    int Clears;
  };
  const Case cases[] = {
      {"Add", [](auto& C, auto* P) { C.Add(std::make_unique<TdxField>(P)); }, 1},
      {"Insert", [](auto& C, auto* P) { C.Insert(0, std::make_unique<TdxField>(P)); }, 1},
      {"SetItem", [](auto& C, auto* P) { C.SetItem(0, std::make_unique<TdxField>(P)); }, 1},
      {"RemoveAt", [](auto& C, auto*) { C.RemoveAt(0); }, 1},
      {"Remove", [](auto& C, auto*) { EXPECT_TRUE(C.Remove(C.First())); }, 1},
      {"Clear", [](auto& C, auto*) { C.Clear(); }, 1},
      {"ExtractAt", [](auto& C, auto*) { EXPECT_NE(C.ExtractAt(0), nullptr); }, 0},
      {"Extract", [](auto& C, auto*) { EXPECT_NE(C.Extract(C.GetLast()), nullptr); }, 0},
  };
  for (const Case& c : cases) {
    TTestFieldCollection fields(&Model.Main());
    fields.Add(std::make_unique<TdxField>(&Model.Main()));
    // Filling the collection has already called ClearCounters, so the count starts again here.
    fields.Clears = 0;
    c.Change(fields, &Model.Main());
    EXPECT_EQ(fields.Clears, c.Clears) << c.Name;
  }
}

TEST_F(FieldModel, CollectionFindsAndRejectsOutOfRangeIndexes) {
  TdxFieldCollectionBase fields(&Model.Main());
  EXPECT_EQ(fields.First(), nullptr);
  EXPECT_EQ(fields.GetLast(), nullptr);
  TdxField* inner = fields.Add(MakeField(1, 2, 3));
  TdxField* outer = fields.Add(MakeField(0, 4, 5));
  inner->SetParent(outer);
  TdxField stranger(&Model.Main());
  EXPECT_EQ(fields.IndexOf(outer), 1);
  EXPECT_EQ(fields.IndexOf(&stranger), -1);
  EXPECT_FALSE(fields.Remove(&stranger));
  // Field 0 has the field at index 1 as its parent: a nested field comes before the one that
  // encloses it.
  EXPECT_EQ(fields.LookupParentFieldIndex(0), 1);
  TdxFieldList copy;
  // Copying starts at slot 1 of the target list, so slot 0 is left null.
  fields.CopyTo(copy, 1);
  EXPECT_EQ(copy, (TdxFieldList{nullptr, inner, outer}));
  EXPECT_THROW(fields.GetItem(2), EPlatformArgument);
  // With two fields, index 2 would still be a valid insert position at the end, while 3 would
  // leave a gap.
  EXPECT_THROW(fields.Insert(3, MakeField(0, 1, 2)), EPlatformArgument);
}

// Fields at runs 1-3 (inside 0-6), 0-6 and 7-9.
TEST_F(FieldModel, CollectionFindsTheFieldsWhollyWithinRuns) {
  TdxFieldCollectionBase fields(&Model.Main());
  fields.Add(MakeField(1, 2, 3));
  fields.Add(MakeField(0, 4, 6));
  fields.Add(MakeField(7, 8, 9));
  // A field counts only if both its first and last run lie in the range. For 1..5 the field at
  // 0..6 sticks out on both sides and only field 0 remains; for 0..8 the field at 7..9 is cut off
  // at its end.
  const struct {
    int32_t First;
    int32_t Last;
    std::vector<int32_t> Indices;
  } cases[] = {
      {0, 9, {0, 1, 2}}, {1, 5, {0}}, {1, 3, {0}}, {2, 9, {2}}, {0, 8, {0, 1}}, {4, 5, {}}, {10, 12, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fields.GetIndicesWithinRuns(c.First, c.Last), c.Indices) << c.First << ".." << c.Last;
}

TEST_F(FieldModel, MarkRunsShowTheirCharacters) {
  struct Case {
    std::unique_ptr<TdxTextRun> Run;
    std::u16string Raw;
    std::u16string Plain;
  };
  TdxParagraphBase* paragraph = Model.Main().GetParagraphs()->First();
  Case cases[] = {
      {std::make_unique<TdxFieldCodeStartRun>(paragraph, 0), u"{", u"\x0013"},
      {std::make_unique<TdxFieldCodeEndRun>(paragraph, 0), u"}", u"\x0015"},
      {std::make_unique<TdxFieldResultEndRun>(paragraph, 0), u" ", u""},
  };
  const TdxChunkedStringBuilder& buffer = Model.Main().TextBuffer();
  for (Case& c : cases) {
    TdxTextRun& run = *c.Run;
    EXPECT_EQ(run.GetRawTextFast(buffer), c.Raw);
    EXPECT_EQ(run.GetPlainText(buffer), c.Plain);
    // A mark is one character long, so the range from 0 to 0 gives the same text as the whole run.
    EXPECT_EQ(run.GetPlainText(buffer, 0, 0), c.Plain);
    EXPECT_EQ(run.GetTextFast(buffer), u"");
    EXPECT_TRUE(run.IsFieldRun());
    // Not even an identical run may join, since a merged mark would no longer stand for one field
    // border.
    EXPECT_FALSE(run.CanJoinWith(&run));
    // The requested length is ignored, as a mark run has a fixed length of 1.
    run.SetLength(5);
    EXPECT_EQ(run.GetLength(), 1);
  }
}

}  // namespace
