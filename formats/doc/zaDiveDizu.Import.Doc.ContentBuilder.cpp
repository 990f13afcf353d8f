#include "formats/doc/zaDiveDizu.Import.Doc.ContentBuilder.h"

#include "formats/core/dxOLEDocument.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::u16string_view MainStreamName = u"WordDocument";
constexpr std::u16string_view DataStreamName = u"Data";
constexpr int32_t OldestSupportedVersion = 0x69;

constexpr char16_t SectionBreakCharacter = 0x0C;
constexpr char16_t ColumnBreakCharacter = 0x0E;
constexpr char16_t TableUnitCharacter = 0x07;
constexpr char16_t ParagraphCharacter = u'\r';

using R = TdxTextRunStartReason;

// Both refusals are invalid operations with the engine's texts.
[[noreturn]] void ThrowRefused(const TdxResourceString& AMessage) {
  throw EPlatformInvalidOperation(GetResString(AMessage));
}

bool BorderLess(const TdxTextRunBorder& ALeft, int32_t AOffset) { return ALeft.Offset() < AOffset; }

// Replaces the reason's mark kinds by AKind.
TdxTextRunStartReasons Corrected(TdxTextRunStartReasons AReason, std::initializer_list<R> ARemoved, R AKind) {
  for (const R removed : ARemoved) AReason.Exclude(removed);
  AReason.Include(AKind);
  return AReason;
}

}  // namespace

TdxDocContentBuilder::TdxDocContentBuilder(TdxDocumentModel& AModel, const TdxDocReaderOptions& AOptions)
    : FDocumentModel(AModel), FOptions(AOptions), FFactory(AModel) {}

TdxDocContentBuilder::~TdxDocContentBuilder() = default;

// ---------------------------------------------------------------- images

std::unique_ptr<TdxOfficeImage> TdxDocContentBuilder::CreateImage(TdxStream& AStream) {
  TdxDocOfficeImageCreator platform;
  return CreateImage(platform.CreateImage(AStream));
}

std::unique_ptr<TdxOfficeImage> TdxDocContentBuilder::CreateImage(std::unique_ptr<TdxOfficeImage> AImage) {
  if (!AImage) return nullptr;
  return FDocumentModel.CreateImage(std::move(AImage));
}

std::unique_ptr<TdxOfficeImage> TdxDocContentBuilder::CreateMetafile(TdxStream& AStream, int32_t AMapMode,
                                                                     int32_t AWidth, int32_t AHeight) {
  TdxDocOfficeImageCreator platform;
  return CreateImage(platform.CreateMetafile(AStream, AMapMode, AWidth, AHeight));
}

// ---------------------------------------------------------------- opening

void TdxDocContentBuilder::BuildDocumentContent(TdxStream& AStream) {
  if (IsWord2OrOlderFile(AStream)) ThrowRefused(szaDiveDizuExceptionUnsupportedDocVersion);
  FOLEDocument = std::make_unique<TdxOLEDocument>(AStream, TdxOLEDocumentMode::dmReading);
  FTextRunBorders.clear();
  TdxStream* main = FOLEDocument->StreamByName(MainStreamName);
  if (!main) ThrowInvalidDocFile();
  FMainStreamReader = std::make_unique<TdxBinaryReader>(*main);
  if (TdxStream* data = FOLEDocument->StreamByName(DataStreamName)) {
    data->SetPosition(0);
    FDataBytes = data->ReadToEnd();
    FDataStream = std::make_unique<TdxMemoryStream>(FDataBytes);
    FDataStreamReader = std::make_unique<TdxBinaryReader>(*FDataStream);
    FDataBytesReader = std::make_unique<TdxDocBinaryReader>(FDataBytes);
  }
  Initialize();
  ReadTextStream();
}

void TdxDocContentBuilder::Initialize() {
  FFib.Read(*FMainStreamReader);
  FFactory.FVersion = FFib.FVersion;
  CheckFileInfo();
  const std::u16string_view tableName =
      FFib.FFlags.Contains(TdxFileInformationFlag::TableStreamType) ? u"1Table" : u"0Table";
  TdxStream* table = FOLEDocument->StreamByName(tableName);
  if (!table) ThrowInvalidDocFile();
  FTableStreamReader = std::make_unique<TdxBinaryReader>(*table);
  ReadTableStreamInformation();
  CalculateTextRunBorders();
  FIterator = std::make_unique<TdxDocContentIterator>(*this, FDocumentModel, FOptions, *FTableStreamReader,
                                                      *FMainStreamReader, FFib);
}

