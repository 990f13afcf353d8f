// The drawings of a DOC file on arbitrary bytes: the first byte picks the reader,
// the next four give the size of the content, the rest is the table stream and the
// main stream at once. The OfficeArt content
// reads its drawing group, blip store with the pictures behind it, drawings and
// shapes; the blip reader reads the records of a blip store or an inline picture.
// Reading must end with a content or "Invalid OfficeArt content!" / "Invalid Doc
// file", never hang, crash or allocate beyond its bounds; a content read must
// write again.
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ACondition, const char* AWhat) {
  if (ACondition) return;
  std::fprintf(stderr, "%s\n", AWhat);
  std::abort();
}

bool IsReaderMessage(const std::u16string& AMessage) {
  return AMessage == GetResString(szaDiveDizuImportDocInvalidOfficeArtContent) ||
         AMessage == GetResString(szaDiveDizuImportDocInvalidFile);
}

void ReadContent(TdxMemoryStream& AStream, int64_t ASize, TdxDocOfficeImageCreator& ACreator) {
  const TdxBinaryReader table(AStream), main(AStream);
  const auto content = TdxOfficeArtContent::FromStream(table, main, 0, std::min(ASize, AStream.Size()), ACreator);
  TdxMemoryStream tableOut, mainOut;
  content->Write(TdxBinaryWriter(tableOut), TdxBinaryWriter(mainOut));
  Check(tableOut.Size() >= 8, "a content read writes at least its drawing group");
}

void ReadBlips(TdxMemoryStream& AStream, TdxDocOfficeImageCreator& ACreator) {
  const TdxBinaryReader reader(AStream);
  TdxBlipFactory::ReadAllBlips(reader, reader, AStream.Size(), ACreator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize < 5) return 0;
  const int64_t contentSize = AData[1] | (AData[2] << 8) | (AData[3] << 16) | (int64_t{AData[4]} << 24);
  TdxMemoryStream stream(std::vector<uint8_t>(AData + 5, AData + ASize));
  TdxDocOfficeImageCreator creator;
  try {
    if (AData[0] & 1)
      ReadBlips(stream, creator);
    else
      ReadContent(stream, contentSize, creator);
  } catch (const EzaDiveDizuArgumentException& e) {
    Check(IsReaderMessage(e.Message()), "reading fails only with the reader's messages");
  }
  return 0;
}
