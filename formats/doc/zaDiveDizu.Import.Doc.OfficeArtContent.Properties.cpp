/*
 * Translates office art property tables into shape fields and back. A table is a run of six-byte
 * entries, a 16-bit opid and a 32-bit value, followed by the byte data of the complex entries.
 * When reading, the base class collects the entries and hands them one by one to Execute of the
 * derived class, which keeps what it knows in fields. When writing, CreateProperties turns the
 * source and those fields into entries and WriteCore puts them out. Indexes, name and ApplySource
 * therefore have to come before CreateProperties.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The property keys as the tables register them (fBid and fComplex included).
enum TKey : uint16_t {
  Rotation = 0x0004, ProtectionBooleans = 0x007F, TextIdentifier = 0x0080, TextLeft = 0x0081, TextTop = 0x0082,
  TextRight = 0x0083, TextBottom = 0x0084, TextBooleans = 0x00BF, BlipBooleans = 0x013F, FillColor = 0x0181,
  FillStyleBooleans = 0x01BF, LineColor = 0x01C0, LineWidth = 0x01CB, LineStyleBooleans = 0x01FF,
  ShadowStyleBooleans = 0x023F, BlackWhiteMode = 0x0304, ShapeBooleans = 0x033F, WrapLeft = 0x0384,
  WrapTop = 0x0385, WrapRight = 0x0386, WrapBottom = 0x0387, PosH = 0x038F, PosRelH = 0x0390, PosV = 0x0391,
  PosRelV = 0x0392, GroupShapeBooleans = 0x03BF, DiagramBooleans = 0x053F, PctHoriz = 0x07C0, PctVert = 0x07C1,
  PctHorizPos = 0x07C2, PctVertPos = 0x07C3, SizeRelH = 0x07C4, SizeRelV = 0x07C5, BlipIdentifier = 0x4104,
  ShapeName = 0xC380
};

// A key missing here makes KeyOf return 0, so both Execute methods pass over it even if they have
// a case for it. Writing uses the enumerators directly and does not consult this list.
constexpr uint16_t KnownKeys[] = {
    Rotation, ProtectionBooleans, TextIdentifier, TextLeft, TextTop, TextRight, TextBottom, TextBooleans,
    BlipBooleans, FillColor, FillStyleBooleans, LineColor, LineWidth, LineStyleBooleans, ShadowStyleBooleans,
    BlackWhiteMode, ShapeBooleans, WrapLeft, WrapTop, WrapRight, WrapBottom, PosH, PosRelH, PosV, PosRelV,
    GroupShapeBooleans, DiagramBooleans, PctHoriz, PctVert, PctHorizPos, PctVertPos, SizeRelH, SizeRelV,
    BlipIdentifier, ShapeName};

constexpr bool IsKnown(uint16_t AKey) {
  return std::find(std::begin(KnownKeys), std::end(KnownKeys), AKey) != std::end(KnownKeys);
}

// The registered key of an opid: itself, else with fBid set, else none (0).
constexpr uint16_t KeyOf(uint16_t AOpid) {
  // An opid stored without the 0x4000 bit still finds its key: 0x0104 becomes 0x4104,
  // BlipIdentifier. The 0x8000 bit is not added, so 0x0380 does not become ShapeName and gives 0.
  if (IsKnown(AOpid)) return AOpid;
  if (IsKnown(AOpid | 0x4000)) return AOpid | 0x4000;
  return 0;
}

// The unsigned cast keeps bit 31, the sign bit, as testable as the others; GroupShapeBooleans
// needs it.
bool Bit(int32_t AValue, int ABit) { return ((static_cast<uint32_t>(AValue) >> ABit) & 1) != 0; }

uint32_t BitIf(bool AValue, int ABit) { return AValue ? 1u << ABit : 0; }

// The top byte is the alpha. A fully transparent colour counts as no colour, the same as an absent
// one.
bool HasColor(std::optional<TdxAlphaColor> AColor) { return AColor && (*AColor >> 24) != 0; }

int32_t ColorValue(TdxAlphaColor AColor) {
  TdxOfficeColorRecord record;
  record.SetColor(AColor);
  return static_cast<int32_t>(record.Data());
}

// Stores each UTF-16 unit low byte first and closes with a zero unit: "Ab" becomes 41 00 62 00 00
// 00 in hex. An empty name still gives the two zero bytes.
std::vector<uint8_t> NameData(std::u16string_view AName) {
  std::vector<uint8_t> data;
  for (const char16_t c : AName) {
    data.push_back(static_cast<uint8_t>(c));
    data.push_back(static_cast<uint8_t>(c >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

// Reverses NameData but does not need the closing zero: it stops at the first zero unit or at the
// end of the data, and an odd last byte is ignored.
std::u16string NameOf(const std::vector<uint8_t>& AData) {
  std::u16string name;
  for (size_t i = 0; i + 1 < AData.size(); i += 2) {
    const auto c = static_cast<char16_t>(AData[i] | (AData[i + 1] << 8));
    if (c == 0) break;
    name.push_back(c);
  }
  return name;
}

// The name a picture without one is written with.
std::u16string PictureName(int32_t AIndex) {
  std::u16string name = u"Picture ";
  for (const char c : std::to_string(AIndex)) name.push_back(static_cast<char16_t>(c));
  return name;
}

uint8_t Low7(int32_t AValue) { return static_cast<uint8_t>(AValue & 0x7F); }

}  // namespace

// The high 16 bits are a signed whole part and the low 16 bits an unsigned fraction that is added
// to it, also for negative numbers. 0xFFFF8000 is -1 + 0.5 = -0.5.
double TdxFixedPoint::FromValue(int32_t AValue) {
  const auto integer = static_cast<int16_t>(static_cast<uint32_t>(AValue) >> 16);
  return integer + (static_cast<uint32_t>(AValue) & 0xFFFF) / 65536.0;
}

// Rounds down with floor, not toward zero, so that the fraction is never negative: -0.5 splits
// into -1 and 0.5 and gives 0xFFFF8000, which FromValue turns back into -0.5. The whole part has
// to fit 16 signed bits, and fractions finer than 1/65536 are cut off.
int32_t TdxFixedPoint::ToValue(double AValue) {
  const double integer = std::floor(AValue);
  const auto fraction = static_cast<uint32_t>((AValue - integer) * 65536) & 0xFFFF;
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<int32_t>(integer)) << 16) | fraction);
}

// The value of a complex entry is the byte count of its data, which Read relies on to find where
// the data ends. It is taken before the vector is moved away.
void TdxOfficeArtPropertiesBase::AddComplexProperty(uint16_t AOpid, std::vector<uint8_t> AData) {
  const auto length = static_cast<int32_t>(AData.size());
  FProperties.push_back({AOpid, length, std::move(AData)});
}

int32_t TdxOfficeArtPropertiesBase::GetSize() const {
  int32_t size = 0;
  for (const TdxOfficeDrawingProperty& property : FProperties) size += property.GetSize();
  return size;
}

// Two passes are needed because the fixed entries stand together at the front and the complex data
// follows in the same order. Writing the data beside its entry would break the layout Read
// expects.
void TdxOfficeArtPropertiesBase::WriteCore(const TdxBinaryWriter& AWriter) const {
  for (const TdxOfficeDrawingProperty& property : FProperties) {
    AWriter.WriteUInt16(property.FOpid);
    AWriter.WriteInt32(property.FValue);
  }
  for (const TdxOfficeDrawingProperty& property : FProperties)
    if (property.GetComplex()) AWriter.WriteBytes(property.FComplexData);
}

// Expects the reader just behind the record header and leaves it at the end of the record,
// whatever the entries used. The instance info of the header is the number of entries.
void TdxOfficeArtPropertiesBase::Read(const TdxBinaryReader& AReader, const TdxOfficeArtRecordHeader& AHeader) {
  const int64_t end = AHeader.CheckedEnd(AReader);
  // Each entry takes six bytes, so a count that cannot fit the record is refused before anything
  // is read. The product is formed in 64 bits.
  if (static_cast<int64_t>(AHeader.FInstanceInfo) * 6 > AHeader.FLength) TdxOfficeArtExceptions::ThrowInvalidContent();
  // Entries already in the list are left alone; just the ones added by this call get data and go
  // to Execute.
  const size_t first = FProperties.size();
  for (uint16_t i = 0; i < AHeader.FInstanceInfo; ++i) {
    const uint16_t opid = AReader.ReadUInt16();
    FProperties.push_back({opid, AReader.ReadInt32(), {}});
  }
  for (size_t i = first; i < FProperties.size(); ++i) {
    TdxOfficeDrawingProperty& property = FProperties[i];
    if (property.GetComplex()) {
      // For a complex entry the value is a length, so a negative one or one reaching past the
      // record is refused before the bytes are read.
      if (property.FValue < 0 || property.FValue > end - AReader.Position()) TdxOfficeArtExceptions::ThrowInvalidContent();
      property.FComplexData = AReader.ReadBytes(property.FValue);
    }
    Execute(property);
  }
  AReader.Seek(end);
}

// Entries are applied in stored order, so a repeated key overwrites what the earlier one set. Keys
// without a case are ignored here but stay in FProperties.
void TdxOfficeArtProperties::Execute(const TdxOfficeDrawingProperty& AProperty) {
  const int32_t value = AProperty.FValue;
  const auto margin = [&](int32_t& AMargin, bool& AUse) {
    AMargin = value;
    AUse = true;
  };
  switch (KeyOf(AProperty.FOpid)) {
    case Rotation: FRotation = TdxFixedPoint::FromValue(value); break;
    // The index sits in the upper 16 bits, so 0x00030000 gives 3; CreateProperties shifts it back.
    // BlipIdentifier sets FZOrder too, and the later of the two entries decides it.
    case TextIdentifier: FTextIndex = FZOrder = value / 65536; break;
    case TextLeft: margin(FTextLeft, FUseTextLeft); break;
    case TextTop: margin(FTextTop, FUseTextTop); break;
    case TextRight: margin(FTextRight, FUseTextRight); break;
    case TextBottom: margin(FTextBottom, FUseTextBottom); break;
    case WrapLeft: margin(FWrapLeftDistance, FUseWrapLeftDistance); break;
    case WrapTop: margin(FWrapTopDistance, FUseWrapTopDistance); break;
    case WrapRight: margin(FWrapRightDistance, FUseWrapRightDistance); break;
    case WrapBottom: margin(FWrapBottomDistance, FUseWrapBottomDistance); break;
    // In the boolean sets a flag in the low half has a partner 16 bits higher that tells whether
    // the flag was given at all. Here bit 1 pairs with bit 17, so 0x20000 means given and false,
    // while 0 means not given.
    case TextBooleans:
      FFitShapeToText = Bit(value, 1);
      FUseFitShapeToText = Bit(value, 17);
      break;
    case FillColor: FFillColor = TdxOfficeColorRecord(static_cast<uint32_t>(value)).GetColor(); break;
    case FillStyleBooleans:
      FFilled = Bit(value, 4);
      FUseFilled = Bit(value, 20);
      break;
    case LineColor: FLineColor = TdxOfficeColorRecord(static_cast<uint32_t>(value)).GetColor(); break;
    case LineWidth: FLineWidth = value; break;
    case LineStyleBooleans:
      FLine = Bit(value, 3);
      FUseLine = Bit(value, 19);
      break;
    case GroupShapeBooleans:
      FIsBehindDoc = Bit(value, 5);
      FUseIsBehindDoc = Bit(value, 21);
      FLayoutInCell = Bit(value, 15);
      FUseLayoutInCell = Bit(value, 31);
      break;
    case BlipIdentifier: FBlipIndex = FZOrder = value; break;
    case ShapeName: FName = NameOf(AProperty.FComplexData); break;
    default: break;
  }
}

// FBlipIndex and FTextIndex must be set beforehand, since a zero index leaves out its identifier,
// and a zero FBlipIndex also the blip booleans and the name.
void TdxOfficeArtProperties::CreateProperties() {
  const TdxOfficeArtShapeSource& source = FSource;
  if (source.Rotation) AddProperty(Rotation, TdxFixedPoint::ToValue(*source.Rotation));
  AddProperty(ProtectionBooleans, 0xE10080);
  if (FBlipIndex != 0) AddProperty(BlipIdentifier, FBlipIndex);
  if (FTextIndex != 0) AddProperty(TextIdentifier, static_cast<int32_t>(static_cast<uint32_t>(FTextIndex) << 16));
  // Writes the values that are present. A margin given as 0 is written, while an absent one leaves
  // no entry, and so no use flag when read back.
  const auto addGiven = [this](std::initializer_list<std::pair<uint16_t, std::optional<int32_t>>> AProperties) {
    for (const auto& [key, value] : AProperties)
      if (value) AddProperty(key, *value);
  };
  addGiven({{TextLeft, source.TextLeft}, {TextTop, source.TextTop}, {TextRight, source.TextRight},
            {TextBottom, source.TextBottom}});
  // A transparent fill colour is dropped here, and the fill style below then marks the shape as
  // unfilled.
  const bool hasFill = HasColor(source.FillColor);
  if (source.FillColor && hasFill) AddProperty(FillColor, ColorValue(*source.FillColor));
  if (FBlipIndex != 0) AddProperty(BlipBooleans, 0);
  uint32_t text = 0x80008;
  // Bit 17 marks the choice as given, so an explicit false is kept apart from no choice: true
  // gives 0xA000A, false 0xA0008, and no choice leaves 0x80008.
  if (source.ResizeShapeToFitText) text |= BitIf(*source.ResizeShapeToFitText, 1) | BitIf(true, 17);
  AddProperty(TextBooleans, static_cast<int32_t>(text));
  // A shape without a fill colour of its own is unfilled: readers fill one that does not say.
  AddProperty(FillStyleBooleans, static_cast<int32_t>(0x100000 | BitIf(hasFill, 4)));
  if (source.OutlineColor) AddProperty(LineColor, ColorValue(*source.OutlineColor));
  if (source.OutlineWidth) AddProperty(LineWidth, *source.OutlineWidth);
  uint32_t lineStyle = 0x80000;
  // The line is switched on if both a visible colour and a width are given, which yields 0x80008.
  // Otherwise 0x80000 states that there is no line, even when one of the two entries was written
  // above.
  if (source.OutlineColor && source.OutlineWidth) lineStyle |= BitIf(HasColor(source.OutlineColor), 3);
  AddProperty(LineStyleBooleans, static_cast<int32_t>(lineStyle));
  AddProperty(ShapeBooleans, 0x90001);
  // Shapes without a picture get no name entry, even if FName is set. An unnamed picture with
  // index 3 is written as "Picture 3".
  if (FBlipIndex != 0) {
    AddComplexProperty(ShapeName, NameData(FName.empty() ? PictureName(FBlipIndex) : FName));
  }
  addGiven({{WrapLeft, source.WrapLeft}, {WrapTop, source.WrapTop}, {WrapRight, source.WrapRight},
            {WrapBottom, source.WrapBottom}});
  // Bit 21 is part of the constant, so the behind-text flag in bit 5 is stated whether true or
  // false. The cell layout flag in bit 15 is stated by bit 31 just when the source has it: true
  // gives 0x80228000 for a shape in front of the text.
  uint32_t group = 0x220000 | BitIf(source.IsBehindDoc, 5);
  if (source.LayoutInTableCell) group |= BitIf(*source.LayoutInTableCell, 15) | BitIf(true, 31);
  AddProperty(GroupShapeBooleans, static_cast<int32_t>(group));
}

// Takes nothing from the shape source. An absent or zero page colour leaves out both fill entries;
// otherwise 0x100010 sets the filled flag together with its use bit.
void TdxOfficeArtProperties::CreateBackgroundProperties() {
  if (FPageBackColor && *FPageBackColor != 0) {
    AddProperty(FillColor, ColorValue(*FPageBackColor));
    AddProperty(FillStyleBooleans, 0x100010);
  }
  AddProperty(LineWidth, 9525);
  AddProperty(LineStyleBooleans, 0x80000);
  AddProperty(BlackWhiteMode, 9);
  AddProperty(ShapeBooleans, 0x10001);
  AddComplexProperty(ShapeName, {});
}

// Either entry of a position pair switches the pair on, and the other half keeps the value it had.
// Codes are cut to seven bits, so 0x83 is stored as 3.
void TdxOfficeArtTertiaryProperties::Execute(const TdxOfficeDrawingProperty& AProperty) {
  const int32_t value = AProperty.FValue;
  switch (KeyOf(AProperty.FOpid)) {
    case PosH: FPosH = Low7(value), FUsePosH = true; break;
    case PosRelH: FPosRelH = Low7(value), FUsePosH = true; break;
    case PosV: FPosV = Low7(value), FUsePosV = true; break;
    case PosRelV: FPosRelV = Low7(value), FUsePosV = true; break;
    case PctHoriz:
      // A percentage without a size relation gets relation 1. The use flag shows whether a
      // relation came first: an earlier SizeRelH has set it and is kept, and a later one
      // overwrites the 1.
      if (!FUseRelativeWidth) FSizeRelH = 1;
      FUseRelativeWidth = true;
      FPctHoriz = value;
      break;
    case PctVert:
      if (!FUseRelativeHeight) FSizeRelV = 1;
      FUseRelativeHeight = true;
      FPctVert = value;
      break;
    case PctHorizPos: FPctHorizPos = value; break;
    case PctVertPos: FPctVertPos = value; break;
    case SizeRelH: FSizeRelH = Low7(value), FUseRelativeWidth = true; break;
    case SizeRelV: FSizeRelV = Low7(value), FUseRelativeHeight = true; break;
    default: break;
  }
}

namespace {


// The file knows the margin, the page, the column and the character (the line) only. The
// left and top margins begin at the page's edge, so an offset from either is one from the page.
uint8_t PosRelHOf(TzaDiveDizuShapeRelativeHorizontalPosition AType, TzaDiveDizuShapeHorizontalAlignment AAlignment) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  // With an alignment, the left margin is not turned into the page but falls through to 2, the
  // code that columns get as well.
  if (AType == H::LeftMargin && AAlignment == TzaDiveDizuShapeHorizontalAlignment::None) return 1;
  switch (AType) {
    case H::Page: return 1;
    case H::Character: return 3;
    case H::Margin: return 0;
    default: return 2;
  }
}

uint8_t PosRelVOf(TzaDiveDizuShapeRelativeVerticalPosition AType, TzaDiveDizuShapeVerticalAlignment AAlignment) {
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  if (AType == V::TopMargin && AAlignment == TzaDiveDizuShapeVerticalAlignment::None) return 1;
  switch (AType) {
    case V::Page: return 1;
    case V::Line: return 3;
    case V::Margin: return 0;
    default: return 2;
  }
}

template <class TAlignment>
uint8_t PosOf(TAlignment AAlignment) {
  // The enumeration's own number is the file code, so renumbering its members would change the
  // output. Numbers above 5 are written as 0.
  const auto value = static_cast<uint8_t>(AAlignment);
  return value > 5 ? 0 : value;
}

}  // namespace

// Copies size and position from the source into the fields that CreateProperties writes. It sets
// fields but never clears them, so what the source lacks keeps its earlier value.
void TdxOfficeArtTertiaryProperties::ApplySource(const TdxOfficeArtShapeSource& ASource) {
  if (ASource.RelativeWidth) {
    FUseRelativeWidth = true;
    FSizeRelH = ASource.RelativeWidth->From;
    FPctHoriz = ASource.RelativeWidth->Value / 100;
  }
  if (ASource.RelativeHeight) {
    FUseRelativeHeight = true;
    FSizeRelV = ASource.RelativeHeight->From;
    FPctVert = ASource.RelativeHeight->Value / 100;
  }
  // The defaults matter for a percentage offset without a position: it is then written relative to
  // the column, code 2, or to the paragraph, also 2. On their own they switch no position on.
  const auto horizontal = ASource.HorizontalPosition.value_or(TdxOfficeArtShapeSource::THorizontalPosition{
      TzaDiveDizuShapeRelativeHorizontalPosition::Column, TzaDiveDizuShapeHorizontalAlignment::None});
  const auto vertical = ASource.VerticalPosition.value_or(TdxOfficeArtShapeSource::TVerticalPosition{
      TzaDiveDizuShapeRelativeVerticalPosition::Paragraph, TzaDiveDizuShapeVerticalAlignment::None});
  if (ASource.HorizontalPosition) {
    FPosRelH = PosRelHOf(horizontal.Type, horizontal.Alignment);
    FPosH = PosOf(horizontal.Alignment);
    FUsePosH = true;
  }
  if (ASource.VerticalPosition) {
    FPosRelV = PosRelVOf(vertical.Type, vertical.Alignment);
    FPosV = PosOf(vertical.Alignment);
    FUsePosV = true;
  }
  // An alignment wins over a percentage offset, so the offset is taken just when there is no
  // alignment. The position code then becomes 0.
  if (ASource.PercentOffsetX != 0 && horizontal.Alignment == TzaDiveDizuShapeHorizontalAlignment::None) {
    FPctHorizPos = ASource.PercentOffsetX / 100;
    FPosRelH = PosRelHOf(horizontal.Type, horizontal.Alignment);
    FPosH = 0;
    FUsePosH = true;
  }
  if (ASource.PercentOffsetY != 0 && vertical.Alignment == TzaDiveDizuShapeVerticalAlignment::None) {
    FPctVertPos = ASource.PercentOffsetY / 100;
    FPosRelV = PosRelVOf(vertical.Type, vertical.Alignment);
    FPosV = 0;
    FUsePosV = true;
  }
}

void TdxOfficeArtTertiaryProperties::CreateProperties() {
  if (FUsePosH) {
    AddProperty(PosH, FPosH);
    AddProperty(PosRelH, FPosRelH);
  }
  if (FUsePosV) {
    AddProperty(PosV, FPosV);
    AddProperty(PosRelV, FPosRelV);
  }
  if (FUseRelativeWidth) AddProperty(PctHoriz, FPctHoriz);
  if (FUseRelativeHeight) AddProperty(PctVert, FPctVert);
  if (FUseRelativeWidth) AddProperty(SizeRelH, FSizeRelH);
  if (FUseRelativeHeight) AddProperty(SizeRelV, FSizeRelV);
  // The two offsets are written as a pair. If just one is non-zero, the other is filled with
  // PositionNotGiven, so that it is not taken for an offset of 0.
  if (FPctHorizPos != 0 || FPctVertPos != 0) {
    AddProperty(PctHorizPos, FPctHorizPos != 0 ? FPctHorizPos : PositionNotGiven);
    AddProperty(PctVertPos, FPctVertPos != 0 ? FPctVertPos : PositionNotGiven);
  }
  AddProperty(GroupShapeBooleans, 0);
  AddProperty(DiagramBooleans, 0x10000);
}
