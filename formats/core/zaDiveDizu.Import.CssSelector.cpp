#include "formats/core/zaDiveDizu.Import.CssSelector.h"

#include "platform/Platform.Character.h"

namespace {

// Calls AOnPiece for each piece of AText between the separators that AIsSeparator
// accepts at nesting depth 0 (outside [], () and quotes).
template <class FSeparator, class FPiece>
void SplitOutsideNesting(std::u16string_view AText, FSeparator&& AIsSeparator, FPiece&& AOnPiece) {
  int32_t depth = 0;
  char16_t quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t ch = AText[i];
    if (quote) {
      if (ch == quote) quote = 0;
      continue;
    }
    if (ch == u'"' || ch == u'\'') quote = ch;
    else if (ch == u'[' || ch == u'(') ++depth;
    else if ((ch == u']' || ch == u')') && depth > 0) --depth;
    else if (depth == 0 && AIsSeparator(ch)) {
      AOnPiece(AText.substr(start, i - start), ch);
      start = i + 1;
    }
  }
  AOnPiece(AText.substr(start), char16_t(0));
}

TdxSelectorCombinator CombinatorOf(char16_t ACh) {
  switch (ACh) {
    case u'>': return TdxSelectorCombinator::Child;
    case u'+': return TdxSelectorCombinator::Adjacent;
    case u'~': return TdxSelectorCombinator::Sibling;
    default: return TdxSelectorCombinator::Descendant;
  }
}

bool IsCombinatorChar(char16_t ACh) { return ACh == u'>' || ACh == u'+' || ACh == u'~'; }

}  // namespace

TdxSelectorList TdxSelectorParser::Parse() const {
  TdxSelectorList result;
  SplitOutsideNesting(
      FSelectorsText, [](char16_t ACh) { return ACh == u','; },
      [&](std::u16string_view APiece, char16_t) { result.push_back(ParseSelector(APiece)); });
  return result;
}

std::unique_ptr<TdxSelector> TdxSelectorParser::ParseSelector(std::u16string_view AText) {
  auto selector = std::make_unique<TdxSelector>();
  // A blank or an explicit combinator between two simple selectors joins them; an
  // explicit one wins over the blanks around it.
  TdxSelectorCombinator pending = TdxSelectorCombinator::None;
  SplitOutsideNesting(
      AText, [](char16_t ACh) { return TdxCharacter::IsWhiteSpace(ACh) || IsCombinatorChar(ACh); },
      [&](std::u16string_view APiece, char16_t ASeparator) {
        if (!APiece.empty()) {
          auto& elements = selector->Elements();
          const TdxSelectorCombinator combinator =
              elements.empty() ? TdxSelectorCombinator::None
                               : (pending == TdxSelectorCombinator::None ? TdxSelectorCombinator::Descendant : pending);
          elements.push_back({combinator, TdxString(APiece)});
          pending = TdxSelectorCombinator::None;
        }
        if (IsCombinatorChar(ASeparator)) pending = CombinatorOf(ASeparator);
      });
  return selector;
}
