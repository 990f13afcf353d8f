#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

namespace {

void SkipNestedTableParKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(AImporter.StateManager().CreateDefaultDestination());
}

}  // namespace

TdxSkipDestination::TdxSkipDestination(TdxRtfImporter& AImporter) : TzaDiveDizuRtfDestinationBase(AImporter) {
  FOldDecoder = AImporter.GetPosition().RtfFormattingInfo().SetDecoder(std::make_unique<TdxSkipCharacterDecoder>());
}

TdxRtfDestinationPtr TdxSkipDestination::CreateClone() { return std::make_shared<TdxSkipDestination>(Importer()); }

void TdxSkipDestination::BeforePopRtfState() {
  if (FOldDecoder) Importer().GetPosition().RtfFormattingInfo().SetDecoder(std::move(FOldDecoder));
}

void TdxSkipDestination::SkipGroupKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxSkipDestination>(AImporter));
}

bool TdxSkipDestination::ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter) {
  return ProcessKeywordFrom(GetKeywordHT(), AKeyword, AParameterValue, AHasParameter);
}

const TdxKeywordTranslatorTable* TdxSkipDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = {{"bin", BinKeywordHandler}};
  return &table;
}

TdxRtfDestinationPtr TdxSkipNestedTableDestination::CreateClone() {
  return std::make_shared<TdxSkipNestedTableDestination>(Importer());
}

const TdxKeywordTranslatorTable* TdxSkipNestedTableDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = {{"bin", BinKeywordHandler}, {"par", SkipNestedTableParKeywordHandler}};
  return &table;
}

namespace {

// The groups whose destinations come later; each is read over as a whole.
constexpr std::string_view SkippedGroupKeywords[] = {
    // style sheet, information
    "stylesheet", "info",
    // comments
    "annotation",
    // the plain picture for readers without shapes, shape groups, drawing objects
    "nonshppict", "shpgrp", "do",
    // list texts, old numbering texts outside a numbering group
    "listtext", "pntext", "pntxta", "pntxtb"};

}  // namespace

void AddSkippedGroupKeywords(TdxKeywordTranslatorTable& ATable) {
  for (const std::string_view keyword : SkippedGroupKeywords)
    ATable.Add(keyword, TdxSkipDestination::SkipGroupKeywordHandler);
}
