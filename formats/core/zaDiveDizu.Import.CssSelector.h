#pragma once

// Selectors of a style sheet rule: "h1, div.note > p" is two selectors, the second of
// two simple selectors joined by the child combinator.

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

enum class TdxSelectorCombinator : uint8_t { None = 0, Descendant = 1, Child = 2, Adjacent = 3, Sibling = 4 };

// One simple selector ("div.note", "*", "a:hover") and how it joins the one before it
// (None for the first).
struct TdxSimpleSelector {
  TdxSelectorCombinator FCombinator = TdxSelectorCombinator::None;
  TdxString FText;
  bool operator==(const TdxSimpleSelector&) const = default;
};

class TdxSelector {
public:
  TdxSelector() = default;
  std::vector<TdxSimpleSelector>& Elements() { return FElements; }
  const std::vector<TdxSimpleSelector>& Elements() const { return FElements; }

private:
  std::vector<TdxSimpleSelector> FElements;
};

using TdxSelectorList = std::vector<std::unique_ptr<TdxSelector>>;

// Splits a selector text at the commas outside brackets, parentheses and quotes; a
// selector of nothing but blanks has no parts.
class TdxSelectorParser {
public:
  explicit TdxSelectorParser(TdxString ASelectorsText) : FSelectorsText(std::move(ASelectorsText)) {}
  TdxSelectorList Parse() const;

private:
  static std::unique_ptr<TdxSelector> ParseSelector(std::u16string_view AText);

  TdxString FSelectorsText;
};
