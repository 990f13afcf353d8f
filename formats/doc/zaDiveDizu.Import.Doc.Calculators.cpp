#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"

namespace {

template <class T>
using P = TdxDocCodePair<T>;

using PA = TzaDiveDizuParagraphAlignment;
constexpr P<PA> ParagraphAlignmentRead[] = {{0, PA::Left}, {1, PA::Center}, {2, PA::Right}};
constexpr P<PA> ParagraphAlignmentWrite[] = {{0, PA::Left}, {1, PA::Center}, {2, PA::Right}, {3, PA::Justify}};
constexpr TdxDocCodeMap<PA> ParagraphAlignmentMap{ParagraphAlignmentRead, PA::Justify, ParagraphAlignmentWrite, 0};

using LA = TdxListNumberAlignment;
constexpr P<LA> ListNumberAlignmentPairs[] = {{1, LA::Center}, {2, LA::Right}, {0, LA::Left}};
constexpr TdxDocCodeMap<LA> ListNumberAlignmentMap{ListNumberAlignmentPairs, LA::Left, ListNumberAlignmentPairs, 0};

using VA = TdxVerticalAlignment;
constexpr P<VA> VerticalAlignmentRead[] = {{0, VA::Top}, {1, VA::Center}, {2, VA::Bottom}};
constexpr P<VA> VerticalAlignmentWrite[] = {{1, VA::Center}, {2, VA::Bottom}};
constexpr TdxDocCodeMap<VA> VerticalAlignmentMap{VerticalAlignmentRead, VA::Both, VerticalAlignmentWrite, 0};

using WU = TdxWidthUnitType;
constexpr P<WU> WidthUnitRead[] = {{1, WU::Auto}, {2, WU::FiftiethsOfPercent}, {3, WU::ModelUnits}, {19, WU::ModelUnits}};
constexpr P<WU> WidthUnitWrite[] = {{1, WU::Auto}, {2, WU::FiftiethsOfPercent}, {3, WU::ModelUnits}};
constexpr TdxDocCodeMap<WU> WidthUnitMap{WidthUnitRead, WU::Nil, WidthUnitWrite, 0};

using MS = TdxMergingState;
constexpr P<MS> HorizontalMergingRead[] = {{1, MS::Restart}, {2, MS::Continue}, {3, MS::Continue}};
constexpr P<MS> VerticalMergingRead[] = {{1, MS::Continue}, {2, MS::Restart}, {3, MS::Restart}};
constexpr P<MS> VerticalMergingWrite[] = {{1, MS::Continue}, {3, MS::Restart}};
constexpr TdxDocCodeMap<MS> VerticalMergingMap{VerticalMergingRead, MS::None, VerticalMergingWrite, 0};

using TD = TdxTextDirection;
constexpr P<TD> TextDirectionRead[] = {{1, TD::TopToBottomRightToLeftRotated},
                                       {3, TD::LeftToRightTopToBottomRotated},
                                       {4, TD::LeftToRightTopToBottomRotated},
                                       {5, TD::LeftToRightTopToBottomRotated}};

using FP = TdxFootNotePosition;
constexpr P<FP> FootNotePositionRead[] = {{0, FP::EndOfSection}, {2, FP::BelowText}, {3, FP::EndOfDocument}};
constexpr P<FP> FootNotePositionWrite[] = {{1, FP::BottomOfPage}, {2, FP::BelowText}, {3, FP::EndOfDocument}};
constexpr P<FP> FootNotePositionPropertiesWrite[] = {{1, FP::BottomOfPage}, {2, FP::BelowText}};
constexpr TdxDocCodeMap<FP> FootNotePositionMap{FootNotePositionRead, FP::BottomOfPage, FootNotePositionWrite, 0};

using NR = TzaDiveDizuLineNumberingRestart;
constexpr P<NR> RestartPairs[] = {{1, NR::NewSection}, {2, NR::NewPage}};
constexpr TdxDocCodeMap<NR> RestartMap{RestartPairs, NR::Continuous, RestartPairs, 0};

using PT = TdxDocumentProtectionType;
constexpr P<PT> ProtectionRead[] = {{3, PT::ReadOnly}};
constexpr P<PT> ProtectionWrite[] = {{3, PT::ReadOnly}, {7, PT::None}};
constexpr TdxDocCodeMap<PT> ProtectionMap{ProtectionRead, PT::None, ProtectionWrite, 7};
constexpr P<PT> RangePermissionRead[] = {{4, PT::ReadOnly}};
constexpr P<PT> RangePermissionWrite[] = {{1, PT::None}, {4, PT::ReadOnly}};
constexpr TdxDocCodeMap<PT> RangePermissionMap{RangePermissionRead, PT::None, RangePermissionWrite, 1};

using NF = TzaDiveDizuNumberingFormat;
// The number format codes of the file; 40 has no model value.
constexpr P<NF> NumberingFormatCodes[] = {
    {0, NF::Decimal}, {1, NF::UpperRoman}, {2, NF::LowerRoman}, {3, NF::UpperLetter}, {4, NF::LowerLetter},
    {5, NF::Ordinal}, {6, NF::CardinalText}, {7, NF::OrdinalText}, {8, NF::Hex}, {9, NF::Chicago},
    {10, NF::IdeographDigital}, {11, NF::JapaneseCounting}, {12, NF::AIUEOHiragana}, {13, NF::Iroha},
    {14, NF::DecimalFullWidth}, {15, NF::DecimalHalfWidth}, {16, NF::JapaneseLegal},
    {17, NF::JapaneseDigitalTenThousand}, {18, NF::DecimalEnclosedCircle}, {19, NF::DecimalFullWidth2},
    {20, NF::AIUEOFullWidthHiragana}, {21, NF::IrohaFullWidth}, {22, NF::DecimalZero}, {23, NF::Bullet},
    {24, NF::Ganada}, {25, NF::Chosung}, {26, NF::DecimalEnclosedFullstop}, {27, NF::DecimalEnclosedParentheses},
    {28, NF::DecimalEnclosedCircleChinese}, {29, NF::IdeographEnclosedCircle}, {30, NF::IdeographTraditional},
    {31, NF::IdeographZodiac}, {32, NF::IdeographZodiacTraditional}, {33, NF::TaiwaneseCounting},
    {34, NF::IdeographLegalTraditional}, {35, NF::TaiwaneseCountingThousand}, {36, NF::TaiwaneseDigital},
    {37, NF::ChineseCounting}, {38, NF::ChineseLegalSimplified}, {39, NF::ChineseCountingThousand},
    {41, NF::KoreanDigital}, {42, NF::KoreanCounting}, {43, NF::KoreanLegal}, {44, NF::KoreanDigital2},
    {45, NF::Hebrew1}, {46, NF::ArabicAlpha}, {47, NF::Hebrew2}, {48, NF::ArabicAbjad}, {49, NF::HindiVowels},
    {50, NF::HindiConsonants}, {51, NF::HindiNumbers}, {52, NF::HindiDescriptive}, {53, NF::ThaiLetters},
    {54, NF::ThaiNumbers}, {55, NF::ThaiDescriptive}, {56, NF::VietnameseDescriptive}, {57, NF::NumberInDash},
    {58, NF::RussianLower}, {59, NF::RussianUpper}, {255, NF::None}};
static_assert(std::size(NumberingFormatCodes) == TzaDiveDizuNumberingFormatCount);
constexpr TdxDocCodeMap<NF> NumberingFormatMap{NumberingFormatCodes, NF::Decimal, NumberingFormatCodes, 0};

using BS = TdxBorderLineStyle;
constexpr P<BS> BorderStyleRead[] = {
    {0, BS::None}, {3, BS::Double}, {6, BS::Dotted}, {7, BS::Dashed}, {8, BS::DotDash}, {9, BS::DotDotDash},
    {10, BS::Triple}, {11, BS::ThinThickSmallGap}, {12, BS::ThickThinSmallGap}, {13, BS::ThinThickThinSmallGap},
    {14, BS::ThinThickMediumGap}, {15, BS::ThickThinMediumGap}, {16, BS::ThinThickThinMediumGap},
    {17, BS::ThinThickLargeGap}, {18, BS::ThickThinLargeGap}, {19, BS::ThinThickThinLargeGap}, {20, BS::Wave},
    {21, BS::DoubleWave}, {22, BS::DashSmallGap}, {23, BS::DashDotStroked}, {24, BS::ThreeDEmboss},
    {25, BS::ThreeDEngrave}, {26, BS::Outset}, {27, BS::Inset}};
constexpr P<BS> BorderStyleWrite[] = {
    {1, BS::Single}, {3, BS::Double}, {6, BS::Dotted}, {7, BS::Dashed}, {8, BS::DotDash}, {9, BS::DotDotDash},
    {10, BS::Triple}, {11, BS::ThinThickSmallGap}, {12, BS::ThickThinSmallGap}, {13, BS::ThinThickThinSmallGap},
    {14, BS::ThinThickMediumGap}, {15, BS::ThickThinMediumGap}, {16, BS::ThinThickThinMediumGap},
    {17, BS::ThinThickLargeGap}, {18, BS::ThickThinLargeGap}, {19, BS::ThinThickThinLargeGap}, {20, BS::Wave},
    {21, BS::DoubleWave}, {22, BS::DashSmallGap}, {23, BS::DashDotStroked}, {24, BS::ThreeDEmboss},
    {25, BS::ThreeDEngrave}, {26, BS::Outset}, {27, BS::Inset}};
constexpr TdxDocCodeMap<BS> BorderStyleMap{BorderStyleRead, BS::Single, BorderStyleWrite, 0};

using WT = TdxParagraphFrameTextWrapType;
constexpr P<WT> WrapTypeRead[] = {{0, WT::Auto}, {1, WT::NotBeside}, {2, WT::Around}, {4, WT::Tight}, {5, WT::Through}};
constexpr P<WT> WrapTypeWrite[] = {{0, WT::Auto},  {2, WT::Around},  {1, WT::NotBeside},
                                   {5, WT::Through}, {4, WT::Tight}, {3, WT::None}};
constexpr TdxDocCodeMap<WT> WrapTypeMap{WrapTypeRead, WT::None, WrapTypeWrite, 3};

template <class T>
constexpr T FindValue(std::span<const P<T>> APairs, int32_t ACode, T ADefault) {
  return TdxDocCodeMap<T>{APairs, ADefault, {}, 0}.ToValue(ACode);
}

}  // namespace

