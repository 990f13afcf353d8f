/*
 * Finds the CSS rules that apply to a tag and merges their properties, then those of its style
 * attribute, into the importer's current position. An index files rules under one condition of
 * their last simple selector, so a tag looks only at the groups it belongs to. A summary of the
 * open tags then drops rules whose ancestors cannot be present, and the rest get the full selector
 * test, which walks the tag stack outward. Relative values are resolved against the current font
 * sizes before each merge. Candidates stay in list order, so a later rule overrides an earlier
 * one; the index must cover the whole rule list before a lookup.
 */
#include "formats/html/zaDiveDizu.Import.Html.CssRules.h"

#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <cmath>

namespace {

using O = TzaDiveDizuUsedParagraphFormattingOption;

// Selector names are upper case, as the tokenizer's tag names; an unknown name is Unknown.
TdxHtmlTagNameID TagNameIdOf(const TdxString& AName) {
  // One parser, built on the first call, serves all lookups.
  static const TdxHtmlParser parser;
  return parser.GetTagNameID(AName);
}

// Ids and classes are compared by hash first; equal hashes still get the full test.
size_t FeatureHash(std::u16string_view AText) { return std::hash<std::u16string_view>()(AText); }

// The index and the lookup must build their keys alike, so both use this. The condition
// [type="text"] and an attribute type="text" both give "type=text".
TdxString AttributeKey(const TdxString& AName, const TdxString& AValue) { return AName + u"=" + AValue; }

// Relies on the default rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
int32_t RoundHalfToEven(double AValue) { return static_cast<int32_t>(std::nearbyint(AValue)); }

// The selector must have at least one element; Update checks this before calling.
const TdxSimpleSelector& LastSimpleSelector(const TdxSelector& ASelector) {
  return ASelector.Elements().back()->SimpleSelector();
}

}  // namespace

// ---- the rule index ----

std::vector<TdxHtmlTagNameID> TdxCssRuleIndex::GetElementTags(const TdxSelector& ASelector) {
  // The result runs parallel to the selector's elements. Unknown stands both for "*" and for a
  // name the parser does not know, so whoever reads it must ask IsAnyElement to tell them apart.
  std::vector<TdxHtmlTagNameID> tags;
  for (const auto& element : ASelector.Elements()) {
    const TdxSimpleSelector& simple = element->SimpleSelector();
    tags.push_back(simple.IsAnyElement() ? TdxHtmlTagNameID::Unknown : TagNameIdOf(simple.Name()));
  }
  return tags;
}

// Sums up the open tags once per lookup. The tag being styled is included when it is on the stack,
// which can only let a rule through to the full test, not reject one that matches.
TdxCssRuleIndex::TStackFeatures TdxCssRuleIndex::GetStackFeatures(const TdxCustomHtmlImporter& AImporter) {
  TStackFeatures features;
  for (const auto& entry : AImporter.TagsStack()) {
    const TdxTagBase& tag = *entry->Tag();
    features.Tags.set(static_cast<size_t>(tag.Name()));
    if (!tag.Id().empty()) features.Hashes.push_back(FeatureHash(tag.Id()));
    for (const TdxString& name : tag.Classes()) features.Hashes.push_back(FeatureHash(name));
  }
  // MayMatch looks hashes up by binary search, which needs them sorted. Ids and classes share the
  // list, since a false hit costs only a full test.
  std::sort(features.Hashes.begin(), features.Hashes.end());
  return features;
}

// A necessary test, not a sufficient one: it ignores order and nesting. For "div.note p" a div
// must be open and some open tag must carry "note", though not necessarily the same tag;
// CheckSelector decides the rest.
bool TdxCssRuleIndex::TStackFeatures::MayMatch(const TRuleKeys& AKeys) const {
  if ((AKeys.AncestorTags & ~Tags).any()) return false;
  return std::all_of(AKeys.AncestorHashes.begin(), AKeys.AncestorHashes.end(),
                     [this](size_t AHash) { return std::binary_search(Hashes.begin(), Hashes.end(), AHash); });
}

