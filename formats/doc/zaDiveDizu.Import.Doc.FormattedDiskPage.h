#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxDocBinaryReader;
class TdxDocCommandFactoryBase;
class TdxDocPropertyContainer;

// Formatted disk pages: 512-byte pages of the WordDocument stream that map file
// offsets to property lists (runs on character pages, paragraphs on paragraph
// pages), and the bin tables that map file offsets to pages.

// Maps file offsets to the pages that hold their properties.
class TdxBinTable {
public:
  static constexpr int32_t PageSize = 512;
  static constexpr uint32_t PageNumberMask = 0x3FFFFF;

  // A table outside the table stream reads as empty; pages at or beyond the end of
  // the main stream (AStreamLength) are taken as the page after the previous one.
  static std::unique_ptr<TdxBinTable> FromStream(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize,
                                                 int64_t AStreamLength);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize, int64_t AStreamLength);
  void Write(const TdxBinaryWriter& AWriter) const;

  // The byte offset of the page of AFc; a position before the first offset belongs
  // to the first page; -1 when the table has no pages.
  int32_t GetFKPOffset(int32_t AFc) const;
  // Every file offset of every page, in page order (a page's last offset is the
  // next one's first, so most appear twice).
  std::vector<int32_t> GetBorders(const TdxBinaryReader& AReader) const;
  void AddEntry(int32_t AFcFirst, int32_t AFkpPageOffset);
  // Appends ALastPosition + 2.
  void AddLastPosition(int32_t ALastPosition);
  // Moves every page by AOffset pages.
  void UpdateSectorsOffsets(int32_t AOffset);

  const std::vector<int32_t>& Positions() const { return FPositions; }
  const std::vector<int32_t>& SectorsOffsets() const { return FSectorsOffsets; }

  bool operator==(const TdxBinTable&) const = default;

private:
  std::vector<int32_t> FPositions;
  std::vector<int32_t> FSectorsOffsets;
};

class TdxFormattedDiskPageBase {
public:
  static constexpr int32_t Size = TdxBinTable::PageSize;
  static constexpr int32_t RunCountOffset = Size - 1;

  virtual ~TdxFormattedDiskPageBase() = default;

  // A page that would end beyond the stream, or whose offsets go back (a damaged page),
  // has the one offset 0 and no runs: its text is read without direct formatting.
  virtual void Read(const TdxBinaryReader& AReader, int32_t AOffset);
  // Writes the whole page from the writer's position.
  virtual void Write(const TdxBinaryWriter& AWriter) const;

  int32_t GetFirstOffset() const { return FFc.empty() ? 0 : FFc.front(); }
  void AddLastPosition(int32_t AFilePosition) { FFc.push_back(AFilePosition); }
  // The offset byte of the run that holds AFc (0 for a page without runs).
  uint8_t GetInnerOffset(int32_t AFc) const { return RunCount() == 0 ? 0 : FInnerOffsets[GetRunIndex(AFc)]; }
  // The run that holds AFc: the last run whose first offset is not after it (at
  // least the first run, at most the last).
  size_t GetRunIndex(int32_t AFc) const;
  size_t RunCount() const { return FInnerOffsets.size(); }
  const std::vector<int32_t>& Fc() const { return FFc; }
  const std::vector<uint8_t>& InnerOffsets() const { return FInnerOffsets; }

protected:
  // The bytes of one run entry after the offsets: its offset byte and what follows it.
  virtual int32_t EntrySize() const = 0;
  virtual void ReadRunData(const std::vector<uint8_t>& APage, size_t ARun) = 0;
  virtual void ClearRunData() = 0;
  virtual void WriteByteProperties(const TdxBinaryWriter& AWriter, int64_t APageStart) const = 0;
  void WriteInnerOffsets(const TdxBinaryWriter& AWriter) const;

  std::vector<int32_t> FFc;
  std::vector<uint8_t> FInnerOffsets;
};

