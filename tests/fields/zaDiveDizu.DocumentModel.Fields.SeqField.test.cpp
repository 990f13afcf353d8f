/*
 * Checks SEQ, whose number depends on the SEQ fields of the same name that stand before it.
 * Numbers builds a row of fields from markup and Shown calculates them one by one, so an expected
 * list reads like the numbers in the document. The later tests insert, remove or restore a field
 * between two calls of Shown, where a number remembered from the first call would be wrong.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.SeqField.h"

#include "TestContentFields.h"
#include "model/TestSimpleDocumentModel.h"

#include <climits>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

class SeqField : public TContentFieldTest {
protected:
  // What each field of the markup shows, in collection order ("<none>": not calculated).
  std::vector<std::u16string> Numbers(const std::u16string& AMarkup) { return Shown(BuildFields(Story, AMarkup)); }
  // Hides the base class's function of the same name, which takes one result; hence the qualified
  // call inside.
  std::vector<std::u16string> Shown(const std::vector<TdxField*>& AFields) {
    std::vector<std::u16string> result;
    for (TdxField* field : AFields) {
      const auto calculated = Calculate(*field);
      result.push_back(calculated ? TContentFieldTest::Shown(*calculated) : u"<none>");
    }
    return result;
  }
};

TEST_F(SeqField, CountsResetsAndRepeats) {
  // Three plain fields count 1, 2, 3. Then \r 10 sets the counter to 10, the next field counts on
  // to 11, and \c repeats 11 without counting.
  EXPECT_EQ(Numbers(u"{ SEQ Figure|}{ SEQ Figure|}{ SEQ Figure|}{ SEQ Figure \\r 10|}{ SEQ Figure|}{ SEQ Figure \\c|}"),
            (std::vector<std::u16string>{u"1", u"2", u"3", u"10", u"11", u"11"}));
}

TEST_F(SeqField, SequencesCountApartAndNamesDifferByCase) {
  // Table and table are two sequences, so each starts at 1. The unknown type is not calculated and
  // does not disturb Figure, which goes on to 2.
  EXPECT_EQ(Numbers(u"{ SEQ Table|}{ SEQ Figure|}{ SEQ table|}{ SEQ Table|}{ NOSUCHTYPE|}{ SEQ Figure|}"),
            (std::vector<std::u16string>{u"1", u"1", u"1", u"2", u"<none>", u"2"}));
}

TEST_F(SeqField, HiddenResultStillCounts) {
  // The first field hides its 1, yet the second shows 2. In the third, a general format beside \h
  // brings the number back.
  EXPECT_EQ(Numbers(u"{ SEQ A \\h|}{ SEQ A|}{ SEQ A \\h \\* Arabic|}"),
            (std::vector<std::u16string>{u"", u"2", u"3"}));
}

TEST_F(SeqField, ResetThatIsNoIntegerIsIgnored) {
  // The reset to x is dropped, so the second field simply counts on from 1.
  EXPECT_EQ(Numbers(u"{ SEQ A|}{ SEQ A \\r x|}"), (std::vector<std::u16string>{u"1", u"2"}));
}

TEST_F(SeqField, WithoutANameTheNumberIsTheLowestInteger) {
  const auto result = Calculate(Field(u"{ SEQ|}"));
  EXPECT_EQ(result->Value()->RawValue().AsInt64(), INT32_MIN);
}

TEST_F(SeqField, ParsesItsSwitches) {
  const auto field = Parse<TdxSequenceField>(Field(u"{ SEQ Figure \\c \\h \\r 4 \\s 1|}"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Id(), u"Figure");
  // \c turns counting off, while the \r 4 beside it is still read.
  EXPECT_FALSE(field->IncrementCounter());
  EXPECT_TRUE(field->HideResult());
  EXPECT_EQ(field->NewCounterValue(), 4);
  EXPECT_EQ(Parse<TdxSequenceField>(Field(u"{ SEQ Figure|}"))->NewCounterValue(), TdxSequenceField::NoValue);
}

TEST_F(SeqField, AFieldInsertedBeforeOthersRenumbersThem) {
  const std::vector<TdxField*> fields = BuildFields(Story, u"{ SEQ A|}{ SEQ A|}");
  EXPECT_EQ(Shown(fields), (std::vector<std::u16string>{u"1", u"2"}));
  Story.InsertText(0, u" SEQ A ");
  // The inserted text is seven characters long and becomes the code of the new field. That field
  // counts as 1, which moves the two old ones to 2 and 3.
  Story.CreateField(0, 7);
  EXPECT_EQ(Shown(fields), (std::vector<std::u16string>{u"2", u"3"}));
}

TEST_F(SeqField, AFieldRemovedFromTheStoryIsCountedNoMore) {
  const std::vector<TdxField*> fields = BuildFields(Story, u"{ SEQ A|}{ SEQ A|}");
  EXPECT_EQ(Shown(fields), (std::vector<std::u16string>{u"1", u"2"}));
  Story.RemoveField(*fields[0]);
  // fields[0] is out of the story now and is left out of this call. Its pointer is used again
  // after Undo, so the test relies on the history bringing back the same field object.
  EXPECT_EQ(Shown({fields[1]}), (std::vector<std::u16string>{u"1"}));
  Model.History()->Undo();
  EXPECT_EQ(Shown(fields), (std::vector<std::u16string>{u"1", u"2"}));
}

TEST_F(SeqField, ASimpleStoryCountsWithoutACache) {
  TTestSimpleDocumentModel simple;
  std::vector<std::u16string> shown;
  for (TdxField* field : BuildFields(simple.Main(), u"{ SEQ A|}{ SEQ A|}"))
    shown.push_back(
        Service.CalculateField(simple.Main(), *field, TdxUpdateFieldOperationType::Normal, TdxMailMergeDataMode::None)
            ->Value()
            ->RawValue()
            .AsString());
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"1", u"2"}));
}

}  // namespace