// Reads only the rules added since the last call, so rules already indexed must stay unchanged and
// in place. A list that has become shorter is indexed again from the start.
void TdxCssRuleIndex::Update(const std::vector<std::unique_ptr<TdxCssElement>>& ARules) {
  if (ARules.size() < FCount) *this = TdxCssRuleIndex();
  for (; FCount < ARules.size(); ++FCount) {
    const TdxSelector& selector = ARules[FCount]->Selector();
    // Every rule gets an entry, even one that goes into no bucket, so that a rule's position in
    // the list is also its position among the keys.
    TRuleKeys& keys = FKeys.emplace_back();
    keys.ElementTags = GetElementTags(selector);
    const auto& elements = selector.Elements();
    // An element joined to the next by a descendant or child combinator stands for a
    // tag below on the stack; one before "+" is not tested.
    for (size_t i = 0; i + 1 < elements.size(); ++i) {
      // A combinator is stored on the right-hand element of the pair it joins, so the next element
      // tells how this one is related to it.
      const TdxCombinator next = elements[i + 1]->Combinator();
      if (next != TdxCombinator::WhiteSpace && next != TdxCombinator::RightAngle) continue;
      const TdxSimpleSelector& ancestor = elements[i]->SimpleSelector();
      if (!ancestor.IsAnyElement()) keys.AncestorTags.set(static_cast<size_t>(keys.ElementTags[i]));
      if (!ancestor.Id().empty()) keys.AncestorHashes.push_back(FeatureHash(ancestor.Id()));
      for (const TdxString& name : ancestor.Classes()) keys.AncestorHashes.push_back(FeatureHash(name));
    }
    if (elements.empty()) continue;
    const TdxSimpleSelector& last = LastSimpleSelector(selector);
    // IsTrueSelector refuses pseudo-classes, so such a rule needs no bucket.
    if (!last.PseudoClasses().empty()) continue;
    const auto index = static_cast<int32_t>(FCount);
    const auto& conditions = last.SelectorAttributes();
    const auto exact = std::find_if(conditions.begin(), conditions.end(),
                                    [](const auto& ACondition) { return ACondition->AttributeConnector() == u"="; });
    // One bucket is enough, because a matching tag must meet every condition of the last simple
    // selector. The rule "p.note" is filed under the class "note" alone, and ".a.b" under "a"; the
    // full test checks the rest. A name the parser does not know is filed nowhere, as no tag can
    // match it.
    if (!last.Id().empty()) FById[last.Id()].push_back(index);
    else if (!last.Classes().empty()) FByClass[last.Classes().front()].push_back(index);
    else if (exact != conditions.end())
      FByAttribute[AttributeKey((*exact)->AttributeName(), (*exact)->AttributeValue())].push_back(index);
    else if (last.IsAnyElement()) FUniversal.push_back(index);
    else if (keys.ElementTags.back() != TdxHtmlTagNameID::Unknown)
      FByTagName[static_cast<size_t>(keys.ElementTags.back())].push_back(index);
  }
}

void TdxCssRuleIndex::AppendBucket(const std::unordered_map<TdxString, TBucket>& ABuckets, const TdxString& AKey,
                                   std::vector<int32_t>& ACandidates) {
  const auto found = ABuckets.find(AKey);
  if (found == ABuckets.end()) return;
  // Each bucket is in list order: merging keeps the candidates so.
  const auto middle = static_cast<std::ptrdiff_t>(ACandidates.size());
  // The list passed in must be in ascending order already. Candidates 2 and 9 with a bucket of 4
  // and 7 become 2, 4, 7, 9.
  ACandidates.insert(ACandidates.end(), found->second.begin(), found->second.end());
  std::inplace_merge(ACandidates.begin(), ACandidates.begin() + middle, ACandidates.end());
}

