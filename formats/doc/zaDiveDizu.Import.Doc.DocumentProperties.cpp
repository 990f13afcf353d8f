#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"

#include <algorithm>
#include <chrono>

namespace {

using TDop = TdxDocDocumentProperties;
using TFlagField = uint16_t TDop::*;
using TRestart = TzaDiveDizuLineNumberingRestart;

// The font family byte of a font table entry, and the font signature after the PANOSE number.
constexpr uint8_t PitchMask = 0x03;
constexpr uint8_t TrueTypeBit = 0x04;
constexpr int FamilyShift = 4;
constexpr uint8_t FamilyMask = 0x07;
constexpr size_t FontSignatureSize = 24;

struct TFlag {
  uint16_t Mask;
  TFlagField Field;
};

constexpr TFlag SecondFlagWord[] = {
    {0x0001, &TDop::FOutlineDirtySave}, {0x0100, &TDop::FOnlyMacPics}, {0x0200, &TDop::FOnlyWinPics},
    {0x0400, &TDop::FLabelDoc},         {0x0800, &TDop::FHyphCapitals}, {0x1000, &TDop::FAutoHyphen},
    {0x2000, &TDop::FFormNoFields},     {0x4000, &TDop::FLinkStyles},   {0x8000, &TDop::FRevMarking},
};

constexpr TFlag ThirdFlagWord[] = {
    {0x0001, &TDop::FBackup},
    {0x0002, &TDop::FExactWordsCount},
    {0x0004, &TDop::FDisplayHiddenContent},
    {0x0008, &TDop::FDisplayFieldResults},
    {0x0010, &TDop::FLockAnnotations},
    {0x0020, &TDop::FMirrorMargins},
    {0x0080, &TDop::FTrueTypeFontsByDefault},
    {0x0200, &TDop::FProtectedFromEditing},
    {0x0400, &TDop::FDisplayFormFieldsSelection},
    {0x0800, &TDop::FShowRevisionMarkings},
    {0x1000, &TDop::FPrintRevisionMarkings},
    {0x4000, &TDop::FLockRevisionMarkings},
    {0x8000, &TDop::FContainsEmbeddedFonts},
};

constexpr TFlag EndnoteFlagWord[] = {
    {0x1000, &TDop::FShadeFormFields},
    {0x8000, &TDop::FIncludeFootnotesAndEndNotesInWordsCount},
};

template <size_t N>
void ReadFlags(TDop& ADop, const TFlag (&AFlags)[N], uint16_t AWord) {
  for (const TFlag& flag : AFlags) ADop.*flag.Field = AWord & flag.Mask;
}

template <size_t N>
uint16_t FlagWord(const TDop& ADop, const TFlag (&AFlags)[N]) {
  uint16_t word = 0;
  for (const TFlag& flag : AFlags) word |= ADop.*flag.Field & flag.Mask;
  return word;
}

using TPositions = TdxFootNotePositionCalculator;
using TRestarts = TdxFootNoteNumberingRestartCalculator;

// The endnote restart has a code of its own: 0 when continuous, else 1.
uint16_t EndNoteRestartCode(TRestart AValue) { return AValue == TRestart::Continuous ? 0 : 1; }

TdxDateTime Now() {
  using namespace std::chrono;
  constexpr double UnixEpochDay = 25569;  // 1970-01-01 as a date-time
  const double seconds = duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
  return UnixEpochDay + seconds / 86400.0;
}

constexpr uint32_t CompatibilityOptions = 0x0010F000;
constexpr uint16_t ProtectionCodeReadOnly = 3;
constexpr uint16_t ProtectionCodeNone = 7;

int32_t NoteFormatCode(TzaDiveDizuNumberingFormat AFormat) {
  return TdxNumberingFormatCalculator::CalcNumberingFormatCode(AFormat) & 0xFF;
}

}  // namespace

TdxDateTime TdxDateTimeHelper::MinDate() { return EncodeDateTime(1601, 1, 1); }

TdxDateTime TdxDateTimeHelper::FromDTTM(uint32_t AValue) {
  const int32_t minute = static_cast<int32_t>(AValue & 0x3F);
  const int32_t hour = static_cast<int32_t>((AValue >> 6) & 0x1F);
  const int32_t day = static_cast<int32_t>((AValue >> 11) & 0x1F);
  const int32_t month = static_cast<int32_t>((AValue >> 16) & 0x0F);
  const int32_t year = static_cast<int32_t>((AValue >> 20) & 0x1FF) + 1900;
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59) return MinDate();
  constexpr int32_t DaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day > DaysInMonth[month - 1] || (month == 2 && day == 29 && !leap)) return MinDate();
  return EncodeDateTime(year, month, day, hour, minute);
}

