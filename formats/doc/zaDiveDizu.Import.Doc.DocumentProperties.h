#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "platform/Platform.DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The document properties record of the table stream, its typography record, the
// date-time word of DOC files and one entry of the font table.

enum class TdxDocumentViewKind : uint8_t { NormalView = 0, OutlineView = 1, PageView = 2 };
enum class TdxAutoformatDocumentType : uint8_t { Normal = 0, Letter = 1, Email = 2 };

// The 32-bit DTTM: minute, hour, day, month, year - 1900. 0, a zero month or day,
// and a date or time that does not exist all read as 1601-01-01, which writes 0.
struct TdxDateTimeHelper {
  static TdxDateTime MinDate();
  static TdxDateTime FromDTTM(uint32_t AValue);
  static uint32_t ToDTTM(TdxDateTime AValue);
};

class TdxDocumentTypographyInfo {
public:
  static constexpr int32_t FollowingPunctsCount = 101;
  static constexpr int32_t LeadingPunctsCount = 51;
  static constexpr int32_t Size = 6 + 2 * (FollowingPunctsCount + LeadingPunctsCount);

  static std::unique_ptr<TdxDocumentTypographyInfo> FromStream(const TdxBinaryReader& AReader);
  void Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;

  bool operator==(const TdxDocumentTypographyInfo&) const = default;

  uint16_t FFlags = 0;
  uint16_t FFollowingPunctsLength = 0;
  uint16_t FLeadingPunctsLength = 0;
  std::u16string FFollowingPuncts = std::u16string(FollowingPunctsCount, u'\0');
  std::u16string FLeadingPuncts = std::u16string(LeadingPunctsCount, u'\0');
};

// A plain record: the reader and the writer work on its fields. Flag fields hold
// their mask when set, so that a flag word is the OR of its fields.
class TdxDocDocumentProperties {
public:
  static constexpr int32_t Size = 616;  // the written record
  static constexpr int32_t ProtectionOffset = 598;
  // The note number formats of Word 97 and later, in full beside the base record's four bits.
  static constexpr int32_t NoteNumberingFormatsOffset = 0x1EC;

  TdxDocDocumentProperties();
  // Reads the record at AOffset of the table stream. A record that ends before the
  // typography record's end raises "Invalid Doc file"; one too short for the
  // protection word keeps its protection and background defaults.
  static std::unique_ptr<TdxDocDocumentProperties> FromStream(const TdxBinaryReader& AReader, int32_t AOffset);
  // The record the writer starts from.
  static std::unique_ptr<TdxDocDocumentProperties> CreateDefault();
  void Read(const TdxBinaryReader& AReader, int32_t AOffset);
  void Write(const TdxBinaryWriter& AWriter) const;

  bool GetDifferentOddAndEvenPage() const { return FDifferentOddAndEvenPage; }
  bool GetEnforceProtection() const { return FEnforceProtection; }
  bool GetDisplayBackgroundShape() const { return FDisplayBackgroundShape; }
  void SetTypography(std::unique_ptr<TdxDocumentTypographyInfo> AValue) { FDoptypography = std::move(AValue); }

