/*
 * Pins down the wording and the class of the errors the engine raises, and the table of
 * replaceable texts behind that wording. Most cases pass a raising call to MessageOf and compare
 * the text it returns. The text repository is one shared instance, so the case that replaces a
 * text also resets it, and the cases that expect the default wording depend on that.
 */
#include "foundation/zaDiveDizu.Strs.h"
#include "support/TestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <gtest/gtest.h>

#include <functional>

using velmo::test::MessageOf;

namespace {

// Gives the overload for objects a non-null value with a fixed text form.
class TNamed : public IdxTextForm {
public:
  std::u16string ToString() const override { return u"TNamed"; }
};

TEST(EngineExceptions, ArgumentErrorsNameTheValueFirstAndTheArgumentSecond) {
  // Lives outside the table because one lambda captures it by reference and runs only in the loop
  // at the end.
  TNamed named;
  // The raising call takes the argument name first and the value second, while the message shows
  // them the other way round: (u"index", 5) reads "'5' ... 'index'". A null object prints as nil,
  // and the cast gives the null a type so that the overload for objects is chosen.
  struct TCase {
    std::function<void()> Raise;
    const char16_t* Expected;
  } cases[] = {
      {[] { TzaDiveDizuExceptions::ThrowArgumentException(u"index", 5); }, u"'5' is not a valid value for 'index'"},
      {[] { TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", -3); },
       u"'-3' is not a valid value for 'logPosition'"},
      {[] { TzaDiveDizuExceptions::ThrowArgumentException(u"name", u"x"); }, u"'x' is not a valid value for 'name'"},
      {[] { TzaDiveDizuExceptions::ThrowArgumentException(u"item", static_cast<const IdxTextForm*>(nullptr)); },
       u"'nil' is not a valid value for 'item'"},
      {[&] { TzaDiveDizuExceptions::ThrowArgumentException(u"item", &named); },
       u"'TNamed' is not a valid value for 'item'"},
      {[] { TzaDiveDizuExceptions::ThrowArgumentException(u"size", TdxSize{3, 4}); },
       u"'(cx: 3, cy: 4)' is not a valid value for 'size'"},
      {[] { TzaDiveDizuExceptions::ThrowInternalException(); }, u"An internal error occurred"},
      {[] { TzaDiveDizuExceptions::ThrowUnsupportedFormatException(); }, u"File format is not supported"},
  };
  for (const TCase& c : cases) EXPECT_EQ(MessageOf(c.Raise), c.Expected);
}

TEST(EngineExceptions, ArgumentErrorIsTheBaseEngineExceptionNotTheReaderOne) {
  try {
    // Handlers are tried in order, so the readers' class has to be caught first: if it derives
    // from the base class, a base handler placed above it would hide it.
    TzaDiveDizuExceptions::ThrowArgumentException(u"index", 5);
  } catch (const EzaDiveDizuArgumentException&) {
    FAIL() << "readers' exception class raised";
  } catch (const EzaDiveDizuException&) {
    SUCCEED();
  }
}

TEST(EngineExceptions, InvalidOperationAndNotImplementedCarryTheirTexts) {
  EXPECT_THROW(TzaDiveDizuExceptions::ThrowInvalidOperationException(u"writer is closed"), EPlatformInvalidOperation);
  // The method name is optional, and leaving it out selects a different sentence rather than an
  // empty name.
  EXPECT_EQ(MessageOf([] { NotImplemented(u"Foo"); }), u"Method Foo is not implemented");
  EXPECT_EQ(MessageOf([] { NotImplemented(); }), u"Not implemented");
  EXPECT_THROW(NotImplemented(u"Foo"), EPlatformNotImplemented);
  // The exception classes carry default texts of their own, with an exclamation mark, separate
  // from the texts used by the raising functions.
  EXPECT_EQ(TdxNotImplementedException().Message(), u"Not implemented!");
  EXPECT_EQ(TdxInternalException().Message(), u"Internal error!");
}

TEST(EngineTexts, ReplacedTextChangesTheNextMessage) {
  auto& repository = TdxResourceStringsRepository::Instance();
  // The replacement keeps both placeholders, which are filled with the value first and the
  // argument name second.
  ASSERT_TRUE(repository.SetText(EngineTextsProductKey, "szaDiveDizuExceptionIsNotValid", u"'%s' neplatí pro '%s'"));
  EXPECT_EQ(MessageOf([] { TzaDiveDizuExceptions::ThrowArgumentException(u"index", 5); }), u"'5' neplatí pro 'index'");
  // Drops the replacement for the whole key. Without this, later cases in the same process would
  // still get the replaced wording.
  repository.ResetTexts(EngineTextsProductKey);
  EXPECT_EQ(MessageOf([] { TzaDiveDizuExceptions::ThrowArgumentException(u"index", 5); }),
            u"'5' is not a valid value for 'index'");
}

TEST(EngineTexts, BothTablesAreRegisteredUnderTheEngineKey) {
  const auto texts = TdxResourceStringsRepository::Instance().Texts(EngineTextsProductKey);
  // The two tables hold 64 and 39 texts, so adding or removing one in either means changing this
  // sum.
  EXPECT_EQ(texts.size(), 64u + 39u);
  EXPECT_EQ(texts.at("szaDiveDizuUnitsInches"), u"\"");
  EXPECT_EQ(texts.at("szaDiveDizuExceptionSearchItemNotFound"), u"The search item was not found.");
  // Looks a text up by its identifier instead of its name; the leading space is part of the text.
  EXPECT_EQ(GetResString(szaDiveDizuUnitsCentimeters), u" cm");
}

}  // namespace