uint32_t TdxDateTimeHelper::ToDTTM(TdxDateTime AValue) {
  if (AValue == MinDate()) return 0;
  const TdxDateTimeParts parts = DecodeDateTime(AValue);
  return static_cast<uint32_t>(parts.Minute & 0x3F) | (static_cast<uint32_t>(parts.Hour & 0x1F) << 6) |
         (static_cast<uint32_t>(parts.Day & 0x1F) << 11) | (static_cast<uint32_t>(parts.Month & 0x0F) << 16) |
         (static_cast<uint32_t>((parts.Year - 1900) & 0x1FF) << 20);
}

std::unique_ptr<TdxDocumentTypographyInfo> TdxDocumentTypographyInfo::FromStream(const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocumentTypographyInfo>();
  result->Read(AReader);
  return result;
}

void TdxDocumentTypographyInfo::Read(const TdxBinaryReader& AReader) {
  FFlags = AReader.ReadUInt16();
  FFollowingPunctsLength = AReader.ReadUInt16();
  FLeadingPunctsLength = AReader.ReadUInt16();
  FFollowingPuncts = AReader.ReadChars(FollowingPunctsCount);
  FLeadingPuncts = AReader.ReadChars(LeadingPunctsCount);
}

void TdxDocumentTypographyInfo::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt16(FFlags);
  AWriter.WriteUInt16(FFollowingPunctsLength);
  AWriter.WriteUInt16(FLeadingPunctsLength);
  std::u16string following = FFollowingPuncts, leading = FLeadingPuncts;
  following.resize(FollowingPunctsCount);
  leading.resize(LeadingPunctsCount);
  AWriter.WriteChars(following);
  AWriter.WriteChars(leading);
}

TdxDocDocumentProperties::TdxDocDocumentProperties()
    : FDateCreated(TdxDateTimeHelper::MinDate()),
      FDateRevised(TdxDateTimeHelper::MinDate()),
      FDateLastPrinted(TdxDateTimeHelper::MinDate()),
      FDoptypography(std::make_unique<TdxDocumentTypographyInfo>()) {}

std::unique_ptr<TdxDocDocumentProperties> TdxDocDocumentProperties::FromStream(const TdxBinaryReader& AReader,
                                                                              int32_t AOffset) {
  auto result = std::make_unique<TdxDocDocumentProperties>();
  result->Read(AReader, AOffset);
  return result;
}

std::unique_ptr<TdxDocDocumentProperties> TdxDocDocumentProperties::CreateDefault() {
  auto result = std::make_unique<TdxDocDocumentProperties>();
  TDop& dop = *result;
  dop.FWidowControl = 2;
  dop.FFootNotePosition = TdxFootNotePosition::BelowText;
  dop.FFootnoteInitialNumber = 1;
  dop.FOutlineDirtySave = 0x0001;
  dop.FHyphCapitals = 0x0800;
  dop.FDisplayFieldResults = 0x0008;
  dop.FTrueTypeFontsByDefault = 0x0080;
  dop.FShowRevisionMarkings = 0x0800;
  dop.FPrintRevisionMarkings = 0x1000;
  dop.FHyphenationHotZone = 360;
  dop.FDateCreated = dop.FDateRevised = Now();
  dop.FParagraphsCount = 1;
  dop.FPagesCount = 1;
  dop.FEndNoteNumberingRestartType = TRestart::NewPage;
  dop.FShadeFormFields = 0x1000;
  dop.FIncludeFootnotesAndEndNotesInWordsCount = 0x8000;
  dop.FViewKind = TdxDocumentViewKind::OutlineView;
  dop.FZoomPercentage = 100;
  dop.FProtectionType = TdxDocumentProtectionType::ReadOnly;
  dop.FPasswordHash = {0};
  return result;
}

