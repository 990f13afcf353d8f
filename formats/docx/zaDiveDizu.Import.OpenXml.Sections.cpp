#include "formats/docx/zaDiveDizu.Import.OpenXml.Sections.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.HeadersFooters.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <type_traits>

namespace {

constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

// The model's setters refuse values a file may hold (negative margins stay negative):
// the values go into a copy of the record, which then replaces the section's as a whole.
template <class TProperties, class TModify>
void Modify(TProperties& AProperties, TModify AModify) {
  std::decay_t<decltype(AProperties.GetInfo())> info;
  info.CopyFrom(AProperties.GetInfo());
  AModify(info);
  AProperties.CopyFrom(info);
}

int32_t AtLeast(int32_t AValue, int32_t AMinimum, int32_t ADefault) {
  return AValue == NoValue ? ADefault : std::max(AValue, AMinimum);
}

template <class TDestination>
TdxDestinationPtr OnHeaderFooterReference(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  if (!AImporter.GetDocumentModel().GetDocumentCapabilities()->HeadersFootersAllowed())
    return std::make_shared<TdxEmptyDestination>(AImporter);
  return std::make_shared<TDestination>(AImporter);
}

template <class TDestination, TdxSectionFootNote& (TdxSection::*ANotes)() const>
TdxDestinationPtr OnNoteProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter, (TdxSectionDestinationBase::CurrentSection(AImporter).*ANotes)());
}

TdxDestinationPtr OnColumn(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  auto& columns = static_cast<TdxColumnsDestination&>(*AImporter.PeekDestination());
  if (!columns.ColumnInfos()) return nullptr;
  return std::make_shared<TdxColumnDestination>(AImporter, *columns.ColumnInfos());
}

TdxFootNotePropertiesDestinationBase& NoteProperties(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxFootNotePropertiesDestinationBase&>(*AImporter.PeekDestination());
}

}  // namespace

// ---- w:sectPr ----

TdxSection& TdxSectionDestinationBase::CurrentSection(TdxWordProcessingMLBaseImporter& AImporter) {
  return *AImporter.CurrentSection();
}

// w:textFlow is the WordML form of the text direction, which this reader skips.
const TdxElementHandlerTable& TdxSectionDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"cols", CreateDestination<TdxColumnsDestination>},
      {"lnNumType", CreateDestination<TdxSectionLineNumberingDestination>},
      {"pgNumType", CreateDestination<TdxSectionPageNumberingDestination>},
      {"paperSrc", CreateDestination<TdxSectionPaperSourceDestination>},
      {"pgMar", CreateDestination<TdxSectionMarginsDestination>},
      {"pgSz", CreateDestination<TdxSectionPageSizeDestination>},
      {"textDirection", CreateDestination<TdxSectionTextDirectionDestination>},
      {"vAlign", CreateDestination<TdxSectionVerticalAlignmentDestination>},
      {"type", CreateDestination<TdxSectionStartTypeDestination>},
      {"headerReference", OnHeaderFooterReference<TdxHeaderReferenceDestination>},
      {"footerReference", OnHeaderFooterReference<TdxFooterReferenceDestination>},
      {"titlePg", CreateDestination<TdxSectionDifferentFirstPageDestination>},
      {"docGrid", CreateDestination<TdxSectionDocumentGridDestination>},
      {"footnotePr", OnNoteProperties<TdxSectionLevelFootNotePropertiesDestination, &TdxSection::FootNote>},
      {"endnotePr", OnNoteProperties<TdxSectionLevelEndNotePropertiesDestination, &TdxSection::EndNote>}};
  return table;
}

int32_t TdxSectionLeafDestination::ReadLength(TdxXmlReader& AReader, std::string_view AName,
                                              int32_t (*AClamp)(int64_t)) const {
  const int32_t value = GetImporter().GetWpSTIntegerValue(AReader, AName, NoValue);
  return value == NoValue ? NoValue : GetUnitConverter().TwipsToModelUnits(AClamp(value));
}

// ---- page and margins ----

void TdxSectionPageSizeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxPageInfo page;
  if (const int32_t width = ReadLength(AReader, "w", &TdxPageInfo::ClampSize); width != NoValue) page.SetWidth(width);
  if (const int32_t height = ReadLength(AReader, "h", &TdxPageInfo::ClampSize); height != NoValue)
    page.SetHeight(height);
  const int32_t code = importer.GetWpSTIntegerValue(AReader, "code", NoValue);
  // A code naming no paper counts as Custom, whose size is Letter's.
  if (code >= 0 && code < static_cast<int32_t>(TzaDiveDizuPaperKindCount))
    page.SetPaperKind(static_cast<TzaDiveDizuPaperKind>(code));
  page.SetLandscape(importer.ReadAttribute(AReader, "orient") == "landscape");
  page.ValidatePaperKind(GetUnitConverter());
  Section().Page().CopyFrom(page);
}

void TdxSectionMarginsDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using M = TdxMarginsInfo;
  static constexpr struct {
    std::string_view Name;
    void (M::*Set)(int32_t);
    int32_t (*Clamp)(int64_t);
  } margins[] = {{"left", &M::SetLeft, &M::ClampDistance},          {"right", &M::SetRight, &M::ClampDistance},
                 {"top", &M::SetTop, &M::ClampMargin},              {"bottom", &M::SetBottom, &M::ClampMargin},
                 {"header", &M::SetHeaderOffset, &M::ClampDistance}, {"footer", &M::SetFooterOffset, &M::ClampDistance},
                 {"gutter", &M::SetGutter, &M::ClampDistance}};
  Modify(Section().Margins(), [&](M& AInfo) {
    for (const auto& margin : margins)
      if (const int32_t value = ReadLength(AReader, margin.Name, margin.Clamp); value != NoValue)
        (AInfo.*margin.Set)(value);
  });
}

// ---- columns ----

const TdxElementHandlerTable& TdxColumnsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"col", OnColumn}};
  return table;
}

void TdxColumnsDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const bool equalWidth = importer.GetWpSTOnOffValue(AReader, "equalWidth", false);
  const int32_t count = importer.GetWpSTIntegerValue(AReader, "num", NoValue);
  const int32_t space = ReadLength(AReader, "space");
  Modify(Section().Columns(), [&](TdxColumnsInfo& AInfo) {
    AInfo.SetEqualWidthColumns(equalWidth);
    AInfo.SetDrawVerticalSeparator(importer.GetWpSTOnOffValue(AReader, "sep", false));
    if (count != NoValue && count > 0) AInfo.SetColumnCount(std::min(count, MaxColumnCount));
    if (space != NoValue) AInfo.SetSpace(space);
  });
  if (!equalWidth) FColumnInfos = std::make_unique<TdxColumnInfoCollection>(Section().Columns().GetColumns());
}

void TdxColumnsDestination::ProcessElementClose(TdxXmlReader&) {
  if (!FColumnInfos) return;
  TdxSectionColumns& columns = Section().Columns();
  if (FColumnInfos->empty())
    columns.SetEqualWidthColumns(true);
  else
    columns.SetColumns(*FColumnInfos);
}

void TdxColumnDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t width = ReadLength(AReader, "w");
  if (width == NoValue || width <= 0 ||
      static_cast<int32_t>(FColumnInfos->size()) >= TdxColumnsDestination::MaxColumnCount)
    return;
  FColumnInfos->emplace_back(width, AtLeast(ReadLength(AReader, "space"), 0, 0));
}

// ---- numbering of lines and pages ----

void TdxSectionLineNumberingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  Modify(Section().LineNumbering(), [&](TdxLineNumberingInfo& AInfo) {
    AInfo.SetStartingLineNumber(AtLeast(importer.GetWpSTIntegerValue(AReader, "start", NoValue), 1, 1));
    AInfo.SetStep(AtLeast(importer.GetWpSTIntegerValue(AReader, "countBy", NoValue), 0, 0));
    AInfo.SetDistance(AtLeast(ReadLength(AReader, "distance"), 0, 0));
    AInfo.SetNumberingRestartType(importer.GetWpEnumValue(AReader, "restart",
                                                          importer.Vocabulary().FLineNumberingRestartTable,
                                                          TzaDiveDizuLineNumberingRestart::NewPage));
  });
}

void TdxSectionPageNumberingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string separator = importer.ReadAttribute(AReader, "chapSep");
  Modify(Section().PageNumbering(), [&](TdxPageNumberingInfo& AInfo) {
    if (const int32_t start = importer.GetWpSTIntegerValue(AReader, "start", NoValue); start != NoValue) {
      AInfo.SetFirstPageNumber(std::max(start, 0));
      AInfo.SetContinueNumbering(false);
    }
    AInfo.SetNumberingFormat(importer.GetWpEnumValue(AReader, "fmt", importer.Vocabulary().FPageNumberingFormatTable,
                                                     TzaDiveDizuNumberingFormat::Decimal));
    char16_t chapterSeparator = u'.';
    for (const auto& [character, value] : importer.Vocabulary().FChapterSeparatorsTable)
      if (value.FOpenXmlValue == separator || value.FWordMLValue == separator) chapterSeparator = character;
    AInfo.SetChapterSeparator(chapterSeparator);
  });
}

// ---- general settings ----

void TdxSectionPaperSourceDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  Modify(Section().GeneralSettings(), [&](TdxGeneralSectionInfo& AInfo) {
    AInfo.SetFirstPagePaperSource(AtLeast(importer.GetWpSTIntegerValue(AReader, "first", NoValue), 1, 1));
    AInfo.SetOtherPagePaperSource(AtLeast(importer.GetWpSTIntegerValue(AReader, "other", NoValue), 1, 1));
  });
}

void TdxSectionTextDirectionDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  Section().GeneralSettings().SetTextDirection(importer.GetWpEnumValue(
      AReader, "val", importer.Vocabulary().FTextDirectionTable, TdxTextDirection::LeftToRightTopToBottom));
}

void TdxSectionVerticalAlignmentDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  Section().GeneralSettings().SetVerticalTextAlignment(importer.GetWpEnumValue(
      AReader, "val", importer.Vocabulary().FVerticalAlignmentTable, TdxVerticalAlignment::Top));
}

void TdxSectionStartTypeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  Section().GeneralSettings().SetStartType(importer.GetWpEnumValue(
      AReader, "val", importer.Vocabulary().FSectionStartTypeTable, TzaDiveDizuSectionStartType::NextPage));
}

void TdxSectionDifferentFirstPageDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  Section().GeneralSettings().SetDifferentFirstPage(GetImporter().GetWpSTOnOffValue(AReader, "val", true));
}

void TdxSectionDocumentGridDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const std::string type = GetImporter().ReadAttribute(AReader, "type");
  const bool lines = type == "lines" || type == "linesAndChars" || type == "snapToChars";
  const int32_t pitch = lines ? ReadLength(AReader, "linePitch") : NoValue;
  Section().GeneralSettings().SetLineGridPitch(pitch == NoValue ? 0 : pitch);
}

// ---- note settings ----

const TdxElementHandlerTable& TdxFootNotePropertiesDestinationBase::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"pos", [](TdxWordProcessingMLBaseImporter& AImporter,
                 TdxXmlReader&) { return NoteProperties(AImporter).CreatePlacementDestination(); }},
      {"numStart",
       [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxFootNoteNumberingStartDestination>(AImporter, NoteProperties(AImporter).FootNote());
       }},
      {"numFmt", [](TdxWordProcessingMLBaseImporter& AImporter,
                    TdxXmlReader&) { return NoteProperties(AImporter).CreateNumberingFormatDestination(); }},
      {"numRestart", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxFootNoteNumberingRestartTypeDestination>(AImporter,
                                                                             NoteProperties(AImporter).FootNote());
       }}};
  return table;
}

template <TdxFootNotePosition ADefaultPosition, TzaDiveDizuNumberingFormat ADefaultFormat>
TdxDestinationPtr TdxNotePropertiesDestination<ADefaultPosition, ADefaultFormat>::CreatePlacementDestination() {
  return std::make_shared<TdxFootNotePlacementDestination>(GetImporter(), FootNote(), ADefaultPosition);
}

template <TdxFootNotePosition ADefaultPosition, TzaDiveDizuNumberingFormat ADefaultFormat>
TdxDestinationPtr TdxNotePropertiesDestination<ADefaultPosition, ADefaultFormat>::CreateNumberingFormatDestination() {
  return std::make_shared<TdxFootNoteNumberingFormatDestination>(GetImporter(), FootNote(), ADefaultFormat);
}

template class TdxNotePropertiesDestination<TdxFootNotePosition::BottomOfPage, TzaDiveDizuNumberingFormat::Decimal>;
template class TdxNotePropertiesDestination<TdxFootNotePosition::EndOfDocument, TzaDiveDizuNumberingFormat::LowerRoman>;

void TdxFootNotePlacementDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  FootNote().SetPosition(
      importer.GetWpEnumValue(AReader, "val", importer.Vocabulary().FFootNotePlacementTable, FDefaultPosition));
}

void TdxFootNoteNumberingStartDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t start = GetImporter().GetWpSTIntegerValue(AReader, "val", 1);
  Modify(FootNote(), [&](TdxFootNoteInfo& AInfo) { AInfo.SetStartingNumber(start); });
}

void TdxFootNoteNumberingFormatDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  FootNote().SetNumberingFormat(importer.GetWpEnumValue(AReader, "val", importer.Vocabulary().FPageNumberingFormatTable,
                                                        FDefaultNumberingFormat));
}

void TdxFootNoteNumberingRestartTypeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  FootNote().SetNumberingRestartType(importer.GetWpEnumValue(
      AReader, "val", importer.Vocabulary().FLineNumberingRestartTable, TzaDiveDizuLineNumberingRestart::Continuous));
}