class TdxCHPXFormattedDiskPage : public TdxFormattedDiskPageBase {
public:
  static std::unique_ptr<TdxCHPXFormattedDiskPage> FromStream(const TdxBinaryReader& AReader, int32_t AOffset);
  // Adds a run starting at AFilePosition when its property list still fits.
  bool TryToAddGrpprlAndPosition(int32_t AFilePosition, const std::vector<uint8_t>& AGrpprl);
  // The property list of the run that holds AFc (empty without one).
  const std::vector<uint8_t>& GetGrpprl(int32_t AFc) const;
  const std::vector<std::vector<uint8_t>>& Grpchpx() const { return FGrpchpx; }

protected:
  int32_t EntrySize() const override { return 1; }
  void ReadRunData(const std::vector<uint8_t>& APage, size_t ARun) override;
  void ClearRunData() override { FGrpchpx.clear(); }
  void WriteByteProperties(const TdxBinaryWriter& AWriter, int64_t APageStart) const override;

private:
  std::vector<std::vector<uint8_t>> FGrpchpx;
  int32_t FLastActiveInnerOffset = RunCountOffset;
};

class TdxPAPXFormattedDiskPage : public TdxFormattedDiskPageBase {
public:
  static constexpr int32_t ParagraphHeightSize = 12;

  static std::unique_ptr<TdxPAPXFormattedDiskPage> FromStream(const TdxBinaryReader& AReader, int32_t AOffset);
  bool TryToAddGrpprlAndPosition(int32_t AFilePosition, int32_t AStyleIndex, const std::vector<uint8_t>& AGrpprl);
  // Whether the paragraph that holds AFc has paragraph data (offset byte not 0).
  bool HasProperties(int32_t AFc) const { return GetInnerOffset(AFc) != 0; }
  int32_t GetStyleIndex(int32_t AFc) const;
  const std::vector<uint8_t>& GetGrpprl(int32_t AFc) const;
  const std::vector<int32_t>& StyleIndexes() const { return FStyleIndexes; }
  const std::vector<std::vector<uint8_t>>& Grppapx() const { return FGrppapx; }

protected:
  int32_t EntrySize() const override { return 1 + ParagraphHeightSize; }
  void ReadRunData(const std::vector<uint8_t>& APage, size_t ARun) override;
  void ClearRunData() override;
  void WriteByteProperties(const TdxBinaryWriter& AWriter, int64_t APageStart) const override;

private:
  std::vector<int32_t> FStyleIndexes;
  std::vector<std::vector<uint8_t>> FGrppapx;
};

enum class TdxTextRunStartReason : uint8_t { TextRunMark, ParagraphMark, SectionMark, ColumnBreak, TableUnitMark };
using TdxTextRunStartReasons = TdxEnumSet<TdxTextRunStartReason, 5>;

// A byte offset of the WordDocument stream where a run of text starts, and why.
// Borders compare by offset only.
class TdxTextRunBorder {
public:
  TdxTextRunBorder(int32_t AOffset, TdxTextRunStartReasons AReason) : FOffset(AOffset), FReason(AReason) {}
  int32_t Offset() const { return FOffset; }
  const TdxTextRunStartReasons& Reason() const { return FReason; }
  void AddReason(TdxTextRunStartReason AValue) { FReason.Include(AValue); }

private:
  int32_t FOffset;
  TdxTextRunStartReasons FReason;
};

// The reader's access to the pages: each page is read once and kept; the property
// containers it makes live as long as the helper.
class TdxFormattedDiskPageHelper {
public:
  TdxFormattedDiskPageHelper(const TdxBinaryReader& AMainStreamReader, std::unique_ptr<TdxBinTable> ACharactersBinTable,
                             std::unique_ptr<TdxBinTable> AParagraphsBinTable, TdxDocBinaryReader* ADataStreamReader);
  ~TdxFormattedDiskPageHelper();

