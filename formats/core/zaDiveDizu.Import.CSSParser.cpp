/*
 * Reads CSS text one character at a time and turns each rule into elements that pair a selector
 * with a set of formatting properties. The parser is a state machine: a handler per state collects
 * names and values, and the end of a declaration looks the name up in the keyword table, whose
 * function writes into the shared FCssProperties. At the closing brace these properties are copied
 * into one element per selector, and the next opening brace resets them. FCssProperties stays
 * locked for update while a rule is read, and each path has to release that lock. The unit
 * converter turns CSS lengths into model units.
 */
#include "formats/core/zaDiveDizu.Import.CSSParser.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "platform/Platform.Character.h"

#include <algorithm>

// ---- TdxRelativeProperties ----

bool TdxRelativeProperties::IsRelative(std::u16string_view AUnit) {
  // The comparison is exact, so units are expected in lower case.
  return AUnit == u"em" || AUnit == u"rem" || AUnit == u"ex" || AUnit == u"%";
}

void TdxRelativeProperties::SetUnit(TUnit AUnit, const TdxString& AValue) {
  FUnits[AUnit] = AValue;
  // The flag is only raised here; a later absolute unit does not lower it, Clear does.
  if (IsRelative(AValue)) FHasRelativeProperties = true;
}

void TdxRelativeProperties::Clear() {
  FHasRelativeProperties = false;
  for (TdxString& unit : FUnits) unit.clear();
}

bool TdxRelativeProperties::IsDefaultProperties() const {
  return std::all_of(FUnits.begin(), FUnits.end(), [](const TdxString& AUnit) { return AUnit.empty(); });
}

// ---- TUnitConverter ----

double TUnitConverter::ToPoints(const TdxUnitBase& AUnit, const TdxUnitConversionParameters& AParams) {
  // Gives the length in points; BaseValue is what percentages, em and ex are measured against.
  // With a base of 12, 150% gives 18, and 2em with an EmFactor of 1 gives 24.
  const double value = AUnit.Value();
  const double base = AParams.BaseValue;
  switch (AUnit.Type()) {
    // At a resolution of 96, 96 pixels are 72 points. A resolution of 0 gives 0 instead of
    // dividing by zero.
    case TdxUnitType::Pixel: return AParams.Resolution == 0 ? 0 : value * 72 / AParams.Resolution;
    case TdxUnitType::Point: return value;
    case TdxUnitType::Pica: return value * 12;
    case TdxUnitType::Inch: return value * 72;
    case TdxUnitType::Mm: return value * 72 / 25.4;
    case TdxUnitType::Cm: return value * 10 * 72 / 25.4;
    case TdxUnitType::Percentage: return base * value / 100;
    case TdxUnitType::Em: return base * value * AParams.EmFactor;
    case TdxUnitType::Ex: return base * value * AParams.ExFactor;
    // A number without a known unit is taken as points.
    default: return value;
  }
}

int32_t TUnitConverter::ToModelUnits(const TdxUnitBase& AUnit, const TdxUnitConversionParameters& AParams) const {
  // Model units per point, taken from the converter so that any model unit works;
  // the product is formed in extended precision and saturates.
  constexpr int32_t Sample = 1000;
  // Converting 1000 points and dividing keeps fractions of the ratio. If 1000 points are 20000
  // units, one point is 20, and 1.5 points become 30.
  const TdxExtended perPoint = static_cast<TdxExtended>(FConverter->PointsToModelUnitsF(Sample)) / Sample;
  // Truncates toward zero, so 30.9 units become 30.
  return TdxRounding::Trunc(static_cast<TdxExtended>(ToPoints(AUnit, AParams)) * perPoint);
}

int32_t TUnitConverter::DegreeToModelUnits(const TdxUnitBase& ARotation) const {
  // The fraction is cut off before the conversion: 45.9 degrees are converted as 45.
  return FConverter->DegreeToModelUnits(static_cast<float>(TdxRounding::Trunc(ARotation.Value())));
}

int32_t TUnitConverter::FDToModelUnits(const TdxUnitBase& ARotation) const {
  return FConverter->FDToModelUnits(TdxRounding::Trunc(ARotation.Value()));
}

// ---- TdxCssProperties ----

