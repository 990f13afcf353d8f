/*
 * Turns the settings of a section into DOC property modifiers and stores them in the stream. Each
 * group of settings has an actions class that fills a buffer of its own, and
 * TdxDocSectionPropertiesActions runs the groups in a fixed order and joins their bytes.
 * TdxSectionPropertiesWriter puts the length in front of the result and registers its offset with
 * the start position of the section.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

// Converts a length from model units to twips before it is added. The "this->template" is needed
// because AddValue belongs to a base class that depends on TInfo. Since the body is in this source
// file, only code here can instantiate it implicitly.
template <class TInfo>
template <class T>
void TdxDocSectionLengthGroupActions<TInfo>::AddLength(int32_t AModelUnits) {
  this->template AddValue<T>(FUnitConverter.ModelUnitsToTwips(AModelUnits));
}

void TdxDocColumnsActions::CreateColumnsPropertyModifiers() {
  // Add hands the lambda a command of the named type to fill in. It suits commands that are set
  // through a method of their own, while AddValue covers those that take a bare value.
  Add<TdxDocCommandColumnCount>([&](auto& C) { C.SetColumnCount(FInfo.GetColumnCount()); });
  // Columns of equal width are described by their count and the common space alone. Otherwise each
  // column adds a width and a space that carry its index, so two columns give width 0, space 0,
  // width 1, space 1.
  if (!FInfo.GetEqualWidthColumns()) {
    const TdxColumnInfoCollection& columns = FInfo.GetColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
      const auto index = static_cast<uint8_t>(i);
      Add<TdxDocCommandColumnWidth>([&](auto& C) {
        C.SetColumnIndex(index);
        C.SetValue(static_cast<int16_t>(columns[i].GetWidth()));
      });
      Add<TdxDocCommandNotEvenlyColumnsSpace>([&](auto& C) {
        C.SetColumnIndex(index);
        C.SetValue(static_cast<int16_t>(columns[i].GetSpace()));
      });
    }
  }
  AddValue<TdxDocCommandDrawVerticalSeparator>(FInfo.GetDrawVerticalSeparator());
  // Written in both cases, as it tells a reader whether the widths of the single columns count.
  AddValue<TdxDocCommandEqualWidthColumns>(FInfo.GetEqualWidthColumns());
  AddValue<TdxDocCommandColumnSpace>(FInfo.GetSpace());
}

void TdxDocMarginsActions::CreateMarginsPropertyModifiers() {
  AddLength<TdxDocCommandLeftMargin>(FInfo.GetLeft());
  AddLength<TdxDocCommandRightMargin>(FInfo.GetRight());
  AddLength<TdxDocCommandTopMargin>(FInfo.GetTop());
  AddLength<TdxDocCommandBottomMargin>(FInfo.GetBottom());
  AddLength<TdxDocCommandGutter>(FInfo.GetGutter());
  // The file knows only a gutter on the left or on the right.
  const TdxSectionGutterAlignment alignment = FInfo.GetGutterAlignment();
  // For any other alignment the command is left out, and only the size of the gutter is written.
  if (alignment == TdxSectionGutterAlignment::Left || alignment == TdxSectionGutterAlignment::Right)
    Add<TdxDocCommandRTLGutter>([&](auto& C) { C.SetGutterAlignment(alignment); });
  AddLength<TdxDocCommandHeaderOffset>(FInfo.GetHeaderOffset());
  AddLength<TdxDocCommandFooterOffset>(FInfo.GetFooterOffset());
}

void TdxDocPageActions::CreatePagePropertyModifiers() {
  AddLength<TdxDocCommandPageHeight>(FInfo.GetHeight());
  // The orientation is a flag of its own. Height and width are written as the model holds them and
  // are not swapped for landscape.
  Add<TdxDocCommandPageOrientation>([&](auto& C) { C.SetLandscape(FInfo.GetLandscape()); });
  AddLength<TdxDocCommandPageWidth>(FInfo.GetWidth());
}

void TdxDocGeneralSettingsActions::CreateGeneralSettingsPropertyModifiers() {
  AddValue<TdxDocCommandDifferentFirstPage>(FInfo.GetDifferentFirstPage());
  AddValue<TdxDocCommandFirstPagePaperSource>(FInfo.GetFirstPagePaperSource());
  AddValue<TdxDocCommandOnlyAllowEditingOfFormFields>(FInfo.GetOnlyAllowEditingOfFormFields());
  AddValue<TdxDocCommandOtherPagePaperSource>(FInfo.GetOtherPagePaperSource());
  Add<TdxDocCommandStartType>([&](auto& C) { C.SetStartType(FInfo.GetStartType()); });
  Add<TdxDocCommandTextDirection>([&](auto& C) { C.SetTextDirection(FInfo.GetTextDirection()); });
  Add<TdxDocCommandVerticalTextAlignment>(
      [&](auto& C) { C.SetVerticalTextAlignment(FInfo.GetVerticalTextAlignment()); });
  // A pitch of zero or less means no line grid, and then neither the grid type nor the pitch is
  // written. Settings that do not belong to the grid have to go above this return.
  if (FInfo.GetLineGridPitch() <= 0) return;
  AddValue<TdxDocCommandLineGrid>(TdxDocCommandLineGrid::LinesOnly);
  AddLength<TdxDocCommandLinePitch>(FInfo.GetLineGridPitch());
}

void TdxDocPageNumberingActions::CreatePageNumberingPropertyModifiers() {
  AddValue<TdxDocCommandChapterHeaderStyle>(static_cast<uint8_t>(FInfo.GetChapterHeaderStyle()));
  Add<TdxDocCommandChapterSeparator>([&](auto& C) { C.SetChapterSeparator(FInfo.GetChapterSeparator()); });
  Add<TdxDocCommandNumberingFormat>([&](auto& C) { C.SetNumberingFormat(FInfo.GetNumberingFormat()); });
  // Without the two commands below, the numbers run on from the section before. The first of them
  // turns the restart on and the second gives the number to start with, so they belong together.
  if (FInfo.GetContinueNumbering()) return;
  AddValue<TdxDocCommandUseStartingPageNumber>(true);
  AddValue<TdxDocCommandStartingPageNumber>(FInfo.GetFirstPageNumber());
}

// All four values are written unconditionally, so the reader gets the whole line numbering record.
void TdxDocLineNumberingActions::CreateLineNumberingPropertyModifiers() {
  AddValue<TdxDocCommandLineNumberingDistance>(FInfo.GetDistance());
  Add<TdxDocCommandNumberingRestartType>([&](auto& C) { C.SetNumberingRestartType(FInfo.GetNumberingRestartType()); });
  Add<TdxDocCommandStartLineNumber>([&](auto& C) { C.SetStartingLineNumber(FInfo.GetStartingLineNumber()); });
  AddValue<TdxDocCommandStep>(FInfo.GetStep());
}

namespace {

// Footnotes and endnotes share one kind of record but have separate commands in the file. The
// template arguments choose the commands, and the order of format, restart and start is the same
// for both.
template <class TFormat, class TRestart, class TStart>
void WriteNotes(TdxDocBinaryWriter& AWriter, const TdxFootNoteInfo& AInfo) {
  TFormat format;
  format.SetNumberingFormat(AInfo.GetNumberingFormat());
  format.Write(AWriter);
  TRestart restart;
  restart.SetNumberingRestartType(AInfo.GetNumberingRestartType());
  restart.Write(AWriter);
  TStart start;
  start.SetValue(AInfo.GetStartingNumber());
  start.Write(AWriter);
}

}  // namespace

void TdxDocFootNoteActions::CreateFootNotePropertyModifiers() {
  // FFootNote and FEndNote have the same type, so only this flag, given at construction, tells
  // which commands to use.
  if (FIsFootNote)
    WriteNotes<TdxDocCommandFootNoteNumberingFormat, TdxDocCommandFootNoteNumberingRestartType,
               TdxDocCommandFootNoteStartingNumber>(FWriter, FInfo);
  else
    WriteNotes<TdxDocCommandEndNoteNumberingFormat, TdxDocCommandEndNoteNumberingRestartType,
               TdxDocCommandEndNoteStartingNumber>(FWriter, FInfo);
}

namespace {

// Copies the eight groups into one record that no longer depends on the section. This lets a live
// section and a ready TdxSectionInfo go through the same code.
std::unique_ptr<TdxSectionInfo> SectionRecords(const TdxSection& ASection) {
  auto result = std::make_unique<TdxSectionInfo>();
  result->FColumnsInfo.CopyFrom(ASection.Columns().GetInfo());
  result->FMarginsInfo.CopyFrom(ASection.Margins().GetInfo());
  result->FPageInfo.CopyFrom(ASection.Page().GetInfo());
  result->FGeneralSectionInfo.CopyFrom(ASection.GeneralSettings().GetInfo());
  result->FPageNumberingInfo.CopyFrom(ASection.PageNumbering().GetInfo());
  result->FLineNumberingInfo.CopyFrom(ASection.LineNumbering().GetInfo());
  result->FFootNote.CopyFrom(ASection.FootNote().GetInfo());
  result->FEndNote.CopyFrom(ASection.EndNote().GetInfo());
  return result;
}

// Runs one group's entry point and appends its buffer to AOutput.
template <class TActions, class... TArgs>
void AppendGroup(TdxDocBinaryWriter& AOutput, void (TActions::*ACreate)(), const TArgs&... AArgs) {
  // The buffer lives only as long as this object, so its bytes are appended to the output before
  // the function returns. The object needs a name because ACreate points to a method that is not
  // const.
  TActions actions(AArgs...);
  (actions.*ACreate)();
  AOutput.WriteBytes(actions.Bytes());
}

}  // namespace

// FSection refers to the record that FOwnedSection holds, so FOwnedSection must be declared, and
// thus initialised, ahead of it.
TdxDocSectionPropertiesActions::TdxDocSectionPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxSection& ASection)
    : FWriter(AOutput),
      FOwnedSection(SectionRecords(ASection)),
      FSection(*FOwnedSection),
      FUnitConverter(ASection.GetDocumentModel()->UnitConverter()) {}

// Nothing is copied here: both the record and the converter belong to the caller and must outlive
// this object.
TdxDocSectionPropertiesActions::TdxDocSectionPropertiesActions(TdxDocBinaryWriter& AOutput,
                                                               const TdxSectionInfo& ASection,
                                                               const IdxDocumentModelUnitConverter& AUnitConverter)
    : FWriter(AOutput), FSection(ASection), FUnitConverter(AUnitConverter) {}

TdxDocSectionPropertiesActions::~TdxDocSectionPropertiesActions() = default;

// The order of the calls is the order of the bytes. Groups that hold lengths to convert also get
// the unit converter. Notes run the same class twice, with true for the footnotes and false for
// the endnotes.
void TdxDocSectionPropertiesActions::CreateSectionPropertiesModifiers() {
  AppendGroup(FWriter, &TdxDocColumnsActions::CreateColumnsPropertyModifiers, FSection.FColumnsInfo);
  AppendGroup(FWriter, &TdxDocMarginsActions::CreateMarginsPropertyModifiers, FSection.FMarginsInfo, FUnitConverter);
  AppendGroup(FWriter, &TdxDocPageActions::CreatePagePropertyModifiers, FSection.FPageInfo, FUnitConverter);
  AppendGroup(FWriter, &TdxDocGeneralSettingsActions::CreateGeneralSettingsPropertyModifiers,
              FSection.FGeneralSectionInfo, FUnitConverter);
  AppendGroup(FWriter, &TdxDocPageNumberingActions::CreatePageNumberingPropertyModifiers, FSection.FPageNumberingInfo);
  AppendGroup(FWriter, &TdxDocLineNumberingActions::CreateLineNumberingPropertyModifiers, FSection.FLineNumberingInfo);
  AppendGroup(FWriter, &TdxDocFootNoteActions::CreateFootNotePropertyModifiers, FSection.FFootNote, true);
  AppendGroup(FWriter, &TdxDocFootNoteActions::CreateFootNotePropertyModifiers, FSection.FEndNote, false);
}

// Collects the modifiers in a writer of its own, since their total size must be known before they
// go into the stream.
std::vector<uint8_t> TdxSectionPropertiesWriter::GetSectionGroupPropertiesModifiers(const TdxSection& ASection) {
  TdxDocBinaryWriter output;
  TdxDocSectionPropertiesActions(output, ASection).CreateSectionPropertiesModifiers();
  return output.Bytes();
}

void TdxSectionPropertiesWriter::WriteSection(int32_t ASectionStartPosition, const TdxSection& ASection) {
  const std::vector<uint8_t> modifiers = GetSectionGroupPropertiesModifiers(ASection);
  // Taken before the length is written, so the registered offset points at the length and not at
  // the first modifier. With 60 bytes of modifiers at offset 1000, the entry says 1000, the
  // modifiers start at 1002 and the stream goes on at 1062.
  const auto offset = static_cast<int32_t>(FWriter.Position());
  // The length does not count its own two bytes, and as a 16-bit number it can describe at most
  // 65535 bytes.
  FWriter.WriteUInt16(static_cast<uint16_t>(modifiers.size()));
  FWriter.WriteBytes(modifiers);
  FSectionHelper.AddEntry(ASectionStartPosition, offset);
}