TzaDiveDizuParagraphAlignment TdxAlignmentCalculator::CalcParagraphAlignment(int32_t ACode) {
  return ParagraphAlignmentMap.ToValue(ACode);
}
int32_t TdxAlignmentCalculator::CalcParagraphAlignmentCode(TzaDiveDizuParagraphAlignment AValue) {
  return ParagraphAlignmentMap.ToCode(AValue);
}
TdxListNumberAlignment TdxAlignmentCalculator::CalcListNumberAlignment(int32_t ACode) {
  return ListNumberAlignmentMap.ToValue(ACode);
}
int32_t TdxAlignmentCalculator::CalcListNumberAlignmentCode(TdxListNumberAlignment AValue) {
  return ListNumberAlignmentMap.ToCode(AValue);
}
TdxVerticalAlignment TdxAlignmentCalculator::CalcVerticalAlignment(int32_t ACode) {
  return VerticalAlignmentMap.ToValue(ACode);
}
int32_t TdxAlignmentCalculator::CalcVerticalAlignmentTypeCode(TdxVerticalAlignment AValue) {
  return VerticalAlignmentMap.ToCode(AValue);
}
TdxWidthUnitType TdxWidthUnitCalculator::CalcWidthUnitType(int32_t ACode) { return WidthUnitMap.ToValue(ACode); }
int32_t TdxWidthUnitCalculator::CalcWidthUnitTypeCode(TdxWidthUnitType AValue) { return WidthUnitMap.ToCode(AValue); }
TdxMergingState TdxMergingStateCalculator::CalcHorizontalMergingState(int32_t ACode) {
  return FindValue<MS>(HorizontalMergingRead, ACode, MS::None);
}
TdxMergingState TdxMergingStateCalculator::CalcVerticalMergingState(int32_t ACode) {
  return VerticalMergingMap.ToValue(ACode);
}
int32_t TdxMergingStateCalculator::CalcVerticalMergingTypeCode(TdxMergingState AValue) {
  return VerticalMergingMap.ToCode(AValue);
}
TdxTextDirection TdxTextDirectionCalculator::CalcTextDirection(int32_t ACode) {
  return FindValue<TD>(TextDirectionRead, ACode, TD::LeftToRightTopToBottom);
}
TdxFootNotePosition TdxFootNotePositionCalculator::CalcFootNotePosition(int32_t ACode) {
  return FootNotePositionMap.ToValue(ACode);
}
int32_t TdxFootNotePositionCalculator::CalcFootNotePositionTypeCode(TdxFootNotePosition AValue) {
  return FootNotePositionMap.ToCode(AValue);
}
int32_t TdxFootNotePositionCalculator::CalcFootNotePositionTypeCodeForDocumentProperties(TdxFootNotePosition AValue) {
  return TdxDocCodeMap<FP>{{}, FP::BottomOfPage, FootNotePositionPropertiesWrite, 0}.ToCode(AValue);
}
TzaDiveDizuLineNumberingRestart TdxFootNoteNumberingRestartCalculator::CalcFootNoteNumberingRestart(int32_t ACode) {
  return RestartMap.ToValue(ACode);
}
int32_t TdxFootNoteNumberingRestartCalculator::CalcFootNoteNumberingRestartTypeCode(
    TzaDiveDizuLineNumberingRestart AValue) {
  return RestartMap.ToCode(AValue);
}
TdxDocumentProtectionType TdxDocumentProtectionTypeCalculator::CalcDocumentProtectionType(int32_t ACode) {
  return ProtectionMap.ToValue(ACode);
}
int32_t TdxDocumentProtectionTypeCalculator::CalcDocumentProtectionTypeCode(TdxDocumentProtectionType AValue) {
  return ProtectionMap.ToCode(AValue);
}
TdxDocumentProtectionType TdxDocumentProtectionTypeCalculator::CalcRangePermissionProtectionType(int32_t ACode) {
  return RangePermissionMap.ToValue(ACode);
}
int32_t TdxDocumentProtectionTypeCalculator::CalcRangePermissionProtectionTypeCode(TdxDocumentProtectionType AValue) {
  return RangePermissionMap.ToCode(AValue);
}
TzaDiveDizuNumberingFormat TdxNumberingFormatCalculator::CalcNumberingFormat(int32_t ACode) {
  return NumberingFormatMap.ToValue(ACode);
}
int32_t TdxNumberingFormatCalculator::CalcNumberingFormatCode(TzaDiveDizuNumberingFormat AFormat) {
  return NumberingFormatMap.ToCode(AFormat);
}
uint8_t TdxDocBorderCalculator::MapToDocBorderLineStyle(TdxBorderLineStyle AStyle) {
  return static_cast<uint8_t>(BorderStyleMap.ToCode(AStyle));
}
TdxBorderLineStyle TdxDocBorderCalculator::MapToBorderLineStyle(uint8_t ACode) {
  return BorderStyleMap.ToValue(ACode & 0x7F);
}
TdxParagraphFrameTextWrapType TdxDocWrapTypeCalculator::MapToParagraphFrameWrapTypeStyle(uint8_t ACode) {
  return WrapTypeMap.ToValue(ACode & 0x7F);
}
uint8_t TdxDocWrapTypeCalculator::MapToDocWrapTypeStyle(TdxParagraphFrameTextWrapType AValue) {
  return static_cast<uint8_t>(WrapTypeMap.ToCode(AValue));
}