namespace {

constexpr char16_t DefaultFontName[] = u"Times New Roman";
constexpr int32_t DefaultDoubleFontSize = 24;

std::unique_ptr<TdxCharacterFormattingBase> CreateEmptyCharacterFormatting(TdxCustomPieceTable* APieceTable) {
  TdxCustomDocumentModel* model = APieceTable->DocumentModel();
  const auto& cache = TdxSimpleDocumentCache::Of(*model);
  // Starts from cache item 0 with empty options, so no attribute counts as used.
  auto result = std::make_unique<TdxCharacterFormattingBase>(
      APieceTable, TdxCharacterFormattingOptions(), &cache.CharacterFormattingInfoCache().GetItem(0), model);
  // The reader's defaults, none of them counting as set.
  std::unique_ptr<TdxCharacterFormattingInfo> info = result->Info().Clone();
  info->SetFontName(DefaultFontName);
  info->SetDoubleFontSize(DefaultDoubleFontSize);
  // Passing empty options again is what keeps the font name and size from looking like values of
  // the style sheet; IsDefaultProperties relies on these bits being zero.
  result->CopyFrom(*info, TdxCharacterFormattingOptions());
  return result;
}

std::unique_ptr<TdxParagraphFormattingBase> CreateEmptyParagraphFormatting(TdxCustomPieceTable* APieceTable) {
  TdxCustomDocumentModel* model = APieceTable->DocumentModel();
  const auto& cache = TdxSimpleDocumentCache::Of(*model);
  return std::make_unique<TdxParagraphFormattingBase>(
      APieceTable, TdxParagraphFormattingOptions(), &cache.ParagraphFormattingInfoCache().GetItem(0), model);
}

}  // namespace

// The cell properties get a reference to this object as their owner, so they cannot be moved to
// another TdxCssProperties; CopyFrom copies their content instead.
TdxCssProperties::TdxCssProperties(TdxCustomPieceTable* APieceTable)
    : FPieceTable(APieceTable),
      FParagraphProperties(CreateEmptyParagraphFormatting(APieceTable)),
      FCharacterProperties(CreateEmptyCharacterFormatting(APieceTable)),
      FListLevelProperties(std::make_unique<TdxHtmlListLevelProperties>()),
      FTableProperties(std::make_unique<TdxHtmlTableProperties>()),
      FRowProperties(std::make_unique<TdxHtmlTableRowProperties>()),
      FCellProperties(std::make_unique<TdxTableCellProperties>(APieceTable, *this)),
      FBordersProperties(std::make_unique<TdxHtmlBordersProperties>()),
      FImageProperties(std::make_unique<TdxHtmlImageProperties>()) {}

TdxCssProperties::~TdxCssProperties() = default;

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxCssProperties::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, AProperties);
}

TdxCssProperties::TRawProperties& TdxCssProperties::GetRawProperties() {
  // Created on first use. IsDefaultProperties tests only whether the map exists, so calling this
  // getter makes the object non-default even if nothing is stored.
  if (!FRawProperties) FRawProperties = std::make_unique<TRawProperties>();
  return *FRawProperties;
}

const IdxDocumentModelUnitConverter& TdxCssProperties::GetUnitConverter() const {
  return FPieceTable->DocumentModel()->UnitConverter();
}

// Copies the content part by part, leaving the owned objects in place; the update lock is not
// something a caller should expect to carry over.
void TdxCssProperties::CopyFrom(const TdxCssProperties& AValue) {
  FCharacterProperties->CopyFrom(*AValue.FCharacterProperties);
  FParagraphProperties->CopyFrom(*AValue.FParagraphProperties);
  FListLevelProperties->CopyFrom(*AValue.FListLevelProperties);
  FTableProperties->CopyFrom(*AValue.FTableProperties);
  FRowProperties->CopyFrom(*AValue.FRowProperties);
  FBordersProperties->CopyFrom(*AValue.FBordersProperties);
  FImageProperties->CopyFrom(*AValue.FImageProperties);
  FCellProperties->CopyFrom(*AValue.FCellProperties);
  FRelativeProperties = AValue.FRelativeProperties;
  FCssFloat = AValue.FCssFloat;
  if (!AValue.FRawProperties) {
    FRawProperties.reset();
    return;
  }
  TRawProperties& raw = GetRawProperties();
  for (const auto& [name, value] : *AValue.FRawProperties) raw[name] = value;
}