void TdxCssRuleIndex::GetCandidates(const TdxTagBase& ATag, std::vector<int32_t>& ACandidates) const {
  // Replaces whatever the caller's list held. The universal rules come first, and each further
  // bucket is merged in by position, so the result follows the order of the rule list and not that
  // of the buckets.
  ACandidates = FUniversal;
  const TBucket& named = FByTagName[static_cast<size_t>(ATag.Name())];
  const auto middle = static_cast<std::ptrdiff_t>(ACandidates.size());
  ACandidates.insert(ACandidates.end(), named.begin(), named.end());
  std::inplace_merge(ACandidates.begin(), ACandidates.begin() + middle, ACandidates.end());
  if (!ATag.Id().empty()) AppendBucket(FById, ATag.Id(), ACandidates);
  for (const TdxString& name : ATag.Classes()) AppendBucket(FByClass, name, ACandidates);
  // Attribute conditions test the element being imported.
  const TdxHtmlElement* element = ATag.Importer().Element();
  // Content and comments have no attributes; ruling them out is what makes the cast to a tag
  // valid.
  if (!FByAttribute.empty() && element && element->GetElementType() != TdxHtmlElementType::Content &&
      element->GetElementType() != TdxHtmlElementType::Comment)
    for (const auto& attribute : static_cast<const TdxTag*>(element)->Attributes())
      AppendBucket(FByAttribute, AttributeKey(attribute->Name(), attribute->Value()), ACandidates);
  // A class or an attribute named twice gives its bucket twice.
  ACandidates.erase(std::unique(ACandidates.begin(), ACandidates.end()), ACandidates.end());
}

// ---- application ----

TdxTagBaseHelper::TdxTagBaseHelper(TdxCustomHtmlImporter* AImporter, TdxTagBase* ATagBase)
    : FImporter(AImporter), FTagBase(ATagBase) {}

TdxTagBaseHelper::~TdxTagBaseHelper() = default;

// The position saved by the innermost open tag stands for the formatting outside it. Null when no
// tag is open.
TdxHtmlInputPosition* TdxTagBaseHelper::GetOldPosition() const {
  const auto& stack = FImporter->TagsStack();
  return stack.empty() ? nullptr : &stack.back()->OldPosition();
}

bool TdxTagBaseHelper::IsFontSizeChanged() const {
  const TdxHtmlInputPosition* old = GetOldPosition();
  return old && old->CharacterFormatting().GetDoubleFontSize() !=
                    FImporter->Position().CharacterFormatting().GetDoubleFontSize();
}

TdxParagraphFormattingOptions TdxTagBaseHelper::ApplyCssProperties(const TdxCssProperties* AStyleAttributeProperties) {
  // With 12 pt outside, a rule setting 20 pt and an indent of 2em first gets an indent of 24 pt,
  // because the rule's own size is not yet in the position. The second pass sees 20 pt and makes
  // it 40 pt. Relative font sizes do not grow twice, since they are taken from the saved outer
  // position.
  TdxParagraphFormattingOptions result = ApplyCssPropertiesCore(AStyleAttributeProperties);
  // Lengths relative to the font size are resolved again with the size just set.
  if (IsFontSizeChanged())
    result = TdxParagraphFormattingOptions(result.Value() | ApplyCssPropertiesCore(AStyleAttributeProperties).Value());
  return result;
}

