/*
 * Supplies the default records that seed a document's formatting caches, the range checks of the
 * section setters, and the link from a section's property objects to those caches. A checked
 * setter tests its value first, then passes it to SetProperty with a descriptor from P that names
 * the record's getter, its setter and the change type. The records themselves accept values
 * unchecked, so code that fills a record directly has to keep it in range, for instance with the
 * clamp helpers or ValidatePaperKind.
 */
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"
#include "platform/Platform.Unicode.h"

namespace {

// Note numbers are formatted as English (United States) writes them.
constexpr TdxLanguageId NoteNumberLanguage = 0x409;

// Notes of either kind are numbered continuously from 1.
std::unique_ptr<TdxFootNoteInfo> CreateNoteDefault(TdxFootNotePosition APosition, TzaDiveDizuNumberingFormat AFormat) {
  // A new record restarts its numbering on each page and starts at 0, so both values are set here
  // explicitly.
  auto result = std::make_unique<TdxFootNoteInfo>();
  result->SetPosition(APosition);
  result->SetNumberingFormat(AFormat);
  result->SetNumberingRestartType(TzaDiveDizuLineNumberingRestart::Continuous);
  result->SetStartingNumber(1);
  return result;
}

}  // namespace

// TdxMarginsInfoCache

std::unique_ptr<TdxMarginsInfo> TdxMarginsInfoCache::CreateDefaultItem(
    const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = std::make_unique<TdxMarginsInfo>();
  // Arguments are hundredths of a millimetre, so 3000 is 30 mm. The gutter is not set and keeps
  // the record's 0, aligned left.
  result->SetLeft(AUnitConverter.HundredthsOfMillimeterToModelUnits(3000));
  result->SetRight(AUnitConverter.HundredthsOfMillimeterToModelUnits(1500));
  result->SetTop(AUnitConverter.HundredthsOfMillimeterToModelUnits(2000));
  result->SetBottom(AUnitConverter.HundredthsOfMillimeterToModelUnits(2000));
  result->SetHeaderOffset(AUnitConverter.HundredthsOfMillimeterToModelUnits(1250));
  result->SetFooterOffset(AUnitConverter.HundredthsOfMillimeterToModelUnits(1250));
  return result;
}

// TdxSectionMargins

void TdxSectionMargins::SetLeft(int32_t AValue) {
  // Checking before SetProperty keeps a refused value out of the document; 0 passes. Top and
  // bottom have no such check because they may be negative.
  CheckNotBelow(AValue, 0, u"Left");
  SetProperty<P::Left>(AValue);
}

void TdxSectionMargins::SetRight(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"Right");
  SetProperty<P::Right>(AValue);
}

void TdxSectionMargins::SetGutter(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"Gutter");
  SetProperty<P::Gutter>(AValue);
}

void TdxSectionMargins::SetHeaderOffset(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"HeaderOffset");
  SetProperty<P::HeaderOffset>(AValue);
}

void TdxSectionMargins::SetFooterOffset(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"FooterOffset");
  SetProperty<P::FooterOffset>(AValue);
}

TdxUniqueItemsCache<TdxMarginsInfo>& TdxSectionMargins::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).MarginsInfoCache();
}

// TdxPageInfo

