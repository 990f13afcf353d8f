/*
 * Turns selector text into lists of selector elements, tests attribute values and weighs
 * selectors. Parse gives each character to the handler for the current state; the handlers gather
 * names, classes, ids, pseudo-classes and attributes in pending strings, which are flushed into
 * the current element. A combinator closes that element and opens the next, and a comma closes the
 * whole selector. Bracketed attribute text is collected first and then split by a regular
 * expression.
 */
#include "formats/core/zaDiveDizu.Import.CssSelector.h"

#include "platform/Platform.Character.h"

#include <algorithm>

namespace {

// Keeps each count within its own step of the weight: 255 * 256 + 255 = 65535, one less than a
// single id. Without the cap, 256 classes would weigh as much as an id.
constexpr int32_t MaxSpecificityCount = 255;

bool StartsWithNoCase(std::u16string_view AText, std::u16string_view APrefix) {
  return AText.size() >= APrefix.size() &&
         InvariantUpperCase(AText.substr(0, APrefix.size())) == InvariantUpperCase(APrefix);
}

}  // namespace

// ---- TdxSelectorAttribute ----

bool TdxSelectorAttribute::IsSatisfiedBy(std::u16string_view AValue) const {
  const std::u16string_view v = FAttributeValue;
  const std::u16string_view op = FAttributeConnector;
  // No operator, as in [title], asks only for the attribute's presence, so any value satisfies it.
  if (op.empty()) return true;
  if (op == u"=" || op == u"~=") return AValue == v;
  // An empty prefix would match every value, so it is made to match none.
  if (op == u"^=") return !v.empty() && StartsWithNoCase(AValue, v);
  if (op == u"$=") return AValue.size() >= v.size() && AValue.substr(AValue.size() - v.size()) == v;
  if (op == u"*=") return !v.empty() && AValue.find(v) != std::u16string_view::npos;
  if (op == u"|=") {
    // The longer-than test keeps the index in range. With "en" stated, "en-US" matches because of
    // the dash at position 2, while "english" does not.
    return AValue == v || (AValue.size() > v.size() && StartsWithNoCase(AValue, v) && AValue[v.size()] == u'-');
  }
  return false;
}

// ---- TdxSelector ----

int32_t TdxSelector::GetSpecificity() const {
  // A negative number means "not computed yet". The result is kept, so elements added after the
  // first call do not count unless the field is made negative again.
  if (FSpecificity < 0) FSpecificity = CalculateSpecificityCore();
  return FSpecificity;
}

int32_t TdxSelector::CalculateSpecificityCore() const {
  size_t ids = 0, classes = 0, names = 0;
  for (const auto& element : FElements) {
    const TdxSimpleSelector& simple = element->SimpleSelector();
    ids += simple.Id().empty() ? 0 : 1;
    classes += simple.Classes().size() + simple.SelectorAttributes().size() + simple.PseudoClasses().size();
    names += simple.Name().empty() ? 0 : 1;
  }
  const auto cap = [](size_t ACount) { return static_cast<int32_t>(std::min<size_t>(ACount, MaxSpecificityCount)); };
  // Example: "ul li.note" has two names and one class, which gives 0 * 65536 + 1 * 256 + 2 = 258.
  return cap(ids) * 65536 + cap(classes) * 256 + cap(names);
}

// ---- TdxSelectorParser ----

TdxSelectorParser::TdxSelectorParser(TdxString ARawText)
    : FRawText(std::move(ARawText)),
      FSelector(std::make_unique<TdxSelector>()),
      FElement(std::make_unique<TdxSelectorElement>()) {}

TdxSelectorParser::~TdxSelectorParser() = default;

const std::array<TdxSelectorParser::THandler, 9>& TdxSelectorParser::StateHandlers() {
  // In the order of TdxSelectorParserState.
  static constexpr std::array<THandler, 9> handlers{
      &TdxSelectorParser::StartStateChar,   &TdxSelectorParser::ReadSelectorNameChar,
      &TdxSelectorParser::ReadClassNameChar, &TdxSelectorParser::ReadIdChar,
      &TdxSelectorParser::SkipWordChar,     &TdxSelectorParser::AutoSpaceChar,
      &TdxSelectorParser::ReadChildElementChar, &TdxSelectorParser::ReadAttributeChar,
      &TdxSelectorParser::ReadPseudoClassChar,
  };
  return handlers;
}