// Merges the matching rules in list order and the style attribute last, so the attribute wins. The
// result joins the paragraph options that these sources set themselves, without those the position
// had before.
TdxParagraphFormattingOptions TdxTagBaseHelper::ApplyCssPropertiesCore(
    const TdxCssProperties* AStyleAttributeProperties) {
  TdxParagraphFormattingOptions::TSet result;
  const auto& rules = FImporter->StyleTagCollection();
  if (!rules.empty()) {
    const TdxCssRuleIndex& index = FImporter->CssRuleIndex();
    std::vector<int32_t> candidates;
    index.GetCandidates(*FTagBase, candidates);
    // Built once for all candidates, as the tag stack does not change during the loop.
    const TdxCssRuleIndex::TStackFeatures features = TdxCssRuleIndex::GetStackFeatures(*FImporter);
    for (const int32_t position : candidates) {
      const TdxCssRuleIndex::TRuleKeys& keys = index.Keys(position);
      if (!features.MayMatch(keys)) continue;
      const TdxCssElement& rule = *rules[static_cast<size_t>(position)];
      // The merge happens at once, so the font size set by one rule is the base for relative
      // lengths in the next.
      if (CheckSelector(rule.Selector(), keys.ElementTags))
        result |= OverrideProperties(GetRelativeProperties(rule.Properties())).Value();
    }
  }
  // Null means the tag has no style attribute.
  if (AStyleAttributeProperties)
    result |= OverrideProperties(GetRelativeProperties(*AStyleAttributeProperties)).Value();
  return TdxParagraphFormattingOptions(result);
}

// ---- selectors ----

bool TdxTagBaseHelper::CheckSelector(const TdxSelector& ASelector) {
  // Works the tags out on each call; the rule lookup uses the other overload with the tags kept in
  // the index.
  return CheckSelector(ASelector, TdxCssRuleIndex::GetElementTags(ASelector));
}

// Tests from right to left, as the last element describes the tag itself. For "div > p" the p is
// tested with no combinator, then its ">" says how the div must be found. ATags must run parallel
// to the selector's elements.
bool TdxTagBaseHelper::CheckSelector(const TdxSelector& ASelector, const std::vector<TdxHtmlTagNameID>& ATags) {
  const auto& elements = ASelector.Elements();
  TdxCombinator combinator = TdxCombinator::None;
  for (size_t i = elements.size(); i-- > 0;) {
    if (!CheckSelectorCore(elements[i]->SimpleSelector(), ATags[i], combinator)) return false;
    if (elements[i]->Combinator() == TdxCombinator::None) return true;
    combinator = elements[i]->Combinator();
  }
  // Reached by a selector without elements, which counts as a match. Update puts such a rule in no
  // bucket, so the rule lookup does not offer one.
  return true;
}

bool TdxTagBaseHelper::CheckSelectorCore(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag,
                                         TdxCombinator ACombinator) {
  switch (ACombinator) {
    case TdxCombinator::None: {
      const auto& stack = FImporter->TagsStack();
      // The search starts at the top of the stack, and the top entry is used if the tag is not
      // found. FCurrentTagIndex is the starting point for the combinator tests that follow, so
      // this case must come first.
      FCurrentTagIndex = static_cast<int32_t>(stack.size()) - 1;
      for (int32_t i = FCurrentTagIndex; i >= 0; --i)
        if (stack[i]->Tag() == FTagBase) {
          FCurrentTagIndex = i;
          break;
        }
      return IsTrueSelector(ASelector, ATag, FCurrentTagIndex);
    }
    case TdxCombinator::WhiteSpace: return CheckAncestorTag(ASelector, ATag);
    case TdxCombinator::RightAngle: return CheckParentTag(ASelector, ATag);
    // Siblings are not on the stack, so the element is accepted untested and the index does not
    // move. In "ul > li + li" the ul is therefore looked for as the parent of the last li, which
    // is also the parent of its sibling.
    case TdxCombinator::PlusSign: return true;
  }
  return false;
}

// Index 0 is the outermost tag and has no parent. The index moves down by one, so that a further
// combinator is counted from the parent.
bool TdxTagBaseHelper::CheckParentTag(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag) {
  if (FCurrentTagIndex <= 0) return false;
  --FCurrentTagIndex;
  return IsTrueSelector(ASelector, ATag, FCurrentTagIndex);
}

bool TdxTagBaseHelper::CheckAncestorTag(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag) {
  // The outermost match is taken, so later ancestor tests look below it.
  for (int32_t i = 0; i < FCurrentTagIndex; ++i)
    if (IsTrueSelector(ASelector, ATag, i)) {
      FCurrentTagIndex = i;
      return true;
    }
  return false;
}