void TdxPageInfo::ValidatePaperKind(const IdxDocumentModelUnitConverter& AUnitConverter) {
  // Paper sizes are in twips and upright, while the record holds model units and turned sides.
  // Custom has no size and yields Letter's, so an all-zero record ends up as portrait Letter.
  const TdxSize paper = TdxPaperSizeCalculator::CalculatePaperSize(GetPaperKind());
  const bool landscape = GetLandscape();
  // The sides are completed separately, so a given one is kept. Landscape Letter with both sides
  // missing gets width 15840 and height 12240 twips.
  if (GetWidth() <= 0) SetWidth(AUnitConverter.TwipsToModelUnits(landscape ? paper.cy : paper.cx));
  if (GetHeight() <= 0) SetHeight(AUnitConverter.TwipsToModelUnits(landscape ? paper.cx : paper.cy));
  // Turns a landscape page back, 15840 by 12240 to 12240 by 15840, because the lookup compares
  // with upright papers.
  const TdxSize upright = landscape ? TdxSize{GetHeight(), GetWidth()} : TdxSize{GetWidth(), GetHeight()};
  // The kind is derived again even when both sides were given, so the size wins over the declared
  // kind: a record marked A4 but measuring 12240 by 15840 twips becomes Letter. The tolerance of
  // 240 twips is a sixth of an inch.
  SetPaperKind(TdxPaperSizeCalculator::CalculatePaperKind(AUnitConverter.ModelUnitsToTwips(upright),
                                                          TzaDiveDizuPaperKind::Custom, 240,
                                                          TzaDiveDizuPaperKind::Letter));
}

// TdxPageInfoCache

std::unique_ptr<TdxPageInfo> TdxPageInfoCache::CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = std::make_unique<TdxPageInfo>();
  // At 1440 twips to the inch this is 8.5 by 11 inches. The kind must be set as well, since a new
  // record says Custom.
  result->SetWidth(AUnitConverter.TwipsToModelUnits(12240));
  result->SetHeight(AUnitConverter.TwipsToModelUnits(15840));
  result->SetPaperKind(TzaDiveDizuPaperKind::Letter);
  return result;
}

// TdxSectionPage

void TdxSectionPage::SetWidth(int32_t AValue) {
  // The minimum is 1, not 0, because a side of 0 or less means "not given" in the page record.
  CheckNotBelow(AValue, 1, u"Width");
  SetProperty<P::Width>(AValue);
}

void TdxSectionPage::SetHeight(int32_t AValue) {
  CheckNotBelow(AValue, 1, u"Height");
  SetProperty<P::Height>(AValue);
}

TdxUniqueItemsCache<TdxPageInfo>& TdxSectionPage::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).PageInfoCache();
}

// TdxColumnsInfoCache

std::unique_ptr<TdxColumnsInfo> TdxColumnsInfoCache::CreateDefaultItem(
    const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = std::make_unique<TdxColumnsInfo>();
  result->SetSpace(AUnitConverter.HundredthsOfMillimeterToModelUnits(1250));
  return result;
}

// TdxSectionColumns

void TdxSectionColumns::SetSpace(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"Space");
  SetProperty<P::Space>(AValue);
}

// The list has no change type of its own, so it bypasses SetProperty. Only the list changes: the
// column count and the equal-width flag stay as they are and must be set separately. Records
// differing only in their lists have the same hash, and Equals tells them apart.
void TdxSectionColumns::SetColumns(const TdxColumnInfoCollection& AValue) {
  const TInfoForModification info = GetInfoForModification();
  info->SetColumns(AValue);
  ReplaceInfo(*info, GetBatchUpdateChangeActions());
}

TdxUniqueItemsCache<TdxColumnsInfo>& TdxSectionColumns::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).ColumnsInfoCache();
}

// TdxSectionGeneralSettings

TdxUniqueItemsCache<TdxGeneralSectionInfo>& TdxSectionGeneralSettings::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).GeneralSectionInfoCache();
}

// TdxPageNumberingInfo

void TdxPageNumberingInfo::SetContinueNumbering(bool AValue) {
  // Only a real switch reaches the rule below; a record that already restarts and is then given -1
  // keeps it.
  if (AValue == FValues.FContinueNumbering) return;
  FValues.FContinueNumbering = AValue;
  // From item 0, switching off turns -1 into 1, while a first page number of 5 or 0 stays.
  // Switching on again does not bring -1 back.
  if (!AValue && FValues.FFirstPageNumber == -1) FValues.FFirstPageNumber = 1;
}

