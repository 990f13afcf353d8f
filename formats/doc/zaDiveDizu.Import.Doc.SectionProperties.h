#pragma once

// Section property modifiers, which fill the container's section info, and the
// section table that gives each section its text start and its property list.

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

template <class TBase, uint16_t AOpcode>
using TdxDocSectionLeaf = TdxDocCommandLeaf<TBase, AOpcode, TdxChangeActionType::Section>;

// A value stored as read by one setter of one section record (ARecord: the record
// in TdxSectionInfo, ASetter: its setter).
template <class TBase, uint16_t AOpcode, auto ARecord, auto ASetter>
class TdxDocSectionValueCommand final : public TdxDocSectionLeaf<TBase, AOpcode> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    ((AContainer.SectionInfo().*ARecord).*ASetter)(this->GetValue());
  }
};

// A length in twips, clamped by AClamp to the model's range and converted to model units;
// margins make the paper Custom.
template <uint16_t AOpcode, auto ARecord, auto ASetter, int32_t (*AClamp)(int64_t), bool ACustomPaper = false>
class TdxDocSectionLengthCommand final : public TdxDocSectionLeaf<TdxDocCommandShortPropertyValueBase, AOpcode> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    TdxSectionInfo& info = AContainer.SectionInfo();
    ((info.*ARecord).*ASetter)(AContainer.UnitConverter().TwipsToModelUnits(AClamp(this->GetValue())));
    if (ACustomPaper) info.FPageInfo.SetPaperKind(TzaDiveDizuPaperKind::Custom);
  }
};

// A code the file stores for a model value: ARead turns the operand into the value,
// AWrite the value into the operand.
template <class TBase, uint16_t AOpcode, auto ARecord, auto ASetter, auto ARead, auto AWrite>
class TdxDocSectionCodeCommand : public TdxDocSectionLeaf<TBase, AOpcode> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override {
    ((AContainer.SectionInfo().*ARecord).*ASetter)(ARead(this->GetValue()));
  }

protected:
  template <class T>
  void SetModelValue(T AValue) {
    this->SetValue(static_cast<decltype(this->GetValue())>(AWrite(AValue)));
  }
};

// Section-record shorthands.
using TdxSI = TdxSectionInfo;
inline constexpr auto SIMargins = &TdxSI::FMarginsInfo;
inline constexpr auto SIPage = &TdxSI::FPageInfo;
inline constexpr auto SIColumns = &TdxSI::FColumnsInfo;
inline constexpr auto SIGeneral = &TdxSI::FGeneralSectionInfo;
inline constexpr auto SIPageNumbering = &TdxSI::FPageNumberingInfo;
inline constexpr auto SILineNumbering = &TdxSI::FLineNumberingInfo;
inline constexpr auto SIFootNote = &TdxSI::FFootNote;
inline constexpr auto SIEndNote = &TdxSI::FEndNote;

// The codes of the section modifiers (reading and writing).
struct TdxDocSectionCodes {
  static TzaDiveDizuSectionStartType StartType(int32_t ACode);
  static int32_t StartTypeCode(TzaDiveDizuSectionStartType AValue);
  static TdxVerticalAlignment VerticalAlignment(int32_t ACode);
  static int32_t VerticalAlignmentCode(TdxVerticalAlignment AValue);
  static TzaDiveDizuLineNumberingRestart LineNumberingRestart(int32_t ACode);
  static int32_t LineNumberingRestartCode(TzaDiveDizuLineNumberingRestart AValue);
  static TdxTextDirection TextDirection(int32_t ACode);
  static int32_t TextDirectionCode(TdxTextDirection AValue);
  static bool Landscape(int32_t ACode) { return ACode == 2; }
  static int32_t LandscapeCode(bool AValue) { return AValue ? 2 : 1; }
  static TdxSectionGutterAlignment GutterAlignment(int32_t ACode);
  static int32_t GutterAlignmentCode(TdxSectionGutterAlignment AValue);
  static TzaDiveDizuNumberingFormat NumberingFormat(int32_t ACode);
  static int32_t NumberingFormatCode(TzaDiveDizuNumberingFormat AValue);
  // The note number format keeps the low 8 bits of its code.
  static int32_t NoteNumberingFormatCode(TzaDiveDizuNumberingFormat AValue);
  static TdxFootNotePosition FootNotePosition(int32_t ACode);
  static int32_t FootNotePositionCode(TdxFootNotePosition AValue);
  static TzaDiveDizuLineNumberingRestart FootNoteRestart(int32_t ACode);
  static int32_t FootNoteRestartCode(TzaDiveDizuLineNumberingRestart AValue);
  // Codes 0-4: character 31, '.', ':', em dash, en dash; -1 for any other code.
  static int32_t ChapterSeparator(int32_t ACode);
  static int32_t ChapterSeparatorCode(char16_t AValue);
};

