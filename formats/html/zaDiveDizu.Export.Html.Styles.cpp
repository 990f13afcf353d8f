#include "formats/html/zaDiveDizu.Export.Html.h"

#include "platform/Platform.RegularExpression.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.MachineNumbers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct TUnitName {
  std::u16string_view Text;
  TdxWebUnitType Type;
};
constexpr std::array<TUnitName, 9> UnitNames{{
    {u"px", TdxWebUnitType::Pixel}, {u"pt", TdxWebUnitType::Point}, {u"pc", TdxWebUnitType::Pica},
    {u"in", TdxWebUnitType::Inch}, {u"mm", TdxWebUnitType::Mm}, {u"cm", TdxWebUnitType::Cm},
    {u"%", TdxWebUnitType::Percentage}, {u"em", TdxWebUnitType::Em}, {u"ex", TdxWebUnitType::Ex},
}};

struct TFontSizeName {
  std::u16string_view Text;
  TdxWebFontSize Size;
};
// Every spelling read; the first of each size is the one written.
constexpr std::array<TFontSizeName, 13> FontSizeNames{{
    {u"smaller", TdxWebFontSize::Smaller}, {u"larger", TdxWebFontSize::Larger},
    {u"xx-small", TdxWebFontSize::XXSmall}, {u"x-small", TdxWebFontSize::XSmall},
    {u"small", TdxWebFontSize::Small},     {u"medium", TdxWebFontSize::Medium},
    {u"large", TdxWebFontSize::Large},     {u"x-large", TdxWebFontSize::XLarge},
    {u"xx-large", TdxWebFontSize::XXLarge}, {u"xxsmall", TdxWebFontSize::XXSmall},
    {u"xsmall", TdxWebFontSize::XSmall},   {u"xlarge", TdxWebFontSize::XLarge},
    {u"xxlarge", TdxWebFontSize::XXLarge},
}};

constexpr std::array<std::u16string_view, 10> BorderStyleNames{
    u"NotSet", u"None", u"Dotted", u"Dashed", u"Solid", u"Double", u"Groove", u"Ridge", u"Inset", u"Outset"};

constexpr std::array<std::u16string_view, 15> AssignedValueKeys{
    u"BackColor", u"BorderColor", u"BorderStyle", u"BorderWidth", u"class", u"ForeColor", u"Height", u"Width",
    u"Font_Bold", u"Font_Italic", u"Font_Names", u"Font_Overline", u"Font_Size", u"Font_Strikeout", u"Font_Underline"};

std::u16string_view Trim(std::u16string_view AText) {
  while (!AText.empty() && AText.front() <= u' ') AText.remove_prefix(1);
  while (!AText.empty() && AText.back() <= u' ') AText.remove_suffix(1);
  return AText;
}

void CheckRange(double AValue) {
  if (!(AValue >= -32768 && AValue <= 32767)) throw EArgumentOutOfRangeException(u"value");
}

// A number with "." as the decimal separator; ',' groups digits.
double ParseNumber(std::u16string_view AText) {
  std::string text;
  for (const char16_t c : AText)
    if (c != u',') text += static_cast<char>(c);
  size_t length = 0;
  const double value = ParseMachineNumber(text, &length);
  if (text.empty() || length != text.size() || !std::isfinite(value))
    throw EParserError(u"UnitParseNumericPart");
  return value;
}

std::u16string FormatGeneral(double AValue) {
  return Utf8ToUtf16(MachineGeneral(AValue, 15));
}

using TAssignedValue = TdxWebStyle::TAssignedValue;

}  // namespace

std::u16string_view BorderStyleName(TdxWebBorderStyle AStyle) { return BorderStyleNames[static_cast<size_t>(AStyle)]; }

// --- TdxWebUnit --------------------------------------------------------------

TdxWebUnit::TdxWebUnit(int32_t APixels) : FType(TdxWebUnitType::Pixel), FValue(APixels) { CheckRange(APixels); }

