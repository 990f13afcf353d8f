#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"

#include "formats/doc/zaDiveDizu.Import.Doc.Calculators.h"

#include <algorithm>

namespace {

using TStart = TzaDiveDizuSectionStartType;
using TAlign = TdxVerticalAlignment;
using TRestart = TzaDiveDizuLineNumberingRestart;

constexpr TdxDocCodePair<TStart> StartTypesRead[] = {
    {0, TStart::Continuous}, {1, TStart::Column}, {2, TStart::NextPage}, {3, TStart::EvenPage}};
constexpr TdxDocCodePair<TStart> StartTypesWrite[] = {{2, TStart::NextPage},   {4, TStart::OddPage},
                                                      {3, TStart::EvenPage},   {0, TStart::Continuous},
                                                      {1, TStart::Column}};
constexpr TdxDocCodeMap<TStart> StartTypes{StartTypesRead, TStart::OddPage, StartTypesWrite, 2};

constexpr TdxDocCodePair<TAlign> VerticalAlignments[] = {
    {0, TAlign::Top}, {1, TAlign::Center}, {2, TAlign::Both}, {3, TAlign::Bottom}};
constexpr TdxDocCodeMap<TAlign> VerticalAlignmentTypes{VerticalAlignments, TAlign::Bottom, VerticalAlignments, 0};

constexpr TdxDocCodePair<TRestart> LineRestarts[] = {
    {0, TRestart::NewPage}, {1, TRestart::NewSection}, {2, TRestart::Continuous}};
constexpr TdxDocCodeMap<TRestart> LineNumberingRestarts{LineRestarts, TRestart::Continuous, LineRestarts, 2};

constexpr char16_t ChapterSeparators[] = {u'\x1F', u'.', u':', u'\u2014', u'\u2013'};

// Changes column AIndex of the section's list; an index beyond the list is ignored.
template <class F>
void ForColumn(TdxDocPropertyContainer& AContainer, uint8_t AIndex, F AChange) {
  TdxColumnsInfo& columns = AContainer.SectionInfo().FColumnsInfo;
  if (AIndex >= columns.GetColumns().size()) return;
  TdxColumnInfoCollection list = columns.GetColumns();
  AChange(list[AIndex]);
  columns.SetColumns(list);
}

}  // namespace

TzaDiveDizuSectionStartType TdxDocSectionCodes::StartType(int32_t ACode) { return StartTypes.ToValue(ACode); }
int32_t TdxDocSectionCodes::StartTypeCode(TzaDiveDizuSectionStartType AValue) { return StartTypes.ToCode(AValue); }
TdxVerticalAlignment TdxDocSectionCodes::VerticalAlignment(int32_t ACode) {
  return VerticalAlignmentTypes.ToValue(ACode);
}
int32_t TdxDocSectionCodes::VerticalAlignmentCode(TdxVerticalAlignment AValue) {
  return VerticalAlignmentTypes.ToCode(AValue);
}
TzaDiveDizuLineNumberingRestart TdxDocSectionCodes::LineNumberingRestart(int32_t ACode) {
  return LineNumberingRestarts.ToValue(ACode);
}
int32_t TdxDocSectionCodes::LineNumberingRestartCode(TzaDiveDizuLineNumberingRestart AValue) {
  return LineNumberingRestarts.ToCode(AValue);
}
TdxTextDirection TdxDocSectionCodes::TextDirection(int32_t ACode) {
  return ACode == 0 ? TdxTextDirection::LeftToRightTopToBottom : TdxTextDirection::TopToBottomRightToLeft;
}
int32_t TdxDocSectionCodes::TextDirectionCode(TdxTextDirection AValue) {
  const bool horizontal = AValue == TdxTextDirection::LeftToRightTopToBottom ||
                          AValue == TdxTextDirection::LeftToRightTopToBottomRotated;
  return horizontal ? 0 : 1;
}
TdxSectionGutterAlignment TdxDocSectionCodes::GutterAlignment(int32_t ACode) {
  return ACode == 1 ? TdxSectionGutterAlignment::Right : TdxSectionGutterAlignment::Left;
}
int32_t TdxDocSectionCodes::GutterAlignmentCode(TdxSectionGutterAlignment AValue) {
  return AValue == TdxSectionGutterAlignment::Right ? 1 : 0;
}
TzaDiveDizuNumberingFormat TdxDocSectionCodes::NumberingFormat(int32_t ACode) {
  return TdxNumberingFormatCalculator::CalcNumberingFormat(ACode);
}
int32_t TdxDocSectionCodes::NumberingFormatCode(TzaDiveDizuNumberingFormat AValue) {
  return TdxNumberingFormatCalculator::CalcNumberingFormatCode(AValue);
}
int32_t TdxDocSectionCodes::NoteNumberingFormatCode(TzaDiveDizuNumberingFormat AValue) {
  return NumberingFormatCode(AValue) & 0xFF;
}
TdxFootNotePosition TdxDocSectionCodes::FootNotePosition(int32_t ACode) {
  return TdxFootNotePositionCalculator::CalcFootNotePosition(ACode);
}
int32_t TdxDocSectionCodes::FootNotePositionCode(TdxFootNotePosition AValue) {
  return TdxFootNotePositionCalculator::CalcFootNotePositionTypeCode(AValue);
}
TzaDiveDizuLineNumberingRestart TdxDocSectionCodes::FootNoteRestart(int32_t ACode) {
  return TdxFootNoteNumberingRestartCalculator::CalcFootNoteNumberingRestart(ACode);
}
int32_t TdxDocSectionCodes::FootNoteRestartCode(TzaDiveDizuLineNumberingRestart AValue) {
  return TdxFootNoteNumberingRestartCalculator::CalcFootNoteNumberingRestartTypeCode(AValue);
}
int32_t TdxDocSectionCodes::ChapterSeparator(int32_t ACode) {
  return ACode >= 0 && ACode < static_cast<int32_t>(std::size(ChapterSeparators)) ? ChapterSeparators[ACode] : -1;
}
int32_t TdxDocSectionCodes::ChapterSeparatorCode(char16_t AValue) {
  const auto* found = std::find(std::begin(ChapterSeparators) + 1, std::end(ChapterSeparators), AValue);
  return found == std::end(ChapterSeparators) ? 0 : static_cast<int32_t>(found - std::begin(ChapterSeparators));
}

