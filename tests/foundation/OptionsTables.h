#pragma once

#include "foundation/zaDiveDizu.Options.Core.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

inline void PrintTo(const TzaDiveDizuOptionsActions& AActions, std::ostream* AStream) {
  *AStream << "{";
  for (size_t index = 0; index < zaDiveDizuOptionsActionCount; ++index)
    if (AActions.Contains(static_cast<TzaDiveDizuOptionsAction>(index))) *AStream << " " << index;
  *AStream << " }";
}

namespace velmo::test {

using TDeliveries = std::vector<TzaDiveDizuOptionsActions>;

// Every notification an options object delivers, in order.
class TOptionsChanges {
public:
  explicit TOptionsChanges(TzaDiveDizuNotificationOptions& AOptions) : FOptions(AOptions) {
    FToken = AOptions.Changed().Add(
        [this](TzaDiveDizuNotificationOptions* ASender, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
          EXPECT_EQ(ASender, &FOptions);
          FDelivered.push_back(AArgs.Actions());
        });
  }
  ~TOptionsChanges() { FOptions.Changed().Remove(FToken); }
  TOptionsChanges(const TOptionsChanges&) = delete;
  TOptionsChanges& operator=(const TOptionsChanges&) = delete;

  // The notifications since the last call.
  TDeliveries Take() { return std::exchange(FDelivered, {}); }

private:
  TzaDiveDizuNotificationOptions& FOptions;
  TzaDiveDizuNotificationOptionsChangedEvent::TToken FToken;
  TDeliveries FDelivered;
};

template <class T, class... TArgs>
std::unique_ptr<T> Make(TArgs&&... AArgs) {
  return TzaDiveDizuNotificationOptions::Create<T>(std::forward<TArgs>(AArgs)...);
}

// A valid value that differs from AValue.
inline bool OtherValue(bool AValue) { return !AValue; }
inline float OtherValue(float AValue) { return AValue > 1 ? AValue - 1 : AValue + 1; }
inline TdxString OtherValue(const TdxString& AValue) { return AValue + u"x"; }
template <class T>
T OtherValue(T AValue) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(AValue) ^ 1);
  else
    return static_cast<T>(AValue + 1);
}

template <class TRow>
using TRowValue = typename std::remove_cvref_t<TRow>::TValueType;

// The identifier number of a plain field, whose changes report nothing.
inline constexpr int NoIdentifier = -1;

// What a test expects of one property, written out as literals: the value that
// creation and reset give, the number of the identifier a change reports and how
// reset and assignment write it.
template <class TValue>
struct TExpectedProperty {
  std::string_view Name;
  TValue Default;
  int Identifier;
  TzaDiveDizuOptionWrite Reset;
  TzaDiveDizuOptionWrite Copy;
};

template <class TValue>
constexpr TExpectedProperty<TValue> Expected(std::string_view AName, TValue ADefault, int AIdentifier,
                                             TzaDiveDizuOptionWrite AReset = TzaDiveDizuOptionWrite::Setter,
                                             TzaDiveDizuOptionWrite ACopy = TzaDiveDizuOptionWrite::Setter) {
  return {AName, ADefault, AIdentifier, AReset, ACopy};
}

// The expected default in the property's own type; a default of another enumeration does not compile.
template <class TRow, class TValue>
TRowValue<TRow> ExpectedDefault(const TExpectedProperty<TValue>& AExpected) {
  static_assert(std::is_convertible_v<TValue, TRowValue<TRow>>, "the expected default has the wrong type");
  return AExpected.Default;
}

// Calls AVisit(row, expected row) for the rows of a class's table and the rows a test
// expects of it, pair by pair; both name the same properties in the same order.
template <class TTable, class TExpectedTable, class TVisit>
void ForEachExpectedRow(const TTable& ATable, const TExpectedTable& AExpected, TVisit&& AVisit) {
  constexpr size_t count = std::tuple_size_v<TTable>;
  static_assert(count == std::tuple_size_v<TExpectedTable>, "the test expects another number of properties");
  [&]<size_t... I>(std::index_sequence<I...>) {
    (AVisit(std::get<I>(ATable), std::get<I>(AExpected)), ...);
  }(std::make_index_sequence<count>{});
}