  // Every page offset, sorted: those of character pages marked TextRunMark, those of
  // paragraph pages ParagraphMark.
  std::vector<TdxTextRunBorder> GetTextRunBorders() const;
  // The direct character properties of the run at AFc (an empty container without any).
  TdxDocPropertyContainer* UpdateCharacterProperties(int32_t AFc, TdxDocCommandFactoryBase& AFactory);
  // The style and the direct properties of the paragraph at AFc; a paragraph without
  // paragraph data leaves the container as it is.
  void UpdateParagraphProperties(int32_t AFc, TdxDocPropertyContainer& APropertyContainer);

private:
  template <class TPage>
  const TPage* GetPage(std::unordered_map<int32_t, std::unique_ptr<TPage>>& APages, const TdxBinTable& ABinTable,
                       int32_t AFc);

  std::unordered_map<int32_t, std::unique_ptr<TdxCHPXFormattedDiskPage>> FCharacterFKPs;
  std::unordered_map<int32_t, std::unique_ptr<TdxPAPXFormattedDiskPage>> FParagraphsFKPs;
  const TdxBinaryReader& FMainStreamReader;
  TdxDocBinaryReader* FDataStreamReader;
  std::unique_ptr<TdxBinTable> FParagraphsBinTable;
  std::unique_ptr<TdxBinTable> FCharactersBinTable;
  std::vector<std::unique_ptr<TdxDocPropertyContainer>> FObjectsToDelete;
};

// Packs runs and paragraphs into pages while the writer emits the text, and builds
// both bin tables. Every character is written as UTF-16, so a CP's file offset is
// the text start + 2 × CP.
class TdxFKPWriter {
public:
  static constexpr uint16_t HugePapxOpcode = 0x6645;
  static constexpr uint16_t TablePropertiesOpcode = 0x646B;

  TdxFKPWriter(int32_t ATextStartPosition, const TdxBinaryWriter* ADataStreamWriter, TdxStream& APropertiesStream);

  void WriteTextRun(int32_t ACharacterPosition) { WriteTextRun(ACharacterPosition, {}); }
  // Raises the internal error for a list that no empty page can take.
  void WriteTextRun(int32_t ACharacterPosition, const std::vector<uint8_t>& APropertyModifiers);
  void WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex) {
    WriteParagraph(ACharacterPosition, AParagraphStyleIndex, {});
  }
  // A list too long for an empty page goes to the Data stream.
  void WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex,
                      const std::vector<uint8_t>& APropertyModifiers);
  void WriteTableProperties(int32_t ACharacterPosition, int32_t AStyleIndex, const std::vector<uint8_t>& AGrpprl);
  // Closes both pages at the last position and moves the pages behind the text.
  void Finish(int32_t ALastCharacterPosition);

  const TdxBinTable& CharactersBinTable() const { return FCharactersBinTable; }
  const TdxBinTable& ParagraphsBinTable() const { return FParagraphsBinTable; }

private:
  int32_t FileOffset(int32_t ACharacterPosition) const { return FTextStartPosition + 2 * ACharacterPosition; }
  bool AddParagraph(int32_t AFc, int32_t AStyleIndex, const std::vector<uint8_t>& AGrpprl);
  // Appends a list to the Data stream behind its 16-bit length; returns the one
  // modifier AOpcode that points to it.
  std::vector<uint8_t> MoveToDataStream(uint16_t AOpcode, const std::vector<uint8_t>& AGrpprl);
  void WriteCurrentCharacterFKP(int32_t ALastPosition);
  void WriteCurrentParagraphFKP(int32_t ALastPosition);
  void ClosePage(TdxFormattedDiskPageBase& APage, TdxBinTable& ABinTable, int32_t ALastPosition);

  TdxBinaryWriter FPropertiesWriter;
  const TdxBinaryWriter* FDataStreamWriter;
  std::unique_ptr<TdxCHPXFormattedDiskPage> FCurrentCharacterFKP;
  std::unique_ptr<TdxPAPXFormattedDiskPage> FCurrentParagraphFKP;
  TdxBinTable FCharactersBinTable;
  TdxBinTable FParagraphsBinTable;
  int32_t FTextStartPosition;
};