// Returns to the state after construction. Formatting parts are simply replaced, but the cell part
// needs care because it also holds the update lock.
void TdxCssProperties::Reset(TdxCustomDocumentModel&) {
  FCharacterProperties = CreateEmptyCharacterFormatting(FPieceTable);
  FParagraphProperties = CreateEmptyParagraphFormatting(FPieceTable);
  FListLevelProperties = std::make_unique<TdxHtmlListLevelProperties>();
  FTableProperties = std::make_unique<TdxHtmlTableProperties>();
  FRowProperties = std::make_unique<TdxHtmlTableRowProperties>();
  FBordersProperties = std::make_unique<TdxHtmlBordersProperties>();
  FImageProperties = std::make_unique<TdxHtmlImageProperties>();
  // A fresh object is the document's default cell, nothing set, without an undo step.
  if (!IsUpdateLocked()) FCellProperties = std::make_unique<TdxTableCellProperties>(FPieceTable, *this);
  else FCellProperties->ResetAllUse();
  // These are members held by value or by optional pointer, so they are cleared one by one.
  FRelativeProperties.Clear();
  FCssFloat = TdxHtmlCssFloat::NotSet;
  FRawProperties.reset();
}

bool TdxCssProperties::IsDefaultProperties() const {
  // True only if no part has anything set. The parser uses this to drop empty rules, so a new kind
  // of property must be added here, or rules that set only that property would be lost.
  return FCharacterProperties->Options().Value().ToBits() == 0 &&
         FParagraphProperties->Options().Value().ToBits() == 0 && FListLevelProperties->IsDefaultProperties() &&
         FTableProperties->IsDefaultProperties() && FRowProperties->IsDefaultProperties() &&
         FBordersProperties->IsDefaultProperties() && FImageProperties->IsDefaultProperties() &&
         FRelativeProperties.IsDefaultProperties() && !FRawProperties && FCssFloat == TdxHtmlCssFloat::NotSet &&
         FCellProperties->GetUseValue() == 0;
}

// The cell properties' update lock stands for the lock of the whole object; calls must be paired
// with EndUpdate, and pairs may nest.
void TdxCssProperties::BeginUpdate() { FCellProperties->BeginPropertiesUpdate(); }

void TdxCssProperties::EndUpdate() { FCellProperties->EndPropertiesUpdate(); }

bool TdxCssProperties::IsUpdateLocked() const { return FCellProperties->GetIsSuspendUpdateOptions(); }

// ---- TdxCssElement ----

TdxCssElement::TdxCssElement(int32_t AIndex, std::unique_ptr<TdxSelector> ASelector, TdxCustomPieceTable* APieceTable)
    : FIndex(AIndex), FSelector(std::move(ASelector)), FProperties(std::make_unique<TdxCssProperties>(APieceTable)) {}

// ---- TdxCustomCssParser ----

namespace {

bool IsAsciiLower(char16_t ACh) { return ACh >= u'a' && ACh <= u'z'; }
// Only a to z are changed, so the result does not depend on the locale and other letters pass
// through as they are.
char16_t AsciiUpper(char16_t ACh) { return IsAsciiLower(ACh) ? static_cast<char16_t>(ACh - u'a' + u'A') : ACh; }

// Every character up to U+0020 removed at both ends.
std::u16string_view TrimControl(std::u16string_view AText) {
  while (!AText.empty() && AText.front() <= u' ') AText.remove_prefix(1);
  while (!AText.empty() && AText.back() <= u' ') AText.remove_suffix(1);
  // Still a view into the caller's text, so it must be copied before that text changes.
  return AText;
}

}  // namespace

TdxCustomCssParser::TdxCustomCssParser(TdxCustomDocumentModel* ADocumentModel)
    : FDocumentModel(ADocumentModel),
      FCssProperties(std::make_unique<TdxCssProperties>(ADocumentModel->GetMainPart())) {}

TdxCustomCssParser::~TdxCustomCssParser() {
  // If a keyword function throws, the rule's own lock is still held when the parser is destroyed;
  // it is released here while the properties still exist.
  if (FCssProperties->IsUpdateLocked()) FCssProperties->EndUpdate();
}

// Brings property names to the spelling used as key in the keyword table: both "color" and "Color"
// become "COLOR".
TdxString TdxCustomCssParser::ConvertKeyToUpper(std::u16string_view AKey) {
  TdxString result(AKey);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
  return result;
}