  bool FDifferentOddAndEvenPage = false;
  int32_t FWidowControl = 0;
  TdxFootNotePosition FFootNotePosition = TdxFootNotePosition::EndOfSection;
  TzaDiveDizuLineNumberingRestart FFootNoteNumberingRestartType = TzaDiveDizuLineNumberingRestart::Continuous;
  int32_t FFootnoteInitialNumber = 0;
  uint16_t FOutlineDirtySave = 0, FOnlyMacPics = 0, FOnlyWinPics = 0, FLabelDoc = 0, FHyphCapitals = 0,
           FAutoHyphen = 0, FFormNoFields = 0, FLinkStyles = 0, FRevMarking = 0;
  uint16_t FBackup = 0, FExactWordsCount = 0, FDisplayHiddenContent = 0, FDisplayFieldResults = 0,
           FLockAnnotations = 0, FMirrorMargins = 0, FTrueTypeFontsByDefault = 0, FProtectedFromEditing = 0,
           FDisplayFormFieldsSelection = 0, FShowRevisionMarkings = 0, FPrintRevisionMarkings = 0,
           FLockRevisionMarkings = 0, FContainsEmbeddedFonts = 0;
  uint16_t FDefaultTabWidth = 0;
  uint16_t FHyphenationHotZone = 0;
  uint16_t FHyphenationConsecutiveLimit = 0;
  TdxDateTime FDateCreated = 0;
  TdxDateTime FDateRevised = 0;
  TdxDateTime FDateLastPrinted = 0;
  uint16_t FRevisionNumber = 0;
  int32_t FTimeEdited = 0, FWordsCount = 0, FCharactersCount = 0, FParagraphsCount = 0;
  uint16_t FPagesCount = 0;
  TzaDiveDizuLineNumberingRestart FEndNoteNumberingRestartType = TzaDiveDizuLineNumberingRestart::Continuous;
  int32_t FEndnoteInitialNumber = 0;
  TdxFootNotePosition FEndNotePosition = TdxFootNotePosition::EndOfSection;
  // Written only: readers that take note numbering from here and not from the sections.
  TzaDiveDizuNumberingFormat FFootNoteNumberingFormat = TzaDiveDizuNumberingFormat::Decimal;
  TzaDiveDizuNumberingFormat FEndNoteNumberingFormat = TzaDiveDizuNumberingFormat::Decimal;
  uint16_t FShadeFormFields = 0, FIncludeFootnotesAndEndNotesInWordsCount = 0;
  int32_t FLinesCount = 0, FWordsCountInNotes = 0, FCharactersCountInNotes = 0, FParagraphsCountInNotes = 0,
          FLinesCountInNotes = 0;
  uint16_t FPagesCountInNotes = 0;
  int32_t FDocumentProtectionPasswordKey = 0;
  TdxDocumentViewKind FViewKind = TdxDocumentViewKind::NormalView;
  uint16_t FZoomPercentage = 0;
  uint16_t FZoomType = 0;
  uint16_t FGutterPosition = 0;
  TdxAutoformatDocumentType FDocumentType = TdxAutoformatDocumentType::Normal;
  std::unique_ptr<TdxDocumentTypographyInfo> FDoptypography;
  bool FEnforceProtection = false;
  TdxDocumentProtectionType FProtectionType = TdxDocumentProtectionType::None;
  std::vector<uint8_t> FPasswordHash;
  bool FDisplayBackgroundShape = false;

private:
  void ReadProtection(const TdxBinaryReader& AReader, int32_t AOffset);
  void WriteProtection(const TdxBinaryWriter& AWriter, int64_t AStart) const;
};

// One entry of the font table.
class TdxDocFontFamilyName {
public:
  static constexpr size_t MaxFontNameLength = 42;

  // Reads one entry at the reader's position.
  static std::unique_ptr<TdxDocFontFamilyName> FromStream(const TdxBinaryReader& AReader);
  void Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;
  // Entry size - 1 for the name as written.
  uint8_t CalcTotalLength() const;

  const std::u16string& FontName() const { return FFontName; }
  // Cleaned, and cut to MaxFontNameLength (before the first comma when there is one).
  void SetFontName(const std::u16string& AValue);
  const std::u16string& AlternateFontName() const { return FAlternateFontName; }
  // The entry as the document's font table keeps it, and back.
  TdxDocumentFont DocumentFont() const;
  void SetDocumentFont(const TdxDocumentFont& AFont);

  uint8_t FTotalLength = 0;
  uint8_t FFontFamilyId = 4;  // bits 0-1 pitch, bit 2 TrueType, bits 4-6 family
  uint16_t FBaseWeight = 400;
  uint8_t FCharsetIdentifier = 1;
  uint8_t FAlternateFontNameStartIndex = 0;
  TdxPanose FPanose{};

private:
  static std::u16string PrepareName(const std::u16string& AValue);

  std::u16string FFontName;
  std::u16string FAlternateFontName;
};