bool TdxTagBaseHelper::IsTrueSelector(const TdxSimpleSelector& ASelector, TdxHtmlTagNameID ATag,
                                      int32_t AIndex) const {
  const auto& stack = FImporter->TagsStack();
  // An empty stack gives the index -1, which ends here as no match.
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(stack.size())) return false;
  const TdxTagBase& tag = *stack[AIndex]->Tag();
  if (!ASelector.PseudoClasses().empty()) return false;
  // An unknown name in a selector does not match even a tag that is itself Unknown.
  if (!ASelector.IsAnyElement() && (ATag == TdxHtmlTagNameID::Unknown || ATag != tag.Name())) return false;
  if (!ASelector.Id().empty() && ASelector.Id() != tag.Id()) return false;
  const auto& classes = tag.Classes();
  // Each class in the selector must be present, in whatever order: ".a.b" matches a tag with the
  // classes b, a and c.
  for (const TdxString& name : ASelector.Classes())
    if (std::find(classes.begin(), classes.end(), name) == classes.end()) return false;
  for (const auto& condition : ASelector.SelectorAttributes())
    if (!CheckSelectorAttribute(*condition)) return false;
  return true;
}

// True when an attribute with the condition's name satisfies it. An attribute that is absent fails
// the condition.
bool TdxTagBaseHelper::CheckSelectorAttribute(const TdxSelectorAttribute& ACondition) const {
  TdxHtmlElement* element = FImporter->Element();
  if (!element) return false;
  const TdxHtmlElementType type = element->GetElementType();
  if (type == TdxHtmlElementType::Content || type == TdxHtmlElementType::Comment) return false;
  for (const auto& attribute : static_cast<const TdxTag*>(element)->Attributes())
    if (attribute->Name() == ACondition.AttributeName() && ACondition.IsSatisfiedBy(attribute->Value())) return true;
  return false;
}

// ---- relative values ----

TdxWidthUnitInfo TdxTagBaseHelper::GetRelativeWidth(const IdxDocumentModelUnitConverter& AConverter,
                                                    std::u16string_view AUnit, int32_t AFontSizeInPoints,
                                                    int32_t ARootDoubleFontSize, int32_t AAmount) {
  const TdxString unit = TdxCharacter::LowerCase(AUnit, InvariantLanguage);
  const auto points = [&AConverter](int64_t APoints) {
    // Limits the value to between 0 and 1048576 points while it is still 64 bits wide, so that
    // neither the narrowing nor a negative amount gives a wrong length.
    const int32_t points = static_cast<int32_t>(std::clamp<int64_t>(APoints, 0, 1 << 20));
    return TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits,
                            TdxWidthUnitInfo::ClampLength(AConverter.PointsToModelUnits(points)));
  };
  // The amount is widened first, so the products below are formed in 64 bits and do not overflow.
  const int64_t amount = AAmount;
  // The amount counts whole units. At 12 pt, 2em gives 24 points and 2ex gives 12. The root size
  // is in half points, so with a root of 24, 2rem gives 24 points. 50% becomes 2500 fiftieths of a
  // percent, and an unrecognized unit gives Nil.
  if (unit == u"em") return points(AFontSizeInPoints * amount);
  if (unit == u"ex") return points(AFontSizeInPoints * amount / 2);
  if (unit == u"rem") return points(ARootDoubleFontSize * amount / 2);
  if (unit == u"%")
    return TdxWidthUnitInfo(TdxWidthUnitType::FiftiethsOfPercent, TdxWidthUnitInfo::ClampLength(amount * 50));
  return TdxWidthUnitInfo(TdxWidthUnitType::Nil, 0);
}