TdxWebUnit::TdxWebUnit(double AValue, TdxWebUnitType AType) : FType(AType), FValue(AValue) {
  CheckRange(AValue);
  if (AType == TdxWebUnitType::Pixel) FValue = std::trunc(AValue);
}

std::u16string_view TdxWebUnit::GetStringFromType(TdxWebUnitType AType) {
  for (const TUnitName& name : UnitNames)
    if (name.Type == AType) return name.Text;
  return {};
}

std::optional<TdxWebUnitType> TdxWebUnit::GetTypeFromString(std::u16string_view AText) {
  for (const TUnitName& name : UnitNames)
    if (name.Text == AText) return name.Type;
  return std::nullopt;
}

TdxWebUnit TdxWebUnit::Parse(std::u16string_view AText, TdxWebUnitType ADefaultType) {
  const std::u16string text = AsciiLowerCase(Trim(AText));
  if (text.empty()) return {};
  const size_t digits = text.find_first_not_of(u"0123456789,-.");
  if (digits == 0) throw EParserError(u"UnitParseNoDigits");
  const std::u16string_view number = std::u16string_view(text).substr(0, digits);
  const std::u16string_view unitText = Trim(std::u16string_view(text).substr(number.size()));
  TdxWebUnitType type = ADefaultType;
  if (!unitText.empty()) {
    const std::optional<TdxWebUnitType> found = GetTypeFromString(unitText);
    if (!found) throw EArgumentOutOfRangeException(u"value");
    type = *found;
  }
  return TdxWebUnit(ParseNumber(number), type);
}

std::u16string TdxWebUnit::ToString() const {
  if (IsEmpty()) return {};
  const std::u16string number =
      FType == TdxWebUnitType::Pixel ? IntToStr(static_cast<long long>(FValue)) : FormatGeneral(FValue);
  return number + std::u16string(GetStringFromType(FType));
}

// --- TdxWebFontUnit ----------------------------------------------------------

TdxWebFontUnit::TdxWebFontUnit(const TdxWebUnit& AUnit)
    : FType(AUnit.IsEmpty() ? TdxWebFontSize::NotSet : TdxWebFontSize::AsUnit), FUnit(AUnit) {}

TdxWebFontUnit TdxWebFontUnit::Parse(std::u16string_view AText) {
  const std::u16string text = AsciiLowerCase(Trim(AText));
  if (text.empty()) return {};
  for (const TFontSizeName& name : FontSizeNames)
    if (name.Text == text) return TdxWebFontUnit(name.Size);
  return TdxWebFontUnit(TdxWebUnit::Parse(text, TdxWebUnitType::Point));
}

std::u16string TdxWebFontUnit::ToString() const {
  if (FType == TdxWebFontSize::NotSet) return {};
  if (FType == TdxWebFontSize::AsUnit) return FUnit.ToString();
  for (const TFontSizeName& name : FontSizeNames)
    if (name.Size == FType) return std::u16string(name.Text);
  return {};
}

// --- TdxWebStyle -------------------------------------------------------------

TdxWebStyle::TdxWebStyle(TdxStateBag* ABag) {
  if (!ABag) {
    FOwnStateBag = std::make_unique<TdxStateBag>();
    ABag = FOwnStateBag.get();
  }
  FStateBag = ABag;
}

std::u16string_view TdxWebStyle::KeyOf(TAssignedValue AValue) { return AssignedValueKeys[static_cast<size_t>(AValue)]; }

template <class T>
T TdxWebStyle::Get(TAssignedValue AValue, T ADefault) const {
  if (!IsSet(AValue)) return ADefault;
  const T* value = std::get_if<T>(&FStateBag->GetItem(KeyOf(AValue)));
  return value ? *value : ADefault;
}

void TdxWebStyle::Set(TAssignedValue AValue, TdxStateBag::TValue AItem) {
  FStateBag->SetItem(KeyOf(AValue), std::move(AItem));
  SetBit(AValue);
}