bool TdxCustomCssParser::CompareNoCase(std::u16string_view A, std::u16string_view B) {
  // Letters outside ASCII have to match exactly. The size check comes first, as std::equal reads B
  // for the whole length of A.
  const auto sameLetter = [](char16_t X, char16_t Y) { return AsciiUpper(X) == AsciiUpper(Y); };
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), sameLetter);
}

const std::array<TdxCustomCssParser::THandler, 15>& TdxCustomCssParser::StateHandlers() {
  // In the order of TdxCssParserState.
  static constexpr std::array<THandler, 15> handlers{
      &TdxCustomCssParser::ReadSelectorChar,          &TdxCustomCssParser::ReadPropertiesNameChar,
      &TdxCustomCssParser::WaitColonSymbolChar,       &TdxCustomCssParser::SkipPropertiesChar,
      &TdxCustomCssParser::WaitPropertiesValueChar,   &TdxCustomCssParser::ReadValueInQuotesChar,
      &TdxCustomCssParser::ReadValueInApostropheChar, &TdxCustomCssParser::ReadValueInParenthesesChar,
      &TdxCustomCssParser::ReadPropertiesValueChar,   &TdxCustomCssParser::WaitPropertiesKeywordChar,
      &TdxCustomCssParser::ReadPropertiesKeywordChar, &TdxCustomCssParser::WaitStartCommentChar,
      &TdxCustomCssParser::ReadCommentChar,           &TdxCustomCssParser::WaitEndCommentChar,
      &TdxCustomCssParser::SkipNestedPropertiesChar,
  };
  // A new state needs its handler at the matching position and a larger array size.
  return handlers;
}

void TdxCustomCssParser::SetCssParserState(TdxCssParserState AState) {
  // Remembers the state being left, so that a comment can return to it. States inside a comment
  // must not go through here, or the way back would be lost.
  FParentState = FState;
  FState = AState;
}

// Reads a whole style sheet. The result points to the parser's own collection, so it is valid only
// while the parser lives, and a further call appends to it. Empty text gives null, not an empty
// collection.
TdxCssElementCollection* TdxCustomCssParser::Parse(std::u16string_view AText) {
  if (AText.empty()) return nullptr;
  for (char16_t ch : AText) ReadCharacter(ch);
  FinishInput();
  return &FCssElementCollection;
}

TdxCssElementCollection* TdxCustomCssParser::ParseAttribute(std::u16string_view AText) {
  if (AText.empty()) return nullptr;
  FCssProperties->BeginUpdate();
  // Attribute text such as "color:red" has no selector and no braces, so reading starts directly
  // at a property name.
  SetCssParserState(TdxCssParserState::ReadPropertiesName);
  for (char16_t ch : AText) ReadCharacter(ch);
  // The last declaration often has no semicolon; without this call "red" in "color:red" would
  // never be applied.
  EndProperty();
  // The selector is empty on purpose. EndRule would skip it, so the element is added directly.
  AddCssElement(std::make_unique<TdxSelector>());
  FinishInput();
  return &FCssElementCollection;
}

void TdxCustomCssParser::FinishInput() {
  // A closing brace may already have released the lock, hence the test before ending it.
  if (FCssProperties->IsUpdateLocked()) FCssProperties->EndUpdate();
}

void TdxCustomCssParser::ClearDeclaration() {
  FProperties.clear();
  FPropertiesValue.clear();
  FPropertiesValues.clear();
  FPropertiesKeyword.clear();
}

void TdxCustomCssParser::EndProperty() {
  // The last value is still in the buffer, as only a comma moves one to the list. "Arial, serif"
  // arrives here with "Arial" in the list and "serif" in the buffer.
  if (!FPropertiesValue.empty()) FPropertiesValues.emplace_back(TrimControl(FPropertiesValue));
  // A nested lock around the keyword function, balanced on both the normal and the failing path.
  FCssProperties->BeginUpdate();
  try {
    if (!FPropertiesValues.empty()) FindKeywordInTable();
  } catch (...) {
    FCssProperties->EndUpdate();
    // Clears the half-read declaration before passing the exception on, so its text cannot run
    // into the next one.
    ClearDeclaration();
    throw;
  }
  FCssProperties->EndUpdate();
  ClearDeclaration();
}

