#pragma once

// Style-sheet rules applied to one tag: the rules whose selectors match the tag in its
// place on the open-tag stack, in ascending specificity and then source order, then
// the tag's style attribute; lengths relative to the font size, the root font size
// or the page width resolved; the result merged into the input position.

#include "formats/core/zaDiveDizu.Import.CssSelector.h"
#include "formats/html/zaDiveDizu.Import.Html.TagBase.h"

#include <array>
#include <bitset>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxCustomHtmlImporter;

// The rules of the reader's sorted list that can match a tag, by what the last element
// of their selector requires (an id, a class, an attribute of an exact value, a tag
// name, or nothing); rules with a pseudo-class never match and are left out.
// Candidates come in list order.
class TdxCssRuleIndex {
public:
  // What a rule's selector needs of the open tags, worked out once: the tag of each
  // element (Unknown for any element), and the tag names, ids and classes (as hashes)
  // that the elements standing for ancestors require somewhere on the stack.
  struct TRuleKeys {
    std::vector<TdxHtmlTagNameID> ElementTags;
    std::bitset<256> AncestorTags;
    std::vector<size_t> AncestorHashes;
  };
  // The tag names, ids and classes on the open-tag stack.
  struct TStackFeatures {
    std::bitset<256> Tags;
    std::vector<size_t> Hashes;
    // False only when the rule certainly cannot match.
    bool MayMatch(const TRuleKeys& AKeys) const;
  };

  static std::vector<TdxHtmlTagNameID> GetElementTags(const TdxSelector& ASelector);
  static TStackFeatures GetStackFeatures(const TdxCustomHtmlImporter& AImporter);
  const TRuleKeys& Keys(int32_t ARule) const { return FKeys[static_cast<size_t>(ARule)]; }

  // Indexes the rules not indexed yet; the list only grows during an import.
  void Update(const std::vector<std::unique_ptr<TdxCssElement>>& ARules);
  // Positions in the rule list, ascending, of the rules worth testing on the tag.
  void GetCandidates(const TdxTagBase& ATag, std::vector<int32_t>& ACandidates) const;

private:
  using TBucket = std::vector<int32_t>;
  static void AppendBucket(const std::unordered_map<TdxString, TBucket>& ABuckets, const TdxString& AKey,
                           std::vector<int32_t>& ACandidates);

  size_t FCount = 0;
  std::vector<TRuleKeys> FKeys;
  TBucket FUniversal;
  std::array<TBucket, 256> FByTagName;
  std::unordered_map<TdxString, TBucket> FById;
  std::unordered_map<TdxString, TBucket> FByClass;
  // "NAME=value".
  std::unordered_map<TdxString, TBucket> FByAttribute;
};

class TdxTagBaseHelper {
public:
  TdxTagBaseHelper(TdxCustomHtmlImporter* AImporter, TdxTagBase* ATagBase);
  ~TdxTagBaseHelper();

  // The paragraph properties that the applied rules and the style attribute set.
  TdxParagraphFormattingOptions ApplyCssProperties(const TdxCssProperties* AStyleAttributeProperties);
  // Whether the selector matches the handler in its place on the stack.
  bool CheckSelector(const TdxSelector& ASelector);
  // A width in "em", "ex", "rem" or "%" (AAmount as written before the unit); an
  // empty width for any other unit.
  static TdxWidthUnitInfo GetRelativeWidth(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AUnit,
                                           int32_t AFontSizeInPoints, int32_t ARootDoubleFontSize, int32_t AAmount);
  // The saved input position of the innermost open tag; null for an empty stack.
  TdxHtmlInputPosition* GetOldPosition() const;

private:
  TdxParagraphFormattingOptions ApplyCssPropertiesCore(const TdxCssProperties* AStyleAttributeProperties);
  bool IsFontSizeChanged() const;
  // The selector with the tag of each of its elements resolved.
  bool CheckSelector(const TdxSelector& ASelector, const std::vector<TdxHtmlTagNameID>& ATags);
  bool CheckSelectorCore(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag, TdxCombinator ACombinator);
  bool CheckParentTag(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag);
  bool CheckAncestorTag(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag);
  bool IsTrueSelector(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag, int32_t AIndex) const;
  bool CheckSelectorAttribute(const TdxSelectorAttribute& ACondition) const;
  const TdxCssProperties& GetRelativeProperties(const TdxCssProperties& AProperties);
  void GetRelativeIndentProperties(TdxCssProperties& AProperties) const;
  void GetRelativeLineSpacingProperties(TdxCssProperties& AProperties) const;
  void GetRelativeFontSizeProperties(TdxCssProperties& AProperties) const;
  void GetRelativeSizeProperties(TdxCssProperties& AProperties) const;
  TdxParagraphFormattingOptions OverrideProperties(const TdxCssProperties& AProperties);

  TdxCustomHtmlImporter* FImporter;
  int32_t FCurrentTagIndex = -1;
  TdxTagBase* FTagBase;
  std::unique_ptr<TdxCssProperties> FPrevRelativeProperties;
};
