#pragma once

#include "foundation/zaDiveDizu.Options.Core.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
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

template <class TObject, class TRow>
void ExpectAtDefault(TObject& AObject, const TRow& ARow, std::string_view AExcept) {
  if (ARow.Name == AExcept) return;
  EXPECT_EQ((AObject.*ARow.Get)(), TRowValue<TRow>(ARow.Default)) << ARow.Name;
}

template <class TObject, class TTable>
void ExpectDefaultsExcept(TObject& AObject, const TTable& ATable, std::string_view AExcept) {
  std::apply([&](const auto&... ARow) { (ExpectAtDefault(AObject, ARow, AExcept), ...); }, ATable);
}

// One row of a property table, on objects made by Create<TObject>: the property
// starts at its default; it reports its identifier (nothing for a plain field)
// only when it changes and leaves the rest of the table alone; reset and
// assignment write it as the row says.
template <class TObject, class TTable, class TRow>
void ExpectPropertyRow(const TTable& ATable, const TRow& ARow) {
  SCOPED_TRACE(ARow.Name);
  using W = TzaDiveDizuOptionWrite;
  const TRowValue<TRow> initial(ARow.Default);
  const TRowValue<TRow> other = OtherValue(initial);
  const TDeliveries reported = ARow.Action ? TDeliveries{{*ARow.Action}} : TDeliveries{};

  auto options = Make<TObject>();
  EXPECT_EQ((*options.*ARow.Get)(), initial);
  TOptionsChanges changes(*options);
  (*options.*ARow.Set)(initial);
  EXPECT_EQ(changes.Take(), TDeliveries{});
  (*options.*ARow.Set)(other);
  EXPECT_EQ((*options.*ARow.Get)(), other);
  EXPECT_EQ(changes.Take(), reported);
  ExpectDefaultsExcept(*options, ATable, ARow.Name);

  options->Reset();
  EXPECT_EQ((*options.*ARow.Get)(), ARow.Reset == W::None ? other : initial);
  EXPECT_EQ(changes.Take(), ARow.Reset == W::Setter ? reported : TDeliveries{});

  auto source = Make<TObject>();
  (*source.*ARow.Set)(other);
  auto target = Make<TObject>();
  TOptionsChanges targetChanges(*target);
  target->Assign(source.get());
  EXPECT_EQ((*target.*ARow.Get)(), ARow.Copy == W::None ? initial : other);
  EXPECT_EQ(targetChanges.Take(), ARow.Copy == W::Setter ? reported : TDeliveries{});
}

// Walks a property table of TObject or of one of its bases.
template <class TObject, class TTable>
void ExpectPropertyTable(const TTable& ATable) {
  std::apply([&](const auto&... ARow) { (ExpectPropertyRow<TObject>(ATable, ARow), ...); }, ATable);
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

using velmo::test::ExpectPropertyTable;
using velmo::test::ExpectRegisteredFormats;
using velmo::test::Make;
using velmo::test::TDeliveries;
using velmo::test::TOptionsChanges;
using A = TzaDiveDizuOptionsAction;
using C = TdxDocumentCapability;

}  // namespace velmo::test::options
