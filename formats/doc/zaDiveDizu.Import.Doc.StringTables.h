#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "platform/Platform.Encoding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TdxDocumentProperties;

// String tables (STTB), the revision-threading tables, document variables,
// header/footer story positions and the text-box break descriptors.

// An STTB: the extended mark 0xFFFF, a 16-bit count, the 16-bit size of each
// string's extra data, then the strings with their extra data.
class TdxDocStringTableBase {
public:
  static constexpr uint16_t ExtendedMark = 0xFFFF;

  virtual ~TdxDocStringTableBase() = default;

  // Nothing is read when ASize is 0 or AOffset lies beyond the stream; strings past
  // the table's end are not read.
  virtual void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  virtual void Write(const TdxBinaryWriter& AWriter) const;

  bool IsExtended() const { return FIsExtended; }
  int32_t Count() const { return FCount; }
  int32_t ExtraDataSize() const { return FExtraDataSize; }
  void SetExtraDataSize(int32_t AValue) { FExtraDataSize = AValue; }

protected:
  virtual void ReadCore(const TdxBinaryReader& AReader);
  virtual bool CalcIsExtended(const TdxBinaryReader& AReader);
  virtual const TdxEncoding& GetEncoding() const;
  virtual int32_t CalcRecordsCount(const TdxBinaryReader& AReader);
  virtual int32_t CalcExtraDataSize(const TdxBinaryReader& AReader);
  virtual void WriteCore(const TdxBinaryWriter& AWriter) const;
  virtual void WriteIsExtended(const TdxBinaryWriter& AWriter) const;
  virtual void WriteCount(const TdxBinaryWriter& AWriter) const;
  virtual void WriteExtraDataSize(const TdxBinaryWriter& AWriter) const;
  virtual void ReadString(const TdxBinaryReader&) {}
  virtual void ReadExtraData(const TdxBinaryReader&) {}
  virtual void WriteString(const TdxBinaryWriter&, int32_t) const {}
  virtual void WriteExtraData(const TdxBinaryWriter& AWriter, int32_t AIndex) const;
  // Whether Write writes anything.
  virtual bool ShouldWrite() const { return true; }
  // The count Write stores.
  virtual int32_t WrittenCount() const { return FCount; }

  // One string: a 16-bit character count and UTF-16 text when extended, else an
  // 8-bit length and ASCII bytes; cleaned of control characters.
  std::u16string ReadText(const TdxBinaryReader& AReader) const;

  bool FIsExtended = false;
  int32_t FCount = 0;
  int32_t FExtraDataSize = 0;
  int64_t FEnd = 0;  // the table's end in the stream, while reading
};

// The plain string table; its extra data is skipped on reading and written as zeros.
class TdxDocStringTable : public TdxDocStringTableBase {
public:
  explicit TdxDocStringTable(std::vector<std::u16string> AData = {}) : FData(std::move(AData)) {}

  static std::unique_ptr<TdxDocStringTable> FromStream(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);

  const std::vector<std::u16string>& Data() const { return FData; }
  // Hands the strings over; the table is empty afterwards.
  std::vector<std::u16string> ExtractData() { return std::exchange(FData, {}); }
  void SetData(std::vector<std::u16string> AValue) { FData = std::move(AValue); }
  void SetShouldWriteEmptyTable(bool AValue) { FShouldWriteEmptyTable = AValue; }

protected:
  bool CalcIsExtended(const TdxBinaryReader& AReader) override;
  void ReadString(const TdxBinaryReader& AReader) override;
  void ReadExtraData(const TdxBinaryReader& AReader) override;
  void WriteString(const TdxBinaryWriter& AWriter, int32_t AIndex) const override;
  bool ShouldWrite() const override { return !FData.empty() || FShouldWriteEmptyTable; }
  int32_t WrittenCount() const override { return static_cast<int32_t>(FData.size()); }

private:
  std::vector<std::u16string> FData;
  bool FShouldWriteEmptyTable = false;
};

// The six revision-threading tables the writer stores, always, even when empty.
class TdxRmdThreading {
public:
  TdxRmdThreading();
  void Write(const TdxBinaryWriter& AWriter) const;

private:
  static std::unique_ptr<TdxDocStringTable> CreateTable(int32_t AExtraDataSize);