void TdxDocDocumentProperties::Read(const TdxBinaryReader& AReader, int32_t AOffset) {
  if (!AReader.Contains(AOffset, 0)) ThrowInvalidDocFile();
  AReader.Seek(AOffset);
  const uint8_t first = AReader.ReadByte();
  FDifferentOddAndEvenPage = (first & 0x01) != 0;
  FWidowControl = (first & 0x02) ? 2 : 0;
  FFootNotePosition = TPositions::CalcFootNotePosition((first >> 5) & 3);
  AReader.Skip(1);
  const uint16_t footnotes = AReader.ReadUInt16();
  FFootNoteNumberingRestartType = TRestarts::CalcFootNoteNumberingRestart(footnotes & 3);
  FFootnoteInitialNumber = footnotes >> 2;
  ReadFlags(*this, SecondFlagWord, AReader.ReadUInt16());
  ReadFlags(*this, ThirdFlagWord, AReader.ReadUInt16());
  AReader.Skip(2);
  FDefaultTabWidth = AReader.ReadUInt16();
  AReader.Skip(2);
  FHyphenationHotZone = AReader.ReadUInt16();
  FHyphenationConsecutiveLimit = AReader.ReadUInt16();
  AReader.Skip(2);
  FDateCreated = TdxDateTimeHelper::FromDTTM(AReader.ReadUInt32());
  FDateRevised = TdxDateTimeHelper::FromDTTM(AReader.ReadUInt32());
  FDateLastPrinted = TdxDateTimeHelper::FromDTTM(AReader.ReadUInt32());
  FRevisionNumber = AReader.ReadUInt16();
  FTimeEdited = AReader.ReadInt32();
  FWordsCount = AReader.ReadInt32();
  FCharactersCount = AReader.ReadInt32();
  FPagesCount = AReader.ReadUInt16();
  FParagraphsCount = AReader.ReadInt32();
  const uint16_t endnotes = AReader.ReadUInt16();
  FEndNoteNumberingRestartType = TRestarts::CalcFootNoteNumberingRestart(endnotes & 3);
  FEndnoteInitialNumber = endnotes >> 2;
  const uint16_t endnoteFlags = AReader.ReadUInt16();
  FEndNotePosition = TPositions::CalcFootNotePosition(endnoteFlags & 3);
  ReadFlags(*this, EndnoteFlagWord, endnoteFlags);
  FLinesCount = AReader.ReadInt32();
  FWordsCountInNotes = AReader.ReadInt32();
  FCharactersCountInNotes = AReader.ReadInt32();
  FPagesCountInNotes = AReader.ReadUInt16();
  FParagraphsCountInNotes = AReader.ReadInt32();
  FLinesCountInNotes = AReader.ReadInt32();
  FDocumentProtectionPasswordKey = AReader.ReadInt32();
  const uint16_t view = AReader.ReadUInt16();
  FViewKind = static_cast<TdxDocumentViewKind>(std::min(view & 7, 2));
  FZoomPercentage = (view >> 3) & 0x1FF;
  FZoomType = view & 0x3000;
  FGutterPosition = view & 0x8000;
  AReader.Skip(4);
  FDocumentType = static_cast<TdxAutoformatDocumentType>(std::min<uint16_t>(AReader.ReadUInt16(), 2));
  FDoptypography = TdxDocumentTypographyInfo::FromStream(AReader);
  ReadProtection(AReader, AOffset);
}

void TdxDocDocumentProperties::ReadProtection(const TdxBinaryReader& AReader, int32_t AOffset) {
  if (!AReader.Contains(static_cast<int64_t>(AOffset) + ProtectionOffset, 2)) return;
  if (FDocumentProtectionPasswordKey != 0) {
    const auto key = static_cast<uint32_t>(FDocumentProtectionPasswordKey);
    FPasswordHash = {static_cast<uint8_t>(key >> 24), static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 8),
                     static_cast<uint8_t>(key)};
  }
  AReader.Seek(static_cast<int64_t>(AOffset) + ProtectionOffset);
  const uint16_t protection = AReader.ReadUInt16();
  FEnforceProtection = (protection & 0x0008) != 0;
  FProtectionType = ((protection >> 4) & 7) == ProtectionCodeReadOnly ? TdxDocumentProtectionType::ReadOnly
                                                                       : TdxDocumentProtectionType::None;
  FDisplayBackgroundShape = (protection & 0x0080) != 0;
}