using TdxSC = TdxDocSectionCodes;
using TdxShortBase = TdxDocCommandShortPropertyValueBase;
using TdxByteBase = TdxDocCommandBytePropertyValueBase;
using TdxBoolBase = TdxDocCommandBoolPropertyValueBase;
using TdxIntBase = TdxDocCommandIntPropertyValueBase;

using TdxDocCommandLeftMargin = TdxDocSectionLengthCommand<0xB021, SIMargins, &TdxMarginsInfo::SetLeft, &TdxMarginsInfo::ClampDistance, true>;
using TdxDocCommandRightMargin = TdxDocSectionLengthCommand<0xB022, SIMargins, &TdxMarginsInfo::SetRight, &TdxMarginsInfo::ClampDistance, true>;
using TdxDocCommandTopMargin = TdxDocSectionLengthCommand<0x9023, SIMargins, &TdxMarginsInfo::SetTop, &TdxMarginsInfo::ClampMargin, true>;
using TdxDocCommandBottomMargin = TdxDocSectionLengthCommand<0x9024, SIMargins, &TdxMarginsInfo::SetBottom, &TdxMarginsInfo::ClampMargin, true>;
using TdxDocCommandGutter = TdxDocSectionLengthCommand<0xB025, SIMargins, &TdxMarginsInfo::SetGutter, &TdxMarginsInfo::ClampDistance>;
using TdxDocCommandHeaderOffset = TdxDocSectionLengthCommand<0xB017, SIMargins, &TdxMarginsInfo::SetHeaderOffset, &TdxMarginsInfo::ClampDistance>;
using TdxDocCommandFooterOffset = TdxDocSectionLengthCommand<0xB018, SIMargins, &TdxMarginsInfo::SetFooterOffset, &TdxMarginsInfo::ClampDistance>;
using TdxDocCommandPageWidth = TdxDocSectionLengthCommand<0xB01F, SIPage, &TdxPageInfo::SetWidth, &TdxPageInfo::ClampSize>;
using TdxDocCommandPageHeight = TdxDocSectionLengthCommand<0xB020, SIPage, &TdxPageInfo::SetHeight, &TdxPageInfo::ClampSize>;
using TdxDocCommandLinePitch =
    TdxDocSectionLengthCommand<0x9031, SIGeneral, &TdxGeneralSectionInfo::SetLineGridPitch, &TdxMarginsInfo::ClampDistance>;

using TdxDocCommandColumnSpace = TdxDocSectionValueCommand<TdxShortBase, 0x900C, SIColumns, &TdxColumnsInfo::SetSpace>;
using TdxDocCommandDrawVerticalSeparator =
    TdxDocSectionValueCommand<TdxBoolBase, 0x3019, SIColumns, &TdxColumnsInfo::SetDrawVerticalSeparator>;
using TdxDocCommandDifferentFirstPage =
    TdxDocSectionValueCommand<TdxBoolBase, 0x300A, SIGeneral, &TdxGeneralSectionInfo::SetDifferentFirstPage>;
using TdxDocCommandFirstPagePaperSource =
    TdxDocSectionValueCommand<TdxShortBase, 0x5007, SIGeneral, &TdxGeneralSectionInfo::SetFirstPagePaperSource>;
using TdxDocCommandOtherPagePaperSource =
    TdxDocSectionValueCommand<TdxShortBase, 0x5008, SIGeneral, &TdxGeneralSectionInfo::SetOtherPagePaperSource>;
using TdxDocCommandOnlyAllowEditingOfFormFields = TdxDocSectionValueCommand<
    TdxBoolBase, 0x3006, SIGeneral, &TdxGeneralSectionInfo::SetOnlyAllowEditingOfFormFields>;
using TdxDocCommandLineNumberingDistance =
    TdxDocSectionValueCommand<TdxShortBase, 0x9016, SILineNumbering, &TdxLineNumberingInfo::SetDistance>;
using TdxDocCommandStep = TdxDocSectionValueCommand<TdxShortBase, 0x5015, SILineNumbering, &TdxLineNumberingInfo::SetStep>;
using TdxDocCommandChapterHeaderStyle =
    TdxDocSectionValueCommand<TdxByteBase, 0x3001, SIPageNumbering, &TdxPageNumberingInfo::SetChapterHeaderStyle>;
using TdxDocCommandStartingPageNumber =
    TdxDocSectionValueCommand<TdxShortBase, 0x501C, SIPageNumbering, &TdxPageNumberingInfo::SetFirstPageNumber>;
using TdxDocCommandStartingPageNumberNew =
    TdxDocSectionValueCommand<TdxIntBase, 0x7044, SIPageNumbering, &TdxPageNumberingInfo::SetFirstPageNumber>;