// TdxPageNumberingInfoCache

std::unique_ptr<TdxPageNumberingInfo> TdxPageNumberingInfoCache::CreateDefaultItem(
    const IdxDocumentModelUnitConverter&) {
  auto result = std::make_unique<TdxPageNumberingInfo>();
  // A new record holds 0, which SetContinueNumbering would not replace by 1.
  result->SetFirstPageNumber(-1);
  return result;
}

// TdxSectionPageNumbering

void TdxSectionPageNumbering::SetChapterHeaderStyle(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"ChapterHeaderStyle");
  SetProperty<P::ChapterHeaderStyle>(AValue);
}

TdxUniqueItemsCache<TdxPageNumberingInfo>& TdxSectionPageNumbering::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).PageNumberingInfoCache();
}

// TdxSectionLineNumbering

void TdxSectionLineNumbering::SetDistance(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"Distance");
  SetProperty<P::Distance>(AValue);
}

void TdxSectionLineNumbering::SetStartingLineNumber(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"StartingLineNumber");
  SetProperty<P::StartingLineNumber>(AValue);
}

void TdxSectionLineNumbering::SetStep(int32_t AValue) {
  // 0 is accepted and means that no line numbers are shown.
  CheckNotBelow(AValue, 0, u"Step");
  SetProperty<P::Step>(AValue);
}

TdxUniqueItemsCache<TdxLineNumberingInfo>& TdxSectionLineNumbering::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).LineNumberingInfoCache();
}

// TdxFootNoteInfo

uint32_t TdxFootNoteInfo::GetHashCode() const {
  // XOR ignores which field a value came from: NewSection (1) with start 2 and Continuous (2) with
  // start 1 both contribute 3. Such collisions are left to Equals.
  uint32_t result = static_cast<uint32_t>(FValues.FPosition) ^ static_cast<uint32_t>(FValues.FNumberingFormat) ^
                    static_cast<uint32_t>(FValues.FNumberingRestartType) ^
                    static_cast<uint32_t>(FValues.FStartingNumber);
  if (!FValues.FCustomMark.empty()) result ^= ElfHash(FValues.FCustomMark);
  return result;
}

// TdxFootNoteInfoCache

void TdxFootNoteInfoCache::InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) {
  // The base call must come first: it makes the footnote default item 0, so the record appended
  // next gets index 1, as DefaultEndNoteItemIndex promises.
  TdxUniqueItemsCache<TdxFootNoteInfo>::InitItems(AUnitConverter);
  AppendItem(CreateNoteDefault(TdxFootNotePosition::EndOfDocument, TzaDiveDizuNumberingFormat::LowerRoman));
}

std::unique_ptr<TdxFootNoteInfo> TdxFootNoteInfoCache::CreateDefaultItem(const IdxDocumentModelUnitConverter&) {
  return CreateNoteDefault(TdxFootNotePosition::BottomOfPage, TzaDiveDizuNumberingFormat::Decimal);
}

// TdxSectionFootNote

void TdxSectionFootNote::SetStartingNumber(int32_t AValue) {
  CheckNotBelow(AValue, 0, u"StartingNumber");
  SetProperty<P::StartingNumber>(AValue);
}

TdxString TdxSectionFootNote::FormatCounterValue(int32_t AValue) const {
  // AValue is formatted as given: neither the starting number nor the custom mark is applied here.
  // In LowerRoman, 4 gives iv. The converter is a temporary that lives until the statement ends.
  return TdxOrdinalBasedNumberConverter::CreateConverter(GetNumberingFormat(), NoteNumberLanguage)
      ->ConvertNumber(AValue);
}

TdxUniqueItemsCache<TdxFootNoteInfo>& TdxSectionFootNote::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  // Footnote and endnote settings share this one cache, which is why it holds two default items.
  return TdxDocumentCache::Of(ADocumentModel).FootNoteInfoCache();
}