void TdxDocDocumentProperties::Write(const TdxBinaryWriter& AWriter) const {
  const int64_t start = AWriter.Position();
  const auto first = static_cast<uint8_t>((FDifferentOddAndEvenPage ? 0x01 : 0) | (FWidowControl ? 0x02 : 0) |
                                          (TPositions::CalcFootNotePositionTypeCodeForDocumentProperties(FFootNotePosition) << 5));
  AWriter.WriteByte(first);
  AWriter.WriteByte(0);
  AWriter.WriteUInt16(
      static_cast<uint16_t>(TRestarts::CalcFootNoteNumberingRestartTypeCode(FFootNoteNumberingRestartType) |
                            (FFootnoteInitialNumber << 2)));
  AWriter.WriteUInt16(FlagWord(*this, SecondFlagWord));
  AWriter.WriteUInt16(FlagWord(*this, ThirdFlagWord) | (FEnforceProtection ? 0x0010 : 0));
  AWriter.WriteUInt16(0xF000);
  AWriter.WriteUInt16(FDefaultTabWidth);
  AWriter.WriteUInt16(0);
  AWriter.WriteUInt16(FHyphenationHotZone);
  AWriter.WriteUInt16(FHyphenationConsecutiveLimit);
  AWriter.WriteUInt16(0);
  for (const TdxDateTime date : {FDateCreated, FDateRevised, FDateLastPrinted})
    AWriter.WriteUInt32(TdxDateTimeHelper::ToDTTM(date));
  AWriter.WriteUInt16(FRevisionNumber);
  AWriter.WriteInt32(FTimeEdited);
  AWriter.WriteInt32(FWordsCount);
  AWriter.WriteInt32(FCharactersCount);
  AWriter.WriteUInt16(FPagesCount);
  AWriter.WriteInt32(FParagraphsCount);
  AWriter.WriteUInt16(
      static_cast<uint16_t>(EndNoteRestartCode(FEndNoteNumberingRestartType) | (FEndnoteInitialNumber << 2)));
  AWriter.WriteUInt16(static_cast<uint16_t>(TPositions::CalcFootNotePositionTypeCode(FEndNotePosition) |
                                            (NoteFormatCode(FFootNoteNumberingFormat) & 0x0F) << 2 |
                                            (NoteFormatCode(FEndNoteNumberingFormat) & 0x0F) << 6 |
                                            FlagWord(*this, EndnoteFlagWord)));
  AWriter.WriteInt32(FLinesCount);
  AWriter.WriteInt32(FWordsCountInNotes);
  AWriter.WriteInt32(FCharactersCountInNotes);
  AWriter.WriteUInt16(FPagesCountInNotes);
  AWriter.WriteInt32(FParagraphsCountInNotes);
  AWriter.WriteInt32(FLinesCountInNotes);
  AWriter.WriteInt32(FDocumentProtectionPasswordKey);
  AWriter.WriteUInt16(static_cast<uint16_t>(static_cast<uint16_t>(FViewKind) | ((FZoomPercentage & 0x1FF) << 3) |
                                            (FZoomType & 0x3000) | (FGutterPosition & 0x8000)));
  AWriter.WriteUInt32(CompatibilityOptions);
  AWriter.WriteUInt16(static_cast<uint16_t>(FDocumentType));
  FDoptypography ? FDoptypography->Write(AWriter) : TdxDocumentTypographyInfo().Write(AWriter);
  AWriter.WriteZeros(108);
  AWriter.WriteUInt32(CompatibilityOptions);
  AWriter.WriteZeros(104);
  WriteProtection(AWriter, start);
}

void TdxDocDocumentProperties::WriteProtection(const TdxBinaryWriter& AWriter, int64_t AStart) const {
  const int64_t end = AWriter.Position();
  // The hash replaces the key in the order reading reversed it, so that a file read
  // and written again keeps its key; never more than the key's four bytes.
  std::vector<uint8_t> key(FPasswordHash.begin(),
                           FPasswordHash.begin() + std::min<std::ptrdiff_t>(FPasswordHash.size(), 4));
  std::reverse(key.begin(), key.end());
  AWriter.Seek(AStart + 78);
  AWriter.WriteBytes(key);
  AWriter.Seek(AStart + NoteNumberingFormatsOffset);
  AWriter.WriteUInt16(static_cast<uint16_t>(NoteFormatCode(FFootNoteNumberingFormat)));
  AWriter.WriteUInt16(static_cast<uint16_t>(NoteFormatCode(FEndNoteNumberingFormat)));
  AWriter.Seek(AStart + ProtectionOffset);
  const uint16_t code =
      FProtectionType == TdxDocumentProtectionType::ReadOnly ? ProtectionCodeReadOnly : ProtectionCodeNone;
  AWriter.WriteUInt16(static_cast<uint16_t>((FEnforceProtection ? 0x0008 : 0) | (code << 4) |
                                            (FDisplayBackgroundShape ? 0x0080 : 0)));
  AWriter.Seek(end);
}