const TdxDocCodeMap<PA>& TdxDocCalculatorTables::ParagraphAlignment() { return ParagraphAlignmentMap; }
const TdxDocCodeMap<LA>& TdxDocCalculatorTables::ListNumberAlignment() { return ListNumberAlignmentMap; }
const TdxDocCodeMap<VA>& TdxDocCalculatorTables::VerticalAlignment() { return VerticalAlignmentMap; }
const TdxDocCodeMap<WU>& TdxDocCalculatorTables::WidthUnitType() { return WidthUnitMap; }
const TdxDocCodeMap<MS>& TdxDocCalculatorTables::VerticalMergingState() { return VerticalMergingMap; }
const TdxDocCodeMap<FP>& TdxDocCalculatorTables::FootNotePosition() { return FootNotePositionMap; }
const TdxDocCodeMap<NR>& TdxDocCalculatorTables::FootNoteNumberingRestart() { return RestartMap; }
const TdxDocCodeMap<PT>& TdxDocCalculatorTables::DocumentProtectionType() { return ProtectionMap; }
const TdxDocCodeMap<PT>& TdxDocCalculatorTables::RangePermissionProtectionType() { return RangePermissionMap; }
const TdxDocCodeMap<NF>& TdxDocCalculatorTables::NumberingFormat() { return NumberingFormatMap; }
const TdxDocCodeMap<BS>& TdxDocCalculatorTables::BorderLineStyle() { return BorderStyleMap; }
const TdxDocCodeMap<WT>& TdxDocCalculatorTables::FrameWrapType() { return WrapTypeMap; }