void TdxDocContentBuilder::CheckFileInfo() const {
  if (FFib.FVersion <= OldestSupportedVersion) ThrowRefused(szaDiveDizuExceptionUnsupportedDocVersion);
  if (FFib.FFlags.Contains(TdxFileInformationFlag::Encryped)) ThrowRefused(szaDiveDizuExceptionEncryptedFile);
  // Every story start is a sum of the lengths before it: all of them must be CPs.
  int64_t total = 0;
  for (const int32_t length : {FFib.FMainDocumentLength, FFib.FFootNotesLength, FFib.FHeadersFootersLength,
                               FFib.FMacroLength, FFib.FCommentsLength, FFib.FEndNotesLength,
                               FFib.FMainDocumentTextBoxesLength, FFib.FHeaderTextBoxesLength}) {
    if (length < 0) ThrowInvalidDocFile();
    total += length;
  }
  if (total > std::numeric_limits<int32_t>::max()) ThrowInvalidDocFile();
}

void TdxDocContentBuilder::ReadTableStreamInformation() {
  const TdxBinaryReader& table = *FTableStreamReader;
  const TdxFileInformationBlock& f = FFib;
  const auto clx = TdxComplexFileInformation::FromStream(table, f.FComplexFileInformationOffset,
                                                         f.FComplexFileInformationSize);
  FPieceTable = TdxDocPieceTable::Create(*clx, f);
  const int64_t mainLength = FMainStreamReader->Size();
  auto paragraphs = TdxBinTable::FromStream(table, f.FParagraphTableOffset, f.FParagraphTableSize, mainLength);
  auto characters = TdxBinTable::FromStream(table, f.FCharacterTableOffset, f.FCharacterTableSize, mainLength);
  FFkpHelper = std::make_unique<TdxFormattedDiskPageHelper>(*FMainStreamReader, std::move(characters),
                                                            std::move(paragraphs), FDataBytesReader.get());
  FStyleSheet = TdxDocStyleSheet::FromStream(table, f.FStyleSheetOffset, f.FStyleSheetSize);
  FSectionPropertiesHelper =
      TdxSectionPropertiesHelper::FromStream(*FMainStreamReader, table, f.FSectionTableOffset, f.FSectionTableSize);
  FListFormatInfo =
      TdxDocListFormatInformation::FromStream(table, f.FListFormatInformationOffset, f.FListFormatInformationSize);
  FListFormatOverrideInfo = TdxDocListOverrideFormatInformation::FromStream(
      table, f.FListFormatOverrideInformationOffset, f.FListFormatOverrideInformationSize);
  FDocProperties = TdxDocDocumentProperties::FromStream(table, f.FDocumentPropertiesOffset);
  FDocVariables = TdxDocumentVariables::FromStream(table, f.FDocumentVariablesOffset, f.FDocumentVariablesSize);
  FDocFileRecords =
      TdxDocumentFileRecords::FromStream(table, f.FDocumentFileRecordsOffset, f.FDocumentFileRecordsSize);
}

void TdxDocContentBuilder::CalculateTextRunBorders() {
  FTextRunBorders = FFkpHelper->GetTextRunBorders();
  auto insert = [&](int64_t AOffset) {
    if (AOffset < 0 || AOffset > FMainStreamReader->Size()) return;
    const int32_t offset = static_cast<int32_t>(AOffset);
    const auto at = std::lower_bound(FTextRunBorders.begin(), FTextRunBorders.end(), offset, BorderLess);
    if (at == FTextRunBorders.end() || at->Offset() != offset)
      FTextRunBorders.insert(at, TdxTextRunBorder(offset, {R::TextRunMark}));
  };
  for (int32_t i = 0; i < FPieceTable.PcdCount(); ++i) {
    insert(FPieceTable.GetOffset(i));
    insert(FPieceTable.GetOffset(i) + FPieceTable.GetLength(i));
  }
}

// ---------------------------------------------------------------- text

void TdxDocContentBuilder::ReadTextStream() {
  for (size_t i = 0; i < static_cast<size_t>(FPieceTable.PcdCount()); ++i) ProcessPieceDescriptor(i);
  TdxDocObjectCollection& main = FIterator->MainTextDocObjects();
  if (!main.empty() && main.back()->GetPropertyContainer())
    FSectionPropertiesHelper->UpdateCurrentSectionProperties(*FMainStreamReader, FDataBytesReader.get(),
                                                             *main.back()->GetPropertyContainer());
}

