#pragma once

// Whole DOC files for the reader tests, written with the structures' own writers
// and our compound-file writer: one UTF-16 piece holding every story's text, one
// character run per listed start, one paragraph per paragraph, table and section mark.

#include "DocTestSupport.h"
#include "formats/core/CompoundFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmo::test {

struct TDocFile {
  static constexpr int32_t TextStart = 0x800;

  std::u16string Text;  // every story, in CP order
  // Story lengths after the main text (the main text takes the rest).
  int32_t Footnotes = 0, HeadersFooters = 0, Macro = 0, Comments = 0, Endnotes = 0, TextBoxes = 0,
          HeaderTextBoxes = 0;
  std::map<int32_t, TBytes> Runs;        // run start CP -> character property modifiers
  std::map<int32_t, TBytes> Paragraphs;  // paragraph start CP -> paragraph property modifiers
  // The paragraph page's starts when not one after each mark, as damaged files have them.
  std::vector<int32_t> ParagraphStarts;
  uint16_t Version = 0xC1;
  bool Encrypted = false;
  bool UseTable1 = true;                        // fWhichTblStm
  std::u16string TableStreamName = u"1Table";  // empty: no table stream
  bool HasWordDocument = true;
  TBytes Data;  // the Data stream, when not empty
  // Writes more table-stream structures at the writer's position and records them in the FIB.
  std::function<void(const TdxBinaryWriter&, TdxFileInformationBlock&)> Tables;

  // Wraps for lengths that are no CPs, as a damaged file would store them.
  int32_t MainLength() const {
    const int64_t others = int64_t{Footnotes} + HeadersFooters + Macro + Comments + Endnotes + TextBoxes + HeaderTextBoxes;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(Text.size()) - others));
  }
};

// A file of main text only, with character property modifiers at run starts.
inline TDocFile Text(std::u16string AText, std::map<int32_t, TBytes> ARuns = {}) {
  TDocFile file;
  file.Text = std::move(AText);
  file.Runs = std::move(ARuns);
  return file;
}

// Records the region a structure took in the table stream.
template <class F>
void WriteRegion(const TdxBinaryWriter& AWriter, int32_t& AOffset, int32_t& ASize, F&& AWrite) {
  AOffset = static_cast<int32_t>(AWriter.Position());
  AWrite();
  ASize = static_cast<int32_t>(AWriter.Position()) - AOffset;
}

inline TBytes BuildDocFile(const TDocFile& ADoc) {
  const int32_t length = static_cast<int32_t>(ADoc.Text.size());
  // Character runs and paragraphs into pages behind the text.
  TdxMemoryStream pages;
  TdxFKPWriter fkp(TDocFile::TextStart, nullptr, pages);
  std::map<int32_t, TBytes> runs = ADoc.Runs;
  runs.emplace(0, TBytes{});
  for (const auto& [cp, grpprl] : runs) fkp.WriteTextRun(cp, grpprl);
  const auto paragraph = [&](int32_t ACp) {
    const auto found = ADoc.Paragraphs.find(ACp);
    fkp.WriteParagraph(ACp, 0, found == ADoc.Paragraphs.end() ? TBytes{} : found->second);
  };
  paragraph(0);
  for (const int32_t cp : ADoc.ParagraphStarts)
    if (cp > 0) paragraph(cp);
  for (int32_t cp = 0; ADoc.ParagraphStarts.empty() && cp + 1 < length; ++cp)
    if (std::u16string_view(u"\r\x07\x0C\x0E").find(ADoc.Text[cp]) != std::u16string_view::npos) paragraph(cp + 1);
  fkp.Finish(length);

  TdxFileInformationBlock fib;
  fib.FFlags = {TdxFileInformationFlag::ComplexFormat};
  if (ADoc.UseTable1) fib.FFlags.Include(TdxFileInformationFlag::TableStreamType);
  if (ADoc.Encrypted) fib.FFlags.Include(TdxFileInformationFlag::Encryped);
  fib.FFirstCharacterFileOffset = TDocFile::TextStart;
  fib.FLastCharacterFileOffset = TDocFile::TextStart + 2 * length;
  fib.FMainDocumentLength = ADoc.MainLength();
  fib.FFootNotesLength = ADoc.Footnotes;
  fib.FHeadersFootersLength = ADoc.HeadersFooters;
  fib.FMacroLength = ADoc.Macro;
  fib.FCommentsLength = ADoc.Comments;
  fib.FEndNotesLength = ADoc.Endnotes;
  fib.FMainDocumentTextBoxesLength = ADoc.TextBoxes;
  fib.FHeaderTextBoxesLength = ADoc.HeaderTextBoxes;

  TdxMemoryStream table;
  const TdxBinaryWriter tableWriter(table);
  WriteRegion(tableWriter, fib.FComplexFileInformationOffset, fib.FComplexFileInformationSize, [&] {
    TdxDocPieceTable pieces;
    pieces.AddEntry(0, TdxPieceDescriptor::FromFileOffset(TDocFile::TextStart));
    pieces.AddLastPosition(length);
    TdxComplexFileInformation clx;
    clx.SetPieceTable(pieces.ToByteArray());
    clx.Write(tableWriter);
  });
  WriteRegion(tableWriter, fib.FCharacterTableOffset, fib.FCharacterTableSize,
              [&] { fkp.CharactersBinTable().Write(tableWriter); });
  WriteRegion(tableWriter, fib.FParagraphTableOffset, fib.FParagraphTableSize,
              [&] { fkp.ParagraphsBinTable().Write(tableWriter); });
  WriteRegion(tableWriter, fib.FDocumentPropertiesOffset, fib.FDocumentPropertiesSize,
              [&] { TdxDocDocumentProperties::CreateDefault()->Write(tableWriter); });
  if (ADoc.Tables) ADoc.Tables(tableWriter, fib);

  TdxMemoryStream main;
  const TdxBinaryWriter mainWriter(main);
  mainWriter.WriteZeros(TDocFile::TextStart);
  fib.Write(mainWriter);
  mainWriter.Seek(TDocFile::TextStart);
  mainWriter.WriteChars(ADoc.Text);
  const int64_t pagesStart = (main.Position() + TdxBinTable::PageSize - 1) / TdxBinTable::PageSize * TdxBinTable::PageSize;
  mainWriter.WriteZeros(pagesStart - main.Position());
  mainWriter.WriteBytes(pages.Data());
  TBytes mainBytes = main.Data();
  Put16(mainBytes, 2, ADoc.Version);

  std::vector<std::pair<std::u16string, TBytes>> streams;
  if (ADoc.HasWordDocument) streams.emplace_back(u"WordDocument", mainBytes);
  if (!ADoc.TableStreamName.empty()) streams.emplace_back(ADoc.TableStreamName, table.Data());
  if (!ADoc.Data.empty()) streams.emplace_back(u"Data", ADoc.Data);
  return WriteCompoundFile(streams);
}

// A PlcFld: the CPs and the 2-byte entries (kind, data).
inline void WriteFieldTable(const TdxBinaryWriter& AWriter, const std::vector<int32_t>& APositions,
                            const std::vector<std::pair<uint8_t, uint8_t>>& AEntries) {
  for (const int32_t cp : APositions) AWriter.WriteInt32(cp);
  for (const auto& [kind, data] : AEntries) {
    AWriter.WriteByte(kind);
    AWriter.WriteByte(data);
  }
}

}  // namespace velmo::test