  std::unique_ptr<TdxDocStringTable> FSttbMessage, FSttbStyle, FSttbAuthorAttrib, FSttbAuthorValue,
      FSttbMessageAttrib, FSttbMessageValue;
};

// Document variables: a table of names followed by one value per name.
class TdxDocumentVariables {
public:
  using TVariable = std::pair<std::u16string, std::u16string>;
  static constexpr int32_t NameExtraDataSize = 4;

  static std::unique_ptr<TdxDocumentVariables> FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                         int32_t ASize);
  // The model's variables as text, in their order, and the update-before-print
  // setting of the document properties as one more variable when it is not Auto.
  static std::unique_ptr<TdxDocumentVariables> FromVariablesCollection(const std::vector<TVariable>& AVariables,
                                                                      const TdxDocumentProperties& ADocumentProperties);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  // Nothing when there are no variables.
  void Write(const TdxBinaryWriter& AWriter) const;
  // Appends the variables to AVariables; the update-before-print variable goes to
  // the document properties instead.
  void SetVariables(std::vector<TVariable>& AVariables, TdxDocumentProperties& ADocumentProperties) const;

  const std::vector<std::u16string>& Names() const { return FNames; }
  const std::vector<std::u16string>& Values() const { return FValues; }
  void Add(std::u16string AName, std::u16string AValue);

private:
  std::vector<std::u16string> FNames;
  std::vector<std::u16string> FValues;
};

// The character positions of the header and footer stories (PlcfHdd). Stories 0-5
// are the note separators; section s has the stories 6s + 6 to 6s + 11.
class TdxDocHeadersFootersPositions {
public:
  static std::unique_ptr<TdxDocHeadersFootersPositions> FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                                  int32_t ASize);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  void Write(const TdxBinaryWriter& AWriter) const;

  void AdvanceNext() { ++FCurrentStoryIndex; }
  bool IsEmpty() const { return FCharacterPositions.empty(); }
  bool IsLastHeaderFooter() const {
    return static_cast<int64_t>(FCharacterPositions.size()) == static_cast<int64_t>(FCurrentStoryIndex) + 2;
  }
  int32_t GetNextStoryPosition() const { return FCharacterPositions.at(static_cast<size_t>(FCurrentStoryIndex) + 1); }
  int32_t CurrentStoryIndex() const { return FCurrentStoryIndex; }
  std::vector<int32_t>& CharacterPositions() { return FCharacterPositions; }
  const std::vector<int32_t>& CharacterPositions() const { return FCharacterPositions; }

private:
  std::vector<int32_t> FCharacterPositions;
  int32_t FCurrentStoryIndex = 0;
};

class TdxBreakDescriptor {
public:
  explicit TdxBreakDescriptor(int16_t AIndex = 0) : FIndex(AIndex) {}
  int16_t Index() const { return FIndex; }
  bool operator==(const TdxBreakDescriptor&) const = default;

private:
  int16_t FIndex;
};

// The text-box break table: n + 1 character positions and n 6-byte descriptors.
class TdxBreakDescriptorTable {
public:
  static std::unique_ptr<TdxBreakDescriptorTable> FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                            int32_t ASize);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  void Write(const TdxBinaryWriter& AWriter) const;
  // A position and a descriptor with the next running index.
  void AddEntry(int32_t ACharacterPosition);
  // The last position and a descriptor with index -1.
  void Finish(int32_t ACharacterPosition);
  // The document's last position closes the table (no descriptor).
  void AddLastPosition(int32_t ACharacterPosition) { FCharacterPositions.push_back(ACharacterPosition); }

  const std::vector<int32_t>& CharacterPositions() const { return FCharacterPositions; }
  const std::vector<TdxBreakDescriptor>& BreakDescriptors() const { return FBreakDescriptors; }

private:
  std::vector<int32_t> FCharacterPositions;
  std::vector<TdxBreakDescriptor> FBreakDescriptors;
  int16_t FCurrentIndex = 0;
};