void TdxCustomCssParser::FindKeywordInTable() {
  const TdxString name = ConvertKeyToUpper(FProperties);
  if (name.empty()) return;
  const TdxCssKeywordTable& table = GetCssKeywordTable();
  const auto found = table.find(name);
  // Names not in the table are ignored, so unsupported properties do no harm to the rest of the
  // rule.
  if (found != table.end()) found->second(*FCssProperties, FPropertiesValues);
}

void TdxCustomCssParser::AddCssElement(std::unique_ptr<TdxSelector> ASelector) {
  // A rule that set nothing produces no element.
  if (FCssProperties->IsDefaultProperties()) return;
  // The index is the element's position, taken before it is added, so it follows the order of the
  // text.
  auto element = std::make_unique<TdxCssElement>(static_cast<int32_t>(FCssElementCollection.size()),
                                                 std::move(ASelector), FCssProperties->PieceTable());
  // A copy is needed because the selectors of a rule share FCssProperties: "h1, h2 {color:red}"
  // gives two elements with equal but separate properties.
  element->Properties().CopyFrom(*FCssProperties);
  FCssElementCollection.push_back(std::move(element));
}

void TdxCustomCssParser::EndRule() {
  // Comes first, since the last declaration before the brace may lack its semicolon and must be in
  // the properties before they are copied.
  EndProperty();
  for (std::unique_ptr<TdxSelector>& selector : FSelectors)
    if (!selector->Elements().empty()) AddCssElement(std::move(selector));
  FSelectors.clear();
  FinishInput();
  SetCssParserState(TdxCssParserState::ReadSelector);
}

// Handles the characters with the same meaning throughout a declaration block and returns true if
// it used the character; callers must then stop. The quote and parenthesis states do not call it,
// so a semicolon or slash there stays part of the value.
bool TdxCustomCssParser::ReadGeneralCharacter(char16_t ACh) {
  switch (ACh) {
    case u'/': SetCssParserState(TdxCssParserState::WaitStartComment); return true;
    case u';':
      EndProperty();
      SetCssParserState(TdxCssParserState::ReadPropertiesName);
      return true;
    // A brace inside a block opens a nested rule, as in "@media print { p { color:red } }"; its
    // content is skipped.
    case u'{': SetCssParserState(TdxCssParserState::SkipNestedProperties); return true;
    case u'}': EndRule(); return true;
    default: return false;
  }
}

void TdxCustomCssParser::ReadSelectorChar(char16_t ACh) {
  if (ACh == u'{') {
    FSelectors = TdxSelectorParser(FSelectorsText).Parse();
    FSelectorsText.clear();
    // Reset comes before BeginUpdate, so it meets unlocked properties and can replace the cell
    // part. EndRule releases the lock taken here.
    FCssProperties->Reset(*FDocumentModel);
    FCssProperties->BeginUpdate();
    SetCssParserState(TdxCssParserState::ReadPropertiesName);
  } else if (ACh == u'/') {
    SetCssParserState(TdxCssParserState::WaitStartComment);
  } else {
    FSelectorsText += ACh;
  }
}

void TdxCustomCssParser::ReadPropertiesNameChar(char16_t ACh) {
  if (ReadGeneralCharacter(ACh)) return;
  if (TdxCharacter::IsWhiteSpace(ACh)) {
    // Spaces before the name are skipped; the first space after it ends the name.
    if (!FProperties.empty()) SetCssParserState(TdxCssParserState::WaitColonSymbol);
  } else if (ACh == u':') {
    SetCssParserState(TdxCssParserState::WaitPropertiesValue);
  } else {
    FProperties += ACh;
  }
}

void TdxCustomCssParser::WaitColonSymbolChar(char16_t ACh) {
  if (ReadGeneralCharacter(ACh)) return;
  // Anything else before the colon is ignored.
  if (ACh == u':') SetCssParserState(TdxCssParserState::WaitPropertiesValue);
}

void TdxCustomCssParser::WaitPropertiesValueChar(char16_t ACh) {
  if (ReadGeneralCharacter(ACh) || TdxCharacter::IsWhiteSpace(ACh)) return;
  if (ACh == u'"') {
    SetCssParserState(TdxCssParserState::ReadPropertiesValueInQuotes);
  } else if (ACh == u'\'') {
    SetCssParserState(TdxCssParserState::ReadPropertiesValueInApostrophe);
  } else {
    FPropertiesValue += ACh;
    // The first character is stored here because the next state sees only what follows.
    SetCssParserState(TdxCssParserState::ReadPropertiesValue);
  }
}