TdxAlphaColor TdxWebStyle::BackColor() const { return Get<TdxAlphaColor>(TAssignedValue::BackColor, 0); }
void TdxWebStyle::SetBackColor(TdxAlphaColor AValue) { Set(TAssignedValue::BackColor, AValue); }
TdxAlphaColor TdxWebStyle::BorderColor() const { return Get<TdxAlphaColor>(TAssignedValue::BorderColor, 0); }
void TdxWebStyle::SetBorderColor(TdxAlphaColor AValue) { Set(TAssignedValue::BorderColor, AValue); }
TdxAlphaColor TdxWebStyle::ForeColor() const { return Get<TdxAlphaColor>(TAssignedValue::ForeColor, 0); }
void TdxWebStyle::SetForeColor(TdxAlphaColor AValue) { Set(TAssignedValue::ForeColor, AValue); }

TdxWebBorderStyle TdxWebStyle::BorderStyle() const {
  return Get(TAssignedValue::BorderStyle, TdxWebBorderStyle::NotSet);
}
void TdxWebStyle::SetBorderStyle(TdxWebBorderStyle AValue) { Set(TAssignedValue::BorderStyle, AValue); }

TdxWebUnit TdxWebStyle::BorderWidth() const { return Get(TAssignedValue::BorderWidth, TdxWebUnit()); }
void TdxWebStyle::SetBorderWidth(const TdxWebUnit& AValue) {
  if (!AValue.IsEmpty() && (AValue.FType == TdxWebUnitType::Percentage || AValue.FValue < 0))
    throw EArgumentOutOfRangeException(u"value");
  Set(TAssignedValue::BorderWidth, AValue);
}

TdxWebUnit TdxWebStyle::Height() const { return Get(TAssignedValue::Height, TdxWebUnit()); }
void TdxWebStyle::SetHeight(const TdxWebUnit& AValue) {
  if (AValue.FValue < 0) throw EArgumentOutOfRangeException(u"AValue");
  Set(TAssignedValue::Height, AValue);
}

TdxWebUnit TdxWebStyle::Width() const { return Get(TAssignedValue::Width, TdxWebUnit()); }
void TdxWebStyle::SetWidth(const TdxWebUnit& AValue) {
  if (AValue.FValue < 0) throw EArgumentOutOfRangeException(u"AValue");
  Set(TAssignedValue::Width, AValue);
}

std::u16string TdxWebStyle::CssClass() const { return Get(TAssignedValue::CssClass, std::u16string()); }
void TdxWebStyle::SetCssClass(std::u16string_view AValue) { Set(TAssignedValue::CssClass, std::u16string(AValue)); }