void TdxDocCommandRTLGutter::SetGutterAlignment(TdxSectionGutterAlignment AValue) {
  if (AValue == TdxSectionGutterAlignment::Left || AValue == TdxSectionGutterAlignment::Right) SetModelValue(AValue);
}

void TdxDocCommandColumnCount::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  TdxColumnsInfo& columns = AContainer.SectionInfo().FColumnsInfo;
  // A negative count in the file leaves one column, never none.
  columns.SetColumnCount(std::max(FValue + 1, 1));
  if (FValue < 0) return;
  TdxColumnInfoCollection list = columns.GetColumns();
  list.resize(list.size() + static_cast<size_t>(FValue) + 1);
  columns.SetColumns(list);
}

void TdxDocCommandEqualWidthColumns::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  TdxColumnsInfo& columns = AContainer.SectionInfo().FColumnsInfo;
  if (columns.GetColumnCount() != 1) columns.SetEqualWidthColumns(FValue);
}

void TdxDocCommandLineGrid::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.SectionInfo().FLineGrid = FValue != 0;
}

void TdxDocCommandUseStartingPageNumber::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.SectionInfo().FPageNumberingInfo.SetContinueNumbering(!FValue);
}

void TdxDocCommandStartLineNumber::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  AContainer.SectionInfo().FLineNumberingInfo.SetStartingLineNumber(FValue + 1);
}

void TdxDocCommandChapterSeparator::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  const int32_t separator = TdxSC::ChapterSeparator(FValue);
  if (separator >= 0) AContainer.SectionInfo().FPageNumberingInfo.SetChapterSeparator(static_cast<char16_t>(separator));
}

void TdxDocColumnValueCommandBase::Read(std::span<const uint8_t> AOperand) {
  FColumnIndex = DocReadByte(AOperand, 0);
  FValue = DocReadInt16(AOperand, 1);
}

void TdxDocColumnValueCommandBase::Write(TdxDocBinaryWriter& AWriter) const {
  const auto value = static_cast<uint16_t>(WrittenValue());
  const uint8_t operand[] = {FColumnIndex, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  WriteSingleModifier(AWriter, operand);
}

void TdxDocCommandColumnWidth::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  ForColumn(AContainer, FColumnIndex, [this](TdxColumnInfo& AColumn) { AColumn.SetWidth(FValue); });
}

int32_t TdxDocCommandColumnWidth::WrittenValue() const { return std::max(MinWrittenWidth, FValue); }

void TdxDocCommandNotEvenlyColumnsSpace::Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) {
  ForColumn(AContainer, FColumnIndex, [this](TdxColumnInfo& AColumn) { AColumn.SetSpace(FValue); });
}

int32_t TdxDocCommandNotEvenlyColumnsSpace::WrittenValue() const { return std::clamp(FValue, 0, MaxWrittenSpace); }