void TdxDocContentBuilder::ProcessPieceDescriptor(size_t AIndex) {
  const int32_t index = static_cast<int32_t>(AIndex);
  const int64_t start = FPieceTable.GetOffset(index);
  const int64_t end = start + FPieceTable.GetLength(index);
  const auto first = std::lower_bound(FTextRunBorders.begin(), FTextRunBorders.end(), start,
                                      [](const TdxTextRunBorder& ABorder, int64_t AValue) { return ABorder.Offset() < AValue; });
  const auto last = std::upper_bound(FTextRunBorders.begin(), FTextRunBorders.end(), end,
                                     [](int64_t AValue, const TdxTextRunBorder& ABorder) { return AValue < ABorder.Offset(); });
  if (end < start) return;
  for (auto current = first; current < last && std::next(current) < last; ++current) {
    if (!FIterator->ShouldProcessTextRun()) return;
    const auto next = std::next(current);
    ProcessTextRunBorder(AIndex, *current, *next, std::next(next) == FTextRunBorders.end());
  }
}

void TdxDocContentBuilder::ProcessTextRunBorder(size_t APiece, const TdxTextRunBorder& ACurrent,
                                                const TdxTextRunBorder& ANext, bool ANextIsLast) {
  TdxDocPropertyContainer* container = FFkpHelper->UpdateCharacterProperties(ACurrent.Offset(), FFactory);
  FMainStreamReader->Seek(ACurrent.Offset());
  const std::vector<uint8_t> bytes = FMainStreamReader->ReadBytes(ANext.Offset() - ACurrent.Offset());
  std::u16string text = FPieceTable.GetEncoding(static_cast<int32_t>(APiece))
                            .GetString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  TdxDocObjectInfo info;
  info.Position = FIterator->AdvanceNext(static_cast<int32_t>(text.size()));
  TdxTextRunStartReasons reason = ANext.Reason();
  if (reason.Contains(R::ParagraphMark) || reason.Contains(R::TableUnitMark))
    reason = CorrectParagraphBorderType(ANext, ANextIsLast, text);
  if (!(container && container->FIsDeleted && FOptions.IgnoreDeletedText)) {
    TdxDocObjectCollection& destination = *FIterator->GetDestination();
    info.Text = std::move(text);
    ProcessMarksInsideARun(destination, info, ACurrent.Offset(), container);
    ProcessObjectInfo(destination, info, container);
    AddBorderObjects(destination, reason, ACurrent.Offset(), info, container);
  }
  FIterator->UpdateState();
}

TdxTextRunStartReasons TdxDocContentBuilder::CorrectParagraphBorderType(const TdxTextRunBorder& ANext, bool ANextIsLast,
                                                                        std::u16string& AText) {
  TdxTextRunStartReasons reason = ANext.Reason();
  if (AText.empty()) return reason;
  switch (AText.back()) {
    case ParagraphCharacter:
      break;
    case SectionBreakCharacter:
      // The very last mark of the text stays a paragraph.
      if (!ANextIsLast) reason = Corrected(reason, {R::ParagraphMark, R::SectionMark}, R::SectionMark);
      break;
    case ColumnBreakCharacter:
      reason = Corrected(reason, {R::ParagraphMark, R::ColumnBreak}, R::ColumnBreak);
      break;
    case TableUnitCharacter:
      reason = Corrected(reason, {R::ParagraphMark, R::TableUnitMark}, R::TableUnitMark);
      break;
    default:
      // A damaged paragraph page ends a paragraph after a letter: the letter stays, and
      // the paragraph goes on to the next mark.
      return Corrected(reason, {R::ParagraphMark, R::TableUnitMark}, R::TextRunMark);
  }
  if (!reason.Contains(R::ColumnBreak)) AText.pop_back();
  return reason;
}

// A damaged paragraph page may run one paragraph over several marks: each paragraph or
// cell mark still ends a paragraph, with the properties of the page's paragraph around it,
// as the documents' program shows it. Only the page's own marks end cells: a cell mark
// inside a row's paragraph keeps its text in its cell.
void TdxDocContentBuilder::ProcessMarksInsideARun(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                                  int32_t AOffset, TdxDocPropertyContainer* AContainer) {
  if (!AContainer) return;
  constexpr char16_t marks[] = {ParagraphCharacter, TableUnitCharacter, 0};
  for (size_t mark = AInfo.Text.find_first_of(marks); mark != std::u16string::npos;
       mark = AInfo.Text.find_first_of(marks)) {
    TdxDocObjectInfo before{AInfo.Position, AInfo.Text.substr(0, mark)};
    ProcessObjectInfo(ADestination, before, AContainer);
    before.Position = AInfo.Position + static_cast<int32_t>(mark);
    AddBorderObjects(ADestination, {R::ParagraphMark}, AOffset, before, AContainer);
    AInfo.Position = before.Position + 1;
    AInfo.Text.erase(0, mark + 1);
  }
}