void TdxWebStyle::FillStyleAttributes(TdxCssStyleCollection& AAttributes) const {
  const auto color = [&](TAssignedValue AValue, TdxHtmlTextWriterStyle AKey) {
    const TdxAlphaColor value = Get<TdxAlphaColor>(AValue, 0);
    if (value != TdxAlphaColors::Empty) AAttributes.Add(AKey, TdxHtmlConvert::ToHtml(value));
  };
  color(TAssignedValue::ForeColor, TdxHtmlTextWriterStyle::Color);
  color(TAssignedValue::BackColor, TdxHtmlTextWriterStyle::BackgroundColor);
  color(TAssignedValue::BorderColor, TdxHtmlTextWriterStyle::BorderColor);

  const TdxWebUnit borderWidth = BorderWidth();
  const TdxWebBorderStyle borderStyle = BorderStyle();
  if (!borderWidth.IsEmpty()) {
    AAttributes.Add(TdxHtmlTextWriterStyle::BorderWidth, borderWidth.ToString());
    if (borderStyle != TdxWebBorderStyle::NotSet)
      AAttributes.Add(TdxHtmlTextWriterStyle::BorderStyle, BorderStyleName(borderStyle));
    else if (borderWidth.FValue != 0)
      AAttributes.Add(TdxHtmlTextWriterStyle::BorderStyle, u"solid");
  } else if (borderStyle != TdxWebBorderStyle::NotSet) {
    AAttributes.Add(TdxHtmlTextWriterStyle::BorderStyle, BorderStyleName(borderStyle));
  }

  const std::vector<std::u16string> names = FFontInfo.Names();
  if (!names.empty()) {
    std::u16string joined;
    for (const std::u16string& name : names) joined += (joined.empty() ? u"" : u",") + name;
    AAttributes.Add(TdxHtmlTextWriterStyle::FontFamily, joined);
  }
  const TdxWebFontUnit size = FFontInfo.Size();
  if (!size.IsEmpty()) AAttributes.Add(TdxHtmlTextWriterStyle::FontSize, size.ToString());
  if (IsSet(TAssignedValue::FontBold))
    AAttributes.Add(TdxHtmlTextWriterStyle::FontWeight, TdxHtmlStyleRender::GetFontWeight(FFontInfo.Bold()));
  if (IsSet(TAssignedValue::FontItalic))
    AAttributes.Add(TdxHtmlTextWriterStyle::FontStyle, TdxHtmlStyleRender::GetFontStyle(FFontInfo.Italic()));

  std::u16string decoration;
  const auto decorate = [&decoration](bool AOn, std::u16string_view AText) {
    if (AOn) decoration += (decoration.empty() ? u"" : u" ") + std::u16string(AText);
  };
  decorate(FFontInfo.Underline(), u"underline");
  decorate(FFontInfo.Overline(), u"overline");
  decorate(FFontInfo.Strikeout(), u"line-through");
  if (!decoration.empty())
    AAttributes.Add(TdxHtmlTextWriterStyle::TextDecoration, decoration);
  else if (IsSet(TAssignedValue::FontUnderline) || IsSet(TAssignedValue::FontOverline) ||
           IsSet(TAssignedValue::FontStrikeout))
    AAttributes.Add(TdxHtmlTextWriterStyle::TextDecoration, u"none");

  if (!Height().IsEmpty()) AAttributes.Add(TdxHtmlTextWriterStyle::Height, Height().ToString());
  if (!Width().IsEmpty()) AAttributes.Add(TdxHtmlTextWriterStyle::Width, Width().ToString());
}

std::unique_ptr<TdxCssStyleCollection> TdxWebStyle::GetStyleAttributes() const {
  auto result = std::make_unique<TdxCssStyleCollection>();
  FillStyleAttributes(*result);
  return result;
}

void TdxWebStyle::AddAttributesToRender(TdxHtmlTextWriter& AWriter) const {
  std::u16string cssClass = CssClass();
  if (!FRegisteredCssClass.empty())
    cssClass = cssClass.empty() ? FRegisteredCssClass : cssClass + u' ' + FRegisteredCssClass;
  if (!cssClass.empty()) AWriter.AddAttribute(TdxHtmlTextWriterAttribute::Class, cssClass);
  if (FRegisteredCssClass.empty()) GetStyleAttributes()->Render(AWriter);
}

// --- TdxWebFontInfo ----------------------------------------------------------

bool TdxWebFontInfo::Bold() const { return FOwner.Get(TAssignedValue::FontBold, false); }
void TdxWebFontInfo::SetBold(bool AValue) { FOwner.Set(TAssignedValue::FontBold, AValue); }
bool TdxWebFontInfo::Italic() const { return FOwner.Get(TAssignedValue::FontItalic, false); }
void TdxWebFontInfo::SetItalic(bool AValue) { FOwner.Set(TAssignedValue::FontItalic, AValue); }
bool TdxWebFontInfo::Overline() const { return FOwner.Get(TAssignedValue::FontOverline, false); }
void TdxWebFontInfo::SetOverline(bool AValue) { FOwner.Set(TAssignedValue::FontOverline, AValue); }
bool TdxWebFontInfo::Strikeout() const { return FOwner.Get(TAssignedValue::FontStrikeout, false); }
void TdxWebFontInfo::SetStrikeout(bool AValue) { FOwner.Set(TAssignedValue::FontStrikeout, AValue); }
bool TdxWebFontInfo::Underline() const { return FOwner.Get(TAssignedValue::FontUnderline, false); }
void TdxWebFontInfo::SetUnderline(bool AValue) { FOwner.Set(TAssignedValue::FontUnderline, AValue); }