std::unique_ptr<TdxDocFontFamilyName> TdxDocFontFamilyName::FromStream(const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocFontFamilyName>();
  result->Read(AReader);
  return result;
}

void TdxDocFontFamilyName::Read(const TdxBinaryReader& AReader) {
  FTotalLength = AReader.ReadByte();
  FFontFamilyId = AReader.ReadByte();
  FBaseWeight = AReader.ReadUInt16();
  FCharsetIdentifier = AReader.ReadByte();
  FAlternateFontNameStartIndex = AReader.ReadByte();
  const std::vector<uint8_t> panose = AReader.ReadBytes(FPanose.size());
  std::copy_n(panose.begin(), std::min(panose.size(), FPanose.size()), FPanose.begin());
  AReader.Skip(FontSignatureSize);
  const int32_t index = FAlternateFontNameStartIndex;
  // A length byte that leaves no room for the names gives empty names.
  const auto readName = [&AReader](int32_t AByteCount) {
    const int32_t count = std::max(AByteCount, 0);
    std::u16string name = AReader.ReadChars(count / 2);
    AReader.Skip(count % 2);
    return PrepareName(name);
  };
  if (index != 0) {
    FFontName = readName(index * 2 - 2);
    AReader.Skip(2);
    FAlternateFontName = readName(FTotalLength - index * 2 - 41);
  } else {
    FFontName = readName(FTotalLength - 41);
    FAlternateFontName.clear();
  }
  AReader.Skip(2);
}

uint8_t TdxDocFontFamilyName::CalcTotalLength() const {
  const size_t alternate = FAlternateFontName.empty() ? 0 : 2 * FAlternateFontName.size() + 2;
  return static_cast<uint8_t>(2 * FFontName.size() + 41 + alternate);
}

void TdxDocFontFamilyName::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteByte(CalcTotalLength());
  AWriter.WriteByte(FFontFamilyId);
  AWriter.WriteUInt16(FBaseWeight);
  AWriter.WriteByte(FCharsetIdentifier);
  // The alternative name follows the name and its null.
  AWriter.WriteByte(FAlternateFontName.empty() ? 0 : static_cast<uint8_t>(FFontName.size() + 1));
  AWriter.WriteBytes(std::vector<uint8_t>(FPanose.begin(), FPanose.end()));
  AWriter.WriteZeros(FontSignatureSize);
  AWriter.WriteChars(FFontName);
  AWriter.WriteUInt16(0);
  if (FAlternateFontName.empty()) return;
  AWriter.WriteChars(FAlternateFontName);
  AWriter.WriteUInt16(0);
}

TdxDocumentFont TdxDocFontFamilyName::DocumentFont() const {
  TdxDocumentFont font;
  font.Name = FFontName;
  font.AlternateName = FAlternateFontName;
  const uint8_t family = (FFontFamilyId >> FamilyShift) & FamilyMask;
  if (family <= static_cast<uint8_t>(TdxFontFamilyKind::Decorative)) font.Family = static_cast<TdxFontFamilyKind>(family);
  const uint8_t pitch = FFontFamilyId & PitchMask;
  if (pitch <= static_cast<uint8_t>(TdxFontPitchKind::Variable)) font.Pitch = static_cast<TdxFontPitchKind>(pitch);
  font.Panose = FPanose;
  font.Charset = FCharsetIdentifier;
  return font;
}

void TdxDocFontFamilyName::SetDocumentFont(const TdxDocumentFont& AFont) {
  SetFontName(AFont.Name);
  // Names are cut to fit the entry's length byte together.
  FAlternateFontName = PrepareName(AFont.AlternateName);
  FFontFamilyId = static_cast<uint8_t>(static_cast<uint8_t>(AFont.Family) << FamilyShift | TrueTypeBit |
                                       static_cast<uint8_t>(AFont.Pitch));
  FPanose = AFont.Panose;
  if (AFont.Charset != TdxDocumentFont::NoCharset) FCharsetIdentifier = static_cast<uint8_t>(AFont.Charset);
}

void TdxDocFontFamilyName::SetFontName(const std::u16string& AValue) { FFontName = PrepareName(AValue); }

std::u16string TdxDocFontFamilyName::PrepareName(const std::u16string& AValue) {
  std::u16string name = DocCleanString(AValue);
  if (name.size() <= MaxFontNameLength) return name;
  const size_t comma = name.find(u',');
  if (comma != std::u16string::npos && comma > 0) name.resize(comma);
  if (name.size() > MaxFontNameLength) name.resize(MaxFontNameLength);
  return name;
}
