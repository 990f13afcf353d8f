/*
 * Reads and writes the length-prefixed string tables of a binary document, together with the
 * document variables, story positions and text-box breaks stored near them. The base table fixes
 * the order of header and strings, and derived tables override the hooks that handle one string or
 * one header field. Reading moves a shared reader forward, so each step depends on where the
 * previous one stopped. Each Write must emit the fields in the order the matching Read takes them.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"

#include <algorithm>

void TdxDocStringTableBase::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  if (ASize == 0 || AOffset < 0 || AOffset >= AReader.Size()) return;
  AReader.Seek(AOffset);
  // The sum is made in 64 bits so that a large offset plus size cannot overflow, then cut to the
  // stream's size. A negative size counts as 0: the header is still read, but the loop in ReadCore
  // takes no strings.
  FEnd = std::min<int64_t>(static_cast<int64_t>(AOffset) + std::max(ASize, 0), AReader.Size());
  ReadCore(AReader);
}

void TdxDocStringTableBase::ReadCore(const TdxBinaryReader& AReader) {
  // These three calls consume the header in stream order, so they cannot be swapped. FIsExtended
  // must also be known before ReadText runs, because it selects the string format.
  FIsExtended = CalcIsExtended(AReader);
  FCount = CalcRecordsCount(AReader);
  FExtraDataSize = CalcExtraDataSize(AReader);
  // The end is tested only between strings, so one that starts before FEnd is read whole. FCount
  // keeps the stored count even when the loop stops early.
  for (int32_t i = 0; i < FCount && AReader.Position() < FEnd; ++i) {
    ReadString(AReader);
    ReadExtraData(AReader);
  }
}

bool TdxDocStringTableBase::CalcIsExtended(const TdxBinaryReader& AReader) {
  // Consumes two bytes whether or not they hold the mark; an override that accepts tables without
  // the mark has to step back itself.
  return AReader.ReadUInt16() == ExtendedMark;
}

const TdxEncoding& TdxDocStringTableBase::GetEncoding() const { return TdxEncoding::Unicode(); }

int32_t TdxDocStringTableBase::CalcRecordsCount(const TdxBinaryReader& AReader) { return AReader.ReadUInt16(); }

int32_t TdxDocStringTableBase::CalcExtraDataSize(const TdxBinaryReader& AReader) { return AReader.ReadUInt16(); }

void TdxDocStringTableBase::Write(const TdxBinaryWriter& AWriter) const {
  if (!ShouldWrite()) return;
  WriteIsExtended(AWriter);
  WriteCount(AWriter);
  WriteExtraDataSize(AWriter);
  WriteCore(AWriter);
}

void TdxDocStringTableBase::WriteCore(const TdxBinaryWriter& AWriter) const {
  for (int32_t i = 0; i < WrittenCount(); ++i) {
    WriteString(AWriter, i);
    WriteExtraData(AWriter, i);
  }
}

// The mark is written regardless of FIsExtended, so a table read in the 8-bit form is written back
// in the 16-bit form.
void TdxDocStringTableBase::WriteIsExtended(const TdxBinaryWriter& AWriter) const { AWriter.WriteUInt16(ExtendedMark); }

void TdxDocStringTableBase::WriteCount(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt16(static_cast<uint16_t>(WrittenCount()));
}

void TdxDocStringTableBase::WriteExtraDataSize(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt16(static_cast<uint16_t>(FExtraDataSize));
}

void TdxDocStringTableBase::WriteExtraData(const TdxBinaryWriter& AWriter, int32_t) const {
  // Must emit exactly the size announced in the header, or a reader would lose its place from the
  // second string on.
  AWriter.WriteZeros(FExtraDataSize);
}

std::u16string TdxDocStringTableBase::ReadText(const TdxBinaryReader& AReader) const {
  if (FIsExtended) return DocCleanString(AReader.ReadChars(AReader.ReadUInt16()));
  // The length is a single byte here, so a string has at most 255 characters. Bytes from 0x80 up
  // are replaced, not decoded: 0x41 gives 'A', 0xE9 gives '?'.
  const std::vector<uint8_t> bytes = AReader.ReadBytes(AReader.ReadByte());
  std::u16string text;
  text.reserve(bytes.size());
  for (const uint8_t byte : bytes) text.push_back(byte < 0x80 ? static_cast<char16_t>(byte) : u'?');
  return DocCleanString(text);
}

std::unique_ptr<TdxDocStringTable> TdxDocStringTable::FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                                int32_t ASize) {
  auto result = std::make_unique<TdxDocStringTable>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

bool TdxDocStringTable::CalcIsExtended(const TdxBinaryReader& AReader) {
  if (TdxDocStringTableBase::CalcIsExtended(AReader)) return true;
  // Without the mark, the two bytes just read are already the record count, so they are given back
  // for CalcRecordsCount.
  AReader.Skip(-2);
  return false;
}

void TdxDocStringTable::ReadString(const TdxBinaryReader& AReader) { FData.push_back(ReadText(AReader)); }

void TdxDocStringTable::ReadExtraData(const TdxBinaryReader& AReader) { AReader.Skip(FExtraDataSize); }

void TdxDocStringTable::WriteString(const TdxBinaryWriter& AWriter, int32_t AIndex) const {
  const std::u16string& text = FData[static_cast<size_t>(AIndex)];
  AWriter.WriteUInt16(static_cast<uint16_t>(text.size()));
  AWriter.WriteChars(text);
}

// The argument is the extra data size announced in each table's header. No strings are added here,
// so each table writes just its six header bytes, 36 in all.
TdxRmdThreading::TdxRmdThreading()
    : FSttbMessage(CreateTable(8)),
      FSttbStyle(CreateTable(0)),
      FSttbAuthorAttrib(CreateTable(2)),
      FSttbAuthorValue(CreateTable(0)),
      FSttbMessageAttrib(CreateTable(2)),
      FSttbMessageValue(CreateTable(0)) {}

std::unique_ptr<TdxDocStringTable> TdxRmdThreading::CreateTable(int32_t AExtraDataSize) {
  auto table = std::make_unique<TdxDocStringTable>();
  table->SetExtraDataSize(AExtraDataSize);
  // Without this, ShouldWrite would drop the empty table and the following ones would move up into
  // its place.
  table->SetShouldWriteEmptyTable(true);
  return table;
}

void TdxRmdThreading::Write(const TdxBinaryWriter& AWriter) const {
  // The order is part of the output, since nothing written identifies a table. The list holds
  // addresses because unique_ptr cannot be copied into an initializer list.
  for (const auto* table :
       {&FSttbMessage, &FSttbStyle, &FSttbAuthorAttrib, &FSttbAuthorValue, &FSttbMessageAttrib, &FSttbMessageValue})
    (*table)->Write(AWriter);
}

std::unique_ptr<TdxDocumentVariables> TdxDocumentVariables::FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                                      int32_t ASize) {
  auto result = std::make_unique<TdxDocumentVariables>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

void TdxDocumentVariables::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  TdxDocStringTable names;
  names.Read(AReader, AOffset, ASize);
  FNames = names.ExtractData();
  FValues.clear();
  // The values have no offset of their own: they start where the names table left the reader, so
  // nothing may move the reader in between. One value is read per name, which keeps both lists the
  // same length.
  for (size_t i = 0; i < FNames.size(); ++i) FValues.push_back(DocCleanString(AReader.ReadChars(AReader.ReadUInt16())));
}

std::unique_ptr<TdxDocumentVariables> TdxDocumentVariables::FromVariablesCollection(
    const std::vector<TVariable>& AVariables, const TdxDocumentProperties& ADocumentProperties) {
  auto result = std::make_unique<TdxDocumentVariables>();
  for (const auto& [name, value] : AVariables) result->Add(name, value);
  // The setting travels as an ordinary variable under a reserved name; SetVariables recognises
  // that name and turns it back into the property.
  if (ADocumentProperties.GetUpdateDocVariablesBeforePrint() != TdxUpdateDocVariablesBeforePrint::Auto)
    result->Add(std::u16string(TdxDocumentProperties::UpdateDocVariablesBeforePrintDocVarName),
                ADocumentProperties.GetUpdateFieldsBeforePrintDocVarValue());
  return result;
}

// Names and values are matched by index, so both lists must grow together.
void TdxDocumentVariables::Add(std::u16string AName, std::u16string AValue) {
  FNames.push_back(std::move(AName));
  FValues.push_back(std::move(AValue));
}

void TdxDocumentVariables::Write(const TdxBinaryWriter& AWriter) const {
  if (FNames.empty()) return;
  TdxDocStringTable names(FNames);
  // Has to be set before Write, which puts the size in the header and pads each name with that
  // many zeros. One variable "A" with value "B" takes 6 + 4 + 4 bytes for the names table and 4
  // for the value, 18 in all.
  names.SetExtraDataSize(NameExtraDataSize);
  names.Write(AWriter);
  for (const std::u16string& value : FValues) {
    AWriter.WriteUInt16(static_cast<uint16_t>(value.size()));
    AWriter.WriteChars(value);
  }
}

void TdxDocumentVariables::SetVariables(std::vector<TVariable>& AVariables,
                                        TdxDocumentProperties& ADocumentProperties) const {
  for (size_t i = 0; i < FNames.size(); ++i) {
    if (FNames[i] == TdxDocumentProperties::UpdateDocVariablesBeforePrintDocVarName)
      ADocumentProperties.SetUpdateFieldsBeforePrintFromDocVar(FValues[i]);
    else
      AVariables.emplace_back(FNames[i], FValues[i]);
  }
}

std::unique_ptr<TdxDocHeadersFootersPositions> TdxDocHeadersFootersPositions::FromStream(const TdxBinaryReader& AReader,
                                                                                        int32_t AOffset,
                                                                                        int32_t ASize) {
  auto result = std::make_unique<TdxDocHeadersFootersPositions>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

void TdxDocHeadersFootersPositions::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FCharacterPositions.clear();
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  AReader.Seek(AOffset);
  // There is no stored count; it follows from the size. 50 bytes give 12 positions, and the last 2
  // bytes are ignored.
  for (int32_t i = 0; i < ASize / 4; ++i) FCharacterPositions.push_back(AReader.ReadInt32());
}

void TdxDocHeadersFootersPositions::Write(const TdxBinaryWriter& AWriter) const {
  for (const int32_t position : FCharacterPositions) AWriter.WriteInt32(position);
}

std::unique_ptr<TdxBreakDescriptorTable> TdxBreakDescriptorTable::FromStream(const TdxBinaryReader& AReader,
                                                                            int32_t AOffset, int32_t ASize) {
  auto result = std::make_unique<TdxBreakDescriptorTable>();
  result->Read(AReader, AOffset, ASize);
  return result;
}

void TdxBreakDescriptorTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FCharacterPositions.clear();
  FBreakDescriptors.clear();
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  AReader.Seek(AOffset);
  // n entries take 4(n + 1) bytes of positions and 6n of descriptors, that is 10n + 4. A size of
  // 34 gives n = 3: four positions, then three descriptors.
  const int32_t count = (ASize - 4) / 10;
  for (int32_t i = 0; i <= count; ++i) FCharacterPositions.push_back(AReader.ReadInt32());
  for (int32_t i = 0; i < count; ++i) {
    FBreakDescriptors.emplace_back(AReader.ReadInt16());
    // Only the index is kept from the 6-byte descriptor; Write fills the other four bytes with
    // zeros.
    AReader.Skip(4);
  }
}

void TdxBreakDescriptorTable::Write(const TdxBinaryWriter& AWriter) const {
  for (const int32_t position : FCharacterPositions) AWriter.WriteInt32(position);
  for (const TdxBreakDescriptor& descriptor : FBreakDescriptors) {
    AWriter.WriteInt16(descriptor.Index());
    AWriter.WriteZeros(4);
  }
}

// Entries must come in document order, then Finish, then AddLastPosition. Two entries closed this
// way give four positions and the descriptors 0, 1 and -1, which is the n + 1 to n ratio Read
// expects.
void TdxBreakDescriptorTable::AddEntry(int32_t ACharacterPosition) {
  FCharacterPositions.push_back(ACharacterPosition);
  FBreakDescriptors.emplace_back(FCurrentIndex++);
}

void TdxBreakDescriptorTable::Finish(int32_t ACharacterPosition) {
  FCharacterPositions.push_back(ACharacterPosition);
  FBreakDescriptors.emplace_back(-1);
}
