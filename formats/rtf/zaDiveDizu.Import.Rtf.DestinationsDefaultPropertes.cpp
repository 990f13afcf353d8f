#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationsDefaultPropertes.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

constexpr int32_t DefaultGroupDoubleFontSize = 20;

template <void (*AAdd)(TdxKeywordTranslatorTable&)>
const TdxKeywordTranslatorTable& KeywordsOf() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AAdd(result);
    return result;
  }();
  return table;
}

}  // namespace

TdxRtfDestinationPtr TdxRtfDefaultPropertiesDestinationBase::CreateClone() {
  return std::make_shared<TdxSkipDestination>(Importer());
}

TdxDefaultCharacterPropertiesDestination::TdxDefaultCharacterPropertiesDestination(TdxRtfImporter& AImporter)
    : TdxRtfDefaultPropertiesDestinationBase(AImporter) {
  AImporter.GetPosition().CharacterFormatting().SetDoubleFontSize(DefaultGroupDoubleFontSize);
}

void TdxDefaultCharacterPropertiesDestination::DefaultCharacterPropertiesKeywordHandler(TdxRtfImporter& AImporter,
                                                                                        int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxDefaultCharacterPropertiesDestination>(AImporter));
}

const TdxKeywordTranslatorTable* TdxDefaultCharacterPropertiesDestination::GetKeywordHT() const {
  return &KeywordsOf<&AddCharacterPropertiesKeywords>();
}

void TdxDefaultCharacterPropertiesDestination::BeforePopRtfState() {
  TdxCharacterProperties& defaults = *Importer().GetDocumentModel()->GetDefaultCharacterProperties();
  const TdxMergedCharacterProperties current(defaults);
  TdxRtfFormattingApplication::ApplyCharacterProperties(
      defaults, Importer().GetPosition().CharacterFormatting().Info(), current.Info(), false);
}

void TdxDefaultParagraphPropertiesDestination::DefaultParagraphPropertiesKeywordHandler(TdxRtfImporter& AImporter,
                                                                                        int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxDefaultParagraphPropertiesDestination>(AImporter));
}

const TdxKeywordTranslatorTable* TdxDefaultParagraphPropertiesDestination::GetKeywordHT() const {
  return &KeywordsOf<&AddParagraphPropertiesKeywords>();
}

void TdxDefaultParagraphPropertiesDestination::BeforePopRtfState() {
  TdxDocumentModel& model = *Importer().GetDocumentModel();
  TdxRtfParagraphFormattingInfo& formatting = Importer().GetPosition().ParagraphFormattingInfo();
  formatting.ApplyLineSpacing(model.UnitConverter());
  TdxParagraphProperties& defaults = *model.GetDefaultParagraphProperties();
  const TdxMergedParagraphProperties current(defaults);
  TdxRtfFormattingApplication::ApplyParagraphProperties(defaults, formatting.Info(), current.Info(), false);
}