TdxSelectorList TdxSelectorParser::Parse() {
  std::u16string_view text = FRawText;
  while (!text.empty() && TdxCharacter::IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && TdxCharacter::IsWhiteSpace(text.back())) text.remove_suffix(1);
  // Blank text still yields one selector, holding a single element without a name, so the list is
  // not empty.
  if (text.empty()) {
    AddSelector();
    return std::move(FSelectors);
  }
  for (char16_t ch : text) (this->*StateHandlers()[static_cast<size_t>(FState)])(ch);
  // Ending in the start state means no word is open. After "h1," the comma has already stored the
  // selector, and adding again would append an empty one.
  if (FState != TdxSelectorParserState::StartState) AddSelector();
  // Moves the list out and leaves the state where it ended, so a parser object serves for one
  // Parse call.
  return std::move(FSelectors);
}

void TdxSelectorParser::AddElementCore() {
  FElement->SimpleSelector().SetName(InvariantUpperCase(FName));
  FName.clear();
  // Gives the element away, so its pending parts must be flushed before this line; the next line
  // restores a non-null FElement for the handlers.
  FSelector->Elements().push_back(std::move(FElement));
  FElement = std::make_unique<TdxSelectorElement>();
}

void TdxSelectorParser::AddElement(TdxCombinator ACombinator) {
  AddElementCore();
  // The combinator goes to the new element, the one on its right: in "ul > li" it is LI that
  // carries RightAngle.
  FElement->SetCombinator(ACombinator);
  FState = TdxSelectorParserState::StartState;
}

void TdxSelectorParser::AddPendingClassName() {
  FElement->SimpleSelector().AddClass(std::move(FClassName));
  // A moved-from string has unspecified contents, so it is cleared before the next name is
  // gathered.
  FClassName.clear();
}

void TdxSelectorParser::AddPendingPseudoClassName() {
  FElement->SimpleSelector().AddPseudoClass(std::move(FPseudoClassName));
  FPseudoClassName.clear();
}

void TdxSelectorParser::AddPendingId() {
  // Ids are passed on in upper case, so "#main" and "#MAIN" give the same id; class names are
  // handed over as written.
  FElement->SimpleSelector().SetId(InvariantUpperCase(FId));
  FId.clear();
}

void TdxSelectorParser::AddSelector() {
  // The text or a comma can end a selector in mid-word, so whatever is still pending is flushed
  // before AddElementCore gives the element away.
  if (!FClassName.empty()) AddPendingClassName();
  if (!FPseudoClassName.empty()) AddPendingPseudoClassName();
  if (!FId.empty()) AddPendingId();
  AddElementCore();
  FSelectors.push_back(std::move(FSelector));
  FSelector = std::make_unique<TdxSelector>();
}

void TdxSelectorParser::AddAttribute() {
  // For type="text" this yields TYPE, "=" and text without its quotes. Only the name is
  // upper-cased.
  const std::optional<TdxRegularExpression::TMatch> match = TdxAttributePattern::Match(FAttribute);
  FElement->SimpleSelector().AddSelectorAttribute(std::make_unique<TdxSelectorAttribute>(
      InvariantUpperCase(TdxAttributePattern::TryGetGroupValue(match, u"attrName")),
      TdxAttributePattern::TryGetGroupValue(match, u"attrEq"),
      TdxAttributePattern::TryGetGroupValue(match, u"attrValue")));
  FAttribute.clear();
}

bool TdxSelectorParser::IsReadSelectorName(char16_t ACh) {
  switch (ACh) {
    case u'#': FState = TdxSelectorParserState::ReadId; return true;
    case u'.': FState = TdxSelectorParserState::ReadClassName; return true;
    case u':': FState = TdxSelectorParserState::ReadPseudoClass; return true;
    case u'[': FState = TdxSelectorParserState::ReadAttribute; return true;
    default: return false;
  }
}

bool TdxSelectorParser::IsStartNewElement(char16_t ACh) {
  switch (ACh) {
    case u'+': AddElement(TdxCombinator::PlusSign); return true;
    case u'>': AddElement(TdxCombinator::RightAngle); return true;
    case u',':
      AddSelector();
      FState = TdxSelectorParserState::StartState;
      return true;
    default: return false;
  }
}

void TdxSelectorParser::StartStateChar(char16_t ACh) {
  if (TdxCharacter::IsWhiteSpace(ACh) || IsReadSelectorName(ACh)) return;
  if (TdxCharacter::IsLetter(ACh) || ACh == u'*' || ACh == u'@') {
    FName += ACh;
    FState = TdxSelectorParserState::ReadSelectorName;
  } else {
    // A word that cannot start a name is dropped up to the next blank or comma: in "2col h1"
    // reading resumes at h1.
    FState = TdxSelectorParserState::SkipWord;
  }
}