void TdxDocContentBuilder::ProcessObjectInfo(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                             TdxDocPropertyContainer* AContainer) {
  if (AInfo.Text.empty()) return;
  if (AContainer && AContainer->FCharacterInfo && AContainer->FCharacterInfo->FSpecial) {
    const std::u16string text = AInfo.Text;
    for (const char16_t character : text) {
      if (const TProcessor processor = SpecialProcessor(character)) {
        AInfo.Text = std::u16string(1, character);
        (this->*processor)(ADestination, AInfo, AContainer);
      }
      ++AInfo.Position;
    }
    return;
  }
  // Field characters of a run without the special mark (a damaged page lost it) stand
  // alone: the story's field table may still take them as the marks they were.
  const std::u16string text = std::move(AInfo.Text);
  for (size_t start = 0; start < text.size();) {
    const TProcessor processor = ExpectedProcessor(text[start]);
    size_t end = start + 1;
    if (!processor)
      while (end < text.size() && !ExpectedProcessor(text[end])) ++end;
    AInfo.Text = text.substr(start, end - start);
    if (processor)
      (this->*processor)(ADestination, AInfo, AContainer);
    else
      ADestination.push_back(std::make_shared<TdxDocTextRun>(AInfo, AContainer));
    AInfo.Position += static_cast<int32_t>(end - start);
    start = end;
  }
}

void TdxDocContentBuilder::AddBorderObjects(TdxDocObjectCollection& ADestination, const TdxTextRunStartReasons& AReason,
                                            int32_t AOffset, const TdxDocObjectInfo& AInfo,
                                            TdxDocPropertyContainer* AContainer) {
  if (!AContainer) return;
  auto paragraphInfo = [&]() -> const TdxParagraphInfo* {
    FFkpHelper->UpdateParagraphProperties(AOffset, *AContainer);
    return AContainer->FParagraphInfo.get();
  };
  if (AReason.Contains(R::ParagraphMark)) {
    const TdxParagraphInfo* paragraph = paragraphInfo();
    if (paragraph && paragraph->FNestedTableTrailer)
      ADestination.push_back(std::make_shared<TdxDocTableRow>(AInfo, AContainer));
    else if (paragraph && paragraph->FInnerTableCell)
      ADestination.push_back(std::make_shared<TdxDocTableCell>(AInfo, AContainer));
    else
      ADestination.push_back(std::make_shared<TdxDocParagraph>(AInfo, AContainer));
  }
  if (AReason.Contains(R::SectionMark)) {
    paragraphInfo();
    FSectionPropertiesHelper->UpdateCurrentSectionProperties(*FMainStreamReader, FDataBytesReader.get(), *AContainer);
    ADestination.push_back(std::make_shared<TdxDocSection>(AInfo, AContainer));
  }
  if (AReason.Contains(R::TableUnitMark)) {
    const TdxParagraphInfo* paragraph = paragraphInfo();
    if (paragraph && paragraph->FTableTrailer)
      ADestination.push_back(std::make_shared<TdxDocTableRow>(AInfo, AContainer));
    else
      ADestination.push_back(std::make_shared<TdxDocTableCell>(AInfo, AContainer));
  }
}

// ---------------------------------------------------------------- special characters

TdxDocContentBuilder::TProcessor TdxDocContentBuilder::SpecialProcessor(char16_t ACharacter) {
  switch (ACharacter) {
    case 0x01: return &TdxDocContentBuilder::InsertInlinePicture;
    case 0x02: return &TdxDocContentBuilder::InsertNoteReference;
    case 0x05: return &TdxDocContentBuilder::InsertAnnotationReference;
    case 0x08: return &TdxDocContentBuilder::InsertFloatingObject;
    case 0x13: return &TdxDocContentBuilder::InsertFieldBegin;
    case 0x14: return &TdxDocContentBuilder::InsertFieldSeparator;
    case 0x15: return &TdxDocContentBuilder::InsertFieldEnd;
    case 0x28: return &TdxDocContentBuilder::InsertSpecialSymbol;
    default: return nullptr;
  }
}

TdxDocContentBuilder::TProcessor TdxDocContentBuilder::ExpectedProcessor(char16_t ACharacter) {
  switch (ACharacter) {
    case 0x02: return &TdxDocContentBuilder::InsertNoteReference;
    case 0x13: return &TdxDocContentBuilder::InsertExpected<TdxDocObjectType::ExpectedFieldBegin>;
    case 0x14: return &TdxDocContentBuilder::InsertExpected<TdxDocObjectType::ExpectedFieldSeparator>;
    case 0x15: return &TdxDocContentBuilder::InsertExpected<TdxDocObjectType::ExpectedFieldEnd>;
    default: return nullptr;
  }
}