using TdxDocCommandFootNoteStartingNumber =
    TdxDocSectionValueCommand<TdxShortBase, 0x503F, SIFootNote, &TdxFootNoteInfo::SetStartingNumber>;
using TdxDocCommandEndNoteStartingNumber =
    TdxDocSectionValueCommand<TdxShortBase, 0x5041, SIEndNote, &TdxFootNoteInfo::SetStartingNumber>;

class TdxDocCommandRTLGutter final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x322A, SIMargins, &TdxMarginsInfo::SetGutterAlignment,
                                      &TdxSC::GutterAlignment, &TdxSC::GutterAlignmentCode> {
public:
  // Left 0, Right 1; Top and Bottom keep the byte as it is.
  void SetGutterAlignment(TdxSectionGutterAlignment AValue);
};

class TdxDocCommandPageOrientation final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x301D, SIPage, &TdxPageInfo::SetLandscape, &TdxSC::Landscape,
                                      &TdxSC::LandscapeCode> {
public:
  void SetLandscape(bool AValue) { SetModelValue(AValue); }
};

class TdxDocCommandStartType final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x3009, SIGeneral, &TdxGeneralSectionInfo::SetStartType,
                                      &TdxSC::StartType, &TdxSC::StartTypeCode> {
public:
  void SetStartType(TzaDiveDizuSectionStartType AValue) { SetModelValue(AValue); }
};

class TdxDocCommandTextDirection final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x3228, SIGeneral, &TdxGeneralSectionInfo::SetTextDirection,
                                      &TdxSC::TextDirection, &TdxSC::TextDirectionCode> {
public:
  void SetTextDirection(TdxTextDirection AValue) { SetModelValue(AValue); }
};

class TdxDocCommandVerticalTextAlignment final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x301A, SIGeneral, &TdxGeneralSectionInfo::SetVerticalTextAlignment,
                                      &TdxSC::VerticalAlignment, &TdxSC::VerticalAlignmentCode> {
public:
  void SetVerticalTextAlignment(TdxVerticalAlignment AValue) { SetModelValue(AValue); }
};

class TdxDocCommandNumberingRestartType final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x3013, SILineNumbering,
                                      &TdxLineNumberingInfo::SetNumberingRestartType, &TdxSC::LineNumberingRestart,
                                      &TdxSC::LineNumberingRestartCode> {
public:
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) { SetModelValue(AValue); }
};

class TdxDocCommandNumberingFormat final
    : public TdxDocSectionCodeCommand<TdxByteBase, 0x300E, SIPageNumbering, &TdxPageNumberingInfo::SetNumberingFormat,
                                      &TdxSC::NumberingFormat, &TdxSC::NumberingFormatCode> {
public:
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) { SetModelValue(AValue); }
};

// The note settings of footnotes (ARecord = SIFootNote) or endnotes.
template <uint16_t AOpcode, auto ARecord>
class TdxDocCommandFootNotePositionBase final
    : public TdxDocSectionCodeCommand<TdxByteBase, AOpcode, ARecord, &TdxFootNoteInfo::SetPosition,
                                      &TdxSC::FootNotePosition, &TdxSC::FootNotePositionCode> {
public:
  void SetPosition(TdxFootNotePosition AValue) { this->SetModelValue(AValue); }
};
using TdxDocCommandFootNotePosition = TdxDocCommandFootNotePositionBase<0x303B, SIFootNote>;
using TdxDocCommandEndNotePosition = TdxDocCommandFootNotePositionBase<0x303D, SIEndNote>;

template <uint16_t AOpcode, auto ARecord>
class TdxDocCommandFootNoteNumberingRestartTypeBase final
    : public TdxDocSectionCodeCommand<TdxByteBase, AOpcode, ARecord, &TdxFootNoteInfo::SetNumberingRestartType,
                                      &TdxSC::FootNoteRestart, &TdxSC::FootNoteRestartCode> {
public:
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) { this->SetModelValue(AValue); }
};
using TdxDocCommandFootNoteNumberingRestartType = TdxDocCommandFootNoteNumberingRestartTypeBase<0x303C, SIFootNote>;
using TdxDocCommandEndNoteNumberingRestartType = TdxDocCommandFootNoteNumberingRestartTypeBase<0x303E, SIEndNote>;

template <uint16_t AOpcode, auto ARecord>
class TdxDocCommandFootNoteNumberingFormatBase final
    : public TdxDocSectionCodeCommand<TdxShortBase, AOpcode, ARecord, &TdxFootNoteInfo::SetNumberingFormat,
                                      &TdxSC::NumberingFormat, &TdxSC::NoteNumberingFormatCode> {
public:
  void SetNumberingFormat(TzaDiveDizuNumberingFormat AValue) { this->SetModelValue(AValue); }
};
using TdxDocCommandFootNoteNumberingFormat = TdxDocCommandFootNoteNumberingFormatBase<0x5040, SIFootNote>;
using TdxDocCommandEndNoteNumberingFormat = TdxDocCommandFootNoteNumberingFormatBase<0x5042, SIEndNote>;