void TdxSelectorParser::ReadSelectorNameChar(char16_t ACh) {
  if (TdxCharacter::IsWhiteSpace(ACh)) FState = TdxSelectorParserState::AutoSpace;
  else if (!IsReadSelectorName(ACh) && !IsStartNewElement(ACh)) FName += ACh;
}

void TdxSelectorParser::ReadClassNameChar(char16_t ACh) {
  if (TdxCharacter::IsWhiteSpace(ACh)) {
    AddPendingClassName();
    FState = TdxSelectorParserState::AutoSpace;
  } else if (ACh == u',') {
    AddSelector();
    FState = TdxSelectorParserState::StartState;
  } else if (ACh == u'.') {
    if (!FClassName.empty()) AddPendingClassName();
  } else {
    FClassName += ACh;
  }
}

void TdxSelectorParser::ReadIdChar(char16_t ACh) {
  if (TdxCharacter::IsWhiteSpace(ACh)) {
    AddPendingId();
    FState = TdxSelectorParserState::AutoSpace;
  } else if (ACh == u',') {
    AddSelector();
    FState = TdxSelectorParserState::StartState;
  } else {
    FId += ACh;
  }
}

void TdxSelectorParser::ReadPseudoClassChar(char16_t ACh) {
  if (TdxCharacter::IsWhiteSpace(ACh)) {
    AddPendingPseudoClassName();
    FState = TdxSelectorParserState::AutoSpace;
  } else if (ACh == u':') {
    // The second colon of "::before" arrives with an empty name and is ignored, so it reads like
    // ":before". In ":a:b" the colon stores the first name.
    if (!FPseudoClassName.empty()) AddPendingPseudoClassName();
  } else if (ACh == u',') {
    AddSelector();
    FState = TdxSelectorParserState::StartState;
  } else {
    FPseudoClassName += ACh;
  }
}

void TdxSelectorParser::ReadAttributeChar(char16_t ACh) {
  if (ACh != u']') {
    FAttribute += ACh;
    return;
  }
  AddAttribute();
  // Returns to name reading so that more attributes, classes or pseudo-classes can follow on the
  // same element.
  FState = TdxSelectorParserState::ReadSelectorName;
}

void TdxSelectorParser::SkipWordChar(char16_t ACh) {
  if (TdxCharacter::IsWhiteSpace(ACh) || ACh == u',') FState = TdxSelectorParserState::StartState;
}

void TdxSelectorParser::AutoSpaceChar(char16_t ACh) {
  // A blank alone does not settle the combinator: in "h1 > p" the sign follows it. Only another
  // character makes it a descendant step.
  if (TdxCharacter::IsWhiteSpace(ACh) || IsStartNewElement(ACh)) return;
  AddElement(TdxCombinator::WhiteSpace);
  // AddElement leaves the start state, so this must come after it. The character already belongs
  // to the new element and is read again, which lets ".note" after a blank open a class.
  FState = TdxSelectorParserState::ReadSelectorName;
  ReadSelectorNameChar(ACh);
}

// ---- TdxAttributePattern ----

std::u16string_view TdxAttributePattern::Pattern() {
  // Blanks, a word, then optionally blanks, an operator, blanks, the value with its
  // optional quotes, and blanks.
  return uR"re(\s*(?<attrName>\w*)\s*((?<attrEq>=|\^=|\$=|~=|\*=|\|=)\s*"?'?(?<attrValue>[^"']*)"?'?\s*)?)re";
}

const TdxRegularExpression& TdxAttributePattern::Regex() {
  // Built on the first call and shared by later ones.
  static const TdxRegularExpression regex(Pattern(), TdxRegularExpression::ExplicitCapture);
  return regex;
}

std::optional<TdxRegularExpression::TMatch> TdxAttributePattern::Match(std::u16string_view AText) {
  return Regex().Match(AText);
}

TdxString TdxAttributePattern::TryGetGroupValue(const std::optional<TdxRegularExpression::TMatch>& AMatch,
                                                std::u16string_view AGroupName) {
  if (!AMatch) return {};
  // A group that cannot be read becomes an empty text; for the operator, IsSatisfiedBy then tests
  // presence only.
  try {
    return AMatch->Group(AGroupName);
  } catch (const std::exception&) {
    return {};
  }
}
