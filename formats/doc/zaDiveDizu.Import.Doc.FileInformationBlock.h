#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>

// The file information block at the start of the WordDocument stream: version,
// flags, story lengths and the offset and size of every table-stream structure.

enum class TdxFileInformationFlag : uint8_t {
  TemplateDocument,
  GlossaryDocument,
  ComplexFormat,
  HasPictures,
  QuickSaves,
  Encryped,
  TableStreamType,
  ReadOnlyRecommended,
  WritePreservation,
  ExtendedCharset,
  LoadOverride,
  FarEast,
  Obfuscated
};
using TdxFileInformationFlags = TdxEnumSet<TdxFileInformationFlag, 13>;

struct TdxFileInformationFlagValues {
  static TdxFileInformationFlags ToFlags(uint16_t AValue);
  // A file with quick saves gets the count 0xF, as files of this version expect.
  static uint16_t ToValue(const TdxFileInformationFlags& AFlags);
};

// The fc/lcb pairs: offset of the fc in the stream, and the name of the field
// pair F<name>Offset / F<name>Size.
#define DX_DOC_FIB_PAIRS(X)                   \
  X(162, StyleSheet)                          \
  X(170, FootNotesReference)                  \
  X(178, FootNotesText)                       \
  X(186, CommentsReference)                   \
  X(194, CommentsText)                        \
  X(202, SectionTable)                        \
  X(218, ParagraphHeights)                    \
  X(242, HeadersFootersPositions)             \
  X(250, CharacterTable)                      \
  X(258, ParagraphTable)                      \
  X(274, FontTable)                           \
  X(282, MainDocumentFieldTable)              \
  X(290, HeadersFootersFieldTable)            \
  X(298, FootNotesFieldTable)                 \
  X(306, CommentsFieldTable)                  \
  X(322, BookmarkNamesTable)                  \
  X(330, BookmarkStartInfo)                   \
  X(338, BookmarkEndInfo)                     \
  X(402, DocumentProperties)                  \
  X(418, ComplexFileInformation)              \
  X(442, CommentsAuthorTable)                 \
  X(450, CommentsNameTable)                   \
  X(474, MainDocumentFileShapeTable)          \
  X(482, HeadersFootersFileShapeTable)        \
  X(490, CommentsFirstTable)                  \
  X(498, CommentsLimTable)                    \
  X(522, EndNotesReference)                   \
  X(530, EndnotesText)                        \
  X(538, EndNotesFieldTable)                  \
  X(554, DrawingObjectTable)                  \
  X(602, MainDocumentTextBoxesText)           \
  X(610, MainDocumentTextBoxesFieldTable)     \
  X(618, HeaderTextBoxesText)                 \
  X(626, HeaderTextBoxesFieldTable)           \
  X(634, DocumentVariables)                   \
  X(738, ListFormatInformation)               \
  X(746, ListFormatOverrideInformation)       \
  X(754, MainTextBoxBreakTable)               \
  X(762, HeadersFootersTextBoxBreakTable)     \
  X(906, RmdThreading)                        \
  X(946, DocumentFileRecords)                 \
  X(1282, RangeEditPermissionsInformation)    \
  X(1290, RangeEditPermissionsStartInfo)      \
  X(1298, RangeEditPermissionsEndInfo)        \
  X(1306, RangeEditPermissionsUsernames)

// The fields are plain data: the reader and the writer fill and consult them
// directly, each structure at the pair that names it.
class TdxFileInformationBlock {
public:
  static constexpr int32_t Size = 1472;          // the written block
  static constexpr int32_t PairsOffset = 154;    // the first fc/lcb pair
  static constexpr uint16_t WrittenPairCount = 164;

  // Reads the block at the start of the stream. Pairs beyond the count the block
  // declares, or beyond the stream, are (0, 0); a stream too short for the fixed
  // part raises "Invalid Doc file".
  static TdxFileInformationBlock FromStream(const TdxBinaryReader& AReader);
  void Read(const TdxBinaryReader& AReader);
  // Writes every field at its offset from the stream's start; bytes in between keep
  // what the stream holds.
  void Write(const TdxBinaryWriter& AWriter) const;

  int32_t GetHeadersFootersStart() const { return FMainDocumentLength + FFootNotesLength; }
  int32_t GetMacroStart() const { return GetHeadersFootersStart() + FHeadersFootersLength; }
  int32_t GetCommentsStart() const { return GetMacroStart() + FMacroLength; }
  int32_t GetEndnotesStart() const { return GetCommentsStart() + FCommentsLength; }
  int32_t GetMainDocumentTextBoxesStart() const { return GetEndnotesStart() + FEndNotesLength; }
  int32_t GetHeaderTextBoxesStart() const { return GetMainDocumentTextBoxesStart() + FMainDocumentTextBoxesLength; }

  int32_t FVersion = 0;
  TdxFileInformationFlags FFlags;
  int32_t FFirstCharacterFileOffset = 0;
  int32_t FLastCharacterFileOffset = 0;
  int32_t FLastByteFileOffset = 0;
  int32_t FFirstCHPXFormattedDiskPageNumber = 0;
  int32_t FCharactersFormattedDiskPageCount = 0;
  int32_t FFirstPAPXFormattedDiskPageNumber = 0;
  int32_t FParagraphsFormattedDiskPageCount = 0;
  int32_t FMainDocumentLength = 0;
  int32_t FFootNotesLength = 0;
  int32_t FHeadersFootersLength = 0;
  int32_t FMacroLength = 0;
  int32_t FCommentsLength = 0;
  int32_t FEndNotesLength = 0;
  int32_t FMainDocumentTextBoxesLength = 0;
  int32_t FHeaderTextBoxesLength = 0;
#define DX_DOC_FIB_PAIR_FIELDS(AOffset, AName) \
  int32_t F##AName##Offset = 0;                \
  int32_t F##AName##Size = 0;
  DX_DOC_FIB_PAIRS(DX_DOC_FIB_PAIR_FIELDS)
#undef DX_DOC_FIB_PAIR_FIELDS
};