const TdxCssProperties& TdxTagBaseHelper::GetRelativeProperties(const TdxCssProperties& AProperties) {
  // Properties without relative units are returned as they are, without a copy.
  if (!AProperties.GetRelativeProperties().HasRelativeProperties()) return AProperties;
  // The rule is shared by all tags it matches, each with its own font size, so the values are
  // resolved in a copy. The helper owns the copy, and the returned reference holds only until the
  // next call that resolves something; OverrideProperties must be done with it by then.
  auto resolved = std::make_unique<TdxCssProperties>(AProperties.PieceTable());
  resolved->CopyFrom(AProperties);
  GetRelativeIndentProperties(*resolved);
  GetRelativeLineSpacingProperties(*resolved);
  GetRelativeFontSizeProperties(*resolved);
  GetRelativeSizeProperties(*resolved);
  FPrevRelativeProperties = std::move(resolved);
  return *FPrevRelativeProperties;
}

void TdxTagBaseHelper::GetRelativeIndentProperties(TdxCssProperties& AProperties) const {
  const TdxRelativeProperties& units = AProperties.GetRelativeProperties();
  TdxParagraphFormattingBase& paragraph = AProperties.ParagraphProperties();
  const IdxDocumentModelUnitConverter& converter = FTagBase->GetDocumentModel()->UnitConverter();
  // Divided as a floating-point number to keep half points: 21 half points are 10.5 pt.
  const double fontSize = FImporter->Position().CharacterFormatting().GetDoubleFontSize() / 2.0;
  const auto resolve = [&](const TdxString& AUnit, int32_t AAmount) {
    // A percentage is taken of the page width of the last section, for the spacing before and
    // after as well as for the indents.
    if (AUnit == u"%") {
      const TdxSectionCollection& sections = *FTagBase->GetDocumentModel()->GetSections();
      const int32_t pageWidth = sections.GetItem(sections.GetCount() - 1)->Page().GetWidth();
      return RoundHalfToEven(static_cast<double>(pageWidth) * AAmount / 100);
    }
    // Amounts in font-size units are in hundredths, and the result is rounded to whole points
    // before it is converted. At 10.5 pt, 1.5em is 150, giving 15.75 and then 16 points.
    return converter.PointsToModelUnits(RoundHalfToEven(fontSize * AAmount / 100));
  };
  using TInfo = TdxParagraphFormattingInfo;
  const TInfo& values = paragraph.Info();
  // Only values with a relative unit are replaced; absolute ones were copied with the rest and
  // stay. Each result is limited to the range its property allows.
  if (TdxRelativeProperties::IsRelative(units.UnitRelativeFirstLineIndent()))
    paragraph.SetFirstLineIndent(
        TInfo::ClampFirstLineIndent(resolve(units.UnitRelativeFirstLineIndent(), values.GetFirstLineIndent())));
  if (TdxRelativeProperties::IsRelative(units.UnitRelativeLeftIndent()))
    paragraph.SetLeftIndent(TInfo::ClampIndent(resolve(units.UnitRelativeLeftIndent(), values.GetLeftIndent())));
  if (TdxRelativeProperties::IsRelative(units.UnitRelativeRightIndent()))
    paragraph.SetRightIndent(TInfo::ClampIndent(resolve(units.UnitRelativeRightIndent(), values.GetRightIndent())));
  if (TdxRelativeProperties::IsRelative(units.UnitRelativeSpacingAfter()))
    paragraph.SetSpacingAfter(TInfo::ClampSpacing(resolve(units.UnitRelativeSpacingAfter(), values.GetSpacingAfter())));
  if (TdxRelativeProperties::IsRelative(units.UnitRelativeSpacingBefore()))
    paragraph.SetSpacingBefore(
        TInfo::ClampSpacing(resolve(units.UnitRelativeSpacingBefore(), values.GetSpacingBefore())));
}