template <class TObject, class TTable, class TExpectedTable>
void ExpectDefaultsExcept(TObject& AObject, const TTable& ATable, const TExpectedTable& AExpected,
                          std::string_view AExcept) {
  ForEachExpectedRow(ATable, AExpected, [&](const auto& ARow, const auto& AWanted) {
    if (AWanted.Name == AExcept) return;
    EXPECT_EQ((AObject.*ARow.Get)(), ExpectedDefault<decltype(ARow)>(AWanted)) << AWanted.Name;
  });
}

// One property on objects made by Create<TObject>: it starts at its expected
// default; it reports its expected identifier (nothing for a plain field) only
// when it changes and leaves the rest of the table alone; reset and assignment
// write it as expected. The class's table supplies only the accessors.
template <class TObject, class TTable, class TExpectedTable, class TRow, class TValue>
void ExpectPropertyRow(const TTable& ATable, const TExpectedTable& AExpected, const TRow& ARow,
                       const TExpectedProperty<TValue>& AWanted) {
  SCOPED_TRACE(AWanted.Name);
  using W = TzaDiveDizuOptionWrite;
  EXPECT_EQ(std::string_view(ARow.Name), AWanted.Name);
  const TRowValue<TRow> initial = ExpectedDefault<TRow>(AWanted);
  const TRowValue<TRow> other = OtherValue(initial);
  const TDeliveries reported = AWanted.Identifier == NoIdentifier
                                   ? TDeliveries{}
                                   : TDeliveries{{static_cast<TzaDiveDizuOptionsAction>(AWanted.Identifier)}};

  auto options = Make<TObject>();
  EXPECT_EQ((*options.*ARow.Get)(), initial);
  TOptionsChanges changes(*options);
  (*options.*ARow.Set)(initial);
  EXPECT_EQ(changes.Take(), TDeliveries{});
  (*options.*ARow.Set)(other);
  EXPECT_EQ((*options.*ARow.Get)(), other);
  EXPECT_EQ(changes.Take(), reported);
  ExpectDefaultsExcept(*options, ATable, AExpected, AWanted.Name);

  options->Reset();
  EXPECT_EQ((*options.*ARow.Get)(), AWanted.Reset == W::None ? other : initial);
  EXPECT_EQ(changes.Take(), AWanted.Reset == W::Setter ? reported : TDeliveries{});

  auto source = Make<TObject>();
  (*source.*ARow.Set)(other);
  auto target = Make<TObject>();
  TOptionsChanges targetChanges(*target);
  target->Assign(source.get());
  EXPECT_EQ((*target.*ARow.Get)(), AWanted.Copy == W::None ? initial : other);
  EXPECT_EQ(targetChanges.Take(), AWanted.Copy == W::Setter ? reported : TDeliveries{});
}

// Walks a property table of TObject or of one of its bases against what the test expects of it.
template <class TObject, class TTable, class TExpectedTable>
void ExpectPropertyTable(const TTable& ATable, const TExpectedTable& AExpected) {
  ForEachExpectedRow(ATable, AExpected, [&](const auto& ARow, const auto& AWanted) {
    ExpectPropertyRow<TObject>(ATable, AExpected, ARow, AWanted);
  });
}

// A container of one option object per format answers each format of ACases with
// the object registered for it (null where there is none), and every registered
// object names its own format.
template <class TContainer, class TCase, size_t N>
void ExpectRegisteredFormats(const TContainer& AContainer, const TCase (&ACases)[N]) {
  for (const TCase& test : ACases) {
    EXPECT_EQ(AContainer.GetOptions(test.Format), test.Expected) << static_cast<int>(test.Format);
    if (test.Expected) {
      EXPECT_EQ(test.Expected->Format(), test.Format);
    }
  }
}

}  // namespace velmo::test

// What an option test file starts with: `using namespace velmo::test::options;`.
namespace velmo::test::options {

using velmo::test::Expected;
using velmo::test::ExpectPropertyTable;
using velmo::test::ExpectRegisteredFormats;
using velmo::test::Make;
using velmo::test::NoIdentifier;
using velmo::test::TDeliveries;
using velmo::test::TOptionsChanges;
using A = TzaDiveDizuOptionsAction;
using C = TdxDocumentCapability;
using W = TzaDiveDizuOptionWrite;

}  // namespace velmo::test::options
