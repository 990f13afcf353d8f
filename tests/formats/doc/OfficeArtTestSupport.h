#pragma once

#include "DocTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "platform/Platform.Metafile.h"

#include <algorithm>

namespace velmo::test {

// An OfficeArt record header.
inline TBytes RecordHeader(uint8_t AVersion, uint16_t AInstance, uint16_t AType, uint32_t ALength) {
  return TByteBuilder().U16(static_cast<uint16_t>(AVersion | (AInstance << 4))).U16(AType).U32(ALength).Take();
}

// A whole record: its header and its body.
inline TBytes Record(uint8_t AVersion, uint16_t AInstance, uint16_t AType, const TBytes& ABody) {
  return TByteBuilder()
      .Bytes(RecordHeader(AVersion, AInstance, AType, static_cast<uint32_t>(ABody.size())))
      .Bytes(ABody)
      .Take();
}

// The content of a table stream (and a main stream) read from offset 0.
inline std::unique_ptr<TdxOfficeArtContent> ReadContent(const TBytes& ATable, const TBytes& AMain = {}) {
  TReaderOf table(ATable), main(AMain);
  TdxDocOfficeImageCreator creator;
  return TdxOfficeArtContent::FromStream(table.Reader, main.Reader, 0, static_cast<int64_t>(ATable.size()), creator);
}

// What a content writes: the table stream and the main stream.
struct TWrittenContent {
  TBytes Table, Main;
};

inline TWrittenContent WriteContent(TdxOfficeArtContent& AContent) {
  TdxMemoryStream table, main;
  AContent.Write(TdxBinaryWriter(table), TdxBinaryWriter(main));
  return {table.Data(), main.Data()};
}

// An enhanced metafile of exactly ASize bytes (a small picture, padded).
inline std::unique_ptr<TdxOfficeEmfImage> EmfOfSize(size_t ASize, int32_t AWidth = 10, int32_t AHeight = 10) {
  std::vector<uint8_t> bytes = TdxMetafile::CreateEmptyEmf({AWidth, AHeight});
  bytes.resize(std::max(ASize, bytes.size()));
  auto image = std::make_unique<TdxOfficeEmfImage>();
  image->LoadFromBytes(std::move(bytes));
  return image;
}

}  // namespace velmo::test
