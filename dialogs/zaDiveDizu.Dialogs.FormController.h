#pragma once

// The two engine halves of every editing dialog: the parameters the editing control
// fills with what the dialog edits, and the controller that holds the working values
// and writes them back. Working values are nullable: null means mixed across the
// selection or left empty, and a null value is never applied.

#include "control/zaDiveDizu.Control.FormShowing.h"

#include <optional>

template <class T>
using TdxNullableValue = std::optional<T>;

class TdxFormController {
public:
  virtual ~TdxFormController() = default;
  // Writes the working values back into the source object the controller was made for.
  virtual void ApplyChanges() = 0;
};

// The use bit a property gets when its working value AValue is applied over ASource,
// whose use bit was AUsed: null clears it; a changed value sets it; an equal value
// inverts it, so a mixed value the user confirmed is applied and a uniform unchanged
// one is not.
template <class T>
bool GetUseAfterApply(const TdxNullableValue<T>& AValue, const T& ASource, bool AUsed) {
  if (!AValue) return false;
  if (!(*AValue == ASource)) return true;
  return !AUsed;
}

// Applies one property of a merged-properties record: its use bit AUse in AOptions
// follows the rule above, and a set bit overwrites ASource with the working value.
template <class T, class TOptions, class E>
void ApplyNullableValue(const TdxNullableValue<T>& AValue, T& ASource, TOptions& AOptions, E AUse) {
  const bool use = GetUseAfterApply(AValue, ASource, AOptions.GetValue(AUse));
  AOptions.SetValue(AUse, use);
  if (use) ASource = *AValue;
}

// A property held in two working values (a first-line indent and its type): applied
// when either is set, and then both are written; a null part keeps its source value.
template <class T1, class T2, class TOptions, class E>
void ApplyNullableValues(const TdxNullableValue<T1>& AFirst, T1& ASourceFirst, const TdxNullableValue<T2>& ASecond,
                         T2& ASourceSecond, TOptions& AOptions, E AUse) {
  bool use = false;
  if (AFirst || ASecond) {
    const bool changed = (AFirst && !(*AFirst == ASourceFirst)) || (ASecond && !(*ASecond == ASourceSecond));
    use = changed || !AOptions.GetValue(AUse);
  }
  AOptions.SetValue(AUse, use);
  if (!use) return;
  ASourceFirst = AFirst.value_or(ASourceFirst);
  ASourceSecond = ASecond.value_or(ASourceSecond);
}