void TdxTagBaseHelper::GetRelativeLineSpacingProperties(TdxCssProperties& AProperties) const {
  const TdxString& unit = AProperties.GetRelativeProperties().UnitRelativeLineSpacing();
  if (!TdxRelativeProperties::IsRelative(unit)) return;
  TdxParagraphFormattingBase& paragraph = AProperties.ParagraphProperties();
  using S = TzaDiveDizuParagraphLineSpacing;
  const float amount = paragraph.Info().GetLineSpacing();
  // A percentage becomes a multiple of the line height, so 150 gives 1.5.
  if (unit == u"%") {
    paragraph.SetLineSpacingType(S::Multiple);
    paragraph.SetLineSpacing(TdxParagraphFormattingInfo::ClampLineSpacing(S::Multiple, amount / 100));
    return;
  }
  const float fontSize = FImporter->Position().CharacterFormatting().GetDoubleFontSize() / 2.0f;
  // Other units are taken as hundredths of the font size: at 12 pt an amount of 150 gives 18
  // points, which is kept within the limits for "at least" spacing.
  const float points = fontSize * amount / 100;
  paragraph.SetLineSpacing(TdxParagraphFormattingInfo::ClampLineSpacing(
      S::AtLeast, FTagBase->GetDocumentModel()->UnitConverter().PointsToModelUnitsF(points)));
}

void TdxTagBaseHelper::GetRelativeFontSizeProperties(TdxCssProperties& AProperties) const {
  const TdxString& unit = AProperties.GetRelativeProperties().UnitRelativeFontSize();
  if (!TdxRelativeProperties::IsRelative(unit)) return;
  TdxCharacterFormattingBase& characters = AProperties.CharacterProperties();
  const TdxHtmlInputPosition* parent = GetOldPosition();
  // The root size serves rem, and the saved outer size the other units. The current size is used
  // only when no tag is open.
  const double reference = unit == u"rem" ? FImporter->RootDoubleFontSize()
                           : parent      ? parent->CharacterFormatting().GetDoubleFontSize()
                                         : FImporter->Position().CharacterFormatting().GetDoubleFontSize();
  // The stored number is twice the percentage, and the reference is in half points. 150% is stored
  // as 300, and with a reference of 24 that makes 300 * 24 / 2 / 100 = 36 half points, or 18 pt.
  // The result is at least one half point.
  const double size = characters.GetDoubleFontSize() * reference / 2 / 100;
  // The model keeps sizes up to its largest one; beyond that a size would wrap.
  characters.SetDoubleFontSize(
      static_cast<int32_t>(std::clamp(std::nearbyint(size), 1.0, double(TdxPredefinedFontSizeCollection::MaxDoubleFontSize))));
}

void TdxTagBaseHelper::GetRelativeSizeProperties(TdxCssProperties& AProperties) const {
  const TdxRelativeProperties& units = AProperties.GetRelativeProperties();
  if (!TdxRelativeProperties::IsRelative(units.UnitRelativeWidth())) return;
  const IdxDocumentModelUnitConverter& converter = FTagBase->GetDocumentModel()->UnitConverter();
  // Whole points are used here, so 21 half points count as 10.
  const int32_t fontSize = FImporter->Position().CharacterFormatting().GetDoubleFontSize() / 2;
  const int32_t root = FImporter->RootDoubleFontSize();
  const TdxWidthUnitInfo width = GetRelativeWidth(converter, units.UnitRelativeWidth(), fontSize, root, units.RelativeWidth());
  const TdxWidthUnitInfo height =
      GetRelativeWidth(converter, units.UnitRelativeHeight(), fontSize, root, units.RelativeHeight());
  // The same width goes to the cell, table and image properties, while the height goes to the
  // image alone.
  TdxPreferredWidth& preferred = AProperties.CellProperties().PreferredWidth();
  preferred.SetValue(width.GetValue());
  preferred.SetType(width.GetType());
  AProperties.TableProperties().SetWidth(width);
  AProperties.ImageProperties().SetWidth(width);
  AProperties.ImageProperties().SetHeight(height);
}

// ---- merging ----