// The column count less one; the value + 1 columns are appended to the list.
class TdxDocCommandColumnCount final : public TdxDocSectionLeaf<TdxShortBase, 0x500B> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetColumnCount(int32_t AValue) { SetValue(AValue - 1); }
};

// Applies only when the section has more than one column.
class TdxDocCommandEqualWidthColumns final : public TdxDocSectionLeaf<TdxBoolBase, 0x3005> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// The document grid's kind: 0 none, 1 lines and characters, 2 lines, 3 lines with
// characters snapped; every kind but none lays the text on the line pitch.
class TdxDocCommandLineGrid final : public TdxDocSectionLeaf<TdxShortBase, 0x5032> {
public:
  static constexpr int16_t LinesOnly = 2;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

class TdxDocCommandUseStartingPageNumber final : public TdxDocSectionLeaf<TdxBoolBase, 0x3011> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
};

// The starting line number less one.
class TdxDocCommandStartLineNumber final : public TdxDocSectionLeaf<TdxShortBase, 0x501B> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetStartingLineNumber(int32_t AValue) { SetValue(AValue - 1); }
};

class TdxDocCommandChapterSeparator final : public TdxDocSectionLeaf<TdxByteBase, 0x3000> {
public:
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;
  void SetChapterSeparator(char16_t AValue) { SetValue(static_cast<uint8_t>(TdxSC::ChapterSeparatorCode(AValue))); }
};

// One column's width or space: a column index and a signed 16-bit value; an index
// beyond the section's columns is ignored.
class TdxDocColumnValueCommandBase : public TdxDocCommand {
public:
  void Read(std::span<const uint8_t> AOperand) override;
  void Write(TdxDocBinaryWriter& AWriter) const override;
  uint8_t GetColumnIndex() const { return FColumnIndex; }
  void SetColumnIndex(uint8_t AValue) { FColumnIndex = AValue; }
  int32_t GetValue() const { return FValue; }
  void SetValue(int32_t AValue) { FValue = AValue; }

protected:
  virtual int32_t WrittenValue() const = 0;

  uint8_t FColumnIndex = 0;
  int32_t FValue = 0;
};

class TdxDocCommandColumnWidth final : public TdxDocSectionLeaf<TdxDocColumnValueCommandBase, 0xF203> {
public:
  static constexpr int32_t MinWrittenWidth = 720;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;

protected:
  int32_t WrittenValue() const override;
};

class TdxDocCommandNotEvenlyColumnsSpace final : public TdxDocSectionLeaf<TdxDocColumnValueCommandBase, 0xF204> {
public:
  static constexpr int32_t MaxWrittenSpace = 31680;
  void Execute(TdxDocPropertyContainer& AContainer, TdxDocBinaryReader*) override;

protected:
  int32_t WrittenValue() const override;
};

// The section table (PlcfSed): each section's first character position and the
// main-stream position of its property list (-1: none).
class TdxSectionPropertiesHelper {
public:
  static constexpr int32_t DescriptorSize = 12;

  // A table outside the table stream reads as empty.
  static std::unique_ptr<TdxSectionPropertiesHelper> FromStream(const TdxBinaryReader& AMainStreamReader,
                                                               const TdxBinaryReader& ATableStreamReader,
                                                               int32_t AOffset, int32_t ASize);
  void Read(const TdxBinaryReader& ATableStreamReader, int32_t AOffset, int32_t ASize);
  // Applies the next section's property list to AContainer; a list outside the main
  // stream is passed over like a section without one.
  void UpdateCurrentSectionProperties(const TdxBinaryReader& AMainStreamReader, TdxDocBinaryReader* ADataStreamReader,
                                      TdxDocPropertyContainer& AContainer);

  void AddEntry(int32_t ASectionStartPosition, int32_t ASepxOffset);
  void AddLastPosition(int32_t APosition) { FSectionStartPositions.push_back(APosition); }
  void UpdateOffsets(int32_t ADelta);
  // Equal neighbouring positions are written once; the unused descriptor fields are zeros.
  void Write(const TdxBinaryWriter& AWriter) const;

  int32_t CurrentSectionIndex() const { return FCurrentSectionIndex; }
  const std::vector<int32_t>& SectionStartPositions() const { return FSectionStartPositions; }
  const std::vector<int32_t>& SectionPropertyDescriptorOffsets() const { return FSectionPropertyDescriptorOffsets; }

private:
  int32_t FCurrentSectionIndex = 0;
  std::vector<int32_t> FSectionStartPositions;
  std::vector<int32_t> FSectionPropertyDescriptorOffsets;
};
