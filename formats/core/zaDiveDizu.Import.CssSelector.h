#pragma once

// Selectors of a style sheet rule: "h1, div.note > p" is two selectors, the second of
// two elements ("div.note", then "p" joined to it by the child combinator). Each
// selector knows its specificity, by which the reader orders the rules it applies.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.RegularExpression.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// How an element joins the one before it; None for the first element.
enum class TdxCombinator : uint8_t { None = 0, WhiteSpace = 1, RightAngle = 2, PlusSign = 3 };

// ReadChildElement is never entered: ">" ends an element wherever it stands.
enum class TdxSelectorParserState : uint8_t {
  StartState = 0, ReadSelectorName = 1, ReadClassName = 2, ReadId = 3, SkipWord = 4, AutoSpace = 5,
  ReadChildElement = 6, ReadAttribute = 7, ReadPseudoClass = 8
};

// An attribute condition "[name op value]".
class TdxSelectorAttribute {
public:
  TdxSelectorAttribute(TdxString AAttributeName, TdxString AAttributeConnector, TdxString AAttributeValue)
      : FAttributeName(std::move(AAttributeName)),
        FAttributeValue(std::move(AAttributeValue)),
        FAttributeConnector(std::move(AAttributeConnector)) {}
  // Upper case.
  const TdxString& AttributeName() const { return FAttributeName; }
  // As written, without quotes.
  const TdxString& AttributeValue() const { return FAttributeValue; }
  // "=", "^=", "$=", "~=", "*=", "|=" or empty (presence only).
  const TdxString& AttributeConnector() const { return FAttributeConnector; }
  // Whether an attribute of this name with the value AValue satisfies the operator.
  bool IsSatisfiedBy(std::u16string_view AValue) const;

private:
  TdxString FAttributeName;
  TdxString FAttributeValue;
  TdxString FAttributeConnector;
};

// One compound selector: "div.note#x[title]:hover". An empty name or "*" is any element.
class TdxSimpleSelector {
public:
  // Upper case.
  const TdxString& Name() const { return FName; }
  void SetName(TdxString AValue) { FName = std::move(AValue); }
  // As written.
  const std::vector<TdxString>& Classes() const { return FClasses; }
  void AddClass(TdxString AValue) { FClasses.push_back(std::move(AValue)); }
  // As written.
  const std::vector<TdxString>& PseudoClasses() const { return FPseudoClasses; }
  void AddPseudoClass(TdxString AValue) { FPseudoClasses.push_back(std::move(AValue)); }
  // Upper case.
  const TdxString& Id() const { return FId; }
  void SetId(TdxString AValue) { FId = std::move(AValue); }
  const std::vector<std::unique_ptr<TdxSelectorAttribute>>& SelectorAttributes() const { return FSelectorAttributes; }
  void AddSelectorAttribute(std::unique_ptr<TdxSelectorAttribute> AValue) {
    FSelectorAttributes.push_back(std::move(AValue));
  }
  bool IsAnyElement() const { return FName.empty() || FName == u"*"; }

private:
  TdxString FName;
  std::vector<TdxString> FClasses;
  std::vector<TdxString> FPseudoClasses;
  TdxString FId;
  std::vector<std::unique_ptr<TdxSelectorAttribute>> FSelectorAttributes;
};

class TdxSelectorElement {
public:
  TdxSelectorElement() : FSimpleSelector(std::make_unique<TdxSimpleSelector>()) {}
  TdxSimpleSelector& SimpleSelector() const { return *FSimpleSelector; }
  TdxCombinator Combinator() const { return FCombinator; }
  void SetCombinator(TdxCombinator AValue) { FCombinator = AValue; }

private:
  std::unique_ptr<TdxSimpleSelector> FSimpleSelector;
  TdxCombinator FCombinator = TdxCombinator::None;
};

using TdxSelectorElementList = std::vector<std::unique_ptr<TdxSelectorElement>>;

class TdxSelector {
public:
  TdxSelector() = default;
  TdxSelector(const TdxSelector&) = delete;
  TdxSelector& operator=(const TdxSelector&) = delete;
  virtual ~TdxSelector() = default;

  // In source order; the first element's combinator is None.
  TdxSelectorElementList& Elements() { return FElements; }
  const TdxSelectorElementList& Elements() const { return FElements; }
  // ids × 65536 + (classes, attributes and pseudo-classes) × 256 + names, each
  // count capped at 255; computed on first use and kept.
  int32_t GetSpecificity() const;
  void InvalidateSpecificity() { FSpecificity = -1; }

protected:
  virtual int32_t CalculateSpecificityCore() const;

private:
  mutable int32_t FSpecificity = -1;
  TdxSelectorElementList FElements;
};

using TdxSelectorList = std::vector<std::unique_ptr<TdxSelector>>;

// Turns a selector text into one selector per comma-separated part. Any text is
// accepted: what cannot be placed is skipped or becomes part of a name that simply
// never matches a tag. An empty text gives one selector that matches every tag.
class TdxSelectorParser {
public:
  explicit TdxSelectorParser(TdxString ARawText);
  TdxSelectorParser(const TdxSelectorParser&) = delete;
  TdxSelectorParser& operator=(const TdxSelectorParser&) = delete;
  virtual ~TdxSelectorParser();

  // The parser serves one text; the caller takes the selectors.
  virtual TdxSelectorList Parse();

private:
  using THandler = void (TdxSelectorParser::*)(char16_t);
  static const std::array<THandler, 9>& StateHandlers();

  void StartStateChar(char16_t ACh);
  void ReadSelectorNameChar(char16_t ACh);
  void ReadClassNameChar(char16_t ACh);
  void ReadIdChar(char16_t ACh);
  void SkipWordChar(char16_t ACh);
  void AutoSpaceChar(char16_t ACh);
  void ReadChildElementChar(char16_t) {}
  void ReadAttributeChar(char16_t ACh);
  void ReadPseudoClassChar(char16_t ACh);

  // "#", ".", ":" or "[": starts that part; false for other characters.
  bool IsReadSelectorName(char16_t ACh);
  // "+", ">" or ",": ends the element or the selector; false for other characters.
  bool IsStartNewElement(char16_t ACh);
  void AddElementCore();
  void AddElement(TdxCombinator ACombinator);
  void AddSelector();
  void AddPendingClassName();
  void AddPendingPseudoClassName();
  void AddPendingId();
  void AddAttribute();

  TdxString FRawText;
  TdxString FClassName;
  TdxString FPseudoClassName;
  TdxString FAttribute;
  TdxString FId;
  TdxString FName;
  std::unique_ptr<TdxSelector> FSelector;
  std::unique_ptr<TdxSelectorElement> FElement;
  TdxSelectorList FSelectors;
  TdxSelectorParserState FState = TdxSelectorParserState::StartState;
};

// The pattern of an attribute condition's text, "name", "name=value", "name ^= 'value'";
// the meta tag reads its charset with it too.
class TdxAttributePattern {
public:
  TdxAttributePattern() = delete;
  // Compiled once, on first use; read-only afterwards.
  static const TdxRegularExpression& Regex();
  static std::u16string_view Pattern();
  // The first match in AText; its groups are "attrName", "attrEq" and "attrValue".
  static std::optional<TdxRegularExpression::TMatch> Match(std::u16string_view AText);
  // The named group's text; empty when there is no match or the group took no part.
  static TdxString TryGetGroupValue(const std::optional<TdxRegularExpression::TMatch>& AMatch,
                                    std::u16string_view AGroupName);
};
