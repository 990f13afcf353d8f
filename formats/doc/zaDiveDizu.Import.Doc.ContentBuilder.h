#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.ContentIterator.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxOLEDocument;
class TdxDocumentModel;

// The front half of the DOC reader: opens the compound file, reads the FIB and every
// table-stream structure, and turns the text of all stories into object lists. The
// model is not touched here (except the page colour); the importer builds it from
// the lists.
class TdxDocContentBuilder final : public IdxDocOfficeImageCreator {
public:
  TdxDocContentBuilder(TdxDocumentModel& AModel, const TdxDocReaderOptions& AOptions);
  ~TdxDocContentBuilder() override;

  // Raises "Invalid Doc file" for a file without its streams, the version and the
  // encryption messages as invalid operations, and compound-file errors unchanged.
  void BuildDocumentContent(TdxStream& AStream);

  std::unique_ptr<TdxOfficeImage> CreateImage(TdxStream& AStream) override;
  std::unique_ptr<TdxOfficeImage> CreateImage(std::unique_ptr<TdxOfficeImage> AImage) override;
  std::unique_ptr<TdxOfficeImage> CreateMetafile(TdxStream& AStream, int32_t AMapMode, int32_t AWidth,
                                                 int32_t AHeight) override;

  const TdxFileInformationBlock& Fib() const { return FFib; }
  TdxDocContentIterator& Iterator() { return *FIterator; }
  TdxDocCommandFactory& Factory() { return FFactory; }
  const TdxBinaryReader& TableStreamReader() const { return *FTableStreamReader; }
  TdxDocStyleSheet* StyleSheet() const { return FStyleSheet.get(); }
  TdxDocDocumentProperties* DocProperties() const { return FDocProperties.get(); }
  TdxDocumentVariables* DocVariables() const { return FDocVariables.get(); }
  TdxDocListFormatInformation* ListFormatInfo() const { return FListFormatInfo.get(); }
  TdxDocListOverrideFormatInformation* ListFormatOverrideInfo() const { return FListFormatOverrideInfo.get(); }
  TdxDocumentFileRecords* DocFileRecords() const { return FDocFileRecords.get(); }
  const std::vector<TdxTextRunBorder>& TextRunBorders() const { return FTextRunBorders; }

private:
  using TProcessor = void (TdxDocContentBuilder::*)(TdxDocObjectCollection&, TdxDocObjectInfo&,
                                                    TdxDocPropertyContainer*);

  void Initialize();
  void CheckFileInfo() const;
  void ReadTableStreamInformation();
  void CalculateTextRunBorders();
  void ReadTextStream();
  void ProcessPieceDescriptor(size_t AIndex);
  void ProcessTextRunBorder(size_t APiece, const TdxTextRunBorder& ACurrent, const TdxTextRunBorder& ANext,
                            bool ANextIsLast);
  static TdxTextRunStartReasons CorrectParagraphBorderType(const TdxTextRunBorder& ANext, bool ANextIsLast,
                                                           std::u16string& AText);
  void ProcessObjectInfo(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                         TdxDocPropertyContainer* AContainer);
  void ProcessMarksInsideARun(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo, int32_t AOffset,
                              TdxDocPropertyContainer* AContainer);
  void AddBorderObjects(TdxDocObjectCollection& ADestination, const TdxTextRunStartReasons& AReason, int32_t AOffset,
                        const TdxDocObjectInfo& AInfo, TdxDocPropertyContainer* AContainer);
  static TProcessor SpecialProcessor(char16_t ACharacter);
  static TProcessor ExpectedProcessor(char16_t ACharacter);

  void InsertInlinePicture(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                           TdxDocPropertyContainer* AContainer);
  void InsertNoteReference(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                           TdxDocPropertyContainer* AContainer);
  void InsertAnnotationReference(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                 TdxDocPropertyContainer* AContainer);
  void InsertFloatingObject(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                            TdxDocPropertyContainer* AContainer);
  void InsertFieldBegin(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                        TdxDocPropertyContainer* AContainer);
  void InsertFieldSeparator(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                            TdxDocPropertyContainer* AContainer);
  void InsertFieldEnd(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                      TdxDocPropertyContainer* AContainer);
  void InsertSpecialSymbol(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                           TdxDocPropertyContainer* AContainer);
  template <TdxDocObjectType AType>
  void InsertExpected(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                      TdxDocPropertyContainer* AContainer);

  TdxDocumentModel& FDocumentModel;
  TdxDocReaderOptions FOptions;
  TdxDocCommandFactory FFactory;
  std::unique_ptr<TdxOLEDocument> FOLEDocument;
  std::vector<TdxTextRunBorder> FTextRunBorders;
  std::unique_ptr<TdxBinaryReader> FMainStreamReader;
  std::unique_ptr<TdxBinaryReader> FTableStreamReader;
  // The Data stream in memory: the property lists read it as bytes, pictures as a stream.
  std::vector<uint8_t> FDataBytes;
  std::unique_ptr<TdxMemoryStream> FDataStream;
  std::unique_ptr<TdxBinaryReader> FDataStreamReader;
  std::unique_ptr<TdxDocBinaryReader> FDataBytesReader;
  TdxDocPieceTable FPieceTable;
  std::unique_ptr<TdxFormattedDiskPageHelper> FFkpHelper;
  std::unique_ptr<TdxSectionPropertiesHelper> FSectionPropertiesHelper;
  std::unique_ptr<TdxDocStyleSheet> FStyleSheet;
  std::unique_ptr<TdxDocDocumentProperties> FDocProperties;
  std::unique_ptr<TdxDocumentVariables> FDocVariables;
  std::unique_ptr<TdxDocListFormatInformation> FListFormatInfo;
  std::unique_ptr<TdxDocListOverrideFormatInformation> FListFormatOverrideInfo;
  std::unique_ptr<TdxDocumentFileRecords> FDocFileRecords;
  TdxFileInformationBlock FFib;
  std::unique_ptr<TdxDocContentIterator> FIterator;
};