void TdxCustomCssParser::ReadValueInQuotesChar(char16_t ACh) {
  // The quotes themselves are not stored, so the value is the bare text. Reading then goes on as
  // an ordinary value up to the semicolon, comma or brace.
  if (ACh == u'"') SetCssParserState(TdxCssParserState::ReadPropertiesValue);
  else FPropertiesValue += ACh;
}

void TdxCustomCssParser::ReadValueInApostropheChar(char16_t ACh) {
  if (ACh == u'\'') SetCssParserState(TdxCssParserState::ReadPropertiesValue);
  else FPropertiesValue += ACh;
}

void TdxCustomCssParser::ReadValueInParenthesesChar(char16_t ACh) {
  // Keeps everything up to the closing parenthesis, so "rgb(255,0,0)" stays one value and is not
  // split at its commas.
  FPropertiesValue += ACh;
  if (ACh == u')') SetCssParserState(TdxCssParserState::ReadPropertiesValue);
}

void TdxCustomCssParser::ReadPropertiesValueChar(char16_t ACh) {
  if (ReadGeneralCharacter(ACh)) return;
  ReadValueCharCore(ACh);
}

void TdxCustomCssParser::ReadValueCharCore(char16_t ACh) {
  switch (ACh) {
    // The exclamation mark ends the value: "red !important" leaves "red " in the buffer, and
    // EndProperty trims the space.
    case u'!': SetCssParserState(TdxCssParserState::WaitPropertiesKeyword); break;
    case u'(':
      FPropertiesValue += ACh;
      SetCssParserState(TdxCssParserState::ReadPropertiesValueInParentheses);
      break;
    case u',':
      FPropertiesValues.push_back(FPropertiesValue);
      FPropertiesValue.clear();
      // Goes back to waiting, so spaces after the comma are dropped and the next value may be
      // quoted.
      SetCssParserState(TdxCssParserState::WaitPropertiesValue);
      break;
    default: FPropertiesValue += ACh;
  }
}

void TdxCustomCssParser::WaitPropertiesKeywordChar(char16_t ACh) {
  if (ReadGeneralCharacter(ACh) || TdxCharacter::IsWhiteSpace(ACh)) return;
  FPropertiesKeyword.clear();
  SetCssParserState(TdxCssParserState::ReadPropertiesKeyword);
  // Passes the character on, or the keyword would lose its first letter.
  ReadPropertiesKeywordChar(ACh);
}

void TdxCustomCssParser::ReadPropertiesKeywordChar(char16_t ACh) {
  if (ReadGeneralCharacter(ACh)) return;
  FPropertiesKeyword += ACh;
}

void TdxCustomCssParser::WaitStartCommentChar(char16_t ACh) {
  if (ACh == u'*') {
    SetStateDirect(TdxCssParserState::ReadComment);
    return;
  }
  // Copied first, because SetCssParserState overwrites FParentState.
  const TdxCssParserState parent = FParentState;
  SetCssParserState(parent);
  if (parent != TdxCssParserState::ReadPropertiesValue) return;
  // The slash belonged to the value after all. In "12px/14px" the "1" arrives here, so the slash
  // is put back and the "1" is read again as a value character; a semicolon would end the
  // declaration in the same way.
  FPropertiesValue += u'/';
  ReadPropertiesValueChar(ACh);
}

void TdxCustomCssParser::ReadCommentChar(char16_t ACh) {
  if (ACh == u'*') SetStateDirect(TdxCssParserState::WaitEndComment);
}

void TdxCustomCssParser::WaitEndCommentChar(char16_t ACh) {
  if (ACh == u'/') SetCssParserState(FParentState);
  else if (ACh != u'*') SetStateDirect(TdxCssParserState::ReadComment);
}

void TdxCustomCssParser::SkipNestedPropertiesChar(char16_t ACh) {
  if (ACh == u'{') {
    // Counts only braces opened inside the nested block; the one that led here is not counted. In
    // "{a{b}c}" the count goes to 1, back to 0, and the last brace ends the skipping.
    ++FBracketCount;
  } else if (ACh == u'}') {
    if (FBracketCount > 0) {
      --FBracketCount;
      return;
    }
    // Drops the nested rule's selector, which was collected as if it were a property name.
    ClearDeclaration();
    SetCssParserState(TdxCssParserState::ReadPropertiesName);
  }
}
