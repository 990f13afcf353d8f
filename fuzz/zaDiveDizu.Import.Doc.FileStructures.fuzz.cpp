// The DOC file structures on arbitrary bytes, taken as the WordDocument and the
// table stream at once: the file information block, the CLX and its pieces, both
// bin tables and every page they name, the section table and the document
// properties. Reading must end with a structure or "Invalid Doc file", never hang,
// crash or allocate beyond the input; what was read must write and read back alike.
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ACondition, const char* AWhat) {
  if (ACondition) return;
  std::fprintf(stderr, "%s\n", AWhat);
  std::abort();
}

template <class T>
std::vector<uint8_t> WriteOf(const T& AStructure) {
  TdxMemoryStream stream;
  AStructure.Write(TdxBinaryWriter(stream));
  return stream.Data();
}

// The runs of a page read from the input, packed anew by the writer's rules, read
// back as they were packed (a page read from a damaged file may place its data over
// its own offsets, so it is not written back as it was read).
bool AddRun(TdxCHPXFormattedDiskPage& APage, const TdxCHPXFormattedDiskPage& ASource, size_t ARun) {
  return APage.TryToAddGrpprlAndPosition(ASource.Fc()[ARun], ASource.Grpchpx()[ARun]);
}
bool AddRun(TdxPAPXFormattedDiskPage& APage, const TdxPAPXFormattedDiskPage& ASource, size_t ARun) {
  return APage.TryToAddGrpprlAndPosition(ASource.Fc()[ARun], ASource.StyleIndexes()[ARun], ASource.Grppapx()[ARun]);
}
bool SameRuns(const TdxCHPXFormattedDiskPage& A, const TdxCHPXFormattedDiskPage& B) {
  return A.Fc() == B.Fc() && A.Grpchpx() == B.Grpchpx();
}
bool SameRuns(const TdxPAPXFormattedDiskPage& A, const TdxPAPXFormattedDiskPage& B) {
  return A.Fc() == B.Fc() && A.Grppapx() == B.Grppapx() && A.StyleIndexes() == B.StyleIndexes();
}

template <class TPage>
void CheckPage(const TdxBinaryReader& AReader, int32_t AOffset) {
  const auto read = TPage::FromStream(AReader, AOffset);
  WriteOf(*read);
  TPage packed;
  size_t runs = 0;
  while (runs < read->RunCount() && AddRun(packed, *read, runs)) ++runs;
  packed.AddLastPosition(read->Fc()[runs]);
  const std::vector<uint8_t> written = WriteOf(packed);
  Check(written.size() == TdxFormattedDiskPageBase::Size, "a written page is not 512 bytes");
  TdxMemoryStream copy(written);
  const auto reread = TPage::FromStream(TdxBinaryReader(copy), 0);
  Check(SameRuns(*reread, packed), "a packed page reads back otherwise");
}

template <class TPage>
void CheckBinTable(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  const auto table = TdxBinTable::FromStream(AReader, AOffset, ASize, AReader.Size());
  for (const int32_t offset : table->SectorsOffsets()) CheckPage<TPage>(AReader, offset);
  table->GetBorders(AReader);
  table->GetFKPOffset(AOffset);
  const std::vector<uint8_t> written = WriteOf(*table);
  TdxMemoryStream copy(written);
  const auto reread =
      TdxBinTable::FromStream(TdxBinaryReader(copy), 0, static_cast<int32_t>(written.size()), 1 << 30);
  Check(reread->Positions() == table->Positions(), "a bin table's positions changed on writing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxMemoryStream stream(std::vector<uint8_t>(AData, AData + ASize));
  const TdxBinaryReader reader(stream);
  try {
    const TdxFileInformationBlock fib = TdxFileInformationBlock::FromStream(reader);
    const auto clx =
        TdxComplexFileInformation::FromStream(reader, fib.FComplexFileInformationOffset, fib.FComplexFileInformationSize);
    const TdxDocPieceTable pieces = TdxDocPieceTable::FromByteArray(clx->PieceTable());
    Check(TdxDocPieceTable::FromByteArray(pieces.ToByteArray()) == pieces, "a piece table changed on writing");
    for (int32_t i = 0; i < pieces.PcdCount(); ++i) {
      pieces.GetOffset(i);
      pieces.GetLength(i);
    }
    CheckBinTable<TdxCHPXFormattedDiskPage>(reader, fib.FCharacterTableOffset, fib.FCharacterTableSize);
    CheckBinTable<TdxPAPXFormattedDiskPage>(reader, fib.FParagraphTableOffset, fib.FParagraphTableSize);
    TdxSectionPropertiesHelper::FromStream(reader, reader, fib.FSectionTableOffset, fib.FSectionTableSize);
    if (fib.FDocumentPropertiesSize != 0) {
      const auto properties = TdxDocDocumentProperties::FromStream(reader, fib.FDocumentPropertiesOffset);
      Check(WriteOf(*properties).size() == TdxDocDocumentProperties::Size, "written properties are not 616 bytes");
    }
    Check(WriteOf(fib).size() == TdxFileInformationBlock::Size, "a written block is not 1472 bytes");
  } catch (const EPlatformException&) {
  }
  return 0;
}
