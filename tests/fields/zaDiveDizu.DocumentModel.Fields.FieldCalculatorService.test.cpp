/*
 * Checks how a field code is split into switches and arguments, and what the calculation service
 * hands back for fields of different types and states. Test field types go into a static registry
 * before the tests of a suite run. A markup string is then built into a field of the document,
 * parsed or calculated by the service, and the outcome is read from the parsed field, the result
 * object or static counters. Those counters are shared by the test types, so they show whether a
 * type was called at all. The closing tests use a full document model, whose options and
 * properties decide whether an update takes place.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include "TestFieldStory.h"
#include "model/TestSimpleDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// A field type of the tests: "\d" and "\r" take an argument, "\r" may go without,
// "\f" takes a nested field; its value is its first argument.
class TTestField : public TdxCalculatedFieldBase {
public:
  // Derived test types inherit these two counters rather than getting their own, so calculating a
  // TESTSHAPE field raises the same number. A zero after a calculation shows that the service
  // answered without asking the type.
  static inline int Calculations = 0;
  static inline int Preparations = 0;

  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TTestField>(); }
  TdxString GetFieldTypeName() const override { return u"TESTFIELD"; }
  // Keys are the bare letters, while the two queries below compare the switch with its backslash.
  // A switch missing here, such as "\x" in the tests, takes no argument, so the word after it
  // counts as an argument of the field. The table is a local static because it is returned by
  // reference and must outlive the call.
  const TdxSwitchTable& GetSwitchesWithArguments() const override {
    static const TdxSwitchTable table = MakeSwitchTable({u"d", u"r", u"f"});
    return table;
  }
  bool CanUseSwitchWithoutArgument(const TdxString& AFieldSwitch) const override { return AFieldSwitch == u"\\r"; }
  bool IsSwitchArgumentField(const TdxString& AFieldSwitch) const override { return AFieldSwitch == u"\\f"; }
  // Load is not in this set, and the test of a refused update kind depends on that. The same set
  // comes back as the update type of a calculated result.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const override {
    return {TdxUpdateFieldOperationType::Normal, TdxUpdateFieldOperationType::Copy};
  }

protected:
  // Argument 0 becomes the value, so a test can tell from the text which field was calculated.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode, TdxField&) override {
    ++Calculations;
    return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(Switches().GetArgumentAsString(0)));
  }
};

// Named as the shape type: recalculated also when locked.
class TTestShapeField : public TTestField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TTestShapeField>(); }
  // Apart from its creator, this name is the sole difference from TTestField, so it is what
  // exempts the type from the lock. Field codes use another word, TESTSHAPE, under which the type
  // is registered.
  TdxString GetFieldTypeName() const override { return u"SHAPE"; }
};

// Prepared before the result pass.
class TTestPreparedField : public TTestField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TTestPreparedField>(); }
  // PrepareField marks a field as prepared when its type answers true here; the plain TESTFIELD,
  // which does not override this, stays unprepared.
  bool GetCanPrepare() const override { return true; }
  void BeforeCalculateFields(TdxSimplePieceTable&, TdxField&) override { ++Preparations; }
};

// Each test gets a new model and service, but the type registry and the counters are static and
// outlive the fixture. That is why SetUp clears the counters and why a test must not count on a
// name being free.
class FieldCalculator : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    TdxFieldCalculatorService::RegisterFieldType(u"TESTFIELD", &TTestField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"TESTSHAPE", &TTestShapeField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"TESTPREPARED", &TTestPreparedField::CreateField);
  }
  void SetUp() override { TTestField::Calculations = TTestField::Preparations = 0; }

  // In the markup "{" is the code start mark, "|" the code end and "}" the end of the field; what
  // stands between the last two is the old result.
  TdxField& Field(const std::u16string& AMarkup) { return BuildField(Model.Main(), AMarkup); }
  // The instructions of a TESTFIELD code.
  const TdxInstructionCollection& Instructions(const std::u16string& ACode) {
    // Parsed keeps the field alive because the returned collection is a reference into it. A
    // further call replaces Parsed, so the reference from an earlier call must not be used after
    // that.
    Parsed = Service.ParseField(Model.Main(), Field(u"{ TESTFIELD " + ACode + u"|}"));
    EXPECT_NE(Parsed, nullptr);
    return Parsed->Switches();
  }
  std::unique_ptr<TdxCalculateFieldResult> Calculate(
      TdxField& AField, TdxUpdateFieldOperationType AUpdateType = TdxUpdateFieldOperationType::Normal) {
    return Service.CalculateField(Model.Main(), AField, AUpdateType, TdxMailMergeDataMode::None);
  }
  // Copies the arguments in index order, so a single comparison checks their number, order and
  // text.
  static std::vector<TdxString> Arguments(const TdxInstructionCollection& AInstructions) {
    std::vector<TdxString> result;
    for (int32_t i = 0; i < AInstructions.ArgumentCount(); ++i) result.push_back(AInstructions.GetArgumentAsString(i));
    return result;
  }

  TTestSimpleDocumentModel Model;
  TdxFieldCalculatorService Service;
  TdxCalculatedFieldPtr Parsed;
};

// GetString answers with the last occurrence, "two words", while GetStringArray lists both in code
// order. Neither text is left over as an argument of the field.
TEST_F(FieldCalculator, SwitchGivenTwiceKeepsBothOccurrences) {
  const auto& instructions = Instructions(u"\\d one \\d \"two words\"");
  EXPECT_TRUE(instructions.GetBool(u"d"));
  EXPECT_EQ(instructions.GetString(u"d"), u"two words");
  EXPECT_EQ(instructions.GetStringArray(u"d"), (std::vector<TdxString>{u"one", u"two words"}));
  EXPECT_TRUE(Arguments(instructions).empty());
}

// "\d" needs an argument but finds "\x" next, so it is dropped as if it had not been written. "\x"
// is not in the switch table, so it takes nothing and "a" stays an argument of the field.
TEST_F(FieldCalculator, SwitchNeedingAnArgumentBeforeAnotherSwitchIsDropped) {
  const auto& instructions = Instructions(u"\\d \\x a");
  EXPECT_FALSE(instructions.GetBool(u"d"));
  EXPECT_TRUE(instructions.GetBool(u"x"));
  EXPECT_EQ(Arguments(instructions), (std::vector<TdxString>{u"a"}));
}

// The switch counts as present but has no text. The nullable getters tell this apart from a value,
// whereas GetInt turns it into 0.
TEST_F(FieldCalculator, SwitchAllowedWithoutArgumentStays) {
  const auto& instructions = Instructions(u"\\r \\x");
  EXPECT_TRUE(instructions.GetBool(u"r"));
  EXPECT_EQ(instructions.GetString(u"r"), std::nullopt);
  EXPECT_EQ(instructions.GetNullableInt(u"r"), std::nullopt);
  EXPECT_EQ(instructions.GetInt(u"r"), 0);
}

// The single-value getter looks at the last occurrence and does not fall back to the earlier "5".
// The array skips the occurrence without an argument, so it has one entry, not two.
TEST_F(FieldCalculator, LastOccurrenceWithoutArgumentAnswersNull) {
  const auto& instructions = Instructions(u"\\r 5 \\r");
  EXPECT_EQ(instructions.GetString(u"r"), std::nullopt);
  EXPECT_EQ(instructions.GetStringArray(u"r"), (std::vector<TdxString>{u"5"}));
}

// "b" follows "\x", which takes no argument, so it is argument 1; "c" belongs to "\d" and is not
// counted. Three arguments remain, and index 3 lies past the end: it gives an empty text, a null
// token or the null interval instead of raising.
TEST_F(FieldCalculator, ArgumentsAfterSwitchesAreCollectedInCodeOrder) {
  const auto& instructions = Instructions(u"a \\x b \\d c \"d e\"");
  EXPECT_EQ(Arguments(instructions), (std::vector<TdxString>{u"a", u"b", u"d e"}));
  EXPECT_EQ(instructions.GetString(u"d"), u"c");
  EXPECT_EQ(instructions.GetArgumentAsString(3), u"");
  EXPECT_EQ(instructions.GetArgument(3), nullptr);
  EXPECT_EQ(instructions.GetArgumentAsDocumentInterval(3), TdxDocumentLogInterval::Null());
}

// None of these switches is in the type's own table, yet each takes the word after it. "\*" may be
// repeated and its words are gathered in order; of the two given here, MERGEFORMAT alone shows up
// in the format flags.
TEST_F(FieldCalculator, FormattingSwitchesAlwaysTakeTheirArgument) {
  Instructions(u"\\* Upper \\# 0.00 \\@ \"d.M.\" \\* MERGEFORMAT");
  EXPECT_EQ(Parsed->GeneralFormatting(), (std::vector<TdxString>{u"Upper", u"MERGEFORMAT"}));
  EXPECT_EQ(Parsed->NumericFormatting(), u"0.00");
  EXPECT_EQ(Parsed->DateAndTimeFormatting(), u"d.M.");
  EXPECT_EQ(Parsed->CommonStringFormat(), std::nullopt);
  EXPECT_EQ(Parsed->GetCharacterFormatFlag(), TdxFieldResultOptions{TdxFieldResultOption::MergeFormat});
}

// Parsing accepts each of these texts; the conversion happens in GetInt and raises there.
// 99999999999 is made of digits only but exceeds 2147483647, the largest 32-bit value.
TEST_F(FieldCalculator, IntegersAreDecimalAndAnythingElseRaises) {
  const std::pair<std::u16string, std::optional<int32_t>> cases[] = {
      {u"12", 12}, {u"-7", -7}, {u"+3", 3}, {u"x", std::nullopt}, {u"1.5", std::nullopt}, {u"99999999999", std::nullopt}};
  for (const auto& [text, value] : cases) {
    const auto& instructions = Instructions(u"\\r " + text);
    if (value) EXPECT_EQ(instructions.GetInt(u"r"), *value);
    else EXPECT_THROW(instructions.GetInt(u"r"), EPlatformConversion);
  }
}

TEST_F(FieldCalculator, IntervalsOfSwitchesAndTheirArguments) {
  // "{ TESTFIELD \d "ab" \x|}": "\d" at 12, its quoted argument at 16..17, "\x" at 20, the code end at 22.
  const auto& instructions = Instructions(u"\\d \"ab\" \\x");
  // A switch runs up to the start of its argument's text, so the interval takes in the blank and
  // the opening quote: 16 - 12 = 4. Without an argument it covers just the switch, as "\x" does
  // with length 2.
  EXPECT_EQ(instructions.GetSwitchDocumentInterval(u"d"), (TdxDocumentLogInterval{12, 4}));
  EXPECT_EQ(instructions.GetSwitchArgumentDocumentInterval(u"d"), (TdxDocumentLogInterval{16, 2}));
  // The extra flag widens the interval by the quotes on both sides, from 16..17 to 15..18.
  EXPECT_EQ(instructions.GetSwitchArgumentDocumentInterval(u"d", true), (TdxDocumentLogInterval{15, 4}));
  EXPECT_EQ(instructions.GetSwitchDocumentInterval(u"x"), (TdxDocumentLogInterval{20, 2}));
  // A switch that is absent, or present without an argument, gives position 0 and length 0.
  EXPECT_EQ(instructions.GetSwitchDocumentInterval(u"q"), (TdxDocumentLogInterval{0, 0}));
  EXPECT_EQ(instructions.GetSwitchArgumentDocumentInterval(u"x"), (TdxDocumentLogInterval{0, 0}));
}

TEST_F(FieldCalculator, FieldArgumentIsTheNestedFieldsCodeOnly) {
  // The nested code start mark stands at 15, its code " PAGE " at 16..21.
  const auto& instructions = Instructions(u"\\f { PAGE |3} a");
  EXPECT_EQ(instructions.GetSwitchArgumentDocumentInterval(u"f"), (TdxDocumentLogInterval{16, 6}));
  EXPECT_EQ(instructions.GetSwitchArgumentDocumentInterval(u"f", true), (TdxDocumentLogInterval{15, 9}));
  EXPECT_EQ(Arguments(instructions), (std::vector<TdxString>{u"a"}));

  // "\f" wants a nested field. Given a plain word, the switch is dropped together with that word,
  // so "text" does not turn up among the arguments.
  const auto& plain = Instructions(u"\\f text b");
  EXPECT_FALSE(plain.GetBool(u"f"));
  EXPECT_EQ(Arguments(plain), (std::vector<TdxString>{u"b"}));
}

TEST_F(FieldCalculator, TypeNamesAreRegisteredOnceAndLookedUpExactly) {
  // The second registration names a creator whose fields answer "SHAPE", so the next check can
  // tell which one was kept: the first.
  TdxFieldCalculatorService::RegisterFieldType(u"TESTFIELD", &TTestShapeField::CreateField);
  EXPECT_EQ(TdxFieldCalculatorService::CreateField(u"TESTFIELD")->GetFieldTypeName(), u"TESTFIELD");
  EXPECT_EQ(TdxFieldCalculatorService::CreateField(u"testfield"), nullptr);
  EXPECT_EQ(TdxFieldCalculatorService::CreateField(u"NOSUCHTYPE"), nullptr);
  // The code's type word is upper-cased by the scanner.
  EXPECT_NE(Service.ParseField(Model.Main(), Field(u"{ testField a|}")), nullptr);
}

// Formulas and EQ codes have no calculated field, yet they give a result object holding a null
// value. An unregistered type differs from them: there the result itself is null.
TEST_F(FieldCalculator, CodesThatAreNotCalculated) {
  for (const std::u16string markup : {u"{=1+2|}", u"{ EQ \\f(1;2)|}"}) {
    TdxField& field = Field(markup);
    EXPECT_EQ(Service.ParseField(Model.Main(), field), nullptr);
    const auto result = Calculate(field);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Value()->IsNull());
    EXPECT_EQ(result->UpdateType(), TdxUpdateFieldOperationTypes{TdxUpdateFieldOperationType::Normal});
  }
}

TEST_F(FieldCalculator, UnregisteredTypeGivesNoResult) {
  TdxField& field = Field(u"{ NOSUCHTYPE a|}");
  EXPECT_EQ(Service.ParseField(Model.Main(), field), nullptr);
  EXPECT_EQ(Calculate(field), nullptr);
  // The first token can still be read when no type matches it, so a caller can learn the unknown
  // word.
  EXPECT_EQ(Service.GetFirstToken(Model.Main(), field)->GetTokenValue(), u"NOSUCHTYPE");
}

TEST_F(FieldCalculator, CalculatesARegisteredType) {
  // The formatting switch takes MERGEFORMAT with it, which leaves "value" as argument 0 and
  // therefore as the calculated text.
  const auto result = Calculate(Field(u"{ TESTFIELD value \\* MERGEFORMAT|old}"));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Value()->Text(), u"value");
  EXPECT_TRUE(result->MergeFormat());
  EXPECT_TRUE(result->ApplyFieldCodeFormatting());
  EXPECT_EQ(result->UpdateType(), (TdxUpdateFieldOperationTypes{TdxUpdateFieldOperationType::Normal,
                                                                 TdxUpdateFieldOperationType::Copy}));
}

// The service compares the update kind with the type's allowed set before calculating, so the
// counter stays at 0.
TEST_F(FieldCalculator, UpdateKindTheTypeDoesNotAllowGivesNoResult) {
  EXPECT_EQ(Calculate(Field(u"{ TESTFIELD a|}"), TdxUpdateFieldOperationType::Load), nullptr);
  EXPECT_EQ(TTestField::Calculations, 0);
}

TEST_F(FieldCalculator, LockedFieldKeepsItsResultUnlessItIsAShape) {
  TdxField& locked = Field(u"{ TESTFIELD a|old}");
  locked.SetLocked(true);
  // A locked field does give a result object, but one that asks to keep the old text and carries
  // an empty value; the type is not called.
  const auto kept = Calculate(locked);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->KeepOldResult());
  EXPECT_TRUE(kept->Value()->RawValue().IsEmpty());
  EXPECT_EQ(TTestField::Calculations, 0);

  TdxField& shape = Field(u"{ TESTSHAPE b|old}");
  shape.SetLocked(true);
  const auto recalculated = Calculate(shape);
  ASSERT_NE(recalculated, nullptr);
  EXPECT_EQ(recalculated->Value()->Text(), u"b");
  // The count is 1 for both fields together, since the locked TESTFIELD added nothing.
  EXPECT_EQ(TTestField::Calculations, 1);
}

// PrepareField calls BeforeCalculateFields once and the service remembers the field.
// CalculateField then uses up that entry, so the field has to be prepared again before it counts
// as prepared once more.
TEST_F(FieldCalculator, PreparedFieldIsTakenOverByTheCalculation) {
  TdxField& field = Field(u"{ TESTPREPARED a|}");
  Service.PrepareField(Model.Main(), field, TdxUpdateFieldOperationType::Normal);
  EXPECT_EQ(TTestField::Preparations, 1);
  EXPECT_TRUE(Service.IsPrepared(field));
  Calculate(field);
  EXPECT_FALSE(Service.IsPrepared(field));
  EXPECT_EQ(TTestField::Calculations, 1);

  TdxField& plain = Field(u"{ TESTFIELD a|}");
  Service.PrepareField(Model.Main(), plain, TdxUpdateFieldOperationType::Normal);
  EXPECT_FALSE(Service.IsPrepared(plain));
}

// The full document model: its field options and its service registration.
class FieldCalculatorInDocument : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The first suite registers the same name. Whichever suite runs first wins, and both pass the
    // same creator, so each suite can also be run alone.
    TdxFieldCalculatorService::RegisterFieldType(u"TESTFIELD", &TTestField::CreateField);
    TdxFieldCalculatorService::InitializeClass();
  }
  TdxPieceTable& Story() { return *Model->GetPieceTable(); }

  std::unique_ptr<TdxDocumentModel> Model = std::make_unique<TdxDocumentModel>();
};

TEST_F(FieldCalculatorInDocument, DocumentModelReachesTheEngineThroughItsService) {
  ASSERT_NE(Model->GetService<IdxFieldCalculatorService>(), nullptr);
  const auto result = CalculateFieldResult(Story(), BuildField(Story(), u"{ TESTFIELD x|}"), TdxMailMergeDataMode::None,
                                           TdxUpdateFieldOperationType::Normal);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Value()->Text(), u"x");
}

// TESTFIELD allows Copy, so the first call gives a result. The same call on the same field then
// gives null after one option has changed, which pins the refusal to that option.
TEST_F(FieldCalculatorInDocument, PastingUpdatesNothingWhileUpdateFieldsOnPasteIsOff) {
  TdxField& field = BuildField(Story(), u"{ TESTFIELD x|}");
  const auto calculate = [&] {
    return CalculateFieldResult(Story(), field, TdxMailMergeDataMode::None, TdxUpdateFieldOperationType::Copy);
  };
  EXPECT_NE(calculate(), nullptr);
  Model->FieldOptions().SetUpdateFieldsOnPaste(false);
  EXPECT_EQ(calculate(), nullptr);
}

// Always and Never override both options. Under Auto a normal update is allowed even with both
// options off, a copy follows the field option alone, and building a model for export needs both:
// the printing option or the field option by itself gives false.
TEST(FieldCalculatorDocVariables, UpdateRuleFollowsTheDocumentPropertyAndTheOptions) {
  using enum TdxUpdateFieldOperationType;
  using enum TdxUpdateDocVariablesBeforePrint;
  struct TCase {
    TdxUpdateDocVariablesBeforePrint Property;
    bool PrintingOption, FieldOption;
    TdxUpdateFieldOperationType UpdateType;
    bool Allowed;
  };
  const TCase cases[] = {
      {Always, false, false, CreateModelForExport, true}, {Never, true, true, Normal, false},
      {Auto, false, false, Normal, true},                 {Auto, false, true, CreateModelForExport, false},
      {Auto, true, false, CreateModelForExport, false},   {Auto, true, true, CreateModelForExport, true},
      {Auto, true, false, Copy, false},                   {Auto, false, true, Copy, true},
  };
  for (const TCase& c : cases) {
    // A new model for each case keeps the settings of one row from leaking into the next.
    TdxDocumentModel model;
    model.DocumentProperties().SetUpdateDocVariablesBeforePrint(c.Property);
    model.PrintingOptions().SetUpdateDocVariablesBeforePrint(c.PrintingOption);
    model.FieldOptions().SetUpdateDocVariablesBeforePrint(c.FieldOption);
    EXPECT_EQ(TdxFieldCalculatorService::GetActualUpdateDocVariablesBeforePrint(model, c.UpdateType), c.Allowed)
        << static_cast<int>(c.Property) << c.PrintingOption << c.FieldOption << static_cast<int>(c.UpdateType);
  }
}

}  // namespace