std::vector<std::u16string> TdxWebFontInfo::Names() const {
  return FOwner.Get(TAssignedValue::FontNames, std::vector<std::u16string>());
}
void TdxWebFontInfo::SetNames(std::vector<std::u16string> AValue) { FOwner.Set(TAssignedValue::FontNames, std::move(AValue)); }

std::u16string TdxWebFontInfo::Name() const {
  const std::vector<std::u16string> names = Names();
  return names.empty() ? std::u16string() : names.front();
}

void TdxWebFontInfo::SetName(std::u16string_view AValue) {
  SetNames(AValue.empty() ? std::vector<std::u16string>() : std::vector<std::u16string>{std::u16string(AValue)});
}

TdxWebFontUnit TdxWebFontInfo::Size() const { return FOwner.Get(TAssignedValue::FontSize, TdxWebFontUnit()); }
void TdxWebFontInfo::SetSize(const TdxWebFontUnit& AValue) {
  if (AValue.FType == TdxWebFontSize::AsUnit && AValue.FUnit.FValue < 0) throw EArgumentOutOfRangeException(u"value");
  FOwner.Set(TAssignedValue::FontSize, AValue);
}

std::u16string TdxWebFontInfo::ToString() const {
  const std::u16string size = Size().ToString();
  const std::u16string name = Name();
  if (size.empty()) return name;
  return name.empty() ? size : name + u", " + size;
}

// --- TdxHtmlStyleRender ------------------------------------------------------

// A name read from a file may hold anything: what would end the declaration, the rule
// or the style element (a tag's brackets) is left out of it.
std::u16string TdxHtmlStyleRender::GetCorrectedFamilyName(std::u16string_view AName) {
  static const TdxRegularExpression blankDigit(u"\\s\\d");
  constexpr std::u16string_view Markup = u"<>;{}'\"\\";
  std::u16string name;
  for (const char16_t c : AName)
    if (c >= u' ' && Markup.find(c) == std::u16string_view::npos) name += c;
  if (blankDigit.Match(name)) return u"'" + name + u"'";
  return name;
}

std::u16string TdxHtmlStyleRender::GetTextDecorationValue(bool AUnderline, bool AStrikeout) {
  std::u16string result;
  if (AStrikeout) result += u" line-through";
  if (AUnderline) result += u" underline";
  return result;
}

void TdxHtmlStyleRender::GetFontHtml(std::u16string_view AFontName, TdxGraphicUnit, bool ABold,
                                     TdxCssStyleCollection& AStyle, bool AUnderline, bool AStrikeout, bool AItalic,
                                     std::u16string_view ASizeText) {
  AStyle.Add(u"font-family", GetCorrectedFamilyName(AFontName));
  AStyle.Add(u"font-size", ASizeText);
  AStyle.Add(u"font-weight", GetFontWeight(ABold));
  AStyle.Add(u"font-style", GetFontStyle(AItalic));
  // The leading blank only separates the values.
  const std::u16string decoration = GetTextDecorationValue(AUnderline, AStrikeout);
  if (!decoration.empty()) AStyle.Add(u"text-decoration", std::u16string_view(decoration).substr(1));
}

void TdxHtmlStyleRender::GetHtmlStyle(std::u16string_view AFontName, TdxGraphicUnit AUnit, bool ABold,
                                      TdxCssStyleCollection& AStyle, TdxAlphaColor ABackColor, TdxAlphaColor AForeColor,
                                      bool AUnderline, bool AStrikeout, bool AItalic, double ASize, bool ASizeInPixels) {
  AStyle.Add(u"color", TdxHtmlConvert::ToHtml(AForeColor));
  AStyle.Add(u"background-color", TdxHtmlConvert::ToHtml(ABackColor));
  const std::u16string size = ASizeInPixels ? TdxHtmlConvert::FontSizeToStringInPixels(ASize)
                                            : TdxHtmlConvert::FontSizeToString(ASize, AUnit);
  GetFontHtml(AFontName, AUnit, ABold, AStyle, AUnderline, AStrikeout, AItalic, size);
}