void TdxDocContentBuilder::InsertInlinePicture(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                               TdxDocPropertyContainer* AContainer) {
  if (!FDataStreamReader) return;
  const TdxCharacterInfo& character = *AContainer->FCharacterInfo;
  if (character.FBinaryData) {
    switch (TdxDocFieldBeginDescriptor(FIterator->GetCurrentFieldType()).CalcFieldType()) {
      case TdxDocFieldKind::Hyperlink:
        ADestination.push_back(std::make_shared<TdxDocHyperlinkFieldData>(
            AInfo, AContainer, TdxDocHyperlinkInfo::FromStream(*FDataStreamReader, AContainer->FDataStreamOffset)));
        break;
      case TdxDocFieldKind::DropDown:
        FIterator->ReadDropDownEntry(*FDataStreamReader, AContainer->FDataStreamOffset, AContainer);
        break;
      default:
        break;
    }
    return;
  }
  if (character.FOle2Object) return;
  const auto descriptor = TdxPictureDescriptor::FromStream(*FDataStreamReader, AContainer->FDataStreamOffset, *this);
  TdxDocImageCollection images(AInfo, *descriptor, AContainer);
  ADestination.insert(ADestination.end(), images.Images().begin(), images.Images().end());
  if (!FIterator->ShapeField()) return;
  const TdxOfficeDrawingPartBase* blip = FIterator->GetBlip(AInfo.Position - 1);
  if (TdxOfficeImage* image = blip ? DocBlipImage(*blip) : nullptr)
    ADestination.push_back(std::make_shared<TdxDocImage>(AInfo, image->Clone(), AContainer));
}

void TdxDocContentBuilder::InsertNoteReference(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                               TdxDocPropertyContainer* AContainer) {
  ADestination.push_back(FIterator->GetNoteObject(AInfo, AContainer));
}

void TdxDocContentBuilder::InsertAnnotationReference(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                                     TdxDocPropertyContainer* AContainer) {
  ADestination.push_back(std::make_shared<TdxDocAnnotationReference>(AInfo, AContainer));
}

void TdxDocContentBuilder::InsertFloatingObject(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                                TdxDocPropertyContainer* AContainer) {
  TdxDocObjectPtr object = FIterator->GetFloatingObject(AInfo, AContainer);
  // A SHAPE field shows its picture through its result.
  if (object && FIterator->ShapeField() && object->GetDocObjectType() == TdxDocObjectType::PictureFloatingObject)
    object.reset();
  if (!object) object = std::make_shared<TdxUnsupportedObject>(AInfo, AContainer);
  ADestination.push_back(std::move(object));
}

void TdxDocContentBuilder::InsertFieldBegin(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                            TdxDocPropertyContainer* AContainer) {
  if (FIterator->AdvanceField(AContainer)) ADestination.push_back(std::make_shared<TdxDocFieldBegin>(AInfo, AContainer));
}

void TdxDocContentBuilder::InsertFieldSeparator(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                                TdxDocPropertyContainer* AContainer) {
  if (!FIterator->AdvanceField(AContainer)) return;
  ADestination.push_back(std::make_shared<TdxDocFieldSeparator>(AInfo, AContainer));
  FIterator->CheckShapeField(ADestination);
}

void TdxDocContentBuilder::InsertFieldEnd(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                          TdxDocPropertyContainer* AContainer) {
  if (!FIterator->AdvanceField(AContainer)) return;
  ADestination.push_back(std::make_shared<TdxDocFieldEnd>(AInfo, AContainer));
  FIterator->CheckFieldCompatibility(ADestination);
}

void TdxDocContentBuilder::InsertSpecialSymbol(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                               TdxDocPropertyContainer* AContainer) {
  if (!AContainer->FCharacterInfo) return;
  const TdxDocObjectInfo symbol{AInfo.Position, std::u16string(1, AContainer->FCharacterInfo->FSymbol)};
  ADestination.push_back(std::make_shared<TdxDocTextRun>(symbol, AContainer));
}

template <TdxDocObjectType AType>
void TdxDocContentBuilder::InsertExpected(TdxDocObjectCollection& ADestination, TdxDocObjectInfo& AInfo,
                                          TdxDocPropertyContainer* AContainer) {
  ADestination.push_back(TdxDocObjectFactory::CreateDocObject(AType, AInfo, AContainer));
}