namespace {

constexpr auto SectionCommands = DocCommandRegistrations<
    TdxDocCommandLeftMargin, TdxDocCommandRightMargin, TdxDocCommandTopMargin, TdxDocCommandBottomMargin,
    TdxDocCommandGutter, TdxDocCommandRTLGutter, TdxDocCommandHeaderOffset, TdxDocCommandFooterOffset,
    TdxDocCommandPageWidth, TdxDocCommandPageHeight, TdxDocCommandPageOrientation, TdxDocCommandColumnCount,
    TdxDocCommandColumnWidth, TdxDocCommandNotEvenlyColumnsSpace, TdxDocCommandColumnSpace,
    TdxDocCommandDrawVerticalSeparator, TdxDocCommandEqualWidthColumns, TdxDocCommandDifferentFirstPage,
    TdxDocCommandFirstPagePaperSource, TdxDocCommandOtherPagePaperSource, TdxDocCommandOnlyAllowEditingOfFormFields,
    TdxDocCommandStartType, TdxDocCommandTextDirection, TdxDocCommandVerticalTextAlignment, TdxDocCommandLinePitch,
    TdxDocCommandLineGrid,
    TdxDocCommandLineNumberingDistance, TdxDocCommandNumberingRestartType, TdxDocCommandStartLineNumber,
    TdxDocCommandStep, TdxDocCommandChapterHeaderStyle, TdxDocCommandChapterSeparator, TdxDocCommandNumberingFormat,
    TdxDocCommandUseStartingPageNumber, TdxDocCommandStartingPageNumber, TdxDocCommandStartingPageNumberNew,
    TdxDocCommandFootNotePosition, TdxDocCommandEndNotePosition, TdxDocCommandFootNoteNumberingRestartType,
    TdxDocCommandEndNoteNumberingRestartType, TdxDocCommandFootNoteStartingNumber,
    TdxDocCommandEndNoteStartingNumber, TdxDocCommandFootNoteNumberingFormat, TdxDocCommandEndNoteNumberingFormat>();

}  // namespace

std::span<const TdxDocCommandRegistration> DocSectionCommands() { return SectionCommands; }

std::unique_ptr<TdxSectionPropertiesHelper> TdxSectionPropertiesHelper::FromStream(const TdxBinaryReader&,
                                                                                  const TdxBinaryReader& ATableStreamReader,
                                                                                  int32_t AOffset, int32_t ASize) {
  auto result = std::make_unique<TdxSectionPropertiesHelper>();
  result->Read(ATableStreamReader, AOffset, ASize);
  return result;
}

void TdxSectionPropertiesHelper::Read(const TdxBinaryReader& ATableStreamReader, int32_t AOffset, int32_t ASize) {
  FSectionStartPositions.clear();
  FSectionPropertyDescriptorOffsets.clear();
  if (ASize < 4 || !ATableStreamReader.Contains(AOffset, ASize)) return;
  ATableStreamReader.Seek(AOffset);
  const int32_t count = (ASize - 4) / 16;
  for (int32_t i = 0; i <= count; ++i) FSectionStartPositions.push_back(ATableStreamReader.ReadInt32());
  for (int32_t i = 0; i < count; ++i) {
    if (FSectionStartPositions[static_cast<size_t>(i)] == FSectionStartPositions[static_cast<size_t>(i) + 1]) {
      ATableStreamReader.Skip(DescriptorSize);
      continue;
    }
    ATableStreamReader.Skip(2);
    FSectionPropertyDescriptorOffsets.push_back(ATableStreamReader.ReadInt32());
    ATableStreamReader.Skip(6);
  }
}

void TdxSectionPropertiesHelper::UpdateCurrentSectionProperties(const TdxBinaryReader& AMainStreamReader,
                                                                TdxDocBinaryReader* ADataStreamReader,
                                                                TdxDocPropertyContainer& AContainer) {
  if (FCurrentSectionIndex >= static_cast<int32_t>(FSectionPropertyDescriptorOffsets.size())) return;
  const int32_t offset = FSectionPropertyDescriptorOffsets[static_cast<size_t>(FCurrentSectionIndex++)];
  if (offset == -1 || !AMainStreamReader.Contains(offset, 2)) return;
  AMainStreamReader.Seek(offset);
  const uint16_t size = AMainStreamReader.ReadUInt16();
  if (!AMainStreamReader.Contains(static_cast<int64_t>(offset) + 2, size)) return;
  const std::vector<uint8_t> grpprl = AMainStreamReader.ReadBytes(size);
  TdxDocCommandHelper::Traverse(grpprl, AContainer, ADataStreamReader);
}

void TdxSectionPropertiesHelper::AddEntry(int32_t ASectionStartPosition, int32_t ASepxOffset) {
  FSectionStartPositions.push_back(ASectionStartPosition);
  FSectionPropertyDescriptorOffsets.push_back(ASepxOffset);
}

void TdxSectionPropertiesHelper::UpdateOffsets(int32_t ADelta) {
  for (int32_t& offset : FSectionPropertyDescriptorOffsets)
    if (offset != -1) offset += ADelta;
}

void TdxSectionPropertiesHelper::Write(const TdxBinaryWriter& AWriter) const {
  for (size_t i = 0; i < FSectionStartPositions.size(); ++i)
    if (i == 0 || FSectionStartPositions[i] != FSectionStartPositions[i - 1]) AWriter.WriteInt32(FSectionStartPositions[i]);
  for (const int32_t offset : FSectionPropertyDescriptorOffsets) {
    AWriter.WriteZeros(2);
    AWriter.WriteInt32(offset);
    AWriter.WriteZeros(6);
  }
}
