/*
 * Calculates MERGEFIELD fields written as markup in a test story and compares the text they show.
 * Unless a test calls Bind, the model's own data service answers and the fields show a
 * placeholder. Bind swaps in a record with three values and has to come before the calculation.
 * The last test parses the code without calculating it and reads the switches.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.MergeField.h"

#include "TestContentFields.h"
#include "foundation/zaDiveDizu.ServiceUtils.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

using namespace velmo::test;

namespace {

// One record of bound data.
class TRecord : public IdxFieldDataService {
public:
  bool GetBoundMode() const override { return true; }
  TdxVariant GetFieldValue(const TdxString& AFieldName, bool, TdxMailMergeDataMode, TdxField&,
                           TdxSimplePieceTable&) override {
    // A name that is not in the record gives an empty variant, which differs from Blank, whose
    // value is a string of length zero.
    const auto found = FValues.find(AFieldName);
    return found == FValues.end() ? TdxVariant() : found->second;
  }

private:
  std::map<TdxString, TdxVariant> FValues{{u"Name", TdxVariant(u"Alice")}, {u"Blank", TdxVariant(u"")},
                                          {u"Age", TdxVariant(int32_t{42})}};
};

class MergeField : public TContentFieldTest {
protected:
  // In place of the model's own mail-merge data service, which has no data source.
  void Bind() { TdxServiceUtils::ReplaceService<IdxFieldDataService>(Model, std::make_shared<TRecord>()); }
};

TEST_F(MergeField, WithoutBoundDataShowsItsTypeName) {
  EXPECT_EQ(CalculateText(u"{ MERGEFIELD Name|}"), u"<<MERGEFIELD>>");
  EXPECT_EQ(CalculateText(u"{ MERGEFIELD Other \\b x|}"), u"<<MERGEFIELD>>");
}

TEST_F(MergeField, TextsBeforeAndAfterOnlyAroundAValue) {
  Bind();
  // Blank has a value that is empty and Missing has no value; both drop the \b and \f texts, so no
  // lone "Dear " is left over.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{ MERGEFIELD Name|}", u"Alice"},
      {u"{ MERGEFIELD Name \\b \"Dear \" \\f \",\"|}", u"Dear Alice,"},
      {u"{ MERGEFIELD Name \\f !|}", u"Alice!"},
      {u"{ MERGEFIELD Blank \\b \"Dear \" \\f \",\"|}", u""},
      {u"{ MERGEFIELD Missing \\b \"Dear \"|}", u""},
      {u"{ MERGEFIELD Age \\b \"aged \"|}", u"aged 42"},
  };
  for (const auto& [markup, shown] : cases)
    EXPECT_EQ(CalculateText(markup), shown) << std::string(markup.begin(), markup.end());
}

TEST_F(MergeField, ANumberIsFormattedByItsPicture) {
  Bind();
  // The picture of three zeros pads 42 to three digits.
  EXPECT_EQ(CalculateText(u"{ MERGEFIELD Age \\# \"000\"|}"), u"042");
}

TEST_F(MergeField, ParsesItsSwitchesAndIsAMergeType) {
  // Both switches stand without an argument and just turn a flag on, so Name remains the data
  // field's name.
  const auto field = Parse<TdxMergefieldField>(Field(u"{ MERGEFIELD Name \\m \\v|}"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetDataFieldName(), u"Name");
  EXPECT_TRUE(field->MappedField());
  EXPECT_TRUE(field->EnableConversionForVerticalFormatting());
  EXPECT_EQ(field->MailMergeType(), TdxFieldMailMergeTypes{TdxFieldMailMergeType::MailMerge});
}

}  // namespace