TdxParagraphFormattingOptions TdxTagBaseHelper::OverrideProperties(const TdxCssProperties& AProperties) {
  TdxHtmlInputPosition& position = FImporter->Position();

  const TdxCharacterFormattingBase& characters = AProperties.CharacterProperties();
  // The merge starts from the CSS values and then takes in the position's, so what the CSS sets
  // wins and the position fills in the rest. The paragraph below is merged in the same way.
  TdxMergedCharacterProperties mergedCharacters(characters.Info(), characters.Options());
  const TdxCharacterFormattingBase& positionCharacters = position.CharacterFormatting();
  mergedCharacters.Merge(TdxMergedCharacterProperties(positionCharacters.Info(), positionCharacters.Options()));
  position.CharacterFormatting().CopyFrom(mergedCharacters.Info(), mergedCharacters.Options());

  const TdxParagraphFormattingBase& paragraph = AProperties.ParagraphProperties();
  TdxMergedParagraphProperties mergedParagraph(paragraph.Info(), paragraph.Options());
  const TdxParagraphFormattingBase& positionParagraph = position.ParagraphFormatting();
  mergedParagraph.Merge(TdxMergedParagraphProperties(positionParagraph.Info(), positionParagraph.Options()));
  // A spacing set here ends an automatic spacing inherited from outside.
  const auto uses = [&paragraph](O AOption) { return paragraph.Options().GetValue(AOption); };
  // This has to come after the merge, which brings in the inherited flag, and before the copy to
  // the position. If a rule sets a spacing before of 6 pt inside an element with automatic
  // spacing, the flag would otherwise stay on beside the new value.
  if (uses(O::UseSpacingBefore) && !uses(O::UseBeforeAutoSpacing) &&
      mergedParagraph.Options().GetValue(O::UseBeforeAutoSpacing))
    mergedParagraph.Info().SetBeforeAutoSpacing(false);
  if (uses(O::UseSpacingAfter) && !uses(O::UseAfterAutoSpacing) &&
      mergedParagraph.Options().GetValue(O::UseAfterAutoSpacing))
    mergedParagraph.Info().SetAfterAutoSpacing(false);
  position.ParagraphFormatting().CopyFrom(mergedParagraph.Info(), mergedParagraph.Options());

  // These groups keep the same precedence: the CSS side is merged with the position's, and the
  // result is written back to the position.
  position.ListLevelProperties().CopyFrom(*AProperties.ListLevelProperties().MergeWith(position.ListLevelProperties()));
  position.TableProperties().CopyFrom(*AProperties.TableProperties().MergeWith(position.TableProperties()));
  // The borders follow the copy of the table properties, so they are laid over the values just
  // written there.
  position.TableProperties().SetBordersProperties(
      *AProperties.BordersProperties().MergeWith(position.TableProperties().BordersProperties()));
  position.RowProperties().CopyFrom(*AProperties.RowProperties().MergeWith(position.RowProperties()));
  position.ImageProperties().CopyFrom(*AProperties.ImageProperties().MergeWith(position.ImageProperties()));

  TdxTableCellProperties& cell = position.CellProperties();
  // The span is read before the cell properties are overwritten and put back afterwards. A cell
  // already spanning 3 columns still does so after a rule is applied; zero or less means there is
  // nothing to keep.
  const int32_t columnSpan = cell.GetColumnSpan();
  TdxMergedTableCellProperties mergedCell(AProperties.CellProperties());
  mergedCell.Merge(cell);
  cell.CopyFrom(mergedCell);
  if (columnSpan > 0) cell.SetColumnSpan(columnSpan);
  const TdxHtmlBordersProperties& borders = AProperties.BordersProperties();
  TdxTableCellBorders& cellBorders = cell.Borders();
  // The same CSS borders that went to the table properties are applied to the cell, side by side,
  // after the cell copy so that it does not overwrite them.
  borders.TopBorder().Apply(cellBorders.GetTopBorder());
  borders.LeftBorder().Apply(cellBorders.GetLeftBorder());
  borders.RightBorder().Apply(cellBorders.GetRightBorder());
  borders.BottomBorder().Apply(cellBorders.GetBottomBorder());

  // Returns the options of the CSS paragraph and not the merged ones, so that callers learn what
  // this source set and not what was inherited.
  return paragraph.Options();
}
